// The meanings of a target word: the word link under the mouse, its source
// word's entries found through the word forms, the meanings put into the
// target word's form, the menus and the dictionary pane; and the corrections
// built on them: the click mode of the pane, the word replacement in its
// letter case and the two submenus that store the choice.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QMenu>
#include <QTest>
#include <QTextCursor>
#include <QTextEdit>
#include <filesystem>
#include <functional>
#include <vector>

#include "configuration/settings.h"
#include "dictionaries/dictionary_set.h"
#include "dictionaries/main_dictionary.h"
#include "foundation/char_set.h"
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
    WindowMeaningChosen = w->Slots.MeaningChosen;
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
  // The window's own handling of a chosen meaning.
  std::function<void(QAction*, int)> WindowMeaningChosen;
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

namespace zendra {
namespace {

// The corrections, over "Big houses" translated as "Duże domy" ("houses" is
// source word 1, "domy" target word 1).
class TargetWordCorrectionTest : public TargetWordMenuTest {
 protected:
  void SetUp() override {
    TargetWordMenuTest::SetUp();
    w->Slots.MeaningChosen = WindowMeaningChosen;
    ASSERT_TRUE(testing::ShowActive(*w));
    w->redTop->setPlainText(QStringLiteral("Big houses"));
    TSledzSlowa links;
    links.Add({.Start = 0, .End = 3, .Number = 0});
    links.Add({.Start = 4, .End = 10, .Number = 1});
    w->SourceTracker.AddSegment(0, 10, std::move(links));
    TTransUstawienia& settings = Settings();
    settings.SledzSlowa = true;
    settings.SledzZdania = false;
    settings.SetDictionaryPane(0);
    QApplication::processEvents();
  }
  QAction* ClickMode() const { return w->Component<QAction>("mniAutokorektaWOknie"); }
  QTextEdit* Pane() const { return w->Panes->redTransSlownik; }
  // The mouse over Position of Edit, its point in the viewport.
  static QPoint MouseAt(QTextEdit* Edit, int Position) {
    QTextCursor c(Edit->document());
    c.setPosition(Position);
    const QPoint point = Edit->cursorRect(c).center() + QPoint(2, 0);
    QCursor::setPos(Edit->viewport()->mapToGlobal(point));
    return point;
  }
  bool Press() const {
    bool handled = false;
    w->HandleMouseDown(handled);
    return handled;
  }
  static std::pair<int, int> Selection(const QTextEdit* Edit) {
    const QTextCursor c = Edit->textCursor();
    return {c.selectionStart(), c.selectionEnd()};
  }
  QString Target() const { return PaneText(*w->redBottom->document()); }
};

TEST_F(TargetWordCorrectionTest, TheReplacementTakesTheLetterCaseOfTheWord) {
  struct Row {
    const char* Written;
    const char16_t* Meaning;
    const char* Expected;
  };
  const Row rows[] = {
      {"Dom", u"budynek", "Budynek"}, {"DOM", u"budynek", "BUDYNEK"}, {"dom", u"budynek", "budynek"}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.Written);
    w->redBottom->setPlainText(QString::fromLatin1(r.Written) + QStringLiteral(" stoi"));
    TEdytorInfo info;
    info.Start = 0;
    info.Length = 3;
    w->ReplaceTargetWord(info, r.Meaning);
    EXPECT_EQ(Target(), QString::fromLatin1(r.Expected) + QStringLiteral(" stoi"));
    EXPECT_EQ(info.Length, 7);
  }
}

TEST_F(TargetWordCorrectionTest, ALockedWordIsReplacedByTheClickedPaneLine) {
  ASSERT_TRUE(w->Panes->pnlTransSlownik->isHidden());
  ClickMode()->trigger();
  ASSERT_TRUE(ClickMode()->isChecked());

  // A word without a linked source word locks nothing.
  const QPoint unlinked = MouseAt(w->redBottom, 1);
  w->TargetMouseMove(unlinked.x(), unlinked.y());
  EXPECT_EQ(w->TargetWordInfo.Start, -1);
  EXPECT_FALSE(Press());
  EXPECT_FALSE(w->TargetWordLocked);

  // Following the mouse: the pane lists the word's meanings.
  const QPoint onWord = MouseAt(w->redBottom, 6);
  w->TargetMouseMove(onWord.x(), onWord.y());
  EXPECT_EQ(QApplication::focusWidget(), w->redBottom);
  EXPECT_EQ(PaneText(*Pane()->document()), QStringLiteral("houses\r\rdomy\rbudynki\r"));
  EXPECT_EQ(w->TargetWordInfo.Start, 5);

  // The click locks it, selects it, and its source word; the pane shows on
  // the right.
  EXPECT_TRUE(Press());
  EXPECT_TRUE(w->TargetWordLocked);
  EXPECT_EQ(Selection(w->redBottom), std::pair(5, 9));
  EXPECT_EQ(Selection(w->redTop), std::pair(4, 10));
  EXPECT_EQ(Settings().SlownikWOknie, 2);
  EXPECT_FALSE(w->Panes->pnlTransSlownik->isHidden());
  QApplication::processEvents();

  // The pane follows the line under the mouse.
  const int line = static_cast<int>(PaneText(*Pane()->document()).indexOf(QStringLiteral("budynki")));
  const QPoint onLine = MouseAt(Pane(), line + 1);
  w->redTransSlownikMouseMove(onLine.x(), onLine.y());
  EXPECT_EQ(w->PaneLineInfo.Text, u"budynki");
  EXPECT_EQ(Selection(Pane()), std::pair(line, line + 7));
  // Within the same line nothing is selected again.
  QTextCursor collapsed = Pane()->textCursor();
  collapsed.clearSelection();
  Pane()->setTextCursor(collapsed);
  const QPoint further = MouseAt(Pane(), line + 4);
  w->redTransSlownikMouseMove(further.x(), further.y());
  EXPECT_FALSE(Pane()->textCursor().hasSelection());

  // A click on the line replaces the word, which stays locked and selected.
  MouseAt(Pane(), line + 4);
  Press();
  EXPECT_EQ(Target(), QStringLiteral("Duże budynki"));
  EXPECT_TRUE(w->TargetWordLocked);
  EXPECT_EQ(Selection(w->redBottom), std::pair(5, 12));

  // Past the end of a line: no line, and a click replaces nothing.
  const QPoint pastEnd(Pane()->viewport()->width() - 3, onLine.y());
  QCursor::setPos(Pane()->viewport()->mapToGlobal(pastEnd));
  w->redTransSlownikMouseMove(pastEnd.x(), pastEnd.y());
  EXPECT_TRUE(w->PaneLineInfo.Text.empty());
  Press();
  EXPECT_EQ(Target(), QStringLiteral("Duże budynki"));

  // A click in the target pane unlocks and reaches the pane.
  MouseAt(w->redBottom, 2);
  EXPECT_FALSE(Press());
  EXPECT_FALSE(w->TargetWordLocked);

  // The pane the click mode put up goes with it.
  ClickMode()->trigger();
  EXPECT_FALSE(ClickMode()->isChecked());
  EXPECT_EQ(Settings().SlownikWOknie, 0);
  EXPECT_TRUE(w->Panes->pnlTransSlownik->isHidden());
}

TEST_F(TargetWordCorrectionTest, AConfiguredPaneStaysWhenTheClickModeGoes) {
  Settings().SetDictionaryPane(1);
  ClickMode()->trigger();
  ClickMode()->trigger();
  EXPECT_EQ(Settings().SlownikWOknie, 1);
  EXPECT_FALSE(w->Panes->pnlTransSlownik->isHidden());
  // Outside the click mode the pane shows no selection.
  Pane()->setPlainText(QStringLiteral("dom"));
  QTextCursor all(Pane()->document());
  all.select(QTextCursor::Document);
  Pane()->setTextCursor(all);
  EXPECT_FALSE(Pane()->textCursor().hasSelection());
}

TEST_F(TargetWordCorrectionTest, CopyLeavesOutThePanesHiddenTextAndCopiesOtherEditsAsTheyAre) {
  Settings().SetDictionaryPane(2);
  QApplication::processEvents();
  Pane()->setPlainText(QStringLiteral("dom [x] budynek"));
  w->PaneHiddenRanges = {QStringLiteral("4:8")};
  QTextCursor all(Pane()->document());
  all.select(QTextCursor::Document);
  // The click mode allows the pane a selection.
  ClickMode()->trigger();
  w->TargetWordLocked = true;
  Pane()->setTextCursor(all);
  Pane()->setFocus();
  QTest::keyClick(Pane(), Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("dom budynek"));

  QTextCursor big(w->redTop->document());
  big.setPosition(0);
  big.setPosition(3, QTextCursor::KeepAnchor);
  w->redTop->setTextCursor(big);
  w->redTop->setFocus();
  w->Component<QAction>("actKopiuj2")->trigger();
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("Big"));
}

