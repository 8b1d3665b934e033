// The documents of the two panes: new, open, import, save, save as, export,
// the save questions and the recent files.
//
// A side's record lives in the settings (Documents[side]); the pane's side
// is 0 for redTop, 1 for redBottom. Every failing file operation shows its
// text and leaves the pane and the record as they were: a file is loaded
// into a scratch pane first and only a successful load replaces the text.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <utility>

#include "configuration/settings.h"
#include "configuration/ui/editor_fonts.h"
#include "foundation/file_types.h"
#include "foundation/product_identity.h"
#include "foundation/rich/editor_files.h"
#include "foundation/rich/rich_edit.h"
#include "foundation/text_converters.h"
#include "foundation/ui/dialog_owner.h"
#include "foundation/ui_texts.h"
#include "foundation/wide_text.h"
#include "translator/flag_scope.h"
#include "translator/main_form.h"
#include "translator/main_layout.h"

namespace zendra {

namespace {

// Moves text between files and the two panes and keeps the record of each side in step. The
// opening commands run AskSaveDocument, NewDocument and OpenIntoEditor in that order, and stop at
// the first question that is cancelled. The saving commands take name and format from the active
// side's record and hand them to SaveEditor, which updates the record only after a successful
// write; AskSaveSide relies on that to learn whether the text was really saved.
// SuppressEditorEvents is raised while a document is emptied or loaded, so that these changes do
// not pass for typing.
constexpr int kCentred = 2;

constexpr int kSaveQuestion = 103;
constexpr int kFileNotFound = 104;
constexpr int kImportFailed = 125;
constexpr int kExportFailed = 126;
constexpr int kOpenFailed = 130;
constexpr int kSaveFailed = 131;
constexpr int kCodePageQuestion = 138;
// The languages' names in the locative ("w oknie polskim").
constexpr int kPolishLocative = 14;
constexpr int kEnglishLocative = 15;

// CopyFontSettings parts: name, size, character set, style.
constexpr int kFontParts = 1 | 2 | 4 | 8;

// Extensions opened through their import converter.
constexpr std::string_view kConvertedExtensions[] = {".doc", ".htm", ".html"};

// A name's position here is the file's position in Settings().RecentFiles, and also the index
// given to mniPlik1Click.
constexpr const char* kRecentItems[] = {"mniPlik1", "mniPlik2", "mniPlik3", "mniPlik4"};

int Ask(const std::u16string& Text, int Kind) { return Settings().Ask(Text, Kind, kCentred); }

std::u16string Text(int Number) { return GetUiTextW(Settings().JezykInterfejsu, Number); }

std::string Utf8(const QString& Text) { return Text.toUtf8().toStdString(); }
QString FromUtf8(const std::string& Text) { return QString::fromUtf8(Text); }

// "description|mask|..." as the desktop dialog's name filters.
QStringList NameFilters(const QString& Filter) {
  const QStringList parts = Filter.split(u'|');
  QStringList filters;
  // Descriptions and masks come in pairs; a last part without a partner is dropped, and an empty
  // filter gives an empty list.
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    QString description = parts[i];
    // A mask list inside the description is cut off, because the masks are added again in Qt's
    // form. "Text (*.txt)|*.txt;*.asc" becomes "Text (*.txt *.asc)".
    const qsizetype open = description.indexOf(u'(');
    if (open >= 0) description.truncate(open);
    QString masks = parts[i + 1];
    masks.replace(u';', u' ');
    filters << QStringLiteral("%1 (%2)").arg(description.trimmed(), masks);
  }
  return filters;
}

// Compares in lower case, so "A.DOC" matches. The extension must end the name, so "a.docx" does
// not match ".doc".
bool EndsWithConvertedExtension(const QString& FileName) {
  const QString lower = FileName.toLower();
  for (std::string_view ext : kConvertedExtensions) {
    if (lower.endsWith(QLatin1String(ext.data(), static_cast<qsizetype>(ext.size())))) return true;
  }
  return false;
}

// Changes the current folder of the whole process, which RecentFilesChanged later uses to shorten
// names. An empty name, when a dialog has yet to supply one, leaves the folder alone.
void MakeCurrentFolderOf(const QString& FileName) {
  if (FileName.isEmpty()) return;
  QDir::setCurrent(QFileInfo(FileName).absolutePath());
}

}  // namespace

