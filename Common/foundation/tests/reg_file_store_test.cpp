#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "foundation/registry.h"
#include "foundation/registry_store.h"
#include "foundation/registry_values.h"
#include "foundation/replace_file.h"
#include "temp_folder.h"

namespace zendra {
namespace {

class RegFileStoreTest : public ::testing::Test {
 protected:
  void SetUp() override { SetRegistryFiles(UserFile(), folder_ / "system.reg"); }
  void TearDown() override { UseInMemoryRegistry(); }

  std::filesystem::path UserFile() const { return folder_ / "config" / "zendra" / "user.reg"; }

  testing::TempFolder folder_;
};

TEST_F(RegFileStoreTest, ChangesReachTheFileAndAFreshStoreReadsThem) {
  EXPECT_FALSE(std::filesystem::exists(UserFile()));
  {
    TRegistry reg;
    EXPECT_FALSE(reg.OpenKey("\\SOFTWARE\\Velmor", false));  // a missing file is empty
    ASSERT_TRUE(reg.OpenKey("\\SOFTWARE\\Velmor", true));    // creates folder and file
    reg.WriteInteger("Biezacy", 2);
  }
  EXPECT_EQ(testing::ReadFileBytes(UserFile()),
            "REGEDIT4\n\n[HKEY_CURRENT_USER\\SOFTWARE]\n\n"
            "[HKEY_CURRENT_USER\\SOFTWARE\\Velmor]\n\"Biezacy\"=dword:00000002\n\n");
  EXPECT_FALSE(std::filesystem::exists(folder_ / "system.reg"));

  SetRegistryFiles(UserFile(), folder_ / "system.reg");  // new store objects
  std::int32_t value = 0;
  EXPECT_TRUE(ReadRegistryInteger(HKEY_CURRENT_USER, "SOFTWARE\\Velmor", "Biezacy", value));
  EXPECT_EQ(value, 2);

  // Only the store and its lock file are left in the folder.
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(UserFile().parent_path())) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"user.reg", "user.reg.lock"}));
}

// Saves killed half-way leave their temporary files; the next start (a new
// store object) and every save remove them.
TEST_F(RegFileStoreTest, TemporaryFilesOfKilledSavesGoAtTheNextStartAndSave) {
  {
    TRegistry reg;
    ASSERT_TRUE(reg.OpenKey("\\K", true));
    reg.WriteString("V", "kept");
  }
  const auto killed = [this](int N) {
    for (int i = 0; i < N; ++i) {
      testing::WriteFileBytes(UserFile().string() + ".999" + std::to_string(i) + ".0.tmp",
                              "REGEDIT4\n[half");
    }
  };
  killed(3);
  EXPECT_EQ(ReplacementsOf(UserFile()).size(), 3u);
  SetRegistryFiles(UserFile(), folder_ / "system.reg");  // the next start
  EXPECT_TRUE(ReplacementsOf(UserFile()).empty());
  killed(2);
  TRegistry reg;
  ASSERT_TRUE(reg.OpenKey("\\K", false));
  EXPECT_EQ(reg.ReadString("V"), "kept");
  reg.WriteString("W", "new");
  EXPECT_TRUE(ReplacementsOf(UserFile()).empty());
  EXPECT_EQ(reg.ReadString("V"), "kept");
}

TEST_F(RegFileStoreTest, SeesWhatAnotherProgramWrote) {
  TRegistry reg;
  ASSERT_TRUE(reg.OpenKey("\\K", true));
  reg.WriteString("V", "old");
  EXPECT_EQ(reg.ReadString("V"), "old");

  // Another program's store object replaces the file.
  TFileRegistryStore other(UserFile(), HKEY_CURRENT_USER);
  other.Modify([](TRegTree& tree) {
    tree.CreateKey("K").SetValue("V", std::string("new"));
    return true;
  });
  EXPECT_EQ(reg.ReadString("V"), "new");
}

TEST_F(RegFileStoreTest, TwoProcessesWritingToOneStoreBothKeepTheirValues) {
  constexpr int kWrites = 40;
  pid_t children[2];
  for (int child = 0; child < 2; ++child) {
    pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      int status = 0;
      try {
        TRegistry reg;
        if (!reg.OpenKey("\\Shared", true)) status = 1;
        for (int i = 0; i < kWrites && status == 0; ++i) {
          reg.WriteInteger("P" + std::to_string(child) + "_" + std::to_string(i), i);
        }
      } catch (...) {
        status = 2;
      }
      ::_exit(status);
    }
    children[child] = pid;
  }
  for (pid_t pid : children) {
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
  }

  TRegistry reg;
  ASSERT_TRUE(reg.OpenKey("\\Shared", false));
  EXPECT_EQ(reg.GetValueNames().size(), 2u * kWrites);
  for (int child = 0; child < 2; ++child) {
    for (int i = 0; i < kWrites; ++i) {
      const std::string name = "P" + std::to_string(child) + "_" + std::to_string(i);
      ASSERT_TRUE(reg.ValueExists(name)) << name;
      EXPECT_EQ(reg.ReadInteger(name), i);
    }
  }
}

