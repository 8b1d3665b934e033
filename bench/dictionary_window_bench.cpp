// The dictionary window over an English-Polish main dictionary of 200,000
// headwords: filling one page of the headword list at a random position, and
// searching a word that no headword is (the nearest-prefix fall-back). The
// window is drawn offscreen; the registry is in memory.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "dictionaries/dictionary_set.h"
#include "dictionaries/line_codec.h"
#include "foundation/dictionary_file.h"
#include "foundation/headword_compare.h"
#include "foundation/product_identity.h"
#include "foundation/registry_store.h"
#include "translator/dictionary_form.h"
#include "translator/startup.h"

namespace {

using namespace zendra;

constexpr int kHeadwords = 200000;

QApplication& Application() {
  static int argc = 1;
  static char name[] = "dictionary_window_bench";
  static char* argv[] = {name, nullptr};
  static std::unique_ptr<QApplication> app = [] {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    return std::make_unique<QApplication>(argc, argv);
  }();
  return *app;
}

std::string Word(std::mt19937& rng) {
  std::uniform_int_distribution<int> length(3, 10), letter(0, 25);
  std::string w;
  for (int n = length(rng); n > 0; --n) w += static_cast<char>('a' + letter(rng));
  return w;
}

// The program started in the English-Polish dictionary mode over a folder
// with the generated main dictionary, its window shown.
struct WindowFixture {
  std::filesystem::path folder;
  std::vector<std::string> misses;

  WindowFixture() {
    Application();
    std::string made = (std::filesystem::temp_directory_path() / "zendra-bench-XXXXXX").string();
    if (::mkdtemp(made.data()) == nullptr) std::abort();
    folder = made;
    setenv("XDG_DATA_HOME", (folder / "data").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (folder / "config").c_str(), 1);
    std::mt19937 rng(11);
    std::set<std::string> unique;
    while (static_cast<int>(unique.size()) < kHeadwords) unique.insert(Word(rng));
    std::vector<std::string> heads(unique.begin(), unique.end());
    SortHeadwords(heads, 1, DictCompareFlags);
    std::vector<std::string> lines;
    lines.reserve(heads.size());
    for (const std::string& h : heads) lines.push_back(EncodeDictLine(h + "_#1 rzeczownik *m1", 1));
    WriteDictionaryFile(folder / "engpol3.sg", lines);
    while (misses.size() < 512) {
      std::string w = Word(rng) + "qx";
      if (!unique.contains(w)) misses.push_back(w);
    }
    SetAppId(15, 3, 0, 6);
    UseInMemoryRegistry();
    Dictionaries().ProgramFolder = folder.string() + "/";
    StartProgram({"/slzewen"});
    frmSlownikZew->resize(600, 500);
    frmSlownikZew->show();
    QApplication::processEvents();
    frmSlownikZew->pnlSlownikMainResize();
    // The first look-up makes the list's sort keys, once for the list's life.
    frmSlownikZew->GoToWord(misses.back());
  }
  ~WindowFixture() {
    FreeForms();
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }
};

WindowFixture& Fixture() {
  static WindowFixture fixture;
  return fixture;
}

void FillPage(benchmark::State& state) {
  Fixture();
  TfrmSlownikZew& w = *frmSlownikZew;
  std::mt19937 rng(3);
  std::uniform_int_distribution<int> position(0, std::max(w.ScrollMaximum(), 0));
  for (auto _ : state) {
    w.FillPage(position(rng));
    benchmark::DoNotOptimize(w.PageHeadwords.data());
  }
  state.counters["rows"] = w.VisibleRows;
}

void MissedGoToWord(benchmark::State& state) {
  WindowFixture& f = Fixture();
  TfrmSlownikZew& w = *frmSlownikZew;
  std::size_t i = 0;
  for (auto _ : state) {
    w.GoToWord(f.misses[i++ % f.misses.size()]);
    benchmark::DoNotOptimize(w.PagePosition);
  }
}

BENCHMARK(FillPage)->Unit(benchmark::kMicrosecond);
BENCHMARK(MissedGoToWord)->Unit(benchmark::kMicrosecond);

}  // namespace
