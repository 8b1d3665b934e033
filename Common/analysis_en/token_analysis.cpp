// The token analysis of an English word: quotes, recognisers, the look-up,
// and the ways an English token that is no dictionary form is taken apart.
#include <array>
#include <string>
#include <utility>

#include "analysis_en/word_en.h"
#include "analysis_en/word_list_en.h"
#include "foundation/letter_case.h"
#include "foundation/string_toolkit.h"
#include "foundation/text_literal.h"
#include "utterance/feature_catalogue.h"

namespace zendra {

namespace {

constexpr char kEmDash = '\x97';
constexpr char kSoftHyphen = '\xAD';

// Placeholders of "'s", "'d" and "'re" that the rule passes interpret.
constexpr std::string_view kContractionPlaceholders = "<skrot1><skrot2><'re>";

// A prefix before the first hyphen that keeps the hyphenated form together
// for the prefix rule.
constexpr std::string_view kHyphenPrefixes =
    "<post><inter><infra><super><semi><self><pre><non><re><aero><apo><arch><astro><auto><bio>"
    "<bi><un><co><sub><over>";

// Which meanings a prefixed word keeps.
enum class TPrefixKind { Any, AdjectiveLike, NounLike };

struct TEnglishPrefix {
  std::string_view English;
  std::string_view Polish;  // put before the translation
  TPrefixKind Kind = TPrefixKind::Any;
};

// Tried in this order; "im" and "in" are told apart by the third letter.
constexpr std::array<TEnglishPrefix, 24> kEnglishPrefixes = {{
    {"post", "po"},
    {"inter", "inter"},
    {"infra", "infra"},
    {"super", "super"},
    {"semi", "pół"_cp1250},
    {"self", "samo"},
    {"pre", "pre"},
    {"non", "nie"},
    {"re-", "ponownie "},
    {"aero", "aero"},
    {"apo", "apo"},
    {"arch", "arcy"},
    {"astro", "astro"},
    {"auto", "auto"},
    {"bio", "bio"},
    {"bi", "bi"},
    {"un", "nie"},
    {"co", "współ"_cp1250},
    {"sub", "pod"},
    {"multi", "wielo"},
    {"im", "nie", TPrefixKind::AdjectiveLike},
    {"in", "nie", TPrefixKind::AdjectiveLike},
    {"over", "", TPrefixKind::NounLike},
}};

// The meanings "im-"/"in-" and "over-" words keep.
constexpr TWordClassSet kAdjectiveLikeClasses = {2, 5, 8, 9, 21, 23, 25, 26, 27, 28, 29};
constexpr TWordClassSet kNounLikeClasses = {1,  2,  3,  4,  5,  6,  8,  9,  10, 11,
                                            12, 13, 14, 15, 16, 17, 60, 61, 62, 65, 66};

bool IsLeadingJoiner(char c) {
  return c == '&' || c == ',' || c == '-' || c == kEmDash || c == kSoftHyphen;
}

bool IsLabialAfterIm(char c) {
  const char l = LowCase1250(c);
  return l == 'b' || l == 'm' || l == 'p';
}

// The first prefix of the table the form starts with; nullptr when none.
const TEnglishPrefix* FindEnglishPrefix(const std::string& Form) {
  const std::string lower = LowerCase1250(Form);
  for (const TEnglishPrefix& prefix : kEnglishPrefixes) {
    if (!std::string_view(lower).starts_with(prefix.English)) continue;
    if (prefix.English == "im" && !(Form.size() > 2 && IsLabialAfterIm(Form[2]))) continue;
    if (prefix.English == "in" && Form.size() > 2 && IsLabialAfterIm(Form[2])) continue;
    return &prefix;
  }
  return nullptr;
}

// The Polish letters of a form written in plain Latin ones: the English
// entries spell a Polish town without the letters the English code page
// lacks ("Gdansk", "Wroclaw", "Lodz").
std::string PlainPolishLetters(const std::string& Form) {
  static constexpr std::string_view kPolish = "\xA5\xB9\xC6\xE6\xCA\xEA\xA3\xB3\xD1\xF1\xD3\xF3\x8C\x9C\x8F\x9F\xAF\xBF";
  static constexpr std::string_view kPlain = "AaCcEeLlNnOoSsZzZz";
  std::string plain = Form;
  for (char& c : plain)
    if (const std::size_t at = kPolish.find(c); at != std::string_view::npos) c = kPlain[at];
  return plain;
}

}  // namespace

void TWypSlowoEn::AnalyseWord() {
  AnalyseInRounds([this] { AnalyseToken(); });
}

void TWypSlowoEn::SetFormAgain(const std::string& NewForm) { SetForm(NewForm); }

TWypSlowoEn* TWypSlowoEn::AppendPiece(const std::string& Form, int Start, int End,
                                      const std::string& Before, const std::string& After) {
  return static_cast<TWypSlowoEn*>(
      TCustomWypSlowo::AppendPiece(Form, Start, End, Before, After));
}

void TWypSlowoEn::RestrictMeanings(const TWordClassSet& Classes) {
  Meanings.KeepClasses(Classes);
  if (Meanings.Count() == 0) return;
  MeaningApplied = 0;
  ApplyFirstMeaning(false);
}

bool TWypSlowoEn::LookUpAfresh() {
  Meanings.Clear();
  MeaningApplied = 0;
  return LookUp();
}

void TWypSlowoEn::AnalyseToken() {
  // 1. Quotes are written around the translation.
  while (!Form.empty() && Form.front() == '"') {
    AddedBefore += '"';
    ++SourceStart;
    Form.erase(0, 1);
  }
  while (!Form.empty() && Form.back() == '"') {
    AddedAfter.insert(0, 1, '"');
    --SourceEnd;
    Form.pop_back();
  }
  if (Form.empty()) return;
  const std::string starting = Form;

  if (Form == "&") {
    SetClass(ClassOfPartOfSpeech(kPosConjunction, kLangEnglish, false));
    FixedText = "&";
    return;
  }
  if (IsInTagList(Form, kContractionPlaceholders, true)) return;
  if (DetectNumber() || DetectAddress() || DetectInitial()) return;

  // Leading joiner: written as it stands, the rest is a word of its own.
  if (IsLeadingJoiner(Form.front()) && GetIndex() >= 0) {
    const std::string rest = Form.substr(1);
    Form.resize(1);
    Translate = 0;
    if (!rest.empty()) {
      const int end = SourceEnd;
      SourceEnd = SourceStart + 1;
      AppendPiece(rest, SourceStart + 1, end, "", TakeTextAfter());
    }
    return;
  }

  // "Gdańsk", "Łódź", "Wrocław" as the English entries write them; an
  // unknown word keeps its own spelling.
  if (const std::string plain = PlainPolishLetters(Form); plain != Form) {
    const std::string written = Form;
    Form = plain;
    if (LookUp()) return;
    Form = written;
  }
  if (LookUp()) {
    ExpandContraction();
    const std::string lower = LowerCase1250(Form);
    if (lower == "'s" || lower == "'d") {
      Form = lower == "'s" ? "skrot1" : "skrot2";
      if (const int index = GetIndex(); index >= 0) WordList->GetSurroundings(index).Before += ' ';
    }
    return;
  }
  AnalyseUnknownToken(starting);
}

void TWypSlowoEn::AnalyseUnknownToken(const std::string& StartingForm) {
  const bool inList = GetIndex() >= 0;
  if (inList && SplitAtDoubleDot()) return;
  if (Form != "." && Form != ".." && Form.back() == '.') {
    // The dot goes before what already follows the word; a title's dot
    // ("Mr.", "Dr.") goes with the abbreviation, as "pan" and "doktor" are
    // written whole.
    if (const int index = GetIndex();
        index >= 0 && !IsInTagList(Form, "<Mr.><Mrs.><Ms.><Dr.>", true))
      WordList->GetSurroundings(index).After.insert(0, 1, '.');
    --SourceEnd;
    SetFormAgain(Form.substr(0, Form.size() - 1));
    return;
  }
  if (inList && Form != "/" && Form.find('/', 1) != std::string::npos && Form != "I/Os") {
    SplitAtSlash();
    return;
  }
  if (inList && Form != "-" && Form != std::string(1, kEmDash) &&
      Form.find('-', 1) != std::string::npos) {
    const std::string prefix = Form.substr(0, Form.find('-'));
    if (!IsInTagList(prefix, kHyphenPrefixes, true) && !Form.ends_with("-like")) {
      SplitHyphenated();
      return;
    }
  }
  const std::string lower = LowerCase1250(Form);
  if (lower == "'s" || lower == "'d") {
    if (Form != lower) FoundUpperCase = 1;
    Form = lower == "'s" ? "skrot1" : "skrot2";
    return;
  }
  if (IsTokenChar(Form.front())) {
    if (EndsWithKeepingCase(Form, "s'", Context.Settings().TlumaczWielkimi)) {
      AnalysePossessivePlural(StartingForm);
    } else if (Form.find('\'', 1) != std::string::npos) {
      AnalyseApostrophe(StartingForm);
    } else {
      AnalysePrefix(StartingForm);
    }
    return;
  }
  // Leading characters that no word begins with go before the translation.
  std::size_t n = 0;
  while (n < Form.size() && !IsTokenChar(Form[n])) ++n;
  if (n == Form.size()) return;
  AddedBefore += Form.substr(0, n);
  SourceStart += static_cast<int>(n);
  SetFormAgain(Form.substr(n));
}

void TWypSlowoEn::AnalysePossessivePlural(const std::string& StartingForm) {
  Form.pop_back();
  if (LookUpAsClass({60}, 62) || LookUpAsPartOfSpeech(kPosNoun, 66)) return;
  Form.pop_back();
  if (LookUpAsPartOfSpeech(kPosNoun, 66)) return;
  ResetToText(StartingForm);
}

void TWypSlowoEn::AnalyseApostrophe(const std::string& StartingForm) {
  if (Context.Settings().TekstArchaiczny && Form.size() > 2 && Form.ends_with("'d")) {
    ReplaceSuffixKeepingCase(Form, "'d", "ed", Context.Settings().TlumaczWielkimi);
    if (AnalyseArchaicEd()) return;
    ResetToText(StartingForm);
  }
  if (Form.size() > 2 && Form.starts_with("O'") && Form[2] >= 'A' && Form[2] <= 'Z') {
    // An Irish surname, written as it stands.
    AddFeature(kFeatPerson);
    AddFeature(kFeatSurname);
    FixedText = Form;
    return;
  }
  if (Form.back() == '\'') {
    AddedAfter.insert(0, 1, '\'');
    --SourceEnd;
    SetFormAgain(Form.substr(0, Form.size() - 1));
    return;
  }
  const std::size_t at = Form.find('\'', 1);
  if (GetIndex() < 0) {
    ResetToText(StartingForm);
    return;
  }
  const int end = SourceEnd;
  const std::string tail = Form.substr(at);
  const std::string head = Form.substr(0, at);
  SourceEnd = SourceStart + static_cast<int>(at);
  AppendPiece(tail, SourceEnd, end, "", TakeTextAfter());
  SetFormAgain(head);
}

void TWypSlowoEn::AnalysePrefix(const std::string& StartingForm) {
  if (SplitCompoundPrefix()) return;
  if (LookUp()) return;
  const TEnglishPrefix* prefix = FindEnglishPrefix(Form);
  if (prefix && Form.size() >= prefix->English.size() + 2) {
    const std::string written = Form.substr(0, prefix->English.size());
    std::string rest = Form.substr(prefix->English.size());
    const bool hyphen = rest.starts_with('-');
    if (hyphen) rest.erase(0, 1);
    if (!rest.empty() && CapitalizeFirst(written, true) == written) rest[0] = UpCase1250(rest[0]);
    Form = rest;
    if (LookUpAfresh()) {
      const std::string polish = std::string(prefix->Polish) + (hyphen ? "-" : "");
      switch (prefix->Kind) {
        case TPrefixKind::Any:
          TargetPreWord.insert(0, polish);
          break;
        case TPrefixKind::AdjectiveLike:
          RestrictMeanings(kAdjectiveLikeClasses);
          if (Meanings.Count() > 0) TargetPreWord.insert(0, polish);
          break;
        case TPrefixKind::NounLike:
          RestrictMeanings(kNounLikeClasses);
          if (Meanings.Count() > 0) AddFeature(kFeatOverPrefix);
          break;
      }
      AddFeature(kFeatPrefixStripped);
    } else {
      Form = StartingForm;
    }
  }
  if (Meanings.Count() == 0) ResetToText(StartingForm);
}

}  // namespace zendra
