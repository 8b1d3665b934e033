// The utterance list with its factory and memories, the utterance base, and
// the sentence variants of a word list, driven through the test analyser.
#include "utterance/utterance.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "configuration/translation_snapshot.h"
#include "foundation/base_thread.h"
#include "test_analyser.h"
#include "utterance/utterance_list.h"

namespace zendra {
namespace {

using utttest::TTestUtteranceRegistration;
using utttest::TTestWypowiedzenie;

// The feature number that marks a word as the head of its group. GroupHeadOf and SetGroupHead are
// expected to work with this same number, so it has to change together with theirs.
constexpr int kHead = 193;

// The settings' defaults in an interpretation mode, where a word writes the
// one candidate it is asked for.
TRunContext InterpretationRun(TLangIndex Source = kLangPolish, TLangIndex Target = kLangEnglish) {
  // The mode is set before the snapshot goes into the context. Lists then share this one snapshot
  // rather than copies, which NestedListSharesThreadAndContext checks by comparing the pointers.
  auto snapshot = std::make_shared<TTranslationSnapshot>();
  snapshot->TrybPracy = 8;
  return {Source, Target, snapshot};
}

// A thread with nothing to do: the tests need only its termination state, which the lists read
// through StopRequested.
class IdleThread : public TBaseThread {
 protected:
  void Execute() override {}
};

class Utterances : public ::testing::Test {
 protected:
  // Runs after the members below are constructed, so List already exists when the working mode is
  // set, but no utterance has been added yet.
  void SetUp() override { utttest::UseWorkingMode(PolEng); }

  // A new utterance of List with the blank-separated words of Text.
  static TTestWypowiedzenie& AddUtterance(TWypowiedzenia& List, std::string_view Text) {
    // The cast and the dereference hold only where the test creator is registered for the list's
    // source language. Otherwise Add makes nothing, and on an empty list its result of -1 makes
    // GetItem return null.
    auto& u = static_cast<TTestWypowiedzenie&>(*List.GetItem(List.Add()));
    u.SourceText = Text;
    u.WordList.AddWords(Text);
    return u;
  }
  static void AddCandidates(TCustomWypSlowo& Word, const std::vector<std::string>& Texts) {
    // The insert position is the current count, read anew for each text, so candidates are
    // appended in the order given and the first one stays at index 0.
    for (const std::string& t : Texts) Word.Translations.InsertText(Word.TranslationCount(), t);
  }

