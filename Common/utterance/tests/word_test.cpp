/*
 * Checks a single word on its own: how it gets a class, a form and its meanings, and how its
 * features, texts and memory behave. The test word takes prepared readings in place of a
 * dictionary and records analyses and look-up passes. A new form drops the old meanings and
 * triggers an analysis; a look-up fills the meanings and applies the first one to the word.
 * MeaningApplied links these steps: it stops a meaning from being applied twice and is cleared
 * whenever the meanings go. The working mode is shared state, so the fixture sets it before each
 * test.
 */
#include "utterance/word.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "dictionaries/dictionary_set.h"
#include "dictionaries/line_list.h"
#include "foundation/dictionary_file.h"
#include "test_analyser.h"
#include "utterance/feature_catalogue.h"

namespace zendra {
namespace {

using utttest::AddMeaning;
using utttest::TTestWypSlowo;

class Word : public ::testing::Test {
 protected:
  void SetUp() override { utttest::UseWorkingMode(EngPol); }
};

// Code -1 means undetermined: a token with a letter or digit is then guessed a noun of class 1,
// while "," and the empty form keep -1. Other codes are stored as given, even 300, which has no
// part of speech.
TEST_F(Word, SetClass) {
  const struct {
    const char* form;
    TWordFeatureSet features;
    int code;
    int classCode;
    TPartOfSpeech partOfSpeech;
    int guessed;
    int output;
  } rows[] = {
      // An undetermined letter or digit token is guessed a noun.
      {"abc", {}, -1, 1, kPosNoun, 1, 1},
      {"5", {}, -1, 1, kPosNoun, 1, 1},
      {",", {}, -1, -1, kPosAdjective, 0, 1},
      {"", {}, -1, -1, kPosAdjective, 0, 1},
      {"abc", {}, -2, -2, kPosAdjective, 0, 1},
      // Class 0: no output, the part of speech stays.
      {"abc", {}, 0, 0, kPosAdjective, 0, 0},
      // The pronoun and determiner uses win over the class.
      {"that", {kFeatAsPronoun}, 1, 1, kPosPronoun, 0, 1},
      {"that", {kFeatAsDeterminer}, 1, 1, kPosDeterminer, 0, 1},
      {"that", {kFeatAsPronoun, kFeatAsDeterminer}, 1, 1, kPosPronoun, 0, 1},
      {"that", {}, 1, 1, kPosNoun, 0, 1},
      {"that", {}, 300, 300, kPosNone, 0, 1},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(std::string(row.form) + " " + std::to_string(row.code));
    TTestWypSlowo w;
    w.Form = row.form;
    w.Features = row.features;
    // The adjective and the guess mark are set beforehand to show what SetClass overwrites. Class
    // 0 leaves the adjective alone, and a class given outright clears the guess.
    w.PartOfSpeech = kPosAdjective;
    w.Guessed = 1;
    w.SetClass(row.code);
    EXPECT_EQ(w.ClassCode, row.classCode);
    EXPECT_EQ(w.PartOfSpeech, row.partOfSpeech);
    EXPECT_EQ(w.Guessed, row.guessed);
    EXPECT_EQ(w.Output, row.output);
  }
}

// Of the eight features set, 10, 40 and 231 are dropped. The word that starts with only feature 40
// ends with 74, so that feature is added by the reset and not merely kept.
TEST_F(Word, ResetToTextKeepsOnlyTheTextFeatures) {
  TTestWypSlowo w;
  w.Form = "house";
  AddMeaning(w.Meanings, "house", 1);
  for (int f : {10, 40, 74, 75, 76, 222, 223, 231}) w.AddFeature(f);
  // Any value other than -1 would do here; it shows that the reset returns all five fields to "not
  // known".
  w.Gender = w.TargetGender = w.Number = w.TargetNumber = w.TargetVerbForm = 2;
  w.GenderSet.Add('\x02');
  w.CaseCodes = "14";
  w.EdMark = w.IngMark = 1;
  w.FoundCapitalized = w.FoundTitleCase = w.FoundUpperCase = 1;
  w.ForcedPartOfSpeech = kPosVerb;
  w.MeaningApplied = 1;

  w.ResetToText("Houses");
  EXPECT_EQ(w.Features, (TWordFeatureSet{74, 75, 76, 222, 223}));
  EXPECT_EQ(w.Meanings.Count(), 0);
  EXPECT_EQ(w.Form, "Houses");
  EXPECT_EQ(w.Lemma, "Houses");
  EXPECT_EQ(w.ClassCode, 1);
  EXPECT_EQ(w.Guessed, 1);
  EXPECT_EQ(w.ForcedPartOfSpeech, kPosNone);
  EXPECT_EQ(w.MeaningApplied, 0);
  for (int v : {w.Gender, w.TargetGender, w.Number, w.TargetNumber, w.TargetVerbForm})
    EXPECT_EQ(v, -1);
  EXPECT_TRUE(w.GenderSet.Empty());
  EXPECT_EQ(w.CaseCodes, "");
  EXPECT_EQ(w.EdMark + w.IngMark + w.FoundCapitalized + w.FoundTitleCase + w.FoundUpperCase, 0);

  TTestWypSlowo plain;
  plain.AddFeature(40);
  // A form without letters or digits is not guessed a noun, so the class stays undetermined.
  plain.ResetToText(",");
  EXPECT_EQ(plain.Features, TWordFeatureSet{74});
  EXPECT_EQ(plain.ClassCode, -1);
}

TEST_F(Word, SetFormAnalysesANewFormOnce) {
  TTestWypSlowo w;
  // Byte AD is the soft hyphen, which is stripped wherever it stands before the form is stored and
  // analysed.
  w.SetForm("ho\xADuse\xAD");
  EXPECT_EQ(w.Form, "house");
  EXPECT_EQ(w.AnalyseCount, 1);

  AddMeaning(w.Meanings, "house", 1);
  w.AddFeatures({74, 75, 76});
  w.MeaningApplied = 1;
  // Setting the same form again, or an empty one, changes nothing: the meaning survives and the
  // count of analyses stays at 1.
  w.SetForm("house");
  w.SetForm("");
  EXPECT_EQ(w.AnalyseCount, 1);
  EXPECT_EQ(w.Meanings.Count(), 1);

  w.SetForm("houses");
  EXPECT_EQ(w.AnalyseCount, 2);
  EXPECT_EQ(w.Meanings.Count(), 0);
  // Of the three features only 75 outlives a change of form. ResetToText, by contrast, keeps 74
  // and 76 as well.
  EXPECT_EQ(w.Features, TWordFeatureSet{75});
  EXPECT_EQ(w.MeaningApplied, 0);
}

TEST_F(Word, LookUpRunsTheSecondPassOnlyWhenTheFirstFindsNothing) {
  const struct {
    const char* form;
    std::vector<utttest::TTestReading> first, second;
    bool found;
    // One value for each pass made, false for the first and true for the second. An empty form is
    // never looked up, so its list is empty even though the first pass has a reading ready.
    std::vector<bool> passes;
    const char* lemma;
    int classCode;
  } rows[] = {
      {"ran", {{"run", 100, kPosVerb}}, {{"ran", 1, kPosNoun}}, true, {false}, "run", 100},
      {"ran", {}, {{"ran", 1, kPosNoun}}, true, {false, true}, "ran", 1},
      {"ran", {}, {}, false, {false, true}, "", -1},
      {"", {{"run", 100, kPosVerb}}, {}, false, {}, "", -1},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.passes.size());
    TTestWypSlowo w;
    w.Form = row.form;
    w.FirstPass = row.first;
    w.SecondPass = row.second;
    EXPECT_EQ(w.LookUp(), row.found);
    EXPECT_EQ(w.LookUpPasses, row.passes);
    EXPECT_EQ(w.Lemma, row.lemma);
    EXPECT_EQ(w.ClassCode, row.classCode);
    EXPECT_EQ(w.MeaningApplied, row.found ? 1 : 0);
  }
}

TEST_F(Word, ApplyFirstMeaning) {
  TTestWypSlowo w;
  w.Form = "runs";
  // Class 7 differs from the meaning's 100, so it shows whether the class was kept. Even when it
  // is kept, the lemma is taken over and the guess mark cleared.
  w.ClassCode = 7;
  w.Guessed = 1;
  TZnaczenie& m = AddMeaning(w.Meanings, "run", 100);
  m.SecondaryClass = 3;
  m.PartOfSpeech = kPosVerb;

  w.ApplyFirstMeaning(true);
  EXPECT_EQ(w.Lemma, "run");
  EXPECT_EQ(w.ClassCode, 7);
  EXPECT_EQ(w.Guessed, 0);
  // Taken over once only.
  w.ApplyFirstMeaning(false);
  EXPECT_EQ(w.ClassCode, 7);

  // Clearing the mark is what allows the meaning to be applied again, this time with its class,
  // secondary class and part of speech.
  w.MeaningApplied = 0;
  w.ApplyFirstMeaning(false);
  EXPECT_EQ(w.ClassCode, 100);
  EXPECT_EQ(w.SecondaryClass, 3);
  EXPECT_EQ(w.PartOfSpeech, kPosVerb);

  // Without meanings the word becomes plain text.
  TTestWypSlowo plain;
  plain.Form = "xyz";
  plain.ApplyFirstMeaning(false);
  EXPECT_TRUE(plain.HasFeature(kFeatPlainText));
  EXPECT_EQ(plain.Lemma, "xyz");
  EXPECT_EQ(plain.MeaningApplied, 0);
}

TEST_F(Word, ApplySearchResultOfARuleSearch) {
  // The word-form rules read "fearless" as "fear" + "less": genitive, "bez ".
  TDictionarySet set;
  set.ConfigureDictionaryCharSets();
  TLineList lines(ReadDictionaryFile(ZENDRA_WORD_FORMS_EN));
  set.TransReferenceDictionary.SetLines(&lines);
  TZnajdzOpcje record;
  SetSearchOptions("fearless", false, false, false, 0, true, false, record);
  // Everything below reads the record that this search fills, so the test stops here if the rule
  // finds nothing.
  ASSERT_TRUE(set.TransReferenceDictionary.FindReferences(record));

  TTestWypSlowo w;
  w.Form = "Fearless";
  // A gender set in advance: the first record brings none, so the 1 must survive. The second
  // record brings 3 and replaces it.
  AddMeaning(w.Meanings, "fear", 1).Gender = 1;
  w.ApplySearchResult(record);
  EXPECT_EQ(w.SearchResultFlags, ResultByEnglishRule);
  EXPECT_EQ(w.Form, "fearless");
  EXPECT_EQ(w.SearchFoundKey, "fear");
  EXPECT_EQ(w.TargetCase, 2);
  EXPECT_EQ(w.Degree, 0);
  EXPECT_EQ(w.Meanings.Get(0).Gender, 1);
  EXPECT_TRUE(w.HasFeature(kFeatMayBeNoun));
  EXPECT_EQ(w.SearchLines1, std::vector<std::string>{"bez "});
  EXPECT_TRUE(w.SearchLines2.empty());

  // Gender and degree of a rule record; a record that found nothing by rule
  // changes nothing.
  record.RuleValue2 = 3;
  record.RuleValue3 = 2;
  // The text is cut at line ends, and the final line end does not produce an empty third line.
  record.ExtraText = "a\r\nb\r\n";
  w.ApplySearchResult(record);
  EXPECT_EQ(w.Meanings.Get(0).Gender, 3);
  EXPECT_EQ(w.Degree, 2);
  EXPECT_EQ(w.SearchLines2, (std::vector<std::string>{"a", "b"}));
  record.ResultFlags = 0;
  record.GivenKey = "other";
  w.ApplySearchResult(record);
  EXPECT_EQ(w.Form, "fearless");
}

TEST_F(Word, FeaturesOutsideTheSetAreIgnored) {
  TTestWypSlowo w;
  w.AddFeature(232);
  // Valid numbers run up to 231, as the additions below show. Anything outside the range is
  // ignored when added, tested or removed, without an error.
  w.AddFeature(-1);
  EXPECT_TRUE(w.Features.Empty());
  EXPECT_FALSE(w.HasFeature(232));
  w.AddFeatures({155, 157, 231});
  EXPECT_TRUE(w.HasAllFeatures({155, 231}));
  EXPECT_FALSE(w.HasAllFeatures({155, 156}));
  EXPECT_TRUE(w.HasAnyFeature({156, 157}));
  EXPECT_FALSE(w.HasAnyFeature({}));
  w.RemoveFeatures({231, 232});
  EXPECT_FALSE(w.HasFeature(231));
  w.PartOfSpeech = kPosAdjective;
  // Only features 155 and 157 are left in the set. They add the verb and noun bits to that of the
  // word's own part of speech, so the mask can be wider than PartOfSpeech.
  EXPECT_EQ(w.GetPartOfSpeechMask(),
            PartOfSpeechBit(kPosVerb) | PartOfSpeechBit(kPosNoun) | PartOfSpeechBit(kPosAdjective));
  EXPECT_FALSE(w.IsAddress());
  w.AddFeature(kFeatKeepAsWritten);
  EXPECT_TRUE(w.IsAddress());
}

TEST_F(Word, FormTests) {
  TTestWypSlowo w;
  w.Form = "That2";
  EXPECT_TRUE(w.FormInList("<this><That2>"));
  EXPECT_FALSE(w.FormInList("<that2>"));
  EXPECT_TRUE(w.FormInList("<that2>", true));
  // The two flags ignore case and the trailing digit, so "That2" equals "that". Without them the
  // digit alone makes the forms differ.
  EXPECT_TRUE(w.FormEquals("that", true, true));
  EXPECT_FALSE(w.FormEquals("That"));
  w.Form = "as well as";
  EXPECT_TRUE(w.FormHasTagWord("<well>"));
  // The form is compared word by word. "well" is one of its words, but a tag of two words cannot
  // match any single one.
  EXPECT_FALSE(w.FormHasTagWord("<as well>"));
}

TEST_F(Word, TextsAndRuleTrace) {
  TTestWypSlowo w;
  w.AddTextBefore("  na ");
  w.AddTextBefore("");
  w.AddTextBefore("tym");
  w.AddTextAfter("");
  w.AddTextAfter(" , ");
  // Each text before the word is trimmed and closed with one space, and empty ones are skipped.
  // Text after the word loses only its trailing space, so " , " leaves " ,".
  EXPECT_EQ(w.TextBefore, "na tym ");
  EXPECT_EQ(w.TextAfter, " ,");

  w.AddRuleTag("[X]");
  w.AddRuleTag("[X]");
  // A tag already in the trace is not repeated, and spaces given around a tag do not make it a
  // different one.
  EXPECT_EQ(w.RuleTrace, " [X] ");
  w.AddRuleTag(" [ED(A)] ");
  w.AddRuleTag("[ED(A)]");
  EXPECT_EQ(w.RuleTrace, " [X] [ED(A)] ");

  EXPECT_FALSE(w.HasAlternativeTranslations());
  w.Translations.Add();
  w.Translations.Add();
  EXPECT_TRUE(w.HasAlternativeTranslations());
  // Two translations are alternatives only while the word is translated at all.
  w.Translate = 0;
  EXPECT_FALSE(w.HasAlternativeTranslations());
}

TEST_F(Word, LanguagesComeFromTheContext) {
  TTestWypSlowo en;
  EXPECT_EQ(en.OutputLanguage, kLangPolish);
  en.SetClass(102);
  EXPECT_EQ(en.PartOfSpeech, kPosPronoun);
  utttest::UseWorkingMode(PolEng);
  TTestWypSlowo pl({kLangPolish, kLangEnglish});
  EXPECT_EQ(pl.OutputLanguage, kLangEnglish);
  AddMeaning(pl.Meanings, "x", 185);
  EXPECT_EQ(pl.Meanings.GetSubrecordCode(0, kPosNoun), "3");
  pl.Form = "dom";
  // Class 102 is a pronoun for the English source above and a verb here, so a class code means
  // nothing without the source language.
  pl.SetClass(102);
  EXPECT_EQ(pl.PartOfSpeech, kPosVerb);
}

// A kind of word larger than the test word.
struct TLargerWord : TTestWypSlowo {
  std::array<char, 256> Extra{};
};

// A thread keeps the blocks of the words it freed for the next words: a
// larger kind of word must never be placed in a smaller one's block, and a
// word may be freed by another thread than the one that made it.
TEST_F(Word, FreedWordBlocksServeOnlyWordsOfTheirSize) {
  // The words are held and deleted through the base class, so the size of the freed block must
  // come from the real type.
  std::vector<std::unique_ptr<TCustomWypSlowo>> small;
  for (int i = 0; i < 50; ++i) small.push_back(std::make_unique<TTestWypSlowo>());
  // The addresses are noted before the words are freed, to compare them with those of the larger
  // words.
  std::set<const void*> smallBlocks;
  for (const auto& w : small) smallBlocks.insert(w.get());
  small.clear();
  std::vector<std::unique_ptr<TLargerWord>> large;
  for (int i = 0; i < 50; ++i) {
    large.push_back(std::make_unique<TLargerWord>());
    EXPECT_FALSE(smallBlocks.contains(large.back().get()));
    // Writes over the whole extra part, so a block that is too small would be overrun into its
    // neighbour.
    large.back()->Extra.fill('x');
    large.back()->Form = "long enough to live outside the string itself";
  }
  // The words made here are freed by the other thread. Joining it at once makes sure they are gone
  // before new words are made.
  std::thread([&] { large.clear(); }).join();
  for (int i = 0; i < 50; ++i) {
    small.push_back(std::make_unique<TTestWypSlowo>());
    small.back()->Form = "long enough to live outside the string itself";
  }
  EXPECT_EQ(small.back()->Form, "long enough to live outside the string itself");
}

}  // namespace
}  // namespace zendra
