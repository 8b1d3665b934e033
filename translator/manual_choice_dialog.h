// TfrmTlumaczReczne: the manual choice of a running job. Per word (modes 3,
// 4, 6, 7) it lists the candidates of the ambiguous word the job waits on;
// in sentence correction (mode 2) it shows the whole utterance, the word
// under the mouse becomes current, and any number of words may be changed
// before the job goes on.
//
// The texts and trackers are filled by the job's steps
// (TTranslatorThread::ShowManualChoice); every handler answers only while
// the job waits for this dialog. Interface thread only.
#pragma once

#include <QDialog>
#include <QPoint>
#include <cstdint>
#include <functional>
#include <string>

#include "foundation/segment_tracker.h"

class QLabel;
class QListWidget;
class QPushButton;
class QTextEdit;

namespace zendra {

class TCustomWypSlowo;
class TTranslatorThread;

class TfrmTlumaczReczne : public QDialog {
 public:
  explicit TfrmTlumaczReczne(QWidget* Owner);
  ~TfrmTlumaczReczne() override;

  // --- Fields ---
  bool SentenceCorrection = false;
  bool WordLocked = false;
  int CurrentWordNumber = -1;
  TCustomWypSlowo* CurrentWord = nullptr;
  TSledzOkno SourceTracker;
  TSledzOkno TargetTracker;
  TSledzSlowo CurrentSourceLink;
  TSledzSlowo CurrentTargetLink;
  int WordStart = 0;
  int WordLength = 0;
  QPoint LastMousePos{-1, -1};
  // The job the dialog answers; null when none waits.
  TTranslatorThread* Thread = nullptr;
  // The add-to-user-dictionary dialog for a word: its result (0 or above:
  // added) and the translation it added, as 8-bit target text. Unset:
  // btnDodaj stays hidden.
  std::function<int(const QString& Word, std::string& Translation)> AddWord;

  // --- Operations ---
  void ShowWord(TCustomWypSlowo* Word);
  void SetWordLabel(const QString& Text);
  void WyswietlTlumaczenia();
  // The job ended or was stopped: hidden, the job forgotten.
  void CloseForEnd();

  // --- Handlers ---
  void FormShow();
  void btnWybraneClick();
  void btnIgnorujClick();
  void btnKoniecClick();
  void btnDodajClick();
  void lsbOdpowiednikiClick();
  // Point: in Editor's viewport.
  void redMouseMove(QTextEdit* Editor, QPoint Point);
  void redMouseDown(QTextEdit* Editor, QPoint Point);
  void ApplyFonts();
  void ApplyInterfaceTexts();

  // --- Components ---
  QTextEdit* redZrodlo;
  QTextEdit* redTlumaczenie;
  QLabel* lblWyraz;
  QLabel* lblWyrazTlum;
  QListWidget* lsbOdpowiedniki;
  QPushButton* btnDodaj;
  QPushButton* btnWybrane;
  QPushButton* btnIgnoruj;
  QPushButton* btnKoniec;

 protected:
  void showEvent(QShowEvent* Event) override;
  bool eventFilter(QObject* Watched, QEvent* Event) override;

 private:
  // Bold or plain over a range of an editor.
  static void SetBold(QTextEdit* Editor, int Start, int End, bool Bold);
  // Both current links bold or plain.
  void MarkCurrentWord(bool Bold);
  void CollapseSelections();
  // The candidate at Index as the list and the preview write it.
  QString CandidateText(int Index) const;

  std::uint64_t loadedHandler_ = 0;
  std::uint64_t interfaceHandler_ = 0;
};

}  // namespace zendra
