// The panes of the main window: editing and the trackers, the selection and
// the translate commands, the dictionary pane that follows the caret, the
// format toolbar, the hard-wrap test, the clipboard watch and the export.
#include <gtest/gtest.h>

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextList>
#include <QToolButton>
#include <filesystem>
#include <functional>

#include "configuration/ui/ui_text.h"
#include "main_window_fixture.h"
#include "stub_engine.h"
#include "translator/dictionary_form.h"
#include "translator/main_documents.h"
#include "translator/synchronize_qt.h"
#include "translator/translation_panes.h"

namespace zendra {
namespace {

// Drives the main window through carets, selections, actions and the clipboard, then checks the
// texts, trackers, settings and messages that result. Most tests fill a pane, move the caret with
// Select and look at what the window did in answer, so the order of settings, activation and
// selection matters. Settings() and frmSlownikZew are shared state outside the window, and the
// tests set the values they rely on before the caret moves. ClipboardImportTest adds a stub engine
// and a switchable "application is active" answer, and the export test swaps in a host that only
// records.
class MainEditingTest : public testing::MainWindowTest {
 protected:
  // Called without copy options, copy_file throws when the target exists, so the program folder
  // must not hold these two files yet.
  void BeforeStart() override {
    for (const char* name : {"engpol3.sg", "poleng3.sg"})
      std::filesystem::copy_file(std::filesystem::path(ZENDRA_WINDOW_FIXTURE) / name,
                                 ProgramFolder / name);
  }

