// The first five English passes on kit utterances, and on the lexical
// fixture where a rule reads a word again.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "analysis_en/utterance_en.h"
#include "english_test_kit.h"
#include "kit_utterance.h"
#include "utterance/feature_catalogue.h"

namespace zendra {
namespace {

using entest::TKitUtterance;

using LexicalFixture = entest::TLexicalFixtureTest;

TEST(LexicalPasses, ArticlesAreSilentForAPolishTargetOnly) {
  struct Case {
    TLangIndex target;
    int articleClass;
    int output;
  } cases[] = {
      {kLangPolish, 116, 0},
      {kLangPolish, 117, 0},
      {kLangPolish, 80, 1},  // a determiner that is no article
      {kLangEnglish, 116, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.articleClass);
    TRunContext context = entest::MakeContext();
    context.TargetLang = c.target;
    TKitUtterance k("the boy", context);
    k.Classes({c.articleClass, 1});
    k.U.SuppressArticles();
    EXPECT_EQ(k.U.WordAt(0).Output, c.output);
    EXPECT_EQ(k.U.WordAt(1).Output, 1);
  }
}

TEST(LexicalPasses, ArchaicPronounsTakeTheirClassesByExactForm) {
  struct Case {
    const char* form;
    int expected;
  } cases[] = {{"thou", 101}, {"thee", 103}, {"thy", 104},
               {"thine", 107}, {"thyself", 108}, {"Thou", 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.form);
    TKitUtterance k(std::string("and ") + c.form);
    k.Classes({91, 1});
    k.U.NormaliseSpecialForms();
    EXPECT_EQ(k.U.WordAt(1).ClassCode, c.expected);
  }
}

TEST_F(LexicalFixture, CapitalisedCommonWordsAreReadAgain) {
  struct Case {
    const char* text;
    int index;
    std::uint8_t capital;
    const char* form;  // after the pass
    const char* lemma;
    std::uint8_t foundCapitalized;
  } cases[] = {
      // "Job" anywhere reads "job" and keeps its written capital.
      {"he quit Job", 2, 0, "Job", "job", 1},
      {"Job ended", 0, 1, "Job", "job", 0},
      // "Main" and "Major" only at the sentence start or with its capital.
      {"Main street", 0, 1, "main", "main", 0},
      {"Main street", 0, 0, "main", "main", 1},
      {"the Main street", 1, 0, "Main", "Main", 0},
      {"the Major road", 1, 1, "major", "major", 0},
      {"the Major road", 1, 0, "Major", "Major", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text) + " @" + std::to_string(c.index));
    TKitUtterance k(c.text);
    TWypSlowoEn& word = k.U.WordAt(c.index);
    word.CapitalFlag = c.capital;
    k.U.NormaliseSpecialForms();
    EXPECT_EQ(word.Form, c.form);
    EXPECT_EQ(word.Lemma, c.lemma);
    EXPECT_EQ(word.CapitalFlag, c.capital);
    EXPECT_EQ(word.FoundCapitalized, c.foundCapitalized);
  }
}

TEST_F(LexicalFixture, NumberAndUnitCompoundsAreMarked) {
  struct Case {
    const char* text;
    const char* marks;  // feature 145 per word
    const char* written;  // the text of the words afterwards
  } cases[] = {
      // Figures: the hyphen is copied into the output.
      {"5-year plan", "1 0 1 0", "5-year plan"},
      {"99-year plan", "1 0 1 0", "99-year plan"},
      {"150-year plan", "0 0 0 0", "150-year plan"},
      {"5-plan year", "0 0 0 0", "5-plan year"},  // no unit after the hyphen
      // A number word: the hyphen is silenced and marked too.
      {"ten-year plan", "1 1 1 0", "ten-year plan"},
      // Open form: number word, unit and noun join the first two.
      {"ten year plan", "1 1 0", "tenyear plan"},
      {"ten year old", "0 0 0", "ten year old"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    TKitUtterance f(TKitUtterance::TTokens{}, c.text);
    f.U.MarkMeasureCompounds();
    EXPECT_EQ(f.FeatureMarks(kFeatMeasureCompound), c.marks);
    EXPECT_EQ(entest::Text(f.U.Words()), c.written);
  }
  TKitUtterance figures(TKitUtterance::TTokens{}, "5-year plan");
  figures.U.MarkMeasureCompounds();
  const TWypSlowoEn& copied = figures.U.WordAt(1);
  EXPECT_EQ(copied.Output, 1);
  EXPECT_EQ(copied.Translate, 0);
  EXPECT_EQ(copied.FixedText, "-");
  TKitUtterance words(TKitUtterance::TTokens{}, "ten-year plan");
  words.U.MarkMeasureCompounds();
  EXPECT_EQ(words.U.WordAt(1).Output, 0);
  EXPECT_EQ(words.U.WordAt(1).FixedText, "");
  TKitUtterance open(TKitUtterance::TTokens{}, "ten year plan");
  open.U.MarkMeasureCompounds();
  EXPECT_EQ(open.FeatureMarks(kFeatSplitPart), "1 1 0");
  EXPECT_EQ(open.FeatureMarks(kFeatFirstCompoundPart), "1 0 0");
  EXPECT_EQ(open.FeatureMarks(kFeatLastCompoundPart), "0 1 0");
}

TEST(LexicalPasses, FixedPhraseTokensAreSplitWhereTheyAreNoPhrase) {
  struct Case {
    const char* text;
    std::vector<int> classes;
    const char* words;  // afterwards, "|" between words
  } cases[] = {
      {"at_last house", {-1, 1}, "at|last|house"},  // before a noun
      {"at_last went", {-1, 51}, "at last|went"},   // before a verb
      {"for_good boy", {-1, 1}, "for|good|boy"},
      {"so_to_say boy", {252, 1}, "so|to|say|boy"},  // the phrase class
      {"so_to_say boy", {250, 1}, "so to say|boy"},
      // Before an adjective only when the token's last word has a capital.
      {"so_to_Say red", {252, 21}, "so|to|Say|red"},
      {"so_to_say red", {252, 21}, "so to say|red"},
      {", but_for rain", {-1, -1, 1}, ",|but|for|rain"},
      {"but_for rain", {-1, 1}, "but for|rain"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    TKitUtterance k(c.text);
    k.Classes(c.classes);
    k.U.SplitFixedPhrases();
    EXPECT_EQ(k.Words(), c.words);
  }
}

TEST(LexicalPasses, SplitPiecesKeepTheUpperCaseAndTheScanGoesOnAfterThem) {
  TKitUtterance k("at_last house at_last boy");
  k.Classes({-1, 1, -1, 1});
  k.U.WordAt(0).FoundUpperCase = 1;
  k.U.SplitFixedPhrases();
  EXPECT_EQ(k.Words(), "at|last|house|at|last|boy");
  EXPECT_EQ(k.U.WordAt(1).FoundUpperCase, 1);
  EXPECT_EQ(k.U.WordAt(4).FoundUpperCase, 0);
}

TEST(LexicalPasses, ContractionPlaceholdersGetTheirForms) {
  struct Case {
    const char* text;
    int nextClass;
    int nextFeature;  // 41 transitive, 42 intransitive, 0 none
    const char* forms;
    std::uint8_t capital = 0;  // of the first word
  } cases[] = {
      {"he skrot1 gone", 53, 42, "he has gone"},
      {"she skrot1 taken", 53, 41, "she has taken"},
      {"it skrot1 taken", 53, 41, "it is taken"},
      {"it skrot1 gone", 53, 42, "it has gone"},
      {"he skrot1 happy", 21, 42, "he is happy"},  // no verb class
      {"there skrot1 a", 80, 0, "there is a"},
      {"who skrot1 that", 80, 0, "who is that"},
      {"let skrot1 go", 31, 0, "let us go"},
      {"he skrot2 gone", 53, 0, "he had gone"},
      {"he skrot2 tea", 1, 0, "he would tea"},
      // The sentence-start capital does not hide the pronoun.
      {"He skrot1 gone", 53, 42, "He has gone", 1},
      {"Let skrot1 go", 31, 0, "Let us go", 1},
      {"There skrot1 a", 80, 0, "There is a", 1},
      {"He skrot1 gone", 53, 42, "He's gone", 0},  // a capital of its own
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    TKitUtterance k(c.text);
    k.Classes({-1, -1, c.nextClass});
    if (c.nextFeature) k.U.WordAt(2).AddFeature(c.nextFeature);
    k.U.WordAt(0).CapitalFlag = c.capital;
    k.U.ResolveContractions();
    EXPECT_EQ(entest::Forms(k.U.Words()), c.forms);
  }
}

TEST(LexicalPasses, PossessiveEndingFoldsIntoTheWordBefore) {
  struct Case {
    const char* text;
    int ownerClass;  // -1: guessed from the token
    const char* forms;
    int expectedClass;
  } cases[] = {
      {"Smith skrot1 bag", -1, "Smith bag", 65},  // guessed: a noun
      {"John skrot1 bag", 60, "John bag", 62},    // no noun reading
      {"Ann skrot1 bag", 41, "Ann bag", 61},
      {"quickly skrot1 bag", 99, "quickly's bag", 1},  // plain text, a guessed noun
      {"other skrot1 bag", 81, "other bag", 65},
      {"somebody skrot1 bag", 82, "somebody bag", 65},  // pronoun in -body
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    TKitUtterance k(c.text);
    k.U.WordAt(0).SetClass(c.ownerClass);
    k.U.ResolveContractions();
    EXPECT_EQ(entest::Forms(k.U.Words()), c.forms);
    EXPECT_EQ(k.U.WordAt(0).ClassCode, c.expectedClass);
    EXPECT_EQ(k.U.Words().WordCount(), 2);
  }
}

TEST_F(LexicalFixture, PossessiveOfANounSelectsItsNounReading) {
  struct Case {
    const char* text;
    const char* ownerForm;
    const char* lemma;
    int expectedClass;
    bool plainText;
  } cases[] = {
      {"boy skrot1 bag", "boy", "boy", 65, false},
      {"people skrot1 bag", "people", "people", 66, false},  // plural-only
      // No reading of their own here: taken as nouns, read as their entries.
      {"will skrot1 power", "will2", "will2", 65, false},
      {"must skrot1 power", "must1", "must1", 65, false},
      {"might skrot1 power", "might1", "might1", 65, false},
      {"need skrot1 power", "need1", "need1", 65, false},
      {"like skrot1 power", "like1", "like1", 65, false},
      {"happy skrot1 bag", "happy's", "happy's", 1, true},  // a known non-noun
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    TKitUtterance f(TKitUtterance::TTokens{}, c.text);
    f.U.ResolveContractions();
    ASSERT_EQ(f.U.Words().WordCount(), 2);
    const TWypSlowoEn& owner = f.U.WordAt(0);
    EXPECT_EQ(owner.Form, c.ownerForm);
    EXPECT_EQ(owner.Lemma, c.lemma);
    EXPECT_EQ(owner.ClassCode, c.expectedClass);
    EXPECT_EQ(owner.HasFeature(kFeatPlainText), c.plainText);
  }
}

TEST_F(LexicalFixture, ValencyOfTheVerbIsReadAfreshBeforeHasOrIs) {
  // A stale intransitive mark on "taken" (dictionary: transitive) would
  // make "it's taken" perfect.
  TKitUtterance f(TKitUtterance::TTokens{}, "it skrot1 taken");
  f.U.WordAt(2).AddFeature(kFeatIntransitive);
  f.U.ResolveContractions();
  EXPECT_EQ(entest::Forms(f.U.Words()), "it is taken");
  EXPECT_FALSE(f.U.WordAt(2).HasFeature(kFeatIntransitive));
}

TEST_F(LexicalFixture, SplitOffPlaceholderBecomesAWordOfItsOwn) {
  // "'s" split off an unknown "He's" stands against "he" with no blank.
  TKitUtterance f(TKitUtterance::TTokens{}, "He's gone");
  ASSERT_EQ(entest::Text(f.U.Words()), "heskrot1 gone");
  f.U.ResolveContractions();
  EXPECT_EQ(entest::Text(f.U.Words()), "he has gone");
}

TEST(LexicalPasses, WordsAfterADeletedPlaceholderAreScannedAsTheCountWasTaken) {
  // The count is taken once: the placeholder that moves into the deleted
  // one's place is passed over, and the positions past the end are empty.
  TKitUtterance k("Smith skrot1 skrot2 gone");
  k.Classes({-1, -1, -1, 51});
  k.U.WordAt(0).SetClass(-1);  // guessed: a noun
  k.U.ResolveContractions();
  EXPECT_EQ(entest::Forms(k.U.Words()), "Smith skrot2 gone");
}

}  // namespace
}  // namespace zendra
