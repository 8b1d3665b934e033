// English verb constructions that Polish says with another verb, another
// case or an impersonal form: *bring sb to do*, *stop doing*, *care for*,
// *be right*, *be 20 years old*, and the passives Polish has no direct
// counterpart for (*he was given a book* -> *dano mu książkę*).
#include <string>
#include <string_view>

#include "analysis_en/target_cases.h"
#include "analysis_en/utterance_en.h"
#include "analysis_en/word_lists_en.h"
#include "foundation/language_codes.h"
#include "foundation/letter_case.h"
#include "foundation/number_words.h"
#include "foundation/string_toolkit.h"
#include "foundation/text_literal.h"
#include "foundation/word_classes.h"
#include "utterance/feature_catalogue.h"

namespace zendra {
namespace {

constexpr int kTenseReportedClause = 11;
constexpr int kTenseVerbalNoun = 98;
constexpr int kTargetAfterPrzestac = 27;
constexpr int kPersonNumberThirdSingular = 3;
constexpr int kPersonNumberThirdPlural = 6;

// "be" + one of these: the Polish verb of the idiom, and whether it asks
// for a negated "be" (whose negation it then takes away).
struct TBeIdiom {
  std::string_view Word;
  bool Negated;
  std::string_view Translation;
};
constexpr TBeIdiom kBeIdioms[] = {
    {"well", false, "czuć *5 się dobrze"_cp1250},
    {"fine", false, "czuć *5 się świetnie"_cp1250},
    {"right", false, "mieć *5 rację"_cp1250},
    {"wrong", true, "mieć *5 rację"_cp1250},
    {"wrong", false, "nie mieć *5 racji"_cp1250},
    {"successful", false, "odnosić *5 < odnieść *6 > sukces "_cp1250},
    {"years old", false, "mieć *5"_cp1250},
    {"late", false, "spóźniać *5 < spóźnić *6 > się"_cp1250},
};
// What opens a clause after "know": a question word, or a conjunction
// whose translation is one of these.
constexpr std::string_view kFactQuestionWords = "<where><when><what><who><why><how><whether>";
constexpr std::string_view kFactConjunctions = "<że><czy><kiedy><gdy><gdzie>"_cp1250;
constexpr std::string_view kBeIdiomWords =
    "<right><wrong><successful><years old><fine><well><late>";
constexpr std::string_view kSucceedTranslations = "<podobać się><udawać się><udać się>"_cp1250;

// Verbs whose -ing object Polish says as an imperfective infinitive ("like1"
// is "like" read as the verb after its subject or an operator).
constexpr std::string_view kGerundAsInfinitiveVerbs =
    "<like><like1><love><hate><enjoy><prefer><start><begin><finish><continue>";
// Passives whose retained object becomes the Polish subject.
constexpr std::string_view kGivingVerbs =
    "<grant><give><given><hand><lend><offer><promise><show><sell><buy><pay><accord><allot>"
    "<award><guarantee><teach>";
constexpr std::string_view kPersonalPronouns =
    "<I><me><we><us><he><him><she><her><they><them><you><you1><you2><thou>";
// Passives of saying and thinking before an infinitive (*he is said to*).
constexpr std::string_view kReportingVerbs =
    "<say><think><rumour><rumor><suppose><rumoured><rumored><supposed><report><reported><tell>";

}  // namespace

void TWypowiedzenieEn::ChooseVerbIdioms() {
  for (int i = 0; i < Words().WordCount(); ++i) {
    if (!IsVerbWord(i)) continue;
    TWypSlowoEn& w = WordAt(i);
    const int next = i + 1;

    if (LemmaIs(i, "know")) {
      // Knowing a fact, not a person or a thing: "wiem, że", "nie wiem,
      // gdzie" (never "znam, że").
      const int c = SkipAdverbs(next);
      std::string first;
      if (IsWordIndex(c)) WordAt(c).GetFirstTranslation(false, first);
      if (FormIs(next, "how") && FormIs(next + 1, "to")) {
        // *I know how to swim*: "umiem pływać".
        w.ForceTranslation("umieć *5"_cp1250);
        WordAt(next).Output = 0;
      } else if ((IsWordIndex(c) && HasFeature(c, kFeatReportedClauseVerb)) ||
          FormInList(c, kFactQuestionWords) ||
          (PartOfSpeechIs(c, kPosConjunction) && IsInTagList(first, kFactConjunctions)))
        w.ForceTranslation("wiedzieć *5"_cp1250);
    } else if (LemmaIs(i, "bring")) {
      if (!InNounGroup(next) || !MatchesPatternItem(GroupHeadOf(next), "sb")) continue;
      const int e = FindInfinitive(GroupEndOf(next) + 1);
      if (!IsWordIndex(e)) continue;
      w.ForceTranslation("nakłonić *6"_cp1250);
      WordAt(next).GetGroup().Case = kCaseAccusative;
      TWypSlowoEn& verb = WordAt(e);
      verb.SearchLines1.push_back("do ");
      verb.Tense = kTenseVerbalNoun;
      verb.TargetCase = kCaseGenitive;
    } else if (LemmaIs(i, "stop") || LemmaInList(i, kGerundAsInfinitiveVerbs)) {
      // Polish stops, likes, hates, starts and finishes doing with an
      // infinitive ("przestał czytać książkę", "nienawidzi czekać"), not
      // with a verbal noun, and the object is the verb's, not a genitive.
      if (!HasFeature(i, kFeatTransitive) || !IngMarkIs(next, 2)) continue;
      if (LemmaIs(i, "stop")) w.ForceTranslation("przestać *6"_cp1250);
      WordAt(next).SelectMeaningOfPartOfSpeech(kPosVerb);
      WordAt(next).TargetVerbForm = kTargetAfterPrzestac;
      if (w.Negation <= 0 && InNounGroup(next + 1) && GroupKindIs(next + 1, kKindGI))
        WordAt(next + 1).GetGroup().SetKind(kKindD);
    } else if (LemmaIs(i, "care")) {
      if (HasFeature(i, kFeatIntransitive) && w.Negation > 0 && FormIs(next, "for")) {
        w.ForceTranslation("lubić *5 $for:2"_cp1250);
        continue;
      }
      const int c = FirstLinkedAuxiliaryInClause(i);
      if (!TrailingTextContains("?")) continue;
      if (FormIs(c, "would")) {
        if (IsWordIndex(FindInfinitive(next)))
          w.ForceTranslation("mieć *5 ochotę"_cp1250);
        else if (FormIs(next, "for"))
          w.ForceTranslation("mieć *5 ochotę $for:na4"_cp1250);
      } else if (FormInList(c, "<do><does><did>")) {
        if (FormIs(next, "for"))
          w.ForceTranslation("lubić *5 $for:4"_cp1250);
        else if (w.Negation > 0 && IsWordIndex(FindInfinitive(next)))
          w.ForceTranslation("lubić *5"_cp1250);
      }
    } else if (LemmaInList(i, "<please><succeed>")) {
      if (!HasFeature(i, kFeatIntransitive)) continue;
      std::string first;
      w.GetFirstTranslation(false, first);
      if (!IsInTagList(first, kSucceedTranslations)) continue;
      const int s = FindSubject(i, false);
      if (IsWordIndex(s) && HasFeature(GroupHeadOf(s), kFeatPerson))
        WordAt(s).GetGroup().Case = kCaseDative;
    } else if (LemmaIs(i, "be") && AgeInWords(SkipNotAndAdverbs(next))) {
      // "is ten years old" in three words: "ma dziesięć lat", the years its
      // object ("nie ma dziesięciu lat").
      const int c = SkipNotAndAdverbs(next);
      w.ForceTranslation("mieć *5"_cp1250);
      WordAt(c).GetGroup().SetKind(kKindD);
      WordAt(GroupEndOf(c) + 1).Output = 0;
    } else if (LemmaIs(i, "be") && BareAge(i, SkipNotAndAdverbs(next))) {
      // "She is twenty" of a person: "ma dwadzieścia lat".
      const int c = SkipNotAndAdverbs(next);
      const int end = GroupEndOf(c);
      const int last = static_cast<int>(AgeValue(end)) % 100;
      const bool few = last % 10 >= 2 && last % 10 <= 4 && (last < 12 || last > 14);
      w.ForceTranslation("mieć *5"_cp1250);
      TCustomWypGrupa& years = WordAt(c).GetGroup();
      years.SetKind(kKindD);
      // "nie ma dziesięciu lat"; "ma jeden rok", "nie ma jednego roku".
      const bool negated = w.Negation > 0;
      years.Case = negated ? kCaseGenitive : kCaseAccusative;
      for (int k = c; k <= end; ++k) WordAt(k).TargetGender = 1;
      const char* unit = last == 1 && end == c ? (negated ? "roku" : "rok")
                         : few && !negated     ? "lata"
                                               : "lat";
      WordAt(end).TargetPostWord += unit;
    } else if (LemmaIs(i, "be")) {
      int c = next;
      while (IsWordIndex(c) && !FormInList(c, kBeIdiomWords) &&
             (PartOfSpeechIs(c, kPosAdverb) || FormIs(c, "not") ||
              (IsCardinalNumeral(c) && (IsCardinalNumeral(c + 1) || FormIs(c + 1, "years old")))))
        ++c;
      if (!FormInList(c, kBeIdiomWords)) continue;
      // "It is late" tells the time: "jest późno"; "you are late" stays
      // "jesteś spóźniony", "you were late" is "spóźniłeś się".
      if (FormIs(c, "late") &&
          (LemmaInList(FindSubject(i, false), "<it><it1>") || w.Tense == kTensePresent))
        continue;
      if (InNounGroup(c) && !(IsNounGroupEnd(c) && IsAdjectivalGroup(c))) continue;
      const bool yearsOld = FormIs(c, "years old");
      if (!yearsOld && InNounGroup(c + 1)) continue;
      for (const TBeIdiom& idiom : kBeIdioms) {
        if (!FormIs(c, idiom.Word) || (idiom.Negated && w.Negation <= 0)) continue;
        w.ForceTranslation(idiom.Translation);
        if (idiom.Negated) w.Negation = 0;
        break;
      }
      if (yearsOld)
        WordAt(c).ForceTranslation("lat");
      else
        WordAt(c).Output = 0;
    }
  }
}

double TWypowiedzenieEn::AgeValue(int I) {
  const TWypSlowoEn& w = WordAt(I);
  return w.NumericValue > 0 ? w.NumericValue : TextToNumber(w.Form, LangCodeOfIndex(kLangEnglish));
}

bool TWypowiedzenieEn::BareAge(int Be, int C) {
  if (!IsCardinalNumeral(C) || !InNounGroup(C) || GroupStartOf(C) != C) return false;
  const int end = GroupEndOf(C);
  for (int k = C; k <= end; ++k)
    if (!IsCardinalNumeral(k) && !FormInList(k, "<-><\x97>")) return false;
  const double value = AgeValue(end);
  if (!IsCardinalNumeral(end) || value < 1 || value > 120) return false;
  // Nothing of the clause after the number: "She is twenty."
  const int after = SkipAdverbs(end + 1);
  if (IsWordIndex(after) && !WordAt(after).Form.empty() && IsLetterOrDigit(WordAt(after).Form.front()))
    return false;
  // Of one person: "it is ten" tells the time, "they are three" a count.
  const int s = FindSubject(Be, false);
  if (!IsWordIndex(s) || !InNounGroup(s) || WordAt(s).GetGroup().Number == 2) return false;
  const int head = GroupHeadOf(s);
  return FormInList(head, "<I><you><he><she>") || HasFeature(head, kFeatPerson);
}

bool TWypowiedzenieEn::AgeInWords(int C) {
  if (!IsCardinalNumeral(C) || !InNounGroup(C) || GroupStartOf(C) != C) return false;
  const int end = GroupEndOf(C);
  return end == C + 1 && FormInList(end, "<years><year>") && FormIs(end + 1, "old") &&
         !InNounGroup(end + 2);
}

void TWypowiedzenieEn::ChoosePassiveVerbs() {
  for (int i = 0; i < Words().WordCount(); ++i) {
    TWypSlowoEn& w = WordAt(i);
    if (w.Voice != 2) continue;
    if (LemmaIs(i, "help"))
      w.ForceTranslation("wspomagać *5"_cp1250);
    else if (LemmaIs(i, "serve"))
      w.ForceTranslation("obsługiwać *5"_cp1250);
  }
}

void TWypowiedzenieEn::ApplyPassiveConstructions() {
  // The subject of a passive said impersonally: its first word with output.
  const auto firstWithOutput = [&](int S) {
    while (IsWordIndex(S) && WordAt(S).Output == 0) ++S;
    return S;
  };
  int start = 0;
  while (IsWordIndex(start)) {
    int first = -1, last = -1;
    GetClauseBounds(start, first, last);
    if (first < 0 || last < start) break;
    start = last + 1;

    const int v = FindMainPredicateVerb(first);
    if (!IsWordIndex(v) || WordAt(v).Voice != 2) continue;
    TWypSlowoEn& verb = WordAt(v);
    int s = FirstSubjectInClause(first);
    const int o = SkipAdverbs(v + 1);
    const std::string phrase = verb.Lemma + " " + WordAt(o).Form;

    if (LemmaInList(v, kGivingVerbs) && InPlainNounGroup(o) && !FormInList(o, kPersonalPronouns)) {
      TCustomWypGrupa& object = WordAt(o).GetGroup();
      object.Case = kCaseNominative;
      object.SetKind(kKindDVB);
      if (IsWordIndex(s)) {
        WordAt(s).GetGroup().Case = kCaseDative;
        WordAt(s).GetGroup().SetKind(kKindSVB);
      }
      const int person = object.Number < 2 ? kPersonNumberThirdSingular : kPersonNumberThirdPlural;
      verb.PersonNumber = person;
      for (int j = first; j <= v; ++j)
        if (HasAuxiliaryLink(j)) WordAt(j).PersonNumber = person;
    } else if (PartOfSpeechIs(o, kPosPreposition) && !InNounGroup(o + 1) &&
               (phrase == "arrive at" || phrase == "refer to")) {
      // Without a subject there is nothing to say impersonally.
      if (IsWordIndex(s)) {
        std::string preposition = WordAt(o).Form;
        int targetCase = -1;
        if (verb.FindValencyPreposition(preposition, targetCase) && targetCase > 0) {
          s = firstWithOutput(s);
          if (!preposition.empty()) WordAt(s).SearchLines1.push_back(preposition + " ");
          WordAt(s).GetGroup().Case = targetCase;
          WordAt(s).GetGroup().SetKind(kKindSVB);
          WordAt(o).Output = 0;
        }
        if (FormIs(o + 1, "by") && InNounGroup(o + 2)) {
          WordAt(o + 1).Output = 0;
          WordAt(o + 2).GetGroup().SetKind(kKindDVB);
          verb.AddFeature(kFeatImpersonalPassiveAgent);
          verb.GetGroup().AddFlag(kFlagImpersonalPassiveAgent);
        } else {
          verb.AddFeature(kFeatImpersonalPassive);
        }
        if (phrase == "refer to")
          verb.ForceTranslation("odnosić *5 < odnieść *6 > się $to:do2"_cp1250);
      }
    } else if (const int f = LemmaInList(v, kReportingVerbs) ? FindInfinitive(o) : -1; f > 0) {
      const bool tell = LemmaIs(v, "tell");
      if (IsWordIndex(s)) {
        s = firstWithOutput(s);
        if (tell) {
          WordAt(s).GetGroup().Case = kCaseDative;
        } else {
          WordAt(s).SearchLines1.push_back("o ");
          WordAt(s).GetGroup().Case = kCaseLocative;
        }
      }
      verb.AddFeature(kFeatImpersonalPassive);
      if (PartOfSpeechIs(v, kPosAdjective)) verb.SelectMeaningOfPartOfSpeech(kPosVerb);
      TWypSlowoEn& infinitive = WordAt(f);
      if (tell) {
        infinitive.Tense = kTenseReportedClause;
      } else {
        infinitive.Tense = verb.Tense;
        infinitive.PersonNumber = verb.PersonNumber;
        infinitive.AddTextBefore(", że "_cp1250);
        infinitive.AddFeature(kFeatReportedClauseVerb);
      }
    } else if (LemmaIs(v, "tell") && HasFeature(s, kFeatPerson)) {
      s = firstWithOutput(s);
      WordAt(s).GetGroup().Case = kCaseDative;
      verb.AddFeature(kFeatImpersonalPassive);
    } else if (LemmaIs(v, "speak") && !FormIs(o, "by")) {
      // A language spoken is said impersonally (*English is spoken here*:
      // "po angielsku mówi się tu"); the language is already an adverb.
      for (int j = first; j < v; ++j)
        if (HasFeature(j, kFeatLanguageAdverb)) {
          verb.AddFeature(kFeatImpersonalPassive);
          break;
        }
    }

    // Said impersonally, the passive "be" goes and leaves its negation.
    if (verb.HasFeature(kFeatImpersonalPassive) || verb.HasFeature(kFeatImpersonalPassiveAgent)) {
      for (int j = first; j <= v; ++j) {
        if (!HasAuxiliaryLink(j)) continue;
        WordAt(j).Output = 0;
        if (WordAt(j).Negation > 0) verb.Negation = WordAt(j).Negation;
      }
    }
  }
}

}  // namespace zendra
