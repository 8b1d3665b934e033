// Connectives, any-words, get and language words, and the pronoun before a
// relative "what", over analysed tokens of the clause_words fixture (its
// numbered readings "any2" ... "PRON1", and the category table the program
// ships, whose "language$" marks "English").
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "analysis_en/utterance_en.h"
#include "foundation/text_literal.h"
#include "kit_utterance.h"
#include "utterance/feature_catalogue.h"

namespace zendra {
namespace {

using entest::Kinds;
using entest::TKitUtterance;

// Adds no members of its own. The base fixture supplies the clause_words readings, and the
// numbered forms expected below, such as "any2" or "either1", depend on them. A case that needs a
// new reading therefore needs it in that fixture data too.
class Connectives : public entest::TClauseWordsFixtureTest {};

// Class codes for the second column of the cases, one per word in order, and for checks on the
// class a pass leaves. "he got a car" is {82, 52, -1, 1}. The order must follow the words of the
// text exactly, punctuation included: in "So , we left" the comma takes the second place.
constexpr int kNoun = 1, kAdj = 21, kVerb = 31, kVerb3 = 32, kPast = 52, kPron = 82, kPrep = 90,
              kConj = 91, kAdv = 99, kArt = 116;

// Negation codes of words, as the negation pass leaves them.
std::function<void(TKitUtterance&)> Negated(std::vector<int> Words) {
  // The word list is captured by copy because the lambda runs after this function has returned; a
  // reference to the parameter would dangle by then.
  return [Words](TKitUtterance& k) {
    for (int w : Words) k.U.WordAt(w).Negation = 1;
  };
}

// The forms, "|" between them, and the negation codes set ("drinks=N3").
std::string FormsAndNegation(TKitUtterance& K) {
  std::string s;
  for (int i = 0; i < K.U.Words().WordCount(); ++i) {
    const TWypSlowoEn& w = K.U.WordAt(i);
    if (i > 0) s += '|';
    // The chosen reading shows in the form, as when "anything" becomes "anything2", so comparing
    // forms is enough to tell whether a rule fired.
    s += w.Form;
    // A zero code prints nothing, so a bare word in an expected string also asserts that the word
    // was not negated.
    if (w.Negation != 0) s += "=N" + std::to_string(w.Negation);
  }
  return s;
}

auto FormsAre(const char* Expected) {
  // The whole sentence is compared, so a change to a word the case is not about fails as well.
  // EXPECT_EQ does not stop the test, and the cases after a mismatch still run.
  return [Expected](TKitUtterance& k) { EXPECT_EQ(FormsAndNegation(k), Expected); };
}

// Most rules are tested in pairs that differ in one condition. "anything" gets its second reading
// only beside the negated "want", and "if" becomes "if1" after "asked" or a negated "know" but
// stays "if" after a plain "know" or at the start.
TEST_F(Connectives, AnyEitherNeitherAndIf) {
  entest::RunTokenPassCases(
      &TWypowiedzenieEn::ResolveConnectivesAndNationalities,
      {
          {"I do not want anything",
           {kPron, 0, kAdv, kVerb, kPron},
           {},
           Negated({3}),
           FormsAre("I|do|not|want=N1|anything2")},
          {"I want anything", {kPron, kVerb, kPron}, {}, {}, FormsAre("I|want|anything")},
          // The infinitive of a negated verb denies the any-word too.
          {"I do not want to see anybody",
           {kPron, 0, kAdv, kVerb, 0, kVerb, kPron},
           {},
           [](TKitUtterance& k) {
             k.U.WordAt(3).Negation = 1;
             // "see" carries no negation itself and is expected to stay without one. The
             // infinitive mark is what lets "anybody" at index 6 depend on the negated "want" at
             // index 3.
             k.U.WordAt(5).Infinitive = 1;
           },
           FormsAre("I|do|not|want=N1|to|see|anybody2")},
          // The inverted operator keeps its silent "not" before the any-word.
          {"there were not any chairs",
           {kAdv, kVerb, 0, -1, kNoun},
           {},
           Negated({1}),
           FormsAre("there|were=N1|not|any2|chairs")},
          {"he does not live any longer",
           {kPron, 0, kAdv, kVerb, kAdv, kAdv},
           {},
           Negated({3}),
           [](TKitUtterance& k) {
             EXPECT_EQ(FormsAndNegation(k), "he|does|not|live=N1|anylonger2|longer");
             // The joined form goes to word 4, while word 5 stays in the sentence with its form
             // "longer". Only its class drops to 0, which the forms string cannot show.
             EXPECT_EQ(k.U.WordAt(5).ClassCode, 0);
           }},
          // "or" after the next word and before the predicate.
          {"either John or Mary will come",
           {-1, kNoun, kConj, kNoun, 0, kVerb},
           {{1, 1, 0}, {3, 3, 0}},
           [](TKitUtterance& k) { k.U.WordAt(5).Tense = 3; },
           FormsAre("either1|John|or|Mary|will|come")},
          // The verbs on both sides of "or" when the first is the predicate.
          {"he will either come or call",
           {kPron, 0, -1, kVerb, kConj, kVerb},
           {{0, 0, 0}},
           [](TKitUtterance& k) { k.U.WordAt(3).Tense = 3; },
           FormsAre("he|will|either1|come|or|call")},
          {"I do not like it either",
           {kPron, 0, kAdv, kVerb, kPron, -1},
           {{4, 4, 0}},
           Negated({3}),
           FormsAre("I|do|not|like=N1|it|either")},
          {"I like it , either",
           {kPron, kVerb, kPron, -1, -1},
           {{2, 2, 0}},
           {},
           FormsAre("I|like|it|,|either2")},
          {"he not either", {kPron, kAdv, -1}, {}, Negated({1}), FormsAre("he|not=N1|either2")},
          // Polish negates both verbs: *ani je, ani nie pije*.
          {"he neither eats nor drinks",
           {kPron, -1, kVerb3, kConj, kVerb3},
           {{0, 0, 0}},
           {},
           FormsAre("he|neither1|eats=N3|nor|drinks=N3")},
          {"neither eats",
           {-1, kVerb3},
           {{0, 0, 0}},
           {},
           [](TKitUtterance& k) {
             EXPECT_EQ(FormsAndNegation(k), "neither|eats=N3");
             // The case starts with a group over word 0 alone, so this checks that "neither" keeps
             // its group when no "nor" follows, although the verb is still negated.
             EXPECT_TRUE(k.U.InNounGroup(0));
           }},
          {"I asked if he was there",
           {kPron, kPast, kConj, kPron, kPast, kAdv},
           {},
           {},
           FormsAre("I|asked|if1|he|was|there")},
          {"I do not know if he was there",
           {kPron, 0, kAdv, kVerb, kConj, kPron, kPast, kAdv},
           {},
           Negated({3}),
           FormsAre("I|do|not|know=N1|if1|he|was|there")},
          {"I know if he was there",
           {kPron, kVerb, kConj, kPron, kPast, kAdv},
           {},
           {},
           FormsAre("I|know|if|he|was|there")},
          {"if he comes", {kConj, kPron, kVerb3}, {}, {}, FormsAre("if|he|comes")},
      });
}

// Here the lemma carries the result. An adjectival group after the verb gives "get1", even with
// "has not" before it; "has got" before a noun group gives "havegot0"; a noun group without "has"
// leaves "get".
TEST_F(Connectives, GetAndGot) {
  const auto lemmaOf = [](int I, const char* Lemma) {
    // The index is the position of "got" or "get" itself, which moves with the words before it: 2
    // in "he has got a car", 3 once "not" is added.
    return [I, Lemma](TKitUtterance& k) { EXPECT_EQ(k.U.WordAt(I).Lemma, Lemma); };
  };
  entest::RunTokenPassCases(
      &TWypowiedzenieEn::ResolveConnectivesAndNationalities,
      {
          {"he has got a car",
           {kPron, 0, kPast, -1, kNoun},
           {{0, 0, 0}, {3, 4, 0}},
           {},
           lemmaOf(2, "havegot0")},
          {"he has not got angry",
           {kPron, 0, kAdv, kPast, kAdj},
           {{0, 0, 0}, {4, 4, 17}},
           {},
           lemmaOf(3, "get1")},
          {"he got a car",
           {kPron, kPast, -1, kNoun},
           {{0, 0, 0}, {2, 3, 0}},
           {},
           lemmaOf(1, "get")},
          {"get angry", {kVerb, kAdj}, {{1, 1, 17}}, {}, lemmaOf(0, "get1")},
          {"get a car", {kVerb, -1, kNoun}, {{1, 2, 0}}, {}, lemmaOf(0, "get")},
      });
}

// One kind of word ends up in different roles depending on its neighbours, so each case checks the
// fields of its own role: class and gender after "into", number and person after "the", case after
// "is", the adverb mark after "speaks" or "in".
TEST_F(Connectives, LanguageWordsAndSo) {
  // The person pass marks the language words from the program's category
  // table ("language$").
  const auto languages = [](TKitUtterance& k) { k.U.MarkPersonsAndTitles(); };
  entest::RunTokenPassCases(
      &TWypowiedzenieEn::ResolveConnectivesAndNationalities,
      {
          {"translate into English",
           {kVerb, kPrep, kNoun},
           {{2, 2, 4}},
           languages,
           [](TKitUtterance& k) {
             EXPECT_EQ(entest::ForcedTexts(k), "into=$4 na");
             // The word went in as a noun, class 1, so 21 here can only come from the pass.
             EXPECT_EQ(k.U.WordAt(2).ClassCode, kAdj);
             EXPECT_EQ(k.U.WordAt(2).GetGroup().Gender, 1);
           }},
          {"the Japanese",
           {kArt, kNoun},
           {{0, 1, 0}},
           languages,
           [](TKitUtterance& k) {
             // 15 is the class the kit cases give plural nouns such as "cats"; it has to agree
             // with the group number 2 checked next.
             EXPECT_EQ(k.U.WordAt(1).ClassCode, 15);
             EXPECT_EQ(k.U.WordAt(1).GetGroup().Number, 2);
             EXPECT_TRUE(k.U.HasFeature(1, kFeatPerson));
             EXPECT_FALSE(k.U.HasFeature(1, kFeatLanguage));
           }},
          {"she is English",
           {kPron, kVerb3, kNoun},
           {{0, 0, 6}, {2, 2, 24}},
           [](TKitUtterance& k) {
             k.U.MarkPersonsAndTitles();
             k.U.WordAt(0).AddFeature(kFeatPerson);
             k.U.WordAt(1).Tense = 1;
           },
           [](TKitUtterance& k) {
             // Unlike after "into", the class stays that of a noun; the new role shows in the
             // group's case and the person mark.
             EXPECT_EQ(k.U.WordAt(2).ClassCode, kNoun);
             EXPECT_EQ(k.U.WordAt(2).GetGroup().Case, 5);
             EXPECT_TRUE(k.U.HasFeature(2, kFeatPerson));
           }},
          {"he speaks English",
           {kPron, kVerb3, kNoun},
           {{0, 0, 6}, {2, 2, 11}},
           [](TKitUtterance& k) {
             k.U.MarkPersonsAndTitles();
             k.U.WordAt(1).Tense = 1;
           },
           [](TKitUtterance& k) {
             // The forced text sits on the verb, while "English" only receives the adverb mark, so
             // both words are checked.
             EXPECT_EQ(entest::ForcedTexts(k), "speaks=mówić *5"_cp1250);
             EXPECT_TRUE(k.U.HasFeature(2, kFeatLanguageAdverb));
           }},
          {"it is in English",
           {kPron, kVerb3, kPrep, kNoun},
           {{0, 0, 6}, {3, 3, 4}},
           languages,
           [](TKitUtterance& k) {
             // The preposition must give no output of its own once the language word acts as an
             // adverb.
             EXPECT_EQ(k.U.WordAt(2).Output, 0);
             EXPECT_TRUE(k.U.HasFeature(3, kFeatLanguageAdverb));
           }},
          {"So , we left",
           {kAdv, -1, kPron, kPast},
           {},
           {},
           [](TKitUtterance& k) { EXPECT_EQ(entest::ForcedTexts(k), "so=więc"_cp1250); }},
          {"it is , so good",
           {kPron, kVerb3, -1, kAdv, kAdj},
           {},
           {},
           [](TKitUtterance& k) { EXPECT_EQ(entest::ForcedTexts(k), ""); }},
      });
}

// Only the first case inserts a word. In the second "did" stands between "what" and "you", which
// makes a question; in the third the preposition is not the first word.
TEST_F(Connectives, PronounBeforeRelativeWhat) {
  entest::RunTokenPassCases(
      &TWypowiedzenieEn::InsertPronounBeforeWhat,
      {
          // *O tym, co zrobiłeś*
          {"about what you did , it is good",
           {kPrep, kPron, kPron, kPast, -1, kPron, kVerb3, kAdj},
           {{1, 1, 0}, {2, 2, 6}, {5, 5, 6}},
           {},
           [](TKitUtterance& k) {
             // The new word takes index 1 and pushes "what" from 1 to 2, so later indices shift by
             // one. It forms a group of kind 4 after the preposition, and the group of "what"
             // changes from kind 0 to 11.
             EXPECT_EQ(Kinds(k), "about {PRON1}:4 {what}:11 {you}:6 did , {it}:6 is good");
           }},
          {"about what did you talk ?",
           {kPrep, kPron, 0, kPron, kVerb},
           {{1, 1, 0}, {3, 3, 0}},
           {},
           [](TKitUtterance& k) { EXPECT_EQ(Kinds(k), "about {what}:0 did {you}:0 talk"); }},
          // Not at the start of the sentence.
          {"I know about what you did",
           {kPron, kVerb, kPrep, kPron, kPron, kPast},
           {{0, 0, 6}, {3, 3, 0}, {4, 4, 6}},
           {},
           [](TKitUtterance& k) { EXPECT_EQ(Kinds(k), "{I}:6 know about {what}:0 {you}:6 did"); }},
      });
}

}  // namespace
}  // namespace zendra
