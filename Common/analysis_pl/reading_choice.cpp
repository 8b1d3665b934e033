// The first reading of a Polish word, chosen by its neighbours: between a
// nominal and a finite-verb reading by the preposition, the other verbs of
// the clause, a reflexive "się", a negation and the agreement of its
// neighbours; "może" becomes one of its sense headwords.
#include <algorithm>
#include <string>
#include <string_view>

#include "analysis_pl/polish_classes.h"
#include "analysis_pl/utterance_pl.h"
#include "foundation/letter_case.h"
#include "foundation/string_toolkit.h"
#include "foundation/text_literal.h"
#include "foundation/word_classes.h"
#include "utterance/feature_catalogue.h"

namespace zendra {

namespace {

constexpr std::string_view kCliticPronouns =
    "<mnie><mi><mię><mną><ci><ciebie><cię><tobie><tobą><Ciebie><Tobą><Tobie><Ci><jego><go>"
    "<jemu><mu><nim><jej><ją><nią><niego><niemu><nie3><niej><nas><nam><nami><was><wam><wami>"
    "<Was><Wam><Wami><ich><nich><im><nim><je><nimi><nich>"_cp1250;
constexpr std::string_view kSeparators = "<i><oraz><lub><albo><,><;><.><:><?><!>";
constexpr std::string_view kSpanCoordinators = "<,><i><oraz><tudzież><albo><lub><ani>"_cp1250;

constexpr TWordClassSet kVerbClasses = TWordClassSet::Range(101, 149);
constexpr TWordClassSet kAnyVerbClasses = TWordClassSet::Range(100, 149);
constexpr TWordClassSet kParticipleOrVerbalNoun =
    TWordClassSet::Range(161, 170) | kPlVerbalNounClasses;
constexpr TWordClassSet kPastPersonClasses{115, 121, 122};
constexpr TWordClassSet kPassiveNominativeClasses{150, 151, 152};
constexpr int kInfinitiveClass = 100;
constexpr int kForced = 100;
constexpr int kNeutral = 50;

bool IsPreferred(const TZnaczenie& R) { return R.IsPreferred(); }

// Index Later replaces Best among readings of one kind.
bool Replaces(const TZnaczenia& Readings, int Best, int Later) {
  const TZnaczenie& best = Readings.Get(Best);
  const TZnaczenie& later = Readings.Get(Later);
  // A tie keeps Best, so among equals the earliest reading stands.
  return (best.IsDispreferred() && !later.IsDispreferred()) ||
         (!best.IsPreferred() && later.IsPreferred());
}

// The cases preposition Word governs in both numbers: GovernedCases gives
// the plural letters of its case digits, and the digits are taken back.
std::string GovernedSingularAndPlural(const TWypSlowoPl& Word) {
  // A preposition with the case digit 2 has GovernedCases "B"; '1' + ('B' - 'A') gives "2" again,
  // so the result holds both.
  std::string cases = Word.GovernedCases();
  for (char letter : Word.GovernedCases())
    cases = UnionChars(cases, std::string(1, static_cast<char>('1' + (letter - 'A'))), true);
  return cases;
}

}  // namespace

// A single reading is taken here without ChooseReading, so the rules that method has for "należy",
// "je" and "może" come into play from two readings up. A word with no reading is given index -1,
// and a number is left alone.
void TWypowiedzeniePl::ChooseWordReading(int I) {
  if (!IsWordIndex(I) || HasFeature(I, kFeatNumber)) return;
  TWypSlowoPl& word = WordAt(I);
  if (word.Meanings.Count() >= 2)
    ChooseReading(I);
  else
    word.SelectMeaning(word.Meanings.Count() == 1 ? 0 : -1, false);
}

void TWypowiedzeniePl::ClauseSpan(int I, int& First, int& Last) {
  SpanAround(I, true, First, Last);
}

void TWypowiedzeniePl::CoordinationSpan(int I, int& First, int& Last) {
  SpanAround(I, false, First, Last);
}

// The two ends differ: the word that stops the span on the left lies outside it, while Last is the
// stopping word itself or the final word of the utterance. In six words with a comma at 3 as the
// one possible stop, I = 1 gives 0 and 3 for ClauseSpan, 0 and 5 for CoordinationSpan. I = 5
// starts Last at 6, which the last line brings back to 5.
void TWypowiedzeniePl::SpanAround(int I, bool CoordinatorsStop, int& First, int& Last) {
  const auto stops = [&](int J) {
    const bool coordinator = FormInList(J, kSpanCoordinators);
    return (PartOfSpeechIs(J, kPosConjunction) && !coordinator) ||
           (CoordinatorsStop && coordinator);
  };
  First = I;
  while (IsWordIndex(First - 1) && !stops(First - 1)) --First;
  Last = I + 1;
  while (Last < Words().WordCount() - 1 && !stops(Last)) ++Last;
  if (Last > Words().WordCount() - 1) Last = Words().WordCount() - 1;
}

void TWypowiedzeniePl::ChooseMozeReading(int W) {
  TWypSlowoPl& word = WordAt(W);
  if (PartOfSpeechIs(W - 1, kPosPreposition)) {
    word.SetForm(std::string("może2"_cp1250));
    return;
  }
  bool infinitive = false;
  bool verbNearby = false;
  // Looks both ways until a verb, a conjunction or a separator ends the walk; infinitives are
  // noted in passing and do not end it. Afterwards j is still on the stopping word, which tells
  // whether it was a verb.
  for (int step : {-1, 1}) {
    int j = W + step;
    for (; IsWordIndex(j) && !PartOfSpeechIs(j, kPosConjunction) && !FormInList(j, kSeparators) &&
           !ClassIn(j, kVerbClasses);
         j += step)
      if (ClassIs(j, kInfinitiveClass)) infinitive = true;
    if (ClassIn(j, kVerbClasses)) verbNearby = true;
  }
  if (verbNearby) {
    word.SetForm(std::string("może2"_cp1250));
  } else if (infinitive || FormIs(W - 1, "nie")) {
    SetWordForm(W, std::string("może1"_cp1250));
    // All readings move to class 103, for which reading_features.cpp gives person 3 and verb form
    // 1; the "może3" branch sets such values on the word directly.
    word.RecodeMeaningClasses(TWordClassSet::Range(0, 255), 103);
    word.SetClass(103);
  } else {
    word.SetForm(std::string("może3"_cp1250));
    word.TargetPerson = 3;
    word.Tense = 1;
    word.TargetVerbForm = 1;
  }
}

// The first test that decides returns, so their order is part of the result: fixed forms, a
// missing nominal or verb reading, a preposition before the word, another verb in the clause, a
// relative pronoun, "się", "nie", preferred readings, and last the agreement of the neighbours.
void TWypowiedzeniePl::ChooseReading(int W) {
  if (!IsWordIndex(W)) return;
  TWypSlowoPl& word = WordAt(W);
  TZnaczenia& readings = word.Meanings;
  if (word.Form == "należy"_cp1250) {
    word.SelectMeaningOfLemma("należeć"_cp1250, false);
    return;
  }
  if (word.Form == "je") {
    word.SelectMeaningOfLemma("je", false);
    return;
  }
  if (word.Form == "może"_cp1250) {
    ChooseMozeReading(W);
    return;
  }
  if (readings.Count() < 2) {
    word.SelectMeaning(readings.Count() == 1 ? 0 : -1, false);
    return;
  }

  // The best nominal (N) and finite-verb (V) readings, and the last
  // preferred reading of any other class (P).
  const TWordClassSet nominal = TWordClassSet::Range(1, 75) | kPlAdjectiveClasses |
                                kPlVerbalNounClasses | TWordClassSet::Range(241, 249) |
                                ParticipleClasses;
  int n = -1, v = -1, p = -1, n0 = -1;
  // n and v move to a later reading only when Replaces says so, n0 stays on the first noun or
  // verbal noun, and p ends on the last match. AgreementChoice later compares n with n0.
  for (int r = 0; r < readings.Count(); ++r) {
    const int c = readings.Get(r).ClassCode;
    if (nominal.Contains(c)) {
      if (n < 0 || Replaces(readings, n, r)) n = r;
      if (n0 < 0 && kPlNounOrVerbalNounClasses.Contains(c)) n0 = r;
    } else if (kPlFiniteVerbClasses.Contains(c)) {
      if (v < 0 || Replaces(readings, v, r)) v = r;
    } else if (IsPreferred(readings.Get(r))) {
      p = r;
    }
  }
  const auto select = [&](int R) { word.SelectMeaning(R, false); };
  if (v < 0 || n < 0) {
    int r = p >= 0 ? p : 0;
    // A name after a preposition is read in a case the preposition governs,
    // never in the nominative: "z Włoch", "do Niemiec" are Włochy, Niemcy,
    // not the nouns Włoch, Niemiec.
    if (W > 0 && PartOfSpeechIn(W - 1, PartOfSpeechBit(kPosPreposition)) &&
        StartsWithUpperLetter(word.Form)) {
      std::string governed = GovernedSingularAndPlural(WordAt(W - 1));
      // With no governed cases known, every case but the nominative (1 and A) is let through. A
      // reading that already fits is kept; otherwise the first nominal one that fits is taken, and
      // if none does r stays.
      if (governed.empty()) governed = "234567BCDEF";
      if (!HaveCommonChar(readings.Get(r).CaseCodes, governed)) {
        for (int k = 0; k < readings.Count(); ++k) {
          if (nominal.Contains(readings.Get(k).ClassCode) &&
              HaveCommonChar(readings.Get(k).CaseCodes, governed)) {
            r = k;
            break;
          }
        }
      }
    }
    // A plural form of a name is the plural-only place it also is: "w
    // Atenach" is in Ateny (Athens), not among several Atenas.
    const auto pluralOnly = [&](int K) { return readings.Get(K).Number == 2; };
    // Letters are plural cases and digits singular ones. The test for empty is needed because
    // all_of is true of an empty string.
    const auto pluralCases = [&](int K) {
      const std::string& cases = readings.Get(K).CaseCodes;
      return !cases.empty() && std::all_of(cases.begin(), cases.end(),
                                           [](char C) { return C >= 'A' && C <= 'F'; });
    };
    if (StartsWithUpperLetter(word.Form) && pluralCases(r) && !pluralOnly(r)) {
      for (int k = 0; k < readings.Count(); ++k) {
        if (k != r && pluralOnly(k) && nominal.Contains(readings.Get(k).ClassCode) &&
            HaveCommonChar(readings.Get(k).CaseCodes, readings.Get(r).CaseCodes)) {
          r = k;
          break;
        }
      }
    }
    select(r);
    return;
  }
  TZnaczenie& N = readings.Get(n);
  TZnaczenie& V = readings.Get(v);
  // When N and V are both preferred, p is passed over and the context below decides between the
  // two.
  if (p >= 0 && (!V.IsPreferred() || !N.IsPreferred())) {
    select(N.IsPreferred() ? n : V.IsPreferred() ? v : p);
    return;
  }
  // The noun after a preposition; its preferred verb rivals become neutral.
  const auto forceNoun = [&] {
    N.Weight = kForced;
    for (int r = 0; r < readings.Count(); ++r)
      if (r != n && readings.Get(r).IsPreferred() &&
          kPlFiniteVerbClasses.Contains(readings.Get(r).ClassCode))
        readings.Get(r).Weight = kNeutral;
    select(n);
  };
  const auto forceVerb = [&] {
    if (N.IsPreferred()) N.Weight = kNeutral;
    V.Weight = kForced;
    select(v);
  };
  const int nounGender = N.Gender < 0 ? TRodzajCasus::kAllGenders : N.Gender;
  if (W > 0 && PartOfSpeechIn(W - 1, PartOfSpeechBit(kPosPreposition))) {
    forceNoun();
    return;
  }
  if (W > 1 && ClassIn(W - 1, kPlAdjectiveClasses | ParticipleClasses) &&
      PartOfSpeechIs(W - 2, kPosPreposition) && kPlNounOrVerbalNounClasses.Contains(N.ClassCode)) {
    // Three sets have to meet. Adjective cases "236" and noun cases "36" share "36"; a preposition
    // governing 6 allows F and 6, so 6 remains and the noun is taken.
    const std::string agreeing = IntersectChars(
        ModifierCases(W - 1, WordAt(W - 1).Form, nounGender, WordAt(W - 1).ClassCode), N.CaseCodes);
    if (!IntersectChars(agreeing, GovernedSingularAndPlural(WordAt(W - 2))).empty()) {
      forceNoun();
      return;
    }
  }

  // "Dom zostanie sprzedany": zostać before a passive participle is its
  // auxiliary, not the noun "zostanie".
  if (V.Lemma == "zostać"_cp1250 && IsWordIndex(W + 1) &&
      WordAt(W + 1).Meanings.HasClass(PassiveParticipleClasses)) {
    forceVerb();
    return;
  }

  // Another verb in the clause.
  int first, last;
  ClauseSpan(W, first, last);
  int j = first;
  // Goes to the first verb, conjunction or separator, passing over the word itself and a word that
  // pairs with it as a future auxiliary, since the two make one verb phrase. Without a stop j ends
  // on last, which the test after the loop still examines; last may be W itself, hence the j != W
  // there.
  for (; j < last; ++j) {
    if (j == W) continue;
    const bool stop = ClassIn(j, kVerbClasses) || PartOfSpeechIs(j, kPosConjunction) ||
                      FormInList(j, kSeparators);
    if (stop && !IsFutureAuxiliaryPair(WordAt(j).Form, V.ClassCode) &&
        !IsFutureAuxiliaryPair(word.Form, WordAt(j).ClassCode))
      break;
  }
  if (j != W && ClassIn(j, kVerbClasses)) {
    // Given another verb, equal weights go to the noun; otherwise the heavier reading wins.
    if (V.Weight == N.Weight) {
      V.Weight = kNeutral;
      N.Weight = kForced;
      select(n);
    } else {
      select(N.Weight < V.Weight ? v : n);
    }
    return;
  }

  // Right after a relative pronoun that has no other verb in its clause,
  // the clause's verb: "sąsiad, który gra na skrzypcach" (plays).
  if (W > 0 && FormInList(W - 1, "<który><która><którzy><kto>"_cp1250, true)) {
    forceVerb();
    return;
  }

  // A reflexive "się" beside the word, with no verb beyond it.
  const auto nonClitic = [&](int From, int Step) {
    int k = From;
    while (FormInList(k, kCliticPronouns)) k += Step;
    return k;
  };
  int g = nonClitic(W - 1, -1);
  if (!FormIs(g, "się"_cp1250)) g = nonClitic(W + 1, 1);
  // A "się" straight after a participle or verbal noun is taken to go with that word and proves
  // nothing here. When "się" directly follows the word, g - 1 is W, and its own readings are
  // tested.
  if (FormIs(g, "się"_cp1250) && !WordAt(g - 1).Meanings.HasClass(kParticipleOrVerbalNoun)) {
    const int h = g > W ? nonClitic(g + 1, 1) : nonClitic(g - 1, -1);
    // A verb beyond "się", an infinitive included, could own it instead, so the verb reading is
    // then not forced.
    if (!ClassIn(h, kAnyVerbClasses)) {
      forceVerb();
      return;
    }
  }
  // After a preposition "nie" is the pronoun "them", not the negation.
  if (FormIs(W - 1, "nie") && !PartOfSpeechIs(W - 2, kPosPreposition)) {
    forceVerb();
    return;
  }

  if (V.IsPreferred() && N.IsPreferred()) {
    p = -1;
  } else {
    p = -1;
    // This can find only a nominal or finite-verb reading: had one of another class been
    // preferred, the earlier test of p would have returned, as N and V are not both preferred
    // here.
    for (int r = 0; r < readings.Count() && p < 0; ++r)
      if (readings.Get(r).IsPreferred()) p = r;
  }
  if (word.FormInList("<były><była><byli>"_cp1250)) {
    select(v);
    return;
  }
  if (p >= 0) {
    select(p);
    return;
  }
  if (kPastPersonClasses.Contains(V.ClassCode) && kPassiveNominativeClasses.Contains(N.ClassCode)) {
    select(v);
    return;
  }

  select(AgreementChoice(W, n, v, n0));
}

// Returns a reading index. d stays -1 while neither side has won, and the answer is then 0, the
// first reading.
int TWypowiedzeniePl::AgreementChoice(int W, int NIndex, int VIndex, int N0Index) {
  const TZnaczenia& readings = WordAt(W).Meanings;
  const TZnaczenie& N = readings.Get(NIndex);
  const TZnaczenie& V = readings.Get(VIndex);
  const int nounGender = N.Gender < 0 ? TRodzajCasus::kAllGenders : N.Gender;
  const auto agreesAsModifier = [&](int J) {
    const std::string cases = ModifierCases(J, WordAt(J).Form, nounGender, WordAt(J).ClassCode);
    return !IntersectChars(cases, N.CaseCodes).empty();
  };
  const auto caseCodesHold = [&](int J, char Case) {
    return IsWordIndex(J) && WordAt(J).Meanings.GetCaseCodes().find(Case) != std::string::npos;
  };
  // The nearest word before (else after) the word, over negations and
  // adverbs, whose readings can stand in Case.
  const auto caseNeighbour = [&](char Case) {
    int t = SkipNegationAndAdverbs(W - 1, true);
    if (!caseCodesHold(t, Case)) t = SkipNegationAndAdverbs(W + 1, false);
    return caseCodesHold(t, Case) ? t : -1;
  };
  const auto isFinite = [&](int J) { return ClassIn(J, kPlFiniteVerbClasses); };

  int d = -1;
  const bool nominativeSingular = N.CaseCodes.find('1') != std::string::npos;
  const bool nominativePlural = N.CaseCodes.find('A') != std::string::npos;
  if (V.Person == 3 && nominativeSingular) {
    if (agreesAsModifier(W + 1) || agreesAsModifier(W - 1)) d = NIndex;
    // A neighbour that can be nominative is a possible subject, which speaks for the verb; it is
    // looked for only if no modifier beside the word has claimed it for the noun.
    const int t = d < 0 ? caseNeighbour('1') : -1;
    if (t >= 0) {
      int first, last;
      CoordinationSpan(W, first, last);
      d = VIndex;
      int k = -1;
      for (int j = first; j <= last && k < 0; ++j)
        if (j != W && isFinite(j)) k = j;
      // Another finite verb of the same person could have that subject, so the choice is open
      // again.
      if (k >= 0 &&
          WordAt(k).Meanings.GetPersonSet().Contains(static_cast<unsigned char>(V.Person)))
        d = -1;
      // A second nominative before the other verb can give each verb its own subject. With W = 1,
      // t = 0 and k = 4 the words 2 and 3 are tried; one right after a preposition does not count.
      if (d < 0 && k > W)
        for (int f = std::max(t, W) + 1; f < k && d < 0; ++f)
          if (!PartOfSpeechIs(f - 1, kPosPreposition) && caseCodesHold(f, '1')) d = VIndex;
    }
  } else if (V.Person == 6 && nominativePlural) {
    // The plural is stricter: another finite verb in the span leaves the choice open whatever its
    // person.
    if (caseNeighbour('A') >= 0) {
      int first, last;
      CoordinationSpan(W, first, last);
      d = VIndex;
      for (int j = first; j <= last; ++j)
        if (j != W && isFinite(j)) d = -1;
    }
  }
  if (d < 0 && NIndex == N0Index && ClassIn(W - 1, kPlAdjectiveClasses | ParticipleClasses) &&
      WordAt(W - 1).Meanings.Count() > 0) {
    const TRodzajCasus& before = WordAt(W - 1).Meanings.Get(0).GenderCase;
    // An adjective or participle before the word points to the noun, unless the word before that
    // is a noun sharing a case with it, which may own it instead.
    if (!N.GenderCase.CommonCases(before).empty()) {
      const TZnaczenia& twoBefore = WordAt(W - 2).Meanings;
      if (!ClassIn(W - 2, kPlNounOrVerbalNounClasses) ||
          (twoBefore.Count() > 0 && twoBefore.Get(0).GenderCase.CommonCases(before).empty()))
        d = NIndex;
    }
  }
  return d < 0 ? 0 : d;
}

}  // namespace zendra
