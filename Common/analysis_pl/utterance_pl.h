// TWypowiedzeniePl: an utterance with a Polish source, translated into
// English. It owns its Polish word list; the translation thread calls
// Analyse, Generate and RecordAnalysis once each. Every override ends with
// the base operation, which repeats it on the utterances nested in words.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "analysis_pl/pass_table.h"
#include "analysis_pl/word_list_pl.h"
#include "utterance/utterance.h"
#include "utterance/utterance_list.h"
#include "utterance/word_class_set.h"

namespace zendra {

class TKolokacja;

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
  bool MatchesPatternItem(int I, const std::string& Item) override;
  void PatternItemRange(int I, int Kind, int& First, int& Last) override;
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
  // The verbs of I's clause get feature 78 when finite verb I is translated
  // with a modal, and lose it otherwise.
  void MarkModalVerbs(int I);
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
  bool InFutureAsPresentClause(int T);
  void MarkPassiveParticiples();
  void ResolveFormsOfAddress();
  void SurnameInBaseForm(int I);
  bool SpeaksLanguage(int I);
  void RecomputeHeadlessGroupCases();
  void SetSubjectKinds();
  void MarkPredicatives();
  void ChooseMeaningsByGroupCase();
  void MarkQuestions();
  void MarkHaveBePredicates();
  void ReorderSubjectAndObject();
  void InsertExistentialThere();
  void ImpersonalConstructions();
  void MakeDativeExperiencersSubjects();
  void RestoreThirdPersonSubjects();
  void InsertSubjectPronouns();
  void MakeWishClausesInfinitives();
  void ApplyCollocations();
  void ApplyLexicalTransfers();
  void PassiveForFrontedObjects();
  void MarkAgentPreposition();
  void ApplyValencyPrepositions();
  void FilterPronounReadings();
  void RecogniseClockTime();
  void TranslateAmountIdioms();
  void CountedNounAfterHowMany(int Q);
  bool LastNextThisTime(int F);
  // An ordinal day before a month in the genitive said as English says it
  // ("on the first of May"); whether there was one at I.
  bool DayOfMonth(int I);
  // "every day" and a part of the day after it said as one ("every
  // morning"); whether it was.
  bool EveryPartOfDay(int I);
  // Whether the clause of verb V has a dative ("mi", "Annie").
  bool DativeInClause(int V);
  // Whether verb V says nothing in particular (no object, no clause of
  // what is said after it), and whether its clause has an "o" (about).
  bool SpeaksWithoutObject(int V);
  bool AboutInClause(int V);
  // Whether word I is said "since ..." in English.
  bool SinceText(int I);
  // A fronted object O with clitics or a lone possessive from X on before
  // the subject: moved to subject, verb, object order; whether it was.
  bool FrontedObjectBeforeCliticAndSubject(int O, int X);
  void MoveCliticsAfterVerb();
  void MoveAdjectivesBeforeNouns();
  void ChooseCasePrepositions();
  void ResolveRelativePronouns();
  void ChooseArticles();
  void MarkProgressive();
  void SetPersonFromVerbSubject();
  void PropagateSubjectAgreement();
  bool IsIndirectQuestion(int B);
  int QuestionVerbOfClause(int I);
  void MovePronounSubjectsBeforeVerb();
  void StrandQuestionPreposition();
  void MarkModifiersAndIdioms();
  // Going on names a time it lasts from ("since morning", "for an hour"):
  // an activity takes the perfect continuous.
  void PerfectForDuration(int V, bool GoingOn = false);
  void AdjustTimeExpressions();
  void MarkSobieWithVerb();

  // --- Steps of the clause and verb passes that other passes call too ---
  // The subject groups of finite verb V's clause, by V's person, number and
  // gender (AgreeSubjectPersonPl does the work).
  void AgreeSubjectPerson(int V);
  void AgreeSubjectPersonPl(int V);
  // The headless adjectival groups of I's clause take the cases and gender
  // of their last word, then every group's ungoverned cases are narrowed.
  void SetHeadlessGroupCases(int I);
  // Word I is a predicative complement of a copula in its clause.
  bool IsPredicativeWord(int I);
  void ChooseMeaningByGroupCase(int I);
  // A placeholder subject word ("ja0", "on0" ...) before verb V's group.
  void InsertSubjectPronoun(int V, const std::string& Placeholder);
  // The perfect of the past verb of word I's clause ("już", "nigdy" ...;
  // lexical_passes.cpp).
  void PerfectForExperience(int I);
  // The past continuous of a past interrupted in a "gdy"/"kiedy" sentence
  // (english_questions.cpp).
  void MarkInterruptedPast();
  // The passive of an impersonal "się" verb W with an object (constructions.cpp).
  bool PassiveForImpersonalSie(int W);
  void NoOfAfterAmount(int I);  // idioms.cpp
  // Adverbs after the finite verb put in their English places (constructions.cpp).
  void MoveAdverbsAfterVerb();
  // "there" before an existential "być" after adverbials (word_order.cpp).
  void InsertThereBeforeBe();

