// Passes 15 to 17 of the English analysis, right after the nominal groups
// are built: words whose class depends on the group around them or after
// them (nouns after "that", weekday groups, adverb / adjective / preposition
// / conjunction words, combined noun-or-verb words beside nominal groups).
#include <string>
#include <string_view>

#include "analysis_en/utterance_en.h"
#include "analysis_en/word_lists_en.h"
#include "dictionaries/dictionary_set.h"
#include "foundation/text_literal.h"
#include "utterance/feature_catalogue.h"

namespace zendra {
namespace {

constexpr std::string_view kEmDashForms = "<-><\x97>";

// --- MarkThatKindAndWeekdays ---
constexpr std::string_view kNounsAfterThat = "<kind><precedent><capital>";
constexpr TWordClassSet kNounsBeforeWeekday = {1, 15, 41, 60, 61, 62, 65, 66};

// --- ResolveAdverbialWords ---
constexpr std::string_view kPlaceForms =
    "<back><home><wrong><weekly><underground><right><monthly><deep><north><east><west><south>"
    "<inland><North><East><West><South><Inland><north-east><south-east><north-west><south-west>"
    "<northeast><southeast><northwest><southwest><North-East><South-East><North-West>"
    "<South-West><Northeast><Southeast><Northwest><Southwest>";
// Classes of the word before that make "forward", "close" and "near"
// adjectives (articles, determiners, verbs; with 90 also prepositions).
constexpr TWordClassSet kAdjectiveContext = {31,  32,  33,  34,  35,  36,  37,  38, 39, 40,
                                             41,  42,  43,  44,  45,  46,  47,  48, 49, 80,
                                             104, 105, 116, 117, 122, 123, 127, 128};
constexpr TWordClassSet kAdjectiveContext2 = kAdjectiveContext | TWordClassSet{90};
constexpr std::string_view kOwnAfter = "<I><you1><thou><we><they>";
constexpr std::string_view kProvidedVerbLemmas = "<be><have>";
constexpr std::string_view kProvidedVerbPrepositions = "<for><with><by>";
constexpr std::string_view kForwardObjects = "<us><me><him><it><them>";
constexpr std::string_view kForwardModals = "<will><would><can><could>";
// The repeated items belong to the list.
constexpr std::string_view kCloseVerbBefore =
    "<to><in order to><as to><so as to><do><does><did><will><would><shall><should><must><can>"
    "<cannot><may><might><ought><dare><to><in order to><I><we><they><you1><thou>";
constexpr std::string_view kOperatorsBeforeYouClose =
    "<do><did><will><would><shall><should><must><can><could><may><might>";
constexpr TWordClassSet kAdverbAfterBe = {41, 51, 53};
constexpr std::string_view kForSubjects = "<I><he><she><we><they>";

constexpr TPartOfSpeechSet kVerbMask = PartOfSpeechBit(kPosVerb);
constexpr TPartOfSpeechSet kNounOrAdjective =
    PartOfSpeechBit(kPosNoun) | PartOfSpeechBit(kPosAdjective);
constexpr TPartOfSpeechSet kAdjectiveOrAdverb =
    PartOfSpeechBit(kPosAdjective) | PartOfSpeechBit(kPosAdverb);

TWordClassSet ReadingSet(const TWypSlowoEn& Word) {
  return Word.Meanings.GetClassSetByWeight(true, false);
}

// "provided1" before a subject pronoun, "provided2" otherwise.
void GiveProvidedForm(TWypowiedzenieEn& U, int I) {
  U.WordAt(I).SetForm(U.FormInList(I + 1, kSubjectPronounForms) ? "provided1" : "provided2");
}

void ResolveProvided(TWypowiedzenieEn& U, int I) {
  TWypSlowoEn& word = U.WordAt(I);
  const int c = U.SkipNotAndAdverbs(I - 1, true);
  if (U.LemmaInList(c, kProvidedVerbLemmas) || U.FormInList(I + 1, kProvidedVerbPrepositions)) {
    word.SelectMeaningOfPartOfSpeech(kPosVerb);
  } else if (U.InNounGroup(I + 1) && U.IsConjugatedVerb(U.SkipPlainNounGroups(I + 1))) {
    word.SelectMeaningOfPartOfSpeech(kPosConjunction);
  } else {
    GiveProvidedForm(U, I);
  }
}

void ResolveForward(TWypowiedzenieEn& U, int I) {
  TWypSlowoEn& word = U.WordAt(I);
  if (U.ClassIn(I - 1, kAdjectiveContext))
    word.SelectMeaningOfPartOfSpeech(kPosAdjective);
  else if (U.FormInList(I + 1, kForwardObjects) || U.FormIs(I - 1, "to") ||
           U.FormInList(U.SkipNotAndAdverbs(I - 1, true), kForwardModals))
    word.SelectMeaningOfPartOfSpeech(kPosVerb);
  else
    word.SelectMeaningOfPartOfSpeech(kPosAdverb);
}

void ResolveClose(TWypowiedzenieEn& U, int I) {
  TWypSlowoEn& word = U.WordAt(I);
  const int before = U.SkipNotAndAdverbs(I - 1, true);
  // The verb words first: "to", a modal or a subject pronoun of their own
  // classes would read as the adjective context ("to close", "will close").
  // "Could you close the door?", "You close the door": "you" is not told from
  // its object form yet.
  const bool youAfterOperator =
      U.FormIs(before, "you") && (before == 0 || U.FormInList(before - 1, kOperatorsBeforeYouClose));
  if (U.FormInList(before, kCloseVerbBefore) || U.VerbAfterInvertedSubject(I) || youAfterOperator)
    word.SelectMeaningOfPartOfSpeech(kPosVerb);
  else if (U.ClassIn(I - 1, kAdjectiveContext2))
    word.SelectMeaningOfPartOfSpeech(kPosAdjective);
  else if (U.PartOfSpeechIs(I + 1, kPosNoun))
    word.SelectMeaningOfPartOfSpeech(kPosAdjective);
  else if ((I == 0 || U.FormInListAtStart(before, "<please>")) && !U.FormIs(I + 1, "to"))
    word.SelectMeaningOfPartOfSpeech(kPosVerb);  // the imperative
  else
    word.SelectMeaningOfPartOfSpeech(kPosAdverb);
}

void ResolveNear(TWypowiedzenieEn& U, int I) {
  TWypSlowoEn& word = U.WordAt(I);
  if (U.ClassIn(I - 1, kAdjectiveContext)) {
    word.SelectMeaningOfPartOfSpeech(kPosAdjective);
  } else if (U.ClassIn(I + 1, kGroupStartClasses)) {
    word.SelectMeaningOfPartOfSpeech(kPosPreposition);
    word.SetClass(90);
  } else {
    word.SelectMeaningOfPartOfSpeech(kPosAdverb);
  }
}

// A class-27 word (an adjective or an adverb by its place): 21 joins the
// nominal group after it, 99 leaves its own.
void ResolveAdjectiveOrAdverb(TWypowiedzenieEn& U, int I) {
  TWypSlowoEn& word = U.WordAt(I);
  int cls = 99;
  if (word.Form == "first") {
    if ((U.PartOfSpeechIs(U.GroupHeadOf(I), kPosNoun) &&
         U.PartOfSpeechIn(I + 1, kNounOrAdjective)) ||
        U.PartOfSpeechIs(I - 1, kPosDeterminer) || U.FormInList(I + 1, kEmDashForms))
      cls = 21;
  } else if (U.PartOfSpeechIs(I + 1, kPosNoun)) {
    cls = 21;
  } else if (U.FormInList(U.ScanToPartOfSpeech(I - 1, kVerbMask, true), kBeForms)) {
    if (word.Form == "round")
      cls = 21;
    else if (word.Form == "outside" || U.ClassIn(I + 1, kAdverbAfterBe) ||
             U.PartOfSpeechIn(I + 1, kAdjectiveOrAdverb))
      cls = 99;
    else
      cls = 21;
  }
  word.SetClass(cls);
  if (cls == 21) {
    U.AttachAdjectiveToNounGroup(I);
  } else {
    U.RemoveWordFromNounGroup(I);
    U.DetachAdverbFromNounGroup(I);
  }
  word.GroupingMark = false;
}

// The label a conjunction-used word gives the verb after its group, and its
// own label when the word two after the group's last one is prepositional.
struct TConjunctionLabels {
  std::string_view verb, word;
};
constexpr TConjunctionLabels kConjunctionOrPrepositionLabels = {"[ED_poPKD]", "[PKD_GN_GNP_V]"};
constexpr TConjunctionLabels kPrepositionConjunctionLabels = {"[ED_poPK]", "[PK_GN_GNP_V]"};

constexpr std::string_view kTimeConjunctionForms = "<before><after><until><till>";
constexpr std::string_view kObjectPronounForms = "<me><him><her2><us><them><you2><it2>";
// A finite verb: a base or -s form, or a past.
constexpr TWordClassSet kFiniteVerbClasses = {31, 32, 51, 52};

// Word I becomes the conjunction (91), the group of I + 1 a subject (kind 6).
void ReadAsConjunction(TWypowiedzenieEn& U, int I, int Verb, const TConjunctionLabels& Labels) {
  U.WordAt(I).SetClass(91);
  TCustomWypGrupa& group = U.WordAt(I + 1).GetGroup();
  group.SetKind(kKindS);
  if (U.ClassIn(Verb, {51, 52, 53})) U.WordAt(Verb).AddRuleTag(Labels.verb);
  if (U.InPrepositionalGroup(group.LastWord + 2)) U.WordAt(I).AddRuleTag(Labels.word);
}

// Word I becomes the preposition (90), the group of I + 1, if any,
// prepositional.
void ReadAsPreposition(TWypowiedzenieEn& U, int I) {
  U.WordAt(I).SetClass(90);
  if (U.InNounGroup(I + 1)) U.WordAt(I + 1).GetGroup().SetKind(kKindP);
}

// The first word after the nominal group of word I past adverbial phrases
// (and adverbs, with SkipAdverbsToo).
int VerbAfterGroup(TWypowiedzenieEn& U, int I, bool SkipAdverbsToo) {
  return U.SkipAdverbialPhrases(U.GroupEndOf(I) + 1, false, false, SkipAdverbsToo);
}

// A word that is a preposition, a conjunction or an adverb (class 96).
void ResolvePrepositionConjunctionAdverb(TWypowiedzenieEn& U, int I) {
  if (!U.InNounGroup(I + 1)) {
    U.WordAt(I).SetClass(99);
    return;
  }
  const int v = VerbAfterGroup(U, I + 1, true);
  if (!U.PartOfSpeechIs(v, kPosVerb) || U.ClassIs(v, 41) ||
      (U.FormIs(v - 1, "being") && U.ClassIn(v, kParticipleClasses)))
    ReadAsPreposition(U, I);
  else
    ReadAsConjunction(U, I, v, kConjunctionOrPrepositionLabels);
}

// A preposition or adverb (reading set {90, 99}).
void ResolvePrepositionOrAdverb(TWypowiedzenieEn& U, int I) {
  TWypSlowoEn& word = U.WordAt(I);
  const bool next = U.InNounGroup(I + 1);
  if (!U.ClassIs(I - 1, 90) || U.AfterPhrasalVerbParticle(I)) {
    if (!next) {
      word.SetClass(99);
      return;
    }
    word.SetClass(90);
    TCustomWypGrupa& group = U.WordAt(I + 1).GetGroup();
    const int first = group.FirstWord;
    if (first <= I) {
      group.SetFirstWord(I + 1);
      if (first < I) {
        TCustomWypSlowa& words = U.Words();
        words.GetGroup(words.AddGroup(first, 0)).SetLastWord(I - 1);
      }
    }
    group.SetKind(kKindP);
    return;
  }
  // After a preposition and no phrasal verb: the adverb, which opens the
  // group after it.
  word.SelectMeaningOfClass({99}, false);
  word.AddFeature(kFeatAdverbReading);
  if (next) {
    if (U.InNounGroup(I) && U.GroupEndOf(I) != U.GroupEndOf(I + 1)) U.TakeOutOfNounGroup(I);
    if (!U.InGroup(I)) U.WordAt(I + 1).GetGroup().SetFirstWord(I);
  }
}

// A preposition or conjunction (class 95).
void ResolvePrepositionOrConjunction(TWypowiedzenieEn& U, int I) {
  const bool next = U.InNounGroup(I + 1);
  const int v = next ? VerbAfterGroup(U, I + 1, false) : -1;
  if (U.FormIs(I, "for")) {
    if (U.FormInList(I + 1, kForSubjects) || (I == 0 && U.FormIs(1, ","))) {
      U.WordAt(I).SetClass(91);
    } else if ((U.AfterDoubleDash || U.FormIs(I - 1, ",")) && next &&
               U.PartOfSpeechIs(v, kPosVerb) && !U.ClassIn(v, {41, 51, 52, 53})) {
      ReadAsConjunction(U, I, v, kPrepositionConjunctionLabels);
    } else {
      ReadAsPreposition(U, I);
    }
  } else if (next && U.PartOfSpeechIs(v, kPosVerb) && !U.ClassIs(v, 41)) {
    ReadAsConjunction(U, I, v, kPrepositionConjunctionLabels);
  } else if (next) {
    ReadAsPreposition(U, I);
  } else {
    U.WordAt(I).SetClass(91);
  }
}

// "before", "after", "until" read as prepositions: before a subject and
// its finite verb they open a clause (*Before you leave*: "Zanim
// wyjdziesz", *Wait until he comes*: "Poczekaj, aż on przyjdzie").
bool ResolveTimeConjunction(TWypowiedzenieEn& U, int I) {
  if (!U.FormInList(I, kTimeConjunctionForms) || !U.ClassIn(I, {90, 96}) ||
      !U.InNounGroup(I + 1) || U.GroupStartOf(I + 1) != I + 1 ||
      U.FormInList(U.GroupEndOf(I + 1), kObjectPronounForms))
    return false;
  const int v = VerbAfterGroup(U, I + 1, true);
  if (!U.PartOfSpeechIs(v, kPosVerb) || !U.ClassIn(v, kFiniteVerbClasses)) return false;
  ReadAsConjunction(U, I, v,
                    U.ClassIs(I, 96) ? kConjunctionOrPrepositionLabels
                                     : kPrepositionConjunctionLabels);
  TWypSlowoEn& word = U.WordAt(I);
  // The dictionary may hold no conjunction of the word: the text is fixed.
  word.FixedText = U.FormIs(I, "before") ? "zanim" : U.FormIs(I, "after") ? "gdy" : "aż"_cp1250;
  return true;
}

// The phase-2 rules of ResolveAdverbialWords: the first that matches.
void ApplyAdverbialRule(TWypowiedzenieEn& U, int I) {
  TWypSlowoEn& word = U.WordAt(I);
  const std::string& form = word.Form;
  const TWordClassSet readings = ReadingSet(word);
  if (ResolveTimeConjunction(U, I)) return;
  if (U.FormInList(I, kPlaceForms) && !U.InNounGroup(I)) {
    word.SetClass(99);
  } else if (U.FormInList(I, "<above><below>") && U.InNounGroup(I)) {
    word.SetClass(21);
  } else if (form == "own") {
    if (U.FormInList(I - 1, kOwnAfter)) word.SetForm("own2");
  } else if (form == "provided") {
    ResolveProvided(U, I);
  } else if (form == "forward") {
    ResolveForward(U, I);
  } else if (form == "close") {
    ResolveClose(U, I);
  } else if (form == "near") {
    ResolveNear(U, I);
  } else if (word.ClassCode == 3) {
    const bool nounNext =
        U.PartOfSpeechIs(I + 1, kPosNoun) || (U.PartOfSpeechIs(I + 1, kPosSeveral) &&
                                              U.WordAt(I + 1).DictionaryPartOfSpeech() == kPosNoun);
    word.SetClass(nounNext ? 22 : 1);
    word.GroupingMark = false;
  } else if (word.ClassCode == 27 || (word.GroupingMark && word.SavedClass == 27)) {
    ResolveAdjectiveOrAdverb(U, I);
  } else if (word.ClassCode == 96 || readings == TWordClassSet{90, 91, 99} || form == "after") {
    ResolvePrepositionConjunctionAdverb(U, I);
  } else if ((readings == TWordClassSet{90, 99} || U.FormInList(I, "<off><over>")) &&
             (word.ClassCode != 99 || U.FormInList(I, "<athwart><across>"))) {
    ResolvePrepositionOrAdverb(U, I);
  } else if (word.ClassCode == 95) {
    ResolvePrepositionOrConjunction(U, I);
  } else if (word.ClassCode == 21 && readings.Contains(99) && U.IsAdverbAfterFullVerb(I)) {
    word.SelectMeaningOfPartOfSpeech(kPosAdverb);
    U.RemoveWordFromNounGroup(I);
    U.DetachAdverbFromNounGroup(I);
  }
}

void ResolveAbout(TWypowiedzenieEn& U, int I) {
  TWypSlowoEn& word = U.WordAt(I);
  // *about twenty*, *about a hundred*: an amount.
  if (U.IsCardinalNumeral(I + 1) ||
      (U.FormInList(I + 1, "<a><an>") && U.FormInList(I + 2, "<hundred><thousand><million>"))) {
    word.ForceTranslation("około $2"_cp1250);
  } else if (U.PartOfSpeechIs(I - 1, kPosPreposition)) {
    word.ForceTranslation("około"_cp1250);
  } else if (U.PartOfSpeechIs(I, kPosPreposition) &&
             (U.HasFeature(I + 1, kFeatNumber) ||
              (U.PartOfSpeechIs(I + 1, kPosDeterminer) &&
               U.WordAt(I + 1).Meanings.FindSubrecordCode(kPosDeterminer) == "55"))) {
    word.SetForm("about2");
  }
}

// --- ResolveCombinedWordsInGroups ---
constexpr TWordClassSet kCheckedVerbClasses = {4, 10, 11, 12, 17};
constexpr std::string_view kAndOr = "<and><or><&>";
constexpr std::string_view kPerceptionLemmas = "<see><hear><feel><have1><help><let>";
constexpr TWordClassSet kBeforeDashNoun = {1, 3, 21, 22, 28, 29, 41, 51, 53};

int NounClassOf(int Class) {
  return NarrowClassToPartOfSpeech(static_cast<TWordClass>(Class), kPosNoun, kLangEnglish);
}
int VerbClassOf(int Class) {
  return NarrowClassToPartOfSpeech(static_cast<TWordClass>(Class), kPosVerb, kLangEnglish);
}

// "[RC_NIEPASUJE]" on a combined word whose verb class no word before it
// carries (nor, for the third person and the base form, an auxiliary of it).
void CheckVerbClassBefore(TWypowiedzenieEn& U, int I) {
  const int d = VerbClassOf(U.WordAt(I).ClassCode);
  std::string_view auxiliaries;
  if (d == 32) auxiliaries = "<has><is><does>";
  if (d == 31) auxiliaries = "<am><are><have><do>";
  for (int j = I - 1; j >= 0; --j)
    if (U.ClassIs(j, d) || (!auxiliaries.empty() && U.FormInList(j, auxiliaries))) return;
  U.WordAt(I).AddRuleTag("[RC_NIEPASUJE]");
}

// Word I joins the nominal group of word B as its last word (when B is in
// one), takes the noun class of its saved class and heads the group.
void JoinAsHead(TWypowiedzenieEn& U, int I, int B) {
  if (U.InNounGroup(B) && U.GroupEndOf(B) != U.GroupEndOf(I)) {
    // Out of a group of its own first, so that the groups stay apart.
    if (U.InNounGroup(I) && U.GroupStartOf(I) == I) U.TakeOutOfNounGroup(I);
    if (!U.InGroup(I) && U.GroupEndOf(B) == I - 1) U.WordAt(B).GetGroup().SetLastWord(I);
  }
  TWypSlowoEn& word = U.WordAt(I);
  word.SetClass(NounClassOf(word.SavedClass));
  U.SetGroupHead(I, true);
}

// The verb before the nominal group of B that makes a combined word after
// B its noun; -1 when a plain nominal group, a conjunction or "," comes
// first.
int VerbBeforeGroup(TWypowiedzenieEn& U, int B) {
  for (int j = U.GroupStartOf(B) - 1; U.IsWordIndex(j); --j) {
    if (U.InPlainNounGroup(j) || U.PartOfSpeechIs(j, kPosConjunction) || U.FormIs(j, ","))
      return -1;
    TWypSlowoEn& w = U.WordAt(j);
    if (!U.PartOfSpeechIs(j, kPosVerb) || w.Infinitive != 0 || w.ClassCode == 41 ||
        w.ClassCode == 53)
      continue;
    if (w.ClassCode == 51 && U.ResolveEdForm(j, true) <= 50) continue;
    return j;
  }
  return -1;
}

// After a noun B of class 1: a combined word of saved class 4 or 17 leaves
// the group after a perception verb, else heads B's group when a verb
// stands before it.
void ResolveAfterNoun(TWypowiedzenieEn& U, int I) {
  const int b = I - 1;
  TWypSlowoEn& word = U.WordAt(I);
  U.WordAt(b).AddRuleTag(word.SavedClass == 4 ? "[1+4]" : "[1+17]");
  const int e = U.SkipNotAndAdverbs(U.GroupStartOf(b) - 1, true);
  if (U.LemmaInList(e, kPerceptionLemmas) ||
      (U.PartOfSpeechIs(I, kPosVerb) && U.LemmaInList(e, "<say><tell>"))) {
    U.TakeOutOfNounGroup(I);
    word.SetClass(VerbClassOf(word.SavedClass));
    return;
  }
  // "Is the shop open?": after the subject of an inverted linking verb the
  // complement, not the head of the subject.
  if (U.PartOfSpeechIs(e, kPosVerb) && U.LemmaInList(e, kLinkingVerbLemmas) &&
      word.HasMeaningOfPartOfSpeech(kPosAdjective)) {
    U.TakeOutOfNounGroup(I);
    word.SelectMeaningOfPartOfSpeech(kPosAdjective);
    if (!U.InGroup(I)) {
      U.Words().AddGroup(I, 0);
      U.SetGroupHead(I, false);
    }
    return;
  }
  if (VerbBeforeGroup(U, b) >= 0) {
    JoinAsHead(U, I, b);
    return;
  }
  if (U.InPrepositionalGroup(b)) {
    for (int j = I + 1; U.IsWordIndex(j); ++j) {
      if (U.PartOfSpeechIs(j, kPosConjunction) || U.FormIs(j, ",") || U.InPlainNounGroup(j)) break;
      if (U.PartOfSpeechIs(j, kPosVerb) && U.WordAt(j).Infinitive == 0) {
        U.WordAt(b).AddRuleTag("[JEST_CZAS_BEZ_GNB]");
        break;
      }
    }
  }
  if (!U.InPrepositionalGroup(I + 2)) return;
  const int verb = U.SkipAdverbs(U.GroupEndOf(I + 2) + 1);
  if (!U.IsConjugatedVerb(verb)) return;
  for (int j = I + 2; j <= verb; ++j)
    if (U.PartOfSpeechIs(j, kPosSeveral)) return;
  JoinAsHead(U, I, b);
}

// "[17+17_SPRAWDZIĆ!!!]": of two plural noun-or-verb words after a singular
// subject, the first is the verb and the second the noun.
void ResolveTwoPluralWords(TWypowiedzenieEn& U, int I) {
  const int b = I - 1;
  const int start = U.PlainNounGroupStartFrom(b, true);
  if (!U.IsWordIndex(start)) return;
  TCustomWypGrupa& group = U.WordAt(start).GetGroup();
  const bool reachesI = group.LastWord >= I;
  if ((reachesI || group.Number > 1) && (!reachesI || U.ClassIn(b, {15, 17}))) return;
  if (reachesI) {
    group.SetLastWord(b);
    U.SetGroupHead(b, true);
  }
  U.WordAt(I).SetClass(32);
  U.WordAt(I + 1).SetClass(15);
  // The noun needs a group of its own, or no later pass takes it as the object.
  if (!U.InGroup(I + 1)) {
    U.Words().AddGroup(I + 1, 0);
    U.SetGroupHead(I + 1, false);
  }
  U.WordAt(I).AddRuleTag("[17+17_SPRAWDZIĆ!!!]"_cp1250);
}

void ApplyCombinedWordRule(TWypowiedzenieEn& U, int I) {
  const int b = I - 1, a = I + 1;
  TWypSlowoEn& word = U.WordAt(I);
  const int cls = word.ClassCode;
  if ((cls == 4 || cls == 17) && U.ClassIn(a, {1, 15}) &&
      U.FormInList(I + 2, kAuxiliaryAndModalForms)) {
    word.AddRuleTag("[SUBST_POSS1]");
  } else if (cls == 17 && U.FormInList(b, kAndOr) && U.GroupHeadIsNominal(b - 1) &&
             U.PartOfSpeechIs(b - 1, kPosNoun) &&
             !U.ClassIn(U.ScanToVerbLike(b - 1, true), {17, 32}) &&
             U.FindVerbLikeInClause(I) >= 0) {
    word.SetClass(15);
    word.AddRuleTag("[15_PO_AO]");
    if (!U.InGroup(I)) {
      U.Words().AddGroup(I, 0);
      U.SetGroupHead(I, false);
    }
  } else if ((cls == 4 || cls == 5 || cls == 6 || cls == 17) && U.FormIs(b, "and")) {
    word.AddRuleTag(U.FormIs(a, "of") ? "[AND_SV_OF]" : "[AND_SV]");
  } else if (U.ClassIs(b, 1) && U.SavedClassIs(b, 0) &&
             (word.SavedClass == 4 || word.SavedClass == 17)) {
    ResolveAfterNoun(U, I);
  } else if (cls == 4 && U.FormInList(b, kEmDashForms) && U.ClassIn(b - 1, kBeforeDashNoun)) {
    word.SetClass(NounClassOf(word.SavedClass));
    word.AddRuleTag("[1/3_MYŚLNIK_4]"_cp1250);
  } else if (U.PartOfSpeechIs(I, kPosSeveral) && U.MayBePartOfSpeech(I, kPosNoun) &&
             U.FormInList(b, kAndOr) && U.PartOfSpeechIs(b - 1, kPosNoun) &&
             !U.IsWordIndex(U.ScanToVerb(I - 1, true, true))) {
    word.SelectMeaningOfPartOfSpeech(kPosNoun);
  } else if (cls == 17 && U.ClassIs(a, 17)) {
    ResolveTwoPluralWords(U, I);
  }
}

}  // namespace

bool TWypowiedzenieEn::AfterPhrasalVerbParticle(int I) {
  int index = 0;
  return ClassIs(I - 1, 90) && ClassIn(I - 2, kParticipleClasses) &&
         TransMainDictionary().FindHeadword(WordAt(I - 2).Lemma + " " + WordAt(I - 1).Form, index);
}

void TWypowiedzenieEn::MarkThatKindAndWeekdays() {
  for (int i = 0; i < WordList_.WordCount(); ++i) {
    if (IsNounGroupEnd(i) && FormInList(i, kNounsAfterThat) && FormIs(i - 1, "that")) {
      WordAt(i).SetClass(1);
    } else if (IsOneWordNounGroup(i) && LemmaInCategory(i, "weekday$") && InNounGroup(i - 1) &&
               ClassIn(i - 1, kNounsBeforeWeekday)) {
      WordAt(i).GetGroup().SetKind(kKindWeekday);
    }
  }
}

void TWypowiedzenieEn::ResolveAdverbialWords() {
  NarrowCombinedWordsForGrouping();
  for (int i = 0; i < WordList_.WordCount(); ++i) {
    ApplyAdverbialRule(*this, i);
    if (FormIs(i, "about")) ResolveAbout(*this, i);
  }
  RestoreCombinedWords();
}

void TWypowiedzenieEn::ResolveCombinedWordsInGroups() {
  for (int i = 0; i < WordList_.WordCount(); ++i) {
    TWypSlowoEn& word = WordAt(i);
    if (word.Form == "last") {
      if (FormInList(i - 1, kInfinitiveMarkerForms) && (!InNounGroup(i) || IsOneWordNounGroup(i)) &&
          IsVerbWord(SkipNotAndAdverbs(i - 2, true))) {
        word.SelectMeaningOfClass({31}, false);
        if (IsOneWordNounGroup(i)) Words().DeleteGroup(word.GetGroup().GetIndex());
      }
    } else if (kCheckedVerbClasses.Contains(word.ClassCode)) {
      CheckVerbClassBefore(*this, i);
    }
    ApplyCombinedWordRule(*this, i);
  }
}

}  // namespace zendra
