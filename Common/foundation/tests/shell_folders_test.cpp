#include "foundation/shell_folders.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "foundation/registry.h"
#include "foundation/system_info.h"
#include "temp_folder.h"

namespace zendra {
namespace {

constexpr std::string_view kShellFoldersKey =
    "\\Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders";

using testing::ScopedEnv;

class ShellFoldersTest : public ::testing::Test {
 protected:
  void SetUp() override { UseInMemoryRegistry(); }
  void TearDown() override {
    SetShellFolderQuery(XdgShellFolder);
    UseInMemoryRegistry();
  }

  static void WriteFolder(HKEY root, std::string_view name, std::string_view value) {
    TRegistry reg;
    reg.SetRootKey(root);
    ASSERT_TRUE(reg.OpenKey(kShellFoldersKey, true));
    reg.WriteString(name, value);
  }
};

TEST_F(ShellFoldersTest, WithoutTheShellTheRegistryValuesStandIn) {
  SetShellFolderQuery(nullptr);
  struct Case {
    const char* name;
    bool machineValues;
    int csidl;
    std::string expected;
  };
  const Case cases[] = {
      {"common programs from the machine", true, 23, "/m/programs/"},
      {"common programs without the machine's", false, 23, "/u/programs/"},
      {"common desktop from the machine", true, 25, "/m/desktop/"},
      {"common desktop without the machine's", false, 25, "/u/desktop/"},
      {"user desktop ignores the machine", true, 0, "/u/desktop/"},
      {"user programs", true, 2, "/u/programs/"},
      {"application data, slash kept", false, 26, "/u/data/"},
      {"no fall-back for other ids", true, 5, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UseInMemoryRegistry();
    WriteFolder(HKEY_CURRENT_USER, "Desktop", "/u/desktop");
    WriteFolder(HKEY_CURRENT_USER, "Programs", "/u/programs");
    WriteFolder(HKEY_CURRENT_USER, "AppData", "/u/data/");
    if (c.machineValues) {
      WriteFolder(HKEY_LOCAL_MACHINE, "Common Programs", "/m/programs");
      WriteFolder(HKEY_LOCAL_MACHINE, "Common Desktop", "/m/desktop");
    }
    EXPECT_EQ(GetSpecialFolder(c.csidl), c.expected);
  }
}

TEST_F(ShellFoldersTest, MissingOrMistypedValuesGiveNothing) {
  SetShellFolderQuery(nullptr);
  EXPECT_EQ(GetSpecialFolder(26), "");
  TRegistry reg;
  ASSERT_TRUE(reg.OpenKey(kShellFoldersKey, true));
  reg.WriteInteger("AppData", 7);
  EXPECT_EQ(GetSpecialFolder(26), "");
  EXPECT_EQ(GetShellFolderAppData(false), "");
}

TEST_F(ShellFoldersTest, TheShellsAnswerComesFirstAndAnEmptyOneFallsBack) {
  WriteFolder(HKEY_CURRENT_USER, "Desktop", "/u/desktop");
  WriteFolder(HKEY_CURRENT_USER, "AppData", "/u/data");
  SetShellFolderQuery([](int csidl) { return csidl == 26 ? std::string("/shell/data") : ""; });
  EXPECT_EQ(GetSpecialFolder(26), "/shell/data/");
  EXPECT_EQ(GetSpecialFolder(0), "/u/desktop/");
}

TEST_F(ShellFoldersTest, XdgFoldersFollowTheEnvironment) {
  testing::TempFolder home;
  const std::string h = home.path().string();
  std::filesystem::create_directories(home / "cfg");
  testing::WriteFileBytes(home / "cfg" / "user-dirs.dirs",
                          "# written by xdg-user-dirs-update\n"
                          "XDG_DOCUMENTS_DIR=\"$HOME/Dokumenty\"\n"
                          "XDG_DESKTOP_DIR=\"$HOME/Pulpit\"\n");
  ScopedEnv homeEnv("HOME", h);
  ScopedEnv config("XDG_CONFIG_HOME", h + "/cfg");
  ScopedEnv data("XDG_DATA_HOME", h + "/data/");
  ScopedEnv dirs("XDG_DATA_DIRS", "/opt/share:/usr/share");
  EXPECT_EQ(XdgShellFolder(0), h + "/Pulpit");
  EXPECT_EQ(XdgShellFolder(2), h + "/data/applications");
  EXPECT_EQ(XdgShellFolder(23), "/opt/share/applications");
  EXPECT_EQ(XdgShellFolder(26), h + "/data");
  EXPECT_EQ(XdgShellFolder(25), "");
  EXPECT_EQ(GetSpecialFolder(26), h + "/data/");

  // Unset (or relative) settings take their defaults under $HOME.
  ScopedEnv noConfig("XDG_CONFIG_HOME", std::nullopt);
  ScopedEnv relativeData("XDG_DATA_HOME", "relative");
  ScopedEnv noDirs("XDG_DATA_DIRS", std::nullopt);
  EXPECT_EQ(XdgShellFolder(0), h + "/Desktop");
  EXPECT_EQ(XdgShellFolder(26), h + "/.local/share");
  EXPECT_EQ(XdgShellFolder(23), "/usr/local/share/applications");
}

TEST_F(ShellFoldersTest, TheDataFolderIsMadeUnderTheApplicationData) {
  testing::TempFolder root;
  const std::string appData = (root / "deep" / "data").string();
  SetShellFolderQuery([&](int csidl) { return csidl == 26 ? appData : ""; });
  std::string dir;
  GetProductDataDir(15, dir);
  EXPECT_EQ(dir, appData + "/Selvane3/");
  EXPECT_TRUE(std::filesystem::is_directory(dir));
  // An existing folder is taken as it is.
  GetProductDataDir(15, dir);
  EXPECT_EQ(dir, appData + "/Selvane3/");
}

TEST_F(ShellFoldersTest, TheDataFolderFallsBackOnTheProgramFolder) {
  testing::TempFolder root;
  // A file where the folder should be: it cannot be made.
  testing::WriteFileBytes(root / "file", "x");
  const std::string blocked = (root / "file").string();
  SetShellFolderQuery([&](int csidl) { return csidl == 26 ? blocked : ""; });
  std::string dir;
  GetProductDataDir(15, dir);
  EXPECT_EQ(dir, ProgramDirectory());
  // Products below 10 never use the application data.
  SetShellFolderQuery([&](int) { return (root / "ok").string(); });
  GetProductDataDir(9, dir);
  EXPECT_EQ(dir.find("Selvane3"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(root / "ok"));
}

}  // namespace
}  // namespace zendra
