// The settings' fonts on Qt's fonts. A TFont's face is engine text in the
// system's code page (1250); Qt fonts have no character set, so of the
// face, size and character set of a copy only face and size arrive.
#pragma once

#include <QFont>
#include <QString>
#include <QStringList>
#include <string_view>

#include "configuration/font.h"

namespace zendra {

QString FaceName(std::string_view Face);

// Face and size of Source into Dest; an empty face or a size that is not a
// positive number of points leaves that part of Dest as it was.
void CopyFaceAndSize(QFont& Dest, const TFont& Source);

}  // namespace zendra
