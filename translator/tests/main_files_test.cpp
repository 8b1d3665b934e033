// The main window's workspaces, printing, export through a converter,
// opening a translation and mailing it.
#include <gtest/gtest.h>

#include <QAction>
#include <QPrinter>
#include <QUrl>
#include <filesystem>

#include "foundation/product_identity.h"
#include "foundation/registry.h"
#include "foundation/text_converters.h"
#include "foundation/ui/shell_ui.h"
#include "main_window_fixture.h"

namespace zendra {
namespace {

namespace fs = std::filesystem;

// An export converter called as the converters are: it copies the rich
// text it is given to its output; one whose program name holds "broken"
// fails.
constexpr std::string_view kCopyingConverter = R"(#!/bin/sh
case "$0" in *broken*) exit 1 ;; esac
while [ $# -gt 0 ]; do
  case "$1" in
    --headless) ;;
    --convert-to) shift; ext=$1 ;;
    --outdir) shift; out=$1 ;;
    *) in=$1 ;;
  esac
  shift
done
name=$(basename "$in"); stem=${name%.*}
cp "$in" "$out/$stem.$ext"
)";

// Runs the file commands on real files in the test's home folder. A test queues the answer of the
// next file dialog in Chosen, starts the command with Trigger, and then reads the panes, the
// files, and the messages and dialogs recorded in Asked and Dialogs.
class MainFilesTest : public testing::MainWindowTest {
 protected:
  // Both directions' dictionaries, for a workspace of the other direction.
  void BeforeStart() override {
    for (const char* name : {"engpol3.sg", "poleng3.sg"})
      fs::copy_file(fs::path(ZENDRA_WINDOW_FIXTURE) / name, ProgramFolder / name);
  }
  void TearDown() override {
    // Released before the base class takes down its own part of the fixture.
    FreeConverterLibrary();
    MainWindowTest::TearDown();
  }

  void SetPanes(const QString& Top, const QString& Bottom) {
    w->redTop->setPlainText(Top);
    w->redBottom->setPlainText(Bottom);
  }
  void Trigger(const char* Action) { w->Component<QAction>(Action)->trigger(); }
  void SetModified(bool Value) {
    for (TOkno& doc : Settings().Documents) doc.Modified = Value;
  }

  // A workspace of both panes and a segment pair, saved through the command.
  std::string SaveWorkspace(const char* Name) {
    SetPanes(QStringLiteral("The cat sleeps."), QStringLiteral("Kot \u015bpi."));
    // The two ends differ, 15 and 9, so a load that mixed up the trackers would be noticed.
    w->SourceTracker.AddSegment(0, 15, {});
    w->TargetTracker.AddSegment(0, 9, {});
    // Queued before the trigger, because the dialog takes its answer while the command runs. The
    // number is the chosen filter, counted from 1.
    Chosen.push_back({File(Name), 1});
    Trigger("actWorkplaceSave");
    return (Home / Name).string();
  }
  // Overwrites four bytes with Value, lowest byte first, and keeps the file's length: 14 is
  // written as 0E 00 00 00. The file must hold at least Offset + 4 bytes, as the index is not
  // checked.
  static void PatchInt(const std::string& File, std::size_t Offset, std::int32_t Value) {
    std::string bytes = testing::ReadFileBytes(File);
    for (int i = 0; i < 4; ++i)
      bytes[Offset + static_cast<std::size_t>(i)] = static_cast<char>((Value >> (8 * i)) & 0xFF);
    testing::WriteFileBytes(File, bytes);
  }
};

TEST_F(MainFilesTest, ASavedWorkspaceOpensWithBothPanesAndTheirTrackers) {
  // Raised first, so that the cleared flags below are the work of the save.
  SetModified(true);
  SaveWorkspace("pair.ort");
  EXPECT_FALSE(Settings().Documents[0].Modified);
  EXPECT_FALSE(Settings().Documents[1].Modified);

  // Panes and trackers get other contents, so what is found after the open can only come from the
  // file. The flags are lowered as well, since an open over modified panes would ask about saving.
  SetPanes(QStringLiteral("other"), QStringLiteral("inne"));
  w->SourceTracker.Clear();
  w->TargetTracker.Clear();
  SetModified(false);
  Chosen.push_back({File("pair.ort"), 1});
  Trigger("actWorkplaceOpen");
  EXPECT_EQ(Text(w->redTop), QStringLiteral("The cat sleeps."));
  EXPECT_EQ(Text(w->redBottom), QStringLiteral("Kot \u015bpi."));
  EXPECT_EQ(w->SourceTracker.GetSegment(0).End, 15);
  EXPECT_EQ(w->TargetTracker.GetSegment(0).End, 9);
  EXPECT_FALSE(Settings().Documents[0].Modified);
  EXPECT_FALSE(Settings().Documents[1].Modified);
  EXPECT_TRUE(Asked.empty());
}

