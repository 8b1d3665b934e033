// Every dialog and tool window opens over the window it was opened from: its
// transient parent is that window, so the window manager keeps it in front
// and centres it there, and a modal one never waits behind its parent.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QPoint>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <string>

#include "configuration/settings.h"
#include "configuration/ui/question_dialog.h"
#include "configuration/ui/window_hooks_qt.h"
#include "foundation/ui/dialog_owner.h"
#include "program_fixture.h"
#include "translator/dictionary_form.h"
#include "translator/main_form.h"

namespace zendra {
namespace {

struct TOpening {
  const char* Command;  // action of the window
  const char* Dialog;   // objectName of what it opens
};

QWidget* ShownWindow(const char* Name) {
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (w->objectName() == QLatin1String(Name) && w->isVisible()) return w;
  }
  return nullptr;
}

struct TSeen {
  bool Shown = false;
  QWindow* TransientParent = nullptr;
  QPoint Centre;
};

// Centres may differ by the rounding of odd sizes and of the frame.
constexpr int kCentreSlack = 8;

// Runs the command and looks at the window it opens as soon as it is shown
// (a modal one from inside its own event loop), then closes it again.
TSeen Open(QWidget& Window, const TOpening& Row) {
  TSeen seen;
  QTimer poll;
  poll.setInterval(5);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    if (seen.Shown) return;
    QWidget* opened = ShownWindow(Row.Dialog);
    if (opened == nullptr) return;
    seen.Shown = true;
    seen.TransientParent =
        opened->windowHandle() ? opened->windowHandle()->transientParent() : nullptr;
    seen.Centre = opened->frameGeometry().center();
    if (auto* dialog = qobject_cast<QDialog*>(opened)) {
      dialog->reject();
    } else {
      opened->close();
    }
  });
  poll.start();
  auto* action = Window.findChild<QAction*>(QLatin1String(Row.Command));
  EXPECT_NE(action, nullptr) << Row.Command;
  if (action == nullptr) return seen;
  EXPECT_TRUE(action->isEnabled()) << Row.Command;
  action->trigger();
  EXPECT_TRUE(QTest::qWaitFor([&] { return seen.Shown; }, 20000)) << Row.Command;
  // A modal dialog's loop has ended once its window is hidden.
  EXPECT_TRUE(QTest::qWaitFor([&] { return ShownWindow(Row.Dialog) == nullptr; }, 20000));
  return seen;
}

class DialogOwnersTest : public testing::ProgramTest {
 protected:
  void ShowAndActivate(QWidget& Window) {
    Window.show();
    Window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Window, 20000));
  }
};

constexpr TOpening kMainWindowOpenings[] = {
    {"actDodaj", "frmDodaj"},
    {"actArchiwumZdan", "frmArchiwumZdan"},
    {"actArchiwumZdanDodaj", "frmArchiwumZdanDodaj"},
    {"actSlownikiUzytkownika", "frmSlownikiUzytkownika"},
    {"actSlowaNietlumaczone", "frmSlowaNietlumaczone"},
    {"actPisowniaOpcje", "frmPisowniaOpcje"},
    {"actSzukaj", "frmZnajdz"},
    {"actZamien", "frmZamien"},
    {"mniOpcjeTrybPracy", "frmOpcjeTrans"},
    {"mniPomocInformacje", "frmInfo"},
    {"mniKonwerterJedn", "frmKonwJedn"},
};

TEST_F(DialogOwnersTest, WindowsOfTheTranslatorOpenOverIt) {
  Start();
  ShowAndActivate(*frmMain);
  for (const TOpening& row : kMainWindowOpenings) {
    SCOPED_TRACE(row.Dialog);
    const TSeen seen = Open(*frmMain, row);
    EXPECT_TRUE(seen.Shown);
    EXPECT_EQ(seen.TransientParent, frmMain->windowHandle());
    EXPECT_LE((seen.Centre - frmMain->frameGeometry().center()).manhattanLength(), kCentreSlack);
  }
}

constexpr TOpening kDictionaryWindowOpenings[] = {
    {"actDodajSlowo", "frmDodaj"},
    {"actKonfiguracja", "frmOpcjeSlZew"},
    {"actNotatki", "frmNotatki"},
    {"actSzukaj", "frmSzukaj"},
};

TEST_F(DialogOwnersTest, WindowsOfTheDictionaryOpenOverIt) {
  Start({"/slzewen"});
  ShowAndActivate(*frmSlownikZew);
  for (const TOpening& row : kDictionaryWindowOpenings) {
    SCOPED_TRACE(row.Dialog);
    const TSeen seen = Open(*frmSlownikZew, row);
    EXPECT_TRUE(seen.Shown);
    EXPECT_EQ(seen.TransientParent, frmSlownikZew->windowHandle());
    EXPECT_LE((seen.Centre - frmSlownikZew->frameGeometry().center()).manhattanLength(),
              kCentreSlack);
  }
}

// A question asked while a modal dialog is open belongs over that dialog,
// and one asked in the dictionary program never over its hidden main window.
TEST_F(DialogOwnersTest, QuestionsOpenOverTheWindowTheUserSees) {
  Start({"/slzewen"});
  ShowAndActivate(*frmSlownikZew);
  ASSERT_FALSE(frmMain->isVisible());
  InstallSettingsWindowHooks();
  QWindow* parent = nullptr;
  testing::WhenModal([&](QWidget* Dialog) {
    parent = Dialog->windowHandle()->transientParent();
    static_cast<QDialog*>(Dialog)->reject();
  });
  Settings().Ask(u"?", 1, 0);
  EXPECT_EQ(parent, frmSlownikZew->windowHandle());

  QDialog outer;
  outer.setObjectName(QStringLiteral("outer"));
  QWindow* innerParent = nullptr;
  testing::WhenModal([&](QWidget*) {
    testing::WhenModal([&](QWidget* Inner) {
      innerParent = Inner->windowHandle()->transientParent();
      static_cast<QDialog*>(Inner)->reject();
    });
    Settings().Ask(u"?", 1, 0);
    outer.reject();
  });
  outer.exec();
  ASSERT_NE(outer.windowHandle(), nullptr);
  EXPECT_EQ(innerParent, outer.windowHandle());
}

}  // namespace
}  // namespace zendra
