// The interface texts of the setup tools and their window font.
//
// Entry (Id, column) is InstallerTexts[(Id - 1) * 7 + column], Id 1..320,
// columns as in the main interface-text table (0 Polish in Windows-1250,
// 1 English in Windows-1252, then French, German, Italian, Spanish, Russian).
// Only the numbers the configurator and the uninstaller show have texts, in
// Polish and English; every other entry is empty.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "foundation/lang_types.h"

namespace zendra {

inline constexpr int kInstallerTextCount = 320;
inline constexpr int kInstallerTextColumns = 7;
inline constexpr int kInstallerTextEntries = kInstallerTextCount * kInstallerTextColumns;

extern const std::array<std::string_view, kInstallerTextEntries> InstallerTexts;

// Text Id in the column of Lang (TextColumnOfLanguage) in UTF-16 by
// AnsiToWideLang (cell, Lang, Force); empty for an Id outside 1..320.
void GetInstallerText(TLangIndex Lang, int Id, bool Force, std::u16string& Text);
std::u16string GetInstallerText(TLangIndex Lang, int Id, bool Force = false);

// Whether a font family offers the named character set ("EASTEUROPE_CHARSET").
using TFontCharsetQuery = std::function<bool(std::string_view Face, std::string_view CharsetName)>;

// The face of the setup windows; "Arial" until ChooseInstallerFont ran.
const std::string& InstallerFontName();
// "Arial", unless Arial lacks the East European set and Tahoma has it: then
// "Tahoma". An empty query keeps "Arial". Run once at start-up.
void ChooseInstallerFont(const TFontCharsetQuery& FontSupportsCharset);

// A window font as the setup code sets it; the window layer applies both.
struct TInstallerFont {
  std::string Name;
  int Charset = 1;  // DEFAULT_CHARSET
};

// Name := InstallerFontName; Charset := the character set of Lang in the
// language table (DefaultKeyMaps; 238 for Polish and English), DEFAULT_CHARSET
// for an index outside it.
void ApplyInstallerFont(TInstallerFont& Font, TLangIndex Lang);

}  // namespace zendra
