// COM registration of the add-in libraries: a library is loaded only to call
// its registration entry and unloaded right after (TSetupActions::CallEntry).
// Every failure is silent for the caller, as the setup tools want it, and
// leaves one log line.
#pragma once

#include <string>

#include "foundation/lang_types.h"
#include "setup/common/setup_actions.h"

namespace zendra {

enum class TServerFileKind {
  ByExtension,  // what the file's extension says
  Library,      // an in-process server library
};

// False (logged) when the file does not exist or has no extension; a library
// (kLibraryExtension, any letter case) goes to RegisterDllServer; any other
// kind is not registered.
bool RegisterServerFile(const std::string& FileName, TServerFileKind Kind, bool Unregister,
                        TSetupActions& Actions);
// Calls "DllRegisterServer" (or "DllUnregisterServer") of the library; a
// non-zero result, a library that does not load or lacks the entry fails.
bool RegisterDllServer(const std::string& FileName, bool Unregister, TSetupActions& Actions);

// RegisterServerFile of Path when the file exists.
void RegisterDllFile(const std::string& Path, TSetupActions& Actions);
void UnregisterDllFile(const std::string& Path, TSetupActions& Actions);
// Every add-in library of the product (DLLDataTable) in Folder.
void RegisterProductDlls(TAppId ProductId, const std::string& Folder, TSetupActions& Actions);
void UnregisterProductDlls(TAppId ProductId, const std::string& Folder, TSetupActions& Actions);

}  // namespace zendra
