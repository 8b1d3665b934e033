// The main window's direction buttons, interface-language items, work-mode
// button and help, its tool commands, and the backup and restore of the
// user's dictionaries, driven as a user would, with the questions and the
// file dialogs scripted.
#include <gtest/gtest.h>

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTextCursor>
#include <QTimer>
#include <QToolButton>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "configuration/settings.h"
#include "dictionaries/dictionary_set.h"
#include "foundation/install_dir.h"
#include "foundation/product_identity.h"
#include "foundation/registry.h"
#include "foundation/text_literal.h"
#include "main_window_fixture.h"
#include "translator/backup/installed_dictionaries.h"
#include "translator/dictionary_backup_dialog.h"
#include "translator/options/options_dialog.h"
#include "translator/options/radio_group.h"
#include "translator/unit_converter.h"
#include "translator/user_dictionary_window.h"

namespace zendra {
namespace {

namespace fs = std::filesystem;
using testing::ReadFileBytes;

class MainDirectionTest : public testing::MainWindowTest {
 protected:
  // Runs before the program starts, so that the program finds the registry value and the file
  // already there. Edition 15 is also the number that opens the accepted backups in the
  // damaged-backup test, where 14 stands for another edition.
  void BeforeStart() override {
    // The edition is installed: its program file lies in its folder.
    const auto value = ProductInstallDirValue(15, ProgramFolder.path().string());
    TRegistry registry;
    registry.SetRootKey(HKEY_CURRENT_USER);
    ASSERT_TRUE(registry.OpenKey(value->Key, true));
    registry.WriteString(value->Name, value->Data);
    std::ofstream(ProgramFolder / "Zendra") << "program";
  }
  QToolButton* Button(const char* Name) const { return w->Component<QToolButton>(Name); }
  bool Checked(const char* Name) const { return w->Component<QAction>(Name)->isChecked(); }
};

// Follows one session through four clicks: the pressed button, the other one answered with cancel,
// the same one answered with no, and that button again once it is pressed.
TEST_F(MainDirectionTest,
       ThePressedDirectionButtonDoesNothingTheOtherSwitchesAfterTheSaveQuestion) {
  Button("btnKierunek1")->click();
  EXPECT_EQ(WorkingMode, EngPol);
  EXPECT_TRUE(Button("btnKierunek1")->isChecked());
  EXPECT_FALSE(Button("btnKierunek2")->isChecked());
  EXPECT_TRUE(Asked.empty());

  w->redTop->setPlainText(QStringLiteral("typed"));
  // The save question depends on this flag. If typing did not set it, the clicks below would
  // switch without asking.
  ASSERT_TRUE(Settings().Documents[0].Modified);
  // Cancel keeps the direction and the text; no leaves it unsaved.
  Answers = {2};
  Button("btnKierunek2")->click();
  EXPECT_EQ(WorkingMode, EngPol);
  EXPECT_EQ(Text(w->redTop), QStringLiteral("typed"));
  // A click on a checkable button changes its state before the program asks anything, so after a
  // cancel both buttons have to be put back to match the unchanged direction.
  EXPECT_TRUE(Button("btnKierunek1")->isChecked());
  EXPECT_FALSE(Button("btnKierunek2")->isChecked());
  Answers = {7};
  Button("btnKierunek2")->click();
  EXPECT_EQ(WorkingMode, PolEng);
  EXPECT_EQ(SourceLang, kLangPolish);
  // The switch empties the source pane, which is why it asks about unsaved text first.
  EXPECT_TRUE(Text(w->redTop).isEmpty());
  EXPECT_FALSE(Button("btnKierunek1")->isChecked());
  EXPECT_TRUE(Button("btnKierunek2")->isChecked());
  // Two in all: one for the cancelled click and one for the click answered with no. The first
  // click, on the pressed button, added none.
  EXPECT_EQ(Asked.size(), 2u) << "one save question each time";
  Button("btnKierunek2")->click();
  EXPECT_EQ(WorkingMode, PolEng);
}

// The label is hidden again by the time trigger returns, so its visibility is recorded inside a
// loaded handler, while the switch is still under way.
TEST_F(MainDirectionTest, TheWaitMessageShowsOnlyWhileTheOtherDirectionIsNotLoaded) {
  auto* wait = w->Component<QLabel>("lblProszeCzekac");
  std::vector<bool> shown;
  const auto handler = Settings().AddLoadedHandler([&] { shown.push_back(wait->isVisible()); });
  // Cleared by hand to make the first switch load the other direction. That switch sets it again,
  // so the second has nothing to load and the handler records true, then false.
  Settings().BothDirectionsLoaded = false;
  w->Component<QAction>("actZmienKierunek")->trigger();
  EXPECT_EQ(wait->text().toStdU16String(), Ui(134));
  EXPECT_TRUE(Settings().BothDirectionsLoaded);
  w->Component<QAction>("mniKierunekTlumaczenia")->trigger();
  // The handler holds references to locals of this test and must be removed before they go out of
  // scope.
  Settings().LoadedHandlers.Remove(handler);
  EXPECT_EQ(shown, (std::vector<bool>{true, false}));
  EXPECT_FALSE(wait->isVisible());
  // Two switches lead back to the starting direction.
  EXPECT_EQ(WorkingMode, EngPol);
  EXPECT_TRUE(Asked.empty());
}

// The counter shows whether a click really applied a language: choosing English twice must count
// once.
TEST_F(MainDirectionTest, TheInterfaceLanguageItemsSwitchOnlyToTheOtherLanguage) {
  int applied = 0;
  const auto handler = Settings().AddInterfaceHandler([&] { ++applied; });
  w->Component<QAction>("mniJezykInterfejsu2")->trigger();
  EXPECT_EQ(Settings().JezykInterfejsu, kLangEnglish);
  EXPECT_EQ(applied, 1);
  EXPECT_FALSE(Checked("mniJezykInterfejsu1"));
  EXPECT_TRUE(Checked("mniJezykInterfejsu2"));
  w->Component<QAction>("mniJezykInterfejsu2")->trigger();
  EXPECT_EQ(applied, 1);
  // Triggering a checked item could uncheck it, so the item of the current language has to stay
  // checked even when the click changes nothing.
  EXPECT_TRUE(Checked("mniJezykInterfejsu2"));
  w->Component<QAction>("mniJezykInterfejsu1")->trigger();
  Settings().InterfaceHandlers.Remove(handler);
  EXPECT_EQ(Settings().JezykInterfejsu, kLangPolish);
  EXPECT_TRUE(Checked("mniJezykInterfejsu1"));
  EXPECT_FALSE(Checked("mniJezykInterfejsu2"));
}

TEST_F(MainDirectionTest, TheWorkModeButtonSwapsAVariantAndItsMenuChoosesAMode) {
  // Modes 0 and 3 swap with each other, and so do 5 and 6. The others go one way: 4, 1 and 12 to
  // 0, and 7 to 5.
  const struct {
    int From, To;
  } cases[] = {{0, 3}, {3, 0}, {4, 0}, {5, 6}, {6, 5}, {7, 5}, {1, 0}, {12, 0}};
  TTransUstawienia& s = Settings();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.From);
    // Each case sets its own starting mode, so no case depends on the result of the one before.
    s.SetTranslationMode(static_cast<std::uint8_t>(c.From));
    Button("btnTrybPracy")->click();
    EXPECT_EQ(s.TrybPracy, c.To);
  }
  // Guards the index 2 used below for the mode list.
  ASSERT_GT(s.TranslationModes.size(), 2u);
  ASSERT_TRUE(frmOpcjeTrans);
  // The menu goes by position, not by mode number: its third item chooses the mode stored in the
  // third entry of TranslationModes. The radio group in the options dialog uses the same position.
  w->pmnTrybPracy->actions().at(2)->trigger();
  EXPECT_EQ(s.TrybPracy, s.TranslationModes[2].Mode);
  EXPECT_EQ(w->WorkModeItems->checkedAction(), w->pmnTrybPracy->actions().at(2));
  EXPECT_EQ(frmOpcjeTrans->rdgTrybPracy->ItemIndex(), 2);
  s.SetTranslationMode(0);
}

