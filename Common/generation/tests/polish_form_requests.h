// A fixed table of single-form requests over one dictionary translation, and
// a digest of everything they answer, so that a change of the generators
// that alters any form shows up as a changed digest.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace zendra {

// Asks InflectPolish every request of the table that suits the entry's part
// of speech, in table order starting at request rotation % size (so the
// first, uncached request differs from entry to entry), and returns the
// 64-bit FNV-1a digest of the answers as 16 hex digits. The entry is in the
// engine's code page.
std::string FormRequestDigest(std::string_view entry, std::size_t rotation);

}  // namespace zendra
