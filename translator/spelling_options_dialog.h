// TfrmPisowniaOpcje: the spelling options, the six settings of what the
// check ignores and where it looks for suggestions. Shown modally from the
// spelling dialog and from the main window.
#pragma once

#include <QDialog>
#include <QPointer>
#include <cstdint>

class QCheckBox;
class QGroupBox;
class QPushButton;

namespace zendra {

class TfrmPisowniaOpcje : public QDialog {
 public:
  explicit TfrmPisowniaOpcje(QWidget* Parent = nullptr);
  ~TfrmPisowniaOpcje() override;

  void FormCreate();
  void ApplyInterfaceTexts();
  // The settings into the boxes.
  void FormShow();
  // The boxes into the settings; closes with OK.
  void btnOKClick();

  QGroupBox* grbIgnoruj;
  QCheckBox* chbIgnorujDuze;
  QCheckBox* chbIgnorujZCyframi;
  QCheckBox* chbIgnorujPowtorzone;
  QGroupBox* grbPropozycje;
  QCheckBox* chbProponujZSG;
  QCheckBox* chbProponujZSO;
  QCheckBox* chbProponujZSU;
  QPushButton* btnOK;
  QPushButton* btnAnuluj;

 protected:
  void showEvent(QShowEvent* Event) override;

 private:
  std::uint64_t interfaceHandler_ = 0;
};

extern QPointer<TfrmPisowniaOpcje> frmPisowniaOpcje;

}  // namespace zendra
