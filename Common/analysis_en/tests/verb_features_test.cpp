// The verb-feature passes on kit utterances, after the verb groups and the
// subjects as the driver runs them: default tense, person-number and
// imperatives, agreement with the subject and the form of address, and
// the features a coordinated verb takes over.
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

using entest::TKitUtterance;

// Tests that run BuildVerbGroups use this fixture for its dictionary entries; the plain TESTs
// below call a single other pass on words prepared by hand.
class VerbFeatures : public entest::TVerbGroupsFixtureTest {};

// The chain shows each word as form/class, followed by the marks that are set: pn is the
// person-number, vt the tense, va the aspect. "come/31 pn=2 vt=7 va=1" is thus class 31,
// person-number 2, tense 7, aspect 1. An auxiliary that has been switched off shows class 0.
struct TFeatureCase {
  const char* text;
  std::vector<int> classes;
  std::vector<std::pair<int, int>> groups;  // nominal groups; a plural one for "boys"
  const char* chain;
  // Optional last step of the setup, for a lemma or an archaic mark. It runs after the classes and
  // groups are set and before the first pass.
  std::function<void(TKitUtterance&)> prepare = {};
};

// The passes from the infinitive marks to the given one, in the driver's
// order, the ones between that these rows do not need left out.
void RunToFeatures(TKitUtterance& K, bool Agree) {
  // The order matters: the verb groups first decide which word carries the features, and the later
  // steps work on that word.
  K.U.MarkInfinitives();
  K.U.BuildVerbGroups();
  K.U.MarkSubjectGroups();
  K.U.SetYouPersonAndGender();
  // The verb groups can leave tense and person-number open, as for a base form after "do". They
  // are filled in by the time this step is done: "do come" ends with pn=12456 vt=1.
  K.U.CompleteVerbFeatures();
  // Agreement comes last because it narrows a set of slots that must already be there. Without it
  // "they come" keeps pn=12456, every slot but the third person singular.
  if (Agree) K.U.AgreeVerbsWithSubjects();
}

void ExpectFeatures(const std::vector<TFeatureCase>& Cases, bool Agree) {
  for (const TFeatureCase& c : Cases) {
    SCOPED_TRACE(c.text);
    TKitUtterance k(c.text);
    k.Classes(c.classes);
    for (auto [first, last] : c.groups) {
      TWypGrupaEn& g = entest::AddKitGroup(k.U.Words(), first, last, 0, 0);
      // The number comes from the spelling of the last word: "boys" and "apples" make their groups
      // plural. A new row with a singular noun in -s would get a plural group too.
      if (k.U.WordAt(last).Form.ends_with("s")) g.Number = 2;
    }
    // Rows without a prepare step hold an empty function, and calling that would throw.
    if (c.prepare) c.prepare(k);
    RunToFeatures(k, Agree);
    EXPECT_EQ(entest::Chain(k), c.chain);
  }
}

// Tense 7 is the imperative. "come" gets it without a subject or after "please", and "let" gets it
// before its object pronoun, even after "he said". The rows stop before agreement, so pn still
// shows the whole set a form allows: 3 for "comes", 12456 for "come".
TEST_F(VerbFeatures, DefaultsAndImperatives) {
  ExpectFeatures(
      {
          {"come here", {31, 99}, {}, "come/31 pn=2 vt=7 va=1 | here/99"},
          {"he said please come",
           {101, 52, 86, 31},
           {{0, 0}},
           "he/101 | said/52 vt=2 va=1 | please/86 | come/31 pn=2 vt=7 va=1"},
          // Governed by a "do" after "please"; a plain "do" leaves the present.
          {"he said please do come",
           {101, 52, 86, 31, 31},
           {{0, 0}},
           "he/101 | said/52 vt=2 va=1 | please/86 | do/0 +38 | come/31 pn=2 vt=7 va=1 +32"},
          {"he said do come",
           {101, 52, 31, 31},
           {{0, 0}},
           "he/101 | said/52 vt=2 va=1 | do/0 +38 | come/31 pn=12456 vt=1 va=1 +32"},
          {"they come", {101, 31}, {{0, 0}}, "they/101 | come/31 pn=12456 vt=1 va=1"},
          {"they be", {101, 31}, {{0, 0}}, "they/101 | be/31 pn=123456 vt=1 va=1"},
          {"he comes", {101, 32}, {{0, 0}}, "he/101 | comes/32 pn=3 vt=1 va=1"},
          // A base-or-past form: past after a third person singular.
          {"they put it there",
           {101, 35, 101, 99},
           {{0, 0}, {2, 2}},
           "they/101 | put/35 vt=1 va=1 | it/101 | there/99"},
          {"he put it there",
           {101, 35, 101, 99},
           {{0, 0}, {2, 2}},
           "he/101 | put/35 vt=2 va=1 | it/101 | there/99"},
          {"let him go",
           {35, 103, 31},
           {{1, 1}},
           "let/35 vt=7 | him/103 | go/31 pn=12456 vt=1 va=1 inf=1"},
          {"he said let him go",
           {101, 52, 35, 103, 31},
           {{0, 0}, {3, 3}},
           "he/101 | said/52 vt=2 va=1 | let/35 vt=7 | him/103 | go/31 pn=12456 vt=1 va=1 inf=1"},
          // Archaic forms.
          {"thou goest",
           {101, 31},
           {{0, 0}},
           "thou/101 | goest/31 pn=2 vt=1 va=1",
           [](TKitUtterance& k) { k.U.WordAt(1).AddFeature(kFeatArchaicPresent2); }},
          {"he goeth",
           {101, 31},
           {{0, 0}},
           "he/101 | goeth/31 pn=3 vt=1 va=1",
           [](TKitUtterance& k) { k.U.WordAt(1).AddFeature(kFeatArchaicPresent3); }},
          {"thou wentest",
           {101, 52},
           {{0, 0}},
           "thou/101 | wentest/52 pn=2 vt=2 va=1",
           [](TKitUtterance& k) { k.U.WordAt(1).AddFeature(kFeatArchaicPast2); }},
      },
      false);
}

