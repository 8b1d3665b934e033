// TTeksty and TTekstyW: the interface texts that the windows read most, kept
// in the current interface language, 8-bit and UTF-16. Filled by
// LoadInterfaceTexts whenever the interface language is applied.
#pragma once

#include <array>
#include <string>

#include "foundation/lang_types.h"

namespace zendra {

// Text numbers of the cache, in the order of its members.
inline constexpr std::array<int, 43> kCachedSingleTexts = {
    21,  22,  23,  24,  25,  26,  27,  28,  29,  30,  31,  32,  101, 102, 103,
    104, 105, 138, 106, 107, 108, 109, 110, 111, 112, 113, 114, 115, 116, 127,
    117, 118, 119, 120, 125, 126, 130, 131, 135, 121, 122, 123, 124,
};
// Show/hide captions: element [false] is the first text, [true] the second.
inline constexpr std::array<std::array<int, 2>, 9> kCachedTextPairs = {{
    {353, 354},
    {410, 411},
    {460, 459},
    {473, 472},
    {462, 461},
    {435, 436},
    {464, 463},
    {1435, 1436},
    {467, 466},
}};
// Language names by TLangIndex, plain and locative; Hungarian has none.
inline constexpr std::array<int, 8> kCachedLanguageNames = {11, 12, 13, 17, 19, 42, 49, 0};
inline constexpr std::array<int, 8> kCachedLanguageNamesLocative = {14, 15, 16, 18, 20, 43, 50, 0};
inline constexpr std::array<int, 7> kCachedMessages = {128, 129, 132, 133, 134, 136, 137};
// Held in the UTF-16 cache only.
inline constexpr std::array<int, 3> kCachedWideOnlyTexts = {142, 144, 145};

template <typename S>
struct TTextCache {
  std::array<S, kCachedSingleTexts.size()> Singles;
  std::array<std::array<S, 2>, kCachedTextPairs.size()> Pairs;
  std::array<S, 8> LanguageNames;
  std::array<S, 8> LanguageNamesLocative;
  std::array<S, kCachedMessages.size()> Messages;
  std::array<S, kCachedWideOnlyTexts.size()> WideOnly;  // empty in the 8-bit cache

  // A single text or message of the cache by its number; empty for a number
  // the cache does not hold.
  const S& Text(int id) const;
  const S& Pair(int index, bool state) const { return Pairs.at(index)[state ? 1 : 0]; }
};

using TTeksty = TTextCache<std::string>;
using TTekstyW = TTextCache<std::u16string>;

// Both caches in the language Lang (wide texts with force off).
void LoadTextCaches(TLangIndex Lang, TTeksty& Texts, TTekstyW& TextsW);

}  // namespace zendra
