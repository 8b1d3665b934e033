#include "translator/lemma/phrase_lookup.h"

#include <array>

#include "dictionaries/search_options.h"
#include "foundation/letter_case.h"

namespace zendra {

namespace {

// The end of the word that starts at or after At: the non-word characters
// first, then the word's letters and digits.
std::size_t EndOfNextWord(std::string_view Text, std::size_t At) {
  while (At < Text.size() && !IsLetterOrDigit(Text[At])) ++At;
  while (At < Text.size() && IsLetterOrDigit(Text[At])) ++At;
  return At;
}

// The length of the longest headword of Dict that the start of Text is,
// from two words on; 0 when none.
int LongestIn(TTransSlownik& Dict, std::string_view Text, std::size_t Blank, bool VariantFlag) {
  std::size_t end = EndOfNextWord(Text, Blank);
  TZnajdzOpcje options;
  InitPlainSearchOptions(CollapseDoubleBlanks(Text.substr(0, end)), VariantFlag, options);
  int index = -1;
  int longest = Dict.FindOrPrefix(options, index) ? static_cast<int>(end) : 0;
  while (index >= 0 && end < Text.size()) {
    const char next = Text[end];
    end = next == '\'' || next == '-' || next == '.' ? end + 1 : EndOfNextWord(Text, end);
    InitPlainSearchOptions(CollapseDoubleBlanks(Text.substr(0, end)), VariantFlag, options);
    if (Dict.FindPrefix(options, index)) longest = static_cast<int>(end);
  }
  return longest;
}

}  // namespace

std::string CollapseDoubleBlanks(std::string_view Text) {
  std::string out;
  out.reserve(Text.size());
  for (char c : Text)
    if (c != ' ' || out.empty() || out.back() != ' ') out += c;
  return out;
}

int FindLongestPhrase(TTransSlownik& UserDict, TTransSlownik& References, TTransSlownik& MainDict,
                      std::string_view Text, bool VariantFlag) {
  const std::size_t blank = Text.find(' ');
  if (blank == std::string_view::npos) return 0;
  for (TTransSlownik* dict : std::array{&UserDict, &References, &MainDict}) {
    if (const int n = LongestIn(*dict, Text, blank, VariantFlag); n > 0) return n;
  }
  return 0;
}

}  // namespace zendra
