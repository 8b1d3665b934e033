// The built-in special-letter keyboard maps: per language the key combinations
// that type the language's own letters on a keyboard without its layout.
//
// Only Polish has a map in this system ("Ctrl+Alt+" and the base letter).
// English has none; the maps of the other languages and the 39 lines of the
// alternative Russian map belong to other editions and are empty here, apart
// from their names. Letters are Windows-1250; a shortcut is written in the
// platform's English form ("Ctrl+Alt+A"), and look-ups compare it exactly.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "foundation/lang_types.h"
#include "foundation/text_literal.h"

namespace zendra {

struct TMapKeyInfo {
  std::string_view ShortcutText;  // the default key combination
  char UpperChar = 0;             // typed with Shift (or Caps Lock)
  char LowerChar = 0;
  // Shown instead of the letters when similar letters are on; a language whose
  // letters have no similar Latin stand-ins gives the letters themselves.
  char SimilarUpperChar = 0;
  char SimilarLowerChar = 0;
};

inline constexpr int kMaxMapKeys = 40;

struct TMapKeysInfo {
  bool HasMap = false;
  bool HasAccentOption = false;     // the similar-letter font option is offered
  bool InternalLetters = false;     // letters have an internal coding; the similar-letter box
  std::uint8_t Charset = 0;         // character set of the language's text
  std::uint8_t SimilarCharset = 0;  // character set used with similar letters
  std::string_view MapName;         // prefix of the stored values: "PL", "EN", ...
  int Count = 0;                    // entries in use, from the first
  std::array<TMapKeyInfo, kMaxMapKeys> Entries{};
};

namespace key_maps_detail {

constexpr TMapKeyInfo Letter(std::string_view shortcut, char upper, char lower) {
  return {shortcut, upper, lower, upper, lower};
}

constexpr TMapKeysInfo NoMap(std::string_view name, std::uint8_t charset) {
  TMapKeysInfo info;
  info.Charset = charset;
  info.SimilarCharset = charset;
  info.MapName = name;
  return info;
}

constexpr TMapKeysInfo PolishMap() {
  constexpr std::string_view upper = "ĄĆĘŁŃÓŚŹŻ"_cp1250;
  constexpr std::string_view lower = "ąćęłńóśźż"_cp1250;
  constexpr std::array<std::string_view, 9> shortcuts = {
      "Ctrl+Alt+A", "Ctrl+Alt+C", "Ctrl+Alt+E", "Ctrl+Alt+L", "Ctrl+Alt+N",
      "Ctrl+Alt+O", "Ctrl+Alt+S", "Ctrl+Alt+X", "Ctrl+Alt+Z",
  };
  static_assert(upper.size() == shortcuts.size() && lower.size() == shortcuts.size());
  TMapKeysInfo info = NoMap("PL", 238);
  info.HasMap = true;
  info.Count = static_cast<int>(shortcuts.size());
  for (std::size_t i = 0; i < shortcuts.size(); ++i) {
    info.Entries[i] = Letter(shortcuts[i], upper[i], lower[i]);
  }
  return info;
}

}  // namespace key_maps_detail

// Indexed by TLangIndex. The character sets of Polish and English are the
// Central European one (238); the other languages get their usual ones.
inline constexpr std::array<TMapKeysInfo, 8> DefaultKeyMaps = {
    key_maps_detail::PolishMap(),      key_maps_detail::NoMap("EN", 238),
    key_maps_detail::NoMap("FR", 0),   key_maps_detail::NoMap("DE", 0),
    key_maps_detail::NoMap("IT", 0),   key_maps_detail::NoMap("ES", 0),
    key_maps_detail::NoMap("RU", 204), key_maps_detail::NoMap("HU", 238),
};
static_assert(DefaultKeyMaps.size() == kLangHungarian + 1);

// The alternative Russian map, stored under "RUALT"; empty in this system.
inline constexpr TMapKeysInfo RussianAltKeyMap = key_maps_detail::NoMap("RUALT", 204);

}  // namespace zendra
