// The headword order of every dictionary: a collation per language code that
// passes over punctuation, puts capitals before small letters and plain
// letters before accented ones, keeps the Polish letters as letters of their
// own, and can be told by a flag word to ignore letter case or accents.
//
// Dictionary files are sorted in exactly this order, and every dictionary
// search compares in it, so the sign of the result must never change.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/lang_types.h"

namespace zendra {

// Flag word of CompareByLangCode.
//   0x0001 lower-case the first character of A (only without 0x0002)
//   0x0002 case-insensitive: A lower-cased; equal when it equals B lower-cased
//   0x0004 codes 1, 2: where A has a capital (or no letter), an accented letter
//          of B at the same position counts as its plain letter
//   0x0008 codes 1, 2, 6, 7, 8, 10: accented letters count as plain letters
//          on both sides (wins over 0x0004)
//   0x0010 code 3: ß spelt ss
//   0x0020 code 3: ß spelt ss and Ä Ö Ü as vowel + e
//   0x0040 code 9: keep the Russian stress marks
//   0x0080 code 9: ё counts as е
//   0x0100 code 9: also equal when A equals B without stress marks
//   0x0200 remove the Russian stress marks for any code
//   0x0400 code 10: the extra pass over long Hungarian digraphs
//   0x0800 delete every soft hyphen (173) from both sides first
using TCompareFlags = std::uint16_t;

// Every dictionary search starts with these flags.
inline constexpr TCompareFlags DictCompareFlags = 0x0900;

// Negative when A sorts before B, 0 when they count as equal, positive when A
// sorts after B. -1, 0 or 1, except for the last tie-break, which is the
// difference of the first bytes that were passed over on both sides. The empty
// string sorts after everything. Code 0 is plain unsigned byte order.
//
// Not a strict weak ordering (its tie-breaks may answer the same both ways,
// or 0 for different strings): never hand it to std::sort; sort with
// HeadwordOrder below.
int CompareByLangCode(std::string_view a, std::string_view b, TLangCode code,
                      TCompareFlags flags);

// A number that orders headwords as CompareByLangCode with DictCompareFlags
// does, as far as their first characters tell: when the keys of a and b
// differ and neither is kNoHeadwordSortKey, CompareByLangCode(a, b, code,
// DictCompareFlags) has the sign of key(a) - key(b). Equal keys tell nothing.
// It packs the places in the code's alphabet of the first ten characters that
// count (codes 1 and 4) or the first seven bytes (code 0); the empty string
// gets the largest key. Other codes have no key (kNoHeadwordSortKey), so a
// search with them compares every headword it reaches.
inline constexpr std::uint64_t kNoHeadwordSortKey = ~std::uint64_t{0};
std::uint64_t HeadwordSortKey(std::string_view s, TLangCode code);
// Whether HeadwordSortKey gives keys for the code.
constexpr bool HasHeadwordSortKey(TLangCode code) { return code == 0 || code == 1 || code == 4; }
// Whether differing keys also give the sign of CompareByLangCode with Flags:
// DictCompareFlags with any of the letter-case, accent and German bits
// (0x0001 to 0x0020) added, the retries of a search. Lowering a letter or
// folding an accent leaves the places the key packs as they were.
constexpr bool HeadwordSortKeyOrders(TLangCode code, TCompareFlags flags) {
  return HasHeadwordSortKey(code) && (flags & DictCompareFlags) == DictCompareFlags &&
         (flags & ~TCompareFlags{DictCompareFlags | 0x003F}) == 0;
}

// Language index 0..7 mapped to its code (4, 1, 2, 3, 7, 6, 9, 10); 0 for any
// other index.
int CompareByLangIndex(std::string_view a, std::string_view b, TLangIndex langIndex,
                       TCompareFlags flags);

// The characters of a code in sort order (capitals, digits, blank, hyphen);
// empty for a code without a table.
std::string_view HeadwordAlphabet(TLangCode code);

// Bits 0 to 5 of the flag word, one per argument in order.
TCompareFlags PackCompareFlags(bool lowerFirst, bool ignoreCase, bool bit2, bool bit3,
                               bool bit4, bool bit5);

// The order in which every dictionary is sorted: CompareByLangCode, and plain
// unsigned byte order where it says 0, so that no two different headwords
// count as equal.
int CompareHeadwordsForSort(std::string_view a, std::string_view b, TLangCode code,
                            TCompareFlags flags);

// The sorted order of `heads` by CompareHeadwordsForSort: element k is the
// index into `heads` of the k-th headword. A stable merge sort, so equal
// headwords keep their input order; well defined even though the comparison
// is not transitive.
std::vector<std::size_t> HeadwordOrder(const std::vector<std::string>& heads, TLangCode code,
                                       TCompareFlags flags);

// `heads` sorted in place by HeadwordOrder.
void SortHeadwords(std::vector<std::string>& heads, TLangCode code, TCompareFlags flags);

}  // namespace zendra
