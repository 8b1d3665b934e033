// The options dialog's pages by working mode and direction, the page a
// command opens, the stacking of the translation options and the captions.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <set>
#include <string>

#include "configuration/setting_rows.h"
#include "configuration/settings.h"
#include "foundation/product_identity.h"
#include "options_fixture.h"
#include "translator/options/option_frame.h"
#include "translator/options/options_tables.h"
#include "translator/options/radio_group.h"

namespace zendra {
namespace {

using OptionsPagesTest = testing::OptionsTest;

// Stands in for a real frame and counts the calls, so a test can see how often the dialog passes a
// load or a save on.
class TEmptyFrame : public TOptionFrame {
 public:
  void LoadFromSettings() override { ++Loads; }
  void SaveToSettings() override { ++Saves; }
  int Loads = 0;
  int Saves = 0;
};

// Collects the pages in a set, so the comparison does not depend on the order of the table.
std::set<std::string> ShownPages(const TfrmOpcjeTrans& Dialog) {
  std::set<std::string> shown;
  for (const TOptionsPageRow& row : OptionsPageRows()) {
    if (Dialog.IsPageShown(row.Page)) shown.emplace(row.Page);
  }
  return shown;
}

std::string CurrentPage(const TfrmOpcjeTrans& Dialog) {
  return Dialog.pgcOpcje->currentWidget()->objectName().toStdString();
}

TEST_F(OptionsPagesTest, PagesFollowTheWorkingModeAndTheDirection) {
  struct Case {
    TWorkingMode mode;
    std::set<std::string> pages;
  };
  // StartMode installs no frames here, so the keyboard and speech pages are missing from each
  // list. English grammar appears in the two modes that translate from English.
  const Case cases[] = {
      {EngPol,
       {"tabTryb", "tabRodzajTekstu", "tabTlumaczenie", "tabPreferencje", "tabGramatykaAng",
        "tabHotKey"}},
      {PolEng, {"tabTryb", "tabRodzajTekstu", "tabTlumaczenie", "tabPreferencje", "tabHotKey"}},
      {EngPolInternet, {"tabTlumaczInt", "tabRodzajTekstu", "tabGramatykaAng"}},
      {PolEngInternet, {"tabTlumaczInt", "tabRodzajTekstu"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    StartMode(c.mode);
    EXPECT_EQ(ShownPages(*Dialog), c.pages);
    // IsPageShown and the tab widget must agree: a page's tab is enabled exactly when the page is
    // in the expected list.
    for (const TOptionsPageRow& row : OptionsPageRows()) {
      const int index = Dialog->pgcOpcje->indexOf(Dialog->Page(row.Page));
      EXPECT_EQ(Dialog->pgcOpcje->isTabEnabled(index), c.pages.count(std::string(row.Page)) != 0)
          << row.Page;
    }
  }
}

TEST_F(OptionsPagesTest, AFramesPageAppearsWithItsFrame) {
  StartMode(EngPol);
  EXPECT_FALSE(Dialog->IsPageShown("tabKlawiatura"));
  auto frame = std::make_unique<TEmptyFrame>();
  // The pointer is kept before the frame moves into the dialog, which owns it from then on.
  TEmptyFrame* keyboard = frame.get();
  ASSERT_TRUE(Dialog->InstallFrame("tabKlawiatura", std::move(frame)));
  EXPECT_TRUE(Dialog->IsPageShown("tabKlawiatura"));
  // The frame can be reached through the dialog's own field and gets that field's name as its
  // object name.
  EXPECT_EQ(Dialog->fraKlawiatura, keyboard);
  EXPECT_EQ(keyboard->objectName(), QStringLiteral("fraKlawiatura"));
  // One frame per page, and only the frames' pages take one.
  EXPECT_FALSE(Dialog->InstallFrame("tabKlawiatura", std::make_unique<TEmptyFrame>()));
  EXPECT_FALSE(Dialog->InstallFrame("tabTryb", std::make_unique<TEmptyFrame>()));

  Dialog->LoadFromSettings();
  Dialog->SaveToSettings();
  // One load and one save of the dialog reach the frame exactly once each. Installing it alone has
  // called neither, or the counts would be higher.
  EXPECT_EQ(keyboard->Loads, 1);
  EXPECT_EQ(keyboard->Saves, 1);
  // The speech page has no frame yet.
  EXPECT_FALSE(Dialog->IsPageShown("tabGadanie"));
}

TEST_F(OptionsPagesTest, EachCommandOpensItsPage) {
  struct Case {
    TWorkingMode mode;
    bool frames;  // the three frames installed
    int number;
    const char* page;
  };
  // A number without a page, such as 42, and a page that is not shown both lead to the first page
  // of the mode: tabTryb in the program, tabTlumaczInt in the add-ins. Number 7 follows the
  // direction.
  const Case cases[] = {
      {EngPol, false, 1, "tabTryb"},
      {EngPol, false, 2, "tabRodzajTekstu"},
      {EngPol, false, 3, "tabTlumaczenie"},
      {EngPol, false, 5, "tabPreferencje"},
      {EngPol, false, 7, "tabGramatykaAng"},
      {EngPol, false, 9, "tabHotKey"},
      {EngPol, false, 42, "tabTryb"},
      // The frames' pages without their frames.
      {EngPol, false, 6, "tabTryb"},
      {EngPol, false, 8, "tabTryb"},
      {PolEng, false, 7, "tabTryb"},
      {EngPol, true, 6, "tabKlawiatura"},
      {EngPol, true, 8, "tabGadanie"},
      // The Polish grammar page has no tab, yet the grammar command opens it.
      {PolEng, true, 7, "tabGramatykaPL"},
      {EngPol, true, 7, "tabGramatykaAng"},
      // Pages the add-ins do not show give their first page.
      {EngPolInternet, false, 4, "tabTlumaczInt"},
      {EngPolInternet, false, 3, "tabTlumaczInt"},
      {EngPolInternet, false, 7, "tabGramatykaAng"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.mode) + " " + std::to_string(c.number));
    // Each case gets a new dialog, so frames installed for one case are gone in the next.
    StartMode(c.mode);
    if (c.frames) {
      for (const char* page : {"tabKlawiatura", "tabGadanie", "tabGramatykaPL"})
        ASSERT_TRUE(Dialog->InstallFrame(page, std::make_unique<TEmptyFrame>()));
    }
    Dialog->ActivatePage(c.number);
    EXPECT_EQ(CurrentPage(*Dialog), c.page);
    // The page opened must be usable as well as current; this matters for the Polish grammar page,
    // whose tab is otherwise not shown.
    EXPECT_TRUE(Dialog->pgcOpcje->currentWidget()->isEnabled());
  }
  EXPECT_FALSE(Dialog->IsPageShown("tabGramatykaPL"));
}

TEST_F(OptionsPagesTest, ShowPageRunsTheDialogOnItsPageWithFreshValues) {
  StartMode(EngPol);
  // Changed after StartMode has loaded the dialog, so the check box can show it only if ShowPage
  // loads the values again.
  Settings().DrugieZnaczenie = false;
  std::string page;
  // Starts as true, the opposite of what is expected, so the test fails if the action below never
  // runs.
  bool mark = true;
  // ShowPage does not return until the dialog closes, so the action is set up first. It notes what
  // is shown and then clicks btnAnuluj, which ends the dialog with Rejected.
  WhenModal([&](QWidget* shown) {
    page = CurrentPage(*Dialog);
    mark = Dialog->Component<QCheckBox>("chbDrugieZnaczenie")->isChecked();
    static_cast<TfrmOpcjeTrans*>(shown)->btnAnuluj->click();
  });
  EXPECT_EQ(Dialog->ShowPage(3), QDialog::Rejected);
  EXPECT_EQ(page, "tabTlumaczenie");
  EXPECT_FALSE(mark);
}

TEST_F(OptionsPagesTest, ShownTranslationOptionsStackFromTheTop) {
  struct Case {
    TWorkingMode mode;
    std::vector<std::string> boxes;  // shown, top to bottom
    bool outputText;
  };
  const Case cases[] = {
      {EngPol,
       {"chbAutoTlumacz", "chbDrugieZnaczenie", "chbTlumaczWielkimi", "chbTlumaczZWielkiej",
        "chbKursorWDolnym", "chbZachowujPrzeklad", "chbTekstArchaiczny"},
       false},
      {PolEng,
       {"chbAutoTlumacz", "chbDrugieZnaczenie", "chbTlumaczWielkimi", "chbTlumaczZWielkiej",
        "chbKursorWDolnym", "chbZachowujPrzeklad", "chbZmieniajSzykPL", "chbWstawiajPrzedimki",
        "chbPanPaniGrzecznosciowe"},
       true},
      {EngPolInternet,
       {"chbDrugieZnaczenie", "chbTlumaczWielkimi", "chbTlumaczZWielkiej", "chbTekstArchaiczny"},
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    StartMode(c.mode);
    std::vector<std::string> shown;
    // Follows the place of the next shown box: the first is at 20 and each shown one adds 20. With
    // the seven boxes of EngPol the last is at 140; with the nine of PolEng it is at 180.
    int expectedTop = 20;
    for (std::string_view name : TranslationOptionBoxes()) {
      auto* box = Dialog->Component<QCheckBox>(name);
      // A hidden box is passed over without moving expectedTop, so the boxes after it must close
      // the gap.
      if (box->isHidden()) continue;
      shown.emplace_back(name);
      EXPECT_EQ(box->y(), expectedTop) << name;
      expectedTop += 20;
    }
    EXPECT_EQ(shown, c.boxes);
    auto* output = Dialog->Component<QWidget>("cmbTekstWyjsciowy");
    EXPECT_EQ(!output->isHidden(), c.outputText);
    EXPECT_EQ(!Dialog->Component<QWidget>("lblTekstWyjsciowy")->isHidden(), c.outputText);
    if (c.outputText) {
      // For PolEng expectedTop is 200 by now, so the output text list has to begin at 200 or lower
      // down, clear of the last box.
      EXPECT_GE(output->y(), expectedTop);
    }
  }
}

TEST(StackedTopsTest, HiddenBoxesTakeNoPlace) {
  // The hidden second box gets -1 and uses up no step, so the third comes right under the first,
  // at 40 and not at 60.
  EXPECT_EQ(StackedTops({true, false, true, true}), (std::vector<int>{20, -1, 40, 60}));
  EXPECT_EQ(StackedTops({false, false}), (std::vector<int>{-1, -1}));
  EXPECT_EQ(StackedTops({}), std::vector<int>{});
  // The last two arguments are the first top and the step. The second box is the first one shown,
  // so it gets 8 and not 8 + 24 = 32.
  EXPECT_EQ(StackedTops({false, true}, 8, 24), (std::vector<int>{-1, 8}));
}

TEST_F(OptionsPagesTest, TheAddinsPageHoldsTheLanguageAndTheTranslationOptions) {
  StartMode(PolEngInternet);
  QWidget* page = Dialog->Page("tabTlumaczInt");
  auto* options = Dialog->Component<QGroupBox>("grbInne");
  EXPECT_EQ(Dialog->rdgJezyk->parentWidget(), page);
  EXPECT_EQ(options->parentWidget(), page);
  // Both boxes have the same parent, so their y values can be compared: the options begin 8 pixels
  // under the language box.
  EXPECT_EQ(options->y(), Dialog->rdgJezyk->y() + Dialog->rdgJezyk->height() + 8);

  // This call deletes the first dialog, so page and options from above must not be used after it.
  StartMode(EngPol);
  EXPECT_EQ(Dialog->rdgJezyk->parentWidget(), Dialog->Page("tabPreferencje"));
  EXPECT_EQ(Dialog->Component<QGroupBox>("grbInne")->parentWidget(),
            Dialog->Page("tabTlumaczenie"));
  // The preference boxes one below another, 8 pixels apart.
  QWidget* above = Dialog->rdgJezyk;
  for (const char* name :
       {"gbxPrzyZamknieciu", "gbxNazwaPliku", "gbxPrefUstawienia", "gbxAutozapis"}) {
    auto* box = Dialog->Component<QWidget>(name);
    EXPECT_EQ(box->y(), above->y() + above->height() + 8) << name;
    above = box;
  }
}

TEST_F(OptionsPagesTest, EveryTableRowNamesAComponentAndASetting) {
  StartMode(EngPol);
  // The tables name components and settings by string, which the compiler cannot check; a misspelt
  // name is found here.
  for (const TOptionControlRow& row : OptionControlRows()) {
    SCOPED_TRACE(std::string(row.Component));
    EXPECT_NE(Dialog->Component(row.Component), nullptr);
    const TSettingRow* setting = FindSettingRow(row.Setting);
    // Ends the test on an unknown setting, because the next line reads through the pointer.
    ASSERT_NE(setting, nullptr);
    EXPECT_TRUE(setting->Stored);
    // A row without a partner leaves the name empty, and there is nothing to look up then.
    if (!row.Partner.empty()) {
      EXPECT_NE(Dialog->Component(row.Partner), nullptr);
    }
  }
  for (const TOptionsCaptionRow& row : OptionsCaptionRows()) {
    SCOPED_TRACE(std::string(row.Component));
    // The row named frmOpcjeTrans is for the dialog's own title, so it need not be found among the
    // components.
    EXPECT_TRUE(row.Component == "frmOpcjeTrans" || Dialog->Component(row.Component) != nullptr);
  }
}

// Every caption and item in both interface languages.
TEST_F(OptionsPagesTest, CaptionsAndItemsInBothInterfaceLanguages) {
  StartMode(EngPol);
  TTransUstawienia& settings = Settings();
  for (TLangIndex lang : {kLangPolish, kLangEnglish}) {
    SCOPED_TRACE(lang);
    // The dialog stays the same through both rounds, so the change of language has to reach
    // controls that already exist.
    settings.SetInterfaceLanguage(lang);
    EXPECT_FALSE(Dialog->windowTitle().isEmpty());
    for (int i = 0; i < Dialog->pgcOpcje->count(); ++i)
      EXPECT_FALSE(Dialog->pgcOpcje->tabText(i).isEmpty()) << i;
    for (const TOptionsCaptionRow& row : OptionsCaptionRows()) {
      QObject* component = Dialog->Component(row.Component);
      QString caption;
      // Each kind of control keeps its caption in another property. qobject_cast gives null for
      // another kind and for a null component, so at most one of the three lines fills caption.
      if (auto* box = qobject_cast<QGroupBox*>(component)) caption = box->title();
      if (auto* button = qobject_cast<QAbstractButton*>(component)) caption = button->text();
      if (auto* label = qobject_cast<QLabel*>(component)) caption = label->text();
      // The dialog's own row may have no component, and a page has its caption on its tab; the
      // title and the tab texts were checked above. The null test comes first because the pointer
      // is used right after it.
      if (component == nullptr || Dialog->pgcOpcje->indexOf(static_cast<QWidget*>(component)) >= 0)
        continue;
      EXPECT_FALSE(caption.isEmpty()) << row.Component;
    }
    for (const TOptionsItemsRow& row : OptionsItemsRows()) {
      // Rows for other controls than radio groups give null here and are passed over.
      if (auto* group = dynamic_cast<TRadioGroup*>(Dialog->Component(row.Component))) {
        ASSERT_EQ(group->Count(), row.Count) << row.Component;
        for (int i = 0; i < group->Count(); ++i)
          EXPECT_FALSE(group->Button(i)->text().isEmpty()) << row.Component << i;
      }
    }
    // Button gives null for an index past the end, so the count is made sure of before button 12,
    // the last of the 13, is read.
    ASSERT_EQ(Dialog->rdgTrybPracy->Count(), 13);
    EXPECT_FALSE(Dialog->rdgTrybPracy->Button(12)->text().isEmpty());
  }
  // The loop ended in English, so this is a real change back to Polish. The & in the button texts
  // marks the letter used as the shortcut.
  settings.SetInterfaceLanguage(kLangPolish);
  EXPECT_EQ(Dialog->windowTitle(), QStringLiteral("Opcje"));
  EXPECT_EQ(Dialog->rdgJezyk->Button(0)->text(), QStringLiteral("&Polski"));
  EXPECT_EQ(Dialog->rdgJezyk->Button(1)->text(), QStringLiteral("&English"));
  EXPECT_EQ(Dialog->Component<QCheckBox>("chbImperativProszeEn")->text(),
            QString::fromUtf16(u"Tryb rozkazujący jako \"proszę\" + bezokolicznik"));
  settings.SetInterfaceLanguage(kLangEnglish);
  EXPECT_EQ(Dialog->windowTitle(), QStringLiteral("Options"));
  EXPECT_EQ(Dialog->rdgJezyk->Button(0)->text(), QStringLiteral("&Polish"));
  auto* you = dynamic_cast<TRadioGroup*>(Dialog->Component("rdgZaimekYou"));
  // The eighth choice for the pronoun is a Polish word and stays one in the English interface.
  EXPECT_EQ(you->Button(7)->text(), QString::fromUtf16(u"Państwo"));
}

TEST_F(OptionsPagesTest, TheDictionaryModesRegisterNoHandlers) {
  StartMode(EngPol);
  const std::size_t loaded = Settings().LoadedHandlers.Size();
  // The dialog takes its handler out of the list when it is destroyed. The profile editor is still
  // alive, so the count falls by exactly one.
  Dialog.reset();
  EXPECT_EQ(Settings().LoadedHandlers.Size(), loaded - 1);
  // The mode is set before the dialog is made, because the constructor is where the handlers would
  // be registered.
  SetWorkingMode(SlZewEngPol);
  // A local dialog, so it is gone before TearDown changes the mode back.
  TfrmOpcjeTrans dictionaryModeDialog;
  EXPECT_EQ(Settings().LoadedHandlers.Size(), loaded - 1);
}

}  // namespace
}  // namespace zendra
