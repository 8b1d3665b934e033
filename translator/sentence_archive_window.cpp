/*
 * Shows the sentence archive one page at a time, with the translations of the selected sentence
 * below, and lets the user search and edit it. The scroll bar's value is the archive index of the
 * first row shown, and index lookups rest on that. RefreshCount recomputes the sizes and the bar's
 * range, after which ShowPage refills the list and selects a row. Edits go to the shared archive,
 * whose callbacks bring additions and deletions back to this window. A search switches the archive
 * itself into result mode, which closing the window ends.
 */
#include "translator/sentence_archive_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QStatusBar>
#include <QVBoxLayout>
#include <algorithm>
#include <string>

#include "configuration/settings.h"
#include "configuration/ui/ui_text.h"
#include "dictionaries/dictionary_set.h"
#include "foundation/code_pages.h"
#include "foundation/product_identity.h"
#include "foundation/ui/dialog_owner.h"
#include "foundation/tokens.h"
#include "foundation/ui_texts.h"
#include "generation/form_for_count.h"
#include "translator/add_word_choices.h"
#include "translator/dictionary_paging.h"
#include "translator/named.h"
#include "translator/sentence_archive_dialog.h"
#include "translator/user_edits.h"
#include "translator/window_fonts.h"
#include "translator/working_modes.h"

