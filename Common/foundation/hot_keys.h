// Global hot keys: key combinations that reach this program whichever window
// has the keyboard focus.
//
// A combination is a virtual-key code (65-90 letters, 112-123 F1-F12, ...)
// and hot-key modifier flags (keyboard_modifiers.h: Alt 1, Ctrl 2, Shift 4;
// other bits are dropped). Each registration carries the caller's identifier.
//
// Contract of every implementation:
// - RegisterHotKey is true when the combination now belongs to this program
//   under Id. It is false, and nothing changes, when the Id is registered
//   already, when the combination is registered under another Id of this
//   program, when another program holds it, when the key has no key on the
//   keyboard, or when the desktop offers no hot keys at all.
// - UnregisterHotKey frees the combination of Id; false when Id was not
//   registered.
// - A press of a registered combination calls the handler with its Id, on the
//   interface thread, and does not reach the focused window.
// - Interface thread only.
//
// The platform's implementation is the X11 one (foundation/x11/x11_hot_keys.h)
// where the program runs on an X display; elsewhere there is none, and a
// caller without an implementation treats every registration as failed.
// TMemoryHotKeys serves the tests.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <utility>

namespace zendra {

struct THotKeyCombination {
  std::uint8_t Modifiers = 0;  // hot-key modifier flags
  std::uint16_t Key = 0;       // virtual-key code
  auto operator<=>(const THotKeyCombination&) const = default;
};

class THotKeys {
 public:
  using THandler = std::function<void(int Id)>;

  virtual ~THotKeys() = default;
  virtual bool RegisterHotKey(int Id, THotKeyCombination Combination) = 0;
  virtual bool UnregisterHotKey(int Id) = 0;
  // Replaces the handler; an empty one drops the presses.
  void SetHandler(THandler Handler) { handler_ = std::move(Handler); }

 protected:
  void Pressed(int Id) const {
    if (handler_) handler_(Id);
  }

 private:
  THandler handler_;
};

// Hot keys of a pretend desktop on which other programs hold the combinations
// of HeldElsewhere.
class TMemoryHotKeys : public THotKeys {
 public:
  bool RegisterHotKey(int Id, THotKeyCombination Combination) override;
  bool UnregisterHotKey(int Id) override;

  // A press of the combination: the handler gets its Id when this program
  // holds it; false when it does not.
  bool Press(THotKeyCombination Combination) const;

  std::set<THotKeyCombination> HeldElsewhere;
  std::map<int, THotKeyCombination> Registered;
  int RegisterCalls = 0;  // successful or not
};

}  // namespace zendra
