/*
 * Fits the general analyser test kit to English-to-Polish by filling in the mode, the languages
 * and the fixture path.
 */
#include "english_test_kit.h"

#include <string>

namespace zendra::entest {

TFixtureDictionaries::TFixtureDictionaries(std::string_view Name)
    : kit::TFixtureDictionaries(EngPol, std::string(ZENDRA_EN_FIXTURES) + "/" + std::string(Name)) {
}

TRunContext MakeContext(const std::function<void(TTranslationSnapshot&)>& Change) {
  return kit::MakeContext(kLangEnglish, kLangPolish, Change);
}

TWypGrupaEn& AddKitGroup(TWypSlowaEn& List, int First, int Last, int GroupType, int Kind) {
  // The cast relies on an English list holding English groups.
  return static_cast<TWypGrupaEn&>(kit::AddKitGroup(List, First, Last, GroupType, Kind));
}

}  // namespace zendra::entest
