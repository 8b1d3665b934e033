// The known-word test and the suggestion candidates over small compiled
// dictionaries of both source languages, with the program's cluster tables
// and default settings.
#include "translator/spelling/spelling_functions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "configuration/setting_rows.h"
#include "foundation/letter_case.h"
#include "foundation/text_literal.h"
#include "lemma_fixture.h"
#include "translator/spelling/cluster_tables.h"

namespace zendra {
namespace {

// Holds the dictionaries and settings for one language at a time. A test calls Use before Set or
// Known, since Set dereferences all three dictionary pointers; the bundle it returns refers to
// members of the fixture and must not outlive it.
class SpellingTest : public ::testing::Test {
 protected:
  void Use(TLangIndex Lang) {
    SetupLanguageCharSets(Lang);
    lang_ = Lang;
    d_ = lemmatest::Dictionaries(Lang, ZENDRA_SPELLING_FIXTURE);
    // Set needs a user dictionary, so one is made when the fixture data brings none.
    if (!d_.User) d_.User = std::make_unique<TTransSlownikGlowny>(DictKindUser, 3, Lang,
                                                                  1 - Lang, '_', '#', ';', '\xD7',
                                                                  '$', "", TCharSet(), TCharSet(),
                                                                  TCharSet(), TCharSet(), TCharSet());
    ApplyDefaults(values_);
  }
  TSpellingDictionaries Set() { return {*d_.User, *d_.Forms, *d_.Main, values_}; }
  bool Known(const std::string& Word, bool SentenceStart = false) {
    TSpellingDictionaries set = Set();
    return IsWordKnown(set, Word, lang_, SentenceStart);
  }
  // The letter sets are shared, so a test that switched them to English has to put Polish back for
  // those after it.
  void TearDown() override { SetupLanguageCharSets(kLangPolish); }

  TLangIndex lang_ = kLangPolish;
  lemmatest::TDictionaries d_;
  TSettingValues values_;
};

struct TKnownCase {
  const char* Word;
  bool Known;
};

TEST_F(SpellingTest, EnglishWordsKnownAsTheyStandOrShortened) {
  Use(kLangEnglish);
  const TKnownCase cases[] = {
      {"house", true},      {"houses", true},   {"House", true},     {"zendra", true},
      {"house's", true},    {"I've", true},     {"cat'll", true},    {"walked", true},
      {"\"house\"", true},  {"'house'", true},  {"(house)", false},  {"house).", true},
      {"hpuse", false},     {"hpuse's", false}, {"''", true},        {"-", true},
      {"house'S", false},
  };
  for (const TKnownCase& c : cases) {
    SCOPED_TRACE(c.Word);
    EXPECT_EQ(Known(c.Word), c.Known);
  }
}

// The contraction list is for English, so "dom's" keeps its ending here and fails, while the
// quoted "okno" loses its quotes in two rounds, the front one first.
TEST_F(SpellingTest, PolishWordsKnownAsFormsOrWithoutTheDot) {
  Use(kLangPolish);
  const TKnownCase cases[] = {
      {"dom", true}, {"dom.", true}, {"domu", true}, {"Kota", true}, {"dom's", false},
      {"dpm", false}, {"dom-", true}, {"\"okno\"", true},
  };
  for (const TKnownCase& c : cases) {
    SCOPED_TRACE(c.Word);
    EXPECT_EQ(Known(c.Word), c.Known);
  }
  // A capital at a sentence start stands for the small letter.
  EXPECT_TRUE(Known("Dom", true));
}

TEST(ClusterBoundsTest, RunOfOneKindAroundThePosition) {
  SetupLanguageCharSets(kLangPolish);
  struct TCase {
    std::string_view Word;
    int Start, ExpectedStart, ExpectedStop;
  } const cases[] = {
      {"przeor", 1, 1, 4}, {"przeor", 3, 1, 4}, {"przeor", 4, 4, 6}, {"przeor", 6, 6, 7},
      {"a-b", 2, 2, 3},    {"ab", 3, 3, 4},     {"szczaw", 5, 5, 6},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::string(c.Word) + "@" + std::to_string(c.Start));
    int start = c.Start, stop = 0;
    ClusterBounds(c.Word, start, stop);
    EXPECT_EQ(start, c.ExpectedStart);
    EXPECT_EQ(stop, c.ExpectedStop);
  }
}

// The place of a run decides which tables apply: "dk" passes inside "odkom" and fails at the start
// of "dkom". English has no start table, so "hp" passes even as the first run.
TEST(CandidateClustersTest, RunsTestedInTheirTablesByPlace) {
  SetupLanguageCharSets(kLangPolish);
  struct TCase {
    std::string_view Candidate;
    int Pos;
    TLangIndex Lang;
    bool Valid;
  } const cases[] = {
      {"szczur", 2, kLangPolish, true},   // "szcz" opens a word
      {"szczur", 4, kLangPolish, true},
      {"dkom", 1, kLangPolish, false},    // "dk" occurs, but never first
      {"odkom", 2, kLangPolish, true},
      {"dtktm", 3, kLangPolish, false},   // no word holds "dtktm"
      {"odkt", 4, kLangPolish, false},    // touches the run before it
      {"kot", 4, kLangPolish, true},      // a deletion at the end: "t" ends it
      {"kotsz", 4, kLangPolish, false},   // "tsz" never ends a word
      {"hpuse", 2, kLangEnglish, true},   // English has "hp" inside words
      {"hpuse", 2, kLangPolish, false},
      {"xqzw", 2, kLangGerman, true},     // no tables: every candidate passes
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::string(c.Candidate) + "@" + std::to_string(c.Pos));
    EXPECT_EQ(CandidateClustersValid(c.Candidate, c.Pos, c.Lang), c.Valid);
  }
}

