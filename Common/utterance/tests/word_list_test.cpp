// The word list and its groups: filling, editing, the empty objects and the
// output preparation.
#include "utterance/word_list.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "dictionaries/dictionary_set.h"
#include "dictionaries/line_list.h"
#include "test_analyser.h"
#include "utterance/feature_catalogue.h"

namespace zendra {
namespace {

using utttest::TTestWypSlowa;
using utttest::TTestWypSlowo;

// Builds small word lists from blank-separated letters, edits them through the list, word and
// group calls, and checks what the edits leave behind. A list holds three things that must move
// together: the words, the text around them, and the groups, which cover ranges of word indexes.
// The checks therefore run mostly through three helpers: one prints the spacing, one prints the
// group ranges, and one confirms that ranges and the words' group pointers agree. Later cases rest
// on rules that earlier ones establish, such as out-of-range indexes giving shared empty objects
// and the first word holding the capital and the clause start. The last cases cover the step
// before output, where the capital and the blanks are settled for words that write nothing.
class WordList : public ::testing::Test {
 protected:
  // The working mode is set outside any list, so it is set again before each case, whatever mode
  // ran earlier.
  void SetUp() override { utttest::UseWorkingMode(EngPol); }
};

// The leading text, then each word with its surroundings: Before<Form>After,
// each ended by "|".
std::string Layout(TTestWypSlowa& list) {
  // The first bar closes the leading text, so two words with no leading text and a blank after the
  // second read "|<a>|<b> |".
  std::string s = list.LeadingText + "|";
  for (int i = 0; i < list.WordCount(); ++i)
    s += list.GetSurroundings(i).Before + "<" + list.GetWord(i).Form + ">" +
         list.GetSurroundings(i).After + "|";
  return s;
}

// Groups apart and sorted; every word points to the group whose bounds hold
// it, or to the empty group.
void ExpectConsistent(TTestWypSlowa& list) {
  // Comparing neighbours is enough: if each group starts after the one before it ends, no two
  // groups overlap and the order is ascending.
  for (int g = 1; g < list.GroupCount(); ++g)
    EXPECT_GT(list.GetGroup(g).FirstWord, list.GetGroup(g - 1).LastWord) << "group " << g;
  for (int i = 0; i < list.WordCount(); ++i) {
    // Groups are compared by address, not by content, so a word pointing to a group with equal
    // bounds would still fail.
    TCustomWypGrupa* expected = &list.EmptyGroup();
    for (int g = 0; g < list.GroupCount(); ++g) {
      TCustomWypGrupa& group = list.GetGroup(g);
      // If two groups held the same word, the later one would win here, but the loop above would
      // already have reported the overlap.
      if (group.FirstWord <= i && i <= group.LastWord) expected = &group;
    }
    EXPECT_EQ(&list.GetWord(i).GetGroup(), expected) << "word " << i;
    EXPECT_EQ(list.GetWord(i).WordList, &list);
  }
}

// Prints the ranges in group order, with a blank after each one. Expected strings therefore end
// with a blank too, as in "1..2 3..3 ", and a list without groups gives an empty string.
std::string Bounds(TTestWypSlowa& list) {
  std::string s;
  for (int g = 0; g < list.GroupCount(); ++g)
    s += std::to_string(list.GetGroup(g).FirstWord) + ".." +
         std::to_string(list.GetGroup(g).LastWord) + " ";
  return s;
}

TEST_F(WordList, AddWordMakesWordsOfTokenCharactersOnly) {
  TTestWypSlowa list;
  // Neither an empty token nor a lone dot makes a word here. With no word yet to hold them, their
  // texts go to LeadingText. The two calls bring three blanks ahead of the dot, yet a single one
  // is expected to remain.
  list.AddWord("", " ", " ", u"", 0, 0, 0, {});
  list.AddWord(".", " ", "!", u".", 0, 0, 1, {});
  EXPECT_EQ(list.WordCount(), 0);
  EXPECT_EQ(list.LeadingText, " .!");

  // The first real word gets the clause start, and its Before text is moved to LeadingText, which
  // is why its own Before is empty afterwards. Later cases rely on this whenever they give a first
  // word some text before it.
  list.AddWord(",", "\"", " ", u",", 1, 1, 2, {});
  ASSERT_EQ(list.WordCount(), 1);
  TTestWypSlowo& comma = list.GetWord(0);
  EXPECT_EQ(comma.Form, ",");
  EXPECT_TRUE(comma.HasFeature(kFeatClauseStart));
  EXPECT_EQ(list.LeadingText, " .!\"");  // the first word's Before
  EXPECT_EQ(list.GetSurroundings(0).Before, "");
  EXPECT_EQ(comma.AnalyseCount, 1);
  EXPECT_EQ(comma.SourceTextW, u",");
  EXPECT_EQ(comma.CapitalFlag, 1);
  EXPECT_EQ(comma.SourceStart, 1);
  EXPECT_EQ(comma.SourceEnd, 2);

  // The second word keeps its own Before and gets no clause start, so its features are exactly
  // those passed in.
  list.AddWord("house", " ", "", u"house", 0, 3, 8, {kFeatTitle});
  // A token that makes no word is added to the After of the last word, together with its
  // surroundings: "" + "?" + " " gives "? ".
  list.AddWord("?", "", " ", u"?", 0, 8, 9, {});
  ASSERT_EQ(list.WordCount(), 2);
  TTestWypSlowo& house = list.GetWord(1);
  EXPECT_EQ(house.Features, (TWordFeatureSet{kFeatTitle}));
  EXPECT_EQ(list.GetSurroundings(1).Before, " ");
  EXPECT_EQ(list.GetSurroundings(1).After, "? ");
  EXPECT_EQ(&house.GetGroup(), &list.EmptyGroup());

  // Feature 223: any token is a word, kept as written.
  list.AddWord("...", "", "", u"...", 0, 9, 12, {kFeatNotAnalysed});
  TTestWypSlowo& dots = list.GetWord(2);
  EXPECT_EQ(dots.Form, "...");
  EXPECT_EQ(dots.AnalyseCount, 0);
  EXPECT_EQ(dots.Features, (TWordFeatureSet{74, 75, 76, 223}));
}

TEST_F(WordList, DoNotTranslateWordsKeepTheirFormUnanalysed) {
  TLineList lines;
  TTransSlownikNieTlum& list = TransNoTranslateList();
  // The list returned by the accessor outlives this function while the lines are a local object,
  // so the lines are detached again once the words have been made. A pointer left behind would
  // dangle for later cases.
  list.SetLines(&lines);
  int index = 0;
  ASSERT_TRUE(list.AddWord("Selvane", index));

  TTestWypSlowa words;
  words.AddWords("Selvane Selvanes");
  list.SetLines(nullptr);
  ASSERT_EQ(words.WordCount(), 2);
  TTestWypSlowo& kept = words.GetWord(0);
  EXPECT_EQ(kept.Form, "Selvane");
  // These are the same three features that a word added with feature 223 receives.
  EXPECT_TRUE(kept.HasAllFeatures({74, 75, 76}));
  EXPECT_EQ(kept.AnalyseCount, 0);
  EXPECT_EQ(kept.Meanings.Count(), 0);
  // The match is on the whole form: "Selvanes" merely begins with the listed "Selvane", so it is
  // analysed as usual.
  EXPECT_EQ(words.GetWord(1).AnalyseCount, 1);
  EXPECT_FALSE(words.GetWord(1).HasFeature(kFeatKeepAsWritten));
}

TEST_F(WordList, EmptyObjectsAreResetWhenHandedOut) {
  TTestWypSlowa list;
  list.AddWords("a b");
  // Any index outside 0..1 is out of range for these two words. Both -1 and 2, one past the end,
  // give the same empty word.
  TTestWypSlowo& empty = list.GetWord(-1);
  EXPECT_EQ(&empty, &list.GetWord(2));
  EXPECT_EQ(&empty.GetGroup(), &list.EmptyGroup());
  EXPECT_EQ(empty.WordList, &list);
  EXPECT_EQ(empty.GetIndex(), -1);

  empty.Form = "x";
  empty.AddFeature(kFeatClauseStart);
  empty.ClassCode = 5;
  utttest::AddMeaning(empty.Meanings, "x", 1);
  empty.Translations.Add();
  empty.SetGroup(&list.GetGroup(0));
  // Asking for an out-of-range word again resets the shared object, so everything written above is
  // gone. The two references name one object, hence a caller must not keep data in the empty word
  // across another such call.
  TTestWypSlowo& again = list.GetWord(2);
  EXPECT_EQ(again.Form, "");
  EXPECT_TRUE(again.Features.Empty());
  EXPECT_EQ(again.ClassCode, -1);
  EXPECT_EQ(again.OutputLanguage, kLangPolish);
  EXPECT_EQ(again.Meanings.Count(), 0);
  EXPECT_EQ(again.Translations.Count(), 0);
  EXPECT_EQ(&again.GetGroup(), &list.EmptyGroup());

  // No group has been added, so index 0 is already out of range and gives the empty group.
  TCustomWypGrupa& group = list.GetGroup(0);
  EXPECT_EQ(&group, &list.EmptyGroup());
  group.Kind = 6;
  group.FirstWord = 1;
  group.TextsBefore.push_back("x");
  // Each of these calls hands out the group afresh, with bounds back at -1 and the list of texts
  // cleared, so the writes above cannot leak into a later lookup.
  EXPECT_EQ(list.GetGroup(-1).Kind, 0);
  EXPECT_EQ(list.GetGroup(-1).FirstWord, -1);
  EXPECT_EQ(list.GetGroup(-1).GroupType, kGroupTypeNone);
  EXPECT_TRUE(list.GetGroup(-1).TextsBefore.empty());

  // Through the group of a word in no group, or of the empty word.
  list.GetWord(0).GetGroup().Kind = 6;
  list.GetWord(-1).GetGroup().Number = 2;
  EXPECT_EQ(list.GetWord(1).GetGroup().Kind, 0);
  EXPECT_EQ(list.GetWord(1).GetGroup().Number, 0);

  // Surroundings follow the same rule: what is written through index 5 must not be seen through
  // index -1.
  list.GetSurroundings(5).After = "x";
  EXPECT_EQ(list.GetSurroundings(-1).After, "");
}

TEST_F(WordList, WordsShareTheRunOfTheirList) {
  auto snapshot = std::make_shared<TTranslationSnapshot>();
  snapshot->TrybPracy = 5;
  TTestWypSlowa list({kLangPolish, kLangEnglish, snapshot});
  list.AddWords("dom");
  TTestWypSlowo& word = list.GetWord(0);
  // The address is compared, which shows that the word reads the very snapshot given to the list
  // and not a copy with equal values.
  EXPECT_EQ(&word.Context.Settings(), snapshot.get());
  EXPECT_EQ(word.Context.Settings().TrybPracy, 5);
  EXPECT_EQ(word.Context.SourceLang, kLangPolish);
  EXPECT_EQ(word.OutputLanguage, kLangEnglish);
  EXPECT_EQ(word.Meanings.SourceLang, kLangPolish);
  // Without a snapshot, the options' defaults.
  EXPECT_EQ(TRunContext().Settings().TrybPracy, TTranslationSnapshot().TrybPracy);
}

TEST_F(WordList, AttachedWordsAreOwnedByTheWord) {
  TTestWypSlowa list;
  list.AddWords("a");
  TTestWypSlowo& word = list.GetWord(0);
  // The attached list takes the outer list's context, so both work with the same languages and
  // settings.
  word.AttachedWords = std::make_unique<TTestWypSlowa>(list.Context);
  // AttachedWords is held through its base type. The cast is valid because the line above created
  // exactly this derived type.
  static_cast<TTestWypSlowa&>(*word.AttachedWords).AddWords("b c");
  EXPECT_EQ(word.AttachedWords->WordCount(), 2);
  // The reference to the word dangles from here on, so the check below asks the list instead.
  list.Clear();  // frees them with the word
  EXPECT_EQ(list.WordCount(), 0);
}

TEST_F(WordList, AddGroupKeepsTheGroupsSorted) {
  TTestWypSlowa list;
  list.AddWords("a b c d");
  // AddGroup returns the index where the new group lands, or -1. The verbal group at word 2 first
  // gets index 0. The nominal one at word 0 then takes index 0 and pushes it to 1, and the second
  // group at word 2 takes index 1 and pushes it to 2.
  EXPECT_EQ(list.AddGroup(2, kGroupTypeVerbal), 0);
  EXPECT_EQ(list.AddGroup(0, kGroupTypeNominal), 0);
  // Before a group that starts at the same word.
  EXPECT_EQ(list.AddGroup(2, kGroupTypeNominal), 1);
  // With four words the valid starts are 0 to 3, so one past the end is refused like a negative
  // index.
  EXPECT_EQ(list.AddGroup(4, kGroupTypeNominal), -1);
  EXPECT_EQ(list.AddGroup(-1, kGroupTypeNominal), -1);
  ASSERT_EQ(list.GroupCount(), 3);
  EXPECT_EQ(list.GetGroup(1).GroupType, kGroupTypeNominal);
  EXPECT_EQ(list.GetGroup(2).GroupType, kGroupTypeVerbal);
  EXPECT_EQ(list.GetGroup(2).GetIndex(), 2);
  // Two groups now start at word 2, and the word points to the one added last. This overlap is why
  // the general consistency check is not run in this case.
  EXPECT_EQ(&list.GetWord(2).GetGroup(), &list.GetGroup(1));
  EXPECT_EQ(list.GetGroup(1).WordList, &list);
  // A group that no list has made yet has no type.
  EXPECT_EQ(list.CreateGroup()->GroupType, kGroupTypeNone);
}

TEST_F(WordList, GroupBoundsMoveTheirWords) {
  TTestWypSlowa list;
  list.AddWords("a b c d e");
  TCustomWypGrupa& group = list.GetGroup(list.AddGroup(2, kGroupTypeNominal));
  // A new group covers just its starting word, so the range goes from 2..2 to 2..4 here and to
  // 2..3 with the next call. Moving a bound also updates the words: those taken in point to the
  // group, and those dropped go back to the empty group.
  group.SetLastWord(4);
  EXPECT_EQ(&list.GetWord(4).GetGroup(), &group);
  group.SetLastWord(3);
  EXPECT_EQ(&list.GetWord(4).GetGroup(), &list.EmptyGroup());
  // The start moves the same way, giving 0..3 and then 1..3, with word 0 released again.
  group.SetFirstWord(0);
  for (int i : {0, 1, 2, 3}) EXPECT_EQ(&list.GetWord(i).GetGroup(), &group) << i;
  group.SetFirstWord(1);
  EXPECT_EQ(&list.GetWord(0).GetGroup(), &list.EmptyGroup());
  // A negative bound is ignored, so the range stays 1..3 instead of turning into an empty one.
  group.SetFirstWord(-1);
  group.SetLastWord(-1);
  EXPECT_EQ(Bounds(list), "1..3 ");
  ExpectConsistent(list);
}

TEST_F(WordList, SetKindReportsEveryCall) {
  TTestWypSlowa list;
  list.AddWords("a b c");
  list.AddGroup(0, kGroupTypeNominal);
  list.AddGroup(2, kGroupTypeVerbal);
  std::vector<std::pair<int, int>> calls;
  // The handler receives the index of the group and its first word. Group 1 starts at word 2 and
  // so reports (1, 2), and group 0 reports (0, 0).
  list.OnGroupChange = [&](TCustomWypSlowa& sender, int index, int first) {
    EXPECT_EQ(&sender, &list);
    calls.emplace_back(index, first);
  };
  list.GetGroup(1).SetKind(kKindS);
  // Setting the kind it already has still fires the event, so a listener must cope with repeated
  // calls.
  list.GetGroup(1).SetKind(kKindS);
  list.GetGroup(0).SetKind(kKindD);
  EXPECT_EQ(calls, (std::vector<std::pair<int, int>>{{1, 2}, {1, 2}, {0, 0}}));
  EXPECT_EQ(list.GetGroup(1).Kind, kKindS);
  EXPECT_TRUE(list.GetGroup(1).IsSubject());
}

TEST_F(WordList, GroupFlagsOutsideTheSetAreIgnored) {
  TTestWypSlowa list;
  // The empty group serves as a scratch object. It is fetched once and used through this
  // reference, because another lookup could reset its flags.
  TCustomWypGrupa& group = list.EmptyGroup();
  // Flags run from 0 to 47. Values on either side of that range are dropped without effect, both
  // singly and as members of a set, as with 48 in RemoveFlags below.
  group.AddFlag(48);
  group.AddFlag(-1);
  EXPECT_TRUE(group.Flags.Empty());
  EXPECT_FALSE(group.HasFlag(48));
  group.AddFlags({0, 47});
  EXPECT_TRUE(group.HasFlag(47));
  EXPECT_TRUE(group.HasAnyFlag({1, 47}));
  EXPECT_FALSE(group.HasAnyFlag({1, 2}));
  group.RemoveFlags({0, 48});
  group.RemoveFlag(47);
  EXPECT_TRUE(group.Flags.Empty());
}

TEST_F(WordList, InsertWordSpacesAndTakesTheCapital) {
  TTestWypSlowa list;
  list.AddWords("a b");
  // With two words, index 2 would append and 3 is beyond that, so the call returns false and
  // changes nothing.
  EXPECT_FALSE(list.InsertWord(3, "x", false, false));
  EXPECT_FALSE(list.InsertWord(-1, "x", false, false));
  // Inserting at the front hands the capital over: the new word gets it and the former first word
  // loses it. The inserted word is analysed, but it has no place in the source text, so its end
  // position is 0.
  EXPECT_TRUE(list.InsertWord(0, "x", false, false));
  EXPECT_EQ(list.GetWord(0).CapitalFlag, 1);
  EXPECT_EQ(list.GetWord(1).CapitalFlag, 0);
  EXPECT_EQ(list.GetWord(0).AnalyseCount, 1);
  EXPECT_EQ(list.GetWord(0).SourceEnd, 0);
  // After a word with a blank after it, the blank goes after the new word;
  // otherwise before it.
  EXPECT_TRUE(list.InsertWord(3, "y", false, false));
  // The order grows from "x a b y" to "x a z b y" and then "x w a z b y". Only x, inserted at the
  // front, carries its blank after it, so w, which follows x, does the same, while y and z get
  // theirs before them.
  EXPECT_TRUE(list.InsertWord(2, "z", false, false));
  EXPECT_TRUE(list.InsertWord(1, "w", false, false));
  EXPECT_EQ(Layout(list), "|<x> |<w> |<a>| <z>| <b>| <y>|");
  ExpectConsistent(list);
}

TEST_F(WordList, InsertWordShiftsOrGrowsGroups) {
  // The group covers c d e, words 2..4. Inserting before it shifts it to 3..5. Strictly inside, at
  // 3 or 4, the new word joins whatever the flags say. At the edges the flags decide: index 2
  // needs joinAtStart and index 5 needs joinAtEnd. Index 6 does not touch the group, so both flags
  // are without effect there.
  const struct {
    int index;
    bool joinAtStart, joinAtEnd;
    const char* bounds;
    bool joins;
  } rows[] = {
      {0, false, false, "3..5 ", false}, {2, false, false, "3..5 ", false},
      {2, true, false, "2..5 ", true},   {3, false, false, "2..5 ", true},
      {4, false, false, "2..5 ", true},  {5, false, false, "2..4 ", false},
      {5, false, true, "2..5 ", true},   {6, true, true, "2..4 ", false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.index);
    TTestWypSlowa list;
    list.AddWords("a b c d e f");
    list.GetGroup(list.AddGroup(2, kGroupTypeNominal)).SetLastWord(4);
    ASSERT_TRUE(list.InsertWord(row.index, "x", row.joinAtStart, row.joinAtEnd));
    EXPECT_EQ(Bounds(list), row.bounds);
    // The list has a single group, so this comparison is true exactly when the new word belongs to
    // it.
    EXPECT_EQ(&list.GetWord(row.index).GetGroup() == &list.GetGroup(0), row.joins);
    ExpectConsistent(list);
  }
}

TEST_F(WordList, MoveWordKeepsCapitalAndClauseStartInPlace) {
  // The target is a position in the order before the move, and the word lands in front of whatever
  // stands there. So 0 to 2 puts a before c, giving "b a c", and 3, the word count, means the end.
  // A word placed before itself or before its right neighbour does not move.
  const struct {
    int from, to;
    const char* forms;
    int capitalAt;
  } rows[] = {
      {0, 2, "b a c", 0},
      {2, 0, "c a b", 0},
      {0, 3, "b c a", 0},
      {1, 3, "a c b", 0},
      // Nothing to do.
      {1, 1, "a b c", 0},
      {1, 2, "a b c", 0},
      {3, 0, "a b c", 0},
      {0, 4, "a b c", 0},
      {-1, 0, "a b c", 0},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(std::to_string(row.from) + "->" + std::to_string(row.to));
    TTestWypSlowa list;
    list.AddWords("a b c");
    list.MoveWord(row.from, row.to);
    EXPECT_EQ(list.Forms(), row.forms);
    for (int i = 0; i < 3; ++i) {
      // The capital and the clause start belong to the first position and not to the word, so they
      // change owner when the first word changes.
      EXPECT_EQ(list.GetWord(i).CapitalFlag, i == row.capitalAt ? 1 : 0) << i;
      EXPECT_EQ(list.GetWord(i).HasFeature(kFeatClauseStart), i == 0) << i;
    }
  }
}

TEST_F(WordList, MoveWordSpacingAndGroups) {
  // Words without blanks between them get one on each side of the move.
  TTestWypSlowa tight;
  // All the surroundings are empty, so any blank in the result was put there by the move.
  for (const char* token : {"a", "b", "c", "d"}) tight.AddWord(token, "", "", {}, 0, 0, 0, {});
  tight.MoveWord(1, 3);
  EXPECT_EQ(Layout(tight), "|<a>| <c>| <b> |<d>|");

  // Moved between two words of a group, a word joins it; moved out, it leaves.
  TTestWypSlowa list;
  list.AddWords("a b c d e");
  list.GetGroup(list.AddGroup(1, kGroupTypeNominal)).SetLastWord(2);
  // e lands before c, inside the group b c, so the range grows from 1..2 to 1..3.
  list.MoveWord(4, 2);
  EXPECT_EQ(list.Forms(), "a b e c d");
  EXPECT_EQ(Bounds(list), "1..3 ");
  ExpectConsistent(list);
  // b is the first word of the group and goes to the end. The group keeps e and c, which close up
  // to 1..2.
  list.MoveWord(1, 5);
  EXPECT_EQ(list.Forms(), "a e c d b");
  EXPECT_EQ(Bounds(list), "1..2 ");
  ExpectConsistent(list);

  // A word alone in its group moves with the group.
  TTestWypSlowa single;
  single.AddWords("a b c d");
  single.AddGroup(1, kGroupTypeNominal);
  single.MoveWord(1, 4);
  EXPECT_EQ(single.Forms(), "a c d b");
  EXPECT_EQ(Bounds(single), "3..3 ");
  ExpectConsistent(single);
}

TEST_F(WordList, MoveGroupShiftsAndCutsTheOthers) {
  // The first number may be any word of the group to move, and the target again counts in the old
  // order. Moving c d to 0 gives "c d a b e f": c d becomes 0..1, b shifts to 3 and f stays at 5.
  const struct {
    int wordIndex, to;
    const char* forms;
    const char* bounds;
  } rows[] = {
      // Groups: b (1), c d (2..3), f (5).
      {1, 5, "a c d e b f", "1..2 4..4 5..5 "},
      {2, 0, "c d a b e f", "0..1 3..3 5..5 "},
      {5, 1, "a f b c d e", "1..1 2..2 3..4 "},
      // Into a group: c d is cut before the word it lands on.
      {1, 3, "a c b d e f", "1..1 2..2 5..5 "},
      // Nowhere to go, no group, bad indexes.
      {2, 4, "a b c d e f", "1..1 2..3 5..5 "},
      {3, 2, "a b c d e f", "1..1 2..3 5..5 "},
      {0, 3, "a b c d e f", "1..1 2..3 5..5 "},
      {1, 7, "a b c d e f", "1..1 2..3 5..5 "},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(std::to_string(row.wordIndex) + "->" + std::to_string(row.to));
    TTestWypSlowa list;
    list.AddWords("a b c d e f");
    list.AddGroup(1, kGroupTypeNominal);
    // The three groups are b at 1..1, c d at 2..3 and f at 5..5, which leaves a and e in no group.
    // In the row that moves b to 3, b lands between c and d, so c keeps the group and d ends up
    // outside any.
    list.GetGroup(list.AddGroup(2, kGroupTypeNominal)).SetLastWord(3);
    list.AddGroup(5, kGroupTypeVerbal);
    list.MoveGroup(row.wordIndex, row.to);
    EXPECT_EQ(list.Forms(), row.forms);
    EXPECT_EQ(Bounds(list), row.bounds);
    ExpectConsistent(list);
  }
}

TEST_F(WordList, MoveGroupKeepsTheEndsOfTheUtterance) {
  TTestWypSlowa list;
  list.AddWords("a b c d");
  list.GetSurroundings(3).After = ".";
  list.GetGroup(list.AddGroup(0, kGroupTypeNominal)).SetLastWord(1);
  list.GetSurroundings(0).Before = "(";
  // The outer texts belong to the ends of the utterance, so a move must hand them to whichever
  // words now stand there. The checks also make sure that none of these marks was carried along
  // into the middle.
  const auto expectEnds = [&](const char* forms) {
    EXPECT_EQ(list.Forms(), forms);
    EXPECT_EQ(list.GetSurroundings(0).Before, "(");
    EXPECT_EQ(list.GetSurroundings(3).After, ".");
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(list.GetWord(i).CapitalFlag, i == 0 ? 1 : 0) << i;
      EXPECT_EQ(list.GetWord(i).HasFeature(kFeatClauseStart), i == 0) << i;
      if (i > 0) {
        EXPECT_EQ(list.GetSurroundings(i).Before, " ") << i;
      }
      if (i < 3) {
        EXPECT_EQ(list.GetSurroundings(i).After.find_first_of("(."), std::string::npos);
      }
    }
    ExpectConsistent(list);
  };
  list.MoveGroup(0, 4);
  expectEnds("c d a b");
  // This starts from the result of the first move. Word 3 is now b, the last word of its group,
  // and moving that group to the front restores the original order.
  list.MoveGroup(3, 0);
  expectEnds("a b c d");
}

TEST_F(WordList, DeleteWordKeepsTheTextAround) {
  // The opening bracket comes from the first word's Before, so it already sits in LeadingText and
  // survives the deletion of a. The full stop passes to b when c is deleted. In the first row the
  // capital passes to b.
  const struct {
    int index;
    const char* layout;
  } rows[] = {
      {0, "(| <b>| <c>.|"},
      {1, "(|<a>| <c>.|"},
      {2, "(|<a>| <b>.|"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.index);
    TTestWypSlowa list;
    list.AddWord("a", "(", "", {}, 1, 0, 0, {});
    list.AddWord("b", " ", "", {}, 0, 0, 0, {});
    list.AddWord("c", " ", ".", {}, 0, 0, 0, {});
    EXPECT_TRUE(list.DeleteWord(row.index));
    EXPECT_EQ(Layout(list), row.layout);
    EXPECT_EQ(list.GetWord(0).CapitalFlag, 1);
  }
  TTestWypSlowa only;
  only.AddWord("a", "", "!", {}, 0, 0, 0, {});
  EXPECT_FALSE(only.DeleteWord(1));
  EXPECT_TRUE(only.DeleteWord(0));
  // With no word left to hold it, the closing text is kept in LeadingText.
  EXPECT_EQ(Layout(only), "!|");
}

TEST_F(WordList, DeleteWordAndGroupUpdateTheGroups) {
  TTestWypSlowa list;
  list.AddWords("a b c d e f");
  list.AddGroup(0, kGroupTypeNominal);
  list.GetGroup(list.AddGroup(2, kGroupTypeNominal)).SetLastWord(4);
  list.AddGroup(5, kGroupTypeVerbal);
  // Deleting a word inside a group shrinks it from 2..4 to 2..3 and moves the group after it from
  // 5 to 4.
  ASSERT_TRUE(list.DeleteWord(3));
  EXPECT_EQ(Bounds(list), "0..0 2..3 4..4 ");
  ASSERT_TRUE(list.DeleteWord(0));  // a group of its own word only goes with it
  EXPECT_EQ(Bounds(list), "1..2 3..3 ");
  ExpectConsistent(list);

  list.GetWord(1).AddFeatures({kFeatGroupHead, kFeatGroupMember, kFeatTitle});
  EXPECT_FALSE(list.DeleteGroup(2));
  // Deleting a group leaves its words in the list. It removes just the features that mark
  // membership and head, so the title feature survives, and the words return to the empty group.
  EXPECT_TRUE(list.DeleteGroup(0));
  EXPECT_EQ(Bounds(list), "3..3 ");
  EXPECT_EQ(list.GetWord(1).Features, TWordFeatureSet{kFeatTitle});
  ExpectConsistent(list);
}

TEST_F(WordList, MoveCapitalToFirstOutputWord) {
  TTestWypSlowa list;
  list.AddWords("a b c");
  list.GetWord(0).Output = 0;
  list.GetWord(1).Output = 0;
  list.GetWord(1).TextBefore = "na ";
  // Word 1 writes no translation but has a text before it, so it is the first to put anything on
  // the page and gets the capital. The flag is copied, not moved: word 0 keeps it. The search
  // stops there, so word 2 gets nothing.
  list.MoveCapitalToFirstOutputWord();
  EXPECT_EQ(list.GetWord(0).CapitalFlag, 1);
  EXPECT_EQ(list.GetWord(1).CapitalFlag, 1);
  EXPECT_EQ(list.GetWord(2).CapitalFlag, 0);

  list.GetWord(0).CapitalFlag = 0;
  list.GetWord(1).CapitalFlag = 0;
  // With no capital on the silent words there is nothing to pass on.
  list.MoveCapitalToFirstOutputWord();
  EXPECT_EQ(list.GetWord(2).CapitalFlag, 0);
}

TEST_F(WordList, FixPunctuationSpacing) {
  // The defaults describe a plain word that is written and has no text of its own, so a row names
  // output and texts only where they matter.
  struct TWordRow {
    const char* before;
    const char* form;
    const char* after;
    int output = 1;
    const char* textBefore = "";
    const char* outputText = "";
  };
  // Each row gives the words as they stand before the call and the layout expected after it. In
  // the first row b has ", " as its text before, so the blank in front of b goes; otherwise the
  // output would read "a , b".
  const struct {
    TLangIndex source;
    std::vector<TWordRow> words;
    const char* layout;
  } rows[] = {
      // A word whose text before starts with a comma comes right after the
      // word before.
      {kLangEnglish, {{"", "a", ""}, {" ", "b", " ", 1, ", "}}, "|<a>|<b> |"},
      {kLangEnglish, {{"", "a", " "}, {"", "b", " ", 1, ", "}}, "|<a>|<b> |"},
      // A silent comma with no text around gets a blank after it.
      {kLangEnglish, {{"", "a", ""}, {"", ",", "", 0}, {"", "b", ""}}, "|<a>|<,> |<b>|"},
      // Output words meet with a blank between them in Polish-source text.
      {kLangPolish, {{"", "a", ""}, {"", "b", ""}}, "|<a> |<b>|"},
      {kLangPolish, {{"", "a", ""}, {"", "-", ""}}, "|<a>|<->|"},
      {kLangEnglish, {{"", "a", ""}, {"", "b", ""}}, "|<a>|<b>|"},
      // A silent word gives up the blank before it...
      {kLangEnglish, {{"", "a", " "}, {" ", "x", " ", 0}}, "|<a> |<x> |"},
      {kLangEnglish, {{"", "a", " "}, {"", "x", " ", 0}}, "|<a>|<x> |"},
      // A silent word before anything is written takes the blank after it,
      // wherever that blank stands.
      {kLangEnglish, {{"", "x", " ", 0}, {"", "b", ""}}, "|<x>|<b>|"},
      {kLangEnglish, {{"", "x", "", 0}, {"", "y", "", 0}, {" ", "b", " "}, {"", "c", ""}},
       "|<x>|<y>|<b> |<c>|"},
      // ...and one with a text before it the blank after it.
      {kLangEnglish, {{"", "a", " "}, {"", "x", " ", 0, "na "}, {" ", "b", ""}}, "|<a> |<x>| <b>|"},
      {kLangEnglish, {{"", "a", " "}, {"", "x", "", 0, "na "}, {" ", "b", ""}}, "|<a> |<x>|<b>|"},
      {kLangEnglish,
       {{"", "a", " "}, {"", "x", " ", 0, "na"}, {" ", "b", "", 0}},
       "|<a> |<x> |<b>|"},
      // The silent words after a text ending with a blank bring no other.
      {kLangEnglish,
       {{"", "x", "", 0, "czy "}, {" ", "y", "", 0}, {" ", "b", " "}, {" ", "c", ""}},
       "|<x>|<y>|<b> | <c>|"},
      {kLangEnglish,
       {{"", "a", ""}, {" ", "x", "", 0, ", ze "}, {" ", "y", "", 0}, {" ", "b", ""}},
       "|<a>|<x>|<y>|<b>|"},
      // A translation that opens with a comma comes right after the word before.
      {kLangEnglish, {{"", "a", ""}, {" ", "b", "", 1, "", ", ze b"}}, "|<a>|<b>|"},
      // No blank opens the output, though a moved word brought one along.
      {kLangEnglish, {{" ", "a", ""}, {" ", "b", ""}}, "|<a>| <b>|"},
      {kLangEnglish, {{"", "x", "", 0}, {" ", "a", ""}}, "|<x>|<a>|"},
  };
  for (const auto& row : rows) {
    TTestWypSlowa list({row.source, row.source == kLangPolish ? kLangEnglish : kLangPolish});
    // Feature 223 makes a word of any token, which the rows with "," and "-" need. The
    // surroundings are set afterwards, because AddWord would move the first word's Before into
    // LeadingText and the rows with a blank there could not be set up.
    for (const TWordRow& w : row.words) list.AddWord(w.form, "", "", {}, 0, 0, 0, {223});
    for (int i = 0; i < list.WordCount(); ++i) {
      const TWordRow& w = row.words[static_cast<std::size_t>(i)];
      list.GetSurroundings(i).Before = w.before;
      list.GetSurroundings(i).After = w.after;
      list.GetWord(i).Output = static_cast<std::uint8_t>(w.output);
      list.GetWord(i).TextBefore = w.textBefore;
      list.GetWord(i).OutputText = w.outputText;
    }
    SCOPED_TRACE(Layout(list));
    list.FixPunctuationSpacing();
    EXPECT_EQ(Layout(list), row.layout);
  }
}

}  // namespace
}  // namespace zendra
