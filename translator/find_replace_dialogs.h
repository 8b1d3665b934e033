// TfrmZnajdz and TfrmZamien: the modeless find and replace dialogs of the
// main window. They only collect the search text, the options and the
// button presses; each press goes to the callback the main window installs,
// which does the searching and calls SetBusy (false) when it is done.
//
// Callback kinds: kFindNext, kReplaceOne, kReplaceAll, kFindStop. While a
// dialog is busy its work buttons are disabled and its cancel button (and
// Escape) asks the main window to stop instead of closing the dialog.
#pragma once

#include <QDialog>
#include <QPointer>
#include <cstdint>
#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace zendra {

inline constexpr int kFindNext = 0;
inline constexpr int kReplaceOne = 1;
inline constexpr int kReplaceAll = 2;
inline constexpr int kFindStop = 3;

// What both dialogs have: the search edit, the two options, the find-next
// and cancel buttons, the busy state and the side they search.
class TSearchDialog : public QDialog {
 public:
  ~TSearchDialog() override;

  // The pane that got the focus (0 source, 1 target): the edits take the
  // interface font with the side's character set and type by its key map.
  void SetSide(int Side);
  int Side() const { return side_; }
  bool Busy = false;
  // Called when the dialog closes. A work that runs in steps ends at its
  // next step once the dialog is no longer busy.
  std::function<void()> OnClose;
  virtual void SetBusy(bool Value);
  virtual void ApplyInterfaceTexts();

  void edtZnajdzChange();
  void btnAnulujClick();
  void FormClose();
  void TntFormActivate();

  QLabel* lblZnajdz;
  QLineEdit* edtZnajdz;
  QCheckBox* chbTylkoCaleWyrazy;
  QCheckBox* chbUwzgledniajWielkoscLiter;
  QPushButton* btnZnajdzNastepny;
  QPushButton* btnAnuluj;

 protected:
  TSearchDialog(const char* Name, int CaptionText);
  // Hands a press to the main window's callback when one is installed.
  virtual void Fire(int Kind) = 0;
  // The work buttons enabled by the busy state and the search text.
  virtual void EnableButtons();
  // Escape is the cancel button.
  void reject() override;
  void closeEvent(QCloseEvent* Event) override;
  bool event(QEvent* Event) override;
  // Called once the derived dialog has made its controls.
  void FinishCreate();

 private:
  int captionText_;
  int side_ = 0;
  bool keyMapsInstalled_ = false;
  std::uint64_t interfaceHandler_ = 0;
};

class TfrmZnajdz : public TSearchDialog {
 public:
  TfrmZnajdz();
  std::function<void(TfrmZnajdz& Sender, int Kind)> OnFind;
  void btnZnajdzNastepnyClick();

 protected:
  void Fire(int Kind) override;
};

class TfrmZamien : public TSearchDialog {
 public:
  TfrmZamien();
  std::function<void(TfrmZamien& Sender, int Kind)> OnReplace;

  void SetBusy(bool Value) override;
  void ApplyInterfaceTexts() override;
  void SetProgressMin(int Value);
  void SetProgressMax(int Value);
  int GetProgressMax() const;
  // Kept within the bar's range.
  void SetProgressPosition(int Value);

  void btnZnajdzNastepnyClick();
  void btnZamienClick();
  void btnZamienWszystkoClick();

  QLabel* lblZamien;
  QLineEdit* edtZamien;
  QPushButton* btnZamien;
  QPushButton* btnZamienWszystko;
  QProgressBar* prbPostep;

 protected:
  void Fire(int Kind) override;
  void EnableButtons() override;
};

extern QPointer<TfrmZnajdz> frmZnajdz;
extern QPointer<TfrmZamien> frmZamien;

}  // namespace zendra
