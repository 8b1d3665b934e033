// Passes 10 to 12 of the English analysis, between the verb-form tagging and
// the noun-phrase grouping: the number of a determiner decides the
// noun-or-verb words after it, a combined word after "these"/"those" is a
// verb, and words read as adjective or preposition, compass words and the
// units of number compounds get their classes.
#include <string_view>

#include "analysis_en/utterance_en.h"
#include "analysis_en/word_lists_en.h"
#include "utterance/feature_catalogue.h"

namespace zendra {
namespace {

constexpr std::string_view kSingularDeterminers = "<a><an><one><this>";
constexpr std::string_view kPluralDeterminers =
    "<these><those><a number of><two><three><four><five><six><seven><eight><nine><ten>";
constexpr int kSingularDeterminerClass = 124;
constexpr int kPluralDeterminerClass = 125;

// Words a singular determiner's scan passes until a noun has been found.
constexpr TWordClassSet kBeforeSingularNoun = {15, 21, 41, 51, 53, 61, 62, 65, 66};
// The same for a plural determiner.
constexpr TWordClassSet kBeforePluralNoun = {1, 21, 41, 51, 53, 61, 62, 65, 66};
constexpr TWordClassSet kNounClasses = {1, 15, 60, 61, 62, 65, 66};
constexpr std::string_view kTimeUnits = "<day><week><month><year>";

constexpr int kVerbBase = 31;

void NarrowCombined(TWypSlowoEn& Word) {
  Word.SetClass(NounReadingOfCombinedClass(Word.ClassCode));
}

// The words after a singular determiner at I.
void ScanAfterSingular(TWypowiedzenieEn& U, int I) {
  bool nounFound = false;
  for (int k = I + 1; U.IsWordIndex(k); ++k) {
    TWypSlowoEn& word = U.WordAt(k);
    const int cls = word.ClassCode;
    if (cls == 1) {
      nounFound = true;
    } else if (kCombinedNounVerbClasses.Contains(cls)) {
      NarrowCombined(word);
      if (word.ClassCode == 1) nounFound = true;
    } else if (kBeforeSingularNoun.Contains(cls)) {
      if (nounFound) return;
    } else if (cls == 17) {
      word.SetClass(32);
      return;
    } else {
      return;
    }
  }
}

// The words after a plural determiner at I.
void ScanAfterPlural(TWypowiedzenieEn& U, int I) {
  bool nounFound = false;
  for (int k = I + 1; U.IsWordIndex(k); ++k) {
    TWypSlowoEn& word = U.WordAt(k);
    const int cls = word.ClassCode;
    bool stop = false;
    if (kBeforePluralNoun.Contains(cls)) {
      stop = nounFound;
    } else if (kCombinedNounVerbClasses.Contains(cls)) {
      if (nounFound) {
        word.SetClass(kVerbBase);
        word.AddRuleTag("[THESE]");
        stop = true;
      }
    } else if (cls == 15 || cls == 60) {
      nounFound = true;
    } else if (cls == 17) {
      word.SetClass(15);
      if (U.ClassIn(k + 1, kCombinedNounVerbClasses)) {
        U.WordAt(k + 1).SetClass(kVerbBase);
        U.WordAt(k + 1).AddRuleTag("[THESE]");
      }
      stop = true;
    } else {
      return;
    }
    // A plural noun further on: the combined words before it are no verbs.
    if (word.ClassCode == 15 && k >= I + 2)
      for (int j = I + 1; j < k; ++j)
        if (U.ClassIn(j, kCombinedNounVerbClasses)) NarrowCombined(U.WordAt(j));
    if (stop) return;
  }
}

}  // namespace

void TWypowiedzenieEn::ApplyDeterminerNumber() {
  for (int i = 0; i < WordList_.WordCount(); ++i) {
    if (FormInList(i, kSingularDeterminers) || ClassIs(i, kSingularDeterminerClass))
      ScanAfterSingular(*this, i);
    else if (FormInList(i, kPluralDeterminers) || ClassIs(i, kPluralDeterminerClass))
      ScanAfterPlural(*this, i);
  }
}

void TWypowiedzenieEn::VerbAfterTheseThose() {
  for (int i = 0; i < WordList_.WordCount(); ++i)
    if (ClassIn(i, kCombinedNounVerbClasses) &&
        (FormInList(i - 1, "<these><those>") || ClassIs(i - 1, kPluralDeterminerClass)))
      WordAt(i).SetClass(kVerbBase);
}

void TWypowiedzenieEn::ResolveAdjectivePrepositionWords() {
  for (int i = 0; i < WordList_.WordCount(); ++i) {
    TWypSlowoEn& word = WordAt(i);
    const int b = i - 1;
    const bool adjectiveOrPreposition =
        word.Meanings.GetClassSetByWeight(true, false) == TWordClassSet{21, 90};
    if ((PartOfSpeechIs(b, kPosPreposition) || FormIs(b, "for")) &&
        (LemmaInCategory(i, "east$") || LemmaInCategory(i, "northeast$"))) {
      word.SetClass(2);
    } else if (!adjectiveOrPreposition || word.Form == "past") {
      // "5-day trip": the unit of a number compound modifies the noun.
      if (HasFeature(i - 2, kFeatNumber) && FormIs(b, "-") && FormInList(i, kTimeUnits) &&
          ClassIn(i + 1, kNounClasses))
        word.SetClass(22);
    } else if (word.Form == "toward") {
      word.SetClass(90);
    } else {
      word.SetClass(PartOfSpeechIn(i + 1, PartOfSpeechBit(kPosAdjective) |
                                              PartOfSpeechBit(kPosDeterminer))
                        ? 90
                        : 21);
    }
  }
}

}  // namespace zendra
