/*
 * Checks the arithmetic of the question window without opening one. Text size, question kind and
 * two flags go into LayoutQuestion, and the boxes, visible buttons, Escape button and modality
 * that come out are compared with worked numbers. CentreIn, which places a box of a given size
 * inside another, is checked on its own.
 */
#include "configuration/ui/question_layout.h"

#include <gtest/gtest.h>

#include <string>

namespace zendra {
namespace {

// Which of btnTak, btnNie, btnAnuluj are shown, as "TNA" with '-' for hidden.
std::string Shown(const TQuestionLayout& l) {
  return std::string() + (l.TakShown ? 'T' : '-') + (l.NieShown ? 'N' : '-') +
         (l.AnulujShown ? 'A' : '-');
}

TEST(QuestionLayoutTest, Table) {
  constexpr int line = 15;  // one line of text
  constexpr auto T = TQuestionButton::Tak, N = TQuestionButton::Nie, A = TQuestionButton::Anuluj,
                 X = TQuestionButton::None;
  struct Case {
    const char* what;
    TQuestionLayoutInput in;
    int labelWidth, clientWidth, clientHeight;
    int takLeft, nieLeft, anulujLeft, buttonTop;
    std::string shown;
    TQuestionButton escape;
    bool modal;
  };
  // Buttons are 97 wide and 8 apart, so a step is 105 and three need 3 x 97 + 2 x 8 = 307, the
  // least label width for kind 2. The client area adds 16 on each side. The shown buttons are
  // centred with the half dropped: one in 332 starts at (332 - 97) / 2 = 117, two at (332 - 202) /
  // 2 = 65.
  const Case cases[] = {
      // 2 x 16 + 15 + 23 + 8 = 78; buttons 6 above the bottom edge.
      {"one word", {40, line, 0}, 300, 332, 78, 117, 222, 327, 49, "T--", T, true},
      {"wraps at 400", {900, 3 * line, 0}, 400, 432, 108, 167, 272, 377, 79, "T--", T, true},
      {"300 to 400 kept", {350, line, 0}, 350, 382, 78, 142, 247, 352, 49, "T--", T, true},
      {"empty text", {0, line, 0}, 300, 332, 78, 117, 222, 327, 49, "T--", T, true},
      {"yes/no", {40, line, 1}, 300, 332, 78, 65, 170, 275, 49, "TN-", N, true},
      {"three buttons", {40, line, 2}, 307, 339, 78, 16, 121, 226, 49, "TNA", A, true},
      {"wait notice", {40, line, 3}, 300, 332, 78, 16, 121, 226, 49, "---", X, false},
      {"abort notice", {40, line, 4}, 300, 332, 78, 117, 222, 327, 49, "T--", T, false},
      {"unknown kind", {40, line, 9}, 307, 339, 78, 16, 121, 226, 49, "TNA", A, true},
      {"negative kind", {40, line, -1}, 307, 339, 78, 16, 121, 226, 49, "TNA", A, true},
      // Check box at 2 x 16 + 15 = 47; 47 + 17 + 16 + 23 + 8 = 111.
      {"check box", {40, line, 0, true}, 300, 332, 111, 117, 222, 327, 82, "T--", T, true},
      {"progress", {40, line, 4, false, true}, 300, 332, 111, 117, 222, 327, 82, "T--", T, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const TQuestionLayout l = LayoutQuestion(c.in);
    EXPECT_EQ(l.Label, (TBox{16, 16, c.labelWidth, c.in.TextHeight}));
    EXPECT_EQ(l.ClientWidth, c.clientWidth);
    EXPECT_EQ(l.ClientHeight, c.clientHeight);
    EXPECT_EQ(l.Tak, (TBox{c.takLeft, c.buttonTop, 97, 23}));
    // Hidden buttons are placed too, each 105 right of the one before, so these positions are
    // checked even where the row shows '-'.
    EXPECT_EQ(l.Nie.Left, c.nieLeft);
    EXPECT_EQ(l.Anuluj.Left, c.anulujLeft);
    EXPECT_EQ(l.Anuluj.Top, c.buttonTop);
    EXPECT_EQ(Shown(l), c.shown);
    EXPECT_EQ(l.EscapeButton, c.escape);
    EXPECT_EQ(l.Modal, c.modal);
    // Kind 3 shows no button, so there is none to take the focus; the unknown kinds 9 and -1
    // behave like kind 2 here as well.
    EXPECT_EQ(l.FocusTak, c.in.Kind != 3);
  }
}

TEST(QuestionLayoutTest, CheckBoxAndProgressBarSitBelowTheLabel) {
  const TQuestionLayout both = LayoutQuestion({120, 30, 2, true, true});
  EXPECT_EQ(both.CheckBox.Left, 16);
  EXPECT_EQ(both.CheckBox.Top, 2 * 16 + 30);
  // The bar starts where the check box does, at 2 x 16 + 30 = 62, and takes the label's width: 307
  // for three buttons, not the 120 of the text.
  EXPECT_EQ(both.Progress, (TBox{16, 62, 307, 0}));
  // The check box decides the height when both are shown.
  EXPECT_EQ(both.ClientHeight, 62 + 17 + 16 + 23 + 8);
  EXPECT_TRUE(both.CheckBoxShown);
  EXPECT_TRUE(both.ProgressShown);
  EXPECT_FALSE(LayoutQuestion({120, 30, 2}).CheckBoxShown);
}

TEST(QuestionLayoutTest, CaptionAndAbortOfTheFirstButton) {
  struct Case {
    int kind;
    TTakCaption caption;
    bool aborts;
  };
  const Case cases[] = {
      {0, TTakCaption::Ok, false},        {1, TTakCaption::Unchanged, false},
      {2, TTakCaption::Unchanged, false}, {3, TTakCaption::Unchanged, false},
      {4, TTakCaption::Abort, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    const TQuestionLayout l = LayoutQuestion({40, 15, c.kind});
    EXPECT_EQ(l.TakCaption, c.caption);
    EXPECT_EQ(l.TakAborts, c.aborts);
  }
}

TEST(QuestionLayoutTest, CentringRoundsTowardZero) {
  EXPECT_EQ(CentreIn({0, 0, 1024, 768}, 332, 78), (TBox{346, 345, 332, 78}));
  // The box is wider than the area: (301 - 332) / 2 is -15 in integer division, so left is 100 -
  // 15 = 85, where rounding down would give 84. Vertically (101 - 78) / 2 = 11 gives 61.
  EXPECT_EQ(CentreIn({100, 50, 301, 101}, 332, 78), (TBox{85, 61, 332, 78}));
}

}  // namespace
}  // namespace zendra
