// The main window's translation control over the stub engine: the translate
// commands and their ranges, the running state, stopping, the end of a job,
// the direction question and the text-domain profiles.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QStatusBar>
#include <QTest>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <atomic>
#include <chrono>
#include <new>
#include <stdexcept>
#include <thread>
#include <utility>

#include "configuration/settings.h"
#include "configuration/ui/ui_text.h"
#include "foundation/base_thread.h"
#include "foundation/product_identity.h"
#include "foundation/rich/rich_edit.h"
#include "program_fixture.h"
#include "stub_engine.h"
#include "translator/flag_images.h"
#include "translator/main_captions.h"
#include "translator/main_form.h"
#include "translator/synchronize_qt.h"
#include "translator/translation_thread.h"

namespace zendra {
namespace {

// Drives the real main window against a stub engine with three known words, so the text in the
// lower pane shows which utterances were translated. A test sets the source, triggers an action
// and spins the event loop until Translating drops. To look inside a running job it plants a step
// in the engine's analyse hook, which brings it back to the interface thread. Messages are
// collected in Asked and answered from Answer. The question with the don't-ask box goes to
// BoxQuestions and is answered from BoxAnswer and CheckBox.
class TranslationControlTest : public testing::ProgramTest {
 protected:
  // The window exists after Start(), so w is taken from frmMain then. w is a plain pointer and
  // does not notice when the window is deleted.
  void SetUp() override {
    ProgramTest::SetUp();
    Start();
    ASSERT_TRUE(frmMain);
    w = frmMain.data();
    // Stands in for the modal box, which would otherwise wait for a user. DontAsk is an output:
    // the window reads the box's state from it beside the returned button, where 2 is cancel, 6
    // yes and 7 no.
    w->Slots.AskWithDontAskBox = [this](int Text, int, bool& DontAsk) {
      BoxQuestions.push_back(Text);
      DontAsk = CheckBox;
      return BoxAnswer;
    };
  }

  void SetSource(const QString& Text) { w->redTop->setPlainText(Text); }
  QString Target() const { return PaneText(*w->redBottom->document()); }
  void Trigger(const char* Action) { w->Component<QAction>(Action)->trigger(); }
  // Until the job's end was handled and its deletion served.
  void WaitForEnd() {
    // qWaitFor keeps serving events, which the job's synchronized calls need to get through. A
    // timeout fails the test but returns from this helper alone, so the caller's next lines still
    // run.
    ASSERT_TRUE(QTest::qWaitFor([this] { return !w->Translating; }, 20000));
    QApplication::processEvents();
  }
  void Translate(const char* Action = "actTlumacz") {
    Trigger(Action);
    WaitForEnd();
  }
  // Runs Step on the interface thread when the engine analyses the first
  // utterance of a job.
  void AtFirstUtterance(std::function<void()> Step) {
    // The flag lives in the hook's own copy, so a hook fires once and must be planted again for
    // the next job. Steps capture test locals by reference, which holds because the tests wait for
    // the job's end in the same scope.
    engine.OnAnalyse = [Step = std::move(Step), first = true](TCustomWypowiedzenie&) mutable {
      if (std::exchange(first, false)) SynchronizeCall(Step);
    };
  }
  // Leaves the caret at To. A paragraph break counts as one position, so in "ab.\ncd." the second
  // sentence runs from 4 to 7.
  void Select(int From, int To) {
    QTextCursor c(w->redTop->document());
    c.setPosition(From);
    c.setPosition(To, QTextCursor::KeepAnchor);
    w->redTop->setTextCursor(c);
  }

