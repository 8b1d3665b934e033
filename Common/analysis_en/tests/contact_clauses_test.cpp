// Contact clauses and verb complement clauses over analysed tokens of the
// clause_complements fixture: where a contact clause is recognised, the
// relative pronoun or conjunction inserted for it and the roles its groups
// take, and the clauses and forms the verbs of saying, perceiving and
// causing govern.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "analysis_en/utterance_en.h"
#include "foundation/text_literal.h"
#include "kit_utterance.h"
#include "utterance/feature_catalogue.h"

namespace zendra {
namespace {

using entest::Kinds;
using entest::RuleTags;
using entest::TKitGroup;
using entest::TKitUtterance;

class ContactClauses : public entest::TClauseComplementsFixtureTest {};

// A sentence as the passes before find it: the tokens analysed with the
// fixture, their classes, the nominal groups, the tenses of the predicate
// words, and the transitivity the verb-feature pass reads off the codes.
struct TClause {
  const char* text;
  std::vector<int> classes;
  std::vector<TKitGroup> groups;
  std::vector<std::pair<int, int>> tenses;  // word, tense
  std::function<void(TKitUtterance&)> prepare = {};
};

void Prepare(TKitUtterance& K, const TClause& C) {
  K.Classes(C.classes);
  for (const TKitGroup& g : C.groups) entest::AddKitGroup(K.U.Words(), g.first, g.last, 0, g.kind);
  for (int i = 0; i < K.U.Words().WordCount(); ++i)
    if (K.U.WordAt(i).PartOfSpeech == kPosVerb) K.U.WordAt(i).DeriveValencyFeatures();
  for (auto [word, tense] : C.tenses) K.U.WordAt(word).Tense = tense;
  if (C.prepare) C.prepare(K);
}

TKitUtterance Tokens(const char* Text) { return TKitUtterance(TKitUtterance::TTokens{}, Text); }

// The sentence of most cases and its variants.
const TClause kManISaw = {
    "the man I saw was tall", {116, 1, 101, 52, 52, 21}, {{0, 1, 0}, {2, 2, 0}}, {{3, 2}, {4, 2}}};

std::function<void(TKitUtterance&)> Set(std::function<void(TKitUtterance&)> F) { return F; }

TEST_F(ContactClauses, WhenANounGroupIsFollowedByAContactClause) {
  const struct {
    TClause clause;
    int word;
    bool result;
    std::string_view tags;
  } rows[] = {
      // The transitive verb lacks its object: the antecedent is it.
      {kManISaw, 0, true, "[NN_VT_BRAKGNB]"},
      // One finite verb only: a clause of its own.
      {{"the man I saw", {116, 1, 101, 52}, {{0, 1, 0}, {2, 2, 0}}, {{3, 2}}}, 0, false, ""},
      // A verb before the antecedent counts for the second.
      {{"I know the man I saw",
        {101, 31, 116, 1, 101, 52},
        {{0, 0, 0}, {2, 3, 0}, {4, 4, 0}},
        {{1, 1}, {5, 2}}},
       2,
       true,
       "[NN_VT_BRAKGNB]"},
      // An intransitive verb with its preposition stranded before the verb.
      {{"the house I live in is old",
        {116, 1, 101, 31, 90, 32, 21},
        {{0, 1, 0}, {2, 2, 0}},
        {{3, 1}, {5, 1}}},
       0,
       true,
       ""},
      {{"the house I live is old",
        {116, 1, 101, 31, 32, 21},
        {{0, 1, 0}, {2, 2, 0}},
        {{3, 1}, {4, 1}}},
       0,
       false,
       "[NN_VI_BRAKWISZĄCEGOPRZYIMKA]"_cp1250},
      // The transitive verb has an object of its own and no stranded
      // preposition.
      {{"the man I know John is tall",
        {116, 1, 101, 31, 1, 32, 21},
        {{0, 1, 0}, {2, 2, 0}, {4, 4, 0}},
        {{3, 1}, {5, 1}}},
       0,
       false,
       "[NN_VT_GNB_BRAKWISZĄCEGOPRZYIMKA]"_cp1250},
      // A giving verb takes the antecedent as its second object.
      {{"the man I gave the book was tall",
        {116, 1, 101, 52, 116, 1, 52, 21},
        {{0, 1, 0}, {2, 2, 0}, {4, 5, 0}},
        {{3, 2}, {6, 2}}},
       0,
       true,
       ""},
      // Object pronouns and relative words are no antecedents; "be" makes
      // no contact clause.
      {{"him I saw was tall", {101, 101, 52, 52, 21}, {{0, 0, 0}, {1, 1, 0}}, {{2, 2}, {3, 2}}},
       0,
       false,
       ""},
      {{"the man I was is tall",
        {116, 1, 101, 52, 32, 21},
        {{0, 1, 0}, {2, 2, 0}},
        {{3, 2}, {4, 1}}},
       0,
       false,
       ""},
      // A time noun as antecedent.
      {{kManISaw.text, kManISaw.classes, kManISaw.groups, kManISaw.tenses,
        Set([](TKitUtterance& k) { k.U.WordAt(1).AddFeature(kFeatTimeNoun); })},
       0,
       false,
       ""},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.clause.text);
    TKitUtterance k = Tokens(row.clause.text);
    Prepare(k, row.clause);
    EXPECT_EQ(k.U.IsContactClause(row.word), row.result);
    EXPECT_EQ(RuleTags(k.U.WordAt(row.word)), row.tags);
  }
}

TEST_F(ContactClauses, InPlaceOnlyWhereTheClauseOpensSuitably) {
  for (const char* opener : {"because", "and"}) {
    SCOPED_TRACE(opener);
    const std::string text = std::string(opener) + " the man I saw was tall";
    TKitUtterance k = Tokens(text.c_str());
    Prepare(k, {"", {91, 116, 1, 101, 52, 52, 21}, {{1, 2, 0}, {3, 3, 0}}, {{4, 2}, {5, 2}}});
    EXPECT_TRUE(k.U.IsContactClause(1));
    EXPECT_EQ(k.U.IsContactClauseInPlace(1), std::string(opener) == "and");
  }
}

// A case of the clause-complement pass: the groups and their kinds
// afterwards (Kinds) and further checks.
struct TPassCase {
  TClause clause;
  const char* kinds;
  std::function<void(TKitUtterance&)> check = {};
};

void ExpectPassCases(const std::vector<TPassCase>& Cases) {
  for (const TPassCase& c : Cases) {
    SCOPED_TRACE(c.clause.text);
    TKitUtterance k = Tokens(c.clause.text);
    Prepare(k, c.clause);
    k.U.ResolveClauseComplements();
    EXPECT_EQ(Kinds(k), c.kinds);
    if (c.check) c.check(k);
  }
}

int CaseOf(TKitUtterance& K, int I) { return K.U.WordAt(I).GetGroup().Case; }

TEST_F(ContactClauses, TheRelativePronounOfAContactClause) {
  TClause negated = kManISaw;
  negated.prepare = [](TKitUtterance& k) { k.U.WordAt(3).Negation = 1; };
  ExpectPassCases({
      {kManISaw, "{the man}:0 {RELAT1}:11 {I}:6 saw was tall",
       [](TKitUtterance& k) {
         EXPECT_EQ(CaseOf(k, 2), 4);
         EXPECT_EQ(CaseOf(k, 3), 1);
         EXPECT_EQ(RuleTags(k.U.WordAt(0)), "[NN_VT_BRAKGNB]");
         // The pronoun was looked up like any word.
         EXPECT_EQ(k.U.WordAt(2).Lemma, "RELAT1");
       }},
      // The genitive object of a negated verb.
      {negated, "{the man}:0 {RELAT1}:11 {I}:6 saw was tall",
       [](TKitUtterance& k) { EXPECT_EQ(CaseOf(k, 2), 2); }},
      {{"everything I know is true",
        {101, 101, 31, 32, 21},
        {{0, 0, 0}, {1, 1, 0}},
        {{2, 1}, {3, 1}}},
       "{everything}:0 {RELAT1co}:11 {I}:6 know is true"},
      {{"somebody I met knew him",
        {101, 101, 52, 52, 101},
        {{0, 0, 0}, {1, 1, 0}, {4, 4, 0}},
        {{2, 2}, {3, 2}}},
       "{somebody}:0 {RELAT1kto}:11 {I}:6 met knew {him}:0"},
      // The valency 34 of "give": the pronoun is the indirect object, and the
      // subject after it keeps its nominative.
      {{"the man I gave the book was tall",
        {116, 1, 101, 52, 116, 1, 52, 21},
        {{0, 1, 0}, {2, 2, 0}, {4, 5, 0}},
        {{3, 2}, {6, 2}}},
       "{the man}:0 {RELAT1}:11 {I}:6 gave {the book}:16 was tall",
       [](TKitUtterance& k) {
         EXPECT_EQ(CaseOf(k, 2), 3);
         EXPECT_EQ(CaseOf(k, 3), 1);
       }},
      // A stranded preposition the verb's valency renders goes before the
      // pronoun as text; one it does not know moves there.
      {{"the house I live in is old",
        {116, 1, 101, 31, 90, 32, 21},
        {{0, 1, 0}, {2, 2, 0}},
        {{3, 1}, {5, 1}}},
       "{the house}:0 {RELAT1}:4 {I}:6 live in is old",
       [](TKitUtterance& k) {
         EXPECT_EQ(k.U.WordAt(2).GetGroup().TextsBefore, std::vector<std::string>{"w"});
         EXPECT_EQ(CaseOf(k, 2), 6);
         EXPECT_EQ(k.U.WordAt(5).Output, 0);
       }},
      {{"the house I live at is old",
        {116, 1, 101, 31, 90, 32, 21},
        {{0, 1, 0}, {2, 2, 0}},
        {{3, 1}, {5, 1}}},
       "{the house}:0 at {RELAT1}:4 {I}:6 live is old",
       [](TKitUtterance& k) { EXPECT_EQ(k.U.WordAt(2).Output, 1); }},
      // "way" before a person: the manner, not the road.
      {{"the way John saw was old",
        {116, 1, 1, 52, 52, 21},
        {{0, 1, 0}, {2, 2, 0}},
        {{3, 2}, {4, 2}},
        [](TKitUtterance& k) { k.U.WordAt(2).AddFeature(kFeatPerson); }},
       "{the way}:0 {RELAT1}:11 {John}:6 saw was old",
       [](TKitUtterance& k) { EXPECT_EQ(entest::ForcedTexts(k), "way=sposób *118"_cp1250); }},
      // After a verb of saying the clause is reported, not relative.
      {{"I tell John I go",
        {101, 31, 1, 101, 31},
        {{0, 0, 0}, {2, 2, 0}, {3, 3, 0}},
        {{1, 1}, {4, 1}}},
       "{I}:0 tell {John}:0 CONJ1 {I}:6 go"},
  });
}

TEST_F(ContactClauses, ClausesTheRelativePronounIsNotInsertedIn) {
  ExpectPassCases({
      // Inside a clause of "if" the conjunction rules decide.
      {{"if John is here the man I saw was tall",
        {91, 1, 32, 99, 116, 1, 101, 52, 52, 21},
        {{1, 1, 0}, {4, 5, 0}, {6, 6, 0}},
        {{2, 1}, {7, 2}, {8, 2}},
        [](TKitUtterance& k) { k.U.WordAt(4).AddFeature(kFeatClauseStart); }},
       "if {John}:0 is here {the man}:0 {I}:0 saw was tall",
       [](TKitUtterance& k) { EXPECT_EQ(RuleTags(k.U.WordAt(4)), "[NN_VT_BRAKGNB]"); }},
      // A clause opened by another conjunction: only traced.
      {{"because the man I saw was tall",
        {91, 116, 1, 101, 52, 52, 21},
        {{1, 2, 0}, {3, 3, 0}},
        {{4, 2}, {5, 2}}},
       "because {the man}:0 {I}:0 saw was tall",
       [](TKitUtterance& k) {
         EXPECT_EQ(RuleTags(k.U.WordAt(1)), "[NN_VT_BRAKGNB] [NNV_ZAIMEK]");
       }},
  });
}

TEST_F(ContactClauses, ReportedClausesAfterVerbsOfSayingAndThinking) {
  ExpectPassCases({
      {{"I think he is right", {101, 31, 101, 32, 21}, {{0, 0, 0}, {2, 2, 0}}, {{1, 1}, {3, 1}}},
       "{I}:0 think {he}:6 is right",
       [](TKitUtterance& k) {
         EXPECT_EQ(k.U.WordAt(2).GetGroup().TextsBefore,
                   std::vector<std::string>{std::string(", że"_cp1250)});
         EXPECT_TRUE(k.U.HasFeature(2, kFeatClauseStart));
         EXPECT_TRUE(k.U.HasFeature(2, kFeatReportedClauseVerb));
       }},
      {{"I know there is a problem",
        {101, 31, 99, 32, 117, 1},
        {{0, 0, 0}, {4, 5, 0}},
        {{1, 1}, {3, 1}}},
       "{I}:0 know there is {a problem}:0",
       [](TKitUtterance& k) {
         EXPECT_EQ(k.U.WordAt(2).SearchLines1,
                   std::vector<std::string>{std::string(", że "_cp1250)});
         EXPECT_TRUE(k.U.HasFeature(2, kFeatClauseStart));
         EXPECT_TRUE(k.U.HasFeature(2, kFeatReportedClauseVerb));
         EXPECT_FALSE(k.U.HasFeature(1, kFeatTransitive));
         EXPECT_TRUE(k.U.HasFeature(1, kFeatIntransitive));
       }},
      // An adverb between: only traced.
      {{"I think he often is right",
        {101, 31, 101, 99, 32, 21},
        {{0, 0, 0}, {2, 2, 0}},
        {{1, 1}, {4, 1}}},
       "{I}:0 think {he}:0 often is right",
       [](TKitUtterance& k) { EXPECT_EQ(RuleTags(k.U.WordAt(2)), "[VNV_OGNP?]"); }},
      {{"I wish you were here", {101, 31, 101, 52, 99}, {{0, 0, 0}, {2, 2, 0}}, {{1, 1}, {3, 2}}},
       "{I}:0 wish {you}:6 were here",
       [](TKitUtterance& k) {
         EXPECT_EQ(k.U.WordAt(2).TextBefore, ", żebyś "_cp1250);
         EXPECT_TRUE(k.U.HasFeature(2, kFeatClauseStart));
         EXPECT_EQ(k.U.WordAt(3).TargetVerbForm, 10);
       }},
  });
}

TEST_F(ContactClauses, VerbsOfPerceptionAndCausation) {
  ExpectPassCases({
      {{"I saw him go", {101, 52, 101, 31}, {{0, 0, 0}, {2, 2, 11}}, {{1, 2}, {3, 1}}},
       "{I}:0 saw {him}:9 go",
       [](TKitUtterance& k) {
         EXPECT_EQ(k.U.WordAt(2).TextBefore, ", jak ");
         EXPECT_EQ(k.U.WordAt(3).Tense, 2);
         EXPECT_EQ(k.U.WordAt(3).PersonNumber, 3);
         EXPECT_EQ(k.U.WordAt(2).GetGroupEn().Subjectum, 3);
       }},
      {{"let us go", {31, 101, 31}, {{1, 1, 0}}, {}},
       "let {us}:6 go",
       [](TKitUtterance& k) {
         EXPECT_EQ(k.U.WordAt(0).Lemma, "let1");
         EXPECT_EQ(k.U.WordAt(0).ClassCode, 0);
         EXPECT_EQ(k.U.WordAt(2).Tense, 7);
         EXPECT_EQ(k.U.WordAt(2).PersonNumber, 4);
         EXPECT_EQ(k.U.WordAt(1).GetGroupEn().Subjectum, 4);
       }},
      {{"let him go", {31, 101, 31}, {{1, 1, 0}}, {}},
       "let {him}:6 go",
       [](TKitUtterance& k) {
         EXPECT_NE(k.U.WordAt(0).ClassCode, 0);
         EXPECT_EQ(k.U.WordAt(2).Tense, 1);
         EXPECT_EQ(k.U.WordAt(1).GetGroupEn().Subjectum, 3);
       }},
      // With a subject before it "let" is a verb of causation.
      {{"I let him go",
        {101, 31, 101, 31},
        {{0, 0, 6}, {2, 2, 11}},
        {{1, 1}, {3, 1}},
        [](TKitUtterance& k) { k.U.WordAt(0).GetGroupEn().Subjectum = 1; }},
       "{I}:6 let {him}:16 go",
       [](TKitUtterance& k) {
         EXPECT_EQ(k.U.WordAt(1).Lemma, "let");
         EXPECT_EQ(k.U.WordAt(3).Tense, 9);
         EXPECT_EQ(k.U.WordAt(3).Infinitive, 1);
       }},
      {{"I have him go",
        {101, 31, 101, 31},
        {{0, 0, 0}, {2, 2, 11}},
        {{1, 1}, {3, 1}},
        [](TKitUtterance& k) { k.U.WordAt(1).Lemma = "have1"; }},
       "{I}:0 have {him}:16 go",
       [](TKitUtterance& k) {
         EXPECT_EQ(k.U.WordAt(1).Lemma, "have3");
         EXPECT_EQ(k.U.WordAt(3).Tense, 9);
         EXPECT_EQ(k.U.WordAt(3).Infinitive, 1);
       }},
      {{"I help reading", {101, 31, 41}, {{0, 0, 0}}, {{1, 1}}},
       "{I}:0 help reading",
       [](TKitUtterance& k) {
         EXPECT_EQ(k.U.WordAt(1).Lemma, "help1");
         EXPECT_EQ(k.U.WordAt(2).IngMark, 2);
       }},
      {{"I fail to go", {101, 31, 90, 31}, {{0, 0, 0}}, {{1, 1}}},
       "{I}:0 fail to go",
       [](TKitUtterance& k) {
         EXPECT_EQ(k.U.WordAt(1).Lemma, "fail1");
         EXPECT_EQ(k.U.WordAt(3).TextBefore, "przy ");
         EXPECT_EQ(k.U.WordAt(3).IngMark, 2);
         EXPECT_EQ(k.U.WordAt(3).TargetCase, 6);
       }},
      // "find it" with a participle after it, not with an adjective.
      {{"I found it broken", {101, 52, 101, 53}, {{0, 0, 0}, {2, 2, 0}, {3, 3, 0}}, {{1, 2}}},
       "{I}:0 found {it}:11 {broken}:27",
       [](TKitUtterance& k) { EXPECT_EQ(k.U.WordAt(1).Lemma, "find1"); }},
      {{"I find it difficult", {101, 31, 101, 21}, {{0, 0, 0}, {2, 2, 0}, {3, 3, 0}}, {{1, 1}}},
       "{I}:0 find {it}:0 {difficult}:0",
       [](TKitUtterance& k) { EXPECT_EQ(k.U.WordAt(1).Lemma, "find"); }},
  });
}

}  // namespace
}  // namespace zendra
