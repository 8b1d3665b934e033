// Readings of -ed forms and the meanings of participles. An -ed form (or an
// irregular past such as *cut*) is a finite past verb in *he painted the
// door* and a passive participle, an adjective in Polish, in *the painted
// door*: each one is decided here and regrouped by its reading, and a later
// pass turns the readings of -ed and -ing forms into the choice of the
// word's dictionary meaning.
#include <string_view>

#include "analysis_en/utterance_en.h"
#include "analysis_en/word_group_en.h"
#include "analysis_en/word_lists_en.h"
#include "foundation/language_codes.h"
#include "foundation/word_classes.h"
#include "utterance/feature_catalogue.h"

namespace zendra {
namespace {

// An EdMark of 0 means that the form is still undecided, so neither reading may use that value.
constexpr int kEdAdjectival = 1;
constexpr int kEdVerbal = 2;
// The scores tell a caller how firm the reading is: 100 for a verb that a rule found, 10 for a
// verb taken only because nothing else matched, 0 for an adjectival form.
constexpr int kScoreVerbal = 100;
constexpr int kScoreVerbalByDefault = 10;
constexpr int kScoreAdjectival = 0;
constexpr int kVoicePassiveParticiple = 2;

constexpr TPartOfSpeechSet kConjunctionOrAdverb =
    PartOfSpeechBit(kPosConjunction) | PartOfSpeechBit(kPosAdverb);
constexpr TWordClassSet kParticipleAfterBe = {51, 53};
constexpr TWordClassSet kCoordinatedVerbClasses = {51, 52, 53};
constexpr TWordClassSet kVerbAfterThat3Classes = {13, 35, 51, 52, 56};
constexpr std::string_view kCalledNamed = "<called><named>";
constexpr std::string_view kAndOr = "<and><or><&>";
constexpr std::string_view kRelativeLeads = "<which><when><where><whither>";

// What one decision of ResolveEdForm has found so far.
struct TEdDecision {
  TWypowiedzenieEn& U;
  int I;
  bool AskOnly;
  int Mark = 0;
  std::string_view Tag;
  // Features to take off the word. A condition only notes them here; ResolveEdForm removes them,
  // and not when AskOnly is set.
  TWordFeatureSet Remove;

