#include "foundation/replace_file.h"

#include <fstream>

namespace zendra {

std::filesystem::path ReplacementOf(const std::filesystem::path& file) {
  std::filesystem::path temp = file;
  temp += ".tmp";
  return temp;
}

TReplaceFileResult ReplaceFile(const std::filesystem::path& file,
                               const std::function<void(std::ostream&)>& write,
                               std::error_code& renameError) {
  const std::filesystem::path temp = ReplacementOf(file);
  std::error_code ignored;
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (!out) return TReplaceFileResult::NotWritten;
    write(out);
    out.flush();
    if (!out) {
      out.close();
      std::filesystem::remove(temp, ignored);
      return TReplaceFileResult::NotWritten;
    }
  }
  renameError.clear();
  std::filesystem::rename(temp, file, renameError);
  if (renameError) {
    std::filesystem::remove(temp, ignored);
    return TReplaceFileResult::NotRenamed;
  }
  return TReplaceFileResult::Replaced;
}

}  // namespace zendra
