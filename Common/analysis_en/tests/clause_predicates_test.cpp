// The English clause and group questions over utterances made without
// dictionaries.
#include <gtest/gtest.h>

#include <string>

#include "analysis_en/utterance_en.h"
#include "english_test_kit.h"
#include "foundation/text_literal.h"

namespace zendra {
namespace {

using entest::AddKitGroup;
using entest::AddKitWords;

// "Is he coming?" or "He is coming?": the auxiliary linked to "coming"
// (continuous, features 34 and 28), the pronoun a subject group.
void MakeQuestion(TWypowiedzenieEn& U, bool Inverted) {
  AddKitWords(U.Words(), Inverted ? "Is he coming" : "He is coming");
  const int aux = Inverted ? 0 : 1, subject = Inverted ? 1 : 0;
  TWypSlowoEn& is = U.WordAt(aux);
  is.ClassCode = 0;
  is.OperatorMark = true;
  is.Tense = 1;
  is.AddFeature(34);
  TWypSlowoEn& coming = U.WordAt(2);
  coming.ClassCode = 31;
  coming.Tense = 1;
  coming.AddFeature(28);
  AddKitGroup(U.Words(), subject, subject, 0, 6);
  // Both word orders get the question mark, so IsQuestion has to tell them apart by the place of
  // the auxiliary: "Is" at 0 before the subject at 1, or "is" at 1 after the subject at 0.
  U.Words().TrailingText = "?";
}

TEST(ClausePredicates, InvertedAuxiliaryBeforeItsSubjectAsksAQuestion) {
  for (bool inverted : {true, false}) {
    TWypowiedzenieEn u(nullptr);
    MakeQuestion(u, inverted);
    EXPECT_EQ(u.IsQuestion(2), inverted);
    // Positions just outside the words, -1 and the word count, answer false.
    EXPECT_FALSE(u.IsQuestion(-1));
    EXPECT_FALSE(u.IsQuestion(u.Words().WordCount()));
  }
}

// The group of "dogs" has the same position and kind in both rows; the preposition before "cats"
// alone decides whether the continuation counts as prepositional.
TEST(ClausePredicates, ContinuationAfterOfIsPrepositional) {
  struct Case {
    const char* text;
    bool expected;
  } cases[] = {{"pictures of cats and dogs", true}, {"pictures with cats and dogs", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    TWypowiedzenieEn u(nullptr);
    AddKitWords(u.Words(), c.text);
    AddKitGroup(u.Words(), 2, 2, 0, 11);
    TWypGrupaEn& dogs = AddKitGroup(u.Words(), 4, 4, 0, 12);
    EXPECT_EQ(dogs.IsPrepositional(), c.expected);
  }
}

TEST(ClausePredicates, SkipAdverbsOverACommaRunOnlyWhenClosed) {
  struct Case {
    const char* text;
    int from, expected;
  } cases[] = {
      {", however , he", 0, 3},  // closed: past the second comma
      {", however he", 0, 0},    // not closed: its start
      {"very quickly ran", 0, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    TWypowiedzenieEn u(nullptr);
    AddKitWords(u.Words(), c.text);
    // The comma, "he" and "ran" keep a part of speech other than the adverb set here, so they are
    // where a run of adverbs can stop: "very quickly ran" from 0 gives 2.
    for (int i = 0; i < u.Words().WordCount(); ++i)
      if (u.WordAt(i).Form != "," && u.WordAt(i).Form != "he" && u.WordAt(i).Form != "ran")
        u.WordAt(i).PartOfSpeech = kPosAdverb;
    EXPECT_EQ(u.SkipAdverbs(c.from), c.expected);
  }
}

TEST(ClausePredicates, FindSubjectReachesBackOverSharedSubjects) {
  // "she came | and he went | and left": clauses start at 0, 2 and 5.
  struct Case {
    int mark;
    int expected;
  } cases[] = {{121, 3}, {122, 0}, {0, -1}};
  // The mark on the second "and" (word 5) steers the search from "left" (word 6): 121 leads to
  // "he" at 3, 122 further back to "she" at 0, and without a mark nothing is found.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mark);
    TWypowiedzenieEn u(nullptr);
    AddKitWords(u.Words(), "she came and he went and left");
    AddKitGroup(u.Words(), 0, 0, 0, 6);
    AddKitGroup(u.Words(), 3, 3, 0, 6);
    u.WordAt(2).AddFeature(40);
    u.WordAt(5).AddFeature(40);
    if (c.mark) u.WordAt(5).AddFeature(c.mark);
    EXPECT_EQ(u.FindSubject(6, true), c.expected);
    // With false the search stays inside the clause that starts at 5, which has no subject group,
    // so the mark makes no difference.
    EXPECT_EQ(u.FindSubject(6, false), -1);
  }
  TWypowiedzenieEn u(nullptr);
  AddKitWords(u.Words(), "she came");
  // Both -1 and 2 lie outside the two words and yield -1 even though "she" is a subject.
  EXPECT_EQ(u.FindSubject(-1, true), -1);
  EXPECT_EQ(u.FindSubject(2, true), -1);
}

TEST(ClausePredicates, FindInfinitivePassesAdverbsAndPerfectAuxiliaries) {
  struct Case {
    const char* text;
    int verbTense;
    int expected;
  } cases[] = {
      {"to really have been working", 9, 4},
      {"to really have been working", 1, -1},  // a finite form
  };
  for (const Case& c : cases) {
    TWypowiedzenieEn u(nullptr);
    AddKitWords(u.Words(), c.text);
    u.WordAt(1).PartOfSpeech = kPosAdverb;
    // "have" and "been" carry the perfect auxiliary's feature and count as infinitives, so the
    // search from "to" walks 1, 2, 3 and reaches "working" at 4. Tense 9 there is accepted, tense
    // 1 is not.
    for (int i : {2, 3}) {
      u.WordAt(i).AddFeature(33);
      u.WordAt(i).Infinitive = 1;
    }
    u.WordAt(4).Tense = c.verbTense;
    EXPECT_EQ(u.FindInfinitive(0), c.expected);
    // Starting from the adverb at 1 instead of "to" finds nothing.
    EXPECT_EQ(u.FindInfinitive(1), -1);
  }
}

// The ending goes onto "żeby" but not onto "że", which takes a separate pronoun for "I".
// TargetPerson 5 turns "żebyś" into "żebyście", while the person handed back for "you" stays 2. In
// "żebyC" the final C gives way to the ending, and "gdy" passes through unchanged.
TEST(ClausePredicates, ConjunctionFitsThePersonOfTheSubject) {
  struct Case {
    const char* subject;
    int targetPerson;
    std::string text, expected;
    int person;
  } cases[] = {
      {"you", 5, std::string("żeby"_cp1250), std::string("żebyście"_cp1250), 2},
      {"you", 5, std::string("że"_cp1250), std::string("że"_cp1250), 2},
      {"you", 0, std::string("żeby"_cp1250), std::string("żebyś"_cp1250), 2},
      {"I", 0, std::string("że"_cp1250), std::string("że ja"_cp1250), 1},
      {"we", 0, std::string("żebyC"_cp1250), std::string("żebyśmy"_cp1250), 4},
      {"she", 0, "gdy", "gdy", 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    TWypowiedzenieEn u(nullptr);
    AddKitWords(u.Words(), c.subject);
    u.WordAt(0).TargetPerson = c.targetPerson;
    int person = 0;
    EXPECT_EQ(u.ConjunctionForPerson(c.text, 0, person), c.expected);
    EXPECT_EQ(person, c.person);
  }
}

}  // namespace
}  // namespace zendra
