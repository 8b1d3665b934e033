// What the start-up tells the user when it cannot work as usual: a damaged
// settings file is kept aside and replaced by a sound one, and without the
// dictionaries the translate commands are off.
#include "translator/startup_checks.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QToolButton>
#include <filesystem>

#include "configuration/settings.h"
#include "dictionaries/dictionary_files.h"
#include "foundation/product_identity.h"
#include "foundation/registry_store.h"
#include "foundation/tests/temp_folder.h"
#include "program_fixture.h"
#include "translator/main_form.h"
#include "translator/settings_storage.h"

namespace zendra {
namespace {

namespace fs = std::filesystem;

class StartupChecksTest : public testing::ProgramTest {
 protected:
  fs::path UserFile() const { return Home / "config" / "zendra" / "user.reg"; }
  fs::path Kept(const char* Suffix) const {
    fs::path kept = UserFile();
    return kept += Suffix;
  }
  // A program run as after a restart: the windows made afresh, the
  // registry files read by new stores.
  void Restart() {
    FreeForms();
    SetRegistryFiles(UserFile(), ProgramFolder / "system.reg");
    Start();
  }
  bool AskedNaming(const fs::path& Path) const {
    const std::u16string name = QString::fromStdString(Path.string()).toStdU16String();
    for (const std::u16string& text : Asked) {
      if (text.find(name) != std::u16string::npos) return true;
    }
    return false;
  }
};

TEST_F(StartupChecksTest, ADamagedSettingsFileIsKeptAsideAndLaterChangesSurvive) {
  fs::create_directories(UserFile().parent_path());
  const std::string first = "REGEDIT4\n[HKEY_CURRENT_USER\\Software]\n\"x\"=broken\n";
  testing::WriteFileBytes(UserFile(), first);
  Restart();

  // The user is told which file, and where its copy is.
  EXPECT_TRUE(AskedNaming(UserFile()));
  EXPECT_TRUE(AskedNaming(Kept(".damaged")));
  EXPECT_EQ(testing::ReadFileBytes(Kept(".damaged")), first);
  // The load wrote a sound file.
  ASSERT_TRUE(fs::exists(UserFile()));
  EXPECT_FALSE(SetAsideDamagedUserRegistry());

  // A change made now is there after a restart.
  Settings().AddRecentFile("/kept/after/restart.txt");
  ASSERT_TRUE(SaveModeSettings());
  Asked.clear();
  Restart();
  EXPECT_TRUE(Asked.empty());
  ASSERT_FALSE(Settings().RecentFiles.empty());
  EXPECT_EQ(Settings().RecentFiles.front(), "/kept/after/restart.txt");

  // A second damage keeps its own copy beside the first.
  testing::WriteFileBytes(UserFile(), "garbage");
  Restart();
  EXPECT_TRUE(AskedNaming(Kept(".damaged.2")));
  EXPECT_EQ(testing::ReadFileBytes(Kept(".damaged")), first);
  EXPECT_EQ(testing::ReadFileBytes(Kept(".damaged.2")), "garbage");
}

TEST_F(StartupChecksTest, WithoutDictionariesTheUserIsToldAndNothingIsTranslated) {
  Start();
  const THandlerId watch = WatchDictionaryFolder();
  auto* translate = frmMain->Component<QAction>("actTlumacz");
  auto* button = frmMain->Component<QToolButton>("btnTlumacz");

  // The message names the folder.
  EXPECT_TRUE(AskedNaming(fs::path(Dictionaries().ProgramFolder)));
  EXPECT_TRUE(frmMain->DictionariesMissing);
  EXPECT_FALSE(translate->isEnabled());
  EXPECT_FALSE(button->isEnabled());
  // Whatever enables the commands meanwhile, they stay off.
  translate->setEnabled(true);
  EXPECT_FALSE(translate->isEnabled());
  frmMain->redTop->setPlainText(QStringLiteral("a house"));
  frmMain->actTlumaczExecute();
  EXPECT_FALSE(frmMain->Translating);

  // Once the files are there, the next load of the settings turns them on.
  const std::string name(MainDictFiles(AppId, WorkingMode));
  testing::WriteFileBytes(fs::path(Dictionaries().ProgramFolder) / name, "x");
  Asked.clear();
  Settings().LoadedHandlers.Call();
  EXPECT_TRUE(Asked.empty());
  EXPECT_FALSE(frmMain->DictionariesMissing);
  EXPECT_TRUE(translate->isEnabled());
  EXPECT_TRUE(button->isEnabled());
  Settings().LoadedHandlers.Remove(watch);
}

}  // namespace
}  // namespace zendra
