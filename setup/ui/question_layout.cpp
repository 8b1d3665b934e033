/*
 * Computes the positions, size and button roles from the numbers passed in; it keeps no state, so
 * equal input gives equal output.
 */
#include "setup/ui/question_layout.h"

namespace zendra::setup {

TAskLayout LayoutAskQuestion(const TAskLayoutInput& In) {
  const int kind = In.Kind >= 0 && In.Kind <= 3 ? In.Kind : 0;
  int needed = In.TakWidth;
  if (kind == 1 || kind == 2) needed = In.TakWidth + In.NieWidth + kAskButtonGap;
  if (kind == 3) needed = In.TakWidth + In.NieWidth + In.AnulujWidth + 2 * kAskButtonGap;

  TAskLayout out;
  out.LabelWidth = In.LabelWidth < needed ? needed : In.LabelWidth;
  // Centres the row of shown buttons: kind 1 with a label of 351 needs 97 + 97 + 8 = 202, so
  // btnTak starts at 16 + 149 / 2 = 90.
  out.TakLeft = In.LabelLeft + (out.LabelWidth - needed) / 2;
  out.NieLeft = out.TakLeft + In.TakWidth + kAskButtonGap;
  out.AnulujLeft = out.NieLeft + In.NieWidth + kAskButtonGap;
  out.NieShown = kind >= 1;
  out.AnulujShown = kind == 3;
  out.NieCancels = kind == 1 || kind == 2;
  out.TakReadsOk = kind == 0 || kind == 2;
  out.NieTakesAnulujText = kind == 2;
  out.ClientWidth = 2 * In.LabelLeft + out.LabelWidth;
  out.ClientHeight = 2 * In.LabelTop + In.LabelHeight + In.TakHeight + kAskButtonGap;
  // The buttons keep their design distance from the bottom edge (95 of 124).
  out.ButtonTop = out.ClientHeight - (124 - 95);
  return out;
}

}  // namespace zendra::setup
