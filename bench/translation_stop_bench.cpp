// From Stop() to the end handler of a running translation job: 200
// paragraphs, and one paragraph of 1 MB (stub engine, fake window with real
// panes, the program's interface-thread calls). The job is stopped once it
// has written its first utterance. Aim: under 100 ms.
#include <benchmark/benchmark.h>

#include <QTextDocument>
#include <chrono>
#include <string>

#include "fake_translation_window.h"
#include "foundation/rich/rich_edit.h"
#include "foundation/ui/tests/qt_application.h"
#include "stub_engine.h"
#include "test_analyser.h"
#include "translator/synchronize_qt.h"
#include "translator/translation_thread.h"

namespace zendra {
namespace {

std::string Source(bool OneParagraph) {
  const std::string sentence = "ab cd ef ab cd. ";
  std::string text;
  if (OneParagraph) {
    while (text.size() < (1u << 20)) text += sentence;
  } else {
    for (int p = 0; p < 200; ++p) text += sentence + sentence + "\r\n";
  }
  return text;
}

void StopToEndHandler(benchmark::State& State) {
  testing::TestApplication();
  utttest::UseWorkingMode(EngPol);
  TQtInterfaceCalls calls;
  enginestub::TStubEngine engine{{{"ab", "AB"}, {"cd", "CD"}, {"ef", "EF"}}};
  const std::string text = Source(State.range(0) == 1);
  for (auto _ : State) {
    testing::TFakeTranslationWindow window;
    window.SetSource(text);
    TTranslatorThread job(window, nullptr, &window.Source, &window.Target);
    job.EndPosition = PaneLength(*window.Source.document());
    bool written = false;
    window.OnProgress = [&] { written = true; };
    std::chrono::steady_clock::time_point ended;
    job.SetOnTerminate([&](TBaseThread&) { ended = std::chrono::steady_clock::now(); });
    job.Resume();
    calls.Calls().ServeUntil([&] { return written || job.Ended(); });
    const auto stopped = std::chrono::steady_clock::now();
    job.Stop();
    job.WaitForEnd();
    State.SetIterationTime(std::chrono::duration<double>(ended - stopped).count());
  }
}
BENCHMARK(StopToEndHandler)
    ->ArgName("one_1MB_paragraph")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace
}  // namespace zendra
