// The start-up: the working mode of the command line, the first bounds of
// the main window, and start-ups that must reach the message loop.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <fstream>

#include "configuration/settings.h"
#include "foundation/product_identity.h"
#include "fake_tray.h"
#include "program_fixture.h"
#include "translator/dictionary_form.h"
#include "translator/intro_form.h"
#include "translator/main_form.h"
#include "translator/main_placement.h"
#include "translator/startup.h"
#include "translator/working_modes.h"
#include "utterance/utterance_list.h"

namespace zendra {
namespace {

struct ModeCase {
  std::vector<std::string> Arguments;
  TWorkingMode Mode;
};

TEST(ChooseWorkingMode, FirstArgumentComparedExactly) {
  SetAppId(15, 3, 0, 6);
  const ModeCase cases[] = {
      {{}, EngPol},
      {{"/transen"}, EngPol},
      {{"/TRANSPL"}, EngPol},
      {{"/slzewen "}, EngPol},
      {{"/m"}, EngPol},
      {{"/transpl"}, PolEng},
      {{"/slzewen"}, SlZewEngPol},
      {{"/slzewen", "/m"}, SlZewEngPol},
      {{"/slzewpl"}, SlZewPolEng},
      {{"/m", "/slzewpl"}, EngPol},
  };
  for (const ModeCase& c : cases) {
    SCOPED_TRACE(c.Arguments.empty() ? std::string("(none)") : c.Arguments.front());
    EXPECT_EQ(ChooseWorkingMode(c.Arguments), c.Mode);
  }
}

TEST(FirstRunBounds, TenthMarginsOnWideScreensHalfOnNarrowOnes) {
  EXPECT_EQ(FirstRunBounds({1024, 768}), QRect(102, 77, 819, 614));
  EXPECT_EQ(FirstRunBounds({800, 600}), QRect(80, 60, 640, 480));
  EXPECT_EQ(FirstRunBounds({640, 480}), QRect(32, 24, 576, 432));
  EXPECT_EQ(FirstRunBounds({799, 600}), QRect(40, 30, 719, 540));
}

using StartupTest = testing::ProgramTest;

// Posts a quit and runs the loop: true when the loop ran it.
bool ReachesMessageLoop() {
  bool ran = false;
  QTimer::singleShot(0, [&ran] {
    ran = true;
    QApplication::quit();
  });
  QApplication::exec();
  return ran;
}

TEST_F(StartupTest, TranslatorStartsWithTheMainWindowFirstAndShowsTheSplashOnce) {
  const TStartedProgram started = Start();
  EXPECT_EQ(WorkingMode, EngPol);
  ASSERT_TRUE(frmMain);
  EXPECT_EQ(started.MainForm, frmMain.data());
  EXPECT_TRUE(started.ShowMainForm);
  ASSERT_TRUE(frmIntro);
  EXPECT_TRUE(frmIntro->WasShown());
  EXPECT_FALSE(frmIntro->isVisible());
  EXPECT_TRUE(Settings().StartupReached);
  EXPECT_TRUE(ReachesMessageLoop());
}

TEST_F(StartupTest, HiddenDictionaryStartShowsNoWindowAndNoSplash) {
  // The dictionary window hides to the notification area.
  testing::UseFakeTray(true);
  const TStartedProgram started = Start({"/slzewen", "/m"});
  EXPECT_EQ(WorkingMode, SlZewEngPol);
  EXPECT_TRUE(Settings().StartHidden);
  EXPECT_FALSE(started.ShowMainForm);
  ASSERT_TRUE(frmIntro);
  EXPECT_FALSE(frmIntro->WasShown());
  for (QWidget* w : QApplication::topLevelWidgets())
    EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
}

TEST_F(StartupTest, HiddenDictionaryStartWithoutANotificationAreaKeepsTheWindowReachable) {
  testing::UseFakeTray(false);
  const TStartedProgram started = Start({"/slzewen", "/m"});
  ASSERT_TRUE(frmSlownikZew);
  ASSERT_EQ(started.MainForm, frmSlownikZew.data());
  // Shown as the program shows its first window; looked at once the loop
  // runs (quitting closes the windows).
  if (started.ShowMainForm) started.MainForm->show();
  bool visible = false;
  bool minimised = false;
  QTimer::singleShot(0, [&] {
    visible = frmSlownikZew->isVisible();
    minimised = frmSlownikZew->isMinimized();
    QApplication::quit();
  });
  QApplication::exec();
  EXPECT_TRUE(visible);
  EXPECT_TRUE(minimised);
}

TEST_F(StartupTest, HiddenSwitchAloneStartsTheTranslatorNormally) {
  const TStartedProgram started = Start({"/m"});
  EXPECT_EQ(WorkingMode, EngPol);
  EXPECT_FALSE(Settings().StartHidden);
  EXPECT_TRUE(started.ShowMainForm);
  EXPECT_TRUE(frmIntro->WasShown());
}

TEST_F(StartupTest, ReachesTheLoopWithoutAnyDictionary) {
  Start();
  EXPECT_TRUE(Asked.empty());
  EXPECT_TRUE(ReachesMessageLoop());
}

TEST_F(StartupTest, ReachesTheLoopWithADamagedDictionary) {
  // A folder where the main dictionary should be cannot be read as one.
  std::filesystem::create_directory(ProgramFolder / "engpol3.sg");
  Start();
  EXPECT_EQ(TimesAsked(129), 1);
  EXPECT_TRUE(ReachesMessageLoop());
}

// The program's start-up names both analysers itself: a self-registering
// object in a static library is dropped by the linker when nothing refers to it.
TEST(RegisterAnalysers, BothDirectionsGetAnAnalyser) {
  RegisterAnalysers();
  EXPECT_TRUE(HasUtteranceCreator(kLangEnglish));
  EXPECT_TRUE(HasUtteranceCreator(kLangPolish));
}

}  // namespace
}  // namespace zendra
