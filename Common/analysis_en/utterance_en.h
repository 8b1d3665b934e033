// TWypowiedzenieEn: an utterance with an English source, translated into
// Polish. It owns its English word list; the translation thread calls
// Analyse, Generate and RecordAnalysis once each. Every override ends with
// the base operation, which repeats it on the utterances nested in words.
#pragma once

#include <functional>

#include "analysis_en/pass_table.h"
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
  // Also derives the gender and number of word I's nominal group from it
  // (group_editing.cpp); Reset clears them first. Nothing for a word in no
  // nominal group.
  void SetGroupHead(int I, bool Reset = false) override;
  bool IsQuestion(int I) override;
  bool IsPredicateWord(int I) override;
  int FindInfinitive(int I) override;
  bool IsVerbWord(int I) override;
  bool IsAdjectivalGroup(int I) override;
  int FindSubject(int I, bool Extend) override;
  void Analyse(int Mode) override;
  void Generate() override;
  void RecordAnalysis() override;

  // The word list's group-change handler; only FirstWord is used. A group
  // with flag 0 given any kind but 11 turns the kind-16 nominal group (also
  // flagged 0) that ends right before it into kind 11, both losing flag 0;
  // a group of kind 27 takes the clause start (40) off its first word.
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

  // --- Group editing (group_editing.cpp) ---
  // Word I leaves the end of its nominal group (a group of it alone goes);
  // an adverb then outside groups, with a run of adverbs and coordinators
  // before it, joins the group after it when a preposition leads the run.
  void DetachAdverbFromNounGroup(int I);
  // An adjective (or -ed / -ing form of mark 1) outside groups joins the
  // nominal group after it, over "and"/"or" and a second adjective; else it
  // becomes a group of its own, kind 4 after a preposition, 17 otherwise.
  void AttachAdjectiveToNounGroup(int I);
  // Word I leaves its nominal group; from inside, the group splits in two,
  // each part headed by its last word.
  void RemoveWordFromNounGroup(int I);

  // --- Skips ---
  // Over adverbs from I. Starting at a comma, the run of adverbs after it
  // is passed only when another comma closes it (and the skip goes on past
  // that comma); otherwise I comes back.
  int SkipAdverbs(int I, bool Backward = false);

  // The Polish conjunction Text ("żeby" family, "że") fitted to the person
  // of the subject word Subject; Person receives that person.
  std::string ConjunctionForPerson(const std::string& Text, int Subject, int& Person);
  // Filters the meanings and builds the candidates of every word still to
  // be translated, after the sentence capital went to the first output word.
  void SelectFinalTranslations();
  // Appends one line picturing the analysis to TraceText: words, classes,
  // groups with their kinds and values, verb values, marks, clause starts.
  void WriteAnalysisTrace();

  // For tests and tools: Analyse runs only the pass rows 1..PassLimit (the
  // selection and the rest as usual), and calls OnPassDone after each row it
  // ran. Both are handed to the English utterances nested in words.
  int PassLimit = kEnglishPassCount;
  std::function<void(TWypowiedzenieEn&, const TPassRow&)> OnPassDone;

  // --- Rule passes, in the order of their first run (pass_table.h) ---
  void SuppressArticles();
  void NormaliseSpecialForms();
  void MarkMeasureCompounds();
  void SplitFixedPhrases();
  void ResolveContractions();
  void MergeReadingClasses();
  void ResolveLexicalAmbiguities();
  void ResolveParticles();
  void TagVerbForms();
  void ApplyDeterminerNumber();
  void VerbAfterTheseThose();
  void ResolveAdjectivePrepositionWords();
  void MarkPersonsAndTitles();
  void GroupNounPhrases();
  void MarkThatKindAndWeekdays();
  void ResolveAdverbialWords();
  void ResolveCombinedWordsInGroups();
  void ChooseReadingsOfCombinedWords();
  void RemoveVerbsFromNounGroups();
  void JoinWhatWithNoun();
  void JoinOneWithAdjective();
  void ResolvePronounForms();
  void MarkInfinitives();
  void BuildVerbGroups();
  void ResolveWeekdaysAndWhat();
  void MarkTimeAndAnimalNouns();
  void MarkSubjectGroups();
  void SetYouPersonAndGender();
  void CompleteVerbFeatures();
  void JoinBeHavePhrases();
  void JoinPhrasalVerbs();
  void DeriveVerbValencies();
  void MarkPostposedGroups();
  void MarkVerbObjects();
  void ClassifyInfinitives();
  void TransferObjectInfinitives();
  void TransferPretendTo();
  void ResolveQuestions();
  void SetArticleAndDegreeMarks();
  void ResolveQuantifiersAndParticles();
  void JoinTitlesAndNames();
  void DetachPassiveParticiples();
  void ReviseNounVerbReadings();
  void ResolveNegation();
  void ResolveConnectivesAndNationalities();
  void ResolveDatesAndClockTimes();
  void ResolveTimeNounsAndOf();
  void ResolveClauseComplements();
  void ChooseMeaningsOfParticiples();
  void ResolveRelativePronouns();
  void ResolveLinkingVerbs();
  void MarkEmbeddedClauses();
  void MarkSecondSubjects();
  void AgreeVerbsWithSubjects();
  void TransferConditionalAndPurposeClauses();
  void ShareCoordinatedVerbFeatures();
  void MarkAnimacyAndDeterminers();
  void InsertPronounBeforeWhat();
  void ChooseNounSenses();
  void ChooseAdjectivesAndPossessives();
  void ChooseVerbIdioms();
  void ChoosePrepositions();
  void ChooseAdverbParticles();
  void ChoosePassiveVerbs();
  void ApplyPassiveConstructions();
  void ChooseConjunctionsAndRelatives();
  void ApplyCollocationPatterns();
  void AssignGovernedCases();
  void MarkPredicatives();
  void PropagateCoordinatedKinds();
  void AssignGroupCases();
  void ResolveQuantities();
  void DropSubjectPronouns();
  void AdjustReportedTense();
  void MoveNegationFromThink();
  void ApplyLateLexicalRules();
  void ArrangeNounModifiers();
  void ApplyDashParticiples();
  void InsertRelativeCommas();
  void ChooseVerbAspect();
  void ApplyPleaseAllTitles();
  void TagConstructions();

  // Word I of the list as an English word (the empty word out of range).
  TWypSlowoEn& WordAt(int I) { return WordList_.GetWord(I); }

 private:
  // The owning thread was told to stop.
  bool StopRequested() const;
  // The rows 1..Last (at most PassLimit), each followed by the stop test;
  // false when a stop cut them short.
  bool RunPasses(int First, int Last);

  TWypSlowaEn WordList_;
};

// Makes utterance lists with an English source create TWypowiedzenieEn;
// called once at start-up, before any translation runs (explicitly: a
// registration nothing refers to would not be linked in).
void RegisterEnglishAnalyser();

}  // namespace zendra
