// The codes through which the rule passes of both analysers talk about words
// and groups: the feature bits of a word (TWordFeatureSet, 0..231), the kind
// of a group (0..55) and the flag bits of a group (TGroupFlagSet, 0..47).
//
// Each code that the catalogue names has a constant here; a code without a
// constant is still a valid member of its set, and carries the meaning that
// the passes setting and testing it give it. The catalogue tables below list
// the named codes with their trace texts, so that a test can hold them against
// the trace routines (FeatureSetToText, GroupKindTag).
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "foundation/grammar_features.h"
#include "generation/group_flag_set.h"

namespace zendra {

// --- Word features ---
inline constexpr int kFeatCensus = 1;                   // category "cenzus" (with 169, 182)
inline constexpr int kFeatLowPriority = 2;              // category "LOWPRIOR"
inline constexpr int kFeatAdjectiveInCollocations = 3;  // adjective collocations accept it
inline constexpr int kFeatReadingChosenByRule = 4;      // "[1.ZNACZ]" after grouping
inline constexpr int kFeatQuestionWordBeforeOperator = 5;
inline constexpr int kFeatImperativeAfterPlease = 6;  // no "proszę " before the infinitive
inline constexpr int kFeatPluralYou = 7;
inline constexpr int kFeatPossessorIsSubject = 8;  // "your"/"our" -> "swój *96"
inline constexpr int kFeatIngAsVerb = 9;
inline constexpr int kFeatToDelete = 10;  // deleted at the end of the current scan step
inline constexpr int kFeatAdverbReading = 11;
inline constexpr int kFeatArchaicPresent2 = 12;  // -est: tense 1, person-number 2
inline constexpr int kFeatArchaicPast2 = 13;     // tense 2, person-number 2
inline constexpr int kFeatArchaicPresent3 = 14;  // -eth: tense 1, person-number 3
inline constexpr int kFeatArchaicPast2b = 15;    // read like 13
inline constexpr int kFeatPerfective = 16;       // "DOK"
inline constexpr int kFeatImperfective = 17;
inline constexpr int kFeatNumber = 18;  // "LICZ": value in NumericValue; with 22 a date
inline constexpr int kFeatOrdinal = 19;
inline constexpr int kFeatNumberWithDot = 20;  // may end an utterance
inline constexpr int kFeatDigitsOnly = 21;
inline constexpr int kFeatDate = 22;  // "DATA"
inline constexpr int kFeatTimeOfDay = 23;
inline constexpr int kFeatYear = 25;         // 1800..2050, four digits
inline constexpr int kFeatAfterHaving = 26;  // "HAV"
// Auxiliary link k (0 perfect, 1 continuous, 2 passive, 3 modal, 4 will/would,
// 5 do): the governed verb gets kFeatLinkedVerb + k, the auxiliary
// kFeatLinkAuxiliary + k.
inline constexpr int kFeatLinkedVerb = 27;
inline constexpr int kFeatLinkAuxiliary = 33;
inline constexpr int kFeatPerfectVerb = 27;     // "PERF"
inline constexpr int kFeatContinuousVerb = 28;  // "CONT"
inline constexpr int kFeatPassiveVerb = 29;
inline constexpr int kFeatModalVerb = 30;
inline constexpr int kFeatFutureVerb = 31;
inline constexpr int kFeatDoVerb = 32;
inline constexpr int kFeatPerfectAuxiliary = 33;
inline constexpr int kFeatContinuousAuxiliary = 34;
inline constexpr int kFeatPassiveAuxiliary = 35;
inline constexpr int kFeatModalAuxiliary = 36;
inline constexpr int kFeatFutureAuxiliary = 37;
inline constexpr int kFeatDoAuxiliary = 38;
inline constexpr int kFeatRelativeWord = 39;        // "ZW"
inline constexpr int kFeatClauseStart = 40;         // traced as the separator "  |  "
inline constexpr int kFeatTransitive = 41;          // "T"
inline constexpr int kFeatIntransitive = 42;        // "I"
inline constexpr int kFeatLinkingVerb = 43;         // "N": sub-record code "82"
inline constexpr int kFeatReflexive = 44;           // "R": sub-record code "71"
inline constexpr int kFeatPossessiveModifier = 45;  // "Sa"
inline constexpr int kFeatNounModifier = 46;        // "P"
inline constexpr int kFeatCapitalisedModifier = 47;
inline constexpr int kFeatPossessiveModifierMoved = 48;  // "SaP"
inline constexpr int kFeatNounModifierMoved = 49;        // "PP"
inline constexpr int kFeatAsPronoun = 50;                // SetClass gives part of speech 4
inline constexpr int kFeatAsDeterminer = 51;  // SetClass gives part of speech 8 unless 50
inline constexpr int kFeatClockHour = 52;     // "LG"
inline constexpr int kFeatClockMinutes = 53;  // "LM"
inline constexpr int kFeatAgeOrSize = 54;     // "LY"
inline constexpr int kFeatSubjunctive = 55;   // "SUBJ"
inline constexpr int kFeatConjunctionCarriesPerson = 56;
inline constexpr int kFeatPrefixStripped = 57;
inline constexpr int kFeatNegation = 61;  // "PRZECZ"
inline constexpr int kFeatNie = 62;       // "NIE"
inline constexpr int kFeatOrz = 65;       // "ORZ"
inline constexpr int kFeatImpersonalPassive = 68;
inline constexpr int kFeatImpersonalPassiveAgent = 70;
inline constexpr int kFeatPlainText = 74;      // no dictionary reading
inline constexpr int kFeatKeepAsWritten = 75;  // address, file name, untranslatable token
inline constexpr int kFeatUntranslatable = 76;
inline constexpr int kFeatCountedSingular = 77;
inline constexpr int kFeatLyAdverb = 79;
inline constexpr int kFeatNessAppended = 81;
inline constexpr int kFeatNumberLeftOpen = 85;
inline constexpr int kFeatConcerning = 86;
inline constexpr int kFeatHab = 95;                   // "HAB"
inline constexpr int kFeatSei = 96;                   // "SEI"
inline constexpr int kFeatWer = 97;                   // "WER"
inline constexpr int kFeatBzu = 98;                   // "BZU"
inline constexpr int kFeatEmbeddedClauseStart = 101;  // "NS1", with 40
inline constexpr int kFeatNs2 = 102;                  // "NS2"
inline constexpr int kFeatPerfOper = 105;             // "PERFOPER"
inline constexpr int kFeatPerfCzas = 106;             // "PERFCZAS"
inline constexpr int kFeatPerfModal = 107;            // "PERFMODAL"
inline constexpr int kFeatPrzysl = 110;               // "PRZYSL"
inline constexpr int kFeat115 = 112;                  // "115"
inline constexpr int kFeatSub = 114;                  // "SUB"
inline constexpr int kFeatSub2 = 115;                 // "SUB2"
inline constexpr int kFeatDateOrYear = 116;           // with 22
inline constexpr int kFeatSubjectFromPreviousClause = 121;
inline constexpr int kFeatClauseResumes = 122;  // after an embedded clause, with 40
inline constexpr int kFeatAbleDerivative = 124;
inline constexpr int kFeatVerbalNoun = 126;  // -ment/-ation/-ance
inline constexpr int kFeatShipHoodNoun = 127;
inline constexpr int kFeatMannerActiveParticiple = 129;
inline constexpr int kFeatMannerPassiveParticiple = 130;  // -edly
inline constexpr int kFeatAgentDerivative = 134;          // -or/-er/-ator/-ive/-ant/-ent
inline constexpr int kFeatAsPassiveParticiple = 135;
inline constexpr int kFeatInglyAdverb = 136;
inline constexpr int kFeatNessNoun = 137;  // -ness/-ity/-ncy/-hood
inline constexpr int kFeatHavingTrait = 139;
inline constexpr int kFeatIstNoun = 141;
inline constexpr int kFeatIngnessNoun = 142;
inline constexpr int kFeatOverPrefix = 144;
inline constexpr int kFeatMeasureCompound = 145;
inline constexpr int kFeatReportedClauseVerb = 149;
inline constexpr int kFeatMayBeVerb = 155;
inline constexpr int kFeatMayBeAdjective = 156;
inline constexpr int kFeatMayBeNoun = 157;
inline constexpr int kFeatMayBeNumeral = 158;
inline constexpr int kFeatMayBePos14 = 159;
inline constexpr int kFeatSplitPart = 160;  // split at a hyphen, a slash or ".."
inline constexpr int kFeatFirstCompoundPart = 161;
inline constexpr int kFeatLastCompoundPart = 162;
inline constexpr int kFeatNounContext = 163;
inline constexpr int kFeatHyphenatedPart = 165;
inline constexpr int kFeatPerson = 169;
inline constexpr int kFeatThing = 170;
inline constexpr int kFeatCountable = 171;
inline constexpr int kFeatUncountable = 172;
inline constexpr int kFeatDefinite = 173;
inline constexpr int kFeatPluralOnly = 174;
inline constexpr int kFeatTimeNoun = 175;
inline constexpr int kFeatDayOfDate = 176;
inline constexpr int kFeatAnimal = 177;
inline constexpr int kFeatTitle = 178;      // "TYT"
inline constexpr int kFeatGivenName = 179;  // "IMIE"
inline constexpr int kFeatMaleName = 180;
inline constexpr int kFeatFemaleName = 181;
inline constexpr int kFeatSurname = 182;  // "NAZW"
inline constexpr int kFeatPatronymic = 183;
inline constexpr int kFeatCity = 184;
inline constexpr int kFeatGeographicalName = 185;
inline constexpr int kFeatPlaceName = 186;
inline constexpr int kFeatInitialAfterName = 188;
inline constexpr int kFeatNameInitial = 189;
inline constexpr int kFeatTitleBeforeName = 190;
inline constexpr int kFeatWhichAfterQuantifier = 191;
inline constexpr int kFeatTranslationFixed = 192;
inline constexpr int kFeatGroupHead = 193;
inline constexpr int kFeatGroupMember = 194;
inline constexpr int kFeatForcedTranslation = 195;
inline constexpr int kFeatLanguage = 196;
inline constexpr int kFeatLanguageAdverb = 197;  // "po polsku"
inline constexpr int kFeatCopiesTense = 198;
inline constexpr int kFeatCopiesPerson = 199;
inline constexpr int kFeatEnglishTenseFlag = 205;
inline constexpr int kFeatQuantityWord = 212;
inline constexpr int kFeatKept222 = 222;  // kept by ResetToText
inline constexpr int kFeatNotAnalysed = 223;
inline constexpr int kFeatDomain76 = 225;
inline constexpr int kFeatPhrasalAcrossObject = 228;
inline constexpr int kFeatCopula = 229;
inline constexpr int kFeatDenominalAdjective = 230;

struct TFeatureRow {
  int Bit;
  std::string_view Mnemonic;  // the trace text; empty when the trace prints none
};

inline constexpr std::array<TFeatureRow, 148> kWordFeatureCatalogue = {{
    {kFeatCensus, ""},
    {kFeatLowPriority, ""},
    {kFeatAdjectiveInCollocations, ""},
    {kFeatReadingChosenByRule, ""},
    {kFeatQuestionWordBeforeOperator, ""},
    {kFeatImperativeAfterPlease, ""},
    {kFeatPluralYou, ""},
    {kFeatPossessorIsSubject, ""},
    {kFeatIngAsVerb, ""},
    {kFeatToDelete, ""},
    {kFeatAdverbReading, ""},
    {kFeatArchaicPresent2, ""},
    {kFeatArchaicPast2, ""},
    {kFeatArchaicPresent3, ""},
    {kFeatArchaicPast2b, ""},
    {kFeatPerfective, "DOK"},
    {kFeatImperfective, ""},
    {kFeatNumber, "LICZ"},
    {kFeatOrdinal, ""},
    {kFeatNumberWithDot, ""},
    {kFeatDigitsOnly, ""},
    {kFeatDate, "DATA"},
    {kFeatTimeOfDay, ""},
    {kFeatYear, ""},
    {kFeatAfterHaving, "HAV"},
    {kFeatPerfectVerb, "PERF"},
    {kFeatContinuousVerb, "CONT"},
    {kFeatPassiveVerb, ""},
    {kFeatModalVerb, ""},
    {kFeatFutureVerb, ""},
    {kFeatDoVerb, ""},
    {kFeatPerfectAuxiliary, ""},
    {kFeatContinuousAuxiliary, ""},
    {kFeatPassiveAuxiliary, ""},
    {kFeatModalAuxiliary, ""},
    {kFeatFutureAuxiliary, ""},
    {kFeatDoAuxiliary, ""},
    {kFeatRelativeWord, "ZW"},
    {kFeatClauseStart, ""},
    {kFeatTransitive, "T"},
    {kFeatIntransitive, "I"},
    {kFeatLinkingVerb, "N"},
    {kFeatReflexive, "R"},
    {kFeatPossessiveModifier, "Sa"},
    {kFeatNounModifier, "P"},
    {kFeatCapitalisedModifier, ""},
    {kFeatPossessiveModifierMoved, "SaP"},
    {kFeatNounModifierMoved, "PP"},
    {kFeatAsPronoun, ""},
    {kFeatAsDeterminer, ""},
    {kFeatClockHour, "LG"},
    {kFeatClockMinutes, "LM"},
    {kFeatAgeOrSize, "LY"},
    {kFeatSubjunctive, "SUBJ"},
    {kFeatConjunctionCarriesPerson, ""},
    {kFeatPrefixStripped, ""},
    {kFeatNegation, "PRZECZ"},
    {kFeatNie, "NIE"},
    {kFeatOrz, "ORZ"},
    {kFeatImpersonalPassive, ""},
    {kFeatImpersonalPassiveAgent, ""},
    {kFeatPlainText, ""},
    {kFeatKeepAsWritten, ""},
    {kFeatUntranslatable, ""},
    {kFeatCountedSingular, ""},
    {kFeatLyAdverb, ""},
    {kFeatNessAppended, ""},
    {kFeatNumberLeftOpen, ""},
    {kFeatConcerning, ""},
    {kFeatHab, "HAB"},
    {kFeatSei, "SEI"},
    {kFeatWer, "WER"},
    {kFeatBzu, "BZU"},
    {kFeatEmbeddedClauseStart, "NS1"},
    {kFeatNs2, "NS2"},
    {kFeatPerfOper, "PERFOPER"},
    {kFeatPerfCzas, "PERFCZAS"},
    {kFeatPerfModal, "PERFMODAL"},
    {kFeatPrzysl, "PRZYSL"},
    {kFeat115, "115"},
    {kFeatSub, "SUB"},
    {kFeatSub2, "SUB2"},
    {kFeatDateOrYear, ""},
    {kFeatSubjectFromPreviousClause, ""},
    {kFeatClauseResumes, ""},
    {kFeatAbleDerivative, ""},
    {kFeatVerbalNoun, ""},
    {kFeatShipHoodNoun, ""},
    {kFeatMannerActiveParticiple, ""},
    {kFeatMannerPassiveParticiple, ""},
    {kFeatAgentDerivative, ""},
    {kFeatAsPassiveParticiple, ""},
    {kFeatInglyAdverb, ""},
    {kFeatNessNoun, ""},
    {kFeatHavingTrait, ""},
    {kFeatIstNoun, ""},
    {kFeatIngnessNoun, ""},
    {kFeatOverPrefix, ""},
    {kFeatMeasureCompound, ""},
    {kFeatReportedClauseVerb, ""},
    {kFeatMayBeVerb, ""},
    {kFeatMayBeAdjective, ""},
    {kFeatMayBeNoun, ""},
    {kFeatMayBeNumeral, ""},
    {kFeatMayBePos14, ""},
    {kFeatSplitPart, ""},
    {kFeatFirstCompoundPart, ""},
    {kFeatLastCompoundPart, ""},
    {kFeatNounContext, ""},
    {kFeatHyphenatedPart, ""},
    {kFeatPerson, ""},
    {kFeatThing, ""},
    {kFeatCountable, ""},
    {kFeatUncountable, ""},
    {kFeatDefinite, ""},
    {kFeatPluralOnly, ""},
    {kFeatTimeNoun, ""},
    {kFeatDayOfDate, ""},
    {kFeatAnimal, ""},
    {kFeatTitle, "TYT"},
    {kFeatGivenName, "IMIE"},
    {kFeatMaleName, ""},
    {kFeatFemaleName, ""},
    {kFeatSurname, "NAZW"},
    {kFeatPatronymic, ""},
    {kFeatCity, ""},
    {kFeatGeographicalName, ""},
    {kFeatPlaceName, ""},
    {kFeatInitialAfterName, ""},
    {kFeatNameInitial, ""},
    {kFeatTitleBeforeName, ""},
    {kFeatWhichAfterQuantifier, ""},
    {kFeatTranslationFixed, ""},
    {kFeatGroupHead, ""},
    {kFeatGroupMember, ""},
    {kFeatForcedTranslation, ""},
    {kFeatLanguage, ""},
    {kFeatLanguageAdverb, ""},
    {kFeatCopiesTense, ""},
    {kFeatCopiesPerson, ""},
    {kFeatEnglishTenseFlag, ""},
    {kFeatQuantityWord, ""},
    {kFeatKept222, ""},
    {kFeatNotAnalysed, ""},
    {kFeatDomain76, ""},
    {kFeatPhrasalAcrossObject, ""},
    {kFeatCopula, ""},
    {kFeatDenominalAdjective, ""},
}};

// --- Group kinds, named after their trace tags ---
inline constexpr std::uint8_t kKindBRAK = 0;  // default kind of a new group
inline constexpr std::uint8_t kKindPR = 1;
inline constexpr std::uint8_t kKindZL = 2;
inline constexpr std::uint8_t kKindX = 3;
inline constexpr std::uint8_t kKindP = 4;   // prepositional group
inline constexpr std::uint8_t kKindPD = 5;  // second conjunct of a kind-4 group
inline constexpr std::uint8_t kKindS = 6;   // subject group
inline constexpr std::uint8_t kKindSDz = 7;
inline constexpr std::uint8_t kKindSE = 8;
inline constexpr std::uint8_t kKindSC = 9;   // subject of a że/żeby clause or a perception clause
inline constexpr std::uint8_t kKindSP = 10;  // subject of a żebyP clause
inline constexpr std::uint8_t kKindD = 11;   // direct object
inline constexpr std::uint8_t kKindDD = 12;  // second conjunct of a kind-11 group
inline constexpr std::uint8_t kKindDE = 13;
inline constexpr std::uint8_t kKindCD = 14;
inline constexpr std::uint8_t kKindSD = 15;
inline constexpr std::uint8_t kKindC = 16;  // indirect object
inline constexpr std::uint8_t kKindA = 17;  // predicative adjectival group after be
inline constexpr std::uint8_t kKindAD = 18;
inline constexpr std::uint8_t kKind19 = 19;  // no trace tag
inline constexpr std::uint8_t kKindG = 20;   // genitive attribute after "of"
inline constexpr std::uint8_t kKindGD = 21;  // second conjunct of a kind-20 group
inline constexpr std::uint8_t kKindM = 22;
inline constexpr std::uint8_t kKindGC = 23;
inline constexpr std::uint8_t kKindW = 24;   // predicative nominal group after be
inline constexpr std::uint8_t kKindWC = 25;  // predicative noun after "it", "this", "that"
inline constexpr std::uint8_t kKindWD = 26;  // second conjunct of a kind-24 group
inline constexpr std::uint8_t kKindE = 27;   // postposed adjectival group
inline constexpr std::uint8_t kKindY = 28;   // adjectival group after "the"
inline constexpr std::uint8_t kKindO = 29;
inline constexpr std::uint8_t kKindOD = 30;  // second conjunct of a kind-29 group
inline constexpr std::uint8_t kKindSU = 31;
inline constexpr std::uint8_t kKindSVB = 32;  // subject of a passive rendered as an object
inline constexpr std::uint8_t kKindDVB = 33;  // retained object of a passive made the subject
inline constexpr std::uint8_t kKindSDU = 34;
inline constexpr std::uint8_t kKindSH = 35;
inline constexpr std::uint8_t kKindSG = 36;
inline constexpr std::uint8_t kKindVB = 37;
inline constexpr std::uint8_t kKindDU = 38;
inline constexpr std::uint8_t kKindDN = 39;
inline constexpr std::uint8_t kKindI = 40;
inline constexpr std::uint8_t kKindGI = 41;
inline constexpr std::uint8_t kKindAI = 42;
inline constexpr std::uint8_t kKindAGI = 43;
inline constexpr std::uint8_t kKindID = 44;       // second conjunct of a kind-40 group
inline constexpr std::uint8_t kKindV = 45;        // vocative group after "o"
inline constexpr std::uint8_t kKindWeekday = 46;  // weekday after a noun group; no tag
inline constexpr std::uint8_t kKindCCD = 47;
inline constexpr std::uint8_t kKindCDD = 48;
// Second conjuncts that start with an article, by the kinds of the first
// conjunct; no trace tags.
inline constexpr std::uint8_t kKindArticleConjunctP = 49;  // kinds 4/5
inline constexpr std::uint8_t kKindArticleConjunctD = 50;  // kinds 11/12
inline constexpr std::uint8_t kKindArticleConjunctI = 51;  // kinds 40/44
inline constexpr std::uint8_t kKindArticleConjunctO = 52;  // kinds 29/30
inline constexpr std::uint8_t kKindArticleConjunctW = 53;  // kinds 24/26
inline constexpr std::uint8_t kKindArticleConjunctG = 54;  // kinds 20/21
inline constexpr std::uint8_t kKind55 = 55;

struct TGroupKindRow {
  std::uint8_t Kind;
  std::string_view Tag;  // the trace text, with its trailing blank; empty for none
};

inline constexpr std::array<TGroupKindRow, TGroupKindSet::kKindCount> kGroupKindCatalogue = {{
    {kKindBRAK, "(BRAK) "},
    {kKindPR, "(PR) "},
    {kKindZL, "(ZL) "},
    {kKindX, "(X) "},
    {kKindP, "(P) "},
    {kKindPD, "(PD) "},
    {kKindS, "(S) "},
    {kKindSDz, "(SDz) "},
    {kKindSE, "(SE) "},
    {kKindSC, "(SC) "},
    {kKindSP, "(SP) "},
    {kKindD, "(D) "},
    {kKindDD, "(DD) "},
    {kKindDE, "(DE) "},
    {kKindCD, "(CD) "},
    {kKindSD, "(SD) "},
    {kKindC, "(C) "},
    {kKindA, "(A) "},
    {kKindAD, "(AD) "},
    {kKind19, ""},
    {kKindG, "(G) "},
    {kKindGD, "(GD) "},
    {kKindM, "(M) "},
    {kKindGC, "(GC) "},
    {kKindW, "(W) "},
    {kKindWC, "(WC) "},
    {kKindWD, "(WD) "},
    {kKindE, "(E) "},
    {kKindY, "(Y) "},
    {kKindO, "(O) "},
    {kKindOD, "(OD) "},
    {kKindSU, "(SU) "},
    {kKindSVB, "(SVB) "},
    {kKindDVB, "(DVB) "},
    {kKindSDU, "(SDU) "},
    {kKindSH, "(SH) "},
    {kKindSG, "(SG) "},
    {kKindVB, "(VB) "},
    {kKindDU, "(DU) "},
    {kKindDN, "(DN) "},
    {kKindI, "(I) "},
    {kKindGI, "(GI) "},
    {kKindAI, "(AI) "},
    {kKindAGI, "(AGI) "},
    {kKindID, "(ID "},
    {kKindV, "(V) "},
    {kKindWeekday, ""},
    {kKindCCD, "(CCD) "},
    {kKindCDD, "(CDD) "},
    {kKindArticleConjunctP, ""},
    {kKindArticleConjunctD, ""},
    {kKindArticleConjunctI, ""},
    {kKindArticleConjunctO, ""},
    {kKindArticleConjunctW, ""},
    {kKindArticleConjunctG, ""},
    {kKind55, ""},
}};

// --- Group flags ---
inline constexpr int kFlagDoubleObject = 0;  // kinds 16 and 11 of the double-object rule
inline constexpr int kFlagQuestionWordNotSubject = 1;
inline constexpr int kFlagRelativeWordObject = 2;
// Agreement taken from a neighbouring group that is not so flagged.
inline constexpr int kFlagAgreementFromEarlier = 20;  // gender, case and number
inline constexpr int kFlagAgreementFromLater = 21;
inline constexpr int kFlagGenderFromEarlier = 22;
inline constexpr int kFlagGenderFromLater = 23;
inline constexpr int kFlagCaseFromEarlier = 24;
inline constexpr int kFlagCaseFromLater = 25;
inline constexpr int kFlagNumberFromEarlier = 26;
inline constexpr int kFlagNumberFromLater = 27;
inline constexpr int kFlagCaseFromTwoBack = 28;  // passing over groups that take theirs from before
inline constexpr int kFlagCaseFromTwoBackArticle = 29;  // the same, for kinds 49..54
inline constexpr int kFlagImpersonalPassiveAgent = 38;
inline constexpr int kFlagLeadingWords = 39;  // a pronoun takes its after-preposition form

inline constexpr std::array<int, 15> kGroupFlagCatalogue = {
    kFlagDoubleObject,           kFlagQuestionWordNotSubject, kFlagRelativeWordObject,
    kFlagAgreementFromEarlier,   kFlagAgreementFromLater,     kFlagGenderFromEarlier,
    kFlagGenderFromLater,        kFlagCaseFromEarlier,        kFlagCaseFromLater,
    kFlagNumberFromEarlier,      kFlagNumberFromLater,        kFlagCaseFromTwoBack,
    kFlagCaseFromTwoBackArticle, kFlagImpersonalPassiveAgent, kFlagLeadingWords,
};

// --- Group types: 0 nominal, 1 verbal, 2 none ---
inline constexpr int kGroupTypeNominal = 0;
inline constexpr int kGroupTypeVerbal = 1;
inline constexpr int kGroupTypeNone = 2;

// Types outside 0..7 are in no set; adding or removing them changes nothing.
struct TGroupTypeSet {
  static constexpr int kTypeCount = 8;
  std::uint8_t bits = 0;

