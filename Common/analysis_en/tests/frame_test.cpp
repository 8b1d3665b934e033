/*
 * Checks two basics of the English word list without running any pass: what an access outside the
 * list returns, and how a group's kind and place decide whether it is a subject or prepositional.
 */
#include <gtest/gtest.h>

#include "analysis_en/utterance_en.h"
#include "english_test_kit.h"

namespace zendra {
namespace {

TEST(EnglishFrame, UtteranceOwnsAnEnglishListWhoseEmptyObjectsAreReset) {
  TWypowiedzenieEn utterance(nullptr);
  TWypSlowaEn& list = utterance.Words();
  EXPECT_EQ(list.Utterance, &utterance);
  // The list has no words or groups, so every index used here is out of range. What is written to
  // such an object must not show up at the next access.
  TWypSlowoEn& empty = list.GetWord(-1);
  empty.OperatorMark = true;
  empty.GroupingNumber = 4;
  EXPECT_FALSE(list.GetWord(0).OperatorMark);
  EXPECT_EQ(list.GetWord(0).GroupingNumber, 0);
  list.GetGroup(3).Subjectum = 6;
  EXPECT_EQ(list.GetGroup(3).Subjectum, 0);
}

}  // namespace
}  // namespace zendra

namespace zendra {
namespace {

TEST(EnglishGroup, SubjectAndPrepositionalKinds) {
  TWypSlowaEn list(entest::MakeContext());
  entest::AddTokens(list, "the top of hill and dale");
  // "the top" | "of" | "hill" | "and" | "dale"
  const int top = list.AddGroup(1, 0);
  const int hill = list.AddGroup(3, 0);
  const int dale = list.AddGroup(5, 0);
  struct Row {
    int Group;
    int Kind;
    int HillKind;  // kind of the group after "of"
    bool Subject;
    bool Prepositional;
  };
  // Kind 12 on "dale" counts as prepositional when "hill" has 11, but not when it has 6; kind 21
  // goes with 20.
  const Row rows[] = {
      {top, 6, 11, true, false},   {top, 33, 11, true, false},  {top, 4, 11, false, true},
      {top, 11, 11, false, false},  // not after "of"
      {hill, 11, 11, false, true},  {hill, 20, 20, false, true},
      {dale, 12, 11, false, true},  // continues the group after "of"
      {dale, 21, 20, false, true},  {dale, 12, 6, false, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << row.Group << " kind " << row.Kind);
    // Set before the group under test, because "dale" is judged by the kind of "hill".
    list.GetGroup(hill).SetKind(static_cast<std::uint8_t>(row.HillKind));
    TWypGrupaEn& group = list.GetGroup(row.Group);
    group.SetKind(static_cast<std::uint8_t>(row.Kind));
    EXPECT_EQ(group.IsSubject(), row.Subject);
    EXPECT_EQ(group.IsPrepositional(), row.Prepositional);
  }
}

}  // namespace
}  // namespace zendra
