// Dictionary files on disk: plain text, one scrambled line per entry, no
// header. Lines are written with CR LF; reading accepts CR LF and LF. A
// scrambled line holds no byte below 33, so a line break never falls inside
// one.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/replace_file.h"

namespace zendra {

// The lines of a file's contents: split at LF, a CR before the LF dropped; a
// last line without a line break counts, an empty rest after the last break
// does not. Empty lines inside the file are kept.
std::vector<std::string> SplitDictionaryFileLines(std::string_view contents);
// The same lines as f(offset, length) into the contents.
template <typename F>
void ForEachDictionaryFileLine(std::string_view contents, F&& f) {
  std::size_t start = 0;
  while (start < contents.size()) {
    const std::size_t lf = contents.find('\n', start);
    std::size_t end = contents.size();
    std::size_t next = contents.size();
    if (lf != std::string_view::npos) {
      end = lf;
      next = lf + 1;
      if (end > start && contents[end - 1] == '\r') --end;
    }
    f(start, end - start);
    start = next;
  }
}

// The lines of the file; a file that cannot be read throws FoundationError
// naming it. Temporary files that killed saves left beside it go first.
std::vector<std::string> ReadDictionaryFile(const std::filesystem::path& file);
// The whole contents of the file, as ReadDictionaryFile reads it, unsplit.
std::string ReadDictionaryFileContents(const std::filesystem::path& file);

// Writes the lines, each ended by CR LF, into a temporary file beside `file`
// and renames it over `file` (ReplaceFile), so a failed write leaves the old
// file as it was; user data by default, under the file's lock, so two saves
// at once leave one of their versions. Throws FoundationError naming the file.
void WriteDictionaryFile(const std::filesystem::path& file, const std::vector<std::string>& lines,
                         TFileSharing sharing = TFileSharing::Shared);

// Test hook: while set, WriteDictionaryFile flushes the temporary file after
// each line and calls it with the number of lines written so far, so a test
// can fail the save (by throwing) or end the process in the middle of it. An empty function removes
// it.
void SetDictionaryWriteHook(std::function<void(std::size_t linesWritten)> hook);

}  // namespace zendra
