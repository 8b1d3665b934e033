// The about box of the program as it starts, and the hidden gesture on its
// logo that opens the heap's memory figures.
#include "translator/about_form.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <string>

#include "configuration/settings.h"
#include "foundation/text_literal.h"
#include "program_fixture.h"
#include "translator/heap_figures.h"

namespace zendra {
namespace {

using testing::WhenModal;

// Checks two text builders by direct call, then drives the live about form with key and mouse
// events. The fixture starts the program and puts in a heap reader that returns fixed figures and
// counts its calls, so the count tells whether a gesture opened the statistics. A modal dialog
// blocks the call that opens it, so the code that reads and closes it is set up beforehand:
// WhenModal before ShowAbout, a timer before the gesture. The reader holds a pointer to the
// fixture and is removed in TearDown.
TEST(AboutText, TheReleaseShowsOnlyWhenNotZero) {
  EXPECT_EQ(AboutText("Zendra", "Tłumacz plików"_cp1250, 3, 0, 6),
            std::string("Zendra\r\n\r\nTłumacz plików  wersja 3.0.6\r\n\r\n"_cp1250));
  EXPECT_EQ(AboutText("Zendra", "Tłumacz plików"_cp1250, 3, 1, 0),
            std::string("Zendra\r\n\r\nTłumacz plików  wersja 3.1\r\n\r\n"_cp1250));
}

// The figures go out in field order, 1234 and 56 before the blank line, 789012 and 3456 after it.
// The _cp1250 suffix on the second literal covers both, since adjacent literals are joined first.
TEST(HeapStatsText, FourLabelledLinesEndingInCrLf) {
  EXPECT_EQ(
      HeapStatsText({1234, 56, 789012, 3456}),
      std::string("Pamięć zajęta: 1234\r\nPamięć wolna: 56\r\n\r\n"
                  "Pamięć zajęta (system): 789012\r\nPamięć wolna (system): 3456\r\n"_cp1250));
}

class AboutBoxTest : public testing::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    Start();
    ASSERT_TRUE(frmInfo && frmFun);
    SetHeapFiguresReader([this] {
      ++reads_;
      return THeapFigures{1234, 56, 789012, 3456};
    });
  }
  void TearDown() override {
    SetHeapFiguresReader(nullptr);
    ProgramTest::TearDown();
  }
  // The times the statistics opened during Gesture; each is closed at once
  // and its text kept in Shown.
  int StatsOpened(const std::function<void()>& Gesture) {
    reads_ = 0;
    QTimer closer;
    // A zero interval fires on each pass of an event loop, including the dialog's own, which lets
    // the timer close a dialog while Gesture is still blocked in it.
    closer.setInterval(0);
    QObject::connect(&closer, &QTimer::timeout, [this] {
      if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
        Shown = frmFun->lblFun->text();
        dialog->reject();
      }
    });
    closer.start();
    Gesture();
    QApplication::processEvents();
    return reads_;
  }
  QString Shown;

 private:
  int reads_ = 0;
};

TEST_F(AboutBoxTest, ShowsTheProductAndTheVersionOfTheMode) {
  QString text;
  WhenModal([&](QWidget* Dialog) {
    text = frmInfo->lblInfo->text();
    static_cast<QDialog*>(Dialog)->reject();
  });
  ShowAbout();
  EXPECT_EQ(text, QString::fromUtf8("Zendra\n\nTłumacz angielsko-polski  wersja 3.0.6\n\n"));
  EXPECT_EQ(frmInfo->windowTitle(), QStringLiteral("Informacje"));

  // No restart comes between the two calls, so ShowAbout has to set text and title anew for the
  // language.
  Settings().SetInterfaceLanguage(kLangEnglish);
  WhenModal([&](QWidget* Dialog) {
    text = frmInfo->lblInfo->text();
    static_cast<QDialog*>(Dialog)->reject();
  });
  ShowAbout();
  EXPECT_EQ(text, QStringLiteral("Zendra\n\nEnglish-Polish translator  version 3.0.6\n\n"));
  EXPECT_EQ(frmInfo->windowTitle(), QStringLiteral("About"));
}

TEST_F(AboutBoxTest, OnlyShiftAndAltHeldThenALogoClickOpenTheStatistics) {
  struct Case {
    Qt::Key Pressed;
    Qt::KeyboardModifiers Held;  // with the key
    int Opened;
  };
  // Held is what the event reports beside the key, so the first two rows are the two orders of one
  // gesture. Key_unknown stands for no key event at all.
  const Case cases[] = {{Qt::Key_Alt, Qt::ShiftModifier, 1},
                        {Qt::Key_Shift, Qt::AltModifier, 1},
                        {Qt::Key_unknown, Qt::NoModifier, 0},
                        {Qt::Key_Shift, Qt::NoModifier, 0},
                        {Qt::Key_Control, Qt::ShiftModifier | Qt::AltModifier, 0}};
  frmInfo->show();
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.Pressed));
    SCOPED_TRACE(static_cast<int>(c.Held));
    // The keys reach the form before its focused button.
    if (c.Pressed != Qt::Key_unknown) {
      QKeyEvent press(QEvent::KeyPress, c.Pressed, c.Held);
      QApplication::sendEvent(frmInfo->btnOK, &press);
    }
    EXPECT_EQ(StatsOpened([] { QTest::mouseClick(frmInfo->imgLogo, Qt::LeftButton); }), c.Opened);
    // A request is used once.
    EXPECT_EQ(StatsOpened([] { QTest::mouseClick(frmInfo->imgLogo, Qt::LeftButton); }), 0);
  }
  // Only the two opening cases write Shown; the later ones leave the text of the second.
  EXPECT_EQ(Shown,
            QString::fromUtf8("Pamięć zajęta: 1234\nPamięć wolna: 56\n\n"
                              "Pamięć zajęta (system): 789012\nPamięć wolna (system): 3456\n"));
}

TEST_F(AboutBoxTest, ReleasingAKeyOrShowingAgainDropsTheRequest) {
  frmInfo->show();
  QTest::keyPress(frmInfo, Qt::Key_Alt, Qt::ShiftModifier);
  QTest::keyRelease(frmInfo, Qt::Key_Alt, Qt::ShiftModifier | Qt::AltModifier);
  EXPECT_EQ(StatsOpened([] { QTest::mouseClick(frmInfo->imgLogo, Qt::LeftButton); }), 0);
  QTest::keyPress(frmInfo, Qt::Key_Alt, Qt::ShiftModifier);
  // Confirms that a request was pending, so the 0 after hiding and showing comes from the showing
  // and not from a key press that did not register.
  ASSERT_EQ(frmInfo->StatsRequest, 2);
  frmInfo->hide();
  frmInfo->show();
  EXPECT_EQ(StatsOpened([] { QTest::mouseClick(frmInfo->imgLogo, Qt::LeftButton); }), 0);
}

}  // namespace
}  // namespace zendra
