// Case and agreement of nominal groups. Every nominal group that the
// valency rules left without a case takes one from its role: subjects the
// nominative, objects the accusative, the first object after a negated verb
// the genitive (*nie mam samochodu*), a predicative noun after "be" the
// instrumental when it names what a person is (*on jest nauczycielem*).
// Predicative adjectives and coordinated groups take the gender and number
// of the groups they refer to (*oni są szczęśliwi*).
#include <string>
#include <string_view>

#include "analysis_en/group_editing.h"
#include "analysis_en/target_cases.h"
#include "analysis_en/utterance_en.h"
#include "analysis_en/word_group_en.h"
#include "analysis_en/word_lists_en.h"
#include "foundation/letter_case.h"
#include "foundation/string_toolkit.h"
#include "foundation/word_classes.h"
#include "generation/polish_inflection.h"
#include "utterance/feature_catalogue.h"

namespace zendra {
namespace {

// Words after which a group is a comparison (*taller than he*).
constexpr std::string_view kComparisonWords = "<as><as good as><like><like2><than>";
constexpr std::string_view kObjectPronounForms = "<me><you2><thee><him><her2><it2><us><them><whom>";
// Object forms that a nominative from the kind table turns into accusatives.
constexpr std::string_view kObjectFormsNotNominative = "<us><me><him><it><them>";
// The relative words of more than one word; with kRelativeForms they keep
// their accusative after a negated verb.
constexpr std::string_view kRelativePhraseForms = "<what kind><what size><what else>";
constexpr std::string_view kPersonalSubjects = "<I><you1><thou><he><she><we><they>";
// Subjects whose predicative noun gives "is" / "are" no copula mark.
constexpr std::string_view kNoCopulaSubjects =
    "<nobody><nothing><no one><noone><no-one><it><it1><it2><this><that2>";

constexpr TGroupKindSet kSubjectLikeKinds = {kKindS, kKindSC, kKindWC};
constexpr TGroupKindSet kPredicativeAgreementKinds = {kKindA, kKindAI, kKindAGI};
constexpr TGroupKindSet kAdjectiveAntecedentKinds = {kKindA, kKindE};

// How a group without a case and of one of the kinds gets it.
enum class TCaseRule {
  Case,                    // the row's case
  NegatedObject,           // genitive after a negated verb, else accusative
  CoordinatedPredicative,  // after a coordinator and a group of a Before kind: none
  PredicateNoun,           // instrumental or nominative (PredicateNounCase)
  CaseFromEarlier,         // flag 24: the case of the first conjunct
  CaseFromTwoBackArticle,  // flag 29
  CoordinatedAdjective,    // an adjectival group takes the case of the one before
};
struct TKindCaseRow {
  TGroupKindSet Kinds;
  TCaseRule Rule;
  int Case = 0;
  TGroupKindSet Before = {};
};
// Read after the comparison and the object-pronoun rules.
constexpr TKindCaseRow kCasesByKind[] = {
    {{3, 6, 9, 25, 33}, TCaseRule::Case, 1},
    {{20, 41, 43}, TCaseRule::Case, 2},
    {{10, 40, 42}, TCaseRule::Case, 4},
    {{11}, TCaseRule::NegatedObject},
    {{16}, TCaseRule::Case, 3},
    {{17}, TCaseRule::CoordinatedPredicative, 0, {17}},
    {{28}, TCaseRule::CoordinatedPredicative, 0, {17, 28}},
    {{24}, TCaseRule::PredicateNoun},
    {{5, 12, 21, 26, 30, 44}, TCaseRule::CaseFromEarlier},
    {{49, 50, 51, 52, 53, 54}, TCaseRule::CaseFromTwoBackArticle},
    {{27}, TCaseRule::CaseFromEarlier},
    {{45}, TCaseRule::Case, 7},
    {{0}, TCaseRule::CoordinatedAdjective},
};

// The group of word W of U and the negation code N of the last predicate
// word, as the walk of AssignGroupCases hands them to its steps.
struct TGroupStep {
  TWypowiedzenieEn& U;
  int W;
  int& N;
  TWypGrupaEn& Group;

