// The case, gender and number of nominal groups from their roles, over kit
// words with the kinds, verb values and cases the earlier passes leave.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "analysis_en/utterance_en.h"
#include "kit_utterance.h"
#include "utterance/feature_catalogue.h"

namespace zendra {
namespace {

using entest::TKitUtterance;

void RunRows(const std::vector<entest::TKitPassCase>& Rows) {
  entest::RunKitPassCases(&TWypowiedzenieEn::AssignGroupCases, &entest::Cases, Rows);
}

// Word I is a finite verb of the present (a predicate word), negated with
// Negation.
std::function<void(TKitUtterance&)> Finite(int I, int Negation = 0) {
  return [I, Negation](TKitUtterance& k) {
    k.U.WordAt(I).Tense = 1;
    k.U.WordAt(I).Negation = Negation;
  };
}

std::function<void(TKitUtterance&)> Both(std::function<void(TKitUtterance&)> A,
                                         std::function<void(TKitUtterance&)> B) {
  return [A, B](TKitUtterance& k) {
    A(k);
    B(k);
  };
}

TEST(GroupCases, TheGenitiveOfNegationOncePerNegatedVerb) {
  RunRows({
      {"I do not have a car",
       {101, 0, 99, 31, 117, 1},
       {{0, 0, 6}, {4, 5, 11}},
       Finite(3, 1),
       "1|-|-|-|2|2"},
      {"I have a car", {101, 31, 117, 1}, {{0, 0, 6}, {2, 3, 11}}, Finite(1), "1|-|4|4"},
      // The second object of the same verb is in the accusative.
      {"I do not have a car , a bike",
       {101, 0, 99, 31, 117, 1, -1, 117, 1},
       {{0, 0, 6}, {4, 5, 11}, {7, 8, 11}},
       Finite(3, 1),
       "1|-|-|-|2|2|-|4|4"},
      // A relative word keeps the accusative, any of its forms.
      {"I do not know who",
       {101, 0, 99, 31, 107},
       {{0, 0, 6}, {4, 4, 11}},
       Finite(3, 1),
       "1|-|-|-|4"},
      {"I do not know what",
       {101, 0, 99, 31, 107},
       {{0, 0, 6}, {4, 4, 11}},
       Finite(3, 1),
       "1|-|-|-|4"},
      // Nor a group that opens with a passive participle.
      {"I do not want written notes",
       {101, 0, 99, 31, 51, 15},
       {{0, 0, 6}, {4, 5, 11}},
       Both(Finite(3, 1),
            [](TKitUtterance& k) { k.U.WordAt(4).AddFeature(kFeatPassiveVerb); }),
       "1|-|-|-|4|4"},
      // The accusative the valency gave becomes the genitive, also the case
      // the Polish form is built with.
      {"I do not see him",
       {101, 0, 99, 31, 82},
       {{0, 0, 6}, {4, 4, 11}},
       Both(Finite(3, 1),
            [](TKitUtterance& k) {
              k.U.WordAt(4).GetGroup().Case = 4;
              k.U.WordAt(4).GetGroup().TargetCase = 4;
            }),
       "1|-|-|-|2",
       [](TKitUtterance& k) { EXPECT_EQ(k.U.WordAt(4).GetGroup().TargetCase, 2); }},
  });
}

TEST(GroupCases, CasesByKind) {
  RunRows({
      {"give him the book",
       {31, 82, 116, 1},
       {{1, 1, 16}, {2, 3, 11}},
       Finite(0),
       "-|3|4|4"},
      {"the top of the hill", {116, 1, 90, 116, 1}, {{0, 1, 6}, {3, 4, 20}}, {}, "1|1|-|2|2"},
      // The nominative after "than" and "as" stays; elsewhere an object form
      // with a nominative becomes an accusative.
      {"taller than him", {21, 90, 82}, {{0, 0, 17}, {2, 2, 0}}, {}, "1|-|1"},
      {"sings like him", {32, 90, 82}, {{2, 2, 0}}, Finite(0), "-|-|1"},
      // The verb "like" is no comparison: its object is an object.
      {"I like him", {101, 31, 82}, {{0, 0, 6}, {2, 2, 11}}, Finite(1), "1|-|4"},
      {"him", {82}, {{0, 0, 0}}, {}, "4"},
      {"it", {82}, {{0, 0, 3}}, {}, "4"},
      // Second conjuncts wait for the case of the first.
      {"in the house and the garden",
       {90, 116, 1, 91, 116, 1},
       {{1, 2, 4}, {4, 5, 5}},
       [](TKitUtterance& k) { k.U.WordAt(1).GetGroup().Case = 6; },
       "-|6|6|-|0|0",
       [](TKitUtterance& k) { EXPECT_TRUE(k.U.GroupHasFlag(4, kFlagCaseFromEarlier)); }},
      {"a cup of tea and a cake",
       {117, 1, 90, 1, 91, 117, 1},
       {{0, 1, 11}, {3, 3, 20}, {5, 6, 50}},
       {},
       "4|4|-|2|-|0|0",
       [](TKitUtterance& k) { EXPECT_TRUE(k.U.GroupHasFlag(5, kFlagCaseFromTwoBackArticle)); }},
      // An object pronoun read as a subject becomes one.
      {"saw he", {52, 101}, {{1, 1, 11}}, Finite(0), "-|1",
       [](TKitUtterance& k) { EXPECT_EQ(k.U.WordAt(1).GetGroup().Kind, kKindS); }},
      // Coordinated adjectives: the second takes the first one's case.
      {"is tall and strong",
       {32, 21, 91, 21},
       {{1, 1, 17}, {3, 3, 0}},
       Finite(0),
       "-|1|-|1",
       [](TKitUtterance& k) { EXPECT_TRUE(k.U.GroupHasFlag(3, kFlagCaseFromEarlier)); }},
  });
}

TEST(GroupCases, PredicateNounsInTheInstrumental) {
  RunRows({
      // A personal subject, also with the capital of the sentence start.
      {"he is a teacher", {101, 32, 117, 1}, {{0, 0, 6}, {2, 3, 24}}, Finite(1), "1|-|5|5"},
      {"He is a teacher",
       {101, 32, 117, 1},
       {{0, 0, 6}, {2, 3, 24}},
       Both(Finite(1), [](TKitUtterance& k) { k.U.WordAt(0).CapitalFlag = 1; }),
       "1|-|5|5"},
      {"It is a problem", {101, 32, 117, 1}, {{0, 0, 6}, {2, 3, 24}}, Finite(1), "1|-|1|1"},
      // A name that opens the utterance, then "a".
      {"John is a doctor", {1, 32, 117, 1}, {{0, 0, 6}, {2, 3, 24}}, Finite(1), "1|-|5|5"},
      {"John is the doctor", {1, 32, 116, 1}, {{0, 0, 6}, {2, 3, 24}}, Finite(1), "1|-|1|1"},
      {"the man is a doctor",
       {116, 1, 32, 117, 1},
       {{0, 1, 6}, {3, 4, 24}},
       Finite(2),
       "1|1|-|5|5"},
      // Not after "there".
      {"he says there is a doctor",
       {101, 32, 99, 32, 117, 1},
       {{0, 0, 6}, {4, 5, 24}},
       Both(Finite(1), Finite(3)),
       "1|-|-|-|1|1"},
      // A noun about a noun: the nominative, and "is" marked as a copula.
      {"water is a liquid",
       {1, 32, 117, 1},
       {{0, 0, 6}, {2, 3, 24}},
       Finite(1),
       "1|-|1|1",
       [](TKitUtterance& k) { EXPECT_TRUE(k.U.HasFeature(1, kFeatCopula)); }},
      // The second conjunct of an instrumental predicate noun.
      {"he is a teacher and a writer",
       {101, 32, 117, 1, 91, 117, 1},
       {{0, 0, 6}, {2, 3, 24}, {5, 6, 26}},
       Finite(1),
       "1|-|5|5|-|1|1",
       [](TKitUtterance& k) { EXPECT_EQ(k.U.WordAt(5).GetGroup().Kind, kKindX); }},
  });
  // "It is a problem" leaves "is" without the copula mark.
  TKitUtterance k("It is a problem");
  k.Classes({101, 32, 117, 1});
  entest::AddKitGroup(k.U.Words(), 0, 0, 0, kKindS);
  entest::AddKitGroup(k.U.Words(), 2, 3, 0, kKindW);
  Finite(1)(k);
  k.U.AssignGroupCases();
  EXPECT_FALSE(k.U.HasFeature(1, kFeatCopula));
}

TEST(GroupCases, PredicativeAdjectivesAgreeWithTheSubject) {
  const auto number = [](int I, int Number) {
    return [I, Number](TKitUtterance& k) { EXPECT_EQ(k.U.WordAt(I).GetGroup().Number, Number); };
  };
  const auto subjectNumber = [](int Number) {
    return [Number](TKitUtterance& k) { k.U.WordAt(0).GetGroup().Number = Number; };
  };
  RunRows({
      // A plural "are" makes a singular subject's adjective plural, not
      // after "you".
      {"They are happy",
       {101, 31, 21},
       {{0, 0, 6}, {2, 2, 17}},
       Both(Finite(1), subjectNumber(1)),
       "1|-|1",
       number(2, 2)},
      {"you1 are happy",
       {101, 31, 21},
       {{0, 0, 6}, {2, 2, 17}},
       Both(Finite(1), subjectNumber(1)),
       "1|-|1",
       number(2, 1)},
      {"the men is happy",
       {116, 15, 32, 21},
       {{0, 1, 6}, {3, 3, 17}},
       Both(Finite(2), [](TKitUtterance& k) {
         k.U.WordAt(0).GetGroup().Number = 2;
         k.U.WordAt(2).PersonNumber = 3;
       }),
       "1|1|-|1",
       number(3, 1)},
      {"the men are happy",
       {116, 15, 31, 21},
       {{0, 1, 6}, {3, 3, 17}},
       Both(Finite(2), [](TKitUtterance& k) {
         k.U.WordAt(0).GetGroup().Number = 2;
         k.U.WordAt(0).GetGroup().Gender = 0;
       }),
       "1|1|-|1",
       [](TKitUtterance& k) {
         EXPECT_EQ(k.U.WordAt(3).GetGroup().Number, 2);
         EXPECT_EQ(k.U.WordAt(3).GetGroup().Gender, 0);
       }},
      // An adjective made a noun by "the" is plural.
      {"the rich", {116, 21}, {{0, 1, 28}}, {}, "1|1", number(0, 2)},
  });
}

}  // namespace
}  // namespace zendra
