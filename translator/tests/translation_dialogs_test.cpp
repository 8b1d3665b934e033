// The dialogs of a running job on the main window, over the stub engine:
// the manual choice per word and as sentence correction, the sentence
// choice, the sentence pause and the meanings grid.
#include "translator/translation_dialogs.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QToolButton>
#include <atomic>
#include <utility>

#include "configuration/settings.h"
#include "configuration/ui/ui_text.h"
#include "foundation/rich/rich_edit.h"
#include "program_fixture.h"
#include "stub_engine.h"
#include "translator/add_word_dialog.h"
#include "translator/main_form.h"
#include "translator/manual_choice_dialog.h"
#include "translator/sentence_choice_dialog.h"
#include "translator/sentence_pause_dialog.h"
#include "translator/synchronize_qt.h"
#include "translator/translation_panes.h"
#include "translator/translation_thread.h"
#include "utterance/utterance_list.h"

namespace zendra {
namespace {

using TWait = TTranslatorThread::TWaitStep;

// Forwards to the window's dialogs and counts what they showed, so that a
// test acts only after a dialog was filled.
class TCountingDialogs : public TTranslationDialogs {
 public:
  // Keeps a reference, so the wrapped dialogs must outlive this object.
  explicit TCountingDialogs(TTranslationDialogs& Real) : real_(Real) {}
  // Atomic because the job's calls raise it while the test polls it.
  std::atomic<int> Shown{0};
  // The comma runs the real call to its end before the count goes up, so a count of 1 means the
  // dialog is already filled. The other forwards do the same.
  void ShowSentencePause(TTranslatorThread& T) override { real_.ShowSentencePause(T), ++Shown; }
  void ShowManualChoice(TTranslatorThread& T, int Mode, int Word) override {
    real_.ShowManualChoice(T, Mode, Word), ++Shown;
  }
  void FillMeaningsGrid(TTranslatorThread& T) override { real_.FillMeaningsGrid(T), ++Shown; }
  void ShowSentenceChoice(TTranslatorThread& T) override { real_.ShowSentenceChoice(T), ++Shown; }

 private:
  TTranslationDialogs& real_;
};

// Begin() starts a job in a working mode, Shown() waits until the job sleeps behind its dialog,
// the test then plays the user, and WaitForEnd() sees the job out. While the job sleeps, a test
// may read and change its utterance from the interface thread. The dialogs are the window's own,
// reached through the counting wrapper.
class TranslationDialogsTest : public testing::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    Start();
    ASSERT_TRUE(frmMain);
    w = frmMain.data();
    // The real dialogs are taken from the slot before the wrapper replaces them. The cast gives
    // the tests the forms behind the interface.
    dialogs = dynamic_cast<TMainTranslationDialogs*>(w->Slots.TranslationDialogs);
    ASSERT_NE(dialogs, nullptr);
    counting = std::make_unique<TCountingDialogs>(*dialogs);
    w->Slots.TranslationDialogs = counting.get();
    manual = dialogs->frmTlumaczReczne;
  }
  // A failed assertion, or a test that ends with its dialog open, leaves a job asleep. It is
  // stopped and waited for here, while the engine and the wrapper it uses still exist. w is null
  // if SetUp() gave up early.
  void TearDown() override {
    if (w != nullptr && w->Translating) {
      w->TranslatorThread()->Stop();
      WaitForEnd();
    }
    engine.OnAnalyse = nullptr;
    ProgramTest::TearDown();
  }

