// The sentence-archive windows driven as a user would: the one-page list
// with its bar and keys, the search and its result mode, the edits of
// sentences and translations through the dialog, the options, and the saves
// of the archive file.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <string>

#include "configuration/settings.h"
#include "configuration/ui/ui_text.h"
#include "dictionaries/dictionary_files.h"
#include "dictionaries/dictionary_set.h"
#include "foundation/code_pages.h"
#include "foundation/dictionary_file.h"
#include "foundation/product_identity.h"
#include "foundation/tests/killed_save.h"
#include "foundation/text_literal.h"
#include "program_fixture.h"
#include "translator/add_word_choices.h"
#include "translator/dictionary_paging.h"
#include "translator/sentence_archive_dialog.h"
#include "translator/sentence_archive_window.h"
#include "translator/user_edits.h"

namespace zendra {
namespace {

namespace fs = std::filesystem;

using testing::WhenModal;

// Starts the program without arguments, in the translator mode, where the archive windows work.
// The accessors dereference the global form pointers, so they are valid only between SetUp and
// TearDown.
class SentenceArchiveTest : public testing::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    Start();
    ASSERT_TRUE(frmArchiwumZdan && frmArchiwumZdanDodaj);
  }
  void TearDown() override {
    // The write hook is global; clearing it keeps one test's hook from reaching the saves of the
    // next.
    SetDictionaryWriteHook({});
    ProgramTest::TearDown();
  }
  TfrmArchiwumZdan& Window() { return *frmArchiwumZdan; }
  TfrmArchiwumZdanDodaj& Dialog() { return *frmArchiwumZdanDodaj; }
  // Sentences From .. From + Count - 1.
  static void Add(int Count, int From = 0) {
    for (int i = From; i < From + Count; ++i) {
      // Starting at 100 keeps the numbers at three digits, so alphabetical and numeric order agree
      // for the first 900 sentences, and sentence i of the archive reads "Sentence " followed by
      // 100 + i.
      const std::string n = std::to_string(100 + i);
      SentenceDictionary().AddPair("Sentence " + n, "Zdanie " + n);
    }
  }
  // Shown with a list of about Rows rows.
  void Show(int Rows) {
    Window().show();
    // The window is resized by the height the list lacks, with two pixels to spare. For 10 rows of
    // 20 pixels and a viewport of 150, grow is 50 and the window becomes 52 pixels taller. It has
    // to be shown first, so that the viewport has its real height.
    const int grow = Rows * ListItemHeightOfWindow() - Window().lsbZdania->viewport()->height();
    Window().resize(Window().width(), Window().height() + grow + 2);
    // Lets the pending resize reach the window, which then has its row count and bar range up to
    // date.
    QApplication::processEvents();
    ASSERT_GT(Window().VisibleRows, 0);
  }
  int ListItemHeightOfWindow() { return ListItemHeight(Window().lsbZdania); }
  void Key(int Key, Qt::KeyboardModifiers Modifiers = Qt::NoModifier) {
    QTest::keyClick(Window().lsbZdania, static_cast<Qt::Key>(Key), Modifiers);
  }
  int Row() const { return frmArchiwumZdan->lsbZdania->currentRow(); }
  int Position() const { return frmArchiwumZdan->scbZdania->value(); }
  QString Status() const { return frmArchiwumZdan->stbZdania->currentMessage(); }
  // The file name depends on the working mode, so the path is worked out at each call.
  fs::path ArchiveFile() const {
    return DataFolder() / std::string(SentenceDictFiles(AppId, WorkingMode));
  }
  // The dialog, once shown, gets the two texts and OK (or Cancel).
  static void Fill(const QString& Sentence, const QString& Translation, bool Ok = true) {
    // Captures by value, since the action runs after Fill has returned. Fill therefore comes
    // before the click that opens the dialog.
    WhenModal([=](QWidget*) {
      TfrmArchiwumZdanDodaj& d = *frmArchiwumZdanDodaj;
      // The sentence is read-only when only a translation is added or changed; the Sentence
      // argument is ignored then.
      if (!d.edtZdanie->isReadOnly()) d.edtZdanie->setText(Sentence);
      d.edtTlumaczenie->setText(Translation);
      (Ok ? d.btnDodaj : d.btnAnuluj)->click();
    });
  }
};