TEST_F(MainDirectionTest, HelpOpensTheManualAndCtrlF1OrAPopupPlacementOpensNoHelp) {
  QTest::keyClick(w->redTop, Qt::Key_F1, Qt::ControlModifier);
  EXPECT_TRUE(Asked.empty());
  EXPECT_TRUE(Opened.empty());
  // The manual lies beside the program.
  QTest::keyClick(w->redTop, Qt::Key_F1);
  EXPECT_TRUE(Asked.empty());
  ASSERT_EQ(Opened.size(), 1u);
  EXPECT_TRUE(Opened[0].toLocalFile().endsWith(u"/help/zendra-pl.html"_qs));
  bool callHelp = true;
  // The handler answers in two ways: it returns true and clears callHelp. The manual opened by F1
  // above stays the only one.
  EXPECT_TRUE(w->AppEventsHelp(13, 0, callHelp));
  EXPECT_FALSE(callHelp);
  EXPECT_TRUE(Asked.empty()) << "a pop-up placement is no request for help";
  EXPECT_EQ(Opened.size(), 1u);
}

TEST_F(MainDirectionTest, ToolCommandsAreOfferedAndOpenTheirWindows) {
  EXPECT_TRUE(w->Component<QAction>("actPisowniaOpcje")->isVisible());
  EXPECT_TRUE(w->Component<QAction>("mniPomocInformacje")->isVisible());
  QAction* converter = w->Component<QAction>("mniKonwerterJedn");
  ASSERT_TRUE(converter->isVisible());
  converter->trigger();
  ASSERT_TRUE(frmKonwJedn);
  EXPECT_TRUE(frmKonwJedn->isVisible());
  frmKonwJedn->hide();
  QAction* add = w->Component<QAction>("actDodaj");
  EXPECT_TRUE(add->isVisible());
  EXPECT_EQ(add->shortcut(), QKeySequence(Qt::Key_F10));
  add->trigger();
  EXPECT_TRUE(frmDodaj->isVisible());

  // The setting is read first, so the test holds whichever value it starts with; the command must
  // flip it, and the menu item must follow.
  const bool hints = Settings().OdmianaWHincie;
  w->Component<QAction>("actNarzedziaPodpowiedziWDymkach")->trigger();
  EXPECT_EQ(Settings().OdmianaWHincie, !hints);
  EXPECT_EQ(Checked("actNarzedziaPodpowiedziWDymkach"), !hints);
}

