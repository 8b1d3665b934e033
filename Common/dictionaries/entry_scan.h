// Small scanning helpers shared by the entry parsers and writers. Positions
// are 0-based offsets into views; nothing here allocates except the results.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "foundation/char_set.h"

namespace zendra {
class TTransSlownik;
class TTransSlownikZnaczenie;
}  // namespace zendra

namespace zendra::entry_scan {

// What Trim removes: control characters and blanks.
inline constexpr TCharSet kTrimmed = TCharSet::Range(0, 32);

std::string_view Trim(std::string_view s);

// The first position at or after p that is not a blank.
std::size_t SkipBlanks(std::string_view s, std::size_t p);
// The next blank at or after p, or the end.
std::size_t TokenEnd(std::string_view s, std::size_t p);
// One past the closing bracket of the opener at p (ClosingBracketOf); the end
// of s, with Clean := false, when there is none. A character without a
// closing bracket runs to the next blank.
std::size_t BracketEnd(std::string_view s, std::size_t p, bool& Clean);

// Whether every opener of `openers` in the token has its closing bracket
// after it inside the token (brackets do not nest).
bool ClosedWithin(std::string_view token, const TCharSet& openers);

// A decimal integer with an optional sign, the whole text; nullopt otherwise.
std::optional<int> ToInt(std::string_view s);

// Deletes every part from an opener of `openers` through its closing bracket
// (brackets do not nest), as DeleteBracketedText does; false when an opener
// had no closer (the rest was deleted).
bool DeleteBracketed(std::string& s, const TCharSet& openers);

// Products that read byte 137 as the hidden mark of a meaning and as the
// marked-item sign of a phrase.
bool UsesHiddenMark(int AppId);

// Whether a meaning and its alternative have a written form that reads back
// to the two (entry_text.cpp). True while such a form is being checked, so
// that the parse of the form does not check again.
bool WritesWithAlternative(const TTransSlownikZnaczenie& Meaning,
                           const TTransSlownikZnaczenie& Alternative,
                           const TTransSlownik& Dictionary);

// Cuts the block that starts at opener and ends at the next ')' out of s and
// returns it; without the ')' the block runs to the end and Clean becomes
// false; a second opener left in s makes Clean false too. Empty (s untouched)
// when s holds no opener.
std::string CutBlock(std::string& s, std::string_view opener, bool& Clean);

// Whether a written line can hold a filler "/-/" of the entry's own text: a
// brace group, which the reader deletes after the fillers (as a category or
// as a note), breaks it.
bool WritesFillers(const TTransSlownik& Dictionary);

}  // namespace zendra::entry_scan
