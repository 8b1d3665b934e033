// The construction tags on kit utterances: which rows tag which words, the
// exclusive rows giving way to the first that holds, and the class number
// in the tags of complements.
#include <gtest/gtest.h>

#include <string>

#include "analysis_en/utterance_en.h"
#include "kit_utterance.h"
#include "utterance/feature_catalogue.h"

namespace zendra {
namespace {

using entest::RuleTags;
using entest::RunKitPassCases;
using entest::TKitUtterance;

// The words that carry tags, each with its tags after a colon.
std::string Tagged(TKitUtterance& K) {
  std::string s;
  for (int i = 0; i < K.U.Words().WordCount(); ++i) {
    const std::string tags = RuleTags(K.U.WordAt(i));
    if (tags.empty()) continue;
    if (!s.empty()) s += " | ";
    s += K.U.WordAt(i).Form + ": " + tags;
  }
  return s;
}

TEST(TagConstructions, RowsTagTheirConstructions) {
  RunKitPassCases(&TWypowiedzenieEn::TagConstructions, Tagged,
                  {
                      {"he came tired", {101, 52, 21}, {{2, 2, 17}}, {}, "tired: [APP_POCZAS]"},
                      // A linking verb makes it a predicative, no apposition.
                      {"he was tired", {101, 52, 21}, {{2, 2, 17}}, {}, ""},
                      {"dog chasing",
                       {1, 41},
                       {{0, 0, 0}},
                       [](TKitUtterance& K) {
                         K.Readings(1, {{41, 50}}).SubrecordCodes(1, {"6"});
                       },
                       "dog: [1+ING(T)_BEZGNB]"},
                      {"dog chasing",
                       {1, 41},
                       {{0, 0, 0}},
                       [](TKitUtterance& K) {
                         K.Readings(1, {{41, 50}}).SubrecordCodes(1, {"7"});
                       },
                       ""},
                      {"to see used cars",
                       {90, 31, 51, 15},
                       {{3, 3, 0}},
                       [](TKitUtterance& K) { K.U.WordAt(1).Tense = 9; },
                       "used: [ED_GNRZECZ] [INF_ED] [51_GNB]"},
                      // The operator rows give way to the noun-and-verb row.
                      {"used car is", {51, 1, 41}, {}, {}, "used: [ED_RZECZ_OPERCZAS]"},
                      {"left quickly can",
                       {51, 99, 41},
                       {},
                       [](TKitUtterance& K) { K.U.WordAt(2).OperatorMark = true; },
                       "left: [ED_BEZGNB_OPERATOR]"},
                      {"he saw the man left",
                       {101, 52, 80, 1, 51},
                       {{2, 3, 11}},
                       [](TKitUtterance& K) { K.U.WordAt(1).Tense = 2; },
                       "left: [CZAS_GNB_..._ED]"},
                      {"cats , black", {15, 255, 21}, {}, {}, "black: [PRZEC_PRZYM]"},
                      {"cats and dogs", {15, 91, 15}, {{2, 2, 0}}, {}, "cats: [S_AOP_SA_KONIECGN]"},
                      {"use of",
                       {4, 90},
                       {},
                       [](TKitUtterance& K) {
                         K.U.WordAt(0).SavedClass = 4;
                         K.U.WordAt(0).AddRuleTag("[1.ZNACZ]");
                       },
                       "use: [1.ZNACZ] [NV_OF]"},
                      {"curry - spiced",
                       {1, 255, 51},
                       {},
                       [](TKitUtterance& K) {
                         K.U.WordAt(0).AddFeature(kFeatFirstCompoundPart);
                         K.U.WordAt(2).AddFeature(kFeatLastCompoundPart);
                       },
                       "curry: [LACZENIE_MYSLNIK]"},
                      {"stand near in town", {31, 21, 90, 1}, {{3, 3, 4}}, {}, "near: [21_GNP]"},
                      // "left" after "and" with only a base form before it.
                      {"go and left", {31, 91, 51}, {}, {}, "left: [BRAKFORMY_AOP_ED]"},
                      {"went and left", {52, 91, 51}, {}, {}, ""},
                  });
}

TEST(TagConstructions, OnlyTheFirstExclusiveRowTags) {
  // "except" both ends an adjectival group after a verb and comes before a
  // nominal group and a verb: the apposition row wins; the independent row
  // still tags.
  TKitUtterance k("left except John came");
  k.Classes({52, 21, 1, 52});
  entest::AddKitGroup(k.U.Words(), 1, 1, 0, 17);
  entest::AddKitGroup(k.U.Words(), 2, 2, 0, 0);
  k.U.TagConstructions();
  EXPECT_EQ(Tagged(k), "except: [APP_POCZAS] [21_GNB]");
}

}  // namespace
}  // namespace zendra
