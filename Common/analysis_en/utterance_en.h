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

class TKolokacja;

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
  // Word I belongs to a subject group (TWypGrupaEn::IsSubject).
  bool IsInSubjectGroup(int I);
  // When the subject group of word S follows other subject groups joined to
  // it by "and" (*John and Mary*): the person-number (4, 5 or 6) and the
  // gender the joined subjects agree in, masculine personal when any of them
  // is; false for a subject standing alone.
  bool JoinedSubjectAgreement(int S, int& PersonNumber, int& Gender);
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
  // Word I leaves its nominal group only from an edge: a group of it alone
  // goes, a first or last word moves the bound past it; a word inside a
  // longer group stays.
  void TakeOutOfNounGroup(int I);

  // --- Skips ---
  // Over adverbs from I. Starting at a comma, the run of adverbs after it
  // is passed only when another comma closes it (and the skip goes on past
  // that comma); otherwise I comes back.
  int SkipAdverbs(int I, bool Backward = false);

  // --- Word tests, searches, skips and changes the rule passes share
  // (word_predicates_en.cpp). A search that starts outside the list finds
  // nothing; a scan or skip returns the first index where it stopped, which
  // may lie outside the list (-1 backward, the word count forward). ---
  // Word I's nominal group has a noun or pronoun head (GroupHeadOf).
  bool GroupHeadIsNominal(int I);
  // "and", "or", "," or "&".
  bool IsCoordinator(int I);
  bool EdMarkIs(int I, int V);
  bool IngMarkIs(int I, int V);
  // A numeral (IsNumeral) without feature 19 whose first sub-record code for
  // its part of speech is not "455"; the ordinal is the other kind.
  bool IsCardinalNumeral(int I);
  bool IsOrdinalNumeral(int I);
  // A verb (part of speech 1) of a class other than 41, without -ed mark 1,
  // whose verb form type is none of 9, 10, 11, 13, 99.
  bool IsConjugatedVerb(int I);
  // Class not 0 and verb-like, or -ing mark 2 or 3, or -ing mark 1 in a
  // group of kind 27.
  bool IsVerbOrVerbalIng(int I);
  // -ing mark 2, verb form type 98 or 99, or target verb form 9.
  bool IsGerundLike(int I);
  // Feature 41 (transitive); with Exclusive also without 42. And the same
  // with the two exchanged, and both together.
  bool HasFeature41Only(int I, bool Exclusive);
  bool HasFeature42Only(int I, bool Exclusive);
  bool HasFeatures41And42(int I);
  // "there" followed, past adverbs, by a form of "be", or by "have" and
  // then (past "not" and adverbs) a form of "be".
  bool IsThereBe(int I);
  // Whether a subject of saved class SubjectClass (1, 4, 5 singular; 15, 17
  // plural) agrees with an auxiliary of VerbClass or form VerbForm.
  bool AgreesWithAuxiliary(int SubjectClass, int VerbClass, const std::string& VerbForm);

  // Subjectum of the nearest group at or before word I that has one; 0.
  int LastSubjectPerson(int I);
  bool PastTimeWordInUtterance();
  bool VerbAfterInvertedSubject(int A);
  // "He swims fast": word I, with an adverb reading, stands right after a
  // verb that is no linking verb or auxiliary and before no noun of its own.
  bool IsAdverbAfterFullVerb(int I);
  // From I back to its clause start (that word included) some word is a
  // verb or a form of an auxiliary or modal.
  bool HasVerbBackToClauseStart(int I);
  // From I back to its clause start some word is in a subject group.
  bool HasSubjectBackToClauseStart(int I);
  // The first word of I's clause in a subject group; -1 when none.
  int FirstSubjectInClause(int I);
  // Some word from I down to 0 is in a plain (not prepositional) nominal
  // group.
  bool PlainNounGroupAtOrBefore(int I);
  // The first verb from I (I tested first), with Conjugated the first
  // conjugated verb.
  int ScanToVerb(int I, bool Conjugated, bool Backward = false);
  // The first word of the first plain nominal group met from I on.
  int PlainNounGroupStartFrom(int I, bool Backward = false);
  int ScanToPredicateWord(int I, bool Backward = false);
  int ScanToVerbLike(int I, bool Backward = false);
  // As FindPredicateWordInClause, with verb-like words.
  int FindVerbLikeInClause(int I);
  // The auxiliary that governs verb I: back from I - 1, the first word with
  // an auxiliary link that I's verb links match (SameLink); an auxiliary
  // governed itself continues the chain. I when none.
  int FindLinkedAuxiliary(int I);
  // Back from I (included), the first word with feature 40; 0 when none.
  int ClauseStartBefore(int I);
  // The utterance asks ("?" in its trailing text) and only adverbs,
  // conjunctions and interjections stand before word I.
  bool IsQuestionLead(int I);
  // A relative word at or before I, or a "where" at or before I whose clause
  // part up to it holds a verb (HasVerbBackToClauseStart).
  bool HasRelativeWordBefore(int I);

  // Word I - 1 is a preposition (90) after a verb form, and the verb's lemma
  // with it is a headword of the main dictionary ("come up").
  bool AfterPhrasalVerbParticle(int I);

  // Word I's form is listed, or would be with the capital the sentence
  // start gave it lowered ("There", "Please").
  bool FormInListAtStart(int I, std::string_view List);

  // "not" and adverbs, in either order.
  int SkipNotAndAdverbs(int I, bool Backward = false);
  // Whole prepositional groups (backward also the preposition before each).
  int SkipPrepositionalGroups(int I, bool Backward = false);
  int SkipPlainNounGroups(int I, bool Backward = false);
  // Nominal groups and the prepositions of prepositional ones.
  int SkipNounPhrases(int I, bool Backward = false);
  // Prepositional phrases (with SkipAdverbsToo adverbs too; with
  // MultiClassPrepositions multi-class words read as prepositions before a
  // nominal group). From a comma the run is passed only when another comma
  // closes it, and then past that comma.
  int SkipAdverbialPhrases(int I, bool Backward, bool MultiClassPrepositions, bool SkipAdverbsToo);
  // Adverbs and adverbial phrases, until neither moves.
  int SkipAdverbials(int I, bool Backward = false);
  // Where the verb continues after the subject that follows Operator, from
  // word I.
  int SkipSubjectAfterOperator(int Operator, int I);

  // Word I gets Form and is analysed again; with KeepClass its class before
  // is set again afterwards. Nothing for a word that does not exist.
  void ReplaceForm(int I, const std::string& Form, bool KeepClass);
  // Feature 40 for the clause that word I's nominal group starts: on the
  // conjunction before the group (adverbs passed), else on its first word;
  // outside nominal groups on word I.
  void MarkClauseStartOfGroup(int I);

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
  // "than I do", "as she is": the operator at Operator repeats the verb
  // after "than" or "as" and a subject pronoun, at its clause end.
  bool IsEchoedOperator(int Operator);
  void AdjustReportedTense();
  void MoveNegationFromThink();
  void ApplyLateLexicalRules();
  void ArrangeNounModifiers();
  void ApplyDashParticiples();
  void InsertRelativeCommas();
  void ChooseVerbAspect();
  void ApplyPleaseAllTitles();
  void TagConstructions();

  // --- Time and quantity expressions (time_expressions.cpp) ---
  // The "a"/"an" at A between a quantity and its unit ("twice a day") reads
  // as the preposition "a2"; the unit's group, from A + 1 on, becomes a
  // prepositional group in the accusative.
  void MakeDistributiveA(int A);
  void CombineCompoundNumeral(int I);
  // A number, "years" and "old" as three words at C.
  bool AgeInWords(int C);
  // Whether be at Be and the number at C tell a person's age without
  // "years old" ("She is twenty").
  bool BareAge(int Be, int C);
  // The value of the number word at I.
  double AgeValue(int I);

  // --- Operators and verb groups (operator_marking.cpp, verb_groups.cpp) ---
  // The first step of BuildVerbGroups: every word's InitialClass, the
  // operator mark on auxiliaries and modals, the inverted mark on an
  // operator before its subject (with the not-after-operator mark when
  // "not" follows), features 5 and 40 on the question word before it.
  void MarkOperators();
  // The word after operator A is in a plain nominal group, and the word
  // after that group is a verb form that fits A.
  bool OperatorBeforeSubjectAndVerb(int A);
  // The handlers of BuildVerbGroups: each takes the index A of an operator
  // or verb, writes the chain's values into the verb it governs, and gives
  // the index where the scan goes on. LinkBe may give an index at or before
  // A, always after it deleted a word.
  int LinkModal(int A);
  int LinkWillWould(int A);
  int LinkHave(int A);
  int LinkDo(int A);
  int LinkBe(int A);

  // --- Subjects and verb features (subject_marking.cpp, verb_features.cpp) ---
  // Subjectum, number and gender of subject group G from its head; nothing
  // for a group that is no subject.
  void SetSubjectPersonAndGender(int G);
  // The same for the subject group G of "let" + pronoun + verb, with its
  // Person and nominative case.
  void SetLetObjectPerson(int G);
  // Kind 27 or 28 for word I's adjectival group after a noun or "the"; "all"
  // and "both" after a pronoun become "all2", "both2", a group of kind 27.
  void ClassifyPostposedGroup(int I);

  // --- Verb phrases and conjunction clauses (verb_phrases.cpp,
  // infinitive_clauses.cpp) ---
  // Joins into verb A the longest phrase from it that the word-form
  // references know (the first step sent to a main headword); whether it
  // joined. SkipObject: a nominal group after the verb may stand before the
  // particle (the verb then gets feature 228); BeHave: "be" and "have" may
  // start a phrase, a "not" after them is stepped over; SkipAdverbs: "not"
  // and adverbs after the verb are stepped over.
  bool JoinVerbPhrase(int A, bool SkipObject, bool BeHave, bool SkipAdverbs);
  // Word A's nominal group becomes the subject of a clause whose verb is V,
  // opened by Conjunction ("że", "żeby", "żebyC" for a former dative object,
  // "żebyP" for an object of a preposition) fitted to the subject's person.
  // FormCode is V's tense; 13 asks for the "żeby" form (past tense, target
  // verb form 11) instead.
  void MakeConjunctionClause(std::string_view Conjunction, int A, int V, int FormCode);

  // --- Collocation patterns (collocation_patterns.cpp) ---
  // Matches the pattern items of Collocation around word Head, their first
  // item looked for in range kind Kind (-1: no match; an item-less
  // collocation matches at once); on a match applies its clause tag, forces
  // its translation on Head and gives true.
  bool MatchCollocation(int Head, const TKolokacja& Collocation, int Kind);

  // --- Readings of -ing and -ed forms (ing_forms.cpp, ed_forms.cpp) ---
  // Decides the -ing mark of word I (1 adjectival, 2 verbal noun, 3
  // adverbial) unless it has one, regroups the word by it and marks the
  // nominal group after it as its complement. A verb of a continuous tense
  // (feature 28) is left alone.
  void ResolveIngForm(int I);
  // The nominal group right after word A (kind 0, 11 or 27) becomes the
  // complement of A: kind 40 or 42 (adjectival) after an -ing form of mark 1
  // or 3, 41 or 43 after a gerund-like word; nothing while A stands inside a
  // nominal group.
  void MarkComplementOfIngForm(int A);
  // How verbal -ed form I reads: 100 verbal, 10 verbal by default, 0
  // adjectival. Without AskOnly the -ed mark is stored and the word
  // regrouped; with it only two trace tags may be added.
  int ResolveEdForm(int I, bool AskOnly);
  // The reading of an -ed form I coordinated with a verb form: Mark and Tag
  // of ResolveEdForm, set when that verb form tells.
  void EdMarkFromCoordinatedVerb(int I, bool AskOnly, int& Mark, std::string_view& Tag);
  // A noun read as an adjective (saved class 2 or 5, class 21) after an
  // adjective in a group opened by a determiner becomes the noun and head
  // again.
  void RestoreNounBeforeParticiple(int A);
  // Word I, the first word of a nominal group that goes on after it, gets a
  // one-word nominal group of its own; the group keeps the rest.
  TCustomWypGrupa& SplitOffGroupStart(int I);

  // --- Readings of that, like, left, one and little (function_words.cpp):
  // word A gets the form of the chosen dictionary reading ("that1".."that7",
  // "like1", "left0", "one1") or an imposed translation ---
  void ResolveThat(int A);
  void ResolveLike(int A);
  void ResolveLeft(int A);
  void ResolveOne(int A);
  void ResolveLittle(int A);

  // --- Connectives (connectives.cpp) ---
  // A form of "get" at A: "got" after a form of "have" (past "not" and
  // adverbs) is read as "get1" before an adjectival group, else as
  // "havegot0"; "get", "gets", "gotten" as "get1" before an adjectival group.
  void ResolveGetGot(int A);

  // --- Governed cases (governed_cases.cpp) ---
  // Word I's nominal group gets Case as its Case and TargetCase, a non-empty
  // Lead in its texts before with flag 39; outside nominal groups the word's
  // TargetCase becomes Case and Lead is written before it.
  void SetCaseAndPrefix(int I, int Case, const std::string& Lead);
  // Word I's nominal group has a case; outside nominal groups the word has a
  // target case.
  bool HasCase(int I);
  // Governor's valency for the form of word Preposition: without an entry
  // false and nothing changes; with one the preposition writes the Polish
  // preposition as its fixed text (no output without one) and Complement
  // gets the governed case.
  bool ApplyValencyPreposition(int Governor, int Preposition, int Complement);
  // The case of object B after governor A, by the lemma of A (tell, show,
  // promise; call + adjective) or its valency for the empty preposition (a
  // two-digit case covers a second object too); a verbal noun without one
  // governs the genitive. True when the lemma rule or a valency entry set it.
  bool ApplyObjectCase(int A, int B);
  // Preposition's own valency for the empty preposition sets the case of
  // Complement; false without an entry.
  bool ApplyPrepositionCase(int Preposition, int Complement);

  // --- Contact clauses (contact_clauses.cpp) ---
  // The nominal group that word I begins is followed by a clause with a
  // subject and a finite verb that lacks its object or the complement of its
  // preposition (*the man I saw*); may add a rule tag to word I.
  bool IsContactClause(int I);
  // IsContactClause, where I's clause opens with "when", "where", a
  // coordinator or no conjunction.
  bool IsContactClauseInPlace(int I);

  // How word I's class behaves inside a noun phrase: 1..6 keep the group
  // open, 9 ends it after the word, 0 ends it before (noun_phrase_grouping.cpp).
  int NounPhraseState(int I);
  // Combined noun-or-verb words whose dictionary reading is a noun or an
  // adjective take their non-verb class for as long as groups are built
  // over them: grouping mark on, the class kept in SavedClass. The restore
  // gives every word still marked its saved class back and clears the mark.
  void NarrowCombinedWordsForGrouping();
  void RestoreCombinedWords();

  // Word I of the list as an English word (the empty word out of range).
  TWypSlowoEn& WordAt(int I) { return WordList_.GetWord(I); }

 private:
  // The owning thread was told to stop.
  bool StopRequested() const;
  // The rows 1..Last (at most PassLimit), each followed by the stop test;
  // false when a stop cut them short.
  bool RunPasses(int First, int Last);

  using TWordTest = bool (TWypowiedzenieEn::*)(int);
  // From I, one word at a time, the first word that passes Test.
  int ScanToWord(int I, bool Backward, TWordTest Test);
  // The nearest word passing Test at or before I within I's clause, else the
  // first one after I within it; -1 when none.
  int FindInClause(int I, TWordTest Test);

  // --- Context tests and resolvers of TagVerbForms (verb_form_tagging.cpp):
  // they read words A - 2 to A + 2; EdNeighbour and AfterYouOrIt may add a
  // rule tag to word A. ---
  bool NounContext(int A);
  bool FullVerbNearby(int A);
  bool AdjectiveContext(int A);
  bool EdNeighbour(int A);
  bool AfterThisOne(int A);
  bool AfterToOrModal(int A);
  bool VerbContext(int A);
  bool PluralNounContext(int A);
  bool ThirdPersonVerbContext(int A);
  bool Class10NounContext(int A);
  bool Class10VerbContext(int A);
  bool AfterYouOrIt(int A);
  void ResolveClass11(int A);
  void ResolveClass13(int A);
  void ResolveClass14(int A);

  TWypSlowaEn WordList_;
};

// Makes utterance lists with an English source create TWypowiedzenieEn;
// called once at start-up, before any translation runs (explicitly: a
// registration nothing refers to would not be linked in).
void RegisterEnglishAnalyser();

}  // namespace zendra
