// English to Polish and Polish to English through the whole engine of a
// translation thread: splitting, the analysis passes, the final selection
// and generation. Reported in words per second: a text of about 2,000 words
// over a small dictionary of its own, and an everyday text of about 20,000
// words per direction (bench/data/everyday_*.txt, the sentences of the
// development sets in shuffled paragraphs) over the bundled dictionaries.
// The long-sentence runs join that text into one sentence of 10 to 5,000
// words (the splitter cuts it every 1,000) and report the time per word,
// which stays flat when every pass is linear in the sentence.
#include <benchmark/benchmark.h>

#include <cctype>
#include <fstream>
#include <sstream>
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

// Translates Text, paragraph by paragraph, in every iteration; words/s from
// its Words words.
void TranslateParagraphs(benchmark::State& State, const std::vector<std::string>& Text,
                         int Words) {
  zendra::TTranslationSnapshot options;
  options.ActiveDomains = zendra::TDomainSet::Of(0);
  zendra::TTranslationRun run(options);
  for (auto _ : State) {
    for (const std::string& p : Text) benchmark::DoNotOptimize(run.TranslateParagraph(p));
  }
  State.counters["words/s"] = benchmark::Counter(static_cast<double>(Words) * State.iterations(),
                                                 benchmark::Counter::kIsRate);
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
  TranslateParagraphs(State, text, words);
}

void BM_TranslateText(benchmark::State& State) {
  TranslateText(State, zendra::EngPol, kEnglishSentences);
}
BENCHMARK(BM_TranslateText)->Unit(benchmark::kMillisecond);

void BM_TranslatePolishText(benchmark::State& State) {
  TranslateText(State, zendra::PolEng, kPolishSentences);
}
BENCHMARK(BM_TranslatePolishText)->Unit(benchmark::kMillisecond);

// The lines of a UTF-8 text file, and the number of its blank-separated words.
std::vector<std::string> TextLines(const std::string& Path, int& Words) {
  std::ifstream file(Path, std::ios::binary);
  std::vector<std::string> lines;
  Words = 0;
  for (std::string line; std::getline(file, line);) {
    std::istringstream in(line);
    for (std::string word; in >> word;) ++Words;
    lines.push_back(line);
  }
  return lines;
}

bool LoadBundled(benchmark::State& State, zendra::TWorkingMode Mode) {
  zendra::UseTranslatorMode(Mode);
  std::string problem;
  if (!zendra::LoadDictionaryFolder(ZENDRA_DICTIONARY_DIR, problem)) {
    State.SkipWithError(problem.c_str());
    return false;
  }
  return true;
}

void TranslateEverydayText(benchmark::State& State, zendra::TWorkingMode Mode, const char* File) {
  if (!LoadBundled(State, Mode)) return;
  int words = 0;
  const std::vector<std::string> text = TextLines(std::string(ZENDRA_BENCH_DATA) + "/" + File, words);
  if (words == 0) {
    State.SkipWithError("the text is missing");
    return;
  }
  TranslateParagraphs(State, text, words);
}

void BM_TranslateEverydayEnglish(benchmark::State& State) {
  TranslateEverydayText(State, zendra::EngPol, "everyday_en.txt");
}
BENCHMARK(BM_TranslateEverydayEnglish)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_TranslateEverydayPolish(benchmark::State& State) {
  TranslateEverydayText(State, zendra::PolEng, "everyday_pl.txt");
}
BENCHMARK(BM_TranslateEverydayPolish)->Unit(benchmark::kMillisecond)->UseRealTime();

// The first Words words of the everyday text as one sentence: the full stops,
// question and exclamation marks left out, the commas kept.
std::string LongSentence(const char* File, int Words) {
  std::ifstream file(std::string(ZENDRA_BENCH_DATA) + "/" + File, std::ios::binary);
  std::string sentence;
  int n = 0;
  for (std::string word; n < Words && file >> word; ++n) {
    while (!word.empty() && (word.back() == '.' || word.back() == '?' || word.back() == '!'))
      word.pop_back();
    if (word.empty()) word = "and";
    if (!sentence.empty()) sentence += ' ';
    sentence += word;
  }
  return sentence;
}

void TranslateLongSentence(benchmark::State& State, zendra::TWorkingMode Mode, const char* File) {
  if (!LoadBundled(State, Mode)) return;
  const int words = static_cast<int>(State.range(0));
  const std::string sentence = LongSentence(File, words);
  zendra::TTranslationSnapshot options;
  options.ActiveDomains = zendra::TDomainSet::Of(0);
  zendra::TTranslationRun run(options);
  for (auto _ : State) benchmark::DoNotOptimize(run.TranslateParagraph(sentence));
  // Seconds per word of the sentence.
  State.counters["s/word"] = benchmark::Counter(
      static_cast<double>(words),
      benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_LongEnglishSentence(benchmark::State& State) {
  TranslateLongSentence(State, zendra::EngPol, "everyday_en.txt");
}
BENCHMARK(BM_LongEnglishSentence)
    ->Arg(10)->Arg(50)->Arg(200)->Arg(500)->Arg(1000)->Arg(5000)
    ->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_LongPolishSentence(benchmark::State& State) {
  TranslateLongSentence(State, zendra::PolEng, "everyday_pl.txt");
}
BENCHMARK(BM_LongPolishSentence)
    ->Arg(10)->Arg(50)->Arg(200)->Arg(500)->Arg(1000)->Arg(5000)
    ->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
