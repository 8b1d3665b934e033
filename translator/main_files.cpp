// The main window's printing, import and export through the converters,
// opening a translation, mailing it, and the workspace files.
#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QTextDocument>
#include <QTextEdit>
#include <string>
#include <vector>

#include "configuration/settings.h"
#include "foundation/product_identity.h"
#include "foundation/rich/editor_files.h"
#include "foundation/rich/rich_edit.h"
#include "foundation/text_converters.h"
#include "foundation/ui/shell_ui.h"
#include "foundation/workspace_file.h"
#include "translator/dictionary_commands.h"
#include "translator/flag_scope.h"
#include "translator/main_form.h"

namespace zendra {

namespace {

// Numbers that AskUiText takes to pick a message. Each call here offers kAskOk alone and ignores
// the result, so the handler itself decides whether to go on or return.
constexpr int kNoPrinters = 106;
constexpr int kExportFailed = 126;
constexpr int kOpenFailed = 130;
constexpr int kSaveFailed = 131;
constexpr int kMailFailed = 135;
constexpr int kOtherEdition = 144;

// File names leave Qt as UTF-8, the encoding QString::fromStdString reads back, so a name with
// non-Latin letters survives the round trip through std::string.
std::string Utf8(const QString& Text) { return Text.toUtf8().toStdString(); }

// The cast is unchecked and the result is dereferenced at once, so Name has to be one of the
// TFileDialogComponent names that BuildComponents creates.
TFileDialogComponent& DialogComponent(const TfrmMain& Window, const char* Name) {
  return *static_cast<TFileDialogComponent*>(Window.Component(Name));
}

// A pane that takes nothing: the whole file is checked before the real
// panes are touched.
class TCheckedPane final : public TWorkspacePane {
 public:
  std::string SaveLines() const override { return {}; }
  void LoadLines(std::string_view) override {}
};

// The bytes of a workspace file that the reader accepts as a whole;
// raises EWorkspaceError.
std::string ReadCheckedWorkspace(const std::string& FileName) {
  QFile file(QString::fromStdString(FileName));
  if (!file.open(QIODevice::ReadOnly))
    throw EWorkspaceError("workspace file " + FileName + ": cannot be opened");
  const QByteArray bytes = file.readAll();
  std::string data(bytes.constData(), static_cast<std::size_t>(bytes.size()));
  // Throwaway trackers and a pane that drops its lines receive the trial load, so a file rejected
  // halfway has changed nothing the user sees. One pane can stand for both sides because it keeps
  // nothing.
  TSledzOkno source;
  TSledzOkno target;
  TCheckedPane pane;
  TObszarRoboczy check;
  check.SourceTracker = &source;
  check.TargetTracker = &target;
  check.SourcePane = &pane;
  check.TargetPane = &pane;
  check.LoadFromData(data, FileName);
  // The same bytes that passed the check are returned, so the caller loads them without reading
  // the file a second time.
  return data;
}

}  // namespace

// Pairs action names with handlers and connects each one. OfferCommand also shows and enables the
// action, which BuildMenus left hidden and disabled, so the menus have to exist before this runs.
void TfrmMain::ConnectFileCommands() {
  using TCommand = void (TfrmMain::*)();
  static constexpr std::pair<const char*, TCommand> kCommands[] = {
      {"actDrukuj", &TfrmMain::actDrukujExecute},
      {"actUstawieniaDrukarki", &TfrmMain::actUstawieniaDrukarkiExecute},
      {"actImport", &TfrmMain::actImportExecute},
      {"actEksport", &TfrmMain::actEksportExecute},
      {"actOtworzTlumaczenie", &TfrmMain::actOtworzTlumaczenieExecute},
      {"actWyslijTlumaczenie", &TfrmMain::actWyslijTlumaczenieExecute},
      {"actWorkplaceOpen", &TfrmMain::actWorkplaceOpenExecute},
      {"actWorkplaceSave", &TfrmMain::actWorkplaceSaveExecute},
  };
  for (const auto& command : kCommands) {
    // Copied so that the lambda holds the member pointer by value and does not refer to the loop
    // variable after the loop has ended.
    const auto handler = command.second;
    connect(OfferCommand(command.first), &QAction::triggered, this,
            [this, handler] { (this->*handler)(); });
  }
  Component<QAction>("actDrukuj")->setShortcut(Qt::CTRL | Qt::Key_P);
  // The dictionary window's desktop dialogs serve here too.
  const TDictionaryDialogs desktop = QtDictionaryDialogs();
  // Stored as slots, so the printing code calls whatever is installed here and copes with an empty
  // one.
  EditingSlots.HasPrinter = desktop.HasPrinter;
  EditingSlots.RunPrintDialog = desktop.RunPrintDialog;
  EditingSlots.RunPrinterSetup = desktop.RunPrinterSetup;
}

// --- Printing ---

namespace {

// Without a printer the dialog still offers a PDF file.
void PrintOrSetUp(const TEditingSlots& Slots, TEditingState& State, QTextEdit* Pane, bool Setup) {
  // An empty HasPrinter slot counts as no printer. The message does not end the command; the
  // dialog below still opens.
  if (!Slots.HasPrinter || !Slots.HasPrinter()) AskUiText(kNoPrinters, kAskOk);
  // Created on first use and kept in the editing state, so what is chosen in the printer setup
  // still holds when the print command runs later.
  if (!State.Printer) State.Printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  QPrinter& printer = *State.Printer;
  if (Setup) {
    if (Slots.RunPrinterSetup) Slots.RunPrinterSetup(printer);
  } else if (Slots.RunPrintDialog && Slots.RunPrintDialog(printer)) {
    Pane->print(&printer);
  }
}

}  // namespace

void TfrmMain::actDrukujExecute() {
  const TFlagScope command(InCommand);
  PrintOrSetUp(EditingSlots, editing_, ActiveEditor, false);
}

void TfrmMain::actUstawieniaDrukarkiExecute() {
  const TFlagScope command(InCommand);
  PrintOrSetUp(EditingSlots, editing_, ActiveEditor, true);
}

// --- Files ---

void TfrmMain::actImportExecute() {
  const TFlagScope command(InCommand);
  // The question comes before anything is cleared, so a cancel leaves the documents untouched. The
  // argument -1 is the one the workspace command also passes before it replaces both panes.
  if (!AskSaveDocument(-1)) return;
  NewDocument(-1);
  OpenIntoEditor(redTop, {}, true);
}

void TfrmMain::actOtworzTlumaczenieExecute() {
  const TFlagScope command(InCommand);
  // Side 1 is the lower pane, so only the translation is asked about and cleared; the source text
  // stays.
  if (!AskSaveDocument(1)) return;
  NewDocument(1);
  OpenIntoEditor(redBottom, {}, false);
}

void TfrmMain::actEksportExecute() {
  const TFlagScope command(InCommand);
  TFileDialogComponent& dialog = DialogComponent(*this, "dlgEksport");
  std::string filter;
  BuildConverterFilter(kConverterExport, filter);
  dialog.Filter = QString::fromStdString(filter);
  std::vector<std::string> extensions;
  ListConverterExtensions(kConverterExport, extensions);

  // The suggested name comes from the document of the active pane: index 1 for redBottom, 0
  // otherwise.
  const int side = ActiveEditor == redBottom ? 1 : 0;
  QString name = QString::fromStdString(Settings().Documents[static_cast<std::size_t>(side)].FileName);
  const qsizetype dot = name.lastIndexOf(u'.');
  // Cuts the extension only when the last dot comes after the last slash. "/tmp/letter.txt"
  // becomes "/tmp/letter", while "/home/a.b/text" stays whole because its dot belongs to a folder.
  // With neither character both searches give -1 and nothing is cut.
  if (dot > name.lastIndexOf(u'/')) name.truncate(dot);
  int index = 1;
  if (!RunFileDialog(dialog, true, name, index)) return;

  std::vector<std::string> names;
  ListConverterNames(kConverterExport, &names);
  // The dialog counts filters from 1 and the lists from 0, so filter 2 means names[1]. An index
  // below 1 would wrap to a huge value here, which is why the uses below test index first.
  const auto entry = static_cast<std::size_t>(index - 1);
  const std::string converter = index >= 1 && entry < names.size() ? names[entry] : std::string();
  // An extension the user typed is kept. Otherwise the one for the chosen filter is appended as it
  // stands, with no dot put in between.
  if (QFileInfo(name).suffix().isEmpty() && index >= 1 && entry < extensions.size())
    name += QString::fromStdString(extensions[entry]);
  if (converter.empty() || !ExportWithConverter(ActiveEditor, name, converter))
    AskUiText(kExportFailed, kAskOk);
}

void TfrmMain::actWyslijTlumaczenieExecute() {
  // Mails the lower pane whichever pane is active.
  if (!SendTextByMail(PaneText(*redBottom->document()).toStdU16String()))
    AskUiText(kMailFailed, kAskOk);
}

// --- Workspace ---

void TfrmMain::actWorkplaceSaveExecute() {
  const TFlagScope command(InCommand);
  QString name;
  int index = 1;
  if (!RunFileDialog(DialogComponent(*this, "dlgWorkplaceSave"), true, name, index)) return;
  try {
    Workspace.SaveToFile(Utf8(name));
  } catch (const EWorkspaceError&) {
    AskUiText(kSaveFailed, kAskOk);
    return;
  }
  TTransUstawienia& settings = Settings();
  // Reached only after a successful save; a failed one returns earlier and leaves both documents
  // marked as modified.
  settings.Documents[0].Modified = false;
  settings.Documents[1].Modified = false;
  if (Slots.UpdatePaneTitles) Slots.UpdatePaneTitles();
}

// The file is chosen and checked whole before any question, so a cancel or
// a refused file leaves both panes as they were.
void TfrmMain::actWorkplaceOpenExecute() {
  const TFlagScope command(InCommand);
  QString name;
  int index = 1;
  if (!RunFileDialog(DialogComponent(*this, "dlgWorkplaceOpen"), false, name, index)) return;
  const std::string file = Utf8(name);
  std::string data;
  int savedMode = 0;
  TWorkspaceOpen decision = TWorkspaceOpen::Refuse;
  try {
    decision = CheckWorkspaceFile(file, savedMode);
    // A refused file is not read at all. Both calls raise EWorkspaceError, so a single handler
    // covers a bad header and bad contents.
    if (decision != TWorkspaceOpen::Refuse) data = ReadCheckedWorkspace(file);
  } catch (const EWorkspaceError&) {
    AskUiText(kOpenFailed, kAskOk);
    return;
  }
  if (decision == TWorkspaceOpen::Refuse) {
    AskUiText(kOtherEdition, kAskOk);
    return;
  }
  if (decision == TWorkspaceOpen::ChangeModeFirst) {
    // Only the other direction is a mode this window switches to.
    if (savedMode != PairedWorkingMode.load()) {
      AskUiText(kOpenFailed, kAskOk);
      return;
    }
    if (!ConfirmDirectionChange()) return;
    // Triggering the action runs the same path as the user's own command. Directly connected
    // handlers finish before trigger() returns, so the mode can be compared on the next line; if
    // the switch did not take place, the file is not loaded.
    Component<QAction>("actZmienKierunek")->trigger();
    if (WorkingMode.load() != savedMode) return;
  } else {
    // No mode switch is needed here, so this branch itself asks about unsaved text and then clears
    // both documents.
    if (!AskSaveDocument(-1)) return;
    NewDocument(-1);
  }
  try {
    // Loads the bytes checked earlier, so a change to the file on disk while the questions were
    // open has no effect.
    Workspace.LoadFromData(data, file);
  } catch (const EWorkspaceError&) {
    AskUiText(kOpenFailed, kAskOk);
    return;
  }
  TTransUstawienia& settings = Settings();
  // The load filled the panes from a file, so neither text counts as edited; the titles are
  // refreshed after that to match.
  settings.Documents[0].Modified = false;
  settings.Documents[1].Modified = false;
  if (Slots.UpdatePaneTitles) Slots.UpdatePaneTitles();
}

}  // namespace zendra
