// The readings of "that", "like", "left", "one" and "little", reached
// through the quantifier pass as the program runs them, with the fixture's
// sense headwords ("that1".."that7", "like1", "like2", "left0", "left4",
// "leave", "one1") loaded.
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
using entest::TKitGroup;
using entest::TKitUtterance;

// Runs short English phrases, with word classes and groups set by hand, through
// ResolveQuantifiersAndParticles and checks which reading each function word came out with. Most
// tests list their phrases as TCase rows for RunCases, which builds the utterance, sets classes,
// adds groups, applies the row's own changes, runs the pass and calls the check, in that order.
// The row for "little" phrases go to entest::RunForcedCases with the same pass instead. The
// fixture holds the dictionaries while a test runs, and a reading shows as a numbered lemma, a
// class code, a group's extent and kind, or a word's output.
class FunctionWords : public testing::Test {
 protected:
  entest::TFixtureDictionaries Dictionaries{"quantifiers"};
  // A fatal failure in SetUp keeps googletest from running the test body, so a dictionary that
  // fails to load is reported as that and not as a row of wrong readings.
  void SetUp() override { ASSERT_TRUE(Dictionaries.Problems.empty()); }
};

// kPron and kPronoun are different codes. The rows give 82 only to "one" and 101 to words such as
// "I", "mine" and "anything", so swapping them would hand the pass other input.
constexpr int kNoun = 1, kAdj = 21, kPrep = 90, kVerb = 31, kVerb3 = 32, kPast = 52, kNum = 80,
              kPron = 82, kConj = 91, kAdv = 99, kPronoun = 101, kThat = 105, kArt = 116;

struct TCase {
  const char* text;
  // One code for each word of the text, in order; word indices everywhere in the rows count from
  // 0.
  std::vector<int> classes;
  // First word, last word and kind, both ends included: {1, 3, 0} in "he left the room" holds
  // "left the room".
  std::vector<TKitGroup> groups;
  // May be empty, and RunCases then skips it.
  std::function<void(TKitUtterance&)> prepare;
  // Must be set in every row, since RunCases calls it without a test and an empty std::function
  // throws.
  std::function<void(TKitUtterance&)> check;
};

void RunCases(const std::vector<TCase>& Cases) {
  for (const TCase& c : Cases) {
    // Two rows share the text "the book that the man reads", so for those the trace alone does not
    // tell which failed; the expected string does, "that3" against "that5".
    SCOPED_TRACE(c.text);
    // A new utterance for each row keeps lemmas, features and groups set by one row from reaching
    // the next.
    TKitUtterance k(c.text);
    k.Classes(c.classes);
    for (const TKitGroup& g : c.groups)
      entest::AddKitGroup(k.U.Words(), g.first, g.last, 0, g.kind);
    // Runs after the groups are added because several rows write a gender or number through
    // GetGroup(), and before the pass because these values are its input.
    if (c.prepare) c.prepare(k);
    k.U.ResolveQuantifiersAndParticles();
    c.check(k);
  }
}

auto KindsAre(const std::string& Expected) {
  // Expected is captured by value: the lambda is stored in a row and called long after the
  // argument of KindsAre is gone.
  return [Expected](TKitUtterance& k) { EXPECT_EQ(Kinds(k), Expected); };
}

