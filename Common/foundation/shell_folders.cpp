#include "foundation/shell_folders.h"

#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <string_view>
#include <system_error>
#include <utility>

#include "foundation/install_dir.h"
#include "foundation/product_tables.h"
#include "foundation/registry_values.h"
#include "foundation/system_info.h"

namespace zendra {

namespace {

constexpr std::string_view kShellFoldersKey =
    "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders";

TShellFolderQuery& ShellFolderQuery() {
  static TShellFolderQuery query = XdgShellFolder;
  return query;
}

std::string ShellFolderValue(HKEY root, std::string_view name) {
  std::string value;
  try {
    ReadRegistryString(root, kShellFoldersKey, name, value);
  } catch (const std::exception&) {
    value.clear();
  }
  return value;
}

// The machine's value first when common, then the user's.
std::string ShellFolderFallBack(bool common, std::string_view machineName,
                                std::string_view userName) {
  std::string path;
  if (common) path = ShellFolderValue(HKEY_LOCAL_MACHINE, machineName);
  if (path.empty()) path = ShellFolderValue(HKEY_CURRENT_USER, userName);
  return path;
}

std::string RegistryFallBack(int csidl) {
  switch (csidl) {
    case CSIDL_DESKTOP:
      return GetShellFolderDesktop(false);
    case CSIDL_PROGRAMS:
      return GetShellFolderPrograms(false);
    case CSIDL_COMMON_PROGRAMS:
      return GetShellFolderPrograms(true);
    case CSIDL_COMMON_DESKTOPDIRECTORY:
      return GetShellFolderDesktop(true);
    case CSIDL_APPDATA:
      return GetShellFolderAppData(false);
    default:
      return {};
  }
}

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? std::string(value) : std::string();
}

void AddTrailingSlash(std::string& path) {
  if (!path.empty() && path.back() != '/') path += '/';
}

std::string WithoutTrailingSlash(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

// $name when it holds an absolute path, else $HOME + fallBack.
std::string XdgBaseFolder(const char* name, std::string_view fallBack) {
  std::string value = Environment(name);
  if (!value.empty() && value.front() == '/') return WithoutTrailingSlash(value);
  const std::string home = Environment("HOME");
  if (home.empty()) return {};
  return WithoutTrailingSlash(home) + std::string(fallBack);
}

// XDG_DESKTOP_DIR="$HOME/Desktop" in user-dirs.dirs, with $HOME expanded.
std::string XdgDesktopFolder() {
  const std::string home = WithoutTrailingSlash(Environment("HOME"));
  const std::string config = XdgConfigFolder();
  if (!config.empty()) {
    std::ifstream in(config + "/user-dirs.dirs");
    std::string line;
    constexpr std::string_view kKey = "XDG_DESKTOP_DIR=\"";
    while (std::getline(in, line)) {
      if (line.rfind(kKey, 0) != 0) continue;
      const std::size_t end = line.find('"', kKey.size());
      if (end == std::string::npos) break;
      std::string value = line.substr(kKey.size(), end - kKey.size());
      if (value.rfind("$HOME", 0) == 0) {
        if (home.empty()) break;
        value = home + value.substr(5);
      }
      if (!value.empty() && value.front() == '/') return WithoutTrailingSlash(value);
      break;
    }
  }
  return home.empty() ? std::string() : home + "/Desktop";
}

std::string FirstXdgDataDir() {
  std::string dirs = Environment("XDG_DATA_DIRS");
  std::string first = dirs.substr(0, dirs.find(':'));
  if (first.empty() || first.front() != '/') first = "/usr/local/share";
  return WithoutTrailingSlash(first);
}

}  // namespace

void SetShellFolderQuery(TShellFolderQuery Query) { ShellFolderQuery() = std::move(Query); }

std::string XdgConfigFolder() { return XdgBaseFolder("XDG_CONFIG_HOME", "/.config"); }

std::string XdgShellFolder(int Csidl) {
  switch (Csidl) {
    case CSIDL_DESKTOP:
      return XdgDesktopFolder();
    case CSIDL_PROGRAMS: {
      const std::string data = XdgBaseFolder("XDG_DATA_HOME", "/.local/share");
      return data.empty() ? data : data + "/applications";
    }
    case CSIDL_COMMON_PROGRAMS:
      return FirstXdgDataDir() + "/applications";
    case CSIDL_APPDATA:
      return XdgBaseFolder("XDG_DATA_HOME", "/.local/share");
    default:
      return {};
  }
}

std::string GetSpecialFolder(int Csidl) {
  std::string path;
  if (const TShellFolderQuery& query = ShellFolderQuery()) {
    try {
      path = query(Csidl);
    } catch (const std::exception&) {
      path.clear();
    }
  }
  if (path.empty()) path = RegistryFallBack(Csidl);
  AddTrailingSlash(path);
  return path;
}

std::string GetShellFolderDesktop(bool Common) {
  return ShellFolderFallBack(Common, "Common Desktop", "Desktop");
}

std::string GetShellFolderPrograms(bool Common) {
  return ShellFolderFallBack(Common, "Common Programs", "Programs");
}

std::string GetShellFolderAppData(bool Common) {
  return ShellFolderFallBack(Common, "Common AppData", "AppData");
}

void GetProductDataDir(int ProductId, std::string& Dir) {
  GetProductInstallDir(ProductId, Dir);
  if (Dir.empty()) Dir = ProgramDirectory();
  if (ProductId < 10) return;
  const std::string appData = GetSpecialFolder(CSIDL_APPDATA);
  if (appData.empty()) return;
  std::string folder = appData + std::string(ProductIdentifier(ProductId));
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (std::filesystem::is_directory(folder, ec)) {
    AddTrailingSlash(folder);
    Dir = std::move(folder);
  }
}

}  // namespace zendra
