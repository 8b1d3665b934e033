/*
 * Runs one line joining for each showing of a modal dialog. exec shows the window, the show event
 * starts the worker thread, and the thread's end handler applies the edits and closes the window.
 * The caller's range travels through JoinStart and JoinStop to the thread and comes back the same
 * way, moved by the edits. Stopping or rejecting only asks the thread to end, so the window still
 * closes through the end handler.
 */
#include "translator/join_lines_window.h"

#include <QHBoxLayout>
#include <QProgressBar>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>

#include "configuration/settings.h"
#include "configuration/ui/editor_fonts.h"
#include "configuration/ui/ui_text.h"
#include "translator/join_lines_thread.h"
#include "translator/main_form.h"
#include "translator/named.h"

namespace zendra {

QPointer<TfrmPisownia> frmPisownia;

namespace {
constexpr int kCaption = 1002;
constexpr int kStop = 32;
}  // namespace

TfrmPisownia::TfrmPisownia(QWidget* Parent) : QDialog(Parent) {
  setObjectName(QStringLiteral("frmPisownia"));
  auto* layout = new QVBoxLayout(this);
  prbPisownia = NamedIn<QProgressBar>("prbPisownia", this, layout);
  prbPisownia->setTextVisible(false);
  auto* row = new QHBoxLayout;
  layout->addLayout(row);
  row->addStretch();
  btnPrzerwij = NamedIn<QPushButton>("btnPrzerwij", this, row);
  row->addStretch();
  resize(360, 80);
  connect(btnPrzerwij, &QPushButton::clicked, this, [this] { btnPrzerwijClick(); });
  FormCreate();
}

TfrmPisownia::~TfrmPisownia() {
  // The handler captures this, so it is taken off the settings before the window's parts go.
  Settings().InterfaceHandlers.Remove(interfaceHandler_);
  FreeThread();
}

void TfrmPisownia::FreeThread() {
  // Out of thread_ first: an end handler the destructor serves meanwhile
  // must not find the thread being freed as the running one.
  std::unique_ptr<TUsunZnakiThread> ended = std::move(thread_);
  ended.reset();
}

void TfrmPisownia::FormCreate() {
  interfaceHandler_ = Settings().AddInterfaceHandler([this] { ApplyInterfaceTexts(); });
  ApplyInterfaceTexts();
}

void TfrmPisownia::ApplyInterfaceTexts() {
  SetControlFont(this, Settings().CzcionkaInterfejsu);
  setWindowTitle(UiText(kCaption));
  btnPrzerwij->setText(UiText(kStop));
}

void TfrmPisownia::RunJoinLines() {
  int start = 0, stop = 0;
  RunJoinLinesInRange(start, stop);
}

void TfrmPisownia::RunJoinLinesInRange(int& Start, int& Stop) {
  JoinStart = Start;
  JoinStop = Stop;
  // exec blocks until done is called, and the run starts inside it, so the range is stored before
  // this call and read back after it.
  exec();
  Start = JoinStart;
  Stop = JoinStop;
}

void TfrmPisownia::showEvent(QShowEvent* Event) {
  QDialog::showEvent(Event);
  FormShow();
}

void TfrmPisownia::FormShow() {
  setWindowTitle(UiText(kCaption));
  QTextEdit* editor = Editor != nullptr ? Editor : (frmMain ? frmMain->redTop : nullptr);
  if (editor == nullptr) {
    // The show event comes before exec enters its event loop, where a direct done could not end
    // that loop. The range goes back unchanged.
    QTimer::singleShot(0, this, [this] { done(QDialog::Accepted); });
    return;
  }
  FreeThread();
  ++run_;
  thread_ = std::make_unique<TUsunZnakiThread>(editor, prbPisownia);
  thread_->RangeStart = JoinStart;
  thread_->RangeStop = JoinStop;
  thread_->SetOnTerminate(
      [this](TBaseThread& Ended) { ThreadEnded(static_cast<TUsunZnakiThread&>(Ended)); });
  thread_->Resume();
}

void TfrmPisownia::ThreadEnded(TUsunZnakiThread& Ended) {
  // A thread of an earlier run, being freed, ends unheard.
  if (&Ended != thread_.get()) return;
  // ApplyJoins moves the thread's range in place, so the range is copied out only afterwards.
  ApplyJoins(*Ended.Editor, Ended.Edits, Ended.RangeStart, Ended.RangeStop);
  JoinStart = Ended.RangeStart;
  JoinStop = Ended.RangeStop;
  // Freed once its end handler has returned; by its run, not its address,
  // which the next run's thread may reuse.
  QTimer::singleShot(0, this, [this, run = run_] {
    if (run_ == run) FreeThread();
  });
  done(QDialog::Accepted);
}

void TfrmPisownia::btnPrzerwijClick() {
  if (thread_) thread_->Stop();
}

// The base reject is left out, as it would close the window while the thread still runs. Without a
// thread this does nothing.
void TfrmPisownia::reject() { btnPrzerwijClick(); }

}  // namespace zendra
