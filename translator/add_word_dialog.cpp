/*
 * Runs one modal dialog for two jobs, adding a word with its translation to the user dictionary
 * and changing a meaning already there. AddWord and EditMeaning fill the controls, run the dialog
 * and, once it is accepted, pass the choices to the dictionary as codes. The choices form a chain:
 * a part of speech refills the genders of its side, and a translation gender refills the
 * inflections, so they must be set in that order. WordGenders, TranslationGenders and Inflections
 * run parallel to their boxes, a box's index being the index of its row.
 */
#include "translator/add_word_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

#include "configuration/font.h"
#include "configuration/settings.h"
#include "configuration/ui/editor_fonts.h"
#include "configuration/ui/interface_font.h"
#include "configuration/ui/key_map_typing.h"
#include "configuration/ui/ui_text.h"
#include "dictionaries/dictionary_set.h"
#include "dictionaries/main_dictionary.h"
#include "foundation/code_pages.h"
#include "foundation/product_identity.h"
#include "translator/main_captions.h"
#include "translator/named.h"
#include "translator/window_fonts.h"

namespace zendra {

// Becomes null by itself when the dialog is destroyed.
QPointer<TfrmDodajDoSU> frmDodajDoSU;

namespace {

QString Shown(std::string_view Text, TLangIndex Lang) {
  return QString::fromStdU16String(AnsiToWideLang(Text, Lang));
}

// Domain sets take one-byte codes; without this test the cast to unsigned char would turn 256 into
// 0 and name another domain.
bool IsDomainCode(int Code) { return Code >= 0 && Code <= 255; }

}  // namespace

TfrmDodajDoSU::TfrmDodajDoSU(QWidget* Parent) : QDialog(Parent) {
  setObjectName(QStringLiteral("frmDodajDoSU"));
  // The size is fixed because every control has an absolute position: the word's column starts at
  // 12 and the translation's at 268, both 240 wide, and the profile list spans the two.
  setFixedSize(520, 420);
  lblWyraz = Named<QLabel>("lblWyraz", this);
  lblWyraz->setGeometry(12, 10, 240, 18);
  edtWyraz = Named<QLineEdit>("edtWyraz", this);
  edtWyraz->setGeometry(12, 30, 240, 24);
  lblWyraz->setBuddy(edtWyraz);
  // Labels without a member are found again by object name in ApplyInterfaceTexts, so a name
  // changed here must be changed there too.
  Named<QLabel>("lblCzescMowyWyraz", this)->setGeometry(12, 62, 240, 18);
  cmbCzescMowyWyraz = Named<QComboBox>("cmbCzescMowyWyraz", this);
  cmbCzescMowyWyraz->setGeometry(12, 82, 240, 24);
  Named<QLabel>("lblRodzajWyraz", this)->setGeometry(12, 114, 240, 18);
  cmbRodzajWyraz = Named<QComboBox>("cmbRodzajWyraz", this);
  cmbRodzajWyraz->setGeometry(12, 134, 240, 24);
  chbUwzgledniajFormy = Named<QCheckBox>("chbUwzgledniajFormy", this);
  chbUwzgledniajFormy->setGeometry(12, 166, 240, 22);

  lblTlumaczenie = Named<QLabel>("lblTlumaczenie", this);
  lblTlumaczenie->setGeometry(268, 10, 240, 18);
  edtTlumaczenie = Named<QLineEdit>("edtTlumaczenie", this);
  edtTlumaczenie->setGeometry(268, 30, 240, 24);
  lblTlumaczenie->setBuddy(edtTlumaczenie);
  Named<QLabel>("lblCzescMowyTlum", this)->setGeometry(268, 62, 240, 18);
  cmbCzescMowyTlum = Named<QComboBox>("cmbCzescMowyTlum", this);
  cmbCzescMowyTlum->setGeometry(268, 82, 240, 24);
  Named<QLabel>("lblRodzajTlum", this)->setGeometry(268, 114, 240, 18);
  cmbRodzajTlum = Named<QComboBox>("cmbRodzajTlum", this);
  cmbRodzajTlum->setGeometry(268, 134, 240, 24);
  lblOdmianaTlum = Named<QLabel>("lblOdmianaTlum", this);
  lblOdmianaTlum->setGeometry(268, 166, 240, 18);
  cmbOdmianaTlum = Named<QComboBox>("cmbOdmianaTlum", this);
  cmbOdmianaTlum->setGeometry(268, 186, 240, 24);

  Named<QLabel>("lblProfil", this)->setGeometry(12, 218, 496, 18);
  lsbProfile = Named<QListWidget>("lsbProfile", this);
  lsbProfile->setGeometry(12, 238, 496, 132);
  // Four columns: the items flow top to bottom and wrap.
  lsbProfile->setFlow(QListView::TopToBottom);
  lsbProfile->setWrapping(true);
  lsbProfile->setResizeMode(QListView::Adjust);
  // Four cells of 122 take 488 of the list's 496 pixels; a wider cell would soon drop the fourth
  // column.
  lsbProfile->setGridSize(QSize(122, 18));
  btnDodaj = Named<QPushButton>("btnDodaj", this);
  btnDodaj->setGeometry(320, 382, 90, 28);
  btnDodaj->setDefault(true);
  btnAnuluj = Named<QPushButton>("btnAnuluj", this);
  btnAnuluj->setGeometry(418, 382, 90, 28);

  connect(btnDodaj, &QPushButton::clicked, this, &QDialog::accept);
  connect(btnAnuluj, &QPushButton::clicked, this, &QDialog::reject);
  // Both edits share one handler, since whether the entry can be stored depends on the pair.
  for (QLineEdit* edit : {edtWyraz, edtTlumaczenie})
    connect(edit, &QLineEdit::textChanged, this, [this] { edtWyrazChange(); });
  // The activated signal comes only from the user's choice, not from setCurrentIndex. Code that
  // sets an index must therefore call the matching Change method itself, as the Select methods do.
  connect(cmbCzescMowyWyraz, &QComboBox::activated, this, [this] { cmbCzescMowyWyrazChange(); });
  connect(cmbCzescMowyTlum, &QComboBox::activated, this, [this] { cmbCzescMowyTlumChange(); });
  connect(cmbRodzajTlum, &QComboBox::activated, this, [this] { cmbRodzajTlumChange(); });
  // Comes last because the handlers registered there work on the controls created above.
  FormCreate();
}

TfrmDodajDoSU::~TfrmDodajDoSU() { TntFormDestroy(); }

// Keeps the ids of both handlers, which capture this and so must be removed before the dialog is
// gone.
void TfrmDodajDoSU::FormCreate() {
  TTransUstawienia& settings = Settings();
  handlerIds_[0] = settings.AddLoadedHandler([this] { SettingsLoaded(); });
  handlerIds_[1] = settings.AddInterfaceHandler([this] { ApplyInterfaceTexts(); });
  ClearWorkingLists();
}

void TfrmDodajDoSU::TntFormDestroy() {
  TTransUstawienia& settings = Settings();
  // An id of 0 stands for no handler. Resetting the ids afterwards makes a second call remove
  // nothing.
  if (handlerIds_[0] != 0) settings.LoadedHandlers.Remove(handlerIds_[0]);
  if (handlerIds_[1] != 0) settings.InterfaceHandlers.Remove(handlerIds_[1]);
  handlerIds_ = {};
  ClearWorkingLists();
}

// Empties the rows but not the boxes. GenderCodeOfSide and InflectionCode check the index against
// the rows, so an item left without a row is treated as no selection.
void TfrmDodajDoSU::ClearWorkingLists() {
  WordGenders.clear();
  TranslationGenders.clear();
  Inflections.clear();
}

void TfrmDodajDoSU::SettingsLoaded() {
  // The last argument is true only on the first run, while the rest of the preparation is repeated
  // at each load of the settings.
  PrepareLanguageEdit(edtWyraz, SourceLang, !keyHandlersInstalled_);
  PrepareLanguageEdit(edtTlumaczenie, TargetLang, !keyHandlersInstalled_);
  keyHandlersInstalled_ = true;
  // This product always offers the inflection of the translation.
  for (QWidget* w : std::initializer_list<QWidget*>{chbUwzgledniajFormy, lblOdmianaTlum,
                                                   cmbOdmianaTlum}) {
    // Visibility has an effect beyond the looks: FillInflections offers no classes while its box
    // is hidden.
    w->setVisible(true);
    w->setEnabled(true);
  }
}

// Ends by refilling the part-of-speech boxes, since their items are interface texts too. That puts
// all choices back to the first rows; AddWord and EditMeaning set their own choices and button
// text each time before they run the dialog.
void TfrmDodajDoSU::ApplyInterfaceTexts() {
  const TTransUstawienia& settings = Settings();
  QFont dialogFont = font();
  CopyFaceAndSize(dialogFont, settings.CzcionkaInterfejsu);
  setFont(dialogFont);
  btnDodaj->setText(UiText(26));
  btnAnuluj->setText(UiText(23));
  setWindowTitle(UiText(673));
  lblWyraz->setText(UiText(652).replace(QStringLiteral("%s"), UiText(SourceLang == kLangPolish ? 11 : 12)));
  lblTlumaczenie->setText(UiText(653));
  for (const char* name : {"lblCzescMowyWyraz", "lblCzescMowyTlum"})
    FindNamed<QLabel>(*this, name)->setText(UiText(654));
  for (const char* name : {"lblRodzajWyraz", "lblRodzajTlum"})
    FindNamed<QLabel>(*this, name)->setText(UiText(679));
  chbUwzgledniajFormy->setText(UiText(680));
  lblOdmianaTlum->setText(UiText(681));
  FindNamed<QLabel>(*this, "lblProfil")->setText(UiText(670));
  FillPartsOfSpeech();
}

// --- Choices ---

QComboBox* TfrmDodajDoSU::PartOfSpeechBox(TLangIndex Lang) const {
  // Any language other than SourceLang means the translation side, here and in the other methods
  // that take a side, so the two languages must differ.
  return Lang == SourceLang ? cmbCzescMowyWyraz : cmbCzescMowyTlum;
}

TPartOfSpeech TfrmDodajDoSU::SidePartOfSpeech(TLangIndex Lang) const {
  return PartOfSpeechOfChoice(PartOfSpeechBox(Lang)->currentIndex());
}

void TfrmDodajDoSU::FillPartsOfSpeech() {
  for (QComboBox* box : {cmbCzescMowyWyraz, cmbCzescMowyTlum}) {
    box->clear();
    // List items have no accelerators.
    for (const TPartOfSpeechChoice& choice : PartOfSpeechChoices)
      box->addItem(WithoutAccelerators(UiText(choice.Text)));
    // Index 0 is the noun. Setting it does not emit activated, so the two calls below carry the
    // new choice on to the genders and inflections.
    box->setCurrentIndex(0);
  }
  cmbCzescMowyWyrazChange();
  cmbCzescMowyTlumChange();
}

// Rows and box items are replaced together and in the same order, which is what lets
// GenderCodeOfSide find the row by the box's index.
void TfrmDodajDoSU::FillGenders(TLangIndex Lang) {
  const bool wordSide = Lang == SourceLang;
  std::vector<const TSlowoRodzajInfo*>& rows = wordSide ? WordGenders : TranslationGenders;
  QComboBox* box = wordSide ? cmbRodzajWyraz : cmbRodzajTlum;
  rows = GenderRowsFor(Lang, SidePartOfSpeech(Lang));
  box->clear();
  for (const TSlowoRodzajInfo* row : rows) box->addItem(Shown(row->Name, row->Lang));
  // A part of speech without gender rows leaves the box empty with index -1, and GenderCodeOfSide
  // then falls back to the default code.
  if (!rows.empty()) box->setCurrentIndex(0);
  // Only the translation is inflected, and its classes depend on the gender just selected.
  if (!wordSide) FillInflections();
}

void TfrmDodajDoSU::FillInflections() {
  Inflections.clear();
  cmbOdmianaTlum->clear();
  // The lists are emptied first, so a hidden box gives an empty InflectionCode. The test is
  // isHidden and not isVisible because the box is filled before the dialog opens, when nothing in
  // it is visible yet.
  if (cmbOdmianaTlum->isHidden()) return;
  const TLangIndex target = TargetLang;
  Inflections = InflectionRowsFor(target, SidePartOfSpeech(target), GenderCodeOfSide(target));
  // Polish fits every row: the table holds only Polish ones, and the closing row's name is plain
  // ASCII.
  for (const TSlowoOdmianaInfo& row : Inflections) cmbOdmianaTlum->addItem(Shown(row.Name, kLangPolish));
  // There is always a row to select, since InflectionRowsFor adds the closing one even when no
  // class matches.
  cmbOdmianaTlum->setCurrentIndex(0);
}

std::string TfrmDodajDoSU::GenderCodeOfSide(TLangIndex Lang) const {
  const bool wordSide = Lang == SourceLang;
  const std::vector<const TSlowoRodzajInfo*>& rows = wordSide ? WordGenders : TranslationGenders;
  const int index = (wordSide ? cmbRodzajWyraz : cmbRodzajTlum)->currentIndex();
  const TSlowoRodzajInfo* selected =
      index >= 0 && index < static_cast<int>(rows.size()) ? rows[static_cast<std::size_t>(index)]
                                                         : nullptr;
  // The namespace is needed: the member of the same name hides the free function.
  return zendra::GenderCodeOfSide(selected, SidePartOfSpeech(Lang), Lang);
}

// Gives an empty code both without a selection and for the closing row that inflects nothing.
std::string TfrmDodajDoSU::InflectionCode() const {
  const int index = cmbOdmianaTlum->currentIndex();
  if (index < 0 || index >= static_cast<int>(Inflections.size())) return {};
  return std::string(Inflections[static_cast<std::size_t>(index)].Code);
}

void TfrmDodajDoSU::cmbCzescMowyWyrazChange() { FillGenders(SourceLang); }
void TfrmDodajDoSU::cmbCzescMowyTlumChange() { FillGenders(TargetLang); }
void TfrmDodajDoSU::cmbRodzajTlumChange() { FillInflections(); }

// Works down the chain: the part of speech first, then the refilled genders, then the row with the
// same code. A Polish noun with code "2" selects index 1, the feminine row; a code without a row
// keeps the selection FillGenders made.
void TfrmDodajDoSU::SelectWordCodes(const TTransSlownikPodrekord& SubRecord) {
  const TLangIndex source = SourceLang;
  cmbCzescMowyWyraz->setCurrentIndex(
      ChoiceOfPartOfSpeech(PartOfSpeechOfCode(SubRecord.ClassCode, source, true, false)));
  cmbCzescMowyWyrazChange();
  for (std::size_t i = 0; i < WordGenders.size(); ++i) {
    if (WordGenders[i]->Code == SubRecord.ClassCode) cmbRodzajWyraz->setCurrentIndex(static_cast<int>(i));
  }
  chbUwzgledniajFormy->setChecked(SubRecord.UserInfo.Forms);
}

void TfrmDodajDoSU::SelectTranslationCodes(std::string_view TargetCode,
                                           std::string_view InflectionCode) {
  const TLangIndex target = TargetLang;
  cmbCzescMowyTlum->setCurrentIndex(
      ChoiceOfPartOfSpeech(PartOfSpeechOfCode(TargetCode, target, true, false)));
  cmbCzescMowyTlumChange();
  for (std::size_t i = 0; i < TranslationGenders.size(); ++i) {
    if (TranslationGenders[i]->Code == TargetCode) cmbRodzajTlum->setCurrentIndex(static_cast<int>(i));
  }
  // Setting the gender above emitted no activated signal, so the inflections must be refilled here
  // before they are searched.
  cmbRodzajTlumChange();
  for (std::size_t i = 0; i < Inflections.size(); ++i) {
    // A noun with gender "1" and code "023" selects index 2, "alergolog". An empty code matches
    // only the closing row, since no table row has one.
    if (Inflections[i].Code == InflectionCode) {
      cmbOdmianaTlum->setCurrentIndex(static_cast<int>(i));
      break;
    }
  }
}

// --- Edits, profiles ---

void TfrmDodajDoSU::edtWyrazChange() {
  // Runs at each change of either text and after the dialog is filled. The tooltip of the disabled
  // button tells the reason; an empty field disables the button without one.
  const std::u16string word = TrimTyped(edtWyraz->text().toStdU16String());
  const std::u16string translation = TrimTyped(edtTlumaczenie->text().toStdU16String());
  const std::optional<int> problem = TypedEntryProblem(word, translation, UserDictionary());
  btnDodaj->setEnabled(!word.empty() && !translation.empty() && !problem);
  btnDodaj->setToolTip(problem ? UiText(*problem) : QString());
}

template <typename Pred>
void TfrmDodajDoSU::FillProfiles(Pred Checked) {
  // Checked decides the first tick of each profile. Items are added in the order of the profiles,
  // and CheckedDomains relies on item i standing for profile i.
  const TTransUstawienia& settings = Settings();
  lsbProfile->clear();
  for (int i = 0; i < settings.Profiles.Count(); ++i) {
    const TProfilTekstu* profile = settings.Profiles.Item(i);
    // Given the list as parent, the item adds itself to it and is deleted with it or by clear().
    auto* item = new QListWidgetItem(Shown(profile->Name, settings.JezykInterfejsu), lsbProfile);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(Checked(*profile) ? Qt::Checked : Qt::Unchecked);
  }
}

TCharSet TfrmDodajDoSU::CheckedDomains() const {
  const TProfileTekstu& profiles = Settings().Profiles;
  TCharSet domains;
  // Stops at the shorter of the two lists, so neither is read past its end if their lengths
  // differ.
  for (int i = 0; i < lsbProfile->count() && i < profiles.Count(); ++i) {
    const int code = profiles.Item(i)->Code;
    // A ticked profile whose code does not fit in a byte adds no domain.
    if (lsbProfile->item(i)->checkState() == Qt::Checked && IsDomainCode(code))
      domains.Add(static_cast<unsigned char>(code));
  }
  return domains;
}

void TfrmDodajDoSU::showEvent(QShowEvent* Event) {
  QDialog::showEvent(Event);
  TntFormActivate();
}

// Puts the cursor where typing is possible: in the translation when the word is given and locked.
void TfrmDodajDoSU::TntFormActivate() {
  (edtWyraz->isReadOnly() ? edtTlumaczenie : edtWyraz)->setFocus();
}

// --- The two uses ---

int TfrmDodajDoSU::AddWord(const std::u16string& Word) {
  // EditMeaning uses the same button with the text "OK", so the text is set again on each use.
  btnDodaj->setText(UiText(26));
  btnDodaj->setEnabled(false);
  edtWyraz->setText(QString::fromStdU16String(Word));
  // A word handed in cannot be altered; with an empty one the user types it.
  edtWyraz->setReadOnly(!Word.empty());
  edtTlumaczenie->clear();
  FillPartsOfSpeech();
  FillProfiles([](const TProfilTekstu& p) { return p.Selected; });
  // Called directly because textChanged is not emitted when the texts stay the same, for example
  // when both fields were already empty; the button's state would then not be worked out again.
  edtWyrazChange();
  // Cancelling gives -1 and leaves the dictionary alone; otherwise the result is that of
  // AddMeaningW.
  if (exec() != QDialog::Accepted) return -1;

  const TLangIndex source = SourceLang;
  const TLangIndex target = TargetLang;
  const std::string wordCode = GenderCodeOfSide(source);
  // The part of speech is taken from the code to be written and not from the box, so the two
  // values passed on agree.
  const TPartOfSpeech wordPartOfSpeech = PartOfSpeechOfCode(wordCode, source, true, false);
  return UserDictionary().AddMeaningW(TrimTyped(edtWyraz->text().toStdU16String()),
                                      TrimTyped(edtTlumaczenie->text().toStdU16String()),
                                      wordPartOfSpeech, CheckedDomains(), false, false, wordCode,
                                      chbUwzgledniajFormy->isChecked(), GenderCodeOfSide(target),
                                      InflectionCode());
}

bool TfrmDodajDoSU::EditMeaning(int Entry, int SubRecord, int Meaning) {
  TTransSlownikGlowny& dictionary = UserDictionary();
  // The place is checked step by step, entry, subrecord and meaning, before any control is
  // touched. A false result means either that it does not exist or that the user cancelled.
  if (Entry < 0 || Entry >= dictionary.Count()) return false;
  const TTransSlownikSlowo& entry = dictionary.GetEntry(Entry);
  const TTransSlownikPodrekord* sub = entry.Subrecords.Item(SubRecord);
  const TTransSlownikZnaczenie* meaning = sub ? sub->Meanings.Item(Meaning) : nullptr;
  if (!meaning) return false;

  btnDodaj->setText(QStringLiteral("OK"));
  edtWyraz->setText(QString::fromStdU16String(InternalToWide(entry.Headword, SourceLang)));
  // The headword stays as it is; what is written back is the translation with its codes and
  // domains.
  edtWyraz->setReadOnly(true);
  edtTlumaczenie->setText(QString::fromStdU16String(InternalToWide(meaning->GetWordsText(), TargetLang)));
  // Must come before the two Select calls, because it puts both sides back to the first rows.
  FillPartsOfSpeech();
  SelectWordCodes(*sub);
  SelectTranslationCodes(meaning->UserInfo.QualifierText, meaning->UserInfo.InflectionCode);
  const TCharSet domains = meaning->Qualifiers;
  FillProfiles([&](const TProfilTekstu& p) {
    // The range test has to come before the cast, or a code of 256 would be looked up as 0.
    return IsDomainCode(p.Code) && domains.Contains(static_cast<unsigned char>(p.Code));
  });
  edtWyrazChange();
  if (exec() != QDialog::Accepted) return false;

  // The texts and codes are read only now, after the dialog has closed; its controls keep their
  // contents, since closing only hides it.
  return dictionary.ChangeMeaningW(Entry, SubRecord, Meaning,
                                   TrimTyped(edtTlumaczenie->text().toStdU16String()),
                                   CheckedDomains(), GenderCodeOfSide(TargetLang), InflectionCode());
}

}  // namespace zendra
