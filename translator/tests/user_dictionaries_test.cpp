// The windows over the list of user dictionaries and over the words not to
// translate, driven as a user would: the rows and buttons of the list, the
// entry dialog's three modes and its refusals, deleting, making current, the
// sorted word list, and saves killed half-way.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>

#include "configuration/settings.h"
#include "configuration/ui/ui_text.h"
#include "dictionaries/dictionary_files.h"
#include "dictionaries/dictionary_set.h"
#include "foundation/dictionary_file.h"
#include "foundation/product_identity.h"
#include "foundation/replace_file.h"
#include "foundation/tests/killed_save.h"
#include "foundation/word_classes.h"
#include "program_fixture.h"
#include "translator/add_word_choices.h"
#include "translator/user_dictionary_entry_dialog.h"
#include "translator/user_dictionary_file.h"
#include "translator/user_dictionary_list.h"
#include "translator/user_edits.h"

namespace zendra {
namespace {

namespace fs = std::filesystem;
using testing::ReadFileBytes;

using testing::WhenModal;

// Drives the list of user dictionaries and the list of words not to translate through their own
// widgets, then checks the rows, the files on disk and the questions asked. The first fixture
// starts with the default dictionary as entry 0, holding two saved words, and tests add further
// entries in the temporary home folder. The entry dialog is modal, so a test queues its input with
// Fill before it clicks the button that opens the dialog. Both fixtures clear the dictionary write
// hook on teardown, so that a hook left set cannot reach a later test.
class UserDictionaryListTest : public testing::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    Start();
    ASSERT_TRUE(frmSlownikiUzytkownika && frmSlownikiUzytkownikaDodaj);
    // The default dictionary, current, with two words in its file.
    for (const char* w : {"cat", "dog"})
      UserDictionary().AddMeaning(w, "x", kPosNoun, {}, false, true, {}, false, {}, {});
    // The words must reach the disk here, because ListCopy and several tests copy or read the
    // default dictionary's file.
    ASSERT_TRUE(SaveUserEdits());
    ASSERT_TRUE(fs::exists(File(0)));
  }
  void TearDown() override {
    SetDictionaryWriteHook({});
    ProgramTest::TearDown();
  }
  static TSlownikiUzytkownika& List() { return Settings().UserDictionaries; }
  static fs::path File(int Entry) { return fs::path(List().Get(Entry)->Path); }
  std::string InHome(const char* Name) const { return (Home.path() / Name).string(); }
  // A copy of the default dictionary's file, listed with SkipCheck.
  int ListCopy(const char* Name, const char* Description) {
    fs::copy_file(File(0), InHome(Name));
    EXPECT_TRUE(List().AddDictionary(InHome(Name), Description, true));
    // A new entry goes to the end of the list, so its index is the count less one.
    return List().Count() - 1;
  }
  std::string WriteText(const char* Name, const std::string& Text) {
    // The temporary stream is closed at the end of this statement, so the file is complete when
    // its path is returned. Binary mode keeps the line ends as given.
    std::ofstream(InHome(Name), std::ios::binary) << Text;
    return InHome(Name);
  }
  TfrmSlownikiUzytkownika& Window() {
    frmSlownikiUzytkownika->show();
    return *frmSlownikiUzytkownika;
  }
  static QString Cell(int Row, int Column) {
    return frmSlownikiUzytkownika->lsvSlowniki->topLevelItem(Row)->text(Column);
  }
  static void Select(std::initializer_list<int> Rows) {
    QTreeWidget* view = frmSlownikiUzytkownika->lsvSlowniki;
    // Cleared first, so that exactly the given rows are selected and not those of an earlier call
    // as well.
    view->clearSelection();
    for (int r : Rows) view->topLevelItem(r)->setSelected(true);
  }
  // The entry dialog, once shown, gets a path and a description and OK; a
  // refusal is cancelled, so that the caller sees the dialog's result.
  static void Fill(const std::string& Path, const QString& Description,
                   bool* StayedOpen = nullptr) {
    // Everything is captured by value, because Fill returns before the dialog opens. The flag
    // behind StayedOpen is written only then, so it must live until the click that opens the
    // dialog has returned.
    WhenModal([=](QWidget*) {
      TfrmSlownikiUzytkownikaDodaj& d = *frmSlownikiUzytkownikaDodaj;
      d.edtPlik->setText(QString::fromStdString(Path));
      d.edtOpis->setText(Description);
      d.btnDodaj->click();
      // Read before the cancel below, which closes the dialog too: after an accepted entry it is
      // already hidden, after a refusal it is still visible.
      if (StayedOpen) *StayedOpen = d.isVisible();
      if (d.isVisible()) d.btnAnuluj->click();
    });
  }
};

