/*
 * Runs a pattern search over the displayed dictionaries and reports the outcome as a question. The
 * dialog's fonts and texts follow handlers registered with the settings, and its check boxes write
 * there at once. A click on the search button first resets the dictionary window, if there is one,
 * then searches, shortens a result that is too long, and only then switches that window to the
 * results. The dialog itself is reached through frmSzukaj, which the dictionary window's slot
 * brings to the front.
 */
#include "translator/pattern_search_dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

#include "configuration/settings.h"
#include "configuration/ui/editor_fonts.h"
#include "configuration/ui/interface_font.h"
#include "configuration/ui/key_map_typing.h"
#include "dictionaries/dictionary_set.h"
#include "foundation/code_pages.h"
#include "foundation/product_identity.h"
#include "foundation/ui/shell_ui.h"
#include "foundation/ui_texts.h"
#include "foundation/wide_text.h"
#include "translator/dialog_captions.h"
#include "translator/dictionary_form.h"
#include "translator/flag_scope.h"
#include "translator/show_in_front.h"
#include "translator/working_modes.h"

namespace zendra {

// A QPointer turns null by itself when the dialog is destroyed, so it cannot be left dangling.
QPointer<TfrmSzukaj> frmSzukaj;

namespace {

constexpr int kHelpContext = 2030;
constexpr int kFoundText = 122;
constexpr int kTooManyText = 123;
constexpr int kNoneText = 124;
constexpr int kFontParts = kFontFace | kFontSize | kFontCharset;

constexpr TCaptionRow kCaptionRows[] = {
    {"frmSzukaj", 1701},    {"lblSzukaj", 1702},    {"lblInfo", 1703}, {"chbMatchCase", 1704},
    {"chbWholeWord", 1705}, {"btnSzukaj", 602},     {"btnZamknij", 25},
};

bool HoldsUnmapped(const std::u16string& Text, TLangIndex Lang) {
  return std::any_of(Text.begin(), Text.end(),
                     [Lang](char16_t c) { return IsUnmappedWideChar(c, Lang); });
}

}  // namespace

// Removes surplus lines, from the main dictionary first and then from the others in display order,
// and returns how many remain. With 250 found, a limit of 200, 30 lines in the main dictionary and
// 40 in the next, it cuts 30 and then 20 and returns 200.
int CutPatternResults(TSlownikiWyswietlane& Shown, int Found, int Limit) {
  int left = Found;
  const int main = Shown.IndexOfKind(DictKindMain);
  std::vector<int> order;
  // A negative index means there is no main dictionary; the others are then cut in their usual
  // order.
  if (main >= 0) order.push_back(main);
  for (int i = 0; i < Shown.Count(); ++i) {
    if (i != main) order.push_back(i);
  }
  for (int i : order) {
    if (left <= Limit) break;
    TTransSlownikGlowny* dictionary = Shown.GetDictionary(i);
    // A dictionary that is absent or not shown is passed over, so the count returned can stay
    // above Limit if the shown ones hold too few lines.
    if (dictionary == nullptr || !dictionary->Shown) continue;
    // Never more than the surplus and never more than this dictionary has, so left does not fall
    // below Limit.
    const int cut = std::min(left - Limit, dictionary->ResultLines().Count());
    dictionary->TruncateResults(cut);
    left -= cut;
  }
  return left;
}

TfrmSzukaj::TfrmSzukaj(QWidget* Parent) : QDialog(Parent) {
  setObjectName(QStringLiteral("frmSzukaj"));
  setWindowFlag(Qt::WindowStaysOnTopHint);
  BuildComponents();
  FormCreate();
}

void TfrmSzukaj::BuildComponents() {
  auto* layout = new QGridLayout(this);
  lblSzukaj = Named<QLabel>("lblSzukaj", this);
  edtSzukaj = Named<QLineEdit>("edtSzukaj", this);
  edtSzukaj->setMinimumWidth(260);
  lblInfo = Named<QLabel>("lblInfo", this);
  chbMatchCase = Named<QCheckBox>("chbMatchCase", this);
  chbWholeWord = Named<QCheckBox>("chbWholeWord", this);
  btnSzukaj = Named<QPushButton>("btnSzukaj", this);
  btnSzukaj->setDefault(true);
  // The field starts empty. edtSzukajChange enables the button as soon as there is text.
  btnSzukaj->setEnabled(false);
  btnZamknij = Named<QPushButton>("btnZamknij", this);
  btnZamknij->setAutoDefault(false);
  layout->addWidget(lblSzukaj, 0, 0);
  layout->addWidget(edtSzukaj, 0, 1);
  layout->addWidget(btnSzukaj, 0, 2);
  layout->addWidget(lblInfo, 1, 1);
  layout->addWidget(btnZamknij, 1, 2);
  layout->addWidget(chbMatchCase, 2, 1);
  layout->addWidget(chbWholeWord, 3, 1);

  connect(edtSzukaj, &QLineEdit::textChanged, this, [this] { edtSzukajChange(); });
  connect(btnSzukaj, &QPushButton::clicked, this, [this] { btnSzukajClick(); });
  connect(btnZamknij, &QPushButton::clicked, this, &QDialog::reject);
  for (QCheckBox* box : {chbMatchCase, chbWholeWord})
    connect(box, &QCheckBox::clicked, this, [this] { chbClick(); });
}

void TfrmSzukaj::FormCreate() {
  // In a translator mode nothing is registered, so neither ApplySettings nor ApplyInterfaceTexts
  // is called through these handlers.
  if (IsTranslatorMode(WorkingMode)) return;
  TTransUstawienia& settings = Settings();
  handlers_.Add(settings.LoadedHandlers, [this] { ApplySettings(); });
  handlers_.Add(settings.InterfaceHandlers, [this] { ApplyInterfaceTexts(); });
}

void TfrmSzukaj::ApplySettings() {
  const TTransUstawienia& settings = Settings();
  ApplyEditFont(edtSzukaj, settings.CzcionkaInterfejsu, SourceLang, kFontParts);
  edtSzukaj->setProperty(kPaneTagProperty, SourceLang == TargetLang ? 1 : 0);
  // ApplySettings can run again with every load of the settings. The property marks the field as
  // done, so the key handlers are installed only once.
  if (!edtSzukaj->property("keyMapHandlers").toBool()) {
    InstallKeyMapHandlers(edtSzukaj, TKeyMapEdit::Edit);
    edtSzukaj->setProperty("keyMapHandlers", true);
  }
}

void TfrmSzukaj::ApplyInterfaceTexts() {
  SetHelpContext(this, kHelpContext);
  QFont formFont = font();
  CopyFaceAndSize(formFont, Settings().CzcionkaInterfejsu);
  setFont(formFont);
  ApplyDialogCaptions(*this, kCaptionRows);
}

void TfrmSzukaj::showEvent(QShowEvent* Event) {
  const TTransUstawienia& settings = Settings();
  {
    // While the flag is set chbClick returns at once, so filling the boxes cannot write a
    // half-updated pair back to the settings.
    TFlagScope loading(loading_);
    chbMatchCase->setChecked(settings.MatchCase);
    chbWholeWord->setChecked(settings.WholeWord);
  }
  // Showing the dialog does not change the text and so sends no textChanged; the state of the
  // button and the box is worked out here instead.
  edtSzukajChange();
  QDialog::showEvent(Event);
}

void TfrmSzukaj::chbClick() {
  if (loading_) return;
  TTransUstawienia& settings = Settings();
  // Both options are stored on each click, without waiting for a search, and showEvent reads them
  // back the next time.
  settings.MatchCase = chbMatchCase->isChecked();
  settings.WholeWord = chbWholeWord->isChecked();
}

void TfrmSzukaj::edtSzukajChange() {
  const QString pattern = edtSzukaj->text();
  btnSzukaj->setEnabled(!pattern.isEmpty());
  // A pattern with "*" makes the whole-word box unavailable. Only its enabled state changes; the
  // mark stays for when the "*" is removed.
  chbWholeWord->setEnabled(!pattern.contains(u'*'));
}

void TfrmSzukaj::btnSzukajClick() {
  TTransUstawienia& settings = Settings();
  TfrmSlownikZew* window = frmSlownikZew.data();
  // 1. The dictionary window back at its full list, nothing shown.
  if (window != nullptr) {
    window->edtSzukajZew->clear();
    window->ClearEntryView(window->redSlownik, &window->HiddenRanges);
    window->SetResultMode(false);
  }
  // Lets the cleared window repaint before the search occupies this thread.
  QApplication::processEvents();

  // 2. The search; a character the source language cannot hold matches
  // nothing, rather than any character as the "?" it would become.
  const std::u16string pattern = edtSzukaj->text().toStdU16String();
  if (pattern.empty()) return;
  TSlownikiWyswietlane& shown = DisplayedDictionaries();
  int found = 0;
  if (!HoldsUnmapped(pattern, SourceLang)) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    found = shown.SearchPatternW(pattern, chbWholeWord->isChecked(), chbMatchCase->isChecked());
    QApplication::restoreOverrideCursor();
  }

  // 3. The results, and what was found.
  const TLangIndex lang = settings.JezykInterfejsu;
  std::u16string message;
  if (found == 0) {
    message = GetUiTextW(lang, kNoneText);
  } else {
    // A result of exactly MaxPatternResults lines is kept whole; the cut begins with one more.
    const bool cut = found > MaxPatternResults;
    if (cut) CutPatternResults(shown, found, MaxPatternResults);
    // Comes after the cut, so the window switches to lists that already have their final length.
    if (window != nullptr) window->SetResultMode(true);
    const std::int64_t limit = MaxPatternResults;
    message = cut ? FormatWideLang(GetUiTextW(lang, kTooManyText), {limit, limit}, lang)
                  : FormatWideLang(GetUiTextW(lang, kFoundText), {std::int64_t{found}}, lang);
  }
  settings.Ask(message, 0, 0);
}

void ConnectPatternSearch(TDictionaryWindowSlots& Slots) {
  // frmSzukaj is read when the slot is called, not when it is connected, so the dialog may be
  // created later.
  Slots.ShowPatternSearch = [] { ShowInFront(frmSzukaj); };
}

}  // namespace zendra
