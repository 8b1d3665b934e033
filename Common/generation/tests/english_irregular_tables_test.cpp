#include "generation/english_irregular_tables.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "foundation/letter_case.h"
#include "foundation/text_literal.h"

namespace zendra {
namespace {

TEST(EnglishIrregularTables, RowCountsAndEdgeRows) {
  struct Case {
    std::span<const TIrregularRow> rows;
    std::size_t count;
    TIrregularRow first, last;
  };
  const Case cases[] = {
      {IrregularVerbRows(), 274, {"abide", "abode\\abode"}, {"write", "wrote\\written"}},
      {ParticipleVerbRows(), 664, {"abounding", "abound"}, {"won", "win"}},
      {IrregularPluralRows(), 827, {"acetabulum", "acetabula"}, {"virtuoso", "virtuosos, virtuosi"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.first.key);
    ASSERT_EQ(c.rows.size(), c.count);
    EXPECT_EQ(c.rows.front().key, c.first.key);
    EXPECT_EQ(c.rows.front().value, c.first.value);
    EXPECT_EQ(c.rows.back().key, c.last.key);
    EXPECT_EQ(c.rows.back().value, c.last.value);
  }
}

// Every row must be reachable by its own key, in any letter case; of rows
// whose keys differ only in case the first one answers (Magus before magus).
TEST(EnglishIrregularTables, EveryRowAnswersItsKey) {
  struct Table {
    std::span<const TIrregularRow> rows;
    std::string (*lookup)(std::string_view);
  };
  const Table tables[] = {
      {IrregularVerbRows(),
       [](std::string_view k) {
         std::string past, participle;
         return LookupIrregularVerb(k, past, participle, false) ? past + "\\" + participle : "";
       }},
      {ParticipleVerbRows(),
       [](std::string_view k) {
         std::string verb;
         LookupParticipleVerb(k, verb);
         return verb;
       }},
      {IrregularPluralRows(),
       [](std::string_view k) {
         std::string plural;
         LookupIrregularPlural(k, plural, false);
         return plural;
       }},
  };
  for (const Table& t : tables) {
    std::map<std::string, std::string_view> firstValue;
    for (const TIrregularRow& row : t.rows) firstValue.emplace(LowerCase1250(row.key), row.value);
    for (std::size_t i = 0; i < t.rows.size(); ++i) {
      const std::string_view expected = firstValue.at(LowerCase1250(t.rows[i].key));
      SCOPED_TRACE(t.rows[i].key);
      EXPECT_EQ(t.lookup(t.rows[i].key), expected);
      EXPECT_EQ(t.lookup(UpperCase1250(t.rows[i].key)), expected);
    }
  }
}

TEST(EnglishIrregularTables, SampleRowsOfEachGroup) {
  struct Case {
    std::string_view key, value;
  };
  const Case plurals[] = {
      {"addendum", "addenda"},       {"crisis", "crises"},
      {"cirro-cumulus", "cirro-cumuli"}, {"vertebra", "vertebrae"},
      {"zloty", "zlotys"},           {"criterion", "criteria"},
      {"tea leaf", "tea leaves"},    {"aphis", "aphides"},
      {"end man", "end men"},        {"stoma", "stomata"},
      {"bowie knife", "bowie knives"}, {"trousseau", "trousseaux"},
      {"matrix", "matrices"},        {"vortex", "vortices"},
      {"love child", "love children"}, {"potato", "potatoes"},
      {"titmouse", "titmice"},       {"crow's-foot", "crow's-feet"},
      {"intermezzo", "intermezzi"},  {"tallith", "tallithim"},
      {"son-in-law", "sons-in-law"}, {"dilettante", "dilettanti"},
      {"years", "years"},            {"paisa", "paise"},
      {"dog-tooth", "dog-teeth"},    {"sphinx", "sphinges"},
      {"Magus", "Magi"},             {"magus", "Magi"},
      {"aide-mémoire"_cp1252, "aides-mémoire"_cp1252},
      {"AIDE-MÉMOIRE"_cp1252, "aides-mémoire"_cp1252},
      {"chateau", "châteaux, chateaux"_cp1252},
      {"werewolf", "werevolves"},
  };
  for (const Case& c : plurals) {
    SCOPED_TRACE(c.key);
    std::string plural;
    EXPECT_TRUE(LookupIrregularPlural(c.key, plural, false));
    EXPECT_EQ(plural, c.value);
  }
  const Case participles[] = {
      {"abashed", "abash"},   {"agonising", "agonise"}, {"aged", "age"},
      {"wearied", "weary"},   {"panelling", "panel"},   {"wedded", "wed"},
      {"dry-cleaning", "dry-clean"}, {"won", "win"},
  };
  for (const Case& c : participles) {
    SCOPED_TRACE(c.key);
    std::string verb = "old";
    LookupParticipleVerb(c.key, verb);
    EXPECT_EQ(verb, c.value);
  }
}

TEST(EnglishIrregularTables, LookupIrregularVerb) {
  std::string past, participle;
  ASSERT_TRUE(LookupIrregularVerb("be", past, participle, false));
  EXPECT_EQ(past, "was, were");
  EXPECT_EQ(participle, "been");
  ASSERT_TRUE(LookupIrregularVerb("be", past, participle, true));
  EXPECT_EQ(past, "was");
  EXPECT_EQ(participle, "been");
  ASSERT_TRUE(LookupIrregularVerb("Awake", past, participle, false));
  EXPECT_EQ(past, "awoke, awaked");
  EXPECT_EQ(participle, "awoken, awoke, awaked");

  past = "kept";
  participle = "kept";
  EXPECT_FALSE(LookupIrregularVerb("walk", past, participle, false));
  EXPECT_FALSE(LookupIrregularVerb("", past, participle, false));
  EXPECT_FALSE(LookupIrregularVerb("be ", past, participle, false));
  EXPECT_EQ(past, "kept");
  EXPECT_EQ(participle, "kept");
}

TEST(EnglishIrregularTables, LookupIrregularPluralAndParticipleMisses) {
  std::string plural;
  EXPECT_TRUE(LookupIrregularPlural("antenna", plural, true));
  EXPECT_EQ(plural, "antennas");
  EXPECT_TRUE(LookupIrregularPlural("antenna", plural, false));
  EXPECT_EQ(plural, "antennas, antennae");
  EXPECT_TRUE(LookupIrregularPlural("deer", plural, true));
  EXPECT_EQ(plural, "deer");

  plural = "old";
  EXPECT_FALSE(LookupIrregularPlural("table", plural, false));
  EXPECT_EQ(plural, "");

  std::string verb = "old";
  LookupParticipleVerb("walking", verb);
  EXPECT_EQ(verb, "");
}

}  // namespace
}  // namespace zendra
