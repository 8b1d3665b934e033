// The built MivaxCommOutlook library in a mail host that runs a widget
// application of its own: the options button opens the options dialog, and a
// mail that cannot be translated is reported in a message box.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <memory>
#include <vector>

#include "addins/comm/module/window_tests/host_windows.h"
#include "addins/hosts/outlook/memory_outlook.h"
#include "addins/hosts/outlook/outlook_host.h"
#include "addins/server/com_client.h"
#include "addins/server/tests/built_module_test.h"

namespace zendra {
namespace {

using namespace com;
using testing::MakeHostApplication;
using testing::ModalWindow;
using testing::WhenFound;

// The test drives the built library from outside, so everything it learns comes from the in-memory
// mail host and the modal windows that appear.
class BuiltOutlookLibraryWindowsTest : public testing::TBuiltModuleTest {
 protected:
  BuiltOutlookLibraryWindowsTest() : TBuiltModuleTest(MIVAX_OUTLOOK_LIBRARY) {}
  void SetUp() override {
    // The QApplication exists before the base fixture sets up and is reset only after the base has
    // torn down, so both steps run inside the application's lifetime.
    Application = MakeHostApplication();
    TBuiltModuleTest::SetUp();
  }
  void TearDown() override {
    TBuiltModuleTest::TearDown();
    Application.reset();
  }
  std::unique_ptr<QApplication> Application;
};

TEST_F(BuiltOutlookLibraryWindowsTest, OptionsDialogAndTheFailureMessageAreTheHostsWindows) {
  ASSERT_EQ(Module->RegisterServer(), S_OK);
  using TItem = hosts::outlook::TMemoryOutlook::TItem;
  hosts::outlook::TMemoryOutlook outlook;
  const int folder = outlook.AddFolder({TItem{{}, u"The dog runs.", u"The cat sleeps.", 0}});
  const int explorer = outlook.AddExplorer(folder);
  TComObject object;
  ASSERT_EQ(CreateComObject("MivaxCommOutlook.VelmorCommOutlookEn", object), S_OK);
  const auto connection = object.Dispatch.Query<hosts::outlook::IDTExtensibility2>(
      hosts::outlook::IID_IDTExtensibility2);
  ASSERT_TRUE(connection);
  std::vector<TVariant> custom;
  ASSERT_EQ(connection->OnConnection(outlook.Host(), 0, nullptr, custom), S_OK);

  QString options;
  // The handler is set before the click, because a modal dialog holds the click until something
  // closes it. If the cancel button is not found by its object name, the window itself is closed,
  // so the test cannot hang on it.
  WhenFound(ModalWindow, [&](QWidget& modal) {
    options = modal.objectName();
    if (auto* cancel = modal.findChild<QPushButton*>(u"btnAnuluj"_qs)) {
      cancel->click();
    } else {
      modal.close();
    }
  });
  outlook.Click(explorer, 3);
  EXPECT_EQ(options, u"frmOpcjeTrans"_qs);

  QString message;
  WhenFound(ModalWindow, [&](QWidget& modal) {
    if (auto* box = qobject_cast<QMessageBox*>(&modal)) message = box->text();
    modal.close();
  });
  outlook.Select(explorer, {0});
  // Set after the connection and the selection, so only the click meets the failure. Items.Add
  // fails before a mail is made, which is why the folder still holds one item at the end.
  outlook.Calls().Failing = "Items.Add";
  outlook.Click(explorer, 1);
  EXPECT_TRUE(message.startsWith(u"Wyst\u0105pi\u0142 b\u0142\u0105d."_qs))
      << message.toStdString();
  EXPECT_EQ(outlook.Items(folder).size(), 1u);
  EXPECT_EQ(connection->OnDisconnection(0, custom), S_OK);
}

}  // namespace
}  // namespace zendra
