/*
 * Gives product 15 the modes 0..12 and others the empty set.
 */
#include "configuration/translation_modes.h"

namespace zendra {

TTranslationModeSet AppTranslationModes(TAppId app) {
  return app == 15 ? TTranslationModeSet::Range(0, 12) : TTranslationModeSet{};
}

}  // namespace zendra
