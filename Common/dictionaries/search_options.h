// TZnajdzOpcje: the record of one dictionary look-up. The key and the options
// go in; the headword found, its index and what a rule search found come out.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "foundation/grammar_features.h"
#include "foundation/headword_compare.h"

namespace zendra {

// Separates the key from a text that is not part of it ("key" + 247 + "text").
inline constexpr char KeyTailMarker = '\xF7';

// A key and its tail, marker included (the homograph label of a reference's
// base form); the tail is empty when there is no marker.
inline std::pair<std::string, std::string> SplitKeyTail(std::string_view Key) {
  const std::size_t at = Key.find(KeyTailMarker);
  if (at == std::string_view::npos) return {std::string(Key), {}};
  return {std::string(Key.substr(0, at)), std::string(Key.substr(at))};
}

// Bits of TZnajdzOpcje::ResultFlags; the table rule searches also set the bit
// numbered by the kind of the rule that matched.
inline constexpr std::uint8_t ResultByEnglishRule = 0x01;
inline constexpr std::uint8_t ResultAfterPrefix = 0x04;

struct TZnajdzOpcje {
  // In: the key, possibly followed by KeyTailMarker and a further text. Out:
  // the headword found; the key without its tail when nothing is found.
  std::string Key;
  // Out, on success: the key from its first KeyTailMarker on, marker included.
  std::string KeyTail;
  // Out: the index of the headword found, or where the key would stand.
  int FoundIndex = 0;
  // Case and accent variants tried when the exact key is not found. After a
  // look-up Variant2 tells whether the match needed the first letter lowered,
  // Variant3 whether it ignored letter case.
  bool Variant1 = false;
  bool Variant2 = false;
  bool Variant3 = false;
  // Option bits of the variant retries: bits 0..3 become bits 2..5 of the
  // headword comparison (bit 3 also allows the German umlaut retry).
  TCompareFlags CompareFlags = 0;
  // The word-form reference dictionary may find an unlisted form by its
  // suffix and compound rules, and may also strip a known prefix first.
  bool AllowRuleSearch = false;
  bool AllowPrefixRules = false;
  // Out of a rule search: how the form was found (ResultBy... bits).
  std::uint8_t ResultFlags = 0;
  std::string GivenKey;     // the key looked up, when a rule found another form
  std::string PrefixedKey;  // the whole word before a prefix was stripped
  std::string RuleForm;     // the form a rule search found
  int RuleValue1 = -1;      // values the matching rule record supplies; -1 unset
  int RuleValue2 = -1;
  int RuleValue3 = 0;       // 0 unset
  TWordFeatureSet Features;  // features the rule search gives the form
  std::string Explanation;   // lines, each ended by CR LF, on how the form was derived
  std::string ExtraText;     // a second such text from other texts of the rule
};

// Fills every input field and resets the outputs; FoundIndex is left as it was.
void SetSearchOptions(std::string Key, bool Variant1, bool Variant2, bool Variant3,
                      TCompareFlags CompareFlags, bool AllowRuleSearch, bool AllowPrefixRules,
                      TZnajdzOpcje& Options);

// A look-up without the user's preferences: only Variant1 may be on.
void InitPlainSearchOptions(std::string Key, bool Variant1, TZnajdzOpcje& Options);

}  // namespace zendra
