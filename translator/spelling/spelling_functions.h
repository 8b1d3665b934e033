// The spelling check's word test and suggestion candidates, without Qt: free
// functions over the dictionaries they are handed, so that a worker thread
// passes its own objects.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "configuration/setting_values.h"
#include "dictionaries/trans_slownik.h"
#include "dictionaries/word_form_dictionary.h"
#include "foundation/lang_types.h"

namespace zendra {

// The dictionaries a word is tested in, and the preferences the look-ups
// are prepared with (the settings object, or a thread's snapshot of it).
struct TSpellingDictionaries {
  TTransSlownik& User;
  TTransSlownikOdwolan& References;
  TTransSlownik& Main;
  const TSettingValues& Values;
};

// Whether Word (engine text of Lang) is known: a headword, a listed or
// rule-read form, a guessed base form, or (one character stripped per round)
// a shorter form of it is; a word stripped to nothing counts as known.
bool IsWordKnown(TSpellingDictionaries& Dictionaries, const std::string& Word, TLangIndex Lang,
                 bool SentenceStart);

// The look-up options of a spelling test: the user's preferences for Word,
// both capital-letter variants and both rule-search switches on.
void InitSpellingSearchOptions(const std::string& Word, bool SentenceStart,
                               const TSettingValues& Values, TZnajdzOpcje& Options);

// The run of letters of one kind (vowels or consonants) around Start
// (1-based): Start := its first position, Stop := the position after its
// last. At a character that is no letter, Stop := Start + 1.
void ClusterBounds(std::string_view Word, int& Start, int& Stop);

// Whether the clusters an edit at Pos (1-based) made or touched are in the
// tables of Lang; a language without tables accepts every candidate.
bool CandidateClustersValid(std::string_view Candidate, int Pos, TLangIndex Lang);

// The deletions, transpositions, insertions and substitutions of Word, in
// this order, that pass the cluster test, duplicates kept; nothing for a
// word under 2 characters.
void BuildSpellingCandidates(std::string_view Word, TLangIndex Lang,
                             std::vector<std::string>& List);

// Which suggestion sources to look in (ProponujZSU, ProponujZSG, ProponujZSO).
struct TSuggestionSources {
  bool User = true;
  bool Main = true;
  bool References = true;
};

// Whether Candidate is found in one of the sources, tried user, main,
// reference dictionary.
bool IsSuggestionFound(TSpellingDictionaries& Dictionaries, const TSuggestionSources& Sources,
                       const std::string& Candidate, bool SentenceStart);

}  // namespace zendra
