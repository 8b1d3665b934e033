// TfraOpcjeGadanie: the speech frame of the options dialogs: voice, volume
// and rate of the speech component (Speech). Every change applies to the
// component at once, also when the dialog is then cancelled; the values
// reach the registry when the main window frees the component. Without
// speech the frame shows an empty voice list, volume 0 and rate -5,
// disabled, with a line saying so.
#pragma once

#include "translator/options/option_frame.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;

namespace zendra {

class TfraOpcjeGadanie : public TOptionFrame {
 public:
  explicit TfraOpcjeGadanie(QWidget* Parent = nullptr);

  void ApplyInterfaceTexts();
  void LoadFromSettings() override;
  void SaveToSettings() override;
  void AdjustLayout() override;
  // A change of the voice, volume or rate.
  void trbGlosnoscChange();
  void btnTestClick();

  bool Loading = false;
  QGroupBox* gbxGadanie = nullptr;
  QComboBox* cmbGlos = nullptr;
  QSlider* trbGlosnosc = nullptr;
  QSlider* trbSzybkosc = nullptr;
  QComboBox* cmbFormat = nullptr;
  QPushButton* btnTest = nullptr;
  QLineEdit* edtTest = nullptr;
  QLabel* lblGadanieBrak = nullptr;
};

}  // namespace zendra
