// The pictures of the format toolbar: the desktop's icon theme where it has
// the picture, else one drawn here, so that no button is a blank square.
#pragma once

#include <QIcon>

namespace zendra {

// By the button's tag of the format toolbar: 2 bold, 3 italic, 4 underline,
// 5 left, 6 centre, 7 right, 8 bullets, 9 indent less, 10 indent more. An
// empty icon for any other tag.
QIcon FormatIcon(int Tag);

// The drawn picture alone (the theme not asked).
QIcon DrawnFormatIcon(int Tag);

}  // namespace zendra
