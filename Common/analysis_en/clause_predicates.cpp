// The English versions of the utterance's clause and group questions, and
// the word tests, searches and skips the English rule passes share. Every
// index outside the list reaches the empty word and empty group, on which
// every test is false.
#include <string_view>

#include "analysis_en/utterance_en.h"
#include "foundation/string_toolkit.h"
#include "foundation/text_literal.h"
#include "foundation/word_classes.h"
#include "utterance/feature_catalogue.h"

namespace zendra {

namespace {

// Class 51 counts as a verb only with EdMark 2. IsVerbLike and IsPredicateWord both rest on this
// test, so a class added here changes both.
bool IsVerbClass(int ClassCode, int EdMark) {
  return ClassCode == 31 || ClassCode == 32 || ClassCode == 35 || ClassCode == 52 ||
         (ClassCode == 51 && EdMark == 2);
}

// "żeby" fitted to persons 1..6, and "że" likewise.
constexpr std::string_view kZebyByPerson[] = {"żebym"_cp1250, "żebyś"_cp1250,
                                              "żeby"_cp1250,  "żebyśmy"_cp1250,
                                              "żebyście"_cp1250, "żeby"_cp1250};
constexpr std::string_view kZeByPerson[] = {"że ja"_cp1250, "że ty"_cp1250, "że"_cp1250,
                                            "że my"_cp1250, "że"_cp1250,    "że"_cp1250};
// ConjunctionForPerson reads both tables at person minus 1 without a range check, so each needs an
// entry for 1 to 6.
static_assert(std::size(kZebyByPerson) == 6 && std::size(kZeByPerson) == 6);

}  // namespace

// --- Word tests ---

bool TWypowiedzenieEn::IsInSubjectGroup(int I) {
  // The group is fetched before the index is checked, which works only because WordAt answers an
  // outside index with the empty word.
  TCustomWypGrupa& group = WordAt(I).GetGroup();
  return IsWordIndex(I) && group.GroupType != kGroupTypeNone && group.IsSubject();
}

bool TWypowiedzenieEn::IsAdjectiveLike(int I) {
  TWypSlowoEn& w = WordAt(I);
  return w.ClassCode == 21 || w.ClassCode == 28 || w.ClassCode == 29 || w.ClassCode == 53 ||
         w.EdMark == 1 || w.IngMark == 1;
}

// Features 27 to 32 are the verb's side of six links, 33 to 38 the auxiliary's side; the same
// offset k makes a pair.
bool TWypowiedzenieEn::HasVerbLink(int I) {
  TWypSlowoEn& w = WordAt(I);
  for (int k = 0; k <= 5; ++k)
    if (w.HasFeature(27 + k)) return true;
  return false;
}

bool TWypowiedzenieEn::HasAuxiliaryLink(int I) {
  TWypSlowoEn& w = WordAt(I);
  for (int k = 0; k <= 5; ++k)
    if (w.HasFeature(33 + k)) return true;
  return false;
}

// The order of arguments matters: A is the verb, B its auxiliary. A with 29 and B with 35 match (k
// = 2); A with 29 and B with 34 do not.
bool TWypowiedzenieEn::SameLink(int A, int B) {
  for (int k = 0; k <= 5; ++k)
    if (WordAt(A).HasFeature(27 + k) && WordAt(B).HasFeature(33 + k)) return true;
  return false;
}

bool TWypowiedzenieEn::IsVerbLike(int I) {
  TWypSlowoEn& w = WordAt(I);
  if (w.OperatorMark || IsVerbClass(w.ClassCode, w.EdMark)) return true;
  return HasVerbLink(I);
}

// Unlike IsVerbLike, this rejects words silenced with class 0, even those that keep their operator
// mark.
bool TWypowiedzenieEn::IsVerbWord(int I) {
  return I >= 0 && I < Words().WordCount() && WordAt(I).ClassCode != 0 && IsVerbLike(I);
}

bool TWypowiedzenieEn::IsPredicateWord(int I) {
  TWypSlowoEn& w = WordAt(I);
  // A silenced operator still marks its clause's predicate, whatever its tense.
  if (w.ClassCode == 0 && w.OperatorMark) return true;
  if (!IsVerbClass(w.ClassCode, w.EdMark)) return false;
  // Tense 7 needs Infinitive 0, and the tenses FindInfinitive accepts (9, 10, 11, 98, 99) are
  // never predicates.
  return (w.Tense >= 1 && w.Tense <= 6) || (w.Tense == 7 && w.Infinitive == 0);
}

// --- Clause searches ---

int TWypowiedzenieEn::FindPredicateWordInClause(int I) {
  return FindInClause(I, &TWypowiedzenieEn::IsPredicateWord);
}

int TWypowiedzenieEn::FirstLinkedAuxiliaryInClause(int I) {
  int first = -1, last = -1;
  GetClauseBounds(I, first, last);
  if (first < 0) return -1;
  for (int j = first; j <= last; ++j)
    if (HasAuxiliaryLink(j)) return j;
  return -1;
}

// The search runs to the end of the list, not of the clause. A word with both kinds of link is
// itself an auxiliary to a later verb and is passed over.
int TWypowiedzenieEn::NextLinkedVerb(int I) {
  for (int j = I < 0 ? 0 : I; j < Words().WordCount(); ++j)
    if (HasVerbLink(j) && !HasAuxiliaryLink(j)) return j;
  return -1;
}

int TWypowiedzenieEn::MainVerbOfAuxiliary(int I) {
  if (I >= 0 && HasAuxiliaryLink(I)) {
    const int verb = NextLinkedVerb(I);
    if (verb >= 0) return verb;
  }
  return I;
}

int TWypowiedzenieEn::FindMainPredicateVerb(int I) {
  const int predicate = FindPredicateWordInClause(I);
  return predicate < 0 ? -1 : MainVerbOfAuxiliary(predicate);
}

// --- Skips ---

int TWypowiedzenieEn::SkipAdverbs(int I, bool Backward) {
  const int step = Backward ? -1 : 1;
  const bool comma = WordAt(I).Form == ",";
  // A comma is skipped only as one of a pair around adverbs. With commas at 1 and 3 and an adverb
  // at 2, the search resumes at 4; without the closing comma the result stays 1.
  const int from = comma ? I + step : I;
  const int reached = SkipPartsOfSpeech(from, PartOfSpeechBit(kPosAdverb), Backward);
  if (!comma) return reached;
  if (reached != from && WordAt(reached).Form == ",") return SkipAdverbs(reached + step, Backward);
  return I;
}

// --- Virtual operations ---

bool TWypowiedzenieEn::IsQuestion(int I) {
  // In "Does he go?" the auxiliary is 0, the subject 1 and the verb 2. A missing predicate gives
  // -1, which fails the order test.
  const int auxiliary = FirstLinkedAuxiliaryInClause(I);
  return auxiliary >= 0 && TrailingTextContains("?") && auxiliary < FindMainPredicateVerb(I) &&
         IsInSubjectGroup(auxiliary + 1);
}

int TWypowiedzenieEn::FindInfinitive(int I) {
  if (!IsInTagList(WordAt(I).Form, "<to><in order to><as to><so as to>")) return -1;
  // Past the adverbs, infinitive auxiliaries of the first two links are stepped over, so the
  // result is the verb they lead to.
  int j = SkipAdverbs(I + 1);
  while ((WordAt(j).HasFeature(33) || WordAt(j).HasFeature(34)) && WordAt(j).Infinitive == 1) ++j;
  const int tense = WordAt(j).Tense;
  const bool infinitive = tense == 9 || tense == 10 || tense == 11 || tense == 98 || tense == 99;
  return infinitive && j < Words().WordCount() ? j : -1;
}

bool TWypowiedzenieEn::IsAdjectivalGroup(int I) {
  if (!InNounGroup(I)) return false;
  const int last = WordAt(I).GetGroup().LastWord;
  int j = I;
  while (j < last && (WordAt(j).PartOfSpeech == kPosAdverb ||
                      WordAt(j).PartOfSpeech == kPosDeterminer))
    ++j;
  return j == last && IsAdjectiveLike(j);
}

int TWypowiedzenieEn::FindSubject(int I, bool Extend) {
  int first = -1, last = -1;
  GetClauseBounds(I, first, last);
  if (first < 0) return -1;
  for (int j = I; j >= first; --j)
    if (IsInSubjectGroup(j)) return j;
  if (!Extend || first == 0) return -1;
  // Feature 122 skips the whole preceding clause, 121 continues inside it. With clauses at 0-3,
  // 4-6 and 7-9, a search from the last resumes at 3 for 122 and at 6 for 121.
  if (WordAt(first).HasFeature(122)) {
    int before = -1, end = -1;
    GetClauseBounds(first - 1, before, end);
    return before > 0 ? FindSubject(before - 1, true) : -1;
  }
  if (WordAt(first).HasFeature(121)) return FindSubject(first - 1, true);
  return -1;
}

// Gender is overwritten even when nothing is joined and the result is false; PersonNumber is set
// only on true.
bool TWypowiedzenieEn::JoinedSubjectAgreement(int S, int& PersonNumber, int& Gender) {
  constexpr int kGenderMasculinePersonal = 0;
  if (!IsInSubjectGroup(S)) return false;
  // The persons of the subjects, as the digits of the person-numbers.
  bool first = false, second = false;
  const auto take = [&](const TCustomWypGrupa& Group) {
    const int subjectum = static_cast<const TWypGrupaEn&>(Group).Subjectum;
    first = first || subjectum == 1 || subjectum == 4;
    second = second || subjectum == 2 || subjectum == 5;
    if (Group.Gender == kGenderMasculinePersonal) Gender = kGenderMasculinePersonal;
  };
  Gender = WordAt(S).GetGroup().Gender;
  take(WordAt(S).GetGroup());
  bool joined = false;
  // Joined subjects are gathered leftwards only, so S should be the last of them. Comparing the
  // groups keeps an "and" inside a single group from counting as a join.
  for (int start = GroupStartOf(S);
       FormInList(start - 1, "<and><&>") && IsInSubjectGroup(start - 2) &&
       &WordAt(start - 2).GetGroup() != &WordAt(start).GetGroup();
       start = GroupStartOf(start - 2)) {
    joined = true;
    take(WordAt(start - 2).GetGroup());
  }
  if (!joined) return false;
  // The first person outranks the second: "you and I" gives 4, "you and he" 5, two third persons
  // 6.
  PersonNumber = first ? 4 : second ? 5 : 6;
  return true;
}

// --- Texts ---

std::string TWypowiedzenieEn::ConjunctionForPerson(const std::string& Text, int Subject,
                                                   int& Person) {
  // Person and index can differ: "you" with TargetPerson 5 reports Person 2 but picks "żebyście".
  TWypSlowoEn& subject = WordAt(Subject);
  int index;
  if (IsInTagList(subject.Form, "<you><you1><you2><thou><thee>")) {
    Person = 2;
    // A "you" the pronoun rules left without a person is the singular one.
    index = subject.TargetPerson >= 1 && subject.TargetPerson <= 6 ? subject.TargetPerson : 2;
  } else {
    if (IsInTagList(subject.Form, "<I><me>")) Person = 1;
    else if (IsInTagList(subject.Form, "<we><us>")) Person = 4;
    else if (subject.GetGroup().GroupType != kGroupTypeNone && subject.GetGroup().Number == 2)
      Person = 6;
    else Person = 3;
    index = Person;
  }
  // The variants "żebyC" and "żebyP" end here as plain person forms. Other texts come back
  // unchanged, though Person is set all the same.
  if (IsInTagList(Text, "<żeby><żebyC><żebyP>"_cp1250)) return std::string(kZebyByPerson[index - 1]);
  if (Text == "że"_cp1250) return std::string(kZeByPerson[index - 1]);
  return Text;
}

}  // namespace zendra
