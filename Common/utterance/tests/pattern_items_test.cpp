// Pattern items of collocation patterns and their ranges, as the base
// utterance answers them, over small word lists of the test analyser.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "test_analyser.h"
#include "utterance/utterance.h"

namespace zendra {
namespace {

// The analyser's own questions answered from tables, and every item the
// utterance is asked recorded as "<index>:<item>".
class TPatternUtterance : public utttest::TTestWypowiedzenie {
 public:
  using TTestWypowiedzenie::TTestWypowiedzenie;

  std::map<int, int> Infinitives;
  std::set<int> VerbWords;
  std::set<int> AdjectivalGroups;
  int Subject = -1;
  std::vector<std::string> Asked;

  int FindInfinitive(int I) override {
    const auto it = Infinitives.find(I);
    return it == Infinitives.end() ? -1 : it->second;
  }
  bool IsVerbWord(int I) override { return VerbWords.contains(I); }
  bool IsAdjectivalGroup(int I) override { return AdjectivalGroups.contains(I); }
  int FindSubject(int, bool) override { return Subject; }
  bool MatchesPatternItem(int I, const std::string& Item) override {
    Asked.push_back(std::to_string(I) + ":" + Item);
    return TTestWypowiedzenie::MatchesPatternItem(I, Item);
  }
};

class PatternItems : public ::testing::Test {
 protected:
  void SetUp() override { utttest::UseWorkingMode(EngPol); }

  TCustomWypSlowo& Word(int I) { return U.WordList.GetWord(I); }
  // A group of GroupType over First..Last with Kind.
  void Group(int First, int Last, std::uint8_t GroupType, std::uint8_t Kind) {
    TCustomWypSlowa& w = U.WordList;
    TCustomWypGrupa& g = w.GetGroup(w.AddGroup(First, GroupType));
    g.SetLastWord(Last);
    g.SetKind(Kind);
  }

  TPatternUtterance U{nullptr};
};

constexpr std::string_view kNamedItems[] = {
    "P",   "+", "cipher$", "datexth$", "time$", "sb",   "sb's",   "Sax",    "sth",  "S",
    "DC",  "D", "A$",      "G$",       "ger$",  "ing$", "inf$",   "infbe$", "that", "sax+ger",
};

TEST_F(PatternItems, NamedItems) {
  U.WordList.AddWords(
      "John's reading running walking 3 May noon it that4 That in the park cats mice birds red "
      "to be to go x");
  Word(0).ClassCode = 65;
  Word(0).Features.Add(169);
  Word(1).IngMark = 2;
  Word(2).ClassCode = 41;
  Word(2).Features.Add(28);  // governed by a continuous "be"
  Word(3).IngMark = 1;
  Word(4).Features.Add(18);
  Word(5).Features.Add(176);
  Word(6).Features.Add(175);
  Word(7).Features.Add(170);
  Group(11, 12, 0, 4);  // "the park" after the preposition "in"
  Group(13, 13, 0, 6);
  Group(14, 14, 0, 11);
  Group(15, 15, 0, 16);
  Group(16, 16, 0, 0);
  U.AdjectivalGroups = {12, 14, 16};
  Word(18).Lemma = "be";
  U.Infinitives = {{17, 18}, {19, 0}, {20, 21}};
  Word(21).Lemma = "go";
  // The words each item matches.
  const std::map<std::string_view, std::set<int>> matches = {
      {"P", {11, 12}},
      {"+", {11, 12}},
      {"cipher$", {4}},
      {"datexth$", {5}},
      {"time$", {5, 6}},
      {"sb", {0}},
      {"sb's", {0}},
      {"Sax", {0}},
      {"sth", {7}},
      {"S", {13}},
      {"DC", {14, 15}},
      {"D", {14}},
      {"A$", {14, 16}},  // one-word nominal groups only
      {"G$", {1}},
      {"ger$", {1}},
      {"ing$", {1, 3}},
      // An infinitive at word 0 does not count.
      {"inf$", {17, 20}},
      {"infbe$", {17}},
      {"that", {8}},
      {"sax+ger", {1}},
  };
  ASSERT_EQ(matches.size(), std::size(kNamedItems));
  const int count = U.WordList.WordCount();
  for (const auto& [item, words] : matches) {
    for (int i = -1; i <= count; ++i) {
      SCOPED_TRACE(testing::Message() << item << " on " << i);
      EXPECT_EQ(U.MatchesPatternItem(i, std::string(item)), words.contains(i));
    }
  }
}

TEST_F(PatternItems, AnItemNamedByTheTableIsNeverReadAsALemma) {
  U.WordList.AddWords("P sb x");
  Word(0).Lemma = "P";
  Word(1).Lemma = "sb";
  Word(2).Lemma = "that";
  EXPECT_FALSE(U.MatchesPatternItem(0, "P"));
  EXPECT_FALSE(U.MatchesPatternItem(1, "sb"));
  EXPECT_FALSE(U.MatchesPatternItem(2, "that"));  // the item tests the form
  EXPECT_TRUE(U.MatchesPatternItem(0, "P,Q"));
}

TEST_F(PatternItems, PossessiveGerundAndWordItemsAskAgain) {
  U.WordList.AddWords("reading books");
  Word(0).IngMark = 2;
  Word(0).Lemma = "read";
  Word(1).Lemma = "run2";
  EXPECT_TRUE(U.MatchesPatternItem(0, "ger$"));
  U.Asked.clear();
  EXPECT_FALSE(U.MatchesPatternItem(0, "sax+ger"));  // word -1 is no possessive
  EXPECT_EQ(U.Asked, (std::vector<std::string>{"0:sax+ger", "0:ger$", "-1:Sax"}));
  EXPECT_FALSE(U.MatchesPatternItem(2, "ger$"));

  const struct {
    const char* Item;
    bool Expected;
  } cases[] = {{"run", true}, {"W:run", true}, {"w:run", true}, {"W:Run", false},
               {"X:run", false}, {"W:G$", false}, {"W:w:run", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Item);
    EXPECT_EQ(U.MatchesPatternItem(1, c.Item), c.Expected);
  }
  U.Asked.clear();
  EXPECT_TRUE(U.MatchesPatternItem(0, "W:ger$"));
  EXPECT_EQ(U.Asked, (std::vector<std::string>{"0:W:ger$", "0:ger$"}));
}

TEST_F(PatternItems, LemmaLists) {
  U.WordList.AddWords("x y z w");
  const char* lemmas[] = {"look after", "run2", "Run", "12"};
  for (int i = 0; i < 4; ++i) Word(i).Lemma = lemmas[i];
  const std::string lookAfter = "look\x89" "after";
  const struct {
    int I;
    std::string Item;
    bool Expected;
  } cases[] = {
      {0, "walk," + lookAfter, true},
      {0, "look after", false},  // a blank is written as character 137
      {0, "look", false},
      {1, "walk,run", true},  // the homonym digit is dropped
      {1, "run2", false},
      {1, "ru,un", false},
      {2, "run", false},  // letter case counts
      {2, "Run,walk", true},
      {3, "1", true},  // a number keeps its first digit
      {3, "12", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.I << " " << c.Item);
    EXPECT_EQ(U.MatchesPatternItem(c.I, c.Item), c.Expected);
  }
}

// "[the man] [has quickly really seen] [the dog] in [the park] reading books
// , [she] left": a subject group 0..1 with its head at 1, a verbal group
// 2..5, a direct object 6..7, a prepositional group 9..10, a gerund at 11
// and a second clause from 13 with a subject group of its own.
class PatternRanges : public PatternItems {
 protected:
  void SetUp() override {
    PatternItems::SetUp();
    U.WordList.AddWords("the man has quickly really seen the dog in the park reading books she left");
    Group(0, 1, 0, 6);
    Group(2, 5, 1, 0);
    Group(6, 7, 0, 11);
    Group(9, 10, 0, 4);
    Group(13, 13, 0, 6);
    Word(3).PartOfSpeech = kPosAdverb;
    Word(4).PartOfSpeech = kPosAdverb;
    Word(5).PartOfSpeech = kPosVerb;
    Word(8).PartOfSpeech = kPosPreposition;
    Word(11).IngMark = 2;
    Word(13).Features.Add(40);
    U.VerbWords = {5};
  }

