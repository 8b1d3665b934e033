// Global hot keys on an X display: each registration grabs its key on the
// root window (XGrabKey), once for every state of Caps Lock and Num Lock, so
// that the locks do not change what a combination is.
//
// The contract is THotKeys' (foundation/hot_keys.h). A combination another
// client has grabbed fails with BadAccess; the error is caught in a scope
// around the grab (TX11ErrorTrap), the grabs made so far are undone, and the
// registration is false. Alt is the Mod1 modifier.
//
// Presses arrive on the display connection. The window layer watches
// ConnectionFd for reading (a QSocketNotifier on the interface thread) and
// calls ProcessEvents when it is readable; the handler runs inside it.
#pragma once

#include <map>
#include <memory>

#include "foundation/hot_keys.h"

struct _XDisplay;

namespace zendra {

class TX11HotKeys : public THotKeys {
 public:
  // nullptr when the display cannot be opened; displayName nullptr means
  // $DISPLAY.
  static std::unique_ptr<TX11HotKeys> Open(const char* displayName = nullptr);
  ~TX11HotKeys() override;

  bool RegisterHotKey(int Id, THotKeyCombination Combination) override;
  bool UnregisterHotKey(int Id) override;

  int ConnectionFd() const;
  // Reads every event that has arrived, without waiting.
  void ProcessEvents();

 private:
  struct TGrab {
    unsigned KeyCode;
    unsigned Modifiers;  // X modifier mask
  };
  struct TCloseDisplay {
    void operator()(_XDisplay* display) const;
  };
  explicit TX11HotKeys(_XDisplay* display);
  void Ungrab(const TGrab& grab);

  std::unique_ptr<_XDisplay, TCloseDisplay> display_;
  unsigned long root_ = 0;
  std::map<int, TGrab> grabs_;
};

}  // namespace zendra
