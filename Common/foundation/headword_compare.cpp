#include "foundation/headword_compare.h"

#include <algorithm>
#include <array>
#include <utility>

#include "foundation/char_set.h"
#include "foundation/letter_case.h"

namespace zendra {
namespace {

constexpr unsigned char U(char c) { return static_cast<unsigned char>(c); }
constexpr char C(unsigned v) { return static_cast<char>(static_cast<unsigned char>(v)); }

constexpr TCompareFlags kLowerFirst = 0x0001;
constexpr TCompareFlags kIgnoreCase = 0x0002;
constexpr TCompareFlags kPlainUnderCapital = 0x0004;
constexpr TCompareFlags kIgnoreAccents = 0x0008;
constexpr TCompareFlags kGermanSharpS = 0x0010;
constexpr TCompareFlags kGermanUmlauts = 0x0020;
constexpr TCompareFlags kKeepStress = 0x0040;
constexpr TCompareFlags kFoldYo = 0x0080;
constexpr TCompareFlags kEqualWithoutStress = 0x0100;
constexpr TCompareFlags kRemoveStress = 0x0200;
constexpr TCompareFlags kLongDigraphs = 0x0400;
constexpr TCompareFlags kDropSoftHyphens = 0x0800;

// Accented letters and the plain capitals they count as, position by position.
struct FoldList {
  std::string_view accented;
  std::string_view plain;
};

// The characters of each code in sort order.
constexpr std::string_view kEnglishAlphabet = "0123456789 -ABCDEFGHIJKLMNOPQRSTUVWXYZ";
// A Ą B C Ć D E Ę F G H I J K L Ł M N Ń O Ó P Q R S Ś T U V W X Y Z Ź Ż
constexpr std::string_view kPolishAlphabet =
    "0123456789 -A\xA5"
    "BC\xC6"
    "DE\xCA"
    "FGHIJKL\xA3"
    "MN\xD1"
    "O\xD3"
    "PQRS\x8C"
    "TUVWXYZ\x8F\xAF";
constexpr std::string_view kSymbolAlphabet = " ./0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr std::string_view kSymbolPolishAlphabet =
    " ./0123456789A\xA5"
    "BC\xC6"
    "DE\xCA"
    "FGHIJKL\xA3"
    "MN\xD1"
    "O\xD3"
    "PQRS\x8C"
    "TUVWXYZ\x8F\xAF";
// Spanish: 198 stands for ch, 163 for ll, 209 for ñ (see the Spanish pre-step).
constexpr std::string_view kSpanishAlphabet =
    "0123456789 -ABC\xC6"
    "DEFGHIJKL\xA3"
    "MN\xD1"
    "OPQRSTUVWXYZ";
// Russian in its internal Latin coding, in Cyrillic order (203 is yo).
constexpr std::string_view kRussianAlphabet =
    "0123456789 -ABVGDE\xCB"
    "ZIJKLMNOPRSTUFHCY";
// Hungarian: 143 and 175 after a letter stand for the digraphs (cs, dz, gy,
// ly, ny, sz, ty, zs, and dzs), so they sort after z.
constexpr std::string_view kHungarianAlphabet =
    "0123456789 -ABCDEFGHIJKLMNO\xD6"
    "PQRSTU\xDC"
    "VWXYZ\x8F\xAF";

// Á À Â Ä Ç È É Ê Ë Ì Î Í Ï Ó Ô Ö Ú Û Ù Ü (Windows-1252); the same bytes in
// Windows-1250 for Polish.
constexpr std::string_view kAccentedCapitals =
    "\xC1\xC0\xC2\xC4\xC7\xC8\xC9\xCA\xCB\xCC\xCE\xCD\xCF\xD3\xD4\xD6\xDA\xDB\xD9\xDC";
static_assert(kAccentedCapitals.size() == 20);

constexpr FoldList kWesternCollationFold = {
    "\xC0\xC1\xC2\xC4\xA5\xC7\xC8\xC9\xCA\xCB\xCC\xCE\xCD\xCF\xD2\xD3\xD4\xD6\xD5\xD9\xDA\xDB\xDC",
    "AAAAACEEEEEIIIOOOOOUUUU"};
static_assert(kWesternCollationFold.accented.size() == 23 &&
              kWesternCollationFold.plain.size() == 23);
// The Polish letters are not folded.
constexpr FoldList kPolishCollationFold = {
    "\xC0\xC1\xC2\xC4\xC7\xC8\xC9\xCB\xCC\xCE\xCD\xCF\xD2\xD4\xD6\xD5\xD9\xDA\xDB\xDC",
    "RAAACCEEEIIDNOOOUUUU"};
static_assert(kPolishCollationFold.accented.size() == 20 &&
              kPolishCollationFold.plain.size() == 20);
constexpr FoldList kWesternAccentFold = {
    "\xC1\xC0\xC2\xC7\xC8\xC9\xCA\xCB\xCC\xCE\xCD\xCF\xD4\xD6\xDB\xD9\xDC",
    "AAACEEEEEIIIOOUUU"};
static_assert(kWesternAccentFold.accented.size() == 17 && kWesternAccentFold.plain.size() == 17);
// Á É Í Ó Ő Ú Ű (Windows-1250): Ö and Ü are letters of their own.
constexpr FoldList kHungarianFold = {"\xC1\xC9\xCD\xD3\xD5\xDA\xDB", "AEIO\xD6U\xDC"};
static_assert(kHungarianFold.accented.size() == 7 && kHungarianFold.plain.size() == 7);
// The stressed vowels of the internal Russian coding; tested without upper-casing.
constexpr FoldList kRussianFold = {"\xC1\xC9\xCD\xD3\xDA\xDD\xE1\xE9\xED\xF3\xFA\xFD",
                                   "AEIOUYAEIOUY"};
static_assert(kRussianFold.accented.size() == 12 && kRussianFold.plain.size() == 12);

struct CodeTables {
  std::string_view alphabet;
  TCharSet significant;
  FoldList collationFold;
  FoldList accentFold;
};

constexpr TCharSet Chars(std::string_view a, std::string_view b = {}) {
  TCharSet s(a);
  for (char c : b) s.Add(c);
  return s;
}

constexpr std::array<CodeTables, 13> kCodeTables = {{
    /* 0 */ {kPolishAlphabet, Chars(kPolishAlphabet, kAccentedCapitals), {}, {}},
    /* 1 */
    {kEnglishAlphabet, Chars(kEnglishAlphabet, kAccentedCapitals), kWesternCollationFold,
     kWesternAccentFold},
    /* 2 */
    {kEnglishAlphabet, Chars(kEnglishAlphabet, kAccentedCapitals), kWesternCollationFold,
     kWesternAccentFold},
    /* 3 */ {kEnglishAlphabet, Chars(kEnglishAlphabet, kAccentedCapitals), kWesternCollationFold, {}},
    /* 4 */ {kPolishAlphabet, Chars(kPolishAlphabet, kAccentedCapitals), kPolishCollationFold, {}},
    /* 5 */ {kEnglishAlphabet, Chars(kEnglishAlphabet, kAccentedCapitals), {}, {}},
    /* 6 */
    {kSpanishAlphabet, Chars(kSpanishAlphabet, kAccentedCapitals), kWesternCollationFold,
     kWesternAccentFold},
    /* 7 */
    {kEnglishAlphabet, Chars(kEnglishAlphabet, kAccentedCapitals), kWesternCollationFold,
     kWesternAccentFold},
    /* 8 */
    {kEnglishAlphabet, Chars(kEnglishAlphabet, kAccentedCapitals), kWesternCollationFold,
     kWesternAccentFold},
    /* 9 */ {kRussianAlphabet, Chars(kRussianAlphabet, "\xC1\xC9\xCD\xD3\xDA\xDD"), kRussianFold, {}},
    /* 10 */
    {kHungarianAlphabet, Chars(kHungarianAlphabet, kHungarianFold.accented), kHungarianFold,
     kHungarianFold},
    /* 11 */ {kSymbolAlphabet, Chars(kSymbolAlphabet, kAccentedCapitals), kWesternCollationFold, {}},
    /* 12 */ {kSymbolPolishAlphabet, Chars(kSymbolPolishAlphabet), {}, {}},
}};
static_assert(kCodeTables.size() == 13);

// A capital here is a character that upper-casing leaves unchanged.
bool IsCapital(char c) { return UpCase1250(c) == c; }

// 1-based place of c in the list, 0 when absent.
int PlaceIn(std::string_view list, char c) {
  const auto at = list.find(c);
  return at == std::string_view::npos ? 0 : static_cast<int>(at) + 1;
}

void ReplaceEvery(std::string& s, std::string_view from, std::string_view to) {
  std::string r;
  r.reserve(s.size());
  for (std::size_t i = 0; i < s.size();) {
    if (s.compare(i, from.size(), from) == 0) {
      r += to;
      i += from.size();
    } else {
      r += s[i++];
    }
  }
  s = std::move(r);
}

void DeleteByte(std::string& s, char c) { std::erase(s, c); }

void NormaliseQuotes(std::string& s) {
  for (char& c : s) {
    const unsigned char b = U(c);
    if (b == 96 || b == 145 || b == 146 || b == 180) c = '\'';
    if (b == 147 || b == 148) c = '"';
  }
}

void FrenchPreStep(std::string& s) {
  if (s.size() >= 2 && s[0] == '\'' && UpCase1250(s[1]) == 'H') s.erase(0, 1);
  ReplaceEvery(s, "\x8C", "Oe");
  ReplaceEvery(s, "\x9C", "oe");
}

void SpanishPreStep(std::string& s) {
  ReplaceEvery(s, "ch", "\xE6");
  ReplaceEvery(s, "Ch", "\xC6");
  ReplaceEvery(s, "CH", "\xC6");
  ReplaceEvery(s, "ll", "\xB3");
  ReplaceEvery(s, "Ll", "\xA3");
  ReplaceEvery(s, "LL", "\xA3");
}

// A doubled long digraph (ccs, ddzs, ssz ...) is written out as two digraphs.
void HungarianLongDigraphs(std::string& s) {
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 9> kLong = {{
      {"ddzs", "dzsdzs"}, {"ccs", "cscs"}, {"ddz", "dzdz"}, {"ggy", "gygy"}, {"lly", "lyly"},
      {"nny", "nyny"}, {"ssz", "szsz"}, {"tty", "tyty"}, {"zzs", "zszs"},
  }};
  for (const auto& [from, to] : kLong) ReplaceEvery(s, from, to);
}

void HungarianDigraphs(std::string& s) {
  struct Digraph {
    std::string_view lower, capitalised, capitals;
    char small, capital;
  };
  static constexpr std::array<Digraph, 9> kDigraphs = {{
      {"cs", "Cs", "CS", '\x9F', '\x8F'},
      {"dzs", "Dzs", "DZS", '\xBF', '\xAF'},
      {"dz", "Dz", "DZ", '\x9F', '\x8F'},
      {"gy", "Gy", "GY", '\x9F', '\x8F'},
      {"ly", "Ly", "LY", '\x9F', '\x8F'},
      {"ny", "Ny", "NY", '\x9F', '\x8F'},
      {"sz", "Sz", "SZ", '\x9F', '\x8F'},
      {"ty", "Ty", "TY", '\x9F', '\x8F'},
      {"zs", "Zs", "ZS", '\x9F', '\x8F'},
  }};
  for (const Digraph& d : kDigraphs) {
    ReplaceEvery(s, d.lower, std::string{d.lower[0], d.small});
    ReplaceEvery(s, d.capitalised, std::string{d.capitalised[0], d.small});
    ReplaceEvery(s, d.capitals, std::string{d.capitals[0], d.capital});
  }
}

// Every character whose capital is in the list becomes its plain letter, in
// the case the character had.
void FoldAccents(std::string& s, const FoldList& list) {
  for (char& c : s) {
    const int k = PlaceIn(list.accented, UpCase1250(c));
    if (k > 0) {
      const char plain = list.plain[k - 1];
      c = IsCapital(c) ? plain : LowCase1250(plain);
    }
  }
}

// ß as SS or ss by the letter before it; with umlauts Ä Ö Ü as AE OE UE (or Ae
// Oe Ue by the letter after) and ä ö ü as ae oe ue.
std::string GermanSpelling(std::string_view s, bool umlauts) {
  std::string r;
  r.reserve(s.size() + 4);
  for (std::size_t i = 0; i < s.size(); ++i) {
    const unsigned char b = U(s[i]);
    const bool capitalBefore = i > 0 && IsCapital(s[i - 1]);
    const bool capitalAfter = i + 1 < s.size() && IsCapital(s[i + 1]);
    if (b == 223) {
      r += capitalBefore ? "SS" : "ss";
    } else if (umlauts && (b == 196 || b == 214 || b == 220)) {
      r += b == 196 ? 'A' : b == 214 ? 'O' : 'U';
      r += capitalAfter ? 'E' : 'e';
    } else if (umlauts && (b == 228 || b == 246 || b == 252)) {
      r += b == 228 ? 'a' : b == 246 ? 'o' : 'u';
      r += 'e';
    } else {
      r += s[i];
    }
  }
  return r;
}

// Each ß that the other side lacks at the same place is spelt ss; `first` is
// the 1-based place of the first one, 0 for none.
std::string SpellUnmatchedSharpS(std::string_view s, std::string_view other, int& first) {
  std::string r;
  first = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (U(s[i]) == 223 && !(i < other.size() && U(other[i]) == 223)) {
      if (first == 0) first = static_cast<int>(i) + 1;
      r += "ss";
    } else {
      r += s[i];
    }
  }
  return r;
}

int SignOf(int v) { return v < 0 ? -1 : v > 0 ? 1 : 0; }

int CompareBytes(std::string_view a, std::string_view b) {
  const std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    if (a[i] != b[i]) return U(a[i]) < U(b[i]) ? -1 : 1;
  }
  return SignOf(static_cast<int>(a.size() > b.size()) - static_cast<int>(a.size() < b.size()));
}

