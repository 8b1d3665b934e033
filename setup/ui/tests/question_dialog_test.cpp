// The setup tools' question dialog over its four kinds: its size follows
// the text and the buttons, the buttons stand centred under the label, and
// each button answers with its result.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QWidget>

#include "qt_application.h"
#include "setup/common/installer_texts.h"
#include "setup/ui/question_dialog.h"
#include "setup/ui/question_layout.h"

namespace zendra::setup {
namespace {

// LayoutAskQuestion is a pure function, so this test needs no application or widgets. Hidden
// buttons get positions too, which is why the table gives nieLeft and anulujLeft even for kind 0.
TEST(SetupQuestionLayoutTest, KindsOverAShortAndALongLabel) {
  struct Case {
    int kind;
    int labelWidth;
    int width, takLeft, nieLeft, anulujLeft;
    bool nie, anuluj, nieCancels, ok, nieAnuluj;
  };
  // Buttons 97 wide, label at 16,16, 40 high.
  const Case cases[] = {
      {0, 50, 97, 16, 121, 226, false, false, false, true, false},
      {1, 50, 202, 16, 121, 226, true, false, true, false, false},
      {2, 50, 202, 16, 121, 226, true, false, true, true, true},
      {3, 50, 307, 16, 121, 226, true, true, false, false, false},
      {0, 351, 351, 16 + 127, 16 + 232, 16 + 337, false, false, false, true, false},
      {1, 351, 351, 16 + 74, 16 + 179, 16 + 284, true, false, true, false, false},
      {2, 352, 352, 16 + 75, 16 + 180, 16 + 285, true, false, true, true, true},
      {3, 351, 351, 16 + 22, 16 + 127, 16 + 232, true, true, false, false, false},
  };
  // With a label of 50 the buttons set the width: 97, 202 or 307. With 351 the label does, and odd
  // remainders round down: (351 - 202) / 2 is 74, while 352 gives exactly 75.
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "kind " << c.kind << " label " << c.labelWidth);
    const TAskLayout l = LayoutAskQuestion({c.kind, 16, 16, c.labelWidth, 40, 97, 97, 97, 23});
    EXPECT_EQ(l.LabelWidth, c.width);
    EXPECT_EQ(l.TakLeft, c.takLeft);
    EXPECT_EQ(l.NieLeft, c.nieLeft);
    EXPECT_EQ(l.AnulujLeft, c.anulujLeft);
    EXPECT_EQ(l.NieShown, c.nie);
    EXPECT_EQ(l.AnulujShown, c.anuluj);
    EXPECT_EQ(l.NieCancels, c.nieCancels);
    EXPECT_EQ(l.TakReadsOk, c.ok);
    EXPECT_EQ(l.NieTakesAnulujText, c.nieAnuluj);
    EXPECT_EQ(l.ClientWidth, 32 + c.width);
    // Margins, label, button and gap add up to 103 for all the kinds, since the height does not
    // depend on the number of buttons.
    EXPECT_EQ(l.ClientHeight, 32 + 40 + 23 + 8);
  }
}

