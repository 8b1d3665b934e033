/*
 * Chooses character sets, letter coding and code-page handling by language. CopyFontSettings takes
 * the character set from LanguageCharset, which looks at LiteryPodobne on each call, so a font
 * filled before that option changes keeps its old set until it is copied again.
 */
#include "configuration/language_fonts.h"

#include "configuration/settings.h"
#include "foundation/key_maps.h"
#include "foundation/language_codes.h"

namespace zendra {

int LanguageCharset(TLangIndex Lang) {
  if (Lang >= DefaultKeyMaps.size()) return kDefaultCharset;
  const TMapKeysInfo& info = DefaultKeyMaps[Lang];
  return Settings().LiteryPodobne ? info.SimilarCharset : info.Charset;
}

void CopyFontSettings(TFont& Dest, const TFont& Source, TLangIndex Lang, int Parts) {
  if (Parts & kFontFace) Dest.Name = Source.Name;
  if (Parts & kFontSize) Dest.Size = Source.Size;
  if (Parts & kFontCharset) Dest.Charset = LanguageCharset(Lang);
  if (Parts & kFontStyle) Dest.Style = Source.Style;
  if (Parts & kFontColour) Dest.Color = Source.Color;
}

std::string ConvertSimilarLetters(std::string_view Text, TLangIndex Lang, bool Similar,
                                  bool FromInternal) {
  // The range test stands before the record is read, so an index past the table is never used on
  // it.
  if (!Similar || Lang >= DefaultKeyMaps.size() || !DefaultKeyMaps[Lang].InternalLetters) {
    return std::string(Text);
  }
  return FromInternal ? LangTextFromInternal(Text, Lang) : LangTextToInternal(Text, Lang);
}

bool TTransUstawienia::IsSystemCodePageFor(TLangIndex Lang) const {
  switch (Lang) {
    case kLangPolish:
    case kLangHungarian:
      return AnsiCodePage == 1250;
    case kLangRussian:
      return AnsiCodePage == 1251;
    case kLangFrench:
    case kLangItalian:
    case kLangSpanish:
      return AnsiCodePage == 1252;
    case kLangGerman:
      return AnsiCodePage == 1250 || AnsiCodePage == 1252;
    case kLangEnglish:
      return true;
    default:
      return false;
  }
}

bool TTransUstawienia::NeedsCodePageWorkaround(TLangIndex Lang) const {
  // With similar letters off and either flag on, Russian gives true on code page 1250 and false on
  // 1251; English gives false on any.
  return (NT5OrLater || CzcionkaW2K) && !LiteryPodobne && !IsSystemCodePageFor(Lang);
}

}  // namespace zendra
