#include "addins/threads/custom_trans_thread2.h"

#include <exception>

#include "translator/common/interface_calls.h"

namespace zendra {

TCustomTransThread2::~TCustomTransThread2() { StopAndWait(); }

void TCustomTransThread2::FireProgressStart() {
  Synchronize([this] {
    if (OnProgressStart) OnProgressStart(*this, ProgressMin, ProgressMax, ProgressPosition);
  });
}

void TCustomTransThread2::FireProgress() {
  Synchronize([this] {
    if (OnProgress) OnProgress(*this, ProgressMin, ProgressMax, ProgressPosition);
  });
}

void TCustomTransThread2::Execute() {
  const auto scope = UseOwnDictionaries();
  try {
    RunSteps();
  } catch (...) {
    ErrorCode = ErrorCodeOf(std::current_exception());
    try {
      DoError();
    } catch (...) {
      // The run is over either way; Done must still follow.
    }
  }
  SetDone();
}

void TCustomTransThread2::RunSteps() {
  // The clean-up steps run after the work also when it threw; an exception
  // of the clean-up itself counts as the run's failure, and the utterance
  // list is freed in any case.
  const auto cleanUp = [this] {
    Finished = true;
    try {
      DoFinish();
    } catch (...) {
      FreeUtterances();
      throw;
    }
    FreeUtterances();
    DoCleanup();
  };
  try {
    DoPrepare();
    CreateUtterances();
    DoStart();
    DoBeforeRun();
    DoRun();
    DoAfterRun();
  } catch (...) {
    cleanUp();
    throw;
  }
  cleanUp();
}

void TCustomTransThread2::SetDone() {
  if (Done.exchange(true)) return;
  if (TInterfaceCalls* calls = TInterfaceCalls::Installed()) calls->Notify();
}

void TCustomTransThread2::DoTerminate() {
  TCustomTransThread::DoTerminate();
  // Terminated before it started: Execute never ran.
  SetDone();
}

void TCustomTransThread2::StopAndWait() {
  Stop();
  WaitForEnd();
  WaitFor();
}

}  // namespace zendra
