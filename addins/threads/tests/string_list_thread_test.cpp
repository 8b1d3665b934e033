// The text translator and the item loop, through the string-list worker:
// lines translated in place, progress, host calls on the host's thread,
// termination between items, the per-word hook and the output of words the
// code page cannot hold, nested and archived utterances.
#include "addins/threads/trans_thread_lines.h"

#include <gtest/gtest.h>

#include <new>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "host_calls.h"
#include "stub_engine.h"
#include "test_analyser.h"
#include "utterance/utterance_list.h"
#include "utterance/word_list.h"

namespace zendra {
namespace {

using TProgress = std::tuple<int, int, int>;

// The event handlers fill plain vectors without a lock, which relies on their being called on the
// host's thread; OffHost counts the calls that were not.
class StringListThreadTest : public ::testing::Test {
 protected:
  void SetUp() override { utttest::UseWorkingMode(EngPolInternet); }

  // A worker whose events record their values and thread.
  template <typename T = TTransThreadStringList>
  std::unique_ptr<T> Worker() {
    auto worker = std::make_unique<T>(kLangEnglish, kLangPolish, nullptr);
    worker->OnProgressStart = [this](TCustomTransThread2&, int Min, int Max, int Position) {
      Starts.emplace_back(Min, Max, Position);
      // The comparison adds 1 for a call on a foreign thread and 0 otherwise, so the test can
      // check one number at its end.
      OffHost += std::this_thread::get_id() != host.HostThread;
    };
    worker->OnProgress = [this](TCustomTransThread2&, int Min, int Max, int Position) {
      Progress.emplace_back(Min, Max, Position);
      OffHost += std::this_thread::get_id() != host.HostThread;
    };
    return worker;
  }

