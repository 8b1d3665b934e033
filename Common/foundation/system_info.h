// The running program and the operating system.
#pragma once

#include <string>
#include <string_view>

namespace zendra {

// The folder of the running program file, with a trailing '/'; when this code
// was linked into a shared library (the add-ins), the folder of that library
// file. The dictionaries and data files are looked up there. Empty when the
// file cannot be found.
std::string ProgramDirectory();

// The full path of the running program file, also when called from a shared
// library (the host's program then); empty when it cannot be found.
std::string ProgramFileName();

// The major version of the system interface the program runs on. This system
// offers one wide-character interface, as the NT family of version 5 and
// later does, so the answer is always 10.
int WindowsMajorVersion();

// True when the system is of the NT family and its major version is 5 or more.
bool IsNT5OrLater();

// The size in bytes of a regular file; -1 when the file does not exist, is
// not a regular file, cannot be opened for reading, or is larger than an int.
int FileSizeOf(std::string_view FileName);

}  // namespace zendra
