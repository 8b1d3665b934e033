// TfrmPisownia: the modal progress window of the line joining. The joining
// runs on TUsunZnakiThread over a copy of the source pane; its end (or
// "Przerwij", with the joins found so far) applies the joins in one edit and
// closes the window.
#pragma once

#include <QDialog>
#include <QPointer>
#include <cstdint>
#include <memory>

class QProgressBar;
class QPushButton;
class QTextEdit;

namespace zendra {

class TUsunZnakiThread;

class TfrmPisownia : public QDialog {
 public:
  explicit TfrmPisownia(QWidget* Parent = nullptr);
  ~TfrmPisownia() override;

  // The pane joined; redTop of the main window unless set.
  QTextEdit* Editor = nullptr;

  // Joins the whole pane.
  void RunJoinLines();
  // Joins the whole pane; Start and Stop (0-based positions, negative ones
  // left alone) come back moved with the removed breaks, a position inside
  // one to its start, so that they cover the same text.
  void RunJoinLinesInRange(int& Start, int& Stop);

  void FormCreate();
  void ApplyInterfaceTexts();
  void FormShow();
  void btnPrzerwijClick();

  // The running joining; null outside a run.
  TUsunZnakiThread* Thread() const { return thread_.get(); }

  QProgressBar* prbPisownia;
  QPushButton* btnPrzerwij;
  int JoinStart = 0;
  int JoinStop = 0;

 protected:
  void showEvent(QShowEvent* Event) override;
  void reject() override;

 private:
  void ThreadEnded(TUsunZnakiThread& Ended);
  void FreeThread();

  std::unique_ptr<TUsunZnakiThread> thread_;
  std::uint64_t run_ = 0;  // counts the runs started
  std::uint64_t interfaceHandler_ = 0;
};

extern QPointer<TfrmPisownia> frmPisownia;

}  // namespace zendra
