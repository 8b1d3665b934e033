// The senses of "to" (copula, demonstrative, "then"), "ci"/"Ci", "niczym",
// "ani", and the agreement of the relative "który" with its antecedent.
#include <string>
#include <string_view>

#include "analysis_pl/polish_classes.h"
#include "analysis_pl/utterance_pl.h"
#include "foundation/string_toolkit.h"
#include "foundation/text_literal.h"
#include "utterance/feature_catalogue.h"

namespace zendra {

namespace {

constexpr int kFeatAntecedentAfter = 89;
// The side on which the antecedent was found decides which of the two a relative pronoun gets, and
// it gets one only if it agrees.
constexpr int kFeatAntecedentBefore = 88;

constexpr TWordClassSet kAnyVerbClasses = TWordClassSet::Range(101, 149);
constexpr TWordClassSet kVerbOrInfinitiveClasses = TWordClassSet::Range(100, 149);
constexpr std::string_view kToBoundaries = "<i><oraz><lub><albo><,><;><.><:><?><!>";
constexpr std::string_view kRelativeForms =
    "<który><która><które><którego><któremu><którym><której><którą><którzy><których>"
    "<którymi>"_cp1250;

void RemoveChars(std::string& S, std::string_view Chars) {
  std::erase_if(S, [&](char C) { return Chars.find(C) != std::string_view::npos; });
}

bool HasChar(const std::string& S, char C) { return S.find(C) != std::string::npos; }

}  // namespace

// ---- "to", "ci", "niczym", "ani" ----

std::string TWypowiedzeniePl::SenseOfTo(int I) {
  const auto neuterNeighbour = [&](int J) {
    return InNounGroup(J) && GroupStartOf(J) != GroupStartOf(I) &&
           Words().GetWord(J).GetGroup().Gender == 4 && GroupCaseIn(J, "147");
  };
  if ((InNounGroup(I) && !IsNounGroupEnd(I)) || neuterNeighbour(I - 1) || neuterNeighbour(I + 1) ||
      PartOfSpeechIs(I - 1, kPosPreposition))
    return "to1";
  // Walks outward one word at a time. The verb test comes before the stop test, and an infinitive
  // counts as a verb; reaching the end of the utterance without one gives false.
  const auto reachesVerb = [&](int Step) {
    for (int j = I + Step; IsWordIndex(j); j += Step) {
      if (ClassIn(j, kVerbOrInfinitiveClasses)) return true;
      if (PartOfSpeechIs(j, kPosConjunction) || FormInList(j, kToBoundaries)) return false;
    }
    return false;
  };
  if (reachesVerb(-1) || reachesVerb(1)) return "to2";
  std::string sense = "to31";
  // The first noun group before "to" in its clause whose case codes begin with 1 or A decides.
  // Codes "14A" give "to32" because an A is among them, "14" gives "to30", and "41" is passed over
  // since just the first code is tested. With no such group "to31" stays.
  for (int j = ClauseStartOf(I); j >= 0 && j < I; ++j) {
    if (!IsNounGroupStart(j)) continue;
    const std::string& cases = Words().GetWord(j).GetGroup().CaseCodes;
    if (cases.empty() || (cases[0] != '1' && cases[0] != 'A')) continue;
    sense = HasChar(cases, 'A') ? "to32" : "to30";
    break;
  }
  // Reached only by the three "to3" senses, so asking for the sense also marks the word, or the
  // comma before it, as a clause start.
  WordAt(FormIs(I - 1, ",") ? I - 1 : I).AddFeature(kFeatClauseStart);
  return sense;
}

void TWypowiedzeniePl::ResolveCopulaTo() {
  for (int i = 0; i < Words().WordCount(); ++i) {
    const std::string form = WordAt(i).Form;
    if (form == "to") {
      std::string sense = SenseOfTo(i);
      if (sense == "to2") {
        int before = i - 1;
        while (ClassIs(before, kPlAdverbClass) || FormInList(before, "<się><sobie>"_cp1250)) --before;
        int after = i + 1;
        while (ClassIs(after, kPlAdverbClass)) ++after;
        if ((FormIs(i - 1, ",") && StartsClause(i - 1)) || (InNounGroup(before) && InNounGroup(after)))
          sense = "to4";
      }
      SetWordForm(i, sense);
      if (sense != "to2" && sense != "to4") WordAt(i).Gender = 4;
      if (sense == "to4" && InNounGroup(i)) {
        TCustomWypGrupa& group = Words().GetWord(i).GetGroup();
        // The one-word group is tested first: moving either end of it inward would leave its first
        // word after its last.
        if (group.FirstWord == group.LastWord)
          DeleteGroupOf(i);
        else if (group.FirstWord == i)
          group.SetFirstWord(i + 1);
        else if (group.LastWord == i)
          group.SetLastWord(i - 1);
      }
      // "To jest dom" presents what is at hand: "This is the house", "To są
      // moi rodzice" - "These are my parents"; "to jest trudne" stays "it".
      if (sense == "to2" && i == 0 && FormInList(i + 1, "<jest><są>"_cp1250) && InNounGroup(i + 2)) {
        // A possessive may still stand in a group of its own here.
        const int g = IsOneWordGroup(i + 2) && PartOfSpeechIs(i + 2, kPosPronoun) && InNounGroup(i + 3) ? i + 3 : i + 2;
        const int head = HeadNounOfGroup(g);
        if (head >= 0 && PartOfSpeechIs(head, kPosNoun) && !InPrepositionalGroup(g))
          WordAt(i).FixedText = FormIs(i + 1, "jest") ? "this" : "these";
      }
      // Puts "to" in front of the form of "być" it followed. The verb lands at i and has already
      // had its turn in the loop, so no word is skipped.
      if (sense == "to2" && LemmaIs(i - 1, "być"_cp1250) && Words().Context.Settings().ZmieniajSzykPL)
        Words().MoveWord(i, i - 1);
    } else if (form == "Ci") {
      const auto personalPlural = [&](int J) {
        return InNounGroup(J) && Words().GetWord(J).GetGroup().Gender == 0 && GroupCaseIn(J, "A");
      };
      if (personalPlural(GroupStartOf(i) - 1) || personalPlural(GroupEndOf(i) + 1)) {
        SetWordForm(i, "ci1");
      } else {
        SetWordForm(i, "ci2");
        SetPronounGroup(i, "3", kKindC);
      }
    } else if (form == "ci") {
      const int verb = FirstVerbOfClause(i);
      if (FormIs(i + 1, ",") && FormIs(i + 2, "którzy"_cp1250)) {
        // "Ci, którzy przyszli" - "those who came".
        SetWordForm(i, "ci1");
        WordAt(i).FixedText = "those";
      } else if ((InNounGroup(i) && GroupEndOf(i) > i) ||
                 (InNounGroup(i + 1) && Words().GetWord(i + 1).GetGroup().Gender == 0 && GroupCaseIn(i + 1, "A"))) {
        // Before its noun it is the demonstrative: "ci ludzie" - "these people".
        SetWordForm(i, "ci1");
      } else if (verb >= 0 && IsOneOf(WordAt(verb).ClassCode, {106, 121, 134, 141})) {
        // The four classes are third person plural (person 6 in reading_features.cpp) and fit a
        // subject of gender 0. Classes 122 and 135 are person 6 as well but stand for genders 1 to
        // 4, so with them the word becomes the dative "ci2". Kind -1 leaves the group's kind
        // alone.
        SetWordForm(i, "ci3");
        SetPronounGroup(i, "A", -1);
      } else if (verb >= 0) {
        SetWordForm(i, "ci2");
        SetPronounGroup(i, "3", kKindC);
      }
    } else if (form == "niczym") {
      const int verb = FirstVerbOfClause(i);
      SetWordForm(i, verb >= 0 && HasFeature(verb, kFeatNegation) ? "niczym1" : "niczym2");
    } else if (form == "ani" && ScanToFormInList(i - 1, "<ani><ani1>", false, false, true) < 0) {
      // The list searched also holds "ani1", the form the first "ani" has been given by the time a
      // second is reached, so a repeated "ani" does not get here.
      SetWordForm(i, "ani1");
      int first, last;
      GetClauseBounds(i, first, last);
      for (int j = first; j >= 0 && j <= last; ++j)
        if (ClassIn(j, kAnyVerbClasses)) WordAt(j).RemoveFeature(kFeatNegation);
    }
  }
}

// Scans from the first word of the clause, not from I, so the verb may stand before I. The scan
// can run past the clause, hence the test against last. -1 means no verb was found, and an
// infinitive does not count as one.
int TWypowiedzeniePl::FirstVerbOfClause(int I) {
  int first, last;
  GetClauseBounds(I, first, last);
  const int verb = ScanToClass(first, kAnyVerbClasses);
  return IsWordIndex(verb) && verb <= last ? verb : -1;
}

void TWypowiedzeniePl::SetPronounGroup(int I, std::string_view Cases, int Kind) {
  if (!InGroup(I)) return;
  TCustomWypGrupa& group = Words().GetWord(I).GetGroup();
  group.CaseCodes = std::string(Cases);
  if (Kind >= 0) group.SetKind(static_cast<std::uint8_t>(Kind));
}

// ---- Relative pronouns ----

void TWypowiedzeniePl::ResolveRelativePronouns() {
  for (int i = 0; i < Words().WordCount(); ++i) {
    if (!FormInList(i, kRelativeForms)) continue;
    TCustomWypGrupa& own = Words().GetWord(i).GetGroup();
    std::string cases = own.CaseCodes;
    int gender = own.Gender;
    // The locative (6, plural F) occurs in Polish only after a preposition, so without one it can
    // be struck.
    if (!PartOfSpeechIs(i - 1, kPosPreposition)) RemoveChars(cases, "6F");
    // The nearest noun-group word to the left is taken, however far away; the next word is tried
    // only when there is none.
    int antecedent = i - 1;
    while (antecedent >= 0 && !InNounGroup(antecedent)) --antecedent;
    if (antecedent < 0) antecedent = i + 1;
    if (InNounGroup(antecedent)) {
      const TCustomWypGrupa& ante = Words().GetWord(antecedent).GetGroup();
      const int b = ante.Gender;
      const bool plural = ante.Number == 2;
      const std::string form = WordAt(i).Form;
      bool agrees = false;
      // The antecedent's number settles a form shared by singular and plural. "którym" with codes
      // "56C" keeps "C" after a plural; after a singular it keeps "56", of which the 6 has already
      // gone if no preposition stands before it. A singular antecedent of gender 3 does not agree.
      if (form == "którym"_cp1250) {
        agrees = plural || b != 3;
        if (plural)
          RemoveChars(cases, "56");
        else if (agrees)
          RemoveChars(cases, "C");
        if (agrees && b >= 0) gender = b;
      } else if (form == "które"_cp1250) {
        // With codes "14AD" a plural antecedent leaves "AD" and sets the group's number to 2; a
        // singular one of gender 4 leaves "14".
        if (plural && b > 0) {
          RemoveChars(cases, "14");
          Words().GetWord(i).GetGroup().Number = 2;
          gender = b;
          agrees = true;
        } else if (!plural && b == 4) {
          RemoveChars(cases, "AD");
          gender = 4;
          agrees = true;
        }
      } else if (form == "który"_cp1250) {
        agrees = !plural && b >= 0 && b <= 2;
      } else if (IsInTagList(form, "<która><której><którą>"_cp1250)) {
        agrees = !plural && b == 3;
      } else if (IsInTagList(form, "<którego><któremu>"_cp1250)) {
        agrees = !plural && IsOneOf(b, {0, 1, 2, 4});
      } else if (form == "którzy"_cp1250) {
        agrees = plural && b == 0;
      } else {
        agrees = plural;
      }
      const bool either =
          (HasChar(cases, '1') && HasChar(cases, '4')) || (HasChar(cases, 'A') && HasChar(cases, 'D'));
      // Works on what the strikes above have left: "14" becomes "4" and "AD" becomes "D" when the
      // pronoun is not in subject position.
      if (either && !IsSubjectGroupAt(i, true, true, true, true, true)) RemoveChars(cases, "1A");
      if (agrees) {
        TCustomWypGrupa& group = Words().GetWord(i).GetGroup();
        const TCustomWypGrupa& source = Words().GetWord(antecedent).GetGroup();
        group.TargetGender = source.TargetGender;
        group.TargetNumber = source.TargetNumber;
        WordAt(i).AddFeature(antecedent > i ? kFeatAntecedentAfter : kFeatAntecedentBefore);
      }
    }
    TCustomWypGrupa& group = Words().GetWord(i).GetGroup();
    // Written back even when no antecedent was found; the gender is then the pronoun's own and
    // just the locative may have been struck.
    group.Gender = gender;
    group.CaseCodes = cases;
  }
}

}  // namespace zendra