TEST_F(UserDictionaryListTest, RowsShowPlaceDescriptionCountAndTheCurrentOne) {
  ListCopy("copy.su", "Kopia");
  ASSERT_TRUE(List().AddDictionary(InHome("missing.su"), "Brak", true));
  fs::create_directory(InHome("folder.su"));
  ASSERT_TRUE(List().AddDictionary(InHome("folder.su"), "Folder", true));
  TfrmSlownikiUzytkownika& w = Window();
  ASSERT_EQ(w.lsvSlowniki->topLevelItemCount(), 4);
  EXPECT_EQ(w.lsvSlowniki->headerItem()->text(2), "Liczba haseł");
  const QString home = QString::fromStdString(Home.path().string());
  struct Row {
    QString Place, Description, Count, Current;
  };
  // The two files without words to count differ: a missing file shows 0, while a folder standing
  // in a dictionary's place shows -1.
  const Row rows[] = {
      {QString::fromStdString(File(0).filename().string() + " (" + File(0).parent_path().string() + ")"),
       UiText(1926), "2", "*"},
      {"copy.su (" + home + ")", "Kopia", "2", ""},
      {"missing.su (" + home + ")", "Brak", "0", ""},
      {"folder.su (" + home + ")", "Folder", "-1", ""},
  };
  for (int r = 0; r < 4; ++r) {
    SCOPED_TRACE(r);
    EXPECT_EQ(Cell(r, 0), rows[r].Place);
    EXPECT_EQ(Cell(r, 1), rows[r].Description);
    EXPECT_EQ(Cell(r, 2), rows[r].Count);
    EXPECT_EQ(Cell(r, 3), rows[r].Current);
  }
  // The current count is the loaded dictionary's, not its file's.
  UserDictionary().AddMeaning("owl", "sowa", kPosNoun, {}, false, true, {}, false, {}, {});
  // The window is already open, so its rows are filled again to pick up the third word.
  w.FillList(0);
  EXPECT_EQ(Cell(0, 2), "3");
}

TEST_F(UserDictionaryListTest, TheDefaultCanBeMadeCurrentButNotChangedOrDeleted) {
  ListCopy("copy.su", "Kopia");
  TfrmSlownikiUzytkownika& w = Window();
  struct Case {
    std::initializer_list<int> Rows;
    bool Change, Current;
  };
  // Row 0 alone enables nothing, since it is the default and already current. Two selected rows
  // disable all three buttons, even though row 1 alone would enable them.
  const Case cases[] = {{{0}, false, false}, {{1}, true, true}, {{0, 1}, false, false}};
  for (const Case& c : cases) {
    Select(c.Rows);
    EXPECT_EQ(w.btnEdytuj->isEnabled(), c.Change);
    EXPECT_EQ(w.btnUsun->isEnabled(), c.Change);
    EXPECT_EQ(w.btnUstawBiezacy->isEnabled(), c.Current);
  }
  Select({1});
  w.btnUstawBiezacy->click();
  EXPECT_EQ(List().Current, 1);
  EXPECT_EQ(Cell(1, 3), "*");
  EXPECT_EQ(Cell(0, 3), "");
  Select({0});
  // Row 0 had this button disabled while it was current; now that entry 1 is current it can be
  // chosen again, but still not deleted.
  EXPECT_TRUE(w.btnUstawBiezacy->isEnabled());
  EXPECT_FALSE(w.btnUsun->isEnabled());
  w.btnUstawBiezacy->click();
  EXPECT_EQ(List().Current, 0);
  // Going back loads the default dictionary again with its two words.
  EXPECT_EQ(UserDictionary().Count(), 2);
}

TEST_F(UserDictionaryListTest, NewAndOpenedDictionariesAreListedAndSurviveARestart) {
  TfrmSlownikiUzytkownika& w = Window();
  Fill(InHome("new.su"), "Nowy");
  w.btnDodaj->click();
  fs::copy_file(File(0), InHome("old.su"));
  Fill(InHome("old.su"), "Stary");
  w.btnOtworz->click();
  // A file without a single line still counts as a dictionary and may be opened.
  WriteText("empty.su", "");
  Fill(InHome("empty.su"), "Pusty");
  w.btnOtworz->click();
  ASSERT_EQ(List().Count(), 4);
  // The entry added last is the selected one: the default is row 0, followed by new, old and
  // empty.
  EXPECT_EQ(w.SelectedRow(), 3);
  EXPECT_EQ(Cell(2, 2), "2");
  // None of the three refusal texts was shown for these paths.
  EXPECT_EQ(TimesAsked(1927) + TimesAsked(1928) + TimesAsked(1929), 0);
  EXPECT_FALSE(fs::exists(InHome("new.su")));  // made when something is saved in it
  // Reading the list again from the saved settings stands in for a restart, so entries kept only
  // in memory would be lost here.
  Settings().LoadUserDictionaries();
  ASSERT_EQ(List().Count(), 4);
  EXPECT_EQ(List().Get(2)->Path, InHome("old.su"));
  EXPECT_EQ(List().Get(1)->Description, "Nowy");
}