bool Has(const std::vector<std::string>& List, std::string_view Word) {
  return std::find(List.begin(), List.end(), Word) != List.end();
}

// With no tables nothing is filtered, so the full number of edits and their order can be checked:
// 3 + 2 + 104 + 75 = 184 for "abc".
TEST(SpellingCandidatesTest, EveryEditOnceWithoutTables) {
  SetupLanguageCharSets(kLangPolish);
  // German has no cluster tables; its headword alphabet has 26 letters.
  std::vector<std::string> list;
  BuildSpellingCandidates("abc", kLangGerman, list);
  // 3 deletions, 2 transpositions, 4 x 26 insertions, 3 x 25 substitutions.
  EXPECT_EQ(list.size(), 3u + 2 + 4 * 26 + 3 * 25);
  // Deletions take indexes 0 to 2, transpositions 3 and 4, and insertions start at 5 with "a"
  // before the first letter.
  EXPECT_EQ(list[0], "bc");
  EXPECT_EQ(list[3], "bac");
  EXPECT_EQ(list[5], "aabc");
  EXPECT_EQ(list.back(), "abz");
  // The builder appends, so the entries of the first word must go before the list can show that
  // one letter yields nothing.
  list.clear();
  BuildSpellingCandidates("a", kLangGerman, list);
  EXPECT_TRUE(list.empty());
}

// German has no tables, so a candidate with "X" or "x" is absent here because of its case and not
// because of its clusters.
TEST(SpellingCandidatesTest, LetterCaseOfTheWordDecidesTheLetters) {
  SetupLanguageCharSets(kLangPolish);
  struct TCase {
    std::string_view Word;
    std::string_view Present, Absent;
  } const cases[] = {
      {"ABC", "ABXC", "ABxC"},     {"Abc", "XAbc", "xAbc"},     {"Abc", "Abxc", "AbXc"},
      {"abc", "abxc", "abXc"},     {"aBc", "aBxc", "aBXc"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Word);
    std::vector<std::string> list;
    BuildSpellingCandidates(c.Word, kLangGerman, list);
    EXPECT_TRUE(Has(list, c.Present));
    EXPECT_FALSE(Has(list, c.Absent));
  }
}