TEST_F(SentenceArchiveTest, AnArchiveShorterThanAPageOnlyMovesTheSelection) {
  Add(3);
  Show(8);
  // Three sentences fit into eight rows, so the bar has no range and every key below can only move
  // the selection.
  EXPECT_EQ(Window().scbZdania->maximum(), 0);
  ASSERT_EQ(Window().lsbZdania->count(), 3);
  EXPECT_EQ(Row(), 0);
  EXPECT_EQ(Window().lsbTlum->count(), 1);
  EXPECT_EQ(Window().lsbTlum->item(0)->text(), "Zdanie 100");
  struct Step {
    int Key;
    Qt::KeyboardModifiers Modifiers;
    int Row;
  };
  // The steps build on each other: each starts in the row the one before left. Right, for example,
  // goes from row 0, where Ctrl+Home put it, to row 1. The second Down and Up steps show that the
  // ends hold.
  const Step steps[] = {
      {Qt::Key_PageDown, Qt::NoModifier, 2}, {Qt::Key_Down, Qt::NoModifier, 2},
      {Qt::Key_PageUp, Qt::NoModifier, 0},   {Qt::Key_Up, Qt::NoModifier, 0},
      {Qt::Key_End, Qt::NoModifier, 2},      {Qt::Key_Home, Qt::ControlModifier, 0},
      {Qt::Key_Right, Qt::NoModifier, 1},    {Qt::Key_End, Qt::ControlModifier, 2},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.Key);
    Key(s.Key, s.Modifiers);
    // With the bar at 0 the row is also the index of the sentence, which is why the translation
    // can be derived from the row.
    EXPECT_EQ(Position(), 0);
    EXPECT_EQ(Row(), s.Row);
    EXPECT_EQ(Window().lsbTlum->item(0)->text(),
              QStringLiteral("Zdanie %1").arg(100 + s.Row));
  }
}

TEST_F(SentenceArchiveTest, PagingKeysMoveTheBarThroughALongArchive) {
  Add(40);
  Show(10);
  // Show only aims at a number of rows, so the expected values are derived from the number the
  // window really has.
  const int rows = Window().VisibleRows;
  ASSERT_LT(rows, 40);
  // The last bar position is the one that shows a full last page: with 10 rows it is 30, for
  // sentences 30 to 39.
  const int maximum = 40 - rows;
  EXPECT_EQ(Window().scbZdania->maximum(), maximum);
  EXPECT_EQ(Window().scbZdania->pageStep(), rows);
  Key(Qt::Key_PageDown);
  EXPECT_EQ(Position(), std::min(rows, maximum));
  Key(Qt::Key_End, Qt::ControlModifier);
  EXPECT_EQ(Position(), maximum);
  EXPECT_EQ(Row(), rows - 1);
  // The selected sentence is the bar position plus the row: with 10 rows, 30 + 9 = 39.
  EXPECT_EQ(Window().SelectedSentence(), 39);
  Key(Qt::Key_Down);  // the very end: nothing moves
  EXPECT_EQ(Window().SelectedSentence(), 39);
  // Without Ctrl, Home stays on the page: it selects row 0 and leaves the bar at its maximum, so
  // the next Up has to scroll.
  Key(Qt::Key_Home);
  EXPECT_EQ(Window().SelectedSentence(), maximum);
  Key(Qt::Key_Up);  // row 0: the bar goes up by one
  EXPECT_EQ(Position(), maximum - 1);
  EXPECT_EQ(Row(), 0);
  Key(Qt::Key_Home, Qt::ControlModifier);
  EXPECT_EQ(Window().SelectedSentence(), 0);
  EXPECT_EQ(Window().lsbZdania->item(0)->text(), "Sentence 100");
}

