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
  Settings().InterfaceHandlers.Remove(interfaceHandler_);
  thread_.reset();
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
    QTimer::singleShot(0, this, [this] { done(QDialog::Accepted); });
    return;
  }
  thread_.reset();
  thread_ = std::make_unique<TUsunZnakiThread>(editor, prbPisownia);
  thread_->RangeStart = JoinStart;
  thread_->RangeStop = JoinStop;
  thread_->SetOnTerminate([this](TBaseThread&) { ThreadEnded(); });
  thread_->Resume();
}

void TfrmPisownia::ThreadEnded() {
  TUsunZnakiThread& t = *thread_;
  ApplyJoins(*t.Editor, t.Edits, t.RangeStart, t.RangeStop);
  JoinStart = t.RangeStart;
  JoinStop = t.RangeStop;
  QTimer::singleShot(0, this, [this, ended = thread_.get()] {
    if (thread_.get() == ended) thread_.reset();
  });
  done(QDialog::Accepted);
}

void TfrmPisownia::btnPrzerwijClick() {
  if (thread_) thread_->Stop();
}

void TfrmPisownia::reject() { btnPrzerwijClick(); }

}  // namespace zendra
