// TfraOpcjeGramatykaPl: the Polish grammar frame of the translation options
// dialog: how commands are put into Polish and whether adjectival
// modifiers change their order. Its page has no tab here; the dialog shows
// it as the grammar page of a Polish source.
#pragma once

#include "translator/options/option_frame.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;

namespace zendra {

class TfraOpcjeGramatykaPl : public TOptionFrame {
 public:
  explicit TfraOpcjeGramatykaPl(QWidget* Parent = nullptr);

  // Widens the box to the frame.
  void ApplyVisibility();
  // Captions, and the combo box 16 pixels right of its label.
  void ApplyInterfaceTexts();
  void LoadFromSettings() override;
  void SaveToSettings() override;

  QGroupBox* gbxInne = nullptr;
  QLabel* lblPolGramTrybRozkazujacy = nullptr;
  QComboBox* cmbPolGramTrybRozkazujacy = nullptr;
  QCheckBox* chbZmieniajSzykPrzydawkiPrzym = nullptr;
};

}  // namespace zendra
