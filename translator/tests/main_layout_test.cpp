// The main window's layouts and proportions, bars, pane titles, progress
// display and autosave.
#include "translator/main_layout.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPalette>
#include <QSplitter>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "configuration/ui/ui_text.h"
#include "foundation/product_identity.h"
#include "main_window_fixture.h"
#include "translator/translation_panes.h"

namespace zendra {
namespace {

namespace fs = std::filesystem;

TEST(PaneArithmetic, SizesKeepTheirMinimumAndRatiosNeedAParent) {
  // Size has a floor of 30 and Dictionary one of 50. So 10 percent of 400 is 40, enough for a pane
  // but raised to 50 for the dictionary, while 40 percent of 500 is 200 for both. A total of 0
  // gives the two floors.
  const struct {
    int Ratio, Total, Size, Dictionary;
  } cases[] = {
      {0, 500, 30, 50},  {40, 500, 200, 200},  {50, 0, 30, 50},
      {10, 400, 40, 50}, {100, 800, 800, 800}, {33, 1000, 330, 330},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.Ratio << "% of " << c.Total);
    EXPECT_EQ(PaneSize(c.Ratio, c.Total), c.Size);
    EXPECT_EQ(DictionaryPaneWidth(c.Ratio, c.Total), c.Dictionary);
  }
  // The ratio is a whole percentage: 200 of 500 is 40, and 333 of 1000 is 33.3, which comes back
  // as 33.
  EXPECT_EQ(PaneRatio(200, 500), 40);
  EXPECT_EQ(PaneRatio(333, 1000), 33);
  // A parent without a positive size yields no ratio at all, so a caller has to test the result
  // before storing it.
  EXPECT_EQ(PaneRatio(30, 0), std::nullopt);
  EXPECT_EQ(PaneRatio(30, -4), std::nullopt);
}

TEST(ProposedTargetName, TheSuffixGoesBeforeTheFileNamesExtension) {
  const std::set<std::string> existing = {"taken_pl.rtf"};
  // The file test is passed in as a function, so the cases need no files on disk: here only
  // taken_pl.rtf exists.
  const auto exists = [&existing](const std::string& Name) { return existing.count(Name) > 0; };
  // Only the last dot of the file's own name starts the extension. "notes.v2.txt" keeps its first
  // dot, and the dot in the folder "a.b" does not count, so "doc" there just gets the suffix at
  // its end. A proposal that already exists is withdrawn, not numbered.
  const struct {
    const char* Source;
    std::optional<std::string> Proposed;
  } cases[] = {
      {"doc.rtf", "doc_pl.rtf"},           {"doc", "doc_pl"},
      {"notes.v2.txt", "notes.v2_pl.txt"}, {"/home/a.b/doc", "/home/a.b/doc_pl"},
      {"taken.rtf", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Source);
    EXPECT_EQ(ProposedTargetName(c.Source, "_pl", exists), c.Proposed);
  }
}

TEST(RecentFileCaption, FilesOfTheCurrentFolderLoseTheirFolder) {
  // The number shown is Index plus one. The folder is compared without regard to case, so
  // "/WORK/Sub/Doc.rtf" is shortened and keeps its own spelling, and it has to match as a whole
  // folder: "/workshop" begins with the same letters as "/work" but stays complete.
  const struct {
    int Index;
    const char* File;
    const char* Caption;
  } cases[] = {
      {0, "/work/doc.rtf", "&1 doc.rtf"},
      {1, "/WORK/Sub/Doc.rtf", "&2 Sub/Doc.rtf"},
      {2, "/other/doc.rtf", "&3 /other/doc.rtf"},
      {3, "/workshop/doc.rtf", "&4 /workshop/doc.rtf"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.File);
    EXPECT_EQ(RecentFileCaption(c.Index, QString::fromLatin1(c.File), QStringLiteral("/work")),
              QString::fromLatin1(c.Caption));
  }
}

TEST(ProgressArithmetic, FillPercentRemainingTimeAndClocks) {
  // The bar runs from 10 to 110, so each percent is one pixel: 150 in the range 100 to 300 is 50
  // of 200, that is 25 percent, and the fill ends at 35. An empty or reversed range draws a full
  // bar while the percentage stays 0.
  const struct {
    int Min, Max, Position, Right, Percent;
  } bars[] = {
      {0, 100, 0, 10, 0},   {0, 100, 50, 60, 50}, {0, 100, 100, 110, 100},
      {20, 20, 20, 110, 0}, {50, 10, 30, 110, 0}, {100, 300, 150, 35, 25},
  };
  for (const auto& b : bars) {
    SCOPED_TRACE(::testing::Message() << b.Position << " of " << b.Min << ".." << b.Max);
    EXPECT_EQ(ProgressFillRight(10, 110, b.Min, b.Max, b.Position), b.Right);
    EXPECT_EQ(ProgressPercent(b.Min, b.Max, b.Position), b.Percent);
  }

  EXPECT_EQ(EstimateRemaining(10, 0, 100, 50), 10);
  EXPECT_EQ(EstimateRemaining(30, 100, 200, 125), 90);
  EXPECT_EQ(EstimateRemaining(10, 0, 100, 100), 0);
  // Nothing done yet: no guess.
  EXPECT_EQ(EstimateRemaining(5, 40, 100, 40), kRemainingUnknown);
  // An empty range also has nothing done, so it must give the unknown value instead of dividing by
  // zero.
  EXPECT_EQ(EstimateRemaining(5, 0, 0, 0), kRemainingUnknown);

  EXPECT_EQ(ClockText(65), QStringLiteral("01:05"));
  EXPECT_EQ(ClockText(0), QStringLiteral("00:00"));
  // Minutes are not carried into hours: 7530 seconds are 125 minutes and 30 seconds.
  EXPECT_EQ(ClockText(7530), QStringLiteral("125:30"));
  EXPECT_EQ(ClockText(kRemainingUnknown), QStringLiteral("--:--"));

  // The argument is in minutes and is kept in bounds at both ends: 0 counts as one minute, 5 gives
  // 5 * 60000, and 5000 comes out as 1000 minutes.
  EXPECT_EQ(AutosaveIntervalMs(0), 60000);
  EXPECT_EQ(AutosaveIntervalMs(5), 300000);
  EXPECT_EQ(AutosaveIntervalMs(5000), 60000000);
}

class MainLayoutTest : public testing::MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    // The layout is given known, mutually different ratios before the window is sized and shown,
    // so a pane that used the wrong ratio would get a visibly wrong size. The dictionary ratio is
    // 0 on purpose, which leaves that pane to its minimum width.
    TTransUstawienia& s = Settings();
    s.WidokPoziomy = true;
    s.SlownikWOknie = 0;
    s.MainRatio = 40;
    s.OknoWidthRatio = 45;
    s.OknoMiddleRatio = 20;
    s.OknoBottomRatio = 30;
    s.TransSlownikRatio = 0;
    w->resize(900, 640);
    w->show();
    Settle();
  }
  void TearDown() override {
    // A failed ASSERT leaves a test at once, before its own line that resets the flag, so the flag
    // is cleared here too, ahead of the base fixture's clean-up.
    w->Translating = false;
    MainWindowTest::TearDown();
  }
  // What the window system has queued (the show, a resize), then every
  // event posted from it, those posted meanwhile too: the layout is done
  // however many turns it takes.
  static void Settle() {
    QApplication::processEvents();
    QApplication::sendPostedEvents();
  }
  TTranslationPanes& P() const { return *w->Panes; }
  // The height a vertical splitter gives Pane when asked for Asked: never
  // less than the pane's own minimum, which its contents' metrics (fonts,
  // toolbars) may make larger than the layout's kMinPaneSize.
  static int GivenHeight(const QWidget* Pane, int Asked) {
    // An explicitly set minimum height takes precedence over the size hints, as it does in Qt's
    // layouts; the hints are consulted only when none is set.
    int minimum = Pane->minimumHeight();
    if (minimum <= 0) {
      // Without the shrink flag a widget may not get smaller than its size hint, so the hint then
      // raises the floor as well.
      minimum = Pane->minimumSizeHint().height();
      if (!(Pane->sizePolicy().verticalPolicy() & QSizePolicy::ShrinkFlag))
        minimum = std::max(minimum, Pane->sizeHint().height());
    }
    // If the contents need 44 pixels, a request for 30 gives 44, while a request for 200 stays
    // 200.
    return std::max(Asked, minimum);
  }
  // Panel 0 shows the progress, panel 1 the elapsed time and panel 2 the remaining time.
  QLabel* Panel(int i) const { return w->StatusPanels[static_cast<std::size_t>(i)]; }
  // Whether the progress panel is filled at a fraction of its width.
  bool FilledAt(double Fraction) const {
    // The panel is painted into an image and a single pixel at half its height is examined. Taking
    // the position from the image's own width keeps the fraction right where the image has more
    // pixels than the widget has units.
    const QImage picture = Panel(0)->grab().toImage();
    const QColor colour =
        picture.pixelColor(static_cast<int>(picture.width() * Fraction), picture.height() / 2);
    // The comparison is exact, so it relies on the fill being painted in the plain highlight
    // colour of the status bar's palette.
    return colour == w->stbMain->palette().color(QPalette::Highlight);
  }
};

