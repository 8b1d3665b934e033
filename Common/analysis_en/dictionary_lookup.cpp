// The dictionary look-up of an English word: which dictionary is asked in
// which order, how a form that is no headword is traced to its base forms,
// and which entries are not taken.
#include <algorithm>
#include <string>
#include <vector>

#include "analysis_en/word_en.h"
#include "configuration/search_preferences.h"
#include "dictionaries/dictionary_set.h"
#include "foundation/letter_case.h"
#include "foundation/string_toolkit.h"
#include "utterance/entry_readings.h"
#include "utterance/feature_catalogue.h"

namespace zendra {

namespace {

// Sub-record codes used inside the engine: "=", byte 165 (a reference to
// another headword) and the derived-form codes.
constexpr std::string_view kInternalSubrecordCodes =
    "<=><\xA5><91><92><93><94><95><96><391><392><395>";
constexpr char kReferenceSubrecordCode[] = "\xA5";
// The marker of a reference sub-record that redirects without merging.
constexpr std::string_view kRedirectMarker = "===%";

constexpr int kUserDictionaryWeight = 100;

const TTransSlownikPodrekord* FirstSubrecord(const TTransSlownikSlowo& Entry) {
  return Entry.Subrecords.Item(0);
}

void ReadClassFromCode(TZnaczenie& Meaning) { zendra::ReadClassFromCode(Meaning, kLangEnglish); }

void ReadClassFromReference(TZnaczenie& Meaning, const TOdwolanie& Reference) {
  zendra::ReadClassFromReference(Meaning, Reference, kLangEnglish);
}

void AddReferenceMeaning(TZnaczenia& Meanings, std::uint8_t Kind, const TOdwolanie& Reference,
                         int EntryIndex, const TTransSlownikSlowo& Entry) {
  zendra::AddReferenceMeaning(Meanings, Kind, Reference, EntryIndex, Entry, kLangEnglish);
}

void FindReferences(TZnajdzOpcje& Options, TOdwolania& References) {
  CopyReferences(Options, References);
}

bool TakesEntry(const TTransSlownikSlowo& Entry, bool SecondPass) {
  return !IsNoPriorityEntry(Entry) && HasProperSubrecord(Entry.Subrecords) &&
         (SecondPass || !IsLowPriorityEntry(Entry));
}

}  // namespace

bool IsInternalSubrecordCode(std::string_view Code) {
  return IsInTagList(Code, kInternalSubrecordCodes);
}

bool HasProperSubrecord(const TTransSlownikPodrekordy& Subrecords) {
  for (int i = 0; i < Subrecords.Count(); ++i)
    if (!IsInternalSubrecordCode(Subrecords.Item(i)->ClassCode)) return true;
  return false;
}

bool IsNoPriorityEntry(const TTransSlownikSlowo& Entry) { return Entry.NoPriority; }

TZnajdzOpcje TWypSlowoEn::MakeSearchOptions(const std::string& Text, bool Relaxed) const {
  TZnajdzOpcje options;
  if (!Relaxed) {
    InitPlainSearchOptions(Text, false, options);
    return options;
  }
  InitSearchOptions(Text, CapitalFlag != 0, options, Context.Settings());
  options.AllowRuleSearch = true;
  options.AllowPrefixRules = true;
  return options;
}

void TWypSlowoEn::TakeFoundSpelling(const TZnajdzOpcje& SearchRecord) {
  const std::string text = Form;
  const std::string& spelling = SearchRecord.Key;
  Form = spelling;
  const bool throughVariant = SearchRecord.Variant2 || SearchRecord.Variant3;
  const bool hasCapital = std::any_of(text.begin(), text.end(), IsUpperLetter);
  if (!throughVariant || text == spelling || !hasCapital) return;
  if (text == CapitalizeFirst(spelling, false)) {
    FoundCapitalized = 1;
  } else if (text == TitleCaseWords(spelling, false)) {
    FoundTitleCase = 1;
  } else if (text == UpperCase1250(spelling)) {
    FoundUpperCase = 1;
  } else if (IsUpperLetter(text.front())) {
    FoundTitleCase = 1;
  }
}

bool TWypSlowoEn::LookUpForm(const std::string& Text, bool SecondPass, bool) {
  bool takeSpelling = SecondPass;
  // Only the capital of the sentence start told the form from the headword:
  // the rules read forms as the dictionary writes them, and the output takes
  // its capital from the flag.
  auto dropSentenceCapital = [&](const TZnajdzOpcje& options) {
    if (CapitalFlag != 0 && Text == Form && options.Key != Form && LowerFirstChar(Form) == options.Key)
      Form = options.Key;
  };
  auto spellingFrom = [&](const TZnajdzOpcje& options) {
    if (takeSpelling) TakeFoundSpelling(options);
    dropSentenceCapital(options);
    takeSpelling = false;
  };

  // 1. The user's dictionary, with its weight on top.
  {
    TZnajdzOpcje options = MakeSearchOptions(Text, SecondPass);
    TTransSlownikGlowny& user = TransUserDictionary();
    if (user.Find(options)) {
      const int index = options.FoundIndex;
      const TTransSlownikSlowo& entry = user.ReadEntry(index);
      if (entry.Subrecords.Count() > 0) {
        spellingFrom(options);
        TZnaczenie& m = AddEntryMeaning(Meanings, DictKindUser, entry.Headword, index, entry);
        ReadClassFromCode(m);
        m.Weight = kUserDictionaryWeight;
        if (FirstSubrecord(entry)->UserInfo.Forms) ReadClassFromOwnForms(m);
      }
    }
    takeSpelling = false;
  }

  // 2. The auxiliary dictionary: one meaning per reading of its headword.
  bool auxiliaryGave = false;
  {
    TZnajdzOpcje options = MakeSearchOptions(Text, SecondPass);
    TTransSlownikGlowny& auxiliary = AuxiliaryDictionary();
    if (auxiliary.Find(options)) {
      const int index = options.FoundIndex;
      const TTransSlownikSlowo& entry = auxiliary.ReadEntry(index);
      if (entry.Subrecords.Count() > 0) {
        spellingFrom(options);
        auxiliaryGave = true;
        TZnaczenie& m = AddEntryMeaning(Meanings, DictKindAuxiliary, entry.Headword, index, entry);
        TZnajdzOpcje plain = MakeSearchOptions(m.Lemma, false);
        TOdwolania references;
        FindReferences(plain, references);
        if (references.Count() == 0) {
          ReadClassFromCode(m);
        } else {
          ReadClassFromReference(m, *references.At(0));
          for (int r = 1; r < references.Count(); ++r) {
            TZnaczenie& copy = Meanings.Get(Meanings.Add());
            copy.Assign(m);
            ReadClassFromReference(copy, *references.At(r));
            copy.Weight = references.At(r)->Weight;
          }
        }
      }
    }
    takeSpelling = false;
  }

  // 3. The word forms: every base form the reference dictionary gives.
  if (!auxiliaryGave) {
    TZnajdzOpcje options = MakeSearchOptions(Text, SecondPass);
    TOdwolania references;
    FindReferences(options, references);
    const int before = Meanings.Count();
    // A word in small letters (or capitalised only by the sentence) is not
    // the form of a name when a common word has it: "men" is of "man", not
    // of "Man" ("Trzej mężczyźni", never "Trzej Mani").
    const bool plainText = !Text.empty() && (!IsUpperLetter(Text.front()) || CapitalFlag != 0);
    bool commonBase = false;
    for (int r = 0; r < references.Count(); ++r) {
      const std::string& base = references.At(r)->Target;
      commonBase = commonBase || (!base.empty() && !IsUpperLetter(base.front()));
    }
    for (int r = 0; r < references.Count(); ++r) {
      const TOdwolanie& reference = *references.At(r);
      const std::string& base = reference.Target;
      if (plainText && commonBase && !base.empty() && IsUpperLetter(base.front())) continue;
      int index = 0;
      AddUserFormsMeaning(Meanings, reference, kLangEnglish, false);
      if (const TTransSlownikSlowo* entry = FindPlainEntry(TransMainDictionary(), base, index)) {
        if (TakesEntry(*entry, SecondPass))
          AddReferenceMeaning(Meanings, DictKindMain, reference, index, *entry);
      } else if (const TTransSlownikSlowo* aux =
                     FindPlainEntry(AuxiliaryDictionary(), base, index)) {
        if (aux->Subrecords.Count() > 0)
          AddReferenceMeaning(Meanings, DictKindAuxiliary, reference, index, *aux);
      }
    }
    if (Meanings.Count() > before) {
      ApplySearchResult(options);
      dropSentenceCapital(options);
    }
  }

  // 4. The main dictionary; an entry not taken itself may redirect.
  if (Meanings.Count() == 0) {
    TZnajdzOpcje options = MakeSearchOptions(Text, SecondPass);
    TTransSlownikGlowny& main = TransMainDictionary();
    if (main.Find(options)) {
      const int index = options.FoundIndex;
      const TTransSlownikSlowo& entry = main.ReadEntry(index);
      if (TakesEntry(entry, SecondPass)) {
        ReadClassFromCode(AddEntryMeaning(Meanings, DictKindMain, entry.Headword, index, entry));
        dropSentenceCapital(options);
      } else {
        // The words of each one-sense "===%" redirection; the look-ups below
        // run on the second instance while this one still holds the entry.
        std::vector<std::string> targets;
        for (int s = 0; s < entry.Subrecords.Count(); ++s) {
          const TTransSlownikPodrekord& sub = *entry.Subrecords.Item(s);
          if (sub.ClassCode == kReferenceSubrecordCode && sub.SpecialCode == kRedirectMarker &&
              sub.Meanings.Count() == 1)
            targets.push_back(sub.Meanings.Item(0)->GetWordsText());
        }
        for (const std::string& target : targets) {
          TZnajdzOpcje redirect = MakeSearchOptions(target, SecondPass);
          TOdwolania references;
          FindReferences(redirect, references);
          for (int r = 0; r < references.Count(); ++r) {
            const TOdwolanie& reference = *references.At(r);
            int at = 0;
            const TTransSlownikSlowo* base =
                FindPlainEntry(TransMainDictionary2(), reference.Target, at);
            if (base && !IsNoPriorityEntry(*base) && HasProperSubrecord(base->Subrecords)) {
              AddReferenceMeaning(Meanings, DictKindMain, reference, at, *base);
            } else if (const TTransSlownikSlowo* aux =
                           FindPlainEntry(AuxiliaryDictionary(), reference.Target, at)) {
              if (aux->Subrecords.Count() > 0)
                AddReferenceMeaning(Meanings, DictKindAuxiliary, reference, at, *aux);
            }
          }
        }
      }
    }
  }

  // 5. The supplement, as a last resort.
  if (SecondPass && Meanings.Count() == 0) {
    int index = 0;
    if (const TTransSlownikSlowo* entry = FindPlainEntry(TransSupplementDictionary(), Text, index))
      ReadClassFromCode(
          AddEntryMeaning(Meanings, DictKindSupplement, entry->Headword, index, *entry));
  }

  if (Meanings.Count() == 0) return false;
  PrepareMeanings();
  DeriveMeaningFeatures();
  return true;
}

}  // namespace zendra
