// The restart from a private copy: what is made and started (through a
// recording starter), when the wizard runs in place instead, and what the
// cleaning script removes.
#include "setup/purgana/self_deleting_copy.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "foundation/tests/temp_folder.h"

namespace zendra {
namespace {

namespace fs = std::filesystem;

// Gives each test its own temporary folder and a starter that records requests instead of
// launching anything, so the files made and the arguments passed can be examined at leisure.
class SelfDeletingCopyTest : public ::testing::Test {
 protected:
  SelfDeletingCopyTest() {
    fs::create_directories(Temp);
    fs::create_directories(Home / "install");
    testing::WriteFileBytes(Program, "the uninstaller's bytes");
    SetProcessStarter([this](const TProcessStart& s) -> std::optional<int> {
      Started.push_back(s);
      // The request is recorded before the refusal, so a test can also count failed attempts.
      if (!Starts) return std::nullopt;
      // The first start gets 4242 and the second 4243, which shows whose id is passed on.
      return 4242 + static_cast<int>(Started.size()) - 1;
    });
  }
  // The recording starter captures this and is held process-wide, so it must be gone before the
  // fixture is.
  ~SelfDeletingCopyTest() override { SetProcessStarter({}); }

  std::vector<fs::path> InTemp() const {
    std::vector<fs::path> entries;
    for (const auto& e : fs::directory_iterator(Temp)) entries.push_back(e.path());
    return entries;
  }

