#include "foundation/hot_keys.h"

#include <algorithm>

#include "foundation/keyboard_modifiers.h"

namespace zendra {

bool TMemoryHotKeys::RegisterHotKey(int Id, THotKeyCombination Combination) {
  ++RegisterCalls;
  Combination.Modifiers &= MOD_ALT | MOD_CONTROL | MOD_SHIFT;
  const bool ours = std::any_of(Registered.begin(), Registered.end(),
                                [&](const auto& r) { return r.second == Combination; });
  if (Registered.contains(Id) || ours || HeldElsewhere.contains(Combination)) return false;
  Registered[Id] = Combination;
  return true;
}

bool TMemoryHotKeys::UnregisterHotKey(int Id) { return Registered.erase(Id) != 0; }

bool TMemoryHotKeys::Press(THotKeyCombination Combination) const {
  for (const auto& [id, combination] : Registered) {
    if (combination == Combination) {
      Pressed(id);
      return true;
    }
  }
  return false;
}

}  // namespace zendra
