// The dictionary window as the program starts it over small dictionaries:
// letter bar, one-page list, search, delays, history, tray, exit and the
// user-dictionary broadcast.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QGridLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QScreen>
#include <QScrollBar>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <filesystem>

#include "configuration/settings.h"
#include "dictionaries/dictionary_set.h"
#include "dictionaries/line_codec.h"
#include "foundation/dictionary_file.h"
#include "foundation/ui_texts.h"
#include "foundation/code_pages.h"
#include "foundation/product_identity.h"
#include "foundation/product_tables.h"
#include "foundation/registry.h"
#include "foundation/rich/rich_edit.h"
#include "foundation/text_literal.h"
#include "foundation/window_broadcast.h"
#include "foundation/word_classes.h"
#include "dictionary_window_fixture.h"
#include "fake_tray.h"
#include "translator/dictionary_form.h"
#include "translator/main_form.h"
#include "translator/tray_icon.h"

namespace zendra {
namespace {

// Drives the dictionary window by calling its key, mouse and timer handlers directly, so delays
// are counted in ticks instead of waited for in real time. Tests that need headwords call
// WithDictionaries before the window opens, then read the results back from the form: page
// position, selected row, shown headword and history. The form pointers and settings are global,
// so a test that starts the program more than once calls FreeForms between starts. The last two
// tests add an in-memory message bus on which a second endpoint plays another program.
class DictionaryFormTest : public testing::DictionaryWindowTest {};

TEST_F(DictionaryFormTest, IsTheMainFormOfTheDictionaryModesAndSecondInTheTranslator) {
  const TStartedProgram dictionary = Start({"/slzewpl"});
  EXPECT_EQ(WorkingMode, SlZewPolEng);
  EXPECT_EQ(dictionary.MainForm, frmSlownikZew.data());
  // The translator's form exists in this mode too; only the role of main form passes to the
  // dictionary window.
  EXPECT_TRUE(frmMain);
  // Both runs fill the same global form pointers, so the first run's forms must go before the
  // second start.
  FreeForms();
  const TStartedProgram translator = Start({});
  EXPECT_EQ(translator.MainForm, frmMain.data());
  ASSERT_TRUE(frmSlownikZew);
  EXPECT_TRUE(frmSlownikZew->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  EXPECT_EQ(frmSlownikZew->SearchEdit, frmSlownikZew->edtSzukajWew);
  EXPECT_EQ(frmSlownikZew->windowTitle(), "Słownik");
}

TEST_F(DictionaryFormTest, LetterBarRowsFollowTheSourceLanguage) {
  struct Case {
    const char* Switch;
    int Letters;
    int FirstRow;
  };
  // Each alphabet is split evenly over two rows: 30 letters give 15 and 15, 26 give 13 and 13.
  for (const Case& c : {Case{"/slzewpl", 30, 15}, Case{"/slzewen", 26, 13}}) {
    SCOPED_TRACE(c.Switch);
    Settings().PasekLitery = true;
    TfrmSlownikZew& w = Open({c.Switch});
    auto* grid = static_cast<QGridLayout*>(w.tbrLitery->layout());
    int visible = 0;
    int firstRow = 0;
    for (QToolButton* b : w.LetterButtons) {
      // LetterButtons also holds buttons that the current language does not use; those are hidden
      // and must not be counted. isHidden looks at the button's own flag, so the result does not
      // depend on whether its parent is on screen.
      if (b->isHidden()) continue;
      ++visible;
      int row, column, rows, columns;
      grid->getItemPosition(grid->indexOf(b), &row, &column, &rows, &columns);
      firstRow += row == 0 ? 1 : 0;
    }
    EXPECT_EQ(visible, c.Letters);
    EXPECT_EQ(firstRow, c.FirstRow);
    FreeForms();
  }
}

TEST_F(DictionaryFormTest, ALetterShowsItsFirstHeadwordAtOnce) {
  WithDictionaries();
  TfrmSlownikZew& w = Open({"/slzewpl"});
  w.btnLiteraClick(14);  // "Ł"
  EXPECT_EQ(w.ShownHeadword, "łąka"_cp1250);
  // An idle ListTimer shows that the entry was rendered by the click itself and not left to the
  // delay used for keys.
  EXPECT_FALSE(w.ListTimer->isActive());
}

TEST_F(DictionaryFormTest, PagingKeysAndTheWheelStopAtBothEnds) {
  WithDictionaries();
  TfrmSlownikZew& w = Open({"/slzewpl"});
  // The list must hold more headwords than fit on one page, or there would be nothing to scroll
  // and both ends would coincide.
  ASSERT_GT(w.VisibleRows, 2);
  ASSERT_LT(w.VisibleRows, w.TotalCount);
  // The highest top row that still leaves a full page: 20 headwords with 6 visible rows would give
  // 14, showing indexes 14 to 19.
  const int max = w.TotalCount - w.VisibleRows;
  EXPECT_EQ(w.scbSlownik->maximum(), max);
  EXPECT_EQ(w.scbSlownik->pageStep(), w.VisibleRows);

  // A key handler returns false when the selection has nowhere to go, so at the first row both Up
  // and Page Up are refused.
  w.SelectRow(0);
  EXPECT_FALSE(w.lsbSlownikKeyDown(Qt::Key_Up, false));
  EXPECT_FALSE(w.lsbSlownikKeyDown(Qt::Key_PageUp, false));
  // End moves the page and the selection together: the page goes to its last full position and the
  // selection to the bottom row, which holds the last headword.
  EXPECT_TRUE(w.lsbSlownikKeyDown(Qt::Key_End, true));
  EXPECT_EQ(w.PagePosition, max);
  EXPECT_EQ(w.SelectedRow(), w.VisibleRows - 1);
  EXPECT_EQ(Row(w, w.SelectedRow()), "żuk"_cp1250);
  EXPECT_FALSE(w.lsbSlownikKeyDown(Qt::Key_Down, false));
  EXPECT_FALSE(w.lsbSlownikKeyDown(Qt::Key_PageDown, false));
  EXPECT_TRUE(w.lsbSlownikKeyDown(Qt::Key_Home, true));
  EXPECT_EQ(w.PagePosition, 0);
  EXPECT_EQ(Row(w, w.SelectedRow()), "akt");
  EXPECT_EQ(w.scbSlownik->value(), 0);

  // A positive delta scrolls towards the start, where the list already is, so the position stays
  // 0.
  w.lsbSlownikMouseWheel(120);
  EXPECT_EQ(w.PagePosition, 0);
  w.lsbSlownikMouseWheel(-120);
  // One notch moves a whole page, cut to the maximum when less than a page remains.
  EXPECT_EQ(w.PagePosition, std::min(w.VisibleRows, max));
  EXPECT_EQ(w.scbSlownik->value(), w.PagePosition);
  // More notches than the small list needs: the position must stick at the maximum and the last
  // page must stay full, with no blank rows.
  for (int i = 0; i < 10; ++i) w.lsbSlownikMouseWheel(-120);
  EXPECT_EQ(w.PagePosition, max);
  EXPECT_EQ(static_cast<int>(w.PageHeadwords.size()), w.VisibleRows);
}

TEST_F(DictionaryFormTest, AListShorterThanARowLeavesTheScrollBarAlone) {
  WithDictionaries();
  TfrmSlownikZew& w = Open({"/slzewpl"});
  const int maximum = w.scbSlownik->maximum();
  const int rows = w.VisibleRows;
  // Five pixels are less than one row, so no whole row fits. The scroll bar must then keep its
  // earlier range and page step instead of taking a page of zero rows.
  w.lsbSlownik->setFixedHeight(5);
  QApplication::processEvents();
  w.pnlSlownikMainResize();
  EXPECT_EQ(w.VisibleRows, 0);
  EXPECT_EQ(w.scbSlownik->maximum(), maximum);
  EXPECT_EQ(w.scbSlownik->pageStep(), rows);
}

TEST_F(DictionaryFormTest, GoToWordFindsUserHeadwordsFirstAndFallsBackToTheNearestPrefix) {
  WithDictionaries();
  TfrmSlownikZew& w = Open({"/slzewpl"});
  // The user dictionary gets its own "dom" beside the main one's, with a meaning that tells the
  // two entries apart in the view.
  ASSERT_GE(UserDictionary().AddMeaning("dom", "dwelling", kPosNoun, {}, false, true, {}, false,
                                        {}, {}),
            0);
  // A list of three rows, so that scrolling reaches every headword.
  const int row = std::max(14, w.lsbSlownik->fontMetrics().height());
  // The two extra pixels are too few for a fourth row: with rows of 14 the height is 44, which
  // holds three whole rows.
  w.lsbSlownik->setFixedHeight(3 * row + 2);
  QApplication::processEvents();
  w.ResetHeadwordList();
  w.pnlSlownikMainResize();
  ASSERT_EQ(w.VisibleRows, 3);
  struct Case {
    std::string_view Word;
    std::string_view Shown;        // empty: nothing rendered
    std::string_view TopOrChosen;  // the selected row's headword, or the top row's
    const char* InView;
  };
  // A miss scrolls to the first headword sharing the longest beginning: "domx" stops at "dom", and
  // "zebx" reaches "zębowy" because case and Polish accents do not count here. "qqq" shares no
  // beginning with a headword, so the list stops at the next one in order, "rak".
  const Case cases[] = {
      {"dom", "dom", "dom", "dwelling"},
      {"kot", "kot", "kot", "cat"},
      {"domx", "", "dom", nullptr},
      {"zębx"_cp1250, "", "zębowy"_cp1250, nullptr},
      {"zebx", "", "zębowy"_cp1250, nullptr},
      {"DOMX", "", "dom", nullptr},
      {"qqq", "", "rak", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Word);
    w.GoToWord(std::string(c.Word));
    EXPECT_EQ(w.ShownHeadword, c.Shown);
    if (c.Shown.empty()) {
      // Scrolled to the headword (as far as the list goes), nothing shown.
      EXPECT_TRUE(View(w).isEmpty());
      // FindHeadword gives a place in the main dictionary alone. The list merges in the user's
      // headwords, so that place has to be converted before it can be compared with PagePosition.
      int index = 0;
      ASSERT_TRUE(MainDictionary().FindHeadword(c.TopOrChosen, index));
      const int merged = DisplayedDictionaries().MergedIndexOfPosition(index, true);
      // Past the scroll maximum the position would be cut and the headword would not be in the top
      // row, so the checks below would not hold.
      ASSERT_LE(merged, w.ScrollMaximum());
      EXPECT_EQ(w.PagePosition, merged);
      EXPECT_EQ(Row(w, 0), c.TopOrChosen);
    } else {
      // An exact hit is selected wherever it lies on the page, so the selected row is compared
      // here and not the top one.
      EXPECT_EQ(Row(w, w.SelectedRow()), c.TopOrChosen);
      EXPECT_TRUE(View(w).contains(QString::fromUtf8(c.InView)));
    }
  }
  // The user's entry is the one shown for "dom": its row refers to the
  // user dictionary (place 1 of the displayed ones).
  w.GoToWord("dom");
  EXPECT_EQ(w.PageRefs[static_cast<std::size_t>(w.SelectedRow())], "1=0");
}

TEST_F(DictionaryFormTest, EmptyDictionariesShowNothing) {
  TfrmSlownikZew& w = Open({"/slzewen"});
  EXPECT_EQ(w.TotalCount, 0);
  w.GoToWord("house");
  w.btnLiteraClick(1);
  w.lsbSlownikKeyDown(Qt::Key_End, true);
  w.lsbSlownikMouseWheel(-120);
  EXPECT_TRUE(w.ShownHeadword.empty());
  EXPECT_TRUE(View(w).isEmpty());
  EXPECT_EQ(w.lsbSlownik->count(), 0);
  // Starts non-empty so that a look-up which leaves the hint untouched would fail the check.
  std::string hint = "x";
  w.LookupShortTranslation("house", 1, hint);
  EXPECT_EQ(hint, "");
}

TEST_F(DictionaryFormTest, TypingWaitsForThreeQuietTicksAndAListClickDropsTheSearch) {
  WithDictionaries();
  TfrmSlownikZew& w = Open({"/slzewpl"});
  SetFastSearch(w, true);
  // Each change of text restarts the count. "dach" gets one tick and "dom" two; if they added up,
  // the third would have shown "dom".
  Type(w, "dach");
  w.EditTimerTimer();
  Type(w, "dom");
  w.EditTimerTimer();
  w.EditTimerTimer();
  Type(w, "domek");
  Ticks(w, 2, &TfrmSlownikZew::EditTimerTimer);
  EXPECT_TRUE(w.ShownHeadword.empty());
  w.EditTimerTimer();
  EXPECT_EQ(w.ShownHeadword, "domek");
  // The words passed through while typing leave no trace: only a search that really ran enters the
  // history.
  EXPECT_EQ(w.History, (std::vector<std::string>{"domek"}));
  EXPECT_FALSE(w.EditTimer->isActive());

  // A click in the list while a search waits: the search is dropped.
  Type(w, "kot");
  EXPECT_TRUE(w.EditTimer->isActive());
  w.lsbSlownikMouseDown(0);
  EXPECT_FALSE(w.EditTimer->isActive());
  const std::string clicked = Row(w, 0);
  EXPECT_EQ(w.ShownHeadword, clicked);
  // The ticks are sent by hand although the timer has stopped, so the handler itself must have
  // forgotten "kot" for the clicked headword to stay.
  Ticks(w, 5, &TfrmSlownikZew::EditTimerTimer);
  EXPECT_EQ(w.ShownHeadword, clicked);

  // Without fast search nothing is searched until the button is pressed.
  SetFastSearch(w, false);
  Type(w, "las");
  // More ticks than the delay needs; with fast search off they must not start a search.
  Ticks(w, 5, &TfrmSlownikZew::EditTimerTimer);
  EXPECT_EQ(w.ShownHeadword, clicked);
  EXPECT_TRUE(w.SearchButton->isEnabled());
  w.btnSzukajZewClick();
  EXPECT_EQ(w.ShownHeadword, "las");
}

TEST_F(DictionaryFormTest, KeysShowTheirRowAfterFourTicksAMouseClickAtOnce) {
  WithDictionaries();
  TfrmSlownikZew& w = Open({"/slzewpl"});
  // Row numbers here are places on the page, so the test needs at least five visible rows: a
  // scroll would change what rows 1 and 4 hold.
  w.lsbSlownikMouseDown(1);
  EXPECT_EQ(w.ShownHeadword, Row(w, 1));
  ASSERT_TRUE(w.lsbSlownikKeyDown(Qt::Key_Down, false));
  ASSERT_TRUE(w.lsbSlownikKeyDown(Qt::Key_Down, false));
  EXPECT_TRUE(w.ListTimer->isActive());
  // One tick short of the delay. The selection is already at row 3 after two Down keys, while the
  // view still shows row 1.
  Ticks(w, ListDelayTicks - 1, &TfrmSlownikZew::ListTimerTimer);
  EXPECT_EQ(w.ShownHeadword, Row(w, 1));
  // A key held down keeps resetting the count.
  ASSERT_TRUE(w.lsbSlownikKeyDown(Qt::Key_Down, false));
  Ticks(w, ListDelayTicks - 1, &TfrmSlownikZew::ListTimerTimer);
  EXPECT_EQ(w.ShownHeadword, Row(w, 1));
  // The tick that completes the delay after the last key. The selection went from 1 to 4, and rows
  // 2 and 3 were passed without being shown.
  w.ListTimerTimer();
  EXPECT_EQ(w.ShownHeadword, Row(w, 4));
  // Headwords are bytes in the source language's code page, so the row is converted to wide text
  // before it is compared with the edit box.
  EXPECT_EQ(w.SearchEdit->text().toStdU16String(), AnsiToWideLang(Row(w, 4), SourceLang));
}

TEST_F(DictionaryFormTest, HistoryKeepsFifteenAndGoesBackAndForth) {
  WithDictionaries();
  TfrmSlownikZew& w = Open({"/slzewpl"});
  EXPECT_FALSE(w.HistoryBackButton->isEnabled());
  // ShowEntry takes a row on the page, not an index in the whole list, so SelectMergedIndex has to
  // bring the headword into view first. Sixteen entries are one more than the history holds: the
  // first, "akt", drops out and "bal" becomes the oldest.
  for (int r = 0; r < 16; ++r) w.SelectMergedIndex(r), w.ShowEntry(w.SelectedRow(), true, true);
  ASSERT_EQ(w.History.size(), 15u);
  EXPECT_EQ(w.History.front(), "bal");
  EXPECT_EQ(w.HistoryIndex, 14);
  EXPECT_TRUE(w.HistoryBackButton->isEnabled());
  EXPECT_FALSE(w.HistoryNextButton->isEnabled());
  w.actHistoriaBackExecute();
  EXPECT_EQ(w.HistoryIndex, 13);
  EXPECT_EQ(w.ShownHeadword, w.History[13]);
  EXPECT_TRUE(w.HistoryNextButton->isEnabled());
  EXPECT_EQ(w.History.size(), 15u);  // going back adds nothing
  w.BuildHistoryMenus();
  // From index 13 the back menu offers entries 0 to 12, which is 13 items, and the next menu only
  // entry 14.
  EXPECT_EQ(w.pmnHistoriaBack->actions().size(), 13);
  EXPECT_EQ(w.pmnHistoriaNext->actions().size(), 1);
  // A look-up already in the history moves to its end.
  w.GoToWord("bal");
  EXPECT_EQ(w.History.back(), "bal");
  // "bal" leaves the front and joins the end, so the count stays at 15. The look-up was made from
  // index 13, yet the entry ahead of it was not cut off.
  EXPECT_EQ(w.History.size(), 15u);
}

TEST_F(DictionaryFormTest, AHintReadsFromTheHeadwordAndItsMeanings) {
  WithDictionaries();
  TfrmSlownikZew& w = Open({"/slzewpl"});
  struct Case {
    std::string Word;
    int Mode;
    std::string Hint;
  };
  // "Dom" finds the headword "dom", and the hint quotes the headword's spelling, not the one asked
  // for. A word that is not found gives an empty hint.
  const Case cases[] = {
      {"dom", 1, "(od: dom) house, home"},
      {"Dom", 1, "(od: dom) house, home"},
      {"las", 2, "(od: las) forest, wood"},
      {"nic", 1, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Word);
    std::string hint;
    w.LookupShortTranslation(c.Word, c.Mode, hint);
    EXPECT_EQ(hint, c.Hint);
  }
}

TEST_F(DictionaryFormTest, CloseHidesToTheIconOrEndsTheProgramAndSaves) {
  struct Case {
    bool ToTray;
    bool TrayThere;
  };
  // The three outcomes in order: hidden behind the icon, program ended, and minimised because the
  // icon is wanted but there is no tray.
  for (const Case& c : {Case{true, true}, Case{false, true}, Case{true, false}}) {
    SCOPED_TRACE(::testing::Message() << c.ToTray << c.TrayThere);
    UseTray(c.TrayThere);
    TfrmSlownikZew& w = Open({"/slzewen"});
    TTransUstawienia& settings = Settings();
    settings.MinimalizujDoTraya = c.ToTray;
    settings.ZapamietujPolozenieOkna = true;
    // A known value that differs from where the window is moved. If it is still 0 after closing,
    // the position was not saved.
    settings.SlLeft = 0;
    w.move(33, 44);
    QApplication::processEvents();
    w.close();
    if (c.ToTray && c.TrayThere) {
      EXPECT_FALSE(w.isVisible());
      EXPECT_TRUE(w.TrayIcon->Shown());
      // Hiding to the icon does not end the program, so the window position is not stored yet.
      EXPECT_EQ(settings.SlLeft, 0);
      w.pmiTrayOtworzClick();
      EXPECT_TRUE(w.isVisible());
      EXPECT_FALSE(w.TrayIcon->Shown());
    } else if (c.ToTray) {
      EXPECT_TRUE(w.isMinimized());
    } else {
      EXPECT_FALSE(w.isVisible());
      EXPECT_FALSE(w.TrayIcon->Shown());
      // Reads the stored value back from the registry, since the settings object in memory would
      // not prove that anything was written.
      TRegistry registry;
      ASSERT_TRUE(registry.OpenKeyReadOnly("\\" + ModeRegistryKeys(AppId, SlZewEngPol)));
      EXPECT_EQ(registry.ReadInteger("SlLeft"), w.geometry().left());
    }
    FreeForms();
  }
}

TEST_F(DictionaryFormTest, MinimisingWithTheTraySettingHidesToTheIcon) {
  TfrmSlownikZew& w = Open({"/slzewen"});
  // Set after the window has opened, so the form has to look at the setting at the moment it is
  // minimised.
  Settings().MinimalizujDoTraya = true;
  w.showMinimized();
  QApplication::processEvents();
  EXPECT_FALSE(w.isVisible());
  EXPECT_TRUE(w.TrayIcon->Shown());
}

TEST_F(DictionaryFormTest, AHiddenStartShowsOnlyTheIconOrAMinimisedWindow) {
  // Without a tray there is no icon to bring a hidden window back, so the window starts minimised
  // instead.
  for (bool tray : {true, false}) {
    SCOPED_TRACE(tray);
    UseTray(tray);
    const TStartedProgram started = Start({"/slzewen", "/m"});
    EXPECT_FALSE(started.ShowMainForm);
    ASSERT_TRUE(frmSlownikZew);
    if (tray) {
      EXPECT_FALSE(frmSlownikZew->isVisible());
      EXPECT_TRUE(frmSlownikZew->TrayIcon->Shown());
    } else {
      EXPECT_TRUE(frmSlownikZew->isMinimized());
    }
    FreeForms();
  }
}

TEST_F(DictionaryFormTest, TheLetterBarItemNamesItsNextClick) {
  TfrmSlownikZew& w = Open({"/slzewen"});
  auto* item = w.Component<QAction>("actLitery");
  // The setter alone must update both the bar and the menu item. The item's text carries an
  // accelerator mark, which the tooltip leaves out.
  Settings().SetLetterBarVisible(true);
  EXPECT_FALSE(w.tbrLitery->isHidden());
  EXPECT_EQ(item->text(), "Uk&ryj litery");
  EXPECT_EQ(item->toolTip(), "Ukryj litery");
  Settings().SetLetterBarVisible(false);
  EXPECT_TRUE(w.tbrLitery->isHidden());
  EXPECT_EQ(item->text(), "&Pokaż litery");
  EXPECT_EQ(item->toolTip(), "Pokaż litery");
}

TEST_F(DictionaryFormTest, AFirstStartTakesItsBoundsFromTheScreen) {
  Start({"/slzewen"});
  // The whole screen's size is used, not the area left free by panels or a taskbar.
  const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
  EXPECT_EQ(frmSlownikZew->geometry(), FirstDictionaryBounds(screen, true));
}

TEST_F(DictionaryFormTest, CaptionsAndTitlesFollowTheInterfaceLanguage) {
  TfrmSlownikZew& w = Open({"/slzewen"});
  for (const TCaptionRow& row : DictionaryCaptionRows()) {
    SCOPED_TRACE(std::string(row.Component));
    // A caption row refers to its component by name, so a renamed or removed component shows up
    // here.
    EXPECT_NE(FindNamed(w, row.Component), nullptr);
    for (TLangIndex lang : {kLangPolish, kLangEnglish}) {
      // A Native row needs a text only in Polish and a Foreign row only in English; other rows are
      // checked in both.
      if (row.Lang == TCaptionLang::Native && lang != kLangPolish) continue;
      if (row.Lang == TCaptionLang::Foreign && lang != kLangEnglish) continue;
      EXPECT_FALSE(GetUiTextW(lang, row.Text).empty()) << static_cast<int>(lang);
    }
  }
  EXPECT_EQ(w.windowTitle(), "Słownik angielsko-polski 3");
  EXPECT_EQ(w.Component<QAction>("actKoniec")->text(), "&Koniec");
  // The language changes while the window is open, so title, menu text and tooltip must all follow
  // without a restart.
  Settings().SetInterfaceLanguage(kLangEnglish);
  EXPECT_EQ(w.windowTitle(), "English-Polish dictionary 3");
  EXPECT_EQ(w.Component<QAction>("actKoniec")->text(), "E&xit");
  EXPECT_EQ(w.Component<QAction>("actKoniec")->toolTip(), "Exit");
}

// Gives the program one endpoint of a message bus and keeps another to play a second program.
// Whatever that second endpoint hears is collected in heard_; the tests call Deliver on the bus
// before they look at the result.
class DictionaryBroadcastTest : public DictionaryFormTest {
 protected:
  void SetUp() override {
    DictionaryFormTest::SetUp();
    ours_ = bus_.Join();
    theirs_ = bus_.Join();
    SetWindowBroadcast(ours_);
    theirs_->Listen(MsgTransDodajDoSU, [this](const TBroadcastMessage& m) { heard_.push_back(m); });
  }
  // A user dictionary file as another program saved it.
  void WriteUserDictionary(const std::vector<std::string>& Heads) {
    std::vector<std::string> lines;
    // Every headword gets one minimal meaning, so "yak" is encoded from "yak_#1 x". The file is
    // written directly, without touching the user dictionary in memory.
    for (const std::string& h : Heads) lines.push_back(EncodeDictLine(h + "_#1 x", 3));
    WriteDictionaryFile(Settings().GetUserDictionaryPath(), lines);
  }

  // Declared first and therefore destroyed last, after the two endpoint pointers below have been
  // released.
  TMemoryBroadcastBus bus_;
  std::shared_ptr<TWindowBroadcast> ours_;
  std::shared_ptr<TWindowBroadcast> theirs_;
  std::vector<TBroadcastMessage> heard_;
};

TEST_F(DictionaryBroadcastTest, AnAddedMeaningIsPostedAndOnlyAnotherProgramsMessageReloads) {
  WithDictionaries();
  TfrmSlownikZew& w = Open({"/slzewen"});
  Settings().ListenForUserDictMessages(*ours_);
  const int main = w.TotalCount;
  ASSERT_GE(UserDictionary().AddMeaning("zebra", "zebra", kPosNoun, {}, false, false, {}, false,
                                        {}, {}),
            0);
  // The new headword joins the displayed list at once, before any message is delivered.
  EXPECT_EQ(w.TotalCount, main + 1);

  // The file changes behind this program's back: its own message does not
  // reload it, another program's does.
  WriteUserDictionary({"zebra", "yak"});
  bus_.Deliver();
  ASSERT_EQ(heard_.size(), 1u);
  // Product and mode packed into one number: 15 * 65536 + 5 = 983045.
  EXPECT_EQ(heard_[0].Product * 65536 + heard_[0].Mode, 983045);
  EXPECT_EQ(heard_[0].Data, Settings().UserDictionaries.Current);
  // The file now holds two headwords and memory one, so a count of 1 shows that the program's own
  // message caused no reload.
  EXPECT_EQ(UserDictionary().Count(), 1);
  // The same kind of message from the other endpoint makes the program read the file again, which
  // brings in "yak" as the second headword.
  theirs_->Post({MsgTransDodajDoSU, 15, SlZewEngPol, 0});
  bus_.Deliver();
  EXPECT_EQ(UserDictionary().Count(), 2);
  EXPECT_EQ(w.TotalCount, main + 2);
}

TEST_F(DictionaryBroadcastTest, AUserDictionaryThatCannotBeSavedIsNotAnnounced) {
  WithDictionaries();
  std::filesystem::create_directories(Home / "data");
  // This first run only serves to learn the path of the user dictionary; the forms are freed again
  // before the folder is put there.
  Start({"/slzewen"});
  // A folder where the file should be: it cannot be read, so it is never
  // written over.
  const std::string file = Settings().GetUserDictionaryPath();
  FreeForms();
  std::filesystem::create_directories(file);
  // Forgets the first run's messages, so the count at the end covers the second start and the
  // failed save together.
  Asked.clear();
  Start({"/slzewen"});
  UserDictionary().AddMeaning("zebra", "zebra", kPosNoun, {}, false, false, {}, false, {}, {});
  bus_.Deliver();
  EXPECT_TRUE(heard_.empty());
  // With nothing posted, no message of the program's own may be left marked as pending.
  EXPECT_FALSE(Settings().OwnBroadcastPending);
  EXPECT_EQ(TimesAsked(1929), 1);
}

}  // namespace
}  // namespace zendra
