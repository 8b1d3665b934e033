/*
 * Writes, removes and looks up the registry keys that tie the product's add-ins to Outlook and
 * Internet Explorer. The add and remove functions pick rows from the installer tables by product,
 * and by language when adding, and make their changes through TSetupActions, parent key before
 * child key. The two functions that ask whether something is installed read the registry directly,
 * so they need no actions object and create nothing. A failed write is not rolled back: values
 * written before it stay.
 */
#include "setup/common/host_registry.h"

#include <exception>
#include <optional>

#include "setup/common/setup_paths.h"

namespace zendra {
namespace {

std::string SubKey(std::string_view Key, std::string_view Name) {
  return std::string(Key) + "\\" + std::string(Name);
}

// The key is there, or made now.
bool OpenOrCreate(HKEY Root, std::string_view Key, TSetupActions& Actions) {
  // The creation runs only when the key is missing, so an existing key keeps its values.
  return Actions.KeyExists(Root, Key) || Actions.CreateKey(Root, Key);
}

// The root whose add-ins key is open.
std::optional<HKEY> OutlookAddinsRoot(TSetupActions& Actions) {
  // The order is the preference: the user's root is tried only when the machine's key neither
  // exists nor can be created. Asking for the root can therefore create the add-ins key as a side
  // effect.
  for (HKEY root : {HKEY_LOCAL_MACHINE, HKEY_CURRENT_USER}) {
    if (OpenOrCreate(root, kOutlookAddinsKey, Actions)) return root;
  }
  return std::nullopt;
}

// Finds the first row of the product whatever its language, since removal and the installed check
// need only the key name. The pointer is into the constant table, so nobody frees it; it is null
// for a product without a row.
const TOutlookExtensionData* OutlookRow(TAppId ProductId) {
  for (const TOutlookExtensionData& row : OutlookExtensionDataTable) {
    if (row.Products.Contains(ProductId)) return &row;
  }
  return nullptr;
}

}  // namespace

bool AddOutlookAddin(TAppId ProductId, TLangIndex Language, TSetupActions& Actions) {
  for (const TOutlookExtensionData& row : OutlookExtensionDataTable) {
    if (!row.Products.Contains(ProductId) || !LangSetContains(row.Languages, Language)) continue;
    const std::optional<HKEY> root = OutlookAddinsRoot(Actions);
    if (!root) return false;
    const std::string key = SubKey(kOutlookAddinsKey, row.Key);
    // The chain stops at the first failure, and the key has to come first because the values are
    // written into it. The return also ends the loop, so only the first matching row is installed.
    return OpenOrCreate(*root, key, Actions) &&
           Actions.WriteString(*root, key, "FriendlyName", row.FriendlyName) &&
           Actions.WriteString(*root, key, "Description", row.Description) &&
           Actions.WriteInteger(*root, key, "LoadBehavior", row.LoadBehavior);
  }
  return true;
}

bool RemoveOutlookAddin(TAppId ProductId, TSetupActions& Actions) {
  const TOutlookExtensionData* row = OutlookRow(ProductId);
  if (row == nullptr) return true;
  if (const std::optional<HKEY> root = OutlookAddinsRoot(Actions)) {
    const std::string key = SubKey(kOutlookAddinsKey, row->Key);
    if (Actions.KeyExists(*root, key)) Actions.DeleteKey(*root, key);
  }
  return true;
}

bool OutlookAddinInstalled(TAppId ProductId) {
  const TOutlookExtensionData* row = OutlookRow(ProductId);
  if (row == nullptr) return false;
  const std::string key = SubKey(kOutlookAddinsKey, row->Key);
  return RegistryKeyExists(HKEY_LOCAL_MACHINE, key) || RegistryKeyExists(HKEY_CURRENT_USER, key);
}

bool WriteIEExtensionKey(const TIEExtensionData& Row, const std::string& Folder,
                         TSetupActions& Actions) {
  constexpr HKEY root = HKEY_LOCAL_MACHINE;
  if (!OpenOrCreate(root, kIEExtensionsKey, Actions)) return false;
  const std::string key = SubKey(kIEExtensionsKey, Row.ButtonKey);
  if (!OpenOrCreate(root, key, Actions)) return false;
  bool written = true;
  // Once a value fails, the later calls do nothing and written stays false. This lets the values
  // below be listed in order without a test after each.
  auto write = [&](std::string_view name, std::string_view value) {
    if (written) written = Actions.WriteString(root, key, name, value);
  };
  write("ButtonText", Row.ButtonText);
  // The class goes with either an extension or a script, so it is written in both branches; a row
  // with both would just write the same value twice. The rows in the table have a script and no
  // extension.
  if (!Row.CLSIDExtension.empty()) {
    write("CLSID", kIEButtonCLSID);
    write("CLSIDExtension", Row.CLSIDExtension);
  }
  write("Default Visible", "Yes");
  write("Icon", Folder + std::string(Row.Icon));
  write("HotIcon", Folder + std::string(Row.HotIcon));
  write("MenuStatusBar", Row.MenuStatusBar);
  write("MenuText", Row.MenuText);
  if (!Row.Script.empty()) {
    write("CLSID", kIEButtonCLSID);
    write("Script", Folder + std::string(Row.Script));
  }
  return written;
}

bool AddIEExtensions(TAppId ProductId, TLangIndex Language, const std::string& SourceFolder,
                     bool CopyFiles, const std::string& TargetFolder, TSetupActions& Actions) {
  bool result = true;
  for (const TIEExtensionData& row : IEExtensionDataTable) {
    if (!row.Products.Contains(ProductId) || !LangSetContains(row.Languages, Language)) continue;
    if (CopyFiles) {
      for (std::string_view name : {row.Icon, row.HotIcon, row.Script}) {
        // After a failure result stays false, which skips the remaining files here and the key of
        // this and every later row.
        if (name.empty() || !result) continue;
        const std::string target = JoinPath(TargetFolder, std::string(name));
        // A file already there counts as success. This also covers a row whose Icon and HotIcon
        // are the same file: once the first copy is in place, the second pass finds it and moves
        // on.
        if (Actions.FileExists(target)) continue;
        result = Actions.CopyFile(JoinPath(SourceFolder, std::string(name)), target);
      }
    }
    if (result) result = WriteIEExtensionKey(row, TargetFolder, Actions);
  }
  return result;
}

bool DeleteIEExtensionKey(const TIEExtensionData& Row, TSetupActions& Actions) {
  constexpr HKEY root = HKEY_LOCAL_MACHINE;
  if (!OpenOrCreate(root, kIEExtensionsKey, Actions)) return false;
  const std::string key = SubKey(kIEExtensionsKey, Row.ButtonKey);
  // A missing key is success, so a repeated removal does not fail.
  return !Actions.KeyExists(root, key) || Actions.DeleteKey(root, key);
}

bool RemoveIEExtensions(TAppId ProductId, const std::string& Folder, bool DeleteFiles,
                        TSetupActions& Actions) {
  bool result = true;
  for (const TIEExtensionData& row : IEExtensionDataTable) {
    // Language is not tested. The Polish and English rows of a button share one key, so after the
    // first row deletes it the second finds it gone, which counts as success.
    if (!row.Products.Contains(ProductId)) continue;
    if (DeleteFiles) {
      for (std::string_view name : {row.Icon, row.HotIcon, row.Script}) {
        if (name.empty()) continue;
        const std::string path = JoinPath(Folder, std::string(name));
        if (Actions.FileExists(path)) Actions.DeleteFile(path);
      }
    }
    result = DeleteIEExtensionKey(row, Actions);
  }
  return result;
}

bool IEExtensionsInstalled(TAppId ProductId) {
  for (const TIEExtensionData& row : IEExtensionDataTable) {
    // One key is enough for a yes; the other buttons are then not looked at.
    if (row.Products.Contains(ProductId) &&
        RegistryKeyExists(HKEY_LOCAL_MACHINE, SubKey(kIEExtensionsKey, row.ButtonKey)))
      return true;
  }
  return false;
}

}  // namespace zendra
