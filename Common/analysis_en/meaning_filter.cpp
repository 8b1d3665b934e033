// The meaning filter, the sub-record choice and the senses of an English
// word. Until the filter is written the base behaviour stands.
#include "analysis_en/word_en.h"

namespace zendra {

int TWypSlowoEn::ChooseSubrecord(int MeaningIndex, bool Option1, bool Option2) {
  return TCustomWypSlowo::ChooseSubrecord(MeaningIndex, Option1, Option2);
}

bool TWypSlowoEn::CollectSenses(int MeaningIndex, int SubrecordIndex, bool Several,
                                bool AllSenses) {
  return TCustomWypSlowo::CollectSenses(MeaningIndex, SubrecordIndex, Several, AllSenses);
}

void TWypSlowoEn::FilterMeanings() { TCustomWypSlowo::FilterMeanings(); }

}  // namespace zendra
