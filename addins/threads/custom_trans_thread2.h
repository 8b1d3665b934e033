// TCustomTransThread2: the step template of the add-ins' host threads.
//
// Execute runs, on the worker:
//   DoPrepare, CreateUtterances, DoStart, DoBeforeRun, DoRun, DoAfterRun;
// then, on every way out of those (return or exception):
//   Finished := true, DoFinish, FreeUtterances, DoCleanup;
// an exception of any step sets ErrorCode (1 out of memory, 2 any other) and
// runs DoError; it goes no further. Last, Done := true, which also wakes an
// interface thread waiting in TInterfaceCalls::ServeUntil. Done is set as
// well when the thread was terminated before it started, so a waiter never
// hangs.
//
// Use: make the worker (suspended, never freed by itself), set its inputs and
// events, Resume, wait for Done while serving the synchronous calls, then free
// it. Terminate (or Stop) asks it to end at its next check.
//
// Everything that touches a host object, a window or an event handler runs
// through Synchronize, on the interface thread. A worker with members of its
// own ends the run in its destructor (`StopAndWait();`), before they go.
#pragma once

#include <atomic>
#include <functional>

#include "translator/common/custom_trans_thread.h"

namespace zendra {

// Error codes only the host workers set.
inline constexpr int kTransErrorHostFailed = 3;      // counting the host's items threw
inline constexpr int kTransErrorNoHostInterface = 4;  // the host object lacks the interface

class TCustomTransThread2;

// (Sender, Min, Max, Position); always called on the interface thread.
using TTransProgressEvent = std::function<void(TCustomTransThread2& Sender, int Min, int Max,
                                               int Position)>;

class TCustomTransThread2 : public TCustomTransThread {
 public:
  // The settings snapshot and dictionary objects are taken as the base takes
  // them.
  using TCustomTransThread::TCustomTransThread;
  ~TCustomTransThread2() override;

  // Set before Resume.
  TTransProgressEvent OnProgressStart;
  TTransProgressEvent OnProgress;

  // The values handed to the events.
  int ProgressMin = 0;
  int ProgressMax = 0;
  int ProgressPosition = 0;

  // The last step of the run; the caller may free the object after it.
  std::atomic<bool> Done{false};
  // The work steps have ended, normally or by an exception (not
  // TBaseThread::Finished, which means Execute has left).
  std::atomic<bool> Finished{false};
  // kTransErrorNone, ...OutOfMemory, ...Other, ...HostFailed, ...NoHostInterface.
  std::atomic<int> ErrorCode{kTransErrorNone};

  // Call OnProgressStart / OnProgress with the progress values when set; both
  // run through the synchronous call.
  void FireProgressStart();
  void FireProgress();

 protected:
  void Execute() override;
  void DoTerminate() override;

  // Ends the run and waits for it, serving interface calls meanwhile on the
  // interface thread.
  void StopAndWait();

  // The steps, in the order Execute runs them.
  virtual void DoPrepare() = 0;
  virtual void DoStart() = 0;
  virtual void DoBeforeRun() = 0;
  virtual void DoRun() = 0;
  virtual void DoAfterRun() = 0;
  virtual void DoFinish() = 0;
  virtual void DoCleanup() = 0;
  virtual void DoError() = 0;

 private:
  void RunSteps();
  void SetDone();
};

}  // namespace zendra
