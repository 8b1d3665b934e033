/*
 * Builds and reads text lines laid out as a head, a separator, one type byte, an optional subtype
 * byte, a tail and an optional closing weight marker, and cleans the text fields around them.
 * ComposeLine writes the type byte as given, so StoredLineType has to supply it first, while
 * GetLineType and GetLineSubtype translate the stored byte back through MapLineType. Reading
 * splits at the first separator, so a head must not contain one, and writer and reader must agree
 * on language and subtype use. The other functions extract heads, coded sections and plain
 * meanings from freer text. Nothing here keeps state between calls.
 */
#include "foundation/line_notation.h"

#include <array>
#include <utility>

#include "foundation/letter_case.h"
#include "foundation/string_toolkit.h"

namespace zendra {
namespace {

// Where char is signed, code 209 would compare as -47; the cast keeps codes above 127 positive.
constexpr unsigned char U(char c) { return static_cast<unsigned char>(c); }

constexpr TCharSet kControlAndBlank = TCharSet::Range(0, 32);

std::string Trim(std::string_view s) { return TrimCharsInSet(s, kControlAndBlank); }

struct WeightMarker {
  char marker;
  std::uint8_t weight;
};
// Weight 50 has no entry: a line of that weight carries no marker, and a last character not listed
// here reads as 50.
constexpr std::array<WeightMarker, 8> kWeightMarkers = {{
    {'#', 0}, {'\x87', 10}, {'@', 20}, {'\x86', 30},
    {'\xA4', 70}, {'*', 80}, {'\xB1', 90}, {'+', 100},
}};
static_assert(kWeightMarkers.size() == 8);

bool IsWeightMarker(char c) {
  for (const WeightMarker& m : kWeightMarkers) {
    if (m.marker == c) return true;
  }
  return false;
}

// Byte position just after the separator, or npos.
std::size_t AfterSeparator(std::string_view line, char sep) {
  const std::size_t p = line.find(sep);
  // The result equals the line's length when the separator is its last character, so callers check
  // it before indexing.
  return p == std::string_view::npos ? p : p + 1;
}

void CollapseDoubleBlanks(std::string& s) {
  std::string r;
  r.reserve(s.size());
  for (char c : s) {
    if (c == ' ' && !r.empty() && r.back() == ' ') continue;
    r += c;
  }
  s = std::move(r);
}

// 1 to 3 decimal digits with a value up to 255; -1 otherwise.
int ByteNumber(std::string_view s) {
  // Three digits at most keep the value at 999 or below, so the sum cannot overflow; "007" gives 7
  // and "256" gives -1.
  if (s.empty() || s.size() > 3) return -1;
  int v = 0;
  for (char c : s) {
    if (!IsDigit(c)) return -1;
    v = v * 10 + (c - '0');
  }
  return v <= 255 ? v : -1;
}

}  // namespace

std::string_view NoteMarkerOf(TLangIndex lang) {
  switch (lang) {
    case kLangPolish:
    case kLangRussian:
      return "``";
    case kLangGerman:
      return "\xCF";
    default:
      return {};
  }
}

char WeightToMarker(int weight) {
  for (const WeightMarker& m : kWeightMarkers) {
    if (m.weight == weight) return m.marker;
  }
  return '\0';
}

std::uint8_t MarkerToWeight(char marker) {
  for (const WeightMarker& m : kWeightMarkers) {
    if (m.marker == marker) return m.weight;
  }
  return 50;
}

// Types 9, 10 and 13 equal the tab, line feed and carriage return codes, so these languages store
// them under substitute bytes. Italian shifts 15..17 down by 4, to 11..13; unlisted codes stand
// for themselves.
std::uint8_t MapLineType(std::uint8_t code, TLangIndex lang) {
  switch (lang) {
    case kLangEnglish:
      if (code == 209) return 9;
      if (code == 210) return 10;
      if (code == 213) return 13;
      break;
    case kLangGerman:
      if (code == 26) return 9;
      if (code == 27) return 10;
      if (code == 28) return 13;
      break;
    case kLangItalian:
      if (code >= 15 && code <= 17) return static_cast<std::uint8_t>(code - 4);
      break;
    default:
      break;
  }
  return code;
}

// Inverts MapLineType by trying bytes in ascending order, so the lowest usable one wins: Italian
// type 11 gives byte 11, not 15, and English type 9 gives 209. The result is '\0' when no byte
// maps to the type, as for English type 209.
char StoredLineType(int type, TLangIndex lang) {
  if (type < 1 || type > 255) return '\0';
  for (int byte = 1; byte < 256; ++byte) {
    // These three bytes would break up a text line, so they are never offered, even where they map
    // to the wanted type.
    if (byte == '\t' || byte == '\n' || byte == '\r') continue;
    if (MapLineType(static_cast<std::uint8_t>(byte), lang) == type) return static_cast<char>(byte);
  }
  return '\0';
}

bool UsesSubtypeChar(TLangIndex lang) { return lang == kLangHungarian; }

std::string GetLineHead(std::string_view line, char sep) {
  const std::size_t p = line.find(sep);
  return p == std::string_view::npos ? std::string() : std::string(line.substr(0, p));
}

std::uint8_t GetLineType(std::string_view line, TLangIndex lang, char sep) {
  const std::size_t t = AfterSeparator(line, sep);
  if (t == std::string_view::npos || t >= line.size()) return 0;
  return MapLineType(U(line[t]), lang);
}

std::uint8_t GetLineSubtype(std::string_view line, TLangIndex lang, char sep) {
  const std::size_t t = AfterSeparator(line, sep);
  if (t == std::string_view::npos || t + 1 >= line.size()) return 0;
  return MapLineType(U(line[t + 1]), lang);
}

std::string GetLineTail(std::string_view line, bool stripWeight, bool usesSubtype, char sep) {
  const std::size_t t = AfterSeparator(line, sep);
  if (t == std::string_view::npos) return {};
  const std::size_t from = t + (usesSubtype ? 2 : 1);
  // With a subtype byte the start can lie beyond the end of a short line, where substr would
  // throw.
  if (from >= line.size()) return {};
  std::string tail(line.substr(from));
  if (stripWeight && !tail.empty() && IsWeightMarker(tail.back())) tail.pop_back();
  return tail;
}

std::uint8_t GetLineWeight(std::string_view line) {
  return line.empty() ? 50 : MarkerToWeight(line.back());
}

std::string ComposeLine(std::string_view head, char typeChar, char subtypeChar,
                        std::string_view tail, bool usesSubtype, int weight, char sep) {
  std::string line;
  // The 4 covers separator, type, subtype and weight marker.
  line.reserve(head.size() + tail.size() + 4);
  line += head;
  line += sep;
  line += typeChar;
  if (usesSubtype && subtypeChar != '\0') line += subtypeChar;
  line += tail;
  if (weight != 50) {
    // A weight without a table entry, such as 55, is written without a marker and reads back as
    // 50.
    if (const char m = WeightToMarker(weight); m != '\0') line += m;
  }
  return line;
}

void AddComposedLine(std::vector<std::string>& lines, std::string_view head, char typeChar,
                     char subtypeChar, std::string_view tail, bool usesSubtype, int weight,
                     char sep) {
  lines.push_back(ComposeLine(head, typeChar, subtypeChar, tail, usesSubtype, weight, sep));
}

// Without a separator, mode 0 takes the whole line, mode 1 its first word, and any other mode
// nothing.
std::string ExtractLineHead(std::string_view line, std::string_view sep, int mode,
                            const TCharSet& dropChars, const TCharSet& dropBrackets) {
  const std::size_t p = sep.empty() ? std::string_view::npos : line.find(sep);
  std::string head;
  if (p != std::string_view::npos) {
    head = line.substr(0, p);
  } else if (mode == 0) {
    head = line;
  } else if (mode == 1) {
    const std::size_t blank = line.find(' ');
    // A line that begins with a blank is kept whole, since cutting there would leave an empty
    // head.
    head = blank == std::string_view::npos || blank == 0 ? line : line.substr(0, blank);
  }
  head = Trim(head);
  if (!dropChars.Empty()) head = Trim(RemoveCharsInSet(head, dropChars));
  if (!dropBrackets.Empty()) {
    DeleteBracketedText(head, dropBrackets);
    // Deleting a bracket between two blanks leaves both: "to (x) go" becomes "to  go", then "to
    // go".
    CollapseDoubleBlanks(head);
    head = Trim(head);
  }
  return head;
}

std::string TextAfterKey(std::string_view line, std::string_view key, int mode, bool toWordEnd) {
  const std::size_t p = key.empty() ? std::string_view::npos : line.find(key);
  if (p == std::string_view::npos) {
    if (mode != 1) return {};
    const std::size_t blank = line.find(' ');
    return blank == std::string_view::npos ? std::string() : std::string(line.substr(blank + 1));
  }
  if (!toWordEnd) return std::string(line.substr(p + key.size()));
  // The search starts on the key's last character, so a key ending in a blank stops at that blank.
  // The returned text keeps its leading blank: "ab_cd ef" with key "b_" gives " ef".
  const std::size_t blank = line.find(' ', p + key.size() - 1);
  return blank == std::string_view::npos ? std::string() : std::string(line.substr(blank));
}

// Walks the '#' sections after the first underscore and returns the first whose code is in tags;
// empty tags accept the first section. In "x_#12 abc #13 def", tag 13 gives " def", or "#13 def"
// with whole set.
std::string ReadHashCodes(std::string_view line, std::string_view tags, int cleanType,
                          bool whole) {
  const std::size_t underscore = line.find('_');
  if (underscore == std::string_view::npos || underscore + 1 >= line.size()) return {};
  const std::size_t n = line.size();
  std::size_t i = underscore + 1;
  while (true) {
    const std::size_t start = line.find('#', i);
    if (start == std::string_view::npos) return {};
    std::size_t codeStart = start;
    while (codeStart < n && line[codeStart] == '#') ++codeStart;
    std::size_t codeEnd = line.find(' ', codeStart);
    if (codeEnd == std::string_view::npos) codeEnd = n;
    std::size_t end = line.find('#', codeEnd);
    if (end == std::string_view::npos) end = n;
    const std::string code =
        CleanHeadword(line.substr(codeStart, codeEnd - codeStart), cleanType, false);
    if (tags.empty() || IsInTagList(code, tags)) {
      return whole ? std::string(line.substr(start, end - start))
                   : std::string(line.substr(codeEnd, end - codeEnd));
    }
    // The section end lies beyond its start, so each pass advances and the loop ends.
    i = end;
  }
}

std::string CleanHeadword(std::string_view word, int cleanType, bool cutAtDagger,
                          const TCharSet& extraChars) {
  std::string s = RemoveCharsInSet(word, TCharSet(" #_") | extraChars);
  if (cleanType == 3) {
    while (!s.empty() && s.back() == '>') s.pop_back();
  } else if (cleanType == 1 && !s.empty()) {
    std::size_t digit = 0;
    while (digit < s.size() && !IsDigit(s[digit])) ++digit;
    // Type 1 keeps the text from the first digit on, or just the last character if there is none:
    // "ab12" gives "12", "abc" gives "c".
    s = digit < s.size() ? s.substr(digit) : s.substr(s.size() - 1);
  }
  if (cutAtDagger) {
    const std::size_t dagger = s.find_first_of("\x86\x87");
    if (dagger != std::string::npos) s.resize(dagger);
  }
  while (!s.empty() && (U(s.back()) == 134 || U(s.back()) == 135)) s.pop_back();
  return s;
}

// Puts each filled bracket's text in place of the word before it: "big house <villa>" gives "big
// villa". The result is empty when no filled bracket was found, even if empty ones were removed.
std::string StripAngleMarkers(std::string_view meaning) {
  std::string t(meaning);
  bool found = false;
  std::size_t p = 0;  // 0-based from here on
  while (true) {
    const std::size_t open = t.find('<', p);
    if (open == std::string::npos) break;
    std::size_t r = open + 1;
    while (r < t.size() && (t[r] == ' ' || U(t[r]) == 177)) ++r;
    if (r < t.size() && t[r] == '>') {
      t.erase(open, r - open + 1);
      p = open;
      continue;
    }
    found = true;
    const std::size_t close = t.find('>', open + 1);
    // The closing bracket goes first, so that the index of the opening one still holds.
    if (close != std::string::npos) t.erase(close, 1);
    t.erase(open, 1);
    // Back over blanks to the word before the bracket, and over one more word
    // when that one is a class code ("*12").
    std::size_t i = open;  // characters before the former '<'
    auto backOverWord = [&] {
      while (i > 0 && t[i - 1] == ' ') --i;
      while (i > 0 && t[i - 1] != ' ') --i;
    };
    backOverWord();
    // In "old house *12 <villa>" the first step back reaches "*12", the second "house", which
    // leaves "old villa".
    if (i < open && t[i] == '*') backOverWord();
    t.erase(i, open - i);
    p = i;
  }
  if (!found) return {};
  std::erase_if(t, [](char c) { return c == '<' || c == '>' || U(c) == 177; });
  return t;
}

std::uint8_t LetterCodeToQualifier(int appId, int variant, std::string_view code) {
  (void)variant;  // only the one-letter tables of products 2 and 3 read it
  struct Qualifier {
    std::string_view code;
    std::uint8_t value;
  };
  static constexpr std::array<Qualifier, 21> kQualifiers = {{
      {"o", 3}, {"b", 3}, {"d", 5}, {"c", 6}, {"r", 9}, {"j", 16}, {"gm", 16}, {"e", 17},
      {"h", 17}, {"i", 19}, {"k", 20}, {"f", 24}, {"m", 25}, {"an", 25}, {"mz", 27},
      {"p", 30}, {"s", 34}, {"z", 35}, {"t", 39}, {"w", 43}, {"\xBF", 45},
  }};
  // For these two ids the table is tried first, with exact case; codes not in it fall through to
  // the decimal reading.
  if (appId == 6 || appId == 15) {
    for (const Qualifier& q : kQualifiers) {
      if (q.code == code) return q.value;
    }
  }
  const int number = ByteNumber(code);
  // 0 stands for an unreadable code as well as for a written "0".
  return number < 0 ? 0 : static_cast<std::uint8_t>(number);
}

std::string StripMarkedWords(std::string_view text, TLangCode langCode, bool dropComments,
                             bool keepStarWords, const TCharSet& keepChars,
                             const TCharSet& markers) {
  (void)langCode;
  std::string s(text);
  if (dropComments) DeleteBracketedText(s, TCharSet("("));
  // keepChars overrides both the caller's markers and the built-in ones.
  TCharSet marking = (markers | TCharSet("$*+`")) - keepChars;
  if (keepStarWords) marking.Remove('*');
  std::string out;
  std::size_t i = 0;
  while (i < s.size()) {
    while (i < s.size() && s[i] == ' ') ++i;
    std::size_t end = s.find(' ', i);
    if (end == std::string::npos) end = s.size();
    // Only a word's first character decides: "*12 casa a*b" gives "casa a*b". Kept words are
    // joined by single blanks.
    if (end > i && !marking.Contains(s[i])) {
      if (!out.empty()) out += ' ';
      out.append(s, i, end - i);
    }
    i = end;
  }
  return out;
}

}  // namespace zendra
