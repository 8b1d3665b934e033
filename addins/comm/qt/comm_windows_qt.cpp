#include "addins/comm/qt/comm_windows_qt.h"

#include <QApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QMessageBox>
#include <QProgressBar>
#include <QThread>
#include <algorithm>
#include <vector>

#include "configuration/ui/question_dialog.h"
#include "foundation/ui/dialog_owner.h"
#include "translator/options/options_dialog.h"

namespace zendra {

namespace {

QString Wide(std::u16string_view Text) {
  return QString::fromUtf16(Text.data(), static_cast<qsizetype>(Text.size()));
}

// The windows that made widgets, all on the application's thread. The
// routine that frees them at the application's end is added once per
// application (Qt forgets it after calling it) and removed when the last of
// them goes, so that it never outlives the library it lives in. The list
// lives only while it holds windows: a static with a destructor would be gone
// before the library's finalization frees the last of them.
std::vector<TQtCommWindows*>* withWidgets = nullptr;
bool routineAdded = false;

bool HasWidgets(const TQtCommWindows* Windows) {
  return withWidgets != nullptr &&
         std::find(withWidgets->begin(), withWidgets->end(), Windows) != withWidgets->end();
}

void FreeAtApplicationEnd() {
  routineAdded = false;
  if (withWidgets == nullptr) return;
  for (TQtCommWindows* windows : std::vector<TQtCommWindows*>(*withWidgets)) windows->FreeWindows();
}

}  // namespace

TQtCommWindows::TQtCommWindows() : Context_(std::make_unique<QObject>()) {}

TQtCommWindows::~TQtCommWindows() {
  // Widgets left when the application is gone cannot be freed: the process
  // ends.
  if (QCoreApplication::instance() == nullptr) {
    (void)Options_.release();
    (void)Question_.release();
  }
  FreeWindows();
  if (withWidgets == nullptr && routineAdded) {
    qRemovePostRoutine(&FreeAtApplicationEnd);
    routineAdded = false;
  }
}

void TQtCommWindows::FreeWindows() {
  Options_.reset();
  Question_.reset();
  if (!HasWidgets(this)) return;
  std::erase(*withWidgets, this);
  if (withWidgets->empty()) {
    delete withWidgets;
    withWidgets = nullptr;
  }
}

void TQtCommWindows::Create() {
  if (!WidgetApplicationOnThisThread()) return;
  if (!Question_) {
    Question_ = std::make_unique<TfrmPytanie>();
    if (Button_) SetButtonHandler(Button_);
  }
  if (!Options_) Options_ = std::make_unique<TfrmOpcjeTrans>();
  if (!HasWidgets(this)) {
    if (withWidgets == nullptr) withWidgets = new std::vector<TQtCommWindows*>();
    withWidgets->push_back(this);
  }
  if (!routineAdded) {
    qAddPostRoutine(&FreeAtApplicationEnd);
    routineAdded = true;
  }
}

void TQtCommWindows::Show(std::u16string_view Text, int Kind, int Alignment, bool WithProgress) {
  Create();
  if (!Question_) return Log_.Show(Text, Kind, Alignment, WithProgress);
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
  if (!WidgetApplicationOnThisThread()) return Log_.ShowMessage(Text);
  // Over the caller's window, so that it never waits behind it.
  QMessageBox box(QMessageBox::NoIcon, QGuiApplication::applicationDisplayName(), Wide(Text),
                  QMessageBox::Ok, VisibleOwner(nullptr, QApplication::activeWindow()));
  box.exec();
}

void TQtCommWindows::ProcessMessages() {
  if (WidgetApplicationOnThisThread()) QCoreApplication::processEvents();
}

void TQtCommWindows::ShowOptionsDialog() {
  Create();
  if (!Options_) return;
  AttachToOwner(*Options_, QApplication::activeWindow());
  Options_->exec();
}

void TQtCommWindows::Wait(TInterfaceCalls& Calls, const std::function<bool()>& Done) {
  if (!WidgetApplicationOnThisThread()) return TCommWindows::Wait(Calls, Done);
  // A wait inside a served call keeps the outer one for afterwards. Wakes
  // post from here on, so none between the test of Done and the loop is
  // lost.
  QEventLoop loop;
  const TWaiting outer = Waiting_;
  const bool outerInLoop = InLoop_.exchange(true);
  Waiting_ = {&Calls, &Done, &loop};
  Calls.ServePending();
  if (!Done()) loop.exec();
  Waiting_ = outer;
  InLoop_ = outerInLoop;
}

void TQtCommWindows::Wake() {
  if (!InLoop_) return;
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