TEST_F(MainDirectionTest, TheSelectedPairGoesIntoTheSentenceArchive) {
  w->redTop->setPlainText(QStringLiteral("Good morning. Bye."));
  w->redBottom->setPlainText(QString::fromUtf8("Dzień dobry."));
  QTextCursor source(w->redTop->document());
  source.setPosition(0);
  // Positions 0 to 13 cover "Good morning." with its full stop and leave out "Bye.", so only part
  // of the source pane is selected, while the whole target pane is.
  source.setPosition(13, QTextCursor::KeepAnchor);
  w->redTop->setTextCursor(source);
  QTextCursor target(w->redBottom->document());
  target.select(QTextCursor::Document);
  w->redBottom->setTextCursor(target);
  // Counted beforehand, so the check does not depend on what the archive already holds.
  const int before = SentenceDictionary().Count();
  w->actDodajZdanieDoArchiwumExecute();
  ASSERT_EQ(SentenceDictionary().Count(), before + 1);
}

// --- The backup of the user's dictionaries ---

class DictionaryBackupTest : public MainDirectionTest {
 protected:
  // Puts two files in the data folder: the sentence archive, saved by the program from two pairs,
  // and a notes file written directly. Archive keeps the bytes of the first, so later checks can
  // tell the two-pair file from any newer one. The pairs must be saved before those bytes are
  // read.
  void SetUp() override {
    MainDirectionTest::SetUp();
    ASSERT_TRUE(frmSlownikiArchiwizacja);
    // Stands in for the file dialogs of both backup and restore: it notes which dialog was asked
    // for and whether it was for saving, and always chooses BackupFile.
    frmSlownikiArchiwizacja->RunFileDialog = [this](TFileDialogComponent& Dialog, bool Save,
                                                    QString& FileName) {
      FileDialogs.push_back(Dialog.objectName() + (Save ? "+save" : ""));
      FileName = BackupFile;
      return true;
    };
    Folder = Settings().DataFolder;
    SentenceDictionary().AddPair("Good morning.", "Dzień dobry."_cp1250);
    SentenceDictionary().AddPair("Bye.", "Pa.");
    ASSERT_TRUE(Settings().SaveUserDictionaries());
    Archive = ReadFileBytes(Folder + "engpol3.szd");
    ASSERT_FALSE(Archive.empty());
    std::ofstream(Folder + "notenpl3.dat") << "notes";
  }
  // Runs Step on the dialog if it comes up; whether it came up.
  void OnDialog(std::function<void(TfrmSlownikiArchiwizacja&)> Step) {
    // Queued before the command is triggered, because the modal dialog holds the trigger call
    // until it closes; the timer fires inside the dialog's own event loop. Step is captured by
    // value, as the parameter is gone by then.
    QTimer::singleShot(0, [this, Step] {
      auto* dialog = dynamic_cast<TfrmSlownikiArchiwizacja*>(QApplication::activeModalWidget());
      // Stays false when the command ends in a message instead of the dialog.
      DialogShown = dialog != nullptr;
      if (dialog == nullptr) return;
      // The lines are copied before Step runs, since Step closes the dialog.
      Lines.clear();
      for (int i = 0; i < dialog->clbSlowniki->count(); ++i)
        Lines << dialog->clbSlowniki->item(i)->text();
      Step(*dialog);
    });
  }
  // Unchecks the line that begins with Start, then OK.
  static std::function<void(TfrmSlownikiArchiwizacja&)> Uncheck(const QString& Start) {
    return [Start](TfrmSlownikiArchiwizacja& Dialog) {
      for (int i = 0; i < Dialog.clbSlowniki->count(); ++i) {
        QListWidgetItem* line = Dialog.clbSlowniki->item(i);
        // Matching by the beginning lets callers leave out the language pair in brackets. If no
        // line matches, nothing is unchecked and OK is clicked all the same.
        if (line->text().startsWith(Start)) line->setCheckState(Qt::Unchecked);
      }
      Dialog.btnOk->click();
    };
  }
  // Counts the questions about replacing a file by the Polish beginning of their text, so other
  // messages do not count and the interface must be Polish. Asked is not cleared between restores,
  // so the count adds up.
  int ReplaceQuestions() const {
    int count = 0;
    for (const std::u16string& asked : Asked)
      count += asked.starts_with(u"Plik s\u0142ownika \"") ? 1 : 0;
    return count;
  }
  // Leaves the notes out, so the backup holds the sentence archive alone.
  void Backup() {
    OnDialog(Uncheck(QString::fromUtf8("Słownik notatek")));
    w->Component<QAction>("actSlownikiArchiwizacjaZapis")->trigger();
  }
  void Restore(std::function<void(TfrmSlownikiArchiwizacja&)> Step) {
    // Reset first, so that a dialog seen in an earlier run cannot pass for one in this run.
    DialogShown = false;
    OnDialog(std::move(Step));
    w->Component<QAction>("actSlownikiArchiwizacjaOdczyt")->trigger();
  }

