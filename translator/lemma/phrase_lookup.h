// The longest headword of several words at the start of a text, for the
// dictionary look-up of a selection.
#pragma once

#include <string>
#include <string_view>

#include "dictionaries/trans_slownik.h"

namespace zendra {

// Text with every run of blanks made one blank.
std::string CollapseDoubleBlanks(std::string_view Text);

// The length of the longest headword of two or more words that Text starts
// with, from the first of UserDict, References and MainDict that has one;
// 0 when none does or Text has no blank. Words are runs of letters and
// digits; an apostrophe, hyphen or dot after a word extends a key by itself.
int FindLongestPhrase(TTransSlownik& UserDict, TTransSlownik& References, TTransSlownik& MainDict,
                      std::string_view Text, bool VariantFlag);

}  // namespace zendra
