/*
 * Tests what a settings object holds after InitDefaults and how its setters, events and handlers
 * behave. The start depends on global state: the product and the working mode must be set first,
 * and then the registry supplies the interface language while the mode decides such things as the
 * title, a hidden start and the file extension. Steps that belong to a load, such as naming the
 * profiles and applying the domain links, are called one at a time so that each can be checked
 * alone. Some tests use a bare object without InitDefaults.
 */
#include "configuration/settings.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "configuration/setting_rows.h"
#include "configuration/translation_snapshot.h"
#include "foundation/message_hook.h"
#include "foundation/product_identity.h"
#include "foundation/product_tables.h"
#include "foundation/registry.h"
#include "foundation/registry_store.h"
#include "foundation/tests/temp_folder.h"
#include "foundation/text_literal.h"

namespace zendra {
namespace {

namespace fs = std::filesystem;
using testing::TempFolder;

// Creates the key if it is missing. ASSERT_TRUE returns only from this helper, so after a failed
// open the test is marked as failed but the caller carries on.
void WriteInteger(HKEY root, const std::string& key, const char* name, int value) {
  TRegistry reg;
  reg.SetRootKey(root);
  ASSERT_TRUE(reg.OpenKey("\\" + key, true));
  reg.WriteInteger(name, value);
}

// This product in an in-memory registry, with the per-user data folder and
// the current folder in a temporary folder.
class SettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    UseInMemoryRegistry();
    SetAppId(15, 3, 0, 6);
    SetWorkingMode(EngPol);
    // Must come before InitDefaults, which creates its data folder there; otherwise the tests
    // would write into the user's own folder.
    setenv("XDG_DATA_HOME", (home / "data").c_str(), 1);
    oldFolder = fs::current_path();
    // NewDocument looks for taken names in the current folder, so that folder has to be one the
    // test controls.
    fs::current_path(home.path());
  }
  void TearDown() override {
    // Step out before home is destroyed, so that the process is not left in a folder that goes
    // away.
    fs::current_path(oldFolder);
    SetWorkingMode(EngPol);
    SetLogHook({});
  }

  // A fresh object after InitDefaults in the mode.
  std::unique_ptr<TTransUstawienia> Started(TWorkingMode mode,
                                            const std::vector<std::string>& args = {}) {
    // InitDefaults works from the global mode, so the mode has to be set first.
    SetWorkingMode(mode);
    auto s = std::make_unique<TTransUstawienia>();
    s->InitDefaults(args);
    return s;
  }

  TempFolder home;
  fs::path oldFolder;
};

TEST_F(SettingsTest, StartInterfaceLanguageComesFromTheFirstKeyThatHasIt) {
  const std::string product(ProductRegistryKeys(15));
  struct Case {
    const char* what;
    TWorkingMode mode;
    int modeKey, userProduct, machineProduct;  // -1: no value
    TLangIndex expected;
  };
  // The mode key is asked first, then the user's product key, then the machine's. What is found
  // must still be usable: 6 is a language but neither side of EngPol, and 300 is out of range, so
  // both end as Polish.
  const Case cases[] = {
      {"nothing stored", EngPol, -1, -1, -1, kLangPolish},
      {"Russian is neither side", EngPol, 6, -1, -1, kLangPolish},
      {"only the machine root", EngPol, -1, -1, 1, kLangEnglish},
      {"the user's product key first", EngPol, -1, 0, 1, kLangPolish},
      {"the mode key first", PolEng, 1, 0, 0, kLangEnglish},
      {"out of range", EngPol, 300, -1, -1, kLangPolish},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    UseInMemoryRegistry();
    // -1 leaves out the key as well as the value, which is not the same as a stored 0, since that
    // means Polish.
    if (c.modeKey >= 0) {
      WriteInteger(HKEY_CURRENT_USER, ModeRegistryKeys(15, c.mode), "JezykInterfejsu", c.modeKey);
    }
    if (c.userProduct >= 0) {
      WriteInteger(HKEY_CURRENT_USER, product, "JezykInterfejsu", c.userProduct);
    }
    if (c.machineProduct >= 0) {
      WriteInteger(HKEY_LOCAL_MACHINE, product, "JezykInterfejsu", c.machineProduct);
    }
    auto s = Started(c.mode);
    EXPECT_EQ(s->JezykInterfejsu, c.expected);
    EXPECT_EQ(InterfaceLang, c.expected);
    EXPECT_EQ(LabelLang, c.expected);
    // The texts follow the language.
    EXPECT_EQ(s->Texts.Text(134),
              c.expected == kLangEnglish ? "Please wait..." : "Proszę czekać..."_cp1250);
  }
}