  // Words missing here pass through unchanged, which the direction test relies on when it expects
  // "WHAT jak".
  enginestub::TStubEngine engine{{{"ab", "AB"}, {"cd", "CD"}, {"co", "WHAT"}}};
  TfrmMain* w = nullptr;
  std::vector<int> BoxQuestions;
  bool CheckBox = false;
  int BoxAnswer = 7;
};

TEST_F(TranslationControlTest, TranslateFillsTheTargetUnlocksThePanesAndFocusesBySetting) {
  for (const bool lowerPane : {true, false}) {
    SCOPED_TRACE(lowerPane ? "KursorWDolnym" : "upper pane");
    Settings().KursorWDolnym = lowerPane;
    SetSource(QStringLiteral("ab.\ncd."));
    bool lockedWhileRunning = false;
    AtFirstUtterance([&] {
      // Taken inside the job, since the panes are unlocked again by the time Translate() returns.
      // The flag starts false, so a hook that did not run fails the test too.
      lockedWhileRunning = w->Translating && w->TranslatorThread() != nullptr &&
                           w->redTop->isReadOnly() && w->redBottom->isReadOnly();
    });
    Translate();
    EXPECT_TRUE(lockedWhileRunning);
    EXPECT_EQ(Target(), QStringLiteral("AB.\rCD."));
    EXPECT_FALSE(w->redTop->isReadOnly());
    EXPECT_FALSE(w->redBottom->isReadOnly());
    EXPECT_EQ(w->TranslatorThread(), nullptr);
    EXPECT_EQ(w->ActiveEditor, lowerPane ? w->redBottom : w->redTop);
    EXPECT_EQ(w->ProgressPosition, w->ProgressMax);
    // GetSegment gives Index -1 where there is no segment, so 1 proves that the second utterance
    // was recorded.
    EXPECT_EQ(w->SourceTracker.GetSegment(1).Index, 1);
    EXPECT_TRUE(Asked.empty());
  }
}

TEST_F(TranslationControlTest, AJobRestartsTheClocksAndAsksForAnEstimateAfterEachUtterance) {
  SetSource(QStringLiteral("ab.\ncd."));
  // 99 is a marker the start of the job must overwrite. The step then asks for less than 99 and
  // not for 0, because a clock tick may already have come.
  w->ElapsedSeconds = 99;
  w->RemainingSeconds = 99;
  bool restarted = false;
  AtFirstUtterance([&] {
    // The range is the source length: 3 characters, the paragraph break and 3 more make 7.
    restarted = w->ElapsedSeconds < 99 && w->ProgressMin == 0 && w->ProgressMax == 7 &&
                w->windowTitle().startsWith(u'[');
  });
  Translate();
  EXPECT_TRUE(restarted);
  // Either no tick came since the last utterance, or one made the estimate.
  EXPECT_TRUE(w->RecomputeRemaining || w->RemainingSeconds >= 0);
  EXPECT_FALSE(w->windowTitle().startsWith(u'['));
  EXPECT_TRUE(w->StatusPanels[2]->text().isEmpty());
}

TEST_F(TranslationControlTest, F12DuringAJobStopsItAndSaysSoOnce) {
  EXPECT_EQ(w->Component<QAction>("actTlumacz")->shortcut(), QKeySequence(Qt::Key_F12));
  SetSource(QStringLiteral("ab.\ncd."));
  // The same action starts and stops: this second trigger arrives while the job it started is in
  // its first utterance.
  AtFirstUtterance([&] { Trigger("actTlumacz"); });
  Translate();
  // One stop message and nothing else. "CD" must be missing because the stop came before the
  // second utterance.
  EXPECT_EQ(TimesAsked(113), 1);
  EXPECT_EQ(Asked.size(), 1u);
  EXPECT_FALSE(Target().contains(QStringLiteral("CD")));
  EXPECT_FALSE(w->redTop->isReadOnly());
}

TEST_F(TranslationControlTest, AStopMarkedFinishedShowsNothing) {
  SetSource(QStringLiteral("ab.\ncd."));
  AtFirstUtterance([&] {
    TTranslatorThread* job = w->TranslatorThread();
    // Finished is set before Stop(), so the end of the job is handled as a normal one and message
    // 113 is left out.
    job->Finished = true;
    job->Stop();
  });
  Translate();
  EXPECT_TRUE(Asked.empty());
  EXPECT_FALSE(w->Translating);
}

TEST_F(TranslationControlTest, AFailingJobReportsItsErrorOnlyThroughTheThread) {
  struct Case {
    std::function<void()> Fail;
    int Text;
  };
  // Running out of memory has its own text, 128. Another standard exception is reported with 129.
  const Case cases[] = {
      {[] { throw std::bad_alloc(); }, 128},
      {[] { throw std::runtime_error("broken"); }, 129},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Text);
    Asked.clear();
    SetSource(QStringLiteral("ab."));
    // Throws straight from the engine call, without SynchronizeCall, so the exception unwinds
    // through the job itself and not through the event loop.
    engine.OnAnalyse = [&c](TCustomWypowiedzenie&) { c.Fail(); };
    Translate();
    EXPECT_EQ(TimesAsked(c.Text), 1);
    EXPECT_EQ(Asked.size(), 1u) << "no word of an interrupted job";
    EXPECT_FALSE(w->redTop->isReadOnly());
  }
}

TEST_F(TranslationControlTest, CommandsTranslateTheirRangeOfTheSourcePane) {
  SetSource(QStringLiteral("ab.\ncd.\nab."));
  // Up to a caret at the start: an empty range ends at once, silently.
  Select(0, 0);
  Translate("actTlumaczDoKursora");
  EXPECT_EQ(Target(), QString());
  EXPECT_TRUE(Asked.empty());

  // Positions 4 to 7 are exactly "cd.". The earlier target is replaced by each command, so the
  // expected texts do not add up.
  Select(4, 7);
  Translate("actTlumaczZaznaczenie");
  EXPECT_EQ(Target(), QStringLiteral("CD."));

  // A bare caret at 4: the range runs from there to the end of the text and takes in "cd." and the
  // last "ab.".
  Select(4, 4);
  Translate("actTlumaczOdKursora");
  EXPECT_EQ(Target(), QStringLiteral("CD.\rAB."));
  EXPECT_TRUE(Asked.empty());
}

TEST_F(TranslationControlTest, KeepingTheTranslationAppendsAndKeepsTheTrackers) {
  for (const bool keep : {true, false}) {
    SCOPED_TRACE(keep ? "kept" : "replaced");
    // The first pass leaves two segments behind, so pane and trackers are emptied or the second
    // pass would start from its results.
    w->redBottom->clear();
    w->SourceTracker.Clear();
    w->TargetTracker.Clear();
    Settings().ZachowujPrzeklad = keep;
    SetSource(QStringLiteral("ab."));
    Translate();
    SetSource(QStringLiteral("cd."));
    Translate();
    // Kept text is continued without a paragraph break. The tracker follows: a second segment when
    // kept, otherwise Index -1 for it and the new job's segment at 0.
    EXPECT_EQ(Target(), keep ? QStringLiteral("AB.CD.") : QStringLiteral("CD."));
    EXPECT_EQ(w->TargetTracker.GetSegment(1).Index, keep ? 1 : -1);
    EXPECT_EQ(w->TargetTracker.GetSegment(0).Index, 0);
  }
}

TEST_F(TranslationControlTest, RunningStateLocksTheCommandsAndShowsTheStopImage) {
  // Commands a running job must not allow, as the window names them.
  const char* const locked[] = {
      "mniNarzedziaSprawdzPisownie", "actTlumaczOdKursora", "actTlumaczDoKursora",
      "actTlumaczZaznaczenie", "actTlumaczPoZdaniu", "actTlumaczBiezaceZdanie",
      "mniTlumaczSchowek", "actNowy", "actOtworz", "actZapisz", "actZapiszJako", "actDolaczPlik",
      "actImport", "actEksport", "actDrukuj", "actSzukaj", "actZamien", "mniEdycjaUsunPrzeklad",
      "actCzcionka", "actWordEksport", "mniNarzedziaUsunZnaki", "actZdania"};
  // A name may belong to an action or to a submenu. A submenu is locked through its menuAction,
  // and an unknown name gives null, which the loop below asserts against.
  const auto command = [this](const char* Name) -> QAction* {
    if (auto* action = w->Component<QAction>(Name)) return action;
    auto* menu = w->Component<QMenu>(Name);
    return menu != nullptr ? menu->menuAction() : nullptr;
  };
  auto* button = w->Component<QToolButton>("btnTlumacz");
  auto* translate = w->Component<QAction>("actTlumacz");
  // The selection command follows the source pane's selection as well.
  SetSource(QStringLiteral("ab."));
  Select(0, 3);
  for (const bool on : {true, false}) {
    SCOPED_TRACE(on ? "running" : "ended");
    // Sets the state directly without a job, so both sides of the switch can be checked at rest.
    w->SetTranslating(on);
    for (const char* name : locked) {
      SCOPED_TRACE(name);
      QAction* action = command(name);
      ASSERT_NE(action, nullptr);
      // Commands built elsewhere stay hidden and disabled either way.
      EXPECT_EQ(action->isEnabled(), !on && action->isVisible());
    }
    EXPECT_TRUE(translate->isEnabled());
    // While running the image is the stop sign. Otherwise it shows the direction, here English to
    // Polish.
    EXPECT_EQ(translate->property("imageIndex").toInt(),
              on ? kStopImageIndex : DirectionImageIndex(kLangEnglish, kLangPolish));
    EXPECT_EQ(button->property("imageIndex"), translate->property("imageIndex"));
    EXPECT_EQ(ComponentHint(button), on ? UiText(111) : ComponentHint(translate));
    EXPECT_EQ(w->tmrTlumaczenie->isActive(), on);
    // Pausing stops the timer in both states, but the end of a pause may restart it only for a
    // running job. With on false it has to stay inactive.
    w->SetTranslationPaused(true);
    EXPECT_FALSE(w->tmrTlumaczenie->isActive());
    w->SetTranslationPaused(false);
    EXPECT_EQ(w->tmrTlumaczenie->isActive(), on);
  }
  // The translate commands of this window are there to be used.
  for (const char* name : {"actTlumacz", "actTlumaczOdKursora", "actTlumaczDoKursora",
                           "actTlumaczZaznaczenie"})
    EXPECT_TRUE(command(name)->isVisible()) << name;
  // A child reports isVisible() only inside a shown window, so the window is shown before the
  // button is checked.
  w->show();
  EXPECT_TRUE(button->isVisible());
}

TEST_F(TranslationControlTest, TheDirectionQuestionCancelsSwitchesOrStopsAsking) {
  // Twelve Polish list words in an English-to-Polish translator.
  const QString polish = QStringLiteral("co jak czy ale od dla tym tego tylko ja gdy kiedy.");
  // The switch's save question of the typed source: not saved.
  Answer = 7;
  struct Case {
    int Answer;
    bool Box;
    bool Translated;
    TWorkingMode Mode;
    bool StillAsking;
  };
  // The order matters: the yes case switches the program to PolEng, and the two before it expect
  // EngPol still in force.
  const Case cases[] = {
      {2, true, false, EngPol, true},  // cancel: nothing changes, the box neither
      {7, true, true, EngPol, false},  // no, with the box: translated as it is, never asked again
      {6, false, true, PolEng, true},  // yes: translated the other way
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Answer);
    // The second case turns this setting off, so it is put back on or the third would not ask.
    Settings().SprawdzajKierunekTekstu = true;
    SetSource(polish);
    // "old" tells a cancelled command, which leaves the target alone, from one that wrote its
    // translation.
    w->redBottom->setPlainText(QStringLiteral("old"));
    BoxQuestions.clear();
    BoxAnswer = c.Answer;
    CheckBox = c.Box;
    Translate();
    EXPECT_EQ(BoxQuestions, std::vector<int>{145});
    EXPECT_EQ(WorkingMode, c.Mode);
    EXPECT_EQ(Settings().SprawdzajKierunekTekstu, c.StillAsking);
    EXPECT_EQ(PaneText(*w->redTop->document()), polish);
    // "co" is in the stub's list and "jak" is not, so this beginning shows the text went through
    // the engine. The stub uses the same list in both directions.
    EXPECT_EQ(Target().startsWith(QStringLiteral("WHAT jak")), c.Translated);
    if (!c.Translated) {
      EXPECT_EQ(Target(), QStringLiteral("old"));
    }
  }
  EXPECT_EQ(SourceLang, kLangPolish);
}

