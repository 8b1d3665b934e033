#include "generation/english_plural.h"

#include "foundation/string_toolkit.h"
#include "generation/english_irregular_tables.h"

namespace zendra {
namespace {

constexpr std::string_view kNoPluralCodes = "<2><N><32>";
constexpr std::string_view kNoPluralNouns = "<statistics><regulations><euro>";
// The head noun of a phrase stands before the first of these (men of war).
constexpr std::string_view kPhrasePrepositions =
    "<of><with><to><for><in><on><at><from><without><by><before><after><per><against><upon><over>"
    "<under>";
// Particles after an agent noun in a hyphenated compound (runners-up).
constexpr std::string_view kCompoundParticles = "<up><out><off><down>";
constexpr std::string_view kRegularPluralRules =
    "oo=oos,o=oes,ay=ays,ey=eys,oy=oys,uy=uys,y=ies,man=men,s=ses,x=xes,ch=ches,sh=shes,=s";
constexpr std::string_view kPluralInOs = "o=os";

std::string ByRules(std::string_view s, std::string_view rules) {
  std::string res(s);
  ReplaceSuffixByRules(s, rules, res, false);
  return res;
}

// Cuts a phrase into prefix, head noun and suffix: the head is the word before
// the first preposition (with at most one word kept before it in the head) or,
// without a preposition, the last word.
void SplitNounPhrase(std::string_view t, std::string_view& prefix, std::string_view& head,
                     std::string_view& suffix) {
  prefix = {};
  head = t;
  suffix = {};
  const std::size_t firstBlank = t.find(' ');
  if (firstBlank == std::string_view::npos) return;
  int wordNo = 1;
  for (std::size_t blank = firstBlank; blank != std::string_view::npos; blank = t.find(' ', blank + 1)) {
    ++wordNo;
    const std::size_t next = t.find(' ', blank + 1);
    const std::string_view word = t.substr(blank + 1, next == std::string_view::npos ? next : next - blank - 1);
    if (!word.empty() && IsInTagList(word, kPhrasePrepositions)) {
      suffix = t.substr(blank);
      head = t.substr(0, blank);
      if (wordNo > 2) {
        prefix = t.substr(0, firstBlank + 1);
        head = t.substr(firstBlank + 1, blank - firstBlank - 1);
      }
      return;
    }
  }
  const std::size_t lastBlank = t.rfind(' ');
  prefix = t.substr(0, lastBlank + 1);
  head = t.substr(lastBlank + 1);
}

// A hyphenated compound takes the plural on its head noun, the part before the
// first preposition among its later parts, when more parts follow the
// preposition (sons-in-law, men-of-war) or the head is an agent noun in -er
// (lookers-on, passers-by). Otherwise the whole compound is one word
// (break-ins, grown-ups): head := word, tail := "".
void SplitHyphenCompound(std::string_view word, std::string_view& head, std::string_view& tail) {
  head = word;
  tail = {};
  for (std::size_t hyphen = word.find('-'); hyphen != std::string_view::npos;
       hyphen = word.find('-', hyphen + 1)) {
    const std::size_t next = word.find('-', hyphen + 1);
    const std::string_view part =
        word.substr(hyphen + 1, next == std::string_view::npos ? next : next - hyphen - 1);
    if (part.empty() || (!IsInTagList(part, kPhrasePrepositions) && !IsInTagList(part, kCompoundParticles)))
      continue;
    const std::string_view before = word.substr(0, hyphen);
    if (next != std::string_view::npos || EndsWith(before, "er", false)) {
      head = before;
      tail = word.substr(hyphen);
    }
    return;
  }
}

bool IsVowel(char c) { return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u'; }

}  // namespace

std::string FormOfFinalZ(std::string_view word) {
  const std::size_t n = word.size();
  if (n == 0 || word.back() != 'z') return {};
  // Vowel letters, the u of "qu" not counted, and the syllables they make.
  auto vowelAt = [word](std::size_t i) {
    return IsVowel(word[i]) && !(word[i] == 'u' && i > 0 && word[i - 1] == 'q');
  };
  int syllables = 0;
  for (std::size_t i = 0; i < n; ++i) {
    if (vowelAt(i) && (i == 0 || !vowelAt(i - 1))) ++syllables;
  }
  std::string res(word);
  if (n >= 3 && syllables == 1 && vowelAt(n - 2) && !vowelAt(n - 3)) res += 'z';
  return res + "es";
}

void EnglishPlural(std::string_view noun, TEnglishNounForms& forms, std::string_view code) {
  for (auto& f : forms) f.clear();
  forms[kNounSingular].assign(noun);
  if (noun.empty()) return;

  std::string& plural = forms[kNounPlural];
  if (code == "10") {
    plural.assign(noun);
    return;
  }
  if (IsInTagList(code, kNoPluralCodes) || IsInTagList(noun, kNoPluralNouns)) return;
  if (LookupIrregularPlural(noun, plural, true)) return;
  if (EndsWith(noun, ".", true) || StartsWith(noun, "a ", true)) return;

  std::string_view prefix, head, phraseSuffix, compoundTail;
  SplitNounPhrase(noun, prefix, head, phraseSuffix);
  SplitHyphenCompound(head, head, compoundTail);
  const std::string suffix = std::string(compoundTail).append(phraseSuffix);
  std::string irregular;
  if (LookupIrregularPlural(head, irregular, true)) {
    plural.assign(prefix).append(irregular).append(suffix);
    return;
  }
  std::string regular = FormOfFinalZ(head);
  if (regular.empty()) regular = ByRules(head, kRegularPluralRules);
  if (EndsWith(head, "o", false) && !EndsWith(head, "oo", false)) {
    // Most nouns in -o take -os (pianos, photos); those in -oes are listed
    // in the irregular table, so -oes is only the second choice here.
    plural.assign(prefix).append(ByRules(head, kPluralInOs)).append(suffix);
    forms[kNounPlural2].assign(prefix).append(regular).append(suffix);
    return;
  }
  plural.assign(prefix).append(regular).append(suffix);
}

}  // namespace zendra