TEST_F(MainFilesTest, ARefusedWorkspaceOrACancelLeavesThePanesUnasked) {
  const std::string saved = SaveWorkspace("pair.ort");
  const std::string bytes = testing::ReadFileBytes(saved);
  struct Case {
    const char* what;
    std::function<void(const std::string&)> spoil;  // null: the dialog is cancelled
    int message;                                    // 0: none
  };
  // The first case changes the number at offset 0 and gets message 144. The other two cut the file
  // to 24 and to 10 bytes, and both get message 130.
  const Case cases[] = {
      {"another edition", [](const std::string& f) { PatchInt(f, 0, 14); }, 144},
      {"cut inside a block",
       [&](const std::string& f) { testing::WriteFileBytes(f, bytes.substr(0, 24)); }, 130},
      {"shorter than its header",
       [&](const std::string& f) { testing::WriteFileBytes(f, bytes.substr(0, 10)); }, 130},
      {"cancel", nullptr, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string file = (Home / "spoilt.ort").string();
    // The intact workspace is written anew for each case, so one kind of damage does not carry
    // over into the next.
    testing::WriteFileBytes(file, bytes);
    // Without a spoil function nothing is queued in Chosen, and the dialog counts as cancelled.
    if (c.spoil) {
      c.spoil(file);
      Chosen.push_back({QString::fromStdString(file), 1});
    }
    SetPanes(QStringLiteral("mine"), QStringLiteral("moje"));
    w->SourceTracker.Clear();
    // Modified panes: a save question would show that the open went on.
    SetModified(true);
    Asked.clear();
    Trigger("actWorkplaceOpen");
    EXPECT_EQ(Text(w->redTop), QStringLiteral("mine"));
    EXPECT_EQ(Text(w->redBottom), QStringLiteral("moje"));
    // The tracker was emptied before the open and must still be empty: a refused file may not
    // leave part of its contents behind.
    EXPECT_EQ(w->SourceTracker.FirstSegment(), nullptr);
    if (c.message == 0) {
      EXPECT_TRUE(Asked.empty());
    } else {
      // Exactly one message is allowed, so a save question next to the refusal would fail here.
      ASSERT_EQ(Asked.size(), 1u);
      EXPECT_EQ(Asked[0], Ui(c.message));
    }
  }
}

TEST_F(MainFilesTest, AWorkspaceOfTheOtherDirectionSwitchesItFirst) {
  const std::string saved = SaveWorkspace("other.ort");
  // The direction is stored at offset 4, so this turns the saved file into one for PolEng with the
  // same texts and segments.
  PatchInt(saved, 4, PolEng);
  // The test proves a switch only if the window starts in the other direction.
  ASSERT_EQ(WorkingMode.load(), EngPol);
  Chosen.push_back({QString::fromStdString(saved), 1});
  Trigger("actWorkplaceOpen");
  EXPECT_EQ(WorkingMode.load(), PolEng);
  EXPECT_EQ(Text(w->redTop), QStringLiteral("The cat sleeps."));
  EXPECT_EQ(w->TargetTracker.GetSegment(0).End, 9);
  EXPECT_TRUE(Asked.empty());
}

TEST_F(MainFilesTest, PrintingTheSourcePaneWritesAPdfAlsoWithoutAPrinter) {
  w->redTop->setPlainText(QStringLiteral("Printed text."));
  w->redActivate(w->redTop);
  const QString pdf = File("printed.pdf");
  int dialogs = 0;
  // Takes the place of the print dialog: it points the printer at a PDF file and returns true, as
  // if the user had accepted.
  w->EditingSlots.RunPrintDialog = [&](QPrinter& Printer) {
    ++dialogs;
    Printer.setOutputFormat(QPrinter::PdfFormat);
    Printer.setOutputFileName(pdf);
    return true;
  };
  Trigger("actDrukuj");
  EXPECT_EQ(dialogs, 1);
  // Message 106 tells of the missing printer but does not stop the command: the dialog still ran
  // once and the file was written.
  ASSERT_EQ(Asked.size(), 1u);
  EXPECT_EQ(Asked[0], Ui(106));
  EXPECT_TRUE(testing::ReadFileBytes(pdf.toStdString()).starts_with("%PDF"));

  // With a printer there is no message; the set-up dialog gets the printer
  // the print uses.
  w->EditingSlots.HasPrinter = [] { return true; };
  QPrinter* setUp = nullptr;
  w->EditingSlots.RunPrinterSetup = [&](QPrinter& Printer) { setUp = &Printer; };
  Trigger("actUstawieniaDrukarki");
  ASSERT_NE(setUp, nullptr);
  // The file name set during the print is still there, which shows that both commands work on the
  // same printer. The count of messages stays at 1.
  EXPECT_EQ(setUp->outputFileName(), pdf);
  EXPECT_EQ(Asked.size(), 1u);
}

TEST_F(MainFilesTest, ExportGoesThroughTheChosenConverterAndReportsAFailure) {
  TRegistry reg;
  reg.SetRootKey(HKEY_LOCAL_MACHINE);
  for (const char* name : {"copying", "broken"}) {
    // The registered name becomes part of the program's file name, which is how the script knows
    // that it has to fail.
    const fs::path program = Home / (std::string(name) + "_converter");
    testing::WriteFileBytes(program, std::string(kCopyingConverter));
    // The converter is started as a program, so the file needs the right to execute.
    fs::permissions(program, fs::perms::owner_all);
    ASSERT_TRUE(reg.OpenKey(
        std::string("\\SOFTWARE\\Microsoft\\Shared Tools\\Text Converters\\Export\\") + name,
        true));
    reg.WriteString("Name", std::string(name) + " text");
    reg.WriteString("Path", program.string());
    reg.WriteString("Extensions", "txt");
    reg.CloseKey();
  }
  std::vector<std::string> names;
  ASSERT_TRUE(ListConverterNames(kConverterExport, &names));
  // Turns a name into the dialog's filter number, counted from 1 in the order of the list, which
  // need not be the order of registration. A name that is not listed gives one more than the size.
  const auto index = [&](const std::string& Name) {
    return static_cast<int>(std::find(names.begin(), names.end(), Name) - names.begin()) + 1;
  };
  w->redTop->setPlainText(QStringLiteral("Exported text."));
  w->redActivate(w->redTop);
  Settings().Documents[0].FileName = File("letter.rtf").toStdString();

  // No extension chosen: the converter's is appended.
  Chosen.push_back({File("out"), index("copying text")});
  Trigger("actEksport");
  ASSERT_EQ(Dialogs.size(), 1u);
  EXPECT_EQ(Dialogs[0].Name, QStringLiteral("dlgEksport"));
  // The proposed name is that of the document without its extension: "letter.rtf" becomes
  // "letter".
  EXPECT_EQ(Dialogs[0].PresetName, File("letter"));
  EXPECT_TRUE(Asked.empty());
  // The script merely copies its rich text input, so the words can be found in the output as they
  // stand.
  EXPECT_NE(testing::ReadFileBytes(Home / "out.txt").find("Exported text."), std::string::npos);

  Chosen.push_back({File("failed.txt"), index("broken text")});
  Trigger("actEksport");
  ASSERT_EQ(Asked.size(), 1u);
  EXPECT_EQ(Asked[0], Ui(126));
  // The script ends with status 1 before it copies anything, so message 126 comes without a file.
  EXPECT_FALSE(fs::exists(Home / "failed.txt"));
}

TEST_F(MainFilesTest, TheTranslationIsMailedAndAnOpenedOneFillsOnlyTheTargetPane) {
  QUrl sent;
  // The answer of the opener: false stands for a link that could not be handed on, which has to
  // bring message 135.
  bool taken = true;
  SetUrlOpener([&](const QUrl& Url) {
    sent = Url;
    return taken;
  });
  SetPanes(QStringLiteral("source"), QStringLiteral("Kot \u015bpi"));
  Trigger("actWyslijTlumaczenie");
  // The blank and the accented letter travel percent-encoded, so the link is decoded before the
  // search.
  EXPECT_TRUE(QUrl::fromPercentEncoding(sent.toEncoded()).contains(QStringLiteral("Kot \u015bpi")));
  EXPECT_TRUE(Asked.empty());
  taken = false;
  Trigger("actWyslijTlumaczenie");
  ASSERT_EQ(Asked.size(), 1u);
  EXPECT_EQ(Asked[0], Ui(135));

  testing::WriteFileBytes(Home / "translation.txt", "Opened translation");
  // SetPanes has edited both panes; with the flags lowered the open has no reason to ask about
  // saving.
  SetModified(false);
  Chosen.push_back({File("translation.txt"), 1});
  Trigger("actOtworzTlumaczenie");
  ASSERT_EQ(Dialogs.size(), 1u);
  EXPECT_EQ(Dialogs[0].Name, QStringLiteral("dlgPlikOtworz"));
  EXPECT_EQ(Text(w->redBottom), QStringLiteral("Opened translation"));
  EXPECT_EQ(Text(w->redTop), QStringLiteral("source"));
}

}  // namespace
}  // namespace zendra
