// The word and clause queries of an utterance over small word lists of the
// test analyser.
#include <gtest/gtest.h>

#include <string_view>
#include <utility>

#include "test_analyser.h"
#include "utterance/utterance.h"

namespace zendra {
namespace {

using utttest::TTestWypowiedzenie;

constexpr int kClauseStart = 40;

class UtteranceQueries : public ::testing::Test {
 protected:
  void SetUp() override { utttest::UseWorkingMode(EngPol); }

  void Fill(std::string_view Text) { U.WordList.AddWords(Text); }
  TCustomWypSlowo& Word(int I) { return U.WordList.GetWord(I); }
  void Classify(int I, int ClassCode, TPartOfSpeech Pos) {
    Word(I).ClassCode = ClassCode;
    Word(I).PartOfSpeech = Pos;
  }

  TTestWypowiedzenie U{nullptr};
};

TEST_F(UtteranceQueries, WordTestsAreFalseOutsideTheWordList) {
  Fill("the dog runs");
  const TWordClassSet all = TWordClassSet::Range(0, 255);
  for (int i = 0; i < 3; ++i) Classify(i, 1, kPosNoun);
  for (int i : {-1, 3}) {
    SCOPED_TRACE(i);
    EXPECT_FALSE(U.IsWordIndex(i));
    EXPECT_FALSE(U.ClassIn(i, all));
    EXPECT_FALSE(U.ClassIs(i, -1));
    EXPECT_FALSE(U.SavedClassIs(i, 0));
    EXPECT_FALSE(U.SavedClassIn(i, all));
    EXPECT_FALSE(U.VerbScanClassIs(i, 0));
    EXPECT_FALSE(U.PartOfSpeechIn(i, ~TPartOfSpeechSet{0}));
    EXPECT_FALSE(U.PartOfSpeechIs(i, kPosNone));
    EXPECT_FALSE(U.MayBePartOfSpeechIn(i, ~TPartOfSpeechSet{0}));
    EXPECT_FALSE(U.FormInList(i, "<>"));
    EXPECT_FALSE(U.StartsClause(i));
    EXPECT_FALSE(U.EndsClause(i));
  }
  EXPECT_TRUE(U.IsWordIndex(2));
  EXPECT_TRUE(U.IsLastWord(2));
  EXPECT_TRUE(U.IsLastWord(3));
  EXPECT_FALSE(U.IsLastWord(1));
}

TEST_F(UtteranceQueries, ClassAndPartOfSpeechTests) {
  Fill("dog run fast");
  Classify(0, 1, kPosNoun);
  Classify(1, 9, kPosSeveral);  // an English class that acts as 0, 1, 2 and 11
  Word(1).SavedClass = 17;
  Word(1).InitialClass = 27;
  // Word 2 keeps class -1: in no set, the full set included.
  const TWordClassSet all = TWordClassSet::Range(0, 255);
  EXPECT_FALSE(U.ClassIn(2, all));
  EXPECT_TRUE(U.ClassIs(2, -1));
  EXPECT_FALSE(U.MayBePartOfSpeechIn(2, ~TPartOfSpeechSet{0}));

  EXPECT_TRUE(U.ClassIn(1, {9, 100}));
  EXPECT_FALSE(U.ClassIn(0, {9, 100}));
  EXPECT_TRUE(U.SavedClassIn(1, {17}));
  EXPECT_FALSE(U.SavedClassIn(1, {9}));
  EXPECT_TRUE(U.SavedClassIs(1, 17));
  EXPECT_TRUE(U.VerbScanClassIs(1, 27));
  EXPECT_FALSE(U.VerbScanClassIs(1, 9));

  EXPECT_TRUE(U.PartOfSpeechIn(0, PartOfSpeechBit(kPosNoun)));
  EXPECT_FALSE(U.PartOfSpeechIn(1, PartOfSpeechBit(kPosNoun) | PartOfSpeechBit(1)));
  EXPECT_TRUE(U.PartOfSpeechIs(1, kPosSeveral));
  EXPECT_TRUE(U.MayBePartOfSpeechIn(1, PartOfSpeechBit(11)));
  EXPECT_FALSE(U.MayBePartOfSpeechIn(1, PartOfSpeechBit(5)));
  EXPECT_TRUE(U.MayBePartOfSpeech(1, 2));
  EXPECT_FALSE(U.MayBePartOfSpeech(1, 15));
  EXPECT_FALSE(U.MayBePartOfSpeech(1, 32));
  EXPECT_FALSE(U.MayBePartOfSpeech(1, -1));
}

TEST_F(UtteranceQueries, ClassExceptForms) {
  Fill("that4 dog That");
  for (int i = 0; i < 3; ++i) Classify(i, 5, kPosNoun);
  const struct {
    int I;
    bool IgnoreCase, StripDigits, Expected;
  } cases[] = {
      {0, false, false, true}, {0, false, true, false}, {1, false, true, true},
      {2, false, false, true}, {2, true, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.I * 4 + c.IgnoreCase * 2 + c.StripDigits);
    EXPECT_EQ(U.ClassInExceptForms(c.I, {5}, "<that><this>", c.IgnoreCase, c.StripDigits),
              c.Expected);
  }
  EXPECT_FALSE(U.ClassInExceptForms(1, {6}, "<that>"));
}

TEST_F(UtteranceQueries, OneWordClause) {
  Fill("go");
  int first = 7, last = 7;
  U.GetClauseBounds(0, first, last);
  EXPECT_EQ(std::pair(first, last), std::pair(0, 0));
  U.GetClauseBounds(1, first, last);
  EXPECT_EQ(std::pair(first, last), std::pair(-1, -1));
  EXPECT_TRUE(U.StartsClause(0));
  EXPECT_TRUE(U.EndsClause(0));
}

TEST_F(UtteranceQueries, ClauseBounds) {
  // Clauses 0..2, 3..5 (word 3 has feature 40) and 6..7.
  Fill("he said that she was late and left");
  Word(3).Features.Add(kClauseStart);
  Word(6).Features.Add(kClauseStart);
  const struct {
    int I, First, Last;
  } cases[] = {{0, 0, 2}, {2, 0, 2}, {3, 3, 5}, {5, 3, 5}, {6, 6, 7}, {7, 6, 7}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.I);
    int first, last;
    U.GetClauseBounds(c.I, first, last);
    EXPECT_EQ(std::pair(first, last), std::pair(c.First, c.Last));
    EXPECT_EQ(U.ClauseStartOf(c.I), c.First);
    EXPECT_EQ(U.ClauseEndOf(c.I), c.Last);
  }
  EXPECT_EQ(U.ClauseStartOf(8), -1);
  EXPECT_TRUE(U.StartsClause(3));
  EXPECT_FALSE(U.StartsClause(4));
  // The word before a clause start ends its clause, and so does the
  // second-to-last word of the utterance.
  const bool ends[] = {false, false, true, false, false, true, true, true};
  for (int i = 0; i < 8; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(U.EndsClause(i), ends[i]);
  }
}

TEST_F(UtteranceQueries, ElementBoundsCutAtSubjectAndPredicate) {
  // One clause: "yesterday [the man] [has seen] [the dog] there"; kind 6 is
  // the test analyser's subject group.
  Fill("yesterday the man has seen the dog there");
  TCustomWypSlowa& w = U.WordList;
  TCustomWypGrupa& subject = w.GetGroup(w.AddGroup(1, 0));
  subject.SetLastWord(2);
  subject.SetKind(6);
  TCustomWypGrupa& verb = w.GetGroup(w.AddGroup(3, 1));
  verb.SetLastWord(4);
  TCustomWypGrupa& object = w.GetGroup(w.AddGroup(5, 0));
  object.SetLastWord(6);
  object.SetKind(6);
  const struct {
    int I;
    bool CutAtSubject, CutAtPredicate;
    int Last;
  } cases[] = {
      {0, false, false, 7}, {0, true, false, 0},  // the subject group starts at word 1
      {1, true, false, 4},  // from inside a subject group the search starts after it
      {3, true, false, 4},  {0, false, true, 3},  // the first word of the verbal group
      {3, false, true, 4},  {5, true, true, 7},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.I * 4 + c.CutAtSubject * 2 + c.CutAtPredicate);
    int first, last;
    U.GetElementBounds(c.I, c.CutAtSubject, c.CutAtPredicate, first, last);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(last, c.Last);
  }
  int first, last;
  U.GetElementBounds(8, true, true, first, last);
  EXPECT_EQ(std::pair(first, last), std::pair(-1, -1));
}

}  // namespace
}  // namespace zendra
