/*
 * Carries out the changes of a setup run to files and the registry and calls entries of libraries.
 * A public step adds a line to changes_ and hands over to its Do step; DeleteFile and RemoveFolder
 * ask MayDelete in between, which compares the path with the folders in deletable_. The Do steps
 * of TRecordingSetupActions shown here append to events_ instead of touching the system, and its
 * queries lay those events over the real state, so a later step sees what earlier ones would have
 * done.
 */
#include "setup/common/setup_actions.h"

#include <dlfcn.h>

#include <exception>
#include <utility>

#include "foundation/message_hook.h"
#include "foundation/registry.h"
#include "setup/common/setup_paths.h"

namespace zendra {
namespace {

namespace fs = std::filesystem;

// A path with its folders resolved; the last name is kept as it is, so a
// link is judged by where it lies, not by where it points.
fs::path RealPathOf(const fs::path& path) {
  // An empty result means the path could not be resolved, and MayDelete then refuses it. With
  // /a/link pointing to /b, "/a/link/x" becomes "/b/x" even if x is itself a link.
  std::error_code ec;
  const fs::path absolute = fs::absolute(path, ec);
  if (ec) return {};
  const fs::path parent = fs::weakly_canonical(absolute.parent_path(), ec);
  if (ec) return {};
  return parent / absolute.filename();
}

// path lies inside folder, or is the folder itself when OrItself is set.
bool Inside(const fs::path& path, const fs::path& folder, bool OrItself) {
  // Compares name by name rather than as text: "/opt/app2/x" shares a text prefix with "/opt/app"
  // but differs in its second name.
  auto p = path.begin();
  for (auto f = folder.begin(); f != folder.end(); ++f, ++p) {
    if (f->empty()) continue;  // the trailing separator of "a/b/"
    if (p == path.end() || *p != *f) return false;
  }
  // A path written "/opt/app/" ends in an empty name; it is the folder itself, not something
  // inside it.
  return OrItself || (p != path.end() && !p->empty());
}

// Opens Key of Root for writing, creating it; runs fn on the open key.
template <typename Fn>
bool WithKey(HKEY Root, std::string_view Key, Fn fn) {
  try {
    TRegistry registry(KEY_ALL_ACCESS);
    registry.SetRootKey(Root);
    if (!registry.OpenKey(Key, true)) return false;
    // What fn returns is not looked at, so a write counts as failed only when it throws.
    fn(registry);
    return true;
  } catch (const std::exception& e) {
    // An exception ends here as a log line and false, so one bad key does not stop the run.
    LogLine("setup: " + RootedKeyName(Root, Key) + ": " + e.what());
    return false;
  }
}

}  // namespace

std::string RootedKeyName(HKEY Root, std::string_view Key) {
  std::string name(RootKeyName(Root));
  // Joins with a single backslash: "Software" and "\Software" give the same name, and an empty Key
  // gives the root's name alone.
  if (!Key.empty() && Key.front() != '\\') name += '\\';
  name += Key;
  return name;
}

TSetupActions::TSetupActions(std::vector<fs::path> DeletableFolders) {
  for (fs::path& folder : DeletableFolders) AddDeletableFolder(std::move(folder));
}

void TSetupActions::AddDeletableFolder(fs::path Folder) {
  std::error_code ec;
  // Here the last name is resolved too, unlike in RealPathOf: the parents of the paths to delete
  // are resolved, so a folder kept under a link's name would not match them.
  fs::path real = fs::weakly_canonical(fs::absolute(Folder, ec), ec);
  if (!ec && !real.empty()) deletable_.push_back(std::move(real));
}

// With no deletable folder registered, each path is refused. OrTheFolder also admits a registered
// folder itself, which RemoveFolder needs to take away the installation folder at the end.
bool TSetupActions::MayDelete(const std::string& Path, bool OrTheFolder) const {
  const fs::path real = RealPathOf(Path);
  if (!real.empty()) {
    for (const fs::path& folder : deletable_) {
      if (Inside(real, folder, OrTheFolder)) return true;
    }
  }
  LogLine("setup: not deleted, outside the folders of this run: " + Path);
  return false;
}

bool TSetupActions::CopyFile(const std::string& From, const std::string& To) {
  // Noted before the attempt, as in the other steps, so changes_ tells what was asked for, in
  // order, and not what succeeded.
  changes_.push_back("copy " + From + " -> " + To);
  return DoCopyFile(From, To);
}

bool TSetupActions::DeleteFile(const std::string& Path) {
  // A deletion that MayDelete refuses is in the list as well; the refusal shows in the log and in
  // the result.
  changes_.push_back("delete " + Path);
  return MayDelete(Path) && DoDeleteFile(Path);
}

bool TSetupActions::MakeFolder(const std::string& Path) {
  changes_.push_back("make folder " + Path);
  return DoMakeFolder(Path);
}

bool TSetupActions::RemoveFolder(const std::string& Path) {
  changes_.push_back("remove folder " + Path);
  return MayDelete(Path, true) && DoRemoveFolder(Path);
}

bool TSetupActions::CreateKey(HKEY Root, std::string_view Key) {
  changes_.push_back("create key " + RootedKeyName(Root, Key));
  return DoCreateKey(Root, Key);
}

bool TSetupActions::WriteString(HKEY Root, std::string_view Key, std::string_view Name,
                                std::string_view Value) {
  // Strings are noted in quotes and integers without, which keeps = "1" and = 1 apart in the list.
  changes_.push_back("write " + RootedKeyName(Root, Key) + "\\" + std::string(Name) + " = \"" +
                     std::string(Value) + "\"");
  return DoWriteString(Root, Key, Name, Value);
}

bool TSetupActions::WriteInteger(HKEY Root, std::string_view Key, std::string_view Name,
                                 std::int32_t Value) {
  changes_.push_back("write " + RootedKeyName(Root, Key) + "\\" + std::string(Name) + " = " +
                     std::to_string(Value));
  return DoWriteInteger(Root, Key, Name, Value);
}

bool TSetupActions::DeleteValue(HKEY Root, std::string_view Key, std::string_view Name) {
  changes_.push_back("delete value " + RootedKeyName(Root, Key) + "\\" + std::string(Name));
  return DoDeleteValue(Root, Key, Name);
}

bool TSetupActions::DeleteKey(HKEY Root, std::string_view Key) {
  changes_.push_back("delete key " + RootedKeyName(Root, Key));
  return DoDeleteKey(Root, Key);
}

std::int32_t TSetupActions::CallEntry(const std::string& Library, std::string_view Entry) {
  changes_.push_back("call " + std::string(Entry) + " of " + Library);
  return DoCallEntry(Library, Entry);
}

bool TSetupActions::DoCopyFile(const std::string& From, const std::string& To) {
  std::error_code ec;
  // With copy_options::none an existing target is an error and stays as it was; a caller that
  // wants to replace a file has to delete it first.
  const bool copied = fs::copy_file(From, To, fs::copy_options::none, ec);
  if (!copied) LogLine("setup: not copied: " + From + " -> " + To + ": " + ec.message());
  return copied;
}

bool TSetupActions::DoDeleteFile(const std::string& Path) {
  std::error_code ec;
  // fs::remove would also take an empty folder, so folders are turned away. symlink_status does
  // not follow links: a link to a folder passes and the link alone is removed.
  if (fs::is_directory(fs::symlink_status(Path, ec))) return false;
  // A file that is not there gives false too, although ec then holds no error.
  const bool removed = fs::remove(Path, ec);
  if (!removed) LogLine("setup: not deleted: " + Path + ": " + ec.message());
  return removed;
}

bool TSetupActions::DoMakeFolder(const std::string& Path) {
  std::error_code ec;
  fs::create_directories(Path, ec);
  // create_directories returns false for a folder that already exists, so the answer comes from
  // looking afterwards: an existing folder is a success, a file of that name is not.
  return fs::is_directory(Path, ec);
}

bool TSetupActions::DoRemoveFolder(const std::string& Path) {
  std::error_code ec;
  // Files must be deleted before their folder and inner folders before outer ones, since a folder
  // with content is left alone. A link to a folder is refused as well.
  if (!fs::is_directory(fs::symlink_status(Path, ec)) || !fs::is_empty(Path, ec)) return false;
  return fs::remove(Path, ec);
}

bool TSetupActions::DoCreateKey(HKEY Root, std::string_view Key) {
  // Opening creates the key, so there is nothing left to do on it.
  return WithKey(Root, Key, [](TRegistry&) {});
}

bool TSetupActions::DoWriteString(HKEY Root, std::string_view Key, std::string_view Name,
                                  std::string_view Value) {
  return WithKey(Root, Key, [&](TRegistry& r) { r.WriteString(Name, Value); });
}

bool TSetupActions::DoWriteInteger(HKEY Root, std::string_view Key, std::string_view Name,
                                   std::int32_t Value) {
  return WithKey(Root, Key, [&](TRegistry& r) { r.WriteInteger(Name, Value); });
}

bool TSetupActions::DoDeleteValue(HKEY Root, std::string_view Key, std::string_view Name) {
  try {
    TRegistry registry(KEY_ALL_ACCESS);
    registry.SetRootKey(Root);
    // Opened without creating, which is why WithKey is not used: deleting a value of a missing key
    // must not leave a new empty key behind.
    return registry.OpenKey(Key, false) && registry.DeleteValue(Name);
  } catch (const std::exception& e) {
    LogLine("setup: " + RootedKeyName(Root, Key) + ": " + e.what());
    return false;
  }
}

bool TSetupActions::DoDeleteKey(HKEY Root, std::string_view Key) {
  try {
    TRegistry registry(KEY_ALL_ACCESS);
    registry.SetRootKey(Root);
    return registry.DeleteKey(Key);
  } catch (const std::exception& e) {
    LogLine("setup: " + RootedKeyName(Root, Key) + ": " + e.what());
    return false;
  }
}

std::int32_t TSetupActions::DoCallEntry(const std::string& Library, std::string_view Entry) {
  // dlopen searches the system's library folders for a name without a slash, so a bare name could
  // load a different library from the one meant.
  if (!fs::path(Library).is_absolute()) {
    LogLine("setup: not loaded, no absolute path: " + Library);
    return kEntryNotCalled;
  }
  // RTLD_NOW makes unresolved symbols fail here, where it can be reported, and not in the middle
  // of the call; RTLD_LOCAL keeps the library's symbols from serving libraries loaded later.
  void* handle = dlopen(Library.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) {
    const char* error = dlerror();
    LogLine("setup: not loaded: " + Library + ": " + (error != nullptr ? error : ""));
    return kEntryNotCalled;
  }
  // Stays so when the entry is missing or throws, so the caller gets the same value as for a
  // library that did not load.
  std::int32_t result = kEntryNotCalled;
  using TEntry = std::int32_t (*)();
  // dlsym needs a terminated string, which a string_view does not promise, hence the copy.
  if (auto entry = reinterpret_cast<TEntry>(dlsym(handle, std::string(Entry).c_str()))) {
    try {
      // Whatever the entry throws is caught, so that dlclose below is still reached.
      result = entry();
    } catch (...) {
      LogLine("setup: " + std::string(Entry) + " of " + Library + " failed");
    }
  } else {
    LogLine("setup: " + Library + " has no entry " + std::string(Entry));
  }
  dlclose(handle);
  return result;
}

// Without zendra:: the name would find this method again and recurse without end.
bool TSetupActions::FileExists(const std::string& Path) const { return zendra::FileExists(Path); }

bool TSetupActions::FolderExists(const std::string& Path) const {
  return zendra::FolderExists(Path);
}

bool TSetupActions::KeyExists(HKEY Root, std::string_view Key) const {
  return RegistryKeyExists(Root, Key);
}

bool RegistryKeyExists(HKEY Root, std::string_view Key) {
  try {
    // Read access is enough for the question, so it can be answered for keys the user may not
    // change.
    TRegistry registry(KEY_READ);
    registry.SetRootKey(Root);
    return registry.KeyExists("\\" + std::string(Key));
  } catch (const std::exception&) {
    // A key that cannot be examined counts as absent, without a log line.
    return false;
  }
}

namespace {

// Key paths compare without regard to case, file paths exactly.
bool SameName(bool isKey, std::string_view a, std::string_view b) {
  return isKey ? SameNameIgnoringCase(a, b) : a == b;
}

// a is b or lies inside it.
bool Within(bool isKey, std::string_view a, std::string_view b) {
  const char separator = isKey ? '\\' : '/';
  while (!b.empty() && b.back() == separator) b.remove_suffix(1);
  // A prefix alone is not enough; the next character must be a separator. "R\Ab" is not within
  // "R\A", while "r\a\c" is, as keys ignore case. A b of "/" is stripped to nothing and so holds
  // any absolute path.
  if (a.size() < b.size() || !SameName(isKey, a.substr(0, b.size()), b)) return false;
  return a.size() == b.size() || a[b.size()] == separator;
}

// Brings "\A" and "\\A" to the spelling of "A", because events and queries are compared as text.
std::string KeyPath(HKEY Root, std::string_view Key) {
  while (!Key.empty() && Key.front() == '\\') Key.remove_prefix(1);
  return RootedKeyName(Root, Key);
}

}  // namespace

std::optional<bool> TRecordingSetupActions::Overlay(bool IsKey, const std::string& Path,
                                                    bool WantFolder) const {
  // Events are replayed from oldest to newest and the last one that concerns Path decides; no
  // value means none did, and the caller asks the real system. Example: after making /a/b, folder
  // /a is there; after then removing /a, both are gone; making /a/b once more brings both back.
  std::optional<bool> there;
  for (const TEvent& e : events_) {
    // Files and folders share one set of paths, keys have their own.
    if ((e.Kind == TEvent::Key) != IsKey) continue;
    // A copied file says nothing about its parent folders: they are there only if made by an event
    // or present on disk.
    if (e.Made) {
      // A made file is there; a made folder or key brings its parents.
      if (e.Kind == TEvent::File ? !WantFolder && e.Path == Path
                                 : (WantFolder || IsKey) && Within(IsKey, e.Path, Path))
        there = true;
    } else if (Within(IsKey, Path, e.Path)) {
      // A removal takes along what lies inside: with /a removed, /a/b/c is gone too, whether it
      // was a file or a folder.
      there = false;
    }
  }
  return there;
}

bool TRecordingSetupActions::FileExists(const std::string& Path) const {
  // The base method is named in full to reach the disk rather than this override. Its answer is
  // fetched in any case but used only when no event concerns Path.
  return Overlay(false, Path, false).value_or(TSetupActions::FileExists(Path));
}

bool TRecordingSetupActions::FolderExists(const std::string& Path) const {
  return Overlay(false, Path, true).value_or(TSetupActions::FolderExists(Path));
}

bool TRecordingSetupActions::KeyExists(HKEY Root, std::string_view Key) const {
  // WantFolder has no effect for keys. The events hold paths made by KeyPath, so the query must go
  // through it as well.
  return Overlay(true, KeyPath(Root, Key), false).value_or(TSetupActions::KeyExists(Root, Key));
}

bool TRecordingSetupActions::DoCopyFile(const std::string&, const std::string& To) {
  // Success is reported without looking at the source or the target, so the run goes on as if the
  // copy had worked.
  events_.push_back({TEvent::File, true, To});
  return true;
}

bool TRecordingSetupActions::DoDeleteFile(const std::string& Path) {
  // DeleteFile has asked MayDelete by now, so a refused path leaves no event and still counts as
  // there.
  events_.push_back({TEvent::File, false, Path});
  return true;
}

bool TRecordingSetupActions::DoMakeFolder(const std::string& Path) {
  events_.push_back({TEvent::Folder, true, ExcludeTrailingSlash(Path)});
  return true;
}

bool TRecordingSetupActions::DoRemoveFolder(const std::string& Path) {
  // Neither existence nor emptiness is checked; from here on the folder's content counts as gone
  // with it.
  events_.push_back({TEvent::Folder, false, ExcludeTrailingSlash(Path)});
  return true;
}

bool TRecordingSetupActions::DoCreateKey(HKEY Root, std::string_view Key) {
  events_.push_back({TEvent::Key, true, KeyPath(Root, Key)});
  return true;
}

bool TRecordingSetupActions::DoWriteString(HKEY Root, std::string_view Key, std::string_view,
                                           std::string_view) {
  // A real write creates a missing key, so the key is recorded as made; the value itself appears
  // only in changes_.
  return DoCreateKey(Root, Key);
}

bool TRecordingSetupActions::DoWriteInteger(HKEY Root, std::string_view Key, std::string_view,
                                            std::int32_t) {
  return DoCreateKey(Root, Key);
}

bool TRecordingSetupActions::DoDeleteKey(HKEY Root, std::string_view Key) {
  // The subkeys go with it, by Within in Overlay, until a later event makes one again.
  events_.push_back({TEvent::Key, false, KeyPath(Root, Key)});
  return true;
}

}  // namespace zendra
