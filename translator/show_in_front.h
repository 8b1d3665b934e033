// A window shown, raised above the others and given the keyboard.
#pragma once

#include <QWidget>

namespace zendra {

inline void ShowInFront(QWidget* Window) {
  if (Window == nullptr) return;
  Window->show();
  Window->raise();
  Window->activateWindow();
}

}  // namespace zendra
