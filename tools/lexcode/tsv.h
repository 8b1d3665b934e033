// Tab-separated UTF-8 files of the data tools: one record per line, fields
// separated by tabs; empty lines and lines beginning with '#' are skipped.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/foundation_error.h"

namespace zendra {

struct TTsvRecord {
  int Line = 0;  // 1-based line number in the file
  std::vector<std::string> Fields;
};

// A file that cannot be read throws FoundationError naming it.
std::vector<TTsvRecord> ReadTsvFile(const std::filesystem::path& file);

std::vector<std::string> SplitFields(std::string_view line, char sep = '\t');

// Writes the lines, each ended by LF, into a temporary file renamed over
// `file`; throws FoundationError naming the file.
void WriteTextFile(const std::filesystem::path& file, const std::vector<std::string>& lines);

}  // namespace zendra
