// The system synthesiser into a memory buffer: word events at their places
// in the edit, pause and resume, the rate, and missing speech data.
#include <gtest/gtest.h>

#include <QEventLoop>
#include <QTextEdit>
#include <QTimer>

#include "foundation/tests/temp_folder.h"
#include "foundation/ui/tests/qt_application.h"
#include "translator/speech/gadanie.h"
#include "translator/speech/speech_engine.h"

namespace zendra {
namespace {

// Runs a real component over the buffered synthesiser and records, for each word event, what the
// edit shows as selected. Tests start a text, then let the event loop run until OnChange reports
// silence.
class EspeakEngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto engine = MakeSystemSpeechEngine({.ToBuffer = true, .DataPath = {}});
    ASSERT_TRUE(engine->Available());
    // Taken before the move; the component owns the engine, so the pointer is good as long as
    // gadanie lives.
    engine_ = engine.get();
    gadanie = std::make_unique<TGadanie>(nullptr, std::move(engine));
    // Every word and end the component handled, with the edit's selection
    // after it.
    auto word = engine_->OnWord;
    // Wrapped only after the component is built, because its constructor assigns these callbacks.
    // The component's handler runs first, so the selection read here is already the new word.
    engine_->OnWord = [this, word](int Position, int Length) {
      word(Position, Length);
      words.push_back(edit.textCursor().selectedText());
      if (OnWord) OnWord();
    };
    auto ended = engine_->OnEnded;
    engine_->OnEnded = [this, ended] {
      ended();
      ++ends;
    };
    gadanie->OnChange = [this] {
      // quit only makes exec return once the current handler is done, so the selection is restored
      // and ends is counted before the test goes on.
      if (!gadanie->Speaking) loop.quit();
    };
  }

  // Runs the events until the component falls silent.
  void WaitUntilSilent() {
    // A lost end event fails the test after a minute instead of hanging it.
    QTimer::singleShot(60000, &loop, [this] {
      ADD_FAILURE() << "still speaking";
      loop.quit();
    });
    // A text that has already ended would never quit a loop entered now.
    if (gadanie->Speaking) loop.exec();
  }

  void SpeakPane(const QString& Text, int SelStart, int SelEnd) {
    edit.setPlainText(Text);
    QTextCursor cursor = edit.textCursor();
    cursor.setPosition(SelStart);
    cursor.setPosition(SelEnd, QTextCursor::KeepAnchor);
    edit.setTextCursor(cursor);
    // selectedText gives one separator character for a paragraph end, so offsets in the spoken
    // text match those in the edit.
    ASSERT_TRUE(gadanie->Speak(edit.textCursor().selectedText().toStdU16String(), &edit));
  }

  // The application comes before the edit.
  bool application_ = (testing::TestApplication(), true);
  ISpeechEngine* engine_ = nullptr;
  std::unique_ptr<TGadanie> gadanie;
  // Destroyed before gadanie, whose QPointer to it then turns null; the component's destructor
  // drops the callbacks that use these members.
  QTextEdit edit;
  QEventLoop loop;
  QStringList words;
  std::function<void()> OnWord;
  int ends = 0;
};

TEST_F(EspeakEngineTest, EachWordIsSelectedInTurnThenTheSelectionComesBack) {
  SpeakPane(QStringLiteral("This is a test."), 0, 15);
  WaitUntilSilent();
  // The full stop is spoken text but belongs to no word, so "test" is selected without it.
  EXPECT_EQ(words, QStringList({"This", "is", "a", "test"}));
  EXPECT_EQ(edit.textCursor().selectedText(), QStringLiteral("This is a test."));
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(SpokenSamples(*engine_).empty());
}

TEST_F(EspeakEngineTest, AWordOfASecondParagraphIsSelectedInPlace) {
  // From the caret in the first paragraph to the end; the paragraph end is
  // one position.
  edit.setPlainText(QStringLiteral("Skip this.\nOne more.\nLast line."));
  // A bare caret at 5 is saved as start 5, length 0. "One" is at 6 in the spoken text and so at 11
  // in the edit.
  QTextCursor cursor = edit.textCursor();
  cursor.setPosition(5);
  edit.setTextCursor(cursor);
  ASSERT_TRUE(gadanie->Speak(edit.toPlainText().mid(5).toStdU16String(), &edit));
  WaitUntilSilent();
  EXPECT_EQ(words, QStringList({"this", "One", "more", "Last", "line"}));
  // Restoring a selection of length 0 puts the caret back.
  EXPECT_EQ(edit.textCursor().position(), 5);
}

