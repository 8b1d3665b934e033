// The readings of -ed forms on kit utterances: the score and mark each rule
// gives, how the form is regrouped by its reading, what a question with
// AskOnly leaves, the passive participles split off their groups, and the
// meaning a participle takes by its reading.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "analysis_en/utterance_en.h"
#include "analysis_en/word_lists_en.h"
#include "kit_utterance.h"
#include "utterance/feature_catalogue.h"

namespace zendra {
namespace {

using entest::Kinds;
using entest::RuleTags;
using entest::TKitUtterance;

// One -ed form in its sentence and what ResolveEdForm makes of it. A low score speaks for the
// adjectival reading and a high one for the verbal: 0 goes with mark 1, while 100 and the fallback
// score 10 go with mark 2. Mark 0 means that the form is left undecided.
struct TEdCase {
  const char* text;
  // One class code for each word of the text, in order.
  std::vector<int> classes;
  std::vector<std::tuple<int, int, int>> groups;  // first, last, kind
  int word;                                       // the -ed form
  int score;
  int mark;
  int classAfter;
  // The rule tags expected on the form, in the order in which the rules wrote them.
  const char* tags;
  // The words with each group in braces, followed by its kind: "{the door}:0 {painted}:27" is a
  // group of kind 0 and then one of kind 27.
  const char* kinds;
  // Runs last and sets what classes and groups cannot express, such as voice, features or an
  // earlier mark. It may stay empty.
  std::function<void(TKitUtterance&)> prepare = {};
};

// K holds the words of C's text.
void Prepare(TKitUtterance& K, const TEdCase& C) {
  // Classes come first, then groups, then the case's own changes, so that prepare finds the words
  // classed and grouped and has the last say.
  K.Classes(C.classes);
  for (auto [first, last, kind] : C.groups) entest::AddKitGroup(K.U.Words(), first, last, 0, kind);
  if (C.prepare) C.prepare(K);
}

// Built once and shared by two tests: one applies the decision, the other only asks for it and
// must get the same score.
const std::vector<TEdCase>& EdCases() {
  static const std::vector<TEdCase> cases = {
      {"a painted door", {116, 51, 1}, {{2, 2, 0}}, 1, 0, 1, 51, "[ED(G)]", "a {painted door}:0"},
      {"he painted the door",
       {101, 51, 116, 1},
       {{0, 0, 0}, {2, 3, 0}},
       1,
       100,
       2,
       51,
       "[ED(ZOSP)]",
       "{he}:0 painted {the door}:0"},
      // A perfect participle is a verb and nothing changes.
      {"he has painted",
       {101, 0, 51},
       {{0, 0, 0}},
       2,
       100,
       0,
       51,
       "",
       "{he}:0 has painted",
       [](TKitUtterance& k) { k.U.WordAt(2).AddFeature(kFeatPerfectVerb); }},
      // A verbal base-or-past form keeps no mark: it may be decided again.
      {"they cut the rope",
       {101, 56, 116, 1},
       {{0, 0, 0}, {2, 3, 0}},
       1,
       100,
       0,
       35,
       "[ED(ZOSP)]",
       "{they}:0 cut {the rope}:0"},
      {"and cut", {91, 56}, {}, 1, 0, 1, 51, "[ED(C)]", "and {cut}:17"},
      // A passive participle after "be".
      {"the house was painted",
       {116, 1, 31, 51},
       {{0, 1, 0}},
       3,
       0,
       1,
       51,
       "[ED(D)]",
       "{the house}:0 was {painted}:17",
       [](TKitUtterance& k) { k.U.WordAt(3).Voice = 2; }},
      // An object after it; a transitive use drops the intransitive one.
      {"the boys painted the door",
       {116, 15, 51, 116, 1},
       {{0, 1, 0}, {3, 4, 0}},
       2,
       100,
       2,
       51,
       "[ED(MA)]",
       "{the boys}:0 painted {the door}:0",
       [](TKitUtterance& k) {
         // Both uses are set so that the object has one to drop. This table does not compare
         // features; AnObjectDropsTheIntransitiveUse checks that the intransitive one goes.
         k.U.WordAt(2).AddFeature(kFeatTransitive);
         k.U.WordAt(2).AddFeature(kFeatIntransitive);
       }},
      // Coordinated with an adjectival participle: its reading and voice.
      {"the door was opened and closed",
       {116, 1, 31, 51, 91, 51},
       {{0, 1, 0}},
       5,
       0,
       1,
       51,
       "[ED_AOP]",
       "{the door}:0 was opened and {closed}:17",
       [](TKitUtterance& k) {
         // "opened" is given as already decided: mark 1 and voice 2. "closed" follows it after
         // "and" and takes the same reading, which gives score 0 and a group of its own.
         k.U.WordAt(3).EdMark = 1;
         k.U.WordAt(3).Voice = 2;
       }},
      {"the boys had money",
       {116, 15, 51, 1},
       {{0, 1, 0}, {3, 3, 0}},
       2,
       100,
       2,
       51,
       "[ED(HAD)]",
       "{the boys}:0 had {money}:0"},
      {"the door that3 opened",
       {116, 1, 101, 51},
       {{0, 1, 0}},
       3,
       100,
       2,
       51,
       "[ED(A)]",
       "{the door}:0 that3 opened"},
      {"the man who1 painted",
       {116, 1, 101, 51},
       {{0, 1, 0}},
       3,
       100,
       2,
       51,
       "[ED(which/who)]",
       "{the man}:0 who1 painted"},
      {"the door which opened",
       {116, 1, 101, 51},
       {{0, 1, 0}},
       3,
       100,
       2,
       51,
       "[ED(which)]",
       "{the door}:0 which opened"},
      {"the door painted by him",
       {116, 1, 51, 90, 103},
       {{0, 1, 0}, {4, 4, 4}},
       2,
       0,
       1,
       51,
       "[ED(N1)]",
       "{the door}:0 {painted}:27 by {him}:4"},
      // A transitive-only form: verbal before its object, else adjectival.
      {"the man painted quickly the door",
       {116, 1, 51, 99, 116, 1},
       {{0, 1, 0}, {4, 5, 0}},
       2,
       100,
       2,
       51,
       "[ED(N2)]",
       "{the man}:0 painted quickly {the door}:0",
       [](TKitUtterance& k) { k.U.WordAt(2).AddFeature(kFeatTransitive); }},
      {"the door painted yesterday",
       {116, 1, 51, 99},
       {{0, 1, 0}},
       2,
       0,
       1,
       51,
       "[ED(T)_A]",
       "{the door}:0 {painted}:27 yesterday",
       [](TKitUtterance& k) { k.U.WordAt(2).AddFeature(kFeatTransitive); }},
      // The first and the last word decide without fault.
      {"signed", {51}, {}, 0, 0, 1, 51, "[ED(C)]", "{signed}:17"},
      {"signed",
       {51},
       {},
       0,
       100,
       2,
       51,
       "[ED(V1)]",
       "signed",
       [](TKitUtterance& k) { k.U.AfterCommaQuote = true; }},
      {"the door painted",
       {116, 1, 51},
       {{0, 1, 0}},
       2,
       10,
       2,
       51,
       "[ED_ELSE][ED(V)]",
       "{the door}:0 painted"},
      // After a prepositional phrase that follows a passive participle.
      {"letters written in ink signed",
       {15, 53, 90, 1, 51},
       {{0, 0, 0}, {3, 3, 4}},
       4,
       10,
       2,
       51,
       "[ED_PO_PASSIVE+GNP] [EDPOGNP] [ED_ELSE][ED(V)]",
       "{letters}:0 written in {ink}:4 signed",
       [](TKitUtterance& k) { k.U.WordAt(1).Voice = 2; }},
      {"in a box sealed",
       {90, 116, 1, 51},
       {{1, 2, 4}},
       3,
       0,
       1,
       51,
       "[ED(NOGNB)]",
       "in {a box}:4 {sealed}:27"},
  };
  return cases;
}

TEST(EdForms, ScoreMarkAndGroups) {
  for (const TEdCase& c : EdCases()) {
    SCOPED_TRACE(c.text);
    // A new kit for each case, because ResolveEdForm changes marks, classes and groups.
    TKitUtterance k(c.text);
    Prepare(k, c);
    EXPECT_EQ(k.U.ResolveEdForm(c.word, false), c.score);
    const TWypSlowoEn& w = k.U.WordAt(c.word);
    EXPECT_EQ(w.EdMark, c.mark);
    // Mostly the class stays as it was; "cut" in "they cut the rope" goes from 56 to 35, and in
    // "and cut" from 56 to 51.
    EXPECT_EQ(w.ClassCode, c.classAfter);
    EXPECT_EQ(RuleTags(w), c.tags);
    EXPECT_EQ(Kinds(k), c.kinds);
  }
}

TEST(EdForms, AnObjectDropsTheIntransitiveUse) {
  for (bool transitive : {true, false}) {
    TKitUtterance k("the boys painted the door");
    k.Classes({116, 15, 51, 116, 1});
    entest::AddKitGroup(k.U.Words(), 0, 1, 0, 0);
    entest::AddKitGroup(k.U.Words(), 3, 4, 0, 0);
    if (transitive) k.U.WordAt(2).AddFeature(kFeatTransitive);
    k.U.WordAt(2).AddFeature(kFeatIntransitive);
    k.U.ResolveEdForm(2, false);
    EXPECT_EQ(RuleTags(k.U.WordAt(2)), "[ED(MA)]");
    // The same rule fires in both rounds, but a form without the transitive use keeps its
    // intransitive one, or it would be left with neither.
    EXPECT_EQ(k.U.HasFeature(2, kFeatIntransitive), !transitive);
  }
}

TEST(EdForms, AskOnlyChangesNothingButTwoTags) {
  for (const TEdCase& c : EdCases()) {
    SCOPED_TRACE(c.text);
    TKitUtterance k(c.text);
    Prepare(k, c);
    const std::string kinds = Kinds(k);
    const TWypSlowoEn& w = k.U.WordAt(c.word);
    // Copies taken before the call. w is a reference, so reading it afterwards shows whatever the
    // call changed.
    const int mark = w.EdMark, cls = w.ClassCode;
    const auto features = w.Features;
    // Asking must give the very score that deciding gives, for every case of the table.
    EXPECT_EQ(k.U.ResolveEdForm(c.word, true), c.score);
    EXPECT_EQ(w.EdMark, mark);
    EXPECT_EQ(w.ClassCode, cls);
    EXPECT_TRUE(w.Features == features);
    EXPECT_EQ(Kinds(k), kinds);
    // The two allowed tags are cut out and only blanks may remain. For "letters written in ink
    // signed" they are the tags written before the decision itself; "[ED_ELSE][ED(V)]" must be
    // missing.
    std::string tags = RuleTags(w);
    for (const char* allowed : {"[ED_PO_PASSIVE+GNP]", "[EDPOGNP]"}) {
      const std::size_t at = tags.find(allowed);
      if (at != std::string::npos) tags.erase(at, std::string(allowed).size());
    }
    EXPECT_EQ(tags.find_first_not_of(' '), std::string::npos) << RuleTags(w);
  }
}

// A mark set earlier settles the score at once: 2 gives 100 and 1 gives 0. No rule tag is written
// and the groups stay, so "painted" remains outside the group of "door", whereas the undecided
// form in the table is drawn into it.
TEST(EdForms, ADecidedMarkIsKept) {
  for (int mark : {1, 2}) {
    TKitUtterance k("a painted door");
    k.Classes({116, 51, 1});
    entest::AddKitGroup(k.U.Words(), 2, 2, 0, 0);
    k.U.WordAt(1).EdMark = static_cast<std::uint8_t>(mark);
    EXPECT_EQ(k.U.ResolveEdForm(1, false), mark == 2 ? 100 : 0);
    EXPECT_EQ(RuleTags(k.U.WordAt(1)), "");
    EXPECT_EQ(Kinds(k), "a painted {door}:0");
  }
}

TEST(EdForms, VerbalFormLeavesTheGroupAndTheNounComesBack) {
  // "iron" was read as an adjective before the participle.
  TKitUtterance k("the big iron painted the door");
  // The first group wrongly reaches over the participle, words 0 to 3. Once "painted" proves
  // verbal the group ends at word 2, and "iron" has to serve as its head.
  k.Classes({116, 21, 21, 51, 116, 1});
  entest::AddKitGroup(k.U.Words(), 0, 3, 0, 0);
  entest::AddKitGroup(k.U.Words(), 4, 5, 0, 0);
  // This saved class is what lets "iron" become a noun again.
  k.U.WordAt(2).SavedClass = 2;
  EXPECT_EQ(k.U.ResolveEdForm(3, false), 100);
  EXPECT_EQ(RuleTags(k.U.WordAt(3)), "[ED(MA)]");
  EXPECT_EQ(Kinds(k), "{the big iron}:0 painted {the door}:0");
  EXPECT_EQ(k.U.WordAt(2).PartOfSpeech, kPosNoun);
  EXPECT_TRUE(k.U.HasFeature(2, kFeatGroupHead));

  // Without the saved noun class it stays an adjective.
  TKitUtterance plain("the big red painted the door");
  // Same classes and groups as above, but no SavedClass is set, so word 2 keeps class 21.
  plain.Classes({116, 21, 21, 51, 116, 1});
  entest::AddKitGroup(plain.U.Words(), 0, 3, 0, 0);
  entest::AddKitGroup(plain.U.Words(), 4, 5, 0, 0);
  plain.U.ResolveEdForm(3, false);
  EXPECT_EQ(plain.U.WordAt(2).ClassCode, 21);
}

TEST(EdForms, PassiveParticiplesLeaveTheGroupTheyOpen) {
  for (int voice : {2, 0}) {
    SCOPED_TRACE(voice);
    TKitUtterance k("the painted door");
    k.Classes({116, 51, 1});
    entest::AddKitGroup(k.U.Words(), 1, 2, 0, 0);
    // The participle is adjectival in both rounds, so the voice alone decides. With voice 2 it
    // gets a group of its own, kind 28, and "door" keeps the old kind 0; with voice 0 the group
    // stays whole.
    k.U.WordAt(1).EdMark = 1;
    k.U.WordAt(1).Voice = voice;
    k.U.DetachPassiveParticiples();
    EXPECT_EQ(Kinds(k), voice == 2 ? "the {painted}:28 {door}:0" : "the {painted door}:0");
  }
}

// A participle with several readings, the state it is in, and the class it must have once a
// meaning is chosen.
struct TMeaningCase {
  const char* text;
  int word;
  std::vector<std::pair<int, int>> readings;
  std::function<void(TKitUtterance&)> prepare;
  int classAfter;
};

TEST(EdForms, MeaningsOfParticiples) {
  // These helpers build the prepare step of a row. They capture by value, because the returned
  // function runs after the helper has ended.
  const auto ingMark = [](int I, int M) {
    return [I, M](TKitUtterance& k) { k.U.WordAt(I).IngMark = static_cast<std::uint8_t>(M); };
  };
  const auto feature = [](int I, int F) {
    return [I, F](TKitUtterance& k) { k.U.WordAt(I).AddFeature(F); };
  };
  const auto both = [](std::function<void(TKitUtterance&)> A,
                       std::function<void(TKitUtterance&)> B) {
    return [A, B](TKitUtterance& k) {
      A(k);
      B(k);
    };
  };
  // The order of the readings alone does not decide: "swimming" lists its verb reading 41 first,
  // yet IngMark 2 picks the noun, class 1. "a painted" ends as 21 whether 21 is listed first or
  // second, unless EdMark 2 or the perfect feature asks for the verb.
  const TMeaningCase cases[] = {
      {"swimming", 0, {{41, 1}, {1, 1}}, ingMark(0, 2), 1},
      {"swimming", 0, {{41, 1}, {1, 1}}, ingMark(0, 1), 41},
      // A verb use goes before the verbal noun.
      {"running", 0, {{41, 1}, {1, 1}}, both(ingMark(0, 2), feature(0, kFeatContinuousVerb)), 41},
      {"running", 0, {{41, 1}, {1, 1}}, both(ingMark(0, 2), feature(0, kFeatIngAsVerb)), 41},
      {"finished", 0, {{21, 1}, {51, 1}}, feature(0, kFeatAfterHaving), 51},
      // Verb and adjective meanings: a verb after "had", with the
      // participle's class.
      {"had painted", 1, {{51, 1}, {21, 1}}, {}, 53},
      {"a painted", 1, {{51, 1}, {21, 1}}, {}, 21},
      {"a painted", 1, {{21, 1}, {51, 1}}, [](TKitUtterance& k) { k.U.WordAt(1).EdMark = 2; }, 51},
      {"a painted", 1, {{21, 1}, {51, 1}}, feature(1, kFeatPerfectVerb), 51},
  };
  for (const TMeaningCase& c : cases) {
    SCOPED_TRACE(std::string(c.text) + " " + std::to_string(c.readings[0].first));
    TKitUtterance k(c.text);
    k.Readings(c.word, c.readings);
    TWypSlowoEn& w = k.U.WordAt(c.word);
    // Start values that differ from the cleared ones, so that a reset to 0 and -1 can be seen.
    w.TargetNumber = 1;
    w.TargetGender = 4;
    // The row "had painted" has an empty function, and calling an empty std::function throws.
    if (c.prepare) c.prepare(k);
    k.U.ChooseMeaningsOfParticiples();
    EXPECT_EQ(w.ClassCode, c.classAfter);
    // Only the noun reading drops the verbal noun's neuter singular.
    const bool noun = c.classAfter == 1;
    EXPECT_EQ(w.TargetNumber, noun ? 0 : 1);
    EXPECT_EQ(w.TargetGender, noun ? -1 : 4);
  }
}

TEST(EdForms, PrepositionListHoldsItsItems) {
  // Each item is enclosed in angle brackets, so counting the opening ones counts the items.
  EXPECT_EQ(std::count(kEnglishPrepositions.begin(), kEnglishPrepositions.end(), '<'), 248);
  EXPECT_TRUE(kEnglishPrepositions.starts_with("<aboard><about>"));
  EXPECT_TRUE(kEnglishPrepositions.ends_with("<within the compass of><without>"));
  // Odd spellings belong to the list as they stand. Searching with both brackets finds a whole
  // item, not a part of a longer one.
  for (const char* odd : {"<abrest of>", "<non obs.>", "<o'>", "<'til>"})
    EXPECT_NE(kEnglishPrepositions.find(odd), std::string_view::npos) << odd;
}

}  // namespace
}  // namespace zendra
