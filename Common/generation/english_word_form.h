// The English word-form request: the surface form of a dictionary translation
// (an English word or phrase, optionally followed by " *" and its class code)
// for the grammatical values of the source word.
//
// Everything here reads only constant tables and may run on any thread.
//
// Tense codes: 1 present simple, 2 past simple, 3 future (will), 4 conditional
// (would); 5-8 their continuous, 9-12 their perfect, 13-16 their perfect
// continuous; 30 imperative; 90 -ing form; 91 past participle; 92 gerund (an
// -ing form that takes a plural s); 93 perfect participle (having ...); 99
// infinitive. A tense below 1 is derived from the source verb form.
//
// Features read (numbers of TWordFeatureSet): 27 perfect, 28 continuous (with
// 79: tense 1), 61 negation, 66 independent possessive (mine), 68 "one "
// before the verb phrase, 69 the present simple uses the base form, 71
// emphatic do, 72 infinitive, 77 invariable noun, 78 no "to" before the
// infinitive, 79 adverb in -ly, 80 adverb in -ly and a verb in its -ing form,
// 146 possessive 's, 147 gerund, 148 noun in -ness or "being ", 206
// imperative, 208 and 209 passive voice. Group flag 7: a bare infinitive that
// takes do-support for negation and emphasis.
#pragma once

#include <string>
#include <string_view>

#include "foundation/grammar_features.h"
#include "foundation/word_classes.h"
#include "generation/group_flag_set.h"

namespace zendra {

// Res := the form. Number 2 is plural, anything else singular. Gender is in
// the Polish numbering 0-4 (0 he, 3 she, 1, 2 and 4 it); above 4 it takes
// altGender when that is 0-4, else 0. Person 1-6 (any other value counts as
// 3). The first character of caseCode, when it is '1'-'7' or 'A'-'F', is the
// case of a pronoun; without one a pronoun stays in its nominative ("we").
// voiceMark '%' asks for the passive voice. The entry's own class code, when
// it has one, decides the part of speech. A mark "÷÷", "÷" or '-' at the end
// of the entry is kept at the end of the result. An empty entry gives an
// empty result; no other request gives one.
void InflectEnglish(std::string_view entry, TPartOfSpeech partOfSpeech, int number, int altGender,
                    int gender, int person, int sourceVerbForm, int tense, std::string_view caseCode,
                    char voiceMark, const TWordFeatureSet& features,
                    const TGroupFlagSet& groupFlags, std::string& res);

// The verb phrase with its auxiliaries, negation and modal substitutes
// (can -> be able to outside the present). Res may come out empty (a tense
// code without a passive).
void EnglishVerbPhrase(std::string_view phrase, std::string_view code, int number, int gender,
                       int person, int sourceVerbForm, int tense, char voiceMark,
                       const TWordFeatureSet& features, const TGroupFlagSet& groupFlags,
                       std::string& res);

// The singular or plural of a noun, with the possessive for feature 146.
// Gender and groupFlags are not read. Res is empty for a plural that the noun
// does not have.
void EnglishNounForm(std::string_view word, std::string_view code, int number, int gender,
                     const TWordFeatureSet& features, const TGroupFlagSet& groupFlags,
                     std::string& res);

// The form of a pronoun or determiner (I, he, this, my, one's, oneself ...);
// caseChar '1' is the singular nominative, 'A' the plural nominative, and a
// character outside '1'-'7' and 'A'-'F' is no case: the nominative.
void EnglishPronounForm(std::string_view word, std::string_view code, int number, int gender,
                        int person, char caseChar, const TWordFeatureSet& features,
                        std::string& res);

// The comparative (degree 1) or superlative (degree 2) of an English adjective
// or adverb: "-er"/"-est" on a word of one syllable or of two ending in -y
// (sweeter, longest, happier, bigger), the irregular forms (better, worst),
// "more"/"most" before any other text, an adverb in -ly and a phrase. Any
// other degree gives the text unchanged.
std::string CompareEnglish(std::string_view text, TPartOfSpeech partOfSpeech, int degree);

// Head := s up to its first blank, rest := the remainder from that blank on;
// without a blank head = s and rest is empty. Both view s.
void SplitFirstWord(std::string_view s, std::string_view& head, std::string_view& rest);

}  // namespace zendra
