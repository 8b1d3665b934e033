// TCustomWypowiedzenie: the language-neutral base of one utterance (a
// sentence, or a clause the paragraph splitter cut off). Each source
// language derives its utterance from it and owns its word list, returned by
// Words(). The utterance list creates and owns the utterances; the splitter
// fills positions, flags, texts and words; the translation thread then calls
// Analyse, Generate and RecordAnalysis once each, in that order.
//
// Every override of the three driving operations does its own work first
// and calls the base last (unless a stop was requested), so the utterances
// nested in its words are processed after it, depth first.
//
// An utterance belongs to the translation thread that owns its list.
#pragma once

#include <string>

#include "foundation/word_classes.h"
#include "utterance/feature_catalogue.h"
#include "utterance/word_class_set.h"
#include "utterance/word_list.h"

namespace zendra {

class TWypowiedzenia;

class TCustomWypowiedzenie {
 public:
  explicit TCustomWypowiedzenie(TWypowiedzenia* Owner);
  TCustomWypowiedzenie(const TCustomWypowiedzenie&) = delete;
  TCustomWypowiedzenie& operator=(const TCustomWypowiedzenie&) = delete;
  virtual ~TCustomWypowiedzenie() = default;

  TWypowiedzenia* const Owner;  // not owned; the thread's stop flag and the memories
  int StartPos = 0;             // 0-based source offset of the first character
  int EndPos = 0;               // just past the last character
  bool AfterCommaQuote = false;
  bool BeforeCommaQuote = false;
  bool AfterDoubleDash = false;
  std::string TraceText;
  // Found in the sentence archive: written out as ArchivedTranslation, no words.
  bool Archived = false;
  std::string SourceText;
  std::string ArchivedSource;
  std::string ArchivedTranslation;

  // --- Virtual operations, in slot order (I is a word index) ---
  virtual TCustomWypSlowa& Words() = 0;
  // Word I becomes the one word of its group with feature 193 (group head);
  // nothing for a word in no group.
  virtual void SetGroupHead(int I);
  // Collocation pattern items; the base knows no item and no range kind
  // (false; First and Last -1).
  virtual bool MatchesPatternItem(int I, const std::string& Item);
  virtual void PatternItemRange(int I, int Kind, int& First, int& Last);
  // The word list's trailing text holds "?".
  virtual bool IsQuestion(int I);
  // Word I is in a verbal group.
  virtual bool IsPredicateWord(int I);
  // The infinitive word I introduces; -1 none.
  virtual int FindInfinitive(int I) = 0;
  virtual bool IsVerbWord(int I) = 0;
  // The nominal group of word I ends in an adjective-like word.
  virtual bool IsAdjectivalGroup(int I) = 0;
  // A subject word for the clause of word I; -1 none.
  virtual int FindSubject(int I, bool Flag) = 0;
  // The base runs the same operation on every utterance nested in a word, in
  // word order; Mode (0 a full analysis) is passed on unchanged. The base
  // tests no stop flag.
  virtual void Analyse(int Mode);
  virtual void Generate();
  virtual void RecordAnalysis();

  // Word I read again as Form (a second look-up pass when the first finds
  // nothing): the lemma of its first meaning; a positive ClassCode given to
  // every meaning and to the word; a non-empty NewForm as its form. False,
  // and nothing changed, for an index out of range; false when neither pass
  // finds the form (the meanings are gone then).
  bool LookUpWordAs(int I, const std::string& Form, int ClassCode, const std::string& NewForm);
  // The head of word I's nominal group: the first word before the group's
  // last with feature 193, else the last word; I itself outside nominal groups.
  int GroupHeadOf(int I);
  // Polish target only: a preposition before a word that needs it gets its
  // vowel form ("w" -> "we"), in the letter case it was found in.
  void VocalizePrepositions();

  // Text occurs in the last word's After text or in the trailing text.
  bool TrailingTextContains(std::string_view Text);
  bool InVerbGroup(int I);

