/*
 * Turns the command line into a mode and sorts modes into two groups; arguments after the first
 * are ignored.
 */
#include "translator/working_modes.h"

#include "foundation/product_identity.h"
#include "foundation/product_tables.h"

namespace zendra {

TWorkingMode ChooseWorkingMode(const std::vector<std::string>& Arguments) {
  if (Arguments.empty()) return EngPol;
  // front() needs a non-empty vector, hence the earlier return.
  const std::string& first = Arguments.front();
  if (first == DictionarySwitches(ForeignLang)) return SlZewEngPol;
  if (first == DictionarySwitches(NativeLang)) return SlZewPolEng;
  if (first == TranslatorSwitches(NativeLang)) return PolEng;
  return EngPol;
}

bool IsTranslatorMode(TWorkingMode Mode) { return Mode != SlZewEngPol && Mode != SlZewPolEng; }

}  // namespace zendra
