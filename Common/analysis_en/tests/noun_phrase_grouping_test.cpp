// The noun-phrase grouping pass on kit utterances: where groups start and
// end, the marks on their words, their number and gender, the quantifiers
// before "of".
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

// The words with their groups in braces ("{P " for kind 4) and "*" after
// each group head.
std::string Groups(TKitUtterance& K) {
  std::string s;
  for (int i = 0; i < K.U.Words().WordCount(); ++i) {
    if (i > 0) s += ' ';
    if (K.U.IsGroupStart(i)) s += K.U.GroupKindIs(i, 4) ? "{P " : "{";
    s += K.U.WordAt(i).Form;
    if (K.U.HasFeature(i, kFeatGroupHead)) s += '*';
    if (K.U.IsGroupEnd(i)) s += '}';
  }
  return s;
}

struct TGroupCase {
  const char* text;
  std::vector<int> classes;
  const char* groups;
  int year = -1;  // a word with the year and number features
};

TEST(NounPhraseGrouping, WhereGroupsStartAndEnd) {
  const TGroupCase cases[] = {
      {"the three old houses are", {116, 80, 21, 15, 31}, "{the three old houses*} are"},
      {"the houses saw", {116, 15, 52}, "{the houses*} saw"},
      // Personal pronouns form a group alone.
      {"he saw boys", {101, 52, 15}, "{he*} saw {boys*}"},
      {"them old boys", {103, 21, 15}, "{them*} {old boys*}"},
      {"you boys", {102, 15}, "{you*} {boys*}"},
      {"the boy's dog house", {116, 65, 1, 1}, "{the boy's dog house*}"},
      {"the one house", {116, 80, 1}, "{the one house*}"},
      {"the ones house", {116, 15, 1}, "{the ones*} {house*}"},
      // An auxiliary ends the group before it; a year after "in" after it.
      {"the red is", {116, 21, 31}, "{the red*} is"},
      {"in 1999 boys", {90, 80, 1}, "in {P 1999*} {boys*}", 1},
      {"in 1999 boys", {90, 80, 1}, "in {P 1999 boys*}"},
      // Coordinated adjectives come in; a coordinator or adverb at the end
      // goes out again.
      {"old and red houses", {21, 91, 21, 15}, "{old and red houses*}"},
      {"old , and red houses", {21, -1, 91, 21, 15}, "{old , and red houses*}"},
      {"old and very red houses", {21, 91, 99, 21, 15}, "{old and very red houses*}"},
      {"the old and red", {116, 21, 91, 21}, "{the old*} and {red*}"},
      {"the quickly and slowly go", {116, 99, 91, 99, 31}, "{the*} quickly and slowly go"},
      {"the very old houses", {116, 99, 21, 15}, "{the very old houses*}"},
      // Adverbs after a preposition join the group after them.
      {"in very old houses", {90, 99, 21, 15}, "in {P very old houses*}"},
      {"in very and really old houses", {90, 99, 91, 99, 21, 15},
       "in {P very and really old houses*}"},
      {"saw very old houses", {52, 99, 21, 15}, "saw very {old houses*}"},
      // A hyphen ends the group.
      {"the old - boys", {116, 21, -1, 15}, "{the old*} - {boys*}"},
      // A joined phrase token opening with an article.
      {"boys a_lot", {15, 80}, "{boys*} {a lot*}"},
      {"old the_other boys", {21, 80, 15}, "{old*} {the other boys*}"},
      {"much boys", {80, 15}, "{much boys*}"},
      {"much old", {80, 21}, "much {old*}"},  // no noun at the end
  };
  for (const TGroupCase& c : cases) {
    SCOPED_TRACE(c.text);
    TKitUtterance k(c.text);
    k.Classes(c.classes);
    if (c.year >= 0) {
      k.U.WordAt(c.year).AddFeature(kFeatYear);
      k.U.WordAt(c.year).AddFeature(kFeatNumber);
    }
    k.U.GroupNounPhrases();
    EXPECT_EQ(Groups(k), c.groups);
  }
}

TEST(NounPhraseGrouping, PossessiveAndModifierMarks) {
  TKitUtterance k("the boy's dog house");
  k.Classes({116, 65, 1, 1});
  k.U.GroupNounPhrases();
  EXPECT_EQ(k.FeatureMarks(kFeatPossessiveModifier), "0 1 0 0");
  EXPECT_EQ(k.FeatureMarks(kFeatNounModifier), "0 0 1 0");
}

TEST(NounPhraseGrouping, PronounOrDeterminerWordsByTheirPlace) {
  TKitUtterance k("some boys saw some");
  k.Classes({122, 15, 52, 122});
  k.U.GroupNounPhrases();
  ASSERT_EQ(Groups(k), "{some boys*} saw {some*}");
  EXPECT_EQ(k.FeatureMarks(kFeatAsDeterminer), "1 0 0 0");
  EXPECT_EQ(k.FeatureMarks(kFeatAsPronoun), "0 0 0 1");
  EXPECT_EQ(k.U.WordAt(0).PartOfSpeech, kPosDeterminer);
  EXPECT_EQ(k.U.WordAt(3).PartOfSpeech, kPosPronoun);
}

// A word of the grouped text after the pass: its class and rule tags. Codes
// give word Index dictionary sub-records; without any, the word has no
// dictionary part of speech and keeps its combined class while grouping.
struct TMarkCase {
  const char* text;
  std::vector<int> classes;
  int index;
  std::vector<std::string> codes;
  const char* groups;
  int expected;
  const char* tags = "";
};

