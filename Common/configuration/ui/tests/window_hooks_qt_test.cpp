/*
 * Checks the Qt hooks through the settings object that calls them. The fixture installs the hooks
 * before each test and puts the former ones back afterwards, because settings, working mode and
 * question owner are shared by the whole program. Questions block, so a timer queued beforehand
 * reads the dialog and closes it with Escape.
 */
#include "configuration/ui/window_hooks_qt.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QIcon>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <cstdlib>
#include <memory>

#include "foundation/product_identity.h"
#include "question_fixture.h"

namespace zendra {
namespace {

using testing::AskThen;
using testing::Wide;

// The dialog's frame is known only once it has been shown, so its centre
// may be off by the frame's width.
void ExpectCentred(const QRect& dialog, const QRect& in) {
  const TfrmPytanie& d = frmPytanie();
  const QSize frame = d.frameGeometry().size() - d.size();
  // Half the frame's extra size plus one for the rounding of center(): a frame 8 wider than the
  // dialog allows 8 / 2 + 1 = 5 pixels.
  EXPECT_LE(std::abs(dialog.center().x() - in.center().x()), frame.width() / 2 + 1);
  EXPECT_LE(std::abs(dialog.center().y() - in.center().y()), frame.height() / 2 + 1);
}

class WindowHooksTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::StartQuestionTests();
    // Saved before the install replaces them, otherwise TearDown would put the Qt hooks back.
    saved_ = Settings().WindowHooks;
    InstallSettingsWindowHooks();
  }
  void TearDown() override {
    Settings().WindowHooks = saved_;
    SetQuestionOwner(nullptr);
    SetWorkingMode(EngPol);
  }

  // Runs the settings' question and reports the dialog's frame.
  QRect AskThroughSettings(const std::u16string& text, QString* shown = nullptr) {
    QRect where;
    // The lambda writes to locals by reference; they are still alive because the Ask below returns
    // only after the dialog has closed.
    QTimer::singleShot(0, [&] {
      TfrmPytanie& d = frmPytanie();
      where = d.frameGeometry();
      if (shown != nullptr) *shown = d.findChild<QLabel*>(u"lblPytanie"_qs)->text();
      QTest::keyClick(&d, Qt::Key_Escape);
    });
    // For kind 0 Escape stands for btnTak, the only button shown, and its answer is 6.
    EXPECT_EQ(Settings().Ask(text, 0, 2), 6);
    return where;
  }

  TSettingsWindowHooks saved_;
};

TEST_F(WindowHooksTest, TheSettingsAskThroughTheQuestionDialog) {
  const std::u16string& outOfMemory = Settings().TextsW.Text(128);
  // With an empty text the comparison with the label would prove nothing.
  ASSERT_FALSE(outOfMemory.empty());
  QString shown;
  const QRect where = AskThroughSettings(outOfMemory, &shown);
  EXPECT_EQ(shown, Wide(outOfMemory));
  // Without an owner the question is centred on the screen.
  ExpectCentred(where, QRect(QPoint(0, 0), QGuiApplication::primaryScreen()->size()));
}

TEST_F(WindowHooksTest, QuestionsAreCentredOnTheOwnerWhileItLives) {
  auto owner = std::make_unique<QWidget>();
  owner->setGeometry(100, 80, 800, 600);
  owner->show();
  SetQuestionOwner(owner.get());
  ExpectCentred(AskThroughSettings(u"Gotowe"), owner->frameGeometry());

  // The owner is destroyed without a call to SetQuestionOwner; the hook has to notice by itself
  // and fall back to the screen.
  owner.reset();
  ExpectCentred(AskThroughSettings(u"Gotowe"),
                QRect(QPoint(0, 0), QGuiApplication::primaryScreen()->size()));
}

TEST_F(WindowHooksTest, StartUpSetsTheTitleAndTheIconOfTheWorkingMode) {
  // Cleared first, so that an icon found afterwards must come from InitDefaults.
  QApplication::setWindowIcon(QIcon());
  Settings().InitDefaults({});
  EXPECT_EQ(QGuiApplication::applicationDisplayName(), u"Tłumacz angielsko-polski 3"_qs);
  // The test program holds the icon of mode 1 only.
  EXPECT_FALSE(QApplication::windowIcon().isNull());

  // Cleared again, or the icon of mode 1 would still be there and hide that this mode loads none.
  QApplication::setWindowIcon(QIcon());
  SetWorkingMode(SlZewPolEng);
  Settings().InitDefaults({});
  EXPECT_EQ(QGuiApplication::applicationDisplayName(), u"Słownik polsko-angielski 3"_qs);
  EXPECT_TRUE(QApplication::windowIcon().isNull());
  SetWorkingMode(EngPol);
  Settings().InitDefaults({});
  // InitDefaults has run again, so the test language and font are set once more for the tests that
  // follow.
  testing::StartQuestionTests();
}

TEST_F(WindowHooksTest, FontQueriesAndScreenFonts) {
  const auto& hooks = Settings().WindowHooks;
  EXPECT_TRUE(hooks.FontSupportsCharset(testing::kTestFace, "RUSSIAN_CHARSET"));
  EXPECT_FALSE(hooks.FontSupportsCharset(testing::kTestFace, "SHIFTJIS_CHARSET"));
  EXPECT_FALSE(hooks.FontSupportsCharset("No Such Face", "ANSI_CHARSET"));

  // Face and size both differ from the fixture's "DejaVu Sans" 9, so a leftover font cannot pass
  // for the new one.
  hooks.SetScreenFonts(TFont{"DejaVu Sans Mono", 13, 238, fsBold, clRed});
  for (const QFont& f :
       {QToolTip::font(), QApplication::font("QMenu"), QApplication::font("QMenuBar")}) {
    EXPECT_EQ(f.family(), u"DejaVu Sans Mono"_qs);
    EXPECT_EQ(f.pointSize(), 13);
    EXPECT_FALSE(f.bold());  // only face and size are copied
  }
}

}  // namespace
}  // namespace zendra
