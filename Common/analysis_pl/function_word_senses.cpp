// Function words whose reading the neighbouring groups decide: the
// possessive or object "jego", "jej", "ich", "prawie", "panie", "koło" and
// the prepositions that also are adverbs.
#include <string>
#include <string_view>

#include "analysis_pl/polish_classes.h"
#include "analysis_pl/polish_word_lists.h"
#include "analysis_pl/utterance_pl.h"
#include "foundation/string_toolkit.h"
#include "foundation/text_literal.h"

namespace zendra {

namespace {

// Each of these is taken as a preposition only when the nominal group right behind it can be
// genitive; otherwise the word is left as it was read.
constexpr std::string_view kAdverbialPrepositions = "<niedaleko><blisko><wewnątrz>"_cp1250;
// Verbs of giving and telling: someone (dative) gets something (accusative).
constexpr std::string_view kDativeAndObjectVerbs =
    "<dać><dawać><podarować><pokazać><pokazywać><przynieść><przynosić><wysłać><wysyłać><posłać>"
    "<przesłać><pożyczyć><pożyczać><oddać><oddawać><obiecać><obiecywać><powiedzieć><opowiedzieć>"
    "<opowiadać><wyjaśnić><kupić><kupować><sprzedać><sprzedawać><podać><podawać><przekazać>"
    "<wręczyć><zostawić><napisać><polecić><zaproponować><przeczytać><ugotować>"_cp1250;
constexpr TWordClassSet kAddressVerbClasses{106, 122, 135, 141};
constexpr int kKindPrepositional = 4;
constexpr int kDispreferred = 50;

}  // namespace

// Does nothing for a word in no group, so callers need not test first. The group goes as a whole,
// its other words included, and it is looked up by address because deletion wants an index.
void TWypowiedzeniePl::DeleteGroupOf(int I) {
  if (!InGroup(I)) return;
  TCustomWypSlowa& words = Words();
  words.DeleteGroup(words.IndexOfGroup(&words.GetWord(I).GetGroup()));
}

void TWypowiedzeniePl::ResolveAmbiguousFunctionWords() { ResolveAmbiguousFunctionWordsPl(); }

// Runs left to right, and a word gets at most one of the resolvers. They change groups as they go,
// so later words see the groups the earlier ones left.
void TWypowiedzeniePl::ResolveAmbiguousFunctionWordsPl() {
  for (int i = 0; i < Words().WordCount(); ++i) {
    if (FormInList(i, "<jego><jej><ich>"))
      ResolvePossessivePronoun(i);
    else if (FormIs(i, "prawie"))
      ResolvePrawie(i);
    else if (FormIs(i, "panie"))
      ResolvePanie(i);
    else if (FormIs(i, "koło"_cp1250))
      ResolveKolo(i);
    else if (FormInList(i, kAdverbialPrepositions) && InNounGroup(i + 1) &&
             GroupCaseIn(i + 1, "2B")) {
      // The word and the group behind it change together: the group becomes prepositional, but its
      // first word stays where it was.
      WordAt(i).SelectMeaningOfPartOfSpeech(kPosPreposition);
      Words().GetWord(i + 1).GetGroup().SetKind(kKindPrepositional);
    }
  }
}

// The first rule that fits wins, and the sense is a digit put after the form: "jej" becomes "jej2"
// as an object or "jej3" as a possessive. A form that fits no rule keeps its plain spelling.
void TWypowiedzeniePl::ResolvePossessivePronoun(int A) {
  const std::string form = WordAt(A).Form;
  const auto sense = [&](char Digit) { SetWordForm(A, form + Digit); };
  // With a noun before it and no nominal group behind it, the pronoun closes the noun's group. Its
  // own group has to go before the noun's group is stretched over it.
  if (ClassIn(A - 1, kPlNounOrVerbalNounClasses) && InNounGroup(A - 1) && !InNounGroup(A + 1)) {
    DeleteGroupOf(A);
    Words().GetWord(A - 1).GetGroup().SetLastWord(A);
    sense('3');
    return;
  }
  if (PartOfSpeechIs(A - 1, kPosPronoun)) {
    sense('3');
    return;
  }
  if (InNounGroup(A + 1)) {
    const bool afterVerb = PartOfSpeechIs(A - 1, kPosVerb);
    // "Dałem jej książkę": after a verb of giving "jej" is the dative "her"
    // of its own group, the accusative behind it the thing given.
    const int thing = GroupStartOf(A + 1);
    // The thing given may already hold the pronoun as its first word or start right behind it. A
    // further plain nominal group after the thing rules the dative out.
    if (afterVerb && form == "jej" && LemmaInList(A - 1, kDativeAndObjectVerbs) &&
        GroupCaseIn(A + 1, "4D") && (thing == A || thing == A + 1) &&
        !InPlainNounGroup(GroupEndOf(A + 1) + 1)) {
      sense('2');
      // The shared group gives up the pronoun before the pronoun gets a group of its own, so that
      // the two never overlap.
      if (thing == A) {
        Words().GetWord(A + 1).GetGroup().SetFirstWord(A + 1);
        Words().AddGroup(A, 0);
      }
      if (InGroup(A)) Words().GetWord(A).GetGroup().CaseCodes = "3";
      return;
    }
    // "jego" before its noun is "his" after a verb too: "gdzie jest jego
    // siostra" - "where his sister is".
    if (A > 0 && afterVerb && form == "jej")
      sense('2');
    else if (!afterVerb || form == "jego")
      sense('3');
    // A pronoun not yet in the noun's group leaves its old one and becomes the first word of the
    // noun's. This also holds for "ich" after a verb, which gets no sense digit.
    if (GroupStartOf(A + 1) != GroupStartOf(A) || !InGroup(A)) {
      DeleteGroupOf(A);
      Words().GetWord(A + 1).GetGroup().SetFirstWord(A);
      WordAt(A).TargetCase = 2;
    }
    return;
  }
  // From here no nominal group follows. "ich" is an object beside a finite verb: "widzę ich" gives
  // "ich2".
  if (form != "ich") return;
  const bool finiteAfter = ClassIn(A + 1, kPlFiniteVerbClasses);
  if (ClassIn(A - 1, kPlFiniteVerbClasses) ||
      (FormInList(A - 1, kPlPronounForms) &&
       (finiteAfter || (FormInList(A + 1, kPlNegations) && ClassIn(A + 2, kPlFiniteVerbClasses)))) ||
      (finiteAfter && !PartOfSpeechIn(A - 1, PartOfSpeechBit(kPosNoun) | PartOfSpeechBit(kPosVerb) |
                                                PartOfSpeechBit(kPosAdjective))))
    sense('2');
}

// "prawie" is the noun "law" right after a preposition ("w prawie") or inside a longer
// prepositional group, and the adverb "almost" elsewhere. The weights change only if that reading
// could be selected.
void TWypowiedzeniePl::ResolvePrawie(int A) {
  TWypSlowoPl& word = WordAt(A);
  if (!PartOfSpeechIs(A - 1, kPosPreposition) || InGroup(A)) {
    const bool noun = InPrepositionalGroup(A) && !IsOneWordGroup(A);
    if (noun ? word.SelectMeaningOfClass(kPlNounClasses, false)
             : word.SelectMeaningOfClass(TWordClassSet{kPlAdverbClass}, false))
      word.Meanings.SetWeights(kDispreferred, 0);
    return;
  }
  if (word.SelectMeaningOfClass(kPlNounClasses, false)) word.Meanings.SetWeights(kDispreferred, 0);
  GrowNominalGroup(A);
}

void TWypowiedzeniePl::ResolvePanie(int A) {
  const int b = A - 1;
  const int c = A + 1;
  TWypSlowoPl& word = WordAt(A);
  TCustomWypGrupa& group = Words().GetWord(A).GetGroup();
  // Gender is written to the word and its group alike, so that the two agree.
  const auto take = [&](std::string_view Lemma, std::string_view Cases, int Gender) {
    word.SelectMeaningOfLemma(Lemma, false);
    group.CaseCodes = std::string(Cases);
    group.Gender = Gender;
    word.Gender = Gender;
  };
  // Tested first, so signs of address such as enclosing commas win over a plural reading.
  const bool vocative =
      (FormIs(b, ",") && FormIs(c, ",")) || (FormIs(b, ",") && IsLastWord(A)) ||
      GroupCaseIn(b, "7") || GroupCaseIn(c, "7") || FormIs(b, "o", true, true) || ClassIs(b, 81) ||
      ClassIs(c, 81) ||
      (ClassIn(c, kPlNounOrVerbalNounClasses) && Words().GetWord(c).GetGroup().Gender == 0);
  if (vocative) {
    take("pan", "7", 0);
    return;
  }
  // A numeral before it ("dwie panie") or a verb whose subject is this very word makes it the
  // plural of "pani".
  const bool plural =
      ClassIs(b, 83) || ClassIs(c, 83) || PartOfSpeechIs(b, kPosNumeral) ||
      LemmaInList(b, "<dwa><trzy><cztery>") ||
      (ClassIn(FindFiniteVerbInClause(A), kAddressVerbClasses) && !FormIs(b, ",") &&
       !FormIs(c, ",") && FindSubjectInClause(A, true, true, true, true, true) == A);
  if (plural) {
    take("pani", "AD", 3);
  } else if (InVerbGroup(b) || InVerbGroup(c)) {
    // A verb group beside it does not settle the matter, so the vocative code 7 stays next to the
    // plural ones.
    take("pani", "AD7", 3);
    word.Meanings.SetWeights(100, -1);
  } else {
    take("pan", "7", 0);
  }
}

// Alone in its group or outside any nominal group "koło" is a preposition; within a longer nominal
// group it is a noun.
void TWypowiedzeniePl::ResolveKolo(int A) {
  TWypSlowoPl& word = WordAt(A);
  // The nominal group with a genitive after the adverbs that follow A; -1 none.
  const auto governed = [this, A] {
    int j = A + 1;
    while (PartOfSpeechIs(j, kPosAdverb) && !InNounGroup(j) && !FormInList(j, kPlParticleForms)) ++j;
    return InNounGroup(j) && GroupCaseIn(j, "2B") ? j : -1;
  };
  const TWordClassSet preposition{kPlPrepositionClass};
  if (InNounGroup(A) && IsOneWordGroup(A)) {
    DeleteGroupOf(A);
    const int j = governed();
    const bool chosen = word.SelectMeaningOfClass(preposition, false);
    if (j >= 0) {
      TCustomWypGrupa& group = Words().GetWord(j).GetGroup();
      // The group now starts right behind "koło" and so takes in the adverbs skipped on the way:
      // with one adverb it moves from A + 2 to A + 1. Its cases are then narrowed to the genitive
      // ones.
      group.SetFirstWord(A + 1);
      group.CaseCodes = IntersectChars(group.CaseCodes, "2B");
      group.SetKind(kKindPrepositional);
      if (chosen) word.Meanings.SetWeights(kDispreferred, 0);
    }
  } else if (InNounGroup(A)) {
    const bool chosen = word.SelectMeaningOfClass(kPlNounClasses, false);
    // When "koło" ends its group and a genitive follows, the preposition remains possible and the
    // noun's weights are left alone.
    if (chosen && (!IsNounGroupEnd(A) || governed() < 0))
      word.Meanings.SetWeights(kDispreferred, 0);
  } else {
    word.SelectMeaningOfClass(preposition, false);
  }
}

}  // namespace zendra
