// One paragraph of 10, 20 and 40 KB translated whole (stub engine): through
// the document file of the filter under the document worker, and through the
// main window's translator thread into its panes. Time linear in the length
// shows as a constant time per kilobyte.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTextDocument>
#include <string>

#include "addins/comm/filter/text_document_host.h"
#include "addins/threads/tests/host_calls.h"
#include "addins/threads/trans_thread_office.h"
#include "fake_translation_window.h"
#include "foundation/rich/rich_edit.h"
#include "foundation/ui/tests/qt_application.h"
#include "stub_engine.h"
#include "test_analyser.h"
#include "translator/synchronize_qt.h"
#include "translator/translation_thread.h"

namespace zendra {
namespace {

std::string Paragraph(std::int64_t Kilobytes) {
  const std::string sentences[] = {"ab cd ef. ", "Ef ab zz cd ab! ", "Cd ef ab cd? "};
  std::string text;
  for (std::size_t i = 0; text.size() < static_cast<std::size_t>(Kilobytes) * 1024; ++i)
    text += sentences[i % std::size(sentences)];
  return text;
}

void SetKilobytes(benchmark::State& State) {
  State.counters["per_KB"] =
      benchmark::Counter(static_cast<double>(State.iterations() * State.range(0)),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void DocumentFile(benchmark::State& State) {
  testing::TestApplication();
  utttest::UseWorkingMode(EngPolInternet);
  enginestub::TStubEngine engine{{{"ab", "AB"}, {"cd", "CD"}, {"ef", "EF"}}};
  const std::string text = Paragraph(State.range(0));
  hosttest::THostCalls host;
  for (auto _ : State) {
    filter::TTextDocumentFile file;
    std::string error;
    if (!file.LoadText(text, kLangEnglish, error)) State.SkipWithError(error.c_str());
    TTransThreadWord worker(kLangEnglish, kLangPolish, nullptr);
    worker.Host = file.Host();
    host.Run(worker);
    if (file.TextBytes().find("AB CD EF.") != 0) State.SkipWithError("not translated");
  }
  SetKilobytes(State);
}
BENCHMARK(DocumentFile)->Arg(10)->Arg(20)->Arg(40)->Unit(benchmark::kMillisecond)->UseRealTime();

void TranslatorThread(benchmark::State& State) {
  testing::TestApplication();
  utttest::UseWorkingMode(EngPol);
  TQtInterfaceCalls calls;
  enginestub::TStubEngine engine{{{"ab", "AB"}, {"cd", "CD"}, {"ef", "EF"}}};
  const std::string text = Paragraph(State.range(0));
  for (auto _ : State) {
    testing::TFakeTranslationWindow window;
    window.SetSource(text);
    TTranslatorThread job(window, nullptr, &window.Source, &window.Target);
    job.EndPosition = PaneLength(*window.Source.document());
    job.Resume();
    calls.Calls().ServeUntil([&] { return job.Ended(); });
    job.WaitForEnd();
    if (!PaneText(*window.Target.document()).startsWith(u"AB CD EF."))
      State.SkipWithError("not translated");
  }
  SetKilobytes(State);
}
BENCHMARK(TranslatorThread)->Arg(10)->Arg(20)->Arg(40)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace zendra
