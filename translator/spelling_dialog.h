// TfrmPisownia2: the spelling dialog. Shown modally by the main window's
// spelling command; its show starts the spelling thread over the source
// pane, which asks about each unknown word here, and the thread's end
// (after the last word, or after "Zamknij") tells the user and closes it.
#pragma once

#include <QDialog>
#include <QPointer>
#include <cstdint>
#include <memory>
#include <string>

#include "translator/spelling_thread.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QTextEdit;

namespace zendra {

class TfrmPisownia2 : public QDialog, public TSpellingAsker {
 public:
  explicit TfrmPisownia2(QWidget* Parent = nullptr);
  ~TfrmPisownia2() override;

  // The pane checked; redTop of the main window unless set.
  QTextEdit* Editor = nullptr;

  void FormCreate();
  void ApplyInterfaceTexts();
  void FormShow();
  void lsbZmienClick(QListWidgetItem* Item);
  void lsbZmienDblClick(QListWidgetItem* Item);
  void edtZmienChange();
  void btnIgnorujClick();
  void btnIgnorujAllClick();
  void btnZmienClick();
  void btnZmienAllClick();
  void btnDodajClick();
  void btnOpcjeClick();
  void btnZamknijClick();

  // The run, from the show to its end; null before the first.
  TSprawdzPisownieThread* Thread() const { return thread_.get(); }
  // The number of the word shown; 0 before the first.
  int WordNumber() const { return wordNumber_; }
  // Tests: called after a word was shown, in the interface thread.
  std::function<void()> OnWordShown;

  QLabel* lblSlowo;
  QLineEdit* edtZmien;
  QListWidget* lsbZmien;
  QPushButton* btnIgnoruj;
  QPushButton* btnIgnorujAll;
  QPushButton* btnZmien;
  QPushButton* btnZmienAll;
  QPushButton* btnDodaj;
  QPushButton* btnOpcje;
  QPushButton* btnZamknij;

  // TSpellingAsker.
  void ShowWord(const std::string& Word, int Number) override;
  void SuggestionsWaiting() override;
  QObject* Receiver() override { return this; }

 protected:
  void showEvent(QShowEvent* Event) override;
  // Escape and the window's close button act as "Zamknij": the end of the
  // run closes the dialog.
  void reject() override;

 private:
  void Act(int Kind);
  void ThreadEnded();
  void ApplyLanguageFonts();

  std::unique_ptr<TSprawdzPisownieThread> thread_;
  int wordNumber_ = 0;
  // The number of the run begun by the last show.
  int run_ = 0;
  std::uint64_t interfaceHandler_ = 0;
};

extern QPointer<TfrmPisownia2> frmPisownia2;

}  // namespace zendra
