/*
 * Shows and edits the current user dictionary in a window with two panels, one visible at a time.
 * In standard mode a headword's row is its dictionary index, and WyswietlZnaczenia rebuilds the
 * meaning rows together with MeaningRows and RowProfiles, which describe them by row number. Edits
 * go through frmDodajDoSU or UserDictionary(), then the headword is selected again and its
 * meanings are rebuilt. Quick mode sends a whole text to AddQuickEntries and puts the rejected
 * items back into the field. Three handlers registered with Settings() connect the window to
 * outside changes until FormDestroy removes them.
 */
#include "translator/user_dictionary_window.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <string>
#include <string_view>

#include "configuration/settings.h"
#include "configuration/ui/interface_font.h"
#include "configuration/ui/key_map_typing.h"
#include "configuration/ui/ui_text.h"
#include "dictionaries/dictionary_set.h"
#include "dictionaries/main_dictionary.h"
#include "foundation/code_pages.h"
#include "foundation/product_identity.h"
#include "foundation/ui/dialog_owner.h"
#include "translator/add_word_dialog.h"
#include "translator/named.h"
#include "translator/window_fonts.h"

namespace zendra {

QPointer<TfrmDodaj> frmDodaj;

namespace {

constexpr int kHelpDictionaryModes = 2060;
constexpr int kHelpTranslatorModes = 1080;

// The items of a quick-mode text as the user typed them: split at ';', CR
// and LF, empty ones left out.
std::vector<std::u16string_view> TypedItems(std::u16string_view Text) {
  // The views point into Text, which must outlive them. The text "kot;;pies" followed by a line
  // feed gives kot and pies: the empty stretches between and after the separators are skipped.
  std::vector<std::u16string_view> items;
  std::size_t start = 0;
  while (start <= Text.size()) {
    // With no separator left the search returns npos, the largest value, and min turns it into the
    // end of the text; start then passes the size and the loop ends.
    const std::size_t end = std::min(Text.find_first_of(u";\r\n", start), Text.size());
    if (end > start) items.push_back(Text.substr(start, end - start));
    start = end + 1;
  }
  return items;
}

// The rejected items (8-bit, each followed by ';') in the letters the user
// typed them with: the 8-bit text has one byte per typed code unit, but its
// bytes read back with one language's table would turn the letters of the
// other language into others.
std::u16string TypedRejectedItems(std::u16string_view Typed, std::string_view Rejected) {
  std::vector<std::string_view> rejected;
  std::size_t start = 0;
  // Empty pieces are kept here, unlike in TypedItems, but the closing ';' adds none: for "a;b;"
  // start reaches 4, the size, after two pieces.
  while (start < Rejected.size()) {
    const std::size_t end = std::min(Rejected.find(';', start), Rejected.size());
    rejected.push_back(Rejected.substr(start, end - start));
    start = end + 1;
  }
  std::u16string out;
  // One forward pass is enough as long as both sequences keep the same order. With "kot;pies;dom"
  // typed and "kot;dom;" rejected, kot matches, pies is passed over and dom matches. A rejected
  // item that matches nothing holds next in place, so those behind it go to the second loop too.
  std::size_t next = 0;
  for (std::u16string_view item : TypedItems(Typed)) {
    // Uses the same table as btnDodajSzybkoClick, so an item that came back unchanged compares
    // equal byte for byte.
    if (next < rejected.size() && WideToAnsiLang(item, kLangEnglish) == rejected[next]) {
      out.append(item);
      out += u';';
      ++next;
    }
  }
  // Whatever could not be matched comes back as the bytes say.
  for (; next < rejected.size(); ++next) {
    out += AnsiToWideLang(rejected[next], SourceLang);
    out += u';';
  }
  return out;
}

}  // namespace

// Qt::Window makes this a window of its own even with a parent, which still owns and destroys it.
TfrmDodaj::TfrmDodaj(QWidget* Parent) : QWidget(Parent, Qt::Window | Qt::WindowStaysOnTopHint) {
  setObjectName(QStringLiteral("frmDodaj"));
  MarkToolWindow(*this);
  resize(620, 420);
  auto* outer = new QVBoxLayout(this);

  pnlDodajStandard = Named<QWidget>("pnlDodajStandard", this);
  outer->addWidget(pnlDodajStandard);
  auto* standard = new QHBoxLayout(pnlDodajStandard);
  auto* words = new QVBoxLayout;
  lsbSlownik = Named<QListWidget>("lsbSlownik", pnlDodajStandard);
  words->addWidget(lsbSlownik, 1);
  auto* wordButtons = new QHBoxLayout;
  btnDodaj = NamedIn<QPushButton>("btnDodaj", pnlDodajStandard, wordButtons);
  btnUsun = NamedIn<QPushButton>("btnUsun", pnlDodajStandard, wordButtons);
  words->addLayout(wordButtons);
  standard->addLayout(words, 1);
  auto* meanings = new QVBoxLayout;
  lsvZnaczenia = Named<QTreeWidget>("lsvZnaczenia", pnlDodajStandard);
  lsvZnaczenia->setColumnCount(2);
  lsvZnaczenia->setRootIsDecorated(false);
  lsvZnaczenia->setColumnWidth(0, 120);
  lsvZnaczenia->setColumnWidth(1, 260);
  meanings->addWidget(lsvZnaczenia, 1);
  // No member keeps this label; ApplyInterfaceTexts finds it by its object name, so the name must
  // be the same in both places.
  meanings->addWidget(Named<QLabel>("lblProfile", pnlDodajStandard));
  memProfile = Named<QPlainTextEdit>("memProfile", pnlDodajStandard);
  memProfile->setReadOnly(true);
  memProfile->setMaximumHeight(60);
  meanings->addWidget(memProfile);
  auto* meaningButtons = new QHBoxLayout;
  btnDodajZnaczenie = NamedIn<QPushButton>("btnDodajZnaczenie", pnlDodajStandard, meaningButtons);
  btnUsunZnaczenie = NamedIn<QPushButton>("btnUsunZnaczenie", pnlDodajStandard, meaningButtons);
  btnEdytujZnaczenie = NamedIn<QPushButton>("btnEdytujZnaczenie", pnlDodajStandard, meaningButtons);
  meanings->addLayout(meaningButtons);
  auto* closing = new QHBoxLayout;
  btnDodawanieSzybkie = NamedIn<QPushButton>("btnDodawanieSzybkie", pnlDodajStandard, closing);
  closing->addStretch(1);
  btnZamknij = NamedIn<QPushButton>("btnZamknij", pnlDodajStandard, closing);
  meanings->addLayout(closing);
  standard->addLayout(meanings, 2);

  pnlDodajSzybko = Named<QWidget>("pnlDodajSzybko", this);
  outer->addWidget(pnlDodajSzybko);
  auto* quick = new QVBoxLayout(pnlDodajSzybko);
  lblSzybkoTekst = Named<QLabel>("lblSzybkoTekst", pnlDodajSzybko);
  lblSzybkoTekst->setWordWrap(true);
  quick->addWidget(lblSzybkoTekst);
  memDodajSzybko = Named<QPlainTextEdit>("memDodajSzybko", pnlDodajSzybko);
  quick->addWidget(memDodajSzybko, 1);
  lblSzybkoCzesciMowy = Named<QLabel>("lblSzybkoCzesciMowy", pnlDodajSzybko);
  lblSzybkoCzesciMowy->setWordWrap(true);
  quick->addWidget(lblSzybkoCzesciMowy);
  auto* quickButtons = new QHBoxLayout;
  btnDodajSzybko = NamedIn<QPushButton>("btnDodajSzybko", pnlDodajSzybko, quickButtons);
  btnDodawanieStandardowe = NamedIn<QPushButton>("btnDodawanieStandardowe", pnlDodajSzybko, quickButtons);
  quickButtons->addStretch(1);
  btnZamknijSzybko = NamedIn<QPushButton>("btnZamknijSzybko", pnlDodajSzybko, quickButtons);
  quick->addLayout(quickButtons);
  pnlDodajSzybko->hide();

  connect(lsbSlownik, &QListWidget::itemSelectionChanged, this, [this] { lsbSlownikClick(); });
  connect(lsvZnaczenia, &QTreeWidget::itemSelectionChanged, this, [this] { lsvZnaczeniaClick(); });
  connect(btnDodaj, &QPushButton::clicked, this, [this] { btnDodajClick(); });
  connect(btnUsun, &QPushButton::clicked, this, [this] { btnUsunClick(); });
  connect(btnDodajZnaczenie, &QPushButton::clicked, this, [this] { btnDodajZnaczenieClick(); });
  connect(btnUsunZnaczenie, &QPushButton::clicked, this, [this] { btnUsunZnaczenieClick(); });
  connect(btnEdytujZnaczenie, &QPushButton::clicked, this, [this] { btnEdytujZnaczenieClick(); });
  connect(btnDodawanieSzybkie, &QPushButton::clicked, this, [this] { btnDodawanieSzybkieClick(); });
  connect(btnDodawanieStandardowe, &QPushButton::clicked, this,
          [this] { btnDodawanieStandardoweClick(); });
  for (QPushButton* b : {btnZamknij, btnZamknijSzybko})
    connect(b, &QPushButton::clicked, this, [this] { btnZamknijClick(); });
  connect(memDodajSzybko, &QPlainTextEdit::textChanged, this, [this] { memDodajSzybkoChange(); });
  connect(btnDodajSzybko, &QPushButton::clicked, this, [this] { btnDodajSzybkoClick(); });
  // Comes last, because the handlers it registers and the button state it sets reach the widgets
  // created above.
  FormCreate();
}

TfrmDodaj::~TfrmDodaj() { FormDestroy(); }

void TfrmDodaj::FormCreate() {
  TTransUstawienia& settings = Settings();
  // The slot order is shared with FormDestroy: 0 for loaded settings, 1 for interface texts, 2 for
  // an opened user dictionary.
  handlerIds_[0] = settings.AddLoadedHandler([this] { SettingsLoaded(); });
  handlerIds_[1] = settings.AddInterfaceHandler([this] { ApplyInterfaceTexts(); });
  handlerIds_[2] = settings.AddUserDictOpenedHandler([this] { UserDictOpened(); });
  RowProfiles.clear();
  memDodajSzybkoChange();
}

void TfrmDodaj::FormDestroy() {
  TTransUstawienia& settings = Settings();
  // The three handlers are registered together, so the first id speaks for all of them. Resetting
  // the ids afterwards makes a second call do nothing.
  if (handlerIds_[0] != 0) {
    settings.LoadedHandlers.Remove(handlerIds_[0]);
    settings.InterfaceHandlers.Remove(handlerIds_[1]);
    settings.UserDictOpenedHandlers.Remove(handlerIds_[2]);
  }
  handlerIds_ = {};
}

void TfrmDodaj::SettingsLoaded() {
  // The headwords and the quick items are source text, the meanings target
  // text; Qt fonts carry no character set, so face and size are the fonts.
  for (QWidget* w : std::initializer_list<QWidget*>{lsbSlownik, memDodajSzybko, lsvZnaczenia})
    UseInterfaceFont(w);
  // Set at each load, unlike the key handlers below, because the answer depends on the source
  // language then in use.
  memDodajSzybko->setProperty(kPaneTagProperty, Settings().IsTargetLanguage(SourceLang) ? 1 : 0);
  // Settings can be loaded more than once while the field stays the same, so the flag keeps the
  // handlers from being installed on it again.
  if (!keyHandlersInstalled_) {
    InstallKeyMapHandlers(memDodajSzybko, TKeyMapEdit::Edit);
    keyHandlersInstalled_ = true;
  }
}

void TfrmDodaj::ApplyInterfaceTexts() {
  const TWorkingMode mode = WorkingMode;
  // The two dictionary modes share one help number and every other mode gets the second; the
  // choice is renewed whenever the texts are applied.
  setProperty("helpContext", mode == SlZewEngPol || mode == SlZewPolEng ? kHelpDictionaryModes
                                                                        : kHelpTranslatorModes);
  UseInterfaceFont(this);
  setWindowTitle(UiText(651));
  const std::pair<QPushButton*, int> captions[] = {
      {btnDodaj, 26},           {btnUsun, 27},           {btnZamknij, 25},
      {btnZamknijSzybko, 25},   {btnDodawanieSzybkie, 664}, {btnDodawanieStandardowe, 665},
      {btnDodajSzybko, 26},     {btnDodajZnaczenie, 671}, {btnUsunZnaczenie, 672},
      {btnEdytujZnaczenie, 674},
  };
  for (const auto& [button, text] : captions) button->setText(UiText(text));
  lblSzybkoTekst->setText(UiText(666));
  lblSzybkoCzesciMowy->setText(UiText(667));
  lsvZnaczenia->setHeaderLabels({UiText(669), UiText(668)});
  FindNamed<QLabel>(*this, "lblProfile")->setText(UiText(670));
}

// Another dictionary makes all row numbers meaningless, so both lists are rebuilt and the
// selection starts at the first headword.
void TfrmDodaj::UserDictOpened() { RefreshWordList(); }

void TfrmDodaj::showEvent(QShowEvent* Event) {
  QWidget::showEvent(Event);
  FormShow();
}

void TfrmDodaj::FormShow() {
  // A window closed in quick mode opens in standard mode again. The panel is switched before the
  // refill, so the headword list is visible when it takes the focus.
  btnDodawanieStandardoweClick();
  RefreshWordList();
}

void TfrmDodaj::btnZamknijClick() { close(); }

// Visibility and enabled state change as a pair. btnDodawanieStandardoweClick has to reverse both,
// or its panel would come back visible but disabled.
void TfrmDodaj::btnDodawanieSzybkieClick() {
  pnlDodajSzybko->show();
  pnlDodajSzybko->setEnabled(true);
  pnlDodajStandard->hide();
  pnlDodajStandard->setEnabled(false);
  memDodajSzybko->setFocus();
}

void TfrmDodaj::btnDodawanieStandardoweClick() {
  pnlDodajStandard->show();
  pnlDodajStandard->setEnabled(true);
  pnlDodajSzybko->hide();
  pnlDodajSzybko->setEnabled(false);
  lsbSlownik->setFocus();
}

// --- Standard mode ---

int TfrmDodaj::SelectedHeadword() const {
  const QList<QListWidgetItem*> selected = lsbSlownik->selectedItems();
  // Callers test for -1 before they use the result as a dictionary index.
  return selected.isEmpty() ? -1 : lsbSlownik->row(selected.front());
}

// Works with signals blocked, so lsbSlownikClick does not run and the caller has to follow with
// WyswietlZnaczenia. An index outside the list, such as 0 in an empty one, only clears the
// selection.
void TfrmDodaj::SelectHeadword(int Index) {
  const QSignalBlocker blocker(lsbSlownik);
  lsbSlownik->clearSelection();
  if (Index >= 0 && Index < lsbSlownik->count()) lsbSlownik->setCurrentRow(Index);
}

// Fills the rows in dictionary order and leaves none selected; RefreshWordList adds the selection
// and the meanings.
void TfrmDodaj::WyswietlSlowa() {
  const QSignalBlocker blocker(lsbSlownik);
  TTransSlownikGlowny& dictionary = UserDictionary();
  lsbSlownik->clear();
  for (int i = 0; i < dictionary.Count(); ++i)
    lsbSlownik->addItem(QString::fromStdU16String(InternalToWide(dictionary.GetHeadword(i), SourceLang)));
}

void TfrmDodaj::RefreshWordList() {
  WyswietlSlowa();
  if (lsbSlownik->count() > 0) SelectHeadword(0);
  WyswietlZnaczenia();
}

void TfrmDodaj::lsbSlownikClick() { WyswietlZnaczenia(); }

void TfrmDodaj::WyswietlZnaczenia() {
  {
    // A selection change sent while clearing would run lsvZnaczeniaClick with the old RowProfiles;
    // it is called once at the end instead.
    const QSignalBlocker blocker(lsvZnaczenia);
    lsvZnaczenia->clear();
  }
  memProfile->clear();
  // These two and the tree rows must be emptied and filled together, since a row number is used as
  // an index into both.
  MeaningRows.clear();
  RowProfiles.clear();
  const int index = SelectedHeadword();
  if (index >= 0) {
    const TTransUstawienia& settings = Settings();
    const TTransSlownikSlowo& entry = UserDictionary().GetEntry(index);
    for (int s = 0; s < entry.Subrecords.Count(); ++s) {
      const TTransSlownikPodrekord& sub = *entry.Subrecords.Item(s);
      const QString partOfSpeech = QString::fromStdU16String(
          PartOfSpeechAbbrevOfCodeW(sub.ClassCode, SourceLang, settings.JezykInterfejsu));
      for (int m = 0; m < sub.Meanings.Count(); ++m) {
        const TTransSlownikZnaczenie& meaning = *sub.Meanings.Item(m);
        auto* row = new QTreeWidgetItem(lsvZnaczenia);
        row->setText(0, partOfSpeech);
        row->setText(1, QString::fromStdU16String(InternalToWide(meaning.GetWordsText(), TargetLang)));
        QStringList names;
        for (int p = 0; p < settings.Profiles.Count(); ++p) {
          const TProfilTekstu* profile = settings.Profiles.Item(p);
          // Qualifiers are looked up by one byte, so a code outside 0 to 255 must be left out: the
          // cast would turn 256 into 0 and could match another profile's code.
          if (profile->Code >= 0 && profile->Code <= 255 &&
              meaning.Qualifiers.Contains(static_cast<unsigned char>(profile->Code)))
            names << QString::fromStdU16String(AnsiToWideLang(profile->Name, settings.JezykInterfejsu));
        }
        // Remembers where the row came from, because the tree is flat: a subrecord with two
        // meanings and one with a single meaning give (0,0), (0,1) and (1,0).
        MeaningRows.emplace_back(s, m);
        RowProfiles << names.join(QStringLiteral(", "));
      }
    }
  }
  btnUsun->setEnabled(index >= 0);
  btnDodajZnaczenie->setEnabled(index >= 0);
  // No meaning is selected in the new rows, so this empties the profile field and switches editing
  // and deleting off.
  lsvZnaczeniaClick();
}

void TfrmDodaj::lsvZnaczeniaClick() {
  memProfile->clear();
  const QList<QTreeWidgetItem*> selected = lsvZnaczenia->selectedItems();
  const int row = selected.isEmpty() ? -1 : lsvZnaczenia->indexOfTopLevelItem(selected.front());
  // The row is checked against RowProfiles as well, since it is about to index that list.
  const bool valid = row >= 0 && row < RowProfiles.size();
  btnUsunZnaczenie->setEnabled(valid);
  btnEdytujZnaczenie->setEnabled(valid);
  if (valid) memProfile->setPlainText(RowProfiles[row]);
}

void TfrmDodaj::btnDodajClick() {
  if (!frmDodajDoSU) return;
  const int index = frmDodajDoSU->AddWord({});
  // A negative index means that nothing was added, so the rows and the selection stay as they are.
  if (index < 0) return;
  TTransSlownikGlowny& dictionary = UserDictionary();
  // The change event may have refilled the list already.
  if (dictionary.Count() > lsbSlownik->count()) {
    const QSignalBlocker blocker(lsbSlownik);
    // With five rows and six entries the new headword is inserted at its dictionary index. Equal
    // counts need no row: either the list was refilled or the word went into an entry that was
    // already there.
    lsbSlownik->insertItem(
        index, QString::fromStdU16String(InternalToWide(dictionary.GetHeadword(index), SourceLang)));
  }
  SelectHeadword(index);
  WyswietlZnaczenia();
}

// Shared by the delete button and by btnUsunZnaczenieClick when a headword loses its last meaning.
// If the dictionary refuses, neither the rows nor the selection change.
void TfrmDodaj::DeleteHeadword(int Index) {
  TTransSlownikGlowny& dictionary = UserDictionary();
  if (!dictionary.DeleteEntry(Index)) return;
  // A change event may have refilled the list already; taking out a row then would remove the next
  // headword from view.
  if (dictionary.Count() < lsbSlownik->count()) {
    const QSignalBlocker blocker(lsbSlownik);
    delete lsbSlownik->takeItem(Index);
  }
  // The headword above the deleted one is selected: deleting row 4 selects 3, deleting row 0
  // selects the new row 0, and an empty list ends with no selection.
  SelectHeadword(std::max(Index - 1, 0));
  WyswietlZnaczenia();
}

void TfrmDodaj::btnUsunClick() {
  const int index = SelectedHeadword();
  if (index >= 0) DeleteHeadword(index);
}

void TfrmDodaj::btnDodajZnaczenieClick() {
  const int index = SelectedHeadword();
  if (index < 0 || !frmDodajDoSU) return;
  // The row's text goes along as the headword, which is how adding a meaning differs from
  // btnDodajClick, where AddWord gets an empty word.
  const std::u16string word = lsbSlownik->item(index)->text().toStdU16String();
  const int added = frmDodajDoSU->AddWord(word);
  if (added < 0) return;
  // The selection follows the index that AddWord returns, which need not be the row selected
  // before.
  SelectHeadword(added);
  WyswietlZnaczenia();
}

void TfrmDodaj::btnUsunZnaczenieClick() {
  const int index = SelectedHeadword();
  const QList<QTreeWidgetItem*> selected = lsvZnaczenia->selectedItems();
  if (index < 0 || selected.isEmpty()) return;
  const int row = lsvZnaczenia->indexOfTopLevelItem(selected.front());
  if (row < 0 || row >= static_cast<int>(MeaningRows.size())) return;
  // The pair is copied, not referenced, because a rebuild during the deletion would clear
  // MeaningRows.
  const auto [sub, meaning] = MeaningRows[static_cast<std::size_t>(row)];
  TTransSlownikGlowny& dictionary = UserDictionary();
  if (!dictionary.DeleteMeaning(index, sub, meaning)) return;
  // An entry without a record is removed whole; UserDictionaryFileKind rejects a file that holds a
  // line with no record.
  if (dictionary.GetEntry(index).Subrecords.Count() == 0) {
    DeleteHeadword(index);
    return;
  }
  // The headword still has other meanings, so it stays selected and only its meaning rows are
  // renumbered.
  SelectHeadword(index);
  WyswietlZnaczenia();
}

void TfrmDodaj::btnEdytujZnaczenieClick() {
  const int index = SelectedHeadword();
  const QList<QTreeWidgetItem*> selected = lsvZnaczenia->selectedItems();
  if (index < 0 || selected.isEmpty() || !frmDodajDoSU) return;
  const int row = lsvZnaczenia->indexOfTopLevelItem(selected.front());
  if (row < 0 || row >= static_cast<int>(MeaningRows.size())) return;
  // Copied before the editing starts, so the numbers stay valid even if the rows are rebuilt
  // meanwhile.
  const auto [sub, meaning] = MeaningRows[static_cast<std::size_t>(row)];
  // A false result skips the rebuild, so the meaning that was chosen stays selected.
  if (!frmDodajDoSU->EditMeaning(index, sub, meaning)) return;
  SelectHeadword(index);
  WyswietlZnaczenia();
}

// --- Quick mode ---

void TfrmDodaj::memDodajSzybkoChange() {
  // Also runs when btnDodajSzybkoClick replaces the text, so the button goes off once no rejected
  // item is left.
  btnDodajSzybko->setEnabled(!memDodajSzybko->toPlainText().isEmpty());
}

void TfrmDodaj::btnDodajSzybkoClick() {
  TTransUstawienia& settings = Settings();
  // Every editor text of the engine goes through language 1's table.
  const std::u16string typed = memDodajSzybko->toPlainText().toStdU16String();
  std::string text = WideToAnsiLang(typed, kLangEnglish);
  int added = 0;
  // text goes in as the whole input and comes back holding only the rejected items; added receives
  // the number that were stored.
  UserDictionary().AddQuickEntries(text, added, settings.JezykInterfejsu);
  memDodajSzybko->setPlainText(QString::fromStdU16String(TypedRejectedItems(typed, text)));
  QString message = UiText(115);
  // The second text is appended only when something was rejected and so stands in the field again.
  if (!text.empty()) message += UiText(116);
  // The texts are joined before the replacement, so a %d in either of them is filled with the
  // count.
  settings.Ask(message.replace(QStringLiteral("%d"), QString::number(added)).toStdU16String(), 0, 2);
  // With nothing added the headword rows still match the dictionary, so they and their selection
  // are left alone.
  if (added > 0) WyswietlSlowa();
}

}  // namespace zendra
