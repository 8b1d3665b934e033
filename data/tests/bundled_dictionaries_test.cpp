// The bundled dictionaries as the program loads them: the files the build
// made in the installation's dictionary folder, read by the dictionary set
// of each translator mode.

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "bundled_set.h"
#include "dictionaries/dictionary_set.h"
#include "entry_check.h"
#include "foundation/letter_case.h"
#include "foundation/product_identity.h"
#include "foundation/text_literal.h"
#include "foundation/utf8.h"
#include "foundation/word_classes.h"
#include "tsv.h"

namespace zendra {
namespace {

std::unique_ptr<TDictionarySet> BundledDictionariesForCoverage() {
  return LoadBundledDictionaries(EngPol);
}

class BundledDictionaries : public ::testing::TestWithParam<TWorkingMode> {
 protected:
  void SetUp() override { set = LoadBundledDictionaries(GetParam()); }
  void TearDown() override { SetWorkingMode(EngPol); }

  std::unique_ptr<TDictionarySet> set;
};

INSTANTIATE_TEST_SUITE_P(TranslatorModes, BundledDictionaries, ::testing::Values(EngPol, PolEng));

TEST_P(BundledDictionaries, EveryEntryParsesWithItsHeadwordSubrecordsAndMeanings) {
  TTransSlownikGlowny& main = set->MainDictionary;
  ASSERT_GE(main.Count(), 30000);
  int bad = 0;
  for (int i = 0; i < main.Count(); ++i) {
    const std::string problem = EntryProblem(main.GetEntry(i), main.GetHeadword(i));
    if (!problem.empty() && ++bad <= 10) ADD_FAILURE() << main.GetHeadword(i) << ": " << problem;
  }
  EXPECT_EQ(bad, 0);
  EXPECT_GT(set->TransReferenceDictionary.Count(), 0);
}

// The first meaning of the headword whose words are `words`, with its code,
// as "word *code"; "" when no sub-record of that class has it.
std::string Meaning(TTransSlownikGlowny& d, const std::string& headword,
                    const std::string& classCode, const std::string& words) {
  int index = -1;
  if (!d.FindHeadword(headword, index)) return "not found";
  TTransSlownikSlowo& entry = d.GetEntry(index);
  for (int s = 0; s < entry.Subrecords.Count(); ++s) {
    TTransSlownikPodrekord& sub = *entry.Subrecords.Item(s);
    if (sub.ClassCode != classCode) continue;
    for (int m = 0; m < sub.Meanings.Count(); ++m) {
      TTransSlownikZnaczenie& meaning = *sub.Meanings.Item(m);
      if (meaning.GetWordsText() == words) return meaning.GetWordWithCode(0);
    }
  }
  return "";
}

TEST_P(BundledDictionaries, CommonWordsHaveTheirTranslationsAndCodes) {
  struct Row {
    TWorkingMode mode;
    std::string headword, classCode, words, expected;
  };
  const Row rows[] = {
      {EngPol, "house", "1", "dom", "dom *11"},
      {EngPol, "cat", "1", "kot", "kot *10"},
      {EngPol, "dog", "1", "pies", "pies *107"},
      {EngPol, "read", "8", std::string("czytać"_cp1250), std::string("czytać *5"_cp1250)},
      // The first word of a lettered sense ("a. zarząd") gets its code.
      {EngPol, "board", "1", std::string("zarząd"_cp1250), std::string("zarząd *11"_cp1250)},
      {PolEng, "dom", "11", "house", "house"},
      {PolEng, "kot", "10", "cat", "cat"},
      // A verb's code carries its aspect: 5 imperfective, 6 perfective.
      {PolEng, std::string("czytać"_cp1250), "5", "read", "read"},
      {PolEng, std::string("przeczytać"_cp1250), "6", "read", "read"},
      {PolEng, "temu", "9", "ago", "ago"},
  };
  for (const Row& r : rows) {
    if (r.mode != GetParam()) continue;
    SCOPED_TRACE(r.headword);
    EXPECT_EQ(Meaning(set->MainDictionary, r.headword, r.classCode, r.words), r.expected);
  }
}

// The English-Polish source letters a sense that has usage examples ("a.
// temu", then a bare "b." before each example), and the Polish-English one
// splits systematic names at their commas ("2, 5 di- hydroxy- benzoic acid"):
// neither a letter nor a number alone is a headword or a translation.
TEST_P(BundledDictionaries, NoHeadwordOrMeaningIsASenseLetterOrANumberAlone) {
  static const std::regex leftover(R"(^([a-z]|[IVX]+)\.( .*)?$|^[0-9][0-9 ]*$)");
  TTransSlownikGlowny& main = set->MainDictionary;
  int bad = 0;
  for (int i = 0; i < main.Count(); ++i) {
    const std::string head = main.GetHeadword(i);
    if (std::regex_match(head, leftover) && ++bad <= 10) ADD_FAILURE() << "headword " << head;
    TTransSlownikSlowo& entry = main.GetEntry(i);
    for (int s = 0; s < entry.Subrecords.Count(); ++s) {
      TTransSlownikPodrekord& sub = *entry.Subrecords.Item(s);
      for (int m = 0; m < sub.Meanings.Count(); ++m) {
        const std::string words = sub.Meanings.Item(m)->GetWordsText();
        if (std::regex_match(words, leftover) && ++bad <= 10) {
          ADD_FAILURE() << head << ": meaning \"" << words << "\"";
        }
      }
    }
  }
  EXPECT_EQ(bad, 0);
}

TEST_P(BundledDictionaries, IrregularAndRegularFormsReachTheirBaseForms) {
  struct Row {
    TWorkingMode mode;
    std::string form, target;
    int type;
  };
  const Row rows[] = {
      {EngPol, "went", "go", 52},
      {EngPol, "gone", "go", 53},
      {EngPol, "children", "child", 15},
      {EngPol, "mice", "mouse", 15},
      {EngPol, "took", "take", 52},
      {EngPol, "stopped", "stop", 51},
      {EngPol, "houses", "house", 17},
      {EngPol, "better", "good", 28},
      {PolEng, "domu", "dom", 0},
      {PolEng, "kotami", "kot", 0},
      {PolEng, std::string("zrobił"_cp1250), std::string("zrobić"_cp1250), 0},
      {PolEng, std::string("czytają"_cp1250), std::string("czytać"_cp1250), 0},
  };
  for (const Row& r : rows) {
    if (r.mode != GetParam()) continue;
    SCOPED_TRACE(r.form);
    TTransSlownikOdwolan& forms = set->TransReferenceDictionary;
    int index = -1;
    ASSERT_TRUE(forms.LookUpForm(r.form, index));
    bool found = false;
    for (int i = 0; i < forms.References.Count(); ++i) {
      const TOdwolanie* ref = forms.References.At(i);
      found = found || (ref->Target == r.target && (r.type == 0 || ref->TypeCode == r.type));
    }
    EXPECT_TRUE(found);
  }
}

}  // namespace
}  // namespace zendra

