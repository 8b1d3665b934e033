// The case forms of "her", "you", "it" and the reflexive pronouns in
// nominal groups, on kit utterances; the post_grouping fixture holds the
// numbered forms the pass gives them.
#include <gtest/gtest.h>

#include "analysis_en/utterance_en.h"
#include "english_test_kit.h"
#include "grouped_cases.h"
#include "kit_utterance.h"
#include "utterance/feature_catalogue.h"

namespace zendra {
namespace {

using entest::TKitUtterance;

class PronounFormsFixture : public testing::Test {
 protected:
  entest::TFixtureDictionaries Dictionaries{"post_grouping"};
  void SetUp() override { ASSERT_TRUE(Dictionaries.Problems.empty()); }
};

TEST_F(PronounFormsFixture, PronounsInNominalGroupsTakeTheFormOfTheirCase) {
  entest::RunGroupedCases(
      &TWypowiedzenieEn::ResolvePronounForms,
      {
          {"saw her", {51, 82}, {{1, 1, 0}}, "saw/51 {her2/82}:0"},
          {"her book", {106, 1}, {{0, 1, 0}}, "{her1/82 book/1}:0"},
          {"saw her", {51, 82}, {}, "saw/51 her/82"},  // in no group
          {"for you", {90, 82}, {{1, 1, 0}}, "for/90 {you2/82}:0"},
          {"you go", {82, 31}, {{0, 0, 0}}, "{you1/82}:0 go/31"},
          {"let you go", {31, 82, 31}, {{1, 1, 0}}, "let/31 {you2/82}:0 go/31"},
          {"saw you leave", {51, 82, 31}, {{1, 1, 0}}, "saw/51 {you1/82}:0 leave/31"},
          {"saw you", {51, 82}, {{1, 1, 0}}, "saw/51 {you2/82}:0"},
          {"take it", {31, 82}, {{1, 1, 0}}, "take/31 {it2/82}:0"},
          {"it works", {82, 32}, {{0, 0, 0}}, "{it1/82}:0 works/32"},
          {"take it now", {31, 82, 99}, {{1, 1, 0}}, "take/31 {it2/82}:0 now/99"},
          // A reflexive verb silences its pronoun; any other takes "self1", as
          // a preposition does; after a noun it is the emphatic "self2".
          {"wash himself",
           {31, 82},
           {{1, 1, 0}},
           "wash/31 {himself/0}:0",
           [](TKitUtterance& K) { K.SubrecordCodes(0, {"71"}); },
           [](TKitUtterance& K) {
             EXPECT_EQ(K.U.WordAt(1).Output, 0);
             EXPECT_TRUE(K.U.HasFeature(0, kFeatReflexive));
           }},
          {"hurt himself",
           {31, 82},
           {{1, 1, 0}},
           "hurt/31 {self1/82}:0",
           [](TKitUtterance& K) { K.SubrecordCodes(0, {"6"}); },
           [](TKitUtterance& K) { EXPECT_FALSE(K.U.HasFeature(0, kFeatReflexive)); }},
          {"for himself", {90, 82}, {{1, 1, 0}}, "for/90 {self1/82}:0"},
          {"the man himself",
           {116, 1, 82},
           {{0, 1, 0}, {2, 2, 0}},
           "{the/116 man/1}:0 {self2/82}:0",
           {},
           [](TKitUtterance& K) { EXPECT_TRUE(K.U.GroupHasFlag(2, kFlagGenderFromEarlier)); }},
      });
}

}  // namespace
}  // namespace zendra
