// The documents of the main window: opening (also through an import
// converter), failed opens, saving, the recent files and the save questions.
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <filesystem>

#include "foundation/registry.h"
#include "foundation/text_converters.h"
#include "foundation/utf8.h"
#include "main_window_fixture.h"

namespace zendra {
namespace {

namespace fs = std::filesystem;

// An import converter called as the converters are: it wraps the file's text
// in a rich-text group; a file whose name holds "broken" makes it fail.
constexpr std::string_view kWrappingConverter = R"(#!/bin/sh
while [ $# -gt 0 ]; do
  case "$1" in
    --headless) ;;
    --convert-to) shift ;;
    --outdir) shift; out=$1 ;;
    *) in=$1 ;;
  esac
  shift
done
case "$in" in *broken*) exit 1 ;; esac
name=$(basename "$in"); stem=${name%.*}
{ printf '{\\rtf1 '; cat "$in"; printf '}'; } > "$out/$stem.rtf"
)";

class MainDocumentsTest : public testing::MainWindowTest {
 protected:
  // Runs after each test of the class, also those that installed no converter, and lets the
  // library go before the base fixture is taken down.
  void TearDown() override {
    FreeConverterLibrary();
    MainWindowTest::TearDown();
  }

  // Registers the script as the import converter for HTML files. It needs the execute permission
  // because it is run as a program. The extensions are listed without dots and separated by a
  // space, and report.HTML shows that case does not matter.
  void InstallHtmlConverter() {
    const fs::path program = Home / "html_converter";
    testing::WriteFileBytes(program, std::string(kWrappingConverter));
    fs::permissions(program, fs::perms::owner_all);
    TRegistry reg;
    reg.SetRootKey(HKEY_LOCAL_MACHINE);
    ASSERT_TRUE(reg.OpenKey("\\SOFTWARE\\Microsoft\\Shared Tools\\Text Converters\\Import\\HTML",
                            true));
    reg.WriteString("Name", "HTML Document");
    reg.WriteString("Path", program.string());
    reg.WriteString("Extensions", "htm html");
  }

  // Side 0 is the source in the upper pane and side 1 the target in the lower one. The reference
  // lets tests change the record itself.
  TOkno& Doc(int Side) { return Settings().Documents[static_cast<std::size_t>(Side)]; }
  std::vector<std::string>& Recent() { return Settings().RecentFiles; }
};

// The converter makes a report.rtf of its own that the user never chose, so the document takes
// that name but counts as having no file. The recent list gets the path of the HTML file instead.
TEST_F(MainDocumentsTest, AConvertedFileOpensUnnamedAndItsSaveAsksForAName) {
  InstallHtmlConverter();
  testing::WriteFileBytes(Home / "report.HTML", "Converted text");
  ASSERT_TRUE(w->OpenIntoEditor(w->redTop, File("report.HTML"), false));
  EXPECT_EQ(Text(w->redTop), QStringLiteral("Converted text"));
  EXPECT_EQ(Doc(0).FileName, "report.rtf");
  EXPECT_FALSE(Doc(0).HasFile);
  EXPECT_EQ(Doc(0).Format, 2);
  EXPECT_FALSE(Doc(0).Modified);
  ASSERT_FALSE(Recent().empty());
  EXPECT_EQ(Recent().front(), File("report.HTML").toStdString());
  EXPECT_TRUE(Asked.empty());

  w->ActiveEditor = w->redTop;
  Chosen.push_back({File("saved.rtf"), 1});
  // With HasFile false the save command has to show its dialog. Afterwards the record holds the
  // full path, where opening had left only a bare name.
  w->Component<QAction>("actZapisz")->trigger();
  ASSERT_EQ(Dialogs.size(), 1u);
  EXPECT_EQ(Dialogs[0].Name, QStringLiteral("dlgPlikZapisz"));
  EXPECT_TRUE(Dialogs[0].Save);
  EXPECT_TRUE(testing::ReadFileBytes(Home / "saved.rtf").starts_with("{\\rtf"));
  EXPECT_TRUE(Doc(0).HasFile);
  EXPECT_EQ(Doc(0).FileName, File("saved.rtf").toStdString());
  EXPECT_EQ(Recent().front(), File("saved.rtf").toStdString());
}