  // Returns with the job running. In these tests mode 1 opens the meanings grid, 2 the sentence
  // correction, 3 and 4 the choice per word and 8 the choice of a whole sentence.
  void Begin(int Mode, const QString& Text) {
    Settings().TrybPracy = static_cast<std::uint8_t>(Mode);
    w->redTop->setPlainText(Text);
    w->Component<QAction>("actTlumacz")->trigger();
  }
  // Until the Count-th dialog was shown; the job then sleeps in Where.
  TTranslatorThread& Shown(int Count, TWait Where) {
    // Count runs from the last reset of the counter, not from the start of the job. A test with
    // several jobs sets it to 0 or counts on.
    EXPECT_TRUE(QTest::qWaitFor([&] { return counting->Shown >= Count; }, 20000));
    TTranslatorThread* job = w->TranslatorThread();
    // EXPECT and not ASSERT, because gtest's ASSERT macros return without a value and this
    // function returns a reference.
    EXPECT_NE(job, nullptr);
    EXPECT_EQ(job->WaitingIn(), Where);
    return *job;
  }
  void WaitForEnd() {
    ASSERT_TRUE(QTest::qWaitFor([this] { return !w->Translating; }, 20000));
    QApplication::processEvents();
  }
  QString Target() const { return PaneText(*w->redBottom->document()); }
  static QString Text(const QTextEdit* Edit) { return PaneText(*Edit->document()); }
  // A cursor's charFormat() is that of the character before it, hence the + 1. For position 3 of
  // "AB EF." the cursor stands at 4 and reads the "E".
  static bool BoldAt(const QTextEdit* Edit, int Position) {
    QTextCursor c(Edit->document());
    c.setPosition(Position + 1);
    return c.charFormat().fontWeight() == QFont::Bold;
  }
  static QStringList Items(const QListWidget* List) {
    QStringList items;
    for (int i = 0; i < List->count(); ++i) items << List->item(i)->text();
    return items;
  }
  // The middle of character Position of the edit, in its viewport.
  static QPoint PointAt(QTextEdit* Edit, int Position) {
    QTextCursor c(Edit->document());
    c.setPosition(Position);
    const QRect left = Edit->cursorRect(c);
    c.setPosition(Position + 1);
    const QRect right = Edit->cursorRect(c);
    return QPoint((left.left() + right.left()) / 2, left.center().y());
  }
  // Adds the nested utterance " (zz)" to word 1 of the job's first utterance.
  void NestUnderSecondWord() {
    // Must be planted before Begin(), and the first utterance needs at least two words, because
    // GetWord(1) takes the second.
    engine.OnAnalyse = [first = true](TCustomWypowiedzenie& u) mutable {
      if (!std::exchange(first, false)) return;
      TWypowiedzenia& nested = u.Words().GetWord(1).CreateNestedUtterances();
      nested.GetItem(nested.Add())->Words().AddWord("zz", " (", ")", u"zz", 0, 3, 5, {});
    };
  }

  // A bar separates candidates and the first is the default. "ab" and "zz" have one candidate, so
  // the choice per word passes over "ab" and stops at "ef".
  enginestub::TStubEngine engine{{{"ab", "AB"}, {"cd", "CD|KD|LD"}, {"ef", "EF|GH"},
                                  {"zz", "ZZ"}}};
  TfrmMain* w = nullptr;
  TMainTranslationDialogs* dialogs = nullptr;
  TfrmTlumaczReczne* manual = nullptr;
  std::unique_ptr<TCountingDialogs> counting;
};

TEST_F(TranslationDialogsTest, TheDialogsAreOfferedAndTheSentenceCommandIsShown) {
  auto* command = w->Component<QAction>("actTlumaczPoZdaniu");
  EXPECT_TRUE(command->isVisible());
  EXPECT_TRUE(command->isEnabled());
  EXPECT_EQ(manual->windowTitle(), UiText(951));
  EXPECT_EQ(dialogs->frmTlumaczZdanie->windowTitle(), UiText(1071));
  EXPECT_EQ(dialogs->frmPoZdaniu->windowTitle(), UiText(406));
  // Before a word is up for choice, text 12 fills the label's placeholder.
  EXPECT_EQ(manual->lblWyraz->text(), UiText(952).replace(QStringLiteral("%s"), UiText(12)));
  // isHidden() and not !isVisible(), because the dialog is not shown yet and its children would
  // count as invisible in any case.
  EXPECT_TRUE(manual->btnDodaj->isHidden());
}

