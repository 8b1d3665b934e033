// The synchronous call of the worker threads in the program: queued under
// TInterfaceCalls' own lock; Qt only wakes the interface thread (a queued
// call on its event loop), which then runs the queue. Made on the interface
// thread after the application object; installed while it lives.
#pragma once

#include <QObject>
#include <memory>

#include "translator/common/interface_calls.h"

namespace zendra {

class TQtInterfaceCalls {
 public:
  TQtInterfaceCalls();
  ~TQtInterfaceCalls();
  TQtInterfaceCalls(const TQtInterfaceCalls&) = delete;
  TQtInterfaceCalls& operator=(const TQtInterfaceCalls&) = delete;

  TInterfaceCalls& Calls() { return *Calls_; }

 private:
  // Lives on the interface thread; a wake queued for it is dropped with it.
  std::unique_ptr<QObject> Context_;
  std::unique_ptr<TInterfaceCalls> Calls_;
};

}  // namespace zendra
