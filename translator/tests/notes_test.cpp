// The notes window of the dictionary modes over the program's own files.
#include <gtest/gtest.h>

#include <QAction>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <filesystem>
#include <fstream>

#include "configuration/settings.h"
#include "dictionary_window_fixture.h"
#include "foundation/product_identity.h"
#include "foundation/text_literal.h"
#include "foundation/ui_texts.h"
#include "translator/notes_window.h"

namespace zendra {
namespace {

namespace fs = std::filesystem;
using testing::ReadFileBytes;
using testing::WriteFileBytes;

class NotesWindowTest : public testing::DictionaryWindowTest {
 protected:
  // The path is built from the data folder in the settings at each call, so it is meaningful only
  // once the program has started and that folder is set.
  fs::path NotesFile(const char* Name) const { return DataFolder() / Name; }
  // Copies the rows out as plain strings, in list order, so that one comparison covers the texts,
  // their order and their number.
  static QStringList Listed(const TfrmNotatki& n) {
    QStringList rows;
    for (int i = 0; i < n.lsbNotatki->count(); ++i) rows << n.lsbNotatki->item(i)->text();
    return rows;
  }
};

TEST_F(NotesWindowTest, ATwoLineNoteIsOneLineOfTheFileAndReadsBackAsTwoLines) {
  WithDictionaries();
  TfrmSlownikZew& w = Open({"/slzewen"});
  ASSERT_TRUE(frmNotatki);
  TfrmNotatki& n = *frmNotatki;
  w.GoToWord("house");
  // The action both opens the notes window and adds the dictionary window's current headword, here
  // "house", with an empty note ready for typing.
  w.Component<QAction>("actDodajNotatke")->trigger();
  EXPECT_TRUE(n.isVisible());
  EXPECT_EQ(Listed(n), QStringList{"house"});
  ASSERT_TRUE(n.memNotatki->isEnabled());
  n.memNotatki->setPlainText(QStringLiteral("a\nb"));
  ASSERT_TRUE(Settings().SaveDictionaryWindowSettings());
  // A line break inside a note is stored as two 0x02 bytes, and CR LF ends the record, so "a\nb"
  // stays on one line of the file. The literal is split before "b" because "b" is a hexadecimal
  // digit and would otherwise be read as part of the escape.
  EXPECT_EQ(ReadFileBytes(NotesFile("notenpl3.dat")), "house=a\x02\x02" "b\r\n");

  // Loading again replaces the notes in memory, so the checks below see what came from the file.
  // The edit field shows the break as "\n", while the lookup functions give it as "\r\n".
  n.LoadNotes();
  EXPECT_EQ(n.memNotatki->toPlainText(), QStringLiteral("a\nb"));
  // The lookup ignores case: "HOUSE" finds the note stored under "house".
  EXPECT_EQ(n.NoteOfW(u"HOUSE"), u"a\r\nb");
  // The dictionary window prints the same note.
  EXPECT_EQ(w.Slots.NoteOf("house"), u"a\r\nb");
}

TEST_F(NotesWindowTest, AddingAnExistingNoteOnlySelectsItAndAnEmptiedNoteKeepsItsHeadword) {
  WithDictionaries();
  TfrmSlownikZew& w = Open({"/slzewen"});
  TfrmNotatki& n = *frmNotatki;
  for (const char* word : {"cat", "dog"}) {
    n.AddNote(word);
    n.memNotatki->setPlainText(QString::fromLatin1(word) + QStringLiteral(" note"));
  }
  // Matching ignores case, so "CAT" finds "cat": the list keeps two rows and the selection moves
  // from "dog" in row 1 back to row 0.
  n.AddNote("CAT");
  EXPECT_EQ(Listed(n), (QStringList{"cat", "dog"}));
  EXPECT_EQ(n.lsbNotatki->currentRow(), 0);
  EXPECT_EQ(n.memNotatki->toPlainText(), QStringLiteral("cat note"));
  // The caret goes to the end of the existing note, ready for more text: "cat note" has 8
  // characters.
  EXPECT_EQ(n.memNotatki->textCursor().position(), 8);
  n.memNotatki->clear();
  // Clearing the text leaves the record "cat=" in place; only the remove buttons take a headword
  // out of the list.
  EXPECT_EQ(n.Notes.Items(), (std::vector<std::string>{"cat=", "dog=dog note"}));
  // "Idź do hasła" looks the headword up in the dictionary window.
  SetFastSearch(w, false);
  n.btnDoHasla->click();
  EXPECT_EQ(w.ShownHeadword, "cat");
}

TEST_F(NotesWindowTest, ACharacterTheFileCannotHoldShowsAtOnceAsAQuestionMark) {
  Open({"/slzewen"});
  TfrmNotatki& n = *frmNotatki;
  n.AddNote("cat");
  n.memNotatki->setPlainText(QStringLiteral("ż\u4E2Dx"));
  // Code page 1250 has "ż" but not U+4E2D. The replacement is made in the edit field itself, so
  // the user sees what will be stored before any save.
  EXPECT_EQ(n.memNotatki->toPlainText(), QStringLiteral("ż?x"));
  // The narrow lookup returns code page 1250 bytes, so the expected text needs the same encoding
  // instead of the UTF-8 of the source.
  EXPECT_EQ(n.NoteOf("cat"), "ż?x"_cp1250);
}

TEST_F(NotesWindowTest, RemovingSelectsTheNextRowAndRemovingAllAsksFirst) {
  Open({"/slzewen"});
  TfrmNotatki& n = *frmNotatki;
  for (const char* word : {"a", "b", "c"}) n.AddNote(word);
  n.lsbNotatki->setCurrentRow(1);
  // With "b" in row 1 removed, "c" moves up into row 1 and the selection stays at that index.
  // Removing "c" as well leaves no row 1, so the selection falls back to row 0.
  n.btnUsun->click();
  EXPECT_EQ(Listed(n), (QStringList{"a", "c"}));
  EXPECT_EQ(n.lsbNotatki->currentRow(), 1);
  n.btnUsun->click();
  EXPECT_EQ(n.lsbNotatki->currentRow(), 0);

  // 7 is the answer "no" and 6 is "yes", as in the Windows message box. The refusal comes first,
  // while there is still a note to keep.
  Answer = 7;
  n.btnUsunWszystkie->click();
  EXPECT_EQ(TimesAsked(121), 1);
  EXPECT_EQ(Listed(n), QStringList{"a"});
  Answer = 6;
  n.btnUsunWszystkie->click();
  EXPECT_EQ(n.lsbNotatki->count(), 0);
  EXPECT_EQ(n.Notes.Count(), 0);
  // With no headword selected there is nothing a typed text could belong to, so the note field is
  // disabled.
  EXPECT_FALSE(n.memNotatki->isEnabled());
}

TEST_F(NotesWindowTest, DeletingEveryNoteLeavesNoFile) {
  Open({"/slzewen"});
  TfrmNotatki& n = *frmNotatki;
  n.AddNote("cat");
  n.memNotatki->setPlainText(QStringLiteral("pet"));
  ASSERT_TRUE(Settings().SaveDictionaryWindowSettings());
  // The file must exist at this point, or its absence at the end would prove nothing about the
  // deletion.
  ASSERT_TRUE(fs::exists(NotesFile("notenpl3.dat")));
  // The fixture answers 6 unless told otherwise, so the question before the removal is accepted.
  n.btnUsunWszystkie->click();
  ASSERT_TRUE(Settings().SaveDictionaryWindowSettings());
  EXPECT_FALSE(fs::exists(NotesFile("notenpl3.dat")));
}

TEST_F(NotesWindowTest, ADirectionSwitchSavesTheOldNotesAndShowsTheNewOnes) {
  WithDictionaries();
  TfrmSlownikZew& w = Open({"/slzewen"});
  // The notes of the other direction must be on disk before the switch, because the switch is what
  // loads them.
  WriteFileBytes(NotesFile("notplen3.dat"), "dom=home\r\n");
  TfrmNotatki& n = *frmNotatki;
  n.AddNote("house");
  n.memNotatki->setPlainText(QStringLiteral("big"));
  w.SwitchDirection({});
  ASSERT_EQ(WorkingMode, SlZewPolEng);
  EXPECT_EQ(Listed(n), QStringList{"dom"});
  EXPECT_EQ(n.memNotatki->toPlainText(), QStringLiteral("home"));
  // Nothing here asks for a save: the switch itself wrote the notes of the direction it left.
  EXPECT_EQ(ReadFileBytes(NotesFile("notenpl3.dat")), "house=big\r\n");
}

TEST_F(NotesWindowTest, AnUnreadableNotesFileIsLeftAsItIs) {
  Open({"/slzewen"});
  // A folder where the file should be, with something inside.
  fs::create_directories(NotesFile("notenpl3.dat") / "keep");
  TfrmNotatki& n = *frmNotatki;
  n.LoadNotes();
  EXPECT_EQ(n.lsbNotatki->count(), 0);
  n.AddNote("cat");
  // The results of both saves are ignored, as only what stays on disk matters. The first save has
  // a note to write; the second has an empty list, the case that otherwise deletes the file.
  Settings().SaveDictionaryWindowSettings();
  n.btnUsunWszystkie->click();
  Settings().SaveDictionaryWindowSettings();
  EXPECT_TRUE(fs::is_directory(NotesFile("notenpl3.dat") / "keep"));
}

TEST_F(NotesWindowTest, TheTranslatorModesNeitherReadNorWriteNotes) {
  Start({});
  ASSERT_TRUE(frmNotatki);
  // With an empty data folder the path below would be relative, and the test would write into the
  // current directory.
  ASSERT_FALSE(Settings().DataFolder.empty());
  WriteFileBytes(NotesFile("notenpl3.dat"), "cat=pet\r\n");
  Settings().LoadTranslatorSettings(false);
  EXPECT_EQ(frmNotatki->lsbNotatki->count(), 0);
  // A note in memory gives the save something to write, so an unchanged file shows that the
  // translator's save passes the notes by.
  frmNotatki->AddNote("dog");
  Settings().SaveTranslatorSettings();
  EXPECT_EQ(ReadFileBytes(NotesFile("notenpl3.dat")), "cat=pet\r\n");
}

}  // namespace
}  // namespace zendra
