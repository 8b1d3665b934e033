// The picture of a window in a PNG file, for the programs that render
// windows offscreen for people to look at.
#pragma once

#include <QDir>
#include <QString>

class QWidget;

namespace zendra {

// Folder/Name.png from Window after pending events ran, read back once; its
// path on standard output, or a line naming Program and the file on
// standard error. Whether the file could be written and read.
bool SaveWindowPicture(QWidget& Window, const QDir& Folder, const QString& Name,
                       const char* Program);

}  // namespace zendra
