// The ".reg" file store on POSIX: the file's lock (flock on a lock file
// beside it), atomic replacement by rename.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <string>
#include <system_error>

#include "foundation/registry_store.h"
#include "foundation/replace_file.h"

namespace zendra {

namespace {

std::string ErrnoText() { return std::strerror(errno); }

// "cannot <doing> registry file '<name>': <why>"
ERegistryException FileError(const char* doing, const std::string& name, const std::string& why) {
  return ERegistryException(std::string("cannot ") + doing + " registry file '" + name + "': " + why);
}

// Closes a descriptor on every path (closing also drops its flock).
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }
  // Closes now and reports whether the close succeeded.
  bool Close() {
    int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

std::string ReadWhole(int fd, const std::string& name) {
  std::string text;
  char buf[65536];
  for (;;) {
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0) {
      if (errno == EINTR) continue;
      throw FileError("read", name, ErrnoText());
    }
    if (n == 0) return text;
    text.append(buf, static_cast<std::size_t>(n));
  }
}

bool WriteWhole(int fd, std::string_view data) {
  while (!data.empty()) {
    ssize_t n = ::write(fd, data.data(), data.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

}  // namespace

struct TFileRegistryStore::FileStamp {
  bool exists = false;
  dev_t dev = 0;
  ino_t ino = 0;
  off_t size = 0;
  timespec mtime{};
  timespec ctime{};

  static FileStamp Of(const struct stat& st) {
    return {true, st.st_dev, st.st_ino, st.st_size, st.st_mtim, st.st_ctim};
  }
  bool operator==(const FileStamp& o) const {
    return exists == o.exists && dev == o.dev && ino == o.ino && size == o.size &&
           mtime.tv_sec == o.mtime.tv_sec && mtime.tv_nsec == o.mtime.tv_nsec &&
           ctime.tv_sec == o.ctime.tv_sec && ctime.tv_nsec == o.ctime.tv_nsec;
  }
};

TFileRegistryStore::TFileRegistryStore(std::filesystem::path file, HKEY root)
    : file_(std::move(file)), root_(root) {
  RootKeyName(root_);
  RemoveStaleReplacements(file_);
}

TFileRegistryStore::~TFileRegistryStore() = default;

void TFileRegistryStore::Refresh(bool always) {
  const std::string name = file_.string();
  int fd = ::open(name.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    if (errno != ENOENT) {
      throw FileError("open", name, ErrnoText());
    }
    tree_ = TRegTree();
    stamp_ = std::make_unique<FileStamp>();
    return;
  }
  FileDescriptor file(fd);
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    throw FileError("read", name, ErrnoText());
  }
  FileStamp stamp = FileStamp::Of(st);
  if (!always && stamp_ && *stamp_ == stamp) return;
  TRegTree tree = ParseRegFile(ReadWhole(fd, name), RootKeyName(root_), name);
  tree_ = std::move(tree);
  stamp_ = std::make_unique<FileStamp>(stamp);
}

void TFileRegistryStore::Read(const std::function<void(const TRegTree&)>& fn) {
  std::lock_guard lock(mutex_);
  // A batch that changed the store holds the file's lock: nobody else wrote.
  if (!batchLock_) Refresh(false);
  fn(tree_);
}

std::optional<TDamagedRegistryFile> TFileRegistryStore::SetAsideDamaged() {
  std::lock_guard lock(mutex_);
  const std::string name = file_.string();
  FileDescriptor file(::open(name.c_str(), O_RDONLY | O_CLOEXEC));
  if (file.get() < 0) return std::nullopt;
  // Another program of the suite may be saving it just now.
  const std::string lockName = name + ".lock";
  FileDescriptor lockFile(
      batchLock_ ? -1 : ::open(lockName.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666));
  if (lockFile.get() >= 0) {
    while (::flock(lockFile.get(), LOCK_EX) != 0 && errno == EINTR) {
    }
  }
  std::string text;
  try {
    text = ReadWhole(file.get(), name);
  } catch (const ERegistryException&) {
    return std::nullopt;
  }
  TDamagedRegistryFile damaged;
  try {
    ParseRegFile(text, RootKeyName(root_), name);
    return std::nullopt;
  } catch (const ERegistryException& e) {
    damaged.What = e.what();
  }
  damaged.File = file_;
  for (int n = 1; n < 1000; ++n) {
    std::filesystem::path kept = file_;
    kept += n == 1 ? std::string(".damaged") : ".damaged." + std::to_string(n);
    std::error_code ec;
    if (std::filesystem::exists(std::filesystem::symlink_status(kept, ec))) continue;
    // link + unlink never replaces a file that appeared meanwhile; where
    // the file system has no links, a rename does.
    bool moved = false;
    if (::link(name.c_str(), kept.c_str()) == 0) {
      moved = ::unlink(name.c_str()) == 0;
      if (!moved) ::unlink(kept.c_str());
    } else if (errno == EEXIST) {
      continue;
    } else {
      moved = ::rename(name.c_str(), kept.c_str()) == 0;
    }
    if (moved) damaged.KeptAs = kept;
    break;
  }
  // A file that could not be moved aside is never written over.
  if (!damaged.KeptAs.empty()) {
    tree_ = TRegTree();
    stamp_.reset();
  }
  return damaged;
}

std::unique_ptr<TFileLock> TFileRegistryStore::LockForChange() {
  const std::string name = file_.string();
  if (file_.has_parent_path()) {
    std::error_code ec;
    std::filesystem::create_directories(file_.parent_path(), ec);
    if (ec) throw FileError("save", name, ec.message());
  }
  auto fileLock = std::make_unique<TFileLock>(file_);
  if (!fileLock->Locked()) {
    throw FileError("save", name, ErrnoText());
  }
  // Under the lock every temporary file is a killed save's.
  RemoveReplacementsOf(file_);
  // Another program may have saved since our last look: start from its file.
  Refresh(true);
  return fileLock;
}

void TFileRegistryStore::Save(TRegTree tree) {
  const std::string name = file_.string();
  auto fail = [&name](const std::string& what) {
    throw FileError("save", name, what);
  };
  const std::string text = FormatRegFile(tree, RootKeyName(root_));

  std::string tempName;
  try {
    tempName = MakeReplacement(file_).string();
  } catch (const std::system_error& e) {
    fail(e.code().message());
  }
  const int fd = ::open(tempName.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
  if (fd < 0) {
    const std::string why = ErrnoText();
    ::unlink(tempName.c_str());
    fail(why);
  }
  FileDescriptor temp(fd);
  struct stat old {};
  bool ok = true;
  std::string why;
  if (::stat(name.c_str(), &old) == 0 && ::fchmod(fd, old.st_mode & 07777) != 0) ok = false;
  if (ok) ok = WriteWhole(fd, text) && ::fsync(fd) == 0;
  if (ok) ok = temp.Close();
  if (ok) ok = ::rename(tempName.c_str(), name.c_str()) == 0;
  if (!ok) {
    why = ErrnoText();
    ::unlink(tempName.c_str());
    fail(why);
  }

  tree_ = std::move(tree);
  struct stat st {};
  if (::stat(name.c_str(), &st) == 0) {
    stamp_ = std::make_unique<FileStamp>(FileStamp::Of(st));
  } else {
    stamp_.reset();  // read it again next time
  }
}

void TFileRegistryStore::Modify(const std::function<bool(TRegTree&)>& fn) {
  std::lock_guard lock(mutex_);
  if (batches_ > 0) {
    // The file stays locked until the batch ends: what is in memory is its
    // content.
    if (!batchLock_) batchLock_ = LockForChange();
    TRegTree tree = tree_;
    if (!fn(tree)) return;
    tree_ = std::move(tree);
    batchChanged_ = true;
    return;
  }
  const std::unique_ptr<TFileLock> fileLock = LockForChange();
  TRegTree tree = tree_;
  if (!fn(tree)) return;
  Save(std::move(tree));
}

void TFileRegistryStore::BeginBatch() {
  std::lock_guard lock(mutex_);
  ++batches_;
}

void TFileRegistryStore::EndBatch() {
  std::lock_guard lock(mutex_);
  if (batches_ == 0 || --batches_ > 0) return;
  const std::unique_ptr<TFileLock> fileLock = std::move(batchLock_);
  if (!batchChanged_) return;
  batchChanged_ = false;
  try {
    Save(tree_);
  } catch (const ERegistryException&) {
    // What was not saved is read from the file again next time.
    stamp_.reset();
    throw;
  }
}

}  // namespace zendra
