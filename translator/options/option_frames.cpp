/*
 * Creates the three frames and passes ownership of each to the dialog. The page names must match
 * the dialog's frame slots, or InstallFrame refuses the frame.
 */
#include "translator/options/option_frames.h"

#include "translator/options/keyboard_frame.h"
#include "translator/options/options_dialog.h"
#include "translator/options/polish_grammar_frame.h"
#include "translator/options/speech_frame.h"

namespace zendra {

void InstallOptionFrames(TfrmOpcjeTrans& Dialog) {
  Dialog.InstallFrame("tabKlawiatura", std::make_unique<TfraOpcjeKlawiatura>());
  Dialog.InstallFrame("tabGadanie", std::make_unique<TfraOpcjeGadanie>());
  Dialog.InstallFrame("tabGramatykaPL", std::make_unique<TfraOpcjeGramatykaPl>());
}

}  // namespace zendra
