// Meanings: the dictionary readings of one word. A meaning keeps its own copy
// of the entry it came from, with the sub-records and senses the later
// selections read, and the grammatical values of the reading.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "dictionaries/entry_parser.h"
#include "dictionaries/trans_slownik.h"
#include "foundation/char_set.h"
#include "foundation/grammar_features.h"
#include "foundation/lang_types.h"
#include "foundation/word_classes.h"
#include "utterance/item_list.h"
#include "utterance/word_class_set.h"

namespace zendra {

// DictionaryKind of a meaning that no dictionary gave.
inline constexpr std::uint8_t kMeaningWithoutDictionary = 9;

class TZnaczenie {
 public:
  TZnaczenie() = default;
  TZnaczenie(const TZnaczenie&) = delete;
  TZnaczenie& operator=(const TZnaczenie&) = delete;

  // Owned copy of the dictionary entry of the reading.
  TTransSlownikSlowo Entry{DictKindWordLists};
  // 0 main, 2 user, 3 auxiliary dictionary; kMeaningWithoutDictionary none.
  std::uint8_t DictionaryKind = kMeaningWithoutDictionary;
  int EntryIndex = -1;  // in its dictionary; -1 none
  // 50 neutral, above preferred, below dispreferred, 0 and below lowest.
  int Weight = 50;
  std::string Lemma;
  int ClassCode = -1;
  int SecondaryClass = 255;  // 255 none
  TPartOfSpeech PartOfSpeech = kPosNone;
  int Gender = -1;
  std::string CaseCodes;  // a case string: "1".."7", "A".."F"
  int Number = -1;
  int Person = 0;
  int Tense = 0;
  TCharSet PersonSet;
  TCharSet TenseSet;
  TCharSet GenderSet;
  int Subrecord = -1;             // sub-record of Entry chosen for the word; -1 none
  int SecondSubrecord = -1;       // a second sub-record whose senses also translate
  TWordFeatureSet Features;       // given to the word when the meanings are prepared
  TWordFeatureSet ExtraFeatures;  // given when its meaning features are derived
  TRodzajCasus GenderCase;

  // Every field, Entry and GenderCase copied into this meaning's own objects;
  // with SubrecordLimit >= 0 only the first that many of the entry's
  // sub-records.
  void Assign(const TZnaczenie& Source, int SubrecordLimit = -1);
  // The defaults above.
  void Reset();

  bool IsFromMainDictionary() const { return DictionaryKind == DictKindMain; }
  bool IsFromUserDictionary() const { return DictionaryKind == DictKindUser; }
  bool IsFromDictionaryKind3() const { return DictionaryKind == DictKindAuxiliary; }
  bool IsPreferred() const { return Weight > 50; }
  bool IsDispreferred() const { return Weight < 50; }
};

// The meanings of a word, in order of preference once the selections ran.
// Indexes out of range give the empty meaning, false, -1 or no effect.
class TZnaczenia : public TItemList<TZnaczenie> {
 public:
  // SourceLang is the source language of the utterance: it decides the
  // sub-record codes of the Polish form classes.
  explicit TZnaczenia(TLangIndex SourceLang) : SourceLang(SourceLang) {}

  const TLangIndex SourceLang;

  // The case-code characters of all meanings, each once, in order of first
  // occurrence.
  std::string GetCaseCodes() const;
  // Every meaning's Person (0 too) and PersonSet.
  TCharSet GetPersonSet() const;
  // The class codes of the meanings not from a user dictionary, in weight
  // tiers A (above 50), B (50), C (1..49), D (0 and below). BestTier: the
  // first tier that is not empty. TopTiers: A and B together, else C, else D.
  // Neither: all tiers.
  TWordClassSet GetClassSetByWeight(bool TopTiers, bool BestTier) const;
  // The first code GetSubrecordCode gives over the meanings in order,
  // skipping user-dictionary meanings; empty for parts of speech 13..15.
  std::string FindSubrecordCode(TPartOfSpeech PartOfSpeech) const;
  // The class code of the first sub-record of meaning Index whose code has
  // that part of speech; for a Polish source, part of speech 0 and a meaning
  // of class 181..188, "3". Empty for parts of speech 13..15, an invalid
  // index or no such sub-record.
  std::string GetSubrecordCode(int Index, TPartOfSpeech PartOfSpeech) const;
  // The first meaning whose entry's qualifier text (HeadTail) contains Text;
  // -1 when none or Text is empty.
  int IndexOfQualifier(std::string_view Text) const;
  // The first meaning with a sub-record whose special code is an item of the
  // tag list; -1 when none.
  int IndexOfSubrecordMarker(std::string_view TagList) const;
  // The first meaning with a reflexive sub-record; -1 when none.
  int IndexOfReflexiveSubrecord() const;
  int IndexOfClass(const TWordClassSet& Classes) const;
  bool HasClass(const TWordClassSet& Classes) const { return IndexOfClass(Classes) >= 0; }
  // Deletes every meaning whose class is not in the set.
  void KeepClasses(const TWordClassSet& Classes);
  // Gives every meaning but the one at KeepIndex the weight.
  void SetWeights(int Weight, int KeepIndex);
  // Walks the meanings and their sub-records from the last to the first and
  // deletes every sub-record that Keep (meaning, sub-record) rejects, and
  // every meaning left without sub-records. With KeepFirstWhenNone the
  // first sub-record of the first meaning stays when nothing after it did.
  void DeleteSubrecords(
      const std::function<bool(const TZnaczenie&, const TTransSlownikPodrekord&)>& Keep,
      bool KeepFirstWhenNone);
};

// Stable bubble passes over neighbouring meanings, repeated until one swaps
// nothing: meaning i + 1 goes before meaning i wherever SecondFirst (meaning
// i, meaning i + 1) holds.
void BubbleMeanings(TZnaczenia& Meanings,
                    const std::function<bool(const TZnaczenie&, const TZnaczenie&)>& SecondFirst);

// The entry carries semantic category 2, which "LOWPRIOR" sets: a reading
// the exact look-up pass does not take.
bool IsLowPriorityEntry(const TTransSlownikSlowo& Entry);

}  // namespace zendra
