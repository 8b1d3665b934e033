// Senses of nouns, adjectives, particles and conjunctions that the
// dictionary alone gets wrong: the words around them decide (*a people* is
// *lud*, *three times* is *razy*, *since* with a perfect is *odkąd*).
#include <algorithm>
#include <string>
#include <string_view>

#include "analysis_en/utterance_en.h"
#include "analysis_en/word_lists_en.h"
#include "foundation/letter_case.h"
#include "foundation/string_toolkit.h"
#include "foundation/text_literal.h"
#include "foundation/word_classes.h"
#include "utterance/feature_catalogue.h"
#include "utterance/utterance_list.h"

namespace zendra {
namespace {

// An adjective and the preposition it governs, and their Polish words.
struct TKolPrzym {
  std::string_view Adjective;
  std::string_view Preposition;
  std::string_view PolishAdjective;
  std::string_view PolishPreposition;
};
// "keen on": the bracket is a comment, the preposition has no Polish word
// and its noun goes into the instrumental.
constexpr TKolPrzym kAdjectivePrepositions[] = {
    {"keen", "on", "pasjonujący *8 się"_cp1250, "(nie tłumaczy się) $5"_cp1250},
    {"rude", "to", "niegrzeczny *8", "dla $2"},
    {"kind", "of", "miły *8"_cp1250, "ze strony $2"},
    {"late", "for", "spóźniony *8"_cp1250, "na $4"},
};

constexpr std::string_view kIndefiniteOne = "<a><an><another><one>";

constexpr TWordClassSet kReferredToBefore = {1,  2,  3,  4,  5,  6,  8,  9,  10, 11, 12,
                                             13, 14, 15, 16, 17, 60, 61, 62, 65, 66};

constexpr TPartOfSpeechSet kAdjectiveOrAdverb =
    PartOfSpeechBit(kPosAdjective) | PartOfSpeechBit(kPosAdverb);

constexpr std::string_view kPossessiveDeterminers =
    "<my><your><our><his><her><her1><its><their>";

// The possessive before a noun names the subject of its clause when it
// agrees with it in person, number and, for "his" and "her", gender: Polish
// then says "swój" (*We sold our house*, *She lost her key*).
bool PossessorIsSubject(TWypowiedzenieEn& U, int I, int S) {
  constexpr int kMasculinePersonal = 0;
  constexpr int kFeminine = 3;
  const int head = U.GroupHeadOf(S);
  TWypGrupaEn& subject = U.WordAt(S).GetGroupEn();
  int joined = 0, gender = 0;
  const bool plural =
      subject.Subjectum == 6 || U.JoinedSubjectAgreement(U.GroupEndOf(S), joined, gender);
  const bool third = subject.Subjectum == 3 && !plural;
  if (U.FormIs(I, "my")) return U.FormIs(head, "I");
  if (U.FormIs(I, "our")) return U.FormIs(head, "we");
  if (U.FormIs(I, "your")) return U.FormInList(head, "<you><you1>");
  if (U.FormIs(I, "their")) return plural && !U.FormInList(head, "<you><you1><we>");
  if (U.FormIs(I, "his")) return third && subject.Gender == kMasculinePersonal;
  if (U.FormInList(I, "<her><her1>")) return third && subject.Gender == kFeminine;
  // "its": a thing or an animal, never a person.
  return third && !U.FormInList(head, "<he><she>") &&
         (U.FormInList(head, "<it><it1>") || !U.HasFeature(head, kFeatPerson));
}

// The clause of word I is said by an imperative of the second person, its
// only predicate.
bool ImperativeOwnsClause(TWypowiedzenieEn& U, int I) {
  int first = -1, last = -1;
  U.GetClauseBounds(I, first, last);
  if (first < 0) return false;
  int imperative = -1;
  for (int j = first; j <= last; ++j) {
    const TWypSlowoEn& w = U.WordAt(j);
    if (!U.PartOfSpeechIs(j, kPosVerb) || w.ClassCode == 0 || w.Infinitive > 0) continue;
    if (w.Tense != kTenseImperative || w.PersonNumber != 2 || imperative >= 0) return false;
    imperative = j;
  }
  return imperative >= 0 && imperative < I;
}

}  // namespace

void TWypowiedzenieEn::ChooseNounSenses() {
  const auto webSite = [](const std::string& Lemma) { return IsInTagList(Lemma, kWebSitePhrases); };
  bool web = Owner != nullptr &&
             std::any_of(Owner->SitePhrases.begin(), Owner->SitePhrases.end(), webSite);
  for (int i = 0; i < Words().WordCount() && !web; ++i) web = LemmaInList(i, kWebSitePhrases);
  if (web)
    for (int i = 0; i < Words().WordCount(); ++i)
      if (LemmaIs(i, "site")) WordAt(i).ForceTranslation("witryna *2");

  for (int g = 0; g < Words().GroupCount(); ++g) {
    const TCustomWypGrupa& group = Words().GetGroup(g);
    const int a = GroupHeadOf(group.LastWord);
    TWypSlowoEn& head = WordAt(a);
    if (FormIs(a, "people") && FormInList(group.FirstWord, kIndefiniteOne) &&
        !IsCardinalNumeral(a - 1)) {
      head.ForceTranslation("lud *11");
      head.SetClass(1);
      SetGroupHead(a, false);
    } else if (FormIs(a, "number")) {
      if (IsCardinalNumeral(a + 1)) {
        head.ForceTranslation("numer *11");
      } else if (FormIs(a + 1, "of") && InNounGroup(a + 2)) {
        const int number = WordAt(a + 2).GetGroup().Number;
        if (number == 1) head.ForceTranslation("numer *11");
        if (number == 2) head.ForceTranslation("liczba *2");
      }
    } else if (LemmaIs(a, "figure")) {
      if (IsCardinalNumeral(a + 1) ||
          (head.GetGroup().Number == 2 && !IsAdjectiveLike(a - 1) && !FormIs(a + 1, "of")))
        head.ForceTranslation("cyfra *2");
    } else if (FormIs(a, "point")) {
      if (IsCardinalNumeral(a - 1)) {
        head.ForceTranslation("kropka");
        head.TargetNumber = 1;
        head.TargetCase = 1;
      }
    } else if (FormIs(a, "times")) {
      head.ForceTranslation(IsCardinalNumeral(a - 1) ? "razy *48" : "czasy *48 / razy *48");
    } else if (FormIs(a, "time") && IsOrdinalNumeral(a - 1)) {
      head.ForceTranslation("raz *11");
    }
  }
}

void TWypowiedzenieEn::ChooseAdjectivesAndPossessives() {
  for (int i = 0; i < Words().WordCount(); ++i) {
    TWypSlowoEn& w = WordAt(i);
    const int next = i + 1;
    if (IsNounGroupEnd(i) && IsAdjectivalGroup(i) && PartOfSpeechIs(next, kPosPreposition) &&
        InPrepositionalGroup(next + 1)) {
      for (const TKolPrzym& row : kAdjectivePrepositions) {
        if (!FormIs(i, row.Adjective) || !FormIs(next, row.Preposition)) continue;
        w.ForceTranslation(row.PolishAdjective);
        WordAt(next).ForceTranslation(row.PolishPreposition);
        WordAt(next).Output = 1;
        break;
      }
    } else if (FormIs(i, "conceived") && HasFeature(i, kFeatPassiveVerb) && FormIs(next, "as")) {
      w.ForceTranslation("pomyślany *8 $as:jako1"_cp1250);
    } else if (FormInList(i, kPossessiveDeterminers) && InNounGroup(i) && GroupEndOf(i) > i &&
               !IsInSubjectGroup(i) && !FormInList(GroupStartOf(i) - 1, "<than><as>")) {
      // After "than" or "as" the group stands for a subject of its own
      // (*younger than her husband*: "niż jej mąż", never "niż swój mąż").
      const int s = FirstSubjectInClause(i);
      if (!IsWordIndex(s) && FormIs(i, "your") && ImperativeOwnsClause(*this, i)) {
        // The imperative's own "you" owns it (*Take your umbrella*: "Weź
        // swój parasol").
        w.ForceTranslation("swój *96"_cp1250);
        w.AddFeature(kFeatPossessorIsSubject);
        continue;
      }
      if (!IsWordIndex(s) || !PossessorIsSubject(*this, i, s)) continue;
      int d = FindPredicateWordInClause(s);
      if (!IsWordIndex(d)) continue;
      // An auxiliary folded into its verb is no predicate of its own (*She
      // will sell her car*: "sprzeda swój samochód").
      const int auxiliary = d;
      while (HasAuxiliaryLink(d) && NextLinkedVerb(d) > d) d = NextLinkedVerb(d);
      const auto otherPredicate = [&](int From, bool Backward) {
        int j = ScanToPredicateWord(From, Backward);
        while (IsWordIndex(j) && j >= auxiliary && j < d && HasAuxiliaryLink(j))
          j = ScanToPredicateWord(Backward ? j - 1 : j + 1, Backward);
        return j;
      };
      const bool service = IsWordIndex(ScanToFormInList(s + 1, "<service><services>"));
      const bool onlyPredicate =
          !IsWordIndex(otherPredicate(d - 1, true)) && !IsWordIndex(otherPredicate(d + 1, false));
      if (service || onlyPredicate) {
        w.ForceTranslation("swój *96"_cp1250);
        w.AddFeature(kFeatPossessorIsSubject);
      }
    }
  }
}

void TWypowiedzenieEn::ChooseAdverbParticles() {
  int i = 0;
  while (IsWordIndex(i)) {
    TWypSlowoEn& w = WordAt(i);
    // *Game over.*: a noun and one adverb make the whole utterance.
    if (i == 1 && Words().WordCount() == 2 && PartOfSpeechIs(0, kPosNoun) &&
        PartOfSpeechIs(1, kPosAdverb)) {
      if (FormIs(i, "over")) w.ForceTranslation("skończony *8"_cp1250);
    } else if (FormInList(i, "<on><over>") && PartOfSpeechIs(i, kPosAdverb)) {
      // *The meeting is over*: "be" takes the particle as the phrase "be over".
      const int v = FindMainPredicateVerb(i);
      const int s = FirstSubjectInClause(i);
      const int clauseEnd = ClauseEndOf(i);
      bool fits = IsWordIndex(s) && s < v && v < i && LemmaIs(v, "be") &&
                  !IsWordIndex(FindFormInList(kRelativeForms)) &&
                  (IsLastWord(clauseEnd) || PartOfSpeechIs(clauseEnd + 1, kPosPreposition)) &&
                  !IsWordIndex(SkipAdverbs(GroupStartOf(s) - 1, true));
      if (fits) {
        int after = GroupEndOf(s) + 1;
        if (FormIs(after, "of") && InPrepositionalGroup(after + 1))
          after = GroupEndOf(after + 1) + 1;
        if (HasAuxiliaryLink(after)) after = v;
        fits = after == v && SkipNotAndAdverbs(v + 1) >= i;
      }
      if (fits) {
        TWypSlowoEn& verb = WordAt(v);
        const std::string particle = w.Form;
        verb.SetFormText(verb.Form + " " + particle);
        LookUpWordAs(v, "be " + particle, 0, "");
        Words().DeleteWord(i);
        continue;
      }
    } else if (FormIs(i, "fairly") && PartOfSpeechIn(i + 1, kAdjectiveOrAdverb)) {
      w.ForceTranslation("dość"_cp1250);
    }
    ++i;
  }
}

void TWypowiedzenieEn::ChooseConjunctionsAndRelatives() {
  const auto capitalised = [&](int I) {
    return WordAt(I).FoundCapitalized != 0 || WordAt(I).FoundUpperCase != 0;
  };
  // "Cup" and "Centre" in a name (*World Cup*): a capitalised word before.
  const auto inName = [&](int I) {
    return capitalised(I) && IsWordIndex(I - 1) &&
           (capitalised(I - 1) ||
            (!WordAt(I - 1).Form.empty() && IsUpperLetter(WordAt(I - 1).Form[0])));
  };
  for (int i = 0; i < Words().WordCount(); ++i) {
    TWypSlowoEn& w = WordAt(i);
    if (FormIs(i, "since")) {
      // *She has been working here since May*: Polish says the state that
      // still lasts in the present, "pracuje tu od maja"; what has not
      // happened since stays past (*nie widziałem go od maja*).
      const int clause = PartOfSpeechIs(i, kPosConjunction) ? i - 1 : i;
      const int main = IsWordIndex(clause) ? FindMainPredicateVerb(clause) : -1;
      if (IsWordIndex(main) && main != ScanToPredicateWord(i) &&
          WordAt(main).Tense == kTensePresent && WordAt(main).Negation == 0) {
        TWypSlowoEn& verb = WordAt(main);
        if (verb.Aspect == kAspectPerfect) verb.Aspect = kAspectSimple;
        else if (verb.Aspect == kAspectPerfectContinuous) verb.Aspect = kAspectContinuous;
      }
    }
    if (FormIs(i, "since") && PartOfSpeechIs(i, kPosConjunction)) {
      int v = ScanToPredicateWord(i);
      if (IsWordIndex(v) && WordAt(v).Tense == 0) v = FindMainPredicateVerb(v);
      if (!IsWordIndex(v)) continue;
      const TWypSlowoEn& verb = WordAt(v);
      if (verb.Aspect == kAspectPerfect || verb.Aspect == kAspectPerfectContinuous) {
        w.ForceTranslation("odkąd"_cp1250);
      } else if (verb.Tense == 2) {
        w.ForceTranslation("odkąd"_cp1250);
      } else if (verb.Tense == 1 || verb.Tense == 3 || verb.Tense == 4 || verb.Tense == 6 ||
                 verb.Tense == 8) {
        w.ForceTranslation("ponieważ"_cp1250);
      }
    } else if (FormIs(i, "whose")) {
      if (InNounGroup(i) && !IsNounGroupEnd(i)) {
        w.ForceTranslation("czyj *96");
      } else if (!IsQuestionLead(i)) {
        w.TargetCase = 2;
        int j = i - 1;
        while (IsWordIndex(j) && !InNounGroup(j)) --j;
        if (!IsWordIndex(j)) continue;
        // A relative "whose" is "którego", "której", "których" after people
        // as after things: "czyj" only asks.
        w.ForceTranslation("który *96"_cp1250);
        w.GetGroup().AddFlag(kFlagGenderFromEarlier);
        w.GetGroup().AddFlag(kFlagNumberFromEarlier);
      }
    } else if (LemmaIs(i, "refer") && ClassIn(i, {51, 53}) && EdMarkIs(i, 1) &&
               ClassIn(i - 1, kReferredToBefore) && FormIs(i + 1, "to") && !InNounGroup(i + 2)) {
      w.ForceTranslation("wzmiankować *5"_cp1250);
      WordAt(i + 1).Output = 0;
    } else if (FormIs(i, "cup", true) && inName(i)) {
      w.ForceTranslation("puchar *11");
      if (HasFeature(i, kFeatGroupHead)) SetGroupHead(i);
    } else if (FormInList(i, "<center><centre>", true) && inName(i)) {
      w.ForceTranslation("centrum *3");
      if (HasFeature(i, kFeatGroupHead)) SetGroupHead(i);
    } else if (FormIs(i, "just") && FormIs(i - 1, "not")) {
      w.ForceTranslation("tylko *9");
    } else if (FormIs(i, "peoples") && PartOfSpeechIs(i, kPosNoun)) {
      w.ForceTranslation("ludy *48");
    }
  }
}

}  // namespace zendra
