// The built MivaxComm library in a host that runs a widget application of its
// own: the progress window with its stop button while a document translates,
// the options dialog and the status box; then the application ends before
// the library is unloaded, and the library goes on without windows.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTextDocument>
#include <QTimer>
#include <memory>
#include <string>
#include <vector>

#include "addins/comm/filter/text_document_host.h"
#include "addins/comm/velmor_comm.h"
#include "addins/server/com_client.h"
#include "addins/server/tests/built_module_test.h"
#include "foundation/lang_types.h"
#include "host_windows.h"

namespace zendra {
namespace {

using namespace com;
using testing::MakeHostApplication;
using testing::ModalWindow;
using testing::VisibleTopLevel;
using testing::WhenFound;

class BuiltLibraryWindowsTest : public testing::TBuiltModuleTest {
 protected:
  BuiltLibraryWindowsTest() : TBuiltModuleTest(MIVAX_LIBRARY) {}

  void SetUp() override {
    Application = MakeHostApplication();
    TBuiltModuleTest::SetUp();
    ASSERT_EQ(CreateComObjectFrom(Library, CLASS_VelmorCommEn, Comm), S_OK);
  }
  void TearDown() override {
    Comm.Dispatch.Reset();
    Comm.Module.reset();
    TBuiltModuleTest::TearDown();
    Application.reset();
  }

  HRESULT Call(std::u16string_view Name, std::vector<TVariant> Args = {}) {
    TDispId id = 0;
    const HRESULT found = Comm.Dispatch->GetIDsOfNames(Name, &id);
    if (!Succeeded(found)) return found;
    return Comm.Dispatch->Invoke(id, DISPATCH_METHOD, Args, nullptr);
  }

  std::unique_ptr<QApplication> Application;
  TComObject Comm;
};

TEST_F(BuiltLibraryWindowsTest, StatusBoxAndOptionsDialogAreTheHostsWindows) {
  QString status;
  WhenFound(ModalWindow, [&](QWidget& modal) {
    if (auto* box = qobject_cast<QMessageBox*>(&modal)) status = box->text();
    modal.close();
  });
  ASSERT_EQ(Call(u"TestCom"), S_OK);
  EXPECT_EQ(status, u"Init: True; Dir: 1"_qs);

  QString options;
  bool cancelled = false;
  WhenFound(ModalWindow, [&](QWidget& modal) {
    options = modal.objectName();
    auto* cancel = modal.findChild<QPushButton*>(u"btnAnuluj"_qs);
    cancelled = cancel != nullptr;
    if (cancel != nullptr) {
      cancel->click();
    } else {
      modal.close();
    }
  });
  ASSERT_EQ(Call(u"SetOptionsWord"), S_OK);
  EXPECT_EQ(options, u"frmOpcjeTrans"_qs);
  EXPECT_TRUE(cancelled);
}

// The progress window shows while the document translates; its stop button
// ends the translation before the second sentence. Unstopped, the next
// translation runs to its end. Then the application ends while the library
// stays loaded: its windows go with the application, and the library answers
// without them.
TEST_F(BuiltLibraryWindowsTest, ProgressWindowStopsAndTheApplicationEndsFirst) {
  const std::string text = "The cat sleeps. The dog runs.\n";
  std::string error;
  {
    filter::TTextDocumentFile document;
    ASSERT_TRUE(document.LoadText(text, kLangEnglish, error)) << error;
    // The engine's start shows the same window as a wait notice first,
    // without the bar.
    bool stopShown = false;
    QTimer* timer = WhenFound(
        [] {
          QWidget* window = VisibleTopLevel(u"frmPytanie"_qs);
          auto* bar = window ? window->findChild<QProgressBar*>(u"prbPostep"_qs) : nullptr;
          return bar != nullptr && bar->isVisible() ? window : nullptr;
        },
        [&](QWidget& window) {
          auto* stop = window.findChild<QPushButton*>(u"btnTak"_qs);
          stopShown = stop != nullptr && stop->isVisible();
          if (stop != nullptr) stop->click();
        });
    ASSERT_EQ(Call(u"TranslateWordAll", {TVariant(document.Host())}), S_OK);
    EXPECT_FALSE(timer->isActive());
    delete timer;
    EXPECT_TRUE(stopShown);
    EXPECT_EQ(VisibleTopLevel(u"frmPytanie"_qs), nullptr);
    const QString stopped = document.Document().toPlainText();
    EXPECT_TRUE(stopped.endsWith(u"The dog runs."_qs)) << stopped.toStdString();
  }
  {
    filter::TTextDocumentFile document;
    ASSERT_TRUE(document.LoadText(text, kLangEnglish, error)) << error;
    ASSERT_EQ(Call(u"TranslateWordAll", {TVariant(document.Host())}), S_OK);
    const QString translated = document.Document().toPlainText().toLower();
    EXPECT_FALSE(translated.contains(u"dog"_qs)) << translated.toStdString();
    EXPECT_TRUE(translated.contains(u"kot"_qs)) << translated.toStdString();
  }

  Application.reset();
  // No window now: the status goes to the log, and nothing waits for a
  // button.
  EXPECT_EQ(Call(u"TestCom"), S_OK);
  EXPECT_EQ(Call(u"SetOptionsWord"), S_OK);
}

}  // namespace
}  // namespace zendra
