/*
 * Keeps the user's notes on dictionary headwords in a window that stays on top. The list widget
 * and Notes hold the same headwords in the same order, so one row number addresses both, and
 * additions and deletions have to be made to the two together. Settings handlers load and save the
 * notes and set the captions; the selected row's note is put into the memo, and typing there goes
 * straight back into Notes. Busy is set while the code itself fills the widgets, so that those
 * changes are not stored as typing.
 */
#include "translator/notes_window.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTextCursor>
#include <QVBoxLayout>

#include "configuration/settings.h"
#include "configuration/ui/editor_fonts.h"
#include "configuration/ui/interface_font.h"
#include "configuration/ui/key_map_typing.h"
#include "configuration/ui/ui_text.h"
#include "dictionaries/dictionary_files.h"
#include "foundation/code_pages.h"
#include "foundation/product_identity.h"
#include "foundation/ui/shell_ui.h"
#include "foundation/ui_texts.h"
#include "translator/dialog_captions.h"
#include "translator/dictionary_form.h"
#include "translator/flag_scope.h"
#include "translator/show_in_front.h"
#include "translator/working_modes.h"

namespace zendra {

// A QPointer turns null by itself when the window is destroyed, which the AddNote and NoteOf slots
// in ConnectNotes test before use.
QPointer<TfrmNotatki> frmNotatki;

namespace {

constexpr int kHelpContext = 2040;
constexpr int kDeleteAllText = 121;
constexpr int kFontParts = kFontFace | kFontSize | kFontCharset;

// The names have to match the object names given in the constructor and in BuildComponents,
// because captions are matched to components by them.
constexpr TCaptionRow kCaptionRows[] = {
    {"frmNotatki", 1451}, {"btnDoHasla", 1452}, {"btnUsun", 27},
    {"btnUsunWszystkie", 1453}, {"btnZamknij", 25},
};

// The code page of the notes: that of the interface language.
TLangIndex NotesLang() { return Settings().JezykInterfejsu; }

std::string NotesFile() {
  return Settings().DataFolder + std::string(NotesFiles(AppId, WorkingMode));
}

}  // namespace

// BuildComponents has to come first: the handlers that FormCreate registers use the widgets.
TfrmNotatki::TfrmNotatki(QWidget* Parent) : QDialog(Parent) {
  setObjectName(QStringLiteral("frmNotatki"));
  setWindowFlag(Qt::WindowStaysOnTopHint);
  BuildComponents();
  FormCreate();
}

void TfrmNotatki::BuildComponents() {
  resize(560, 360);
  auto* layout = new QVBoxLayout(this);
  splNotatki = Named<QSplitter>("splNotatki", Qt::Horizontal, this);
  // Passing the splitter as parent is enough to place both panes. QSplitter takes in its child
  // widgets in the order they are made, so the memo is index 1 for the stretch factor below.
  lsbNotatki = Named<QListWidget>("lsbNotatki", splNotatki);
  memNotatki = Named<QPlainTextEdit>("memNotatki", splNotatki);
  memNotatki->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  memNotatki->setEnabled(false);
  splNotatki->setStretchFactor(1, 2);
  splNotatki->setSizes({180, 360});
  layout->addWidget(splNotatki, 1);
  auto* buttons = new QHBoxLayout;
  btnDoHasla = NamedIn<QPushButton>("btnDoHasla", this, buttons);
  btnUsun = NamedIn<QPushButton>("btnUsun", this, buttons);
  btnUsunWszystkie = NamedIn<QPushButton>("btnUsunWszystkie", this, buttons);
  buttons->addStretch(1);
  btnZamknij = NamedIn<QPushButton>("btnZamknij", this, buttons);
  layout->addLayout(buttons);
  // Push buttons in a QDialog are auto-default unless told otherwise, and Enter in the list could
  // then press one of these.
  for (QPushButton* button : {btnDoHasla, btnUsun, btnUsunWszystkie, btnZamknij})
    button->setAutoDefault(false);

  connect(lsbNotatki, &QListWidget::currentRowChanged, this, [this] { lsbNotatkiClick(); });
  connect(memNotatki, &QPlainTextEdit::textChanged, this, [this] { memNotatkiChange(); });
  connect(btnDoHasla, &QPushButton::clicked, this, [this] { btnDoHaslaClick(); });
  connect(btnUsun, &QPushButton::clicked, this, [this] { btnUsunClick(); });
  connect(btnUsunWszystkie, &QPushButton::clicked, this, [this] { btnUsunWszystkieClick(); });
  connect(btnZamknij, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmNotatki::FormCreate() {
  if (IsTranslatorMode(WorkingMode)) return;
  TTransUstawienia& settings = Settings();
  handlers_.Add(settings.LoadedHandlers, [this] { ApplySettings(); });
  handlers_.Add(settings.SavingHandlers, [this] { SaveNotes(); });
  handlers_.Add(settings.InterfaceHandlers, [this] { ApplyInterfaceTexts(); });
}

void TfrmNotatki::ApplySettings() {
  const TTransUstawienia& settings = Settings();
  ApplyEditFont(lsbNotatki, settings.CzcionkaInterfejsu, SourceLang, kFontParts);
  ApplyEditFont(memNotatki, settings.CzcionkaInterfejsu, TargetLang, kFontParts);
  // This runs at every settings load, so the property on the memo records that the key handlers
  // are in and keeps them from being installed twice.
  if (!memNotatki->property("keyMapHandlers").toBool()) {
    InstallKeyMapHandlers(memNotatki, TKeyMapEdit::Edit);
    memNotatki->setProperty("keyMapHandlers", true);
  }
  LoadNotes();
}

void TfrmNotatki::ApplyInterfaceTexts() {
  const TTransUstawienia& settings = Settings();
  SetHelpContext(this, kHelpContext);
  QFont formFont = font();
  CopyFaceAndSize(formFont, settings.CzcionkaInterfejsu);
  setFont(formFont);
  ApplyDialogCaptions(*this, kCaptionRows);
  // Which side's key map the memo's letters come from.
  memNotatki->setProperty(kPaneTagProperty, settings.IsTargetLanguage(settings.JezykInterfejsu)
                                                ? 1
                                                : 0);
}

void TfrmNotatki::LoadNotes() {
  TFlagScope busy(Busy);
  lsbNotatki->clear();
  memNotatki->clear();
  Notes.Load(NotesFile());
  for (int i = 0; i < Notes.Count(); ++i)
    lsbNotatki->addItem(QString::fromStdU16String(AnsiToWideLang(Notes.HeadwordAt(i), SourceLang)));
  if (lsbNotatki->count() > 0) SelectRow(0);
  // An empty list gets no SelectRow and so no signal from it; this direct call is what disables
  // the memo and the buttons then.
  lsbNotatkiClick();
}

void TfrmNotatki::SaveNotes() {
  TFlagScope busy(Busy);
  // No path is passed. NotesFile depends on the current WorkingMode and is asked only in
  // LoadNotes.
  Notes.Save();
}

std::string TfrmNotatki::NoteOf(const std::string& Headword) const {
  return Notes.NoteOf(Headword);
}

// Two code pages are at work: the headword is looked up as source-language bytes, while the note
// found is decoded with the interface language's page.
std::u16string TfrmNotatki::NoteOfW(const std::u16string& Headword) const {
  return AnsiToWideLang(NoteOf(WideToAnsiLang(Headword, SourceLang)), NotesLang());
}

void TfrmNotatki::AddNote(const std::string& Headword) {
  {
    TFlagScope busy(Busy);
    const int before = Notes.Count();
    const int row = Notes.Add(Headword);
    if (row < 0) return;
    // A headword that already has a note leaves the count as it was and is only selected. With 3
    // notes, a new one makes it 4 and needs a list item, or the rows would no longer match.
    if (Notes.Count() > before)
      lsbNotatki->addItem(QString::fromStdU16String(AnsiToWideLang(Headword, SourceLang)));
    SelectRow(row);
    // Called directly because no row signal comes when the row was already current. It also
    // enables the memo, which cannot take the focus while disabled.
    lsbNotatkiClick();
  }
  memNotatki->moveCursor(QTextCursor::End);
  memNotatki->setFocus();
}

void TfrmNotatki::ShowNote(const std::string& Headword) {
  // Without Busy, clear and setPlainText would each reach memNotatkiChange and write to the
  // selected note.
  TFlagScope busy(Busy);
  memNotatki->clear();
  // The memo breaks lines at LF.
  QString note = QString::fromStdU16String(NoteOfW(AnsiToWideLang(Headword, SourceLang)));
  memNotatki->setPlainText(note.replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

int TfrmNotatki::SelectedRow() const {
  const int row = lsbNotatki->currentRow();
  return row >= 0 && lsbNotatki->item(row) != nullptr && lsbNotatki->item(row)->isSelected()
             ? row
             : -1;
}

// Makes the row current and selected in one step, since SelectedRow counts a row that is current
// but not selected as none.
void TfrmNotatki::SelectRow(int Row) {
  lsbNotatki->setCurrentRow(Row, QItemSelectionModel::ClearAndSelect);
}

void TfrmNotatki::lsbNotatkiClick() {
  const int row = SelectedRow();
  const bool enabled = lsbNotatki->count() > 0 && row >= 0;
  for (QWidget* control : {static_cast<QWidget*>(btnDoHasla), static_cast<QWidget*>(btnUsun),
                           static_cast<QWidget*>(btnUsunWszystkie),
                           static_cast<QWidget*>(memNotatki)})
    control->setEnabled(enabled);
  // In btnUsunClick the note goes before its list item, so for a moment the list is longer than
  // Notes and a row can lie past the last note. Such a row gets an empty memo.
  if (enabled && row < Notes.Count()) {
    ShowNote(Notes.HeadwordAt(row));
  } else {
    TFlagScope busy(Busy);
    memNotatki->clear();
  }
}

void TfrmNotatki::memNotatkiChange() {
  const int row = SelectedRow();
  if (Busy || row < 0) return;
  const TLangIndex lang = NotesLang();
  QString text = memNotatki->toPlainText();
  // What the file cannot hold is shown at once as what it becomes.
  bool lost = false;
  for (QChar& c : text) {
    // A question mark the user typed is skipped, because it would look like a failed conversion.
    if (c != u'?' && WideCharToAnsiLang(c.unicode(), lang) == '?') {
      c = u'?';
      lost = true;
    }
  }
  if (lost) {
    TFlagScope busy(Busy);
    // setPlainText moves the caret to the start, so it is put back. The replacement is one for one
    // and keeps the length: a caret at 5 in 8 characters returns to 5.
    const int caret = memNotatki->textCursor().position();
    memNotatki->setPlainText(text);
    QTextCursor cursor = memNotatki->textCursor();
    cursor.setPosition(std::min(caret, static_cast<int>(text.size())));
    memNotatki->setTextCursor(cursor);
  }
  Notes.SetNote(row, WideToAnsiLang(text.toStdU16String(), lang));
}

void TfrmNotatki::btnDoHaslaClick() {
  const int row = SelectedRow();
  if (row < 0 || !frmSlownikZew) return;
  frmSlownikZew->LookUpWordW(lsbNotatki->item(row)->text().toStdU16String());
}

void TfrmNotatki::btnUsunClick() {
  const int row = SelectedRow();
  if (row < 0) return;
  {
    TFlagScope busy(Busy);
    memNotatki->clear();
    Notes.Delete(row);
    // takeItem hands the item over to the caller, so it has to be deleted here.
    delete lsbNotatki->takeItem(row);
    // The note that moves up into the gap is selected, or the new last one. Deleting row 4 of 5
    // leaves 4 items and selects min(4, 3) = 3.
    if (lsbNotatki->count() > 0) SelectRow(std::min(row, lsbNotatki->count() - 1));
  }
  lsbNotatkiClick();
}

void TfrmNotatki::btnUsunWszystkieClick() {
  TTransUstawienia& settings = Settings();
  // Any answer but 6 leaves the notes as they are.
  if (settings.Ask(GetUiTextW(settings.JezykInterfejsu, kDeleteAllText), 1, 0) != 6) return;
  {
    TFlagScope busy(Busy);
    Notes.Clear();
    lsbNotatki->clear();
    memNotatki->clear();
  }
  lsbNotatkiClick();
}

// The slots read frmNotatki when they are called, not here, so they can be connected before the
// window exists.
void ConnectNotes(TDictionaryWindowSlots& Slots) {
  Slots.ShowNotes = [] { ShowInFront(frmNotatki); };
  Slots.AddNote = [](const std::string& Headword) {
    if (!frmNotatki) return;
    ShowInFront(frmNotatki);
    frmNotatki->AddNote(Headword);
  };
  Slots.NoteOf = [](const std::string& Headword) -> std::u16string {
    if (!frmNotatki) return {};
    return frmNotatki->NoteOfW(AnsiToWideLang(Headword, SourceLang));
  };
}

}  // namespace zendra