// One side of the walk. Positions are 1-based as in the notation of the order.
struct Side {
  std::string text;
  int pos = 1;
  int passed = 0;     // characters passed over
  int firstPassed = 0;
  int firstFold = 0;  // place of the first accented letter that was folded
  int foldPlace = 0;  // its place in the fold list

  int Length() const { return static_cast<int>(text.size()); }
  bool Inside() const { return pos <= Length(); }
  char& At() { return text[pos - 1]; }
};

// Passes over the characters that do not count; with `leadingHyphen`, also a
// first character '-', 151 or 173. True when anything was passed over.
bool PassOver(Side& s, const TCharSet& significant, bool leadingHyphen) {
  bool any = false;
  while (s.Inside()) {
    const char c = s.At();
    const bool hyphenFirst =
        leadingHyphen && s.pos == 1 && (c == '-' || U(c) == 151 || U(c) == 173);
    if (significant.Contains(UpCase1250(c)) && !hyphenFirst) break;
    if (s.firstPassed == 0) s.firstPassed = s.pos;
    ++s.passed;
    ++s.pos;
    any = true;
  }
  return any;
}

void Fold(Side& s, const FoldList& list, bool upperFirst) {
  const char c = s.At();
  const int k = PlaceIn(list.accented, upperFirst ? UpCase1250(c) : c);
  if (k == 0) return;
  s.At() = list.plain[k - 1];
  if (s.firstFold == 0) {
    s.firstFold = s.pos;
    s.foldPlace = k;
  }
}

