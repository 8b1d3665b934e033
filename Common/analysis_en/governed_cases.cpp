// Governed cases, objects and predicatives. English tells the roles of noun
// phrases by their place and by prepositions, Polish by case: the groups
// after a verb are marked as indirect and direct objects, the groups after
// linking verbs as predicatives, and objects and prepositional complements
// take the case the governing word's valency gives (*give him the book*:
// *dać mu książkę*, dative then accusative by the valency 34).
#include <string>
#include <string_view>

#include "analysis_en/target_cases.h"
#include "analysis_en/utterance_en.h"
#include "analysis_en/word_lists_en.h"
#include "foundation/word_classes.h"
#include "utterance/feature_catalogue.h"

namespace zendra {
namespace {

constexpr TPartOfSpeechSet kNounOrAdjective =
    PartOfSpeechBit(kPosNoun) | PartOfSpeechBit(kPosAdjective);
constexpr TWordClassSet kParticipleOrIngClasses = {41, 51, 53};
// An -ing said as the imperfective infinitive after "stop", "like" ...
constexpr int kTargetAfterPrzestac = 27;
constexpr TGroupKindSet kSubjectKinds = {kKindS, kKindSC};
constexpr TGroupKindSet kDoubleObjectBlockingKinds = {kKindS, kKindE};
constexpr TGroupKindSet kPredicativeKinds = {kKindBRAK, kKindD, kKindY};

// Verbs whose person object is the indirect one even when it stands alone
// (*tell me*).
constexpr std::string_view kPersonObjectVerbs = "<tell><show><promise>";
constexpr std::string_view kObjectPronouns = "<me><you><you2><thee><him><her><her1><us><them>";
constexpr std::string_view kSubjectPronounsWithoutYou = "<I><you1><thou><he><she><it1><we><they>";
// Words that open no second object after a first one.
constexpr std::string_view kNoSecondObjectForms =
    "<I><you1><thou><it1><he><she><we><they><that3><that5><who><whom><who1><whom1><what><which>"
    "<self2><myself><yourself><thyself><himself><herself><itself><ourselves><yourselves>"
    "<themselves><oneself>";
// Verbs an adjectival group after them describes the subject of.
// With "seem", "stay", "remain" the adjective agrees as after "be" ("drzwi
// pozostają otwarte").
constexpr std::string_view kLinkingLemmas =
    "<be><become><feel><grow><appear><lay><lie><stand><seem><stay><remain>";
constexpr std::string_view kLinkingForms = "<be><become><am><is><are><was><were><been><being>";
// Subjects after which a predicative noun of "be" is rendered as kind 25.
constexpr std::string_view kRelativePronounForms =
    "<which><that3><that5><who1><whom1><whose><RELAT1><RELAT1co><RELAT1kto>";
constexpr std::string_view kDemonstrativeSubjects = "<it><it1><this><that1><that2>";

}  // namespace

bool TWypowiedzenieEn::HasCase(int I) {
  return InNounGroup(I) ? WordAt(I).GetGroup().Case != 0 : WordAt(I).TargetCase > 0;
}

void TWypowiedzenieEn::SetCaseAndPrefix(int I, int Case, const std::string& Lead) {
  if (!IsWordIndex(I)) return;
  if (InNounGroup(I)) {
    TCustomWypGrupa& group = WordAt(I).GetGroup();
    group.Case = Case;
    group.TargetCase = Case;
    if (!Lead.empty()) {
      group.TextsBefore.push_back(Lead);
      group.AddFlag(kFlagLeadingWords);
    }
    return;
  }
  TWypSlowoEn& w = WordAt(I);
  w.TargetCase = Case;
  w.AddTextBefore(Lead);
}

bool TWypowiedzenieEn::ApplyValencyPreposition(int Governor, int Preposition, int Complement) {
  if (!IsWordIndex(Governor) || !IsWordIndex(Preposition)) return false;
  // "wait for an hour" is a length of time, not the one waited for: the
  // preposition pass has said it already ("czeka od godziny").
  if (FormIs(Preposition, "for") && InNounGroup(Complement) &&
      HasFeature(GroupHeadOf(Complement), kFeatTimeNoun) &&
      !FormInList(GroupStartOf(Complement),
                  "<the><this><that><these><those><my><your><his><her><its><our><their>", true))
    return false;
  std::string polish = WordAt(Preposition).Form;
  int governed = 0;
  if (!WordAt(Governor).FindValencyPreposition(polish, governed)) return false;
  TWypSlowoEn& preposition = WordAt(Preposition);
  if (polish.empty()) {
    preposition.Output = 0;
  } else {
    preposition.FixedText = polish;
    preposition.Output = 1;
  }
  SetCaseAndPrefix(Complement, governed, "");
  return true;
}

bool TWypowiedzenieEn::ApplyObjectCase(int A, int B) {
  if (!IsWordIndex(A) || !IsWordIndex(B)) return false;
  const int after = GroupEndOf(B) + 1;
  // A second object after the first leaves the case to the valency.
  const bool secondObject = InNounGroup(after) && !FormInList(after, kSubjectPronounsWithoutYou);
  if (LemmaInList(A, kPersonObjectVerbs) && !secondObject) {
    const bool person = (IsOneWordNounGroup(B) && FormInList(B, kObjectPronouns)) ||
                        HasFeature(GroupHeadOf(B), kFeatPerson);
    SetCaseAndPrefix(B, person ? kCaseDative : kCaseAccusative, "");
    return true;
  }
  if (LemmaIs(A, "call") && GroupHeadIsNominal(B) && IsAdjectivalGroup(after)) {
    // *call him stupid*
    SetCaseAndPrefix(B, kCaseAccusative, "");
    if (!HasCase(after)) SetCaseAndPrefix(after, kCaseInstrumental, "");
    return false;
  }
  std::string polish;
  int governed = 0;
  if (WordAt(A).FindValencyPreposition(polish, governed)) {
    if (governed < 10) {
      SetCaseAndPrefix(B, governed, polish);
      return true;
    }
    SetCaseAndPrefix(B, governed / 10, polish);
    int next = SkipAdverbs(after);
    if (!InNounGroup(next) && !IsGerundLike(next)) next = FindInfinitive(next);
    // A second object that has its case already (the subject after a
    // relative pronoun) keeps it.
    if ((InNounGroup(next) || IsGerundLike(next)) && !HasCase(next))
      SetCaseAndPrefix(next, governed % 10, "");
    return true;
  }
  // The object of a verbal noun is in the genitive ("czytanie książki"), as
  // is that of an infinitive after a negated verb; an -ing said as an
  // infinitive keeps its verb's case otherwise ("przestał czytać książkę").
  if (IngMarkIs(A, 2) && !FormInList(A, "<being><following>") &&
      (WordAt(A).TargetVerbForm != kTargetAfterPrzestac || WordAt(A - 1).Negation > 0))
    SetCaseAndPrefix(B, kCaseGenitive, "");
  return false;
}

bool TWypowiedzenieEn::ApplyPrepositionCase(int Preposition, int Complement) {
  if (!IsWordIndex(Preposition)) return false;
  std::string polish;
  int governed = 0;
  if (!WordAt(Preposition).FindValencyPreposition(polish, governed)) return false;
  SetCaseAndPrefix(Complement, governed, "");
  return true;
}

void TWypowiedzenieEn::AssignGovernedCases() {
  const auto caseIsOpen = [this](int J) { return InNounGroup(J) && !HasCase(J); };
  int verb = -1;
  for (int i = 0; i < Words().WordCount(); ++i) {
    TWypSlowoEn& w = WordAt(i);
    const bool isVerb = PartOfSpeechIs(i, kPosVerb) && !InNounGroup(i);
    int state = 0;
    if ((PartOfSpeechIn(i, kNounOrAdjective) || ClassIn(i, kParticipleOrIngClasses)) &&
        IsNounGroupEnd(i))
      state = 2;
    else if (PartOfSpeechIs(i, kPosPreposition) && w.Output != 0 && !InNounGroup(i))
      state = 3;
    else if (isVerb)
      state = 1;

    if (HasFeature(i, kFeatClauseStart) || HasAuxiliaryLink(i)) verb = -1;
    if (isVerb && !HasAuxiliaryLink(i)) verb = i;
    if (state == 0 && verb < 0) continue;

    int j = FindInfinitive(i + 1);
    if (j < 0) j = i + 1;
    while (PartOfSpeechIs(j, kPosAdverb) && !InNounGroup(j) && !IsGerundLike(j) &&
           !HasFeature(j, kFeatClauseStart) && !FormIs(j, "as"))
      ++j;

    if (!InNounGroup(j) && !FormIs(i, "due1") &&
        (PartOfSpeechIs(j, kPosPreposition) || FormIs(j, "as")) && caseIsOpen(j + 1)) {
      const bool of = FormIs(j, "of");
      if (WordAt(j).Output != 0 || (of && GroupKindIs(j + 1, kKindG))) {
        bool done = false;
        if (verb >= 0 && !(of && InNounGroup(j - 1)))
          done = ApplyValencyPreposition(verb, j, j + 1);
        if (!done && (state == 1 || state == 2)) ApplyValencyPreposition(i, j, j + 1);
      }
      continue;
    }

    if (state == 1 && !HasFeature(j, kFeatClauseStart) &&
        ((caseIsOpen(j) && !GroupKindIn(j, kSubjectKinds)) ||
         (IsGerundLike(j) && WordAt(j).TargetCase <= 0))) {
      ApplyObjectCase(i, j);
    } else if (FormsAre(i, {"due1", "to"}) && caseIsOpen(j + 1)) {
      WordAt(i + 1).Output = 0;
      SetCaseAndPrefix(j + 1, kCaseGenitive, "");
    } else if (state == 3 && caseIsOpen(j) && !GroupKindIs(j, kKindDVB)) {
      ApplyPrepositionCase(i, j);
    } else if (state == 2 && caseIsOpen(j) && !HasFeature(j, kFeatClauseStart) &&
               !GroupKindIn(j, kSubjectKinds)) {
      ApplyObjectCase(i, j);
    }
  }
}

void TWypowiedzenieEn::MarkVerbObjects() {
  for (int i = 0; i < Words().WordCount(); ++i) {
    const bool verb =
        PartOfSpeechIs(i, kPosVerb) &&
        (!InNounGroup(i) || HasFeature(i, kFeatPerfectVerb) || HasFeature(i, kFeatContinuousVerb));
    if (!verb && !(ClassIs(i, 41) && IsNounGroupEnd(i))) continue;

    const int d = SkipNotAndAdverbs(i + 1);
    if (InNounGroup(d) && GroupKindIs(d, kKindBRAK)) {
      int e = GroupEndOf(d) + 1;
      if (!InGroup(e) && !FormIs(e, "as")) e = SkipAdverbs(e);
      const bool doubleObject =
          !FormInList(i, "<have><has><had>") && GroupHeadIsNominal(d) && GroupHeadIsNominal(e) &&
          !GroupKindIn(e, kDoubleObjectBlockingKinds) && !FormInList(e, kNoSecondObjectForms) &&
          !(FormIs(e, "such") && FormIs(e + 1, "as")) &&
          !HasFeature(GroupHeadOf(d), kFeatTimeNoun) &&
          !HasFeature(GroupHeadOf(e), kFeatTimeNoun) && !IsContactClause(GroupStartOf(d));
      TCustomWypGrupa& first = WordAt(d).GetGroup();
      if (doubleObject) {
        first.SetKind(kKindC);
        first.AddFlag(kFlagDoubleObject);
        TCustomWypGrupa& second = WordAt(e).GetGroup();
        second.SetKind(kKindD);
        second.AddFlag(kFlagDoubleObject);
      } else {
        const bool indirect =
            LemmaInList(i, kPersonObjectVerbs) &&
            (FormInList(d, kObjectPronouns) || HasFeature(GroupHeadOf(d), kFeatPerson)) &&
            (!InNounGroup(e) || FormInList(e, kSubjectPronounsWithoutYou));
        first.SetKind(indirect ? kKindC : kKindD);
      }
    }
    if (GroupKindIs(d, kKindD) && IsGerundLike(i)) MarkComplementOfIngForm(i);
  }
}

void TWypowiedzenieEn::MarkPredicatives() {
  const int count = Words().WordCount();
  for (int i = 0; i < count; ++i) {
    if (!IsVerbOrVerbalIng(i) || HasFeature(i, kFeatContinuousAuxiliary)) continue;
    const bool linking = LemmaInList(i, kLinkingLemmas) || FormInList(i, kBeForms);
    const bool be = LemmaIs(i, "be") || FormInList(i, kLinkingForms);
    for (int a = i + 1; a < count && !IsVerbOrVerbalIng(a); ++a) {
      // A relative pronoun after its antecedent opens the relative clause:
      // it and what follows belong to the clause's own verb ("Gdzie jest
      // chleb, który kupiłem?", "To jest książka, którą czytam").
      if (a > i + 1 && FormInList(a, kRelativePronounForms) && InNounGroup(a - 1) &&
          (!InNounGroup(a) || GroupStartOf(a) == a))
        break;
      if (!InNounGroup(a) || !GroupKindIn(a, kPredicativeKinds)) continue;
      TCustomWypGrupa& group = WordAt(a).GetGroup();
      const bool possessive = group.FirstWord == group.LastWord &&
                              FormInList(a, kInflectedPossessivePronouns);
      if ((IsAdjectivalGroup(a) || possessive) && linking)
        group.SetKind(kKindA);
      else if ((!FormIs(a, "what") || HasFeature(a, kFeatQuestionWordBeforeOperator)) && be &&
               !HasFeature(GroupHeadOf(a), kFeatTimeNoun))
        group.SetKind(kKindW);
    }
  }
  for (int g = 0; g < Words().GroupCount(); ++g) {
    TCustomWypGrupa& group = Words().GetGroup(g);
    if (group.GroupType != kGroupTypeNominal || group.Kind != kKindW) continue;
    const int first = group.FirstWord;
    if (!LemmaIs(SkipNotAndAdverbs(first - 1, true), "be")) continue;
    const int subject = FirstSubjectInClause(first);
    if (subject >= 0 && subject < first && FormInList(subject, kDemonstrativeSubjects))
      group.SetKind(kKindWC);
  }
}

}  // namespace zendra
