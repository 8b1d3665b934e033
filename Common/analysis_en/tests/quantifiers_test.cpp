// The quantifier and particle passes on kit utterances, with the fixture's
// sense headwords ("some1".."some3", "themore1".."themore4", "too1", "a2",
// "no use") and the program's own category table loaded: the reading each
// word takes, the translations imposed on it, and the groups, marks and
// target values the rules change.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis_en/utterance_en.h"
#include "foundation/text_literal.h"
#include "kit_utterance.h"
#include "utterance/feature_catalogue.h"

namespace zendra {
namespace {

using entest::Kinds;
using entest::RunForcedCases;
using entest::TKitUtterance;

// Runs two passes, SetArticleAndDegreeMarks and ResolveQuantifiersAndParticles, over small
// utterances and checks the readings, groups and marks they leave. Tests that fit one pattern hand
// their rows to RunForcedCases; those that need other setup build a TKitUtterance, fill in
// classes, features and groups, call the pass and read the words back. Results show up as changed
// word forms, such as "some" turning into "some2", as forced translations, or as values on words
// and groups. The fixture dictionaries are loaded before a test body starts, and a loading problem
// stops the test there.
class Quantifiers : public testing::Test {
 protected:
  entest::TFixtureDictionaries Dictionaries{"quantifiers"};
  void SetUp() override { ASSERT_TRUE(Dictionaries.Problems.empty()); }
};

// Class codes given to the kit, one per word in text order. The passes may rewrite them: "very" in
// "the very man" goes in as kAdv, 99, and comes out as 21, the value of kAdj.
constexpr int kNoun = 1, kPlural = 15, kAdj = 21, kComparative = 28, kVerb = 31, kVerb3 = 32,
              kIng = 41, kPast = 52, kParticiple = 53, kNum = 80, kPron = 82, kPrep = 90,
              kConj = 91, kAdv = 99, kDet = 104, kArt = 116;

// Compares the whole utterance as forms joined by "|", so a word left alone is checked as well as
// a changed one: "some|man" says that no numbered reading was chosen. A form joined by an
// underscore in the row's text is one word and prints with a space, as "the more" does. The string
// is captured by value, so the step owns it.
auto WordsAre(const std::string& Expected) {
  return [Expected](TKitUtterance& k) { EXPECT_EQ(k.Words(), Expected); };
}

TEST_F(Quantifiers, ArticleAndDegreeMarks) {
  TKitUtterance k("the old older oldest given given swimming");
  // Codes 29 and 60 have no constant above; they belong to the superlative "oldest" and to
  // "swimming". The two words "given" share a class, so only the feature set next on word 5 tells
  // them apart.
  k.Classes({kArt, kAdj, kComparative, 29, kParticiple, kParticiple, 60});
  k.Features(5, {kFeatPerfectVerb});
  k.U.WordAt(1).Degree = 2;  // a stale degree goes
  k.U.SetArticleAndDegreeMarks();
  EXPECT_EQ(k.U.WordAt(0).Output, 0);
  EXPECT_EQ(k.U.WordAt(1).Output, 1);
  std::string degrees;
  // Collects the degrees of the first four words so that one comparison shows them all. "0012"
  // reads: article 0, "old" 0 although it started with 2, "older" 1, "oldest" 2.
  for (int i = 0; i < 4; ++i) degrees += std::to_string(k.U.WordAt(i).Degree);
  EXPECT_EQ(degrees, "0012");
  EXPECT_EQ(k.U.WordAt(4).EdMark, 1);
  EXPECT_EQ(k.U.WordAt(5).EdMark, 0);  // the participle of a perfect tense stays verbal
  EXPECT_EQ(k.U.WordAt(6).TargetVerbForm, 9);
}

TEST_F(Quantifiers, SomeAndTheQuantifiersBeforeOf) {
  auto number = [](int I, int N) {
    return [I, N](TKitUtterance& k) { k.U.WordAt(I).GetGroup().Number = N; };
  };
  // What follows "some" decides its reading. A plural after "of" gives "niektóry", a singular
  // gives "trochę" and leaves the number of its own group at 0. Without "of", a plural group gives
  // "some2", "water" gives "some1", a person gives "jakiś", and "some" with nothing after it gives
  // "some3".
  RunForcedCases(
      &TWypowiedzenieEn::ResolveQuantifiersAndParticles,
      {
          {"some of the books",
           {kDet, kPrep, kArt, kPlural},
           {{0, 0, 0}, {2, 3, 4}},
           std::string("some=niektóry *96"_cp1250),
           number(2, 2),
           [](TKitUtterance& k) { EXPECT_EQ(k.U.WordAt(0).GetGroup().Number, 2); }},
          {"some of the bread",
           {kDet, kPrep, kArt, kNoun},
           {{0, 0, 0}, {2, 3, 4}},
           std::string("some=trochę"_cp1250),
           number(2, 1),
           [](TKitUtterance& k) { EXPECT_EQ(k.U.WordAt(0).GetGroup().Number, 0); }},
          // "all" takes the plural of the group, but no translation.
          {"all of the books",
           {kDet, kPrep, kArt, kPlural},
           {{0, 0, 0}, {2, 3, 4}},
           "",
           number(2, 2),
           [](TKitUtterance& k) { EXPECT_EQ(k.U.WordAt(0).GetGroup().Number, 2); }},
          {"some books", {kDet, kPlural}, {{0, 1, 0}}, "", number(0, 2), WordsAre("some2|books")},
          {"some water", {kDet, kNoun}, {{1, 1, 0}}, "", {}, WordsAre("some1|water")},
          {"some man",
           {kDet, kNoun},
           {{1, 1, 0}},
           std::string("some=jakiś *96"_cp1250),
           [](TKitUtterance& k) { k.Features(1, {kFeatPerson}); },
           WordsAre("some|man")},
          {"I want some", {kPron, kVerb, kDet}, {{0, 0, 0}}, "", {}, WordsAre("I|want|some3")},
      });
}

// Covers words that work in pairs, where the reading of one depends on finding the other further
// on: "the more ... the more", "both ... and", "as ... as", "between ... and". The rows also show
// when the search must fail, as with "the more he reads", which keeps its plain form.
TEST_F(Quantifiers, ComparativesAndCorrelatives) {
  RunForcedCases(
      &TWypowiedzenieEn::ResolveQuantifiersAndParticles,
      {
          // The first "more" has "and" after its adjective: the adverb
          // "bardziej"; the second goes and its adjective is comparative.
          {"more beautiful and more expensive",
           {kAdv, kAdj, kConj, kAdv, kAdj},
           {},
           "",
           {},
           [](TKitUtterance& k) {
             // The two halves express the comparison differently. "more1" is spoken and leaves
             // "beautiful" at degree 0; the second "more" falls silent and "expensive" takes
             // degree 1. Setting both on one adjective would mark the comparison twice.
             EXPECT_EQ(k.Words(), "more1|beautiful|and|more|expensive");
             EXPECT_EQ(k.U.WordAt(3).Output, 0);
             EXPECT_EQ(k.U.WordAt(4).Degree, 1);
             EXPECT_EQ(k.U.WordAt(1).Degree, 0);
           }},
          {"the_more often he reads , the_more often he learns",
           {kAdv, kAdv, kPron, kVerb3, kConj, kAdv, kAdv, kPron, kVerb3},
           {},
           "",
           {},
           WordsAre("themore1|often|he|reads|,|themore1|often|he|learns")},
          // Two adjectives that end their groups make the pair.
          {"the_more powerful , the_more dangerous",
           {kAdv, kAdj, kConj, kAdv, kAdj},
           {{1, 1, 17}, {4, 4, 17}},
           "",
           {},
           WordsAre("themore2|powerful|,|themore3|dangerous")},
          // A pronoun after it chooses no reading.
          {"the_more he reads", {kAdv, kPron, kVerb3}, {}, "", {}, WordsAre("the more|he|reads")},
          {"the_more money", {kAdv, kNoun}, {}, "", {}, WordsAre("themore4|money")},
          {"the_most money", {kAdv, kNoun}, {}, "", {}, WordsAre("themost2|money")},
          {"the older , the wiser",
           {kArt, kComparative, kConj, kArt, kComparative},
           {{0, 1, 0}, {3, 4, 0}},
           "",
           [](TKitUtterance& k) {
             // Articles reach this pass silent, as the first test shows for
             // SetArticleAndDegreeMarks. Starting from 0 proves that the pass itself turns the
             // output of both words back on.
             k.U.WordAt(0).Output = 0;
             k.U.WordAt(3).Output = 0;
           },
           [](TKitUtterance& k) {
             EXPECT_EQ(k.Words(), "the2|older|,|the3|wiser");
             EXPECT_EQ(k.U.WordAt(0).Output, 1);
             EXPECT_EQ(k.U.WordAt(3).Output, 1);
           }},
          {"too much", {kAdv, kAdv}, {}, "", {}, WordsAre("too1|much")},
          {"too tired", {kAdv, kParticiple}, {}, "", {}, WordsAre("too1|tired")},
          {"me too", {kPron, kAdv}, {}, "", {}, WordsAre("me|too2")},
          {"both John and Mary",
           {kDet, kNoun, kConj, kNoun},
           {{1, 1, 0}, {3, 3, 0}},
           "",
           {},
           WordsAre("both3|John|and2|Mary")},
          // The preposition repeated after the coordinator.
          {"both in London and in Paris",
           {kDet, kPrep, kNoun, kConj, kPrep, kNoun},
           {{1, 2, 4}, {4, 5, 4}},
           "",
           {},
           WordsAre("both3|in|London|and2|in|Paris")},
          {"as good as ever",
           {kConj, kAdj, kConj, kAdv},
           {{1, 1, 17}},
           "as=tak | as=jak | ever=zawsze",
           {}},
          {"between John and Mary",
           {kPrep, kNoun, kConj, kNoun},
           {{1, 1, 0}, {3, 3, 0}},
           "and=a",
           {}},
          // After a preposition the group of the comparison starts at "as".
          {"in as few words as possible",
           {kPrep, kConj, kAdj, kNoun, kConj, kAdj},
           {{2, 3, 0}},
           "",
           {},
           [](TKitUtterance& k) {
             // The row gives the group as words 2 to 3, "few words", with kind 0. The pass moves
             // its start back to word 1 to take in "as" and makes it kind 4, the kind of the other
             // groups here that follow a preposition.
             EXPECT_EQ(Kinds(k), "in {as1 few words}:4 as possible");
             EXPECT_EQ(entest::RuleTags(k.U.WordAt(1)), "[ASAS]");
           }},
      });
}

TEST_F(Quantifiers, TheArticleOfARateIsAPreposition) {
  struct TCase {
    const char* text;
    std::vector<int> classes;
    const char* kinds;
  };
  const TCase cases[] = {
      {"three times a day", {kNum, kPlural, kArt, kNoun}, "{three times}:0 a2 {day}:4"},
      {"five dollars an hour", {kNum, kPlural, kArt, kNoun}, "{five dollars}:0 a2 {hour}:4"},
      // Neither a rate quantity nor money before it.
      {"three books a day", {kNum, kPlural, kArt, kNoun}, "{three books}:0 {a day}:0"},
  };
  // All three rows get the same code on word 0 and the same two groups, so only the second word,
  // "times", "dollars" or "books", can make the difference.
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.text);
    TKitUtterance k(c.text);
    k.Classes(c.classes).SubrecordCodes(0, {"55"});
    entest::AddKitGroup(k.U.Words(), 0, 1, 0, 0);
    entest::AddKitGroup(k.U.Words(), 2, 3, 0, 0);
    // The article starts silent, so the later check for output 1 shows that the pass made it speak
    // as a preposition.
    k.U.WordAt(2).Output = 0;
    k.U.ResolveQuantifiersAndParticles();
    EXPECT_EQ(Kinds(k), c.kinds);
    // The "three books a day" row keeps its plain article, so the checks of the preposition would
    // not hold for it. Its result is already covered by the comparison of groups above, where "a
    // day" stays whole.
    if (!k.U.FormIs(2, "a2")) continue;
    EXPECT_TRUE(k.U.PartOfSpeechIs(2, kPosPreposition));
    EXPECT_EQ(k.U.WordAt(2).Output, 1);
    // Once the article has left the group, "day" is its first word. The group must carry case 4 as
    // well as kind 4, which the text compared above shows; the two are separate fields.
    EXPECT_EQ(k.U.WordAt(3).GetGroup().Case, 4);
  }

