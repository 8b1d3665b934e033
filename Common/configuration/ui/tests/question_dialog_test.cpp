/*
 * Exercises the shared question dialog through real key presses, clicks and closes, and compares
 * its geometry with the layout's numbers. A modal question blocks its caller, so AskThen is given
 * an action to perform on the open dialog and returns the answer; what the action sees is copied
 * to locals and checked afterwards. Notices of kinds 3 and 4 return at once and are asked
 * directly. Since one instance serves each test, several also check that nothing of one question
 * carries over to the next.
 */
#include "configuration/ui/question_dialog.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFontMetrics>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

#include "question_fixture.h"

namespace zendra {
namespace {

using testing::AskThen;
using testing::Wide;

// Finds a button by its object name; the callers use the result unchecked, so the name must exist
// in the dialog.
QPushButton* Button(TfrmPytanie& d, const char* name) {
  return d.findChild<QPushButton*>(QString::fromLatin1(name));
}
TQuestionLabel* Label(TfrmPytanie& d) { return d.findChild<TQuestionLabel*>(u"lblPytanie"_qs); }

class QuestionDialogTest : public ::testing::Test {
 protected:
  void SetUp() override { testing::StartQuestionTests(); }
  void TearDown() override {
    // The handler may hold references to a finished test's locals, and a notice stays shown until
    // someone hides it.
    frmPytanie().OnAbort = nullptr;
    frmPytanie().hide();
  }
};

TEST_F(QuestionDialogTest, OneWordGivesTheNarrowestDialogWithOKCentredUnderTheLabel) {
  QRect label, tak;
  QString caption;
  // Starts at the value that fails, so the test cannot pass if the action did not run.
  bool nieShown = true;
  const int result = AskThen(
      [&](TfrmPytanie& d) {
        label = Label(d)->geometry();
        tak = Button(d, "btnTak")->geometry();
        caption = Button(d, "btnTak")->text();
        nieShown = Button(d, "btnNie")->isVisible() || Button(d, "btnAnuluj")->isVisible();
        // The width is the minimum label, 300, plus 16 on each side. The height is the label with
        // 16 above and below, a button of 23 and 8 beneath.
        EXPECT_EQ(d.size(), QSize(332, 2 * 16 + label.height() + 23 + 8));
        // In kind 0 Esc presses btnTak, hence the answer 6 rather than 2.
        QTest::keyClick(&d, Qt::Key_Escape);
      },
      u"Gotowe"_qs, 0);
  EXPECT_EQ(result, 6);
  EXPECT_EQ(label, QRect(16, 16, 300, label.height()));
  EXPECT_EQ(caption, u"OK"_qs);
  EXPECT_FALSE(nieShown);
  // 16 + 203 / 2 = 117, the halves rounded down.
  EXPECT_EQ(tak.left(), 16 + (300 - 97) / 2);
  EXPECT_EQ(tak.size(), QSize(97, 23));
  // QRect's bottom() is the last row inside, so + 1 gives the edge. The edge lies 6 above the
  // dialog's: 23 + 8 - 6 = 23 + 2.
  EXPECT_EQ(tak.bottom() + 1, 2 * 16 + label.height() + 23 + 2);
}

TEST_F(QuestionDialogTest, LongTextsWrapAt400AndNeverWidenTheDialogFurther) {
  const QString words = u"Tłumaczenie tego zdania może potrwać dłuższą chwilę. "_qs.repeated(12);
  // Without a blank there is nowhere to wrap, so this word has to be broken inside.
  const QString oneWord = QString(200, u'ż');
  for (const QString& text : {words, oneWord}) {
    SCOPED_TRACE(text.left(20).toStdString());
    int width = 0;
    QString broken, shownText;
    const int lineHeight = QFontMetrics(frmPytanie().font()).height();
    int labelHeight = 0;
    AskThen(
        [&](TfrmPytanie& d) {
          width = d.width();
          broken = Label(d)->BrokenText;
          shownText = Label(d)->text();
          labelHeight = Label(d)->height();
          d.reject();
        },
        text, 0);
    // The label stops at 400, and the margins add 32.
    EXPECT_EQ(width, 432);
    // The line breaks live in BrokenText alone; text() stays as it was asked.
    EXPECT_EQ(shownText, text);
    const QStringList lines = broken.split(u'\n');
    EXPECT_GE(lines.size(), 3);
    EXPECT_GE(labelHeight, lines.size() * lineHeight);
    const QFontMetrics metrics(frmPytanie().font());
    QString rejoined;
    for (const QString& line : lines) {
      EXPECT_LE(metrics.horizontalAdvance(line), 400) << line.toStdString();
      rejoined += line;
    }
    // Nothing but the blanks at the breaks is lost.
    EXPECT_EQ(rejoined.remove(u' '), QString(text).remove(u' '));
  }
}

TEST_F(QuestionDialogTest, ThreeButtonsWidenAShortText) {
  int width = 0;
  std::vector<int> lefts;
  AskThen(
      [&](TfrmPytanie& d) {
        width = d.width();
        for (const char* b : {"btnTak", "btnNie", "btnAnuluj"}) {
          // A hidden button is recorded as -1, so that the comparison below also proves that all
          // three are shown.
          lefts.push_back(Button(d, b)->isVisible() ? Button(d, b)->x() : -1);
        }
        d.reject();
      },
      u"Zapisać zmiany?"_qs, 2);
  // Three buttons and two gaps take 307, more than the minimum of 300, and the margins make it
  // 339.
  EXPECT_EQ(width, 339);
  // Each button starts 97 + 8 = 105 after the one before.
  EXPECT_EQ(lefts, (std::vector<int>{16, 121, 226}));
}

TEST_F(QuestionDialogTest, AnswersByKeyButtonAndClose) {
  struct Case {
    const char* what;
    int kind;
    std::function<void(TfrmPytanie&)> act;
    int expected;
  };
  const auto esc = [](TfrmPytanie& d) { QTest::keyClick(&d, Qt::Key_Escape); };
  const auto click = [](const char* name) {
    // The name is captured by value because the returned action runs after click has returned.
    return [name](TfrmPytanie& d) { QTest::mouseClick(Button(d, name), Qt::LeftButton); };
  };
  const auto close = [](TfrmPytanie& d) { d.close(); };
  // Esc presses the button that the kind assigns to it, while closing the window answers 2 in each
  // kind tried: kind 1 gives 7 for Esc but 2 for a close. Kind 7 is treated as kind 2.
  const Case cases[] = {
      {"Esc in kind 0", 0, esc, 6},
      {"Esc in kind 1", 1, esc, 7},
      {"Esc in kind 2", 2, esc, 2},
      {"Esc in an unknown kind", 7, esc, 2},
      {"yes in kind 1", 1, click("btnTak"), 6},
      {"no in kind 2", 2, click("btnNie"), 7},
      {"cancel in kind 2", 2, click("btnAnuluj"), 2},
      {"closed in kind 1", 1, close, 2},
      {"closed in kind 0", 0, close, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(AskThen(c.act, u"Czy na pewno?"_qs, c.kind), c.expected);
    EXPECT_FALSE(frmPytanie().isVisible());
    // "OK" of kind 0 is gone again before the next question.
    EXPECT_EQ(Button(frmPytanie(), "btnTak")->text(), Wide(Settings().TextsW.Text(21)));
  }
  // Pins the actual caption, since the loop compares the button only with the same settings text.
  EXPECT_EQ(Wide(Settings().TextsW.Text(21)), u"&Tak"_qs);
}

TEST_F(QuestionDialogTest, AWaitNoticeReturnsAtOnceAndStaysShown) {
  TfrmPytanie& d = frmPytanie();
  // Kind 3 does not wait, so the call returns 0 with the dialog still open and needs no AskThen.
  EXPECT_EQ(d.Ask(nullptr, Wide(Settings().TextsW.Text(134)), 3, 2), 0);
  EXPECT_TRUE(d.isVisible());
  EXPECT_TRUE(d.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  for (const char* b : {"btnTak", "btnNie", "btnAnuluj"}) EXPECT_FALSE(Button(d, b)->isVisible());
  // A plain QDialog closes on Esc; here no button is assigned to it, so the notice must stay.
  QTest::keyClick(&d, Qt::Key_Escape);
  EXPECT_TRUE(d.isVisible());
  EXPECT_EQ(d.width(), 332);

  // A question asked while the notice shows is modal, and not on top.
  EXPECT_EQ(AskThen([](TfrmPytanie& q) { QTest::keyClick(&q, Qt::Key_Escape); }, u"Dalej?"_qs, 1),
            7);
  // The notice and the question share one window, so the stay-on-top flag has to be taken off
  // again.
  EXPECT_FALSE(d.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
}

TEST_F(QuestionDialogTest, TheAbortButtonFiresOnAbortAndLeavesTheNoticeShown) {
  TfrmPytanie& d = frmPytanie();
  int aborts = 0;
  // The handler refers to locals of this test; it is unassigned further down and again in
  // TearDown.
  d.OnAbort = [&](TfrmPytanie& sender) {
    EXPECT_EQ(&sender, &d);
    ++aborts;
  };
  EXPECT_EQ(d.Ask(nullptr, u"Tłumaczenie dokumentu..."_qs, 4, 2, false, true), 0);
  QPushButton* tak = Button(d, "btnTak");
  EXPECT_EQ(tak->text(), Wide(Settings().TextsW.Text(32)));
  EXPECT_EQ(tak->text(), u"&Przerwij"_qs);
  EXPECT_TRUE(d.findChild<QProgressBar*>(u"prbPostep"_qs)->isVisible());
  QTest::mouseClick(tak, Qt::LeftButton);
  QTest::keyClick(&d, Qt::Key_Escape);
  // One from the click and one from Esc, which presses btnTak in kind 4.
  EXPECT_EQ(aborts, 2);
  EXPECT_TRUE(d.isVisible());

  // Calling an empty std::function throws, so the dialog has to cope with a press while no handler
  // is assigned.
  d.OnAbort = nullptr;
  QTest::mouseClick(tak, Qt::LeftButton);
  EXPECT_TRUE(d.isVisible());

  // The next question answers again instead of aborting.
  EXPECT_EQ(AskThen([](TfrmPytanie& q) { QTest::mouseClick(Button(q, "btnTak"), Qt::LeftButton); },
                    u"Dalej?"_qs, 1),
            6);
}

TEST_F(QuestionDialogTest, TheCheckBoxSitsBelowTheLabelAndTheHeightFollows) {
  QRect label, box, tak;
  QSize size;
  // Both start at the value that fails, in case the action does not run.
  bool shown = false, checkedAtStart = true;
  AskThen(
      [&](TfrmPytanie& d) {
        auto* chb = d.findChild<QCheckBox*>(u"chbNiePokazuj"_qs);
        label = Label(d)->geometry();
        box = chb->geometry();
        tak = Button(d, "btnTak")->geometry();
        size = d.size();
        shown = chb->isVisible() && chb->isEnabled();
        checkedAtStart = chb->isChecked();
        QTest::mouseClick(chb, Qt::LeftButton);
        QTest::keyClick(&d, Qt::Key_Escape);
      },
      u"Plik jest tylko do odczytu.\nZapisać go pod inną nazwą?"_qs, 2, 2, true);
  EXPECT_TRUE(shown);
  EXPECT_FALSE(checkedAtStart);
  EXPECT_EQ(box.topLeft(), QPoint(16, 2 * 16 + label.height()));
  // Below the box come 16 of margin, the button's 23 and 8 more; the button itself stands 6 from
  // the bottom edge.
  EXPECT_EQ(size.height(), box.top() + box.height() + 16 + 23 + 8);
  EXPECT_EQ(tak.top(), size.height() - 6 - 23);
  // The state can still be read after the dialog has closed, which is when a caller needs it.
  EXPECT_TRUE(frmPytanie().IsDontShowChecked());

  AskThen([](TfrmPytanie& d) { d.reject(); }, u"Gotowe"_qs, 0);
  // The next question clears the tick, even though it does not show the box.
  EXPECT_FALSE(frmPytanie().IsDontShowChecked());
  // The dialog is hidden by now, so isVisible() would be false in either case; isVisibleTo tells
  // whether the box would show along with its dialog.
  EXPECT_FALSE(frmPytanie().findChild<QCheckBox*>(u"chbNiePokazuj"_qs)->isVisibleTo(&frmPytanie()));
}

TEST_F(QuestionDialogTest, AlignmentOfTheText) {
  struct Case {
    int alignment;
    Qt::Alignment horizontal;
  };
  for (const Case& c :
       {Case{0, Qt::AlignLeft}, Case{1, Qt::AlignRight}, Case{2, Qt::AlignHCenter}}) {
    SCOPED_TRACE(c.alignment);
    Qt::Alignment got;
    AskThen(
        [&](TfrmPytanie& d) {
          // The mask drops the vertical part of the alignment, which is not under test.
          got = Label(d)->alignment() & Qt::AlignHorizontal_Mask;
          d.reject();
        },
        u"Gotowe"_qs, 0, c.alignment);
    EXPECT_EQ(got, c.horizontal);
  }
}

TEST_F(QuestionDialogTest, AChangedInterfaceLanguageRecaptionsTheDialogThroughItsHandler) {
  TfrmPytanie& d = frmPytanie();
  TTransUstawienia& s = Settings();
  ASSERT_EQ(Button(d, "btnTak")->text(), u"&Tak"_qs);
  ASSERT_EQ(d.windowTitle(), u"Uwaga"_qs);

  s.JezykInterfejsu = kLangEnglish;
  // The order matters: the language is chosen first, the texts are loaded for it, and the handlers
  // run last, since the dialog takes its captions and font from the settings when its handler is
  // called.
  s.LoadInterfaceTexts();
  s.CzcionkaInterfejsu.Size = 14;
  TTransUstawienia::CallHandlers(s.InterfaceHandlers);

  EXPECT_EQ(Button(d, "btnTak")->text(), Wide(s.TextsW.Text(21)));
  // The line above compares the button with the settings; this one proves that the language really
  // changed the text.
  EXPECT_NE(Button(d, "btnTak")->text(), u"&Tak"_qs);
  EXPECT_EQ(d.windowTitle(), Wide(s.TextsW.Text(101)));
  EXPECT_EQ(d.font().pointSize(), 14);
  // The new size must reach the buttons and not only the dialog.
  EXPECT_EQ(Button(d, "btnAnuluj")->font().pointSize(), 14);
  // Only the size was changed, so the family stays the test face.
  EXPECT_EQ(d.font().family(), QString::fromLatin1(testing::kTestFace));
}

}  // namespace
}  // namespace zendra
