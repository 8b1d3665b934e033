// TfrmSlownikiUzytkownikaDodaj: the modal dialog that asks for the file and
// the description of a user dictionary: a new one (mode 0), an existing file
// attached (mode 1), or a listed one changed (mode 2). The list's own checks
// decide; a failure keeps the dialog open with its message. Interface thread
// only.
#pragma once

#include <QDialog>
#include <QPointer>
#include <QString>
#include <cstdint>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace zendra {

class TfrmSlownikiUzytkownikaDodaj : public QDialog {
 public:
  explicit TfrmSlownikiUzytkownikaDodaj(QWidget* Parent = nullptr);

  // Shows the dialog modally for entry Index (mode 2) or a new entry; the
  // modal result (OK = 1).
  int EditEntry(int Index, std::uint8_t Mode);

  void FormCreate();
  void ApplyInterfaceTexts();
  void edtPlikChange();
  void btnPlikClick();
  void btnDodajClick();

  // The file dialog: the open dialog (Open) or the save dialog, starting
  // from Path and giving the chosen file in it; false when cancelled.
  // Replaceable, so that tests choose without a desktop dialog.
  std::function<bool(bool Open, QString& Path)> RunFileDialog;

  QLabel* lblPlik;
  QLineEdit* edtPlik;
  QPushButton* btnPlik;
  QLabel* lblOpis;
  QLineEdit* edtOpis;
  QPushButton* btnDodaj;
  QPushButton* btnAnuluj;

  std::uint8_t DialogMode = 0;
  int EntryIndex = -1;

 private:
  // The list's change for the dialog's mode; false, with the list's last
  // error (or 2 for a file that does not read as a user dictionary).
  bool StoreEntry(int& Error);
};

extern QPointer<TfrmSlownikiUzytkownikaDodaj> frmSlownikiUzytkownikaDodaj;

}  // namespace zendra
