// Special folders of the desktop and the per-user data folder of a product.
//
// Folder ids are the shell's numbers (CSIDL). A folder is asked of the desktop
// first, through the shell-folder query; when that has no answer, the string
// values of the registry key
// "Software\Microsoft\Windows\CurrentVersion\Explorer\Shell Folders" stand in
// (a missing key or value, or one of another type, counts as empty):
//   id  0 desktop            "Desktop" of the user
//   id  2 programs           "Programs" of the user
//   id 23 common programs    "Common Programs" of the machine, then "Programs" of the user
//   id 25 common desktop     "Common Desktop" of the machine, then "Desktop" of the user
//   id 26 application data   "AppData" of the user
// Any other id has no fall-back. Folders are given with a trailing '/'.
//
// The desktop's query (XdgShellFolder) answers from the XDG settings:
//   id  0 XDG_DESKTOP_DIR of $XDG_CONFIG_HOME/user-dirs.dirs, else $HOME/Desktop
//   id  2 $XDG_DATA_HOME/applications
//   id 23 the first folder of $XDG_DATA_DIRS (/usr/local/share) + /applications
//   id 26 $XDG_DATA_HOME
// with $XDG_CONFIG_HOME ~/.config and $XDG_DATA_HOME ~/.local/share when unset.
// It has no desktop shared by all users (id 25) and nothing for other ids.
//
// Interface thread only.
#pragma once

#include <functional>
#include <string>

namespace zendra {

inline constexpr int CSIDL_DESKTOP = 0;
inline constexpr int CSIDL_PROGRAMS = 2;
inline constexpr int CSIDL_COMMON_PROGRAMS = 23;
inline constexpr int CSIDL_COMMON_DESKTOPDIRECTORY = 25;
inline constexpr int CSIDL_APPDATA = 26;

// The desktop's answer for a folder id: a path (with or without a trailing
// '/'), or empty when it has none.
using TShellFolderQuery = std::function<std::string(int Csidl)>;

// The query GetSpecialFolder asks; an empty function leaves only the registry
// fall-back (as when the shell cannot be asked). XdgShellFolder at start.
void SetShellFolderQuery(TShellFolderQuery Query);
std::string XdgShellFolder(int Csidl);

// The user's configuration folder: $XDG_CONFIG_HOME when it holds an absolute
// path, else $HOME/.config; without a trailing '/', empty without a $HOME.
std::string XdgConfigFolder();

// The folder's path with a trailing '/', or empty.
std::string GetSpecialFolder(int Csidl);

// The registry fall-backs; with Common set, the machine's value
// ("Common Desktop", "Common Programs", "Common AppData") is tried first.
// No trailing separator is added.
std::string GetShellFolderDesktop(bool Common);
std::string GetShellFolderPrograms(bool Common);
std::string GetShellFolderAppData(bool Common);

// The folder for the product's user data, with a trailing '/': the
// installation folder (GetProductInstallDir), else the program's folder; for a
// product id of 10 or more the application-data folder + the product's
// identifier (ProductIdentifier, "Selvane3" for this system) instead, created
// with its parents when missing, as long as it exists or can be made.
void GetProductDataDir(int ProductId, std::string& Dir);

}  // namespace zendra
