// The word-choice passes on kit utterances: which sense the words around a
// noun, an adjective, a particle or a conjunction force on it, and that a
// context that does not fit leaves the dictionary's sense.
#include <gtest/gtest.h>

#include <string>

#include "analysis_en/utterance_en.h"
#include "foundation/text_literal.h"
#include "kit_utterance.h"
#include "utterance/feature_catalogue.h"

namespace zendra {
namespace {

using entest::TKitUtterance;

using entest::RunForcedCases;
using entest::TKitGroup;

// Builds a preparation step that puts the number feature on the listed words, and the ordinal
// feature as well when asked. Numeral({1}, true) on "the first time" marks word 1 with both and
// "time" becomes "raz"; "the last time", where no word is marked, gets nothing forced. The list is
// captured by value because the returned lambda runs after this call has ended.
const auto Numeral = [](std::vector<int> Words, bool Ordinal = false) {
  return [Words, Ordinal](TKitUtterance& k) {
    for (int i : Words) {
      k.U.WordAt(i).AddFeature(kFeatNumber);
      if (Ordinal) k.U.WordAt(i).AddFeature(kFeatOrdinal);
    }
  };
};
// Sets the number on the group the word belongs to, not on the word itself. The noun after "of"
// decides the sense of "number": group number 2 on "boys" gives "liczba", group number 1 on "the
// boy" gives "numer".
const auto GroupNumber = [](int Word, int Number) {
  return [Word, Number](TKitUtterance& k) { k.U.WordAt(Word).GetGroup().Number = Number; };
};

// A row holds the text, one class for each word, the groups as first word, last word and kind, and
// the forced translations expected; a preparation and a check may follow. An empty expected text
// means that nothing is forced. The pass may also change the word: "a people" goes in with class
// 15 and must come out with class 1, while "two people" is left alone because of its numeral.
TEST(WordChoice, NounSenses) {
  RunForcedCases(
      &TWypowiedzenieEn::ChooseNounSenses,
      {
          {"the web_site has a site",
           {116, 1, 31, 116, 1},
           {{0, 1, 6}, {3, 4, 11}},
           "site=witryna *2"},
          {"the site is old", {116, 1, 31, 21}, {{0, 1, 6}}, ""},
          // A web site met earlier in the paragraph.
          {"the site is old",
           {116, 1, 31, 21},
           {{0, 1, 6}},
           "site=witryna *2",
           [](TKitUtterance& k) { k.U.Owner->SitePhrases.push_back("Web site"); }},
          {"a people",
           {116, 15},
           {{0, 1, 6}},
           "people=lud *11",
           {},
           [](TKitUtterance& k) { EXPECT_EQ(k.U.WordAt(1).ClassCode, 1); }},
          {"two people", {80, 15}, {{0, 1, 6}}, "", Numeral({0})},
          {"the number of boys",
           {116, 1, 90, 15},
           {{0, 1, 6}, {3, 3, 4}},
           "number=liczba *2",
           GroupNumber(3, 2)},
          {"the number of the boy",
           {116, 1, 90, 116, 1},
           {{0, 1, 6}, {3, 4, 4}},
           "number=numer *11",
           GroupNumber(3, 1)},
          {"number 12", {1, 80}, {{0, 0, 6}}, "number=numer *11", Numeral({1})},
          {"three times", {80, 15}, {{0, 1, 11}}, "times=razy *48", Numeral({0})},
          {"times", {15}, {{0, 0, 6}}, "times=czasy *48/razy *48"},
          {"the first time", {116, 80, 1}, {{0, 2, 11}}, "time=raz *11", Numeral({1}, true)},
          {"the last time", {116, 21, 1}, {{0, 2, 11}}, ""},
          {"figure 8", {1, 80}, {{0, 0, 6}}, "figure=cyfra *2", Numeral({1})},
          {"3 point",
           {80, 1},
           {{0, 1, 11}},
           "point=kropka",
           Numeral({0}),
           [](TKitUtterance& k) {
             // The number and case have to be set along with the sense: "point" read after the
             // numeral 3 ends with target number 1 and target case 1, not with a form governed by
             // the numeral.
             EXPECT_EQ(k.U.WordAt(1).TargetNumber, 1);
             EXPECT_EQ(k.U.WordAt(1).TargetCase, 1);
           }},
      });
}

// One rule can force two words at once, and the expected text then joins them with " | ", as for
// "keen" and "on". The possessive rows turn on whether the owner is the subject: "you did your
// job" gives "swój", while "he did your job" keeps "your".
TEST(WordChoice, AdjectivesAndPossessives) {
  const auto tense = [](int I) { return [I](TKitUtterance& k) { k.U.WordAt(I).Tense = 2; }; };
  RunForcedCases(
      &TWypowiedzenieEn::ChooseAdjectivesAndPossessives,
      {
          // The preposition keeps its output though its text has no words.
          {"he is keen on football",
           {101, 31, 21, 90, 1},
           {{0, 0, 6}, {2, 2, 17}, {4, 4, 4}},
           "keen=" + std::string("pasjonujący *8 się"_cp1250) +
               " | on=" + std::string("$5 (nie tłumaczy się)"_cp1250)},
          {"he is late for school",
           {101, 31, 21, 90, 1},
           {{0, 0, 6}, {2, 2, 17}, {4, 4, 4}},
           "late=" + std::string("spóźniony *8"_cp1250) + " | for=$4 na"},
          // No prepositional group after the preposition.
          {"he is keen on", {101, 31, 21, 90}, {{0, 0, 6}, {2, 2, 17}}, ""},
          {"you did your job",
           {101, 31, 116, 1},
           {{0, 0, 6}, {2, 3, 11}},
           "your=" + std::string("swój *96"_cp1250),
           tense(1),
           [](TKitUtterance& k) { EXPECT_TRUE(k.U.HasFeature(2, kFeatPossessorIsSubject)); }},
          // Two predicate words: "your" stays, unless services follow.
          {"you said you did your job",
           {101, 31, 101, 31, 116, 1},
           {{0, 0, 6}, {2, 2, 6}, {4, 5, 11}},
           "",
           [=](TKitUtterance& k) { tense(1)(k), tense(3)(k); }},
          {"we said we like our services",
           {101, 31, 101, 31, 116, 15},
           {{0, 0, 6}, {2, 2, 6}, {4, 5, 11}},
           "our=" + std::string("swój *96"_cp1250),
           [=](TKitUtterance& k) { tense(1)(k), tense(3)(k); }},
          {"he did your job", {101, 31, 116, 1}, {{0, 0, 6}, {2, 3, 11}}, "", tense(1)},
          {"conceived as a game",
           {53, 90, 116, 1},
           {{2, 3, 4}},
           "conceived=" + std::string("$as:jako1 pomyślany *8"_cp1250),
           [](TKitUtterance& k) { k.U.WordAt(0).AddFeature(kFeatPassiveVerb); }},
      });
}

// "fairly" is decided by the class of the next word: 21 or 99 gives "dość", while the noun of
// class 15 in "fairly people" leaves it unforced.
TEST(WordChoice, AdverbParticles) {
  RunForcedCases(
      &TWypowiedzenieEn::ChooseAdverbParticles,
      {
          {"Game over", {1, 99}, {{0, 0, 6}}, "over=" + std::string("skończony *8"_cp1250)},
          {"the game over", {116, 1, 99}, {{0, 1, 6}}, ""},
          {"fairly good", {99, 21}, {}, "fairly=" + std::string("dość"_cp1250)},
          {"fairly soon", {99, 99}, {}, "fairly=" + std::string("dość"_cp1250)},
          {"fairly people", {99, 15}, {}, ""},
      });
}

// Here the pass joins words instead of forcing a translation, so the test compares the word list
// and cannot use the runner of the other tests. In "the meeting is not over" the particle is
// pulled forward past "not", which stays behind as a word of its own.
TEST(WordChoice, BeTakesTheParticle) {
  const struct {
    const char* text;
    std::vector<int> classes;
    std::vector<TKitGroup> groups;
    // The word list expected after the pass, with "|" between words. A space inside an item shows
    // a joined word: "is over" is one word, "is|over" is two.
    const char* words;
  } cases[] = {
      {"the meeting is over", {116, 1, 31, 99}, {{0, 1, 6}}, "the|meeting|is over"},
      {"the meeting is not over", {116, 1, 31, 99, 99}, {{0, 1, 6}}, "the|meeting|is over|not"},
      // A relative word in the utterance, or no subject before the verb.
      {"the meeting that is over", {116, 1, 101, 31, 99}, {{0, 1, 6}}, "the|meeting|that3|is|over"},
      {"is over", {31, 99}, {}, "is|over"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    TKitUtterance k(c.text);
    k.Classes(c.classes);
    for (const TKitGroup& g : c.groups)
      entest::AddKitGroup(k.U.Words(), g.first, g.last, 0, g.kind);
    for (int i = 0; i < k.U.Words().WordCount(); ++i) {
      // The row supplies only classes and groups, so the lemma and the verb form type that
      // identify a form of "be" are filled in by hand before the pass runs.
      if (k.U.FormInList(i, "<is>")) {
        k.U.WordAt(i).Lemma = "be";
        k.U.WordAt(i).Tense = 1;
      }
      // The numbered form is what makes "that" a relative word here. It stays in the text, which
      // is why the expected list reads "that3".
      if (k.U.FormIs(i, "that")) k.U.WordAt(i).SetFormText("that3");
    }
    k.U.ChooseAdverbParticles();
    EXPECT_EQ(k.Words(), c.words);
  }
}

TEST(WordChoice, ConjunctionsAndRelatives) {
  // Sets form type and aspect together because "since" depends on both. With form type 1, aspect 3
  // ("has_known") gives "odkąd" and aspect 1 ("knows") gives "ponieważ"; with aspect 1, form type
  // 2 ("knew") gives "odkąd" again.
  const auto verb = [](int I, int Tense, int Aspect) {
    return [=](TKitUtterance& k) {
      k.U.WordAt(I).Tense = Tense;
      k.U.WordAt(I).Aspect = Aspect;
    };
  };
  const std::string odkad = "since=" + std::string("odkąd"_cp1250);
  const std::string poniewaz = "since=" + std::string("ponieważ"_cp1250);
  // "whose" is read from what precedes it: with nothing before it "czyj", after a noun group
  // "który", and nothing when the utterance ends in a question mark, which is kept in TrailingText
  // and is not a word of the list. "Cup" needs its capital recorded by hand to become "puchar".
  RunForcedCases(&TWypowiedzenieEn::ChooseConjunctionsAndRelatives,
                 {
                     {"since he has_known", {91, 101, 31}, {{1, 1, 6}}, odkad, verb(2, 1, 3)},
                     {"since he knows", {91, 101, 31}, {{1, 1, 6}}, poniewaz, verb(2, 1, 1)},
                     {"since he will_know", {91, 101, 31}, {{1, 1, 6}}, poniewaz, verb(2, 3, 1)},
                     {"since he knew", {91, 101, 31}, {{1, 1, 6}}, odkad, verb(2, 2, 1)},
                     // "since" a preposition, and a clause without a predicate word.
                     {"since May", {90, 1}, {{1, 1, 4}}, ""},
                     {"since then", {91, 99}, {}, ""},
                     // Opening a question, "whose" gets no rule-made translation.
                     {"Whose book is this",
                      {101, 1, 31, 101},
                      {{1, 1, 6}, {3, 3, 11}},
                      "",
                      [](TKitUtterance& k) { k.U.Words().TrailingText = "?"; }},
                     {"whose book", {101, 1}, {{0, 1, 6}}, "whose=czyj *96"},
                     // A relative "whose" is a form of "który" after people too.
                     {"the man whose book",
                      {116, 1, 101, 1},
                      {{0, 1, 6}, {3, 3, 11}},
                      "whose=" + std::string("który *96"_cp1250),
                      {},
                      [](TKitUtterance& k) {
                        // Word 2 stands in no group in this row, so only its own case is set and
                        // no gender flag may be reported for it.
                        EXPECT_EQ(k.U.WordAt(2).TargetCase, 2);
                        EXPECT_FALSE(k.U.GroupHasFlag(2, kFlagGenderFromEarlier));
                      }},
                     {"the house whose roof",
                      {116, 1, 101, 1},
                      {{0, 1, 6}, {2, 2, 11}, {3, 3, 11}},
                      "whose=" + std::string("który *96"_cp1250),
                      [](TKitUtterance& k) { k.U.WordAt(1).AddFeature(kFeatThing); },
                      [](TKitUtterance& k) {
                        // Here "whose" has a group of its own, {2, 2, 11}, and "house" carries the
                        // thing feature. The group must then be flagged to take both gender and
                        // number from the earlier noun.
                        EXPECT_TRUE(k.U.GroupHasFlag(2, kFlagGenderFromEarlier));
                        EXPECT_TRUE(k.U.GroupHasFlag(2, kFlagNumberFromEarlier));
                      }},
                     {"the problem referred to",
                      {116, 1, 53, 90},
                      {{0, 1, 6}},
                      "referred=" + std::string("wzmiankować *5"_cp1250),
                      [](TKitUtterance& k) {
                        // The rule needs the lemma "refer" and the -ed mark together. Once it
                        // applies, the stranded "to" must get output 0, since the forced verb
                        // stands without it.
                        k.U.WordAt(2).Lemma = "refer";
                        k.U.WordAt(2).EdMark = 1;
                      },
                      [](TKitUtterance& k) { EXPECT_EQ(k.U.WordAt(3).Output, 0); }},
                     {"the problem referred to us",
                      {116, 1, 53, 90, 101},
                      {{0, 1, 6}, {4, 4, 4}},
                      "",
                      [](TKitUtterance& k) {
                        // The preparation is the same as in the row before, so the empty result
                        // comes from the group {4, 4, 4}: with "us" after it, "to" is not stranded
                        // and the rule must hold back.
                        k.U.WordAt(2).Lemma = "refer";
                        k.U.WordAt(2).EdMark = 1;
                      }},
                     {"World Cup",
                      {1, 1},
                      {{0, 1, 6}},
                      "Cup=puchar *11",
                      [](TKitUtterance& k) { k.U.WordAt(1).FoundCapitalized = 1; }},
                     {"world cup", {1, 1}, {{0, 1, 6}}, ""},
                     {"not just", {99, 99}, {}, "just=tylko *9"},
                     {"peoples", {15}, {{0, 0, 6}}, "peoples=ludy *48"},
                 });
}

}  // namespace
}  // namespace zendra
