// The Polish translation candidates of an English word. Until they are
// written the base behaviour stands.
#include "analysis_en/word_en.h"

namespace zendra {

void TWypSlowoEn::BuildTranslations() { TCustomWypSlowo::BuildTranslations(); }

}  // namespace zendra