TEST_F(TranslationControlTest, AutomaticTextKindSelectsExactlyTheDetectedDomainsProfiles) {
  TTransUstawienia& s = Settings();
  s.RodzajTekstuAuto = true;
  s.Profiles.AddProfile("komputery", 19);
  s.Profiles.AddProfile("chemia", 6);
  // Alternating start values: profiles to be selected and to be cleared must both be set by the
  // job, not merely left as they were.
  for (int i = 0; i < s.Profiles.Count(); ++i) s.Profiles.GetProfile(i)->Selected = i % 2 == 0;
  SetSource(QStringLiteral("computer disk monitor software hardware algorithm computer disk "
                           "monitor software hardware."));
  Translate();
  int selected = 0;
  for (int i = 0; i < s.Profiles.Count(); ++i) {
    const TProfilTekstu& p = *s.Profiles.GetProfile(i);
    SCOPED_TRACE(p.Name);
    EXPECT_EQ(p.Selected, p.Code == 19);
    selected += p.Selected ? 1 : 0;
  }
  // Without a profile of code 19 the loop would pass with nothing selected, and this line catches
  // that.
  EXPECT_GE(selected, 1);
}

TEST_F(TranslationControlTest, TheCloseOfARunningJobAsksToStopItAndNoKeepsItRunning) {
  SetSource(QStringLiteral("ab.\ncd."));
  Answer = 7;
  // Starts true, so the test passes only if close() really ran and returned false.
  bool closed = true;
  AtFirstUtterance([&] { closed = w->close(); });
  Translate();
  EXPECT_FALSE(closed);
  EXPECT_EQ(TimesAsked(112), 1);
  EXPECT_EQ(Asked.size(), 1u);
  // A refused close must take back the closing state, or the window would go on as if it were
  // shutting down.
  EXPECT_FALSE(w->Closing);
  EXPECT_EQ(Target(), QStringLiteral("AB.\rCD.")) << "the job went on";
}

