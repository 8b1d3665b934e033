#include <gtest/gtest.h>

#include <string>

#include "analysis_pl/polish_classes.h"
#include "foundation/text_literal.h"
#include "kit_utterance.h"
#include "utterance/feature_catalogue.h"

namespace zendra {
namespace {

using pltest::TKitUtterance;

constexpr int kFeatReadThroughNoun = 67;
constexpr int kFeatReadThroughParticiple = 80;
constexpr int kFeatDiminutive = 227;
constexpr int kFirstDerivationStep = 6;
constexpr int kLastDerivationStep = 11;

// The fixture holds the base words only; every derivative is unknown to it.
class PolishDerivation : public testing::Test {
 protected:
  pltest::TFixtureDictionaries Dictionaries{"derivation"};
  void SetUp() override { ASSERT_TRUE(Dictionaries.Problems.empty()); }

  // The pass rows First..Last as the analysis runs them.
  static void Run(TKitUtterance& K, int First, int Last) {
    RunPassRows(K.U, kPolishPasses, First, Last, [] { return false; });
  }
};

TEST_F(PolishDerivation, UnknownDerivativesAreReadThroughTheirBaseWords) {
  struct Row {
    std::string_view Text;  // the derivative is its first word
    std::string_view Form;  // the text the word goes on with
    int Class, Degree;
    TPartOfSpeech BasePartOfSpeech;  // of the word it was read through
    int Feature;                     // how it was derived; 0 none
    std::string_view Lemma;          // of its reading
  };
  const Row rows[] = {
      // Adjectives through a noun the word-form rules do not reach (it has
      // no word-form references).
      {"apteczkowy", "apteczkowy", 81, 0, kPosNoun, kFeatReadThroughNoun, "apteczka"},
      {"muzycznego", "muzycznego", 84, 0, kPosNoun, kFeatReadThroughNoun, "muzyka"},
      // -ość through its adjective.
      {"szybkością"_cp1250, "szybkością"_cp1250, 5, 0, kPosAdjective, kFeatNessNoun, "szybki"},
      // Comparatives take their positive's form; the degree keeps the rest.
      {"najładniejszy"_cp1250, "ładny"_cp1250, 81, 2, kPosNone, 0, "ładny"_cp1250},
      {"ładniejsze"_cp1250, "ładny"_cp1250, 83, 1, kPosNone, 0, "ładny"_cp1250},
      {"lepszy", "dobry", 81, 1, kPosNone, 0, "dobry"},
      // "większy" is listed through "duży" first, which the fixture lacks.
      {"większych"_cp1250, "wielki", 89, 1, kPosNone, 0, "wielki"},
      {"później"_cp1250, "późno"_cp1250, kPlAdverbClass, 1, kPosNone, 0, "późno"_cp1250},
      {"najpóźniej"_cp1250, "późno"_cp1250, kPlAdverbClass, 2, kPosNone, 0, "późno"_cp1250},
      // An adverb through its adjective.
      {"szybko", "szybko", kPlAdverbClass, 0, kPosAdjective, kFeatLyAdverb, "szybki"},
      // Diminutives through their noun: the class is the row's for its gender.
      {"domek", "domek", 17, 0, kPosNone, kFeatDiminutive, "dom"},
      {"kamyk", "kamyk", 17, 0, kPosNone, kFeatDiminutive, "kamień"_cp1250},
      {"konikiem", "konikiem", 5, 0, kPosNone, kFeatDiminutive, "koń"_cp1250},
      {"rybka", "rybka", 1, 0, kPosNone, kFeatDiminutive, "ryba"},
      // Capitalised where the sentence begins.
      {"Domek stoi", "Domek", 17, 0, kPosNone, kFeatDiminutive, "dom"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.Text);
    TKitUtterance k(TKitUtterance::TTokens{}, row.Text);
    Run(k, 1, kLastDerivationStep);
    const TWypSlowoPl& w = k.U.WordAt(0);
    ASSERT_GT(w.Meanings.Count(), 0);
    EXPECT_EQ(w.Form, row.Form);
    EXPECT_EQ(w.ClassCode, row.Class);
    EXPECT_EQ(w.Degree, row.Degree);
    EXPECT_EQ(w.ForcedPartOfSpeech, row.BasePartOfSpeech);
    if (row.Feature != 0) EXPECT_TRUE(w.HasFeature(row.Feature));
    EXPECT_EQ(w.Meanings.Get(0).Lemma, row.Lemma);
  }
}

TEST_F(PolishDerivation, FallbackBasesOfAdjectivesAndAdverbs) {
  // The word-form rules read these at look-up already; kit words come
  // without one, so the passes' own later attempts are seen: the "-ść" and
  // "-u" forms of a noun, and the adverbial participle.
  struct Row {
    int Class;
    TPartOfSpeech BasePartOfSpeech;
    int Feature;
    std::string_view Lemma;
  };
  const Row rows[] = {
      {85, kPosNoun, kFeatReadThroughNoun, "radość"_cp1250},
      {89, kPosNoun, kFeatReadThroughNoun, "dom"},
      {kPlAdverbClass, kPosNone, kFeatReadThroughParticiple, "śpiewać"_cp1250},
  };
  TKitUtterance k("radościowej domowych śpiewająco"_cp1250);
  Run(k, kFirstDerivationStep, kLastDerivationStep);
  EXPECT_EQ(k.Words(), "radościowej|domowych|śpiewająco"_cp1250);
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const TWypSlowoPl& w = k.U.WordAt(i);
    ASSERT_GT(w.Meanings.Count(), 0);
    EXPECT_EQ(w.ClassCode, rows[i].Class);
    EXPECT_EQ(w.ForcedPartOfSpeech, rows[i].BasePartOfSpeech);
    EXPECT_TRUE(w.HasFeature(rows[i].Feature));
    EXPECT_EQ(w.Meanings.Get(0).Lemma, rows[i].Lemma);
  }
}

TEST_F(PolishDerivation, OscNounsAndDiminutivesCarryTheirMarks) {
  TKitUtterance k(TKitUtterance::TTokens{}, "szybkość kamyk"_cp1250);
  Run(k, 1, kLastDerivationStep);
  EXPECT_EQ(k.FeatureMarks(kFeatNessAppended), "1 0");
  EXPECT_EQ(k.FeatureMarks(kFeatNessNoun), "1 0");
  EXPECT_EQ(k.U.WordAt(0).ClassCode, 17);
  // The diminutive's reading is the base noun's entry with its own class.
  const TZnaczenie& reading = k.U.WordAt(1).Meanings.Get(0);
  EXPECT_TRUE(reading.IsFromMainDictionary());
  EXPECT_EQ(reading.ClassCode, 17);
  EXPECT_EQ(reading.PartOfSpeech, kPosNoun);
  EXPECT_EQ(reading.Entry.Headword, "kamień"_cp1250);
}

TEST_F(PolishDerivation, AWordNoBaseExplainsStaysAsItCame) {
  struct Row {
    std::string_view Text;
    int Word;
  };
  const Row rows[] = {
      // Its "-a", "-ść" and "-u" bases are all unknown.
      {"xyzowy", 0},
      // The adverb attempt through "xyzy" fails.
      {"xyzo", 0},
      // A capital in the middle of a sentence is no diminutive's.
      {"dom Domek", 1},
      {"najxyzszy", 0},
      {"xyzniej", 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.Text);
    TKitUtterance k(TKitUtterance::TTokens{}, row.Text);
    Run(k, 1, kFirstDerivationStep - 1);
    TWypSlowoPl& w = k.U.WordAt(row.Word);
    // As a part split off a hyphenated token would bring it.
    w.AddFeature(kFeatSplitPart);
    const std::string form = w.Form;
    const TWordFeatureSet features = w.Features;
    const int classCode = w.ClassCode;
    ASSERT_EQ(w.Meanings.Count(), 0);
    Run(k, kFirstDerivationStep, kLastDerivationStep);
    EXPECT_EQ(w.Form, form);
    EXPECT_EQ(w.Meanings.Count(), 0);
    EXPECT_TRUE(w.Features == features);
    EXPECT_EQ(w.ClassCode, classCode);
    EXPECT_EQ(w.Degree, 0);
  }
}

}  // namespace
}  // namespace zendra