TEST(NounPhraseGrouping, CombinedWordsByTheirPlaceInTheGroup) {
  const TMarkCase cases[] = {
      {"the red", {116, 2}, 1, {}, "{the red*}", 1},
      {"red", {2}, 0, {}, "{red*}", 21},
      {"plane", {2}, 0, {}, "{plane*}", 1},
      {"red house", {2, 1}, 0, {}, "{red house*}", 21},
      {"iron house", {3, 1}, 0, {}, "{iron house*}", 22},
      // Narrowed for the pass: the combined class comes back, or the one
      // the marking keeps.
      {"the walk", {116, 4}, 1, {"1"}, "{the walk*}", 4},
      {"the walk", {116, 4}, 1, {}, "{the*} walk", 4},
      {"the cut house", {116, 5, 1}, 1, {"4"}, "{the cut house*}", 23, "[KOD_UDAW2]"},
      {"the old cut", {116, 21, 5}, 2, {"1"}, "{the old cut*}", 4, "[KOD_UDAW2]"},
      {"the cut", {116, 5}, 1, {"4"}, "{the cut*}", 4, "[KOD_UDAW2]"},
      {"cut", {5}, 0, {"4"}, "{cut*}", 23, "[KOD_UDAW2]"},
      {"the cut and boys", {116, 5, 91, 15}, 1, {"4"}, "{the cut*} and {boys*}", 4},
  };
  for (const TMarkCase& c : cases) {
    SCOPED_TRACE(std::string(c.text) + " @" + std::to_string(c.index));
    TKitUtterance k(c.text);
    k.Classes(c.classes);
    if (!c.codes.empty()) k.SubrecordCodes(c.index, c.codes);
    k.U.GroupNounPhrases();
    EXPECT_EQ(Groups(k), c.groups);
    EXPECT_EQ(k.U.WordAt(c.index).ClassCode, c.expected);
    EXPECT_EQ(entest::RuleTags(k.U.WordAt(c.index)), c.tags);
    EXPECT_FALSE(k.U.WordAt(c.index).GroupingMark);
  }
}

TEST(NounPhraseGrouping, GroupingNumberIsTheClassWhileGrouping) {
  TKitUtterance k("the walk");
  k.Classes({116, 4}).SubrecordCodes(1, {"1"});
  k.U.GroupNounPhrases();
  EXPECT_EQ(k.U.WordAt(0).GroupingNumber, 116);
  EXPECT_EQ(k.U.WordAt(1).GroupingNumber, 1);
  EXPECT_EQ(k.U.WordAt(1).SavedClass, 4);
}

TEST(NounPhraseGrouping, AdjectiveAfterSomethingIsReadAgain) {
  TKitUtterance k("something red");
  k.Classes({115});
  k.Readings(1, {{21, 50}}).SubrecordCodes(1, {"4"});
  k.U.WordAt(1).SetClass(2);
  k.U.GroupNounPhrases();
  ASSERT_EQ(Groups(k), "{something red*}");
  const TWypSlowoEn& red = k.U.WordAt(1);
  EXPECT_EQ(red.ClassCode, 21);
  EXPECT_EQ(red.TargetCase, 2);
  EXPECT_EQ(red.TargetGender, 4);
}

TEST(NounPhraseGrouping, NumberAndGenderOfTheGroup) {
  struct Case {
    const char* text;
    std::vector<int> classes;
    int nessIndex;  // a word in -ness (feature 137); -1 none
    int number;
    int gender;  // -2: not checked
  } cases[] = {
      {"the three old houses", {116, 80, 21, 15}, -1, 2, -2},  // from the head
      {"the ones", {116, 15}, -1, 2, -2},
      {"this", {124}, -1, 1, 4},
      {"the kindness", {116, 1}, 1, 1, 3},
      {"the kindnesses", {116, 15}, 1, 2, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    TKitUtterance k(c.text);
    k.Classes(c.classes);
    if (c.nessIndex >= 0) k.U.WordAt(c.nessIndex).AddFeature(kFeatNessNoun);
    k.U.GroupNounPhrases();
    ASSERT_TRUE(k.U.IsNounGroupStart(0));
    const TCustomWypGrupa& group = k.U.WordAt(0).GetGroup();
    EXPECT_EQ(group.Number, c.number);
    if (c.gender != -2) {
      EXPECT_EQ(group.Gender, c.gender);
    }
  }
}

TEST(NounPhraseGrouping, QuantifierBeforeOfTakesTheGroupAfterIt) {
  struct Case {
    const char* text;
    std::vector<int> classes;
    int number;
    bool flag27;
  } cases[] = {
      {"some of the boys", {122, 90, 116, 15}, 2, true},
      // An amount counts as one ("dużo z chłopców przyszło").
      {"much of the boys", {80, 90, 116, 15}, 1, false},
      // Keeps the number its own head gave it (no translation: singular).
      {"these of the boys", {125, 90, 116, 15}, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    TKitUtterance k(c.text);
    k.Classes(c.classes);
    k.U.GroupNounPhrases();
    ASSERT_TRUE(k.U.IsOneWordNounGroup(0));
    ASSERT_TRUE(k.U.IsNounGroupStart(2));
    TCustomWypGrupa& quantifier = k.U.WordAt(0).GetGroup();
    EXPECT_EQ(quantifier.Gender, k.U.WordAt(2).GetGroup().Gender);
    EXPECT_EQ(quantifier.Number, c.number);
    EXPECT_TRUE(quantifier.HasFlag(23));
    EXPECT_EQ(quantifier.HasFlag(27), c.flag27);
  }
  // Not before "of": nothing taken over.
  TKitUtterance k("some boys");
  k.Classes({122, 15});
  k.U.GroupNounPhrases();
  EXPECT_FALSE(k.U.WordAt(0).GetGroup().HasFlag(23));
}

}  // namespace
}  // namespace zendra
