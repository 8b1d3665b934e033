// The installation folder of a product, as its installer recorded it.
//
// The installer writes the string value "Katalog" under the product's key.
// For product 1 name and data are plain; for every other product both are
// scrambled by Kod with the product id and key variant 5. The folder is
// looked for under HKEY_CURRENT_USER first, then under HKEY_LOCAL_MACHINE; a
// missing or empty value, or any registry error, counts as no folder.
// Nothing is reported: callers fall back to the program's own folder.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zendra {

// The value an installation writes under HKEY_CURRENT_USER for Dir: the
// product's key, the value's name and its data, scrambled as they are read
// back; nothing for a product without a key.
struct TInstallDirValue {
  std::string Key;
  std::string Name;
  std::string Data;
};
std::optional<TInstallDirValue> ProductInstallDirValue(int ProductId, std::string_view Dir);

// The folder as stored, or the empty string.
void ReadProductInstallDir(int ProductId, std::string& Dir);
// The same with a trailing '/' when a folder was found.
void GetProductInstallDir(int ProductId, std::string& Dir);
// Whether the product's program file lies in its installation folder.
bool IsProductInstalled(int ProductId);

}  // namespace zendra
