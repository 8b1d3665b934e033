// A dictionary look-up prepared with the user's search preferences.
#pragma once

#include <string>

#include "configuration/setting_values.h"
#include "dictionaries/search_options.h"

namespace zendra {

// Fills Options for a look-up of Word: variant 1 from VariantFlag, variants
// 2 and 3 from TlumaczZWielkiej and TlumaczWielkimi, and the comparison flags
// 0x300 | 0x60, plus 1 for BezAkcentowDuze and 2 for BezAkcentow (both for a
// Spanish source), 4 for DeuSS, 8 for DeuZapisDwiemaLiterami and 0x90 for
// TekstArchaiczny; no rule search, and every result reset (SetSearchOptions).
// Word may be Options.Key itself.
//
// Values are the options in force for the caller: the settings object on the
// interface thread, the translation snapshot on a translation thread.
void InitSearchOptions(const std::string& Word, bool VariantFlag, TZnajdzOpcje& Options,
                       const TSettingValues& Values);

}  // namespace zendra
