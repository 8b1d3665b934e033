/*
 * Puts a product's Word templates and Excel add-in workbooks into the hosts' startup folders,
 * takes them out again and tells whether they are there. The public functions only choose the
 * kind; Install, Remove and Installed do the work by filtering PluginDataTable on product, kind
 * and, where asked, language. The folders come as "name=folder" entries from host_folders.h and
 * are read anew for each use, so a change in the registry shows at the next call. Changes go
 * through TSetupActions, while the comparison of contents and the installed check read the disk
 * directly.
 */
#include "setup/common/host_templates.h"

#include <exception>
#include <vector>

#include "foundation/message_hook.h"
#include "setup/common/host_folders.h"
#include "setup/common/installer_tables.h"
#include "setup/common/setup_paths.h"

namespace zendra {
namespace {

// Any kind other than the Word template is treated as Excel, so a new kind in the table would need
// its own branch here.
std::vector<std::string> StartupFolders(std::uint8_t Kind) {
  std::vector<std::string> list;
  if (Kind == kPluginWordTemplate) {
    ListWordStartupFolders(list);
  } else {
    ListExcelStartupFolders(list, true);
  }
  return list;
}

bool Install(TAppId ProductId, std::uint8_t Kind, TLangIndex Language,
             const std::string& SourceFolder, TSetupActions& Actions) {
  bool result = true;
  for (const TPluginData& row : PluginDataTable) {
    if (!row.Products.Contains(ProductId) || row.Kind != Kind ||
        !LangSetContains(row.Languages, Language))
      continue;
    const std::string file = LocalFileName(row.FileName);
    const std::string source = JoinPath(SourceFolder, file);
    // The source is checked before any folder is touched, so a missing file does not leave new,
    // empty startup folders behind.
    if (!Actions.FileExists(source)) {
      LogLine("setup: no file to install: " + source);
      result = false;
      continue;
    }
    // The entry of a host that was not found carries the default folder too, so the file is placed
    // there as well and the folder is made if need be.
    for (const std::string& entry : StartupFolders(Kind)) {
      const std::string folder = ExcludeTrailingSlash(HostEntryFolder(entry));
      if (folder.empty()) continue;
      // A folder that cannot be made is passed over without changing the result; only a missing
      // source or a failed copy makes it false.
      if (!Actions.FolderExists(folder) && !Actions.MakeFolder(folder)) continue;
      const std::string target = JoinPath(folder, file);
      if (Actions.FileExists(target)) continue;
      if (result) result = Actions.CopyFile(source, target);
    }
  }
  return result;
}

bool Remove(TAppId ProductId, std::uint8_t Kind, std::string_view Host, const std::string& Folder,
            bool ByLanguage, TLangIndex Language, const std::string& InstallFolder,
            TSetupActions& Actions) {
  try {
    // A folder given by the caller is wrapped as an entry, such as "Word=/home/u/start", so that
    // the loop below reads both cases alike. The host name serves only to fill the part before
    // '='.
    const std::vector<std::string> folders =
        Folder.empty() ? StartupFolders(Kind)
                       : std::vector<std::string>{std::string(Host) + "=" + Folder};
    bool result = true;
    for (const TPluginData& row : PluginDataTable) {
      if (!row.Products.Contains(ProductId) || row.Kind != Kind ||
          (ByLanguage && !LangSetContains(row.Languages, Language)))
        continue;
      const std::string file = LocalFileName(row.FileName);
      for (const std::string& entry : folders) {
        const std::string target = JoinPath(ExcludeTrailingSlash(HostEntryFolder(entry)), file);
        // A file that is not there needs no removal and leaves the result as it is.
        if (!Actions.FileExists(target)) continue;
        // The comparison reads the installation's own copy, so removal has to run while
        // InstallFolder still holds its files.
        if (!SameFileContent(target, JoinPath(InstallFolder, file))) {
          LogLine("setup: left, not the installation's copy: " + target);
          result = false;
        } else if (!Actions.DeleteFile(target)) {
          result = false;
        }
      }
    }
    return result;
  } catch (const std::exception& e) {
    // An exception from listing the folders or comparing files ends the whole removal with false;
    // files deleted before it stay deleted.
    LogLine(std::string("setup: ") + e.what());
    return false;
  }
}

// Looks only in the folder given, by file name alone: a copy the user has changed still counts as
// installed, though Remove would leave it.
bool Installed(TAppId ProductId, std::uint8_t Kind, const std::string& Folder) {
  for (const TPluginData& row : PluginDataTable) {
    if (row.Products.Contains(ProductId) && row.Kind == Kind &&
        FileExists(JoinPath(Folder, LocalFileName(row.FileName))))
      return true;
  }
  return false;
}

}  // namespace

bool InstallWordTemplates(TAppId ProductId, TLangIndex Language, const std::string& SourceFolder,
                          TSetupActions& Actions) {
  return Install(ProductId, kPluginWordTemplate, Language, SourceFolder, Actions);
}

bool InstallExcelAddins(TAppId ProductId, TLangIndex Language, const std::string& SourceFolder,
                        TSetupActions& Actions) {
  return Install(ProductId, kPluginExcelAddin, Language, SourceFolder, Actions);
}

bool RemoveWordTemplates(TAppId ProductId, const std::string& Folder, bool ByLanguage,
                         TLangIndex Language, const std::string& InstallFolder,
                         TSetupActions& Actions) {
  return Remove(ProductId, kPluginWordTemplate, "Word", Folder, ByLanguage, Language, InstallFolder,
                Actions);
}

bool RemoveExcelAddins(TAppId ProductId, const std::string& Folder, bool ByLanguage,
                       TLangIndex Language, const std::string& InstallFolder,
                       TSetupActions& Actions) {
  return Remove(ProductId, kPluginExcelAddin, "Excel", Folder, ByLanguage, Language, InstallFolder,
                Actions);
}

bool WordTemplatesInstalled(TAppId ProductId, const std::string& Folder) {
  return Installed(ProductId, kPluginWordTemplate, Folder);
}

bool ExcelAddinsInstalled(TAppId ProductId, const std::string& Folder) {
  return Installed(ProductId, kPluginExcelAddin, Folder);
}

}  // namespace zendra
