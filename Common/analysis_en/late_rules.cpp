// The late passes, after the cases are known: single words and idioms that
// Polish renders its own way (*there is*, *very much*, *continue to*), noun
// modifiers inside nominal groups (genitive, agreement, the order *teacher
// school* for *school teacher*), noun-dash-participle compounds, and the
// last touches of "please", "all", titles and surnames.
#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "analysis_en/target_cases.h"
#include "analysis_en/utterance_en.h"
#include "analysis_en/word_lists_en.h"
#include "foundation/letter_case.h"
#include "foundation/string_toolkit.h"
#include "foundation/text_literal.h"
#include "foundation/word_classes.h"
#include "utterance/feature_catalogue.h"

namespace zendra {
namespace {

constexpr int kPlural = 2;
constexpr int kSingular = 1;
constexpr int kClassPreposition = 90;

// --- ApplyLateLexicalRules ---

constexpr std::string_view kObjectPronouns = "<me><you><you2><thee><him><her><it><it2><us><them>";
constexpr std::string_view kAfterVeryMuch = "<a><an><the><,>";
// Adjectives that "the" turns into a plural noun (*the rich*).
constexpr std::string_view kAdjectivesAsPeople = "<curious><Polish><English><dead><rich><poor>";
// Adjectives of the weather, the air around and the time of day, said after
// "it is" as adverbs.
constexpr std::string_view kWeatherAdjectives =
    "<cold><warm><hot><cool><chilly><freezing><windy><sunny><cloudy><foggy><humid><dark><late>";
constexpr std::string_view kPlacePrepositions = "<under><in><on><at>";
constexpr int kPersonalPronounClass = 82;
constexpr int kComparativeClass = 28;
constexpr TWordClassSet kPluralNounClasses = {15, 16, 60, 62, 66};
constexpr TWordClassSet kVerbalAdjectiveClasses = {51, 53};
constexpr int kNeuter = 4;
// Pronouns of things whose adjective follows in the genitive ("coś nowego").
constexpr std::string_view kThingPronouns = "<something><nothing><anything><anything2>";

// Where *there* + a form of "be" continues: the verb's index, or -1 when
// "there" stands before no such verb.
int ExistentialVerb(TWypowiedzenieEn& U, int There) {
  const int j = U.SkipAdverbs(There + 1);
  if (U.FormInList(j, "<is><are><was><were>")) return j;
  if (U.FormInList(j, "<have><has><had>")) {
    const int been = U.SkipNotAndAdverbs(j + 1);
    return U.FormIs(been, "been") ? been : -1;
  }
  if (U.FormInList(j, "<will><shall><would>") && U.FormIs(j + 1, "be")) return j + 1;
  return -1;
}

// *there is* / *there are*: "there" goes, the nominal group after the verb
// becomes the subject; after "no" it is in the genitive and "is" reads "mieć"
// (*there is no time*: *nie ma czasu*).
void ApplyExistentialThere(TWypowiedzenieEn& U, int There) {
  const int verb = ExistentialVerb(U, There);
  if (verb < 0) return;
  U.WordAt(There).Output = 0;
  const int n = U.SkipNotAndAdverbs(verb + 1);
  const bool no = U.FormInList(n, "<no><no2>");
  if (no || U.WordAt(verb).Negation > 0) {
    // Negated, Polish has no subject: "nie ma" / "nie było" / "nie będzie"
    // and the genitive (*There weren't any chairs*: "Nie było krzeseł").
    const int first = no ? n + 1 : n;
    if (!U.InPlainNounGroup(first)) return;
    // "no" says nothing more than the negated verb: "Nie ma czasu".
    if (no) U.WordAt(n).Output = 0;
    if (U.FormInList(verb, "<is><are>")) U.WordAt(verb).ForceTranslation("mieć *5"_cp1250);
    TWypSlowoEn& be = U.WordAt(verb);
    be.TargetPerson = 3;
    be.SubjectGender = kNeuter;
    TCustomWypGrupa& group = U.WordAt(first).GetGroup();
    group.SetKind(kKindS);
    group.Case = kCaseGenitive;
    return;
  }
  if (U.InPlainNounGroup(n)) {
    // A number that counts in the genitive takes the neuter singular, as it
    // does anywhere (*There are twelve months*: "Jest dwanaście miesięcy").
    // So do "many" and "few" ("There are many people": "Jest
    // wielu ludzi").
    if ((U.IsCardinalNumeral(n) && U.IsWordIndex(n + 1) && n + 1 <= U.GroupEndOf(n) &&
         U.WordAt(n + 1).TargetCase == kCaseGenitive) ||
        (U.FormInList(n, "<many><few>") && n < U.GroupEndOf(n))) {
      TWypSlowoEn& be = U.WordAt(verb);
      be.TargetPerson = 3;
      be.SubjectGender = kNeuter;
    }
    const int after = U.SkipAdverbs(U.GroupEndOf(n) + 1);
    if ((U.FormInList(after, kPlacePrepositions) && U.InPrepositionalGroup(after + 1)) ||
        (U.ClassIs(after, 98) && U.FirstFormPartInList(after, kPlacePrepositions))) {
      U.WordAt(n).GetGroup().SetKind(kKindS);
      return;
    }
  }
  if (U.FormIs(n, "a")) {
    if (!U.InPlainNounGroup(n + 1)) return;
  } else if (U.PartOfSpeechIs(n, kPosDeterminer) || !U.InPlainNounGroup(n) ||
             U.WordAt(n).GetGroup().Number != kPlural) {
    return;
  }
  U.WordAt(n).GetGroup().SetKind(kKindS);
}

// "very much" reads as one adverb after a verb before a participle, and
// before an article, a comma or the end (object pronouns passed over).
bool VeryMuchIsOneAdverb(TWypowiedzenieEn& U, int Very) {
  if (U.PartOfSpeechIs(Very - 1, kPosVerb) && U.ClassIn(Very + 2, kVerbalAdjectiveClasses))
    return true;
  // Past the end, not on the last word: *very much money* keeps "very".
  const int j = U.SkipFormsInList(Very + 2, kObjectPronouns);
  return U.FormInList(j, kAfterVeryMuch) || j >= U.Words().WordCount();
}

// "a lot of people", "lots of coffee", "so much food": the amount counts in
// the genitive, and as the subject it takes the neuter singular ("Dużo ludzi
// tam było").
void CountAfterALotOf(TWypowiedzenieEn& U, int Amount) {
  const int first = Amount + 1;
  const int last = U.GroupEndOf(first);
  for (int k = first; k <= last; ++k) U.WordAt(k).TargetCase = kCaseGenitive;
  int p = U.ScanToPredicateWord(last + 1);
  if (!U.IsWordIndex(p) || U.FindSubject(p, true) != first) return;
  if (U.HasFeature(p, kFeatPerfectAuxiliary) || U.HasFeature(p, kFeatContinuousAuxiliary)) {
    const int linked = U.NextLinkedVerb(p + 1);
    if (linked >= 0) p = linked;
  }
  U.WordAt(p).TargetPerson = 3;
  U.WordAt(p).SubjectGender = kNeuter;
}

// The word-by-word rules; true when the word at I was deleted or moved, so
// that the same position is looked at again.
bool ApplyWordRule(TWypowiedzenieEn& U, int& I) {
  TWypSlowoEn& w = U.WordAt(I);
  if (U.FormIs(I, ",") && U.FormIs(I + 1, "and")) {
    w.Output = 0;
  } else if (U.FormInListAtStart(I, "<enough>") && U.IsAdjectivalGroup(I - 1)) {
    U.Words().MoveWord(I, I - 1);
    return true;
  } else if (U.FormInList(I, "<a lot of><lots of><too much><so much><too many><so many>", true) &&
             U.InPlainNounGroup(I + 1) &&
             U.GroupStartOf(I + 1) == I + 1) {
    CountAfterALotOf(U, I);
  } else if (U.FormInListAtStart(I, "<very>") && U.FormIs(I + 1, "much")) {
    if (VeryMuchIsOneAdverb(U, I)) {
      w.SetForm("verymuch1");
      U.Words().DeleteWord(I + 1);
    }
  } else if (U.FormInListAtStart(I, "<near>") && U.InPlainNounGroup(I + 1) &&
             U.IsNounGroupStart(I + 1)) {
    w.SetClass(kClassPreposition);
    U.WordAt(I + 1).GetGroup().Case = kCaseGenitive;
  } else if (U.FormInListAtStart(I, kThingPronouns) && U.IsAdjectiveLike(I + 1) &&
             (!U.InGroup(I + 1) || U.IsOneWordGroup(I + 1))) {
    // What is said of "coś" or "nic" is in the neuter genitive, and it is
    // no subject of its own: "Coś dziwnego się zdarzyło", "nic nowego".
    TWypSlowoEn& adjective = U.WordAt(I + 1);
    adjective.TargetCase = kCaseGenitive;
    adjective.TargetGender = kNeuter;
    adjective.TargetNumber = 1;
    if (U.InGroup(I + 1) && U.IsInSubjectGroup(I + 1)) adjective.GetGroup().SetKind(0);
  } else if (U.FormInListAtStart(I, "<there>") && !w.HasFeature(kFeatReportedClauseVerb)) {
    ApplyExistentialThere(U, I);
  } else if (U.FormInListAtStart(I, "<the>") && U.ClassIs(I + 1, 21) &&
             U.FormInList(I + 1, kAdjectivesAsPeople) && U.InNounGroup(I) && U.IsGroupStart(I) &&
             U.GroupEndOf(I) == I + 1 && !U.IsInSubjectGroup(I)) {
    w.GetGroup().Number = kPlural;
    ++I;
  } else if (U.LemmaIs(I, "continue")) {
    const int inf = U.FindInfinitive(U.SkipNotAndAdverbs(I + 1));
    if (inf > 0) {
      w.ForceTranslation("nadal");
      TWypSlowoEn& verb = U.WordAt(inf);
      verb.Tense = w.Tense;
      verb.PersonNumber = w.PersonNumber;
      verb.TargetVerbForm = w.TargetVerbForm;
      verb.Negation = w.Negation;
    }
  } else if (U.LemmaIs(I, "need") && w.Negation > 0 && U.FormIs(I + 1, "not")) {
    w.ForceTranslation("musieć *5"_cp1250);
  } else if (U.FormInListAtStart(I, "<not>") && U.FormIs(I + 1, "yet") && w.Output != 0) {
    U.Words().MoveWord(I, I + 2);
    return true;
  } else if (U.FormInListAtStart(I, "<this>") && U.FormIs(I + 1, "time") &&
             U.IsNounGroupEnd(I + 1)) {
    U.ReplaceForm(I + 1, "this time", false);
    U.Words().DeleteWord(I);
    return true;
  }
  return false;
}

// A noun modifier takes the number of its translation: plural for the
// plural classes and the plural-only nouns, else singular.
int ModifierNumber(TWypowiedzenieEn& U, int I) {
  if (U.ClassIn(I, kPluralNounClasses)) return kPlural;
  std::string code;
  U.WordAt(I).GetTranslationWordOfPartOfSpeech(false, PartOfSpeechBit(kPosNoun), code);
  return NumberOfCode(code, kLangPolish, true) == kNumberPluralOnly ? kPlural : kSingular;
}

// Words that copy verb values from the verb before them, and the number of
// noun modifiers.
void CopyVerbValuesAndModifierNumbers(TWypowiedzenieEn& U) {
  for (int i = 0; i < U.Words().WordCount(); ++i) {
    TWypSlowoEn& w = U.WordAt(i);
    const bool tense = w.HasFeature(kFeatCopiesTense);
    const bool person = w.HasFeature(kFeatCopiesPerson);
    if (tense || person) {
      int v = i - 1;
      while (v >= 0 && (U.WordAt(v).Output == 0 || !U.IsVerbWord(v))) --v;
      if (v >= 0) {
        const TWypSlowoEn& verb = U.WordAt(v);
        if (tense) {
          w.Tense = verb.Tense;
          w.TargetVerbForm = verb.TargetVerbForm;
        }
        if (person) {
          w.PersonNumber = verb.PersonNumber;
          w.TargetPerson = verb.TargetPerson;
        }
      }
    }
    if (U.PartOfSpeechIs(i, kPosNoun) && U.InNounGroup(i) && U.GroupHeadOf(i) != i &&
        !w.HasFeature(kFeatNumberLeftOpen))
      w.TargetNumber = ModifierNumber(U, i);
  }
}

// A plural noun whose lemma is its form and whose translation is singular
// (*news*) counts as singular; every other group keeps its number.
void SetGroupTargetNumbers(TWypowiedzenieEn& U) {
  for (int g = 0; g < U.Words().GroupCount(); ++g) {
    TCustomWypGrupa& group = U.Words().GetGroup(g);
    if (group.GroupType != 0) continue;
    const int h = U.GroupHeadOf(group.LastWord);
    TWypSlowoEn& head = U.WordAt(h);
    int number = 0, gender = -1;
    head.GetTargetGenderAndNumber(number, gender);
    group.TargetNumber = U.ClassIs(h, 15) && head.Lemma == head.Form && gender < 5 && number < 2
                             ? kSingular
                             : group.Number;
  }
}

// *It is the teacher who ...*: "właśnie", and no relative.
void ApplyItIsWho(TWypowiedzenieEn& U) {
  if (!U.FormsAre(0, {"it1", "is"}) || !U.InPlainNounGroup(2)) return;
  const int who = U.GroupEndOf(2) + 1;
  if (!U.FormInList(who, "<who1><which>") || !U.IsWordIndex(who + 1)) return;
  U.WordAt(1).ForceTranslation("właśnie"_cp1250);
  U.WordAt(who).Output = 0;
}

// --- ArrangeNounModifiers ---

// Titles: a capitalised modifier among them keeps its case (*Dr Smith*).
constexpr std::string_view kModifierTitles =
    "<friend><Dr><Dr.><dr><dr.><Mr.><Mr><St><St.><Sir><Lord><lord><sir><uncle><Monsieur><Father>"
    "<father><brother><president><prime minister><minister><secretary><doctor><professor>"
    "<spokesman><senator><corpsman><officer><petty officer><diplomat><friend><Dr><Dr.><dr><dr.>"
    "<Mrs.><Mrs><Ms.><Ms><Miss><Lady><lady><aunt><Madame><Mother><mother><sister><president>"
    "<prime minister><minister><secretary><doctor><professor><spokeswoman><senator>";
static_assert(TagCount(kModifierTitles) == 55);
// Heads whose noun modifiers stand in the genitive whatever they are.
constexpr std::string_view kGenitiveModifierHeads = "<street><club><Street><Club>";
constexpr std::string_view kDeterminersBeforeModifier =
    "<a><an><the><my><your><thy><his><her><her1><its><our><their>";
// Noun classes that put a modifier, and what stands before it, in the
// genitive.
constexpr TWordClassSet kPossessiveClasses = {61, 62, 65, 66};
constexpr TWordClassSet kClassesAfterModifier = {116, 117};
constexpr TWordFeatureSet kModifierMarks = {kFeatPossessiveModifier, kFeatNounModifier};
constexpr TWordFeatureSet kTitleOrGivenName = {kFeatTitle, kFeatGivenName};
constexpr TWordFeatureSet kGivenNameOrSurname = {kFeatGivenName, kFeatSurname};
constexpr TWordFeatureSet kPersonTitleOrGivenName = {kFeatPerson, kFeatTitle, kFeatGivenName};
constexpr TWordFeatureSet kNotMoved = {kFeatDateOrYear, kFeatGroupHead,
                                       kFeatPossessiveModifierMoved, kFeatNounModifierMoved};
// Texts around a word that keep its group in the English order.
constexpr std::string_view kOrderKeepingMarks = "'\"/&";

bool IsCapitalised(const TWypSlowoEn& W) {
  return StartsWithUpperLetter(W.Form) || W.FoundCapitalized != 0 || W.FoundTitleCase != 0 ||
         W.FoundUpperCase != 0;
}

// A title or first name right before a first name or surname (*Mr John*).
bool TitleBeforeName(TWypowiedzenieEn& U, int I, const TWordFeatureSet& Leading) {
  return U.HasAnyFeature(I, Leading) && U.HasAnyFeature(I + 1, kGivenNameOrSurname);
}

// The possessive name that ends the run of titles and names from I ("Mr
// Brown's", "John Smith's"), or -1 when the run ends otherwise.
int PossessiveNameOfRun(TWypowiedzenieEn& U, int I) {
  if (!U.HasAnyFeature(I, kTitleOrGivenName)) return -1;
  int k = I;
  while (U.HasAnyFeature(k + 1, kGivenNameOrSurname) &&
         !(U.ClassIn(k, kPossessiveClasses) && U.HasFeature(k, kFeatPossessiveModifier)))
    ++k;
  return k > I && U.ClassIn(k, kPossessiveClasses) ? k : -1;
}

// Genitive, agreement and feature 47 of a noun modifier J of the group
// F..L headed by H (the steps before the order is changed).
void AgreeNounModifier(TWypowiedzenieEn& U, int J, int F, int L, int H) {
  TWypSlowoEn& w = U.WordAt(J);
  if (!w.HasFeature(kFeatNumberLeftOpen)) {
    int number = 0, gender = -1;
    w.GetTargetGenderAndNumber(number, gender);
    if (gender >= 0) w.TargetGender = gender;
    if (number > 0) w.TargetNumber = number;
  }
  const bool capitalised = IsCapitalised(w);
  // A person's possessive name after a title or a first name stays a
  // modifier of the head ("Mr Brown's dog": pies pana Browna).
  const bool personsPossessive =
      U.ClassIn(J, kPossessiveClasses) && U.HasAnyFeature(J, kGivenNameOrSurname);
  if (w.HasAnyFeature(kModifierMarks) &&
      ((capitalised && J > 0 && IsCapitalised(U.WordAt(J - 1)) && !personsPossessive) ||
       (U.LemmaInList(J, "<percent><degree>") && J != F)))
    w.RemoveFeatures(kModifierMarks);

  const bool nameHead = U.HasAnyFeature(H, kGivenNameOrSurname);
  if (U.ClassIn(J, kPossessiveClasses) || U.FormInList(L, kGenitiveModifierHeads)) {
    w.TargetCase = kCaseGenitive;
  } else if (!capitalised && !StartsWithUpperLetter(w.Lemma)) {
    if (w.TargetCase <= 0 && !w.HasFeature(kFeatNumberLeftOpen) &&
        !w.HasFeature(kFeatMeasureCompound) && !nameHead)
      w.TargetCase = kCaseGenitive;
  } else if (capitalised) {
    std::string first;
    w.GetFirstTranslation(false, first);
    const TWypSlowoEn& head = U.WordAt(H);
    const bool headNoun = H == J + 1 && U.PartOfSpeechIs(H, kPosNoun) && head.Guessed == 0 &&
                          !IsCapitalised(head) &&
                          (J == F || U.ClassIn(J - 1, kClassesAfterModifier));
    if (headNoun)
      w.AddFeature(kFeatCapitalisedModifier);
    else
      w.RemoveFeatures(kModifierMarks);
    if (w.Guessed == 0 && !StartsWithUpperLetter(first) && !U.FormInList(J, kModifierTitles) &&
        !nameHead)
      w.TargetCase = kCaseGenitive;
  }
}

// Modifier K of a possessive class makes the words before it in the group
// genitive, agreeing with it where the translation is an adjective.
void AgreeWithPossessive(TWypowiedzenieEn& U, int F, int K) {
  TWypSlowoEn& k = U.WordAt(K);
  k.TargetCase = kCaseGenitive;
  for (int m = F; m < K; ++m) {
    TWypSlowoEn& w = U.WordAt(m);
    w.TargetCase = kCaseGenitive;
    std::string code;
    w.GetTranslationWordOfPartOfSpeech(false, PartOfSpeechBit(kPosFeatureOnly), code);
    const TPartOfSpeech p = PartOfSpeechOfCode(code, kLangPolish, true, true);
    if ((p == kPosAdjective || p == kPosDeterminer) &&
        U.PartOfSpeechIn(m, PartOfSpeechBit(kPosAdjective) | PartOfSpeechBit(kPosDeterminer) |
                                PartOfSpeechBit(kPosModifier))) {
      w.TargetNumber = k.TargetNumber;
      w.TargetGender = k.TargetGender;
    } else {
      w.TargetNumber = U.ClassIn(m, kPluralNounClasses) ? kPlural : kSingular;
    }
  }
}

// Whether the English order of the group F..L must stay.
bool KeepsEnglishOrder(TWypowiedzenieEn& U, int F, int L) {
  for (int i = F; i <= L; ++i) {
    const TWypSlowoEn& w = U.WordAt(i);
    if (w.AddedBefore.find_first_of(kOrderKeepingMarks) != std::string::npos ||
        w.AddedAfter.find_first_of(kOrderKeepingMarks) != std::string::npos ||
        U.TextBeforeContains(i, "/") || U.TextAfterContains(i, "/") ||
        w.NestedUtterances != nullptr ||
        (w.Guessed != 0 && IsCapitalised(w) && !w.HasFeature(kFeatCapitalisedModifier) &&
         !(U.ClassIn(i, kPossessiveClasses) && U.HasFeature(i, kFeatPossessiveModifier))) ||
        (TitleBeforeName(U, i, kPersonTitleOrGivenName) && PossessiveNameOfRun(U, i) < 0))
      return true;
  }
  return false;
}

// The first word of the span to move behind the head for modifier C of the
// group F..L, or -1 when C stays.
int SpanToMove(TWypowiedzenieEn& U, int C, int F, int L, int HeadSavedClass) {
  const TWypSlowoEn& c = U.WordAt(C);
  if (c.HasFeature(kFeatNounModifier) &&
      (c.TargetNumber == kSingular || U.ClassIs(C, 1) || HeadSavedClass == 0))
    return C;
  if (!c.HasFeature(kFeatPossessiveModifier)) return -1;
  if (C + 1 != L && !(U.ClassIs(C + 1, 21) && C + 1 < L)) return -1;
  if (C == F || (C - 1 == F && U.FormInList(F, kDeterminersBeforeModifier))) return F;
  // The titles and first names before a possessive name go with it.
  if (PossessiveNameOfRun(U, F) == C) return F;
  if (C - 2 == F && U.FormInList(F, kDeterminersBeforeModifier) && U.IsAdjectiveLike(C - 1))
    return F;
  return -1;
}

// Noun modifiers marked to follow the head move behind it: *the school
// teacher* is put in the order *teacher school* (*nauczyciel szkoły*).
void MoveModifiersBehindHead(TWypowiedzenieEn& U, TCustomWypGrupa& Group, int F, int L, int H) {
  // The head moves left as modifiers pass it: read it once.
  const bool headTranslated = U.WordAt(H).Guessed == 0;
  const int headSavedClass = U.WordAt(H).SavedClass;
  for (int c = L; c >= F; --c) {
    const TWypSlowoEn& w = U.WordAt(c);
    if ((w.Guessed != 0 && !w.HasFeature(kFeatCapitalisedModifier)) || !headTranslated ||
        w.HasAnyFeature(kNotMoved) || U.IsNounGroupEnd(c))
      continue;
    const int e = SpanToMove(U, c, F, L, headSavedClass);
    if (e < 0) continue;
    const int moved = w.HasFeature(kFeatPossessiveModifier) ? kFeatPossessiveModifierMoved
                                                            : kFeatNounModifierMoved;
    for (int n = e; n <= c; ++n) U.Words().MoveWord(e, L + 1);
    U.WordAt(L).AddFeature(moved);
    Group.SetLastWord(L);
    c = e;
  }
}

// --- ApplyDashParticiples ---

// A noun, a dash and a participle (*curry-spiced*): the participle's
// translation, the noun's case and whether the noun follows the participle.
struct TMyslnikEd {
  std::string_view Participle;
  std::string_view Polish;  // the translation with its class code and preposition
  int Case;
  bool Move;
};

constexpr std::array<TMyslnikEd, 3> kDashParticiples = {{
    {"spiced", "przyprawiony *8", 5, true},
    {"oriented", "ukierunkowany *8 na", 4, true},
    {"led", "prowadzony *8 przez", 4, true},
}};
static_assert(kDashParticiples.size() == 3);

// A hyphen or an em dash (0x97 in the code page).
constexpr std::string_view kDashes = "<-><\x97>";

// --- ApplyPleaseAllTitles ---

constexpr std::string_view kSurnameTitles = "<Mr.><Mr><Mrs.><Mrs><Ms.><Ms><Miss>";
constexpr TWordClassSet kPrepositionClass = {kClassPreposition};

// A surname after a title is remembered for the paragraph; a later word
// found only capitalised with a remembered form is marked as that surname.
void NoteSurname(TWypowiedzenieEn& U, int I) {
  if (U.Owner == nullptr) return;
  TWypSlowoEn& w = U.WordAt(I);
  std::vector<std::string>& surnames = U.Owner->Surnames;
  // A word found only capitalised has the dictionary's lower-case spelling.
  const std::string key = UpperCase1250(w.Form);
  const bool known = std::any_of(surnames.begin(), surnames.end(),
                                 [&](const std::string& S) { return UpperCase1250(S) == key; });
  if (w.HasFeature(kFeatSurname) && U.FormInList(I - 1, kSurnameTitles)) {
    if (!known) surnames.push_back(w.Form);
  } else if (w.FoundCapitalized != 0 && known) {
    w.AddTextAfter(" {" + CapitalizeFirst(w.Form, false) + " (nazwisko)}");
  }
}

// "We are going to Kraków": one goes to a town or a country by some
// vehicle, "jedziemy do Krakowa", not on foot ("idziemy").
void GoToAPlaceByVehicle(TWypowiedzenieEn& U) {
  for (int v = 0; v + 2 < U.Words().WordCount(); ++v) {
    if (!U.LemmaIs(v, "go") || !U.PartOfSpeechIs(v, kPosVerb)) continue;
    const int to = U.SkipAdverbs(v + 1);
    if (!U.FormIs(to, "to") || !U.InPrepositionalGroup(to + 1)) continue;
    const int h = U.GroupHeadOf(to + 1);
    const TWypSlowoEn& place = U.WordAt(h);
    if (!U.IsWordIndex(h) || !U.PartOfSpeechIs(h, kPosNoun) || !StartsWithUpperLetter(place.Form) ||
        place.HasAnyFeature(kPersonTitleOrGivenName) || place.HasFeature(kFeatSurname))
      continue;
    U.WordAt(v).ForceTranslation("jechać *5 < pojechać *6 >"_cp1250);
  }
}

// "in 1938": Polish says the year with "roku", "w 1938 roku". A year that
// ends the sentence came with the full stop in its token ("1938."), which
// is no ordinal in English.
void SayTheYear(TWypowiedzenieEn& U) {
  const int count = U.Words().WordCount();
  for (int i = 1; i < count; ++i) {
    // Not a number of things ("in 1938 boats").
    if (!U.FormIs(i - 1, "in") || !U.IsOneWordNounGroup(i) ||
        U.WordAt(i).GetGroup().Case != kCaseLocative || U.PartOfSpeechIs(i + 1, kPosNoun))
      continue;
    std::string& text = U.WordAt(i).FixedText;
    const bool stop = i + 1 == count && text.size() == 5 && text.back() == '.';
    const std::string digits = stop ? text.substr(0, 4) : text;
    const bool year = U.HasFeature(i, kFeatYear) ||
                      (stop && std::all_of(digits.begin(), digits.end(), IsDigit) &&
                       digits >= "1800" && digits <= "2050");
    if (year) text = digits + " roku" + (stop ? "." : "");
  }
}

// Sets the text word I says, whatever its translation.
void SayText(TWypowiedzenieEn& U, int I, std::string_view Text) {
  U.WordAt(I).ForceTranslation(Text);
  U.WordAt(I).FixedText = std::string(Text);
}

// "What time is it?": "Która godzina?"; "(At) what time does it start?":
// "O której…", the hour asked for by its ordinal.
void AskTheTime(TWypowiedzenieEn& U) {
  const int count = U.Words().WordCount();
  const int q = U.FormInListAtStart(0, "<at>") ? 1 : 0;
  if (!U.TrailingTextContains("?") || !U.FormInListAtStart(q, "<what>") ||
      !U.FormIs(q + 1, "time") || q + 2 >= count)
    return;
  if (q == 0 && count == 4 && U.FormIs(2, "is") && U.LemmaInList(3, "<it><it1>")) {
    SayText(U, 0, "która"_cp1250);
    SayText(U, 1, "godzina");
    U.WordAt(2).Output = 0;
    U.WordAt(3).Output = 0;
    return;
  }
  if (!U.WordAt(q + 2).OperatorMark) return;
  if (q == 1) U.WordAt(0).Output = 0;
  SayText(U, q, "o której"_cp1250);
  U.WordAt(q + 1).Output = 0;
}

// Moves word From to place To (From > To); the blanks and marks between the
// words stay where they stood ("We met again, and…": the comma after the
// clause stays after it).
void MoveWordKeepingText(TWypowiedzenieEn& U, int From, int To) {
  // The move may add a blank before the word after From too.
  const int last = std::min(From + 1, U.Words().WordCount() - 1);
  std::vector<TPrzedPo> around;
  for (int k = To; k <= last; ++k) around.push_back(U.Words().GetSurroundings(k));
  U.Words().MoveWord(From, To);
  for (int k = To; k <= last; ++k)
    U.Words().GetSurroundings(k) = around[static_cast<std::size_t>(k - To)];
}

// The first word of the clause that the adverb Form at I ends (a comma, a
// semicolon, "and" or "but" after it), or -1 when the word at I is no such
// adverb.
int ClauseOfFinalAdverb(TWypowiedzenieEn& U, int I, std::string_view Form) {
  constexpr std::string_view kClauseBreaks = "<,><;><and><but>";
  if (!U.FormIs(I, Form) || !U.PartOfSpeechIs(I, kPosAdverb) || U.InGroup(I) ||
      (U.IsWordIndex(I + 1) && !U.FormInList(I + 1, kClauseBreaks)))
    return -1;
  int start = I - 1;
  while (start > 0 && !U.FormInList(start - 1, kClauseBreaks)) --start;
  return start;
}

// A clause-final "yet" goes before its verb: with "not" before the negated
// verb group ("I haven't read it yet": "Jeszcze nie przeczytałem go"); in a
// question without "not" it asks whether something has happened by now,
// "już" before the main verb ("Have you finished yet?": "Czy już
// skończyłeś?").
void PlaceYet(TWypowiedzenieEn& U) {
  for (int i = 1; i < U.Words().WordCount(); ++i) {
    const int start = ClauseOfFinalAdverb(U, i, "yet");
    if (start < 0) continue;
    int target = -1;
    for (int k = start; k < i && target < 0; ++k)
      if (U.FormIs(k, "not"))
        target = k > start && U.PartOfSpeechIs(k - 1, kPosVerb) && !U.InGroup(k - 1) ? k - 1 : k;
    if (target < 0 && U.TrailingTextContains("?")) {
      for (int k = i - 1; k > start && target < 0; --k)
        if (U.PartOfSpeechIs(k, kPosVerb) && !U.InGroup(k) && U.WordAt(k).Output != 0) target = k;
      if (target < 0) continue;
      U.WordAt(i).ForceTranslation("już"_cp1250);
      U.WordAt(i).FixedText = "już"_cp1250;
    }
    if (target < 0) continue;
    MoveWordKeepingText(U, i, target);
  }
}

// A clause-final "today", "yesterday", "tomorrow" or "now" goes before the
// adjective of "be" ("Czy bank jest dzisiaj otwarty?") and before a verb that
// is all its clause says ("It is raining now": "Teraz pada").
void PlaceTimeAdverbs(TWypowiedzenieEn& U) {
  const int count = U.Words().WordCount();
  for (int t = 1; t < count; ++t) {
    if (!U.FormInList(t, "<today><yesterday><tomorrow><now>") || U.InGroup(t) ||
        !U.PartOfSpeechIs(t, kPosAdverb) ||
        (U.IsWordIndex(t + 1) && !U.FormInList(t + 1, "<,><;><and><but>")))
      continue;
    const int p = t - 1;
    if (U.IsOneWordNounGroup(p) && U.PartOfSpeechIs(p, kPosAdjective) && U.LemmaIs(p - 1, "be")) {
      MoveWordKeepingText(U, t, p);
      continue;
    }
    if (!U.PartOfSpeechIs(p, kPosVerb) || U.WordAt(p).Output == 0 || U.ClassIs(p, 0) ||
        U.TrailingTextContains("?"))
      continue;
    int start = p;
    while (start > 0 && !U.HasFeature(start, kFeatClauseStart) &&
           !U.FormInList(start - 1, "<,><;><and><but>"))
      --start;
    bool silent = true;
    for (int k = start; k < p && silent; ++k)
      silent = U.WordAt(k).Output == 0 || U.ClassIs(k, 0);
    if (silent && start < p) MoveWordKeepingText(U, t, start);
  }
}

// Where "be" says that someone or something is somewhere: "at home",
// "here", "there", or "in"/"at"/"on" and a place.
bool IsPlaceAfterBe(TWypowiedzenieEn& U, int I) {
  if (U.FormInList(I, "<at home><here><there>")) return true;
  return U.FormInList(I, kPlacePrepositions) && U.InPrepositionalGroup(I + 1);
}

// "She isn't at home": Polish says who is not there in the genitive with
// "nie ma", "nie było", "nie będzie" ("Nie ma jej w domu", "Toma nie było
// w szkole"); a pronoun goes behind the verb.
void SayAbsenceWithNieMa(TWypowiedzenieEn& U) {
  for (int b = 1; b + 1 < U.Words().WordCount(); ++b) {
    TWypSlowoEn& be = U.WordAt(b);
    if (!U.LemmaIs(b, "be") || be.Negation <= 0 || be.InvertedMark ||
        be.HasFeature(kFeatPassiveAuxiliary) || be.HasFeature(kFeatContinuousAuxiliary) ||
        U.TrailingTextContains("?"))
      continue;
    // "at home" and "here" are adverbs themselves.
    int place = U.FormIs(b + 1, "not") ? b + 2 : b + 1;
    if (!IsPlaceAfterBe(U, place)) place = U.SkipNotAndAdverbs(b + 1);
    if (!IsPlaceAfterBe(U, place)) continue;
    // Nothing but adverbs after the place, to the end of the clause.
    int end = U.InPrepositionalGroup(place + 1) ? U.GroupEndOf(place + 1) + 1 : place + 1;
    end = U.SkipAdverbs(end);
    if (U.IsWordIndex(end) && !U.FormInList(end, "<,><and><but><because>")) continue;
    const int subject = U.FindSubject(b, true);
    if (!U.IsWordIndex(subject) || subject > b || !U.InPlainNounGroup(subject) ||
        U.LemmaInList(subject, "<it><it1><this><that><there>"))
      continue;
    TCustomWypGrupa& group = U.WordAt(subject).GetGroup();
    const int first = group.FirstWord, last = group.LastWord;
    bool next = true;
    for (int k = last + 1; k < b && next; ++k) next = U.FormInList(k, "<will><shall><not>");
    if (!next) continue;
    if (U.FormInList(b, "<is><are><am>")) be.ForceTranslation("mieć *5"_cp1250);
    be.TargetPerson = 3;
    be.SubjectGender = kNeuter;
    group.Case = kCaseGenitive;
    // A dropped subject pronoun (class 0) is said: "Nie ma mnie w domu".
    const bool dropped = U.ClassIs(first, 0) && U.FormInListAtStart(first, "<I><we><you><you1>");
    if (first == last && (U.PartOfSpeechIs(first, kPosPronoun) || dropped)) {
      if (dropped) U.WordAt(first).SetClass(kPersonalPronounClass);
      U.WordAt(first).Output = 1;
      U.Words().MoveWord(first, b + 1);
    }
  }
}

// The object pronouns that Polish says as clitics.
constexpr std::string_view kCliticPronouns =
    "<me><you><you2><him><her><her2><it><it2><us><them>";

// "Możesz mi pomóc", "obiecał nam pomóc", "żebym jej pomógł": the object
// pronouns right after an infinitive go before it, in their order, as
// Polish puts its clitics.
void PlaceObjectPronounsBeforeInfinitive(TWypowiedzenieEn& U) {
  for (int v = 1; v + 1 < U.Words().WordCount(); ++v) {
    // A Polish infinitive (form type 9) or the verb of a "żeby" clause (2);
    // not a future or a conditional said as one finite verb.
    const TWypSlowoEn& verb = U.WordAt(v);
    if (!U.PartOfSpeechIs(v, kPosVerb) || U.InGroup(v) || verb.Output == 0 ||
        verb.Infinitive != 1 || (verb.Tense != 9 && verb.Tense != 2))
      continue;
    int e = v + 1;
    while (e < v + 3 && U.IsOneWordNounGroup(e) && U.InPlainNounGroup(e) &&
           U.FormInList(e, kCliticPronouns) && U.WordAt(e).Output != 0) {
      const int c = U.WordAt(e).GetGroup().Case;
      if (c != kCaseGenitive && c != kCaseDative && c != kCaseAccusative) break;
      ++e;
    }
    if (e == v + 1) continue;
    // The text around each place stays where it was.
    std::vector<TPrzedPo> around;
    for (int k = v; k < e; ++k) around.push_back(U.Words().GetSurroundings(k));
    for (int k = v + 1; k < e; ++k) U.Words().MoveWord(k, k - 1);
    for (int k = v; k < e; ++k) U.Words().GetSurroundings(k) = around[static_cast<std::size_t>(k - v)];
    // So does the text the verb leads with (", żeby").
    std::string& lead = U.WordAt(e - 1).TextBefore;
    U.WordAt(v).TextBefore.insert(0, lead);
    lead.clear();
    v = e - 1;
  }
}

// A clause-final "again" goes before the verb group of its clause, before
// "nie" too: "Winda znowu nie działa", "Pralka znowu zepsuła się".
void PlaceAgain(TWypowiedzenieEn& U) {
  for (int i = 1; i < U.Words().WordCount(); ++i) {
    const int start = ClauseOfFinalAdverb(U, i, "again");
    if (start < 0) continue;
    int target = -1;
    for (int k = start; k < i && target < 0; ++k)
      if ((U.PartOfSpeechIs(k, kPosVerb) || U.FormIs(k, "not")) && !U.InGroup(k)) target = k;
    // Only past a subject: an order or a question keeps it after the verb.
    if (target > start && !U.TrailingTextContains("?")) MoveWordKeepingText(U, i, target);
  }
}

}  // namespace

void TWypowiedzenieEn::ApplyLateLexicalRules() {
  if (Owner != nullptr)
    for (int i = 0; i < Words().WordCount(); ++i)
      if (LemmaInList(i, kWebSitePhrases) &&
          std::find(Owner->SitePhrases.begin(), Owner->SitePhrases.end(), WordAt(i).Lemma) ==
              Owner->SitePhrases.end())
        Owner->SitePhrases.push_back(WordAt(i).Lemma);

  for (int i = 0; i < Words().WordCount(); ++i)
    if (ApplyWordRule(*this, i)) --i;

  CopyVerbValuesAndModifierNumbers(*this);
  SetGroupTargetNumbers(*this);

  for (int i = 1; i + 1 < Words().WordCount(); ++i)
    if (LemmaIs(i, "be") && PartOfSpeechIs(i - 1, kPosNoun) && IsInSubjectGroup(i - 1) &&
        FormIs(i + 1, "that4"))
      WordAt(i).AddFeature(kFeatCopula);

  ApplyItIsWho(*this);

  for (int i = 1; i < Words().WordCount(); ++i)
    if (FormIs(i, "hardly") && HasFeature(i - 1, kFeatModalAuxiliary) &&
        HasFeature(i + 1, kFeatModalVerb))
      Words().MoveWord(i, i - 1);

  for (int i = 0; i < Words().WordCount(); ++i) {
    if (!LemmaInList(i, "<it><it1>") || !IsInSubjectGroup(i) || GroupHeadOf(i) != i) continue;
    // The verb itself, also after an auxiliary or a modal ("it is raining",
    // "it might rain").
    const int p = SkipNotAndAdverbs(i + 1);
    const int main = FindMainPredicateVerb(i);
    if ((IsPredicateWord(p) && LemmaInList(p, "<provide><rain><snow>")) ||
        (main > i && LemmaInList(main, "<rain><snow>")))
      WordAt(i).Output = 0;
  }

  // "than I do", "as she is": the operator that repeats the verb is silent
  // (its pronoun kept by DropSubjectPronouns).
  for (int i = 0; i < Words().WordCount(); ++i)
    if (IsEchoedOperator(i)) WordAt(i).Output = 0;

  // A comparative alone right after a verb that links no predicative says
  // how it is done: "Nikt nie biega szybciej niż Tom", never "szybszego".
  for (int i = 1; i < Words().WordCount(); ++i) {
    if (!ClassIs(i, kComparativeClass) || !IsOneWordNounGroup(i)) continue;
    const int v = SkipAdverbs(i - 1, true);
    if (!PartOfSpeechIs(v, kPosVerb) || ClassIs(v, 0) || LemmaInList(v, kLinkingVerbLemmas) ||
        HasFeature(v, kFeatLinkingVerb))
      continue;
    WordAt(i).AddFeature(kFeatLyAdverb);
  }

  // "It is cold", "it was so hot that…": the weather, said as "jest zimno",
  // "było tak gorąco", with "it" silent.
  // So is a day that stands where the subject would ("Today is colder than
  // yesterday": "Dzisiaj jest zimniej"), and a comparative ("It is colder
  // today": "Jest dzisiaj zimniej").
  for (int i = 0; i + 2 < Words().WordCount(); ++i) {
    const bool it = LemmaInList(i, "<it><it1>") && IsOneWordNounGroup(i) && IsInSubjectGroup(i) &&
                    WordAt(i).Output != 0;
    const bool day = FormInListAtStart(i, "<today><tomorrow><yesterday>") && !InGroup(i) &&
                     FirstSubjectInClause(i) < 0;
    if (!it && !day) continue;
    int be = SkipNotAndAdverbs(i + 1);
    if (FormInList(be, "<will><shall>")) be = SkipNotAndAdverbs(be + 1);
    const int a =
        SkipFormsInList(SkipAdverbs(be + 1), "<so><very><too1><quite><really><extremely>");
    const bool weather = FormInList(a, kWeatherAdjectives) ||
                         (ClassIs(a, kComparativeClass) && LemmaInList(a, kWeatherAdjectives));
    if (LemmaIs(be, "be") && IsOneWordNounGroup(a) && GroupKindIs(a, kKindA) && weather) {
      if (it) WordAt(i).Output = 0;
      WordAt(a).AddFeature(kFeatLyAdverb);
    }
  }

  // "Although the hotel was cheap, it was very clean": "it" before be and
  // an adjective, with a thing named in the clause before it, is that
  // thing: silent, and the verb and the adjective in its gender ("był
  // bardzo czysty").
  for (int i = 2; i + 2 < Words().WordCount(); ++i) {
    if (!LemmaInList(i, "<it><it1>") || !IsOneWordNounGroup(i) || !IsInSubjectGroup(i) ||
        WordAt(i).Output == 0 || !(FormIs(i - 1, ",") || FormInList(i - 1, "<and><but>")))
      continue;
    const int be = SkipNotAndAdverbs(i + 1);
    const int a = SkipFormsInList(be + 1, "<so><very><too1><quite><really><extremely>");
    if (!LemmaIs(be, "be") || HasAuxiliaryLink(be) || !IsOneWordNounGroup(a) ||
        !GroupKindIs(a, kKindA))
      continue;
    // The nearest noun of the clause before: one thing, no person.
    int head = -1;
    const int from = FormIs(i - 2, ",") && !FormIs(i - 1, ",") ? i - 3 : i - 2;
    for (int k = from; k >= 0 && head < 0; --k) {
      if (FormInList(k, "<,><;><and><but>") || LemmaInList(k, "<it><it1><this><that>")) break;
      if (IsNounGroupEnd(k) && PartOfSpeechIs(GroupHeadOf(k), kPosNoun)) head = GroupHeadOf(k);
    }
    if (!IsWordIndex(head) || !PartOfSpeechIs(head, kPosNoun) || HasFeature(head, kFeatPerson) ||
        HasFeature(head, kFeatTimeNoun) || StartsWithUpperLetter(WordAt(head).Form))
      continue;
    const TCustomWypGrupa& thing = WordAt(head).GetGroup();
    if (thing.Number == 2 || thing.Gender < 1 || thing.Gender > 4) continue;
    WordAt(i).Output = 0;
    WordAt(be).SubjectGender = thing.Gender;
    WordAt(a).GetGroup().Gender = thing.Gender;
  }

  // "It is ten o'clock", "it is half past seven": the time, "jest dziesiąta",
  // with "it" silent.
  for (int i = 0; i + 2 < Words().WordCount(); ++i) {
    if (!LemmaInList(i, "<it><it1>") || !IsOneWordNounGroup(i) || WordAt(i).Output == 0 ||
        !FormIs(i + 1, "is"))
      continue;
    const int t = FormIs(i + 2, "a") ? i + 3 : i + 2;
    // "ten o'clock" may come joined as one word.
    const bool clock = HasFeature(i + 2, kFeatClockHour) ||
                       WordAt(i + 2).Form.ends_with(" o'clock") ||
                       (FormInList(t, "<half><quarter>") && FormInList(t + 1, "<past><to>"));
    if (clock) WordAt(i).Output = 0;
  }

  // "Połowa moich przyjaciół mieszka": after "half of" the verb is singular.
  for (int i = 0; i + 2 < Words().WordCount(); ++i) {
    if (!FormIs(i, "half") || !FormIs(i + 1, "of") || !IsInSubjectGroup(i) ||
        !HasFeature(i, kFeatForcedTranslation) || !InNounGroup(i + 2))
      continue;
    const int p = ScanToPredicateWord(GroupEndOf(i + 2) + 1);
    if (IsWordIndex(p)) WordAt(p).TargetPerson = 3;
  }

  // "Łatwo jest się nauczyć": the adverb of a silent "it is" goes before
  // the verb when an infinitive tells what is easy.
  for (int i = 2; i + 1 < Words().WordCount(); ++i)
    if (HasFeature(i, kFeatLyAdverb) && LemmaIs(i - 1, "be") && LemmaInList(i - 2, "<it><it1>") &&
        WordAt(i - 2).Output == 0 &&
        PartOfSpeechIs(ClassIs(i + 1, 0) ? i + 2 : i + 1, kPosVerb))
      Words().MoveWord(i, i - 1);

  for (int i = 0; i + 1 < Words().WordCount(); ++i) {
    if (!FormInList(i, "<English><Dutch>") ||
        !LemmaInList(i + 1, "<painting><paintings><art><arts>") || !IsNounGroupEnd(i + 1))
      continue;
    const bool inside = InNounGroup(i) && GroupEndOf(i) == i + 1;
    if (!inside && IsOneWordNounGroup(i)) Words().DeleteGroup(WordAt(i).GetGroup().GetIndex());
    TCustomWypGrupa& noun = WordAt(i + 1).GetGroup();
    Words().MoveWord(i, i + 2);
    noun.SetLastWord(i + 1);
  }

  // "Give it to me": "Daj mi to", "gave the book to him": "dał mu
  // książkę"; the dative pronoun goes before the object after the verb.
  for (int i = 1; i + 2 < Words().WordCount(); ++i) {
    if (!InPlainNounGroup(i) || !IsNounGroupStart(i) || !PartOfSpeechIs(i - 1, kPosVerb))
      continue;
    const int to = GroupEndOf(i) + 1;
    if (!FormIs(to, "to") || !IsOneWordNounGroup(to + 1) ||
        !FormInList(to + 1, "<me><you><you2><him><her><us><them>") ||
        WordAt(to + 1).GetGroup().Case != kCaseDative)
      continue;
    // The dative needs no preposition: the person is the indirect object.
    Words().DeleteWord(to);
    WordAt(to).GetGroup().SetKind(kKindC);
    Words().MoveWord(to, i);
    // One blank between the moved pronoun and the object after it.
    if (Words().GetSurroundings(i + 1).Before.find(' ') != std::string::npos)
      std::erase(Words().GetSurroundings(i).After, ' ');
    i = to;
  }

  AskTheTime(*this);
  SayTheYear(*this);
  GoToAPlaceByVehicle(*this);
  PlaceTimeAdverbs(*this);
  SayAbsenceWithNieMa(*this);
  PlaceYet(*this);
  PlaceAgain(*this);
  PlaceObjectPronounsBeforeInfinitive(*this);
}

void TWypowiedzenieEn::ArrangeNounModifiers() {
  const bool reorder = Words().Context.Settings().ZmieniajSzykEN;
  for (int g = 0; g < Words().GroupCount(); ++g) {
    TCustomWypGrupa& group = Words().GetGroup(g);
    if (group.GroupType != 0) continue;
    const int f = group.FirstWord, l = group.LastWord;
    const int h = GroupHeadOf(l);
    for (int j = f; j < l; ++j) {
      TWypSlowoEn& w = WordAt(j);
      if (w.HasFeature(kFeatSplitPart) || w.IngMark == 1 || w.IngMark == 3 ||
          TitleBeforeName(*this, j, kTitleOrGivenName))
        w.RemoveFeatures(kModifierMarks);
      if (FormIs(j, "fellow") && PartOfSpeechIs(j + 1, kPosNoun)) {
        w.ForceTranslation("kolega *02");
        w.RemoveFeature(kFeatNounModifier);
        w.AddFeature(kFeatNumberLeftOpen);
        w.TargetNumber = -1;
      }
    }
    for (int j = f; j < l; ++j) {
      const TWypSlowoEn& w = WordAt(j);
      if ((PartOfSpeechIs(j, kPosNoun) || w.IngMark == 2) && PartOfSpeechIs(j + 1, kPosNoun) &&
          !w.HasFeature(kFeatTitleBeforeName) && !w.HasFeature(kFeatGroupHead) &&
          !TitleBeforeName(*this, j, kTitleOrGivenName) &&
          !(IsNounGroupEnd(j + 1) && TextAfterContains(j + 1, "/")))
        AgreeNounModifier(*this, j, f, l, h);
    }
    for (int k = f; k <= l; ++k)
      if (WordAt(k).HasAnyFeature(kModifierMarks) && ClassIn(k, kPossessiveClasses))
        AgreeWithPossessive(*this, f, k);
    if (reorder && !KeepsEnglishOrder(*this, f, l)) MoveModifiersBehindHead(*this, group, f, l, h);
  }
}

void TWypowiedzenieEn::ApplyDashParticiples() {
  for (int i = 0; i + 2 < Words().WordCount(); ++i) {
    if (!HasFeature(i, kFeatFirstCompoundPart) || !IsCompoundStart(i) || CompoundEnd(i) != i + 2 ||
        !FormInList(i + 1, kDashes) || !EdMarkIs(i + 2, 1))
      continue;
    const int b = i + 2;
    const auto row = std::find_if(kDashParticiples.begin(), kDashParticiples.end(),
                                  [&](const TMyslnikEd& R) { return FormIs(b, R.Participle); });
    if (row == kDashParticiples.end()) continue;
    WordAt(b).ForceTranslation(row->Polish);
    WordAt(i).TargetCase = row->Case;
    if (!row->Move) continue;
    WordAt(i).RemoveFeature(kFeatFirstCompoundPart);
    WordAt(b).RemoveFeature(kFeatLastCompoundPart);
    Words().MoveWord(i, b + 1);
    WordAt(i).AddFeature(kFeatFirstCompoundPart);
    WordAt(b).AddFeature(kFeatLastCompoundPart);
    i = b;
  }
}

void TWypowiedzenieEn::ApplyPleaseAllTitles() {
  for (int i = 0; i < Words().WordCount(); ++i) {
    TWypSlowoEn& w = WordAt(i);
    if (w.HasFeature(kFeatAdverbReading) && !w.HasFeature(kFeatForcedTranslation))
      w.SelectMeaningOfClass(kPrepositionClass, false);
    if (w.Tense == kTenseImperative) {
      // Back over adverbs, "please" itself being one.
      int p = (HasVerbLink(i) ? FindLinkedAuxiliary(i) : i) - 1;
      while (PartOfSpeechIs(p, kPosAdverb) && !FormInListAtStart(p, "<please>")) --p;
      if (FormInListAtStart(p, "<please>")) w.AddFeature(kFeatImperativeAfterPlease);
    }
    if (FormInListAtStart(i, "<all><all2>") && PartOfSpeechIs(i, kPosDeterminer) &&
        InNounGroup(i) && !IsNounGroupEnd(i) && w.GetGroup().TargetNumber < kPlural)
      w.ForceTranslation("cały *8"_cp1250);
    NoteSurname(*this, i);
    if (i == 0 && FormInListAtStart(0, "<however>") && FormIs(1, ",")) WordAt(1).Output = 0;
    if (i > 0 && !FormIs(i - 1, ",")) {
      std::string first;
      w.GetFirstTranslation(false, first);
      if (first == "jak również"_cp1250) w.AddTextBefore(", ");
    }
  }
}

}  // namespace zendra