bool IsEAcuteOrByte204(char c) {
  const unsigned char b = U(UpCase1250(c));
  return b == 201 || b == 204;
}

int Walk(std::string_view origA, std::string_view origB, Side& a, Side& b, TLangCode code) {
  const CodeTables& t = kCodeTables[code];
  enum { None, CapitalInA, CapitalInB } capital = None;
  while (a.Inside() && b.Inside()) {
    if (a.At() == b.At()) {
      ++a.pos;
      ++b.pos;
      continue;
    }
    const bool passedA = PassOver(a, t.significant, true);
    const bool passedB = PassOver(b, t.significant, true);
    if (passedA || passedB) continue;
    if (UpCase1250(a.At()) == UpCase1250(b.At())) {
      if (capital == None) capital = IsCapital(a.At()) ? CapitalInA : CapitalInB;
      ++a.pos;
      ++b.pos;
      continue;
    }
    Fold(a, t.collationFold, code != 9);
    Fold(b, t.collationFold, code != 9);
    const char ua = UpCase1250(a.At());
    const char ub = UpCase1250(b.At());
    if (ua != ub) return PlaceIn(t.alphabet, ua) < PlaceIn(t.alphabet, ub) ? -1 : 1;
    ++a.pos;
    ++b.pos;
  }
  PassOver(a, t.significant, false);
  PassOver(b, t.significant, false);

  // A shorter word sorts before its continuations.
  const int effA = a.Length() - a.passed;
  const int effB = b.Length() - b.passed;
  if (effA != effB) return effA < effB ? -1 : 1;

  if ((code == 1 || code == 2) && a.firstFold > 0 && b.firstFold > 0 && !origA.empty() &&
      !origB.empty()) {
    const char lastA = UpCase1250(origA.back());
    const char lastB = UpCase1250(origB.back());
    if (lastA != lastB && (IsEAcuteOrByte204(lastA) || IsEAcuteOrByte204(lastB))) {
      return IsEAcuteOrByte204(lastA) ? 1 : -1;
    }
  }
  if (code == 11 || code == 12) {
    if (capital == CapitalInA) return 1;
    if (capital == CapitalInB) return -1;
  }
  // Capitals sort first.
  if (capital == CapitalInA) return -1;
  if (capital == CapitalInB) return 1;
  if (code == 9) {
    if (a.firstFold == 0 && b.firstFold > 0 && b.foldPlace > 2) return 1;
    if (b.firstFold == 0 && a.firstFold > 0 && a.foldPlace > 2) return -1;
  }
  // The plain word first; otherwise the word whose first accent comes later.
  if (a.firstFold == 0 && b.firstFold > 0) return -1;
  if (b.firstFold == 0 && a.firstFold > 0) return 1;
  if (a.firstFold > 0 && b.firstFold > 0) {
    if (a.firstFold < b.firstFold) return 1;
    if (a.firstFold > b.firstFold) return -1;
    return a.foldPlace < b.foldPlace ? -1 : 1;
  }
  if (a.firstPassed > 0 && (b.firstPassed == 0 || a.firstPassed < b.firstPassed)) return 1;
  if (b.firstPassed > 0 && (a.firstPassed == 0 || b.firstPassed < a.firstPassed)) return -1;
  if (a.Length() != b.Length()) return a.Length() > b.Length() ? 1 : -1;
  if (a.firstPassed > 0 && a.firstPassed == b.firstPassed) {
    return static_cast<int>(U(a.text[a.firstPassed - 1])) -
           static_cast<int>(U(b.text[b.firstPassed - 1]));
  }
  return -1;
}

}  // namespace

