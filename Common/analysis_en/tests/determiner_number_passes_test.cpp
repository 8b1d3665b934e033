// The passes between the verb-form tagging and the grouping on kit
// utterances: determiner number, combined words after "these"/"those", and
// the adjective-or-preposition, compass and number-unit words. The lexical
// fixture brings the program's category table.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "analysis_en/utterance_en.h"
#include "kit_utterance.h"
#include "utterance/feature_catalogue.h"

namespace zendra {
namespace {

using entest::TKitUtterance;

using CategoryFixture = entest::TLexicalFixtureTest;

// The classes of all words, blank-separated.
std::string ClassesOf(TKitUtterance& K) {
  std::string s;
  for (int i = 0; i < K.U.Words().WordCount(); ++i)
    s += (i > 0 ? " " : "") + std::to_string(K.U.WordAt(i).ClassCode);
  return s;
}

TEST(DeterminerNumber, TheDeterminerDecidesTheWordsAfterIt) {
  struct Case {
    const char* text;
    std::vector<int> classes;
    const char* expected;
    int taggedIndex = -1;  // the word that gets "[THESE]"
  } cases[] = {
      {"this walks", {124, 17}, "124 32"},
      {"one walks", {106, 17}, "106 32"},
      {"the walks", {116, 17}, "116 17"},  // no number of its own
      {"these walks cut", {125, 17, 4}, "125 15 31", 2},
      {"two walks", {80, 17}, "80 15"},
      {"a_number_of walks", {80, 17}, "80 15"},
      // After "a" combined words narrow across nouns, up to an adjective
      // after a noun.
      {"a walk cut red walk", {117, 4, 4, 21, 4}, "117 1 1 21 4"},
      {"a red cut walk", {117, 21, 5, 4}, "117 21 2 1"},
      {"a walk went", {117, 4, 51}, "117 1 51"},
      // Before a plural noun further on, the combined words are no verbs;
      // one after it is.
      {"these cut walks cut", {125, 4, 15, 4}, "125 1 15 31", 3},
      {"these cut red walks", {125, 4, 21, 15}, "125 1 21 15"},
      {"these cut boys walks", {125, 4, 1, 17}, "125 1 1 15"},
      {"those old cut", {125, 21, 4}, "125 21 4"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    TKitUtterance k(c.text);
    k.Classes(c.classes);
    k.U.ApplyDeterminerNumber();
    EXPECT_EQ(ClassesOf(k), c.expected);
    for (int i = 0; i < k.U.Words().WordCount(); ++i)
      EXPECT_EQ(entest::RuleTags(k.U.WordAt(i)), i == c.taggedIndex ? "[THESE]" : "") << i;
  }
}

TEST(DeterminerNumber, CombinedWordRightAfterThesePlural) {
  struct Case {
    const char* text;
    std::vector<int> classes;
    const char* expected;
  } cases[] = {
      {"these cut", {80, 4}, "80 31"},
      {"those red cut", {80, 21, 4}, "80 21 4"},
      {"all cut", {125, 26}, "125 31"},
      {"boys cut", {1, 4}, "1 4"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    TKitUtterance k(c.text);
    k.Classes(c.classes);
    k.U.VerbAfterTheseThose();
    EXPECT_EQ(ClassesOf(k), c.expected);
  }
}

TEST_F(CategoryFixture, AdjectivePrepositionCompassAndUnitWords) {
  struct Case {
    const char* text;
    std::vector<int> classes;
    int index;
    std::vector<std::pair<int, int>> readings;  // of word Index; none: kept
    int expected;
  } cases[] = {
      // Exactly adjective and preposition: by the word after it.
      {"near red house", {-1, 21, 1}, 0, {{90, 50}, {21, 50}}, 90},
      {"near the house", {-1, 116, 1}, 0, {{90, 50}, {21, 50}}, 90},
      {"near house", {-1, 1}, 0, {{90, 50}, {21, 50}}, 21},
      {"near", {-1}, 0, {{21, 50}, {90, 50}}, 21},
      {"past house", {-1, 1}, 0, {{90, 50}, {21, 50}}, 90},  // "past" is left alone
      {"toward house", {-1, 1}, 0, {{21, 50}, {90, 50}}, 90},
      {"near red", {-1, 21}, 0, {{90, 50}, {21, 50}, {99, 50}}, 90},  // a third reading
      {"near house", {-1, 1}, 0, {{90, 50}, {21, 50}, {99, 50}}, 90},
      // Compass words after a preposition or "for".
      {"in east", {90, 1}, 1, {}, 2},
      {"for northeast", {91, 1}, 1, {}, 2},
      {"in northeast", {90, 1}, 1, {}, 2},
      {"the east", {116, 1}, 1, {}, 1},
      {"in Monday", {90, 1}, 1, {}, 1},
      // The unit of a number compound before a noun.
      {"5 - day trip", {80, -1, 1, 1}, 2, {}, 22},
      {"5 - year boys", {80, -1, 1, 15}, 2, {}, 22},
      {"5 - day went", {80, -1, 1, 51}, 2, {}, 1},
      {"5 - hour trip", {80, -1, 1, 1}, 2, {}, 1},
      {"5 day trip", {80, 1, 1}, 1, {}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    TKitUtterance k(c.text);
    k.Classes(c.classes);
    if (!c.readings.empty()) k.Readings(c.index, c.readings);
    if (k.U.WordAt(0).Form == "5") k.U.WordAt(0).AddFeature(kFeatNumber);
    k.U.ResolveAdjectivePrepositionWords();
    EXPECT_EQ(k.U.WordAt(c.index).ClassCode, c.expected);
  }
}

}  // namespace
}  // namespace zendra
