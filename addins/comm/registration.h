// The registry entries of the automation server, under "SOFTWARE\Classes"
// of the local machine: the class key under "CLSID" (description;
// "InprocServer32" with the library's full path and ThreadingModel
// "Apartment"; "ProgID", "Version", "TypeLib"), the ProgID key with its
// "Clsid", and the type library's key "TypeLib\{LIBID}\1.0".
#pragma once

#include <string>

namespace zendra {

// False, logged, when a key could not be written.
bool RegisterVelmorComm(const std::string& LibraryPath);
// Removes the keys RegisterVelmorComm writes; false, logged, on a failure.
bool UnregisterVelmorComm();

}  // namespace zendra