TEST_F(TranslationControlTest, WhileTheStopQuestionIsOpenTheJobWritesNothing) {
  for (const int answer : {7, 6}) {
    SCOPED_TRACE(answer);
    Asked.clear();
    SetSource(QStringLiteral("ab.\ncd."));
    QString whileAsked;
    QString afterWaiting;
    // Set on the interface thread and polled by the worker, hence atomic.
    std::atomic<bool> questionOpen{false};
    // Replaces the fixture's hook, so it has to record the text in Asked itself for TimesAsked to
    // count it. It then samples the target twice, when the question opens and after the wait.
    Settings().WindowHooks.Ask = [&](std::u16string_view Text, int, int) {
      Asked.emplace_back(Text);
      whileAsked = Target();
      questionOpen = true;
      // Time enough for the worker to write its paragraph, were it let.
      QTest::qWait(300);
      // qWait went on serving events, so a write handed to the interface thread would have had its
      // turn and would show here as a difference.
      afterWaiting = Target();
      return answer;
    };
    bool yes = false;
    // Asked from the event loop while the worker runs on. The worker goes
    // past its first utterance only once the question is open, so its
    // writes all fall into the question's time.
    engine.OnAnalyse = [&, first = true](TCustomWypowiedzenie&) mutable {
      if (!std::exchange(first, false)) return;
      SynchronizeCall([&] {
        // Queued, so that SynchronizeCall returns and the worker is free before the question
        // opens. Asked directly, the question would hold the worker inside this call and the test
        // would prove nothing.
        QMetaObject::invokeMethod(
            w, [&] { yes = w->ConfirmStopTranslation(); }, Qt::QueuedConnection);
      });
      // The wait has a limit, so a question that fails to open ends in failed checks and not in a
      // hang.
      const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
      while (!questionOpen && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    };
    Translate();
    EXPECT_EQ(yes, answer == 6);
    EXPECT_EQ(TimesAsked(112), 1);
    EXPECT_EQ(afterWaiting, whileAsked);
    // Yes ends the job as finished: no word of a stop.
    EXPECT_EQ(Asked.size(), 1u);
    // After no the job goes on and writes its second utterance. After yes it ends before that.
    EXPECT_EQ(Target().contains(QStringLiteral("CD")), answer == 7);
  }
}

TEST_F(TranslationControlTest, ClosingTheWindowStopsItsJob) {
  SetSource(QStringLiteral("ab.\ncd."));
  // The window goes while its job waits in its first utterance.
  AtFirstUtterance([&] { QTimer::singleShot(0, [] { FreeForms(); }); });
  // Trigger() and not Translate(), because WaitForEnd() reads w, which dangles once the window is
  // gone. frmMain turns null by itself, so the wait looks at that.
  Trigger("actTlumacz");
  ASSERT_TRUE(QTest::qWaitFor([] { return frmMain.isNull(); }, 20000));
}

}  // namespace
}  // namespace zendra
