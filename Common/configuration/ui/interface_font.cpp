/*
 * Decodes a settings face name as Polish text and copies face and size onto a QFont, keeping its
 * other attributes.
 */
#include "configuration/ui/interface_font.h"

#include "foundation/code_pages.h"

namespace zendra {

QString FaceName(std::string_view Face) {
  return QString::fromStdU16String(AnsiToWideLang(Face, kLangPolish));
}

void CopyFaceAndSize(QFont& Dest, const TFont& Source) {
  if (!Source.Name.empty()) Dest.setFamilies(QStringList{FaceName(Source.Name)});
  if (Source.Size > 0) Dest.setPointSize(Source.Size);
}

}  // namespace zendra
