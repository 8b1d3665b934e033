// Host threads started and stopped at random points, while the host's thread
// serves their calls. Run in a ThreadSanitizer build ("tsan" label).
#include <gtest/gtest.h>

#include <chrono>
#include <random>
#include <thread>

#include "addins/threads/trans_thread_html.h"
#include "addins/threads/trans_thread_lines.h"
#include "host_calls.h"
#include "stub_engine.h"
#include "test_analyser.h"

namespace zendra {
namespace {

TEST(HostThreadsTsanTest, FiftyStartsAndStopsAtRandomPoints) {
  utttest::UseWorkingMode(EngPolInternet);
  enginestub::TStubEngine engine{{{"ab", "AB"}, {"cd", "CD"}, {"ef", "EF"}}};
  hosttest::THostCalls host;
  // The fixed seed repeats the same choices in each run; only the timing of the threads differs.
  std::mt19937 random(94);
  for (int cycle = 0; cycle < 50; ++cycle) {
    SCOPED_TRACE(cycle);
    const bool html = cycle % 2 == 1;
    TWideStringList lines(40, u"ab cd. ef ab.");
    std::u16string page;
    for (int i = 0; i < 40; ++i) page += u"<p class=\"x\">ab cd. <b>ef</b> ab.</p>\r\n";
    std::unique_ptr<TCustomTransThread2> worker;
    if (html) {
      auto w = std::make_unique<TTransThreadHTML>(kLangEnglish, kLangPolish, nullptr);
      w->InputHTML = page;
      worker = std::move(w);
    } else {
      auto w = std::make_unique<TTransThreadStringList>(kLangEnglish, kLangPolish, nullptr);
      w->Lines = &lines;
      worker = std::move(w);
    }
    // A value of 0 never stops the worker from the handler, as steps is already 1 at the first
    // call. The handler runs on this thread through Synchronize, so steps needs no lock.
    const int stopAt = std::uniform_int_distribution<int>(0, 60)(random);
    int steps = 0;
    worker->OnProgress = [&](TCustomTransThread2& sender, int, int, int) {
      if (++steps == stopAt) sender.Terminate();
    };
    // 0 stops the worker before Resume, 1 from a third thread after a delay below 5 ms, and 2
    // leaves it to the handler alone.
    const int way = static_cast<int>(random() % 3);
    std::thread stopper;
    if (way == 0) worker->Stop();  // before it starts
    worker->Resume();
    if (way == 1) {
      const auto delay = std::chrono::microseconds(random() % 5000);
      stopper = std::thread([&worker, delay] {
        std::this_thread::sleep_for(delay);
        worker->Stop();
      });
    }
    host.Wait(*worker);
    // The stopper uses worker by reference and must have ended before the reset below.
    if (stopper.joinable()) stopper.join();
    EXPECT_TRUE(worker->Done);
    EXPECT_EQ(worker->ErrorCode, 0);
    // A line is either untouched or wholly translated, wherever the stop fell.
    for (const std::u16string& line : lines)
      EXPECT_TRUE(line == u"ab cd. ef ab." || line == u"AB CD. EF AB.");
    // The handler refers to steps and stopAt, which are declared after worker and would otherwise
    // be destroyed before it.
    worker.reset();
  }
}

}  // namespace
}  // namespace zendra