// FileName and FilterIndex are written only when the user accepts, so after a cancel the caller
// still holds its presets.
bool RunDesktopFileDialog(TFileDialogComponent& Dialog, bool Save, QString& FileName,
                          int& FilterIndex, const std::function<void(int)>& OnTypeChange) {
  QFileDialog dialog(VisibleOwner(nullptr, QApplication::activeWindow()), Dialog.Title);
  dialog.setAcceptMode(Save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(Save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  const QStringList filters = NameFilters(Dialog.Filter);
  dialog.setNameFilters(filters);
  // FilterIndex counts from 1 and the Qt list from 0. A value outside the list selects nothing and
  // leaves the dialog's own choice.
  if (FilterIndex >= 1 && FilterIndex <= filters.size())
    dialog.selectNameFilter(filters[FilterIndex - 1]);
  dialog.setDefaultSuffix(Dialog.DefaultExt);
  if (!FileName.isEmpty()) dialog.selectFile(FileName);
  // OnTypeChange may set another Dialog.DefaultExt, so the suffix is read again after the call,
  // not before it.
  QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&](const QString& Chosen) {
    if (OnTypeChange) OnTypeChange(static_cast<int>(filters.indexOf(Chosen)) + 1);
    dialog.setDefaultSuffix(Dialog.DefaultExt);
  });
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
  FileName = dialog.selectedFiles().constFirst();
  // Back to counting from 1; a filter that is not in the list gives 0.
  FilterIndex = static_cast<int>(filters.indexOf(dialog.selectedNameFilter())) + 1;
  return true;
}

void TfrmMain::ConnectDocumentCommands() {
  const auto offer = [this](const char* Name, auto Handler) {
    connect(OfferCommand(Name), &QAction::triggered, this, Handler);
  };
  offer("actNowy", [this] { actNowyExecute(); });
  offer("actOtworz", [this] { actOtworzExecute(); });
  offer("actZapisz", [this] { actZapiszExecute(); });
  offer("actZapiszJako", [this] { actZapiszJakoExecute(); });
  offer("mniEdycjaUsunPrzeklad", [this] { mniEdycjaUsunPrzekladClick(); });
  offer("mniOpcjeZapiszPref", [this] { mniOpcjeZapiszPrefClick(); });
  offer("actCzcionka", [this] { actCzcionkaExecute(); });
  offer("mniFormatOdrebne", [this] { mniFormatOdrebneClick(); });
  offer("mniFormatUstawieniaStand", [this] { mniFormatUstawieniaStandClick(); });
  offer("actSlownik", [this] { actSlownikExecute(); });
  connect(Component<QAction>("actWordEksport"), &QAction::triggered, this,
          [this] { actWordEksportExecute(); });
  auto* import = Component<QAction>("mniNarzedziaImportuj");
  import->setVisible(true);
  import->setEnabled(true);
  Slots.ToggleClipboardImport = [this] { mniNarzedziaImportujClick(); };
  Slots.AskSaveDocument = [this](int Side) { return AskSaveDocument(Side); };
  Slots.LooksHardWrapped = [this] { return LooksHardWrapped(); };
  Slots.RecentFilesChanged = [this] { RecentFilesChanged(); };

  // The recent files, hidden until the list names them, above the exit.
  QMenu* file = Component<QMenu>("mniPlik");
  QAction* exit = Component<QAction>("mniPlikZakoncz");
  // The bound matches the four names in kRecentItems.
  for (int i = 0; i < 4; ++i) {
    auto* item = Named<QAction>(kRecentItems[i], this);
    item->setData(i);
    item->setVisible(false);
    item->setEnabled(false);
    // Each item goes directly before the exit, after those inserted earlier, so the items stand in
    // list order.
    file->insertAction(exit, item);
    connect(item, &QAction::triggered, this, [this, i] { mniPlik1Click(i); });
  }
  file->insertSeparator(exit);

  ConnectSpellingCommands();
  ConnectPaneEvents();
}

