#include "foundation/dictionary_file.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>

#include "foundation/foundation_error.h"
#include "foundation/tests/killed_save.h"

namespace zendra {
namespace {

namespace fs = std::filesystem;

TEST(SplitDictionaryFileLines, AcceptsCrLfAndLf) {
  const std::vector<std::pair<std::string, std::vector<std::string>>> rows = {
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\nb\n", {"a", "b"}},
      {"a\r\nb", {"a", "b"}},  // last line without a break
      {"a\nb\r\nc", {"a", "b", "c"}},
      {"a\r\n\r\nb\n", {"a", "", "b"}},  // empty lines inside are kept
      {"", {}},
      {"\n", {""}},
      {"a\rb\n", {"a\rb"}},  // a lone CR is no line break
  };
  for (const auto& [contents, lines] : rows) {
    SCOPED_TRACE(contents);
    EXPECT_EQ(SplitDictionaryFileLines(contents), lines);
  }
}

class DictionaryFileOnDisk : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("zendra_dictionary_file_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
            "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  fs::path dir_;
};

TEST_F(DictionaryFileOnDisk, WritesCrLfLinesAndReadsThemBack) {
  const fs::path file = dir_ / "words.sg";
  const std::vector<std::string> lines = {"\xB4\x7E\xDE", "", "abc"};
  WriteDictionaryFile(file, lines);
  std::ifstream in(file, std::ios::binary);
  const std::string raw((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(raw, "\xB4\x7E\xDE\r\n\r\nabc\r\n");
  EXPECT_EQ(ReadDictionaryFile(file), lines);
  EXPECT_TRUE(ReplacementsOf(file).empty());

  WriteDictionaryFile(file, {"new"});
  EXPECT_EQ(ReadDictionaryFile(file), std::vector<std::string>{"new"});
}

TEST_F(DictionaryFileOnDisk, TheWriteHookSeesEveryLineAndAKilledSaveKeepsTheOldFile) {
  const fs::path file = dir_ / "user.su";
  WriteDictionaryFile(file, {"old1", "old2"});
  std::vector<std::size_t> seen;
  SetDictionaryWriteHook([&seen](std::size_t written) { seen.push_back(written); });
  WriteDictionaryFile(file, {"a", "b", "c"});
  SetDictionaryWriteHook({});
  EXPECT_EQ(seen, (std::vector<std::size_t>{1, 2, 3}));

  testing::ExpectKilledSaveKeepsFile(file, [&] { WriteDictionaryFile(file, {"x", "y", "z"}); }, 2);
  // The half-written temporary file is left until the file is read again.
  ASSERT_EQ(ReplacementsOf(file).size(), 1u);
  EXPECT_EQ(testing::ReadFileBytes(ReplacementsOf(file).front()), "x\r\ny\r\n");
  EXPECT_EQ(ReadDictionaryFile(file), (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_TRUE(ReplacementsOf(file).empty());
  WriteDictionaryFile(file, {"d"});
  EXPECT_EQ(ReadDictionaryFile(file), std::vector<std::string>{"d"});
}

TEST_F(DictionaryFileOnDisk, ASaveFailingAtAnyPointKeepsTheOldFileAndNoTemporaryFile) {
  const fs::path file = dir_ / "user.su";
  const std::vector<std::string> old = {"old1", "old2"};
  WriteDictionaryFile(file, old);
  const std::vector<std::string> next = {"a", "b", "c", "d"};
  for (std::size_t failAt = 1; failAt <= next.size(); ++failAt) {
    SCOPED_TRACE(failAt);
    SetDictionaryWriteHook([failAt](std::size_t written) {
      if (written == failAt) throw std::runtime_error("disk gone");
    });
    EXPECT_THROW(WriteDictionaryFile(file, next), std::runtime_error);
    SetDictionaryWriteHook({});
    EXPECT_EQ(ReadDictionaryFile(file), old);
    EXPECT_TRUE(ReplacementsOf(file).empty());
  }
  // The rename fails: a folder stands where the file goes.
  const fs::path folder = dir_ / "taken.su";
  fs::create_directories(folder / "inside");
  EXPECT_THROW(WriteDictionaryFile(folder, next), FoundationError);
  EXPECT_TRUE(ReplacementsOf(folder).empty());
}

TEST_F(DictionaryFileOnDisk, OnlyTheTemporaryFilesOfTheFileItselfAreStale) {
  const fs::path file = dir_ / "notes.sn";
  WriteDictionaryFile(file, {"n"});
  const struct {
    const char* Name;
    bool Stale;
  } cases[] = {
      {"notes.sn.tmp", true},       {"notes.sn.4711.0.tmp", true}, {"notes.sn.1.22.tmp", true},
      {"notes.sn.x.1.tmp", false},  {"notes.sn.1.tmp", false},     {"notes.sn2.1.1.tmp", false},
      {"notes.sn.1.1.tmpx", false}, {"other.sn.1.1.tmp", false},
  };
  for (const auto& c : cases) std::ofstream(dir_ / c.Name) << "half";
  EXPECT_EQ(ReplacementsOf(file).size(), 3u);
  EXPECT_EQ(ReadDictionaryFile(file), std::vector<std::string>{"n"});
  for (const auto& c : cases) EXPECT_EQ(fs::exists(dir_ / c.Name), !c.Stale) << c.Name;
}

// Two programs saving one file at once, each its own version many times,
// while one of them reads it after each of its saves: every read finds one
// complete version, and no temporary file is left.
TEST_F(DictionaryFileOnDisk, TwoProgramsSavingOneFileAtOnceLeaveOneCompleteVersion) {
  const fs::path file = dir_ / "shared.su";
  const auto version = [](char Tag) {
    std::vector<std::string> lines(3000);
    for (std::size_t i = 0; i < lines.size(); ++i)
      lines[i] = std::string(1, Tag) + std::to_string(i) + std::string(40, Tag);
    return lines;
  };
  const std::vector<std::string> mine = version('a');
  const std::vector<std::string> theirs = version('b');
  WriteDictionaryFile(file, mine);
  constexpr int kRounds = 100;
  const pid_t other = ::fork();
  ASSERT_GE(other, 0);
  if (other == 0) {
    int status = 0;
    try {
      for (int round = 0; round < kRounds; ++round) WriteDictionaryFile(file, theirs);
    } catch (...) {
      status = 1;
    }
    std::_Exit(status);
  }
  int incomplete = 0;
  for (int round = 0; round < kRounds; ++round) {
    WriteDictionaryFile(file, mine);
    const std::vector<std::string> read = ReadDictionaryFile(file);
    if (read != mine && read != theirs) ++incomplete;
  }
  int status = -1;
  ASSERT_EQ(::waitpid(other, &status, 0), other);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  EXPECT_EQ(incomplete, 0);
  const std::vector<std::string> last = ReadDictionaryFile(file);
  EXPECT_TRUE(last == mine || last == theirs);
  EXPECT_TRUE(ReplacementsOf(file).empty());
}

TEST_F(DictionaryFileOnDisk, MissingFilesNameThemselves) {
  const fs::path missing = dir_ / "missing.sg";
  try {
    ReadDictionaryFile(missing);
    ADD_FAILURE() << "no error";
  } catch (const FoundationError& e) {
    EXPECT_NE(std::string(e.what()).find("missing.sg"), std::string::npos);
  }
  EXPECT_THROW(WriteDictionaryFile(dir_ / "no_such_folder" / "x.sg", {"a"}), FoundationError);
}

}  // namespace
}  // namespace zendra
