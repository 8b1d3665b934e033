/*
 * Cuts, joins and compares path strings and puts simple questions to the file system.
 * SameFileContent goes through FileExists first, so an empty path, a folder or a missing file ends
 * there. The file system queries take an error_code, so a failing one counts as false and throws
 * nothing.
 */
#include "setup/common/setup_paths.h"

#include <filesystem>
#include <fstream>

namespace zendra {
namespace {

char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

std::string IncludeTrailingSlash(std::string_view Folder) {
  std::string out(Folder);
  if (!out.empty() && out.back() != '/') out += '/';
  return out;
}

std::string ExcludeTrailingSlash(std::string_view Folder) {
  while (Folder.size() > 1 && Folder.back() == '/') Folder.remove_suffix(1);
  return std::string(Folder);
}

// Trimming before adding gives one slash for "a", "a/" and "a//" alike, and "/" with "x" gives
// "/x". An empty folder gets no slash, so the name comes back alone.
std::string JoinPath(std::string_view Folder, std::string_view Name) {
  return IncludeTrailingSlash(ExcludeTrailingSlash(Folder)) + std::string(Name);
}

bool SameNameIgnoringCase(std::string_view A, std::string_view B) {
  if (A.size() != B.size()) return false;
  for (std::size_t i = 0; i < A.size(); ++i) {
    if (AsciiLower(A[i]) != AsciiLower(B[i])) return false;
  }
  return true;
}

bool FileExists(const std::string& Path) {
  std::error_code ec;
  return !Path.empty() && std::filesystem::is_regular_file(Path, ec);
}

bool FolderExists(const std::string& Path) {
  std::error_code ec;
  return !Path.empty() && std::filesystem::is_directory(Path, ec);
}

bool SameFileContent(const std::string& A, const std::string& B) {
  if (!FileExists(A) || !FileExists(B)) return false;
  std::error_code ec;
  if (std::filesystem::file_size(A, ec) != std::filesystem::file_size(B, ec) || ec) return false;
  std::ifstream a(A, std::ios::binary), b(B, std::ios::binary);
  char x[4096], y[4096];
  while (a && b) {
    a.read(x, sizeof x);
    b.read(y, sizeof y);
    if (a.gcount() != b.gcount() ||
        std::string_view(x, a.gcount()) != std::string_view(y, b.gcount()))
      return false;
  }
  // A read error ends the loop without the end-of-file mark and so counts as different.
  return a.eof() && b.eof();
}

}  // namespace zendra
