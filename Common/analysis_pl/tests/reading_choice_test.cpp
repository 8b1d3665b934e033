#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "foundation/text_literal.h"
#include "kit_utterance.h"
#include "utterance/feature_catalogue.h"

namespace zendra {
namespace {

using pltest::TKitUtterance;

constexpr int kNoun = 1;
constexpr int kInfinitive = 100;
constexpr int kPresent3 = 103;
constexpr int kPreposition = 211;
constexpr int kConjunction = 212;
constexpr int kAdverb = 218;

using TReadings = std::vector<std::pair<int, int>>;

// Word W of Text with Readings, the other words of the given classes (-1
// leaves a word classless); the class and weights after the choice.
struct TChoice {
  int Class;
  std::vector<int> Weights;
};
TChoice Choose(std::string_view Text, const std::vector<int>& Classes, int W,
               const TReadings& Readings) {
  TKitUtterance k(Text);
  k.Classes(Classes).Readings(W, Readings);
  k.U.ChooseWordReading(W);
  TChoice c{k.U.WordAt(W).ClassCode, {}};
  for (int r = 0; r < k.U.WordAt(W).Meanings.Count(); ++r)
    c.Weights.push_back(k.U.WordAt(W).Meanings.Get(r).Weight);
  return c;
}

TEST(PolishReadingChoice, FewReadingsOrOneKindOnly) {
  // One reading is taken, none makes plain text.
  TKitUtterance k("dom xyz");
  k.Readings(0, {{kNoun, 50}});
  k.U.ChooseWordReading(0);
  k.U.ChooseWordReading(1);
  EXPECT_EQ(k.U.WordAt(0).MeaningApplied, 1);
  EXPECT_TRUE(k.U.HasFeature(1, kFeatPlainText));
  // No finite verb reading: the first reading, unless another class is
  // preferred; a preferred noun further down does not win.
  EXPECT_EQ(Choose("x", {}, 0, {{kAdverb, 50}, {kNoun, 70}}).Class, kAdverb);
  EXPECT_EQ(Choose("x", {}, 0, {{kNoun, 50}, {kAdverb, 60}, {212, 70}, {kNoun, 80}}).Class, 212);
  // A number keeps its own reading.
  TKitUtterance number("5");
  number.Readings(0, {{241, 50}, {kNoun, 50}}).Features(0, {kFeatNumber});
  number.U.WordAt(0).SetClass(0);
  number.U.ChooseWordReading(0);
  EXPECT_EQ(number.U.WordAt(0).ClassCode, 0);
}

TEST(PolishReadingChoice, NounVersusVerbByItsNeighbours) {
  struct Row {
    std::string_view Text;
    std::vector<int> Classes;
    int W;
    TReadings Readings;
    int Expected;
    std::vector<int> Weights;  // empty: not checked
  };
  const Row rows[] = {
      // After a preposition the noun wins; its preferred verb rivals drop.
      {"w pracy",
       {kPreposition},
       1,
       {{kPresent3, 70}, {kNoun, 60}, {104, 80}},
       kNoun,
       {100, 50, 50}},
      // Another verb in the clause: equal weights give the noun.
      {"on pije wody"_cp1250, {-1, kPresent3}, 2, {{kPresent3, 50}, {kNoun, 50}}, kNoun, {100, 50}},
      {"on pije wody"_cp1250, {-1, kPresent3}, 2, {{kPresent3, 40}, {kNoun, 30}}, kPresent3, {}},
      // ... but not beyond a coordinator: a lighter noun then keeps its place.
      {"pije i wody"_cp1250,
       {kPresent3, kConjunction},
       2,
       {{kNoun, 40}, {kPresent3, 50}},
       kNoun,
       {}},
      {"pije wody"_cp1250, {kPresent3}, 1, {{kNoun, 40}, {kPresent3, 50}}, kPresent3, {}},
      // "się" before it, no verb beyond: the verb.
      {"się myje"_cp1250, {}, 1, {{kNoun, 60}, {kPresent3, 50}}, kPresent3, {100, 50}},
      {"myje się"_cp1250, {}, 0, {{kNoun, 60}, {kPresent3, 50}}, kPresent3, {}},
      // Another verb in the clause keeps the preferred noun.
      {"myje się pije"_cp1250, {-1, -1, kPresent3}, 0, {{kNoun, 60}, {kPresent3, 50}}, kNoun, {}},
      // After "nie" the verb.
      {"nie myje"_cp1250, {}, 1, {{kNoun, 60}, {kPresent3, 50}}, kPresent3, {100, 50}},
      {"bez nie myje"_cp1250, {kPreposition}, 2, {{kNoun, 50}, {kPresent3, 50}}, kNoun, {}},
      // A third-person verb after a nominative subject.
      {"kot myje"_cp1250, {kNoun}, 1, {{kNoun, 50}, {kPresent3, 50}}, kPresent3, {}},
      {"kot myje pije"_cp1250,
       {kNoun, -1, kPresent3},
       1,
       {{kNoun, 50}, {kPresent3, 50}},
       kNoun,
       {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.Text);
    TKitUtterance k(row.Text);
    k.Classes(row.Classes).Readings(row.W, row.Readings);
    // The nominative case of the noun readings and of the subject word.
    for (int r = 0; r < k.U.WordAt(row.W).Meanings.Count(); ++r)
      if (k.U.WordAt(row.W).Meanings.Get(r).ClassCode == kNoun)
        k.U.WordAt(row.W).Meanings.Get(r).CaseCodes = "14";
      else
        k.U.WordAt(row.W).Meanings.Get(r).Person = 3;
    if (row.Text.starts_with("kot"))
      k.Readings(0, {{kNoun, 50}}).U.WordAt(0).Meanings.Get(0).CaseCodes = "1";
    k.U.ChooseWordReading(row.W);
    const TWypSlowoPl& w = k.U.WordAt(row.W);
    EXPECT_EQ(w.ClassCode, row.Expected);
    if (row.Weights.empty()) continue;
    // The chosen reading is first; the others keep their order.
    std::vector<int> weights;
    for (int r = 0; r < w.Meanings.Count(); ++r) weights.push_back(w.Meanings.Get(r).Weight);
    EXPECT_EQ(weights, row.Weights);
  }
}

TEST(PolishReadingChoice, AfterPrepositionAndAgreeingAdjectiveTheNounWins) {
  // "w dużym domu": the adjective agrees with the noun reading in a case the
  // preposition governs. Without that case the verb, reading 0, is taken.
  for (const std::string_view nounCases : {"6", "2"}) {
    SCOPED_TRACE(nounCases);
    TKitUtterance k("w dużym domu"_cp1250);
    pltest::AddKitReading(k.U.WordAt(0), "w_#91 $64 in, into", kPreposition);
    k.U.WordAt(0).SetClass(kPreposition);
    k.Classes({-1, 88}).Readings(2, {{kPresent3, 50}, {kNoun, 50}});
    k.U.WordAt(2).Meanings.Get(1).CaseCodes = std::string(nounCases);
    k.U.WordAt(2).Meanings.Get(1).Gender = 1;
    k.U.ChooseWordReading(2);
    EXPECT_EQ(k.U.WordAt(2).ClassCode, nounCases == "6" ? kNoun : kPresent3);
  }
}

TEST(PolishReadingChoice, ANameAfterAPrepositionIsReadInACaseItGoverns) {
  // "do Włoch": the plural-only country (genitive), not the man (nominative);
  // a common word keeps its first reading, and so does a name whose first
  // reading already fits.
  const struct {
    std::string_view text, firstCases;
    int chosen;
  } rows[] = {
      {"do Włoch"_cp1250, "1", 55},
      {"do Włoch"_cp1250, "2", kNoun},
      {"do włoch"_cp1250, "1", kNoun},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(std::string(row.text) + " " + std::string(row.firstCases));
    TKitUtterance k(row.text);
    pltest::AddKitReading(k.U.WordAt(0), "do_#91 $2 to", kPreposition);
    k.U.WordAt(0).SetClass(kPreposition);
    k.Readings(1, {{kNoun, 50}, {55, 50}});
    k.U.WordAt(1).Meanings.Get(0).CaseCodes = std::string(row.firstCases);
    k.U.WordAt(1).Meanings.Get(1).CaseCodes = "B";
    k.U.ChooseWordReading(1);
    EXPECT_EQ(k.U.WordAt(1).ClassCode, row.chosen);
  }
}

TEST(PolishReadingChoice, APluralNameIsThePluralOnlyPlace) {
  // "w Atenach": Ateny (plural only), not the plural of Atena; a small
  // letter or a singular form keeps the first reading.
  const struct {
    std::string_view text, cases;
    int chosen;
  } rows[] = {
      {"w Atenach", "F", 1},
      {"w atenach", "F", 0},
      {"w Atenie", "6", 0},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.text);
    TKitUtterance k(row.text);
    pltest::AddKitReading(k.U.WordAt(0), "w_#91 $64 in, into", kPreposition);
    k.U.WordAt(0).SetClass(kPreposition);
    k.Readings(1, {{57, 50}, {57, 50}});
    for (int r = 0; r < 2; ++r) k.U.WordAt(1).Meanings.Get(r).CaseCodes = std::string(row.cases);
    k.U.WordAt(1).Meanings.Get(1).Number = 2;
    k.U.ChooseWordReading(1);
    // The chosen reading moves to the front.
    EXPECT_EQ(k.U.WordAt(1).Meanings.Get(0).Number == 2, row.chosen == 1);
  }
}

TEST(PolishReadingChoice, MozeBecomesItsSenseByItsNeighbours) {
  struct Row {
    std::string_view Text;
    std::vector<int> Classes;
    int W;
    std::string_view Sense;
  };
  const Row rows[] = {
      {"nie może"_cp1250, {}, 1, "może1"_cp1250},
      {"może spać"_cp1250, {-1, kInfinitive}, 0, "może1"_cp1250},
      {"on może jutro spać"_cp1250, {-1, -1, kAdverb, kInfinitive}, 1, "może1"_cp1250},
      {"może przyjdzie"_cp1250, {-1, kPresent3}, 0, "może2"_cp1250},
      {"on jutro może"_cp1250, {kPresent3, kAdverb}, 2, "może2"_cp1250},
      {"na może"_cp1250, {kPreposition}, 1, "może2"_cp1250},
      // A conjunction ends the scan.
      {"może i przyjdzie"_cp1250, {-1, kConjunction, kPresent3}, 0, "może3"_cp1250},
      {"dom może"_cp1250, {kNoun}, 1, "może3"_cp1250},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.Text);
    TKitUtterance k(row.Text);
    k.Classes(row.Classes).Readings(row.W, {{kPresent3, 50}, {kAdverb, 50}});
    k.U.ChooseWordReading(row.W);
    const TWypSlowoPl& w = k.U.WordAt(row.W);
    EXPECT_EQ(w.Form, row.Sense);
    if (row.Sense == "może1"_cp1250) {
      EXPECT_EQ(w.ClassCode, kPresent3);
    }
    if (row.Sense == "może3"_cp1250) {
      EXPECT_EQ(w.TargetPerson, 3);
    }
  }
}

TEST(PolishReadingChoice, SpansStopAtConjunctionsAndCoordinators) {
  TKitUtterance k("a , b że c d"_cp1250);
  k.Classes({-1, -1, -1, kConjunction});
  int first = 0, last = 0;
  k.U.ClauseSpan(2, first, last);
  EXPECT_EQ(first, 2);
  EXPECT_EQ(last, 3);
  k.U.CoordinationSpan(2, first, last);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(last, 3);
  k.U.ClauseSpan(4, first, last);
  EXPECT_EQ(first, 4);
  EXPECT_EQ(last, 5);
}

}  // namespace
}  // namespace zendra
