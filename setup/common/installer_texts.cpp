/*
 * Fetches interface texts by number and language as UTF-16 and holds the face name of the setup
 * windows. ChooseInstallerFont sets that name and ApplyInstallerFont copies it, so a font filled
 * before the choice keeps "Arial".
 */
#include "setup/common/installer_texts.h"

#include "foundation/code_pages.h"
#include "foundation/key_maps.h"
#include "foundation/language_codes.h"

namespace zendra {
namespace {

std::string& FontName() {
  static std::string name = "Arial";
  return name;
}

}  // namespace

void GetInstallerText(TLangIndex Lang, int Id, bool Force, std::u16string& Text) {
  Text.clear();
  if (Id < 1 || Id > kInstallerTextCount) return;
  // Ids count from 1 and columns from 0: Id 3 in column 1 (English) is entry (3 - 1) * 7 + 1 = 15.
  const std::size_t index =
      static_cast<std::size_t>((Id - 1) * kInstallerTextColumns + TextColumnOfLanguage(Lang));
  Text = AnsiToWideLang(InstallerTexts[index], Lang, Force);
}

std::u16string GetInstallerText(TLangIndex Lang, int Id, bool Force) {
  std::u16string text;
  GetInstallerText(Lang, Id, Force, text);
  return text;
}

const std::string& InstallerFontName() { return FontName(); }

void ChooseInstallerFont(const TFontCharsetQuery& FontSupportsCharset) {
  constexpr std::string_view charset = "EASTEUROPE_CHARSET";
  FontName() = "Arial";
  if (FontSupportsCharset && !FontSupportsCharset("Arial", charset) &&
      FontSupportsCharset("Tahoma", charset)) {
    FontName() = "Tahoma";
  }
}

void ApplyInstallerFont(TInstallerFont& Font, TLangIndex Lang) {
  Font.Name = InstallerFontName();
  Font.Charset = Lang < DefaultKeyMaps.size() ? DefaultKeyMaps[Lang].Charset : 1;
}

}  // namespace zendra
