// The setup windows' texts as Qt strings, and their font on Qt widgets: the face of InstallerFontName
// (installer_texts.h). Qt fonts carry no character set; the face chosen by
// ChooseSystemInstallerFont has the East European letters.
#pragma once

#include <QString>

#include "foundation/lang_types.h"

class QWidget;

namespace zendra::setup {

// GetInstallerText (Lang, Id).
QString InstallerText(TLangIndex Lang, int Id);

// ChooseInstallerFont, asking the installed fonts.
void ChooseSystemInstallerFont();
// The widget's font face := InstallerFontName (size and style kept).
void ApplyInstallerFont(QWidget& Widget, TLangIndex Lang);

}  // namespace zendra::setup