  // The first setPosition places the anchor and the second drags the caret away from it; equal
  // positions give a bare caret. Nothing reaches the pane until setTextCursor, as the cursor is a
  // separate object. A paragraph break counts as one position: in "ab.\ncd." the range 4..7 is
  // "cd.".
  void Select(QTextEdit* Pane, int From, int To) {
    QTextCursor c(Pane->document());
    c.setPosition(From);
    c.setPosition(To, QTextCursor::KeepAnchor);
    Pane->setTextCursor(c);
  }
  QAction* Action(const char* Name) const { return w->Component<QAction>(Name); }
  // A cursor without a selection reports the format of the character before it, so position 1
  // reads the first character of the text.
  QTextCharFormat CharAt(QTextEdit* Pane, int Position) const {
    QTextCursor c(Pane->document());
    c.setPosition(Position);
    return c.charFormat();
  }
  // The dictionary window shown with a list of a few rows.
  TfrmSlownikZew& ShowDictionaryWindow() {
    TfrmSlownikZew& d = *frmSlownikZew;
    d.show();
    d.resize(500, 260);
    QApplication::processEvents();
    // Called by hand after the events of show and resize have run, so it works from the final size
    // of the window.
    d.pnlSlownikMainResize();
    return d;
  }
};

TEST_F(MainEditingTest, TypingMovesThePanesTrackerAndForgetsTheTrackedPair) {
  w->show();
  for (QTextEdit* pane : {w->redTop, w->redBottom}) {
    SCOPED_TRACE(pane->objectName().toStdString());
    const int side = pane == w->redTop ? 0 : 1;
    TSledzOkno& tracker = side == 0 ? w->SourceTracker : w->TargetTracker;
    TSledzOkno& other = side == 0 ? w->TargetTracker : w->SourceTracker;
    pane->setPlainText(QStringLiteral("ab. cd."));
    // Both trackers get the same segments, 0..3 for "ab." and 4..7 for "cd.", so the one of the
    // untouched pane serves as a control. This follows setPlainText, which is an edit itself, and
    // Clear drops what the first pass left.
    for (TSledzOkno* t : {&tracker, &other}) {
      t->Clear();
      t->AddSegment(0, 3, {});
      t->AddSegment(4, 7, {});
      t->SetTextLength(7);
    }
    // Reset after setPlainText, so that a raised flag at the end can only come from the typing.
    Settings().Documents[static_cast<std::size_t>(side)].Modified = false;
    // The tracking holds the pair, so only the edit may forget it.
    w->TrackingSelection = true;
    w->TrackedSourceSegment = 1;
    w->TrackedTargetSegment = 1;
    Select(pane, 1, 1);
    pane->setFocus();
    QTest::keyClicks(pane, QStringLiteral("xy"));
    EXPECT_EQ(PaneText(*pane->document()), QStringLiteral("axyb. cd."));
    // Two characters typed at position 1 fall inside the first segment and push the second from
    // 4..7 to 6..9. The other pane's tracker must still start its second segment at 4.
    EXPECT_EQ(tracker.GetSegment(1).Start, 6);
    EXPECT_EQ(tracker.GetSegment(1).End, 9);
    EXPECT_EQ(other.GetSegment(1).Start, 4);
    EXPECT_EQ(w->TrackedSourceSegment, -1);
    EXPECT_EQ(w->TrackedTargetSegment, -1);
    EXPECT_TRUE(Settings().Documents[static_cast<std::size_t>(side)].Modified);
    w->TrackingSelection = false;
  }
}

TEST_F(MainEditingTest, TheSelectionEnablesTheTranslateCommands) {
  struct Row {
    bool TargetActive;
    int From, To;
    bool Selection, CurrentSentence;
  };
  // The text is selected in the source pane in every row, also while the target pane is active.
  // The selection command follows from From and To being different, the sentence command from the
  // source pane being active.
  const Row rows[] = {
      {false, 0, 2, true, true},
      {false, 2, 2, false, true},
      {true, 0, 2, true, false},
      {true, 2, 2, false, false},
  };
  // Shown, as the work that builds the command shows it.
  Action("actTlumaczBiezaceZdanie")->setVisible(true);
  w->redTop->setPlainText(QStringLiteral("ab. cd."));
  for (const Row& r : rows) {
    SCOPED_TRACE(::testing::Message() << r.TargetActive << " " << r.From << ".." << r.To);
    w->redActivate(r.TargetActive ? w->redBottom : w->redTop);
    // The rows alternate between a range and a bare caret, so each call really changes the
    // selection and the commands are worked out anew.
    Select(w->redTop, r.From, r.To);
    EXPECT_EQ(Action("actTlumaczZaznaczenie")->isEnabled(), r.Selection);
    EXPECT_EQ(Action("actTlumaczBiezaceZdanie")->isEnabled(), r.CurrentSentence);
  }

  // Retranslation and the archive are offered only for the pair the
  // tracking selected.
  for (const bool tracking : {true, false}) {
    SCOPED_TRACE(tracking ? "tracking" : "not tracking");
    w->TrackingSelection = tracking;
    w->TrackedSourceSegment = 0;
    w->TrackedTargetSegment = 0;
    // The two passes use different ranges, 1..3 and 2..3, so the second is a change as well. Both
    // start with the pair set to 0; without TrackingSelection the change of selection resets it to
    // -1 and the two commands disappear.
    Select(w->redTop, tracking ? 1 : 2, 3);
    for (const char* name : {"actPonowniePrzetlumacz", "actDodajZdanieDoArchiwum"}) {
      EXPECT_EQ(Action(name)->isVisible(), tracking) << name;
      EXPECT_EQ(Action(name)->isEnabled(), tracking) << name;
    }
    EXPECT_EQ(w->TrackedSourceSegment, tracking ? 0 : -1);
  }
}

TEST_F(MainEditingTest, TheWordAtTheCaretIsShownInTheDictionaryWindowAndPane) {
  TfrmSlownikZew& dictionary = ShowDictionaryWindow();
  // Neither the pane nor a following window: nothing is looked up.
  Settings().PokazujBiezaceSlowoWSlowniku = false;
  w->redTop->setPlainText(QStringLiteral("the house  stands"));
  // Position 6 lies inside "house", which spans 4 to 9, so an empty search edit is due to the
  // setting and the hidden pane and not to a caret without a word.
  Select(w->redTop, 6, 6);
  EXPECT_TRUE(dictionary.SearchEdit->text().isEmpty());
  EXPECT_TRUE(w->LookupHistory.isEmpty());

  // The setting stays off: a visible pane is enough to start the lookup. The caret then goes from
  // 6 to 7, since it has to move for the word to be noticed.
  w->Panes->pnlTransSlownik->show();
  Select(w->redTop, 7, 7);
  EXPECT_EQ(dictionary.SearchEdit->text(), QStringLiteral("house"));
  EXPECT_EQ(dictionary.ShownHeadword, "house");
  EXPECT_TRUE(PaneText(*w->Panes->redTransSlownik->document()).contains(QStringLiteral("dom")));
  EXPECT_EQ(w->LookupHistory, QStringList{QStringLiteral("house")});
  // The same word again is no new entry; a blank is no word.
  Select(w->redTop, 9, 9);
  // Position 9 is the end of "house" and still touches it; position 10 lies between the two blanks
  // and touches no word.
  Select(w->redTop, 10, 10);
  EXPECT_EQ(w->LookupHistory, QStringList{QStringLiteral("house")});
}

TEST_F(MainEditingTest, TheLookupHistoryKeepsTheNewestTwentyWords) {
  ShowDictionaryWindow();
  w->Panes->pnlTransSlownik->show();
  QStringList words;
  for (int i = 0; i < 25; ++i) words << QStringLiteral("w%1").arg(i);
  w->redTop->setPlainText(words.join(u' '));
  int position = 0;
  for (const QString& word : words) {
    Select(w->redTop, position, position);
    // Moves to the start of the next word, past one blank: "w0" starts at 0, "w1" at 3, and "w10",
    // after ten words of two letters, at 30.
    position += static_cast<int>(word.size()) + 1;
  }
  // Of 25 lookups the five oldest, w0 to w4, are dropped, which leaves w24 in front and w5 at the
  // back. The size is asserted because front and back need a list that is not empty.
  ASSERT_EQ(w->LookupHistory.size(), 20);
  EXPECT_EQ(w->LookupHistory.front(), QStringLiteral("w24"));
  EXPECT_EQ(w->LookupHistory.back(), QStringLiteral("w5"));
}

TEST_F(MainEditingTest, FormatToolbarControlsChangeTheSelectionByTag) {
  QTextEdit* pane = w->redTop;
  // The tag doubles as the index into FormatControlNames, so the table below can name a control by
  // the number it hands to FormatChange.
  const auto button = [this](int Tag) {
    return w->Component<QToolButton>(FormatControlNames()[static_cast<std::size_t>(Tag)]);
  };
  // Prepare puts the control into the wanted state, FormatChange(Tag) applies it to the selection,
  // and Holds reads the result back from the document. An empty Prepare means the tag alone
  // decides the outcome.
  struct Row {
    int Tag;
    std::function<void()> Prepare;
    std::function<bool()> Holds;
  };
  // Taken from the combo box itself, so the row does not depend on which fonts the machine has.
  const QString family = w->cmbCzcionka->itemText(w->cmbCzcionka->count() - 1);
  const auto block = [pane] { return pane->document()->firstBlock().blockFormat(); };
  double sizeBefore = 0;
  const Row rows[] = {
      {0, [&] { w->cmbCzcionka->setCurrentText(family); },
       [&] { return CharAt(pane, 1).fontFamilies().toStringList().contains(family); }},
      {1, [&] { w->cmbCzcionkaRozmiar->setEditText(QStringLiteral("17")); },
       [&] { return CharAt(pane, 1).fontPointSize() == 17; }},
      {1,
       [&] {
         // Read when the row runs and not when the table is built, because the pane is refilled
         // for each row. Text that is no number must leave this size as it is.
         sizeBefore = CharAt(pane, 1).fontPointSize();
         w->cmbCzcionkaRozmiar->setEditText(QStringLiteral("big"));
       },
       [&] { return CharAt(pane, 1).fontPointSize() == sizeBefore; }},
      {2, [&] { button(2)->setChecked(true); }, [&] { return CharAt(pane, 1).fontWeight() == QFont::Bold; }},
      {3, [&] { button(3)->setChecked(true); }, [&] { return CharAt(pane, 1).fontItalic(); }},
      {4, [&] { button(4)->setChecked(true); }, [&] { return CharAt(pane, 1).fontUnderline(); }},
      {5, [] {}, [&] { return block().alignment() == Qt::AlignLeft; }},
      {6, [] {}, [&] { return block().alignment() == Qt::AlignHCenter; }},
      {7, [] {}, [&] { return block().alignment() == Qt::AlignRight; }},
      {8, [&] { button(8)->setChecked(true); },
       [&] { return pane->document()->firstBlock().textList() != nullptr; }},
      {9, [] {}, [&] { return block().textIndent() == -20; }},
      {10, [] {}, [&] { return block().textIndent() == 20; }},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.Tag);
    pane->clear();
    pane->setPlainText(QStringLiteral("abc def"));
    w->redActivate(pane);
    Select(pane, 0, 7);
    r.Prepare();
    w->FormatChange(r.Tag);
    EXPECT_TRUE(r.Holds());
  }

