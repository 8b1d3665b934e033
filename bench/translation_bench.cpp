// English to Polish through the whole engine of a translation thread:
// splitting, the analysis passes, the final selection and generation, over
// a fixed text of about 2,000 words. Reported in words per second.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "translation_run.h"

namespace {

constexpr const char* kSentences[] = {
    "The small boy sees a dog in the garden.",
    "Every day the old girl walks to the house and the dog walks to the garden.",
    "A green house and a small garden.",
    "The girl lives in the old house.",
};

// Paragraphs of four sentences until the text holds about 2,000 words.
std::vector<std::string> Paragraphs(int& Words) {
  std::vector<std::string> paragraphs;
  Words = 0;
  while (Words < 2000) {
    std::string p;
    for (const char* s : kSentences) {
      if (!p.empty()) p += ' ';
      p += s;
      for (const char* c = s; *c; ++c) Words += *c == ' ';
      ++Words;
    }
    paragraphs.push_back(p);
  }
  return paragraphs;
}

void BM_TranslateText(benchmark::State& State) {
  zendra::UseEnglishToPolish();
  std::string problem;
  if (!zendra::LoadDictionaryFolder(ZENDRA_TRANSLATION_FIXTURE, problem)) {
    State.SkipWithError(problem.c_str());
    return;
  }
  int words = 0;
  const std::vector<std::string> text = Paragraphs(words);
  zendra::TTranslationSnapshot options;
  options.ActiveDomains = zendra::TDomainSet::Of(0);
  zendra::TTranslationRun run(options);
  for (auto _ : State) {
    for (const std::string& p : text) benchmark::DoNotOptimize(run.TranslateParagraph(p));
  }
  State.counters["words/s"] =
      benchmark::Counter(static_cast<double>(words) * State.iterations(), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_TranslateText)->Unit(benchmark::kMillisecond);

}  // namespace
