// Where the two registry roots live, and the store behind each.
//
// Each root is one TRegistryStore. By default:
//   HKEY_CURRENT_USER   $XDG_CONFIG_HOME/zendra/user.reg (~/.config when unset)
//   HKEY_LOCAL_MACHINE  system.reg in the program's folder (ProgramDirectory)
// SetRegistryFiles points both roots at other files; UseInMemoryRegistry
// gives both roots fresh empty stores that live only in this process.
//
// A file store is shared by every program of the suite. Each change is one
// transaction: under an exclusive advisory lock on "<file>.lock" the file is
// read again, the change applied, and the whole store written to a temporary
// file beside it, flushed, and renamed over the old one. So a reader never
// sees half a file and two programs that write at once both keep their
// changes. A file that does not parse is reported (ERegistryException with
// file and line) on every access and is never overwritten.
//
// A save of many values is one batch (TRegistryBatch): from its first change
// to its end the file stays locked, the changes go to the store's content in
// memory, and the end writes and flushes the file once.
//
// Stores may be used by several threads at once.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "foundation/reg_file.h"

namespace zendra {

class TFileLock;

// Registry roots, with their values on Windows.
enum HKEY : std::uint32_t {
  HKEY_CURRENT_USER = 0x80000001,
  HKEY_LOCAL_MACHINE = 0x80000002,
};

// "HKEY_CURRENT_USER" or "HKEY_LOCAL_MACHINE"; throws ERegistryException for
// any other value.
std::string_view RootKeyName(HKEY root);

class TRegistryStore {
 public:
  virtual ~TRegistryStore() = default;

  // Calls fn with the current content.
  virtual void Read(const std::function<void(const TRegTree&)>& fn) = 0;
  // Calls fn with the freshest content; when fn returns true its changes are
  // kept (saved), otherwise dropped. Nothing else changes the store meanwhile.
  virtual void Modify(const std::function<bool(TRegTree&)>& fn) = 0;
  // Batches nest; changes of every thread made while one is open are kept
  // until the outermost one ends. EndBatch saves them (throws
  // ERegistryException when the save fails: the file is then read again).
  virtual void BeginBatch() {}
  virtual void EndBatch() {}
};

// Opens a batch on the store of Root for its lifetime. Save ends it and
// reports a failed save; the destructor ends it quietly when Save was not
// called.
class TRegistryBatch {
 public:
  explicit TRegistryBatch(HKEY Root = HKEY_CURRENT_USER);
  ~TRegistryBatch();
  TRegistryBatch(const TRegistryBatch&) = delete;
  TRegistryBatch& operator=(const TRegistryBatch&) = delete;
  void Save();

 private:
  std::shared_ptr<TRegistryStore> store_;
};

// A store that lives in memory only.
class TMemoryRegistryStore : public TRegistryStore {
 public:
  void Read(const std::function<void(const TRegTree&)>& fn) override;
  void Modify(const std::function<bool(TRegTree&)>& fn) override;

 private:
  std::mutex mutex_;
  TRegTree tree_;
};

// A file that did not parse, why, and the name it is kept under now (empty
// when it could not be moved aside).
struct TDamagedRegistryFile {
  std::filesystem::path File;
  std::filesystem::path KeptAs;
  std::string What;
};

// A store kept in a ".reg" file (see the top of this header). A missing file
// is an empty store; the file and its folder are created by the first change.
class TFileRegistryStore : public TRegistryStore {
 public:
  TFileRegistryStore(std::filesystem::path file, HKEY root);
  ~TFileRegistryStore() override;

  void Read(const std::function<void(const TRegTree&)>& fn) override;
  void Modify(const std::function<bool(TRegTree&)>& fn) override;
  void BeginBatch() override;
  void EndBatch() override;

  const std::filesystem::path& File() const { return file_; }

  // When the file does not parse: moves it aside to "<file>.damaged" (or
  // "<file>.damaged.2", ".3", ... when a copy of an earlier damage is kept
  // there, so that none is overwritten) and goes on as an empty store, so
  // that the next change writes a sound file. Nothing when the file is
  // sound, missing or unreadable (an unreadable one is no damage of ours).
  std::optional<TDamagedRegistryFile> SetAsideDamaged();

 private:
  struct FileStamp;
  // Loads the file when it changed since the last load.
  void Refresh(bool always);
  // Takes the file's lock (throws when it cannot) and reads the file afresh.
  std::unique_ptr<TFileLock> LockForChange();
  // Under the file's lock: writes tree as the file, flushed, and keeps it.
  void Save(TRegTree tree);

  std::filesystem::path file_;
  HKEY root_;
  std::mutex mutex_;
  TRegTree tree_;
  std::unique_ptr<FileStamp> stamp_;  // of the file tree_ was read from
  int batches_ = 0;                       // open batches
  std::unique_ptr<TFileLock> batchLock_;  // from the batch's first change on
  bool batchChanged_ = false;
};

// SetAsideDamaged of the user root when it is kept in a file.
std::optional<TDamagedRegistryFile> SetAsideDamagedUserRegistry();

// The store of a root; throws ERegistryException for an unknown root.
std::shared_ptr<TRegistryStore> RegistryStoreOf(HKEY root);

void SetRegistryFiles(const std::filesystem::path& userFile,
                      const std::filesystem::path& machineFile);
void UseInMemoryRegistry();
// Back to the default files.
void UseDefaultRegistryFiles();

std::filesystem::path DefaultUserRegistryFile();
std::filesystem::path DefaultMachineRegistryFile();

}  // namespace zendra