TEST_F(MainLayoutTest, TheStoredRatiosSizeThePanesAndTwoSwitchesGiveThemBack) {
  const int height = P().pnlTrans->height();
  const int width = P().pnlTrans->width();
  // On a very low window 40 percent would come close to the minimum pane size and the next checks
  // would prove little.
  ASSERT_GT(height, 100);
  EXPECT_EQ(P().splTrans->orientation(), Qt::Vertical);
  EXPECT_EQ(P().pnlTransBottom->height(), PaneSize(40, height));
  // The sizes of the first layout are kept here, to be compared with those after two switches of
  // the view.
  const QList<int> aboveBelow = P().splTrans->sizes();

  QAction* view = w->Component<QAction>("actWidok");
  view->trigger();
  Settle();
  EXPECT_FALSE(Settings().WidokPoziomy);
  // The orientation is that of the splitter: Qt::Vertical stacks the panes, Qt::Horizontal puts
  // them side by side. WidokPoziomy true therefore goes with Qt::Vertical.
  EXPECT_EQ(P().splTrans->orientation(), Qt::Horizontal);
  EXPECT_EQ(P().pnlTransTopOkno->width(), PaneSize(45, width));
  // Equal y values show that the two panes really stand next to each other, beyond what the
  // splitter's orientation says.
  EXPECT_EQ(P().pnlTransTopOkno->y(), P().pnlTransBottomOkno->y());
  // Without the grid nothing is shown below the two panes.
  EXPECT_TRUE(P().pnlTransBottom->isHidden());
  EXPECT_TRUE(P().redBottom->isVisible());
  EXPECT_EQ(view->text(), UiText(467));

  view->trigger();
  Settle();
  EXPECT_EQ(P().splTrans->orientation(), Qt::Vertical);
  EXPECT_EQ(P().splTrans->sizes(), aboveBelow);
  EXPECT_EQ(view->text(), UiText(466));
  // Switching the view must not write measured sizes back as ratios, since the rounding would then
  // shift the panes a little with every switch.
  EXPECT_EQ(Settings().MainRatio, 40);
  EXPECT_EQ(Settings().OknoWidthRatio, 45);
  EXPECT_EQ(Settings().OknoMiddleRatio, 20);
  EXPECT_EQ(Settings().OknoBottomRatio, 30);
}

