/*
 * Puts the suite's add-ins into the host programs or takes them out, and words the outcome for the
 * user. A host travels as an entry string of name, '=' and folder, and the kind read from its name
 * decides which add-in functions handle it. The entries are listed first, the user's ticks come
 * back as choices, and the update gives one result per choice, which the report pairs by position.
 */
#include "setup/davozurovuro/configurator_hosts.h"

#include <exception>

#include "foundation/code_pages.h"
#include "foundation/product_identity.h"
#include "foundation/product_tables.h"
#include "foundation/registry_values.h"
#include "foundation/string_toolkit.h"
#include "foundation/wide_text.h"
#include "setup/common/com_registration.h"
#include "setup/common/host_folders.h"
#include "setup/common/host_registry.h"
#include "setup/common/host_templates.h"
#include "setup/common/installer_texts.h"

namespace zendra {
namespace {

// These names are both written into the list and matched by HostKindOf, so the two must stay the
// same.
constexpr std::string_view kIEHost = "Microsoft Internet Explorer";
constexpr std::string_view kOutlookHost = "Microsoft Outlook";

bool StartsWithIgnoringCase(std::string_view s, std::string_view prefix) {
  return s.size() >= prefix.size() && StartsWith(s, prefix, false);
}

using TRemoveFiles = bool (*)(TAppId, const std::string&, bool, TLangIndex, const std::string&,
                              TSetupActions&);
using TInstallFiles = bool (*)(TAppId, TLangIndex, const std::string&, TSetupActions&);

// A host of startup folders: ticked, the other language's files leave the
// entry's folder and Lang's go into every startup folder; unticked, the
// entry's folder loses them all.
bool UpdateFolderHost(TRemoveFiles remove, TInstallFiles install, TAppId productId,
                      const THostChoice& choice, TLangIndex lang, TLangIndex other,
                      const std::string& installFolder, TSetupActions& actions) {
  const std::string folder = HostEntryFolder(choice.Entry);
  if (!choice.Ticked) return remove(productId, folder, false, lang, installFolder, actions);
  RegisterProductDlls(productId, installFolder, actions);
  // The install runs only if the removal succeeded, so a failed removal leaves Lang's files out
  // and gives false.
  return remove(productId, folder, true, other, installFolder, actions) &&
         install(productId, lang, installFolder, actions);
}

}  // namespace

// Internet Explorer must match exactly. The others match by their beginning in any letter case, so
// a name such as "microsoft word 9" still counts as Word.
THostKind HostKindOf(std::string_view Name) {
  if (Name == kIEHost) return THostKind::InternetExplorer;
  if (StartsWithIgnoringCase(Name, "Microsoft Word")) return THostKind::Word;
  if (StartsWithIgnoringCase(Name, "Microsoft Excel")) return THostKind::Excel;
  if (StartsWithIgnoringCase(Name, kOutlookHost)) return THostKind::Outlook;
  return THostKind::Unknown;
}

std::vector<std::string> ListConfiguratorHosts() {
  std::vector<std::string> hosts;
  ListWordStartupFolders(hosts);
  ListExcelStartupFolders(hosts, false);
  // Internet Explorer goes to the front and Outlook to the end, around the Word and Excel folders.
  // Neither has a startup folder, so nothing follows their '='.
  hosts.insert(hosts.begin(), std::string(kIEHost) + "=");
  hosts.push_back(std::string(kOutlookHost) + "=");
  return hosts;
}

bool HostAddinsInstalled(TAppId ProductId, const std::string& Entry) {
  const std::string folder = HostEntryFolder(Entry);
  switch (HostKindOf(HostEntryName(Entry))) {
    case THostKind::InternetExplorer:
      return IEExtensionsInstalled(ProductId);
    case THostKind::Word:
      return WordTemplatesInstalled(ProductId, folder);
    case THostKind::Excel:
      return ExcelAddinsInstalled(ProductId, folder);
    case THostKind::Outlook:
      return OutlookAddinInstalled(ProductId);
    case THostKind::Unknown:
      break;
  }
  return false;
}

std::vector<bool> UpdateHosts(TAppId ProductId, const std::vector<THostChoice>& Choices,
                              TLangIndex Lang, const std::string& InstallFolder,
                              TSetupActions& Actions) {
  // Just two languages take part: the other one is NativeLang when Lang is ForeignLang, and
  // ForeignLang in every other case.
  const TLangIndex other = Lang == ForeignLang ? NativeLang : ForeignLang;
  std::vector<bool> results;
  for (const THostChoice& choice : Choices) {
    // Each choice adds exactly one result, false for a host that is skipped, because UpdateReport
    // finds the results by index.
    bool result = false;
    // Nothing goes into a host that is not there, and the report says so.
    if (!HostEntryFound(choice.Entry)) {
      results.push_back(false);
      continue;
    }
    switch (HostKindOf(HostEntryName(choice.Entry))) {
      case THostKind::InternetExplorer:
        // The libraries are registered before the buttons are added, and only for a ticked host.
        // Their outcome does not enter the result.
        if (choice.Ticked) RegisterProductDlls(ProductId, InstallFolder, Actions);
        result = choice.Ticked ? AddIEExtensions(ProductId, Lang, InstallFolder, false,
                                                 InstallFolder, Actions)
                               : RemoveIEExtensions(ProductId, InstallFolder, false, Actions);
        break;
      case THostKind::Word:
        result = UpdateFolderHost(RemoveWordTemplates, InstallWordTemplates, ProductId, choice,
                                  Lang, other, InstallFolder, Actions);
        break;
      case THostKind::Excel:
        result = UpdateFolderHost(RemoveExcelAddins, InstallExcelAddins, ProductId, choice, Lang,
                                  other, InstallFolder, Actions);
        break;
      case THostKind::Outlook:
        if (choice.Ticked) {
          RegisterProductDlls(ProductId, InstallFolder, Actions);
          // The old registration goes first, and the new one, made for Lang, is added only if that
          // worked.
          result = RemoveOutlookAddin(ProductId, Actions) && AddOutlookAddin(ProductId, Lang, Actions);
        } else {
          result = RemoveOutlookAddin(ProductId, Actions);
        }
        break;
      // No add-in function exists for an unknown host, so its result stays false even when ticked.
      case THostKind::Unknown:
        if (choice.Ticked) RegisterProductDlls(ProductId, InstallFolder, Actions);
        break;
    }
    results.push_back(result);
  }
  return results;
}

std::u16string UpdateReport(const std::vector<THostChoice>& Choices,
                            const std::vector<bool>& Results, TLangIndex Lang) {
  std::u16string report;
  // The loop stops at the shorter of the two lists, so a missing result never leads to a read past
  // the end.
  for (std::size_t i = 0; i < Choices.size() && i < Results.size(); ++i) {
    // The separator stands between lines only: three choices give two of them and none at the end.
    if (i > 0) report += u'\r';
    // The display name is in the code page of Lang and must be widened before it fills the place
    // in text 312 (done) or 313 (not done).
    const std::u16string name = AnsiToWideLang(HostDisplayName(Choices[i].Entry, Lang), Lang);
    report += FormatWideLang(GetInstallerText(Lang, Results[i] ? 312 : 313), {name}, Lang);
  }
  return report;
}

std::vector<std::string> UpdateDeletableFolders(const std::vector<THostChoice>& Choices,
                                                const std::string& InstallFolder) {
  std::vector<std::string> folders;
  if (!InstallFolder.empty()) folders.push_back(InstallFolder);
  for (const THostChoice& choice : Choices) {
    // Entries without a folder, such as Outlook's, add nothing. An Outlook choice and a Word
    // choice in /w with InstallFolder /i give /i and /w.
    const std::string folder = HostEntryFolder(choice.Entry);
    if (!folder.empty()) folders.push_back(folder);
  }
  return folders;
}

TLangIndex StoredInterfaceLanguage() {
  std::int32_t value = 0;
  // A read that throws counts as 0, so a damaged setting cannot stop the program.
  try {
    ReadRegistryInteger(HKEY_CURRENT_USER, ProductRegistryKeys(AppId), "JezykInterfejsu", value);
  } catch (const std::exception&) {
    value = 0;
  }
  // Any stored number other than ForeignLang gives Polish, so the result is one of these two
  // languages.
  return value == ForeignLang ? ForeignLang : kLangPolish;
}

}  // namespace zendra
