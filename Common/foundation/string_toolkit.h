// Tag lists, comma lists, rule strings, affixes and code strings.
//
// Most word lists and affix rules of the engine are short string literals in
// four notations:
//   tag list     "<być><mieć><4><34>"  items in angle brackets, nothing between
//                them; an item holds any character but '>', no escaping.
//   comma list   "imp,imb,imm"  items between commas, blanks belong to the
//                items, nothing is trimmed; ",a" has an empty first item, a
//                trailing comma adds no item.
//   rule string  "ściowy=ść,owy=u,=y"  a comma list of left=right rules. The
//                left side runs to the next '=' (a comma before it is part of
//                it), the right side to the next ','. The first rule in
//                written order that matches wins; nothing is sorted by length.
//                An empty right side deletes the affix, an empty left side
//                matches every word (a default when it stands last), and a
//                last item without '=' is all left side with an empty right.
//   pair list    a rule string read as key=value pairs (FindKeyValue).
//   code string  "24BD"  one-character codes used as a set: '1'..'7' the
//                singular cases, 'A'..'F' the plural cases.
//
// Comparisons are case-sensitive unless a routine is told otherwise; then both
// sides are lower-cased by LowCase1250, and results keep the letters of the
// input. Positions are 1-based. The tests take views and allocate nothing.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "foundation/char_set.h"

