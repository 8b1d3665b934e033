// The built MivaxComm library as its callers meet it: registered and
// unregistered through its own entries, made by ProgID through the
// registry, released and unloaded, and called by mivax-filter.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "addins/server/com_client.h"
#include "foundation/registry.h"
#include "foundation/registry_store.h"
#include "foundation/tests/temp_folder.h"

namespace zendra {
namespace {

using namespace com;

constexpr const char* kClassKey =
    "\\SOFTWARE\\Classes\\CLSID\\{3AEA78CD-28AF-4180-ACC9-4D8ADB79CAD0}";
constexpr const char* kProgIDKey = "\\SOFTWARE\\Classes\\MivaxComm.VelmorCommEn";
constexpr const char* kTypeLibKey =
    "\\SOFTWARE\\Classes\\TypeLib\\{CC1E9969-9877-4C33-A2A8-1CC612CC84C3}";

class BuiltLibraryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("XDG_CONFIG_HOME", (Home / "config").c_str(), 1);
    setenv("XDG_DATA_HOME", (Home / "data").c_str(), 1);
    // The machine root of the program folder, which the library reads.
    SetRegistryFiles(Home / "config" / "zendra" / "user.reg",
                     std::filesystem::path(Library).parent_path() / "system.reg");
    HRESULT result = S_OK;
    Module = TServerModule::Load(Library, result);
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

  testing::TempFolder Home;
  const std::string Library = std::filesystem::canonical(MIVAX_LIBRARY).string();
  std::shared_ptr<TServerModule> Module;
};

TEST_F(BuiltLibraryTest, RegistrationWritesTheClassKeysAndRemovesThemAgain) {
  const std::string classKey = kClassKey;
  const std::pair<std::string, std::string> keys[] = {
      {classKey, "VelmorCommEn Object"},
      {classKey + "\\InprocServer32", Library},
      {classKey + "\\ProgID", "MivaxComm.VelmorCommEn"},
      {classKey + "\\Version", "1.0"},
      {classKey + "\\TypeLib", "{CC1E9969-9877-4C33-A2A8-1CC612CC84C3}"},
      {std::string(kProgIDKey), "VelmorCommEn Object"},
      {std::string(kProgIDKey) + "\\Clsid", "{3AEA78CD-28AF-4180-ACC9-4D8ADB79CAD0}"},
      {std::string(kTypeLibKey) + "\\1.0", "Zendra COM Library"},
  };
  ASSERT_EQ(Module->RegisterServer(), S_OK);
  for (const auto& [key, value] : keys) EXPECT_EQ(Default(key), value) << key;
  TRegistry registry(KEY_READ);
  registry.SetRootKey(HKEY_LOCAL_MACHINE);
  ASSERT_TRUE(registry.OpenKeyReadOnly(classKey + "\\InprocServer32"));
  EXPECT_EQ(registry.ReadString("ThreadingModel"), "Apartment");

  ASSERT_EQ(Module->UnregisterServer(), S_OK);
  for (const auto& [key, value] : keys) EXPECT_EQ(Default(key), "-") << key;
  EXPECT_EQ(Default(kTypeLibKey), "-");
}

TEST_F(BuiltLibraryTest, MadeByProgIDReleasedAndUnloadedTwice) {
  ASSERT_EQ(Module->RegisterServer(), S_OK);
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    TComObject object;
    ASSERT_EQ(CreateComObject("MivaxComm.VelmorCommEn", object), S_OK);
    TDispId id = 0;
    ASSERT_EQ(object.Dispatch->GetIDsOfNames(u"Direction", &id), S_OK);
    TVariant value;
    ASSERT_EQ(object.Dispatch->Invoke(id, DISPATCH_PROPERTYGET, {}, &value), S_OK);
    EXPECT_EQ(value.AsI4(), 1);
    EXPECT_EQ(object.Module->CanUnloadNow(), S_FALSE);
    object.Dispatch.Reset();
    EXPECT_EQ(object.Module->CanUnloadNow(), S_OK);
  }
  TComObject none;
  EXPECT_EQ(CreateComObject("MivaxComm.NoSuchClass", none), REGDB_E_CLASSNOTREG);
}

TEST_F(BuiltLibraryTest, FilterStatusReportsTheStartedEngine) {
  ASSERT_EQ(Module->RegisterServer(), S_OK);
  const std::string command = std::string("'") + MIVAX_FILTER + "' --status 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string output;
  std::array<char, 512> buffer{};
  while (fgets(buffer.data(), buffer.size(), pipe) != nullptr) output += buffer.data();
  const int status = pclose(pipe);
  EXPECT_EQ(status, 0) << output;
  EXPECT_NE(output.find("Init: True; Dir: 1"), std::string::npos) << output;

  ASSERT_EQ(Module->UnregisterServer(), S_OK);
  pipe = popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  while (fgets(buffer.data(), buffer.size(), pipe) != nullptr) {
  }
  EXPECT_NE(pclose(pipe), 0);  // no class registered
}

}  // namespace
}  // namespace zendra