// Agreement cuts the set down to the slot of the subject: 6 for the plural "the boys", 1 for "I".
// After "there" the group behind the verb decides, so "apples" gives 6 and "a man" gives 3.
// Without a subject one slot is still chosen, 6 for "are" and 3 for "can".
TEST_F(VerbFeatures, AgreementWithTheSubject) {
  // Makes a prepare step for the word at I. The inner lambda copies I, because it is called long
  // after the outer call has returned.
  const auto lemmaBe = [](int I) { return [I](TKitUtterance& k) { k.U.WordAt(I).Lemma = "be"; }; };
  ExpectFeatures(
      {
          {"the boys were late",
           {116, 15, 31, 21},
           {{0, 1}},
           "the/116 | boys/15 | were/31 pn=6 vt=2 va=1 | late/21",
           lemmaBe(2)},
          {"I were late",
           {101, 31, 21},
           {{0, 0}},
           "I/101 | were/31 pn=1 vt=2 va=1 | late/21",
           lemmaBe(1)},
          {"there are apples",
           {99, 31, 15},
           {{2, 2}},
           "there/99 | are/31 pn=6 vt=1 va=1 | apples/15",
           lemmaBe(1)},
          {"there were apples",
           {99, 31, 15},
           {{2, 2}},
           "there/99 | were/31 pn=6 vt=2 va=1 | apples/15",
           lemmaBe(1)},
          {"there was a man",
           {99, 31, 116, 1},
           {{2, 3}},
           "there/99 | was/31 pn=3 vt=2 va=1 | a/116 | man/1",
           lemmaBe(1)},
          // No subject: the form's own slots decide.
          {"are", {31}, {}, "are/31 pn=6 vt=1 va=1", lemmaBe(0)},
          {"then can", {99, 31}, {}, "then/99 | can/31 pn=3 vt=1 va=1"},
          {"he can go",
           {101, 31, 31},
           {{0, 0}},
           "he/101 | can/31 pn=3 vt=1 va=1 +36 | go/31 pn=3 vt=9 va=1 inf=1 +30"},
      },
      true);
}

// The setting decides the target person of a second-person verb: 0 gives 2, 2 gives 5, 4 gives 3
// and 6 gives 6. "he comes" under setting 4 expects 0, so a third person is left out of this.
TEST_F(VerbFeatures, SecondPersonTakesTheFormOfAddress) {
  struct {
    const char* text;
    std::vector<int> classes;
    int address, verb, targetPerson;
  } const cases[] = {
      {"come here", {31, 99}, 2, 0, 5},
      {"come here", {31, 99}, 0, 0, 2},
      {"come here", {31, 99}, 6, 0, 6},
      // The subject's person, from the same setting.
      {"you1 come", {102, 31}, 4, 1, 3},
      {"he comes", {101, 32}, 4, 1, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.text) + " with " + std::to_string(c.address));
    TKitUtterance k(c.text,
                    entest::MakeContext([&](TTranslationSnapshot& s) { s.ZaimekYou = c.address; }));
    k.Classes(c.classes);
    // A verb after word 0 has the pronoun there as its subject, which needs a group. "come here"
    // gets none and is read as an imperative.
    if (c.verb > 0) entest::AddKitGroup(k.U.Words(), 0, 0, 0, 0);
    RunToFeatures(k, true);
    EXPECT_EQ(k.U.WordAt(c.verb).TargetPerson, c.targetPerson);
  }
}

