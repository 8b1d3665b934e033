/*
 * Runs the passes that decide which nominal group of a Polish clause is the subject and which an
 * object, and reads the resulting Kind and CaseCodes back. Word classes and groups are set by hand
 * on a TKitUtterance, so a result depends on those codes and on the pass under test.
 * AssignClauseRoles comes first and may leave a group open as kKindSD;
 * AdjustSubjectComplementKinds then settles such groups, so it needs the first pass done. The last
 * tests cover the rereading of "należy" and the cases of a group that has no noun.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "foundation/text_literal.h"
#include "kit_utterance.h"
#include "utterance/feature_catalogue.h"

namespace zendra {
namespace {

using pltest::TKitUtterance;

constexpr int kNoun = 1;
constexpr int kInfinitive = 100;
constexpr int kPresent1 = 101;
constexpr int kPresent3 = 103;
constexpr int kPronoun = 210;
constexpr int kPreposition = 211;
constexpr int kParticle = 213;

// One nominal group per noun or pronoun of Classes, with the case string and
// gender of Cases[i] ("14:4"; empty for other words).
TKitUtterance& WithGroups(TKitUtterance& K, const std::vector<int>& Classes,
                          const std::vector<std::string_view>& Cases) {
  K.Classes(Classes);
  // Cases may be shorter than Classes, as in {"AD:4"} for two words. Words without an entry, or
  // with an empty one, get no group, so group numbers count the nominal words and not the
  // positions in the text.
  for (std::size_t i = 0; i < Cases.size(); ++i) {
    if (Cases[i].empty()) continue;
    const std::size_t colon = Cases[i].find(':');
    // One digit is read after the colon: "14:4" gives the cases "14" and gender 4. Without a colon
    // the gender is -1, and substr(0, npos) below takes the whole string as cases.
    const int gender = colon == std::string_view::npos ? -1 : Cases[i][colon + 1] - '0';
    K.Group(static_cast<int>(i), static_cast<int>(i), 0, Cases[i].substr(0, colon), 0, gender);
  }
  return K;
}

// The two "Dzieci" rows share cases and gender and differ in the verb code: 122 leaves the group
// open as kKindSD, while 121 rules it out as the subject and leaves kKindD.
TEST(PolishClauseRoles, SubjectByPersonAndObjectsByCase) {
  struct Row {
    std::string_view Text;
    std::vector<int> Classes;
    std::vector<std::string_view> Cases;
    std::vector<int> Kinds;  // of the groups, in order
    std::string_view Casus;  // of the last group afterwards
  };
  const Row rows[] = {
      // The third person takes every nominative; the complement step sorts them.
      {"Kot pije mleko", {kNoun, kPresent3, kNoun}, {"1:2", "", "14:4"}, {kKindS, kKindSD}, "14"},
      {"nie widzę książki"_cp1250, {kParticle, kPresent1, kNoun}, {"", "", "ADX:3"}, {kKindG}, "2"},
      {"widzę książki"_cp1250, {kPresent1, kNoun}, {"", "ADX:3"}, {kKindD}, "D"},
      {"ja widzę dom"_cp1250, {kPronoun, kPresent1, kNoun}, {"1", "", "14:1"}, {kKindS, kKindD}, "14"},
      {"oni dali psu", {kPronoun, 121, kNoun}, {"A", "", "3:2"}, {kKindS, kKindC}, "3"},
      {"Dzieci przyszły"_cp1250, {kNoun, 122}, {"AD:4"}, {kKindSD}, "AD"},
      {"Dzieci przyszli"_cp1250, {kNoun, 121}, {"AD:4"}, {kKindD}, "AD"},
      {"dziewczyny idą"_cp1250, {kNoun, 106}, {"A:3"}, {kKindS}, "A"},
      {"mam czasu", {kPresent1, kNoun}, {"", "2:1"}, {kKindG}, "2"},
      {"dom , ogród"_cp1250, {kNoun, -1, kNoun}, {"1:1", "", "14:1"}, {kKindX, kKindX}, "14"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.Text);
    TKitUtterance k(row.Text);
    WithGroups(k, row.Classes, row.Cases);
    k.U.AssignClauseRoles();
    TWypSlowaPl& words = k.U.Words();
    // Kinds is indexed by group number in the next loop, so a different number of groups has to
    // stop the test here.
    ASSERT_EQ(words.GroupCount(), static_cast<int>(row.Kinds.size()));
    for (int g = 0; g < words.GroupCount(); ++g) EXPECT_EQ(words.GetGroup(g).Kind, row.Kinds[g]) << g;
    // The pass also narrows the case string. "ADX" ends as "D" after the plain verb, but as "2"
    // when "nie" stands before it.
    EXPECT_EQ(words.GetGroup(words.GroupCount() - 1).CaseCodes, row.Casus);
  }
}

TEST(PolishClauseRoles, SubjectByGenderOfAPastVerb) {
  // A plural nominative of a non-personal gender fits the plural past.
  TKitUtterance k("Dzieci przyszły"_cp1250);
  WithGroups(k, {kNoun, 122}, {"AD:4"});
  // Run alone with the index of the verb, this step already gives kKindS. The same words sent
  // through AssignClauseRoles end as kKindSD in the table above.
  k.U.AgreeSubjectPerson(1);
  EXPECT_EQ(k.GroupOf(0).Kind, kKindS);
  // A nominative whose gender is still open fits when nothing else does.
  TKitUtterance open("kto przyszła"_cp1250);
  // "1" has no colon, so the group gets gender -1, which is the open gender meant here.
  WithGroups(open, {kPronoun, 115}, {"1"});
  open.U.AgreeSubjectPerson(1);
  EXPECT_EQ(open.GroupOf(0).Kind, kKindS);
  // A singular nominative with a plural verb is marked as disagreeing.
  TKitUtterance sh("Jan przyszli"_cp1250);
  WithGroups(sh, {kNoun, 121}, {"1:0"});
  sh.U.AssignClauseRoles();
  EXPECT_EQ(sh.GroupOf(0).Kind, kKindSH);
}

TEST(PolishClauseRoles, ComplementAfterTheVerbBecomesTheObject) {
  TKitUtterance k("Kot pije mleko");
  WithGroups(k, {kNoun, kPresent3, kNoun}, {"1:2", "", "14:4"});
  k.U.AssignClauseRoles();
  k.U.AdjustSubjectComplementKinds();
  EXPECT_EQ(k.GroupOf(0).Kind, kKindS);
  EXPECT_EQ(k.GroupOf(2).Kind, kKindD);

  // Two nominative-or-accusative groups and no subject: the first is the
  // subject, the second the object.
  TKitUtterance two("dziecko widzi okno");
  WithGroups(two, {kNoun, kPresent3, kNoun}, {"14:4", "", "14:4"});
  two.U.AssignClauseRoles();
  EXPECT_EQ(two.GroupOf(0).Kind, kKindSD);
  two.U.AdjustSubjectComplementKinds();
  EXPECT_EQ(two.GroupOf(0).Kind, kKindS);
  EXPECT_EQ(two.GroupOf(2).Kind, kKindD);

  // A transitive third-person verb before its only such group leaves it.
  TKitUtterance one("widzi okno");
  WithGroups(one, {kPresent3, kNoun}, {"", "14:4"});
  one.U.AssignClauseRoles();
  // The feature is added after the roles were assigned, so it can influence the adjustment step
  // alone. That step leaves the group as kKindSD, which is why it can be run again below once the
  // feature is removed.
  one.U.WordAt(0).AddFeature(kFeatTransitive);
  one.U.AdjustSubjectComplementKinds();
  EXPECT_EQ(one.GroupOf(1).Kind, kKindSD);
  one.U.WordAt(0).RemoveFeature(kFeatTransitive);
  one.U.AdjustSubjectComplementKinds();
  EXPECT_EQ(one.GroupOf(1).Kind, kKindS);
}

TEST(PolishClauseRoles, ClausesAreAssignedApart) {
  TKitUtterance k("Kot śpi , pies je"_cp1250);
  WithGroups(k, {kNoun, kPresent3, -1, kNoun, kPresent3}, {"1:2", "", "", "1:2"});
  // The comma opens the second clause. Without this mark both nominatives would stand in one
  // clause with two verbs.
  k.Features(2, {kFeatClauseStart});
  k.U.AssignClauseRoles();
  EXPECT_EQ(k.GroupOf(0).Kind, kKindS);
  EXPECT_EQ(k.GroupOf(3).Kind, kKindS);
  // The result is a word index: from the verb at 4 the search returns 3, the subject of its own
  // clause, and not 0.
  EXPECT_EQ(k.U.FindSubjectInClause(4, true, false, false, false, false), 3);
}

TEST(PolishNalezy, WithAnInfinitiveAndNoSubject) {
  TKitUtterance k("Należy iść"_cp1250);
  k.Classes({kPresent3, kInfinitive});
  // The text begins with a capital, so the lower-case form that is expected to become "należy1" is
  // set explicitly.
  k.U.WordAt(0).Form = "należy"_cp1250;
  k.U.ResolveNalezy();
  EXPECT_EQ(k.U.WordAt(0).Form, "należy1"_cp1250);
  EXPECT_EQ(k.U.WordAt(0).ClassCode, 146);

  TKitUtterance subject("on należy do nas"_cp1250);
  // A nominative group of kind kKindS before the verb is enough to keep the form unchanged.
  subject.Classes({kPronoun, kPresent3, kPreposition, kPronoun}).Group(0, 0, 0, "1", kKindS);
  subject.U.ResolveNalezy();
  EXPECT_EQ(subject.U.WordAt(1).Form, "należy"_cp1250);
}

TEST(PolishHeadlessGroups, AdjectiveAloneTakesTheCasesOfItsClass) {
  struct Row {
    int Class;
    std::string_view Form;
    std::string_view Cases;
    int Gender, Number;
  };
  const Row rows[] = {
      {82, "duża"_cp1250, "1", 3, 0},
      {89, "dużych", "BDF", 1, 2},
      {163, "śpiące"_cp1250, "14AD", 4, 0},
      {77, "tę"_cp1250, "4", 3, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.Form);
    const std::string text = std::string(row.Form) + " " + std::string("widzę"_cp1250);
    TKitUtterance k(text);
    // The group starts with a full set of cases, so what is left afterwards shows what the class
    // and form allow. "BDF" comes with Number 2, whereas "14AD", which mixes digits and letters,
    // leaves Number at 0.
    k.Classes({row.Class, kPresent1}).Group(0, 0, 0, "1234567ABCDEF");
    k.U.SetHeadlessGroupCases(1);
    EXPECT_EQ(k.GroupOf(0).CaseCodes, row.Cases);
    EXPECT_EQ(k.GroupOf(0).Gender, row.Gender);
    EXPECT_EQ(k.GroupOf(0).Number, row.Number);
  }
}

}  // namespace
}  // namespace zendra