TEST_F(UserDictionaryListTest, RefusedFilesLeaveTheListAndKeepTheDialogOpen) {
  ListCopy("copy.su", "Kopia");
  const std::string notes = WriteText("notes.txt", "Shopping:\nmilk\nbread\n");
  struct Case {
    int Button;  // 0 new, 1 open, 2 change entry 1
    std::string Path;
    int Text;
  };
  // A path that is already listed gives 1927, whichever button is used. A path in a folder that
  // does not exist gives 1929, and a file to open that is missing or is no dictionary gives 1928.
  const Case cases[] = {
      {0, InHome("copy.su"), 1927},
      {1, File(0).string(), 1927},
      {2, File(0).string(), 1927},
      {0, InHome("no/such/folder/x.su"), 1929},
      {2, InHome("no/such/folder/x.su"), 1929},
      {1, notes, 1928},
      {1, InHome("missing.su"), 1928},
  };
  TfrmSlownikiUzytkownika& w = Window();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Path);
    bool stayedOpen = false;
    Fill(c.Path, "x", &stayedOpen);
    // Only changing an entry needs a selected row; new and open work without one.
    if (c.Button == 2) Select({1});
    (c.Button == 0 ? w.btnDodaj : c.Button == 1 ? w.btnOtworz : w.btnEdytuj)->click();
    EXPECT_TRUE(stayedOpen);
    ASSERT_FALSE(Asked.empty());
    EXPECT_EQ(QString::fromStdU16String(Asked.back()), UiText(c.Text));
    EXPECT_EQ(List().Count(), 2);
    EXPECT_EQ(List().Get(1)->Path, InHome("copy.su"));
  }
  // Two of the refused cases tried to give this entry another path, and neither may have moved or
  // removed its file.
  EXPECT_TRUE(fs::exists(InHome("copy.su")));
}

TEST_F(UserDictionaryListTest, AChangedPathMovesTheLinesAndADescriptionKeepsTheFile) {
  const int copy = ListCopy("copy.su", "Kopia");
  const std::string before = ReadFileBytes(InHome("copy.su"));
  TfrmSlownikiUzytkownika& w = Window();
  Select({copy});
  // The same path with a new description changes the list alone, so the file must stay the same
  // byte for byte.
  Fill(InHome("copy.su"), "Opis");
  w.btnEdytuj->click();
  EXPECT_EQ(List().Get(copy)->Description, "Opis");
  EXPECT_EQ(ReadFileBytes(InHome("copy.su")), before);
  Fill(InHome("moved.su"), "Opis");
  w.btnEdytuj->click();
  EXPECT_EQ(List().Get(copy)->Path, InHome("moved.su"));
  EXPECT_FALSE(fs::exists(InHome("copy.su")));
  EXPECT_EQ(ReadFileBytes(InHome("moved.su")), before);
  // The moved entry keeps its place in the list and stays selected.
  EXPECT_EQ(w.SelectedRow(), copy);

  // The current one moves with its newest words, and stays current there.
  Select({copy});
  w.btnUstawBiezacy->click();
  // This word is added to the loaded dictionary after the file was written. The moved file must
  // therefore come from memory: two copied words and this one make the three lines checked below.
  UserDictionary().AddMeaning("owl", "sowa", kPosNoun, {}, false, true, {}, false, {}, {});
  Fill(InHome("current.su"), "Opis");
  w.btnEdytuj->click();
  EXPECT_FALSE(fs::exists(InHome("moved.su")));
  EXPECT_EQ(Dictionaries().LoadedUserDictionary(), InHome("current.su"));
  EXPECT_EQ(UserDictionary().Count(), 3);
  EXPECT_EQ(ReadDictionaryFile(InHome("current.su")).size(), 3u);
}

