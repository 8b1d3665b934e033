// The infinitive-complement and linking-verb passes on kit utterances:
// the "żeby" clauses made of an object and its to-infinitive, "pretend to",
// and the valency a verb keeps once its complement is known (the
// verb_phrases fixture gives "lie1" and "lay").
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
#include "verb_phrases_fixture.h"

namespace zendra {
namespace {

using entest::TKitGroup;
using entest::TKitUtterance;

class InfinitiveClauses : public entest::TVerbPhrasesFixtureTest {};

TKitUtterance& Prepare(TKitUtterance& K, const std::vector<int>& Classes,
                       const std::vector<TKitGroup>& Groups) {
  K.Classes(Classes);
  for (const TKitGroup& g : Groups) entest::AddKitGroup(K.U.Words(), g.first, g.last, 0, g.kind);
  return K;
}

struct TClauseCase {
  const char* text;
  std::vector<int> classes;
  std::vector<TKitGroup> groups;
  int address;  // ZaimekYou
  // The words and groups afterwards, the clause subject, the word that
  // gets the conjunction and its text, the clause verb and the
  // person-number it gets.
  const char* kinds;
  int subject;
  int conjunctionAt;
  std::string_view conjunction;
  int verb;
  int person;
};

TEST_F(InfinitiveClauses, ObjectAndInfinitiveBecomeAZebyClause) {
  const std::vector<TClauseCase> cases = {
      {"I want him to go",
       {101, 31, 103, 90, 31},
       {{0, 0, 6}, {2, 2, 11}},
       0,
       "{I}:6 want {him}:9 to go",
       2,
       2,
       ", żeby "_cp1250,
       4,
       3},
      {"I want you to go",
       {101, 31, 103, 90, 31},
       {{0, 0, 6}, {2, 2, 11}},
       0,
       "{I}:6 want {you}:9 to go",
       2,
       2,
       ", żebyś "_cp1250,
       4,
       2},
      // The form of address decides the person of "żeby".
      {"I want you to go",
       {101, 31, 103, 90, 31},
       {{0, 0, 6}, {2, 2, 11}},
       2,
       "{I}:6 want {you}:9 to go",
       2,
       2,
       ", żebyście "_cp1250,
       4,
       2},
      // "żebym" says the "I": the pronoun goes silent.
      {"they want me to go",
       {101, 31, 103, 90, 31},
       {{0, 0, 6}, {2, 2, 11}},
       0,
       "{they}:6 want {me}:9 to go",
       2,
       2,
       ", żebym "_cp1250,
       4,
       1},
      // After a preposition the conjunction opens at the verb.
      {"we count on him to help",
       {101, 31, 90, 103, 90, 31},
       {{0, 0, 6}, {3, 3, 4}},
       0,
       "{we}:6 count on {him}:10 to help",
       3,
       5,
       ", żeby "_cp1250,
       5,
       3},
  };
  for (const TClauseCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.text << " " << c.address);
    TKitUtterance k(c.text,
                    entest::MakeContext([&](TTranslationSnapshot& s) { s.ZaimekYou = c.address; }));
    Prepare(k, c.classes, c.groups);
    k.U.WordAt(c.verb).Tense = 9;
    k.U.SetYouPersonAndGender();
    k.U.TransferObjectInfinitives();
    EXPECT_EQ(entest::Kinds(k), c.kinds);
    EXPECT_EQ(k.U.WordAt(c.conjunctionAt).TextBefore, c.conjunction);
    const TWypSlowoEn& verb = k.U.WordAt(c.verb);
    EXPECT_EQ(verb.PersonNumber, c.person);
    EXPECT_EQ(verb.Tense, 2);
    EXPECT_EQ(verb.TargetVerbForm, 11);
    // Only "żebym" silences its subject.
    EXPECT_EQ(k.U.WordAt(c.subject).ClassCode, c.person == 1 ? 0 : 103);
  }
}

TEST_F(InfinitiveClauses, ThePersonToldOrAskedKeepsItsPlaceAndCase) {
  struct TCase {
    const char* text;
    const char* lemma;
    int wantedCase;
    std::string_view conjunction;
  };
  const TCase cases[] = {
      {"she told me to wait", "tell", 3, ", żebym "_cp1250},
      {"she reminded him to wait", "remind", 3, ", żeby "_cp1250},
      {"she asked me to wait", "ask", 4, ", żebym "_cp1250},
      {"she asked them to wait", "ask", 4, ", żeby "_cp1250},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.text);
    TKitUtterance k(c.text);
    Prepare(k, {101, 52, 103, 90, 31}, {{0, 0, 6}, {2, 2, 11}});
    k.U.WordAt(1).Lemma = c.lemma;
    k.U.WordAt(4).Tense = 9;
    k.U.TransferObjectInfinitives();
    EXPECT_EQ(k.U.WordAt(2).GetGroup().Case, c.wantedCase);
    EXPECT_EQ(k.U.WordAt(2).TextBefore, "");
    EXPECT_EQ(k.U.WordAt(4).TextBefore, c.conjunction);
    // "powiedziała mi, żebym": the pronoun stays although "żebym" says the "I".
    EXPECT_EQ(k.U.WordAt(2).ClassCode, 103);
    EXPECT_EQ(k.U.WordAt(4).TargetVerbForm, 11);
  }
}

