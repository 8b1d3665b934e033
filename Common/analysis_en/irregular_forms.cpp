// Passes 18 to 21 of the English analysis: every word still of several
// parts of speech gets one reading (irregular past forms such as "saw" and
// "lay" among them), verbs leave the nominal groups, and "what" and "one"
// join the group of the noun or adjective beside them.
#include <string_view>

#include "analysis_en/utterance_en.h"
#include "analysis_en/word_lists_en.h"
#include "foundation/letter_case.h"
#include "utterance/feature_catalogue.h"

namespace zendra {
namespace {

// Irregular past forms that are also a base form or a noun; "spoke" stands
// in the list twice.
constexpr std::string_view kIrregularPastForms =
    "<spoke><saw><fell><broke><drove><bore><spoke><rose><shook><lay><shot><bit>";
constexpr TWordClassSet kPastClasses = {51, 52};
constexpr std::string_view kBeAndHaveForms = "<is><was><are><were><has><had>";
// Words of degree before an adjective.
constexpr std::string_view kDegreeAdverbs = "<very><too><so><extremely><really><quite>";
// Before a base-form reading of an irregular word.
constexpr std::string_view kBaseFormBefore =
    "<to><in order to><as to><so as to><will><would><shall><should><can><can't><cannot><could>"
    "<may><might><dare><must><must2><ought to><used to>";
constexpr TWordClassSet kThoughtVerbClasses = {31, 32, 35, 41, 51, 52, 53, 56, 57};
// A verb form after "to" that makes "needs", "plans" ... a verb.
constexpr TWordClassSet kInfinitiveClasses = {11, 12, 13, 14, 31, 35, 56, 57};
constexpr TWordClassSet kVerbClassesOutOfGroups = {31, 32, 35, 52};
constexpr TWordClassSet kNounsAfterWhat = {1, 15, 21, 117};
constexpr std::string_view kPossessivesAfterBe = "<my><your><thy><his><her1><its><our><their>";

bool MayBeVerb(int Class) {
  return Class >= 0 && (PartsOfSpeechOfClass(static_cast<TWordClass>(Class), kLangEnglish) &
                        PartOfSpeechBit(kPosVerb)) != 0;
}

// The verb reading of a noun-or-verb word I by its neighbours: before "to"
// with an infinitive after it, or before "about" and a prepositional group,
// when the nominal word before is of NounClass.
bool VerbBeforeComplement(TWypowiedzenieEn& U, int I, int NounClass, bool About) {
  if (!U.ClassIs(U.SkipAdverbs(I - 1, true), NounClass)) return false;
  if (About) return U.FormIs(I + 1, "about") && U.InPrepositionalGroup(I + 2);
  return U.FormIs(I + 1, "to") && U.ClassIn(I + 2, kInfinitiveClasses);
}

// Whether the form and the context of a word of several parts of speech
// make it a verb.
bool ReadsAsVerb(TWypowiedzenieEn& U, int I) {
  const int b = I - 1;
  if (U.FormInList(I, "<shows><show><thought>"))
    return U.FormIs(I + 1, "that") && !U.HasVerbBackToClauseStart(I);
  if (U.FormIs(I, "cost"))
    return U.FormIs(b, "that") && U.ClassIs(b - 1, 15) && !U.HasVerbBackToClauseStart(I);
  if (U.FormInList(I, "<live><lives>")) return U.FormIs(b, "who");
  if (U.FormInList(I, "<needs><plans>")) return VerbBeforeComplement(U, I, 1, false);
  if (U.FormIs(I, "cares")) return VerbBeforeComplement(U, I, 1, true);
  if (U.FormIs(I, "plan")) return VerbBeforeComplement(U, I, 15, false);
  if (U.FormIs(I, "care")) return VerbBeforeComplement(U, I, 15, true);
  return false;
}

// An adjective-or-verb word right after a linking verb, or after the subject
// group that follows an inverted one, is the complement: no second finite
// verb follows the first.
bool ReadsAsAdjectiveAfterLinkingVerb(TWypowiedzenieEn& U, int I) {
  if (!U.WordAt(I).HasMeaningOfPartOfSpeech(kPosAdjective)) return false;
  const int b = I - 1;
  int v = U.SkipNotAndAdverbs(b, true);
  if (U.InPlainNounGroup(b) && U.GroupStartOf(b) != I)
    v = U.SkipNotAndAdverbs(U.GroupStartOf(b) - 1, true);
  return U.PartOfSpeechIs(v, kPosVerb) && U.LemmaInList(v, kLinkingVerbLemmas);
}

// "The girl lives in Cracow": a plural-noun-or-verb word that ends the
// nominal group opening its clause, after a singular noun (read as a
// modifier by the grouping or not), is the verb of
// that group when the clause has no other verb ("autumn leaves" after "like"
// or before "fall" stays a noun).
bool ReadsAsVerbAfterSubject(TWypowiedzenieEn& U, int I) {
  const int b = I - 1;
  if (U.WordAt(I).ClassCode != 17 || !U.InPlainNounGroup(I) || !U.IsNounGroupEnd(I) ||
      !U.InPlainNounGroup(b) || U.GroupStartOf(b) != U.GroupStartOf(I) ||
      !U.WordAt(b).HasMeaningOfPartOfSpeech(kPosNoun) || U.ClassIn(b, {15, 16, 17}))
    return false;
  const int start = U.GroupStartOf(I);
  if (start != U.ClauseStartBefore(I) || U.HasVerbBackToClauseStart(b)) return false;
  for (int j = I + 1; U.IsWordIndex(j) && !U.HasFeature(j, kFeatClauseStart) && !U.FormIs(j, ",");
       ++j)
    if (U.PartOfSpeechIs(j, kPosVerb) || U.FormInList(j, kAuxiliaryAndModalForms) ||
        MayBeVerb(U.WordAt(j).ClassCode))
      return false;
  return true;
}

// "Summer is the best season", "Gold is expensive": a noun-or-adjective word
// alone at the start of its clause, right before the verb, is its subject.
bool ReadsAsNounSubject(TWypowiedzenieEn& U, int I) {
  const TWypSlowoEn& word = U.WordAt(I);
  if (word.PartOfSpeech != kPosAdjective || !word.HasMeaningOfPartOfSpeech(kPosNoun) ||
      U.ClauseStartBefore(I) != I || word.Form.empty() || IsUpperLetter(word.Form.front()))
    return false;
  if (U.InNounGroup(I) && (U.GroupStartOf(I) != I || U.GroupEndOf(I) != I)) return false;
  return U.FormInList(I + 1, kBeAndHaveForms) || U.ClassIn(I + 1, {32, 52});
}

void ChooseReadingOfSeveral(TWypowiedzenieEn& U, int I) {
  TWypSlowoEn& word = U.WordAt(I);
  if (ReadsAsAdjectiveAfterLinkingVerb(U, I)) {
    word.SelectMeaningOfPartOfSpeech(kPosAdjective);
    if (U.InNounGroup(I)) U.RemoveWordFromNounGroup(I);
    // A group of its own, as the grouping gives a lone adjective, so that it
    // agrees with the subject.
    if (!U.InGroup(I)) {
      U.Words().AddGroup(I, 0);
      U.SetGroupHead(I, false);
    }
  } else if (U.IsAdverbAfterFullVerb(I)) {
    word.SelectMeaningOfPartOfSpeech(kPosAdverb);
    if (U.InNounGroup(I)) U.RemoveWordFromNounGroup(I);
  } else if (U.FormInList(I - 1, "<need><needs><needed>") &&
             word.HasMeaningOfPartOfSpeech(kPosNoun)) {
    // "need" is the modal only before "not" or after an inverted subject;
    // right before a word it is the full verb and the word its object
    // ("We need water", "Do you need help?").
    word.SelectMeaningOfPartOfSpeech(kPosNoun);
  } else if (ReadsAsVerbAfterSubject(U, I)) {
    word.SetClass(32);
    // The noun before heads the subject group instead of the verb.
    TWypSlowoEn& noun = U.WordAt(I - 1);
    if (noun.PartOfSpeech != kPosNoun) noun.SelectMeaningOfPartOfSpeech(kPosNoun);
    U.RemoveWordFromNounGroup(I);
    U.SetGroupHead(I - 1, true);
  } else if (U.FormInList(I, kIrregularPastForms)) {
    word.SelectMeaningOfClass(kPastClasses, false);
    if (!kPastClasses.Contains(word.ClassCode)) word.SelectMeaningOfPartOfSpeech(kPosVerb);
  } else if (ReadsAsVerb(U, I)) {
    word.SetClass(
        NarrowClassToPartOfSpeech(static_cast<TWordClass>(word.ClassCode), kPosVerb, kLangEnglish));
  } else {
    word.SelectMeaningByAllowedSubrecord();
  }
  if (U.FormInList(I, "<works><sounds><stems>")) word.SetClass(32);
  word.AddFeature(kFeatReadingChosenByRule);
  word.AddRuleTag("[1.ZNACZ]");
  if (U.PartOfSpeechIs(I, kPosNoun) && U.IsNounGroupEnd(I)) U.SetGroupHead(I, false);
}

}  // namespace

void TWypowiedzenieEn::ChooseReadingsOfCombinedWords() {
  for (int i = 0; i < WordList_.WordCount(); ++i) {
    TWypSlowoEn& word = WordAt(i);
    word.VerbCapableMark = MayBeVerb(word.ClassCode);
    if (word.HasFeature(kFeatAsDeterminer))
      word.PartOfSpeechSet = PartOfSpeechBit(kPosDeterminer);
    else if (word.HasFeature(kFeatAsPronoun))
      word.PartOfSpeechSet = PartOfSpeechBit(kPosPronoun);
    else
      word.PartOfSpeechSet =
          word.ClassCode < 0
              ? 0
              : PartsOfSpeechOfClass(static_cast<TWordClass>(word.ClassCode), kLangEnglish);

    if (word.PartOfSpeech == kPosSeveral && word.ClassCode != 81) ChooseReadingOfSeveral(*this, i);
    if (ReadsAsNounSubject(*this, i)) {
      word.SelectMeaningOfPartOfSpeech(kPosNoun);
      word.AddRuleTag("[1.ZNACZ]");
      SetGroupHead(i, true);  // the noun's gender and number, "zima jest zimna"
    }
    // A word of degree modifies no noun: "very kind" is the adjective,
    // "bardzo miły", not the noun "rodzaj".
    if (word.PartOfSpeech == kPosNoun && FormInList(i - 1, kDegreeAdverbs) &&
        word.HasMeaningOfPartOfSpeech(kPosAdjective)) {
      word.SelectMeaningOfPartOfSpeech(kPosAdjective);
      word.AddRuleTag("[1.ZNACZ]");
    }

    if (SavedClassIn(i, {11, 12, 13}) && word.ClassCode == 21) {
      word.SetClass(53);
    } else if (FormInList(i, kIrregularPastForms) && word.ClassCode == 31) {
      word.SelectMeaningOfClass(
          FormInList(i - 1, kBaseFormBefore) ? TWordClassSet{31} : kPastClasses, false);
    } else if (kThoughtVerbClasses.Contains(word.ClassCode) && word.Lemma == "thought") {
      word.SelectMeaningOfClass(kThoughtVerbClasses, true);
    }
  }
}

void TWypowiedzenieEn::RemoveVerbsFromNounGroups() {
  for (int i = 0; i < WordList_.WordCount(); ++i)
    if (ClassIn(i, kVerbClassesOutOfGroups) && InNounGroup(i)) RemoveWordFromNounGroup(i);
}

void TWypowiedzenieEn::JoinWhatWithNoun() {
  for (int i = 0; i < WordList_.WordCount(); ++i) {
    if (!FormIs(i, "what") || !IsOneWordNounGroup(i)) continue;
    TWypSlowoEn& what = WordAt(i);
    const int n = i + 1;
    if (InNounGroup(n) && ClassIn(n, kNounsAfterWhat)) {
      Words().DeleteGroup(what.GetGroup().GetIndex());
      WordAt(n).GetGroup().SetFirstWord(i);
      what.AddFeature(kFeatAsDeterminer);
      what.PartOfSpeech = kPosDeterminer;
      what.AddRuleTag("[WHAT+RZECZ]");
    } else if (IsConjugatedVerb(n)) {
      const int v = MainVerbOfAuxiliary(n);
      const int w = v + 1;
      if (!LemmaIs(v, "be") || !InPlainNounGroup(w) || IsNounGroupEnd(w) ||
          !FormInList(w, kPossessivesAfterBe))
        continue;
      what.AddFeature(kFeatAsDeterminer);
      what.PartOfSpeech = kPosDeterminer;
      what.AddRuleTag("[WHAT+BE+GN]");
      TCustomWypGrupa& group = what.GetGroup();
      const TCustomWypGrupa& after = WordAt(w).GetGroup();
      group.AddFlag(kFlagGenderFromLater);
      group.AddFlag(kFlagNumberFromLater);
      group.Gender = after.Gender;
      group.Number = after.Number;
    }
  }
}

void TWypowiedzenieEn::JoinOneWithAdjective() {
  for (int i = 0; i < WordList_.WordCount(); ++i) {
    if (!FormInList(i, "<one><ones>") || !IsOneWordNounGroup(i) || !InNounGroup(i - 1) ||
        !PartOfSpeechIs(i - 1, kPosAdjective))
      continue;
    const int first = GroupStartOf(i - 1);
    Words().DeleteGroup(WordAt(i - 1).GetGroup().GetIndex());
    WordAt(i).GetGroup().SetFirstWord(first);
    // The noun of the merged group is "one".
    SetGroupHead(i, false);
  }
}

}  // namespace zendra
