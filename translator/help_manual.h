// The program's manual: one HTML file per interface language in the "help"
// folder beside the program, with a section per window. The help commands
// and F1 open it through the desktop.
#pragma once

#include <filesystem>
#include <string_view>

#include "foundation/lang_types.h"

namespace zendra {

// "<program folder>/help/zendra-pl.html" for the Polish interface,
// "zendra-en.html" for any other.
std::filesystem::path ManualFile(TLangIndex InterfaceLanguage);

// Sections of the manual (anchors of the file).
inline constexpr std::string_view kManualTranslator = "translator";
inline constexpr std::string_view kManualDictionary = "dictionary";

// Opens the manual of the interface language at Section through the
// desktop; a missing manual is told with the file's name (text 104).
void OpenManual(std::string_view Section);

}  // namespace zendra
