// The part of the analysers' one-pass test utterances that both languages
// share: an utterance of a language with a run context of its own, over kit
// words or analysed tokens, and the word settings every pass test needs.
// TSelf is the language's kit, so that the setters chain.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "analysis_test_kit.h"
#include "dictionaries/dictionary_set.h"
#include "utterance/utterance_list.h"

namespace zendra::kit {

template <typename TSelf, typename TUtterance, TLangIndex Lang>
class TKitUtteranceBase {
 public:
  // Kit words of Text; "_" in a token stands for a blank inside one word
  // (a phrase token), and each word's lemma is its form.
  TKitUtteranceBase(std::string_view Text, const TRunContext& Context)
      : Owner_(nullptr, Context), U(&Owner_) {
    AddKitWords(U.Words(), Text);
    for (int i = 0; i < U.Words().WordCount(); ++i) {
      std::string& form = U.WordAt(i).Form;
      std::replace(form.begin(), form.end(), '_', ' ');
      U.WordAt(i).Lemma = form;
    }
  }
  // The tokens of Text analysed with the dictionaries loaded now.
  struct TTokens {};
  TKitUtteranceBase(TTokens, std::string_view Text, const TRunContext& Context)
      : Owner_(nullptr, Context), U(&Owner_) {
    AddTokens(U.Words(), Text);
  }

  // Classes of the words from the first on; -1 leaves a word as it is.
  TSelf& Classes(const std::vector<int>& Codes) {
    for (std::size_t i = 0; i < Codes.size(); ++i)
      if (Codes[i] != -1) U.WordAt(static_cast<int>(i)).SetClass(Codes[i]);
    return Self();
  }
  // Readings {class, weight} of word I, in order, from no dictionary; the
  // word takes the class of the first.
  TSelf& Readings(int I, const std::vector<std::pair<int, int>>& List) {
    auto& word = U.WordAt(I);
    for (auto [code, weight] : List) {
      TZnaczenie& m = word.Meanings.Get(word.Meanings.Add());
      m.ClassCode = code;
      m.PartOfSpeech = PartOfSpeechOfClass(static_cast<TWordClass>(code), Lang);
      m.Weight = weight;
      m.Lemma = word.Form;
    }
    word.SetClass(word.Meanings.Get(0).ClassCode);
    return Self();
  }
  // Dictionary sub-records of the given codes on word I's first meaning,
  // which is added with the word's class when the word has none.
  TSelf& SubrecordCodes(int I, const std::vector<std::string>& Codes) {
    auto& word = U.WordAt(I);
    if (word.Meanings.Count() == 0) {
      TZnaczenie& m = word.Meanings.Get(word.Meanings.Add());
      m.ClassCode = word.ClassCode;
      m.PartOfSpeech = word.PartOfSpeech;
      m.Lemma = word.Form;
    }
    for (const std::string& code : Codes)
      word.Meanings.Get(0).Entry.Subrecords.Add(code, "", TransMainDictionary());
    return Self();
  }
  // Features of word I.
  TSelf& Features(int I, const std::vector<int>& Bits) {
    for (int bit : Bits) U.WordAt(I).AddFeature(bit);
    return Self();
  }
  // The forms with "|" between the words.
  std::string Words() {
    std::string s;
    for (int i = 0; i < U.Words().WordCount(); ++i) s += (i > 0 ? "|" : "") + U.WordAt(i).Form;
    return s;
  }
  // Per word "1" or "0" for feature Feature, blank-separated.
  std::string FeatureMarks(int Feature) {
    std::string s;
    for (int i = 0; i < U.Words().WordCount(); ++i) {
      if (i > 0) s += ' ';
      s += U.HasFeature(i, Feature) ? '1' : '0';
    }
    return s;
  }

 private:
  TSelf& Self() { return static_cast<TSelf&>(*this); }
  TWypowiedzenia Owner_;

 public:
  TUtterance U;
};

}  // namespace zendra::kit
