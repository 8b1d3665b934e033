#include "foundation/file_types.h"

#include <gtest/gtest.h>

#include <string>

namespace zendra {
namespace {

TEST(FileTypeOfExtension, FirstFormatWithTheExtension) {
  struct Case {
    std::string fileName;
    int expected;
  };
  const Case cases[] = {
      {"Notes.TXT", 7},  // UTF-8 text, never the Windows rows 3 and 4
      {"letter.rtf", 2},
      {"report.Doc", 5},
      {"archive.tar.txt", 7},
      {"Notes", 6},
      {"scan.pdf", 6},
      {"trailing.", 6},
      {"/home/u/dir.rtf/readme", 6},  // the dot of a folder is no extension
      {"/home/u/dir.v2/readme.rtf", 2},
      {"", 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fileName);
    EXPECT_EQ(FileTypeOfExtension(c.fileName), c.expected);
  }
}

}  // namespace
}  // namespace zendra
