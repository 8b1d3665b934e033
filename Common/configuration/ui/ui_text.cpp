/*
 * Turns interface texts into QStrings; without a language given, the settings' current one is read
 * at each call.
 */
#include "configuration/ui/ui_text.h"

#include "configuration/settings.h"
#include "foundation/ui_texts.h"

namespace zendra {

QString UiText(int Id, TLangIndex Lang) { return QString::fromStdU16String(GetUiTextW(Lang, Id)); }

QString UiText(int Id) { return UiText(Id, Settings().JezykInterfejsu); }

}  // namespace zendra