  // The genitive of negation applies to W's object group; it is spent once
  // given.
  bool NegatedObject() {
    if (N == 0 || U.HasFeature(W, kFeatPassiveVerb) || U.FormInList(W, kRelativeForms) ||
        U.FormInList(W, kRelativePhraseForms))
      return false;
    N = 0;
    return true;
  }

  // The word of an earlier coordinated adjectival group whose case and
  // agreement an adjectival group at W takes: two words back after a
  // coordinator, three back after a coordinator and a comma; -1 when none.
  int AdjectiveAntecedent(const TGroupKindSet& Kinds) {
    const int first = Group.FirstWord;
    if (U.IsCoordinator(first - 1) && U.GroupKindIn(first - 2, Kinds)) return first - 2;
    if (U.FormInList(first - 1, kAdjectiveCoordinators) && U.FormIs(first - 2, ",") &&
        (U.GroupKindIn(first - 3, Kinds) || U.IsAdjectivalGroup(first - 3)))
      return first - 3;
    return -1;
  }

  void PredicateNounCase();
  void CaseFromKind();
  void Agreement();
};

// A nationality said of a woman takes its feminine form, the dictionaries
// giving the man's ("She is a German": Ona jest Niemką).
void FeminineNationality(TWypowiedzenieEn& U, TCustomWypGrupa& Subject, TWypGrupaEn& Group) {
  const int h = U.GroupHeadOf(Group.LastWord);
  if (Subject.Gender != 3 || !U.IsWordIndex(h) || !U.PartOfSpeechIs(h, kPosNoun)) return;
  TWypSlowoEn& w = U.WordAt(h);
  if (!StartsWithUpperLetter(w.Form) || w.TargetGender == 3) return;
  std::string code;
  w.GetTranslationWordOfPartOfSpeech(false, PartOfSpeechBit(kPosNoun), code);
  if (code.empty() || GenderOfCode(code, kLangPolish, false) != 0) return;
  std::string man;
  w.GetFirstTranslation(true, man);
  if (man.empty() || !IsUpperLetter(man.front()) || man.find(' ') != std::string::npos) return;
  std::string woman;
  FeminineOfNoun(man + " *" + code, woman);
  if (woman.empty() || woman == man) return;
  w.ForceTranslation(woman + " *2");
  w.TargetGender = 3;
  Group.Gender = 3;
}

void TGroupStep::PredicateNounCase() {
  const int s = U.FindSubject(W, true);
  const int p = U.FindPredicateWordInClause(W);
  TCustomWypGrupa& subject = U.WordAt(s).GetGroup();
  const int subjectStart = U.GroupStartOf(s);
  const int subjectHead = U.GroupHeadOf(s);
  const bool article = U.FormInList(W, "<a><an>");
  const auto instrumental = [&] {
    if (s < 0 || s >= W || U.FormIs(p - 1, "there")) return false;
    if (U.FormInListAtStart(s, kPersonalSubjects) &&
        !U.HasFeature(U.GroupHeadOf(W), kFeatThing))
      return true;
    if (article && subject.Gender == 0) return true;
    if (article && U.PartOfSpeechIs(subjectStart, kPosDeterminer) &&
        !U.FormInList(subjectStart, "<a><an>"))
      return true;
    if ((U.HasFeature(subjectHead, kFeatGivenName) || U.HasFeature(subjectHead, kFeatSurname) ||
         U.HasFeature(subjectHead, kFeatPlaceName)) &&
        !U.FormInList(subjectStart, "<a><an><the>"))
      return true;
    // *John is a doctor*
    const std::string& lemma = U.WordAt(subjectHead).Lemma;
    const TGroupTypeSet nominal = {kGroupTypeNominal};
    return article && U.PartOfSpeechIs(subjectHead, kPosNoun) && !lemma.empty() &&
           IsUpperLetter(lemma.front()) &&
           U.FindGroup(0, nominal, {}, false, false, false) == subjectStart &&
           U.FindGroup(s, nominal, {}, false, false, true) == Group.FirstWord;
  };
  if (instrumental()) {
    Group.Case = kCaseInstrumental;
    // Its second conjuncts up to the next verb.
    const int stop = U.ScanToPredicateWord(Group.LastWord + 1);
    for (int j = Group.LastWord + 1; j < stop; j = U.GroupEndOf(j) + 1)
      if (U.InNounGroup(j) && U.GroupKindIs(j, kKindWD)) U.WordAt(j).GetGroup().SetKind(kKindX);
    return;
  }
  Group.Case = kCaseNominative;
  if (U.GroupHeadIsNominal(s) && !U.PartOfSpeechIs(subjectHead, kPosPronoun) &&
      U.GroupHeadIsNominal(W) && U.FormInList(p, "<is><are>") && !U.FormIs(p - 1, "this") &&
      !U.FormInList(s, kNoCopulaSubjects))
    U.WordAt(p).AddFeature(kFeatCopula);
}

void TGroupStep::CaseFromKind() {
  if (U.FormInList(W - 1, kComparisonWords) && !Group.IsSubject() &&
      !U.PartOfSpeechIs(W - 1, kPosVerb) && !U.InVerbGroup(W - 1)) {
    // *taller than him*: the nominative stays; after the verb "like" the
    // object is an object (*lubię pana Browna*).
    Group.Case = kCaseNominative;
    return;
  }
  if (Group.Kind == kKindBRAK && U.FormInList(W, kObjectPronounForms)) {
    Group.Case = kCaseAccusative;
  } else {
    for (const TKindCaseRow& row : kCasesByKind) {
      if (!row.Kinds.Contains(Group.Kind)) continue;
      switch (row.Rule) {
        case TCaseRule::Case:
          Group.Case = row.Case;
          break;
        case TCaseRule::NegatedObject:
          Group.Case = NegatedObject() ? kCaseGenitive : kCaseAccusative;
          break;
        case TCaseRule::CoordinatedPredicative:
          if (U.FormInList(W - 1, kAdjectiveCoordinators) && U.GroupKindIn(W - 2, row.Before))
            Group.AddFlag(kFlagCaseFromEarlier);
          else
            Group.Case = kCaseNominative;
          break;
        case TCaseRule::PredicateNoun:
          PredicateNounCase();
          break;
        case TCaseRule::CaseFromEarlier:
          Group.AddFlag(kFlagCaseFromEarlier);
          break;
        case TCaseRule::CaseFromTwoBackArticle:
          Group.AddFlag(kFlagCaseFromTwoBackArticle);
          break;
        case TCaseRule::CoordinatedAdjective:
          if (!U.IsAdjectivalGroup(W)) break;
          if (const int from = AdjectiveAntecedent({17, 27, 42, 43}); from >= 0) {
            Group.Case = U.WordAt(from).GetGroup().Case;
            Group.AddFlag(kFlagCaseFromEarlier);
          }
          break;
      }
      break;
    }
  }
  if (Group.Case == kCaseNominative && U.FormInList(W, kObjectFormsNotNominative) &&
      !kSubjectLikeKinds.Contains(Group.Kind))
    Group.Case = kCaseAccusative;
}

void TGroupStep::Agreement() {
  const int first = Group.FirstWord;
  const auto takeFrom = [&](const TCustomWypGrupa& From, bool Flags) {
    Group.Gender = From.Gender;
    Group.Number = From.Number;
    if (Flags) {
      Group.AddFlag(kFlagGenderFromEarlier);
      Group.AddFlag(kFlagNumberFromEarlier);
    }
  };
  if (kPredicativeAgreementKinds.Contains(Group.Kind)) {
    if (U.FormIs(first - 1, "being") && U.GroupKindIs(first - 1, kKindE)) {
      Group.AddFlag(kFlagGenderFromEarlier);
      Group.AddFlag(kFlagNumberFromEarlier);
      return;
    }
    const int s = U.FindSubject(W, true);
    if (s < 0) return;
    takeFrom(U.WordAt(s).GetGroup(), false);
    if (int person = 0, gender = 0; U.JoinedSubjectAgreement(s, person, gender)) {
      Group.Gender = gender;
      Group.Number = 2;
      return;
    }
    // A singular verb makes the predicative singular, unless the subject's
    // Polish noun has only a plural (*the door is locked*: "drzwi są
    // zamknięte").
    int targetNumber = 0, targetGender = -1;
    U.WordAt(U.GroupHeadOf(s)).GetTargetGenderAndNumber(targetNumber, targetGender);
    const int verb = U.SkipNotAndAdverbs(first - 1, true);
    if (((U.FormInList(verb, "<is><was>") && U.WordAt(verb).PersonNumber < 4) ||
         (U.FormIs(verb, "been") && U.FormIs(verb - 1, "has"))) &&
        targetNumber != 2)
      Group.Number = 1;
    if (Group.Number >= 2) return;
    int p = U.ScanToPredicateWord(first - 1, true);
    if (U.FormIs(p, "been")) p = U.SkipNotAndAdverbs(p - 1, true);
    const bool are = U.FormIs(p, "are"), have = U.FormIs(p, "have");
    // *they are happy*; not *you are happy*, *the police are*, *I have been*.
    if ((are || have) && !U.HasFeature(p, kFeatModalVerb) && U.WordAt(p).Infinitive != 1 &&
        U.FindFormInListBetween(0, first - 1, "<you1><thou><police><crew>") < 0 &&
        !(have && U.FindFormInListBetween(0, first - 1, "<I>") >= 0))
      Group.Number = 2;
  } else if (Group.Kind == kKindE) {
    const int g = Group.GetIndex();
    if (g > 0) takeFrom(U.Words().GetGroup(g - 1), false);
  } else if (Group.Kind == kKindY) {
    if (U.IsCoordinator(first - 1) && U.GroupKindIn(first - 2, {kKindA, kKindY}))
      takeFrom(U.WordAt(first - 2).GetGroup(), true);
    else
      Group.Number = 2;
  } else if (Group.Kind == kKindBRAK && U.IsAdjectivalGroup(W)) {
    if (const int from = AdjectiveAntecedent(kAdjectiveAntecedentKinds); from >= 0)
      takeFrom(U.WordAt(from).GetGroup(), true);
  }
}

}  // namespace

void TWypowiedzenieEn::AssignGroupCases() {
  int n = 0;
  int i = 0;
  while (IsWordIndex(i)) {
    if (!InNounGroup(i) || HasFeature(i, kFeatPerfectVerb) || HasFeature(i, kFeatContinuousVerb)) {
      if (IsPredicateWord(i)) n = WordAt(i).Negation;
      if (HasVerbLink(i) && WordAt(i).Negation > 0) n = WordAt(i).Negation;
      ++i;
      continue;
    }
    TGroupStep step{*this, i, n, WordAt(i).GetGroupEn()};
    TWypGrupaEn& group = step.Group;
    if ((group.Kind == kKindD || group.Kind == kKindC) && ClassIs(i, 101)) {
      group.SetKind(kKindS);
      SetSubjectPersonAndGender(group.GetIndex());
    }
    if (FormInList(i, kSubjectPronounForms) && group.Kind != kKindSVB &&
        !HasFeature(FindMainPredicateVerb(i), kFeatImpersonalPassive))
      group.Case = kCaseNominative;
    if (group.Case == 0) {
      step.CaseFromKind();
    } else if (group.Case == kCaseAccusative && group.Kind == kKindD && step.NegatedObject()) {
      // A case the valency gave goes into the genitive, the form written
      // with it too.
      if (group.TargetCase == group.Case) group.TargetCase = kCaseGenitive;
      group.Case = kCaseGenitive;
    }
    if (group.Kind == kKindW) {
      const int s = FindSubject(i, true);
      if (s >= 0) FeminineNationality(*this, WordAt(s).GetGroup(), group);
    }
    step.Agreement();
    i = group.LastWord + 1;
  }
}

}  // namespace zendra
