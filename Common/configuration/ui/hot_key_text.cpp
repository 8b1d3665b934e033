/*
 * Translates between virtual-key codes with a shift state and the shortcut text that Qt writes in
 * the platform's native form. One 256-entry table, built at compile time, serves both directions:
 * a code indexes it directly, while a Qt key is searched for from code 0 upward. A zero entry
 * marks a code without a name, and zero is likewise the answer when the search finds nothing.
 */
#include "configuration/ui/hot_key_text.h"

#include <QKeySequence>
#include <array>

#include "foundation/ui/keyboard_state.h"

namespace zendra {
namespace {

struct TVkQtKey {
  std::uint8_t vk;
  int key;  // a Qt::Key, with Qt::KeypadModifier for the number pad
};

constexpr int kPad = Qt::KeypadModifier;

constexpr TVkQtKey kNamedKeys[] = {
    {0x08, Qt::Key_Backspace},
    {0x09, Qt::Key_Tab},
    {0x0D, Qt::Key_Return},
    {0x13, Qt::Key_Pause},
    {0x14, Qt::Key_CapsLock},
    {0x1B, Qt::Key_Escape},
    {0x20, Qt::Key_Space},
    {0x21, Qt::Key_PageUp},
    {0x22, Qt::Key_PageDown},
    {0x23, Qt::Key_End},
    {0x24, Qt::Key_Home},
    {0x25, Qt::Key_Left},
    {0x26, Qt::Key_Up},
    {0x27, Qt::Key_Right},
    {0x28, Qt::Key_Down},
    {0x2C, Qt::Key_Print},
    {0x2D, Qt::Key_Insert},
    {0x2E, Qt::Key_Delete},
    {0x6A, Qt::Key_Asterisk | kPad},
    {0x6B, Qt::Key_Plus | kPad},
    {0x6D, Qt::Key_Minus | kPad},
    {0x6E, Qt::Key_Period | kPad},
    {0x6F, Qt::Key_Slash | kPad},
    {0x90, Qt::Key_NumLock},
    {0x91, Qt::Key_ScrollLock},
    {0xBA, Qt::Key_Semicolon},
    {0xBB, Qt::Key_Equal},
    {0xBC, Qt::Key_Comma},
    {0xBD, Qt::Key_Minus},
    {0xBE, Qt::Key_Period},
    {0xBF, Qt::Key_Slash},
    {0xC0, Qt::Key_QuoteLeft},
    {0xDB, Qt::Key_BracketLeft},
    {0xDC, Qt::Key_Backslash},
    {0xDD, Qt::Key_BracketRight},
    {0xDE, Qt::Key_Apostrophe},
};

// The Qt key of each virtual key; 0 for a key without a name.
constexpr std::array<int, 256> BuildQtKeys() {
  std::array<int, 256> table{};
  for (int vk = '0'; vk <= '9'; ++vk) table[vk] = Qt::Key_0 + (vk - '0');
  for (int vk = 'A'; vk <= 'Z'; ++vk) table[vk] = Qt::Key_A + (vk - 'A');
  // The keypad bit keeps these apart from the main digits: 0x65 becomes Key_5 with kPad, while
  // 0x35 is plain Key_5.
  for (int vk = 0x60; vk <= 0x69; ++vk) table[vk] = (Qt::Key_0 + (vk - 0x60)) | kPad;
  for (int vk = 0x70; vk <= 0x87; ++vk) table[vk] = Qt::Key_F1 + (vk - 0x70);
  for (const TVkQtKey& k : kNamedKeys) table[k.vk] = k.key;
  return table;
}
constexpr std::array<int, 256> kQtKeyOfVk = BuildQtKeys();
static_assert(kQtKeyOfVk.size() == 256);

}  // namespace

QString GetHotKeyText(std::uint32_t Key, std::uint8_t Shift) {
  const std::uint32_t vk = Key & 0xFFFF;
  // The range test must come first, as vk can be as large as 0xFFFF and would index past the
  // table.
  if (vk > 0xFF || kQtKeyOfVk[vk] == 0) return {};
  const int key = kQtKeyOfVk[vk] | static_cast<int>(QtModifiersFromShiftState(Shift).toInt());
  return QKeySequence(key).toString(QKeySequence::NativeText);
}

std::uint32_t VirtualKeyOfQtKey(int QtKey) {
  if (QtKey == 0) return 0;
  for (std::uint32_t vk = 0; vk < kQtKeyOfVk.size(); ++vk) {
    if (kQtKeyOfVk[vk] == QtKey) return vk;
  }
  return 0;
}

bool HotKeyFromText(const QString& Text, std::uint32_t& Key, std::uint8_t& Shift) {
  const QKeySequence sequence = QKeySequence::fromString(Text, QKeySequence::NativeText);
  // An empty text gives a count of 0 and a text of several combinations more than 1; both are
  // refused.
  if (sequence.count() != 1) return false;
  const QKeyCombination combination = sequence[0];
  const Qt::KeyboardModifiers modifiers = combination.keyboardModifiers();
  // Only the keypad bit joins the key, because the table holds no other modifier; with Ctrl left
  // in, no entry would match.
  const std::uint32_t vk =
      VirtualKeyOfQtKey(static_cast<int>(combination.key()) |
                        static_cast<int>((modifiers & Qt::KeypadModifier).toInt()));
  if (vk == 0) return false;
  Key = vk;
  Shift = ShiftStateFromQt(modifiers);
  return true;
}

}  // namespace zendra
