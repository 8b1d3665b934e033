// Clause structure of a Polish utterance: the conditional particle joined to
// its verb, the clause starts, prepositional and discontinuous groups, the
// cases prepositions govern, pronoun positions, coordinated groups, the
// reflexive "się"/"sobie", negation and late pronoun readings.
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "analysis_pl/polish_classes.h"
#include "analysis_pl/polish_word_lists.h"
#include "analysis_pl/utterance_pl.h"
#include "foundation/letter_case.h"
#include "foundation/string_toolkit.h"
#include "foundation/text_literal.h"
#include "utterance/feature_catalogue.h"

namespace zendra {

namespace {

// The conditional particles by person-number 1..6.
constexpr std::array<std::string_view, 6> ConditionalParticleForms = {
    "bym", "byś"_cp1250, "by", "byśmy"_cp1250, "byście"_cp1250, "by"};

constexpr int kFeatReflexiveTaken = 59;  // "się" taken into the verb
constexpr int kFeatSobieTaken = 60;      // "sobie" taken into the verb

constexpr int kFlagNegated = 6;
constexpr int kFlagCoordinated = 14;
constexpr int kFlagUnderOnePreposition = 15;
constexpr int kFlagSameClass = 20;
constexpr int kFlagConjunct = 24;
constexpr int kFlagHasNoun = 5;

// A particle, the past class of the verb it joins, the conditional class
// the verb takes.
struct TConditionalClass {
  std::string_view Particle;
  int PastClass;
  int ConditionalClass;
};

// The pairs are unique, so the order of the rows has no effect. "bym" on class 114 gives 123,
// while "byśmy" on 114 is not listed and gives 0, which the callers take as a sign to leave the
// verb's class alone.
constexpr std::array<TConditionalClass, 15> kConditionalClasses = {{
    {"bym", 114, 123},
    {"bym", 116, 123},
    {"bym", 115, 124},
    {"byś"_cp1250, 114, 125},
    {"byś"_cp1250, 116, 125},
    {"byś"_cp1250, 115, 126},
    {"by", 114, 127},
    {"by", 115, 128},
    {"by", 116, 129},
    {"by", 121, 134},
    {"by", 122, 135},
    {"byśmy"_cp1250, 121, 130},
    {"byśmy"_cp1250, 122, 131},
    {"byście"_cp1250, 121, 132},
    {"byście"_cp1250, 122, 133},
}};

// The conditional class of a past class joined by Particle; 0 none.
int ConditionalClassOf(std::string_view Particle, int PastClass) {
  for (const TConditionalClass& row : kConditionalClasses)
    if (row.Particle == Particle && row.PastClass == PastClass) return row.ConditionalClass;
  return 0;
}

constexpr std::string_view kParticles = "<by><bym><byś><byśmy><byście>"_cp1250;
constexpr std::string_view kBeforeOpeningParticle = "<tak><i><a><ale><albo>";

constexpr std::string_view kOpenerLemmas =
    "<który><która><które><który0><który06><który1><który2><który3><który4><;><.><?><!>"_cp1250;
constexpr std::string_view kInterrogativeLemmas = "<co><kto><jaki>";

constexpr std::string_view kSubjectPronouns =
    "<ja><ty><Ty><on><ona><ono><my><wy><Wy><oni><one><ja0><ty0><on0><on2><on30><on31><ona0>"
    "<ona2><ona30><ona31><ono0><ono3><ono32><my0><wy0>";

constexpr std::string_view kReflexiveWalkForms =
    "<nie><nie1><nie2><tego><temu><tym><czegoś><czemuś><czymś>"_cp1250;
constexpr std::string_view kReflexiveWalkStops =
    "<się><ja><ty><Ty><on><ona><ono><my><wy><Wy><oni><one><ja0><ty0><on0><on2><on30><on31>"
    "<ona0><ona2><ona30><ona31><ono0><ono3><ono32><my0><wy0>"_cp1250;
constexpr std::string_view kReflexives = "<się><sobie>"_cp1250;
constexpr std::string_view kInfinitiveTakingLemmas =
    "<móc><musieć><mieć><chcieć><zaczynać><zacząć><próbować><spróbować><kończyć>"_cp1250;
constexpr std::string_view kSobieMarkers = "<*C><*T>";
constexpr TWordClassSet kReflexiveWalkClasses{210, 216, 218};

constexpr std::string_view kFutureBycForms =
    "<będę><będziesz><będzie><będziemy><będziecie><będą><budu><budeš'><budet><budem><budete>"
    "<budut>"_cp1250;
constexpr std::string_view kNegationSenses = "<nie1><nie2>";

bool BeginsPlural(std::string_view Cases) {
  return !Cases.empty() && Cases[0] >= 'A' && Cases[0] <= 'F';
}

// The cases a preposition's plural letters stand for: each letter with its
// singular digit.
std::string SingularAndPluralCases(std::string_view Letters) {
  // "BD" becomes "24" before AddCaseLetterCodes is applied. Characters outside A to G are passed
  // over, so a string without such letters yields no digits.
  std::string digits;
  for (char c : Letters)
    if (c >= 'A' && c <= 'G') digits += static_cast<char>('1' + (c - 'A'));
  return AddCaseLetterCodes(digits);
}

}  // namespace

// ---- The conditional particle ----

namespace {

// Verb I's readings and class of PastClass become ConditionalClass.
void MakeConditional(TWypSlowoPl& Verb, int ConditionalClass) {
  // The readings are recoded while ClassCode still holds the past class. After SetClass the set
  // would name the new class and miss them.
  Verb.RecodeMeaningClasses(TWordClassSet{Verb.ClassCode}, ConditionalClass);
  Verb.SetClass(ConditionalClass);
}

}  // namespace

// Treats the particle in two shapes. A separate word either opens a clause and is given a leading
// "a", or passes its mood to a following verb and gets Output 0. An ending is cut off a word
// without readings, provided that what remains is a known word.
void TWypowiedzeniePl::DetachConditionalParticle() {
  for (int i = 0; i < Words().WordCount(); ++i) {
    TWypSlowoPl& word = WordAt(i);
    const std::string lower = LowerCase1250(word.Form);
    if (IsInTagList(lower, kParticles)) {
      // Three openings count: a comma directly before, as in ", by", a comma and one small word,
      // as in ", ale by", and ", po to by".
      const bool opening = FormIs(i - 1, ",") ||
                           (FormIs(i - 2, ",") && FormInList(i - 1, kBeforeOpeningParticle)) ||
                           (FormIs(i - 3, ",") && FormIs(i - 2, "po") && FormIs(i - 1, "to"));
      if (opening) {
        std::string form;
        // The letter case of the particle is kept: "BY" becomes "ABY", "By" becomes "Aby" and "by"
        // becomes "aby". The full capitals test must come first, because "BY" also starts with a
        // capital.
        if (UpperCase1250(word.Form) == word.Form && word.Form != lower)
          form = "A" + word.Form;
        else if (StartsWithUpperLetter(word.Form))
          form = "A" + lower;
        else
          form = "a" + word.Form;
        SetWordForm(i, form);
        ChooseWordReading(i);
        continue;
      }
      const std::string& before = WordAt(i - 1).Form;
      // Behind a word ending in "no" or "to" the particle stays a word of its own and no verb is
      // changed.
      if (IsWordIndex(i - 1) && (before.ends_with("no") || before.ends_with("to"))) continue;
      const int v = ScanToPartOfSpeech(i + 1, PartOfSpeechBit(kPosVerb));
      if (!IsWordIndex(v)) continue;
      const int conditional = ConditionalClassOf(lower, WordAt(v).ClassCode);
      // The particle is silenced just when the verb took a conditional class; otherwise it would
      // vanish without trace from the output.
      if (conditional != 0) {
        MakeConditional(WordAt(v), conditional);
        WordAt(i).Output = 0;
      }
      continue;
    }
    // A word that already has readings is never split, nor is one marked to be kept as written.
    if (word.Meanings.Count() > 0 || word.HasFeature(kFeatKeepAsWritten)) continue;
    for (std::string_view ending : ConditionalParticleForms) {
      // The size test leaves at least one character for the verb. No ending is the tail of a
      // different one, so the first match is the right one and the break below loses nothing.
      if (word.Form.size() <= ending.size() || !word.Form.ends_with(ending)) continue;
      const std::string rest = word.Form.substr(0, word.Form.size() - ending.size());
      // For "zrobiłbym" the rest is "zrobił". It is cut off if "zrobił" is known and "zrobiłby" is
      // not; with "zrobiłby" known the word stays whole.
      if (!IsKnownWord(rest + "by", false) && IsKnownWord(rest, false)) {
        SetWordForm(i, rest);
        const int conditional = ConditionalClassOf(ending, WordAt(i).ClassCode);
        if (conditional != 0) MakeConditional(WordAt(i), conditional);
      }
      break;
    }
  }
}

// ---- Clause starts ----

void TWypowiedzeniePl::MarkClauseBoundaries() {
  const int count = Words().WordCount();
  for (int i = 0; i < count; ++i) {
    int a = -1;
    if (i == 0) {
      a = 0;
    } else if (PartOfSpeechIs(i, kPosConjunction) && !FormInList(i, "<i><a>")) {
      // The conjunctions "i" and "a" are left out because they also join words inside a clause.
      a = i;
    } else if (LemmaInList(i, kOpenerLemmas)) {
      // A preposition belongs to the relative word behind it, so in "w którym" the clause starts
      // at "w".
      a = PartOfSpeechIs(i - 1, kPosPreposition) ? i - 1 : i;
    } else if (LemmaInList(i, kInterrogativeLemmas)) {
      // These words open a clause just after a comma, with at most a preposition between, and the
      // comma itself becomes the start: in ", z kim" the mark is found two words back from "kim".
      if (FormIs(i - 1, ","))
        a = i - 1;
      else if (PartOfSpeechIs(i - 1, kPosPreposition) && FormIs(i - 2, ","))
        a = i - 2;
    }
    if (a < 0) continue;
    // The mark moves back over a comma, "i" or "a". In "dom, w którym" the word at 3 gives a = 2
    // for the preposition, and the comma at 1 receives the mark.
    WordAt(FormInList(a - 1, "<,><i><a>") ? a - 1 : a).AddFeature(kFeatClauseStart);
  }

  // A clause with two finite verbs is split between them.
  const auto finite = [this](int J) { return ClassIn(J, kPlFiniteVerbClasses) && WordAt(J).Output != 0; };
  // Each pass takes the clause around start and looks for its first two finite verbs, b and v.
  // After a split it resumes at v, so a third finite verb is then weighed against the second.
  for (int start = 0; start < count;) {
    const int last = ClauseEndOf(start);
    int b = start;
    while (b <= last && !finite(b)) ++b;
    int v = b + 1;
    while (v <= last && !finite(v)) ++v;
    if (v > last) {
      start = last + 1;
      continue;
    }
    // The split place is sought between the verbs in order of preference: a colon or dash, then
    // "i" or "a", then a question word or comma. Each search runs backwards, so the candidate
    // nearest the second verb wins.
    int k = -1;
    for (int j = v - 1; j > b && k < 0; --j)
      if (FormInList(j, "<:><->")) k = j;
    for (int j = v - 1; j > b && k < 0; --j)
      if (FormInList(j, "<i><a>")) k = j;
    for (int j = v - 1; j > b && k < 0; --j)
      if (LemmaInList(j, kInterrogativeLemmas) || FormIs(j, ",")) k = j;
    if (k < 0) {
      // With no separator the second clause starts at its verb, or at the noun group just before
      // it. With b = 1, a preposition at 2, the group at 3 to 4 and v = 5, k goes from 5 to 3 and
      // then to 2. The comparisons with b keep the first verb in its own clause.
      k = v;
      if (IsNounGroupEnd(v - 1) && GroupStartOf(v - 1) > b) {
        k = GroupStartOf(v - 1);
        if (InPrepositionalGroup(k) && k - 1 > b) --k;
      }
    }
    // The conjunction is taken in before the comma because the comma stands in front of it: for ",
    // że" k moves back twice.
    if (k - 1 > b && PartOfSpeechIs(k - 1, kPosConjunction)) --k;
    if (k - 1 > b && FormInList(k - 1, "<,><czy>")) --k;
    WordAt(k).AddFeature(kFeatClauseStart);
    start = v;
  }
}

// ---- Group kinds and cases before the roles ----

void TWypowiedzeniePl::SetPrepositionalGroupKinds() {
  TWypSlowaPl& words = Words();
  for (int g = 0; g < words.GroupCount(); ++g) {
    TWypGrupaPl& group = words.GetGroup(g);
    if (group.GroupType != 0) continue;
    // This test comes first, so a plain text group right after a noun group gets its own kind even
    // when it is prepositional.
    if (HasFeature(group.FirstWord, kFeatPlainText) && InNounGroup(group.FirstWord - 1))
      group.SetKind(kKind19);
    else if (group.IsPrepositional())
      group.SetKind(kKindP);
  }
}

// Pairs a lone adjective or participle with a later lone noun that agrees with it, stepping over
// the noun and prepositional groups between them. The pair is recorded as rule tags on the two
// words; the groups themselves are not merged.
void TWypowiedzeniePl::JoinDiscontinuousGroups() {
  const TWordClassSet modifiers = kPlAdjectiveClasses | ParticipleClasses;
  for (int i = 0; i < Words().WordCount(); ++i) {
    if (!IsOneWordNounGroup(i) || !ClassIn(i, modifiers)) continue;
    for (int j = i + 1; IsWordIndex(j);) {
      // A preposition is not in the noun group it governs, so the phrase is jumped as a whole
      // before the noun group test below can end the search.
      if (IsGroupPreposition(j) && GroupHasNounLikeWord(j + 1)) {
        j = GroupEndOf(j + 1) + 1;
        continue;
      }
      if (!InNounGroup(j)) break;
      // Mode 1 lets AgreeingCases rewrite the cases of a capitalised "Państwo", so this test may
      // change the noun even when no pair is made.
      if (IsOneWordNounGroup(j) && ClassIn(j, kPlNounOrVerbalNounClasses) &&
          !AgreeingCases(j, i, 1).empty()) {
        WordAt(i).AddRuleTag("[GNNC_POCZ]");
        WordAt(j).AddRuleTag("[GNNC_KON]");
        // The outer loop goes on behind the noun, so words between the two parts are not tried as
        // the start of another pair.
        i = j;
        break;
      }
      if (!GroupHasNounLikeWord(j)) break;
      j = GroupEndOf(j) + 1;
    }
  }
}

// Narrows the noun group behind a preposition to the cases it governs, then moves the head noun to
// a reading that has one of them. A group with no case in common is left untouched.
void TWypowiedzeniePl::ApplyPrepositionCase() {
  for (int p = 0; p < Words().WordCount(); ++p) {
    if (!PartOfSpeechIs(p, kPosPreposition) || !IsNounGroupStart(p + 1)) continue;
    // The forms of "za" count as governing just before a noun or pronoun; before other words the
    // group keeps its cases.
    if (FormInList(p, "<za><za1><za2><za3><za4><za5><za6><za7>") &&
        !PartOfSpeechIn(p + 1, PartOfSpeechBit(kPosNoun) | PartOfSpeechBit(kPosPronoun)))
      continue;
    const std::string governed = SingularAndPluralCases(WordAt(p).GovernedCases());
    TCustomWypGrupa& group = Words().GetWord(p + 1).GetGroup();
    // Because of this test the intersection below cannot come out empty.
    if (governed.empty() || !HaveCommonChar(governed, group.CaseCodes)) continue;
    const std::string cases = IntersectChars(group.CaseCodes, governed);
    group.CaseCodes = cases;
    // The first code alone decides: "BD" makes the group plural, while "2B" leaves Number as it
    // was.
    if (BeginsPlural(cases)) group.Number = 2;
    const int head = HeadNounOfGroup(p + 1);
    if (head < 0) continue;
    TZnaczenia& readings = WordAt(head).Meanings;
    int found = -1;
    for (int r = 0; r < readings.Count() && found < 0; ++r)
      if (HaveCommonChar(readings.Get(r).CaseCodes, cases)) found = r;
    // Zero means the first reading already fits, and a negative value that none does. A first
    // reading from the user dictionary is not displaced.
    if (found <= 0 || readings.Get(0).IsFromUserDictionary()) continue;
    const int firstWeight = readings.Get(0).Weight;
    // With a first weight of 80 a reading of weight 30 is refused and one of 60 accepted. A weight
    // of 30 also passes when the first has 30 too.
    if (readings.Get(found).Weight < 50 && readings.Get(found).Weight != firstWeight) continue;
    // The weight is levelled, up or down, so that the chosen reading and the one it displaces rank
    // the same.
    readings.Get(found).Weight = firstWeight;
    WordAt(head).SelectMeaning(found, false);
  }
}

// Records where each personal pronoun stands: 1 for a subject form with a verb behind it, not
// counting negation and adverbs, 2 for a subject form without one, 3 for an object form after a
// preposition and 4 for other object forms. A form in both lists is treated as a subject.
void TWypowiedzeniePl::MarkPronounPositions() {
  for (int i = 0; i < Words().WordCount(); ++i) {
    TWypSlowoPl& word = WordAt(i);
    const bool afterPreposition = PartOfSpeechIs(i - 1, kPosPreposition);
    if (FormInList(i, kSubjectPronouns))
      word.PronounRole = PartOfSpeechIs(SkipNegationAndAdverbs(i + 1, false), kPosVerb) ? 1 : 2;
    else if (FormInList(i, kPlObjectPronouns))
      word.PronounRole = afterPreposition ? 3 : 4;
    // The fixed cases below hold for a pronoun without a preposition; behind one the group keeps
    // the codes it has.
    if (afterPreposition) continue;
    TCustomWypGrupa& group = Words().GetWord(i).GetGroup();
    if (FormIs(i, "mnie"))
      group.CaseCodes = "4";
    else if (FormInList(i, "<nas><was><Was>"))
      group.CaseCodes = "D";
    else if (FormIs(i, "nim") && GroupCaseIn(i, "5"))
      group.CaseCodes = "5";
  }
}

// Joins a noun group to the one before the coordinator at i - 1. Both are cut down to the cases
// they share and the second is flagged. The loop starts at 2 because it needs two words in front.
void TWypowiedzeniePl::JoinCoordinatedGroups() {
  for (int i = 2; i < Words().WordCount(); ++i) {
    if (!PartOfSpeechIs(i, kPosNoun) || !IsNounGroupStart(i) || !FormInList(i - 1, kPlCoordinators))
      continue;
    if (!InNounGroup(i - 2) || !GroupHasFlag(i - 2, kFlagHasNoun) || FormIs(i - 2, "się"_cp1250))
      continue;
    if (FormIs(i - 1, ",") && IsInTagList(WordAt(i).CaseCodes, "<1BD><1B>")) continue;
    TCustomWypGrupa& group = Words().GetWord(i).GetGroup();
    TCustomWypGrupa& before = Words().GetWord(i - 2).GetGroup();
    // "ADX" is compared as "AD2". With "24" before it the common case is "2": the second group
    // becomes singular, and the first ends as "2AD".
    const bool reduced = group.CaseCodes == "ADX";
    const std::string c = reduced ? std::string("AD2") : group.CaseCodes;
    if (!HaveCommonChar(before.CaseCodes, c)) continue;
    const std::string common = IntersectChars(before.CaseCodes, c);
    before.CaseCodes = common;
    group.CaseCodes = common;
    group.AddFlag(kFlagCoordinated);
    group.AddFlag(kFlagConjunct);
    if (PartOfSpeechIs(before.FirstWord - 1, kPosPreposition)) group.AddFlag(kFlagUnderOnePreposition);
    if (reduced && common.starts_with("2")) {
      group.Number = 1;
      before.CaseCodes += "AD";
    }
  }
}

// ---- The reflexive "się" and "sobie" ----

void TWypowiedzeniePl::ResolveReflexiveSie() {
  // Finds the "się" or "sobie" of a verb and merges it into a reading that expects it. A verb
  // looks left first and then right; an active participle takes just the next word.
  const TWordClassSet verbs = kPlVerbClasses | ActiveParticipleClasses;
  for (int i = 0; i < Words().WordCount(); ++i) {
    if (!ClassIn(i, verbs)) continue;
    int r = -1;
    if (ClassIn(i, kPlVerbClasses)) {
      int j = i - 1;
      while (j > 0 && !FormInList(j, kReflexiveWalkStops) &&
             (ClassIn(j, kReflexiveWalkClasses) || FormInList(j, kReflexiveWalkForms)))
        --j;
      if (FormInList(j, kReflexives)) {
        r = j;
      } else {
        int k = i + 1;
        while (ClassIn(k, kReflexiveWalkClasses) && !FormInList(k, kReflexives)) ++k;
        if (FormInList(k, kReflexives)) r = k;
      }
    } else if (FormInList(i + 1, kReflexives)) {
      r = i + 1;
    }
    if (r < 0) continue;
    // In "chce się uczyć" the "się" belongs to the class 100 word behind it, so the first verb
    // must not claim it.
    if (r > i && (LemmaInList(i, kInfinitiveTakingLemmas) || FormIs(i, "należy"_cp1250)) &&
        ClassIs(r + 1, 100))
      continue;
    // Output 0 shows that an earlier verb has taken this pronoun, which serves one verb only.
    if (WordAt(r).Output == 0) continue;
    TWypSlowoPl& verb = WordAt(i);
    int found;
    if (FormIs(r, "się"_cp1250)) {
      found = verb.Meanings.IndexOfReflexiveSubrecord();
      if (found < 0) found = verb.Meanings.IndexOfSubrecordMarker(kPlReflexiveMarkers);
      if (found >= 0) verb.AddFeature(kFeatReflexiveTaken);
    } else {
      found = verb.Meanings.IndexOfSubrecordMarker(kSobieMarkers);
      if (found >= 0) verb.AddFeature(kFeatSobieTaken);
    }
    // Without a reflexive reading the pronoun stays a word of its own and the verb is not marked.
    if (found < 0) continue;
    if (found > 0) verb.SelectMeaning(found, false);
    WordAt(r).Output = 0;
    // A silenced pronoun must not pass for an object in later tests of kKindD, such as the one in
    // SpeaksWithoutObject.
    if (GroupKindIs(r, kKindD)) Words().GetWord(r).GetGroup().SetKind(kKindBRAK);
    verb.AddFeature(kFeatReflexive);
  }
}

// ---- Negation and repeated classes ----

void TWypowiedzeniePl::MarkNegation() {
  TWypSlowaPl& words = Words();
  for (int i = 0; i < words.WordCount(); ++i) {
    if (!FormIs(i, "nie1") || !(PartOfSpeechIs(i + 1, kPosVerb) || FormInList(i + 1, kFutureBycForms)))
      continue;
    if (ClassIn(i + 1, kPlVerbClasses)) {
      WordAt(i + 1).AddFeature(kFeatNegation);
    } else if (ClassIs(i + 1, 0)) {
      // When a class 0 word stands between "nie" and the verb, the mark goes to the next word of
      // classes 101 to 149, but not beyond the end of the clause.
      const int last = ClauseEndOf(i + 1);
      const int v = ScanToClass(i + 2, TWordClassSet::Range(101, 149));
      if (IsWordIndex(v) && v <= last) WordAt(v).AddFeature(kFeatNegation);
    }
    int first, last;
    GetClauseBounds(i, first, last);
    for (int g = 0; g < words.GroupCount(); ++g) {
      TWypGrupaPl& group = words.GetGroup(g);
      // Under negation the kKindG groups of the clause become kKindDN. One that directly follows a
      // noun group keeps its kind.
      if (group.FirstWord >= first && group.FirstWord <= last && group.Kind == kKindG &&
          !InNounGroup(group.FirstWord - 1))
        group.SetKind(kKindDN);
    }
  }
  const auto negatedVerb = [this](int J) {
    return PartOfSpeechIs(J, kPosVerb) && FormInList(J - 1, kNegationSenses);
  };
  for (int g = 0; g < words.GroupCount(); ++g) {
    TWypGrupaPl& group = words.GetGroup(g);
    const int f = group.FirstWord;
    // A noun group is flagged when the negated verb is right before it or one adverb away: with
    // "nie" at 0, the verb at 1 and an adverb at 2, a group at 3 still counts.
    const bool nominal = group.GroupType == 0 &&
                         (negatedVerb(f - 1) || (PartOfSpeechIs(f - 1, kPosAdverb) && negatedVerb(f - 2)));
    const bool verbal = group.GroupType == 1 && FormInList(f - 1, kNegationSenses);
    if (nominal || verbal) group.AddFlag(kFlagNegated);
  }
}

// Flags the second of two neighbouring one-word noun groups of the same class as coordinated. In a
// row of three, the second and the third are both flagged. Classes 210 and 216 are exempt.
void TWypowiedzeniePl::MarkRepeatedClassGroups() {
  for (int i = 0; i + 1 < Words().WordCount(); ++i) {
    if (!IsOneWordNounGroup(i) || !IsOneWordNounGroup(i + 1)) continue;
    const int c = WordAt(i).ClassCode;
    if (c != WordAt(i + 1).ClassCode || c == 210 || c == 216) continue;
    TCustomWypGrupa& group = Words().GetWord(i + 1).GetGroup();
    group.AddFlag(kFlagCoordinated);
    group.AddFlag(kFlagSameClass);
  }
}

// ---- Pronoun readings ----

namespace {

// Deletes the readings Drop accepts, unless none would stay; the first
// reading left is applied when the first one went.
template <typename TDrop>
void DropReadings(TWypSlowoPl& Word, TDrop Drop) {
  TZnaczenia& readings = Word.Meanings;
  int kept = 0;
  for (int r = 0; r < readings.Count(); ++r)
    if (!Drop(readings.Get(r))) ++kept;
  if (kept == 0 || kept == readings.Count()) return;
  // This is asked before the deletion, since afterwards index 0 may hold another reading.
  const bool firstGoes = Drop(readings.Get(0));
  // Deleting from the end keeps the indexes still to be visited valid.
  for (int r = readings.Count() - 1; r >= 0; --r)
    if (Drop(readings.Get(r))) readings.Delete(r);
  if (firstGoes) Word.SelectMeaning(0, false);
}

}  // namespace

// Drops pronoun readings that the case of the group rules out. A "nim" whose group has just "5"
// loses "oni" and "one"; with just "C" it loses "on" and "ono". If neither case is there all four
// lemmas are refused, and DropReadings leaves the word alone when nothing else would remain.
void TWypowiedzeniePl::FilterPronounReadings() {
  for (int i = 0; i < Words().WordCount(); ++i) {
    TWypSlowoPl& word = WordAt(i);
    if (FormInList(i, "<go><niego>") && !GroupCaseIn(i, "2")) {
      DropReadings(word, [](const TZnaczenie& R) { return R.Lemma != "on"; });
    } else if (FormIs(i, "nim")) {
      const bool instrumental = GroupCaseIn(i, "56");
      const bool dativePlural = GroupCaseIn(i, "C");
      DropReadings(word, [&](const TZnaczenie& R) {
        return (!instrumental && (R.Lemma == "on" || R.Lemma == "ono")) ||
               (!dativePlural && (R.Lemma == "oni" || R.Lemma == "one"));
      });
    }
  }
}

}  // namespace zendra
