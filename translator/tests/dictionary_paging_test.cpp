// The headword list's rules without a window: letter bar, paging keys, wheel,
// the place of a merged index, history, first bounds.
#include <gtest/gtest.h>

#include "foundation/text_literal.h"
#include "translator/dictionary_form.h"
#include "translator/dictionary_paging.h"

namespace zendra {
namespace {

TEST(LetterBarButtons, PolishThirtyInRowsOfFifteenEnglishTwentySixInRowsOfThirteen) {
  struct Case {
    TLangIndex Lang;
    int Letters;
    // The tag of the button that ends the first row: 15 of 30 letters, 13 of 26.
    int WrapTag;
    std::string_view First, Last;
  };
  const Case cases[] = {
      {kLangPolish, 30, 15, "A", "Ż"_cp1250},
      {kLangEnglish, 26, 13, "A", "Z"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.Lang));
    const auto buttons = LetterBarButtons(c.Lang);
    int visible = 0;
    // Tags count from 1 and the array from 0, hence t - 1. The loop also covers the buttons past
    // the last letter, which must be hidden and without a caption.
    for (int t = 1; t <= kLetterButtonCount; ++t) {
      const TLetterButton& b = buttons[static_cast<std::size_t>(t - 1)];
      visible += b.Visible ? 1 : 0;
      EXPECT_EQ(b.Visible, t <= c.Letters) << t;
      EXPECT_EQ(b.Wrap, t == c.WrapTag) << t;
      // Captions are single bytes in code page 1250, so even "Ż" has size 1.
      EXPECT_EQ(b.Caption.size(), b.Visible ? 1u : 0u) << t;
    }
    EXPECT_EQ(visible, c.Letters);
    EXPECT_EQ(buttons[0].Caption, c.First);
    EXPECT_EQ(buttons[static_cast<std::size_t>(c.Letters - 1)].Caption, c.Last);
  }
}

TEST(LetterBarButtons, PicturesKeepTheirPlaceAcrossTheBlanks) {
  const auto polish = LetterBarButtons(kLangPolish);
  const auto english = LetterBarButtons(kLangEnglish);
  // "R" follows the blank after "P" in the Polish row, "D" the blank after
  // "C" in the English one.
  EXPECT_EQ(polish[19].Caption, "R");
  // Array index 19 has picture 20 because one blank has been passed. "Ć" at index 3 comes before
  // any blank, so there the two numbers agree.
  EXPECT_EQ(polish[19].ImageIndex, 20);
  EXPECT_EQ(polish[3].Caption, "Ć"_cp1250);
  EXPECT_EQ(polish[3].ImageIndex, 3);
  EXPECT_EQ(english[3].Caption, "D");
  EXPECT_EQ(english[3].ImageIndex, 4);
  // By "Z" the English row has passed four blanks: 25 + 4 = 29.
  EXPECT_EQ(english[25].ImageIndex, 29);
}

TEST(ListKeyMove, PagingKeysAtBothEndsAndInside) {
  // 10 rows a page, positions 0..40.
  constexpr int kMax = 40;
  constexpr int kRows = 10;
  using K = TListKey;
  struct Case {
    K Key;
    bool Ctrl;
    // Position is the list index at the top of the page and Row the line within the page, so the
    // selected index is their sum.
    TListPlace Now;
    // No value means that the key changes nothing, as at either end of the list.
    std::optional<TListPlace> Then;
  };
  // Paging moves Position and keeps Row: from {4, 5} up gives 4 - 10, held at 0, with row 5 kept.
  // Only when Position is already at its limit does Row jump to the first or last line, as {40, 3}
  // down gives {40, 9}. Up and Down move Row first and scroll only from the edge row.
  const Case cases[] = {
      {K::PageUp, false, {0, 0}, std::nullopt},
      {K::PageUp, false, {0, 5}, TListPlace{0, 0}},
      {K::PageUp, false, {4, 5}, TListPlace{0, 5}},
      {K::PageUp, false, {25, 3}, TListPlace{15, 3}},
      {K::PageDown, false, {0, 3}, TListPlace{10, 3}},
      {K::PageDown, false, {35, 3}, TListPlace{40, 3}},
      {K::PageDown, false, {40, 3}, TListPlace{40, 9}},
      {K::PageDown, false, {40, 9}, std::nullopt},
      {K::End, false, {12, 4}, TListPlace{12, 9}},
      {K::End, false, {12, 9}, std::nullopt},
      {K::End, true, {12, 4}, TListPlace{40, 9}},
      {K::Home, false, {12, 4}, TListPlace{12, 0}},
      {K::Home, false, {12, 0}, std::nullopt},
      {K::Home, true, {12, 4}, TListPlace{0, 0}},
      {K::Down, false, {12, 4}, TListPlace{12, 5}},
      {K::Down, false, {12, 9}, TListPlace{13, 9}},
      {K::Down, false, {40, 9}, std::nullopt},
      {K::Up, false, {12, 4}, TListPlace{12, 3}},
      {K::Up, false, {12, 0}, TListPlace{11, 0}},
      {K::Up, false, {0, 0}, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << static_cast<int>(c.Key) << " ctrl " << c.Ctrl << " at "
                                      << c.Now.Position << "/" << c.Now.Row);
    EXPECT_EQ(ListKeyMove(c.Key, c.Ctrl, c.Now, kMax, kRows), c.Then);
  }
}

TEST(WheelPosition, OnePageAndKeptWithinTheList) {
  struct Case {
    int Position, Delta, Expected;
  };
  // A delta of zero scrolls down like a negative one. Both limits hold: 35 + 10 is cut to 40, and
  // 5 - 10 to 0.
  const Case cases[] = {
      {0, -120, 10}, {0, 0, 10}, {35, -120, 40}, {40, -120, 40},
      {25, 120, 15}, {5, 120, 0}, {0, 120, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.Position << " " << c.Delta);
    EXPECT_EQ(WheelPosition(c.Position, c.Delta, 40, 10), c.Expected);
  }
  // A list shorter than a page stays at its top.
  EXPECT_EQ(WheelPosition(0, -120, 0, 10), 0);
}

TEST(MergedIndexPlace, ScrollsNoFurtherThanTheMaximum) {
  // A negative index means there is no entry, so there is no place to go to.
  EXPECT_EQ(MergedIndexPlace(-1, 40), std::nullopt);
  EXPECT_EQ(MergedIndexPlace(12, 40), (TListPlace{12, 0}));
  // The list cannot scroll past 40, so the remaining 45 - 40 = 5 becomes the row.
  EXPECT_EQ(MergedIndexPlace(45, 40), (TListPlace{40, 5}));
  EXPECT_EQ(MergedIndexPlace(3, 0), (TListPlace{0, 3}));
}

TEST(PlaceKeepingVisible, ScrollsOnlyWhenTheIndexLeftThePage) {
  // Position 20, ten rows: 20..29 are on the page.
  EXPECT_EQ(PlaceKeepingVisible(24, 20, 10), (TListPlace{20, 4}));
  EXPECT_EQ(PlaceKeepingVisible(29, 20, 10), (TListPlace{20, 9}));
  // Below the page it scrolls just far enough to put the index on the last row: 30 - 10 + 1 = 21,
  // row 9. Above the page the index becomes the top row instead.
  EXPECT_EQ(PlaceKeepingVisible(30, 20, 10), (TListPlace{21, 9}));
  EXPECT_EQ(PlaceKeepingVisible(19, 20, 10), (TListPlace{19, 0}));
  EXPECT_EQ(PlaceKeepingVisible(3, 20, 4), (TListPlace{3, 0}));
}

TEST(AddHistoryItem, SixteenLookUpsKeepFifteenAndARepeatMovesToTheEnd) {
  std::vector<std::string> history;
  // The sixteenth item pushes out the oldest, so "w1" is gone and "w2" stands first.
  for (int i = 1; i <= 16; ++i) AddHistoryItem(history, "w" + std::to_string(i));
  ASSERT_EQ(history.size(), 15u);
  EXPECT_EQ(history.front(), "w2");
  EXPECT_EQ(history.back(), "w16");
  AddHistoryItem(history, "w5");
  ASSERT_EQ(history.size(), 15u);
  EXPECT_EQ(history.back(), "w5");
  EXPECT_EQ(std::count(history.begin(), history.end(), "w5"), 1);
  // "w5" stood at index 3 of w2 to w16. It is taken out before it is added at the end, so "w6"
  // moves into its place and the size stays 15.
  EXPECT_EQ(history[3], "w6");
}

TEST(FirstDictionaryBounds, FractionsOfTheScreenByRole) {
  // A fifth of the screen is left on each side and the results are rounded: 204.8 gives 205 and
  // 460.8 gives 461. The 800 by 600 screen leaves a tenth instead, so the window takes 80 percent.
  EXPECT_EQ(FirstDictionaryBounds({1024, 768}, true), QRect(205, 154, 614, 461));
  EXPECT_EQ(FirstDictionaryBounds({800, 600}, true), QRect(80, 60, 640, 480));
  // With false the window is smaller: half of the screen at 1024 by 768, and 60 percent of it at
  // 640 by 480.
  EXPECT_EQ(FirstDictionaryBounds({1024, 768}, false), QRect(256, 192, 512, 384));
  EXPECT_EQ(FirstDictionaryBounds({640, 480}, false), QRect(128, 96, 384, 288));
}

}  // namespace
}  // namespace zendra
