// The options dialog's controls against the settings: what a load and a
// store do, each control of the table alone, and the handlers that depend on
// one another.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QSpinBox>
#include <map>
#include <string>
#include <variant>

#include "configuration/setting_rows.h"
#include "configuration/settings.h"
#include "foundation/product_identity.h"
#include "options_fixture.h"
#include "translator/options/mark_font_dialog.h"
#include "translator/options/options_tables.h"
#include "translator/options/radio_group.h"

namespace zendra {
namespace {

using OptionsValuesTest = testing::OptionsTest;

// Every stored setting as text, by its row's name.
std::map<std::string, std::string> StoredValues(const TSettingValues& Values) {
  // Rows that are not stored are skipped, so a snapshot holds just what would be kept, and two
  // snapshots always have the same keys because both walk the same table.
  std::map<std::string, std::string> values;
  for (const TSettingRow& row : SettingRows()) {
    if (!row.Stored) continue;
    std::string text;
    // A row's Member is a variant of member pointers. Text and fonts are read through their own
    // pointer type, and whatever remains goes through StoredInteger.
    if (const auto* member = std::get_if<std::string TSettingValues::*>(&row.Member)) {
      text = Values.**member;
    } else if (const auto* font = std::get_if<TFont TSettingValues::*>(&row.Member)) {
      const TFont& f = Values.**font;
      // The four parts are joined so that a change in one of them changes the text: a font X of
      // size 10, style 0 and colour 255 gives "X/10/0/255".
      text = f.Name + "/" + std::to_string(f.Size) + "/" + std::to_string(f.Style) + "/" +
             std::to_string(f.Color);
    } else {
      text = std::to_string(StoredInteger(row, Values));
    }
    values.emplace(row.Name, text);
  }
  return values;
}

// The names come out in the map's sorted order, which lets a test compare them with a sorted list.
// Both maps need the same keys, because at() throws for a name that After lacks.
std::vector<std::string> ChangedNames(const std::map<std::string, std::string>& Before,
                                      const std::map<std::string, std::string>& After) {
  std::vector<std::string> changed;
  for (const auto& [name, value] : Before) {
    if (After.at(name) != value) changed.push_back(name);
  }
  return changed;
}

// One flag per profile in list order, so comparing two of these vectors also notices a changed
// number of profiles.
std::vector<bool> Selections() {
  std::vector<bool> selected;
  TProfileTekstu& profiles = Settings().Profiles;
  for (int i = 0; i < profiles.Count(); ++i) selected.push_back(profiles.Item(i)->Selected);
  return selected;
}

// Changes the control as a user would, to another value than it shows.
void Change(TfrmOpcjeTrans& Dialog, const TOptionControlRow& Row) {
  // The static casts below rely on Row.Kind matching the widget's real class. Radio is the
  // exception: that kind covers both a whole TRadioGroup and a single button, so it is told apart
  // with a dynamic_cast.
  QObject* component = Dialog.Component(Row.Component);
  switch (Row.Kind) {
    case TControlKind::Check: {
      auto* box = static_cast<QCheckBox*>(component);
      box->setChecked(!box->isChecked());
      break;
    }
    case TControlKind::Radio:
      if (auto* group = dynamic_cast<TRadioGroup*>(component)) {
        // Index 0 becomes 1 and any other index becomes 0, so the choice moves even from -1, where
        // no item is chosen.
        group->SetItemIndex(group->ItemIndex() == 0 ? 1 : 0);
      } else {
        auto* button = static_cast<QRadioButton*>(component);
        // A checked radio button cannot be switched off by itself in an exclusive pair. Checking
        // its partner is what clears it.
        if (button->isChecked()) {
          // The other button of the pair, named by either row.
          std::string partner(Row.Partner);
          for (const TOptionControlRow& other : OptionControlRows()) {
            if (other.Partner == Row.Component) partner = other.Component;
          }
          auto* other = Dialog.Component<QRadioButton>(partner);
          // A failed ASSERT leaves only Change, not the test that called it, so the test still
          // goes on to its own comparison.
          ASSERT_NE(other, nullptr);
          other->setChecked(true);
        } else {
          button->setChecked(true);
        }
      }
      break;
    case TControlKind::Combo: {
      auto* combo = static_cast<QComboBox*>(component);
      combo->setCurrentIndex(combo->currentIndex() == 0 ? 1 : 0);
      break;
    }
    case TControlKind::Number: {
      auto* spin = static_cast<QSpinBox*>(component);
      // QSpinBox limits the value to its range, so the step of 5 has its full effect only while
      // the box is at least 5 below its maximum.
      spin->setValue(spin->value() + 5);
      break;
    }
    case TControlKind::Text: {
      auto* edit = static_cast<QLineEdit*>(component);
      edit->setText(edit->text() + QStringLiteral("x"));
      break;
    }
    case TControlKind::MarkFont: {
      auto* label = static_cast<QLabel*>(component);
      // The sample label's own font is altered directly, without going through the font dialog.
      // Flipping italic touches the style and leaves the name and size alone.
      QFont font = label->font();
      font.setItalic(!font.italic());
      label->setFont(font);
      break;
    }
  }
}

// The settings of a radio button's pair move together.
std::vector<std::string> PairedSettings(const TOptionControlRow& Row) {
  // The link between two buttons may be written in either row, so both directions are searched. If
  // row A names B as its partner and B names nobody, the result for A and for B is the same two
  // settings.
  std::vector<std::string> names{std::string(Row.Setting)};
  for (const TOptionControlRow& other : OptionControlRows()) {
    // The row is recognised by its address, so Row has to be a reference into the table itself and
    // not a copy.
    if (&other == &Row) continue;
    if ((!Row.Partner.empty() && other.Component == Row.Partner) ||
        (!other.Partner.empty() && other.Partner == Row.Component))
      names.emplace_back(other.Setting);
  }
  // Sorted to match the key order in which ChangedNames lists its result.
  std::sort(names.begin(), names.end());
  return names;
}

// The settings are written directly, then pass through the controls and back. A control that
// cannot show its value, or a store that rounds or reorders one, appears by name in the list of
// changes.
TEST_F(OptionsValuesTest, LoadThenStoreChangesNoSetting) {
  for (TWorkingMode mode : {EngPol, PolEng, EngPolInternet}) {
    SCOPED_TRACE(mode);
    StartMode(mode);
    TTransUstawienia& s = Settings();
    // Values away from the defaults, every kind of control among them.
    s.ZaimekYou = 5;
    s.PodmiotMeski = false;
    s.TekstWyjsciowy = 1;
    s.KopiujTekstZrodlowy = 3;
    s.AutozapisTimeMin = 25;
    s.SzybkieTlumaczenie = true;
    s.UzywajAutokorekty = false;
    s.ModalDokonane = false;
    s.HotKeySlownik = false;
    s.HotKeyTlumacz = true;
    s.DomyslneRozszerzenie = "_ang";
    s.WieloznaczneCzcionka.Style = fsBold | fsUnderline;
    // The three bytes of the colour differ, so a mix-up of the red and blue parts on the way
    // through the label would be noticed.
    s.WieloznaczneCzcionka.Color = 0x123456;
    s.TrybPracy = 7;
    s.Profiles.Item(3)->Selected = true;
    // Taken after the assignments above and before the load, so it holds the values the dialog is
    // about to read.
    const auto before = StoredValues(s);
    const auto selected = Selections();
    Dialog->LoadFromSettings();
    Dialog->SaveToSettings();
    EXPECT_EQ(ChangedNames(before, StoredValues(s)), std::vector<std::string>{});
    EXPECT_EQ(Selections(), selected);
    // Storing the language that is already in use must not count as a request to change it.
    EXPECT_FALSE(s.InterfaceLanguageChangePending);
    EXPECT_TRUE(Asked.empty());
  }
}

// Each row is tried in turn on the same settings. The expected list is the row's own setting plus
// that of its radio partner, so a control that writes to a foreign setting fails, and so does one
// that writes nothing.
TEST_F(OptionsValuesTest, EachControlStoresJustItsSetting) {
  StartMode(EngPol);
  TTransUstawienia& s = Settings();
  for (const TOptionControlRow& row : OptionControlRows()) {
    SCOPED_TRACE(std::string(row.Component));
    Dialog->LoadFromSettings();
    // Changes of earlier rows stay in the settings, so the snapshot is taken anew for each row,
    // after the load that brings the dialog up to date with them.
    const auto before = StoredValues(s);
    Change(*Dialog, row);
    Dialog->SaveToSettings();
    EXPECT_EQ(ChangedNames(before, StoredValues(s)), PairedSettings(row));
  }
}

TEST_F(OptionsValuesTest, TheModeListChoosesTheTranslationMode) {
  StartMode(EngPol);
  TTransUstawienia& s = Settings();
  int fired = 0;
  // Counts the notifications: one store with a new mode must give exactly one.
  s.OnTranslationModeChange = [&](TTransUstawienia&) { ++fired; };
  Dialog->LoadFromSettings();
  EXPECT_EQ(Dialog->rdgTrybPracy->ItemIndex(), 0);
  Dialog->rdgTrybPracy->SetItemIndex(12);
  Dialog->SaveToSettings();
  EXPECT_EQ(s.TrybPracy, 12);
  EXPECT_EQ(fired, 1);
  // The handler holds a reference to the local counter, so it is removed before that counter goes
  // out of scope.
  s.OnTranslationModeChange = {};
}

TEST_F(OptionsValuesTest, FastTranslationDisablesAutocorrectionAndKeepsItsMark) {
  StartMode(EngPol);
  TTransUstawienia& s = Settings();
  auto* autocorrection = Dialog->Component<QCheckBox>("chbUzywajAutokorekty");
  Dialog->LoadFromSettings();
  EXPECT_TRUE(autocorrection->isEnabled());
  // Button 1 is fast mode and button 0 accurate mode. Disabling the check box leaves its mark
  // alone, and the store takes the mark whether or not the box is enabled, so the user's choice
  // survives a spell in fast mode.
  Dialog->rdgTrybTlum->Button(1)->click();
  EXPECT_FALSE(autocorrection->isEnabled());
  EXPECT_TRUE(autocorrection->isChecked());
  Dialog->SaveToSettings();
  EXPECT_TRUE(s.SzybkieTlumaczenie);
  EXPECT_TRUE(s.UzywajAutokorekty);
  // A load in fast mode disables it too; accurate mode enables it again.
  Dialog->LoadFromSettings();
  EXPECT_FALSE(autocorrection->isEnabled());
  Dialog->rdgTrybTlum->Button(0)->click();
  EXPECT_TRUE(autocorrection->isEnabled());
}

// The load sets the mark without a question. The first click switches it off, again silently, and
// the second switches it on and asks once. The list of text types is enabled exactly while the
// mark is off.
TEST_F(OptionsValuesTest, AutomaticTextTypeWarnsOnlyWhenSwitchedOnByHand) {
  StartMode(EngPol);
  Settings().RodzajTekstuAuto = true;
  auto* automatic = Dialog->Component<QCheckBox>("chbRodzajTekstuAuto");
  Dialog->LoadFromSettings();
  EXPECT_TRUE(automatic->isChecked());
  EXPECT_FALSE(Dialog->lsbRodzajTekstu->isEnabled());
  EXPECT_EQ(TimesAsked(kAutoTextTypeNoteText), 0);
  automatic->click();
  EXPECT_TRUE(Dialog->lsbRodzajTekstu->isEnabled());
  EXPECT_EQ(TimesAsked(kAutoTextTypeNoteText), 0);
  automatic->click();
  EXPECT_FALSE(Dialog->lsbRodzajTekstu->isEnabled());
  EXPECT_EQ(TimesAsked(kAutoTextTypeNoteText), 1);
  ASSERT_EQ(Asked.size(), 1u);
  // rfind with position 0 can match only at the very start, so this tests the beginning of the
  // text.
  EXPECT_EQ(Asked[0].rfind(u"Opcja ta jest przydatna", 0), 0u);
}

TEST_F(OptionsValuesTest, TheOtherInterfaceLanguageIsRequestedNotSwitched) {
  StartMode(EngPol);
  TTransUstawienia& s = Settings();
  ASSERT_EQ(s.JezykInterfejsu, FirstInterfaceLang);
  Dialog->LoadFromSettings();
  EXPECT_EQ(Dialog->rdgJezyk->ItemIndex(), 0);
  // Choosing the other item and storing sets only the pending flag. The language itself stays as
  // it was until SetInterfaceLanguage is called below.
  Dialog->rdgJezyk->SetItemIndex(1);
  Dialog->SaveToSettings();
  EXPECT_TRUE(s.InterfaceLanguageChangePending);
  EXPECT_EQ(s.JezykInterfejsu, FirstInterfaceLang);

  s.SetInterfaceLanguage(SecondInterfaceLang);
  Dialog->LoadFromSettings();
  EXPECT_EQ(Dialog->rdgJezyk->ItemIndex(), 1);
  // Item 1 is now the current language, so storing it leaves no request pending.
  Dialog->SaveToSettings();
  EXPECT_FALSE(s.InterfaceLanguageChangePending);
}

TEST_F(OptionsValuesTest, AnOutOfRangeIndexLeavesNoItemChosen) {
  StartMode(EngPol);
  TTransUstawienia& s = Settings();
  // 9 and 4 lie beyond the items of their controls. The load must show no choice (-1) rather than
  // fall back to some item.
  s.KopiujTekstZrodlowy = 9;
  s.TekstWyjsciowy = 4;
  Dialog->LoadFromSettings();
  EXPECT_EQ(dynamic_cast<TRadioGroup*>(Dialog->Component("rdgKopiujTekst"))->ItemIndex(), -1);
  EXPECT_EQ(Dialog->Component<QComboBox>("cmbTekstWyjsciowy")->currentIndex(), -1);
}

TEST_F(OptionsValuesTest, AMarkFontTakesTheEffectsChosenInItsDialog) {
  StartMode(EngPol);
  TTransUstawienia& s = Settings();
  const TFont before = s.NieznaneCzcionka;
  Dialog->LoadFromSettings();
  // The steps are registered before the click handler runs, because btnKolorClick does not return
  // until its dialog has been closed.
  WhenModal([](QWidget* shown) {
    auto* dialog = dynamic_cast<TdlgCzcionka*>(shown);
    ASSERT_NE(dialog, nullptr);
    // It starts from the sample's style and colour.
    EXPECT_EQ(dialog->Style(), 0);
    EXPECT_EQ(dialog->Color(), clRed);
    dialog->chbPogrubienie->setChecked(true);
    dialog->SetColor(clBlue);
    dialog->accept();
  });
  Dialog->btnKolorClick(1);
  // Nothing is stored before Zatwierdź.
  EXPECT_EQ(s.NieznaneCzcionka, before);
  Dialog->SaveToSettings();
  EXPECT_EQ(s.NieznaneCzcionka.Style, fsBold);
  EXPECT_EQ(s.NieznaneCzcionka.Color, clBlue);
  EXPECT_EQ(s.NieznaneCzcionka.Name, before.Name);
  EXPECT_EQ(s.NieznaneCzcionka.Size, before.Size);
  // The other mark font keeps its style, which shows that button 1 reaches only the one it belongs
  // to.
  EXPECT_EQ(s.WieloznaczneCzcionka.Style, 0);
}

}  // namespace
}  // namespace zendra
