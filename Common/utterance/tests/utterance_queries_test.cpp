// The word and clause queries of an utterance over small word lists of the
// test analyser.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <string_view>
#include <utility>

#include "dictionaries/dictionary_preparation.h"
#include "dictionaries/dictionary_set.h"
#include "foundation/dictionary_file.h"
#include "test_analyser.h"
#include "utterance/utterance.h"

namespace zendra {
namespace {

using utttest::TTestWypowiedzenie;

// Feature number that makes a word open a new clause. Word 0 opens the first clause without it.
constexpr int kClauseStart = 40;

// Base of the query tests. GoogleTest builds a new fixture object for each test, so words,
// features and groups set in one test do not reach another.
class UtteranceQueries : public ::testing::Test {
 protected:
  void SetUp() override { utttest::UseWorkingMode(EngPol); }

  void Fill(std::string_view Text) { U.WordList.AddWords(Text); }
  TCustomWypSlowo& Word(int I) { return U.WordList.GetWord(I); }
  // Sets the two fields independently; nothing checks that they agree, and GroupQueries relies on
  // this when it gives class 1 to a preposition.
  void Classify(int I, int ClassCode, TPartOfSpeech Pos) {
    Word(I).ClassCode = ClassCode;
    Word(I).PartOfSpeech = Pos;
  }

  // Constructed with the fixture object, hence before SetUp sets the working mode, and without an
  // owner. It has no words until Fill.
  TTestWypowiedzenie U{nullptr};
};

// The arguments are ones that a blank word could satisfy: class -1, an empty form, an empty list
// entry, an empty feature set. A false answer therefore has to come from the index check and not
// from the comparison.
TEST_F(UtteranceQueries, WordTestsAreFalseOutsideTheWordList) {
  Fill("the dog runs");
  const TWordClassSet all = TWordClassSet::Range(0, 255);
  for (int i = 0; i < 3; ++i) Classify(i, 1, kPosNoun);
  // The indexes just outside the valid range 0..2, one on either side.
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
    EXPECT_FALSE(U.FormIs(i, ""));
    EXPECT_FALSE(U.FormPartInList(i, "<>"));
    EXPECT_FALSE(U.FirstFormPartInList(i, "<>"));
    EXPECT_FALSE(U.PhraseInList(i, 1, "<>"));
    EXPECT_FALSE(U.FormsAre(i, {}));
    EXPECT_FALSE(U.LemmaInList(i, "<>"));
    EXPECT_FALSE(U.LemmaIs(i, ""));
    EXPECT_FALSE(U.HasAllFeatures(i, TWordFeatureSet{}));
    EXPECT_FALSE(U.HasFeature(i, 0));
    EXPECT_FALSE(U.IsCompoundPart(i));
    EXPECT_FALSE(U.InVerbGroup(i));
    // The two queries that return a position differ outside the list: CompoundEnd hands back the
    // index it was given, the search reports -1.
    EXPECT_EQ(U.CompoundEnd(i), i);
    EXPECT_EQ(U.FindFormInListInClause(i, "<>"), -1);
  }
  // An existing word has the empty feature set, which shows that the same question failed above
  // only because of the index.
  EXPECT_TRUE(U.HasAllFeatures(0, TWordFeatureSet{}));
  EXPECT_TRUE(U.IsWordIndex(2));
  EXPECT_TRUE(U.IsLastWord(2));
  // An index past the end counts as the last word too, so a true answer does not prove that the
  // word exists.
  EXPECT_TRUE(U.IsLastWord(3));
  EXPECT_FALSE(U.IsLastWord(1));
}

TEST_F(UtteranceQueries, ClassAndPartOfSpeechTests) {
  Fill("dog run fast");
  Classify(0, 1, kPosNoun);
  Classify(1, 9, kPosSeveral);  // an English class that acts as 0, 1, 2 and 11
  // With 9, 17 and 27 in three fields of one word, a query that read the wrong field would give
  // itself away below.
  Word(1).SavedClass = 17;
  Word(1).InitialClass = 27;
  // Word 2 keeps class -1: in no set, the full set included.
  const TWordClassSet all = TWordClassSet::Range(0, 255);
  EXPECT_FALSE(U.ClassIn(2, all));
  // ClassIs compares the numbers directly, so -1 can be matched here although no class set
  // contains it.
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
  // PartOfSpeechIn looks at the stored value, which is kPosSeveral, and not at the roles the class
  // can play. MayBePartOfSpeechIn is the query that goes through those roles, which is why 11 is
  // accepted below.
  EXPECT_FALSE(U.PartOfSpeechIn(1, PartOfSpeechBit(kPosNoun) | PartOfSpeechBit(1)));
  EXPECT_TRUE(U.PartOfSpeechIs(1, kPosSeveral));
  EXPECT_TRUE(U.MayBePartOfSpeechIn(1, PartOfSpeechBit(11)));
  EXPECT_FALSE(U.MayBePartOfSpeechIn(1, PartOfSpeechBit(5)));
  EXPECT_TRUE(U.MayBePartOfSpeech(1, 2));
  EXPECT_FALSE(U.MayBePartOfSpeech(1, 15));
  // Numbers such as 32 and -1 must be answered with false as well, so callers may pass them
  // without a check.
  EXPECT_FALSE(U.MayBePartOfSpeech(1, 32));
  EXPECT_FALSE(U.MayBePartOfSpeech(1, -1));
}

// The three words share class 5, so the form alone decides. "that4" is excluded only once its
// digit is stripped, and "That" only when case is ignored; "dog" is in no entry and passes with
// both options on.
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
    // Packs the row into one number for the failure message: word 2 with IgnoreCase gives 2 * 4 +
    // 2 = 10.
    SCOPED_TRACE(c.I * 4 + c.IgnoreCase * 2 + c.StripDigits);
    EXPECT_EQ(U.ClassInExceptForms(c.I, {5}, "<that><this>", c.IgnoreCase, c.StripDigits),
              c.Expected);
  }
  // "dog" is not an excluded form, but its class 5 is not in the set, and both conditions must
  // hold.
  EXPECT_FALSE(U.ClassInExceptForms(1, {6}, "<that>"));
}

