// The installation step over a fixture installation: the folder is read
// back, the shortcuts point at the installed programs, and the add-in
// library is registered where its callers look for it.
#include "setup/davozurovuro/install_step.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "addins/server/com_client.h"
#include "foundation/install_dir.h"
#include "foundation/product_identity.h"
#include "foundation/registry_store.h"
#include "foundation/shell_folders.h"
#include "foundation/tests/temp_folder.h"

namespace zendra {
namespace {

namespace fs = std::filesystem;

class InstallStepTest : public ::testing::Test {
 protected:
  InstallStepTest() {
    SetAppId(15, 3, 0, 0);
    SetShellFolderQuery(XdgShellFolder);
    fs::create_directories(Folder);
    fs::create_directories(Home / "Desktop");
    // The library's own registry: its folder's machine root, the user root
    // of the environment.
    SetRegistryFiles(Home / "config" / "zendra" / "user.reg", Folder / "system.reg");
    fs::copy_file(MIVAX_LIBRARY, Folder / "MivaxComm.so");
    for (const char* program : {"Zendra", "Davozurovuro"})
      testing::WriteFileBytes(Folder / program, "#!/bin/sh\n");
  }
  ~InstallStepTest() override { UseDefaultRegistryFiles(); }

  // Every desktop entry of the menu and the desktop, with its text.
  std::map<std::string, std::string> Entries() const {
    std::map<std::string, std::string> entries;
    for (const fs::path& folder : {Home / "data" / "applications", Home / "Desktop"}) {
      if (!fs::exists(folder)) continue;
      for (const fs::directory_entry& e : fs::recursive_directory_iterator(folder)) {
        if (e.is_regular_file())
          entries[fs::relative(e.path(), Home.path()).string()] = testing::ReadFileBytes(e.path());
      }
    }
    return entries;
  }

  testing::TempFolder Home;
  testing::ScopedEnv Config{"XDG_CONFIG_HOME", (Home / "config").string()};
  testing::ScopedEnv Data{"XDG_DATA_HOME", (Home / "data").string()};
  testing::ScopedEnv User{"HOME", Home.path().string()};
  testing::ScopedEnv NoOffice{"PATH", (Home / "bin").string()};
  const fs::path Folder = Home / "opt with blank" / "zendra";
};

TEST_F(InstallStepTest, TheFolderShortcutsAndRegistrationAreWrittenOnceForAll) {
  TSetupActions actions;
  ASSERT_TRUE(InstallProduct(15, Folder.string(), actions));

  std::string dir;
  GetProductInstallDir(15, dir);
  EXPECT_EQ(dir, Folder.string() + "/");

  const auto entries = Entries();
  std::map<std::string, int> perProgram;
  for (const auto& [file, text] : entries) {
    SCOPED_TRACE(file);
    EXPECT_EQ(file.find("Desktop/") == 0 || file.find("data/applications/") == 0, true);
    const std::size_t exec = text.find("\nExec=");
    ASSERT_NE(exec, std::string::npos);
    const std::string line = text.substr(exec + 6, text.find('\n', exec + 1) - exec - 6);
    // The folder with its blank arrives whole, quoted.
    EXPECT_EQ(line.rfind("\"" + Folder.string() + "/", 0), 0u) << line;
    ++perProgram[line];
  }
  // Polish captions: the translator and the three other modes of the main
  // program on the menu and the desktop, the configurator on the menu only;
  // no entry for a program that is not installed.
  EXPECT_EQ(entries.size(), 4u * 2 + 1);
  EXPECT_EQ(perProgram["\"" + Folder.string() + "/Davozurovuro\""], 1);
  EXPECT_EQ(perProgram["\"" + Folder.string() + "/Zendra\""], 2);

  // The library answers by its ProgID through the registry.
  com::TComObject object;
  EXPECT_EQ(com::CreateComObject("MivaxComm.VelmorCommEn", object), com::S_OK);
  object = {};

  // Again: the same state.
  TSetupActions again;
  ASSERT_TRUE(InstallProduct(15, Folder.string(), again));
  EXPECT_EQ(Entries(), entries);
}

TEST_F(InstallStepTest, AnEntryOfTheSameNameThatIsNotOursStays) {
  TSetupActions actions;
  ASSERT_TRUE(InstallProduct(15, Folder.string(), actions));
  const auto entries = Entries();
  ASSERT_FALSE(entries.empty());
  const fs::path theirs = Home / entries.begin()->first;
  testing::WriteFileBytes(theirs, "[Desktop Entry]\nName=someone else's\n");
  TSetupActions again;
  EXPECT_FALSE(InstallProduct(15, Folder.string(), again));
  EXPECT_EQ(testing::ReadFileBytes(theirs), "[Desktop Entry]\nName=someone else's\n");
}

}  // namespace
}  // namespace zendra
