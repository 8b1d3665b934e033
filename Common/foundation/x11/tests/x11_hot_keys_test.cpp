#include "foundation/x11/x11_hot_keys.h"

#include <gtest/gtest.h>

#include <vector>

#include "foundation/keyboard_modifiers.h"

// After gtest: the X11 headers define macros (None, Bool) that clash with it.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace zendra {
namespace {

// Each test grabs its own combination: the grabs of a test that just ended
// may still be held while the server closes its connection.
constexpr THotKeyCombination kCtrlAltF12{MOD_CONTROL | MOD_ALT, 123};
constexpr THotKeyCombination kCtrlAltF11{MOD_CONTROL | MOD_ALT, 122};

TEST(X11HotKeysTest, NoHotKeysWithoutADisplay) { EXPECT_EQ(TX11HotKeys::Open(":9999"), nullptr); }

// Two clients of one display stand for this program and another one.
class X11HotKeysOnADisplay : public ::testing::Test {
 protected:
  void SetUp() override {
    ours = TX11HotKeys::Open();
    theirs = TX11HotKeys::Open();
    if (!ours || !theirs) GTEST_SKIP() << "no X display";
  }
  std::unique_ptr<TX11HotKeys> ours, theirs;
};

TEST_F(X11HotKeysOnADisplay, ACombinationHeldByAnotherClientIsAFalseReturn) {
  ASSERT_TRUE(theirs->RegisterHotKey(1, kCtrlAltF12));
  EXPECT_FALSE(ours->RegisterHotKey(1, kCtrlAltF12));
  // The failed grab left nothing behind: the program still runs, and after
  // the other client lets go the combination is free.
  ASSERT_TRUE(theirs->UnregisterHotKey(1));
  EXPECT_TRUE(ours->RegisterHotKey(1, kCtrlAltF12));
  EXPECT_FALSE(theirs->RegisterHotKey(2, kCtrlAltF12));
}

TEST_F(X11HotKeysOnADisplay, OneProgramCannotHoldACombinationTwiceOrReuseAnId) {
  ASSERT_TRUE(ours->RegisterHotKey(1, kCtrlAltF11));
  EXPECT_FALSE(ours->RegisterHotKey(2, kCtrlAltF11));
  EXPECT_FALSE(ours->RegisterHotKey(1, {MOD_CONTROL, 'T'}));
  EXPECT_FALSE(ours->RegisterHotKey(3, {MOD_CONTROL, 0xFF}));  // no key
  EXPECT_TRUE(ours->UnregisterHotKey(1));
  EXPECT_FALSE(ours->UnregisterHotKey(1));
}

TEST_F(X11HotKeysOnADisplay, APressReachesTheHandlerWithItsIdAlsoWithCapsLockOn) {
  Display* display = XOpenDisplay(nullptr);
  ASSERT_NE(display, nullptr);
  int base = 0, error = 0, major = 0, minor = 0;
  if (!XTestQueryExtension(display, &base, &error, &major, &minor)) {
    XCloseDisplay(display);
    GTEST_SKIP() << "no XTest";
  }
  std::vector<int> pressed;
  ours->SetHandler([&pressed](int id) { pressed.push_back(id); });
  ASSERT_TRUE(ours->RegisterHotKey(7, {MOD_CONTROL | MOD_SHIFT, 'K'}));
  const auto key = [display](KeySym sym, bool down) {
    XTestFakeKeyEvent(display, XKeysymToKeycode(display, sym), down ? True : False, CurrentTime);
  };
  const auto press = [&](bool capsLock) {
    if (capsLock) key(XK_Caps_Lock, true), key(XK_Caps_Lock, false);
    key(XK_Control_L, true);
    key(XK_Shift_L, true);
    key(XK_k, true);
    key(XK_k, false);
    key(XK_Shift_L, false);
    key(XK_Control_L, false);
    if (capsLock) key(XK_Caps_Lock, true), key(XK_Caps_Lock, false);
    XSync(display, False);
  };
  press(false);
  press(true);
  // Ctrl+K alone is not the combination.
  key(XK_Control_L, true);
  key(XK_k, true);
  key(XK_k, false);
  key(XK_Control_L, false);
  XSync(display, False);
  XCloseDisplay(display);
  // A round trip on our connection brings in what the server has sent.
  ours->RegisterHotKey(8, {MOD_ALT, 'Q'});
  ours->ProcessEvents();
  EXPECT_EQ(pressed, (std::vector<int>{7, 7}));
}

}  // namespace
}  // namespace zendra
