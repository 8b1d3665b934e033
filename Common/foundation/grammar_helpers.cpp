#include "foundation/grammar_helpers.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <system_error>

#include "foundation/char_set.h"
#include "foundation/letter_case.h"
#include "foundation/number_words.h"
#include "foundation/string_toolkit.h"
#include "foundation/text_literal.h"

namespace zendra {
namespace {

// --- Tense names ---
struct TTenseName {
  int tense;
  std::string_view name;
  std::string_view genitive;
};

constexpr std::array<TTenseName, 21> kPolishTenseNames = {{
    {1, "czas teraźniejszy"_cp1250, "czasu teraźniejszego"_cp1250},
    {2, "czas przeszły"_cp1250, "czasu przeszłego"_cp1250},
    {3, "czas przyszły"_cp1250, "czasu przyszłego"_cp1250},
    {4, "tryb przypuszczający"_cp1250, "trybu przypuszczającego"_cp1250},
    {5, "tryb rozkazujący"_cp1250, "trybu rozkazującego"_cp1250},
    {52, "tryb rozkazujący"_cp1250, "trybu rozkazującego"_cp1250},
    {54, "tryb rozkazujący"_cp1250, "trybu rozkazującego"_cp1250},
    {55, "tryb rozkazujący"_cp1250, "trybu rozkazującego"_cp1250},
    {6, "imiesłów przysłówkowy"_cp1250, "imiesłowu przysłówkowego"_cp1250},
    {7, "imiesłów bierny"_cp1250, "imiesłowu biernego"_cp1250},
    {8, "imiesłów przysłówkowy czasu przeszłego"_cp1250,
     "imiesłowu przysłówkowego czasu przeszłego"_cp1250},
    {9, "rzeczownik odsłowny"_cp1250, "rzeczownika odsłownego"_cp1250},
    {10, "czas przeszły dwuwyrazowy"_cp1250, "czasu przeszłego dwuwyrazowego"_cp1250},
    {21, "forma bezosobowa czasu teraźniejszego"_cp1250, "forma bezosobowa czasu teraźniejszego"_cp1250},
    {22, "forma bezosobowa czasu przeszłego"_cp1250, "forma bezosobowa czasu przeszłego"_cp1250},
    {23, "forma bezosobowa czasu przyszłego"_cp1250, "forma bezosobowa czasu przyszłego"_cp1250},
    {24, "forma bezosobowa trybu przypuszczającego"_cp1250,
     "forma bezosobowa trybu przypuszczającego"_cp1250},
    {27, "bezokolicznik", "bezokolicznika"},
    {61, "imiesłów czynny"_cp1250, "imiesłowu czynnego"_cp1250},
    {69, "imiesłów czynny czasu przeszłego"_cp1250, "imiesłowu czynnego czasu przeszłego"_cp1250},
    {79, "imiesłów bierny czasu przeszłego"_cp1250, "imiesłowu biernego czasu przeszłego"_cp1250},
}};

const TTenseName* FindPolishTense(int tense) {
  for (const auto& t : kPolishTenseNames)
    if (t.tense == tense) return &t;
  return nullptr;
}

bool UsesPolishTenseNames(TLangIndex lang) { return lang == kLangPolish || lang == kLangRussian; }

// --- Quantity words ---
constexpr std::string_view kCountableQuantityWords =
    "<parę><paru><kilku><kilka><trochę><bardzo dużo><dużo><mało><bardzo mało><wiele>"
    "<niewiele><mniej><więcej><najmniej><najwięcej><tyle><ile><zbyt wiele><zbyt dużo>"_cp1250;
constexpr std::string_view kQuantityNouns = "<duża ilość><pewna ilość><większość><pewna liczba>"_cp1250;

// --- Letters of English stems ---
// É and é have the same bytes in both code pages.
constexpr TCharSet kStemNoVowelE("AEIOUWXYaeiouwxy\xC9\xE9");
constexpr TCharSet kStemVowels("AEIOUYaeiouy\xC9\xE9");

bool SameLetter(char a, char b) { return LowCase1250(a) == LowCase1250(b); }

std::string QuotedList(std::initializer_list<std::string_view> items) {
  std::string out;
  for (std::string_view item : items) {
    if (!out.empty()) out += ',';
    out += '"';
    out += item;
    out += '"';
  }
  return out;
}

std::string StemCandidates(std::string_view stem, bool yRule) {
  if (stem.size() <= 1) return {};
  const std::string s(stem);
  const char last = s.back();
  const char beforeLast = s[s.size() - 2];
  const std::string withE = s + "e";
  if (SameLetter(last, beforeLast)) return QuotedList({s.substr(0, s.size() - 1), s, withE});
  if (yRule && SameLetter(last, 'i')) return QuotedList({s.substr(0, s.size() - 1) + "y", withE, s});
  if (!kStemNoVowelE.Contains(last) && kStemVowels.Contains(beforeLast)) return QuotedList({withE, s});
  return QuotedList({s, withE});
}

// --- Vowel forms of prepositions ---
constexpr TCharSet kPolishVowels = TCharSet("AEIOUYaeiouy") | TCharSet("ĄąĘęÓó"_cp1250);
constexpr std::string_view kMnieTakers = "<przez><bez><z><w><od><przed><nad><pod>";

// --- Shared numbers and names ---
constexpr TCharSet kTokenSeparators(" !,.:;?");

struct TToken {
  int start;  // 0-based
  int end;    // one past the last character
};

// The next token at or after `from`, or none.
bool NextToken(std::string_view s, int from, TToken& token) {
  int i = from;
  const int n = static_cast<int>(s.size());
  while (i < n && kTokenSeparators.Contains(s[static_cast<std::size_t>(i)])) ++i;
  if (i >= n) return false;
  int j = i;
  while (j < n && !kTokenSeparators.Contains(s[static_cast<std::size_t>(j)])) ++j;
  token = {i, j};
  return true;
}

std::string_view TokenText(std::string_view s, const TToken& t) {
  return s.substr(static_cast<std::size_t>(t.start), static_cast<std::size_t>(t.end - t.start));
}

// The whole token reads as a floating-point number.
bool IsNumberToken(std::string_view token) {
  if (token.empty() || !IsDigit(token.front())) return false;
  double value = 0;
  const auto [end, ec] = std::from_chars(token.data(), token.data() + token.size(), value);
  return ec == std::errc() && end == token.data() + token.size();
}

// The attribute text of an info tag: its value may not hold a bare quote or
// angle bracket, nor an ampersand that reads as an entity.
std::string EscapeAttribute(std::string_view text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '"': out += "&quot;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      default: out += c;
    }
  }
  return out;
}