  testing::TempFolder Home;
  const fs::path Temp = Home / "tmp";
  // Members are initialised in the order declared: Temp needs Home, and this needs Temp. The
  // folder itself is made later, in the constructor's body, before any test asks for it.
  testing::ScopedEnv TempDir{"TMPDIR", Temp.string()};
  const fs::path Program = Home / "install" / "Purgana";
  std::vector<TProcessStart> Started;
  bool Starts = true;
};

TEST_F(SelfDeletingCopyTest, FromTheInstallationTheCopyStartsAndTheProgramEnds) {
  ASSERT_EQ(ChoosePurganaStart({}, Program.string()), TPurganaStart::Ended);
  const std::vector<fs::path> made = InTemp();
  ASSERT_EQ(made.size(), 1u);
  const fs::path folder = made[0];
  // rfind from position 0 can match only at the start, so this checks the prefix and leaves the
  // random part open.
  EXPECT_EQ(folder.filename().string().rfind("purgana-", 0), 0u);
  struct stat st {};
  ASSERT_EQ(::stat(folder.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  const fs::path copy = folder / "purgan";
  const fs::path script = folder / "delme.sh";
  EXPECT_EQ(testing::ReadFileBytes(copy), "the uninstaller's bytes");
  EXPECT_EQ(testing::ReadFileBytes(script), kSelfDeletingScript);

  ASSERT_EQ(Started.size(), 2u);
  EXPECT_EQ(Started[0].Arguments, (std::vector<std::string>{copy.string(), "/doit"}));
  EXPECT_EQ(Started[0].WorkingFolder, folder.string());
  EXPECT_FALSE(Started[0].LowestPriority);
  // 4242 is the id of the first start, so the script waits for the copy and not for itself.
  EXPECT_EQ(Started[1].Arguments,
            (std::vector<std::string>{"/bin/sh", script.string(), "4242", copy.string(),
                                      script.string(), folder.string()}));
  EXPECT_TRUE(Started[1].LowestPriority);
}

TEST_F(SelfDeletingCopyTest, OtherwiseTheWizardRunsInPlaceAndNothingIsLeft) {
  struct Case {
    const char* Name;
    std::vector<std::string> Arguments;
    fs::path ProgramFile;
    bool Starts;
    TPurganaStart Expected;
  };
  // Lies directly in the temporary folder, which is what makes StartSelfDeletingCopy decline. It
  // is also the one entry each case must leave there.
  const fs::path inTemp = Temp / "Purgana";
  testing::WriteFileBytes(inTemp, "the uninstaller's bytes");
  const Case cases[] = {
      {"the copy itself", {"/doit"}, Program, true, TPurganaStart::Wizard},
      {"from the temporary folder", {}, inTemp, true, TPurganaStart::Wizard},
      {"the copy cannot run there", {}, Program, false, TPurganaStart::Wizard},
      {"no program file", {}, Home / "install" / "gone", true, TPurganaStart::Wizard},
      {"the plan alone", {"--dry-run"}, Program, true, TPurganaStart::DryRun},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    Starts = c.Starts;
    Started.clear();
    EXPECT_EQ(ChoosePurganaStart(c.Arguments, c.ProgramFile.string()), c.Expected);
    // A private folder left behind by a failed start would show up here as a second entry.
    EXPECT_EQ(InTemp(), std::vector<fs::path>{inTemp});
    // Only the case with a refusing starter gets as far as a start: one attempt, for the copy, and
    // none for the script. The other cases return before it.
    EXPECT_EQ(Started.size(), c.Starts ? 0u : 1u);
  }
}

// Runs the script as started, over a process that has ended.
int RunScript(const fs::path& folder) {
  // The process must be waited for as well as ended: kill -0 still succeeds on a zombie, and the
  // script would go on sleeping.
  const pid_t ended = ::fork();
  if (ended == 0) ::_exit(0);
  ::waitpid(ended, nullptr, 0);
  const fs::path script = folder / std::string(kSelfDeletingScriptName);
  const pid_t shell = ::fork();
  if (shell == 0) {
    const std::string pid = std::to_string(ended), copy = (folder / "purgan").string();
    ::execl("/bin/sh", "/bin/sh", script.c_str(), pid.c_str(), copy.c_str(), script.c_str(),
            folder.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  int status = 0;
  ::waitpid(shell, &status, 0);
  // -1 stands for a shell that was ended by a signal.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST_F(SelfDeletingCopyTest, TheScriptRemovesTheCopyItselfAndItsFolderOnly) {
  for (const bool extra : {false, true}) {
    SCOPED_TRACE(extra ? "with a file of someone else" : "alone");
    const fs::path folder = Temp / "purgana-test";
    fs::create_directories(folder);
    testing::WriteFileBytes(folder / "purgan", "copy");
    testing::WriteFileBytes(folder / std::string(kSelfDeletingScriptName),
                            std::string(kSelfDeletingScript));
    if (extra) testing::WriteFileBytes(folder / "other", "other");
    testing::WriteFileBytes(Temp / "beside", "beside");
    RunScript(folder);
    EXPECT_FALSE(fs::exists(folder / "purgan"));
    EXPECT_FALSE(fs::exists(folder / std::string(kSelfDeletingScriptName)));
    // rmdir refuses a folder that is not empty, so the foreign file keeps the folder alive, while
    // copy and script are gone in both rounds.
    EXPECT_EQ(fs::exists(folder), extra);
    EXPECT_EQ(fs::exists(folder / "other"), extra);
    EXPECT_TRUE(fs::exists(Temp / "beside"));
    // Clears what the round with the extra file leaves behind.
    fs::remove_all(folder);
  }
}

TEST_F(SelfDeletingCopyTest, TheRealStarterReportsAProgramThatCannotRun) {
  const fs::path plain = Home / "install" / "not-a-program";
  testing::WriteFileBytes(plain, "#!/bin/sh\n");
  // Calls the real starter directly, past the recording one. The working folder exists, so the
  // failure comes from the exec and has to travel back over the pipe.
  EXPECT_EQ(StartDetachedProcess({{plain.string()}, Home.path().string(), false}), std::nullopt);

  // A started program runs in its folder at the priority asked for.
  const fs::path out = Home / "install" / "out";
  // The shell writes to out.tmp and then renames it, so the loop below cannot see a half-written
  // file. The relative names work only if the working folder was really set.
  const auto pid = StartDetachedProcess(
      {{"/bin/sh", "-c", "echo \"$(pwd) $(nice)\" > out.tmp && mv out.tmp out"},
       (Home / "install").string(),
       true});
  ASSERT_TRUE(pid.has_value());
  // The program is no child of ours: its file is all there is to wait on.
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  // Gives up after 60 seconds, so a program that never writes fails the comparison below instead
  // of hanging the test.
  while (!fs::exists(out) && std::chrono::steady_clock::now() < until)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_EQ(testing::ReadFileBytes(out), (Home / "install").string() + " 19\n");
}

}  // namespace
}  // namespace zendra
