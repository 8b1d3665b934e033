/*
 * Checks the questions that analysis passes ask about an utterance: where the subject, finite verb
 * or head noun is, whether a word fits a pattern item, and where a search ends. Most of them
 * return a word index, with -1 for nothing found, and many must respect the word marked
 * kFeatClauseStart. The texts are short, and classes, groups and features are set by hand. The
 * fixture tests at the end use real dictionary files, because rereading a word under another
 * headword and testing for a known word need them.
 */
#include <gtest/gtest.h>

#include <string>

#include "analysis_pl/polish_classes.h"
#include "foundation/text_literal.h"
#include "kit_utterance.h"
#include "utterance/feature_catalogue.h"

namespace zendra {
namespace {

using pltest::TKitUtterance;

constexpr int kNoun = 1;
constexpr int kAdjective = 81;
constexpr int kAdverb = 218;
constexpr int kPreposition = 211;
constexpr int kPresentVerb = 103;

TEST(PolishPredicates, SubjectKindsAreAcceptedOnlyWhenAsked) {
  TKitUtterance k("on Jan śpi"_cp1250);
  k.Classes({kNoun, kNoun, kPresentVerb}).Group(0, 0, 0, "1", 35).Group(1, 1, 0, "1", 6);
  // Word 0 has kind 35 and word 1 kind 6. With the third flag off word 1 is found; with it on the
  // search returns word 0. With the first and third flags both off neither group qualifies and the
  // result is -1.
  EXPECT_EQ(k.U.FindSubjectInClause(2, true, true, false, true, true), 1);
  EXPECT_EQ(k.U.FindSubjectInClause(2, true, true, true, true, true), 0);
  EXPECT_EQ(k.U.FindSubjectInClause(2, false, true, false, true, true), -1);
  EXPECT_EQ(k.U.FindSubject(2, false), 0);
  EXPECT_EQ(k.U.FindFiniteVerbInClause(0), 2);
  // A verb that is not output no longer counts as the finite verb of its clause.
  k.U.WordAt(2).Output = 0;
  EXPECT_EQ(k.U.FindFiniteVerbInClause(0), -1);
}

TEST(PolishPredicates, HeadNounOfGroup) {
  TKitUtterance k("duży dom , stary"_cp1250);
  k.Classes({kAdjective, kNoun, -1, kAdjective}).Group(0, 1, 0).Group(3, 3, 0);
  EXPECT_EQ(k.U.HeadNounOfGroup(0), 1);
  EXPECT_EQ(k.U.HeadNounOfGroup(3), -1);  // an adjective alone
  EXPECT_EQ(k.U.HeadNounOfGroup(2), -1);  // in no group
  EXPECT_TRUE(k.U.GroupHasNounLikeWord(0));
  EXPECT_FALSE(k.U.GroupHasNounLikeWord(3));
  EXPECT_TRUE(k.U.IsAdjectivalGroup(3));
  EXPECT_FALSE(k.U.IsAdjectivalGroup(0));
}

// Without the clause limit a search from 1 runs forward over the comma to 4. With the limit it
// stops at the clause start, turns round and finds 0. From 2 the backward search cannot leave the
// second clause, as the marked word already belongs to it, so it turns forward to 4.
TEST(PolishPredicates, FindClassNearTriesTheOtherWayWithinItsRange) {
  struct Row {
    int From;
    bool WithinClause, ForwardFirst;
    int Expected;
  };
  // "bardzo" 0, clause start at 2, "szybko" 4.
  const Row rows[] = {
      {1, false, true, 4}, {3, false, true, 4}, {5, false, true, 4},
      {5, true, true, 4},  {1, true, true, 0},  {3, true, false, 4},
      {1, true, false, 0}, {2, true, false, 4},
  };
  for (const Row& row : rows) {
    TKitUtterance k("bardzo on , a szybko biegnie");
    k.Classes({kAdverb, kNoun, -1, 212, kAdverb, kPresentVerb}).Features(2, {kFeatClauseStart});
    EXPECT_EQ(k.U.FindClassNear(row.From, TWordClassSet{kAdverb}, row.WithinClause,
                                row.ForwardFirst),
              row.Expected)
        << row.From << " " << row.WithinClause << " " << row.ForwardFirst;
  }
  TKitUtterance k("on śpi , a ona"_cp1250);
  k.Classes({kNoun, kPresentVerb, -1, 212, kNoun}).Features(2, {kFeatClauseStart});
  // The second clause has no finite verb. Within the clause the answer is therefore -1, and
  // without that limit the verb at 1 is found.
  EXPECT_EQ(k.U.FindClassNear(4, kPlFiniteVerbClasses, true, true), -1);
  EXPECT_EQ(k.U.FindClassNear(4, kPlFiniteVerbClasses, false, true), 1);
}

// An item is a prefix followed by a case digit. "na4" fits the preposition "na" before a group
// whose cases contain 4, and "c4" asks the same of the word's own group. With the cases "14", 4
// fits and 5 or 6 does not. The preposition is compared with its letter case, so "Na" fails.
TEST(PolishPredicates, PatternItemsOfCasesAndPrepositions) {
  struct Row {
    std::string_view Text;  // a preposition, then a noun with an accusative group
    int Word;
    std::string_view Item;
    bool Expected;
  };
  const Row rows[] = {
      {"na stół", 0, "na4", true},  {"Na stół", 0, "na4", false}, {"na stół", 0, "na6", false},
      {"na stół", 0, "w4", false},  {"na stół", 1, "c4", true},   {"na stół", 1, "c5", false},
      {"na stół", 0, "c4", false},  {"nad stół", 0, "nad4", true}, {"na stół", 1, "na4", false},
  };
  for (const Row& row : rows) {
    TKitUtterance k(row.Text);
    k.Classes({kPreposition, kNoun}).Group(1, 1, 0, "14");
    EXPECT_EQ(k.U.MatchesPatternItem(row.Word, std::string(row.Item)), row.Expected)
        << row.Text << " " << row.Word << " " << row.Item;
  }
  TKitUtterance k("na stół , że");
  k.Features(2, {kFeatClauseStart});
  int first = 0, last = 0;
  // The range is asked for up to word 4 but ends at 1, just before the clause start at 2.
  k.U.PatternItemRange(0, 4, first, last);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(last, 1);
}

TEST(PolishPredicates, FindFeaturesBackwardStopsAtTheClauseStart) {
  TWordFeatureSet transitive;
  transitive.Add(kFeatTransitive);
  TWordFeatureSet both = transitive;
  both.Add(kFeatIntransitive);
  {
    TKitUtterance k("czyta , że pisze");
    k.Features(0, {kFeatTransitive}).Features(2, {kFeatClauseStart});
    // The feature is on word 0, but the clause begins at word 2, so a search from 3 must not reach
    // it.
    EXPECT_EQ(k.U.FindFeaturesBackward(3, transitive), -1);
    EXPECT_EQ(k.U.FindFeaturesBackward(1, transitive), 0);
  }
  {
    TKitUtterance k("czyta pisze");
    k.Features(0, {kFeatTransitive, kFeatIntransitive}).Features(1, {kFeatTransitive});
    // The search does not go on past a word that has just one of the wanted features, even though
    // word 0 has both. Starting at 0 below shows that the starting word is examined too.
    EXPECT_EQ(k.U.FindFeaturesBackward(1, both), -1);  // the nearest lacks one
    EXPECT_EQ(k.U.FindFeaturesBackward(0, both), 0);
  }
}

TEST(PolishPredicates, SkipsAndNeighbouringVerbs) {
  TKitUtterance k("on nie bardzo śpi , ,"_cp1250);
  k.Classes({kNoun, 213, kAdverb, kPresentVerb});
  EXPECT_EQ(k.U.SkipNegationAndAdverbs(1, false), 3);
  EXPECT_EQ(k.U.SkipNegationAndAdverbs(2, true), 0);
  // The result 6 equals the word count, so a caller has to check the index before reading a word
  // with it.
  EXPECT_EQ(k.U.SkipCommas(4, false), 6);
  // "on" counts as next to the verb at 3 because the negation and the adverb between them are
  // passed over. A comma is not: word 4 touches the verb, word 5 does not.
  EXPECT_TRUE(k.U.IsNextToFiniteVerb(0));
  EXPECT_TRUE(k.U.IsNextToFiniteVerb(4));
  EXPECT_FALSE(k.U.IsNextToFiniteVerb(5));
  TKitUtterance all("nie bardzo");
  all.Classes({213, kAdverb});
  EXPECT_EQ(all.U.SkipNegationAndAdverbs(0, false), 2);  // ends past the last word
  // Going backward, the search ends one before the first word, which gives -1.
  EXPECT_EQ(all.U.SkipNegationAndAdverbsWithin(1, true), -1);
}

}  // namespace
}  // namespace zendra

