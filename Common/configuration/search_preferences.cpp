/*
 * Translates the user's search options into comparison flags and passes them on to
 * SetSearchOptions; the source language comes from SourceLang, not from Values.
 */
#include "configuration/search_preferences.h"

#include "foundation/product_identity.h"

namespace zendra {

void InitSearchOptions(const std::string& Word, bool VariantFlag, TZnajdzOpcje& Options,
                       const TSettingValues& Values) {
  const bool spanish = SourceLang == kLangSpanish;
  TCompareFlags flags = 0x300;
  if (Values.BezAkcentowDuze || spanish) flags |= 1;
  if (Values.BezAkcentow || spanish) flags |= 2;
  if (Values.DeuSS) flags |= 4;
  if (Values.DeuZapisDwiemaLiterami) flags |= 8;
  // No bits overlap, so adding works like OR: 0x300 + 0x60 is 0x360, and 0x90 more makes 0x3F0.
  flags += 0x60;
  if (Values.TekstArchaiczny) flags += 0x90;
  // Key is taken by value first, so Word may alias Options.Key.
  SetSearchOptions(Word, VariantFlag, Values.TlumaczZWielkiej, Values.TlumaczWielkimi, flags, false,
                   false, Options);
}

}  // namespace zendra