TEST_F(TargetWordCorrectionTest, TheSubmenusStoreTheMeaningFirstOrForTheActiveProfiles) {
  TTransUstawienia& settings = Settings();
  const int code = settings.Profiles.GetProfile(1)->Code;
  settings.Profiles.SelectDomains(TCharSet::Of(static_cast<std::uint8_t>(code)));
  const TEdytorInfo at = At(6);
  w->redBottomMouseUp(Qt::RightButton, at.X, at.Y);
  ASSERT_EQ(Popped, std::vector<QString>{"pmnZnaczenia"});
  ASSERT_EQ(Captions(Menu("pmiTlumaczZawsze")), (QStringList{"houses", "domy", "budynki"}));
  const auto meanings = [] {
    std::vector<std::pair<std::string, TCharSet>> found;
    int index = 0;
    if (!UserDictionary().FindHeadword("houses", index)) return found;
    const TTransSlownikSlowo& entry = UserDictionary().GetEntry(index);
    for (int s = 0; s < entry.Subrecords.Count(); ++s) {
      const auto& sub = *entry.Subrecords.Item(s);
      for (int m = 0; m < sub.Meanings.Count(); ++m)
        found.emplace_back(sub.Meanings.Item(m)->Words.at(0), sub.Meanings.Item(m)->Qualifiers);
    }
    return found;
  };

  Menu("pmiTlumaczProfil")->actions().at(1)->trigger();
  EXPECT_EQ(Target(), QStringLiteral("Duże domy"));
  Menu("pmiTlumaczZawsze")->actions().at(2)->trigger();
  EXPECT_EQ(Target(), QStringLiteral("Duże budynki"));
  const auto stored = meanings();
  ASSERT_EQ(stored.size(), 2u);
  // "Always" went first, in the general domain; the profile's stayed after.
  EXPECT_EQ(stored[0].first, "budynki");
  EXPECT_EQ(stored[0].second, TCharSet::Of(0));
  EXPECT_EQ(stored[1].first, "domy");
  EXPECT_EQ(stored[1].second, settings.Profiles.GetActiveDomains());
  EXPECT_NE(stored[1].second, TCharSet::Of(0));
}

}  // namespace
}  // namespace zendra
