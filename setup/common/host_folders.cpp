/*
 * Builds the lists of Office startup folders that the template installer walks, and takes their
 * "name=folder" entries apart again. Both public list functions hand ListVersions a default folder
 * and a small function that gives one version's stored folder from the registry. That function has
 * three answers: nullopt for a version that is not there, an empty string for one that uses the
 * default folder, and a path for one with a folder of its own. ListVersions turns these answers
 * into entries.
 */
#include "setup/common/host_folders.h"

#include <exception>
#include <filesystem>
#include <optional>

#include "foundation/message_hook.h"
#include "foundation/registry.h"
#include "foundation/shell_folders.h"
#include "setup/common/setup_actions.h"
#include "setup/common/setup_paths.h"

namespace zendra {

const std::array<TOfficeVersion, 4> WordVersions = {{
    {"8.0\\Word", "8.0\\Word", "97"},
    {"9.0\\Word", "9.0\\Word", "2000"},
    {"10.0\\Word", "10.0\\Word", "XP"},
    {"11.0\\Word", "11.0\\Word", "2003"},
}};

const std::array<TOfficeVersion, 4> ExcelVersions = {{
    {"8.0\\Excel", "8.0\\Common", "97"},
    {"9.0\\Excel", "9.0\\Common", "2000"},
    {"10.0\\Excel", "10.0\\Common", "XP"},
    {"11.0\\Excel", "11.0\\Common", "2003"},
}};

// Without '=' find gives npos and the whole entry is the name. Only the first '=' splits, so
// "Microsoft Word 97=/a=b" has the folder "/a=b".
std::string HostEntryName(std::string_view Entry) {
  return std::string(Entry.substr(0, Entry.find('=')));
}

bool HostEntryFound(std::string_view Entry) {
  return !HostEntryName(Entry).ends_with(kHostNotFoundMark);
}

std::string HostDisplayName(std::string_view Entry, TLangIndex Lang) {
  std::string name = HostEntryName(Entry);
  if (Lang == kLangEnglish && name.ends_with(kHostNotFoundMark))
    name.replace(name.size() - kHostNotFoundMark.size(), kHostNotFoundMark.size(), " (not found)");
  return name;
}

std::string HostEntryFolder(std::string_view Entry) {
  const std::size_t eq = Entry.find('=');
  return eq == std::string_view::npos ? std::string() : std::string(Entry.substr(eq + 1));
}

namespace {

std::string OfficeKey(std::string_view Sub) {
  return std::string(kOfficeKey) + "\\" + std::string(Sub);
}

// The string value Name of Sub under Key; empty when the key does not open or
// the value is missing or of another type. nullopt when Key itself does not
// open (the version is not there).
std::optional<std::string> ReadVersionValue(std::string_view Key, std::string_view Sub,
                                            std::string_view Name) {
  // A failed read gives an empty string, not nullopt, so the version still counts as present and
  // falls to the default folder.
  try {
    TRegistry registry(KEY_READ);
    registry.SetRootKey(HKEY_CURRENT_USER);
    if (!registry.OpenKeyReadOnly(OfficeKey(Key))) return std::nullopt;
    if (!registry.OpenKeyReadOnly(Sub) || !registry.ValueExists(Name)) return std::string();
    return registry.ReadString(Name);
  } catch (const std::exception& e) {
    LogLine(std::string("setup: ") + e.what());
    return std::string();
  }
}

// The walk both hosts share. folderOf gives a version's folder from its stored
// value ("" for none).
template <typename FolderOf>
void ListVersions(std::vector<std::string>& List, std::string_view Host,
                  const std::array<TOfficeVersion, 4>& Versions, const std::string& DefaultFolder,
                  FolderOf folderOf) {
  std::string names;
  for (const TOfficeVersion& version : Versions) {
    std::optional<std::string> folder = folderOf(version);
    if (!folder) continue;
    // A path such as "C:\Start" does not begin with '/' and is not absolute here. The version is
    // then left out altogether: it gets no entry and is not counted with the default folder.
    if (!folder->empty() && !std::filesystem::path(*folder).is_absolute()) {
      LogLine("setup: Microsoft " + std::string(Host) + " " + std::string(version.Name) +
              ": no folder here: " + *folder);
      continue;
    }
    // With 97 in a folder of its own and 2000 and XP on the default, the list gets "Microsoft Word
    // 97=<own>" first, and names grows to "2000/XP" for the one shared entry after the loop.
    if (!folder->empty() && !SameNameIgnoringCase(*folder, DefaultFolder)) {
      List.push_back("Microsoft " + std::string(Host) + " " + std::string(version.Name) + "=" +
                     *folder);
    } else {
      if (!names.empty()) names += '/';
      names += version.Name;
    }
  }
  if (DefaultFolder.empty()) return;
  if (!names.empty()) {
    List.push_back("Microsoft " + std::string(Host) + " " + names + "=" + DefaultFolder);
  } else if (List.empty()) {
    List.push_back("Microsoft " + std::string(Host) + std::string(kHostNotFoundMark) + "=" +
                   DefaultFolder);
  }
}

}  // namespace

std::int32_t ListWordStartupFolders(std::vector<std::string>& List) {
  List.clear();
  const std::string appData = GetSpecialFolder(CSIDL_APPDATA);
  // The parts are joined without a separator, so this relies on the application-data folder ending
  // in '/'.
  const std::string defaultFolder = appData.empty() ? "" : appData + "Microsoft/Word/Startup";
  ListVersions(List, "Word", WordVersions, defaultFolder, [](const TOfficeVersion& v) {
    std::optional<std::string> value = ReadVersionValue(v.ReadKey, "Options", "STARTUP-PATH");
    // The default folder has no trailing '/', so the stored one must lose its own before
    // ListVersions compares the two.
    if (value) *value = value->empty() ? "" : ExcludeTrailingSlash(*value);
    return value;
  });
  return static_cast<std::int32_t>(List.size());
}

std::int32_t ListExcelStartupFolders(std::vector<std::string>& List, bool Clear) {
  if (Clear) List.clear();
  const std::string appData = GetSpecialFolder(CSIDL_APPDATA);
  const std::string base = appData.empty() ? "" : appData + "Microsoft/Excel/";
  const std::string defaultFolder = appData.empty() ? "" : base + "XLSTART";
  ListVersions(List, "Excel", ExcelVersions, defaultFolder, [&](const TOfficeVersion& v) {
    std::optional<std::string> value;
    // The value is still nullopt here, which makes ListVersions skip the version. The host's own
    // key is tested first because the value is read from "Common", a different key.
    if (!RegistryKeyExists(HKEY_CURRENT_USER, OfficeKey(v.Key))) return value;
    value = ReadVersionValue(v.ReadKey, "General", "XLSTART");
    // The stored value is taken as a name below the Excel folder: "Start2" becomes
    // <data>/Microsoft/Excel/Start2. Without an application-data folder base is empty, and a bare
    // name is then refused as not absolute.
    if (value && !value->empty()) *value = base + *value;
    return value;
  });
  return static_cast<std::int32_t>(List.size());
}

}  // namespace zendra
