/*
 * Turns a screen size into a window rectangle by arithmetic alone.
 */
#include "translator/main_placement.h"

#include <cmath>

namespace zendra {

namespace {

int Round(double Value) { return static_cast<int>(std::nearbyint(Value)); }

}  // namespace

QRect FirstRunBounds(QSize Screen) {
  const int w = Screen.width();
  const int h = Screen.height();
  if (w >= 800) return {Round(w * 0.1), Round(h * 0.1), Round(w * 0.8), Round(h * 0.8)};
  // A 640 by 480 screen gives left 32, top 24, width 576, height 432.
  return {Round(w * 0.1) / 2, Round(h * 0.1) / 2, Round(w * 0.9), Round(h * 0.9)};
}

}  // namespace zendra
