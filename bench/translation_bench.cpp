// English to Polish and Polish to English through the whole engine of a
// translation thread: splitting, the analysis passes, the final selection
// and generation, over a fixed text of about 2,000 words. Reported in words
// per second.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "translation_run.h"

namespace {

constexpr const char* kEnglishSentences[] = {
    "The small boy sees a dog in the garden.",
    "Every day the old girl walks to the house and the dog walks to the garden.",
    "A green house and a small garden.",
    "The girl lives in the old house.",
};

// UTF-8, as the tool reads it.
constexpr const char* kPolishSentences[] = {
    "Mały chłopiec widzi psa w ogrodzie.",
    "Każdego dnia stara dziewczyna idzie do domu, a pies idzie do ogrodu.",
    "Zielony dom i mały ogród.",
    "Dziewczyna mieszka w starym domu.",
};

// Paragraphs of four sentences until the text holds about 2,000 words.
template <std::size_t N>
std::vector<std::string> Paragraphs(const char* const (&Sentences)[N], int& Words) {
  std::vector<std::string> paragraphs;
  Words = 0;
  while (Words < 2000) {
    std::string p;
    for (const char* s : Sentences) {
      if (!p.empty()) p += ' ';
      p += s;
      for (const char* c = s; *c; ++c) Words += *c == ' ';
      ++Words;
    }
    paragraphs.push_back(p);
  }
  return paragraphs;
}

template <std::size_t N>
void TranslateText(benchmark::State& State, zendra::TWorkingMode Mode,
                   const char* const (&Sentences)[N]) {
  zendra::UseTranslatorMode(Mode);
  std::string problem;
  if (!zendra::LoadDictionaryFolder(ZENDRA_TRANSLATION_FIXTURE, problem)) {
    State.SkipWithError(problem.c_str());
    return;
  }
  int words = 0;
  const std::vector<std::string> text = Paragraphs(Sentences, words);
  zendra::TTranslationSnapshot options;
  options.ActiveDomains = zendra::TDomainSet::Of(0);
  zendra::TTranslationRun run(options);
  for (auto _ : State) {
    for (const std::string& p : text) benchmark::DoNotOptimize(run.TranslateParagraph(p));
  }
  State.counters["words/s"] = benchmark::Counter(static_cast<double>(words) * State.iterations(),
                                                 benchmark::Counter::kIsRate);
}

void BM_TranslateText(benchmark::State& State) {
  TranslateText(State, zendra::EngPol, kEnglishSentences);
}
BENCHMARK(BM_TranslateText)->Unit(benchmark::kMillisecond);

void BM_TranslatePolishText(benchmark::State& State) {
  TranslateText(State, zendra::PolEng, kPolishSentences);
}
BENCHMARK(BM_TranslatePolishText)->Unit(benchmark::kMillisecond);

}  // namespace
