// The dictionary look-up of a Polish word: which dictionary is asked in
// which order, how a form that is no headword is traced to its base forms
// through the word-form references, which entries are passed over, and the
// verb readings of participles.
#include <string>

#include "analysis_pl/word_pl.h"
#include "configuration/search_preferences.h"
#include "dictionaries/dictionary_set.h"
#include "foundation/code_pages.h"
#include "foundation/letter_case.h"
#include "foundation/text_literal.h"
#include "utterance/entry_readings.h"
#include "utterance/meanings.h"

namespace zendra {

namespace {

constexpr int kUserDictionaryWeight = 100;
// The comparison bits of the accent variants (BezAkcentowDuze, BezAkcentow).
constexpr TCompareFlags kAccentVariants = 0x3;
constexpr int kMainDictionaryWeight = 0;

void SetReadingClass(TZnaczenie& Reading, int ClassCode) {
  Reading.ClassCode = ClassCode;
  Reading.PartOfSpeech = PartOfSpeechOfClass(static_cast<TWordClass>(ClassCode), kLangPolish);
}

// Headword Key of Dictionary with plain options and at least one sub-record;
// nullptr when absent.
const TTransSlownikSlowo* FindEntry(TTransSlownikGlowny& Dictionary, const std::string& Key,
                                    int& Index) {
  const TTransSlownikSlowo* entry = FindPlainEntry(Dictionary, Key, Index);
  return entry != nullptr && entry->Subrecords.Count() > 0 ? entry : nullptr;
}

}  // namespace

const std::array<TParticipleEnding, 34> ParticipleEndings = {{
    {"ący"_cp1250, "ąc"_cp1250, 142, 161},
    {"ąca"_cp1250, "ąc"_cp1250, 142, 162},
    {"ące"_cp1250, "ąc"_cp1250, 142, 163},
    {"ącego"_cp1250, "ąc"_cp1250, 142, 164},
    {"ącej"_cp1250, "ąc"_cp1250, 142, 165},
    {"ącemu"_cp1250, "ąc"_cp1250, 142, 166},
    {"ącą"_cp1250, "ąc"_cp1250, 142, 167},
    {"ącym"_cp1250, "ąc"_cp1250, 142, 168},
    {"ących"_cp1250, "ąc"_cp1250, 142, 169},
    {"ącymi"_cp1250, "ąc"_cp1250, 142, 170},
    {"na", "ny", 150, 152},
    {"ta", "ty", 150, 152},
    {"ne", "ny", 150, 153},
    {"te", "ty", 150, 153},
    {"nego", "ny", 150, 154},
    {"tego", "ty", 150, 154},
    {"nej", "ny", 150, 155},
    {"tej", "ty", 150, 155},
    {"nemu", "ny", 150, 156},
    {"temu", "ty", 150, 156},
    {"ną"_cp1250, "ny", 150, 157},
    {"tą"_cp1250, "ty", 150, 157},
    {"nym", "ny", 150, 158},
    {"tym", "ty", 150, 158},
    {"nych", "ny", 150, 159},
    {"tych", "ty", 150, 159},
    {"nymi", "ny", 150, 160},
    {"tymi", "ty", 150, 160},
    {"ie", "ia", 182, 181},
    {"iu", "ia", 182, 183},
    {"iem", "ia", 182, 184},
    {"iom", "ia", 182, 186},
    {"iami", "ia", 182, 187},
    {"iach", "ia", 182, 188},
}};

TZnajdzOpcje TWypSlowoPl::MakeSearchOptions(const std::string& Key, bool SecondPass,
                                            bool RuleSearch) const {
  TZnajdzOpcje options;
  if (!SecondPass) {
    InitPlainSearchOptions(Key, false, options);
    return options;
  }
  InitSearchOptions(Key, CapitalFlag != 0, options, Context.Settings());
  if (RuleSearch) {
    options.AllowRuleSearch = true;
    options.AllowPrefixRules = true;
  }
  return options;
}

void TWypSlowoPl::NoteLetterCaseOfMatch(const std::string& F, const TZnajdzOpcje& SearchRecord,
                                        bool VariantsAllowed) {
  const std::string& key = SearchRecord.Key;
  SetFormText(key);
  if (!VariantsAllowed || F == key || F == LowerCase1250(F)) return;
  const std::string plain = RemoveDiacritics(key, kLangPolish, false, false);
  auto matches = [&](auto Transform) { return F == Transform(key) || F == Transform(plain); };
  if (matches([](const std::string& s) { return CapitalizeFirst(s, false); })) {
    // The capital a sentence starts with is the sentence's: it goes to
    // whatever word comes first in the translation.
    if (CapitalFlag == 0) FoundCapitalized = 1;
  } else if (matches([](const std::string& s) { return TitleCaseWords(s, false); })) {
    FoundTitleCase = 1;
  } else if (matches([](const std::string& s) { return UpperCase1250(s); })) {
    FoundUpperCase = 1;
  } else if (StartsWithUpperLetter(F)) {
    FoundTitleCase = 1;
  }
}

bool TWypSlowoPl::LookUpForm(const std::string& F, bool SecondPass, bool NoPrepare) {
  bool foundDirectly = false;
  bool foundThroughReference = false;
  // The letter-case note runs once, after the first successful search of a
  // second pass.
  bool notePending = SecondPass;
  // The search record's variant flags tell afterwards what a match needed,
  // so what a search allowed is read before.
  const TZnajdzOpcje settings = MakeSearchOptions(F, SecondPass, false);
  const bool variantsAllowed = settings.Variant1 || settings.Variant2 || settings.Variant3 ||
                               (settings.CompareFlags & kAccentVariants) != 0;
  auto note = [&](const TZnajdzOpcje& Options) {
    if (notePending) NoteLetterCaseOfMatch(F, Options, variantsAllowed);
    notePending = false;
  };
  const bool exactPass = !SecondPass;
  auto takes = [&](const TTransSlownikSlowo& Entry) {
    return !(exactPass && IsLowPriorityEntry(Entry));
  };

  // 1. The user's dictionary, with its weight on top.
  {
    TZnajdzOpcje options = MakeSearchOptions(F, SecondPass, false);
    TTransSlownikGlowny& user = TransUserDictionary();
    if (user.Find(options) && user.ReadEntry(options.FoundIndex).Subrecords.Count() > 0) {
      const int index = options.FoundIndex;
      const TTransSlownikSlowo& entry = user.ReadEntry(index);
      foundDirectly = true;
      note(options);
      TZnaczenie& m = AddEntryMeaning(Meanings, DictKindUser, options.Key, index, entry);
      ReadClassFromCode(m, kLangPolish);
      m.Weight = kUserDictionaryWeight;
      if (entry.Subrecords.Item(0)->UserInfo.Forms) ReadClassFromOwnForms(m);
    }
  }

  // 2. The auxiliary dictionary, else the word-form references.
  {
    TZnajdzOpcje options = MakeSearchOptions(F, SecondPass, false);
    TTransSlownikGlowny& auxiliary = AuxiliaryDictionary();
    if (auxiliary.Find(options) && auxiliary.ReadEntry(options.FoundIndex).Subrecords.Count() > 0) {
      const int index = options.FoundIndex;
      foundDirectly = true;
      note(options);
      TZnaczenie& m = AddEntryMeaning(Meanings, DictKindAuxiliary, options.Key, index,
                                      auxiliary.ReadEntry(index));
      TZnajdzOpcje plain = MakeSearchOptions(m.Lemma, false, false);
      TOdwolania references;
      if (CopyReferences(plain, references))
        SetReadingClass(m, references.At(0)->TypeCode);
      else
        ReadClassFromCode(m, kLangPolish);
    } else {
      TZnajdzOpcje search = MakeSearchOptions(F, SecondPass, SecondPass && Meanings.Count() == 0);
      TOdwolania references;
      if (CopyReferences(search, references)) {
        const bool byRule = search.ResultFlags != 0;
        for (int r = 0; r < references.Count(); ++r) {
          const TOdwolanie& reference = *references.At(r);
          const std::string& base = reference.Target;
          if (!foundDirectly)
            foundDirectly = SameWordLang(base, search.Key, kLangPolish, false, false);
          int index = 0;
          // b. The user's own entry of the base form, where it asks for its forms.
          AddUserFormsMeaning(Meanings, reference, kLangPolish, true);
          // c. The main dictionary.
          if (const TTransSlownikSlowo* entry = FindEntry(TransMainDictionary(), base, index);
              entry != nullptr && takes(*entry)) {
            const std::string code = FirstSubrecordCode(*entry);
            if (byRule && code == "90") break;
            note(search);
            foundThroughReference = true;
            AddReferenceMeaning(Meanings, DictKindMain, reference, index, *entry, kLangPolish);
            if (code == "888") Meanings.Get(Meanings.Count() - 1).Weight = 0;
            continue;
          }
          // c'. A verb the dictionary lists only with its "się" ("spodziewać
          // się"): the form reads as that entry under its own lemma, so that
          // the "się" beside it joins it as with any reflexive verb.
          if (PartOfSpeechOfClass(reference.TypeCode, kLangPolish) == kPosVerb) {
            const std::string reflexive = base + std::string(" się"_cp1250);
            if (const TTransSlownikSlowo* entry =
                    FindEntry(TransMainDictionary(), reflexive, index);
                entry != nullptr && takes(*entry)) {
              note(search);
              foundThroughReference = true;
              AddReferenceMeaning(Meanings, DictKindMain, reference, index, *entry, kLangPolish);
              continue;
            }
          }
          // d, e. The auxiliary dictionary, else the supplement.
          if (const TTransSlownikSlowo* entry = FindEntry(AuxiliaryDictionary(), base, index)) {
            note(search);
            foundThroughReference = true;
            AddReferenceMeaning(Meanings, DictKindAuxiliary, reference, index, *entry, kLangPolish);
          } else if (const TTransSlownikSlowo* supplement =
                         FindEntry(TransSupplementDictionary(), base, index);
                     supplement != nullptr && takes(*supplement)) {
            note(search);
            foundThroughReference = true;
            AddReferenceMeaning(Meanings, DictKindSupplement, reference, index, *supplement,
                                kLangPolish);
          }
        }
        if (foundThroughReference) ApplySearchResult(search);
      }
    }
  }

  // 3, 4. The main dictionary, and in the second pass the supplement, as the
  // form is spelled.
  auto fromDictionary = [&](TTransSlownikGlowny& Dictionary, std::uint8_t Kind) {
    TZnajdzOpcje options = MakeSearchOptions(F, SecondPass, false);
    if (!Dictionary.Find(options)) return;
    const int index = options.FoundIndex;
    const TTransSlownikSlowo& entry = Dictionary.ReadEntry(index);
    if (entry.Subrecords.Count() == 0 || !takes(entry)) return;
    note(options);
    TZnaczenie& m = AddEntryMeaning(Meanings, Kind, options.Key, index, entry);
    ReadClassFromCode(m, kLangPolish);
    m.Weight = kMainDictionaryWeight;
  };
  if (Meanings.Count() == 0 || !foundDirectly) fromDictionary(TransMainDictionary(), DictKindMain);
  if (SecondPass && Meanings.Count() == 0)
    fromDictionary(TransSupplementDictionary(), DictKindSupplement);

  const bool found = Meanings.Count() > 0;
  if (!found || NoPrepare) return found;

  // 5. A capitalised word whose entry is low-priority is read in lower case
  // too; so is the first word of a sentence found only as a name: the
  // sentence's capital makes no name of a form that only inflects the name
  // ("Idę" of Ida), of a common headword ("Mama", also a river) or of a verb
  // form ("Czyta", also a town), but "Polska" stays the country.
  const TLetterCase letterCase = GetLetterCase(F);
  bool onlyNames = CapitalFlag != 0 && letterCase == 1;
  bool ownHeadword = true;
  for (int i = 0; onlyNames && i < Meanings.Count(); ++i) {
    onlyNames = StartsWithUpperLetter(Meanings.Get(i).Lemma);
    ownHeadword = ownHeadword && Meanings.Get(i).Entry.Headword == F;
  }
  if (onlyNames) {
    const std::string lower = LowerFirstChar(F);
    const int before = Meanings.Count();
    LookUpForm(lower, false, true);
    bool common = !ownHeadword;
    for (int i = before; !common && i < Meanings.Count(); ++i)
      common = Meanings.Get(i).Lemma == lower || Meanings.Get(i).PartOfSpeech == kPosVerb;
    if (common) {
      for (int i = 0; i < before; ++i) Meanings.Get(i).Weight = 0;
      SetFormText(LowerCase1250(F));
    } else {
      while (Meanings.Count() > before) Meanings.Delete(Meanings.Count() - 1);
      SetFormText(F);
    }
  } else if (IsLowPriorityEntry(Meanings.Get(0).Entry) && (letterCase == 0 || letterCase == 1)) {
    Meanings.Get(0).Weight = 0;
    const std::string lower = letterCase == 1 ? LowerFirstChar(F) : LowerCase1250(F);
    const int before = Meanings.Count();
    LookUpForm(lower, false, true);
    if (Meanings.Count() > before) SetFormText(LowerCase1250(F));
  }
  // 6.
  AddParticipleReadings();
  PrepareMeanings();
  DeriveMeaningFeatures();
  return found;
}

void TWypSlowoPl::AddParticipleReadings() {
  const TParticipleEnding* row = nullptr;
  for (const TParticipleEnding& r : ParticipleEndings) {
    if (std::string_view(Form).ends_with(r.Ending)) {
      row = &r;
      break;
    }
  }
  if (row == nullptr) return;
  for (int i = 0; i < Meanings.Count(); ++i)
    if (Meanings.Get(i).ClassCode == row->ClassCode) return;
  const std::string rewritten =
      Form.substr(0, Form.size() - row->Ending.size()) + std::string(row->Replacement);
  TTransSlownikOdwolan& forms = TransReferenceDictionary();
  int at = 0;
  if (!forms.LookUpForm(rewritten, at)) return;
  TOdwolania references;
  references.Assign(forms.References);
  for (int r = 0; r < references.Count(); ++r) {
    const TOdwolanie& reference = *references.At(r);
    int index = 0;
    const TTransSlownikSlowo* verb = nullptr;
    if (reference.TypeCode != row->ReferenceType ||
        (verb = FindEntry(TransMainDictionary(), reference.Target, index)) == nullptr)
      continue;
    TZnaczenie& m = AddEntryMeaning(Meanings, DictKindMain, reference.Target, index, *verb);
    SetReadingClass(m, row->ClassCode);
    m.Weight = reference.Weight;
  }
}

}  // namespace zendra
