#include "foundation/x11/x11_hot_keys.h"

#include <X11/Xlib.h>

#include <array>

#include "foundation/keyboard_modifiers.h"
#include "foundation/x11/x11_key_sink.h"

namespace zendra {
namespace {

// The lock states a grab is repeated for: Caps Lock (Lock) and Num Lock
// (Mod2 on every common keymap).
constexpr std::array<unsigned, 4> kLockStates = {0, LockMask, Mod2Mask, LockMask | Mod2Mask};
constexpr unsigned kCombinationMask = ShiftMask | ControlMask | Mod1Mask;

// Catches the X errors of the requests made while it lives, instead of the
// default handler that ends the program. The handler is process-wide, so
// traps are used on the interface thread only and never nested.
class TX11ErrorTrap {
 public:
  explicit TX11ErrorTrap(Display* display) : display_(display) {
    XSync(display_, False);
    LastError() = Success;
    previous_ = XSetErrorHandler(&Catch);
  }
  TX11ErrorTrap(const TX11ErrorTrap&) = delete;
  TX11ErrorTrap& operator=(const TX11ErrorTrap&) = delete;
  ~TX11ErrorTrap() {
    XSync(display_, False);
    XSetErrorHandler(previous_);
  }
  // Whether a request so far failed; waits for the server's answers.
  bool Failed() {
    XSync(display_, False);
    return LastError() != Success;
  }

 private:
  static int& LastError() {
    static int error = Success;
    return error;
  }
  static int Catch(Display*, XErrorEvent* event) {
    LastError() = event->error_code;
    return 0;
  }

  Display* display_;
  int (*previous_)(Display*, XErrorEvent*) = nullptr;
};

unsigned XModifiersOf(std::uint8_t modifiers) {
  unsigned mask = 0;
  if (modifiers & MOD_SHIFT) mask |= ShiftMask;
  if (modifiers & MOD_CONTROL) mask |= ControlMask;
  if (modifiers & MOD_ALT) mask |= Mod1Mask;
  return mask;
}

}  // namespace

void TX11HotKeys::TCloseDisplay::operator()(_XDisplay* display) const { XCloseDisplay(display); }

TX11HotKeys::TX11HotKeys(_XDisplay* display) : display_(display) {
  if (display_) root_ = DefaultRootWindow(display_.get());
}

TX11HotKeys::~TX11HotKeys() {
  for (const auto& [id, grab] : grabs_) Ungrab(grab);
  if (display_) XSync(display_.get(), False);
}

std::unique_ptr<TX11HotKeys> TX11HotKeys::Open(const char* displayName) {
  std::unique_ptr<TX11HotKeys> keys(new TX11HotKeys(XOpenDisplay(displayName)));
  if (!keys->display_) return nullptr;
  return keys;
}

void TX11HotKeys::Ungrab(const TGrab& grab) {
  for (unsigned locks : kLockStates) {
    XUngrabKey(display_.get(), static_cast<int>(grab.KeyCode), grab.Modifiers | locks, root_);
  }
}

bool TX11HotKeys::RegisterHotKey(int Id, THotKeyCombination Combination) {
  if (grabs_.contains(Id) || Combination.Key > 0xFF) return false;
  const unsigned long keysym = KeysymOfVirtualKey(static_cast<std::uint8_t>(Combination.Key));
  if (keysym == 0) return false;
  const KeyCode keycode = XKeysymToKeycode(display_.get(), keysym);
  if (keycode == 0) return false;
  const TGrab grab{keycode, XModifiersOf(Combination.Modifiers)};
  // The server lets a client grab its own combination twice; this program
  // must not.
  for (const auto& [id, other] : grabs_) {
    if (other.KeyCode == grab.KeyCode && other.Modifiers == grab.Modifiers) return false;
  }
  TX11ErrorTrap trap(display_.get());
  for (unsigned locks : kLockStates) {
    XGrabKey(display_.get(), keycode, grab.Modifiers | locks, root_, False, GrabModeAsync,
             GrabModeAsync);
  }
  if (trap.Failed()) {
    Ungrab(grab);
    return false;
  }
  grabs_[Id] = grab;
  return true;
}

bool TX11HotKeys::UnregisterHotKey(int Id) {
  const auto it = grabs_.find(Id);
  if (it == grabs_.end()) return false;
  Ungrab(it->second);
  // A round trip, not a flush: another program may grab the combination the
  // moment this returns, and its request must not overtake our ungrab.
  XSync(display_.get(), False);
  grabs_.erase(it);
  return true;
}

int TX11HotKeys::ConnectionFd() const { return ConnectionNumber(display_.get()); }

void TX11HotKeys::ProcessEvents() {
  while (XPending(display_.get()) > 0) {
    XEvent event;
    XNextEvent(display_.get(), &event);
    if (event.type != KeyPress) continue;
    const unsigned modifiers = event.xkey.state & kCombinationMask;
    for (const auto& [id, grab] : grabs_) {
      if (grab.KeyCode == event.xkey.keycode && grab.Modifiers == modifiers) {
        Pressed(id);
        break;
      }
    }
  }
}

}  // namespace zendra
