// The step template: the order of the steps, the clean-up on every way out,
// the error codes and Done as the very last step.
#include "addins/threads/custom_trans_thread2.h"

#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "host_calls.h"
#include "stub_engine.h"
#include "test_analyser.h"

namespace zendra {
namespace {

// Records each step with what it sees; a step named in ThrowIn throws.
class TRecordingThread : public TCustomTransThread2 {
 public:
  TRecordingThread() : TCustomTransThread2(kLangEnglish, kLangPolish, nullptr) {}
  // Waits here and not in a base destructor: once this destructor has finished, Steps is gone and
  // the overrides below can no longer be reached, while the thread might still be calling them.
  ~TRecordingThread() override { StopAndWait(); }

  // Left empty it matches no step, so nothing throws and Throw may stay unset.
  std::string ThrowIn;
  std::function<void()> Throw;
  std::vector<std::string> Steps;

 private:
  // Logs before it throws, so a failing step still appears in Steps. Seen is whether the thread's
  // state was as expected at that point; if not, the name gets a "?", as in "finish?" when there
  // is no list.
  void Step(const std::string& Name, bool Seen = true) {
    Steps.push_back(Name + (Seen ? "" : "?"));
    if (Name == ThrowIn) Throw();
  }
  bool HasList() const { return Utterances != nullptr; }

  void DoPrepare() override { Step("prepare", !HasList()); }
  void DoStart() override { Step("start", HasList()); }
  void DoBeforeRun() override { Step("before"); }
  void DoRun() override { Step("run", HasList() && !Finished); }
  void DoAfterRun() override { Step("after", !Finished); }
  // Finish still has the utterance list at hand, with Finished already set. The list is freed
  // between this step and the clean-up, which expects it gone.
  void DoFinish() override { Step("finish", Finished && HasList() && !Done); }
  void DoCleanup() override { Step("cleanup", !HasList()); }
  // The code becomes part of the entry, such as "error 2". Done must still be unset, because
  // whoever waits for it may take the run as over.
  void DoError() override { Step("error " + std::to_string(ErrorCode.load()), !HasList() && !Done); }
};

TEST(StepTemplateTest, StepsRunInOrderAndCleanUpOnEveryWayOut) {
  utttest::UseWorkingMode(EngPolInternet);
  enginestub::TStubEngine engine;
  using Steps = std::vector<std::string>;
  const Steps all = {"prepare", "start", "before", "run", "after", "finish", "cleanup"};
  struct Case {
    const char* ThrowIn;
    std::function<void()> Throw;
    // 1 stands for std::bad_alloc, 2 for any other exception, including a thrown int that does not
    // derive from std::exception.
    int Code;
    Steps Expected;
  };
  const auto noMemory = [] { throw std::bad_alloc(); };
  const auto other = [] { throw std::runtime_error("host failed"); };
  // When "run" throws, "after" is left out but "finish" and "cleanup" still follow, and the error
  // step comes last. When "finish" itself throws, "cleanup" is skipped; the error entry without a
  // "?" shows that the list was freed all the same.
  const Case cases[] = {
      {"", nullptr, 0, all},
      {"run", noMemory, 1, {"prepare", "start", "before", "run", "finish", "cleanup", "error 1"}},
      {"run", other, 2, {"prepare", "start", "before", "run", "finish", "cleanup", "error 2"}},
      {"run", [] { throw 7; }, 2, {"prepare", "start", "before", "run", "finish", "cleanup", "error 2"}},
      // The list does not exist yet; the clean-up still runs.
      {"prepare", other, 2, {"prepare", "finish?", "cleanup", "error 2"}},
      // A failing clean-up still frees the list and is the run's failure.
      {"finish", noMemory, 1, {"prepare", "start", "before", "run", "after", "finish", "error 1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.ThrowIn) + " " + std::to_string(c.Code));
    hosttest::THostCalls host;
    TRecordingThread thread;
    thread.ThrowIn = c.ThrowIn;
    thread.Throw = c.Throw;
    host.Run(thread);
    EXPECT_TRUE(thread.Done);
    EXPECT_TRUE(thread.Finished);
    EXPECT_EQ(thread.ErrorCode, c.Code);
    EXPECT_EQ(thread.Steps, c.Expected);
    EXPECT_EQ(thread.Utterances, nullptr);
    // The exception went no further.
    EXPECT_EQ(thread.FatalException(), nullptr);
  }
}

// No stub engine is created here, unlike in the other tests. The run fails between "prepare" and
// "start", so "finish" is called without a list and is logged as "finish?".
TEST(StepTemplateTest, WithoutAnAnalyserTheRunEndsAfterItsPreparation) {
  utttest::UseWorkingMode(EngPolInternet);
  hosttest::THostCalls host;
  TRecordingThread thread;
  host.Run(thread);
  EXPECT_EQ(thread.ErrorCode, 2);
  EXPECT_EQ(thread.Steps, (std::vector<std::string>{"prepare", "finish?", "cleanup", "error 2"}));
  EXPECT_TRUE(thread.Done);
}

// Unlike a failed run, this one leaves Finished unset and calls neither the clean-up nor the error
// step. Only Done tells that the thread is through.
TEST(StepTemplateTest, ATerminationBeforeTheStartRunsNoStepAndStillSetsDone) {
  utttest::UseWorkingMode(EngPolInternet);
  enginestub::TStubEngine engine;
  hosttest::THostCalls host;
  TRecordingThread thread;
  thread.Terminate();
  host.Run(thread);
  EXPECT_TRUE(thread.Done);
  EXPECT_TRUE(thread.Steps.empty());
  EXPECT_FALSE(thread.Finished);
}

}  // namespace
}  // namespace zendra