TEST_F(SentenceArchiveTest, AResizeKeepsTheSelectedSentenceVisible) {
  Add(40);
  Show(16);
  // The two keys bring the selection to a low row of a later page. With 16 rows that is position
  // 16 and row 15, sentence 31. After the window loses eight rows, the same position would cover
  // only 16 to 23, so the bar has to follow.
  Key(Qt::Key_PageDown);
  Key(Qt::Key_End);
  const int selected = Window().SelectedSentence();
  ASSERT_GE(selected, 16);
  Window().resize(Window().width(), Window().height() - 8 * ListItemHeightOfWindow());
  QApplication::processEvents();
  ASSERT_LT(Window().VisibleRows, 16);
  EXPECT_EQ(Window().SelectedSentence(), selected);
  // These two bounds say that the sentence lies within the visible page, wherever the window chose
  // to put the bar.
  EXPECT_GE(selected, Position());
  EXPECT_LT(selected, Position() + Window().VisibleRows);
  EXPECT_EQ(Window().lsbZdania->currentItem()->text(),
            QStringLiteral("Sentence %1").arg(100 + selected));
}

TEST_F(SentenceArchiveTest, TheStatusCountsWithTheNounThatAgrees) {
  Show(4);
  // Polish has three forms here: one for 1, one for numbers such as 3 and one for numbers such as
  // 5. English needs only two.
  const struct {
    int Count;
    const char* Polish;
    const char* English;
  } cases[] = {{1, "1 zdanie w archiwum", "1 sentence in the archive"},
               {3, "3 zdania w archiwum", "3 sentences in the archive"},
               {5, "5 zdań w archiwum", "5 sentences in the archive"}};
  int added = 0;
  for (const auto& c : cases) {
    // Tops the archive up to the wanted total: 1 sentence, then 2 more from index 1, then 2 more
    // from index 3.
    Add(c.Count - added, added);  // the add events recount
    added = c.Count;
    EXPECT_EQ(Status(), QString::fromUtf8(c.Polish));
    // The status must follow the language at once, with no change to the archive. Polish is set
    // again afterwards because the next case begins with it.
    Settings().SetInterfaceLanguage(kLangEnglish);
    EXPECT_EQ(Status(), QString::fromUtf8(c.English));
    Settings().SetInterfaceLanguage(kLangPolish);
  }
}

TEST_F(SentenceArchiveTest, ASearchShowsItsResultsUntilItIsLeft) {
  for (const char* s : {"The cat sleeps", "A dog barks", "The cat eats", "Birds sing"})
    SentenceDictionary().AddPair(s, "x");
  Show(8);
  EXPECT_FALSE(Window().btnSzukaj->isEnabled());
  // Blanks alone are no search text, so the button stays off.
  Window().edtSzukaj->setText("  ");
  EXPECT_FALSE(Window().btnSzukaj->isEnabled());
  Window().edtSzukaj->setText("cat");
  QTest::keyClick(Window().edtSzukaj, Qt::Key_Return);
  EXPECT_TRUE(SentenceDictionary().ShowingResults());
  EXPECT_EQ(Status(), "Znaleziono 2 zdania");
  ASSERT_EQ(Window().lsbZdania->count(), 2);
  // The results are in alphabetical order, not in the order of adding: "The cat eats" was added
  // after "The cat sleeps".
  EXPECT_EQ(Window().lsbZdania->item(0)->text(), "The cat eats");
  EXPECT_TRUE(Window().btnPokazWszystkie->isEnabled());

  // An add keeps the results as they are.
  Fill("The cat runs", "Kot biegnie");
  // The new sentence contains "cat" as well, yet the list stays at 2 because the search is not run
  // again.
  Window().btnDodaj->click();
  EXPECT_TRUE(SentenceDictionary().ShowingResults());
  EXPECT_EQ(Window().lsbZdania->count(), 2);

  // Leaving shows the whole archive from its start.
  Key(Qt::Key_Down);
  // The Down key has moved the selection off the first row, so row 0 afterwards shows that leaving
  // the results resets it.
  Window().btnPokazWszystkie->click();
  EXPECT_FALSE(SentenceDictionary().ShowingResults());
  EXPECT_FALSE(Window().btnPokazWszystkie->isEnabled());
  // The four sentences from the start and the one added during the search, which appears only now.
  ASSERT_EQ(Window().lsbZdania->count(), 5);
  EXPECT_EQ(Position(), 0);
  EXPECT_EQ(Row(), 0);
  EXPECT_EQ(Status(), "5 zdań w archiwum");

  // Nothing found: the full list stays.
  Window().edtSzukaj->setText("zebra");
  Window().btnSzukaj->click();
  EXPECT_FALSE(SentenceDictionary().ShowingResults());
  EXPECT_EQ(Status(), "Nie znaleziono pasujących zdań");
  EXPECT_EQ(Window().lsbZdania->count(), 5);
}

