/*
 * Passes calls from worker threads to one interface thread and sends their exceptions back. Call
 * queues a pointer and sleeps; ServeQueued, reached through ServePending or ServeUntil, runs the
 * method and marks it done. Lock_ guards the queue and the Done marks, and one condition variable
 * serves both sides, so each waiter tests its own condition again.
 */
#include "translator/common/interface_calls.h"

#include <atomic>
#include <utility>

#include "foundation/base_thread.h"

namespace zendra {
namespace {

std::atomic<TInterfaceCalls*> installed{nullptr};

}  // namespace

TInterfaceCalls::TInterfaceCalls(std::function<void()> Wake, std::function<void()> Notified)
    : InterfaceThread_(std::this_thread::get_id()),
      Wake_(std::move(Wake)),
      Notified_(std::move(Notified)) {}

TInterfaceCalls::~TInterfaceCalls() { Uninstall(); }

void TInterfaceCalls::Install() {
  Installed_ = true;
  installed.store(this);
  SetSynchronizeHook([this](const std::function<void()>& method) { Call(method); });
}

void TInterfaceCalls::Uninstall() {
  if (!Installed_) return;
  Installed_ = false;
  SetSynchronizeHook(nullptr);
  TInterfaceCalls* self = this;
  installed.compare_exchange_strong(self, nullptr);
}

TInterfaceCalls* TInterfaceCalls::Installed() { return installed.load(); }

void TInterfaceCalls::Call(const std::function<void()>& Method) {
  if (OnInterfaceThread()) {
    Method();
    return;
  }
  // The queue holds only a pointer to this local, which stays valid because Call does not return
  // before Done is set.
  TPending call{&Method, nullptr};
  {
    std::lock_guard lock(Lock_);
    Queue_.push_back(&call);
  }
  Changed_.notify_all();  // an interface thread in ServeUntil
  if (Wake_) Wake_();
  std::unique_lock lock(Lock_);
  Changed_.wait(lock, [&] { return call.Done; });
  if (call.Error) std::rethrow_exception(call.Error);
}

void TInterfaceCalls::ServePending() {
  if (Held_ == 0) ServeQueued();
}

void TInterfaceCalls::Hold() { ++Held_; }

void TInterfaceCalls::Release() {
  // After two Holds the first Release goes from 2 to 1 and returns; a surplus one finds 0 and
  // changes nothing.
  if (Held_ == 0 || --Held_ != 0) return;
  bool waiting = false;
  {
    std::lock_guard lock(Lock_);
    waiting = !Queue_.empty();
  }
  if (waiting && Wake_) Wake_();
}

void TInterfaceCalls::ServeQueued() {
  for (;;) {
    TPending* call = nullptr;
    {
      std::lock_guard lock(Lock_);
      if (Queue_.empty()) return;
      call = Queue_.front();
      Queue_.pop_front();
    }
    // The method runs with Lock_ free, so other workers can queue calls meanwhile.
    try {
      (*call->Method)();
    } catch (...) {
      call->Error = std::current_exception();
    }
    {
      std::lock_guard lock(Lock_);
      // Once Done is set and the lock released, the worker may return and its TPending vanish, so
      // nothing may touch call afterwards.
      call->Done = true;
    }
    Changed_.notify_all();
  }
}

void TInterfaceCalls::ServeUntil(const std::function<bool()>& Done) {
  for (;;) {
    ServeQueued();
    std::unique_lock lock(Lock_);
    if (Done()) return;
    Changed_.wait(lock, [&] { return !Queue_.empty() || Done(); });
    // The wait ended with nothing queued, so Done() was true.
    if (Queue_.empty()) return;
  }
}

void TInterfaceCalls::Notify() {
  { std::lock_guard lock(Lock_); }
  Changed_.notify_all();
  if (Notified_) Notified_();
}

bool OnInterfaceThreadOrUnserved() {
  TInterfaceCalls* calls = TInterfaceCalls::Installed();
  return calls == nullptr || calls->OnInterfaceThread();
}

}  // namespace zendra
