/*
 * Tells known words from unknown ones and builds near spellings for the unknown. The word test
 * tries three dictionaries and a guessed base form, then shortens the word and starts again. Near
 * spellings come from single edits, and a candidate that fails the cluster tables of its language
 * is dropped before it costs a look-up; the rest are for the caller to test against the chosen
 * dictionaries. Vowel tests read a shared character set, which has to be prepared before
 * candidates are built.
 */
#include "translator/spelling/spelling_functions.h"

#include <algorithm>
#include <string_view>
#include <unordered_set>

#include "configuration/search_preferences.h"
#include "foundation/headword_compare.h"
#include "foundation/language_codes.h"
#include "foundation/letter_case.h"
#include "translator/lemma/lemma_guess.h"
#include "translator/spelling/cluster_tables.h"

namespace zendra {

namespace {

// English endings cut before a shorter form is tried, first match wins.
constexpr std::string_view kEnglishContractions = "'s,n't,'m,'ll,'ve,'d,'re";
// Punctuation stripped from the front, else from the back, one per round.
constexpr std::string_view kLeadingStripped = "\"'-";
// Opening brackets are in neither list: "(house)" loses its ")" and then stays "(house".
constexpr std::string_view kTrailingStripped = "!\"')-.:;>?]";

// A tag list read once into a set: the tables are tested for every
// candidate of every unknown word.
class TClusterSet {
 public:
  // From "<sz><cz>" the entries "sz" and "cz" are taken; text outside the tags is passed over, and
  // a tag left open ends the reading.
  explicit TClusterSet(std::string_view TagList) {
    std::size_t at = 0;
    while ((at = TagList.find('<', at)) != std::string_view::npos) {
      const std::size_t end = TagList.find('>', at);
      if (end == std::string_view::npos) break;
      entries_.emplace(TagList.substr(at + 1, end - at - 1));
      at = end + 1;
    }
  }
  bool Contains(std::string_view Cluster) const { return entries_.contains(std::string(Cluster)); }