// Person-number and aspect pass to the second verb unchanged, and so does the tense, except that
// 11 becomes 9. An adverb between the conjunction and the verb ("or often dances") does not stop
// this.
TEST(CoordinatedVerbs, TheSecondVerbTakesOverTheFirstOnesFeatures) {
  struct {
    const char* text;
    std::vector<int> classes;
    int first;
    int firstTense;
    const char* chain;
    // One digit per word. A second 1 means that the later verb was not joined and opens a clause
    // of its own, as "came" does at word 3.
    const char* clauseStarts;
  } const cases[] = {
      {"she sings and dances",
       {101, 32, 91, 32},
       1,
       2,
       "she/101 | sings/32 pn=3 vt=2 va=1 | and/91 | dances/32 pn=3 vt=2 va=1",
       "1 0 0 0"},
      {"she sings or often dances",
       {101, 32, 91, 99, 32},
       1,
       2,
       "she/101 | sings/32 pn=3 vt=2 va=1 | or/91 | often/99 | dances/32 pn=3 vt=2 va=1",
       "1 0 0 0 0"},
      // An infinitive of tense 11 leaves a bare infinitive.
      {"to sing and dance",
       {90, 31, 91, 31},
       1,
       11,
       "to/90 | sing/31 pn=3 vt=11 va=1 | and/91 | dance/31 pn=3 vt=9 va=1",
       "1 0 0 0"},
      // Classes that do not match, person-numbers that differ: a new clause.
      {"she sings and came",
       {101, 32, 91, 52},
       1,
       2,
       "she/101 | sings/32 pn=3 vt=2 va=1 | and/91 | came/52",
       "1 0 0 1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    TKitUtterance k(c.text);
    k.Classes(c.classes);
    entest::AddKitGroup(k.U.Words(), 0, 0, 0, 6);
    TWypSlowoEn& first = k.U.WordAt(c.first);
    // Only the first verb is filled in, and no earlier pass runs, so whatever the second verb
    // shows comes from the sharing.
    first.PersonNumber = 3;
    first.Tense = c.firstTense;
    first.Aspect = 1;
    k.U.ShareCoordinatedVerbFeatures();
    EXPECT_EQ(entest::Chain(k), c.chain);
    EXPECT_EQ(k.FeatureMarks(kFeatClauseStart), c.clauseStarts);
  }
}

// "drunk" has no auxiliary of its own. It takes person-number, tense, aspect and mark 27 from
// "eaten", which got them from "has".
TEST_F(VerbFeatures, PerfectSharedWithTheSecondParticiple) {
  TKitUtterance k("he has eaten and drunk");
  k.Classes({101, 32, 53, 91, 53});
  entest::AddKitGroup(k.U.Words(), 0, 0, 0, 0);
  // Set by hand so that the check at the end can show the sharing clears it; the pass leaves the
  // tag [DPerf] on the word as well.
  k.U.WordAt(4).EdMark = 1;
  RunToFeatures(k, false);
  k.U.ShareCoordinatedVerbFeatures();
  EXPECT_EQ(entest::Chain(k),
            "he/101 | has/0 +33 | eaten/53 pn=3 vt=1 va=3 +27 | and/91 | "
            "drunk/53 pn=3 vt=1 va=3 +27");
  EXPECT_EQ(k.U.WordAt(4).EdMark, 0);
  EXPECT_EQ(entest::RuleTags(k.U.WordAt(4)), "[DPerf]");
}

// "pipes" carries code 6 just as "smokes" does but is a noun of class 15, so it gets neither mark.
// "smokes", with both codes, gets both.
TEST(VerbValencies, OnlyVerbsTakeTheMarksOfTheirSubrecords) {
  TKitUtterance k("he smokes pipes");
  k.Classes({101, 32, 15});
  k.SubrecordCodes(1, {"6", "7"}).SubrecordCodes(2, {"6"});
  k.U.DeriveVerbValencies();
  EXPECT_EQ(k.FeatureMarks(kFeatTransitive), "0 1 0");
  EXPECT_EQ(k.FeatureMarks(kFeatIntransitive), "0 1 0");
}

// Plain copying would give "let" the tense 1 of "go"; a second verb that already has tense 7 must
// keep it.
TEST(CoordinatedVerbs, LetKeepsItsImperative) {
  TKitUtterance k("go and let");
  k.Classes({31, 91, 35});
  k.U.WordAt(0).Tense = 1;
  k.U.WordAt(2).Tense = 7;
  k.U.ShareCoordinatedVerbFeatures();
  EXPECT_EQ(k.U.WordAt(2).Tense, 7);
}

}  // namespace
}  // namespace zendra
