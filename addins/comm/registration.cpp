#include "addins/comm/registration.h"

#include <cstdio>
#include <exception>

#include "addins/comm/velmor_comm.h"
#include "foundation/message_hook.h"
#include "foundation/registry.h"

namespace zendra {

namespace {

constexpr std::string_view kClasses = "\\SOFTWARE\\Classes\\";

std::string ClassKey() { return std::string(kClasses) + "CLSID\\" + com::GUIDToString(CLASS_VelmorCommEn); }
std::string ProgIDKey() { return std::string(kClasses) + std::string(kVelmorCommProgID); }
std::string TypeLibKey() {
  return std::string(kClasses) + "TypeLib\\" + com::GUIDToString(LIBID_MivaxComm);
}
std::string Version() {
  char text[16];
  std::snprintf(text, sizeof text, "%d.%d", kMivaxCommVersionMajor, kMivaxCommVersionMinor);
  return text;
}

void WriteDefault(TRegistry& Registry, const std::string& Key, std::string_view Value) {
  if (!Registry.OpenKey(Key, true)) throw ERegistryException("Cannot create " + Key);
  Registry.WriteString("", Value);
  Registry.CloseKey();
}

}  // namespace

bool RegisterVelmorComm(const std::string& LibraryPath) {
  try {
    TRegistry registry;
    registry.SetRootKey(HKEY_LOCAL_MACHINE);
    const std::string classKey = ClassKey();
    WriteDefault(registry, classKey, kVelmorCommDescription);
    WriteDefault(registry, classKey + "\\InprocServer32", LibraryPath);
    registry.OpenKey(classKey + "\\InprocServer32", false);
    registry.WriteString("ThreadingModel", "Apartment");
    registry.CloseKey();
    WriteDefault(registry, classKey + "\\ProgID", kVelmorCommProgID);
    WriteDefault(registry, classKey + "\\Version", Version());
    WriteDefault(registry, classKey + "\\TypeLib", com::GUIDToString(LIBID_MivaxComm));
    WriteDefault(registry, ProgIDKey(), kVelmorCommDescription);
    WriteDefault(registry, ProgIDKey() + "\\Clsid", com::GUIDToString(CLASS_VelmorCommEn));
    WriteDefault(registry, TypeLibKey() + "\\" + Version(), kMivaxCommLibraryHelp);
    return true;
  } catch (const std::exception& error) {
    LogLine(std::string("Registering ") + std::string(kVelmorCommProgID) + ": " + error.what());
    return false;
  }
}

bool UnregisterVelmorComm() {
  try {
    TRegistry registry;
    registry.SetRootKey(HKEY_LOCAL_MACHINE);
    for (const std::string& key : {ClassKey(), ProgIDKey(), TypeLibKey()}) {
      if (registry.KeyExists(key)) registry.DeleteKey(key);
    }
    return true;
  } catch (const std::exception& error) {
    LogLine(std::string("Unregistering ") + std::string(kVelmorCommProgID) + ": " + error.what());
    return false;
  }
}

}  // namespace zendra