namespace zendra {
namespace {

class PolishPredicatesFixture : public testing::Test {
 protected:
  pltest::TFixtureDictionaries Dictionaries{"groups"};
  // Problems with the dictionaries stop the test here, before a missing entry could look like a
  // wrong result.
  void SetUp() override { ASSERT_TRUE(Dictionaries.Problems.empty()); }
};

TEST_F(PolishPredicatesFixture, RereadAsHeadwordKeepsTheUserReadings) {
  pltest::TKitUtterance k("o");
  TWypSlowoPl& word = k.U.WordAt(0);
  // The first two readings have the same entry text and differ in their dictionary kind. Rereading
  // keeps the user's one and replaces the other two by a single reading of "o2", so three become
  // two.
  pltest::AddKitReading(word, "o_#91 about $6:", 211).DictionaryKind = DictKindUser;
  pltest::AddKitReading(word, "o_#91 about $6:", 211);
  pltest::AddKitReading(word, "o_#94 oh", 214);
  EXPECT_TRUE(k.U.RereadAsHeadword(0, "o2"));
  ASSERT_EQ(word.Meanings.Count(), 2);
  EXPECT_EQ(word.Meanings.Get(0).DictionaryKind, DictKindUser);
  EXPECT_EQ(word.Meanings.Get(1).Lemma, "o2");
  EXPECT_EQ(word.Meanings.Get(1).Entry.Headword, "o2");
  EXPECT_EQ(word.Meanings.Get(1).DictionaryKind, DictKindMain);
  EXPECT_EQ(word.Lemma, "o2");

  // A word without readings gets one; a headword no dictionary has leaves
  // it as it was.
  pltest::TKitUtterance bare("o");
  EXPECT_TRUE(bare.U.RereadAsHeadword(0, "o9"));
  ASSERT_EQ(bare.U.WordAt(0).Meanings.Count(), 1);
  // No dictionary entry stands behind the new reading, which shows in the index -1. The call still
  // returns true, unlike the one below, whose word index 5 is outside the text.
  EXPECT_EQ(bare.U.WordAt(0).Meanings.Get(0).EntryIndex, -1);
  EXPECT_EQ(bare.U.WordAt(0).Lemma, "o9");
  EXPECT_FALSE(bare.U.RereadAsHeadword(5, "o1"));
}

TEST_F(PolishPredicatesFixture, IsKnownWord) {
  EXPECT_TRUE(TWypowiedzeniePl::IsKnownWord("za3", false));
  EXPECT_FALSE(TWypowiedzeniePl::IsKnownWord("za9", false));
}

}  // namespace
}  // namespace zendra
