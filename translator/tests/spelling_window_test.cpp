// The spelling check and the line joining in the program as it starts: the
// dialog answered by a script as each word is shown, the continuation
// question, ignore-all and change-all, replacements of other lengths, words
// added to the user dictionary, the options, and the joining's edits.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTextCursor>
#include <filesystem>
#include <map>

#include "dictionaries/dictionary_set.h"
#include "main_window_fixture.h"
#include "stub_engine.h"
#include "translator/add_word_dialog.h"
#include "translator/join_lines_window.h"
#include "translator/spelling_dialog.h"
#include "translator/spelling_options_dialog.h"
#include "translator/synchronize_qt.h"

namespace zendra {
namespace {

// Drives the spelling check and the line joining through the window's own commands and looks at
// the pane's text, the words asked about and the numbered questions. Check puts a text and a caret
// in redTop, installs a handler that answers each word as the dialog shows it, and triggers the
// command. The handler has to be in place before the trigger, because the whole run happens inside
// that call. Shown and Selected grow with every Check, so a test that runs it twice clears what it
// compares again.
class SpellingWindowTest : public testing::MainWindowTest {
 protected:
  void BeforeStart() override {
    for (const char* name : {"engpol3.sg", "poleng3.sg"})
      std::filesystem::copy_file(std::filesystem::path(ZENDRA_WINDOW_FIXTURE) / name,
                                 ProgramFolder / name);
  }

  // An answer to a word: a button, and the replacement typed first.
  struct TAnswer {
    // A pointer to member lets the table of answers name a button without a dialog at hand; it is
    // bound to the dialog when the word comes up.
    QPushButton* TfrmPisownia2::*Button;
    QString Replacement;
  };

  // Runs the check over redTop holding Text, the caret at Caret (selecting
  // SelectionLength characters); each word
  // shown is answered by Answers (by the word; ignore otherwise) and
  // recorded with the text selected in the pane meanwhile.
  void Check(const QString& Text, int Caret, std::map<QString, TAnswer> Answers = {},
             int SelectionLength = 0) {
    w->redTop->setPlainText(Text);
    QTextCursor c(w->redTop->document());
    c.setPosition(Caret);
    c.setPosition(Caret + SelectionLength, QTextCursor::KeepAnchor);
    w->redTop->setTextCursor(c);
    TfrmPisownia2& d = *frmPisownia2;
    d.OnWordShown = [this, &d, Answers] {
      const QString word = d.lblSlowo->text();
      Shown << word;
      // Taken before any button is clicked, since the answer may replace the word or move the
      // selection on.
      Selected << w->redTop->textCursor().selectedText();
      const auto a = Answers.find(word);
      if (a == Answers.end()) {
        d.btnIgnoruj->click();
        return;
      }
      // An empty replacement leaves the dialog's own text in the edit.
      if (!a->second.Replacement.isEmpty()) d.edtZmien->setText(a->second.Replacement);
      (d.*a->second.Button)->click();
    };
    w->Component<QAction>("mniNarzedziaSprawdzPisownie")->trigger();
    // The handler refers to this test, so it must not stay in the dialog after the run.
    d.OnWordShown = nullptr;
  }

