// The nominal groups of a Polish utterance: grown over words that agree in
// case, the future "będę" + verb groups, the sense of a preposition by its
// group's case, the cases of ungoverned groups, numerals with their counted
// nouns, "ago" groups and adjective-noun dictionary terms.
#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>

#include "analysis_pl/polish_classes.h"
#include "analysis_pl/polish_word_lists.h"
#include "analysis_pl/utterance_pl.h"
#include "dictionaries/dictionary_set.h"
#include "foundation/letter_case.h"
#include "foundation/string_toolkit.h"
#include "foundation/text_literal.h"
#include "foundation/word_classes.h"
#include "generation/polish_inflection.h"
#include "utterance/entry_readings.h"
#include "utterance/feature_catalogue.h"

namespace zendra {

// Each row ties a form of the auxiliary to the verb classes that may complete it and to the class
// the completed verb then takes. Class 100, the infinitive, stands in all six rows; the others
// differ by person and number. "będzie" followed by a verb of class 116 gives 138, while "będę"
// does not accept 116 at all.
const std::array<TBedeRec, 6> FutureAuxiliaries = {{
    {"będę"_cp1250, TWordClassSet{100, 114, 115}, 136},
    {"będziesz"_cp1250, TWordClassSet{100, 114, 115}, 137},
    {"będzie"_cp1250, TWordClassSet{100, 114, 115, 116}, 138},
    {"będziemy"_cp1250, TWordClassSet{100, 121, 122}, 139},
    {"będziecie"_cp1250, TWordClassSet{100, 121, 122}, 140},
    {"będą"_cp1250, TWordClassSet{100, 121, 122}, 141},
}};

// The comparison is exact, so a form written with a capital gets null unless the caller has
// lowered it. The pointer leads into the constant table and stays valid; nobody has to free it.
const TBedeRec* FindFutureAuxiliary(std::string_view Form) {
  for (const TBedeRec& row : FutureAuxiliaries)
    if (row.Form == Form) return &row;
  return nullptr;
}

bool IsFutureAuxiliaryPair(std::string_view Form, int ClassCode) {
  const TBedeRec* row = FindFutureAuxiliary(Form);
  return row && row->Following.Contains(ClassCode);
}

namespace {

constexpr std::string_view kAgoWords = "<temu><nazad><tomu nazad>";
// The starting set for narrowing by agreement: the digits are the singular cases, the letters A to
// F the plural ones.
constexpr std::string_view kAllCases = "1234567ABCDEF";

constexpr int kFeatPrefixed = 58;  // a word joined to the next one
constexpr int kFeatMonth = 24;
constexpr int kFeatJoinedFuture = 17;  // a verb joined to its future auxiliary

constexpr int kFlagHasNounGroup = 3;
// ResolveByly in particles.cpp tests this same flag as a bare 5, so the two must be changed
// together.
constexpr int kFlagHasNoun = 5;
constexpr int kFlagQuantity = 9;
constexpr int kFlagAgreesBeforeComma = 20;
constexpr int kKindAgo = 46;

// Class 76 is left out of the ranges. Participles are not here either: BuildNominalGroups adds
// them in its own test.
constexpr TWordClassSet kGroupStartClasses = TWordClassSet::Range(1, 75) |
                                             TWordClassSet::Range(77, 99) | kPlVerbalNounClasses |
                                             TWordClassSet{210, 216} |
                                             TWordClassSet::Range(241, 249);
constexpr TWordClassSet kPronounClasses{210, 216};
constexpr TWordClassSet kLastModifierClasses = TWordClassSet::Range(65, 67) |
                                               kPlAdjectiveClasses | kPronounClasses |
                                               TWordClassSet::Range(241, 249);

bool IsPluralCase(char c) { return c >= 'A' && c <= 'F'; }
// Looks at the first code alone, so the order within a set matters: "ABD" counts as plural, "2AD"
// does not.
bool BeginsPlural(std::string_view Cases) { return !Cases.empty() && IsPluralCase(Cases[0]); }

}  // namespace

// ---- Growing a nominal group ----

int TWypowiedzeniePl::GrowNominalGroup(int S) {
  // The group starts as the single word S, is stretched over words that agree with it, and then
  // gets its cases, number and gender from its noun or, without one, from a pronoun or its last
  // modifier. The result is the index of the last word taken, from which BuildNominalGroups goes
  // on.
  TCustomWypSlowa& words = Words();
  const int index = words.AddGroup(S, 0);
  if (index < 0) return S;
  TCustomWypGrupa& group = words.GetGroup(index);
  const TWordClassSet adjectiveLike = kPlAdjectiveClasses | ParticipleClasses;
  const auto isAdjectiveLike = [&](int J) { return ClassIn(J, adjectiveLike); };
  const auto isModifierLike = [&](int J) { return ClassIn(J, adjectiveLike | kPronounClasses); };
  const auto isAdverb = [&](int J) { return PartOfSpeechIs(J, kPosAdverb); };
  const auto isCoordinator = [&](int J) { return FormInList(J, kPlCoordinators); };

  if (ClassIn(S, kPlNounOrVerbalNounClasses)) group.AddFlag(kFlagHasNoun);
  // The index of the head noun, -1 as long as none is found. Agreement after the noun and the
  // group's data are both worked out from it.
  int noun = group.HasFlag(kFlagHasNoun) ? S : -1;
  // The participle after "zostać" is the passive's, never a modifier of the
  // subject behind it: "kiedy został wynaleziony telefon?".
  int auxiliary = S - 1;
  while (auxiliary > 0 && PartOfSpeechIs(auxiliary, kPosAdverb)) --auxiliary;
  const bool passiveParticiple =
      ClassIn(S, PassiveParticipleClasses) && ClassIn(auxiliary, kPlFiniteVerbClasses) &&
      LemmaInList(auxiliary, "<zostać><zostawać>"_cp1250);
  // A word of class 0, a pronoun form or a passive participle stays a group of one word here, but
  // the steps after the loop still apply to it.
  if (!ClassIs(S, 0) && !FormInList(S, kPlPronounForms) && !passiveParticiple) {
    // j reads ahead of the group's end. Modifiers before a noun are passed without moving
    // LastWord, so if no agreeing noun turns up the group stays at S and the words passed are left
    // to start groups of their own.
    for (int j = HasFeature(S + 1, kFeatPrefixed) ? S + 2 : S + 1; IsWordIndex(j);) {
      if (InGroup(j)) break;
      std::string cases(kAllCases);
      if (ClassIn(j, kPlNounOrVerbalNounClasses)) {
        // A second noun ends the group. With a noun at 2, an adjective at 3 and another noun at 4,
        // an adjective that agrees with word 4 is given back by setting the end to 2, and can then
        // open the next group.
        if (group.HasFlag(kFlagHasNoun)) {
          // A modifier after the first noun may belong to the next one.
          if (noun < j - 1 && !AgreeingCases(j, j - 1, 1).empty()) group.SetLastWord(noun);
          break;
        }
        // The sets are intersected over all the words back to S, because one case must suit them
        // all at once. If the noun shares "14" with one adjective and "46" with another, "4" is
        // left; if nothing is left, the noun stays outside.
        for (int k = j - 1; k >= S; --k)
          if (!isCoordinator(k) && !isAdverb(k) && !HasFeature(k, kFeatPrefixed))
            cases = IntersectChars(cases, AgreeingCases(j, k, 1));
        if (cases.empty()) break;
        group.SetLastWord(j);
        group.AddFlag(kFlagHasNoun);
        noun = j++;
        continue;
      }
      if (isModifierLike(j)) {
        if (FormInList(j, kPlPronounForms)) break;
        // Before the noun is known there is nothing to agree with. The modifier is checked when
        // the noun arrives and looks back over the words from S.
        if (!group.HasFlag(kFlagHasNoun)) {
          ++j;
          continue;
        }
        // After the noun, the earlier modifiers are compared again together with the new one, so
        // that a later adjective cannot bring in a case the earlier ones exclude.
        for (int k = j - 1; k >= S; --k)
          if (k != noun && !isCoordinator(k) && !isAdverb(k))
            cases = IntersectChars(cases, AgreeingCases(noun, k, 1));
        cases = IntersectChars(cases, AgreeingCases(noun, j, 1));
        if (cases.empty()) break;
        group.SetLastWord(j++);
        continue;
      }
      if (j > S && isModifierLike(j - 1)) {
        if (isCoordinator(j) && isModifierLike(j + 1)) {
          j += 1;
          continue;
        }
        // Coordinators and adverbs are passed only between modifiers. With a modifier at 0, a
        // coordinator at 1, an adverb at 2 and a modifier at 3, j goes from 1 straight to 3; in
        // any other place such a word ends the group.
        if (isCoordinator(j) && isAdverb(j + 1) && isModifierLike(j + 2)) {
          j += 2;
          continue;
        }
        if (isAdverb(j) && isModifierLike(j + 1)) {
          j += 1;
          continue;
        }
      }
      break;
    }
  }
  // The group may now begin before S, which is why the steps below go by FirstWord and not by S.
  if (S > 0 && isAdjectiveLike(S) && isAdverb(S - 1) && !LemmaInList(S - 1, kPlParticleForms))
    group.SetFirstWord(S - 1);
  const int after = group.LastWord + 1;
  // In "1995 r." the year word joins the number and becomes the head, so case, number and gender
  // are taken from it and not from the digits.
  if (HasFeature(group.LastWord, kFeatNumber) && HasFeature(group.LastWord, kFeatDigitsOnly) &&
      !InGroup(after) && (FormIs(after, "r.") || LemmaIs(after, "rok"))) {
    group.SetLastWord(after);
    noun = after;
  }

  // The group's data.
  if (noun >= 0) {
    TWypSlowoPl& head = WordAt(noun);
    group.CaseCodes = head.CaseCodes;
    group.Number = head.Number;
    group.Gender = head.Gender;
    SetGroupHead(noun);
    // The head's cases are cut down to those the other words allow too. Coordinators, adverbs and
    // prefixed words have no say in agreement and would empty the set.
    for (int k = group.FirstWord; k <= group.LastWord; ++k)
      if (k != noun && !isCoordinator(k) && !isAdverb(k) && !HasFeature(k, kFeatPrefixed))
        group.CaseCodes = IntersectChars(group.CaseCodes, AgreeingCases(noun, k, 1));
  } else if (ClassIn(S, kPronounClasses)) {
    group.CaseCodes = WordAt(S).CaseCodes;
    group.Gender = WordAt(S).Gender;
    if (BeginsPlural(group.CaseCodes)) group.Number = 2;
  } else {
    group.CaseCodes.clear();
  }
  const int last = group.LastWord;
  // Reached by a group without noun or pronoun, and also when the agreement above left no case:
  // the last word's own form then decides.
  if (group.CaseCodes.empty() && ClassIn(last, kLastModifierClasses | ParticipleClasses)) {
    group.CaseCodes = ModifierCases(last, WordAt(last).Form, 255, WordAt(last).ClassCode);
    group.Number = BeginsPlural(group.CaseCodes) ? 2 : 1;
  }
  const auto makeQuantity = [&group] {
    group.CaseCodes = "ABD";
    group.Number = 2;
    group.AddFlag(kFlagQuantity);
  };
  const int before = group.FirstWord - 1;
  // The tag list is matched against the whole case string, so "2" or "BD" passes and "12" does
  // not. A quantity word before such a group becomes its first word, and the genitive of the
  // counted noun gives way to "ABD", the cases of the phrase as a whole.
  if (!InGroup(before) && FormInList(before, kPlQuantityWords) &&
      IsInTagList(group.CaseCodes, "<2><24><B><BD>")) {
    group.SetFirstWord(before);
    makeQuantity();
  }
  if (HasFeature(group.LastWord + 1, kFeatPrefixed)) group.SetLastWord(group.LastWord + 1);
  // "wielu aktorów": the virile quantity form is the nominative too ("było
  // wielu aktorów" - "there were many actors").
  if ((group.CaseCodes == "B" || group.CaseCodes == "BD") && group.Gender == 0)
    for (int k = group.FirstWord; k <= group.LastWord; ++k)
      if (ClassIs(k, 66)) {
        makeQuantity();
        break;
      }
  // Must follow all the changes to the cases above, since the number is read off the final set.
  if (BeginsPlural(group.CaseCodes)) group.Number = 2;
  if (group.HasFlag(kFlagHasNoun)) group.AddFlag(kFlagHasNounGroup);
  return group.LastWord;
}

// Makes a verb group for any verb and does more only for a form in FutureAuxiliaries. In "będę
// czytać" the infinitive, class 100, is among those "będę" accepts: it becomes class 136, "będę"
// falls silent, and the group covers both words.
int TWypowiedzeniePl::GroupFutureAuxiliary(int A) {
  TCustomWypSlowa& words = Words();
  const int index = words.AddGroup(A, 1);
  if (index < 0) return A;
  TCustomWypGrupa& group = words.GetGroup(index);
  if (const TBedeRec* row = FindFutureAuxiliary(WordAt(A).Form)) {
    const int v = ScanToClass(A + 1, kPlVerbClasses | ParticipleClasses);
    if (IsWordIndex(v) && ClassIn(v, row->Following)) {
      TWypSlowoPl& verb = WordAt(v);
      // The readings are recoded along with the word's class, and the features are derived after
      // both, from the new class.
      verb.RecodeMeaningClasses(row->Following, row->OwnClass);
      verb.SetClass(row->OwnClass);
      verb.DeriveFirstReadingFeatures(row->OwnClass);
      verb.AddFeature(kFeatJoinedFuture);
      // The verb's new class now carries the future, person and number, so the auxiliary loses its
      // class and is not put out.
      WordAt(A).SetClass(0);
      WordAt(A).Output = 0;
      // With words in between, as in "będę jutro czytać", the verb is recoded but the group stays
      // at the auxiliary, because the words between still have to be grouped by the caller.
      if (v == A + 1 && !InGroup(v)) group.SetLastWord(v);
    }
  }
  return group.LastWord;
}

void TWypowiedzeniePl::BuildNominalGroups() {
  // The max keeps the index from going back, so the loop ends whatever the growing methods return.
  // Participles are tested before verbs and so go to the nominal groups.
  for (int i = 0; i < Words().WordCount(); ++i) {
    if (InGroup(i)) continue;
    if ((ClassIn(i, kGroupStartClasses) || ClassIn(i, ParticipleClasses)) &&
        !FormInList(i, "<-><--><,>"))
      i = std::max(i, GrowNominalGroup(i));
    else if (ClassIn(i, kPlVerbClasses))
      i = std::max(i, GroupFutureAuxiliary(i));
  }
}

// ---- Prepositions and ungoverned groups ----

namespace {

struct TSense {
  std::string_view Form;
  std::string_view Cases;  // given to the preposition when not empty
};

}  // namespace

// Pronouns that pick one or none out of a set named by "z": "żaden z nich" -
// "none of them", "ktoś z was" - "one of you".
struct TPartitivePronoun {
  std::string_view Forms;
  std::string_view English;
};
constexpr TPartitivePronoun kPartitivePronouns[] = {
    {"<żaden><żadna><żadne><żadnego><żadnej><nikt>"_cp1250, "none"},
    {"<ktoś><jeden><jedna><jedno>"_cp1250, "one"},
    {"<każdy><każda><każde>"_cp1250, "each"},
};

// A is the first word of the group and the preposition stands right before it. The cases the group
// can have choose a numbered headword, and the preposition is re-read as that. Where several cases
// fit, the order of the tests decides.
void TWypowiedzeniePl::ChoosePrepositionSense(int A) {
  const int p = A - 1;
  const std::string C = Words().GetWord(A).GetGroup().CaseCodes;
  const auto meets = [&C](std::string_view Cases) { return HaveCommonChar(C, Cases); };
  const TWordClassSet adjectiveLike = kPlAdjectiveClasses | ParticipleClasses;
  const bool modifier = ClassIn(A, adjectiveLike) || ClassIs(A, kPlAdverbClass);
  const bool numeral = PartOfSpeechIs(A, kPosNumeral);
  std::string sense;
  std::string_view cases;
  const auto partitive = [this](int Q) {
    for (const TPartitivePronoun& row : kPartitivePronouns)
      if (FormInList(Q, row.Forms) && (!InGroup(Q) || IsOneWordGroup(Q))) return &row;
    return static_cast<const TPartitivePronoun*>(nullptr);
  };
  if (FormIs(p, "o", true)) {
    // For a group of cases "46" the first test wins and gives "o1". A group with none of the six
    // cases also gets "o1", but the preposition then takes the wider set below.
    sense = meets("6F") ? "o1" : meets("4D") ? "o2" : meets("7A") ? "o3" : "o1";
    if (!meets("6F4D7A")) cases = "467ADF";
  } else if (FormInList(p, "<z><ze>", true)) {
    // The instrumental is tried first, so "25" gives "z1". After that a numeral that can be
    // genitive gives "z4" when alone and "z2" in a longer group, and a numeral that cannot gives
    // "z3".
    if (meets("5E")) sense = "z1";
    else if (numeral && meets("25BE")) sense = meets("2B") && IsOneWordGroup(A) ? "z4" : "z2";
    else if (numeral) sense = "z3";
    else if (meets("2B")) sense = "z2";
    else if (HasFeature(A, kFeatPlainText)) sense = "z5";
    else sense = "z1";
    // "żaden z nich", "nikt z nas": one of a set, "none of them".
    if (partitive(p - 1) && (meets("2B") || FormInList(A, "<nas><was><nich>"))) sense = "z2";
  } else if (FormIs(p, "za", true)) {
    // An adjective alone after "za" says how much: "buty są za małe" -
    // "the shoes are too small".
    if (modifier && IsOneWordGroup(A) && !PartOfSpeechIs(A + 1, kPosNoun) &&
        LemmaInList(FindFiniteVerbInClause(p), "<być>"_cp1250))
      sense = "za5";
    else if (meets("5E")) sense = modifier ? "za2" : "za1";
    else if (meets("4D")) sense = modifier ? "za4" : "za3";
    else if ((ClassIn(A, adjectiveLike | TWordClassSet{210, 216, kPlAdverbClass})) &&
             WordAt(A).Meanings.FindSubrecordCode(kPosDeterminer) != "96")
      sense = "za5";
    else if (meets("2B")) sense = "za6";
    else sense = "za7";
  } else if (FormInList(p, "<po><w><na><we>", true) ||
             FormInList(p, "<pod><nad><przed><między>"_cp1250, true)) {
    const bool locative = FormInList(p, "<po><w><na><we>", true);
    // Lowered so that "Na" at the start of a sentence still leads to the headword "na1".
    const std::string base = LowerCase1250(WordAt(p).Form);
    const std::string_view first = locative ? "6F" : "5E";
    // "na" before a group of case "4" gives "na2"; before "46" it gives "na1", as the locative is
    // asked first. For "pod", "nad", "przed" and "między" the instrumental takes that place.
    sense = base + (meets(first) ? "1" : meets("4D") ? "2" : "1");
    if (!meets(first) && !meets("4D")) cases = locative ? "46DF" : "45DE";
  } else {
    return;
  }
  TWypSlowoPl& preposition = WordAt(p);
  // Copied before SetWordForm overwrites them, to be put back if the sense has no meanings.
  const std::string form = preposition.Form;
  const std::string lemma = preposition.Lemma;
  SetWordForm(p, sense);
  // A sense the dictionaries lack must not reach the output as its name.
  if (preposition.Meanings.Count() == 0) {
    preposition.SetFormText(form);
    preposition.Lemma = lemma;
  }
  if (!cases.empty()) preposition.CaseCodes = std::string(cases);
  if (sense == "z2" && partitive(p - 1)) {
    preposition.FixedText = "of";
    // A question asks about any of them: "czy ktoś z was" - "has any of you".
    const bool any = FormIs(p - 1, "ktoś"_cp1250) && TrailingTextContains("?");
    WordAt(p - 1).FixedText = any ? "any" : std::string(partitive(p - 1)->English);
  }
}

void TWypowiedzeniePl::NarrowUngovernedGroupCases(int A) {
  if (IsAdjectivalGroup(A) && FormIs(A - 1, ",") && ClassIn(A - 2, kPlNounOrVerbalNounClasses)) {
    TCustomWypGrupa& own = Words().GetWord(A).GetGroup();
    TCustomWypGrupa& nounGroup = Words().GetWord(A - 2).GetGroup();
    // The case must suit both groups and the agreement of the adjective with the noun itself. If
    // no case does, both groups are left as they were.
    const std::string common = IntersectChars(IntersectChars(own.CaseCodes, nounGroup.CaseCodes),
                                              AgreeingCases(A - 2, A, 1));
    if (!common.empty() && &own != &nounGroup) {
      own.CaseCodes = common;
      nounGroup.CaseCodes = common;
      own.Gender = nounGroup.Gender;
      own.Number = nounGroup.Number;
      own.AddFlag(kFlagAgreesBeforeComma);
    }
  }
  NarrowUngovernedGroupCasesPl(A);
}

// Chooses a case for a group without a preposition by what stands before it. The sets are compared
// as whole strings, so the order of codes counts. "236A" becomes "2" after another nominal group
// that has cases, as its genitive attribute, but "A" on its own.
void TWypowiedzeniePl::NarrowUngovernedGroupCasesPl(int A) {
  if (!InNounGroup(A)) return;
  TCustomWypGrupa& group = Words().GetWord(A).GetGroup();
  if (group.IsPrepositional()) return;
  // A reference: the assignments below change the group itself.
  std::string& c = group.CaseCodes;
  const bool afterQuantity = FormInList(A - 1, kPlPolishQuantityWords);
  if (FormIs(A - 1, "dzięki"_cp1250) && HaveCommonChar(c, "3C")) {
    c = IntersectChars(c, "3C");
  } else if (InNounGroup(A - 1) && !LemmaInList(GroupStartOf(A - 1), kPlPronounForms) &&
             !Words().GetWord(A - 1).GetGroup().CaseCodes.empty()) {
    // A genitive attribute of the group before (a word of no case, as
    // "kiedyś", takes none).
    if (IsInTagList(c, "<236A><2367ABD><2A><2AD><AD2><24>")) c = "2";
    else if (IsInTagList(c, "<BD><ABD>")) c = "B";
    // "córka pani Smith": a noun in -i after a group in the nominative is
    // its genitive attribute too.
    else if (c == "12367" && HaveCommonChar(Words().GetWord(A - 1).GetGroup().CaseCodes, "1"))
      c = "2";
  } else if (c == "2AD" || c == "AD2") {
    c = "ADX";
  } else if (c == "2367ABD") {
    c = afterQuantity ? "B" : "ADX";
  } else if (c == "236A" || c == "2A") {
    c = "A";
  } else if (c == "BD") {
    // A quantity word before the group calls for the genitive; without one the accusative is
    // taken.
    c = afterQuantity ? "B" : "D";
  } else if (c == "24") {
    c = afterQuantity ? "2" : "4";
  }
  if (BeginsPlural(c)) group.Number = 2;
}

// One pass from left to right. At the start of a group a date is joined first, then the cases are
// settled by the preposition or by the surroundings, so that they are chosen for the whole date
// and not for its day.
void TWypowiedzeniePl::ResolvePrepositions() {
  TCustomWypSlowa& words = Words();
  for (int i = 0; i < words.WordCount(); ++i) {
    if (IsNounGroupStart(i)) {
      // A date: day, month in the genitive, year.
      if (IsOneWordNounGroup(i) && (HasFeature(i, kFeatNumber) || HasFeature(i, kFeatNumberWithDot)) &&
          IsOneWordNounGroup(i + 1) && HasFeature(i + 1, kFeatMonth) && GroupCaseIn(i + 1, "2")) {
        // The day's own group goes before the month's is stretched back over it, so that the word
        // does not belong to two groups. In "3 maja 1995" the month's group is the one that stays
        // and covers all three words.
        words.DeleteGroup(words.IndexOfGroup(&words.GetWord(i).GetGroup()));
        TCustomWypGrupa& date = words.GetWord(i + 1).GetGroup();
        date.SetFirstWord(i);
        if (IsOneWordNounGroup(i + 2) && HasFeature(i + 2, kFeatNumber) &&
            HasFeature(i + 2, kFeatYear)) {
          words.DeleteGroup(words.IndexOfGroup(&words.GetWord(i + 2).GetGroup()));
          date.SetLastWord(i + 2);
        }
      }
      // Fetched after the joining, since word i may by now belong to the month's group.
      TCustomWypGrupa& group = words.GetWord(i).GetGroup();
      const std::string singular = IntersectChars(group.CaseCodes, "1234567");
      // Nouns of this category lose their plural cases, "1A" becoming "1", unless that would leave
      // them no case at all.
      if (LemmaInCategory(GroupHeadOf(i), "noplur$") && !singular.empty())
        group.CaseCodes = singular;
      if (PartOfSpeechIs(i - 1, kPosPreposition))
        ChoosePrepositionSense(i);
      else
        NarrowUngovernedGroupCases(GroupStartOf(i));
    }
    // "za szybko", "za późno": "too" before an adverb of degree.
    if (FormIs(i, "za", true) && !InGroup(i + 1) && ClassIs(i + 1, kPlAdverbClass) &&
        !PartOfSpeechIs(i + 2, kPosNoun) && !PartOfSpeechIs(i + 2, kPosAdjective))
      SetWordForm(i, "za5");
    // A surname after a first name.
    const TWypSlowoPl& word = WordAt(i);
    TWypSlowoPl& next = WordAt(i + 1);
    // A name of three words is joined in two steps: the patronymic becomes the end of the group,
    // and on the next turn it takes in the surname in the same way.
    if (IsNounGroupEnd(i) && (HasFeature(i, kFeatGivenName) || HasFeature(i, kFeatPatronymic)) &&
        !word.Form.empty() && IsUpperLetter(word.Form[0]) && IsWordIndex(i + 1) &&
        ((!next.Form.empty() && IsUpperLetter(next.Form[0])) || next.FoundCapitalized ||
         next.FoundUpperCase) &&
        (!InGroup(i + 1) || IsOneWordNounGroup(i + 1))) {
      TCustomWypGrupa& group = words.GetWord(i).GetGroup();
      if (InGroup(i + 1)) {
        TCustomWypGrupa& nextGroup = words.GetWord(i + 1).GetGroup();
        // Without a shared case the first name's cases stand, and the words are joined all the
        // same.
        if (HaveCommonChar(group.CaseCodes, nextGroup.CaseCodes))
          group.CaseCodes = IntersectChars(group.CaseCodes, nextGroup.CaseCodes);
        words.DeleteGroup(words.IndexOfGroup(&nextGroup));
      }
      words.GetWord(i).GetGroup().SetLastWord(i + 1);
      // A lower-case lemma shows a common word serving as a surname. It is put out as written,
      // with a capital, and not translated.
      if (!HasFeature(i + 1, kFeatGivenName) && !HasFeature(i + 1, kFeatSurname) &&
          !HasFeature(i + 1, kFeatPatronymic) && !next.Lemma.empty() && IsLowerLetter(next.Lemma[0])) {
        next.FixedText = CapitalizeFirst(next.Form, true);
        next.TargetPreWord.clear();
        next.PreWords.clear();
        next.AddFeature(kFeatSurname);
      }
    }
  }
}

// ---- Numerals, "ago", adjective-noun terms ----

void TWypowiedzeniePl::ApplyNumeralGovernment() {
  TCustomWypSlowa& words = Words();
  for (int i = 0; i < words.WordCount(); ++i) {
    // The numeral must end its group and the next group must allow the genitive plural. The two
    // become one plural group with the noun's gender and the cases "AD": the genitive belonged to
    // the counted noun, not to the whole.
    if (!IsNounGroupEnd(i) || !ClassIn(i, TWordClassSet{65, 66}) || !InNounGroup(i + 1) ||
        !GroupCaseIn(i + 1, "B"))
      continue;
    TCustomWypGrupa& group = words.GetWord(i).GetGroup();
    TCustomWypGrupa& counted = words.GetWord(i + 1).GetGroup();
    if (&group == &counted) continue;
    group.Gender = counted.Gender;
    group.Number = 2;
    group.CaseCodes = "AD";
    // Read before the deletion, because the counted group must not be used after it.
    const int end = counted.LastWord;
    words.DeleteGroup(words.IndexOfGroup(&counted));
    group.SetLastWord(end);
    group.AddFlag(kFlagQuantity);
  }
}

void TWypowiedzeniePl::MarkAgoGroups() {
  for (int i = 0; i < Words().WordCount(); ++i) {
    // "dwa lata temu", and a time noun alone: "miesiąc temu".
    if (!IsNounGroupStart(i) || !GroupKindIs(i, 0) ||
        !(PartOfSpeechIs(i, kPosNumeral) || LemmaInCategory(HeadNounOfGroup(i), "czas$")))
      continue;
    // The word tested is the one after the whole group, so in "dwa lata temu" the numeral and its
    // noun must already be one group for the kind to cover both.
    if (FormInList(GroupEndOf(i) + 1, kAgoWords)) Words().GetWord(i).GetGroup().SetKind(kKindAgo);
  }
}

// Looks up two neighbours of one group as a single headword. When it is found, the noun takes over
// both words and the adjective is deleted.
void TWypowiedzeniePl::JoinAdjectiveNounTerms() {
  TTransSlownikGlowny& main = TransMainDictionary();
  for (int i = 0; i + 1 < Words().WordCount(); ++i) {
    if (!InNounGroup(i) || GroupStartOf(i) != GroupStartOf(i + 1)) continue;
    int n, a;
    if (PartOfSpeechIs(i, kPosNoun) && PartOfSpeechIs(i + 1, kPosAdjective)) {
      n = i;
      a = i + 1;
    } else if (PartOfSpeechIs(i, kPosAdjective) && PartOfSpeechIs(i + 1, kPosNoun)) {
      a = i;
      n = i + 1;
    } else {
      continue;
    }
    TWypSlowoPl& noun = WordAt(n);
    TWypSlowoPl& adjective = WordAt(a);
    int gender = noun.Gender;
    int number = noun.Number;
    const std::string code = noun.Meanings.GetSubrecordCode(0, kPosNoun);
    // The gender and number in the noun's dictionary code go before those of the word in the text,
    // as the phrase is built on the lemma; what the code leaves open stays as it was.
    if (!code.empty()) {
      std::uint8_t g = 0;
      int k = 0;
      GenderAndNumberOfCode(code, kLangPolish, true, g, k);
      if (g != kGenderUnknown) gender = g;
      if (k != 0) number = k;
    }
    const auto inflect = [](const std::string& Entry, int Number, int Gender) {
      std::string form;
      InflectPolish(Entry, 1, Number, Gender, 0, 0, 0, 0, 0, false, false, false, false, form);
      return form;
    };
    const auto phrase = [&](const std::string& Adjective, const std::string& Noun) {
      return a < n ? Adjective + " " + Noun : Noun + " " + Adjective;
    };
    // Headwords hold the adjective in agreement, not as its lemma: with "panna" the lemma "młody"
    // becomes "młoda", and "panna młoda" is looked up. The order of the words is that of the text.
    const std::string adjectiveForm = inflect(adjective.Lemma + " *8", number, gender);
    const std::string p = phrase(adjectiveForm, noun.Lemma);
    std::string p2;
    // A plural phrase is prepared for terms entered in the plural, if both words share a plural
    // case. It is tried last, after the singular phrase and its capitalised form.
    if (number != 2 && HaveCommonChar(IntersectChars(noun.CaseCodes, adjective.CaseCodes), "ABCDEF"))
      p2 = phrase(inflect(adjective.Lemma + " *8", 2, gender),
                  inflect(noun.Lemma + " *" + code, 2, gender));
    int index = -1;
    std::string found = p;
    bool capitalised = false;
    bool ok = main.FindHeadword(found, index);
    if (!ok && (WordAt(i).CapitalFlag != 0 || WordAt(i).FoundCapitalized != 0) && !p.empty() &&
        IsLowerLetter(p[0])) {
      found = CapitalizeFirst(p, false);
      ok = capitalised = main.FindHeadword(found, index);
    }
    if (!ok && !p2.empty()) {
      found = p2;
      ok = main.FindHeadword(found, index);
    }
    if (!ok) continue;
    const TTransSlownikSlowo& entry = main.GetEntry(index);
    if (entry.Subrecords.Count() == 0 || entry.NoPriority) continue;
    const std::string firstCode = FirstSubrecordCode(entry);
    if (entry.Subrecords.Item(0)->Meanings.Count() == 0 ||
        !(firstCode.starts_with("<") || firstCode.starts_with(">")))
      continue;
    // Looking the word up again replaces its class. The one found in the text is put back, so that
    // the joined term keeps the noun's inflection.
    const int keptClass = noun.ClassCode;
    noun.SetFormText(a < n ? adjective.Form + " " + noun.Form : noun.Form + " " + adjective.Form);
    LookUpWordAs(n, found, -1, "");
    noun.SetClass(keptClass);
    if (capitalised) noun.FoundCapitalized = 1;
    // Comes last, since deleting the word shifts the indices. The joined term then stands at i and
    // the loop goes on from i + 1, so a term is not joined with a third word.
    Words().DeleteWord(a);
  }
}

}  // namespace zendra
