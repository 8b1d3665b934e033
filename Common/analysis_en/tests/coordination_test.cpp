// The second noun-or-verb decision and the kinds of coordinated groups, over
// kit words with the classes, readings and groups the earlier passes leave.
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

using entest::Kinds;
using entest::TKitUtterance;

// Word I as a noun-or-verb word the reading choice read as its first
// reading: readings {First, 10} and {Second, 5}, saved class Saved and the
// mark of a chosen reading.
void NounOrVerb(TKitUtterance& K, int I, int First, int Second, int Saved) {
  K.Readings(I, {{First, 10}, {Second, 5}});
  K.U.WordAt(I).SavedClass = Saved;
  K.U.WordAt(I).AddFeature(kFeatReadingChosenByRule);
}

void RunCases(void (TWypowiedzenieEn::*Pass)(), const std::vector<entest::TKitPassCase>& Cases) {
  entest::RunKitPassCases(Pass, &Kinds, Cases);
}

std::function<void(TKitUtterance&)> ClassIs(int I, int Class) {
  return [I, Class](TKitUtterance& k) { EXPECT_EQ(k.U.WordAt(I).ClassCode, Class); };
}

TEST(NounVerbReadings, TheVerbsAndObjectsFoundSinceDecideAgain) {
  RunCases(
      &TWypowiedzenieEn::ReviseNounVerbReadings,
      {
          // A perception verb, its object and a bare infinitive.
          {"He saw her leave",
           {101, 52, 82, -1},
           {{0, 0, 6}, {2, 3, 11}},
           [](TKitUtterance& k) {
             k.U.WordAt(1).Lemma = "see";
             NounOrVerb(k, 3, 1, 31, 4);
           },
           "{He}:6 saw {her}:11 leave",
           [](TKitUtterance& k) {
             EXPECT_EQ(k.U.WordAt(3).ClassCode, 31);
             EXPECT_EQ(k.U.WordAt(3).Infinitive, 1);
           }},
          // After "which" and a plural antecedent, without a verb after it.
          {"the books which cover",
           {116, 15, 107, -1},
           {{0, 1, 0}, {3, 3, 0}},
           [](TKitUtterance& k) {
             NounOrVerb(k, 3, 1, 31, 4);
             k.U.WordAt(1).GetGroup().Number = 2;
           },
           "{the books}:0 which cover",
           ClassIs(3, 31)},
          // With a verb after it, the noun stays; so after a singular
          // antecedent.
          {"the books which cover are old",
           {116, 15, 107, -1, 31, 21},
           {{0, 1, 0}, {3, 3, 0}, {5, 5, 17}},
           [](TKitUtterance& k) {
             NounOrVerb(k, 3, 1, 31, 4);
             k.U.WordAt(1).GetGroup().Number = 2;
             k.U.WordAt(4).Tense = 1;
           },
           "{the books}:0 which {cover}:0 are {old}:17",
           ClassIs(3, 1)},
          {"the book which cover",
           {116, 1, 107, -1},
           {{0, 1, 0}, {3, 3, 0}},
           [](TKitUtterance& k) {
             NounOrVerb(k, 3, 1, 31, 4);
             k.U.WordAt(1).GetGroup().Number = 1;
           },
           "{the book}:0 which {cover}:0",
           ClassIs(3, 1)},
          {"the man which covers",
           {116, 1, 107, -1},
           {{0, 1, 0}, {3, 3, 0}},
           [](TKitUtterance& k) { NounOrVerb(k, 3, 15, 32, 17); },
           "{the man}:0 which covers",
           ClassIs(3, 32)},
          // A verb and its object: the word read as a verb ends the object.
          {"I like the book cover",
           {101, 31, 116, 1, -1},
           {{0, 0, 6}, {2, 3, 0}},
           [](TKitUtterance& k) { NounOrVerb(k, 4, 31, 1, 4); },
           "{I}:6 like {the book cover}:11",
           [](TKitUtterance& k) {
             EXPECT_EQ(k.U.WordAt(4).ClassCode, 1);
             EXPECT_EQ(k.U.GroupHeadOf(2), 4);
           }},
          // Not after a verb of perception, nor after a plural object.
          {"I see the book cover",
           {101, 31, 116, 1, -1},
           {{0, 0, 6}, {2, 3, 0}},
           [](TKitUtterance& k) {
             k.U.WordAt(1).Lemma = "see";
             NounOrVerb(k, 4, 31, 1, 4);
           },
           "{I}:6 see {the book}:0 cover",
           ClassIs(4, 31)},
          // A word with a verb link was a verb for good.
          {"I like the book cover",
           {101, 31, 116, 1, -1},
           {{0, 0, 6}, {2, 3, 0}},
           [](TKitUtterance& k) {
             NounOrVerb(k, 4, 31, 1, 4);
             k.U.WordAt(4).AddFeature(kFeatContinuousVerb);
           },
           "{I}:6 like {the book}:0 cover",
           ClassIs(4, 31)},
          // A plural noun-or-verb after "a" + noun after a reporting verb.
          {"they say a bus stops",
           {101, 31, 117, 1, -1},
           {{0, 0, 6}, {2, 3, 0}},
           [](TKitUtterance& k) {
             k.U.WordAt(1).Lemma = "say";
             NounOrVerb(k, 4, 32, 15, 17);
           },
           "{they}:6 say {a bus stops}:11",
           ClassIs(4, 15)},
          // After a reporting verb "the bus stops" is a clause.
          {"they say the bus stops",
           {101, 31, 116, 1, -1},
           {{0, 0, 6}, {2, 3, 0}},
           [](TKitUtterance& k) {
             k.U.WordAt(1).Lemma = "say";
             NounOrVerb(k, 4, 32, 15, 17);
           },
           "{they}:6 say {the bus}:0 stops",
           ClassIs(4, 32)},
          // The initial group agrees with the verb after the word.
          {"The price increases are high",
           {116, 1, -1, 31, 21},
           {{0, 1, 0}, {4, 4, 17}},
           [](TKitUtterance& k) { NounOrVerb(k, 2, 32, 15, 17); },
           "{The price increases}:0 are {high}:17",
           [](TKitUtterance& k) {
             EXPECT_EQ(k.U.WordAt(2).ClassCode, 15);
             EXPECT_EQ(k.U.WordAt(0).GetGroup().Number, 2);
           }},
          {"The price increase are high",
           {116, 1, -1, 31, 21},
           {{0, 1, 0}, {4, 4, 17}},
           [](TKitUtterance& k) { NounOrVerb(k, 2, 31, 1, 4); },
           "{The price}:0 increase are {high}:17",
           ClassIs(2, 31)},
          // The second of two subjects before the verb: a group of its own.
          {"Cats and dogs eat",
           {15, 91, -1, 31},
           {{0, 0, 0}},
           [](TKitUtterance& k) {
             NounOrVerb(k, 2, 32, 15, 17);
             k.U.WordAt(3).Tense = 1;
           },
           "{Cats}:0 and {dogs}:0 eat",
           ClassIs(2, 15)},
      });
}

