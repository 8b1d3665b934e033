/*
 * Checks the table of analysis passes and the driver that runs it over an utterance. The driver
 * tests put tokens into an utterance list and record every finished pass through OnPassDone, where
 * a chosen step can also terminate the thread; the recorded steps are then compared with the
 * expected ones. Whether the final selection ran is read from the capital flag of the second word,
 * which needs the first word silenced before the analysis. The group tests at the end run no pass:
 * they set kinds and flags on four plain words and look at the neighbouring group or the words.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "analysis_en/pass_table.h"
#include "analysis_en/utterance_en.h"
#include "english_test_kit.h"
#include "foundation/base_thread.h"
#include "utterance/feature_catalogue.h"
#include "utterance/utterance_list.h"

namespace zendra {
namespace {

TEST(EnglishPassTable, HoldsTheEightySevenCallsInOrder) {
  // Entry k belongs to step k + 1. The order is part of what is tested, so a pass that is moved,
  // added or renamed in the table has to be changed here too.
  const char* const names[] = {
      "SuppressArticles",
      "NormaliseSpecialForms",
      "MarkMeasureCompounds",
      "SplitFixedPhrases",
      "ResolveContractions",
      "MergeReadingClasses",
      "ResolveLexicalAmbiguities",
      "ResolveParticles",
      "TagVerbForms",
      "ApplyDeterminerNumber",
      "VerbAfterTheseThose",
      "ResolveAdjectivePrepositionWords",
      "MarkPersonsAndTitles",
      "GroupNounPhrases",
      "MarkThatKindAndWeekdays",
      "ResolveAdverbialWords",
      "ResolveCombinedWordsInGroups",
      "ChooseReadingsOfCombinedWords",
      "RemoveVerbsFromNounGroups",
      "JoinWhatWithNoun",
      "JoinOneWithAdjective",
      "ResolvePronounForms",
      "MarkInfinitives",
      "BuildVerbGroups",
      "ResolveWeekdaysAndWhat",
      "MarkTimeAndAnimalNouns",
      "MarkSubjectGroups",
      "SetYouPersonAndGender",
      "CompleteVerbFeatures",
      "JoinBeHavePhrases",
      "JoinPhrasalVerbs",
      "DeriveVerbValencies",
      "MarkPostposedGroups",
      "MarkVerbObjects",
      "ClassifyInfinitives",
      "TransferObjectInfinitives",
      "TransferPretendTo",
      "ResolveQuestions",
      "SetArticleAndDegreeMarks",
      "ResolveQuantifiersAndParticles",
      "JoinTitlesAndNames",
      "DetachPassiveParticiples",
      "ReviseNounVerbReadings",
      "ResolveNegation",
      "ResolveConnectivesAndNationalities",
      "ResolveDatesAndClockTimes",
      "CompleteVerbFeatures",
      "MarkVerbObjects",
      "ResolveTimeNounsAndOf",
      "ResolveClauseComplements",
      "ChooseMeaningsOfParticiples",
      "ResolveRelativePronouns",
      "ResolveLinkingVerbs",
      "MarkEmbeddedClauses",
      "MarkSubjectGroups",
      "MarkSecondSubjects",
      "ResolveNegation",
      "AgreeVerbsWithSubjects",
      "TransferConditionalAndPurposeClauses",
      "ShareCoordinatedVerbFeatures",
      "MarkAnimacyAndDeterminers",
      "InsertPronounBeforeWhat",
      "ChooseNounSenses",
      "ChooseAdjectivesAndPossessives",
      "ChooseVerbIdioms",
      "ChoosePrepositions",
      "ChooseAdverbParticles",
      "ChoosePassiveVerbs",
      "ApplyPassiveConstructions",
      "ChooseConjunctionsAndRelatives",
      "ApplyCollocationPatterns",
      "AssignGovernedCases",
      "MarkPredicatives",
      "MarkVerbObjects",
      "PropagateCoordinatedKinds",
      "AssignGroupCases",
      "ResolveQuantities",
      "DropSubjectPronouns",
      "AdjustReportedTense",
      "MoveNegationFromThink",
      "ApplyLateLexicalRules",
      "ArrangeNounModifiers",
      "ApplyDashParticiples",
      "InsertRelativeCommas",
      "ChooseVerbAspect",
      "ApplyPleaseAllTitles",
      "TagConstructions"};
  // Ties the list to the table at compile time, so the loop below cannot run past the end of the
  // names.
  static_assert(std::size(names) == kEnglishPassCount);
  std::set<std::string_view> distinct;
  for (int k = 0; k < kEnglishPassCount; ++k) {
    SCOPED_TRACE(k + 1);
    EXPECT_EQ(kEnglishPasses[k].Step, k + 1);
    EXPECT_EQ(kEnglishPasses[k].Name, names[k]);
    EXPECT_NE(kEnglishPasses[k].Member, nullptr);
    distinct.insert(kEnglishPasses[k].Name);
  }
  // 87 rows less five repeats: MarkVerbObjects stands three times, and MarkSubjectGroups,
  // CompleteVerbFeatures and ResolveNegation twice each.
  EXPECT_EQ(distinct.size(), 82u);
  // A repeated pass is the same member at each of its steps.
  EXPECT_TRUE(kEnglishPasses[33].Member == kEnglishPasses[47].Member);
  // The indexes count from zero: 33, 47 and 73 are steps 34, 48 and 74.
  EXPECT_TRUE(kEnglishPasses[33].Member == kEnglishPasses[73].Member);
  EXPECT_TRUE(kEnglishPasses[26].Member == kEnglishPasses[54].Member);
  EXPECT_TRUE(kEnglishPasses[28].Member == kEnglishPasses[46].Member);
  EXPECT_TRUE(kEnglishPasses[43].Member == kEnglishPasses[56].Member);
}

// Does no work of its own; the tests need only a thread object on which Terminate can be called.
class IdleThread : public TBaseThread {
 public:
  void Execute() override {}
};

// An English run over the token fixture, with the passes each utterance ran
// recorded as "<first form>:<step>".
class EnglishDriver : public testing::Test {
 protected:
  void SetUp() override { RegisterEnglishAnalyser(); }

  // Adds an utterance holding the tokens of Text to List and hooks up the recording. The list
  // keeps the utterance, so the reference must not outlive it.
  TWypowiedzenieEn& Utterance(TWypowiedzenia& List, std::string_view Text) {
    // The cast is unchecked: it relies on the list creating English utterances, which is why SetUp
    // registers the analyser first.
    auto& u = static_cast<TWypowiedzenieEn&>(*List.GetItem(List.Add()));
    entest::AddTokens(u.Words(), Text);
    // The label uses the first word's form, so outer and nested utterances can be told apart when
    // they begin with different words. The step is recorded before the thread is terminated, so
    // the stopping step itself is still in Ran.
    u.OnPassDone = [this](TWypowiedzenieEn& Self, const TPassRow& Row) {
      Ran.push_back(Self.Words().GetWord(0).Form + ":" + std::to_string(Row.Step));
      if (StopAt == Row.Step && Thread) Thread->Terminate();
    };
    return u;
  }

  // The final selection has run on U: the sentence capital moved from its
  // silent first word to the second (see Silence).
  static bool Selected(TWypowiedzenieEn& U) { return U.WordAt(1).CapitalFlag != 0; }
  // Call this before the analysis; Selected can only tell something when the first word gives no
  // output.
  static void Silence(TWypowiedzenieEn& U) { U.WordAt(0).Output = 0; }

  // "<form>:1" .. "<form>:Last".
  static std::vector<std::string> Steps(const std::string& Form, int Last) {
    std::vector<std::string> s;
    for (int k = 1; k <= Last; ++k) s.push_back(Form + ":" + std::to_string(k));
    return s;
  }

  entest::TFixtureDictionaries Fixture{"tokens"};
  std::unique_ptr<IdleThread> Thread = CreateThread<IdleThread>(true);
  std::vector<std::string> Ran;
  // Steps count from 1, so zero never matches and nothing is stopped.
  int StopAt = 0;
};

TEST_F(EnglishDriver, AnUtteranceWithoutWordsRunsTheFirstTwoPassesOnly) {
  TWypowiedzenia list(Thread.get(), entest::MakeContext());
  TWypowiedzenieEn& u = Utterance(list, "");
  u.Analyse(0);
  // With no word to name the utterance the label is empty, so the record reads ":1", ":2".
  EXPECT_EQ(Ran, Steps("", 2));
}

TEST_F(EnglishDriver, ContextModesRunEveryPassNonContextModesOnlyTheFirstTwo) {
  // Modes 5 to 7 are the non-context ones and end after step 2; 0, 4 and 8 run the whole table.
  for (int mode : {0, 4, 5, 6, 7, 8}) {
    SCOPED_TRACE(mode);
    Ran.clear();
    TWypowiedzenia list(Thread.get(), entest::MakeContext([mode](TTranslationSnapshot& s) {
      s.TrybPracy = static_cast<std::uint8_t>(mode);
      // The silent first "boy" must stay first: no modifier put behind its head.
      s.ZmieniajSzykEN = false;
    }));
    // Two words are needed, because Selected looks at the second one.
    TWypowiedzenieEn& u = Utterance(list, "boy boy");
    Silence(u);
    u.Analyse(0);
    const bool nonContext = mode >= 5 && mode <= 7;
    EXPECT_EQ(Ran, Steps("boy", nonContext ? 2 : kEnglishPassCount));
    // The final selection ran either way.
    EXPECT_TRUE(Selected(u));
  }
}

TEST_F(EnglishDriver, PassLimitStopsTheRowsButNotTheSelectionAndReachesNestedUtterances) {
  TWypowiedzenia list(Thread.get(), entest::MakeContext());
  TWypowiedzenieEn& u = Utterance(list, "boy boy");
  Silence(u);
  // Set on the outer utterance only. The nested one has no limit of its own here, yet it must also
  // end after step 5.
  u.PassLimit = 5;
  TWypowiedzenia& nested = u.WordAt(0).CreateNestedUtterances();
  TWypowiedzenieEn& inner = Utterance(nested, "is is");
  Silence(inner);
  inner.OnPassDone = nullptr;  // the outer utterance hands its own down
  u.Analyse(0);
  // The order matters as well: the outer utterance finishes its five steps before the nested one
  // starts.
  std::vector<std::string> want = Steps("boy", 5);
  for (const std::string& s : Steps("is", 5)) want.push_back(s);
  EXPECT_EQ(Ran, want);
  EXPECT_TRUE(Selected(u));
  EXPECT_TRUE(Selected(inner));
}

TEST_F(EnglishDriver, AStopAfterAPassLeavesEverythingLaterUnrun) {
  // Steps 1 and 2 are the ones that run in every mode, 3 is the first beyond them, and 40 lies in
  // the middle. After the last step no row is left, but the stop must still hold back the
  // selection and the nested utterance.
  for (int k : {1, 2, 3, 40, kEnglishPassCount}) {
    SCOPED_TRACE(k);
    Ran.clear();
    // A new thread for each round, since the round before called Terminate on the old one. The
    // list of that round is already destroyed, so nothing still points to the thread replaced
    // here.
    Thread = CreateThread<IdleThread>(true);
    StopAt = k;
    TWypowiedzenia list(Thread.get(), entest::MakeContext());
    TWypowiedzenieEn& u = Utterance(list, "boy boy");
    Silence(u);
    TWypowiedzenieEn& inner = Utterance(u.WordAt(0).CreateNestedUtterances(), "is is");
    Silence(inner);
    u.Analyse(0);
    EXPECT_EQ(Ran, Steps("boy", k));  // nothing of the nested utterance
    EXPECT_FALSE(Selected(u));
    EXPECT_FALSE(Selected(inner));
  }
}

TEST_F(EnglishDriver, AWordNotToBeTranslatedKeepsItsMeanings) {
  TWypowiedzenia list(Thread.get(), entest::MakeContext());
  TWypowiedzenieEn& u = Utterance(list, "boy boy");
  TWypSlowoEn& kept = u.WordAt(1);
  kept.Translate = 0;
  const int meanings = kept.Meanings.Count();
  // Without this check the comparison below would also pass for a word that had no meanings to
  // lose.
  ASSERT_GT(meanings, 0);
  // Called directly, without the passes, so the selection alone is responsible for the result.
  u.SelectFinalTranslations();
  EXPECT_EQ(kept.Meanings.Count(), meanings);
  EXPECT_EQ(kept.TranslationCount(), 0);
}

TEST_F(EnglishDriver, GenerateStoresTheOutputOfEveryWord) {
  TWypowiedzenia list(Thread.get(), entest::MakeContext());
  TWypowiedzenieEn& u = Utterance(list, "boy");
  u.Analyse(0);
  u.Generate();
  EXPECT_FALSE(u.WordAt(0).OutputText.empty());
  u.RecordAnalysis();
  EXPECT_NE(u.TraceText.find("boy [1] "), std::string::npos) << u.TraceText;
}

// Words 0-1 form group A, word 2 group B (both nominal).
class EnglishGroupChange : public testing::Test {
 protected:
  // AddGroup starts a group at one word; SetLastWord then stretches group A over words 0 and 1.
  // Word 3 stays outside both groups.
  EnglishGroupChange() : Utterance(&List) {
    entest::AddTokens(Utterance.Words(), "a b c d");
    TWypSlowaEn& words = Utterance.Words();
    words.GetGroup(words.AddGroup(0, 0)).SetLastWord(1);
    words.AddGroup(2, 0);
  }
  TWypGrupaEn& A() { return Utterance.Words().GetGroup(0); }
  TWypGrupaEn& B() { return Utterance.Words().GetGroup(1); }

  // Must be declared before Utterance, whose constructor takes its address.
  TWypowiedzenia List{nullptr, entest::MakeContext()};
  TWypowiedzenieEn Utterance;
};

TEST_F(EnglishGroupChange, AFlaggedGroupTurnsTheIndirectObjectBeforeItIntoAnObject) {
  struct Row {
    bool FlagA, FlagB;
    int KindA, NewKindB;
    int WantKindA;
    bool WantFlags;  // flag 0 left on both
  };
  // In the first row A has kind 16, both groups carry flag 0 and B becomes 6, so A turns into 11
  // and both lose the flag. A missing flag, another kind of A, or B becoming 11 leaves A's kind
  // alone.
  const Row rows[] = {
      {true, true, 16, 6, 11, false},   {true, true, 16, 0, 11, false},
      {true, true, 16, 11, 16, true},   // the later group gets kind 11 itself
      {false, true, 16, 6, 16, false},  // A lacks flag 0 (B keeps its own)
      {true, false, 16, 6, 16, true},   {true, true, 4, 6, 4, true},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << r.FlagA << r.FlagB << " " << r.KindA << "->" << r.NewKindB);
    // The groups are reused for every row. With the flags cleared first, the kind given to A
    // cannot set off the rule; only B's SetKind further down meets the flags.
    A().Flags = {};
    B().Flags = {};
    A().SetKind(static_cast<std::uint8_t>(r.KindA));
    if (r.FlagA) A().AddFlag(0);
    if (r.FlagB) B().AddFlag(0);
    B().SetKind(static_cast<std::uint8_t>(r.NewKindB));
    EXPECT_EQ(A().Kind, r.WantKindA);
    if (r.WantKindA == 11) {
      EXPECT_FALSE(A().HasFlag(0));
      EXPECT_FALSE(B().HasFlag(0));
    } else if (r.WantFlags) {
      EXPECT_EQ(A().HasFlag(0), r.FlagA);
      EXPECT_EQ(B().HasFlag(0), r.FlagB);
    }
  }
}

TEST_F(EnglishGroupChange, KindTwentySevenEndsTheClauseStartOfItsFirstWord) {
  TWypSlowaEn& words = Utterance.Words();
  for (int kind : {27, 6}) {
    SCOPED_TRACE(kind);
    // Added again in each round because kind 27 takes the mark from word 2. Word 3 is the control:
    // it lies outside B and must keep its mark both times.
    words.GetWord(2).AddFeature(kFeatClauseStart);
    words.GetWord(3).AddFeature(kFeatClauseStart);
    B().SetKind(static_cast<std::uint8_t>(kind));
    EXPECT_EQ(words.GetWord(2).HasFeature(kFeatClauseStart), kind != 27);
    EXPECT_TRUE(words.GetWord(3).HasFeature(kFeatClauseStart));
  }
}

}  // namespace
}  // namespace zendra
