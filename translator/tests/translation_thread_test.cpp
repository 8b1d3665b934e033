// The translation thread over a fake window with two real panes and the
// stub engine: paragraphs and empty lines, formats and marks, source copies,
// the archive, errors, stops and the waits of the interactive modes.
#include "translator/translation_thread.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <new>
#include <stdexcept>

#include "configuration/settings.h"
#include "configuration/ui/editor_fonts.h"
#include "dictionaries/dictionary_set.h"
#include "dictionaries/line_codec.h"
#include "fake_translation_window.h"
#include "foundation/rich/rich_char_format.h"
#include "foundation/rich/rich_edit.h"
#include "foundation/ui/tests/qt_application.h"
#include "stub_engine.h"
#include "test_analyser.h"
#include "translator/synchronize_qt.h"

namespace zendra {
namespace {

using testing::TFakeTranslationWindow;
using testing::TScriptedDialogs;

// The fixture gives each test a fresh window and stub engine. Program settings and dictionaries
// are shared by the whole process, so SetUp and TearDown save, prepare and put back what a test
// changes there. A test sets its options and the source first, makes a job, runs it and then reads
// the window's panes, trackers and messages.
class TranslationThreadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The mode is set before the settings are saved, so TearDown restores the settings as they
    // stand with this mode in force.
    utttest::UseWorkingMode(EngPol);
    saved = Settings();
    // Both sentence dictionaries look at one list of lines, so a pair added through either of them
    // can be found through the other, as the archive test expects.
    ProgramDictionaries().TransSentenceDictionary.SetLines(&ProgramDictionaries().SentenceLines);
    ProgramDictionaries().SentenceDictionary.SetLines(&ProgramDictionaries().SentenceLines);
  }
  void TearDown() override {
    // Checked after each test of the fixture: the thread has to make its calls to the window on
    // the window's own thread, whatever the test is about.
    EXPECT_EQ(window.OffThreadCalls, 0);
    // The cast limits the assignment to the plain values, the part that was saved.
    static_cast<TSettingValues&>(Settings()) = saved;
    // Pairs archived by one test would otherwise be found by the next, since the lines outlive the
    // fixture.
    ProgramDictionaries().SentenceLines.Clear();
  }

  // A job over the whole source, or From..To, made with the settings now.
  std::unique_ptr<TTranslatorThread> Job(int From = 0, int To = -1,
                                         TTranslationDialogs* Dialogs = nullptr) {
    auto thread = std::make_unique<TTranslatorThread>(window, Dialogs, &window.Source,
                                                      &window.Target);
    // Positions count characters of the pane, where a line break is one character. In
    // "ab.\r\n\r\ncd." the breaks stand at 3 and 4, and "cd." starts at 5.
    thread->Position = From;
    thread->EndPosition = To < 0 ? PaneLength(*window.Source.document()) : To;
    // Counts endings, so that a test can tell one call of the handler from none or two. A test
    // that loops over several jobs sets the count back itself.
    thread->SetOnTerminate([this](TBaseThread&) { ++ended; });
    return thread;
  }
  // The job's fields must be set before this call, because Resume lets the thread go. On return
  // the job has ended, and its results and the end handler's count can be read.
  void Run(TTranslatorThread& Thread) {
    Thread.Resume();
    Thread.WaitForEnd();
  }
  std::u16string Target() const { return window.TargetText(); }
  // The character format of the target at the start of Text.
  QTextCharFormat TargetFormatOf(const std::u16string& Text) const {
    const int at = static_cast<int>(Target().find(Text));
    EXPECT_GE(at, 0) << "no " << QString::fromStdU16String(Text).toStdString();
    QTextCursor c(window.Target.document());
    // A cursor without a selection reports the format of the character before it, so the first
    // character of Text is read from one position further on.
    c.setPosition(at + 1);
    return c.charFormat();
  }

  // Members are built in the order of declaration. The application comes first because the
  // window's panes are widgets and need it to exist.
  QApplication& app = testing::TestApplication();
  TSettingValues saved;
  TQtInterfaceCalls calls;
  TFakeTranslationWindow window;
  // The words the stub knows. "ef" has two translations and serves as the ambiguous word; "zz" is
  // left out on purpose by the tests, so it stays as it is and counts as unknown and untranslated.
  enginestub::TStubEngine engine{{{"ab", "AB"}, {"cd", "CD"}, {"ef", "EF|GH"}}};
  int ended = 0;
};