TEST(CoordinatedKinds, TheSecondConjunctContinuesTheFirst) {
  const auto nothing = [](TKitUtterance&) {};
  RunCases(&TWypowiedzenieEn::PropagateCoordinatedKinds,
           {
               {"in the house and the garden",
                {90, 116, 1, 91, 116, 1},
                {{1, 2, 4}, {4, 5, 0}},
                nothing,
                "in {the house}:4 and {the garden}:5"},
               // Along a chain of conjuncts.
               {"saw John , Mary and Bill",
                {52, 1, -1, 1, 91, 1},
                {{1, 1, 11}, {3, 3, 0}, {5, 5, 0}},
                nothing,
                "saw {John}:11 , {Mary}:12 and {Bill}:12"},
               // A kind without a continuation, and a subject after "and".
               {"he came and she saw",
                {101, 52, 91, 101, 52},
                {{0, 0, 6}, {3, 3, 6}},
                nothing,
                "{he}:6 came and {she}:6 saw"},
               {"in the house and he",
                {90, 116, 1, 91, 101},
                {{1, 2, 4}, {4, 4, 6}},
                nothing,
                "in {the house}:4 and {he}:6"},
               // The article column: "a cake" continues "a cup", not "tea".
               {"drink a cup of tea and a cake",
                {31, 117, 1, 90, 1, 91, 117, 1},
                {{1, 2, 11}, {4, 4, 20}, {6, 7, 0}},
                nothing,
                "drink {a cup}:11 of {tea}:20 and {a cake}:50"},
               // Before a first conjunct that continues with an article
               // itself, the first conjunct's kind.
               {"drink a cup of tea and a cake",
                {31, 117, 1, 90, 1, 91, 117, 1},
                {{1, 2, 50}, {4, 4, 20}, {6, 7, 0}},
                nothing,
                "drink {a cup}:50 of {tea}:20 and {a cake}:20"},
               {"drink a cup of tea and cake",
                {31, 117, 1, 90, 1, 91, 1},
                {{1, 2, 11}, {4, 4, 20}, {6, 6, 0}},
                nothing,
                "drink {a cup}:11 of {tea}:20 and {cake}:21"},
               // A comma after an opening prepositional group ends it.
               {"In the house , the garden",
                {90, 116, 1, -1, 116, 1},
                {{1, 2, 4}, {4, 5, 11}},
                nothing,
                "In {the house}:4 , {the garden}:11"},
               // A new clause after "and".
               {"in the house and the garden",
                {90, 116, 1, 91, 116, 1},
                {{1, 2, 4}, {4, 5, 0}},
                [](TKitUtterance& k) { k.U.WordAt(3).AddFeature(kFeatClauseStart); },
                "in {the house}:4 and {the garden}:0"},
               // Over ", and" to a continuation after "of".
               {"a cup of tea and milk , and sugar",
                {117, 1, 90, 1, 91, 1, -1, 91, 1},
                {{0, 1, 11}, {3, 3, 20}, {5, 5, 0}, {8, 8, 0}},
                nothing,
                "{a cup}:11 of {tea}:20 and {milk}:21 , and {sugar}:21"},
           });
}

}  // namespace
}  // namespace zendra
