// The choice of Polish prepositions on kit utterances: the translations
// forced on English prepositions, the bare cases that replace "with" and
// "to", and the preposition collocations of the collocations fixture
// (tests/data/collocations/preposition_collocations.txt) that fill in what
// no rule settles.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "analysis_en/utterance_en.h"
#include "analysis_en/word_lists_en.h"
#include "collocations_fixture.h"
#include "foundation/text_literal.h"
#include "kit_utterance.h"
#include "utterance/feature_catalogue.h"

namespace zendra {
namespace {

using entest::All;
using entest::Feature;
using entest::Pl;
using entest::RunForcedCases;
using entest::TKitUtterance;

// Runs ChoosePrepositions over short English utterances and checks what becomes of the preposition
// and of the group after it. A row holds the text, a class code per word, the groups, the
// translations expected to be forced, a setup step and sometimes a check. The factories below
// return those steps as lambdas: Verb, Passive and Number fill in verb and group data before the
// pass, while BareCase and Kept read the result after it. Many rows come in near pairs, so a
// changed result points to the one condition that differs.
class Prepositions : public entest::TCollocationsFixtureTest {};

// Word I: a verb of that lemma, tense, aspect and voice.
auto Verb(int I, const char* Lemma, int Tense, int Aspect = 1, int Voice = 0) {
  // Hands back a step instead of acting at once, because the utterance exists only when the row
  // runs. The capture is by value, but Lemma is a bare pointer, so its text must outlive the row;
  // the string literals used here do.
  return [=](TKitUtterance& k) {
    TWypSlowoEn& w = k.U.WordAt(I);
    w.Lemma = Lemma;
    w.Tense = Tense;
    w.Aspect = Aspect;
    w.Voice = Voice;
  };
}
// Word I is a passive participle after the auxiliary I - 1 of that tense.
auto Passive(int I, const char* Lemma, int Tense) {
  return [=](TKitUtterance& k) {
    k.U.WordAt(I - 1).Tense = Tense;
    k.U.WordAt(I - 1).AddFeature(kFeatPassiveAuxiliary);
    k.U.WordAt(I).AddFeature(kFeatPassiveVerb);
    // Builds the Verb step and runs it on the spot, with aspect 1 and voice 2 in place of the
    // default voice 0. The participle thus carries the same tense as its auxiliary.
    Verb(I, Lemma, Tense, 1, 2)(k);
  };
}
auto Number(int I, int N) {
  return [=](TKitUtterance& k) { k.U.WordAt(I).GetGroup().Number = N; };
}
// The preposition P has no output and the group after it the case; or
// keeps its output and the group no case.
auto BareCase(int P, int Case) {
  return [=](TKitUtterance& k) {
    EXPECT_EQ(k.U.WordAt(P).Output, 0);
    EXPECT_EQ(k.U.WordAt(P + 1).GetGroup().Case, Case);
  };
}
auto Kept(int P) {
  return [=](TKitUtterance& k) {
    // Both halves are needed: a pass that kept "with" but still set a bare case on the group would
    // get through a check of the output alone.
    EXPECT_EQ(k.U.WordAt(P).Output, 1);
    EXPECT_EQ(k.U.WordAt(P + 1).GetGroup().Case, 0);
  };
}

// Neighbouring rows change one condition at a time. "a pen" loses its "with" but "a friend" keeps
// it; "fresh milk" goes bare, while "the milk", with an article, and the plural "fresh stones" do
// not; "John", marked as a person, takes the dative where "Rome" keeps "to". An active verb needs
// an object between it and "with", a passive does not.
TEST_F(Prepositions, WithAndToGiveWayToABareCase) {
  RunForcedCases(&TWypowiedzenieEn::ChoosePrepositions,
                 {
                     // An instrument of the verb's list.
                     {"I write a letter with a pen",
                      {101, 31, 80, 1, 90, 80, 1},
                      {{0, 0, 6}, {2, 3, 11}, {5, 6, 4}},
                      "",
                      Verb(1, "write", 1),
                      BareCase(4, 5)},
                     {"I write a letter with a friend",
                      {101, 31, 80, 1, 90, 80, 1},
                      {{0, 0, 6}, {2, 3, 11}, {5, 6, 4}},
                      "",
                      Verb(1, "write", 1),
                      Kept(4)},
                     // Active and no object right after the verb.
                     {"he wrote with a pen",
                      {101, 52, 90, 80, 1},
                      {{0, 0, 6}, {3, 4, 4}},
                      "",
                      Verb(1, "write", 2),
                      Kept(2)},
                     // A bare singular material noun after a verb of filling.
                     {"fill the glass with fresh milk",
                      {31, 116, 1, 90, 21, 1},
                      {{1, 2, 11}, {4, 5, 4}},
                      "",
                      All(Verb(0, "fill", 7), Number(4, 1)),
                      BareCase(3, 5)},
                     {"fill the glass with the milk",
                      {31, 116, 1, 90, 116, 1},
                      {{1, 2, 11}, {4, 5, 4}},
                      "",
                      All(Verb(0, "fill", 7), Number(4, 1)),
                      Kept(3)},
                     {"fill the glass with fresh stones",
                      {31, 116, 1, 90, 21, 15},
                      {{1, 2, 11}, {4, 5, 4}},
                      "",
                      All(Verb(0, "fill", 7), Number(4, 2)),
                      Kept(3)},
                     // A passive: no object after the verb.
                     {"the glass was filled with water",
                      {116, 1, 31, 53, 90, 1},
                      {{0, 1, 6}, {5, 5, 4}},
                      "",
                      Passive(3, "fill", 2),
                      BareCase(4, 5)},
                     // "to" after a verb of giving: the dative.
                     {"give the book to him",
                      {31, 116, 1, 90, 103},
                      {{1, 2, 11}, {4, 4, 4}},
                      "",
                      Verb(0, "give", 7),
                      BareCase(3, 3)},
                     {"the book was given to him",
                      {116, 1, 31, 53, 90, 103},
                      {{0, 1, 6}, {5, 5, 4}},
                      "",
                      Passive(3, "give", 2),
                      BareCase(4, 3)},
                     {"I sent a letter to Rome",
                      {101, 52, 80, 1, 90, 1},
                      {{0, 0, 6}, {2, 3, 11}, {5, 5, 4}},
                      "",
                      Verb(1, "send", 2),
                      Kept(4)},
                     {"I sent a letter to John",
                      {101, 52, 80, 1, 90, 1},
                      {{0, 0, 6}, {2, 3, 11}, {5, 5, 4}},
                      "",
                      All(Verb(1, "send", 2), Feature(5, kFeatPerson)),
                      BareCase(4, 3)},
                 });
}

// Here the fourth column carries the result. Tense picks the word for a stretch of time: "od"
// after a perfect, "przez" after a past, "na" after a present, and "za" for "in" after "will". The
// person mark alone parts "from John" with "od" from "from Rome" with "z". "by train" drops its
// preposition, but "by the train" has an article and nothing is forced.
TEST_F(Prepositions, ForByAndTheOthersByTheirContext) {
  RunForcedCases(
      &TWypowiedzenieEn::ChoosePrepositions,
      {
          // A perfect: "od" and the verb in the present; being decisive, it
          // keeps the fixture's "for years" collocation out.
          {"I have known her for years",
           {101, 31, 53, 103, 90, 15},
           {{0, 0, 6}, {3, 3, 11}, {5, 5, 4}},
           "for=$2 od",
           All(Verb(1, "have", 1), Feature(1, kFeatPerfectAuxiliary),
               Verb(2, "know", 1, kAspectPerfect), Feature(2, kFeatPerfectVerb),
               Feature(5, kFeatTimeNoun)),
           [](TKitUtterance& k) { EXPECT_EQ(k.U.WordAt(2).TargetVerbForm, 1); }},
          {"I stayed for a week",
           {101, 52, 90, 80, 1},
           {{0, 0, 6}, {3, 4, 4}},
           "for=$4 przez",
           All(Verb(1, "stay", 2), Feature(4, kFeatTimeNoun))},
          {"I stay for a week",
           {101, 31, 90, 80, 1},
           {{0, 0, 6}, {3, 4, 4}},
           "for=$4 na",
           All(Verb(1, "stay", 1), Feature(4, kFeatTimeNoun))},
          {"I will stay in a week",
           {101, 31, 31, 90, 80, 1},
           {{0, 0, 6}, {4, 5, 4}},
           "in=$4 za",
           All(Verb(1, "will", 3), Feature(1, kFeatFutureAuxiliary), Verb(2, "stay", 3),
               Feature(2, kFeatFutureVerb), Feature(5, kFeatTimeNoun), Number(4, 1))},
          {"I go by train",
           {101, 31, 90, 1},
           {{0, 0, 6}, {3, 3, 4}},
           "by=$5 -out",
           Verb(1, "go", 1)},
          {"I go by the train",
           {101, 31, 90, 116, 1},
           {{0, 0, 6}, {3, 4, 4}},
           "",
           Verb(1, "go", 1)},
          {"a letter from John",
           {80, 1, 90, 1},
           {{0, 1, 11}, {3, 3, 4}},
           "from=$2 od",
           Feature(3, kFeatPerson)},
          {"a letter from Rome", {80, 1, 90, 1}, {{0, 1, 11}, {3, 3, 4}}, "from=$2 z"},
          {"he sat at his side",
           {101, 52, 90, 104, 1},
           {{0, 0, 6}, {3, 4, 4}},
           "at=$2 u | side=bok *11",
           All(Verb(1, "sit", 2), Feature(3, kFeatPerson))},
          {"east of the town",
           {99, 90, 116, 1},
           {{2, 3, 4}},
           "of=$2 od",
           [](TKitUtterance& k) { k.U.WordAt(1).Output = 0; },
           [](TKitUtterance& k) { EXPECT_EQ(k.U.WordAt(1).Output, 1); }},
          // The participle agrees with the noun before it.
          {"a letter concerning the plan",
           {80, 1, 90, 116, 1},
           {{0, 1, 11}, {3, 4, 11}},
           Pl("concerning=$2 dotyczący *8"_cp1250),
           [](TKitUtterance& k) {
             // The values to be copied come from two places: the gender from the noun "letter"
             // itself, the number and the target case from its group.
             k.U.WordAt(1).TargetGender = 2;
             k.U.WordAt(1).GetGroup().Number = 2;
             k.U.WordAt(1).GetGroup().TargetCase = 6;
           },
           [](TKitUtterance& k) {
             // All three values must arrive on the participle word itself, not on a group, since
             // "dotyczący" is inflected like an adjective: gender 2, number 2 and case 6, just as
             // set on "letter".
             const TWypSlowoEn& w = k.U.WordAt(2);
             EXPECT_TRUE(w.HasFeature(kFeatConcerning));
             EXPECT_EQ(w.TargetGender, 2);
             EXPECT_EQ(w.TargetNumber, 2);
             EXPECT_EQ(w.TargetCase, 6);
           }},
          // Fixed before: left alone.
          {"I stayed for a week",
           {101, 52, 90, 80, 1},
           {{0, 0, 6}, {3, 4, 4}},
           "",
           All(Verb(1, "stay", 2), Feature(4, kFeatTimeNoun), Feature(2, kFeatTranslationFixed))},
          {"I stayed for a week",
           {101, 52, 90, 80, 1},
           {{0, 0, 6}, {3, 4, 4}},
           "for=",  // no sense forced on it
           All(Verb(1, "stay", 2), Feature(4, kFeatTimeNoun), Feature(2, kFeatForcedTranslation))},
      });
}

TEST_F(Prepositions, CollocationsFillInWhatNoRuleSettled) {
  RunForcedCases(&TWypowiedzenieEn::ChoosePrepositions,
                 {
                     {"I come on Monday",
                      {101, 31, 90, 1},
                      {{0, 0, 6}, {3, 3, 4}},
                      "on=$4 w",
                      Verb(1, "come", 1)},
                     {"I sit on the table",
                      {101, 31, 90, 116, 1},
                      {{0, 0, 6}, {3, 4, 4}},
                      "",
                      Verb(1, "sit", 1)},
                     // A rule that is not decisive gives way to a collocation.
                     {"thank you for your patience",
                      {31, 101, 90, 104, 1},
                      {{1, 1, 11}, {3, 4, 4}},
                      Pl("for=$4 za okazaną/$4 za"_cp1250),
                      Verb(0, "thank", 1)},
                 });
}

}  // namespace
}  // namespace zendra
