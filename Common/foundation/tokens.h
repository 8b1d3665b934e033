// Readers of running text: tokens between separators, the text and class code
// of a translation ("mały *8"), splits at a separator string, and the word and
// the sentence around a position. Positions are 1-based.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/char_set.h"

namespace zendra {

// --- Tokens ---

// Forward: pos moves over separators to the start of the next token and stop
// to the separator after it (Length + 1 at the end); the token s[pos..stop-1]
// is returned without control characters and blanks (codes 0..32) at its
// ends. Backward: pos moves back over separators to the previous token, stop
// becomes the position after that token's last character and pos its first
// character. pos == stop means no token: nothing left, or pos was 0 or less.
// A forward walk sets pos := stop after each call.
std::string ReadToken(std::string_view s, int& pos, int& stop, const TCharSet& separators,
                      bool backward = false);
// Some token of s (ReadToken from position 1) is in the tag list (IsInTagList).
bool AnyTokenInTagList(std::string_view s, std::string_view tagList, bool ignoreCase,
                       bool stripDigits, const TCharSet& separators);
// The second run of characters outside separators; empty when there is none.
std::string SecondToken(std::string_view s, const TCharSet& separators);
// s trimmed (codes 0..32), then cut before its first character of chars (all
// of it when there is none).
std::string BeforeFirstCharInSet(std::string_view s, const TCharSet& chars);
// s trimmed (codes 0..32), then what follows its last character of chars (all
// of it when there is none).
std::string AfterLastCharInSet(std::string_view s, const TCharSet& chars);
// Forward: stop := the next position from pos whose character is in chars
// (Length + 1 when none); returns s[pos..stop-1], pos unchanged. Backward:
// stop := pos, pos := one after the previous character of chars at or before
// pos (1 when none); returns s[pos..stop], stop included.
std::string ReadUntilCharInSet(std::string_view s, const TCharSet& chars, int& pos, int& stop,
                               bool backward = false);
// The text from position `from` up to the next character of chars, that
// character included when includeDelimiter (to the end when there is none).
std::string CopyUntilCharInSet(std::string_view s, const TCharSet& chars, int from,
                               bool includeDelimiter);

// --- Splitting ---

// At the first " *": text := what stands before it, code := what follows the
// blank (with the '*') or, with dropStar, what follows the '*'. Without the
// mark text := s and code := "". s may view text or code.
void SplitStarCode(std::string_view s, std::string& text, std::string& code, bool dropStar);
// At the first occurrence of sep: left := the text before it, right := sep and
// the rest; with sepToLeft sep goes to left instead. Without sep (or with an
// empty one): left := s, right := "".
void SplitAtSubstr(std::string_view s, std::string_view sep, std::string& left, std::string& right,
                   bool sepToLeft);
// list := the non-empty pieces of s between occurrences of sep, in order; an
// empty sep gives s as the only piece.
void SplitToList(std::string_view s, std::string_view sep, std::vector<std::string>& list);

// --- Words and sentences at a position ---

// The run of word characters (LetterChars, digits, '-', em dash 151, soft
// hyphen 173, apostrophe 39, acute accent 180) that contains pos, with its
// first position and length. pos outside s: start = len = -1, "". s[pos] no
// word character: "", start = pos + 1, len = -1.
std::string WordAt(std::string_view s, int pos, int& start, int& len);
// The sentence around start, its terminator included. Terminators are LF, CR,
// '!', '.', ':', ';' and '?'; a '.' ends a sentence only when the next
// character that is neither a terminator nor a blank is a capital
// (UpperLetterChars) and the '.' does not end a title abbreviation (below). With
// findStart, start moves back to the sentence start; the end is searched from
// one after the given start. On return s[start..stop-1] is the sentence.
std::string GetSentenceAt(std::string_view s, int& start, int& stop, bool findStart);

// The abbreviations whose period ends no sentence: the titles written before
// a capitalised name ("Mr. Smith", "Dr. Jones", "St. Louis"), without case.
constexpr std::string_view kTitleAbbreviations = "<mr.><mrs.><ms.><dr.><prof.><st.>";
// Whether Token ends in one of them, a word character not standing before it.
bool EndsInTitleAbbreviation(std::string_view Token);

}  // namespace zendra