TEST_F(SettingsTest, AStoredLanguageOfTheWrongTypeIsPassedOverWithALogLine) {
  std::vector<std::string> log;
  SetLogHook([&log](std::string_view line) { log.emplace_back(line); });
  TRegistry reg;
  ASSERT_TRUE(reg.OpenKey("\\" + ModeRegistryKeys(15, EngPol), true));
  reg.WriteString("JezykInterfejsu", "1");
  WriteInteger(HKEY_LOCAL_MACHINE, std::string(ProductRegistryKeys(15)), "JezykInterfejsu", 1);
  EXPECT_EQ(Started(EngPol)->JezykInterfejsu, kLangEnglish);
  // The text "1" read as a number would also give English, so it is this line that shows the mode
  // key was passed over and the machine's value used.
  EXPECT_EQ(log.size(), 1u);
}

TEST_F(SettingsTest, HiddenStartOnlyInTheDictionaryModesAndOnlyWithLowerCaseM) {
  struct Case {
    TWorkingMode mode;
    std::vector<std::string> args;
    bool hidden;
  };
  // The switch is found as the first or the second argument; behind "a" and "b" it is the third
  // and has no effect. The comparison is case-sensitive, and the translator modes ignore the
  // switch.
  const Case cases[] = {
      {SlZewEngPol, {"/m"}, true},
      {SlZewPolEng, {"/slzewpl", "/m"}, true},
      {SlZewEngPol, {"/M"}, false},
      {SlZewEngPol, {"a", "b", "/m"}, false},
      {SlZewEngPol, {}, false},
      {EngPol, {"/m"}, false},
      {PolEng, {"/transpl", "/m"}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.mode << " " << c.args.size());
    EXPECT_EQ(Started(c.mode, c.args)->StartHidden, c.hidden);
  }
}

TEST_F(SettingsTest, DefaultsOfAStart) {
  auto s = Started(PolEng);
  ASSERT_EQ(s->TranslationModes.size(), 13u);
  for (std::size_t i = 0; i < s->TranslationModes.size(); ++i) {
    // Each mode's number equals its position, 0 to 12, so a stored mode can serve directly as an
    // index.
    EXPECT_EQ(s->TranslationModes[i].Mode, i);
  }
  ASSERT_EQ(s->Profiles.Count(), 71);
  // Profiles are not listed in the order of their codes: position 1 has code 59. Names stay empty
  // until NameProfiles runs.
  EXPECT_EQ(s->Profiles.GetProfile(1)->Code, 59);
  EXPECT_EQ(s->Profiles.GetProfile(1)->Name, "");
  EXPECT_EQ(s->Profiles.GetActiveDomains(), TDomainSet::Of(0));

  EXPECT_EQ(s->DomyslneRozszerzenie, "_en");
  // This start also moves the global mode to EngPol; s keeps the values of its own start in
  // PolEng.
  EXPECT_EQ(Started(EngPol)->DomyslneRozszerzenie, "_pl");

  EXPECT_EQ(s->CzcionkaSlownika, (TFont{"Arial", 12, kDefaultCharset, 0, clBlack}));
  EXPECT_EQ(s->CzcionkaListySlow, s->CzcionkaInterfejsu);
  EXPECT_EQ(s->WieloznaczneCzcionka.Color, clTeal);
  EXPECT_EQ(s->CyrillicFontName, "Arial");  // no window layer to ask

  EXPECT_TRUE(s->KeyMapEnabled[kLangPolish]);
  EXPECT_FALSE(s->KeyMapEnabled[kLangEnglish]);
  ASSERT_EQ(s->KeyMapLines[kLangPolish][0].size(), 9u);
  EXPECT_EQ(s->KeyMapLines[kLangPolish][0][3], "Ctrl+Alt+L");
  EXPECT_EQ(s->KeyMapChoice[kLangRussian], 1);

  EXPECT_EQ(s->OpenFormats.Count(), 6);
  EXPECT_EQ(s->SaveFormats.Count(), 6);
  // The path ends in a slash because file names are simply appended to it. The start also creates
  // the folder.
  EXPECT_EQ(s->DataFolder, (home / "data" / "Selvane3").string() + "/");
  EXPECT_TRUE(fs::is_directory(s->DataFolder));
}

