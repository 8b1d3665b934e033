// The registry entries of the add-ins in their hosts: the Outlook add-in key
// and the Internet Explorer toolbar buttons. The host keys live in the
// registry layer; no host of this platform reads them.
//
// The Outlook add-ins key is opened under HKEY_LOCAL_MACHINE, created when
// missing, and under HKEY_CURRENT_USER when the machine root cannot be
// written. The button keys live under HKEY_LOCAL_MACHINE only. The Polish
// and English rows of a button share its key: installing for one language
// overwrites the values of the other, and removing removes both.
#pragma once

#include <string>
#include <string_view>

#include "foundation/lang_types.h"
#include "setup/common/installer_tables.h"
#include "setup/common/setup_actions.h"

namespace zendra {

inline constexpr std::string_view kOutlookAddinsKey =
    "Software\\Microsoft\\Office\\Outlook\\Addins";
inline constexpr std::string_view kIEExtensionsKey =
    "Software\\Microsoft\\Internet Explorer\\Extensions";
// The class that runs a button's script or extension.
inline constexpr std::string_view kIEButtonCLSID = "{1FBA04EE-3024-11D2-8F1F-0000F87ABD16}";

// Writes FriendlyName, Description and LoadBehavior under the add-ins key
// for the product's row of Language; true also when no row is of Language;
// false when no root opens or a value cannot be written.
bool AddOutlookAddin(TAppId ProductId, TLangIndex Language, TSetupActions& Actions);
// Deletes the add-in's key when it is there (the add-ins key is created when
// missing); always true.
bool RemoveOutlookAddin(TAppId ProductId, TSetupActions& Actions);
// The add-in's key is under either root's add-ins key.
bool OutlookAddinInstalled(TAppId ProductId);

// Opens or creates the button's key and writes its values in their order:
// ButtonText; CLSID and CLSIDExtension with an extension; "Default Visible";
// Icon and HotIcon with Folder in front (unchanged: the caller passes it with
// a trailing '/'); MenuStatusBar; MenuText; CLSID and Script with a script.
// False when the key cannot be opened or a value cannot be written.
bool WriteIEExtensionKey(const TIEExtensionData& Row, const std::string& Folder,
                         TSetupActions& Actions);
// For the product's rows of Language: with CopyFiles the icon, hot icon and
// script from SourceFolder to TargetFolder (never over a file there), then
// the key with TargetFolder; stops at the first failure.
bool AddIEExtensions(TAppId ProductId, TLangIndex Language, const std::string& SourceFolder,
                     bool CopyFiles, const std::string& TargetFolder, TSetupActions& Actions);
// For every row of the product: with DeleteFiles its files in Folder (what
// cannot be deleted stays), then its key. The result of the last key.
bool RemoveIEExtensions(TAppId ProductId, const std::string& Folder, bool DeleteFiles,
                        TSetupActions& Actions);
// True when the button key is gone (or was never there).
bool DeleteIEExtensionKey(const TIEExtensionData& Row, TSetupActions& Actions);
// The button key of some row of the product exists.
bool IEExtensionsInstalled(TAppId ProductId);

}  // namespace zendra