TEST_F(MainLayoutTest, ZeroRatiosStillGiveThirtyPixelPanesAndTheGridItsShare) {
  TTransUstawienia& s = Settings();
  s.MainRatio = 0;
  // The field was changed directly, so the layout has to be asked to run again.
  w->pnlTransResize();
  Settle();
  // PaneSize lifts the ratio of 0 to kMinPaneSize, and GivenHeight allows for contents that need
  // more than that.
  EXPECT_EQ(P().pnlTransBottom->height(), GivenHeight(P().pnlTransBottom, kMinPaneSize));

  // With the grid shown, the bottom part is expected at half the height and no longer at its
  // minimum, although MainRatio is still 0; the grid itself follows OknoMiddleRatio, which the
  // fixture set to 20.
  P().pnlMiddle->show();
  w->pnlTransResize();
  Settle();
  const int height = P().pnlTrans->height();
  EXPECT_EQ(P().pnlTransBottom->height(), GivenHeight(P().pnlTransBottom, PaneSize(50, height)));
  EXPECT_EQ(P().pnlMiddle->height(), GivenHeight(P().pnlMiddle, PaneSize(20, height)));

  s.SetHorizontalView(false);
  Settle();
  // Side by side the grid lies below both panes.
  EXPECT_FALSE(P().pnlTransBottom->isHidden());
  EXPECT_EQ(P().pnlTransBottom->height(), GivenHeight(P().pnlTransBottom, PaneSize(20, height)));
  // A widget's y counts from its own parent, so both positions are mapped to the window before
  // they are compared.
  EXPECT_GT(P().pnlMiddle->mapTo(w, QPoint()).y(), P().redBottom->mapTo(w, QPoint()).y());
}