int CompareByLangCode(std::string_view a, std::string_view b, TLangCode code,
                      TCompareFlags flags) {
  std::string pa(a);
  std::string pb(b);
  if ((code == 9 && !(flags & kKeepStress)) || (flags & kRemoveStress)) {
    const bool foldYo = flags & kFoldYo;
    pa = RemoveDiacritics(pa, kLangRussian, foldYo, false);
    pb = RemoveDiacritics(pb, kLangRussian, foldYo, false);
  }
  if (flags & kDropSoftHyphens) {
    DeleteByte(pa, '\xAD');
    DeleteByte(pb, '\xAD');
  }
  NormaliseQuotes(pa);
  NormaliseQuotes(pb);

  if (pa == pb) return 0;
  if (pa.empty()) return 1;
  if (pb.empty()) return -1;
  if (code == 0) return CompareBytes(pa, pb);
  if (code >= kCodeTables.size()) return CompareBytes(pa, pb);

  switch (code) {
    case 2:
      FrenchPreStep(pa);
      FrenchPreStep(pb);
      if (pa == pb) return 0;
      break;
    case 6:
      SpanishPreStep(pa);
      SpanishPreStep(pb);
      break;
    case 10:
      if (flags & kLongDigraphs) {
        HungarianLongDigraphs(pa);
        HungarianLongDigraphs(pb);
      }
      HungarianDigraphs(pa);
      HungarianDigraphs(pb);
      break;
    default:
      break;
  }

  const CodeTables& t = kCodeTables[code];
  const bool accentFoldCode = code == 1 || code == 2 || code == 6 || code == 7 || code == 8 ||
                              code == 10;
  if ((flags & kIgnoreAccents) && accentFoldCode) {
    FoldAccents(pa, t.accentFold);
    FoldAccents(pb, t.accentFold);
    if (pa == pb) return 0;
  } else if ((flags & kPlainUnderCapital) && (code == 1 || code == 2)) {
    for (std::size_t i = 0; i < pb.size(); ++i) {
      const int k = PlaceIn(t.accentFold.accented, UpCase1250(pb[i]));
      if (k > 0 && i < pa.size() && IsCapital(pa[i])) {
        const char plain = t.accentFold.plain[k - 1];
        pb[i] = IsCapital(pb[i]) ? plain : LowCase1250(plain);
      }
    }
    if (pa == pb) return 0;
  } else if (code == 3 && (flags & (kGermanSharpS | kGermanUmlauts))) {
    const bool umlauts = flags & kGermanUmlauts;
    pa = GermanSpelling(pa, umlauts);
    pb = GermanSpelling(pb, umlauts);
  }

  if (flags & kIgnoreCase) {
    pa = LowerCase1250(pa);
    if (pa == LowerCase1250(pb)) return 0;
  } else if (flags & kLowerFirst) {
    pa = LowerFirstChar(pa);
  }
  if (pa == pb) return 0;

  if (code == 9) {
    if (flags & kFoldYo) {
      for (std::string* s : {&pa, &pb}) {
        for (char& c : *s) {
          if (U(c) == 235) c = 'e';
          if (U(c) == 203) c = 'E';
        }
      }
      if (pa == pb) return 0;
    } else if (flags & kEqualWithoutStress) {
      if (pa == StripStressAccents(pb, kLangRussian, false)) return 0;
    }
  }

  if (code == 3) {
    int firstA = 0;
    int firstB = 0;
    std::string sa = SpellUnmatchedSharpS(pa, pb, firstA);
    std::string sb = SpellUnmatchedSharpS(pb, pa, firstB);
    pa = std::move(sa);
    pb = std::move(sb);
    if (pa == pb) {
      if (firstA == firstB) return 0;
      if (firstA > 0 && (firstB == 0 || firstA < firstB)) return -1;
      return 1;
    }
  }

  Side sa{std::move(pa)};
  Side sb{std::move(pb)};
  return Walk(a, b, sa, sb, code);
}

