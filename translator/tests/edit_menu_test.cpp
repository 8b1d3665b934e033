// The Edit menu acts on the pane that has the keyboard, with the usual keys;
// Ctrl+O opens; the format bar and the direction buttons show pictures and
// hints; Format -> Font sets the colour too.
#include <gtest/gtest.h>

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeySequence>
#include <QMenu>
#include <QTest>
#include <QTextCursor>
#include <QToolButton>

#include "configuration/settings.h"
#include "main_window_fixture.h"
#include "translator/dictionary_form.h"
#include "translator/format_icons.h"
#include "translator/main_captions.h"
#include "translator/main_documents.h"

namespace zendra {
namespace {

class EditMenuTest : public testing::MainWindowTest {
 protected:
  QAction* Action(const char* Name) const { return w->Component<QAction>(Name); }
  void Select(QTextEdit* Pane, int From, int To) {
    // The anchor is set at From and the cursor dragged to To, so To itself is not included: 3 to 7
    // in "one two" selects " two".
    QTextCursor c(Pane->document());
    c.setPosition(From);
    c.setPosition(To, QTextCursor::KeepAnchor);
    Pane->setTextCursor(c);
  }
  void Focus(QTextEdit* Pane) {
    Pane->setFocus();
    // Called outright as well, so the window knows its active pane even when no focus event
    // arrives, for instance while it is not shown.
    w->redActivate(Pane);
  }
  // Inserting through the cursor leaves a step that can be undone, whereas setPlainText() would
  // clear the undo history.
  void Type(QTextEdit* Pane, const QString& Text) { Pane->textCursor().insertText(Text); }
};

TEST_F(EditMenuTest, EveryEditCommandIsInTheMenuWithItsUsualKeys) {
  const struct {
    const char* Name;
    QKeySequence::StandardKey Key;
  } kRows[] = {
      {"actCofnij", QKeySequence::Undo},
      {"actPonow", QKeySequence::Redo},
      {"actWytnij", QKeySequence::Cut},
      {"actKopiuj", QKeySequence::Copy},
      {"actWklej", QKeySequence::Paste},
      {"actWyczysc", QKeySequence::Delete},
      {"actZaznaczWszystko", QKeySequence::SelectAll},
      {"actOtworz", QKeySequence::Open},
  };
  // The open command is not an editing one, so the actions of both menus are joined and each
  // command may be in either.
  const QList<QAction*> menu =
      w->Component<QMenu>("mniEdycja")->actions() + w->Component<QMenu>("mniPlik")->actions();
  for (TLangIndex lang : {kLangPolish, kLangEnglish}) {
    // The rows are checked again after each switch, since a change of language must not lose a
    // caption or a shortcut.
    Settings().SetInterfaceLanguage(lang);
    for (const auto& row : kRows) {
      SCOPED_TRACE(row.Name);
      QAction* action = Action(row.Name);
      ASSERT_NE(action, nullptr);
      EXPECT_TRUE(menu.contains(action));
      EXPECT_TRUE(action->isVisible());
      EXPECT_TRUE(action->isEnabled());
      EXPECT_FALSE(action->text().isEmpty());
      // A platform may define no keys for a standard command, and constFirst() must not be called
      // on an empty list.
      ASSERT_FALSE(QKeySequence::keyBindings(row.Key).isEmpty());
      EXPECT_TRUE(action->shortcuts().contains(QKeySequence::keyBindings(row.Key).constFirst()));
    }
  }
}

TEST_F(EditMenuTest, TheCommandsActOnThePaneThatHasTheKeyboard) {
  for (QTextEdit* pane : {w->redTop, w->redBottom}) {
    SCOPED_TRACE(pane->objectName().toStdString());
    QTextEdit* other = pane == w->redTop ? w->redBottom : w->redTop;
    // Filled with known text, so a command that reaches the wrong pane shows up in the last check
    // of the loop.
    other->setPlainText(QStringLiteral("untouched"));
    pane->clear();
    Focus(pane);
    Type(pane, QStringLiteral("one two"));

    Action("actZaznaczWszystko")->trigger();
    EXPECT_EQ(pane->textCursor().selectedText(), QStringLiteral("one two"));
    Action("actWytnij")->trigger();
    EXPECT_EQ(Text(pane), QString());
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("one two"));
    Action("actCofnij")->trigger();
    EXPECT_EQ(Text(pane), QStringLiteral("one two"));
    Action("actPonow")->trigger();
    EXPECT_EQ(Text(pane), QString());
    // Brings the text back after the redo cut it again, as the selection below needs "one two".
    Action("actCofnij")->trigger();

    Select(pane, 3, 7);
    Action("actWyczysc")->trigger();
    EXPECT_EQ(Text(pane), QStringLiteral("one"));
    EXPECT_EQ(Text(other), QStringLiteral("untouched"));
  }
}

TEST_F(EditMenuTest, ControlOOpensADocument) {
  // The key press becomes a shortcut only in an active window, so the test stops here if the
  // window cannot be activated.
  ASSERT_TRUE(testing::ShowActive(*w));
  Focus(w->redTop);
  QTest::keyClick(w->redTop, Qt::Key_O, Qt::ControlModifier);
  // The fixture records the request for a file dialog. The size is asserted first because the next
  // lines read Dialogs[0].
  ASSERT_EQ(Dialogs.size(), 1u);
  EXPECT_EQ(Dialogs[0].Name, QStringLiteral("dlgPlikOtworz"));
  EXPECT_FALSE(Dialogs[0].Save);
}

TEST_F(EditMenuTest, FormatButtonsAndDirectionButtonsShowPicturesAndHints) {
  for (TLangIndex lang : {kLangPolish, kLangEnglish}) {
    Settings().SetInterfaceLanguage(lang);
    for (const char* name : FormatControlNames()) {
      auto* button = qobject_cast<QToolButton*>(w->Component(name));
      if (button == nullptr) continue;  // the font combos
      SCOPED_TRACE(name);
      EXPECT_FALSE(button->icon().isNull());
      EXPECT_FALSE(button->toolTip().isEmpty());
    }
    for (const char* name : {"btnKierunek1", "btnKierunek2", "btnTlumacz"}) {
      SCOPED_TRACE(name);
      auto* button = w->Component<QToolButton>(name);
      EXPECT_FALSE(button->icon().isNull());
      EXPECT_FALSE(button->toolTip().isEmpty());
    }
    // The dictionary window's direction buttons (their hints belong to the
    // dictionary program).
    ASSERT_TRUE(frmSlownikZew);
    for (const char* name : {"btnSlownikAng", "btnSlownikPol"})
      EXPECT_FALSE(frmSlownikZew->Component<QToolButton>(name)->icon().isNull()) << name;
  }
  // Without an icon theme the drawn pictures stand in.
  for (int tag = 2; tag <= 10; ++tag) EXPECT_FALSE(DrawnFormatIcon(tag).isNull()) << tag;
}

TEST_F(EditMenuTest, TheFontCommandSetsTheColourOfTheSelection) {
  // Replaces the dialog: it changes the font and colour it was handed, and returning true accepts
  // them.
  w->DocumentSlots.RunFontColourDialog = [](QFont& Font, QColor& Colour) {
    Font.setBold(true);
    Colour = QColor(200, 10, 20);
    return true;
  };
  Focus(w->redTop);
  Type(w->redTop, QStringLiteral("red word"));
  Select(w->redTop, 0, 3);
  Action("actCzcionka")->trigger();
  QTextCursor at(w->redTop->document());
  // charFormat() describes the character before the cursor, so position 2 tests the "e" of the
  // selected "red" and position 6 the "o" of "word", which must keep its colour.
  at.setPosition(2);
  EXPECT_EQ(at.charFormat().foreground().color(), QColor(200, 10, 20));
  EXPECT_TRUE(at.charFormat().font().bold());
  at.setPosition(6);
  EXPECT_NE(at.charFormat().foreground().color(), QColor(200, 10, 20));
}

}  // namespace
}  // namespace zendra
