/*
 * Tests what happens when a running settings object changes its direction, user dictionary,
 * interface language or letter option. A switch of direction saves the old mode's set, moves the
 * global mode and source language, reads a short set from the new key and loads that direction's
 * dictionaries. The tests therefore look at the old key, the globals and the members that must
 * keep their values. Changes to a user dictionary also arrive as broadcasts, tried first by
 * calling the handler directly and then over an in-memory bus.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "configuration/settings.h"
#include "foundation/product_identity.h"
#include "foundation/product_tables.h"
#include "foundation/registry.h"
#include "foundation/window_broadcast.h"
#include "settings_fixture.h"

namespace zendra {
namespace {

using testing::SettingsFixture;

class SettingsSwitchingTest : public SettingsFixture {};

TEST_F(SettingsSwitchingTest, SwitchingDirectionSavesLoadsTheShortReadAndKeepsTheRest) {
  // The key of the target mode is filled before the switch. The file name and the extension belong
  // to the short read and must arrive. ZaimekYou is 5 here but 3 in the running object, so the 3
  // found later shows that it was not read.
  const std::string polEng = ModeRegistryKeys(15, PolEng);
  WriteText(polEng, "Plik0", "dokument.rtf");
  WriteText(polEng, "DomyslneRozszerzenie", "_en");
  WriteValue(polEng, "ZaimekYou", 5);
  WriteUserDictionary(Data() + "poleng3.su", {"dom"});
  auto s = Started(EngPol);
  s->LoadTranslatorSettings(true);
  s->ZaimekYou = 3;
  // Both flags are raised by hand so that the switch can be seen to clear them.
  s->Documents[0].Modified = true;
  s->DirectionChangePending = true;

  s->SwitchDirection();
  EXPECT_EQ(WorkingMode, PolEng);
  EXPECT_EQ(SourceLang, kLangPolish);
  EXPECT_FALSE(s->DirectionChangePending);
  EXPECT_TRUE(s->BothDirectionsLoaded);
  EXPECT_FALSE(s->Documents[0].Modified);
  EXPECT_EQ(s->Documents[0].Lang, kLangPolish);
  // The short read of the new key; the rest keeps its value.
  EXPECT_EQ(s->RecentFiles, std::vector<std::string>{"dokument.rtf"});
  EXPECT_EQ(s->DomyslneRozszerzenie, "_en");
  EXPECT_EQ(s->ZaimekYou, 3);
  // The old direction was saved first, the new one's dictionaries loaded.
  TRegistry reg(KEY_READ);
  ASSERT_TRUE(reg.OpenKey("\\" + ModeRegistryKeys(15, EngPol), false));
  // Saving after the mode had changed would have put this 3 into the other direction's key.
  EXPECT_EQ(reg.ReadInteger("ZaimekYou"), 3);
  EXPECT_EQ(Dictionaries().NativeMainLines.Count(), 2);
  EXPECT_EQ(UserDictionary().Count(), 1);
  EXPECT_EQ(s->GetUserDictionaryPath(), Data() + "poleng3.su");

  // The target is worked out from the current mode, so the same call leads back.
  s->SwitchDirection();
  EXPECT_EQ(WorkingMode, EngPol);
}

TEST_F(SettingsSwitchingTest, SwitchingTheDictionaryWindowSavesItsSetAndReadsOnlyTheShortOne) {
  // Not part of the short read: it must not come from the new key.
  WriteValue(ModeRegistryKeys(15, SlZewPolEng), "KolorTlo", 5);
  WriteUserDictionary(Data() + "poleng3.su", {"dom"});
  auto s = Started(SlZewEngPol);
  s->LoadDictionaryWindowSettings(true);
  // Differs from the 5 in the target key, so one value checks two things: that the save reached
  // the old key and that the short read left the member alone.
  s->KolorTlo = 0x123456;
  s->DirectionChangePending = true;

  s->SwitchDictionaryDirection();
  EXPECT_EQ(WorkingMode, SlZewPolEng);
  EXPECT_EQ(SourceLang, kLangPolish);
  EXPECT_FALSE(s->DirectionChangePending);
  EXPECT_TRUE(s->BothDirectionsLoaded);
  EXPECT_EQ(s->KolorTlo, 0x123456);
  TRegistry reg(KEY_READ);
  ASSERT_TRUE(reg.OpenKey("\\" + ModeRegistryKeys(15, SlZewEngPol), false));
  EXPECT_EQ(reg.ReadInteger("KolorTlo"), 0x123456);
  EXPECT_EQ(s->GetUserDictionaryPath(), Data() + "poleng3.su");
  EXPECT_EQ(UserDictionary().Count(), 1);
  EXPECT_EQ(Dictionaries().NativeMainLines.Count(), 2);
}

TEST_F(SettingsSwitchingTest, UserDictionaryMessagesReloadOnlyForTheSameProductAndDirection) {
  struct Case {
    TWorkingMode mode;
    int product, messageMode;
    bool reloads;
  };
  // A reload needs the same product and a message mode of the same direction, whether a translator
  // or a dictionary window sent it. PolEng in product 15 therefore reloads for mode 6, but not for
  // mode 5 and not for product 14.
  const Case cases[] = {
      {PolEng, 15, 5, false},  // the other direction
      {PolEng, 15, 6, true},   // the dictionary window of the same direction
      {PolEng, 15, 2, true},      {PolEng, 14, 6, false},          // another product
      {SlZewPolEng, 15, 2, true}, {PolEngInternet, 15, 2, false},  // the add-ins do not listen
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.mode << " " << c.product << " " << c.messageMode);
    auto s = Started(c.mode);
    const std::string file = s->GetUserDictionaryPath();
    WriteUserDictionary(file, {"dom"});
    ASSERT_TRUE(LoadUserDictionary(file).empty());
    int reloaded = 0, closing = 0;
    s->OnUserDictReloaded = [&](TTransUstawienia&) { ++reloaded; };
    s->AddUserDictClosingHandler([&] { ++closing; });
    // The file now holds one word more than the loaded list, so the count below tells a real
    // reload (2) from an ignored message (1).
    WriteUserDictionary(file, {"dom", "kot"});

    s->HandleUserDictChanged(c.product, c.messageMode, 0);
    EXPECT_EQ(reloaded, c.reloads ? 1 : 0);
    EXPECT_EQ(UserDictionary().Count(), c.reloads ? 2 : 1);
    // The same dictionary stays selected, so the closing handlers, which run when a dictionary is
    // selected, must stay quiet.
    EXPECT_EQ(closing, 0);
  }
}

TEST_F(SettingsSwitchingTest, TheOwnBroadcastIsSwallowedOnceAndTheOthersReload) {
  TMemoryBroadcastBus bus;
  const auto ours = bus.Join();
  const auto theirs = bus.Join();
  // The settings send through this global endpoint and listen on the same one, so their own
  // message comes back to them. The second endpoint plays another program.
  SetWindowBroadcast(ours);
  auto s = Started(SlZewEngPol);
  s->ListenForUserDictMessages(*ours);
  const std::string file = s->GetUserDictionaryPath();
  WriteUserDictionary(file, {"home"});
  ASSERT_TRUE(LoadUserDictionary(file).empty());
  int reloaded = 0;
  s->OnUserDictReloaded = [&](TTransUstawienia&) { ++reloaded; };
  std::vector<TBroadcastMessage> heard;
  theirs->Listen(MsgTransDodajDoSU, [&](const TBroadcastMessage& m) { heard.push_back(m); });

  EXPECT_TRUE(s->BroadcastUserDictChange(MsgTransDodajDoSU));
  // Sending raises the flag, and the delivery of the object's own message lowers it again. From
  // then on incoming messages count, like the one posted below.
  EXPECT_TRUE(s->OwnBroadcastPending);
  bus.Deliver();
  EXPECT_FALSE(s->OwnBroadcastPending);
  EXPECT_EQ(reloaded, 0);
  ASSERT_EQ(heard.size(), 1u);
  // The message carries the product and the sender's mode, the two things a receiver compares
  // before it reloads.
  EXPECT_EQ(heard[0], (TBroadcastMessage{MsgTransDodajDoSU, 15, SlZewEngPol, -1}));

  // EngPol is the translator mode of the same direction, so the dictionary window acts on it now
  // that no message of its own is expected.
  theirs->Post({MsgTransUsunZSU, 15, EngPol, 0});
  bus.Deliver();
  EXPECT_EQ(reloaded, 1);

  // Without a broadcast nothing comes back, so nothing is marked.
  SetWindowBroadcast(nullptr);
  EXPECT_TRUE(s->BroadcastUserDictChange(MsgTransDodajDoSU));
  // A flag left raised here would swallow the next message from another program.
  EXPECT_FALSE(s->OwnBroadcastPending);
}

TEST_F(SettingsSwitchingTest, SelectingAUserDictionaryRunsTheHandlersAroundTheSwitch) {
  auto s = Started(EngPol);
  const std::string second = Data() + "second.su";
  WriteUserDictionary(Data() + "engpol3.su", {"home"});
  WriteUserDictionary(second, {"cat", "dog"});
  // The mode's own dictionary becomes the current entry at index 0; the one added next gets index
  // 1 without being selected.
  s->LoadUserDictionaries();
  ASSERT_TRUE(s->UserDictionaries.AddDictionary(second, "second", false));
  std::string order;
  s->AddUserDictClosingHandler([&] { order += "close "; });
  // Noting the word count shows more than the order: the new lines must already be loaded when an
  // opened handler runs.
  s->AddUserDictOpenedHandler([&] { order += std::to_string(UserDictionary().Count()) + " "; });

  s->SelectUserDictionary(0, false, true);
  EXPECT_EQ(order, "");  // the current one, not forced
  // The second argument forces the switch even to the dictionary in use. Without it such a call
  // does nothing; with it the handlers run around a reload.
  s->SelectUserDictionary(0, true, false);
  EXPECT_EQ(order, "close 1 ");
  s->SelectUserDictionary(1, false, true);
  EXPECT_EQ(order, "close 1 close 2 ");
  EXPECT_EQ(s->GetUserDictionaryPath(), second);

  // A dictionary that cannot be read: reported, and the switch completes.
  std::filesystem::remove(second);
  // A folder in the file's place makes the read fail although the path still exists.
  std::filesystem::create_directories(second);
  order.clear();
  s->SelectUserDictionary(1, true, false);
  // The opened handlers run even after a failed read, and they see an empty list rather than the
  // two words loaded before.
  EXPECT_EQ(order, "close 0 ");
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0], s->TextsW.Text(kUnknownErrorTextId));
  EXPECT_EQ(s->UserDictionaries.Current, 1);
}

TEST_F(SettingsSwitchingTest, AStoredTranslatorDictionaryChoiceAtStartLeavesTheUsersFile) {
  const std::string translatorFile = Data() + "engpol3.su";
  WriteUserDictionary(translatorFile, {"home", "house"});
  const std::string before = testing::ReadFileBytes(translatorFile);
  // The object starts with SlownikTranslatora on, so this stored 0 makes the load itself change
  // from one dictionary to the other.
  WriteValue(ModeRegistryKeys(15, SlZewEngPol), "SlownikTranslatora", 0);
  auto s = Started(SlZewEngPol);
  ASSERT_TRUE(s->SlownikTranslatora);
  int opened = 0;
  s->AddUserDictOpenedHandler([&] { ++opened; });

  s->LoadDictionaryWindowSettings(true);
  EXPECT_FALSE(s->SlownikTranslatora);
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(Dictionaries().LoadedUserDictionary(), Data() + "engpolsz3.su");
  // The translator's words must survive that change: saving the list at a moment when they are not
  // loaded would empty the file.
  EXPECT_EQ(testing::ReadFileBytes(translatorFile), before);
  EXPECT_TRUE(asked.empty());

  // Back to the translator's dictionary: its lines are loaded again.
  s->SetTranslatorDictionary(true);
  EXPECT_EQ(UserDictionary().Count(), 2);
  EXPECT_EQ(testing::ReadFileBytes(translatorFile), before);
}

TEST_F(SettingsSwitchingTest, TheInterfaceLanguageIsAppliedOnlyWhenItChanges) {
  auto s = Started(EngPol);
  int applied = 0;
  s->AddInterfaceHandler([&] { ++applied; });
  s->InterfaceLanguageChangePending = true;
  // Polish is already the language, so the call only clears the pending flag and runs no handler.
  s->SetInterfaceLanguage(kLangPolish);
  EXPECT_FALSE(s->InterfaceLanguageChangePending);
  EXPECT_EQ(applied, 0);
  s->SetInterfaceLanguage(kLangEnglish);
  EXPECT_EQ(applied, 1);
  EXPECT_EQ(LabelLang, kLangEnglish);
  EXPECT_EQ(s->Texts.LanguageNames[kLangFrench], "French");
  // The letter option follows the same rule: setting the value it already has runs nothing, and
  // the opposite value runs the interface handlers.
  s->SetSimilarLetters(s->LiteryPodobne);
  EXPECT_EQ(applied, 1);
  s->SetSimilarLetters(!s->LiteryPodobne);
  EXPECT_EQ(applied, 2);
}

TEST_F(SettingsSwitchingTest, AHandlerRemovedWhileItsListRunsIsNotCalled) {
  TTransUstawienia s;
  std::string order;
  THandlerId second = 0;
  s.AddLoadedHandler([&] {
    order += "a";
    // second is captured by reference because it gets its value only after this handler has been
    // added. The removal takes effect during the walk, which must skip b without losing c.
    s.LoadedHandlers.Remove(second);
  });
  second = s.AddLoadedHandler([&] { order += "b"; });
  s.AddLoadedHandler([&] { order += "c"; });
  TTransUstawienia::CallHandlers(s.LoadedHandlers);
  EXPECT_EQ(order, "ac");
  // The id is no longer in the list, so a second removal returns false and the other two handlers
  // stay.
  EXPECT_FALSE(s.LoadedHandlers.Remove(second));
  EXPECT_EQ(s.LoadedHandlers.Size(), 2u);
}

}  // namespace
}  // namespace zendra
