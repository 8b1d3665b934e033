/*
 * Finds token and bracket limits, converts numbers and cuts bracketed parts out of text for the
 * entry parsers and writers. The bracket functions share one rule: ClosingBracketOf names the
 * closer, a blank from it means that the character opens nothing, and the first closer found ends
 * the part. Damage is reported through a result or a Clean flag that is only ever set to false, so
 * one flag can collect it over several calls.
 */
#include "dictionaries/entry_scan.h"

#include <charconv>

#include "dictionaries/trans_slownik.h"
#include "foundation/letter_case.h"

namespace zendra::entry_scan {

std::string_view Trim(std::string_view s) {
  std::size_t a = 0;
  std::size_t b = s.size();
  while (a < b && kTrimmed.Contains(s[a])) ++a;
  while (b > a && kTrimmed.Contains(s[b - 1])) --b;
  return s.substr(a, b - a);
}

std::size_t SkipBlanks(std::string_view s, std::size_t p) {
  while (p < s.size() && s[p] == ' ') ++p;
  return p;
}

std::size_t TokenEnd(std::string_view s, std::size_t p) {
  const std::size_t e = s.find(' ', p);
  return e == std::string_view::npos ? s.size() : e;
}

std::size_t BracketEnd(std::string_view s, std::size_t p, bool& Clean) {
  const char closer = ClosingBracketOf(s[p]);
  // p must be a valid index, as s[p] is read unchecked.
  if (closer == ' ') return TokenEnd(s, p);
  const std::size_t e = s.find(closer, p + 1);
  if (e == std::string_view::npos) {
    Clean = false;
    return s.size();
  }
  return e + 1;
}

bool ClosedWithin(std::string_view token, const TCharSet& openers) {
  for (std::size_t i = 0; i < token.size(); ++i) {
    if (!openers.Contains(token[i])) continue;
    const char closer = ClosingBracketOf(token[i]);
    if (closer == ' ') continue;
    const std::size_t e = token.find(closer, i + 1);
    if (e == std::string_view::npos) return false;
    // Continues after the closer, so openers inside a closed pair are not checked.
    i = e;
  }
  return true;
}

std::optional<int> ToInt(std::string_view s) {
  // std::from_chars accepts a '-' but not a '+'.
  if (!s.empty() && s[0] == '+') s.remove_prefix(1);
  if (s.empty()) return std::nullopt;
  int value = 0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  // Trailing text and overflow both give nullopt: "4j" stops after the 4, short of the end.
  if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return value;
}

bool DeleteBracketed(std::string& s, const TCharSet& openers) {
  if (openers.Empty()) return true;
  bool clean = true;
  std::string out;
  // from marks the start of the text not yet copied: "a{b}c" copies "a", moves from to 4 and
  // finally appends "c".
  std::size_t from = 0;
  std::size_t i = 0;
  while (i < s.size()) {
    const char closer = openers.Contains(s[i]) ? ClosingBracketOf(s[i]) : ' ';
    if (closer == ' ') {
      ++i;
      continue;
    }
    out.append(s, from, i - from);
    const std::size_t e = s.find(closer, i + 1);
    if (e == std::string::npos) {
      clean = false;
      from = i = s.size();
      break;
    }
    from = i = e + 1;
  }
  if (from == 0) return clean;  // nothing deleted
  out.append(s, from, std::string::npos);
  s = std::move(out);
  return clean;
}

bool UsesHiddenMark(int AppId) {
  switch (AppId) {
    case 6:
    case 8:
    case 11:
    case 12:
    case 14:
    case 15:
      return true;
    default:
      return false;
  }
}

std::string CutBlock(std::string& s, std::string_view opener, bool& Clean) {
  const std::size_t p = s.find(opener);
  if (p == std::string::npos) return {};
  std::size_t e = s.find(')', p);
  if (e == std::string::npos) {
    Clean = false;
    e = s.size();
  } else {
    ++e;
  }
  // Blanks around the block stay in s: "x (PODSUINFO cm:1) y" leaves two between x and y.
  std::string block = s.substr(p, e - p);
  s.erase(p, e - p);
  // A second block would be read as the text it stands in.
  if (s.find(opener) != std::string::npos) Clean = false;
  return block;
}

bool WritesFillers(const TTransSlownik& D) {
  return D.CategoryBracketChars.Contains('{') || D.SourceLanguage == kLangPolish;
}

}  // namespace zendra::entry_scan
