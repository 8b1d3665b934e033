// The subject passes on kit utterances: which nominal groups become
// subjects, the person, number and gender of subject groups and of "you"
// by the form of address, "all" and "both" after a pronoun, and second
// subjects after a reporting verb.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "analysis_en/utterance_en.h"
#include "kit_utterance.h"
#include "utterance/feature_catalogue.h"

namespace zendra {
namespace {

using entest::Kinds;
using entest::TKitUtterance;

// Two tests share this row type. The one on postposed groups reads only the text, classes, groups
// and kinds, and leaves the other fields empty.
struct TSubjectCase {
  const char* text;
  std::vector<int> classes;
  // Each pair holds the first and last word of a group, both included: {2, 3} in "he said the boys
  // came" is "the boys".
  std::vector<std::pair<int, int>> groups;
  std::vector<int> operators;  // words with the operator mark, inverted when negative
  // The expected text shows each group in braces followed by its kind, with words outside groups
  // written plainly.
  const char* kinds;
  const char* clauseStarts;  // feature 40 per word
};

// Besides the kinds, the rows fix where a clause starts. In "he said the boys came" the mark falls
// on "the", the first word of the subject group, but in "he said that John and Mary came" it falls
// on "that", before the group. A group that is no subject, as in "they said the boys", starts no
// clause.
TEST(SubjectMarking, WhichGroupsBecomeSubjects) {
  const TSubjectCase cases[] = {
      // After "o" a vocative, never a subject; an object pronoun is none.
      {"o Lord , help us",
       {99, 1, -1, 31, 103},
       {{1, 1}, {4, 4}},
       {},
       "o {Lord}:45 , help {us}:0",
       "1 0 0 0 0"},
      {"o me", {99, 103}, {{1, 1}}, {}, "o {me}:45", "1 0"},
      {"he gave them money",
       {101, 52, 103, 1},
       {{0, 0}, {2, 2}, {3, 3}},
       {},
       "{he}:6 gave {them}:0 {money}:0",
       "1 0 0 0"},
      // After an inverted operator; after a verb only before a finite verb;
      // with no verb before it in its clause.
      {"can you help", {31, 102, 31}, {{1, 1}}, {-1}, "can {you}:6 help", "1 0 0"},
      {"he said the boys came",
       {101, 52, 116, 15, 52},
       {{0, 0}, {2, 3}},
       {},
       "{he}:6 said {the boys}:6 came",
       "1 0 1 0 0"},
      {"then the boys came", {99, 116, 15, 52}, {{1, 2}}, {}, "then {the boys}:6 came", "1 0 0 0"},
      // Nothing before the verb: no subject.
      {"they said the boys",
       {101, 52, 116, 15},
       {{0, 0}, {2, 3}},
       {},
       "{they}:6 said {the boys}:0",
       "1 0 0 0"},
      // Coordinated subjects: both groups, the clause starting at the
      // conjunction before the first.
      {"John and Mary came",
       {1, 91, 1, 52},
       {{0, 0}, {2, 2}},
       {},
       "{John}:6 and {Mary}:6 came",
       "1 0 0 0"},
      {"he said that John and Mary came",
       {101, 52, 91, 1, 91, 1, 52},
       {{0, 0}, {3, 3}, {5, 5}},
       {},
       "{he}:6 said that {John}:6 and {Mary}:6 came",
       "1 0 1 0 0 0 0"},
      // After "have" with no subject before it: an object when nothing
      // nominal follows.
      {"have you money", {31, 102, 1}, {{1, 1}, {2, 2}}, {}, "have {you}:6 {money}:0", "1 0 0"},
      {"have boys", {31, 15}, {{1, 1}}, {}, "have {boys}:11", "1 0"},
  };
  for (const TSubjectCase& c : cases) {
    SCOPED_TRACE(c.text);
    TKitUtterance k(c.text);
    k.Classes(c.classes);
    // Groups enter with kind 0, the last argument, so a 6, 11 or 45 in the result was set by the
    // pass, and a 0 means that the group was left alone.
    for (auto [first, last] : c.groups) entest::AddKitGroup(k.U.Words(), first, last, 0, 0);
    for (int o : c.operators) {
      // An inverted operator at word i is written as -i - 1, because -0 could not be told from 0:
      // -1 decodes to word 0, as for "can" in "can you help".
      TWypSlowoEn& w = k.U.WordAt(o < 0 ? -o - 1 : o);
      w.OperatorMark = true;
      w.InvertedMark = o < 0;
    }
    k.U.MarkSubjectGroups();
    EXPECT_EQ(Kinds(k), c.kinds);
    EXPECT_EQ(k.FeatureMarks(kFeatClauseStart), c.clauseStarts);
  }
}

struct TPersonCase {
  const char* head;
  int classCode;
  // This number is put on the group before the pass. Nouns keep it (2 for "boys", 1 for "boy"),
  // and it decides between person 6 and 3. Pronouns start from 0, and "they" and "we" are raised
  // to 2.
  int groupNumber;
  bool masculineI;
  int subjectum, number, gender;
};

// The setting for the speaker's gender touches "I" alone: its gender is 0 when masculine and 3
// when feminine, while "we" stays at 0 under both. Noun heads show -1, so this pass settles no
// gender for them.
TEST(SubjectMarking, PersonNumberAndGenderOfTheHead) {
  const TPersonCase cases[] = {
      {"I", 101, 0, true, 1, 0, 0},     {"I", 101, 0, false, 1, 0, 3},
      {"they", 101, 0, true, 6, 2, 0},  {"she", 101, 0, true, 3, 0, 3},
      {"it1", 101, 0, true, 3, 0, 4},   {"we", 101, 0, true, 4, 2, 0},
      {"we", 101, 0, false, 4, 2, 0},
      {"boys", 15, 2, true, 6, 2, -1},  {"boy", 1, 1, true, 3, 1, -1},
      {"which", 101, 0, true, 3, 0, 4},
  };
  for (const TPersonCase& c : cases) {
    SCOPED_TRACE(std::string(c.head) + (c.masculineI ? "" : " feminine I"));
    TKitUtterance k(
        std::string(c.head) + " came",
        entest::MakeContext([&](TTranslationSnapshot& s) { s.PodmiotMeski = c.masculineI; }));
    k.Classes({c.classCode, 52});
    TWypGrupaEn& group = entest::AddKitGroup(k.U.Words(), 0, 0, 0, 0);
    group.Number = c.groupNumber;
    k.U.MarkSubjectGroups();
    EXPECT_EQ(group.Kind, 6);
    EXPECT_EQ(group.Subjectum, c.subjectum);
    EXPECT_EQ(group.Number, c.number);
    EXPECT_EQ(group.Gender, c.gender);
  }
}

TEST(SubjectMarking, WhoAfterYouTakesItsPerson) {
  TKitUtterance k("you1 who came");
  k.Classes({102, 101, 52});
  TWypGrupaEn& you = entest::AddKitGroup(k.U.Words(), 0, 0, 0, 6);
  TWypGrupaEn& who = entest::AddKitGroup(k.U.Words(), 1, 1, 0, 6);
  // The groups are handled in text order, so "you1" has its person before "who" is settled and
  // ends with the same person, 2.
  k.U.SetSubjectPersonAndGender(you.GetIndex());
  k.U.SetSubjectPersonAndGender(who.GetIndex());
  EXPECT_EQ(who.Subjectum, 2);
  // Not a subject: nothing is set.
  TWypGrupaEn& object = entest::AddKitGroup(k.U.Words(), 2, 2, 0, 11);
  k.U.SetSubjectPersonAndGender(object.GetIndex());
  EXPECT_EQ(object.Subjectum, 0);
}

struct TYouCase {
  int address;
  const char* text;
  // This index is kept apart from the group because the two need not match: in "you all came" the
  // group covers words 0 and 1, and in "all of you came" the quantifier stands outside it.
  int word;  // the "you"
  std::pair<int, int> group;
  int person, gender, number;
  bool plural;
};

// The address setting gives the person for a plain "you": 3 under 4, 5 under 2, 2 under 1. "All"
// or "both", before "of you" or inside the group, turns it into 6 with number 2.
TEST(SubjectMarking, YouByTheFormOfAddress) {
  const TYouCase cases[] = {
      {4, "you came", 0, {0, 0}, 3, 3, 1, false},
      {4, "all of you came", 2, {2, 2}, 6, 3, 2, true},
      {4, "you all came", 0, {0, 1}, 6, 3, 2, true},
      {2, "you came", 0, {0, 0}, 5, 0, 2, false},
      {1, "you came", 0, {0, 0}, 2, 3, 1, false},
      {7, "both of you came", 2, {2, 2}, 6, 0, 2, true},
  };
  for (const TYouCase& c : cases) {
    SCOPED_TRACE(std::string(c.text) + " with " + std::to_string(c.address));
    TKitUtterance k(c.text,
                    entest::MakeContext([&](TTranslationSnapshot& s) { s.ZaimekYou = c.address; }));
    TWypGrupaEn& group = entest::AddKitGroup(k.U.Words(), c.group.first, c.group.second, 0, 0);
    k.U.SetYouPersonAndGender();
    EXPECT_EQ(group.Person, c.person);
    EXPECT_EQ(group.Gender, c.gender);
    EXPECT_EQ(group.Number, c.number);
    EXPECT_EQ(k.U.WordAt(c.word).TargetPerson, c.person);
    // The plural mark follows "all" or "both" and not the number: under address 2 a plain "you"
    // gets number 2 and still has no mark.
    EXPECT_EQ(k.U.HasFeature(c.word, kFeatPluralYou), c.plural);
  }
}

// The object of "let" is given the values of a subject: Subjectum and Person get the same value,
// and Case becomes 1. Gender follows the setting for "me", 3 when feminine, and the word itself
// for "her2".
TEST(SubjectMarking, PronounAfterLet) {
  struct {
    const char* text;
    bool masculineI;
    int subjectum, gender, number;
  } const cases[] = {
      {"let them go", true, 6, 0, 2},
      {"let me go", false, 1, 3, 0},
      {"let her2 go", true, 3, 3, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    TKitUtterance k(c.text, entest::MakeContext(
                                [&](TTranslationSnapshot& s) { s.PodmiotMeski = c.masculineI; }));
    TWypGrupaEn& group = entest::AddKitGroup(k.U.Words(), 1, 1, 0, 6);
    k.U.SetLetObjectPerson(group.GetIndex());
    EXPECT_EQ(group.Subjectum, c.subjectum);
    EXPECT_EQ(group.Person, c.subjectum);
    EXPECT_EQ(group.Gender, c.gender);
    EXPECT_EQ(group.Number, c.number);
    EXPECT_EQ(group.Case, 1);
  }
  // Without "let" before it the group stays as it is.
  TKitUtterance k("make them go");
  TWypGrupaEn& group = entest::AddKitGroup(k.U.Words(), 1, 1, 0, 6);
  // The group has the same pronoun and kind 6 as in the first row, so only the verb before it can
  // hold the change back.
  k.U.SetLetObjectPerson(group.GetIndex());
  EXPECT_EQ(group.Case, 0);
  EXPECT_EQ(group.Subjectum, 0);
}

class PostposedGroups : public entest::TLexicalFixtureTest {};

// "All" as a group of its own gets kind 27 after a pronoun and after a noun, but only the pronoun
// turns its form into "all2". Inside the group, as in "all boys", it changes nothing. An adjective
// gets 27 after its noun, even across a comma, and 28 where it stands without one.
TEST_F(PostposedGroups, AllAfterAPronounAndAdjectivesAfterANoun) {
  const TSubjectCase cases[] = {
      {"they all came", {101, 125, 52}, {{0, 0}, {1, 1}}, {}, "{they}:0 {all2}:27 came", ""},
      {"the boys all came",
       {116, 15, 125, 52},
       {{0, 1}, {2, 2}},
       {},
       "{the boys}:0 {all}:27 came",
       ""},
      {"a man , tall", {116, 1, -1, 21}, {{0, 1}, {3, 3}}, {}, "{a man}:0 , {tall}:27", ""},
      {"the rich", {116, 21}, {{1, 1}}, {}, "the {rich}:28", ""},
      {"all boys came", {125, 15, 52}, {{0, 1}}, {}, "{all boys}:0 came", ""},
  };
  for (const TSubjectCase& c : cases) {
    SCOPED_TRACE(c.text);
    TKitUtterance k(c.text);
    k.Classes(c.classes);
    for (auto [first, last] : c.groups) entest::AddKitGroup(k.U.Words(), first, last, 0, 0);
    // "came" is a predicate word.
    k.U.WordAt(k.U.Words().WordCount() - 1).Tense = 2;
    // The tense went to the last word of every row, so "tall" and "rich" carry it too and must
    // still get 27 and 28.
    k.U.MarkPostposedGroups();
    EXPECT_EQ(Kinds(k), c.kinds);
  }
}

// Both rounds differ only in the person mark on "John". With it the group becomes a subject and a
// clause starts at the comma, word 2; without it neither happens, although the verb is the same.
TEST(SubjectMarking, SubjectAfterAReportingVerb) {
  for (bool person : {true, false}) {
    SCOPED_TRACE(person ? "a person" : "no person");
    TKitUtterance k("I agree , said John");
    k.Classes({101, 31, -1, 52, 1});
    // The lemma is set by hand because the word stands in the text as "said".
    k.U.WordAt(3).Lemma = "say";
    if (person) k.U.WordAt(4).AddFeature(kFeatPerson);
    entest::AddKitGroup(k.U.Words(), 0, 0, 0, 6);
    entest::AddKitGroup(k.U.Words(), 4, 4, 0, 0);
    k.U.MarkSecondSubjects();
    EXPECT_EQ(k.FeatureMarks(kFeatClauseStart), person ? "1 0 1 0 0" : "1 0 0 0 0");
    EXPECT_EQ(Kinds(k), person ? "{I}:6 agree , said {John}:6" : "{I}:6 agree , said {John}:0");
  }
}

TEST(SubjectMarking, SecondSubjectAfterAnAdverbial) {
  TKitUtterance k("he said on Monday the boys in the garden came");
  k.Classes({101, 52, 90, 1, 116, 15, 90, 116, 1, 52});
  entest::AddKitGroup(k.U.Words(), 0, 0, 0, 6);
  // Groups of kind 4 are marked before the pass, which must look past "Monday" to reach the
  // subject and past "the garden" to reach the verb. Only the group of kind 0 may change.
  entest::AddKitGroup(k.U.Words(), 3, 3, 0, 4);
  entest::AddKitGroup(k.U.Words(), 4, 5, 0, 0).Number = 2;
  entest::AddKitGroup(k.U.Words(), 7, 8, 0, 4);
  k.U.MarkSecondSubjects();
  EXPECT_EQ(Kinds(k), "{he}:6 said on {Monday}:4 {the boys}:6 in {the garden}:4 came");
  // The rule tag is put on the last word of the group, "boys", while the person is read through
  // its first word; 6 agrees with the number 2 given above.
  EXPECT_EQ(entest::RuleTags(k.U.WordAt(5)), "[2.PODMIOT]");
  EXPECT_EQ(k.U.WordAt(4).GetGroupEn().Subjectum, 6);
}

}  // namespace
}  // namespace zendra
