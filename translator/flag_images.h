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

}  // namespace zendra
