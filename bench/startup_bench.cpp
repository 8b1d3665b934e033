// The start-up of the program up to its message loop: the working mode, the
// settings' defaults, every window, the splash, and the settings and bundled
// dictionaries of the mode, read afresh in every iteration (the dictionary
// lists are emptied between iterations, as in a new process). Windows are
// drawn offscreen; the registry is in memory and the per-user data folder
// a fresh temporary one.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "dictionaries/dictionary_set.h"
#include "foundation/product_identity.h"
#include "foundation/registry_store.h"
#include "translator/startup.h"

namespace {

using namespace zendra;

QApplication& Application() {
  static int argc = 1;
  static char name[] = "startup_bench";
  static char* argv[] = {name, nullptr};
  static std::unique_ptr<QApplication> app = [] {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    return std::make_unique<QApplication>(argc, argv);
  }();
  return *app;
}

void EmptyDictionaries() {
  TDictionarySet& set = Dictionaries();
  for (TLineList* lines :
       {&set.NativeMainLines, &set.ForeignMainLines, &set.NativeReferenceLines,
        &set.ForeignReferenceLines, &set.NativeAuxiliaryLines, &set.ForeignAuxiliaryLines,
        &set.CollocationLines, &set.CollocationLines2, &set.CategoryLines, &set.NativeCategoryLines,
        &set.UserDictionaryLines, &set.SentenceLines, &set.NoTranslateLines, &set.DataLines2,
        &set.SupplementLines, &set.TransliterationLines})
    lines->Clear();
}

void StartToMessageLoop(benchmark::State& state) {
  Application();
  std::string data = (std::filesystem::temp_directory_path() / "zendra-bench-XXXXXX").string();
  if (::mkdtemp(data.data()) != nullptr) setenv("XDG_DATA_HOME", data.c_str(), 1);
  SetAppId(15, 3, 0, 6);
  UseInMemoryRegistry();
  Dictionaries().ProgramFolder = ZENDRA_DICTIONARY_DIR "/";
  const std::vector<std::string> arguments =
      state.range(0) == PolEng ? std::vector<std::string>{"/transpl"} : std::vector<std::string>{};
  for (auto _ : state) {
    state.PauseTiming();
    EmptyDictionaries();
    state.ResumeTiming();
    const TStartedProgram started = StartProgram(arguments);
    benchmark::DoNotOptimize(started.MainForm);
    state.PauseTiming();
    FreeForms();
    state.ResumeTiming();
  }
  std::error_code ignored;
  std::filesystem::remove_all(data, ignored);
}
BENCHMARK(StartToMessageLoop)->Arg(EngPol)->Arg(PolEng)->Unit(benchmark::kMillisecond);

}  // namespace
