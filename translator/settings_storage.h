// The registry storage of the working mode's settings, as the program uses
// it: loaded once at start-up (with the dictionaries of the mode, then the
// windows' "loaded" and interface handlers), saved when the main form
// closes.
#pragma once

namespace zendra {

// In the dictionary modes the dictionary-window settings, in every other
// mode the translator settings, read in full. Failures are reported by the
// settings object; an exception that still comes out is reported with text
// 128 (out of memory) or 129, and the start-up goes on.
void LoadModeSettings();
// The translator settings; false when they could not all be written.
bool SaveModeSettings();

}  // namespace zendra
