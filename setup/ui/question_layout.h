// The arrangement of the setup tools' question dialog for one question, as a
// pure function of the label's measured size and the buttons' widths.
//
// Kinds: 0 OK, 1 Yes/No, 2 OK/Cancel, 3 Yes/No/Cancel; any other kind is
// laid out as 0.
#pragma once

namespace zendra::setup {

inline constexpr int kAskButtonGap = 8;

struct TAskLayoutInput {
  int Kind = 0;
  int LabelLeft = 16;
  int LabelTop = 16;
  // The label after the text was put in it (its natural size, word wrap on).
  int LabelWidth = 0;
  int LabelHeight = 0;
  int TakWidth = 97;
  int NieWidth = 97;
  int AnulujWidth = 97;
  int TakHeight = 23;
};

struct TAskLayout {
  int LabelWidth = 0;
  int TakLeft = 0, NieLeft = 0, AnulujLeft = 0;
  int ButtonTop = 0;
  bool NieShown = false;     // shown and enabled
  bool AnulujShown = false;  // shown and enabled
  // Esc answers with btnNie (kinds 1 and 2), else with btnAnuluj.
  bool NieCancels = false;
  bool TakReadsOk = false;         // btnTak shows "OK"
  bool NieTakesAnulujText = false;  // btnNie shows btnAnuluj's caption
  int ClientWidth = 0;
  int ClientHeight = 0;
};

TAskLayout LayoutAskQuestion(const TAskLayoutInput& In);

}  // namespace zendra::setup
