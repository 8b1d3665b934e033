#include "translator/options/window_picture.h"

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <cstdio>

namespace zendra {

bool SaveWindowPicture(QWidget& Window, const QDir& Folder, const QString& Name,
                       const char* Program) {
  QApplication::processEvents();
  const QString file = Folder.filePath(Name + QStringLiteral(".png"));
  if (!Window.grab().save(file) || QImage(file).isNull()) {
    std::fprintf(stderr, "%s: cannot write %s\n", Program, qPrintable(file));
    return false;
  }
  std::printf("%s\n", qPrintable(file));
  return true;
}

}  // namespace zendra
