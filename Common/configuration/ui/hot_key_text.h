// The text of a hot-key combination as the desktop writes shortcuts, and
// the way back from a key event or such a text.
#pragma once

#include <QString>
#include <cstdint>

namespace zendra {

// Key is a virtual-key code (only its low 16 bits count), Shift the shift
// state (1 Shift, 2 Alt, 4 Ctrl); "Ctrl+T" for (84, 4). Empty for a key
// without a name.
QString GetHotKeyText(std::uint32_t Key, std::uint8_t Shift);

// The virtual-key code of a Qt key (Qt::KeypadModifier in QtKey for a key of
// the number pad); 0 for a key no virtual key stands for.
std::uint32_t VirtualKeyOfQtKey(int QtKey);

// A text as GetHotKeyText writes it, back into key and shift state; false,
// leaving both alone, for a text that is not one combination of a named key.
bool HotKeyFromText(const QString& Text, std::uint32_t& Key, std::uint8_t& Shift);

}  // namespace zendra
