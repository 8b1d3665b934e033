/*
 * Saves a widget as a PNG file and writes the chosen interface language to the registry.
 */
#include "translator/options/window_picture.h"

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <cstdio>

#include "foundation/product_identity.h"
#include "foundation/product_tables.h"
#include "foundation/registry.h"

namespace zendra {

bool SaveWindowPicture(QWidget& Window, const QDir& Folder, const QString& Name,
                       const char* Program) {
  // Lets pending layout and paint events run, so the picture shows the window's current state.
  QApplication::processEvents();
  const QString file = Folder.filePath(Name + QStringLiteral(".png"));
  // Loading the file again also catches one that was written but cannot be decoded.
  if (!Window.grab().save(file) || QImage(file).isNull()) {
    std::fprintf(stderr, "%s: cannot write %s\n", Program, qPrintable(file));
    return false;
  }
  std::printf("%s\n", qPrintable(file));
  return true;
}

bool StoreInterfaceLanguage(TLangIndex Language) {
  TRegistry registry;
  registry.SetRootKey(HKEY_CURRENT_USER);
  if (!registry.OpenKey(ProductRegistryKeys(AppId), true)) return false;
  registry.WriteInteger("JezykInterfejsu", Language);
  return true;
}

}  // namespace zendra
