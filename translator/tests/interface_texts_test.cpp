// Every window of the program has its captions in both interface
// languages: no button, check box, label, group, tab or window title is left
// blank, on any page.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QTabWidget>
#include <QToolButton>
#include <set>
#include <string>
#include <vector>

#include "configuration/settings.h"
#include "program_fixture.h"

namespace zendra {
namespace {

// The named controls of a window that show no text and no picture.
std::vector<std::string> BlankControls(QWidget& Window) {
  std::vector<std::string> blank;
  const auto name = [&Window](const QObject* Control) {
    return Window.objectName().toStdString() + "." + Control->objectName().toStdString();
  };
  if (Window.windowTitle().isEmpty()) blank.push_back(Window.objectName().toStdString() + " title");
  for (QAbstractButton* button : Window.findChildren<QAbstractButton*>()) {
    // Qt's own parts (tab scrollers) have no name of ours.
    if (button->objectName().isEmpty() || button->objectName().startsWith(u"qt_"_qs) ||
        button->objectName().startsWith(u"Scroll"_qs) || !button->isVisibleTo(&Window))
      continue;
    if (qobject_cast<QToolButton*>(button) && button->toolTip().isEmpty() &&
        button->icon().isNull() && button->text().isEmpty())
      blank.push_back(name(button));
    if (!qobject_cast<QToolButton*>(button) && button->text().isEmpty() && button->icon().isNull())
      blank.push_back(name(button));
  }
  for (QLabel* label : Window.findChildren<QLabel*>()) {
    if (!label->objectName().startsWith(u"lbl"_qs) || !label->isVisibleTo(&Window)) continue;
    if (label->text().trimmed().isEmpty() && label->pixmap().isNull())
      blank.push_back(name(label));
  }
  for (QMenu* menu : Window.findChildren<QMenu*>()) {
    for (QAction* item : menu->actions()) {
      if (item->isSeparator() || !item->isVisible() || !item->icon().isNull()) continue;
      if (item->text().trimmed().isEmpty())
        blank.push_back(name(menu) + "/" +
                        (item->objectName().isEmpty() ? std::string("item")
                                                      : item->objectName().toStdString()));
    }
  }
  for (QGroupBox* group : Window.findChildren<QGroupBox*>()) {
    if (!group->objectName().isEmpty() && group->isVisibleTo(&Window) &&
        group->title().trimmed().isEmpty())
      blank.push_back(name(group));
  }
  for (QTabWidget* tabs : Window.findChildren<QTabWidget*>()) {
    for (int i = 0; i < tabs->count(); ++i) {
      if (tabs->tabText(i).trimmed().isEmpty())
        blank.push_back(name(tabs) + "[" + std::to_string(i) + "]");
    }
  }
  return blank;
}

using InterfaceTextsTest = testing::ProgramTest;

// The blank controls of every window in both interface languages.
std::set<std::string> BlankControlsOfTheProgram() {
  std::set<std::string> blank;
  for (TLangIndex lang : {kLangPolish, kLangEnglish}) {
    Settings().SetInterfaceLanguage(lang);
    for (QWidget* window : QApplication::topLevelWidgets()) {
      const QString name = window->objectName();
      // The splash has no texts; the spelling windows start their work as
      // they are shown.
      if (!name.startsWith(u"frm"_qs) || name == u"frmIntro"_qs || name == u"frmPisownia2"_qs ||
          name == u"frmPisownia"_qs)
        continue;
      // As the user sees it: some windows take their texts as they open;
      // every page of a tabbed window in its turn.
      window->show();
      QApplication::processEvents();
      const auto collect = [&] {
        for (const std::string& control : BlankControls(*window))
          blank.insert((lang == kLangPolish ? "Polish " : "English ") + control);
      };
      collect();
      for (QTabWidget* tabs : window->findChildren<QTabWidget*>()) {
        const int current = tabs->currentIndex();
        for (int i = 0; i < tabs->count(); ++i) {
          if (!tabs->isTabVisible(i)) continue;
          tabs->setCurrentIndex(i);
          QApplication::processEvents();
          collect();
        }
        tabs->setCurrentIndex(current);
      }
      window->hide();
    }
  }
  return blank;
}

// The dictionary's own windows take their texts in the dictionary program,
// the translator's in the translator: a control is blank when it is blank in
// both.
TEST_F(InterfaceTextsTest, NoWindowHasABlankCaptionInEitherLanguage) {
  Start();
  const std::set<std::string> translator = BlankControlsOfTheProgram();
  FreeForms();
  Start({"/slzewen"});
  const std::set<std::string> dictionary = BlankControlsOfTheProgram();
  // Given their texts by the command that opens them, by what they show.
  const std::set<std::string> titledOnOpening = {
      "frmFun title",
      "frmFun.lblFun",
      "frmSlownikiArchiwizacja title",
      "frmSlownikiArchiwizacja.lblSlowniki",
      "frmSlownikiUzytkownikaDodaj title",
      "frmSlownikiUzytkownikaDodaj.btnAnuluj",
      "frmSlownikiUzytkownikaDodaj.lblOpis",
      "frmSlownikiUzytkownikaDodaj.lblPlik",
      "frmPytanie.lblPytanie",
      "frmTlumaczReczne.lblWyrazTlum"};
  for (const std::string& control : translator) {
    if (!dictionary.contains(control)) continue;
    const std::string unnamed = control.substr(control.find(' ') + 1);
    if (titledOnOpening.contains(unnamed)) continue;
    ADD_FAILURE() << control;
  }
}

}  // namespace
}  // namespace zendra