void TfrmMain::NewDocument(int Side) {
  // Any side other than 0 or 1 means both. Each is reset in turn, then the source pane gets the
  // focus and becomes the active one.
  if (Side != 0 && Side != 1) {
    NewDocument(0);
    NewDocument(1);
    redTop->setFocus();
    redActivate(redTop);
    return;
  }
  TTransUstawienia& settings = Settings();
  // The source tracking is dropped for either side, the target tracking only when the target pane
  // itself is emptied.
  SourceTracker.Clear();
  if (Side == 1) TargetTracker.Clear();
  QTextEdit* pane = Side == 0 ? redTop : redBottom;
  ApplyRichEditFont(pane, settings.CzcionkaEdycji, Side == 0 ? SourceLang : TargetLang,
                    kFontParts);
  {
    // The record is reset below; emptying the pane is no edit of the user's.
    const bool suppressed = std::exchange(SuppressEditorEvents, true);
    pane->clear();
    SetTextFileShape(*pane->document(), {});
    // Puts back the earlier value instead of false, so a caller that had already suppressed the
    // events keeps them suppressed.
    SuppressEditorEvents = suppressed;
  }
  SetEditPlainText(pane, false);
  settings.NewDocument(Side);
  if (Slots.UpdatePaneTitles) Slots.UpdatePaneTitles();
}

// The name comes from the caller, the import dialog or the open dialog, in that order of
// preference. True means that the editor now holds the file's text; a missing file, a cancelled
// dialog or question and a failed load all give false.
bool TfrmMain::OpenIntoEditor(QTextEdit* Editor, const QString& FileName, bool Import) {
  TTransUstawienia& settings = Settings();
  QString name = FileName;
  int type = 0;
  std::string converter;

  // 1-3. The file and its type.
  if (!name.isEmpty()) {
    type = FileTypeOfExtension(Utf8(name));
    if (!QFileInfo::exists(name)) {
      Ask(Text(kFileNotFound) + u"\"" + QFileInfo(name).fileName().toStdU16String() + u"\"",
          kAskOk);
      // A file that is gone also leaves the recent list, so the menu does not offer it again.
      settings.RemoveRecentFile(Utf8(name));
      return false;
    }
  } else if (Import) {
    auto* dialog = static_cast<TFileDialogComponent*>(Component("dlgImport"));
    std::string filter;
    BuildConverterFilter(kConverterImport, filter);
    dialog->Filter = FromUtf8(filter);
    int index = 1;
    if (!RunFileDialog(*dialog, false, name, index)) return false;
    // The dialog counts its types from 1 and the converters count from 0: the first row, index 1,
    // asks for converter 0.
    converter = GetConverterName(index - 1, kConverterImport);
    type = 6;
  } else {
    auto* dialog = static_cast<TFileDialogComponent*>(Component("dlgPlikOtworz"));
    int index = 1;
    if (!RunFileDialog(*dialog, false, name, index)) return false;
    const TFormatPliku* format = settings.OpenFormats.GetFormat(index - 1);
    type = format != nullptr ? format->Kind : 1;
    // For the kinds 1 and 6 the file's extension decides. Any other kind chosen in the dialog
    // stands, whatever the extension is. An index without a format counts as 1 and so also ends up
    // here.
    if (type == 1 || type == 6) type = FileTypeOfExtension(Utf8(name));
  }

  // 4, 5.
  if (!Import && EndsWithConvertedExtension(name)) converter = FindImportConverter(name);
  bool convertCodePage = false;
  if (converter.empty() && (type == 3 || type == 6) &&
      settings.NeedsCodePageWorkaround(SourceLang)) {
    const int answer = AskUiText(kCodePageQuestion, kAskYesNoCancel);
    // Cancel leaves before the current folder, the pane or the record has changed.
    if (answer == kCancel) return false;
    convertCodePage = answer == kYes;
  }

  // 6. Loaded aside; the pane takes the text only when all of it loaded.
  MakeCurrentFolderOf(name);
  QTextEdit scratch;
  // The scratch pane starts from the editor's fonts, so the file is loaded against the same
  // defaults as in the real pane.
  scratch.setFont(Editor->font());
  scratch.document()->setDefaultFont(Editor->document()->defaultFont());
  if (!LoadEditorFile(&scratch, name, type, converter, convertCodePage, SourceLang)) {
    AskUiText(converter.empty() ? kOpenFailed : kImportFailed, kAskOk);
    return false;
  }
  {
    const bool suppressed = std::exchange(SuppressEditorEvents, true);
    Editor->clear();
    // A fragment carries text and its formats, but not what belongs to the document as a whole.
    // The default font and the file shape are therefore copied separately.
    Editor->document()->setDefaultFont(scratch.document()->defaultFont());
    QTextCursor(Editor->document()).insertFragment(QTextDocumentFragment(scratch.document()));
    SetTextFileShape(*Editor->document(), TextFileShapeOf(*scratch.document()));
    SetEditPlainText(Editor, false);
    Editor->moveCursor(QTextCursor::Start);
    SuppressEditorEvents = suppressed;
  }

  // 7.
  if (Editor == redTop) {
    // Only the source pane's load changes a record and the recent list; text loaded into another
    // editor leaves both alone.
    const QFileInfo file(name);
    settings.AddRecentFile(Utf8(file.absoluteFilePath()));
    TOkno& doc = settings.Documents[0];
    doc.Modified = false;
    if (!converter.empty()) {
      // Saved again only under a name of the user's choice.
      doc.Format = 2;
      // Only the last extension is replaced: "report.v2.doc" becomes "report.v2.rtf". With HasFile
      // false, actZapiszExecute asks for a name instead of writing at once.
      doc.FileName = Utf8(file.completeBaseName() + QStringLiteral(".rtf"));
      doc.HasFile = false;
    } else {
      // A text file is saved again as it was read: UTF-8, UTF-16 or 8-bit.
      const int read = TextFileShapeOf(*Editor->document()).Format;
      const bool textType = type == 3 || type == 4 || type == 6 || type == 7;
      // For the text kinds the format found while reading wins over the type: type 3 read as 4 is
      // recorded as 4. A read value of 0 keeps the type, and so does any kind outside the four.
      doc.Format = textType && read != 0 ? read : type;
      // This is the bare name without its folder; MakeCurrentFolderOf has made that folder current
      // above.
      doc.FileName = Utf8(file.fileName());
      doc.HasFile = true;
    }
  }
  if (Slots.UpdatePaneTitles) Slots.UpdatePaneTitles();
  return true;
}

