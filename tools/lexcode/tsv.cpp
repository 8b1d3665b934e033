#include "tsv.h"

#include <fstream>
#include <iterator>
#include <system_error>

#include "foundation/replace_file.h"

namespace zendra {

std::vector<std::string> SplitFields(std::string_view line, char sep) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = line.find(sep, start);
    fields.emplace_back(line.substr(start, end == std::string_view::npos ? end : end - start));
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return fields;
}

std::vector<TTsvRecord> ReadTsvFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw FoundationError(file.string() + ": cannot open the file");
  std::vector<TTsvRecord> records;
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    records.push_back({number, SplitFields(line)});
  }
  if (in.bad()) throw FoundationError(file.string() + ": cannot read the file");
  return records;
}

void WriteTextFile(const std::filesystem::path& file, const std::vector<std::string>& lines) {
  std::error_code ec;
  const TReplaceFileResult result = ReplaceFile(
      file,
      [&lines](std::ostream& out) {
        for (const std::string& line : lines) out << line << '\n';
      },
      ec);
  if (result == TReplaceFileResult::NotWritten) {
    throw FoundationError(file.string() + ": cannot write the file");
  }
  if (result == TReplaceFileResult::NotRenamed) {
    throw FoundationError(file.string() + ": cannot replace the file: " + ec.message());
  }
}

}  // namespace zendra
