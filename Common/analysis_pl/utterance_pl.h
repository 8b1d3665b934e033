// TWypowiedzeniePl: an utterance with a Polish source, translated into
// English. It owns its Polish word list; the translation thread calls
// Analyse, Generate and RecordAnalysis once each. Every override ends with
// the base operation, which repeats it on the utterances nested in words.
#pragma once

#include <functional>

#include "analysis_pl/pass_table.h"
#include "analysis_pl/word_list_pl.h"
#include "utterance/utterance.h"
#include "utterance/utterance_list.h"
#include "utterance/word_class_set.h"

namespace zendra {

class TWypowiedzeniePl : public TCustomWypowiedzenie {
 public:
  // Owner may be null (an utterance on its own, with default options).
  explicit TWypowiedzeniePl(TWypowiedzenia* Owner);
  ~TWypowiedzeniePl() override;

  // Classes that agree like adjectives (150..170), the passive (150..160)
  // and the active (161..170) adjectival participles; set at the start of
  // every analysis.
  TWordClassSet ParticipleClasses;
  TWordClassSet PassiveParticipleClasses;
  TWordClassSet ActiveParticipleClasses;

  // --- Virtual operations, in slot order ---
  TWypSlowaPl& Words() override;
  int FindInfinitive(int I) override;
  bool IsVerbWord(int I) override;
  bool IsAdjectivalGroup(int I) override;
  int FindSubject(int I, bool Extend) override;
  // The participle sets; unless the translation mode is 5, 6 or 7 the pass
  // rows; the final choice; then the nested utterances. A stop request ends
  // it at once. An utterance without words only analyses the nested ones.
  void Analyse(int Mode) override;
  // Output texts, punctuation spacing (not in modes 13, 15, 16), the English
  // word-order repairs, the utterance's punctuation, the nested utterances.
  void Generate() override;
  // The clause subjects into the paragraph's memory, the trace, the nested
  // utterances.
  void RecordAnalysis() override;

  // Modes 13, 15, 16: nothing. Otherwise the sentence capital goes to the
  // first output word, then the meanings of every word to translate are
  // filtered, the candidates built for the group heads (feature 193) and
  // then for the other words, a stop test after each round.
  void ChooseMeaningsAndTranslations();
  // Appends the readable picture of the analysis to TraceText: clauses,
  // groups in braces or parentheses with their values, each word's form,
  // class and features.
  void WriteAnalysisTrace();
  void SetParticipleClassSets();

  // The word list's word-change handler: a word's chosen translation changed.
  void WordTranslationChanged(TCustomWypSlowo& Word, int Index);
  // The subjects of the clauses into the paragraph's subject memory.
  void StoreClauseSubjects();
  // The English word-order repairs of the generation.
  void InvertQuestionAuxiliary();
  void InvertAfterAdverb();
  void JoinHyphenatedCompounds();
  void RemoveDoubleTo();

  // For tests and tools: Analyse runs only the pass rows 1..PassLimit (the
  // final choice and the rest as usual), and calls OnPassDone after each row
  // it ran. Both are handed to the Polish utterances nested in words.
  int PassLimit = kPolishPassCount;
  std::function<void(TWypowiedzeniePl&, const TPassRowPl&)> OnPassDone;

  // --- Rule passes, in the order of their first run (pass_table.h) ---
  void ExpandContractedPronouns();
  void LowerCaseUnknownWords();
  // Row 3: ChooseWordReading for every word whose translate flag is on.
  void ChooseWordReadings();
  void ChooseWordReading(int I);
  void RunLexicalFixes();
  void JoinMultiWordEntries();
  void AnalyseOwyAdjectives();
  void AnalyseDenominalAdjectives();
  void AnalyseOscNouns();
  void AnalyseComparatives();
  void AnalyseDeadjectivalAdverbs();
  void AnalyseDiminutives();
  void AssignNominalCases();
  void ChooseDearReading();
  void PreferAdjectiveReading();
  void DetachConditionalParticle();
  void DetachPersonEndings();
  void MarkSemanticFeatures();
  void MarkImpersonalPredicatives();
  void MarkReflexiveAfterParticiple();
  void BuildNominalGroups();
  void ResolveAmbiguousFunctionWords();
  void ResolvePrepositions();
  void ApplyNumeralGovernment();
  void MarkAgoGroups();
  void JoinAdjectiveNounTerms();
  void NeutraliseNounPreference();
  void MarkClauseBoundaries();
  void SetPrepositionalGroupKinds();
  void JoinDiscontinuousGroups();
  void ApplyPrepositionCase();
  void MarkPronounPositions();
  void JoinCoordinatedGroups();
  void ResolveReflexiveSie();
  void AssignClauseRoles();
  void ResolveNalezy();
  void MarkVerbTransitivity();
  void AdjustSubjectComplementKinds();
  void ResolveParticles();
  void MarkNegation();
  void ResolveCopulaTo();
  void MarkRepeatedClassGroups();
  void SetVerbGroupTense();
  void MarkPassiveParticiples();
  void ResolveFormsOfAddress();
  void RecomputeHeadlessGroupCases();
  void SetSubjectKinds();
  void MarkPredicatives();
  void ChooseMeaningsByGroupCase();
  void MarkQuestions();
  void MarkHaveBePredicates();
  void ReorderSubjectAndObject();
  void InsertExistentialThere();
  void ImpersonalConstructions();
  void RestoreThirdPersonSubjects();
  void InsertSubjectPronouns();
  void ApplyCollocations();
  void ApplyLexicalTransfers();
  void PassiveForFrontedObjects();
  void MarkAgentPreposition();
  void ApplyValencyPrepositions();
  void FilterPronounReadings();
  void RecogniseClockTime();
  void TranslateAmountIdioms();
  void MoveCliticsAfterVerb();
  void MoveAdjectivesBeforeNouns();
  void ChooseCasePrepositions();
  void ResolveRelativePronouns();
  void ChooseArticles();
  void MarkProgressive();
  void SetPersonFromVerbSubject();
  void PropagateSubjectAgreement();
  void MovePronounSubjectsBeforeVerb();
  void MarkModifiersAndIdioms();
  void AdjustTimeExpressions();
  void MarkSobieWithVerb();

  // Word I of the list as a Polish word (the empty word out of range).
  TWypSlowoPl& WordAt(int I) { return WordList_.GetWord(I); }

 private:
  // The owning thread was told to stop.
  bool StopRequested() const;

  TWypSlowaPl WordList_;
};

// Makes utterance lists with a Polish source create TWypowiedzeniePl;
// called once at start-up, before any translation runs (explicitly: a
// registration nothing refers to would not be linked in).
void RegisterPolishAnalyser();

}  // namespace zendra
