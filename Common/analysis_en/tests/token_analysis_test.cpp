/*
 * Checks how a raw English token becomes one or more words and what those words carry: form,
 * features, class, source offsets and text kept around them. A token goes through AddTokens into a
 * fresh list, whose words are then read back by index, while the fixture keeps its dictionaries
 * loaded because headwords decide where a token is split. The closing tests need no dictionaries
 * of the fixture and check the helpers for features and suffixes directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis_en/word_list_en.h"
#include "english_test_kit.h"
#include "utterance/feature_catalogue.h"

namespace zendra {
namespace {

using entest::AddTokens;
using entest::Forms;
using entest::MakeContext;
using entest::TFixtureDictionaries;

// The numbers of the features of the set, blank-separated, from those a
// test looks at.
std::string SplitFeatures(const TCustomWypSlowo& Word) {
  // The numbers come out in the order of this list, not in the order they were added, and features
  // outside it are passed over. "blue" in "blue-green" has the split part and the first compound
  // part, which gives "160 161".
  std::string s;
  for (int f : {kFeatPrefixStripped, kFeatOverPrefix, kFeatSplitPart, kFeatFirstCompoundPart,
                kFeatLastCompoundPart, kFeatNounContext, kFeatPerson, kFeatSurname}) {
    if (!Word.HasFeature(f)) continue;
    if (!s.empty()) s += ' ';
    s += std::to_string(f);
  }
  return s;
}

class TokenAnalysisTest : public ::testing::Test {
 protected:
  // The fixture is built anew for each test, so the dictionaries are there before the body starts
  // and outlive the lists that are local to it.
  TFixtureDictionaries Dictionaries_{"tokens"};
};

TEST_F(TokenAnalysisTest, TokensAreTakenApartTheEnglishWay) {
  struct Row {
    const char* Token;
    const char* Forms;
    // Per word: "features|pre-word|class", words separated by ";"; empty
    // parts are not checked.
    std::vector<const char*> Words;
  };
  // The pre-words show how the prefix is joined: "ponownie " ends in a blank and stays a separate
  // word, while "nie" has none and is written together with the adjective. "impress" keeps its
  // "im", unlike "impossible".
  const Row rows[] = {
      // Contractions: two senses split at the apostrophe, one sense gives
      // its words, a sense that starts with the form itself is left alone.
      {"isn't", "is not", {}},
      {"he's", "he skrot1", {}},
      {"won't", "will not", {}},
      {"yall", "yall", {}},
      {"gonna", "gonna", {}},
      // Leading joiners are written as they stand.
      {"-word", "- word", {}},
      {",word", ", word", {}},
      // Prefixes with their Polish equivalents.
      {"re-enter", "enter", {"57|ponownie |"}},
      {"unhappy", "happy", {"57|nie|"}},
      {"impossible", "possible", {"57|nie|"}},
      {"impress", "impress", {"||1"}},
      {"overload", "load", {"57 144||"}},
      // Hyphenated forms: joined when that is a headword, else split with a
      // silent hyphen.
      {"e-mail", "email", {"||"}},
      {"blue-green", "blue - green", {"160 161||", "160||", "160 162||"}},
      // Possessive plurals.
      {"boys'", "boys", {"||66"}},
      {"girls'", "girls", {"||62"}},
      {"lads'", "lad", {"||66"}},
      // An Irish surname stays one word.
      {"O'Brien", "O'Brien", {"169 182||"}},
      // Archaic "-'d" without the option: split at the apostrophe.
      {"stopp'd", "stopp skrot2", {}},
      // A closed compound whose rest is a noun form.
      {"schoolbag", "school bag", {"160 163||", "160 163||"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.Token);
    TWypSlowaEn list(MakeContext());
    AddTokens(list, row.Token);
    EXPECT_EQ(Forms(list), row.Forms);
    for (std::size_t i = 0; i < row.Words.size(); ++i) {
      SCOPED_TRACE(i);
      const std::string cell = row.Words[i];
      // For "57 144||" the bars are at 6 and 7, so the features are "57 144" and the other parts
      // empty. Empty features and an empty pre-word are compared too and demand that the word has
      // none; an empty class is skipped.
      const std::size_t bar1 = cell.find('|');
      const std::size_t bar2 = cell.find('|', bar1 + 1);
      TWypSlowoEn& word = list.GetWord(static_cast<int>(i));
      const std::string features = cell.substr(0, bar1);
      const std::string pre = cell.substr(bar1 + 1, bar2 - bar1 - 1);
      const std::string cls = cell.substr(bar2 + 1);
      EXPECT_EQ(SplitFeatures(word), features);
      EXPECT_EQ(word.TargetPreWord, pre);
      if (!cls.empty()) EXPECT_EQ(word.ClassCode, std::stoi(cls));
    }
  }
}

TEST_F(TokenAnalysisTest, LeadingJoinerAndSilentHyphenWriteNoTranslation) {
  TWypSlowaEn joined(MakeContext());
  AddTokens(joined, "-word");
  EXPECT_EQ(joined.GetWord(0).Translate, 0);
  // Source offsets count from 0 and the end is exclusive: "-" covers 0 to 1 and the word starts at
  // 1. In "blue-green" below, the gap between 4 and 5 is the hyphen.
  EXPECT_EQ(joined.GetWord(0).SourceEnd, 1);
  EXPECT_EQ(joined.GetWord(1).SourceStart, 1);

  TWypSlowaEn compound(MakeContext());
  AddTokens(compound, "blue-green");
  EXPECT_EQ(compound.GetWord(1).Output, 0);
  EXPECT_EQ(compound.GetWord(0).SourceEnd, 4);
  EXPECT_EQ(compound.GetWord(2).SourceStart, 5);
}

TEST_F(TokenAnalysisTest, SurnameIsWrittenAsItStands) {
  TWypSlowaEn list(MakeContext());
  AddTokens(list, "O'Brien");
  EXPECT_EQ(list.GetWord(0).FixedText, "O'Brien");
}

TEST_F(TokenAnalysisTest, ArchaicPastWithTheOption) {
  // The option is set in the snapshot before the list is made. With it the token gives the one
  // word "stop" with class 51; without it the table above expects "stopp skrot2".
  TWypSlowaEn list(MakeContext([](TTranslationSnapshot& s) { s.TekstArchaiczny = true; }));
  AddTokens(list, "stopp'd");
  EXPECT_EQ(Forms(list), "stop");
  EXPECT_EQ(list.GetWord(0).ClassCode, 51);
}

TEST_F(TokenAnalysisTest, QuotesAndTrailingCharactersGoAroundTheWord) {
  TWypSlowaEn quoted(MakeContext());
  AddTokens(quoted, "\"house\"");
  TWypSlowoEn& word = quoted.GetWord(0);
  EXPECT_EQ(word.Form, "house");
  EXPECT_EQ(word.AddedBefore, "\"");
  EXPECT_EQ(word.AddedAfter, "\"");
  EXPECT_EQ(word.SourceStart, 1);
  // The quotes are outside the range, so 1 to 6 covers just the five letters of "house".
  EXPECT_EQ(word.SourceEnd, 6);
  EXPECT_EQ(word.Lemma, "house");

  TWypSlowaEn dotted(MakeContext());
  AddTokens(dotted, "house.");
  EXPECT_EQ(Forms(dotted), "house");
  EXPECT_EQ(entest::Text(dotted), "house.");
  EXPECT_EQ(dotted.GetWord(0).SourceEnd, 5);

  TWypSlowaEn bracket(MakeContext());
  AddTokens(bracket, "(house");
  EXPECT_EQ(bracket.GetWord(0).Form, "house");
  EXPECT_EQ(bracket.GetWord(0).AddedBefore, "(");

  TWypSlowaEn apostrophe(MakeContext());
  AddTokens(apostrophe, "house'");
  EXPECT_EQ(apostrophe.GetWord(0).Form, "house");
  // "house" has no plural "s" before the apostrophe, so this is a closing quote kept after the
  // word, not a possessive as in "boys'".
  EXPECT_EQ(apostrophe.GetWord(0).AddedAfter, "'");
}

TEST_F(TokenAnalysisTest, TokenWithoutWordCharactersIsLeftAlone) {
  TWypSlowoEn word(nullptr, MakeContext());
  word.SetForm("?!");
  EXPECT_EQ(word.Form, "?!");
}

TEST_F(TokenAnalysisTest, RunawayTokensEnd) {
  const std::string hyphens(100000, '-');
  const std::string apostrophes = "house" + std::string(100000, '\'');
  const std::string dots = "house" + std::string(100000, '.');
  for (const std::string& token : {hyphens, apostrophes, dots, std::string("aa")}) {
    SCOPED_TRACE(token.substr(0, 8));
    TWypSlowaEn list(MakeContext());
    AddTokens(list, token);
    EXPECT_GE(list.WordCount(), 1);
    // The bound is built from the limits of the word class, so it moves with them and stays far
    // from the 100000 characters of the long tokens. The lower bound asks that a token leaves at
    // least one word.
    EXPECT_LE(list.WordCount(), 2 * TWypSlowoEn::kMaxReanalyses + TWypSlowoEn::kMaxSplitDepth);
  }
}

TEST(EnglishWordFeatures, AddFeatureKeepsPairsExclusive) {
  struct Row {
    int Had;
    int Added;
    int Cleared;  // -1 none
    TPartOfSpeech PartOfSpeech;
  };
  const Row rows[] = {
      {kFeatAsDeterminer, kFeatAsPronoun, kFeatAsDeterminer, kPosPronoun},
      {kFeatAsPronoun, kFeatAsDeterminer, kFeatAsPronoun, kPosDeterminer},
      {kFeatPossessiveModifier, kFeatPossessiveModifierMoved, kFeatPossessiveModifier, kPosNone},
      {kFeatNounModifier, kFeatNounModifierMoved, kFeatNounModifier, kPosNone},
      {kFeatPossessiveModifierMoved, kFeatPossessiveModifier, -1, kPosNone},
      {kFeatNounModifierMoved, kFeatNounModifier, -1, kPosNone},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.Added);
    TWypSlowoEn word(nullptr, MakeContext());
    // The first feature goes straight into the set, so AddFeature runs just once, for the second.
    // The pairs are not symmetric: adding a "Moved" feature clears its plain partner, but adding
    // the plain one leaves "Moved" in place.
    word.Features.Add(row.Had);
    word.AddFeature(row.Added);
    EXPECT_TRUE(word.HasFeature(row.Added));
    if (row.Cleared >= 0) {
      EXPECT_FALSE(word.HasFeature(row.Cleared));
    } else {
      EXPECT_TRUE(word.HasFeature(row.Had));
    }
    EXPECT_EQ(word.PartOfSpeech, row.PartOfSpeech);
  }
  TWypSlowoEn word(nullptr, MakeContext());
  word.AddFeature(232);
  // A feature number can also be refused: after adding 232 the set is still empty.
  EXPECT_TRUE(word.Features.Empty());
}

TEST(ReplaceSuffixKeepingCase, FollowsTheLetterCaseOfTheWord) {
  struct Row {
    const char* S;
    const char* Old;
    const char* New;
    bool MatchCase;
    bool Replaced;
    const char* Result;
  };
  // The new ending follows the case of the word: "STOPP'D" loses "'D" and gains "ED". With
  // MatchCase the same word does not match "'d" and stays untouched. A word that is nothing but
  // the suffix is refused, and an empty old suffix appends, but not to an empty word.
  const Row rows[] = {
      {"stopp'd", "'d", "ed", false, true, "stopped"},
      {"STOPP'D", "'d", "ed", false, true, "STOPPED"},
      {"Stopp'd", "'d", "ed", false, true, "Stopped"},
      {"STOPP'D", "'d", "ed", true, false, "STOPP'D"},
      {"'d", "'d", "ed", false, false, "'d"},
      {"boy", "", "s", false, true, "boys"},
      {"", "", "s", false, false, ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.S);
    std::string s = row.S;
    EXPECT_EQ(ReplaceSuffixKeepingCase(s, row.Old, row.New, row.MatchCase), row.Replaced);
    EXPECT_EQ(s, row.Result);
  }
}

}  // namespace
}  // namespace zendra
