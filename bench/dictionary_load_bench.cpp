// Loading the bundled dictionaries of a translator mode: the time of one load
// from the installation's dictionary folder, and the memory the loaded lists
// hold (the largest growth of the resident set over one load, counter "MB";
// the first load of a process shows it whole).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <string>

#include "dictionaries/dictionary_set.h"
#include "foundation/product_identity.h"

namespace {

using namespace zendra;

double ResidentMegabytes() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return static_cast<double>(resident) * 4096.0 / (1024.0 * 1024.0);
}

void LoadMode(benchmark::State& state) {
  const auto mode = static_cast<TWorkingMode>(state.range(0));
  SetAppId(15, 3, 0, 6);
  SetWorkingMode(mode);
  const std::string folder = ZENDRA_DICTIONARY_DIR "/";
  const std::string nowhere = "/nonexistent/zendra-bench/";
  double megabytes = 0;
  for (auto _ : state) {
    const double before = ResidentMegabytes();
    auto set = std::make_unique<TDictionarySet>();
    set->ProgramFolder = folder;
    set->LoadDictionaries(false, nowhere + "none.su", nowhere, true);
    megabytes = std::max(megabytes, ResidentMegabytes() - before);
    benchmark::DoNotOptimize(set->MainDictionary.Count());
    state.PauseTiming();
    set.reset();
    state.ResumeTiming();
  }
  state.counters["MB"] = megabytes;
}
BENCHMARK(LoadMode)->Arg(EngPol)->Arg(PolEng)->Unit(benchmark::kMillisecond);

}  // namespace
