// Questions, relative words and the clauses they open. Polish marks a
// yes-no question with "czy", introduces a relative clause with "który"
// agreeing with its antecedent, and never strands a preposition at the end
// of a clause; a relative clause inside a clause is marked so that the
// subject search finds the subject of the clause it interrupts.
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

constexpr std::string_view kLeadingCoordinators = "<and><or><but>";
// "how many" and "how much" count what the question asks for: before an
// operator and a subject they are its object (*How many rooms does your
// flat have?*: "Ile pokoi ma", not a second subject).
constexpr std::string_view kQuestionWords = "<who><what><which><whose><how many><how much>";
constexpr std::string_view kBeFiniteForms = "<am><are><is><was><were>";

constexpr std::string_view kBeToLemmas = "<be to><be about><be going to>";
constexpr std::string_view kHaveReadings = "<have1><has1><had1>";
// The relative words before the first rename, and those that take a
// preposition before them.
constexpr std::string_view kRelativeCandidates = "<who><whom><what><which>";
constexpr std::string_view kRelativeThat = "<that3><that5>";
constexpr std::string_view kAfterPrepositionForms = "<whom><what><which>";
// The words that open a relative clause inside a clause.
// "where" after a noun opens a relative clause as "which" does ("Hotel,
// gdzie mieszkaliśmy, był blisko plaży").
constexpr std::string_view kEmbeddedClauseOpeners =
    "<which><that3><that5><RELAT1><RELAT1co><RELAT1kto><who1><whom1><where><whose>";
static_assert(TagCount(kEmbeddedClauseOpeners) == 10);

}  // namespace

// --- Questions ---

// The question word opens the sentence and keeps its capital in its form:
// its tests ignore the letter case.
void TWypowiedzenieEn::ResolveQuestions() {
  if (!TrailingTextContains("?")) return;
  int a = 0;
  while (FormInList(a, kLeadingCoordinators, true)) ++a;
  if (!IsWordIndex(a)) return;
  const int count = Words().WordCount();
  TWypSlowoEn& first = WordAt(a);

  if (first.OperatorMark) {
    int start = 0, end = 0;
    GetClauseBounds(a, start, end);
    const int verb = FindMainPredicateVerb(a);
    // A clause after it that depends on it (*Did you see the man who lives
    // here?*, *Do you know where he lives?*) leaves a yes-no question; a
    // coordinated or asking one makes it another sentence.
    bool dependentRest = true;
    for (int k = end + 1; k < count && dependentRest; ++k)
      if (HasFeature(k, kFeatClauseStart))
        dependentRest = !IsCoordinator(k) && !IsCoordinator(k - 1) && !WordAt(k).OperatorMark;
    if (verb >= a && dependentRest) {
      const TLetterCase letterCase =
          LetterCaseFromFlags(first.CapitalFlag != 0 || first.FoundCapitalized != 0,
                              first.FoundUpperCase != 0, first.FoundTitleCase != 0);
      first.AddTextBefore(ApplyLetterCase("czy ", letterCase));
      // After "czy" Polish keeps the order of a statement: the subject
      // before "be" (*Is your brother at school?*: "Czy twój brat jest w
      // szkole?").
      const int subject = a + 1;
      if (FormInList(a, kBeFiniteForms, true) && InPlainNounGroup(subject) &&
          GroupStartOf(subject) == subject && GroupEndOf(subject) < count - 1 &&
          (PartOfSpeechIs(GroupEndOf(subject), kPosNoun) ||
           PartOfSpeechIs(GroupEndOf(subject), kPosPronoun))) {
        const std::string czy = first.TextBefore;
        first.TextBefore.clear();
        const int end = GroupEndOf(subject);
        Words().MoveWord(a, end + 1);
        WordAt(a).TextBefore = czy + WordAt(a).TextBefore;
      }
    }
  }

  if (!FormInList(a, kQuestionWords, true) || !InGroup(a)) return;
  TCustomWypGrupa& group = first.GetGroup();
  const int l = GroupEndOf(a);
  if (FormInList(a, "<what><which>", true) && l != a) first.AddFeature(kFeatAsDeterminer);
  const int c = l + 1;
  const auto makeSubject = [&] {
    group.SetKind(kKindS);
    SetSubjectPersonAndGender(group.GetIndex());
  };
  if (PartOfSpeechIs(c, kPosVerb) && !WordAt(c).OperatorMark) {
    makeSubject();  // *Who came?*
    return;
  }
  if (!WordAt(c).OperatorMark) return;
  const int d = l + 2;
  if (!InNounGroup(d)) {
    makeSubject();  // *Who is coming?*
    return;
  }
  group.AddFlag(kFlagQuestionWordNotSubject);

  if (IsOneWordGroup(a)) {
    const bool classed = !ClassIs(c, 0);
    if (FormIs(a, "what", true) && FormInList(c, kBeFiniteForms) &&
        FormIs(GroupEndOf(d) + 1, "like")) {
      // *What is it like?*: "jaki"
      WordAt(GroupEndOf(d) + 1).SetClass(0);
      const TCustomWypGrupa& complement = WordAt(d).GetGroup();
      const int gender = complement.Gender, number = complement.Number;
      first.SetForm("what2");
      TCustomWypGrupa& what = WordAt(a).GetGroup();
      what.SetKind(kKindA);
      what.Gender = gender;
      what.Number = number;
      return;
    }
    if (LemmaInList(c, kBeToLemmas)) {
      group.SetKind(kKindD);
      return;
    }
    if (FormInList(c, kBeFiniteForms) && classed) {
      group.SetKind(FormIs(a, "who", true) ? kKindA : kKindW);
      // A person asked for after "be" is in the instrumental, as any noun
      // there is: "Kim jest ta kobieta?".
      if (FormIs(a, "who", true)) {
        group.Case = kCaseInstrumental;
        group.TargetCase = kCaseInstrumental;
      }
      return;
    }
    if (FormInList(c, kHaveReadings) && classed) {
      if (FormIs(a, "who", true)) {
        group.RemoveFlag(kFlagQuestionWordNotSubject);
        makeSubject();
      } else {
        group.SetKind(kKindD);
      }
      return;
    }
  }

  // A preposition stranded at the end goes before the question word.
  if (PartOfSpeechIs(count - 2, kPosVerb) && PartOfSpeechIs(count - 1, kPosPreposition)) {
    Words().MoveWord(count - 1, a);
    WordAt(a + 1).GetGroup().SetKind(kKindP);
    ApplyValencyPreposition(count - 1, a, a + 1);
    return;
  }
  group.SetKind(kKindD);
  const int verb = ScanToPartOfSpeech(count - 1, PartOfSpeechBit(kPosVerb), true);
  if (verb > a) {
    std::string preposition;
    int governed = 0;
    if (WordAt(verb).FindValencyPreposition(preposition, governed))
      SetCaseAndPrefix(a, governed, "");
  }
}