  QString BackupFile = File("user.asu");
  // Ends with a separator: file names are appended to it directly.
  std::string Folder;
  std::string Archive;
  QStringList FileDialogs;
  QStringList Lines;
  bool DialogShown = false;
};

// Restores the same backup twice, first refusing the replacement and then accepting it, while the
// program holds one pair more than the backup.
TEST_F(DictionaryBackupTest, TheBackupHoldsTheCheckedFilesAndARestoreAsksForEachExistingOne) {
  Backup();
  EXPECT_EQ(Lines, (QStringList{QString::fromUtf8("Słownik notatek (angielsko-polski)"),
                                QString::fromUtf8("Słownik archiwum zdań (angielsko-polski)")}));
  EXPECT_EQ(FileDialogs, QStringList{"svdZapisz+save"});
  TZainstalowaneSlowniki saved;
  ASSERT_TRUE(saved.LoadFromFile(BackupFile.toStdString()));
  ASSERT_EQ(saved.Count(), 1) << "the unchecked notes are not in it";
  EXPECT_EQ(saved.Get(0)->Data, Archive);

  // The archive changes after the backup; the notes go.
  SentenceDictionary().AddPair("Later.", "Potem.");
  fs::remove(Folder + "notenpl3.dat");
  Answers = {7};
  Restore([](TfrmSlownikiArchiwizacja& Dialog) { Dialog.btnOk->click(); });
  EXPECT_EQ(ReplaceQuestions(), 1);
  // Characters 15 and 16 of the text are a placeholder that gives way to the dictionary's name.
  // The 15 characters before it are the beginning that ReplaceQuestions looks for.
  EXPECT_EQ(Asked.back(),
            (Ui(2045).substr(0, 15) + u"S\u0142ownik archiwum zda\u0144 (angielsko-polski)" +
             Ui(2045).substr(17)));
  const std::string kept = ReadFileBytes(Folder + "engpol3.szd");
  EXPECT_NE(kept, Archive) << "the restore saved the three pairs first";
  EXPECT_EQ(SentenceDictionary().Count(), 3);

  Answers = {6};
  Restore([](TfrmSlownikiArchiwizacja& Dialog) { Dialog.btnOk->click(); });
  EXPECT_EQ(ReplaceQuestions(), 2);
  EXPECT_EQ(ReadFileBytes(Folder + "engpol3.szd"), Archive);
  // The program holds the restored archive, and its next save keeps it.
  EXPECT_EQ(SentenceDictionary().Count(), 2);
  // If the program still held its three pairs, this save would write them over the restored file.
  ASSERT_TRUE(Settings().SaveUserDictionaries());
  EXPECT_EQ(ReadFileBytes(Folder + "engpol3.szd"), Archive);
  // The notes were unchecked for the backup, so a restore cannot bring them back.
  EXPECT_FALSE(fs::exists(Folder + "notenpl3.dat"));
}

