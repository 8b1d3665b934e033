// The entries the analysers' rule passes read from the bundled dictionaries:
// every headword and category listed in data/analysis_headwords.txt must be
// there, as the dictionary set of each translator mode loads the files the
// build made, with the part of speech the rules expect.

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "bundled_set.h"
#include "dictionary_compiler.h"
#include "foundation/text_literal.h"
#include "foundation/word_classes.h"

namespace zendra {
namespace {

struct Row {
  std::string key, value;  // headword and part of speech, or category and member
  int line = 0;
};

// The rows of the list file by section, in engine text (the Polish code page,
// which holds every letter of both languages' lists).
std::map<std::string, std::vector<Row>> ReadList() {
  std::ifstream in(ZENDRA_ANALYSIS_HEADWORDS);
  EXPECT_TRUE(in) << ZENDRA_ANALYSIS_HEADWORDS;
  DictionarySourceOptions options;
  options.headLang = kLangPolish;
  options.tailLang = kLangPolish;
  std::map<std::string, std::vector<Row>> sections;
  std::string section;
  int number = 0;
  for (std::string line; std::getline(in, line);) {
    ++number;
    if (line.empty() || line[0] == '#') continue;
    if (line.front() == '[' && line.back() == ']') {
      section = line.substr(1, line.size() - 2);
      continue;
    }
    const std::string text = ConvertSourceLine(line, options, "analysis_headwords.txt");
    const auto tab = text.find('\t');
    EXPECT_NE(tab, std::string::npos) << "line " << number << ": " << line;
    if (tab == std::string::npos) continue;
    sections[section].push_back({text.substr(0, tab), text.substr(tab + 1), number});
  }
  return sections;
}

TPartOfSpeech PartOfSpeechNamed(const std::string& name) {
  static const std::map<std::string, TPartOfSpeech> names = {
      {"noun", 0},       {"verb", 1},        {"adjective", 2},   {"adverb", 3},
      {"pronoun", 4},    {"preposition", 5}, {"conjunction", 6}, {"interjection", 7},
      {"determiner", 8}, {"numeral", 9},     {"particle", 10},   {"expression", 12}};
  const auto it = names.find(name);
  EXPECT_NE(it, names.end()) << "no part of speech " << name;
  return it == names.end() ? 13 : it->second;
}

// "" when the headword's entry is there with a first sub-record of the part
// of speech and a meaning, else what is wrong.
std::string EntryProblem(TTransSlownikGlowny& main, const Row& row, TLangIndex lang) {
  int index = -1;
  if (!main.FindHeadword(row.key, index)) return "no entry";
  TTransSlownikSlowo& entry = main.GetEntry(index);
  if (entry.Subrecords.Count() == 0) return "no sub-record";
  const TTransSlownikPodrekord& first = *entry.Subrecords.Item(0);
  if (first.Meanings.Count() == 0) return "no meaning";
  const TPartOfSpeech pos = PartOfSpeechOfCode(first.ClassCode, lang, true, false, row.key);
  if (pos != PartOfSpeechNamed(row.value)) {
    return "first sub-record " + first.ClassCode + " is no " + row.value;
  }
  return {};
}

class AnalysisHeadwords : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { list = new std::map<std::string, std::vector<Row>>(ReadList()); }
  static void TearDownTestSuite() {
    delete list;
    list = nullptr;
    SetWorkingMode(EngPol);
  }
  const std::vector<Row>& Section(const std::string& name) {
    const std::vector<Row>& rows = (*list)[name];
    EXPECT_FALSE(rows.empty()) << "no rows in [" << name << "]";
    return rows;
  }