TEST_F(EspeakEngineTest, PausedAtAWordItResumesFromThatWordAndEndsOnce) {
  bool paused = false;
  OnWord = [&] {
    // The flag lets the second "is", reported after resuming, pass without another pause.
    if (paused || words.back() != QStringLiteral("is")) return;
    paused = true;
    EXPECT_TRUE(gadanie->Pause());
    // The zero timer resumes from the event loop, after the word handler has returned.
    QTimer::singleShot(0, [this] { EXPECT_TRUE(gadanie->Resume()); });
  };
  SpeakPane(QStringLiteral("This is a test."), 0, 15);
  WaitUntilSilent();
  EXPECT_TRUE(paused);
  // "is" appears twice because speaking goes on from the paused word, which is reported again.
  EXPECT_EQ(words, QStringList({"This", "is", "is", "a", "test"}));
  EXPECT_EQ(ends, 1);
}

TEST_F(EspeakEngineTest, AStoppedTextSendsNothingMore) {
  // Stopped at its first word, the long text's later words never reach the
  // edit: only the next text's words follow.
  bool stopped = false;
  // Starting the next text from inside the handler brings further words here, which the flag lets
  // through.
  OnWord = [&] {
    if (stopped) return;
    stopped = true;
    EXPECT_TRUE(gadanie->Stop());
    // Stop restores the selection before it returns, and that selection was the whole text.
    EXPECT_EQ(edit.textCursor().selectedText(), edit.toPlainText());
    SpeakPane(QStringLiteral("Next one."), 0, 9);
  };
  SpeakPane(QStringLiteral("First of many words that are never read."), 0, 40);
  WaitUntilSilent();
  ASSERT_TRUE(stopped);
  // Stop made the component silent for a moment and so quit the loop; the second text may still be
  // running.
  if (gadanie->Speaking) WaitUntilSilent();
  EXPECT_EQ(words, QStringList({"First", "Next", "one"}));
  // One end comes from Stop, the other from the second text.
  EXPECT_EQ(ends, 2);
}

TEST_F(EspeakEngineTest, AFasterRateGivesAShorterSound) {
  const QString text = QStringLiteral("Reading aloud at two speeds.");
  std::vector<std::size_t> sizes;
  // The component doubles these to -10 and 10, the ends of the engine's scale, where
  // WordsPerMinute gives 80 and 450.
  for (int rate : {-5, 5}) {
    gadanie->SetRate(rate);
    EXPECT_EQ(gadanie->GetRate(), rate);
    // The buffer keeps the samples of earlier texts, so each run is measured by its growth.
    const std::size_t before = SpokenSamples(*engine_).size();
    SpeakPane(text, 0, static_cast<int>(text.size()));
    WaitUntilSilent();
    sizes.push_back(SpokenSamples(*engine_).size() - before);
  }
  EXPECT_LT(sizes[1], sizes[0]);
  EXPECT_GT(sizes[1], 0u);
}

TEST(EspeakEngineDataTest, WithoutSpeechDataSpeechIsUnavailable) {
  testing::TestApplication();
  testing::TempFolder empty;
  // The folder exists but holds no speech data, unlike an empty DataPath, which means the
  // installed data.
  auto engine = MakeSystemSpeechEngine({.ToBuffer = true, .DataPath = empty.path().string()});
  EXPECT_FALSE(engine->Available());
  EXPECT_TRUE(engine->Voices().empty());
  EXPECT_FALSE(engine->Speak(u"Nothing."));
  TGadanie gadanie(nullptr, std::move(engine));
  EXPECT_FALSE(gadanie.Available);
  EXPECT_EQ(gadanie.VoiceCount(), 0);
}

TEST(WordsPerMinuteTest, RateScale) {
  EXPECT_EQ(WordsPerMinute(0), 175);
  EXPECT_EQ(WordsPerMinute(10), 450);  // 525 clamped
  EXPECT_EQ(WordsPerMinute(-10), 80);  // 58 clamped
  // 175 times the square root of 3 is 303.1, inside the limits, so only rounding applies.
  EXPECT_EQ(WordsPerMinute(5), 303);
}

}  // namespace
}  // namespace zendra
