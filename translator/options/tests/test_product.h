// The product as the window tests run it: product 15 over an in-memory
// registry, the user's folders below a test folder, the dictionaries' program
// folder, and the settings' questions recorded and answered by the test.
#pragma once

#include <string>
#include <vector>

#include "foundation/tests/temp_folder.h"

namespace zendra::testing {

// The application, the identity and the folders; every question of the
// settings goes into Asked and gets Answer (read when it is asked).
void PrepareTestProduct(const TempFolder& Home, const TempFolder& ProgramFolder,
                        std::vector<std::u16string>& Asked, const int& Answer);

// How many of the questions were interface text Id in the interface language.
int CountAsked(const std::vector<std::u16string>& Asked, int Id);

}  // namespace zendra::testing
