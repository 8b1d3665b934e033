/*
 * Turns a measured text, a kind and two optional parts into positions and sizes for the question
 * dialog, without touching a widget. LayoutQuestion works downwards: the kind fixes the width the
 * buttons need, that and the text fix the label, and the label fixes the client size. The buttons
 * are placed last, measured up from the bottom edge. CentreIn then serves to place a form of that
 * size within a rectangle.
 */
#include "configuration/ui/question_layout.h"

#include <algorithm>

namespace zendra {

int QuestionWrapWidth(int TextWidth) { return std::clamp(TextWidth, 0, kQuestionLabelMaxWidth); }

TQuestionLayout LayoutQuestion(const TQuestionLayoutInput& In) {
  TQuestionLayout out;
  // A kind outside 0..4, such as 7, becomes 2 before anything is derived from it, so out.Kind, the
  // buttons and Esc agree.
  const int kind = In.Kind >= 0 && In.Kind <= 4 ? In.Kind : 2;
  out.Kind = kind;

  constexpr int bw = kQuestionButtonWidth;
  constexpr int gap = kQuestionButtonGap;
  int needed = 0;  // width taken by the buttons
  switch (kind) {
    case 0:
    case 4:
      needed = bw;
      break;
    case 1:
      needed = bw + gap + bw;
      break;
    case 3:
      needed = kQuestionLabelMinWidth;
      break;
    default:
      // 97 + 8 + 97 + 8 + 97 = 307, more than the label's minimum of 300, so a short text in kind
      // 2 gets a label 307 wide.
      needed = bw + gap + bw + gap + bw;
      break;
  }

  out.Label = {kQuestionLabelLeft, kQuestionLabelTop,
               std::max({QuestionWrapWidth(In.TextWidth), kQuestionLabelMinWidth, needed}),
               std::max(In.TextHeight, 0)};

  out.TakShown = kind != 3;
  out.NieShown = kind == 1 || kind == 2;
  out.AnulujShown = kind == 2;
  // btnAnuluj is the cancel button by design; btnNie in kind 1 and btnTak
  // in kinds 0 and 4 are too. Esc reaches the one that is shown.
  if (kind == 0 || kind == 4) out.EscapeButton = TQuestionButton::Tak;
  if (kind == 1) out.EscapeButton = TQuestionButton::Nie;
  if (kind == 2) out.EscapeButton = TQuestionButton::Anuluj;
  out.TakAborts = kind == 4;
  out.TakCaption = kind == 0   ? TTakCaption::Ok
                   : kind == 4 ? TTakCaption::Abort
                               : TTakCaption::Unchanged;
  out.FocusTak = kind != 3;
  out.Modal = kind != 3 && kind != 4;

  // The label's top margin is repeated under it: a label 20 high ends at 36 and the next part
  // starts at 52.
  const int below = 2 * out.Label.Top + out.Label.Height;
  out.CheckBoxShown = In.ShowDontAsk;
  out.CheckBox = {out.Label.Left, below, 0, 0};
  out.ProgressShown = In.ShowProgress;
  out.Progress = {out.Label.Left, below, out.Label.Width, 0};

  out.ClientWidth = 2 * out.Label.Left + out.Label.Width;
  const int buttonsAndMargin = kQuestionButtonHeight + gap;
  if (out.CheckBoxShown) {
    out.ClientHeight = below + kQuestionCheckBoxHeight + out.Label.Top + buttonsAndMargin;
  } else if (out.ProgressShown) {
    out.ClientHeight = below + kQuestionProgressHeight + out.Label.Top + buttonsAndMargin;
  } else {
    out.ClientHeight = below + buttonsAndMargin;
  }

  // The height reserves 8 under the buttons but they stand 6 from the edge, which leaves 2 more
  // above them.
  const int top = out.ClientHeight - kQuestionButtonBottomMargin - kQuestionButtonHeight;
  // The shown buttons are centred as one block: in kind 0 with a label of 300, x is 16 + 203 / 2 =
  // 117.
  const int x = out.Label.Left + (out.Label.Width - needed) / 2;
  out.Tak = {x, top, bw, kQuestionButtonHeight};
  out.Nie = {out.Tak.Left + bw + gap, top, bw, kQuestionButtonHeight};
  out.Anuluj = {out.Nie.Left + bw + gap, top, bw, kQuestionButtonHeight};
  return out;
}

TBox CentreIn(const TBox& Rect, int Width, int Height) {
  return {Rect.Left + (Rect.Width - Width) / 2, Rect.Top + (Rect.Height - Height) / 2, Width,
          Height};
}

}  // namespace zendra