  constexpr TGroupTypeSet() = default;
  constexpr TGroupTypeSet(std::initializer_list<int> types) {
    for (int t : types) Add(t);
  }
  static constexpr bool IsValid(int t) { return t >= 0 && t < kTypeCount; }
  constexpr bool Contains(int t) const { return IsValid(t) && ((bits >> t) & 1u); }
  constexpr TGroupTypeSet& Add(int t) {
    if (IsValid(t)) bits = static_cast<std::uint8_t>(bits | (1u << t));
    return *this;
  }
  constexpr TGroupTypeSet& Remove(int t) {
    if (IsValid(t)) bits = static_cast<std::uint8_t>(bits & ~(1u << t));
    return *this;
  }
  constexpr bool Empty() const { return bits == 0; }
  constexpr bool operator==(const TGroupTypeSet&) const = default;
};
static_assert(sizeof(TGroupTypeSet) == 1);

namespace catalogue_detail {
template <typename Row, std::size_t N, typename Code>
consteval bool Ascending(const std::array<Row, N>& rows, Code code, int limit) {
  int last = -1;
  for (const Row& row : rows) {
    const int c = code(row);
    if (c <= last || c >= limit) return false;
    last = c;
  }
  return true;
}
}  // namespace catalogue_detail

static_assert(catalogue_detail::Ascending(
    kWordFeatureCatalogue, [](const TFeatureRow& r) { return r.Bit; },
    TWordFeatureSet::kFeatureCount));
static_assert(catalogue_detail::Ascending(
    kGroupKindCatalogue, [](const TGroupKindRow& r) { return int{r.Kind}; },
    TGroupKindSet::kKindCount));
static_assert(catalogue_detail::Ascending(
    kGroupFlagCatalogue, [](int f) { return f; }, TGroupFlagSet::kFlagCount));

}  // namespace zendra
