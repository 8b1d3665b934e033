// The options dialog's values: loading the controls from the settings,
// storing them back, and the handlers of the controls.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <set>
#include <variant>

#include "configuration/setting_rows.h"
#include "configuration/settings.h"
#include "configuration/ui/editor_fonts.h"
#include "configuration/ui/hot_key_text.h"
#include "foundation/code_pages.h"
#include "foundation/keyboard_modifiers.h"
#include "foundation/product_identity.h"
#include "foundation/product_tables.h"
#include "foundation/ui_texts.h"
#include "translator/options/hot_key_edit.h"
#include "translator/options/mark_font_dialog.h"
#include "translator/options/option_controls.h"
#include "translator/options/option_frame.h"
#include "translator/options/options_dialog.h"
#include "translator/options/options_tables.h"
#include "translator/options/profile_editor.h"
#include "translator/options/radio_group.h"

namespace zendra {
namespace {

// Precondition: Control.Setting names a known row. Q_ASSERT is compiled out of release builds, so
// the reference is valid only as long as the two tables agree.
const TSettingRow& RowOf(const TOptionControlRow& Control) {
  const TSettingRow* row = FindSettingRow(Control.Setting);
  // The table is checked against the setting rows by a test.
  Q_ASSERT(row != nullptr);
  return *row;
}

// A sample label shows a font's style and colour; a label draws its text in
// the window-text colour.
void ShowSample(QLabel* Label, const TFont& Font) {
  TFont shown = ControlFont(Label);
  shown.Style = Font.Style;
  shown.Color = Font.Color;
  SetControlFont(Label, shown);
  QPalette palette = Label->palette();
  palette.setColor(QPalette::WindowText, ColorFromWindows(Font.Color));
  Label->setPalette(palette);
}

TFont SampleFont(const QLabel* Label) {
  TFont font = ControlFont(Label);
  font.Color = WindowsFromColor(Label->palette().color(QPalette::WindowText));
  return font;
}

// The number of built-in profiles of the edition: they cannot be changed.
int BuiltInProfileCount() { return static_cast<int>(DefaultProfileDomains(AppId).size()); }

}  // namespace

// Walks the control table once and converts each setting by the kind of its control. The
// static_casts rest on the table: Kind must match the real class of the component, and the row's
// member must hold the type that Kind expects, since std::get throws on another alternative.
void TfrmOpcjeTrans::LoadControls() {
  TTransUstawienia& settings = Settings();
  std::set<std::string_view> partners;
  for (const TOptionControlRow& control : OptionControlRows()) {
    // A partner button was already set from its owner's row, so a row of its own further down the
    // table must not overwrite it.
    if (partners.count(control.Component) != 0) continue;
    const TSettingRow& row = RowOf(control);
    QObject* component = Component(control.Component);
    switch (control.Kind) {
      case TControlKind::Check:
        static_cast<QCheckBox*>(component)->setChecked(StoredInteger(row, settings) != 0);
        break;
      case TControlKind::Radio: {
        const std::int32_t value = StoredInteger(row, settings);
        if (auto* group = dynamic_cast<TRadioGroup*>(component)) {
          if (row.Type == TValueType::Bool) {
            // A Boolean group uses items 0 and 1. With TrueItem 1, true selects 1 and false 1 - 1
            // = 0; with TrueItem 0, true selects 0 and false 1 - 0 = 1.
            group->SetItemIndex(value != 0 ? control.TrueItem : 1 - control.TrueItem);
          } else {
            group->SetItemIndex(value);
          }
        } else {
          static_cast<QRadioButton*>(component)->setChecked(value != 0);
          if (!control.Partner.empty()) {
            // Qt refuses to clear the checked button of an exclusive group, so for value 0 it is
            // checking the partner that moves the mark when both share a group.
            Component<QRadioButton>(control.Partner)->setChecked(value == 0);
            partners.insert(control.Partner);
          }
        }
        break;
      }
      case TControlKind::Combo:
        static_cast<QComboBox*>(component)->setCurrentIndex(StoredInteger(row, settings));
        break;
      case TControlKind::Number:
        static_cast<QSpinBox*>(component)->setValue(StoredInteger(row, settings));
        break;
      case TControlKind::Text: {
        const std::string& text = settings.*std::get<std::string TSettingValues::*>(row.Member);
        static_cast<QLineEdit*>(component)->setText(
            QString::fromStdU16String(AnsiToWideLang(text, settings.JezykInterfejsu)));
        break;
      }
      case TControlKind::MarkFont:
        ShowSample(static_cast<QLabel*>(component),
                   settings.*std::get<TFont TSettingValues::*>(row.Member));
        break;
    }
  }
}

// Mirror of LoadControls, but without the partner skip: a partner with a row of its own stores its
// own mark there.
void TfrmOpcjeTrans::StoreControls() {
  TTransUstawienia& settings = Settings();
  for (const TOptionControlRow& control : OptionControlRows()) {
    const TSettingRow& row = RowOf(control);
    QObject* component = Component(control.Component);
    switch (control.Kind) {
      case TControlKind::Check:
        ApplyStoredInteger(row, settings, static_cast<QCheckBox*>(component)->isChecked() ? 1 : 0);
        break;
      case TControlKind::Radio: {
        std::int32_t value = 0;
        if (auto* group = dynamic_cast<TRadioGroup*>(component)) {
          value = group->ItemIndex();
          // Any index other than TrueItem stores false. With TrueItem 0, item 0 gives 1 and item 1
          // gives 0.
          if (row.Type == TValueType::Bool) value = value == control.TrueItem ? 1 : 0;
        } else {
          value = static_cast<QRadioButton*>(component)->isChecked() ? 1 : 0;
        }
        ApplyStoredInteger(row, settings, value);
        break;
      }
      case TControlKind::Combo:
        ApplyStoredInteger(row, settings, static_cast<QComboBox*>(component)->currentIndex());
        break;
      case TControlKind::Number:
        ApplyStoredInteger(row, settings, static_cast<QSpinBox*>(component)->value());
        break;
      case TControlKind::Text:
        settings.*std::get<std::string TSettingValues::*>(row.Member) = WideToAnsiLang(
            static_cast<QLineEdit*>(component)->text().toStdU16String(), settings.JezykInterfejsu);
        break;
      case TControlKind::MarkFont: {
        // Copy style and colour only: the face and size in the sample are those of the label, and
        // assigning the whole font would put them into the setting.
        TFont& font = settings.*std::get<TFont TSettingValues::*>(row.Member);
        const TFont shown = SampleFont(static_cast<QLabel*>(component));
        font.Style = shown.Style;
        font.Color = shown.Color;
        break;
      }
    }
  }
}

// Refreshes the whole dialog, dropping edits not yet stored. The controls come before the handlers
// called by hand, because those handlers read the state just loaded.
void TfrmOpcjeTrans::LoadFromSettings() {
  TTransUstawienia& settings = Settings();
  TLoadingScope loading(Loading);

  // 1. The frames: keyboard, grammar, speech.
  for (TOptionFrame* frame : Frames()) {
    if (frame != nullptr) frame->LoadFromSettings();
  }

  // 2. The controls of the table, the mode and the interface language.
  LoadControls();
  // The radio group works with positions in TranslationModes, not with mode values. A mode found
  // at position 2 selects item 2; a mode absent from the list leaves -1, no selection.
  int mode = -1;
  for (std::size_t i = 0; i < settings.TranslationModes.size(); ++i) {
    if (settings.TranslationModes[i].Mode == settings.TrybPracy) mode = static_cast<int>(i);
  }
  rdgTrybPracy->SetItemIndex(mode);
  rdgTrybTlumClick();
  chbRodzajTekstuAutoClick();
  rdgJezyk->SetItemIndex(settings.JezykInterfejsu == FirstInterfaceLang ? 0 : 1);

  // 3. The profiles.
  FillProfiles();

  // 4. The hot key.
  ShowHotKeyText();
  chbHotKeyWlacz->setChecked(settings.HotKeyWlaczony);
  UpdateHotKeyState();
}

// Stores frames, mode, profile marks, controls and hot key. JezykInterfejsu is not assigned here,
// so StoreControls encodes the text edits in the language they were loaded with; a new language is
// only flagged as pending.
void TfrmOpcjeTrans::SaveToSettings() {
  TTransUstawienia& settings = Settings();
  TLoadingScope loading(Loading);

  for (TOptionFrame* frame : Frames()) {
    if (frame != nullptr) frame->SaveToSettings();
  }
  // A negative or too large index keeps the current working mode.
  const int mode = rdgTrybPracy->ItemIndex();
  if (mode >= 0 && static_cast<std::size_t>(mode) < settings.TranslationModes.size())
    settings.SetTranslationMode(settings.TranslationModes[static_cast<std::size_t>(mode)].Mode);
  StoreProfileMarks();
  StoreControls();
  StoreHotKey();

  // The window that opened the dialog switches the language afterwards.
  const int language = rdgJezyk->ItemIndex();
  // Assigned on each save, so choosing the current language again clears an earlier flag. With
  // FirstInterfaceLang active, item 1 gives true, item 0 false, and a negative index false.
  settings.InterfaceLanguageChangePending =
      language >= 0 &&
      (language == 0 ? FirstInterfaceLang : SecondInterfaceLang) != settings.JezykInterfejsu;
}

// --- Hot key ---

void TfrmOpcjeTrans::ShowHotKeyText() { ShowHotKeyIn(*edtHotKey); }

bool TfrmOpcjeTrans::edtHotKeyKeyDown(std::uint32_t Key, std::uint8_t Shift) {
  return HotKeyEditKeyDown(*edtHotKey, Key, Shift);
}

void TfrmOpcjeTrans::StoreHotKey() {
  // Without hot keys on this desktop the page shows the stored values,
  // disabled; nothing of them changes. The page says so while a chosen
  // combination stays unregistered.
  StoreHotKeyChoice(edtHotKey->text(), chbHotKeyWlacz->isChecked());
  UpdateHotKeyState();
}

// At most one of the two notices is visible: lblHotKeyBrak when HotKeys is null, lblHotKeyZajety
// when it exists and the enabled key is not registered. With hot keys available and the key
// switched off, neither appears.
void TfrmOpcjeTrans::UpdateHotKeyState() {
  const TTransUstawienia& settings = Settings();
  const bool available = settings.HotKeys != nullptr;
  Component<QWidget>("gbxHotKey")->setEnabled(available);
  Component<QWidget>("lblHotKeyBrak")->setVisible(!available);
  Component<QWidget>("lblHotKeyZajety")
      ->setVisible(available && settings.HotKeyWlaczony && !settings.HotKeyRegistered);
}

// --- Profiles ---

std::vector<bool> TfrmOpcjeTrans::ProfileMarks() const {
  // Row i stands for profile i, because FillProfiles adds the rows in profile order; the marks can
  // be matched by index only while the profile list is unchanged.
  std::vector<bool> marks;
  for (int i = 0; i < lsbRodzajTekstu->count(); ++i)
    marks.push_back(lsbRodzajTekstu->item(i)->checkState() == Qt::Checked);
  return marks;
}

// Takes the marks from the stored Selected values, so ticks not yet stored are lost; the button
// handlers use the other overload to keep them.
void TfrmOpcjeTrans::FillProfiles() {
  TProfileTekstu& profiles = Settings().Profiles;
  std::vector<bool> marks;
  for (int i = 0; i < profiles.Count(); ++i) marks.push_back(profiles.Item(i)->Selected);
  FillProfiles(marks);
}

void TfrmOpcjeTrans::FillProfiles(const std::vector<bool>& Marks) {
  const TTransUstawienia& settings = Settings();
  const int current = lsbRodzajTekstu->currentRow();
  lsbRodzajTekstu->clear();
  for (int i = 0; i < settings.Profiles.Count(); ++i) {
    const TProfilTekstu* profile = settings.Profiles.Item(i);
    auto* item = new QListWidgetItem(
        QString::fromStdU16String(AnsiToWideLang(profile->Name, settings.JezykInterfejsu)),
        lsbRodzajTekstu);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    const bool marked =
        static_cast<std::size_t>(i) < Marks.size() && Marks[static_cast<std::size_t>(i)];
    item->setCheckState(marked ? Qt::Checked : Qt::Unchecked);
  }
  // Keep the old position within the new list: after deleting the last of 5 rows, min(4, 3)
  // selects row 3. An empty list gives -1, no current row.
  lsbRodzajTekstu->setCurrentRow(std::min(current, lsbRodzajTekstu->count() - 1));
  UpdateProfileButtons();
}

void TfrmOpcjeTrans::StoreProfileMarks() {
  TProfileTekstu& profiles = Settings().Profiles;
  const std::vector<bool> marks = ProfileMarks();
  for (int i = 0; i < profiles.Count() && static_cast<std::size_t>(i) < marks.size(); ++i)
    profiles.Item(i)->Selected = marks[static_cast<std::size_t>(i)];
}

void TfrmOpcjeTrans::UpdateProfileButtons() {
  // Built-in profiles occupy the first rows, so a row number at or above their count is a user
  // profile; -1, no current row, disables both buttons. The edit handler relies on this, as
  // neither it nor EditProfile tests for a built-in row.
  const bool own = lsbRodzajTekstu->currentRow() >= BuiltInProfileCount();
  Component<QPushButton>("btnProfilModyfikuj")->setEnabled(own);
  Component<QPushButton>("btnProfilUsun")->setEnabled(own);
}

void TfrmOpcjeTrans::lsbRodzajTekstuClick() { UpdateProfileButtons(); }

// Profile changes apply at once, so a cancelled dialog keeps them; the check
// marks not yet stored survive the refill.
void TfrmOpcjeTrans::btnProfilDodajClick() {
  if (!frmDodajProfil) return;
  std::vector<bool> marks = ProfileMarks();
  if (frmDodajProfil->AddProfile() != mrOk) return;
  // The marks grow to the new profile count, say from 10 to 11, with the added one unchecked.
  marks.resize(static_cast<std::size_t>(Settings().Profiles.Count()), false);
  FillProfiles(marks);
}

void TfrmOpcjeTrans::btnProfilModyfikujClick() {
  if (!frmDodajProfil) return;
  const std::vector<bool> marks = ProfileMarks();
  if (frmDodajProfil->EditProfile(lsbRodzajTekstu->currentRow()) != mrOk) return;
  FillProfiles(marks);
}

void TfrmOpcjeTrans::btnProfilUsunClick() {
  const int index = lsbRodzajTekstu->currentRow();
  // Erasing the mark at the deleted index moves the later ones along with their profiles: marks 1,
  // 0, 1 with row 1 deleted become 1, 1. Without it, each later profile would take its
  // predecessor's mark.
  std::vector<bool> marks = ProfileMarks();
  if (!Settings().Profiles.DeleteProfile(index)) return;
  if (static_cast<std::size_t>(index) < marks.size())
    marks.erase(marks.begin() + static_cast<std::ptrdiff_t>(index));
  FillProfiles(marks);
}

// --- Other handlers ---

void TfrmOpcjeTrans::rdgTrybTlumClick() {
  Component<QCheckBox>("chbUzywajAutokorekty")->setEnabled(rdgTrybTlum->ItemIndex() == 0);
}

void TfrmOpcjeTrans::chbRodzajTekstuAutoClick() {
  const bool automatic = Component<QCheckBox>("chbRodzajTekstuAuto")->isChecked();
  lsbRodzajTekstu->setEnabled(!automatic);
  // The note is for a change by the user; LoadFromSettings calls this handler too and must not
  // raise it.
  if (automatic && !Loading) {
    TTransUstawienia& settings = Settings();
    settings.Ask(GetUiTextW(settings.JezykInterfejsu, kAutoTextTypeNoteText), 0, 0);
  }
}

// Tag 1 to 3 picks the sample label at Tag - 1, so 2 means lblNieprzetlumaczone; any other value
// is ignored. The chosen font reaches only the label here; the settings stay unchanged until
// StoreControls reads it back.
void TfrmOpcjeTrans::btnKolorClick(int Tag) {
  static constexpr const char* kSamples[] = {"lblNieznane", "lblNieprzetlumaczone",
                                             "lblWieloznaczne"};
  if (Tag < 1 || Tag > 3) return;
  auto* label = Component<QLabel>(kSamples[Tag - 1]);
  TFont font = SampleFont(label);
  TdlgCzcionka dialog(this);
  if (dialog.Execute(font)) ShowSample(label, font);
}

}  // namespace zendra
