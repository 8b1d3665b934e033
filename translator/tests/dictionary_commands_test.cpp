// The dictionary window's commands: copying and printing without hidden
// text, the jump to an equivalent, the direction switch, pronunciation,
// help, fonts and reading aloud.
#include <gtest/gtest.h>

#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QMimeData>
#include <QPrinter>
#include <QTest>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTimer>
#include <QToolButton>
#include <fstream>

#include "configuration/settings.h"
#include "configuration/ui/editor_fonts.h"
#include "dictionary_window_fixture.h"
#include "foundation/help_viewer.h"
#include "foundation/system_info.h"
#include "foundation/text_literal.h"
#include "foundation/ui_texts.h"
#include "translator/dictionary_commands.h"
#include "translator/notes_window.h"
#include "translator/pattern_search_dialog.h"
#include "translator/speech/fake_speech_engine.h"
#include "translator/speech/gadanie.h"

namespace zendra {
namespace {

// --- The range arithmetic of a copy without hidden text ---

// The text left after the cuts, and the part of it the selection covers.
std::string Copied(const std::string& Text, const TVisibleCopy& Plan) {
  // The cuts are erased one after another in the plan's order, each from what the earlier ones
  // left, so the positions of a cut must hold at that moment. End is exclusive. SelStart and
  // SelLength count in the text after all the cuts.
  std::string left = Text;
  for (const THiddenCut& cut : Plan.Cuts)
    left.erase(static_cast<std::size_t>(cut.Start), static_cast<std::size_t>(cut.End - cut.Start));
  return left.substr(static_cast<std::size_t>(Plan.SelStart),
                     static_cast<std::size_t>(Plan.SelLength));
}

TEST(VisibleCopyTest, TheSelectionLosesExactlyTheHiddenCharacters) {
  // Upper-case letters stand for hidden text.
  const std::string text = "abcdeFGHIJklmnoPQRst";
  struct Case {
    const char* Name;
    std::vector<std::string> Ranges;
    int Start, Length;
    std::string Copied;
  };
  // Ranges are "start:end" with the end exclusive, so "5:10" hides FGHIJ. In "across", 10
  // characters from position 3 are defghijklm regardless of case; the five hidden ones drop out
  // and "deklm" is left. In "past the end cut" the range is limited to the 20 characters there
  // are, so only "st" is lost from "QRst".
  const Case cases[] = {
      {"before", {"5:10"}, 0, 3, "abc"},
      {"ending where it starts", {"5:10"}, 2, 3, "cde"},
      {"across", {"5:10"}, 3, 10, "deklm"},
      {"from inside", {"5:10"}, 7, 6, "klm"},
      {"to inside", {"5:10"}, 3, 4, "de"},
      {"wholly inside", {"5:10"}, 6, 2, ""},
      {"after", {"5:10"}, 12, 2, "mn"},
      {"two ranges", {"5:10", "15:18"}, 0, 20, "abcdeklmnost"},
      {"between two", {"5:10", "15:18"}, 11, 8, "lmnos"},
      {"malformed items skipped", {"x:7", "5", "5:10z", "", "5:10"}, 0, 12, "abcdekl"},
      {"past the end cut", {"18:400"}, 16, 4, "QR"},
      {"empty or reversed", {"9:9", "12:3"}, 8, 3, "IJk"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    const TVisibleCopy plan =
        PlanVisibleCopy(c.Ranges, static_cast<int>(text.size()), c.Start, c.Length);
    EXPECT_EQ(Copied(text, plan), c.Copied);
  }
}

TEST(VisibleCopyTest, AMalformedRangeDeletesNothing) {
  // Read as 0 it would cut the first ten characters.
  const TVisibleCopy plan = PlanVisibleCopy({"a:10"}, 20, 0, 20);
  EXPECT_TRUE(plan.Cuts.empty());
  EXPECT_EQ(plan.SelLength, 20);
}

TEST(HoverTest, OnlyPlainTextOfTheEquivalentColourNoLargerThanTheViewIsClickable) {
  const QColor equivalent(Qt::darkBlue);
  struct Case {
    const char* Name;
    std::function<void(QTextCharFormat&)> Change;
    bool Clickable;
  };
  const Case cases[] = {
      {"plain", [](QTextCharFormat&) {}, true},
      {"bold", [](QTextCharFormat& f) { f.setFontWeight(QFont::Bold); }, false},
      {"italic", [](QTextCharFormat& f) { f.setFontItalic(true); }, false},
      {"underlined", [](QTextCharFormat& f) { f.setFontUnderline(true); }, false},
      {"other colour", [](QTextCharFormat& f) { f.setForeground(QColor(Qt::black)); }, false},
      {"larger", [](QTextCharFormat& f) { f.setFontPointSize(12); }, false},
      {"smaller", [](QTextCharFormat& f) { f.setFontPointSize(8); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    // Each case starts from a clickable format, ten points in the equivalent's colour, and changes
    // one property, so a refusal can come only from that property. Against the view's ten points,
    // 12 is too large and 8 is still accepted.
    QTextCharFormat format;
    format.setForeground(equivalent);
    format.setFontPointSize(10);
    c.Change(format);
    EXPECT_EQ(IsClickableEquivalent(format, equivalent, 10), c.Clickable);
  }
}

// --- The window ---

class DictionaryCommandsTest : public testing::DictionaryWindowTest {
 protected:
  static QAction* Act(TfrmSlownikZew& w, const char* Name) { return w.Component<QAction>(Name); }
  static QString Clipboard() { return QGuiApplication::clipboard()->text(); }
  static void Activate(TfrmSlownikZew& w) {
    ASSERT_TRUE(testing::ShowActive(w));
  }
  // The viewport point in the middle of the character at Position.
  static QPoint PointOf(const TfrmSlownikZew& w, int Position) {
    // The caret rectangles before and after the character give its two edges, and the point lies
    // halfway: edges at 40 and 50 give 45. This holds for a character whose two caret positions
    // lie on the same line.
    QTextCursor c(w.redSlownik->document());
    c.setPosition(Position);
    const QRect before = w.redSlownik->cursorRect(c);
    c.setPosition(Position + 1);
    const QRect after = w.redSlownik->cursorRect(c);
    return {(before.left() + after.left()) / 2, before.center().y()};
  }
};

TEST_F(DictionaryCommandsTest, TheEntryIsCopiedWithoutItsHiddenMeaningAndTheViewCopiesNothing) {
  WithDictionaries();
  TfrmSlownikZew& w = Open({"/slzewen"});
  Activate(w);
  w.GoToWord("cat");
  ASSERT_TRUE(View(w).contains("kocur"));  // hidden, two-point text
  // There must be exactly one hidden range, or the copies below would not show that the range was
  // cut out.
  ASSERT_EQ(w.HiddenRanges.size(), 1u);

  Act(w, "actKopiujHaslo")->trigger();
  EXPECT_TRUE(Clipboard().contains("kot"));
  EXPECT_TRUE(Clipboard().contains("kocisko"));
  EXPECT_FALSE(Clipboard().contains("kocur"));
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  ASSERT_TRUE(data->hasFormat("text/rtf"));
  // The clipboard carries rich text beside the plain text, and the hidden word has to be missing
  // from both.
  EXPECT_TRUE(data->data("text/rtf").startsWith("{\\rtf1"));
  EXPECT_FALSE(data->data("text/rtf").contains("kocur"));
  // The helper editor must be left empty, so the copied entry does not stay behind in it.
  EXPECT_TRUE(w.redSlownikUkryty->document()->isEmpty());

  // A range wholly inside the hidden meaning leaves the clipboard alone.
  const int hidden = View(w).indexOf("kocur");
  QGuiApplication::clipboard()->setText("before");
  // For "kocur" this is "ocu", wholly inside the hidden range. Nothing visible is left to copy, so
  // the marker "before" must survive.
  w.CopyVisibleText(w.redSlownik, w.HiddenRanges, hidden + 1, 3, nullptr);
  EXPECT_EQ(Clipboard(), "before");

  // The view drops any selection; Ctrl+C there copies nothing.
  QTextCursor all(w.redSlownik->document());
  all.select(QTextCursor::Document);
  w.redSlownik->setTextCursor(all);
  EXPECT_FALSE(w.redSlownik->textCursor().hasSelection());
  w.redSlownik->setFocus();
  QTest::keyClick(w.redSlownik, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(Clipboard(), "before");

  // In the search edit the keys and the command copy its selection.
  Type(w, "cat");
  w.SearchEdit->setFocus();
  // Two characters from position 1 of "cat" are "at".
  w.SearchEdit->setSelection(1, 2);
  QTest::keyClick(w.SearchEdit, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(Clipboard(), "at");
  // The marker is put back before each way of copying; otherwise the "at" of the previous one
  // would let a command that did nothing pass.
  QGuiApplication::clipboard()->setText("before");
  QTest::keyClick(w.SearchEdit, Qt::Key_Insert, Qt::ControlModifier);
  EXPECT_EQ(Clipboard(), "at");
  QGuiApplication::clipboard()->setText("before");
  Act(w, "actEditCopy")->trigger();
  EXPECT_EQ(Clipboard(), "at");
}

TEST_F(DictionaryCommandsTest, PrintingToPdfTakesTheEntryWithoutHiddenWordsAndTheNote) {
  WithDictionaries();
  TfrmSlownikZew& w = Open({"/slzewen"});
  const std::filesystem::path pdf = Home / "entry.pdf";
  int dialogs = 0;
  bool printer = true;
  // Reads the local flag at each call, so setting it to false further down is enough to take the
  // printer away.
  w.Dialogs.HasPrinter = [&printer] { return printer; };
  // Stands in for the user: it counts the dialog and sends the output to a PDF file, so nothing
  // goes to a real printer.
  w.Dialogs.RunPrintDialog = [&](QPrinter& Printer) {
    ++dialogs;
    Printer.setOutputFormat(QPrinter::PdfFormat);
    Printer.setOutputFileName(QString::fromStdString(pdf.string()));
    return true;
  };
  std::u16string note;
  // Holds note by reference, so each case can change the note without setting the slot again.
  // Other headwords have none.
  w.Slots.NoteOf = [&note](const std::string& Headword) {
    return Headword == "cat" ? note : std::u16string();
  };
  w.GoToWord("cat");
  const QString notice = QString::fromStdU16String(u"Karmić o siódmej");

  struct Case {
    const char* Name;
    bool Entry, Notes;
    std::u16string Note;
    bool Printed;
    bool HasEntry, HasNote;
  };
  const Case cases[] = {
      {"entry only", true, false, notice.toStdU16String(), true, true, false},
      {"notes without a note", false, true, u"", false, false, false},
      {"the note alone", false, true, notice.toStdU16String(), true, false, true},
      {"entry and note", true, true, notice.toStdU16String(), true, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    // The file of the previous case has to go, since its existence is what shows that this case
    // printed.
    std::filesystem::remove(pdf);
    dialogs = 0;
    // Cleared so that text of an earlier case cannot be found in the checks below.
    w.redPrint->clear();
    Settings().DrukujHaslo = c.Entry;
    Settings().DrukujNotatki = c.Notes;
    note = c.Note;
    Act(w, "actDrukuj")->trigger();
    // With notes alone asked for and no note present there is nothing to print, so not even the
    // dialog may open.
    EXPECT_EQ(dialogs, c.Printed ? 1 : 0);
    ASSERT_EQ(std::filesystem::exists(pdf), c.Printed);
    if (!c.Printed) continue;
    QFile file(QString::fromStdString(pdf.string()));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.read(5) == "%PDF-");
    // The words are checked in the document prepared for printing; of the file itself only the PDF
    // header is read.
    const QString printed = PaneText(*w.redPrint->document());
    EXPECT_EQ(printed.contains("kot"), c.HasEntry);
    EXPECT_EQ(printed.contains(notice), c.HasNote);
    EXPECT_FALSE(printed.contains("kocur"));
  }

  // Without a printer: the message, no dialog.
  printer = false;
  dialogs = 0;
  Act(w, "actDrukuj")->trigger();
  Act(w, "actUstawieniaDrukarki")->trigger();
  EXPECT_EQ(dialogs, 0);
  // Printing and printer setup each show the message once.
  EXPECT_EQ(TimesAsked(106), 2);
}

TEST_F(DictionaryCommandsTest, AClickOnAPlainEquivalentOpensItInTheOtherDictionary) {
  WithDictionaries();
  // Set before the window opens; the next test covers the option turned off.
  Settings().SlownikPrzechodzenie = true;
  TfrmSlownikZew& w = Open({"/slzewen"});
  w.GoToWord("house");
  QWidget* view = w.redSlownik->viewport();
  const int dom = View(w).indexOf("dom");
  ASSERT_GT(dom, 0);

  // Over the headword and over an italic label nothing is clickable.
  int label = -1;
  // QTextCursor::charFormat describes the character before the cursor, so position p speaks of
  // character p - 1. The scan therefore starts at 1 and stores p - 1 as the place of the first
  // italic letter.
  for (int p = 1; p < PaneLength(*w.redSlownik->document()) && label < 0; ++p) {
    QTextCursor c(w.redSlownik->document());
    c.setPosition(p);
    if (c.charFormat().fontItalic() && View(w)[p - 1].isLetter()) label = p - 1;
  }
  ASSERT_GE(label, 0);
  for (int at : {0, label}) {
    SCOPED_TRACE(at);
    QTest::mouseMove(view, PointOf(w, at));
    EXPECT_TRUE(w.HoverWord.empty());
    EXPECT_NE(view->cursor().shape(), Qt::PointingHandCursor);
  }

  // Points at the middle letter, so the whole word has to be found around the pointer in both
  // directions.
  QTest::mouseMove(view, PointOf(w, dom + 1));
  EXPECT_EQ(w.HoverWord, "dom");
  EXPECT_EQ(view->cursor().shape(), Qt::PointingHandCursor);
  EXPECT_EQ(w.redSlownik->toolTip(), "dom");
  QTest::mouseClick(view, Qt::LeftButton, {}, PointOf(w, dom + 1));
  EXPECT_EQ(WorkingMode, SlZewPolEng);
  EXPECT_EQ(w.SearchEdit->text(), "dom");
  // With fast search on, the word only waits in the edit after the switch, and the timer has to
  // run out before it is shown. Without fast search it is already shown.
  if (Settings().SzybkieSzukanie) Ticks(w, EditDelayTicks, &TfrmSlownikZew::EditTimerTimer);
  EXPECT_EQ(w.ShownHeadword, "dom");
  EXPECT_TRUE(View(w).contains("house"));
  // The switch drops the history of the old direction, so "house" is not in it.
  EXPECT_EQ(w.History, (std::vector<std::string>{"dom"}));
  EXPECT_TRUE(w.HoverWord.empty());
  EXPECT_NE(view->cursor().shape(), Qt::PointingHandCursor);
}

TEST_F(DictionaryCommandsTest, WithoutTheOptionOrInTheTranslatorAnEquivalentIsNotClickable) {
  WithDictionaries();
  struct Case {
    const char* Name;
    std::vector<std::string> Arguments;
    bool Option;
  };
  // Each case takes away one condition: the first has the dictionary program without the option,
  // the second the option without the dictionary program.
  const Case cases[] = {{"option off", {"/slzewen"}, false}, {"translator", {}, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    TfrmSlownikZew& w = Open(c.Arguments);
    Settings().SlownikPrzechodzenie = c.Option;
    w.GoToWord("house");
    const int dom = View(w).indexOf("dom");
    ASSERT_GT(dom, 0);
    QTest::mouseMove(w.redSlownik->viewport(), PointOf(w, dom + 1));
    EXPECT_TRUE(w.HoverWord.empty());
    QTest::mouseClick(w.redSlownik->viewport(), Qt::LeftButton, {}, PointOf(w, dom + 1));
    EXPECT_EQ(WorkingMode, c.Arguments.empty() ? EngPol : SlZewEngPol);
    // The next case opens the program with other arguments, so these forms have to go first.
    FreeForms();
  }
}

TEST_F(DictionaryCommandsTest, TheFirstSwitchWaitsOnceAndFastSearchLetsTheEditSearch) {
  WithDictionaries();
  TfrmSlownikZew& w = Open({"/slzewen"});
  // The wait message is expected only while one direction is still unloaded, so the starting state
  // is checked first.
  ASSERT_FALSE(Settings().BothDirectionsLoaded);
  w.GoToWord("cat");
  ASSERT_FALSE(w.History.empty());
  Act(w, "actZmienKierunekSlZew")->trigger();
  EXPECT_EQ(WorkingMode, SlZewPolEng);
  EXPECT_EQ(TimesAsked(kPleaseWaitTextId), 1);
  // Without a word to go to, the switch shows the first headword of the other list.
  EXPECT_EQ(Row(w, 0), "akt");
  EXPECT_EQ(w.ShownHeadword, "akt");
  EXPECT_TRUE(w.History.empty());
  EXPECT_EQ(w.HistoryIndex, -1);
  EXPECT_FALSE(w.HistoryBackButton->isEnabled());
  EXPECT_TRUE(w.Component<QToolButton>("btnSlownikPol")->isChecked());
  EXPECT_EQ(w.windowTitle(), "Słownik polsko-angielski 3");

  // Back with the English button; both directions are in memory now.
  SetFastSearch(w, true);
  w.Component<QToolButton>("btnSlownikAng")->click();
  EXPECT_EQ(WorkingMode, SlZewEngPol);
  // Still 1: the return to a loaded direction asks for no second wait.
  EXPECT_EQ(TimesAsked(kPleaseWaitTextId), 1);
  // A click on the button already down switches nothing.
  w.Component<QToolButton>("btnSlownikAng")->click();
  EXPECT_EQ(WorkingMode, SlZewEngPol);

  // With fast search the word waits in the edit for the typing delay.
  Settings().SzybkieSzukanie = true;
  SetFastSearch(w, true);
  w.SwitchDirection("dom");
  EXPECT_EQ(WorkingMode, SlZewPolEng);
  EXPECT_EQ(w.SearchEdit->text(), "dom");
  // The switch itself shows nothing in this mode; the headword appears only when the typing delay
  // has run out.
  EXPECT_TRUE(w.ShownHeadword.empty());
  Ticks(w, EditDelayTicks, &TfrmSlownikZew::EditTimerTimer);
  EXPECT_EQ(w.ShownHeadword, "dom");
}

TEST_F(DictionaryCommandsTest, PronunciationItemsSetTheDisplayByTheirTag) {
  WithDictionaries();
  TfrmSlownikZew& w = Open({"/slzewen"});
  struct Case {
    const char* Action;
    int Display;
    const char* Checks;  // phonetic, natural, none
  };
  // Two commands share display 0, so "actWymowaBrak" stands between them; without it the last row
  // would find its value already set and prove nothing.
  const Case cases[] = {
      {"actWymowaNaturalna", 1, "010"},
      {"actWymowaBrak", 2, "001"},
      {"actWymowaOpis", 0, "100"},
      {"actWymowaBrak", 2, "001"},
      {"actWymowaFonetyczna", 0, "100"},
  };
  EXPECT_TRUE(Act(w, "actWymowaOpis")->isVisible());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Action);
    Act(w, c.Action)->trigger();
    EXPECT_EQ(Settings().WyswietlajWymowe, c.Display);
    // One digit for each action in the order phonetic, natural, none. Comparing the whole string
    // also shows that the other two marks went out.
    std::string checks;
    for (const char* name : {"actWymowaFonetyczna", "actWymowaNaturalna", "actWymowaBrak"})
      checks += Act(w, name)->isChecked() ? '1' : '0';
    EXPECT_EQ(checks, c.Checks);
  }
}

// The HTML help viewer's requests: file and context.
std::vector<std::pair<std::string, std::uintptr_t>> helpRequests;
// Keeps only the file name, since the folder depends on where the program lies. The nonzero result
// stands for a help window that opened.
std::intptr_t RecordHelp(std::intptr_t, const char* File, std::uint32_t, std::uintptr_t Context) {
  helpRequests.emplace_back(std::filesystem::path(File).filename().string(), Context);
  return 1;
}

TEST_F(DictionaryCommandsTest, HelpOpensTheFileOfTheInterfaceLanguage) {
  // The help files lie in the program's own folder.
  const std::filesystem::path folder = ProgramDirectory();
  const std::filesystem::path first = folder / "sl_zew.chm";
  const std::filesystem::path second = folder / "sl_zewe.chm";
  std::ofstream(first) << "help";
  struct Cleanup {
    std::vector<std::filesystem::path> Files;
    // Runs however the test ends, so the files do not stay in the program's folder and the
    // recorder does not stay bound. Removing a file that is not there is no error.
    ~Cleanup() {
      for (const auto& f : Files) std::filesystem::remove(f);
      BindHtmlHelp(nullptr);
    }
  } cleanup{{first, second}};
  BindHtmlHelp(RecordHelp);
  TfrmSlownikZew& w = Open({"/slzewen"});
  Activate(w);
  w.SearchEdit->setFocus();
  struct Case {
    TLangIndex Interface;
    bool SecondFile;
    std::string File;
  };
  // The second file serves only the English interface, and only when it is present. English
  // without it falls back to the first file, and Polish ignores it.
  const Case cases[] = {
      {kLangPolish, true, "sl_zew.chm"},
      {kLangEnglish, false, "sl_zew.chm"},
      {kLangEnglish, true, "sl_zewe.chm"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.File + (c.SecondFile ? " with the second file" : ""));
    if (c.SecondFile) std::ofstream(second) << "help";
    else std::filesystem::remove(second);
    Settings().SetInterfaceLanguage(c.Interface);
    helpRequests.clear();
    Act(w, "actPomocSpis")->trigger();
    // The search edit has no context of its own: the window's.
    EXPECT_EQ(helpRequests, (std::vector<std::pair<std::string, std::uintptr_t>>{{c.File, 2000}}));
  }
}

TEST_F(DictionaryCommandsTest, ACancelledFontDialogChangesNothingAndTheColourIsChosenBeside) {
  WithDictionaries();
  TfrmSlownikZew& w = Open({"/slzewen"});
  int colours = 0;
  bool accept = false;
  // The font is changed even when the dialog is refused, so the window must look at the result
  // before it takes anything over.
  w.Dialogs.ChooseFont = [&accept](TFont& Font, bool) {
    Font.Name = "Changed";
    Font.Size = 21;
    return accept;
  };
  w.Dialogs.ChooseColour = [&colours](QColor& Colour) {
    ++colours;
    Colour = Qt::red;
    return true;
  };
  const TTransUstawienia& s = Settings();
  // Copies of the values, whereas s refers to the live settings; the comparison after the
  // cancelled dialogs depends on that.
  const TFont interface = s.CzcionkaInterfejsu;
  const TFont dictionary = s.CzcionkaSlownika;
  const TFont list = s.CzcionkaListySlow;
  const QFont view = w.redSlownik->font();
  for (const char* name : {"actCzcionkaInterfejsu", "actCzcionkaSlownika", "actCzcionkaListySlow"})
    Act(w, name)->trigger();
  EXPECT_EQ(s.CzcionkaInterfejsu, interface);
  EXPECT_EQ(s.CzcionkaSlownika, dictionary);
  EXPECT_EQ(s.CzcionkaListySlow, list);
  EXPECT_EQ(w.redSlownik->font(), view);
  // The colour is asked for only after a font has been accepted.
  EXPECT_EQ(colours, 0);

  accept = true;
  w.GoToWord("cat");
  Act(w, "actCzcionkaSlownika")->trigger();
  EXPECT_EQ(colours, 1);
  EXPECT_EQ(s.CzcionkaSlownika.Size, 21);
  // The settings keep the colour in the Windows form, so the expected value goes through the same
  // conversion.
  EXPECT_EQ(s.CzcionkaSlownika.Color, WindowsFromColor(Qt::red));
  EXPECT_EQ(w.redSlownik->document()->defaultFont().pointSize(), 21);
  EXPECT_EQ(w.ShownHeadword, "cat");  // rendered again
}

TEST_F(DictionaryCommandsTest, ReadingAloudAndNotesNeedAShownHeadword) {
  TFakeSpeechEngine* engine = nullptr;
  // The factory has to be set before the window opens, because the engine is made during the
  // opening. The unique_ptr goes to the program; the raw pointer only looks at it and is good
  // while the program keeps the engine.
  SetSpeechEngineFactory([&engine] {
    auto made = std::make_unique<TFakeSpeechEngine>(true);
    engine = made.get();
    return made;
  });
  WithDictionaries();
  TfrmSlownikZew& w = Open({"/slzewen"});
  ASSERT_NE(engine, nullptr);
  std::vector<std::string> notes;
  w.Slots.AddNote = [&notes](const std::string& Headword) { notes.push_back(Headword); };
  // Called after a slot has been changed, so that the commands follow it.
  w.ApplySettings();
  // No headword is shown yet, so both commands must do nothing.
  Act(w, "actGadaj")->trigger();
  Act(w, "actDodajNotatke")->trigger();
  EXPECT_TRUE(engine->Spoken.empty());
  EXPECT_TRUE(notes.empty());

  w.GoToWord("dog");
  EXPECT_TRUE(engine->Spoken.empty());  // reading every headword is off
  Act(w, "actGadaj")->trigger();
  Act(w, "actDodajNotatke")->trigger();
  EXPECT_EQ(engine->Spoken, (std::vector<std::u16string>{u"dog"}));
  EXPECT_EQ(notes, (std::vector<std::string>{"dog"}));

  // Switches on reading of each headword as it is shown; from here on GoToWord alone is enough to
  // make the engine speak.
  Act(w, "actGadajSlowo")->trigger();
  EXPECT_TRUE(Act(w, "actGadajSlowo")->isChecked());
  w.GoToWord("cat");
  EXPECT_EQ(engine->Spoken.back(), u"cat");
}

TEST_F(DictionaryCommandsTest, TogglesAndTheInterfaceLanguageKeepTheirCheckMarks) {
  WithDictionaries();
  TfrmSlownikZew& w = Open({"/slzewen"});
  TTransUstawienia& s = Settings();
  // The checks are relative to the starting value, so they do not depend on the default of the
  // setting.
  const bool fast = s.SzybkieSzukanie;
  Act(w, "actSzybkieSzukanie")->trigger();
  EXPECT_EQ(s.SzybkieSzukanie, !fast);
  EXPECT_EQ(Act(w, "actSzybkieSzukanie")->isChecked(), !fast);
  // The search button is needed only without fast search. If the setting was off at first it is on
  // now, and the button must be disabled.
  EXPECT_EQ(w.SearchButton->isEnabled(), fast);
  const bool letters = s.PasekLitery;
  Act(w, "actLitery")->trigger();
  EXPECT_EQ(s.PasekLitery, !letters);
  // isHidden reads the bar's own flag, so the result does not depend on whether the window is on
  // the screen.
  EXPECT_EQ(w.tbrLitery->isHidden(), letters);

  ASSERT_EQ(s.JezykInterfejsu, kLangPolish);
  Act(w, "mniJezykInterfejsu1")->trigger();  // already checked: nothing
  EXPECT_EQ(s.JezykInterfejsu, kLangPolish);
  EXPECT_TRUE(Act(w, "mniJezykInterfejsu1")->isChecked());
  Act(w, "mniJezykInterfejsu2")->trigger();
  EXPECT_EQ(s.JezykInterfejsu, kLangEnglish);
  // The two languages exclude each other, so choosing the second must also clear the mark of the
  // first.
  EXPECT_FALSE(Act(w, "mniJezykInterfejsu1")->isChecked());
  EXPECT_TRUE(Act(w, "mniJezykInterfejsu2")->isChecked());
  EXPECT_EQ(w.Component<QAction>("actKopiujHaslo")->text().isEmpty(), false);
}

TEST_F(DictionaryCommandsTest, TheCommandsOfTheProgramsWindowsShowAndOpenThem) {
  TfrmSlownikZew& w = Open({"/slzewen"});
  // These commands are visible from the start because the program has filled their slots.
  for (const char* name :
       {"actSzukaj", "actNotatki", "actDodajNotatke", "actKonfiguracja", "actOSlowniku"})
    EXPECT_TRUE(Act(w, name)->isVisible()) << name;
  Act(w, "actSzukaj")->trigger();
  EXPECT_TRUE(frmSzukaj && frmSzukaj->isVisible());
  Act(w, "actNotatki")->trigger();
  EXPECT_TRUE(frmNotatki && frmNotatki->isVisible());
  // An unset slot hides its command.
  w.Slots.ShowNotes = nullptr;
  w.ApplySettings();
  EXPECT_FALSE(Act(w, "actNotatki")->isVisible());
  int shown = 0;
  w.Slots.ShowAbout = [&shown] { ++shown; };
  // The slot alone does not change the command; ApplySettings looks at it again and makes the
  // command visible.
  w.ApplySettings();
  EXPECT_TRUE(Act(w, "actOSlowniku")->isVisible());
  Act(w, "actOSlowniku")->trigger();
  EXPECT_EQ(shown, 1);
  for (const char* name : {"actDrukuj", "actKopiujHaslo", "actCzcionkaSlownika", "actPomocSpis"})
    EXPECT_TRUE(Act(w, name)->isVisible()) << name;
}

}  // namespace
}  // namespace zendra