TEST_F(SentenceArchiveTest, DeletingTheOnlyTranslationAsksAndDeletesTheSentence) {
  SentenceDictionary().AddPair("Good morning", "Dzień dobry"_cp1250);
  SentenceDictionary().AddPair("Hello", "Cześć"_cp1250);
  // A second pair with the same sentence adds a translation to it, so the archive holds two
  // sentences, and "Hello" has two translations.
  SentenceDictionary().AddPair("Hello", "Witaj");
  Show(8);
  TfrmArchiwumZdan& w = Window();
  // Two translations: the selected one goes without a question.
  w.SelectSentenceRow(1);
  ASSERT_EQ(w.lsbTlum->count(), 2);
  w.SelectTranslationRow(1);
  EXPECT_TRUE(w.btnUsunTlum->isEnabled());
  w.btnUsunTlum->click();
  EXPECT_EQ(TimesAsked(1886), 0);
  ASSERT_EQ(w.lsbTlum->count(), 1);
  EXPECT_EQ(w.lsbTlum->item(0)->text(), "Cześć");
  // The last one: "no" keeps the sentence, "yes" deletes it.
  w.SelectTranslationRow(0);
  Answer = 7;
  w.btnUsunTlum->click();
  EXPECT_EQ(TimesAsked(1886), 1);
  // The refused question leaves both sentences in place; a sentence is never left without a
  // translation by this button.
  EXPECT_EQ(SentenceDictionary().Count(), 2);
  Answer = 6;
  w.btnUsunTlum->click();
  EXPECT_EQ(TimesAsked(1886), 2);
  ASSERT_EQ(SentenceDictionary().Count(), 1);
  ASSERT_EQ(w.lsbZdania->count(), 1);
  EXPECT_EQ(w.lsbZdania->item(0)->text(), "Good morning");
  // The delete lives on in the file.
  ASSERT_TRUE(Dictionaries().LoadDictionaries(false, Settings().GetUserDictionaryPath(),
                                              Settings().DataFolder, false).empty());
  // The dictionaries were just loaded again from disk, so this count comes from the file. The test
  // never saved, which means that the click on the button did.
  EXPECT_EQ(SentenceDictionary().Count(), 1);
}

