// Small pieces shared by the options dialog and its frames: a named control
// at its place, the Loading guard, and a control whose key presses go first
// to a handler by virtual key and shift state.
#pragma once

#include <QKeyEvent>
#include <cstdint>
#include <functional>

#include "configuration/ui/hot_key_text.h"
#include "foundation/ui/keyboard_state.h"
#include "translator/named.h"

namespace zendra {

template <typename T>
T* AddControl(const char* Name, QWidget* Parent, int X, int Y, int W, int H) {
  T* control = Named<T>(Name, Parent);
  control->setGeometry(X, Y, W, H);
  return control;
}

// Sets Flag for the lifetime of the guard.
class TLoadingScope {
 public:
  explicit TLoadingScope(bool& Flag) : flag_(Flag), old_(Flag) { flag_ = true; }
  ~TLoadingScope() { flag_ = old_; }
  TLoadingScope(const TLoadingScope&) = delete;
  TLoadingScope& operator=(const TLoadingScope&) = delete;

 private:
  bool& flag_;
  bool old_;
};

// Base with each key press given to OnKeyDown (its virtual key and shift
// state); a key it takes (true) goes no further.
template <typename Base>
class TKeyDownControl : public Base {
 public:
  using Base::Base;
  std::function<bool(std::uint32_t Key, std::uint8_t Shift)> OnKeyDown;

 protected:
  void keyPressEvent(QKeyEvent* Event) override {
    const int keypad = static_cast<int>((Event->modifiers() & Qt::KeypadModifier).toInt());
    const std::uint32_t vk = VirtualKeyOfQtKey(Event->key() | keypad);
    if (OnKeyDown && OnKeyDown(vk, ShiftStateFromQt(Event->modifiers()))) {
      Event->accept();
      return;
    }
    Base::keyPressEvent(Event);
  }
};

}  // namespace zendra
