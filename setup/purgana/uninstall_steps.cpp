/*
 * Takes an installed product off the machine by asking a TSetupActions object for each deletion.
 * RunUninstall finds the stored folder, decides whether files may be touched at all, points the
 * machine registry root at that folder's store and names the folders open to deletion. Shortcuts,
 * registry keys, add-ins and library registrations then go before the files, because those steps
 * still need the installation's files or its registry store. The file step works from tag lists of
 * known names and gathers the paths that stay as text for the result.
 */
#include "setup/purgana/uninstall_steps.h"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

#include "foundation/code_pages.h"
#include "foundation/install_dir.h"
#include "foundation/message_hook.h"
#include "foundation/product_identity.h"
#include "foundation/product_tables.h"
#include "foundation/registry.h"
#include "foundation/shell_folders.h"
#include "foundation/string_toolkit.h"
#include "foundation/utf8.h"
#include "setup/common/com_registration.h"
#include "setup/common/host_folders.h"
#include "setup/common/host_registry.h"
#include "setup/common/host_templates.h"
#include "setup/common/installer_tables.h"
#include "setup/common/setup_paths.h"

namespace zendra {
namespace {

namespace fs = std::filesystem;

// The help files, the setup programs (this one among them) and the
// original platform's start-up files of an installation.
// The program's manual, in a folder of its own beside the programs.
constexpr std::string_view kManualFolder = "help";
// Each name stands in its own angle brackets, so lists can be joined by plain concatenation. A
// page missing here stays on the disk and keeps the manual's folder from being removed.
constexpr std::string_view kManualPages =
    "<zendra-pl.html><zendra-en.html><irregular-verbs-pl.html><irregular-verbs-en.html>";
constexpr std::string_view kHelpFiles =
    "<trans.hlp><trans.cnt><trans.gid><trans.fts><trans.chm><transD.chm><transI.chm><transF.chm>"
    "<sl_zew.hlp><sl_zew.cnt><sl_zew.gid><sl_zew.fts><sl_zew.chm><sl_zewD.chm><sl_zewI.chm>"
    "<sl_zewF.chm>";
// These are the tables' names, not those on the disk: LocalTagList converts them before the
// comparison, so a new entry is written in the same form.
constexpr std::string_view kSetupPrograms = "<purgana.exe>";
constexpr std::string_view kStartFiles =
    "<start.exe><winieta.bmp><start.exe><SAPI51tts.exe><davozurovuro.exe>";
// This system's own program of an installation beside those of the tables.
constexpr std::string_view kFilterProgram = "<mivax-filter>";

// The machine root's store in the installation folder and its lock. The
// removal's own registry changes may have made them, so they are asked for
// last and whether or not they were there: a dry run then asks the same.
std::vector<std::string> MachineStoreFiles() {
  const std::string store = DefaultMachineRegistryFile().filename().string();
  // DeleteFilesInFolder asks for these in the order given, so the store goes before its lock.
  return {store, store + ".lock"};
}

const std::string kCrLf = "\r\n";

// Malformed UTF-8 gives an empty text instead of a shortened one, since a shortened path could
// name some other folder. Callers take empty as "no such folder".
std::u16string Utf8ToWide(std::string_view s) {
  std::u16string out;
  for (std::size_t i = 0; i < s.size();) {
    const std::optional<char32_t> cp = NextUtf8CodePoint(s, i);
    if (!cp) return {};
    if (*cp >= 0x10000) {
      // Code points above 0xFFFF become a surrogate pair. For U+1F600 the rest is 0xF600: its
      // upper bits 0x3D give 0xD83D and its lower ten bits 0x200 give 0xDE00.
      out += static_cast<char16_t>(0xD800 + ((*cp - 0x10000) >> 10));
      out += static_cast<char16_t>(0xDC00 + ((*cp - 0x10000) & 0x3FF));
    } else {
      out += static_cast<char16_t>(*cp);
    }
  }
  return out;
}

// The tag list with each name as this platform names the file.
std::string LocalTagList(std::string_view list) {
  std::string local;
  std::size_t pos = 0;
  // For "<purgana.exe>" pos is 0 and end is 12, so the 11 characters from position 1 are the name.
  // Text between tags is dropped, and a tag that is never closed ends the list.
  while ((pos = list.find('<', pos)) != std::string_view::npos) {
    const std::size_t end = list.find('>', pos);
    if (end == std::string_view::npos) break;
    local += "<" + LocalFileName(list.substr(pos + 1, end - pos - 1)) + ">";
    pos = end + 1;
  }
  return local;
}

// HOME counts only as an absolute path; otherwise the password database is asked. Empty means that
// neither knew a home, and UsableInstallFolder then skips its comparison with it.
fs::path HomeFolder() {
  if (const char* home = std::getenv("HOME"); home != nullptr && home[0] == '/') return home;
  if (const passwd* pw = ::getpwuid(::getuid()); pw != nullptr && pw->pw_dir != nullptr)
    return pw->pw_dir;
  return {};
}

// Looks at the entry itself, so a link with no target still counts, while a missing path gives
// false. Pass the path without a trailing '/', which would make the system follow the link.
bool IsLink(const std::string& path) {
  std::error_code ec;
  return fs::is_symlink(fs::symlink_status(path, ec));
}

// Compares the folders on the disk and not their spelling. An empty path or a failed lookup counts
// as different.
bool SameFolder(const std::string& a, const std::string& b) {
  std::error_code ec;
  return !a.empty() && !b.empty() && fs::equivalent(a, b, ec);
}

std::string ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Deletes the shortcut when it is there as a file of the product's own.
void DeleteShortcut(TAppId app, const std::u16string& path, TSetupActions& actions) {
  const std::string file = WideToUtf8(path);
  std::error_code ec;
  // The status is read without following links, so a link named like a shortcut stays even when
  // its target carries the product's marker.
  if (!actions.FileExists(file) || !fs::is_regular_file(fs::symlink_status(file, ec))) return;
  if (!IsProductShortcut(ReadText(file), app)) {
    LogLine("setup: left alone, not ours: " + file);
    return;
  }
  actions.DeleteFile(file);
}

bool WideFolderExists(const std::u16string& path, TSetupActions& actions) {
  return !path.empty() && actions.FolderExists(WideToUtf8(path));
}

// A missing key, a missing value or a registry error all mean the single user. The value sits
// under the product's key, so it has to be read before RemoveRegistryEntries deletes that key.
bool ReadAllUsers(TAppId app) {
  try {
    TRegistry registry(KEY_READ);
    registry.SetRootKey(HKEY_CURRENT_USER);
    return registry.OpenKeyReadOnly("\\" + std::string(ProductRegistryKeys(app))) &&
           registry.ValueExists("AllUsers") && registry.ReadBool("AllUsers");
  } catch (const std::exception&) {
    return false;
  }
}

// The folders this run may delete in: those of its own files and the
// hosts' startup folders.
void AllowDeletion(bool usable, const std::string& installFolder, const std::string& dataFolder,
                   bool allUsers, TSetupActions& actions) {
  // Without a usable folder nothing is opened to deletion, the menu and the hosts' folders
  // included.
  if (!usable) return;
  actions.AddDeletableFolder(installFolder);
  if (!dataFolder.empty()) actions.AddDeletableFolder(dataFolder);
  for (int csidl : {allUsers ? CSIDL_COMMON_PROGRAMS : CSIDL_PROGRAMS, CSIDL_DESKTOP}) {
    // RemoveShortcuts leaves the desktop alone for all users, so it is not opened here either.
    if (allUsers && csidl == CSIDL_DESKTOP) continue;
    const std::string folder = GetSpecialFolder(csidl);
    if (!folder.empty()) actions.AddDeletableFolder(folder);
  }
  std::vector<std::string> hosts;
  ListWordStartupFolders(hosts);
  ListExcelStartupFolders(hosts, false);
  for (const std::string& entry : hosts) {
    const std::string folder = HostEntryFolder(entry);
    if (!folder.empty()) actions.AddDeletableFolder(folder);
  }
}

}  // namespace

std::u16string GetSpecialFolderW(int Csidl) {
  const std::string folder = GetSpecialFolder(Csidl);
  // The trailing '/' lets callers append a name directly.
  return folder.empty() ? std::u16string() : Utf8ToWide(IncludeTrailingSlash(folder));
}

bool RemoveFolderW(const std::u16string& Path, TSetupActions& Actions) {
  return !Path.empty() && Actions.RemoveFolder(WideToUtf8(Path));
}

bool UsableInstallFolder(TAppId App, const std::string& Folder) {
  std::error_code ec;
  const fs::path path(Folder);
  // The link test comes before is_directory, which would follow the link and accept its target.
  // The slash is stripped so that "dir/" is examined as the entry "dir".
  if (Folder.empty() || !path.is_absolute() || IsLink(ExcludeTrailingSlash(Folder)) ||
      !fs::is_directory(path, ec))
    return false;
  // Resolving the path catches other spellings of the root: "/tmp/.." is absolute and a folder,
  // but resolves to "/" and is refused.
  const fs::path real = fs::canonical(path, ec);
  if (ec || real == real.root_path()) return false;
  const fs::path home = HomeFolder();
  if (!home.empty() && fs::equivalent(real, home, ec)) return false;
  // This asks about App and not about Folder, so Folder has to be the one stored for App, as it is
  // in RunUninstall.
  return IsProductInstalled(App);
}

std::string UninstallDataFolder(TAppId App, const std::string& InstallFolder) {
  const std::string appData = GetSpecialFolder(CSIDL_APPDATA);
  const std::string_view name = ProductIdentifier(App);
  // An empty name must not get through, or the folder joined below would be the whole application
  // data folder. A data folder that is a link is passed over for the installation folder.
  if (!appData.empty() && !name.empty()) {
    const std::string folder = JoinPath(appData, name);
    if (FolderExists(folder) && !IsLink(folder)) return folder;
  }
  return ExcludeTrailingSlash(InstallFolder);
}

std::string UninstallProgramList(TAppId App) {
  return std::string(kHelpFiles) + std::string(kSetupPrograms) + std::string(kStartFiles) +
         std::string(ProgramFileLists(App)) + std::string(kFilterProgram);
}

// With no option set the list is empty, and RunUninstall then leaves a separate data folder alone
// and does not list it.
std::string UninstallExtraList(TAppId App, const TUninstallOptions& Options) {
  std::string list;
  if (Options.UserDictionaries) list += UserDataFileLists(App);
  if (Options.Notes) list += NotesFileLists(App);
  if (Options.TempFiles) list += TempFileLists(App);
  return list;
}

void UseMachineStoreOf(const std::string& Folder) {
  const auto user =
      std::dynamic_pointer_cast<TFileRegistryStore>(RegistryStoreOf(HKEY_CURRENT_USER));
  const auto machine =
      std::dynamic_pointer_cast<TFileRegistryStore>(RegistryStoreOf(HKEY_LOCAL_MACHINE));
  // The cast gives null for a store that is not kept in a file, and then neither root is changed.
  if (!user || !machine) return;
  const fs::path file = fs::path(Folder) / DefaultMachineRegistryFile().filename();
  if (machine->File() != file) SetRegistryFiles(user->File(), file);
}

void RemoveShortcuts(TAppId App, bool AllUsers, TSetupActions& Actions) {
  const std::u16string programs =
      GetSpecialFolderW(AllUsers ? CSIDL_COMMON_PROGRAMS : CSIDL_PROGRAMS);
  std::u16string groupF, groupN;
  const std::u16string nameF = AnsiToWideLang(ProgramGroupNames(App, ForeignLang), ForeignLang);
  const std::u16string nameN = AnsiToWideLang(ProgramGroupNames(App, NativeLang), NativeLang);
  // The group paths stay empty when either part is missing. With the group name alone missing, the
  // path would otherwise be the programs folder itself, and the shortcuts and the folder removal
  // would be aimed there.
  if (!programs.empty() && !nameF.empty()) groupF = programs + nameF;
  if (!programs.empty() && !nameN.empty()) groupN = programs + nameN;
  // No desktop is shared by all users here.
  const std::u16string desktop = AllUsers ? std::u16string() : GetSpecialFolderW(CSIDL_DESKTOP);
  for (const TSkrotData& row : SkrotDataTable) {
    if (!row.Products.Contains(App)) continue;
    // The same caption bytes are decoded once for each language and can give two different file
    // names, so both are looked for.
    const std::u16string asForeign = AnsiToWideLang(row.Caption, ForeignLang) + u".desktop";
    const std::u16string asNative = AnsiToWideLang(row.Caption, NativeLang) + u".desktop";
    if ((row.Placement & kSkrotGroup) != 0) {
      if (WideFolderExists(groupF, Actions))
        DeleteShortcut(App, groupF + u"/" + asForeign, Actions);
      if (WideFolderExists(groupN, Actions)) DeleteShortcut(App, groupN + u"/" + asNative, Actions);
    }
    // The desktop path already ends in '/', unlike the group paths above, so the names are
    // appended without one. It is empty for all users, which skips this part.
    if ((row.Placement & kSkrotDesktop) != 0 && WideFolderExists(desktop, Actions)) {
      DeleteShortcut(App, desktop + asForeign, Actions);
      DeleteShortcut(App, desktop + asNative, Actions);
    }
  }
  // This waits until the loop is done, since a folder is removed only when it is empty; a shortcut
  // that was left alone keeps it.
  if (WideFolderExists(groupF, Actions)) {
    RemoveFolderW(groupF, Actions);
  } else if (WideFolderExists(groupN, Actions)) {
    RemoveFolderW(groupN, Actions);
  }
}

void RemoveRegistryEntries(TAppId App, TSetupActions& Actions) {
  std::vector<std::string> keys;
  if (!ProductRegistryKeys(App).empty()) keys.emplace_back(ProductRegistryKeys(App));
  // Without this test an empty name would aim the deletion at kUninstallKey itself, the parent of
  // the product's entry.
  if (!UninstallKeyNames(App).empty())
    keys.push_back(std::string(kUninstallKey) + "\\" + std::string(UninstallKeyNames(App)));
  for (HKEY root : {HKEY_LOCAL_MACHINE, HKEY_CURRENT_USER}) {
    // Each root has its own try, so a failure under the machine root still lets the user's keys
    // go. The keys left under the failing root are skipped.
    try {
      for (const std::string& key : keys) {
        if (Actions.KeyExists(root, key)) Actions.DeleteKey(root, key);
      }
    } catch (const std::exception& e) {
      LogLine(std::string("setup: registry entries: ") + e.what());
    }
  }
}

void RemoveAddins(TAppId App, const std::string& Folder, TSetupActions& Actions) {
  RemoveWordTemplates(App, "", false, kLangPolish, Folder, Actions);
  RemoveExcelAddins(App, "", false, kLangPolish, Folder, Actions);
  RemoveOutlookAddin(App, Actions);
  RemoveIEExtensions(App, Folder, true, Actions);
}

std::string DeleteFilesInFolder(const std::string& Folder, std::string_view List,
                                TSetupActions& Actions, const std::vector<std::string>& Last) {
  const std::string folder = ExcludeTrailingSlash(Folder);
  const std::string list = LocalTagList(List);
  std::string leftovers;
  // A deletion that failed leaves the file listed, unless it is not there.
  const auto remove = [&](const std::string& path) {
    std::error_code ec;
    // The status is read without following links, so a link that could not be deleted is listed
    // even when its target is gone.
    if (!Actions.DeleteFile(path) && fs::exists(fs::symlink_status(path, ec)))
      leftovers += path + kCrLf;
  };
  std::vector<std::string> names;
  std::error_code ec;
  // The names are collected before anything is deleted, so the deletions cannot disturb the
  // iteration. Sorting them gives the dry run and the real run the same order.
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
    names.push_back(it->path().filename().string());
  std::sort(names.begin(), names.end());
  std::vector<std::string> files;
  for (const std::string& name : names) {
    const std::string path = JoinPath(folder, name);
    // Subfolders are listed in this first pass and files in the next, so "sub" comes before
    // "engpol3.su" and "mine.txt", and the folder itself comes last. A link to a folder counts as
    // a file here and goes if its name is in the list.
    if (fs::is_directory(fs::symlink_status(path, ec))) {
      leftovers += path + kCrLf;
    } else if (std::find(Last.begin(), Last.end(), name) == Last.end()) {
      files.push_back(name);
    }
  }
  for (const std::string& name : files) {
    const std::string path = JoinPath(folder, name);
    // A file an earlier step of this run took away (a dry run keeps it).
    if (!IsLink(path) && !Actions.FileExists(path)) continue;
    if (IsInTagList(name, list, true)) {
      remove(path);
    } else {
      leftovers += path + kCrLf;
    }
  }
  // These follow all other files because deletions elsewhere in the run may still write to the
  // registry store.
  for (const std::string& name : Last) remove(JoinPath(folder, name));
  // The removal fails while anything is left inside, so a single file that stays also puts the
  // folder on the list.
  if (!Actions.RemoveFolder(folder)) leftovers += folder + kCrLf;
  return leftovers;
}

TUninstallResult RunUninstall(TAppId App, const TUninstallOptions& Options, TSetupActions& Actions,
                              const TUninstallProgress& Progress) {
  // Calling an empty std::function would throw, so a run without a progress callback is caught
  // here.
  const auto progress = [&](int id) {
    if (Progress) Progress(id);
  };
  TUninstallResult result;
  std::string stored;
  // The folder is read first, because RemoveRegistryEntries later deletes the product's keys. If
  // nothing is stored the text stays empty, and the folder is then not usable.
  ReadProductInstallDir(App, stored);
  result.InstallFolder = stored.empty() ? std::string() : ExcludeTrailingSlash(stored);
  result.FolderUsable = UsableInstallFolder(App, result.InstallFolder);
  // This has to come before the first change under the machine root, or the keys would be deleted
  // from another store.
  if (result.FolderUsable) UseMachineStoreOf(result.InstallFolder);
  result.AllUsers = ReadAllUsers(App);
  const std::string& folder = result.InstallFolder;
  const std::string dataFolder =
      result.FolderUsable ? UninstallDataFolder(App, folder) : std::string();
  AllowDeletion(result.FolderUsable, folder, dataFolder, result.AllUsers, Actions);
  try {
    progress(252);
    if (result.FolderUsable) RemoveShortcuts(App, result.AllUsers, Actions);
    progress(253);
    // The keys go even when the folder is not usable, so an entry pointing to a lost folder can
    // still be cleared.
    RemoveRegistryEntries(App, Actions);
    // The add-ins' keys live in the installation's machine root; without
    // the folder there is none to change.
    if (result.FolderUsable) {
      // Host files are removed only when they match the installation's copies, so this has to run
      // while those copies are still there.
      RemoveAddins(App, IncludeTrailingSlash(folder), Actions);
      UnregisterProductDlls(App, IncludeTrailingSlash(folder), Actions);
      const std::string programs = UninstallProgramList(App);
      const std::string extra = UninstallExtraList(App, Options);
      progress(251);
      const std::vector<std::string> store = MachineStoreFiles();
      // The manual's folder beside the programs goes first, with its pages.
      const std::string manual = JoinPath(folder, kManualFolder);
      std::error_code ec;
      // DeleteFilesInFolder does not go into subfolders, so the manual needs a call of its own
      // before its parent folder can become empty. A link named "help" is not entered.
      if (fs::is_directory(fs::symlink_status(manual, ec)))
        result.Leftovers += DeleteFilesInFolder(manual, kManualPages, Actions);
      // One folder serving both purposes is handled in a single pass over the joined lists. Two
      // passes would report the chosen data files as left over in the first one.
      if (SameFolder(dataFolder, folder)) {
        result.Leftovers = DeleteFilesInFolder(folder, programs + extra, Actions, store);
      } else {
        result.Leftovers = DeleteFilesInFolder(folder, programs, Actions, store);
        // Text 251 is reported a second time here, as the separate data folder is a file step of
        // its own.
        if (!extra.empty()) {
          progress(251);
          result.Leftovers += DeleteFilesInFolder(dataFolder, extra, Actions);
        }
      }
    }
  } catch (...) {
    LogLine("setup: the removal stopped early");
  }
  return result;
}

}  // namespace zendra
