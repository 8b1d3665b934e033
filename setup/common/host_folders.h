// The startup folders of the Office hosts, as lists of entries
// "<host name>=<folder>" (the name-value form the configurator shows).
//
// The Office keys are read from the registry layer (HKEY_CURRENT_USER,
// read access) under kOfficeKey; the application-data folder is
// GetSpecialFolder(CSIDL_APPDATA). A stored folder that is no absolute path
// here (a path of another system) gives no entry, and a log line.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/lang_types.h"

namespace zendra {

inline constexpr std::string_view kOfficeKey = "Software\\Microsoft\\Office";

struct TOfficeVersion {
  std::string_view Key;      // must open (under kOfficeKey)
  std::string_view ReadKey;  // holds the folder's value
  std::string_view Name;     // "2000"
};

// Word: the key "9.0\Word" with "Options" and STARTUP-PATH.
extern const std::array<TOfficeVersion, 4> WordVersions;
// Excel: the key "9.0\Excel" must exist; "9.0\Common" holds "General" and
// XLSTART.
extern const std::array<TOfficeVersion, 4> ExcelVersions;

// The entries' parts: before and after the first '='.
std::string HostEntryName(std::string_view Entry);
std::string HostEntryFolder(std::string_view Entry);
// The name of the entry a host without any version found gets ends so.
inline constexpr std::string_view kHostNotFoundMark = " (nie znaleziono)";
// False for that entry: the host is not on the machine.
bool HostEntryFound(std::string_view Entry);
// The entry's name as a window shows it in Lang: the mark of a host not
// found in English for the English interface.
std::string HostDisplayName(std::string_view Entry, TLangIndex Lang);

// Clears List; for each Word version whose key opens: an entry "Microsoft
// Word <name>=<folder>" of its own STARTUP-PATH (no trailing '/') when that
// differs (letter case aside) from the default folder <data>/Microsoft/Word/
// Startup, else the version is counted with the default folder. Then, with
// an application-data folder: "Microsoft Word 2000/XP=<default>" for the
// versions counted, or "Microsoft Word (nie znaleziono)=<default>" when the
// list is still empty. The number of entries.
std::int32_t ListWordStartupFolders(std::vector<std::string>& List);
// The same for Excel (folder <data>/Microsoft/Excel/ + XLSTART, default
// <data>/Microsoft/Excel/XLSTART), appending unless Clear.
std::int32_t ListExcelStartupFolders(std::vector<std::string>& List, bool Clear);

}  // namespace zendra
