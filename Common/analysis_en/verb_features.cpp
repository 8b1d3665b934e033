// Verb features after the verb groups: the tense, aspect and person-number
// a verb still lacks, its valency marks, the one person-number its subject
// leaves, and the features a coordinated verb shares with the verb before
// it. The Polish verb form is chosen from these.
#include <string>
#include <string_view>

#include "analysis_en/translation_tables_en.h"
#include "analysis_en/utterance_en.h"
#include "analysis_en/word_lists_en.h"
#include "foundation/word_classes.h"
#include "utterance/feature_catalogue.h"

namespace zendra {
namespace {

// The subject is "there" before a form of "be": the verb's own slots decide.
constexpr int kPersonNumberThere = 36;

constexpr std::string_view kCoordinatorsAndNegatives = "<and><or><,><&><nothing but><nor>";

// The classes of the verb before a coordinated verb of the given class that
// let it share that verb's features.
struct TClassMatch {
  int Class;
  TWordClassSet Accepted;
};
constexpr TClassMatch kCoordinatedClassMatches[] = {
    {31, {31, 35}},     {32, {32}},     {35, {31, 35}}, {41, {41}},
    {51, {51, 52, 53}}, {52, {51, 52}}, {53, {51, 53}}, {56, {31, 35, 51, 52, 53}},
    {57, {31, 35, 57}},
};

bool ClassesMatch(int Class, int Before) {
  for (const TClassMatch& row : kCoordinatedClassMatches)
    if (row.Class == Class) return row.Accepted.Contains(Before);
  return false;
}

void DefaultTense(TWypSlowoEn& W, int Tense) {
  if (W.Tense == 0) W.Tense = Tense;
  if (W.Aspect == 0) W.Aspect = kAspectSimple;
}

// The person-number slot of a form whose slots T hold when the subject
// gives none of them.
int NarrowPersonNumber(const std::string& T) {
  const std::size_t six = T.find('6'), three = T.find('3');
  if (three != std::string::npos && six < three) return 6;
  if (three != std::string::npos) return 3;
  if (six == std::string::npos) return T.empty() ? 0 : T[0] - '0';
  return 6;
}

}  // namespace

void TWypowiedzenieEn::CompleteVerbFeatures() {
  for (int i = 0; i < Words().WordCount(); ++i) {
    TWypSlowoEn& w = WordAt(i);
    if (!w.OperatorMark && w.PartOfSpeech != kPosVerb) continue;
    if (w.HasFeature(kFeatArchaicPresent2)) {
      DefaultTense(w, kTensePresent);
      w.PersonNumber = 2;
      continue;
    }
    if (w.HasFeature(kFeatArchaicPresent3)) {
      DefaultTense(w, kTensePresent);
      w.PersonNumber = 3;
      continue;
    }
    if (w.HasFeature(kFeatArchaicPast2) || w.HasFeature(kFeatArchaicPast2b)) {
      DefaultTense(w, kTensePast);
      w.PersonNumber = 2;
      continue;
    }
    const bool afterPlease = FormIs(SkipAdverbs(i - 1, true), "please");
    switch (w.ClassCode) {
      case 31: {
        if (w.Tense == 0 && w.Infinitive < 1) {
          // Also right after a clause put first (*If you see Anna, say
          // hello*, *Before you leave, turn off the light*).
          const bool afterFrontedClause = i > 2 && FormIs(SkipAdverbs(i - 1, true), ",") &&
                                          PartOfSpeechIs(0, kPosConjunction) &&
                                          !FormInList(0, "<and><or><but>");
          bool imperative = LastSubjectPerson(i) == 0 || afterPlease || afterFrontedClause;
          if (!imperative && w.HasFeature(kFeatDoVerb)) {
            const int auxiliary = FindLinkedAuxiliary(i);
            imperative =
                FormIs(auxiliary, "do") && FormIs(SkipAdverbs(auxiliary - 1, true), "please");
          }
          if (imperative) {
            w.Tense = kTenseImperative;
            w.PersonNumber = 2;
          }
        }
        if (w.Tense == 0) w.Tense = kTensePresent;
        if (w.Aspect == 0) w.Aspect = kAspectSimple;
        if (w.PersonNumber == 0)
          w.PersonNumber = FormIs(i, "be") ? kPersonNumberAny : kPersonNumberNotThird;
        break;
      }
      case 32:
        DefaultTense(w, kTensePresent);
        if (w.PersonNumber == 0) w.PersonNumber = 3;
        break;
      case 35: {
        const int subject = LastSubjectPerson(i);
        if (subject != 0 && !afterPlease &&
            (!FormIs(i, "let") || FormInList(i - 1, "<and><or><&>") || HasVerbLink(i)))
          DefaultTense(w, subject == 3 || PastTimeWordInUtterance() ? kTensePast : kTensePresent);
        else if (w.Tense == 0)
          w.Tense = kTenseImperative;
        break;
      }
      case 51:
      case 52:
        DefaultTense(w, kTensePast);
        break;
      default:
        break;
    }
  }
}

void TWypowiedzenieEn::DeriveVerbValencies() {
  for (int i = 0; i < Words().WordCount(); ++i)
    if (PartOfSpeechIs(i, kPosVerb)) WordAt(i).DeriveValencyFeatures();
}

void TWypowiedzenieEn::AgreeVerbsWithSubjects() {
  const int address = AddressOfYou(Words().Context.Settings().ZaimekYou).Person;
  for (int i = 0; i < Words().WordCount(); ++i) {
    TWypSlowoEn& w = WordAt(i);
    if (w.PersonNumber == 2 && w.Tense == kTenseImperative) {
      w.TargetPerson = address;
      continue;
    }
    if (w.PartOfSpeech != kPosVerb ||
        (w.Tense == kTenseImperative && (w.PersonNumber == 4 || w.PersonNumber == 5)))
      continue;

    int n = 0, p = 0;
    const int subject = FindSubject(i, true);
    int joinedGender = -1;
    if (subject >= 0) {
      n = WordAt(subject).GetGroupEn().Subjectum;
      p = WordAt(subject).GetGroup().Person;
      // *John and Mary came*: "Jan i Maria przyszli".
      int joined = 0;
      if (JoinedSubjectAgreement(subject, joined, joinedGender)) n = joined;
    }
    // The subject after an inverted operator, also past "not" (*Aren't you
    // tired?*: "nie jesteś").
    const int after = FormIs(i + 1, "not") && w.InvertedMark ? i + 2 : i + 1;
    if (subject < 0 && IsInSubjectGroup(after)) {
      n = WordAt(after).GetGroupEn().Subjectum;
      p = WordAt(after).GetGroup().Person;
    } else if (LemmaIs(i, "be") && FormIs(i - 1, "there")) {
      n = kPersonNumberThere;
    }

    if (w.PersonNumber <= 0 || w.Infinitive > 0) {
      w.PersonNumber = n > 0 ? n : 3;
    } else {
      // N counts when its digits stand together among the verb's slots:
      // "there" (36) before "were" (245613) is no slot of its own.
      const std::string slots = std::to_string(w.PersonNumber);
      if (n > 0 && slots.find(std::to_string(n)) != std::string::npos)
        w.PersonNumber = n;
      else if (n == 6 && w.Form == "was")
        w.PersonNumber = 6;
      else
        w.PersonNumber = NarrowPersonNumber(slots);
    }
    if (w.PersonNumber == 2 && p > 0) w.TargetPerson = p;
    if (joinedGender >= 0 && w.PersonNumber == n) w.SubjectGender = joinedGender;
  }
}

void TWypowiedzenieEn::ShareCoordinatedVerbFeatures() {
  for (int i = 0; i < Words().WordCount(); ++i) {
    if (!PartOfSpeechIs(i, kPosVerb) || HasAuxiliaryLink(i) ||
        !FormInList(SkipAdverbs(i - 1, true), kCoordinatorsAndNegatives))
      continue;
    int n = i - 2;
    while (n >= 0 && !PartOfSpeechIs(n, kPosVerb) && !HasAuxiliaryLink(n) &&
           !HasFeature(n, kFeatClauseStart) && !IsInSubjectGroup(n))
      --n;
    if (n < 0) continue;
    TWypSlowoEn& w = WordAt(i);
    TWypSlowoEn& before = WordAt(n);
    // An imperative after a comma gives the order of its own (*If you are
    // tired, go to bed*): nothing shared from the clause before.
    if (w.Tense == kTenseImperative && before.Tense != kTenseImperative &&
        FormIs(SkipAdverbs(i - 1, true), ","))
      continue;
    if (!ClassesMatch(w.ClassCode, before.ClassCode)) {
      if (IsConjugatedVerb(i) && IsConjugatedVerb(n) && w.PersonNumber != before.PersonNumber)
        w.AddFeature(kFeatClauseStart);
      continue;
    }
    w.PersonNumber = before.PersonNumber;
    if (before.Tense == 11 || before.Tense == 99)
      w.Tense = kTenseInfinitive;
    else if (!(w.Form == "let" && w.Tense == kTenseImperative))
      w.Tense = before.Tense;
    w.Aspect = before.Aspect;
    w.Voice = before.Voice;
    w.Infinitive = before.Infinitive;
    if (before.HasFeature(kFeatPerfectVerb)) {
      w.AddFeature(kFeatPerfectVerb);
      w.EdMark = 0;
      w.AddRuleTag("[DPerf]");
    }
    if (before.HasFeature(kFeatContinuousVerb)) {
      w.AddFeature(kFeatContinuousVerb);
      w.IngMark = 0;
      w.AddRuleTag("[DCont]");
    }
  }
}

}  // namespace zendra
