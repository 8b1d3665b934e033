// The ways an English token is taken apart or read through another form:
// contractions, hyphenated and closed compounds, archaic "-'d" forms, the
// look-ups as a class, and the suffix replacement that keeps the letter case.
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "analysis_en/word_en.h"
#include "analysis_en/word_list_en.h"
#include "configuration/search_preferences.h"
#include "dictionaries/dictionary_set.h"
#include "foundation/letter_case.h"
#include "utterance/feature_catalogue.h"

namespace zendra {

namespace {

constexpr char kEmDash = '\x97';
constexpr char kSoftHyphen = '\xAD';

// Closed compounds whose first part is split off when the rest is a noun or
// adjective form.
constexpr std::array<std::string_view, 4> kCompoundPrefixes = {"school", "fire", "gun", "front"};
// This one set both decides whether a compound may be split and limits the meanings of its two
// halves afterwards, so a code added here widens both steps.
constexpr TWordClassSet kCompoundPartClasses = {1,  2,  3,  4,  5,  6,  8,  9,  10, 11, 12, 13, 14,
                                                15, 16, 17, 21, 23, 25, 26, 27, 28, 29, 60, 61, 62,
                                                65, 66};

// The vowels of the archaic "-'d" rules (with É and é).
constexpr std::string_view kArchaicVowels = "AEIOUYaeiouy\xC9\xE9";

// Neighbouring blanks yield no empty words, and a text of blanks alone gives an empty vector,
// which ExpandContraction tests for.
std::vector<std::string> SplitAtBlanks(const std::string& Text) {
  std::vector<std::string> words;
  std::size_t start = 0;
  while (start < Text.size()) {
    std::size_t end = Text.find(' ', start);
    if (end == std::string::npos) end = Text.size();
    if (end > start) words.push_back(Text.substr(start, end - start));
    start = end + 1;
  }
  return words;
}

bool IsVowel(char c) { return kArchaicVowels.find(c) != std::string_view::npos; }

// The stems an archaic past form may have, in the order they are tried.
std::vector<std::string> ArchaicStems(const std::string& Stem) {
  // AnalyseArchaicEd takes the first stem that proves to be a verb, so the order within each
  // returned list decides between readings.
  const std::size_t n = Stem.size();
  const char last = n > 0 ? Stem[n - 1] : '\0';
  // A doubled last letter is first reduced: "stopp" gives "stop", "stopp", "stoppe".
  if (n > 2 && LowCase1250(last) == LowCase1250(Stem[n - 2]))
    return {Stem.substr(0, n - 1), Stem, Stem + "e"};
  // "cri" gives "cry", "crie", "cri".
  if (n > 0 && LowCase1250(last) == 'i') {
    const std::string base = Stem.substr(0, n - 1);
    return {base + "y", base + "ie", base + "i"};
  }
  const char l = LowCase1250(last);
  const bool wxy = l == 'w' || l == 'x' || l == 'y';
  const bool consonantAfterVowel =
      n > 1 && IsLetter(last) && !IsVowel(last) && IsVowel(Stem[n - 2]);
  // A single consonant after a vowel suggests a dropped e, so "lov" tries "love" before "lov". A
  // final w, x or y does not, so "show" is tried as it stands, and "walk" is too because its k
  // follows a consonant. Stems under three letters try the e first.
  if (n < 3 || (!wxy && consonantAfterVowel)) return {Stem + "e", Stem};
  return {Stem, Stem + "e"};
}

}  // namespace

// The suffix must be shorter than S, so a word that consists of the suffix alone does not match
// and a stem is always left.
bool EndsWithKeepingCase(std::string_view S, std::string_view Old, bool MatchCase) {
  if (S.size() <= Old.size()) return false;
  const std::string_view tail = S.substr(S.size() - Old.size());
  return MatchCase ? tail == Old : LowerCase1250(tail) == LowerCase1250(Old);
}

bool ReplaceSuffixKeepingCase(std::string& S, std::string_view Old, std::string_view New,
                              bool MatchCase) {
  // An empty Old skips the suffix test, and New is then simply appended. On false S is unchanged.
  if (S.empty() || (!Old.empty() && !EndsWithKeepingCase(S, Old, MatchCase))) return false;
  S.resize(S.size() - Old.size());
  // The case is judged on the stem left after the cut. At least one capital is required because a
  // stem without letters also equals its own upper case. "CITIES" with "ies" to "y" leaves "CIT"
  // and becomes "CITY".
  const bool capitals = UpperCase1250(S) == S && std::any_of(S.begin(), S.end(), IsUpperLetter);
  if (capitals) {
    S += UpperCase1250(New);
  } else if (TitleCaseWords(S, false) == S) {
    S = TitleCaseWords(S + std::string(New), false);
  } else {
    S += New;
  }
  return true;
}

// Works only on a word with a single main-dictionary meaning whose first sub-record is coded "V"
// or "E". One sense there spells out the full words; several senses leave the choice open, and the
// form is cut at its apostrophe instead.
void TWypSlowoEn::ExpandContraction() {
  if (Meanings.Count() != 1) return;
  const TZnaczenie& meaning = Meanings.Get(0);
  const TTransSlownikPodrekord* sub = meaning.Entry.Subrecords.Item(0);
  if (!meaning.IsFromMainDictionary() || meaning.EntryIndex < 0 || !sub) return;
  if (sub->ClassCode != "V" && sub->ClassCode != "E") return;
  const int senses = sub->Meanings.Count();
  if (senses == 1) {
    const std::vector<std::string> words = SplitAtBlanks(sub->Meanings.Item(0)->GetWordsText());
    // A sense that begins with the form itself would expand for ever.
    if (words.empty() || LowerCase1250(words.front()) == LowerCase1250(Form)) return;
    // Outside a list no pieces can be added, so the word just takes the first word of the sense.
    // Within one, the text that followed the word moves to the last piece.
    if (words.size() > 1 && GetIndex() >= 0) {
      const std::string after = TakeTextAfter();
      for (std::size_t w = 1; w < words.size(); ++w) {
        const bool last = w + 1 == words.size();
        if (TWypSlowoEn* piece =
                AppendPiece(words[w], SourceStart, SourceEnd, " ", last ? after : ""))
          piece->FoundUpperCase = FoundUpperCase;
      }
    }
    SetFormAgain(words.front());
    return;
  }
  if (senses < 2 || GetIndex() < 0) return;
  const std::string lower = LowerCase1250(Form);
  // "n't" is tested first because the apostrophe alone would cut "don't" into "don" and "'t"; this
  // way it gives "do" and "not". "he's" gives "he" and "skrot1", while a tail such as "'ll" stays
  // as written.
  const std::size_t split = lower.ends_with("n't") ? Form.size() - 3 : Form.find('\'');
  if (split == std::string::npos || split == 0) return;
  const std::string head = Form.substr(0, split);
  const std::string tail = lower.substr(split);
  const std::string piece = tail == "'s" ? "skrot1" : tail == "'d" ? "skrot2" : tail == "n't" ? "not" : Form.substr(split);
  const std::uint8_t upper = FoundUpperCase;
  SetFormNow(head);
  if (TWypSlowoEn* added = AppendPiece(piece, SourceStart, SourceEnd, " ", TakeTextAfter()))
    added->FoundUpperCase = upper;
}

void TWypSlowoEn::SplitHyphenated() {
  // Only the first dash of any of the three kinds counts. The tests come before TakeTextAfter, so
  // a refused word keeps its following text.
  const std::size_t p = Form.find_first_of(std::string_view("-\x97\xAD", 3));
  if (p == std::string::npos || Form.starts_with("el-") ||
      Form.find("-el-") != std::string::npos || GetIndex() < 0)
    return;
  const std::string after = TakeTextAfter();
  const std::string whole = Form;
  // A dash at the end becomes a piece of its own that covers just the last source position.
  if (p + 1 == whole.size()) {
    SetFormNow(whole.substr(0, p));
    AppendPiece(whole.substr(p), SourceEnd - 1, SourceEnd, "", after);
    return;
  }
  // The closed and the open spelling are tried before any split: "co-operate" is looked up as
  // "cooperate", then as "co operate". Form is overwritten for each trial and put back when both
  // fail.
  for (const std::string& joined :
       {whole.substr(0, p) + whole.substr(p + 1), whole.substr(0, p) + " " + whole.substr(p + 1)}) {
    Form = joined;
    if (LookUpAfresh()) {
      // No piece was added to carry the text taken above, so it goes back to this word.
      WordList->GetSurroundings(GetIndex()).After = after;
      return;
    }
  }
  Form = whole;
  const int start = SourceStart;
  const int end = SourceEnd;
  AddFeature(kFeatFirstCompoundPart);
  SetFormNow(whole.substr(0, p));
  // Positions count from the start of the whole token: with start 10 and p 2 the dash covers 12 to
  // 13, the rest begins at 13 and this word ends at 12.
  if (TWypSlowoEn* dash = AppendPiece("-", start + static_cast<int>(p),
                                      start + static_cast<int>(p) + 1, "", ""))
    dash->Output = 0;
  AppendPiece(whole.substr(p + 1), start + static_cast<int>(p) + 1, end, "", after);
  SourceEnd = start + static_cast<int>(p);
  TWypSlowaEn& list = *EnglishList();
  const int index = GetIndex();
  // Runs to the end of the list, so the split counts on this word having been the last one before
  // it. Clearing first leaves one first-part and one last-part mark, whatever marks the pieces
  // brought along.
  for (int i = index; i < list.WordCount(); ++i) {
    TWypSlowoEn& word = list.GetWord(i);
    word.RemoveFeature(kFeatFirstCompoundPart);
    word.RemoveFeature(kFeatLastCompoundPart);
    word.AddFeature(kFeatSplitPart);
  }
  AddFeature(kFeatFirstCompoundPart);
  list.GetWord(list.WordCount() - 1).AddFeature(kFeatLastCompoundPart);
}

// All tests come before the first change to the word, so false leaves it whole. "schoolboy" is
// split only if "boy" has a reference of a fitting class; "school" alone is refused.
bool TWypSlowoEn::SplitCompoundPrefix() {
  if (GetIndex() < 0) return false;
  const std::string lower = LowerCase1250(Form);
  const auto prefix = std::find_if(kCompoundPrefixes.begin(), kCompoundPrefixes.end(),
                                   [&](std::string_view p) { return lower.starts_with(p); });
  if (prefix == kCompoundPrefixes.end() || lower.size() == prefix->size()) return false;
  const std::size_t length = prefix->size();
  const std::string rest = Form.substr(length);
  TZnajdzOpcje options;
  InitSearchOptions(rest, CapitalFlag != 0, options, Context.Settings());
  TTransSlownikOdwolan& forms = TransReferenceDictionary();
  if (!forms.FindReferences(options)) return false;
  bool fits = false;
  for (int r = 0; r < forms.References.Count() && !fits; ++r)
    fits = kCompoundPartClasses.Contains(forms.References.At(r)->TypeCode);
  if (!fits) return false;

  const int index = GetIndex();
  // The first half is followed by a blank from now on, and the old following text passes to the
  // second half.
  const std::string after = std::exchange(WordList->GetSurroundings(index).After, " ");
  const int start = SourceStart;
  const int end = SourceEnd;
  SetFormNow(Form.substr(0, length));
  RestrictMeanings(kCompoundPartClasses);
  if (TWypSlowoEn* piece = AppendPiece(rest, start + static_cast<int>(length), end, "", after))
    piece->RestrictMeanings(kCompoundPartClasses);
  SourceEnd = start + static_cast<int>(length);
  TWypSlowaEn& list = *EnglishList();
  for (int i = index; i < list.WordCount(); ++i) {
    list.GetWord(i).AddFeature(kFeatSplitPart);
    list.GetWord(i).AddFeature(kFeatNounContext);
  }
  return true;
}

// On success Form stays the verb stem and the class is 51. Without the "ed" ending nothing is
// touched, but once stems were tried a failure restores Form and clears the meanings, as they
// would belong to the last stem.
bool TWypSlowoEn::AnalyseArchaicEd() {
  const std::string before = Form;
  std::string stem = Form;
  if (!ReplaceSuffixKeepingCase(stem, "ed", "", Context.Settings().TlumaczWielkimi)) return false;
  for (const std::string& candidate : ArchaicStems(stem)) {
    Form = candidate;
    if (LookUpAsPartOfSpeech(kPosVerb, 51)) return true;
  }
  Form = before;
  Meanings.Clear();
  MeaningApplied = 0;
  return false;
}

bool TWypSlowoEn::LookUpAsClass(const TWordClassSet& Classes, int NewClass) {
  if (!LookUpAfresh() || !SelectMeaningOfClass(Classes, true)) return false;
  SetClass(NewClass);
  return true;
}

// The class is set only on success. A failure does not undo the look-up, so a caller that tries
// several forms has to restore the word itself, as AnalyseArchaicEd does.
bool TWypSlowoEn::LookUpAsPartOfSpeech(TPartOfSpeech PartOfSpeech, int NewClass) {
  if (!LookUpAfresh() || !SelectMeaningOfPartOfSpeech(PartOfSpeech)) return false;
  SetClass(NewClass);
  return true;
}

}  // namespace zendra