  // Declared before Registration, which keeps its address. Members are destroyed in reverse order,
  // so List goes first, then the registration, then the log.
  std::vector<std::string> Log;
  TTestUtteranceRegistration Registration{kLangPolish, &Log};
  TWypowiedzenia List{nullptr, InterpretationRun()};
};

TEST_F(Utterances, IndexesOutOfRange) {
  AddUtterance(List, "a");
  AddUtterance(List, "b");
  EXPECT_EQ(List.GetItem(-1), nullptr);
  EXPECT_EQ(List.GetItem(List.Count()), nullptr);
  // Count is one past the last index. The refused deletions at both ends must also leave the list
  // untouched, hence the count of 2 checked afterwards.
  EXPECT_FALSE(List.Delete(List.Count()));
  EXPECT_FALSE(List.Delete(-1));
  ASSERT_EQ(List.Count(), 2);
  EXPECT_TRUE(List.Delete(0));
  ASSERT_EQ(List.Count(), 1);
  // Deleting index 0 moves the later utterances down by one, so an index kept from before a
  // deletion may name another utterance.
  EXPECT_EQ(List.GetItem(0)->SourceText, "b");
}

TEST_F(Utterances, FactoryCreatesTheUtteranceOfTheListsLanguage) {
  EXPECT_EQ(List.Add(), 0);
  EXPECT_EQ(List.Add(), 1);
  EXPECT_NE(dynamic_cast<TTestWypowiedzenie*>(List.GetItem(1)), nullptr);
  EXPECT_EQ(List.GetItem(1)->Owner, &List);
  // A new utterance is linked both ways: it knows its list through Owner, and its word list points
  // back to it.
  EXPECT_EQ(List.GetItem(1)->Words().Utterance, List.GetItem(1));

  // No creator for English here: nothing is made, and the result is Count - 1.
  TWypowiedzenia english(nullptr, InterpretationRun(kLangEnglish, kLangPolish));
  EXPECT_EQ(english.Add(), -1);
  EXPECT_EQ(english.Count(), 0);
}

TEST_F(Utterances, ClearKeepsTheMemories) {
  // Clearing a list that is still empty must work as well.
  List.Clear();
  AddUtterance(List, "a");
  // Subjects, surnames and site phrases belong to the list and not to its utterances, so they
  // outlast the Clear that removes the utterances.
  List.Subjects.AddSubject(1, 2, true);
  List.Surnames.push_back("Smith");
  List.SitePhrases.push_back("web site");
  List.Clear();
  EXPECT_EQ(List.Count(), 0);
  EXPECT_EQ(List.Subjects.Count(), 1);
  EXPECT_EQ(List.Surnames, std::vector<std::string>{"Smith"});
  EXPECT_EQ(List.SitePhrases, std::vector<std::string>{"web site"});
}

TEST(SubjectMemory, KeepsTheLastThirty) {
  TPodmiotyZdan subjects;
  EXPECT_EQ(subjects.GetItem(0).Gender, 0);  // none yet: an empty record
  // The genders 1 to 31 serve here as serial numbers. The 31st addition pushes out the oldest
  // record, so index 0 holds 2 and index 29 holds 31.
  for (int g = 1; g <= 31; ++g) subjects.AddSubject(g, 1, false);
  EXPECT_EQ(subjects.Count(), 30);
  EXPECT_EQ(subjects.GetItem(0).Gender, 2);
  EXPECT_EQ(subjects.GetItem(29).Gender, 31);
}

TEST(SubjectMemory, OutOfRangeGivesTheCurrentRecord) {
  TPodmiotyZdan subjects;
  subjects.AddSubject(1, 1, false);
  subjects.AddSubject(2, 2, true);
  subjects.AddSubject(3, 1, false);
  EXPECT_EQ(subjects.GetItem(5).Gender, 3);  // the one last added
  // A valid read makes its record the current one, so the order of these checks matters: index 5
  // gave record 3 before this read and gives record 2 after it.
  EXPECT_EQ(subjects.GetItem(1).Gender, 2);
  const TPodmiotZdania& current = subjects.GetItem(5);
  EXPECT_EQ(current.Gender, 2);
  EXPECT_EQ(current.Number, 2);
  EXPECT_TRUE(current.Flag);
  EXPECT_EQ(subjects.GetItem(-1).Gender, 2);
}

TEST_F(Utterances, StopRequestFollowsTheThread) {
  // Declared before the list, so the thread outlives the raw pointer that the list holds.
  auto thread = CreateThread<IdleThread>(true);
  TWypowiedzenia run(thread.get(), InterpretationRun());
  EXPECT_FALSE(run.StopRequested());
  thread->Terminate();
  EXPECT_TRUE(run.StopRequested());
  EXPECT_FALSE(List.StopRequested());  // no thread
}

TEST_F(Utterances, NestedListSharesThreadAndContext) {
  auto thread = CreateThread<IdleThread>(true);
  TWypowiedzenia run(thread.get(), InterpretationRun());
  run.Surnames.push_back("Smith");
  TTestWypowiedzenie& outer = AddUtterance(run, "pies (mały)");
  TCustomWypSlowo& word = outer.Words().GetWord(0);
  TWypowiedzenia& nested = word.CreateNestedUtterances();
  // A second call returns the existing list, so callers can use this both to create and to fetch
  // it, without losing nested utterances.
  EXPECT_EQ(&word.CreateNestedUtterances(), &nested);  // created once
  EXPECT_EQ(nested.Thread, thread.get());
  EXPECT_EQ(nested.Language, kLangPolish);
  EXPECT_EQ(nested.Context.Snapshot, run.Context.Snapshot);
  EXPECT_EQ(nested.Context.TargetLang, kLangEnglish);
  // Only the thread and the run's context are passed down. The memories are separate for each
  // list, so the outer list's "Smith" does not appear here.
  EXPECT_TRUE(nested.Surnames.empty());
  EXPECT_NE(dynamic_cast<TTestWypowiedzenie*>(nested.GetItem(nested.Add())), nullptr);
  thread->Terminate();
  // Terminating the one thread stops the nested list too, as both lists ask the same object.
  EXPECT_TRUE(nested.StopRequested());
}

TEST_F(Utterances, NestedUtterancesRunAfterTheOuterOnesWork) {
  TTestWypowiedzenie& outer = AddUtterance(List, "x y z");
  // Word 0 holds n1 and n2, the first word of n1 holds n1a, word 2 holds n3, and word 1 has no
  // nested list. The expected order is therefore depth first: an utterance, then the nested ones
  // of its words from left to right, so n1a comes before n2.
  TWypowiedzenia& first = outer.Words().GetWord(0).CreateNestedUtterances();
  TTestWypowiedzenie& n1 = AddUtterance(first, "n1");
  AddUtterance(first, "n2");
  AddUtterance(n1.Words().GetWord(0).CreateNestedUtterances(), "n1a");
  AddUtterance(outer.Words().GetWord(2).CreateNestedUtterances(), "n3");

  // Each row runs one kind of work on the same tree. Analyse must also hand its argument down
  // unchanged, which the rows with 0 and 3 tell apart.
  const struct {
    std::function<void()> run;
    std::vector<std::string> expected;
  } rows[] = {
      {[&] { outer.Analyse(0); },
       {"x y z analyse 0", "n1 analyse 0", "n1a analyse 0", "n2 analyse 0", "n3 analyse 0"}},
      {[&] { outer.Analyse(3); },
       {"x y z analyse 3", "n1 analyse 3", "n1a analyse 3", "n2 analyse 3", "n3 analyse 3"}},
      {[&] { outer.Generate(); },
       {"x y z generate", "n1 generate", "n1a generate", "n2 generate", "n3 generate"}},
      {[&] { outer.RecordAnalysis(); },
       {"x y z record", "n1 record", "n1a record", "n2 record", "n3 record"}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.expected.front());
    // All utterances append to the one log, so it is emptied before each run.
    Log.clear();
    row.run();
    EXPECT_EQ(Log, row.expected);
  }

  // An utterance without words still does its own work once; there is just nothing nested to
  // follow.
  TTestWypowiedzenie& empty = AddUtterance(List, "");
  Log.clear();
  empty.Analyse(0);
  EXPECT_EQ(Log, std::vector<std::string>{" analyse 0"});
}

TEST_F(Utterances, GroupHead) {
  TTestWypowiedzenie& u = AddUtterance(List, "a b c d e f");
  TCustomWypSlowa& w = u.Words();
  // Words 1 to 3 (b c d) form the nominal group and word 5 a verbal one, while words 0 and 4 stay
  // outside any group.
  TCustomWypGrupa& nominal = w.GetGroup(w.AddGroup(1, 0));
  nominal.SetLastWord(3);
  w.AddGroup(5, 1);

  EXPECT_EQ(u.GroupHeadOf(2), 3);  // nothing marked: the last word
  // Where there is no nominal group to search, the index comes back unchanged, even an invalid one
  // like -1. A caller must therefore check the range itself.
  EXPECT_EQ(u.GroupHeadOf(0), 0);  // in no group
  EXPECT_EQ(u.GroupHeadOf(5), 5);  // in a verbal group
  EXPECT_EQ(u.GroupHeadOf(-1), -1);
  w.GetWord(2).AddFeature(kHead);
  EXPECT_EQ(u.GroupHeadOf(1), 2);

  // With all three words marked, SetGroupHead(2) has to clear the marks on 1 and 3 as well as keep
  // its own, so that a group ends up with one head.
  w.GetWord(1).AddFeature(kHead);
  w.GetWord(3).AddFeature(kHead);
  u.SetGroupHead(2);
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(w.GetWord(i).HasFeature(kHead), i == 2) << i;
  EXPECT_EQ(u.GroupHeadOf(3), 2);

  u.SetGroupHead(4);  // in no group: nothing changes
  EXPECT_FALSE(w.GetWord(4).HasFeature(kHead));
  EXPECT_TRUE(w.GetWord(2).HasFeature(kHead));
}

TEST_F(Utterances, QuestionAndPredicateWords) {
  TTestWypowiedzenie& u = AddUtterance(List, "czy idziesz");
  EXPECT_FALSE(u.IsQuestion(0));
  // The mark stands after the last word, yet the question is asked for word 0: it counts for the
  // words before it too.
  u.Words().GetSurroundings(1).After = " ?";
  EXPECT_TRUE(u.IsQuestion(0));
  u.Words().GetSurroundings(1).After.clear();
  // The mark is now only in the trailing text and is followed by a quote, so looking at the last
  // character alone would miss it.
  u.Words().TrailingText = "?\"";
  EXPECT_TRUE(u.IsQuestion(1));

  u.Words().AddGroup(1, 1);
  EXPECT_TRUE(u.IsPredicateWord(1));
  EXPECT_FALSE(u.IsPredicateWord(0));
  // Index 7 lies beyond the two words and gives false.
  EXPECT_FALSE(u.IsPredicateWord(7));
}

TEST_F(Utterances, LookUpWordAs) {
  TTestWypowiedzenie& u = AddUtterance(List, "a b");
  auto& word = u.WordList.GetWord(1);
  const auto before = word.Form;
  // Neither index names a word, so the call fails before it changes anything; the form of word 1
  // is compared to show this.
  EXPECT_FALSE(u.LookUpWordAs(2, "x", 3, "y"));
  EXPECT_FALSE(u.LookUpWordAs(-1, "x", 3, "y"));
  EXPECT_EQ(word.Form, before);

  // The test word records the flag of each look-up pass, so the record is emptied to count only
  // the passes of the next call.
  word.LookUpPasses.clear();
  word.FirstPass = {{"pierwszy", 1, kPosNoun}, {"drugi", 2, kPosVerb}};
  // Class 0 and an empty form mean no override: the meanings keep their classes 1 and 2, and Form
  // stays as it was. The first pass succeeds, so the second is not run, and the lemma comes from
  // the first meaning.
  EXPECT_TRUE(u.LookUpWordAs(1, "x", 0, ""));
  EXPECT_EQ(word.LookUpPasses, std::vector<bool>{false});
  ASSERT_EQ(word.Meanings.Count(), 2);
  EXPECT_EQ(word.Lemma, "pierwszy");
  EXPECT_EQ(word.Meanings.Get(1).ClassCode, 2);  // classes as the dictionary gave them
  EXPECT_EQ(word.Form, before);

  // The first pass finds nothing: the second one does.
  word.LookUpPasses.clear();
  word.FirstPass.clear();
  word.SecondPass = {{"inny", 1, kPosNoun}};
  EXPECT_TRUE(u.LookUpWordAs(1, "x", 5, "nowy"));
  EXPECT_EQ(word.LookUpPasses, (std::vector<bool>{false, true}));
  ASSERT_EQ(word.Meanings.Count(), 1);  // the earlier meanings went
  EXPECT_EQ(word.Lemma, "inny");
  // The class asked for, 5, replaces the dictionary's 1, and the part of speech is derived again
  // from the new class, so the two stay consistent.
  EXPECT_EQ(word.Meanings.Get(0).ClassCode, 5);
  EXPECT_EQ(word.Meanings.Get(0).PartOfSpeech,
            PartOfSpeechOfClass(static_cast<TWordClass>(5), kLangPolish));
  EXPECT_EQ(word.ClassCode, 5);
  EXPECT_EQ(word.Form, "nowy");

  word.SecondPass.clear();
  // FirstPass is still empty from above, so both passes fail. The meanings of the previous call
  // are dropped even so: a failed look-up does not restore them.
  EXPECT_FALSE(u.LookUpWordAs(1, "x", 5, ""));
  EXPECT_EQ(word.Meanings.Count(), 0);
}

TEST_F(Utterances, VocalizePrepositions) {
  TWypowiedzenia toPolish(nullptr, InterpretationRun(kLangEnglish, kLangPolish));
  // Registering after the list is constructed is early enough, because the creator is needed only
  // when Add runs. The fixture registers Polish alone, so this list could not create utterances
  // without it.
  TTestUtteranceRegistration english(kLangEnglish);
  const struct {
    std::vector<std::string> outputs;  // "-" a word without output
    std::vector<std::string> expected;
  } rows[] = {
      {{"przez", "mnie"}, {"przeze", "mnie"}},
      {{"Przez", "mnie"}, {"przeze", "mnie"}},       // the case found, not the output's
      {{"w", "-", "wtorek"}, {"we", "", "wtorek"}},  // the next word with output decides
      {{"w", "domu"}, {"w", "domu"}},
      {{"dom", "w"}, {"dom", "w"}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.outputs.front());
    toPolish.Clear();
    auto& u = static_cast<TTestWypowiedzenie&>(*toPolish.GetItem(toPolish.Add()));
    for (std::size_t k = 0; k < row.outputs.size(); ++k) u.WordList.AddWords("x");
    for (int i = 0; i < u.WordList.WordCount(); ++i) {
      auto& w = u.WordList.GetWord(i);
      // Cleared so that the rows show the vocalized form alone. The block below leaves the flag as
      // AddWords set it, and there "przez" becomes "Przeze".
      w.CapitalFlag = 0;
      if (row.outputs[i] == "-")
        w.Output = 0;
      else
        w.OutputText = row.outputs[i];
    }
    u.VocalizePrepositions();
    for (int i = 0; i < u.WordList.WordCount(); ++i)
      EXPECT_EQ(u.WordList.GetWord(i).OutputText, row.expected[i]) << i;
  }

  // A sentence-initial preposition keeps its capital; an English target is left alone.
  {
    auto& u = static_cast<TTestWypowiedzenie&>(*toPolish.GetItem(toPolish.Add()));
    u.WordList.AddWords("in me");
    u.WordList.GetWord(0).OutputText = "przez";
    u.WordList.GetWord(1).OutputText = "mnie";
    u.VocalizePrepositions();
    EXPECT_EQ(u.WordList.GetWord(0).OutputText, "Przeze");
    // The previous call rewrote the output to "Przeze", so the plain preposition is put back
    // before the all-capitals case.
    u.WordList.GetWord(0).OutputText = "przez";
    u.WordList.GetWord(0).FoundUpperCase = 1;
    u.VocalizePrepositions();
    EXPECT_EQ(u.WordList.GetWord(0).OutputText, "PRZEZE");
  }
  // The fixture's list translates into English, so the same pair of words that changed above must
  // stay as it is.
  TTestWypowiedzenie& u = AddUtterance(List, "a b");
  u.WordList.GetWord(0).OutputText = "przez";
  u.WordList.GetWord(1).OutputText = "mnie";
  u.VocalizePrepositions();
  EXPECT_EQ(u.WordList.GetWord(0).OutputText, "przez");
}

TEST_F(Utterances, AnyWordHasAlternatives) {
  TTestWypowiedzenie& u = AddUtterance(List, "a b");
  AddCandidates(u.Words().GetWord(0), {"one"});
  EXPECT_FALSE(AnyWordHasAlternatives(u));
  AddCandidates(u.Words().GetWord(1), {"two", "three"});
  EXPECT_TRUE(AnyWordHasAlternatives(u));
  // Switching off translation takes the word's own two candidates out of the question, leaving
  // word 0 with a single one.
  u.Words().GetWord(1).Translate = 0;
  EXPECT_FALSE(AnyWordHasAlternatives(u));

  TTestWypowiedzenie& inner = AddUtterance(u.Words().GetWord(1).CreateNestedUtterances(), "c");
  AddCandidates(inner.Words().GetWord(0), {"four", "five"});
  // Nested utterances still count although the word that holds them is not translated.
  EXPECT_TRUE(AnyWordHasAlternatives(u));
}

// The choices of every variant, one string per variant ("0,1,0").
std::vector<std::string> Choices(const TCustomWypSlowa& Words) {
  // Reads the variants stored by the last BuildSentenceVariants; when none are stored the result
  // is empty.
  std::vector<std::string> all;
  for (int n = 0; n < Words.Variants.Count(); ++n) {
    std::string s;
    const TZdanie& v = Words.Variants.Get(n);
    for (int i = 0; i < v.Count(); ++i) {
      if (i > 0) s += ',';
      s += std::to_string(v.GetWord(i).Choice);
    }
    all.push_back(s);
  }
  return all;
}

TEST_F(Utterances, SentenceVariantCounts) {
  // The count is the product of the candidates per word, where a word without any counts as one: 2
  // * 1 * 3 = 6. At most 1000 variants are stored while the count still reports the whole number,
  // as with 2^12 = 4096, up to a ceiling of 2147483647.
  const struct {
    std::vector<int> candidates;
    std::int64_t count;
    int variants;
  } rows[] = {
      {{1, 1, 0}, 1, 1},
      {{2, 1, 3}, 6, 6},
      {std::vector<int>(12, 2), 4096, 1000},
      {std::vector<int>(40, 3), 2147483647, 1000},  // 3^40 leaves the 64-bit range
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.count);
    // Clear destroys the utterance of the previous row, so the reference is taken anew each time.
    List.Clear();
    TTestWypowiedzenie& u = AddUtterance(List, "");
    for (int n : row.candidates) {
      u.WordList.AddWords("w");
      AddCandidates(u.WordList.GetWord(u.WordList.WordCount() - 1),
                    std::vector<std::string>(static_cast<std::size_t>(n), "t"));
    }
    EXPECT_EQ(u.WordList.BuildSentenceVariants(), row.count);
    EXPECT_EQ(u.WordList.Variants.Count(), row.variants);
  }
}

TEST_F(Utterances, SentenceVariantsFirstWordFastest) {
  TTestWypowiedzenie& u = AddUtterance(List, "a b c");
  AddCandidates(u.WordList.GetWord(0), {"A0", "A1"});
  AddCandidates(u.WordList.GetWord(1), {"B0"});
  AddCandidates(u.WordList.GetWord(2), {"C0", "C1", "C2"});
  u.WordList.TrailingText = ".";
  EXPECT_EQ(u.WordList.BuildSentenceVariants(), 6);
  // For variant n the first word takes n % 2 and the third n / 2, the middle one having no choice.
  // Variant 3 is thus 1,0,1, which gives the text "A1 B0 C1." below.
  EXPECT_EQ(Choices(u.WordList),
            (std::vector<std::string>{"0,0,0", "1,0,0", "0,0,1", "1,0,1", "0,0,2", "1,0,2"}));
  // Filled beforehand to show that the text is replaced and not appended to.
  std::string text = "?";
  u.WordList.SentenceVariantText(3, text);
  EXPECT_EQ(text, "A1 B0 C1.");
  // One index below the range and one just past it: the text comes out empty, and applying changes
  // nothing, so all six variants remain.
  for (int bad : {-1, 6}) {
    u.WordList.SentenceVariantText(bad, text);
    EXPECT_EQ(text, "");
    u.WordList.ApplySentenceVariant(bad);
    EXPECT_EQ(u.WordList.Variants.Count(), 6);
  }

  // Variant 5 is 1,0,2. Each chosen candidate ends up at index 0, where ChosenTranslation points.
  // Stored choices are positions in the old candidate order, so they could not be used again.
  u.WordList.ApplySentenceVariant(5);
  EXPECT_EQ(u.WordList.GetWord(0).Translations.Get(0).FixedText, "A1");
  EXPECT_EQ(u.WordList.GetWord(2).Translations.Get(0).FixedText, "C2");
  EXPECT_EQ(u.WordList.GetWord(2).ChosenTranslation, 0);
  EXPECT_EQ(u.WordList.Variants.Count(), 0);  // used up
}

TEST_F(Utterances, SentenceVariantsOfNestedUtterances) {
  TTestWypowiedzenie& u = AddUtterance(List, "a b");
  AddCandidates(u.WordList.GetWord(0), {"A0", "A1"});
  // Word 0 has two candidates of its own and a nested utterance with three, and "b" has none, so
  // there are 2 * 3 * 1 = 6 variants.
  TTestWypowiedzenie& inner = AddUtterance(u.WordList.GetWord(0).CreateNestedUtterances(), "c");
  inner.WordList.LeadingText = " (";
  inner.WordList.TrailingText = ")";
  AddCandidates(inner.WordList.GetWord(0), {"C0", "C1", "C2"});

  EXPECT_EQ(u.WordList.BuildSentenceVariants(), 6);
  ASSERT_EQ(u.WordList.Variants.Count(), 6);
  EXPECT_EQ(inner.WordList.Variants.Count(), 3);
  // Every nested variant for every choice of the word, the nested one faster.
  std::vector<std::string> seen;
  for (int n = 0; n < 6; ++n) {
    // GetNestedChoice(0) is the variant picked for the first nested utterance. For variant n the
    // word takes n / 3 and the nested utterance n % 3, so variant 4 is 1/1.
    const TZdanieSlowo& e = u.WordList.Variants.Get(n).GetWord(0);
    seen.push_back(std::to_string(e.Choice) + "/" + std::to_string(e.GetNestedChoice(0)));
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"0/0", "0/1", "0/2", "1/0", "1/1", "1/2"}));

  std::string text;
  u.WordList.SentenceVariantText(4, text);
  // The nested text follows its word with its own leading and trailing text, which supply the
  // blank and the brackets. "b" has no candidates and appears as itself.
  EXPECT_EQ(text, "A1 (C1) b");

  // Variant 5 is 1/2. Applying it reaches down into the nested utterance, fixing C2 there and
  // using up that word list's variants too.
  u.WordList.ApplySentenceVariant(5);
  EXPECT_EQ(u.WordList.GetWord(0).Translations.Get(0).FixedText, "A1");
  EXPECT_EQ(inner.WordList.GetWord(0).Translations.Get(0).FixedText, "C2");
  EXPECT_EQ(inner.WordList.Variants.Count(), 0);
}

}  // namespace
}  // namespace zendra
