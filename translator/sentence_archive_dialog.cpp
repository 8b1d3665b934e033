/*
 * Asks for one sentence and its translation and writes the pair to the shared sentence archive.
 * EditPair fills both fields for the chosen mode and blocks until the dialog closes. Meanwhile a
 * change in either field reruns the check that switches the add button. A click on that button
 * converts the trimmed texts to the internal 8-bit form, stores them, saves, and only then ends
 * the modal loop. In translator mode the dialog also listens for settings and interface changes.
 */
#include "translator/sentence_archive_dialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "configuration/settings.h"
#include "configuration/ui/ui_text.h"
#include "dictionaries/dictionary_set.h"
#include "foundation/code_pages.h"
#include "foundation/product_identity.h"
#include "translator/add_word_choices.h"
#include "translator/named.h"
#include "translator/user_edits.h"
#include "translator/window_fonts.h"
#include "translator/working_modes.h"

namespace zendra {

QPointer<TfrmArchiwumZdanDodaj> frmArchiwumZdanDodaj;

namespace {

constexpr char kArchiveReserved[] = {SentenceSeparator, TranslationSeparator};

}  // namespace

// The array has no terminating zero, so the length must come from sizeof; a view built from the
// pointer alone would read past the end.
const std::string_view kArchiveReservedBytes(kArchiveReserved, sizeof kArchiveReserved);

TfrmArchiwumZdanDodaj::TfrmArchiwumZdanDodaj(QWidget* Parent) : QDialog(Parent) {
  setObjectName(QStringLiteral("frmArchiwumZdanDodaj"));
  resize(520, 150);
  auto* grid = new QGridLayout(this);
  lblZdanie = Named<QLabel>("lblZdanie", this);
  edtZdanie = Named<QLineEdit>("edtZdanie", this);
  lblTlumaczenie = Named<QLabel>("lblTlumaczenie", this);
  edtTlumaczenie = Named<QLineEdit>("edtTlumaczenie", this);
  lblZdanie->setBuddy(edtZdanie);
  lblTlumaczenie->setBuddy(edtTlumaczenie);
  grid->addWidget(lblZdanie, 0, 0);
  grid->addWidget(edtZdanie, 1, 0);
  grid->addWidget(lblTlumaczenie, 2, 0);
  grid->addWidget(edtTlumaczenie, 3, 0);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  btnDodaj = Named<QPushButton>("btnDodaj", this);
  btnDodaj->setDefault(true);
  btnAnuluj = Named<QPushButton>("btnAnuluj", this);
  buttons->addWidget(btnDodaj);
  buttons->addWidget(btnAnuluj);
  grid->addLayout(buttons, 4, 0);

  connect(btnDodaj, &QPushButton::clicked, this, [this] { btnDodajClick(); });
  connect(btnAnuluj, &QPushButton::clicked, this, &QDialog::reject);
  for (QLineEdit* edit : {edtZdanie, edtTlumaczenie})
    connect(edit, &QLineEdit::textChanged, this, [this] { edtZdanieChange(); });
  // Must stay last: it runs the check, which reads both fields and the add button.
  FormCreate();
}

TfrmArchiwumZdanDodaj::~TfrmArchiwumZdanDodaj() {
  TTransUstawienia& settings = Settings();
  // The handlers capture this, so they must go before the object does. An id of 0 means that
  // FormCreate registered none.
  if (handlerIds_[0] != 0) settings.LoadedHandlers.Remove(handlerIds_[0]);
  if (handlerIds_[1] != 0) settings.InterfaceHandlers.Remove(handlerIds_[1]);
}

void TfrmArchiwumZdanDodaj::FormCreate() {
  edtZdanieChange();
  if (!IsTranslatorMode(WorkingMode)) return;
  TTransUstawienia& settings = Settings();
  handlerIds_[0] = settings.AddLoadedHandler([this] { SettingsLoaded(); });
  handlerIds_[1] = settings.AddInterfaceHandler([this] { ApplyInterfaceTexts(); });
}

void TfrmArchiwumZdanDodaj::SettingsLoaded() {
  // The last argument is true on the first call only, because the same two fields live through
  // later reloads of the settings.
  PrepareLanguageEdit(edtZdanie, SourceLang, !keyHandlersInstalled_);
  PrepareLanguageEdit(edtTlumaczenie, TargetLang, !keyHandlersInstalled_);
  keyHandlersInstalled_ = true;
}

void TfrmArchiwumZdanDodaj::ApplyInterfaceTexts() {
  UseInterfaceFont(this);
  constexpr int kCaptions[] = {1871, 1872, 1873};
  setWindowTitle(UiText(kCaptions[EditMode <= 2 ? EditMode : 0]));
  lblZdanie->setText(UiText(1874));
  lblTlumaczenie->setText(UiText(1875));
  btnDodaj->setText(EditMode == 2 ? QStringLiteral("OK") : UiText(26));
  btnAnuluj->setText(UiText(23));
}

void TfrmArchiwumZdanDodaj::edtZdanieChange() {
  const std::u16string sentence = TrimTyped(edtZdanie->text().toStdU16String());
  const std::u16string translation = TrimTyped(edtTlumaczenie->text().toStdU16String());
  std::optional<int> problem = TypedTextProblem(sentence, SourceLang, kArchiveReservedBytes);
  // The sentence is judged first; its problem hides one in the translation, so the hint names a
  // single reason.
  if (!problem) problem = TypedTextProblem(translation, TargetLang, kArchiveReservedBytes);
  btnDodaj->setEnabled(!sentence.empty() && !translation.empty() && !problem);
  btnDodaj->setToolTip(problem ? UiText(*problem) : QString());
}

int TfrmArchiwumZdanDodaj::EditPair(const std::u16string& Sentence,
                                    const std::u16string& Translation, int Mode) {
  // The range is checked before the cast: 258 cast straight to eight bits would become 2, but here
  // it becomes 0.
  EditMode = static_cast<std::uint8_t>(Mode >= 0 && Mode <= 2 ? Mode : 0);
  // Needs the new EditMode, on which the title and the add button's caption depend.
  ApplyInterfaceTexts();
  edtZdanie->setText(QString::fromStdU16String(Sentence));
  edtTlumaczenie->setText(QString::fromStdU16String(Translation));
  OldTranslation = Translation;
  // In modes 1 and 2 the sentence is the key under which the translation is stored, so it can't be
  // edited.
  edtZdanie->setReadOnly(EditMode != 0);
  (EditMode == 0 ? edtZdanie : edtTlumaczenie)->setFocus();
  // setText emits textChanged only when the text differs, so reopening with the same texts would
  // otherwise skip the check.
  edtZdanieChange();
  return exec() == QDialog::Accepted ? 1 : 2;
}

void TfrmArchiwumZdanDodaj::btnDodajClick() {
  edtZdanieChange();
  if (!btnDodaj->isEnabled()) return;
  const std::string sentence =
      WideToInternal(TrimTyped(edtZdanie->text().toStdU16String()), SourceLang);
  const std::string translation =
      WideToInternal(TrimTyped(edtTlumaczenie->text().toStdU16String()), TargetLang);
  TTransSlownikZdan& archive = SentenceDictionary();
  // Modes 0 and 1 both add a pair. Mode 2 finds the entry to change by the translation given to
  // EditPair.
  if (EditMode == 2) {
    archive.ReplaceTranslation(sentence, WideToInternal(OldTranslation, TargetLang), translation);
  } else {
    archive.AddPair(sentence, translation);
  }
  SaveUserEdits();
  accept();
}

}  // namespace zendra