TEST_F(TranslationThreadTest, ParagraphsAndEmptyLines) {
  struct Case {
    const char* Source;
    int From;
    std::u16string Target;
    int Segments;
  };
  // An empty line passes into the target as a break but makes no segment and reaches no analysis.
  // The first text has three lines but two segments, and the text of breaks alone has none.
  const Case cases[] = {
      {"ab.\r\n\r\ncd.", 0, u"AB.\r\rCD.", 2},
      // A range that starts at a line break writes the empty line first.
      {"ab.\r\n\r\ncd.", 3, u"\r\rCD.", 1},
      {"\r\n\r\n", 0, u"\r\r", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Source);
    window.Target.clear();
    // The trackers are emptied along with the pane, since segment numbers run on from job to job
    // and the checks below expect them to start at 0.
    window.Sources.Clear();
    window.Targets.Clear();
    window.SetSource(c.Source);
    engine.Analysed = 0;
    auto job = Job(c.From);
    Run(*job);
    EXPECT_EQ(Target(), c.Target);
    EXPECT_TRUE(job->Finished);
    EXPECT_EQ(job->ErrorCode, 0);
    EXPECT_EQ(engine.Analysed, c.Segments);
    for (TSledzOkno* tracker : {&window.Sources, &window.Targets}) {
      for (int i = 0; i < c.Segments; ++i) EXPECT_EQ(tracker->GetSegment(i).Index, i);
      // Asking for the segment after the last one gives index -1, which shows that no extra
      // segment was recorded for an empty line.
      EXPECT_EQ(tracker->GetSegment(c.Segments).Index, -1);
    }
    EXPECT_EQ(ended, 1);
    ended = 0;
  }
  EXPECT_TRUE(window.Messages.empty());
}

TEST_F(TranslationThreadTest, SegmentsPairSourceAndTargetRangesWithWordLinks) {
  Settings().UzywajAutokorekty = true;
  Settings().SzybkieTlumaczenie = false;
  window.SetSource("ab cd.\r\nzz.");
  auto job = Job();
  Run(*job);
  EXPECT_EQ(Target(), u"AB CD.\rzz.");
  const TSledzZdanie s0 = window.Sources.GetSegment(0), t0 = window.Targets.GetSegment(0);
  // Ranges are half open and include the full stop: "ab cd." is 0 to 6. The break takes position
  // 6, so the second segment starts at 7 and the text ends at 10.
  EXPECT_EQ(std::pair(s0.Start, s0.End), std::pair(0, 6));
  EXPECT_EQ(std::pair(t0.Start, t0.End), std::pair(0, 6));
  const TSledzSlowo cdSource = window.Sources.GetSegmentWord(0, 1);
  const TSledzSlowo cdTarget = window.Targets.GetSegmentWord(0, 1);
  EXPECT_EQ(std::pair(cdSource.Start, cdSource.End), std::pair(3, 5));
  EXPECT_EQ(std::pair(cdTarget.Start, cdTarget.End), std::pair(3, 5));
  EXPECT_EQ(cdTarget.BaseText, "cd");
  EXPECT_EQ(cdTarget.WordText, "cd");
  EXPECT_EQ(window.Targets.GetSegment(1).Start, 7);
  EXPECT_EQ(window.Targets.TextLength(), 10);
  EXPECT_EQ(window.ProgressPosition, 10);

  // Fast translation records the segments without word links.
  Settings().SzybkieTlumaczenie = true;
  window.Target.clear();
  window.Sources.Clear();
  window.Targets.Clear();
  // The temporary job lives to the end of the full expression, so it is destroyed after Run has
  // waited for it.
  Run(*Job());
  EXPECT_EQ(window.Targets.GetSegment(1).Index, 1);
  // A word number of -1 means that no link is stored for that word, although the segment itself
  // exists.
  EXPECT_EQ(window.Targets.GetSegmentWord(0, 0).Number, -1);
  EXPECT_EQ(window.Sources.GetSegmentWord(0, 0).Number, -1);
}

