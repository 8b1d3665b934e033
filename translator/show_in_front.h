// A window shown, raised above the others and given the keyboard.
#pragma once

#include <QApplication>
#include <QWidget>

#include "foundation/ui/dialog_owner.h"

namespace zendra {

// Over the window the command came from.
inline void ShowInFront(QWidget* Window) {
  if (Window == nullptr) return;
  ShowOver(*Window, QApplication::activeWindow());
}

}  // namespace zendra
