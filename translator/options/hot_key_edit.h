// The read-only hot-key edit of both options dialogs: what it shows, the
// keys it takes, and how its combination is stored.
#pragma once

#include <QString>
#include <cstdint>

class QLineEdit;
class QWidget;

namespace zendra {

// The read-only edit "edtHotKey" at its place in Box, its keys going to
// HotKeyEditKeyDown.
QLineEdit* AddHotKeyEdit(QWidget* Box);

// The combination of HotKey and HotKeyModifier in Edit.
void ShowHotKeyIn(QLineEdit& Edit);

// A key pressed in Edit (a virtual key and its shift state). The control
// keys below 31 (modifiers, Tab, Enter, Esc, Backspace) and the cursor and
// page keys 33..40 are left to the edit: false. Any other is taken (true):
// a new combination is shown when it is free, else text 133 is told.
bool HotKeyEditKeyDown(QLineEdit& Edit, std::uint32_t Key, std::uint8_t Shift);

// Stores the combination written as Text and whether it is on. A
// combination another program holds, or one switched on that cannot be
// registered, is told once (text 133) and the old one stays. Without hot
// keys on this desktop nothing changes.
void StoreHotKeyChoice(const QString& Text, bool On);

}  // namespace zendra
