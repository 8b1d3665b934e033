// The notes on headwords as the notes file keeps them, and their saves.
#include "translator/backup/notes_list.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "foundation/tests/killed_save.h"
#include "foundation/tests/temp_folder.h"
#include "foundation/text_literal.h"

namespace zendra {
namespace {

namespace fs = std::filesystem;
using testing::ReadFileBytes;
using testing::TempFolder;
using testing::WriteFileBytes;

// Checks how TNotesList turns typed notes into one "headword=note" line each, finds them again by
// headword, and writes the list back to the path it was loaded from. Each test builds its own
// list; those that touch the disk work in a temporary folder and with raw bytes, so line ends and
// code page bytes count exactly.
TEST(NotesListTest, LineBreaksAreStoredAsTwoMarkBytesAndComeBackAsCrLf) {
  struct Case {
    const char* Typed;
    const char* Stored;
    const char* Shown;
  };
  // CR LF counts as one break, and a lone CR or LF gives the same two mark bytes. A single 0x02 is
  // no break and comes back unchanged. The literals are cut before "b" because a hex escape takes
  // in every hex digit after it, so "\x02b" would be one character.
  const Case cases[] = {
      {"a\r\nb", "a\x02\x02" "b", "a\r\nb"},
      {"a\nb", "a\x02\x02" "b", "a\r\nb"},
      {"a\rb", "a\x02\x02" "b", "a\r\nb"},
      {"a\r\n\r\nb\n", "a\x02\x02\x02\x02" "b\x02\x02", "a\r\n\r\nb\r\n"},
      {"a\x02" "b", "a\x02" "b", "a\x02" "b"},
      {"", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Typed);
    TNotesList notes;
    const int row = notes.Add("house");
    notes.SetNote(row, c.Typed);
    EXPECT_EQ(notes.Items()[0], std::string("house=") + c.Stored);
    EXPECT_EQ(notes.NoteOf("house"), c.Shown);
  }
}

TEST(NotesListTest, HeadwordsAreFoundBeforeTheFirstEqualsSignWhateverTheirCase) {
  TempFolder folder;
  WriteFileBytes(folder / "notes.dat", "House=big\r\nkey=a=b\r\nbare\r\n"
                                   "\xA3\xD3\x44\x8F=boat\r\n");
  TNotesList notes;
  ASSERT_TRUE(notes.Load(folder / "notes.dat"));
  ASSERT_EQ(notes.Count(), 4);
  EXPECT_EQ(notes.NoteOf("hOUSE"), "big");
  EXPECT_EQ(notes.NoteOf("key"), "a=b");
  // A line without "=" is a headword with an empty note.
  EXPECT_EQ(notes.IndexOf("bare"), 2);
  EXPECT_EQ(notes.NoteOf("bare"), "");
  // The file holds this word in capitals, so case must be ignored for the code page's Polish
  // letters too, not just for ASCII.
  EXPECT_EQ(notes.IndexOf("łódź"_cp1250), 3);
  // The line "key=a=b" splits at its first "=", which leaves "key" as the headword and "a=b" as
  // the note.
  EXPECT_EQ(notes.IndexOf("key=a"), -1);
  EXPECT_EQ(notes.NoteOf("none"), "");
}

TEST(NotesListTest, AddFindsAnExistingHeadwordAndRefusesOneTheFileCannotHold) {
  TNotesList notes;
  EXPECT_EQ(notes.Add("cat"), 0);
  notes.SetNote(0, "pet");
  // The second Add gives back the existing row and leaves its spelling and note alone.
  EXPECT_EQ(notes.Add("Cat"), 0);
  EXPECT_EQ(notes.Items(), std::vector<std::string>{"cat=pet"});
  // A headword with "=" would not survive a reload: "a=b" would come back as headword "a" with
  // note "b".
  for (const char* bad : {"a=b", "a\tb", "a\x02", ""}) {
    SCOPED_TRACE(bad);
    EXPECT_EQ(notes.Add(bad), -1);
  }
  EXPECT_EQ(notes.Count(), 1);
  // An emptied note keeps its headword.
  notes.SetNote(0, "");
  EXPECT_EQ(notes.Items(), std::vector<std::string>{"cat="});
}

TEST(NotesListTest, AnEmptyListDeletesTheFileOnlyAfterALoadThatSucceeded) {
  TempFolder folder;
  const fs::path file = folder / "notenpl3.dat";
  TNotesList never;
  EXPECT_FALSE(never.Save());

  WriteFileBytes(file, "a=1\r\n");
  TNotesList notes;
  ASSERT_TRUE(notes.Load(file));
  notes.Add("b");
  notes.SetNote(1, "x\ny");
  ASSERT_TRUE(notes.Save());
  EXPECT_EQ(ReadFileBytes(file), "a=1\r\nb=x\x02\x02y\r\n");
  // Clear empties the rows but keeps the link to the loaded file, so the next Save deletes it.
  notes.Clear();
  ASSERT_TRUE(notes.Save());
  EXPECT_FALSE(fs::exists(file));

  // A folder where the file should be cannot be read: it stays.
  fs::create_directory(file);
  // The failed Load also ends the link made by the earlier one: Save now refuses both an empty
  // list and one with a new row.
  EXPECT_FALSE(notes.Load(file));
  EXPECT_EQ(notes.Count(), 0);
  EXPECT_FALSE(notes.Save());
  notes.Add("c");
  EXPECT_FALSE(notes.Save());
  EXPECT_TRUE(fs::is_directory(file));
}

TEST(NotesListTest, ASaveKilledHalfWayLeavesTheOldFile) {
  TempFolder folder;
  const fs::path file = folder / "notenpl3.dat";
  WriteFileBytes(file, "old=note\r\n");
  TNotesList notes;
  ASSERT_TRUE(notes.Load(file));
  for (const char* word : {"a", "b", "c"}) notes.SetNote(notes.Add(word), "new");
  testing::ExpectKilledSaveKeepsFile(file, [&notes] { notes.Save(); }, 2);
}

}  // namespace
}  // namespace zendra
