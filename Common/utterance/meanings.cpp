/*
 * Copies, queries, filters and reorders the dictionary readings of one word. Searches walk the
 * list from index 0 and stop at the first match, so the order left by BubbleMeanings decides which
 * reading answers them. The filters walk backwards and shorten the list or the sub-record lists in
 * place, so an index found earlier may no longer fit after them.
 */
#include "utterance/meanings.h"

#include <array>

#include "foundation/string_toolkit.h"
#include "utterance/feature_catalogue.h"

namespace zendra {

// Copying is deleted for this class, so each field is listed by hand. A new field must be added
// here too, or copies and Reset leave its old value in place. Assigning a meaning to itself does
// nothing, even with a SubrecordLimit.
void TZnaczenie::Assign(const TZnaczenie& Source, int SubrecordLimit) {
  if (&Source == this) return;
  Entry.Assign(Source.Entry, SubrecordLimit);
  DictionaryKind = Source.DictionaryKind;
  EntryIndex = Source.EntryIndex;
  Weight = Source.Weight;
  Lemma = Source.Lemma;
  ClassCode = Source.ClassCode;
  SecondaryClass = Source.SecondaryClass;
  PartOfSpeech = Source.PartOfSpeech;
  Gender = Source.Gender;
  CaseCodes = Source.CaseCodes;
  Number = Source.Number;
  Person = Source.Person;
  Tense = Source.Tense;
  PersonSet = Source.PersonSet;
  TenseSet = Source.TenseSet;
  GenderSet = Source.GenderSet;
  Subrecord = Source.Subrecord;
  SecondSubrecord = Source.SecondSubrecord;
  Features = Source.Features;
  ExtraFeatures = Source.ExtraFeatures;
  GenderCase.Assign(Source.GenderCase);
}

void TZnaczenie::Reset() {
  // Built once, on the first call, and only read afterwards; Assign does the whole reset.
  static const TZnaczenie defaults;
  Assign(defaults);
}

std::string TZnaczenia::GetCaseCodes() const {
  std::string codes;
  for (int i = 0; i < Count(); ++i) codes = UnionChars(codes, Item(i)->CaseCodes, false);
  return codes;
}

TCharSet TZnaczenia::GetPersonSet() const {
  TCharSet persons;
  for (int i = 0; i < Count(); ++i) {
    const TZnaczenie& m = *Item(i);
    // The range test comes before the cast to a byte: without it a Person of -1 would enter the
    // set as 255 and 256 as 0.
    if (m.Person >= 0 && m.Person < 256) persons.Add(static_cast<unsigned char>(m.Person));
    persons = persons | m.PersonSet;
  }
  return persons;
}

// With weights 60, 50, 20 and 0, BestTier gives the class of the 60, TopTiers those of the 60 and
// the 50, and neither flag all four. With only 20 and 0, TopTiers gives the class of the 20 alone.
// BestTier wins when both flags are set.
TWordClassSet TZnaczenia::GetClassSetByWeight(bool TopTiers, bool BestTier) const {
  // Tiers A, B, C, D: weight above 50, 50, 1..49, 0 and below.
  std::array<TWordClassSet, 4> tiers;
  for (int i = 0; i < Count(); ++i) {
    const TZnaczenie& m = *Item(i);
    if (m.IsFromUserDictionary()) continue;
    const int tier = m.Weight > 50 ? 0 : m.Weight == 50 ? 1 : m.Weight > 0 ? 2 : 3;
    tiers[static_cast<std::size_t>(tier)].Add(m.ClassCode);
  }
  if (BestTier) {
    for (const TWordClassSet& tier : tiers)
      if (!tier.Empty()) return tier;
    return {};
  }
  if (TopTiers) {
    const TWordClassSet top = tiers[0] | tiers[1];
    if (!top.Empty()) return top;
    return tiers[2].Empty() ? tiers[3] : tiers[2];
  }
  return tiers[0] | tiers[1] | tiers[2] | tiers[3];
}

namespace {

bool WithoutSubrecordCode(TPartOfSpeech PartOfSpeech) {
  return PartOfSpeech == kPosNone || PartOfSpeech == kPosFeatureOnly || PartOfSpeech == kPosSeveral;
}

}  // namespace

std::string TZnaczenia::FindSubrecordCode(TPartOfSpeech PartOfSpeech) const {
  if (WithoutSubrecordCode(PartOfSpeech)) return {};
  for (int i = 0; i < Count(); ++i) {
    if (Item(i)->IsFromUserDictionary()) continue;
    std::string code = GetSubrecordCode(i, PartOfSpeech);
    if (!code.empty()) return code;
  }
  return {};
}

std::string TZnaczenia::GetSubrecordCode(int Index, TPartOfSpeech PartOfSpeech) const {
  const TZnaczenie* m = Item(Index);
  if (m == nullptr || WithoutSubrecordCode(PartOfSpeech)) return {};
  // Tested before the sub-records are read, so such a meaning gives "3" whatever codes its entry
  // holds, and even when it holds none.
  if (SourceLang == kLangPolish && PartOfSpeech == kPosNoun && m->ClassCode >= 181 &&
      m->ClassCode <= 188) {
    return "3";
  }
  const TTransSlownikPodrekordy& subrecords = m->Entry.Subrecords;
  for (int i = 0; i < subrecords.Count(); ++i) {
    const std::string& code = subrecords.Item(i)->ClassCode;
    if (PartOfSpeechOfCode(code, SourceLang, true, false, m->Entry.Headword) == PartOfSpeech)
      return code;
  }
  return {};
}

int TZnaczenia::IndexOfQualifier(std::string_view Text) const {
  if (Text.empty()) return -1;
  for (int i = 0; i < Count(); ++i)
    if (Item(i)->Entry.HeadTail.find(Text) != std::string::npos) return i;
  return -1;
}

int TZnaczenia::IndexOfSubrecordMarker(std::string_view TagList) const {
  for (int i = 0; i < Count(); ++i) {
    const TTransSlownikPodrekordy& subrecords = Item(i)->Entry.Subrecords;
    for (int s = 0; s < subrecords.Count(); ++s) {
      const std::string& marker = subrecords.Item(s)->SpecialCode;
      if (!marker.empty() && IsInTagList(marker, TagList)) return i;
    }
  }
  return -1;
}

int TZnaczenia::IndexOfReflexiveSubrecord() const {
  for (int i = 0; i < Count(); ++i) {
    const TTransSlownikPodrekordy& subrecords = Item(i)->Entry.Subrecords;
    for (int s = 0; s < subrecords.Count(); ++s)
      if (subrecords.Item(s)->Reflexive) return i;
  }
  return -1;
}

int TZnaczenia::IndexOfClass(const TWordClassSet& Classes) const {
  for (int i = 0; i < Count(); ++i)
    if (Classes.Contains(Item(i)->ClassCode)) return i;
  return -1;
}

void TZnaczenia::KeepClasses(const TWordClassSet& Classes) {
  // Backwards, because a deletion shifts only the items behind it, which have been checked
  // already.
  for (int i = Count() - 1; i >= 0; --i)
    if (!Classes.Contains(Item(i)->ClassCode)) Delete(i);
}

void TZnaczenia::SetWeights(int Weight, int KeepIndex) {
  // A KeepIndex outside the list, such as -1, spares no meaning.
  for (int i = 0; i < Count(); ++i)
    if (i != KeepIndex) Item(i)->Weight = Weight;
}

void TZnaczenia::DeleteSubrecords(
    const std::function<bool(const TZnaczenie&, const TTransSlownikPodrekord&)>& Keep,
    bool KeepFirstWhenNone) {
  bool keptAny = false;
  for (int m = Count() - 1; m >= 0; --m) {
    TZnaczenie& meaning = Get(m);
    TTransSlownikPodrekordy& subrecords = meaning.Entry.Subrecords;
    for (int s = subrecords.Count() - 1; s >= 0; --s) {
      // Keep is asked first, so the fallback matters only for a rejected sub-record. It can apply
      // only at the last step of the walk, when keptAny already covers all the others: if Keep
      // rejects everything in two meanings of two sub-records each, the second meaning goes and
      // the first keeps its first sub-record.
      if (Keep(meaning, *subrecords.Item(s)) || (KeepFirstWhenNone && m == 0 && s == 0 && !keptAny))
        keptAny = true;
      else
        subrecords.Delete(s);
    }
    // This also removes a meaning that had no sub-records to begin with; if that is the first one,
    // the fallback has nothing to hold on to and the list can end up empty.
    if (subrecords.Count() == 0) Delete(m);
  }
}

// SecondFirst must be a strict order: if it held for a pair both ways round, the passes would
// never end. With "second is heavier", weights 20, 50, 60 become 50, 60, 20, then 60, 50, 20, and
// a third pass swaps nothing.
void BubbleMeanings(TZnaczenia& Meanings,
                    const std::function<bool(const TZnaczenie&, const TZnaczenie&)>& SecondFirst) {
  for (bool swapped = true; swapped;) {
    swapped = false;
    for (int i = 0; i + 1 < Meanings.Count(); ++i) {
      if (SecondFirst(Meanings.Get(i), Meanings.Get(i + 1))) {
        Meanings.Move(i + 1, i);
        swapped = true;
      }
    }
  }
}

bool IsLowPriorityEntry(const TTransSlownikSlowo& Entry) {
  return Entry.Categories.Contains(kFeatLowPriority);
}

}  // namespace zendra
