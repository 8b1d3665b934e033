/*
 * Runs two modal dialogs, one for the list of user dictionaries in Settings() and one for the
 * words not to translate. Both mirror a shared list row for row, so a row number doubles as an
 * index into that list. Commands change the shared list first, then update the rows and save
 * through SaveUserEdits. The first dialog refills its whole table in FillList, while the second
 * inserts or removes a single row. Rows change under blocked signals, so the button states are
 * worked out again explicitly afterwards.
 */
#include "translator/user_dictionary_list.h"

#include <QEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "configuration/settings.h"
#include "configuration/ui/ui_text.h"
#include "dictionaries/dictionary_set.h"
#include "foundation/code_pages.h"
#include "foundation/product_identity.h"
#include "translator/add_word_choices.h"
#include "translator/named.h"
#include "translator/user_dictionary_entry_dialog.h"
#include "translator/user_dictionary_file.h"
#include "translator/user_edits.h"
#include "translator/window_fonts.h"
#include "translator/working_modes.h"

namespace zendra {

QPointer<TfrmSlownikiUzytkownika> frmSlownikiUzytkownika;
QPointer<TfrmSlowaNietlumaczone> frmSlowaNietlumaczone;

namespace {

// btnUsunClick goes on only when Ask returns this value; any other answer leaves the list alone.
constexpr int kYes = 6;
// Said after "Usuń" removed an entry whose file is no user dictionary.
constexpr int kFileKeptText = 1912;

}  // namespace

// --- The list of user dictionaries ---

TfrmSlownikiUzytkownika::TfrmSlownikiUzytkownika(QWidget* Parent) : QDialog(Parent) {
  setObjectName(QStringLiteral("frmSlownikiUzytkownika"));
  resize(640, 320);
  auto* outer = new QHBoxLayout(this);
  lsvSlowniki = Named<QTreeWidget>("lsvSlowniki", this);
  lsvSlowniki->setColumnCount(4);
  lsvSlowniki->setRootIsDecorated(false);
  lsvSlowniki->setSelectionMode(QAbstractItemView::ExtendedSelection);
  // The last column must not stretch, because lsvSlownikiResize shares out the whole width itself.
  lsvSlowniki->header()->setStretchLastSection(false);
  for (int c : {2, 3}) lsvSlowniki->headerItem()->setTextAlignment(c, Qt::AlignCenter);
  outer->addWidget(lsvSlowniki, 1);
  auto* buttons = new QVBoxLayout;
  btnDodaj = NamedIn<QPushButton>("btnDodaj", this, buttons);
  btnOtworz = NamedIn<QPushButton>("btnOtworz", this, buttons);
  btnEdytuj = NamedIn<QPushButton>("btnEdytuj", this, buttons);
  btnUsun = NamedIn<QPushButton>("btnUsun", this, buttons);
  btnUstawBiezacy = NamedIn<QPushButton>("btnUstawBiezacy", this, buttons);
  buttons->addStretch(1);
  btnZamknij = NamedIn<QPushButton>("btnZamknij", this, buttons);
  outer->addLayout(buttons);

  // The columns fill the viewport, not the whole widget, so it is the viewport's resize that has
  // to be seen.
  lsvSlowniki->viewport()->installEventFilter(this);
  connect(lsvSlowniki, &QTreeWidget::itemSelectionChanged, this, [this] { UpdateButtons(); });
  connect(btnDodaj, &QPushButton::clicked, this, [this] { btnDodajClick(); });
  connect(btnOtworz, &QPushButton::clicked, this, [this] { btnOtworzClick(); });
  connect(btnEdytuj, &QPushButton::clicked, this, [this] { btnEdytujClick(); });
  connect(btnUsun, &QPushButton::clicked, this, [this] { btnUsunClick(); });
  connect(btnUstawBiezacy, &QPushButton::clicked, this, [this] { btnUstawBiezacyClick(); });
  connect(btnZamknij, &QPushButton::clicked, this, &QDialog::accept);
  // Needs the table and the three buttons that UpdateButtons switches, so it follows their
  // creation.
  FormCreate();
}

// The handler captures this and must be gone before the dialog is. An id of 0 means that
// FormCreate registered none, as happens outside the translator modes.
TfrmSlownikiUzytkownika::~TfrmSlownikiUzytkownika() {
  if (interfaceHandler_ != 0) Settings().InterfaceHandlers.Remove(interfaceHandler_);
}

void TfrmSlownikiUzytkownika::FormCreate() {
  UpdateButtons();
  if (!IsTranslatorMode(WorkingMode)) return;
  interfaceHandler_ = Settings().AddInterfaceHandler([this] { ApplyInterfaceTexts(); });
}

void TfrmSlownikiUzytkownika::ApplyInterfaceTexts() {
  UseInterfaceFont(this);
  setWindowTitle(UiText(1901));
  lsvSlowniki->setHeaderLabels({UiText(1902), UiText(1903), UiText(1904), UiText(1905)});
  const std::pair<QPushButton*, int> captions[] = {
      {btnDodaj, 1906}, {btnOtworz, 1907},       {btnEdytuj, 1908},
      {btnUsun, 1909},  {btnUstawBiezacy, 1910}, {btnZamknij, 25}};
  for (const auto& [button, text] : captions) button->setText(UiText(text));
}

// The window system sends a show event too, for example when a minimised window is restored, so
// the refill can run more than once per opening.
void TfrmSlownikiUzytkownika::showEvent(QShowEvent* Event) {
  QDialog::showEvent(Event);
  FormShow();
}

// Each showing selects row 0, whichever dictionary is current.
void TfrmSlownikiUzytkownika::FormShow() { FillList(0); }

bool TfrmSlownikiUzytkownika::eventFilter(QObject* Watched, QEvent* Event) {
  // The resize is only observed; the event still goes to the base class, so the viewport handles
  // it as usual.
  if (Watched == lsvSlowniki->viewport() && Event->type() == QEvent::Resize) lsvSlownikiResize();
  return QDialog::eventFilter(Watched, Event);
}

void TfrmSlownikiUzytkownika::lsvSlownikiResize() {
  const int width = lsvSlowniki->viewport()->width();
  constexpr int kPercent[] = {35, 40, 15, 10};
  // Integer division rounds down, so the four widths add up to no more than the viewport: 633
  // pixels give 221, 253, 94 and 63, together 631.
  for (int c = 0; c < 4; ++c) lsvSlowniki->setColumnWidth(c, width * kPercent[c] / 100);
}

// Rebuilds the table from the list. A SelectIndex outside the new rows selects nothing, so after
// the last of three rows is removed, FillList(2) meets two rows and leaves the entry buttons off.
void TfrmSlownikiUzytkownika::FillList(int SelectIndex) {
  const TTransUstawienia& settings = Settings();
  const TSlownikiUzytkownika& list = settings.UserDictionaries;
  {
    // Clearing and selecting would otherwise run UpdateButtons against a table that does not match
    // the list yet; it is called once after the block instead.
    const QSignalBlocker blocker(lsvSlowniki);
    lsvSlowniki->clear();
    for (int i = 0; i < list.Count(); ++i) {
      const TSlownikUzytkownika& entry = *list.Get(i);
      const QFileInfo file(QString::fromStdString(entry.Path));
      const bool current = i == list.Current;
      auto* row = new QTreeWidgetItem(lsvSlowniki);
      row->setText(0, QStringLiteral("%1 (%2)").arg(file.fileName(), file.path()));
      row->setText(1, QString::fromStdU16String(
                          AnsiToWideLang(entry.Description, settings.JezykInterfejsu)));
      // The current dictionary is loaded, so its count comes from the entries in memory, including
      // those added since; the others are asked through their list entry.
      row->setText(2, QString::number(current ? UserDictionary().Count() : entry.CountEntries()));
      row->setText(3, current ? QStringLiteral("*") : QString());
      for (int c : {2, 3}) row->setTextAlignment(c, Qt::AlignCenter);
    }
    if (SelectIndex >= 0 && SelectIndex < lsvSlowniki->topLevelItemCount()) {
      QTreeWidgetItem* item = lsvSlowniki->topLevelItem(SelectIndex);
      lsvSlowniki->setCurrentItem(item);
      item->setSelected(true);
    }
  }
  UpdateButtons();
}

int TfrmSlownikiUzytkownika::SelectedRow() const {
  const QList<QTreeWidgetItem*> selected = lsvSlowniki->selectedItems();
  // An extended selection counts as none, because the commands work on one entry at a time.
  return selected.size() == 1 ? lsvSlowniki->indexOfTopLevelItem(selected.front()) : -1;
}

void TfrmSlownikiUzytkownika::UpdateButtons() {
  const TSlownikiUzytkownika& list = Settings().UserDictionaries;
  const int row = SelectedRow();
  // With no single row selected this asks for entry -1 and relies on getting null, which switches
  // all three buttons off.
  const TSlownikUzytkownika* entry = list.Get(row);
  // The default entry can be neither changed nor deleted, but it can still be made current.
  const bool changeable = entry && !entry->IsDefault;
  btnEdytuj->setEnabled(changeable);
  btnUsun->setEnabled(changeable);
  btnUstawBiezacy->setEnabled(entry && row != list.Current);
}

// Mode 0 creates a file and mode 1 attaches one; index -1 says that no listed entry is meant. A
// new entry is expected at the end of the list, so with three entries before, row 3 is selected.
void TfrmSlownikiUzytkownika::AddEntry(std::uint8_t Mode) {
  if (!frmSlownikiUzytkownikaDodaj) return;
  if (frmSlownikiUzytkownikaDodaj->EditEntry(-1, Mode) == 1)
    FillList(Settings().UserDictionaries.Count() - 1);
}

void TfrmSlownikiUzytkownika::btnDodajClick() { AddEntry(0); }

void TfrmSlownikiUzytkownika::btnOtworzClick() { AddEntry(1); }

void TfrmSlownikiUzytkownika::btnEdytujClick() {
  const int row = SelectedRow();
  // The enabled state carries the rule about the default entry, so testing it here makes a direct
  // call obey the rule as well.
  if (!btnEdytuj->isEnabled() || row < 0 || !frmSlownikiUzytkownikaDodaj) return;
  if (frmSlownikiUzytkownikaDodaj->EditEntry(row, 2) == 1) FillList(row);
}

void TfrmSlownikiUzytkownika::btnUsunClick() {
  const int row = SelectedRow();
  if (!btnUsun->isEnabled() || row < 0) return;
  TTransUstawienia& settings = Settings();
  if (settings.Ask(UiText(1911).toStdU16String(), 1, 0) != kYes) return;
  // The steps below depend on their order: the selection leaves the entry first, then the file is
  // judged while the entry still holds its path, and only then is the entry removed.
  TSlownikiUzytkownika& list = settings.UserDictionaries;
  // A current dictionary must always exist.
  if (row == list.Current) settings.SelectUserDictionary(0, true, true);
  // The file goes only while it still reads as a user dictionary.
  const bool keep =
      UserDictionaryFileKind(list.Get(row)->Path, UserDictionary()) == TUserDictFileKind::Other;
  // A missing file gives keep = false just as a readable dictionary does, so the message about a
  // kept file follows only the Other result.
  list.RemoveDictionary(row, keep);
  SaveUserEdits();
  if (keep) settings.Ask(UiText(kFileKeptText).toStdU16String(), 0, 0);
  // The same row number now belongs to the entry that moved up, so the selection stays in place.
  FillList(row);
}

// The button is off for the row that is already current, so a click always asks for a change. The
// refill afterwards moves the asterisk and the in-memory count to the new row.
void TfrmSlownikiUzytkownika::btnUstawBiezacyClick() {
  const int row = SelectedRow();
  if (!btnUstawBiezacy->isEnabled() || row < 0) return;
  Settings().SelectUserDictionary(row, false, true);
  SaveUserEdits();
  FillList(row);
}

// --- Words not to translate ---

TfrmSlowaNietlumaczone::TfrmSlowaNietlumaczone(QWidget* Parent) : QDialog(Parent) {
  setObjectName(QStringLiteral("frmSlowaNietlumaczone"));
  resize(320, 360);
  auto* outer = new QHBoxLayout(this);
  auto* words = new QVBoxLayout;
  edtSlowo = Named<QLineEdit>("edtSlowo", this);
  lsbNieTlum = Named<QListWidget>("lsbNieTlum", this);
  words->addWidget(edtSlowo);
  words->addWidget(lsbNieTlum, 1);
  outer->addLayout(words, 1);
  auto* buttons = new QVBoxLayout;
  btnDodaj = NamedIn<QPushButton>("btnDodaj", this, buttons);
  // Enter in the word field presses this button, and btnDodajClick empties the field, so words can
  // be typed one after another.
  btnDodaj->setDefault(true);
  btnUsun = NamedIn<QPushButton>("btnUsun", this, buttons);
  buttons->addStretch(1);
  btnZamknij = NamedIn<QPushButton>("btnZamknij", this, buttons);
  outer->addLayout(buttons);

  connect(edtSlowo, &QLineEdit::textChanged, this, [this] { edtSlowoChange(); });
  connect(lsbNieTlum, &QListWidget::itemSelectionChanged, this, [this] { lsbNieTlumClick(); });
  connect(btnDodaj, &QPushButton::clicked, this, [this] { btnDodajClick(); });
  connect(btnUsun, &QPushButton::clicked, this, [this] { btnUsunClick(); });
  connect(btnZamknij, &QPushButton::clicked, this, [this] { btnZamknijClick(); });
  FormCreate();
}

// Both handlers capture this, so they are taken out here; slot 0 belongs to the loaded handlers
// and slot 1 to the interface handlers.
TfrmSlowaNietlumaczone::~TfrmSlowaNietlumaczone() {
  TTransUstawienia& settings = Settings();
  if (handlerIds_[0] != 0) settings.LoadedHandlers.Remove(handlerIds_[0]);
  if (handlerIds_[1] != 0) settings.InterfaceHandlers.Remove(handlerIds_[1]);
}

void TfrmSlowaNietlumaczone::FormCreate() {
  // Nothing is typed or selected yet, so these two calls start both buttons switched off.
  edtSlowoChange();
  lsbNieTlumClick();
  if (!IsTranslatorMode(WorkingMode)) return;
  TTransUstawienia& settings = Settings();
  handlerIds_[0] = settings.AddLoadedHandler([this] { SettingsLoaded(); });
  handlerIds_[1] = settings.AddInterfaceHandler([this] { ApplyInterfaceTexts(); });
}

void TfrmSlowaNietlumaczone::SettingsLoaded() {
  UseInterfaceFont(lsbNieTlum);
  // The last argument is true on the first call only. Settings can be loaded again while the field
  // lives on, and its key handlers must not be installed a second time.
  PrepareLanguageEdit(edtSlowo, SourceLang, !keyHandlersInstalled_);
  keyHandlersInstalled_ = true;
}

void TfrmSlowaNietlumaczone::ApplyInterfaceTexts() {
  UseInterfaceFont(this);
  setWindowTitle(UiText(1941));
  btnDodaj->setText(UiText(26));
  btnUsun->setText(UiText(27));
  btnZamknij->setText(UiText(25));
}

void TfrmSlowaNietlumaczone::showEvent(QShowEvent* Event) {
  QDialog::showEvent(Event);
  FormShow();
}

void TfrmSlowaNietlumaczone::FormShow() {
  FillList();
  edtSlowo->clear();
  edtSlowo->setFocus();
}

void TfrmSlowaNietlumaczone::FillList() {
  TTransSlownikNieTlum& words = NoTranslateList();
  {
    const QSignalBlocker blocker(lsbNieTlum);
    lsbNieTlum->clear();
    for (int i = 0; i < words.Count(); ++i)
      lsbNieTlum->addItem(QString::fromStdU16String(InternalToWide(words.GetWord(i), SourceLang)));
  }
  // No row is current right after a refill, so deleting stays off until the user picks one.
  lsbNieTlumClick();
}

void TfrmSlowaNietlumaczone::edtSlowoChange() {
  // The same trimming is used in btnDodajClick, so the text that is checked is the text that is
  // stored.
  const std::u16string word = TrimTyped(edtSlowo->text().toStdU16String());
  const std::optional<int> problem = TypedTextProblem(word, SourceLang, kNoTranslateReserved);
  btnDodaj->setEnabled(!word.empty() && !problem);
  // The tooltip says why the button is off; it is emptied when there is no problem to report.
  btnDodaj->setToolTip(problem ? UiText(*problem) : QString());
}

void TfrmSlowaNietlumaczone::btnDodajClick() {
  // Checks the text anew, so the test below covers exactly what is read, also when this method is
  // called without a click.
  edtSlowoChange();
  if (!btnDodaj->isEnabled()) return;
  const std::u16string word = TrimTyped(edtSlowo->text().toStdU16String());
  // Serves both outcomes: after a successful add it is the row to insert at, and after a refused
  // one any valid value still selects that row. Left at -1, it selects nothing.
  int index = -1;
  if (NoTranslateList().AddWordW(word, index)) {
    const QSignalBlocker blocker(lsbNieTlum);
    // Inserting at the list's own index keeps row and list position equal, which DeleteAt(row)
    // depends on. The word is read back from the list, so the row shows its stored form.
    lsbNieTlum->insertItem(index, QString::fromStdU16String(
                                      InternalToWide(NoTranslateList().GetWord(index), SourceLang)));
    SaveUserEdits();
  }
  if (index >= 0 && index < lsbNieTlum->count()) lsbNieTlum->setCurrentRow(index);
  lsbNieTlumClick();
  // The change signal this sends runs edtSlowoChange, which switches the add button off again.
  edtSlowo->clear();
}

void TfrmSlowaNietlumaczone::btnUsunClick() {
  const int row = lsbNieTlum->currentRow();
  // A row can be current without being selected, for example after a Ctrl+click on it; only a
  // selected one is deleted.
  if (row < 0 || !lsbNieTlum->currentItem()->isSelected()) return;
  // The list is changed first; if it refuses, the row stays and the two still agree.
  if (!NoTranslateList().DeleteAt(row)) return;
  {
    const QSignalBlocker blocker(lsbNieTlum);
    // takeItem gives up ownership of the item, so it has to be deleted here.
    delete lsbNieTlum->takeItem(row);
  }
  SaveUserEdits();
  // Removing the row may have made a neighbour current while signals were blocked, so the delete
  // button is set again.
  lsbNieTlumClick();
}

void TfrmSlowaNietlumaczone::lsbNieTlumClick() {
  const QListWidgetItem* item = lsbNieTlum->currentItem();
  btnUsun->setEnabled(item != nullptr && item->isSelected());
}

void TfrmSlowaNietlumaczone::btnZamknijClick() { accept(); }

}  // namespace zendra
