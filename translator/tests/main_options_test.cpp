// The main window's Options items open the options dialog on their page,
// and the interface language chosen there switches after the dialog closes.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

#include "configuration/settings.h"
#include "foundation/product_identity.h"
#include "program_fixture.h"
#include "translator/main_captions.h"
#include "translator/main_form.h"
#include "translator/options/options_dialog.h"
#include "translator/options/radio_group.h"

namespace zendra {
namespace {

using MainOptionsTest = testing::ProgramTest;

// Runs Action on the options dialog once it is shown modally, then closes it
// with Zatwierdź.
void WhenOptionsShown(std::function<void(TfrmOpcjeTrans&)> Action) {
  // The zero timer fires only once an event loop runs, here the modal dialog's own, so this helper
  // must be called before the item that opens the dialog is triggered. Action is copied into the
  // timer, but what it captures by reference must live until the dialog has closed.
  QTimer::singleShot(0, [Action] {
    auto* dialog = dynamic_cast<TfrmOpcjeTrans*>(QApplication::activeModalWidget());
    // A failed assertion returns from this lambda alone, so neither Action nor the closing click
    // runs.
    ASSERT_NE(dialog, nullptr);
    Action(*dialog);
    dialog->btnZatwierdz->click();
  });
}

TEST_F(MainOptionsTest, EachOptionsItemOpensItsPage) {
  Start();
  ASSERT_NE(frmOpcjeTrans, nullptr);
  struct Case {
    const char* item;
    const char* page;
  };
  // The order matters at the end: the last row leaves tabHotKey current, and the toolbar check
  // after the loop expects that page.
  const Case cases[] = {
      {"mniOpcjeTrybPracy", "tabTryb"},         {"mniOpcjeTekst", "tabRodzajTekstu"},
      {"mniOpcjeInne", "tabTlumaczenie"},       {"mniOpcjePreferencje", "tabPreferencje"},
      {"mniOpcjeGramatyka", "tabGramatykaAng"}, {"mniOpcjeHotKey", "tabHotKey"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    auto* item = frmMain->Component<QAction>(c.item);
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->isVisible());
    EXPECT_TRUE(item->isEnabled());
    // Empty in each round, so a callback that never ran fails the comparison instead of passing on
    // the previous round's page.
    std::string shown;
    WhenOptionsShown([&](TfrmOpcjeTrans& dialog) {
      shown = dialog.pgcOpcje->currentWidget()->objectName().toStdString();
    });
    item->trigger();
    EXPECT_EQ(shown, c.page);
  }
  // The toolbar button shows the dialog as it stands.
  std::string shown;
  WhenOptionsShown([&](TfrmOpcjeTrans& dialog) {
    shown = dialog.pgcOpcje->currentWidget()->objectName().toStdString();
  });
  frmMain->Component<QToolButton>("btnOpcje")->click();
  EXPECT_EQ(shown, "tabHotKey");
}

TEST_F(MainOptionsTest, TheChosenInterfaceLanguageSwitchesAfterTheDialogCloses) {
  Start();
  TTransUstawienia& settings = Settings();
  ASSERT_EQ(settings.JezykInterfejsu, FirstInterfaceLang);
  TLangIndex duringDialog = 255;
  WhenOptionsShown([&](TfrmOpcjeTrans& dialog) {
    // The second radio button is clicked and the setting read at once, while the dialog is still
    // open; it must still hold the first language.
    dialog.rdgJezyk->Button(1)->click();
    duringDialog = settings.JezykInterfejsu;
  });
  frmMain->Component<QAction>("mniOpcjePreferencje")->trigger();
  EXPECT_EQ(duringDialog, FirstInterfaceLang);
  EXPECT_EQ(settings.JezykInterfejsu, SecondInterfaceLang);
  // The pending mark has to be cleared once the switch is carried out, and the captions of both
  // the main window and the closed dialog must follow.
  EXPECT_FALSE(settings.InterfaceLanguageChangePending);
  EXPECT_EQ(ComponentCaption(frmMain->Component("mniPlik")), QStringLiteral("&File"));
  EXPECT_EQ(frmOpcjeTrans->windowTitle(), QStringLiteral("Options"));
}

}  // namespace
}  // namespace zendra