// Characters From..To of the source pane get the format that Format makes.
void FormatSource(QTextEdit& Source, int From, int To,
                  const std::function<void(QTextCharFormat&)>& Format) {
  QTextCursor c(Source.document());
  c.setPosition(From);
  // Keeping the anchor at From selects From up to, but not including, To.
  c.setPosition(To, QTextCursor::KeepAnchor);
  QTextCharFormat f;
  Format(f);
  // Merging changes just the properties that Format has set, so two calls on the same pane can
  // build up different formats.
  c.mergeCharFormat(f);
}

TEST_F(TranslationThreadTest, SourceFormatsReachTheTargetUnlessItKeepsItsOwn) {
  for (bool ownFormat : {false, true}) {
    SCOPED_TRACE(ownFormat ? "OdrebnyFormat" : "source formats");
    Settings().OdrebnyFormat = ownFormat;
    window.Target.clear();
    window.SetSource("ab cd.");
    FormatSource(window.Source, 0, 2, [](QTextCharFormat& f) { f.setFontWeight(QFont::Bold); });
    auto job = Job();
    Run(*job);
    // The bold of "ab" must arrive when the source formats are used and must be missing when the
    // target keeps its own. The check on "CD" below shows that the bold does not spread past its
    // word.
    EXPECT_EQ(TargetFormatOf(u"AB").fontWeight() >= QFont::Bold, !ownFormat);
    EXPECT_LT(TargetFormatOf(u"CD").fontWeight(), QFont::Bold);
  }
}

TEST_F(TranslationThreadTest, AWordInTheUnknownMarkTakesThePreviousRunsColour) {
  // The second translation finds "zz" marked by the first.
  const TFont unknown = Settings().NieznaneCzcionka;
  Settings().ZaznaczNieznane = true;
  // "zz" is also an untranslated word. With this option on, its mark would colour the word in the
  // target and hide the blue that the test looks for.
  Settings().ZaznaczNieprzetlumaczone = false;
  window.SetSource("ab zz.");
  FormatSource(window.Source, 0, 3, [](QTextCharFormat& f) { f.setForeground(QColor(Qt::blue)); });
  // The source is not set again between the passes. The first pass leaves the unknown mark on "zz"
  // in the source, and the second has to see through it to the blue of "ab " before it.
  for (int pass = 0; pass < 2; ++pass) {
    window.Target.clear();
    auto job = Job();
    Run(*job);
  }
  EXPECT_EQ(TargetFormatOf(u"zz").foreground().color(), QColor(Qt::blue));
  EXPECT_FALSE(TargetFormatOf(u"zz").hasProperty(kUnknownWordMarkProperty));

  // Text of its own in the mark's style and colour is no mark.
  Settings().ZaznaczNieznane = false;
  window.Target.clear();
  window.SetSource("ab cd.");
  FormatSource(window.Source, 0, 3, [](QTextCharFormat& f) { f.setForeground(QColor(Qt::blue)); });
  // The look of the mark is copied here without the mark's own property. If the thread judged by
  // look, "CD" would take the blue of the run before it; instead it keeps the colour given here.
  FormatSource(window.Source, 3, 5, [&](QTextCharFormat& f) {
    CopyFontToAttributes(f, unknown, kLangEnglish, kFontStyle | kFontColour);
  });
  auto job = Job();
  Run(*job);
  EXPECT_EQ(WindowsFromColor(TargetFormatOf(u"CD").foreground().color()), unknown.Color);
}