  // --- Steps of the particle senses (particles.cpp); K the word's index ---
  void MarkTimePrepositions(int I);
  void ResolveNie(int K);
  void ResolveTak(int K);
  void ResolveJe(int K);
  void ResolveNiech(int K);
  void ResolveByly(int K);
  void ResolveCzy(int K);
  void ResolveKtory(int K);
  void ResolveJaki(int K);
  void ResolveWolno(int K);
  // "bardzo", "niech", "aby", ",", "jak", "raz", "chcieć" by their
  // neighbours; then "ten sam", "im ... tym", "... temu".
  bool HasVerbBefore(int C);
  bool OpensVerbClause(int O);
  bool ClosesEmbeddedRelativeClause(int C);
  void ResolveFunctionWordSense(int I);
  void ResolveSenseOfPair(int I);
  // Word K is the utterance, or stands alone between an opener or the
  // start and a comma, or between two commas.
  bool StandsAlone(int K);
  // The "," right before K or before K's preposition; -1 none.
  int CommaBeforePronoun(int K);
  // A noun or a verb stands somewhere before K.
  bool NounOrVerbBefore(int K);
  // The sense of the "to" at I (pronoun_senses.cpp): "to1", "to2" or a
  // copula, which starts its clause.
  std::string SenseOfTo(int I);
  // The first word of I's clause of a verb class 101..149; -1 none.
  int FirstVerbOfClause(int I);
  // The case string and, unless Kind is -1, the kind of I's group.
  void SetPronounGroup(int I, std::string_view Cases, int Kind);
  // The ordinal value of word I's lemma (idioms.cpp); -1 no ordinal.
  std::int64_t OrdinalValue(int I);
  // "my", "our", "your" for a bare kinship noun N of the group First..L
  // ("siostra", "do brata"); empty where the family is not the speaker's
  // or the hearer's or another word says whose it is.
  std::string_view FamilyPossessive(int First, int L, int N);

  // --- Collocation matching (collocations_pl.cpp); K the key word ---
  // Every condition tag of C holds at K.
  bool CollocationConditionsHold(int K, const TKolokacja& C);
  // The pattern kind of C for K read as PartOfSpeech; -1 none. A noun's
  // preposition + "X" pattern drops the "X" item from C.
  int CollocationPatternKind(int K, int PartOfSpeech, TKolokacja& C);
  // Word C may hold the first pattern item Item for pattern kind Kind.
  bool CollocationCandidate(int K, int C, int Kind, const std::string& Item);
  // The pattern items of C are found around K.
  bool CollocationMatches(int K, int Kind, const TKolokacja& C);

  // --- Shared predicates and finders (utterance_predicates.cpp); I is a
  // word index, and a position that is no word makes every test false ---
  // Word I's group kind: a basic subject kind (6, 9, 10, 31) with Basic, 15
  // or 34 with WithSD, 35 with WithSH, 36 with WithSG, 32 with WithSVB.
  bool IsSubjectGroupAt(int I, bool Basic, bool WithSD, bool WithSH, bool WithSG, bool WithSVB);
  // The first word of I's clause that IsSubjectGroupAt accepts; -1 none.
  int FindSubjectInClause(int I, bool Basic, bool WithSD, bool WithSH, bool WithSG, bool WithSVB);
  bool HasSubjectInClause(int I, bool Basic, bool WithSD, bool WithSH, bool WithSG, bool WithSVB);
  // The first word of I's clause with a finite verb class and output; -1 none.
  int FindFiniteVerbInClause(int I);
  bool ClauseHasObjectGroup(int I);
  bool IsKind19Group(int I);
  bool ClauseHasKind19Group(int I);
  // A form of "który" in a subject or direct object group of I's clause.
  bool HasRelativeSubjectOrObject(int I);
  bool GroupHasNounLikeWord(int I);
  // The last noun of I's nominal group; -1 outside one or without a noun.
  int HeadNounOfGroup(int I);
  // The nearest word from I back that has a feature of F or starts a clause;
  // it when it has all of F, else -1.
  int FindFeaturesBackward(int I, const TWordFeatureSet& F);
  // The nearest word of a class of C in I's clause (WithinClause) or the
  // utterance, after I first (ForwardFirst) or before it, then the other
  // way; -1 none.
  int FindClassNear(int I, const TWordClassSet& C, bool WithinClause, bool ForwardFirst);
  // The first position from I that is no "nie" and no adverb.
  int SkipNegationAndAdverbs(int I, bool Backward);
  // The same, also over words of prepositional groups.
  int SkipNegationAndAdverbsWithin(int I, bool Backward);
  int SkipCommas(int I, bool Backward);
  bool IsNextToFiniteVerb(int I);
  bool IsTransitiveUse(int I);
  bool IsIntransitiveUse(int I);
  bool HasReflexiveReading(int I);
  bool HasVerbCode6(int I);
  // A verb or verbal noun whose first translation ends in a preposition.
  bool VerbTakesPreposition(int I);
  void SetWordForm(int I, const std::string& Form);
  // Word I takes the entry of Headword (main, else auxiliary dictionary) on
  // its first reading not from the user dictionary; later such readings go.
  // Whether such a reading was met.
  bool RereadAsHeadword(int I, const std::string& Headword);
  // Text is in the user, reference or main dictionary.
  static bool IsKnownWord(const std::string& Text, bool Variants);