TEST_F(MainLayoutTest, MovedSplittersStoreTheirRatios) {
  const int height = P().pnlTrans->height();
  // The two sizes and the handle add up to the full height, so the splitter has no reason to scale
  // them.
  P().splTrans->setSizes({height - 200, 200 - P().splTrans->handleWidth()});
  Settle();
  // setSizes does not emit the signal that a dragged handle does, so the slot is called by hand.
  w->splTransMoved();
  // The expectation uses the height the pane really got, because the splitter may correct what was
  // asked for. The height is positive here, so the optional ratio has a value.
  EXPECT_EQ(Settings().MainRatio, *PaneRatio(P().pnlTransBottomOkno->height(), height));

  // Setting 1 puts the dictionary on the left, which makes it the first of the two sizes below,
  // the one of 180.
  Settings().SetDictionaryPane(1);
  Settle();
  P().splSlownik->setSizes({180, P().width() - 180 - P().splSlownik->handleWidth()});
  Settle();
  w->splSlownikMoved();
  EXPECT_EQ(Settings().TransSlownikRatio, *PaneRatio(P().pnlTransSlownik->width(), P().width()));
  EXPECT_EQ(P().pnlTransSlownik->width(), 180);
}

TEST_F(MainLayoutTest, TheDictionaryPaneFollowsItsItems) {
  // The correction item depends on the pane: it stays checked while the pane is shown and loses
  // its check when the pane goes.
  QAction* correction = w->Component<QAction>("mniAutokorektaWOknie");
  const struct {
    const char* Item;
    int Setting;
    bool Shown;
    int Index;
  } cases[] = {
      {"mniNarzedziaSlownikWOknieZLewej", 1, true, 0},
      {"mniNarzedziaSlownikWOknieZPrawej", 2, true, 1},
      {"mniNarzedziaSlownikWOknieBrak", 0, false, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Item);
    // Checked anew for each row, so that the last row, which hides the pane, has a check to take
    // away.
    correction->setChecked(true);
    w->Component<QAction>(c.Item)->trigger();
    Settle();
    EXPECT_EQ(Settings().SlownikWOknie, c.Setting);
    EXPECT_TRUE(w->Component<QAction>(c.Item)->isChecked());
    EXPECT_EQ(P().pnlTransSlownik->isVisible(), c.Shown);
    EXPECT_EQ(correction->isChecked(), c.Shown);
    // A hidden pane has no position or width worth testing, so the index of -1 in the last row is
    // never compared.
    if (!c.Shown) continue;
    EXPECT_EQ(P().splSlownik->indexOf(P().pnlTransSlownik), c.Index);
    // A ratio of 0 still leaves a readable pane.
    EXPECT_EQ(P().pnlTransSlownik->width(), kMinDictionaryPaneWidth);
  }
}

