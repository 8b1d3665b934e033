/*
 * Registers and unregisters a real built library through TSetupActions and checks the registry,
 * the log and the list of changes. The fixture gives each test its own home, registry files and
 * log, and the library under test writes to the system registry file beside itself. Later tests
 * cover the dry run and the ways a server file can fail.
 */
#include "setup/common/com_registration.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "foundation/message_hook.h"
#include "foundation/registry.h"
#include "foundation/registry_store.h"
#include "foundation/tests/temp_folder.h"

namespace zendra {
namespace {

namespace fs = std::filesystem;

constexpr const char* kProgIDKey = "\\SOFTWARE\\Classes\\MivaxComm.VelmorCommEn";

// The built library, alone in a folder of its own, registers itself into
// the machine root of that folder; the test reads that root through the
// same file.
class ComRegistrationTest : public ::testing::Test {
 protected:
  // The folder must exist before the library is copied into it. The machine file named here has to
  // be the one beside the library, or Registered() would look in a different registry from the one
  // the library writes.
  void SetUp() override {
    fs::create_directories(Folder);
    fs::copy_file(fs::canonical(MIVAX_LIBRARY), Library);
    SetRegistryFiles(Home / "user.reg", fs::path(Folder) / "system.reg");
    SetLogHook([this](std::string_view line) { Log.emplace_back(line); });
  }
  // The hook holds a pointer to this fixture, so it is taken off before Log is destroyed.
  void TearDown() override {
    SetLogHook({});
    UseDefaultRegistryFiles();
  }
  static bool Registered() {
    TRegistry registry(KEY_READ);
    registry.SetRootKey(HKEY_LOCAL_MACHINE);
    return registry.KeyExists(kProgIDKey);
  }
  bool Logged(std::string_view part) const {
    for (const std::string& line : Log) {
      if (line.find(part) != std::string::npos) return true;
    }
    return false;
  }

  // Home stays first: the members below are initialised from it in the order of declaration.
  testing::TempFolder Home;
  testing::ScopedEnv ConfigHome{"XDG_CONFIG_HOME", (Home / "config").string()};
  const std::string Folder = (Home / "installation").string() + "/";
  const std::string Library = Folder + "MivaxComm.so";
  std::vector<std::string> Log;
};

TEST_F(ComRegistrationTest, TheProductsLibrariesRegisterAndUnregister) {
  TSetupActions actions;
  RegisterProductDlls(15, Folder, actions);
  EXPECT_TRUE(Registered());
  // The Outlook library is not there: silent, with a line in the log.
  EXPECT_TRUE(Logged("MivaxCommOutlook.so")) << ::testing::PrintToString(Log);
  // One call is listed although two libraries were looked for: the missing one is logged without a
  // request to the actions.
  EXPECT_EQ(actions.Changes(),
            std::vector<std::string>{"call DllRegisterServer of " + Folder + "MivaxComm.so"});

  UnregisterProductDlls(15, Folder, actions);
  EXPECT_FALSE(Registered());
  EXPECT_EQ(actions.Changes().back(), "call DllUnregisterServer of " + Folder + "MivaxComm.so");

  TSetupActions none;
  RegisterProductDlls(300, Folder, none);
  EXPECT_TRUE(none.Changes().empty());
}

TEST_F(ComRegistrationTest, ADryRunLoadsNothing) {
  TRecordingSetupActions actions;
  RegisterProductDlls(15, Folder, actions);
  EXPECT_EQ(actions.Changes(),
            std::vector<std::string>{"call DllRegisterServer of " + Folder + "MivaxComm.so"});
  // The listing equals the real run's, yet the key is missing, because the recording class answers
  // 0 without loading the library.
  EXPECT_FALSE(Registered());
}

TEST_F(ComRegistrationTest, FailuresAreFalseAndLogged) {
  const std::string calls = (Home / "calls").string();
  testing::ScopedEnv counter("FAILING_SERVER_CALLS", calls);
  const std::string failing = fs::canonical(FAILING_SERVER).string();
  const std::string text = (Home / "notes.so").string();
  testing::WriteFileBytes(text, "not a library");
  // This file exists, so its case fails over the extension and not over a missing file.
  const std::string other = (Home / "server.ocx").string();
  testing::WriteFileBytes(other, "");
  struct Case {
    std::string file;
    bool unregister;
    std::string logged;
  };
  const Case cases[] = {
      {failing, false, "DllRegisterServer of " + failing + " failed"},
      {failing, true, "has no entry DllUnregisterServer"},
      {text, false, "not loaded"},
      {(Home / "missing.so").string(), false, "not a server file"},
      {(Home / "noextension").string(), false, "not a server file"},
      {other, false, "not a server library"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    // Cleared for each case, so a line logged by an earlier one cannot satisfy the check.
    Log.clear();
    TSetupActions actions;
    EXPECT_FALSE(RegisterServerFile(c.file, TServerFileKind::ByExtension, c.unregister, actions));
    EXPECT_TRUE(Logged(c.logged)) << ::testing::PrintToString(Log);
  }
  // Six cases ran, but only the first reached an entry that could be called, hence a single line.
  EXPECT_EQ(testing::ReadFileBytes(calls), "register\n");
  // A relative path is never handed to the loader's search.
  TSetupActions actions;
  EXPECT_EQ(actions.CallEntry("MivaxComm.so", "DllRegisterServer"), TSetupActions::kEntryNotCalled);
}

}  // namespace
}  // namespace zendra