// One dialog serves all ten questions, so a caption or a size left over from one kind would show
// up in the next.
TEST(SetupQuestionDialogTest, EachKindShowsItsButtonsAnswersAndRestoresTheCaptions) {
  // Comes before the first widget, because Qt widgets need an application object.
  testing::TestApplication();
  TfrmPytanie dialog;
  SetQuestionDialogLanguage(dialog, kLangEnglish);
  EXPECT_EQ(dialog.windowTitle(), u"Attention"_qs);
  const QString longText =
      u"The selected applications should be closed before updating, and this line is long "
      "enough to be wrapped at the widest width the label may take."_qs;
  struct Case {
    int kind;
    const char* press;  // the button clicked
    int result;
    QString tak, nie;   // as shown
  };
  const Case cases[] = {
      {0, "btnTak", kAskYes, u"OK"_qs, {}},
      {1, "btnTak", kAskYes, u"Yes"_qs, u"No"_qs},
      {1, "btnNie", kAskNo, u"Yes"_qs, u"No"_qs},
      {2, "btnNie", kAskNo, u"OK"_qs, u"Cancel"_qs},
      {3, "btnAnuluj", kAskCancel, u"Yes"_qs, u"No"_qs},
  };
  for (const QString& text : {u"Short."_qs, longText}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(::testing::Message() << "kind " << c.kind << " " << c.press << " "
                                        << text.size());
      QString tak, nie;
      bool nieShown = false, anulujShown = false;
      int labelWidth = 0, takLeft = 0;
      // The values are copied out while the dialog is up. Once AskQuestion returns, the dialog is
      // hidden, isVisible() is false and the captions are restored.
      dialog.OnShown = [&](TfrmPytanie& d) {
        tak = d.btnTak->text();
        nie = d.btnNie->text();
        nieShown = d.btnNie->isVisible();
        anulujShown = d.btnAnuluj->isVisible();
        labelWidth = d.lblPytanie->width();
        takLeft = d.btnTak->x();
        const QScrollArea& text = *d.scrPytanie;
        // These texts fit the screen, so the scroll area has exactly the label's size and no bar
        // takes width from it.
        EXPECT_EQ(text.width(), labelWidth);
        EXPECT_EQ(text.height(), d.lblPytanie->height());
        EXPECT_EQ(d.width(), 2 * text.x() + labelWidth);
        EXPECT_LE(d.btnTak->y() + d.btnTak->height(), d.height());
        EXPECT_GT(d.btnTak->y(), text.y() + text.height());
        // click() runs the button's handler at once, which calls done(). The result() returned
        // next is therefore the button's answer, and being at least 0 it keeps AskQuestion from
        // starting a modal loop.
        d.findChild<QPushButton*>(QString::fromLatin1(c.press))->click();
        return d.result();
      };
      EXPECT_EQ(AskQuestion(dialog, nullptr, text, c.kind), c.result);
      EXPECT_EQ(tak, c.tak);
      // For kind 0 btnNie is hidden and its caption has no meaning, so it is not compared.
      if (c.kind != 0) {
        EXPECT_EQ(nie, c.nie);
      }
      EXPECT_EQ(nieShown, c.kind != 0);
      EXPECT_EQ(anulujShown, c.kind == 3);
      // One, three or two buttons of 97 with gaps of 8, the least width the label can have.
      const int needed = c.kind == 0 ? 97 : c.kind == 3 ? 307 : 202;
      EXPECT_GE(labelWidth, needed);
      EXPECT_LE(labelWidth, 400);
      EXPECT_EQ(takLeft, 16 + (labelWidth - needed) / 2);
      // Wider than the widest button row, so here the width must come from the text.
      if (text == longText) {
        EXPECT_GT(labelWidth, 307);
      }
      // The captions are the language's again.
      EXPECT_EQ(dialog.btnTak->text(), u"Yes"_qs);
      EXPECT_EQ(dialog.btnNie->text(), u"No"_qs);
    }
  }
}

// The owner supplies both the screen and the title bar height that AskQuestion allows for.
TEST(SetupQuestionDialogTest, ATextTallerThanTheScreenScrollsAndTheDialogStaysOnIt) {
  testing::TestApplication();
  QWidget owner;
  owner.resize(300, 200);
  owner.show();
  const QRect available = owner.screen()->availableGeometry();
  // Enough lines of changes for any font to outgrow the screen.
  QStringList lines;
  for (int i = 0; i < 400; ++i) lines << QStringLiteral("Plik %1 zostanie skopiowany.").arg(i);
  TfrmPytanie dialog;
  SetQuestionDialogLanguage(dialog, kLangPolish);
  for (const int kind : {0, 2}) {
    SCOPED_TRACE(kind);
    // Shows afterwards that the callback ran, as its expectations would otherwise be skipped
    // unnoticed.
    bool checked = false;
    dialog.OnShown = [&](TfrmPytanie& d) {
      checked = true;
      // The frame's geometry is dependable only once the window system has shown the window.
      EXPECT_TRUE(QTest::qWaitForWindowExposed(&d));
      // frameGeometry() includes the title bar, so the whole window has to fit and not just its
      // contents.
      EXPECT_TRUE(available.contains(d.frameGeometry()))
          << d.frameGeometry().height() << " " << d.geometry().height() << " " << d.height();
      const QScrollArea& text = *d.scrPytanie;
      // The label keeps the full height of the text while the viewport is cut to the screen; the
      // difference is what the bar scrolls through.
      EXPECT_GT(d.lblPytanie->height(), text.viewport()->height());
      EXPECT_GT(text.verticalScrollBar()->maximum(), 0);
      EXPECT_TRUE(text.verticalScrollBar()->isVisible());
      // The whole width of a line is readable beside the bar.
      EXPECT_LE(d.lblPytanie->width(), text.viewport()->width());
      EXPECT_GT(d.btnTak->y(), text.y() + text.height());
      EXPECT_LE(d.btnTak->y() + d.btnTak->height(), d.height());
      d.btnTak->click();
      return d.result();
    };
    // Joined by bare carriage returns, so the 400 lines stay apart only if AskQuestion turns these
    // into line breaks.
    EXPECT_EQ(AskQuestion(dialog, &owner, lines.join(u'\r'), kind), kAskYes);
    EXPECT_TRUE(checked);
  }
  // A short text again gets a dialog of its own size without a bar.
  dialog.OnShown = [](TfrmPytanie& d) {
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&d));
    EXPECT_FALSE(d.scrPytanie->verticalScrollBar()->isVisible());
    EXPECT_EQ(d.scrPytanie->height(), d.lblPytanie->height());
    return kAskYes;
  };
  // Uses the dialog that has just scrolled, so a label or scroll area keeping its old size would
  // fail here. The callback answers without a click; a result of at least 0 is enough.
  EXPECT_EQ(AskQuestion(dialog, &owner, u"Krótko."_qs, 0), kAskYes);
}

}  // namespace
}  // namespace zendra::setup
