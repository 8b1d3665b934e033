// What the uninstaller removes, without its window, so that the wizard, its
// plan and `Purgana --dry-run` run the same code: over TRecordingSetupActions
// it lists the plan, over TSetupActions it removes.
//
// Removal is confined to the product's own files:
//   - the installation folder is the stored "Katalog" only when it is an
//     absolute path of an existing folder that is no link, neither "/" nor
//     the home folder, and holds the product's program file; otherwise no
//     file is touched anywhere and only the product's own keys go;
//   - in the installation and data folders only the listed names directly in
//     the folder are deleted, never anything below it (a subfolder is left and
//     listed); a link is removed as a link, never followed;
//   - shortcuts go only when they carry the product's marker, host files only
//     when they are the installation's copy byte for byte;
//   - registry keys are those of the product and its add-ins, the machine
//     root being the installation folder's own store.
// Leftover lines are "<folder>/<name>" + CR LF, paths in UTF-8.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/lang_types.h"
#include "setup/common/setup_actions.h"

namespace zendra {

struct TUninstallOptions {
  bool UserDictionaries = false;  // chbUsunSU
  bool Notes = false;             // chbUsunNotatki
  bool TempFiles = true;          // chbUsunPlikiTMP
};

struct TUninstallResult {
  std::string InstallFolder;  // as stored, without a trailing '/'
  bool FolderUsable = false;
  bool AllUsers = false;
  // The installation folder's leftovers, then the data folder's.
  std::string Leftovers;
};

// Called with the number of a progress text (251, 252, 253) as each step
// begins.
using TUninstallProgress = std::function<void(int TextId)>;

// The whole removal in its order: shortcuts, registry entries, add-ins,
// the libraries' registration and the files. Every failure is swallowed.
TUninstallResult RunUninstall(TAppId App, const TUninstallOptions& Options, TSetupActions& Actions,
                              const TUninstallProgress& Progress = {});

// The product's shortcut entries in its program-group folder of the menu
// (that of all users with AllUsers) and, for the user alone, on the desktop;
// then the group folder when it is empty.
void RemoveShortcuts(TAppId App, bool AllUsers, TSetupActions& Actions);
// The product's key and its uninstall entry under both roots.
void RemoveRegistryEntries(TAppId App, TSetupActions& Actions);
// The add-ins from every host: the host files that are the copies of those
// in Folder (the installation folder, with a trailing '/'), the button files
// in Folder, and the add-ins' keys.
void RemoveAddins(TAppId App, const std::string& Folder, TSetupActions& Actions);
// Deletes the files of Folder whose names are in List (a tag list of the
// tables' names, LocalFileName applied, letter case ignored), then the files
// named in Last whether they were there or not, then removes the folder;
// what stays (a failed deletion of a file that is not there is no leftover).
std::string DeleteFilesInFolder(const std::string& Folder, std::string_view List,
                                TSetupActions& Actions, const std::vector<std::string>& Last = {});

// The checks on the folder stored for App (see the top).
bool UsableInstallFolder(TAppId App, const std::string& Folder);
// The per-user data folder when it is there as a folder (never made here),
// else the installation folder; without a trailing '/'.
std::string UninstallDataFolder(TAppId App, const std::string& InstallFolder);
// The installation folder's own files and the extra list of the options.
std::string UninstallProgramList(TAppId App);
std::string UninstallExtraList(TAppId App, const TUninstallOptions& Options);
// Points the machine root at the store in Folder, keeping the user root
// (stores that live in memory stay as they are).
void UseMachineStoreOf(const std::string& Folder);

// A special folder (shortcut captions are UTF-16 texts); with a trailing '/',
// empty when there is none or its path is not UTF-8.
std::u16string GetSpecialFolderW(int Csidl);
// Removes the folder when it is empty.
bool RemoveFolderW(const std::u16string& Path, TSetupActions& Actions);

}  // namespace zendra
