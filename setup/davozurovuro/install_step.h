// The configurator's "--install": what an installation into a folder writes,
// without a window. Run from the installation folder (whose machine store
// the registration uses); running it again leaves the same state.
//   - "Katalog" under the product's key of HKEY_CURRENT_USER;
//   - the desktop entries of the product's shortcuts whose caption is in the
//     interface language, in the program group's folder of the menu and on
//     the desktop (an entry of the same name that is not the product's stays);
//   - the add-in libraries' registration;
//   - the office converters, when the office program is found.
#pragma once

#include <string>

#include "foundation/lang_types.h"
#include "setup/common/setup_actions.h"

namespace zendra {

// False when a step failed (each failure is logged); the other steps still
// run.
bool InstallProduct(TAppId ProductId, const std::string& Folder, TSetupActions& Actions);

// The shortcuts of the product in Folder: written into the menu group of
// Lang and the desktop; false when one could not be written.
bool WriteProductShortcuts(TAppId ProductId, const std::string& Folder, TLangIndex Lang);

}  // namespace zendra