TEST_F(TranslationDialogsTest, PerWordChoiceListsTheCandidatesAndAnswersTheJob) {
  struct Case {
    const char* Name;
    std::function<void(TfrmTlumaczReczne&)> Answer;
    QString Target;
  };
  // Each answer gets the open dialog and must let the job go on, or WaitForEnd() would time out.
  const Case cases[] = {
      {"candidate 1", [](TfrmTlumaczReczne& d) {
         d.lsbOdpowiedniki->setCurrentRow(1);
         d.btnWybrane->click();
       }, QStringLiteral("AB GH.")},
      {"Enter in the list", [](TfrmTlumaczReczne& d) {
         d.lsbOdpowiedniki->setCurrentRow(1);
         QTest::keyClick(d.lsbOdpowiedniki, Qt::Key_Return);
       }, QStringLiteral("AB GH.")},
      {"nothing selected, then skipped", [](TfrmTlumaczReczne& d) {
         // With no row selected the button must do nothing. Events are served before the check, so
         // a job that had been woken would no longer be found waiting in ManualChoice.
         d.lsbOdpowiedniki->setCurrentRow(-1);
         d.btnWybrane->click();
         QApplication::processEvents();
         EXPECT_EQ(frmMain->TranslatorThread()->WaitingIn(), TWait::ManualChoice);
         d.btnIgnoruj->click();
       }, QStringLiteral("AB EF.")},
      {"added to the user dictionary, then chosen", [](TfrmTlumaczReczne& d) {
         ASSERT_TRUE(d.btnDodaj->isVisible());
         // Arranged before the click, because the click opens a modal dialog and returns once that
         // has closed.
         testing::WhenModal([](QWidget*) {
           frmDodajDoSU->edtTlumaczenie->setText(QStringLiteral(" XY "));
           frmDodajDoSU->btnDodaj->click();
         });
         d.btnDodaj->click();
         // The typed text loses its blanks, becomes the first candidate and appears in the preview
         // at once. Choosing it then needs no change of row.
         EXPECT_EQ(Items(d.lsbOdpowiedniki), (QStringList{"XY", "EF", "GH"}));
         EXPECT_EQ(Text(d.redTlumaczenie), QStringLiteral("AB XY."));
         d.btnWybrane->click();
       }, QStringLiteral("AB XY.")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    // The cases share one counter, so it starts again for Shown(1) to mean this job's dialog.
    counting->Shown = 0;
    Begin(4, QStringLiteral("ab ef."));
    Shown(1, TWait::ManualChoice);
    EXPECT_TRUE(manual->isVisible());
    EXPECT_EQ(Text(manual->redZrodlo), QStringLiteral("ab ef."));
    EXPECT_EQ(Text(manual->redTlumaczenie), QStringLiteral("AB EF."));
    EXPECT_EQ(Items(manual->lsbOdpowiedniki), (QStringList{"EF", "GH"}));
    EXPECT_EQ(manual->lblWyrazTlum->text(), QStringLiteral("ef"));
    EXPECT_EQ(manual->btnIgnoruj->text(), UiText(955));
    // "ab " and "AB " both take three characters, so 3 is the start of the second word in either
    // text.
    EXPECT_TRUE(BoldAt(manual->redTlumaczenie, 3));
    EXPECT_FALSE(BoldAt(manual->redTlumaczenie, 0));
    EXPECT_TRUE(BoldAt(manual->redZrodlo, 3));
    c.Answer(*manual);
    WaitForEnd();
    EXPECT_EQ(Target(), c.Target);
    EXPECT_FALSE(manual->isVisible());
  }
}

TEST_F(TranslationDialogsTest, ASelectedCandidateIsPreviewedInPlace) {
  Begin(3, QStringLiteral("ef ab."));
  Shown(1, TWait::ManualChoice);
  manual->lsbOdpowiedniki->setCurrentRow(1);
  // The preview swaps "EF" for "GH" in the dialog's text. Both have two letters, so the other word
  // still starts at 3.
  EXPECT_EQ(Text(manual->redTlumaczenie), QStringLiteral("GH AB."));
  EXPECT_TRUE(BoldAt(manual->redTlumaczenie, 0));
  EXPECT_FALSE(BoldAt(manual->redTlumaczenie, 3));
  manual->lsbOdpowiedniki->setCurrentRow(0);
  EXPECT_EQ(Text(manual->redTlumaczenie), QStringLiteral("EF AB."));
  manual->btnKoniec->click();
  WaitForEnd();
  // Ending the job from the dialog writes nothing, although a candidate was previewed.
  EXPECT_EQ(Target(), QString());
}

TEST_F(TranslationDialogsTest, SkippingEveryWordGivesTheRunWithoutDialogs) {
  // Two words with a choice around one without: the dialog comes twice, not three times.
  const QString text = QStringLiteral("ef ab ef.");
  Begin(3, text);
  Shown(1, TWait::ManualChoice);
  manual->btnIgnoruj->click();
  Shown(2, TWait::ManualChoice);
  // The dialog stays up between the words.
  EXPECT_TRUE(manual->isVisible());
  manual->btnIgnoruj->click();
  WaitForEnd();
  const QString withDialogs = Target();

  // Without a dialogs object the same mode runs through with the default candidates, which is what
  // skipping must amount to.
  w->Slots.TranslationDialogs = nullptr;
  Begin(3, text);
  WaitForEnd();
  EXPECT_EQ(withDialogs, Target());
  EXPECT_EQ(Target(), QStringLiteral("EF AB EF."));
}

TEST_F(TranslationDialogsTest, TheChoiceTextWritesNestedUtterancesWithALinkPerWord) {
  NestUnderSecondWord();
  Begin(2, QStringLiteral("ab cd ef."));
  Shown(1, TWait::SentenceCorrection);
  EXPECT_EQ(Text(manual->redZrodlo), QStringLiteral("ab cd (zz) ef."));
  EXPECT_EQ(Text(manual->redTlumaczenie), QStringLiteral("AB CD (ZZ) EF."));
  EXPECT_EQ(manual->btnIgnoruj->text(), UiText(29));
  // Word 0 is current: bold in both texts, the rest plain.
  for (const QTextEdit* edit : {manual->redZrodlo, manual->redTlumaczenie}) {
    EXPECT_TRUE(BoldAt(edit, 0));
    EXPECT_FALSE(BoldAt(edit, 3));
    EXPECT_FALSE(BoldAt(edit, 7));
  }
  struct Link {
    int Start, End;
  };
  // Offsets in "ab cd (zz) ef.", with End one past the word. The nested word is numbered right
  // after the word that holds it, so "zz" is 2 at 7 to 9, without its brackets, and "ef" is 3 at
  // 11 to 13.
  const Link expected[] = {{0, 2}, {3, 5}, {7, 9}, {11, 13}};
  // Source and target have equal lengths here, so one table serves both trackers. The whole text
  // is a single segment of 14 characters.
  for (const TSledzOkno* tracker : {&manual->SourceTracker, &manual->TargetTracker}) {
    ASSERT_NE(tracker->FirstSegment(), nullptr);
    EXPECT_EQ(tracker->FirstSegment()->Next, nullptr);
    EXPECT_EQ(tracker->FirstSegment()->Start, 0);
    EXPECT_EQ(tracker->FirstSegment()->End, 14);
    for (int n = 0; n < 4; ++n) {
      SCOPED_TRACE(n);
      const TSledzSlowo link = tracker->GetWordByNumber(n);
      EXPECT_EQ(link.Start, expected[n].Start);
      EXPECT_EQ(link.End, expected[n].End);
    }
    // A number past the last word gives a link with Start -1.
    EXPECT_EQ(tracker->GetWordByNumber(4).Start, -1);
  }
  EXPECT_EQ(manual->CurrentTargetLink.Start, 0);
  EXPECT_EQ(manual->WordLength, 2);
  manual->btnIgnoruj->click();
  WaitForEnd();
  EXPECT_EQ(Target().left(6), QStringLiteral("AB CD "));
}

TEST_F(TranslationDialogsTest, SentenceCorrectionFollowsTheMouseUntilAClickLocksIt) {
  Begin(2, QStringLiteral("ab ef."));
  TTranslatorThread& job = Shown(1, TWait::SentenceCorrection);
  QTextEdit* source = manual->redZrodlo;
  QTextEdit* target = manual->redTlumaczenie;
  EXPECT_EQ(manual->CurrentWordNumber, 0);
  EXPECT_EQ(Items(manual->lsbOdpowiedniki), QStringList{"AB"});

  // Over another word: it becomes current.
  manual->redMouseMove(source, PointAt(source, 4));
  EXPECT_EQ(manual->CurrentWordNumber, 1);
  EXPECT_EQ(job.CurrentWord->Form, "ef");
  EXPECT_EQ(Items(manual->lsbOdpowiedniki), (QStringList{"EF", "GH"}));
  EXPECT_EQ(manual->lblWyrazTlum->text(), QStringLiteral("ef"));
  EXPECT_TRUE(BoldAt(source, 3));
  EXPECT_FALSE(BoldAt(source, 0));
  EXPECT_TRUE(BoldAt(target, 3));
  EXPECT_FALSE(BoldAt(target, 0));

  // Over the current word at another point: nothing is listed again.
  manual->lsbOdpowiedniki->setCurrentRow(1);
  manual->redMouseMove(target, PointAt(target, 3));
  EXPECT_EQ(manual->lsbOdpowiedniki->currentRow(), 1);

  // A click locks it: the mouse over "ab" changes nothing.
  manual->redMouseDown(target, PointAt(target, 3));
  EXPECT_TRUE(manual->WordLocked);
  EXPECT_EQ(target->textCursor().selectedText(), QStringLiteral("EF"));
  manual->redMouseMove(source, PointAt(source, 0));
  EXPECT_EQ(manual->CurrentWordNumber, 1);

  // Choosing changes the word and fills the texts again.
  manual->lsbOdpowiedniki->setCurrentRow(1);
  manual->btnWybrane->click();
  EXPECT_EQ(Text(target), QStringLiteral("AB GH."));
  EXPECT_TRUE(BoldAt(target, 3));

  // The next click unlocks and takes the word under the mouse.
  manual->redMouseDown(source, PointAt(source, 0));
  EXPECT_FALSE(manual->WordLocked);
  EXPECT_EQ(manual->CurrentWordNumber, 0);
  EXPECT_EQ(job.CurrentWord->Form, "ab");

  // An index that is no candidate changes nothing.
  job.ChooseCurrentTranslation(5);
  EXPECT_EQ(Text(target), QStringLiteral("AB GH."));
  // In this mode the button accepts the sentence as it stands, with "GH" chosen earlier.
  manual->btnIgnoruj->click();
  WaitForEnd();
  EXPECT_EQ(Target(), QStringLiteral("AB GH."));
}

TEST_F(TranslationDialogsTest, ManyVariantsAreListedOrAskedAbout) {
  // 10 * 10 * 10 and 7 * 11 * 13 variants.
  const auto candidates = [](char Letter, int Count) {
    std::string list;
    for (int i = 0; i < Count; ++i) {
      if (i > 0) list += '|';
      list += std::string{Letter, static_cast<char>('0' + i / 10), static_cast<char>('0' + i % 10)};
    }
    return list;
  };
  engine.Words = {{"aa", candidates('a', 10)}, {"bb", candidates('b', 10)},
                  {"cc", candidates('c', 10)}, {"dd", candidates('d', 7)},
                  {"ee", candidates('e', 11)}, {"ff", candidates('f', 13)}};
  TfrmTlumaczZdanie* choice = dialogs->frmTlumaczZdanie;

  // 1000 variants are exactly the limit and are listed without a question. The 1001 of the second
  // sentence are the smallest number over it.
  Begin(8, QStringLiteral("aa bb cc."));
  Shown(1, TWait::SentenceChoice);
  EXPECT_TRUE(Asked.empty());
  EXPECT_TRUE(choice->isVisible());
  // ASSERT, because item(2) is dereferenced below and would be null in a shorter list.
  ASSERT_EQ(choice->lsbZdania->count(), 1000);
  EXPECT_EQ(choice->lsbZdania->currentRow(), 0);
  EXPECT_TRUE(choice->btnWybierz->isEnabled());
  const QString third = choice->lsbZdania->item(2)->text();
  choice->lsbZdania->setCurrentRow(2);
  choice->btnWybierz->click();
  WaitForEnd();
  EXPECT_FALSE(choice->isVisible());
  EXPECT_EQ(Target(), third);
  // The first word changes fastest: variant 2 is a02 with the other two words still at 00.
  EXPECT_EQ(Target(), QStringLiteral("a02 b00 c00."));

  for (const bool show : {false, true}) {
    SCOPED_TRACE(show);
    Asked.clear();
    // 6 answers yes and opens the list, 7 answers no and takes the default variant.
    Answer = show ? 6 : 7;
    counting->Shown = 0;
    Begin(8, QStringLiteral("dd ee ff."));
    if (!show) {
      WaitForEnd();
      // Variant 0 without the dialog.
      EXPECT_EQ(Target(), QStringLiteral("d00 e00 f00."));
      EXPECT_FALSE(choice->isVisible());
    } else {
      Shown(1, TWait::SentenceChoice);
      // Even after yes the list stops at 1000, so one of the 1001 variants is left out.
      EXPECT_EQ(choice->lsbZdania->count(), 1000);
      choice->btnKoniec->click();
      WaitForEnd();
      EXPECT_EQ(Target(), QString());
    }
    // (An ended job says so afterwards.)
    ASSERT_GE(Asked.size(), 1u);
    QString question = UiText(120);
    // Each %s is replaced at its first place found, one after the other: the number of variants,
    // then the limit. A plain replace of "%s" would put the first number into both.
    question.replace(question.indexOf(QStringLiteral("%s")), 2, QStringLiteral("1,001"));
    question.replace(question.indexOf(QStringLiteral("%s")), 2, QStringLiteral("1,000"));
    EXPECT_EQ(QString::fromStdU16String(Asked[0]), question);
  }
}

TEST_F(TranslationDialogsTest, SentencePauseWaitsWithWritablePanesUntilContinued) {
  // Mode 0, so the pause comes from the sentence command and not from the working mode.
  Settings().TrybPracy = 0;
  w->redTop->setPlainText(QStringLiteral("ab.\nab."));
  w->Component<QAction>("actTlumaczPoZdaniu")->trigger();
  Shown(1, TWait::SentencePause);
  TfrmPoZdaniu* pause = dialogs->frmPoZdaniu;
  EXPECT_TRUE(pause->isVisible());
  // The panes are open for editing during the pause and are locked again by the click itself,
  // before the job has ended.
  EXPECT_FALSE(w->redTop->isReadOnly());
  EXPECT_EQ(Target(), QStringLiteral("AB.\r"));
  pause->btnKontynuuj->click();
  EXPECT_TRUE(w->redTop->isReadOnly());
  EXPECT_FALSE(pause->isVisible());
  // No second answer is given, so this also shows that no pause follows the last sentence.
  WaitForEnd();
  EXPECT_EQ(Target(), QStringLiteral("AB.\rAB."));

  w->Component<QAction>("actTlumaczPoZdaniu")->trigger();
  // The counter was not reset: the first run had one pause, so the second run's pause is number 2.
  Shown(2, TWait::SentencePause);
  pause->btnPrzerwij->click();
  WaitForEnd();
  EXPECT_FALSE(pause->isVisible());
  EXPECT_EQ(TimesAsked(113), 1);
}

TEST_F(TranslationDialogsTest, TheGridHasAColumnPerWordAndChoosesByDoubleClick) {
  NestUnderSecondWord();
  Begin(1, QStringLiteral("ab cd ef."));
  TTranslatorThread& job = Shown(1, TWait::MeaningsGrid);
  QTableWidget* grid = w->Panes->sgrZnaczenia;
  EXPECT_TRUE(w->Panes->pnlMiddle->isEnabled());
  EXPECT_TRUE(w->Component<QToolButton>("btnZnaczeniaKontynuuj")->isEnabled());
  // The most candidates (3) + 1 rows; the nested word after its word.
  ASSERT_EQ(grid->columnCount(), 4);
  ASSERT_EQ(grid->rowCount(), 4);
  // A cell without an item reads as an empty string, so short columns can be compared like full
  // ones.
  const auto column = [grid](int c) {
    QStringList cells;
    for (int r = 0; r < grid->rowCount(); ++r)
      cells << (grid->item(r, c) != nullptr ? grid->item(r, c)->text() : QString());
    return cells;
  };
  EXPECT_EQ(column(0), (QStringList{"ab", "AB", "", ""}));
  EXPECT_EQ(column(1), (QStringList{"cd", "CD", "KD", "LD"}));
  // The cells carry the marks around a word: "(ZZ)" with its brackets, and "EF." with the full
  // stop of the sentence.
  EXPECT_EQ(column(2), (QStringList{"zz", "(ZZ)", "", ""}));
  EXPECT_EQ(column(3), (QStringList{"ef", "EF.", "GH.", ""}));

  // Calls the window's handlers in the order of a real click. The double click gets no position of
  // its own and acts on the cell the mouse press named, so the press has to come first.
  const auto doubleClick = [&](int Row, int Column) {
    const QRect cell = grid->visualRect(grid->model()->index(Row, Column));
    w->sgrZnaczeniaMouseDown(cell.center());
    w->sgrZnaczeniaDblClick();
  };
  // The word row and an empty cell choose nothing.
  doubleClick(0, 3);
  doubleClick(3, 0);
  EXPECT_EQ(column(3), (QStringList{"ef", "EF.", "GH.", ""}));
  EXPECT_EQ(column(0), (QStringList{"ab", "AB", "", ""}));
  // Row 2 holds "GH.", which moves to the first place. The former first candidate drops one row
  // and is not lost.
  doubleClick(2, 3);
  EXPECT_EQ(column(3), (QStringList{"ef", "GH.", "EF.", ""}));
  // Out of range: nothing.
  job.ChooseTranslation(3, 2);
  job.ChooseTranslation(9, 0);
  EXPECT_EQ(column(3), (QStringList{"ef", "GH.", "EF.", ""}));

  w->Component<QToolButton>("btnZnaczeniaKontynuuj")->click();
  // The panel is disabled by the click, so nothing more can be chosen, and is hidden once the job
  // has ended.
  EXPECT_FALSE(w->Panes->pnlMiddle->isEnabled());
  WaitForEnd();
  EXPECT_TRUE(w->Panes->pnlMiddle->isHidden());
  EXPECT_EQ(Target(), QStringLiteral("AB CD (ZZ) GH."));
}

TEST_F(TranslationDialogsTest, MoveWordPutsAWordBeforeOrAfterAnotherOfItsList) {
  NestUnderSecondWord();
  Begin(1, QStringLiteral("ab cd ef."));
  TTranslatorThread& job = Shown(1, TWait::MeaningsGrid);
  // Lists the words of the outer utterance. "zz" belongs to the nested one and does not appear,
  // though it takes up a column.
  const auto order = [&job] {
    std::string forms;
    TCustomWypSlowa& words = job.CurrentUtterance->Words();
    for (int i = 0; i < words.WordCount(); ++i) forms += words.GetWord(i).Form + " ";
    return forms;
  };
  ASSERT_EQ(order(), "ab cd ef ");
  // Columns: the words in order, "zz" of "cd" right after it.
  struct Case {
    int From, To;
    const char* Order;
  };
  // The cases build on each other: each starts from the order the one before it left. Before the
  // last one the columns are cd, zz, ef, ab, so moving 2 to 0 puts "ef" before "cd".
  const Case cases[] = {
      {0, 3, "cd ef ab "},  // right: after it
      {3, 0, "ab cd ef "},  // left: before it
      {0, 9, "cd ef ab "},  // no word: to the end
      {9, 0, "cd ef ab "},  // no word From
      {3, 1, "cd ef ab "},  // column 1 is "zz", of another list
      {2, 2, "cd ef ab "},  // itself
      {2, 0, "ef cd ab "},  // after the nested word, left
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.From) + " to " + std::to_string(c.To));
    job.MoveWord(c.From, c.To);
    EXPECT_EQ(order(), c.Order);
  }
  // Fills the grid from the reordered utterance, so the new first word heads column 0.
  job.RefreshSentence(false);
  EXPECT_EQ(w->Panes->sgrZnaczenia->item(0, 0)->text(), QStringLiteral("ef"));
  w->Component<QToolButton>("btnZnaczeniaKoniec")->click();
  WaitForEnd();
  EXPECT_EQ(Target(), QString());
}

}  // namespace
}  // namespace zendra