TEST_F(TranslationThreadTest, AmbiguousAndUntranslatedWordsAreMarkedByTheirOptions) {
  const TFont ambiguous = Settings().WieloznaczneCzcionka;
  const TFont untranslated = Settings().NieprzetlumaczoneCzcionka;
  // With equal colours the checks below could not tell one mark from the other.
  ASSERT_NE(ambiguous.Color, untranslated.Color);
  for (bool on : {true, false}) {
    SCOPED_TRACE(on);
    Settings().ZaznaczWieloznaczne = on;
    Settings().ZaznaczNieprzetlumaczone = on;
    Settings().ZaznaczNieznane = false;
    window.Target.clear();
    window.SetSource("ef zz ab.");
    auto job = Job();
    Run(*job);
    // An ambiguous word is written with its first translation, followed by the others in braces:
    // "EF|GH" gives "EF {GH}".
    ASSERT_EQ(Target(), u"EF {GH} zz AB.");
    const auto colour = [&](const std::u16string& t) {
      return WindowsFromColor(TargetFormatOf(t).foreground().color());
    };
    // Comparing with the option tests both ways at once: the colour must be there when the option
    // is on and absent when it is off.
    EXPECT_EQ(colour(u"EF") == ambiguous.Color, on);
    EXPECT_EQ(colour(u"zz") == untranslated.Color, on);
    EXPECT_NE(colour(u"AB"), ambiguous.Color);
    EXPECT_NE(colour(u"AB"), untranslated.Color);
  }
}

TEST_F(TranslationThreadTest, UnknownWordsAreMarkedInTheSource) {
  Settings().ZaznaczNieznane = true;
  window.SetSource("ab zz.");
  auto job = Job();
  Run(*job);
  QTextCursor c(window.Source.document());
  // Position 4 reads the character at 3, the first "z"; position 1 below reads the "a" of the
  // known word.
  c.setPosition(4);
  EXPECT_EQ(WindowsFromColor(c.charFormat().foreground().color()), Settings().NieznaneCzcionka.Color);
  c.setPosition(1);
  EXPECT_NE(WindowsFromColor(c.charFormat().foreground().color()), Settings().NieznaneCzcionka.Color);
}

// Each case runs two jobs into one target: "ab." without a copy, then "cd." with the copy mode
// under test. With mode 1 the target is "AB." at 0 to 3, the copy "cd." and a break at 3 to 7, and
// "CD." at 7 to 10. The second segment must therefore be 7 to 10, while the first stays at 0 to 3.
// With mode 2 the copy follows, and the second segment stays at 3 to 6.
TEST_F(TranslationThreadTest, SourceCopies) {
  struct Case {
    int Copy;
    std::u16string Target;
  };
  const Case cases[] = {
      {0, u"AB.CD."},
      // Before the translation; the earlier job's segment stays, this job's moves.
      {1, u"AB.cd.\rCD."},
      {2, u"AB.CD.\rcd."},
      {3, u"AB.cd.\rCD."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Copy);
    window.Target.clear();
    window.Targets.Clear();
    window.Sources.Clear();
    window.SetSource("ab.");
    Run(*Job());
    Settings().KopiujTekstZrodlowy = c.Copy;
    window.SetSource("cd.");
    Run(*Job());
    // Set back so that the first job of the next case writes no copy.
    Settings().KopiujTekstZrodlowy = 0;
    EXPECT_EQ(Target(), c.Target);
    const TSledzZdanie first = window.Targets.GetSegment(0);
    EXPECT_EQ(std::pair(first.Start, first.End), std::pair(0, 3));
    const TSledzZdanie second = window.Targets.GetSegment(1);
    // The search respects case, so it finds the translation "CD." and not the copied "cd.".
    const int at = static_cast<int>(Target().rfind(u"CD."));
    EXPECT_EQ(std::pair(second.Start, second.End), std::pair(at, at + 3));
  }
}

TEST_F(TranslationThreadTest, APairIsArchivedForSeveralWordsOrATrailingColon) {
  Settings().TlumaczenieDoArchiwum = true;
  window.SetSource("Ab cd. Ab. Cd:");
  auto job = Job();
  Run(*job);
  TTransSlownikZdan& archive = ProgramDictionaries().SentenceDictionary;
  int index = -1;
  // Pairs are stored under the source sentence with its punctuation. "Ab." is a single word
  // without a colon and is left out; "Cd:" is also a single word, but its colon lets it in.
  EXPECT_TRUE(archive.FindHeadword("Ab cd.", index));
  EXPECT_FALSE(archive.FindHeadword("Ab.", index));
  EXPECT_TRUE(archive.FindHeadword("Cd:", index));
}

