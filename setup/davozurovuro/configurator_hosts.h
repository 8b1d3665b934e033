// What the configurator lists and changes, without its window: the host
// entries ("<host name>=<folder>", host_folders.h), whether the add-ins are
// in a host, the update of ticked and unticked hosts, and its report.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/lang_types.h"
#include "setup/common/setup_actions.h"

namespace zendra {

enum class THostKind { InternetExplorer, Word, Excel, Outlook, Unknown };

// By the entry's name: "Microsoft Internet Explorer", then a name beginning
// with "Microsoft Word", "Microsoft Excel" or "Microsoft Outlook" (letter case
// ignored).
THostKind HostKindOf(std::string_view Name);

// The Word startup folders, the Excel ones appended, "Microsoft Internet
// Explorer=" in front and "Microsoft Outlook=" last.
std::vector<std::string> ListConfiguratorHosts();

// Whether the product's add-ins are in the entry's host.
bool HostAddinsInstalled(TAppId ProductId, const std::string& Entry);

struct THostChoice {
  std::string Entry;
  bool Ticked = false;
};

// For each choice in order: a ticked host gets the libraries registered and
// the add-ins of Lang (those of the other language of the product removed
// first); an unticked host loses them. The success of each host.
std::vector<bool> UpdateHosts(TAppId ProductId, const std::vector<THostChoice>& Choices,
                              TLangIndex Lang, const std::string& InstallFolder,
                              TSetupActions& Actions);

// One line per host, text 312 or 313 of Lang with its name, joined by a
// single carriage return.
std::u16string UpdateReport(const std::vector<THostChoice>& Choices,
                            const std::vector<bool>& Results, TLangIndex Lang);

// The folders an update may delete in: the installation folder and the
// entries' folders.
std::vector<std::string> UpdateDeletableFolders(const std::vector<THostChoice>& Choices,
                                                const std::string& InstallFolder);

// "JezykInterfejsu" of the product's key under HKEY_CURRENT_USER: the
// foreign language when it holds that, else Polish (also when unreadable).
TLangIndex StoredInterfaceLanguage();

}  // namespace zendra
