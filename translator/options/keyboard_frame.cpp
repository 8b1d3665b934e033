/*
 * Edits the letter shortcuts of the source and target languages in a two-column grid.
 * LoadFromSettings copies the key-map settings into MapEnabled, MapChoice and MapLines, the grid
 * and its key handler work on those copies, and SaveToSettings writes them back. The language
 * combo decides which list is shown and edited, and ShowKeyMap rebuilds the grid from it.
 * LoadFromSettings has to run before SaveToSettings, or the empty initial copies would replace the
 * stored maps.
 */
#include "translator/options/keyboard_frame.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <algorithm>
#include <initializer_list>

#include "configuration/settings.h"
#include "configuration/ui/interface_font.h"
#include "configuration/ui/ui_text.h"
#include "foundation/code_pages.h"
#include "foundation/key_maps.h"
#include "foundation/product_identity.h"
#include "foundation/ui_texts.h"
#include "translator/options/option_controls.h"

namespace zendra {
namespace {

constexpr int kDuplicateShortcutText = 117;
constexpr int kUnassignedText = 800;
constexpr std::uint32_t kDeleteKey = 46;
constexpr std::uint8_t kShiftBit = 1;

// The key-map tables hold a letter as a single byte, which is read in the Polish code page
// whichever language is chosen.
QString LetterText(char Letter) {
  return QString::fromStdU16String(AnsiToWideLang(std::string(1, Letter), kLangPolish));
}

}  // namespace

TfraOpcjeKlawiatura::TfraOpcjeKlawiatura(QWidget* Parent) : TOptionFrame(Parent) {
  AddControl<QLabel>("lblSkrotyJezyk", this, 8, 12, 60, 20);
  cmbSkrotyJezyk = AddControl<QComboBox>("cmbSkrotyJezyk", this, 72, 8, 200, 24);
  lblUklad = AddControl<QLabel>("lblUklad", this, 300, 12, 60, 20);
  cmbUklad = AddControl<QComboBox>("cmbUklad", this, 364, 8, 250, 24);
  // Two blank items are made now because ApplyInterfaceTexts fills them with setItemText, which
  // changes only items that exist.
  cmbUklad->addItems({QString(), QString()});
  chbKlawiaturaWlaczSkroty =
      AddControl<QCheckBox>("chbKlawiaturaWlaczSkroty", this, 8, 40, 600, 20);
  chbKlawiaturaBlokujUklad =
      AddControl<QCheckBox>("chbKlawiaturaBlokujUklad", this, 8, 62, 600, 20);
  auto* grid = new TKeyDownControl<QTableWidget>(this);
  grid->setObjectName(QStringLiteral("sgrSkroty"));
  grid->setGeometry(8, 88, 400, 220);
  grid->setColumnCount(2);
  grid->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid->setSelectionMode(QAbstractItemView::SingleSelection);
  grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid->verticalHeader()->hide();
  grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  grid->horizontalHeader()->setStretchLastSection(true);
  grid->OnKeyDown = [this](std::uint32_t Key, std::uint8_t Shift) {
    return sgrSkrotyKeyDown(Key, Shift);
  };
  sgrSkroty = grid;
  lblSkrotInfo = AddControl<QLabel>("lblSkrotInfo", this, 8, 314, 600, 36);
  lblSkrotInfo->setWordWrap(true);
  chbCzcionkaW2K = AddControl<QCheckBox>("chbCzcionkaW2K", this, 8, 352, 600, 20);
  chbLiteryPodobne = AddControl<QCheckBox>("chbLiteryPodobne", this, 8, 372, 600, 20);
  lblUklad->hide();
  cmbUklad->hide();
  chbKlawiaturaBlokujUklad->hide();

  // activated and clicked come from the user's actions only. Setting the combo or the boxes in
  // code triggers no handler, so LoadFromSettings has to call ShowKeyMap itself.
  connect(cmbSkrotyJezyk, &QComboBox::activated, this, [this] { cmbSkrotyJezykChange(); });
  connect(chbKlawiaturaWlaczSkroty, &QCheckBox::clicked, this,
          [this] { chbKlawiaturaWlaczSkrotyClick(); });
  connect(chbKlawiaturaBlokujUklad, &QCheckBox::clicked, this,
          [this] { chbKlawiaturaBlokujUkladClick(); });

  // Comes last because both handlers use the controls made above.
  RegisterSettingsHandlers([this] { ApplyVisibility(); }, [this] { ApplyInterfaceTexts(); });
}

// The map of ForeignLang decides here, not the language chosen in the combo, so changing that
// choice leaves these two boxes as they are.
void TfraOpcjeKlawiatura::ApplyVisibility() {
  const TMapKeysInfo& foreign = DefaultKeyMaps[ForeignLang];
  chbCzcionkaW2K->setVisible(foreign.HasAccentOption);
  chbCzcionkaW2K->setEnabled(foreign.HasAccentOption);
  chbLiteryPodobne->setVisible(foreign.InternalLetters);
  chbLiteryPodobne->setEnabled(foreign.InternalLetters);
}

void TfraOpcjeKlawiatura::ApplyInterfaceTexts() {
  ApplyInterfaceFont();
  FindNamed<QLabel>(*this, "lblSkrotyJezyk")->setText(UiText(791));
  lblUklad->setText(UiText(1659));
  cmbUklad->setItemText(0, UiText(1660));
  cmbUklad->setItemText(1, UiText(1661));
  chbKlawiaturaWlaczSkroty->setText(UiText(790));
  chbKlawiaturaBlokujUklad->setText(UiText(789));
  sgrSkroty->setHorizontalHeaderLabels({UiText(792), UiText(793)});
  lblSkrotInfo->setText(UiText(794));
  chbCzcionkaW2K->setText(UiText(763));
  chbLiteryPodobne->setText(UiText(795));
}

// Relies on the item order set in LoadFromSettings: source at 0, target at 1. With no item chosen
// the index is -1 and the source language is returned.
TLangIndex TfraOpcjeKlawiatura::ChosenLanguage() const {
  return cmbSkrotyJezyk->currentIndex() == 1 ? TargetLang.load() : SourceLang.load();
}

// Returns a reference into the working copy, so a change made through it is kept until the save.
// Choice 2 picks the second list, any other value the first.
std::vector<std::string>& TfraOpcjeKlawiatura::Lines(TLangIndex Lang) {
  return MapLines[Lang][MapChoice[Lang] == 2 ? 1 : 0];
}

void TfraOpcjeKlawiatura::LoadFromSettings() {
  const TTransUstawienia& settings = Settings();
  AdjustLayout();
  MapEnabled = settings.KeyMapEnabled;
  MapChoice = settings.KeyMapChoice;
  MapLines = settings.KeyMapLines;
  cmbSkrotyJezyk->clear();
  for (TLangIndex lang : {SourceLang.load(), TargetLang.load()})
    cmbSkrotyJezyk->addItem(UiText(11 + lang));
  // Polish, the language with special letters, first.
  cmbSkrotyJezyk->setCurrentIndex(SourceLang == kLangEnglish ? 1 : 0);
  // Choices count from 1 and combo items from 0, so choice 1 is item 0.
  cmbUklad->setCurrentIndex(MapChoice[ChosenLanguage()] - 1);
  ShowKeyMap();
  chbKlawiaturaBlokujUklad->setChecked(settings.BlokujUkladKlawiatury);
  chbCzcionkaW2K->setChecked(settings.CzcionkaW2K);
  chbLiteryPodobne->setChecked(settings.LiteryPodobne);
}

void TfraOpcjeKlawiatura::ShowKeyMap() {
  const TLangIndex lang = ChosenLanguage();
  const TMapKeysInfo& map = DefaultKeyMaps[lang];
  // 1. No language here has a second map.
  lblUklad->hide();
  cmbUklad->hide();
  // Has to be set before Lines is called below, which picks the list by this value.
  MapChoice[lang] = 1;
  // 2.
  chbKlawiaturaWlaczSkroty->setChecked(MapEnabled[lang]);
  // 3, 4.
  sgrSkroty->clearContents();
  sgrSkroty->setRowCount(0);
  QFont gridFont = sgrSkroty->font();
  CopyFaceAndSize(gridFont, Settings().CzcionkaInterfejsu);
  sgrSkroty->setFont(gridFont);
  if (map.HasMap) {
    const std::vector<std::string>& lines = Lines(lang);
    sgrSkroty->setRowCount(static_cast<int>(lines.size()));
    const bool similar = Settings().LiteryPodobne;
    // Both limits are needed: the row count follows the stored lines, the letters come from the
    // map's entries, and ShowLine does not check its index.
    for (int i = 0; i < sgrSkroty->rowCount() && i < map.Count; ++i) {
      const TMapKeyInfo& entry = map.Entries[static_cast<std::size_t>(i)];
      sgrSkroty->setItem(
          i, 0,
          new QTableWidgetItem(QStringLiteral("  ") +
                               LetterText(similar ? entry.SimilarUpperChar : entry.UpperChar)));
      ShowLine(i);
    }
  }
  // The grid takes keys only when the language has a map and its shortcuts are on. Its lines stay
  // visible and kept while it is disabled.
  sgrSkroty->setEnabled(map.HasMap && MapEnabled[lang]);
  // 5. The last column also stretches to what is left of the viewport.
  sgrSkroty->setColumnWidth(0, 100);
  // Works out whether the rows need a scroll bar. With a height of 220 and a header and rows of 24
  // each, 196 pixels are left: 8 rows (192) fit, 9 rows (216) scroll.
  const int rowsHeight = sgrSkroty->rowCount() * sgrSkroty->verticalHeader()->defaultSectionSize();
  const bool scrolls = rowsHeight > sgrSkroty->height() - sgrSkroty->horizontalHeader()->height();
  // With the width of 400 set in the constructor, the second column gets 291 pixels, or 278 when a
  // scroll bar needs room.
  sgrSkroty->setColumnWidth(1, sgrSkroty->width() - 100 - (scrolls ? 22 : 9));
}

void TfraOpcjeKlawiatura::ShowLine(int Row) {
  const std::vector<std::string>& lines = Lines(ChosenLanguage());
  const std::string& line = lines[static_cast<std::size_t>(Row)];
  // The table owns its items, and setting a new one deletes the item it replaces.
  sgrSkroty->setItem(
      Row, 1,
      new QTableWidgetItem(line.empty() ? UiText(kUnassignedText) : QString::fromStdString(line)));
}

void TfraOpcjeKlawiatura::cmbSkrotyJezykChange() {
  cmbUklad->setCurrentIndex(MapChoice[ChosenLanguage()] - 1);
  ShowKeyMap();
}

void TfraOpcjeKlawiatura::chbKlawiaturaWlaczSkrotyClick() {
  const TLangIndex lang = ChosenLanguage();
  MapEnabled[lang] = chbKlawiaturaWlaczSkroty->isChecked();
  sgrSkroty->setEnabled(DefaultKeyMaps[lang].HasMap && MapEnabled[lang]);
}

void TfraOpcjeKlawiatura::chbKlawiaturaBlokujUkladClick() {
  // Ticking the box sets the lock at once; unticking it takes effect only in SaveToSettings.
  if (chbKlawiaturaBlokujUklad->isChecked()) Settings().SetLockKeyboardLayout(true);
}

bool TfraOpcjeKlawiatura::sgrSkrotyKeyDown(std::uint32_t Key, std::uint8_t Shift) {
  std::vector<std::string>& lines = Lines(ChosenLanguage());
  const int row = sgrSkroty->currentRow();
  const bool onLine = row >= 0 && static_cast<std::size_t>(row) < lines.size();
  if (Key == kDeleteKey) {
    if (onLine) {
      lines[static_cast<std::size_t>(row)].clear();
      ShowLine(row);
    }
    return false;
  }
  if (!(Key == 31 || Key == 32 || Key > 40)) return false;
  // Shift types the upper-case letter: it is no part of the combination.
  const std::string text =
      GetHotKeyText(Key, static_cast<std::uint8_t>(Shift & ~kShiftBit)).toStdString();
  // An empty text has to stop here, or it would match the first unassigned row in the duplicate
  // check. The key still counts as taken.
  if (!onLine || text.empty()) return true;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // The current row is left out, so pressing its own shortcut again is accepted. Only the shown
    // language's list is searched.
    if (i != static_cast<std::size_t>(row) && lines[i] == text) {
      TTransUstawienia& settings = Settings();
      settings.Ask(GetUiTextW(settings.JezykInterfejsu, kDuplicateShortcutText), 0, 0);
      return true;
    }
  }
  lines[static_cast<std::size_t>(row)] = text;
  ShowLine(row);
  return true;
}

