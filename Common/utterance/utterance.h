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

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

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
  // nothing for a word in no group. Reset lets a language derive the group's
  // values afresh; the base does not use it.
  virtual void SetGroupHead(int I, bool Reset = false);
  // Whether word I satisfies one item of a collocation pattern: a named
  // position ("P", "S", "ger$", "inf$", ...; exact case), "W:" (any case)
  // before an item, or else a comma list of lemmas with character 137 for a
  // blank and without homonym digits ("look\x89after,mind"). False for a word
  // that does not exist.
  virtual bool MatchesPatternItem(int I, const std::string& Item);
  // The words First..Last around headword I in which an item of range kind
  // Kind (0..19) is looked for; -1, -1 when the kind has no range here, for
  // any other kind and for a headword that does not exist.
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
  // The written target text of the words: no blank before a closing mark
  // (, . ; : ? ! or the trailing text's first), no two blanks in a row; a
  // French target keeps its blanks before the high marks.
  void AdjustPunctuation();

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

  // --- Texts: lists are tag lists "<w1><w2>"; StripDigits drops the form's
  // trailing digits ("that4" is tested as "that") ---
  bool FormIs(int I, std::string_view Word, bool IgnoreCase = false, bool StripDigits = false);
  // Some blank-separated part of the form (a word may be a phrase) is listed.
  bool FormPartInList(int I, std::string_view List, bool IgnoreCase = false,
                      bool StripDigits = false);
  // The trimmed form up to its first blank is listed.
  bool FirstFormPartInList(int I, std::string_view List, bool IgnoreCase = false,
                           bool StripDigits = false);
  // The forms of the N words from I on, joined by single blanks, are listed
  // (exact); words past the end give empty forms, so the phrase is padded.
  bool PhraseInList(int I, int N, std::string_view List);
  // Word I + k has the form Forms[k] for every k; false when one of the
  // words does not exist.
  bool FormsAre(int I, std::span<const std::string_view> Forms);
  bool FormsAre(int I, std::initializer_list<std::string_view> Forms) {
    return FormsAre(I, std::span<const std::string_view>(Forms.begin(), Forms.size()));
  }
  bool LemmaInList(int I, std::string_view List);
  bool LemmaIs(int I, std::string_view Word);
  // The source language's category dictionary lists the lemma under
  // Category ("time$").
  bool LemmaInCategory(int I, std::string_view Category);
  // Text occurs in the Before text of word I or the After text of word I - 1
  // (TextAfterContains: After of I, Before of I + 1). No word test: a
  // missing word has empty texts.
  bool TextBeforeContains(int I, std::string_view Text);
  bool TextAfterContains(int I, std::string_view Text);
  // Text occurs in the last word's After text or in the trailing text.
  bool TrailingTextContains(std::string_view Text);

  // --- Features (numbers above 231 are never set) ---
  bool HasFeature(int I, int N);
  bool HasAllFeatures(int I, const TWordFeatureSet& Set);
  bool HasAnyFeature(int I, const TWordFeatureSet& Set);
  // Part of a compound split at its hyphens (160), its first part (161).
  bool IsCompoundPart(int I);
  bool IsCompoundStart(int I);
  // The last part of the compound word I belongs to, walking forward from
  // I; I itself for a word that is no compound part.
  int CompoundEnd(int I);

  // --- Scans: one word at a time from I (towards the start when Backward),
  // they return the first index where the condition fails, which may lie
  // outside the word list ---
  // Skip* move while the word matches.
  int SkipPartsOfSpeech(int I, TPartOfSpeechSet Mask, bool Backward = false);
  int SkipClasses(int I, const TWordClassSet& Classes, bool Backward = false);
  int SkipFormsInList(int I, std::string_view List, bool Backward = false);
  // ScanTo* move while the word exists and does not match.
  int ScanToPartOfSpeech(int I, TPartOfSpeechSet Mask, bool Backward = false);
  int ScanToClass(int I, const TWordClassSet& Classes, bool Backward = false);
  int ScanToFormInList(int I, std::string_view List, bool IgnoreCase = false,
                       bool StripDigits = false, bool Backward = false);
  int ScanToLemmaInList(int I, std::string_view List, bool Backward = false);

  // --- Searches: the first word with a listed form, or -1 ---
  // First..Last ascending; -1 at once when Last < First.
  int FindFormInListBetween(int First, int Last, std::string_view List, bool IgnoreCase = false,
                            bool StripDigits = false);
  int FindFormInList(std::string_view List, bool IgnoreCase = false, bool StripDigits = false);
  // Within the clause of word I.
  int FindFormInListInClause(int I, std::string_view List, bool IgnoreCase = false,
                             bool StripDigits = false);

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
  bool InVerbGroup(int I);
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
