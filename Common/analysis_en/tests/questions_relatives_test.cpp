// Questions, relative words and embedded relative clauses over analysed
// tokens of the clause_words fixture ("who1", "whom1", "what2" and a few
// verbs with valencies): the "czy" of a yes-no question, the roles of
// question and relative words, the stranded preposition moved before them,
// and the marks where a relative clause interrupts its clause.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "analysis_en/utterance_en.h"
#include "foundation/text_literal.h"
#include "kit_utterance.h"
#include "utterance/feature_catalogue.h"

namespace zendra {
namespace {

using entest::Kinds;
using entest::TKitUtterance;

class QuestionsAndRelatives : public entest::TClauseWordsFixtureTest {};

constexpr int kNoun = 1, kVerb = 31, kVerb3 = 32, kIng = 41, kPast = 52, kPron = 82, kPrep = 90,
              kAdv = 99, kArt = 116;

// Operators at the given words; every verb-class word a present-tense
// predicate unless it has a tense already.
std::function<void(TKitUtterance&)> Operators(std::vector<int> Words) {
  return [Words](TKitUtterance& k) {
    for (int w : Words) k.U.WordAt(w).OperatorMark = true;
    for (int i = 0; i < k.U.Words().WordCount(); ++i) {
      TWypSlowoEn& w = k.U.WordAt(i);
      if (w.PartOfSpeech == kPosVerb && w.Tense == 0) w.Tense = 1;
    }
  };
}

const TCustomWypGrupa& GroupOf(TKitUtterance& K, int I) { return K.U.WordAt(I).GetGroup(); }

TEST_F(QuestionsAndRelatives, YesNoQuestionGetsCzyInTheOperatorsLetterCase) {
  const auto czy = [](const char* Expected) {
    return [Expected](TKitUtterance& k) { EXPECT_EQ(k.U.WordAt(0).TextBefore, Expected); };
  };
  entest::RunTokenPassCases(
      &TWypowiedzenieEn::ResolveQuestions,
      {
          {"Did you see it ?",
           {0, kPron, kVerb, kPron},
           {{1, 1, 0}, {3, 3, 0}},
           Operators({0}),
           czy("Czy ")},
          {"DID YOU SEE IT ?",
           {0, kPron, kVerb, kPron},
           {{1, 1, 0}, {3, 3, 0}},
           [](TKitUtterance& k) {
             Operators({0})(k);
             k.U.WordAt(0).CapitalFlag = 0;
             k.U.WordAt(0).FoundUpperCase = 1;
           },
           czy("CZY ")},
          // Not a question, or the operator's clause stops before the end.
          {"Did you see it",
           {0, kPron, kVerb, kPron},
           {{1, 1, 0}, {3, 3, 0}},
           Operators({0}),
           czy("")},
          {"Did you see it and he came ?",
           {0, kPron, kVerb, kPron, 91, kPron, kPast},
           {{1, 1, 0}, {3, 3, 0}, {5, 5, 0}},
           [](TKitUtterance& k) {
             Operators({0})(k);
             k.U.WordAt(4).AddFeature(kFeatClauseStart);
           },
           czy("")},
          // A leading "and" is passed over.
          {"And did you see it ?",
           {91, 0, kPron, kVerb, kPron},
           {{2, 2, 0}, {4, 4, 0}},
           Operators({1}),
           [](TKitUtterance& k) { EXPECT_EQ(k.U.WordAt(1).TextBefore, "czy "); }},
      });
}

TEST_F(QuestionsAndRelatives, QuestionWordRoles) {
  const auto kinds = [](const char* Expected, bool NotSubject) {
    return [Expected, NotSubject](TKitUtterance& k) {
      EXPECT_EQ(Kinds(k), Expected);
      EXPECT_EQ(k.U.GroupHasFlag(0, kFlagQuestionWordNotSubject), NotSubject);
    };
  };
  entest::RunTokenPassCases(
      &TWypowiedzenieEn::ResolveQuestions,
      {
          {"Who came ?", {kPron, kPast}, {{0, 0, 0}}, Operators({}), kinds("{who}:6 came", false)},
          {"Who is coming ?",
           {kPron, 0, kIng},
           {{0, 0, 0}},
           Operators({1}),
           kinds("{who}:6 is coming", false)},
          {"Who is she ?",
           {kPron, kVerb3, kPron},
           {{0, 0, 0}, {2, 2, 0}},
           Operators({1}),
           kinds("{who}:17 is {she}:0", true)},
          {"What is it ?",
           {kPron, kVerb3, kPron},
           {{0, 0, 0}, {2, 2, 0}},
           Operators({1}),
           kinds("{what}:24 is {it}:0", true)},
          // An auxiliary "is" (class 0) is no copula: the object.
          {"What is he reading ?",
           {kPron, 0, kPron, kIng},
           {{0, 0, 0}, {2, 2, 0}},
           Operators({1}),
           kinds("{what}:11 is {he}:0 reading", true)},
          {"What did you buy ?",
           {kPron, 0, kPron, kVerb},
           {{0, 0, 0}, {2, 2, 0}},
           Operators({1}),
           [](TKitUtterance& k) {
             EXPECT_EQ(Kinds(k), "{what}:11 did {you}:0 buy");
             EXPECT_TRUE(k.U.GroupHasFlag(0, kFlagQuestionWordNotSubject));
             // The valency of "buy" for no preposition: the accusative.
             EXPECT_EQ(GroupOf(k, 0).Case, 4);
             EXPECT_EQ(GroupOf(k, 0).TargetCase, 4);
           }},
          // The determiner of a longer group.
          {"What book did you buy ?",
           {kPron, kNoun, 0, kPron, kVerb},
           {{0, 1, 0}, {3, 3, 0}},
           Operators({2}),
           [](TKitUtterance& k) {
             EXPECT_EQ(Kinds(k), "{what book}:11 did {you}:0 buy");
             EXPECT_TRUE(k.U.HasFeature(0, kFeatAsDeterminer));
           }},
      });
}

TEST_F(QuestionsAndRelatives, WhatIsItLikeAndTheStrandedPreposition) {
  entest::RunTokenPassCases(&TWypowiedzenieEn::ResolveQuestions,
                            {
                                {"What is it like ?",
                                 {kPron, kVerb3, kPron, kPrep},
                                 {{0, 0, 0}, {2, 2, 0}},
                                 [](TKitUtterance& k) {
                                   Operators({1})(k);
                                   k.U.WordAt(2).GetGroup().Gender = 4;
                                   k.U.WordAt(2).GetGroup().Number = 1;
                                 },
                                 [](TKitUtterance& k) {
                                   EXPECT_EQ(Kinds(k), "{what2}:17 is {it}:0 like");
                                   EXPECT_EQ(k.U.WordAt(3).ClassCode, 0);
                                   EXPECT_EQ(GroupOf(k, 0).Gender, 4);
                                   EXPECT_EQ(GroupOf(k, 0).Number, 1);
                                 }},
                                // The preposition goes before "who" and takes the verb's
                                // valency: *Z kim rozmawiasz?*
                                {"Who are you talking to ?",
                                 {kPron, 0, kPron, kIng, kPrep},
                                 {{0, 0, 0}, {2, 2, 0}},
                                 Operators({1}),
                                 [](TKitUtterance& k) {
                                   EXPECT_EQ(Kinds(k), "to {who}:4 are {you}:0 talking");
                                   EXPECT_EQ(k.U.WordAt(0).FixedText, "z");
                                   EXPECT_EQ(GroupOf(k, 1).Case, 5);
                                   EXPECT_EQ(GroupOf(k, 1).TargetCase, 5);
                                 }},
                            });
}

TEST_F(QuestionsAndRelatives, RelativeWordRolesAndAgreement) {
  const auto sameAs = [](int Antecedent, int Relative) {
    return [Antecedent, Relative](TKitUtterance& k) {
      TCustomWypGrupa& g = k.U.WordAt(Antecedent).GetGroup();
      g.Gender = 1;
      g.Number = 2;
      k.U.WordAt(Relative + 1).PersonNumber = 123456;
    };
  };
  entest::RunTokenPassCases(
      &TWypowiedzenieEn::ResolveRelativePronouns,
      {
          // The subject; "który" takes gender and number of the antecedent.
          {"the men who came",
           {kArt, kNoun, kPron, kPast},
           {{0, 1, 0}},
           sameAs(1, 2),
           [](TKitUtterance& k) {
             EXPECT_EQ(Kinds(k), "{the men}:0 {who1}:6 came");
             EXPECT_TRUE(k.U.HasFeature(2, kFeatRelativeWord));
             EXPECT_EQ(GroupOf(k, 2).Gender, 1);
             EXPECT_EQ(GroupOf(k, 2).Number, 2);
           }},
          // A third-person verb after it makes the relative singular.
          {"the men who comes",
           {kArt, kNoun, kPron, kVerb3},
           {{0, 1, 0}},
           [](TKitUtterance& k) {
             k.U.WordAt(1).GetGroup().Number = 2;
             k.U.WordAt(3).PersonNumber = 3;
           },
           [](TKitUtterance& k) { EXPECT_EQ(GroupOf(k, 2).Number, 1); }},
          // The object; the group after it is the clause's subject.
          {"the book which I read",
           {kArt, kNoun, kPron, kPron, kPast},
           {{0, 1, 0}, {3, 3, 0}},
           {},
           [](TKitUtterance& k) {
             EXPECT_EQ(Kinds(k), "{the book}:0 {which}:11 {I}:6 read");
             EXPECT_TRUE(k.U.GroupHasFlag(2, kFlagRelativeWordObject));
           }},
          {"the man whom I spoke to",
           {kArt, kNoun, kPron, kPron, kPast, kPrep},
           {{0, 1, 0}, {3, 3, 0}},
           {},
           [](TKitUtterance& k) { EXPECT_EQ(Kinds(k), "{the man}:0 to {whom1}:4 {I}:6 spoke"); }},
          // "whom" after its preposition, read before it became "whom1".
          {"the man to whom I spoke",
           {kArt, kNoun, kPrep, kPron, kPron, kPast},
           {{0, 1, 0}, {4, 4, 0}},
           {},
           [](TKitUtterance& k) { EXPECT_EQ(Kinds(k), "{the man}:0 to {whom1}:4 {I}:0 spoke"); }},
          // In a question right after a noun: relative all the same (*Do
          // you know the man who came?*).
          {"the man who came ?",
           {kArt, kNoun, kPron, kPast},
           {{0, 1, 0}},
           {},
           [](TKitUtterance& k) {
             EXPECT_EQ(Kinds(k), "{the man}:0 {who1}:6 came");
             EXPECT_TRUE(k.U.HasFeature(2, kFeatRelativeWord));
           }},
          // No antecedent: no relative word.
          {"who came",
           {kPron, kPast},
           {},
           {},
           [](TKitUtterance& k) { EXPECT_FALSE(k.U.HasFeature(0, kFeatRelativeWord)); }},
      });
}

TEST_F(QuestionsAndRelatives, EmbeddedRelativeClauseMarks) {
  const auto tensed = [](TKitUtterance& k) {
    for (int i = 0; i < k.U.Words().WordCount(); ++i)
      if (k.U.WordAt(i).PartOfSpeech == kPosVerb) k.U.WordAt(i).Tense = 2;
  };
  const auto marks = [](const char* Starts, const char* Embedded, const char* Resumes) {
    return [=](TKitUtterance& k) {
      EXPECT_EQ(k.FeatureMarks(kFeatClauseStart), Starts);
      EXPECT_EQ(k.FeatureMarks(kFeatEmbeddedClauseStart), Embedded);
      EXPECT_EQ(k.FeatureMarks(kFeatClauseResumes), Resumes);
    };
  };
  entest::RunTokenPassCases(
      &TWypowiedzenieEn::MarkEmbeddedClauses,
      {
          {"The man who1 came yesterday is my friend",
           {kArt, kNoun, kPron, kPast, kAdv, kPast, 81, kNoun},
           {{0, 1, 0}, {2, 2, 6}, {6, 7, 24}},
           tensed,
           marks("1 0 1 0 0 1 0 0", "0 0 1 0 0 0 0 0", "0 0 0 0 0 1 0 0")},
          // The preposition before the relative word opens the clause.
          {"The man to whom1 I spoke is my friend",
           {kArt, kNoun, kPrep, kPron, kPron, kPast, kPast, 81, kNoun},
           {{0, 1, 0}, {3, 3, 4}, {4, 4, 6}, {7, 8, 24}},
           tensed,
           marks("1 0 1 0 0 0 1 0 0", "0 0 1 0 0 0 0 0 0", "0 0 0 0 0 0 1 0 0")},
          // A "whatever" clause as the subject.
          {"Whatever he does is right",
           {kPron, kPron, kVerb3, kVerb3, 21},
           {{0, 0, 0}, {1, 1, 6}, {4, 4, 17}},
           tensed,
           marks("1 1 0 1 0", "0 1 0 0 0", "0 0 0 1 0")},
          // The relative clause ends the sentence: nothing resumes.
          {"I know the man who1 came",
           {kPron, kVerb, kArt, kNoun, kPron, kPast},
           {{0, 0, 6}, {2, 3, 11}, {4, 4, 6}},
           tensed,
           marks("1 0 0 0 0 0", "0 0 0 0 0 0", "0 0 0 0 0 0")},
      });
}

}  // namespace
}  // namespace zendra
