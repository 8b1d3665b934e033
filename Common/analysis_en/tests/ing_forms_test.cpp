// The readings of -ing forms on kit utterances: which mark an -ing form
// takes and by which rule, how a verbal noun and an adjectival participle
// are regrouped, and the kind the nominal group after the form gets.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "analysis_en/utterance_en.h"
#include "foundation/text_literal.h"
#include "kit_utterance.h"
#include "utterance/feature_catalogue.h"

namespace zendra {
namespace {

using entest::Kinds;
using entest::RuleTags;
using entest::TKitUtterance;

// One -ing form to resolve: the utterance to build, then what ResolveIngForm must leave on it.
// Word positions count from 0 and punctuation takes a position too, so in "Having finished , he
// left" the comma is word 2 and has class -1.
struct TIngCase {
  const char* text;
  std::vector<int> classes;
  std::vector<std::tuple<int, int, int>> groups;  // first, last, kind
  int word;                                       // the -ing form
  // Expected IngMark: 1 for an adjectival participle, 2 for a verbal noun, 3 for an adverbial
  // participle, 0 when no reading was chosen.
  int mark;
  // Compared as one exact string, so the order of the tags counts. An empty string does not mean
  // that nothing was decided: "he came running" gets mark 1 and leaves no tag.
  const char* tags;
  // Shows regrouping as well as kinds: a group {2, 3, 11} over "reading books" that comes out as
  // "{reading}:11 {books}:41" has been split in two.
  const char* kinds;
  // For whatever classes and groups cannot express, such as features, lemmas and subrecord codes.
  // Left empty, it is skipped.
  std::function<void(TKitUtterance&)> prepare = {};
};

// Returns a function, so that a table row can name features before its utterance exists. Bits is
// captured by copy because the function runs long after this call has returned.
std::function<void(TKitUtterance&)> Features(int I, std::vector<int> Bits) {
  return [I, Bits](TKitUtterance& k) {
    for (int bit : Bits) k.U.WordAt(I).AddFeature(bit);
  };
}

// K holds the words of C's text.
void Resolve(TKitUtterance& K, const TIngCase& C) {
  K.Classes(C.classes);
  for (auto [first, last, kind] : C.groups) entest::AddKitGroup(K.U.Words(), first, last, 0, kind);
  // Runs after the classes and groups are in place and before the pass, so a case can build on
  // both and the pass sees what it sets.
  if (C.prepare) C.prepare(K);
  K.U.ResolveIngForm(C.word);
}

// Each case gets a fresh utterance, so no mark, feature or split group carries over to the next.
// The checks are non-fatal: a failing case is reported under its text and the rest still run.
void ExpectIngCases(const std::vector<TIngCase>& Cases) {
  for (const TIngCase& c : Cases) {
    SCOPED_TRACE(c.text);
    TKitUtterance k(c.text);
    Resolve(k, c);
    EXPECT_EQ(k.U.WordAt(c.word).IngMark, c.mark);
    EXPECT_EQ(RuleTags(k.U.WordAt(c.word)), c.tags);
    EXPECT_EQ(Kinds(k), c.kinds);
  }
}

// The "having" rows carry the same tag with marks 3 and 2, so the tag alone does not tell the
// reading. The grouping differs too: after the preposition "finished" gets a group of its own, of
// kind 0, while the adverbial one stays outside groups.
TEST(IngForms, MarksBeforeTheGroupRules) {
  ExpectIngCases({
      // A perfect participle: adverbial, nominal after a preposition.
      {"Having finished , he left",
       {0, 51, -1, 101, 52},
       {{3, 3, 0}},
       1,
       3,
       "[ING_HAVING (D)]",
       "Having finished , {he}:0 left",
       Features(1, {kFeatAfterHaving})},
      {"after having finished",
       {90, 0, 51},
       {},
       2,
       2,
       "[ING_HAVING (D)]",
       "after having {finished}:0",
       Features(2, {kFeatAfterHaving})},
      {"swimming - the sport",
       {41, -1, 116, 1},
       {{0, 0, 0}, {2, 3, 0}},
       0,
       2,
       "[ING_- (S)]",
       "{swimming}:0 - {the sport}:0"},
      {"he came and , smiling",
       {101, 52, 91, -1, 41},
       {{0, 0, 0}, {4, 4, 0}},
       4,
       3,
       "[AND_,_ING (D)]",
       "{he}:0 came and , {smiling}:0"},
      // Outside nominal groups nothing decides.
      {"he went on smiling", {101, 52, 99, 41}, {{0, 0, 0}}, 3, 0, "", "{he}:0 went on smiling"},
  });
}

// No group is added here, so the dash rule has to work for a word outside nominal groups, and with
// the dash as the word before or the word after. The long dash is converted to cp1250, in which it
// is a single byte, unlike in UTF-8.
TEST(IngForms, DashOnEitherSide) {
  for (const std::string& dash : {std::string("-"), std::string("—"_cp1250)}) {
    for (bool before : {true, false}) {
      const std::string text = before ? "the " + dash + " reading" : "reading " + dash + " the";
      SCOPED_TRACE(text);
      TKitUtterance k(text);
      const int i = before ? 2 : 0;
      k.Classes(before ? std::vector<int>{116, -1, 41} : std::vector<int>{41, -1, 116});
      k.U.ResolveIngForm(i);
      EXPECT_EQ(k.U.WordAt(i).IngMark, 2);
      EXPECT_EQ(RuleTags(k.U.WordAt(i)), "[ING_- (S)]");
    }
  }
}

// The continuous-verb feature has to win over both the nominal group around "reading" and its
// transitive feature. The untouched state is checked three ways: mark 0, an empty trace, and a
// group gender still at -1.
TEST(IngForms, ContinuousTenseIsLeftAlone) {
  TKitUtterance k("I am reading");
  k.Classes({101, 31, 41});
  entest::AddKitGroup(k.U.Words(), 2, 2, 0, 0);
  k.U.WordAt(2).AddFeature(kFeatContinuousVerb);
  k.U.WordAt(2).AddFeature(kFeatTransitive);
  k.U.ResolveIngForm(2);
  EXPECT_EQ(k.U.WordAt(2).IngMark, 0);
  EXPECT_EQ(k.U.WordAt(2).RuleTrace, "");
  EXPECT_EQ(k.U.WordAt(2).GetGroup().Gender, -1);
}

TEST(IngForms, FirstWordOfItsGroup) {
  // Keeps only the pointer L, so the text must outlive the returned function; the string literals
  // passed here do.
  const auto lemma = [](int I, const char* L) {
    return [I, L](TKitUtterance& k) { k.U.WordAt(I).Lemma = L; };
  };
  // What precedes the group steers the reading: a verb, a preposition, a noun or nothing. When a
  // verbal noun is split off, it takes the kind of the old group and the rest becomes kind 41: {1,
  // 2, 4} over "reading books" gives "{reading}:4 {books}:41". A group read as an adjective before
  // its noun, as in "sleeping dogs", is not split.
  ExpectIngCases({
      {"he came running",
       {101, 52, 41},
       {{0, 0, 0}, {2, 2, 0}},
       2,
       1,
       "",
       "{he}:0 came {running}:0",
       lemma(1, "come")},
      {"he likes swimming",
       {101, 32, 41},
       {{0, 0, 0}, {2, 2, 0}},
       2,
       2,
       "",
       "{he}:0 likes {swimming}:0"},
      // An intransitive form before a plural noun after a verb; the group
      // stays whole.
      {"he likes sleeping dogs",
       {101, 32, 41, 15},
       {{0, 0, 0}, {2, 3, 0}},
       2,
       1,
       "[ING_I] [CZAS_ING_RZECZPL (S/A)]",
       "{he}:0 likes {sleeping dogs}:0",
       Features(2, {kFeatIntransitive})},
      // Otherwise a verbal noun: its own group, of the kind of the rest,
      // which becomes its complement.
      {"he likes reading books",
       {101, 32, 41, 15},
       {{0, 0, 0}, {2, 3, 11}},
       2,
       2,
       "[CZAS_ING_RZECZPL (S/A)]",
       "{he}:0 likes {reading}:11 {books}:41"},
      {"after reading books",
       {90, 41, 15},
       {{1, 2, 4}},
       1,
       2,
       "[PRZYIMEK_ING_I (S?)]",
       "after {reading}:4 {books}:41"},
      // After a noun: a postposed participle split off the group after it.
      {"the man reading books",
       {116, 1, 41, 15},
       {{0, 1, 0}, {2, 3, 0}},
       2,
       1,
       "[ING_TI] [ING_RZECZZAIMEK (A)] [BG_ING_MIEDZYGN]",
       "{the man}:0 {reading}:27 {books}:40",
       [](TKitUtterance& k) {
         // The form has both valencies, so the order of its codes decides: "6" first gives the tag
         // ING_TI, "7" first, as in the next case, gives ING_IT. The outer call builds the
         // function and the (k) runs it at once.
         Features(2, {kFeatTransitive, kFeatIntransitive})(k);
         k.SubrecordCodes(2, {"6", "7"});
       }},
      {"the man reading",
       {116, 1, 41},
       {{0, 1, 0}, {2, 2, 0}},
       2,
       1,
       "[ING_IT] [ING_RZECZZAIMEK (A)] [ING_SAM_GN]",
       "{the man}:0 {reading}:27",
       [](TKitUtterance& k) {
         // Same features as in the case before with the codes swapped. Mark 1 and kind 27 for
         // "reading" come out the same; the valency tag changes.
         Features(2, {kFeatTransitive, kFeatIntransitive})(k);
         k.SubrecordCodes(2, {"7", "6"});
       }},
      // A noun-group "building" after a noun stays a noun.
      {"the house building",
       {116, 1, 41},
       {{0, 1, 0}, {2, 2, 0}},
       2,
       2,
       "[ING_RZECZZAIMEK (A)] [ING_SAM_GN]",
       "{the house}:0 {building}:27"},
      {"swimming is healthy",
       {41, 31, 21},
       {{0, 0, 0}},
       0,
       2,
       "[ING_CZAS (S)]",
       "{swimming}:0 is healthy",
       Features(0, {kFeatClauseStart})},
  });
}

// The feature kFeatClauseStart is set by hand on each form. For a form alone in its group the
// words after it decide: with "he met" to follow, "walking" is adverbial, mark 3, with or without
// the comma. For a longer group number decides: "water" agrees with "is", so "running" is its
// adjective, mark 1; plural "books" does not agree with "helps", so "reading" is the subject, mark
// 2, and the group is split.
TEST(IngForms, AtTheStartOfAClause) {
  ExpectIngCases({
      {"walking home , he met her",
       {41, 99, -1, 101, 52, 103},
       {{0, 0, 0}, {3, 3, 0}, {5, 5, 0}},
       0,
       3,
       "",
       "{walking}:0 home , {he}:0 met {her}:0",
       Features(0, {kFeatClauseStart})},
      {"walking he met her",
       {41, 101, 52, 103},
       {{0, 0, 0}, {1, 1, 6}, {3, 3, 0}},
       0,
       3,
       "[NOWEZDANIE_ING_GNB_V (S)]",
       "{walking}:0 {he}:6 met {her}:0",
       Features(0, {kFeatClauseStart})},
      // Nothing finite follows: a verbal noun.
      {"walking home",
       {41, 99},
       {{0, 0, 0}},
       0,
       2,
       "",
       "{walking}:0 home",
       Features(0, {kFeatClauseStart})},
      // The group goes on: its head agrees with the verb after it, or not.
      {"running water is cold",
       {41, 1, 32, 21},
       {{0, 1, 0}},
       0,
       1,
       "",
       "{running water}:0 is cold",
       Features(0, {kFeatClauseStart})},
      {"he said that reading books helps",
       {101, 52, 91, 41, 15, 32},
       {{0, 0, 6}, {3, 4, 6}},
       3,
       2,
       "",
       "{he}:6 said that {reading}:0 {books}:6 helps",
       Features(3, {kFeatClauseStart})},
  });
}

TEST(IngForms, VerbalNounOfASubjectHandsOnTheClauseStart) {
  for (int kind : {6, 11}) {
    SCOPED_TRACE(kind);
    TKitUtterance k("he said that reading books helps");
    // Resolve is called directly, so the mark, tags and kinds in this case are not compared; the
    // checks below replace them.
    Resolve(k, {"he said that reading books helps",
                {101, 52, 91, 41, 15, 32},
                {{0, 0, 6}, {3, 4, kind}},
                3,
                2,
                "",
                "",
                Features(3, {kFeatClauseStart})});
    // With kind 6 the mark moves from word 3, "reading", to word 4, "books"; with kind 11 it stays
    // on word 3. The 1 at word 0 does not come from this case, which sets the feature on word 3
    // alone.
    EXPECT_EQ(k.FeatureMarks(kFeatClauseStart), kind == 6 ? "1 0 0 0 1 0" : "1 0 0 1 0 0");
    EXPECT_EQ(Kinds(k), kind == 6 ? "{he}:6 said that {reading}:0 {books}:6 helps"
                                  : "{he}:6 said that {reading}:11 {books}:41 helps");
    // Neuter singular in Polish.
    EXPECT_EQ(k.U.WordAt(3).TargetNumber, 1);
    EXPECT_EQ(k.U.WordAt(3).TargetGender, 4);
  }
}

// The neighbours decide here: a comma after the clause gives 3, a noun joined by "and" or the word
// "worth" gives 2, and "so" leaves the fallback ING_ELSE with 1. At the end of a longer group,
// "the singing" is a noun, 2, but "something more interesting" ends in an adjective, 1.
TEST(IngForms, InsideAClauseAndAtTheEndOfAGroup) {
  ExpectIngCases({
      {"he left , slamming the door",
       {101, 52, -1, 41, 116, 1},
       {{0, 0, 0}, {3, 3, 0}, {4, 5, 0}},
       3,
       3,
       "[VSZ_,_ING (D)]",
       "{he}:0 left , {slamming}:0 {the door}:40"},
      {"books and reading",
       {15, 91, 41},
       {{0, 0, 0}, {2, 2, 0}},
       2,
       2,
       "[RZECZ_AO_ING (S)]",
       "{books}:0 and {reading}:0"},
      {"it is worth reading",
       {101, 31, 21, 41},
       {{0, 0, 0}, {3, 3, 0}},
       3,
       2,
       "[ING_WORTH (S)]",
       "{it}:0 is worth {reading}:0"},
      {"he was so charming",
       {101, 31, 99, 41},
       {{0, 0, 0}, {3, 3, 0}},
       3,
       1,
       "[ING_ELSE (A)]",
       "{he}:0 was so {charming}:0"},
      {"something more interesting",
       {101, 99, 41},
       {{0, 2, 0}},
       2,
       1,
       "",
       "{something more interesting}:0"},
      {"he liked the singing",
       {101, 52, 116, 41},
       {{0, 0, 0}, {2, 3, 0}},
       3,
       2,
       "[ING_KONCZY_GN (S)]",
       "{he}:0 liked {the singing}:0"},
  });
}

TEST(IngForms, TheFollowing) {
  // At the end: an adjectival group, neuter plural.
  TKitUtterance end("he read the following");
  // "the singing" in the test above has the same classes and the same group at words 2 to 3, yet
  // gets mark 2.
  end.Classes({101, 52, 116, 41});
  entest::AddKitGroup(end.U.Words(), 2, 3, 0, 0);
  end.U.ResolveIngForm(3);
  EXPECT_EQ(end.U.WordAt(3).IngMark, 1);
  EXPECT_EQ(RuleTags(end.U.WordAt(3)), "");
  EXPECT_EQ(end.U.WordAt(3).GetGroup().Gender, 4);
  EXPECT_EQ(end.U.WordAt(3).GetGroup().Number, 2);

  // Inside a group: the group keeps its values; an intransitive use wins.
  TKitUtterance inside("the following day");
  inside.Classes({116, 41, 1});
  TWypGrupaEn& group = entest::AddKitGroup(inside.U.Words(), 0, 2, 0, 0);
  // Values unlike the 4 and 2 written in the first half, so an overwrite would show.
  group.Gender = 1;
  group.Number = 1;
  // Both valencies and no subrecord codes: the form counts as intransitive, with the tag ING_IT,
  // and loses its transitive feature.
  inside.U.WordAt(1).AddFeature(kFeatTransitive);
  inside.U.WordAt(1).AddFeature(kFeatIntransitive);
  inside.U.ResolveIngForm(1);
  EXPECT_EQ(inside.U.WordAt(1).IngMark, 1);
  EXPECT_EQ(RuleTags(inside.U.WordAt(1)), "[ING_IT] [ING_WSRODKU_GN (A)]");
  EXPECT_EQ(group.Gender, 1);
  EXPECT_EQ(group.Number, 1);
  EXPECT_FALSE(inside.U.HasFeature(1, kFeatTransitive));
}

TEST(IngForms, AMarkAlreadySetIsKept) {
  TKitUtterance k("the following day");
  k.Classes({116, 41, 1});
  entest::AddKitGroup(k.U.Words(), 0, 2, 0, 0);
  // Without this the same words get mark 1, as the test above shows, so a 2 afterwards proves that
  // the rules did not decide again.
  k.U.WordAt(1).IngMark = 2;
  k.U.ResolveIngForm(1);
  EXPECT_EQ(k.U.WordAt(1).IngMark, 2);
  EXPECT_EQ(RuleTags(k.U.WordAt(1)), "");
  // The verbal-noun steps still ran.
  EXPECT_EQ(k.U.WordAt(1).TargetGender, 4);
  EXPECT_EQ(k.U.WordAt(1).TargetNumber, 1);
}

// Calls the complement step by itself with the mark set by hand. The new kind depends on the mark
// and on the class of the word after: under mark 2 the pronoun "him" gives 41 and the adjective
// "red" 43, while "red" under mark 1 gives 42. "being king" also sets the group's case, to 1.
TEST(IngForms, ComplementOfTheForm) {
  struct {
    const char* text;
    std::vector<int> classes;
    int kind;  // of the group after the word
    int ingMark;
    int expected;
    int expectedCase;
  } const cases[] = {
      {"seeing him", {41, 103}, 0, 3, 40, 0},
      {"seeing red", {41, 21}, 11, 1, 42, 0},
      {"seeing him", {41, 103}, 27, 2, 41, 0},
      {"seeing red", {41, 21}, 0, 2, 43, 0},
      {"being king", {41, 1}, 0, 2, 40, 1},
      // Another kind, or no reading of the word: nothing.
      {"seeing him", {41, 103}, 6, 3, 6, 0},
      {"seeing him", {41, 103}, 0, 0, 0, 0},
  };
  for (const auto& c : cases) {
    // The texts repeat, "seeing him" with kinds 0, 27 and 6, so the kind is added to the trace.
    SCOPED_TRACE(std::string(c.text) + " " + std::to_string(c.kind));
    TKitUtterance k(c.text);
    k.Classes(c.classes);
    // The group covers word 1 alone, which keeps the -ing form at word 0 outside nominal groups,
    // as the step requires.
    TWypGrupaEn& group = entest::AddKitGroup(k.U.Words(), 1, 1, 0, c.kind);
    k.U.WordAt(0).IngMark = static_cast<std::uint8_t>(c.ingMark);
    k.U.MarkComplementOfIngForm(0);
    EXPECT_EQ(group.Kind, c.expected);
    EXPECT_EQ(group.Case, c.expectedCase);
  }
  // A word inside a nominal group has no complement.
  TKitUtterance k("seeing him go");
  entest::AddKitGroup(k.U.Words(), 0, 1, 0, 0);
  TWypGrupaEn& after = entest::AddKitGroup(k.U.Words(), 2, 2, 0, 0);
  // In the first row of the table mark 3 turns a following group of kind 0 into 40; here word 0
  // lies inside a group and the kind stays 0.
  k.U.WordAt(0).IngMark = 3;
  k.U.MarkComplementOfIngForm(0);
  EXPECT_EQ(after.Kind, 0);
}

}  // namespace
}  // namespace zendra
