#include "foundation/replace_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cctype>
#include <cerrno>
#include <fstream>
#include <optional>
#include <string>

namespace zendra {

namespace fs = std::filesystem;

TFileLock::TFileLock(const fs::path& file) {
  const std::string name = file.string() + ".lock";
  const int fd = ::open(name.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
  if (fd < 0) return;
  while (::flock(fd, LOCK_EX) != 0) {
    if (errno != EINTR) {
      const int error = errno;
      ::close(fd);
      errno = error;
      return;
    }
  }
  fd_ = fd;
}

TFileLock::~TFileLock() {
  if (fd_ >= 0) ::close(fd_);  // drops the flock
}

fs::path MakeReplacement(const fs::path& file) {
  static std::atomic<unsigned> counter{0};
  for (int attempt = 0;; ++attempt) {
    fs::path temp = file;
    temp += "." + std::to_string(::getpid()) + "." + std::to_string(counter++) + ".tmp";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) {
      ::close(fd);
      return temp;
    }
    if (errno != EEXIST || attempt > 100)
      throw std::system_error(errno, std::generic_category(), temp.string());
  }
}

namespace {

// Whether name is file's name followed by ".tmp" or ".<digits>.<digits>.tmp".
bool IsReplacementName(const std::string& name, const std::string& file) {
  if (name.size() <= file.size() || name.compare(0, file.size(), file) != 0) return false;
  std::string_view rest(name);
  rest.remove_prefix(file.size());
  if (rest == ".tmp") return true;
  for (int part = 0; part < 2; ++part) {
    if (rest.empty() || rest.front() != '.') return false;
    rest.remove_prefix(1);
    std::size_t digits = 0;
    while (digits < rest.size() && std::isdigit(static_cast<unsigned char>(rest[digits])) != 0)
      ++digits;
    if (digits == 0) return false;
    rest.remove_prefix(digits);
  }
  return rest == ".tmp";
}

}  // namespace

std::vector<fs::path> ReplacementsOf(const fs::path& file) {
  std::vector<fs::path> found;
  const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
  const std::string name = file.filename().string();
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    if (IsReplacementName(it->path().filename().string(), name)) found.push_back(it->path());
  }
  return found;
}

void RemoveReplacementsOf(const fs::path& file) {
  std::error_code ignored;
  for (const fs::path& temp : ReplacementsOf(file)) fs::remove(temp, ignored);
}

void RemoveStaleReplacements(const fs::path& file) {
  if (ReplacementsOf(file).empty()) return;  // no lock file made for nothing
  const TFileLock lock(file);
  if (lock.Locked()) RemoveReplacementsOf(file);
}

TReplaceFileResult ReplaceFile(const fs::path& file,
                               const std::function<void(std::ostream&)>& write,
                               std::error_code& renameError, TFileSharing sharing) {
  std::optional<TFileLock> lock;
  if (sharing == TFileSharing::Shared) {
    lock.emplace(file);
    if (!lock->Locked()) return TReplaceFileResult::NotWritten;
    // Whatever a killed save left goes before it could pile up.
    RemoveReplacementsOf(file);
  }
  fs::path temp;
  try {
    temp = MakeReplacement(file);
  } catch (const std::system_error&) {
    return TReplaceFileResult::NotWritten;
  }
  // Removes the temporary file on every way out but the rename.
  struct TRemoval {
    const fs::path* Temp;
    ~TRemoval() {
      if (Temp == nullptr) return;
      std::error_code ignored;
      fs::remove(*Temp, ignored);
    }
  } removal{&temp};

  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (!out) return TReplaceFileResult::NotWritten;
    write(out);
    out.flush();
    if (!out) return TReplaceFileResult::NotWritten;
  }
  {
    // On disk before the name moves, and with the old file's permissions.
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0) return TReplaceFileResult::NotWritten;
    struct stat old {};
    bool ok = true;
    if (::stat(file.c_str(), &old) == 0) ok = ::fchmod(fd, old.st_mode & 07777) == 0;
    ok = ::fsync(fd) == 0 && ok;
    ok = ::close(fd) == 0 && ok;
    if (!ok) return TReplaceFileResult::NotWritten;
  }
  renameError.clear();
  fs::rename(temp, file, renameError);
  if (renameError) return TReplaceFileResult::NotRenamed;
  removal.Temp = nullptr;
  return TReplaceFileResult::Replaced;
}

}  // namespace zendra
