/*
 * Tests the settings whose setters do more than store a value: the keyboard layout, the recent
 * files, the hot key and the entry that starts the program with the desktop. In-memory versions of
 * the desktop's hot keys and start-up entries record what the settings asked for, so a test can
 * compare the stored option with the state outside. The two may differ, since a failed
 * registration is reported while the preference stays on. The last test uses the default start-up
 * entries and looks at the file they write.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "configuration/setting_rows.h"
#include "configuration/settings.h"
#include "foundation/autostart.h"
#include "foundation/hot_keys.h"
#include "foundation/message_hook.h"
#include "foundation/product_identity.h"
#include "foundation/system_info.h"
#include "foundation/tests/temp_folder.h"

namespace zendra {
namespace {

namespace fs = std::filesystem;
using testing::ReadFileBytes;
using testing::ScopedEnv;
using testing::TempFolder;

constexpr THotKeyCombination kCtrlT{MOD_CONTROL, 84};  // the default hot key

// Settings of this product on a pretend desktop.
class SettingsSystemTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetAppId(15, 3, 0, 6);
    SetWorkingMode(EngPol);
    // The fixture shares these objects with the settings, so a test can fake a failure in them and
    // look at what was registered.
    s.HotKeys = hotKeys;
    s.StartupEntries = startup;
  }
  void TearDown() override {
    SetWorkingMode(EngPol);
    // Some tests install a hook that refers to a local vector, so it must be gone before anything
    // else is logged.
    SetLogHook({});
  }

  std::shared_ptr<TMemoryHotKeys> hotKeys = std::make_shared<TMemoryHotKeys>();
  std::shared_ptr<TMemoryStartupEntries> startup = std::make_shared<TMemoryStartupEntries>();
  TTransUstawienia s;
};

TEST_F(SettingsSystemTest, LockingTheKeyboardLayoutSavesTheCurrentOne) {
  // 77 serves as a marker: unlocking has to leave it alone, and locking has to replace it with the
  // layout in use.
  s.SavedKeyboardLayout = 77;
  s.SetLockKeyboardLayout(false);
  EXPECT_FALSE(s.BlokujUkladKlawiatury);
  EXPECT_EQ(s.SavedKeyboardLayout, 77u);
  s.SetLockKeyboardLayout(true);
  EXPECT_TRUE(s.BlokujUkladKlawiatury);
  EXPECT_EQ(s.SavedKeyboardLayout, CurrentKeyboardLayout());
}

TEST_F(SettingsSystemTest, RecentFilesKeepFourNewestFirstAndOneEntryPerNameInAnyCase) {
  int fired = 0;
  s.OnRecentFilesChange = [&fired](TTransUstawienia&) { ++fired; };
  // Five names for a list of four, so the oldest one, a.rtf, drops out.
  for (const char* f : {"/d/a.rtf", "/d/b.rtf", "/d/c.rtf", "/d/d.rtf", "/d/e.rtf"}) {
    s.AddRecentFile(f);
  }
  EXPECT_EQ(s.RecentFiles,
            (std::vector<std::string>{"/d/e.rtf", "/d/d.rtf", "/d/c.rtf", "/d/b.rtf"}));
  // Already listed in another case: the entry moves to the front in its new spelling, and no other
  // entry is pushed out.
  s.AddRecentFile("/D/C.RTF");
  EXPECT_EQ(s.RecentFiles,
            (std::vector<std::string>{"/D/C.RTF", "/d/e.rtf", "/d/d.rtf", "/d/b.rtf"}));
  // Polish letters fold too; a name that only starts like a listed one does not.
  s.AddRecentFile("/d/Żółw.txt");
  s.AddRecentFile("/d/żÓŁW.txt");
  s.AddRecentFile("/d/e.rtf.bak");
  EXPECT_EQ(s.RecentFiles,
            (std::vector<std::string>{"/d/e.rtf.bak", "/d/żÓŁW.txt", "/D/C.RTF", "/d/e.rtf"}));
  s.RemoveRecentFile("/d/C.rtf");
  s.RemoveRecentFile("/not/listed");
  EXPECT_EQ(s.RecentFiles, (std::vector<std::string>{"/d/e.rtf.bak", "/d/żÓŁW.txt", "/d/e.rtf"}));
  // Nine additions and two removals. The event fires for the removal of an unlisted name too.
  EXPECT_EQ(fired, 11);
}

TEST_F(SettingsSystemTest, TheHotKeyIsRegisteredWhileOnAndUntilTheSettingsGo) {
  std::vector<int> pressed;
  hotKeys->SetHandler([&pressed](int id) { pressed.push_back(id); });
  EXPECT_TRUE(s.EnableHotKey(true));
  EXPECT_TRUE(s.HotKeyWlaczony);
  EXPECT_TRUE(s.HotKeyRegistered);
  EXPECT_TRUE(hotKeys->Press(kCtrlT));
  EXPECT_EQ(pressed, std::vector<int>{1});  // under HotKeyId
  EXPECT_TRUE(s.EnableHotKey(true));        // nothing to do
  // Two calls but one registration: turning on what is already on succeeds without going to the
  // desktop again.
  EXPECT_EQ(hotKeys->RegisterCalls, 1);

  EXPECT_TRUE(s.EnableHotKey(false));
  EXPECT_TRUE(hotKeys->Registered.empty());
  EXPECT_FALSE(s.HotKeyWlaczony);

  {
    // other leaves its scope with the hot key still on, so its destructor has to give the
    // combination back, or no later object could register it.
    TTransUstawienia other;
    other.HotKeys = hotKeys;
    other.EnableHotKey(true);
    EXPECT_EQ(hotKeys->Registered.size(), 1u);
  }
  EXPECT_TRUE(hotKeys->Registered.empty());
}

TEST_F(SettingsSystemTest, ATakenHotKeyKeepsThePreferenceButReportsTheFailure) {
  std::vector<std::string> log;
  SetLogHook([&log](std::string_view line) { log.emplace_back(line); });
  hotKeys->HeldElsewhere.insert(kCtrlT);
  EXPECT_FALSE(s.EnableHotKey(true));
  // The wish and its result are kept apart: HotKeyWlaczony stays on, and HotKeyRegistered tells
  // whether the key really works.
  EXPECT_TRUE(s.HotKeyWlaczony);
  EXPECT_FALSE(s.HotKeyRegistered);
  EXPECT_FALSE(s.EnableHotKey(true));  // still on, still not working
  // Both calls failed, but only the first one left a line.
  EXPECT_EQ(log.size(), 1u);
  // Without a desktop that has hot keys it is the same.
  TTransUstawienia bare;
  EXPECT_FALSE(bare.EnableHotKey(true));
  EXPECT_TRUE(bare.HotKeyWlaczony);
  // With nothing to try a combination on, it counts as not free.
  EXPECT_FALSE(bare.IsHotKeyFree(84, kShiftStateCtrl));
}

TEST_F(SettingsSystemTest, TheStoredHotKeyIsAppliedThroughItsSetter) {
  // Writing only the member would turn the option on with nothing registered, so this row has to
  // go through the setter.
  ApplyStoredInteger(*FindSettingRow("HotKeyWlaczony"), s, 1);
  EXPECT_TRUE(s.HotKeyRegistered);
  EXPECT_EQ(hotKeys->Registered.at(1), kCtrlT);
}

TEST_F(SettingsSystemTest, IsHotKeyFreeTriesOtherCombinationsOnlyAndLeavesNothingRegistered) {
  ASSERT_TRUE(s.EnableHotKey(true));
  hotKeys->HeldElsewhere.insert({MOD_ALT, 'Q'});
  struct Case {
    std::uint32_t key;
    std::uint8_t shift;
    bool free;
    int trials;  // registrations it tries
  };
  // The check registers a combination and gives it back, so a foreign one costs one trial whether
  // it is taken or not. The active hot key is answered without a trial, which would meet the
  // object's own registration. 84 | 0x30000 is 196692, and its low 16 bits are 84 again.
  const Case cases[] = {
      {84, kShiftStateCtrl, true, 0},            // the active hot key itself
      {84 | 0x30000, kShiftStateCtrl, true, 0},  // only the low 16 bits count
      {'Q', kShiftStateAlt, false, 1},
      {'Q', kShiftStateAlt | kShiftStateShift, true, 1},
      {84, kShiftStateCtrl | kShiftStateAlt, true, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.key << " " << int(c.shift));
    const int before = hotKeys->RegisterCalls;
    EXPECT_EQ(s.IsHotKeyFree(c.key, c.shift), c.free);
    EXPECT_EQ(hotKeys->RegisterCalls - before, c.trials);
    // After each check the working hot key must still be there under id 1, with no trial
    // registration left beside it.
    EXPECT_EQ(hotKeys->Registered, (std::map<int, THotKeyCombination>{{1, kCtrlT}}));
  }
}

TEST_F(SettingsSystemTest, SetHotKeyMovesTheRegistrationOrChangesNothing) {
  ASSERT_TRUE(s.EnableHotKey(true));
  hotKeys->HeldElsewhere.insert({MOD_ALT, 'Q'});
  // A refused combination must leave the key, the modifier and the registration as they were, so
  // that the user keeps a hot key that works.
  EXPECT_FALSE(s.SetHotKey('Q', kShiftStateAlt));
  EXPECT_EQ(s.HotKey, 84);
  EXPECT_EQ(s.HotKeyModifier, MOD_CONTROL);
  EXPECT_EQ(hotKeys->Registered.at(1), kCtrlT);

  // The key is cut to its low 16 bits, so 123 is stored, and the shift state flags are turned into
  // MOD_ values.
  EXPECT_TRUE(s.SetHotKey(123 | 0x10000, kShiftStateCtrl | kShiftStateShift));
  EXPECT_EQ(s.HotKey, 123);
  EXPECT_EQ(s.HotKeyModifier, MOD_CONTROL | MOD_SHIFT);
  EXPECT_EQ(hotKeys->Registered,
            (std::map<int, THotKeyCombination>{{1, {MOD_CONTROL | MOD_SHIFT, 123}}}));

  // Off, it stays off with the new combination.
  s.EnableHotKey(false);
  EXPECT_TRUE(s.SetHotKey('W', kShiftStateAlt));
  EXPECT_FALSE(s.HotKeyWlaczony);
  EXPECT_TRUE(hotKeys->Registered.empty());
  EXPECT_EQ(s.HotKey, 'W');
}

TEST_F(SettingsSystemTest, TheStartUpEntryIsOnlyForTheDictionaryModes) {
  const std::string command = DesktopExecLine({ProgramFileName(), {"/slzewpl", "/m"}});
  struct Case {
    TWorkingMode mode;
    bool value;
    bool stored;
    std::string entry;  // empty: none
  };
  // In the translator modes a request for true is stored as false, yet the call succeeds, because
  // removing the entry is the right result there.
  const Case cases[] = {
      {SlZewPolEng, true, true, command},
      {SlZewEngPol, true, true, DesktopExecLine({ProgramFileName(), {"/slzewen", "/m"}})},
      {SlZewPolEng, false, false, ""},
      {EngPol, true, false, ""},
      {PolEng, true, false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.mode << " " << c.value);
    SetWorkingMode(c.mode);
    // Every case begins with an entry in place. It must be replaced when the option goes on in a
    // dictionary mode and removed in the other cases.
    startup->Entries = {{"SlZew15", "an existing entry"}};
    EXPECT_TRUE(s.SetRunAtStartup(c.value));
    EXPECT_EQ(s.UruchomPrzyStarcie, c.stored);
    if (c.entry.empty()) {
      EXPECT_TRUE(startup->Entries.empty());
    } else {
      EXPECT_EQ(startup->Entries.at("SlZew15"), c.entry);
    }
  }
}

TEST_F(SettingsSystemTest, AFailedStartUpEntryIsLoggedAndTheOptionKeepsItsValue) {
  std::vector<std::string> log;
  SetLogHook([&log](std::string_view line) { log.emplace_back(line); });
  startup->FailWrites = true;
  SetWorkingMode(SlZewPolEng);
  // In a dictionary mode the option stays on although the entry could not be written. In a
  // translator mode, below, it goes off although the entry could not be removed. Each failure adds
  // a log line.
  EXPECT_FALSE(s.SetRunAtStartup(true));
  EXPECT_TRUE(s.UruchomPrzyStarcie);
  SetWorkingMode(EngPol);
  EXPECT_FALSE(s.SetRunAtStartup(true));
  EXPECT_FALSE(s.UruchomPrzyStarcie);
  EXPECT_EQ(log.size(), 2u);
}

TEST_F(SettingsSystemTest, ByDefaultTheEntryIsAnAutostartFileWithTheQuotedProgramPath) {
  TempFolder home;
  // fresh is given no start-up entries and so uses its default ones, which write below this
  // folder. The variable has to be set before the first call.
  ScopedEnv config("XDG_CONFIG_HOME", home.path().string());
  TTransUstawienia fresh;
  SetWorkingMode(SlZewPolEng);
  ASSERT_TRUE(fresh.SetRunAtStartup(true));
  const fs::path file = home / "autostart/SlZew15.desktop";
  // The line breaks at both ends pin down the complete Exec line, so an additional argument would
  // fail too.
  EXPECT_NE(ReadFileBytes(file).find("\nExec=\"" + ProgramFileName() + "\" /slzewpl /m\n"),
            std::string::npos);
  SetWorkingMode(PolEng);
  ASSERT_TRUE(fresh.SetRunAtStartup(true));
  EXPECT_FALSE(fs::exists(file));
}

}  // namespace
}  // namespace zendra
