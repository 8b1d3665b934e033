/*
 * Exercises the passes that put Polish clauses into English word order and supply the subjects
 * Polish leaves out, on small utterances whose classes, features and groups are set by hand. A
 * case builds a TKitUtterance, runs a pass on k.U and compares the words, feature marks, groups or
 * rule traces. Indices in the expectations count positions after the pass, since a reordering or
 * an insertion shifts them. Dropped subjects take two steps: RestoreThirdPersonSubjects writes a
 * placeholder on the verb, and InsertSubjectPronouns turns it into a word of its own.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "foundation/text_literal.h"
#include "kit_utterance.h"
#include "utterance/feature_catalogue.h"
#include "utterance/utterance_list.h"

namespace zendra {
namespace {

using pltest::MakeContext;
using pltest::TKitUtterance;

constexpr int kNoun = 1;
constexpr int kPresent1 = 101;
constexpr int kPresent3 = 103;
constexpr int kPastMasculine = 114;
constexpr int kPastFeminine = 115;
constexpr int kConjunction = 212;

constexpr int kFeatPassive = 208;

TRunContext WordOrder(bool Change) {
  return MakeContext([Change](TTranslationSnapshot& S) { S.ZmieniajSzykPL = Change; });
}

// "Czyta książkę Jan": a transitive third-person verb, its object and then
// its subject.
void ObjectBeforeSubject(TKitUtterance& K) {
  K.Classes({kPresent3, kNoun, kNoun}).Features(0, {kFeatTransitive});
  K.Group(0, 0, 1).Group(1, 1, 0, "4", kKindD).Group(2, 2, 0, "1", kKindS);
  K.GroupOf(0).PersonNumber = 3;
}

TEST(PolishWordOrder, ObjectBeforeSubjectAfterTheVerbMakesItPassive) {
  TKitUtterance k("Czyta książkę Jan"_cp1250, WordOrder(true));
  ObjectBeforeSubject(k);
  k.U.ReorderSubjectAndObject();
  // Only the object moves, to the front, and the subject stays last, as in "the book is read by
  // Jan". The verb is therefore at index 1, where feature 208 is expected.
  EXPECT_EQ(k.Words(), "książkę|Czyta|Jan"_cp1250);
  EXPECT_EQ(k.FeatureMarks(kFeatPassive), "0 1 0");
  EXPECT_EQ(k.GroupOf(0).Kind, kKindDVB);
  EXPECT_EQ(k.GroupOf(2).Kind, kKindSVB);
  EXPECT_EQ(k.U.WordAt(0).RuleTrace, " [PS] ");
  // The clause start has to sit on the new first word, the object, and not travel with the verb to
  // index 1.
  EXPECT_EQ(k.FeatureMarks(kFeatClauseStart), "1 0 0");
  // A verb that takes no passive keeps the order.
  TKitUtterance blocked("Czyta książkę Jan"_cp1250, WordOrder(true));
  ObjectBeforeSubject(blocked);
  // Flag 11 on the verb's group is the only difference from the set-up above, so it alone accounts
  // for the unchanged order.
  blocked.GroupOf(0).AddFlag(11);
  blocked.U.ReorderSubjectAndObject();
  EXPECT_EQ(blocked.Words(), "Czyta|książkę|Jan"_cp1250);
}

TEST(PolishWordOrder, WithoutReorderingOnlyThereIsAdded) {
  TKitUtterance k("Czyta książkę Jan"_cp1250, WordOrder(false));
  ObjectBeforeSubject(k);
  k.U.ReorderSubjectAndObject();
  EXPECT_EQ(k.Words(), "Czyta|książkę|Jan"_cp1250);
  EXPECT_EQ(k.FeatureMarks(kFeatPassive), "0 0 0");
  k.U.InsertExistentialThere();
  EXPECT_EQ(k.Words(), "Czyta|książkę|Jan"_cp1250);
  // "there" is no word of the list: it goes into the verb's TargetPreWord with its own trailing
  // space, so the count stays at three and no index shifts.
  EXPECT_EQ(k.U.WordAt(0).TargetPreWord, "there ");
  // Not for a clause with its subject first.
  TKitUtterance subjectFirst("Jan czyta książkę"_cp1250, WordOrder(false));
  subjectFirst.Classes({kNoun, kPresent3, kNoun}).Group(0, 0, 0, "1", kKindS).Group(1, 1, 1);
  subjectFirst.U.InsertExistentialThere();
  EXPECT_EQ(subjectFirst.U.WordAt(1).TargetPreWord, "");
}

TEST(PolishWordOrder, OtherOrdersOfSubjectAndObject) {
  // Subject, verb, object: already English, only traced.
  TKitUtterance svo("Jan czyta książkę"_cp1250, WordOrder(true));
  svo.Classes({kNoun, kPresent3, kNoun}).Features(1, {kFeatTransitive});
  svo.Group(0, 0, 0, "1", kKindS).Group(1, 1, 1).Group(2, 2, 0, "4", kKindD);
  svo.GroupOf(1).PersonNumber = 3;
  svo.U.ReorderSubjectAndObject();
  EXPECT_EQ(svo.Words(), "Jan|czyta|książkę"_cp1250);
  // The trace is expected on the object, word 2, although nothing moved.
  EXPECT_EQ(svo.U.WordAt(2).RuleTrace, " [PSH] ");

  // A first-person verb after its object.
  TKitUtterance ov("książkę czytam"_cp1250, WordOrder(true));
  ov.Classes({kNoun, kPresent1}).Features(1, {kFeatTransitive});
  // There is no subject group here, so the pass has only the verb and its object to swap.
  ov.Group(0, 0, 0, "4", kKindD).Group(1, 1, 1);
  ov.GroupOf(1).PersonNumber = 1;
  ov.U.ReorderSubjectAndObject();
  EXPECT_EQ(ov.Words(), "czytam|książkę"_cp1250);

  // An intransitive verb before its subject.
  TKitUtterance vs("Przyszedł Jan"_cp1250, WordOrder(true));
  vs.Classes({kPastMasculine}).Readings(1, {{kNoun, 50}}).Features(0, {kFeatIntransitive});
  vs.Group(0, 0, 1).Group(1, 1, 0, "1", kKindS);
  vs.GroupOf(0).PersonNumber = 3;
  vs.U.ReorderSubjectAndObject();
  EXPECT_EQ(vs.Words(), "Jan|Przyszedł"_cp1250);
  // Index 0 is "Jan" after the swap, so the trace stands on the subject that moved forward.
  EXPECT_EQ(vs.U.WordAt(0).RuleTrace, " [PS_I] ");
}

// Verbal groups of third-person verbs in clauses starting at the words with
// feature 40.
TKitUtterance& ThirdPersonClauses(TKitUtterance& K, const std::vector<int>& Classes,
                                  const std::vector<int>& Starts) {
  K.Classes(Classes);
  for (int i = 0; i < static_cast<int>(Classes.size()); ++i)
    if (Classes[i] > 100 && Classes[i] < 150) {
      // Classes 101 to 149 each get a one-word group of type 1. Class 121, the plural "Przyszli",
      // takes person number 6 and the others 3, which is what separates "oni0" from "on0".
      K.Group(i, i, 1);
      K.GroupOf(i).PersonNumber = Classes[i] == 121 ? 6 : 3;
    }
  for (int s : Starts) K.Features(s, {kFeatClauseStart});
  return K;
}

TEST(PolishDroppedSubjects, ThirdPersonPlaceholdersByClause) {
  struct Row {
    std::string_view Text;
    std::vector<int> Classes;
    std::vector<int> Starts;
    std::string_view Placeholders;  // of the verbs, "|" between
  };
  // A verb that agrees with the one before it across "i" shares its subject and gets nothing:
  // "Przyszedł i usiadł" gives "on0|". A change of gender gives "on0|ona0", a change of number
  // "oni0|on0". A present form shows no gender and, without an antecedent, gives "ono32".
  const Row rows[] = {
      {"Przyszedł i usiadł ."_cp1250, {kPastMasculine, kConjunction, kPastMasculine}, {1}, "on0|"},
      {"Przyszedł i usiadła ."_cp1250, {kPastMasculine, kConjunction, kPastFeminine}, {1}, "on0|ona0"},
      {"Przyszli i usiadł ."_cp1250, {121, kConjunction, kPastMasculine}, {1}, "oni0|on0"},
      {"Pada", {kPresent3}, {}, "ono32"},
      {"Było , że pada"_cp1250, {116, -1, kConjunction, kPresent3}, {1}, "ono0|ono32"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.Text);
    TKitUtterance k(row.Text);
    ThirdPersonClauses(k, row.Classes, row.Starts);
    k.U.RestoreThirdPersonSubjects();
    std::string marks;
    bool first = true;
    for (int i = 0; i < static_cast<int>(row.Classes.size()); ++i) {
      if (!k.U.InVerbGroup(i)) continue;
      // The separator is written even when the placeholder is empty, so "on0|" means two verbs of
      // which the second has none, while "on0" would mean a single verb.
      marks += (first ? "" : "|") + k.U.WordAt(i).SubjectPlaceholder;
      first = false;
    }
    EXPECT_EQ(marks, row.Placeholders);
  }
}

TEST(PolishDroppedSubjects, AntecedentGivesTheGender) {
  // In the utterance: an animate masculine subject before the clause.
  TKitUtterance k("Kot myśli , że przyszedł"_cp1250);
  ThirdPersonClauses(k, {kNoun, kPresent3, -1, kConjunction, kPastMasculine}, {2});
  // Gender 2 and Number 1 make "Kot" the antecedent, and the gender returns as the digit of "on2".
  // Its own verb "myśli" has a subject in its clause and stays empty.
  k.Group(0, 0, 0, "1", kKindS, 2).GroupOf(0).Number = 1;
  k.U.RestoreThirdPersonSubjects();
  EXPECT_EQ(k.U.WordAt(1).SubjectPlaceholder, "");
  EXPECT_EQ(k.U.WordAt(4).SubjectPlaceholder, "on2");

  // In the paragraph's remembered subjects, the last one that fits.
  const struct {
    int Gender;
    bool EndsInSc;
    std::string_view Placeholder;
  } rows[] = {{0, false, "on30"}, {1, false, "on31"}, {3, false, "ona30"}, {3, true, "ona31"}, {4, false, "ono3"}};
  for (const auto& row : rows) {
    TKitUtterance pada("Pada");
    ThirdPersonClauses(pada, {kPresent3}, {});
    pada.U.Owner->Subjects.AddSubject(row.Gender, 1, row.EndsInSc);
    // Added last, this one is the nearest subject, so the expected placeholders also show that the
    // search passes over it to the singular one before.
    pada.U.Owner->Subjects.AddSubject(2, 2, false);  // plural: never an antecedent
    pada.U.RestoreThirdPersonSubjects();
    EXPECT_EQ(pada.U.WordAt(0).SubjectPlaceholder, row.Placeholder) << row.Gender;
  }
}

TEST(PolishDroppedSubjects, PlaceholderOfAClauseWithASubjectGoes) {
  TKitUtterance k("Jan kupiłem"_cp1250);
  k.Classes({kNoun, 110}).Group(0, 0, 0, "1", kKindS).Group(1, 1, 1);
  // A placeholder left on the verb beforehand must be cleared, because the subject group of "Jan"
  // stands in the same clause.
  k.U.WordAt(1).SubjectPlaceholder = "ja0";
  k.U.RestoreThirdPersonSubjects();
  EXPECT_EQ(k.U.WordAt(1).SubjectPlaceholder, "");
}

TEST(PolishSubjectPronouns, PlaceholderWordBeforeItsVerb) {
  TKitUtterance k("Kupiłem książkę ."_cp1250);
  k.Classes({110, kNoun}).Group(0, 0, 1).Group(1, 1, 0, "4", kKindD);
  k.U.WordAt(0).SubjectPlaceholder = "ja0";
  k.U.InsertSubjectPronouns();
  // The pronoun takes index 0 and pushes the verb to 1. Feature 83 then marks the pronoun and 84
  // its verb, and the verb's placeholder is emptied because the word now stands in the list.
  EXPECT_EQ(k.Words(), "ja0|Kupiłem|książkę|."_cp1250);
  EXPECT_EQ(k.FeatureMarks(kFeatClauseStart), "1 0 0 0");
  EXPECT_EQ(k.FeatureMarks(83), "1 0 0 0");
  EXPECT_EQ(k.FeatureMarks(84), "0 1 0 0");
  EXPECT_EQ(k.U.WordAt(1).SubjectPlaceholder, "");
  EXPECT_EQ(k.GroupOf(0).Kind, kKindS);
  EXPECT_EQ(k.GroupOf(0).CaseCodes, "1");
  EXPECT_EQ(k.GroupOf(0).Gender, 0);
  // The verb keeps its own group of type 1 and is not drawn into the pronoun's new group.
  EXPECT_EQ(k.U.WordAt(1).GetGroup().GroupType, 1);
}

TEST(PolishSubjectPronouns, InsertionPointAndForms) {
  struct Row {
    std::string_view Text;
    std::vector<int> Classes;
    int Verb;
    std::string_view Placeholder;
    std::string_view Words;
    // Index of the inserted word: 0 before "mu nie1 dałem", as the pronoun goes ahead of clitic
    // and negation, but 1 after "niech", where the fixed text is "him" or "them".
    int NewWord;
    std::string_view FixedText;
    std::string_view Cases;
    int Gender;
  };
  const Row rows[] = {
      {"mu nie1 dałem"_cp1250, {-1, -1, 110}, 2, "ja0", "ja0|mu|nie1|dałem"_cp1250, 0, "", "1", 0},
      {"niech przyjdzie", {-1, 138}, 1, "on0", "niech|on0|przyjdzie", 1, "him", "1", 0},
      {"niech przyjdą"_cp1250, {-1, 141}, 1, "oni0", "niech|oni0|przyjdą"_cp1250, 1, "them", "A", 0},
      {"dałabym"_cp1250, {124}, 0, "ja0", "ja0|dałabym"_cp1250, 0, "", "1", 3},
      {"daj mi"_cp1250, {101}, 0, "ja1", "ja1|daj|mi"_cp1250, 0, "", "2", -1},
      {"pada", {103}, 0, "ono32", "ono32|pada", 0, "", "1", 4},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.Text);
    TKitUtterance k(row.Text);
    k.Classes(row.Classes).Group(row.Verb, row.Verb, 1);
    k.U.WordAt(row.Verb).SubjectPlaceholder = std::string(row.Placeholder);
    k.U.InsertSubjectPronouns();
    EXPECT_EQ(k.Words(), row.Words);
    const int p = row.NewWord;
    EXPECT_EQ(k.U.WordAt(p).Form, row.Placeholder);
    EXPECT_EQ(k.U.WordAt(p).FixedText, row.FixedText);
    EXPECT_EQ(k.GroupOf(p).CaseCodes, row.Cases);
    EXPECT_EQ(k.GroupOf(p).Gender, row.Gender);
  }
}

TEST(PolishSubjectPronouns, EveryClauseGetsItsOwn) {
  TKitUtterance k("Przyszedł i usiadła ."_cp1250);
  ThirdPersonClauses(k, {kPastMasculine, kConjunction, kPastFeminine}, {1});
  k.U.RestoreThirdPersonSubjects();
  k.U.InsertSubjectPronouns();
  EXPECT_EQ(k.Words(), "on0|Przyszedł|i|ona0|usiadła|."_cp1250);
  // The mark on "i" moves from index 1 to 2 with the first insertion. "ona0" then goes in after
  // the conjunction, at 3, and takes no clause start of its own.
  EXPECT_EQ(k.FeatureMarks(kFeatClauseStart), "1 0 1 0 0 0");
}

}  // namespace
}  // namespace zendra
