/*
 * Lays out the Polish analysis as data: each row pairs a step number and a printable name with a
 * pointer to a TWypowiedzeniePl member that takes no arguments, so the order of the rows is the
 * order of the analysis. The passes hand nothing to each other directly; what one finds reaches
 * the next through the utterance object they are all called on. Moving a row therefore changes
 * what later passes see. JoinMultiWordEntries at step 5, for example, deletes the words it joins,
 * so steps 6 to 77 meet the phrase as one word with the following words at lower indexes.
 */
#include "analysis_pl/pass_table.h"

#include "analysis_pl/utterance_pl.h"

namespace zendra {

// The step number is written by hand and has to match the position: step 42 is at index 41.
// Inserting or removing a row means renumbering those after it and changing kPolishPassCount; too
// many rows fail to compile, but too few leave the tail filled from empty initialisers. A name
// alone does not identify a step, since MarkVerbTransitivity is at indexes 35 and 41. Row 3 alone
// gives a fourth value, false, which goes with the missing stop test between steps 3 and 4; the
// other rows take the default. Its name also differs from its member, ChooseWordReadings.
const std::array<TPassRowPl, kPolishPassCount> kPolishPasses = {{
    {1, "ExpandContractedPronouns", &TWypowiedzeniePl::ExpandContractedPronouns},
    {2, "LowerCaseUnknownWords", &TWypowiedzeniePl::LowerCaseUnknownWords},
    {3, "ChooseWordReading", &TWypowiedzeniePl::ChooseWordReadings, false},
    {4, "RunLexicalFixes", &TWypowiedzeniePl::RunLexicalFixes},
    {5, "JoinMultiWordEntries", &TWypowiedzeniePl::JoinMultiWordEntries},
    {6, "AnalyseOwyAdjectives", &TWypowiedzeniePl::AnalyseOwyAdjectives},
    {7, "AnalyseDenominalAdjectives", &TWypowiedzeniePl::AnalyseDenominalAdjectives},
    {8, "AnalyseOscNouns", &TWypowiedzeniePl::AnalyseOscNouns},
    {9, "AnalyseComparatives", &TWypowiedzeniePl::AnalyseComparatives},
    {10, "AnalyseDeadjectivalAdverbs", &TWypowiedzeniePl::AnalyseDeadjectivalAdverbs},
    {11, "AnalyseDiminutives", &TWypowiedzeniePl::AnalyseDiminutives},
    {12, "AssignNominalCases", &TWypowiedzeniePl::AssignNominalCases},
    {13, "ChooseDearReading", &TWypowiedzeniePl::ChooseDearReading},
    {14, "PreferAdjectiveReading", &TWypowiedzeniePl::PreferAdjectiveReading},
    {15, "DetachConditionalParticle", &TWypowiedzeniePl::DetachConditionalParticle},
    {16, "DetachPersonEndings", &TWypowiedzeniePl::DetachPersonEndings},
    {17, "MarkSemanticFeatures", &TWypowiedzeniePl::MarkSemanticFeatures},
    {18, "MarkImpersonalPredicatives", &TWypowiedzeniePl::MarkImpersonalPredicatives},
    {19, "MarkReflexiveAfterParticiple", &TWypowiedzeniePl::MarkReflexiveAfterParticiple},
    {20, "BuildNominalGroups", &TWypowiedzeniePl::BuildNominalGroups},
    {21, "ResolveAmbiguousFunctionWords", &TWypowiedzeniePl::ResolveAmbiguousFunctionWords},
    {22, "ResolvePrepositions", &TWypowiedzeniePl::ResolvePrepositions},
    {23, "ApplyNumeralGovernment", &TWypowiedzeniePl::ApplyNumeralGovernment},
    {24, "MarkAgoGroups", &TWypowiedzeniePl::MarkAgoGroups},
    {25, "JoinAdjectiveNounTerms", &TWypowiedzeniePl::JoinAdjectiveNounTerms},
    {26, "NeutraliseNounPreference", &TWypowiedzeniePl::NeutraliseNounPreference},
    {27, "MarkClauseBoundaries", &TWypowiedzeniePl::MarkClauseBoundaries},
    {28, "SetPrepositionalGroupKinds", &TWypowiedzeniePl::SetPrepositionalGroupKinds},
    {29, "JoinDiscontinuousGroups", &TWypowiedzeniePl::JoinDiscontinuousGroups},
    {30, "ApplyPrepositionCase", &TWypowiedzeniePl::ApplyPrepositionCase},
    {31, "MarkPronounPositions", &TWypowiedzeniePl::MarkPronounPositions},
    {32, "JoinCoordinatedGroups", &TWypowiedzeniePl::JoinCoordinatedGroups},
    {33, "ResolveReflexiveSie", &TWypowiedzeniePl::ResolveReflexiveSie},
    {34, "AssignClauseRoles", &TWypowiedzeniePl::AssignClauseRoles},
    {35, "ResolveNalezy", &TWypowiedzeniePl::ResolveNalezy},
    {36, "MarkVerbTransitivity", &TWypowiedzeniePl::MarkVerbTransitivity},
    {37, "AdjustSubjectComplementKinds", &TWypowiedzeniePl::AdjustSubjectComplementKinds},
    {38, "ResolveParticles", &TWypowiedzeniePl::ResolveParticles},
    {39, "MarkNegation", &TWypowiedzeniePl::MarkNegation},
    {40, "ResolveCopulaTo", &TWypowiedzeniePl::ResolveCopulaTo},
    {41, "MarkRepeatedClassGroups", &TWypowiedzeniePl::MarkRepeatedClassGroups},
    {42, "MarkVerbTransitivity", &TWypowiedzeniePl::MarkVerbTransitivity},
    {43, "SetVerbGroupTense", &TWypowiedzeniePl::SetVerbGroupTense},
    {44, "MarkPassiveParticiples", &TWypowiedzeniePl::MarkPassiveParticiples},
    {45, "ResolveFormsOfAddress", &TWypowiedzeniePl::ResolveFormsOfAddress},
    {46, "RecomputeHeadlessGroupCases", &TWypowiedzeniePl::RecomputeHeadlessGroupCases},
    {47, "SetSubjectKinds", &TWypowiedzeniePl::SetSubjectKinds},
    {48, "MarkPredicatives", &TWypowiedzeniePl::MarkPredicatives},
    {49, "ChooseMeaningsByGroupCase", &TWypowiedzeniePl::ChooseMeaningsByGroupCase},
    {50, "MarkQuestions", &TWypowiedzeniePl::MarkQuestions},
    {51, "MarkHaveBePredicates", &TWypowiedzeniePl::MarkHaveBePredicates},
    {52, "ReorderSubjectAndObject", &TWypowiedzeniePl::ReorderSubjectAndObject},
    {53, "InsertExistentialThere", &TWypowiedzeniePl::InsertExistentialThere},
    {54, "ImpersonalConstructions", &TWypowiedzeniePl::ImpersonalConstructions},
    {55, "MarkImpersonalPredicatives", &TWypowiedzeniePl::MarkImpersonalPredicatives},
    {56, "RestoreThirdPersonSubjects", &TWypowiedzeniePl::RestoreThirdPersonSubjects},
    {57, "InsertSubjectPronouns", &TWypowiedzeniePl::InsertSubjectPronouns},
    {58, "ApplyCollocations", &TWypowiedzeniePl::ApplyCollocations},
    {59, "ApplyLexicalTransfers", &TWypowiedzeniePl::ApplyLexicalTransfers},
    {60, "PassiveForFrontedObjects", &TWypowiedzeniePl::PassiveForFrontedObjects},
    {61, "MarkAgentPreposition", &TWypowiedzeniePl::MarkAgentPreposition},
    {62, "ApplyValencyPrepositions", &TWypowiedzeniePl::ApplyValencyPrepositions},
    {63, "FilterPronounReadings", &TWypowiedzeniePl::FilterPronounReadings},
    {64, "RecogniseClockTime", &TWypowiedzeniePl::RecogniseClockTime},
    {65, "TranslateAmountIdioms", &TWypowiedzeniePl::TranslateAmountIdioms},
    {66, "MoveCliticsAfterVerb", &TWypowiedzeniePl::MoveCliticsAfterVerb},
    {67, "MoveAdjectivesBeforeNouns", &TWypowiedzeniePl::MoveAdjectivesBeforeNouns},
    {68, "ChooseCasePrepositions", &TWypowiedzeniePl::ChooseCasePrepositions},
    {69, "ResolveRelativePronouns", &TWypowiedzeniePl::ResolveRelativePronouns},
    {70, "ChooseArticles", &TWypowiedzeniePl::ChooseArticles},
    {71, "MarkProgressive", &TWypowiedzeniePl::MarkProgressive},
    {72, "SetPersonFromVerbSubject", &TWypowiedzeniePl::SetPersonFromVerbSubject},
    {73, "PropagateSubjectAgreement", &TWypowiedzeniePl::PropagateSubjectAgreement},
    {74, "MovePronounSubjectsBeforeVerb", &TWypowiedzeniePl::MovePronounSubjectsBeforeVerb},
    {75, "MarkModifiersAndIdioms", &TWypowiedzeniePl::MarkModifiersAndIdioms},
    {76, "AdjustTimeExpressions", &TWypowiedzeniePl::AdjustTimeExpressions},
    {77, "MarkSobieWithVerb", &TWypowiedzeniePl::MarkSobieWithVerb},
}};

// The passes no rule fills yet leave the utterance as it is.
void TWypowiedzeniePl::ResolveFormsOfAddress() {}
// An empty body still has to be defined, because the table takes the member's address and the
// program would not link without it. Keeping the row also keeps the numbers of the steps after it.
void TWypowiedzeniePl::RecomputeHeadlessGroupCases() {}
void TWypowiedzeniePl::MarkQuestions() {}
void TWypowiedzeniePl::ImpersonalConstructions() {}
// This and the next two bodies are steps 60 to 62, so RecogniseClockTime and FilterPronounReadings
// work on the words as ApplyLexicalTransfers at step 59 left them.
void TWypowiedzeniePl::PassiveForFrontedObjects() {}
void TWypowiedzeniePl::MarkAgentPreposition() {}
void TWypowiedzeniePl::ApplyValencyPrepositions() {}
// Steps 66 to 68 are this body and the next two; the word order that TranslateAmountIdioms leaves
// at step 65 is the one ResolveRelativePronouns gets at step 69.
void TWypowiedzeniePl::MoveCliticsAfterVerb() {}
void TWypowiedzeniePl::MoveAdjectivesBeforeNouns() {}
void TWypowiedzeniePl::ChooseCasePrepositions() {}
// From here to MovePronounSubjectsBeforeVerb the bodies are steps 70 to 74, which stand between
// ResolveRelativePronouns at 69 and MarkModifiersAndIdioms at 75.
void TWypowiedzeniePl::ChooseArticles() {}
void TWypowiedzeniePl::MarkProgressive() {}
void TWypowiedzeniePl::SetPersonFromVerbSubject() {}
void TWypowiedzeniePl::PropagateSubjectAgreement() {}
void TWypowiedzeniePl::MovePronounSubjectsBeforeVerb() {}
// Being step 77, this is the last row, so the table's final change to the utterance can come no
// later than AdjustTimeExpressions at step 76.
void TWypowiedzeniePl::MarkSobieWithVerb() {}

}  // namespace zendra