namespace zendra {
namespace {

// The 1,000 most frequent English words (data/codes/en_top1000.txt): a word
// counts when it, or its small-letter spelling as at the start of a
// sentence, is a headword or a form that leads to one.
TEST(BundledDictionaryCoverage, MostFrequentEnglishWordsHaveEntries) {
  auto set = BundledDictionariesForCoverage();
  std::ifstream in(ZENDRA_TOP_ENGLISH_WORDS);
  ASSERT_TRUE(in);
  int words = 0, covered = 0;
  std::string missing;
  for (std::string word; std::getline(in, word);) {
    if (word.empty()) continue;
    ++words;
    bool found = false;
    for (const std::string& spelling : {word, LowerFirstChar(word)}) {
      int index = -1;
      found = found || set->MainDictionary.FindHeadword(spelling, index);
      TTransSlownikOdwolan& forms = set->TransReferenceDictionary;
      if (!found && forms.LookUpForm(spelling, index)) {
        for (int i = 0; i < forms.References.Count() && !found; ++i) {
          found = set->MainDictionary.FindHeadword(forms.References.At(i)->Target, index);
        }
      }
    }
    covered += found;
    if (!found) missing += " " + word;
  }
  EXPECT_EQ(words, 1000);
  EXPECT_GE(covered, 900) << "without an entry:" << missing;
  RecordProperty("covered", covered);
  std::printf("%d of %d frequent English words have an entry\n", covered, words);
}

}  // namespace
}  // namespace zendra

namespace zendra {
namespace {

// Every coded Polish word of an English adjective or verb sub-record carries
// the code of that class (codes/pl.tsv): "dobry" of good #4 is no noun, "brać"
// of take #8 no noun either. A word the import could not code in that class
// carries no code; a word no module lists (a participle, "powinien") is the
// core's to code.
TEST(BundledDictionaryCodes, AdjectiveAndVerbTranslationsCarryACodeOfTheirClass) {
  std::map<std::pair<std::string, std::string>, std::string> codes;  // (lemma, module) -> code
  std::set<std::string> listed;
  for (const TTsvRecord& r : ReadTsvFile(ZENDRA_POLISH_CODES)) {
    if (r.Fields.size() >= 3) {
      const std::string lemma = Utf8ToEngineText(r.Fields[0], kLangPolish);
      codes[{lemma, r.Fields[1]}] = r.Fields[2];
      listed.insert(lemma);
    }
  }
  ASSERT_GT(codes.size(), 20000u);
  auto set = LoadBundledDictionaries(EngPol);
  TTransSlownikGlowny& main = set->MainDictionary;
  int checked = 0, bad = 0;
  for (int i = 0; i < main.Count(); ++i) {
    TTransSlownikSlowo& entry = main.GetEntry(i);
    for (int s = 0; s < entry.Subrecords.Count(); ++s) {
      TTransSlownikPodrekord& sub = *entry.Subrecords.Item(s);
      const TPartOfSpeech pos = PartOfSpeechOfCode(sub.ClassCode, kLangEnglish, true, false);
      if (pos != kPosAdjective && pos != kPosVerb) continue;
      const std::string module = pos == kPosVerb ? "verb" : "adj";
      for (int m = 0; m < sub.Meanings.Count(); ++m) {
        TTransSlownikZnaczenie& meaning = *sub.Meanings.Item(m);
        for (int w = 0; w < meaning.WordCount(); ++w) {
          std::string code = meaning.GetCode(w);
          if (code.empty()) continue;
          code.erase(0, code.find_first_not_of("*%<>"));
          // Pronominal adjectives and numerals of the core have codes of their own.
          if (code == "90" || code == "95" || code == "96") continue;
          if (!listed.count(meaning.GetWord(w))) continue;
          ++checked;
          const auto found = codes.find({meaning.GetWord(w), module});
          if ((found == codes.end() || found->second != code) && ++bad <= 10) {
            ADD_FAILURE() << main.GetHeadword(i) << " #" << sub.ClassCode << ": "
                          << meaning.GetWord(w) << " *" << code << " is no " << module
                          << " code";
          }
        }
      }
    }
  }
  EXPECT_GT(checked, 10000);
  EXPECT_EQ(bad, 0);
}

}  // namespace
}  // namespace zendra
