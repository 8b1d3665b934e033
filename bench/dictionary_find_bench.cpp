// Dictionary look-ups over scrambled lines in headword order, at 10,000,
// 100,000 and 1,000,000 headwords: TTransSlownik::Find with keys that are
// headwords, keys that are not, and capitalised keys that need the case
// retries; loading a dictionary file with its first look-up; and one word's
// look-up as the translator makes it (user dictionary, auxiliary dictionary,
// word-form references and their base forms, main dictionary).
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <filesystem>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "dictionaries/line_codec.h"
#include "dictionaries/line_list.h"
#include "dictionaries/main_dictionary.h"
#include "dictionaries/search_options.h"
#include "dictionaries/word_form_dictionary.h"
#include "foundation/dictionary_file.h"
#include "foundation/headword_compare.h"
#include "foundation/letter_case.h"
#include "foundation/product_identity.h"

namespace zendra {
namespace {

constexpr int kKeys = 4096;

// The English-Polish main dictionary's reading of headwords.
std::unique_ptr<TTransSlownikGlowny> EnglishEntries(std::uint8_t kind, int keyVariant) {
  auto d = std::make_unique<TTransSlownikGlowny>(
      kind, keyVariant, kLangEnglish, kLangPolish, '_', '#', ';', '\xD7', '$', "", TCharSet("{"),
      TCharSet(), TCharSet("{"), TCharSet("({"), TCharSet("["));
  return d;
}

std::string RandomWord(std::mt19937& rng) {
  std::uniform_int_distribution<int> length(3, 11), letter(0, 25), extra(0, 9);
  std::string w;
  for (int n = length(rng); n > 0; --n) w += static_cast<char>('a' + letter(rng));
  if (extra(rng) == 0) {
    w += ' ';
    w.append(static_cast<std::size_t>(length(rng)) / 2 + 1, 'e');
  }
  return w;
}

// Distinct random headwords in dictionary order.
std::vector<std::string> SortedWords(int n, std::mt19937& rng) {
  std::set<std::string> unique;
  while (static_cast<int>(unique.size()) < n) unique.insert(RandomWord(rng));
  std::vector<std::string> heads(unique.begin(), unique.end());
  SortHeadwords(heads, 1, DictCompareFlags);
  return heads;
}

// A line about as long as a short main-dictionary entry.
std::string EntryLine(const std::string& h) {
  return h + "_#n rzeczownik *m1; #v czasownik; \xD7 " + h + " up";
}

std::vector<std::string> EncodedEntries(const std::vector<std::string>& heads, int keyVariant) {
  std::vector<std::string> stored;
  stored.reserve(heads.size());
  for (const std::string& h : heads) stored.push_back(EncodeDictLine(EntryLine(h), keyVariant));
  return stored;
}

struct FindFixture {
  TLineList lines;
  std::unique_ptr<TTransSlownikGlowny> dict = EnglishEntries(DictKindMain, 1);
  std::vector<std::string> hits, misses, capitalised;

