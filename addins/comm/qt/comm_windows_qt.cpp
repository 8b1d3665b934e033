#include "addins/comm/qt/comm_windows_qt.h"

#include <QApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QMessageBox>
#include <QProgressBar>
#include <QThread>
#include <algorithm>

#include "configuration/ui/question_dialog.h"
#include "foundation/ui/dialog_owner.h"
#include "translator/options/options_dialog.h"

namespace zendra {

namespace {

QString Wide(std::u16string_view Text) {
  return QString::fromUtf16(Text.data(), static_cast<qsizetype>(Text.size()));
}

}  // namespace

TQtCommWindows::TQtCommWindows() : Context_(std::make_unique<QObject>()) {}

TQtCommWindows::~TQtCommWindows() {
  // Widgets cannot be freed once the application is gone: the process ends.
  if (QCoreApplication::instance() == nullptr) {
    (void)Options_.release();
    (void)Question_.release();
  }
  Options_.reset();
  Question_.reset();
}

void TQtCommWindows::Create() {
  if (!Question_) {
    Question_ = std::make_unique<TfrmPytanie>();
    if (Button_) SetButtonHandler(Button_);
  }
  if (!Options_) Options_ = std::make_unique<TfrmOpcjeTrans>();
}

void TQtCommWindows::Show(std::u16string_view Text, int Kind, int Alignment, bool WithProgress) {
  Create();
  Question_->Ask(nullptr, Wide(Text), Kind, Alignment, false, WithProgress);
}

void TQtCommWindows::Hide() {
  if (Question_) Question_->hide();
}

void TQtCommWindows::SetButtonHandler(std::function<void()> Handler) {
  Button_ = std::move(Handler);
  if (!Question_) return;
  if (Button_) {
    Question_->OnAbort = [this](TfrmPytanie&) {
      // The handler may clear itself; it runs from a copy.
      if (const std::function<void()> handler = Button_) handler();
    };
  } else {
    Question_->OnAbort = nullptr;
  }
}

void TQtCommWindows::SetProgressRange(int Min, int Max) {
  if (!Question_) return;
  QProgressBar* bar = Question_->prbPostep;
  bar->setMinimum(Min);
  bar->setValue(Min);
  bar->setMaximum(Max);
}

void TQtCommWindows::SetProgressPosition(int Position) {
  if (!Question_) return;
  // Counted past its end, the bar stays there (Qt would ignore the value).
  QProgressBar* bar = Question_->prbPostep;
  bar->setValue(std::clamp(Position, bar->minimum(), std::max(bar->minimum(), bar->maximum())));
}

void TQtCommWindows::ShowMessage(std::u16string_view Text) {
  // Over the caller's window, so that it never waits behind it.
  QMessageBox box(QMessageBox::NoIcon, QGuiApplication::applicationDisplayName(), Wide(Text),
                  QMessageBox::Ok, VisibleOwner(nullptr, QApplication::activeWindow()));
  box.exec();
}

void TQtCommWindows::ProcessMessages() { QCoreApplication::processEvents(); }

void TQtCommWindows::ShowOptionsDialog() {
  Create();
  AttachToOwner(*Options_, QApplication::activeWindow());
  Options_->exec();
}

void TQtCommWindows::Wait(TInterfaceCalls& Calls, const std::function<bool()>& Done) {
  Calls.ServePending();
  if (Done()) return;
  QEventLoop loop;
  // A wait inside a served call keeps the outer one for afterwards.
  const TWaiting outer = Waiting_;
  Waiting_ = {&Calls, &Done, &loop};
  loop.exec();
  Waiting_ = outer;
}

void TQtCommWindows::Wake() {
  QMetaObject::invokeMethod(Context_.get(), [this] { Woken(); }, Qt::QueuedConnection);
}

void TQtCommWindows::Woken() {
  if (Waiting_.Loop == nullptr) return;
  const TWaiting waiting = Waiting_;
  waiting.Calls->ServePending();
  if ((*waiting.Done)()) waiting.Loop->quit();
}

bool WidgetApplicationOnThisThread() {
  const QCoreApplication* app = QCoreApplication::instance();
  return qobject_cast<const QApplication*>(app) != nullptr &&
         app->thread() == QThread::currentThread();
}

void InstallQtCommWindows() {
  SetCommWindowsFactory([]() -> std::unique_ptr<TCommWindows> {
    if (!WidgetApplicationOnThisThread()) return nullptr;
    return std::make_unique<TQtCommWindows>();
  });
}

}  // namespace zendra
