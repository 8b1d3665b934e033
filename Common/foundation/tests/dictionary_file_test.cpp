#include "foundation/dictionary_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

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
  EXPECT_FALSE(fs::exists(dir_ / "words.sg.tmp"));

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
  // The half-written temporary file is left; the next save goes over it.
  EXPECT_EQ(testing::ReadFileBytes(dir_ / "user.su.tmp"), "x\r\ny\r\n");
  WriteDictionaryFile(file, {"d"});
  EXPECT_EQ(ReadDictionaryFile(file), std::vector<std::string>{"d"});
  EXPECT_FALSE(fs::exists(dir_ / "user.su.tmp"));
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
