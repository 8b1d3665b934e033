// TSetupActions: every change the setup tools make to the machine.
//
// Copying, deleting, making and removing folders, writing and deleting
// registry values and keys and calling a library's registration entry all go
// through one object; reads go to the file system and the registry directly.
// Each request is listed in Changes() as one line, whatever its outcome, so a
// run can be shown or compared:
//   copy <from> -> <to>            make folder <path>      remove folder <path>
//   delete <path>                  create key <root>\<key>
//   write <root>\<key>\<name> = "<text>" | = <integer>
//   delete value <root>\<key>\<name>   delete key <root>\<key>
//   call <entry> of <library>
// TSetupActions itself acts (the real run); TRecordingSetupActions changes
// nothing and answers every request with success, so a dry run is the same
// code as the real one and lists exactly what the real run then asks for.
// The code under a run asks the run whether a file, folder or key is there:
// the dry run answers as if its changes had been made.
//
// The real run refuses to delete a file or remove a folder that does not lie
// inside one of the folders the caller allows (compared as real paths, the
// last name of the path not followed when it is a link; an allowed folder
// itself may be removed, once empty): the refusal is logged and the request
// fails, so the caller reports the file as left.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/registry_store.h"

namespace zendra {

class TSetupActions {
 public:
  // Deletion is allowed inside the given folders (and their subfolders)
  // only; without any, every deletion is refused.
  explicit TSetupActions(std::vector<std::filesystem::path> DeletableFolders = {});
  virtual ~TSetupActions() = default;
  TSetupActions(const TSetupActions&) = delete;
  TSetupActions& operator=(const TSetupActions&) = delete;

  // Copies a file, never over an existing one.
  bool CopyFile(const std::string& From, const std::string& To);
  bool DeleteFile(const std::string& Path);
  // Makes the folder with every missing level.
  bool MakeFolder(const std::string& Path);
  // Removes an empty folder.
  bool RemoveFolder(const std::string& Path);
  // Creates the key with its parents; true when it is there afterwards.
  bool CreateKey(HKEY Root, std::string_view Key);
  // Write into the key, which is created when missing.
  bool WriteString(HKEY Root, std::string_view Key, std::string_view Name, std::string_view Value);
  bool WriteInteger(HKEY Root, std::string_view Key, std::string_view Name, std::int32_t Value);
  bool DeleteValue(HKEY Root, std::string_view Key, std::string_view Name);
  // Deletes the key with all its subkeys.
  bool DeleteKey(HKEY Root, std::string_view Key);
  // Loads the library by its absolute path, calls the entry (no arguments,
  // a 32-bit result) and unloads the library again; the entry's result, or
  // kEntryNotCalled when the library or the entry could not be had.
  std::int32_t CallEntry(const std::string& Library, std::string_view Entry);
  static constexpr std::int32_t kEntryNotCalled = -1;

  // What is there, as far as this run has got: the file system and the
  // registry themselves for the real run.
  virtual bool FileExists(const std::string& Path) const;
  virtual bool FolderExists(const std::string& Path) const;
  virtual bool KeyExists(HKEY Root, std::string_view Key) const;

  const std::vector<std::string>& Changes() const { return changes_; }
  void AddDeletableFolder(std::filesystem::path Folder);

 protected:
  virtual bool DoCopyFile(const std::string& From, const std::string& To);
  virtual bool DoDeleteFile(const std::string& Path);
  virtual bool DoMakeFolder(const std::string& Path);
  virtual bool DoRemoveFolder(const std::string& Path);
  virtual bool DoCreateKey(HKEY Root, std::string_view Key);
  virtual bool DoWriteString(HKEY Root, std::string_view Key, std::string_view Name,
                             std::string_view Value);
  virtual bool DoWriteInteger(HKEY Root, std::string_view Key, std::string_view Name,
                              std::int32_t Value);
  virtual bool DoDeleteValue(HKEY Root, std::string_view Key, std::string_view Name);
  virtual bool DoDeleteKey(HKEY Root, std::string_view Key);
  virtual std::int32_t DoCallEntry(const std::string& Library, std::string_view Entry);

  // Whether Path lies inside a deletable folder (or is one, with
  // OrTheFolder); a refusal is logged.
  bool MayDelete(const std::string& Path, bool OrTheFolder = false) const;

 private:
  std::vector<std::filesystem::path> deletable_;
  std::vector<std::string> changes_;
};

// The dry run: lists, changes nothing, answers success (0 for an entry), and
// answers what is there as if its changes had been made.
class TRecordingSetupActions : public TSetupActions {
 public:
  using TSetupActions::TSetupActions;

  bool FileExists(const std::string& Path) const override;
  bool FolderExists(const std::string& Path) const override;
  bool KeyExists(HKEY Root, std::string_view Key) const override;

 protected:
  bool DoCopyFile(const std::string& From, const std::string& To) override;
  bool DoDeleteFile(const std::string& Path) override;
  bool DoMakeFolder(const std::string& Path) override;
  bool DoRemoveFolder(const std::string& Path) override;
  bool DoCreateKey(HKEY Root, std::string_view Key) override;
  bool DoWriteString(HKEY Root, std::string_view Key, std::string_view, std::string_view) override;
  bool DoWriteInteger(HKEY Root, std::string_view Key, std::string_view, std::int32_t) override;
  bool DoDeleteValue(HKEY, std::string_view, std::string_view) override { return true; }
  bool DoDeleteKey(HKEY Root, std::string_view Key) override;
  std::int32_t DoCallEntry(const std::string&, std::string_view) override { return 0; }

 private:
  // A change of what is there, in the order asked: a path (a key with its
  // root's name in front) made or taken away.
  struct TEvent {
    enum { File, Folder, Key } Kind;
    bool Made;
    std::string Path;
  };
  std::optional<bool> Overlay(bool IsKey, const std::string& Path, bool WantFolder) const;
  std::vector<TEvent> events_;
};

// Whether the key (a path from the root) is there; false when the store
// cannot be read.
bool RegistryKeyExists(HKEY Root, std::string_view Key);

// The registry path of a key for the listings: "HKEY_LOCAL_MACHINE\<Key>".
std::string RootedKeyName(HKEY Root, std::string_view Key);

}  // namespace zendra
