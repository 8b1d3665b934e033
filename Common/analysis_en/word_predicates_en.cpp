// The word tests, clause searches, skips and small changes of words that
// the English rule passes share. Word tests on an index outside the list
// are false; searches that start there find nothing.
#include <algorithm>
#include <string_view>

#include "analysis_en/utterance_en.h"
#include "analysis_en/word_group_en.h"
#include "analysis_en/word_lists_en.h"
#include "foundation/string_toolkit.h"
#include "foundation/word_classes.h"
#include "utterance/feature_catalogue.h"

namespace zendra {

namespace {

constexpr int kClauseStart = kFeatClauseStart;

// The auxiliary forms a singular subject takes, and a plural one.
constexpr std::string_view kSingularAuxiliaryForms = "<is><was><has><does>";
constexpr std::string_view kPluralAuxiliaryForms =
    "<are><were><been><have><had><do><did><will><would><shall><should><can><cannot><could>"
    "<may><might><used><dare><must><must2><ought><need>";
constexpr std::string_view kCoordinators = "<and><or><,><&>";

constexpr TPartOfSpeechSet kAdverbMask = PartOfSpeechBit(kPosAdverb);

int StepOf(bool Backward) { return Backward ? -1 : 1; }

}  // namespace

// --- Private scan helpers ---

int TWypowiedzenieEn::ScanToWord(int I, bool Backward, TWordTest Test) {
  while (IsWordIndex(I) && !(this->*Test)(I)) I += StepOf(Backward);
  // When no word passes the test, the result is the first index outside the list in the scan
  // direction, so callers have to check it with IsWordIndex before use.
  return I;
}

int TWypowiedzenieEn::FindInClause(int I, TWordTest Test) {
  int first = -1, last = -1;
  GetClauseBounds(I, first, last);
  if (first < 0) return -1;
  for (int j = I; j >= first; --j)
    if ((this->*Test)(j)) return j;
  for (int j = I + 1; j <= last; ++j)
    if ((this->*Test)(j)) return j;
  return -1;
}

// --- Word tests ---

bool TWypowiedzenieEn::GroupHeadIsNominal(int I) {
  // The head decides, not the word at I: a determiner or adjective passes when the head of its
  // group is a noun or pronoun.
  return InNounGroup(I) &&
         PartOfSpeechIn(GroupHeadOf(I), PartOfSpeechBit(kPosNoun) | PartOfSpeechBit(kPosPronoun));
}

bool TWypowiedzenieEn::IsCoordinator(int I) { return FormInList(I, kCoordinators); }

bool TWypowiedzenieEn::EdMarkIs(int I, int V) { return IsWordIndex(I) && WordAt(I).EdMark == V; }

bool TWypowiedzenieEn::IngMarkIs(int I, int V) { return IsWordIndex(I) && WordAt(I).IngMark == V; }

bool TWypowiedzenieEn::IsCardinalNumeral(int I) {
  TWypSlowoEn& w = WordAt(I);
  // Exact complement of the test in IsOrdinalNumeral: a word for which IsNumeral holds is either
  // cardinal or ordinal, never both. A change to one condition needs the same change in the other.
  return IsWordIndex(I) && w.IsNumeral() && !w.HasFeature(kFeatOrdinal) &&
         w.Meanings.FindSubrecordCode(w.PartOfSpeech) != "455";
}

bool TWypowiedzenieEn::IsOrdinalNumeral(int I) {
  TWypSlowoEn& w = WordAt(I);
  return IsWordIndex(I) && w.IsNumeral() &&
         (w.HasFeature(kFeatOrdinal) || w.Meanings.FindSubrecordCode(w.PartOfSpeech) == "455");
}

bool TWypowiedzenieEn::IsConjugatedVerb(int I) {
  if (!PartOfSpeechIs(I, kPosVerb)) return false;
  TWypSlowoEn& w = WordAt(I);
  const int t = w.Tense;
  // A verb in the past (tense 2) passes and an infinitive (tense 9) fails. Class 41 or EdMark 1
  // rules the word out whatever its tense.
  return w.ClassCode != 41 && w.EdMark != 1 && t != 9 && t != 10 && t != 11 && t != 13 && t != 99;
}

bool TWypowiedzenieEn::IsVerbOrVerbalIng(int I) {
  if (!IsWordIndex(I) || WordAt(I).ClassCode == 0) return false;
  const int ing = WordAt(I).IngMark;
  // IngMark 2 or 3 is enough alone, while IngMark 1 counts only inside a group of kind 27.
  return IsVerbLike(I) || ing == 2 || ing == 3 || (ing == 1 && GroupKindIs(I, 27));
}

bool TWypowiedzenieEn::IsGerundLike(int I) {
  if (!IsWordIndex(I)) return false;
  TWypSlowoEn& w = WordAt(I);
  return w.IngMark == 2 || w.Tense == 98 || w.Tense == 99 || w.TargetVerbForm == 9;
}

bool TWypowiedzenieEn::HasFeature41Only(int I, bool Exclusive) {
  // A verb with both valency features passes when Exclusive is false and fails when it is true.
  return HasFeature(I, kFeatTransitive) && !(Exclusive && HasFeature(I, kFeatIntransitive));
}

bool TWypowiedzenieEn::HasFeature42Only(int I, bool Exclusive) {
  return HasFeature(I, kFeatIntransitive) && !(Exclusive && HasFeature(I, kFeatTransitive));
}

bool TWypowiedzenieEn::HasFeatures41And42(int I) {
  return HasFeature(I, kFeatTransitive) && HasFeature(I, kFeatIntransitive);
}

bool TWypowiedzenieEn::IsThereBe(int I) {
  if (!FormIs(I, "there")) return false;
  const int next = SkipAdverbs(I + 1);
  if (LemmaIs(next, "be")) return true;
  // Covers the perfect, as in "there has not been": from the word after "have", one "not" and
  // adverbs are skipped before "be" is looked for.
  return LemmaIs(next, "have") && LemmaIs(SkipNotAndAdverbs(next + 1), "be");
}

bool TWypowiedzenieEn::AgreesWithAuxiliary(int SubjectClass, int VerbClass,
                                           const std::string& VerbForm) {
  // Verb classes 35, 51 and 52 agree with either number, 32 only with the singular subject classes
  // and 31 only with the plural ones. Otherwise the form itself must be in the list for that
  // number.
  switch (SubjectClass) {
    case 1:
    case 4:
    case 5:
      return VerbClass == 32 || VerbClass == 35 || VerbClass == 51 || VerbClass == 52 ||
             IsInTagList(VerbForm, kSingularAuxiliaryForms);
    case 15:
    case 17:
      return VerbClass == 31 || VerbClass == 35 || VerbClass == 51 || VerbClass == 52 ||
             IsInTagList(VerbForm, kPluralAuxiliaryForms);
    default:
      return false;
  }
}

// --- Clause and group searches ---

namespace {

// The words a subject group before its verb is made of: determiners,
// possessives, adjectives and nouns.
constexpr TWordClassSet kSubjectGroupClasses = {1,   2,   3,   8,   15,  16,  21,  22,  28,  29,
                                                61,  62,  65,  66,  80,  104, 105, 116, 117, 122,
                                                123, 126, 127, 128};
// All of these are in kSubjectGroupClasses as well, so the walk back over the subject can start
// from the noun found before the verb.
constexpr TWordClassSet kSubjectGroupNouns = {1, 2, 3, 8, 15, 16, 61, 62, 65, 66};
// Forms of "be" and "have" are left out: as operators they take a participle or a complement, not
// the plain verb that is looked for here.
constexpr std::string_view kQuestionOperators =
    "<do><does><did><will><would><shall><should><can><cannot><could><may><might><must>";
constexpr std::string_view kQuestionWords =
    "<what><which><who><whom><whose><where><when><why><how><how much><how many><how often>"
    "<how long><how far><how old>";

}  // namespace

// "Does the museum close early?", "When does the shop open?", "How much does
// this jacket cost?": a noun-or-verb word right after the subject group of
// an operator that opens the question is the verb the operator asks for.
bool TWypowiedzenieEn::VerbAfterInvertedSubject(int A) {
  // In "When does the shop open?" with A = 4, j goes from "shop" (3) over "the" (2) to "does" (1).
  // That is the operator, and the question word before it at 0 confirms the question.
  int j = A - 1;
  if (!ClassIn(j, kSubjectGroupNouns)) return false;
  // A question word can have a class that also occurs inside a subject group, so its form has to
  // stop the walk explicitly.
  while (j >= 0 && ClassIn(j, kSubjectGroupClasses) && !FormInListAtStart(j, kQuestionWords))
    --j;
  // Steps back over a "not" between operator and subject, as in "does not the shop open".
  const int op = SkipFormsInList(j, "<not>", true);
  if (op < 0 || !FormInListAtStart(op, kQuestionOperators)) return false;
  const int before = op - 1;
  // The operator has to open its clause: at the start of the utterance, or after a comma, a
  // conjunction or a question word. Otherwise it could belong to a statement.
  if (before < 0 || FormIs(before, ",") || PartOfSpeechIs(before, kPosConjunction) ||
      FormInListAtStart(before, kQuestionWords))
    return true;
  // "What time does ...", "Which bus did ..."
  return ClassIn(before, kSubjectGroupNouns) && FormInListAtStart(before - 1, kQuestionWords);
}

bool TWypowiedzenieEn::PastTimeWordInUtterance() {
  for (int i = 0; i < Words().WordCount(); ++i)
    if (FormInListAtStart(i, kPastTimeWords)) return true;
  return false;
}

int TWypowiedzenieEn::LastSubjectPerson(int I) {
  if (!IsWordIndex(I)) return 0;
  for (int j = I; j >= 0; --j) {
    const int person = WordAt(j).GetGroupEn().Subjectum;
    if (person != 0) return person;
  }
  return 0;
}

bool TWypowiedzenieEn::IsAdverbAfterFullVerb(int I) {
  // Asks whether an adverb meaning exists, not whether the word is read as an adverb now, so a
  // word currently given another part of speech can still qualify.
  if (!IsWordIndex(I) || !WordAt(I).HasMeaningOfPartOfSpeech(kPosAdverb)) return false;
  // Before a noun, or inside a noun group but not at its end, the word more likely modifies the
  // noun than the verb.
  if (PartOfSpeechIs(I + 1, kPosNoun) || (InNounGroup(I) && GroupEndOf(I) != I)) return false;
  const int v = SkipAdverbs(I - 1, true);
  // After a linking verb or an auxiliary the word may be a predicate adjective, so these verbs do
  // not count as full verbs.
  return PartOfSpeechIs(v, kPosVerb) && !LemmaInList(v, kLinkingVerbLemmas) &&
         !FormInList(v, kAuxiliaryAndModalForms);
}

bool TWypowiedzenieEn::HasVerbBackToClauseStart(int I) {
  if (!IsWordIndex(I)) return false;
  for (int j = I; j >= 0; --j) {
    if (PartOfSpeechIs(j, kPosVerb) || FormInList(j, kAuxiliaryAndModalForms)) return true;
    // Checked after the verb test, so that the word opening the clause is itself examined before
    // the walk ends.
    if (HasFeature(j, kClauseStart)) break;
  }
  return false;
}

bool TWypowiedzenieEn::HasSubjectBackToClauseStart(int I) {
  if (!IsWordIndex(I)) return false;
  for (int j = I; j >= 0; --j) {
    TWypGrupaEn& group = WordAt(j).GetGroupEn();
    // A word without a group yields an empty group, so the group type is tested before its kind is
    // trusted.
    if (group.GroupType != kGroupTypeNone && group.IsSubject()) return true;
    if (HasFeature(j, kClauseStart)) break;
  }
  return false;
}

// Gives the first word within the clause bounds that lies in a subject group, which need not be
// the head of that group; -1 without a clause or a subject.
int TWypowiedzenieEn::FirstSubjectInClause(int I) {
  int first = -1, last = -1;
  GetClauseBounds(I, first, last);
  if (first < 0) return -1;
  for (int j = first; j <= last; ++j) {
    TWypGrupaEn& group = WordAt(j).GetGroupEn();
    if (group.GroupType != kGroupTypeNone && group.IsSubject()) return j;
  }
  return -1;
}

bool TWypowiedzenieEn::PlainNounGroupAtOrBefore(int I) {
  if (!IsWordIndex(I)) return false;
  for (int j = I; j >= 0; --j)
    if (InPlainNounGroup(j)) return true;
  return false;
}

int TWypowiedzenieEn::ScanToVerb(int I, bool Conjugated, bool Backward) {
  if (Conjugated) return ScanToWord(I, Backward, &TWypowiedzenieEn::IsConjugatedVerb);
  return ScanToPartOfSpeech(I, PartOfSpeechBit(kPosVerb), Backward);
}

int TWypowiedzenieEn::PlainNounGroupStartFrom(int I, bool Backward) {
  const int j = ScanToWord(I, Backward, &TWypowiedzenieEn::InPlainNounGroup);
  // Since the start of the group is returned, a forward search can give an index before I: from I
  // = 5 inside a group 3 to 6 the result is 3.
  return IsWordIndex(j) ? GroupStartOf(j) : j;
}

int TWypowiedzenieEn::ScanToPredicateWord(int I, bool Backward) {
  return ScanToWord(I, Backward, &TWypowiedzenieEn::IsPredicateWord);
}

int TWypowiedzenieEn::ScanToVerbLike(int I, bool Backward) {
  return ScanToWord(I, Backward, &TWypowiedzenieEn::IsVerbLike);
}

int TWypowiedzenieEn::FindVerbLikeInClause(int I) {
  return FindInClause(I, &TWypowiedzenieEn::IsVerbLike);
}

int TWypowiedzenieEn::FindLinkedAuxiliary(int I) {
  if (!IsWordIndex(I)) return I;
  // Each link found lies before the verb it was looked for from, so the
  // chain ends.
  int verb = I;
  // The scan goes on below each link found. From I = 5 with a link to 3, and 3 linked on to 1,
  // verb becomes 3, and 1 is returned if it has no further link.
  for (int n = verb - 1; n >= 0; --n) {
    if (!SameLink(verb, n)) continue;
    if (!HasVerbLink(n)) return n;
    verb = n;
  }
  return verb;
}

int TWypowiedzenieEn::ClauseStartBefore(int I) {
  if (!IsWordIndex(I)) return 0;
  // Index 0 needs no test, because the first word counts as a clause start with or without the
  // feature. An index outside the list gives 0 as well.
  for (int j = I; j > 0; --j)
    if (HasFeature(j, kClauseStart)) return j;
  return 0;
}

bool TWypowiedzenieEn::IsQuestionLead(int I) {
  if (!IsWordIndex(I) || !TrailingTextContains("?")) return false;
  const TPartOfSpeechSet lead =
      kAdverbMask | PartOfSpeechBit(kPosConjunction) | PartOfSpeechBit(kPosInterjection);
  for (int j = 0; j < I; ++j)
    if (!PartOfSpeechIn(j, lead)) return false;
  return true;
}

bool TWypowiedzenieEn::HasRelativeWordBefore(int I) {
  if (!IsWordIndex(I)) return false;
  for (int j = I; j >= 0; --j)
    if (FormInList(j, kRelativeForms)) return true;
  const int where = ScanToFormInList(I, "<where>", false, false, true);
  // "where" counts only if a verb or auxiliary stands between it and the start of its clause.
  return IsWordIndex(where) && HasVerbBackToClauseStart(where);
}

// --- Skips ---

int TWypowiedzenieEn::SkipNotAndAdverbs(int I, bool Backward) {
  const int step = StepOf(Backward);
  const bool notFirst = FormIs(I, "not");
  // The "not" may stand before or after the adverbs: from I = 4, both "not always" and "always
  // not" lead to 6.
  int j = SkipAdverbs(notFirst ? I + step : I, Backward);
  if (!notFirst && j != I && FormIs(j, "not")) j += step;
  return j;
}

// Backward, the step of 2 also passes the preposition in front of the group: from a group 5 to 6
// with its preposition at 4 the result is 3. Forward, the result is the word after the group.
int TWypowiedzenieEn::SkipPrepositionalGroups(int I, bool Backward) {
  while (InPrepositionalGroup(I)) I = Backward ? GroupStartOf(I) - 2 : GroupEndOf(I) + 1;
  return I;
}

int TWypowiedzenieEn::SkipPlainNounGroups(int I, bool Backward) {
  while (InPlainNounGroup(I)) I = Backward ? GroupStartOf(I) - 1 : GroupEndOf(I) + 1;
  return I;
}

int TWypowiedzenieEn::SkipNounPhrases(int I, bool Backward) {
  for (;;) {
    if (IsGroupPreposition(I))
      I += StepOf(Backward);
    else if (InPrepositionalGroup(I))
      I = SkipPrepositionalGroups(I, Backward);
    else if (InNounGroup(I))
      I = SkipPlainNounGroups(I, Backward);
    else
      return I;
  }
}

int TWypowiedzenieEn::SkipAdverbialPhrases(int I, bool Backward, bool MultiClassPrepositions,
                                           bool SkipAdverbsToo) {
  const int step = StepOf(Backward);
  // A leading comma is stepped over on trial; whether the skip stands is decided at the end by the
  // closing comma.
  const bool comma = FormIs(I, ",");
  const int from = comma ? I + step : I;
  int j = from;
  for (;;) {
    if (SkipAdverbsToo && PartOfSpeechIs(j, kPosAdverb)) {
      j = SkipPartsOfSpeech(j, kAdverbMask, Backward);
    } else if (InPrepositionalGroup(j)) {
      j = SkipPrepositionalGroups(j, Backward);
    } else if (IsGroupPreposition(j)) {
      // Only the preposition is passed here; going forward, its group is taken by the next round.
      j += step;
    } else if (MultiClassPrepositions && PartOfSpeechIs(j, kPosSeveral) &&
               WordAt(j).DictionaryPartOfSpeech() == kPosPreposition && InNounGroup(j + 1)) {
      // Forward, a word of several classes at 4 with a group 5 to 7 leads to 8; backward, only the
      // word itself is passed.
      j = Backward ? j - 1 : GroupEndOf(j + 1) + 1;
    } else {
      break;
    }
  }
  if (!comma) return j;
  // With commas at 3 and 7 around a phrase 4 to 6 the result is 8. Without the closing comma, or
  // with nothing between, the start comes back unchanged, so a lone comma is never skipped.
  return j != from && FormIs(j, ",") ? j + step : I;
}

int TWypowiedzenieEn::SkipAdverbials(int I, bool Backward) {
  // Both skips only move in the one direction, so this ends.
  for (;;) {
    const int j = SkipAdverbialPhrases(SkipAdverbs(I, Backward), Backward, false, true);
    if (j == I) return I;
    I = j;
  }
}

int TWypowiedzenieEn::SkipSubjectAfterOperator(int Operator, int I) {
  // Without inversion the subject stands before the operator, so only the phrase between commas
  // and "all2" or "both2" are skipped.
  const bool inverted = IsWordIndex(Operator) && WordAt(Operator).InvertedMark;
  if (inverted) {
    if (FormIs(I, "that")) ++I;
    if (InPlainNounGroup(I)) {
      I = GroupEndOf(I) + 1;
      if (FormIs(I, "of") && InNounGroup(I + 1)) I = GroupEndOf(I + 1) + 1;
    }
  }
  // ", in the end ," after the subject.
  if (FormIs(I, ",") && InPrepositionalGroup(I + 2) && FormIs(GroupEndOf(I + 2) + 1, ","))
    I = GroupEndOf(I + 2) + 2;
  if (FormInList(I, "<all2><both2>")) ++I;
  if (!inverted) return I;
  // Passes adverbs and coordinated groups, as in "has Tom or his sister called", up to the first
  // word that is neither.
  for (;;) {
    // Tested before the adverb branch, which would skip these words when they are read as adverbs.
    if (FormInList(I, "<about><as><out>")) return I;
    if (PartOfSpeechIs(I, kPosAdverb))
      ++I;
    else if (IsCoordinator(I) && InPlainNounGroup(I + 1))
      I = GroupEndOf(I + 1) + 1;
    else
      return I;
  }
}

// --- Changes ---

void TWypowiedzenieEn::ReplaceForm(int I, const std::string& Form, bool KeepClass) {
  if (!IsWordIndex(I)) return;
  TWypSlowoEn& w = WordAt(I);
  // Must be read before SetForm, because a new form starts the token analysis, which can give the
  // word another class.
  const int before = w.ClassCode;
  w.SetForm(Form);
  if (KeepClass) w.SetClass(before);
}

void TWypowiedzenieEn::MarkClauseStartOfGroup(int I) {
  if (!IsWordIndex(I)) return;
  if (!InNounGroup(I)) {
    WordAt(I).AddFeature(kClauseStart);
    return;
  }
  const int first = GroupStartOf(I);
  // A conjunction before the group opens the clause, even with adverbs between: with a conjunction
  // at 3, an adverb at 4 and the group at 5 to 6, word 3 is marked. Without the conjunction it is
  // word 5.
  const int before = SkipAdverbs(first - 1, true);
  WordAt(PartOfSpeechIs(before, kPosConjunction) ? before : first).AddFeature(kClauseStart);
}

bool TWypSlowoEn::PromoteSubrecordOfPartOfSpeech(TPartOfSpeech P) {
  bool found = false;
  for (int m = 0; m < Meanings.Count(); ++m) {
    TZnaczenie& meaning = Meanings.Get(m);
    if (!meaning.IsFromMainDictionary()) continue;
    TTransSlownikPodrekordy& subrecords = meaning.Entry.Subrecords;
    for (int s = 0; s < subrecords.Count(); ++s) {
      if (PartOfSpeechOfCode(subrecords.Item(s)->ClassCode, kLangEnglish, true, false) != P)
        continue;
      // Set even when the sub-record is already in front, so the result tells that one exists, not
      // that the order changed.
      found = true;
      subrecords.Move(s, 0);
      // A chosen sub-record stays the one it was.
      for (int* chosen : {&meaning.Subrecord, &meaning.SecondSubrecord}) {
        // The move shifts the sub-records before s back by one. With s = 2 a choice of 2 becomes
        // 0, 0 becomes 1 and 1 becomes 2, while 3 and negative values stay.
        if (*chosen == s)
          *chosen = 0;
        else if (*chosen >= 0 && *chosen < s)
          ++*chosen;
      }
      // One move per meaning: going on would put a later match in front of the first one.
      break;
    }
  }
  return found;
}

}  // namespace zendra
