// Tokens, splits, and the word and sentence around a position.
#include "foundation/tokens.h"

#include <algorithm>
#include <cstddef>

#include "foundation/letter_case.h"
#include "foundation/string_toolkit.h"

namespace zendra {
namespace {

constexpr TCharSet kControlAndBlank = TCharSet::Range(0, 32);

std::string_view TrimView(std::string_view s) {
  std::size_t from = 0;
  std::size_t to = s.size();
  while (from < to && kControlAndBlank.Contains(s[from])) ++from;
  while (to > from && kControlAndBlank.Contains(s[to - 1])) --to;
  return s.substr(from, to - from);
}

// s[from..to], 1-based and inclusive, clipped to the string.
std::string_view Span(std::string_view s, int from, int to) {
  from = std::max(from, 1);
  to = std::min(to, static_cast<int>(s.size()));
  if (from > to) return {};
  return s.substr(static_cast<std::size_t>(from - 1), static_cast<std::size_t>(to - from + 1));
}

std::string_view ReadTokenView(std::string_view s, int& pos, int& stop, const TCharSet& separators,
                               bool backward) {
  const int length = static_cast<int>(s.size());
  if (pos <= 0) {
    stop = pos;
    return {};
  }
  if (!backward) {
    if (pos > length) {
      stop = pos;
      return {};
    }
    SkipCharsInSet(s, pos, separators);
    stop = pos;
    if (stop <= length) ScanToCharInSet(s, stop, separators);
    return TrimView(Span(s, pos, stop - 1));
  }
  pos = std::min(pos, length);
  if (pos > 0) SkipCharsInSet(s, pos, separators, true);
  if (pos <= 0) {
    pos = stop = 1;
    return {};
  }
  stop = pos + 1;
  ScanToCharInSet(s, pos, separators, true);
  ++pos;
  return TrimView(Span(s, pos, stop - 1));
}

constexpr TCharSet kTerminators("\n\r!.:;?");

// Whether the '.' at position dot ends a sentence: the next character that is
// neither a terminator nor a blank is a capital, and no title abbreviation
// ends at the dot.
bool DotEndsSentence(std::string_view s, int dot) {
  std::size_t next = static_cast<std::size_t>(dot);  // 0-based index after the dot
  while (next < s.size() && (kTerminators.Contains(s[next]) || s[next] == ' ')) ++next;
  if (next >= s.size() || !UpperLetterChars.Contains(s[next])) return false;
  return !EndsInTitleAbbreviation(s.substr(0, static_cast<std::size_t>(dot)));
}

bool IsOpenDot(std::string_view s, int pos) {
  return s[static_cast<std::size_t>(pos - 1)] == '.' && !DotEndsSentence(s, pos);
}

}  // namespace

// --- Tokens ---

std::string ReadToken(std::string_view s, int& pos, int& stop, const TCharSet& separators,
                      bool backward) {
  return std::string(ReadTokenView(s, pos, stop, separators, backward));
}

bool AnyTokenInTagList(std::string_view s, std::string_view tagList, bool ignoreCase,
                       bool stripDigits, const TCharSet& separators) {
  int pos = 1;
  int stop = 1;
  for (;;) {
    const std::string_view token = ReadTokenView(s, pos, stop, separators, false);
    if (pos == stop) return false;
    if (IsInTagList(token, tagList, ignoreCase, stripDigits)) return true;
    pos = stop;
  }
}

std::string SecondToken(std::string_view s, const TCharSet& separators) {
  std::size_t i = 0;
  for (int run = 1;; ++run) {
    while (i < s.size() && separators.Contains(s[i])) ++i;
    const std::size_t from = i;
    while (i < s.size() && !separators.Contains(s[i])) ++i;
    if (from == i) return {};
    if (run == 2) return std::string(s.substr(from, i - from));
  }
}

std::string BeforeFirstCharInSet(std::string_view s, const TCharSet& chars) {
  const std::string_view t = TrimView(s);
  const auto it = std::find_if(t.begin(), t.end(), [&](char c) { return chars.Contains(c); });
  return std::string(t.begin(), it);
}

std::string AfterLastCharInSet(std::string_view s, const TCharSet& chars) {
  const std::string_view t = TrimView(s);
  const auto it = std::find_if(t.rbegin(), t.rend(), [&](char c) { return chars.Contains(c); });
  return std::string(it.base(), t.end());
}

std::string ReadUntilCharInSet(std::string_view s, const TCharSet& chars, int& pos, int& stop,
                               bool backward) {
  const int length = static_cast<int>(s.size());
  stop = pos;
  if (!backward) {
    if (stop >= 1 && stop <= length) ScanToCharInSet(s, stop, chars);
    return std::string(Span(s, pos, stop - 1));
  }
  int p = std::min(pos, length);
  if (p >= 1) {
    ScanToCharInSet(s, p, chars, true);
  } else {
    p = 0;
  }
  pos = p + 1;
  return std::string(Span(s, pos, stop));
}

std::string CopyUntilCharInSet(std::string_view s, const TCharSet& chars, int from,
                               bool includeDelimiter) {
  const std::string_view rest = Span(s, from, static_cast<int>(s.size()));
  const auto it = std::find_if(rest.begin(), rest.end(), [&](char c) { return chars.Contains(c); });
  const auto end = (it != rest.end() && includeDelimiter) ? it + 1 : it;
  return std::string(rest.begin(), end);
}

// --- Splitting ---

void SplitStarCode(std::string_view s, std::string& text, std::string& code, bool dropStar) {
  const std::size_t p = s.find(" *");
  if (p == std::string_view::npos) {
    std::string whole(s);
    code.clear();
    text = std::move(whole);
    return;
  }
  std::string before(s.substr(0, p));
  std::string after(s.substr(dropStar ? p + 2 : p + 1));
  text = std::move(before);
  code = std::move(after);
}

void SplitAtSubstr(std::string_view s, std::string_view sep, std::string& left, std::string& right,
                   bool sepToLeft) {
  const std::size_t p = sep.empty() ? std::string_view::npos : s.find(sep);
  if (p == std::string_view::npos) {
    std::string whole(s);
    right.clear();
    left = std::move(whole);
    return;
  }
  const std::size_t cut = sepToLeft ? p + sep.size() : p;
  std::string before(s.substr(0, cut));
  std::string after(s.substr(cut));
  left = std::move(before);
  right = std::move(after);
}

void SplitToList(std::string_view s, std::string_view sep, std::vector<std::string>& list) {
  std::vector<std::string> pieces;
  if (sep.empty()) {
    if (!s.empty()) pieces.emplace_back(s);
  } else {
    std::size_t from = 0;
    for (;;) {
      const std::size_t p = s.find(sep, from);
      const std::string_view piece = s.substr(from, p == std::string_view::npos ? p : p - from);
      if (!piece.empty()) pieces.emplace_back(piece);
      if (p == std::string_view::npos) break;
      from = p + sep.size();
    }
  }
  list = std::move(pieces);
}

// --- Words and sentences at a position ---

std::string WordAt(std::string_view s, int pos, int& start, int& len) {
  const int length = static_cast<int>(s.size());
  if (pos < 1 || pos > length) {
    start = len = -1;
    return {};
  }
  const TCharSet wordChars =
      LetterChars | TCharSet::Range('0', '9') | TCharSet::Of('-', 151, 173, 39, 180);
  auto isWordChar = [&](int p) { return wordChars.Contains(s[static_cast<std::size_t>(p - 1)]); };
  if (!isWordChar(pos)) {
    start = pos + 1;
    len = -1;
    return {};
  }
  int first = pos;
  while (first > 1 && isWordChar(first - 1)) --first;
  int last = pos;
  while (last < length && isWordChar(last + 1)) ++last;
  start = first;
  len = last - first + 1;
  return std::string(Span(s, first, last));
}

std::string GetSentenceAt(std::string_view s, int& start, int& stop, bool findStart) {
  const int length = static_cast<int>(s.size());
  stop = std::max(start, 0);
  if (findStart && start > 1) {
    int p = start;
    do {
      p = std::min(p - 1, length);
      if (p >= 1) ScanToCharInSet(s, p, kTerminators, true);
    } while (p > 1 && IsOpenDot(s, p));
    start = std::max(p, 0) + 1;
  }
  if (start <= 0) start = 1;
  do {
    ++stop;
    if (stop <= length) ScanToCharInSet(s, stop, kTerminators);
  } while (stop <= length && IsOpenDot(s, stop));
  if (stop > length) stop = length;
  std::string sentence(Span(s, start, stop));
  ++stop;
  return sentence;
}

bool EndsInTitleAbbreviation(std::string_view Token) {
  if (Token.size() < 3 || Token.back() != '.') return false;
  std::size_t start = Token.size() - 1;
  while (start > 0 && IsLetter(Token[start - 1])) --start;
  return IsInTagList(Token.substr(start), kTitleAbbreviations, true);
}

}  // namespace zendra
