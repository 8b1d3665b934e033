/*
 * Checks how an English word's dictionary meanings are narrowed, and how Polish senses and valency
 * features are drawn from them. The tests share one path: a word list is built for a chosen mode,
 * a form is read into it through the fixture dictionaries, the first word is adjusted, and one
 * method is called on it. The adjustments come after the reading because the word and its meanings
 * exist only from then on. Table rows get a fresh list each, so features or meanings changed for
 * one row can't leak into the next.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis_en/word_en.h"
#include "analysis_en/word_list_en.h"
#include "english_test_kit.h"
#include "foundation/text_literal.h"
#include "foundation/word_classes.h"
#include "utterance/feature_catalogue.h"

namespace zendra {
namespace {

using entest::AddTokens;
using entest::MakeContext;
using entest::TFixtureDictionaries;

// The codes of the sub-records of every meaning, meanings separated by "|",
// the chosen one in brackets.
std::string Subrecords(const TWypSlowoEn& Word) {
  // With two sub-records 6 and 7 and the second chosen, this gives "6 [7]". No brackets appear
  // when the chosen index matches no sub-record.
  std::string s;
  for (int m = 0; m < Word.Meanings.Count(); ++m) {
    const TZnaczenie& meaning = Word.Meanings.Get(m);
    if (m > 0) s += "|";
    for (int i = 0; i < meaning.Entry.Subrecords.Count(); ++i) {
      const std::string& code = meaning.Entry.Subrecords.Item(i)->ClassCode;
      if (i > 0) s += " ";
      s += i == meaning.Subrecord ? "[" + code + "]" : code;
    }
  }
  return s;
}

TRunContext InMode(int Mode) {
  return MakeContext([&](TTranslationSnapshot& s) { s.TrybPracy = static_cast<std::uint8_t>(Mode); });
}

// The dictionaries are a member, so they're set up anew for each test and stay alive until its
// word lists are gone.
class MeaningFilterTest : public ::testing::Test {
 protected:
  TFixtureDictionaries Dictionaries_{"senses"};
};

TEST_F(MeaningFilterTest, UntranslatableTokenLosesItsMeanings) {
  TWypSlowaEn list(InMode(0));
  AddTokens(list, "run");
  TWypSlowoEn& word = list.GetWord(0);
  // Without this check the test would also pass for a word that never had a meaning.
  ASSERT_GT(word.Meanings.Count(), 0);
  word.AddFeature(kFeatUntranslatable);
  word.FilterMeanings();
  EXPECT_EQ(word.Meanings.Count(), 0);
}

TEST_F(MeaningFilterTest, DuplicatesAndModes) {
  struct Row {
    int Mode;
    int Copies;        // further copies of the first meaning
    bool OtherEntry;   // the copies come from other entries
    bool OtherClass;   // the copies have another class
    int Expected;
  };
  // A repeat from the same entry and class is dropped in mode 2, but another class keeps it.
  // Copies from other entries collapse to one meaning in mode 0, while modes 1, 2 and 8 keep all
  // three.
  const Row rows[] = {
      {2, 1, false, false, 1}, {2, 1, false, true, 2}, {0, 2, true, false, 1},
      {2, 2, true, false, 3},  {8, 2, true, false, 3}, {1, 2, true, false, 3},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << "mode " << row.Mode << " copies " << row.Copies);
    TWypSlowaEn list(InMode(row.Mode));
    AddTokens(list, "eat");
    TWypSlowoEn& word = list.GetWord(0);
    // The expected counts rest on a single starting meaning: with two copies and nothing dropped,
    // 1 + 2 = 3.
    ASSERT_EQ(word.Meanings.Count(), 1);
    for (int c = 1; c <= row.Copies; ++c) {
      TZnaczenie& copy = word.Meanings.Get(word.Meanings.Add());
      copy.Assign(word.Meanings.Get(0));
      // The shift grows with the copy, +100 then +200, so the copies differ in entry from each
      // other as well as from the first meaning.
      if (row.OtherEntry) copy.EntryIndex += 100 * c;
      if (row.OtherClass) copy.ClassCode = 22;
    }
    word.FilterMeanings();
    EXPECT_EQ(word.Meanings.Count(), row.Expected);
  }
}

TEST_F(MeaningFilterTest, SubrecordChoice) {
  struct Row {
    const char* Form;
    int Mode;
    std::vector<int> Features;
    int PartOfSpeechSet;  // -1 as the analysis left it
    const char* Expected;
  };
  // "run" falls to sub-record 6 unless the intransitive feature moves it to 7, while "be" and
  // "have" take 88 over 6. "fix" keeps its only sub-record, 8, even with the intransitive feature
  // set.
  const Row rows[] = {
      {"run", 0, {}, -1, "[6] 7"},
      {"run", 0, {kFeatIntransitive}, -1, "6 [7]"},
      {"run", 0, {kFeatTransitive}, -1, "[6] 7"},
      {"be", 0, {}, -1, "6 [88]"},
      {"have", 0, {}, -1, "6 [88]"},
      {"fix", 0, {kFeatIntransitive}, -1, "[8]"},
      // Probable interpretations keep the parts of speech the passes left.
      {"fast", 9, {}, 1 << kPosAdjective, "[4]"},
      // None fits: the first sub-record of the first meaning stays.
      {"fast", 9, {}, 1 << kPosVerb, "[1]"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << row.Form << " mode " << row.Mode);
    TWypSlowaEn list(InMode(row.Mode));
    AddTokens(list, row.Form);
    TWypSlowoEn& word = list.GetWord(0);
    for (int f : row.Features) word.AddFeature(f);
    // The set is a bit mask with one bit per part of speech, so it must replace the analysed value
    // before the filter runs.
    if (row.PartOfSpeechSet >= 0) word.PartOfSpeechSet = static_cast<TPartOfSpeechSet>(row.PartOfSpeechSet);
    word.FilterMeanings();
    EXPECT_EQ(Subrecords(word), row.Expected);
  }
}

TEST_F(MeaningFilterTest, AspectPartners) {
  struct Row {
    int Feature;  // -1 none
    int Subrecord;
    std::string_view Expected;  // the first sense's words; empty: none
  };
  // With no aspect feature the result equals the imperfective one. The words are compared as
  // Windows-1250 bytes, hence the literal suffix.
  const Row rows[] = {{-1, 0, "robić"_cp1250},
                      {kFeatPerfective, 0, "zrobić"_cp1250},
                      {kFeatImperfective, 0, "robić"_cp1250},
                      {-1, 5, ""}};
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << row.Feature << " " << row.Subrecord);
    TWypSlowaEn list(InMode(0));
    AddTokens(list, "do");
    TWypSlowoEn& word = list.GetWord(0);
    if (row.Feature >= 0) word.AddFeature(row.Feature);
    const bool any = word.CollectSenses(0, row.Subrecord, false, false);
    EXPECT_EQ(any, !row.Expected.empty());
    // The first sense is read only when something was collected, since taking the front of an
    // empty list is undefined.
    EXPECT_EQ(any ? word.Senses.front()->GetWordsText() : "", std::string(row.Expected));
  }
  TWypSlowaEn list(InMode(0));
  AddTokens(list, "do");
  // A meaning index that yields nothing must return false and leave the sense list empty.
  EXPECT_FALSE(list.GetWord(0).CollectSenses(3, 0, false, false));
  EXPECT_TRUE(list.GetWord(0).Senses.empty());
}

TEST_F(MeaningFilterTest, ValencyQueries) {
  struct Row {
    const char* Form;
    bool Transitive, Intransitive, Linking, IsTransitiveVerb;
  };
  // "fix" gets the transitive feature yet isn't a transitive verb by the query, so the two answers
  // can't stand in for each other.
  const Row rows[] = {{"run", true, true, false, true},
                      {"fix", true, true, false, false},
                      {"link", false, false, true, false},
                      {"look", false, true, false, false}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.Form);
    TWypSlowaEn list(InMode(0));
    AddTokens(list, row.Form);
    TWypSlowoEn& word = list.GetWord(0);
    // Set on every word beforehand to show that deriving also clears: only "link" still has it
    // afterwards.
    word.AddFeature(kFeatLinkingVerb);
    word.DeriveValencyFeatures();
    EXPECT_EQ(word.HasFeature(kFeatTransitive), row.Transitive);
    EXPECT_EQ(word.HasFeature(kFeatIntransitive), row.Intransitive);
    EXPECT_EQ(word.HasFeature(kFeatLinkingVerb), row.Linking);
    EXPECT_EQ(word.IsTransitiveVerb(), row.IsTransitiveVerb);
  }
}

}  // namespace
}  // namespace zendra
