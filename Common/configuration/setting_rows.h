// The settings table: one row per option value of TSettingValues, giving its
// name, registry type, default and read rule. Defaults, the registry value
// sets and the options dialog walk these rows instead of naming every option
// again.
//
// Registry types: a boolean is a 32-bit integer, 1 or 0, read as true when not
// 0; an integer is a 32-bit integer (a byte option takes the low byte of it);
// a string is a string value; a font is up to five values named by the row's
// name followed by "Name", "Size", "Charset", "Style" and "Colour", of which
// FontParts says which are stored (1 face, 2 size, 4 character set, 8 style,
// 16 colour).
//
// Read rules (ApplyStoredInteger): a value read from the registry is filtered
// by the row's rule, then either assigned or handed to the row's setter, so
// that its effect (an event, a window change) happens at start-up too. Rules
// that concern a whole value set stay with the storage code: the four bounds
// values read only together, the interface language's fall-back keys
// (ValidInterfaceLanguage), a translation mode the product does not offer
// becoming 0, and the few values one set reads differently from the other.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "configuration/setting_values.h"

namespace zendra {

class TTransUstawienia;

enum class TValueType : std::uint8_t { Bool, Int, String, Font };

using TSettingMember =
    std::variant<bool TSettingValues::*, std::uint8_t TSettingValues::*, int TSettingValues::*,
                 std::string TSettingValues::*, TFont TSettingValues::*>;

// A font default; its face is DefaultFontName.
struct TFontDefault {
  int Size;
  std::uint8_t Style;
  int Color;
};

// Booleans and numbers as int, strings as text, fonts as TFontDefault.
using TSettingDefault = std::variant<int, std::string_view, TFontDefault>;

struct TReadRule {
  enum class TKind : std::uint8_t {
    Plain,              // the value as it is
    AboveGives,         // a value above Limit gives Fallback
    NegativeGivesZero,  // a value below 0 gives 0
    BelowOnly,          // only a value below Limit is taken; any other is ignored
  };
  TKind Kind = TKind::Plain;
  int Limit = 0;
  int Fallback = 0;
};

// Applies a value read for the row instead of assigning it.
using TSettingSetter = void (*)(TTransUstawienia& Settings, std::int32_t Value);

struct TSettingRow {
  std::string_view Name;  // the registry value name, also the member's name
  TValueType Type;
  TSettingMember Member;
  TSettingDefault Default;
  TReadRule Rule;
  TSettingSetter Setter = nullptr;
  int FontParts = 0;
  bool Stored = true;  // false: a value of the running program only
  // The default depends on the system or the working mode; InitDefaults sets
  // it after the row defaults, and Default is the value before that.
  bool StartupDefault = false;
};

// In member order.
std::span<const TSettingRow> SettingRows();
// Exact name; nullptr for a name without a row.
const TSettingRow* FindSettingRow(std::string_view Name);

// The row's default into Values (fonts get the face Values.DefaultFontName,
// or "Arial" while that is empty).
void ApplyDefault(const TSettingRow& Row, TSettingValues& Values);
void ApplyDefaults(TSettingValues& Values);

// A boolean or integer row's value as it is written: 1 or 0 for a boolean.
std::int32_t StoredInteger(const TSettingRow& Row, const TSettingValues& Values);
// A value read for a boolean or integer row, by its read rule (a byte member
// takes the low byte first; a boolean is 1 when Value is not 0).
void ApplyStoredInteger(const TSettingRow& Row, TTransUstawienia& Settings, std::int32_t Value);

}  // namespace zendra
