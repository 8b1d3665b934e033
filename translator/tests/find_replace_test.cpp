// The find and replace dialogs over the main window's panes, the letter-case
// commands and the sentence selection.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTextCursor>

#include "configuration/ui/key_map_typing.h"
#include "foundation/keyboard_modifiers.h"
#include "foundation/wide_text.h"
#include "main_window_fixture.h"
#include "translator/find_replace_dialogs.h"

namespace zendra {
namespace {

// The tests drive the real dialogs and read the result from the pane. The commands work on the
// active pane, so a test first fills and activates one through SetText, and then checks the
// messages gathered in Asked.
class FindReplaceTest : public testing::MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    w->show();
    QApplication::processEvents();
    // A fatal failure in SetUp skips the test body, so the tests can use both dialogs without
    // checking them again.
    ASSERT_TRUE(frmZnajdz && frmZamien);
  }
  void TearDown() override {
    // An empty reader replaces the one a test may have installed; otherwise its fixed Ctrl+Alt
    // state would reach the tests that follow.
    SetShiftStateReader({});
    MainWindowTest::TearDown();
  }

  // The caret is placed before the pane is activated. It is where a search begins, so Caret
  // decides which hits are ahead.
  void SetText(QTextEdit* Pane, const QString& Text, int Caret = 0) {
    Pane->setPlainText(Text);
    Select(Pane, Caret, Caret);
    w->redActivate(Pane);
  }
  // From becomes the anchor and To the caret; equal values leave a bare caret with no selection.
  static void Select(QTextEdit* Pane, int From, int To) {
    QTextCursor c(Pane->document());
    c.setPosition(From);
    c.setPosition(To, QTextCursor::KeepAnchor);
    Pane->setTextCursor(c);
  }
  static QString Selected(const QTextEdit* Pane) { return Pane->textCursor().selectedText(); }
  static std::pair<int, int> Selection(const QTextEdit* Pane) {
    return {Pane->textCursor().selectionStart(), Pane->textCursor().selectionEnd()};
  }
  // The replace dialog open over the active pane with its two texts.
  TfrmZamien& OpenReplace(const QString& Find, const QString& Replacement) {
    w->actZamienExecute();
    frmZamien->edtZnajdz->setText(Find);
    frmZamien->edtZamien->setText(Replacement);
    return *frmZamien;
  }
  // A replace-all goes on from the event loop after the click returns, so the wait has to keep
  // events running until Busy drops, for a minute at the longest.
  void WaitWhileBusy() {
    ASSERT_TRUE(QTest::qWaitFor([] { return !frmZamien->Busy; }, 60000));
  }
  // The expected message is built from the interface text with this number, in the interface
  // language of the settings, so the tests hold no wording of their own.
  std::u16string Message(int Id, const std::u16string& Argument) const {
    return FormatWideLang(Ui(Id), {TFormatArg(Argument)}, Settings().JezykInterfejsu);
  }
  // Text 108 reports how many hits a replace-all changed.
  std::u16string Count(int N) const {
    return FormatWideLang(Ui(108), {TFormatArg(std::int64_t{N})}, Settings().JezykInterfejsu);
  }
};

TEST_F(FindReplaceTest, WorkButtonsNeedASearchTextAndAnIdleDialog) {
  // Both dialogs follow the same rule through their common base; the replace dialog only adds two
  // more buttons to check.
  for (TSearchDialog* dialog : {static_cast<TSearchDialog*>(frmZnajdz.data()),
                                static_cast<TSearchDialog*>(frmZamien.data())}) {
    SCOPED_TRACE(dialog->objectName().toStdString());
    std::vector<QPushButton*> work = {dialog->btnZnajdzNastepny};
    if (dialog == frmZamien) {
      work.push_back(frmZamien->btnZamien);
      work.push_back(frmZamien->btnZamienWszystko);
    }
    const auto enabled = [&](bool Expected) {
      for (QPushButton* button : work)
        EXPECT_EQ(button->isEnabled(), Expected) << button->objectName().toStdString();
    };
    dialog->edtZnajdz->clear();
    enabled(false);
    dialog->edtZnajdz->setText(QStringLiteral("x"));
    enabled(true);
    dialog->SetBusy(true);
    enabled(false);
    dialog->SetBusy(false);
    enabled(true);
    dialog->edtZnajdz->clear();
    // The end of the work must look at the search text again: with an empty one the buttons stay
    // off.
    dialog->SetBusy(false);
    enabled(false);
  }
}

