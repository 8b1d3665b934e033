// The sentence view over the main window's panes and trackers: its pairs
// start on one wrapped line in both panes, also after a resize; only pairs
// in both trackers show; its keys and its split; and the two tracking
// switches.
#include <gtest/gtest.h>

#include <QAction>
#include <QScrollBar>
#include <QSplitter>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>
#include <QToolButton>
#include <vector>

#include "main_window_fixture.h"
#include "translator/translation_panes.h"

namespace zendra {
namespace {

class MainSentenceViewTest : public testing::MainWindowTest {
 protected:
  // The window is shown and exposed before a test measures anything, because wrapped line counts
  // and widths depend on real layout. The ratio of 50 gives each pane half the width, and is set
  // before a test opens the view.
  void SetUp() override {
    MainWindowTest::SetUp();
    w->resize(900, 600);
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    Settings().OknoZdaniaRatio = 50;
  }
  void TearDown() override {
    // The same command that opens the view closes it, hence the check that it is open; this must
    // come before the base class takes the window down.
    if (w != nullptr && w->SentenceViewOpen()) w->actZdaniaExecute();
    MainWindowTest::TearDown();
  }

  // Each side's sentences, one after another with a blank between; a
  // segment per sentence.
  void Translated(const QStringList& Source, const QStringList& Target) {
    // Text and tracker are filled from the same list so that their offsets agree. "One." and
    // "Two." give the text "One. Two." with segments 0 to 4 and 5 to 9, the end being one past the
    // last character.
    const auto fill = [](QTextEdit* Pane, TSledzOkno& Tracker, const QStringList& Sentences) {
      Tracker.Clear();
      Pane->setPlainText(Sentences.join(u' '));
      int start = 0;
      for (const QString& s : Sentences) {
        Tracker.AddSegment(start, start + static_cast<int>(s.size()), {});
        start += static_cast<int>(s.size()) + 1;
      }
      // After the loop start has also counted a blank after the last sentence, which the joined
      // text lacks: 10 becomes 9 in the example above. The list must not be empty, or the length
      // would be -1.
      Tracker.SetTextLength(start - 1);
    };
    fill(w->redTop, w->SourceTracker, Source);
    fill(w->redBottom, w->TargetTracker, Target);
  }
  void Open() {
    w->Component<QAction>("actZdania")->trigger();
    ASSERT_TRUE(w->SentenceViewOpen());
  }