TEST_F(InfinitiveClauses, NoClauseWithoutAnInfinitiveAfterTheObject) {
  // "to" before a noun is a preposition.
  TKitUtterance k("he gave it to John");
  Prepare(k, {101, 52, 101, 90, 1}, {{0, 0, 6}, {2, 2, 11}, {4, 4, 4}});
  k.U.WordAt(1).Lemma = "give";
  k.U.TransferObjectInfinitives();
  EXPECT_EQ(entest::Kinds(k), "{he}:6 gave {it}:11 to {John}:4");
  EXPECT_EQ(k.U.WordAt(2).TextBefore, "");
}

TEST_F(InfinitiveClauses, ClauseOfAFormerDativeTakesTheTenseGiven) {
  TKitUtterance k("I told him to go");
  Prepare(k, {101, 52, 103, 90, 31}, {{0, 0, 6}, {2, 2, 16}});
  k.U.MakeConjunctionClause("żebyC"_cp1250, 2, 4, 1);
  EXPECT_EQ(entest::Kinds(k), "{I}:6 told {him}:9 to go");
  EXPECT_EQ(k.U.WordAt(2).GetGroup().Case, 3);
  EXPECT_EQ(k.U.WordAt(2).TextBefore, "");
  EXPECT_EQ(k.U.WordAt(4).TextBefore, ", żeby "_cp1250);
  EXPECT_EQ(k.U.WordAt(4).Tense, 1);
  EXPECT_EQ(k.U.WordAt(4).TargetVerbForm, -1);
}

TEST_F(InfinitiveClauses, ASubjectOutsideGroupsLeavesTheSharedEmptyGroupAlone) {
  TKitUtterance k("I want him to go");
  Prepare(k, {101, 31, 103, 90, 31}, {{0, 0, 6}});
  k.U.MakeConjunctionClause("żeby"_cp1250, 2, 4, 13);
  EXPECT_EQ(k.U.WordAt(2).TextBefore, ", żeby "_cp1250);
  EXPECT_EQ(k.U.WordAt(4).PersonNumber, 3);
  EXPECT_EQ(k.U.WordAt(3).GetGroup().Kind, 0);
  EXPECT_EQ(k.U.WordAt(3).GetGroup().Case, 0);
}