std::string InfoTag(std::string_view token, std::string_view kind) {
  std::string tag = "<info tekst=\"";
  tag += EscapeAttribute(token);
  tag += "\" typ=\"";
  tag += kind;
  tag += "\">";
  return tag;
}

bool IsWholeThousands(double integerPart) { return std::fmod(integerPart, 1000.0) == 0.0; }

}  // namespace

// --- Tense names ---

std::string TenseName(TLangIndex lang, int tense) {
  if (!UsesPolishTenseNames(lang)) return {};  // the other languages' names are not carried
  const TTenseName* t = FindPolishTense(tense);
  return t ? std::string(t->name) : std::string();
}

std::string TenseNameGenitive(TLangIndex lang, int tense) {
  if (lang == kLangEnglish) return {};
  if (UsesPolishTenseNames(lang)) {
    const TTenseName* t = FindPolishTense(tense);
    return t ? std::string(t->genitive) : std::string();
  }
  const std::string name = TenseName(lang, tense);
  return name.empty() ? name : "czasu " + name;
}

// --- Agreement class of a quantity ---

int NumeralAgreement(std::string_view word, double value) {
  // 2^63 itself is where a double stops fitting into int64_t.
  const double kInt64End = -Int64MinAsDouble;
  double integerPart = value;
  std::int64_t r100 = 0, r10 = 0;
  if (value >= Int64MinAsDouble && value < kInt64End) {
    const auto i = static_cast<std::int64_t>(value);  // truncates towards zero
    integerPart = static_cast<double>(i);
    r100 = i % 100;
    r10 = r100 % 10;
  }
  if (IsInTagList(word, kCountableQuantityWords)) return 1;
  if (IsInTagList(word, kQuantityNouns)) return 2;
  if (value != std::trunc(value)) return 3;  // NaN included
  if ((r10 == 2 || r10 == 3 || r10 == 4) && !(r100 >= 11 && r100 <= 14)) return 0;
  if (value >= 1000 && IsWholeThousands(integerPart)) return 2;
  return value >= 5 ? 1 : 0;
}

std::string OrdinalOfCardinal(std::string_view word) {
  for (const auto& row : kNumeralWords)
    if (row.Cardinal == word) return std::string(row.Ordinal);
  return std::string(word);
}

// --- English stems ---

std::string EnglishStemCandidates(std::string_view stem) { return StemCandidates(stem, false); }

std::string EnglishStemCandidatesY(std::string_view stem) { return StemCandidates(stem, true); }

std::string EnglishStemCandidatesS(std::string_view stem) {
  if (stem.size() <= 1 || SameLetter(stem.back(), 's')) return {};
  if (!SameLetter(stem.back(), 'e')) return QuotedList({stem});
  const std::string_view shorter = stem.substr(0, stem.size() - 1);
  if (!shorter.empty() && SameLetter(shorter.back(), 'i')) {
    const std::string withY = std::string(stem.substr(0, stem.size() - 2)) + "y";
    return QuotedList({stem, shorter, withY});
  }
  return QuotedList({stem, shorter});
}

