// A Polish utterance with a run context of its own, for the tests of the
// rule passes: kit words with the classes, cases, genders, numbers,
// features and groups that the earlier passes would have given them.
#pragma once

#include <string>
#include <string_view>

#include "analysis_pl/utterance_pl.h"
#include "kit_utterance_base.h"
#include "polish_test_kit.h"

namespace zendra::pltest {

class TKitUtterance
    : public kit::TKitUtteranceBase<TKitUtterance, TWypowiedzeniePl, kLangPolish> {
 public:
  using TBase = kit::TKitUtteranceBase<TKitUtterance, TWypowiedzeniePl, kLangPolish>;
  // The participle classes are set as an analysis sets them.
  explicit TKitUtterance(std::string_view Text, const TRunContext& Context = MakeContext())
      : TBase(Text, Context) {
    U.SetParticipleClassSets();
  }
  // The tokens of Text analysed with the dictionaries loaded now.
  TKitUtterance(TTokens Tokens, std::string_view Text, const TRunContext& Context = MakeContext())
      : TBase(Tokens, Text, Context) {
    U.SetParticipleClassSets();
  }

  // Word I's case string, genders (digits, "03": masculine personal and
  // feminine; the first is its gender) and number (1, 2; 0 leaves it).
  TKitUtterance& Word(int I, std::string_view Cases, std::string_view Genders, int Number = 0) {
    TWypSlowoPl& word = U.WordAt(I);
    word.CaseCodes = std::string(Cases);
    word.GenderSet = {};
    for (char g : Genders) word.GenderSet.Add(static_cast<unsigned char>(g - '0'));
    if (!Genders.empty()) word.Gender = Genders[0] - '0';
    if (Number != 0) word.Number = Number;
    return *this;
  }
  TKitUtterance& Lemma(int I, std::string_view Lemma) {
    U.WordAt(I).Lemma = std::string(Lemma);
    return *this;
  }
  // A group of GroupType (0 nominal, 1 verbal) over First..Last with a case
  // string and a gender (-1 none).
  TKitUtterance& Group(int First, int Last, int GroupType, std::string_view Cases = "",
                       int Kind = 0, int Gender = -1) {
    TWypGrupaPl& group = AddKitGroup(U.Words(), First, Last, GroupType, Kind);
    group.CaseCodes = std::string(Cases);
    group.Gender = Gender;
    return *this;
  }

  // The groups, "{first-last cases}" for a nominal, "<first-last>" for a
  // verbal group, blank-separated.
  std::string Groups() {
    std::string s;
    TWypSlowaPl& words = U.Words();
    for (int g = 0; g < words.GroupCount(); ++g) {
      TWypGrupaPl& group = words.GetGroup(g);
      if (!s.empty()) s += ' ';
      const std::string span = std::to_string(group.FirstWord) + "-" + std::to_string(group.LastWord);
      s += group.GroupType == 0 ? "{" + span + " " + group.CaseCodes + "}" : "<" + span + ">";
    }
    return s;
  }
  TWypGrupaPl& GroupOf(int I) { return static_cast<TWypGrupaPl&>(U.WordAt(I).GetGroup()); }
};

}  // namespace zendra::pltest