// --- Relative words ---

void TWypowiedzenieEn::ResolveRelativePronouns() {
  TWypSlowaEn& list = Words();
  for (int i = 0; i < list.WordCount(); ++i) {
    // The form the word came with: "whom" is still "whom" when the
    // preposition test below asks, after the rename to "whom1".
    const std::string form = WordAt(i).Form;
    if (FormInList(i, kRelativeCandidates)) {
      bool antecedent = false;
      for (int k = 0; k < i && !antecedent; ++k) antecedent = InNounGroup(k);
      // In a question only right after a noun of its own ("Do you remember
      // the teacher who taught us?"), not after a pronoun ("ask him who").
      const bool afterNoun = form != "what" && i > 0 && IsNounGroupEnd(i - 1) &&
                             PartOfSpeechIs(GroupHeadOf(i - 1), kPosNoun);
      if ((TrailingTextContains("?") && !afterNoun) || !antecedent) continue;
      if (form == "who") ReplaceForm(i, "who1", false);
      if (form == "whom") ReplaceForm(i, "whom1", false);
      if (!InNounGroup(i)) list.AddGroup(i, kGroupTypeNominal);
    } else if (!FormInList(i, kRelativeThat)) {
      continue;
    }
    WordAt(i).AddFeature(kFeatRelativeWord);

    if (InNounGroup(i) && !IsNounGroupEnd(i) && !FormIs(i, "what")) {
      TCustomWypGrupa& rest = WordAt(i).GetGroup();
      rest.SetFirstWord(i + 1);
      rest.SetKind(kKindBRAK);
      MarkSubjectGroups();
      if (!InNounGroup(i)) list.AddGroup(i, kGroupTypeNominal);
    }

    if (IsOneWordGroup(i)) {
      int n = i - 1;
      while (n >= 0 && !InNounGroup(n)) --n;
      TCustomWypGrupa& relative = WordAt(i).GetGroup();
      if (n >= 0) {
        TCustomWypGrupa& antecedent = WordAt(n).GetGroup();
        if (FormInList(n, "<these><those>")) {
          if (FormInList(i, "<who1><whom1>"))
            antecedent.Gender = 0;
          else if (FormIs(i, "which"))
            antecedent.Gender = 1;
        }
        std::string translation;
        WordAt(i).GetFirstTranslation(false, translation);
        if (translation == "który"_cp1250) {
          const int b = i + 1;
          const int pn = WordAt(b).PersonNumber;
          if (ClassIn(b, {31, 52}) && (pn == 6 || pn == 2456))
            relative.Number = 2;
          else if (ClassIn(b, {32, 52}) && pn == 3)
            relative.Number = 1;
          else
            relative.Number = antecedent.Number;
          relative.Gender = antecedent.Gender;
        }
      } else if (FormInList(i, "<that3><that5><what>")) {
        relative.Gender = 4;
      }
    }

    TCustomWypGrupa& relative = WordAt(i).GetGroup();
    const bool afterPreposition =
        IsInTagList(form, kAfterPrepositionForms) && PartOfSpeechIs(i - 1, kPosPreposition);
    if (afterPreposition) {
      // *the man to whom I spoke*
      if (!InPrepositionalGroup(i)) relative.SetKind(kKindP);
      continue;
    }
    const int c = GroupEndOf(i) + 1;
    if (PartOfSpeechIs(c, kPosVerb)) {
      if (FormIs(i, "whom1")) {
        relative.SetKind(kKindD);
      } else {
        relative.SetKind(kKindS);
        SetSubjectPersonAndGender(relative.GetIndex());
      }
    } else if (InNounGroup(c)) {
      // *the book which I read*
      relative.SetKind(kKindD);
      relative.AddFlag(kFlagRelativeWordObject);
      TCustomWypGrupa& subject = WordAt(c).GetGroup();
      subject.SetKind(kKindS);
      SetSubjectPersonAndGender(subject.GetIndex());
      int v = c;
      while (IsWordIndex(v) && !(PartOfSpeechIs(v, kPosVerb) && !ClassIs(v, 0))) ++v;
      const int p = v + 1;
      if (IsWordIndex(v) && PartOfSpeechIs(p, kPosPreposition) && !InNounGroup(p + 1) &&
          FindInfinitive(p) < 0) {
        // *the man whom I spoke to*
        list.MoveWord(p, i);
        WordAt(i + 1).GetGroup().SetKind(kKindP);
        ++i;
      }
    }
  }
}

