// The dialogs of the dictionary modes: the options dialog (its pages
// stored or cancelled, the interface language, the start-up entry, the hot
// key) and the pattern search over the program's own dictionaries.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>
#include <cstdio>
#include <filesystem>
#include <variant>

#include "configuration/setting_rows.h"
#include "configuration/settings.h"
#include "configuration/ui/editor_fonts.h"
#include "dictionaries/dictionary_set.h"
#include "dictionary_window_fixture.h"
#include "foundation/hot_keys.h"
#include "foundation/keyboard_modifiers.h"
#include "foundation/product_identity.h"
#include "foundation/word_classes.h"
#include "translator/dictionary_options_dialog.h"
#include "translator/main_form.h"
#include "translator/pattern_search_dialog.h"

namespace zendra {
namespace {

namespace fs = std::filesystem;

// The names of the options whose values differ.
std::vector<std::string_view> Differences(const TSettingValues& A, const TSettingValues& B) {
  std::vector<std::string_view> names;
  // Walks the option rows instead of naming fields, so an option is compared as soon as
  // SettingRows() lists it. Each row's Member holds a pointer to a member, and std::visit applies
  // it to both A and B.
  for (const TSettingRow& row : SettingRows()) {
    const bool same = std::visit(
        [&](auto Member) {
          // The branch is chosen at compile time for each member type: a font is compared by its
          // five fields, and == is asked only of the other types.
          if constexpr (std::is_same_v<decltype(Member), TFont TSettingValues::*>) {
            const TFont& a = A.*Member;
            const TFont& b = B.*Member;
            return a.Name == b.Name && a.Size == b.Size && a.Charset == b.Charset &&
                   a.Style == b.Style && a.Color == b.Color;
          } else {
            return A.*Member == B.*Member;
          }
        },
        row.Member);
    if (!same) names.push_back(row.Name);
  }
  return names;
}

// The check boxes of the dialog and the options they edit.
struct TCheck {
  // The object name by which Component<QCheckBox>() finds the box.
  const char* Box;
  // A pointer to a member, so the same row reads the option both from a saved copy and from the
  // live settings.
  bool TSettingValues::*Setting;
};
const TCheck kChecks[] = {
    {"chbDrukujHaslo", &TSettingValues::DrukujHaslo},
    {"chbDrukujNotatki", &TSettingValues::DrukujNotatki},
    {"chbMinimalizujDoTraya", &TSettingValues::MinimalizujDoTraya},
    {"chbPrzechodzeniePrzezKlik", &TSettingValues::SlownikPrzechodzenie},
    {"chbUruchamiajPrzyStarcie", &TSettingValues::UruchomPrzyStarcie},
    {"chbHotKeyAktywujOkno", &TSettingValues::HotKeyAktywujOkno},
};

// The colour each "..." button's dialog chooses: Tag 6 the background.
QColor Chosen(int Tag) { return QColor(10 * Tag, 200 - 10 * Tag, 7 * Tag); }

// The dialog's tests share one path: OpenWithDialog() starts the program and replaces the colour
// chooser, then RunOptions() triggers the real command and closes the dialog with a named button.
// ColourTag is the link between a test and the replaced chooser.
class DictionaryOptionsTest : public testing::DictionaryWindowTest {
 protected:
  void TearDown() override {
    // The hot key is switched off while the installed service is still there to release it. Only
    // then is the service removed and the program taken down, so no registration carries over into
    // the next test.
    Settings().EnableHotKey(false);
    InstallHotKeys(nullptr);
    DictionaryWindowTest::TearDown();
  }

  TfrmSlownikZew& OpenWithDialog() {
    // The dictionaries must be in the program folder before Open(), which starts the program that
    // reads them.
    WithDictionaries();
    TfrmSlownikZew& w = Open({"/slzewen"});
    EXPECT_TRUE(frmOpcjeSlZew);
    // Stands in for the colour dialog and accepts at once. It reads ColourTag when called, not
    // when installed, so a test sets ColourTag before each btnKolorClick().
    frmOpcjeSlZew->ChooseColour = [this](QColor& Colour) {
      Colour = Chosen(ColourTag);
      return true;
    };
    return w;
  }

