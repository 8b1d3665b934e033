// TfrmSlownikiArchiwizacja: the modal dialog that saves the user's own files
// of the edition into one backup file, or restores them from one, with a
// checked line per file. Interface thread only.
#pragma once

#include <QDialog>
#include <QPointer>
#include <QString>
#include <cstdint>
#include <functional>

class QLabel;
class QListWidget;
class QPushButton;

namespace zendra {

class TFileDialogComponent;

class TfrmSlownikiArchiwizacja : public QDialog {
 public:
  explicit TfrmSlownikiArchiwizacja(QWidget* Parent = nullptr);
  ~TfrmSlownikiArchiwizacja() override;

  void ApplyInterfaceTexts();

  // Backup: the files of the edition into a file the user names. Restore:
  // the checked files of a backup the user chooses, each existing one only
  // when the user agrees to replace it. True when the user confirmed the
  // dialog. A damaged backup, or one of another edition, is refused with a
  // message; a restored file that cannot be written is named in a message.
  bool BackupOrRestore(bool Backup);

  // The file dialogs opdOtworz and svdZapisz: FileName is the user's choice
  // on OK (true). Default: the desktop's file dialog.
  std::function<bool(TFileDialogComponent& Dialog, bool Save, QString& FileName)> RunFileDialog;

  QLabel* lblSlowniki;
  QListWidget* clbSlowniki;
  QPushButton* btnOk;
  QPushButton* btnCancel;
  TFileDialogComponent* opdOtworz;
  TFileDialogComponent* svdZapisz;

 private:
  std::uint64_t interfaceHandler_ = 0;
};

extern QPointer<TfrmSlownikiArchiwizacja> frmSlownikiArchiwizacja;

}  // namespace zendra
