// The setup windows' font on Qt widgets: the face of InstallerFontName
// (installer_texts.h). Qt fonts carry no character set; the face chosen by
// ChooseSystemInstallerFont has the East European letters.
#pragma once

#include "foundation/lang_types.h"

class QWidget;

namespace zendra::setup {

// ChooseInstallerFont, asking the installed fonts.
void ChooseSystemInstallerFont();
// The widget's font face := InstallerFontName (size and style kept).
void ApplyInstallerFont(QWidget& Widget, TLangIndex Lang);

}  // namespace zendra::setup
