/*
 * Checks how the Polish analysis is driven: which pass rows exist, in what order they run, and
 * what ends them early. The fixture hooks a callback into each utterance that records every
 * finished row and can terminate the shared thread at a chosen step, so the expected runs are
 * plain lists of strings. Whether the final choice ran is seen from a capital flag that moves off
 * a silenced first word, which is why Silence has to come before Analyse. The last tests skip the
 * driver, fill words and groups by hand and compare the analysis trace text exactly.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "analysis_pl/pass_table.h"
#include "analysis_pl/utterance_pl.h"
#include "foundation/base_thread.h"
#include "polish_test_kit.h"
#include "utterance/feature_catalogue.h"
#include "utterance/utterance_list.h"

namespace zendra {
namespace {

// The names are written out by hand so that a pass that is moved, renamed, added or dropped fails
// here. Order matters because later passes work on what earlier ones leave in the utterance.
TEST(PolishPassTable, HoldsTheSeventySevenCallsInOrder) {
  const char* const names[] = {"ExpandContractedPronouns",
                               "LowerCaseUnknownWords",
                               "ChooseWordReading",
                               "RunLexicalFixes",
                               "JoinMultiWordEntries",
                               "AnalyseOwyAdjectives",
                               "AnalyseDenominalAdjectives",
                               "AnalyseOscNouns",
                               "AnalyseComparatives",
                               "AnalyseDeadjectivalAdverbs",
                               "AnalyseDiminutives",
                               "AssignNominalCases",
                               "ChooseDearReading",
                               "PreferAdjectiveReading",
                               "DetachConditionalParticle",
                               "DetachPersonEndings",
                               "MarkSemanticFeatures",
                               "MarkImpersonalPredicatives",
                               "MarkReflexiveAfterParticiple",
                               "BuildNominalGroups",
                               "ResolveAmbiguousFunctionWords",
                               "ResolvePrepositions",
                               "ApplyNumeralGovernment",
                               "MarkAgoGroups",
                               "JoinAdjectiveNounTerms",
                               "NeutraliseNounPreference",
                               "MarkClauseBoundaries",
                               "SetPrepositionalGroupKinds",
                               "JoinDiscontinuousGroups",
                               "ApplyPrepositionCase",
                               "MarkPronounPositions",
                               "JoinCoordinatedGroups",
                               "ResolveReflexiveSie",
                               "AssignClauseRoles",
                               "ResolveNalezy",
                               "MarkVerbTransitivity",
                               "AdjustSubjectComplementKinds",
                               "ResolveParticles",
                               "MarkNegation",
                               "ResolveCopulaTo",
                               "MarkRepeatedClassGroups",
                               "MarkVerbTransitivity",
                               "SetVerbGroupTense",
                               "MarkPassiveParticiples",
                               "ResolveFormsOfAddress",
                               "RecomputeHeadlessGroupCases",
                               "SetSubjectKinds",
                               "MarkPredicatives",
                               "ChooseMeaningsByGroupCase",
                               "MarkQuestions",
                               "MarkHaveBePredicates",
                               "ReorderSubjectAndObject",
                               "InsertExistentialThere",
                               "ImpersonalConstructions",
                               "MarkImpersonalPredicatives",
                               "RestoreThirdPersonSubjects",
                               "InsertSubjectPronouns",
                               "ApplyCollocations",
                               "ApplyLexicalTransfers",
                               "PassiveForFrontedObjects",
                               "MarkAgentPreposition",
                               "ApplyValencyPrepositions",
                               "FilterPronounReadings",
                               "RecogniseClockTime",
                               "TranslateAmountIdioms",
                               "MoveCliticsAfterVerb",
                               "MoveAdjectivesBeforeNouns",
                               "ChooseCasePrepositions",
                               "ResolveRelativePronouns",
                               "ChooseArticles",
                               "MarkProgressive",
                               "SetPersonFromVerbSubject",
                               "PropagateSubjectAgreement",
                               "MovePronounSubjectsBeforeVerb",
                               "MarkModifiersAndIdioms",
                               "AdjustTimeExpressions",
                               "MarkSobieWithVerb"};
  // A list of the wrong length stops the build, so the loop below cannot read past the end of
  // names.
  static_assert(std::size(names) == kPolishPassCount);
  std::set<std::string_view> distinct;
  for (int k = 0; k < kPolishPassCount; ++k) {
    SCOPED_TRACE(k + 1);
    // Steps count from 1 while the array counts from 0: step 18 is kPolishPasses[17].
    EXPECT_EQ(kPolishPasses[k].Step, k + 1);
    EXPECT_EQ(kPolishPasses[k].Name, names[k]);
    EXPECT_NE(kPolishPasses[k].Member, nullptr);
    // Only row 3 goes on to row 4 without a stop test.
    EXPECT_EQ(kPolishPasses[k].StopTestAfter, k + 1 != 3);
    distinct.insert(kPolishPasses[k].Name);
  }
  // 77 rows less two repeats: MarkImpersonalPredicatives stands at steps 18 and 55,
  // MarkVerbTransitivity at steps 36 and 42.
  EXPECT_EQ(distinct.size(), 75u);
  // A repeated pass is the same member at each of its steps.
  EXPECT_TRUE(kPolishPasses[17].Member == kPolishPasses[54].Member);
  EXPECT_TRUE(kPolishPasses[35].Member == kPolishPasses[41].Member);
}

// The tests need a thread only for its stop state, which Terminate sets and the analysis asks
// about; the thread has no work of its own.
class IdleThread : public TBaseThread {
 public:
  void Execute() override {}
};

// A Polish run over the token fixture, with the rows each utterance ran
// recorded as "<first form>:<step>".
class PolishDriver : public testing::Test {
 protected:
  // Runs before each test and so before any list is filled. The cast in Utterance is unchecked and
  // holds only while the list's items are TWypowiedzeniePl.
  void SetUp() override { RegisterPolishAnalyser(); }

  // Adds an utterance to List, which may also be a nested list, and hooks the recorder into it.
  // The reference points to the list's item, so the list must outlive its use; the callback holds
  // this and must not outlive the fixture.
  TWypowiedzeniePl& Utterance(TWypowiedzenia& List, std::string_view Text) {
    auto& u = static_cast<TWypowiedzeniePl&>(*List.GetItem(List.Add()));
    pltest::AddTokens(u.Words(), Text);
    u.OnPassDone = [this](TWypowiedzeniePl& Self, const TPassRowPl& Row) {
      // The entry takes the first word's form at that moment, so the tests give outer and nested
      // utterances different first words, "dom" and "kot", to tell their rows apart.
      Ran.push_back(Self.Words().GetWord(0).Form + ":" + std::to_string(Row.Step));
      // The stop is set after the row has done its work, so that row is still recorded. Steps
      // start at 1, so the default StopAt of 0 stops nowhere.
      if (StopAt == Row.Step && Thread) Thread->Terminate();
    };
    return u;
  }

  static TRunContext Mode(int M) {
    return pltest::MakeContext(
        [M](TTranslationSnapshot& s) { s.TrybPracy = static_cast<std::uint8_t>(M); });
  }

  // The final choice has run on U: the sentence capital moved from its
  // silent first word to the second (see Silence).
  static bool Chosen(TWypowiedzeniePl& U) { return U.WordAt(1).CapitalFlag != 0; }
  // Call this before Analyse, on a text of at least two words: with the first word giving no
  // output the capital has to move on, and Chosen looks for it at word 1.
  static void Silence(TWypowiedzeniePl& U) { U.WordAt(0).Output = 0; }

  // "<form>:1" .. "<form>:Last".
  static std::vector<std::string> Steps(const std::string& Form, int Last) {
    // With Last 0 the loop does not run and the list is empty, which is what a run without rows is
    // compared with.
    std::vector<std::string> s;
    for (int k = 1; k <= Last; ++k) s.push_back(Form + ":" + std::to_string(k));
    return s;
  }

  pltest::TFixtureDictionaries Fixture{"tokens"};
  // A terminated thread stays so for the rest of the test, so a test that stops several times has
  // to create a new one for each round.
  std::unique_ptr<IdleThread> Thread = CreateThread<IdleThread>(true);
  // Collects the rows of outer and nested utterances in the order they ran; tests that loop clear
  // it at the start of each round.
  std::vector<std::string> Ran;
  int StopAt = 0;
};

TEST_F(PolishDriver, AnUtteranceWithoutWordsRunsNoRow) {
  TWypowiedzenia list(Thread.get(), Mode(0));
  TWypowiedzeniePl& u = Utterance(list, "");
  u.Analyse(0);
  // With no row run the callback is never entered, so its access to word 0 does not happen either.
  EXPECT_TRUE(Ran.empty());
  EXPECT_EQ(u.Words().WordCount(), 0);
}

TEST_F(PolishDriver, ContextModesRunEveryRowNonContextModesNoneButBothReachTheFinalChoice) {
  for (int mode : {0, 4, 5, 6, 7, 8}) {
    SCOPED_TRACE(mode);
    Ran.clear();
    TWypowiedzenia list(Thread.get(), Mode(mode));
    TWypowiedzeniePl& u = Utterance(list, "dom dom");
    Silence(u);
    u.Analyse(0);
    // Modes 0, 4 and 8 must record all 77 rows, while 5, 6 and 7 must record none. The check of
    // the final choice below is the same for both kinds.
    const bool nonContext = mode >= 5 && mode <= 7;
    EXPECT_EQ(Ran, Steps("dom", nonContext ? 0 : kPolishPassCount));
    EXPECT_TRUE(Chosen(u));
    // The participle sets are filled for the passes.
    EXPECT_TRUE(u.ParticipleClasses == TWordClassSet::Range(150, 170));
    // The passive range ends at 160 and the active one starts at 161, so together they make up the
    // range from 150 to 170 and share no code.
    EXPECT_TRUE(u.PassiveParticipleClasses == TWordClassSet::Range(150, 160));
    EXPECT_TRUE(u.ActiveParticipleClasses == TWordClassSet::Range(161, 170));
  }
}

TEST_F(PolishDriver, TestModesSkipTheFinalChoiceAndThePunctuationSpacing) {
  for (int mode : {0, 12, 13, 14, 15, 16}) {
    SCOPED_TRACE(mode);
    TWypowiedzenia list(Thread.get(), Mode(mode));
    TWypowiedzeniePl& u = Utterance(list, "dom kot");
    Silence(u);
    // Gives the first word its output back, since the blank is added only between two words that
    // both have output.
    u.WordAt(0).Output = 1;
    u.WordAt(0).CapitalFlag = 0;
    u.WordAt(1).CapitalFlag = 0;
    // Nothing may stand between the words beforehand, or it would not show whether Generate added
    // the blank.
    u.Words().GetSurroundings(1).Before.clear();
    u.Analyse(0);
    u.Generate();
    // Modes 12 and 14 lie between the test modes but behave like mode 0, so a plain range check on
    // the mode would not do.
    const bool testMode = mode == 13 || mode == 15 || mode == 16;
    // Two words with output that touch get a blank between them.
    EXPECT_EQ(u.Words().GetSurroundings(0).After, testMode ? "" : " ");
  }
}

TEST_F(PolishDriver, PassLimitStopsTheRowsButNotTheFinalChoiceAndReachesNestedUtterances) {
  TWypowiedzenia list(Thread.get(), Mode(0));
  TWypowiedzeniePl& u = Utterance(list, "dom dom");
  Silence(u);
  // The limit is set on the outer utterance only; that the inner one also stops after row 5 shows
  // that it is passed down.
  u.PassLimit = 5;
  TWypowiedzenia& nested = u.WordAt(0).CreateNestedUtterances();
  TWypowiedzeniePl& inner = Utterance(nested, "kot kot");
  Silence(inner);
  inner.OnPassDone = nullptr;  // the outer utterance hands its own down
  u.Analyse(0);
  // Expects dom:1 to dom:5 and then kot:1 to kot:5: the nested utterance starts only when the
  // outer one has finished its rows. The kot entries can come only from the outer callback, as the
  // inner one was cleared.
  std::vector<std::string> want = Steps("dom", 5);
  for (const std::string& s : Steps("kot", 5)) want.push_back(s);
  EXPECT_EQ(Ran, want);
  EXPECT_TRUE(Chosen(u));
  EXPECT_TRUE(Chosen(inner));
}

TEST_F(PolishDriver, AStopEndsTheAnalysisAfterTheRowItCameIn) {
  // The steps cover an ordinary early row, the row without a stop test, the one after it, a middle
  // row and the last. Stopping at the last row still records all 77, but must keep the final
  // choice from running.
  for (int stopAt : {2, 3, 4, 20, kPolishPassCount}) {
    SCOPED_TRACE(stopAt);
    Ran.clear();
    // The previous round left its thread terminated. The new one must exist before the list is
    // built, because the list is given the raw pointer.
    Thread = CreateThread<IdleThread>(true);
    StopAt = stopAt;
    TWypowiedzenia list(Thread.get(), Mode(0));
    TWypowiedzeniePl& u = Utterance(list, "dom dom");
    Silence(u);
    TWypowiedzenia& nested = u.WordAt(0).CreateNestedUtterances();
    // The inner utterance keeps its own recorder here, so if it ran in spite of the stop, kot
    // entries would show up in Ran.
    TWypowiedzeniePl& inner = Utterance(nested, "kot kot");
    u.Analyse(0);
    // Row 3 has no stop test of its own: a stop in it is seen after row 4.
    EXPECT_EQ(Ran, Steps("dom", stopAt == 3 ? 4 : stopAt));
    // Neither the final choice nor the nested utterances ran.
    EXPECT_FALSE(Chosen(u));
    EXPECT_FALSE(Chosen(inner));
  }
}

TEST_F(PolishDriver, AStopEndsGenerationAndRecordingBeforeTheRest) {
  TWypowiedzenia list(Thread.get(), Mode(0));
  TWypowiedzeniePl& u = Utterance(list, "dom");
  // The stop comes before any work, so RecordAnalysis has to leave the trace empty.
  Thread->Terminate();
  u.RecordAnalysis();
  EXPECT_EQ(u.TraceText, "");
}

// The one-word subject trace: braces, kind tag, subject mark, agreement
// values, the word with its class and features.
TEST(PolishTrace, PicturesGroupsWordsAndClauses) {
  // Built without a list and never analysed: WriteAnalysisTrace pictures just what is set on the
  // words and groups below.
  TWypowiedzeniePl u(nullptr);
  TWypSlowaPl& words = u.Words();
  pltest::AddKitWords(words, "Jan widzi psa , szybko");
  words.GetWord(0).ClassCode = 1;
  words.GetWord(1).ClassCode = 102;
  words.GetWord(2).ClassCode = 4;
  words.GetWord(3).ClassCode = 0;
  words.GetWord(4).ClassCode = 218;
  // Draws the second bar in the trace, the one before "szybko". Degree 1 below adds "(st: 1)"
  // after that word's class.
  words.GetWord(4).AddFeature(kFeatClauseStart);
  words.GetWord(4).Degree = 1;
  // Shows as "[OSC]" behind the closing brace of the group, while kFeatNumber on word 0 shows as
  // "(LICZ)" inside it.
  words.GetWord(2).AddFeature(kFeatNessNoun);
  TWypGrupaPl& subject = pltest::AddKitGroup(words, 0, 0, 0, 6);
  subject.Gender = 0;
  subject.Number = 1;
  subject.CaseCodes = "1";
  // A verb group is drawn in round brackets and prints PersonNumber, VerbForm and TargetTense as
  // pn:3, forma:102 and vtdoc:1 instead of the nominal values.
  TWypGrupaPl& verb = pltest::AddKitGroup(words, 1, 1, 1, 32);
  verb.PersonNumber = 3;
  verb.VerbForm = 102;
  verb.TargetTense = 1;
  // Gender and Number are left unset here and print as rdz:-1 and lba:0. The case codes appear
  // unchanged as casus:24, and TargetCase appears separately as cas:4. The comma and "szybko"
  // belong to no group and are printed without brackets around them.
  TWypGrupaPl& object = pltest::AddKitGroup(words, 2, 2, 0, 11);
  object.CaseCodes = "24";
  object.TargetCase = 4;
  words.GetWord(0).AddFeature(kFeatNumber);
  u.WriteAnalysisTrace();
  EXPECT_EQ(u.TraceText,
            "  |  { (S)  (subjectum:0) (rdz:0,lba:1,casus:1,genus:-1,num:0,cas:0) Jan [1] (LICZ) } "
            "( (SVB)  (pn:3,forma:102,vtdoc:1) widzi [102] ) "
            "{ (D)  (rdz:-1,lba:0,casus:24,genus:-1,num:0,cas:4) psa [4] } [OSC] "
            ", [0]   |  szybko [218] (st: 1) ");
}

TEST(PolishTrace, TheOneWordSubjectGroup) {
  TWypowiedzeniePl u(nullptr);
  TWypSlowaPl& words = u.Words();
  pltest::AddKitWords(words, "Jan");
  words.GetWord(0).ClassCode = 1;
  // The trace still opens with a bar although the first word has no clause-start mark, so the
  // opening bar does not depend on that feature.
  words.GetWord(0).RemoveFeature(kFeatClauseStart);
  TWypGrupaPl& subject = pltest::AddKitGroup(words, 0, 0, 0, 6);
  subject.SubjectMark = 0;
  subject.Gender = 0;
  subject.Number = 1;
  subject.CaseCodes = "1";
  u.WriteAnalysisTrace();
  EXPECT_EQ(u.TraceText,
            "  |  { (S)  (subjectum:0) (rdz:0,lba:1,casus:1,genus:-1,num:0,cas:0) Jan [1] } ");
}

}  // namespace
}  // namespace zendra