namespace zendra {

// --- Tag lists and comma lists ---

// Without the trailing digits '0'..'9', but never without the first character
// ("abc12" -> "abc", "12" -> "1"). Homonym headwords carry such digits.
std::string StripTrailingDigits(std::string_view s);
// "<" + word + ">" occurs in tagList (a plain substring search). stripDigits
// drops word's trailing digits first; ignoreCase lower-cases both sides.
bool IsInTagList(std::string_view word, std::string_view tagList, bool ignoreCase = false,
                 bool stripDigits = false);
// IsInTagList(word, "<" + tag + ">", ignoreCase, stripDigits), without
// building the list.
bool IsTagWord(std::string_view word, std::string_view tag, bool ignoreCase = false,
               bool stripDigits = false);
// "," + item + "," occurs in "," + list + ","; exact.
bool IsInCommaList(std::string_view item, std::string_view list);
// True at the first item of the comma list that s starts / ends with.
bool StartsWithAny(std::string_view s, std::string_view prefixes, bool caseSensitive);
bool EndsWithAny(std::string_view s, std::string_view suffixes, bool caseSensitive);
// s without the first item (in list order) it starts / ends with; s unchanged
// when none matches. Longer affixes sharing an end with shorter ones go first.
std::string StripAnyPrefix(std::string_view s, std::string_view prefixes, bool caseSensitive);
std::string StripAnySuffix(std::string_view s, std::string_view suffixes, bool caseSensitive);
// s ends with suffix (without case) and the character before the suffix is in
// chars; false when the suffix is all of s.
bool EndsWithAfterCharInSet(std::string_view s, const TCharSet& chars, std::string_view suffix);
// The same for the items of a comma list; true at the first item for which
// both hold.
bool EndsWithAnyAfterCharInSet(std::string_view s, const TCharSet& chars, std::string_view suffixes,
                               bool caseSensitive);
// list is cut into items at the characters of separators; the length of the
// first item that stands at position pos of s (IsSubstrAt), 0 when none. An
// empty item never counts.
int ListItemLengthAt(std::string_view s, std::string_view list, int pos, bool caseSensitive,
                     const TCharSet& separators);
bool IsListItemAt(std::string_view s, std::string_view list, int pos, bool caseSensitive,
                  const TCharSet& separators);

// --- Rule strings ---

// The first rule whose left side ends s: res := s without that ending + the
// right side, true. No rule: false, res untouched. ("21st", "st=,nd=,rd=,th=")
// gives "21". res may be the string s views.
bool ReplaceSuffixByRules(std::string_view s, std::string_view rules, std::string& res,
                          bool caseSensitive);
// The same at the front: res := right side + s without the left side.
bool ReplacePrefixByRules(std::string_view s, std::string_view rules, std::string& res,
                          bool caseSensitive);
// Stem alternations ("ę=ą,o=ó", width 1): a window of width characters slides
// from the end of s towards its start; at the first window that a rule
// (ReplacePrefixByRules, case-sensitive) matches, the window is replaced by
// the rule's result and the answer is true. The place nearest the end wins
// before the order of the rules. False when no window matches, when width
// exceeds the length of s, and for a negative width.
bool ReplaceLastByRules(std::string_view rules, int width, std::string& s);
// pairs read as key=value; the first pair whose key equals key exactly sets
// value, true. value untouched otherwise.
bool FindKeyValue(std::string_view key, std::string_view pairs, std::string& value);

// --- Affix tests and edits ---

// An empty prefix or suffix always matches; a suffix longer than s never does.
bool StartsWith(std::string_view s, std::string_view prefix, bool caseSensitive);
bool EndsWith(std::string_view s, std::string_view suffix, bool caseSensitive);
// prefix is shorter than s and s starts with it (case-sensitive).
bool IsProperPrefix(std::string_view s, std::string_view prefix);
// n of 0 or less drops nothing; n beyond the length drops everything.
std::string DropFirst(std::string_view s, int n);
std::string DropLast(std::string_view s, int n);
// The last n characters (all of s when n exceeds its length, none for n <= 0).
std::string LastChars(std::string_view s, int n);
// The last character, '\0' for an empty s.
char LastChar(std::string_view s);
// When s starts with oldPrefix (case-sensitive), that prefix becomes newPrefix.
bool ReplacePrefix(std::string& s, std::string_view oldPrefix, std::string_view newPrefix);
// When s ends with oldSuffix, that suffix becomes newSuffix.
bool ReplaceSuffix(std::string& s, std::string_view oldSuffix, std::string_view newSuffix,
                   bool caseSensitive);
// When IsProperPrefix(s, prefix): s := enclosure + rest + enclosure, true.
// With an empty enclosure it strips a prefix that is not the whole word.
bool StripPrefixAndEnclose(std::string& s, std::string_view prefix, std::string_view enclosure);
// Position of the last lower-case Polish consonant of s (b c d f g h j k l m n
// p r s t w x z ś ź ł ż ć ń; no q, no v, no capitals); 0 when none.
int LastConsonantPos(std::string_view s);

// --- Substrings ---

// sub stands at position pos of s (all of it inside s). An empty sub is at
// every position; a non-empty one never at a position before the string.
bool IsSubstrAt(std::string_view sub, std::string_view s, int pos, bool caseSensitive);
bool ContainsSubstr(std::string_view sub, std::string_view s, bool caseSensitive);
// Some item occurs in s (items tried in order).
bool ContainsAnyOf(std::string_view s, std::span<const std::string_view> items, bool caseSensitive);
// Every occurrence of oldText replaced, case-sensitive. When newText does not
// contain oldText the replacement repeats until no oldText is left, so
// occurrences that a replacement creates go too ("aaa","aa","a" -> "a"); when
// it does, one left-to-right pass ("ab","a","ba" -> "bab"). An empty oldText,
// or oldText equal to newText, leaves s unchanged.
std::string ReplaceAll(std::string_view s, std::string_view oldText, std::string_view newText);
// Deletes every occurrence of each item, items in array order, each over the
// whole string (as ReplaceAll with an empty replacement).
std::string RemoveSubstrings(std::string_view s, std::span<const std::string_view> items);
// Without wordOnly: s cut at the first occurrence of sub. With wordOnly, again
// and again: the first occurrence is deleted with the characters after it up
// to, not including, the next blank. An empty sub leaves s unchanged.
std::string DeleteFromSubstr(std::string_view s, std::string_view sub, bool wordOnly);

// --- Code strings ---

// The characters of a that also occur in b, each once, in a's order.
std::string IntersectChars(std::string_view a, std::string_view b);
bool HaveCommonChar(std::string_view a, std::string_view b);
// s plus each character of chars (in order) that the growing result lacks:
// appended, or with sorted inserted before the first character of higher code.
std::string UnionChars(std::string_view s, std::string_view chars, bool sorted);
// Adds the plural case letter of every singular case digit present:
// 1 A, 2 B, 3 C, 4 D, 5 E, 6 F, 7 A ("24" -> "24BD", "71" -> "71A").
std::string AddCaseLetterCodes(std::string_view s);

}  // namespace zendra
