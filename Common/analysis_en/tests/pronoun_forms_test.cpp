// The case forms of "her", "you", "it" and the reflexive pronouns in
// nominal groups, on kit utterances; the post_grouping fixture holds the
// numbered forms the pass gives them.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "analysis_en/utterance_en.h"
#include "english_test_kit.h"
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

struct TPronounCase {
  const char* text;
  std::vector<int> classes;
  std::vector<entest::TKitGroup> groups;
  const char* forms;  // "|" between the words
  std::function<void(TKitUtterance&)> prepare = {};
  std::function<void(TKitUtterance&)> check = {};
};

TEST_F(PronounFormsFixture, PronounsInNominalGroupsTakeTheFormOfTheirCase) {
  const std::vector<TPronounCase> cases = {
      {"saw her", {51, 82}, {{1, 1, 0}}, "saw|her2"},
      {"her book", {106, 1}, {{0, 1, 0}}, "her1|book"},
      {"saw her", {51, 82}, {}, "saw|her"},  // in no group
      {"for you", {90, 82}, {{1, 1, 0}}, "for|you2"},
      {"you go", {82, 31}, {{0, 0, 0}}, "you1|go"},
      {"let you go", {31, 82, 31}, {{1, 1, 0}}, "let|you2|go"},
      {"saw you leave", {51, 82, 31}, {{1, 1, 0}}, "saw|you1|leave"},
      {"saw you", {51, 82}, {{1, 1, 0}}, "saw|you2"},
      {"take it", {31, 82}, {{1, 1, 0}}, "take|it2"},
      {"it works", {82, 32}, {{0, 0, 0}}, "it1|works"},
      {"take it now", {31, 82, 99}, {{1, 1, 0}}, "take|it2|now"},
      // A reflexive verb silences its pronoun; any other takes "self1", as a
      // preposition does; after a noun it is the emphatic "self2".
      {"wash himself",
       {31, 82},
       {{1, 1, 0}},
       "wash|himself",
       [](TKitUtterance& K) { K.SubrecordCodes(0, {"71"}); },
       [](TKitUtterance& K) {
         EXPECT_EQ(K.U.WordAt(1).ClassCode, 0);
         EXPECT_EQ(K.U.WordAt(1).Output, 0);
         EXPECT_TRUE(K.U.HasFeature(0, kFeatReflexive));
       }},
      {"hurt himself",
       {31, 82},
       {{1, 1, 0}},
       "hurt|self1",
       [](TKitUtterance& K) { K.SubrecordCodes(0, {"6"}); },
       [](TKitUtterance& K) { EXPECT_FALSE(K.U.HasFeature(0, kFeatReflexive)); }},
      {"for himself", {90, 82}, {{1, 1, 0}}, "for|self1"},
      {"the man himself",
       {116, 1, 82},
       {{0, 1, 0}, {2, 2, 0}},
       "the|man|self2",
       {},
       [](TKitUtterance& K) { EXPECT_TRUE(K.U.GroupHasFlag(2, kFlagGenderFromEarlier)); }},
  };
  for (const TPronounCase& c : cases) {
    SCOPED_TRACE(c.text);
    TKitUtterance k(c.text);
    k.Classes(c.classes);
    for (const entest::TKitGroup& g : c.groups)
      entest::AddKitGroup(k.U.Words(), g.first, g.last, 0, g.kind);
    if (c.prepare) c.prepare(k);
    k.U.ResolvePronounForms();
    EXPECT_EQ(k.Words(), c.forms);
    if (c.check) c.check(k);
  }
}

}  // namespace
}  // namespace zendra