  // A running job leaves the text alone.
  pane->setPlainText(QStringLiteral("abc def"));
  Select(pane, 0, 7);
  button(2)->setChecked(true);
  w->Translating = true;
  // The job has to be running and not paused here, so both flags are set, and Translating is
  // lowered again right after the call.
  w->TranslationPaused = false;
  w->FormatChange(2);
  w->Translating = false;
  EXPECT_NE(CharAt(pane, 1).fontWeight(), QFont::Bold);
}

TEST_F(MainEditingTest, HardWrappedTextHasMoreThanTwoBreaksAndNoLongLine) {
  // The two lengths stand on either side of the limit: a line of 79 characters still passes as
  // wrapped, one of 80 does not.
  const QString longLine(80, u'x');
  const QString wrapLine(79, u'x');
  QString manyLines;
  for (int i = 0; i < 30; ++i) manyLines += QStringLiteral("line\r");
  struct Row {
    const char* Name;
    QString Text;
    bool Wrapped;
  };
  // The carriage return, the vertical tab and the line feed each count as a break:
  // "one\vtwo\nthree\rfour" has three and passes, while "one\rtwo\rthree" has two and fails. A
  // last line without a break is measured too. After thirty lines the 80-character line no longer
  // changes the answer.
  const Row rows[] = {
      {"three short lines", QStringLiteral("one\rtwo\rthree\r"), true},
      {"line breaks inside paragraphs", QStringLiteral("one\vtwo\nthree\rfour"), true},
      {"two breaks", QStringLiteral("one\rtwo\rthree"), false},
      {"an 80-character line", QStringLiteral("one\r") + longLine + QStringLiteral("\rtwo\rthree"), false},
      {"an 80-character last line", QStringLiteral("one\rtwo\rthree\r") + longLine, false},
      {"79 characters", wrapLine + QStringLiteral("\r") + wrapLine + QStringLiteral("\r\r"), true},
      {"a long line after thirty lines", manyLines + longLine, true},
      {"empty", QString(), false},
  };
  for (const Row& r : rows) EXPECT_EQ(LooksHardWrapped(r.Text), r.Wrapped) << r.Name;

  // The translation start asks the window about its source pane.
  ASSERT_TRUE(w->Slots.LooksHardWrapped);
  w->redTop->setPlainText(QStringLiteral("one\ntwo\nthree\nfour"));
  EXPECT_TRUE(w->Slots.LooksHardWrapped());
}

class ClipboardImportTest : public MainEditingTest {
 protected:
  void SetUp() override {
    MainEditingTest::SetUp();
    Settings().SprawdzajKierunekTekstu = false;
    // The slot reads the member at each call, so a test changes the answer simply by assigning
    // Active.
    w->DocumentSlots.ApplicationActive = [this] { return Active; };
  }
  // Copies text "in another program" and lets the change arrive.
  void Copy(const QString& Text) {
    QGuiApplication::clipboard()->setText(Text);
    QApplication::processEvents();
  }

