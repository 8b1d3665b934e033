/*
 * Passes the shared installer texts and font choice on to Qt, converting the strings on the way;
 * which face suits a language is decided in the shared code.
 */
#include "setup/ui/installer_font_qt.h"

#include <QFont>
#include <QWidget>

#include "foundation/ui/font_charsets_ui.h"
#include "setup/common/installer_texts.h"

namespace zendra::setup {

QString InstallerText(TLangIndex Lang, int Id) {
  return QString::fromStdU16String(GetInstallerText(Lang, Id));
}

void ChooseSystemInstallerFont() {
  ChooseInstallerFont([](std::string_view Face, std::string_view Charset) {
    // A string_view need not end in a null, so its size goes along.
    return FontSupportsCharset(QString::fromLatin1(Face.data(), qsizetype(Face.size())), Charset);
  });
}

void ApplyInstallerFont(QWidget& Widget, TLangIndex Lang) {
  TInstallerFont chosen;
  zendra::ApplyInstallerFont(chosen, Lang);
  QFont font = Widget.font();
  font.setFamily(QString::fromStdString(chosen.Name));
  Widget.setFont(font);
}

}  // namespace zendra::setup