TEST_F(UserDictionaryListTest, DeletingTheCurrentOneMakesTheDefaultCurrentFirst) {
  const int copy = ListCopy("copy.su", "Kopia");
  TfrmSlownikiUzytkownika& w = Window();
  Select({copy});
  w.btnUstawBiezacy->click();
  ASSERT_EQ(List().Current, copy);
  // With answer 7 the question is asked but both entries stay; with 6 the deletion goes through.
  Answer = 7;
  w.btnUsun->click();
  EXPECT_EQ(TimesAsked(1911), 1);
  EXPECT_EQ(List().Count(), 2);
  Answer = 6;
  w.btnUsun->click();
  EXPECT_EQ(List().Count(), 1);
  EXPECT_EQ(List().Current, 0);
  // The deleted dictionary was the loaded one, so the default has to be loaded in its place, or
  // later edits would go to a dictionary that is no longer listed.
  EXPECT_EQ(Dictionaries().LoadedUserDictionary(), File(0).string());
  EXPECT_FALSE(fs::exists(InHome("copy.su")));
  EXPECT_EQ(Cell(0, 3), "*");
  EXPECT_EQ(TimesAsked(1912), 0);
}

TEST_F(UserDictionaryListTest, AListedFileThatIsNoDictionarySurvivesDeleting) {
  const std::string notes = WriteText("notes.txt", "Shopping:\nmilk\nbread\n");
  // Listed with the check skipped, since the open button would refuse such a file with text 1928.
  ASSERT_TRUE(List().AddDictionary(notes, "Notatki", true));
  EXPECT_EQ(UserDictionaryFileKind(notes, UserDictionary()), TUserDictFileKind::Other);
  TfrmSlownikiUzytkownika& w = Window();
  Select({1});
  w.btnUsun->click();
  EXPECT_EQ(List().Count(), 1);
  EXPECT_EQ(ReadFileBytes(notes), "Shopping:\nmilk\nbread\n");
  // The entry is gone but its file stays on disk, and text 1912 is shown once for it. Deleting a
  // real dictionary above did not bring it up.
  EXPECT_EQ(TimesAsked(1912), 1);
}

TEST_F(UserDictionaryListTest, OnlyAUserDictionaryOfTheDirectionReadsAsOne) {
  const std::vector<std::string> stored = ReadDictionaryFile(File(0));
  // Two lines are the fewest that can be put in the wrong order for the unsorted case.
  ASSERT_EQ(stored.size(), 2u);
  const auto write = [&](const char* Name, const std::vector<std::string>& Lines) {
    WriteDictionaryFile(InHome(Name), Lines);
    return InHome(Name);
  };
  struct Case {
    std::string Path;
    TUserDictFileKind Kind;
  };
  // The content decides, not the extension. The same two stored lines in reverse order are
  // refused, as is a line written in plain text instead of the stored form, while a file without
  // lines is accepted. A folder is Other and not Missing, because something does exist at that
  // path.
  const Case cases[] = {
      {File(0).string(), TUserDictFileKind::Dictionary},
      {write("empty.su", {}), TUserDictFileKind::Dictionary},
      {write("unsorted.su", {stored[1], stored[0]}), TUserDictFileKind::Other},
      {write("plain.su", {"cat _ kot"}), TUserDictFileKind::Other},
      {InHome("missing.su"), TUserDictFileKind::Missing},
      {Home.path().string(), TUserDictFileKind::Other},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Path);
    EXPECT_EQ(UserDictionaryFileKind(c.Path, UserDictionary()), c.Kind);
  }
}

TEST_F(UserDictionaryListTest, APathChangeKilledHalfWayLeavesTheOldFile) {
  const int copy = ListCopy("copy.su", "Kopia");
  const std::string before = ReadFileBytes(InHome("copy.su"));
  const std::string moved = InHome("moved.su");
  // The fast style forks the running process, so the child works with this test's list and home
  // folder, and the parent can look at the files it leaves behind.
  GTEST_FLAG_SET(death_test_style, "fast");
  // The hook kills the child at its first call during the write. The _Exit(0) is reached only if
  // the hook did not run, and the expected signal is then absent, so the test fails.
  EXPECT_EXIT(
      {
        SetDictionaryWriteHook([](std::size_t) { std::raise(SIGKILL); });
        TfrmSlownikiUzytkownikaDodaj& d = *frmSlownikiUzytkownikaDodaj;
        d.DialogMode = 2;
        d.EntryIndex = copy;
        d.edtPlik->setText(QString::fromStdString(moved));
        d.btnDodajClick();
        std::_Exit(0);
      },
      ::testing::KilledBySignal(SIGKILL), "");
  EXPECT_EQ(ReadFileBytes(InHome("copy.su")), before);
  EXPECT_FALSE(fs::exists(moved));
  // The new content was being written to a replacement file for the target. The kill leaves that
  // one file behind and no half-written dictionary under the real name.
  EXPECT_EQ(ReplacementsOf(moved).size(), 1u);
}