TEST(SpellingCandidatesTest, PolishClustersFilterBeforeAnyLookUp) {
  SetupLanguageCharSets(kLangPolish);
  std::vector<std::string> list;
  BuildSpellingCandidates("sczur", kLangPolish, list);
  EXPECT_TRUE(Has(list, "szczur"));
  EXPECT_FALSE(Has(list, "sczzur"));  // "sczz" is no cluster of any word
  list.clear();
  BuildSpellingCandidates("dom", kLangPolish, list);
  // The vowel "y" leaves two single consonants, which need no table, whereas "k" or "t" in its
  // place turns the whole word into one run of three.
  EXPECT_TRUE(Has(list, "dym"));
  EXPECT_FALSE(Has(list, "dkm"));
  EXPECT_FALSE(Has(list, "dtm"));
  for (const std::string& c : list) {
    SCOPED_TRACE(c);
    EXPECT_FALSE(c.starts_with("dk"));
  }
  // Polish letters outside ASCII are offered too.
  EXPECT_TRUE(Has(list, std::string("d"_cp1250) + std::string("ó"_cp1250) + "m"));
}

TEST_F(SpellingTest, SuggestionsComeFromTheChosenDictionaries) {
  Use(kLangPolish);
  TSpellingDictionaries set = Set();
  std::vector<std::string> list;
  BuildSpellingCandidates("dpm", kLangPolish, list);
  std::vector<std::string> found;
  // Empty braces give the default sources, so all three are searched. "dom" arises from "dpm" by
  // putting "o" at position 2.
  for (const std::string& c : list)
    if (IsSuggestionFound(set, {}, c, false)) found.push_back(c);
  EXPECT_TRUE(Has(found, "dom"));
  EXPECT_FALSE(IsSuggestionFound(set, {true, false, false}, "dom", false));
  // The same form is found through the reference dictionary and missed in the main one, so the
  // answer depends on which switch is set.
  EXPECT_TRUE(IsSuggestionFound(set, {false, false, true}, "domu", false));
  EXPECT_FALSE(IsSuggestionFound(set, {false, true, false}, "domu", false));
}

// An entry in capitals, of one letter or of mixed kinds could not match, because RunValid looks up
// lower-case runs of two or more letters of one kind.
TEST(ClusterTablesTest, EveryEntryIsALowerCaseRunOfOneKind) {
  SetupLanguageCharSets(kLangPolish);
  struct TTable {
    std::string_view Tags;
    int Count;
  } const tables[] = {{PolishClusters, PolishClustersCount},
                      {PolishInitialClusters, PolishInitialClustersCount},
                      {PolishFinalClusters, PolishFinalClustersCount},
                      {EnglishClusters, EnglishClustersCount}};
  for (const TTable& t : tables) {
    int entries = 0;
    std::size_t at = 0;
    while ((at = t.Tags.find('<', at)) != std::string_view::npos) {
      const std::size_t end = t.Tags.find('>', at);
      // TClusterSet stops quietly at an unclosed tag and would lose the entries after it, so such
      // a tag has to fail here.
      ASSERT_NE(end, std::string_view::npos);
      const std::string_view e = t.Tags.substr(at + 1, end - at - 1);
      SCOPED_TRACE(std::string(e));
      EXPECT_GE(e.size(), 2u);
      EXPECT_LE(e.size(), 7u);
      EXPECT_EQ(LowerCase1250(e), e);
      int start = 1, stop = 0;
      ClusterBounds(e, start, stop);
      // A stop one past the entry means the run from 1 covers it all, so its characters are
      // letters of the same kind.
      EXPECT_EQ(stop, static_cast<int>(e.size()) + 1);
      ++entries;
      at = end + 1;
    }
    EXPECT_EQ(entries, t.Count);
  }
}

}  // namespace
}  // namespace zendra
