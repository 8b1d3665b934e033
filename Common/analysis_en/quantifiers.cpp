// Quantifiers, comparatives and particles (rows 39 and 40). Small words
// change their Polish rendering with their neighbours: *some* is "kilka",
// "trochę" or "jakiś", *too* is "zbyt" or "też", the *a* of *three times a
// day* is a preposition. The dictionary keeps each reading as a headword
// with a sense number ("some1", "themore1"), so a rule gives the word that
// form, imposes a translation or changes its class, output or group. The
// scan also hands "that", "like", "left", "little", "one" and the -ing and
// -ed forms to their resolvers.
#include <string>
#include <string_view>

#include "analysis_en/utterance_en.h"
#include "analysis_en/word_lists_en.h"
#include "foundation/text_literal.h"
#include "foundation/word_classes.h"
#include "utterance/feature_catalogue.h"

namespace zendra {
namespace {

// These are the parts of speech that "more", "most", "the more" and "the most" can grade. The
// gradable() test below adds to them an -ing form marked as an adjective.
constexpr TPartOfSpeechSet kGradable =
    PartOfSpeechBit(kPosAdjective) | PartOfSpeechBit(kPosAdverb) | PartOfSpeechBit(kPosModifier);
constexpr TPartOfSpeechSet kAdjectiveOrAdverb =
    PartOfSpeechBit(kPosAdjective) | PartOfSpeechBit(kPosAdverb);
constexpr TPartOfSpeechSet kVerbOnly = PartOfSpeechBit(kPosVerb);

// Lists are matched against a word's present form, sense number included, so "all" and "all2" both
// have to stand here.
constexpr std::string_view kOfQuantifiers = "<all><all2><some><any>";
constexpr std::string_view kCoordinatorsAndComma = "<and><or><,><&>";
constexpr std::string_view kAndOrAsWellAs = "<and><as well as>";
constexpr std::string_view kTooQuantities = "<much><many><little><few>";
constexpr std::string_view kRateUnitsAfterPlural = "<hour><metre><day>";
constexpr std::string_view kRateQuantities = "<second><minute><hour><time><times><twice><once>";
constexpr std::string_view kRateUnitsAfterMoney = "<minute><hour><day><week><month><year>";
constexpr std::string_view kTitlesAfterA = "<Mr><Mrs><Mr.><Mrs.><Miss>";
constexpr std::string_view kAdjectivalParticles = "<still><just><very><only>";
// "her1" is the form ResolvePronounForms gives a "her" that does not end its group. The entry
// therefore matches only after that pass has run, and a plain "her" is not recognised here.
constexpr std::string_view kPossessivesBeforeOnly =
    "<the><my><your><thy><his><her1><its><our><their>";
constexpr std::string_view kOnlyBefore = "<other><one><ones>";
constexpr std::string_view kDeterminersBeforeWell = "<a><the><my><your><thy><his><our><their>";
// "you1" and "it1" are the subject forms set by ResolvePronounForms; the object forms "you2" and
// "it2" are left out on purpose of the match, as a new clause needs a subject.
constexpr std::string_view kPronounsAfterWell = "<I><you1><thou><he><she><it1><we><they>";
constexpr std::string_view kMoreOrLess = "<more><less>";
// "some3" is here because the scan may already have renamed the quantifier: in *some of which* the
// "some" has "of" after it, outside a noun group, and becomes "some3" before "which" is reached.
constexpr std::string_view kWhichQuantifiers = "<many><some><some3><any><few><much>";
constexpr std::string_view kNotOne = "<one><1>";
constexpr std::string_view kSkippedBeforeEven = "<all2><both2><but>";
constexpr std::string_view kLittleForms = "<little><a little>";
constexpr std::string_view kOneForms = "<one><ones>";

// The counts pin the lists: adding or dropping a tag stops the build until the number is changed
// with it.
static_assert(TagCount(kPossessivesBeforeOnly) == 9);
static_assert(TagCount(kRateQuantities) == 7);

constexpr std::string_view kSomeOf = "trochę"_cp1250;
constexpr std::string_view kSomeKind = "jakiś *96"_cp1250;
// "połowa" is feminine.
constexpr int kHalfGender = 3;
constexpr int kSingularNumber = 1;
constexpr std::string_view kSomeOfMany = "niektóry *96"_cp1250;
constexpr std::string_view kMoreOf = "więcej"_cp1250;
constexpr std::string_view kVeryMuch = "bardzo dużo"_cp1250;

constexpr int kPlural = 2;
constexpr int kNominative = 1;
constexpr int kGenitive = 2;
constexpr int kVerbalNoun = 9;
constexpr int kPolishInfinitive = 27;
constexpr int kIngNominal = 2;
constexpr int kPrepositionalKind = 4;
constexpr int kGenitiveAttributeKind = 20;
constexpr int kMeasureFlag = 23;

}  // namespace

// Derives the marks of each word from its own class, without looking at neighbours. It has to run
// before ResolveQuantifiersAndParticles, which reads EdMark, raises Degree after "more" and turns
// Output back on for some articles; run later, it would reset those degrees and could silence
// those articles again.
void TWypowiedzenieEn::SetArticleAndDegreeMarks() {
  for (int i = 0; i < WordList_.WordCount(); ++i) {
    TWypSlowoEn& w = WordAt(i);
    if (ClassIn(i, {116, 117})) w.Output = 0;
    if (ClassIs(i, 53) && !w.HasFeature(kFeatPerfectVerb)) w.EdMark = 1;
    // Degree is written for every word, so a word of neither class loses whatever degree it had.
    w.Degree = ClassIs(i, 28) ? 1 : ClassIs(i, 29) ? 2 : 0;
    if (ClassIn(i, {60, 61, 62})) w.TargetVerbForm = kVerbalNoun;
  }
}

// Walks the words once from left to right and applies to each the first rule that matches, so the
// order of the branches matters: narrow patterns such as *some of* or *as big as ever* stand
// before the general "some" and "as ... as". A rule may also change words ahead of the scan, and
// these are then met in their new form. The "were" test and the deletions at the foot of the loop
// run whichever rule was taken.
void TWypowiedzenieEn::ResolveQuantifiersAndParticles() {
  TWypSlowaEn& words = WordList_;
  auto isNoun = [&](int K) { return PartOfSpeechIs(K, kPosNoun); };
  auto isAdjective = [&](int K) { return PartOfSpeechIs(K, kPosAdjective); };
  // An -ing already read as an adjective grades as one ("more interesting":
  // "bardziej interesujący").
  auto gradable = [&](int K) {
    // The mark is read on a word ahead of the scan, so it must have been set before; the
    // ResolveIngForm call for that same word comes only later in this loop.
    return PartOfSpeechIn(K, kGradable) || (ClassIs(K, 41) && WordAt(K).IngMark == 1);
  };
  // Callers first check that K is in a group; the result may lie one past the last word of the
  // utterance.
  auto afterGroup = [&](int K) { return GroupEndOf(K) + 1; };
  // Outside a noun group the number is 0, so a comparison with kPlural simply fails.
  auto groupNumber = [&](int K) { return InNounGroup(K) ? WordAt(K).GetGroup().Number : 0; };
  // The word and its ing-form object, read as a Polish infinitive or noun.
  auto verbalIng = [&](int K, int VerbForm) {
    WordAt(K).IngMark = kIngNominal;
    WordAt(K).TargetVerbForm = VerbForm;
  };

  int i = 0;
  // The count is read anew each time round, because deletions shorten the list during the scan.
  while (i < words.WordCount()) {
    TWypSlowoEn& w = WordAt(i);
    const int next = i + 1;

    if (FormIs(i, "due") && FormIs(next, "to")) {
      if (ClassIn(i + 2, {31, 56, 57})) {
        w.SetForm("due2");
      } else {
        w.SetForm("due1");
        // Only the "due1" reading leaves its noun group; "due2" stays where it was.
        TakeOutOfNounGroup(i);
      }
    } else if (FormIs(i, "half") && IsOneWordNounGroup(i) && FormIs(next, "of") &&
               InNounGroup(i + 2)) {
      // *Half of the students came*: "Połowa studentów przyszła", the noun
      // "połowa" and the verb in its gender and number.
      w.ForceTranslation("połowa *28"_cp1250);
      // "half" was checked to be a group by itself, so the new gender and number cannot overwrite
      // those of another noun.
      TCustomWypGrupa& half = w.GetGroup();
      half.Gender = kHalfGender;
      half.Number = kSingularNumber;

    } else if (FormInList(i, kOfQuantifiers) && FormIs(next, "of") && InNounGroup(i + 2)) {
      // "any of" picks one of the many: "żadnego z sąsiadów", "któregoś z".
      if (groupNumber(i + 2) == kPlural && !FormIs(i, "any")) {
        // The quantifier takes over the plural of the group after "of", as in *all of the
        // students*. "any" is kept out because it picks a single one.
        w.GetGroup().Number = kPlural;
        // "Niektóre z talerzy są brudne": some of the many, in their gender.
        if (FormIs(i, "some")) w.ForceTranslation(kSomeOfMany);
      } else if (FormIs(i, "some")) {
        // A singular group means a part of a mass: *some of the water* is "trochę". With "all" or
        // "any" nothing is changed here, but the branch is still used up.
        w.ForceTranslation(kSomeOf);
      }
    } else if (FormIs(i, "some")) {
      // The word's own group is asked first, then the one after it. *Some apples* gives "some2"; a
      // "some" with no noun group after it "some3"; *some man*, a singular person, "jakiś"; *some
      // water* falls through to "some1".
      if (groupNumber(i) == kPlural) {
        w.SetForm("some2");
      } else if (!InNounGroup(next)) {
        w.SetForm("some3");
      } else if (groupNumber(next) == kPlural) {
        w.SetForm("some2");
      } else if (HasFeature(GroupHeadOf(next), kFeatPerson) ||
                 HasFeature(GroupHeadOf(next), kFeatAnimal)) {
        w.ForceTranslation(kSomeKind);
      } else {
        w.SetForm("some1");
      }
    } else if (FormIs(i, "more") && isNoun(next) && InNounGroup(next) &&
               (GroupStartOf(next) == next || GroupStartOf(next) <= i)) {
      // "more" before a noun is an amount that counts it, in its group:
      // "więcej warzyw", "więcej ludzi przyszło".
      w.ForceTranslation(kMoreOf);
      // The noun's group is stretched left to take in "more"; if it already began at or before
      // "more", nothing needs moving.
      if (GroupStartOf(next) == next) WordAt(next).GetGroup().SetFirstWord(i);
    } else if (FormIs(i, "more") && ClassIs(next, 21) &&
               !FormInList(i + 2, kCoordinatorsAndComma)) {
      // The adjective carries the comparative itself, so "more" falls silent. Before a coordinator
      // or comma, as in *more beautiful and useful*, this rule is passed over and the next one
      // keeps "more" as a spoken word, which can then serve both adjectives.
      w.Output = 0;
      WordAt(next).Degree = 1;
    } else if (FormInList(i, "<more><most>") && gradable(next)) {
      w.SetForm(w.Form + "1");
    } else if (FormIs(i, "the more") && gradable(next)) {
      const int second = ScanToFormInList(next, "<the more>");
      if (IsWordIndex(second) && gradable(second + 1)) {
        // Two adjectives that each close a noun group get the forms "themore2" and "themore3"; any
        // other gradable pair gets "themore1" twice. The second word is renamed now, so it no
        // longer matches "the more" when the scan reaches it.
        const bool pairOfAdjectives = isAdjective(next) && IsNounGroupEnd(next) &&
                                      isAdjective(second + 1) && IsNounGroupEnd(second + 1);
        WordAt(second).SetForm(pairOfAdjectives ? "themore3" : "themore1");
        w.SetForm(pairOfAdjectives ? "themore2" : "themore1");
      } else {
        w.SetForm("themore1");
      }
    } else if (FormIs(i, "the more") && isNoun(next)) {
      w.SetForm("themore4");
    } else if (FormIs(i, "the most") && (gradable(next) || isNoun(next))) {
      // The noun test decides the form, so a word that passed as a noun gets "themost2" and the
      // rest "themost1".
      w.SetForm(isNoun(next) ? "themost2" : "themost1");
    } else if (FormIs(i, "both") && InNounGroup(next) && FormIs(afterGroup(next), "and")) {
      w.SetForm("both3");
      // The "and" is marked together with "both", since the two are rendered as a pair.
      WordAt(afterGroup(next)).SetForm("and2");
    } else if (FormIs(i, "both") && PartOfSpeechIs(next, kPosPreposition) &&
               InPrepositionalGroup(i + 2) && FormInList(afterGroup(i + 2), kAndOrAsWellAs) &&
               FormIs(SkipAdverbs(afterGroup(i + 2) + 1), WordAt(next).Form)) {
      // The same preposition must be repeated after the conjunction, as in *both in Poland and in
      // France*. With "as well as" only "both" is renamed.
      w.SetForm("both3");
      if (FormIs(afterGroup(i + 2), "and")) WordAt(afterGroup(i + 2)).SetForm("and2");
    } else if (FormIs(i, "as") && IsAdjectivalGroup(next) &&
               FormsAre(afterGroup(next), {"as", "ever"})) {
      // *As big as ever* becomes "tak ... jak zawsze". This must come before the general "as ...
      // as" rule, which would otherwise take the first "as".
      const int secondAs = afterGroup(next);
      w.ForceTranslation("tak");
      WordAt(secondAs).ForceTranslation("jak");
      WordAt(secondAs + 1).ForceTranslation("zawsze");
    } else if (FormIs(i, "between") && InNounGroup(next) && FormIs(afterGroup(next), "and") &&
               InNounGroup(afterGroup(next) + 1)) {
      // Polish joins the two ends of "między" with "a", not "i".
      WordAt(afterGroup(next)).ForceTranslation("a");
    } else if (FormIs(i, "the") && ClassIs(next, 28) && IsGroupEnd(next)) {
      const int second = ScanToFormInList(i + 2, "<the>");
      if (IsWordIndex(second) && ClassIs(second + 1, 28) && IsGroupEnd(second + 1)) {
        // *The sooner the better*: both articles are spoken here, so their Output is switched on
        // again in case SetArticleAndDegreeMarks silenced them. Without a second "the" and
        // comparative nothing changes.
        w.SetForm("the2");
        WordAt(second).SetForm("the3");
        w.Output = 1;
        WordAt(second).Output = 1;
      }
    } else if (FormIs(i, "the more") && ClassIs(next, 21)) {
      // Never reached: the "the more" rule before an adjective takes every
      // such word first. Kept in its place in the order of the rules.
      int p = next + 1;
      if (FormIs(p, ",")) ++p;
      if (FormIs(p, "the more") && ClassIs(p + 1, 21)) w.SetForm("the2 more");
    } else if (FormIs(i, "as") && ClassIn(next, {21, 27, 99})) {
      int stop = next;
      // The search for the second "as" gives up at a verb, at the start of another clause or at
      // the end of the words, so an "as" belonging elsewhere is not paired.
      while (IsWordIndex(stop) && !FormIs(stop, "as") && !PartOfSpeechIs(stop, kPosVerb) &&
             !HasFeature(stop, kFeatClauseStart))
        ++stop;
      if (FormIs(stop, "as")) {
        w.SetForm("as1");
        w.AddRuleTag("[ASAS]");
        const int head = SkipAdverbs(next);
        if (!InGroup(i) && PartOfSpeechIs(i - 1, kPosPreposition) && InNounGroup(head)) {
          // Here "as" stood ungrouped between a preposition and its noun group. The group is
          // stretched back to "as", so that it adjoins the preposition, and becomes prepositional.
          // Despite its name, head is just the first word after the adverbs.
          TCustomWypGrupa& group = WordAt(head).GetGroup();
          group.SetFirstWord(i);
          group.SetKind(kPrepositionalKind);
        }
      }
    } else if (FormIs(i, "too")) {
      // *Too big* and *too much* give "too1"; a "too" with nothing gradable after it, as in *he
      // came too*, gives "too2".
      const bool degree = PartOfSpeechIn(next, kAdjectiveOrAdverb) || ClassIn(next, {41, 53}) ||
                          EdMarkIs(next, 1) || FormInList(next, kTooQuantities);
      w.SetForm(degree ? "too1" : "too2");
    } else if (FormInList(i, "<a><an>")) {
      // The patterns are a numeral with a unit and a rate (*three times a day*), a sum of money
      // (*five dollars an hour*) and a bare "once" or "twice". In *three times a day*, "three" is
      // at i - 2, "times" at i - 1 and "day" at next. Outside the first pattern the unit must end
      // its noun group, so *a day trip* is no rate.
      const bool rate = (IsCardinalNumeral(i - 2) && SavedClassIs(i - 1, 17) &&
                         FormInList(next, kRateUnitsAfterPlural)) ||
                        (IsNounGroupEnd(i - 1) && IsCardinalNumeral(i - 2) &&
                         LemmaInList(i - 1, kRateQuantities) && IsNounGroupEnd(next) &&
                         LemmaInCategory(next, "time$")) ||
                        (IsNounGroupEnd(i - 1) && IsCardinalNumeral(i - 2) && ClassIs(i - 1, 15) &&
                         LemmaInCategory(i - 1, "money$") && IsNounGroupEnd(next) &&
                         FormInList(next, kRateUnitsAfterMoney)) ||
                        // "once a week", "twice a year": "raz na tydzień"
                        (FormInList(i - 1, "<once><twice>") && IsNounGroupEnd(next) &&
                         LemmaInCategory(next, "time$"));
      if (rate) {
        MakeDistributiveA(i);
      } else if (FormInList(next, kTitlesAfterA)) {
        // Before a title the article has a meaning of its own (*a Mr Smith*), so it is given
        // output and translation.
        ReplaceForm(i, "a1", false);
        WordAt(i).Output = 1;
        WordAt(i).Translate = 1;
      }
    } else if (FormInList(i, kAdjectivalParticles)) {
      // The particle is an adjective between a determiner and a noun (*the very man*), "only" also
      // before "other", "one" or an adjective (*my only good coat*), and "still" or "just" when it
      // closes the utterance after "be" (*he is still*).
      const bool adjective =
          ((PartOfSpeechIs(i - 1, kPosDeterminer) || FormIs(i - 1, "this")) && isNoun(next)) ||
          (FormIs(i, "only") && FormInList(i - 1, kPossessivesBeforeOnly) && InNounGroup(next) &&
           (FormInList(next, kOnlyBefore) || isAdjective(next) || EdMarkIs(next, 1))) ||
          (FormInList(i, "<still><just>") && LemmaIs(i - 1, "be") && !ClassIs(i - 1, 0) &&
           IsLastWord(i));
      if (adjective) {
        // Class and part of speech are set together, because other rules test one or the other.
        w.SetClass(21);
        w.PartOfSpeech = kPosAdjective;
      }
      // This also applies to a particle that had class 21 before. Left ungrouped, it joins the
      // noun group after it or gets a group of its own.
      if (ClassIs(i, 21) && !InGroup(i)) {
        if (InNounGroup(next))
          WordAt(next).GetGroup().SetFirstWord(i);
        else
          words.AddGroup(i, 0);
      }
    } else if (FormIs(i, "well") && FormInList(i - 1, kDeterminersBeforeWell) &&
               (IsLastWord(i) || IsConjugatedVerb(next) ||
                (FormIs(next, ",") && FormIs(i + 2, "and") &&
                 FormInList(i + 3, kPronounsAfterWell)))) {
      // After a determiner, "well" is the noun only if nothing follows that it could modify: the
      // end, a conjugated verb, or a comma with "and" and a subject pronoun.
      w.SetForm("well2");
      if (!InNounGroup(i) && InNounGroup(i - 1)) {
        // The determiner's group is extended first, so that "well" lies inside it when it is made
        // its head.
        WordAt(i - 1).GetGroup().SetLastWord(i);
        SetGroupHead(i, true);
      }
    } else if (FormIs(i, "all") && (FormIs(next, "the more") ||
                                    (FormIs(next, "the") && FormInList(i + 2, kMoreOrLess)))) {
      ReplaceForm(i, "all3", false);
    } else if (FormInList(i, "<these><those>") && IsNounGroupEnd(i) && InNounGroup(next)) {
      // The pronoun forms a group apart from the noun group after it, so the gender has to be
      // copied across; the number stays its own.
      TCustomWypGrupa& group = w.GetGroup();
      group.Gender = WordAt(next).GetGroup().Gender;
      group.AddFlag(kMeasureFlag);
    } else if (FormIs(i, "which") && FormIs(i - 1, "of") && FormInList(i - 2, kWhichQuantifiers)) {
      // *Many of which* is plural, while *much of which* keeps the number it has.
      if (!FormIs(i - 2, "much")) w.TargetNumber = kPlural;
      w.AddFeature(kFeatWhichAfterQuantifier);
    } else if (FormIs(i, "enough") && IsOneWordNounGroup(next) && isNoun(next)) {
      // In *enough money* the noun goes into the genitive after the quantity: "dość pieniędzy".
      WordAt(next).GetGroup().SetKind(kGenitiveAttributeKind);
    } else if (FormIs(i, "no2") && ClassIs(next, 41) && words.WordCount() == 2) {
      // Only a whole utterance of two words, such as *No smoking*, is read as a prohibition with
      // the infinitive: "nie palić".
      w.SetForm("no1");
      verbalIng(next, kPolishInfinitive);
      WordAt(next).AddFeature(kFeatIngAsVerb);
    } else if (FormIs(i, "while") && ClassIs(next, 41)) {
      TWypSlowoEn& ing = WordAt(next);
      ing.AddFeature(kFeatIngAsVerb);
      ing.IngMark = kIngNominal;
      // "podczas" governs the genitive: *while reading* is "podczas czytania".
      ing.TargetCase = kGenitive;
      w.FixedText = "podczas";
    } else if (FormsAre(i, {"no2", "use"})) {
      bool merged = true;
      if (ClassIs(i + 2, 41)) {
        // *No use crying* takes the infinitive; with a possessor, as in *no use my crying*, the
        // -ing form is a noun in the nominative instead.
        verbalIng(i + 2, kPolishInfinitive);
        WordAt(i + 2).AddFeature(kFeatIngAsVerb);
      } else if (MatchesPatternItem(i + 2, "sb's") && ClassIs(i + 3, 41)) {
        verbalIng(i + 3, kVerbalNoun);
        WordAt(i + 3).TargetCase = kNominative;
      } else {
        merged = false;
      }
      if (merged) {
        w.SetForm("no use");
        // "use" is only flagged here. At the foot of the loop i moves on to it and the deletion
        // loop removes it, so the indexes used just below still hold.
        WordAt(next).AddFeature(kFeatToDelete);
        if (FormsAre(i - 2, {"it1", "is"})) {
          // In *it is no use* the subject and verb are silenced, as the merged phrase stands for
          // them. This relies on "it" having become "it1" already.
          WordAt(i - 2).Output = 0;
          WordAt(i - 1).Output = 0;
        }
      }
    } else if (FormIs(i, "every") && IsCardinalNumeral(next) && InNounGroup(next) &&
               !FormInList(next, kNotOne) && LemmaInCategory(GroupEndOf(next), "time$")) {
      // *Every three days* is "co trzy dni"; "one" is excluded, since it names no interval of
      // several units.
      w.ForceTranslation("co");
    } else if (FormIs(i, "very much") && ClassIs(next, 1)) {
      w.ForceTranslation(kVeryMuch);
    } else if (FormIs(i, "even")) {
      // The look back passes adverbials, "all2", "both2" and "but" to find a form of "be". *Even
      // numbers* and *the number is even* give the adjective; in *he even came* the search ends at
      // "he", so "even" is a particle and loses any one-word noun group.
      const int b = SkipFormsInList(SkipAdverbials(i - 1, true), kSkippedBeforeEven, true);
      if (isNoun(next) || (LemmaIs(b, "be") && !InNounGroup(next))) {
        w.SetClass(21);
      } else {
        w.SetClass(99);
        if (IsOneWordNounGroup(i)) words.DeleteGroup(w.GetGroup().GetIndex());
      }
    } else if (FormIs(i, "that")) {
      ResolveThat(i);
    } else if (FormIs(i, "like")) {
      ResolveLike(i);
    } else if (FormIs(i, "left")) {
      ResolveLeft(i);
    } else if (FormInList(i, kLittleForms)) {
      ResolveLittle(i);
    } else if (FormInList(i, kOneForms)) {
      ResolveOne(i);
    } else if (ClassIs(i, 41) || HasFeature(i, kFeatAfterHaving)) {
      // An -ing form marked by the "while" or "no use" rule still comes here in its own turn, with
      // those marks already set.
      ResolveIngForm(i);
    } else if (ClassIn(i, {51, 56})) {
      ResolveEdForm(i, false);
    }

    // The subjunctive "were" of "if I were", "if he were".
    if (FormIs(i, "were") && (LastSubjectPerson(i) == 1 || LastSubjectPerson(i) == 3))
      WordAt(i).AddFeature(kFeatSubjunctive);
    // The word that moves into the index after a deletion is examined next.
    if (!HasFeature(i, kFeatToDelete)) ++i;
    while (HasFeature(i, kFeatToDelete)) words.DeleteWord(i);
  }
}

}  // namespace zendra
