#include "polish_test_kit.h"

#include <string>

namespace zendra::pltest {

TFixtureDictionaries::TFixtureDictionaries(std::string_view Name)
    : kit::TFixtureDictionaries(PolEng, std::string(ZENDRA_PL_FIXTURES) + "/" + std::string(Name)) {
}

TRunContext MakeContext(const std::function<void(TTranslationSnapshot&)>& Change) {
  return kit::MakeContext(kLangPolish, kLangEnglish, Change);
}

TWypGrupaPl& AddKitGroup(TWypSlowaPl& List, int First, int Last, int GroupType, int Kind) {
  return static_cast<TWypGrupaPl&>(kit::AddKitGroup(List, First, Last, GroupType, Kind));
}

}  // namespace zendra::pltest
