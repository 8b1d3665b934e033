/*
 * Runs single passes of the Polish clause analysis on short hand-built utterances and checks the
 * marks they leave. The kit object holds the words in k.U; its calls set class codes, cases,
 * groups and features as earlier steps would, then one pass is called and the changed words and
 * groups are read back. Because the input is set by hand, a case can differ from its neighbour in
 * one property and so show what the pass depends on. Word indexes count punctuation too, so a
 * comma takes a position of its own.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "foundation/text_literal.h"
#include "kit_utterance.h"
#include "utterance/feature_catalogue.h"

namespace zendra {
namespace {

using pltest::TFixtureDictionaries;
using pltest::TKitUtterance;

// Class codes handed to the kit. The rows below also use bare codes, and give -1 to commas and
// dashes that stand as separators.
constexpr int kNoun = 1;
constexpr int kAdjective = 81;
constexpr int kInfinitive = 100;
constexpr int kPresent1 = 101;
constexpr int kPresent3 = 103;
constexpr int kPastMasculine = 114;
constexpr int kPastFeminine = 115;
constexpr int kPronoun = 210;
constexpr int kPreposition = 211;
constexpr int kConjunction = 212;
constexpr int kParticle = 213;
constexpr int kAdverb = 218;

// The particle's form decides the new class along with the verb: "bym" turns 114 into 123, while
// "by" turns 115 into 128.
TEST(PolishConditionalParticle, JoinsTheNextPastVerbUnlessItOpensAClause) {
  struct Row {
    std::string_view Text;
    std::vector<int> Classes;
    int Verb;
    int VerbClass;        // after the pass
    int ParticleOutput;   // of word 1
    std::string_view Words;
  };
  const Row rows[] = {
      {"Gdzie bym poszedł ?", {kAdverb, kParticle, kPastMasculine}, 2, 123, 0, "Gdzie|bym|poszedł|?"},
      {"czy by poszła"_cp1250, {kParticle, kParticle, kPastFeminine}, 2, 128, 0, "czy|by|poszła"_cp1250},
      // After its verb, the particle finds no later verb.
      {"poszedł bym"_cp1250, {kPastMasculine, kParticle}, 0, kPastMasculine, 1, "poszedł|bym"_cp1250},
      // "to by" is left to the particle passes.
      {"to by było"_cp1250, {kPronoun, kParticle, 116}, 2, 116, 1, "to|by|było"_cp1250},
      // No conditional of a present form: the particle keeps its output.
      {"Gdzie bym idę"_cp1250, {kAdverb, kParticle, kPresent1}, 2, kPresent1, 1, "Gdzie|bym|idę"_cp1250},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.Text);
    TKitUtterance k(row.Text);
    k.Classes(row.Classes);
    k.U.DetachConditionalParticle();
    EXPECT_EQ(k.U.WordAt(row.Verb).ClassCode, row.VerbClass);
    // A joined particle is silenced through Output 0 and not removed. The word list below
    // therefore stays complete and the indexes of later words do not shift.
    EXPECT_EQ(k.U.WordAt(1).Output, row.ParticleOutput);
    EXPECT_EQ(k.Words(), row.Words);
  }
}

// The comma need not stand right before the particle: "i" or "po to" may come between. The new
// form copies the letter case, so "By" gives "Aby" and "BY" gives "ABY".
TEST(PolishConditionalParticle, ParticleOpeningAClauseBecomesAby) {
  const struct {
    std::string_view Text;
    int Particle;
    std::string_view Expected;
  } rows[] = {
      {"wyszedł , by zdążyć"_cp1250, 2, "aby"},
      {"wyszedł , i By zdążyć"_cp1250, 3, "Aby"},
      {"wyszedł , po to BY zdążyć"_cp1250, 4, "ABY"},
  };
  for (const auto& row : rows) {
    TKitUtterance k(row.Text);
    k.Classes({kPastMasculine});
    k.U.DetachConditionalParticle();
    EXPECT_EQ(k.U.WordAt(row.Particle).Form, row.Expected) << row.Text;
    // The past verb before the comma must keep 114; a particle that opens a clause never reaches
    // back to it.
    EXPECT_EQ(k.U.WordAt(0).ClassCode, kPastMasculine) << row.Text;
  }
}

TEST(PolishConditionalParticle, UnknownWordIsReadAsPastFormAndParticle) {
  TFixtureDictionaries fixture("clauses");
  // Stop here if the dictionaries did not load, since the splits below would then fail for an
  // unrelated reason.
  ASSERT_TRUE(fixture.Problems.empty());
  TKitUtterance k("zrobiłbym zrobiłby"_cp1250);
  k.U.DetachConditionalParticle();
  EXPECT_EQ(k.U.WordAt(0).Form, "zrobił"_cp1250);
  EXPECT_EQ(k.U.WordAt(0).ClassCode, 123);
  EXPECT_EQ(k.U.WordAt(1).Form, "zrobił"_cp1250);
  // Both words are cut to the same form, so only the class still tells them apart: 123 from "bym",
  // 127 from "by".
  EXPECT_EQ(k.U.WordAt(1).ClassCode, 127);
}

// A clause that follows a separator starts at the separator itself: in "Wiem , o czym mówi" the
// mark is on the comma, word 1, and not on "o" or "czym".
TEST(PolishClauseBoundaries, ClausesStartAtOpenersAndBetweenTwoVerbs) {
  struct Row {
    std::string_view Text;
    std::vector<int> Classes;
    std::string_view Starts;  // feature 40 per word
  };
  const Row rows[] = {
      {"Widzę dom , który stoi"_cp1250, {kPresent1, kNoun, -1, kPronoun, kPresent3}, "1 0 1 0 0"},
      {"Myślę , że przyjdzie"_cp1250, {kPresent1, -1, kConjunction, 138}, "1 1 0 0"},
      {"Mówi i słucha"_cp1250, {kPresent3, kConjunction, kPresent3}, "1 1 0"},
      {"Wiem , o czym mówi"_cp1250, {kPresent1, -1, kPreposition, kPronoun, kPresent3}, "1 1 0 0 0"},
      {"Wiem , co robi", {kPresent1, -1, kPronoun, kPresent3}, "1 1 0 0"},
      // Without a separator the second verb's subject group opens its clause.
      {"Kot śpi pies je"_cp1250, {kNoun, kPresent3, kNoun, kPresent3}, "1 0 1 0"},
      {"Kot śpi w domu pies je"_cp1250, {kNoun, kPresent3, kPreposition, kNoun, kNoun, kPresent3}, "1 0 0 0 1 0"},
      {"Śpi - je"_cp1250, {kPresent3, -1, kPresent3}, "1 1 0"},
  };
  for (const Row& row : rows) {
    TKitUtterance k(row.Text);
    k.Classes(row.Classes);
    // Gives the inflected "czym" the lemma "co", the word that stands uninflected in the next row.
    if (k.U.WordAt(3).Form == "czym") k.Lemma(3, "co");
    // Each noun gets the same case "1", even "domu" after "w". So in "Kot śpi w domu pies je" the
    // case cannot explain why the clause opens at "pies", word 4. The loop leaves out the last
    // word, which is not a noun in any row.
    for (int i = 0; i + 1 < static_cast<int>(row.Classes.size()); ++i)
      if (row.Classes[i] == kNoun) k.Group(i, i, 0, "1");
    k.U.MarkClauseBoundaries();
    EXPECT_EQ(k.FeatureMarks(kFeatClauseStart), row.Starts) << row.Text;
  }
}

TEST(PolishGroupKinds, PrepositionalAndPlainTextGroups) {
  TKitUtterance k("w domu Kowalski");
  k.Classes({kPreposition, kNoun, kNoun}).Group(1, 1, 0, "6").Group(2, 2, 0, "1");
  // This feature is what sets the second noun apart: its group becomes kKind19, while the noun
  // right after the preposition gets kKindP.
  k.Features(2, {kFeatPlainText});
  k.U.SetPrepositionalGroupKinds();
  EXPECT_EQ(k.GroupOf(1).Kind, kKindP);
  EXPECT_EQ(k.GroupOf(2).Kind, kKind19);
}

TEST(PolishDiscontinuousGroups, AdjectiveFindsItsNounOverOtherGroups) {
  TKitUtterance k("dużego w mieście domu"_cp1250);
  k.Classes({84, kPreposition, kNoun, kNoun}).Word(2, "6", "4").Word(3, "2", "1");
  // The adjective's "24" shares case 2 with "domu" but nothing with the "6" of "mieście", so the
  // search passes over the middle group and leaves its trace empty.
  k.Group(0, 0, 0, "24").Group(2, 2, 0, "6").Group(3, 3, 0, "2");
  k.U.JoinDiscontinuousGroups();
  EXPECT_EQ(k.U.WordAt(0).RuleTrace, " [GNNC_POCZ] ");
  EXPECT_EQ(k.U.WordAt(3).RuleTrace, " [GNNC_KON] ");
  EXPECT_EQ(k.U.WordAt(2).RuleTrace, "");
  // A noun that does not agree ends the search.
  TKitUtterance other("dużego kobiety"_cp1250);
  // Case 2 fits "24" here as well; the last argument of Word is "3" where "domu" had "1". Sharing
  // a case is thus not enough for agreement.
  other.Classes({84, kNoun}).Word(1, "2", "3").Group(0, 0, 0, "24").Group(1, 1, 0, "2");
  other.U.JoinDiscontinuousGroups();
  EXPECT_EQ(other.U.WordAt(0).RuleTrace, "");
}

// "dla kota": the preposition governs the genitive; the noun's readings are
// accusative ("kot4") and genitive ("kot2"), of those weights.
void DlaKota(TKitUtterance& K, int AccusativeWeight, int GenitiveWeight) {
  pltest::AddKitReading(K.U.WordAt(0), "dla_#91 $2 for", kPreposition);
  K.Classes({kPreposition}).Readings(1, {{kNoun, AccusativeWeight}, {kNoun, GenitiveWeight}});
  // Readings has to run first, because the lines below edit the two readings it sets up.
  TZnaczenia& readings = K.U.WordAt(1).Meanings;
  readings.Get(0).CaseCodes = "4";
  readings.Get(0).Lemma = "kot4";
  readings.Get(1).CaseCodes = "2";
  readings.Get(1).Lemma = "kot2";
  // The group starts with both cases, so that the pass has something to narrow.
  K.Group(1, 1, 0, "24");
}

TEST(PolishPrepositionCase, GovernedCasesNarrowTheGroupAndChooseTheHeadReading) {
  TKitUtterance k("dla kota"_cp1250);
  DlaKota(k, 50, 50);
  k.U.ApplyPrepositionCase();
  EXPECT_EQ(k.GroupOf(1).CaseCodes, "2");
  EXPECT_EQ(k.U.WordAt(1).Lemma, "kot2");

  // A dispreferred reading of another weight is not chosen.
  TKitUtterance weak("dla kota"_cp1250);
  DlaKota(weak, 50, 20);
  weak.U.ApplyPrepositionCase();
  // The weight holds back only the change of reading; the group's cases are still narrowed from
  // "24" to "2".
  EXPECT_EQ(weak.GroupOf(1).CaseCodes, "2");
  EXPECT_NE(weak.U.WordAt(1).Lemma, "kot2");
}

// "mnie" appears twice with the same cases "24". After the preposition it gets role 3 and keeps
// both; after the verb it gets role 4 and keeps only 4.
TEST(PolishPronounPositions, RolesAndObjectCases) {
  TKitUtterance k("ja nie idę dla mnie , widzi mnie"_cp1250);
  k.Classes({kPronoun, kParticle, kPresent1, kPreposition, kPronoun, -1, kPresent3, kPronoun});
  k.Group(0, 0, 0, "1").Group(4, 4, 0, "24").Group(7, 7, 0, "24");
  k.U.MarkPronounPositions();
  EXPECT_EQ(k.U.WordAt(0).PronounRole, 1);
  EXPECT_EQ(k.U.WordAt(4).PronounRole, 3);
  EXPECT_EQ(k.GroupOf(4).CaseCodes, "24");
  EXPECT_EQ(k.U.WordAt(7).PronounRole, 4);
  EXPECT_EQ(k.GroupOf(7).CaseCodes, "4");
  TKitUtterance alone("on , ja"_cp1250);
  alone.U.MarkPronounPositions();
  // With no verb set up around it, the pronoun gets role 2, not the 1 that "ja" has before "idę".
  EXPECT_EQ(alone.U.WordAt(0).PronounRole, 2);
}

// The comma row shares case 1 and still stays apart. In the "oraz" row the groups "2" and "ADX"
// have nothing in common, but the second word's own cases "2AD" contain the 2; after the join the
// first group holds "2AD" and the second "2".
TEST(PolishCoordinatedGroups, SecondConjunctJoinsOnCommonCases) {
  struct Row {
    std::string_view Text;
    std::string_view FirstCases, SecondCases, SecondWordCases;
    bool Joined;
    std::string_view ExpectedFirst, ExpectedSecond;
  };
  const Row rows[] = {
      {"dom i ogród"_cp1250, "14", "14", "14", true, "14", "14"},
      {"domu i ogród"_cp1250, "2", "14", "14", false, "2", "14"},
      {"dom , ogród"_cp1250, "14", "1BD", "1BD", false, "14", "1BD"},
      {"domu oraz książek"_cp1250, "2", "ADX", "2AD", true, "2AD", "2"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.Text);
    TKitUtterance k(row.Text);
    k.Classes({kNoun, kConjunction, kNoun}).Word(2, row.SecondWordCases, "1");
    k.Group(0, 0, 0, row.FirstCases).Group(2, 2, 0, row.SecondCases);
    // Classes gave word 1 the conjunction code in every row, so a comma has to be turned back into
    // a separator.
    if (k.U.WordAt(1).Form == ",") k.U.WordAt(1).SetClass(-1);
    // Without flag 5 on the first group no join happens, as the last case of this test shows.
    k.GroupOf(0).AddFlag(5);
    k.U.JoinCoordinatedGroups();
    EXPECT_EQ(k.GroupOf(2).HasFlag(14), row.Joined);
    EXPECT_EQ(k.GroupOf(2).HasFlag(24), row.Joined);
    EXPECT_EQ(k.GroupOf(0).CaseCodes, row.ExpectedFirst);
    EXPECT_EQ(k.GroupOf(2).CaseCodes, row.ExpectedSecond);
  }
  // Under one preposition; and a first group without its noun is not joined.
  TKitUtterance p("w domu i ogrodzie"_cp1250);
  p.Classes({kPreposition, kNoun, kConjunction, kNoun}).Group(1, 1, 0, "26").Group(3, 3, 0, "6");
  p.GroupOf(1).AddFlag(5);
  p.U.JoinCoordinatedGroups();
  // Under a shared preposition the join shows as flag 15, and the first group's "26" shrinks to
  // the common case 6.
  EXPECT_TRUE(p.GroupOf(3).HasFlag(15));
  EXPECT_EQ(p.GroupOf(1).CaseCodes, "6");
  TKitUtterance n("dom i ogród"_cp1250);
  n.Classes({kNoun, kConjunction, kNoun}).Group(0, 0, 0, "14").Group(2, 2, 0, "14");
  n.U.JoinCoordinatedGroups();
  EXPECT_FALSE(n.GroupOf(2).HasFlag(14));
}

// A verb reading whose one sub-record is reflexive.
void GiveReflexiveReading(TKitUtterance& K, int I) {
  // Creates the sub-record that the next line reaches into, so the order matters.
  K.SubrecordCodes(I, {"5"});
  K.U.WordAt(I).Meanings.Get(0).Entry.Subrecords.Item(0)->Reflexive = true;
}

TEST(PolishReflexive, SieJoinsAVerbWithAReflexiveReading) {
  TKitUtterance k("Uczę się"_cp1250);
  k.Classes({kPresent1, kPronoun}).Group(1, 1, 0, "4", kKindD);
  GiveReflexiveReading(k, 0);
  k.U.ResolveReflexiveSie();
  EXPECT_EQ(k.FeatureMarks(59), "1 0");
  EXPECT_EQ(k.FeatureMarks(kFeatReflexive), "1 0");
  EXPECT_EQ(k.U.WordAt(1).Output, 0);
  // The group loses its kKindD as well, so "się" no longer stands as an object of the verb.
  EXPECT_EQ(k.GroupOf(1).Kind, kKindBRAK);

  // Before the verb, over a negation; a verb without the reading keeps it apart.
  TKitUtterance before("się nie uczy"_cp1250);
  before.Classes({kPronoun, kParticle, kPresent3});
  GiveReflexiveReading(before, 2);
  before.U.ResolveReflexiveSie();
  EXPECT_EQ(before.U.WordAt(0).Output, 0);
  TKitUtterance plain("Uczę się"_cp1250);
  // Same sub-record code "5" as in GiveReflexiveReading but without the Reflexive flag: the flag
  // decides, not the code.
  plain.Classes({kPresent1, kPronoun}).SubrecordCodes(0, {"5"});
  plain.U.ResolveReflexiveSie();
  EXPECT_EQ(plain.U.WordAt(1).Output, 1);
  EXPECT_EQ(plain.FeatureMarks(kFeatReflexive), "0 0");
}

TEST(PolishReflexive, SieBeforeAnInfinitiveIsLeftToIt) {
  TKitUtterance k("Muszę się uczyć"_cp1250);
  k.Classes({kPresent1, kPronoun, kInfinitive}).Lemma(0, "musieć"_cp1250);
  // "Muszę" gets a reflexive reading on purpose: even so it may not take "się" while an infinitive
  // follows.
  GiveReflexiveReading(k, 0);
  k.U.ResolveReflexiveSie();
  EXPECT_EQ(k.FeatureMarks(kFeatReflexive), "0 0 0");
  EXPECT_EQ(k.U.WordAt(1).Output, 1);
  // The infinitive with its own reflexive reading takes it.
  GiveReflexiveReading(k, 2);
  // A second run on the same utterance is valid because the first left "się" with Output 1 and set
  // no reflexive feature.
  k.U.ResolveReflexiveSie();
  EXPECT_EQ(k.FeatureMarks(kFeatReflexive), "0 0 1");
  EXPECT_EQ(k.U.WordAt(1).Output, 0);
}

TEST(PolishNegation, NegatedVerbAndItsGroups) {
  TKitUtterance k("nie1 mam czasu"_cp1250);
  k.Classes({kParticle, kPresent1, kNoun}).Group(1, 1, 1).Group(2, 2, 0, "2", kKindG);
  k.U.MarkNegation();
  // The mark goes on the verb and not on the particle. The object group also changes from kKindG
  // to kKindDN, and both groups get flag 6.
  EXPECT_EQ(k.FeatureMarks(kFeatNegation), "0 1 0");
  EXPECT_EQ(k.GroupOf(2).Kind, kKindDN);
  EXPECT_TRUE(k.GroupOf(2).HasFlag(6));
  EXPECT_TRUE(k.GroupOf(1).HasFlag(6));

  // A future auxiliary passes the negation on to its verb.
  TKitUtterance future("nie1 będę czytał"_cp1250);
  future.Classes({kParticle, 0, kPastMasculine});
  // The auxiliary is silent, so the feature must land on word 2; marking word 1 would lose the
  // negation.
  future.U.WordAt(1).Output = 0;
  future.U.MarkNegation();
  EXPECT_EQ(future.FeatureMarks(kFeatNegation), "0 0 1");
  // "nie2" (not a verb negation) flags the groups only.
  TKitUtterance other("nie2 ma bardzo dużo"_cp1250);
  other.Classes({kParticle, kPresent3, kAdverb, kNoun}).Group(3, 3, 0, "2");
  other.U.MarkNegation();
  EXPECT_EQ(other.FeatureMarks(kFeatNegation), "0 0 0 0");
  // The flag reaches the noun group across the adverb "bardzo".
  EXPECT_TRUE(other.GroupOf(3).HasFlag(6));
}

// Two neighbouring nouns are flagged, a noun and a pronoun are not. Two pronouns share a class
// too, yet get no flag 20.
TEST(PolishRepeatedClass, AdjacentOneWordGroupsOfOneClass) {
  TKitUtterance k("dom ogród on ono"_cp1250);
  k.Classes({kNoun, kNoun, kPronoun, kPronoun});
  for (int i = 0; i < 4; ++i) k.Group(i, i, 0, "1");
  k.U.MarkRepeatedClassGroups();
  EXPECT_TRUE(k.GroupOf(1).HasFlag(14));
  EXPECT_TRUE(k.GroupOf(1).HasFlag(20));
  EXPECT_FALSE(k.GroupOf(2).HasFlag(20));
  EXPECT_FALSE(k.GroupOf(3).HasFlag(20));
}

// Of two readings one survives: case 4 drops "ono" for "go", case 5 keeps "on" for "nim", and C
// keeps "oni".
TEST(PolishPronounReadings, ReadingsThatTheGroupCaseExcludes) {
  TKitUtterance k("go nim nim"_cp1250);
  for (int i : {0, 1, 2}) {
    k.Readings(i, {{kPronoun, 50}, {kPronoun, 50}});
    k.U.WordAt(i).Meanings.Get(0).Lemma = i == 0 ? "ono" : "on";
    k.U.WordAt(i).Meanings.Get(1).Lemma = i == 0 ? "on" : "oni";
  }
  k.Group(0, 0, 0, "4").Group(1, 1, 0, "5").Group(2, 2, 0, "C");
  k.U.FilterPronounReadings();
  ASSERT_EQ(k.U.WordAt(0).Meanings.Count(), 1);
  // The dropped reading was the first one, so the word's own lemma must move to the survivor.
  EXPECT_EQ(k.U.WordAt(0).Lemma, "on");
  ASSERT_EQ(k.U.WordAt(1).Meanings.Count(), 1);
  EXPECT_EQ(k.U.WordAt(1).Meanings.Get(0).Lemma, "on");
  ASSERT_EQ(k.U.WordAt(2).Meanings.Count(), 1);
  EXPECT_EQ(k.U.WordAt(2).Meanings.Get(0).Lemma, "oni");
}

}  // namespace
}  // namespace zendra
