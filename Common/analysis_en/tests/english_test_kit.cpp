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

namespace {

// Add (token, its start, its end) for each blank-separated token of Text.
void ForEachToken(std::string_view Text,
                  const std::function<void(const std::string&, int, int)>& Add) {
  std::size_t start = 0;
  while (start < Text.size()) {
    std::size_t end = Text.find(' ', start);
    if (end == std::string_view::npos) end = Text.size();
    if (end > start)
      Add(std::string(Text.substr(start, end - start)), static_cast<int>(start),
          static_cast<int>(end));
    start = end + 1;
  }
}

}  // namespace

void AddTokens(TWypSlowaEn& List, std::string_view Text) {
  ForEachToken(Text, [&](const std::string& Token, int Start, int End) {
    List.AddWord(Token, Start == 0 ? "" : " ", "", {}, List.WordCount() == 0 ? 1 : 0, Start, End,
                 {});
  });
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

void AddKitWords(TWypSlowaEn& List, std::string_view Text) {
  TWordFeatureSet keep;
  keep.Add(223);
  ForEachToken(Text, [&](const std::string& Token, int Start, int End) {
    List.AddWord(Token, Start == 0 ? "" : " ", "", {}, 0, Start, End, keep);
    TWypSlowoEn& word = List.GetWord(List.WordCount() - 1);
    for (int bit : {74, 75, 76, 223}) word.RemoveFeature(bit);
    word.Lemma = word.Form;
  });
}

TWypGrupaEn& AddKitGroup(TWypSlowaEn& List, int First, int Last, int GroupType, int Kind) {
  TWypGrupaEn& group = List.GetGroup(List.AddGroup(First, static_cast<std::uint8_t>(GroupType)));
  group.SetLastWord(Last);
  group.Kind = static_cast<std::uint8_t>(Kind);
  return group;
}

}  // namespace zendra::entest
