// A machine for the uninstaller's tests, all under one temporary home: the
// installation folder <home>/install holding the main program, its "Katalog"
// in the user root, the registry roots as files (the user's under
// <home>/config, the machine's beside the running copy in <home>/copy), the
// XDG data, configuration and common folders, the desktop and the temporary
// folder.
#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "foundation/registry_store.h"
#include "setup_fixture.h"

namespace zendra::purganatest {

class UninstallTest : public setuptest::SetupTest {
 protected:
  UninstallTest();

  std::string Install() const { return (Home / "install").string(); }
  // The program-group folder of the menu, the user's or that of all users.
  std::string Group(bool AllUsers = false) const;
  std::string Desktop() const { return (Home / "Desktop").string(); }
  // Writes a desktop entry, with the product's marker or without.
  void MakeShortcut(const std::string& Path, bool Ours);
  void StoreKatalog(const std::string& Folder);
  // Writes a key of the machine root kept in File (then the copy's again).
  void MakeMachineKey(const std::filesystem::path& File, const std::string& Key);
  std::filesystem::path CopyStore() const { return Home / "copy" / "system.reg"; }

  // Every path under the home with its content ("<dir>", "-> target" for a
  // link), without the registry's files, which the run changes.
  std::map<std::string, std::string> Snapshot() const;

  testing::ScopedEnv HomeEnv;
  testing::ScopedEnv ConfigHome;
  testing::ScopedEnv DataDirs;
  testing::ScopedEnv TempDir;
};

}  // namespace zendra::purganatest