TEST_F(UtteranceQueries, OneWordClause) {
  Fill("go");
  // Seeded with 7, which is no expected result, so the checks prove that both outputs are written,
  // for the invalid index 1 as well.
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
  // Both bounds are inclusive, and asking from the first or the last word of a clause gives the
  // same pair.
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
  // EndsClause is wider than ClauseEndOf: for word 6 it is true while ClauseEndOf gives 7. One
  // cannot replace the other.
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
  // AddGroup takes the first word and the group type, 0 for a nominal and 1 for a verbal group,
  // and returns the number by which GetGroup finds it. The last word is set separately.
  TCustomWypGrupa& subject = w.GetGroup(w.AddGroup(1, 0));
  subject.SetLastWord(2);
  subject.SetKind(6);
  TCustomWypGrupa& verb = w.GetGroup(w.AddGroup(3, 1));
  verb.SetLastWord(4);
  TCustomWypGrupa& object = w.GetGroup(w.AddGroup(5, 0));
  object.SetLastWord(6);
  object.SetKind(6);
  // The two cuts treat their boundary differently. A subject group is left out: from word 0 the
  // group at 1 gives last word 0, and from word 1 the next group of kind 6, at 5, gives 4. A
  // predicate word is kept: from word 0 the range ends on word 3 itself, and from word 3 on word
  // 4. With nothing left to cut at, as from word 5, the range runs to the clause end, 7.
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
    // The cuts move only the end; the first word stays at the clause start, even when the question
    // is asked from word 5.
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
  // The base SetUp runs first, so the working mode is in place before words are added. Groups are
  // numbered in the order they are added: 0 for the house, 1 for the verb, 2 for the cat. The
  // tests below use these numbers directly, so a group inserted earlier would shift them.
  void SetUp() override {
    UtteranceQueries::SetUp();
    Fill("in the old house was seen , a cat");
    Classify(0, 1, kPosPreposition);
    TCustomWypSlowa& w = U.WordList;
    TCustomWypGrupa& place = w.GetGroup(w.AddGroup(1, 0));
    place.SetLastWord(3);
    place.SetKind(4);
    // A sequence of one-character codes whose order matters, since a query can be limited to the
    // first one.
    place.CaseCodes = "6B";
    place.Gender = 3;
    // Without SetLastWord the group covers its first word only, here 4..4.
    w.AddGroup(4, 1);
    TCustomWypGrupa& cat = w.GetGroup(w.AddGroup(7, 0));
    cat.SetLastWord(8);
    cat.SetKind(6);
    cat.CaseCodes = "1";
    // Gender is left unset on this group, which the gender queries below depend on.
    TGroupFlagSet flags;
    flags.Add(3);
    flags.Add(47);
    cat.Flags = flags;
    // Splits the words into the clauses 0..6 and 7..8; the comma is word 6, because AddWords
    // splits at blanks alone.
    Word(7).Features.Add(kClauseStart);
  }
};

