// The uninstaller's wizard over temporary folders: its steps, the plan it
// shows before the removal, closing, and the three results.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <filesystem>

#include "qt_application.h"
#include "setup/davozurovuro/instal_dm.h"
#include "setup/purgana/main_purgana.h"
#include "setup/ui/question_dialog.h"
#include "uninstall_fixture.h"

namespace zendra {
namespace {

namespace fs = std::filesystem;
using purganatest::UninstallTest;

// Clicks through the uninstaller's wizard and compares what its window shows with what then lies
// on the disk. The window works on the temporary home that the base class sets up, so a click on
// btnDalej at step one really deletes files there. Close answers the wizard's question through
// Question.OnShown and hands back the texts that were asked, so a test can tell an answered
// question from none at all.
class UninstallerWindowTest : public UninstallTest {
 protected:
  // Clicks btnZamknij answering a question with Answer; the questions.
  QStringList Close(int Answer) {
    QStringList asked;
    // The handler refers to this call's list, so each call sets a new one before it clicks, and a
    // question is to be raised only through Close.
    Question.OnShown = [&](setup::TfrmPytanie& d) {
      asked << d.lblPytanie->text();
      return Answer;
    };
    Window.btnZamknij->click();
    return asked;
  }

  // The comma calls TestApplication for its effect and leaves true. Qt needs its application
  // object before the first widget, so this member stays ahead of the dialog and the window.
  const bool App = (testing::TestApplication(), true);
  setup::TfrmPytanie Question;
  TdmInstal Data;
  TfrmMainPurgana Window{Question, Data};
};

TEST_F(UninstallerWindowTest, StepOneShowsThePlanOfTheTickedOptions) {
  MakeFile(Install() + "/topplen.rtf");
  MakeFile(Install() + "/engpol3.su");
  Window.show();
  EXPECT_EQ(Window.lblKrok->text(), u"Krok 1 z 2: Opcje deinstalacji"_qs);
  EXPECT_EQ(Window.btnDalej->text(), u"Deinstaluj"_qs);
  EXPECT_TRUE(Window.chbUsunPlikiTMP->isChecked());
  EXPECT_FALSE(Window.chbUsunSU->isChecked());
  const QString temp = u"delete "_qs + QString::fromStdString(Install()) + u"/topplen.rtf"_qs;
  const QString words = u"delete "_qs + QString::fromStdString(Install()) + u"/engpol3.su"_qs;
  // The wanted line is compared whole, while the unwanted one may not occur even as a part of
  // another line.
  EXPECT_TRUE(Window.memPlan->toPlainText().split(u'\n').contains(temp));
  EXPECT_FALSE(Window.memPlan->toPlainText().contains(words));

  Window.chbUsunPlikiTMP->setChecked(false);
  Window.chbUsunSU->setChecked(true);
  EXPECT_FALSE(Window.memPlan->toPlainText().contains(temp));
  EXPECT_TRUE(Window.memPlan->toPlainText().split(u'\n').contains(words));
  EXPECT_TRUE(fs::exists(Install() + "/engpol3.su"));

  Window.btnAngielski->click();
  EXPECT_EQ(Window.lblKrok->text(), u"Step 1 of 2: Deinstall options"_qs);
  EXPECT_TRUE(Window.windowTitle().endsWith(u" - Deinstaller"_qs));
}

TEST_F(UninstallerWindowTest, ClosingAsksAtStepOneOnly) {
  Window.show();
  EXPECT_EQ(Close(setup::kAskNo), QStringList{u"Deinstalacja nie została zakończona. "
                                              "Czy chcesz przerwać deinstalację ?"_qs});
  EXPECT_TRUE(Window.isVisible());
  EXPECT_TRUE(fs::exists(Install() + "/Zendra"));
  EXPECT_EQ(Close(setup::kAskYes).size(), 1);
  EXPECT_FALSE(Window.isVisible());

  // Closing only hid the window, so it can be shown again, still at step one, for the removal
  // itself.
  Window.show();
  Window.btnDalej->click();
  EXPECT_EQ(Window.Step, 2);
  EXPECT_TRUE(Window.Done);
  EXPECT_EQ(Window.btnZamknij->text(), u"Zakończ"_qs);
  EXPECT_FALSE(Window.btnDalej->isEnabled());
  // The answer No would keep the window open if a question came up, so the empty list and the
  // hidden window both show that none did.
  EXPECT_EQ(Close(setup::kAskNo), QStringList{});
  EXPECT_FALSE(Window.isVisible());
}

TEST_F(UninstallerWindowTest, TheResultSaysWhatWasLeft) {
  struct Case {
    const char* Name;
    const char* UserFile;  // left in the installation folder
    bool Katalog;
    QString Result;
    QString Listed;
  };
  const QString install = QString::fromStdString(Install());
  const Case cases[] = {
      {"all gone",
       nullptr,
       true,
       u"Deinstalacja została zakończona pomyślnie. "
       "Naciśnij \"Zakończ\" aby wyjść z programu.\r\n\r\n"_qs,
       {}},
      {"a document of the user", "mine.txt", true,
       u"Deinstalacja została zakończona.\r\n\r\nProgram nie mógł usunąć następujących plików i "
       "katalogów:\r\n"_qs,
       install + u"/mine.txt\n"_qs + install + u"\n"_qs},
      {"no folder stored",
       nullptr,
       false,
       u"Deinstalacja została zakończona.\r\n\r\nNie znaleziono katalogu programu. Pliki nie "
       "zostały usunięte.\r\n"_qs,
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    // An earlier case has removed the program, and without it the stored folder would not count as
    // usable.
    MakeFile(Install() + "/Zendra");
    if (c.UserFile != nullptr) MakeFile(Install() + "/" + c.UserFile);
    StoreKatalog(c.Katalog ? Install() : "");
    setup::TfrmPytanie question;
    TfrmMainPurgana window(question, Data);
    window.show();
    window.btnDalej->click();
    EXPECT_EQ(window.lblKoniec->text(), c.Result);
    // With a usable folder the run reports texts 252, 253 and 251, which makes three lines;
    // without one only 252 and 253 come. The installation folder is also the data folder here, so
    // 251 is not reported twice.
    EXPECT_EQ(window.lblPostep->text().count(u"\r\n"_qs), c.Katalog ? 3 : 2);
    EXPECT_EQ(window.memPliki->isVisible(), !c.Listed.isEmpty());
    EXPECT_EQ(window.memPliki->isEnabled(), !c.Listed.isEmpty());
    // The folder cannot be removed while mine.txt is in it, so its own path follows as the last
    // line.
    EXPECT_EQ(window.memPliki->toPlainText(), c.Listed);
    EXPECT_EQ(fs::exists(Install() + "/Zendra"), !c.Katalog);
    fs::remove_all(Install());
  }
}

}  // namespace
}  // namespace zendra