void TfraOpcjeKlawiatura::SaveToSettings() {
  TTransUstawienia& settings = Settings();
  // The arrays are written back whole; languages not shown here keep the values they were loaded
  // with.
  settings.KeyMapEnabled = MapEnabled;
  settings.KeyMapChoice = MapChoice;
  settings.KeyMapLines = MapLines;
  if (!chbKlawiaturaBlokujUklad->isChecked()) settings.SetLockKeyboardLayout(false);
  settings.CzcionkaW2K = chbCzcionkaW2K->isChecked();
  settings.SetSimilarLetters(chbLiteryPodobne->isChecked());
}

void TfraOpcjeKlawiatura::AdjustLayout() {
  // Ends the combo 24 pixels before the layout label's place: 300 - 72 - 24 = 204 at the
  // constructor's positions.
  cmbSkrotyJezyk->resize(lblUklad->x() - cmbSkrotyJezyk->x() - 24, cmbSkrotyJezyk->height());
  // The lines that span the page end at its edge: the dictionary's page is
  // narrower than the translator's, and the hint wraps there.
  const int wide = width() - 2 * lblSkrotInfo->x();
  if (wide <= 0) return;
  for (QWidget* line : std::initializer_list<QWidget*>{chbKlawiaturaWlaczSkroty,
                                                       chbKlawiaturaBlokujUklad, chbCzcionkaW2K,
                                                       chbLiteryPodobne})
    line->resize(wide, line->height());
  // The height only grows, so a hint that once wrapped onto more lines keeps that room.
  lblSkrotInfo->resize(wide, std::max(lblSkrotInfo->height(), lblSkrotInfo->heightForWidth(wide)));
}

}  // namespace zendra