  // --- Case agreement and nominal groups (nominal_groups.cpp) ---
  // The cases in which a modifier of that form or class stands beside a
  // noun of Gender (255 any); empty when none.
  std::string ModifierCases(int W, std::string_view Form, int Gender, int ClassCode);
  // The cases in which modifier M agrees with noun N; Mode 1 may retry a
  // capitalised "państwo" as the neuter noun, mode 2 as the plural address.
  std::string AgreeingCases(int N, int M, int Mode);
  // A nominal (verbal) group made at word I and grown; its last word.
  int GrowNominalGroup(int I);
  int GroupFutureAuxiliary(int I);
  void ResolveAmbiguousFunctionWordsPl();
  void ResolvePossessivePronoun(int I);
  void ResolvePrawie(int I);
  void ResolvePanie(int I);
  void ResolveKolo(int I);
  void ChoosePrepositionSense(int I);
  void NarrowUngovernedGroupCases(int I);
  void NarrowUngovernedGroupCasesPl(int I);

  // --- Lexical passes and the reading choice (lexical_passes.cpp,
  // reading_choice.cpp, phrase_joining.cpp) ---
  void LexicalFixesPl();
  // Decides between the two or more readings of word W by its neighbours
  // and selects one; "może" becomes one of its sense headwords.
  void ChooseReading(int W);
  // The words around I up to a conjunction or coordinator (ClauseSpan), or
  // up to a conjunction that is no coordinator (CoordinationSpan): First the
  // first word after such a word, Last the first such word after I, else
  // the last word.
  void ClauseSpan(int I, int& First, int& Last);
  void CoordinationSpan(int I, int& First, int& Last);
  // Joins words I.. into word I when they form one dictionary phrase; with
  // SkipClitic a clitic pronoun after a verb stays out of the phrase and in
  // the list, with UseBaseForm word I is looked for as its nominative
  // plural. Whether it joined.
  bool JoinPhraseAt(int I, bool SkipClitic, bool UseBaseForm);
  // The texts of words First..Last but Skipped, with their texts between
  // them, in the letter case they were found in; word First as Replacement,
  // else as its lemma (UseLemma) or form.
  std::string PhraseText(int First, int Last, int Skipped, const std::string& Replacement,
                         bool UseLemma);

  // --- Morphology passes (morphology_passes.cpp) ---
  // Form := Form, then the reading chosen again.
  void RereadWord(int I, const std::string& Form);

  // Word I of the list as a Polish word (the empty word out of range).
  TWypSlowoPl& WordAt(int I) { return WordList_.GetWord(I); }

 private:
  // Word I's group, when it is in one, goes.
  void DeleteGroupOf(int I);
  // The cases, gender and number of a noun or pronoun word I.
  void AssignNounLikeCases(int I);
  // The first verb after word I takes the person of mobile Ending ("byli"
  // + "śmy": "byliśmy", 117); whether it did.
  bool ShiftPersonOfNextVerb(int I, std::string_view Ending);
  void SpanAround(int I, bool CoordinatorsStop, int& First, int& Last);
  void ChooseMozeReading(int W);
  // The last step of ChooseReading: between nominal reading N and verbal
  // reading V by subject agreement and a modifier before the word; N0 the
  // first noun reading.
  int AgreementChoice(int W, int N, int V, int N0);
  // The length of the longest phrase from word I that Dictionary holds; 0
  // none.
  int LongestPhraseAt(int I, int Skipped, const std::string& Replacement,
                      TTransSlownik& Dictionary);
  bool JoinPhraseOnce(int I, bool SkipClitic, bool UseBaseForm);
  // Verb I read as its "<lemma> się" entry when that "się" stands before
  // it; the "się" word is deleted as a joined one after the verb is.
  bool JoinSieBeforeVerb(int I);
  // The owning thread was told to stop.
  bool StopRequested() const;

  TWypSlowaPl WordList_;
};

// A future form of "być", the classes of a verb it may go with, and the
// future class that verb takes.
struct TBedeRec {
  std::string_view Form;
  TWordClassSet Following;
  int OwnClass;
};
extern const std::array<TBedeRec, 6> FutureAuxiliaries;
// The row of a future form of "być"; nullptr for any other form.
const TBedeRec* FindFutureAuxiliary(std::string_view Form);
// Form is a future form of "być" and ClassCode may follow it.
bool IsFutureAuxiliaryPair(std::string_view Form, int ClassCode);

// The mobile person endings "m", "ś", "śmy", "ście", tried in this order.
extern const std::array<std::string_view, 4> MobilePersonEndings;

// Makes utterance lists with a Polish source create TWypowiedzeniePl;
// called once at start-up, before any translation runs (explicitly: a
// registration nothing refers to would not be linked in).
void RegisterPolishAnalyser();

}  // namespace zendra
