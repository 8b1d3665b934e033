// A machine for the setup tests: an in-memory registry, the XDG data folder
// in a fresh temporary home (the application-data folder of the host lists),
// an installation folder beside it, and the log lines of the run.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/registry_store.h"
#include "foundation/tests/temp_folder.h"

namespace zendra::setuptest {

class SetupTest : public ::testing::Test {
 protected:
  SetupTest();
  ~SetupTest() override;

  // <home>/data/, with its trailing '/', and <home>/install/.
  std::string DataFolder() const;
  std::string InstallFolder() const;
  // Makes the file (and its folders) with the bytes.
  void MakeFile(const std::string& Path, const std::string& Bytes = "x");

  static void SetString(HKEY Root, const std::string& Key, const std::string& Name,
                        const std::string& Value);
  static void MakeKey(HKEY Root, const std::string& Key);
  static bool KeyThere(HKEY Root, const std::string& Key);
  // The value as text ("3" for an integer); "-" when the key or value is not
  // there.
  static std::string Value(HKEY Root, const std::string& Key, const std::string& Name);
  // Every key and value of both roots, one line each, for before/after looks.
  static std::vector<std::string> RegistryLines();

  testing::TempFolder Home;
  testing::ScopedEnv DataHome;
  std::vector<std::string> Log;
};

}  // namespace zendra::setuptest
