/*
 * Installs Word templates and Excel add-ins into the startup folders found in the registry, then
 * removes them again. Files are told apart by their content, which says whether a copy came from
 * the installation or belongs to the user. The tests check that user files are left in place, that
 * failures are reported without stopping the other folders, and that deletion keeps to the allowed
 * folders.
 */
#include "setup/common/host_templates.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "setup/common/host_folders.h"
#include "setup_fixture.h"

namespace zendra {
namespace {

using setuptest::SetupTest;
namespace fs = std::filesystem;

// Word 97 with a startup folder of its own (not made yet) and Word 2000 on
// the default folder; the installation holds the four files.
class HostTemplatesTest : public SetupTest {
 protected:
  // Word97 and the other members are set before this body runs, so their declaration further down
  // does no harm. Both Excel keys are needed for Excel 2000 to be found.
  HostTemplatesTest() {
    SetString(HKEY_CURRENT_USER, std::string(kOfficeKey) + "\\8.0\\Word\\Options", "STARTUP-PATH",
              Word97);
    MakeKey(HKEY_CURRENT_USER, std::string(kOfficeKey) + "\\9.0\\Word");
    MakeKey(HKEY_CURRENT_USER, std::string(kOfficeKey) + "\\9.0\\Excel");
    MakeKey(HKEY_CURRENT_USER, std::string(kOfficeKey) + "\\9.0\\Common");
    for (const char* file :
         {"VelmorMivax.dot", "VelmorMivaxe.dot", "VelmorMivax.xla", "VelmorMivaxe.xla"}) {
      // Each file holds its own name, so a copy of the wrong template would be noticed.
      MakeFile(InstallFolder() + file, std::string("the installation's ") + file);
    }
  }
  std::string Installed(const std::string& File) const { return "the installation's " + File; }
  // The content of a file; "-" when it is not there.
  static std::string Content(const std::string& Path) {
    return fs::exists(Path) ? testing::ReadFileBytes(Path) : "-";
  }