TEST_F(TranslationThreadTest, FailuresAreReportedOnceWithTheirCode) {
  struct Case {
    const char* Name;
    std::function<void(TCustomWypowiedzenie&)> Fail;
    int Code;
    int Text;
  };
  const Case cases[] = {
      {"out of memory", [](TCustomWypowiedzenie&) { throw std::bad_alloc(); }, 1, 128},
      {"other", [](TCustomWypowiedzenie&) { throw std::runtime_error("broken"); }, 2, 129},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    window.Messages.clear();
    window.Target.clear();
    window.SetSource("ab.\r\ncd.");
    int seen = 0;
    engine.OnAnalyse = [&](TCustomWypowiedzenie& u) {
      // The failure comes at the second paragraph, when the first one and its break are already in
      // the target.
      if (++seen == 2) c.Fail(u);
    };
    auto job = Job();
    Run(*job);
    EXPECT_EQ(job->ErrorCode, c.Code);
    EXPECT_FALSE(job->Finished);
    ASSERT_EQ(window.Messages.size(), 1u);
    EXPECT_EQ(window.Messages[0].first, c.Text);
    // What was written stays.
    EXPECT_EQ(Target(), u"AB.\r");
    EXPECT_EQ(ended, 1);
    ended = 0;
  }
  // The callback holds references to variables of the loop, which are gone by now, while the
  // engine lives on until the fixture is destroyed.
  engine.OnAnalyse = nullptr;
}

// Built without the fixture, because the fixture would supply the stub engine. The thread then
// finds no analyser and has to end with the code and message of a general failure, its text naming
// the cause, instead of hanging or letting the exception out.
TEST(TranslationThreadWithoutAnalyserTest, EndsWithAMessageThatNamesTheCause) {
  testing::TestApplication();
  utttest::UseWorkingMode(EngPol);
  TQtInterfaceCalls calls;
  TFakeTranslationWindow window;
  window.SetSource("ab.");
  TTranslatorThread job(window, nullptr, &window.Source, &window.Target);
  job.EndPosition = 3;
  job.Resume();
  job.WaitForEnd();
  EXPECT_EQ(job.ErrorCode, 2);
  ASSERT_EQ(window.Messages.size(), 1u);
  EXPECT_EQ(window.Messages[0].first, 129);
  EXPECT_NE(window.Messages[0].second.find("analyser"), std::string::npos);
}

TEST_F(TranslationThreadTest, StopMidTextEndsUnfinished) {
  window.SetSource("ab.\r\ncd.\r\nab.");
  TTranslatorThread* running = nullptr;
  engine.OnAnalyse = [&](TCustomWypowiedzenie& u) {
    if (u.SourceText == "cd.") running->Stop();
  };
  auto job = Job();
  // The callback reads this pointer while the job runs, so it is filled in before Run.
  running = job.get();
  Run(*job);
  engine.OnAnalyse = nullptr;
  EXPECT_FALSE(job->Finished);
  // A stop is not a failure: the job is unfinished, but it has no error code and shows no message.
  // "cd.", under analysis when the stop came, is not written.
  EXPECT_EQ(job->ErrorCode, 0);
  EXPECT_EQ(Target(), u"AB.\r");
  EXPECT_TRUE(window.Messages.empty());
}

TEST_F(TranslationThreadTest, AStopInAWaitWritesNothingOfThatUtterance) {
  struct Case {
    int Mode;
    const char* Shown;
  };
  const Case cases[] = {{3, "word ef"}, {2, "correction"}, {1, "grid"}, {8, "variants 2"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Mode);
    Settings().TrybPracy = static_cast<std::uint8_t>(c.Mode);
    window.Target.clear();
    window.SetSource("ab ef.");
    TScriptedDialogs dialogs;
    // The user does nothing; the stop comes while the worker sleeps.
    const auto stop = [](TTranslatorThread& t) { t.Stop(); };
    // One handler serves the different dialogs, since each mode opens its own kind; the list of
    // dialogs shown tells which one it was.
    dialogs.OnManualChoice = dialogs.OnGrid = dialogs.OnSentenceChoice = stop;
    auto job = Job(0, -1, &dialogs);
    Run(*job);
    // Exactly one dialog may open. In mode 3 that is the one for "ef", as "ab" has a single
    // translation and leaves nothing to choose.
    ASSERT_EQ(dialogs.Shown, std::vector<std::string>{c.Shown});
    // Even "AB", which needed no answer, is missing: the utterance is written as a whole after its
    // wait, not word by word.
    EXPECT_EQ(Target(), u"");
    EXPECT_FALSE(job->Finished);
  }
}

