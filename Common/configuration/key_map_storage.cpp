// The keyboard-map values of the settings object's registry value sets.
#include <string>

#include "configuration/registry_reads.h"
#include "configuration/settings.h"
#include "foundation/key_maps.h"
#include "foundation/registry.h"

namespace zendra {
namespace {

// Numbers in value names start at 1: for a map named Map, entry 0 is stored as Map1 and entry 9 as
// Map10.
std::string LineName(std::string_view mapName, std::size_t line) {
  return std::string(mapName) + std::to_string(line + 1);
}

// The underscore keeps this name apart from the numbered lines and from the bare map name, which
// holds the enabled flag.
std::string ChoiceName(std::string_view mapName) { return std::string(mapName) + "_TabNr"; }

// The stored line of each entry of the map, or its default shortcut.
void ReadLines(TRegistry& reg, const TMapKeysInfo& map, std::vector<std::string>& lines) {
  // The list is rebuilt from nothing, so it ends with exactly map.Count lines in entry order.
  lines.clear();
  for (std::size_t i = 0; i < static_cast<std::size_t>(map.Count); ++i) {
    std::optional<std::string> stored = ReadStringIfPresent(reg, LineName(map.MapName, i));
    // Presence decides, not content: a stored empty string stays an empty line and does not bring
    // the default back.
    lines.push_back(stored ? std::move(*stored) : std::string(map.Entries[i].ShortcutText));
  }
}

// One value per entry; an entry without a line writes its default.
void WriteLines(TRegistry& reg, const TMapKeysInfo& map, const std::vector<std::string>& lines) {
  // The count comes from the map, so lines beyond map.Count are not written.
  for (std::size_t i = 0; i < static_cast<std::size_t>(map.Count); ++i) {
    reg.WriteString(LineName(map.MapName, i),
                    i < lines.size() ? std::string_view(lines[i]) : map.Entries[i].ShortcutText);
  }
}

}  // namespace

void TTransUstawienia::ReadKeyMaps(TRegistry& Registry) {
  for (TLangIndex lang = 0; lang < DefaultKeyMaps.size(); ++lang) {
    const TMapKeysInfo& map = DefaultKeyMaps[lang];
    if (map.HasMap) {
      if (auto on = ReadBoolIfPresent(Registry, map.MapName)) KeyMapEnabled[lang] = *on;
      // Emptied for each language with a map, but filled again for Russian alone.
      KeyMapLines[lang][1].clear();
      ReadLines(Registry, map, KeyMapLines[lang][0]);
      if (lang == kLangRussian) ReadLines(Registry, RussianAltKeyMap, KeyMapLines[lang][1]);
    }
    if (auto choice = ReadIntegerIfPresent(Registry, ChoiceName(map.MapName))) {
      KeyMapChoice[lang] = *choice;
    }
    // Only Russian editions choose between two maps.
    if (lang != kLangRussian || (KeyMapChoice[lang] != 1 && KeyMapChoice[lang] != 2)) {
      // A stored 2 survives for Russian only; a Russian 5, or any number for another language,
      // becomes 1.
      KeyMapChoice[lang] = 1;
    }
  }
}

void TTransUstawienia::WriteKeyMaps(TRegistry& Registry) const {
  for (TLangIndex lang = 0; lang < DefaultKeyMaps.size(); ++lang) {
    const TMapKeysInfo& map = DefaultKeyMaps[lang];
    if (!map.HasMap) continue;
    Registry.WriteBool(map.MapName, KeyMapEnabled[lang]);
    WriteLines(Registry, map, KeyMapLines[lang][0]);
    if (lang == kLangRussian) WriteLines(Registry, RussianAltKeyMap, KeyMapLines[lang][1]);
  }
  // A loop of its own, because the choice is also written for languages that the loop above skips
  // for having no map.
  for (TLangIndex lang = 0; lang < DefaultKeyMaps.size(); ++lang) {
    Registry.WriteInteger(ChoiceName(DefaultKeyMaps[lang].MapName), KeyMapChoice[lang]);
  }
}

}  // namespace zendra
