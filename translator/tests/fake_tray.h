// A notification-area icon for window tests: there or not, as the test says,
// and remembering whether it is shown.
#pragma once

#include <memory>

#include "translator/tray_icon.h"

namespace zendra::testing {

class TFakeTray : public TTrayIcon {
 public:
  explicit TFakeTray(bool Available) : available_(Available) {}
  bool Available() const override { return available_; }
  void SetIconAndTip(const QIcon&, const QString&) override {}
  void SetMenu(QMenu*) override {}
  void Add() override { shown_ = true; }
  void Delete() override { shown_ = false; }
  bool Shown() const override { return shown_; }

 private:
  bool available_;
  bool shown_ = false;
};

// The dictionary windows made from now on get a fake icon.
inline void UseFakeTray(bool Available) {
  SetTrayIconFactory([Available](QObject*) { return std::make_unique<TFakeTray>(Available); });
}

}  // namespace zendra::testing