  explicit FindFixture(int size) {
    std::mt19937 rng(7);
    const std::vector<std::string> heads = SortedWords(size, rng);
    const std::set<std::string> known(heads.begin(), heads.end());
    lines.Assign(EncodedEntries(heads, dict->KeyVariant));
    dict->SetLines(&lines);
    std::uniform_int_distribution<std::size_t> pick(0, heads.size() - 1);
    while (static_cast<int>(hits.size()) < kKeys) {
      const std::string& h = heads[pick(rng)];
      hits.push_back(h);
      capitalised.push_back(CapitalizeFirst(h, false));
    }
    while (static_cast<int>(misses.size()) < kKeys) {
      std::string w = RandomWord(rng);
      if (!known.contains(w)) misses.push_back(std::move(w));
    }
    // The first look-up after loading pays for what the list prepares.
    TZnajdzOpcje o;
    InitPlainSearchOptions(hits[0], false, o);
    dict->Find(o);
  }
};

FindFixture& Shared(int size) {
  SetAppId(15, 3, 0, 6);
  static std::map<int, std::unique_ptr<FindFixture>> fixtures;
  std::unique_ptr<FindFixture>& f = fixtures[size];
  if (!f) f = std::make_unique<FindFixture>(size);
  return *f;
}

enum class Keys { Hits, Misses, Capitalised };

void RunFind(benchmark::State& state, Keys which) {
  FindFixture& f = Shared(static_cast<int>(state.range(0)));
  const std::vector<std::string>& keys = which == Keys::Hits     ? f.hits
                                         : which == Keys::Misses ? f.misses
                                                                 : f.capitalised;
  const bool variants = which == Keys::Capitalised;
  const bool expectFound = which != Keys::Misses;
  std::size_t i = 0;
  std::int64_t wrong = 0;
  TZnajdzOpcje o;
  for (auto _ : state) {
    SetSearchOptions(keys[i++ % keys.size()], false, variants, variants, 0, false, false, o);
    const bool found = f.dict->Find(o);
    wrong += found != expectFound;
    benchmark::DoNotOptimize(o.FoundIndex);
  }
  if (wrong != 0) state.SkipWithError("a look-up gave the wrong answer");
  state.SetItemsProcessed(state.iterations());
}

void BM_FindHit(benchmark::State& state) { RunFind(state, Keys::Hits); }
void BM_FindMiss(benchmark::State& state) { RunFind(state, Keys::Misses); }
void BM_FindCapitalised(benchmark::State& state) { RunFind(state, Keys::Capitalised); }

BENCHMARK(BM_FindHit)->Arg(10'000)->Arg(100'000)->Arg(1'000'000);
BENCHMARK(BM_FindMiss)->Arg(10'000)->Arg(100'000)->Arg(1'000'000);
BENCHMARK(BM_FindCapitalised)->Arg(10'000)->Arg(100'000)->Arg(1'000'000);

// Reading a dictionary file into its list and the first look-up in it;
// extra_bytes_per_headword is what the list holds beyond its lines.
void BM_LoadDictionary(benchmark::State& state) {
  SetAppId(15, 3, 0, 6);
  const int size = static_cast<int>(state.range(0));
  std::mt19937 rng(11);
  const std::vector<std::string> heads = SortedWords(size, rng);
  const std::filesystem::path file = std::filesystem::temp_directory_path() /
                                     ("zendra_load_bench_" + std::to_string(size) + ".sg");
  WriteDictionaryFile(file, EncodedEntries(heads, 1));
  auto dict = EnglishEntries(DictKindMain, 1);
  double extra = 0;
  for (auto _ : state) {
    TLineList lines;
    lines.AssignFileContents(ReadDictionaryFileContents(file));
    dict->SetLines(&lines);
    const std::size_t before = mallinfo2().uordblks;
    TZnajdzOpcje o;
    InitPlainSearchOptions(heads[heads.size() / 3], false, o);
    if (!dict->Find(o)) state.SkipWithError("the look-up failed");
    extra = static_cast<double>(mallinfo2().uordblks - before) / size;
    state.PauseTiming();
    dict->SetLines(nullptr);
    state.ResumeTiming();
  }
  state.counters["extra_bytes_per_headword"] = extra;
  std::filesystem::remove(file);
}
BENCHMARK(BM_LoadDictionary)->Arg(100'000)->Unit(benchmark::kMillisecond);

// The dictionaries of one word's look-up: a main dictionary of the given
// size, an auxiliary one of a tenth of it, a user dictionary of 1,000
// headwords, and word-form references (plural and past forms of every tenth
// main headword).
struct WordFixture {
  TLineList mainLines, auxLines, userLines, formLines;
  std::unique_ptr<TTransSlownikGlowny> main = EnglishEntries(DictKindMain, 1);
  std::unique_ptr<TTransSlownikGlowny> aux = EnglishEntries(DictKindAuxiliary, 4);
  std::unique_ptr<TTransSlownikGlowny> user = EnglishEntries(DictKindUser, 3);
  TTransSlownikOdwolan forms{DictKindWordForms, 2, kLangEnglish, kLangPolish, '\\'};
  std::vector<std::string> words;

  explicit WordFixture(int size) {
    std::mt19937 rng(5);
    const std::vector<std::string> heads = SortedWords(size, rng);
    std::vector<std::string> auxHeads, userHeads, formLinesDecoded;
    for (std::size_t i = 0; i < heads.size(); ++i) {
      if (i % 10 == 3) auxHeads.push_back(heads[i] + "x");
      if (i % 10 == 0) {
        formLinesDecoded.push_back(heads[i] + "s\\1" + heads[i]);
        formLinesDecoded.push_back(heads[i] + "ed\\3" + heads[i]);
      }
    }
    for (int i = 0; i < 1000; ++i)
      userHeads.push_back(heads[static_cast<std::size_t>(i) * 7 % heads.size()] + "y");
    SortHeadwords(auxHeads, 1, DictCompareFlags);
    SortHeadwords(userHeads, 1, DictCompareFlags);
    std::vector<std::string> formHeads;
    for (const std::string& l : formLinesDecoded) formHeads.push_back(l);
    SortHeadwords(formHeads, 1, DictCompareFlags);
    std::vector<std::string> storedForms;
    for (const std::string& l : formHeads) storedForms.push_back(EncodeDictLine(l, 2));
    mainLines.Assign(EncodedEntries(heads, 1));
    auxLines.Assign(EncodedEntries(auxHeads, 4));
    userLines.Assign(EncodedEntries(userHeads, 3));
    formLines.Assign(std::move(storedForms));
    main->SetLines(&mainLines);
    aux->SetLines(&auxLines);
    user->SetLines(&userLines);
    forms.SetLines(&formLines);
    // Headwords, inflected forms, capitalised words and unknown words.
    std::uniform_int_distribution<std::size_t> pick(0, heads.size() / 10 - 1);
    for (int n = 0; n < kKeys; ++n) {
      const std::string& h = heads[pick(rng) * 10];
      switch (n % 4) {
        case 0:
          words.push_back(h);
          break;
        case 1:
          words.push_back(h + (n % 8 == 1 ? "s" : "ed"));
          break;
        case 2:
          words.push_back(CapitalizeFirst(h, false));
          break;
        default:
          words.push_back(RandomWord(rng) + "q");
          break;
      }
    }
    // An unknown word reaches every dictionary: their first look-ups pay for
    // what the lists prepare.
    LookUp(words[3]);
  }

  // The first pass with exact options; the second with the case retries
  // when the first found nothing.
  bool LookUp(const std::string& word) {
    for (bool relaxed : {false, true}) {
      TZnajdzOpcje o;
      SetSearchOptions(word, false, relaxed, relaxed, 0, false, false, o);
      bool found = user->Find(o);
      o.Key = word;
      if (aux->Find(o)) return true;
      o.Key = word;
      if (forms.FindReferences(o)) {
        for (int i = 0; i < forms.References.Count(); ++i) {
          const std::string base = forms.References.At(i)->Target;
          int index = 0;
          found |= user->FindHeadword(base, index);
          found |= main->FindHeadword(base, index);
        }
      }
      if (found) return true;
      o.Key = word;
      if (main->Find(o)) return true;
    }
    return false;
  }
};

void BM_WordLookUp(benchmark::State& state) {
  SetAppId(15, 3, 0, 6);
  static std::map<int, std::unique_ptr<WordFixture>> fixtures;
  std::unique_ptr<WordFixture>& f = fixtures[static_cast<int>(state.range(0))];
  if (!f) f = std::make_unique<WordFixture>(static_cast<int>(state.range(0)));
  std::size_t i = 0;
  std::int64_t found = 0;
  for (auto _ : state) found += f->LookUp(f->words[i++ % f->words.size()]);
  // Three words in four are known.
  if (found * 4 < static_cast<std::int64_t>(state.iterations()) * 2) {
    state.SkipWithError("too few words were found");
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_WordLookUp)->Arg(10'000)->Arg(100'000)->Arg(1'000'000);

}  // namespace
}  // namespace zendra
