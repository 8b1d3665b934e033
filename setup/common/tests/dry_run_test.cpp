// A dry run goes through the same code as the real run: it changes nothing
// and lists exactly what the real run then does.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>

#include "setup/common/host_folders.h"
#include "setup/common/host_registry.h"
#include "setup/common/host_templates.h"
#include "setup/common/setup_actions.h"
#include "setup_fixture.h"

namespace zendra {
namespace {

using setuptest::SetupTest;
namespace fs = std::filesystem;

// Sets up a machine on which Word, Excel, Outlook and browser button changes all have something to
// do, and can take a picture of its whole state for comparison.
class DryRunTest : public SetupTest {
 protected:
  DryRunTest() {
    // Word 9.0 has no path and takes the default folder, while 10.0 names its own, so templates go
    // to two folders.
    MakeKey(HKEY_CURRENT_USER, std::string(kOfficeKey) + "\\9.0\\Word");
    SetString(HKEY_CURRENT_USER, std::string(kOfficeKey) + "\\10.0\\Word\\Options", "STARTUP-PATH",
              (Home / "word xp").string());
    // Excel counts as found only when both its own key and the Common key of the same version are
    // there.
    MakeKey(HKEY_CURRENT_USER, std::string(kOfficeKey) + "\\11.0\\Excel");
    MakeKey(HKEY_CURRENT_USER, std::string(kOfficeKey) + "\\11.0\\Common");
    for (const char* f :
         {"VelmorMivax.dot", "VelmorMivaxe.dot", "VelmorMivax.xla", "VelmorMivaxe.xla"})
      MakeFile(InstallFolder() + f, f);
    // Source is declared at the end of the class but is already set here, since members are
    // initialised before the constructor's body runs.
    for (const char* f : {"mivaxie_tlumacz.ico", "mivaxie_tlumacz.htm", "mivaxie_tlumacz2.ico",
                          "mivaxie_tlumacz2.htm", "mivaxie_opcje.ico", "mivaxie_opcje.htm"})
      MakeFile(Source + f, f);
  }

  // Every file and folder under the home with its content, and the registry.
  std::map<std::string, std::string> Snapshot() const {
    // Content is compared, not times: a file rewritten with the same bytes would look unchanged.
    // The registry lines share the map with the paths, so one comparison covers both.
    std::map<std::string, std::string> state;
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(Home.path())) {
      state[e.path().string()] = e.is_regular_file() ? testing::ReadFileBytes(e.path()) : "<dir>";
    }
    for (const std::string& line : RegistryLines()) state[line] = "<reg>";
    return state;
  }

  const std::string Source = (Home / "source").string() + "/";
};

TEST_F(DryRunTest, EachPhaseListsWhatTheRealRunDoes) {
  using TPhase = std::function<bool(TSetupActions&)>;
  const std::string install = InstallFolder();
  // The phases build on each other: the switch to English needs the Polish templates that the real
  // run of the first phase left behind.
  const std::pair<const char*, TPhase> phases[] = {
      {"install for Polish",
       [&](TSetupActions& a) {
         bool ok = InstallWordTemplates(15, kLangPolish, install, a);
         // The call stands before "&& ok", so it is made even after an earlier failure and its
         // changes still get listed.
         ok = InstallExcelAddins(15, kLangPolish, install, a) && ok;
         ok = AddIEExtensions(15, kLangPolish, Source, true, install, a) && ok;
         // Here the order is the other way round: the add-in is added only when the removal
         // succeeded.
         ok = RemoveOutlookAddin(15, a) && AddOutlookAddin(15, kLangPolish, a) && ok;
         return ok;
       }},
      {"switch to English",
       [&](TSetupActions& a) {
         // The empty folder means every startup folder, and true limits the removal to the Polish
         // templates.
         bool ok = RemoveWordTemplates(15, "", true, kLangPolish, install, a);
         ok = InstallWordTemplates(15, kLangEnglish, install, a) && ok;
         ok = AddIEExtensions(15, kLangEnglish, Source, true, install, a) && ok;
         return ok;
       }},
      {"remove everything",
       [&](TSetupActions& a) {
         bool ok = RemoveWordTemplates(15, "", false, kLangPolish, install, a);
         ok = RemoveExcelAddins(15, "", false, kLangPolish, install, a) && ok;
         ok = RemoveOutlookAddin(15, a) && ok;
         ok = RemoveIEExtensions(15, install, true, a) && ok;
         return ok;
       }},
  };
  for (const auto& [name, phase] : phases) {
    SCOPED_TRACE(name);
    const auto before = Snapshot();
    // The dry run has to come first, while the state is still the one the real run will start
    // from.
    TRecordingSetupActions dry{{Home.path()}};
    EXPECT_TRUE(phase(dry));
    EXPECT_EQ(Snapshot(), before);
    EXPECT_FALSE(dry.Changes().empty());

    TSetupActions real{{Home.path()}};
    EXPECT_TRUE(phase(real));
    // The lists are compared as vectors, so the order of the changes counts as well as their text.
    EXPECT_EQ(real.Changes(), dry.Changes());
    // Shows that the phase had real work to do; otherwise the unchanged picture after the dry run
    // would prove nothing.
    EXPECT_NE(Snapshot(), before);
  }
  // What the last phase left: the installation, the sources and empty keys.
  EXPECT_FALSE(IEExtensionsInstalled(15));
  EXPECT_FALSE(OutlookAddinInstalled(15));
  std::vector<std::string> list;
  ListWordStartupFolders(list);
  // Without this the loop below would pass on an empty list and check nothing.
  ASSERT_EQ(list.size(), 2u);
  for (const std::string& entry : list)
    EXPECT_FALSE(WordTemplatesInstalled(15, HostEntryFolder(entry)));
  // The button files were copied into the installation and go again, while the templates belong to
  // it and stay.
  EXPECT_FALSE(fs::exists(install + "mivaxie_opcje.ico"));
  EXPECT_TRUE(fs::exists(install + "VelmorMivax.dot"));
}

TEST_F(DryRunTest, TheListingNamesEachChange) {
  TRecordingSetupActions dry{{Home.path()}};
  ASSERT_TRUE(AddOutlookAddin(15, kLangEnglish, dry));
  ASSERT_TRUE(InstallExcelAddins(15, kLangEnglish, InstallFolder(), dry));
  const std::string key = "HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Office\\Outlook\\Addins";
  const std::string xlstart = DataFolder() + "Microsoft/Excel/XLSTART";
  // The texts are in code page 1250, where B3 is ł and B9 is ą. The literal is split after B9
  // because the following "c" is a hex digit and would be read as part of the escape. The missing
  // levels above XLSTART give a single "make folder" line.
  EXPECT_EQ(dry.Changes(),
            (std::vector<std::string>{
                "create key " + key,
                "create key " + key + "\\MivaxCommOutlook.VelmorCommOutlookEn",
                "write " + key +
                    "\\MivaxCommOutlook.VelmorCommOutlookEn\\FriendlyName = "
                    "\"Dodatek t\xB3umacz\xB9"
                    "cy angielsko-polski Velmor\"",
                "write " + key +
                    "\\MivaxCommOutlook.VelmorCommOutlookEn\\Description = "
                    "\"Dodatek t\xB3umacz\xB9"
                    "cy angielsko-polski Velmor\"",
                "write " + key + "\\MivaxCommOutlook.VelmorCommOutlookEn\\LoadBehavior = 3",
                "make folder " + xlstart,
                "copy " + InstallFolder() + "VelmorMivaxe.xla -> " + xlstart + "/VelmorMivaxe.xla",
            }));
}

}  // namespace
}  // namespace zendra
