// Passes 23 and 24 of the English analysis: infinitive marks, and verb
// chains folded into one verb. Polish says with one inflected verb what
// English builds from auxiliaries, so each auxiliary is switched off (class
// 0) and its person-number, tense, aspect, voice, negation and infinitive
// go into the verb it governs; features 27..38 keep the two tied.
#include <array>
#include <string>
#include <string_view>

#include "analysis_en/utterance_en.h"
#include "analysis_en/word_lists_en.h"
#include "utterance/feature_catalogue.h"

namespace zendra {
namespace {

// The handler of each operator list; the first list holding the form wins.
constexpr std::string_view kModalForms =
    "<can><cannot><could><may><might><must><must2><should><ought><dare><used><need>";
constexpr std::string_view kWillForms = "<will><shall><would>";
constexpr std::string_view kDoForms = "<do><does><did>";

// Modals that take a bare infinitive, with "ought" (to-infinitive) among
// them, and those of a perfect infinitive (*could have done*).
constexpr std::string_view kInfinitiveModals =
    "<can><cannot><might><may><must><must2><should><could><dare><need><ought>";
constexpr std::string_view kBareInfinitiveModals =
    "<can><cannot><might><may><must><must2><should><could><dare><need>";
constexpr std::string_view kPerfectInfinitiveModals =
    "<can><cannot><could><might><may><must><must2><should>";

// Verb classes read as the infinitive after a modal, and after "will",
// "shall", "would" or "do".
constexpr TWordClassSet kInfinitiveAfterModalClasses = {4, 5, 6, 14, 31, 56, 57};
constexpr TWordClassSet kInfinitiveAfterWillClasses = {4, 5, 6, 13, 14, 31, 56, 57};
constexpr TWordClassSet kBaseOrPastClasses = {31, 35};

// Verbs whose object is followed by a bare infinitive (*see him go*), the
// subject pronouns that cannot be that object, and the spoken forms that
// take one.
constexpr std::string_view kBareInfinitiveVerbs = "<see><hear><feel><have1><help><let>";
constexpr std::string_view kSubjectOnlyPronouns = "<I><she><he><we><they>";
constexpr std::string_view kSpokenInfinitiveMarkers = "<gotta><gonna><wanna>";
// Adverbs between "to" and its infinitive.
constexpr std::string_view kSplitInfinitiveAdverbs =
    "<now><always><never><sometimes><ever><hardly ever>";
// Heads of a group before "is to" that make it "the aim is to win".
constexpr std::string_view kPurposeNouns = "<purpose><goal><objective><subject><aim>";
// Verbs of feeling whose -ing form after "be" with no object describes the
// subject (*The film was boring*: "nudny", not "nudził").
constexpr std::string_view kFeelingIngLemmas =
    "<amaze><amuse><annoy><astonish><astound><bewilder><bore><captivate><challenge><charm>"
    "<confuse><convince><delight><depress><disappoint><disgust><distress><disturb><embarrass>"
    "<encourage><entertain><excite><exhaust><fascinate><frighten><frustrate><horrify>"
    "<humiliate><inspire><interest><intimidate><intrigue><irritate><mislead><overwhelm>"
    "<puzzle><reassure><refresh><satisfy><scare><shock><startle><stun><surprise><terrify>"
    "<thrill><tire>";
// Degree words between "be" and such an -ing.
constexpr std::string_view kIngDegreeWords =
    "<more><most><the most><less><least><the least><very><so><too><quite><really>";

constexpr int kVerbBase = 31;
constexpr int kVerbParticiple = 53;
constexpr int kIngForm = 41;

// The person-number slots of the forms of "be".
struct TBeForm {
  std::string_view form;
  int personNumber;
};
constexpr std::array<TBeForm, 5> kBePersonNumbers = {
    {{"am", 1}, {"is", 3}, {"are", 2456}, {"were", 245613}, {"was", 13}}};

// Word I is "not": the verb comes one word later.
int PastNot(TWypowiedzenieEn& U, int I) { return U.FormIs(I, "not") ? I + 1 : I; }

// Verb V is the infinitive of its chain: person-number PersonNumber, tense 9.
void MarkInfinitive(TWypSlowoEn& V, int PersonNumber) {
  V.Infinitive = 1;
  V.PersonNumber = PersonNumber;
  V.Tense = kTenseInfinitive;
}

}  // namespace

void TWypowiedzenieEn::MarkInfinitives() {
  const int count = WordList_.WordCount();
  for (int i = 0; i < count; ++i) {
    const int a = i + 1;
    if (PartOfSpeechIs(i, kPosVerb) && LemmaInList(i, kBareInfinitiveVerbs) &&
        InPlainNounGroup(a) && !FormInList(a, kSubjectOnlyPronouns) &&
        ClassIn(GroupEndOf(a) + 1, {31, 57})) {
      WordAt(GroupEndOf(a) + 1).Infinitive = 1;
    } else if (FormInList(i, kSpokenInfinitiveMarkers) && ClassIn(a, kBaseOrPastClasses)) {
      WordAt(a).Infinitive = 1;
      WordAt(a).Tense = kTenseInfinitive;
    } else if (FormInList(i, kInfinitiveMarkerForms)) {
      int verb = -1;
      if (ClassIn(a, kBaseOrPastClasses))
        verb = a;
      else if (FormInList(a, kSplitInfinitiveAdverbs) && ClassIn(i + 2, kBaseOrPastClasses))
        verb = i + 2;
      if (verb < 0) continue;
      WordAt(i).Output = 0;
      WordAt(verb).Infinitive = 1;
    }
  }
}

void TWypowiedzenieEn::BuildVerbGroups() {
  MarkOperators();
  // A handler that gives an index at or before its own has joined words
  // into the operator, whose new form matches no list, so the scan ends.
  int i = 0;
  while (i < WordList_.WordCount()) {
    const TWypSlowoEn& word = WordAt(i);
    if (!word.OperatorMark && word.PartOfSpeech != kPosVerb && word.Form != "being") {
      ++i;
    } else if (FormInList(i, kModalForms)) {
      i = LinkModal(i);
    } else if (FormInList(i, kWillForms)) {
      i = LinkWillWould(i);
    } else if (FormInList(i, kHaveForms)) {
      i = LinkHave(i);
    } else if (FormInList(i, kDoForms)) {
      i = LinkDo(i);
    } else if (FormInList(i, kBeForms)) {
      i = LinkBe(i);
    } else {
      ++i;
    }
  }
}

int TWypowiedzenieEn::LinkModal(int A) {
  TWypSlowoEn& modal = WordAt(A);
  const int b = A + 1;
  if (FormIs(A, "must") && FormIs(b, "not")) {
    modal.SetForm("must2");
  } else if (FormIs(A, "cannot")) {
    modal.Negation = 1;
  } else if (FormIs(A, "might") && FormIs(b, "not")) {
    modal.Negation = 4;
    WordAt(b).SetClass(0);
  }
  if (modal.PersonNumber == 0) modal.PersonNumber = kPersonNumberAny;
  // "might" of what is possible is the present of "móc": "Może padać",
  // "Tom może być w bibliotece"; "might have" keeps the conditional.
  const bool possible = FormIs(A, "might") && !LemmaIs(SkipNotAndAdverbs(b), "have") &&
                        !TrailingTextContains("?");
  if (possible)
    modal.Tense = kTensePresent;
  else if (FormInList(A, "<could><might>"))
    modal.Tense = kTenseCouldMight;
  else if (modal.Tense == 0)
    modal.Tense = kTensePresent;
  if (modal.Aspect == 0) modal.Aspect = kAspectSimple;

  int r = PastNot(*this, b);
  if (FormInList(A, kInfinitiveModals)) {
    int c = SkipSubjectAfterOperator(A, r);
    if (!FormIs(A, "ought")) c = SkipAdverbials(c);
    r = FormIs(c, "please") ? c + 1 : c;
    if (FormIs(A, "should") && FormIs(r, "like")) {
      LinkWillWould(A);
      return r;
    }
    if (FormInList(A, kBareInfinitiveModals)) {
      if (FormInList(A, kPerfectInfinitiveModals) && LemmaIs(r, "have") &&
          ClassIn(r + 1, kParticipleClasses)) {
        WordAt(r).Tense = kTensePerfectInfinitive;
        modal.TargetVerbForm = 2;
      }
      if (ClassIn(r, kInfinitiveAfterModalClasses)) {
        TWypSlowoEn& verb = WordAt(r);
        verb.SetClass(kVerbBase);
        MarkInfinitive(verb, kPersonNumberAfterModal);
        modal.AddFeature(kFeatModalAuxiliary);
        verb.AddFeature(kFeatModalVerb);
      }
      return r;
    }
    if (FormIs(A, "ought") && FormIs(r, "to") && ClassIs(r + 1, kVerbBase)) {
      TWypSlowoEn& verb = WordAt(r + 1);
      MarkInfinitive(verb, kPersonNumberAfterTo);
      modal.AddFeature(kFeatModalAuxiliary);
      verb.AddFeature(kFeatModalVerb);
      return r + 1;
    }
    return r;
  }
  if (!FormIs(A, "used")) return r;

  // "used to" + infinitive, unless "used" is a participle (*was used to cut*).
  int t;
  if (modal.InvertedMark && InPlainNounGroup(b) && FormIs(GroupEndOf(b) + 1, "to")) {
    t = GroupEndOf(b) + 1;
  } else if (!FormIs(r, "to") || !InPlainNounGroup(A - 1) || modal.Voice != 0) {
    modal.OperatorMark = false;
    modal.InvertedMark = false;
    t = b;
  } else {
    t = r;
  }
  if (modal.OperatorMark) {
    modal.SetForm("used to");
    modal.Tense = kTensePast;
    modal.Aspect = kAspectSimple;
    WordAt(t).SetClass(0);
    TWypSlowoEn& verb = WordAt(t + 1);
    MarkInfinitive(verb, kPersonNumberAfterTo);
    modal.AddFeature(kFeatModalAuxiliary);
    verb.AddFeature(kFeatModalVerb);
  }
  return t;
}

int TWypowiedzenieEn::LinkWillWould(int A) {
  if (IsOneWordNounGroup(A)) Words().DeleteGroup(WordAt(A).GetGroup().GetIndex());
  TWypSlowoEn& auxiliary = WordAt(A);
  auxiliary.PersonNumber = kPersonNumberAny;
  int r = SkipAdverbials(SkipSubjectAfterOperator(A, PastNot(*this, A + 1)));
  if (FormIs(r, "please")) ++r;
  if (FormIs(r, "lay")) WordAt(r).SetClass(kVerbBase);

  if (FormInList(A, "<would><should>") && FormIs(r, "like")) {
    auxiliary.SetClass(0);
    ReplaceForm(r, "like3", false);
    TWypSlowoEn& verb = WordAt(r);
    verb.SetClass(kVerbBase);
    verb.Tense = kTenseConditional;
    auxiliary.AddFeature(kFeatFutureAuxiliary);
    verb.AddFeature(kFeatFutureVerb);
  } else if (ClassIn(r, kInfinitiveAfterWillClasses)) {
    TWypSlowoEn& verb = WordAt(r);
    verb.SetClass(kVerbBase);
    auxiliary.SetClass(0);
    verb.Tense = FormIs(A, "would") ? kTenseConditional : kTenseFuture;
    verb.Infinitive = 1;
    auxiliary.AddFeature(kFeatFutureAuxiliary);
    verb.AddFeature(kFeatFutureVerb);
  } else {
    // No verb to govern: "will", "shall" or "would" is the full verb.
    const std::string form = auxiliary.Form + "1";
    auxiliary.SetForm(form);
    auxiliary.Tense = form == "would1" ? kTenseConditional : kTenseFuture;
  }
  return r;
}

int TWypowiedzenieEn::LinkHave(int A) {
  TWypSlowoEn& have = WordAt(A);
  int b = PastNot(*this, A + 1);
  if (!ClassIn(b, kParticipleClasses)) b = SkipSubjectAfterOperator(A, b);
  int r = FormInList(b, "<all><both><either>") ? b + 1 : b;
  if (!(FormIs(r, "have") && have.Infinitive == 1)) r = SkipAdverbs(r);

  if (!FormIs(A, "had4") && (ClassIn(r, kParticipleClasses) || FormIs(r, "had"))) {
    TWypSlowoEn& verb = WordAt(r);
    have.SetClass(0);
    verb.SetClass(kVerbParticiple);
    verb.EdMark = 0;
    have.AddFeature(kFeatPerfectAuxiliary);
    verb.AddFeature(kFeatPerfectVerb);
    if (FormIs(A, "having")) verb.AddFeature(kFeatAfterHaving);

    if (verb.HasFeature(kFeatAfterHaving)) {
      // "having" and its participle make one nominal group.
      TWypSlowaEn& words = Words();
      if (IsNounGroupEnd(A)) {
        TCustomWypGrupa& own = have.GetGroup();
        if (InNounGroup(r)) {
          if (IsNounGroupStart(A))
            words.DeleteGroup(own.GetIndex());
          else
            own.SetLastWord(A - 1);
          verb.GetGroup().SetFirstWord(A);
        } else {
          own.SetLastWord(r);
        }
      } else if (!InNounGroup(A)) {
        if (InNounGroup(r))
          verb.GetGroup().SetFirstWord(A);
        else
          words.GetGroup(words.AddGroup(A, 0)).SetLastWord(r);
      }
    } else {
      TakeOutOfNounGroup(r);
    }

    if (FormIs(A, "have") && have.Infinitive == 1) {
      verb.Aspect = kAspectPerfect;
      const int tense = have.Tense;
      const bool futureOrConditional = tense == kTenseFuture || tense == kTenseConditional;
      verb.Tense = futureOrConditional || tense == kTenseInfinitive ? tense : kTenseInfinitive;
      if (!futureOrConditional) verb.PersonNumber = kPersonNumberAfterModal;
      verb.Infinitive = 1;
    } else if (FormIs(A, "have")) {
      verb.PersonNumber = kPersonNumberNotThird;
      verb.Tense = kTensePresent;
      verb.Aspect = kAspectPerfect;
    } else if (FormIs(A, "has")) {
      verb.PersonNumber = 3;
      verb.Tense = kTensePresent;
      verb.Aspect = kAspectPerfect;
    } else if (FormIs(A, "had")) {
      verb.Tense = kTensePast;
      verb.Aspect = kAspectPerfect;
    } else if (FormIs(A, "having")) {
      verb.Aspect = kAspectPerfect;
    }
    if (verb.Form == "had") verb.SetFormText("had4");
    return r;
  }

  // "have" as a full verb: possession, "have to", or "have something done".
  std::string key = "1";
  int e = r;
  if (FormIs(r, "to") && ClassIs(r + 1, kVerbBase)) {
    key = "2";
    e = r + 1;
    MarkInfinitive(WordAt(e), kPersonNumberAfterTo);
  } else if (InNounGroup(r)) {
    e = GroupEndOf(r) + 1;
    if (ClassIn(e, {51, 53}) && !FormInList(e, "<called><named>")) key = "3";
  }
  LookUpWordAs(A, "have" + key, 0, have.Form);
  // After "do", "does" or "did" the auxiliary has given tense and person
  // (*He doesn't have a car*: "nie ma", not "nie mają").
  if (have.HasFeature(kFeatDoVerb)) return e;
  if (FormIs(A, "have") && have.Infinitive == 1) {
    const int tense = have.Tense;
    if (tense != kTensePast && tense != kTenseFuture && tense != kTenseConditional &&
        tense != kTenseInfinitive)
      have.Tense = kTensePresent;
  } else if (FormIs(A, "have")) {
    have.PersonNumber = kPersonNumberNotThird;
    have.Tense = kTensePresent;
  } else if (FormIs(A, "has")) {
    have.PersonNumber = 3;
    have.Tense = kTensePresent;
  } else if (FormIs(A, "had")) {
    have.Tense = kTensePast;
  }
  return e;
}

int TWypowiedzenieEn::LinkDo(int A) {
  TWypSlowoEn& auxiliary = WordAt(A);
  if (FormIs(A, "do") && FormInList(A - 1, kInfinitiveMarkerForms)) {
    auxiliary.SetForm("do1");
    return A + 1;
  }
  const int r = SkipAdverbs(SkipSubjectAfterOperator(A, PastNot(*this, A + 1)));
  if (FormIs(r, "like")) {
    LookUpWordAs(r, "like1", 0, "");
    WordAt(r).SetClass(kVerbBase);
  }
  if (!ClassIn(r, kInfinitiveAfterWillClasses)) return r;

  TWypSlowoEn& verb = WordAt(r);
  auxiliary.SetClass(0);
  if (FormIs(A, "do")) {
    // A base form keeps tense and person-number open: imperative or present
    // is decided later.
    if (verb.ClassCode != kVerbBase) {
      verb.Tense = kTensePresent;
      verb.PersonNumber = kPersonNumberNotThird;
    }
    verb.Aspect = kAspectSimple;
  } else if (FormIs(A, "does")) {
    verb.Tense = kTensePresent;
    verb.Aspect = kAspectSimple;
    verb.PersonNumber = 3;
  } else {
    verb.Tense = kTensePast;
    verb.Aspect = kAspectSimple;
    // "did" serves every person: the subject decides (*She didn't come*:
    // "nie przyszła"); the base form's own slots hold no third person.
    verb.PersonNumber = kPersonNumberAny;
  }
  auxiliary.AddFeature(kFeatDoAuxiliary);
  verb.AddFeature(kFeatDoVerb);
  return r;
}

int TWypowiedzenieEn::LinkBe(int A) {
  TWypSlowoEn& be = WordAt(A);
  // "been" without a perfect "have" before it.
  if (FormIs(A, "been") && be.Aspect != kAspectPerfect) return A + 1;

  int r = SkipSubjectAfterOperator(A, PastNot(*this, A + 1));
  if (FormInList(r, "<all><both>")) ++r;
  if (!FormInList(r, "<about><out>")) r = SkipAdverbs(r);
  const int c = r + 1, d = r + 2;

  for (const TBeForm& row : kBePersonNumbers)
    if (FormIs(A, row.form)) be.PersonNumber = row.personNumber;
  if (FormInList(A, "<am><is><are>"))
    be.Tense = kTensePresent;
  else if (FormInList(A, "<was><were>"))
    be.Tense = kTensePast;

  // "be" and the words after it read as one verb: its form text, and the
  // entry it is looked up as.
  auto joinPhrase = [&](const std::string& Words, const std::string& Entry, int Infinitive) {
    if (be.Aspect == 0) be.Aspect = kAspectSimple;
    WordAt(Infinitive).Tense = kTenseInfinitive;
    const std::string text = be.Form + " " + Words;
    be.SetFormText(text);
    LookUpWordAs(A, Entry, 0, text);
  };

  if (FormInList(r, "<going><able><allowed>") && FormIs(c, "to") && ClassIs(d, kVerbBase)) {
    const std::string word = WordAt(r).Form;
    joinPhrase(word + " to", "be " + word + " to", d);
    WordList_.DeleteWord(c);
    WordList_.DeleteWord(r);
    return r - 2;
  }
  if (FormIs(r, "gonna") && ClassIs(c, kVerbBase)) {
    joinPhrase("gonna", "be going to", c);
    WordList_.DeleteWord(r);
    return r - 1;
  }
  TWypSlowoEn& next = WordAt(r);
  // "the most interesting museum": a degree word makes the -ing the
  // adjective of the noun after it ("najciekawsze muzeum").
  bool graded = false;
  for (int k = A + 1; k < r; ++k) graded = graded || FormInList(k, kIngDegreeWords);
  if (graded && ClassIs(r, kIngForm) && LemmaInList(r, kFeelingIngLemmas) && InNounGroup(r) &&
      GroupStartOf(r) == r && GroupEndOf(r) > r) {
    next.IngMark = 1;
  } else if (ClassIs(r, kIngForm) && LemmaInList(r, kFeelingIngLemmas) && !InNounGroup(c)) {
    next.IngMark = 1;
    if (!InGroup(r)) WordList_.AddGroup(r, 0);
    next.GetGroup().SetKind(kKindA);
  } else if (!FormIs(A, "being") && (ClassIs(r, kIngForm) || FormIs(r, "being"))) {
    next.Aspect = FormIs(A, "been") ? kAspectPerfectContinuous : kAspectContinuous;
    be.SetClass(0);
    next.Tense = be.Tense;
    next.PersonNumber = be.PersonNumber;
    be.AddFeature(kFeatContinuousAuxiliary);
    next.AddFeature(kFeatContinuousVerb);
    TakeOutOfNounGroup(r);
  } else if (ClassIn(r, kParticipleClasses)) {
    next.SetClass(kVerbParticiple);
    next.Voice = 2;
    next.AddFeature(kFeatPassiveVerb);
    be.Voice = 3;
    be.AddFeature(kFeatPassiveAuxiliary);
    next.Tense = be.Tense;
    next.Aspect = be.Aspect;
    next.PersonNumber = be.PersonNumber;
    if (!InGroup(r)) WordList_.AddGroup(r, 0);
    if (IsAdjectivalGroup(r)) next.GetGroup().SetKind(kKindA);
  } else if (FormIs(r, "about") && FormIs(c, "to") && ClassIs(d, kVerbBase)) {
    joinPhrase("about", "be about", d);
    WordList_.DeleteWord(r);
  } else if (FormIs(r, "to") && ClassIs(c, kVerbBase) &&
             !LemmaInList(GroupHeadOf(SkipAdverbials(A - 1, true)), kPurposeNouns)) {
    joinPhrase("to", "be to", c);
    WordList_.DeleteWord(r);
  } else if (InNounGroup(r)) {
    const bool possessive =
        GroupStartOf(r) == GroupEndOf(r) && FormInList(r, kInflectedPossessivePronouns);
    next.GetGroup().SetKind(IsAdjectivalGroup(r) || possessive ? kKindA : kKindW);
  }
  return r;
}

}  // namespace zendra
