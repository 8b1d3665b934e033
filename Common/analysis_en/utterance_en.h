// TWypowiedzenieEn: an utterance with an English source, translated into
// Polish. It owns its English word list; the translation thread calls
// Analyse, Generate and RecordAnalysis once each. Every override ends with
// the base operation, which repeats it on the utterances nested in words.
#pragma once

#include "analysis_en/word_list_en.h"
#include "utterance/utterance.h"
#include "utterance/utterance_list.h"

namespace zendra {

class TWypowiedzenieEn : public TCustomWypowiedzenie {
 public:
  // Owner may be null (an utterance on its own, with default options).
  explicit TWypowiedzenieEn(TWypowiedzenia* Owner);
  ~TWypowiedzenieEn() override;

  // --- Virtual operations, in slot order ---
  TWypSlowaEn& Words() override;
  void SetGroupHead(int I) override;
  bool IsQuestion(int I) override;
  bool IsPredicateWord(int I) override;
  int FindInfinitive(int I) override;
  bool IsVerbWord(int I) override;
  bool IsAdjectivalGroup(int I) override;
  int FindSubject(int I, bool Extend) override;
  void Analyse(int Mode) override;
  void Generate() override;
  void RecordAnalysis() override;

  // The word list's group-change handler; only FirstWord is used.
  void GroupKindChanged(TCustomWypSlowa& Sender, int GroupIndex, int FirstWord);

  // --- English word tests (an index outside the list is false) ---
  // Class 21, 28, 29 or 53, or -ed mark 1, or -ing mark 1.
  bool IsAdjectiveLike(int I);
  // Operator mark, class 31, 32, 35 or 52, one of features 27..32, or class
  // 51 with -ed mark 2.
  bool IsVerbLike(int I);
  // One of features 33..38 (the auxiliary side of a link).
  bool HasAuxiliaryLink(int I);
  // One of features 27..32 (the verb side of a link).
  bool HasVerbLink(int I);
  // For some k in 0..5 word A has feature 27+k and word B feature 33+k.
  bool SameLink(int A, int B);

  // --- Clause searches ---
  // The nearest predicate word at or before I in I's clause, else the first
  // one after I in it; -1 when none.
  int FindPredicateWordInClause(int I);
  // The first word of I's clause with an auxiliary link; -1 when none.
  int FirstLinkedAuxiliaryInClause(int I);
  // The first word from I on with a verb link and no auxiliary link; -1.
  int NextLinkedVerb(int I);
  // The verb an auxiliary I governs (NextLinkedVerb), else I.
  int MainVerbOfAuxiliary(int I);
  // MainVerbOfAuxiliary of FindPredicateWordInClause (I); -1 when none.
  int FindMainPredicateVerb(int I);

  // --- Skips ---
  // Over adverbs from I. Starting at a comma, the run of adverbs after it
  // is passed only when another comma closes it (and the skip goes on past
  // that comma); otherwise I comes back.
  int SkipAdverbs(int I, bool Backward = false);

  // The Polish conjunction Text ("żeby" family, "że") fitted to the person
  // of the subject word Subject; Person receives that person.
  std::string ConjunctionForPerson(const std::string& Text, int Subject, int& Person);

  // Word I of the list as an English word (the empty word out of range).
  TWypSlowoEn& WordAt(int I) { return WordList_.GetWord(I); }

 private:
  TWypSlowaEn WordList_;
};

// Makes utterance lists with an English source create TWypowiedzenieEn;
// called once at start-up, before any translation runs.
void RegisterEnglishAnalyser();

}  // namespace zendra