  void Decide(int M, std::string_view T) {
    Mark = M;
    Tag = T;
  }
  // Used where the form is adjectival although the word may also carry intransitive or
  // linking-verb uses, which no longer fit it once it is read as a participle.
  void DecideDroppingVerbUses(int M, std::string_view T) {
    Decide(M, T);
    Remove = {kFeatIntransitive, kFeatLinkingVerb};
  }
};

// A rule holds when Condition does; Condition may decide itself (and then
// the row's mark is 0) or tell that a later row is to be tried.
struct TEdRule {
  std::string_view Tag;
  // A condition that returns true with Mark still 0 also ends the search. No later row is tried
  // then, and the fallback of ResolveEdForm decides.
  bool (*Condition)(TEdDecision&);
  int Mark;
};

bool NoPredicateFrom(TWypowiedzenieEn& U, int I) {
  return !U.IsWordIndex(U.ScanToPredicateWord(I));
}

// After a prepositional phrase: the walk back over the words outside plain
// nominal groups ends at the start (NOGNB) or on a predicate word (J/K).
bool AfterPrepositionalPhrase(TEdDecision& D) {
  TWypowiedzenieEn& U = D.U;
  const int i = D.I;
  if (U.InPrepositionalGroup(i - 1) &&
      U.WordAt(U.SkipPrepositionalGroups(i - 1, true)).Voice == kVoicePassiveParticiple)
    U.WordAt(i).AddRuleTag("[ED_PO_PASSIVE+GNP]");
  // The phrase may also stand between commas. In ", in Paris, painted" with the first comma at 3
  // and "painted" at 7, the group starts at 5, its preposition is at 4, and so the opening comma
  // is looked for at 5 - 2 = 3.
  const bool follows =
      U.InPrepositionalGroup(i - 1) ||
      (U.FormIs(i - 1, ",") &&
       ((U.PartOfSpeechIs(i - 2, kPosMultiWord) &&
         U.FirstFormPartInList(i - 2, kEnglishPrepositions) && U.FormIs(i - 3, ",")) ||
        (U.InPrepositionalGroup(i - 2) && U.FormIs(U.GroupStartOf(i - 2) - 2, ","))));
  if (!follows) return false;
  // A plain noun group stops the walk, because that noun may be the subject of the form; the row
  // then fails and later rows are tried. A class 51 or 53 word after "be" is passed even inside
  // such a group.
  int c = i - 1;
  while (c >= 0 && !U.IsPredicateWord(c) &&
         (!U.InPlainNounGroup(c) || (U.ClassIn(c, kParticipleAfterBe) && U.FormIs(c - 1, "be"))))
    --c;
  if (c < 0) {
    D.Decide(kEdAdjectival, "[ED(NOGNB)]");
    return true;
  }
  if (U.IsPredicateWord(c)) {
    D.Decide(kEdAdjectival, "[ED(J/K)]");
    return true;
  }
  return false;
}

// Takes over each form that passes the first test, decided or not. It looks for an object or an
// infinitive after the form, then for a predicate word that leaves the form no verbal role, then
// for a coordinated verb.
bool TransitiveForm(TEdDecision& D) {
  TWypowiedzenieEn& U = D.U;
  const int i = D.I;
  if (!U.HasFeature41Only(i, true)) return false;
  // The [ED(MA)] row has already taken an object group that follows directly, so [ED(N2)] is
  // reached only when "not" or adverbs stand between the form and its object.
  const int u = U.SkipNotAndAdverbs(i + 1);
  if (!U.FormInList(i, kCalledNamed) && U.InPlainNounGroup(u) && !U.IsAdjectivalGroup(u))
    D.Decide(kEdVerbal, "[ED(N2)]");
  else if (U.FormInList(u, kInfinitiveMarkerForms) && U.ClassIs(u + 1, 31))
    D.Decide(kEdVerbal, "[ED(N3)]");
  else if (U.IsPredicateWord(U.SkipAdverbials(i + 1)))
    D.Decide(kEdAdjectival, "[ED(no_gnb_orzecz)]");
  else
    U.EdMarkFromCoordinatedVerb(i, D.AskOnly, D.Mark, D.Tag);
  // Without a relative word before it or a kKindD group after it, an undecided form is adjectival.
  // With either of them Mark stays 0 and the fallback of ResolveEdForm chooses.
  if (D.Mark == 0 && !U.HasRelativeWordBefore(i) && !U.GroupKindIs(u, kKindD))
    D.Decide(kEdAdjectival, "[ED(T)_A]");
  // True even when nothing was decided, which keeps OtherForm from judging a form that belongs
  // here.
  return true;
}

// The last row, so it holds for every form that reaches it. The tests go from relative clauses
// over the direct neighbours to the wider clause, and a form that passes none of them leaves with
// Mark 0.
bool OtherForm(TEdDecision& D) {
  TWypowiedzenieEn& U = D.U;
  const int i = D.I;
  const int w = U.ScanToFormInList(i, kRelativeLeads, false, false, true);
  const int before = U.SkipAdverbs(i - 1, true);
  // A relative clause needs a predicate. If the scan from "which" finds none, this form has to be
  // the verb of the clause.
  if (U.FormIs(w, "which") && NoPredicateFrom(U, w)) {
    D.Decide(kEdVerbal, "[ED(which)]");
  } else if (U.FormInList(w, "<when><where><whither>") && U.InPlainNounGroup(w + 1) &&
             U.SkipAdverbialPhrases(U.GroupEndOf(w + 1) + 1, false, false, false) == i &&
             NoPredicateFrom(U, w)) {
    D.Decide(kEdVerbal, "[ED(whither)]");
  } else if (U.FormInList(before, "<which><who><who1>")) {
    D.Decide(kEdVerbal, "[ED(which/who)]");
  } else if (U.FormIs(before, "that3") && U.FormIs(i + 1, "and") &&
             U.ClassIn(i + 2, kVerbAfterThat3Classes) && U.InPlainNounGroup(i + 3)) {
    D.Decide(kEdVerbal, "[ED(that3)]");
  } else if (U.InPlainNounGroup(i + 1)) {
    // The [ED(MA)] row has taken the other cases of a following noun group, so this one is left
    // with "called", "named" and groups that are adjectival.
    D.Decide(kEdVerbal, "[ED(O1)]");
  } else if (U.FormIs(U.SkipNotAndAdverbs(i + 1), "by")) {
    D.DecideDroppingVerbUses(kEdAdjectival, "[ED(O2)]");
  } else {
    if (U.InPrepositionalGroup(i - 1)) U.WordAt(i).AddRuleTag("[EDPOGNP]");
    int d = i - 1;
    // Looks for a predicate word in the same clause: a conjunction or a clause start ends the
    // walk, so that a verb of an earlier clause does not count.
    while (U.IsWordIndex(d) && !U.PartOfSpeechIs(d, kPosConjunction) &&
           !U.HasFeature(d, kFeatClauseStart) && !U.IsPredicateWord(d))
      --d;
    int j = i + 1;
    // The way forward matters only if there is no predicate word before the form. Otherwise j
    // stays at i + 1 and is not used by the [ED(Q)] test, which asks for the same condition.
    const bool predicateBefore = U.IsWordIndex(U.ScanToPredicateWord(i - 1, true));
    if (!predicateBefore)
      while (U.IsWordIndex(j) && !U.IsPredicateWord(j) && !U.InPlainNounGroup(j)) ++j;
    if (U.IsPredicateWord(d)) {
      D.DecideDroppingVerbUses(kEdAdjectival, "[ED(P)]");
    } else if (!predicateBefore && U.IsPredicateWord(j) &&
               !U.PartOfSpeechIs(j - 1, kPosConjunction) && !U.IsCoordinator(j - 1)) {
      // The predicate word ahead was reached without passing a plain noun group and is not joined
      // on by a conjunction, so it is the main verb and this form only modifies.
      D.DecideDroppingVerbUses(kEdAdjectival, "[ED(Q)]");
    } else if (U.PartOfSpeechIs(i - 1, kPosVerb) && U.InPrepositionalGroup(i - 2)) {
      if (U.HasFeature(i, kFeatTransitive))
        D.DecideDroppingVerbUses(kEdAdjectival, "[ED(R1)]");
      else
        D.Decide(kEdVerbal, "[ED(R2)]");
    } else if (U.ClassIs(i + 1, 51)) {
      // Two such forms side by side cannot both be the verb. If the second is transitive, the
      // first is the verb and the second is marked adjectival at once; ResolveEdForm will then
      // find that mark and return early for it.
      if (U.HasFeature(i + 1, kFeatTransitive)) {
        D.Decide(kEdVerbal, "[ED(S)]");
        if (!D.AskOnly) U.WordAt(i + 1).EdMark = kEdAdjectival;
      } else {
        D.Decide(kEdAdjectival, "[ED(S)]");
      }
    } else if (U.IsPredicateWord(U.SkipAdverbials(i + 1))) {
      D.Decide(kEdAdjectival, "[ED(no_gnb_orzecz)]");
    } else {
      U.EdMarkFromCoordinatedVerb(i, D.AskOnly, D.Mark, D.Tag);
    }
  }
  return true;
}

// In this order; the first that holds decides.
constexpr TEdRule kEdRules[] = {
    {"[ED(C)]",
     [](TEdDecision& D) {
       // Steps back over conjunctions and adverbs to see whether the form opens the sentence or a
       // clause. In "And quickly painted" j goes from 2 to 0. After a comma and quote a form at
       // the start is left to later rows, since it may be a reporting verb.
       int j = D.I;
       while (D.U.PartOfSpeechIn(j - 1, kConjunctionOrAdverb)) --j;
       return (j == 0 && !D.U.AfterCommaQuote) || (j > 0 && D.U.HasFeature(j, kFeatClauseStart));
     },
     kEdAdjectival},
    {"[ED(C)]",
     [](TEdDecision& D) {
       return D.U.PartOfSpeechIs(D.U.SkipAdverbs(D.I - 1, true), kPosPreposition);
     },
     kEdAdjectival},
    {"[ED(?:PRZYIM_THIS)]",
     [](TEdDecision& D) {
       // "this" takes one place, so the search for the preposition begins two words back, as in
       // "in this painted room".
       return D.U.FormIs(D.I - 1, "this") &&
              D.U.PartOfSpeechIs(D.U.SkipAdverbs(D.I - 2, true), kPosPreposition);
     },
     kEdAdjectival},
    {"[ED(G)]",
     [](TEdDecision& D) { return D.U.FormInList(D.U.SkipAdverbs(D.I - 1, true), "<a><an><the>"); },
     kEdAdjectival},
    {"[ED(D)]", [](TEdDecision& D) { return D.U.WordAt(D.I).Voice == kVoicePassiveParticiple; },
     kEdAdjectival},
    {"[ED(G)]", [](TEdDecision& D) { return D.U.FormInList(D.I - 1, "<more><not>"); },
     kEdAdjectival},
    {"[ED(,called-named)]",
     [](TEdDecision& D) { return D.U.FormInList(D.I, kCalledNamed) && D.U.FormIs(D.I - 1, ","); },
     kEdAdjectival},
    {"[ED(A)]", [](TEdDecision& D) { return D.U.FormInList(D.I - 1, "<that3><that5>"); },
     kEdVerbal},
    {"[ED(ZOSP)]",
     [](TEdDecision& D) {
       // The pronoun may be separated from its verb, as in "they all quickly painted": adverbs are
       // skipped first, then the "all2" or "both2" forms.
       const int a = D.U.SkipFormsInList(D.U.SkipAdverbs(D.I - 1, true), "<all2><both2>", true);
       return D.U.FormInList(a, kSubjectPronounForms);
     },
     kEdVerbal},
    {"[ED(HAD)]",
     [](TEdDecision& D) { return D.U.FormIs(D.I, "had") && !D.U.FormIs(D.I - 1, "be"); },
     kEdVerbal},
    // *The people we met (in Kraków) invited us*: after the verb of a
    // contact clause an -ed form with an object pronoun is the main verb,
    // not a participle.
    {"[ED(po_foi_OBJ)]",
     [](TEdDecision& D) {
       // Steps over adverbs, prepositional phrases and adverbs again, so "we met in Kraków invited
       // us" leads from "invited" back to "met". This row must stay ahead of [ED(F)] and
       // [ED(po_foi)], which take a form after a verb as adjectival.
       int before = D.U.SkipAdverbs(D.I - 1, true);
       if (D.U.InPrepositionalGroup(before))
         before = D.U.SkipAdverbs(D.U.SkipPrepositionalGroups(before, true), true);
       if (!D.U.IsPredicateWord(before) && !D.U.IsVerbLike(before)) return false;
       if (D.U.FormInList(D.I + 1, "<me><him><us><them><everyone><everybody>")) return true;
       // *What he said surprised the teacher*, *whose bag was stolen called
       // the police*: a transitive -ed form after a full verb, before an
       // object with an article, is the main verb.
       return D.U.HasFeature(D.I, kFeatTransitive) && D.U.PartOfSpeechIs(before, kPosVerb) &&
              !D.U.LemmaInList(before, kLinkingVerbLemmas) && !D.U.WordAt(before).OperatorMark &&
              D.U.FormIs(D.I + 1, "the") && D.U.InPlainNounGroup(D.I + 1);
     },
     kEdVerbal},
    // *The town where my father worked is big*: after "where" or "when" and
    // the subject group, the -ed form is the verb of that clause.
    {"[ED(where_GN)]",
     [](TEdDecision& D) {
       // In "The town where my father worked is big" the form is word 5, its subject group is
       // words 3 to 4 and "where" is word 2. The row has to come before [ED(F)], which would see
       // the predicate word "is" at 6 and decide for the adjectival reading. A following "by"
       // points to a passive and is excluded.
       const int g = D.I - 1;
       return D.U.InPlainNounGroup(g) && D.U.GroupEndOf(g) == g &&
              D.U.FormInList(D.U.GroupStartOf(g) - 1, "<where><when>") &&
              D.U.PartOfSpeechIs(D.U.GroupStartOf(g) - 1, kPosConjunction) &&
              !D.U.FormIs(D.I + 1, "by");
     },
     kEdVerbal},
    {"[ED(F)]",
     [](TEdDecision& D) { return D.U.IsPredicateWord(D.I - 1) || D.U.IsPredicateWord(D.I + 1); },
     kEdAdjectival},
    {"[ED(po_foi)]", [](TEdDecision& D) { return D.U.IsVerbLike(D.U.SkipAdverbs(D.I - 1, true)); },
     kEdAdjectival},
    {"[ED(H)]",
     [](TEdDecision& D) { return D.U.FormInList(D.I - 1, "<as><as good as><as to><->"); },
     kEdAdjectival},
    {"[ED(I)]",
     [](TEdDecision& D) {
       // A form set off by a comma after the group with index 0 is an apposition to it, as in "The
       // door, recently painted, ...".
       const int comma = D.U.SkipNotAndAdverbs(D.I - 1, true);
       return D.U.FormIs(comma, ",") && D.U.InNounGroup(comma - 1) &&
              D.U.WordAt(comma - 1).GetGroup().GetIndex() == 0;
     },
     kEdAdjectival},
    {"[GNB_ED(said)_,]",
     [](TEdDecision& D) {
       return D.U.FormIs(D.I, "said") &&
              D.U.InPlainNounGroup(D.U.SkipNotAndAdverbs(D.I - 1, true)) &&
              (D.U.BeforeCommaQuote || D.U.FormIs(D.I + 1, ","));
     },
     kEdVerbal},
    {"[,_(OD)_GNB_ED(say/etc)]",
     [](TEdDecision& D) {
       return D.U.LemmaInList(D.I, "<say><suggest><tell>") && D.U.InPlainNounGroup(D.I - 1) &&
              D.U.FormIs(D.U.GroupStartOf(D.I - 1) - 1, ",");
     },
     kEdVerbal},
    {"[(BRAKGNB)_GNP_AO_ED_RZECZ]",
     [](TEdDecision& D) {
       TWypowiedzenieEn& U = D.U;
       if (!U.FormInList(D.I - 1, kAndOr) || !U.InPrepositionalGroup(D.I - 2) ||
           !U.PartOfSpeechIs(D.I + 1, kPosNoun))
         return false;
       // The search starts to the left of the prepositional phrases, so their own nouns do not
       // count. With no noun group there the form has no subject, and the noun after it belongs to
       // the coordination.
       for (int j = U.SkipPrepositionalGroups(D.I - 2, true); j >= 0; --j)
         if (U.InNounGroup(j)) return false;
       return true;
     },
     kEdAdjectival},
    {"", AfterPrepositionalPhrase, 0},
    {"[ED(MA)]",
     [](TEdDecision& D) {
       TWypowiedzenieEn& U = D.U;
       if (U.FormInList(D.I, kCalledNamed) || !U.InPlainNounGroup(D.I + 1) ||
           U.IsAdjectivalGroup(D.I + 1))
         return false;
       // The row supplies the mark and the tag, but Remove set here survives, because Decide does
       // not touch it. It is set only when the row is sure to hold, so nothing is carried over to
       // a later row.
       if (U.HasFeature(D.I, kFeatTransitive)) D.Remove = {kFeatIntransitive};
       return true;
     },
     kEdVerbal},
    {"[ED(L)]",
     [](TEdDecision& D) {
       TWypowiedzenieEn& U = D.U;
       int r = D.I - 1;
       while (U.InPrepositionalGroup(r)) --r;
       if (!U.InPlainNounGroup(r)) return false;
       // The word in front of the noun group shows whether the group is a complement or an object.
       // In "This is the door painted" the group starts at 2 and s is 1, a form of "be", so
       // "painted" describes the door. After "say" or "answer" the group is more likely a new
       // subject.
       const int s = U.GroupStartOf(r) - 1;
       return (U.LemmaIs(s, "be") && U.IsVerbWord(s)) ||
              (U.HasFeature(s, kFeatTransitive) && !U.LemmaInList(s, "<say><answer>"));
     },
     kEdAdjectival},
    {"[ED(M)]", [](TEdDecision& D) { return D.U.HasFeature42Only(D.I, true); }, kEdVerbal},
    {"[ED(N1)]", [](TEdDecision& D) { return D.U.FormIs(D.U.SkipNotAndAdverbs(D.I + 1), "by"); },
     kEdAdjectival},
    {"", TransitiveForm, 0},
    {"", OtherForm, 0},
};
// Adding or removing a row means changing this number too. The place of a new row matters as much,
// since several rows are exceptions to broader ones below them.
static_assert(std::size(kEdRules) == 26);

}  // namespace

int TWypowiedzenieEn::ResolveEdForm(int I, bool AskOnly) {
  if (!IsWordIndex(I)) return kScoreAdjectival;
  TWypSlowoEn& w = WordAt(I);
  if (w.HasFeature(kFeatPerfectVerb)) return kScoreVerbal;
  // A mark that is already set is final: it is turned into a score and the word is not regrouped
  // again.
  if (w.EdMark != 0) return w.EdMark == kEdVerbal ? kScoreVerbal : kScoreAdjectival;

  TEdDecision d{*this, I, AskOnly, 0, {}, {}};
  int score = kScoreVerbal;
  for (const TEdRule& rule : kEdRules) {
    if (!rule.Condition(d)) continue;
    if (rule.Mark != 0) d.Decide(rule.Mark, rule.Tag);
    break;
  }

  // Reached only when TransitiveForm or OtherForm held without a decision. The tests here use
  // quotation marks, dashes and neighbouring groups, and the last branch always gives a mark.
  if (d.Mark == 0) {
    // Steps over a subject group to what stands before it. If that group covers words 0 to 1 and
    // the form is word 2, before becomes -1, the sentence start, and the quote or dash flags
    // decide.
    const int before = InPlainNounGroup(I - 1) ? GroupStartOf(I - 1) - 1 : I - 1;
    if (before < 0 && (AfterCommaQuote || AfterDoubleDash)) {
      d.Decide(kEdVerbal, "[ED(V1)]");
    } else if (FormIs(before, ",") &&
               (TextBeforeContains(I - 1, "\"") || TextAfterContains(I - 1, "\"") ||
                TextAfterContains(I - 1, "'"))) {
      d.Decide(kEdVerbal, "[ED(V1)]");
    } else if (IsAdjectivalGroup(I - 1) && !GroupKindIs(I - 1, kKindE)) {
      d.Decide(kEdAdjectival, "[ED(V2)]");
    } else if (PartOfSpeechIs(I + 1, kPosNoun) && IsWordIndex(I + 2) &&
               WordAt(I + 2).OperatorMark) {
      d.Decide(kEdAdjectival, "[ED(V?:ED_RZECZ_OPER)]");
    } else {
      // Nothing spoke for either reading. Verbal is assumed, and the low score lets a caller tell
      // this guess from a rule's decision.
      d.Decide(kEdVerbal, "[ED_ELSE][ED(V)]");
      score = kScoreVerbalByDefault;
    }
  }
  if (d.Mark == kEdAdjectival) score = kScoreAdjectival;
  if (AskOnly) return score;

  w.EdMark = static_cast<std::uint8_t>(d.Mark);
  w.AddRuleTag(d.Tag);
  w.RemoveFeatures(d.Remove);
  // Class 56 covers both readings and is narrowed here. As class 35 the word needs no mark, so
  // EdMark goes back to 0; the regrouping below therefore has to test d.Mark and not w.EdMark.
  if (w.ClassCode == 56) {
    if (d.Mark == kEdVerbal) {
      w.SetClass(35);
      w.EdMark = 0;
    } else {
      w.SetClass(51);
    }
  }
  if (d.Mark == kEdAdjectival) {
    if (w.HasFeature(kFeatTransitive)) w.RemoveFeatures({kFeatIntransitive, kFeatLinkingVerb});
    // A passive participle that opens a longer noun group is split off from it, and a form outside
    // any group is attached to one. Only then is the resulting group classified.
    if (IsNounGroupStart(I) && !IsNounGroupEnd(I) && w.Voice == kVoicePassiveParticiple)
      SplitOffGroupStart(I);
    else if (!InNounGroup(I))
      AttachAdjectiveToNounGroup(I);
    ClassifyPostposedGroup(I);
  } else if (InNounGroup(I)) {
    // Worked out before the group is changed, because taking the word out moves the borders these
    // calls look at.
    const bool ends = !IsOneWordNounGroup(I) && IsNounGroupEnd(I);
    if (IsOneWordNounGroup(I) || IsNounGroupStart(I) || ends) {
      TakeOutOfNounGroup(I);
    } else {
      // The word lies inside the group, so the group is cut to begin right after it.
      WordAt(I).GetGroup().SetFirstWord(I + 1);
    }
    // The word before the form is now the last of its group and may have been read as an adjective
    // only because the form followed it.
    if (ends) RestoreNounBeforeParticiple(I - 1);
  }
  return score;
}

// Gives the form the reading of the verb it is joined to by a coordinator, on the left if there is
// one there, else on the right. Mark and Tag stay as they were when no such verb is found or it is
// undecided itself.
void TWypowiedzenieEn::EdMarkFromCoordinatedVerb(int I, bool AskOnly, int& Mark,
                                                 std::string_view& Tag) {
  const int a = SkipNotAndAdverbs(I - 1, true);
  int b = SkipAdverbs(I + 1);
  if (IsCoordinator(a)) {
    b = a - 1;
    for (;;) {
      if (InPrepositionalGroup(b))
        b = GroupStartOf(b) - 2;
      else if (GroupKindIs(b, kKindD))
        b = GroupStartOf(b) - 1;
      else if (PartOfSpeechIs(b, kPosAdverb) || IsCoordinator(b))
        --b;
      else
        break;
    }
  } else if (IsCoordinator(b)) {
    ++b;
    for (;;) {
      // Going forward, b stands on the preposition and the group begins one word later, hence the
      // test at b + 1.
      if (InPrepositionalGroup(b + 1))
        b = GroupEndOf(b + 1) + 1;
      else if (GroupKindIs(b, kKindD))
        b = GroupEndOf(b) + 1;
      else if (PartOfSpeechIs(b, kPosAdverb) || IsCoordinator(b))
        ++b;
      else
        break;
    }
  } else {
    return;
  }
  if (!ClassIn(b, kCoordinatedVerbClasses)) return;
  // Class 52 is taken as verbal and 53 as adjectival; class 51 can be either, so its own EdMark is
  // used, and 0 there gives no answer.
  int mark = ClassIs(b, 52) ? kEdVerbal : ClassIs(b, 53) ? kEdAdjectival : WordAt(b).EdMark;
  if (mark == 0) return;
  Mark = mark;
  // Coordinated forms share their voice, but a form with the intransitive feature keeps its own.
  if (!AskOnly && !HasFeature(I, kFeatIntransitive)) WordAt(I).Voice = WordAt(b).Voice;
  Tag = "[ED_AOP]";
}

// Gives the last word of a group its noun class back once the participle after it has left. This
// needs a determiner at the group start, an adjective directly before the word, and a saved class
// of 2 or 5 behind its present 21. The word then becomes the group head.
void TWypowiedzenieEn::RestoreNounBeforeParticiple(int A) {
  if (!InNounGroup(A) || !SavedClassIn(A, {2, 5}) || !ClassIs(A, 21) ||
      !PartOfSpeechIs(GroupStartOf(A), kPosDeterminer) || !PartOfSpeechIs(A - 1, kPosAdjective))
    return;
  TWypSlowoEn& w = WordAt(A);
  w.SetClass(NarrowClassToPartOfSpeech(static_cast<TWordClass>(w.SavedClass), kPosNoun,
                                       Words().Context.SourceLang));
  SetGroupHead(A, false);
}

// Makes the same split as ResolveEdForm, but from the stored mark alone. It thus also reaches
// words that were marked from a neighbour in OtherForm and never regrouped there.
void TWypowiedzenieEn::DetachPassiveParticiples() {
  for (int i = 0; i < Words().WordCount(); ++i) {
    if (!EdMarkIs(i, kEdAdjectival) || !IsNounGroupStart(i) || IsNounGroupEnd(i) ||
        WordAt(i).Voice != kVoicePassiveParticiple)
      continue;
    SplitOffGroupStart(i);
    ClassifyPostposedGroup(i);
  }
}

// Turns the marks into a choice among dictionary meanings, so EdMark and IngMark must be settled
// before it runs. Words with a single meaning are left alone.
void TWypowiedzenieEn::ChooseMeaningsOfParticiples() {
  constexpr TWordClassSet kChosenClasses = {21, 41, 51, 53};
  constexpr TWordClassSet kVerbMeaningClasses = {11, 12, 13, 14, 51, 53, 56, 57};
  constexpr TWordClassSet kParticipleMeaningClasses = {51, 53, 56, 57};
  constexpr TPartOfSpeechSet kNoun = PartOfSpeechBit(kPosNoun);
  constexpr TPartOfSpeechSet kVerb = PartOfSpeechBit(kPosVerb);
  constexpr TPartOfSpeechSet kAdjective = PartOfSpeechBit(kPosAdjective);
  constexpr TPartOfSpeechSet kAdverb = PartOfSpeechBit(kPosAdverb);
  const TLangIndex lang = Words().Context.SourceLang;
  for (int i = 0; i < Words().WordCount(); ++i) {
    TWypSlowoEn& w = WordAt(i);
    if (!ClassIn(i, kChosenClasses) || w.Meanings.Count() <= 1) continue;
    TPartOfSpeechSet parts = 0;
    int participle = 0;
    for (int m = 0; m < w.Meanings.Count(); ++m) {
      const int code = w.Meanings.Get(m).ClassCode;
      if (!TWordClassSet::IsValid(code)) continue;
      parts |= PartsOfSpeechOfClass(static_cast<TWordClass>(code), lang);
      // Keeps the class of the last verb meaning; it stays 0 if there is none.
      if (kVerbMeaningClasses.Contains(code)) participle = code;
    }
    if (w.HasFeature(kFeatAfterHaving)) {
      if (parts & kVerb) w.SelectMeaningOfPartOfSpeech(kPosVerb);
      continue;
    }
    if (w.ClassCode != 41) {
      // Only a plain choice between verb and adjective is settled here. A word that also has a
      // noun or other meaning keeps all its meanings.
      if (parts != (kVerb | kAdjective)) continue;
      if (!kParticipleMeaningClasses.Contains(participle)) {
        w.SelectMeaningOfPartOfSpeech(kPosAdjective);
      } else if (w.HasFeature(kFeatPerfectVerb) || w.EdMark == kEdVerbal ||
                 (w.HasFeature(kFeatForcedTranslation) && w.Form == "advanced")) {
        w.SelectMeaningOfPartOfSpeech(kPosVerb);
      } else if (FormInList(SkipNotAndAdverbs(i - 1, true), "<have><has><had>")) {
        w.SelectMeaningOfPartOfSpeech(kPosVerb);
        // After a form of "have" the word is a perfect participle, so class 51 is changed to 53 as
        // well.
        if (w.ClassCode == 51) w.SetClass(53);
      } else {
        w.SelectMeaningOfPartOfSpeech(kPosAdjective);
      }
      continue;
    }
    // From here on the word is of class 41. A mark counts only if the dictionary has a meaning of
    // that part of speech; otherwise the chain runs on to the verb meaning, if there is one.
    if (w.Form == "growing" || w.HasFeature(kFeatIngAsVerb) ||
        ((parts & kVerb) && w.HasFeature(kFeatContinuousVerb))) {
      w.SelectMeaningOfPartOfSpeech(kPosVerb);
    } else if ((parts & kAdjective) && w.IngMark == 1) {
      w.SelectMeaningOfPartOfSpeech(kPosAdjective);
    } else if ((parts & kNoun) && w.IngMark == 2) {
      if (w.SelectMeaningOfPartOfSpeech(kPosNoun)) {
        // Number and gender are reset because they may not fit the newly chosen noun. This comes
        // before the head is set again, so that the group does not start from the old values.
        w.TargetNumber = 0;
        w.TargetGender = -1;
        if (w.HasFeature(kFeatGroupHead)) SetGroupHead(i, true);
      }
    } else if ((parts & kAdverb) && w.IngMark == 3) {
      w.SelectMeaningOfPartOfSpeech(kPosAdverb);
    } else if (parts & kVerb) {
      w.SelectMeaningOfPartOfSpeech(kPosVerb);
    }
  }
}

}  // namespace zendra
