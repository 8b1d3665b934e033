// The picture of a window in a PNG file, for the programs that render
// windows offscreen for people to look at.
#pragma once

#include <QDir>
#include <QString>

#include "foundation/lang_types.h"

class QWidget;

namespace zendra {

// Folder/Name.png from Window after pending events ran, read back once; its
// path on standard output, or a line naming Program and the file on
// standard error. Whether the file could be written and read.
bool SaveWindowPicture(QWidget& Window, const QDir& Folder, const QString& Name,
                       const char* Program);

// The interface language of the product as the user's last choice, for a
// program that starts afterwards; false when it could not be stored.
bool StoreInterfaceLanguage(TLangIndex Language);

}  // namespace zendra
