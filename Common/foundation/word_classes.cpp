// Parts of speech of classes and code strings, default classes and codes,
// genders and labels.
#include "foundation/word_classes.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

#include "foundation/string_toolkit.h"
#include "foundation/text_literal.h"
#include "foundation/word_class_tables.h"

namespace zendra {
namespace {

namespace t = word_class_tables;

constexpr TLangIndex kLastLanguage = kLangHungarian;

bool IsTag(std::string_view code, std::string_view tags) {
  return IsInTagList(code, tags, false, false);
}

bool BeginsWith(std::string_view s, std::string_view prefix) { return s.starts_with(prefix); }
bool FirstCharIn(std::string_view s, char lo, char hi) {
  return !s.empty() && s[0] >= lo && s[0] <= hi;
}
bool FirstCharIs(std::string_view s, char c) { return !s.empty() && s[0] == c; }

std::string_view WithoutStar(std::string_view code) {
  if (FirstCharIs(code, '*')) code.remove_prefix(1);
  return code;
}

// The marks in front of a Polish code that pick the inflected word of a
// multi-word entry.
std::string_view WithoutInflectedWordMarks(std::string_view code) {
  while (!code.empty() && (code[0] == '%' || code[0] == '<' || code[0] == '>')) {
    code.remove_prefix(1);
  }
  return code;
}

// A code's tail starts with byte 134 or 135 (a weight marker).
std::string_view WithoutTail(std::string_view code) {
  return code.substr(0, std::min(code.find_first_of("\x86\x87"), code.size()));
}

// --- Polish code strings ---

constexpr std::string_view kPolishVerbTags = "<*R><*r><*\x89><*\xF8><*t><*i><*h><*C><*T><*x><*y>";

struct ExactCode {
  std::string_view code;
  TPartOfSpeech partOfSpeech;
};
constexpr std::array<ExactCode, 10> kPolishExactCodes{{
    {"9", kPosAdverb},
    {"91", kPosPreposition},
    {"90", kPosPronoun},
    {"92", kPosConjunction},
    {"93", kPosParticle},
    {"94", kPosInterjection},
    {"95", kPosNumeral},
    {"96", kPosDeterminer},
    {"79", kPosMultiWord},
    {"791", kPosPolish791},
}};

TPartOfSpeech PolishPartOfSpeechOfCode(std::string_view c, TPartOfSpeech fallback) {
  if (FirstCharIn(c, '0', '4')) return kPosNoun;
  if (FirstCharIs(c, '5') || FirstCharIs(c, '6') || FirstCharIs(c, '\xF8') ||
      IsTag(c, kPolishVerbTags)) {
    return kPosVerb;
  }
  if (FirstCharIs(c, '8')) return kPosAdjective;
  for (const ExactCode& e : kPolishExactCodes) {
    if (c == e.code) return e.partOfSpeech;
  }
  return fallback;
}

// --- English code strings ---

struct CodeTags {
  std::string_view tags;
  TPartOfSpeech partOfSpeech;
};
// Tested in this order, on the code as written (star and tail included).
constexpr std::array<CodeTags, 12> kEnglishCodeTags{{
    {"<0><1><2><10><18><91><31><32><391><R><N><E>", kPosNoun},
    {"<6><7><8><71><81><306><395><307><371><38><36><37><88><89><94><92><93><95><96><392><82>",
     kPosVerb},
    {"<4><34><42><47>", kPosAdjective},
    {"<5><35>", kPosAdverb},
    {"<41><341>", kPosModifier},
    {"<53><353>", kPosInterjection},
    {"<54><354>", kPosParticle},
    {"<55><455><56><356>", kPosDeterminer},
    {"<52><352>", kPosConjunction},
    {"<51><351>", kPosPreposition},
    {"<50><350>", kPosPronoun},
    {"<591><592><593><594><596><598>", kPosMultiWord},
}};

// The tags of kEnglishCodeTags, each with the part of speech of the first
// row that lists it, sorted for a binary search.
struct TaggedCode {
  std::string_view code;
  TPartOfSpeech partOfSpeech;
};
// Appends the tags not yet seen to out (when given); the number of them.
constexpr std::size_t FirstTaggedCodes(TaggedCode* out) {
  std::array<std::string_view, 128> seen{};
  std::size_t n = 0;
  for (const CodeTags& row : kEnglishCodeTags) {
    for (std::size_t open = row.tags.find('<'); open != std::string_view::npos;
         open = row.tags.find('<', open + 1)) {
      const std::string_view tag = row.tags.substr(open + 1, row.tags.find('>', open) - open - 1);
      bool known = false;
      for (std::size_t i = 0; i < n; ++i) known = known || seen[i] == tag;
      if (known) continue;
      if (out) out[n] = {tag, row.partOfSpeech};
      seen[n++] = tag;
    }
  }
  return n;
}
constexpr std::size_t kEnglishTaggedCodeCount = FirstTaggedCodes(nullptr);
constexpr std::array<TaggedCode, kEnglishTaggedCodeCount> kEnglishTaggedCodes = [] {
  std::array<TaggedCode, kEnglishTaggedCodeCount> all{};
  FirstTaggedCodes(all.data());
  std::sort(all.begin(), all.end(),
            [](const TaggedCode& a, const TaggedCode& b) { return a.code < b.code; });
  return all;
}();

TPartOfSpeech EnglishPartOfSpeechOfCode(std::string_view c, std::string_view code,
                                        TPartOfSpeech fallback) {
  if (c == "596") return kPosEnglish596;
  if (c == "58") return kPosEnglish58;
  if (code.find_first_of("<>") == std::string_view::npos) {
    // "<" + code + ">" is in a row's list exactly when code is one of its tags.
    const auto at = std::lower_bound(
        kEnglishTaggedCodes.begin(), kEnglishTaggedCodes.end(), code,
        [](const TaggedCode& a, std::string_view b) { return a.code < b; });
    return at != kEnglishTaggedCodes.end() && at->code == code ? at->partOfSpeech : fallback;
  }
  for (const CodeTags& row : kEnglishCodeTags) {
    if (IsTag(code, row.tags)) return row.partOfSpeech;
  }
  return fallback;
}

// --- Special codes of ClassOfCode ---

std::optional<TWordClass> SpecialClassOfCode(std::string_view p, TLangIndex lang) {
  switch (lang) {
    case kLangPolish:
      // Each of the two lists is one literal prefix, commas included.
      if (BeginsWith(p, "47,48,49")) return 71;
      if (BeginsWith(p, "0,1,2,3,4")) return 16;
      if (IsTag(p, "<89><899>")) return 77;
      break;
    case kLangEnglish:
      if (p == "\xA5") return 255;
      if (IsTag(p, "<0>")) return 15;
      if (p == "598") return 252;
      break;
    case kLangGerman:
      if (FirstCharIs(p, '0') || BeginsWith(p, "960")) return 23;
      break;
    case kLangRussian:
      if (FirstCharIn(p, '0', '4')) return 16;
      break;
    case kLangFrench:
    case kLangItalian:
    case kLangSpanish:
      if (FirstCharIs(p, '1')) return 1;
      if (p == "01") return 3;
      if (FirstCharIs(p, '2')) return 5;
      if (p == "02") return 7;
      if (FirstCharIs(p, '3')) return 11;
      if (p == "0" || p == "03") return 13;
      if (lang == kLangSpanish && p == "78") return 62;
      break;
    default:
      break;
  }
  return std::nullopt;
}

// --- Genders ---

std::string_view PrepareGenderCode(std::string_view code, TLangIndex lang, bool stripStar) {
  if (stripStar) code = WithoutStar(code);
  if (lang == kLangPolish) code = WithoutInflectedWordMarks(code);
  if (lang == kLangGerman && BeginsWith(code, "96")) code.remove_prefix(2);
  return code;
}

std::uint8_t GenderOfPreparedCode(std::string_view c, TLangIndex lang) {
  if (c.empty()) return kGenderUnknown;
  switch (lang) {
    case kLangPolish:
      if (BeginsWith(c, "0") || BeginsWith(c, "488")) return 0;
      if (BeginsWith(c, "47") || BeginsWith(c, "48") || BeginsWith(c, "49")) return 1;
      if (BeginsWith(c, "10")) return 2;
      if (BeginsWith(c, "1")) return 1;
      if (BeginsWith(c, "2")) return 3;
      if (BeginsWith(c, "3")) return 4;
      return kGenderUnknown;
    case kLangGerman:
      switch (c[0]) {
        case '0':
          return 4;
        case '1':
          return 1;
        case '2':
          return 2;
        case '3':
          return 3;
        default:
          return kGenderUnknown;
      }
    case kLangFrench:
    case kLangItalian:
    case kLangSpanish:
      if (lang == kLangSpanish && IsTag(c, "<12><123><3>")) return 3;
      if (BeginsWith(c, "01")) return 1;
      if (BeginsWith(c, "02")) return 2;
      switch (c[0]) {
        case '1':
          return 1;
        case '2':
        case 'F':
          return 2;
        case '3':
          return 3;
        case '0':
          return 0;
        default:
          return kGenderUnknown;
      }
    case kLangRussian:
      if (BeginsWith(c, "10")) return 0;
      if (BeginsWith(c, "20")) return 2;
      if (c[0] == '2') return 3;
      if (c[0] == '3') return 4;
      if (FirstCharIn(c, '0', '4')) return 1;
      return kGenderUnknown;
    default:
      return kGenderUnknown;
  }
}

int NumberOfPreparedCode(std::string_view c, TLangIndex lang) {
  bool pluralOnly = false;
  switch (lang) {
    case kLangPolish:
      pluralOnly = BeginsWith(c, "47") || BeginsWith(c, "48") || BeginsWith(c, "49");
      break;
    case kLangEnglish:
      pluralOnly = IsTag(c, "<0>");
      break;
    case kLangRussian:
      pluralOnly = FirstCharIs(c, '0') || FirstCharIs(c, '4');
      break;
    case kLangHungarian:
      pluralOnly = BeginsWith(c, "0") || BeginsWith(c, "10");
      break;
    case kLangFrench:
    case kLangGerman:
    case kLangItalian:
    case kLangSpanish:
      pluralOnly = FirstCharIs(c, '0');
      break;
    default:
      break;
  }
  return pluralOnly ? kNumberPluralOnly : 0;
}

// --- Class tables ---

// Russian shares the Polish class numbering but for these codes.
std::optional<TPartOfSpeech> RussianOwnPartOfSpeech(TWordClass c) {
  if (c == 77) return kPosAdjective;
  if ((c >= 100 && c <= 207) || (c >= 221 && c <= 237)) return kPosVerb;
  if (c >= 241 && c <= 249) return kPosNumeral;
  if (c == 220) return kPosNoun;
  return std::nullopt;
}

std::size_t NarrowingColumn(TPartOfSpeech partOfSpeech) {
  const auto& cols = t::kNarrowingColumns;
  return static_cast<std::size_t>(std::find(cols.begin(), cols.end(), partOfSpeech) - cols.begin());
}

TWordClass NarrowOrRemove(TWordClass classCode, TPartOfSpeech partOfSpeech, TLangIndex lang,
                          bool remove) {
  if (lang != kLangEnglish) return classCode;
  const std::size_t col = NarrowingColumn(partOfSpeech);
  if (col >= t::kNarrowingColumns.size()) return classCode;
  for (const t::NarrowingRow& row : t::kEnglishNarrowing) {
    if (row.Class != classCode) continue;
    const int to = remove ? row.Remove[col] : row.NarrowTo[col];
    return to == t::kNone ? classCode : static_cast<TWordClass>(to);
  }
  return classCode;
}

const t::PartOfSpeechRow* RowOf(unsigned partOfSpeech) {
  return partOfSpeech < t::kPartsOfSpeech.size() ? &t::kPartsOfSpeech[partOfSpeech] : nullptr;
}

}  // namespace

TPartOfSpeech PartOfSpeechOfClass(TWordClass classCode, TLangIndex lang) {
  switch (lang) {
    case kLangPolish:
      return t::kPolishClasses[classCode].PartOfSpeech;
    case kLangEnglish:
      return t::kEnglishClasses[classCode].PartOfSpeech;
    case kLangRussian:
      return RussianOwnPartOfSpeech(classCode).value_or(t::kPolishClasses[classCode].PartOfSpeech);
    default:
      // The class numberings of the other languages are not carried here.
      return kPosNone;
  }
}

TPartOfSpeechSet PartsOfSpeechOfClass(TWordClass classCode, TLangIndex lang) {
  switch (lang) {
    case kLangPolish:
      return t::kPolishClasses[classCode].ActsAs;
    case kLangEnglish:
      return t::kEnglishClasses[classCode].ActsAs;
    case kLangRussian:
      if (auto own = RussianOwnPartOfSpeech(classCode)) return PartOfSpeechBit(*own);
      return t::kPolishClasses[classCode].ActsAs;
    case kLangGerman:
      if (classCode == 50 || classCode == 60) {
        return PartOfSpeechBit(kPosAdjective) | PartOfSpeechBit(kPosAdverb);
      }
      if (classCode >= 210 && classCode <= 230) {
        return PartOfSpeechBit(kPosPronoun) | PartOfSpeechBit(kPosDeterminer) |
               PartOfSpeechBit(kPosNumeral);
      }
      if (classCode == 246 || classCode == 247) {
        return PartOfSpeechBit(kPosPronoun) | PartOfSpeechBit(kPosDeterminer);
      }
      break;
    case kLangSpanish:
      if (classCode >= 51 && classCode <= 69) {
        return PartOfSpeechBit(kPosAdjective) | PartOfSpeechBit(kPosDeterminer);
      }
      break;
    default:
      break;
  }
  return PartOfSpeechBit(PartOfSpeechOfClass(classCode, lang));
}

TWordClass NarrowClassToPartOfSpeech(TWordClass classCode, TPartOfSpeech partOfSpeech,
                                     TLangIndex lang) {
  return NarrowOrRemove(classCode, partOfSpeech, lang, false);
}

TWordClass RemovePartOfSpeechFromClass(TWordClass classCode, TPartOfSpeech partOfSpeech,
                                       TLangIndex lang) {
  return NarrowOrRemove(classCode, partOfSpeech, lang, true);
}

TWordClass ClassOfPartOfSpeech(TPartOfSpeech partOfSpeech, TLangIndex lang, bool zeroIfUnknown) {
  const unsigned p = partOfSpeech & 127u;
  const TWordClass unknown = zeroIfUnknown ? 0 : 255;
  if (lang > kLastLanguage) return 255;
  const t::PartOfSpeechRow* row = RowOf(p);
  if (lang == kLangPolish) {
    return row && row->PolishClass != t::kNone ? static_cast<TWordClass>(row->PolishClass)
                                               : unknown;
  }
  if (lang == kLangEnglish) {
    if (p >= kPosNone || !row || row->EnglishClass == t::kNone) return zeroIfUnknown ? 0 : 1;
    return static_cast<TWordClass>(row->EnglishClass);
  }
  return unknown;
}

std::string CodeOfPartOfSpeech(TPartOfSpeech partOfSpeech, TLangIndex lang) {
  const t::PartOfSpeechRow* row = RowOf(partOfSpeech);
  if (!row) return {};
  if (lang == kLangPolish) return std::string(row->PolishCode);
  if (lang == kLangEnglish) return std::string(row->EnglishCode);
  return {};
}

namespace {

TPartOfSpeech PartOfSpeechOfWrittenCode(std::string_view code, TLangIndex lang, bool unknownAs13,
                                        bool stripStar) {
  const TPartOfSpeech fallback = unknownAs13 ? kPosNone : kPosNoun;
  std::string_view c = code;
  if (stripStar) c = WithoutStar(c);
  if (lang == kLangPolish) c = WithoutInflectedWordMarks(c);
  c = WithoutTail(c);
  switch (lang) {
    case kLangPolish:
      return PolishPartOfSpeechOfCode(c, fallback);
    case kLangEnglish:
      return EnglishPartOfSpeechOfCode(c, code, fallback);
    default:
      // The code rules of the other languages are not carried here.
      return fallback;
  }
}

}  // namespace

TPartOfSpeech PartOfSpeechOfCode(std::string_view code, TLangIndex lang, bool unknownAs13,
                                 bool stripStar, std::string_view headword) {
  if (code.empty()) {
    const bool phrase =
        !unknownAs13 && lang == kLangEnglish && headword.find(' ') != std::string_view::npos;
    return phrase ? kPosMultiWord : unknownAs13 ? kPosNone : kPosNoun;
  }
  // The sub-record choices ask for the same few codes again and again: the
  // answers are kept per thread, one slot per short code and its options.
  struct TKnown {
    char code[14];
    std::uint8_t size = 0;  // 0: free
    std::uint16_t options;
    TPartOfSpeech partOfSpeech;
  };
  constexpr std::size_t kSlots = 256;
  if (code.size() > sizeof TKnown::code) {
    return PartOfSpeechOfWrittenCode(code, lang, unknownAs13, stripStar);
  }
  const std::uint16_t options =
      static_cast<std::uint16_t>(lang << 2 | (unknownAs13 ? 2 : 0) | (stripStar ? 1 : 0));
  std::uint32_t hash = 2166136261u ^ options;
  for (const char ch : code) hash = (hash ^ static_cast<unsigned char>(ch)) * 16777619u;
  thread_local TKnown known[kSlots];
  TKnown& slot = known[(hash ^ (hash >> 16)) & (kSlots - 1)];
  if (slot.size == code.size() && slot.options == options &&
      std::string_view(slot.code, slot.size) == code) {
    return slot.partOfSpeech;
  }
  const TPartOfSpeech partOfSpeech = PartOfSpeechOfWrittenCode(code, lang, unknownAs13, stripStar);
  std::copy(code.begin(), code.end(), slot.code);
  slot.size = static_cast<std::uint8_t>(code.size());
  slot.options = options;
  slot.partOfSpeech = partOfSpeech;
  return partOfSpeech;
}

TWordClass ClassOfCode(std::string_view code, TLangIndex lang, bool unknownAs13, bool stripStar,
                       std::string_view headword) {
  // The Polish tests see the star: only the multi-word marks go.
  std::string_view p = stripStar ? WithoutStar(code) : code;
  if (lang == kLangPolish) p = WithoutInflectedWordMarks(code);
  if (!p.empty() && lang <= kLangRussian) {
    if (auto special = SpecialClassOfCode(p, lang)) return *special;
  }
  return ClassOfPartOfSpeech(PartOfSpeechOfCode(code, lang, unknownAs13, stripStar, headword), lang,
                             unknownAs13);
}

std::uint8_t GenderOfCode(std::string_view code, TLangIndex lang, bool stripStar) {
  return GenderOfPreparedCode(PrepareGenderCode(code, lang, stripStar), lang);
}

int NumberOfCode(std::string_view code, TLangIndex lang, bool stripStar) {
  return NumberOfPreparedCode(PrepareGenderCode(code, lang, stripStar), lang);
}

void GenderAndNumberOfCode(std::string_view code, TLangIndex lang, bool stripStar,
                           std::uint8_t& gender, int& number) {
  gender = GenderOfCode(code, lang, stripStar);
  number = NumberOfCode(code, lang, stripStar);
}

std::string GenderMarkOfCode(std::string_view code, TLangIndex lang, bool stripStar) {
  const std::string_view c = stripStar ? WithoutStar(code) : code;
  if (c.empty()) return {};
  const bool pluralOnly = NumberOfCode(c, lang, false) == kNumberPluralOnly;
  const std::uint8_t gender = GenderOfCode(c, lang, false);
  switch (lang) {
    case kLangPolish:
      if (pluralOnly) return "pl";
      if (gender <= 2) return "m";
      if (gender == 3) return "f";
      if (gender == 4) return "n";
      return {};
    case kLangEnglish:
      return IsTag(c, "<0>") ? "pl" : "";
    case kLangGerman:
      if (pluralOnly) return "pl";
      if (gender == 1) return "m";
      if (gender == 2) return "f";
      if (gender == 3) return "n";
      return {};
    case kLangRussian:
      if (pluralOnly) return "pl";
      if (gender <= 1) return "m";
      if (gender <= 3) return "f";
      if (gender == 4) return "n";
      return {};
    case kLangFrench:
    case kLangItalian:
    case kLangSpanish: {
      std::string label = gender == 1 ? "m" : gender == 2 ? "f" : gender == 3 ? "mf" : "";
      if (pluralOnly) label += label.empty() ? "pl" : " pl";
      return label;
    }
    default:
      return {};
  }
}

std::string EntryGrammarNote(std::string_view /*headword*/, std::string_view /*code*/,
                             std::string_view verbCode, TLangIndex lang, TLangIndex /*labelLang*/,
                             bool /*elide*/) {
  // Only Polish headwords get a note here.
  if (lang != kLangPolish) return {};
  if (IsTag(verbCode, "<*R><*r><*\x89><*\xF8>")) return std::string("(~ się)"_cp1250);
  if (IsTag(verbCode, "<*C><*T>")) return "(~ sobie)";
  return {};
}

std::string PartOfSpeechName(TPartOfSpeech partOfSpeech, TLangIndex labelLang) {
  const t::PartOfSpeechRow* row = RowOf(partOfSpeech & 127u);
  if (!row) return {};
  switch (labelLang & 127u) {
    case kLangPolish:
      return std::string(row->PolishName);
    case kLangEnglish:
      return std::string(row->EnglishName);
    case kLangRussian:
      // Russian labels use the Polish names of the closed list 0..11.
      return (partOfSpeech & 127u) <= kPosModifier ? std::string(row->PolishName) : "";
    default:
      return {};
  }
}

std::string PartOfSpeechAbbrev(TPartOfSpeech partOfSpeech, TLangIndex labelLang) {
  const t::PartOfSpeechRow* row = RowOf(partOfSpeech & 127u);
  if (!row) return {};
  switch (labelLang & 127u) {
    case kLangPolish:
      return std::string(row->PolishAbbrev);
    case kLangEnglish:
      return std::string(row->EnglishAbbrev);
    default:
      return {};
  }
}

std::string PartOfSpeechAbbrevOfCode(std::string_view code, TLangIndex lang, TLangIndex labelLang) {
  return PartOfSpeechAbbrev(PartOfSpeechOfCode(code, lang, true, false), labelLang);
}

}  // namespace zendra
