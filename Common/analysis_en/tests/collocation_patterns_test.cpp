// The collocation patterns on kit utterances over the collocations fixture
// (tests/data/collocations/collocations.txt): which headword's lines are
// tried, which line wins, the qualifiers and categories that reject a line,
// and the clauses and verb forms the clause tags make.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "analysis_en/utterance_en.h"
#include "collocations_fixture.h"
#include "foundation/text_literal.h"
#include "kit_utterance.h"
#include "utterance/feature_catalogue.h"

namespace zendra {
namespace {

using entest::All;
using entest::Feature;
using entest::Kinds;
using entest::Lemma;
using entest::Pl;
using entest::RunForcedCases;
using entest::TKitUtterance;

class CollocationPatterns : public entest::TCollocationsFixtureTest {};

// Every nominal group headed by its last word, as the grouping passes leave
// it.
void Heads(TKitUtterance& K) {
  for (int g = 0; g < K.U.Words().GroupCount(); ++g)
    K.U.SetGroupHead(K.U.Words().GetGroup(g).LastWord);
}
auto Tense(int I, int T) {
  return [=](TKitUtterance& k) { k.U.WordAt(I).Tense = T; };
}

TEST_F(CollocationPatterns, HeadwordLinesCategoriesAndQualifiers) {
  const auto intransitive = Feature(1, kFeatIntransitive);
  RunForcedCases(
      &TWypowiedzenieEn::ApplyCollocationPatterns,
      {
          // The lemma's lines, and only those while the lemma has any: the
          // form's item-less line would take any verb.
          {"they went home",
           {101, 52, 99},
           {{0, 0, 6}},
           Pl("went=wracać *5"_cp1250),
           All(Heads, Lemma(1, "go"))},
          {"they went away", {101, 52, 99}, {{0, 0, 6}}, "", All(Heads, Lemma(1, "go"))},
          {"they went away",
           {101, 52, 99},
           {{0, 0, 6}},
           Pl("went=chodzić *5"_cp1250),
           All(Heads, Lemma(1, "wend"))},
          // Of two matching lines the first; the second when the first fails.
          {"make a decision", {31, 80, 1}, {{1, 2, 11}}, Pl("make=podejmować *5"_cp1250), Heads},
          {"make a cake", {31, 80, 1}, {{1, 2, 11}}, Pl("make=robić *5"_cp1250), Heads},
          // Not an object: a subject group is no "D".
          {"a decision make", {80, 1, 31}, {{0, 1, 6}}, "", Heads},
          // An item-less line takes every word of its category, and a word
          // that may act as an adjective; a noun it does not take.
          {"quick cars and quick boats",
           {21, 15, 91, 21, 15},
           {{0, 1, 11}, {3, 4, 11}},
           "quick=szybki *8 | quick=szybki *8",
           Heads},
          {"the quick", {116, 1}, {{0, 1, 11}}, "", Heads},
          {"the quick",
           {116, 1},
           {{0, 1, 11}},
           "quick=szybki *8",
           All(Heads, Feature(1, kFeatAdjectiveInCollocations))},
          // An intransitive use takes only "vi" lines, a transitive one none.
          {"he runs",
           {101, 31},
           {{0, 0, 6}},
           "runs=biec *5",
           All(Heads, Lemma(1, "run"), intransitive)},
          {"he runs the company",
           {101, 31, 116, 1},
           {{0, 0, 6}, {2, 3, 11}},
           "runs=biec *5",
           All(Heads, Lemma(1, "run"), intransitive)},
          {"he runs the company",
           {101, 31, 116, 1},
           {{0, 0, 6}, {2, 3, 11}},
           Pl("runs=prowadzić *5"_cp1250),
           All(Heads, Lemma(1, "run"))},
          {"he runs", {101, 31}, {{0, 0, 6}}, "", All(Heads, Lemma(1, "run"))},
          // "{lay}" asks for the form itself.
          {"he lay",
           {101, 52},
           {{0, 0, 6}},
           Pl("lay=leżeć *5"_cp1250),
           All(Heads, Lemma(1, "lie"))},
          {"he lies", {101, 31}, {{0, 0, 6}}, "", All(Heads, Lemma(1, "lie"))},
          // A noun's "X" after a preposition only chooses where the
          // preposition is looked for: right before the noun's group.
          {"he is in charge",
           {101, 31, 90, 1},
           {{0, 0, 6}, {3, 3, 4}},
           Pl("charge=odpowiedzialność *2"_cp1250),
           Heads},
          {"he is in the charge",
           {101, 31, 90, 116, 1},
           {{0, 0, 6}, {3, 4, 4}},
           Pl("charge=odpowiedzialność *2"_cp1250),
           Heads},
          {"in he is charge", {90, 101, 31, 1}, {{1, 1, 6}, {3, 3, 11}}, "", Heads},
          // A translation fixed before, or an auxiliary, is left alone.
          {"make a decision",
           {31, 80, 1},
           {{1, 2, 11}},
           "",
           All(Heads, Feature(0, kFeatTranslationFixed))},
          {"make a decision",
           {31, 80, 1},
           {{1, 2, 11}},
           "",
           All(Heads, Feature(0, kFeatModalAuxiliary))},
      });
}

TEST_F(CollocationPatterns, ZeroWidthPlusKeepsTheNextItemOnTheSameWord) {
  RunForcedCases(&TWypowiedzenieEn::ApplyCollocationPatterns,
                 {
                     {"I am afraid of him",
                      {101, 31, 21, 90, 103},
                      {{0, 0, 6}, {2, 2, 17}, {4, 4, 4}},
                      Pl("afraid=$2 bojący *8 się"_cp1250),
                      All(Heads, Feature(4, kFeatPerson))},
                     // "sb" is a person.
                     {"I am afraid of it",
                      {101, 31, 21, 90, 103},
                      {{0, 0, 6}, {2, 2, 17}, {4, 4, 4}},
                      "",
                      Heads},
                 });
}

// The words and their groups afterwards, the one word that got the
// conjunction (-1: none did) and the clause verb's tense, target verb form
// and person-number.
auto Clause(const char* Kinds, int ConjunctionAt, std::string Conjunction, int Verb, int Tense,
            int TargetVerbForm, int PersonNumber) {
  return [=](TKitUtterance& k) {
    EXPECT_EQ(entest::Kinds(k), Kinds);
    for (int i = 0; i < k.U.Words().WordCount(); ++i)
      EXPECT_EQ(k.U.WordAt(i).TextBefore, i == ConjunctionAt ? Conjunction : "") << i;
    const TWypSlowoEn& verb = k.U.WordAt(Verb);
    EXPECT_EQ(verb.Tense, Tense);
    EXPECT_EQ(verb.TargetVerbForm, TargetVerbForm);
    EXPECT_EQ(verb.PersonNumber, PersonNumber);
  };
}

TEST_F(CollocationPatterns, ClauseTagsTurnObjectAndInfinitiveIntoAClause) {
  const std::string zeby = Pl(", żeby "_cp1250);
  RunForcedCases(&TWypowiedzenieEn::ApplyCollocationPatterns,
                 {
                     {"I want him to go",
                      {101, 31, 103, 90, 31},
                      {{0, 0, 6}, {2, 2, 11}},
                      Pl("want=chcieć *5"_cp1250),
                      All(Heads, Feature(2, kFeatPerson), Tense(4, 9)),
                      Clause("{I}:6 want {him}:9 to go", 2, zeby, 4, 2, 11, 3)},
                     // Without an object item the translation alone.
                     {"I ask to go",
                      {101, 31, 90, 31},
                      {{0, 0, 6}},
                      Pl("ask=prosić *5"_cp1250),
                      All(Heads, Tense(3, 9)),
                      Clause("{I}:6 ask to go", -1, "", 3, 9, -1, 0)},
                     // "że" keeps the head's tense.
                     {"I believe him to be",
                      {101, 31, 103, 90, 31},
                      {{0, 0, 6}, {2, 2, 11}},
                      Pl("believe=uważać *5"_cp1250),
                      All(Heads, Feature(2, kFeatPerson), Tense(1, 1), Tense(4, 9)),
                      Clause("{I}:6 believe {him}:9 to be", 2, Pl(", że "_cp1250), 4, 1, -1, 3)},
                     // The former dative object: the conjunction goes before the verb
                     // and the subject stays in the dative.
                     {"I help them to write",
                      {101, 31, 103, 90, 31},
                      {{0, 0, 6}, {2, 2, 11}},
                      Pl("help=pomagać *5"_cp1250),
                      All(Heads, Tense(4, 9)),
                      All(Clause("{I}:6 help {them}:9 to write", 4, zeby, 4, 2, 11, 6),
                          [](TKitUtterance& k) { EXPECT_EQ(k.U.WordAt(2).GetGroup().Case, 3); })},
                     {"I wait for him to come",
                      {101, 31, 90, 103, 90, 31},
                      {{0, 0, 6}, {3, 3, 4}},
                      Pl("wait=czekać *5"_cp1250),
                      All(Heads, Tense(5, 9)),
                      Clause("{I}:6 wait for {him}:10 to come", 5, zeby, 5, 2, 11, 3)},
                     {"I start to sing",
                      {101, 31, 90, 31},
                      {{0, 0, 6}},
                      Pl("start=zaczynać *5"_cp1250),
                      All(Heads, Tense(3, 9)),
                      Clause("{I}:6 start to sing", -1, "", 3, 98, -1, 0)},
                 });
}

}  // namespace
}  // namespace zendra
