// Conditional, purpose and temporal conjunctions over kit words, with the
// clause_words fixture loaded for the readings the pass gives ("if2",
// "unless1", "nolonger1"): the person the conjunction carries, the future
// of temporal clauses and the negation "unless" brings.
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

using entest::TKitGroup;
using entest::TKitUtterance;

class ConjunctionClauses : public entest::TClauseWordsFixtureTest {};

constexpr int kAdj = 21, kVerb = 31, kVerb3 = 32, kPast = 52, kPron = 82, kConj = 91, kAdv = 99;

// Per word, "|" between them: the form, "=" and the fixed text when there is
// one, the verb values set ("N1", "vt3", "tp3" for the target person) and
// "+56" when the conjunction carries the verb's person.
std::string Picture(TKitUtterance& K) {
  std::string s;
  for (int i = 0; i < K.U.Words().WordCount(); ++i) {
    const TWypSlowoEn& w = K.U.WordAt(i);
    if (i > 0) s += '|';
    s += w.Form;
    if (!w.FixedText.empty()) s += "=" + w.FixedText;
    if (w.Negation != 0) s += " N" + std::to_string(w.Negation);
    if (w.Tense != 0) s += " vt" + std::to_string(w.Tense);
    if (w.TargetPerson != 0) s += " tp" + std::to_string(w.TargetPerson);
    if (w.HasFeature(kFeatConjunctionCarriesPerson)) s += " +56";
  }
  return s;
}

struct TCase {
  const char* text;
  std::vector<int> classes;
  std::vector<TKitGroup> groups;
  // Verb values: word, tense, person-number.
  std::vector<std::vector<int>> verbs;
  std::function<void(TKitUtterance&)> prepare;
  std::string expected;
};

void RunCases(const std::vector<TCase>& Cases) {
  for (const TCase& c : Cases) {
    SCOPED_TRACE(c.text);
    TKitUtterance k(c.text);
    k.Classes(c.classes);
    for (const TKitGroup& g : c.groups)
      entest::AddKitGroup(k.U.Words(), g.first, g.last, 0, g.kind);
    for (const std::vector<int>& v : c.verbs) {
      k.U.WordAt(v[0]).Tense = v[1];
      k.U.WordAt(v[0]).PersonNumber = v[2];
    }
    if (c.prepare) c.prepare(k);
    k.U.TransferConditionalAndPurposeClauses();
    EXPECT_EQ(Picture(k), c.expected);
  }
}

std::function<void(TKitUtterance&)> Subjunctive(int I, int TargetPerson) {
  return [I, TargetPerson](TKitUtterance& k) {
    k.U.WordAt(I).AddFeature(kFeatSubjunctive);
    k.U.WordAt(I).TargetPerson = TargetPerson;
  };
}

TEST_F(ConjunctionClauses, UnrealConditionCarriesThePerson) {
  RunCases({
      // *Gdybym był bogaty*
      {"If I were rich",
       {kConj, kPron, kPast, kAdj},
       {{1, 1, 6}},
       {{2, 2, 13}},
       Subjunctive(2, 1),
       "if2=" + std::string("gdybym"_cp1250) + "|I|were vt2 tp1 +56|rich"},
      // Person 3 keeps the translation of "if2"; "would" makes it unreal.
      {"If he came , he would stay",
       {kConj, kPron, kPast, -1, kPron, 0, kVerb},
       {{1, 1, 6}, {4, 4, 6}},
       {{2, 2, 3}, {6, 4, 3}},
       {},
       "if2|he|came vt2 +56|,|he|would|stay vt4"},
      {"If he comes", {kConj, kPron, kVerb3}, {{1, 1, 6}}, {{2, 1, 3}}, {}, "If|he|comes vt1"},
      // Past without the subjunctive mark and without "would".
      {"If he came", {kConj, kPron, kPast}, {{1, 1, 6}}, {{2, 2, 3}}, {}, "If|he|came vt2"},
      {"as_if we were rich",
       {kConj, kPron, kPast, kAdj},
       {{1, 1, 6}},
       {{2, 2, 4}},
       {},
       "as if=" + std::string("jak gdybyśmy"_cp1250) + "|we|were vt2 tp6 +56|rich"},
      {"as_if he were rich",
       {kConj, kPron, kPast, kAdj},
       {{1, 1, 6}},
       {{2, 2, 3}},
       {},
       "as if|he|were vt2 tp3 +56|rich"},
  });
}

