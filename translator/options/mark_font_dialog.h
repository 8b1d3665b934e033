// dlgCzcionka: the font dialog of the word marks, which offers only the
// effects of a font (bold, italic, underline, strikeout and the colour), not
// its face or size.
#pragma once

#include <QDialog>

#include "configuration/font.h"

class QCheckBox;
class QComboBox;

namespace zendra {

class TdlgCzcionka : public QDialog {
 public:
  explicit TdlgCzcionka(QWidget* Parent = nullptr);

  // Starts from the style and colour of Font; on OK they are Font's, the
  // rest of Font as it was. True on OK.
  bool Execute(TFont& Font);

  // The dialog's font, captions and colour names in the interface language.
  void ApplyInterfaceTexts();

  void SetStyle(std::uint8_t Style);
  std::uint8_t Style() const;
  // A colour outside the list is added to it.
  void SetColor(int Color);
  int Color() const;

  QCheckBox* chbPogrubienie;
  QCheckBox* chbKursywa;
  QCheckBox* chbPodkreslenie;
  QCheckBox* chbPrzekreslenie;
  QComboBox* cmbKolor;
};

}  // namespace zendra