TEST_F(FunctionWords, ThatReadings) {
  auto valency = [](int I, std::vector<int> Features) {
    return [I, Features](TKitUtterance& k) { k.Features(I, Features); };
  };
  RunCases({
      // The determiner joins the group of its noun.
      {"that book is mine",
       {kThat, kNoun, kVerb3, kPronoun},
       {{1, 1, 0}, {3, 3, 0}},
       {},
       [](TKitUtterance& k) {
         // The row groups only "book" (1 to 1); the pass widens that group to 0 to 1 and leaves
         // its kind 0.
         EXPECT_EQ(Kinds(k), "{that1 book}:0 is {mine}:0");
         EXPECT_TRUE(k.U.HasFeature(0, kFeatAsDeterminer));
       }},
      // The pronoun: a neuter singular group of its own.
      {"I know that",
       {kPronoun, kVerb, kThat},
       {{0, 0, 0}},
       {},
       [](TKitUtterance& k) {
         // The row gives "that" no group, so the one around it here is made by the pass.
         EXPECT_EQ(Kinds(k), "{I}:0 know {that1}:0");
         EXPECT_TRUE(k.U.HasFeature(2, kFeatAsPronoun));
         EXPECT_EQ(k.U.WordAt(2).GetGroup().Gender, 4);
         EXPECT_EQ(k.U.WordAt(2).GetGroup().Number, 1);
       }},
      {"the man that came was tall",
       {kArt, kNoun, kThat, kPast, kPast, kAdj},
       {{0, 1, 0}},
       {},
       KindsAre("{the man}:0 that3 came was tall")},
      // The word after it ends the utterance.
      {"the man that came",
       {kArt, kNoun, kThat, kPast},
       {{0, 1, 0}},
       {},
       KindsAre("{the man}:0 {that1}:0 came")},
      {"I said that he came",
       {kPronoun, kPast, kThat, kPronoun, kPast},
       {{0, 0, 0}, {3, 3, 0}},
       {},
       KindsAre("{I}:0 said that4 {he}:0 came")},
      {"that is true",
       {kThat, kVerb3, kAdj},
       {},
       {},
       [](TKitUtterance& k) {
         EXPECT_EQ(Kinds(k), "{that2}:6 is true");
         EXPECT_EQ(k.U.WordAt(0).GetGroup().Gender, 4);
       }},
      {"not that big",
       {kAdv, kThat, kAdj},
       {{2, 2, 17}},
       {},
       [](TKitUtterance& k) {
         // The group of "big" (2 to 2) grows leftwards to take in "that" and keeps kind 17, while
         // "not" stays outside.
         EXPECT_EQ(Kinds(k), "not {that7 big}:17");
         EXPECT_TRUE(k.U.HasFeature(1, kFeatAsDeterminer));
       }},
      // A plural group after it: the conjunction.
      {"that books",
       {kThat, kNoun},
       {{1, 1, 0}},
       [](TKitUtterance& k) { k.U.WordAt(1).GetGroup().Number = 2; },
       KindsAre("that4 {books}:0")},
      {"anything that you want",
       {kPronoun, kThat, kPronoun, kVerb},
       {{0, 0, 0}, {2, 2, 0}},
       {},
       KindsAre("{anything}:0 that6 {you}:0 want")},
      // After a noun with a group and its verb: the verb's valency decides.
      {"the fact that the man sleeps",
       {kArt, kNoun, kThat, kArt, kNoun, kVerb3},
       {{0, 1, 0}, {3, 4, 0}},
       valency(5, {kFeatIntransitive}),
       KindsAre("{the fact}:0 that4 {the man}:0 sleeps")},
      {"the book that the man reads",
       {kArt, kNoun, kThat, kArt, kNoun, kVerb3},
       {{0, 1, 0}, {3, 4, 0}},
       valency(5, {kFeatTransitive}),
       KindsAre("{the book}:0 that3 {the man}:0 reads")},
      // A time group after the verb is no object of it: the verb still
      // lacks one, and "that" is the relative pronoun.
      {"the bread that I bought this morning",
       {kArt, kNoun, kThat, kPronoun, kPast, kNum, kNoun},
       {{0, 1, 0}, {3, 3, 0}, {5, 6, 0}},
       [](TKitUtterance& k) {
         // Word 4 is "bought" and word 6 is "morning", the last word of the group 5 to 6. The next
         // row has the same group positions and the same transitive verb but no time noun, and
         // there the reading turns from "that3" to "that4".
         k.Features(4, {kFeatTransitive});
         k.U.WordAt(6).AddFeature(kFeatTimeNoun);
       },
       KindsAre("{the bread}:0 that3 {I}:0 bought {this morning}:0")},
      {"the bread that I bought the man",
       {kArt, kNoun, kThat, kPronoun, kPast, kArt, kNoun},
       {{0, 1, 0}, {3, 3, 0}, {5, 6, 0}},
       valency(4, {kFeatTransitive}),
       KindsAre("{the bread}:0 that4 {I}:0 bought {the man}:0")},
      // Nothing in the valency tells: the relative "that5" stays.
      {"the book that the man reads",
       {kArt, kNoun, kThat, kArt, kNoun, kVerb3},
       {{0, 1, 0}, {3, 4, 0}},
       {},
       KindsAre("{the book}:0 that5 {the man}:0 reads")},
  });
}

