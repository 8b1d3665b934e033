// The choice of a word's reading among its meanings.
#include "foundation/word_classes.h"
#include "utterance/word.h"

namespace zendra {

namespace {

bool SelectsNoMeaning(TPartOfSpeech PartOfSpeech) {
  return PartOfSpeech == kPosNone || PartOfSpeech == kPosSeveral;
}

// A class may act as several parts of speech, so the test is on a bit mask. The code is validated
// before the cast to TWordClass.
bool ClassActsAs(int ClassCode, TPartOfSpeech PartOfSpeech, TLangIndex Lang) {
  return TWordClassSet::IsValid(ClassCode) &&
         (PartsOfSpeechOfClass(static_cast<TWordClass>(ClassCode), Lang) &
          PartOfSpeechBit(PartOfSpeech)) != 0;
}

}  // namespace

// The selected meaning is the one at index 0, so selecting means moving it there and taking it
// over. An index out of range drops back to the plain text of Form.
void TCustomWypSlowo::SelectMeaning(int Index, bool KeepClass) {
  if (Index < 0 || Index >= Meanings.Count()) {
    ResetToText(Form);
    return;
  }
  if (Index > 0) Meanings.Move(Index, 0);
  TakeOverFirstMeaning(KeepClass);
}

bool TCustomWypSlowo::SelectMeaningOfPartOfSpeech(TPartOfSpeech PartOfSpeech) {
  if (SelectsNoMeaning(PartOfSpeech)) return false;
  for (int i = 0; i < Meanings.Count(); ++i) {
    const TZnaczenie& m = Meanings.Get(i);
    if (!ClassActsAs(m.ClassCode, PartOfSpeech, Context.SourceLang)) continue;
    Lemma = m.Lemma;
    const auto code = static_cast<TWordClass>(m.ClassCode);
    // A class that covers several parts of speech is narrowed to the requested one; a class with a
    // single part of speech is taken as it is.
    if (PartOfSpeechOfClass(code, Context.SourceLang) == kPosSeveral) {
      SetClass(NarrowClassToPartOfSpeech(code, PartOfSpeech, Context.SourceLang));
    } else {
      SetClass(m.ClassCode);
    }
    SetSecondaryClass(m.SecondaryClass);
    // The move comes last because m refers to the entry at i, and its fields must be read before
    // the order changes.
    Meanings.Move(i, 0);
    MeaningApplied = 1;
    return true;
  }
  return false;
}

bool TCustomWypSlowo::SelectMeaningOfLemma(std::string_view Lemma, bool KeepClass) {
  for (int i = 0; i < Meanings.Count(); ++i) {
    if (Meanings.Get(i).Lemma == Lemma) {
      SelectMeaning(i, KeepClass);
      return true;
    }
  }
  return false;
}

bool TCustomWypSlowo::SelectMeaningOfClass(const TWordClassSet& Classes, bool KeepClass) {
  const int i = Meanings.IndexOfClass(Classes);
  if (i < 0) return false;
  SelectMeaning(i, KeepClass);
  return true;
}

// Changes only the ClassCode of the meanings. Their PartOfSpeech, which
// DeleteMeaningsOfPartOfSpeech compares, and the word's current class stay as they were.
void TCustomWypSlowo::RecodeMeaningClasses(const TWordClassSet& Classes, int NewClass) {
  for (int i = 0; i < Meanings.Count(); ++i) {
    TZnaczenie& m = Meanings.Get(i);
    if (Classes.Contains(m.ClassCode)) m.ClassCode = NewClass;
  }
}

bool TCustomWypSlowo::HasMeaningOfPartOfSpeech(TPartOfSpeech PartOfSpeech) const {
  for (int i = 0; i < Meanings.Count(); ++i)
    if (ClassActsAs(Meanings.Get(i).ClassCode, PartOfSpeech, Context.SourceLang)) return true;
  return false;
}

void TCustomWypSlowo::DeleteMeaningsOfPartOfSpeech(TPartOfSpeech PartOfSpeech) {
  if (SelectsNoMeaning(PartOfSpeech)) return;
  bool deleted = false;
  // Runs from the end so that a deletion does not shift the indices still to be visited.
  for (int i = Meanings.Count() - 1; i >= 0; --i) {
    if (Meanings.Get(i).PartOfSpeech != PartOfSpeech) continue;
    Meanings.Delete(i);
    deleted = true;
    // Index 0 held the selected meaning; without it the word has to take over the new first one,
    // which happens below.
    if (i == 0) MeaningApplied = 0;
  }
  // The collected senses may have belonged to a deleted meaning's entry.
  if (deleted) Senses.clear();
  if (MeaningApplied == 0) ApplyFirstMeaning(false);
}

bool TCustomWypSlowo::MeaningFitsTextProfile(int Index) const {
  const TCharSet& domains = Context.Settings().ActiveDomains;
  const TTransSlownikPodrekordy& subrecords = Meanings.Get(Index).Entry.Subrecords;
  for (int s = 0; s < subrecords.Count(); ++s) {
    const TTransSlownikZnaczenia& senses = subrecords.Item(s)->Meanings;
    for (int k = 0; k < senses.Count(); ++k)
      if (!(senses.Item(k)->Qualifiers & domains).Empty()) return true;
  }
  return false;
}

void TCustomWypSlowo::MoveUserMeaningsOutsideProfileLast() {
  // Only the leading run of user meanings is moved; the first other meaning, or one that fits the
  // profile, ends it. The count n bounds the loop when no meaning would end it.
  for (int n = Meanings.Count(); n > 0; --n) {
    if (!Meanings.Get(0).IsFromUserDictionary() || MeaningFitsTextProfile(0)) break;
    Meanings.Move(0, Meanings.Count());
  }
}

}  // namespace zendra
