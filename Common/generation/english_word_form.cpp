#include "generation/english_word_form.h"

#include <algorithm>

#include "foundation/letter_case.h"
#include "foundation/string_toolkit.h"
#include "foundation/tokens.h"
#include "generation/english_plural.h"

namespace zendra {
namespace {

constexpr int kFeatureIndependentPossessive = 66;
constexpr int kFeatureInvariableNoun = 77;
constexpr int kFeatureAdverbLy = 79;
constexpr int kFeatureAdverbOrIng = 80;
constexpr int kFeaturePossessive = 146;
constexpr int kFeatureGerund = 147;
constexpr int kFeatureNess = 148;

constexpr std::string_view kPronounEntries =
    "<I><he><she><we><they><who><this><that><another><my><your><thy><our><no><one's><one's own>"
    "<oneself><one's name is>";
constexpr std::string_view kInvariableNouns =
    "<people><information><news><ethics><money><you><they><Germany><Italy><United States><who>"
    "<whom><which><whose><statistics><accused>";
// -le after a consonant loses its e (nobly, idly, simply), -ll and -ue their
// own letter (fully, duly, truly), -ic takes -ally (tragically).
constexpr std::string_view kAdverbRules =
    "whole=wholly,public=publicly,due=duly,true=truly,ble=bly,cle=cly,dle=dly,fle=fly,gle=gly,"
    "kle=kly,ple=ply,tle=tly,zle=zly,ll=lly,ic=ically,y=ily,=ly";
constexpr std::string_view kNessRules = "y=iness,=ness";
constexpr std::string_view kOwnAdverbs = "<often><fast><hard><late><well><much><little><straight>";

constexpr std::string_view kPluralDeterminers = "<this><that><another>";
constexpr std::string_view kSingularSubjectPronouns = "<I><he><she><who>";
constexpr std::string_view kPluralSubjectPronouns = "<we><they>";
constexpr std::string_view kPossessiveDeterminers = "<my><your><thy><our><no>";
constexpr std::string_view kOnePronouns = "<one's><one's own><oneself><one's name is>";

// Persons 1..6; person 3 by gender: 0 masculine, 3 feminine, other neuter.
struct TPersonForms {
  std::string_view first, second, third, thirdFeminine, thirdNeuter, firstPlural, secondPlural,
      thirdPlural;
  std::string_view Of(int person, int gender) const {
    switch (person) {
      case 1:
        return first;
      case 2:
        return second;
      case 4:
        return firstPlural;
      case 5:
        return secondPlural;
      case 6:
        return thirdPlural;
      default:
        return gender == 0 ? third : gender == 3 ? thirdFeminine : thirdNeuter;
    }
  }
};
constexpr TPersonForms kOneself = {"myself", "yourself",  "himself",    "herself",
                                   "itself", "ourselves", "yourselves", "themselves"};
constexpr TPersonForms kOnes = {"my", "your", "his", "her", "its", "our", "your", "their"};
constexpr TPersonForms kOnesOwn = {"my own",  "your own", "his own",  "her own",
                                   "its own", "our own",  "your own", "their own"};
constexpr TPersonForms kOnesNameIs = {"my name is",   "your name is", "his name is",
                                      "her name is",  "its name is",  "our name is",
                                      "your name is", "their name is"};

const TCharSet kTrimChars = TCharSet::Range(0, 32);

std::string ByRules(std::string_view s, std::string_view rules) {
  std::string res(s);
  ReplaceSuffixByRules(s, rules, res, false);
  return res;
}

// '1'-'7' singular and 'A'-'F' plural cases; anything else is no case.
bool IsCaseChar(char c) { return (c >= '1' && c <= '7') || (c >= 'A' && c <= 'F'); }

// mine, yours, ours, none; thy has no such form.
std::string_view IndependentPossessive(std::string_view word) {
  if (word == "my") return "mine";
  if (word == "your") return "yours";
  if (word == "our") return "ours";
  if (word == "no") return "none";
  return word;
}

}  // namespace

void SplitFirstWord(std::string_view s, std::string_view& head, std::string_view& rest) {
  const std::size_t blank = s.find(' ');
  if (blank == std::string_view::npos) {
    head = s;
    rest = {};
  } else {
    head = s.substr(0, blank);
    rest = s.substr(blank);
  }
}

void EnglishNounForm(std::string_view word, std::string_view code, int number, int /*gender*/,
                     const TWordFeatureSet& features, const TGroupFlagSet& /*groupFlags*/,
                     std::string& res) {
  if (IsInTagList(word, kInvariableNouns) || features.Contains(kFeatureInvariableNoun)) {
    res.assign(word);
  } else {
    TEnglishNounForms forms;
    EnglishPlural(word, forms, code);
    res = std::move(forms[number == 2 ? kNounPlural : kNounSingular]);
  }
  if (features.Contains(kFeaturePossessive) && !res.empty()) {
    res += number == 2 && res.back() == 's' ? "'" : "'s";
  }
}

void EnglishPronounForm(std::string_view word, std::string_view /*code*/, int number, int gender,
                        int person, char caseChar, const TWordFeatureSet& features,
                        std::string& res) {
  const bool independent = features.Contains(kFeatureIndependentPossessive);
  if (IsInTagList(word, kPluralDeterminers) && number == 2) {
    res = word == "this" ? "these" : word == "that" ? "those" : "other";
  } else if (IsCaseChar(caseChar) &&
             // "who" is the subject of a plural noun too: "the people who live".
             ((IsInTagList(word, kSingularSubjectPronouns) && caseChar != '1' &&
               !(word == "who" && caseChar == 'A')) ||
              (IsInTagList(word, kPluralSubjectPronouns) && caseChar != 'A'))) {
    res = word == "I"      ? "me"
          : word == "he"   ? "him"
          : word == "she"  ? "her"
          : word == "we"   ? "us"
          : word == "they" ? "them"
                           : "whom";
  } else if (IsInTagList(word, kPossessiveDeterminers) && independent) {
    res.assign(IndependentPossessive(word));
  } else if (IsInTagList(word, kOnePronouns)) {
    if (word == "oneself") {
      res.assign(kOneself.Of(person, gender));
    } else if (word == "one's") {
      res.assign(kOnes.Of(person, gender));
      if (independent && IsInTagList(res, kPossessiveDeterminers))
        res.assign(IndependentPossessive(res));
    } else if (word == "one's own") {
      res.assign(kOnesOwn.Of(person, gender));
    } else {
      res.assign(kOnesNameIs.Of(person, gender));
    }
  } else {
    res.assign(word);
  }
}

void InflectEnglish(std::string_view entry, TPartOfSpeech partOfSpeech, int number, int altGender,
                    int gender, int person, int sourceVerbForm, int tense,
                    std::string_view caseCode, char voiceMark, const TWordFeatureSet& features,
                    const TGroupFlagSet& groupFlags, std::string& res) {
  if (person < 1 || person > 6) person = 3;
  if (gender > 4) gender = altGender >= 0 && altGender <= 4 ? altGender : 0;
  // A missing or unknown case leaves every pronoun in its nominative.
  const char caseChar = caseCode.empty() || !IsCaseChar(caseCode.front()) ? '\0' : caseCode.front();

  std::string e, code;
  SplitStarCode(TrimCharsInSet(entry, kTrimChars), e, code, true);
  if (!code.empty()) partOfSpeech = PartOfSpeechOfCode(code, kLangEnglish, true, false);
  e = TrimCharsInSet(e, kTrimChars);
  std::string result;
  if (e.empty()) {
    res.clear();
    return;
  }

  std::string_view mark;
  for (std::string_view m : {"\xF7\xF7", "\xF7", "-"}) {
    if (e.ends_with(m)) {
      mark = m;
      e.resize(e.size() - m.size());
      break;
    }
  }
  if (e.empty()) {  // a mark alone is no word to inflect
    res = std::string(mark);
    return;
  }
  number = number == 2 ? 2 : 1;

  if (IsInTagList(e, kPronounEntries)) {
    EnglishPronounForm(e, code, number, gender, person, caseChar, features, result);
  } else if (partOfSpeech == kPosVerb || features.Contains(kFeatureGerund)) {
    EnglishVerbPhrase(e, code, number, gender, person, sourceVerbForm, tense, voiceMark, features,
                      groupFlags, result);
  } else if (partOfSpeech == kPosNoun) {
    EnglishNounForm(e, code, number, gender, features, groupFlags, result);
  } else if (features.Contains(kFeatureAdverbOrIng)) {
    EnglishVerbPhrase(e, code, number, gender, person, sourceVerbForm, tense, voiceMark, features,
                      groupFlags, result);
  } else {
    result = e;
  }
  if (result.empty()) result = e;

  const bool oneWord = result.find(' ') == std::string::npos;
  if ((features.Contains(kFeatureAdverbLy) || features.Contains(kFeatureAdverbOrIng)) && oneWord) {
    // Words in -ly and a few others are their own adverbs (daily, often,
    // hard); "good" has "well".
    if (result == "good") {
      result = "well";
    } else if (!result.ends_with("ly") && !IsInTagList(result, kOwnAdverbs)) {
      result = ByRules(result, kAdverbRules);
    }
  }
  if (features.Contains(kFeatureNess)) {
    result =
        result.find(' ') != std::string::npos ? "being " + result : ByRules(result, kNessRules);
  }
  if (!result.empty()) result.append(mark);
  res = std::move(result);
}

namespace {

struct TIrregularDegree {
  std::string_view Word, Comparative, Superlative;
};

constexpr TIrregularDegree kIrregularDegrees[] = {
    {"good", "better", "best"},     {"well", "better", "best"},  {"bad", "worse", "worst"},
    {"badly", "worse", "worst"},    {"far", "farther", "farthest"},
    {"little", "less", "least"},    {"much", "more", "most"},    {"many", "more", "most"},
    {"very", "more", "most"},
};

bool IsVowelAt(std::string_view Word, std::size_t I) {
  const char c = Word[I];
  return std::string_view("aeiou").find(c) != std::string_view::npos || (c == 'y' && I > 0);
}

// Vowel groups, less a silent final "e" (large, nice; not "simple").
int SyllableCount(std::string_view Word) {
  int count = 0;
  for (std::size_t i = 0; i < Word.size(); ++i)
    if (IsVowelAt(Word, i) && (i == 0 || !IsVowelAt(Word, i - 1))) ++count;
  const std::size_t n = Word.size();
  if (count > 1 && n >= 2 && Word[n - 1] == 'e' && !IsVowelAt(Word, n - 2) &&
      !(n >= 3 && Word[n - 2] == 'l' && !IsVowelAt(Word, n - 3)))
    --count;
  return count;
}

}  // namespace

std::string CompareEnglish(std::string_view text, TPartOfSpeech partOfSpeech, int degree) {
  if (degree != 1 && degree != 2) return std::string(text);
  for (const TIrregularDegree& row : kIrregularDegrees)
    if (text == row.Word) return std::string(degree == 1 ? row.Comparative : row.Superlative);
  const std::string_view ending = degree == 1 ? "er" : "est";
  const std::string analytic = std::string(degree == 1 ? "more " : "most ") + std::string(text);
  const bool word = !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
    return c >= 'a' && c <= 'z';
  });
  if (!word || (partOfSpeech == kPosAdverb && text.ends_with("ly"))) return analytic;
  const int syllables = SyllableCount(text);
  const std::size_t n = text.size();
  const bool endsInY = n >= 2 && text.back() == 'y' && !IsVowelAt(text, n - 2);
  if (!(syllables == 1 || (syllables == 2 && endsInY))) return analytic;
  std::string stem(text);
  if (endsInY) {
    stem.back() = 'i';
  } else if (stem.back() == 'e') {
    stem.pop_back();
  } else if (syllables == 1 && n >= 3 && !IsVowelAt(text, n - 1) && IsVowelAt(text, n - 2) &&
             !IsVowelAt(text, n - 3) && std::string_view("wxy").find(text.back()) == std::string_view::npos) {
    stem += text.back();  // big, bigger
  }
  return stem + std::string(ending);
}

}  // namespace zendra
