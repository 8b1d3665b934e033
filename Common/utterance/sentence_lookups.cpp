// The splitter's questions to the dictionaries: a stored sentence at the
// start of the text, a multi-word phrase at a token start, and the
// generalised archive look-up of a finished utterance. All of them use the
// translators' dictionary objects and the run's settings snapshot.
//
// The keys grow from the start of the text and each look-up continues from
// the position the previous one reached, so a look-up reads the text only as
// far as some headword still begins with the key.
#include <string>
#include <string_view>
#include <vector>

#include "configuration/search_preferences.h"
#include "dictionaries/dictionary_set.h"
#include "foundation/letter_case.h"
#include "foundation/product_tables.h"
#include "foundation/string_toolkit.h"
#include "foundation/word_classes.h"
#include "utterance/feature_catalogue.h"
#include "utterance/utterance_list.h"

namespace zendra {

namespace {

// Skipped before the first word of an archive key.
constexpr TCharSet kArchiveLeadChars = TCharSet::Of(' ', '"', '\'', '(', '<', '[', '{');
// A key that reaches one of these grows by that one character.
constexpr TCharSet kPhraseJoinChars = TCharSet::Of('!', '\'', '-', '.', '/', '?', '_', 151, 173);

// Bounds on what a look-up reads: no stored sentence begins with a longer run
// of blanks, quotation marks and brackets, and no headword is a longer phrase.
// They keep a paragraph without blanks, or of brackets only, linear.
constexpr std::size_t kMaxArchiveLead = 256;
constexpr std::size_t kMaxPhraseLength = 1024;

std::string_view WithoutTrailingQuestionMarks(std::string_view Text) {
  while (!Text.empty() && Text.back() == '?') Text.remove_suffix(1);
  return Text;
}

// Where the key ending at End (0-based, exclusive) grows to: one character
// more at a joining character, else past the next separator run and word.
std::size_t NextKeyEnd(std::string_view Text, std::size_t End) {
  if (End < Text.size() && kPhraseJoinChars.Contains(Text[End])) return End + 1;
  while (End < Text.size() && !IsLetterOrDigit(Text[End])) ++End;
  while (End < Text.size() && IsLetterOrDigit(Text[End])) ++End;
  return End;
}

struct TPhraseHit {
  std::size_t Length = 0;
  std::string Headword;
};

// One scan of Dictionary with the keys from FirstEnd on: the last confirmed
// hit that Accept admits (with the dictionary index of the headword).
template <typename TAccept>
TPhraseHit ScanPhrases(TTransSlownik& Dictionary, std::string_view Text, std::size_t FirstEnd,
                       bool SentenceStart, const TSettingValues& Values, TAccept Accept) {
  TPhraseHit hit;
  if (Dictionary.Count() == 0) return hit;
  TZnajdzOpcje options;
  int index = -1;
  bool first = true;
  for (std::size_t end = FirstEnd; end <= Text.size() && end <= kMaxPhraseLength;
       end = NextKeyEnd(Text, end)) {
    const std::string key = ReplaceAll(Text.substr(0, end), "  ", " ");
    InitSearchOptions(key, SentenceStart, options, Values);
    const bool equal = first ? Dictionary.FindOrPrefix(options, index)
                             : Dictionary.FindPrefix(options, index);
    first = false;
    if (equal && index >= 0) {
      const std::string headword = Dictionary.GetHeadword(index);
      const bool confirmed = Dictionary.HeadwordsMatch(key, headword, true, options) &&
                             (headword == key || (headword != CapitalizeFirst(key, false) &&
                                                  headword != TitleCaseWords(key, false)));
      if (confirmed && Accept(index, key)) hit = {end, headword};
    }
    if (index < 0 || end >= Text.size()) break;
  }
  return hit;
}

// The entry of a phrase's headword in Dictionary; nullptr when absent.
TTransSlownikSlowo* EntryOf(TTransSlownikGlowny& Dictionary, std::string_view Headword) {
  int index = -1;
  if (!Dictionary.FindHeadword(Headword, index)) return nullptr;
  return &Dictionary.GetEntry(index);
}

bool HasAnyVerbSubrecord(TTransSlownikSlowo& Entry, TLangIndex Language) {
  for (int s = 0; s < Entry.Subrecords.Count(); ++s) {
    const TTransSlownikPodrekord* sub = Entry.Subrecords.Get(s);
    if (sub && PartOfSpeechOfCode(sub->ClassCode, Language, true, false) == kPosVerb) return true;
  }
  return false;
}

}  // namespace

int TWypowiedzenia::FindArchivedPrefix(std::string_view Text, std::string& Translation) {
  Translation.clear();
  TTransSlownikZdan& archive = TransSentenceDictionary();
  if (archive.Count() == 0) return 0;
  std::size_t p = 0;
  while (p < Text.size() && kArchiveLeadChars.Contains(Text[p])) {
    if (++p > kMaxArchiveLead) return 0;
  }
  std::size_t length = 0;
  TZnajdzOpcje options;
  int index = -1;
  bool first = true;
  while (p < Text.size()) {
    while (p < Text.size() && Text[p] == ' ') ++p;
    if (p >= Text.size()) break;
    if (IsLetterOrDigit(Text[p])) {
      while (p < Text.size() && IsLetterOrDigit(Text[p])) ++p;
    } else {
      ++p;
    }
    InitPlainSearchOptions(std::string(Text.substr(0, p)), false, options);
    const bool equal = first ? archive.FindOrPrefix(options, index) : archive.FindPrefix(options, index);
    first = false;
    if (equal && index >= 0) {
      length = p;
      const TTransSlownikZdanTlumaczenie* translation =
          archive.GetSentence(index).Translations.Get(0);
      Translation = translation ? translation->PlainText : std::string();
    }
    if (index < 0) break;
  }
  if (length == 0) return 0;
  int listed = -1;
  if (TransNoTranslateList().FindHeadword(Text.substr(0, length), listed)) {
    Translation.clear();
    return 0;
  }
  return static_cast<int>(length);
}

int TWypowiedzenia::FindDictionaryPhrase(int, std::string_view Text, bool SentenceStart, int) {
  // A first key longer than any phrase could not match: look for its blank
  // only that far.
  const std::size_t blank = Text.substr(0, kMaxPhraseLength).find(' ');
  if (blank == std::string_view::npos) return 0;
  std::size_t firstEnd = blank;
  while (firstEnd < Text.size() && !IsLetterOrDigit(Text[firstEnd])) ++firstEnd;
  while (firstEnd < Text.size() && IsLetterOrDigit(Text[firstEnd])) ++firstEnd;

  const TSettingValues& values = Context.Settings();
  // Asked at every token: the thread's dictionary set is found once.
  TDictionarySet& set = Dictionaries();
  const std::string_view whole = WithoutTrailingQuestionMarks(Text);
  const std::string_view excluded = CompoundPhraseLists(Language);
  const std::string_view wholeTextOnly = DemonstrativeQuestionPhrases(Language);

  // The checks of a phrase of Length characters whose base entry is Entry
  // (nullptr: not found); Auxiliary: only the sub-record and verb tests.
  auto passes = [&](std::size_t Length, TTransSlownikSlowo* Entry, bool Auxiliary) {
    const std::string phrase = ReplaceAll(Text.substr(0, Length), "  ", " ");
    const bool isWhole = phrase == whole;
    if (IsInTagList(phrase, excluded, true)) return false;
    if (IsInTagList(phrase, wholeTextOnly, true) && !isWhole) return false;
    if (!Entry || Entry->Subrecords.Count() == 0) return false;
    if (!Auxiliary) {
      if (Entry->NoPriority) return false;
      const TTransSlownikPodrekord* first = Entry->Subrecords.Get(0);
      if (PartOfSpeechOfCode(first->ClassCode, Language, true, false) == 25 && !isWhole)
        return false;
    }
    return !HasAnyVerbSubrecord(*Entry, Language);
  };
  auto notNoPriority = [](TTransSlownikGlowny& Dictionary) {
    return [&Dictionary](int Index, const std::string&) {
      return !Dictionary.GetEntry(Index).NoPriority;
    };
  };
  auto unlessNotToTranslate = [&set](const TPhraseHit& Hit) {
    int listed = -1;
    return Hit.Length > 0 && !set.TransNoTranslateList.FindHeadword(Hit.Headword, listed)
               ? static_cast<int>(Hit.Length)
               : 0;
  };

  TTransSlownikGlowny& user = set.TransUserDictionary;
  const TPhraseHit userHit =
      ScanPhrases(user, Text, firstEnd, SentenceStart, values, notNoPriority(user));
  if (userHit.Length > 0) return unlessNotToTranslate(userHit);

  // Inflected forms: the base form of the first reading must be an entry.
  TTransSlownikOdwolan& forms = set.TransReferenceDictionary;
  TTransSlownikGlowny& main = set.TransMainDictionary;
  TTransSlownikGlowny& auxiliary = set.AuxiliaryDictionary;
  auto baseEntryOf = [&](const std::string& Form, bool& Auxiliary) -> TTransSlownikSlowo* {
    TZnajdzOpcje options;
    InitPlainSearchOptions(Form, false, options);
    if (!forms.FindReferences(options) || forms.References.Count() == 0) return nullptr;
    const std::string base = forms.References.Get(0)->Target;
    Auxiliary = false;
    if (TTransSlownikSlowo* entry = EntryOf(main, base)) return entry;
    Auxiliary = true;
    return EntryOf(auxiliary, base);
  };
  TPhraseHit formHit = ScanPhrases(forms, Text, firstEnd, SentenceStart, values,
                                   [&](int, const std::string& Key) {
                                     bool inAuxiliary = false;
                                     TTransSlownikSlowo* entry = baseEntryOf(Key, inAuxiliary);
                                     return entry && !entry->NoPriority;
                                   });
  if (formHit.Length > 0) {
    bool inAuxiliary = false;
    const std::string form = ReplaceAll(Text.substr(0, formHit.Length), "  ", " ");
    TTransSlownikSlowo* entry = baseEntryOf(form, inAuxiliary);
    if (!passes(formHit.Length, entry, inAuxiliary)) formHit = {};
  }

  const std::size_t mainStart = formHit.Length > 0 ? NextKeyEnd(Text, formHit.Length) : firstEnd;
  TPhraseHit mainHit;
  if (formHit.Length == 0 || formHit.Length < Text.size()) {
    mainHit = ScanPhrases(main, Text, mainStart, SentenceStart, values, notNoPriority(main));
    if (mainHit.Length > 0 && !passes(mainHit.Length, EntryOf(main, mainHit.Headword), false))
      mainHit = {};
  }
  return unlessNotToTranslate(mainHit.Length > formHit.Length ? mainHit : formHit);
}

void LookUpSentenceArchive(TCustomWypowiedzenie& Utterance) {
  if (Utterance.Archived) return;
  TCustomWypSlowa& words = Utterance.Words();
  const int threshold = words.Context.Settings().ArchiwumProcent;
  if (threshold >= 100) return;
  TTransSlownikZdan& archive = TransSentenceDictionary();
  if (archive.Count() == 0) return;

  std::string key = words.LeadingText;
  std::vector<std::string> replaced;
  for (int i = 0; i < words.WordCount(); ++i) {
    TCustomWypSlowo& word = words.GetWord(i);
    const TPrzedPo& around = words.GetSurroundings(i);
    key += around.Before;
    if (threshold <= 90 && word.HasFeature(kFeatNumber)) {
      key += "%number%";
      replaced.push_back(word.Form);
    } else if (threshold <= 90 && word.HasFeature(kFeatPlainText) &&
               StartsWithUpperLetter(word.Form)) {
      key += "%propname%";
      replaced.push_back(word.Form);
    } else {
      key += ApplyLetterCase(word.Form,
                             LetterCaseFromFlags(word.FoundCapitalized || word.CapitalFlag,
                                                 word.FoundUpperCase, word.FoundTitleCase));
    }
    key += around.After;
  }
  key += words.TrailingText;

  int index = -1;
  if (!archive.FindSentence(key, threshold, index)) return;
  const TTransSlownikZdanTlumaczenie* translation = archive.GetSentence(index).Translations.Get(0);
  std::string text = translation ? translation->GetTextAtLevel(threshold) : std::string();
  for (std::size_t k = 0; k < replaced.size(); ++k)
    text = ReplaceAll(text, "%" + std::to_string(k + 1) + "%", replaced[k]);
  Utterance.Archived = true;
  Utterance.ArchivedSource = key;
  Utterance.ArchivedTranslation = text;
  words.Clear();
}

}  // namespace zendra