  enginestub::TStubEngine engine{{{"ab", "AB"}, {"cd", "CD"}, {"ef", "EF"}}};
  hosttest::THostCalls host;
  std::vector<TProgress> Starts;
  std::vector<TProgress> Progress;
  int OffHost = 0;
};

TEST_F(StringListThreadTest, LinesAreTranslatedInPlaceWithProgressPerLine) {
  struct Case {
    const char* Name;
    // Tells a worker whose Lines was never set from one with an empty list. Both must end without
    // an error and with no items.
    bool HasList;
    TWideStringList Lines;
    TWideStringList Expected;
    // Minimum, maximum and position, reported after each line: for two lines (0, 2, 1) and then
    // (0, 2, 2). A blank line is reported too.
    std::vector<TProgress> Progress;
  };
  const Case cases[] = {
      {"no list", false, {}, {}, {}},
      {"empty list", true, {}, {}, {}},
      {"two lines", true, {u"ab", u"cd ef."}, {u"AB", u"CD EF."}, {{0, 2, 1}, {0, 2, 2}}},
      {"blank and unknown", true, {u"", u" zz ab "}, {u"", u" zz AB "}, {{0, 2, 1}, {0, 2, 2}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    // The cases share the fixture, so whatever it records is cleared before each run.
    Starts.clear();
    Progress.clear();
    engine.Analysed = 0;
    host.Calls = 0;
    // The worker writes into the list it is given, so it gets a copy and the case keeps its input.
    // The copy is declared before the worker and outlives it.
    TWideStringList lines = c.Lines;
    auto worker = Worker();
    if (c.HasList) worker->Lines = &lines;
    host.Run(*worker);
    EXPECT_EQ(worker->ErrorCode, 0);
    EXPECT_EQ(lines, c.Expected);
    const int count = static_cast<int>(c.Lines.size());
    EXPECT_EQ(worker->ItemCount, count);
    EXPECT_TRUE(worker->ZeroBased);
    // The start is reported exactly once, even with nothing to do: (0, 0, 0).
    EXPECT_EQ(Starts, (std::vector<TProgress>{{0, count, 0}}));
    EXPECT_EQ(Progress, c.Progress);
    if (count == 0) {
      // Counted and progress started; nothing read.
      EXPECT_EQ(host.Calls, 2);
      EXPECT_TRUE(worker->WideOutput.empty());
      EXPECT_EQ(engine.Analysed, 0);
    }
  }
  EXPECT_EQ(OffHost, 0);
}

// The 8-bit output is the last item's, of all its utterances.
TEST_F(StringListThreadTest, AnEightBitListStaysEightBit) {
  TAnsiStringList lines = {"ab cd", "zz! ab cd? ef"};
  auto worker = Worker();
  worker->Lines = &lines;
  host.Run(*worker);
  EXPECT_EQ(lines, (TAnsiStringList{"AB CD", "zz! AB CD? EF"}));
  // Nothing of the first line's "AB CD" is left in it: the output starts anew with each item.
  EXPECT_EQ(worker->UtteranceOutput, "zz! AB CD? EF");
}

TEST_F(StringListThreadTest, ATerminationKeepsTheLinesNotWrittenYet) {
  // Stopped during the analysis of the second line: the first stays
  // translated, the second and third as they were.
  TWideStringList lines = {u"ab", u"cd", u"ef"};
  auto worker = Worker();
  worker->Lines = &lines;
  engine.OnAnalyse = [&](TCustomWypowiedzenie& u) {
    // The first word identifies the line, so only the analysis of "cd" asks for the stop.
    if (u.Words().GetWord(0).Form == "cd") worker->Terminate();
  };
  host.Run(*worker);
  // The hook refers to the local worker, which is destroyed before the engine.
  engine.OnAnalyse = nullptr;
  EXPECT_EQ(lines, (TWideStringList{u"AB", u"cd", u"ef"}));
  // The interrupted line reports no progress, and a requested stop is not an error: the code stays
  // 0.
  EXPECT_EQ(Progress, (std::vector<TProgress>{{0, 3, 1}}));
  EXPECT_EQ(worker->ErrorCode, 0);
  EXPECT_TRUE(worker->Done);
}

// The failure comes while the second line's translation is generated, so the first line is already
// written and stays. The codes match those of the step template: 1 for lack of memory, 2 for the
// rest.
TEST_F(StringListThreadTest, EngineFailuresEndTheRunWithTheirCode) {
  struct Case {
    const char* Name;
    std::function<void()> Fail;
    int Code;
  };
  const Case cases[] = {
      {"out of memory", [] { throw std::bad_alloc(); }, 1},
      {"other", [] { throw std::runtime_error("broken"); }, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    TWideStringList lines = {u"ab", u"cd"};
    auto worker = Worker();
    worker->Lines = &lines;
    engine.OnGenerate = [&](TCustomWypowiedzenie& u) {
      if (u.Words().GetWord(0).Form == "cd") c.Fail();
    };
    host.Run(*worker);
    EXPECT_EQ(worker->ErrorCode, c.Code);
    // A failed run is still finished in order, and its utterance list is freed.
    EXPECT_TRUE(worker->Finished);
    EXPECT_EQ(worker->Utterances, nullptr);
    EXPECT_EQ(lines, (TWideStringList{u"AB", u"cd"}));
  }
  engine.OnGenerate = nullptr;
}

// Records what the hook sees.
class TWordHookThread : public TTransThreadStringList {
 public:
  using TTransThreadStringList::TTransThreadStringList;
  // Waits while the override and the two vectors below still exist, as the running thread uses
  // them.
  ~TWordHookThread() override { StopAndWait(); }
  std::vector<std::u16string> Seen;
  std::vector<std::thread::id> Threads;

 protected:
  void DoWordDone() override {
    // Takes a copy, because the output grows with each word and starts again with the next line:
    // "AB", "AB CD", then "EF".
    Seen.push_back(WideOutput);
    Threads.push_back(std::this_thread::get_id());
  }
};

// Calls to the host's thread are what is counted. For six words the plain worker makes 9 calls;
// with one call per word it would be 14.
TEST_F(StringListThreadTest, OnlyAWorkerWithAWordHookPaysACallPerWord) {
  TWideStringList lines = {u"ab cd ef", u"ab cd ef"};
  auto plain = Worker();
  plain->Lines = &lines;
  host.Run(*plain);
  // Count, progress start, then read, write and progress per line; the
  // empty hook is reached once.
  EXPECT_EQ(host.Calls, 2 + 3 * 2 + 1);

  host.Calls = 0;
  lines = {u"ab cd", u"ef"};
  auto hooked = Worker<TWordHookThread>();
  hooked->Lines = &lines;
  host.Run(*hooked);
  // Here the hook is overridden, so each of the three words costs a call: 2 + 6 + 3 = 11.
  EXPECT_EQ(host.Calls, 2 + 3 * 2 + 3);
  EXPECT_EQ(hooked->Seen, (std::vector<std::u16string>{u"AB", u"AB CD", u"EF"}));
  for (std::thread::id id : hooked->Threads) EXPECT_EQ(id, host.HostThread);
}

TEST_F(StringListThreadTest, OutputKeepsForeignCharactersNestedAndArchivedText) {
  struct Case {
    const char* Name;
    std::u16string Line;
    // Changes the utterance at the moment its translation is generated; an empty function leaves
    // it as it is.
    std::function<void(TCustomWypowiedzenie&)> Generate;
    std::u16string Expected;
  };
  const Case cases[] = {
      // No byte of the code page holds them: written as the source had them.
      {"foreign", u"ab \u65E5\u672C cd", nullptr, u"AB \u65E5\u672C CD"},
      {"nested", u"ab cd ef",
       [this](TCustomWypowiedzenie& u) {
         // Hangs an utterance of its own on the second word, "cd". Its text comes out straight
         // after that word, with its brackets and no blank between: "CD(AB)".
         TWypowiedzenia& nested = u.Words().GetWord(1).CreateNestedUtterances();
         TCustomWypSlowa& words = nested.GetItem(nested.Add())->Words();
         words.AddWord("ab", "(", ")", u"ab", 0, 3, 5, {});
         // The word was added after the line had been analysed, so it is passed to the engine here
         // by hand.
         engine.AnalyseWord(words.GetWord(0));
       },
       u"AB CD(AB) EF"},
      {"archived", u"ab cd",
       [](TCustomWypowiedzenie& u) {
         // With the flag set the stored text is the output. All words are removed as well, so
         // "Stored." cannot have been put together from them.
         u.Archived = true;
         u.ArchivedTranslation = "Stored.";
         while (u.Words().WordCount() > 0) u.Words().DeleteWord(0);
       },
       u"Stored."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    TWideStringList lines = {c.Line};
    auto worker = Worker();
    worker->Lines = &lines;
    engine.OnGenerate = c.Generate;
    host.Run(*worker);
    EXPECT_EQ(worker->ErrorCode, 0);
    EXPECT_EQ(lines.front(), c.Expected);
  }
  engine.OnGenerate = nullptr;
}

}  // namespace
}  // namespace zendra
