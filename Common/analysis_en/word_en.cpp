/*
 * Builds the English word's links to its list and group, its resets and its feature setter. The
 * base class holds the list and group under their base types, and the casts here rely on the
 * English list creating only English words and English groups. A word without a group still
 * returns a reference from GetGroup, so callers test the group's type, not a pointer.
 */
#include "analysis_en/word_en.h"

#include "analysis_en/word_group_en.h"
#include "analysis_en/word_list_en.h"
#include "utterance/feature_catalogue.h"

namespace zendra {

TWypSlowoEn::TWypSlowoEn(TCustomWypSlowa* List, const TRunContext& Context)
    : TCustomWypSlowo(List, Context) {}

TWypSlowoEn::~TWypSlowoEn() = default;

TWypSlowaEn* TWypSlowoEn::EnglishList() const { return static_cast<TWypSlowaEn*>(WordList); }

TCustomWypGrupa& TWypSlowoEn::GetGroup() { return GroupOrEmpty(Group_); }

TWypGrupaEn& TWypSlowoEn::GetGroupEn() { return static_cast<TWypGrupaEn&>(GetGroup()); }

void TWypSlowoEn::SetGroup(TCustomWypGrupa* Group) { Group_ = Group; }

void TWypSlowoEn::ResetToText(const std::string& Text) {
  TCustomWypSlowo::ResetToText(Text);
  GroupingNumber = -1;
}

void TWypSlowoEn::AddFeature(int Bit) {
  switch (Bit) {
    case kFeatAsPronoun:
      RemoveFeature(kFeatAsDeterminer);
      PartOfSpeech = kPosPronoun;
      break;
    case kFeatAsDeterminer:
      RemoveFeature(kFeatAsPronoun);
      PartOfSpeech = kPosDeterminer;
      break;
    case kFeatPossessiveModifierMoved:
      RemoveFeature(kFeatPossessiveModifier);
      break;
    case kFeatNounModifierMoved:
      RemoveFeature(kFeatNounModifier);
      break;
    default:
      break;
  }
  TCustomWypSlowo::AddFeature(Bit);
}

void TWypSlowoEn::DeriveMeaningFeatures() {}

void TWypSlowoEn::ResetToDefaults() {
  TCustomWypSlowo::ResetToDefaults();
  // Assigning through the record type resets just the English values, and a field added there with
  // an initialiser is covered too. GroupingNumber becomes 0 here, not -1.
  static_cast<TWordValuesEn&>(*this) = TWordValuesEn();
}

}  // namespace zendra
