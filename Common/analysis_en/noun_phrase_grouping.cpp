// Pass 14 of the English analysis: the nominal groups. Combined words are
// read as their non-verb classes for the time of the pass; a state machine
// over the classes (NounPhraseState) extends each group from its first word;
// the group is trimmed, its words are marked by their place in it, and it
// gets its number, gender and head. Quantifiers before "of" and a group take
// that group's gender and number at the end.
#include <algorithm>
#include <string>
#include <string_view>

#include "analysis_en/utterance_en.h"
#include "analysis_en/word_lists_en.h"
#include "foundation/letter_case.h"
#include "utterance/feature_catalogue.h"

namespace zendra {
namespace {

constexpr std::string_view kCompassForms =
    "<north><east><west><south><inland><North><East><West><South><Inland><north-east>"
    "<south-east><north-west><south-west><northeast><southeast><northwest><southwest>"
    "<North-East><South-East><North-West><South-West><Northeast><Southeast><Northwest>"
    "<Southwest>";
constexpr std::string_view kAdverbialForms =
    "<back><home><wrong><weekly><underground><right><monthly><deep><north><east><west><south>"
    "<inland><North><East><West><South><Inland><north-east><south-east><north-west><south-west>"
    "<northeast><southeast><northwest><southwest><North-East><South-East><North-West>"
    "<South-West><Northeast><Southeast><Northwest><Southwest><round><outside>";
// Pairs of a determiner and the word after it that go on as the second
// word's state.
constexpr std::string_view kDeterminerPairs =
    "<the whole><a whole><such a><such an><some other><any other><several other><these other>"
    "<many other><no other><other such><another such><all such>";
constexpr std::string_view kPossessiveBeforeNoun = "<my><your><his><her><its><our><their>";
constexpr std::string_view kQuantifiersBeforeOf =
    "<some><any><none><many><too many><much><too much><a little><a lot><little><lot><lots>"
    "<all><all2><these><those>";
constexpr std::string_view kAmountsBeforeOf =
    "<many><too many><much><too much><a little><a lot><little><lot><lots>";

// A word of these classes after the group's first word ends the group
// before it.
constexpr TWordClassSet kPronounClassesInside = {81,  82,  101, 102, 103, 104, 105, 106, 107, 108,
                                                 109, 110, 112, 113, 114, 115, 116, 117, 118, 119,
                                                 120, 121, 122, 123, 124, 125, 126, 127, 130};
constexpr TWordClassSet kPersonalPronounClasses = {82, 101, 102, 103, 107, 108, 112, 114, 130};
constexpr TWordClassSet kNounClasses = {1, 15, 16, 60};
constexpr TWordClassSet kAdjectivalClasses = {21, 27, 28, 29, 41, 51, 53};
constexpr TWordClassSet kCoordinatedAdjectiveClasses = {2, 21, 28, 29, 41, 51, 53};
constexpr TWordClassSet kPronounOrDeterminerClasses = {81,  105, 106, 109, 110, 113, 115, 118,
                                                       119, 120, 121, 122, 123, 124, 125, 126, 129};

constexpr TPartOfSpeechSet kAdverbMask = PartOfSpeechBit(kPosAdverb);

// The temporary non-verb class of a combined word while the groups are
// built; 0 for a class the pass leaves alone.
int GroupingNarrowing(int Class) {
  switch (Class) {
    case 10: return 1;
    case 17: return 15;
    case 27: return 21;
    default: return kCombinedNounVerbClasses.Contains(Class) ? NounReadingOfCombinedClass(Class) : 0;
  }
}

bool DictionaryPartOfSpeechIs(TWypowiedzenieEn& U, int I, TPartOfSpeech P) {
  return U.IsWordIndex(I) && U.WordAt(I).DictionaryPartOfSpeech() == P;
}

bool IsAdverb(TWypowiedzenieEn& U, int I) { return U.PartOfSpeechIs(I, kPosAdverb); }

bool InRunningState(int S) { return S >= 1 && S <= 8; }

// The marking of a noun-or-adjective word L of the group First..Last; the
// rows are tried in order.
// Right after a verb that links no adjective a word that is first a noun
// is the object ("We eat dinner"), and a capitalised word inside the
// sentence the name it also is: "I like London" (Londyn, not londyński);
// "He is German" keeps its adjective.
bool AfterVerbThatLinksNoAdjective(TWypowiedzenieEn& U, int L) {
  return L > 0 &&
         (U.WordAt(L - 1).DictionaryPartOfSpeech() == kPosVerb ||
          U.ClassIn(L - 1, {31, 32, 51, 52})) &&
         !U.LemmaInList(L - 1, kLinkingVerbLemmas) &&
         !U.LemmaInList(L - 1, "<go><turn><grow><fall><come><prove><taste><smell>") &&
         !U.FormInList(L - 1, kBeForms);
}

bool NameAfterVerb(TWypowiedzenieEn& U, int L) {
  const TWypSlowoEn& word = U.WordAt(L);
  return !word.CapitalFlag && !word.Form.empty() && IsUpperLetter(word.Form.front()) &&
         AfterVerbThatLinksNoAdjective(U, L);
}

void MarkNounOrAdjective(TWypowiedzenieEn& U, int L, int First, int Last) {
  TWypSlowoEn& word = U.WordAt(L);
  const int cls = word.ClassCode;
  const bool combined2 = word.GroupingMark && cls == 2;
  const int adjectiveClass = word.SavedClass == 11 ? 51 : 21;
  // The reading as the combined word's saved class, else a class of its own.
  auto keepOr = [&](int Combined, bool Tag, int Otherwise) {
    if (combined2) {
      if (Tag) word.AddRuleTag("[KOD_UDAW2]");
      word.SavedClass = Combined;
    } else {
      word.SetClass(Otherwise);
    }
  };
  const bool coordinatorNext = U.IsCoordinator(L + 1);
  if (cls == 2 && word.SavedClass == 11 && L == First && L == Last) {
    word.SetClass(1);
  } else if (L == Last && (cls == 3 || cls == 12)) {
    word.SetClass(1);
  } else if (L == Last && (cls == 2 || cls == 8)) {
    if (U.FormInList(L - 1, "<something><anything><nothing>")) {
      U.WordAt(L - 1).RemoveFeature(kFeatNounModifier);
      word.SelectMeaningByAllowedSubrecord();
      if (word.ClassCode == 21) {
        word.TargetCase = 2;
        word.TargetGender = 4;
      }
    } else if (U.FormInList(L - 1, "<more><most><less><least>")) {
      if (combined2) {
        word.AddRuleTag("[KOD_UDAW2]");
        word.SavedClass = word.DictionaryPartOfSpeech() == kPosAdjective ? 23 : 4;
      } else {
        word.SelectMeaningByAllowedSubrecord();
      }
    } else if (U.FormInList(L - 1, "<the more><the most><the less><the least>")) {
      keepOr(23, true, adjectiveClass);
    } else if (U.FormInList(L - 1, "<and><or><&>") && U.PartOfSpeechIs(L - 2, kPosNoun) &&
               U.PartOfSpeechIs(L - 3, kPosDeterminer)) {
      keepOr(4, false, 1);
    } else if (coordinatorNext && U.PartOfSpeechIs(L + 2, kPosNoun)) {
      keepOr(4, false, 1);
    } else if (coordinatorNext && U.PartOfSpeechIs(L + 2, kPosAdjective)) {
      keepOr(23, false, adjectiveClass);
    } else if (L != First || U.PartOfSpeechIs(L - 1, kPosPreposition) || word.Form == "plane" ||
               NameAfterVerb(U, L) || (U.ClassIn(L - 1, {31, 32, 51, 52}) &&
                                       AfterVerbThatLinksNoAdjective(U, L) &&
                                       word.DictionaryPartOfSpeech() == kPosNoun)) {
      keepOr(4, true, 1);
    } else {
      keepOr(23, true, adjectiveClass);
    }
  } else if (L != Last && U.TextAfterContains(L, "/") && L + 1 == Last &&
             U.ClassIn(L + 1, {1, 2, 3, 8, 12, 41})) {
    keepOr(4, false, 1);
  } else if (L != Last && (cls == 3 || cls == 8)) {
    word.SetClass(22);
  } else if (L != Last && cls == 12) {
    word.SetClass(53);
  } else if (L != Last && cls == 2) {
    if (coordinatorNext && U.PartOfSpeechIs(L + 2, kPosAdjective))
      keepOr(23, false, adjectiveClass);
    else
      keepOr(23, true, adjectiveClass);
  }
}

}  // namespace

void TWypowiedzenieEn::NarrowCombinedWordsForGrouping() {
  for (int i = 0; i < WordList_.WordCount(); ++i) {
    TWypSlowoEn& word = WordAt(i);
    const int narrowed = GroupingNarrowing(word.ClassCode);
    const TPartOfSpeech dictionary = word.DictionaryPartOfSpeech();
    if (narrowed == 0 || (dictionary != kPosNoun && dictionary != kPosAdjective)) continue;
    word.GroupingMark = true;
    word.SavedClass = word.ClassCode;
    word.SetClass(narrowed);
  }
}

void TWypowiedzenieEn::RestoreCombinedWords() {
  for (int i = 0; i < WordList_.WordCount(); ++i) {
    TWypSlowoEn& word = WordAt(i);
    if (!word.GroupingMark) continue;
    word.SetClass(word.SavedClass);
    word.GroupingMark = false;
  }
}

int TWypowiedzenieEn::NounPhraseState(int I) {
  if (!IsWordIndex(I)) return 0;
  static constexpr TWordClassSet kState1 = {21, 22, 25, 28, 29, 53, 80, 104, 105, 116, 117, 128};
  static constexpr TWordClassSet kState2 = {61, 62, 65, 66};
  static constexpr TWordClassSet kState3 = {81,  106, 109, 110, 115, 118, 119, 120,
                                            121, 122, 123, 124, 125, 126, 127, 129};
  static constexpr TWordClassSet kState4 = {2, 3, 8, 12, 41, 51};
  static constexpr TWordClassSet kState5 = {1, 255};
  static constexpr TWordClassSet kState6 = {15, 16, 60};
  static constexpr TWordClassSet kState9 = {82, 101, 102, 103, 107, 108, 112, 113, 114, 130};
  const int cls = WordAt(I).ClassCode;
  if (cls < 0) return 0;
  if (kState1.Contains(cls)) return 1;
  if (kState2.Contains(cls)) return 2;
  if (kState3.Contains(cls)) return 3;
  if (kState4.Contains(cls)) return 4;
  if (kState5.Contains(cls)) return 5;
  if (kState6.Contains(cls)) return 6;
  if (kState9.Contains(cls)) return 9;
  return 0;
}

void TWypowiedzenieEn::GroupNounPhrases() {
  const int count = WordList_.WordCount();
  // Phase 1: combined words read as nouns or adjectives for the time being.
  NarrowCombinedWordsForGrouping();
  for (int i = 0; i < count; ++i) WordAt(i).GroupingNumber = WordAt(i).ClassCode;

  // Phase 2: the groups.
  for (int j = 0; j < count; ++j) {
    const bool compass = FormInList(j, kCompassForms);
    if ((!ClassIn(j, kGroupStartClasses) && !compass) || InGroup(j) ||
        FormInList(j, kAuxiliaryAndModalForms))
      continue;
    if (FormInList(j, kAdverbialForms) &&
        !(compass && (PartOfSpeechIs(j - 1, kPosPreposition) ||
                      DictionaryPartOfSpeechIs(*this, j + 1, kPosNoun) ||
                      (DictionaryPartOfSpeechIs(*this, j + 1, kPosAdjective) &&
                       DictionaryPartOfSpeechIs(*this, j + 2, kPosNoun)))))
      continue;
    if (compass) WordAt(j).SetClass(2);
    TWypGrupaEn& group = WordList_.GetGroup(WordList_.AddGroup(j, 0));
    if (PartOfSpeechIs(j - 1, kPosPreposition) || FormIs(j - 1, "anything but")) group.SetKind(4);

    // Extend the group step by step.
    int s = 1;
    int k = j;
    while (InRunningState(s) && k < count) {
      while (FormInList(k, "<-><\x97>")) ++k;
      if (HasFeature(k, kFeatSplitPart) && FormIs(k + 1, "-") && HasFeature(k + 2, kFeatSplitPart))
        k += 2;
      int c = k;
      bool goOn = true;  // sub-step 3 runs
      if (FormInList(k, kAuxiliaryAndModalForms)) {
        s = 0;
        goOn = false;
      } else if (HasFeature(k, kFeatYear) && FormIs(k - 1, "in")) {
        s = 9;
        goOn = false;
      } else if (k == j && FormInList(k, "<this><that><that2><these><those>") &&
                 (FormInList(k + 1, "<my><your><his><her><its><our><their>") ||
                  ClassIs(k + 1, 65))) {
        // "Is this your bag?": a demonstrative before a possessive is the
        // pronoun ("Czy to twoja torba?").
        s = 9;
        goOn = false;
      } else if (k == j && IsQuestionLead(k) &&
                 FormInList(k, "<what><which><whose><how much><how many>")) {
        s = 3;
        goOn = false;
      } else if (ClassIn(k, {116, 117}) && FormInList(k + 1, "<above><below>")) {
        c = k + 1;
        s = 1;
        goOn = false;
      } else if (ClassIn(k, {116, 117}) && FormIs(k + 1, "other")) {
        c = k + 1;
        s = 3;
        goOn = false;
      } else if (k == j && FormIs(k, "the") && FormInList(k + 1, "<one><ones>")) {
        c = k + 1;
        s = FormIs(c, "one") ? 3 : 9;
      } else if ((ClassIn(k, {119, 121}) &&
                  ClassIn(k + 1, {80, 104, 105, 109, 110, 111, 116, 117})) ||
                 (k == j && ClassIn(k, {104, 105, 116, 117}) && FormIs(k + 1, "whole")) ||
                 PhraseInList(k, 2, kDeterminerPairs)) {
        c = k + 1;
        s = NounPhraseState(c);
      } else if (FormsAre(k, {"many", "others"})) {
        c = k + 1;
        s = 9;
      } else if (k > j && ClassIn(k, kPronounClassesInside)) {
        s = 0;
      } else if (k == j + 1 && ClassIs(j, 53) && ClassIs(k, 51) &&
                 FormInList(j - 1, "<is><are><was><were><been>")) {
        // "was stolen called the police": the past form after the passive
        // participle is the next verb, no noun of the participle.
        s = 0;
      } else if (k > j && ClassIs(k, 129)) {
        s = PartOfSpeechIs(k - 1, kPosAdjective) ||
                    (ClassIs(k - 1, 2) && DictionaryPartOfSpeechIs(*this, k - 1, kPosAdjective)) ||
                    FormIs(k - 1, "the")
                ? 3
                : 0;
      } else {
        s = NounPhraseState(k);
      }

      if (goOn) {
        while ((s == 1 || s == 2 || s == 3) && FormInList(c + 1, kAdverbialForms)) ++c;
        const int n = c + 1;
        TWypSlowoEn& next = WordAt(n);
        const std::string code = next.Meanings.FindSubrecordCode(next.PartOfSpeech);
        bool taken = false;
        if (IsWordIndex(n) &&
            (PartOfSpeechIs(n, kPosNumeral) || FormIs(n, "little") || code == "55" ||
             code == "455") &&
            (s == 3 || PartOfSpeechIs(c, kPosDeterminer))) {
          c = n;
          s = NounPhraseState(c);
          taken = true;
        }
        if (!taken) {
          if (FormIs(n, "little") && s == 1 && ClassIn(c + 2, {1, 15, 60, 61, 62, 65, 66})) {
            c = n;
            s = NounPhraseState(c);
          } else if (FormIs(n, "more") && FormInList(c, "<much><many>")) {
            c = n;
            s = 3;
          } else if (FormInList(c, "<her><half>") && PartOfSpeechIs(n, kPosDeterminer)) {
            c = n;
            s = NounPhraseState(c);
          }
        }
        if (c == j && ClassIn(c, kPersonalPronounClasses)) s = 9;
        // A phrase token that opens with an article or a time word.
        const std::string& phrase = WordAt(c + 1).Form;
        if (InRunningState(s) && IsWordIndex(c + 1) && phrase.find(' ') != std::string::npos) {
          if (phrase.starts_with("a ") || phrase.starts_with("an ") || phrase.starts_with("the "))
            s = 9;
          else if (s > 3 && (phrase.starts_with("last ") || phrase.starts_with("next ")))
            s = 9;
        }
      }

      if (InRunningState(s)) {
        if (FormIs(c + 1, "-")) {
          s = 9;
        } else if (IsAdverb(*this, c + 1) && !FormIs(c + 1, "as")) {
          while (IsAdverb(*this, c + 1) || (IsCoordinator(c + 1) && IsAdverb(*this, c + 2))) {
            if (s == 5 || s == 6) break;
            if ((s == 3 || s == 4) && ClassIn(c + 2, {1, 15, 65, 66})) break;
            c += IsAdverb(*this, c + 1) ? 1 : 2;
          }
        } else if (ClassIn(c, {2, 21, 28, 29}) && IsCoordinator(c + 1)) {
          while (IsCoordinator(c + 1)) {
            const int e = FormIs(c + 1, ",") && FormInList(c + 2, "<and><or><&>") ? c + 2 : c + 1;
            if (ClassIn(e + 1, kCoordinatedAdjectiveClasses))
              c = e + 1;
            else if (ClassIs(e + 1, 99) && ClassIn(e + 2, kCoordinatedAdjectiveClasses))
              c = e + 2;
            else
              break;
          }
        }
        if (s == 3) {
          if (!((ClassIn(c, {119, 121}) && ClassIn(c + 1, {104, 105, 109, 110, 111, 116, 117})) ||
                (ClassIs(c, 110) && ClassIs(c + 1, 80)) ||
                ClassIn(c + 1, {1, 2, 3, 8, 12, 15, 16, 21, 41, 53, 60, 65, 66})))
            s = 9;
        } else if (s == 4) {
          if (ClassIn(c + 1, {1, 2, 3, 8, 12, 15, 16, 21, 60, 65, 66})) {
            if (DictionaryPartOfSpeechIs(*this, c, kPosNoun) && LemmaInCategory(c + 1, "weekday$"))
              s = 9;
          } else {
            const bool adjective = DictionaryPartOfSpeechIs(*this, c, kPosAdjective);
            if (adjective && ClassIn(c + 1, {51, 53})) {
              if (ClassIn(c + 2, {1, 15})) WordAt(c + 1).EdMark = 1;
            } else if (!(adjective && ClassIs(c + 1, 129))) {
              s = 9;
            }
            if (ClassIs(c + 1, 41))
              WordAt(c + 1).AddRuleTag("[ING_PO_SA]");
            else if (ClassIn(c + 1, {51, 53}))
              WordAt(c + 1).AddRuleTag("[ED_PO_SA]");
          }
        } else if (s == 5 || s == 6) {
          const bool nounOrAdjective = ClassIn(c + 1, {2, 3, 8, 12});
          if (ClassIn(c + 1, kNounClasses) ||
              (nounOrAdjective && (DictionaryPartOfSpeechIs(*this, c + 1, kPosNoun) ||
                                   FormIs(c + 1, "complex")))) {
            // the group goes on
          } else {
            s = 9;
            if (nounOrAdjective && DictionaryPartOfSpeechIs(*this, c + 1, kPosAdjective))
              WordAt(c + 1).AddRuleTag("[PRZYM_PO_RZECZ]");
          }
        }
      }

      if (s >= 1 && s <= 9)
        group.SetLastWord(c);
      else if (c - 1 >= group.FirstWord)
        group.SetLastWord(c - 1);
      if (InRunningState(s)) k = c + 1;
    }

    // Trim and adjust.
    const int first = group.FirstWord;
    int last = group.LastWord;
    if (HasFeature(last - 1, kFeatSplitPart) && FormIs(last, "-") &&
        HasFeature(last + 1, kFeatSplitPart))
      last = last + 1;
    else if (HasFeature(last, kFeatSplitPart) && FormIs(last + 1, "-") &&
             HasFeature(last + 2, kFeatSplitPart))
      last = last + 2;
    constexpr std::string_view kLinks = "<and><or><,><&><->";
    while (last > first) {
      if (FormInList(last, kLinks) || (IsAdverb(*this, last) && !FormInList(last, kAdverbialForms))) {
        --last;
      } else if (FormInList(last - 1, kLinks) && ClassIn(last, {2, 21})) {
        last = std::max(first, last - 2);
      } else if (FormInList(last - 1, kLinks) && ClassIn(last, {41, 51, 53})) {
        --last;
      } else {
        break;
      }
    }
    group.SetLastWord(last);

    // Adverbs right before the group that follow a preposition join it.
    int e = first - 1;
    if (!InGroup(e) && (IsAdverb(*this, e) || FormIs(e, "that"))) {
      while (!InGroup(e) && IsAdverb(*this, e)) {
        --e;
        if (!InGroup(e) && IsCoordinator(e) && IsAdverb(*this, e - 1)) --e;
      }
      if (!InGroup(e) && FormIs(e, "that")) --e;
      if (PartOfSpeechIs(e, kPosPreposition)) {
        group.SetFirstWord(e + 1);
        group.SetKind(4);
      }
    }

    // A prepositional group whose last noun is the subject of the verb after
    // it, when no subject stands before that verb.
    if (group.IsPrepositional() && group.LastWord > group.FirstWord) {
      last = group.LastWord;
      if (MayBePartOfSpeech(last, kPosNoun) && MayBePartOfSpeech(last - 1, kPosNoun) &&
          IsVerbLike(last + 1)) {
        int m = group.FirstWord - 1;
        while (IsWordIndex(m) && !IsVerbLike(m) && !InPlainNounGroup(m)) --m;
        if (!InPlainNounGroup(m)) group.SetLastWord(last - 1);
      }
    }
    last = group.LastWord;
    if (ClassIn(last, {51, 53}) && last - group.FirstWord >= 2 && ClassIs(last - 1, 2) &&
        PartOfSpeechIs(last - 2, kPosDeterminer))
      group.SetLastWord(last - 1);
    while (group.LastWord - group.FirstWord >= 2 && ClassIn(group.LastWord, kAdjectivalClasses) &&
           IsAdverb(*this, group.LastWord - 1) && ClassIn(group.LastWord - 2, {1, 2}))
      group.SetLastWord(group.LastWord - 2);
    while (group.LastWord - group.FirstWord >= 2 && ClassIn(group.LastWord, {1, 2}) &&
           IsAdverb(*this, group.LastWord - 1) && ClassIn(group.LastWord - 2, kAdjectivalClasses))
      group.SetLastWord(group.LastWord - 2);

    // Mark the words by their place in the group.
    for (int l = group.FirstWord; l <= group.LastWord; ++l) {
      TWypSlowoEn& word = WordAt(l);
      const bool isLast = l == group.LastWord;
      if (FormInList(l, kAdverbialForms)) {
        word.SetClass(isLast ? 1 : 21);
      } else if (ClassIn(l, {61, 62, 65, 66})) {
        word.AddFeature(kFeatPossessiveModifier);
      } else if (ClassIn(l, kNounClasses)) {
        const int o = CompoundEnd(l);
        if (o != group.LastWord) WordAt(o).AddFeature(kFeatNounModifier);
      } else if (ClassIn(l, kPronounOrDeterminerClasses)) {
        word.AddFeature(isLast ? kFeatAsPronoun : kFeatAsDeterminer);
        word.PartOfSpeech = isLast ? kPosPronoun : kPosDeterminer;
      } else if (ClassIn(l, {2, 3, 8, 12, 41})) {
        MarkNounOrAdjective(*this, l, group.FirstWord, group.LastWord);
      } else if (ClassIs(l, 51) && l != group.FirstWord && !isLast) {
        word.EdMark = 1;
      }
    }

    if (group.LastWord > group.FirstWord && FormInList(group.FirstWord, "<much><too much>") &&
        !PartOfSpeechIn(group.LastWord,
                        PartOfSpeechBit(kPosNoun) | PartOfSpeechBit(kPosPronoun)))
      group.SetFirstWord(group.FirstWord + 1);
    if (group.LastWord > group.FirstWord && LemmaInCategory(group.LastWord, "weekday$") &&
        ClassIn(group.LastWord - 1, {1, 15, 41, 60, 61, 62, 65, 66}))
      group.SetLastWord(group.LastWord - 1);

    // Number and gender from the words, the last first.
    for (int w = group.LastWord; w >= group.FirstWord; --w) {
      if (FormInList(w, "<ones><them><us><these><those><many>") || ClassIs(w, 125)) {
        group.Number = 2;
        break;
      }
      if (FormInList(w, "<this><it>")) {
        group.Gender = 4;
        break;
      }
      if (w == group.LastWord && HasFeature(w, kFeatNessNoun)) {
        group.Gender = 3;
        group.Number = ClassIn(w, {15, 17}) ? 2 : 1;
        break;
      }
      if (PartOfSpeechIs(w, kPosNoun) ||
          ClassIn(w, {82, 101, 102, 103, 107, 108, 111, 112, 114, 130}) ||
          (PartOfSpeechIn(w, PartOfSpeechBit(kPosPronoun) | PartOfSpeechBit(kPosDeterminer)) &&
           HasFeature(w, kFeatAsPronoun)))
        break;
    }
    if (group.Gender == -1)
      for (int w = group.LastWord; w >= group.FirstWord; --w)
        if (WordAt(w).Meanings.FindSubrecordCode(kPosDeterminer) == "55") {
          group.Gender = 1;
          break;
        }
    if (group.Number == 0) group.Number = ClassIn(group.FirstWord, {15, 17}) ? 2 : 1;

    SetGroupHead(group.LastWord);
    j = group.LastWord;
  }

  // Phase 3: the combined words get their classes back.
  RestoreCombinedWords();

  // "all of" and "both of" before a possessive or a determiner say in Polish
  // what "all my" says: "wszyscy moi przyjaciele", "obaj jej synowie",
  // "wszyscy studenci" (never "z moich", "ze studentów").
  for (int j = 0; j + 2 < WordList_.WordCount(); ++j) {
    if (!IsOneWordNounGroup(j) || !FormInList(j, "<all><both>") || !FormIs(j + 1, "of") ||
        !InNounGroup(j + 2) || GroupStartOf(j + 2) != j + 2 || IsNounGroupEnd(j + 2) ||
        !(FormInList(j + 2, kPossessiveBeforeNoun) || FormInList(j + 2, "<the><these><those>")))
      continue;
    WordList_.DeleteGroup(WordAt(j).GetGroup().GetIndex());
    WordList_.DeleteWord(j + 1);
    TCustomWypGrupa& joined = WordAt(j + 1).GetGroup();
    joined.SetFirstWord(j);
    joined.SetKind(0);
  }
  const int remaining = WordList_.WordCount();

  // Phase 4: a quantifier before "of" and a nominal group.
  for (int j = 0; j < remaining; ++j) {
    // A number before "of" takes the gender only ("dwaj z moich przyjaciół
    // przyszli").
    const bool number = IsCardinalNumeral(j) && !FormInList(j, "<one><1>");
    if (!IsOneWordNounGroup(j) || !(FormInList(j, kQuantifiersBeforeOf) || number) ||
        !FormIs(j + 1, "of") || !InNounGroup(j + 2))
      continue;
    TCustomWypGrupa& quantifier = WordAt(j).GetGroup();
    TCustomWypGrupa& of = WordAt(j + 2).GetGroup();
    // "some of them", "many of us": the many are plural, persons.
    if (IsOneWordNounGroup(j + 2) && FormInList(j + 2, "<them><us>")) {
      of.Number = 2;
      if (of.Gender < 0) of.Gender = 0;
    }
    quantifier.Gender = of.Gender;
    quantifier.AddFlag(23);
    if (number) continue;
    if (FormInList(j, kAmountsBeforeOf)) {
      // An amount counts in the genitive and its verb is neuter singular:
      // "wielu z nich przyszło".
      quantifier.Number = 1;
    } else if (!FormInList(j, "<these><those><any><none>")) {
      // "any of" and "none of" pick one of the many: "żadnego z sąsiadów",
      // "żaden z nich".
      quantifier.Number = of.Number;
      quantifier.AddFlag(27);
    }
  }
}

}  // namespace zendra
