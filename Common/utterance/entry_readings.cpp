/*
 * Turns dictionary entries and word-form references into meanings appended to the caller's list. A
 * meaning first receives its own copy of the entry; its class then comes either from that copy's
 * first sub-record or from the reference that led to it. Word-form searches leave their hits in
 * the References list of the dictionary object, so hits are walked or copied before another
 * search.
 */
#include "utterance/entry_readings.h"

#include "dictionaries/dictionary_set.h"
#include "foundation/word_classes.h"

namespace zendra {

std::string FirstSubrecordCode(const TTransSlownikSlowo& Entry) {
  const TTransSlownikPodrekord* first = Entry.Subrecords.Item(0);
  return first ? first->ClassCode : std::string();
}

TZnaczenie& AddEntryMeaning(TZnaczenia& Meanings, std::uint8_t Kind, const std::string& Lemma,
                            int EntryIndex, const TTransSlownikSlowo& Entry) {
  TZnaczenie& m = Meanings.Get(Meanings.Add());
  m.DictionaryKind = Kind;
  m.Lemma = Lemma;
  m.EntryIndex = EntryIndex;
  // ReadClassFromCode works on this copy, so the entry must be in place before the class is read.
  m.Entry.Assign(Entry);
  return m;
}

void ReadClassFromCode(TZnaczenie& Meaning, TLangIndex Lang) {
  const std::string code = FirstSubrecordCode(Meaning.Entry);
  Meaning.PartOfSpeech = PartOfSpeechOfCode(code, Lang, false, false, Meaning.Entry.Headword);
  Meaning.ClassCode = ClassOfCode(code, Lang, false, false, Meaning.Entry.Headword);
}

void ReadClassFromReference(TZnaczenie& Meaning, const TOdwolanie& Reference, TLangIndex Lang) {
  Meaning.ClassCode = Reference.TypeCode;
  Meaning.SecondaryClass = Reference.SubtypeCode;
  Meaning.PartOfSpeech = PartOfSpeechOfClass(Reference.TypeCode, Lang);
}

TZnaczenie& AddReferenceMeaning(TZnaczenia& Meanings, std::uint8_t Kind,
                                const TOdwolanie& Reference, int EntryIndex,
                                const TTransSlownikSlowo& Entry, TLangIndex Lang) {
  TZnaczenie& m = AddEntryMeaning(Meanings, Kind, Reference.Target, EntryIndex, Entry);
  ReadClassFromReference(m, Reference, Lang);
  m.Weight = Reference.Weight;
  return m;
}

bool AddUserFormsMeaning(TZnaczenia& Meanings, const TOdwolanie& Reference, TLangIndex Lang,
                         bool UnknownAs13) {
  int index = 0;
  TTransSlownikGlowny& user = TransUserDictionary();
  if (!user.FindHeadword(Reference.Target, index)) return false;
  const TTransSlownikSlowo& entry = user.GetEntry(index);
  // One class may act as several parts of speech, hence a bit mask. If it allows 1 and 3 and the
  // sub-records read as 2 and 3, both with forms, the first is passed over and the second matches.
  const TPartOfSpeechSet canAct = PartsOfSpeechOfClass(Reference.TypeCode, Lang);
  for (int s = 0; s < entry.Subrecords.Count(); ++s) {
    const TTransSlownikPodrekord& sub = *entry.Subrecords.Item(s);
    const TPartOfSpeech p = PartOfSpeechOfCode(sub.ClassCode, Lang, UnknownAs13, false);
    if (sub.UserInfo.Forms && (canAct & PartOfSpeechBit(p)) != 0) {
      // The matching sub-record only decides that a meaning is added; the class still comes from
      // the reference, and the whole entry is copied.
      AddReferenceMeaning(Meanings, DictKindUser, Reference, index, entry, Lang);
      return true;
    }
  }
  return false;
}

void ReadClassFromOwnForms(TZnaczenie& Meaning) {
  int at = 0;
  TTransSlownikOdwolan& forms = TransReferenceDictionary();
  if (!forms.LookUpForm(Meaning.Lemma, at)) return;
  for (int r = 0; r < forms.References.Count(); ++r) {
    const TOdwolanie& reference = *forms.References.At(r);
    // A form can lead to several base forms: for lemma "saw", a reference to "see" is skipped and
    // one to "saw" is taken. Without a match the class read earlier stays.
    if (reference.Target != Meaning.Lemma) continue;
    Meaning.ClassCode = reference.TypeCode;
    Meaning.SecondaryClass = reference.SubtypeCode;
    return;
  }
}

bool CopyReferences(TZnajdzOpcje& Options, TOdwolania& References) {
  TTransSlownikOdwolan& forms = TransReferenceDictionary();
  // Cleared first, so a failed search yields an empty list, not the caller's old references.
  References.Clear();
  if (forms.FindReferences(Options)) References.Assign(forms.References);
  return References.Count() > 0;
}

const TTransSlownikSlowo* FindPlainEntry(TTransSlownikGlowny& Dictionary, const std::string& Key,
                                         int& Index) {
  TZnajdzOpcje options;
  InitPlainSearchOptions(Key, false, options);
  // On failure Index keeps the caller's value.
  if (!Dictionary.Find(options)) return nullptr;
  Index = options.FoundIndex;
  return &Dictionary.ReadEntry(Index);
}

}  // namespace zendra