// Export asks for a converter and a name and leaves the record alone. A plain save asks only when
// SaveAs is set or the name is empty. False means that nothing was recorded, whether through a
// cancel or a failed write.
bool TfrmMain::SaveEditor(QTextEdit* Editor, const QString& FileName, bool Export, bool SaveAs,
                          int Format) {
  TTransUstawienia& settings = Settings();
  QString name = FileName;
  int format = Format;
  std::string converter;

  // 1-4.
  MakeCurrentFolderOf(name);
  if (Export) {
    auto* dialog = static_cast<TFileDialogComponent*>(Component("dlgEksport"));
    std::string filter;
    BuildConverterFilter(kConverterExport, filter);
    dialog->Filter = FromUtf8(filter);
    int index = 1;
    if (!RunFileDialog(*dialog, true, name, index)) return false;
    converter = GetConverterName(index - 1, kConverterExport);
  } else if (SaveAs || name.isEmpty()) {
    auto* dialog = static_cast<TFileDialogComponent*>(Component("dlgPlikZapisz"));
    std::string preset = Utf8(name);
    const int found = settings.SaveFormats.FindByFileName(preset, format);
    name = FromUtf8(preset);
    // The formats count from 0 and the dialog from 1: format 2 is preselected as index 3, and
    // GetFormat(index - 1) turns it back.
    int index = found + 1;
    // The dialog reports a type only when the user changes it, so the default extension of the
    // preselected type has to be set by hand before it opens.
    dlgPlikZapiszTypeChange(index);
    if (!RunFileDialog(*dialog, true, name, index)) return false;
    if (const TFormatPliku* chosen = settings.SaveFormats.GetFormat(index - 1))
      format = chosen->Kind;
  }

  // 5. The file layer never writes over a read-only file: that is a failed
  // save, not a flag to clear.
  if (!SaveEditorFile(Editor, name, format, converter)) {
    AskUiText(Export ? kExportFailed : kSaveFailed, kAskOk);
    return false;
  }

  // 6.
  if (!Export && (Editor == redTop || Editor == redBottom)) {
    const int side = Editor == redTop ? 0 : 1;
    TOkno& doc = settings.Documents[static_cast<std::size_t>(side)];
    // Reached only after a successful write. Clearing Modified any earlier would make AskSaveSide
    // take a failed save for a good one.
    doc.Modified = false;
    doc.HasFile = true;
    doc.Format = format;
    const QString full = QFileInfo(name).absoluteFilePath();
    doc.FileName = Utf8(full);
    // The recent files are reopened into the source pane, so a saved translation is not added.
    if (side == 0) settings.AddRecentFile(Utf8(full));
  }
  if (Slots.UpdatePaneTitles) Slots.UpdatePaneTitles();
  return true;
}