// Here the backup holds both files. The archive is unchecked and the notes are gone from disk, so
// no existing file would be replaced and no question is due.
TEST_F(DictionaryBackupTest, UncheckedLinesAreNotRestoredAndAMissingFileIsRestoredUnasked) {
  OnDialog([](TfrmSlownikiArchiwizacja& Dialog) { Dialog.btnOk->click(); });
  w->Component<QAction>("actSlownikiArchiwizacjaZapis")->trigger();
  // The program's archive grows after the backup; the notes go.
  SentenceDictionary().AddPair("Later.", "Potem.");
  fs::remove(Folder + "notenpl3.dat");
  Restore(Uncheck(QString::fromUtf8("Słownik archiwum")));
  EXPECT_TRUE(Asked.empty());
  EXPECT_EQ(ReadFileBytes(Folder + "notenpl3.dat"), "notes");
  // The archive file differs from the backed-up one because the restore saved the three pairs
  // first, not because it was replaced.
  EXPECT_NE(ReadFileBytes(Folder + "engpol3.szd"), Archive);
  EXPECT_EQ(SentenceDictionary().Count(), 3);
  // Removed again, so that a file written by the cancelled restore would be noticed.
  fs::remove(Folder + "notenpl3.dat");
  Restore([](TfrmSlownikiArchiwizacja& Dialog) { Dialog.reject(); });
  EXPECT_TRUE(DialogShown);
  EXPECT_FALSE(fs::exists(Folder + "notenpl3.dat")) << "a cancelled dialog restores nothing";
  EXPECT_EQ(SentenceDictionary().Count(), 3);
}

TEST_F(DictionaryBackupTest, ADamagedBackupOrOneOfAnotherEditionRestoresNothing) {
  // Gives the four bytes of the number as they lie in memory.
  const auto Int = [](std::int32_t v) { return std::string(reinterpret_cast<const char*>(&v), 4); };
  // Builds one file entry: name and contents are each preceded by their length. For engpol3.szd
  // with the contents new it is 38 bytes long, 50 with the 12 bytes put before it, so the cut at
  // 40 ends the file before the length of the contents.
  const auto record = [&](const std::string& Name, const std::string& Contents) {
    return Int(1) + Int(0) + Int(static_cast<std::int32_t>(Name.size())) + Name + Int(0) + Int(3) +
           Int(static_cast<std::int32_t>(Contents.size())) + Contents;
  };
  const struct {
    const char* What;
    std::string Backup;
    int Message;
  } cases[] = {
      {"a name that climbs out",
       Int(15) + Int(1) + Int(0) + record("engpol3.szd", "new") + record("../escaped.szd", "bad"),
       130},
      {"a cut file", (Int(15) + Int(1) + Int(0) + record("engpol3.szd", "new")).substr(0, 40), 130},
      {"another edition", Int(14) + Int(1) + Int(0) + record("engpol3.szd", "new"), 2050},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    Asked.clear();
    // The stream is a temporary, so the file is closed and complete before the restore reads it.
    std::ofstream(BackupFile.toStdString(), std::ios::binary) << c.Backup;
    Restore([](TfrmSlownikiArchiwizacja& Dialog) { Dialog.btnOk->click(); });
    // The backup is refused before its list is offered, so the OK click passed to Restore is not
    // reached.
    EXPECT_FALSE(DialogShown);
    ASSERT_EQ(Asked.size(), 1u);
    EXPECT_TRUE(Asked[0].starts_with(Ui(c.Message)));
    if (c.Message == 130) {
      EXPECT_NE(Asked[0].find(BackupFile.toStdU16String()), std::u16string::npos);
    }
    // In the first case a good entry for this file comes before the bad one, so unchanged bytes
    // show that the whole backup is checked before anything is written.
    EXPECT_EQ(ReadFileBytes(Folder + "engpol3.szd"), Archive);
    // Dropping the trailing separator takes one parent_path and going up a folder takes the
    // second, which gives the place where ../escaped.szd would land.
    EXPECT_FALSE(fs::exists(fs::path(Folder).parent_path().parent_path() / "escaped.szd"));
  }
}

}  // namespace
}  // namespace zendra