  // Built with the fixture object and so in place before SetUp runs. The pair holds no full stop,
  // yet "cd." is expected to come back as "CD.".
  enginestub::TStubEngine engine{{{"cd", "CD"}}};
  bool Active = false;
};

TEST_F(ClipboardImportTest, ABackgroundCopyIsPastedAtTheCaretOnlyWhileImportIsOn) {
  QAction* item = Action("mniNarzedziaImportuj");
  ASSERT_TRUE(item->isVisible());
  w->redTop->setPlainText(QStringLiteral("[]"));
  Select(w->redTop, 1, 1);
  Copy(QStringLiteral("off"));
  EXPECT_EQ(Text(w->redTop), QStringLiteral("[]"));

  item->trigger();
  EXPECT_TRUE(Settings().ClipboardImport);
  EXPECT_TRUE(item->isChecked());
  EXPECT_EQ(item->text(), UiText(411));
  // The whole text is selected with the caret at its end. The import goes in at the caret and must
  // not replace the selection, so "[]" becomes "[]cd.".
  Select(w->redTop, 0, 2);
  Copy(QStringLiteral("cd."));
  EXPECT_EQ(Text(w->redTop), QStringLiteral("[]cd."));

  // Active, translating or in a command: nothing comes in.
  Active = true;
  Copy(QStringLiteral("active"));
  Active = false;
  // Each condition is raised alone and lowered before the next, so each has to block by itself.
  // The single check afterwards also shows that a blocked copy is not caught up on later.
  w->Translating = true;
  Copy(QStringLiteral("translating"));
  w->Translating = false;
  w->InCommand = true;
  Copy(QStringLiteral("command"));
  w->InCommand = false;
  EXPECT_EQ(Text(w->redTop), QStringLiteral("[]cd."));
  EXPECT_TRUE(w->redBottom->document()->isEmpty());

  item->trigger();
  EXPECT_FALSE(Settings().ClipboardImport);
  // The item's caption changes with its state: text 411 while the import is on, 410 while it is
  // off.
  EXPECT_EQ(item->text(), UiText(410));
  Copy(QStringLiteral("left"));
  EXPECT_EQ(Text(w->redTop), QStringLiteral("[]cd."));
}

TEST_F(ClipboardImportTest, AnImportIsTranslatedWhenTheSettingSaysSo) {
  Settings().TlumaczPoImporcie = true;
  w->mniNarzedziaImportujClick();
  Copy(QStringLiteral("cd."));
  // The copy has already delivered the text and started the job. Had no job started, this wait
  // would end at once and the check of the target pane would fail.
  ASSERT_TRUE(QTest::qWaitFor([this] { return !w->Translating; }, 20000));
  QApplication::processEvents();
  EXPECT_EQ(Text(w->redTop), QStringLiteral("cd."));
  EXPECT_EQ(Text(w->redBottom), QStringLiteral("CD."));
  EXPECT_TRUE(Asked.empty());
}

// An export host in memory: what it received, and whether it still runs.
struct THostLog {
  int Made = 0;
  // Shared by all hosts on this log: while it is set, AppShow, FileNew and Insert return false.
  bool Closed = false;
  // Read only by the factory, which copies it into Closed, so that a newly made host has failed
  // from the start.
  bool Refuse = false;
  std::vector<QString> Inserted;
};

// Keeps its record in the log it is given and does not own it, so the record outlasts a host that
// is dropped and remade.
class TMemoryHost final : public TWordHost {
 public:
  explicit TMemoryHost(THostLog& Log) : log_(Log) {}
  bool AppShow() override { return !log_.Closed; }
  bool FileNew() override { return !log_.Closed; }
  bool Insert(const QString& Text) override {
    // A failed insert leaves no entry, so Inserted holds just the texts that arrived.
    if (log_.Closed) return false;
    log_.Inserted.push_back(Text);
    return true;
  }