// --- Words not to translate ---

class NoTranslateTest : public testing::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    // The form exists only after Start(), so it can be shown no earlier.
    Start();
    ASSERT_TRUE(frmSlowaNietlumaczone);
    frmSlowaNietlumaczone->show();
  }
  void TearDown() override {
    SetDictionaryWriteHook({});
    ProgramTest::TearDown();
  }
  static void Type(const QString& Word) {
    frmSlowaNietlumaczone->edtSlowo->setText(Word);
    frmSlowaNietlumaczone->btnDodaj->click();
  }
  static QStringList Rows() {
    QStringList rows;
    for (int i = 0; i < frmSlowaNietlumaczone->lsbNieTlum->count(); ++i)
      rows << frmSlowaNietlumaczone->lsbNieTlum->item(i)->text();
    return rows;
  }
  // The file's name depends on the program and the translation direction, so it is worked out at
  // each call.
  fs::path ListFile() const {
    return DataFolder() / std::string(NoTranslateListFiles(AppId, WorkingMode));
  }
};

TEST_F(NoTranslateTest, WordsGoInSortedAndAListedOneIsOnlySelected) {
  TfrmSlowaNietlumaczone& w = *frmSlowaNietlumaczone;
  EXPECT_EQ(w.windowTitle(), "Słowa nietłumaczone");
  EXPECT_FALSE(w.btnUsun->isEnabled());
  // The blanks around Berlin are cut off before it is stored, as the sorted rows below show.
  for (const char* word : {"Paris", " Berlin ", "Zurich"}) Type(word);
  EXPECT_EQ(Rows(), QStringList({"Berlin", "Paris", "Zurich"}));
  EXPECT_EQ(w.lsbNieTlum->currentRow(), 2);
  EXPECT_TRUE(w.edtSlowo->text().isEmpty());
  // Typing a listed word adds nothing: the count stays 3 and the selection moves from row 2 to row
  // 1, where Paris stands.
  Type("Paris");
  EXPECT_EQ(NoTranslateList().Count(), 3);
  EXPECT_EQ(w.lsbNieTlum->currentRow(), 1);
  EXPECT_TRUE(w.btnUsun->isEnabled());
  w.btnUsun->click();
  EXPECT_EQ(Rows(), QStringList({"Berlin", "Zurich"}));
  // Every edit is in the file at once.
  ASSERT_TRUE(Dictionaries().LoadDictionaries(false, Settings().GetUserDictionaryPath(),
                                              Settings().DataFolder, false).empty());
  // The reload has replaced the list in memory with the file's content, so refilling the window
  // shows what was really saved.
  w.FillList();
  EXPECT_EQ(Rows(), QStringList({"Berlin", "Zurich"}));
}

TEST_F(NoTranslateTest, WordsTheFileCannotHoldAreRefused) {
  TfrmSlowaNietlumaczone& w = *frmSlowaNietlumaczone;
  // The second value is the tooltip's text number. A word of blanks has none, yet it still leaves
  // the button disabled, so the two cases without a number end differently.
  const std::pair<QString, std::optional<int>> cases[] = {
      {"New York", std::nullopt},
      {"a_b", kReservedCharacterText},
      {"żółw", kLetterNotInCodePageText},
      {"   ", std::nullopt},
  };
  for (const auto& [word, problem] : cases) {
    SCOPED_TRACE(word.toStdString());
    w.edtSlowo->setText(word);
    EXPECT_EQ(w.btnDodaj->isEnabled(), !problem && !word.trimmed().isEmpty());
    EXPECT_EQ(w.btnDodaj->toolTip(), problem ? UiText(*problem) : QString());
    // A click on a disabled button does nothing, so only New York may be left in the list at the
    // end.
    w.btnDodaj->click();
  }
  EXPECT_EQ(Rows(), QStringList({"New York"}));
}

TEST_F(NoTranslateTest, AKilledSaveOfTheListLeavesTheOldFile) {
  for (const char* word : {"Paris", "Berlin"}) Type(word);
  ASSERT_TRUE(fs::exists(ListFile()));
  // The list is sorted, so row 0 is Berlin although Paris was typed first. Selecting it enables
  // the delete button, whose save is then cut off.
  frmSlowaNietlumaczone->lsbNieTlum->setCurrentRow(0);
  testing::ExpectKilledSaveKeepsFile(ListFile(), [] { frmSlowaNietlumaczone->btnUsun->click(); });
}

}  // namespace
}  // namespace zendra
