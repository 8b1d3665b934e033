// A file replaced whole: the new contents go into a temporary file beside it,
// which is then renamed over it, so a failed write leaves the old file as it
// was and no temporary file behind.
#pragma once

#include <filesystem>
#include <functional>
#include <ostream>
#include <system_error>

namespace zendra {

enum class TReplaceFileResult { Replaced, NotWritten, NotRenamed };

// The temporary file of file: its name + ".tmp".
std::filesystem::path ReplacementOf(const std::filesystem::path& file);

// write puts the new contents into a binary stream. NotWritten when the
// temporary file cannot be made or the stream has failed after write;
// NotRenamed, with the reason in renameError, when the rename fails.
TReplaceFileResult ReplaceFile(const std::filesystem::path& file,
                               const std::function<void(std::ostream&)>& write,
                               std::error_code& renameError);

}  // namespace zendra
