/*
 * Checks the word list, words and groups that the Polish rule passes build on. Out-of-range access
 * must yield shared empty objects without moving the list's current word or group, and a
 * registered analyser must produce the Polish types. The group tests cover which kinds count as
 * subjects and how the preceding word makes a group prepositional. The last test covers the state
 * of a fresh word and of one reset to its text.
 */
#include <gtest/gtest.h>

#include "analysis_pl/utterance_pl.h"
#include "polish_test_kit.h"
#include "utterance/utterance_list.h"

namespace zendra {
namespace {

TEST(PolishWordList, GivesTheEmptyWordAndGroupOutOfRangeAndKeepsItsCurrentOnes) {
  TWypSlowaPl list(pltest::MakeContext());
  pltest::AddKitWords(list, "w domu");
  pltest::AddKitGroup(list, 1, 1, 0, 4);
  // These calls make word 1 and group 0 current. The loop then checks that a failed look-up leaves
  // both as they were.
  TWypSlowoPl& second = list.GetWord(1);
  TWypGrupaPl& group = list.GetGroup(0);
  // With two words, -1 and 2 lie just outside the valid range of 0 to 1.
  for (int index : {-1, 2}) {
    SCOPED_TRACE(index);
    TWypSlowoPl& empty = list.GetWord(index);
    EXPECT_EQ(&empty, &list.EmptyWord());
    EXPECT_EQ(empty.Meanings.Count(), 0);
    EXPECT_EQ(empty.ClassCode, -1);
    EXPECT_EQ(empty.PartOfSpeech, kPosNone);
    // The list has a single group, so index 1 is already out of range and is used in place of 2.
    EXPECT_EQ(&list.GetGroup(index < 0 ? -1 : 1), &list.EmptyGroup());
    EXPECT_EQ(list.CurrentWord(), &second);
    EXPECT_EQ(list.CurrentGroup(), &group);
  }
}

TEST(PolishWordList, MakesPolishWordsAndGroups) {
  TWypowiedzenia utterances(nullptr, pltest::MakeContext());
  // Registration comes before Add(), so that the new utterance can be made by the Polish analyser.
  RegisterPolishAnalyser();
  auto* u = dynamic_cast<TWypowiedzeniePl*>(utterances.GetItem(utterances.Add()));
  // The cast gives null if another utterance type was made, so the test must stop here before
  // using the pointer.
  ASSERT_NE(u, nullptr);
  pltest::AddKitWords(u->Words(), "dom");
  EXPECT_NE(dynamic_cast<TWypSlowoPl*>(&u->Words().GetWord(0)), nullptr);
  EXPECT_NE(dynamic_cast<TWypGrupaPl*>(&u->Words().GetGroup(u->Words().AddGroup(0, 0))), nullptr);
  EXPECT_EQ(u->Words().Utterance, u);
}

TEST(PolishWordGroup, SubjectKinds) {
  TWypSlowaPl list(pltest::MakeContext());
  pltest::AddKitWords(list, "dom");
  TWypGrupaPl& group = pltest::AddKitGroup(list, 0, 0, 0, 0);
  // Runs through kinds 0 to 55, so a kind wrongly added to the subjects fails as surely as one
  // left out.
  for (int kind = 0; kind < 56; ++kind) {
    SCOPED_TRACE(kind);
    group.Kind = static_cast<std::uint8_t>(kind);
    const bool subject = kind == 6 || kind == 9 || kind == 10 || kind == 15 || kind == 31 ||
                         kind == 32 || kind == 34 || kind == 35 || kind == 36;
    EXPECT_EQ(group.IsSubject(), subject);
  }
}

TEST(PolishWordGroup, IsPrepositionalAfterAPrepositionOnly) {
  TWypSlowaPl list(pltest::MakeContext());
  pltest::AddKitWords(list, "dom w domu");
  list.GetWord(1).PartOfSpeech = kPosPreposition;
  // This group starts at word 0 and has no word before it, the edge case where the answer must be
  // false.
  TWypGrupaPl& first = pltest::AddKitGroup(list, 0, 0, 0, 11);
  TWypGrupaPl& after = pltest::AddKitGroup(list, 2, 2, 0, 4);
  EXPECT_FALSE(first.IsPrepositional());
  EXPECT_TRUE(after.IsPrepositional());
  // Only the neighbour changes, not the group, so the answer has to follow the word's present part
  // of speech.
  list.GetWord(1).PartOfSpeech = kPosAdverb;
  EXPECT_FALSE(after.IsPrepositional());
}

TEST(PolishWord, StartsUnknownAndResetToTextClearsTheSubjectPlaceholder) {
  TWypSlowaPl list(pltest::MakeContext());
  pltest::AddKitWords(list, "robi");
  TWypSlowoPl& word = list.GetWord(0);
  EXPECT_EQ(word.Gender, -1);
  EXPECT_TRUE(word.SubjectPlaceholder.empty());
  // A placeholder is set first, so that the check after ResetToText shows it being cleared and not
  // merely never filled.
  word.SubjectPlaceholder = "on0";
  word.ResetToText("robi");
  EXPECT_TRUE(word.SubjectPlaceholder.empty());
  EXPECT_TRUE(word.HasFeature(74));
}

}  // namespace
}  // namespace zendra