  std::pair<int, int> Range(int I, int Kind) {
    int first = 99, last = 99;
    U.PatternItemRange(I, Kind, first, last);
    return {first, last};
  }
};

TEST_F(PatternRanges, Kinds) {
  const std::pair<int, int> none{-1, -1};
  U.Subject = 0;
  const struct {
    int I, Kind;
    std::pair<int, int> Expected;
  } cases[] = {
      {5, 0, {0, 14}},
      {7, 1, {1, 1}},  // the head of the subject's group
      {5, 2, {6, 11}},  // up to the gerund, which is in the range
      {5, 16, {6, 11}},
      {6, 3, {7, 7}},
      {3, 3, {3, 3}},  // not in a nominal group: the word itself
      {5, 4, {6, 12}},
      {1, 4, {2, 2}},   // cut at the first predicate word
      {1, 5, {5, 5}},   // from a subject group, forward
      {7, 5, {5, 5}},   // from elsewhere, backward
      {13, 5, none},    // no verb word after the subject in its clause
      {1, 6, {0, 12}},  // not cut at the predicate word
      {7, 10, {6, 12}},
      {8, 6, {-1, 12}},  // no group: its first word is -1
      {7, 7, {6, 6}},
      {8, 11, {-1, 7}},
      {5, 8, {6, 12}},  // a verb: to the element's end
      {7, 18, {8, 8}},
      {10, 9, {8, 8}},  // the preposition before the group
      {7, 9, none},
      {6, 12, {8, 12}},
      {8, 12, {0, 12}},  // no group: the word after its last word -1
      {2, 13, {3, 5}},   // over the adverbs to the verb
      {5, 13, {6, 6}},
      {5, 14, {6, 6}},
      {14, 14, {15, 15}},  // also past the end
      {8, 15, {9, 10}},
      {5, 15, none},
      {8, 17, {7, 7}},
      {6, 17, none},  // word 5 is in a verbal group
      {5, 19, {6, 7}},
      {6, 19, none},
      {5, 20, none},
      {5, 25, none},
      {5, -1, none},
      {-1, 0, none},
      {15, 14, none},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.Kind << " at " << c.I);
    EXPECT_EQ(Range(c.I, c.Kind), c.Expected);
  }
}

TEST_F(PatternRanges, NoSubjectAndTheInfinitiveStop) {
  EXPECT_EQ(Range(7, 1), std::pair(-1, -1));
  // An infinitive ends a kind-2 range as a gerund does.
  Word(8).Infinitive = 1;
  EXPECT_EQ(Range(5, 2), std::pair(6, 8));
  EXPECT_EQ(Range(5, 4), std::pair(6, 12));
}

}  // namespace
}  // namespace zendra
