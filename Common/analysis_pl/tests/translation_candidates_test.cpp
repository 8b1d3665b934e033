#include <gtest/gtest.h>

#include <string>

#include "analysis_pl/word_list_pl.h"
#include "analysis_pl/word_pl.h"
#include "foundation/text_literal.h"
#include "polish_test_kit.h"

namespace zendra {
namespace {

using pltest::AddKitReading;
using pltest::AddKitWords;
using pltest::MakeContext;

TRunContext InMode(int Mode, bool SecondSense = false) {
  return MakeContext([&](TTranslationSnapshot& s) {
    s.TrybPracy = static_cast<std::uint8_t>(Mode);
    s.DrugieZnaczenie = SecondSense;
  });
}

// Each candidate as its target words joined by " + ", "=" and its fixed
// text, or "(" its comment ")"; candidates separated by " | ".
std::string Candidates(const TWypSlowoPl& Word) {
  std::string s;
  for (int c = 0; c < Word.Translations.Count(); ++c) {
    const TTlumaczenie& t = Word.Translations.Get(c);
    if (c > 0) s += " | ";
    if (!t.FixedText.empty()) s += "=" + t.FixedText;
    for (std::size_t w = 0; w < t.TargetWords.size(); ++w) s += (w ? " + " : "") + t.TargetWords[w];
    if (!t.EntryText.empty()) s += "(" + t.EntryText + ")";
  }
  return s;
}

TEST(TranslationCandidates, SensesByMode) {
  struct Row {
    int Mode;
    bool SecondSense;
    int SecondSubrecord;
    const char* Expected;
  };
  const Row rows[] = {
      // The senses with the plus mark come first.
      {0, false, -1, "tomcat"},
      // The second sub-record's senses follow the chosen one's.
      {0, false, 1, "tomcat | cat + food"},
      // Several senses where the setting allows.
      {0, true, -1, "tomcat | puss"},
      // The manual and interpretation modes and mode 1 list every sense of
      // every sub-record, the chosen sub-record first.
      {2, false, -1, "tomcat | cat | puss | cat + food | feline"},
      {8, false, -1, "tomcat | cat | puss | cat + food | feline"},
      {1, false, 1, "tomcat | cat | puss | cat + food | feline"},
      // Simplified: a frequent word keeps its first candidate only.
      {4, false, -1, "tomcat"},
      {7, false, -1, "tomcat | cat | puss | cat + food | feline"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << "mode " << row.Mode << " second " << row.SecondSubrecord);
    TWypSlowaPl list(InMode(row.Mode, row.SecondSense));
    AddKitWords(list, "kot");
    TWypSlowoPl& word = list.GetWord(0);
    TZnaczenie& reading =
        AddKitReading(word, "kot_#1 cat, + tomcat, + puss, cat #2 cat food #3 feline, ", 1);
    reading.Subrecord = 0;
    reading.SecondSubrecord = row.SecondSubrecord;
    if (row.Mode == 4) word.Lemma = "dzień"_cp1250;  // a frequent word
    word.BuildTranslations();
    EXPECT_EQ(Candidates(word), row.Expected);
    EXPECT_EQ(word.ChosenTranslation, 0);
    EXPECT_EQ(word.TranslationsBuilt, 1);
  }
}

TEST(TranslationCandidates, WordsWithoutSenses) {
  struct Row {
    int Class;
    std::string FixedText;
    int Translate;
    const char* Line;  // a reading of this entry, none when empty
    const char* Expected;
    int Chosen;
  };
  const Row rows[] = {
      // Class 0: no output, one empty candidate, none chosen.
      {0, "", 1, "x_#1 cat", "", -1},
      {1, "for", 1, "x_#1 cat", "=for", 0},
      {1, "", 0, "x_#1 cat", "=x", 0},
      // A sense of a comment only stays; one of nothing goes.
      {1, "", 1, "x_#1 (pet)", "( (pet))", 0},
      {1, "", 1, "", "", -1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << "class " << row.Class << " " << row.Line);
    TWypSlowaPl list(InMode(0));
    AddKitWords(list, "x");
    TWypSlowoPl& word = list.GetWord(0);
    word.ClassCode = row.Class;
    word.FixedText = row.FixedText;
    word.Translate = static_cast<std::uint8_t>(row.Translate);
    if (*row.Line != '\0') AddKitReading(word, row.Line, 1);
    word.BuildTranslations();
    EXPECT_EQ(Candidates(word), row.Expected);
    EXPECT_EQ(word.ChosenTranslation, row.Chosen);
    if (row.Class == 0) {
      EXPECT_EQ(word.TranslationCount(), 1);
      EXPECT_EQ(word.Output, 0);
      std::string text;
      word.GetChosenTranslationText(text);
      EXPECT_EQ(text, "");
    }
  }

  // Nothing to offer: no translation.
  TWypSlowaPl list(InMode(0));
  AddKitWords(list, "x");
  TWypSlowoPl& word = list.GetWord(0);
  word.BuildTranslations();
  EXPECT_EQ(word.TranslationCount(), 0);
  EXPECT_EQ(word.Guessed, 1);
  EXPECT_EQ(word.TranslationsBuilt, 0);
}

TEST(TranslationCandidates, RepeatsGoAndTheFirstIsSelected) {
  TWypSlowaPl list(InMode(2));
  AddKitWords(list, "x");
  TWypSlowoPl& word = list.GetWord(0);
  AddKitReading(word, "x_#1 dog, hound #5 dog", 1).Subrecord = 0;
  AddKitReading(word, "x_#1 hound", 1).Subrecord = 0;
  int changes = 0;
  word.OnChange = [&](TCustomWypSlowo&, int) { ++changes; };
  word.BuildTranslations();
  EXPECT_EQ(Candidates(word), "dog | hound");
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(word.Translations.Get(1).MeaningIndex, 0);
}

}  // namespace
}  // namespace zendra
