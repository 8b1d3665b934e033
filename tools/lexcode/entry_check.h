// The check every line of the bundled main dictionaries passes: read by the
// entry parser as the main dictionary of its direction reads it, a line must
// give back its headword and at least one sub-record, each with at least one
// meaning that has a word or a valency item.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "dictionaries/entry_parser.h"

namespace zendra {

// "" for a sound entry, else what is wrong with it.
std::string EntryProblem(const TTransSlownikSlowo& entry, std::string_view headword);

// Every problem of a UTF-8 dictionary source of the English-Polish
// (englishSource) or Polish-English main dictionary, as "file:line: problem".
// Sets the product and the working mode of that direction.
std::vector<std::string> CheckDictionarySource(const std::string& file, bool englishSource);

}  // namespace zendra