TEST_F(MainLayoutTest, BarItemsShowTheirBarAndNameTheirNextClick) {
  TTransUstawienia& s = Settings();
  s.SetInterfaceLanguage(kLangPolish);
  // The member pointer ties each item to the setting it flips, which lets one loop check the
  // setting, the bar and the text together.
  const struct {
    const char* Item;
    bool TTransUstawienia::*Setting;
    QWidget* Bar;
    int TextShown, TextHidden;
  } cases[] = {
      {"mniOpcjePasekNarz", &TTransUstawienia::PasekNarzedziowy, w->tbrMain, 461, 462},
      {"mniOpcjePasekStanuProgramu", &TTransUstawienia::PasekStanuProgramu, w->stbMain, 472, 473},
      {"mniPasekWymowy", &TTransUstawienia::PasekWymowy, w->tbrGadaj, 436, 435},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Item);
    QAction* item = w->Component<QAction>(c.Item);
    ASSERT_TRUE(item->isVisible());
    // Two clicks go through both directions whatever the starting state was, and leave the setting
    // as it was found.
    for (int click = 0; click < 2; ++click) {
      const bool before = s.*c.Setting;
      item->trigger();
      EXPECT_EQ(s.*c.Setting, !before);
      EXPECT_EQ(c.Bar->isHidden(), before);
      EXPECT_EQ(item->text(), UiText(before ? c.TextHidden : c.TextShown, kLangPolish));
    }
  }
  // The fields are set without their items, so the frame has to be updated by hand. With the
  // formatting and pronunciation bars both off the frame goes, and a click that brings one of them
  // back restores it without a further call.
  s.PasekFormatowania = false;
  s.PasekWymowy = false;
  w->UpdateBarBevel();
  EXPECT_EQ(w->cbrMain->frameShape(), QFrame::NoFrame);
  w->Component<QAction>("mniPasekWymowy")->trigger();
  EXPECT_NE(w->cbrMain->frameShape(), QFrame::NoFrame);
}

TEST_F(MainLayoutTest, TheWorkModeButtonShowsTheAutomaticOrTheInteractivePicture) {
  TTransUstawienia& s = Settings();
  auto* button = w->Component<QToolButton>("btnTrybPracy");
  // Modes 0 and 5 share picture 29, modes 3 and 1 picture 28. Their order makes the picture change
  // once on the way, between 5 and 3.
  for (const auto& [mode, image] :
       {std::pair{0, 29}, std::pair{5, 29}, std::pair{3, 28}, std::pair{1, 28}}) {
    SCOPED_TRACE(mode);
    s.SetTranslationMode(static_cast<std::uint8_t>(mode));
    EXPECT_EQ(WorkModeImageIndex(mode), image);
    EXPECT_EQ(button->property("imageIndex").toInt(), image);
    const QAction* checked = w->WorkModeItems->checkedAction();
    ASSERT_NE(checked, nullptr);
    // The checked item carries a position in TranslationModes and not the mode itself, so the mode
    // is looked up through it; at() would throw on a position outside the list.
    const auto position = static_cast<std::size_t>(checked->data().toInt());
    EXPECT_EQ(s.TranslationModes.at(position).Mode, mode);
  }
}

TEST_F(MainLayoutTest, PaneTitlesNameTheLanguageTheFileAndAnEdit) {
  TTransUstawienia& s = Settings();
  s.SetInterfaceLanguage(kLangPolish);
  const QString folder = QDir::currentPath();
  // The current folder belongs to the whole process. It is moved to the test's home so that the
  // relative "doc.rtf" is looked for there, and the last line moves it back for the tests that
  // follow.
  QDir::setCurrent(QString::fromStdString(Home.path().string()));
  s.DomyslneRozszerzenie = "_pl";
  s.Documents[0].FileName = "doc.rtf";
  s.Documents[0].Modified = false;
  // A target without a file of its own is what lets the title update propose a name: "doc.rtf"
  // with the suffix "_pl" gives "doc_pl.rtf".
  s.Documents[1].HasFile = false;
  s.Documents[1].Modified = true;
  w->UpdatePaneTitles();
  EXPECT_EQ(s.Documents[1].FileName, "doc_pl.rtf");
  EXPECT_EQ(P().lblTransTop->text(), QStringLiteral("ANGIELSKI  [doc.rtf]"));
  // The star in the brackets stands for the Modified flag, which is set for the target and not for
  // the source.
  EXPECT_EQ(P().lblTransBottom->text(), QStringLiteral("POLSKI  [doc_pl.rtf *]"));

  // A file of the proposed name is not taken over.
  std::ofstream(Home / "report_pl.rtf") << "{\\rtf1 x}";
  s.Documents[0].FileName = (Home / "report.rtf").string();
  w->UpdatePaneTitles();
  // As report_pl.rtf exists, there is no proposal, and the target keeps the name it had from the
  // previous update.
  EXPECT_EQ(s.Documents[1].FileName, "doc_pl.rtf");
  // The file name was given with its full path, yet the title drops the folder because it is the
  // current one.
  EXPECT_EQ(P().lblTransTop->text(), QStringLiteral("ANGIELSKI  [report.rtf]"));
  QDir::setCurrent(folder);
}

