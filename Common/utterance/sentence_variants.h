// Sentence variants: combinations of chosen translation candidates, one per
// word of a word list, with the chosen variant of each utterance nested in a
// word.
#pragma once

#include <vector>

#include "utterance/item_list.h"

namespace zendra {

class TZdanieSlowo {
 public:
  int Choice = 0;                  // the word's candidate in this variant
  std::vector<int> NestedChoices;  // the variant chosen in each nested utterance

  // 0 out of range.
  int GetNestedChoice(int Index) const;
  // Ignored out of range.
  void SetNestedChoice(int Index, int Value);
  // A new length makes every element 0; the same length keeps them.
  void SetNestedCount(int Count);

  void Reset() { *this = TZdanieSlowo(); }
};

class TZdanie {
 public:
  explicit TZdanie(int WordCount = 0);

  int Count() const { return static_cast<int>(Words_.size()); }
  // The entry of word Index; out of range an empty entry, reset.
  TZdanieSlowo& GetWord(int Index);
  const TZdanieSlowo& GetWord(int Index) const;
  void Clear() { Words_.clear(); }
  void Reset() { Clear(); }

 private:
  std::vector<TZdanieSlowo> Words_;
  mutable TZdanieSlowo Empty_;
};

// Out of range, Get gives an empty variant without entries.
class TZdania : public TItemList<TZdanie> {
 public:
  // The number of entries each new variant gets.
  int WordCount = 0;

  // Appends a variant of WordCount entries; gives its index.
  int Add() { return TItemList<TZdanie>::Add(WordCount); }
  // Frees every variant; WordCount becomes 0.
  void Clear() {
    TItemList<TZdanie>::Clear();
    WordCount = 0;
  }
};

}  // namespace zendra
