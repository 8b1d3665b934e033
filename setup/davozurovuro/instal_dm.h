// TdmInstal: the pictures of the setup windows, drawn rather than loaded.
#pragma once

#include <QPixmap>
#include <vector>

#include "foundation/lang_types.h"

namespace zendra {

class TdmInstal {
 public:
  TdmInstal();
  // 32 x 18 flags: image 0 Polish, 1 English.
  std::vector<QPixmap> imlFlagi;
  // The flag of a language; an empty picture for another one.
  QPixmap FlagOf(TLangIndex Lang) const;
  // The picture of the windows' left panel.
  static QPixmap LeftPicture(int Width, int Height);
};

}  // namespace zendra
