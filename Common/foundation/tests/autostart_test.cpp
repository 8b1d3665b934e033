#include "foundation/autostart.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "temp_folder.h"

namespace zendra {
namespace {

namespace fs = std::filesystem;
using testing::ReadFileBytes;
using testing::ScopedEnv;
using testing::TempFolder;

TEST(AutostartTest, ExecLineQuotesTheProgramAndWhatTheDesktopWouldReadOtherwise) {
  struct Case {
    TStartupCommand command;
    const char* exec;  // as the file holds it
  };
  const Case cases[] = {
      {{"/usr/bin/zendra", {"/slzewpl", "/m"}}, R"("/usr/bin/zendra" /slzewpl /m)"},
      {{"/opt/my app/zendra", {"/slzewen", "/m"}}, R"("/opt/my app/zendra" /slzewen /m)"},
      {{"/opt/a\"b$c`d/zendra", {}}, R"("/opt/a\\"b\\$c\\`d/zendra")"},
      {{"/opt/back\\slash/zendra", {}}, R"("/opt/back\\\\slash/zendra")"},
      {{"/opt/100%/zendra", {"50%", "a b", ""}}, R"("/opt/100%%/zendra" 50%% "a b" "")"},
      {{"/opt/x\ny/zendra", {"tab\there"}}, R"("/opt/x\ny/zendra" "tab\there")"},
      {{"/opt/zażółć/zendra", {}}, R"("/opt/zażółć/zendra")"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command.Program);
    EXPECT_EQ(DesktopExecLine(c.command), c.exec);
  }
}

TEST(AutostartTest, AnEntryIsADesktopFileInTheAutostartFolderThatRemovalDeletes) {
  TempFolder home;
  ScopedEnv config("XDG_CONFIG_HOME", (home / "cfg").string());
  TXdgAutostart entries;
  const fs::path file = home / "cfg/autostart/SlZew15.desktop";
  EXPECT_EQ(TXdgAutostart::EntryFile("SlZew15"), file.string());

  ASSERT_TRUE(entries.WriteEntry("SlZew15", {"/opt/my app/zendra", {"/slzewpl", "/m"}}));
  EXPECT_EQ(ReadFileBytes(file),
            "[Desktop Entry]\nType=Application\nName=SlZew15\n"
            "Exec=\"/opt/my app/zendra\" /slzewpl /m\n");
  // Replaced whole, no temporary file left.
  ASSERT_TRUE(entries.WriteEntry("SlZew15", {"/z", {"/m"}}));
  EXPECT_NE(ReadFileBytes(file).find("Exec=\"/z\" /m\n"), std::string::npos);
  EXPECT_EQ(std::distance(fs::directory_iterator(file.parent_path()), fs::directory_iterator()), 1);

  EXPECT_TRUE(entries.RemoveEntry("SlZew15"));
  EXPECT_FALSE(fs::exists(file));
  EXPECT_TRUE(entries.RemoveEntry("SlZew15"));  // none left is success
}

TEST(AutostartTest, NamesThatWouldLeaveTheFolderAndUnwritableFoldersFail) {
  TempFolder home;
  ScopedEnv config("XDG_CONFIG_HOME", (home / "cfg").string());
  TXdgAutostart entries;
  for (const char* name : {"", "../evil", "a/b", ".hidden", "a b"}) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(entries.WriteEntry(name, {"/z", {}}));
    EXPECT_FALSE(entries.RemoveEntry(name));
  }
  EXPECT_FALSE(fs::exists(home / "cfg"));

  // A file where the folder should be.
  testing::WriteFileBytes(home / "cfg", "");
  EXPECT_FALSE(entries.WriteEntry("SlZew15", {"/z", {}}));

  ScopedEnv noHome("HOME", std::nullopt);
  ScopedEnv noConfig("XDG_CONFIG_HOME", std::nullopt);
  EXPECT_FALSE(entries.WriteEntry("SlZew15", {"/z", {}}));
}

}  // namespace
}  // namespace zendra