namespace zendra {

QPointer<TfrmArchiwumZdan> frmArchiwumZdan;

namespace {

// The answer from Ask that lets btnUsunTlumClick delete a sentence together with its last
// translation.
constexpr int kYes = 6;

QString Wide(std::string_view Text, TLangIndex Lang) {
  return QString::fromStdU16String(InternalToWide(Text, Lang));
}

}  // namespace

TfrmArchiwumZdan::TfrmArchiwumZdan(QWidget* Parent)
    : QWidget(Parent, Qt::Window | Qt::WindowStaysOnTopHint) {
  setObjectName(QStringLiteral("frmArchiwumZdan"));
  MarkToolWindow(*this);
  resize(640, 520);
  auto* outer = new QVBoxLayout(this);

  pnlSzukaj = Named<QWidget>("pnlSzukaj", this);
  auto* search = new QGridLayout(pnlSzukaj);
  lblSzukaj = Named<QLabel>("lblSzukaj", pnlSzukaj);
  edtSzukaj = Named<QLineEdit>("edtSzukaj", pnlSzukaj);
  lblSzukaj->setBuddy(edtSzukaj);
  btnSzukaj = Named<QPushButton>("btnSzukaj", pnlSzukaj);
  btnPokazWszystkie = Named<QPushButton>("btnPokazWszystkie", pnlSzukaj);
  chbCaleSlowa = Named<QCheckBox>("chbCaleSlowa", pnlSzukaj);
  chbMatchCase = Named<QCheckBox>("chbMatchCase", pnlSzukaj);
  search->addWidget(lblSzukaj, 0, 0, 1, 3);
  search->addWidget(edtSzukaj, 1, 0);
  search->addWidget(btnSzukaj, 1, 1);
  search->addWidget(btnPokazWszystkie, 1, 2);
  search->addWidget(chbCaleSlowa, 2, 0);
  search->addWidget(chbMatchCase, 3, 0);
  outer->addWidget(pnlSzukaj);

  pnlZdania = Named<QWidget>("pnlZdania", this);
  auto* sentences = new QVBoxLayout(pnlZdania);
  sentences->setContentsMargins(0, 0, 0, 0);
  lblZdania = Named<QLabel>("lblZdania", pnlZdania);
  sentences->addWidget(lblZdania);
  auto* listRow = new QHBoxLayout;
  lsbZdania = Named<QListWidget>("lsbZdania", pnlZdania);
  // The list holds one page; the bar beside it pages the whole archive.
  lsbZdania->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  lsbZdania->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  lsbZdania->setUniformItemSizes(true);
  listRow->addWidget(lsbZdania, 1);
  scbZdania = Named<QScrollBar>("scbZdania", pnlZdania);
  scbZdania->setOrientation(Qt::Vertical);
  // Keyboard focus stays in the list, where eventFilter turns keys into moves through the whole
  // archive.
  scbZdania->setFocusPolicy(Qt::NoFocus);
  scbZdania->setRange(0, 0);
  listRow->addWidget(scbZdania);
  sentences->addLayout(listRow, 1);
  auto* sentenceButtons = new QHBoxLayout;
  btnDodaj = Named<QPushButton>("btnDodaj", pnlZdania);
  btnUsun = Named<QPushButton>("btnUsun", pnlZdania);
  sentenceButtons->addWidget(btnDodaj);
  sentenceButtons->addWidget(btnUsun);
  sentenceButtons->addStretch(1);
  sentences->addLayout(sentenceButtons);
  outer->addWidget(pnlZdania, 3);

  lblTlum = Named<QLabel>("lblTlum", this);
  outer->addWidget(lblTlum);
  lsbTlum = Named<QListWidget>("lsbTlum", this);
  outer->addWidget(lsbTlum, 1);
  auto* translationButtons = new QHBoxLayout;
  btnDodajTlum = Named<QPushButton>("btnDodajTlum", this);
  btnUsunTlum = Named<QPushButton>("btnUsunTlum", this);
  btnEdytujTlum = Named<QPushButton>("btnEdytujTlum", this);
  for (QPushButton* b : {btnDodajTlum, btnUsunTlum, btnEdytujTlum}) translationButtons->addWidget(b);
  translationButtons->addStretch(1);
  outer->addLayout(translationButtons);

  chbUzywajArchiwum = Named<QCheckBox>("chbUzywajArchiwum", this);
  chbTlumaczenieDoArchiwum = Named<QCheckBox>("chbTlumaczenieDoArchiwum", this);
  outer->addWidget(chbUzywajArchiwum);
  outer->addWidget(chbTlumaczenieDoArchiwum);
  auto* closing = new QHBoxLayout;
  pnlProcent = Named<QWidget>("pnlProcent", this);
  auto* percent = new QHBoxLayout(pnlProcent);
  percent->setContentsMargins(0, 0, 0, 0);
  lblProcent = Named<QLabel>("lblProcent", pnlProcent);
  updProcent = Named<QSpinBox>("updProcent", pnlProcent);
  updProcent->setRange(50, 100);
  updProcent->setSingleStep(10);
  // Set before valueChanged is connected, so this starting value doesn't reach the settings.
  updProcent->setValue(100);
  // The number is only stepped, never typed.
  edtProcent = updProcent->findChild<QLineEdit*>();
  edtProcent->setObjectName(QStringLiteral("edtProcent"));
  edtProcent->setReadOnly(true);
  lblProcent->setBuddy(updProcent);
  percent->addWidget(lblProcent);
  percent->addWidget(updProcent);
  closing->addWidget(pnlProcent);
  closing->addStretch(1);
  btnZamknij = Named<QPushButton>("btnZamknij", this);
  closing->addWidget(btnZamknij);
  outer->addLayout(closing);
  stbZdania = Named<QStatusBar>("stbZdania", this);
  stbZdania->setSizeGripEnabled(false);
  outer->addWidget(stbZdania);

  lsbZdania->installEventFilter(this);
  edtSzukaj->installEventFilter(this);
  connect(scbZdania, &QScrollBar::valueChanged, this, [this] { scbZdaniaChange(); });
  // itemClicked comes from the mouse only, so code that selects a row has to call lsbZdaniaClick
  // itself, as SelectSentenceRow does.
  connect(lsbZdania, &QListWidget::itemClicked, this, [this] { lsbZdaniaClick(); });
  connect(lsbTlum, &QListWidget::itemSelectionChanged, this, [this] { lsbTlumClick(); });
  connect(edtSzukaj, &QLineEdit::textChanged, this, [this] { edtSzukajChange(); });
  connect(edtSzukaj, &QLineEdit::returnPressed, this, [this] {
    if (btnSzukaj->isEnabled()) btnSzukaj->click();
  });
  connect(btnSzukaj, &QPushButton::clicked, this, [this] { btnSzukajClick(); });
  connect(btnPokazWszystkie, &QPushButton::clicked, this, [this] { btnPokazWszystkieClick(); });
  connect(btnDodaj, &QPushButton::clicked, this, [this] { btnDodajClick(); });
  connect(btnUsun, &QPushButton::clicked, this, [this] { btnUsunClick(); });
  connect(btnDodajTlum, &QPushButton::clicked, this, [this] { btnDodajTlumClick(); });
  connect(btnUsunTlum, &QPushButton::clicked, this, [this] { btnUsunTlumClick(); });
  connect(btnEdytujTlum, &QPushButton::clicked, this, [this] { btnEdytujTlumClick(); });
  connect(btnZamknij, &QPushButton::clicked, this, [this] { btnZamknijClick(); });
  // clicked, unlike toggled, isn't emitted by setChecked, so FormShow can fill the two boxes
  // without writing the settings back.
  connect(chbUzywajArchiwum, &QCheckBox::clicked, this, [this] { chbUzywajArchiwumClick(); });
  connect(chbTlumaczenieDoArchiwum, &QCheckBox::clicked, this,
          [this] { chbTlumaczenieDoArchiwumClick(); });
  connect(updProcent, &QSpinBox::valueChanged, this, [this] { updProcentClick(); });
  FormCreate();
}

TfrmArchiwumZdan::~TfrmArchiwumZdan() {
  TTransUstawienia& settings = Settings();
  if (handlerIds_[0] != 0) settings.LoadedHandlers.Remove(handlerIds_[0]);
  if (handlerIds_[1] != 0) settings.InterfaceHandlers.Remove(handlerIds_[1]);
  // The archive outlives this window and its callbacks capture this, so they are cleared here, but
  // only if FormCreate set them.
  if (installed_) {
    TTransSlownikZdan& archive = SentenceDictionary();
    archive.OnAdd = nullptr;
    archive.OnDelete = nullptr;
  }
}

void TfrmArchiwumZdan::FormCreate() {
  edtSzukajChange();
  UpdateButtons();
  // In other modes nothing is registered: the ids stay 0 and installed_ stays false, which the
  // destructor relies on.
  if (!IsTranslatorMode(WorkingMode)) return;
  TTransUstawienia& settings = Settings();
  handlerIds_[0] = settings.AddLoadedHandler([this] { SettingsLoaded(); });
  handlerIds_[1] = settings.AddInterfaceHandler([this] { ApplyInterfaceTexts(); });
  TTransSlownikZdan& archive = SentenceDictionary();
  archive.OnAdd = [this](TTransSlownikZdan& Sender, int Index) { SentenceAdded(Sender, Index); };
  archive.OnDelete = [this](TTransSlownikZdan& Sender, int Index) {
    SentenceDeleted(Sender, Index);
  };
  installed_ = true;
  RefreshCount();
}

void TfrmArchiwumZdan::SettingsLoaded() {
  // Every edition of this product offers the match level.
  pnlProcent->setVisible(true);
  pnlProcent->setEnabled(true);
  // The element type is spelled out because the pointers have different classes and no common type
  // could be deduced.
  for (QWidget* w : std::initializer_list<QWidget*>{edtSzukaj, lsbZdania, lsbTlum})
    UseInterfaceFont(w);
}

void TfrmArchiwumZdan::ApplyInterfaceTexts() {
  UseInterfaceFont(this);
  setWindowTitle(UiText(1851));
  const std::pair<QLabel*, int> labels[] = {
      {lblZdania, 1852}, {lblTlum, 1853}, {lblSzukaj, 1865}, {lblProcent, 1866}};
  for (const auto& [label, text] : labels) label->setText(UiText(text));
  const std::pair<QCheckBox*, int> boxes[] = {{chbUzywajArchiwum, 1854},
                                              {chbTlumaczenieDoArchiwum, 1855},
                                              {chbCaleSlowa, 1705},
                                              {chbMatchCase, 1704}};
  for (const auto& [box, text] : boxes) box->setText(UiText(text));
  const std::pair<QPushButton*, int> buttons[] = {
      {btnSzukaj, 602},     {btnPokazWszystkie, 1859}, {btnDodaj, 26},
      {btnUsun, 27},        {btnDodajTlum, 1862},      {btnUsunTlum, 1863},
      {btnEdytujTlum, 1864}, {btnZamknij, 25}};
  for (const auto& [button, text] : buttons) button->setText(UiText(text));
  CountFormat = UiText(1881);
  SearchingText = UiText(1882);
  FoundFormat = UiText(1883);
  NotFoundText = UiText(1884);
  CountedNoun = UiText(1885);
  LastTranslationQuestion = UiText(1886);
  // Rewrites the count in the new language. While results are shown, the message about the search
  // is left in place.
  if (!SentenceDictionary().ShowingResults()) RefreshCount();
}

// --- Paging ---

QString TfrmArchiwumZdan::CountText(const QString& Format, int Count) const {
  const TLangIndex lang = Settings().JezykInterfejsu;
  std::string noun;
  std::string entry = GetUiText(lang, 1885);
  if (lang == kLangEnglish) {
    // The English cell carries the class code of a noun without a plural
    // ("3 sentence"): the count takes the word as a countable noun.
    std::string word, code;
    SplitStarCode(entry, word, code, true);
    entry = word;
  }
  // Puts into noun the form that goes with Count in the interface language. A format "%d %s" with
  // Count 3 then becomes "3 " followed by that form.
  FormForCount(lang, entry, Count, noun);
  QString text = Format;
  text.replace(QStringLiteral("%d"), QString::number(Count));
  return text.replace(QStringLiteral("%s"), QString::fromStdU16String(AnsiToWideLang(noun, lang)));
}

// The highest index that can be the first row of a page. With 100 sentences and 20 visible rows it
// is 80, so the last page is full; with 5 sentences it is 0.
int TfrmArchiwumZdan::ScrollMaximum() const { return std::max(0, SentenceCount - VisibleRows); }

int TfrmArchiwumZdan::PageRows() const { return std::min(VisibleRows, SentenceCount); }

void TfrmArchiwumZdan::SetPosition(int Top) {
  // Tells scbZdaniaChange that the bar is moved by code; otherwise setValue would call ShowPage
  // again from within ShowPage and lose the selection.
  settingPosition_ = true;
  scbZdania->setValue(Top);
  settingPosition_ = false;
}

void TfrmArchiwumZdan::RefreshCount() {
  SentenceCount = SentenceDictionary().Count();
  // Whole rows only: a viewport of 205 pixels with rows of 20 gives 10, and the cut row isn't
  // counted.
  VisibleRows = lsbZdania->viewport()->height() / ListItemHeight(lsbZdania);
  // Shrinking the range can lower the bar's value and emit valueChanged; the flag keeps that from
  // drawing a page before the caller is ready.
  settingPosition_ = true;
  scbZdania->setPageStep(std::max(VisibleRows, 1));
  scbZdania->setRange(0, ScrollMaximum());
  settingPosition_ = false;
  if (!SentenceDictionary().ShowingResults())
    stbZdania->showMessage(CountText(CountFormat, SentenceCount));
}

void TfrmArchiwumZdan::ShowPage(int Top, int SelectRow) {
  // A hidden window isn't filled; FormShow counts and draws again when it appears.
  if (!isVisible()) return;
  // Depends on SentenceCount and VisibleRows, so RefreshCount has to run first whenever the
  // archive or the list height changes.
  const int top = std::clamp(Top, 0, ScrollMaximum());
  SetPosition(top);
  TTransSlownikZdan& archive = SentenceDictionary();
  // Index of the last row, inclusive. Top 80 with 20 rows gives 99; an empty archive gives -1, so
  // the loop doesn't run.
  const int end = std::min(SentenceCount - 1, top + VisibleRows - 1);
  {
    const QSignalBlocker blocker(lsbZdania);
    lsbZdania->clear();
    const int height = ListItemHeight(lsbZdania);
    for (int i = top; i <= end; ++i) {
      auto* item = new QListWidgetItem(Wide(archive.GetSentence(i).PlainText, SourceLang), lsbZdania);
      // The same height that RefreshCount divides by, so the rows made here fit the number it
      // computed.
      item->setSizeHint(QSize(0, height));
    }
  }
  lsbTlum->clear();
  SelectSentenceRow(SelectRow);
  // Needed for SelectRow -1, where SelectSentenceRow returns before it reaches lsbZdaniaClick.
  UpdateButtons();
}

// Row counts within the page. -1 selects nothing, -2 means the last row, and a row past the end
// also becomes the last. Lower numbers are ignored.
void TfrmArchiwumZdan::SelectSentenceRow(int Row) {
  const int rows = lsbZdania->count();
  if (Row == -1 || rows == 0) {
    lsbZdania->clearSelection();
    return;
  }
  if (Row == -2 || Row >= rows) Row = rows - 1;
  if (Row < 0) return;
  {
    const QSignalBlocker blocker(lsbZdania);
    lsbZdania->setCurrentRow(Row);
  }
  lsbZdaniaClick();
}

int TfrmArchiwumZdan::SelectedSentence() const {
  const QListWidgetItem* item = lsbZdania->currentItem();
  // clearSelection leaves the current item in place, so being current isn't enough to count as
  // selected.
  if (item == nullptr || !item->isSelected()) return -1;
  // Turns the row into an archive index: with the bar at 40, row 3 is sentence 43.
  return scbZdania->value() + lsbZdania->row(item);
}

int TfrmArchiwumZdan::SelectedTranslationRow() const {
  const QListWidgetItem* item = lsbTlum->currentItem();
  return item != nullptr && item->isSelected() ? lsbTlum->row(item) : -1;
}

void TfrmArchiwumZdan::lsbZdaniaClick() {
  const int index = SelectedSentence();
  // Opens the sentence with its first translation selected. Without a selected sentence the
  // translation list is left as it is.
  if (index >= 0) ShowTranslations(index, 0);
  UpdateButtons();
}

void TfrmArchiwumZdan::ShowTranslations(int Index, int SelectRow) {
  {
    const QSignalBlocker blocker(lsbTlum);
    lsbTlum->clear();
    // An index of -1, as SelectedSentence returns for no selection, just leaves the list empty.
    if (Index >= 0 && Index < SentenceDictionary().Count()) {
      const TTransSlownikZdanZdanie& sentence = SentenceDictionary().GetSentence(Index);
      for (int t = 0; t < sentence.Translations.Count(); ++t)
        lsbTlum->addItem(Wide(sentence.Translations.Item(t)->PlainText, TargetLang));
    }
  }
  SelectTranslationRow(SelectRow);
}

void TfrmArchiwumZdan::SelectTranslationRow(int Row) {
  const int rows = lsbTlum->count();
  {
    const QSignalBlocker blocker(lsbTlum);
    if (Row == -1 || rows == 0) {
      lsbTlum->clearSelection();
    } else {
      // -2 or a row past the end selects the last translation. Unlike in SelectSentenceRow, a
      // number below -2 selects the first.
      lsbTlum->setCurrentRow(Row == -2 || Row >= rows ? rows - 1 : std::max(Row, 0));
    }
  }
  UpdateButtons();
}

void TfrmArchiwumZdan::lsbTlumClick() { UpdateButtons(); }

void TfrmArchiwumZdan::scbZdaniaChange() {
  if (settingPosition_) return;
  // Scrolling by the bar drops the selection, and with it the translations shown.
  ShowPage(scbZdania->value(), -1);
}

bool TfrmArchiwumZdan::lsbZdaniaKeyDown(int Key, bool Ctrl) {
  const std::optional<TListKey> key = ListKeyOf(Key);
  if (!key || lsbZdania->count() == 0) return false;
  const int position = scbZdania->value();
  // currentRow is -1 when no row is current; the move then starts from the top row.
  const int row = std::max(lsbZdania->currentRow(), 0);
  const std::optional<TListPlace> moved =
      ListKeyMove(*key, Ctrl, {position, row}, ScrollMaximum(), PageRows());
  if (!moved) return false;
  // The page is rebuilt only when its first sentence changes; a move within the page just selects
  // another row.
  if (moved->Position != position) {
    ShowPage(moved->Position, moved->Row);
  } else {
    SelectSentenceRow(moved->Row);
  }
  return true;
}

void TfrmArchiwumZdan::pnlZdaniaResize() {
  if (!isVisible()) return;
  // Must be read before RefreshCount, which can lower the bar's value and so change the index that
  // the row stands for.
  const int selected = SelectedSentence();
  RefreshCount();
  ShowPage(scbZdania->value(), -1);
  if (selected < 0 || VisibleRows <= 0) return;
  // The page was redrawn without a selection; this finds a place where the sentence selected
  // before the resize is still in view.
  const TListPlace place = PlaceKeepingVisible(selected, scbZdania->value(), VisibleRows);
  if (place.Position != scbZdania->value()) {
    ShowPage(place.Position, place.Row);
  } else {
    SelectSentenceRow(place.Row);
  }
}

void TfrmArchiwumZdan::UpdateButtons() {
  btnPokazWszystkie->setEnabled(SentenceDictionary().ShowingResults());
  const bool sentence = SelectedSentence() >= 0;
  btnUsun->setEnabled(sentence);
  btnDodajTlum->setEnabled(sentence);
  // A translation can be deleted or edited only with its sentence selected too, since the archive
  // looks it up under that sentence.
  const bool translation = sentence && SelectedTranslationRow() >= 0;
  btnUsunTlum->setEnabled(translation);
  btnEdytujTlum->setEnabled(translation);
}

// --- Search ---

void TfrmArchiwumZdan::edtSzukajChange() {
  btnSzukaj->setEnabled(!TrimTyped(edtSzukaj->text().toStdU16String()).empty());
}

void TfrmArchiwumZdan::btnSzukajClick() {
  // Leaves earlier results first, so that a new search starts from the normal archive view and a
  // failed one ends there.
  SetResultMode(false);
  // Lets the window repaint before the search, which blocks the interface thread.
  QApplication::processEvents();
  QApplication::setOverrideCursor(Qt::WaitCursor);
  stbZdania->showMessage(SearchingText);
  const int found = SentenceDictionary().SearchPatternW(edtSzukaj->text().toStdU16String(),
                                                        chbCaleSlowa->isChecked(),
                                                        chbMatchCase->isChecked());
  QApplication::restoreOverrideCursor();
  if (found < 1) {
    stbZdania->showMessage(NotFoundText);
    return;
  }
  SetResultMode(true);
  // RefreshCount doesn't touch the status bar in result mode, so the number of hits is written
  // here.
  stbZdania->showMessage(CountText(FoundFormat, found));
}

void TfrmArchiwumZdan::SetResultMode(bool On) {
  TTransSlownikZdan& archive = SentenceDictionary();
  if (archive.ShowingResults() == On) return;
  // Has to come before RefreshCount, which reads both the count and the mode from the archive.
  archive.ShowResults(On);
  RefreshCount();
  ShowPage(0, 0);
  // ShowPage updates the buttons only while the window is visible, so this one is set directly as
  // well.
  btnPokazWszystkie->setEnabled(On);
}

void TfrmArchiwumZdan::btnPokazWszystkieClick() { SetResultMode(false); }

void TfrmArchiwumZdan::btnZamknijClick() { close(); }

void TfrmArchiwumZdan::closeEvent(QCloseEvent* Event) {
  // The result mode belongs to the shared archive and would otherwise stay on after the window is
  // closed.
  SetResultMode(false);
  QWidget::closeEvent(Event);
}

// --- Edits ---

void TfrmArchiwumZdan::SaveEdits() { SaveUserEdits(); }

void TfrmArchiwumZdan::btnDodajClick() {
  // No row is added here; the list follows when the archive calls OnAdd, which leads to
  // SentenceAdded.
  if (frmArchiwumZdanDodaj) frmArchiwumZdanDodaj->EditPair({}, {}, 0);
}

void TfrmArchiwumZdan::btnUsunClick() {
  const QListWidgetItem* item = lsbZdania->currentItem();
  if (SelectedSentence() < 0 || item == nullptr) return;
  // The archive finds the sentence by its text, so the row is converted back to the 8-bit form
  // that Wide decoded.
  if (SentenceDictionary().DeleteSentence(WideToInternal(item->text().toStdU16String(), SourceLang)))
    SaveEdits();
}

void TfrmArchiwumZdan::EditTranslation(int Mode) {
  const int index = SelectedSentence();
  const int row = SelectedTranslationRow();
  if (index < 0 || !frmArchiwumZdanDodaj || (Mode == 2 && row < 0)) return;
  // Both texts are copied before the dialog opens, because an archive callback may refill the
  // lists and destroy their items. The index check above ensures that there is a current item.
  const std::u16string sentence = lsbZdania->currentItem()->text().toStdU16String();
  const std::u16string translation =
      Mode == 2 ? lsbTlum->item(row)->text().toStdU16String() : std::u16string();
  if (frmArchiwumZdanDodaj->EditPair(sentence, translation, Mode) != 1) return;
  // The selection is read again, as the page may have been redrawn meanwhile. An edit returns to
  // the same row, an addition goes to the last one.
  ShowTranslations(SelectedSentence(), Mode == 2 ? row : -2);
}

void TfrmArchiwumZdan::btnDodajTlumClick() { EditTranslation(1); }

void TfrmArchiwumZdan::btnEdytujTlumClick() { EditTranslation(2); }

void TfrmArchiwumZdan::btnUsunTlumClick() {
  const int index = SelectedSentence();
  const int row = SelectedTranslationRow();
  if (index < 0 || row < 0) return;
  TTransSlownikZdan& archive = SentenceDictionary();
  const std::string sentence =
      WideToInternal(lsbZdania->currentItem()->text().toStdU16String(), SourceLang);
  // Removing the only translation removes the whole sentence, hence the question first;
  // SentenceDeleted then updates the page.
  if (lsbTlum->count() < 2) {
    if (Settings().Ask(LastTranslationQuestion.toStdU16String(), 1, 0) != kYes) return;
    if (archive.DeleteSentence(sentence)) SaveEdits();
    return;
  }
  const std::string translation =
      WideToInternal(lsbTlum->item(row)->text().toStdU16String(), TargetLang);
  if (!archive.DeleteTranslation(sentence, translation)) return;
  SaveEdits();
  // The same row now holds the next translation. If row 2 of three was deleted, two are left and
  // SelectTranslationRow falls back to row 1.
  ShowTranslations(index, row);
}

void TfrmArchiwumZdan::SentenceAdded(TTransSlownikZdan& /*Sender*/, int Index) {
  // Results stay as they were found, and a hidden window catches up in FormShow.
  if (!isVisible() || SentenceDictionary().ShowingResults()) return;
  const int row = lsbZdania->currentItem() && lsbZdania->currentItem()->isSelected()
                      ? lsbZdania->currentRow()
                      : -1;
  RefreshCount();
  const int position = scbZdania->value();
  // An addition below the page changes only the count and the bar. With the bar at 40 and 20 rows,
  // index 59 causes a redraw and 60 doesn't. The selection is kept by row number.
  if (Index < position + VisibleRows) ShowPage(position, row);
}

void TfrmArchiwumZdan::SentenceDeleted(TTransSlownikZdan& /*Sender*/, int Index) {
  if (!isVisible()) return;
  const int row = lsbZdania->currentItem() && lsbZdania->currentItem()->isSelected()
                      ? lsbZdania->currentRow()
                      : -1;
  // Read before RefreshCount, which may lower the bar's value when the range shrinks.
  const int position = scbZdania->value();
  RefreshCount();
  if (Index >= position + VisibleRows) return;
  // Steps back one sentence so that rows keep their content when an earlier one goes: with the bar
  // at 40 and row 3 selected, deleting sentence 10 turns 43 into 42, which is 39 + 3.
  ShowPage(position == 0 ? 0 : position - 1, -1);
  SelectSentenceRow(row);
}

// --- Options ---

void TfrmArchiwumZdan::showEvent(QShowEvent* Event) {
  QWidget::showEvent(Event);
  FormShow();
}

void TfrmArchiwumZdan::FormShow() {
  const TTransUstawienia& settings = Settings();
  chbUzywajArchiwum->setChecked(settings.UzywajArchiwum);
  chbTlumaczenieDoArchiwum->setChecked(settings.TlumaczenieDoArchiwum);
  {
    // The box limits values to 50..100 and would report the change: without the blocker, a stored
    // 40 would be overwritten with 50 just by showing the window.
    const QSignalBlocker blocker(updProcent);
    updProcent->setValue(settings.ArchiwumProcent);
  }
  SetResultMode(false);
  // SetResultMode returns at once if the mode was already off, and callbacks skip a hidden window,
  // so the count and page are always renewed here.
  RefreshCount();
  ShowPage(0, 0);
}

void TfrmArchiwumZdan::chbUzywajArchiwumClick() {
  Settings().UzywajArchiwum = chbUzywajArchiwum->isChecked();
}

void TfrmArchiwumZdan::chbTlumaczenieDoArchiwumClick() {
  Settings().TlumaczenieDoArchiwum = chbTlumaczenieDoArchiwum->isChecked();
}

void TfrmArchiwumZdan::updProcentClick() { Settings().ArchiwumProcent = updProcent->value(); }

bool TfrmArchiwumZdan::eventFilter(QObject* Watched, QEvent* Event) {
  if (Watched == lsbZdania) {
    if (Event->type() == QEvent::Resize) pnlZdaniaResize();
    if (Event->type() == QEvent::KeyPress) {
      const auto* key = static_cast<QKeyEvent*>(Event);
      if (ListKeyOf(key->key())) {
        lsbZdaniaKeyDown(key->key(), key->modifiers().testFlag(Qt::ControlModifier));
        // A paging key is consumed even if it moved nothing; otherwise the list would handle it
        // itself and move only within the loaded page.
        return true;
      }
    }
  }
  return QWidget::eventFilter(Watched, Event);
}

}  // namespace zendra