TEST_F(SettingsTest, CyrillicFaceIsTheFirstThatHasTheCharacterSet) {
  SetWorkingMode(EngPol);
  TTransUstawienia s;
  std::vector<std::string> asked;
  // InitDefaults asks this hook, so it has to be in place before the call, and Started, which
  // makes its own object, cannot be used.
  s.WindowHooks.FontSupportsCharset = [&](std::string_view face, std::string_view charset) {
    asked.emplace_back(face);
    return charset == "RUSSIAN_CHARSET" && face == "Times New Roman";
  };
  s.InitDefaults({});
  EXPECT_EQ(s.CyrillicFontName, "Times New Roman");
  // Only the third face has the character set. The list of questions shows that the search goes in
  // this order and ends at the first match.
  EXPECT_EQ(asked, (std::vector<std::string>{"Arial", "Tahoma", "Times New Roman"}));
  EXPECT_EQ(s.DefaultFontName, "Arial");  // English is not Russian
}

TEST_F(SettingsTest, TitleAndIconOfTheModeGoToTheWindowLayer) {
  SetWorkingMode(SlZewPolEng);
  TTransUstawienia s;
  std::string title, icon;
  s.WindowHooks.SetTitleAndIcon = [&](const std::string& t, std::string_view i) {
    title = t;
    icon = i;
  };
  s.InitDefaults({});
  // Narrow texts such as the title are held in code page 1250, hence the suffix on the literal.
  EXPECT_EQ(title, "Słownik polsko-angielski 3"_cp1250);
  EXPECT_EQ(icon, "SLPLEN");
}

TEST_F(SettingsTest, NewDocumentsTakeTheFirstNumberFreeForBothNames) {
  auto s = Started(EngPol);
  // Only the second name of number 1 is taken. A new pair must share its number, so both sides
  // move on to 2.
  testing::WriteFileBytes(home / "Dokument1_pl.rtf", "x");
  s->Documents[0].Modified = true;
  s->Documents[1].HasFile = true;
  // -1 renews both sides and clears their flags; a side's number renews that side alone.
  s->NewDocument(-1);
  EXPECT_EQ(s->Documents[0].FileName, "Dokument2.rtf");
  EXPECT_EQ(s->Documents[1].FileName, "Dokument2_pl.rtf");
  EXPECT_FALSE(s->Documents[0].Modified);
  EXPECT_FALSE(s->Documents[1].HasFile);
  EXPECT_EQ(s->Documents[0].Lang, kLangEnglish);
  EXPECT_EQ(s->Documents[1].Lang, kLangPolish);
  EXPECT_EQ(s->Documents[1].Format, 2);

  testing::WriteFileBytes(home / "Dokument2.rtf", "x");
  s->NewDocument(1);
  // Number 2 is refused because Dokument2.rtf exists, although that is the other side's name. Side
  // 1 gets 3, and from here the two sides have different numbers.
  EXPECT_EQ(s->Documents[1].FileName, "Dokument3_pl.rtf");
  EXPECT_EQ(s->Documents[0].FileName, "Dokument2.rtf");  // side 0 untouched
}

