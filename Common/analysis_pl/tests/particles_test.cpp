/*
 * Checks how function words such as "nie", "czy", "jak", "to" and "który" get their sense from the
 * words around them. Classes, groups and features are set by hand, then one of ResolveParticles,
 * ResolveCopulaTo or ResolveRelativePronouns runs. A chosen sense mostly shows as a numbered
 * headword in Form, at times with a fixed text or a cleared output flag; for "który" it shows in
 * the lemma instead. Other effects land on neighbouring words and groups: flags, cases, features,
 * even inserted or moved words. The tests run with the sense dictionaries of the fixture open.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/text_literal.h"
#include "kit_utterance.h"
#include "sense_dictionaries.h"
#include "utterance/feature_catalogue.h"

namespace zendra {
namespace {

using pltest::TKitUtterance;

constexpr int kNoun = 1;
constexpr int kAdjective = 81;
constexpr int kPresent1 = 101;
constexpr int kPresent2 = 102;
constexpr int kFuture3 = 138;
constexpr int kPast3 = 114;
constexpr int kPronoun = 210;
constexpr int kPreposition = 211;
constexpr int kParticle = 213;
constexpr int kAdverb = 218;
constexpr int kConjunction = 212;

using PolishParticles = pltest::TSenseDictionaries;

// Word Word of Text, its words given Classes, after the particle pass: its
// form, output flag and fixed text.
struct TSenseRow {
  std::string_view Text;
  std::vector<int> Classes;
  int Word;
  // The numbered headword expected in Form, or the plain word where no sense is chosen.
  std::string_view Sense;
  // 0 means the word is kept in the utterance but left out of the translation.
  int Output = 1;
  std::string_view Fixed = "";
};

void ExpectSenses(std::initializer_list<TSenseRow> Rows) {
  for (const TSenseRow& row : Rows) {
    SCOPED_TRACE(row.Text);
    TKitUtterance k(row.Text);
    k.Classes(row.Classes);
    // The rows carry classes but no groups, so only forms and classes can decide here; effects on
    // groups need tests of their own.
    k.U.ResolveParticles();
    const TWypSlowoPl& word = k.U.WordAt(row.Word);
    EXPECT_EQ(word.Form, row.Sense);
    EXPECT_EQ(word.Output, row.Output);
    EXPECT_EQ(word.FixedText, row.Fixed);
  }
}

// Standing alone or between commas, "nie" is the answer "no"; before a verb it is silent, as
// "nie2" if a negative word is near and as "nie1" if not; before a noun it is "not". After a
// preposition it is not a negation at all but the pronoun "it".
TEST_F(PolishParticles, NieAndTakBySentenceAroundThem) {
  ExpectSenses({
      {"nie", {kParticle}, 0, "nie6", 1, "no"},
      {"a nie", {kConjunction, kParticle}, 1, "nie6", 1, "no"},
      {"tak , nie , dobrze", {kAdverb, -1, kParticle, -1, kAdverb}, 2, "nie6", 1, "no"},
      // A negative word before, or after the verb, makes the "nie" silent.
      {"Wtedy nikt nie przyszedł"_cp1250, {kAdverb, kPronoun, kParticle, kPast3}, 2, "nie2", 0, ""},
      {"Wtedy nie przyszedł nikt"_cp1250, {kAdverb, kParticle, kPast3, kPronoun}, 1, "nie2", 0, ""},
      {"nie idę nigdzie"_cp1250, {kParticle, kPresent1, kAdverb}, 0, "nie2", 0, ""},
      {"nie idę"_cp1250, {kParticle, kPresent1}, 0, "nie1", 0, ""},
      // A verb four words on is too far for the negative word after it.
      {"nie idę do domu nigdzie"_cp1250, {kParticle, kPresent1, kPreposition, kNoun, kAdverb}, 0,
       "nie1", 0, ""},
      {"dla nie", {kPreposition, kParticle}, 1, "nie3", 1, "it"},
      {"nie dom", {kParticle, kNoun}, 0, "nie4", 1, "not"},
      {"tak", {kAdverb}, 0, "tak1", 1, ""},
      {"tak dobrze", {kAdverb, kAdverb}, 0, "tak2", 1, ""},
  });
}

// "bardzo" is "bardzo1" before an adjective and "bardzo2" beside a verb, even with "nie" between
// them. "aby" is silent before an infinitive but "so that" before a finite verb. The comma before
// "który" is dropped even when a preposition separates the two.
TEST_F(PolishParticles, FunctionWordsByTheirNeighbours) {
  ExpectSenses({
      {"bardzo dobry", {kAdverb, kAdjective}, 0, "bardzo1", 1, ""},
      {"lubię bardzo"_cp1250, {kPresent1, kAdverb}, 1, "bardzo2", 1, ""},
      {"bardzo nie lubię"_cp1250, {kAdverb, kParticle, kPresent1}, 0, "bardzo2", 1, ""},
      {"bardzo dom", {kAdverb, kNoun}, 0, "bardzo", 1, ""},
      {"aby iść"_cp1250, {kConjunction, 100}, 0, "aby1", 0, ""},
      {"aby przyszedł"_cp1250, {kConjunction, kPast3}, 0, "aby", 1, "so that"},
      {"dom , który"_cp1250, {kNoun, -1, 94}, 1, ",", 0, ""},
      {"dom , w który"_cp1250, {kNoun, -1, kPreposition, 94}, 1, ",", 0, ""},
      {"dom , dach", {kNoun, -1, kNoun}, 1, ",", 1, ""},
  });
  TKitUtterance wish("aby przyszedł"_cp1250);
  // The verb needs a group here because the mark of the "aby" clause is put on the group, not on
  // the word.
  wish.Classes({kConjunction, kPast3}).Group(1, 1, 1);
  wish.U.ResolveParticles();
  EXPECT_TRUE(wish.GroupOf(1).HasFlag(7));
}

// A following infinitive gives "wolno11", a preceding "było" gives "wolno21", or "wolno22" if
// negated, and another finite verb gives "wolno3". With a finite verb before and an infinitive
// after, or with no verb at all, "wolno4" is left.
TEST_F(PolishParticles, WolnoByTheVerbsOfItsClause) {
  ExpectSenses({
      {"wolno iść"_cp1250, {kAdverb, 100}, 0, "wolno11"},
      {"było wolno"_cp1250, {116, kAdverb}, 1, "wolno21"},
      {"nie było wolno"_cp1250, {kParticle, 116, kAdverb}, 2, "wolno22"},
      {"idzie wolno", {103, kAdverb}, 1, "wolno3"},
      {"idzie wolno pić"_cp1250, {103, kAdverb, 100}, 1, "wolno4"},
      {"wolno", {kAdverb}, 0, "wolno4"},
  });
}

TEST_F(PolishParticles, DoscFollowsItsAdjectiveWhenTheOrderMayChange) {
  for (const bool reorder : {true, false}) {
    SCOPED_TRACE(reorder);
    TKitUtterance k("jest dość duży"_cp1250,
                    pltest::MakeContext([&](TTranslationSnapshot& S) { S.ZmieniajSzykPL = reorder; }));
    k.Classes({103, kAdverb, kAdjective});
    k.U.ResolveParticles();
    EXPECT_EQ(k.Words(), reorder ? "jest|duży|dość"_cp1250 : "jest|dość|duży"_cp1250);
  }
}

TEST_F(PolishParticles, DlaNieIsThePronounAndOutputsIt) {
  TKitUtterance k("dla nie");
  k.Classes({kPreposition, kParticle});
  k.U.ResolveParticles();
  // The translation step runs after the particle pass and must keep its decision, instead of
  // translating the word as the particle it came in as.
  k.U.ChooseMeaningsAndTranslations();
  std::string text;
  k.U.WordAt(1).GetChosenTranslationText(text);
  EXPECT_EQ(text, "it");
  EXPECT_EQ(k.U.WordAt(1).PartOfSpeech, kPosPronoun);
}

TEST_F(PolishParticles, NegatedWordGetsAnInsertedNotOnce) {
  TKitUtterance k("widzę dom"_cp1250);
  // Feature 63 on the verb asks for a negation that the text does not contain as a word.
  k.Classes({kPresent1, kNoun}).Features(0, {63});
  k.U.ResolveParticles();
  EXPECT_EQ(k.Words(), "nie5|widzę"_cp1250 "|dom");
  EXPECT_EQ(k.U.WordAt(0).FixedText, "not");
  // The insertion has moved the verb to index 1. Its mark must be gone, or a second run would
  // insert another "not".
  EXPECT_FALSE(k.U.HasFeature(1, 63));
}

TEST_F(PolishParticles, NiechMarksItsVerbAndPronoun) {
  TKitUtterance k("niech on przyjdzie");
  k.Classes({kParticle, kPronoun, kFuture3}).Group(1, 1, 0, "1").Group(2, 2, 1);
  k.U.ResolveParticles();
  // The verb and the pronoun get different marks, and the pronoun turns into the object form, as
  // in "let him come".
  EXPECT_EQ(k.FeatureMarks(206), "0 0 1");
  EXPECT_EQ(k.FeatureMarks(207), "0 1 0");
  EXPECT_EQ(k.U.WordAt(1).FixedText, "him");
  EXPECT_TRUE(k.GroupOf(2).HasFlag(7));
  EXPECT_TRUE(k.GroupOf(2).HasFlag(8));
}

TEST_F(PolishParticles, BylyIsTheAdjectiveOnlyBesideAFiniteVerb) {
  // "były" read as the adjective "były" and as the past of "być".
  const auto withReadings = [](TKitUtterance& K, int I, int VerbClass) {
    // Both readings weigh 50, so neither is preferred and the surroundings have to decide.
    K.Readings(I, {{kAdjective, 50}, {VerbClass, 50}});
    K.U.WordAt(I).Meanings.Get(1).Lemma = "być"_cp1250;
  };
  TKitUtterance former("przyszedł były prezydent"_cp1250);
  former.Classes({kPast3, -1, kNoun});
  // The clause already has the finite verb "przyszedł", so "były" can only be the adjective
  // "former".
  withReadings(former, 1, 121);
  former.Group(1, 1, 0, "1").Group(2, 2, 0, "1", 0, 0).Features(2, {kFeatClauseStart});
  former.GroupOf(2).AddFlag(5);
  former.U.ResolveParticles();
  EXPECT_EQ(former.U.WordAt(1).Lemma, "były"_cp1250);
  // As an adjective, "były" joins the noun's group. The noun then no longer opens anything, which
  // is why its clause-start mark must go.
  EXPECT_EQ(former.Groups(), "{1-2 1}");
  EXPECT_FALSE(former.U.HasFeature(2, kFeatClauseStart));
  // Raised from 50 so that a later choice by weight does not return to the verb.
  EXPECT_EQ(former.U.WordAt(1).Meanings.Get(0).Weight, 100);

  TKitUtterance verb("tam były dzieci"_cp1250);
  verb.Classes({kAdverb, -1, kNoun});
  // No other finite verb stands here, so "były" has to be the verb of the clause, and no group may
  // join it to "dzieci".
  withReadings(verb, 1, 122);
  verb.Group(2, 2, 0, "AD", 0, 4);
  verb.GroupOf(2).AddFlag(5);
  verb.U.ResolveParticles();
  EXPECT_EQ(verb.U.WordAt(1).Lemma, "być"_cp1250);
  EXPECT_EQ(verb.U.WordAt(1).ClassCode, 122);
  EXPECT_EQ(verb.Groups(), "{2-2 AD}");
  // The adjective reading is put back, the verb's kept first.
  EXPECT_EQ(verb.U.WordAt(1).Meanings.Get(1).Weight, 50);
}

TEST_F(PolishParticles, CzyByWhatStandsAroundIt) {
  TKitUtterance question("a czy przyjdziesz");
  question.Classes({kConjunction, kParticle, kPresent2});
  // The question mark is not a word but the text after the last one. It is the only difference
  // from the statement below, which gets "czy4".
  question.U.Words().TrailingText = "?";
  question.U.ResolveParticles();
  EXPECT_EQ(question.U.WordAt(1).Form, "czy");

  TKitUtterance statement("a czy przyjdziesz");
  statement.Classes({kConjunction, kParticle, kPresent2});
  statement.U.ResolveParticles();
  EXPECT_EQ(statement.U.WordAt(1).Form, "czy4");

  TKitUtterance either("kawa czy herbata");
  // A nominative group on each side makes "czy" an "or" between alternatives.
  either.Classes({kNoun, kParticle, kNoun}).Group(0, 0, 0, "1").Group(2, 2, 0, "1");
  either.U.ResolveParticles();
  EXPECT_EQ(either.U.WordAt(1).Form, "czy3");
}

TEST_F(PolishParticles, KtoryAfterAPersonalAntecedent) {
  for (const int gender : {0, 1}) {
    SCOPED_TRACE(gender);
    TKitUtterance k("dom , który stoi"_cp1250);
    // The gender of the antecedent's group is the only thing that changes: 0, a person, gives
    // "który0", and 1 gives "który4".
    k.Classes({kNoun, -1, 94, kPresent1}).Group(0, 0, 0, "1", 0, gender);
    k.Lemma(2, "który"_cp1250);
    k.U.ResolveParticles();
    // The form must survive, as the sense goes into the lemma only.
    EXPECT_EQ(k.U.WordAt(2).Form, "który"_cp1250);
    EXPECT_EQ(k.U.WordAt(2).Lemma, gender == 0 ? "który0"_cp1250 : "który4"_cp1250);
  }
}

TEST_F(PolishParticles, JakByTheClauseVerb) {
  struct Row {
    std::string_view Text;
    std::vector<int> Classes;
    // The lemma is set because the verb's meaning counts, not just its class: "jak" beside
    // "wiedzieć" opens a clause of manner, beside "śpiewać" it compares.
    std::string_view VerbLemma;  // of the word beside "jak"
    std::string_view Sense;
  };
  const Row rows[] = {
      {"jak idziesz", {kAdverb, kPresent2}, "iść"_cp1250, "jak0"},
      {"wiesz jak", {kPresent2, kAdverb}, "wiedzieć"_cp1250, "jak0"},
      {"śpiewa jak"_cp1250, {kPast3, kAdverb}, "śpiewać"_cp1250, "jak1"},
      {"jak dom", {kAdverb, kNoun}, "dom", "jak1"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.Text);
    TKitUtterance k(row.Text);
    k.Classes(row.Classes);
    const int jak = k.U.WordAt(0).Form == "jak" ? 0 : 1;
    // The texts have two words, so 1 - jak is the index of the other one.
    k.Lemma(1 - jak, row.VerbLemma);
    k.U.ResolveParticles();
    EXPECT_EQ(k.U.WordAt(jak).Form, row.Sense);
  }
}

TEST_F(PolishParticles, CopulaToAndDemonstrative) {
  // No verb on either side: the copula, singular by the nominative before it.
  TKitUtterance copula("Jan to lekarz");
  copula.Classes({kNoun, kPronoun, kNoun}).Group(0, 0, 0, "1").Group(2, 2, 0, "1");
  copula.U.ResolveCopulaTo();
  EXPECT_EQ(copula.U.WordAt(1).Form, "to30");
  // With no verb in the sentence, "to" itself has to open the clause.
  EXPECT_TRUE(copula.U.HasFeature(1, kFeatClauseStart));

  TKitUtterance verb("to jest dom");
  verb.Classes({kPronoun, 103, kNoun}).Group(2, 2, 0, "1");
  verb.U.ResolveCopulaTo();
  // "jest" is the verb already, so "to" is read as the pronoun and not as a second copula.
  EXPECT_EQ(verb.U.WordAt(0).Form, "to2");
}

TEST_F(PolishParticles, CiNiczymAndAniByTheClauseVerb) {
  struct Row {
    std::string_view Text;
    std::vector<int> Classes;
    int Word;
    std::string_view Sense;
    // Each group starts with "1", which makes a change visible: "ci" becomes the plural "A" as a
    // subject and the dative "3" as the object of "dam", while "niczym" keeps its case.
    std::string_view Cases;  // of the word's group afterwards
  };
  const Row rows[] = {
      {"ci , którzy"_cp1250, {kPronoun, -1, 94}, 0, "ci1", "1"},
      {"ci przyszli", {kPronoun, 121}, 0, "ci3", "A"},
      {"dam ci", {kPresent1, kPronoun}, 1, "ci2", "3"},
      {"ci", {kPronoun}, 0, "ci", "1"},
      {"nie przejmuje się niczym"_cp1250, {kParticle, 103, kParticle, kPronoun}, 3, "niczym1", "1"},
      {"przejmuje się niczym"_cp1250, {103, kParticle, kPronoun}, 2, "niczym2", "1"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.Text);
    TKitUtterance k(row.Text);
    k.Classes(row.Classes).Group(row.Word, row.Word, 0, "1");
    // ResolveCopulaTo reads the negation from the verb. That mark is set here by hand, since the
    // particle pass has not run.
    if (k.U.WordAt(0).Form == "nie") k.Features(1, {kFeatNegation});
    k.U.ResolveCopulaTo();
    EXPECT_EQ(k.U.WordAt(row.Word).Form, row.Sense);
    EXPECT_EQ(k.GroupOf(row.Word).CaseCodes, row.Cases);
  }
  // The first "ani" of the utterance lifts the negation of its clause.
  TKitUtterance ani("ani on nie przyszedł , ani ona"_cp1250);
  ani.Classes({kConjunction, kPronoun, kParticle, kPast3, -1, kConjunction, kPronoun});
  ani.Features(3, {kFeatNegation}).Features(5, {kFeatClauseStart});
  ani.U.ResolveCopulaTo();
  // Only the first "ani" gets a sense headword; the second, which starts a clause of its own,
  // stays plain.
  EXPECT_EQ(ani.Words(), "ani1|on|nie|przyszedł"_cp1250 "|,|ani|ona");
  // "ani" already says the negative, so a verb still marked as negated would be negated twice.
  EXPECT_FALSE(ani.U.HasFeature(3, kFeatNegation));
}

TEST_F(PolishParticles, RelativePronounTakesItsAntecedentsGenderAndCase) {
  TKitUtterance k("dom , który stoi"_cp1250);
  k.Classes({kNoun, -1, 94, kPresent1}).Group(0, 0, 0, "14", 0, 1).Group(2, 2, 0, "146", 0, 1);
  k.GroupOf(0).Number = 1;
  // The target gender is set to a value unlike the Polish gender 1, so the check below can tell
  // which of the two was copied.
  k.GroupOf(0).TargetGender = 4;
  k.U.ResolveRelativePronouns();
  // Not a subject group: the nominative goes with the locative.
  EXPECT_EQ(k.GroupOf(2).CaseCodes, "4");
  EXPECT_EQ(k.GroupOf(2).TargetGender, 4);
  EXPECT_EQ(k.FeatureMarks(88), "0 0 1 0");

  // A feminine antecedent does not agree with "który".
  TKitUtterance no("książka , który"_cp1250);
  no.Classes({kNoun, -1, 94}).Group(0, 0, 0, "1", 0, 3).Group(2, 2, 0, "1", kKindS, 1);
  no.U.ResolveRelativePronouns();
  // The case codes alone would prove little here, so the missing mark 88 confirms that no link to
  // the antecedent was made.
  EXPECT_EQ(no.GroupOf(2).CaseCodes, "1");
  EXPECT_EQ(no.FeatureMarks(88), "0 0 0");
}

}  // namespace
}  // namespace zendra