bool TfrmMain::RunFileDialog(TFileDialogComponent& Dialog, bool Save, QString& FileName,
                             int& FilterIndex) {
  // Only the save dialog's default extension follows the chosen type; for the other dialogs the
  // callback does nothing. It holds Dialog by reference, so it must not be kept after the dialog
  // has closed.
  const std::function<void(int)> typeChange = [this, &Dialog](int Index) {
    if (Dialog.objectName() == QLatin1String("dlgPlikZapisz")) dlgPlikZapiszTypeChange(Index);
  };
  if (DocumentSlots.RunFileDialog)
    return DocumentSlots.RunFileDialog(Dialog, Save, FileName, FilterIndex, typeChange);
  return RunDesktopFileDialog(Dialog, Save, FileName, FilterIndex, typeChange);
}

void TfrmMain::dlgPlikZapiszTypeChange(int FilterIndex) {
  auto* dialog = static_cast<TFileDialogComponent*>(Component("dlgPlikZapisz"));
  // An index without a format leaves the previous extension in place.
  if (const TFormatPliku* format = Settings().SaveFormats.GetFormat(FilterIndex - 1))
    dialog->DefaultExt = FromUtf8(format->Ext);
}

bool TfrmMain::AskSaveSide(int Side) {
  TTransUstawienia& settings = Settings();
  const TOkno& doc = settings.Documents[static_cast<std::size_t>(Side)];
  QTextEdit* pane = Side == 0 ? redTop : redBottom;
  // An empty pane is never asked about, even when its record says it was modified.
  if (!doc.Modified || pane->document()->isEmpty()) return true;
  const int language =
      settings.LanguageOfSide(Side) == kLangPolish ? kPolishLocative : kEnglishLocative;
  std::u16string question = Text(kSaveQuestion);
  try {
    // If the language name cannot be filled in, the exception is swallowed and the question is
    // asked with its unfilled text, so the user still gets to choose.
    question = FormatWideLang(question, {TFormatArg(Text(language))}, settings.JezykInterfejsu);
  } catch (const EFormatError&) {
  }
  const int answer = Ask(question, kAskYesNoCancel);
  if (answer == kCancel) return false;
  // No lets the caller go on and drop the text, so it counts as true just like a finished save.
  if (answer != kYes) return true;
  // actZapiszExecute saves whichever pane is active, so this side's pane is made active for the
  // call and the previous one is put back afterwards.
  QTextEdit* previous = ActiveEditor;
  ActiveEditor = pane;
  actZapiszExecute();
  ActiveEditor = previous;
  // A save that was cancelled or failed keeps the text, and the caller
  // must not go on as if it were saved.
  return !settings.Documents[static_cast<std::size_t>(Side)].Modified;
}

bool TfrmMain::AskSaveDocument(int Side) {
  if (Slots.CloseSentenceView) Slots.CloseSentenceView();
  if (Side == 0 || Side == 1) return AskSaveSide(Side);
  // The source side comes first, and a Cancel there skips the question for the target. A Cancel on
  // the target does not undo a source save that has already been made.
  return AskSaveSide(0) && AskSaveSide(1);
}