TEST_F(MainDocumentsTest, APlainOpenNamesTheDocumentAfterTheFile) {
  testing::WriteFileBytes(Home / "notes.txt", "first line\r\nsecond line\r\n");
  Chosen.push_back({File("notes.txt"), 1});
  w->Component<QAction>("actOtworz")->trigger();
  ASSERT_EQ(Dialogs.size(), 1u);
  EXPECT_EQ(Dialogs[0].Name, QStringLiteral("dlgPlikOtworz"));
  // Line ends are read as single paragraph breaks, and the one at the end of the file adds no
  // empty paragraph.
  EXPECT_EQ(Text(w->redTop), QStringLiteral("first line\rsecond line"));
  EXPECT_EQ(Doc(0).FileName, "notes.txt");
  EXPECT_TRUE(Doc(0).HasFile);
  EXPECT_EQ(Doc(0).Format, 7);  // ASCII is UTF-8 text
  EXPECT_FALSE(Doc(0).Modified);
  // After opening, the current directory is the folder of the file.
  EXPECT_EQ(QDir::currentPath(), QString::fromStdString(Home.path().string()));
}

TEST_F(MainDocumentsTest, ATextFileIsSavedBackByteForByte) {
  struct Case {
    std::string Bytes;
    int Format;
  };
  // The first two cases share format 7, so the byte order mark has to be remembered apart from the
  // format; they also differ in line ends and in whether the last line is closed. The third is
  // UTF-16 with its mark. Its length of 8 is given because the zero bytes would end the string
  // early, and its literal is split because the A would otherwise be read as part of the hex
  // escape.
  const Case cases[] = {
      {WideToUtf8(u"Zażółć gęślą jaźń.\nKawiarnia w Krakowie, Gdańsk.\n"), 7},
      {"\xEF\xBB\xBF" + WideToUtf8(u"Łódź\r\nŚwinoujście"), 7},
      {std::string("\xFF\xFE"
                   "A\0\x7C\x01\n\0",
                   8),
       4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Bytes);
    testing::WriteFileBytes(Home / "polish.txt", c.Bytes);
    Chosen.push_back({File("polish.txt"), 1});
    w->Component<QAction>("actOtworz")->trigger();
    EXPECT_EQ(Doc(0).Format, c.Format);
    // Deleted before saving, so the bytes compared below can only come from the save.
    fs::remove(Home / "polish.txt");
    w->Component<QAction>("actZapisz")->trigger();
    EXPECT_EQ(testing::ReadFileBytes(Home / "polish.txt"), c.Bytes);
    EXPECT_TRUE(Asked.empty());
  }
  // A new document's save under a text name offers UTF-8 text first.
  w->Component<QAction>("actNowy")->trigger();
  // No file is left in Chosen, so the dialog counts as cancelled and the save returns false.
  // Format 2 is passed in, yet the .txt name makes the dialog offer format 7.
  EXPECT_FALSE(w->SaveEditor(w->redTop, QStringLiteral("new.txt"), false, true, 2));
  ASSERT_FALSE(Dialogs.empty());
  // The dialog counts its formats from 1 and GetFormat from 0.
  const TFormatPliku* preset = Settings().SaveFormats.GetFormat(Dialogs.back().PresetIndex - 1);
  ASSERT_NE(preset, nullptr);
  EXPECT_EQ(preset->Kind, 7);
}

TEST_F(MainDocumentsTest, ADeletedRecentFileIsReportedAndLeavesTheList) {
  testing::WriteFileBytes(Home / "gone.txt", "text");
  testing::WriteFileBytes(Home / "kept.txt", "text");
  // The newest file stands first, so adding gone.txt before kept.txt puts it second, behind
  // mniPlik2.
  Settings().AddRecentFile(File("gone.txt").toStdString());
  Settings().AddRecentFile(File("kept.txt").toStdString());
  fs::remove(Home / "gone.txt");
  w->RecentFilesChanged();
  EXPECT_TRUE(w->Component<QAction>("mniPlik2")->isVisible());

  w->Component<QAction>("mniPlik2")->trigger();
  EXPECT_EQ(TimesAskedStarting(104), 1);
  ASSERT_FALSE(Asked.empty());
  EXPECT_EQ(Asked.back(), Ui(104) + u"\"gone.txt\"");
  EXPECT_EQ(Recent(), std::vector<std::string>{File("kept.txt").toStdString()});
  // One entry is left, so the second menu item has nothing to show.
  EXPECT_FALSE(w->Component<QAction>("mniPlik2")->isVisible());
}

