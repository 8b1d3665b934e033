// The meanings of a target word: the word link under the mouse, its source
// word's entries found through the word forms, the meanings put into the
// target word's form, the menus and the dictionary pane.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTextCursor>
#include <QTextEdit>
#include <filesystem>
#include <vector>

#include "foundation/rich/rich_edit.h"
#include "foundation/word_classes.h"
#include "program_fixture.h"
#include "translator/main_form.h"
#include "translator/translation_panes.h"
#include "utterance/output_state.h"

namespace zendra {
namespace {

// "houses" read twice as a form of "house" (classes 1 and 4, both nouns).
class TargetWordMenuTest : public testing::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    for (const char* name : {"engpol3.sg", "eng3.so"})
      std::filesystem::copy_file(std::filesystem::path(ZENDRA_MEANINGS_FIXTURE) / name,
                                 ProgramFolder / name);
    Start();
    ASSERT_TRUE(frmMain);
    w = frmMain.data();
    w->show();
    w->Slots.PopupMenu = [this](QMenu* Menu) { Popped.push_back(Menu->objectName()); };
    w->Slots.MeaningChosen = [this](QAction* Item, int Menu) { Chosen.push_back({Item, Menu}); };
    // "Duże domy": "domy" came from "houses", written in the nominative plural.
    w->redBottom->setPlainText(QStringLiteral("Duże domy"));
    TOutputState state;
    state.Record.Number = 2;
    state.Record.Case = 1;
    state.Record.Gender = 1;
    state.Record.Person = 3;
    state.Record.PartOfSpeechMark[0] = static_cast<char>(kPosNoun);
    TSledzSlowa links;
    links.Add({.Start = 0, .End = 4, .Number = 0});  // no texts: not a valid link
    links.Add({.Start = 5,
               .End = 9,
               .Number = 1,
               .BaseText = "house",
               .WordText = "houses",
               .Form = EncodeOutputState(state)});
    w->TargetTracker.AddSegment(0, 9, std::move(links));
    QApplication::processEvents();
  }

  // The middle of character Position of redBottom, in its viewport.
  TEdytorInfo At(int Position) const {
    QTextCursor c(w->redBottom->document());
    c.setPosition(Position);
    const QRect left = w->redBottom->cursorRect(c);
    c.setPosition(Position + 1);
    const QRect right = w->redBottom->cursorRect(c);
    TEdytorInfo info;
    info.X = (left.left() + right.left()) / 2;
    info.Y = left.center().y();
    return info;
  }
  QMenu* Menu(const char* Name) const { return w->Component<QMenu>(Name); }
  static QStringList Captions(const QMenu* Menu) {
    QStringList captions;
    for (const QAction* item : Menu->actions()) captions << item->text();
    return captions;
  }

  TfrmMain* w = nullptr;
  std::vector<QString> Popped;
  std::vector<std::pair<QAction*, int>> Chosen;
};

TEST_F(TargetWordMenuTest, MeaningsComeInTheWordsFormOnceEachUnderItsSourceForm) {
  TEdytorInfo info = At(6);
  w->ShowTargetWordMeanings(info, true, true);
  EXPECT_EQ(info.Start, 5);
  EXPECT_EQ(info.Length, 4);
  // The second reading finds the same meanings; they are listed once.
  // The built items come before the menu's own three.
  const QStringList all = Captions(Menu("pmnZnaczenia"));
  ASSERT_EQ(all.size(), 6);
  EXPECT_EQ(all.mid(0, 3), (QStringList{"houses", "domy", "budynki"}));
  EXPECT_EQ(Captions(Menu("pmiTlumaczZawsze")), (QStringList{"houses", "domy", "budynki"}));
  EXPECT_EQ(Captions(Menu("pmiTlumaczProfil")), (QStringList{"houses", "domy", "budynki"}));
  QAction* header = Menu("pmnZnaczenia")->actions().first();
  EXPECT_TRUE(header->font().bold());
  EXPECT_EQ(Menu("pmnZnaczenia")->defaultAction(), header);
  for (const QAction* item : Menu("pmiTlumaczProfil")->actions())
    EXPECT_EQ(item->data().toInt(), kPosNoun);
  EXPECT_EQ(PaneText(*w->Panes->redTransSlownik->document()),
            QStringLiteral("houses\r\rdomy\rbudynki\r"));
  EXPECT_EQ(Popped, std::vector<QString>{"pmnZnaczenia"});

  // Each item tells its menu to the word replacement.
  Menu("pmiTlumaczZawsze")->actions().at(2)->trigger();
  ASSERT_EQ(Chosen.size(), 1u);
  EXPECT_EQ(Chosen[0].first->text(), "budynki");
  EXPECT_EQ(Chosen[0].second, 1);
}

TEST_F(TargetWordMenuTest, TheSameWordAgainKeepsTheListsAndASelectionOpensTheChangeMenu) {
  TEdytorInfo info = At(6);
  w->ShowTargetWordMeanings(info, false, false);
  const QList<QAction*> built = Menu("pmnZnaczenia")->actions();
  EXPECT_TRUE(Popped.empty());

  QTextCursor selection(w->redBottom->document());
  selection.setPosition(5);
  selection.setPosition(9, QTextCursor::KeepAnchor);
  w->redBottom->setTextCursor(selection);
  TEdytorInfo again = At(7);
  again.Start = info.Start;
  again.Length = info.Length;
  w->ShowTargetWordMeanings(again, true, false);
  EXPECT_EQ(Menu("pmnZnaczenia")->actions(), built);
  EXPECT_EQ(Popped, std::vector<QString>{"pmnMain"});
  // pmiZmien holds copies: the meanings, the separator and both submenus.
  const QList<QAction*> copies = Menu("pmiZmien")->actions();
  ASSERT_EQ(copies.size(), 6);
  EXPECT_EQ(copies[1]->text(), "domy");
  EXPECT_TRUE(copies[3]->isSeparator());
  ASSERT_NE(copies[4]->menu(), nullptr);
  EXPECT_EQ(Captions(copies[4]->menu()), (QStringList{"houses", "domy", "budynki"}));
  EXPECT_EQ(Menu("pmiZmien")->defaultAction(), copies[0]);
  // A copy's click is the original's.
  copies[1]->trigger();
  ASSERT_EQ(Chosen.size(), 1u);
  EXPECT_EQ(Chosen[0].first, built[1]);
  EXPECT_EQ(Chosen[0].second, 0);
}

TEST_F(TargetWordMenuTest, AWordWithoutAValidLinkEmptiesTheLists) {
  TEdytorInfo info = At(6);
  w->ShowTargetWordMeanings(info, false, true);
  ASSERT_EQ(Menu("pmnZnaczenia")->actions().size(), 6);

  // "Duże" was written without the texts of its source word.
  TEdytorInfo other = At(1);
  w->ShowTargetWordMeanings(other, true, true);
  EXPECT_EQ(other.Start, -1);
  EXPECT_EQ(Menu("pmnZnaczenia")->actions().size(), 3);
  EXPECT_TRUE(Menu("pmiTlumaczZawsze")->actions().isEmpty());
  EXPECT_TRUE(PaneText(*w->Panes->redTransSlownik->document()).isEmpty());
  // Nothing to offer: the main pop-up, with an empty change menu.
  EXPECT_EQ(Popped, std::vector<QString>{"pmnMain"});
  EXPECT_TRUE(Menu("pmiZmien")->actions().isEmpty());
}

}  // namespace
}  // namespace zendra
