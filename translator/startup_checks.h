// What the start-up tells the user when the program cannot work as usual: a
// settings file that was damaged, dictionaries that are not there.
#pragma once

#include <filesystem>
#include <string>

#include "configuration/settings.h"
#include "foundation/lang_types.h"

namespace zendra {

struct TDamagedRegistryFile;

// The message about a damaged settings file, in the interface language Lang.
std::u16string DamagedSettingsText(TLangIndex Lang, const TDamagedRegistryFile& Damaged);
// The message about the main dictionary File missing from (or unreadable in)
// Folder, in the interface language Lang.
std::u16string MissingDictionariesText(TLangIndex Lang, const std::filesystem::path& Folder,
                                       const std::string& File);

// The main dictionary file of the working mode, when it cannot be read in
// the dictionary folder; empty when it is there.
std::string MissingMainDictionary();

// Tells the user when the dictionaries of the working mode are not there and
// turns the translate commands of the main window off until a later load of
// the settings (a direction switch) finds them. Checks now and after every
// load of the settings (the handler is removed through LoadedHandlers.Remove).
THandlerId WatchDictionaryFolder();
// The check once, without watching.
void CheckDictionaryFolder();

}  // namespace zendra