TEST_F(InfinitiveClauses, PretendToOpensAZeClause) {
  {
    TKitUtterance k("he pretended to sleep");
    Prepare(k, {101, 52, 90, 31}, {{0, 0, 6}});
    k.U.WordAt(1).Lemma = "pretend";
    k.U.WordAt(3).Tense = 9;
    k.U.TransferPretendTo();
    EXPECT_EQ(k.U.WordAt(2).Output, 0);
    EXPECT_EQ(k.U.WordAt(3).TextBefore, ", że "_cp1250);
    EXPECT_EQ(k.FeatureMarks(kFeatReportedClauseVerb), "0 0 0 1");
    EXPECT_EQ(k.FeatureMarks(kFeatCopiesTense), "0 0 0 1");
    EXPECT_EQ(k.FeatureMarks(kFeatCopiesPerson), "0 0 0 1");
  }
  {
    // A perfect infinitive keeps its past and takes only the person.
    TKitUtterance k("he pretended to have slept");
    Prepare(k, {101, 52, 90, 0, 53}, {{0, 0, 6}});
    k.U.WordAt(1).Lemma = "pretend";
    k.Features(3, {kFeatPerfectAuxiliary}).Features(4, {kFeatPerfectVerb});
    k.U.WordAt(3).Infinitive = 1;
    k.U.WordAt(4).Tense = 9;
    k.U.WordAt(4).Aspect = 3;
    k.U.TransferPretendTo();
    EXPECT_EQ(k.U.WordAt(4).TextBefore, ", że "_cp1250);
    EXPECT_EQ(k.U.WordAt(4).TargetVerbForm, 2);
    EXPECT_EQ(k.FeatureMarks(kFeatCopiesTense), "0 0 0 0 0");
    EXPECT_EQ(k.FeatureMarks(kFeatCopiesPerson), "0 0 0 0 1");
  }
}

struct TLinkingCase {
  const char* text;
  std::vector<int> classes;
  std::vector<TKitGroup> groups;
  int verb;
  std::vector<int> features;  // of the verb, from 41, 42, 43
  // Afterwards: the verb's features 41, 42, 43 ("T I N" when all three
  // stay) and the words and groups.
  const char* valency;
  const char* kinds;
  std::function<void(TKitUtterance&)> prepare = {};
};

std::string Valency(TKitUtterance& K, int I) {
  std::string s;
  const std::pair<int, const char*> marks[] = {
      {kFeatTransitive, "T"}, {kFeatIntransitive, "I"}, {kFeatLinkingVerb, "N"}};
  for (auto [bit, name] : marks)
    if (K.U.HasFeature(I, bit)) s += (s.empty() ? "" : " ") + std::string(name);
  return s;
}

