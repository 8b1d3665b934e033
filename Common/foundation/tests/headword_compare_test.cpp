#include "foundation/headword_compare.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "foundation/text_literal.h"

namespace zendra {
namespace {

int Sign(int v) { return (v > 0) - (v < 0); }

struct Case {
  std::string a;
  std::string b;
  TLangCode code;
  TCompareFlags flags;
  int expected;  // sign
};

TEST(CompareByLangCode, OrdersHeadwordPairs) {
  const std::vector<Case> cases = {
      // English (code 1)
      {"abc", "abd", 1, DictCompareFlags, -1},
      {"Abc", "abc", 1, DictCompareFlags, -1},
      {"abc", "Abc", 1, DictCompareFlags, 1},
      {"Abc", "abc", 1, DictCompareFlags | 0x0002, 0},
      {"bill", "Billy", 1, DictCompareFlags, -1},  // length before case
      {"cafe", std::string("café"_cp1252), 1, DictCompareFlags, -1},
      {std::string("café"_cp1252), "cafe", 1, DictCompareFlags, 1},
      {std::string("Café"_cp1252), "cafe", 1, DictCompareFlags, -1},  // capital before accent
      {std::string("résumé"_cp1252), "resume", 1, DictCompareFlags, 1},
      {"a b", "ab", 1, DictCompareFlags, -1},
      {"a-b", "ab", 1, DictCompareFlags, -1},
      {"oclock", "o'clock", 1, DictCompareFlags, -1},
      {"-ness", "ness", 1, DictCompareFlags, 1},
      {"St John", "St. John", 1, DictCompareFlags, -1},
      {"o\x92" "clock", "o'clock", 1, DictCompareFlags, 0},  // curly apostrophe
      {"o`clock", "o'clock", 1, DictCompareFlags, 0},
      {"ab\xAD" "c", "abc", 1, DictCompareFlags, 0},  // soft hyphen dropped
      {"ab\xAD" "c", "abc", 1, 0x0100, 1},            // kept: passed over, sorts after
      {std::string("café"_cp1252), "cafe", 1, DictCompareFlags | 0x0008, 0},
      {"", "a", 1, DictCompareFlags, 1},
      {"a", "", 1, DictCompareFlags, -1},
      {"", "", 1, DictCompareFlags, 0},
      // Polish (code 4)
      {"az", std::string("ąb"_cp1250), 4, DictCompareFlags, -1},
      {std::string("łódź"_cp1250), "lody", 4, DictCompareFlags, 1},
      {std::string("Ż"_cp1250), "Z", 4, DictCompareFlags, 1},
      {std::string("źle"_cp1250), std::string("żaba"_cp1250), 4, DictCompareFlags, -1},
      {"x9", "x ", 4, DictCompareFlags, -1},  // digits, blank, hyphen, letters
      {"x ", "x-", 4, DictCompareFlags, -1},
      {"x-", "xa", 4, DictCompareFlags, -1},
      {std::string("café"_cp1250), "cafe", 4, DictCompareFlags, 1},
      {std::string("café"_cp1250), "cafe", 4, DictCompareFlags | 0x0008, 1},  // no accent folding
      // Plain byte order (code 0)
      {"B", "a", 0, DictCompareFlags, -1},
      {"a", "B", 0, DictCompareFlags, 1},
      // French drops the apostrophe of a leading 'H; Spanish ch sorts after c.
      {"'Hiver", "Hiver", 2, DictCompareFlags, 0},
      {"chico", "cuna", 6, DictCompareFlags, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("'" + c.a + "' vs '" + c.b + "' code " + std::to_string(c.code) + " flags " +
                 std::to_string(c.flags));
    EXPECT_EQ(Sign(CompareByLangCode(c.a, c.b, c.code, c.flags)), c.expected);
  }
}

TEST(CompareByLangCode, KeepsItsArgumentsAndAnswersMinusOneZeroOrOne) {
  const std::string a = "Ab\xAD" "c";
  const std::string b = "abc";
  EXPECT_EQ(CompareByLangCode(a, b, 1, DictCompareFlags), -1);
  EXPECT_EQ(a, "Ab\xAD" "c");
  EXPECT_EQ(CompareByLangCode("abc", "abd", 1, 0), -1);
  EXPECT_EQ(CompareByLangCode("abd", "abc", 1, 0), 1);
}

TEST(CompareByLangCode, LowerFirstOnlyLowersTheFirstCharacterOfTheKey) {
  EXPECT_EQ(CompareByLangCode("Abc", "abc", 1, DictCompareFlags | 0x0001), 0);
  EXPECT_NE(CompareByLangCode("ABC", "abc", 1, DictCompareFlags | 0x0001), 0);
  EXPECT_EQ(CompareByLangCode("ABC", "abc", 1, DictCompareFlags | 0x0002), 0);
}

TEST(CompareByLangCode, PlainUnderCapitalFoldsOnlyBelowCapitalsOfTheKey) {
  // Bit 2: an accented letter of B standing under a capital of A counts as plain.
  EXPECT_EQ(CompareByLangCode("CAFE", std::string("CAFÉ"_cp1252), 1, 0x0004), 0);
  EXPECT_NE(CompareByLangCode("cafe", std::string("café"_cp1252), 1, 0x0004), 0);
}

TEST(CompareByLangIndex, MapsTheLanguageIndexToItsCode) {
  // Ż is a letter after Z in Polish, a character that does not count in English.
  EXPECT_EQ(CompareByLangIndex(std::string("Ż"_cp1250), "Z", 0, DictCompareFlags), 1);
  EXPECT_EQ(CompareByLangIndex(std::string("Ż"_cp1250), "Z", 1, DictCompareFlags), -1);
  EXPECT_EQ(CompareByLangIndex("a", "b", 8, DictCompareFlags), 0);
  EXPECT_EQ(CompareByLangIndex("a", "b", 255, DictCompareFlags), 0);
}

TEST(PackCompareFlags, SetsOneBitPerArgument) {
  EXPECT_EQ(PackCompareFlags(false, false, false, false, false, false), 0);
  EXPECT_EQ(PackCompareFlags(true, false, true, false, false, true), 0x25);
  EXPECT_EQ(PackCompareFlags(false, true, false, true, true, false), 0x1A);
}

TEST(CompareHeadwordsForSort, BreaksTiesByBytes) {
  EXPECT_EQ(CompareHeadwordsForSort("Abc", "abc", 1, 0x0002), -1);
  EXPECT_EQ(CompareHeadwordsForSort("abc", "Abc", 1, 0x0002), 1);
  EXPECT_EQ(CompareHeadwordsForSort("abc", "abc", 1, 0x0002), 0);
  EXPECT_EQ(CompareHeadwordsForSort("abc", "abd", 1, DictCompareFlags), -1);
}

TEST(HeadwordOrder, SortsInDictionaryOrder) {
  std::vector<std::string> heads = {"ness", "abd", "abc", "-ness", "Abc", "a b",
                                    "bill", "Billy", "", "a-b"};
  SortHeadwords(heads, 1, DictCompareFlags);
  const std::vector<std::string> expected = {"a b", "a-b", "Abc", "abc", "abd",
                                             "bill", "Billy", "ness", "-ness", ""};
  EXPECT_EQ(heads, expected);

  std::vector<std::string> polish = {std::string("żaba"_cp1250), "zebra", std::string("ćma"_cp1250),
                                     "cma", std::string("łódź"_cp1250), "lody"};
  SortHeadwords(polish, 4, DictCompareFlags);
  const std::vector<std::string> expectedPolish = {"cma", std::string("ćma"_cp1250), "lody",
                                                   std::string("łódź"_cp1250), "zebra",
                                                   std::string("żaba"_cp1250)};
  EXPECT_EQ(polish, expectedPolish);
}

TEST(HeadwordOrder, IsStableForEqualHeadwords) {
  const std::vector<std::string> heads = {"kot", "dom", "kot", "ala", "kot", "dom"};
  const std::vector<std::size_t> order = HeadwordOrder(heads, 4, DictCompareFlags);
  EXPECT_EQ(order, (std::vector<std::size_t>{3, 1, 5, 0, 2, 4}));
}

TEST(HeadwordOrder, GivesAPermutationForEveryInput) {
  // The comparison can answer the same both ways; the sort must still give
  // every index once.
  ASSERT_EQ(CompareByLangCode("Aa", "aA", 1, 0x090D), 1);
  ASSERT_EQ(CompareByLangCode("aA", "Aa", 1, 0x090D), 1);
  std::vector<std::string> heads;
  for (const char* w : {"a", "A", "\xE1", "\xC1", "a-", "-a", "a.", ".a", "'a", "a\xAD", "\xAD" "a",
                        "", " ", "-", "aa", "Aa", "aA", "AA", "\xE1" "a", "a\xE1"}) {
    heads.push_back(w);
  }
  for (TLangCode code : {0, 1, 4}) {
    for (TCompareFlags flags : {TCompareFlags{0}, DictCompareFlags, TCompareFlags{0x0902},
                                TCompareFlags{0x090D}}) {
      std::vector<std::size_t> order = HeadwordOrder(heads, code, flags);
      std::sort(order.begin(), order.end());
      for (std::size_t i = 0; i < order.size(); ++i) ASSERT_EQ(order[i], i);
    }
  }
}

// Where two sort keys differ, the comparison must give their order; the
// search decides on the keys alone there, its retries with letter case
// ignored or accents folded too. Words are drawn from the bytes the walk
// treats apart: capitals and small letters, Polish and accented
// letters, characters that do not count, quotes that become apostrophes, the
// soft hyphen, and '-', blank and digits that count.
TEST(HeadwordSortKey, AgreesWithTheComparisonWhereverTheKeysDiffer) {
  const std::string bytes =
      "aAbBzZ09 -'.`\x92\x93\xAD\x97\xA5\xB9\xA3\xB3\x8F\x9F\xAF\xBF\xD3\xF3\xC9\xE9\xC0\xE0"
      "\xC4\xE4\xCA\xEA\xD2\xD5\xDF\xFF\x01\xC1\xE1\xC7\xE7\xCB\xEB\xCD\xED\xD6\xF6\xDC\xFC";
  std::mt19937 rng(31);
  std::uniform_int_distribution<std::size_t> pick(0, bytes.size() - 1);
  std::uniform_int_distribution<int> length(0, 13);
  auto word = [&] {
    std::string w;
    for (int n = length(rng); n > 0; --n) w += bytes[pick(rng)];
    return w;
  };
  std::vector<std::string> words = {"", "\xAD", "-", "'", "a", "A", "-a", "a-", "--a", "ab", "abc",
                                    "abcdefghijkl", "abcdefghijkm", "abcdefghij", "\xC9t\xE9",
                                    "ETE", "ete", "\xE9T\xC9"};
  for (int n = 0; n < 1500; ++n) words.push_back(word());
  struct Flags {
    TCompareFlags flags;
    std::size_t stride;  // every stride-th pair: the retry flags on fewer pairs
  };
  const Flags runs[] = {{DictCompareFlags, 11},         {DictCompareFlags | 0x01, 37},
                        {DictCompareFlags | 0x02, 37},  {DictCompareFlags | 0x04, 37},
                        {DictCompareFlags | 0x08, 37},  {DictCompareFlags | 0x0D, 37},
                        {DictCompareFlags | 0x0E, 37},  {DictCompareFlags | 0x3F, 37}};
  for (TLangCode code : {0, 1, 4}) {
    for (const Flags& run : runs) {
      SCOPED_TRACE("code " + std::to_string(code) + " flags " + std::to_string(run.flags));
      ASSERT_TRUE(HeadwordSortKeyOrders(code, run.flags));
      int decided = 0;
      for (std::size_t i = 0; i < words.size(); ++i) {
        const std::uint64_t ka = HeadwordSortKey(words[i], code);
        ASSERT_NE(ka, kNoHeadwordSortKey) << words[i];
        for (std::size_t j = i % run.stride; j < words.size(); j += run.stride) {
          const std::uint64_t kb = HeadwordSortKey(words[j], code);
          if (ka == kb) continue;
          ++decided;
          ASSERT_EQ(Sign(CompareByLangCode(words[i], words[j], code, run.flags)),
                    ka < kb ? -1 : 1)
              << "'" << words[i] << "' vs '" << words[j] << "'";
        }
      }
      EXPECT_GT(decided, static_cast<int>(1500 * 1500 / run.stride / 2));
    }
  }
}

TEST(HeadwordSortKey, LeavesCloseWordsAndOtherCodesUndecided) {
  struct Row {
    std::string a, b;
    TLangCode code;
  };
  const Row rows[] = {
      {"Abc", "abc", 1},                       // letter case only
      {"cafe", std::string("café"_cp1252), 1},  // accent only
      {"o'clock", "oclock", 1},                // a character that does not count
      {"-ness", "ness", 1},                    // a first hyphen
      {"abcdefghijk", "abcdefghijz", 4},       // beyond the tenth character
      {"abcdefgh", "abcdefgz", 0},             // beyond the seventh byte
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.a + " / " + r.b);
    EXPECT_EQ(HeadwordSortKey(r.a, r.code), HeadwordSortKey(r.b, r.code));
  }
  for (TLangCode code : {2, 3, 6, 9, 10}) {
    EXPECT_EQ(HeadwordSortKey("abc", code), kNoHeadwordSortKey);
  }
}

}  // namespace
}  // namespace zendra