std::string LeadingWordForm(std::string_view word) { return std::string(word); }

// --- Vowel forms of prepositions ---

bool NeedsVocalicPreposition(std::string_view preposition, std::string_view nextWord) {
  const std::string next = LowerCase1250(nextWord);
  if (IsInTagList(preposition, kMnieTakers, true) && (next == "mnie" || next == "mną"_cp1250))
    return true;
  if (preposition == "w") {
    return next.size() > 1 && (next[0] == 'f' || next[0] == 'w') && !kPolishVowels.Contains(next[1]);
  }
  if (preposition == "z") {
    static constexpr TCharSet kSibilants = TCharSet("sz") | TCharSet("śźż"_cp1250);
    std::size_t pos = 0;  // 0-based index of the letter to test
    if (next.starts_with("sz")) {
      pos = 2;
    } else if (!next.empty() && kSibilants.Contains(next[0])) {
      pos = 1;
    } else {
      return false;
    }
    return pos < next.size() && !kPolishVowels.Contains(next[pos]);
  }
  return false;
}

// --- Shared numbers and names ---

void MarkSharedNumbersAndNames(std::string& source, std::string& target) {
  int sourcePos = 0;
  int targetPos = 0;
  bool firstToken = true;
  TToken token{};
  while (NextToken(source, sourcePos, token)) {
    const std::string text(TokenText(source, token));
    std::string_view kind;
    if (IsNumberToken(text)) {
      kind = "%number%";
    } else if (!firstToken && UpperLetterChars.Contains(text.front())) {
      kind = "%propname%";
    }
    firstToken = false;
    sourcePos = token.end;
    if (kind.empty()) continue;

    TToken match{};
    int searchFrom = targetPos;
    bool found = false;
    while (NextToken(target, searchFrom, match)) {
      if (TokenText(target, match) == text) {
        found = true;
        break;
      }
      searchFrom = match.end;
    }
    if (!found) continue;

    const std::string tag = InfoTag(text, kind);
    source.replace(static_cast<std::size_t>(token.start), text.size(), tag);
    sourcePos = token.start + static_cast<int>(tag.size());
    target.replace(static_cast<std::size_t>(match.start), text.size(), tag);
    targetPos = match.start + static_cast<int>(tag.size());
  }
}

// --- Conversions between language pairs ---
// Only the rows that this system's language pair reaches, and the rules that
// need no table, are carried; every other pair answers "no conversion".

int ConvertTense(TLangIndex sourceLang, TLangIndex targetLang, int tense, int defaultTense,
                 int /*extra1*/, int /*extra2*/, bool /*alternativePast*/) {
  if (sourceLang == kLangPolish && targetLang == kLangRussian) return tense;
  const bool tableToPolish = targetLang == kLangPolish &&
                             (sourceLang == kLangFrench || sourceLang == kLangGerman ||
                              sourceLang == kLangItalian || sourceLang == kLangSpanish ||
                              sourceLang == kLangRussian);
  if (tableToPolish && tense <= 0) return defaultTense;
  return 0;
}

int ConvertGender(TLangIndex sourceLang, TLangIndex targetLang, int gender) {
  const bool toRomance = targetLang == kLangFrench || targetLang == kLangItalian || targetLang == kLangSpanish;
  if (sourceLang == kLangPolish && toRomance) {
    if (gender == 3) return 2;
    if ((gender >= 0 && gender <= 2) || (gender >= 4 && gender <= 6)) return 1;
  }
  return -1;
}

int ConvertCase(TLangIndex sourceLang, TLangIndex targetLang, int caseNo) {
  if (sourceLang != kLangEnglish || targetLang != kLangHungarian) return caseNo;
  if (caseNo == 3) return 3;
  if (caseNo == 4) return 2;
  return 1;
}

std::string GenderMark(TLangIndex lang, int gender) {
  switch (lang) {
    case kLangFrench:
    case kLangItalian:
    case kLangSpanish:
      return gender == 0 ? "mf" : gender == 1 ? "m" : gender == 2 ? "f" : "";
    case kLangRussian:
      switch (gender) {
        case 0: case 1: return "m";
        case 2: case 3: return "f";
        case 4: return "n";
        case 5: case 6: return "pl";
        default: return {};
      }
    default:
      return {};
  }
}

int PolishTenseToFrench(int tense) {
  struct TPair {
    int polish, french;
  };
  // 1, 2, 5, 6 and 10 keep their numbers, as does any code not listed.
  static constexpr std::array<TPair, 9> kMoved = {{
      {3, 4}, {21, 11}, {61, 16}, {81, 82}, {82, 84}, {83, 85}, {91, 9}, {92, 27}, {93, 19},
  }};
  for (const auto& p : kMoved)
    if (p.polish == tense) return p.french;
  return tense;
}

}  // namespace zendra