TEST_F(TranslationThreadTest, AnswersOfTheDialogsChooseTheTranslation) {
  struct Case {
    int Mode;
    std::function<void(TTranslatorThread&)> Answer;
    std::u16string Target;
  };
  // Choices count from 0, so 1 picks "GH" from "EF|GH". In mode 8 it picks the second whole
  // sentence, "AB GH.", with the same result.
  const Case cases[] = {
      {3, [](TTranslatorThread& t) { t.ChooseTranslation(1); }, u"AB GH."},
      // Skipped: the automatic choice.
      {3, [](TTranslatorThread& t) { t.Decline(); }, u"AB EF."},
      {8, [](TTranslatorThread& t) { t.ChooseVariant(1); }, u"AB GH."},
      {1, [](TTranslatorThread& t) { t.Continue(); }, u"AB EF."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Mode);
    Settings().TrybPracy = static_cast<std::uint8_t>(c.Mode);
    window.Target.clear();
    window.SetSource("ab ef.");
    TScriptedDialogs dialogs;
    dialogs.OnManualChoice = dialogs.OnGrid = dialogs.OnSentenceChoice = c.Answer;
    auto job = Job(0, -1, &dialogs);
    Run(*job);
    EXPECT_EQ(Target(), c.Target);
    EXPECT_TRUE(job->Finished);
  }
}

// Without dialogs nobody could answer, so a wait would never end. The interactive modes and the
// pause between sentences must then fall through to the automatic choice.
TEST_F(TranslationThreadTest, WithoutDialogsNothingWaits) {
  for (int mode : {1, 2, 3, 8}) {
    SCOPED_TRACE(mode);
    Settings().TrybPracy = static_cast<std::uint8_t>(mode);
    window.Target.clear();
    window.SetSource("ab ef.\r\ncd.");
    auto job = Job();
    job->SentenceBySentence = true;
    Run(*job);
    EXPECT_EQ(Target(), u"AB EF.\rCD.");
    EXPECT_TRUE(job->Finished);
  }
}

TEST_F(TranslationThreadTest, SentencePauseOnlyBetweenParagraphsWithWords) {
  window.SetSource("ab.\r\n\r\ncd.\r\nab.");
  TScriptedDialogs dialogs;
  dialogs.OnPause = [](TTranslatorThread& t) { t.Continue(); };
  auto job = Job(0, -1, &dialogs);
  job->SentenceBySentence = true;
  Run(*job);
  // After "ab." and "cd."; none after the empty paragraph or the last one.
  EXPECT_EQ(dialogs.Shown, (std::vector<std::string>{"pause", "pause"}));
  // Each pause tells the window twice, once when it begins and once when it is over, so two pauses
  // give four states.
  EXPECT_EQ(window.PausedStates, (std::vector<bool>{true, false, true, false}));
  EXPECT_EQ(Target(), u"AB.\r\rCD.\rAB.");
}

TEST_F(TranslationThreadTest, FindWordByNumberCountsNestedWordsAfterTheirWord) {
  window.SetSource("ab cd ef.");
  std::vector<std::string> found;
  TTranslatorThread* running = nullptr;
  engine.OnGenerate = [&](TCustomWypowiedzenie& u) {
    // The hook may also be called for an utterance nested in a word. Its owner is another list, so
    // it is passed over here and the words are logged once.
    if (u.Owner != running->Utterances.get()) return;
    // "cd" owns a nested utterance "zz".
    TWypowiedzenia& nested = u.Words().GetWord(1).CreateNestedUtterances();
    nested.GetItem(nested.Add())->Words().AddWord("zz", "", "", u"zz", 0, 3, 5, {});
    // The numbers run depth first: "ab" 0, "cd" 1, its nested "zz" 2, "ef" 3. The last two numbers
    // lie past the end and must give null, logged as "-".
    for (int n = 0; n < 6; ++n) {
      const TCustomWypSlowo* w = running->FindWordByNumber(n);
      found.push_back(w ? w->Form : "-");
    }
  };
  auto job = Job();
  running = job.get();
  Run(*job);
  engine.OnGenerate = nullptr;
  EXPECT_EQ(found, (std::vector<std::string>{"ab", "cd", "zz", "ef", "-", "-"}));
}