  // --- Word queries: every test on a word that does not exist is false ---
  bool IsWordIndex(int I);
  // The last word, or past it.
  bool IsLastWord(int I);
  bool ClassIn(int I, const TWordClassSet& Classes);
  bool ClassIs(int I, int C);
  bool SavedClassIn(int I, const TWordClassSet& Classes);
  bool SavedClassIs(int I, int C);
  // The class the verb scan started from (InitialClass).
  bool VerbScanClassIs(int I, int C);
  bool PartOfSpeechIn(int I, TPartOfSpeechSet Mask);
  bool PartOfSpeechIs(int I, int P);
  // Some part of speech the word's class can act as, in the source language.
  bool MayBePartOfSpeechIn(int I, TPartOfSpeechSet Mask);
  bool MayBePartOfSpeech(int I, int P);
  bool FormInList(int I, std::string_view List, bool IgnoreCase = false, bool StripDigits = false);
  bool ClassInExceptForms(int I, const TWordClassSet& Classes, std::string_view List,
                          bool IgnoreCase = false, bool StripDigits = false);

  // --- Clauses: a clause starts at word 0 and at every word with feature 40 ---
  bool StartsClause(int I);
  // True on the last two words of a clause: it tests the word after I
  // against the end, which the rule passes depend on.
  bool EndsClause(int I);
  // The clause of word I; -1, -1 when word I does not exist.
  void GetClauseBounds(int I, int& First, int& Last);
  int ClauseStartOf(int I);
  int ClauseEndOf(int I);
  // The clause bounds, with Last cut before the next subject group
  // (CutAtSubject) and at the first predicate word after I (CutAtPredicate).
  void GetElementBounds(int I, bool CutAtSubject, bool CutAtPredicate, int& First, int& Last);

  // --- Groups: a word in no group is in the word list's empty group ---
  bool InGroup(int I);
  bool InNounGroup(int I);
  bool InPlainNounGroup(int I);
  bool InPrepositionalGroup(int I);
  // A preposition followed by a word of a prepositional group.
  bool IsGroupPreposition(int I);
  // The first and last word of word I's group; I itself outside groups.
  int GroupStartOf(int I);
  int GroupEndOf(int I);
  bool IsGroupStart(int I);
  bool IsGroupEnd(int I);
  bool IsOneWordGroup(int I);
  bool IsNounGroupStart(int I);
  bool IsNounGroupEnd(int I);
  bool IsOneWordNounGroup(int I);
  bool IsVerbGroupStart(int I);
  bool GroupKindIs(int I, int K);
  bool GroupKindIn(int I, const TGroupKindSet& Kinds);
  bool IsGroupNumber(int G);
  bool GroupNumberHasFlags(int G, const TGroupFlagSet& Flags);
  bool GroupHasFlags(int I, const TGroupFlagSet& Flags);
  bool GroupHasFlag(int I, int F);
  // Word I's nominal group has one of the case codes ("1".."7", "A".."F");
  // FirstOnly tests only the group's first case code.
  bool GroupCaseIn(int I, std::string_view Cases, bool FirstOnly = false);
  bool GroupCaseAndGenderIn(int I, std::string_view Cases, const TCharSet& Genders);
  bool GroupCaseInGenderUnset(int I, std::string_view Cases);
  // The first word of the nearest group from word I (Backward: towards the
  // start) of a type in Types and a kind in Kinds (an empty set admits all),
  // groups that do not match jumped over whole; -1 when none, or when the
  // group found lies outside the clause (InClause). SkipOwnGroup starts just
  // outside word I's own group.
  int FindGroup(int I, const TGroupTypeSet& Types, const TGroupKindSet& Kinds, bool Backward,
                bool InClause, bool SkipOwnGroup);
  // FindGroup within the clause against Backward first, then along it.
  int FindGroupEitherSide(int I, const TGroupTypeSet& Types, const TGroupKindSet& Kinds,
                          bool Backward, bool SkipOwnGroup);
};

// Some word of the utterance, or of an utterance nested in one of its words,
// is translated from the dictionary and has more than one candidate.
bool AnyWordHasAlternatives(TCustomWypowiedzenie& Utterance);

}  // namespace zendra