TEST_F(FunctionWords, LikeAsVerbOrPreposition) {
  auto operatorMark = [](int I) {
    // "do" and "can" come in with class 31, the same as a full verb, so the rows need this mark to
    // set them apart.
    return [I](TKitUtterance& k) { k.U.WordAt(I).OperatorMark = true; };
  };
  RunCases({
      {"I like it",
       {kPronoun, kPrep, kPronoun},
       {},
       {},
       [](TKitUtterance& k) { EXPECT_EQ(entest::Chain(k), "I/101 | like/31 | it/101"); }},
      {"a man like him",
       {kArt, kNoun, kPrep, kPronoun},
       {},
       {},
       [](TKitUtterance& k) { EXPECT_EQ(k.Words(), "a|man|like2|him"); }},
      {"they do not like it",
       {kPronoun, kVerb, kAdv, kPrep, kPronoun},
       {},
       operatorMark(1),
       [](TKitUtterance& k) {
         // "like" enters with the preposition class 90, so both the lemma and the class checked
         // here are the work of the pass.
         EXPECT_EQ(k.U.WordAt(3).Lemma, "like1");
         EXPECT_EQ(k.U.WordAt(3).ClassCode, kVerb);
       }},
      // A modal governs it as an infinitive.
      {"they can like it",
       {kPronoun, kVerb, kPrep, kPronoun},
       {},
       operatorMark(1),
       [](TKitUtterance& k) {
         EXPECT_EQ(entest::Chain(k),
                   "they/101 | can/31 +36 | like/31 pn=7 vt=9 inf=1 +30 | it/101");
       }},
  });
}

TEST_F(FunctionWords, LeftAsLeaveOrTheAdjective) {
  RunCases({
      {"I have left",
       {kPronoun, kVerb, kPast},
       {},
       {},
       [](TKitUtterance& k) {
         EXPECT_EQ(k.U.WordAt(2).Lemma, "leave");
         // The class moves from 52, as given in the row, to 53. The pass also marks "have" at
         // index 1, so the two words have to be checked together.
         EXPECT_EQ(k.U.WordAt(2).ClassCode, 53);
         EXPECT_TRUE(k.U.HasFeature(2, kFeatPerfectVerb));
         EXPECT_TRUE(k.U.HasFeature(1, kFeatPerfectAuxiliary));
       }},
      {"the left hand",
       {kArt, kAdj, kNoun},
       {{0, 2, 0}},
       {},
       [](TKitUtterance& k) {
         // Inside the group "left" stays an adjective, and the group keeps its extent, unlike in
         // the next row.
         EXPECT_EQ(k.U.WordAt(1).Lemma, "left0");
         EXPECT_EQ(Kinds(k), "{the left hand}:0");
       }},
      // The simple past takes the group after it as its object.
      {"he left the room",
       {kPronoun, kAdj, kArt, kNoun},
       {{0, 0, 0}, {1, 3, 0}},
       {},
       [](TKitUtterance& k) {
         // The row gives "left" class 21 inside the group 1 to 3. The pass makes it a verb, class
         // 52, takes it out, and leaves "the room" as a group 2 to 3 whose kind goes from 0 to 11.
         EXPECT_EQ(k.U.WordAt(1).ClassCode, kPast);
         EXPECT_EQ(Kinds(k), "{he}:0 left {the room}:11");
       }},
      {"it is left",
       {kPronoun, kVerb3, kPast},
       {},
       [](TKitUtterance& k) { k.U.WordAt(1).Lemma = "be"; },
       [](TKitUtterance& k) {
         EXPECT_EQ(k.U.WordAt(2).Lemma, "left4");
         EXPECT_EQ(k.U.WordAt(2).ClassCode, 53);
         EXPECT_EQ(k.U.WordAt(2).TargetVerbForm, 7);
       }},
  });
}

