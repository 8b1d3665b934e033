// Runs of Polish words that form one multi-word dictionary entry ("mieć na
// imię") joined into their first word: the phrase is grown word by word
// while the dictionary holds headwords that begin with it, and joined only
// when the main dictionary confirms the longest exact hit.
#include <string>
#include <string_view>

#include "analysis_pl/polish_classes.h"
#include "analysis_pl/utterance_pl.h"
#include "dictionaries/dictionary_set.h"
#include "foundation/letter_case.h"
#include "foundation/product_tables.h"
#include "foundation/string_toolkit.h"
#include "foundation/text_literal.h"
#include "foundation/word_classes.h"
#include "generation/polish_inflection.h"
#include "utterance/entry_readings.h"

namespace zendra {

namespace {

constexpr std::string_view kPhraseClitics =
    "<mi><ci><Ci><nam><wam><nas><was><Was><Wam><mnie><mię><cię><mu><go><jej><ich><im>"_cp1250;

constexpr std::string_view kSieWalkForms =
    "<nie><nie1><nie2><tego><temu><tym><czegoś><czemuś><czymś>"_cp1250;
constexpr std::string_view kSieWalkStops =
    "<się><ja><ty><Ty><on><ona><ono><my><wy><Wy><oni><one><ja0><ty0><on0><on2><on30><on31>"
    "<ona0><ona2><ona30><ona31><ono0><ono3><ono32><my0><wy0>"_cp1250;
constexpr TWordClassSet kSieWalkClasses{210, 216, 218};

bool IsNonEntryPhrase(const std::string& Text) {
  return IsInTagList(Text, NonEntryPhraseLists(kLangPolish));
}

// A main-dictionary entry that may be joined to: not marked no-priority.
const TTransSlownikSlowo* PriorityEntry(const std::string& Headword) {
  int index = -1;
  const TTransSlownikSlowo* entry = FindPlainEntry(TransMainDictionary(), Headword, index);
  return entry != nullptr && !entry->NoPriority ? entry : nullptr;
}

}  // namespace

void TWypowiedzeniePl::JoinMultiWordEntries() {
  for (int i = 0; i < Words().WordCount(); ++i) {
    if (!PartOfSpeechIn(i, PartOfSpeechBit(kPosNoun) | PartOfSpeechBit(kPosVerb) |
                               PartOfSpeechBit(kPosAdjective)))
      continue;
    if (i < Words().WordCount() - 1) {
      if (JoinPhraseAt(i, false, false)) continue;
      if (i < Words().WordCount() - 2 && JoinPhraseAt(i, true, false)) continue;
    }
    // The verb may also be the last word: "Co się dzieje?"
    if (JoinSieBeforeVerb(i)) --i;
  }
}

bool TWypowiedzeniePl::JoinSieBeforeVerb(int I) {
  if (!PartOfSpeechIs(I, kPosVerb) || !ClassIn(I, kPlVerbClasses)) return false;
  // The same walk back as the reflexive pass takes: over pronouns, particles
  // and "nie", up to the "się" or a subject pronoun.
  int j = I - 1;
  while (j > 0 && !FormInList(j, kSieWalkStops) &&
         (ClassIn(j, kSieWalkClasses) || FormInList(j, kSieWalkForms)))
    --j;
  if (j < 0 || !FormIs(j, "się"_cp1250)) return false;
  TWypSlowoPl& word = WordAt(I);
  if (word.Lemma.empty()) return false;
  const std::string lemmaText = word.Lemma + std::string(" się"_cp1250);
  if (IsNonEntryPhrase(lemmaText)) return false;
  TZnajdzOpcje options = word.MakeSearchOptions(lemmaText, true, false);
  TTransSlownikGlowny& main = TransMainDictionary();
  if (!main.Find(options)) return false;
  const TTransSlownikSlowo& entry = main.GetEntry(options.FoundIndex);
  if (entry.NoPriority || entry.Subrecords.Count() == 0 ||
      entry.Subrecords.Item(0)->Meanings.Count() == 0)
    return false;
  const std::string headword = entry.Headword;
  const int classCode = word.ClassCode;
  const std::string surfaceText = word.Form + std::string(" się"_cp1250);
  Words().DeleteWord(j);
  LookUpWordAs(I - 1, headword, classCode, surfaceText);
  WordAt(I - 1).DeriveMeaningFeatures();
  return true;
}

std::string TWypowiedzeniePl::PhraseText(int First, int Last, int Skipped,
                                         const std::string& Replacement, bool UseLemma) {
  std::string text;
  for (int k = First; k <= Last; ++k) {
    if (k == Skipped) continue;
    const TWypSlowoPl& word = WordAt(k);
    std::string own = word.Form;
    if (k == First) own = !Replacement.empty() ? Replacement : UseLemma ? word.Lemma : word.Form;
    own = ApplyLetterCase(own,
                          LetterCaseFromFlags(word.FoundCapitalized != 0, word.FoundUpperCase != 0,
                                              word.FoundTitleCase != 0));
    const TPrzedPo& around = Words().GetSurroundings(k);
    if (k != First) text += around.Before;
    text += own;
    if (k != Last) text += around.After;
  }
  std::string result;
  for (std::size_t c = 0; c < text.size(); ++c) {
    if (text[c] == ' ' && c > 0 && (text[c - 1] == '\'' || result.ends_with(' '))) continue;
    result += text[c];
  }
  return result;
}

int TWypowiedzeniePl::LongestPhraseAt(int I, int Skipped, const std::string& Replacement,
                                      TTransSlownik& Dictionary) {
  int last = Skipped >= 0 ? I + 2 : I + 1;
  if (!IsWordIndex(last)) return 0;
  TWypSlowoPl& word = WordAt(I);
  TZnajdzOpcje options =
      word.MakeSearchOptions(PhraseText(I, last, Skipped, Replacement, true), true, false);
  int index = -1;
  int n = Dictionary.FindOrPrefix(options, index) ? last - I + 1 : 0;
  while (index >= 0 && IsWordIndex(last + 1)) {
    ++last;
    options = word.MakeSearchOptions(PhraseText(I, last, Skipped, Replacement, true), true, false);
    if (Dictionary.FindPrefix(options, index)) n = last - I + 1;
  }
  return n;
}

bool TWypowiedzeniePl::JoinPhraseAt(int I, bool SkipClitic, bool UseBaseForm) {
  if (JoinPhraseOnce(I, SkipClitic, UseBaseForm)) return true;
  // A plural noun may be listed in the phrase by its nominative plural.
  return !UseBaseForm && PartOfSpeechIs(I, kPosNoun) && JoinPhraseOnce(I, SkipClitic, true);
}

bool TWypowiedzeniePl::JoinPhraseOnce(int I, bool SkipClitic, bool UseBaseForm) {
  if (!IsWordIndex(I + 1)) return false;
  TWypSlowoPl& word = WordAt(I);
  if (SkipClitic && (!PartOfSpeechIs(I, kPosVerb) || !FormInList(I + 1, kPhraseClitics)))
    return false;
  const int skipped = SkipClitic ? I + 1 : -1;
  std::string replacement;
  if (UseBaseForm) {
    if (!PartOfSpeechIs(I, kPosNoun) || word.Meanings.Count() == 0 ||
        word.Meanings.Get(0).CaseCodes.find_first_of("ABCDEF") == std::string::npos)
      return false;
    InflectPolish(word.Lemma + " *" + word.Meanings.GetSubrecordCode(0, kPosNoun), 1, 2,
                  word.Gender < 0 ? 0 : word.Gender, 0, 0, 0, 0, 0, false, false, false, false,
                  replacement);
    if (replacement.empty() || replacement == word.Lemma) return false;
  }
  const int classCode = word.ClassCode;

  int n = LongestPhraseAt(I, skipped, replacement, TransReferenceDictionary());
  if (n > 0) {
    // The reference dictionary's phrase counts only when a form it leads to
    // is a main entry that may be joined to.
    TZnajdzOpcje options;
    InitPlainSearchOptions(PhraseText(I, I + n - 1, skipped, replacement, true), false, options);
    TOdwolania references;
    bool confirmed = false;
    if (!IsNonEntryPhrase(options.Key) && CopyReferences(options, references))
      for (int r = 0; r < references.Count() && !confirmed; ++r)
        confirmed = PriorityEntry(references.At(r)->Target) != nullptr;
    if (!confirmed) n = 0;
  }
  if (n == 0) n = LongestPhraseAt(I, skipped, replacement, TransMainDictionary());
  if (n == 0) return false;

  const int g = I + n - 1;
  const std::string lemmaText = PhraseText(I, g, skipped, replacement, true);
  const std::string surfaceText = PhraseText(I, g, skipped, "", false);
  TZnajdzOpcje options = word.MakeSearchOptions(lemmaText, true, false);
  TTransSlownikGlowny& main = TransMainDictionary();
  if (!main.Find(options)) return false;
  const TTransSlownikSlowo& entry = main.GetEntry(options.FoundIndex);
  const std::string headword = entry.Headword;
  const bool usable =
      !entry.NoPriority && entry.Subrecords.Count() > 0 &&
      entry.Subrecords.Item(0)->Meanings.Count() > 0 &&
      (PartOfSpeechIs(I, kPosVerb) || entry.Subrecords.Item(0)->ClassCode.starts_with("%"));
  if (!usable || IsNonEntryPhrase(lemmaText)) return false;
  if (SkipClitic && n == 3 && PartOfSpeechIs(g, kPosPreposition)) return false;
  // A verb phrase ending in "za" before an adjective or adverb with no noun
  // after it has "za" as "too": "buty są za małe" - "the shoes are too
  // small", not "be in favour of".
  if (PartOfSpeechIs(I, kPosVerb) && FormIs(g, "za") &&
      (PartOfSpeechIs(g + 1, kPosAdjective) || PartOfSpeechIs(g + 1, kPosAdverb)) &&
      !PartOfSpeechIs(g + 2, kPosNoun) && !PartOfSpeechIs(g + 2, kPosAdjective))
    return false;

  for (int k = g; k > I; --k)
    if (k != skipped) Words().DeleteWord(k);
  LookUpWordAs(I, headword, classCode, surfaceText);
  word.DeriveMeaningFeatures();
  return true;
}

}  // namespace zendra
