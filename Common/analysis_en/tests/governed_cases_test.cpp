// Governed cases, objects and predicatives over analysed tokens of the
// clause_complements fixture, whose valency lines give "give" the cases 34,
// "live" its "in" and "listen" a "to" that Polish leaves out.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "analysis_en/utterance_en.h"
#include "kit_utterance.h"
#include "utterance/feature_catalogue.h"

namespace zendra {
namespace {

using entest::Cases;
using entest::Kinds;
using entest::TKitGroup;
using entest::TKitUtterance;

class GovernedCases : public entest::TClauseComplementsFixtureTest {};

struct TPhrase {
  const char* text;
  std::vector<int> classes;
  std::vector<TKitGroup> groups;
  std::function<void(TKitUtterance&)> prepare = {};
};

// The phrase's tokens analysed, with its classes and nominal groups.
struct TPhraseKit : TKitUtterance {
  explicit TPhraseKit(const TPhrase& P) : TKitUtterance(TTokens{}, P.text) {
    Classes(P.classes);
    for (const TKitGroup& g : P.groups) entest::AddKitGroup(U.Words(), g.first, g.last, 0, g.kind);
    if (P.prepare) P.prepare(*this);
  }
};

// A phrase and the groups with their kinds (Kinds) after a pass.
struct TKindRow {
  TPhrase phrase;
  const char* kinds;
};

void ExpectKindsAfter(void (TWypowiedzenieEn::*Pass)(), const std::vector<TKindRow>& Rows) {
  for (const TKindRow& row : Rows) {
    SCOPED_TRACE(row.phrase.text);
    TPhraseKit k(row.phrase);
    (k.U.*Pass)();
    EXPECT_EQ(Kinds(k), row.kinds);
  }
}

const TPhrase kGiveHimTheBook = {"give him the book", {31, 101, 116, 1}, {{1, 1, 0}, {2, 3, 0}}};

TEST_F(GovernedCases, CaseAndLeadingWordOnAGroupOrAWord) {
  TPhraseKit k({"him go", {101, 31}, {{0, 0, 0}}});
  k.U.SetCaseAndPrefix(0, 3, "dla");
  k.U.SetCaseAndPrefix(1, 2, "bez");
  k.U.SetCaseAndPrefix(1, 6, "");
  const TCustomWypGrupa& group = k.U.WordAt(0).GetGroup();
  EXPECT_EQ(group.Case, 3);
  EXPECT_EQ(group.TargetCase, 3);
  EXPECT_EQ(group.TextsBefore, std::vector<std::string>{"dla"});
  EXPECT_TRUE(group.HasFlag(kFlagLeadingWords));
  EXPECT_EQ(k.U.WordAt(1).TargetCase, 6);
  EXPECT_EQ(k.U.WordAt(1).TextBefore, "bez ");
}

TEST_F(GovernedCases, PrepositionByTheGovernorsValency) {
  const struct {
    TPhrase phrase;
    bool applied;
    int output;
    const char* fixed;
    const char* cases;
  } rows[] = {
      {{"live in the house", {31, 90, 116, 1}, {{2, 3, 4}}}, true, 1, "w", "-|-|6|6"},
      // Polish governs the case without a preposition.
      {{"listen to him", {31, 90, 101}, {{2, 2, 4}}}, true, 0, "", "-|-|2"},
      // No entry for the preposition: nothing changes.
      {{"live at the house", {31, 90, 116, 1}, {{2, 3, 4}}}, false, 1, "", "-|-|0|0"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.phrase.text);
    TPhraseKit k(row.phrase);
    EXPECT_EQ(k.U.ApplyValencyPreposition(0, 1, 2), row.applied);
    EXPECT_EQ(k.U.WordAt(1).Output, row.output);
    EXPECT_EQ(k.U.WordAt(1).FixedText, row.fixed);
    EXPECT_EQ(Cases(k), row.cases);
  }
}

TEST_F(GovernedCases, CaseOfTheObjectAfterItsGovernor) {
  const struct {
    TPhrase phrase;
    int object;
    bool result;
    const char* cases;
  } rows[] = {
      // The valency 34: dative, then accusative for the second object.
      {kGiveHimTheBook, 1, true, "-|3|4|4"},
      // "tell" alone: a person takes the dative, anything else the
      // accusative; a second object leaves it to the valency.
      {{"tell me", {31, 101}, {{1, 1, 0}}}, 1, true, "-|3"},
      {{"tell the truth", {31, 116, 1}, {{1, 2, 0}}}, 1, true, "-|4|4"},
      {{"tell John",
        {31, 1},
        {{1, 1, 0}},
        [](TKitUtterance& k) { k.U.WordAt(1).AddFeature(kFeatPerson); }},
       1,
       true,
       "-|3"},
      {{"tell him the truth", {31, 101, 116, 1}, {{1, 1, 0}, {2, 3, 0}}}, 1, false, "-|0|0|0"},
      // A verbal noun without valency governs the genitive.
      {{"reading the book",
        {41, 116, 1},
        {{0, 0, 0}, {1, 2, 0}},
        [](TKitUtterance& k) { k.U.WordAt(0).IngMark = 2; }},
       1,
       false,
       "0|2|2"},
      {{"call him stupid", {31, 101, 21}, {{1, 1, 0}, {2, 2, 0}}}, 1, false, "-|4|5"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.phrase.text);
    TPhraseKit k(row.phrase);
    EXPECT_EQ(k.U.ApplyObjectCase(0, row.object), row.result);
    EXPECT_EQ(Cases(k), row.cases);
  }
}

TEST_F(GovernedCases, ASecondObjectWithACaseKeepsIt) {
  TPhraseKit k(kGiveHimTheBook);
  k.U.WordAt(2).GetGroup().Case = 1;
  EXPECT_TRUE(k.U.ApplyObjectCase(0, 1));
  EXPECT_EQ(Cases(k), "-|3|1|1");
}

TEST_F(GovernedCases, CaseGovernedByAPreposition) {
  TPhraseKit k({"in the house", {90, 116, 1}, {{1, 2, 4}}});
  EXPECT_TRUE(k.U.ApplyPrepositionCase(0, 1));
  EXPECT_EQ(Cases(k), "-|6|6");
  // A preposition without a valency of its own.
  TPhraseKit at({"at the house", {90, 116, 1}, {{1, 2, 4}}});
  EXPECT_FALSE(at.U.ApplyPrepositionCase(0, 1));
  EXPECT_EQ(Cases(at), "-|0|0");
}

TEST_F(GovernedCases, ObjectsAfterAVerb) {
  ExpectKindsAfter(&TWypowiedzenieEn::MarkVerbObjects,
                   {
                       {kGiveHimTheBook, "give {him}:16 {the book}:11"},
                       {{"tell me", {31, 101}, {{1, 1, 0}}}, "tell {me}:16"},
                       {{"tell the truth", {31, 116, 1}, {{1, 2, 0}}}, "tell {the truth}:11"},
                       // A time noun is no second object.
                       {{"give him the day",
                         {31, 101, 116, 1},
                         {{1, 1, 0}, {2, 3, 0}},
                         [](TKitUtterance& k) { k.U.WordAt(3).AddFeature(kFeatTimeNoun); }},
                        "give {him}:11 {the day}:0"},
                       // Nor the subject of a contact clause after the first.
                       {{"know the man John saw",
                         {31, 116, 1, 1, 52},
                         {{1, 2, 0}, {3, 3, 0}},
                         [](TKitUtterance& k) {
                           k.U.WordAt(0).Tense = 1;
                           k.U.WordAt(4).Tense = 2;
                           k.U.WordAt(4).DeriveValencyFeatures();
                         }},
                        "know {the man}:11 {John}:0 saw"},
                       {{"had him the book", {52, 101, 116, 1}, {{1, 1, 0}, {2, 3, 0}}},
                        "had {him}:11 {the book}:0"},
                       // The object of a verbal noun becomes its complement.
                       {{"reading the book",
                         {41, 116, 1},
                         {{0, 0, 0}, {1, 2, 0}},
                         [](TKitUtterance& k) { k.U.WordAt(0).IngMark = 2; }},
                        "{reading}:0 {the book}:41"},
                   });
  // The double object is flagged as one.
  TPhraseKit k(kGiveHimTheBook);
  k.U.MarkVerbObjects();
  EXPECT_TRUE(k.U.GroupHasFlag(1, kFlagDoubleObject));
  EXPECT_TRUE(k.U.GroupHasFlag(2, kFlagDoubleObject));
}

TEST_F(GovernedCases, PredicativesAfterLinkingVerbs) {
  ExpectKindsAfter(
      &TWypowiedzenieEn::MarkPredicatives,
      {
          {{"John is a teacher", {1, 32, 117, 1}, {{0, 0, 6}, {2, 3, 0}}},
           "{John}:6 is {a teacher}:24"},
          {{"it is a pity", {101, 32, 117, 1}, {{0, 0, 6}, {2, 3, 0}}}, "{it}:6 is {a pity}:25"},
          {{"John is tall", {1, 32, 21}, {{0, 0, 6}, {2, 2, 0}}}, "{John}:6 is {tall}:17"},
          // The "be" of a continuous form.
          {{"John is a teacher",
            {1, 32, 117, 1},
            {{0, 0, 6}, {2, 3, 0}},
            [](TKitUtterance& k) { k.U.WordAt(1).AddFeature(kFeatContinuousAuxiliary); }},
           "{John}:6 is {a teacher}:0"},
          {{"John reads a book", {1, 32, 117, 1}, {{0, 0, 6}, {2, 3, 11}}},
           "{John}:6 reads {a book}:11"},
          // A relative pronoun after its antecedent belongs to the relative
          // clause, no predicative of "be".
          {{"where is the bread which I bought",
            {91, 32, 116, 1, 82, 101, 52},
            {{2, 3, 6}, {4, 4, 0}, {5, 5, 6}}},
           "where is {the bread}:6 {which}:0 {I}:6 bought"},
          {{"this is the book which I read",
            {101, 32, 116, 1, 82, 101, 31},
            {{0, 0, 6}, {2, 3, 0}, {4, 4, 0}, {5, 5, 6}}},
           "{this}:6 is {the book}:25 {which}:0 {I}:6 read"},
      });
}

TEST_F(GovernedCases, CasesFromTheValencyOfVerbsAndPrepositions) {
  const struct {
    TPhrase phrase;
    const char* cases;
    std::function<void(TKitUtterance&)> check = {};
  } rows[] = {
      {kGiveHimTheBook, "-|3|4|4"},
      {{"reading the book",
        {41, 116, 1},
        {{0, 0, 0}, {1, 2, 0}},
        [](TKitUtterance& k) { k.U.WordAt(0).IngMark = 2; }},
       "0|2|2"},
      // The verb's valency translates its preposition.
      {{"I live in the house", {101, 31, 90, 116, 1}, {{0, 0, 6}, {3, 4, 4}}},
       "0|-|-|6|6",
       [](TKitUtterance& k) { EXPECT_EQ(k.U.WordAt(2).FixedText, "w"); }},
      {{"I listen to him", {101, 31, 90, 101}, {{0, 0, 6}, {3, 3, 4}}},
       "0|-|-|2",
       [](TKitUtterance& k) { EXPECT_EQ(k.U.WordAt(2).Output, 0); }},
      // Without a verb the preposition's own valency.
      {{"the man in the house", {116, 1, 90, 116, 1}, {{0, 1, 6}, {3, 4, 4}}}, "0|0|-|6|6"},
      // A subject after the verb is no object.
      {{"give he the book", {31, 101, 116, 1}, {{1, 1, 6}, {2, 3, 0}}}, "-|0|0|0"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.phrase.text);
    TPhraseKit k(row.phrase);
    k.U.AssignGovernedCases();
    EXPECT_EQ(Cases(k), row.cases);
    if (row.check) row.check(k);
  }
}

TEST_F(GovernedCases, AGroupWithACaseKeepsItThroughThePasses) {
  TPhraseKit k(kGiveHimTheBook);
  k.U.WordAt(1).GetGroup().Case = 1;
  k.U.WordAt(2).GetGroup().Case = 5;
  k.U.AssignGovernedCases();
  k.U.MarkPredicatives();
  k.U.MarkVerbObjects();
  EXPECT_EQ(Cases(k), "-|1|5|5");
}

}  // namespace
}  // namespace zendra
