// The text of a hot-key combination as the desktop writes shortcuts.
#pragma once

#include <QString>
#include <cstdint>

namespace zendra {

// Key is a virtual-key code (only its low 16 bits count), Shift the shift
// state (1 Shift, 2 Alt, 4 Ctrl); "Ctrl+T" for (84, 4). Empty for a key
// without a name.
QString GetHotKeyText(std::uint32_t Key, std::uint8_t Shift);

}  // namespace zendra
