/*
 * Collects a file path and a description for one user dictionary and hands them to the list in
 * Settings(). EditEntry sets the mode and index, fills the fields and runs the dialog modally. The
 * path field is read-only, so a path enters it only from the listed entry or from RunFileDialog,
 * and its change signal drives the OK button. OK runs StoreEntry, which changes, attaches or
 * creates by DialogMode; success saves and closes, failure shows a text and leaves the dialog
 * open.
 */
#include "translator/user_dictionary_entry_dialog.h"

#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "configuration/settings.h"
#include "configuration/ui/ui_text.h"
#include "dictionaries/dictionary_set.h"
#include "foundation/code_pages.h"
#include "foundation/utf8.h"
#include "translator/named.h"
#include "translator/user_dictionary_file.h"
#include "translator/user_edits.h"
#include "translator/window_fonts.h"

namespace zendra {

// Turns null by itself when the dialog is destroyed; the list dialog tests it before each use.
QPointer<TfrmSlownikiUzytkownikaDodaj> frmSlownikiUzytkownikaDodaj;

namespace {

// Indexed by the list's error code; code 2, for example, shows text 1928. Slot 0 only fills the
// place, since btnDodajClick sends codes outside 1 to 3 to text 1929.
constexpr int kErrorTexts[] = {0, 1927, 1928, 1929};

// Path is both the starting point and the result. It changes only when a file was accepted, so a
// cancelled dialog leaves the caller's text as it was.
bool RunDesktopFileDialog(QWidget* Owner, bool Open, QString& Path) {
  QFileDialog dialog(Owner, UiText(Open ? 551 : 553), Path, UserDictionaryFileFilter());
  dialog.setAcceptMode(Open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
  dialog.setFileMode(Open ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
  dialog.setDefaultSuffix(UserDictionaryFileSuffix());
  // The default suffix is dropped when "any file" is chosen.
  QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString& Filter) {
    const bool first = Filter == dialog.nameFilters().value(0);
    dialog.setDefaultSuffix(first ? UserDictionaryFileSuffix() : QString());
  });
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
  Path = dialog.selectedFiles().front();
  return true;
}

}  // namespace

TfrmSlownikiUzytkownikaDodaj::TfrmSlownikiUzytkownikaDodaj(QWidget* Parent) : QDialog(Parent) {
  setObjectName(QStringLiteral("frmSlownikiUzytkownikaDodaj"));
  resize(480, 150);
  auto* grid = new QGridLayout(this);
  lblPlik = Named<QLabel>("lblPlik", this);
  edtPlik = Named<QLineEdit>("edtPlik", this);
  edtPlik->setReadOnly(true);
  btnPlik = Named<QPushButton>("btnPlik", this);
  btnPlik->setText(QStringLiteral("..."));
  lblOpis = Named<QLabel>("lblOpis", this);
  edtOpis = Named<QLineEdit>("edtOpis", this);
  // The path field cannot be typed in, so a mnemonic in the label leads to the button that changes
  // it.
  lblPlik->setBuddy(btnPlik);
  lblOpis->setBuddy(edtOpis);
  grid->addWidget(lblPlik, 0, 0, 1, 2);
  grid->addWidget(edtPlik, 1, 0);
  grid->addWidget(btnPlik, 1, 1);
  grid->addWidget(lblOpis, 2, 0, 1, 2);
  grid->addWidget(edtOpis, 3, 0, 1, 2);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  btnDodaj = Named<QPushButton>("btnDodaj", this);
  btnDodaj->setText(QStringLiteral("OK"));
  btnDodaj->setDefault(true);
  btnAnuluj = Named<QPushButton>("btnAnuluj", this);
  buttons->addWidget(btnDodaj);
  buttons->addWidget(btnAnuluj);
  grid->addLayout(buttons, 4, 0, 1, 2);

  connect(edtPlik, &QLineEdit::textChanged, this, [this] { edtPlikChange(); });
  connect(btnPlik, &QPushButton::clicked, this, [this] { btnPlikClick(); });
  connect(btnDodaj, &QPushButton::clicked, this, [this] { btnDodajClick(); });
  connect(btnAnuluj, &QPushButton::clicked, this, &QDialog::reject);
  RunFileDialog = [this](bool Open, QString& Path) { return RunDesktopFileDialog(this, Open, Path); };
  // Last, because it reads edtPlik and switches btnDodaj, and both must exist by then.
  FormCreate();
}

void TfrmSlownikiUzytkownikaDodaj::FormCreate() { edtPlikChange(); }

void TfrmSlownikiUzytkownikaDodaj::ApplyInterfaceTexts() {
  UseInterfaceFont(this);
  constexpr int kCaptions[] = {1921, 1922, 1923};
  // DialogMode is a public field, so its range is checked here too, although EditEntry already
  // limits it; an index above 2 would read past the array.
  setWindowTitle(UiText(kCaptions[DialogMode <= 2 ? DialogMode : 0]));
  lblPlik->setText(UiText(1924));
  lblOpis->setText(UiText(1925));
  btnAnuluj->setText(UiText(23));
}

// Only mode 2 with an index the list knows presets the fields; otherwise they start empty. A
// rejected dialog returns 2, not Qt's 0, and callers compare with 1.
int TfrmSlownikiUzytkownikaDodaj::EditEntry(int Index, std::uint8_t Mode) {
  DialogMode = Mode <= 2 ? Mode : 0;
  EntryIndex = Index;
  ApplyInterfaceTexts();
  const TSlownikUzytkownika* entry = Settings().UserDictionaries.Get(Index);
  if (DialogMode == 2 && entry) {
    edtPlik->setText(QString::fromStdString(entry->Path));
    // The description is kept as 8-bit text in the interface language's table, while the path is
    // UTF-8, so the two need different conversions.
    edtOpis->setText(
        QString::fromStdU16String(AnsiToWideLang(entry->Description, Settings().JezykInterfejsu)));
  } else {
    edtPlik->clear();
    edtOpis->clear();
  }
  edtPlikChange();
  btnPlik->setFocus();
  return exec() == QDialog::Accepted ? 1 : 2;
}

void TfrmSlownikiUzytkownikaDodaj::edtPlikChange() {
  btnDodaj->setEnabled(!edtPlik->text().isEmpty());
}

void TfrmSlownikiUzytkownikaDodaj::btnPlikClick() {
  QString path = edtPlik->text();
  // Only attaching (mode 1) asks for an existing file; creating and changing use the save dialog,
  // which also takes a name that does not exist yet.
  if (RunFileDialog && RunFileDialog(DialogMode == 1, path)) edtPlik->setText(path);
}

bool TfrmSlownikiUzytkownikaDodaj::StoreEntry(int& Error) {
  TTransUstawienia& settings = Settings();
  TSlownikiUzytkownika& list = settings.UserDictionaries;
  const std::u16string path = edtPlik->text().toStdU16String();
  const std::u16string description = edtOpis->text().toStdU16String();
  bool stored = false;
  if (DialogMode == 2) {
    // Taken before ChangeFileW: once the entry holds the new path, the comparison below could no
    // longer show a move.
    const bool current = EntryIndex == list.Current;
    const TSlownikUzytkownika* entry = list.Get(EntryIndex);
    const bool moves = entry && entry->Path != WideToUtf8(path);
    // The current dictionary's newest lines go with it.
    if (current && moves) SaveUserDictionary(Dictionaries().LoadedUserDictionary());
    stored = list.ChangeFileW(EntryIndex, path, description);
    // Selecting again is needed only when the current entry got another path; a new description
    // alone leaves the loaded dictionary as it is.
    if (stored && current && moves) settings.SelectUserDictionary(EntryIndex, true, false);
  } else if (DialogMode == 1 && list.IndexOfFile(WideToUtf8(path)) < 0 &&
             UserDictionaryFileKind(WideToUtf8(path), UserDictionary()) !=
                 TUserDictFileKind::Dictionary) {
    // Only a user dictionary of this direction is attached: "Usuń" would
    // delete whatever file the list names.
    list.LastError = UserDictErrorUnreadable;
  } else {
    // Mode 1 also arrives here when the file is already listed: the check of its contents is
    // skipped and AddDictionaryW decides about the duplicate.
    stored = list.AddDictionaryW(path, description, DialogMode == 1);
  }
  Error = list.LastError;
  return stored;
}

void TfrmSlownikiUzytkownikaDodaj::btnDodajClick() {
  if (edtPlik->text().isEmpty()) return;
  int error = 0;
  if (StoreEntry(error)) {
    SaveUserEdits();
    accept();
    return;
  }
  const int text = error >= 1 && error <= 3 ? kErrorTexts[error] : 1929;
  Settings().Ask(UiText(text).toStdU16String(), 0, 0);
}

}  // namespace zendra