TEST_F(TranslationThreadTest, AParagraphIsSplitAsItIsTranslatedAndWrittenUtterancesAreFreed) {
  window.SetSource("ab! cd! ab cd! cd! ab!");
  TTranslatorThread* running = nullptr;
  int analysed = 0;
  int most = 0;
  engine.OnAnalyse = [&](TCustomWypowiedzenie& u) {
    if (u.Owner != running->Utterances.get()) return;
    ++analysed;
    // The count is taken while an utterance is analysed. If the paragraph were split up front, it
    // would reach 5 at the first call; if written utterances were kept, it would reach 5 at the
    // last.
    most = std::max(most, u.Owner->Count());
  };
  auto job = Job();
  running = job.get();
  Run(*job);
  engine.OnAnalyse = nullptr;
  EXPECT_EQ(Target(), u"AB! CD! AB CD! CD! AB!");
  EXPECT_EQ(analysed, 5);
  // The one being translated and the one written before it.
  EXPECT_EQ(most, 2);
}

TEST_F(TranslationThreadTest, TheSettingsAreThoseOfTheThreadsCreation) {
  Settings().ZaznaczNieprzetlumaczone = true;
  window.SetSource("zz.");
  auto job = Job();
  // Changed between creation and start. The mark must still appear, since the job works with the
  // settings it was created with.
  Settings().ZaznaczNieprzetlumaczone = false;
  Run(*job);
  EXPECT_EQ(WindowsFromColor(TargetFormatOf(u"zz").foreground().color()),
            Settings().NieprzetlumaczoneCzcionka.Color);
}

TEST_F(TranslationThreadTest, TheThreadLooksWordsUpInObjectsOfItsOwn) {
  // The auxiliary dictionary is the windows' one object: the thread reads
  // the same lines through another.
  TDictionarySet& program = ProgramDictionaries();
  program.ConfigureDictionaryCharSets();
  program.AuxiliaryDictionary.SetLines(&program.ForeignAuxiliaryLines);
  program.ForeignAuxiliaryLines.Edit([&](TLineList::TEditor& e) {
    e.Add(EncodeDictLine("ab_x", program.AuxiliaryDictionary.KeyVariant));
  });
  window.SetSource("ab.\r\nab.");
  std::vector<std::pair<const void*, bool>> seen;
  int windowFinds = 0;
  engine.OnAnalyse = [&](TCustomWypowiedzenie&) {
    int index = -1;
    // Records which object the lookup reaches from inside the translation, by its address, and
    // whether that object sees the line added above.
    seen.emplace_back(&AuxiliaryDictionary(), AuxiliaryDictionary().FindHeadword("ab", index));
  };
  window.OnProgress = [&] {
    int index = -1;
    // The window searches through the program's object while the job is under way. The number of
    // finds depends on how often progress is reported, so the test asks for more than none.
    windowFinds += program.AuxiliaryDictionary.FindHeadword("ab", index) ? 1 : 0;
  };
  auto job = Job();
  Run(*job);
  engine.OnAnalyse = nullptr;
  ASSERT_EQ(seen.size(), 2u);
  for (const auto& [object, found] : seen) {
    EXPECT_NE(object, &program.AuxiliaryDictionary);
    EXPECT_TRUE(found);
  }
  EXPECT_GT(windowFinds, 0);
  // The program's dictionary outlives the test, so it is detached from the lines before they are
  // cleared.
  program.AuxiliaryDictionary.SetLines(nullptr);
  program.ForeignAuxiliaryLines.Clear();
}

}  // namespace
}  // namespace zendra
