// The registry entries of an automation server class, under
// "SOFTWARE\Classes" of the local machine: the class key under "CLSID"
// (description; "InprocServer32" with the library's full path and
// ThreadingModel "Apartment"; "ProgID", "Version", "TypeLib"), the ProgID key
// with its "Clsid", and the type library's key "TypeLib\{LIBID}\<version>".
#pragma once

#include <string>
#include <string_view>

#include "addins/server/com.h"

namespace zendra {

// One creatable class of a library and its type library.
struct TServerClass {
  com::TCLSID Clsid;
  std::string_view ProgID;
  std::string_view Description;
  com::TGUID LibId;
  int VersionMajor = 1;
  int VersionMinor = 0;
  std::string_view LibraryHelp;
};

// False, logged, when a key could not be written.
bool RegisterServerClass(const TServerClass& Class, const std::string& LibraryPath);
// Removes the keys RegisterServerClass writes; false, logged, on a failure.
bool UnregisterServerClass(const TServerClass& Class);

// The class of MivaxComm.
bool RegisterVelmorComm(const std::string& LibraryPath);
bool UnregisterVelmorComm();

}  // namespace zendra