  static std::map<std::string, std::vector<Row>>* list;
};
std::map<std::string, std::vector<Row>>* AnalysisHeadwords::list = nullptr;

TEST_F(AnalysisHeadwords, EnglishPolishEntriesAreThere) {
  auto set = LoadBundledDictionaries(EngPol);
  for (const Row& row : Section("English-Polish")) {
    const std::string problem = EntryProblem(set->TransMainDictionary, row, kLangEnglish);
    EXPECT_EQ(problem, "") << row.key << " (line " << row.line << ")";
  }
}

TEST_F(AnalysisHeadwords, PolishEnglishEntriesAreThere) {
  auto set = LoadBundledDictionaries(PolEng);
  for (const Row& row : Section("Polish-English")) {
    const std::string problem = EntryProblem(set->TransMainDictionary, row, kLangPolish);
    EXPECT_EQ(problem, "") << row.key << " (line " << row.line << ")";
  }
}

// The English categories are read by the English-source analysis; the Polish
// file is read in both modes, and in the Polish-to-English mode twice, once
// with each language's headword order.
TEST_F(AnalysisHeadwords, CategoriesHoldTheirWordsInEveryObjectThatReadsThem) {
  auto engPol = LoadBundledDictionaries(EngPol);
  for (const Row& row : Section("English categories")) {
    EXPECT_TRUE(engPol->CategoryDictionary.IsInCategory(row.value, row.key))
        << row.value << " in " << row.key << " (line " << row.line << ")";
  }
  for (const Row& row : Section("Polish categories")) {
    EXPECT_TRUE(engPol->PolishCategoryDictionary.IsInCategory(row.value, row.key))
        << "English-Polish mode: " << row.value << " in " << row.key;
  }
  auto polEng = LoadBundledDictionaries(PolEng);
  for (const Row& row : Section("Polish categories")) {
    EXPECT_TRUE(polEng->CategoryDictionary.IsInCategory(row.value, row.key))
        << "Polish-English mode: " << row.value << " in " << row.key;
    EXPECT_TRUE(polEng->PolishCategoryDictionary.IsInCategory(row.value, row.key))
        << "Polish-English mode, native categories: " << row.value << " in " << row.key;
  }
}

// Every collocation line, as the loader split it and expanded its category
// names, is found under its own headword and has words and a translation.
TEST(BundledCollocations, EveryLineIsFoundAndHasWordsAndATranslation) {
  for (TWorkingMode mode : {EngPol, PolEng}) {
    auto set = LoadBundledDictionaries(mode);
    int lines = 0;
    for (TTransSlownikKolokacji* d : {&set->CollocationDictionary, &set->CollocationDictionary2}) {
      for (int i = 0; i < d->Count(); ++i, ++lines) {
        const std::string head = d->GetHeadword(i);
        const TKolokacja line = d->GetCollocation(i);
        SCOPED_TRACE(head + ": " + line.Text);
        int index = -1;
        EXPECT_TRUE(d->FindCollocations(head, index));
        EXPECT_FALSE(line.Text.empty());
        EXPECT_FALSE(line.Words.empty());
        for (const std::string& word : line.Words) EXPECT_EQ(word.find("xxxx"), std::string::npos);
      }
    }
    EXPECT_GT(lines, 20) << "mode " << static_cast<int>(mode);
  }
  SetWorkingMode(EngPol);
}

// Hand-written lines hide the imported lines of their headword: a function
// word's first meaning is the core's, with the case its preposition governs.
TEST(CoreLines, PrepositionsGiveTheirTranslationAndCase) {
  struct Case {
    TWorkingMode mode;
    std::string headword, word;
    int targetCase, sourceCase;
  };
  const Case rows[] = {
      {EngPol, "in", "w", 6, -1},
      {EngPol, "with", "z", 5, -1},
      {EngPol, "without", "bez", 2, -1},
      {EngPol, "into", "do", 2, -1},
      {EngPol, "a2", "na", 4, -1},
      {EngPol, "praeptime1", "w", 4, -1},
      {EngPol, "about2", std::string("około"_cp1250), 2, -1},
      {PolEng, "bez", "without", -1, 2},
      {PolEng, "z1", "with", -1, 5},
      {PolEng, "z2", "from", -1, 2},
      {PolEng, "w2", "into", -1, 4},
      {PolEng, std::string("między1"_cp1250), "between", -1, 5},
  };
  for (TWorkingMode mode : {EngPol, PolEng}) {
    auto set = LoadBundledDictionaries(mode);
    for (const Case& c : rows) {
      if (c.mode != mode) continue;
      SCOPED_TRACE(c.headword);
      int index = -1;
      ASSERT_TRUE(set->MainDictionary.FindHeadword(c.headword, index));
      TTransSlownikSlowo& entry = set->MainDictionary.GetEntry(index);
      ASSERT_GT(entry.Subrecords.Count(), 0);
      TTransSlownikPodrekord& sub = *entry.Subrecords.Item(0);
      ASSERT_GT(sub.Meanings.Count(), 0);
      TTransSlownikZnaczenie& meaning = *sub.Meanings.Item(0);
      EXPECT_EQ(meaning.GetWord(0), c.word);
      ASSERT_EQ(meaning.Valency.Count(), 1);
      EXPECT_EQ(meaning.Valency.Item(0)->TargetCase(), c.targetCase);
      EXPECT_EQ(meaning.Valency.Item(0)->SourceCase(), c.sourceCase);
    }
  }
  SetWorkingMode(EngPol);
}

// The rules tell cardinals from ordinals by the exact code of the first
// sub-record ("55", "455"); the imported "first" was coded as a cardinal,
// which would make "first-year" a number-and-unit compound.
TEST(CoreLines, NumeralsCarryTheCodeThatTellsCardinalFromOrdinal) {
  const std::pair<std::string, std::string> rows[] = {
      {"one", "55"},  {"ten", "55"},    {"hundred", "55"}, {"first", "455"},
      {"second", "455"}, {"third", "455"}, {"tenth", "455"},
  };
  auto set = LoadBundledDictionaries(EngPol);
  for (const auto& [headword, code] : rows) {
    int index = -1;
    ASSERT_TRUE(set->MainDictionary.FindHeadword(headword, index)) << headword;
    TTransSlownikSlowo& entry = set->MainDictionary.GetEntry(index);
    ASSERT_GT(entry.Subrecords.Count(), 0) << headword;
    EXPECT_EQ(entry.Subrecords.Item(0)->ClassCode, code) << headword;
  }
}

}  // namespace
}  // namespace zendra