TEST_F(MainDocumentsTest, AFailedOpenLeavesThePaneAndTheRecordAsTheyWere) {
  InstallHtmlConverter();
  fs::create_directory(Home / "folder.txt");
  testing::WriteFileBytes(Home / "broken.html", "text");
  struct Case {
    const char* Name;
    int Message;
  };
  // The folder fails when it is read and gives message 130. The name broken.html makes the script
  // exit with 1 and gives message 125.
  for (const Case& c : {Case{"folder.txt", 130}, Case{"broken.html", 125}}) {
    SCOPED_TRACE(c.Name);
    Asked.clear();
    w->redTop->setPlainText(QStringLiteral("typed by the user"));
    // Set after the text, since changing the pane changes the record too.
    Doc(0) = TOkno{true, true, "mine.rtf", kLangEnglish, 2};
    // A copy, not a reference: otherwise the list would be compared with itself.
    const std::vector<std::string> recent = Recent();
    EXPECT_FALSE(w->OpenIntoEditor(w->redTop, File(c.Name), false));
    EXPECT_EQ(Asked, std::vector<std::u16string>{Ui(c.Message)});
    EXPECT_EQ(Text(w->redTop), QStringLiteral("typed by the user"));
    EXPECT_TRUE(Doc(0).Modified);
    EXPECT_EQ(Doc(0).FileName, "mine.rtf");
    EXPECT_EQ(Recent(), recent);
  }
}

// Only the source pane's files enter the recent list. The target's record is still updated in
// full.
TEST_F(MainDocumentsTest, SavingTheTargetLeavesTheRecentListAndTheSourceEntersIt) {
  w->redTop->setPlainText(QStringLiteral("source"));
  w->redBottom->setPlainText(QStringLiteral("target"));
  ASSERT_TRUE(w->SaveEditor(w->redBottom, File("target.rtf"), false, false, 2));
  EXPECT_TRUE(Recent().empty());
  EXPECT_FALSE(Doc(1).Modified);
  EXPECT_TRUE(Doc(1).HasFile);
  EXPECT_EQ(Doc(1).FileName, File("target.rtf").toStdString());

  ASSERT_TRUE(w->SaveEditor(w->redTop, File("source.txt"), false, false, 3));
  EXPECT_EQ(Recent(), std::vector<std::string>{File("source.txt").toStdString()});
  // Format 3 closes the last line with CR LF, though the pane held no line break.
  EXPECT_EQ(testing::ReadFileBytes(Home / "source.txt"), "source\r\n");
  EXPECT_EQ(Doc(0).Format, 3);
  EXPECT_TRUE(Asked.empty());
}

TEST_F(MainDocumentsTest, AReadOnlyFileIsNotWrittenAndTheTextStaysUnsaved) {
  testing::WriteFileBytes(Home / "locked.rtf", "old");
  fs::permissions(Home / "locked.rtf", fs::perms::owner_read);
  w->redTop->setPlainText(QStringLiteral("new text"));
  // Makes sure the flag was set before the failed save, so that finding it set afterwards means
  // something.
  ASSERT_TRUE(Doc(0).Modified);
  EXPECT_FALSE(w->SaveEditor(w->redTop, File("locked.rtf"), false, false, 2));
  EXPECT_EQ(Asked, std::vector<std::u16string>{Ui(131)});
  EXPECT_EQ(testing::ReadFileBytes(Home / "locked.rtf"), "old");
  EXPECT_TRUE(Doc(0).Modified);
  EXPECT_TRUE(Recent().empty());
}

