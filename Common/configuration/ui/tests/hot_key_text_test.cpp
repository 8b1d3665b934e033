/*
 * Checks the conversion between a hot key, held as a virtual key code with a shift state, and its
 * shortcut text. One test goes from key to text, the next sends combinations through the text and
 * back, and the last maps Qt key codes to virtual keys. The text tests first make sure that a
 * QGuiApplication exists.
 */
#include "configuration/ui/hot_key_text.h"

#include <gtest/gtest.h>

#include <QGuiApplication>

#include "foundation/keyboard_modifiers.h"

namespace zendra {
namespace {

// Qt allows one application object per process and keeps references to argc and argv, so all of
// them are static and made on the first call.
void Application() {
  static int argc = 1;
  static char name[] = "hot_key_text_test";
  static char* argv[] = {name, nullptr};
  static QGuiApplication app(argc, argv);
}

TEST(HotKeyTextTest, KeyAndShiftStateGiveTheShortcutText) {
  Application();
  struct Case {
    std::uint32_t key;
    std::uint8_t shift;
    const char* text;
  };
  // The last row, 0x141, has the low byte of 'A' (0x41), but the code counts with 16 bits, so it
  // matches no key and gives an empty text.
  const Case cases[] = {
      {84, kShiftStateCtrl, "Ctrl+T"},            // the default hot key
      {84 | 0x10000, kShiftStateCtrl, "Ctrl+T"},  // only the low 16 bits count
      {123, kShiftStateCtrl | kShiftStateAlt, "Ctrl+Alt+F12"},
      {'5', kShiftStateShift, "Shift+5"},
      {0x2E, kShiftStateAlt | kShiftStateShift, "Alt+Shift+Del"},
      {0x21, 0, "PgUp"},
      {0xDB, kShiftStateCtrl, "Ctrl+["},
      {0x60, kShiftStateCtrl, "Ctrl+Num+0"},
      {0x07, kShiftStateCtrl, ""},  // no key has the code
      {0x141, kShiftStateCtrl, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(GetHotKeyText(c.key, c.shift).toStdString(), c.text);
  }
}

TEST(HotKeyTextTest, TheTextGivesItsKeyAndShiftStateBack) {
  Application();
  struct Case {
    std::uint32_t key;
    std::uint8_t shift;
  };
  const Case combinations[] = {
      {84, kShiftStateCtrl},
      {123, kShiftStateCtrl | kShiftStateAlt},
      {'5', kShiftStateShift},
      {0x2E, kShiftStateAlt | kShiftStateShift},
      {0x21, 0},
      {0xDB, kShiftStateCtrl},
      {0x60, kShiftStateCtrl},
      {0x6B, kShiftStateAlt},
      {0xBD, kShiftStateCtrl},
  };
  for (const Case& c : combinations) {
    SCOPED_TRACE(c.key);
    std::uint32_t key = 0;
    // Starts at a value that no row expects, so an output left unwritten fails the comparison.
    std::uint8_t shift = 0xFF;
    ASSERT_TRUE(HotKeyFromText(GetHotKeyText(c.key, c.shift), key, shift));
    EXPECT_EQ(key, c.key);
    EXPECT_EQ(shift, c.shift);
  }
  // Text that is empty, holds two shortcuts, lacks its key or names no key is refused, and both
  // outputs keep the values they came with.
  for (const char* text : {"", "Ctrl+T, Ctrl+U", "Ctrl+", "no such key"}) {
    SCOPED_TRACE(text);
    std::uint32_t key = 7;
    std::uint8_t shift = 3;
    EXPECT_FALSE(HotKeyFromText(QString::fromLatin1(text), key, shift));
    EXPECT_EQ(key, 7u);
    EXPECT_EQ(shift, 3);
  }
}

TEST(HotKeyTextTest, QtKeysGiveTheirVirtualKeys) {
  EXPECT_EQ(VirtualKeyOfQtKey(Qt::Key_T), 84u);
  EXPECT_EQ(VirtualKeyOfQtKey(Qt::Key_Left), 0x25u);
  EXPECT_EQ(VirtualKeyOfQtKey(Qt::Key_F1), 0x70u);
  EXPECT_EQ(VirtualKeyOfQtKey(Qt::Key_Minus), 0xBDu);
  // The keypad bit travels inside the key value and separates the keypad's minus, 0x6D, from the
  // main one, 0xBD.
  EXPECT_EQ(VirtualKeyOfQtKey(Qt::Key_Minus | static_cast<int>(Qt::KeypadModifier)), 0x6Du);
  // A modifier pressed alone is no hot key and gives 0, as does no key.
  EXPECT_EQ(VirtualKeyOfQtKey(Qt::Key_Control), 0u);
  EXPECT_EQ(VirtualKeyOfQtKey(0), 0u);
}

}  // namespace
}  // namespace zendra
