// Rule-trace tags that name the construction a word stands in (apposition,
// participle clauses, coordinated groups). They change nothing else; the
// diagnostic display of the translation shows them, so that a wrong
// translation can be traced to the construction the analysis saw.
#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "analysis_en/utterance_en.h"
#include "analysis_en/word_lists_en.h"
#include "foundation/word_classes.h"
#include "utterance/feature_catalogue.h"

namespace zendra {
namespace {

using TU = TWypowiedzenieEn;

constexpr TPartOfSpeechSet kNounOrVerb = PartOfSpeechBit(kPosNoun) | PartOfSpeechBit(kPosVerb);
constexpr std::string_view kLinkingLemmas = "<be><become><feel><grow><appear><lay><lie><stand>";
constexpr TWordClassSet kPastParticiple = {51};
constexpr TWordClassSet kEdAdjectiveClasses = {51, 53};
constexpr TWordClassSet kNounClassesOfAs = {1, 15};
constexpr TWordClassSet kFiniteOrParticipleClasses = {51, 52, 53, 56, 57};
constexpr TWordClassSet kSavedParticipleClasses = {56, 57};
constexpr TWordClassSet kBaseFormClasses = {31, 32};
constexpr TWordClassSet kAdjectivalMeaningClasses = {2, 5, 8, 9};
constexpr TWordClassSet kNounVerbSavedClasses = {4, 5, 6, 9, 10, 11, 12, 13, 14, 17};
constexpr TWordClassSet kComplementClasses = {21, 41, 51, 53};
constexpr std::string_view kCoordinatorsAndBut = "<and><or><,><&><but>";

bool IsNoun(TU& U, int I) { return U.PartOfSpeechIs(I, kPosNoun); }
bool IsVerb(TU& U, int I) { return U.PartOfSpeechIs(I, kPosVerb); }
// The index check comes first because EdOperatorWithoutGroup can pass an index one past the last
// word when its scan finds nothing.
bool IsOperator(TU& U, int I) { return U.IsWordIndex(I) && U.WordAt(I).OperatorMark; }
bool IsEd(TU& U, int I) { return U.ClassIs(I, 51); }

// I ends a nominal group that is adjectival.
bool EndsAdjectivalGroup(TU& U, int I) {
  // The adjectival test is asked of the group's first word, while callers hand in its last one,
  // hence the step back through GroupStartOf.
  return U.InNounGroup(I) && U.IsNounGroupEnd(I) && U.IsAdjectivalGroup(U.GroupStartOf(I));
}
// The saved class reads as a noun or a verb and nothing else.
bool SavedNounOrVerbOnly(TU& U, int I) {
  // The set must equal kNounOrVerb, not merely overlap it: a saved class that can also be read as
  // an adjective fails, and so does one that is a noun only.
  return U.IsWordIndex(I) && PartsOfSpeechOfClass(static_cast<TWordClass>(U.WordAt(I).SavedClass),
                                                  kLangEnglish) == kNounOrVerb;
}
// A one-word nominal group, or a word in no nominal group.
bool StandsAlone(TU& U, int I) { return U.IsOneWordNounGroup(I) || !U.InNounGroup(I); }

// --- The exclusive tests ---

int AppositionAfterVerb(TU& U, int I) {
  const int e = I - 1;
  // After a linking verb or a form of "be" an adjective is an ordinary complement (*became rich*),
  // so both are ruled out and only other verbs lead to the tag.
  return EndsAdjectivalGroup(U, I) && IsVerb(U, e) && !U.LemmaInList(e, kLinkingLemmas) &&
         !U.FormInList(e, kBeForms);
}
int NounBeforeTransitiveIng(TU& U, int I) {
  // A transitive -ing form counts only if no plain nominal group follows it, adverbs aside.
  // WordAt(c) is read last, once ClassIs has matched a word there.
  const int c = I + 1;
  return U.ClassIs(I, 1) && U.IsOneWordNounGroup(I) && U.ClassIs(c, 41) &&
         !U.InPlainNounGroup(U.SkipAdverbs(c + 1)) && U.WordAt(c).IsTransitiveVerb();
}
int EdAppositionByAgent(TU& U, int I) {
  // The pattern is fixed to neighbouring places: the marked word at I, a one-word rest of an
  // adjectival group at I + 1, "by" at I + 2 and the agent's group from I + 3.
  return U.EdMarkIs(I, 1) && EndsAdjectivalGroup(U, I + 1) && U.FormIs(I + 2, "by") &&
         U.InNounGroup(I + 3);
}
int NounVerbBeforeEdAdjective(TU& U, int I) {
  return SavedNounOrVerbOnly(U, I) && U.ClassIn(I + 1, kEdAdjectiveClasses) &&
         U.PartOfSpeechIs(I + 2, kPosAdjective);
}
int ExceptBeforeVerb(TU& U, int I) {
  return U.FormIs(I, "except") && U.InNounGroup(I + 1) && IsVerb(U, U.SkipNounPhrases(I + 1));
}
int AdjectiveAfterNoun(TU& U, int I) {
  const int e = I - 1;
  return U.SavedClassIs(I, 2) && U.SavedClassIs(e, 0) && U.ClassIn(e, kNounClassesOfAs) &&
         U.WordAt(I).DictionaryPartOfSpeech() == kPosAdjective;
}

// --- The independent tests ---

// Back from before I (before I's plain nominal group), to the first comma,
// verb, conjunction or plain nominal group: a plain nominal group after a
// predicate word.
bool GroupAfterPredicateBefore(TU& U, int I) {
  // The scan starts before I's own group, since otherwise that group would be the first one found
  // and would answer for itself.
  int j = U.InPlainNounGroup(I) ? U.GroupStartOf(I) - 1 : I - 1;
  for (; j >= 0; --j) {
    if (U.InPlainNounGroup(j)) return U.IsPredicateWord(U.GroupStartOf(j) - 1);
    if (U.FormIs(j, ",") || IsVerb(U, j) || U.PartOfSpeechIs(j, kPosConjunction)) return false;
  }
  return false;
}
int TimeGroupBeforeParticiple(TU& U, int I) {
  if (!GroupAfterPredicateBefore(U, I)) return 0;
  // The result picks the tag of the row, 1 for the first and 2 for the second, so a word that
  // passes both checks gets the first tag only.
  if (IsEd(U, I)) return 1;
  return SavedNounOrVerbOnly(U, I) ? 2 : 0;
}
int CoordinatedAfterPrepositionalGroup(TU& U, int I) {
  const int e = I - 1;
  if (!IsEd(U, I) || !U.InPlainNounGroup(e)) return 0;
  const int start = U.GroupStartOf(e);
  if (!U.FormInList(start - 1, "<and><or><&>") || !U.InPrepositionalGroup(start - 2)) return 0;
  for (int j = U.SkipPrepositionalGroups(start - 2, true); j >= 0; --j) {
    // This check must precede the next one: a predicate word that is itself a verb would otherwise
    // be taken for a barrier and end the search with 0.
    if (U.IsPredicateWord(j)) return 1;
    if (IsVerb(U, j) || U.InPlainNounGroup(j)) return 0;
  }
  return 0;
}
int EdBeforeOneWordNoun(TU& U, int I) {
  return IsEd(U, I) && IsNoun(U, I + 1) && U.IsOneWordNounGroup(I + 1);
}
int EdNounVerb(TU& U, int I) { return IsEd(U, I) && IsNoun(U, I + 1) && IsVerb(U, I + 2); }
int EdPrepositionalOperator(TU& U, int I) {
  // The rows of EdNounVerb, this test and EdOperatorWithoutGroup are not marked exclusive in the
  // table, so the later tests call the earlier ones to keep a word from getting more than one of
  // the three tags.
  return !EdNounVerb(U, I) && IsEd(U, I) && U.InPrepositionalGroup(I + 2) &&
         IsOperator(U, U.SkipPrepositionalGroups(I + 2));
}
int EdOperatorWithoutGroup(TU& U, int I) {
  if (EdNounVerb(U, I) || EdPrepositionalOperator(U, I) || !IsEd(U, I)) return 0;
  int j = I + 1;
  while (U.IsWordIndex(j) && !IsOperator(U, j) && !U.InPlainNounGroup(j)) ++j;
  // The scan has stopped at an operator, at a plain nominal group or past the last word; only the
  // first counts.
  return IsOperator(U, j);
}
int ObjectPrepositionsCommaEd(TU& U, int I) {
  // The tag lands on the first word of the group, not on the participle. Requiring the group's
  // start also keeps a group of several words from being tagged once for each of them.
  if (!U.InNounGroup(I) || !U.IsNounGroupStart(I) || !U.GroupKindIs(I, kKindD)) return 0;
  const int comma = U.SkipPrepositionalGroups(U.GroupEndOf(I) + 1);
  return U.FormIs(comma, ",") && IsEd(U, U.SkipAdverbs(comma + 1));
}
int EdAfterCoordinatorWithoutFiniteVerb(TU& U, int I) {
  if (!IsEd(U, I) || !U.FormInList(I - 1, kCoordinatorsAndBut)) return 0;
  bool baseForm = false;
  for (int j = 0; j < I; ++j) {
    if (U.ClassIn(j, kFiniteOrParticipleClasses) || U.SavedClassIn(j, kSavedParticipleClasses))
      return 0;
    baseForm = baseForm || U.ClassIn(j, kBaseFormClasses);
  }
  return baseForm;
}
int EdAfterPrepositionalGroupAlone(TU& U, int I) {
  const int e = I - 1;
  // The position two before the group's start leaves room for the preposition, so the group looked
  // for is the one the prepositional phrase would attach to.
  return IsEd(U, I) && U.InPrepositionalGroup(e) && !U.InPlainNounGroup(U.GroupStartOf(e) - 2);
}
int CoordinatedNounGroupEnd(TU& U, int I) {
  // The first noun gets the tag, but the conditions are mostly on d, the word after the
  // coordinator: it must end its group and have no meaning in an adjectival class, even when its
  // part of speech is adjective.
  const int d = I + 2;
  return IsNoun(U, I) && U.IsCoordinator(I + 1) &&
         (IsNoun(U, d) || U.PartOfSpeechIs(d, kPosAdjective)) &&
         (U.WordAt(d).Meanings.GetClassSetByWeight(false, false) & kAdjectivalMeaningClasses)
             .Empty() &&
         U.IsNounGroupEnd(d);
}
int EdAfterInfinitive(TU& U, int I) {
  const int tense = U.WordAt(I - 1).Tense;
  return IsEd(U, I) && U.IsWordIndex(I - 1) && (tense == 9 || tense == 11 || tense == 99);
}
int NounVerbBeforeOf(TU& U, int I) {
  // This test reads the trace as data. No row of the table below writes the tag it looks for, so
  // it must already be there, and rewording it where it is written would silently switch this row
  // off.
  return U.SavedClassIn(I, kNounVerbSavedClasses) && U.FormIs(I + 1, "of") &&
         U.WordAt(I).RuleTrace.find("[1.ZNACZ]") != std::string::npos;
}
int AdjectiveAfterComma(TU& U, int I) {
  return StandsAlone(U, I) && U.ClassIs(I, 21) && U.FormIs(I - 1, ",");
}
// 1 before a plain nominal group, 2 before a prepositional group at d.
int ComplementBeforeGroup(TU& U, int I) {
  if (!U.IsWordIndex(I) || !StandsAlone(U, I) || !U.ClassIn(I, kComplementClasses)) return 0;
  if (U.InPlainNounGroup(I + 1)) return 1;
  return U.InPrepositionalGroup(I + 2) ? 2 : 0;
}
int SecondGroupOfCoordination(TU& U, int I) {
  if (!U.InPlainNounGroup(I) || !U.IsNounGroupStart(I) || !U.IsCoordinator(I - 1)) return 0;
  // GetGroup(0) needs at least one group, so the empty list is turned away first.
  if (U.Words().GroupCount() == 0) return 0;
  TCustomWypGrupa& first = U.Words().GetGroup(0);
  if (first.LastWord != I - 2 || !first.IsPrepositional()) return 0;
  const int after = U.GroupEndOf(I) + 1;
  return U.FormIs(after, ",") && U.InPlainNounGroup(after + 1);
}
int AppositionBeforeIngNoun(TU& U, int I) {
  const int c = I + 1;
  // The -ing word has to head its own group although a noun follows it.
  return EndsAdjectivalGroup(U, I) && U.InNounGroup(c) && U.GroupHeadOf(c) == c &&
         U.ClassIs(c, 41) && IsNoun(U, I + 2);
}
int DashCompoundStart(TU& U, int I) {
  return U.HasFeature(I, kFeatFirstCompoundPart) && !U.HasFeature(I, kFeatLastCompoundPart);
}

// A row's test gives 0 for no tag, k for the k-th tag of Tags; "%d" in a tag
// stands for the word's class.
struct TConstructionRow {
  std::string_view Tags;
  bool Exclusive;  // of the exclusive rows, only the first that holds tags
  // Called for every word of the sentence, so the neighbours a test looks at, such as I - 1 or I +
  // 3, can lie outside the sentence at either end.
  int (*Test)(TU&, int);
};

// Order is priority among the exclusive rows. Keep the size in step with the rows: too large a
// number compiles, but leaves trailing rows with a null Test that TagConstructions would call.
constexpr std::array<TConstructionRow, 23> kConstructionRows = {{
    {"[APP_POCZAS]", true, AppositionAfterVerb},
    {"[1+ING(T)_BEZGNB]", true, NounBeforeTransitiveIng},
    {"[ED#A+APP+BY+GN]", true, EdAppositionByAgent},
    {"[CZASRZECZ_ED_PRZYM]", true, NounVerbBeforeEdAdjective},
    {"[EXCEPT_GN_V]", true, ExceptBeforeVerb},
    {"[AS_PO_S]", true, AdjectiveAfterNoun},
    {"[CZAS_GNB_..._ED][CZAS_GNB_..._NV]", false, TimeGroupBeforeParticiple},
    {"[CZAS_..._GNP_AO_GNB_ED]", false, CoordinatedAfterPrepositionalGroup},
    {"[ED_GNRZECZ]", false, EdBeforeOneWordNoun},
    {"[ED_RZECZ_OPERCZAS]", false, EdNounVerb},
    {"[ED_GNP_OPERATOR]", false, EdPrepositionalOperator},
    {"[ED_BEZGNB_OPERATOR]", false, EdOperatorWithoutGroup},
    {"[GNB@D_GNP_,_ED]", false, ObjectPrepositionsCommaEd},
    {"[BRAKFORMY_AOP_ED]", false, EdAfterCoordinatorWithoutFiniteVerb},
    {"[BRAKGNB_GNP_ED]", false, EdAfterPrepositionalGroupAlone},
    {"[S_AOP_SA_KONIECGN]", false, CoordinatedNounGroupEnd},
    {"[INF_ED]", false, EdAfterInfinitive},
    {"[NV_OF]", false, NounVerbBeforeOf},
    {"[PRZEC_PRZYM]", false, AdjectiveAfterComma},
    {"[%d_GNB][%d_GNP]", false, ComplementBeforeGroup},
    {"[1GNP_AOP_GNB_,_GNB]", false, SecondGroupOfCoordination},
    {"[APP_GNB(ING+RZECZ)]", false, AppositionBeforeIngNoun},
    {"[LACZENIE_MYSLNIK]", false, DashCompoundStart},
}};
// A new exclusive row needs this count raised.
static_assert(std::count_if(kConstructionRows.begin(), kConstructionRows.end(),
                            [](const TConstructionRow& R) { return R.Exclusive; }) == 6);

// The K-th (from 1) bracketed tag of Tags, "%d" replaced by Class.
std::string NthTag(std::string_view Tags, int K, int Class) {
  // For "[%d_GNB][%d_GNP]" with K 2 and Class 41, start moves from 0 to 8, end is 15, and the
  // result is "[41_GNP]". A test must not return more than its row has tags: one too many leaves
  // start at npos and substr throws.
  std::size_t start = 0;
  for (int n = 1; n < K; ++n) start = Tags.find('[', start + 1);
  const std::size_t end = Tags.find(']', start);
  std::string tag(Tags.substr(start, end - start + 1));
  if (const std::size_t d = tag.find("%d"); d != std::string::npos)
    tag.replace(d, 2, std::to_string(Class));
  return tag;
}

}  // namespace

void TWypowiedzenieEn::TagConstructions() {
  for (int i = 0; i < Words().WordCount(); ++i) {
    // Reset for each word, so an exclusive tag on one word does not hold back the next.
    bool exclusiveTagged = false;
    for (const TConstructionRow& row : kConstructionRows) {
      // Only exclusive rows are skipped after a hit; the independent ones still run and can add
      // several tags to the same word.
      if (row.Exclusive && exclusiveTagged) continue;
      const int k = row.Test(*this, i);
      if (k == 0) continue;
      WordAt(i).AddRuleTag(NthTag(row.Tags, k, WordAt(i).ClassCode));
      exclusiveTagged = exclusiveTagged || row.Exclusive;
    }
  }
}

}  // namespace zendra
