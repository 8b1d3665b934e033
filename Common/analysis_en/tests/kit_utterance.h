// An English utterance with a run context of its own, for the tests of the
// rule passes: kit words (english_test_kit.h) or analysed tokens.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "analysis_en/utterance_en.h"
#include "dictionaries/dictionary_set.h"
#include "english_test_kit.h"
#include "kit_utterance_base.h"
#include "utterance/feature_catalogue.h"
#include "utterance/utterance_list.h"

namespace zendra::entest {

class TKitUtterance
    : public kit::TKitUtteranceBase<TKitUtterance, TWypowiedzenieEn, kLangEnglish> {
 public:
  using TBase = kit::TKitUtteranceBase<TKitUtterance, TWypowiedzenieEn, kLangEnglish>;
  explicit TKitUtterance(std::string_view Text, const TRunContext& Context = MakeContext())
      : TBase(Text, Context) {}
  using TTokens = TBase::TTokens;
  TKitUtterance(TTokens, std::string_view Text, const TRunContext& Context = MakeContext())
      : TBase(TTokens{}, Text, Context) {}
};

// The rule tags of a word without the blanks around them ("[A] [B]").
inline std::string RuleTags(const TWypSlowoEn& Word) {
  const std::size_t first = Word.RuleTrace.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  return Word.RuleTrace.substr(first, Word.RuleTrace.find_last_not_of(' ') - first + 1);
}

// Per word, "|" between them: form/class, the verb values that are set
// ("pn=7 vt=9"), the link features 26..38 ("+30"), and "-out" for a word
// whose output is off.
inline std::string Chain(TKitUtterance& K) {
  std::string s;
  for (int i = 0; i < K.U.Words().WordCount(); ++i) {
    const TWypSlowoEn& w = K.U.WordAt(i);
    if (i > 0) s += " | ";
    s += w.Form + "/" + std::to_string(w.ClassCode);
    const std::pair<const char*, int> values[] = {{"pn", w.PersonNumber}, {"vt", w.Tense},
                                                  {"va", w.Aspect},       {"vox", w.Voice},
                                                  {"N", w.Negation},      {"inf", w.Infinitive}};
    for (auto [name, value] : values)
      if (value != 0) s += std::string(" ") + name + "=" + std::to_string(value);
    for (int f = kFeatAfterHaving; f <= kFeatDoAuxiliary; ++f)
      if (w.HasFeature(f)) s += " +" + std::to_string(f);
    if (w.Output == 0 && w.ClassCode != 0) s += " -out";
  }
  return s;
}

// Tests that run with the lexical fixture loaded: the entries the rules
// read words as ("will2", "May1", "no2", "main").
class TLexicalFixtureTest : public testing::Test {
 protected:
  TFixtureDictionaries Dictionaries{"lexical"};
  void SetUp() override { ASSERT_TRUE(Dictionaries.Problems.empty()); }
};

// Tests that run with the verb_groups fixture loaded: the entries the verb
// passes give words ("must2", "will1", "like3", "used to").
class TVerbGroupsFixtureTest : public testing::Test {
 protected:
  TFixtureDictionaries Dictionaries{"verb_groups"};
  void SetUp() override { ASSERT_TRUE(Dictionaries.Problems.empty()); }
};

}  // namespace zendra::entest