TEST_F(SettingsTest, InterfaceLanguageNamesProfilesFormatsAndModes) {
  auto s = Started(EngPol);
  // A profile beyond the 71 defaults, at position 71. Naming must give the defaults their texts
  // and leave this name alone.
  s->Profiles.AddProfile("moje", 200);
  s->NameProfiles();
  s->NameFileFormats();
  s->NameTranslationModes();
  EXPECT_EQ(s->Profiles.GetProfile(6)->Name, "biologia");  // code 3
  EXPECT_EQ(s->Profiles.GetProfile(0)->Name, "zwykły"_cp1250);
  EXPECT_EQ(s->Profiles.GetProfile(71)->Name, "moje");
  // Only the first 37 characters are compared, which is the first format with its pattern, so
  // later formats can change without failing this test.
  EXPECT_EQ(s->SaveFormats.BuildFilter().substr(0, 37), "Tekst sformatowany RTF (*.rtf)|*.rtf|");
  EXPECT_EQ(s->OpenFormats.BuildFilter().substr(0, 45),
            "Wszystkie dokumenty (*.rtf;*.txt)|*.rtf;*.txt");
  EXPECT_EQ(s->TranslationModes[1].Name, "&analiza kolejnych zdań"_cp1250);
  // The name is kept twice, in code page 1250 and in UTF-16, and naming has to fill both.
  EXPECT_EQ(s->TranslationModes[1].NameW, u"&analiza kolejnych zdań");

  // Missing default profiles come back, named.
  s->Profiles.Clear();
  s->NameProfiles();
  EXPECT_EQ(s->Profiles.Count(), 71);
  EXPECT_EQ(s->Profiles.GetProfile(70)->Name, "zoologia");
}

TEST_F(SettingsTest, DomainLinksApplyToTheDefaultProfilesAfterALoad) {
  auto s = Started(EngPol);
  // As a load leaves them: stored codes and contents that the links replace.
  s->Profiles.GetProfile(0)->Code = 44;
  s->Profiles.GetProfile(5)->Contains = TDomainSet::Of(1, 2, 3);  // code 2
  s->Profiles.AddProfile("own", 3);
  s->ApplyProfileDomainLinks();
  // A default profile's code follows from its position, so the stored 44 gives way to 0.
  EXPECT_EQ(s->Profiles.GetProfile(0)->Code, 0);
  EXPECT_EQ(s->Profiles.GetProfile(0)->Contains, TDomainSet::Of(0));
  // The stored contents 1, 2 and 3 are replaced and not merged: code 2 is left with itself alone.
  EXPECT_EQ(s->Profiles.GetProfile(5)->Contains, TDomainSet::Of(2));
  EXPECT_EQ(s->Profiles.GetProfile(71)->Contains, TDomainSet::Of(3, 4, 44, 48));
}

TEST_F(SettingsTest, ASnapshotKeepsTheValuesOfItsMoment) {
  auto s = Started(EngPol);
  s->ApplyProfileDomainLinks();  // as after a load
  s->SetTranslationMode(5);
  s->ZaimekYou = 3;
  s->Profiles.SelectDomains(TDomainSet::Of(59));
  const TTranslationSnapshot snapshot = TakeTranslationSnapshot(*s);
  // From here on the object changes again, and work that holds the snapshot must not notice.
  s->SetTranslationMode(8);
  s->ZaimekYou = 0;
  s->Profiles.SelectDomains(TDomainSet::Of(0));
  EXPECT_EQ(snapshot.TrybPracy, 5);
  EXPECT_EQ(snapshot.ZaimekYou, 3);
  // Only 59 was selected; 30 comes with it through the links applied above.
  EXPECT_EQ(snapshot.ActiveDomains, TDomainSet::Of(30, 59));
  EXPECT_EQ(s->TrybPracy, 8);
}

