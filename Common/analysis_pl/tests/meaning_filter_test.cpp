#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis_pl/word_list_pl.h"
#include "analysis_pl/word_pl.h"
#include "foundation/word_classes.h"
#include "polish_test_kit.h"
#include "utterance/feature_catalogue.h"

namespace zendra {
namespace {

using pltest::AddKitReading;
using pltest::AddKitWords;
using pltest::MakeContext;

TRunContext InMode(int Mode) {
  return MakeContext([&](TTranslationSnapshot& s) { s.TrybPracy = static_cast<std::uint8_t>(Mode); });
}

// Each reading as its sub-records (class code and special code), the chosen
// one in brackets; readings separated by " | ".
std::string Subrecords(const TWypSlowoPl& Word) {
  std::string s;
  for (int m = 0; m < Word.Meanings.Count(); ++m) {
    const TZnaczenie& reading = Word.Meanings.Get(m);
    if (m > 0) s += " | ";
    for (int i = 0; i < reading.Entry.Subrecords.Count(); ++i) {
      const TTransSlownikPodrekord& sub = *reading.Entry.Subrecords.Item(i);
      const std::string code = sub.ClassCode + sub.SpecialCode;
      s += (i > 0 ? " " : "") + (i == reading.Subrecord ? "[" + code + "]" : code);
    }
  }
  return s;
}

std::string Lemmas(const TWypSlowoPl& Word) {
  std::string s;
  for (int m = 0; m < Word.Meanings.Count(); ++m) s += (m ? " " : "") + Word.Meanings.Get(m).Lemma;
  return s;
}

// A verb entry with a plain sub-record and one of each special code; the
// class codes differ, so that the merges of the main dictionary keep them.
constexpr std::string_view kVerbEntry =
    "x_#51 #*r refl #52 #*C caus #5 plain #53 #*t trans #54 #*i intrans";

TEST(SubrecordChoice, VerbsByTransitivityAndReflexivity) {
  struct Row {
    std::string_view Line;
    std::vector<int> Features;
    const char* Expected;
  };
  const Row rows[] = {
      {kVerbEntry, {}, "51*r 52*C [5] 53*t 54*i"},
      {kVerbEntry, {kFeatTransitive}, "51*r 52*C 5 [53*t] 54*i"},
      {kVerbEntry, {kFeatIntransitive}, "51*r 52*C 5 53*t [54*i]"},
      {kVerbEntry, {kFeatTransitive, kFeatIntransitive}, "51*r 52*C [5] 53*t 54*i"},
      {kVerbEntry, {kFeatReflexive}, "[51*r] 52*C 5 53*t 54*i"},
      {kVerbEntry, {59}, "[51*r] 52*C 5 53*t 54*i"},
      {kVerbEntry, {60}, "51*r [52*C] 5 53*t 54*i"},
      // No "<*t>" sub-record: the verb fall-back takes the plain one.
      {"x_#5 plain #51 #*r refl", {kFeatTransitive}, "[5] 51*r"},
      // Only marked sub-records: any sub-record of the verb's part of speech.
      {"x_#51 #*r refl #52 #*C caus", {}, "[51*r] 52*C"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << row.Line << " features " << row.Features.size());
    TWypSlowaPl list(InMode(0));
    AddKitWords(list, "x");
    TWypSlowoPl& word = list.GetWord(0);
    word.PartOfSpeech = kPosVerb;
    for (int f : row.Features) word.AddFeature(f);
    AddKitReading(word, row.Line, 103);
    word.FilterMeanings();
    EXPECT_EQ(Subrecords(word), row.Expected);
  }
}

TEST(SubrecordChoice, OtherPartsOfSpeechAndFallbacks) {
  TWypSlowaPl list(InMode(0));
  AddKitWords(list, "x");
  TWypSlowoPl& word = list.GetWord(0);
  AddKitReading(word, "x_#5 go #8 good #96 some #1 thing", 81);
  word.PartOfSpeech = kPosNoun;
  EXPECT_EQ(word.ChooseSubrecord(0, false, false), 3);
  // An adjective takes a numeral's or the pronominal adjectives' code too.
  word.PartOfSpeech = kPosAdjective;
  EXPECT_EQ(word.ChooseSubrecord(0, false, false), 1);
  word.Meanings.Get(0).Entry.Subrecords.Delete(1);
  EXPECT_EQ(word.ChooseSubrecord(0, false, false), 1);
  // The secondary part of speech wins.
  word.ForcedPartOfSpeech = kPosNoun;
  EXPECT_EQ(word.ChooseSubrecord(0, false, false), 2);
  // A verb: its plain sub-record, whatever its part of speech; any other
  // part of speech only with AnyFallback.
  word.ForcedPartOfSpeech = kPosNone;
  word.PartOfSpeech = kPosVerb;
  word.AddFeature(kFeatTransitive);
  EXPECT_EQ(word.ChooseSubrecord(0, false, false), -1);
  EXPECT_EQ(word.ChooseSubrecord(0, true, false), 0);
  EXPECT_EQ(word.ChooseSubrecord(5, true, true), -1);
}

TEST(MeaningFilter, SubrecordsByMode) {
  struct Row {
    int Mode;
    TPartOfSpeech PartOfSpeech;
    int Class;
    const char* Expected;
  };
  const Row rows[] = {
      // Probable interpretations keep the word's part of speech; when none
      // fits, the first sub-record of the first reading stays.
      {9, kPosNoun, 1, "[1] 2 | [2]"},
      {9, kPosAdjective, 1, "[1]"},
      // Otherwise what the reading's class can act as, and multi-word
      // expressions.
      {0, kPosNoun, 1, "[1] 2 79"},
      {0, kPosNoun, 100, "[5] 79"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << "mode " << row.Mode << " class " << row.Class);
    TWypSlowaPl list(InMode(row.Mode));
    AddKitWords(list, "x");
    TWypSlowoPl& word = list.GetWord(0);
    word.PartOfSpeech = row.PartOfSpeech;
    AddKitReading(word, "x_#1 a #5 b #2 c #79 d", row.Class);
    AddKitReading(word, "y_#5 e #2 f", row.Class);
    word.FilterMeanings();
    EXPECT_EQ(Subrecords(word), row.Expected);
    EXPECT_EQ(word.PartOfSpeechSet, PartOfSpeechBit(row.PartOfSpeech));
  }
}

TEST(MeaningFilter, WhichReadingsSurvive) {
  struct Reading {
    const char* Lemma;
    int Weight;
    bool Translates;  // a noun sub-record the choice takes
  };
  struct Row {
    int Mode;
    std::vector<Reading> Readings;
    const char* Expected;
  };
  const Row rows[] = {
      // A preferred reading that translates moves before the preferred ones
      // that do not; of the others only the first that translates stays,
      // and only when no such preferred reading came before it.
      {0, {{"a", 60, false}, {"b", 50, false}, {"c", 60, true}, {"d", 50, true}}, "c a"},
      {0, {{"a", 50, false}, {"b", 50, true}, {"c", 50, true}, {"d", 60, true}}, "b d"},
      {5, {{"a", 50, true}, {"b", 40, true}}, "a"},
      // The listing modes keep every reading.
      {1, {{"a", 50, false}, {"b", 50, true}, {"c", 50, true}}, "a b c"},
      {2, {{"a", 50, false}, {"b", 50, true}, {"c", 50, true}}, "a b c"},
      {8, {{"a", 50, false}, {"b", 50, true}, {"c", 50, true}}, "a b c"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << "mode " << row.Mode << " expected " << row.Expected);
    TWypSlowaPl list(InMode(row.Mode));
    AddKitWords(list, "x");
    TWypSlowoPl& word = list.GetWord(0);
    word.PartOfSpeech = kPosNoun;
    for (const Reading& r : row.Readings) {
      // A verb reading keeps its verb sub-record but gives the noun none.
      TZnaczenie& reading = AddKitReading(word, std::string(r.Lemma) + (r.Translates ? "_#1 n" : "_#5 v"),
                                          r.Translates ? 1 : 100);
      reading.Weight = r.Weight;
    }
    word.FilterMeanings();
    EXPECT_EQ(Lemmas(word), row.Expected);
  }
}

TEST(MeaningFilter, AUserReadingOfTheProfileIsTheOnlyOne) {
  for (const bool fits : {true, false}) {
    SCOPED_TRACE(fits);
    // A text profile of domain 5 alone.
    TWypSlowaPl list(MakeContext([](TTranslationSnapshot& s) { s.ActiveDomains = TDomainSet::Of(5); }));
    AddKitWords(list, "x");
    TWypSlowoPl& word = list.GetWord(0);
    word.PartOfSpeech = kPosNoun;
    AddKitReading(word, "a_#1 n", 1).Weight = 60;
    for (const char* lemma : {"u", "v"}) {
      TZnaczenie& user = AddKitReading(word, std::string(lemma) + "_#1 n", 1);
      user.DictionaryKind = DictKindUser;
      user.Weight = 60;
      if (fits) user.Entry.Subrecords.Item(0)->Meanings.Item(0)->Qualifiers.Add(static_cast<unsigned char>(5));
    }
    word.FilterMeanings();
    EXPECT_EQ(Lemmas(word), fits ? "u" : "a u v");
  }
}

TEST(MeaningFilter, DuplicatesUntranslatableAndTheSpareReading) {
  TWypSlowaPl list(InMode(2));
  AddKitWords(list, "x");
  TWypSlowoPl& word = list.GetWord(0);
  word.PartOfSpeech = kPosNoun;
  // Same kind, entry and class: the lighter goes, an equal one stays.
  for (int weight : {50, 60, 60}) {
    TZnaczenie& r = AddKitReading(word, "x_#1 a", 1);
    r.EntryIndex = 7;
    r.Weight = weight;
  }
  AddKitReading(word, "x_#1 a", 2).EntryIndex = 7;
  word.FilterMeanings();
  EXPECT_EQ(word.Meanings.Count(), 3);
  EXPECT_EQ(word.Meanings.Get(0).Weight, 60);
  EXPECT_EQ(word.Meanings.Get(2).ClassCode, 2);

  word.AddFeature(kFeatUntranslatable);
  word.FilterMeanings();
  EXPECT_EQ(word.Meanings.Count(), 0);

  // No sub-record the classes can act as: the first reading comes back
  // with its first sub-record.
  TWypSlowaPl other(InMode(0));
  AddKitWords(other, "x");
  TWypSlowoPl& noun = other.GetWord(0);
  noun.PartOfSpeech = kPosNoun;
  AddKitReading(noun, "x_#5 a #6 b", 1);
  AddKitReading(noun, "y_#5 c", 1);
  noun.FilterMeanings();
  EXPECT_EQ(Lemmas(noun), "x");
  EXPECT_EQ(Subrecords(noun), "5");
  noun.BuildTranslations();
  ASSERT_EQ(noun.TranslationCount(), 1);
  EXPECT_EQ(noun.Translations.Get(0).TargetWords, std::vector<std::string>{"a"});
}

}  // namespace
}  // namespace zendra
