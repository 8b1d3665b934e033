/*
 * Runs single construction passes over small utterances whose word classes and groups are laid by
 * hand, so no earlier pass has to run first. A test builds the kit utterance from text, attaches
 * readings where the pass needs them, sets one class per word, lays groups over word positions,
 * and then calls one method on k.U. The result is read back from the same words and groups as
 * forms, feature marks, kinds, flags or word order. Group takes the first and last word, then 0
 * for a nominal or 1 for a verb group, then case codes and kind.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "foundation/text_literal.h"
#include "kit_utterance.h"
#include "utterance/feature_catalogue.h"

namespace zendra {
namespace {

using pltest::AddKitReading;
using pltest::MakeContext;
using pltest::TKitUtterance;

constexpr int kNoun = 1;
constexpr int kAdjective = 81;
constexpr int kInfinitive = 100;
constexpr int kPresent1 = 101;
constexpr int kPresent3 = 103;
constexpr int kPastFeminine = 115;
constexpr int kPassiveParticiple = 150;
constexpr int kPronoun = 210;
constexpr int kPreposition = 211;
constexpr int kParticle = 219;

// This is a word feature, read for the whole utterance by FeatureMarks as one digit per word. The
// kFlag numbers below belong to groups and go through AddFlag and HasFlag, so the two must not be
// mixed.
constexpr int kFeatPassive = 208;
constexpr int kFlagArticle = 3;
constexpr int kFlagNoOf = 6;
constexpr int kFlagNoPassive = 11;
constexpr int kFlagCaseByValency = 15;
constexpr int kFlagValencyPreposition = 39;

// Sets the word-order switch explicitly for the tests that move words; with false,
// MoveCliticsAfterVerb leaves the order as it came.
TRunContext WordOrder(bool Change) {
  return MakeContext([Change](TTranslationSnapshot& S) { S.ZmieniajSzykPL = Change; });
}

TEST(PolishConstructions, ImpersonalMoznaMakesTheInfinitivePassive) {
  TKitUtterance k("to można zrobić"_cp1250);
  // The object group covers only "to". The pass marks the infinitive at word 2, giving "0 0 1",
  // and turns the object's kind from kKindD into kKindDVB.
  k.Classes({kPronoun, kParticle, kInfinitive}).Group(0, 0, 0, "4", kKindD);
  k.U.ImpersonalConstructions();
  EXPECT_EQ(k.GroupOf(0).Kind, kKindDVB);
  EXPECT_EQ(k.FeatureMarks(kFeatPassive), "0 0 1");
  // Without an object before it nothing changes.
  TKitUtterance bare("można zrobić"_cp1250);
  bare.Classes({kParticle, kInfinitive});
  bare.U.ImpersonalConstructions();
  EXPECT_EQ(bare.FeatureMarks(kFeatPassive), "0 0");
}

TEST(PolishConstructions, NieMaBecomesThereIsNo) {
  TKitUtterance k("nie1 ma pieniędzy"_cp1250);
  k.Classes({kParticle, kPresent3, kNoun}).Group(1, 1, 1).Group(2, 2, 0, "B", kKindD);
  // The article flag is set first so that its removal shows; checking a flag that was never set
  // would prove nothing.
  k.GroupOf(2).AddFlag(kFlagArticle);
  // The negation starts on the verb and ends on the noun: the pass clears this feature and puts
  // "no " before word 2, so it is expressed once.
  k.U.WordAt(1).AddFeature(kFeatNegation);
  k.U.ImpersonalConstructions();
  EXPECT_EQ(k.U.WordAt(1).Form, "ma2");
  EXPECT_EQ(k.U.WordAt(1).TargetPreWord, "there ");
  EXPECT_FALSE(k.U.HasFeature(1, kFeatNegation));
  EXPECT_EQ(k.GroupOf(1).PersonNumber, 6);
  EXPECT_EQ(k.GroupOf(2).Kind, kKindSG);
  EXPECT_TRUE(k.GroupOf(2).HasFlag(kFlagNoOf));
  EXPECT_FALSE(k.GroupOf(2).HasFlag(kFlagArticle));
  EXPECT_EQ(k.U.WordAt(2).TargetPreWord, "no ");
}

TEST(PolishConstructions, AnImpersonalSieIsTracedAndSaysOne) {
  TKitUtterance k("mówi się"_cp1250);
  AddKitReading(k.U.WordAt(0), "mówić_#5 say"_cp1250, kPresent3);
  k.Classes({kPresent3, kPronoun}).Group(0, 0, 1);
  k.U.ImpersonalConstructions();
  // The number in the trace is the verb's class, 103 from kPresent3.
  EXPECT_EQ(k.U.WordAt(0).RuleTrace, " [FORMA103NIEPEWNA] ");
  EXPECT_TRUE(k.U.HasFeature(0, kFeatImpersonalPassive));
  EXPECT_EQ(k.U.WordAt(1).Output, 0);
}

TEST(PolishConstructions, AFrontedObjectBecomesThePassiveSubject) {
  for (const bool noPassive : {false, true}) {
    SCOPED_TRACE(noPassive);
    TKitUtterance k("książkę czyta Jan"_cp1250);
    k.Classes({kNoun, kPresent3, kNoun});
    // The object with case "4" stands before the verb and the subject with "1" after it.
    // Passivising marks the verb and changes both group kinds; with kFlagNoPassive on the verb
    // group all three stay untouched.
    k.Group(0, 0, 0, "4", kKindD).Group(1, 1, 1).Group(2, 2, 0, "1", kKindS);
    if (noPassive) k.GroupOf(1).AddFlag(kFlagNoPassive);
    k.U.PassiveForFrontedObjects();
    EXPECT_EQ(k.FeatureMarks(kFeatPassive), noPassive ? "0 0 0" : "0 1 0");
    EXPECT_EQ(k.GroupOf(0).Kind, noPassive ? kKindD : kKindDVB);
    EXPECT_EQ(k.GroupOf(2).Kind, noPassive ? kKindS : kKindSVB);
  }
}

TEST(PolishConstructions, PrzezAfterAParticipleIsTheAgent) {
  TKitUtterance k("czytana przez Jana");
  // No groups are laid: the two sentences differ in their words and in the first word's class, and
  // only the one after the participle gets the form "przez1".
  k.Classes({kPassiveParticiple, kPreposition, kNoun});
  k.U.MarkAgentPreposition();
  EXPECT_EQ(k.U.WordAt(1).Form, "przez1");
  TKitUtterance way("idę przez park"_cp1250);
  way.Classes({kPresent1, kPreposition, kNoun});
  way.U.MarkAgentPreposition();
  EXPECT_EQ(way.U.WordAt(1).Form, "przez");
}

TEST(PolishConstructions, TheValencyOfTheVerbGivesTheEnglishPreposition) {
  struct TCase {
    std::string_view Text;
    std::string_view Reading;
    bool WithPreposition;
    std::string_view Cases;
    std::string_view Fixed;         // the Polish preposition's fixed text
    int Output;                     // and its output flag
    std::string_view Prepositions;  // the group's own list
    // -1 means that the row expects no flag, and the check is skipped.
    int Flag;                       // a group flag the result sets
  };
  // In "$na4:for" the verb asks for "na" with case 4, so the preposition word takes the text
  // "for". "$2:to" names no Polish preposition, so "to" goes to the group's own list instead. In
  // "$do2:4" a digit follows the colon, no English text results, and the preposition's output is
  // switched off.
  const std::vector<TCase> cases = {
      {"czekam na autobus", "czekać_#5 wait $na4:for"_cp1250, true, "4", "for", 1, "", -1},
      {"słucham muzyki"_cp1250, "słuchać_#5 listen $2:to"_cp1250, false, "2", "", 1, "to",
       kFlagValencyPreposition},
      // Only a case: English says it without the preposition.
      {"wchodzę do domu"_cp1250, "wchodzić_#5 enter $do2:4"_cp1250, true, "2", "", 0, "",
       kFlagCaseByValency},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::string(c.Text) + " " + std::string(c.Cases));
    TKitUtterance k(c.Text);
    AddKitReading(k.U.WordAt(0), c.Reading, kPresent1);
    // The object is word 2 behind a preposition, but word 1 in "słucham muzyki".
    const int group = c.WithPreposition ? 2 : 1;
    k.Classes({kPresent1, c.WithPreposition ? kPreposition : kNoun, kNoun});
    k.Group(0, 0, 1).Group(group, group, 0, c.Cases, 0);
    k.U.ApplyValencyPrepositions();
    // Joining the texts lets one comparison cover both an empty list and an unexpected extra
    // entry.
    std::string list;
    for (const std::string& p : k.GroupOf(group).TextsBefore) list += p;
    EXPECT_EQ(list, c.Prepositions);
    if (c.WithPreposition) {
      EXPECT_EQ(k.U.WordAt(1).FixedText, c.Fixed);
      EXPECT_EQ(k.U.WordAt(1).Output, c.Output);
    }
    if (c.Flag >= 0) {
      EXPECT_TRUE(k.GroupOf(group).HasFlag(c.Flag));
    }
  }
}

TEST(PolishConstructions, ACliticGoesBehindItsVerb) {
  for (const bool change : {true, false}) {
    SCOPED_TRACE(change);
    TKitUtterance k("mama mi dała książkę"_cp1250, WordOrder(change));
    k.Classes({kNoun, kPronoun, kPastFeminine, kNoun});
    k.Group(0, 0, 0, "1", kKindS).Group(1, 1, 0, "3", kKindC).Group(2, 2, 1);
    k.Group(3, 3, 0, "4", kKindD);
    k.U.MoveCliticsAfterVerb();
    EXPECT_EQ(k.Words(), change ? "mama|dała|mi|książkę"_cp1250 : "mama|mi|dała|książkę"_cp1250);
  }
  // Over a negation too.
  TKitUtterance negated("mama mi nie dała"_cp1250, WordOrder(true));
  negated.Classes({kNoun, kPronoun, kParticle, kPastFeminine});
  // The particle at word 2 lies in no group; the pronoun still has to pass it and land behind the
  // verb at word 3.
  negated.Group(0, 0, 0, "1", kKindS).Group(1, 1, 0, "3", kKindC).Group(3, 3, 1);
  negated.U.MoveCliticsAfterVerb();
  EXPECT_EQ(negated.Words(), "mama|nie|dała|mi"_cp1250);
}

TEST(PolishConstructions, AdjectivesGoBeforeTheirNounUnlessTranslatedAsAPhrase) {
  struct TCase {
    std::string_view Reading;
    std::string_view Expected;
  };
  const std::vector<TCase> cases = {
      {"duży_#8 big"_cp1250, "duży|dom"_cp1250},
      {"duży_#8 with a garden"_cp1250, "dom|duży"_cp1250},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Reading);
    TKitUtterance k("dom duży"_cp1250, WordOrder(true));
    // The reading goes to word 1 before the pass runs, because afterwards that position may hold
    // the noun.
    AddKitReading(k.U.WordAt(1), c.Reading, kAdjective);
    k.Classes({kNoun, kAdjective}).Group(0, 1, 0, "1", kKindS);
    k.U.MoveAdjectivesBeforeNouns();
    EXPECT_EQ(k.Words(), c.Expected);
    // The swap happens inside the group, so its bounds stay 0 and 1 whichever word comes first.
    EXPECT_EQ(k.GroupOf(0).FirstWord, 0);
    EXPECT_EQ(k.GroupOf(0).LastWord, 1);
  }
}

}  // namespace
}  // namespace zendra
