// The interface-thread call queue: calls run on the interface thread, their
// exceptions reach the caller, calls on the interface thread run in place,
// ServeUntil keeps serving while it waits, and held calls wait.
#include "translator/common/interface_calls.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>

#include "foundation/base_thread.h"

namespace zendra {
namespace {

TEST(InterfaceCallsTest, WorkerCallsRunOnTheInterfaceThreadAndPassExceptionsBack) {
  std::atomic<int> wakes{0};
  std::atomic<int> notified{0};
  TInterfaceCalls calls([&] { ++wakes; }, [&] { ++notified; });
  calls.Install();
  const std::thread::id interface = std::this_thread::get_id();
  std::atomic<bool> done{false};
  std::thread::id ranOn;
  bool thrown = false;
  std::thread worker([&] {
    SynchronizeCall([&] { ranOn = std::this_thread::get_id(); });
    try {
      SynchronizeCall([] { throw std::runtime_error("window failed"); });
    } catch (const std::runtime_error&) {
      thrown = true;
    }
    done = true;
    calls.Notify();
  });
  calls.ServeUntil([&] { return done.load(); });
  worker.join();
  EXPECT_EQ(ranOn, interface);
  EXPECT_TRUE(thrown);
  EXPECT_EQ(wakes, 2);     // one per queued call
  EXPECT_EQ(notified, 1);  // the Notify only
  EXPECT_EQ(TInterfaceCalls::Installed(), &calls);
  calls.Uninstall();
  EXPECT_EQ(TInterfaceCalls::Installed(), nullptr);
}

TEST(InterfaceCallsTest, ACallOnTheInterfaceThreadRunsInPlace) {
  TInterfaceCalls calls([] { FAIL() << "nothing to wake"; });
  calls.Install();
  int ran = 0;
  SynchronizeCall([&] { ++ran; });
  EXPECT_EQ(ran, 1);
  EXPECT_TRUE(OnInterfaceThreadOrUnserved());
}

TEST(InterfaceCallsTest, HeldCallsWaitUntilTheLastReleaseWakesTheQueueAgain) {
  std::atomic<int> wakes{0};
  TInterfaceCalls calls([&] { ++wakes; });
  calls.Install();
  std::atomic<bool> ran{false};
  calls.Hold();
  calls.Hold();
  std::thread worker([&] { SynchronizeCall([&] { ran = true; }); });
  while (wakes.load() == 0) std::this_thread::yield();
  calls.ServePending();
  calls.Release();
  calls.ServePending();
  EXPECT_FALSE(ran);
  EXPECT_EQ(wakes, 1);
  calls.Release();
  EXPECT_EQ(wakes, 2) << "the released queue asks to be served";
  calls.ServePending();
  worker.join();
  EXPECT_TRUE(ran);
  calls.Release();  // one too many: nothing happens
  EXPECT_EQ(wakes, 2);
  calls.Uninstall();
}

TEST(InterfaceCallsTest, WithoutInstalledCallsEveryThreadCountsAsServed) {
  bool served = false;
  std::thread([&] { served = OnInterfaceThreadOrUnserved(); }).join();
  EXPECT_TRUE(served);
}

}  // namespace
}  // namespace zendra
