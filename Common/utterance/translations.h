// Translation candidates: the possible target texts of one word.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "utterance/item_list.h"

namespace zendra {

class TTlumaczenie {
 public:
  // Each a word, a blank, an asterisk and its inflection code ("dom *3").
  std::vector<std::string> TargetWords;
  // Role variant of an English -ed or -ing form the candidate was built for.
  std::uint8_t EdVariant = 0;
  std::uint8_t IngVariant = 0;
  std::string EntryText;       // comment text of the sense it was built from
  std::uint8_t SenseMark = 0;  // mark copied from that sense
  // Replaces the target words: numbers, words not translated, rule-given texts.
  std::string FixedText;
  int MeaningIndex = 0;
  std::string Article;  // article or other leading word before the target text
  std::uint8_t Flags = 0;

  // The target words joined by blanks, trimmed.
  std::string TargetText() const;

  void Assign(const TTlumaczenie& Source) { *this = Source; }
  void Reset() { *this = TTlumaczenie(); }
};

// Indexes out of range give the empty candidate, false or no effect.
class TTlumaczenia : public TItemList<TTlumaczenie> {
 public:
  // Like Insert; the new candidate's FixedText is Text.
  bool InsertText(int Index, std::string_view Text) {
    if (!Insert(Index)) return false;
    Get(Index).FixedText = Text;
    return true;
  }
  // Deletes the candidates without target text, fixed text and comment.
  void DeleteEmpty();
  // Deletes every candidate that repeats an earlier one: the same non-empty
  // fixed text, or the same non-empty target text where SameVariant (later,
  // earlier), when given, holds too.
  void DeleteRepeated(
      const std::function<bool(const TTlumaczenie&, const TTlumaczenie&)>& SameVariant = {});
};

}  // namespace zendra
