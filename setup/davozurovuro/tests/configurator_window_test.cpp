// The configurator's window over an in-memory registry and temporary
// folders: the host list and its ticks, the language switch, and the update
// with its dry run and report.
#include <gtest/gtest.h>

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <filesystem>
#include <map>

#include "foundation/install_dir.h"
#include "foundation/product_identity.h"
#include "foundation/registry.h"
#include "qt_application.h"
#include "setup/common/host_folders.h"
#include "setup/common/host_registry.h"
#include "setup/davozurovuro/configurator_hosts.h"
#include "setup/davozurovuro/instal_dm.h"
#include "setup/davozurovuro/main_davozurovuro.h"
#include "setup/ui/question_dialog.h"
#include "setup_fixture.h"

namespace zendra {
namespace {

using setuptest::SetupTest;
namespace fs = std::filesystem;

// Holds a window that is built but not shown. Tests lay out their files and registry keys first
// and then call FormShow themselves, so the list reflects exactly what they prepared.
class ConfiguratorTest : public SetupTest {
 protected:
  // The members, the window among them, are built before this body runs. That is early enough,
  // because the host list, the ticks and the stored language are read in FormShow, after the
  // product id and the installation folder have been set here.
  ConfiguratorTest() {
    SetAppId(15, 3, 0, 0);
    const auto value = ProductInstallDirValue(15, InstallFolder());
    SetString(HKEY_CURRENT_USER, value->Key, value->Name, value->Data);
  }

  // Stores the language as an integer, creating the key when needed. A failed ASSERT_TRUE leaves
  // only this helper, not the test that called it.
  void SetLanguageValue(std::int32_t Value) {
    TRegistry registry;
    registry.SetRootKey(HKEY_CURRENT_USER);
    ASSERT_TRUE(registry.OpenKey("\\SOFTWARE\\Velmor\\Dravolt3", true));
    registry.WriteInteger("JezykInterfejsu", Value);
  }

  // Each file's content carries its own name, so a test can tell an installed copy from a file of
  // the same name that was there before.
  void PlaceHostFiles() {
    for (const char* f :
         {"VelmorMivax.dot", "VelmorMivaxe.dot", "VelmorMivax.xla", "VelmorMivaxe.xla"})
      MakeFile(InstallFolder() + f, std::string("installed ") + f);
  }

  QStringList Items() const {
    QStringList items;
    for (int i = 0; i < Window.clbKonfig->count(); ++i) items << Window.clbKonfig->item(i)->text();
    return items;
  }
  std::vector<bool> Ticks() const {
    std::vector<bool> ticks;
    for (int i = 0; i < Window.clbKonfig->count(); ++i)
      ticks.push_back(Window.clbKonfig->item(i)->checkState() == Qt::Checked);
    return ticks;
  }
  // Changes the row in the window only; nothing reaches the host until Update runs.
  void Tick(int Row, bool On) {
    Window.clbKonfig->item(Row)->setCheckState(On ? Qt::Checked : Qt::Unchecked);
  }

  // Runs the update answering the dry-run list with Answer (6 OK, 7 Cancel)
  // and the report with OK; the texts shown, in order.
  QStringList Update(int Answer) {
    QStringList shown;
    // The text is added before the size is tested, so the first dialog, the dry-run list, sees
    // size 1 and gets Answer, and the report after it gets yes. A cancelled update thus returns
    // one text and a finished one two. The callback refers to the local list, so it is meant to
    // run only within the click below.
    Question.OnShown = [&](setup::TfrmPytanie& d) {
      shown << d.lblPytanie->text();
      return shown.size() == 1 ? Answer : setup::kAskYes;
    };
    Window.btnUpdateClick();
    return shown;
  }

  // Every file under the home with its content, and the registry.
  std::map<std::string, std::string> Snapshot() const {
    // Paths and registry lines share one map, and folders are entered too, so an empty folder left
    // behind or a changed registry value shows up as a difference as well.
    std::map<std::string, std::string> state;
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(Home.path()))
      state[e.path().string()] = e.is_regular_file() ? testing::ReadFileBytes(e.path()) : "<dir>";
    for (const std::string& line : RegistryLines()) state[line] = "<reg>";
    return state;
  }

