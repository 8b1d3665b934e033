// The host's side of the host-thread tests: the test's own thread is the
// interface thread, and serves the workers' synchronous calls while it waits
// for Done, as the controller's wait does.
#pragma once

#include <atomic>
#include <thread>

#include "addins/threads/custom_trans_thread2.h"
#include "translator/common/interface_calls.h"

namespace zendra::hosttest {

class THostCalls {
 public:
  THostCalls() { Queue.Install(); }
  ~THostCalls() { Queue.Uninstall(); }

  // Synchronous calls queued so far.
  std::atomic<int> Calls{0};
  TInterfaceCalls Queue{[this] { ++Calls; }};
  const std::thread::id HostThread = std::this_thread::get_id();

  // Starts Worker and serves its calls until it is Done.
  void Run(TCustomTransThread2& Worker) {
    Worker.Resume();
    Wait(Worker);
  }
  void Wait(TCustomTransThread2& Worker) {
    Queue.ServeUntil([&] { return Worker.Done.load(); });
  }
};

}  // namespace zendra::hosttest
