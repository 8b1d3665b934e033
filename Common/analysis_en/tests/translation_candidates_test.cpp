/*
 * Checks which target candidates a source word gets from BuildTranslations, by flattening them
 * into one string for each word. The fixture tests fill a word list from a form, set features,
 * groups or readings by hand, and then let the word build its candidates, after FilterMeanings
 * where its readings take part. Settings such as the form of address, the working mode and the
 * second meaning enter through the MakeContext callback, before the list exists. The last test
 * calls AddReflexive on a bare candidate and needs no dictionary.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis_en/translation_tables_en.h"
#include "analysis_en/word_en.h"
#include "analysis_en/word_list_en.h"
#include "configuration/translation_modes.h"
#include "english_test_kit.h"
#include "foundation/text_literal.h"
#include "utterance/feature_catalogue.h"
#include "utterance/word_group.h"

namespace zendra {
namespace {

using entest::AddTokens;
using entest::MakeContext;
using entest::TFixtureDictionaries;

// Each candidate as its target words joined by " + ", or "=" and its fixed
// text; candidates separated by " | ".
std::string Candidates(const TWypSlowoEn& Word) {
  // Fixed text hides the target words of its candidate. An empty result stands for no candidates,
  // and equally for a single candidate with neither text nor words.
  std::string s;
  for (int c = 0; c < Word.Translations.Count(); ++c) {
    const TTlumaczenie& t = Word.Translations.Get(c);
    // The separator goes in before the fixed-text branch, since that branch leaves the loop step
    // early.
    if (c > 0) s += " | ";
    if (!t.FixedText.empty()) {
      s += "=" + t.FixedText;
      continue;
    }
    for (std::size_t w = 0; w < t.TargetWords.size(); ++w) s += (w ? " + " : "") + t.TargetWords[w];
  }
  return s;
}

// Copies the view into an owning string, so that it can be joined with + and kept in the row
// tables.
std::string P(std::string_view Cp1250) { return std::string(Cp1250); }

class TranslationCandidatesTest : public ::testing::Test {
 protected:
  // As a fixture member it is built before the test body and outlives the word lists made there.
  TFixtureDictionaries Dictionaries_{"senses"};
};

// The setting, the case of the group and the features together pick the pronoun. Rows for "you"
// expect fixed text already in the right case ("=Panu" for setting 3, case 3); rows for "your" and
// "thy" expect target words.
TEST_F(TranslationCandidatesTest, FormsOfAddressFollowTheSetting) {
  struct Row {
    int ZaimekYou;
    const char* Form;
    int Feature;  // -1 none
    int Case;
    std::string Expected;
  };
  const Row rows[] = {
      {3, "you", -1, 3, "=Panu"},
      {3, "you", kFeatPluralYou, 2, "=" + P("Panów"_cp1250)},
      {3, "your", -1, 1, P("Pański *8"_cp1250)},
      {5, "your", kFeatPossessorIsSubject, 1, P("swój *96"_cp1250)},
      {0, "you", -1, 3, "=tobie"},
      {0, "you", kFeatPluralYou, 3, "=wam"},
      {7, "thy", -1, 1, P("Państwa"_cp1250)},
      // Out of the table: the nearest end.
      {9, "you", -1, 1, "=" + P("Państwo"_cp1250)},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << row.ZaimekYou << " " << row.Form << " " << row.Feature);
    TWypSlowaEn list(MakeContext([&](TTranslationSnapshot& s) { s.ZaimekYou = static_cast<std::uint8_t>(row.ZaimekYou); }));
    AddTokens(list, row.Form);
    // The case is held by the word's group, so the single word needs a group before GetGroup can
    // take one.
    list.AddGroup(0, 0);
    TWypSlowoEn& word = list.GetWord(0);
    word.GetGroup().Case = row.Case;
    if (row.Feature >= 0) word.AddFeature(row.Feature);
    word.BuildTranslations();
    EXPECT_EQ(Candidates(word), row.Expected);
    // Building also settles the choice: the first candidate is chosen and the word is marked as
    // built.
    EXPECT_EQ(word.ChosenTranslation, 0);
    EXPECT_EQ(word.TranslationsBuilt, 1);
  }
}

TEST_F(TranslationCandidatesTest, FixedEquivalentsAndDerivations) {
  struct Row {
    const char* Form;
    int Feature;  // -1 none
    std::string Expected;
    // 1 in the rows whose candidate holds a preposition ("po", "na"), 0 in the others.
    int Flags;
  };
  const Row rows[] = {
      {"him", -1, "on *90", 0},
      {"whom", -1, "kto *90", 0},
      {"three", kFeatClockHour, "trzeci *8", 0},
      {"eleven", kFeatClockHour, "jedenasty *8", 0},
      // "twelve" is left to the target form.
      {"twelve", kFeatClockHour, "", 0},
      {"high", kFeatNessNoun, P("wysokość *2"_cp1250), 0},
      {"eat", kFeatNessNoun, P("bycie *3 + jeść *5"_cp1250), 0},
      // "po" itself reads as a preposition.
      {"polish", kFeatLanguageAdverb, "po polsku", 1},
      {"tall", kFeatOverPrefix, "nadmierny *8 + wysoki *8", 0},
      // The preposition keeps its case mark apart from its word.
      {"look", -1, P("patrzeć *5 + na"_cp1250), 1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.Form);
    TWypSlowaEn list(MakeContext());
    AddTokens(list, row.Form);
    TWypSlowoEn& word = list.GetWord(0);
    if (row.Feature >= 0) word.AddFeature(row.Feature);
    // The feature is added first, so that both the filter and the building see it.
    word.FilterMeanings();
    word.BuildTranslations();
    EXPECT_EQ(Candidates(word), row.Expected);
    EXPECT_EQ(word.ChosenTranslationFlags, row.Flags);
  }
}

// The two "wash" rows differ only in the transitive mark: the intransitive mark alone appends
// "się", both marks together leave the verb bare.
TEST_F(TranslationCandidatesTest, SensesBecomeCandidatesOnceEach) {
  struct Row {
    const char* Form;
    int Mode;
    bool Second;  // DrugieZnaczenie
    std::vector<int> Features;
    std::string Expected;
  };
  const Row rows[] = {
      // Without further translations one sense.
      {"make", 0, false, {}, P("tworzyć *5"_cp1250)},
      // With them every sense a pass gives, each distinct one once.
      {"make", 2, true, {}, P("tworzyć *5 | robić *5"_cp1250)},
      // A reflexive verb gets "się" once.
      {"wash", 0, false, {kFeatIntransitive}, P("myć *5 + się"_cp1250)},
      {"wash", 0, false, {kFeatIntransitive, kFeatTransitive}, P("myć *5"_cp1250)},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << row.Form << " mode " << row.Mode);
    TWypSlowaEn list(MakeContext([&](TTranslationSnapshot& s) {
      s.TrybPracy = static_cast<std::uint8_t>(row.Mode);
      s.DrugieZnaczenie = row.Second;
    }));
    AddTokens(list, row.Form);
    TWypSlowoEn& word = list.GetWord(0);
    for (int f : row.Features) word.AddFeature(f);
    word.FilterMeanings();
    word.BuildTranslations();
    EXPECT_EQ(Candidates(word), row.Expected);
  }
}

// The four candidates have equal target words and differ only in IngVariant, 0 to 3. Telling
// candidates apart by their words alone would merge them into one.
TEST_F(TranslationCandidatesTest, IngVariantsStayApartInTheGrammaticalModes) {
  for (int mode : {11, 12}) {
    SCOPED_TRACE(mode);
    TWypSlowaEn list(MakeContext([&](TTranslationSnapshot& s) {
      s.TrybPracy = static_cast<std::uint8_t>(mode);
    }));
    AddTokens(list, "eat");
    TWypSlowoEn& word = list.GetWord(0);
    word.AddFeature(kFeatContinuousVerb);
    word.FilterMeanings();
    word.BuildTranslations();
    // The sense itself and its variant 0 are one candidate.
    ASSERT_EQ(word.Translations.Count(), 4);
    // The assertion above leaves the test on any other count, so Get is not asked for a candidate
    // past the end.
    for (int c = 0; c < 4; ++c) {
      EXPECT_EQ(word.Translations.Get(c).IngVariant, c);
      EXPECT_EQ(word.Translations.Get(c).TargetWords, word.Translations.Get(0).TargetWords);
    }
  }
}

// A given name falls back to its lemma with target gender 0 and 3 alike, a surname only with 0;
// the surname with gender 3 ends without a candidate.
TEST_F(TranslationCandidatesTest, NameWithoutReadingIsWrittenByItsLemma) {
  struct Row {
    int Feature;
    int TargetGender;
    bool ByLemma;
  };
  const Row rows[] = {{kFeatGivenName, 3, true},
                      {kFeatGivenName, 0, true},
                      {kFeatSurname, 0, true},
                      {kFeatSurname, 3, false}};
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << row.Feature << " " << row.TargetGender);
    TWypSlowaEn list(MakeContext());
    AddTokens(list, "Zuzanna");
    TWypSlowoEn& word = list.GetWord(0);
    // Without readings the lemma is the only source left for a candidate, and setting it by hand
    // makes the row independent of what tokenising found.
    word.Meanings.Clear();
    word.Lemma = "Zuzanna";
    word.AddFeature(row.Feature);
    word.TargetGender = row.TargetGender;
    word.BuildTranslations();
    EXPECT_EQ(Candidates(word), row.ByLemma ? "Zuzanna" : "");
  }
}

// A known word left without candidates (an article, a word without output)
// is no unknown word; a word the dictionary lacks stays one.
TEST_F(TranslationCandidatesTest, OnlyWordsTheDictionaryLacksStayUnknown) {
  TWypSlowaEn list(MakeContext());
  AddTokens(list, "make xyzzy");
  TWypSlowoEn& known = list.GetWord(0);
  TWypSlowoEn& lacking = list.GetWord(1);
  // Both marks are checked before any pass runs, so the checks at the end show that filtering and
  // building leave them as they were.
  EXPECT_EQ(known.Unknown, 0);
  EXPECT_EQ(lacking.Unknown, 1);
  // "make" has a dictionary entry; switching its output off is what empties its candidates.
  known.Output = 0;
  for (TWypSlowoEn* word : {&known, &lacking}) {
    word->FilterMeanings();
    word->BuildTranslations();
  }
  EXPECT_EQ(Candidates(known), "");
  EXPECT_EQ(known.Unknown, 0);
  EXPECT_EQ(lacking.Unknown, 1);
}

// "się" counts as present with or without a mark after it, so "się *90" gets no second one. A
// candidate without words stays empty, as there is no verb to attach it to.
TEST(AddReflexive, AppendsSieOnce) {
  struct Row {
    std::vector<std::string> Words;
    std::size_t Count;
  };
  const Row rows[] = {{{"myć *5"}, 2}, {{"myć *5", P("się"_cp1250)}, 2},
                      {{"myć *5", P("się *90"_cp1250)}, 2}, {{}, 0}};
  for (const Row& row : rows) {
    TTlumaczenie candidate;
    candidate.TargetWords = row.Words;
    TWypSlowoEn::AddReflexive(candidate);
    EXPECT_EQ(candidate.TargetWords.size(), row.Count);
    // back() must not be called on the empty candidate of the last row.
    if (row.Count) {
      EXPECT_NE(candidate.TargetWords.back().find(P("się"_cp1250)), std::string::npos);
    }
  }
}

}  // namespace
}  // namespace zendra
