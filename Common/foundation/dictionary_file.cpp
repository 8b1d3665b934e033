#include "foundation/dictionary_file.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <system_error>

#include "foundation/foundation_error.h"
#include "foundation/replace_file.h"

namespace zendra {

namespace {

std::function<void(std::size_t)>& WriteHook() {
  static std::function<void(std::size_t)> hook;
  return hook;
}

}  // namespace

void SetDictionaryWriteHook(std::function<void(std::size_t linesWritten)> hook) {
  WriteHook() = std::move(hook);
}

std::vector<std::string> SplitDictionaryFileLines(std::string_view contents) {
  std::vector<std::string> lines;
  lines.reserve(static_cast<std::size_t>(std::count(contents.begin(), contents.end(), '\n')) + 1);
  ForEachDictionaryFileLine(contents, [&](std::size_t at, std::size_t size) {
    lines.emplace_back(contents.substr(at, size));
  });
  return lines;
}

std::string ReadDictionaryFileContents(const std::filesystem::path& file) {
  // A save killed earlier may have left its temporary file.
  RemoveStaleReplacements(file);
  std::ifstream in(file, std::ios::binary);
  if (!in) throw FoundationError("cannot open dictionary file " + file.string());
  std::string contents;
  // Room for the whole file at once: growing by doubling would hold two
  // copies of the word forms at the peak.
  std::error_code ec;
  const std::uintmax_t size = std::filesystem::file_size(file, ec);
  if (!ec && size < contents.max_size()) contents.reserve(static_cast<std::size_t>(size));
  // In blocks, not a character at a time: the word forms are megabytes.
  char block[1 << 16];
  while (in.read(block, sizeof block) || in.gcount() > 0) {
    contents.append(block, static_cast<std::size_t>(in.gcount()));
    if (!in) break;
  }
  if (in.bad()) throw FoundationError("cannot read dictionary file " + file.string());
  return contents;
}

std::vector<std::string> ReadDictionaryFile(const std::filesystem::path& file) {
  return SplitDictionaryFileLines(ReadDictionaryFileContents(file));
}

void WriteDictionaryFile(const std::filesystem::path& file, const std::vector<std::string>& lines,
                         TFileSharing sharing) {
  std::error_code ec;
  const TReplaceFileResult result = ReplaceFile(
      file,
      [&lines](std::ostream& out) {
        const std::function<void(std::size_t)>& hook = WriteHook();
        std::size_t written = 0;
        for (const std::string& line : lines) {
          out.write(line.data(), static_cast<std::streamsize>(line.size()));
          out.write("\r\n", 2);
          if (hook) {
            out.flush();
            hook(++written);
          }
        }
      },
      ec, sharing);
  if (result == TReplaceFileResult::NotWritten) {
    throw FoundationError("cannot write dictionary file " + file.string());
  }
  if (result == TReplaceFileResult::NotRenamed) {
    throw FoundationError("cannot replace dictionary file " + file.string() + ": " + ec.message());
  }
}

}  // namespace zendra
