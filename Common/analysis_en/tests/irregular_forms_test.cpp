// Passes 18 to 21 of the English analysis on kit utterances already grouped:
// the reading of words of several parts of speech and of irregular past
// forms, verbs out of nominal groups, "what" and "one" joining the group
// beside them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis_en/utterance_en.h"
#include "grouped_cases.h"
#include "kit_utterance.h"
#include "utterance/feature_catalogue.h"

namespace zendra {
namespace {

using entest::ReadingsOf;
using entest::RuleTags;
using entest::TKitUtterance;

// Word I was chosen by the pass: feature 4 and "[1.ZNACZ]".
void ExpectChosen(TKitUtterance& K, int I) {
  EXPECT_TRUE(K.U.HasFeature(I, kFeatReadingChosenByRule));
  EXPECT_EQ(RuleTags(K.U.WordAt(I)), "[1.ZNACZ]");
}

TEST(IrregularForms, WordsOfSeveralPartsOfSpeechAndIrregularPastForms) {
  entest::RunGroupedCases(
      &TWypowiedzenieEn::ChooseReadingsOfCombinedWords,
      {
          // "saw" as a base form after a modal, else the past.
          {"can saw", {31, -1}, {}, "can/31 saw/31", ReadingsOf("saw", {{31, 50}, {51, 50}})},
          {"I saw", {101, -1}, {}, "I/101 saw/51", ReadingsOf("saw", {{31, 50}, {51, 50}})},
          {"I saw",
           {101, -1},
           {},
           "I/101 saw/51",
           ReadingsOf("saw", {{4, 50}, {51, 50}}),
           [](TKitUtterance& K) { ExpectChosen(K, 1); }},
          // Without a past reading, the verb reading of the combined class.
          {"I saw",
           {101, -1},
           {},
           "I/101 saw/31",
           ReadingsOf("saw", {{4, 50}}),
           [](TKitUtterance& K) { ExpectChosen(K, 1); }},
          // "shows that" is a verb when no verb stands before it in its clause.
          {"it shows that",
           {82, -1, 80},
           {},
           "it/82 shows/32 that/80",
           ReadingsOf("shows", {{17, 50}}),
           [](TKitUtterance& K) { ExpectChosen(K, 1); }},
          {"he is shows that",
           {82, 31, -1, 80},
           {},
           "he/82 is/31 shows/17 that/80",
           ReadingsOf("shows", {{17, 50}}),
           [](TKitUtterance& K) { ExpectChosen(K, 2); }},
          // "needs" before "to" and an infinitive after a singular noun.
          {"the man needs to go",
           {116, 1, -1, 90, 31},
           {},
           "the/116 man/1 needs/32 to/90 go/31",
           ReadingsOf("needs", {{17, 50}})},
          {"the man really needs to go",
           {116, 1, 99, -1, 90, 31},
           {},
           "the/116 man/1 really/99 needs/32 to/90 go/31",
           ReadingsOf("needs", {{17, 50}})},
          {"the men needs to go",
           {116, 15, -1, 90, 31},
           {},
           "the/116 men/15 needs/17 to/90 go/31",
           ReadingsOf("needs", {{17, 50}})},
          {"it works", {82, -1}, {}, "it/82 works/32", ReadingsOf("works", {{17, 50}})},
          // A plural-noun-or-verb form ending the group that opens its clause,
          // after a singular noun, is the verb when no other verb follows; the
          // noun heads the group.
          {"the girl lives in",
           {116, -1, -1, 90},
           {{0, 2, 0}},
           "{the/116 girl/1}:0 lives/32 in/90",
           [](TKitUtterance& K) {
             K.Readings(1, {{1, 50}});
             K.Readings(2, {{17, 50}});
           },
           [](TKitUtterance& K) { EXPECT_TRUE(K.U.HasFeature(1, kFeatGroupHead)); }},
          {"the bus leaves at",
           {116, 21, -1, 90},
           {{0, 2, 0}},
           "{the/116 bus/1}:0 leaves/32 at/90",
           [](TKitUtterance& K) {
             K.Readings(1, {{2, 50}});
             K.U.WordAt(1).SetClass(21);
             K.Readings(2, {{17, 50}});
           }},
          // With a verb before or after it in the clause, or after a plural, it
          // stays the noun.
          {"I like autumn leaves",
           {101, 31, -1, -1},
           {{0, 0, 0}, {2, 3, 0}},
           "{I/101}:0 like/31 {autumn/1 leaves/15}:0",
           [](TKitUtterance& K) {
             K.Readings(2, {{1, 50}});
             K.Readings(3, {{17, 50}});
             K.SubrecordCodes(3, {"1"});
           }},
          {"autumn leaves fall",
           {-1, -1, 31},
           {{0, 1, 0}},
           "{autumn/1 leaves/15}:0 fall/31",
           [](TKitUtterance& K) {
             K.Readings(0, {{1, 50}});
             K.Readings(1, {{17, 50}});
             K.SubrecordCodes(1, {"1"});
           }},
          {"the boys lives",
           {116, -1, -1},
           {{0, 2, 0}},
           "{the/116 boys/15 lives/15}:0",
           [](TKitUtterance& K) {
             K.Readings(1, {{15, 50}});
             K.Readings(2, {{17, 50}});
             K.SubrecordCodes(2, {"1"});
           }},
          // An adjective-or-verb word after a linking verb, or after the subject
          // of an inverted one, is the adjective in a group of its own; after
          // another verb the pass chooses as before.
          {"the door stays open",
           {116, 1, 32, -1},
           {{0, 1, 0}},
           "{the/116 door/1}:0 stays/32 {open/21}:0",
           [](TKitUtterance& K) {
             K.U.WordAt(2).Lemma = "stay";
             K.Readings(3, {{5, 50}, {99, 50}});
           }},
          {"is the bank open",
           {32, 116, 1, -1},
           {{1, 3, 0}},
           "is/32 {the/116 bank/1}:0 {open/21}:0",
           [](TKitUtterance& K) {
             K.U.WordAt(0).Lemma = "be";
             K.Readings(3, {{5, 50}, {99, 50}});
           }},
          // Right after a full verb, with nothing of its own after it, the
          // adverb reading; after a linking verb the adjective (above).
          {"turn right",
           {31, -1},
           {},
           "turn/31 right/99",
           ReadingsOf("right", {{5, 50}, {99, 50}})},
          {"does the bank open",
           {32, 116, 1, -1},
           {{1, 2, 0}},
           "does/32 {the/116 bank/1}:0 open/31",
           [](TKitUtterance& K) {
             K.U.WordAt(0).Lemma = "do";
             K.Readings(3, {{5, 50}});
             K.SubrecordCodes(3, {"8"});
           }},
          // After a word of degree a noun-or-adjective word is the adjective:
          // "bardzo miły", not "bardzo rodzaj"; a noun of no adjective reading
          // stays.
          {"she is very kind",
           {82, 32, 99, -1},
           {{3, 3, 0}},
           "she/82 is/32 very/99 {kind/21}:0",
           ReadingsOf("kind", {{1, 50}, {21, 50}})},
          {"so much time",
           {99, 80, -1},
           {{2, 2, 0}},
           "so/99 much/80 {time/1}:0",
           ReadingsOf("time", {{1, 50}})},
          // Alone at the start of its clause, before the verb, an
          // adjective-or-noun word is the subject noun ("Zima jest zimna"); a
          // capitalised one stays the adjective of a language.
          {"winter is cold",
           {-1, 32, 21},
           {{0, 0, 0}, {2, 2, 0}},
           "{winter/1}:0 is/32 {cold/21}:0",
           ReadingsOf("winter", {{21, 50}, {1, 50}})},
          {"Polish is hard",
           {-1, 32, 21},
           {{0, 0, 0}, {2, 2, 0}},
           "{Polish/21}:0 is/32 {hard/21}:0",
           ReadingsOf("Polish", {{21, 50}, {1, 50}})},
          // A noun reading that ends its group heads it.
          {"the walks",
           {116, -1},
           {{0, 1, 0}},
           "{the/116 walks/15}:0",
           [](TKitUtterance& K) {
             K.Readings(1, {{17, 50}});
             K.SubrecordCodes(1, {"1"});
           },
           [](TKitUtterance& K) { EXPECT_TRUE(K.U.HasFeature(1, kFeatGroupHead)); }},
          {"the painted door",
           {116, 21, 1},
           {},
           "the/116 painted/53 door/1",
           [](TKitUtterance& K) { K.U.WordAt(1).SavedClass = 11; }},
          // "thought" takes its first verb reading and keeps its class.
          {"he thought",
           {82, -1},
           {},
           "he/82 thought/51",
           [](TKitUtterance& K) {
             K.Readings(1, {{1, 50}, {52, 50}});
             K.U.WordAt(1).SetClass(51);
           },
           [](TKitUtterance& K) { EXPECT_EQ(K.U.WordAt(1).Meanings.Get(0).ClassCode, 52); }},
      });
}

TEST(IrregularForms, PartsOfSpeechAndTheVerbCapableMarkFollowTheClass) {
  struct Case {
    int cls;
    int feature;  // 0 none
    TPartOfSpeechSet expected;
    bool verbCapable;
  } cases[] = {
      {1, 0, PartOfSpeechBit(kPosNoun), false},
      {4, 0, PartOfSpeechBit(kPosNoun) | PartOfSpeechBit(kPosVerb), true},
      {121, kFeatAsDeterminer, PartOfSpeechBit(kPosDeterminer), false},
      {121, kFeatAsPronoun, PartOfSpeechBit(kPosPronoun), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cls);
    TKitUtterance k("word");
    k.Classes({c.cls});
    if (c.feature != 0) k.U.WordAt(0).AddFeature(c.feature);
    k.U.ChooseReadingsOfCombinedWords();
    EXPECT_EQ(k.U.WordAt(0).PartOfSpeechSet, c.expected);
    EXPECT_EQ(k.U.WordAt(0).VerbCapableMark, c.verbCapable);
  }
}

TEST(IrregularForms, VerbsLeaveNominalGroups) {
  entest::RunGroupedCases(
      &TWypowiedzenieEn::RemoveVerbsFromNounGroups,
      {
          {"the boy go", {116, 1, 31}, {{0, 2, 0}}, "{the/116 boy/1}:0 go/31"},
          {"the go boy", {116, 31, 1}, {{0, 2, 0}}, "{the/116}:0 go/31 {boy/1}:0"},
          {"go", {31}, {{0, 0, 0}}, "go/31"},
          {"the boy goes", {116, 1, 17}, {{0, 2, 0}}, "{the/116 boy/1 goes/17}:0"},
      });
}

TEST(IrregularForms, WhatJoinsTheNounAfterItOrTakesTheGroupAfterBe) {
  auto isBe = [](TKitUtterance& K) {
    K.U.WordAt(1).Lemma = "be";
    TCustomWypGrupa& after = K.U.WordAt(2).GetGroup();
    after.Gender = 3;
    after.Number = 2;
  };
  entest::RunGroupedCases(&TWypowiedzenieEn::JoinWhatWithNoun,
                          {
                              {"what book",
                               {121, 1},
                               {{0, 0, 0}, {1, 1, 0}},
                               "{what/121 book/1}:0",
                               {},
                               [](TKitUtterance& K) {
                                 EXPECT_TRUE(K.U.HasFeature(0, kFeatAsDeterminer));
                                 EXPECT_EQ(K.U.WordAt(0).PartOfSpeech, kPosDeterminer);
                                 EXPECT_EQ(RuleTags(K.U.WordAt(0)), "[WHAT+RZECZ]");
                               }},
                              {"what is your name",
                               {121, 32, 106, 1},
                               {{0, 0, 0}, {2, 3, 0}},
                               "{what/121}:0 is/32 {your/106 name/1}:0",
                               isBe,
                               [](TKitUtterance& K) {
                                 const TCustomWypGrupa& what = K.U.WordAt(0).GetGroup();
                                 EXPECT_TRUE(what.HasFlag(kFlagGenderFromLater));
                                 EXPECT_TRUE(what.HasFlag(kFlagNumberFromLater));
                                 EXPECT_EQ(what.Gender, 3);
                                 EXPECT_EQ(what.Number, 2);
                                 EXPECT_EQ(K.U.WordAt(0).PartOfSpeech, kPosDeterminer);
                                 EXPECT_EQ(RuleTags(K.U.WordAt(0)), "[WHAT+BE+GN]");
                               }},
                              {"what is the name",
                               {121, 32, 116, 1},
                               {{0, 0, 0}, {2, 3, 0}},
                               "{what/121}:0 is/32 {the/116 name/1}:0",
                               isBe,
                               [](TKitUtterance& K) { EXPECT_EQ(RuleTags(K.U.WordAt(0)), ""); }},
                          });
}

TEST(IrregularForms, OneAfterAnAdjectiveHeadsTheMergedGroup) {
  entest::RunGroupedCases(
      &TWypowiedzenieEn::JoinOneWithAdjective,
      {
          {"the red one",
           {116, 21, 1},
           {{0, 1, 0}, {2, 2, 0}},
           "{the/116 red/21 one/1}:0",
           {},
           [](TKitUtterance& K) {
             EXPECT_TRUE(K.U.HasFeature(2, kFeatGroupHead));
             EXPECT_FALSE(K.U.HasFeature(1, kFeatGroupHead));
           }},
          {"the ball one", {116, 1, 1}, {{0, 1, 0}, {2, 2, 0}}, "{the/116 ball/1}:0 {one/1}:0"},
      });
}

}  // namespace
}  // namespace zendra
