// TWordClassSet: a set of word-class codes 0..255, the argument of the class
// tests of words and meanings.
#pragma once

#include <initializer_list>

#include "foundation/char_set.h"

namespace zendra {

// Codes outside 0..255 (an undetermined class is -1) are in no set; adding or
// removing them changes nothing.
struct TWordClassSet {
  TCharSet Codes;

  constexpr TWordClassSet() = default;
  constexpr TWordClassSet(std::initializer_list<int> codes) {
    for (int c : codes) Add(c);
  }
  static constexpr TWordClassSet Range(int lo, int hi) {
    TWordClassSet s;
    for (int c = lo; c <= hi; ++c) s.Add(c);
    return s;
  }

  static constexpr bool IsValid(int c) { return c >= 0 && c < 256; }
  constexpr bool Contains(int c) const {
    return IsValid(c) && Codes.Contains(static_cast<unsigned char>(c));
  }
  constexpr TWordClassSet& Add(int c) {
    if (IsValid(c)) Codes.Add(static_cast<unsigned char>(c));
    return *this;
  }
  constexpr TWordClassSet& Remove(int c) {
    if (IsValid(c)) Codes.Remove(static_cast<unsigned char>(c));
    return *this;
  }
  constexpr bool Empty() const { return Codes.Empty(); }

  friend constexpr TWordClassSet operator|(TWordClassSet a, const TWordClassSet& b) {
    a.Codes = a.Codes | b.Codes;
    return a;
  }
  friend constexpr TWordClassSet operator&(TWordClassSet a, const TWordClassSet& b) {
    a.Codes = a.Codes & b.Codes;
    return a;
  }
  friend constexpr TWordClassSet operator-(TWordClassSet a, const TWordClassSet& b) {
    a.Codes = a.Codes - b.Codes;
    return a;
  }
  constexpr bool operator==(const TWordClassSet&) const = default;
};

}  // namespace zendra