  QStringList Shown, Selected;
};

TEST_F(SpellingWindowTest, FromTheStartTheRunEndsWithoutTheQuestion) {
  Check(QStringLiteral("a hause\rcat kat"), 0);
  EXPECT_EQ(Shown, (QStringList{"hause", "kat"}));
  EXPECT_EQ(Selected, Shown);
  EXPECT_EQ(TimesAskedStarting(1018), 0);
  EXPECT_EQ(TimesAskedStarting(1019), 1);
  EXPECT_FALSE(frmPisownia2->isVisible());
}

// Position 8 is the start of "dgo", so "hause" at 2 to 6 lies before the caret and comes last,
// after question 1018. With the answer 7 the second run leaves it out.
TEST_F(SpellingWindowTest, FromTheMiddleItAsksOnceAndThenChecksUpToTheCaret) {
  Check(QStringLiteral("a hause dgo\rcat kat"), 8);
  EXPECT_EQ(Shown, (QStringList{"dgo", "kat", "hause"}));
  EXPECT_EQ(TimesAskedStarting(1018), 1);
  EXPECT_EQ(TimesAskedStarting(1019), 1);
  Shown.clear();
  Answer = 7;  // no
  Check(QStringLiteral("a hause dgo\rcat kat"), 8);
  EXPECT_EQ(Shown, (QStringList{"dgo", "kat"}));
}

// The selection covers 4 to 13, "hause dgo". The run goes on with "tre" and then with "kat" before
// the selection, yet question 1018 comes only once.
TEST_F(SpellingWindowTest, ASelectionIsFollowedByTheTextAfterItThenBeforeIt) {
  Check(QStringLiteral("kat hause dgo tre"), 4, {}, 9);
  EXPECT_EQ(Shown, (QStringList{"hause", "dgo", "tre", "kat"}));
  EXPECT_EQ(TimesAskedStarting(1018), 1);
}

// Each word is shown once although "hause" stands there twice and "kat" three times. The change
// reaches the later ones too, and the "!" after the last stays.
TEST_F(SpellingWindowTest, IgnoreAllAndChangeAllActSilentlyLater) {
  Check(QStringLiteral("hause kat\rkat hause kat!"), 0,
        {{"hause", {&TfrmPisownia2::btnIgnorujAll, {}}},
         {"kat", {&TfrmPisownia2::btnZmienAll, "cat"}}});
  EXPECT_EQ(Shown, (QStringList{"hause", "kat"}));
  EXPECT_EQ(Text(w->redTop), QStringLiteral("hause cat\rcat hause cat!"));
}

// The lengths shift what follows: "cat" is 2 shorter, so "dgo" moves from 6 to 4; "doggie" is 3
// longer, so "hause" moves from 10 to 11 and "xyz" from 16 to 17. A run that kept the old
// positions would select the wrong characters.
TEST_F(SpellingWindowTest, ReplacementsOfOtherLengthsKeepLaterWordsInPlace) {
  Check(QStringLiteral("kaaat dgo hause\rxyz tre"), 0,
        {{"kaaat", {&TfrmPisownia2::btnZmien, "cat"}},
         {"dgo", {&TfrmPisownia2::btnZmien, "doggie"}},
         {"xyz", {&TfrmPisownia2::btnZmien, "egg"}}});
  EXPECT_EQ(Shown, (QStringList{"kaaat", "dgo", "hause", "xyz", "tre"}));
  // Each word was selected exactly when it was asked about.
  EXPECT_EQ(Selected, Shown);
  EXPECT_EQ(Text(w->redTop), QStringLiteral("cat doggie hause\regg tre"));
}

TEST_F(SpellingWindowTest, SuggestionsComeForTheWordShown) {
  w->redTop->setPlainText(QStringLiteral("hause"));
  TfrmPisownia2& d = *frmPisownia2;
  QStringList suggestions;
  d.OnWordShown = [&] {
    // The worker sends them while the dialog waits for the answer.
    QTRY_VERIFY_WITH_TIMEOUT(
        d.lsbZmien->count() > 0 && !d.lsbZmien->findItems("house", Qt::MatchExactly).isEmpty(),
        60000);
    for (int i = 0; i < d.lsbZmien->count(); ++i) suggestions << d.lsbZmien->item(i)->text();
    d.lsbZmienClick(d.lsbZmien->findItems("house", Qt::MatchExactly).front());
    EXPECT_EQ(d.edtZmien->text(), "house");
    EXPECT_TRUE(d.btnZmien->isEnabled());
    // The double click is itself the answer: it replaces the word and lets the run go on, with no
    // button pressed.
    d.lsbZmienDblClick(d.lsbZmien->findItems("house", Qt::MatchExactly).front());
  };
  w->Component<QAction>("mniNarzedziaSprawdzPisownie")->trigger();
  d.OnWordShown = nullptr;
  EXPECT_TRUE(suggestions.contains("house"));
  EXPECT_EQ(Text(w->redTop), QStringLiteral("house"));

  // Nothing near: the one item says so, and a click leaves the edit alone.
  w->redTop->setPlainText(QStringLiteral("qqqqqqqq"));
  d.OnWordShown = [&] {
    QTRY_COMPARE_WITH_TIMEOUT(d.lsbZmien->count(), 1, 60000);
    EXPECT_EQ(d.lsbZmien->item(0)->text(), QString::fromStdU16String(Ui(137)));
    d.lsbZmienClick(d.lsbZmien->item(0));
    EXPECT_EQ(d.edtZmien->text(), "qqqqqqqq");
    // With nothing to put in the word's place, both change buttons must go off.
    d.edtZmien->clear();
    EXPECT_FALSE(d.btnZmien->isEnabled());
    EXPECT_FALSE(d.btnZmienAll->isEnabled());
    d.btnZamknij->click();
  };
  w->Component<QAction>("mniNarzedziaSprawdzPisownie")->trigger();
  d.OnWordShown = nullptr;
  // One for each of the two runs, the one ended by btnZamknij included.
  EXPECT_EQ(TimesAskedStarting(1019), 2);
}

TEST_F(SpellingWindowTest, AWordAddedToTheUserDictionaryIsKnownFurtherOn) {
  int added = 0;
  TfrmPisownia2& d = *frmPisownia2;
  w->redTop->setPlainText(QStringLiteral("zendra cat\rzendra"));
  d.OnWordShown = [&] {
    Shown << d.lblSlowo->text();
    // Set up before the click below, which opens the modal dialog and does not return until it is
    // closed.
    testing::WhenModal([](QWidget*) {
      frmDodajDoSU->edtTlumaczenie->setText(QStringLiteral("zendra"));
      frmDodajDoSU->btnDodaj->click();
    });
    d.btnDodajClick();
    ++added;
  };
  w->Component<QAction>("mniNarzedziaSprawdzPisownie")->trigger();
  d.OnWordShown = nullptr;
  // The handler presses no other button, so adding the word also answers it, and the second
  // "zendra" is no longer asked about.
  EXPECT_EQ(added, 1);
  EXPECT_EQ(Shown, (QStringList{"zendra"}));
  int index = -1;
  EXPECT_TRUE(UserDictionary().FindHeadword("zendra", index));
}

TEST_F(SpellingWindowTest, CapitalsDigitsAndRepeatsFollowTheOptions) {
  TfrmPisowniaOpcje& o = *frmPisowniaOpcje;
  QAction* command = w->Component<QAction>("actPisowniaOpcje");
  ASSERT_TRUE(command->isVisible());
  testing::WhenModal([&](QWidget*) {
    EXPECT_TRUE(o.chbIgnorujDuze->isChecked());
    EXPECT_TRUE(o.chbIgnorujZCyframi->isChecked());
    EXPECT_FALSE(o.chbIgnorujPowtorzone->isChecked());
    o.chbIgnorujDuze->setChecked(false);
    o.chbIgnorujPowtorzone->setChecked(true);
    o.btnOK->click();
  });
  command->trigger();
  EXPECT_FALSE(Settings().IgnorujWielkimi);
  EXPECT_TRUE(Settings().IgnorujPowtorzone);
  // "XYZQ" is shown now that capitals count, "a2b" is still passed over for its digit, and the
  // second "qwe" is skipped as a repeat.
  Check(QStringLiteral("XYZQ a2b qwe qwe"), 0);
  EXPECT_EQ(Shown, (QStringList{"XYZQ", "qwe"}));

  // Leaving by btnAnuluj must drop the change made in the check box.
  testing::WhenModal([&](QWidget*) {
    o.chbIgnorujZCyframi->setChecked(false);
    o.btnAnuluj->click();
  });
  command->trigger();
  EXPECT_TRUE(Settings().IgnorujZCyframi);
}

TEST_F(SpellingWindowTest, AnEmptyPaneIsNotChecked) {
  w->redTop->clear();
  w->Component<QAction>("mniNarzedziaSprawdzPisownie")->trigger();
  EXPECT_EQ(TimesAskedStarting(1019), 0);
}

TEST_F(SpellingWindowTest, JoiningIsOneEditThatOneUndoRestores) {
  const QString text = QStringLiteral("two lines\rof text.\rNext one\r\rand more\rlines");
  w->redTop->setPlainText(text);
  // The first command is answered 7 and must leave the text alone; the second one joins.
  Answers = {7};
  w->Component<QAction>("mniNarzedziaUsunZnaki")->trigger();
  EXPECT_EQ(Text(w->redTop), text);
  w->Component<QAction>("mniNarzedziaUsunZnaki")->trigger();
  EXPECT_EQ(TimesAskedStarting(109), 2);
  // Two breaks become blanks. Those after "text." and around the empty line stay, so sentences and
  // paragraphs are kept apart.
  EXPECT_EQ(Text(w->redTop), QStringLiteral("two lines of text.\rNext one\r\rand more lines"));
  EXPECT_EQ(w->redTop->textCursor().position(), 0);
  // Two joins were made, so a single undo brings the text back only if they form one edit.
  w->redTop->document()->undo();
  EXPECT_EQ(Text(w->redTop), text);
}

TEST_F(SpellingWindowTest, ARangeCoversTheSameTextAfterTheJoining) {
  // "ab\rcd\rEf." joins to "ab cd Ef.": no position moves, the breaks
  // become blanks; "ab \rcd" loses its break.
  struct TCase {
    const char* Text;
    int From, To, JoinedFrom, JoinedTo;
  } const cases[] = {
      {"ab\rcd\ref", 3, 8, 3, 8},
      {"ab \rcd \ref", 4, 8, 3, 6},
      {"ab \rcd \ref", 3, 7, 3, 6},
      {"ab \rcd", -1, -1, -1, -1},
      {"ab.\rCd \ref", 0, 8, 0, 7},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Text);
    w->redTop->setPlainText(QString::fromLatin1(c.Text));
    // Both ends are changed in place. In the second case the breaks at 3 and 7 vanish, since a
    // blank precedes each: 4 becomes 3 with one gone before it, and 8 becomes 6 with two. In the
    // last case the break after "ab." stays, so 8 becomes 7. The pair -1, -1 comes back as it was.
    int from = c.From, to = c.To;
    w->Slots.RunJoinLinesInRange(from, to);
    EXPECT_EQ(from, c.JoinedFrom);
    EXPECT_EQ(to, c.JoinedTo);
  }
}

TEST_F(SpellingWindowTest, AStopAppliesTheJoinsFoundSoFar) {
  QString text;
  for (int i = 0; i < 20000; ++i) text += QStringLiteral("word\r");
  w->redTop->setPlainText(text);
  TfrmPisownia& p = *frmPisownia;
  // Arranged beforehand, as RunJoinLines shows its window and returns only when the work has ended
  // or was stopped.
  testing::WhenModal([&](QWidget*) { p.btnPrzerwij->click(); });
  p.RunJoinLines();
  const QString joined = Text(w->redTop);
  EXPECT_LE(joined.size(), text.size());
  // Whatever was joined is joined with blanks, from the start.
  const int breaks = static_cast<int>(joined.count(u'\r'));
  // Every line still unjoined is "word\r", 5 characters, so 3 breaks left must lie in the last 15
  // characters and none before them. It holds as well when the stop comes before the first join or
  // after the last.
  EXPECT_EQ(joined.left(joined.size() - breaks * 5).count(u'\r'), 0);
}

TEST_F(SpellingWindowTest, AWrappedSourceIsJoinedBeforeItIsTranslated) {
  enginestub::TStubEngine engine{{{"ab", "AB"}, {"cd", "CD"}}};
  Settings().SprawdzajKierunekTekstu = false;
  w->redTop->setPlainText(QStringLiteral("ab cd\rab cd\rab\rcd"));
  Answers = {6};
  w->actTlumaczExecute();
  // The translation goes on after actTlumaczExecute returns, so the panes are read only when
  // Translating has dropped.
  QTRY_VERIFY_WITH_TIMEOUT(!w->Translating, 30000);
  EXPECT_EQ(TimesAskedStarting(110), 1);
  EXPECT_EQ(Text(w->redTop), QStringLiteral("ab cd ab cd ab cd"));
  EXPECT_FALSE(Text(w->redBottom).contains(u'\r'));
  // An empty target pane would pass the line above, so this one makes sure that something was
  // translated.
  EXPECT_TRUE(Text(w->redBottom).contains(QStringLiteral("AB")));
}

}  // namespace
}  // namespace zendra