TEST_F(FunctionWords, OneTakesTheNounItStandsFor) {
  // After an adjective or a demonstrative "one" is silent and its group
  // takes the gender of the noun it stands for ("i niebieski", "nie tamto").
  RunCases({
      {"the red car and the blue one",
       {kArt, kAdj, kNoun, kConj, kArt, kAdj, kPron},
       {{0, 2, 0}, {4, 6, 0}},
       [](TKitUtterance& k) { k.U.WordAt(0).GetGroup().Gender = 2; },
       [](TKitUtterance& k) {
         EXPECT_EQ(k.U.WordAt(6).LinkedWord, -1);
         EXPECT_EQ(k.U.WordAt(6).Output, 0);
         // The row gives gender 2 only to the group 0 to 2, "the red car"; finding it on the group
         // 4 to 6 shows that it was carried across "and".
         EXPECT_EQ(k.U.WordAt(6).GetGroup().Gender, 2);
       }},
      {"the car and this one",
       {kArt, kNoun, kConj, kArt, kPron},
       {{0, 1, 0}, {3, 4, 0}},
       [](TKitUtterance& k) { k.U.WordAt(0).GetGroup().Gender = 2; },
       [](TKitUtterance& k) {
         EXPECT_EQ(k.U.WordAt(4).Output, 0);
         EXPECT_EQ(k.U.WordAt(4).GetGroup().Gender, 2);
       }},
      // A group of "one" alone is said.
      {"the car and one",
       {kArt, kNoun, kConj, kPron},
       {{0, 1, 0}, {3, 3, 0}},
       [](TKitUtterance& k) { k.U.WordAt(0).GetGroup().Gender = 2; },
       [](TKitUtterance& k) {
         // Only silence is ruled out, not a particular output value. The gender is still taken
         // over from "the car", so being said and agreeing with the noun are separate results.
         EXPECT_NE(k.U.WordAt(3).Output, 0);
         EXPECT_EQ(k.U.WordAt(3).GetGroup().Gender, 2);
       }},
      {"one of the girls",
       {kNum, kPrep, kArt, kNoun},
       {{0, 0, 0}, {2, 3, 4}},
       [](TKitUtterance& k) { k.U.WordAt(2).GetGroup().Gender = 3; },
       [](TKitUtterance& k) { EXPECT_EQ(k.U.WordAt(0).GetGroup().Gender, 3); }},
      {"one knows",
       {kNum, kVerb3},
       {},
       {},
       [](TKitUtterance& k) { EXPECT_EQ(k.Words(), "one1|knows"); }},
      // "This one is ...": the pronoun for a thing, no generic "one".
      {"this one knows",
       {kArt, kNum, kVerb3},
       {{0, 1, 0}},
       {},
       [](TKitUtterance& k) { EXPECT_EQ(k.Words(), "this|one|knows"); }},
  });
}

TEST_F(FunctionWords, LittleIsSmallOrFew) {
  // Shared by several rows: "small" for "the little house" and for "children" with plural number
  // 2, "few" for "money" without an article and for "little" standing alone after a verb.
  const std::string small("little=mały *8"_cp1250), few("little=mało *9"_cp1250);
  entest::RunForcedCases(&TWypowiedzenieEn::ResolveQuantifiersAndParticles,
                         {
                             // The text brings its own main-meaning marks; the words are right.
                             {"a_little",
                              {kAdv},
                              {{0, 0, 0}},
                              std::string("a little=+ +0 trochę/+ +0 mały *8"_cp1250),
                              {},
                              [](TKitUtterance& k) {
                                std::string first;
                                // "a_little" is a single token with one class, hence index 0. Its
                                // text lists two translations parted by a slash, and the first
                                // must come back without the marks around it.
                                k.U.WordAt(0).GetFirstTranslation(true, first);
                                EXPECT_EQ(first, std::string("trochę"_cp1250));
                              }},
                             {"a_little girl",
                              {kAdj, kNoun},
                              {{0, 1, 0}},
                              std::string("a little=mały *8"_cp1250),
                              [](TKitUtterance& k) { k.Features(1, {kFeatPerson}); }},
                             {"the little house", {kArt, kAdj, kNoun}, {{0, 2, 0}}, small},
                             {"little money", {kAdj, kNoun}, {{0, 1, 0}}, few},
                             {"little children",
                              {kAdj, kNoun},
                              {{0, 1, 0}},
                              small,
                              [](TKitUtterance& k) { k.U.WordAt(1).GetGroup().Number = 2; }},
                             {"he ate little", {kPronoun, kPast, kAdv}, {{2, 2, 0}}, few},
                             {"little by little", {kAdv, kPrep, kAdv}, {}, ""},
                         });
}

}  // namespace
}  // namespace zendra
