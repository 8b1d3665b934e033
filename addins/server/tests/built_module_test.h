// A built in-process server library loaded by its path, over registry files
// of the test's own: the user root in a temporary home, the machine root
// beside the library, where the installation keeps it.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>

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

  // The identities a server registers under.
  struct TServerKeys {
    const char* Clsid;  // "{...}"
    const char* ProgID;
    const char* ObjectName;  // the default value of the class and ProgID keys
    const char* TypeLib;     // "{...}"
    const char* TypeLibName;
  };
  // Registration writes every key of Keys into the machine root, with the
  // library's path and its threading model; unregistration removes them all.
  void ExpectRegistrationRoundTrip(const TServerKeys& Keys) {
    const std::string classKey = std::string("\\SOFTWARE\\Classes\\CLSID\\") + Keys.Clsid;
    const std::string progIDKey = std::string("\\SOFTWARE\\Classes\\") + Keys.ProgID;
    const std::string typeLibKey = std::string("\\SOFTWARE\\Classes\\TypeLib\\") + Keys.TypeLib;
    const std::pair<std::string, std::string> keys[] = {
        {classKey, Keys.ObjectName},
        {classKey + "\\InprocServer32", Library},
        {classKey + "\\ProgID", Keys.ProgID},
        {classKey + "\\Version", "1.0"},
        {classKey + "\\TypeLib", Keys.TypeLib},
        {progIDKey, Keys.ObjectName},
        {progIDKey + "\\Clsid", Keys.Clsid},
        {typeLibKey + "\\1.0", Keys.TypeLibName},
    };
    ASSERT_EQ(Module->RegisterServer(), com::S_OK);
    for (const auto& [key, value] : keys) EXPECT_EQ(Default(key), value) << key;
    TRegistry registry(KEY_READ);
    registry.SetRootKey(HKEY_LOCAL_MACHINE);
    ASSERT_TRUE(registry.OpenKeyReadOnly(classKey + "\\InprocServer32"));
    EXPECT_EQ(registry.ReadString("ThreadingModel"), "Apartment");

    ASSERT_EQ(Module->UnregisterServer(), com::S_OK);
    for (const auto& [key, value] : keys) EXPECT_EQ(Default(key), "-") << key;
    EXPECT_EQ(Default(typeLibKey), "-");
  }

  TempFolder Home;
  const std::string Library;
  std::shared_ptr<com::TServerModule> Module;
};

}  // namespace zendra::testing
