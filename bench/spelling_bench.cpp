// The spelling check and the line joining: from Stop() to the end handler
// of each thread on a 1 MB pane (aim: under 100 ms), the suggestions for a
// 12-letter unknown Polish word over the bundled dictionaries (under 50 ms),
// and joining 1 MB of wrapped lines, found and applied to a pane (under 1 s).
#include <benchmark/benchmark.h>

#include <QObject>
#include <QProgressBar>
#include <QTextEdit>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "configuration/setting_rows.h"
#include "foundation/letter_case.h"
#include "foundation/ui/tests/qt_application.h"
#include "lemma_fixture.h"
#include "test_analyser.h"
#include "translator/join_lines_thread.h"
#include "translator/spelling/line_joining.h"
#include "translator/spelling/spelling_functions.h"
#include "translator/spelling_thread.h"
#include "translator/synchronize_qt.h"

namespace zendra {
namespace {

// About 1 MB of wrapped lines of words no dictionary of the run holds.
QString WrappedMegabyte() {
  QString text;
  while (text.size() < (1 << 20)) text += QStringLiteral("xqzt vwkp mmrt qqa\r");
  return text;
}

// Never answers: the run waits for the user until it is stopped.
class TSilentAsker : public TSpellingAsker {
 public:
  void ShowWord(const std::string&, int) override { Shown = true; }
  void SuggestionsWaiting() override {}
  QObject* Receiver() override { return &receiver_; }
  bool Shown = false;

 private:
  QObject receiver_;
};

// Seconds from Stop() to the end handler of Run, stopped once Ready (tested
// while the interface thread serves its calls).
double StopToEndHandler(TInterfaceCalls& Calls, TCustomTransThread& Run,
                        const std::function<bool()>& Ready) {
  std::chrono::steady_clock::time_point ended;
  Run.SetOnTerminate([&](TBaseThread&) { ended = std::chrono::steady_clock::now(); });
  Run.Resume();
  Calls.ServeUntil([&] { return Ready() || Run.Ended(); });
  const auto stopped = std::chrono::steady_clock::now();
  Run.Stop();
  Run.WaitForEnd();
  return std::chrono::duration<double>(ended - stopped).count();
}

// The application, the program's interface calls and a pane of
// WrappedMegabyte, in this order.
struct TMegabytePane {
  TMegabytePane() { Pane.setPlainText(WrappedMegabyte()); }
  bool Started = (testing::TestApplication(), utttest::UseWorkingMode(EngPol), true);
  TQtInterfaceCalls Calls;
  QTextEdit Pane;
};

// Stopped while it waits for the answer about the first word.
void SpellingStopToEndHandler(benchmark::State& State) {
  TMegabytePane p;
  for (auto _ : State) {
    TSilentAsker asker;
    TSprawdzPisownieThread run(asker, &p.Pane);
    State.SetIterationTime(StopToEndHandler(p.Calls.Calls(), run, [&] { return asker.Shown; }));
  }
}
BENCHMARK(SpellingStopToEndHandler)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// Stopped once it reported some progress.
void JoiningStopToEndHandler(benchmark::State& State) {
  TMegabytePane p;
  for (auto _ : State) {
    QProgressBar bar;
    TUsunZnakiThread run(&p.Pane, &bar);
    State.SetIterationTime(StopToEndHandler(p.Calls.Calls(), run, [&] { return bar.value() > 0; }));
  }
}
BENCHMARK(JoiningStopToEndHandler)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

void PolishSuggestions(benchmark::State& State) {
  SetupLanguageCharSets(kLangPolish);
  lemmatest::TDictionaries d =
      lemmatest::Dictionaries(kLangPolish, std::string(ZENDRA_DICTIONARY_DIR) + "/");
  TTransSlownikGlowny user(DictKindUser, 3, kLangPolish, kLangEnglish, '_', '#', ';', '\xD7', '$',
                           "", TCharSet(), TCharSet(), TCharSet(), TCharSet(), TCharSet());
  TSettingValues values;
  ApplyDefaults(values);
  TSpellingDictionaries set{user, *d.Forms, *d.Main, values};
  // 12 letters, unknown; one deletion makes a headword.
  const std::string word = "samochodowyx";
  // 0 every source, 1 the main dictionary only, 2 the word forms only.
  const TSuggestionSources sources[] = {{}, {false, true, false}, {false, false, true}};
  const TSuggestionSources& from = sources[State.range(0)];
  std::size_t found = 0;
  for (auto _ : State) {
    std::vector<std::string> candidates;
    BuildSpellingCandidates(word, kLangPolish, candidates);
    for (const std::string& c : candidates) found += IsSuggestionFound(set, from, c, false) ? 1 : 0;
  }
  State.counters["found"] = static_cast<double>(found) / static_cast<double>(State.iterations());
}
BENCHMARK(PolishSuggestions)->ArgName("sources")->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// The candidates alone: the cluster filter before any look-up.
void PolishCandidates(benchmark::State& State) {
  SetupLanguageCharSets(kLangPolish);
  std::size_t count = 0;
  for (auto _ : State) {
    std::vector<std::string> candidates;
    BuildSpellingCandidates("samochodowyx", kLangPolish, candidates);
    count = candidates.size();
  }
  State.counters["candidates"] = static_cast<double>(count);
}
BENCHMARK(PolishCandidates)->Unit(benchmark::kMillisecond);

void JoinMegabyte(benchmark::State& State) {
  testing::TestApplication();
  SetupLanguageCharSets(kLangEnglish);
  const QString text = WrappedMegabyte();
  for (auto _ : State) {
    QTextEdit pane;
    pane.setPlainText(text);
    const std::vector<TJoinEdit> edits = FindLineJoins(text.toStdU16String(), kLangEnglish);
    int from = 0, to = 0;
    ApplyJoins(pane, edits, from, to);
    benchmark::DoNotOptimize(edits.size());
  }
}
BENCHMARK(JoinMegabyte)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
}  // namespace zendra