  // The wrapped line each text of a pane starts on, and the lines each text
  // shows; empty paragraphs are the padding.
  struct TLines {
    std::vector<int> Starts;
    std::vector<int> Lengths;
  };
  // Walks the paragraphs, adding up their wrapped lines. A text of three lines, an empty paragraph
  // and a text of one line give Starts 0 and 4, Lengths 3 and 1.
  static TLines Lines(QTextEdit* Pane) {
    TLines lines;
    int line = 0;
    for (QTextBlock b = Pane->document()->begin(); b.isValid(); b = b.next()) {
      // A paragraph not laid out reports no lines; it is counted as one so that the following
      // starts still move on.
      const int n = std::max(b.layout()->lineCount(), 1);
      if (!b.text().isEmpty()) {
        lines.Starts.push_back(line);
        lines.Lengths.push_back(n);
      }
      line += n;
    }
    return lines;
  }
  // Pair i starts on one line on both sides, one empty line after the
  // longer side.
  void ExpectAligned() {
    const TLines left = Lines(w->Panes->redZdaniaLeft);
    const TLines right = Lines(w->Panes->redZdaniaRight);
    // Equal starts also mean equally many texts on both sides, which makes indexing the right
    // side's lengths by the left side's count valid below.
    ASSERT_EQ(left.Starts, right.Starts);
    // The last pair has no successor to measure against. Writing i + 1 on the left also keeps an
    // empty list from wrapping the unsigned size around.
    for (std::size_t i = 0; i + 1 < left.Starts.size(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(left.Starts[i + 1] - left.Starts[i],
                std::max(left.Lengths[i], right.Lengths[i]) + 1);
    }
  }
};

TEST_F(MainSentenceViewTest, PairsStartTogetherAndStayTogetherAfterAResize) {
  // 204 characters in one sentence, enough to wrap over several lines in a pane of half the
  // window.
  const QString longSentence = QStringLiteral("word ").repeated(40) + QStringLiteral("end.");
  Translated({longSentence, QStringLiteral("Second."), QStringLiteral("Third one."),
              QStringLiteral("An extra source sentence.")},
             {QStringLiteral("Short."), QStringLiteral("Drugie."), QStringLiteral("Trzecie.")});
  Open();
  EXPECT_TRUE(w->Component<QAction>("actZdania")->isChecked());
  EXPECT_TRUE(w->Component<QToolButton>("btnZdaniaZamknij")->isEnabled());
  EXPECT_FALSE(w->redTop->isEnabled());
  EXPECT_FALSE(w->redBottom->isEnabled());
  // The fourth source sentence has no translation.
  EXPECT_EQ(w->SentencePairs.size(), 3u);
  EXPECT_EQ(Text(w->Panes->redZdaniaRight).count(QStringLiteral("Trzecie.")), 1);
  EXPECT_FALSE(Text(w->Panes->redZdaniaLeft).contains(QStringLiteral("extra")));
  const TLines left = Lines(w->Panes->redZdaniaLeft);
  ASSERT_EQ(left.Lengths.size(), 3u);
  // Without a source that really wraps, the padding on the other side would not be tested.
  ASSERT_GE(left.Lengths[0], 3);
  EXPECT_EQ(Lines(w->Panes->redZdaniaRight).Lengths[0], 1);
  // The one-line translation waits on empty lines for the wrapped source.
  EXPECT_EQ(Lines(w->Panes->redZdaniaRight).Starts[1], left.Lengths[0] + 1);
  ExpectAligned();

  w->resize(500, 600);
  // The resize has to be processed before the lines are counted again, otherwise the old layout
  // would be measured.
  QApplication::processEvents();
  const TLines narrower = Lines(w->Panes->redZdaniaLeft);
  EXPECT_GT(narrower.Lengths[0], left.Lengths[0]);
  ExpectAligned();

  w->Component<QToolButton>("btnZdaniaZamknij")->click();
  EXPECT_FALSE(w->SentenceViewOpen());
  EXPECT_FALSE(w->Component<QAction>("actZdania")->isChecked());
  EXPECT_TRUE(w->redTop->isEnabled());
  EXPECT_TRUE(w->Panes->redZdaniaLeft->document()->isEmpty());
  EXPECT_EQ(w->ActiveEditor, w->redTop);
}

TEST_F(MainSentenceViewTest, KeysOtherThanPagingChangeNothingAndPagingMovesBothPanes) {
  QStringList source, target;
  // Sixty pairs, each a line of text and an empty line, overflow the pane's height, so there is a
  // scroll range for the paging keys to move through.
  for (int i = 0; i < 60; ++i) {
    source << QStringLiteral("Sentence %1.").arg(i);
    target << QStringLiteral("Zdanie %1.").arg(i);
  }
  Translated(source, target);
  Open();
  QTextEdit* left = w->Panes->redZdaniaLeft;
  QTextEdit* right = w->Panes->redZdaniaRight;
  const QString before = Text(left);
  // Down and End would move the caret, the other three would edit the text; the text, the caret
  // and both scroll bars are checked afterwards.
  for (Qt::Key key : {Qt::Key_Down, Qt::Key_End, Qt::Key_X, Qt::Key_Delete, Qt::Key_Return})
    QTest::keyClick(left, key);
  QTest::keyClick(right, Qt::Key_Down);
  EXPECT_EQ(Text(left), before);
  EXPECT_EQ(left->textCursor().position(), 0);
  EXPECT_EQ(left->verticalScrollBar()->value(), 0);
  EXPECT_EQ(right->verticalScrollBar()->value(), 0);

  QTest::keyClick(left, Qt::Key_PageDown);
  EXPECT_GT(left->verticalScrollBar()->value(), 0);
  EXPECT_EQ(right->verticalScrollBar()->value(), left->verticalScrollBar()->value());
  // Sent to the other pane than the page down, so that the scrolling is shown to be carried over
  // from either side.
  QTest::keyClick(right, Qt::Key_PageUp);
  EXPECT_EQ(left->verticalScrollBar()->value(), 0);
  EXPECT_EQ(right->verticalScrollBar()->value(), 0);
}

TEST_F(MainSentenceViewTest, TheLeftPaneKeepsItsShareButNeverLessThan50Pixels) {
  Translated({QStringLiteral("One.")}, {QStringLiteral("Jeden.")});
  Open();
  QApplication::processEvents();
  const int total = w->Panes->pnlZdania->width();
  // Two pixels of tolerance, since the halves need not come out exact.
  EXPECT_NEAR(w->Panes->pnlZdaniaLeft->width(), total / 2, 2);
  // One per cent of a window 700 wide is about 7 pixels, well under the limit, so the width must
  // stop at 50. The ratio is set first because the resize is what applies it.
  Settings().OknoZdaniaRatio = 1;
  w->resize(700, 600);
  QApplication::processEvents();
  EXPECT_EQ(w->Panes->pnlZdaniaLeft->width(), 50);
}

TEST_F(MainSentenceViewTest, TurningOneTrackingOnTurnsTheOtherOff) {
  struct Row {
    bool Sentences, Words;
    const char* Command;
    bool SentencesAfter, WordsAfter;
  };
  // Turning on a switch clears the other one, as in the second and fourth rows; triggering the one
  // already on leaves both off. Both on at once is not a starting state here.
  const Row rows[] = {
      {false, false, "actSledzZdania", true, false}, {false, true, "actSledzZdania", true, false},
      {true, false, "actSledzZdania", false, false}, {true, false, "actSledzSlowa", false, true},
      {false, true, "actSledzSlowa", false, false},
  };
  TTransUstawienia& settings = Settings();
  for (const Row& r : rows) {
    SCOPED_TRACE(std::string(r.Command) + (r.Sentences ? " sentences on" : "") +
                 (r.Words ? " words on" : ""));
    // Written straight into the settings with no command run, so the check marks may still show
    // the previous row's result. The command must go by the settings, and bring the marks into
    // line with them.
    settings.SledzZdania = r.Sentences;
    settings.SledzSlowa = r.Words;
    w->Component<QAction>(r.Command)->trigger();
    EXPECT_EQ(settings.SledzZdania, r.SentencesAfter);
    EXPECT_EQ(settings.SledzSlowa, r.WordsAfter);
    EXPECT_EQ(w->Component<QAction>("actSledzZdania")->isChecked(), r.SentencesAfter);
    EXPECT_EQ(w->Component<QAction>("actSledzSlowa")->isChecked(), r.WordsAfter);
  }
}

}  // namespace
}  // namespace zendra
