// Passes 15 to 17 of the English analysis on kit utterances already grouped;
// the post_grouping fixture answers the numbered forms the rules give words
// ("provided1", "about2") and brings the program's category table.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis_en/utterance_en.h"
#include "english_test_kit.h"
#include "foundation/text_literal.h"
#include "grouped_cases.h"
#include "kit_utterance.h"
#include "utterance/feature_catalogue.h"

namespace zendra {
namespace {

using entest::ReadingsOf;
using entest::RuleTags;
using entest::TKitUtterance;

class PostGroupingFixture : public testing::Test {
 protected:
  entest::TFixtureDictionaries Dictionaries{"post_grouping"};
  void SetUp() override { ASSERT_TRUE(Dictionaries.Problems.empty()); }
};

TEST_F(PostGroupingFixture, KindAfterThatIsANounAndAWeekdayAfterANounGroupGetsItsKind) {
  entest::RunGroupedCases(
      &TWypowiedzenieEn::MarkThatKindAndWeekdays,
      {
          {"that kind", {80, 2}, {{0, 1, 0}}, "{that/80 kind/1}:0"},
          {"this kind", {80, 2}, {{0, 1, 0}}, "{this/80 kind/2}:0"},
          {"that kind of", {80, 2, 90}, {}, "that/80 kind/2 of/90"},
          {"the man Monday",
           {116, 1, 1},
           {{0, 1, 0}, {2, 2, 0}},
           "{the/116 man/1}:0 {Monday/1}:46"},
          {"on Monday", {90, 1}, {{1, 1, 4}}, "on/90 {Monday/1}:4"},
          {"the man today", {116, 1, 1}, {{0, 1, 0}, {2, 2, 0}}, "{the/116 man/1}:0 {today/1}:0"},
      });
}

const auto kProvidedReadings = ReadingsOf("provided", {{51, 50}, {91, 50}});
const auto kForwardReadings = ReadingsOf("forward", {{21, 50}, {31, 50}, {99, 50}});
const auto kCloseReadings = ReadingsOf("close", {{21, 50}, {31, 50}, {99, 50}});

TEST_F(PostGroupingFixture, AdverbialWordsByTheGroupsAroundThem) {
  entest::RunGroupedCases(
      &TWypowiedzenieEn::ResolveAdverbialWords,
      {
          {"he came back", {82, 51, 2}, {{0, 0, 0}}, "{he/82}:0 came/51 back/99"},
          {"the back", {116, 1}, {{0, 1, 0}}, "{the/116 back/1}:0"},
          {"the hills above", {116, 15, 99}, {{0, 2, 0}}, "{the/116 hills/15 above/21}:0"},
          // "provided": a verb after "be" (past "not"), a conjunction before a
          // clause, else one of its numbered forms.
          {"be not provided", {31, 99, -1}, {}, "be/31 not/99 provided/51", kProvidedReadings},
          {"provided the boy comes",
           {-1, 116, 1, 32},
           {{1, 2, 0}},
           "provided/91 {the/116 boy/1}:0 comes/32",
           kProvidedReadings},
          {"provided he", {-1, 82}, {{1, 1, 0}}, "provided1/91 {he/82}:0", kProvidedReadings},
          {"provided the boy",
           {-1, 116, 1},
           {{1, 2, 0}},
           "provided2/21 {the/116 boy/1}:0",
           kProvidedReadings},
          // "close": after an article an adjective, after a modal a verb (past
          // "not"), before a noun an adjective, else the adverb.
          {"the close", {116, -1}, {}, "the/116 close/21", kCloseReadings},
          {"will not close", {31, 99, -1}, {}, "will/31 not/99 close/31", kCloseReadings},
          {"close friends", {-1, 15}, {}, "close/21 friends/15", kCloseReadings},
          {"came close", {51, -1}, {}, "came/51 close/99", kCloseReadings},
          // "to", a modal or a subject pronoun before it makes the verb though
          // their classes are an adjective context; so does the imperative.
          {"to close the door", {90, -1, 116, 1}, {{2, 3, 0}}, "to/90 close/31 {the/116 door/1}:0",
           kCloseReadings},
          {"will close", {31, -1}, {}, "will/31 close/31", kCloseReadings},
          {"please close the door",
           {87, -1, 116, 1},
           {{2, 3, 0}},
           "please/87 close/31 {the/116 door/1}:0",
           kCloseReadings},
          {"close the door", {-1, 116, 1}, {{1, 2, 0}}, "close/31 {the/116 door/1}:0",
           kCloseReadings},
          {"close to the", {-1, 90, 116}, {}, "close/99 to/90 the/116", kCloseReadings},
          // An adjective with an adverb reading right after a full verb is the
          // adverb; after a linking verb or before its noun the adjective.
          {"he swims fast",
           {82, 32, -1},
           {{2, 2, 0}},
           "he/82 swims/32 fast/99",
           [](TKitUtterance& K) {
             K.Readings(2, {{5, 50}, {99, 50}});
             K.U.WordAt(2).SetClass(21);
           }},
          {"it seems clean",
           {82, 32, -1},
           {{2, 2, 0}},
           "it/82 seems/32 {clean/21}:0",
           [](TKitUtterance& K) {
             K.U.WordAt(1).Lemma = "seem";
             K.Readings(2, {{5, 50}, {99, 50}});
             K.U.WordAt(2).SetClass(21);
           }},
          {"drives fast cars",
           {32, -1, 15},
           {{1, 2, 0}},
           "drives/32 {fast/21 cars/15}:0",
           [](TKitUtterance& K) {
             K.Readings(1, {{5, 50}, {99, 50}});
             K.U.WordAt(1).SetClass(21);
           }},
          {"forward it", {-1, 82}, {}, "forward/31 it/82", kForwardReadings},
          {"to forward", {90, -1}, {}, "to/90 forward/31", kForwardReadings},
          {"moved forward", {51, -1}, {}, "moved/51 forward/99", kForwardReadings},
          {"the forward", {116, -1}, {}, "the/116 forward/21", kForwardReadings},
          {"near the house",
           {-1, 116, 1},
           {{1, 2, 0}},
           "near/90 {the/116 house/1}:0",
           ReadingsOf("near", {{21, 50}, {90, 50}, {99, 50}})},
          {"I own", {101, 1}, {{0, 0, 0}}, "{I/101}:0 own2/31"},
          // Class 3 before a noun is an adjective, else a noun; a combined
          // word narrowed to it keeps what the rule gave.
          {"the light boat", {116, 3, 1}, {{0, 2, 0}}, "{the/116 light/22 boat/1}:0"},
          {"the light", {116, 3}, {{0, 1, 0}}, "{the/116 light/1}:0"},
          {"the light boat",
           {116, 6, 1},
           {{0, 2, 0}},
           "{the/116 light/22 boat/1}:0",
           [](TKitUtterance& K) { K.SubrecordCodes(1, {"1"}); }},
          // Class 27: an adjective joins the group after it, an adverb leaves.
          {"the first boy", {116, 27, 1}, {{0, 2, 0}}, "{the/116 first/21 boy/1}:0"},
          {"came first", {51, 27}, {}, "came/51 first/99"},
          {"is outside", {31, 27}, {}, "is/31 outside/99"},
          {"is round", {31, 27}, {}, "is/31 {round/21}:17"},
          {"is round",
           {31, 27},
           {},
           "is/31 {round/21}:17",
           [](TKitUtterance& K) { K.SubrecordCodes(1, {"4"}); }},
          {"the boy first came",
           {116, 1, 27, 51},
           {{0, 2, 0}},
           "{the/116 boy/1}:0 first/99 came/51"},
          // Class 96: a conjunction when a verb follows the group after it.
          {"before the boy came",
           {96, 116, 1, 51},
           {{1, 2, 0}},
           "before/91 {the/116 boy/1}:6 came/51",
           {},
           [](TKitUtterance& K) { EXPECT_EQ(RuleTags(K.U.WordAt(3)), "[ED_poPKD]"); }},
          {"before the boy", {96, 116, 1}, {{1, 2, 0}}, "before/90 {the/116 boy/1}:4"},
          {"before the boy being taken",
           {96, 116, 1, 41, 53},
           {{1, 2, 0}},
           "before/90 {the/116 boy/1}:4 being/41 taken/53"},
          {"came before", {51, 96}, {}, "came/51 before/99"},
          // A preposition or adverb: the preposition takes the group after it
          // out of the group it stood in.
          {"over the fence",
           {-1, 116, 1},
           {{0, 2, 0}},
           "over/90 {the/116 fence/1}:4",
           ReadingsOf("over", {{90, 50}, {99, 50}})},
          {"the dog over the fence",
           {116, 1, -1, 116, 1},
           {{0, 4, 0}},
           "{the/116 dog/1}:0 over/90 {the/116 fence/1}:4",
           ReadingsOf("over", {{90, 50}, {99, 50}})},
          {"jumped over",
           {51, -1},
           {},
           "jumped/51 over/99",
           ReadingsOf("over", {{90, 50}, {99, 50}})},
          {"from over the fence",
           {90, -1, 116, 1},
           {{2, 3, 4}},
           "from/90 {over/99 the/116 fence/1}:4",
           ReadingsOf("over", {{90, 50}, {99, 50}}),
           [](TKitUtterance& K) { EXPECT_TRUE(K.U.HasFeature(1, kFeatAdverbReading)); }},
          // Class 95, "for": a conjunction at the start before a comma, or
          // after a comma before a group and its verb.
          {"for , he", {95, -1, 82}, {{2, 2, 0}}, "for/91 ,/-1 {he/82}:0"},
          {"went , for the boy came",
           {51, -1, 95, 116, 1, 32},
           {{3, 4, 0}},
           "went/51 ,/-1 for/91 {the/116 boy/1}:6 came/32"},
          {"went for the boy", {51, 95, 116, 1}, {{2, 3, 0}}, "went/51 for/90 {the/116 boy/1}:4"},
          {"until the boy came",
           {95, 116, 1, 32},
           {{1, 2, 0}},
           "until/91 {the/116 boy/1}:6 came/32"},
          {"until the boy", {95, 116, 1}, {{1, 2, 0}}, "until/90 {the/116 boy/1}:4"},
      });
}

TEST_F(PostGroupingFixture, AboutBeforeANumberOrAfterAPrepositionIsForcedToOkolo) {
  struct Case {
    const char* text;
    std::vector<int> classes;
    std::string forced;
  } cases[] = {
      {"about 5", {90, 80}, "about=" + std::string("$2 około"_cp1250)},
      {"from about", {90, 90}, "about=" + std::string("około"_cp1250)},
      {"about it", {90, 82}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    TKitUtterance k(c.text);
    k.Classes(c.classes);
    for (int i = 0; i < k.U.Words().WordCount(); ++i) {
      if (k.U.WordAt(i).Form == "5") k.U.WordAt(i).AddFeature(kFeatNumber);
      if (k.U.WordAt(i).Form == "about") entest::AddSenseEntry(k, i);
    }
    k.U.ResolveAdverbialWords();
    EXPECT_EQ(entest::ForcedTexts(k), c.forced);
  }
}

TEST_F(PostGroupingFixture, CombinedWordsBesideNominalGroups) {
  auto savedClass = [](int I, int Saved) {
    return [I, Saved](TKitUtterance& K) { K.U.WordAt(I).SavedClass = Saved; };
  };
  entest::RunGroupedCases(
      &TWypowiedzenieEn::ResolveCombinedWordsInGroups,
      {
          // Two plural noun-or-verb words after a singular subject: the verb
          // and its object.
          {"the man walks dogs",
           {116, 1, 17, 17},
           {{0, 1, 0}},
           "{the/116 man/1}:0 walks/32 {dogs/15}:0",
           [](TKitUtterance& K) { K.U.WordAt(0).GetGroup().Number = 1; },
           [](TKitUtterance& K) {
             EXPECT_EQ(RuleTags(K.U.WordAt(2)), "[RC_NIEPASUJE] [17+17_SPRAWDZIĆ!!!]"_cp1250);
           }},
          {"the men walks dogs",
           {116, 15, 17, 17},
           {{0, 1, 0}},
           "{the/116 men/15}:0 walks/17 dogs/17",
           [](TKitUtterance& K) { K.U.WordAt(0).GetGroup().Number = 2; }},
          // After a perception verb the word leaves the noun's group as a
          // verb; after another verb it heads that group as a noun.
          {"I saw the man walk",
           {101, 51, 116, 1, 4},
           {{0, 0, 0}, {2, 4, 0}},
           "{I/101}:0 saw/51 {the/116 man/1}:0 walk/31",
           [](TKitUtterance& K) {
             K.U.WordAt(1).Lemma = "see";
             K.U.WordAt(4).SavedClass = 4;
           },
           [](TKitUtterance& K) { EXPECT_EQ(RuleTags(K.U.WordAt(3)), "[1+4]"); }},
          {"he likes the man walks",
           {82, 32, 116, 1, 17},
           {{0, 0, 0}, {2, 4, 0}},
           "{he/82}:0 likes/32 {the/116 man/1 walks/15}:0",
           savedClass(4, 17),
           [](TKitUtterance& K) {
             EXPECT_EQ(RuleTags(K.U.WordAt(3)), "[1+17]");
             EXPECT_TRUE(K.U.HasFeature(4, kFeatGroupHead));
           }},
          {"the man walks",
           {116, 1, 17},
           {{0, 2, 0}},
           "{the/116 man/1 walks/17}:0",
           savedClass(2, 17)},
          // After the subject of an inverted linking verb the complement: the
          // adjective leaves the group; after "do" the noun heads it as before.
          {"is the shop open",
           {32, 116, 1, 4},
           {{1, 3, 0}},
           "is/32 {the/116 shop/1}:0 {open/21}:0",
           [](TKitUtterance& K) {
             K.U.WordAt(0).Lemma = "be";
             K.Readings(3, {{5, 50}, {99, 50}});
             K.U.WordAt(3).SetClass(4);
             K.U.WordAt(3).SavedClass = 4;
           }},
          {"does the shop open",
           {32, 116, 1, 4},
           {{1, 3, 0}},
           "does/32 {the/116 shop/1 open/1}:0",
           [](TKitUtterance& K) {
             K.U.WordAt(0).Lemma = "do";
             K.U.WordAt(3).SavedClass = 4;
           }},
          // A plural noun-or-verb word after "and" and a noun, with a verb in
          // the clause, is the second noun.
          {"dogs and cats run",
           {15, 91, 17, 31},
           {{0, 0, 0}},
           "{dogs/15}:0 and/91 {cats/15}:0 run/31",
           {},
           [](TKitUtterance& K) {
             EXPECT_EQ(RuleTags(K.U.WordAt(2)), "[RC_NIEPASUJE] [15_PO_AO]");
             EXPECT_TRUE(K.U.HasFeature(2, kFeatGroupHead));
           }},
          {"dogs and cats",
           {15, 91, 17},
           {{0, 0, 0}},
           "{dogs/15}:0 and/91 cats/17",
           {},
           [](TKitUtterance& K) { EXPECT_EQ(RuleTags(K.U.WordAt(2)), "[RC_NIEPASUJE] [AND_SV]"); }},
          {"walk and talk of",
           {31, 91, 4, 90},
           {},
           "walk/31 and/91 talk/4 of/90",
           {},
           [](TKitUtterance& K) { EXPECT_EQ(RuleTags(K.U.WordAt(2)), "[AND_SV_OF]"); }},
          {"wants to last",
           {32, 90, -1},
           {{2, 2, 0}},
           "wants/32 to/90 last/31",
           ReadingsOf("last", {{1, 50}, {31, 50}})},
          {"his last",
           {80, -1},
           {{0, 1, 0}},
           "{his/80 last/1}:0",
           ReadingsOf("last", {{1, 50}, {31, 50}})},
          {"the ship builder",
           {116, 4, 1},
           {},
           "the/116 ship/4 builder/1",
           {},
           [](TKitUtterance& K) { EXPECT_EQ(RuleTags(K.U.WordAt(1)), "[RC_NIEPASUJE]"); }},
          {"they talk walk",
           {101, 31, 4},
           {},
           "they/101 talk/31 walk/4",
           {},
           [](TKitUtterance& K) { EXPECT_EQ(RuleTags(K.U.WordAt(2)), ""); }},
          {"a tax - cut",
           {116, 1, -1, 4},
           {},
           "a/116 tax/1 -/-1 cut/1",
           savedClass(3, 4),
           [](TKitUtterance& K) {
             EXPECT_EQ(RuleTags(K.U.WordAt(3)), "[RC_NIEPASUJE] [1/3_MYŚLNIK_4]"_cp1250);
           }},
      });
}

}  // namespace
}  // namespace zendra
