#include "analysis_en/word_en.h"

namespace zendra {

void TWypSlowoEn::PrepareMeanings() {}

}  // namespace zendra
