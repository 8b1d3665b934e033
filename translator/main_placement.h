// Where the main window first appears.
#pragma once

#include <QRect>
#include <QSize>

namespace zendra {

// Bounds without stored ones: on a screen at least 800 pixels wide a tenth of
// the screen's size from its top left and four fifths of it in size; on a
// narrower one half that margin and nine tenths of the size. Rounding takes
// halves to the even number.
QRect FirstRunBounds(QSize Screen);

}  // namespace zendra
