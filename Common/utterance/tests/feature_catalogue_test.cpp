/*
 * Ties the tables of word features and group kinds to the functions that print them, row by row,
 * and pins the numeric layout of the linked-verb features and of the group type set.
 */
#include "utterance/feature_catalogue.h"

#include <gtest/gtest.h>

#include <string>

namespace zendra {
namespace {

// The trace prints what the catalogue names for each feature.
TEST(FeatureCatalogue, MnemonicsAreWhatTheTracePrints) {
  for (const TFeatureRow& row : kWordFeatureCatalogue) {
    // A row without a mnemonic promises nothing about the printed text, so there is nothing to
    // compare.
    if (row.Mnemonic.empty()) continue;
    SCOPED_TRACE(row.Bit);
    EXPECT_EQ(FeatureSetToText(TWordFeatureSet{row.Bit}, 0, 0), row.Mnemonic);
  }
}

TEST(FeatureCatalogue, KindTagsAreWhatTheTracePrints) {
  for (const TGroupKindRow& row : kGroupKindCatalogue) {
    SCOPED_TRACE(int{row.Kind});
    EXPECT_EQ(GroupKindTag(row.Kind), row.Tag);
    // The trace reads the kind without its top bit.
    EXPECT_EQ(GroupKindTag(static_cast<std::uint8_t>(row.Kind | 128)), row.Tag);
  }
}

TEST(FeatureCatalogue, AuxiliaryLinksPairVerbAndAuxiliaryFeatures) {
  const int verbs[] = {kFeatPerfectVerb, kFeatContinuousVerb, kFeatPassiveVerb,
                       kFeatModalVerb,   kFeatFutureVerb,     kFeatDoVerb};
  const int auxiliaries[] = {kFeatPerfectAuxiliary, kFeatContinuousAuxiliary, kFeatPassiveAuxiliary,
                             kFeatModalAuxiliary,   kFeatFutureAuxiliary,     kFeatDoAuxiliary};
  for (int link = 0; link < 6; ++link) {
    // A link number is added to the first constant of each run, so both runs must be consecutive
    // and in the same order: link 2 is the passive pair, kFeatLinkedVerb + 2 and
    // kFeatLinkAuxiliary + 2.
    EXPECT_EQ(verbs[link], kFeatLinkedVerb + link);
    EXPECT_EQ(auxiliaries[link], kFeatLinkAuxiliary + link);
  }
}

TEST(FeatureCatalogue, GroupTypeSet) {
  TGroupTypeSet types{kGroupTypeNominal, kGroupTypeNone, 8, -1};
  EXPECT_TRUE(types.Contains(kGroupTypeNominal));
  EXPECT_FALSE(types.Contains(kGroupTypeVerbal));
  EXPECT_TRUE(types.Contains(kGroupTypeNone));
  EXPECT_FALSE(types.Contains(8));
  // Bits 0 and 2 stand for the two valid types; 8 and -1 were dropped without setting a bit.
  EXPECT_EQ(types.bits, 0b101);
  types.Remove(kGroupTypeNominal).Remove(9);
  EXPECT_EQ(types, TGroupTypeSet{kGroupTypeNone});
}

}  // namespace
}  // namespace zendra