  const std::string Startup = DataFolder() + "Microsoft/Word/Startup";
  // The windows need the application first.
  const bool App = (testing::TestApplication(), true);
  setup::TfrmPytanie Question;
  TdmInstal Data;
  // Comes last because it keeps references to Question and Data, which must be built before it and
  // outlive it.
  TfrmMainDavozurovuro Window{Question, Data};
};

TEST_F(ConfiguratorTest, WithoutHostKeysTheListHasTheBrowserWordAndMail) {
  Window.FormShow();
  EXPECT_EQ(Items(), (QStringList{u"Microsoft Internet Explorer"_qs,
                                  u"Microsoft Word (nie znaleziono)"_qs, u"Microsoft Outlook"_qs}));
  EXPECT_EQ(Ticks(), (std::vector<bool>{false, false, false}));
  EXPECT_EQ(Window.Language(), kLangPolish);
  EXPECT_TRUE(Window.btnJezyk1->isChecked());
  EXPECT_EQ(Window.btnUpdate->text(), u"Uaktualnij"_qs);
  EXPECT_EQ(Window.lblJezyk->text(), u"Język / Language:"_qs);
  EXPECT_EQ(Window.btnJezyk1->x(), Window.lblJezyk->x() + Window.lblJezyk->width() + 4);

  // Each tick follows its own test.
  TSetupActions actions{{Home.path()}};
  ASSERT_TRUE(AddOutlookAddin(15, kLangPolish, actions));
  // The English template is enough for the Word row to be ticked, although the window is in
  // Polish: the tick asks whether the product's add-in is there, not in which language.
  MakeFile(Startup + "/VelmorMivaxe.dot");
  // Reads the ticks again without listing the hosts again, so the three rows and their order stay
  // the same.
  Window.FillCheckList();
  EXPECT_EQ(Ticks(), (std::vector<bool>{false, true, true}));
  ASSERT_TRUE(AddIEExtensions(15, kLangPolish, InstallFolder(), false, InstallFolder(), actions));
  Window.FillCheckList();
  EXPECT_EQ(Ticks(), (std::vector<bool>{true, true, true}));
}

TEST_F(ConfiguratorTest, AStoredLanguageOtherThanEnglishGivesPolish) {
  const std::pair<std::int32_t, TLangIndex> cases[] = {
      {1, kLangEnglish}, {0, kLangPolish}, {3, kLangPolish}, {-1, kLangPolish}};
  for (const auto& [stored, expected] : cases) {
    SetLanguageValue(stored);
    EXPECT_EQ(StoredInterfaceLanguage(), expected) << stored;
  }
  // The same value as a string instead of an integer cannot be read as a language, so "1" gives
  // Polish here while the integer 1 gave English above.
  SetString(HKEY_CURRENT_USER, "SOFTWARE\\Velmor\\Dravolt3", "JezykInterfejsu", "1");
  EXPECT_EQ(StoredInterfaceLanguage(), kLangPolish);
}

TEST_F(ConfiguratorTest, EnglishChangesTheTextsAndReadsTheTicksAgain) {
  Window.FormShow();
  TSetupActions actions{{Home.path()}};
  // Added after FormShow, so the window still shows Outlook unticked. The tick expected below can
  // only come from the refill that the language button triggers.
  ASSERT_TRUE(AddOutlookAddin(15, kLangPolish, actions));

  Window.btnJezyk2->click();
  EXPECT_EQ(Window.Language(), kLangEnglish);
  EXPECT_TRUE(Window.btnJezyk2->isChecked());
  EXPECT_TRUE(Window.windowTitle().endsWith(u" - Plug-In configuration"_qs));
  EXPECT_EQ(Window.btnUpdate->text(), u"Update"_qs);
  EXPECT_EQ(Window.btnZamknij->text(), u"Close"_qs);
  EXPECT_TRUE(Window.lblKonfig->text().startsWith(u"Check the plug-ins"_qs));
  EXPECT_EQ(Question.windowTitle(), u"Attention"_qs);
  EXPECT_EQ(Question.btnNie->text(), u"No"_qs);
  // The ticks are read again; the hosts are the same entries.
  EXPECT_EQ(Ticks(), (std::vector<bool>{false, false, true}));
  EXPECT_EQ(Items(), (QStringList{u"Microsoft Internet Explorer"_qs,
                                  u"Microsoft Word (not found)"_qs, u"Microsoft Outlook"_qs}));
  EXPECT_EQ(Window.Hosts().size(), 3u);

  // Only Outlook is ticked at this point. Internet Explorer is unticked and has nothing to remove,
  // which still counts as a success; the Word entry that was not found is the one reported as an
  // error.
  const QStringList shown = Update(setup::kAskYes);
  ASSERT_EQ(shown.size(), 2);
  EXPECT_EQ(Window.LastReport(),
            u"Plug-in for Microsoft Internet Explorer successfully updated.\r"
            "An error occured during updating plug-in for Microsoft Word (not found).\r"
            "Plug-in for Microsoft Outlook successfully updated."_qs);

  Window.btnJezyk1->click();
  EXPECT_EQ(Window.btnUpdate->text(), u"Uaktualnij"_qs);
  EXPECT_EQ(Question.btnNie->text(), u"Nie"_qs);
}

TEST_F(ConfiguratorTest, AWordFolderTickedInEnglishTradesThePolishTemplate) {
  PlaceHostFiles();
  const std::string word97 = (Home / "word 97").string();
  SetString(HKEY_CURRENT_USER, std::string(kOfficeKey) + "\\8.0\\Word\\Options", "STARTUP-PATH",
            word97);
  // Word 2000 has a key but no STARTUP-PATH, so its row stands for the default folder, Startup,
  // while Word 97 has a folder of its own.
  MakeKey(HKEY_CURRENT_USER, std::string(kOfficeKey) + "\\9.0\\Word");
  // The Polish template as installed in both folders, and the English one
  // already in the own folder of Word 97.
  MakeFile(word97 + "/VelmorMivax.dot", "installed VelmorMivax.dot");
  // The content differs from the installed template's, so the check after the update shows whether
  // this file was overwritten.
  MakeFile(word97 + "/VelmorMivaxe.dot", "the user's own copy");
  MakeFile(Startup + "/VelmorMivax.dot", "installed VelmorMivax.dot");
  // With 1 stored FormShow picks English, and the update then works with the English templates.
  // Both Word rows start ticked all the same, because of the Polish ones.
  SetLanguageValue(1);
  Window.FormShow();
  ASSERT_EQ(Items(), (QStringList{u"Microsoft Internet Explorer"_qs, u"Microsoft Word 97"_qs,
                                  u"Microsoft Word 2000"_qs, u"Microsoft Outlook"_qs}));
  EXPECT_EQ(Ticks(), (std::vector<bool>{false, true, true, false}));

  Tick(2, false);  // the default folder keeps nothing
  Update(setup::kAskYes);
  EXPECT_FALSE(fs::exists(word97 + "/VelmorMivax.dot"));
  EXPECT_EQ(testing::ReadFileBytes(word97 + "/VelmorMivaxe.dot"), "the user's own copy");
  EXPECT_FALSE(fs::exists(Startup + "/VelmorMivax.dot"));
  // The English template went into the default folder too, which its own
  // unticked row then emptied again.
  EXPECT_FALSE(fs::exists(Startup + "/VelmorMivaxe.dot"));
  // Word 97 stays ticked through the user's English template alone, its Polish one being gone.
  // Word 2000 lost both and is unticked.
  EXPECT_EQ(Ticks(), (std::vector<bool>{false, true, false, false}));

  // Both ticked in English: the default folder gets the English one.
  Tick(2, true);
  Update(setup::kAskYes);
  EXPECT_EQ(testing::ReadFileBytes(Startup + "/VelmorMivaxe.dot"), "installed VelmorMivaxe.dot");
  EXPECT_EQ(Ticks(), (std::vector<bool>{false, true, true, false}));
}

TEST_F(ConfiguratorTest, AHostThatIsNotFoundGetsNothingAndIsReportedAsNotUpdated) {
  PlaceHostFiles();
  Window.FormShow();
  ASSERT_EQ(Items().value(1), u"Microsoft Word (nie znaleziono)"_qs);
  // A host that was not found fails either way, whether the add-ins are to be put in or taken out.
  // Each update refills the list, so the row is set anew in each round.
  for (const bool ticked : {true, false}) {
    SCOPED_TRACE(ticked ? "ticked" : "not ticked");
    Tick(1, ticked);
    const QStringList shown = Update(setup::kAskYes);
    ASSERT_EQ(shown.size(), 2);
    // The first text is the dry-run list: the default folder must not even be announced as a
    // target, let alone written to.
    EXPECT_FALSE(shown[0].contains(u"Startup"_qs));
    EXPECT_FALSE(fs::exists(Startup + "/VelmorMivax.dot"));
    // The report has its lines in row order, so part 1 belongs to row 1, Word.
    EXPECT_EQ(Window.LastReport().split(u'\r').value(1),
              u"Wystąpił błąd podczas aktualizacji dodatku dla Microsoft Word (nie znaleziono)."_qs);
    EXPECT_FALSE(Ticks()[1]);
  }
}

TEST_F(ConfiguratorTest, FourHostsReportFourLinesAndCancelChangesNothing) {
  // The Excel key brings in the Excel 2000 row; the Common key adds no row of its own.
  MakeKey(HKEY_CURRENT_USER, std::string(kOfficeKey) + "\\9.0\\Excel");
  MakeKey(HKEY_CURRENT_USER, std::string(kOfficeKey) + "\\9.0\\Common");
  Window.FormShow();
  ASSERT_EQ(Items(), (QStringList{u"Microsoft Internet Explorer"_qs,
                                  u"Microsoft Word (nie znaleziono)"_qs,
                                  u"Microsoft Excel 2000"_qs, u"Microsoft Outlook"_qs}));
  for (int row = 0; row < 4; ++row) Tick(row, true);

  // Taken after the rows are ticked and right before the update, so a difference could only come
  // from the cancelled run.
  const auto before = Snapshot();
  const QStringList cancelled = Update(setup::kAskNo);
  ASSERT_EQ(cancelled.size(), 1);
  // Shows that the dry run did list registry changes; without this the equal snapshots below would
  // also hold for an update that had nothing to do.
  EXPECT_TRUE(cancelled[0].contains(u"Software\\Microsoft\\Office\\Outlook\\Addins"_qs));
  EXPECT_TRUE(Window.LastReport().isEmpty());
  EXPECT_EQ(Snapshot(), before);

  // No template or workbook ships: those two hosts fail, in list order.
  const QStringList shown = Update(setup::kAskYes);
  ASSERT_EQ(shown.size(), 2);
  const QStringList lines = Window.LastReport().split(u'\r');
  EXPECT_EQ(lines,
            (QStringList{
                u"Pomyślnie dokonano aktualizacji dodatku dla Microsoft Internet Explorer."_qs,
                u"Wystąpił błąd podczas aktualizacji dodatku dla Microsoft Word (nie znaleziono)."_qs,
                u"Wystąpił błąd podczas aktualizacji dodatku dla Microsoft Excel 2000."_qs,
                u"Pomyślnie dokonano aktualizacji dodatku dla Microsoft Outlook."_qs}));
  EXPECT_FALSE(Window.LastReport().contains(u'\n'));
  EXPECT_TRUE(IEExtensionsInstalled(15));
  EXPECT_TRUE(OutlookAddinInstalled(15));
  // All four rows were ticked before the update. The two that failed come back unticked, since the
  // refill goes by what is installed.
  EXPECT_EQ(Ticks(), (std::vector<bool>{true, false, false, true}));
}

}  // namespace
}  // namespace zendra
