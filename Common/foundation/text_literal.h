// Compile-time conversion of UTF-8 source literals into engine text.
//
// Engine strings are 8-bit text in the code page of their language. Source
// files are UTF-8, so every literal with a letter outside ASCII is written as
//   "żółć"_cp1250   (Polish text, Windows-1250)
//   "café"_cp1252   (English text, Windows-1252)
// Both give a std::string_view over static storage. A character that the code
// page cannot hold, or malformed UTF-8, is a compile error.
#pragma once

#include <cstddef>
#include <string_view>

#include "foundation/code_page_tables.h"

namespace zendra {
namespace text_literal_detail {

template <std::size_t N>
struct Utf8Source {
  char data[N]{};
};

// Never longer than its UTF-8 source.
template <std::size_t N>
struct Converted {
  char bytes[N]{};
  std::size_t size = 0;
};

consteval char ToCodePage(char32_t cp, const std::array<char16_t, 128>& high) {
  if (cp < 0x80) return static_cast<char>(cp);
  for (std::size_t i = 0; i < high.size(); ++i) {
    if (high[i] == cp) return static_cast<char>(static_cast<unsigned char>(0x80 + i));
  }
  throw "character not in the code page";
}

template <std::size_t N>
consteval Converted<N> Convert(const Utf8Source<N>& src, const std::array<char16_t, 128>& high) {
  Converted<N> out;
  std::size_t i = 0;
  const std::size_t len = N - 1;  // without the terminating zero
  while (i < len) {
    const unsigned char c = static_cast<unsigned char>(src.data[i]);
    char32_t cp = 0;
    std::size_t extra = 0;
    if (c < 0x80) {
      cp = c;
    } else if ((c & 0xE0) == 0xC0) {
      cp = c & 0x1F;
      extra = 1;
    } else if ((c & 0xF0) == 0xE0) {
      cp = c & 0x0F;
      extra = 2;
    } else if ((c & 0xF8) == 0xF0) {
      cp = c & 0x07;
      extra = 3;
    } else {
      throw "malformed UTF-8";
    }
    if (extra > 0 && i + extra >= len) throw "truncated UTF-8";
    for (std::size_t k = 1; k <= extra; ++k) {
      const unsigned char cc = static_cast<unsigned char>(src.data[i + k]);
      if ((cc & 0xC0) != 0x80) throw "malformed UTF-8";
      cp = (cp << 6) | (cc & 0x3F);
    }
    i += extra + 1;
    out.bytes[out.size++] = ToCodePage(cp, high);
  }
  return out;
}

// The literal's bytes come as a character pack rather than as one class-type
// template argument: clang 14 crashes when it prints a string literal operator
// template of class type in a note, and it prints one for every std::string
// made from a literal.
template <char... C>
inline constexpr auto k1250 = Convert(Utf8Source<sizeof...(C) + 1>{{C..., 0}}, kWindows1250High);
template <char... C>
inline constexpr auto k1252 = Convert(Utf8Source<sizeof...(C) + 1>{{C..., 0}}, kWindows1252High);

}  // namespace text_literal_detail

#if defined(__clang__)
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wgnu-string-literal-operator-template"
#endif
template <typename Char, Char... C>
constexpr std::string_view operator""_cp1250() {
  return {text_literal_detail::k1250<C...>.bytes, text_literal_detail::k1250<C...>.size};
}

template <typename Char, Char... C>
constexpr std::string_view operator""_cp1252() {
  return {text_literal_detail::k1252<C...>.bytes, text_literal_detail::k1252<C...>.size};
}
#if defined(__clang__)
#pragma clang diagnostic pop
#endif

}  // namespace zendra
