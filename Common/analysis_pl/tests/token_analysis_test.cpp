/*
 * Feeds raw tokens to TWypSlowaPl::AddWord and checks how they are taken apart into words.
 * Characters that belong to no word move to the surroundings of a neighbouring word, so the text
 * can be put together again. The source positions must go on pointing at the word itself. One
 * token can yield several words, and the last test checks that their number stays bounded for very
 * long input.
 */
#include <gtest/gtest.h>

#include <string>

#include "analysis_pl/word_list_pl.h"
#include "foundation/text_literal.h"
#include "polish_test_kit.h"
#include "utterance/feature_catalogue.h"

namespace zendra {
namespace {

// Fixture is declared before List, so the dictionaries are set up before the word list is built
// and removed after it is destroyed.
class PolishTokens : public testing::Test {
 protected:
  pltest::TFixtureDictionaries Fixture{"tokens"};
  TWypSlowaPl List{pltest::MakeContext()};
};

struct TTokenCase {
  std::string_view Input;
  std::string_view Forms;  // the words' forms joined by blanks
  std::string_view Text;   // the list's text with every surrounding
};

TEST_F(PolishTokens, TakesApartWhatIsNoDictionaryForm) {
  // Hyphens have three outcomes. "biało-czerwony" becomes three words yet keeps its text without
  // blanks, "czarno-biały" becomes the single word "czarnobiały", and "ping-pong" becomes two
  // words with a blank between them.
  const TTokenCase cases[] = {
      {"\"dom\""_cp1250, "dom"_cp1250, "\"dom\""_cp1250},
      {"I/O"_cp1250, "I/O"_cp1250, "I/O"_cp1250},
      {"dom/kot"_cp1250, "dom kot"_cp1250, "dom/kot"_cp1250},
      {"kot."_cp1250, "kot"_cp1250, "kot."_cp1250},
      {"kot..."_cp1250, "kot"_cp1250, "kot..."_cp1250},
      {"*dom"_cp1250, "dom"_cp1250, "*dom"_cp1250},
      {"kot'"_cp1250, "kot"_cp1250, "kot'"_cp1250},
      {",kot"_cp1250, ", kot"_cp1250, ",kot"_cp1250},
      {"dom-"_cp1250, "dom -"_cp1250, "dom -"_cp1250},
      {"biało-czerwony"_cp1250, "biało - czerwony"_cp1250, "biało-czerwony"_cp1250},
      {"czarno-biały"_cp1250, "czarnobiały"_cp1250, "czarnobiały"_cp1250},
      {"ping-pong"_cp1250, "ping pong"_cp1250, "ping pong"_cp1250},
      {"xyzzy"_cp1250, "xyzzy"_cp1250, "xyzzy"_cp1250},
  };
  for (const TTokenCase& c : cases) {
    SCOPED_TRACE(std::string(c.Input));
    // AddWord appends to a list, so each case needs a new one to keep its forms apart from those
    // of the case before.
    TWypSlowaPl list(pltest::MakeContext());
    pltest::AddTokens(list, c.Input);
    EXPECT_EQ(pltest::Forms(list), c.Forms);
    EXPECT_EQ(pltest::Text(list), c.Text);
  }
}

TEST_F(PolishTokens, QuotesStayOutOfTheSourcePositions) {
  // The token fills positions 10 to 16, the end being exclusive. Two leading quotes move the start
  // to 12 and one trailing quote moves the end to 15, which leaves the three letters of "dom".
  List.AddWord("\"\"dom\"", "", "", {}, 1, 10, 16, {});
  TWypSlowoPl& word = List.GetWord(0);
  EXPECT_EQ(word.Form, "dom");
  EXPECT_EQ(word.SourceStart, 12);
  EXPECT_EQ(word.SourceEnd, 15);
  EXPECT_EQ(List.GetSurroundings(0).After, "\"");
  // The two fields are joined, so the test does not depend on which of them holds the opening
  // quotes.
  EXPECT_EQ(List.LeadingText + List.GetSurroundings(0).Before, "\"\"");
  EXPECT_EQ(word.Lemma, "dom");
}

TEST_F(PolishTokens, ASlashSplitMarksBothPartsAndATrailingSlashKeepsTheTextAfter) {
  // The slash is at offset 3, so the first part ends at 3 and the second starts at 4. The "!"
  // after the token has to move to the second part, as the slash now follows the first.
  List.AddWord("dom/kot", "", "!", {}, 1, 0, 7, {});
  List.AddWord("dom/", " ", "?", {}, 0, 8, 12, {});
  ASSERT_EQ(List.WordCount(), 3);
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(List.GetWord(i).HasFeature(kFeatSplitPart)) << i;
  EXPECT_EQ(List.GetSurroundings(0).After, "/");
  EXPECT_EQ(List.GetSurroundings(1).After, "!");
  EXPECT_EQ(List.GetWord(1).SourceStart, 4);
  EXPECT_EQ(List.GetWord(0).SourceEnd, 3);
  EXPECT_EQ(List.GetSurroundings(2).After, "/?");
  EXPECT_FALSE(List.GetWord(0).HasFeature(kFeatPlainText));
}

TEST_F(PolishTokens, AnUnlistedHyphenatedAdjectiveIsItsAdjectiveADashAndTheSecondPart) {
  // The positions count CP1250 bytes, one for each letter: five for "Biało", then the hyphen at 5
  // and the second part from 6 to 14.
  List.AddWord(std::string("Biało-czerwony"_cp1250), "", "!", {}, 1, 0, 14, {});
  ASSERT_EQ(List.WordCount(), 3);
  TWypSlowoPl& first = List.GetWord(0);
  EXPECT_EQ(first.Form, "Biało"_cp1250);
  EXPECT_EQ(first.Lemma, "biały"_cp1250);
  EXPECT_EQ(first.PartOfSpeech, kPosAdjective);
  EXPECT_EQ(first.SourceEnd, 5);
  EXPECT_EQ(List.GetWord(1).Form, "-");
  EXPECT_EQ(List.GetWord(1).Translate, 0);
  EXPECT_EQ(List.GetWord(1).SourceStart, 5);
  EXPECT_EQ(List.GetWord(2).Lemma, "czerwony");
  EXPECT_EQ(List.GetWord(2).SourceStart, 6);
  EXPECT_EQ(List.GetSurroundings(2).After, "!");
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(List.GetWord(i).HasFeature(kFeatSplitPart)) << i;
}

TEST_F(PolishTokens, ATrailingHyphenBecomesAWordWithABlankBeforeIt) {
  List.AddWord("dom-", "", "!", {}, 1, 0, 4, {});
  ASSERT_EQ(List.WordCount(), 2);
  EXPECT_EQ(List.GetWord(0).Lemma, "dom");
  EXPECT_EQ(List.GetSurroundings(0).After, "");
  // The blank belongs to the hyphen word and not to "dom", whose text after it stays empty.
  EXPECT_EQ(List.GetSurroundings(1).Before, " ");
  EXPECT_EQ(List.GetSurroundings(1).After, "!");
  EXPECT_EQ(List.GetWord(1).Translate, 0);
}

TEST_F(PolishTokens, RecognisersComeBeforeTheLookUpAndRomanNumeralsAfterIt) {
  pltest::AddTokens(List, "12 XIV mid dom");
  ASSERT_EQ(List.WordCount(), 4);
  EXPECT_TRUE(List.GetWord(0).HasFeature(kFeatNumber));
  EXPECT_TRUE(List.GetWord(1).HasFeature(kFeatNumber));
  // "mid" is made of letters that are also Roman digits, but it is taken as plain text and not as
  // a number, unlike "XIV".
  EXPECT_TRUE(List.GetWord(2).HasFeature(kFeatPlainText));
  EXPECT_FALSE(List.GetWord(2).HasFeature(kFeatNumber));
  EXPECT_EQ(List.GetWord(3).Lemma, "dom");
  EXPECT_EQ(List.GetWord(3).Meanings.Count(), 1);
}

TEST_F(PolishTokens, LongRunsOfDotsSlashesAndHyphensEnd) {
  for (const std::string piece : {".", "/a", "-a"}) {
    SCOPED_TRACE(piece);
    std::string token = "a";
    // The division keeps the length equal for each piece: 100000 dots or 50000 pairs both give a
    // token of 100001 characters.
    for (int i = 0; i < 100000 / static_cast<int>(piece.size()); ++i) token += piece;
    TWypSlowaPl list(pltest::MakeContext());
    list.AddWord(token, "", "", {}, 1, 0, static_cast<int>(token.size()), {});
    EXPECT_GE(list.WordCount(), 1);
    // The limit comes from the analysis constants and not from the token length, so splitting has
    // to stop long before the 50000 possible parts.
    EXPECT_LE(list.WordCount(),
              2 * TCustomWypSlowo::kMaxReanalyses + 2 * TCustomWypSlowo::kMaxSplitDepth);
  }
}

}  // namespace
}  // namespace zendra
