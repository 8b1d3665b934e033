// The registry storage of the working mode's settings, as the program uses
// it: loaded once at start-up (with the dictionaries of the mode, then the
// windows' "loaded" and interface handlers), saved when the main form
// closes.
#pragma once

#include <functional>

namespace zendra {

// The settings object's load and save of the working mode. Until the
// settings' registry storage is linked in, these are empty and the program
// runs on the defaults of InitDefaults.
struct TModeSettingsStorage {
  std::function<void(bool Full)> LoadTranslator;
  std::function<void(bool Full)> LoadDictionaryWindow;
  std::function<bool()> SaveTranslator;
};
TModeSettingsStorage& ModeSettingsStorage();

// In the dictionary modes the dictionary-window settings, in every other
// mode the translator settings, read in full. Failures are reported by the
// settings object; an exception that still comes out is reported with text
// 129 and the start-up goes on.
void LoadModeSettings();
// The translator settings; false when they could not all be written.
bool SaveModeSettings();

}  // namespace zendra
