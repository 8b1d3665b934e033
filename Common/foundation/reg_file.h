// The keys and values of one registry root, and their text form: a file in
// the 8-bit ".reg" format (header "REGEDIT4"), one section per key.
//
//   REGEDIT4
//
//   [HKEY_CURRENT_USER\SOFTWARE\Velmor\Dravolt3]
//   "Plik0"="C:\\docs\\a.rtf"        string; \\ \" \n \r \0 are escapes
//   "Left"=dword:00000064             32-bit integer, hexadecimal
//   "Mapa"=hex:01,ff,20               binary; a line may go on after a '\'
//   @="x"                             the key's unnamed value
//
// Text is kept byte for byte in the engine's 8-bit code page. Blank lines and
// lines beginning with ';' are skipped. A file either parses whole or is
// rejected with its name and line: a store is never rebuilt from half a file.
//
// Key paths are key names joined by '\', without a leading or trailing '\';
// "" is the root itself. Key and value names compare without regard to letter
// case (Windows-1250 letter pairs) and keep the case they were created with.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

#include "foundation/foundation_error.h"

namespace zendra {

// Any failure of the registry layer: a missing value or one of another type,
// a write without write access, a store file that does not parse or cannot
// be saved.
class ERegistryException : public FoundationError {
 public:
  using FoundationError::FoundationError;
};

enum class TRegDataType { rdUnknown, rdString, rdInteger, rdBinary };

using TRegBytes = std::vector<std::uint8_t>;
// Alternatives in the order of rdString, rdInteger, rdBinary.
using TRegData = std::variant<std::string, std::int32_t, TRegBytes>;

struct TRegValue {
  std::string Name;  // "" is the unnamed value
  TRegData Data;

  TRegDataType Type() const;
  bool operator==(const TRegValue&) const = default;
};

struct TRegKey {
  std::string Path;
  // In the order they were created; values may be appended directly, any
  // other change goes through SetValue and DeleteValue.
  std::vector<TRegValue> Values;

  // By name, in time independent of the number of values.
  const TRegValue* FindValue(std::string_view name) const;
  TRegValue* FindValue(std::string_view name);
  // Replaces the data of an existing value in place, else appends the value.
  void SetValue(std::string_view name, TRegData data);
  bool DeleteValue(std::string_view name);
  std::vector<std::string> ValueNames() const;
  bool operator==(const TRegKey& other) const {
    return Path == other.Path && Values == other.Values;
  }

 private:
  // Folded name -> place in Values, for the first indexed_ values; values
  // appended since are indexed at the next look-up.
  mutable std::unordered_map<std::string, std::size_t> index_;
  mutable std::size_t indexed_ = 0;
};

// Case-insensitive equality of key and value names.
bool SameRegName(std::string_view a, std::string_view b);

class TRegTree {
 public:
  TRegTree();

  const TRegKey* FindKey(std::string_view path) const;
  TRegKey* FindKey(std::string_view path);
  // The key, created with every missing parent when needed.
  TRegKey& CreateKey(std::string_view path);
  // Deletes the key with all its subkeys; the root cannot be deleted.
  bool DeleteKey(std::string_view path);
  // Names of the direct subkeys, ordered by name without regard to case.
  std::vector<std::string> SubkeyNames(std::string_view path) const;

  // Every key, ordered by lower-cased path: the root first, each key before
  // its subkeys.
  std::vector<const TRegKey*> Keys() const;
  bool operator==(const TRegTree&) const = default;

 private:
  std::map<std::string, TRegKey> keys_;  // by lower-cased path
};

// The text of a store file for the root named rootName ("HKEY_CURRENT_USER").
// Every key is written, so empty keys survive a save and a load.
std::string FormatRegFile(const TRegTree& tree, std::string_view rootName);

// Parses a store file; every section must lie under rootName. An empty file
// is an empty store. Throws ERegistryException "<fileName>:<line>: <what>".
TRegTree ParseRegFile(std::string_view text, std::string_view rootName, std::string_view fileName);

}  // namespace zendra