  // An article before a title name takes the reading "a1" and is spoken again. No groups are added
  // here, so the rule must work from the words alone.
  TKitUtterance title("a Mr Smith");
  title.Classes({kArt, kNoun, kNoun});
  title.U.WordAt(0).Output = 0;
  title.U.ResolveQuantifiersAndParticles();
  EXPECT_EQ(title.Words(), "a1|Mr|Smith");
  EXPECT_EQ(title.U.WordAt(0).Output, 1);
}

TEST_F(Quantifiers, NoUseNoSmokingAndWhile) {
  RunForcedCases(
      &TWypowiedzenieEn::ResolveQuantifiersAndParticles,
      {
          // "Nie ma sensu płakać": one word "no use", "it is" without output.
          {"it1 is no2 use crying",
           {kPron, kVerb3, kDet, kNoun, kIng},
           {},
           "",
           {},
           [](TKitUtterance& k) {
             // Merging "no2" and "use" leaves four words of the five, so "crying" moves from index
             // 4 to 3 and has to be read there. The chain also shows "it1" and "is" still present
             // but without output.
             EXPECT_EQ(entest::Chain(k), "it1/82 -out | is/32 -out | no use/1 | crying/41");
             const TWypSlowoEn& crying = k.U.WordAt(3);
             EXPECT_EQ(crying.TargetVerbForm, 27);
             EXPECT_EQ(crying.IngMark, 2);
             EXPECT_TRUE(crying.HasFeature(kFeatIngAsVerb));
           }},
          // The two-word notice "Nie palić".
          {"no2 smoking",
           {kDet, kIng},
           {},
           "",
           {},
           [](TKitUtterance& k) {
             // Exactly two words make the notice; with "here" added in the next row, "no2" keeps
             // its reading.
             EXPECT_EQ(k.Words(), "no1|smoking");
             EXPECT_EQ(k.U.WordAt(1).TargetVerbForm, 27);
             EXPECT_EQ(k.U.WordAt(1).IngMark, 2);
             EXPECT_TRUE(k.U.HasFeature(1, kFeatIngAsVerb));
           }},
          {"no2 smoking here", {kDet, kIng, kAdv}, {}, "", {}, WordsAre("no2|smoking|here")},
          {"while reading",
           {kConj, kIng},
           {},
           "",
           {},
           [](TKitUtterance& k) {
             EXPECT_EQ(k.U.WordAt(0).FixedText, "podczas");
             // The Polish "podczas" governs the genitive, so the word after it must get case 2
             // along with the fixed text.
             EXPECT_EQ(k.U.WordAt(1).TargetCase, 2);
             EXPECT_TRUE(k.U.HasFeature(1, kFeatIngAsVerb));
           }},
      });
}