  // Runs the options command with Action on the shown dialog, which then
  // is closed with Button.
  void RunOptions(TfrmSlownikZew& w, const std::function<void(TfrmOpcjeSlZew&)>& Action,
                  const char* Button) {
    // Arranged before the command is triggered, because the modal dialog holds up the code after
    // trigger() until it closes. Action and Button are captured by value, so the callback does not
    // depend on this function's parameters.
    testing::WhenModal([Action, Button](QWidget* Dialog) {
      auto* d = dynamic_cast<TfrmOpcjeSlZew*>(Dialog);
      ASSERT_NE(d, nullptr);
      Action(*d);
      d->Component<QPushButton>(Button)->click();
    });
    w.Component<QAction>("actKonfiguracja")->trigger();
  }

  // Every box and radio button flipped, every colour chosen.
  void ChangeEverything(TfrmOpcjeSlZew& d) {
    // click() flips a box whatever its state and sends the clicked signal as a user would. After
    // one call each option of kChecks should be the opposite of its earlier value, which the
    // storing test relies on.
    for (const TCheck& c : kChecks) d.Component<QCheckBox>(c.Box)->click();
    // This box has no row in kChecks, so the loops over that table neither flip it nor check its
    // option.
    d.chbHotKeyWlacz->click();
    (d.rdbJezykPolski->isChecked() ? d.rdbJezykDrugi : d.rdbJezykPolski)->click();
    (d.rdbSlownikTrans->isChecked() ? d.rdbSlownikWlasny : d.rdbSlownikTrans)->click();
    // The member itself is the loop variable, because ChooseColour reads it. Button 3, for
    // example, gets QColor(30, 170, 21). ColourTag is left at 7, so a later choice needs it set
    // again.
    for (ColourTag = 1; ColourTag <= 6; ++ColourTag) d.btnKolorClick(ColourTag);
  }