TEST_F(MainDocumentsTest, TheSaveQuestionsAskTheSourceFirstAndStopOnCancel) {
  struct Case {
    const char* Name;
    std::vector<int> Answers;
    int Dialogs;  // save dialogs that choose a file
    bool Result;
    std::size_t Questions;
    bool SourceSaved, TargetSaved;
  };
  // Any cancel returns false and stops the questions; a no saves nothing but lets the action go
  // on. In the last case the yes leads to a save dialog with no file chosen, which counts as a
  // cancel, so the target is not asked about.
  const Case cases[] = {
      {"cancel at the source", {kCancel}, 0, false, 1, false, false},
      {"no, then cancel", {7, kCancel}, 0, false, 2, false, false},
      {"no to both", {7, 7}, 0, true, 2, false, false},
      {"yes to both", {kYes, kYes}, 2, true, 2, true, true},
      {"yes, save dialog cancelled", {kYes}, 0, false, 1, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    w->redTop->setPlainText(QStringLiteral("source"));
    w->redBottom->setPlainText(QStringLiteral("target"));
    Settings().NewDocument(-1);
    // Set by hand because NewDocument starts fresh records for both panes after the texts were put
    // in.
    Doc(0).Modified = Doc(1).Modified = true;
    Asked.clear();
    Answers.assign(c.Answers.begin(), c.Answers.end());
    Chosen.clear();
    // Files are handed out in the order of the dialogs: side0.rtf to the source, side1.rtf to the
    // target.
    for (int i = 0; i < c.Dialogs; ++i)
      Chosen.push_back({File("side" + std::to_string(i) + ".rtf"), 1});
    w->ActiveEditor = w->redBottom;

    EXPECT_EQ(w->AskSaveDocument(-1), c.Result);
    ASSERT_EQ(Asked.size(), c.Questions);
    // The source is English, the target Polish.
    EXPECT_NE(Asked[0].find(Ui(15)), std::u16string::npos);
    if (c.Questions > 1) EXPECT_NE(Asked[1].find(Ui(14)), std::u16string::npos);
    EXPECT_EQ(!Doc(0).Modified, c.SourceSaved);
    EXPECT_EQ(!Doc(1).Modified, c.TargetSaved);
    // Saving the source must not leave it as the active editor.
    EXPECT_EQ(w->ActiveEditor, w->redBottom);
  }
  EXPECT_TRUE(fs::exists(Home / "side0.rtf"));
  EXPECT_TRUE(fs::exists(Home / "side1.rtf"));
}

TEST_F(MainDocumentsTest, TheSaveDialogStartsAtTheDocumentsFormatAndFollowsTheType) {
  auto* dialog = static_cast<TFileDialogComponent*>(w->Component("dlgPlikZapisz"));
  w->redTop->setPlainText(QStringLiteral("text"));
  // Cancelled: nothing saved, nothing said.
  EXPECT_FALSE(w->SaveEditor(w->redTop, QStringLiteral("notes.txt"), false, true, 3));
  ASSERT_EQ(Dialogs.size(), 1u);
  const TFormatPliku* preset = Settings().SaveFormats.GetFormat(Dialogs[0].PresetIndex - 1);
  ASSERT_NE(preset, nullptr);
  // Here the document's own format, 3, is offered although the name ends in .txt. In the
  // byte-for-byte test the same kind of name with format 2 leads to 7.
  EXPECT_EQ(preset->Kind, 3);
  EXPECT_EQ(dialog->DefaultExt, QStringLiteral("txt"));
  EXPECT_TRUE(Asked.empty());
  EXPECT_TRUE(Doc(0).Modified);

  // Goes through each save format by the dialog's count from 1, and the default extension must
  // follow the chosen type.
  for (int i = 1; i <= Settings().SaveFormats.Count(); ++i) {
    w->dlgPlikZapiszTypeChange(i);
    EXPECT_EQ(dialog->DefaultExt.toStdString(), Settings().SaveFormats.GetFormat(i - 1)->Ext);
  }
}

TEST_F(MainDocumentsTest, NewAfterACancelledQuestionKeepsBothPanes) {
  w->redTop->setPlainText(QStringLiteral("source"));
  Answers = {kCancel};
  w->Component<QAction>("actNowy")->trigger();
  EXPECT_EQ(Text(w->redTop), QStringLiteral("source"));
  EXPECT_TRUE(Doc(0).Modified);

  Answers = {7};
  w->Component<QAction>("actNowy")->trigger();
  EXPECT_TRUE(w->redTop->document()->isEmpty());
  EXPECT_FALSE(Doc(0).Modified);
  // rfind with position 0 can match only at the very start, so this checks that the new name
  // begins with Dokument.
  EXPECT_EQ(Doc(0).FileName.rfind("Dokument", 0), 0u);
}

}  // namespace
}  // namespace zendra
