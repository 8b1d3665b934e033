// The program's manual: one HTML file per interface language in the "help"
// folder beside the program, with a section per window, and the page of
// irregular verbs beside it. The help commands and F1 open them through the
// desktop.
#pragma once

#include <filesystem>
#include <string_view>

#include "foundation/lang_types.h"

namespace zendra {

// "<program folder>/help/zendra-pl.html" for the Polish interface,
// "zendra-en.html" for any other.
std::filesystem::path ManualFile(TLangIndex InterfaceLanguage);

// "<program folder>/help/irregular-verbs-pl.html" or "-en.html": the
// irregular verbs with their past and participle, the help of English
// tenses.
std::filesystem::path IrregularVerbsFile(TLangIndex InterfaceLanguage);

// Sections of the manual (anchors of the file).
inline constexpr std::string_view kManualTranslator = "translator";
inline constexpr std::string_view kManualDictionary = "dictionary";
// Where the program shows English grammar: the help of English grammar.
inline constexpr std::string_view kManualGrammar = "grammar";

// Opens File at Section (none when empty) through the desktop; a missing
// file is told with its name (text 104).
void OpenHelpPage(const std::filesystem::path& File, std::string_view Section);
// The manual of the interface language at Section.
void OpenManual(std::string_view Section);
// The irregular verbs' page of the interface language.
void OpenIrregularVerbs();

}  // namespace zendra
