/*
 * Tests how the settings object stores its values in the registry and reads them back, for the
 * translator's set and for the dictionary window's. A test prepares a registry, starts an object
 * in a working mode, reads or writes it, and then looks at its members or at the raw stored names.
 * The table of setting rows drives the broad tests, while the special read rules are spelled out
 * case by case. The registry and the working mode are shared by the whole process, so tests that
 * loop over cases ask for the in-memory registry again before each one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "configuration/setting_rows.h"
#include "configuration/settings.h"
#include "foundation/product_identity.h"
#include "foundation/product_tables.h"
#include "foundation/registry.h"
#include "foundation/registry_store.h"
#include "settings_fixture.h"

namespace zendra {
namespace {

using testing::SettingsFixture;

// The key most tests here fill or inspect, for product 15 in the EngPol mode. It is built during
// static initialization, so ModeRegistryKeys must not depend on anything a test sets up.
const std::string kEngPolKey = ModeRegistryKeys(15, EngPol);

// Value names stored under a key.
std::set<std::string> ValueNames(const std::string& key) {
  TRegistry reg(KEY_READ);
  // Passing false keeps the check from creating the key it looks for. A missing key gives an empty
  // set, just as a key without values does.
  if (!reg.OpenKey("\\" + key, false)) return {};
  const auto names = reg.GetValueNames();
  return {names.begin(), names.end()};
}

// The value names a row is stored under.
std::vector<std::string> StoredNames(const TSettingRow& row) {
  // A font row has no value under its own name. Each part in its mask is stored as the row's name
  // plus a suffix, so a row F with mask 3 gives FName and FSize.
  if (row.Type != TValueType::Font) return {std::string(row.Name)};
  std::vector<std::string> names;
  // Position i answers to bit 1 << i of FontParts, so the order must follow the bits: mask 5 gives
  // Name and Charset. Reordering the suffixes would make the tests look for the wrong names.
  const char* parts[] = {"Name", "Size", "Charset", "Style", "Colour"};
  for (int i = 0; i < 5; ++i) {
    if (row.FontParts & (1 << i)) names.push_back(std::string(row.Name) + parts[i]);
  }
  return names;
}

// Gives a row another value than its default, one its read rule keeps.
void ChangeValue(const TSettingRow& row, TSettingValues& v) {
  // Member is a variant of member pointers. The visitor is instantiated for each alternative, and
  // the type of the field it points to picks the branch.
  std::visit(
      [&](auto member) {
        using T = std::remove_cvref_t<decltype(v.*member)>;
        if constexpr (std::is_same_v<T, TFont>) {
          // All five parts are set whatever the row's mask is; SameValue later compares just those
          // the row stores.
          v.*member = TFont{"Tahoma", 11, 238, fsBold | fsItalic, 0x123456};
        } else if constexpr (std::is_same_v<T, std::string>) {
          v.*member = "_x";
        } else if (row.Type == TValueType::Bool) {
          // Decided by the row's type and not the member's, so that a flag ends as 0 or 1 and
          // cannot get the 2 used for numbers below.
          v.*member = v.*member ? 0 : 1;
        } else {
          // A value of 1 becomes 2 and any other becomes 1, so the result differs from the start
          // and still fits narrow ranges such as the dictionary pane's, where 3 is refused.
          v.*member = v.*member == 1 ? 2 : 1;
        }
      },
      row.Member);
}

// Compares a font only in the parts its row stores. The others are not written, so a difference
// there says nothing about the round trip. Other types are compared whole.
bool SameValue(const TSettingRow& row, const TSettingValues& a, const TSettingValues& b) {
  return std::visit(
      [&](auto member) {
        using T = std::remove_cvref_t<decltype(a.*member)>;
        if constexpr (std::is_same_v<T, TFont>) {
          const TFont &x = a.*member, &y = b.*member;
          return (!(row.FontParts & kFontFace) || x.Name == y.Name) &&
                 (!(row.FontParts & kFontSize) || x.Size == y.Size) &&
                 (!(row.FontParts & kFontCharset) || x.Charset == y.Charset) &&
                 (!(row.FontParts & kFontStyle) || x.Style == y.Style) &&
                 (!(row.FontParts & kFontColour) || x.Color == y.Color);
        } else {
          return a.*member == b.*member;
        }
      },
      row.Member);
}

// Options kept by the dictionary window only.
const std::set<std::string> kDictionaryWindowOnly = {
    "KolorHaslo",         "KolorGramCzescMowy", "KolorGramRodzaj", "KolorGramInne",
    "KolorOdpowiednik",   "KolorTlo",           "PasekLitery",     "NaWierzchu",
    "MinimalizujDoTraya", "UruchomPrzyStarcie"};

class SettingsStorageTest : public SettingsFixture {};

TEST_F(SettingsStorageTest, TheFirstReadOfAModeStoresEveryTranslatorValueAndTheProfiles) {
  auto s = Started(EngPol);
  // No write is called in this test: reading a mode that has no key yet must itself fill the key
  // with the current values.
  s->ReadTranslatorRegistry(true);
  const std::set<std::string> stored = ValueNames(kEngPolKey);
  for (const TSettingRow& row : SettingRows()) {
    if (!row.Stored) continue;
    // Checked in both directions: a translator row missing from the key fails, and so does a
    // dictionary window row that turns up in it. For a font row this holds for each stored part.
    const bool expected = !kDictionaryWindowOnly.contains(std::string(row.Name));
    for (const std::string& name : StoredNames(row)) {
      EXPECT_EQ(stored.contains(name), expected) << name;
    }
  }
  TRegistry reg(KEY_READ);
  ASSERT_TRUE(reg.OpenKey("\\" + kEngPolKey, false));
  for (const char* name : {"Plik0", "Plik1", "Plik2", "Plik3"}) {
    EXPECT_EQ(reg.ReadString(name), "") << name;
  }
  EXPECT_TRUE(reg.ReadBool("PL"));
  EXPECT_EQ(reg.ReadInteger("EN_TabNr"), 1);
  EXPECT_TRUE(reg.KeyExists("Profil0"));
  // There are 71 default profiles, numbered from 0, so the last subkey is Profil70.
  EXPECT_TRUE(reg.KeyExists("Profil70"));
  EXPECT_FALSE(reg.KeyExists("Profil71"));
  // A missing key is the normal state of a first start, so it must not leave a line in the log.
  EXPECT_TRUE(log.empty());
}

// A round trip: one object with changed values writes, and a second one that starts from the
// defaults reads. notRead names rows that are written but keep the reader's own value, which would
// otherwise fail the comparison.
TEST_F(SettingsStorageTest, EveryValueOfEachSetComesBackAsItWasWritten) {
  struct Case {
    TWorkingMode mode;
    // Written but not taken back in this product.
    std::set<std::string> notRead;
  };
  for (const Case& c : {Case{EngPol, {"FormatTekstuIn", "CzcionkaW2K", "IkonyGraficzne"}},
                        Case{SlZewEngPol, {"FormatTekstuIn"}}}) {
    SCOPED_TRACE(c.mode);
    UseInMemoryRegistry();
    const bool dictionaryWindow = c.mode == SlZewEngPol;
    auto writer = Started(c.mode);
    for (const TSettingRow& row : SettingRows()) {
      const std::string name(row.Name);
      // These two switches decide how much a write stores, so they keep their defaults. Changing
      // them could drop the very values that are to be compared.
      if (!row.Stored || name == "ZapamietujPolozenieOkna" || name == "AutozapisPreferencji") {
        continue;
      }
      ChangeValue(row, *writer);
    }
    // Recent files are not compared through the rows, so they get a check of their own below, for
    // the translator's set only.
    writer->RecentFiles = {"a.rtf", "b.rtf"};
    ASSERT_TRUE(dictionaryWindow ? writer->WriteDictionaryWindowRegistry()
                                 : writer->WriteTranslatorRegistry());

    auto reader = Started(c.mode);
    if (dictionaryWindow) {
      reader->ReadDictionaryWindowRegistry(true);
    } else {
      reader->ReadTranslatorRegistry(true);
      EXPECT_EQ(reader->RecentFiles, writer->RecentFiles);
    }
    const std::set<std::string> stored = ValueNames(ModeRegistryKeys(15, c.mode));
    int compared = 0;
    for (const TSettingRow& row : SettingRows()) {
      const std::string name(row.Name);
      // A mode need not store every row, so a row without a stored value is skipped. A font row is
      // judged by its first part, which requires at least one bit in its mask.
      if (!row.Stored || c.notRead.contains(name) || !stored.contains(StoredNames(row)[0])) {
        continue;
      }
      EXPECT_TRUE(SameValue(row, *reader, *writer)) << name;
      ++compared;
    }
    // The skips could let the loop pass with hardly anything compared. More than 30 rows must be
    // left for the dictionary window and more than 150 for the translator.
    EXPECT_GT(compared, dictionaryWindow ? 30 : 150);
  }
}

// Each case stores raw integers under the mode key, may set a member after the start, reads, and
// checks one result. What before sets shows whether a refused value resets the member or leaves
// it: a stored mode of 13 turns 5 into 0, but a stored pane of 3 leaves the 2.
TEST_F(SettingsStorageTest, StoredValuesAreTakenByTheirReadRules) {
  using Get = std::function<int(const TTransUstawienia&)>;
  struct Case {
    const char* what;
    std::vector<std::pair<std::string, int>> stored;
    std::function<void(TTransUstawienia&)> before;
    Get get;
    int expected;
  };
  const auto none = [](TTransUstawienia&) {};
  // Narrowing matters in several cases. 256 + 7 is taken as its low byte, 7, and 300 has the low
  // byte 44, which is not below 17. The language 257 has the low byte 1, which would be English,
  // so the Polish result shows that the whole number is checked. The bounds are taken together or
  // not at all: 10 + 200 gives 210, while without Height the Left of 10 is refused and stays -1.
  const Case cases[] = {
      {"a mode the product does not offer gives 0",
       {{"TrybPracy", 13}},
       [](TTransUstawienia& s) { s.SetTranslationMode(5); },
       [](auto& s) { return s.TrybPracy; },
       0},
      {"a mode whose low byte is not below 17 is ignored",
       {{"TrybPracy", 300}},
       none,
       [](auto& s) { return s.TrybPracy; },
       0},
      {"an offered mode", {{"TrybPracy", 7}}, none, [](auto& s) { return s.TrybPracy; }, 7},
      {"a byte takes the low byte",
       {{"ZaimekYou", 256 + 7}},
       none,
       [](auto& s) { return s.ZaimekYou; },
       7},
      {"you above 7", {{"ZaimekYou", 9}}, none, [](auto& s) { return s.ZaimekYou; }, 0},
      {"negative output spelling",
       {{"TekstWyjsciowy", -5}},
       none,
       [](auto& s) { return s.TekstWyjsciowy; },
       0},
      {"German sie above 4",
       {{"DeuZaimekSie", 9}},
       none,
       [](auto& s) { return s.DeuZaimekSie; },
       4},
      {"Polish conversion above 2",
       {{"PolKonwersjaNieznanych", 3}},
       none,
       [](auto& s) { return s.PolKonwersjaNieznanych; },
       1},
      {"a dictionary pane of 3 is ignored",
       {{"SlownikWOknie", 3}},
       [](TTransUstawienia& s) { s.SlownikWOknie = 2; },
       [](auto& s) { return s.SlownikWOknie; },
       2},
      {"a language of neither side",
       {{"JezykInterfejsu", 6}},
       [](TTransUstawienia& s) { s.JezykInterfejsu = 1; },
       [](auto& s) { return s.JezykInterfejsu; },
       kLangPolish},
      {"a language out of range is not its low byte",
       {{"JezykInterfejsu", 257}},
       none,
       [](auto& s) { return s.JezykInterfejsu; },
       kLangPolish},
      {"three of the four bounds",
       {{"Left", 10}, {"Top", 20}, {"Width", 300}},
       none,
       [](auto& s) { return s.Left; },
       -1},
      {"all four bounds",
       {{"Left", 10}, {"Top", 20}, {"Width", 300}, {"Height", 200}},
       none,
       [](auto& s) { return s.Left + s.Height; },
       210},
      {"the similar-letter font switch is not read here",
       {{"CzcionkaW2K", 0}},
       [](TTransUstawienia& s) { s.CzcionkaW2K = true; },
       [](auto& s) { return s.CzcionkaW2K; },
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    UseInMemoryRegistry();
    for (const auto& [name, value] : c.stored) WriteValue(kEngPolKey, name, value);
    auto s = Started(EngPol);
    // Has to run between the start and the read, because what it sets is the value the read either
    // keeps or replaces.
    c.before(*s);
    s->ReadTranslatorRegistry(true);
    EXPECT_EQ(c.get(*s), c.expected);
  }
}

TEST_F(SettingsStorageTest, AValueOfTheWrongTypeIsPassedOverAloneWithOneLogLine) {
  // Text where an integer is expected. Values read before and after it are stored as well, so that
  // a read that gives up at the mismatch shows in the later ones.
  WriteText(kEngPolKey, "ArchiwumProcent", "90");
  WriteValue(kEngPolKey, "UzywajArchiwum", 0);        // read before it
  WriteValue(kEngPolKey, "SzybkieTlumaczenie", 1);    // just after it
  WriteValue(kEngPolKey, "UsuwajPrzetlumaczone", 0);  // read last
  auto s = Started(EngPol);
  s->ReadTranslatorRegistry(true);
  // 100 is what the member held before the read; 90 would mean that the text had been converted to
  // a number.
  EXPECT_EQ(s->ArchiwumProcent, 100);
  EXPECT_FALSE(s->UzywajArchiwum);
  EXPECT_TRUE(s->SzybkieTlumaczenie);
  EXPECT_FALSE(s->UsuwajPrzetlumaczone);
  ASSERT_EQ(log.size(), 1u);
  // The line has to give the full path of the value and the type that was expected, or the bad
  // entry could not be found from the log.
  EXPECT_NE(log[0].find(kEngPolKey + "\\ArchiwumProcent"), std::string::npos) << log[0];
  EXPECT_NE(log[0].find("an integer"), std::string::npos) << log[0];
}

TEST_F(SettingsStorageTest, AMissingInterfaceLanguageComesFromTheProductKey) {
  // Without a key this would count as the first read of the mode, which stores values instead of
  // only looking for them.
  WriteValue(kEngPolKey, "Plik0", 0);  // the mode key exists
  TRegistry machine;
  machine.SetRootKey(HKEY_LOCAL_MACHINE);
  ASSERT_TRUE(machine.OpenKey("\\" + std::string(ProductRegistryKeys(15)), true));
  machine.WriteInteger("JezykInterfejsu", 1);
  auto s = Started(EngPol);
  // Set to the other language after the start, so that the English found below can only come from
  // the read itself.
  s->JezykInterfejsu = kLangPolish;
  s->ReadTranslatorRegistry(true);
  EXPECT_EQ(s->JezykInterfejsu, kLangEnglish);
  EXPECT_EQ(InterfaceLang, kLangEnglish);
}

// With preferences not autosaved, a write is cut down to the recent files and the switch itself,
// and the window layout joins them only while ZapamietujPolozenieOkna is on. Comparing complete
// sets of names also catches a value that should not have been written.
TEST_F(SettingsStorageTest, WithoutAutosavedPreferencesOnlyLayoutAndRecentFilesAreWritten) {
  const std::set<std::string> layout = {"Left",
                                        "Top",
                                        "Width",
                                        "Height",
                                        "OknoZdaniaLeftWidth",
                                        "WidokPoziomy",
                                        "MainRatio",
                                        "OknoWidthRatio",
                                        "OknoMiddleRatio",
                                        "OknoBottomRatio",
                                        "OknoZdaniaRatio",
                                        "SlownikWOknie",
                                        "TransSlownikRatio",
                                        "SlLeft",
                                        "SlTop",
                                        "SlWidth",
                                        "SlHeight",
                                        "SlListaSlowWidth"};
  // The autosave switch belongs to this set: if it were skipped along with the other preferences,
  // turning it off would never be stored.
  const std::set<std::string> always = {"Plik0", "Plik1", "Plik2", "Plik3", "AutozapisPreferencji"};
  for (bool keepLayout : {true, false}) {
    SCOPED_TRACE(keepLayout);
    UseInMemoryRegistry();
    auto s = Started(EngPol);
    s->AutozapisPreferencji = false;
    s->ZapamietujPolozenieOkna = keepLayout;
    EXPECT_TRUE(s->WriteTranslatorRegistry());
    std::set<std::string> expected = always;
    if (keepLayout) expected.insert(layout.begin(), layout.end());
    EXPECT_EQ(ValueNames(kEngPolKey), expected);
    TRegistry reg(KEY_READ);
    ASSERT_TRUE(reg.OpenKey("\\" + kEngPolKey, false));
    EXPECT_TRUE(reg.GetKeyNames().empty());  // no profiles
  }
}

// Calls the font functions directly on a plain key, without a settings object. The mask decides
// which parts are touched: with kFontSize alone the stored style B is ignored and the underline
// stays, while the size goes from 9 to 14.
TEST_F(SettingsStorageTest, FontValuesFollowThePartsMask) {
  struct Case {
    const char* what;
    std::string style;  // stored style; "-" none
    int parts;
    std::uint8_t expectedStyle;
    int expectedSize;
  };
  // Letters are accepted in any order. An empty string is a real style, the regular one, whereas a
  // missing value leaves the font as it was, so the table needs "-" to tell the two apart.
  const Case cases[] = {
      {"I and B", "IB", kFontStyle | kFontSize, fsBold | fsItalic, 14},
      {"empty is regular", "", kFontStyle, 0, 9},
      {"every letter", "SUIB", kFontStyle, fsBold | fsItalic | fsUnderline | fsStrikeOut, 9},
      {"not in the mask", "B", kFontSize, fsUnderline, 14},
      {"missing keeps the style", "-", kFontStyle, fsUnderline, 9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    UseInMemoryRegistry();
    TRegistry reg;
    ASSERT_TRUE(reg.OpenKey("\\K", true));
    if (c.style != "-") reg.WriteString("FStyle", c.style);
    reg.WriteInteger("FSize", 14);
    TFont font{"Arial", 9, 1, fsUnderline, 0};
    ReadFontFromRegistry(reg, font, "F", c.parts);
    EXPECT_EQ(font.Style, c.expectedStyle);
    EXPECT_EQ(font.Size, c.expectedSize);
  }
  TRegistry reg;
  ASSERT_TRUE(reg.OpenKey("\\K", true));
  // 31 is 1 + 2 + 4 + 8 + 16, the bits of all five parts. Bold with strike-out is written as BS.
  WriteFontToRegistry(reg, TFont{"Tahoma", 9, 238, fsBold | fsStrikeOut, 5}, "G", 31);
  EXPECT_EQ(reg.ReadString("GStyle"), "BS");
  EXPECT_EQ(reg.ReadString("GName"), "Tahoma");
  EXPECT_EQ(reg.ReadInteger("GCharset"), 238);
}

TEST_F(SettingsStorageTest, AStoreThatDoesNotParseIsReportedAndNeverWrittenOver) {
  const auto file = home / "user.reg";
  // The key line lacks its closing bracket and zz is not a hexadecimal number, so this cannot be
  // parsed as a registry file.
  const std::string damaged = "REGEDIT4\n[HKEY_CURRENT_USER\\a\n\"x\"=dword:zz\n";
  std::ofstream(file, std::ios::binary) << damaged;
  SetRegistryFiles(file, home / "system.reg");
  auto s = Started(EngPol);
  // The start may already have reported the damaged file. The lines looked for below have to come
  // from the two writes and the read.
  log.clear();
  EXPECT_FALSE(s->WriteTranslatorRegistry());
  EXPECT_FALSE(s->WriteDictionaryWindowRegistry());
  s->ReadTranslatorRegistry(true);  // reports, does not throw
  EXPECT_FALSE(log.empty());
  // Compared byte for byte: saving after a failed parse would replace everything the user had
  // stored with the little this object knows.
  EXPECT_EQ(testing::ReadFileBytes(file), damaged);
  // The choice of registry files outlives the test, so the in-memory store is put back before
  // another test runs.
  UseInMemoryRegistry();
}

TEST_F(SettingsStorageTest, LoadingATranslatorModeCallsTheHandlersThenAppliesTheLanguage) {
  // The file carries the name this direction looks for in the data folder and must exist before
  // the load. Its two words are the 2 counted below.
  WriteUserDictionary(Data() + "engpol3.su", {"home", "house"});
  auto s = Started(EngPol);
  std::string order;
  s->AddLoadedHandler([&] { order += "1"; });
  s->AddLoadedHandler([&] { order += "2"; });
  s->AddLoadedHandler([&] { order += "3"; });
  s->AddInterfaceHandler([&] { order += "I"; });
  s->LoadTranslatorSettings(true);
  // Loaded handlers run in the order they were added, and the interface handlers follow when all
  // of them are done.
  EXPECT_EQ(order, "123I");
  EXPECT_EQ(s->Texts.Text(21), "&Tak");
  EXPECT_EQ(MainDictionary().Count(), 5);
  EXPECT_EQ(UserDictionary().Count(), 2);
  ASSERT_EQ(s->UserDictionaries.Count(), 1);
  EXPECT_EQ(s->UserDictionaries.Get(0)->Path, Data() + "engpol3.su");
  EXPECT_EQ(s->Profiles.Count(), 71);
  EXPECT_TRUE(asked.empty());
}

TEST_F(SettingsStorageTest, AnUnreadableDictionaryIsReportedOnceAndTheLoadGoesOn) {
  std::filesystem::create_directories(Data() + "engpol3.su");  // a folder cannot be read
  auto s = Started(EngPol);
  bool loaded = false;
  s->AddLoadedHandler([&] { loaded = true; });
  s->LoadTranslatorSettings(true);
  // The failure must be shown once and must not stop the later steps, which the flag and the main
  // dictionary's count confirm.
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0], s->TextsW.Text(kUnknownErrorTextId));
  EXPECT_TRUE(loaded);
  EXPECT_EQ(MainDictionary().Count(), 5);
}

}  // namespace
}  // namespace zendra