TEST_F(SentenceArchiveTest, TheDialogAddsAndEditsInItsThreeModes) {
  Show(8);
  TfrmArchiwumZdan& w = Window();
  TfrmArchiwumZdanDodaj& d = Dialog();
  // Mode 0: a new sentence, outer blanks trimmed.
  WhenModal([&](QWidget*) {
    EXPECT_EQ(d.windowTitle(), "Dodaj zdanie do archiwum");
    EXPECT_FALSE(d.edtZdanie->isReadOnly());
    EXPECT_FALSE(d.btnDodaj->isEnabled());
    EXPECT_EQ(d.btnDodaj->text(), UiText(26));
    d.edtZdanie->setText("  I am here ");
    d.edtTlumaczenie->setText(" Jestem tutaj");
    d.btnDodaj->click();
  });
  // The click returns only when the dialog has closed. That is why the action may capture locals
  // by reference and the list can be examined on the next line.
  w.btnDodaj->click();
  ASSERT_EQ(w.lsbZdania->count(), 1);
  EXPECT_EQ(w.lsbZdania->item(0)->text(), "I am here");
  // Mode 1: a translation of the selected sentence, which is read-only.
  w.SelectSentenceRow(0);
  WhenModal([&](QWidget*) {
    EXPECT_EQ(d.windowTitle(), "Dodaj tłumaczenie do archiwum");
    EXPECT_TRUE(d.edtZdanie->isReadOnly());
    EXPECT_EQ(d.edtZdanie->text(), "I am here");
    d.edtTlumaczenie->setText("Jestem tu");
    d.btnDodaj->click();
  });
  w.btnDodajTlum->click();
  ASSERT_EQ(w.lsbTlum->count(), 2);
  // The new translation goes after the existing one and becomes the selected row.
  EXPECT_EQ(w.SelectedTranslationRow(), 1);
  EXPECT_EQ(w.lsbTlum->item(1)->text(), "Jestem tu");
  // Mode 2: the selected translation changed in place.
  w.SelectTranslationRow(0);
  WhenModal([&](QWidget*) {
    EXPECT_EQ(d.windowTitle(), "Edytuj tłumaczenie zdania");
    EXPECT_EQ(d.btnDodaj->text(), "OK");
    EXPECT_EQ(d.edtTlumaczenie->text(), "Jestem tutaj");
    d.edtTlumaczenie->setText("Tu jestem");
    d.btnDodaj->click();
  });
  w.btnEdytujTlum->click();
  // An edit keeps the translation's place: row 0 has the new text, and "Jestem tu" is still in row
  // 1.
  EXPECT_EQ(w.SelectedTranslationRow(), 0);
  EXPECT_EQ(w.lsbTlum->item(0)->text(), "Tu jestem");
  EXPECT_EQ(w.lsbTlum->item(1)->text(), "Jestem tu");
  // Cancel changes nothing.
  Fill({}, "Nie", false);
  // Opens the dialog directly in mode 1, for a translation of this sentence. The result 2 stands
  // for Cancel, and the sentence still has its two translations.
  EXPECT_EQ(d.EditPair(u"I am here", {}, 1), 2);
  EXPECT_EQ(SentenceDictionary().GetSentence(0).Translations.Count(), 2);
}

TEST_F(SentenceArchiveTest, TextsTheFileCannotHoldKeepTheAddButtonOff) {
  struct Case {
    std::u16string Sentence, Translation;
    // The number of the interface text expected as the tool tip; empty when the pair is
    // acceptable.
    std::optional<int> Problem;
  };
  // Each side is judged by the code page of its own language: "żółw" is fine as a translation but
  // not as a sentence, and Cyrillic fits neither. The characters 0x14 and 0x15 and the line feed
  // are refused on either side.
  const Case cases[] = {
      {u"Good night", u"Dobranoc", std::nullopt},
      {u"żółw", u"żółw", kLetterNotInCodePageText},  // English has no ż
      {u"Cat", u"котик", kLetterNotInCodePageText},
      {u"One\x14two", u"x", kReservedCharacterText},
      {u"One", u"a\x15" u"b", kReservedCharacterText},
      {u"One\ntwo", u"x", kReservedCharacterText},
  };
  TfrmArchiwumZdanDodaj& d = Dialog();
  for (const Case& c : cases) {
    SCOPED_TRACE(QString::fromStdU16String(c.Sentence).toStdString());
    d.edtZdanie->setText(QString::fromStdU16String(c.Sentence));
    d.edtTlumaczenie->setText(QString::fromStdU16String(c.Translation));
    // Runs the check by hand once both fields hold the texts of this case, so the result does not
    // depend on the order in which they were set.
    d.edtZdanieChange();
    EXPECT_EQ(d.btnDodaj->isEnabled(), !c.Problem);
    EXPECT_EQ(d.btnDodaj->toolTip(), c.Problem ? UiText(*c.Problem) : QString());
  }
  // A translation of blanks has no forbidden character but counts as empty, so the button stays
  // off for a different reason than above.
  d.edtTlumaczenie->setText("   ");
  d.edtZdanie->setText("Hi");
  EXPECT_FALSE(d.btnDodaj->isEnabled());
}

