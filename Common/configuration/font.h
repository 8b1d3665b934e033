// TFont: a font as the settings keep it, independent of any window library.
// The window layer turns it into its own font object.
#pragma once

#include <cstdint>
#include <string>

namespace zendra {

// Style bits.
inline constexpr std::uint8_t fsBold = 1;
inline constexpr std::uint8_t fsItalic = 2;
inline constexpr std::uint8_t fsUnderline = 4;
inline constexpr std::uint8_t fsStrikeOut = 8;

// Colours are Windows colour values, 0x00BBGGRR.
inline constexpr int clBlack = 0x000000;
inline constexpr int clRed = 0x0000FF;
inline constexpr int clBlue = 0xFF0000;
inline constexpr int clPurple = 0x800080;
inline constexpr int clTeal = 0x808000;
inline constexpr int clWhite = 0xFFFFFF;

inline constexpr int kDefaultCharset = 1;

// Parts of a font, as a mask: which parts a copy or a stored font value covers.
inline constexpr int kFontFace = 1;
inline constexpr int kFontSize = 2;
inline constexpr int kFontCharset = 4;
inline constexpr int kFontStyle = 8;
inline constexpr int kFontColour = 16;  // DEFAULT_CHARSET: whatever the face offers

struct TFont {
  std::string Name;  // the face
  int Size = 8;      // points
  int Charset = kDefaultCharset;
  std::uint8_t Style = 0;  // fs* bits; 0 is regular
  int Color = clBlack;

  bool operator==(const TFont&) const = default;
};

}  // namespace zendra
