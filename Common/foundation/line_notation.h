// The notation shared by dictionary lines:
//   head, separator, type character [, subtype character], tail [, weight marker]
// e.g. the word-form reference line "went\<type>go+" with separator '\': head
// "went", type byte, tail "go", weight 100. Only Hungarian lines carry the
// subtype character. Texts are 8-bit engine strings.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/char_set.h"
#include "foundation/lang_types.h"

namespace zendra {

// Meaning separators of the dictionaries, and the default marker set of
// StripMarkedWords: # , ; | and byte 166.
inline constexpr TCharSet MeaningSeparatorSet = TCharSet::Of('#', ',', ';', '|', '\xA6');
// Records are cut at the phrase marker.
inline constexpr char PhraseMarkerChar = '\xD7';
// Marker of a note inside a record: "``" for Polish and Russian, byte 207 for
// German, empty for every other language.
std::string_view NoteMarkerOf(TLangIndex lang);

// Weight 0..100 of a line or meaning by its last character:
//   '#' 0, 135 10, '@' 20, 134 30, (none) 50, 164 70, '*' 80, 177 90, '+' 100.
// 0 for a weight that has no marker (40, 60, 50 itself, 15 ...).
char WeightToMarker(int weight);
// 50 for a character that is no marker.
std::uint8_t MarkerToWeight(char marker);

// The type byte as stored, mapped by the source language: English 209, 210,
// 213 -> 9, 10, 13; German 26, 27, 28 -> 9, 10, 13; Italian 15, 16, 17 -> 11,
// 12, 13; any other byte or language: the byte itself.
std::uint8_t MapLineType(std::uint8_t code, TLangIndex lang);
// The byte a line stores for type 1..255 of the language: the one MapLineType
// reads back as it. 0 when the type has none that keeps the line whole (no
// tab, line feed or carriage return).
char StoredLineType(int type, TLangIndex lang);
// Hungarian lines carry a subtype character after the type.
bool UsesSubtypeChar(TLangIndex lang);

// The text before the first `sep`; empty when there is none.
std::string GetLineHead(std::string_view line, char sep = '\\');
// The mapped byte after the separator; 0 when the separator is missing or ends
// the line.
std::uint8_t GetLineType(std::string_view line, TLangIndex lang, char sep = '\\');
// The mapped byte after the type; 0 when the line ends before it.
std::uint8_t GetLineSubtype(std::string_view line, TLangIndex lang, char sep = '\\');
// The text from the second character after the separator (the third with
// `usesSubtype`) to the end; with `stripWeight` a final weight marker is
// dropped. Empty when the separator is missing.
std::string GetLineTail(std::string_view line, bool stripWeight, bool usesSubtype,
                        char sep = '\\');
// MarkerToWeight of the last character; 50 for an empty line.
std::uint8_t GetLineWeight(std::string_view line);

// head + sep + typeChar [+ subtypeChar when usesSubtype and it is not 0] + tail
// [+ the weight marker when weight is not 50 and has one].
std::string ComposeLine(std::string_view head, char typeChar, char subtypeChar,
                        std::string_view tail, bool usesSubtype, int weight, char sep = '\\');
void AddComposedLine(std::vector<std::string>& lines, std::string_view head, char typeChar,
                     char subtypeChar, std::string_view tail, bool usesSubtype, int weight,
                     char sep = '\\');

// The text before `sep`, trimmed (bytes 0..32 at both ends). When `sep` is
// empty or absent: mode 0 the whole line, mode 1 its first blank-delimited word
// (the whole line when it has no blank or begins with one), any other mode
// nothing. Then the characters of `dropChars` are deleted and the result
// trimmed; then the bracketed parts opened by a character of `dropBrackets`
// are deleted, double blanks become single and the result is trimmed.
std::string ExtractLineHead(std::string_view line, std::string_view sep, int mode,
                            const TCharSet& dropChars = {}, const TCharSet& dropBrackets = {});

// The text after the first occurrence of `key`. With `toWordEnd` it starts
// instead at the first blank at or after the last character of the key (so the
// rest of a longer word is skipped, and the result begins with the blank);
// empty when there is no such blank. When `key` is empty or does not occur:
// mode 1 the text after the first blank (empty without one), any other mode
// nothing.
std::string TextAfterKey(std::string_view line, std::string_view key, int mode,
                         bool toWordEnd);

// The `#` items after the first '_': an item starts at one or more '#', its
// code runs to the next blank and its text from there to the next '#' or the
// end. Takes the first item whose code, cleaned by CleanHeadword(code,
// cleanType), is in the tag list `tags` ("<a><b>"), or the first item when
// `tags` is empty. Gives the whole item from its first '#' (with `whole`) or
// its text, which begins with the blank after the code. Empty when the line
// has no '_', ends with it, or no item qualifies.
std::string ReadHashCodes(std::string_view line, std::string_view tags, int cleanType,
                          bool whole);

// Deletes blanks, '#', '_' and the characters of `extraChars`; cleanType 3
// then drops trailing '>', cleanType 1 keeps the text from its first digit on
// (or only its last character when it has no digit); `cutAtDagger` cuts at the
// first byte 134 or 135; last, trailing bytes 134 and 135 are dropped.
std::string CleanHeadword(std::string_view word, int cleanType, bool cutAtDagger,
                          const TCharSet& extraChars = {});

// Makes each alternative written in angle brackets take the place of the word
// before it (and of that word's class code "*n"): "dom <chata>" gives "chata".
// A meaning without a non-empty alternative gives the empty text.
std::string StripAngleMarkers(std::string_view meaning);

// The qualifier of a letter code written in a meaning ("o", "mz", "ż" ...), or
// the code read as a decimal number 0..255; 0 when it is neither. Only the
// table of products 6 and 15 is held; other products read numbers only.
std::uint8_t LetterCodeToQualifier(int appId, int variant, std::string_view code);

// Removes every word that begins with '$', '*', '+', '`' or a character of
// `markers`. `dropComments` first deletes the bracketed parts "(...)";
// `keepStarWords` keeps words beginning with '*'; a character of `keepChars`
// never marks a word. Used only for target languages other than Polish and
// English; `langCode` selects nothing yet.
std::string StripMarkedWords(std::string_view text, TLangCode langCode, bool dropComments,
                             bool keepStarWords, const TCharSet& keepChars = {},
                             const TCharSet& markers = MeaningSeparatorSet);

}  // namespace zendra