TEST_F(MainLayoutTest, ProgressSettersClampAndThePanelFillsUpToThePosition) {
  // Each step starts from the state the previous one left, so the rows cannot be reordered. A
  // maximum of 10 below the minimum of 50 is lifted to 50 and pulls the position down from 200 to
  // 50; a minimum of 80 is then held at that maximum.
  const struct {
    const char* Call;
    int Value, Min, Max, Position;
  } steps[] = {
      {"max", 200, 0, 200, 100},       {"min", 50, 50, 200, 100}, {"position", 20, 50, 200, 50},
      {"position", 900, 50, 200, 200}, {"max", 10, 50, 50, 50},   {"min", 80, 50, 50, 50},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(::testing::Message() << step.Call << " " << step.Value);
    const std::string call = step.Call;
    if (call == "min") w->SetProgressMin(step.Value);
    if (call == "max") w->SetProgressMax(step.Value);
    if (call == "position") w->SetProgressPosition(step.Value);
    EXPECT_EQ(w->ProgressMin, step.Min);
    EXPECT_EQ(w->ProgressMax, step.Max);
    EXPECT_EQ(w->ProgressPosition, step.Position);
  }
  EXPECT_EQ(w->PreviousProgressPosition, 50);

  w->stbMain->show();
  Settle();
  // The pixel samples below need a panel wide enough to keep them well apart from the edge of the
  // fill.
  ASSERT_GT(Panel(0)->width(), 100);
  // An empty range: a full bar.
  EXPECT_TRUE(FilledAt(0.25));
  EXPECT_TRUE(FilledAt(0.9));
  // The range is widened before the position is set, since a position of 500 would otherwise be
  // cut to the old maximum of 50.
  w->SetProgressMax(1000);
  w->SetProgressMin(0);
  w->SetProgressPosition(0);
  EXPECT_FALSE(FilledAt(0.25));
  w->SetProgressPosition(500);
  // At 500 of 1000 the fill ends in the middle, between the samples at a quarter and at three
  // quarters.
  EXPECT_TRUE(FilledAt(0.25));
  EXPECT_FALSE(FilledAt(0.75));
}

TEST_F(MainLayoutTest, TheClocksTickAndTheCaptionShowsThePercentage) {
  w->SetProgressMax(100);
  w->SetProgressMin(0);
  w->SetProgressPosition(0);
  w->Translating = true;
  w->ElapsedSeconds = 0;
  w->RemainingSeconds = kRemainingUnknown;
  w->RecomputeRemaining = true;
  // The timer's slot is called directly, so each call is exactly one tick and the test waits for
  // no real seconds.
  w->tmrTlumaczenieTimer();
  // The tick counts its second before it writes the clock, so 0 is shown as 00:01.
  EXPECT_EQ(Panel(1)->text(), QStringLiteral("00:01"));
  EXPECT_EQ(Panel(2)->text(), QStringLiteral("--:--"));
  EXPECT_TRUE(w->windowTitle().startsWith(QStringLiteral("[0%] ")));

  // The tick makes this 10 seconds for 50 of 100 steps, so the estimate for the other half is 10
  // seconds too.
  w->ElapsedSeconds = 9;
  w->SetProgressPosition(50);
  w->RecomputeRemaining = true;
  w->tmrTlumaczenieTimer();
  EXPECT_EQ(Panel(1)->text(), QStringLiteral("00:10"));
  EXPECT_EQ(Panel(2)->text(), QStringLiteral("00:10"));
  // The tick uses up the request for a new estimate, and further ticks only count down until it is
  // made again.
  EXPECT_FALSE(w->RecomputeRemaining);
  EXPECT_TRUE(w->windowTitle().startsWith(QStringLiteral("[50%] ")));
  EXPECT_EQ(QApplication::applicationDisplayName(), w->windowTitle());

  w->ElapsedSeconds = 64;
  w->tmrTlumaczenieTimer();
  EXPECT_EQ(Panel(1)->text(), QStringLiteral("01:05"));
  // No estimate was requested here, so the remaining time just drops from 10 to 9, although the
  // elapsed time was set far ahead.
  EXPECT_EQ(Panel(2)->text(), QStringLiteral("00:09"));

  w->Translating = false;
  w->UpdateWindowCaption();
  // Once the job is over the title carries no percentage, just the plain program title in the
  // language of the interface.
  EXPECT_EQ(w->windowTitle().toStdU16String(),
            Settings().JezykInterfejsu == ForeignLang ? w->TitleForeign : w->TitleNative);
}