TEST_F(GroupQueries, MembershipAndBounds) {
  // A word in no group is its own start and end, and so is an index outside the list: 5 gives 5..5
  // and 9 gives 9..9. Callers must ask InGroup to tell this from a real one-word group such as the
  // one at 4.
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
    // Plain and prepositional split the nominal groups between them here: words 1 and 3 are
    // prepositional, word 8 is plain, and the verbal word 4 is neither.
    EXPECT_EQ(U.InPlainNounGroup(c.I), c.Plain);
    EXPECT_EQ(U.InPrepositionalGroup(c.I), c.Prep);
    EXPECT_EQ(U.IsGroupStart(c.I), c.Start);
    EXPECT_EQ(U.IsGroupEnd(c.I), c.End);
    EXPECT_EQ(U.IsOneWordGroup(c.I), c.OneWord);
    // The nominal variants must equal the general answer combined with membership of a nominal
    // group, so their expectations are derived instead of listed.
    EXPECT_EQ(U.IsNounGroupStart(c.I), c.Start && c.Noun);
    EXPECT_EQ(U.IsNounGroupEnd(c.I), c.End && c.Noun);
    EXPECT_EQ(U.IsOneWordNounGroup(c.I), c.OneWord && c.Noun);
    EXPECT_EQ(U.IsVerbGroupStart(c.I), c.I == 4);
    EXPECT_EQ(U.InVerbGroup(c.I), c.I == 4);
    EXPECT_EQ(U.IsPredicateWord(c.I), c.I == 4);
    EXPECT_EQ(U.GroupStartOf(c.I), c.First);
    EXPECT_EQ(U.GroupEndOf(c.I), c.Last);
  }
  // The preposition stands before its group and is not a member of it, so word 0 qualifies and
  // word 3, inside the group, does not.
  EXPECT_TRUE(U.IsGroupPreposition(0));
  EXPECT_FALSE(U.IsGroupPreposition(3));
}

TEST_F(GroupQueries, KindsFlagsCasesAndGenders) {
  EXPECT_TRUE(U.GroupKindIs(2, 4));
  EXPECT_FALSE(U.GroupKindIs(0, 0));  // the empty group has kind 0 too
  EXPECT_TRUE(U.GroupKindIn(8, {4, 6}));
  EXPECT_FALSE(U.GroupKindIn(4, {4, 6}));
  EXPECT_FALSE(U.GroupKindIn(4, {56}));

  // These take a group number, not a word index; the valid numbers are 0..2.
  EXPECT_TRUE(U.IsGroupNumber(2));
  EXPECT_FALSE(U.IsGroupNumber(3));
  EXPECT_FALSE(U.IsGroupNumber(-1));
  EXPECT_TRUE(U.GroupHasFlag(7, 47));
  EXPECT_FALSE(U.GroupHasFlag(7, 4));
  // GroupHasFlags wants the whole set present: 3 and 47 are both on the cat's group, and adding 5
  // makes the answer false.
  TGroupFlagSet both;
  both.Add(3);
  both.Add(47);
  EXPECT_TRUE(U.GroupHasFlags(8, both));
  both.Add(5);
  EXPECT_FALSE(U.GroupHasFlags(8, both));
  // Even an empty set is refused where there is no group, for word 9 as for group number 3 on the
  // next line.
  EXPECT_FALSE(U.GroupHasFlags(9, TGroupFlagSet{}));
  EXPECT_FALSE(U.GroupNumberHasFlags(3, TGroupFlagSet{}));

  // The house group has the codes "6B". "B" is found when any code may match, but with FirstOnly
  // only "6" is compared. Cases may list several acceptable codes.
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
  // Without any case code, FirstOnly has no first code to compare and the answer must be false.
  U.WordList.GetGroup(0).CaseCodes.clear();
  EXPECT_FALSE(U.GroupCaseIn(2, "6", true));
  U.WordList.GetGroup(0).CaseCodes = "6";
  TCharSet feminine;
  // The set holds the character with code 3, matching the numeric Gender field, and not the digit
  // '3'.
  feminine.Add(static_cast<unsigned char>(3));
  EXPECT_TRUE(U.GroupCaseAndGenderIn(2, "6", feminine));
  EXPECT_FALSE(U.GroupCaseAndGenderIn(2, "1", feminine));
  EXPECT_FALSE(U.GroupCaseAndGenderIn(8, "1", feminine));  // gender unset
  // The counterpart for groups without a gender: the case must match and the gender must still be
  // unset, so word 2 fails on its gender 3 although its case fits.
  EXPECT_TRUE(U.GroupCaseInGenderUnset(8, "1"));
  EXPECT_FALSE(U.GroupCaseInGenderUnset(2, "6"));
}

