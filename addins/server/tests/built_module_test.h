// A built in-process server library loaded by its path, over registry files
// of the test's own: the user root in a temporary home, the machine root
// beside the library, where the installation keeps it.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "addins/server/com_client.h"
#include "foundation/registry.h"
#include "foundation/registry_store.h"
#include "foundation/tests/temp_folder.h"

namespace zendra::testing {

class TBuiltModuleTest : public ::testing::Test {
 protected:
  explicit TBuiltModuleTest(const char* LibraryFile)
      : Library(std::filesystem::canonical(LibraryFile).string()) {}

  void SetUp() override {
    setenv("XDG_CONFIG_HOME", (Home / "config").c_str(), 1);
    setenv("XDG_DATA_HOME", (Home / "data").c_str(), 1);
    SetRegistryFiles(Home / "config" / "zendra" / "user.reg",
                     std::filesystem::path(Library).parent_path() / "system.reg");
    com::HRESULT result = com::S_OK;
    Module = com::TServerModule::Load(Library, result);
    ASSERT_TRUE(Module) << std::hex << result;
  }
  void TearDown() override {
    if (Module) Module->UnregisterServer();
    Module.reset();
    UseDefaultRegistryFiles();
  }

  // The default value of a key of the machine root; "-" when the key is not
  // there.
  static std::string Default(const std::string& Key) {
    TRegistry registry(KEY_READ);
    registry.SetRootKey(HKEY_LOCAL_MACHINE);
    if (!registry.OpenKeyReadOnly(Key)) return "-";
    return registry.ValueExists("") ? registry.ReadString("") : "";
  }

  TempFolder Home;
  const std::string Library;
  std::shared_ptr<com::TServerModule> Module;
};

}  // namespace zendra::testing