TEST_F(RegFileStoreTest, AFileThatDoesNotParseIsReportedAndNeverOverwritten) {
  const std::string damaged = "REGEDIT4\n[HKEY_CURRENT_USER\\K]\n\"V\"=dword:1\n\"W\"=garbage\n";
  std::filesystem::create_directories(UserFile().parent_path());
  testing::WriteFileBytes(UserFile(), damaged);

  TRegistry reg;
  try {
    reg.OpenKey("\\K", false);
    ADD_FAILURE() << "opened";
  } catch (const ERegistryException& e) {
    EXPECT_EQ(std::string(e.what()), UserFile().string() + ":4: unrecognised value");
  }
  EXPECT_THROW(reg.OpenKey("\\New", true), ERegistryException);
  EXPECT_THROW(reg.WriteInteger("V", 2), ERegistryException);
  EXPECT_THROW(reg.DeleteKey("\\K"), ERegistryException);

  // The one-value helpers report it as a missing value.
  std::int32_t value = 9;
  EXPECT_FALSE(ReadRegistryInteger(HKEY_CURRENT_USER, "K", "V", value));
  EXPECT_EQ(value, 9);
  std::unique_ptr<TRegistry> opened;
  EXPECT_FALSE(OpenRegistryKey(opened, HKEY_CURRENT_USER, "K", false));

  EXPECT_EQ(testing::ReadFileBytes(UserFile()), damaged);

  // Once mended by hand, the file is read again.
  testing::WriteFileBytes(UserFile(), "REGEDIT4\n[HKEY_CURRENT_USER\\K]\n\"V\"=dword:1\n");
  EXPECT_TRUE(ReadRegistryInteger(HKEY_CURRENT_USER, "K", "V", value));
  EXPECT_EQ(value, 1);
}

TEST_F(RegFileStoreTest, ADamagedFileSetAsideKeepsEveryCopyAndTheStoreWritesASoundOne) {
  std::filesystem::create_directories(UserFile().parent_path());
  std::filesystem::path kept = UserFile();
  kept += ".damaged";
  std::filesystem::path keptAgain = UserFile();
  keptAgain += ".damaged.2";

  // Sound and missing files are left alone.
  EXPECT_FALSE(SetAsideDamagedUserRegistry());
  testing::WriteFileBytes(UserFile(), "REGEDIT4\n[HKEY_CURRENT_USER\\K]\n\"V\"=dword:1\n");
  EXPECT_FALSE(SetAsideDamagedUserRegistry());

  const std::string first = "REGEDIT4\n[HKEY_CURRENT_USER\\K]\n\"W\"=garbage\n";
  const std::string second = "not a registry file";
  for (const auto& [text, copy] : {std::pair{first, kept}, std::pair{second, keptAgain}}) {
    SCOPED_TRACE(copy.string());
    testing::WriteFileBytes(UserFile(), text);
    const auto damaged = SetAsideDamagedUserRegistry();
    ASSERT_TRUE(damaged);
    EXPECT_EQ(damaged->File, UserFile());
    EXPECT_EQ(damaged->KeptAs, copy);
    EXPECT_FALSE(damaged->What.empty());
    EXPECT_FALSE(std::filesystem::exists(UserFile()));
    // The next change writes a sound file, which a fresh store reads.
    TRegistry reg;
    ASSERT_TRUE(reg.OpenKey("\\K", true));
    reg.WriteInteger("V", 7);
    SetRegistryFiles(UserFile(), folder_ / "system.reg");
    std::int32_t value = 0;
    EXPECT_TRUE(ReadRegistryInteger(HKEY_CURRENT_USER, "K", "V", value));
    EXPECT_EQ(value, 7);
  }
  // Neither copy was written over.
  EXPECT_EQ(testing::ReadFileBytes(kept), first);
  EXPECT_EQ(testing::ReadFileBytes(keptAgain), second);
}

