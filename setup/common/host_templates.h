// Word templates and Excel add-in workbooks of a product (PluginDataTable)
// in the hosts' startup folders (host_folders.h).
//
// Installing copies the installation's file into every startup folder that
// lacks it, never over a file that is there. Removing deletes a host's copy
// only when it is byte for byte the installation's copy (InstallFolder), so
// a file the user changed or one of another origin stays; a file that stays
// for any reason makes the removal report false.
#pragma once

#include <string>

#include "foundation/lang_types.h"
#include "setup/common/setup_actions.h"

namespace zendra {

// True unless a source file of a row of Language is missing from SourceFolder
// or a copy failed; once a copy failed no further copy is tried.
bool InstallWordTemplates(TAppId ProductId, TLangIndex Language, const std::string& SourceFolder,
                          TSetupActions& Actions);
bool InstallExcelAddins(TAppId ProductId, TLangIndex Language, const std::string& SourceFolder,
                        TSetupActions& Actions);

// The files of the product (of Language only, with ByLanguage) in Folder, or
// in every startup folder when Folder is empty.
bool RemoveWordTemplates(TAppId ProductId, const std::string& Folder, bool ByLanguage,
                         TLangIndex Language, const std::string& InstallFolder,
                         TSetupActions& Actions);
bool RemoveExcelAddins(TAppId ProductId, const std::string& Folder, bool ByLanguage,
                       TLangIndex Language, const std::string& InstallFolder,
                       TSetupActions& Actions);

// A file of any row of the product (any language) is in Folder.
bool WordTemplatesInstalled(TAppId ProductId, const std::string& Folder);
bool ExcelAddinsInstalled(TAppId ProductId, const std::string& Folder);

}  // namespace zendra
