// The dictionary set of a translator mode over the bundled dictionary files
// the build made (ZENDRA_DICTIONARY_DIR, defined by each test of data/), with
// no user data.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "dictionaries/dictionary_set.h"
#include "foundation/product_identity.h"

namespace zendra {

inline std::unique_ptr<TDictionarySet> LoadBundledDictionaries(TWorkingMode mode) {
  SetAppId(15, 3, 0, 6);
  SetWorkingMode(mode);
  auto s = std::make_unique<TDictionarySet>();
  s->ProgramFolder = std::string(ZENDRA_DICTIONARY_DIR) + "/";
  const std::string nowhere = ::testing::TempDir() + "/no-data/";
  s->LoadDictionaries(false, nowhere + "none.su", nowhere, true);
  return s;
}

}  // namespace zendra
