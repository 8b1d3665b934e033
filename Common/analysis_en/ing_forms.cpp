// Readings of -ing forms. Polish has no one form for them: an -ing form is
// rendered as an adjectival participle (*running water*), a verbal noun
// (*swimming is healthy*) or an adverbial participle (*walking home, he
// met her*), so each one gets its reading, and a verbal noun its own
// nominal group, before the word choice and the target forms read them.
#include <string_view>

#include "analysis_en/utterance_en.h"
#include "analysis_en/word_lists_en.h"
#include "foundation/text_literal.h"
#include "foundation/word_classes.h"
#include "utterance/feature_catalogue.h"

namespace zendra {
namespace {

// IngMark keeps one of these values, with 0 for undecided. ArrangeNounModifiers tests the bare
// numbers 1, 2 and 3, so the values here must not change without it.
constexpr int kIngAdjectival = 1;
constexpr int kIngNominal = 2;
constexpr int kIngAdverbial = 3;
// An -ing said as the imperfective infinitive after "stop", "like" ...
constexpr int kTargetAfterPrzestac = 27;

constexpr TPartOfSpeechSet kNounOrPronoun =
    PartOfSpeechBit(kPosNoun) | PartOfSpeechBit(kPosPronoun);
constexpr TPartOfSpeechSet kPrepositionOrVerb =
    PartOfSpeechBit(kPosPreposition) | PartOfSpeechBit(kPosVerb);
constexpr TPartOfSpeechSet kPronounVerbOrNoun = kNounOrPronoun | PartOfSpeechBit(kPosVerb);

constexpr TWordClassSet kNounClasses = {1, 15};
constexpr TWordClassSet kPluralOnlyNounClasses = {15, 66};
constexpr TWordClassSet kFiniteVerbClasses = {31, 32};
// Only a group of one of these kinds is relabelled as the complement of an -ing form; a group of
// another kind keeps the one it has.
constexpr TGroupKindSet kComplementKinds = {kKindBRAK, kKindD, kKindE};

// Verbs after which an -ing form describes the subject (*came running*).
constexpr std::string_view kStateVerbLemmas = "<go><come><stand><sit><become><remain><seem>";
// Pastimes one goes to do (*go swimming*): Polish says the infinitive,
// "idziemy pływać".
constexpr std::string_view kPastimeLemmas =
    "<swim><fish><ski><dance><run><hike><camp><sail><skate><jog><ride><hunt><climb><surf>"
    "<bowl><cycle><skydive><snorkel><dive>";
// Intransitive -ing forms that make no adjective before a noun.
constexpr std::string_view kNoAdjectiveIngLemmas =
    "<be><become><feel><grow><appear><lay><lie><stand>";
// "You" and "it" are left out because they may as well be the object of the -ing form (*reading
// it*); they have to pass the tests that look for a verb after them.
constexpr std::string_view kSubjectPronouns = "<I><he><she><we><they>";
constexpr std::string_view kComparatives = "<more><less><most><the most><themost1>";
constexpr std::string_view kIndefinitePronouns =
    "<nothing><anything><something><nobody><anybody><somebody><everybody><no one><anyone>"
    "<any one><someone><some one><everyone>";
constexpr std::string_view kAndOr = "<and><or><&>";
constexpr std::string_view kEmDash = "—"_cp1250;

}  // namespace

// Picks a mark from the neighbours unless one is already set, then reshapes the groups to suit it,
// and last labels the complement, which depends on the new group borders. An invalid index or a
// continuous verb is left untouched.
void TWypowiedzenieEn::ResolveIngForm(int I) {
  if (!IsWordIndex(I)) return;
  TWypSlowoEn& w = WordAt(I);
  if (w.HasFeature(kFeatContinuousVerb)) return;

  const bool transitiveFirst = w.IsTransitiveVerb();
  if (HasFeatures41And42(I))
    w.AddRuleTag(transitiveFirst ? "[ING_TI]" : "[ING_IT]");
  else if (HasFeature(I, kFeatTransitive))
    w.AddRuleTag("[ING_T]");
  else if (HasFeature(I, kFeatIntransitive))
    w.AddRuleTag("[ING_I]");

  if (IsOneWordNounGroup(I)) w.GetGroup().Gender = 4;

  // In *go swimming every evening* the group after the form is headed by a time noun, so the rule
  // holds. In *go running a shop* the group is an object, and the form goes on to the ordinary
  // choice.
  if (w.IngMark == 0 && LemmaIs(I - 1, "go") && PartOfSpeechIs(I - 1, kPosVerb) &&
      LemmaInList(I, kPastimeLemmas) && (!InNounGroup(I) || IsOneWordNounGroup(I)) &&
      // A time after it is no object (*go swimming every evening*).
      (!InNounGroup(I + 1) || HasFeature(GroupHeadOf(GroupEndOf(I + 1)), kFeatTimeNoun))) {
    // An infinitive cannot stay in a nominal group. The return below leaves IngMark at 0 and skips
    // the regrouping and the complement.
    if (InNounGroup(I)) TakeOutOfNounGroup(I);
    w.Tense = kTenseInfinitive;
    w.Infinitive = 1;
    w.AddRuleTag("[GO_ING]");
    return;
  }

  // The first test that matches wins, so the order matters: a dash or "and," beside the form
  // decides before its place in the group is looked at.
  if (w.IngMark == 0) {
    int mark = 0;
    std::string_view tag;
    if (w.HasFeature(kFeatAfterHaving)) {
      mark = PartOfSpeechIs(I - 2, kPosPreposition) ? kIngNominal : kIngAdverbial;
      tag = "[ING_HAVING (D)]";
    } else if (FormIs(I - 1, "-") || FormIs(I - 1, kEmDash) || FormIs(I + 1, "-") ||
               FormIs(I + 1, kEmDash)) {
      mark = kIngNominal;
      tag = "[ING_- (S)]";
    } else if (FormIs(I - 2, "and") && FormIs(I - 1, ",")) {
      mark = kIngAdverbial;
      tag = "[AND_,_ING (D)]";
    } else if (!InNounGroup(I)) {
      // Outside nominal groups nothing tells.
    } else if (IsNounGroupStart(I)) {
      if (PartOfSpeechIn(I - 1, kPrepositionOrVerb)) {
        const bool afterVerb = PartOfSpeechIs(I - 1, kPosVerb);
        if (afterVerb && ClassIn(I + 1, kPluralOnlyNounClasses))
          w.AddRuleTag("[CZAS_ING_RZECZPL (S/A)]");
        // *Came running* is settled here. Otherwise a noun after the form is not enough for an
        // adjective: *after becoming king* is nominal, since "become" is in the barred list.
        if (afterVerb && LemmaInList(I - 1, kStateVerbLemmas))
          mark = kIngAdjectival;
        else if (ClassIn(I + 1, kNounClasses) && HasFeature42Only(I, true) &&
                 !LemmaInList(I, kNoAdjectiveIngLemmas))
          mark = kIngAdjectival;
        else
          mark = kIngNominal;
      } else if (PartOfSpeechIn(I - 1, kNounOrPronoun)) {
        mark = kIngAdjectival;
        w.AddRuleTag("[ING_RZECZZAIMEK (A)]");
        if (IsOneWordNounGroup(I)) w.AddRuleTag("[ING_SAM_GN]");
        // The form must end its own group, or MarkComplementOfIngForm would return at once and the
        // words after it would get no complement kind.
        if (!IsNounGroupEnd(I)) {
          SplitOffGroupStart(I);
          w.AddRuleTag("[BG_ING_MIEDZYGN]");
        }
        w.GetGroup().SetKind(kKindE);
      } else if (IsVerbLike(I + 1)) {
        mark = kIngNominal;
        tag = "[ING_CZAS (S)]";
      } else {
        // Conjunctions before the form are stepped over, so in *when walking home* the form still
        // counts as opening its clause.
        int j = I;
        while (!HasFeature(j, kFeatClauseStart) && PartOfSpeechIs(j - 1, kPosConjunction)) --j;
        const bool opensClause =
            HasFeature(j, kFeatClauseStart) || (FormIs(I - 1, "but") && FormIs(I - 2, ","));
        // A plain nominal group at K with a verb, or a conjugated verb, after it.
        const auto groupThenVerb = [&](int K, bool Conjugated) {
          if (!InPlainNounGroup(K)) return false;
          const int v = GroupEndOf(K) + 1;
          return Conjugated ? IsConjugatedVerb(v) : PartOfSpeechIs(v, kPosVerb);
        };
        if (opensClause) {
          if (IsNounGroupEnd(I)) {
            // In *Reading the letter she smiled*, with "Reading" alone in its group, the group at
            // word 1 ends at 2, so next is 3, "she", and the verb at 4 makes the form adverbial.
            const int next = GroupEndOf(I + 1) + 1;
            if (FormInList(I + 1, kSubjectPronouns) ||
                (IsNounGroupStart(I + 1) && InPlainNounGroup(I + 1) &&
                 groupThenVerb(next, false)) ||
                (InPrepositionalGroup(I + 2) && groupThenVerb(GroupEndOf(I + 2) + 1, false))) {
              mark = kIngAdverbial;
            } else {
              const int h = SkipAdverbs(I + 1);
              if (groupThenVerb(h, true)) {
                mark = kIngAdverbial;
              } else {
                // *Walking home, he met her*: with "home" passed as an adverbial, k is 2, the
                // comma moves it to 3, and "he" followed by "met" gives the adverbial reading.
                // With no such clause after it the form is nominal.
                int k = SkipAdverbials(InPlainNounGroup(h) ? GroupEndOf(h) + 1 : I + 1);
                if (FormIs(k, ",")) ++k;
                mark = groupThenVerb(k, true) ? kIngAdverbial : kIngNominal;
              }
            }
          } else {
            const int h = GroupHeadOf(I);
            mark = kIngAdjectival;
            if (ClassIn(h, kNounClasses)) {
              const int l = SkipAdverbials(GroupEndOf(h) + 1);
              // In *Running water is* the singular noun agrees with the verb, so it is the subject
              // and the form its adjective. In *Writing letters is* plural "letters" does not
              // agree with "is", so the form itself is the subject and becomes nominal.
              const bool agrees =
                  (ClassIs(h, 1) && ClassIs(l, 32)) || (ClassIs(h, 15) && ClassIs(l, 31));
              if (ClassIn(l, kFiniteVerbClasses) && !agrees) mark = kIngNominal;
            }
          }
          if (IsNounGroupEnd(I) && groupThenVerb(I + 1, true))
            w.AddRuleTag("[NOWEZDANIE_ING_GNB_V (S)]");
        } else {
          const int before = SkipAdverbs(I - 1, true);
          // *He left, smiling*: the word before the comma is a verb, so the form is adverbial.
          if (FormIs(before, ",") && PartOfSpeechIn(before - 1, kPronounVerbOrNoun)) {
            mark = kIngAdverbial;
            tag = "[VSZ_,_ING (D)]";
          } else if (FormInList(I - 1, kAndOr) &&
                     (PartOfSpeechIs(I - 2, kPosNoun) || IngMarkIs(I - 2, kIngNominal)) &&
                     IsNounGroupEnd(I)) {
            // In *reading and writing* the second form may rely on the mark of the first, which
            // therefore has to be resolved earlier.
            mark = kIngNominal;
            tag = "[RZECZ_AO_ING (S)]";
          } else if (FormIs(I - 1, ",") && !InNounGroup(I - 2) && InNounGroup(SkipAdverbs(I + 1))) {
            mark = kIngAdverbial;
            tag = "[NOGN+,+ING+GNB]";
          } else if (FormIs(I - 1, "worth") && IsNounGroupEnd(I)) {
            mark = kIngNominal;
            tag = "[ING_WORTH (S)]";
          } else {
            mark = kIngAdjectival;
            tag = "[ING_ELSE (A)]";
          }
        }
      }
    } else if (!IsNounGroupEnd(I)) {
      // Neither first nor last in its group, as in *the sleeping child*, the form describes the
      // head.
      mark = kIngAdjectival;
      tag = "[ING_WSRODKU_GN (A)]";
    } else if (FormInList(I - 1, kComparatives) &&
               (FormInList(I - 2, kIndefinitePronouns) ||
                (IsNounGroupStart(I - 1) && !InPlainNounGroup(I + 1)))) {
      mark = kIngAdjectival;
    } else if (FormIs(I - 1, "the") && FormIs(I, "following") && !InNounGroup(I + 1)) {
      mark = kIngAdjectival;
      TCustomWypGrupa& group = w.GetGroup();
      group.Gender = 4;
      group.Number = 2;
    } else {
      mark = kIngNominal;
      tag = "[ING_KONCZY_GN (S)]";
    }
    // The mark may still be 0 for a form outside nominal groups; the steps below that ask for a
    // certain reading then pass it by.
    w.IngMark = static_cast<std::uint8_t>(mark);
    if (!tag.empty()) w.AddRuleTag(tag);
  }

  // In *Reading books, he ...* the noun keeps the group for itself and can be labelled as the
  // object below.
  if (w.IngMark == kIngAdverbial && IsNounGroupStart(I) && !IsNounGroupEnd(I) &&
      PartOfSpeechIs(I + 1, kPosNoun))
    TakeOutOfNounGroup(I);

  if (w.IngMark == kIngNominal) {
    // Polish verbal nouns are neuter singular.
    w.TargetNumber = 1;
    w.TargetGender = 4;
    // A nominal form needs a group even where the grouping gave it none, because the head is set
    // on it below.
    if (!InGroup(I)) Words().AddGroup(I, 0);
    if (IsNounGroupStart(I) && !IsNounGroupEnd(I)) {
      // The group of the next word is fetched only after the split; before it, both words share
      // one group.
      TCustomWypGrupa& own = SplitOffGroupStart(I);
      TCustomWypGrupa& rest = WordAt(I + 1).GetGroup();
      // Here the remaining words stay the subject, so the mark of the clause start moves on to
      // them. In the other case the form takes over the role of the old group.
      if (rest.Kind == kKindS && I > 0 && w.HasFeature(kFeatClauseStart)) {
        w.RemoveFeature(kFeatClauseStart);
        WordAt(I + 1).AddFeature(kFeatClauseStart);
      } else {
        own.SetKind(rest.Kind);
      }
      // In *by reading books* the preposition now governs "reading" alone. Resetting the kind of
      // "books" also lets MarkComplementOfIngForm accept it, as kKindBRAK is among the complement
      // kinds.
      if (rest.IsPrepositional()) rest.SetKind(kKindBRAK);
    }
    if (IsOneWordNounGroup(I) || w.HasFeature(kFeatGroupHead)) SetGroupHead(I, false);
  }

  MarkComplementOfIngForm(I);

  if (w.IngMark == kIngNominal && PartOfSpeechIs(I - 1, kPosPreposition) && !transitiveFirst)
    w.AddRuleTag("[PRZYIMEK_ING_I (S?)]");
  // Overrides the adjectival mark that a form after a noun got above: "building" alone after a
  // noun is a thing.
  if (IsOneWordNounGroup(I) && PartOfSpeechIs(I - 1, kPosNoun) && !InNounGroup(I + 1) &&
      w.Form == "building")
    w.IngMark = kIngNominal;
  // Before its noun the form has no object, so where both features are present the intransitive
  // one is kept.
  if (w.IngMark == kIngAdjectival && InNounGroup(I) && !IsNounGroupEnd(I) &&
      w.HasFeature(kFeatIntransitive))
    w.RemoveFeature(kFeatTransitive);
}

// Labels the nominal group right after the form at A. It does nothing when A is not the last word
// of its group, since the next word then belongs to the same group.
void TWypowiedzenieEn::MarkComplementOfIngForm(int A) {
  if (InNounGroup(A) && !IsNounGroupEnd(A)) return;
  if (!InNounGroup(A + 1) || !GroupKindIn(A + 1, kComplementKinds)) return;
  const bool adjectival = IsAdjectivalGroup(A + 1);
  TCustomWypGrupa& group = WordAt(A + 1).GetGroup();
  int kind = adjectival ? kKindAI : kKindI;
  if (IsGerundLike(A)) {
    // Said as an infinitive, its object is the verb's ("przestał czytać
    // książkę"); after a negated verb it stays in the genitive.
    if (WordAt(A).TargetVerbForm == kTargetAfterPrzestac && WordAt(A - 1).Negation <= 0) return;
    // What follows "being" is a predicative, not an object, so it keeps the plain kind and gets
    // case 1.
    if (FormInList(A, "<being><be>")) {
      group.SetKind(static_cast<std::uint8_t>(kind));
      group.Case = 1;
      return;
    }
    // Gerunds give their complement a kind of its own; participles use the one chosen above.
    kind = adjectival ? kKindAGI : kKindGI;
  } else if (!IngMarkIs(A, kIngAdverbial) && !IngMarkIs(A, kIngAdjectival)) {
    // A form with no reading leaves the next group as it was.
    return;
  }
  group.SetKind(static_cast<std::uint8_t>(kind));
}

}  // namespace zendra
