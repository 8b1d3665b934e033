/*
 * Turns a folder of program files into an installation the current user can start. InstallProduct
 * stores the folder in the registry, has WriteProductShortcuts turn the rows of the shortcut table
 * into desktop entries, then registers the add-in libraries and the office converters. Each entry
 * goes through WriteEntry, which gives way to a file that belongs to something else. A failed
 * registry value, entry or converter registration makes the result false without holding up the
 * steps after it.
 */
#include "setup/davozurovuro/install_step.h"

#include <filesystem>
#include <fstream>

#include "foundation/code_pages.h"
#include "foundation/install_dir.h"
#include "foundation/message_hook.h"
#include "foundation/office_converters.h"
#include "foundation/replace_file.h"
#include "foundation/shell_folders.h"
#include "foundation/utf8.h"
#include "setup/common/com_registration.h"
#include "setup/common/installer_tables.h"
#include "setup/common/setup_paths.h"
#include "setup/davozurovuro/configurator_hosts.h"

namespace zendra {
namespace {

namespace fs = std::filesystem;

// Writes the entry unless a file of that name that is not the product's is
// there.
bool WriteEntry(TAppId productId, const std::string& path, const std::string& text) {
  std::error_code ec;
  // symlink_status looks at the link itself, so a dangling link counts as present too. A link is
  // not a regular file and is therefore left alone, like a directory of that name.
  if (fs::exists(fs::symlink_status(path, ec))) {
    std::ifstream in(path, std::ios::binary);
    const std::string old((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!fs::is_regular_file(fs::symlink_status(path, ec)) || !IsProductShortcut(old, productId)) {
      LogLine("setup: left alone, not ours: " + path);
      return false;
    }
    // An entry that already has the wanted text counts as written and is not touched.
    if (old == text) return true;
  }
  if (ReplaceFile(path, [&](std::ostream& out) { out << text; }, ec) !=
      TReplaceFileResult::Replaced) {
    LogLine("setup: not written: " + path);
    return false;
  }
  return true;
}

}  // namespace

bool WriteProductShortcuts(TAppId ProductId, const std::string& Folder, TLangIndex Lang) {
  const std::string programs = GetSpecialFolder(CSIDL_PROGRAMS);
  const std::string groupName =
      WideToUtf8(AnsiToWideLang(ProgramGroupNames(ProductId, Lang), Lang));
  // Without a menu folder or a group name the group stays empty; the menu entries are then
  // skipped, which is not counted as a failure.
  const std::string group =
      programs.empty() || groupName.empty() ? std::string() : JoinPath(programs, groupName);
  const std::string desktop = ExcludeTrailingSlash(GetSpecialFolder(CSIDL_DESKTOP));
  std::error_code ec;
  bool ok = true;
  for (const TSkrotData& row : SkrotDataTable) {
    if (!row.Products.Contains(ProductId) || ShortcutCaptionLanguage(row) != Lang) continue;
    const std::optional<std::string> text = ShortcutEntryText(row, IncludeTrailingSlash(Folder));
    if (!text) continue;  // the program or help file is not installed
    const std::string file = ShortcutFileName(row);
    if ((row.Placement & kSkrotGroup) != 0 && !group.empty()) {
      fs::create_directories(group, ec);
      // The call stands before "&& ok", so an earlier failure does not keep this entry from being
      // written.
      ok = WriteEntry(ProductId, JoinPath(group, file), *text) && ok;
    }
    // The desktop folder is the user's: it is never made here.
    if ((row.Placement & kSkrotDesktop) != 0 && FolderExists(desktop)) {
      ok = WriteEntry(ProductId, JoinPath(desktop, file), *text) && ok;
    }
  }
  return ok;
}

bool InstallProduct(TAppId ProductId, const std::string& Folder, TSetupActions& Actions) {
  const std::string folder = ExcludeTrailingSlash(Folder);
  bool ok = true;
  if (const auto value = ProductInstallDirValue(ProductId, folder)) {
    ok = Actions.WriteString(HKEY_CURRENT_USER, value->Key, value->Name, value->Data);
  } else {
    ok = false;
  }
  // The stored interface language picks both the group's name and the rows whose captions are
  // used.
  ok = WriteProductShortcuts(ProductId, folder, StoredInterfaceLanguage()) && ok;
  RegisterProductDlls(ProductId, folder, Actions);
  // A missing office program is no failure; ok changes only when one is found and its registration
  // fails.
  if (const auto office = FindOfficeProgram()) {
    if (!RegisterOfficeConverters(*office)) {
      LogLine("setup: the office converters could not be registered");
      ok = false;
    }
  }
  return ok;
}

}  // namespace zendra