// Deleting a word moves the next one into its index. A scan that then stepped on would pass over
// "too" and leave it without its reading, giving "a|too|much" instead of "a|too1|much". The second
// row deletes twice in a row at index 0, so looking at the moved word once more is not enough if
// it has to go too.
TEST_F(Quantifiers, ADeletedWordNeverLetsTheScanSkipTheNextOne) {
  struct TCase {
    const char* text;
    std::vector<int> deleted;
    const char* words;
  };
  const TCase cases[] = {
      {"a x too much", {1}, "a|too1|much"},
      // The first word and the one that moves into its place.
      {"x y too much", {0, 1}, "too1|much"},
      {"x too much", {0}, "too1|much"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.text);
    TKitUtterance k(c.text);
    // The indexes in the rows refer to the text as written. That holds because this loop only
    // marks words; they are removed later, inside the pass.
    for (int i : c.deleted) k.Features(i, {kFeatToDelete});
    k.U.ResolveQuantifiersAndParticles();
    EXPECT_EQ(k.Words(), c.words);
  }
}

TEST_F(Quantifiers, SubjunctiveWere) {
  struct TCase {
    const char* text;
    int person;
    bool subjunctive;
  };
  const TCase cases[] = {{"if I were", 1, true}, {"if he were", 3, true}, {"if we were", 4, false}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.text);
    TKitUtterance k(c.text);
    k.Classes({kConj, kPron, kPast});
    // The subject's person is set on the group of the pronoun, through the reference AddKitGroup
    // returns. Persons 1 and 3 with "were" mark a subjunctive, while "we", given as 4, takes
    // "were" as its ordinary form and must stay unmarked.
    entest::AddKitGroup(k.U.Words(), 1, 1, 0, 6).Subjectum = c.person;
    k.U.ResolveQuantifiersAndParticles();
    EXPECT_EQ(k.U.HasFeature(2, kFeatSubjunctive), c.subjunctive);
  }
}

