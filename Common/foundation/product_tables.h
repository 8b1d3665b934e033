// Per-product and per-language constant tables.
//
// Per-product tables are indexed by product 1..15 and working mode 1..8; only
// row 15 is this system's, the other rows are empty. Per-language tables are
// indexed by TLangIndex; only Polish and English hold lists, apart from the
// names and bitmaps given for all eight languages. A row or language outside
// a table gives the empty string (or 0). Strings are Windows-1250.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "foundation/lang_types.h"

namespace zendra {

// --- Per product ---
std::string_view ProductRegistryKeys(TAppId app);  // "SOFTWARE\Velmor\Dravolt3"
// Product key + "\EngPol", "\PolEng", ... "\TransPlik" (modes 7 and 8 share it).
std::string ModeRegistryKeys(TAppId app, TWorkingMode mode);
// Product key + "\SlowEng" in the odd modes, + "\SlowPol" in the even ones.
std::string DictWindowRegistryKeys(TAppId app, TWorkingMode mode);
std::string_view ModeCaptions(TAppId app, TWorkingMode mode);
// The domain codes of the default text profiles, in profile order: for this
// product the 71 codes 0..71 but 56, the general domain first and the others
// in the order of their Polish names. Empty for any other product.
std::span<const std::uint8_t> DefaultProfileDomains(TAppId app);
// which: 1 the name in the native language, 2 in the foreign one.
std::string_view ProductNames(TAppId app, int which);
std::string_view ProductIdentifier(TAppId app);  // the per-user data folder's name
std::string_view ModeIconNames(TAppId app, TWorkingMode mode);
std::string_view HelpFiles(TAppId app);   // first interface language
std::string_view HelpFiles2(TAppId app);  // second interface language
std::string_view GrammarHelpFiles(TAppId app);
int GrammarHelpContexts(TAppId app);
std::string_view GrammarHelpFiles2(TAppId app);
int GrammarHelpContexts2(TAppId app);
std::string_view TensesHelpFiles(TAppId app);
int TensesHelpContexts(TAppId app);
std::string_view DictWindowHelpFiles(TAppId app);
std::string_view DictWindowHelpFiles2(TAppId app);
// direction: 1 foreign to native, 2 native to foreign; pane: 1 upper, 2 lower.
std::string_view PaneTemplateFiles(TAppId app, int direction, int pane);

// --- Per language ---
// Command-line switches that start the dictionary window of a source language
// ("/slzewpl", "/slzewen") and the translator of one ("/transpl"); the other
// entries are empty.
std::string_view DictionarySwitches(TLangIndex lang);
std::string_view TranslatorSwitches(TLangIndex lang);
std::string_view CategoryLetters(TLangIndex lang);
std::string_view FlagBitmapNames(TLangIndex lang);  // "FLAGA_PL" ...
// "TLUMACZON" + the two-letter names of both languages, "TLUMACZONENPL" ...
std::string TranslatedBitmapNames(TLangIndex source, TLangIndex target);

// Tag lists ("<a><b>..."), tested for membership.
std::string_view FrequentWordLists(TLangIndex lang);
std::string_view TextLanguageWordLists(TLangIndex lang);
std::string_view CompoundPhraseLists(TLangIndex lang);
std::string_view NonEntryPhraseLists(TLangIndex lang);
std::string_view DemonstrativeQuestionPhrases(TLangIndex lang);
std::string_view StressedPronounPhrases(TLangIndex lang);
std::string_view DecadePhrases(TLangIndex lang);

}  // namespace zendra
