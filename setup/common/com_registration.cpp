/*
 * Registers and unregisters in-process COM server libraries by calling their registration entries
 * through TSetupActions. The functions for one file and for a whole product both go through
 * RegisterIfThere, then RegisterServerFile, which checks the file, then RegisterDllServer, which
 * makes the call. The last two return success as a bool, but RegisterIfThere drops it, so the void
 * functions report a failure only in the log.
 */
#include "setup/common/com_registration.h"

#include <filesystem>

#include "foundation/message_hook.h"
#include "setup/common/installer_tables.h"
#include "setup/common/setup_paths.h"

namespace zendra {
namespace {

void RegisterIfThere(const std::string& Path, bool Unregister, TSetupActions& Actions) {
  if (!FileExists(Path)) {
    LogLine("setup: no library to " + std::string(Unregister ? "unregister" : "register") + ": " +
            Path);
    return;
  }
  RegisterServerFile(Path, TServerFileKind::ByExtension, Unregister, Actions);
}

// Goes on to the next row after a library that is missing or fails, so one bad file does not hold
// back the others. The table keeps names ending in .dll; LocalFileName gives the name the file has
// on disk.
void ForProductDlls(TAppId ProductId, const std::string& Folder, bool Unregister,
                    TSetupActions& Actions) {
  for (const TDLLData& row : DLLDataTable) {
    if (!row.Products.Contains(ProductId)) continue;
    RegisterIfThere(IncludeTrailingSlash(Folder) + LocalFileName(row.FileName), Unregister,
                    Actions);
  }
}

}  // namespace

bool RegisterServerFile(const std::string& FileName, TServerFileKind Kind, bool Unregister,
                        TSetupActions& Actions) {
  const std::string extension = std::filesystem::path(FileName).extension().string();
  if (!FileExists(FileName) || extension.empty()) {
    LogLine("setup: not a server file: " + FileName);
    return false;
  }
  // Kind Library lets a file with another extension through; a file with no extension was already
  // refused for either kind.
  if (Kind == TServerFileKind::Library || SameNameIgnoringCase(extension, kLibraryExtension)) {
    return RegisterDllServer(FileName, Unregister, Actions);
  }
  LogLine("setup: not a server library: " + FileName);
  return false;
}

bool RegisterDllServer(const std::string& FileName, bool Unregister, TSetupActions& Actions) {
  const char* entry = Unregister ? "DllUnregisterServer" : "DllRegisterServer";
  const std::int32_t result = Actions.CallEntry(FileName, entry);
  if (result != 0) {
    LogLine("setup: " + std::string(entry) + " of " + FileName + " failed (" +
            std::to_string(result) + ")");
  }
  return result == 0;
}

void RegisterDllFile(const std::string& Path, TSetupActions& Actions) {
  RegisterIfThere(Path, false, Actions);
}

void UnregisterDllFile(const std::string& Path, TSetupActions& Actions) {
  RegisterIfThere(Path, true, Actions);
}

void RegisterProductDlls(TAppId ProductId, const std::string& Folder, TSetupActions& Actions) {
  ForProductDlls(ProductId, Folder, false, Actions);
}

void UnregisterProductDlls(TAppId ProductId, const std::string& Folder, TSetupActions& Actions) {
  ForProductDlls(ProductId, Folder, true, Actions);
}

}  // namespace zendra