TEST_F(Quantifiers, ParticlesAndDeterminerWords) {
  RunForcedCases(
      &TWypowiedzenieEn::ResolveQuantifiersAndParticles,
      {
          // "the very man": an adjective inside the group.
          {"the very man",
           {kArt, kAdv, kNoun},
           {{2, 2, 0}},
           "",
           {},
           [](TKitUtterance& k) {
             // Reclassing and regrouping go together: the group held only word 2, and its start
             // moves back to word 1 so that the new adjective stands inside it.
             EXPECT_EQ(k.U.WordAt(1).ClassCode, 21);
             EXPECT_TRUE(k.U.PartOfSpeechIs(1, kPosAdjective));
             EXPECT_EQ(Kinds(k), "the {very man}:0");
           }},
          {"he is still",
           {kPron, kVerb3, kAdv},
           {},
           "",
           [](TKitUtterance& k) { k.U.WordAt(1).Lemma = "be"; },
           [](TKitUtterance& k) { EXPECT_EQ(Kinds(k), "he is {still}:0"); }},
          // The noun "a well", head of the group it joins.
          {"the well is deep",
           {kArt, kAdv, kVerb3, kAdj},
           {{0, 0, 0}},
           "",
           {},
           [](TKitUtterance& k) {
             // The group covered only the article at first. It grows by one word to the right, and
             // "well2" must become its head because the article cannot serve as one.
             EXPECT_EQ(Kinds(k), "{the well2}:0 is deep");
             EXPECT_TRUE(k.U.HasFeature(1, kFeatGroupHead));
           }},
          {"all the more", {kDet, kArt, kAdv}, {}, "", {}, WordsAre("all3|the|more")},
          {"every two weeks",
           {kDet, kNum, kPlural},
           {{1, 2, 0}},
           "every=co",
           [](TKitUtterance& k) {
             // Sets up both things the row supplies for "every two weeks": the code "55" on the
             // number, as in the rate test, and the lemma "week" on the noun.
             k.SubrecordCodes(1, {"55"});
             k.U.WordAt(2).Lemma = "week";
           }},
          {"very_much water", {kAdv, kNoun}, {}, std::string("very much=bardzo dużo"_cp1250), {}},
          {"enough money",
           {kDet, kNoun},
           {{1, 1, 0}},
           "",
           {},
           [](TKitUtterance& k) { EXPECT_EQ(k.U.WordAt(1).GetGroup().Kind, 20); }},
      });

  struct TWhich {
    const char* text;
    int number;
  };
  // Both quantifiers mark "which", but the number they give it differs: 2 after "many", -1 after
  // "much". No classes or groups are set, so the words themselves must be enough for the rule.
  for (const TWhich& c : {TWhich{"many of which", 2}, TWhich{"much of which", -1}}) {
    SCOPED_TRACE(c.text);
    TKitUtterance k(c.text);
    k.U.ResolveQuantifiersAndParticles();
    EXPECT_EQ(k.U.WordAt(2).TargetNumber, c.number);
    EXPECT_TRUE(k.U.HasFeature(2, kFeatWhichAfterQuantifier));
  }
}

}  // namespace
}  // namespace zendra
