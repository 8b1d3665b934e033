// The meaning filter, the sub-record choice and the senses of an English
// word, and the small queries the rule passes make of its meanings.
#include <algorithm>
#include <string>
#include <string_view>

#include "analysis_en/translation_tables_en.h"
#include "analysis_en/word_en.h"
#include "configuration/translation_modes.h"
#include "foundation/string_toolkit.h"
#include "foundation/word_classes.h"
#include "utterance/feature_catalogue.h"
#include "utterance/sense_marks.h"

namespace zendra {

namespace {

// The bound on the part of speech comes first because a shift by the full width of the mask or
// more is undefined; a value of 32 or above simply belongs to no set.
bool InMask(TPartOfSpeechSet Mask, TPartOfSpeech PartOfSpeech) {
  return PartOfSpeech < 32 && ((Mask >> PartOfSpeech) & 1u) != 0;
}

// A class code outside 0 to 255 gives the empty set, so such a word or reading fits no part of
// speech.
TPartOfSpeechSet ClassPartsOfSpeech(int ClassCode) {
  if (ClassCode < 0 || ClassCode > 255) return 0;
  return PartsOfSpeechOfClass(static_cast<TWordClass>(ClassCode), kLangEnglish);
}

// Three flags are compared, not one dictionary number: two readings for which all three are false
// also count as coming from the same dictionary.
bool SameDictionary(const TZnaczenie& A, const TZnaczenie& B) {
  return A.IsFromUserDictionary() == B.IsFromUserDictionary() &&
         A.IsFromDictionaryKind3() == B.IsFromDictionaryKind3() &&
         A.IsFromMainDictionary() == B.IsFromMainDictionary();
}

// Index must be below Count(), because the item is dereferenced untested. The result is a
// reference into the sub-record and must not be used after that sub-record is deleted.
const std::string& CodeOf(const TTransSlownikPodrekordy& Subrecords, int Index) {
  return Subrecords.Item(Index)->ClassCode;
}

// The first sub-record whose code is one of the two (the second may be
// empty); -1 when none.
int FirstCoded(const TTransSlownikPodrekordy& Subrecords, std::string_view A,
               std::string_view B = {}) {
  for (int s = 0; s < Subrecords.Count(); ++s) {
    const std::string& code = CodeOf(Subrecords, s);
    if (code == A || (!B.empty() && code == B)) return s;
  }
  return -1;
}

// A valency sub-record for a word marked transitive (41) or intransitive
// (42): "6" or "7", failing that "8" or "81"; -1 without those features.
int ValencySubrecord(const TCustomWypSlowo& Word, const TTransSlownikPodrekordy& Subrecords) {
  const bool transitive = Word.HasFeature(kFeatTransitive);
  const bool intransitive = Word.HasFeature(kFeatIntransitive);
  if (!transitive && !intransitive) return -1;
  // Entry order decides between the exact codes: a word marked both ways with sub-records "7", "6"
  // gets index 0.
  for (int s = 0; s < Subrecords.Count(); ++s) {
    const std::string& code = CodeOf(Subrecords, s);
    if ((transitive && code == "6") || (intransitive && code == "7")) return s;
  }
  // The codes for both uses are tried only after the whole list has been searched, so an "8"
  // listed before a matching "6" does not win over it.
  return FirstCoded(Subrecords, "8", "81");
}

}  // namespace

// Returns the index of a sub-record that suits the word's features and part-of-speech mask, or -1.
// It stores nothing in the reading, unlike FilterMeanings, which writes its choice to Subrecord.
int TWypSlowoEn::ChooseSubrecord(int MeaningIndex, bool Option1, bool /*Option2*/) {
  if (MeaningIndex < 0 || MeaningIndex >= Meanings.Count()) return -1;
  const bool fallback = Option1;
  const TTransSlownikPodrekordy& subrecords = Meanings.Get(MeaningIndex).Entry.Subrecords;
  const TPartOfSpeechSet mask = GetPartOfSpeechMask();
  const bool verbPossible = InMask(mask, kPosVerb);
  const bool auxiliary = FormInList(kAuxiliaryForms, true);
  const bool valency = HasFeature(kFeatTransitive) || HasFeature(kFeatIntransitive) ||
                       HasFeature(kFeatLinkingVerb) || HasFeature(kFeatReflexive);
  for (int s = 0; s < subrecords.Count(); ++s) {
    const std::string& code = CodeOf(subrecords, s);
    if (IsInTagList(code, kDerivedSubrecordCodes)) continue;
    if (verbPossible && code == "88" && auxiliary) return s;
    // Once a verb's valency is known, the general test below is not reached, so an earlier noun
    // sub-record cannot win. A transitive word with codes "1", "6" passes both here and gets index
    // 1 from ValencySubrecord.
    if (verbPossible && valency) {
      if ((code == "82" && HasFeature(kFeatLinkingVerb)) ||
          (code == "71" && HasFeature(kFeatReflexive)))
        return s;
    } else if (code != "88" && InMask(mask, SubrecordPartOfSpeech(code))) {
      return s;
    }
  }
  if (verbPossible) {
    const int s = ValencySubrecord(*this, subrecords);
    if (s >= 0) return s;
  }
  // Without the first option, a word whose features match no sub-record stays without one.
  if (!fallback) return -1;
  const auto first = [&](auto Passes) {
    for (int s = 0; s < subrecords.Count(); ++s) {
      const std::string& code = CodeOf(subrecords, s);
      if (Passes(code) && InMask(mask, SubrecordPartOfSpeech(code))) return s;
    }
    return -1;
  };
  // The fallback loosens step by step but never leaves the mask: first plain codes, then "88" even
  // for a word that is no auxiliary, and last the derived codes, as long as they are not internal.
  int s = first([](const std::string& c) { return !IsInTagList(c, kDerivedSubrecordCodes) && c != "88"; });
  if (s < 0) s = first([](const std::string& c) { return !IsInTagList(c, kDerivedSubrecordCodes); });
  if (s < 0) s = first([](const std::string& c) { return !IsInternalSubrecordCode(c); });
  return s;
}

// Fills Senses with pointers to the sub-record's own senses, not copies. The list is emptied
// first, so after a bad index it is empty and the result is false.
bool TWypSlowoEn::CollectSenses(int MeaningIndex, int SubrecordIndex, bool Several,
                                bool AllSenses) {
  Senses.clear();
  if (MeaningIndex < 0 || MeaningIndex >= Meanings.Count()) return false;
  TTransSlownikPodrekord* subrecord = Meanings.Get(MeaningIndex).Entry.Subrecords.Item(SubrecordIndex);
  if (subrecord == nullptr) return false;
  TTransSlownikZnaczenia& senses = subrecord->Meanings;
  TCharSet domains = Context.Settings().ActiveDomains;
  // Without this, a zero character in the settings would count as an active domain and could match
  // a sense's qualifiers in pass 2.
  domains.Remove('\0');

  const auto qualifies = [&](int Pass, const TTransSlownikZnaczenie& Sense) {
    switch (Pass) {
      case 0:
        return HasMainMeaningMark(Sense);
      case 1:
        return !SenseFilter.empty() && IsInTagList(Sense.GetWordsText(), SenseFilter);
      case 2:
        return !domains.Empty() && !(domains & Sense.Qualifiers).Empty();
      case 3:
        return HasPlusMark(Sense);
      default:
        return true;
    }
  };
  // A later pass runs only while nothing has been found. With Several set, passes 0 to 3 take
  // every sense that qualifies, but pass 4, which accepts anything, still takes just one. If two
  // senses match only by domain, pass 2 adds both and passes 3 and 4 are skipped.
  for (int pass = 0; pass <= 4 && Senses.empty(); ++pass) {
    const bool goOn = Several && pass <= 3;
    for (int k = 0; k < senses.Count(); ++k) {
      TTransSlownikZnaczenie* sense = senses.Item(k);
      if (!qualifies(pass, *sense)) continue;
      // A sense and the aspect partner right after it count as one choice: the word's aspect
      // feature picks which of the two is added, and the extra step of k keeps the other from
      // being added as well. A partner whose first half did not qualify is tested on its own in
      // the next round.
      TTransSlownikZnaczenie* next = senses.Item(k + 1);
      if (next != nullptr && IsPerfectivePartner(*next)) {
        Senses.push_back(HasFeature(kFeatPerfective) ? next : sense);
        ++k;
      } else if (next != nullptr && IsImperfectivePartner(*next)) {
        Senses.push_back(HasFeature(kFeatImperfective) ? next : sense);
        ++k;
      } else {
        Senses.push_back(sense);
      }
      if (!goOn) break;
    }
  }
  // The remaining senses follow the chosen ones in entry order, so the front of the list is still
  // the preferred sense. The search keeps out those already there.
  if (AllSenses) {
    for (int k = 0; k < senses.Count(); ++k) {
      TTransSlownikZnaczenie* sense = senses.Item(k);
      if (std::find(Senses.begin(), Senses.end(), sense) == Senses.end()) Senses.push_back(sense);
    }
  }
  return !Senses.empty();
}

// Works in a fixed order: duplicates go first, then sub-records are sifted, then each reading gets
// its sub-record, and last the list is cut to one reading in the modes that want a single answer.
// The cut relies on the Subrecord values set just before it.
void TWypSlowoEn::FilterMeanings() {
  if (HasFeature(kFeatUntranslatable)) {
    Meanings.Clear();
    return;
  }
  const int mode = Context.Settings().TrybPracy;

  bool userFits = false;
  for (int i = 0; i < Meanings.Count(); ++i) {
    const TZnaczenie& kept = Meanings.Get(i);
    // Running backwards keeps the positions still to be visited valid after a deletion, and the
    // earliest of equal readings survives.
    for (int j = Meanings.Count() - 1; j > i; --j) {
      const TZnaczenie& other = Meanings.Get(j);
      if (SameDictionary(kept, other) && other.EntryIndex == kept.EntryIndex &&
          other.ClassCode == kept.ClassCode)
        Meanings.Delete(j);
    }
    if (Meanings.Get(i).IsFromUserDictionary() && MeaningFitsTextProfile(i)) userFits = true;
  }

  const TPartOfSpeechSet mask = GetPartOfSpeechMask();
  const bool probable = ProbableInterpretationModes.Contains(mode);
  Meanings.DeleteSubrecords(
      [&](const TZnaczenie& Meaning, const TTransSlownikPodrekord& Subrecord) {
        const std::string& code = Subrecord.ClassCode;
        const TPartOfSpeech pos = SubrecordPartOfSpeech(code);
        if (probable) return InMask(PartOfSpeechSet, pos);
        // Outside the probable modes one ground is enough: the reading's own class, the word's
        // mask when the look-up left result flags, or a code whose class is exactly the word's.
        return InMask(ClassPartsOfSpeech(Meaning.ClassCode), pos) ||
               (SearchResultFlags != 0 && InMask(mask, pos)) ||
               static_cast<int>(ClassOfCode(code, kLangEnglish, false, false)) == ClassCode;
      },
      true);

  const bool verbPossible = InMask(mask, kPosVerb);
  const bool auxiliary = FormInList(kAuxiliaryForms, true);
  bool anyChosen = false;
  for (int m = 0; m < Meanings.Count(); ++m) {
    TZnaczenie& meaning = Meanings.Get(m);
    const TTransSlownikPodrekordy& subrecords = meaning.Entry.Subrecords;
    // An index from before the sifting may point at another sub-record now, so the choice starts
    // afresh.
    meaning.Subrecord = -1;
    for (int s = 0; s < subrecords.Count() && meaning.Subrecord < 0; ++s) {
      const std::string& code = CodeOf(subrecords, s);
      if (!verbPossible) {
        // A word that may be a verb accepts only the special codes in this loop; a plain match by
        // mask is left for the second attempt below, after valency has had its say.
        if (InMask(mask, SubrecordPartOfSpeech(code))) meaning.Subrecord = s;
      } else if ((code == "88" && auxiliary) || (code == "82" && HasFeature(kFeatLinkingVerb)) ||
                 (code == "71" && HasFeature(kFeatReflexive))) {
        meaning.Subrecord = s;
      }
    }
    if (verbPossible && meaning.Subrecord < 0) meaning.Subrecord = ValencySubrecord(*this, subrecords);
    if (meaning.Subrecord >= 0) anyChosen = true;
  }
  if (Meanings.Count() > 0 && !anyChosen && verbPossible) {
    // Reached when no feature decided for any reading. Only the first reading with a sub-record in
    // the mask gets one, and "88" counts only in the second round: with codes "88", "7", both in
    // the mask, "7" at index 1 is taken.
    for (bool skip88 : {true, false}) {
      for (int m = 0; m < Meanings.Count() && !anyChosen; ++m) {
        TZnaczenie& meaning = Meanings.Get(m);
        const TTransSlownikPodrekordy& subrecords = meaning.Entry.Subrecords;
        for (int s = 0; s < subrecords.Count(); ++s) {
          const std::string& code = CodeOf(subrecords, s);
          if ((skip88 && code == "88") || !InMask(mask, SubrecordPartOfSpeech(code))) continue;
          meaning.Subrecord = s;
          anyChosen = true;
          break;
        }
      }
      if (anyChosen) break;
    }
  }
  // A last resort, so that some reading has a choice; it is not needed when a user reading fits,
  // as that one is kept whatever its Subrecord.
  if (Meanings.Count() > 0 && !anyChosen && !userFits) Meanings.Get(0).Subrecord = 0;

  if (InterpretationModes.Contains(mode) || ManualTranslationModes.Contains(mode) || mode == 1)
    return;
  int keep = -1;
  for (int m = 0; m < Meanings.Count() && keep < 0; ++m) {
    const TZnaczenie& meaning = Meanings.Get(m);
    if (userFits ? meaning.IsFromUserDictionary() : meaning.Subrecord >= 0) keep = m;
  }
  // Of three readings where only the second has a sub-record, keep is 1, and the loop deletes 2
  // and then 0. Going down from the end keeps the comparison with keep valid.
  if (keep < 0) keep = 0;
  for (int m = Meanings.Count() - 1; m >= 0; --m)
    if (m != keep) Meanings.Delete(m);
}

// The first sub-record, in reading order, whose part of speech the word's class allows settles the
// matter, and user readings are passed over. If none fits, the word is left as it was.
void TWypSlowoEn::SelectMeaningByAllowedSubrecord() {
  const TPartOfSpeechSet classMask = ClassPartsOfSpeech(ClassCode);
  for (int m = 0; m < Meanings.Count(); ++m) {
    const TZnaczenie& meaning = Meanings.Get(m);
    if (meaning.IsFromUserDictionary()) continue;
    const TTransSlownikPodrekordy& subrecords = meaning.Entry.Subrecords;
    for (int s = 0; s < subrecords.Count(); ++s) {
      const TPartOfSpeech pos = SubrecordPartOfSpeech(CodeOf(subrecords, s));
      // Class 11 joins classes 1 and 51 in the merge table, so a word saved with it may still turn
      // into a noun or a verb although its class is now 2.
      const bool fits = InMask(classMask, pos) ||
                        (ClassCode == 2 && SavedClass == 11 && (pos == kPosNoun || pos == kPosVerb));
      if (!fits) continue;
      // When no reading can be selected for that part of speech, the class alone is set from it.
      if (!SelectMeaningOfPartOfSpeech(pos)) SetClass(ClassOfPartOfSpeech(pos, kLangEnglish, false));
      return;
    }
  }
}

// The first reading not from the user's dictionary decides alone, by its first sub-record. An
// entry without sub-records counts as a noun; kPosNone means there is no such reading.
TPartOfSpeech TWypSlowoEn::DictionaryPartOfSpeech() const {
  for (int m = 0; m < Meanings.Count(); ++m) {
    const TZnaczenie& meaning = Meanings.Get(m);
    if (meaning.IsFromUserDictionary()) continue;
    const TTransSlownikPodrekordy& subrecords = meaning.Entry.Subrecords;
    return subrecords.Count() > 0 ? SubrecordPartOfSpeech(CodeOf(subrecords, 0)) : kPosNoun;
  }
  return kPosNone;
}

bool TWypSlowoEn::DictionaryPartOfSpeechIn(TPartOfSpeechSet Mask) const {
  return InMask(Mask, DictionaryPartOfSpeech());
}

// The first verb reading outside the user's dictionary decides, by whichever of "6" and "7" stands
// first in it: "7", "6" gives false, and so does an entry with only "8".
bool TWypSlowoEn::IsTransitiveVerb() const {
  for (int m = 0; m < Meanings.Count(); ++m) {
    const TZnaczenie& meaning = Meanings.Get(m);
    if (meaning.IsFromUserDictionary() || !InMask(ClassPartsOfSpeech(meaning.ClassCode), kPosVerb))
      continue;
    const int s = FirstCoded(meaning.Entry.Subrecords, "6", "7");
    return s >= 0 && CodeOf(meaning.Entry.Subrecords, s) == "6";
  }
  return false;
}

// User readings count here too, unlike in IsTransitiveVerb.
bool TWypSlowoEn::HasSubrecordCode71() const {
  for (int m = 0; m < Meanings.Count(); ++m)
    if (FirstCoded(Meanings.Get(m).Entry.Subrecords, "71") >= 0) return true;
  return false;
}

// Gathers the features over all readings, so codes "7" in one and "82" in another give both
// intransitive and linking. ResolveContractions calls it on the word after "'s" before choosing
// "has" or "is". A word without readings keeps the features it had.
void TWypSlowoEn::DeriveValencyFeatures() {
  if (Meanings.Count() == 0) return;
  RemoveFeature(kFeatTransitive);
  RemoveFeature(kFeatIntransitive);
  RemoveFeature(kFeatLinkingVerb);
  for (int m = 0; m < Meanings.Count(); ++m) {
    const TTransSlownikPodrekordy& subrecords = Meanings.Get(m).Entry.Subrecords;
    for (int s = 0; s < subrecords.Count(); ++s) {
      const std::string& code = CodeOf(subrecords, s);
      if (code == "6" || code == "8" || code == "81") AddFeature(kFeatTransitive);
      if (code == "7" || code == "8" || code == "81") AddFeature(kFeatIntransitive);
      if (code == "82") AddFeature(kFeatLinkingVerb);
    }
    // With all three set, further readings can add nothing.
    if (HasFeature(kFeatTransitive) && HasFeature(kFeatIntransitive) &&
        HasFeature(kFeatLinkingVerb))
      return;
  }
}

bool TWypSlowoEn::IsNumeral() const {
  if (HasFeature(kFeatNumber) && !HasFeature(kFeatDate)) return true;
  // Number words written as letters come this way: "55" is the code the lexical passes also use
  // for "ten".
  if (ClassCode != 80) return false;
  const std::string code = Meanings.FindSubrecordCode(PartOfSpeech);
  return code == "55" || code == "455";
}

}  // namespace zendra
