// The verb-phrase passes on kit utterances over the verb_phrases fixture,
// whose word-form references send inflected phrases (*looked after*, *grew
// out of*) to main headwords: which phrase joins into the verb, what the
// join leaves behind, and the rejections that tell the attempts apart.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "analysis_en/utterance_en.h"
#include "kit_utterance.h"
#include "utterance/feature_catalogue.h"
#include "verb_phrases_fixture.h"

namespace zendra {
namespace {

using entest::TKitGroup;
using entest::TKitUtterance;

class VerbPhrases : public entest::TVerbPhrasesFixtureTest {};

struct TPhraseCase {
  const char* text;
  std::vector<int> classes;
  std::vector<std::pair<int, const char*>> lemmas;
  std::vector<TKitGroup> groups;
  // The words and groups the pass leaves (entest::Kinds).
  const char* kinds;
  std::function<void(TKitUtterance&)> prepare = {};
  std::function<void(TKitUtterance&)> check = {};
};

// Verb-capable marks on every word of a verb class, as the reading choice
// leaves them; then the case's own values and Pass.
void RunPhraseCases(void (TWypowiedzenieEn::*Pass)(), const std::vector<TPhraseCase>& Cases) {
  for (const TPhraseCase& c : Cases) {
    SCOPED_TRACE(c.text);
    TKitUtterance k(c.text);
    k.Classes(c.classes);
    for (auto [i, lemma] : c.lemmas) k.U.WordAt(i).Lemma = lemma;
    for (int i = 0; i < k.U.Words().WordCount(); ++i)
      k.U.WordAt(i).VerbCapableMark = k.U.PartOfSpeechIs(i, kPosVerb);
    for (const TKitGroup& g : c.groups)
      entest::AddKitGroup(k.U.Words(), g.first, g.last, 0, g.kind);
    if (c.prepare) c.prepare(k);
    (k.U.*Pass)();
    EXPECT_EQ(entest::Kinds(k), c.kinds);
    if (c.check) c.check(k);
  }
}

TEST_F(VerbPhrases, PhrasalVerbsJoinTheLongestKnownPhrase) {
  RunPhraseCases(&TWypowiedzenieEn::JoinPhrasalVerbs,
                 {
                     // The prepositional complement becomes the phrase's object.
                     {"she looked after the children",
                      {101, 51, 90, 116, 15},
                      {{1, "look"}},
                      {{0, 0, 6}, {3, 4, 4}},
                      "{she}:6 looked after {the children}:11",
                      {},
                      [](TKitUtterance& k) {
                        EXPECT_EQ(k.U.WordAt(1).Lemma, "look after");
                        EXPECT_EQ(k.U.WordAt(1).ClassCode, 51);
                        EXPECT_EQ(k.FeatureMarks(kFeatPhrasalAcrossObject), "0 0 0 0");
                      }},
                     // Across the object: the particle goes, the object stays, and the
                     // direct attempt that would find "turn off it" is not made. A
                     // noun-or-verb reading gives the joined verb its verb class.
                     {"turn it off",
                      {1, 101, 99},
                      {},
                      {{1, 1, 0}},
                      "turn off {it}:0",
                      [](TKitUtterance& k) {
                        k.U.WordAt(0).SavedClass = 4;
                        k.U.WordAt(0).VerbCapableMark = true;
                      },
                      [](TKitUtterance& k) {
                        EXPECT_EQ(k.U.WordAt(0).ClassCode, 31);
                        EXPECT_EQ(k.FeatureMarks(kFeatPhrasalAcrossObject), "1 0");
                      }},
                     {"he grew out of it",
                      {101, 52, 99, 90, 101},
                      {{1, "grow"}},
                      {{0, 0, 6}, {4, 4, 4}},
                      "{he}:6 grew out of {it}:11"},
                     {"he grew it out of",
                      {101, 52, 101, 99, 90},
                      {{1, "grow"}},
                      {{0, 0, 6}, {2, 2, 0}},
                      "{he}:6 grew {it}:0 out of"},
                     // An object before a to-infinitive is not part of "want to".
                     {"I want him to go",
                      {101, 31, 103, 90, 31},
                      {},
                      {{0, 0, 6}, {2, 2, 11}},
                      "{I}:6 want {him}:11 to go"},
                     // A passive participle joins only what stands right after it, with
                     // no nominal group after the phrase.
                     {"it was looked at carefully",
                      {101, 0, 53, 90, 99},
                      {{2, "look"}},
                      {{0, 0, 6}},
                      "{it}:6 was looked at carefully",
                      [](TKitUtterance& k) { k.U.WordAt(2).Voice = 2; }},
                     {"it was looked at the house",
                      {101, 0, 53, 90, 116, 1},
                      {{2, "look"}},
                      {{0, 0, 6}, {4, 5, 4}},
                      "{it}:6 was looked at {the house}:4",
                      [](TKitUtterance& k) { k.U.WordAt(2).Voice = 2; }},
                     // A possessive is found as "one's" by the plain attempt.
                     {"make up my mind", {31, 99, 104, 1}, {}, {{2, 3, 0}}, "make up one's mind"},
                     // The reference sends "gave up" to no main headword.
                     {"he gave up", {101, 52, 99}, {{1, "give"}}, {{0, 0, 6}}, "{he}:6 gave up"},
                     // "arrive at" is never taken as one entry.
                     {"he arrived at the station",
                      {101, 52, 90, 116, 1},
                      {{1, "arrive"}},
                      {{0, 0, 6}, {3, 4, 4}},
                      "{he}:6 arrived at {the station}:4"},
                     // A verb and one particle that take no object leave a
                     // prepositional group to the plain verb, and join without it.
                     {"we stayed in a hotel",
                      {101, 52, 90, 117, 1},
                      {{1, "stay"}},
                      {{0, 0, 6}, {3, 4, 4}},
                      "{we}:6 stayed in {a hotel}:4",
                      {},
                      [](TKitUtterance& k) { EXPECT_EQ(k.U.WordAt(1).Lemma, "stay"); }},
                     {"we stayed in",
                      {101, 52, 90},
                      {{1, "stay"}},
                      {{0, 0, 6}},
                      "{we}:6 stayed in",
                      {},
                      [](TKitUtterance& k) { EXPECT_EQ(k.U.WordAt(1).Lemma, "stay in"); }},
                     // A verb after an object is a causative's infinitive, not a
                     // particle.
                     {"let me go", {31, 101, 31}, {}, {{1, 1, 0}}, "let {me}:0 go"},
                     // A verb the grouping left in a nominal group leaves it.
                     {"the boys looked after it",
                      {116, 15, 51, 90, 101},
                      {{2, "look"}},
                      {{0, 2, 6}, {4, 4, 4}},
                      "{the boys}:6 looked after {it}:11"},
                 });
}

TEST_F(VerbPhrases, BeAndHavePhrasesStepOverNotAndAdverbs) {
  RunPhraseCases(
      &TWypowiedzenieEn::JoinBeHavePhrases,
      {
          // The operator's class 0 gives way to the class it started with.
          {"he is always in love",
           {101, 0, 99, 90, 1},
           {{1, "be"}},
           {{0, 0, 6}},
           "{he}:6 is in love always",
           [](TKitUtterance& k) { k.U.WordAt(1).InitialClass = 31; },
           [](TKitUtterance& k) { EXPECT_EQ(k.U.WordAt(1).ClassCode, 31); }},
          {"he is not in love",
           {101, 31, 99, 90, 1},
           {{1, "be"}},
           {{0, 0, 6}},
           "{he}:6 is in love not"},
          // "be to" is the verb groups' construction.
          {"he is to go", {101, 31, 90, 31}, {{1, "be"}}, {{0, 0, 6}}, "{he}:6 is to go"},
          // No "one's" for a possessive after "have".
          {"he had his say",
           {101, 52, 104, 1},
           {{1, "have"}},
           {{0, 0, 6}, {2, 3, 0}},
           "{he}:6 had {his say}:0"},
      });
}

TEST_F(VerbPhrases, PhrasalVerbsNeedTheVerbCapableMark) {
  TKitUtterance k("she looked after it");
  k.Classes({101, 51, 90, 101});
  k.U.WordAt(1).Lemma = "look";
  k.U.JoinPhrasalVerbs();
  EXPECT_EQ(k.Words(), "she|looked|after|it");
  k.U.WordAt(1).VerbCapableMark = true;
  k.U.JoinPhrasalVerbs();
  EXPECT_EQ(k.Words(), "she|looked after|it");
}

}  // namespace
}  // namespace zendra
