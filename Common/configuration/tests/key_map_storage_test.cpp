/*
 * Checks how ReadKeyMaps and WriteKeyMaps carry the keyboard maps between the registry and a
 * settings object. The fixture opens one key of an in-memory registry; a test puts values there,
 * starts a new settings object and reads the maps into it. Stored values are laid over the
 * defaults, so the expected lists start from DefaultKeyMaps and change only the lines concerned.
 * The last test goes the other way, writing from one object and reading into another.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "configuration/settings.h"
#include "configuration/tests/product_start.h"
#include "foundation/key_maps.h"
#include "foundation/message_hook.h"
#include "foundation/product_identity.h"
#include "foundation/registry.h"
#include "foundation/tests/temp_folder.h"

namespace zendra {
namespace {

constexpr std::string_view kKey = "\\SOFTWARE\\Velmor\\Dravolt3\\EngPol";

// The list is taken from the table itself, so the tests need no change when a default shortcut
// does.
std::vector<std::string> PolishDefaults() {
  std::vector<std::string> lines;
  const TMapKeysInfo& map = DefaultKeyMaps[kLangPolish];
  for (int i = 0; i < map.Count; ++i)
    lines.emplace_back(map.Entries[static_cast<size_t>(i)].ShortcutText);
  return lines;
}

class KeyMapStorageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The in-memory registry has to be in place before the key is opened.
    testing::StartProduct(EngPol, home);
    ASSERT_TRUE(reg.OpenKey(kKey, true));
  }
  // A test's hook may hold a reference to its local vector, so it must not stay set for the next
  // test.
  void TearDown() override { SetLogHook({}); }

  // A settings object as the program starts it.
  std::unique_ptr<TTransUstawienia> Started() {
    auto s = std::make_unique<TTransUstawienia>();
    s->InitDefaults({});
    return s;
  }

  testing::TempFolder home;
  TRegistry reg;
};

TEST_F(KeyMapStorageTest, StoredLinesReplaceTheirDefaultsOneByOne) {
  reg.WriteString("PL3", "Ctrl+Alt+K");
  auto s = Started();
  s->ReadKeyMaps(reg);
  std::vector<std::string> expected = PolishDefaults();
  // Value names count from 1 and the list from 0, so PL3 is element 2.
  expected[2] = "Ctrl+Alt+K";
  EXPECT_EQ(s->KeyMapLines[kLangPolish][0], expected);
  EXPECT_TRUE(s->KeyMapLines[kLangPolish][1].empty());
  EXPECT_TRUE(s->KeyMapEnabled[kLangPolish]);
  for (TLangIndex lang = 0; lang < 8; ++lang) EXPECT_EQ(s->KeyMapChoice[lang], 1);
  // English has no map and gets no lines.
  EXPECT_TRUE(s->KeyMapLines[kLangEnglish][0].empty());
}

TEST_F(KeyMapStorageTest, AValueOfTheWrongTypeKeepsItsDefaultAndTheRestIsRead) {
  std::vector<std::string> log;
  SetLogHook([&log](std::string_view line) { log.emplace_back(line); });
  reg.WriteInteger("PL2", 7);
  reg.WriteString("PL5", "Ctrl+Shift+N");
  reg.WriteString("PL", "0");  // the switch is an integer
  reg.WriteBool("PL_TabNr", true);
  reg.WriteInteger("EN_TabNr", 2);  // outside Russian the choice is always 1
  auto s = Started();
  s->ReadKeyMaps(reg);
  std::vector<std::string> expected = PolishDefaults();
  expected[4] = "Ctrl+Shift+N";
  EXPECT_EQ(s->KeyMapLines[kLangPolish][0], expected);
  // The text "0" must not be converted to a number: that would switch the map off, while the
  // default is on.
  EXPECT_TRUE(s->KeyMapEnabled[kLangPolish]);
  EXPECT_EQ(s->KeyMapChoice[kLangPolish], 1);
  EXPECT_EQ(s->KeyMapChoice[kLangEnglish], 1);
  EXPECT_EQ(log.size(), 2u);  // PL2 and PL; PL_TabNr is an integer
}

TEST_F(KeyMapStorageTest, OnlyRussianKeepsTheSecondMapChoice) {
  struct Case {
    const char* value;
    int stored;
    TLangIndex lang;
    int expected;
  };
  const Case cases[] = {
      {"RU_TabNr", 2, kLangRussian, 2}, {"RU_TabNr", 1, kLangRussian, 1},
      {"RU_TabNr", 7, kLangRussian, 1}, {"RU_TabNr", 0, kLangRussian, 1},
      {"PL_TabNr", 2, kLangPolish, 1},  {"HU_TabNr", -3, kLangHungarian, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.value << " " << c.stored);
    reg.WriteInteger(c.value, c.stored);
    // A new object for each case keeps a choice read earlier from passing for the result; the
    // registry value itself is overwritten.
    auto s = Started();
    s->ReadKeyMaps(reg);
    EXPECT_EQ(s->KeyMapChoice[c.lang], c.expected);
  }
}

TEST_F(KeyMapStorageTest, WriteThenReadGivesTheSameMaps) {
  auto s = Started();
  s->KeyMapEnabled[kLangPolish] = false;
  s->KeyMapLines[kLangPolish][0][3] = "Ctrl+Alt+K";
  // Element 8 is the ninth and last line, stored as PL9, so a loop ending one short would be
  // noticed.
  s->KeyMapLines[kLangPolish][0][8] = "Ctrl+Shift+Z";
  s->WriteKeyMaps(reg);

  // The switch and nine lines of the Polish map, and a choice per language.
  std::vector<std::string> names = reg.GetValueNames();
  std::vector<std::string> expected = {"PL"};
  for (int i = 1; i <= 9; ++i) expected.push_back("PL" + std::to_string(i));
  for (const TMapKeysInfo& map : DefaultKeyMaps)
    expected.push_back(std::string(map.MapName) + "_TabNr");
  // Comparing whole vectors also fixes the order of the names and rules out extra values, such as
  // lines for a map that has none.
  EXPECT_EQ(names, expected);

  // The second object starts from the defaults, so the changed switch and lines can only have come
  // from the registry.
  auto t = Started();
  t->ReadKeyMaps(reg);
  EXPECT_EQ(t->KeyMapLines, s->KeyMapLines);
  EXPECT_EQ(t->KeyMapEnabled, s->KeyMapEnabled);
  EXPECT_EQ(t->KeyMapChoice, s->KeyMapChoice);
}

}  // namespace
}  // namespace zendra