class AutosaveTest : public testing::MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    TTransUstawienia& s = Settings();
    s.AutozapisTylkoTlum = false;
    // The new document comes first and the texts and flags after it, so every test begins with two
    // unsaved sides whose contents it knows.
    s.NewDocument(-1);
    w->redTop->setPlainText(QStringLiteral("source text"));
    w->redBottom->setPlainText(QStringLiteral("target text"));
    s.Documents[0].Modified = true;
    s.Documents[1].Modified = true;
    // Questions put while the sides were being prepared must not count in the tests that expect
    // silence.
    Asked.clear();
  }
  static std::string Read(const fs::path& File) {
    // The bytes are read unconverted. A file that cannot be opened gives an empty string, so a
    // search for expected text then fails as it should.
    std::ifstream in(File, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
  }
};

TEST_F(AutosaveTest, TheTimerRunsEverySoManyMinutesInTheTranslatorModes) {
  TTransUstawienia& s = Settings();
  s.SetAutosaveMinutes(3);
  s.SetAutosave(true);
  EXPECT_TRUE(w->tmrAutozapis->isActive());
  EXPECT_EQ(w->tmrAutozapis->interval(), 180000);
  // The timer is already running, so this also shows that a new interval takes effect at once; 0
  // minutes is raised to one.
  s.SetAutosaveMinutes(0);
  EXPECT_EQ(w->tmrAutozapis->interval(), 60000);
  s.SetAutosave(false);
  EXPECT_FALSE(w->tmrAutozapis->isActive());
}

TEST_F(AutosaveTest, UnnamedSidesGoToTheDataFolderNamedOnesToTheirFiles) {
  TTransUstawienia& s = Settings();
  const fs::path source = Home / "source.txt";
  s.Documents[0].HasFile = true;
  s.Documents[0].FileName = source.string();
  // Format 3 makes the named source a plain text file, as the search for an RTF opening shows,
  // while the unnamed target is kept as RTF.
  s.Documents[0].Format = 3;
  w->tmrAutozapisTimer();
  EXPECT_NE(Read(source).find("source text"), std::string::npos);
  EXPECT_EQ(Read(source).find("{\\rtf"), std::string::npos);
  const std::string target = Read(DataFolder() / "botenpl.rtf");
  // Searching backwards from position 0 can only match at the very start, so this checks the
  // beginning of the file.
  EXPECT_EQ(target.rfind("{\\rtf", 0), 0u);
  EXPECT_NE(target.find("target text"), std::string::npos);
  EXPECT_FALSE(fs::exists(DataFolder() / "topenpl.rtf"));
  // An autosave is no save by the user: both sides stay modified.
  EXPECT_TRUE(s.Documents[0].Modified);
  EXPECT_TRUE(s.Documents[1].Modified);
  EXPECT_TRUE(Asked.empty());

  // Only the target side; an unmodified side is left alone.
  fs::remove(source);
  // The files of the first run are removed, as otherwise a side that is not written again could
  // not be told from one that is.
  fs::remove(DataFolder() / "botenpl.rtf");
  s.AutozapisTylkoTlum = true;
  w->tmrAutozapisTimer();
  EXPECT_FALSE(fs::exists(source));
  EXPECT_TRUE(fs::exists(DataFolder() / "botenpl.rtf"));
  fs::remove(DataFolder() / "botenpl.rtf");
  s.Documents[1].Modified = false;
  w->tmrAutozapisTimer();
  EXPECT_FALSE(fs::exists(DataFolder() / "botenpl.rtf"));
}

