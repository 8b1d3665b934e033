// The controller in a Qt Widgets caller: which windows a new controller
// gets, the progress window of a session, the wait as an event loop that
// keeps the caller's windows live, the options dialog and the status box.
#include "addins/comm/qt/comm_windows_qt.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <future>
#include <thread>

#include "addins/comm/velmor_comm_control.h"
#include "comm_fixture.h"
#include "configuration/settings.h"
#include "configuration/ui/question_dialog.h"
#include "foundation/product_identity.h"
#include "foundation/ui_texts.h"
#include "qt_application.h"
#include "translator/options/options_dialog.h"
#include "translator/options/radio_group.h"

namespace zendra::commtest {
namespace {

// Act runs on the next modal window, from inside the loop that shows it.
void WhenModal(std::function<void(QWidget&)> Act) {
  auto* timer = new QTimer(qApp);
  timer->setInterval(0);
  QObject::connect(timer, &QTimer::timeout, timer, [timer, Act = std::move(Act)] {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || !modal->isVisible()) return;
    timer->stop();
    timer->deleteLater();
    Act(*modal);
  });
  timer->start();
}

QString UiTextQ(int Id) {
  return QString::fromStdU16String(GetUiTextW(Settings().JezykInterfejsu, Id));
}

// The Qt windows with a hook as each wait of a translation begins.
class THookedQtCommWindows final : public TQtCommWindows {
 public:
  std::function<void()> OnWait;
  void Wait(TInterfaceCalls& Calls, const std::function<bool()>& Done) override {
    if (OnWait) OnWait();
    TQtCommWindows::Wait(Calls, Done);
  }
};

class QtControlTest : public ControlTest {
 protected:
  void SetUp() override {
    testing::TestApplication();
    ControlTest::SetUp();
    Windows = nullptr;
    auto windows = std::make_unique<THookedQtCommWindows>();
    Qt = windows.get();
    Control = std::make_unique<TVelmorCommControl>(std::move(windows));
    Control->TopWindows = [] { return std::vector<TTopWindow>{}; };
  }

  THookedQtCommWindows* Qt = nullptr;  // owned by Control
};

TEST(QtCommWindowsFactory, QuestionWindowOnlyOnTheApplicationsThread) {
  testing::TestApplication();
  EXPECT_NE(dynamic_cast<TLogCommWindows*>(MakeCommWindows().get()), nullptr);
  InstallQtCommWindows();
  EXPECT_NE(dynamic_cast<TQtCommWindows*>(MakeCommWindows().get()), nullptr);
  bool logOnWorker = false;
  std::thread([&] {
    EXPECT_FALSE(WidgetApplicationOnThisThread());
    logOnWorker = dynamic_cast<TLogCommWindows*>(MakeCommWindows().get()) != nullptr;
  }).join();
  EXPECT_TRUE(logOnWorker);
  SetCommWindowsFactory(nullptr);
}

TEST_F(QtControlTest, SessionShowsTheProgressWindowWhoseButtonStops) {
  Control->BeginSession(kHostText, 0);
  TfrmPytanie* window = Qt->Question();
  ASSERT_NE(window, nullptr);
  ASSERT_NE(Qt->Options(), nullptr);  // made with the engine
  EXPECT_TRUE(window->isVisible());
  EXPECT_FALSE(window->isModal());
  EXPECT_EQ(window->lblPytanie->text(), UiTextQ(143));
  EXPECT_TRUE(window->prbPostep->isVisible());

  struct Step {
    int Position;
    int Bar;
  };
  Control->SetProgressRange(0, 3);
  EXPECT_EQ(window->prbPostep->value(), 0);
  for (const Step& step : {Step{2, 2}, Step{3, 3}, Step{5, 3}}) {
    Control->SetProgressPosition(0, step.Position, 3);
    EXPECT_EQ(window->prbPostep->value(), step.Bar) << step.Position;
  }

  window->btnTak->click();
  EXPECT_TRUE(Control->Stop);
  Control->EndSession();
  EXPECT_FALSE(window->isVisible());
  EXPECT_FALSE(Control->Busy);
  EXPECT_FALSE(Control->Stop);
  // Without a session the button no longer stops anything.
  window->btnTak->click();
  EXPECT_FALSE(Control->Stop);
}

// The worker blocks in its first line until an event of the caller's own
// runs on the caller's thread: only a wait that runs the caller's events
// gets there. That event presses the progress window's stop button; the
// worker goes on once the stop has reached it (the wait begins again).
TEST_F(QtControlTest, TheWaitRunsTheCallersEvents) {
  Control->StartEngine();
  const std::thread::id host = std::this_thread::get_id();
  std::promise<void> release;
  std::shared_future<void> released = release.get_future().share();
  std::atomic<bool> first{true};
  std::atomic<bool> inTime{false};
  bool ranOnHost = false;
  Engine.OnAnalyse = [&](TCustomWypowiedzenie&) {
    if (!first.exchange(false)) return;
    QMetaObject::invokeMethod(
        qApp,
        [&] {
          ranOnHost = std::this_thread::get_id() == host;
          Qt->Question()->btnTak->click();
        },
        Qt::QueuedConnection);
    inTime = released.wait_for(std::chrono::seconds(30)) == std::future_status::ready;
  };
  int waits = 0;
  Qt->OnWait = [&] {
    if (++waits == 2) release.set_value();
  };
  std::u16string text = u"a\nb\nx\ny";
  Control->TranslateText(text, 0, true, true);
  Qt->OnWait = nullptr;
  EXPECT_TRUE(inTime);
  EXPECT_TRUE(ranOnHost);
  EXPECT_GT(Control->QueuedCalls(), 0);
  // Stopped in the first line: the lines after it stay as they were.
  EXPECT_EQ(text.substr(text.size() - 9), u"b\r\nx\r\ny\r\n");
  EXPECT_FALSE(Control->Busy);
  EXPECT_FALSE(Qt->Question()->isVisible());

  // Unstopped, the next translation runs to its end through the same wait.
  std::u16string next = u"a\nb";
  Control->TranslateText(next, 0, true, true);
  EXPECT_EQ(next, u"A\r\nB\r\n");
}

TEST_F(QtControlTest, OptionsDialogAndItsInterfaceLanguageChoice) {
  struct Case {
    const char* Button;
    bool Switched;
  };
  for (const Case& c : {Case{"btnAnuluj", false}, Case{"btnZatwierdz", true}}) {
    SCOPED_TRACE(c.Button);
    const TLangIndex before = Settings().JezykInterfejsu;
    QString shown;
    WhenModal([&](QWidget& modal) {
      shown = modal.objectName();
      auto* dialog = dynamic_cast<TfrmOpcjeTrans*>(&modal);
      if (dialog == nullptr) {
        modal.close();
        return;
      }
      dialog->rdgJezyk->SetItemIndex(before == FirstInterfaceLang ? 1 : 0);
      dialog->Component<QPushButton>(c.Button)->click();
    });
    Control->ShowOptions(kHostWord);
    EXPECT_EQ(shown, u"frmOpcjeTrans"_qs);
    EXPECT_EQ(Settings().JezykInterfejsu != before, c.Switched);
    EXPECT_FALSE(Settings().InterfaceLanguageChangePending);
  }
}

TEST_F(QtControlTest, StatusInAMessageBox) {
  QString text;
  WhenModal([&](QWidget& modal) {
    if (auto* box = qobject_cast<QMessageBox*>(&modal)) text = box->text();
    modal.close();
  });
  Control->ShowStatus();
  EXPECT_EQ(text, u"Init: True; Dir: 1"_qs);
}

}  // namespace
}  // namespace zendra::commtest
