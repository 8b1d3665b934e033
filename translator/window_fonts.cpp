/*
 * Styles controls from the current settings, read afresh on each call, so a later settings change
 * needs another call.
 */
#include "translator/window_fonts.h"

#include <QWidget>

#include "configuration/font.h"
#include "configuration/settings.h"
#include "configuration/ui/editor_fonts.h"
#include "configuration/ui/interface_font.h"
#include "configuration/ui/key_map_typing.h"

namespace zendra {

void UseInterfaceFont(QWidget* Control) {
  // Starting from the control's own font keeps its other attributes, such as bold.
  QFont f = Control->font();
  CopyFaceAndSize(f, Settings().CzcionkaInterfejsu);
  Control->setFont(f);
}

void PrepareLanguageEdit(QWidget* Edit, TLangIndex Lang, bool InstallKeyMaps) {
  const TTransUstawienia& settings = Settings();
  ApplyEditFont(Edit, settings.CzcionkaInterfejsu, Lang, kFontFace | kFontSize | kFontCharset);
  // 1 marks the target language, 0 any other.
  Edit->setProperty(kPaneTagProperty, settings.IsTargetLanguage(Lang) ? 1 : 0);
  if (InstallKeyMaps) InstallKeyMapHandlers(Edit, TKeyMapEdit::Edit);
}

}  // namespace zendra
