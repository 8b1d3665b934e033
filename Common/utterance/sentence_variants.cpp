/*
 * Bounds-checked access to the choices of a sentence variant, per word and per nested utterance: a
 * read past either end yields 0 or a blank entry and a write there is lost, so callers may index
 * without checking first.
 */
#include "utterance/sentence_variants.h"

#include <algorithm>

namespace zendra {

int TZdanieSlowo::GetNestedChoice(int Index) const {
  if (Index < 0 || Index >= static_cast<int>(NestedChoices.size())) return 0;
  return NestedChoices[static_cast<std::size_t>(Index)];
}

void TZdanieSlowo::SetNestedChoice(int Index, int Value) {
  if (Index < 0 || Index >= static_cast<int>(NestedChoices.size())) return;
  NestedChoices[static_cast<std::size_t>(Index)] = Value;
}

void TZdanieSlowo::SetNestedCount(int Count) {
  Count = std::max(Count, 0);
  if (Count == static_cast<int>(NestedChoices.size())) return;
  // assign overwrites the old elements too: {5, 6} grown to 3 becomes {0, 0, 0}, not {5, 6, 0}.
  NestedChoices.assign(static_cast<std::size_t>(Count), 0);
}

TZdanie::TZdanie(int WordCount) : Words_(static_cast<std::size_t>(std::max(WordCount, 0))) {}

TZdanieSlowo& TZdanie::GetWord(int Index) {
  if (Index < 0 || Index >= Count()) {
    // A caller may have written through an earlier reference, so the shared entry is wiped at each
    // hand-out; a reference still held from before sees the wipe as well.
    Empty_.Reset();
    return Empty_;
  }
  return Words_[static_cast<std::size_t>(Index)];
}

const TZdanieSlowo& TZdanie::GetWord(int Index) const {
  if (Index < 0 || Index >= Count()) {
    Empty_.Reset();
    return Empty_;
  }
  return Words_[static_cast<std::size_t>(Index)];
}

}  // namespace zendra
