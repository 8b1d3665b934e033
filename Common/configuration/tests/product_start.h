// Tests of the settings: this product in the working mode, over an in-memory
// registry, with its per-user data folder below a test folder.
#pragma once

#include <cstdlib>

#include "foundation/product_identity.h"
#include "foundation/registry_store.h"
#include "foundation/tests/temp_folder.h"

namespace zendra::testing {

inline void StartProduct(TWorkingMode Mode, const TempFolder& Home) {
  UseInMemoryRegistry();
  SetAppId(15, 3, 0, 6);
  SetWorkingMode(Mode);
  setenv("XDG_DATA_HOME", (Home / "data").c_str(), 1);
}

}  // namespace zendra::testing
