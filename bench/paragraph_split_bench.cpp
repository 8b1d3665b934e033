// Paragraph splitting, one paragraph of 100 KB and of 1 MB: prose with
// brackets, quotation marks, numbers and addresses, and text meant to hurt
// (no blanks, runs of periods, opening brackets that never close). The test
// analyser makes the words; the dictionaries are empty, except in the run
// with the splitter's test dictionaries. Throughput is bytes of paragraph per
// second; equal figures at both sizes mean the time grows with the length.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "configuration/translation_snapshot.h"
#include "dictionaries/dictionary_set.h"
#include "foundation/code_pages.h"
#include "foundation/product_identity.h"
#include "test_analyser.h"
#include "utterance/utterance_list.h"

namespace zendra {
namespace {

std::string Prose(std::size_t Size) {
  const std::vector<std::string> pieces = {
      "The house stands on a hill",
      " (see page 12)",
      ", and he said, \"Go home.\"",
      " It cost 1,500 euro",
      " -- or so we heard",
      "; details at http://www.example.com/a_b/c?d=1",
      ": they left",
      " e.g. the U.S. office",
      ". Mail me@example.com now",
      " [in brackets <inner>]",
      "! Why?",
      " 3. Then",
      " ice cream",
      ". ",
  };
  std::mt19937 random(43);
  std::string text;
  while (text.size() < Size) text += pieces[random() % pieces.size()];
  text.resize(Size);
  return text;
}

std::string Adversarial(std::size_t Size) {
  const std::vector<std::string> pieces = {"....", "(((", "abc", "a.b.", "12,3", "--", "x(",
                                           "\"", "'", "&amp;", "Z.", "::", "http://"};
  std::mt19937 random(7);
  std::string text;
  while (text.size() < Size) text += pieces[random() % pieces.size()];
  text.resize(Size);
  return text;
}

void Split(benchmark::State& State, const std::string& Text) {
  const std::u16string wide = AnsiToWideLang(Text, kLangEnglish);
  auto snapshot = std::make_shared<TTranslationSnapshot>();
  snapshot->UzywajArchiwum = true;
  snapshot->ArchiwumProcent = 90;
  const TRunContext context(kLangEnglish, kLangPolish, snapshot);
  std::size_t utterances = 0;
  for (auto _ : State) {
    TWypowiedzenia list(nullptr, context);
    list.ParseParagraph(Text, wide, true, 0);
    utterances = static_cast<std::size_t>(list.Count());
    benchmark::DoNotOptimize(utterances);
  }
  State.SetBytesProcessed(static_cast<std::int64_t>(State.iterations() * Text.size()));
  State.counters["utterances"] = static_cast<double>(utterances);
}

struct TEngine {
  TEngine() { utttest::UseWorkingMode(EngPol); }
  utttest::TTestUtteranceRegistration Registration{kLangEnglish};
};

void UseDictionaries(bool Fixture) {
  static TEngine engine;
  Dictionaries().ProgramFolder = Fixture ? std::string(ZENDRA_SPLIT_FIXTURE) + "/program/" : "/nonexistent/";
  const std::string data = Fixture ? std::string(ZENDRA_SPLIT_FIXTURE) + "/data/" : "/nonexistent/";
  Dictionaries().LoadDictionaries(false, data + "engpol3.su", data, true);
}

void BM_SplitProse(benchmark::State& State) {
  UseDictionaries(false);
  Split(State, Prose(static_cast<std::size_t>(State.range(0))));
}
BENCHMARK(BM_SplitProse)->Arg(100 << 10)->Arg(1 << 20)->Unit(benchmark::kMillisecond);

void BM_SplitAdversarial(benchmark::State& State) {
  UseDictionaries(false);
  Split(State, Adversarial(static_cast<std::size_t>(State.range(0))));
}
BENCHMARK(BM_SplitAdversarial)->Arg(100 << 10)->Arg(1 << 20)->Unit(benchmark::kMillisecond);

void BM_SplitProseWithDictionaries(benchmark::State& State) {
  UseDictionaries(true);
  Split(State, Prose(static_cast<std::size_t>(State.range(0))));
}
BENCHMARK(BM_SplitProseWithDictionaries)->Arg(100 << 10)->Arg(1 << 20)->Unit(benchmark::kMillisecond);

void BM_SplitAdversarialWithDictionaries(benchmark::State& State) {
  UseDictionaries(true);
  Split(State, Adversarial(static_cast<std::size_t>(State.range(0))));
}
BENCHMARK(BM_SplitAdversarialWithDictionaries)
    ->Arg(100 << 10)
    ->Arg(1 << 20)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zendra
