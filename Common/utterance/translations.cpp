/*
 * Builds a candidate's comparable text and uses it to thin a candidate list, dropping entries with
 * nothing to show and entries that repeat an earlier one.
 */
#include "utterance/translations.h"

#include "foundation/char_set.h"
#include "foundation/letter_case.h"

namespace zendra {

std::string TTlumaczenie::TargetText() const {
  // Inflection codes stay in the result: "dom *3" and "nowy *1" give "dom *3 nowy *1", so
  // candidates differing only in a code count as different.
  static constexpr TCharSet kBlanks(" \t");
  std::string s;
  for (const std::string& w : TargetWords) {
    if (!s.empty()) s += ' ';
    s += w;
  }
  return TrimCharsInSet(s, kBlanks);
}

void TTlumaczenia::DeleteEmpty() {
  // Runs from the end so that a deletion shifts only candidates already checked.
  for (int c = Count() - 1; c >= 0; --c) {
    const TTlumaczenie& candidate = Get(c);
    if (candidate.FixedText.empty() && candidate.EntryText.empty() &&
        candidate.TargetText().empty())
      Delete(c);
  }
}

void TTlumaczenia::DeleteRepeated(
    const std::function<bool(const TTlumaczenie&, const TTlumaczenie&)>& SameVariant) {
  // Comparing the last candidate first keeps the earliest of equal ones: with three alike, 2 goes
  // because of 1, then 1 because of 0.
  for (int c = Count() - 1; c > 0; --c) {
    const TTlumaczenie& later = Get(c);
    const std::string words = later.TargetText();
    for (int e = 0; e < c; ++e) {
      const TTlumaczenie& earlier = Get(e);
      const bool sameText = !later.FixedText.empty() && later.FixedText == earlier.FixedText;
      const bool sameWords = !words.empty() && words == earlier.TargetText() &&
                             (!SameVariant || SameVariant(later, earlier));
      if (sameText || sameWords) {
        Delete(c);
        // The candidate that later refers to has just been deleted, so the comparison must stop
        // here.
        break;
      }
    }
  }
}

}  // namespace zendra
