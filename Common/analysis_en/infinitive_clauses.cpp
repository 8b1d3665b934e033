// Object-plus-infinitive complements and the valency of verbs. English says
// *I want him to go*, Polish *chcę, żeby on poszedł*: the object becomes the
// subject of a clause opened by a form of "żeby" that carries its person,
// and the infinitive a finite verb. The linking-verb pass then decides
// whether a verb coded for several valencies has an object, a predicative
// adjective or neither here.
#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "analysis_en/target_cases.h"
#include "analysis_en/translation_tables_en.h"
#include "analysis_en/utterance_en.h"
#include "analysis_en/word_lists_en.h"
#include "foundation/letter_case.h"
#include "foundation/string_toolkit.h"
#include "foundation/text_literal.h"
#include "foundation/word_classes.h"
#include "utterance/feature_catalogue.h"

namespace zendra {
namespace {

constexpr int TagCount(std::string_view List) {
  return static_cast<int>(std::count(List.begin(), List.end(), '<'));
}

// FormCode of MakeConjunctionClause that asks for the "żeby" verb form.
constexpr int kFormCodeZeby = 13;
constexpr int kTargetVerbFormZeby = 11;
constexpr int kTargetVerbFormPast = 2;
constexpr int kClassBaseForm = 31;
constexpr int kClassPastParticiple = 53;
constexpr int kClassPastTense = 52;

// Verbs whose object can be the subject of a following to-infinitive; the
// verbs of asking and telling too ("asked me to close": "poprosiła, żebym
// zamknął", never "zapytała mnie by zamknąć").
constexpr std::string_view kObjectInfinitiveVerbs =
    "<require><want><get><give><order><like><enable><warn><expect><prefer><would like><desire>"
    "<like3><ask><tell><beg><persuade><remind><advise>";
static_assert(TagCount(kObjectInfinitiveVerbs) == 19);
// Of those, the verbs whose person keeps its own case: "powiedziała mu,
// żeby", "poprosiła go, żeby".
constexpr std::string_view kAddresseeInfinitiveVerbs =
    "<ask><tell><beg><persuade><remind><advise>";
// Asking someone to do something is a request, not a question.
constexpr std::string_view kRequestTranslation = "prosić *5 < poprosić *6 >"_cp1250;
// Verb and preposition whose prepositional object can be the subject of a
// following to-infinitive.
constexpr std::string_view kPrepositionInfinitiveVerbs =
    "<count on><rely upon><arrange for><long for><wait for><depend on><depend upon><egg on>"
    "<rely on>";
static_assert(TagCount(kPrepositionInfinitiveVerbs) == 9);

// Words that can stand for the object before its verb ("what" twice, as
// the rule has always listed it).
constexpr std::string_view kRel =
    "<that3><that5><who><whom><who1><whom1><what><which><RELAT1><RELAT1co><RELAT1kto><RELAT2>"
    "<what><what kind><what size><what else>";
static_assert(TagCount(kRel) == 16);
// The subject pronouns, then the items of kRel: no object after the verb.
constexpr auto kSubjRelText = [] {
  std::array<char, kSubjectPronounForms.size() + kRel.size()> text{};
  std::copy(kRel.begin(), kRel.end(),
            std::copy(kSubjectPronounForms.begin(), kSubjectPronounForms.end(), text.begin()));
  return text;
}();
constexpr std::string_view kSubjRel(kSubjRelText.data(), kSubjRelText.size());
static_assert(TagCount(kSubjRel) == 24);

// Verbs whose to-infinitive is their object (*begin to sing*).
constexpr std::string_view kInfinitiveObjectVerbs =
    "<begin><finish><start><continue><permit><like3>";
// What one is made to do without being told (*it made me laugh*).
constexpr std::string_view kFeelingVerbs =
    "<laugh><cry><smile><feel><think><wonder><realize><realise><look><seem>";
// Intensifiers before a predicative adjective.
constexpr std::string_view kIntensifiers = "<more><quite><so><very>";
constexpr std::string_view kClauseMarkers = "<to><in order to><as to><so as to><that>";
constexpr std::string_view kPronounSubjects = "<I><you1><thou><he><she><it><it1><we><they>";
// Tenses in which "lay" is no past of "lie".
constexpr std::array<int, 6> kNoPastOfLieTenses = {3, 4, 7, 9, 10, 11};

// Subjects that do what a verb of both valencies says to an object left
// unsaid ("We start at nine": "Zaczynamy").
constexpr std::string_view kPersonSubjects = "<I><you1><thou><he><she><we><they>";

// A verb coded for both valencies that a thing does of itself, with no
// object, says the sense its entry gives as the same verb with "się": "Film
// zaczyna się o ósmej", "Wojna skończyła się", never "Film zaczyna".
void PreferReflexiveSense(TWypSlowoEn& Verb) {
  for (int m = 0; m < Verb.Meanings.Count(); ++m) {
    TZnaczenie& meaning = Verb.Meanings.Get(m);
    if (!meaning.IsFromMainDictionary()) continue;
    for (int r = 0; r < meaning.Entry.Subrecords.Count(); ++r) {
      TTransSlownikZnaczenia& senses = meaning.Entry.Subrecords.Item(r)->Meanings;
      if (meaning.Entry.Subrecords.Item(r)->ClassCode != "8" || senses.Count() < 2) continue;
      const std::string reflexive =
          senses.Item(0)->GetWordsText() + " " + std::string(kReflexiveWord);
      // Among the first few senses only, the alternatives beside them.
      for (int k = 1; k < senses.Count() && k < 6; ++k) {
        if (senses.Item(k)->GetWordsText() != reflexive) continue;
        int end = k + 1;
        while (end < senses.Count() && senses.Item(end)->IsAlternative) ++end;
        for (int j = k; j < end; ++j) senses.Move(j, j - k);
        break;
      }
    }
  }
}

}  // namespace

void TWypowiedzenieEn::MakeConjunctionClause(std::string_view Conjunction, int A, int V,
                                             int FormCode) {
  const bool afterPreposition = Conjunction == "żebyP"_cp1250;
  const bool formerDative = Conjunction == "żebyC"_cp1250;
  // A subject outside groups has no group to mark (its empty group is the
  // list's shared one).
  if (InNounGroup(A)) {
    TCustomWypGrupa& group = WordAt(A).GetGroup();
    group.SetKind(afterPreposition ? kKindSP : kKindSC);
    SetSubjectPersonAndGender(group.GetIndex());
    if (formerDative) group.Case = kCaseDative;
  }

  int person = 0;
  const std::string text = ConjunctionForPerson(std::string(Conjunction), A, person);
  WordAt(afterPreposition || formerDative ? V : A).AddTextBefore(", " + text);

  TWypSlowoEn& verb = WordAt(V);
  verb.PersonNumber = person;
  // "żebym" carries the "I", unless the person keeps its own place
  // ("powiedziała mi, żebym").
  if (person == 1 && !formerDative) WordAt(A).SetClass(0);
  if (FormCode == kFormCodeZeby) {
    verb.TargetVerbForm = kTargetVerbFormZeby;
    verb.Tense = kTensePast;
  } else {
    verb.Tense = FormCode;
  }
}

void TWypowiedzenieEn::TransferObjectInfinitives() {
  for (int i = 0; i < Words().WordCount(); ++i) {
    const int a = i + 1;
    // *She told him to wait*: "Powiedziała mu, żeby poczekał"; *I asked
    // him to come*: "Poprosiłem go, żeby przyszedł". The person told or
    // asked keeps its place and the case its verb governs, and is the
    // subject of the clause.
    if (LemmaInList(i, kAddresseeInfinitiveVerbs) && InNounGroup(a) &&
        (HasFeature(GroupHeadOf(a), kFeatPerson) ||
         FormInList(GroupHeadOf(a), "<me><him><her><her2><us><them><you><you2>"))) {
      const int to = GroupEndOf(a) + 1;
      if (FormIs(to, "to") && FindInfinitive(to) == to + 1) {
        MakeConjunctionClause("żebyC"_cp1250, a, to + 1, kFormCodeZeby);
        WordAt(a).GetGroup().Case =
            LemmaInList(i, "<tell><remind><advise>") ? kCaseDative : kCaseAccusative;
        if (LemmaIs(i, "ask")) WordAt(i).ForceTranslation(kRequestTranslation);
        continue;
      }
    }
    if (LemmaInList(i, kObjectInfinitiveVerbs) && InNounGroup(a)) {
      const int to = GroupEndOf(a) + 1;
      if (FormIs(to, "to") && FindInfinitive(to) > 0) {
        if (LemmaIs(i, "ask")) WordAt(i).ForceTranslation(kRequestTranslation);
        MakeConjunctionClause("żeby"_cp1250, a, to + 1, kFormCodeZeby);
        continue;
      }
    }
    // *My boss made me work*: "Szef kazał mi pracować", the person in the
    // dative and the bare infinitive.
    if (LemmaIs(i, "make") && InNounGroup(a) &&
        (HasFeature(GroupHeadOf(a), kFeatPerson) ||
         FormInList(GroupHeadOf(a), "<me><him><her><her2><us><them><you><you2>"))) {
      const int b = GroupEndOf(a) + 1;
      // Not what one is brought to feel (*made me laugh*).
      if (ClassIs(b, 31) && !InNounGroup(b) &&
          !LemmaInList(b, kFeelingVerbs)) {
        WordAt(i).ForceTranslation("kazać *5"_cp1250);
        WordAt(a).GetGroup().Case = kCaseDative;
        WordAt(b).Tense = kTenseInfinitive;
        continue;
      }
    }
    if (!IsWordIndex(a) ||
        !IsInTagList(WordAt(i).Lemma + " " + WordAt(a).Form, kPrepositionInfinitiveVerbs) ||
        !InPrepositionalGroup(i + 2))
      continue;
    const int to = GroupEndOf(i + 2) + 1;
    if (FormIs(to, "to") && FindInfinitive(to) > 0)
      MakeConjunctionClause("żebyP"_cp1250, i + 2, to + 1, kFormCodeZeby);
  }
}

void TWypowiedzenieEn::TransferPretendTo() {
  for (int i = 0; i < Words().WordCount(); ++i) {
    if (!LemmaIs(i, "pretend") || !FormIs(i + 1, "to")) continue;
    const int b = FindInfinitive(i + 1);
    if (!IsWordIndex(b)) continue;
    WordAt(i + 1).Output = 0;
    TWypSlowoEn& verb = WordAt(b);
    verb.AddTextBefore(", że"_cp1250);
    verb.AddFeature(kFeatReportedClauseVerb);
    if (verb.Aspect == kAspectPerfect) {
      verb.TargetVerbForm = kTargetVerbFormPast;
    } else {
      verb.AddFeature(kFeatCopiesTense);
    }
    verb.AddFeature(kFeatCopiesPerson);
  }
}

void TWypowiedzenieEn::ResolveLinkingVerbs() {
  for (int i = 0; i < Words().WordCount(); ++i) {
    if (!PartOfSpeechIs(i, kPosVerb) ||
        !(HasFeature(i, kFeatTransitive) || HasFeature(i, kFeatLinkingVerb)))
      continue;
    TWypSlowoEn& verb = WordAt(i);
    const int a = i + 1;

    // A predicative adjective makes it a linking verb.
    if (verb.HasFeature(kFeatLinkingVerb)) {
      const bool predicative = IsAdjectivalGroup(a) ||
                               (FormInList(a, kIntensifiers) && IsAdjectivalGroup(i + 2)) ||
                               (LemmaIs(i, "look") && FormInList(a, "<well><better>"));
      if (predicative && !(LemmaIs(i, "feel") && FormIs(a, "cold"))) {
        verb.RemoveFeature(kFeatTransitive);
        verb.RemoveFeature(kFeatIntransitive);
      } else if (verb.HasFeature(kFeatTransitive) || verb.HasFeature(kFeatIntransitive)) {
        verb.RemoveFeature(kFeatLinkingVerb);
      }
      if (verb.HasFeature(kFeatLinkingVerb)) continue;
    }

    const int b = HasFeature(a, kFeatClauseStart) || FormIs(a, "as") ? a : SkipNotAndAdverbs(a);
    const bool clauseAfter = FormInList(b, kClauseMarkers) && ClassIs(b + 1, kClassBaseForm);
    if (clauseAfter && HasFeatures41And42(i)) verb.AddRuleTag("[TI_TOTHAT_31]");

    bool object = true;
    if (!ClassIs(i, kClassPastParticiple) || HasFeature(i, kFeatPerfectVerb)) {
      const bool infinitiveObject = FormIs(b, "to") && ClassIs(b + 1, kClassBaseForm) &&
                                    LemmaInList(i, kInfinitiveObjectVerbs);
      const bool noObjectAfter =
          !InNounGroup(b) || IsAdjectivalGroup(b) || FormInList(b, kPronounSubjects);
      if (!infinitiveObject && noObjectAfter && verb.Voice != 2) {
        // The object may stand before the verb, as a relative word.
        int s = i;
        if (FormIs(i - 1, "to") && LemmaInList(i - 2, kInfinitiveObjectVerbs)) s = i - 2;
        if (HasVerbLink(s)) s = FindLinkedAuxiliary(s);
        int j = s - 1;
        while (IsWordIndex(j) && !FormInList(j, kRel) &&
               !(PartOfSpeechIs(j, kPosVerb) && !ClassIs(j, 0)))
          --j;
        object = GroupKindIs(j, kKindD) && FormInList(j, kRel);
      }
    }

    if (!object && !FormIs(a, "as")) {
      const int c = SkipAdverbials(a);
      const int last = GroupEndOf(c);
      if (InPlainNounGroup(c) && !IsAdjectivalGroup(c) && !FormInList(c, kSubjRel) &&
          verb.IsTransitiveVerb() && !LemmaInCategory(last, "time$") &&
          !LemmaInCategory(last, "distance$")) {
        if (GroupKindIs(c, kKindBRAK)) WordAt(c).GetGroup().SetKind(kKindD);
        object = true;
      }
    }

    if (FormIs(i, "lay")) {
      if (!object && std::find(kNoPastOfLieTenses.begin(), kNoPastOfLieTenses.end(), verb.Tense) ==
                         kNoPastOfLieTenses.end()) {
        LookUpWordAs(i, "lie1", kClassPastTense, "");
        WordAt(i).Tense = kTensePast;
      } else {
        LookUpWordAs(i, "lay", kClassBaseForm, "");
        if (WordAt(i).Tense == kTensePast) WordAt(i).Tense = kTensePresent;
      }
      continue;
    }
    if (object && verb.HasFeature(kFeatTransitive)) {
      verb.RemoveFeature(kFeatIntransitive);
      verb.RemoveFeature(kFeatLinkingVerb);
    } else if (verb.HasFeature(kFeatIntransitive)) {
      verb.RemoveFeature(kFeatTransitive);
      verb.RemoveFeature(kFeatLinkingVerb);
      const int subject = FindSubject(i, false);
      if (!object && IsWordIndex(subject) && subject < i && verb.Voice != 2 &&
          !HasFeature(GroupHeadOf(subject), kFeatPerson) &&
          !FormInList(GroupHeadOf(subject), kPersonSubjects) &&
          !StartsWithUpperLetter(WordAt(GroupHeadOf(subject)).Form))
        PreferReflexiveSense(verb);
    }
  }
}

}  // namespace zendra