  // The number from which ChooseColour makes its answer. It need not be the tag of the button
  // pressed.
  int ColourTag = 1;
};

TEST_F(DictionaryOptionsTest, AnulujAfterChangingEverythingLeavesEverySettingAsItWas) {
  TfrmSlownikZew& w = OpenWithDialog();
  // A copy of the values, not a reference: the dialog works on the live settings, and the
  // comparison needs the state from before it.
  const TSettingValues before = Settings();
  const auto page = [&] { return frmOpcjeSlZew->pgcKonfiguracja->currentWidget()->objectName(); };
  frmOpcjeSlZew->pgcKonfiguracja->setCurrentIndex(3);
  QString shownPage;
  RunOptions(
      w,
      [&](TfrmOpcjeSlZew& d) {
        // Read while the dialog is still shown, since the page that matters is the one the options
        // command opened with.
        shownPage = page();
        ChangeEverything(d);
      },
      "btnAnuluj");
  EXPECT_EQ(shownPage, "tabOpcje");
  // Comparing lists of names rather than a flag makes a failure print the very options that
  // changed.
  EXPECT_EQ(Differences(before, Settings()), std::vector<std::string_view>{});
  EXPECT_FALSE(Settings().InterfaceLanguageChangePending);
  EXPECT_TRUE(Asked.empty());
}

TEST_F(DictionaryOptionsTest, ZatwierdzStoresEachPageAndShowsTheEntryInTheNewColours) {
  TfrmSlownikZew& w = OpenWithDialog();
  // A live reference, unlike the copy taken next: after the dialog s gives the stored values and
  // before the old ones.
  TTransUstawienia& s = Settings();
  const TSettingValues before = s;
  RunOptions(w, [&](TfrmOpcjeSlZew& d) { ChangeEverything(d); }, "btnZatwierdz");
  for (const TCheck& c : kChecks) {
    SCOPED_TRACE(c.Box);
    EXPECT_EQ(s.*c.Setting, !(before.*c.Setting));
  }
  // Two radio buttons edit this one option, so picking the other button must invert it.
  EXPECT_EQ(s.SlownikTranslatora, !before.SlownikTranslatora);
  // In the order of the button tags: tag 1 is KolorHaslo and tag 6 is KolorTlo, so a tag finds its
  // option at index tag - 1. Moving an entry breaks the pairing with Chosen().
  const int TSettingValues::*colours[] = {&TSettingValues::KolorHaslo,
                                           &TSettingValues::KolorGramCzescMowy,
                                           &TSettingValues::KolorGramRodzaj,
                                           &TSettingValues::KolorGramInne,
                                           &TSettingValues::KolorOdpowiednik,
                                           &TSettingValues::KolorTlo};
  for (int tag = 1; tag <= 6; ++tag) {
    SCOPED_TRACE(tag);
    EXPECT_EQ(ColorFromWindows(s.*colours[tag - 1]), Chosen(tag));
  }

  // The entry is shown again on the new background.
  w.GoToWord("house");
  // The background button is pressed with the answer for 2, QColor(20, 180, 14). The first run had
  // already stored QColor(60, 140, 42) for it, so the checks below can pass only if this second
  // choice was stored and shown.
  ColourTag = 2;
  RunOptions(w, [](TfrmOpcjeSlZew& d) { d.btnKolorClick(6); }, "btnZatwierdz");
  EXPECT_EQ(w.ShownHeadword, "house");
  EXPECT_EQ(ColorFromWindows(s.KolorTlo), Chosen(2));
  EXPECT_EQ(w.redSlownik->palette().color(QPalette::Base), Chosen(2));
}

// Nothing of a page is cut off at its edge, and a wrapped text has the
// lines it needs, in either interface language.
TEST_F(DictionaryOptionsTest, EveryControlOfEveryPageLiesWithinItsPage) {
  OpenWithDialog();
  TfrmOpcjeSlZew& d = *frmOpcjeSlZew;
  for (TLangIndex lang : {kLangPolish, kLangEnglish}) {
    SCOPED_TRACE(lang);
    Settings().SetInterfaceLanguage(lang);
    d.show();
    for (int i = 0; i < d.pgcKonfiguracja->count(); ++i) {
      d.pgcKonfiguracja->setCurrentIndex(i);
      // Lets the pending layout events of the newly chosen page run, as the sizes measured below
      // are settled only after them.
      QApplication::processEvents();
      QWidget* page = d.pgcKonfiguracja->widget(i);
      const QRect area = page->rect();
      // The search goes through all levels, so controls inside group boxes and other containers
      // are measured too.
      for (QWidget* control : page->findChildren<QWidget*>()) {
        const QString name = control->objectName();
        // isVisibleTo() asks whether the control would show with its page, and so leaves out
        // controls hidden on purpose. Unnamed widgets and those with Qt's internal "qt_" names are
        // parts of other controls, not controls of the dialog.
        if (!control->isVisibleTo(page) || name.isEmpty() || name.startsWith(u"qt_"_qs)) continue;
        if (qobject_cast<QAbstractButton*>(control) == nullptr &&
            qobject_cast<QLabel*>(control) == nullptr)
          continue;
        // A nested control's position is relative to its own parent, so its corner is mapped to
        // the page before the comparison with the page's rectangle.
        const QRect bounds(control->mapTo(page, QPoint(0, 0)), control->size());
        EXPECT_TRUE(area.contains(bounds)) << name.toStdString();
        // A wrapped label can lie within the page and still lose lines, so its height is also held
        // against what its text needs at the present width.
        if (auto* label = qobject_cast<QLabel*>(control); label && label->wordWrap())
          EXPECT_GE(label->height(), label->heightForWidth(label->width())) << name.toStdString();
      }
    }
    d.hide();
  }
}

TEST_F(DictionaryOptionsTest, TheOtherInterfaceLanguageSwitchesOnceTheDialogHasClosed) {
  TfrmSlownikZew& w = OpenWithDialog();
  TTransUstawienia& s = Settings();
  ASSERT_EQ(s.JezykInterfejsu, FirstInterfaceLang);
  TLangIndex during = 255;
  RunOptions(
      w,
      [&](TfrmOpcjeSlZew& d) {
        d.rdbJezykDrugi->click();
        // Saves while the dialog is still open, to show that saving alone leaves the language in
        // use unchanged; the value is noted here and checked after the dialog has closed.
        d.SaveToSettings();
        during = s.JezykInterfejsu;
      },
      "btnZatwierdz");
  EXPECT_EQ(during, FirstInterfaceLang);
  EXPECT_EQ(s.JezykInterfejsu, SecondInterfaceLang);
  EXPECT_FALSE(s.InterfaceLanguageChangePending);
  // The menu must follow the switch as well, not only the stored value.
  EXPECT_TRUE(w.Component<QAction>("mniJezykInterfejsu2")->isChecked());
  // Chosen again as it is: nothing switches.
  RunOptions(w, [](TfrmOpcjeSlZew&) {}, "btnZatwierdz");
  EXPECT_EQ(s.JezykInterfejsu, SecondInterfaceLang);
}

TEST_F(DictionaryOptionsTest, StartingWithTheSystemWritesAndRemovesTheStartUpEntry) {
  TfrmSlownikZew& w = OpenWithDialog();
  const fs::path entry = Home / "config" / "autostart" / "SlZew15.desktop";
  // The file must be absent at first, or its presence after the first run would prove nothing.
  ASSERT_FALSE(fs::exists(entry));
  // setChecked() names the wanted state, where a click would depend on the state the box was
  // loaded with.
  const auto setStart = [&](bool On) {
    RunOptions(
        w, [On](TfrmOpcjeSlZew& d) { d.chbUruchamiajPrzyStarcie->setChecked(On); },
        "btnZatwierdz");
  };
  setStart(true);
  ASSERT_TRUE(fs::exists(entry));
  // The entry has to carry the arguments too, so that the system starts the same dictionary mode
  // that this test opened with "/slzewen".
  EXPECT_NE(testing::ReadFileBytes(entry).find("/slzewen /m"), std::string::npos);
  EXPECT_TRUE(Settings().UruchomPrzyStarcie);
  setStart(false);
  EXPECT_FALSE(fs::exists(entry));
}

TEST_F(DictionaryOptionsTest, AHotKeyAnotherProgramHoldsIsRefusedAndTheOldOneKept) {
  auto keys = std::make_shared<TMemoryHotKeys>();
  TfrmSlownikZew& w = OpenWithDialog();
  InstallHotKeys(keys);
  TTransUstawienia& s = Settings();
  s.HotKey = 'T';
  s.HotKeyModifier = MOD_CONTROL;
  // Ctrl+T is really registered with the in-memory service, so there is an old key to keep when a
  // new one is refused.
  ASSERT_TRUE(s.EnableHotKey(true));
  constexpr THotKeyCombination kHeld{MOD_CONTROL, 'Q'};
  // From here on the service treats Ctrl+Q as taken by another program.
  keys->HeldElsewhere.insert(kHeld);
  TfrmOpcjeSlZew& d = *frmOpcjeSlZew;

  // Typed: refused at once, the edit unchanged.
  d.LoadFromSettings();
  // Goes through the edit's key handling, where the combination is tried at once. TimesAsked(133)
  // counts over the whole test, so the later checks expect 1, 2 and 3 and not 1 each time.
  QTest::keyClick(d.edtHotKey, Qt::Key_Q, Qt::ControlModifier);
  EXPECT_EQ(d.edtHotKey->text(), QStringLiteral("Ctrl+T"));
  EXPECT_EQ(TimesAsked(133), 1);
  // Keys the edit leaves alone.
  QTest::keyClick(d.edtHotKey, Qt::Key_Left, Qt::ControlModifier);
  QTest::keyClick(d.edtHotKey, Qt::Key_Shift, Qt::ShiftModifier);
  EXPECT_EQ(d.edtHotKey->text(), QStringLiteral("Ctrl+T"));
  // Alt+F9 is still free here, so the edit takes it and no further message is asked.
  QTest::keyClick(d.edtHotKey, Qt::Key_F9, Qt::AltModifier);
  EXPECT_EQ(d.edtHotKey->text(), QStringLiteral("Alt+F9"));
  EXPECT_EQ(TimesAsked(133), 1);

  // Stored: a combination taken meanwhile is refused, the old one kept.
  keys->HeldElsewhere.insert({MOD_ALT, 120});  // F9
  // setText() passes by the key handling, so the refusal can only come from the attempt to store.
  RunOptions(w, [](TfrmOpcjeSlZew& Shown) { Shown.edtHotKey->setText(QStringLiteral("Alt+F9")); },
             "btnZatwierdz");
  EXPECT_EQ(TimesAsked(133), 2);
  EXPECT_EQ(s.HotKey, 'T');
  EXPECT_EQ(s.HotKeyModifier, MOD_CONTROL);
  EXPECT_TRUE(s.HotKeyRegistered);

  // Switched on while another program holds it: told, the choice kept.
  ASSERT_TRUE(s.EnableHotKey(false));
  keys->HeldElsewhere.insert({MOD_CONTROL, 'T'});
  RunOptions(w, [](TfrmOpcjeSlZew& Shown) { Shown.chbHotKeyWlacz->setChecked(true); },
             "btnZatwierdz");
  EXPECT_EQ(TimesAsked(133), 3);
  EXPECT_FALSE(s.HotKeyRegistered);
}

TEST_F(DictionaryOptionsTest, TheHotKeyPressedWhileItsEditHasTheFocusIsOnlyShown) {
  auto keys = std::make_shared<TMemoryHotKeys>();
  OpenWithDialog();
  InstallHotKeys(keys);
  TTransUstawienia& s = Settings();
  s.HotKey = 'K';
  s.HotKeyModifier = MOD_CONTROL | MOD_ALT;
  s.HotKeyAktywujOkno = true;
  ASSERT_TRUE(s.EnableHotKey(true));
  ASSERT_TRUE(frmMain);
  // Makes the program count as active whatever the window system of the test run reports.
  frmMain->DocumentSlots.ApplicationActive = [] { return true; };
  TfrmOpcjeSlZew& d = *frmOpcjeSlZew;
  d.pgcKonfiguracja->setCurrentWidget(d.Component<QWidget>("tabHotKey"));
  d.show();
  d.activateWindow();
  d.edtHotKey->setFocus();
  QApplication::processEvents();
  // Required before the key is pressed: without the focus in the edit the test would exercise a
  // different case.
  ASSERT_EQ(QApplication::focusWidget(), d.edtHotKey);
  // Emptied so that the text found afterwards can come only from the key press.
  d.edtHotKey->clear();
  ASSERT_TRUE(keys->Press({MOD_CONTROL | MOD_ALT, 'K'}));
  EXPECT_EQ(d.edtHotKey->text(), QStringLiteral("Ctrl+Alt+K"));
  d.hide();
}

// --- Pattern search ---

class PatternSearchTest : public testing::DictionaryWindowTest {
 protected:
  // The main dictionary with "ma0000" .. "ma1499" and "mix000" .. "mix049"
  // at its end, and "mixu0000" .. "mixu1199" in the user dictionary.
  TfrmSlownikZew& OpenWithMatches() {
    WithDictionaries();
    TfrmSlownikZew& w = Open({"/slzewen"});
    TTransSlownikGlowny& main = MainDictionary();
    char head[16];
    // Numbered with four digits, so a prefix picks a known share: "ma1" covers ma1000 to ma1499,
    // which is 500 headwords.
    for (int i = 0; i < 1500; ++i) {
      std::snprintf(head, sizeof head, "ma%04d", i);
      // Inserting at Count() appends the line. The buffer of 16 is ample, as the longest headword
      // made here, "mixu1199", takes nine bytes with its terminator.
      EXPECT_TRUE(main.InsertLine(main.Count(), std::string(head) + "_#1 x *n"));
    }
    for (int i = 0; i < 50; ++i) {
      std::snprintf(head, sizeof head, "mix%03d", i);
      EXPECT_TRUE(main.InsertLine(main.Count(), std::string(head) + "_#1 x *n"));
    }
    TTransSlownikGlowny& user = UserDictionary();
    for (int i = 0; i < 1200; ++i) {
      std::snprintf(head, sizeof head, "mixu%04d", i);
      EXPECT_GE(user.AddMeaning(head, "x", kPosNoun, {}, false, true, {}, false, {}, {}), 0);
    }
    // The lines were added directly to the dictionaries, so the window must rebuild its headword
    // list before a test uses it.
    w.ResetHeadwordList();
    EXPECT_TRUE(frmSzukaj);
    return w;
  }
  std::u16string LastMessage() const { return Asked.empty() ? u"" : Asked.back(); }
};

TEST_F(PatternSearchTest, TheResultsAreListedUpToAThousandAndCounted) {
  TfrmSlownikZew& w = OpenWithMatches();
  TfrmSzukaj& d = *frmSzukaj;
  w.Component<QAction>("actSzukaj")->trigger();
  ASSERT_TRUE(d.isVisible());
  Settings().WholeWord = false;
  Settings().MatchCase = false;
  struct Case {
    const char16_t* Pattern;
    int Main, User;  // results left in each
    const char16_t* Message;
  };
  // The counts follow from the headwords made above: "ma0?" fits ma0000 to ma0999, 1000 in all and
  // just within the limit, while "ma04*" fits ma0400 to ma0499, 100. "ma" fits 1500 and is cut to
  // 1000 with the other message.
  const Case cases[] = {
      {u"qqq", 0, 0, u"Nie znaleziono pasujących haseł"},
      {u"ma1", 500, 0, u"Znaleziono 500 pasujących haseł"},
      {u"ma0?", 1000, 0, u"Znaleziono 1000 pasujących haseł"},
      {u"ma04*", 100, 0, u"Znaleziono 100 pasujących haseł"},
      {u"ma", 1000, 0, u"Znaleziono ponad 1000 pasujących haseł. Wyświetlono 1000 pierwszych."},
      // The main results go first: all 50, then 250 of the user's.
      {u"mix", 0, 1000, u"Znaleziono ponad 1000 pasujących haseł. Wyświetlono 1000 pierwszych."},
      // No headword can hold it, though "?" would match any character.
      {u"ma\u4E2D", 0, 0, u"Nie znaleziono pasujących haseł"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(QString::fromStdU16String(c.Pattern).toStdString());
    d.edtSzukaj->setText(QString::fromStdU16String(c.Pattern));
    ASSERT_TRUE(d.btnSzukaj->isEnabled());
    const std::size_t asked = Asked.size();
    d.btnSzukaj->click();
    // Exactly one new message for each search, which also makes sure that LastMessage() belongs to
    // this pattern and not to the one before.
    ASSERT_EQ(Asked.size(), asked + 1);
    EXPECT_EQ(LastMessage(), c.Message);
    const bool found = c.Main + c.User > 0;
    // The last pattern finds nothing after several that did, so this also shows that a failed
    // search leaves the result mode of an earlier one.
    EXPECT_EQ(DisplayedDictionaries().InResultMode(), found);
    if (found) {
      // In result mode Count() gives the matches, not the size of the dictionary: 500 for "ma1",
      // though 1550 lines were appended to it.
      EXPECT_EQ(MainDictionary().Count(), c.Main);
      EXPECT_EQ(UserDictionary().Count(), c.User);
      EXPECT_EQ(w.TotalCount, c.Main + c.User);
      EXPECT_FALSE(w.ShownHeadword.empty());
    } else {
      EXPECT_TRUE(w.ShownHeadword.empty());
    }
    EXPECT_TRUE(d.isVisible());
  }
}

TEST_F(PatternSearchTest, AStarDisablesWholeWordsAndEitherBoxStoresBoth) {
  OpenWithMatches();
  TTransUstawienia& s = Settings();
  s.WholeWord = true;
  s.MatchCase = false;
  TfrmSzukaj& d = *frmSzukaj;
  d.show();
  EXPECT_TRUE(d.chbWholeWord->isChecked());
  // Nothing has been typed yet, and a search needs a pattern.
  EXPECT_FALSE(d.btnSzukaj->isEnabled());
  // The star only greys the box. Its tick and the stored option stay, so removing the star brings
  // back the user's choice.
  d.edtSzukaj->setText(QStringLiteral("ma*"));
  EXPECT_FALSE(d.chbWholeWord->isEnabled());
  EXPECT_TRUE(d.chbWholeWord->isChecked());
  EXPECT_TRUE(s.WholeWord);
  d.edtSzukaj->setText(QStringLiteral("ma"));
  EXPECT_TRUE(d.chbWholeWord->isEnabled());

  // setChecked() sends no clicked signal, and storing hangs on the click, so the option still has
  // its old value.
  d.chbWholeWord->setChecked(false);
  EXPECT_TRUE(s.WholeWord) << "set without a click";
  // A click on this box stores the state of both, so the unticked chbWholeWord set above reaches
  // the settings only now.
  d.chbMatchCase->click();
  EXPECT_TRUE(s.MatchCase);
  EXPECT_FALSE(s.WholeWord);
  d.hide();
}

}  // namespace
}  // namespace zendra
