// How infinitives, subject pronouns and subordinate clauses come out in
// Polish: the kind of infinitive after "to" (infinitive, purpose clause or
// verbal noun), the subject pronouns Polish leaves out, the present that
// Polish keeps in reported speech, the negation of *not think that* moved
// into the clause, and the comma Polish writes before a relative or "że".
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "analysis_en/utterance_en.h"
#include "analysis_en/word_lists_en.h"
#include "foundation/letter_case.h"
#include "foundation/string_toolkit.h"
#include "foundation/text_literal.h"
#include "foundation/word_classes.h"
#include "utterance/feature_catalogue.h"

namespace zendra {
namespace {

constexpr TWordClassSet kBaseFormClasses = {31, 35};
// Verbs after which a bare infinitive follows (*help him go*).
constexpr std::string_view kBareInfinitiveVerbs = "<help><helps><helping><helped><let><need>";
// Verbs whose "to" introduces a clause of purpose.
constexpr std::string_view kPurposeVerbs =
    "<do><wait><write><manage><turn><work hard><conspire><serve>";
static_assert(TagCount(kPurposeVerbs) == 8);
constexpr std::string_view kQuestionWords = "<which><where><when><what><why><how><whether>";
// Verbs of beginning and ending: the infinitive after them is imperfective.
constexpr std::string_view kPhaseVerbs = "<begin><finish><start><continue><commence>";
// *It is easy to learn*: "it" and a form of "be" before an adjective whose
// infinitive tells what is easy.
constexpr std::string_view kItBe = "<it is><it1 is><it was><it1 was>";
// The adjectives Polish says there as an adverb: "łatwo jest się nauczyć".
constexpr std::string_view kImpersonalAdverbAdjectives =
    "<easy><difficult><hard><nice><pleasant><good><bad><dangerous><safe><boring>"
    "<interesting><fun><cheap><expensive><healthy><comfortable><sad><cold><warm><hot><late>"
    "<early>";
constexpr std::string_view kDegreeBeforeInfinitive = "<too><too1><so><very><quite>";
constexpr int kClassAdverb = 99;

constexpr int kTenseAfterVerb = 11;
constexpr int kTenseAsTo = 12;
constexpr int kTenseAfterGlad = 99;
constexpr int kTenseInfinitive10 = 10;

// Subject pronouns Polish leaves out; "you" only in the familiar forms of
// address (ZaimekYou 0 and 1 "ty", 2 "wy").
constexpr std::string_view kDroppedPronouns = "<I><we><me><us><them>";
constexpr std::string_view kDroppedYou = "<you><you1><thou>";
constexpr std::string_view kRepeatedPronouns = "<he><she><they>";
constexpr int kFirstPoliteAddress = 3;

// The relative words of the relative-pronoun pass, and the conjunction
// "that" in its two readings.
constexpr std::string_view kRelativeMarkers = "<RELAT1><RELAT1co><RELAT1kto><RELAT2>";
// Translations of conjunctions that open a subordinate clause, and the
// words that make one conjunction with them (*even if*: "nawet jeśli").
constexpr std::string_view kSubordinatingTranslations =
    "<kiedy><gdy><gdzie><czy><ponieważ><bo><jeśli><jeżeli><gdyby><zanim><aż><dopóki>"
    "<chociaż><choć><mimo że><żeby><aby><podczas gdy><odkąd><skoro><dlaczego><ledwo>"
    "<gdybym><gdybyś><gdybyśmy><gdybyście><abym><abyś><abyśmy><abyście>"_cp1250;
constexpr std::string_view kBeforeSubordinators = "<even><only><just><right><as><so>";
constexpr std::string_view kThatForms = "<that><that4>";
// Verbs of a state: their past in reported speech is the time of saying.
constexpr std::string_view kStateVerbs =
    "<be><have><have1><havegot0><know><like><like1><love><hate><want><need><live><think>"
    "<believe><understand><hope><feel><remember><prefer><mean><seem><own><belong><cost><wish>"
    "<expect><intend>";

// Verbs that report what was said, asked, known or thought.
constexpr std::string_view kReportingVerbs =
    "<say><tell><ask><wonder><know><think><believe><realise><realize><understand><hear>"
    "<notice><explain><forget><remember><write><answer><reply>";
constexpr std::string_view kReportedQuestionWords =
    "<where><what><who><when><why><how><whether><if><which>";

constexpr int kTargetPresent = 1;
constexpr int kTargetFuture = 3;

bool IsPerfectAspect(int Aspect) {
  return Aspect == kAspectPerfect || Aspect == kAspectPerfectContinuous;
}

}  // namespace

bool TWypowiedzenieEn::FormInListAtStart(int I, std::string_view List) {
  if (FormInList(I, List)) return true;
  const TWypSlowoEn& w = WordAt(I);
  if (!IsWordIndex(I) || w.CapitalFlag == 0 || w.Form.empty()) return false;
  std::string form = w.Form;
  form[0] = LowCase1250(form[0]);
  return IsInTagList(form, List);
}

void TWypowiedzenieEn::ClassifyInfinitives() {
  for (int i = 0; i < Words().WordCount(); ++i) {
    if (!ClassIn(i, kBaseFormClasses)) continue;
    TWypSlowoEn& verb = WordAt(i);
    if (PartOfSpeechIs(i - 1, kPosVerb) && FormInList(i - 1, kBareInfinitiveVerbs)) {
      verb.Tense = kTenseInfinitive;
      continue;
    }
    const int t = SkipAdverbs(i - 1, true);
    if (!FormInList(t, kInfinitiveMarkerForms)) continue;
    const int v = ScanToPartOfSpeech(t - 1, PartOfSpeechBit(kPosVerb), true);
    WordAt(t).SetClass(0);
    const int p = t - 1;
    const bool pVerb = PartOfSpeechIs(p, kPosVerb);
    if ((pVerb && LemmaInList(p, kPurposeVerbs) && !ClassIs(p, 0)) ||
        HasFeature(p, kFeatPassiveVerb)) {
      verb.Tense = kTenseAfterVerb;
    } else if (LemmaIs(v, "help") || pVerb || (IsWordIndex(p) && WordAt(p).OperatorMark) ||
               FormIs(p, "how") ||
               ((IsAdjectiveLike(p) || PartOfSpeechIs(p, kPosAdverb)) &&
                (PhraseInList(p - 2, 2, kItBe) || FormInList(p - 1, kItBe))) ||
               FormsAre(t - 3, {"whether", "or", "not"}) || FormInList(p, kQuestionWords)) {
      verb.Tense = kTenseInfinitive;
    } else if (FormIs(p, "glad")) {
      verb.Tense = kTenseAfterGlad;
    } else if (FormIs(t, "as to")) {
      verb.Tense = kTenseAsTo;
    } else if (verb.Tense != kTenseInfinitive && verb.Tense != kTenseInfinitive10 &&
               verb.Tense != kTenseAfterGlad) {
      verb.Tense = kTenseAfterVerb;
    }
    if (pVerb && LemmaInList(p, kPhaseVerbs)) verb.AddFeature(kFeatImperfective);
    // "too late to call": the adjective after "it is" and a word of degree.
    const int q = FormInList(p - 1, kDegreeBeforeInfinitive) ? p - 1 : p;
    // After "too" the infinitive is a result ("by"), after "very" what is easy.
    if (q != p && FormInList(p, kImpersonalAdverbAdjectives) && PhraseInList(q - 2, 2, kItBe))
      verb.Tense = FormInList(q, "<too><too1>") ? kTenseAfterVerb : kTenseInfinitive;
    if ((verb.Tense == kTenseInfinitive || q != p) && FormInList(p, kImpersonalAdverbAdjectives) &&
        PhraseInList(q - 2, 2, kItBe)) {
      // "Łatwo jest…", "Trudno było…": the adverb, and no "to" for "it".
      if (IsAdjectiveLike(p) || ClassIs(p, kClassAdverb)) WordAt(p).AddFeature(kFeatLyAdverb);
      WordAt(q - 2).Output = 0;
    }

  }
}

// "than I do", "as she is": the operator after "than" or "as" and a subject
// pronoun repeats the verb; it is silent and the pronoun stays ("niż ja").
bool TWypowiedzenieEn::IsEchoedOperator(int Operator) {
  const int pronoun = Operator - 1;
  if (!FormInList(pronoun - 1, "<than><as>") || !FormInList(pronoun, kSubjectPronounForms) ||
      !(FormInList(Operator, kAuxiliaryAndModalForms) || FormInList(Operator, kBeForms)))
    return false;
  const int after = Operator + 1;
  return !IsWordIndex(after) || FormInList(after, "<,><.><?><!><and><but>");
}

void TWypowiedzenieEn::DropSubjectPronouns() {
  const TTranslationSnapshot& options = WordList_.Context.Settings();
  if (!options.PomijajZaimkiOsobowe) return;
  const auto finiteVerb = [this](int I) {
    return PartOfSpeechIs(I, kPosVerb) && WordAt(I).Tense != 0;
  };
  const auto dropPronoun = [&](int K) {
    const int groupCase = WordAt(K).GetGroup().Case;
    const bool pronoun =
        FormInListAtStart(K, kDroppedPronouns) ||
        (FormInListAtStart(K, kDroppedYou) && options.ZaimekYou < kFirstPoliteAddress);
    const bool coordinatedWithGroup =
        IsCoordinator(K - 1) && InGroup(K - 2) && GroupKindIn(K - 2, {kKindBRAK, kKindS});
    if (pronoun && (groupCase == 0 || groupCase == 1) && !IsCoordinator(K + 1) &&
        !coordinatedWithGroup && !FormInListAtStart(K - 1, "<only>") &&
        !IsEchoedOperator(K + 1))
      WordAt(K).SetClass(0);
  };
  for (int i = Words().WordCount() - 1; i >= 1; --i) {
    if (!finiteVerb(i) && !HasAuxiliaryLink(i)) continue;
    int k = i - 1;
    for (; k >= 0; --k) {
      if (IsInSubjectGroup(k)) {
        dropPronoun(k);
        break;
      }
      if (k == 0 || finiteVerb(k) || WordAt(k).OperatorMark) break;
    }
    // The walk goes on from where the search stopped.
    i = k + 1;
  }
  // "He said that he would come": the same "he", "she" or "they" as the
  // subject of an earlier clause of the sentence is said once ("On
  // powiedział, że przyjdzie"); said again it reads as somebody else.
  std::vector<std::string> said;
  for (int k = 0; k < Words().WordCount(); ++k) {
    if (!IsInSubjectGroup(k) || GroupStartOf(k) != k || GroupEndOf(k) != k ||
        !FormInListAtStart(k, kRepeatedPronouns) || ClassIs(k, 0))
      continue;
    const int groupCase = WordAt(k).GetGroup().Case;
    if (groupCase != 0 && groupCase != 1) continue;
    const std::string form = LowerCase1250(WordAt(k).Form);
    // Not one of subjects joined by "and" (*he and she*, *she and he*).
    const bool joined = IsCoordinator(k + 1) || (IsCoordinator(k - 1) && IsInSubjectGroup(k - 2));
    if (joined) continue;
    if (std::find(said.begin(), said.end(), form) != said.end())
      WordAt(k).SetClass(0);
    else
      said.push_back(form);
  }
  // An inverted operator that is itself the finite verb has its subject
  // after it (*Are you tired?*: "Czy jesteś zmęczony?", no "ty").
  for (int i = 0; i + 1 < Words().WordCount(); ++i) {
    if (!WordAt(i).InvertedMark || !finiteVerb(i)) continue;
    const int k = FormIs(i + 1, "not") ? i + 2 : i + 1;
    if (IsInSubjectGroup(k) && GroupStartOf(k) == k && GroupEndOf(k) == k) dropPronoun(k);
  }
}

void TWypowiedzenieEn::AdjustReportedTense() {
  const int count = Words().WordCount();
  // "could" told of the past is the past of "móc", not its conditional
  // (*She couldn't sleep last night*: "nie mogła spać"): a past time word
  // or another verb in the past says so.
  bool past = PastTimeWordInUtterance();
  for (int i = 0; i < count && !past; ++i)
    past = IsConjugatedVerb(i) && WordAt(i).Tense == kTensePast && !FormIs(i, "could");
  for (int i = 0; past && i < count; ++i) {
    TWypSlowoEn& w = WordAt(i);
    if (FormIs(i, "could") && w.Tense == kTenseCouldMight && w.TargetVerbForm <= 0 &&
        !FormInList(SkipAdverbials(i - 1, true), "<if><whether>"))
      w.Tense = kTensePast;
  }
  for (int i = 0; i < count; ++i) {
    if (IsVerbWord(i) && LemmaInList(i, kReportingVerbs)) {
      bool reported = false;
      int b = i + 1;
      // A question word right after the verb or its person opens what is
      // asked or known: "asked me where I lived" - "gdzie mieszkam".
      int questionWord = i + 1;
      while (questionWord < count && FormInList(questionWord, "<me><you><you2><him><her><us><them>")) ++questionWord;
      for (; b < count; ++b) {
        if (FormInList(b, kThatForms) || HasFeature(b, kFeatReportedClauseVerb) ||
            (b == questionWord && FormInList(b, kReportedQuestionWords)))
          reported = true;
        else if (PartOfSpeechIs(b, kPosConjunction) || FormInList(b, kRelativeMarkers))
          reported = false;
        if (IsVerbWord(b)) break;
      }
      // Only a reporting verb in the past moves the tense of what it
      // reports (*He says that he came*: "mówi, że przyszedł").
      if (reported && b < count && WordAt(i).Tense == kTensePast) {
        TWypSlowoEn& verb = WordAt(b);
        if (IsPerfectAspect(verb.Aspect)) continue;
        // The English past of a state or of a continuous form told at the
        // time of saying is the Polish present ("powiedział, że jest
        // zmęczony"); a past event stays past ("powiedział, że mnie widział").
        const bool atThatTime =
            LemmaInList(b, kStateVerbs) || FormInList(b, "<was><were>") ||
            verb.HasFeature(kFeatContinuousVerb);
        if (verb.Tense == kTensePast && atThatTime)
          verb.TargetVerbForm = kTargetPresent;
        else if (verb.Tense == kTenseConditional)
          verb.TargetVerbForm = kTargetFuture;
      }
      continue;
    }
    if (!FormInList(i, "<till><until>")) continue;
    const int c = SkipAdverbials(i + 1);
    int b = c;
    if (InGroup(c) && GroupKindIs(c, kKindS)) {
      b = InGroup(c + 1) ? GroupEndOf(c + 1) : c + 1;
      b = SkipAdverbials(b);
    }
    if (HasAuxiliaryLink(b)) b = NextLinkedVerb(b);
    if (!IsVerbWord(b)) continue;
    TWypSlowoEn& verb = WordAt(b);
    if (verb.TargetVerbForm <= 0 && verb.Tense == kTensePresent && !IsPerfectAspect(verb.Aspect))
      verb.TargetVerbForm = kTargetFuture;
  }
}

void TWypowiedzenieEn::MoveNegationFromThink() {
  const int count = Words().WordCount();
  for (int i = 0; i < count; ++i) {
    if (!IsVerbWord(i) || !LemmaIs(i, "think") || WordAt(i).Negation <= 0) continue;
    bool reported = false;
    for (int j = i + 1; j < count; ++j) {
      if (FormInList(j, kThatForms) || HasFeature(j, kFeatReportedClauseVerb)) {
        reported = true;
      } else if (PartOfSpeechIs(j, kPosConjunction) || FormInList(j, kRelativeMarkers)) {
        i = j;
        break;
      }
      if (!IsVerbWord(j)) continue;
      if (reported && WordAt(j).Negation == 0) {
        WordAt(j).Negation = WordAt(i).Negation;
        WordAt(i).Negation = 0;
      }
      break;
    }
  }
}

void TWypowiedzenieEn::InsertRelativeCommas() {
  const auto producesOutput = [this](int I) {
    return IsWordIndex(I) && WordAt(I).Output != 0 && WordAt(I).ClassCode != 0;
  };
  for (int i = 0; i < Words().WordCount(); ++i) {
    TWypSlowoEn& w = WordAt(i);
    if (w.HasFeature(kFeatWhichAfterQuantifier)) continue;
    // The clause a relative clause interrupted goes on after a comma too
    // (*Ciasto, które zrobiłeś, było pyszne*).
    if (w.HasFeature(kFeatClauseResumes) && producesOutput(i) && i > 0 &&
        !FormIs(i - 1, ",") && !IsCoordinator(i - 1)) {
      w.AddTextBefore(",");
      continue;
    }
    std::string first;
    w.GetFirstTranslation(false, first);
    // A comma before every contrasting "ale" and "lecz", also between two
    // words (*biedny, ale szczęśliwy*).
    if (FormIs(i, "but") && PartOfSpeechIs(i, kPosConjunction) && producesOutput(i) &&
        IsInTagList(first, "<ale><lecz>") && i > 0 && !FormIs(i - 1, ",") &&
        producesOutput(i - 1)) {
      w.AddTextBefore(",");
      continue;
    }
    // Polish sets off every subordinate clause, not only "który" and "że"
    // (*Pisała list, kiedy zadzwonił telefon*).
    // A conjunction that carries the person shows its own text ("gdybyś").
    const std::string& shown = w.FixedText.empty() ? first : w.FixedText;
    const bool subordinating = PartOfSpeechIs(i, kPosConjunction) && !IsCoordinator(i) &&
                               IsInTagList(shown, kSubordinatingTranslations) &&
                               !FormInList(i - 1, kBeforeSubordinators);
    if (!FormInList(i, kRelativeMarkers) && first != "który"_cp1250 && first != "że"_cp1250 &&
        !subordinating)
      continue;
    if (IsCoordinator(i - 1) || !producesOutput(i)) continue;
    const int a = PartOfSpeechIs(i - 1, kPosPreposition) ? i - 1 : i;
    bool outputBefore = false;
    for (int j = 0; j < a && !outputBefore; ++j) outputBefore = producesOutput(j);
    if (outputBefore && a > 0 && !FormIs(a - 1, ",")) WordAt(a).AddTextBefore(",");
    // A subordinate clause that opens the sentence without its English
    // comma ends before the next subject after its verb: the main clause
    // (*Kiedy on przyjechał, zaczęliśmy jeść*).
    if (!subordinating || outputBefore || TrailingTextContains("?")) continue;
    int p = i + 1;
    while (IsWordIndex(p) && !IsPredicateWord(p) && !FormIs(p, ",")) ++p;
    if (!IsWordIndex(p) || FormIs(p, ",")) continue;
    int m = p + 1;
    while (IsWordIndex(m) && !FormIs(m, ",") && !IsCoordinator(m) &&
           !PartOfSpeechIs(m, kPosConjunction) &&
           !(IsInSubjectGroup(m) && GroupStartOf(m) == m))
      ++m;
    if (!IsWordIndex(m) || !IsInSubjectGroup(m) || GroupStartOf(m) != m) continue;
    int v = GroupEndOf(m) + 1;
    while (IsWordIndex(v) && PartOfSpeechIs(v, kPosAdverb)) ++v;
    if (IsPredicateWord(v)) WordAt(m).AddTextBefore(",");
  }
}

}  // namespace zendra
