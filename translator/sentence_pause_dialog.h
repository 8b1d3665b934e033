// TfrmPoZdaniu: the pause of a sentence-by-sentence job after each paragraph.
// The panes stay writable while it waits, so the user may edit the text;
// continuing locks them again and wakes the job.
#pragma once

#include <QDialog>
#include <cstdint>

class QPushButton;
class QTextEdit;

namespace zendra {

class TTranslatorThread;

class TfrmPoZdaniu : public QDialog {
 public:
  // Top and Bottom: the panes the job translates between (not owned).
  TfrmPoZdaniu(QWidget* Owner, QTextEdit* Top, QTextEdit* Bottom);
  ~TfrmPoZdaniu() override;

  // Shown for Thread's wait: the continue button enabled, in front.
  void ShowFor(TTranslatorThread& Thread);
  // The job ended: hidden, the job forgotten.
  void HideForEnd();

  void ApplyInterfaceTexts();
  void btnKontynuujClick();
  void btnPrzerwijClick();

  QPushButton* btnKontynuuj;
  QPushButton* btnPrzerwij;
  TTranslatorThread* Thread = nullptr;

 private:
  QTextEdit* top_;
  QTextEdit* bottom_;
  std::uint64_t interfaceHandler_ = 0;
};

}  // namespace zendra
