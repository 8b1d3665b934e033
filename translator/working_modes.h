// The working mode of the program from its command line.
#pragma once

#include <string>
#include <vector>

#include "foundation/lang_types.h"

namespace zendra {

// The first argument (without the program's name), compared exactly with the
// dictionary switch of the foreign language ("/slzewen": 5), that of the
// native language ("/slzewpl": 6) and the translator switch of the native
// language ("/transpl": 2); anything else, or none, is 1. The switches are
// those of the product set by SetAppId.
TWorkingMode ChooseWorkingMode(const std::vector<std::string>& Arguments);

// The translator modes 1, 2, 3, 4, 7 and 8, in which the main window is the
// program's window; the others are the dictionary modes.
bool IsTranslatorMode(TWorkingMode Mode);

}  // namespace zendra
