// Parsing a settings store file whose keys nest deep, each key with its own
// section as the formatter writes them, and one whose key holds many values;
// setting every value of a key that holds many. All should grow linearly.
#include <benchmark/benchmark.h>

#include <string>

#include "foundation/reg_file.h"

namespace zendra {
namespace {

constexpr std::string_view kRoot = "HKEY_CURRENT_USER";

std::string DeepFile(int depth) {
  TRegTree tree;
  std::string path = "k";
  for (int i = 0; i < depth; ++i) {
    tree.CreateKey(path).SetValue("d", std::int32_t{i});
    path += "\\k";
  }
  return FormatRegFile(tree, kRoot);
}

std::string WideFile(int values) {
  TRegTree tree;
  TRegKey& key = tree.CreateKey("Wide");
  for (int i = 0; i < values; ++i) key.SetValue("v" + std::to_string(i), std::string("x"));
  return FormatRegFile(tree, kRoot);
}

void Parse(benchmark::State& state, const std::string& text) {
  for (auto _ : state) benchmark::DoNotOptimize(ParseRegFile(text, kRoot, "user.reg"));
  state.SetComplexityN(static_cast<std::int64_t>(text.size()));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

void BM_ParseDeepKeys(benchmark::State& state) {
  Parse(state, DeepFile(static_cast<int>(state.range(0))));
}
BENCHMARK(BM_ParseDeepKeys)->Arg(250)->Arg(500)->Arg(1000)->Arg(2000)->Complexity(benchmark::oN);

void BM_ParseManyValues(benchmark::State& state) {
  Parse(state, WideFile(static_cast<int>(state.range(0))));
}
BENCHMARK(BM_ParseManyValues)
    ->Arg(1000)
    ->Arg(4000)
    ->Arg(16000)
    ->Arg(64000)
    ->Complexity(benchmark::oN);

void BM_SetManyValues(benchmark::State& state) {
  const int values = static_cast<int>(state.range(0));
  for (auto _ : state) {
    TRegKey key;
    for (int i = 0; i < values; ++i) key.SetValue("v" + std::to_string(i), std::int32_t{i});
    for (int i = 0; i < values; ++i) key.SetValue("V" + std::to_string(i), std::int32_t{-i});
    benchmark::DoNotOptimize(key.Values.data());
  }
  state.SetComplexityN(values);
}
BENCHMARK(BM_SetManyValues)->Arg(1000)->Arg(4000)->Arg(16000)->Complexity(benchmark::oN);

}  // namespace
}  // namespace zendra