// A batch keeps its changes in memory, readable at once, and writes the file
// once at its end (its outermost end when nested); another program's change
// made meanwhile waits for the file and is kept too.
TEST_F(RegFileStoreTest, ABatchSavesOnceAtItsEndAndAnotherProgramKeepsItsChange) {
  {
    TRegistry reg;
    ASSERT_TRUE(reg.OpenKey("\\K", true));
    reg.WriteInteger("Old", 1);
  }
  const std::string before = testing::ReadFileBytes(UserFile());
  struct stat saved {};
  ASSERT_EQ(::stat(UserFile().c_str(), &saved), 0);

  // The other program starts before the batch and writes once the batch
  // holds the file.
  int go[2];
  ASSERT_EQ(::pipe(go), 0);
  pid_t pid = ::fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    ::close(go[1]);
    char byte = 0;
    int status = ::read(go[0], &byte, 1) == 1 ? 0 : 3;
    try {
      TRegistry other;
      if (status == 0 && !other.OpenKey("\\K", false)) status = 1;
      if (status == 0) other.WriteString("Other", "kept");
    } catch (...) {
      status = 2;
    }
    ::_exit(status);
  }
  ::close(go[0]);

  TRegistryBatch batch;
  TRegistry reg;
  ASSERT_TRUE(reg.OpenKey("\\K", false));
  for (int i = 0; i < 20; ++i) reg.WriteInteger("V" + std::to_string(i), i);
  ASSERT_EQ(::write(go[1], "g", 1), 1);
  ::close(go[1]);
  {
    TRegistryBatch inner;
    reg.WriteString("Inner", "x");
    inner.Save();
  }
  EXPECT_EQ(reg.ReadInteger("V19"), 19);
  EXPECT_EQ(reg.ReadString("Inner"), "x");
  // Nothing reached the file yet.
  EXPECT_EQ(testing::ReadFileBytes(UserFile()), before);
  struct stat now {};
  ASSERT_EQ(::stat(UserFile().c_str(), &now), 0);
  EXPECT_EQ(now.st_ino, saved.st_ino);

  batch.Save();
  int status = 0;
  ASSERT_EQ(::waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);

  SetRegistryFiles(UserFile(), folder_ / "system.reg");  // new store objects
  TRegistry fresh;
  ASSERT_TRUE(fresh.OpenKey("\\K", false));
  EXPECT_EQ(fresh.ReadInteger("Old"), 1);
  EXPECT_EQ(fresh.ReadInteger("V0"), 0);
  EXPECT_EQ(fresh.ReadInteger("V19"), 19);
  EXPECT_EQ(fresh.ReadString("Inner"), "x");
  EXPECT_EQ(fresh.ReadString("Other"), "kept");
}

TEST_F(RegFileStoreTest, AStoreThatCannotBeSavedRaisesAndKeepsTheOldContent) {
  // A store name so long that no temporary file can be made beside it.
  const auto file = folder_ / (std::string(250, 'u') + ".reg");
  const std::string old = "REGEDIT4\n[HKEY_CURRENT_USER\\K]\n\"V\"=dword:1\n";
  testing::WriteFileBytes(file, old);
  SetRegistryFiles(file, folder_ / "system.reg");

  // Alone and in a batch.
  for (const bool batched : {false, true}) {
    SCOPED_TRACE(batched);
    std::optional<TRegistryBatch> batch;
    if (batched) batch.emplace();
    TRegistry reg;
    ASSERT_TRUE(reg.OpenKey("\\K", false));
    try {
      reg.WriteInteger("V", 2);
      if (batch) batch->Save();
      ADD_FAILURE() << "saved";
    } catch (const ERegistryException& e) {
      EXPECT_TRUE(std::string(e.what()).starts_with("cannot save registry file '" + file.string()))
          << e.what();
    }
    batch.reset();
    EXPECT_EQ(reg.ReadInteger("V"), 1);
    EXPECT_EQ(testing::ReadFileBytes(file), old);
  }
}

TEST(RegistryFiles, TheUserStoreLiesInTheConfigurationFolder) {
  const char* oldXdg = std::getenv("XDG_CONFIG_HOME");
  const std::string saved = oldXdg ? oldXdg : "";
  ::setenv("XDG_CONFIG_HOME", "/tmp/xdg-here", 1);
  EXPECT_EQ(DefaultUserRegistryFile(), "/tmp/xdg-here/zendra/user.reg");
  ::setenv("XDG_CONFIG_HOME", "relative/ignored", 1);
  const char* home = std::getenv("HOME");
  if (home != nullptr) {
    EXPECT_EQ(DefaultUserRegistryFile(), std::filesystem::path(home) / ".config/zendra/user.reg");
  }
  if (oldXdg) {
    ::setenv("XDG_CONFIG_HOME", saved.c_str(), 1);
  } else {
    ::unsetenv("XDG_CONFIG_HOME");
  }
  EXPECT_EQ(DefaultMachineRegistryFile().filename(), "system.reg");
}

}  // namespace
}  // namespace zendra