std::uint64_t HeadwordSortKey(std::string_view s, TLangCode code) {
  // Above every packed key: the empty string sorts after everything.
  constexpr std::uint64_t kEmptyKey = kNoHeadwordSortKey - 1;
  if (!HasHeadwordSortKey(code)) return kNoHeadwordSortKey;
  // The preparation of CompareByLangCode for these codes and flags: soft
  // hyphens deleted, quotes made plain (they never count, so only the
  // emptiness test needs the first).
  std::size_t length = 0;
  for (char c : s) length += U(c) != 173;
  if (length == 0) return kEmptyKey;

  std::uint64_t key = 0;
  int packed = 0;
  if (code == 0) {
    // Plain byte order of the prepared bytes, 8 bits each.
    for (char c : s) {
      if (U(c) == 173) continue;
      const unsigned char b = U(c);
      const unsigned char q =
          (b == 96 || b == 145 || b == 146 || b == 180) ? 39 : (b == 147 || b == 148) ? 34 : b;
      key = key << 8 | q;
      if (++packed == 7) break;
    }
    return key << (8 * (7 - packed));
  }
  // The walk compares the characters that count, in order, by the place of
  // their folded capital in the alphabet; a first '-', 151 or 173 is passed
  // over. A shorter run of them sorts first, so 0 marks the end. Places fit
  // in 6 bits.
  static_assert(kPolishAlphabet.size() < 63 && kEnglishAlphabet.size() < 63);
  // Per code and byte: -1 a character that does not count, 0 one missing
  // from the alphabet, else its place.
  static const auto kPlaces = [] {
    std::array<std::array<std::int8_t, 256>, kCodeTables.size()> places{};
    for (std::size_t n = 0; n < kCodeTables.size(); ++n) {
      const CodeTables& t = kCodeTables[n];
      if (t.alphabet.size() >= 63) continue;  // no key for this code
      for (unsigned b = 0; b < 256; ++b) {
        char u = UpCase1250(static_cast<char>(b));
        if (!t.significant.Contains(u)) {
          places[n][b] = -1;
          continue;
        }
        if (const int k = PlaceIn(t.collationFold.accented, u); k > 0)
          u = t.collationFold.plain[k - 1];
        places[n][b] = static_cast<std::int8_t>(PlaceIn(t.alphabet, UpCase1250(u)));
      }
    }
    return places;
  }();
  const std::array<std::int8_t, 256>& places = kPlaces[code];
  bool first = true;
  for (char c : s) {
    if (U(c) == 173) continue;
    const bool leading = first;
    first = false;
    if (leading && (c == '-' || U(c) == 151)) continue;
    const int place = places[U(c)];
    if (place < 0) continue;
    // Two characters missing from the alphabet do not compare consistently.
    if (place == 0) return kNoHeadwordSortKey;
    key = key << 6 | static_cast<std::uint64_t>(place);
    if (++packed == 10) break;
  }
  return key << (6 * (10 - packed));
}

