/*
 * Writes and deletes the machine-wide registry entries through which COM finds a server class by
 * its CLSID or ProgID. Registration and removal build their paths with the same key functions, so
 * both address the same places. Registry errors travel as exceptions up to the two general
 * functions, which log them and return false; the MivaxComm pair only passes in its fixed class
 * record.
 */
#include "addins/comm/registration.h"

#include <cstdio>
#include <exception>

#include "addins/comm/velmor_comm.h"
#include "foundation/message_hook.h"
#include "foundation/registry.h"

namespace zendra {

namespace {

constexpr std::string_view kClasses = "\\SOFTWARE\\Classes\\";

std::string ClassKey(const TServerClass& Class) {
  return std::string(kClasses) + "CLSID\\" + com::GUIDToString(Class.Clsid);
}
std::string ProgIDKey(const TServerClass& Class) {
  return std::string(kClasses) + std::string(Class.ProgID);
}
std::string TypeLibKey(const TServerClass& Class) {
  return std::string(kClasses) + "TypeLib\\" + com::GUIDToString(Class.LibId);
}
// Versions 1 and 0 give "1.0", used both as the Version value and as the last part of the type
// library's key path.
std::string Version(const TServerClass& Class) {
  char text[16];
  std::snprintf(text, sizeof text, "%d.%d", Class.VersionMajor, Class.VersionMinor);
  return text;
}

// The empty value name addresses the key's default value. A key that cannot be opened or created
// throws, which ends the caller's sequence at that key.
void WriteDefault(TRegistry& Registry, const std::string& Key, std::string_view Value) {
  if (!Registry.OpenKey(Key, true)) throw ERegistryException("Cannot create " + Key);
  Registry.WriteString("", Value);
  Registry.CloseKey();
}

constexpr TServerClass kVelmorCommClass = {CLASS_VelmorCommEn,     kVelmorCommProgID,
                                           kVelmorCommDescription, LIBID_MivaxComm,
                                           kMivaxCommVersionMajor, kMivaxCommVersionMinor,
                                           kMivaxCommLibraryHelp};

}  // namespace

bool RegisterServerClass(const TServerClass& Class, const std::string& LibraryPath) {
  try {
    TRegistry registry;
    registry.SetRootKey(HKEY_LOCAL_MACHINE);
    const std::string classKey = ClassKey(Class);
    WriteDefault(registry, classKey, Class.Description);
    WriteDefault(registry, classKey + "\\InprocServer32", LibraryPath);
    // WriteDefault has closed this key, and ThreadingModel is a named value beside the default
    // one, so the key is opened again, this time without creating it.
    registry.OpenKey(classKey + "\\InprocServer32", false);
    registry.WriteString("ThreadingModel", "Apartment");
    registry.CloseKey();
    WriteDefault(registry, classKey + "\\ProgID", Class.ProgID);
    WriteDefault(registry, classKey + "\\Version", Version(Class));
    WriteDefault(registry, classKey + "\\TypeLib", com::GUIDToString(Class.LibId));
    WriteDefault(registry, ProgIDKey(Class), Class.Description);
    WriteDefault(registry, ProgIDKey(Class) + "\\Clsid", com::GUIDToString(Class.Clsid));
    WriteDefault(registry, TypeLibKey(Class) + "\\" + Version(Class), Class.LibraryHelp);
    return true;
  } catch (const std::exception& error) {
    LogLine(std::string("Registering ") + std::string(Class.ProgID) + ": " + error.what());
    return false;
  }
}

bool UnregisterServerClass(const TServerClass& Class) {
  try {
    TRegistry registry;
    registry.SetRootKey(HKEY_LOCAL_MACHINE);
    // Absent keys are skipped, so removing a class that was not registered still returns true. The
    // type library's key goes from its LIBID level, not just the version written.
    for (const std::string& key : {ClassKey(Class), ProgIDKey(Class), TypeLibKey(Class)}) {
      if (registry.KeyExists(key)) registry.DeleteKey(key);
    }
    return true;
  } catch (const std::exception& error) {
    LogLine(std::string("Unregistering ") + std::string(Class.ProgID) + ": " + error.what());
    return false;
  }
}

bool RegisterVelmorComm(const std::string& LibraryPath) {
  return RegisterServerClass(kVelmorCommClass, LibraryPath);
}

bool UnregisterVelmorComm() { return UnregisterServerClass(kVelmorCommClass); }

}  // namespace zendra
