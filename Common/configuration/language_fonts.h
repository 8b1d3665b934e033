// Fonts and character sets by the language of the text they show, and the
// similar-letter coding of a language's text.
//
// Each language's character sets come from its record in DefaultKeyMaps:
// Charset normally, SimilarCharset while the settings' LiteryPodobne is on.
// Both are the Central European set (238) for Polish and English. These read
// Settings(), so they belong to the interface thread.
#pragma once

#include <string>
#include <string_view>

#include "configuration/font.h"
#include "foundation/lang_types.h"

namespace zendra {

// DEFAULT_CHARSET (1) for an index without a record.
int LanguageCharset(TLangIndex Lang);

// Copies the Parts (kFontFace ... kFontColour) of Source into Dest, except
// that the character set is never Source's but LanguageCharset(Lang).
void CopyFontSettings(TFont& Dest, const TFont& Source, TLangIndex Lang, int Parts);

// With Similar, a language whose letters have an internal coding (the
// InternalLetters mark of its record) is converted from it (FromInternal) or
// to it; any other text comes back unchanged, Polish and English always.
std::string ConvertSimilarLetters(std::string_view Text, TLangIndex Lang, bool Similar,
                                  bool FromInternal);

}  // namespace zendra
