// Letter case, character classes, scanning and trimming by character sets.
//
// Engine strings are 8-bit, and positions in them are 1-based: a position
// outside 1..Length is outside the string. A forward scan that runs off the
// string leaves the position at Length + 1, a backward one at 0.
//
// Upper- and lower-casing use one fixed Windows-1250 letter-pair table for the
// text of every language, never the locale.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/char_set.h"
#include "foundation/lang_types.h"

namespace zendra {

// Letter sets of the current source language. They are read without a lock by
// every thread, so they may change (SetupLanguageCharSets) only while no
// worker thread runs: the working mode and the direction are set before a
// translation starts, never during one.
extern TCharSet LetterChars;
extern TCharSet UpperLetterChars;
extern TCharSet LowerLetterChars;
extern TCharSet VowelChars;
extern TCharSet ConsonantChars;

// The letters of Windows-1250 outside ASCII: 138, 140, 142, 143, 154, 156,
// 158, 159, 163, 165, 170, 175, 179, 185, 186, 191 and 192..255 but 215 (the
// multiplication sign) and 247 (the division sign). Fixed, whatever the
// language set-up.
inline constexpr TCharSet AccentedLetters =
    TCharSet::Of(138, 140, 142, 143, 154, 156, 158, 159, 163, 165, 170, 175, 179, 185, 186, 191) |
    (TCharSet::Range(192, 255) - TCharSet::Of(215, 247));

// 2^63 - 1 and -2^63 as doubles, range limits of the numeral helpers.
extern double Int64MaxAsDouble;
extern double Int64MinAsDouble;

// Always true here: the system is of the NT family in every sense that matters
// (one wide-character API).
extern bool IsWinNT;
// The language of the user's locale, by SystemLocaleLanguage().
extern TLangIndex SystemLanguage;

// --- Character sets and positions ---
bool CharInSetAt(const TCharSet& chars, std::string_view s, int pos);
bool CharInSetFromStart(const TCharSet& chars, std::string_view s, int offset);  // 0 = first
bool CharInSetFromEnd(const TCharSet& chars, std::string_view s, int offset);    // 0 = last
bool SkipCharsInSet(std::string_view s, int& pos, const TCharSet& chars, bool backward = false);
bool ScanToCharInSet(std::string_view s, int& pos, const TCharSet& chars, bool backward = false);
bool HasCharInSet(std::string_view s, const TCharSet& chars);
TCharSet StrToCharSet(std::string_view s);
std::string CharSetToStr(const TCharSet& chars);  // codes 1..255 ascending
// True for -1 (a code that is not given passes every test) and for a set bit
// 0..255; false for any other value.
bool IsValueInSet(std::int64_t value, const TCharSet& codes);
inline bool InRangeInt(std::int64_t value, std::int64_t min, std::int64_t max) {
  return min <= value && value <= max;
}
inline bool InRangeFloat(double value, double min, double max) {
  return min <= value && value <= max;
}

// --- Character classes ---
inline bool IsLetter(char c) { return LetterChars.Contains(c); }
inline bool IsLowerLetter(char c) { return LowerLetterChars.Contains(c); }
inline bool IsUpperLetter(char c) { return UpperLetterChars.Contains(c); }
inline bool IsDigit(char c) { return c >= '0' && c <= '9'; }
inline bool IsLetterOrDigit(char c) { return IsLetter(c) || IsDigit(c); }
inline bool IsJoinerChar(char c) {
  return c == '&' || c == ',' || c == '-' || c == '\x97' || c == '\xAD';
}
inline bool IsWordChar(char c) {
  return IsLetterOrDigit(c) || c == '-' || c == '\x97' || c == '\xAD';
}
inline bool IsTokenChar(char c) { return IsLetterOrDigit(c) || IsJoinerChar(c); }
bool StartsWithLowerLetter(std::string_view s);
bool StartsWithUpperLetter(std::string_view s);
char ClosingBracketOf(char c);  // ')' for '(' ... ; a blank for any other

// --- Letter case ---
namespace letter_case_detail {
// The Windows-1250 letter pairs; every other code maps to itself.
constexpr std::array<unsigned char, 256> MakeLowerTable() {
  std::array<unsigned char, 256> t{};
  for (unsigned i = 0; i < 256; ++i) t[i] = static_cast<unsigned char>(i);
  for (unsigned i = 'A'; i <= 'Z'; ++i) t[i] = static_cast<unsigned char>(i + 32);
  for (unsigned up : {138u, 140u, 141u, 142u, 143u}) t[up] = static_cast<unsigned char>(up + 16);
  t[163] = 179;
  t[165] = 185;
  t[170] = 186;
  t[175] = 191;
  for (unsigned i = 192; i <= 214; ++i) t[i] = static_cast<unsigned char>(i + 32);
  for (unsigned i = 216; i <= 222; ++i) t[i] = static_cast<unsigned char>(i + 32);
  return t;
}
constexpr std::array<unsigned char, 256> MakeUpperTable(const std::array<unsigned char, 256>& lower) {
  std::array<unsigned char, 256> t{};
  for (unsigned i = 0; i < 256; ++i) t[i] = static_cast<unsigned char>(i);
  for (unsigned i = 0; i < 256; ++i) {
    if (lower[i] != i) t[lower[i]] = static_cast<unsigned char>(i);
  }
  return t;
}
inline constexpr std::array<unsigned char, 256> kLower = MakeLowerTable();
inline constexpr std::array<unsigned char, 256> kUpper = MakeUpperTable(kLower);
}  // namespace letter_case_detail

// Called per character in every analyser loop: a table look-up, inline.
inline char UpCase1250(char c) {
  return static_cast<char>(letter_case_detail::kUpper[static_cast<unsigned char>(c)]);
}
inline char LowCase1250(char c) {
  return static_cast<char>(letter_case_detail::kLower[static_cast<unsigned char>(c)]);
}
std::string UpperCase1250(std::string_view s);
std::string LowerCase1250(std::string_view s);
std::string LowerFirstChar(std::string_view s);
std::string CapitalizeFirst(std::string_view s, bool lowerRest);
std::string TitleCaseWords(std::string_view s, bool lowerFirst);
TLetterCase GetLetterCase(std::string_view s);
std::string ApplyLetterCase(std::string_view s, TLetterCase letterCase);
TLetterCase LetterCaseFromFlags(bool capitalized, bool allUpper, bool titleCase);
// `cases` is a set of the values 0..7, bit n for case n.
bool IsLetterCaseIn(std::string_view s, std::uint8_t cases);

// --- Accents and per-language letters ---
std::string RemoveDiacritics(std::string_view s, TLangIndex lang, bool foldYo, bool foldNative);
std::string UmlautsFromDigraphs(std::string_view s);
// Only the internal Latin coding of Russian is touched by these.
std::string StripStressAccents(std::string_view s, TLangIndex lang, bool insertMark);
char StressedVowel(char c);
char ConvertDictLetter(char c, bool toInternal, TLangCode langCode);
// part: 1 before the first '_', 2 after it, 3 the whole string, 4 the runs
// that begin after a character of startChars and end before one of stopChars.
std::string DictLettersToDisplay(std::string_view s, TLangCode langCode, int part,
                                 const TCharSet& startChars, const TCharSet& stopChars);

// --- Deleting and trimming by set ---
void DeleteCharsInSet(std::string& s, const TCharSet& chars);
std::string RemoveCharsInSet(std::string_view s, const TCharSet& chars);
std::string TrimLeftCharsInSet(std::string_view s, const TCharSet& chars);
std::string TrimRightCharsInSet(std::string_view s, const TCharSet& chars);
std::string TrimCharsInSet(std::string_view s, const TCharSet& chars);
void ReplaceCharsInSet(std::string& s, const TCharSet& chars, char c);
// Brackets ( < [ { do not nest; an unclosed one deletes to the end.
void DeleteBracketedText(std::string& s, const TCharSet& openers);
std::string DeleteFromCharInSet(std::string_view s, const TCharSet& chars, bool wordOnly);

// --- Language set-up ---
void SetupLanguageCharSets(TLangIndex lang);
TLangIndex SystemLocaleLanguage();

// --- Wildcards ---
bool WildcardMatch(std::string_view s, std::string_view mask, bool caseSensitive,
                   char anyString = '*', char anyChar = '?');

}  // namespace zendra