TEST_F(SentenceArchiveTest, OptionsAreStoredAtOnce) {
  TTransUstawienia& settings = Settings();
  // Set before the window is shown, so the controls must take their state from the settings.
  settings.ArchiwumProcent = 80;
  settings.TlumaczenieDoArchiwum = true;
  Show(4);
  TfrmArchiwumZdan& w = Window();
  EXPECT_TRUE(w.chbUzywajArchiwum->isChecked());
  EXPECT_TRUE(w.chbTlumaczenieDoArchiwum->isChecked());
  EXPECT_EQ(w.updProcent->value(), 80);
  EXPECT_TRUE(w.edtProcent->isReadOnly());
  w.chbUzywajArchiwum->click();
  EXPECT_FALSE(settings.UzywajArchiwum);
  w.chbTlumaczenieDoArchiwum->click();
  EXPECT_FALSE(settings.TlumaczenieDoArchiwum);
  // One step is 10 percent and the value stays within 50 to 100. From 80 it goes to 90 and 100,
  // where another step up changes nothing. Six steps down would give 40, so it stops at 50.
  const std::pair<int, int> steps[] = {{1, 90}, {1, 100}, {1, 100}, {-6, 50}, {-1, 50}};
  for (const auto& [by, value] : steps) {
    w.updProcent->stepBy(by);
    // The setting itself is read after each step: there is no OK button to confirm the change.
    EXPECT_EQ(settings.ArchiwumProcent, value);
  }
}

TEST_F(SentenceArchiveTest, AKilledSaveOfTheArchiveLeavesTheOldFile) {
  Add(3);
  // The archive has to be on disk first, so that there is an old file to compare with.
  ASSERT_TRUE(SaveUserEdits());
  ASSERT_TRUE(fs::exists(ArchiveFile()));
  Show(8);
  Window().SelectSentenceRow(1);
  // Removing the selected sentence writes the archive at once, so the click is the save that gets
  // interrupted.
  testing::ExpectKilledSaveKeepsFile(ArchiveFile(), [] { frmArchiwumZdan->btnUsun->click(); });
}

// Derives from ProgramTest directly, because SetUp of SentenceArchiveTest would already start the
// program in the translator mode.
class SentenceArchiveDictionaryModeTest : public testing::ProgramTest {};

TEST_F(SentenceArchiveDictionaryModeTest, NeitherWindowRegistersItsHandlers) {
  Start({"/slzewen"});
  ASSERT_TRUE(frmArchiwumZdan && frmArchiwumZdanDodaj);
  // The windows exist in this mode too but stay inert: the archive's events have no handler, and
  // the captions were never filled in.
  EXPECT_FALSE(SentenceDictionary().OnAdd);
  EXPECT_FALSE(SentenceDictionary().OnDelete);
  EXPECT_TRUE(frmArchiwumZdan->windowTitle().isEmpty());
  EXPECT_TRUE(frmArchiwumZdanDodaj->lblZdanie->text().isEmpty());
}

}  // namespace
}  // namespace zendra