TEST_F(FindReplaceTest, FindNextGoesForwardAndDoesNotWrap) {
  SetText(w->redTop, QStringLiteral("cat dog Cat"), 0);
  w->actSzukajExecute();
  ASSERT_TRUE(frmZnajdz->isVisible());
  frmZnajdz->edtZnajdz->setText(QStringLiteral("cat"));
  frmZnajdz->btnZnajdzNastepny->click();
  // The search starts at the caret, here 0, and the next press goes on behind the selected hit.
  // Case is ignored, so "Cat" at 8 to 11 is the second one.
  EXPECT_EQ(Selection(w->redTop), std::pair(0, 3));
  frmZnajdz->btnZnajdzNastepny->click();
  EXPECT_EQ(Selection(w->redTop), std::pair(8, 11));
  EXPECT_TRUE(Asked.empty());
  // Only before the caret now.
  frmZnajdz->btnZnajdzNastepny->click();
  ASSERT_EQ(Asked.size(), 1u);
  EXPECT_EQ(Asked[0], Message(107, u"cat"));
  EXPECT_FALSE(frmZnajdz->Busy);
  EXPECT_TRUE(frmZnajdz->btnZnajdzNastepny->isEnabled());

  // Matching the case, the capital one is no hit.
  Select(w->redTop, 0, 0);
  frmZnajdz->chbUwzgledniajWielkoscLiter->setChecked(true);
  // The first press selects 0 to 3 again. The second finds nothing, as "Cat" no longer matches,
  // and adds the second message.
  frmZnajdz->btnZnajdzNastepny->click();
  frmZnajdz->btnZnajdzNastepny->click();
  EXPECT_EQ(Asked.size(), 2u);
}

TEST_F(FindReplaceTest, ReplaceTakesTheFoundHitThenMovesOn) {
  SetText(w->redTop, QStringLiteral("cat cat"), 0);
  TfrmZamien& d = OpenReplace(QStringLiteral("cat"), QStringLiteral("Cat"));
  d.btnZnajdzNastepny->click();
  EXPECT_EQ(Selection(w->redTop), std::pair(0, 3));
  EXPECT_FALSE(d.Busy);
  // The found hit is replaced and stays selected; without matching case
  // the replacement is a hit itself, and the next press goes behind it.
  d.btnZamien->click();
  EXPECT_EQ(Text(w->redTop), QStringLiteral("Cat cat"));
  EXPECT_EQ(Selection(w->redTop), std::pair(0, 3));
  d.btnZamien->click();
  EXPECT_EQ(Text(w->redTop), QStringLiteral("Cat Cat"));
  EXPECT_TRUE(Asked.empty());
  // Nothing is left behind the second hit, so this press changes no text and reports the search
  // text as not found.
  d.btnZamien->click();
  EXPECT_EQ(Text(w->redTop), QStringLiteral("Cat Cat"));
  ASSERT_EQ(Asked.size(), 1u);
  EXPECT_EQ(Asked[0], Message(107, u"cat"));
  EXPECT_FALSE(d.Busy);
}

