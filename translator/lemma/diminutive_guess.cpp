/*
 * Picks one ending row for the word, lets the search object look for base nouns by it, and retypes
 * in place the readings left in References. A failure returns before the retyping and the feature
 * mark.
 */
#include "translator/lemma/diminutive_guess.h"

#include <algorithm>

#include "analysis_pl/diminutive_search.h"
#include "foundation/string_toolkit.h"

namespace zendra {

namespace {

constexpr int kFeatureByRules = 227;

}  // namespace

bool GuessLemmaByRules(TTransSlownikOdwolan& References, TTransSlownikGlowny& Main,
                       TLangIndex SourceLang, TZnajdzOpcje& Options) {
  if (SourceLang != kLangPolish) return false;
  const std::string word = SplitKeyTail(Options.Key).first;
  // Only the first row whose ending ends the word is tried.
  const auto row = std::find_if(
      DiminutiveEndings.begin(), DiminutiveEndings.end(),
      [&](const TZdrobnienieKoncowkaInfo& r) { return EndsWith(word, r.Ending, false); });
  if (row == DiminutiveEndings.end()) return false;
  TDiminutiveSearch search(References, Main, Options);
  TGenderSet found = 0;
  if (!search.FindBase(*row, word, found)) return false;
  // The code depends on the row and on the genders found: "domku" over the masculine "dom" gives
  // 46.
  const std::uint8_t code = DiminutiveFormCode(*row, found);
  TOdwolania& references = References.References;
  for (int r = 0; r < references.Count(); ++r) references.Get(r)->TypeCode = code;
  Options.Features.Add(kFeatureByRules);
  return true;
}

}  // namespace zendra
