// The candidate and sentence-variant lists; the meaning list has its own test.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "utterance/sentence_variants.h"
#include "utterance/translations.h"

namespace zendra {
namespace {

// Joins the fixed texts without a separator, so that one-letter texts show the order of the list
// as one string.
std::string Texts(const TTlumaczenia& t) {
  std::string s;
  for (int i = 0; i < t.Count(); ++i) s += t.Get(i).FixedText;
  return s;
}

TEST(Translations, InsertDeleteAndMove) {
  TTlumaczenia t;
  EXPECT_EQ(t.Add(), 0);
  t.Get(0).FixedText = "b";
  EXPECT_TRUE(t.InsertText(0, "a"));
  EXPECT_TRUE(t.InsertText(2, "c"));
  // The insert at 2 was allowed because it equalled the count and so appended; with three items
  // now, 4 leaves a gap and is refused.
  EXPECT_FALSE(t.InsertText(4, "x"));
  EXPECT_FALSE(t.Insert(-1));
  EXPECT_EQ(Texts(t), "abc");
  EXPECT_TRUE(t.Move(2, 0));
  EXPECT_EQ(Texts(t), "cab");
  EXPECT_FALSE(t.Delete(3));
  EXPECT_TRUE(t.Delete(0));
  EXPECT_EQ(Texts(t), "ab");
  t.Clear();
  EXPECT_EQ(t.Count(), 0);
}

// A write through an out-of-range index never shows in a later read.
TEST(Lists, EmptyItemsAreResetWhenHandedOut) {
  TTlumaczenia t;
  // The list is empty, so -1 here and 0 below both lead to the empty candidate. Its vector and its
  // number must be wiped as well as its text.
  TTlumaczenie& candidate = t.Get(-1);
  candidate.FixedText = "x";
  candidate.TargetWords.push_back("dom *3");
  candidate.MeaningIndex = 4;
  EXPECT_EQ(t.Get(0).FixedText, "");
  EXPECT_TRUE(t.Get(0).TargetWords.empty());
  EXPECT_EQ(t.Get(0).MeaningIndex, 0);

  TZdania variants;
  variants.WordCount = 2;
  variants.Add();
  TZdanie& none = variants.Get(1);
  none.GetWord(0).Choice = 3;  // the empty variant has no entries: its empty entry
  EXPECT_EQ(none.Count(), 0);
  // TZdanie::Reset only clears the word list; the 3 written above goes away because GetWord resets
  // its spare entry at each out-of-range call.
  EXPECT_EQ(variants.Get(-1).GetWord(0).Choice, 0);

  TZdanie& first = variants.Get(0);
  // Two entries exist, so 2, -1 and 7 all share the variant's one spare entry. The last two checks
  // show that no write spilled into the real entries.
  first.GetWord(2).Choice = 5;
  first.GetWord(-1).NestedChoices = {1, 2};
  EXPECT_EQ(first.GetWord(2).Choice, 0);
  EXPECT_TRUE(first.GetWord(7).NestedChoices.empty());
  EXPECT_EQ(first.GetWord(0).Choice, 0);
  EXPECT_EQ(first.GetWord(1).Choice, 0);
}

TEST(SentenceVariants, NewVariantsTakeTheWordCountAndClearResetsIt) {
  TZdania variants;
  variants.WordCount = 3;
  EXPECT_EQ(variants.Add(), 0);
  // The count is taken when a variant is added, so this change leaves the first variant at 3
  // entries and gives the next one 1.
  variants.WordCount = 1;
  EXPECT_EQ(variants.Add(), 1);
  EXPECT_EQ(variants.Get(0).Count(), 3);
  EXPECT_EQ(variants.Get(1).Count(), 1);
  variants.Get(0).GetWord(2).Choice = 4;
  EXPECT_EQ(variants.Get(0).GetWord(2).Choice, 4);
  variants.Clear();
  EXPECT_EQ(variants.Count(), 0);
  EXPECT_EQ(variants.WordCount, 0);
  // A negative count is raised to 0 before the conversion to size_t, where -2 would turn into a
  // huge length.
  EXPECT_EQ(TZdanie(-2).Count(), 0);
}

TEST(SentenceVariants, NestedChoices) {
  // A changed length loses the old values in both directions: 1 gives {0}, not {5}. The equal
  // length 2 keeps them, and -1 counts as 0.
  const struct {
    std::vector<int> before;
    int count;
    std::vector<int> after;
  } rows[] = {
      {{5, 6}, 3, {0, 0, 0}}, {{5, 6}, 2, {5, 6}}, {{5, 6}, 1, {0}},
      {{5, 6}, 0, {}},        {{5, 6}, -1, {}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.count);
    TZdanieSlowo w;
    w.NestedChoices = row.before;
    w.SetNestedCount(row.count);
    EXPECT_EQ(w.NestedChoices, row.after);
  }
  TZdanieSlowo w;
  w.SetNestedCount(2);
  w.SetNestedChoice(1, 7);
  // Index 2 is one past the end; this write and the next are ignored, so no 9 turns up below.
  w.SetNestedChoice(2, 9);
  w.SetNestedChoice(-1, 9);
  EXPECT_EQ(w.NestedChoices, (std::vector<int>{0, 7}));
  EXPECT_EQ(w.GetNestedChoice(1), 7);
  EXPECT_EQ(w.GetNestedChoice(2), 0);
  EXPECT_EQ(w.GetNestedChoice(-1), 0);
}

}  // namespace
}  // namespace zendra