TEST_F(FindReplaceTest, ReplaceAllCountsWhatItReplacedFromTheCaret) {
  struct Case {
    const char* what;
    const char16_t* text;
    int caret;
    const char16_t* find;
    const char16_t* replacement;
    bool wholeWord, matchCase;
    const char16_t* result;
    int count;  // 0: nothing found
  };
  // In the whole-word row the a inside "ba" stays, which leaves two hits. In the row with caret 2
  // the a at 0 is passed over and those at 3 and 5 are replaced, which gives "a bo o" and a count
  // of 2.
  const Case cases[] = {
      // The replacement holds the search text: each one is skipped over.
      {"a into aa", u"a ba A", 0, u"a", u"aa", false, false, u"aa baa aa", 3},
      {"whole words", u"a ba A", 0, u"a", u"aa", true, false, u"aa ba aa", 2},
      {"match case", u"a ba A", 0, u"a", u"aa", false, true, u"aa baa A", 2},
      {"from the caret on", u"a ba A", 2, u"a", u"o", false, false, u"a bo o", 2},
      {"nothing found", u"a ba A", 0, u"x", u"y", false, false, u"a ba A", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // One window and one pair of dialogs serve all rows, so old messages are dropped here and both
    // check boxes are set for each row.
    Asked.clear();
    SetText(w->redTop, QString::fromUtf16(c.text), c.caret);
    TfrmZamien& d = OpenReplace(QString::fromUtf16(c.find), QString::fromUtf16(c.replacement));
    d.chbTylkoCaleWyrazy->setChecked(c.wholeWord);
    d.chbUwzgledniajWielkoscLiter->setChecked(c.matchCase);
    d.btnZamienWszystko->click();
    WaitWhileBusy();
    EXPECT_EQ(Text(w->redTop), QString::fromUtf16(c.result));
    ASSERT_EQ(Asked.size(), 1u);
    // A run ends with exactly one message: the count, or the not-found text when nothing was
    // replaced.
    EXPECT_EQ(Asked[0], c.count > 0 ? Count(c.count) : Message(107, c.find));
    EXPECT_EQ(d.prbPostep->value(), d.prbPostep->minimum());
    EXPECT_FALSE(w->ReplaceStopped);
  }
}

TEST_F(FindReplaceTest, EscapeStopsAReplaceAllAndASecondOneClosesTheDialog) {
  QString text;
  // Three batches of hits make sure that the first step cannot finish the run, so there is still
  // something to stop.
  for (int i = 0; i < 3 * kReplaceAllBatch; ++i) text += QStringLiteral("a ");
  SetText(w->redTop, text, 0);
  TfrmZamien& d = OpenReplace(QStringLiteral("a"), QStringLiteral("aa"));
  d.btnZamienWszystko->click();
  // The first step has run; the stop comes before the next.
  ASSERT_TRUE(d.Busy);
  // While the dialog is busy, Escape only asks the run to stop and leaves the dialog open.
  QTest::keyClick(&d, Qt::Key_Escape);
  EXPECT_TRUE(d.isVisible());
  WaitWhileBusy();
  ASSERT_EQ(Asked.size(), 1u);
  EXPECT_EQ(Asked[0], Count(kReplaceAllBatch));
  // Spaces keep the replacements apart, so each "aa" is one replaced hit. Each adds one character,
  // so the text grows by exactly one batch.
  EXPECT_EQ(Text(w->redTop).count(QStringLiteral("aa")), kReplaceAllBatch);
  EXPECT_EQ(Text(w->redTop).size(), text.size() + kReplaceAllBatch);
  // The stop request is cleared when the run ends, so it is not left standing for the next one.
  EXPECT_FALSE(w->ReplaceStopped);

  // Idle, Escape closes; while busy the find command leaves it alone.
  QTest::keyClick(&d, Qt::Key_Escape);
  EXPECT_FALSE(d.isVisible());
  EXPECT_EQ(Asked.size(), 1u);
  w->actZamienExecute();
  // Busy is set by hand, with no run behind it, to show that the flag alone holds back the find
  // command.
  d.SetBusy(true);
  w->actSzukajExecute();
  EXPECT_FALSE(frmZnajdz->isVisible());
  EXPECT_TRUE(d.isVisible());
}

TEST_F(FindReplaceTest, TheDialogsTakeTheTextAndTheLanguageOfTheActivePane) {
  // The target pane of this direction is Polish: its key map types the
  // Polish letters into the search edit.
  SetShiftStateReader([] { return std::uint8_t{kShiftStateCtrl | kShiftStateAlt}; });
  SetText(w->redBottom, QStringLiteral("kot i pies"), 0);
  // Positions 6 to 10 hold "pies", which the find command takes over as its search text.
  Select(w->redBottom, 6, 10);
  w->actSzukajExecute();
  EXPECT_EQ(frmZnajdz->edtZnajdz->text(), QStringLiteral("pies"));
  frmZnajdz->edtZnajdz->clear();
  // A simulated key press does not hold down real keys, so the installed reader reports Ctrl and
  // Alt to the key map. With A they give the letter U+0105.
  QTest::keyClick(frmZnajdz->edtZnajdz, Qt::Key_A, Qt::ControlModifier | Qt::AltModifier);
  EXPECT_EQ(frmZnajdz->edtZnajdz->text(), QString(QChar(0x0105)));

  // The replace command takes the open find dialog's text and closes it.
  frmZnajdz->edtZnajdz->setText(QStringLiteral("kot"));
  w->actZamienExecute();
  EXPECT_FALSE(frmZnajdz->isVisible());
  EXPECT_EQ(frmZamien->edtZnajdz->text(), QStringLiteral("kot"));

  // The English source pane has no such letters.
  w->redActivate(w->redTop);
  frmZamien->edtZamien->clear();
  // The keys and the reader are the same as before and only the active pane has changed, so a
  // different result comes from the language of the pane.
  QTest::keyClick(frmZamien->edtZamien, Qt::Key_A, Qt::ControlModifier | Qt::AltModifier);
  EXPECT_NE(frmZamien->edtZamien->text(), QString(QChar(0x0105)));

  // A translation start closes both.
  w->Slots.CloseFindDialogs();
  // The replace command has already closed the find dialog, so only this one was still open.
  EXPECT_FALSE(frmZamien->isVisible());
}

// --- Letter case ---

TEST_F(FindReplaceTest, TheAutomaticCaseCyclesAndKeepsTheSelection) {
  // The steps are the results of pressing the command again and again on one selection, each press
  // starting from the text the last one left.
  struct Case {
    const char16_t* text;
    std::vector<const char16_t*> steps;
  };
  // With a single word, a capital at the start of the sentence and one on each word look the same,
  // so the cycle has three steps instead of four. The Polish row checks that letters outside ASCII
  // change too.
  const Case cases[] = {
      {u"hello world", {u"Hello world", u"Hello World", u"HELLO WORLD", u"hello world"}},
      {u"hello", {u"Hello", u"HELLO", u"hello"}},
      {u"za\u017c\u00f3\u0142\u0107", {u"Za\u017c\u00f3\u0142\u0107", u"ZA\u017b\u00d3\u0141\u0106"}},
  };
  QAction* automatic = w->Component<QAction>("actZmienWielkoscAuto");
  ASSERT_TRUE(automatic->isEnabled());
  EXPECT_EQ(automatic->shortcut(), QKeySequence(Qt::SHIFT | Qt::Key_F3));
  for (const Case& c : cases) {
    SCOPED_TRACE(QString::fromUtf16(c.text).toStdString());
    const QString word = QString::fromUtf16(c.text);
    // The brackets lie outside the selection, so the word starts at 1. The selection must survive
    // each step, because the next press works on it.
    SetText(w->redTop, QStringLiteral("<") + word + QStringLiteral(">"));
    Select(w->redTop, 1, 1 + static_cast<int>(word.size()));
    for (const char16_t* step : c.steps) {
      automatic->trigger();
      EXPECT_EQ(Selected(w->redTop), QString::fromUtf16(step));
      EXPECT_EQ(Selection(w->redTop), std::pair(1, 1 + static_cast<int>(word.size())));
    }
  }
}

TEST_F(FindReplaceTest, EachCaseCommandChangesOnlyTheSelectionKeepingItsFormat) {
  // The input is "hELLO wORLD", so swapping the case of each letter gives the same "Hello World"
  // as capitalising the words.
  const std::pair<const char*, const char*> cases[] = {
      {"actZmienWielkoscDuze", "HELLO WORLD"},      {"actZmienWielkoscMale", "hello world"},
      {"actZmienWielkoscZdanie", "Hello world"},    {"actZmienWielkoscKapitalizuj", "Hello World"},
      {"actZmienWielkoscZamien", "Hello World"},
  };
  for (const auto& [action, result] : cases) {
    SCOPED_TRACE(action);
    SetText(w->redTop, QStringLiteral("x hELLO wORLD y"));
    QTextCursor bold(w->redTop->document());
    // Only "hELLO", at 2 to 7, is bold, while the selection runs on to 13. Writing the new text in
    // a single format would either lose the bold or spread it to the second word.
    bold.setPosition(2);
    bold.setPosition(7, QTextCursor::KeepAnchor);
    QTextCharFormat format;
    format.setFontWeight(QFont::Bold);
    bold.mergeCharFormat(format);
    Select(w->redTop, 2, 13);
    w->Component<QAction>(action)->trigger();
    EXPECT_EQ(Text(w->redTop), QStringLiteral("x %1 y").arg(QLatin1String(result)));
    QTextCursor probe(w->redTop->document());
    // The format read is that of the character before the cursor: position 4 looks into the first
    // word and position 10 into the second.
    probe.setPosition(4);
    EXPECT_EQ(probe.charFormat().fontWeight(), QFont::Bold);
    probe.setPosition(10);
    EXPECT_NE(probe.charFormat().fontWeight(), QFont::Bold);
  }
  // Without a selection nothing changes.
  SetText(w->redTop, QStringLiteral("abc"), 1);
  w->Component<QAction>("actZmienWielkoscDuze")->trigger();
  EXPECT_EQ(Text(w->redTop), QStringLiteral("abc"));
}

// --- Sentences ---

TEST_F(FindReplaceTest, SentenceSelectionAndItsExtension) {
  const QString text = QStringLiteral("One. Two here.\n   \n\nThree now. Four.");
  struct Case {
    const char* what;
    const char* action;
    int from, to;  // the selection before
    const char* selected;
  };
  // The blank after a full stop belongs to the sentence that follows it, so caret 7 selects " Two
  // here." with its leading blank. In the last row the selection ends at 14, the end of its
  // paragraph, and grows over the two blank paragraphs to the end of "Three now.", but not to
  // "Four.".
  const Case cases[] = {
      {"the sentence around the caret", "actZaznaczZdanie", 7, 7, " Two here."},
      {"the first sentence", "actZaznaczZdanie", 1, 1, "One."},
      {"extension without a selection selects", "actRozszerzZaznaczenie", 1, 1, "One."},
      {"extension within the paragraph", "actRozszerzZaznaczenie", 0, 4, "One. Two here."},
      // Past the paragraph end and a paragraph of blanks and an empty one.
      {"extension into the next non-empty paragraph", "actRozszerzZaznaczenie", 0, 14,
       "One. Two here.\u2029   \u2029\u2029Three now."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetText(w->redTop, text);
    Select(w->redTop, c.from, c.to);
    w->Component<QAction>(c.action)->trigger();
    // Qt gives paragraph breaks in selected text as U+2029, not as the "\n" the text was set with.
    EXPECT_EQ(Selected(w->redTop), QString::fromUtf8(c.selected));
  }
}

}  // namespace
}  // namespace zendra
