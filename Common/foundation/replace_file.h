// A file replaced whole: the new contents go into a temporary file of a name
// of its own beside it, which is then renamed over it, so a failed or killed
// write leaves the old file as it was. User data that several programs save
// is saved under the file's lock, so two programs saving one file at once
// leave one complete version of it.
#pragma once

#include <filesystem>
#include <functional>
#include <ostream>
#include <system_error>
#include <vector>

namespace zendra {

enum class TReplaceFileResult { Replaced, NotWritten, NotRenamed };

enum class TFileSharing {
  // A file of its own folder (a desktop entry, a tool's output): no lock
  // file beside it.
  Private,
  // User data other programs save too: saved under its lock, and the
  // temporary files of killed saves go first.
  Shared,
};

// The lock of a file against the saves of other programs and threads: an
// exclusive flock on "<file>.lock" beside it, held for the object's life.
// The settings store takes the same lock around its saves.
class TFileLock {
 public:
  explicit TFileLock(const std::filesystem::path& file);
  ~TFileLock();
  TFileLock(const TFileLock&) = delete;
  TFileLock& operator=(const TFileLock&) = delete;
  // False when the lock file could not be made or locked; errno tells why.
  bool Locked() const { return fd_ >= 0; }

 private:
  int fd_ = -1;
};

// A new, empty temporary file beside file, made for this save alone:
// "<file>.<process>.<count>.tmp". Throws std::system_error when none can be made.
std::filesystem::path MakeReplacement(const std::filesystem::path& file);
// The temporary files of file's saves present now (the name "<file>.tmp" of
// earlier versions among them).
std::vector<std::filesystem::path> ReplacementsOf(const std::filesystem::path& file);
// Caller holds file's lock: every temporary file then belongs to a save that
// was killed, and goes.
void RemoveReplacementsOf(const std::filesystem::path& file);
// Removes the temporary files of killed saves of file, under its lock.
void RemoveStaleReplacements(const std::filesystem::path& file);

// write puts the new contents into a binary stream. NotWritten when the
// temporary file cannot be made or the stream has failed after write (an
// exception of write leaves the same way, after the temporary file has
// gone); NotRenamed, with the reason in renameError, when the rename fails.
TReplaceFileResult ReplaceFile(const std::filesystem::path& file,
                               const std::function<void(std::ostream&)>& write,
                               std::error_code& renameError,
                               TFileSharing sharing = TFileSharing::Private);

}  // namespace zendra
