// The spelling and the joining threads stopped at random points, with the
// window's look-ups and the user's answers coming from other threads. Run
// in a ThreadSanitizer build ("tsan" label).
#include <gtest/gtest.h>

#include <QApplication>
#include <QProgressBar>
#include <QTextEdit>
#include <chrono>
#include <random>
#include <thread>
#include <vector>

#include "configuration/settings.h"
#include "dictionaries/dictionary_set.h"
#include "dictionaries/line_codec.h"
#include "foundation/rich/rich_edit.h"
#include "foundation/ui/tests/qt_application.h"
#include "test_analyser.h"
#include "translator/join_lines_thread.h"
#include "translator/spelling_thread.h"
#include "translator/synchronize_qt.h"

namespace zendra {
namespace {

// Runs the spelling thread and the joining thread for 50 cycles each and ends them at a random
// moment, so that a race between Stop, the user's answers and the dictionary look-ups has many
// chances to show. The fixture gives the program a three-word main dictionary and puts the
// settings back afterwards. Each cycle starts a run, stops it, waits for its end, joins the helper
// threads and only then lets the objects go. The generator has a fixed seed, so the sequence of
// random numbers is the same in every run of a test.
class SpellingTsanTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::TestApplication();
    utttest::UseWorkingMode(EngPol);
    saved_ = Settings();
    // Every question gets 6 at once, so no cycle waits for a user.
    Settings().WindowHooks.Ask = [](std::u16string_view, int, int) { return 6; };
    TDictionarySet& program = ProgramDictionaries();
    program.ConfigureDictionaryCharSets();
    program.MainDictionary.SetLines(&program.ForeignMainLines);
    program.ForeignMainLines.Edit([&](TLineList::TEditor& e) {
      for (const char* line : {"cat_#1 kot", "dog_#1 pies", "house_#1 dom"})
        e.Add(EncodeDictLine(line, program.MainDictionary.KeyVariant));
    });
  }
  void TearDown() override {
    TDictionarySet& program = ProgramDictionaries();
    // The dictionary lets go of the lines before they are cleared, as SetUp made it point at them.
    program.MainDictionary.SetLines(nullptr);
    program.ForeignMainLines.Clear();
    static_cast<TSettingValues&>(Settings()) = saved_;
  }

  TSettingValues saved_;
  TQtInterfaceCalls calls_;
  std::mt19937 random_{91};
};

// Answers each word from a thread of its own and looks words up in the
// window's dictionary objects meanwhile.
class TAnsweringAsker : public TSpellingAsker {
 public:
  // A std::thread destroyed while joinable ends the program, and the answering threads use this
  // object, so they are joined first.
  ~TAnsweringAsker() override { JoinAll(); }
  // Shown goes up before the tests below, so words count from 1 and a StopAtWord of -1 matches
  // none. The remainder by 4 rotates the answers: word 5 sends kind 1, word 8 sends kind 0.
  void ShowWord(const std::string&, int) override {
    int index = -1;
    ProgramDictionaries().MainDictionary.FindHeadword("dog", index);
    ++Shown;
    if (Shown == StopAtWord) {
      Thread->UserAction(TSprawdzPisownieThread::kClose, {});
      return;
    }
    const int kind = Shown % 4;
    answering_.emplace_back([this, kind] {
      Thread->UserAction(kind, kind >= TSprawdzPisownieThread::kChange ? "cat" : "");
    });
  }
  void SuggestionsWaiting() override { Thread->TakeSuggestions(); }
  QObject* Receiver() override { return &receiver_; }
  void JoinAll() {
    for (std::thread& t : answering_) t.join();
    answering_.clear();
  }

  TSprawdzPisownieThread* Thread = nullptr;
  int Shown = 0;
  int StopAtWord = -1;

 private:
  QObject receiver_;
  std::vector<std::thread> answering_;
};

TEST_F(SpellingTsanTest, SpellingRunsStoppedAtRandomPoints) {
  int asked = 0;
  for (int cycle = 0; cycle < 50; ++cycle) {
    SCOPED_TRACE(cycle);
    QTextEdit editor;
    QString text;
    for (int p = 0; p < 12; ++p) text += QStringLiteral("the cat sat on a dgo in the hause.\r");
    editor.setPlainText(text);
    TAnsweringAsker asker;
    TSprawdzPisownieThread run(asker, &editor);
    // Must be set before Resume, as ShowWord answers through this pointer.
    asker.Thread = &run;
    const bool fromOtherThread = cycle % 2 == 0;
    // Odd cycles close the run from inside ShowWord at word 1 to 30; even ones call Stop from
    // another thread after less than 30 ms.
    if (!fromOtherThread) asker.StopAtWord = std::uniform_int_distribution<int>(1, 30)(random_);
    run.Resume();
    std::thread stopper;
    if (fromOtherThread) {
      const auto delay = std::chrono::microseconds(random_() % 30000);
      stopper = std::thread([&run, delay] {
        std::this_thread::sleep_for(delay);
        run.Stop();
      });
    }
    run.WaitForEnd();
    if (stopper.joinable()) stopper.join();
    // The answering threads call into run, which is destroyed before asker, so leaving the join to
    // the asker's destructor would be too late.
    asker.JoinAll();
    QApplication::processEvents();
    asked += asker.Shown;
  }
  // Without a single word shown, the cycles would have exercised no answers.
  EXPECT_GT(asked, 0);
}

TEST_F(SpellingTsanTest, JoiningRunsStoppedAtRandomPoints) {
  for (int cycle = 0; cycle < 50; ++cycle) {
    SCOPED_TRACE(cycle);
    QTextEdit editor;
    QString text;
    for (int line = 0; line < 3000; ++line) text += QStringLiteral("a line of text\r");
    editor.setPlainText(text);
    QProgressBar bar;
    TUsunZnakiThread run(&editor, &bar);
    run.Resume();
    const auto delay = std::chrono::microseconds(random_() % 5000);
    std::thread stopper([&run, delay] {
      std::this_thread::sleep_for(delay);
      run.Stop();
    });
    run.WaitForEnd();
    stopper.join();
    int from = 0, to = 0;
    // The edits are read only after the thread has ended, however far it got.
    ApplyJoins(editor, run.Edits, from, to);
    const QString joined = PaneText(*editor.document());
    EXPECT_EQ(joined.size(), text.size());
    // Each edit takes away one break and keeps the length: 10 edits leave 2990 breaks.
    EXPECT_EQ(static_cast<int>(joined.count(u'\r')), 3000 - static_cast<int>(run.Edits.size()));
  }
}

}  // namespace
}  // namespace zendra
