// The operator step of the verb-group pass on kit utterances: which
// auxiliaries are operators, and which stand before their subject.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "analysis_en/utterance_en.h"
#include "kit_utterance.h"
#include "utterance/feature_catalogue.h"

namespace zendra {
namespace {

using entest::TKitUtterance;

// The forms, with the marks of each word in parentheses: "oper", "inv",
// "not" (the not-after-operator mark), "q" (feature 5) and "clause"
// (feature 40, not shown on the first word).
std::string Marks(TKitUtterance& K) {
  std::string s;
  for (int i = 0; i < K.U.Words().WordCount(); ++i) {
    const TWypSlowoEn& w = K.U.WordAt(i);
    std::string marks;
    auto add = [&](bool On, const char* Name) {
      if (On) marks += (marks.empty() ? "" : ",") + std::string(Name);
    };
    add(w.OperatorMark, "oper");
    add(w.InvertedMark, "inv");
    add(w.NotAfterOperatorMark, "not");
    add(w.HasFeature(kFeatQuestionWordBeforeOperator), "q");
    add(i > 0 && w.HasFeature(kFeatClauseStart), "clause");
    if (i > 0) s += ' ';
    s += w.Form;
    if (!marks.empty()) s += "(" + marks + ")";
  }
  return s;
}

struct TOperatorCase {
  const char* text;
  std::vector<int> classes;
  std::vector<std::pair<int, int>> groups;  // plain nominal groups
  const char* marks;
  bool question = false;   // "?" after the utterance
  int clauseStart = -1;    // a word given feature 40
};

void ExpectMarks(const std::vector<TOperatorCase>& Cases) {
  for (const TOperatorCase& c : Cases) {
    SCOPED_TRACE(c.text);
    TKitUtterance k(c.text);
    k.Classes(c.classes);
    for (auto [first, last] : c.groups) entest::AddKitGroup(k.U.Words(), first, last, 0, 0);
    if (c.question) k.U.Words().TrailingText = "?";
    if (c.clauseStart >= 0) k.U.WordAt(c.clauseStart).AddFeature(kFeatClauseStart);
    k.U.MarkOperators();
    EXPECT_EQ(Marks(k), c.marks);
  }
}

TEST(OperatorMarking, AtTheStartOfAClauseOrAfterAQuestionWord) {
  ExpectMarks({
      {"is he here", {31, 101, 99}, {{1, 1}}, "is(oper,inv) he here"},
      {"he is here", {101, 31, 99}, {{0, 0}}, "he is(oper) here"},
      // Adverbs and prepositions before the operator are passed.
      {"then in is he here", {99, 90, 31, 101, 99}, {{3, 3}}, "then in is(oper,inv) he here"},
      // After "there" only a clause start of its own inverts it.
      {"there is a boy", {99, 31, 117, 1}, {{2, 3}}, "there is(oper) a boy"},
      {"there is a boy", {99, 31, 117, 1}, {{2, 3}}, "there is(oper,inv,clause) a boy", false, 1},
      {"there has a boy", {99, 31, 117, 1}, {{2, 3}}, "there has(oper,inv) a boy"},
      {"where does he go", {99, 31, 101, 31}, {{2, 2}}, "where(q) does(oper,inv) he go"},
      {"tell me where does he go", {31, 103, 99, 31, 101, 31}, {{1, 1}, {4, 4}},
       "tell me where(q,clause) does(oper,inv) he go", false, 2},
      // A question word after a verb inverts only in a question, and then
      // starts the clause.
      {"you know how does it work", {101, 31, 99, 31, 101, 31}, {{0, 0}, {4, 4}},
       "you know how(q,clause) does(oper,inv) it work", true},
      {"you know how does it work", {101, 31, 99, 31, 101, 31}, {{0, 0}, {4, 4}},
       "you know how does(oper) it work"},
      {"is not he here", {31, 99, 101, 99}, {{2, 2}}, "is(oper,inv,not) not he here"},
      {"he is not here", {101, 31, 99, 99}, {{0, 0}}, "he is(oper) not here"},
  });
}

TEST(OperatorMarking, AfterNorAndComparatives) {
  ExpectMarks({
      {"nor do you go", {91, 31, 101, 31}, {{2, 2}}, "nor(q) do(oper,inv) you go"},
      {"he cried nor do you go", {101, 52, 91, 31, 101, 31}, {{0, 0}, {4, 4}},
       "he cried nor do(oper,inv) you go"},
      // No base form after the subject.
      {"he cried nor do you boys", {101, 52, 91, 31, 101, 15}, {{0, 0}, {4, 4}, {5, 5}},
       "he cried nor do(oper) you boys"},
      {"I said the_more do you go", {101, 52, 99, 31, 101, 31}, {{0, 0}, {4, 4}},
       "I said the more do(oper,inv) you go"},
      {"I said the better is he going", {101, 52, 116, 28, 31, 101, 41}, {{0, 0}, {5, 5}},
       "I said the better is(oper,inv) he going"},
  });
}

TEST(OperatorMarking, BeforeASubjectPronounAndAFittingVerb) {
  ExpectMarks({
      {"I said had he known", {101, 52, 51, 101, 51}, {{0, 0}, {3, 3}},
       "I said had(oper,inv) he known"},
      {"I said had he boys", {101, 52, 51, 101, 15}, {{0, 0}, {3, 3}, {4, 4}},
       "I said had(oper) he boys"},
      // "has it" is left to the "been" rule.
      {"I said has it1 gone", {101, 52, 31, 101, 53}, {{0, 0}, {3, 3}},
       "I said has(oper) it1 gone"},
      {"I said has it been", {101, 52, 31, 101, 53}, {{0, 0}, {3, 3}},
       "I said has(oper,inv) it been(oper)"},
      {"I said has it gone", {101, 52, 31, 101, 53}, {{0, 0}, {3, 3}},
       "I said has(oper) it gone"},
      // "you" after a noun phrase may be its object.
      {"I said did you1 go", {101, 52, 31, 101, 31}, {{0, 0}, {3, 3}},
       "I said did(oper,inv) you1 go"},
      {"the boys did you1 go", {116, 15, 31, 101, 31}, {{0, 1}, {3, 3}},
       "the boys did(oper) you1 go"},
  });
}

TEST(OperatorMarking, EveryWordKeepsItsClassBeforeTheVerbGroups) {
  TKitUtterance k("they have written");
  k.Classes({101, 31, 53});
  entest::AddKitGroup(k.U.Words(), 0, 0, 0, 0);
  k.U.BuildVerbGroups();
  ASSERT_EQ(k.U.WordAt(1).ClassCode, 0);
  EXPECT_EQ(k.U.WordAt(0).InitialClass, 101);
  EXPECT_EQ(k.U.WordAt(1).InitialClass, 31);
  EXPECT_EQ(k.U.WordAt(2).InitialClass, 53);
}

}  // namespace
}  // namespace zendra
