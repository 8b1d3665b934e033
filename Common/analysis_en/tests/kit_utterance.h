// An English utterance with a run context of its own, for the tests of the
// rule passes: kit words (english_test_kit.h) or analysed tokens.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "analysis_en/utterance_en.h"
#include "dictionaries/dictionary_set.h"
#include "english_test_kit.h"
#include "test_analyser.h"
#include "kit_utterance_base.h"
#include "utterance/feature_catalogue.h"
#include "utterance/sense_marks.h"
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

// The words with their nominal groups in braces, each closing brace
// followed by the group's kind ("{he}:6").
inline std::string Kinds(TKitUtterance& K) {
  std::string s;
  for (int i = 0; i < K.U.Words().WordCount(); ++i) {
    if (i > 0) s += ' ';
    if (K.U.InNounGroup(i) && K.U.IsGroupStart(i)) s += '{';
    s += K.U.WordAt(i).Form;
    if (K.U.InNounGroup(i) && K.U.IsGroupEnd(i))
      s += "}:" + std::to_string(K.U.WordAt(i).GetGroup().Kind);
  }
  return s;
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

// Word I gets a dictionary entry of its part of speech with Senses (one
// sense "x" unless given), so that a rule can force a translation on it.
inline void AddSenseEntry(TKitUtterance& K, int I, std::string_view Senses = "x") {
  TWypSlowoEn& w = K.U.WordAt(I);
  const char* code = "1";
  switch (w.PartOfSpeech) {
    case kPosVerb:
      code = "8";
      break;
    case kPosAdjective:
      code = "4";
      break;
    case kPosAdverb:
      code = "5";
      break;
    case kPosPronoun:
      code = "50";
      break;
    case kPosPreposition:
      code = "51";
      break;
    case kPosConjunction:
      code = "52";
      break;
    case kPosDeterminer:
      code = "56";
      break;
    default:
      break;
  }
  const std::string line = w.Form + " _#" + code + " " + std::string(Senses);
  ASSERT_TRUE(utttest::ParseEntry(
      utttest::AddMeaning(w.Meanings, w.Form, w.ClassCode, 50, DictKindMain).Entry, line));
  ASSERT_GE(w.ChooseSubrecord(0, true, true), 0) << w.Form;
}

// What rules forced, per word that has a forced translation, "|" between
// them: form, "=" and the rule's senses as the dictionary writes them, "/"
// between them, an aspect partner in angle brackets after its sense;
// "-out" for a word without output.
inline std::string ForcedTexts(TKitUtterance& K) {
  std::string s;
  for (int i = 0; i < K.U.Words().WordCount(); ++i) {
    TWypSlowoEn& w = K.U.WordAt(i);
    if (!w.HasFeature(kFeatForcedTranslation) || w.Meanings.Count() == 0) continue;
    const TTransSlownikPodrekord* sub =
        w.Meanings.Get(0).Entry.Subrecords.Item(w.ChooseSubrecord(0, true, true));
    if (sub == nullptr) continue;
    if (!s.empty()) s += " | ";
    s += w.Form + "=";
    for (int k = 0; k < sub->Meanings.Count(); ++k) {
      const TTransSlownikZnaczenie& sense = *sub->Meanings.Item(k);
      if (!HasMainMeaningMark(sense) && !IsAspectPartner(sense)) break;
      if (k > 0 && !IsAspectPartner(sense)) s += "/";
      // The dictionary text without the qualifier "+0" of a sense without
      // domains, blanks single.
      std::string text = sense.ToText(TransMainDictionary()), tidy;
      if (const std::size_t q = text.find("+0 "); q != std::string::npos && q < 2)
        text.erase(0, q + 3);
      for (char ch : text)
        if (ch != ' ' || (!tidy.empty() && tidy.back() != ' ')) tidy += ch;
      while (!tidy.empty() && tidy.back() == ' ') tidy.pop_back();
      s += IsAspectPartner(sense) ? " <" + tidy + ">" : tidy;
    }
    if (w.Output == 0) s += " -out";
  }
  return s;
}

// A nominal group over words first..last of the kind.
struct TKitGroup {
  int first, last, kind;
};

// A case of a pass that forces translations: the words' classes, their
// nominal groups, the case's own values, the forced texts (ForcedTexts)
// the pass leaves, and further checks.
struct TForcedCase {
  const char* text;
  std::vector<int> classes;
  std::vector<TKitGroup> groups;
  std::string forced;
  std::function<void(TKitUtterance&)> prepare = {};
  std::function<void(TKitUtterance&)> check = {};
};

// Each case: classes, groups, its own values, then a sense entry for every
// word without meanings, then Pass.
inline void RunForcedCases(void (TWypowiedzenieEn::*Pass)(),
                           const std::vector<TForcedCase>& Cases) {
  for (const TForcedCase& c : Cases) {
    SCOPED_TRACE(c.text);
    TKitUtterance k(c.text);
    k.Classes(c.classes);
    for (const TKitGroup& g : c.groups) AddKitGroup(k.U.Words(), g.first, g.last, 0, g.kind);
    if (c.prepare) c.prepare(k);
    for (int i = 0; i < k.U.Words().WordCount(); ++i)
      if (k.U.WordAt(i).Meanings.Count() == 0) AddSenseEntry(k, i);
    (k.U.*Pass)();
    EXPECT_EQ(ForcedTexts(k), c.forced);
    if (c.check) c.check(k);
  }
}

// Per word "-" outside nominal groups, else its group's case; "|" between.
inline std::string Cases(TKitUtterance& K) {
  std::string s;
  for (int i = 0; i < K.U.Words().WordCount(); ++i) {
    if (i > 0) s += '|';
    s += K.U.InNounGroup(i) ? std::to_string(K.U.WordAt(i).GetGroup().Case) : "-";
  }
  return s;
}

// A case of a pass over kit words: the words' classes, their nominal groups
// and the case's own values; after the pass the picture of the words
// (Kinds, Cases) is expected, and check may look further.
struct TKitPassCase {
  const char* text;
  std::vector<int> classes;
  std::vector<TKitGroup> groups;
  std::function<void(TKitUtterance&)> prepare;
  const char* expected;
  std::function<void(TKitUtterance&)> check = {};
};

inline void RunKitPassCases(void (TWypowiedzenieEn::*Pass)(), std::string (*Picture)(TKitUtterance&),
                         const std::vector<TKitPassCase>& Cases) {
  for (const TKitPassCase& c : Cases) {
    SCOPED_TRACE(c.text);
    TKitUtterance k(c.text);
    k.Classes(c.classes);
    for (const TKitGroup& g : c.groups) AddKitGroup(k.U.Words(), g.first, g.last, 0, g.kind);
    if (c.prepare) c.prepare(k);
    (k.U.*Pass)();
    EXPECT_EQ(Picture(k), c.expected);
    if (c.check) c.check(k);
  }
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

// Tests that run with the names_and_times fixture loaded: the special
// headwords the time passes insert ("praep1", "praeptime1", "a2", "what").
class TNamesAndTimesFixtureTest : public testing::Test {
 protected:
  TFixtureDictionaries Dictionaries{"names_and_times"};
  void SetUp() override { ASSERT_TRUE(Dictionaries.Problems.empty()); }
};

// Tests that run with the clause_complements fixture loaded: verbs with
// their transitivity codes and valencies, and the entries the clause rules
// insert or read words as ("RELAT1", "CONJ1", "let1", "find1").
class TClauseComplementsFixtureTest : public testing::Test {
 protected:
  TFixtureDictionaries Dictionaries{"clause_complements"};
  void SetUp() override { ASSERT_TRUE(Dictionaries.Problems.empty()); }
};

// Tests that run with the clause_words fixture loaded: the numbered readings
// the question, relative, connective and conjunction rules give words
// ("who1", "what2", "any2" ... "nolonger1", "PRON1").
class TClauseWordsFixtureTest : public testing::Test {
 protected:
  TFixtureDictionaries Dictionaries{"clause_words"};
  void SetUp() override { ASSERT_TRUE(Dictionaries.Problems.empty()); }
};

// A case over tokens analysed with the dictionaries loaded: the classes and
// nominal groups the earlier passes would leave, the case's own marks, and
// the checks after the pass.
struct TTokenPassCase {
  const char* text;
  std::vector<int> classes;
  std::vector<TKitGroup> groups;
  std::function<void(TKitUtterance&)> prepare;
  std::function<void(TKitUtterance&)> check;
};

inline void RunTokenPassCases(void (TWypowiedzenieEn::*Pass)(),
                              const std::vector<TTokenPassCase>& Cases) {
  for (const TTokenPassCase& c : Cases) {
    SCOPED_TRACE(c.text);
    TKitUtterance k(TKitUtterance::TTokens{}, c.text);
    k.Classes(c.classes);
    for (const TKitGroup& g : c.groups) AddKitGroup(k.U.Words(), g.first, g.last, 0, g.kind);
    if (c.prepare) c.prepare(k);
    (k.U.*Pass)();
    c.check(k);
  }
}

}  // namespace zendra::entest
