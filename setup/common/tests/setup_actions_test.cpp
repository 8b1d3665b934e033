/*
 * Tests the two ways setup changes are carried out: TSetupActions does them and keeps a list of
 * them, while TRecordingSetupActions leaves disk and registry alone but answers later questions as
 * if they had been done. The fixture gives each test a temporary home and an in-memory registry.
 * Deleting files and folders works only within the folders named at construction; the registry
 * calls here work without any.
 */
#include "setup/common/setup_actions.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "setup_fixture.h"

namespace zendra {
namespace {

using setuptest::SetupTest;
namespace fs = std::filesystem;

using SetupActionsTest = SetupTest;

TEST_F(SetupActionsTest, TheRealRunNeverOverwritesAndRemovesOnlyEmptyFolders) {
  const std::string dir = Home.path().string() + "/work/";
  MakeFile(dir + "a", "first");
  MakeFile(dir + "b", "second");
  // The folder given here is the one place where this object may delete.
  TSetupActions actions{{dir}};
  EXPECT_FALSE(actions.CopyFile(dir + "a", dir + "b"));
  EXPECT_EQ(testing::ReadFileBytes(dir + "b"), "second");
  EXPECT_TRUE(actions.CopyFile(dir + "a", dir + "c"));
  EXPECT_EQ(testing::ReadFileBytes(dir + "c"), "first");
  EXPECT_FALSE(actions.RemoveFolder(dir));  // not empty
  EXPECT_TRUE(actions.MakeFolder(dir + "x/y"));
  // Only the last folder of the path goes; x stays and serves the next check.
  EXPECT_TRUE(actions.RemoveFolder(dir + "x/y"));
  EXPECT_FALSE(actions.DeleteFile(dir + "x"));  // a folder is no file
  EXPECT_TRUE(fs::is_directory(dir + "x"));
  EXPECT_TRUE(actions.DeleteFile(dir + "a"));
  EXPECT_FALSE(actions.DeleteFile(dir + "a"));
  // Without allowed folders even an existing file is refused. The check after it shows that b was
  // really there to delete.
  TSetupActions none;
  EXPECT_FALSE(none.DeleteFile(dir + "b"));
  EXPECT_TRUE(fs::exists(dir + "b"));
  // The allowed folder itself may go once empty, never its parent.
  for (const char* f : {"b", "c"}) EXPECT_TRUE(actions.DeleteFile(dir + f));
  // x has to go first, because RemoveFolder refuses a folder that still holds something.
  EXPECT_TRUE(actions.RemoveFolder(dir + "x"));
  EXPECT_FALSE(actions.RemoveFolder(Home.path().string()));
  EXPECT_TRUE(actions.RemoveFolder(dir));
  EXPECT_FALSE(fs::exists(dir));
}

TEST_F(SetupActionsTest, RegistryChangesOfTheRealRun) {
  TSetupActions actions;
  EXPECT_TRUE(actions.WriteString(HKEY_CURRENT_USER, "Software\\A", "Text", "v"));
  EXPECT_TRUE(actions.WriteInteger(HKEY_CURRENT_USER, "Software\\A", "Number", 7));
  // Value gives an integer as text, and "-" for a value that is not there.
  EXPECT_EQ(Value(HKEY_CURRENT_USER, "Software\\A", "Number"), "7");
  EXPECT_TRUE(actions.DeleteValue(HKEY_CURRENT_USER, "Software\\A", "Text"));
  EXPECT_EQ(Value(HKEY_CURRENT_USER, "Software\\A", "Text"), "-");
  // Deleting from a missing key fails and makes no key.
  EXPECT_FALSE(actions.DeleteValue(HKEY_CURRENT_USER, "Software\\B", "Text"));
  EXPECT_FALSE(KeyThere(HKEY_CURRENT_USER, "Software\\B"));
  EXPECT_TRUE(actions.CreateKey(HKEY_LOCAL_MACHINE, "Software\\C\\D"));
  // Deleting a key takes its subkeys along, so D is gone as well.
  EXPECT_TRUE(actions.DeleteKey(HKEY_LOCAL_MACHINE, "Software\\C"));
  EXPECT_FALSE(KeyThere(HKEY_LOCAL_MACHINE, "Software\\C\\D"));
  EXPECT_FALSE(actions.DeleteKey(HKEY_LOCAL_MACHINE, "Software\\C"));
  EXPECT_EQ(actions.Changes().front(), "write HKEY_CURRENT_USER\\Software\\A\\Text = \"v\"");
  // Seven calls were made and two of them failed, so failed attempts are listed too.
  EXPECT_EQ(actions.Changes().size(), 7u);
}

TEST_F(SetupActionsTest, TheDryRunSeesItsOwnChanges) {
  const std::string dir = Home.path().string() + "/work";
  MakeFile(dir + "/old", "x");
  MakeKey(HKEY_LOCAL_MACHINE, "Software\\Old\\Sub");
  TRecordingSetupActions dry{{dir}};
  // The order matters: the copy goes into a folder that exists only in the record, and its source
  // is deleted only afterwards.
  dry.MakeFolder(dir + "/new/deep");
  dry.CopyFile(dir + "/old", dir + "/new/deep/copy");
  dry.DeleteFile(dir + "/old");
  dry.CreateKey(HKEY_LOCAL_MACHINE, "Software\\New\\Sub");
  // The other spelling shows that key names are compared without regard to letter case.
  dry.DeleteKey(HKEY_LOCAL_MACHINE, "Software\\OLD");
  dry.WriteString(HKEY_CURRENT_USER, "Software\\Written", "A", "b");
  struct Case {
    const char* what;
    bool seen;
    bool there;
  };
  // The questions are asked while this array is filled, after all the changes. NewSub checks that
  // paths are compared by whole names: making Software\New\Sub must not make a key appear that
  // merely begins with the same letters.
  const Case cases[] = {
      {"folder made with its parent", dry.FolderExists(dir + "/new"), true},
      {"copied file", dry.FileExists(dir + "/new/deep/copy"), true},
      {"a folder is no file", dry.FileExists(dir + "/new"), false},
      {"deleted file", dry.FileExists(dir + "/old"), false},
      {"made key's parent", dry.KeyExists(HKEY_LOCAL_MACHINE, "Software\\new"), true},
      {"deleted key's subkey", dry.KeyExists(HKEY_LOCAL_MACHINE, "Software\\Old\\Sub"), false},
      {"written key", dry.KeyExists(HKEY_CURRENT_USER, "Software\\Written"), true},
      {"the other root", dry.KeyExists(HKEY_CURRENT_USER, "Software\\New"), false},
      {"a sibling by prefix", dry.KeyExists(HKEY_LOCAL_MACHINE, "Software\\NewSub"), false},
  };
  for (const Case& c : cases) EXPECT_EQ(c.seen, c.there) << c.what;
  // Nothing happened.
  EXPECT_FALSE(fs::exists(dir + "/new"));
  EXPECT_TRUE(fs::exists(dir + "/old"));
  EXPECT_TRUE(KeyThere(HKEY_LOCAL_MACHINE, "Software\\Old\\Sub"));
  EXPECT_FALSE(KeyThere(HKEY_LOCAL_MACHINE, "Software\\New"));
  EXPECT_FALSE(KeyThere(HKEY_CURRENT_USER, "Software\\Written"));
}

}  // namespace
}  // namespace zendra
