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

namespace zendra {
namespace {

// "in [the old house] [was] seen , [a cat]": a prepositional group of kind 4
// over 1..3 after the preposition at 0, a verbal group at 4, a nominal group
// of kind 6 over 7..8 in a second clause starting at 7.
class GroupQueries : public UtteranceQueries {
 protected:
  void SetUp() override {
    UtteranceQueries::SetUp();
    Fill("in the old house was seen , a cat");
    Classify(0, 1, kPosPreposition);
    TCustomWypSlowa& w = U.WordList;
    TCustomWypGrupa& place = w.GetGroup(w.AddGroup(1, 0));
    place.SetLastWord(3);
    place.SetKind(4);
    place.CaseCodes = "6B";
    place.Gender = 3;
    w.AddGroup(4, 1);
    TCustomWypGrupa& cat = w.GetGroup(w.AddGroup(7, 0));
    cat.SetLastWord(8);
    cat.SetKind(6);
    cat.CaseCodes = "1";
    TGroupFlagSet flags;
    flags.Add(3);
    flags.Add(47);
    cat.Flags = flags;
    Word(7).Features.Add(kClauseStart);
  }
};

TEST_F(GroupQueries, MembershipAndBounds) {
  const struct {
    int I;
    bool In, Noun, Plain, Prep, Start, End, OneWord;
    int First, Last;
  } cases[] = {
      {-1, false, false, false, false, false, false, false, -1, -1},
      {0, false, false, false, false, false, false, false, 0, 0},
      {1, true, true, false, true, true, false, false, 1, 3},
      {3, true, true, false, true, false, true, false, 1, 3},
      {4, true, false, false, false, true, true, true, 4, 4},
      {5, false, false, false, false, false, false, false, 5, 5},
      {8, true, true, true, false, false, true, false, 7, 8},
      {9, false, false, false, false, false, false, false, 9, 9},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.I);
    EXPECT_EQ(U.InGroup(c.I), c.In);
    EXPECT_EQ(U.InNounGroup(c.I), c.Noun);
    EXPECT_EQ(U.InPlainNounGroup(c.I), c.Plain);
    EXPECT_EQ(U.InPrepositionalGroup(c.I), c.Prep);
    EXPECT_EQ(U.IsGroupStart(c.I), c.Start);
    EXPECT_EQ(U.IsGroupEnd(c.I), c.End);
    EXPECT_EQ(U.IsOneWordGroup(c.I), c.OneWord);
    EXPECT_EQ(U.IsNounGroupStart(c.I), c.Start && c.Noun);
    EXPECT_EQ(U.IsNounGroupEnd(c.I), c.End && c.Noun);
    EXPECT_EQ(U.IsOneWordNounGroup(c.I), c.OneWord && c.Noun);
    EXPECT_EQ(U.IsVerbGroupStart(c.I), c.I == 4);
    EXPECT_EQ(U.GroupStartOf(c.I), c.First);
    EXPECT_EQ(U.GroupEndOf(c.I), c.Last);
  }
  EXPECT_TRUE(U.IsGroupPreposition(0));
  EXPECT_FALSE(U.IsGroupPreposition(3));
}

TEST_F(GroupQueries, KindsFlagsCasesAndGenders) {
  EXPECT_TRUE(U.GroupKindIs(2, 4));
  EXPECT_FALSE(U.GroupKindIs(0, 0));  // the empty group has kind 0 too
  EXPECT_TRUE(U.GroupKindIn(8, {4, 6}));
  EXPECT_FALSE(U.GroupKindIn(4, {4, 6}));
  EXPECT_FALSE(U.GroupKindIn(4, {56}));

  EXPECT_TRUE(U.IsGroupNumber(2));
  EXPECT_FALSE(U.IsGroupNumber(3));
  EXPECT_FALSE(U.IsGroupNumber(-1));
  EXPECT_TRUE(U.GroupHasFlag(7, 47));
  EXPECT_FALSE(U.GroupHasFlag(7, 4));
  TGroupFlagSet both;
  both.Add(3);
  both.Add(47);
  EXPECT_TRUE(U.GroupHasFlags(8, both));
  both.Add(5);
  EXPECT_FALSE(U.GroupHasFlags(8, both));
  EXPECT_FALSE(U.GroupHasFlags(9, TGroupFlagSet{}));
  EXPECT_FALSE(U.GroupNumberHasFlags(3, TGroupFlagSet{}));

  const struct {
    int I;
    std::string_view Cases;
    bool FirstOnly, Expected;
  } cases[] = {
      {2, "B", false, true},   {2, "B", true, false},  {2, "6", true, true},
      {2, "1A", false, false}, {4, "1", false, false},  // a verbal group has no cases
      {8, "1", true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.I);
    EXPECT_EQ(U.GroupCaseIn(c.I, c.Cases, c.FirstOnly), c.Expected);
  }
  U.WordList.GetGroup(0).CaseCodes.clear();
  EXPECT_FALSE(U.GroupCaseIn(2, "6", true));
  U.WordList.GetGroup(0).CaseCodes = "6";
  TCharSet feminine;
  feminine.Add(static_cast<unsigned char>(3));
  EXPECT_TRUE(U.GroupCaseAndGenderIn(2, "6", feminine));
  EXPECT_FALSE(U.GroupCaseAndGenderIn(2, "1", feminine));
  EXPECT_FALSE(U.GroupCaseAndGenderIn(8, "1", feminine));  // gender unset
  EXPECT_TRUE(U.GroupCaseInGenderUnset(8, "1"));
  EXPECT_FALSE(U.GroupCaseInGenderUnset(2, "6"));
}

TEST_F(GroupQueries, FindGroup) {
  const TGroupTypeSet any;
  const TGroupKindSet anyKind;
  const TGroupTypeSet nominal{0};
  const TGroupTypeSet verbal{1};
  const struct {
    int I;
    TGroupTypeSet Types;
    TGroupKindSet Kinds;
    bool Backward, InClause, SkipOwn;
    int Expected;
  } cases[] = {
      {0, any, anyKind, false, false, false, 1},  // the nearest group
      {2, any, anyKind, false, false, false, 1},  // word 2's own group
      {2, any, anyKind, false, false, true, 4},   // from just after it
      {1, any, anyKind, true, false, true, -1},   // from word 0, in no group
      {4, any, anyKind, true, false, true, 1},    // backward, the nearest group
      {4, nominal, anyKind, false, false, true, 7},
      {0, any, {6}, false, false, false, 7},  // groups of other kinds jumped over
      {0, any, {6}, false, true, false, -1},  // found, but outside the clause
      {8, verbal, anyKind, true, false, false, 4},
      {8, verbal, anyKind, true, true, false, -1},
      {5, nominal, {4}, true, false, false, 1},
      {9, any, anyKind, true, false, false, -1},  // no word 9
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.I << " " << c.Backward << c.InClause << c.SkipOwn);
    EXPECT_EQ(U.FindGroup(c.I, c.Types, c.Kinds, c.Backward, c.InClause, c.SkipOwn), c.Expected);
  }
  // Against Backward first, then along it, within the clause.
  EXPECT_EQ(U.FindGroupEitherSide(4, any, anyKind, false, true), 1);
  EXPECT_EQ(U.FindGroupEitherSide(4, any, anyKind, true, true), 1);  // none forward in the clause
  EXPECT_EQ(U.FindGroupEitherSide(5, verbal, anyKind, true, false), 4);
  EXPECT_EQ(U.FindGroupEitherSide(8, any, anyKind, true, false), 7);
  EXPECT_EQ(U.FindGroupEitherSide(8, any, anyKind, true, true), -1);
}

}  // namespace
}  // namespace zendra
