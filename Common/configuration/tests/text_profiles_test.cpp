/*
 * Exercises the text profile list in memory and then through its registry form. The plain tests
 * fill a list with the default profiles and check which domains become active and what a deletion
 * does to the remaining profiles. The fixture tests depend on process-wide state, the registry
 * store and the log hook, so the fixture resets both around them. They store values through one
 * list or through raw registry writes and load them into another list, so what they check comes
 * from the store and not from leftover memory.
 */
#include "configuration/text_profiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "foundation/message_hook.h"
#include "foundation/product_tables.h"
#include "foundation/registry.h"
#include "foundation/registry_store.h"
#include "foundation/tests/temp_folder.h"

namespace zendra {
namespace {

constexpr std::string_view kKey = "SOFTWARE\\Velmor\\Dravolt3\\EngPol";

// The product's default profiles with its domain links, as a load leaves them.
void AddDefaultProfiles(TProfileTekstu& profiles) {
  for (std::uint8_t code : DefaultProfileDomains(15)) {
    const int i = profiles.AddProfile("", code);
    if (const TDomainSet* links = ProfileDomainLinks(code)) {
      // Replaces the set that AddProfile started with the profile's own code. For 59 the result is
      // {30} without 59, so that code can only become active through Code.
      profiles.GetProfile(i)->Contains = *links;
    }
  }
}

// Compares Code and not the position, because the index of a code shifts after a deletion. Each
// GetProfile call also moves Current.
int IndexOfCode(TProfileTekstu& profiles, int code) {
  for (int i = 0; i < profiles.Count(); ++i) {
    if (profiles.GetProfile(i)->Code == code) return i;
  }
  return -1;
}

TEST(TextProfiles, ActiveDomainsOfTheSelectedProfiles) {
  struct Case {
    TDomainSet selected;
    TDomainSet active;
  };
  // Links are followed one step only: 3 brings in 44, but the 50 in the row of 44 stays out
  // because profile 44 is not selected. In the 59 case, 30 comes from Contains and 59 from Code.
  const Case cases[] = {
      {{}, TDomainSet::Of(0)},
      {TDomainSet::Of(3), TDomainSet::Of(3, 4, 44, 48)},
      {TDomainSet::Of(59), TDomainSet::Of(59, 30)},
      {TDomainSet::Of(3, 59), TDomainSet::Of(3, 4, 44, 48, 59, 30)},
      {TDomainSet::Of(56), TDomainSet::Of(0)},  // no profile has it
  };
  for (const Case& c : cases) {
    TProfileTekstu profiles;
    AddDefaultProfiles(profiles);
    profiles.SelectDomains(c.selected);
    EXPECT_EQ(profiles.GetActiveDomains(), c.active);
  }
  // The fallback to {0} needs at least one profile, so an empty list gives an empty set.
  TProfileTekstu none;
  EXPECT_TRUE(none.GetActiveDomains().Empty());
}

TEST(TextProfiles, DeletingAProfileTakesItsCodeOutOfTheOthers) {
  TProfileTekstu profiles;
  AddDefaultProfiles(profiles);
  const int economy = IndexOfCode(profiles, 8);
  TProfilTekstu* finance = profiles.GetProfile(IndexOfCode(profiles, 52));
  // Makes the profile Current again, since the lookup of 52 moved it; the deletion below must then
  // leave Current null.
  profiles.GetProfile(economy);
  ASSERT_TRUE(profiles.DeleteProfile(economy));
  EXPECT_EQ(profiles.Current(), nullptr);
  EXPECT_EQ(profiles.Count(), 70);
  // These are the remaining profiles whose rows list 8. Those of 64 and 70 list nothing else, so
  // their sets end up empty.
  for (int code : {52, 53, 63, 64, 70}) {
    SCOPED_TRACE(code);
    EXPECT_FALSE(profiles.GetProfile(IndexOfCode(profiles, code))->Contains.Contains('\x08'));
  }
  // The row of 52 was {8, 52, 53}. The pointer taken before the deletion still works because each
  // profile is a separate heap object.
  EXPECT_EQ(finance->Contains, TDomainSet::Of(52, 53));
  // With 70 profiles left, the valid indexes are 0..69.
  EXPECT_FALSE(profiles.DeleteProfile(70));
  // An index outside the list leaves Current as it was.
  TProfilTekstu* last = profiles.GetProfile(69);
  EXPECT_EQ(profiles.GetProfile(70), nullptr);
  EXPECT_EQ(profiles.GetProfile(-1), nullptr);
  EXPECT_EQ(profiles.Current(), last);
}

class TextProfilesRegistryTest : public ::testing::Test {
 protected:
  void SetUp() override { UseInMemoryRegistry(); }
  void TearDown() override {
    // The hooks set by the tests capture a local vector by reference, and that vector is gone once
    // the test body returns, so the hook must go before anything else logs.
    SetLogHook({});
    UseInMemoryRegistry();
  }
};

TEST_F(TextProfilesRegistryTest, SavedProfilesReadBackAndSurplusOnesAreDeleted) {
  TProfileTekstu profiles;
  profiles.AddProfile("biologia", 3);
  profiles.GetProfile(0)->Contains = TDomainSet::Of(3, 4, 44, 48);
  profiles.AddProfileW(u"księgowość", 53);
  profiles.AddProfile("three", 60);
  profiles.GetProfile(1)->Selected = true;
  ASSERT_TRUE(profiles.SaveToRegistry(kKey));

  // The second save has one profile fewer and a smaller set, so it has to remove Profil2 as well
  // as Zawiera1..Zawiera3 of Profil0.
  profiles.DeleteProfile(2);
  profiles.GetProfile(0)->Contains = TDomainSet::Of(3);
  ASSERT_TRUE(profiles.SaveToRegistry(kKey));
  TRegistry reg(KEY_READ);
  EXPECT_FALSE(reg.KeyExists("\\" + std::string(kKey) + "\\Profil2"));
  ASSERT_TRUE(reg.OpenKey("\\" + std::string(kKey) + "\\Profil0", false));
  EXPECT_EQ(reg.ReadInteger("Zawiera0"), 3);
  EXPECT_FALSE(reg.ValueExists("Zawiera1"));

  TProfileTekstu read;
  read.LoadFromRegistry(kKey);
  ASSERT_EQ(read.Count(), 2);
  EXPECT_EQ(read.GetProfile(1)->Name, profiles.GetProfile(1)->Name);
  EXPECT_EQ(read.GetProfile(1)->Code, 53);
  EXPECT_TRUE(read.GetProfile(1)->Selected);
  EXPECT_FALSE(read.GetProfile(0)->Selected);
  // A stored profile keeps the code its place gave it besides the stored ones.
  EXPECT_EQ(read.GetProfile(1)->Contains, TDomainSet::Of(1, 53));
}

TEST_F(TextProfilesRegistryTest, DamagedValuesArePassedOverAndTheReadGoesOn) {
  std::vector<std::string> log;
  SetLogHook([&log](std::string_view line) { log.emplace_back(line); });
  TRegistry reg;
  ASSERT_TRUE(reg.OpenKey("\\" + std::string(kKey) + "\\Profil0", true));
  reg.WriteString("Kod", "trzy");  // wrong type
  reg.WriteString("Nazwa", "pierwszy");
  // A number out of range is dropped without a log line; only the two strings stored where
  // integers belong are counted in the log below.
  reg.WriteInteger("Zawiera0", 300);  // outside 0..255
  reg.WriteString("Zawiera1", "x");
  // Must still be read after two bad entries: the loop over the contained codes stops at a missing
  // name, not at a bad value.
  reg.WriteInteger("Zawiera2", 48);
  reg.CloseKey();
  ASSERT_TRUE(reg.OpenKey("\\" + std::string(kKey) + "\\Profil1", true));
  reg.WriteInteger("Kod", 7);
  reg.CloseKey();

  TProfileTekstu profiles;
  profiles.LoadFromRegistry(kKey);
  ASSERT_EQ(profiles.Count(), 2);
  EXPECT_EQ(profiles.GetProfile(0)->Code, 0);  // kept
  EXPECT_EQ(profiles.GetProfile(0)->Name, "pierwszy");
  // The 0 is the code of place 0, added when the list grew, and 48 is the one usable stored entry.
  EXPECT_EQ(profiles.GetProfile(0)->Contains, TDomainSet::Of(0, 48));
  EXPECT_EQ(profiles.GetProfile(1)->Code, 7);
  EXPECT_EQ(log.size(), 2u);
  // Nothing selected: the general domain alone is active.
  EXPECT_FALSE(profiles.GetProfile(0)->Selected);
  EXPECT_EQ(profiles.GetActiveDomains(), TDomainSet::Of(0));
}

TEST_F(TextProfilesRegistryTest, ASaveTheStoreRefusesKeepsTheStoredProfiles) {
  testing::TempFolder folder;
  const auto user = folder / "user.reg";
  SetRegistryFiles(user, folder / "machine.reg");
  TProfileTekstu profiles;
  for (int code : {0, 3, 5}) profiles.AddProfile("p", code);
  ASSERT_TRUE(profiles.SaveToRegistry(kKey));
  const std::string before = testing::ReadFileBytes(user);

  // The store's lock cannot be taken: every change fails.
  std::filesystem::remove(user.string() + ".lock");
  // A directory under the lock's name cannot be opened as a lock file. The file left by the first
  // save has to be removed first to free the name.
  std::filesystem::create_directory(user.string() + ".lock");
  std::vector<std::string> log;
  SetLogHook([&log](std::string_view line) { log.emplace_back(line); });
  // Gives the refused save something to lose: had it gone through, Profil2 would be deleted and
  // the last read would find 2 profiles.
  profiles.DeleteProfile(2);
  EXPECT_FALSE(profiles.SaveToRegistry(kKey));
  EXPECT_EQ(log.size(), 1u);
  EXPECT_EQ(testing::ReadFileBytes(user), before);
  TProfileTekstu read;
  read.LoadFromRegistry(kKey);
  EXPECT_EQ(read.Count(), 3);
}

}  // namespace
}  // namespace zendra
