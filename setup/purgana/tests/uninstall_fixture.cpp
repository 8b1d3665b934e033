/*
 * Gives removal tests a throwaway home: environment variables and registry files point into it,
 * and a small installation is placed there. The helpers add shortcuts and machine keys, and
 * Snapshot turns the tree into a map, so states before and after a removal can be compared as a
 * whole.
 */
#include "uninstall_fixture.h"

#include "foundation/code_pages.h"
#include "foundation/install_dir.h"
#include "foundation/product_identity.h"
#include "foundation/utf8.h"
#include "setup/common/installer_tables.h"

namespace zendra::purganatest {

namespace fs = std::filesystem;

UninstallTest::UninstallTest()
    : HomeEnv("HOME", Home.path().string()),
      ConfigHome("XDG_CONFIG_HOME", (Home / "config").string()),
      DataDirs("XDG_DATA_DIRS", (Home / "common").string()),
      TempDir("TMPDIR", (Home / "tmp").string()) {
  SetAppId(15, 3, 0, 0);
  for (const char* f : {"config", "common/applications", "Desktop", "tmp", "copy"})
    fs::create_directories(Home / f);
  SetRegistryFiles(Home / "config" / "zendra" / "user.reg", CopyStore());
  // Must follow SetRegistryFiles, or the install folder would be written to whichever registry
  // files were set before.
  StoreKatalog(Install());
  MakeFile(Install() + "/Zendra", "#!/bin/sh\n");
}

std::string UninstallTest::Group(bool AllUsers) const {
  const std::string name =
      WideToUtf8(AnsiToWideLang(ProgramGroupNames(15, kLangPolish), kLangPolish));
  return (Home / (AllUsers ? "common/applications" : "data/applications") / name).string();
}

void UninstallTest::MakeShortcut(const std::string& Path, bool Ours) {
  std::string text = "[Desktop Entry]\nType=Application\nName=x\nExec=/bin/true\n";
  // The marker line is the sole difference between our shortcut and a foreign one.
  if (Ours)
    text += std::string(kShortcutMarkerKey) + "=" + std::string(UninstallKeyNames(15)) + "\n";
  MakeFile(Path, text);
}

void UninstallTest::StoreKatalog(const std::string& Folder) {
  const auto value = ProductInstallDirValue(15, Folder);
  SetString(HKEY_CURRENT_USER, value->Key, value->Name, value->Data);
}

// Swaps the machine store to File just long enough to create the key, then returns to CopyStore().
void UninstallTest::MakeMachineKey(const fs::path& File, const std::string& Key) {
  SetRegistryFiles(Home / "config" / "zendra" / "user.reg", File);
  MakeKey(HKEY_LOCAL_MACHINE, Key);
  SetRegistryFiles(Home / "config" / "zendra" / "user.reg", CopyStore());
}

std::map<std::string, std::string> UninstallTest::Snapshot() const {
  std::map<std::string, std::string> state;
  for (auto it = fs::recursive_directory_iterator(Home.path());
       it != fs::recursive_directory_iterator(); ++it) {
    const fs::path& p = it->path();
    const std::string name = p.filename().string();
    if (p.string().rfind((Home / "config").string(), 0) == 0 || name == "system.reg" ||
        name == "system.reg.lock")
      continue;
    // Asked first because is_directory follows links; a link is recorded by its target, not its
    // content.
    if (it->is_symlink()) {
      state[p.string()] = "-> " + fs::read_symlink(p).string();
    } else {
      state[p.string()] = it->is_directory() ? "<dir>" : testing::ReadFileBytes(p);
    }
  }
  return state;
}

}  // namespace zendra::purganatest
