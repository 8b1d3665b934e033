#include "configuration/ui/hot_key_text.h"

#include <gtest/gtest.h>

#include <QGuiApplication>

#include "foundation/keyboard_modifiers.h"

namespace zendra {
namespace {

TEST(HotKeyTextTest, KeyAndShiftStateGiveTheShortcutText) {
  static int argc = 1;
  static char name[] = "hot_key_text_test";
  static char* argv[] = {name, nullptr};
  static QGuiApplication app(argc, argv);

  struct Case {
    std::uint32_t key;
    std::uint8_t shift;
    const char* text;
  };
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

}  // namespace
}  // namespace zendra