 private:
  std::unordered_set<std::string> entries_;
};

struct TLanguageClusters {
  // Null here means the language has no tables. RunValid reads Any unchecked, so its caller has to
  // test it first.
  const TClusterSet* Any = nullptr;
  const TClusterSet* Initial = nullptr;
  const TClusterSet* Final = nullptr;
};

TLanguageClusters ClustersOf(TLangIndex Lang) {
  // Built on the first call, whatever the language, and kept until the program ends, so the
  // returned pointers stay valid. C++ lets one thread build them while others wait.
  static const TClusterSet polish(PolishClusters), polishInitial(PolishInitialClusters),
      polishFinal(PolishFinalClusters), english(EnglishClusters);
  if (Lang == kLangPolish) return {&polish, &polishInitial, &polishFinal};
  if (Lang == kLangEnglish) return {&english, nullptr, nullptr};
  return {};
}

// The run Start..Stop-1 (1-based) of Word, when of two or more letters, is
// in the tables: the general one, the start one at the word's start and the
// end one at its end.
bool RunValid(std::string_view Word, int Start, int Stop, const TLanguageClusters& Tables) {
  if (Stop - Start < 2) return true;
  const std::string run = LowerCase1250(Word.substr(Start - 1, Stop - Start));
  if (!Tables.Any->Contains(run)) return false;
  if (Tables.Initial != nullptr && Start == 1 && !Tables.Initial->Contains(run)) return false;
  // Stop is one past the run, so size + 1 means the run reaches the last letter. A run that fills
  // the whole word has to be in all the tables its language has.
  if (Tables.Final != nullptr && Stop == static_cast<int>(Word.size()) + 1 &&
      !Tables.Final->Contains(run))
    return false;
  return true;
}

bool IsVowel(char c) { return VowelChars.Contains(c); }

// Word without the first contraction it ends with, or without one stripped
// character; Word itself when nothing applies.
std::string Shortened(const std::string& Word, TLangIndex Lang) {
  if (Lang == kLangEnglish) {
    std::size_t from = 0;
    // The last ending has no comma after it: to becomes the list's size and from then passes it,
    // which ends the loop.
    while (from <= kEnglishContractions.size()) {
      std::size_t to = kEnglishContractions.find(',', from);
      if (to == std::string_view::npos) to = kEnglishContractions.size();
      const std::string_view ending = kEnglishContractions.substr(from, to - from);
      if (Word.ends_with(ending)) return Word.substr(0, Word.size() - ending.size());
      from = to + 1;
    }
  }
  if (Word.empty()) return Word;
  if (kLeadingStripped.find(Word.front()) != std::string_view::npos) return Word.substr(1);
  if (kTrailingStripped.find(Word.back()) != std::string_view::npos)
    return Word.substr(0, Word.size() - 1);
  return Word;
}

}  // namespace

void InitSpellingSearchOptions(const std::string& Word, bool SentenceStart,
                               const TSettingValues& Values, TZnajdzOpcje& Options) {
  // Comes first, as the four switches below have to override what the preferences set.
  InitSearchOptions(Word, SentenceStart, Options, Values);
  Options.Variant2 = true;
  Options.Variant3 = true;
  Options.AllowRuleSearch = true;
  Options.AllowPrefixRules = true;
}

bool IsWordKnown(TSpellingDictionaries& Dictionaries, const std::string& Word, TLangIndex Lang,
                 bool SentenceStart) {
  std::string word = Word;
  while (true) {
    TZnajdzOpcje options;
    // Options are prepared anew before each look-up, so nothing one search leaves in them reaches
    // the next.
    InitSpellingSearchOptions(word, SentenceStart, Dictionaries.Values, options);
    if (Dictionaries.User.Find(options)) return true;
    InitSpellingSearchOptions(word, SentenceStart, Dictionaries.Values, options);
    if (Dictionaries.References.FindReferences(options)) return true;
    InitSpellingSearchOptions(word, SentenceStart, Dictionaries.Values, options);
    if (Dictionaries.Main.Find(options)) return true;
    std::string lemma;
    if (Lang == kLangPolish)
      GuessPolishLemma(Dictionaries.References, word, SentenceStart, false, lemma);
    else if (Lang == kLangEnglish)
      GuessEnglishLemma(Dictionaries.References, word, SentenceStart, lemma);
    if (!lemma.empty()) return true;
    std::string shorter = Shortened(word, Lang);
    if (shorter.empty()) return true;
    // Shortened returns the word itself when it has nothing to cut. Otherwise the word gets
    // shorter in each round, so the loop ends.
    if (shorter == word) return false;
    word = std::move(shorter);
  }
}

void ClusterBounds(std::string_view Word, int& Start, int& Stop) {
  const int n = static_cast<int>(Word.size());
  // Deleting the last letter makes the caller ask about n + 1, one past the end; Start then stays
  // and the run counts as one position long.
  if (Start < 1 || Start > n || !IsLetter(Word[Start - 1])) {
    Stop = Start + 1;
    return;
  }
  const bool vowel = IsVowel(Word[Start - 1]);
  const auto same = [&](int p) {
    return p >= 1 && p <= n && IsLetter(Word[p - 1]) && IsVowel(Word[p - 1]) == vowel;
  };
  // In "przeor" from 3 the run grows to "prz": Start becomes 1 and Stop 4.
  int first = Start;
  while (same(first - 1)) --first;
  int last = Start;
  while (same(last + 1)) ++last;
  Start = first;
  Stop = last + 1;
}

bool CandidateClustersValid(std::string_view Candidate, int Pos, TLangIndex Lang) {
  const TLanguageClusters tables = ClustersOf(Lang);
  if (tables.Any == nullptr) return true;
  const int n = static_cast<int>(Candidate.size());
  int start = Pos, stop = Pos;
  ClusterBounds(Candidate, start, stop);
  if (!RunValid(Candidate, start, stop, tables)) return false;
  // With Pos at the edge of its run, the edit also touches the neighbouring run, which may now end
  // elsewhere or stand at the end of the word. Deleting the "a" of "kotsza" leaves Pos 6 past
  // "kotsz", and only this step tests "tsz" as a final cluster.
  if (start == Pos && Pos > 1) {
    int before = Pos - 1, beforeStop = Pos - 1;
    ClusterBounds(Candidate, before, beforeStop);
    if (beforeStop == Pos && !RunValid(Candidate, before, beforeStop, tables)) return false;
  }
  if (stop - 1 == Pos && stop <= n) {
    int after = stop, afterStop = stop;
    ClusterBounds(Candidate, after, afterStop);
    if (after == stop && !RunValid(Candidate, after, afterStop, tables)) return false;
  }
  return true;
}

void BuildSpellingCandidates(std::string_view Word, TLangIndex Lang,
                             std::vector<std::string>& List) {
  const int n = static_cast<int>(Word.size());
  if (n < 2) return;
  const TLetterCase letterCase = GetLetterCase(Word);
  std::string capitals, smalls;
  for (char c : HeadwordAlphabet(LangCodeOfIndex(Lang))) {
    if (!IsLetter(c)) continue;
    capitals += c;
    smalls += LowCase1250(c);
  }
  // Ascending character codes.
  const auto byCode = [](char a, char b) {
    // A plain char may be signed, which would sort letters above 127 before the ASCII ones.
    return static_cast<unsigned char>(a) < static_cast<unsigned char>(b);
  };
  std::sort(capitals.begin(), capitals.end(), byCode);
  std::sort(smalls.begin(), smalls.end(), byCode);
  // Capitals in case 0 and at the start in cases 1 and 3; small letters
  // elsewhere.
  const auto lettersAt = [&](int p) -> const std::string& {
    if (letterCase == 0 || (p == 1 && (letterCase == 1 || letterCase == 3))) return capitals;
    return smalls;
  };
  const auto add = [&](std::string Candidate, int Pos) {
    if (CandidateClustersValid(Candidate, Pos, Lang)) List.push_back(std::move(Candidate));
  };
  const std::string word(Word);
  for (int p = 1; p <= n; ++p) add(word.substr(0, p - 1) + word.substr(p), p);
  for (int p = 2; p <= n; ++p) {
    std::string c = word;
    // Two equal neighbours swap into the word itself, which can then turn up among the candidates.
    std::swap(c[p - 2], c[p - 1]);
    add(std::move(c), p);
  }
  for (int p = 1; p <= n + 1; ++p) {
    // Every word capitalised: no letter goes before the first.
    if (letterCase == 3 && p == 1) continue;
    // Inserting a letter beside its like gives the same word twice: "abc" yields "aabc" from p = 1
    // and from p = 2.
    for (char l : lettersAt(p)) add(word.substr(0, p - 1) + l + word.substr(p - 1), p);
  }
  for (int p = 1; p <= n; ++p) {
    for (char l : lettersAt(p)) {
      if (l == word[p - 1]) continue;
      std::string c = word;
      c[p - 1] = l;
      add(std::move(c), p);
    }
  }
}

// Unlike IsWordKnown, this tries no lemma guess and no shortening, so a candidate has to be found
// as it stands; with no source chosen the answer is false.
bool IsSuggestionFound(TSpellingDictionaries& Dictionaries, const TSuggestionSources& Sources,
                       const std::string& Candidate, bool SentenceStart) {
  TZnajdzOpcje options;
  if (Sources.User) {
    InitSpellingSearchOptions(Candidate, SentenceStart, Dictionaries.Values, options);
    if (Dictionaries.User.Find(options)) return true;
  }
  if (Sources.Main) {
    InitSpellingSearchOptions(Candidate, SentenceStart, Dictionaries.Values, options);
    if (Dictionaries.Main.Find(options)) return true;
  }
  if (Sources.References) {
    InitSpellingSearchOptions(Candidate, SentenceStart, Dictionaries.Values, options);
    if (Dictionaries.References.FindReferences(options)) return true;
  }
  return false;
}

}  // namespace zendra
