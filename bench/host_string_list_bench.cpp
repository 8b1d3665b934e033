// The string-list host thread over 10,000 one-word lines (stub engine), the
// benchmark's thread serving its synchronous calls as the controller's wait
// does. Aim: under 50 us a line; a wait that polls shows as milliseconds.
#include <benchmark/benchmark.h>

#include <string>

#include "addins/threads/trans_thread_lines.h"
#include "stub_engine.h"
#include "test_analyser.h"
#include "translator/common/interface_calls.h"

namespace zendra {
namespace {

void StringListLines(benchmark::State& State) {
  utttest::UseWorkingMode(EngPolInternet);
  enginestub::TStubEngine engine{{{"ab", "AB"}}};
  TInterfaceCalls calls(nullptr);
  calls.Install();
  constexpr int kLines = 10000;
  for (auto _ : State) {
    TWideStringList lines(kLines, u"ab");
    TTransThreadStringList worker(kLangEnglish, kLangPolish, nullptr);
    worker.Lines = &lines;
    worker.Resume();
    calls.ServeUntil([&] { return worker.Done.load(); });
    if (lines.back() != u"AB") State.SkipWithError("not translated");
  }
  calls.Uninstall();
  State.SetItemsProcessed(State.iterations() * kLines);
  State.counters["per_line"] = benchmark::Counter(
      static_cast<double>(State.iterations() * kLines),
      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(StringListLines)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace zendra