// The result is the first word of the group found, not its number and not the nearest word: going
// backward from word 4 the search meets word 3 and answers 1.
TEST_F(GroupQueries, FindGroup) {
  // An empty type or kind set sets no restriction.
  const TGroupTypeSet any;
  const TGroupKindSet anyKind;
  const TGroupTypeSet nominal{0};
  const TGroupTypeSet verbal{1};
  // SkipOwn starts the search outside the group of the given word: from word 2 it moves the answer
  // from 1 to 4. InClause rejects a group beyond the clause: from word 0, kind 6 is first met at
  // 7, which belongs to the second clause, so the answer turns into -1.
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
  // Backward is true, so the words after 5 are tried first; the only group there is nominal, and
  // the search then turns back to the verbal group at 4.
  EXPECT_EQ(U.FindGroupEitherSide(5, verbal, anyKind, true, false), 4);
  EXPECT_EQ(U.FindGroupEitherSide(8, any, anyKind, true, false), 7);
  EXPECT_EQ(U.FindGroupEitherSide(8, any, anyKind, true, true), -1);
}

}  // namespace
}  // namespace zendra

namespace zendra {
namespace {

TEST_F(UtteranceQueries, FormTests) {
  // Word 2 stands for a phrase found as one word, with blanks left around it.
  Fill("that4 Dog x runs");
  // Assigned after Fill, because AddWords would have split the text at its blanks.
  Word(2).Form = " look after ";
  // The queries share one signature, so a pointer to member lets a single loop run them. Default
  // arguments do not apply through such a pointer, hence both flags stand in each row.
  const struct {
    const char* Name;
    bool (TCustomWypowiedzenie::*Test)(int, std::string_view, bool, bool);
    int I;
    std::string_view List;
    bool IgnoreCase, StripDigits, Expected;
  } cases[] = {
      {"FormIs", &TCustomWypowiedzenie::FormIs, 0, "that", false, false, false},
      {"FormIs", &TCustomWypowiedzenie::FormIs, 0, "that", false, true, true},
      {"FormIs", &TCustomWypowiedzenie::FormIs, 1, "dog", false, false, false},
      {"FormIs", &TCustomWypowiedzenie::FormIs, 1, "dog", true, false, true},
      {"FormIs", &TCustomWypowiedzenie::FormIs, 1, "Do", false, false, false},
      {"FormPartInList", &TCustomWypowiedzenie::FormPartInList, 2, "<after>", false, false, true},
      {"FormPartInList", &TCustomWypowiedzenie::FormPartInList, 2, "<AFTER>", true, false, true},
      {"FormPartInList", &TCustomWypowiedzenie::FormPartInList, 2, "<aft>", false, false, false},
      {"FormPartInList", &TCustomWypowiedzenie::FormPartInList, 0, "<that>", false, true, true},
      {"FirstFormPartInList", &TCustomWypowiedzenie::FirstFormPartInList, 2, "<look>", false,
       false, true},
      {"FirstFormPartInList", &TCustomWypowiedzenie::FirstFormPartInList, 2, "<after>", false,
       false, false},
      {"FirstFormPartInList", &TCustomWypowiedzenie::FirstFormPartInList, 0, "<that>", false,
       true, true},
      {"FirstFormPartInList", &TCustomWypowiedzenie::FirstFormPartInList, 3, "<runs>", false,
       false, true},
      {"FormInList", &TCustomWypowiedzenie::FormInList, 2, "<after>", false, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.Name << " " << c.I << " " << c.List);
    EXPECT_EQ((U.*c.Test)(c.I, c.List, c.IgnoreCase, c.StripDigits), c.Expected);
  }
}

TEST_F(UtteranceQueries, PhrasesAndFormSequences) {
  Fill("in front of");
  // PhraseInList joins N forms with single blanks and compares the result with whole entries.
  // Positions past the end add a blank and an empty form: three words from 2 give "of" and two
  // blanks. Zero words give the empty phrase, which "<>" matches, but the start must still be a
  // word of the list.
  const struct {
    int I, N;
    std::string_view List;
    bool Expected;
  } cases[] = {
      {0, 3, "<at><in front of>", true},
      {0, 2, "<in front of>", false},
      {0, 2, "<at><in front>", true},
      {0, 2, "<In front>", false},  // exact case
      {1, 3, "<front of >", true},  // padded with a blank and an empty form
      {1, 3, "<front of>", false},
      {2, 3, "<of  >", true},
      {0, 1, "<i><in>", true},
      {0, 0, "<>", true},
      {3, 1, "<>", false},  // no word 3
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.I << " " << c.N << " " << c.List);
    EXPECT_EQ(U.PhraseInList(c.I, c.N, c.List), c.Expected);
  }
  EXPECT_TRUE(U.FormsAre(0, {"in", "front", "of"}));
  EXPECT_TRUE(U.FormsAre(1, {"front"}));
  EXPECT_FALSE(U.FormsAre(0, {"In", "front"}));
  // Unlike PhraseInList, FormsAre does not pad: an expected form beyond the last word fails even
  // when it is empty.
  EXPECT_FALSE(U.FormsAre(1, {"front", "of", ""}));  // past the end
  // A named table is accepted in place of a braced list.
  const std::string_view table[] = {"front", "of"};
  EXPECT_TRUE(U.FormsAre(1, table));
}

TEST_F(UtteranceQueries, LemmaTestsAndScans) {
  Fill("the very very big dog barked");
  const struct {
    int ClassCode;
    TPartOfSpeech Pos;
    const char* Lemma;
  } words[] = {{20, kPosDeterminer, "the"}, {30, kPosAdverb, "very"}, {30, kPosAdverb, "very"},
               {8, kPosAdjective, "big"},   {1, kPosNoun, "dog"},    {2, kPosVerb, "bark2"}};
  for (int i = 0; i < 6; ++i) {
    Classify(i, words[i].ClassCode, words[i].Pos);
    Word(i).Lemma = words[i].Lemma;
  }
  EXPECT_TRUE(U.LemmaInList(5, "<bark2>"));
  EXPECT_FALSE(U.LemmaInList(5, "<bark>"));  // lemmas keep their digits
  EXPECT_TRUE(U.LemmaIs(4, "dog"));
  EXPECT_FALSE(U.LemmaIs(4, "Dog"));

  const TPartOfSpeechSet adverb = PartOfSpeechBit(kPosAdverb);
  const TPartOfSpeechSet noun = PartOfSpeechBit(kPosNoun);
  // The skips return the first word that does not fit, the scans the first that does. When the
  // words run out, the result is 6, the word count, going forward and -1 going backward, so
  // callers must test the index before using it. A start outside the list comes back unchanged, as
  // -1 and 7 show. The queries run while the table is being built; the loop only compares their
  // results.
  const struct {
    const char* Name;
    int Got, Expected;
  } cases[] = {
      {"skip adverbs", U.SkipPartsOfSpeech(1, adverb), 3},
      {"skip adverbs back", U.SkipPartsOfSpeech(2, adverb, true), 0},
      {"skip none", U.SkipPartsOfSpeech(0, adverb), 0},
      {"skip past the end", U.SkipPartsOfSpeech(5, PartOfSpeechBit(kPosVerb)), 6},
      {"skip before the start", U.SkipPartsOfSpeech(-1, ~TPartOfSpeechSet{0}), -1},
      {"skip classes", U.SkipClasses(0, {20, 30}), 3},
      {"skip classes back", U.SkipClasses(2, {20, 30}, true), -1},
      {"skip forms", U.SkipFormsInList(1, "<very>"), 3},
      {"to a noun", U.ScanToPartOfSpeech(0, noun), 4},
      {"to a noun back", U.ScanToPartOfSpeech(5, noun, true), 4},
      {"to no word", U.ScanToPartOfSpeech(0, PartOfSpeechBit(kPosInterjection)), 6},
      {"to no word back", U.ScanToPartOfSpeech(5, PartOfSpeechBit(kPosInterjection), true), -1},
      {"to a class", U.ScanToClass(0, {1, 2}), 4},
      {"to a class back", U.ScanToClass(3, {20}, true), 0},
      {"to a form", U.ScanToFormInList(0, "<DOG>"), 6},
      {"to a form in any case", U.ScanToFormInList(0, "<DOG>", true), 4},
      {"to a form back", U.ScanToFormInList(5, "<the>", false, false, true), 0},
      {"to a lemma", U.ScanToLemmaInList(0, "<bark2><dog>"), 4},
      {"to a lemma back", U.ScanToLemmaInList(5, "<very>", true), 2},
      {"from outside", U.ScanToClass(7, {1}), 7},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(c.Got, c.Expected);
  }
}

TEST_F(UtteranceQueries, FormSearches) {
  // Two clauses: 0..3 and 4..5.
  Fill("The very very big dog barked");
  Word(4).Features.Add(kClauseStart);
  // Reversed bounds make an empty range, while equal bounds, as on the next line, search one word.
  EXPECT_EQ(U.FindFormInListBetween(5, 3, "<very><big><dog>"), -1);
  EXPECT_EQ(U.FindFormInListBetween(3, 3, "<very><big><dog>"), 3);
  // Bounds reaching beyond the list are tolerated: -3..10 covers the six words and finds "dog" at
  // 4.
  EXPECT_EQ(U.FindFormInListBetween(-3, 10, "<dog>"), 4);
  EXPECT_EQ(U.FindFormInListBetween(5, 10, "<dog>"), -1);
  // The order of the words decides, not the order of the entries: "very" at 1 comes before
  // "barked" at 5.
  EXPECT_EQ(U.FindFormInList("<barked><very>"), 1);
  EXPECT_EQ(U.FindFormInList("<the>"), -1);
  EXPECT_EQ(U.FindFormInList("<the>", true), 0);
  // The search covers the whole clause and not just the words from the given one on, so asking
  // from word 2 finds word 1.
  EXPECT_EQ(U.FindFormInListInClause(2, "<very>"), 1);
  EXPECT_EQ(U.FindFormInListInClause(5, "<very>"), -1);
  EXPECT_EQ(U.FindFormInListInClause(5, "<dog>"), 4);
}

TEST_F(UtteranceQueries, SurroundingTexts) {
  // he said, "hello (there)!"?
  Fill("he said hello there");
  TCustomWypSlowa& w = U.WordList;
  // The gap between two words is shared by the After text of the left one and the Before text of
  // the right one.
  w.GetSurroundings(1).After = ", \"";
  w.GetSurroundings(3).Before = " (";
  w.GetSurroundings(3).After = ")!";
  // Both queries read the whole gap: the comma stored after word 1 is also before word 2, and the
  // bracket stored before word 3 is also after word 2.
  const struct {
    int I;
    std::string_view Text;
    bool Before, After;
  } cases[] = {
      {1, ",", false, true},  {2, ",", true, false}, {2, "(", false, true},
      {3, "(", true, false},  {3, "!", false, true},
      {4, "!", true, false},  // no word 4: only the text after word 3
      {0, ",", false, false}, {-1, "he", false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.I << " " << c.Text);
    EXPECT_EQ(U.TextBeforeContains(c.I, c.Text), c.Before);
    EXPECT_EQ(U.TextAfterContains(c.I, c.Text), c.After);
  }
  // The mark stands in the After text of word 3, so the text following the last word counts as
  // trailing along with TrailingText.
  EXPECT_TRUE(U.TrailingTextContains("!"));
  EXPECT_FALSE(U.TrailingTextContains("?"));
  EXPECT_FALSE(U.IsQuestion(0));
  w.TrailingText = "?";
  EXPECT_TRUE(U.TrailingTextContains("?"));
  EXPECT_TRUE(U.IsQuestion(0));
  w.TrailingText.clear();
  // The question mark need not come last; a closing bracket may follow it.
  w.GetSurroundings(3).After = "?)";
  EXPECT_TRUE(U.IsQuestion(0));
}

TEST_F(UtteranceQueries, LemmaCategoriesOfTheBundledTable) {
  // The English category table as the dictionary loading prepares it.
  TLineList lines(ReadDictionaryFile(ZENDRA_CATEGORIES_EN));
  // The category dictionary is shared by the program and now refers to a local list, so it must be
  // unbound before this function returns. The checks in between are EXPECTs for that reason to
  // matter: a fatal ASSERT would return early and skip the unbinding at the end.
  CategoryDictionary().SetLines(&lines);
  // Works on the lines just bound, so it must follow SetLines; the "Monday" row for time$ depends
  // on it.
  ExpandCategoryReferences(CategoryDictionary());
  Fill("dog Dog morning Monday look");
  const char* lemmas[] = {"dog", "Dog", "morning", "Monday", "look"};
  for (int i = 0; i < 5; ++i) Word(i).Lemma = lemmas[i];
  // The category name is matched with its "$": "animal" finds nothing for the same lemma that
  // "animal$" accepts.
  const struct {
    int I;
    const char* Category;
    bool Expected;
  } cases[] = {
      {0, "animal$", true},  {1, "animal$", false},  // letter case counts
      {0, "time$", false},   {2, "time$", true},
      {3, "time$", true},  // through the weekday$ named in time$
      {3, "weekday$", true}, {4, "animal$", false},
      {0, "animal", false},  {5, "animal$", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.I << " " << c.Category);
    EXPECT_EQ(U.LemmaInCategory(c.I, c.Category), c.Expected);
  }
  CategoryDictionary().SetLines(nullptr);
}

TEST_F(UtteranceQueries, FeaturesAndCompounds) {
  // Compound parts (160): 0..1 "well-known" with its first (161) and last
  // (162) part marked, 2..3 one without a last-part mark, then a new
  // compound at 4 that is not closed; 5 is a plain word.
  Fill("well known x ray y b");
  const std::vector<std::vector<int>> features = {{160, 161}, {160, 162}, {160, 161},
                                                  {160},      {160, 161}, {}};
  for (int i = 0; i < 6; ++i)
    for (int f : features[i]) Word(i).Features.Add(f);
  // Word 0 ends at 1, which has the last-part mark. Word 2 ends at 3 because word 4 opens a new
  // compound, and word 4 ends at itself because word 5 is no part. Word 5, outside any compound,
  // is returned as it is.
  const int ends[] = {1, 1, 3, 3, 4, 5};
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(U.CompoundEnd(i), ends[i]);
    EXPECT_EQ(U.IsCompoundPart(i), i < 5);
    EXPECT_EQ(U.IsCompoundStart(i), i == 0 || i == 2 || i == 4);
  }
  EXPECT_TRUE(U.HasFeature(0, 161));
  EXPECT_FALSE(U.HasFeature(0, 162));
  // Feature numbers the word does not have, including the negative one, are answered with false.
  EXPECT_FALSE(U.HasFeature(0, 232));
  EXPECT_FALSE(U.HasFeature(0, -1));
  EXPECT_TRUE(U.HasAllFeatures(0, {160, 161}));
  EXPECT_FALSE(U.HasAllFeatures(0, {160, 162}));
  // One common feature is enough here, whereas HasAllFeatures above fails on the missing 162.
  EXPECT_TRUE(U.HasAnyFeature(0, {161, 162}));
  EXPECT_FALSE(U.HasAnyFeature(0, {162, 5}));
  EXPECT_FALSE(U.HasAnyFeature(5, {160}));
}

}  // namespace
}  // namespace zendra
