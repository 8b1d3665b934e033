// An interface text by its number, as a window shows it.
#pragma once

#include <QString>

#include "foundation/lang_types.h"

namespace zendra {

QString UiText(int Id, TLangIndex Lang);
// In the current interface language.
QString UiText(int Id);

}  // namespace zendra
