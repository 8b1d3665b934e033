// TInterfaceCalls: the synchronous call of the worker threads, served by one
// interface thread.
//
// A worker's call is queued under the object's own mutex and the worker
// sleeps on a condition variable until the interface thread has run it; an
// exception of the call is handed back to the worker. The interface thread
// runs queued calls in ServePending, which the window library's event loop
// calls after Wake asked it to (translator/synchronize_qt.h); a call made on
// the interface thread itself runs in place. The window library only wakes
// the interface thread: every hand-over of data goes through this object's
// own lock, which ThreadSanitizer sees.
//
// The interface thread must not block on a worker that may be inside a call;
// where it has to wait for a worker (freeing one that still runs) it uses
// ServeUntil, which keeps serving calls meanwhile.
#pragma once

#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>

namespace zendra {

class TInterfaceCalls {
 public:
  // Wake is called from worker threads, once for each queued call; it must
  // make the interface thread call ServePending soon. Notified, when given,
  // is called by Notify on the notifying thread, for an interface thread that
  // waits in an event loop of its own rather than in ServeUntil. The
  // constructing thread is the interface thread.
  explicit TInterfaceCalls(std::function<void()> Wake, std::function<void()> Notified = nullptr);
  // Uninstalls itself when installed. No worker may be inside Call then.
  ~TInterfaceCalls();
  TInterfaceCalls(const TInterfaceCalls&) = delete;
  TInterfaceCalls& operator=(const TInterfaceCalls&) = delete;

  // Becomes (stops being) the synchronous call of every TBaseThread.
  void Install();
  void Uninstall();
  // The object installed now; nullptr when none.
  static TInterfaceCalls* Installed();

  bool OnInterfaceThread() const { return std::this_thread::get_id() == InterfaceThread_; }
  // Runs Method on the interface thread and returns when it is done,
  // rethrowing its exception.
  void Call(const std::function<void()>& Method);
  // Interface thread: runs every queued call, none while the calls are held.
  void ServePending();
  // Interface thread: serves calls until Done() is true, held or not. Done
  // is tested whenever a call was served or Notify was called; whoever
  // changes what it reads calls Notify afterwards.
  void ServeUntil(const std::function<bool()>& Done);
  // Interface thread: while held (Hold more often than Release), a worker's
  // call waits in the queue, so the worker stops at its next one; the last
  // Release has the queue served again.
  void Hold();
  void Release();
  // Any thread.
  void Notify();

 private:
  struct TPending {
    const std::function<void()>* Method;
    std::exception_ptr Error;
    bool Done = false;
  };

  // Runs every queued call.
  void ServeQueued();

  const std::thread::id InterfaceThread_;
  const std::function<void()> Wake_;
  const std::function<void()> Notified_;
  std::mutex Lock_;
  std::condition_variable Changed_;  // a call was queued or done, or Notify
  std::deque<TPending*> Queue_;
  bool Installed_ = false;
  int Held_ = 0;  // interface thread only
};

// Holds the installed calls (if any) for its scope.
class THeldInterfaceCalls {
 public:
  THeldInterfaceCalls() : calls_(TInterfaceCalls::Installed()) {
    if (calls_ != nullptr) calls_->Hold();
  }
  ~THeldInterfaceCalls() {
    if (calls_ != nullptr) calls_->Release();
  }
  THeldInterfaceCalls(const THeldInterfaceCalls&) = delete;
  THeldInterfaceCalls& operator=(const THeldInterfaceCalls&) = delete;

 private:
  TInterfaceCalls* const calls_;
};

// True on the interface thread of the installed calls, and whenever none is
// installed (calls then run in place, on whatever thread makes them).
bool OnInterfaceThreadOrUnserved();

}  // namespace zendra
