// The readings a word's dictionary look-up makes of the entries it finds:
// the steps both analysers share.
#pragma once

#include <cstdint>
#include <string>

#include "dictionaries/main_dictionary.h"
#include "dictionaries/word_form_dictionary.h"
#include "foundation/lang_types.h"
#include "utterance/meanings.h"

namespace zendra {

// The class code of the entry's first sub-record; empty without one.
std::string FirstSubrecordCode(const TTransSlownikSlowo& Entry);

// A new meaning of an entry: kind, lemma, entry index and a copy of the
// entry; the class still to be read.
TZnaczenie& AddEntryMeaning(TZnaczenia& Meanings, std::uint8_t Kind, const std::string& Lemma,
                            int EntryIndex, const TTransSlownikSlowo& Entry);
// Class and part of speech from the code of the entry's first sub-record.
void ReadClassFromCode(TZnaczenie& Meaning, TLangIndex Lang);
// Class (and secondary class) from a word-form reference, the part of
// speech of that class.
void ReadClassFromReference(TZnaczenie& Meaning, const TOdwolanie& Reference, TLangIndex Lang);
// A meaning of the base form a word-form reference leads to: its class and
// weight are the reference's.
TZnaczenie& AddReferenceMeaning(TZnaczenia& Meanings, std::uint8_t Kind,
                                const TOdwolanie& Reference, int EntryIndex,
                                const TTransSlownikSlowo& Entry, TLangIndex Lang);

// The translators' user dictionary holds Reference's base form: its first
// sub-record with the forms flag ("formy") whose part of speech (unknown
// codes as 13 with UnknownAs13) Reference's type can act as gives a meaning
// of the reference (AddReferenceMeaning). Whether it gave one.
bool AddUserFormsMeaning(TZnaczenia& Meanings, const TOdwolanie& Reference, TLangIndex Lang,
                         bool UnknownAs13);

// A user word with the forms flag: class and secondary class of the
// translators' word-form reference that leads back to its own lemma, when
// there is one.
void ReadClassFromOwnForms(TZnaczenie& Meaning);

// The readings of a search of the translators' word-form dictionary,
// copied: the look-ups made for each of them must not disturb the list
// being walked. Whether there are any.
bool CopyReferences(TZnajdzOpcje& Options, TOdwolania& References);
// Headword Key of Dictionary with plain options; nullptr when absent.
const TTransSlownikSlowo* FindPlainEntry(TTransSlownikGlowny& Dictionary, const std::string& Key,
                                         int& Index);

}  // namespace zendra