void TfrmMain::actNowyExecute() {
  const TFlagScope command(InCommand);
  if (AskSaveDocument(-1)) NewDocument(-1);
}

void TfrmMain::actOtworzExecute() {
  const TFlagScope command(InCommand);
  if (!AskSaveDocument(-1)) return;
  // Both panes are emptied before the dialog opens, so cancelling it leaves a new document and not
  // the earlier text.
  NewDocument(-1);
  OpenIntoEditor(redTop, {}, false);
}

void TfrmMain::mniPlik1Click(int Tag) {
  const TFlagScope command(InCommand);
  const std::vector<std::string>& recent = Settings().RecentFiles;
  if (Tag < 0 || static_cast<std::size_t>(Tag) >= recent.size()) return;
  // The name is copied out first: recent refers to the settings' own list, which OpenIntoEditor
  // changes when it adds or removes a file.
  const QString name = FromUtf8(recent[static_cast<std::size_t>(Tag)]);
  if (!AskSaveDocument(-1)) return;
  NewDocument(-1);
  OpenIntoEditor(redTop, name, false);
}

void TfrmMain::actZapiszExecute() {
  const TFlagScope command(InCommand);
  if (Slots.CloseSentenceView) Slots.CloseSentenceView();
  const int side = ActiveEditor == redBottom ? 1 : 0;
  const TOkno& doc = Settings().Documents[static_cast<std::size_t>(side)];
  // A document without a file of its own turns the save into a save as. Any active editor other
  // than redBottom uses the record of side 0.
  SaveEditor(ActiveEditor, FromUtf8(doc.FileName), false, !doc.HasFile, doc.Format);
}

void TfrmMain::actZapiszJakoExecute() {
  const TFlagScope command(InCommand);
  if (Slots.CloseSentenceView) Slots.CloseSentenceView();
  const int side = ActiveEditor == redBottom ? 1 : 0;
  const TOkno& doc = Settings().Documents[static_cast<std::size_t>(side)];
  SaveEditor(ActiveEditor, FromUtf8(doc.FileName), false, true, doc.Format);
}

QString RecentFileCaption(int Index, const QString& FileName, const QString& Folder) {
  // The closing slash keeps a folder from matching a longer name: "/texts" must not shorten
  // "/texts2/a.txt". With index 0, "/texts/a.txt" in "/texts" gives "&1 a.txt", where the digit is
  // the menu's access key.
  const QString here = Folder.endsWith(u'/') ? Folder : Folder + u'/';
  const QString text =
      FileName.startsWith(here, Qt::CaseInsensitive) ? FileName.mid(here.size()) : FileName;
  return QStringLiteral("&%1 %2").arg(Index + 1).arg(text);
}

void TfrmMain::RecentFilesChanged() {
  const std::vector<std::string>& recent = Settings().RecentFiles;
  const QString here = QDir::currentPath();
  // Goes through all the items on every call, so those past the end of a shortened list are hidden
  // again.
  for (std::size_t i = 0; i < std::size(kRecentItems); ++i) {
    const QString file = i < recent.size() ? FromUtf8(recent[i]) : QString();
    auto* item = Component<QAction>(kRecentItems[i]);
    item->setText(RecentFileCaption(static_cast<int>(i), file, here));
    item->setVisible(!file.isEmpty());
    // While a job runs the files stay visible but cannot be chosen, as opening one would replace
    // the source text.
    item->setEnabled(!file.isEmpty() && !Translating);
  }
}

// Clears without a save question. Unlike NewDocument it leaves the editor events on and does not
// reset the font or the record itself.
void TfrmMain::mniEdycjaUsunPrzekladClick() {
  redBottom->clear();
  SetEditPlainText(redBottom, false);
}

void TfrmMain::mniOpcjeZapiszPrefClick() {
  // The window's state must reach the settings before they are written, or the registry would get
  // the earlier values.
  StoreWindowSettings();
  Settings().WriteTranslatorRegistry();
}

}  // namespace zendra