int CompareByLangIndex(std::string_view a, std::string_view b, TLangIndex langIndex,
                       TCompareFlags flags) {
  static constexpr std::array<TLangCode, 8> kCodeOfIndex = {4, 1, 2, 3, 7, 6, 9, 10};
  if (langIndex >= kCodeOfIndex.size()) return 0;
  return CompareByLangCode(a, b, kCodeOfIndex[langIndex], flags);
}

TCompareFlags PackCompareFlags(bool lowerFirst, bool ignoreCase, bool bit2, bool bit3, bool bit4,
                               bool bit5) {
  return static_cast<TCompareFlags>((lowerFirst ? 0x01 : 0) | (ignoreCase ? 0x02 : 0) |
                                    (bit2 ? 0x04 : 0) | (bit3 ? 0x08 : 0) | (bit4 ? 0x10 : 0) |
                                    (bit5 ? 0x20 : 0));
}

int CompareHeadwordsForSort(std::string_view a, std::string_view b, TLangCode code,
                            TCompareFlags flags) {
  const int r = CompareByLangCode(a, b, code, flags);
  return r != 0 ? SignOf(r) : CompareBytes(a, b);
}

std::vector<std::size_t> HeadwordOrder(const std::vector<std::string>& heads, TLangCode code,
                                       TCompareFlags flags) {
  std::vector<std::size_t> order(heads.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::vector<std::size_t> buffer(order.size());
  // Bottom-up merge sort: only pairwise answers are used, so a comparison that
  // is not transitive gives some order, never undefined behaviour.
  for (std::size_t width = 1; width < order.size(); width *= 2) {
    for (std::size_t lo = 0; lo < order.size(); lo += 2 * width) {
      const std::size_t mid = std::min(lo + width, order.size());
      const std::size_t hi = std::min(lo + 2 * width, order.size());
      std::size_t i = lo, j = mid, k = lo;
      while (i < mid && j < hi) {
        // Ties take the left run first, which keeps the sort stable.
        if (CompareHeadwordsForSort(heads[order[j]], heads[order[i]], code, flags) < 0) {
          buffer[k++] = order[j++];
        } else {
          buffer[k++] = order[i++];
        }
      }
      while (i < mid) buffer[k++] = order[i++];
      while (j < hi) buffer[k++] = order[j++];
    }
    order.swap(buffer);
  }
  return order;
}

void SortHeadwords(std::vector<std::string>& heads, TLangCode code, TCompareFlags flags) {
  const std::vector<std::size_t> order = HeadwordOrder(heads, code, flags);
  std::vector<std::string> sorted;
  sorted.reserve(heads.size());
  for (std::size_t i : order) sorted.push_back(std::move(heads[i]));
  heads = std::move(sorted);
}

std::string_view HeadwordAlphabet(TLangCode code) {
  return code < kCodeTables.size() ? kCodeTables[code].alphabet : std::string_view{};
}

}  // namespace zendra
