// The arrangement of the question dialog for one question, as a pure
// function of the text's measured size, the kind and the optional parts, in
// the form's pixels.
//
// Kinds: 0 one button "OK", 1 yes/no, 2 yes/no/cancel, 3 a wait notice
// without buttons, 4 a notice whose one button aborts. Any other kind is laid
// out and answered as kind 2, so a modal question always has its buttons.
#pragma once

namespace zendra {

struct TBox {
  int Left = 0;
  int Top = 0;
  int Width = 0;
  int Height = 0;

  bool operator==(const TBox&) const = default;
};

// The design of the form and its controls.
inline constexpr int kQuestionLabelLeft = 16;
inline constexpr int kQuestionLabelTop = 16;
inline constexpr int kQuestionLabelMinWidth = 300;
inline constexpr int kQuestionLabelMaxWidth = 400;
inline constexpr int kQuestionButtonWidth = 97;
inline constexpr int kQuestionButtonHeight = 23;
inline constexpr int kQuestionButtonGap = 8;
// The buttons keep their distance from the bottom edge: design client
// height 124, buttons at 95.
inline constexpr int kQuestionButtonBottomMargin = 124 - 95 - kQuestionButtonHeight;
inline constexpr int kQuestionCheckBoxHeight = 17;
inline constexpr int kQuestionProgressHeight = 17;
inline constexpr int kQuestionKindNoWait = 3;  // kinds 3 and 4 are shown without waiting

enum class TQuestionButton { None, Tak, Nie, Anuluj };
enum class TTakCaption { Unchanged, Ok, Abort };

struct TQuestionLayoutInput {
  // The widest line of the text laid out without wrapping.
  int TextWidth = 0;
  // The height of the text wrapped at QuestionWrapWidth(TextWidth).
  int TextHeight = 0;
  int Kind = 0;
  bool ShowDontAsk = false;
  bool ShowProgress = false;
};

struct TQuestionLayout {
  int Kind = 0;  // the kind as it is answered (0..4)
  TBox Label;
  // Buttons: each is enabled exactly when it is shown.
  TBox Tak, Nie, Anuluj;
  bool TakShown = false, NieShown = false, AnulujShown = false;
  // The button that Esc presses; None leaves Esc without effect.
  TQuestionButton EscapeButton = TQuestionButton::None;
  // btnTak fires the dialog's abort event instead of answering.
  bool TakAborts = false;
  TTakCaption TakCaption = TTakCaption::Unchanged;
  bool CheckBoxShown = false;
  TBox CheckBox;  // only Left and Top are set; the control keeps its size
  bool ProgressShown = false;
  TBox Progress;  // Left, Top and Width; the bar keeps its height
  bool FocusTak = false;
  bool Modal = false;
  int ClientWidth = 0;
  int ClientHeight = 0;
};

// The width at which the text is wrapped: its one-line width, at most 400.
// A word wider than that is broken inside the word.
int QuestionWrapWidth(int TextWidth);

TQuestionLayout LayoutQuestion(const TQuestionLayoutInput& In);

// The top-left corner that centres a Width x Height form in Rect (halves
// rounded toward zero).
TBox CentreIn(const TBox& Rect, int Width, int Height);

}  // namespace zendra