TEST_F(SettingsTest, SettersFireTheirEventsAndTheModeSetterRefusesModesNotOffered) {
  TTransUstawienia s;
  std::vector<std::string> fired;
  // Builds one recorder for each event. name is captured by value because the parameter is gone by
  // the time the event fires.
  const auto note = [&fired](const char* name) {
    return [&fired, name](TTransUstawienia&) { fired.emplace_back(name); };
  };
  s.OnTranslationModeChange = note("mode");
  s.OnToolbarChange = note("toolbar");
  s.OnIconPanelChange = note("icons");
  s.OnLayoutChange = note("layout");
  s.OnAutosaveChange = note("autosave");
  s.OnLetterBarChange = note("letters");
  s.OnStayOnTopChange = note("top");
  // The modes on offer are 0 to 12, so 13 and 40 change nothing and fire nothing, while 12, the
  // last one, is accepted below.
  s.SetTranslationMode(13);
  s.SetTranslationMode(40);
  EXPECT_EQ(s.TrybPracy, 0);
  s.SetTranslationMode(12);
  s.SetToolbarVisible(false);
  s.SetIconPanelVisible(true);
  s.SetHorizontalView(false);
  s.SetDictionaryPane(2);
  s.SetAutosave(true);
  s.SetAutosaveMinutes(3);
  s.SetLetterBarVisible(true);
  s.SetStayOnTop(true);
  // "icons" is absent because SetIconPanelVisible(true) has no effect here: IkonyGraficzne stays
  // false and no event fires. "layout" and "autosave" appear twice because two setters share each
  // of these events.
  EXPECT_EQ(fired, (std::vector<std::string>{"mode", "toolbar", "layout", "layout", "autosave",
                                             "autosave", "letters", "top"}));
  EXPECT_EQ(s.TrybPracy, 12);
  EXPECT_FALSE(s.IkonyGraficzne);
  EXPECT_EQ(s.SlownikWOknie, 2);
  EXPECT_TRUE(s.Autozapis);
  EXPECT_EQ(s.AutozapisTimeMin, 3);
}

TEST_F(SettingsTest, HandlersRunInOrderAndOneThatThrowsStopsTheRest) {
  TTransUstawienia s;
  std::string order;
  s.AddLoadedHandler([&] { order += "a"; });
  s.AddLoadedHandler([&] { throw std::runtime_error("window gone"); });
  s.AddLoadedHandler([&] { order += "c"; });
  // The exception reaches the caller and the walk ends there, so work that must happen in any case
  // cannot be placed behind a handler that may throw.
  EXPECT_THROW(TTransUstawienia::CallHandlers(s.LoadedHandlers), std::runtime_error);
  EXPECT_EQ(order, "a");
}

TEST_F(SettingsTest, WithoutADialogQuestionsGetTheHarmlessAnswerAndAreLogged) {
  TTransUstawienia s;
  std::vector<std::string> log;
  SetLogHook([&log](std::string_view line) { log.emplace_back(line); });
  // Without a hook the second argument, the kind, picks the answer: 6 for kind 0, 2 for kind 2 and
  // 0 for kind 3. Callers therefore get a definite result even when nobody can be asked.
  EXPECT_EQ(s.Ask(u"Błąd", 0, 2), 6);
  EXPECT_EQ(s.Ask(u"Zapisać?", 2, 2), 2);
  EXPECT_EQ(s.Ask(u"Proszę czekać...", 3, 2), 0);
  EXPECT_EQ(log.front(), "Błąd");  // UTF-8
  // Once a hook is set, its answer is returned as it is: kind 1 gives 7 here.
  s.WindowHooks.Ask = [](std::u16string_view, int kind, int) { return kind == 1 ? 7 : 6; };
  EXPECT_EQ(s.Ask(u"Tak?", 1, 0), 7);
}

}  // namespace
}  // namespace zendra
