/*
 * Fixes the sequence of the English analysis as data: each row ties a step number and a name to a
 * member function of the utterance, which takes no arguments. The passes therefore hand their
 * results on through the state of the utterance itself, and a pass works on what the rows above it
 * left there. Row order is thus part of the behaviour: moving a row changes the input of the rows
 * after it. Nine passes are defined below the table with empty bodies, so that their rows have a
 * function to point to.
 */
#include "analysis_en/pass_table.h"

#include "analysis_en/utterance_en.h"

namespace zendra {

// The number in a row is written by hand and the compiler does not check it against the position:
// index 47 holds step 48. A row added in the middle means renumbering those below it and raising
// kEnglishPassCount. Too many rows fail to compile, while too few leave value-initialised rows at
// the end. A name is no unique key: MarkSubjectGroups stands at 27 and 55, CompleteVerbFeatures at
// 29 and 47, MarkVerbObjects at 34, 48 and 74, ResolveNegation at 44 and 57. The extern
// declaration in the header gives this const table external linkage, so the include has to stay.
const std::array<TPassRow, kEnglishPassCount> kEnglishPasses = {{
    {1, "SuppressArticles", &TWypowiedzenieEn::SuppressArticles},
    {2, "NormaliseSpecialForms", &TWypowiedzenieEn::NormaliseSpecialForms},
    {3, "MarkMeasureCompounds", &TWypowiedzenieEn::MarkMeasureCompounds},
    {4, "SplitFixedPhrases", &TWypowiedzenieEn::SplitFixedPhrases},
    {5, "ResolveContractions", &TWypowiedzenieEn::ResolveContractions},
    {6, "MergeReadingClasses", &TWypowiedzenieEn::MergeReadingClasses},
    {7, "ResolveLexicalAmbiguities", &TWypowiedzenieEn::ResolveLexicalAmbiguities},
    {8, "ResolveParticles", &TWypowiedzenieEn::ResolveParticles},
    {9, "TagVerbForms", &TWypowiedzenieEn::TagVerbForms},
    {10, "ApplyDeterminerNumber", &TWypowiedzenieEn::ApplyDeterminerNumber},
    {11, "VerbAfterTheseThose", &TWypowiedzenieEn::VerbAfterTheseThose},
    {12, "ResolveAdjectivePrepositionWords", &TWypowiedzenieEn::ResolveAdjectivePrepositionWords},
    {13, "MarkPersonsAndTitles", &TWypowiedzenieEn::MarkPersonsAndTitles},
    {14, "GroupNounPhrases", &TWypowiedzenieEn::GroupNounPhrases},
    {15, "MarkThatKindAndWeekdays", &TWypowiedzenieEn::MarkThatKindAndWeekdays},
    {16, "ResolveAdverbialWords", &TWypowiedzenieEn::ResolveAdverbialWords},
    {17, "ResolveCombinedWordsInGroups", &TWypowiedzenieEn::ResolveCombinedWordsInGroups},
    {18, "ChooseReadingsOfCombinedWords", &TWypowiedzenieEn::ChooseReadingsOfCombinedWords},
    {19, "RemoveVerbsFromNounGroups", &TWypowiedzenieEn::RemoveVerbsFromNounGroups},
    {20, "JoinWhatWithNoun", &TWypowiedzenieEn::JoinWhatWithNoun},
    {21, "JoinOneWithAdjective", &TWypowiedzenieEn::JoinOneWithAdjective},
    {22, "ResolvePronounForms", &TWypowiedzenieEn::ResolvePronounForms},
    {23, "MarkInfinitives", &TWypowiedzenieEn::MarkInfinitives},
    {24, "BuildVerbGroups", &TWypowiedzenieEn::BuildVerbGroups},
    {25, "ResolveWeekdaysAndWhat", &TWypowiedzenieEn::ResolveWeekdaysAndWhat},
    {26, "MarkTimeAndAnimalNouns", &TWypowiedzenieEn::MarkTimeAndAnimalNouns},
    {27, "MarkSubjectGroups", &TWypowiedzenieEn::MarkSubjectGroups},
    {28, "SetYouPersonAndGender", &TWypowiedzenieEn::SetYouPersonAndGender},
    {29, "CompleteVerbFeatures", &TWypowiedzenieEn::CompleteVerbFeatures},
    {30, "JoinBeHavePhrases", &TWypowiedzenieEn::JoinBeHavePhrases},
    {31, "JoinPhrasalVerbs", &TWypowiedzenieEn::JoinPhrasalVerbs},
    {32, "DeriveVerbValencies", &TWypowiedzenieEn::DeriveVerbValencies},
    {33, "MarkPostposedGroups", &TWypowiedzenieEn::MarkPostposedGroups},
    {34, "MarkVerbObjects", &TWypowiedzenieEn::MarkVerbObjects},
    {35, "ClassifyInfinitives", &TWypowiedzenieEn::ClassifyInfinitives},
    {36, "TransferObjectInfinitives", &TWypowiedzenieEn::TransferObjectInfinitives},
    {37, "TransferPretendTo", &TWypowiedzenieEn::TransferPretendTo},
    {38, "ResolveQuestions", &TWypowiedzenieEn::ResolveQuestions},
    {39, "SetArticleAndDegreeMarks", &TWypowiedzenieEn::SetArticleAndDegreeMarks},
    {40, "ResolveQuantifiersAndParticles", &TWypowiedzenieEn::ResolveQuantifiersAndParticles},
    {41, "JoinTitlesAndNames", &TWypowiedzenieEn::JoinTitlesAndNames},
    {42, "DetachPassiveParticiples", &TWypowiedzenieEn::DetachPassiveParticiples},
    {43, "ReviseNounVerbReadings", &TWypowiedzenieEn::ReviseNounVerbReadings},
    {44, "ResolveNegation", &TWypowiedzenieEn::ResolveNegation},
    {45, "ResolveConnectivesAndNationalities", &TWypowiedzenieEn::ResolveConnectivesAndNationalities},
    {46, "ResolveDatesAndClockTimes", &TWypowiedzenieEn::ResolveDatesAndClockTimes},
    {47, "CompleteVerbFeatures", &TWypowiedzenieEn::CompleteVerbFeatures},
    {48, "MarkVerbObjects", &TWypowiedzenieEn::MarkVerbObjects},
    {49, "ResolveTimeNounsAndOf", &TWypowiedzenieEn::ResolveTimeNounsAndOf},
    {50, "ResolveClauseComplements", &TWypowiedzenieEn::ResolveClauseComplements},
    {51, "ChooseMeaningsOfParticiples", &TWypowiedzenieEn::ChooseMeaningsOfParticiples},
    {52, "ResolveRelativePronouns", &TWypowiedzenieEn::ResolveRelativePronouns},
    {53, "ResolveLinkingVerbs", &TWypowiedzenieEn::ResolveLinkingVerbs},
    {54, "MarkEmbeddedClauses", &TWypowiedzenieEn::MarkEmbeddedClauses},
    {55, "MarkSubjectGroups", &TWypowiedzenieEn::MarkSubjectGroups},
    {56, "MarkSecondSubjects", &TWypowiedzenieEn::MarkSecondSubjects},
    {57, "ResolveNegation", &TWypowiedzenieEn::ResolveNegation},
    {58, "AgreeVerbsWithSubjects", &TWypowiedzenieEn::AgreeVerbsWithSubjects},
    {59, "TransferConditionalAndPurposeClauses", &TWypowiedzenieEn::TransferConditionalAndPurposeClauses},
    {60, "ShareCoordinatedVerbFeatures", &TWypowiedzenieEn::ShareCoordinatedVerbFeatures},
    {61, "MarkAnimacyAndDeterminers", &TWypowiedzenieEn::MarkAnimacyAndDeterminers},
    {62, "InsertPronounBeforeWhat", &TWypowiedzenieEn::InsertPronounBeforeWhat},
    {63, "ChooseNounSenses", &TWypowiedzenieEn::ChooseNounSenses},
    {64, "ChooseAdjectivesAndPossessives", &TWypowiedzenieEn::ChooseAdjectivesAndPossessives},
    {65, "ChooseVerbIdioms", &TWypowiedzenieEn::ChooseVerbIdioms},
    {66, "ChoosePrepositions", &TWypowiedzenieEn::ChoosePrepositions},
    {67, "ChooseAdverbParticles", &TWypowiedzenieEn::ChooseAdverbParticles},
    {68, "ChoosePassiveVerbs", &TWypowiedzenieEn::ChoosePassiveVerbs},
    {69, "ApplyPassiveConstructions", &TWypowiedzenieEn::ApplyPassiveConstructions},
    {70, "ChooseConjunctionsAndRelatives", &TWypowiedzenieEn::ChooseConjunctionsAndRelatives},
    {71, "ApplyCollocationPatterns", &TWypowiedzenieEn::ApplyCollocationPatterns},
    {72, "AssignGovernedCases", &TWypowiedzenieEn::AssignGovernedCases},
    {73, "MarkPredicatives", &TWypowiedzenieEn::MarkPredicatives},
    {74, "MarkVerbObjects", &TWypowiedzenieEn::MarkVerbObjects},
    {75, "PropagateCoordinatedKinds", &TWypowiedzenieEn::PropagateCoordinatedKinds},
    {76, "AssignGroupCases", &TWypowiedzenieEn::AssignGroupCases},
    {77, "ResolveQuantities", &TWypowiedzenieEn::ResolveQuantities},
    {78, "DropSubjectPronouns", &TWypowiedzenieEn::DropSubjectPronouns},
    {79, "AdjustReportedTense", &TWypowiedzenieEn::AdjustReportedTense},
    {80, "MoveNegationFromThink", &TWypowiedzenieEn::MoveNegationFromThink},
    {81, "ApplyLateLexicalRules", &TWypowiedzenieEn::ApplyLateLexicalRules},
    {82, "ArrangeNounModifiers", &TWypowiedzenieEn::ArrangeNounModifiers},
    {83, "ApplyDashParticiples", &TWypowiedzenieEn::ApplyDashParticiples},
    {84, "InsertRelativeCommas", &TWypowiedzenieEn::InsertRelativeCommas},
    {85, "ChooseVerbAspect", &TWypowiedzenieEn::ChooseVerbAspect},
    {86, "ApplyPleaseAllTitles", &TWypowiedzenieEn::ApplyPleaseAllTitles},
    {87, "TagConstructions", &TWypowiedzenieEn::TagConstructions},
}};

// Passes not written yet leave the words as they are.
void TWypowiedzenieEn::ResolveQuestions() {}
// Step 45. The table takes the address of this member, so a definition is needed for the program
// to link. With the empty body, ResolveDatesAndClockTimes at 46 gets the words as ResolveNegation
// left them at 44.
void TWypowiedzenieEn::ResolveConnectivesAndNationalities() {}
void TWypowiedzenieEn::ResolveRelativePronouns() {}
// Step 54, between ResolveLinkingVerbs and the second run of MarkSubjectGroups. As it changes
// nothing, that second run at 55 starts from the state left at 53.
void TWypowiedzenieEn::MarkEmbeddedClauses() {}
// Step 59: the verb features that step 60 shares among coordinated verbs are the ones
// AgreeVerbsWithSubjects left at 58.
void TWypowiedzenieEn::TransferConditionalAndPurposeClauses() {}
void TWypowiedzenieEn::InsertPronounBeforeWhat() {}
void TWypowiedzenieEn::ChoosePrepositions() {}
// Step 71: AssignGovernedCases at 72 follows directly on the choices made at step 70.
void TWypowiedzenieEn::ApplyCollocationPatterns() {}
// Step 87, the last row: the state after ApplyPleaseAllTitles at 86 is what the table as a whole
// produces. Code placed here would run after all other passes, so no later row could adjust what
// it changes.
void TWypowiedzenieEn::TagConstructions() {}

}  // namespace zendra