// --- Embedded clauses ---

void TWypowiedzenieEn::MarkEmbeddedClauses() {
  const int count = Words().WordCount();
  int k = 0;
  while (IsWordIndex(k)) {
    int start = 0, e = 0;
    GetClauseBounds(k, start, e);
    while (k < e && !InPlainNounGroup(k) && !IsPredicateWord(k)) ++k;

    // It opens the sentence as a rule, its capital kept in its form.
    if (FormIs(k, "whatever", true) && IsInSubjectGroup(k + 1)) {
      const int p = GroupEndOf(k + 1) + 1;
      const int v = IsPredicateWord(p) ? FindMainPredicateVerb(p) : -1;
      if (v >= 0 && IsPredicateWord(v + 1)) {
        // *Whatever he does is right*
        WordAt(k + 1).AddFeatures({kFeatClauseStart, kFeatEmbeddedClauseStart});
        WordAt(v + 1).AddFeatures({kFeatClauseStart, kFeatClauseResumes});
        ++k;
        continue;
      }
    }

    if (InPlainNounGroup(k)) {
      int r = GroupEndOf(k) + 1;
      // "where" opens a clause of its own already: the relative clause and
      // what follows it are that clause's words.
      int end = e;
      if (r == e + 1 && FormIs(r, "where")) {
        int whereStart = 0;
        GetClauseBounds(r, whereStart, end);
      }
      while (r < end && !IsPredicateWord(r) && !FormInList(r, kEmbeddedClauseOpeners)) ++r;
      if (r <= end && FormInList(r, kEmbeddedClauseOpeners)) {
        int j = r + 1;
        while (j <= end && !IsPredicateWord(j)) ++j;
        if (j <= end) {
          // Only an auxiliary reaches on to its verb: a plain verb would
          // reach the verb of the clause after ("where they lived was sold").
          const int linked = HasAuxiliaryLink(j) ? NextLinkedVerb(j) : -1;
          if (linked > j) j = linked;
          int m = j + 1;
          while (m < count && !IsInSubjectGroup(m) && !IsPredicateWord(m)) ++m;
          // "no longer" just before the verb after the clause is that verb's
          // (*Wieś, gdzie mieszkali, już nie istnieje*).
          if (IsPredicateWord(m) && m - 1 > j + 1 && FormIs(m - 1, "nolonger1") &&
              FormIs(m - 2, "no1"))
            --m;
          if (IsPredicateWord(m) || FormIs(m, "nolonger1")) {
            // *The man who came yesterday is my friend*
            const int opener = PartOfSpeechIs(r - 1, kPosPreposition) ? r - 1 : r;
            WordAt(opener).AddFeatures({kFeatClauseStart, kFeatEmbeddedClauseStart});
            WordAt(m).AddFeatures({kFeatClauseStart, kFeatClauseResumes});
            e = m - 1;
          }
        }
      }
    }
    k = e + 1;
  }
}

}  // namespace zendra