TEST_F(ConjunctionClauses, PurposeClauseCarriesThePerson) {
  RunCases({
      {"so_that we can go",
       {kConj, kPron, kVerb, kVerb},
       {{1, 1, 6}},
       {{2, 1, 4}},
       {},
       "so that=" + std::string("abyśmy"_cp1250) + "|we|can vt1 +56|go"},
      {"so_that he can go",
       {kConj, kPron, kVerb, kVerb},
       {{1, 1, 6}},
       {{2, 1, 3}},
       {},
       "so that=aby|he|can vt1 +56|go"},
      // Two tokens: "in order" gives up its output to "that".
      {"in_order that you go",
       {kConj, kConj, kPron, kVerb},
       {{2, 2, 6}},
       {{3, 1, 2}},
       [](TKitUtterance& k) { k.U.WordAt(3).TargetPerson = 2; },
       "in order|that=" + std::string("abyś"_cp1250) + "|you|go vt1 tp2 +56"},
  });
}

TEST_F(ConjunctionClauses, TemporalClausesTurnFuture) {
  RunCases({
      {"When he comes , I will call",
       {kConj, kPron, kVerb3, -1, kPron, 0, kVerb},
       {{1, 1, 6}, {4, 4, 6}},
       {{2, 1, 3}, {6, 3, 1}},
       {},
       "When|he|comes vt3|,|I|will|call vt3"},
      {"When he came , I will call",
       {kConj, kPron, kPast, -1, kPron, 0, kVerb},
       {{1, 1, 6}, {4, 4, 6}},
       {{2, 2, 3}, {6, 3, 1}},
       {},
       "When|he|came vt2|,|I|will|call vt3"},
      {"when he comes", {kConj, kPron, kVerb3}, {{1, 1, 6}}, {{2, 1, 3}}, {}, "when|he|comes vt1"},
      {"until he comes",
       {kConj, kPron, kVerb3},
       {{1, 1, 6}},
       {{2, 1, 3}},
       {},
       "until|he|comes vt3"},
      {"as_soon_as he comes",
       {kConj, kPron, kVerb3},
       {{1, 1, 6}},
       {{2, 1, 3}},
       {},
       "as soon as|he|comes vt3"},
  });
}

TEST_F(ConjunctionClauses, UnlessAndNoLongerNegate) {
  RunCases({
      {"unless he comes",
       {kConj, kPron, kVerb3},
       {{1, 1, 6}},
       {{2, 1, 3}},
       {},
       "unless1|he|comes N1 vt1"},
      // Already negated: the rule stays off.
      {"unless he comes",
       {kConj, kPron, kVerb3},
       {{1, 1, 6}},
       {{2, 1, 3}},
       [](TKitUtterance& k) { k.U.WordAt(2).Negation = 1; },
       "unless|he|comes N1 vt1"},
      // An auxiliary passes the negation to its verb.
      {"unless he has come",
       {kConj, kPron, 0, kPast},
       {{1, 1, 6}},
       {{3, 2, 3}},
       [](TKitUtterance& k) {
         // The verb-group pass leaves an auxiliary class 0, still a verb.
         k.U.WordAt(2).OperatorMark = true;
         k.U.WordAt(2).PartOfSpeech = kPosVerb;
       },
       "unless1|he|has N1|come N1 vt2"},
      {"Unless he comes",
       {kConj, kPron, kVerb3},
       {{1, 1, 6}},
       {{2, 1, 3}},
       {},
       "Unless|he|comes vt1"},
      {"he lives no_longer here",
       {kPron, kVerb3, kAdv, kAdv},
       {{0, 0, 6}},
       {{1, 1, 3}},
       {},
       "he|lives N2 vt1|nolonger1|here"},
  });
}

}  // namespace
}  // namespace zendra
