#include "english_test_kit.h"

#include <memory>

#include "foundation/lang_types.h"
#include "test_analyser.h"

namespace zendra::entest {

TFixtureDictionaries::TFixtureDictionaries(std::string_view Name) {
  utttest::UseWorkingMode(EngPol);
  TDictionarySet& set = Dictionaries();
  set.ProgramFolder = std::string(ZENDRA_EN_FIXTURES) + "/" + std::string(Name) + "/";
  Problems = set.LoadDictionaries(false, set.ProgramFolder + "engpol3.su", set.ProgramFolder, true);
}

TFixtureDictionaries::~TFixtureDictionaries() {
  TDictionarySet& set = Dictionaries();
  set.ProgramFolder = std::string(ZENDRA_EN_FIXTURES) + "/none/";
  set.LoadDictionaries(false, set.ProgramFolder + "none.su", set.ProgramFolder, true);
}

TRunContext MakeContext(const std::function<void(TTranslationSnapshot&)>& Change) {
  auto snapshot = std::make_shared<TTranslationSnapshot>();
  // The general domain, as a snapshot of settings without a chosen profile.
  snapshot->ActiveDomains = TDomainSet::Of(0);
  if (Change) Change(*snapshot);
  return TRunContext(kLangEnglish, kLangPolish, snapshot);
}

void AddTokens(TWypSlowaEn& List, std::string_view Text) {
  std::size_t start = 0;
  while (start < Text.size()) {
    std::size_t end = Text.find(' ', start);
    if (end == std::string_view::npos) end = Text.size();
    if (end > start) {
      List.AddWord(std::string(Text.substr(start, end - start)), start == 0 ? "" : " ", "", {},
                   List.WordCount() == 0 ? 1 : 0, static_cast<int>(start),
                   static_cast<int>(end), {});
    }
    start = end + 1;
  }
}

std::string Forms(TWypSlowaEn& List) {
  std::string s;
  for (int i = 0; i < List.WordCount(); ++i) {
    if (i > 0) s += ' ';
    s += List.GetWord(i).Form;
  }
  return s;
}

std::string Text(TWypSlowaEn& List) {
  std::string s = List.LeadingText;
  for (int i = 0; i < List.WordCount(); ++i)
    s += List.GetSurroundings(i).Before + List.GetWord(i).Form + List.GetSurroundings(i).After;
  return s + List.TrailingText;
}

}  // namespace zendra::entest
