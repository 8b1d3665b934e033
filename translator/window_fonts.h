// The fonts and typing set-up that the small windows of the translator give
// their controls after each load of the settings. Interface thread only.
#pragma once

#include "foundation/lang_types.h"

class QWidget;

namespace zendra {

// The face and size of the settings' interface font.
void UseInterfaceFont(QWidget* Control);

// An edit the user types Lang into: the interface font with Lang's character
// set, the pane tag that the key maps go by, and, with InstallKeyMaps, the
// key-map handlers (install them once per edit).
void PrepareLanguageEdit(QWidget* Edit, TLangIndex Lang, bool InstallKeyMaps);

}  // namespace zendra