TEST_F(InfinitiveClauses, LinkingVerbsKeepTheValencyTheirComplementShows) {
  const auto lemma = [](int I, const char* L) {
    return [I, L](TKitUtterance& k) { k.U.WordAt(I).Lemma = L; };
  };
  const std::vector<TLinkingCase> cases = {
      {"she looks happy",
       {101, 32, 21},
       {{0, 0, 6}, {2, 2, 17}},
       1,
       {41, 42, 43},
       "N",
       "{she}:6 looks {happy}:17",
       lemma(1, "look")},
      {"she looks very happy",
       {101, 32, 99, 21},
       {{0, 0, 6}, {3, 3, 17}},
       1,
       {41, 43},
       "N",
       "{she}:6 looks very {happy}:17",
       lemma(1, "look")},
      {"she looks well",
       {101, 32, 99},
       {{0, 0, 6}},
       1,
       {42, 43},
       "N",
       "{she}:6 looks well",
       lemma(1, "look")},
      // "feel cold": the person is cold, not the verb's complement.
      {"he felt cold",
       {101, 52, 21},
       {{0, 0, 6}, {2, 2, 17}},
       1,
       {41, 43},
       "T",
       "{he}:6 felt {cold}:17",
       lemma(1, "feel")},
      {"he felt cold",
       {101, 52, 21},
       {{0, 0, 6}, {2, 2, 17}},
       1,
       {43},
       "N",
       "{he}:6 felt {cold}:17",
       lemma(1, "feel")},
      // A group right after the verb is its object already.
      {"he read the book",
       {101, 52, 116, 1},
       {{0, 0, 6}, {2, 3, 0}},
       1,
       {41, 42},
       "T",
       "{he}:6 read {the book}:0"},
      // Past an adverbial phrase a transitive verb takes the group as its
      // object, unless it measures time or distance.
      {"he read in bed the letter",
       {101, 52, 90, 1, 116, 1},
       {{0, 0, 6}, {3, 3, 4}, {4, 5, 0}},
       1,
       {41, 42},
       "T",
       "{he}:6 read in {bed}:4 {the letter}:11"},
      {"he read in bed all night",
       {101, 52, 90, 1, 80, 1},
       {{0, 0, 6}, {3, 3, 4}, {4, 5, 0}},
       1,
       {41, 42},
       "I",
       "{he}:6 read in {bed}:4 {all night}:0"},
      {"he walked in the park a mile",
       {101, 52, 90, 116, 1, 117, 1},
       {{0, 0, 6}, {3, 4, 4}, {5, 6, 0}},
       1,
       {41, 42},
       "I",
       "{he}:6 walked in {the park}:4 {a mile}:0"},
      // The relative word before the verb is its object.
      {"the book which he read",
       {116, 1, 101, 101, 52},
       {{0, 1, 6}, {2, 2, 11}, {3, 3, 6}},
       4,
       {41, 42},
       "T",
       "{the book}:6 {which}:11 {he}:6 read"},
      // A to-infinitive is the object of "begin", not of "decide".
      {"he began to sing",
       {101, 52, 90, 31},
       {{0, 0, 6}},
       1,
       {41, 42},
       "T",
       "{he}:6 began to sing",
       lemma(1, "begin")},
      {"he decided to go",
       {101, 52, 90, 31},
       {{0, 0, 6}},
       1,
       {41, 42},
       "I",
       "{he}:6 decided to go",
       lemma(1, "decide")},
  };
  for (const TLinkingCase& c : cases) {
    SCOPED_TRACE(c.text);
    TKitUtterance k(c.text);
    Prepare(k, c.classes, c.groups);
    k.Features(c.verb, c.features);
    // The verb's codes: transitive first.
    k.SubrecordCodes(c.verb, {"6", "7"});
    if (c.prepare) c.prepare(k);
    k.U.ResolveLinkingVerbs();
    EXPECT_EQ(Valency(k, c.verb), c.valency);
    EXPECT_EQ(entest::Kinds(k), c.kinds);
  }
}

TEST_F(InfinitiveClauses, TheToThatTagMarksAVerbOfBothValencies) {
  TKitUtterance k("he decided to go");
  Prepare(k, {101, 52, 90, 31}, {{0, 0, 6}}).Features(1, {41, 42});
  k.U.ResolveLinkingVerbs();
  EXPECT_EQ(entest::RuleTags(k.U.WordAt(1)), "[TI_TOTHAT_31]");
}

TEST_F(InfinitiveClauses, LayWithoutAnObjectIsThePastOfLie) {
  struct TCase {
    const char* text;
    std::vector<int> classes;
    std::vector<TKitGroup> groups;
    int verb, tenseBefore;
    const char* lemma;
    int classAfter, tenseAfter;
  };
  const TCase cases[] = {
      {"she lay on the bed", {101, 52, 90, 116, 1}, {{0, 0, 6}, {3, 4, 4}}, 1, 2, "lie1", 52, 2},
      // An object, or a tense "lie" has no such form in, keeps "lay".
      {"they lay the book", {101, 52, 116, 1}, {{0, 0, 6}, {2, 3, 0}}, 1, 2, "lay", 31, 1},
      {"they will lay on the bed",
       {101, 0, 31, 90, 116, 1},
       {{0, 0, 6}, {4, 5, 4}},
       2,
       3,
       "lay",
       31,
       3},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.text);
    TKitUtterance k(c.text);
    Prepare(k, c.classes, c.groups);
    k.Features(c.verb, {41, 42});
    k.U.WordAt(c.verb).Tense = c.tenseBefore;
    k.U.ResolveLinkingVerbs();
    EXPECT_EQ(k.U.WordAt(c.verb).Lemma, c.lemma);
    EXPECT_EQ(k.U.WordAt(c.verb).ClassCode, c.classAfter);
    EXPECT_EQ(k.U.WordAt(c.verb).Tense, c.tenseAfter);
  }
}

}  // namespace
}  // namespace zendra