namespace zendra {
namespace {

// The words of row 0 and the candidates of one column of the grid.
QStringList GridColumn(const QTableWidget* Grid, int Column) {
  QStringList cells;
  for (int r = 0; r < Grid->rowCount(); ++r)
    cells << (Grid->item(r, Column) != nullptr ? Grid->item(r, Column)->text() : QString());
  return cells;
}
// Row 0 must have an item in every column, since it is read without a null check, unlike the
// candidates above.
QStringList GridWords(const QTableWidget* Grid) {
  QStringList words;
  for (int c = 0; c < Grid->columnCount(); ++c) words << Grid->item(0, c)->text();
  return words;
}

TEST_F(TranslationDialogsTest, AGridEditChoosesAnEqualRowOrBecomesTheFirstCandidate) {
  // The edit below finds the cell's editor through the focus widget, and that needs an active
  // window.
  ASSERT_TRUE(testing::ShowActive(*w));
  Begin(1, QStringLiteral("ab cd ef."));
  Shown(1, TWait::MeaningsGrid);
  QTableWidget* grid = w->Panes->sgrZnaczenia;
  // Edits the "cd" column as a user would: open the cell, type, press Return. The events served at
  // the end let work queued by the edit reach the grid before it is read.
  const auto edit = [grid](int Row, const QString& Text) {
    grid->setCurrentCell(Row, 1);
    grid->editItem(grid->item(Row, 1));
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    editor->setText(Text);
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();
  };
  ASSERT_EQ(GridColumn(grid, 1), (QStringList{"cd", "CD", "KD", "LD"}));
  // "LD" is already in row 3, so it is chosen and not added again. The others keep their order.
  edit(1, QStringLiteral("LD"));
  EXPECT_EQ(GridColumn(grid, 1), (QStringList{"cd", "LD", "CD", "KD"}));
  // "QQ" matches no row and becomes a new first candidate. That makes four candidates, and the
  // grid grows to five rows.
  edit(2, QStringLiteral("QQ"));
  EXPECT_EQ(GridColumn(grid, 1), (QStringList{"cd", "QQ", "LD", "CD", "KD"}));
  // Unchanged or emptied: the candidates stay.
  edit(1, QStringLiteral("QQ"));
  // Row 3 holds "CD". The cell stays blank, but this neither removes a row nor changes which
  // candidate is first.
  edit(3, QString());
  EXPECT_EQ(GridColumn(grid, 1), (QStringList{"cd", "QQ", "LD", "", "KD"}));
  w->Component<QToolButton>("btnZnaczeniaKontynuuj")->click();
  WaitForEnd();
  EXPECT_EQ(Target(), QStringLiteral("AB QQ EF."));
}

TEST_F(TranslationDialogsTest, AColumnDraggedToAnotherPlaceMovesItsWord) {
  Begin(1, QStringLiteral("ab cd ef."));
  TTranslatorThread& job = Shown(1, TWait::MeaningsGrid);
  QTableWidget* grid = w->Panes->sgrZnaczenia;
  QHeaderView* header = grid->horizontalHeader();
  // moveSection() reports the same move as dragging the header. Column 0 goes to place 2, which
  // puts "ab" after "ef".
  header->moveSection(0, 2);
  EXPECT_EQ(GridWords(grid), (QStringList{"cd", "ef", "ab"}));
  EXPECT_EQ(job.CurrentUtterance->Words().GetWord(2).Form, "ab");
  // The columns stay in word order.
  for (int c = 0; c < grid->columnCount(); ++c) EXPECT_EQ(header->visualIndex(c), c);
  header->moveSection(2, 1);
  EXPECT_EQ(GridWords(grid), (QStringList{"cd", "ab", "ef"}));
}

TEST_F(TranslationDialogsTest, TheAddButtonGivesTheWordTheTranslationTypedForIt) {
  Begin(1, QStringLiteral("ab cd ef."));
  Shown(1, TWait::MeaningsGrid);
  QTableWidget* grid = w->Panes->sgrZnaczenia;
  auto* add = w->Component<QToolButton>("btnZnaczeniaDodaj");
  ASSERT_TRUE(add->isEnabled());
  // Nothing is nested here, so column 2 is "ef". The button takes its word from the current cell.
  grid->setCurrentCell(0, 2);
  // Cancelled first: the candidates must be as they were before the same button is tried with a
  // translation.
  testing::WhenModal([](QWidget*) { frmDodajDoSU->btnAnuluj->click(); });
  add->click();
  EXPECT_EQ(GridColumn(grid, 2), (QStringList{"ef", "EF.", "GH.", ""}));
  testing::WhenModal([](QWidget*) {
    EXPECT_EQ(frmDodajDoSU->edtWyraz->text(), QStringLiteral("ef"));
    frmDodajDoSU->edtTlumaczenie->setText(QStringLiteral(" XY "));
    frmDodajDoSU->btnDodaj->click();
  });
  add->click();
  // The blanks are trimmed, the word's full stop is added, and the new candidate pushes the old
  // ones down by a row.
  EXPECT_EQ(GridColumn(grid, 2), (QStringList{"ef", "XY.", "EF.", "GH."}));
}

TEST_F(TranslationDialogsTest, AJobClosesTheSentenceViewWhichCannotOpenMeanwhile) {
  w->show();
  w->Component<QAction>("actZdania")->trigger();
  ASSERT_TRUE(w->SentenceViewOpen());
  Begin(1, QStringLiteral("ab cd ef."));
  // Checked without waiting for the job: the sentence view is closed by the time the translate
  // command returns, and the source pane is usable again.
  EXPECT_FALSE(w->SentenceViewOpen());
  EXPECT_TRUE(w->redTop->isEnabled());
  Shown(1, TWait::MeaningsGrid);
  // Calls the handler directly, past the action, so the refusal must lie in the handler. The
  // action's check mark must stay off as well. The job is left asleep for TearDown() to stop.
  w->actZdaniaExecute();
  EXPECT_FALSE(w->SentenceViewOpen());
  EXPECT_FALSE(w->Component<QAction>("actZdania")->isChecked());
}

}  // namespace
}  // namespace zendra