  const std::string Word97 = (Home / "word97").string();
  const std::string Startup = DataFolder() + "Microsoft/Word/Startup";
  const std::string Xlstart = DataFolder() + "Microsoft/Excel/XLSTART";
  // The whole home may be deleted from. The object lives as long as one test, so its list of
  // changes grows over the steps.
  TSetupActions Actions{{Home.path()}};
};

TEST_F(HostTemplatesTest, InstallCopiesTheLanguagesTemplateIntoEveryStartupFolder) {
  EXPECT_TRUE(InstallWordTemplates(15, kLangPolish, InstallFolder(), Actions));
  // The Word 97 folder did not exist, so the installation must also have made it.
  for (const std::string& folder : {Word97, Startup}) {
    SCOPED_TRACE(folder);
    EXPECT_EQ(Content(folder + "/VelmorMivax.dot"), Installed("VelmorMivax.dot"));
    EXPECT_EQ(Content(folder + "/VelmorMivaxe.dot"), "-");
    EXPECT_TRUE(WordTemplatesInstalled(15, folder));
    // The check goes by product: the files of 15 do not count for 16.
    EXPECT_FALSE(WordTemplatesInstalled(16, folder));
  }
  EXPECT_FALSE(WordTemplatesInstalled(15, Xlstart));

  EXPECT_TRUE(InstallExcelAddins(15, kLangEnglish, InstallFolder(), Actions));
  EXPECT_EQ(Content(Xlstart + "/VelmorMivaxe.xla"), Installed("VelmorMivaxe.xla"));
  EXPECT_TRUE(ExcelAddinsInstalled(15, Xlstart));
  EXPECT_FALSE(ExcelAddinsInstalled(15, Startup));
}

TEST_F(HostTemplatesTest, ATemplateThereIsLeftAndAMissingSourceCopiesNothing) {
  MakeFile(Startup + "/VelmorMivax.dot", "the user's own");
  // A file already in place is no failure, and the other folder still gets its copy.
  EXPECT_TRUE(InstallWordTemplates(15, kLangPolish, InstallFolder(), Actions));
  EXPECT_EQ(Content(Startup + "/VelmorMivax.dot"), "the user's own");
  EXPECT_EQ(Content(Word97 + "/VelmorMivax.dot"), Installed("VelmorMivax.dot"));

  fs::remove(InstallFolder() + "VelmorMivaxe.dot");
  // The list still holds the earlier installation, so only its growth can show that nothing was
  // asked for.
  const std::size_t changes = Actions.Changes().size();
  EXPECT_FALSE(InstallWordTemplates(15, kLangEnglish, InstallFolder(), Actions));
  EXPECT_EQ(Actions.Changes().size(), changes);
  EXPECT_EQ(Content(Startup + "/VelmorMivaxe.dot"), "-");
  // A language without a template has nothing to install.
  EXPECT_TRUE(InstallWordTemplates(15, kLangGerman, InstallFolder(), Actions));
  EXPECT_TRUE(InstallWordTemplates(300, kLangPolish, InstallFolder(), Actions));
}

TEST_F(HostTemplatesTest, RemovalDeletesOnlyTheInstallationsCopies) {
  ASSERT_TRUE(InstallWordTemplates(15, kLangPolish, InstallFolder(), Actions));
  ASSERT_TRUE(InstallWordTemplates(15, kLangEnglish, InstallFolder(), Actions));

  // One folder, one language.
  EXPECT_TRUE(RemoveWordTemplates(15, Startup, true, kLangEnglish, InstallFolder(), Actions));
  EXPECT_EQ(Content(Startup + "/VelmorMivaxe.dot"), "-");
  EXPECT_EQ(Content(Startup + "/VelmorMivax.dot"), Installed("VelmorMivax.dot"));
  EXPECT_EQ(Content(Word97 + "/VelmorMivaxe.dot"), Installed("VelmorMivaxe.dot"));

  // Every startup folder, every language; a copy the user changed stays.
  MakeFile(Word97 + "/VelmorMivax.dot", "changed by the user");
  // The changed file makes the result false, but the rest is still removed. With false the
  // language is not looked at: Polish is passed, yet the English copy goes too.
  EXPECT_FALSE(RemoveWordTemplates(15, "", false, kLangPolish, InstallFolder(), Actions));
  EXPECT_EQ(Content(Word97 + "/VelmorMivax.dot"), "changed by the user");
  EXPECT_EQ(Content(Word97 + "/VelmorMivaxe.dot"), "-");
  EXPECT_EQ(Content(Startup + "/VelmorMivax.dot"), "-");
  EXPECT_FALSE(WordTemplatesInstalled(15, Startup));
  // The folder is empty of templates by now, and having nothing to remove is a success.
  EXPECT_TRUE(RemoveWordTemplates(15, Startup, false, kLangPolish, InstallFolder(), Actions));
}

TEST_F(HostTemplatesTest, AFileOutsideTheAllowedFoldersIsLeftAndReported) {
  ASSERT_TRUE(InstallWordTemplates(15, kLangPolish, InstallFolder(), Actions));
  // The copy matches the installation's, so it would be removed, but the startup folder is not
  // among the folders allowed here. The refusal comes back as false.
  TSetupActions onlyInstallation{{InstallFolder()}};
  EXPECT_FALSE(
      RemoveWordTemplates(15, Startup, false, kLangPolish, InstallFolder(), onlyInstallation));
  EXPECT_EQ(Content(Startup + "/VelmorMivax.dot"), Installed("VelmorMivax.dot"));
  ASSERT_FALSE(Log.empty());
  EXPECT_NE(Log.back().find("outside"), std::string::npos) << Log.back();

  // A link inside an allowed folder goes, not the file it points to.
  const std::string link = InstallFolder() + "link.dot";
  // The target lies outside the allowed folder. Were the link followed, the deletion would be
  // refused; judged by the place of the link itself, it is carried out.
  fs::create_symlink(Startup + "/VelmorMivax.dot", link);
  EXPECT_TRUE(onlyInstallation.DeleteFile(link));
  EXPECT_FALSE(fs::is_symlink(link));
  EXPECT_EQ(Content(Startup + "/VelmorMivax.dot"), Installed("VelmorMivax.dot"));
  // A path that climbs out of an allowed folder is judged by where it ends.
  EXPECT_FALSE(onlyInstallation.DeleteFile(InstallFolder() + "../data/Microsoft/Word/Startup/"
                                                             "VelmorMivax.dot"));
  EXPECT_EQ(Content(Startup + "/VelmorMivax.dot"), Installed("VelmorMivax.dot"));
}

}  // namespace
}  // namespace zendra