TEST_F(AutosaveTest, ANameThatCannotBeWrittenChangesNothingAndAsksNothing) {
  TTransUstawienia& s = Settings();
  // Directories take up both names, so neither the unnamed target nor the named source can be
  // opened for writing.
  fs::create_directories(DataFolder() / "botenpl.rtf");
  fs::create_directories(Home / "taken.rtf");
  s.Documents[0].HasFile = true;
  s.Documents[0].FileName = (Home / "taken.rtf").string();
  w->tmrAutozapisTimer();
  EXPECT_TRUE(s.Documents[0].Modified);
  EXPECT_TRUE(s.Documents[1].Modified);
  EXPECT_EQ(Text(w->redTop), QStringLiteral("source text"));
  EXPECT_EQ(Text(w->redBottom), QStringLiteral("target text"));
  EXPECT_TRUE(fs::is_directory(DataFolder() / "botenpl.rtf"));
  // The timer may fire while the user is typing, so a failure brings up no message and leaves
  // texts and flags alone.
  EXPECT_TRUE(Asked.empty());
}

TEST_F(AutosaveTest, NothingIsSavedWhileAJobRuns) {
  // Both sides are still modified from SetUp, so the running job is the one thing that can hold
  // the save back.
  w->Translating = true;
  w->tmrAutozapisTimer();
  w->Translating = false;
  EXPECT_FALSE(fs::exists(DataFolder() / "botenpl.rtf"));
}

TEST_F(MainLayoutTest, AnEditorFontIsTheSettingsFaceAndSize) {
  TTransUstawienia& s = Settings();
  const TFont kept = s.CzcionkaEdycji;
  // The dialog is replaced by a function that edits the font and returns true for an accepted
  // choice. It also sets the underline, which the setting must not take over.
  w->DocumentSlots.RunFontDialog = [](QFont& Font) {
    Font.setFamily(QStringLiteral("Serif"));
    Font.setPointSize(17);
    Font.setUnderline(true);
    return true;
  };
  w->Component<QAction>("actCzcionkaEdycji")->trigger();
  EXPECT_EQ(s.CzcionkaEdycji.Name, "Serif");
  EXPECT_EQ(s.CzcionkaEdycji.Size, 17);
  EXPECT_EQ(s.CzcionkaEdycji.Style & fsUnderline, 0);
  // The character set is not among the things taken from the dialog, so the earlier one has to
  // survive.
  EXPECT_EQ(s.CzcionkaEdycji.Charset, kept.Charset);
  w->ApplyEditorFonts(-1);
  // The argument -1 stands for both panes, so each of them has to show the new size.
  for (QTextEdit* pane : {w->redTop, w->redBottom}) EXPECT_EQ(pane->font().pointSize(), 17);

  // Returning false is a cancelled dialog, after which the setting keeps the size of the first
  // choice.
  w->DocumentSlots.RunFontDialog = [](QFont&) { return false; };
  w->Component<QAction>("actCzcionkaEdycji")->trigger();
  EXPECT_EQ(s.CzcionkaEdycji.Size, 17);
  s.CzcionkaEdycji = kept;
}

using DictionaryModeTest = testing::ProgramTest;

// The dictionary modes keep no documents.
TEST_F(DictionaryModeTest, TheAutosaveTimerNeverStarts) {
  // The start switch brings the program up in a dictionary mode. The setting is then turned on and
  // its change announced, so an inactive timer is due to the mode and not to the setting.
  Start({"/slzewen"});
  ASSERT_TRUE(frmMain);
  Settings().SetAutosave(true);
  frmMain->AutosaveChanged();
  EXPECT_FALSE(frmMain->tmrAutozapis->isActive());
  Settings().Autozapis = false;
}

}  // namespace

}  // namespace zendra
