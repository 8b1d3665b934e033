// Which verb carries a negation. English puts "not" after the operator and
// negates with "nobody", "never" and the like; Polish negates the inflected
// verb itself, also beside a negative word (*nikt nie przyszedł*), so every
// negation moves onto the verb the target form inflects.
#include <string_view>

#include "analysis_en/translation_tables_en.h"
#include "analysis_en/utterance_en.h"
#include "foundation/word_classes.h"
#include "utterance/feature_catalogue.h"

namespace zendra {
namespace {

constexpr int kNegationInfinitive = 1;
constexpr int kNegationOperator = 2;
constexpr int kNegationByWord = 3;
constexpr int kNegationMightNot = 4;

// The -ing, -ed and participle classes, and the nouns.
constexpr TWordClassSet kVerbForms = {41, 51, 53};
constexpr TWordClassSet kNouns = {1, 15};

constexpr std::string_view kNegativeWords =
    "<no2><nobody><nothing><no one><no one else><never><nowhere><none><neither><neither1>";
constexpr std::string_view kNegativePronouns = "<no2><nobody><nothing><no one><no one else>";
constexpr std::string_view kNegativeParts = "<nothing><noone><no one><nobody>";
// "no" before these reads "no longer": the negation goes to the verb alone.
constexpr std::string_view kNoLongerWords = "<longer><farther><sooner><earlier>";

}  // namespace

void TWypowiedzenieEn::ResolveNegation() {
  const auto plainVerb = [&](int I) {
    return PartOfSpeechIs(I, kPosVerb) && !ClassIn(I, kVerbForms);
  };
  const auto perfectOrContinuous = [&](int I) {
    return HasFeature(I, kFeatPerfectVerb) || HasFeature(I, kFeatContinuousVerb);
  };
  for (int i = 0; i < Words().WordCount(); ++i) {
    const int a = i + 1, b = i + 2, c = i - 1;
    TWypSlowoEn& w = WordAt(i);

    // A "not" already absorbed (class 0) is left alone: after "might not"
    // has moved to the verb, a second run would negate the modal too.
    if (w.OperatorMark && w.Negation == 0 && FormIs(a, "not") && !ClassIs(a, 0)) {
      w.Negation = kNegationOperator;
      WordAt(a).SetClass(0);
    }
    if (w.OperatorMark && w.Negation > 0 && w.ClassCode == 0) {
      int j = a;
      while (IsWordIndex(j) &&
             !(!ClassIs(j, 0) && (PartOfSpeechIs(j, kPosVerb) || perfectOrContinuous(j))))
        ++j;
      if (IsWordIndex(j)) WordAt(j).Negation = w.Negation;
    }

    if (FormIs(i, "nolonger1") && FormIs(c, "no1")) {
      WordAt(c).Output = 0;
      // After "be" or an operator the negation is theirs ("Nie jestem już
      // zmęczony"); otherwise it goes to the verb that follows.
      const int v = SkipAdverbs(a, false);
      if (PartOfSpeechIs(c - 1, kPosVerb) && (WordAt(c - 1).OperatorMark || LemmaIs(c - 1, "be")))
        WordAt(c - 1).Negation = kNegationByWord;
      else if (PartOfSpeechIs(v, kPosVerb) && !ClassIs(v, 0))
        WordAt(v).Negation = kNegationByWord;
    }
    const bool negativePart = FormPartInList(i, kNegativeParts);
    if (FormIs(i, "nothing but") && PartOfSpeechIs(c, kPosVerb)) {
      WordAt(c).Negation = kNegationByWord;
    } else if (FormIs(i, "nor") && IsVerbLike(a)) {
      WordAt(a).Negation = kNegationByWord;
    } else if (FormInList(i, "<no><no2>") && ClassIn(a, kNouns) && PartOfSpeechIs(b, kPosVerb) &&
               (!ClassIn(b, kVerbForms) || perfectOrContinuous(b) || EdMarkIs(b, 2))) {
      WordAt(b).Negation = kNegationByWord;
    } else if (FormInList(i, kNegativeWords) || negativePart) {
      int d = SkipAdverbs(c, true);
      if (FormInList(d, kObjectPronounForms) && GroupKindIs(d, 16)) d = GroupStartOf(d) - 1;
      if ((ClassIn(a, kVerbForms) && perfectOrContinuous(a)) ||
          (ClassIs(a, 51) && EdMarkIs(a, 2)) ||
          (ClassIn(a, kVerbForms) && FormInList(i, "<never><nowhere>")) || plainVerb(a)) {
        WordAt(a).Negation = kNegationByWord;
      } else if ((ClassIn(d, kVerbForms) &&
                  (perfectOrContinuous(d) || HasFeature(d, kFeatPassiveVerb))) ||
                 (ClassIs(d, 41) && IngMarkIs(d, 1)) || (ClassIs(d, 51) && EdMarkIs(d, 2)) ||
                 plainVerb(d)) {
        WordAt(d).Negation = kNegationByWord;
      } else if (FormInList(i, kNegativePronouns) || negativePart || FormIs(i, "none")) {
        int e = GroupEndOf(i) + 1;
        // "None of them came": the verb after the group of "of".
        if (FormIs(e, "of") && InNounGroup(e + 1)) e = GroupEndOf(e + 1) + 1;
        if (GroupKindIs(i, 6)) e = SkipAdverbials(e);
        if (perfectOrContinuous(e) || EdMarkIs(e, 2) || plainVerb(e))
          WordAt(e).Negation = kNegationByWord;
      }
      if (IsWordIndex(d) && WordAt(d).Negation == kNegationByWord && FormInList(i, "<no><no2>") &&
          FormInList(a, kNoLongerWords)) {
        w.Output = 0;
        if (HasFeature(d, kFeatPassiveVerb)) {
          const int be = ScanToPredicateWord(d - 1, true);
          if (LemmaIs(be, "be")) {
            WordAt(be).Negation = kNegationByWord;
            WordAt(d).Negation = 0;
          }
        }
      }
    }

    if (FormIs(i, "not") && FormIs(a, "to") && ClassIs(b, 31) && WordAt(b).Tense == 11) {
      w.Output = 0;
      WordAt(b).Negation = kNegationInfinitive;
    }
    if (w.Negation == kNegationMightNot) {
      const int d = ScanToClass(a, {31});
      if (ClassIs(d, 31)) {
        w.Negation = 0;
        WordAt(d).Negation = kNegationOperator;
      }
    }
  }
}

}  // namespace zendra
