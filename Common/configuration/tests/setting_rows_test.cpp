/*
 * Checks the table that ties each setting's name to a member of TSettingValues, a registry type
 * and a default. The first test walks the whole table for duplicates and for types that do not fit
 * together; the second looks at a newly built record. The last two pass stored integers through
 * ApplyStoredInteger, looking first at the value that results and then at the events it raises.
 */
#include "configuration/setting_rows.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "configuration/settings.h"
#include "foundation/product_identity.h"

namespace zendra {
namespace {

TEST(SettingRows, NamesAndMembersAreEachDeclaredOnce) {
  std::set<std::string_view> names;
  std::set<const void*> members;  // the members' places in one record
  const TSettingValues values;
  for (const TSettingRow& row : SettingRows()) {
    SCOPED_TRACE(std::string(row.Name));
    EXPECT_TRUE(names.insert(row.Name).second);
    // Members of different types have different pointer types, so their addresses within one
    // record serve as a common key; two rows naming the same member give the same address.
    const void* place = std::visit([&](auto m) -> const void* { return &(values.*m); }, row.Member);
    EXPECT_TRUE(members.insert(place).second);
    // Comparing addresses demands the table's own row and not an equal copy.
    EXPECT_EQ(FindSettingRow(row.Name), &row);
    // The registry type fits the member and the default.
    const bool text = std::holds_alternative<std::string TSettingValues::*>(row.Member);
    const bool font = std::holds_alternative<TFont TSettingValues::*>(row.Member);
    EXPECT_EQ(row.Type == TValueType::String, text);
    EXPECT_EQ(row.Type == TValueType::Font, font);
    EXPECT_EQ(row.FontParts != 0, font);
    EXPECT_EQ(std::holds_alternative<std::string_view>(row.Default), text);
    if (row.Type == TValueType::Bool) {
      // std::get throws when the default is not an int, so a Bool row with another kind of default
      // fails as well.
      EXPECT_TRUE(std::get<int>(row.Default) == 0 || std::get<int>(row.Default) == 1);
    }
  }
  EXPECT_EQ(FindSettingRow("Nieznana"), nullptr);
}

TEST(SettingRows, ANewObjectHoldsTheDefaultsOfTheOptionsTable) {
  // Nothing but the constructor has run, so these values must be there without InitDefaults.
  const TSettingValues v;
  EXPECT_TRUE(v.PytajCzyNadpisac);
  EXPECT_EQ(v.ArchiwumProcent, 100);
  EXPECT_EQ(v.HotKey, 84);
  EXPECT_EQ(v.HotKeyModifier, 2);
  EXPECT_EQ(v.KolorGramCzescMowy, 0xFF0000);
  EXPECT_EQ(v.KolorGramRodzaj, 0x800080);
  EXPECT_EQ(v.KolorTlo, 0xFFFFFF);
  EXPECT_FALSE(v.IkonyGraficzne);
  EXPECT_TRUE(v.PomijajZaimkiOsobowe);
  EXPECT_EQ(v.DeuZaimekSie, 4);
  EXPECT_EQ(v.DeuSS, 1);
  EXPECT_EQ(v.PolGramZmieniajSzykPrzydawkiPrzym, 1);
  EXPECT_EQ(v.RusWyswietlajPodHaslem, 1);
  EXPECT_EQ(v.Left, -1);
  EXPECT_EQ(v.OknoMiddleRatio, 40);
  EXPECT_EQ(v.OknoBottomRatio, 30);
  EXPECT_EQ(v.SlWidth, 0);
  EXPECT_EQ(v.TransSlownikRatio, 20);
  EXPECT_EQ(v.AutozapisTimeMin, 10);
  EXPECT_EQ(v.CzcionkaInterfejsu, (TFont{"Arial", 8, kDefaultCharset, 0, clBlack}));
  EXPECT_EQ(v.NieznaneCzcionka, (TFont{"Arial", 10, kDefaultCharset, 0, clRed}));
  EXPECT_EQ(v.CyrillicFontName, "Arial");
  EXPECT_FALSE(FindSettingRow("ClipboardImport")->Stored);
  EXPECT_TRUE(FindSettingRow("CzcionkaW2K")->Stored);
}

TEST(SettingRows, StoredValuesPassTheirReadRules) {
  SetAppId(15, 3, 0, 6);
  SetWorkingMode(EngPol);
  struct Case {
    const char* name;
    std::int32_t stored;
    std::int32_t expected;  // StoredInteger afterwards
  };
  // Some values are cut to their low byte before the range check: 257 becomes 1 and is accepted,
  // 300 becomes 44 and is refused. ArchiwumProcent keeps 300 whole. A refused value does not
  // always end as 0: DeuZaimekSie gives 4 and DeuSS 1, their defaults.
  const Case cases[] = {
      {"ZaimekYou", 9, 0},
      {"ZaimekYou", 7, 7},
      {"ZaimekYou", 300, 0},  // low byte 44
      {"ZaimekYou", 257, 1},  // low byte 1
      {"TekstWyjsciowy", -5, 0},
      {"TekstWyjsciowy", 1, 1},
      {"DeuZaimekSie", 5, 4},
      {"PolKonwersjaNieznanych", 3, 1},
      {"FrZaimekVous", 7, 0},
      {"DeuSS", 7, 1},
      {"DeuSS", 0, 0},
      {"ArchiwumProcent", 300, 300},
      {"TrybPracy", 5, 5},
      {"TrybPracy", 13, 0},   // not offered
      {"TrybPracy", 300, 0},  // low byte 44: ignored
      {"SlownikWOknie", 3, 0},
      {"SlownikWOknie", 2, 2},
      {"JezykInterfejsu", 1, 1},
      {"JezykInterfejsu", 6, 0},
      {"KopiujTekstZrodlowy", 2, 2},
      {"PasekNarzedziowy", 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.name << " " << c.stored);
    // A new object for each case means that a refused value is seen against the defaults and not
    // against the previous case.
    TTransUstawienia s;
    const TSettingRow* row = FindSettingRow(c.name);
    ASSERT_NE(row, nullptr);
    ApplyStoredInteger(*row, s, c.stored);
    EXPECT_EQ(StoredInteger(*row, s), c.expected);
  }
}

TEST(SettingRows, ValuesReadThroughASetterFireItsEvent) {
  TTransUstawienia s;
  int layout = 0, toolbar = 0;
  s.OnLayoutChange = [&](TTransUstawienia&) { ++layout; };
  s.OnToolbarChange = [&](TTransUstawienia&) { ++toolbar; };
  ApplyStoredInteger(*FindSettingRow("WidokPoziomy"), s, 0);
  ApplyStoredInteger(*FindSettingRow("SlownikWOknie"), s, 5);  // ignored: no event
  ApplyStoredInteger(*FindSettingRow("PasekNarzedziowy"), s, 1);
  ApplyStoredInteger(*FindSettingRow("ZapamietujPolozenieOkna"), s, 0);
  EXPECT_FALSE(s.WidokPoziomy);
  EXPECT_FALSE(s.ZapamietujPolozenieOkna);
  // Four values are applied but only two events are counted, one of each kind; a refused value
  // that still raised a counted event would spoil the totals.
  EXPECT_EQ(layout, 1);
  EXPECT_EQ(toolbar, 1);
}

}  // namespace
}  // namespace zendra