 private:
  THostLog& log_;
};

TEST_F(MainEditingTest, ExportSendsTheSelectionOrThePaneAndRemakesAFailedHost) {
  QAction* action = Action("actWordEksport");
  EXPECT_FALSE(action->isVisible());
  THostLog log;
  w->SetWordHostFactory([&log]() -> std::unique_ptr<TWordHost> {
    ++log.Made;
    // Making a host clears an earlier failure, unless Refuse is set.
    log.Closed = log.Refuse;
    return std::make_unique<TMemoryHost>(log);
  });
  ASSERT_TRUE(action->isVisible());
  ASSERT_TRUE(action->isEnabled());

  w->redTop->setPlainText(QStringLiteral("ab.\ncd."));
  w->redActivate(w->redTop);
  // A bare caret exports the whole pane, with the paragraph break sent as a carriage return. The
  // range 4..7 then sends only "cd.", through the same host, so Made stays at 1.
  Select(w->redTop, 2, 2);
  action->trigger();
  Select(w->redTop, 4, 7);
  action->trigger();
  EXPECT_EQ(log.Made, 1);
  // The host went away between two exports: the next one starts it again.
  log.Closed = true;
  Select(w->redTop, 0, 0);
  action->trigger();
  EXPECT_EQ(log.Made, 2);
  EXPECT_EQ(log.Inserted, (std::vector<QString>{QStringLiteral("ab.\rcd."), QStringLiteral("cd."),
                                                QStringLiteral("ab.\rcd.")}));
  EXPECT_TRUE(Asked.empty());

  // Now the present host fails and so does its replacement: the user gets message 114 once, and no
  // fourth text is recorded.
  log.Closed = true;
  log.Refuse = true;
  action->trigger();
  EXPECT_EQ(Asked, std::vector<std::u16string>{Ui(114)});
  EXPECT_EQ(log.Inserted.size(), 3u);
}

TEST_F(MainEditingTest, TheDictionaryCommandShowsTheWindowWithTheTrimmedSelection) {
  ShowDictionaryWindow();
  // Hidden again after its layout is done, so that the command itself has to bring it up.
  frmSlownikZew->hide();
  // The window would follow the caret's word by itself.
  Settings().PokazujBiezaceSlowoWSlowniku = false;
  w->redTop->setPlainText(QStringLiteral("a  house  b"));
  w->redActivate(w->redTop);
  // The range 1..10 takes in both blanks on either side of "house", which the command has to trim.
  Select(w->redTop, 1, 10);
  Action("actSlownik")->trigger();
  ASSERT_TRUE(frmSlownikZew->isVisible());
  EXPECT_EQ(frmSlownikZew->SearchEdit->text(), QStringLiteral("house"));
  // Typed into the edit, the word is searched after the typing delay.
  EXPECT_TRUE(QTest::qWaitFor([] { return frmSlownikZew->ShownHeadword == "house"; }, 60000));
  // Blanks alone look nothing up.
  frmSlownikZew->SearchEdit->clear();
  // The range 1..3 is just the two blanks. The edit was emptied before, so any text in it would
  // come from the command.
  Select(w->redTop, 1, 3);
  Action("actSlownik")->trigger();
  EXPECT_TRUE(frmSlownikZew->SearchEdit->text().isEmpty());
}

}  // namespace
}  // namespace zendra
