// Captions of a dialog from its table of components and text numbers, for
// the dialogs with group boxes and pages: the row named after the dialog
// itself gives its title, a page of a page control its tab, a group box its
// title, and any other component its caption as the main window's rows do.
#pragma once

#include <span>

#include "translator/main_captions.h"

class QWidget;

namespace zendra {

void ApplyDialogCaptions(QWidget& Dialog, std::span<const TCaptionRow> Rows);

}  // namespace zendra
