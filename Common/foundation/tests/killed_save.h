// A save of user data killed half-way: the process dies inside the
// whole-file writer, and the file on disk must still be the old one.
#pragma once

#include <gtest/gtest.h>

#include <csignal>
#include <cstddef>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "foundation/dictionary_file.h"
#include "foundation/replace_file.h"
#include "foundation/tests/temp_folder.h"

namespace zendra::testing {

// Runs Save in a forked death-test child that is killed (SIGKILL) once
// AfterLines lines went into the temporary file beside File, then checks
// File byte for byte against what it held before, and that the temporary
// file is there (so the child did write the save of this very file). The
// child is a fork, not a re-run of the test: it sees the test's folders and
// objects as they are. Save runs on the forking thread only; a Save that
// ends before the kill fails the check. The temporary file stays until the
// next save or read of File.
inline void ExpectKilledSaveKeepsFile(const std::filesystem::path& File,
                                      const std::function<void()>& Save,
                                      std::size_t AfterLines = 1) {
  ASSERT_TRUE(std::filesystem::exists(File)) << File;
  const std::string before = ReadFileBytes(File);
  RemoveReplacementsOf(File);
  GTEST_FLAG_SET(death_test_style, "fast");
  EXPECT_EXIT(
      {
        SetDictionaryWriteHook([AfterLines](std::size_t written) {
          if (written >= AfterLines) std::raise(SIGKILL);
        });
        Save();
        std::_Exit(0);
      },
      ::testing::KilledBySignal(SIGKILL), "");
  EXPECT_EQ(ReadFileBytes(File), before) << File;
  EXPECT_EQ(ReplacementsOf(File).size(), 1u) << "the save never started: " << File;
}

}  // namespace zendra::testing
