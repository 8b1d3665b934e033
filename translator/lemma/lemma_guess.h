// Base forms of words that the word-form reference dictionary does not list
// as they stand: a Polish verb, participle, comparative, adverb or relational
// adjective, or an English verb form, plural, possessive, comparative or
// adverb. Each guess cuts an ending by rule and confirms the candidate in the
// reference dictionary it is handed, keeping in its reference list only the
// readings of the types the rule expects, retyped to the form they stand
// for, so that a caller can read the form's grammar from the list.
//
// The functions use no global dictionary: a worker thread hands its own.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "dictionaries/word_form_dictionary.h"
#include "foundation/char_set.h"

namespace zendra {

// Lemma := the base form of the first reading of Candidate (a plain look-up,
// VariantFlag its first case variant) whose type is in Allowed; empty when
// none. The other readings are dropped from References.References and the
// kept ones get the type NewType unless it is 0.
void LookUpFormOfTypes(TTransSlownikOdwolan& References, const std::string& Candidate,
                       std::string& Lemma, bool VariantFlag, std::uint8_t NewType,
                       const TCharSet& Allowed);

// The Polish base form of Word, empty when no rule is confirmed. NoPrefix
// leaves out everything after the ending rules (prefixes, comparatives,
// adverbs, relational adjectives, "naj" and "nie").
void GuessPolishLemma(TTransSlownikOdwolan& References, std::string_view Word, bool VariantFlag,
                      bool NoPrefix, std::string& Lemma);

// The English base form of Word, by the first ending it has ("ing", "'s",
// "s'", "s", "ed", "er", "est", "ly"); empty when none is confirmed.
void GuessEnglishLemma(TTransSlownikOdwolan& References, std::string_view Word, bool VariantFlag,
                       std::string& Lemma);

// A Polish participle read through the form its first matching participle
// rule makes: References.References keeps the readings of the rule's type,
// retyped and given Word as their form. Whether any is left.
bool GuessParticipleLemma(TTransSlownikOdwolan& References, std::string_view Word);

}  // namespace zendra
