// The small pictures of the panes' headers and the direction buttons, drawn
// rather than loaded: the flag of a language (by its bitmap name,
// FlagBitmapNames) and the picture of a translation direction.
#pragma once

#include <QIcon>
#include <QPixmap>
#include <string_view>

#include "foundation/lang_types.h"

namespace zendra {

// 16 by 11 pixels; an empty pixmap for a name without a picture.
QPixmap FlagPicture(std::string_view BitmapName);
// The source flag beside the target flag.
QIcon DirectionIcon(TLangIndex Source, TLangIndex Target);
// The picture of the stop command: a red square.
QIcon StopIcon();

// Places in the program's image list, kept as the "imageIndex" property of
// the commands that show them: the stop picture, and the translate picture
// of each direction of this edition (DirectionImageIndexes); -1 for a
// direction it has not.
inline constexpr int kStopImageIndex = 23;
int DirectionImageIndex(TLangIndex Source, TLangIndex Target);

}  // namespace zendra
