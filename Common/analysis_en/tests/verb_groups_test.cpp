// The infinitive marks and the verb-group pass on kit utterances: which
// auxiliaries are switched off, what they leave in the verb they govern,
// and the entries words are read as (the verb_groups fixture holds them).
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "analysis_en/utterance_en.h"
#include "kit_utterance.h"
#include "utterance/feature_catalogue.h"

namespace zendra {
namespace {

using entest::TKitUtterance;

// The pass rewrites some forms to numbered entries, such as "must2" or "like3", and the fixture
// supplies the readings for them.
class VerbGroups : public entest::TVerbGroupsFixtureTest {};

// The "+" marks come in pairs, the governing word carrying a number 6 above that of the verb it
// governs: 33 and 27 for the perfect, 34 and 28 for the continuous, 35 and 29 for the passive, 36
// and 30 for modals, 37 and 31 for "will" and "would", 38 and 32 for "do". A switched-off word
// stays in the chain with class 0, while words joined into one verb show as a single item.
struct TChainCase {
  const char* text;
  std::vector<int> classes;
  std::vector<std::pair<int, int>> groups;  // nominal groups, first and last word
  const char* chain;
};

// The classes and the nominal groups of a kit utterance.
void Prepare(TKitUtterance& K, const std::vector<int>& Classes,
             const std::vector<std::pair<int, int>>& Groups) {
  K.Classes(Classes);
  // Both ends belong to the group: {0, 1} covers "The letter".
  for (auto [first, last] : Groups) entest::AddKitGroup(K.U.Words(), first, last, 0, 0);
}

// The pass comes in as a pointer to a member function, so one table format serves both the verb
// groups and the infinitive marks. Each row gets a fresh utterance, and only that one pass runs on
// it.
void ExpectChains(const std::vector<TChainCase>& Cases, void (TWypowiedzenieEn::*Pass)()) {
  for (const TChainCase& c : Cases) {
    SCOPED_TRACE(c.text);
    TKitUtterance k(c.text);
    Prepare(k, c.classes, c.groups);
    (k.U.*Pass)();
    EXPECT_EQ(entest::Chain(k), c.chain);
  }
}

void ExpectVerbGroups(const std::vector<TChainCase>& Cases) {
  ExpectChains(Cases, &TWypowiedzenieEn::BuildVerbGroups);
}

// The modal stays class 31 and the verb it governs becomes an infinitive, tense 9. pn=7 goes with
// the bare infinitive and pn=8 with the one after "to", as in "ought to go". Adverbs between the
// two do not break the link. The form "must2" appears before "not"; "must" before "be able to"
// keeps its form.
TEST_F(VerbGroups, ModalsLeaveAnInfinitive) {
  ExpectVerbGroups({
      {"He must not go", {101, 31, 99, 31}, {{0, 0}},
       "He/101 | must2/31 pn=123456 vt=1 va=1 +36 | not/99 | go/31 pn=7 vt=9 inf=1 +30"},
      {"She might not come", {101, 31, 99, 31}, {{0, 0}},
       "She/101 | might/31 pn=123456 vt=1 va=1 N=4 +36 | not/0 | come/31 pn=7 vt=9 inf=1 +30"},
      // "might" of what is possible is a present ("może nie przyjść"); with
      // a perfect infinitive it keeps the conditional.
      {"She might have gone", {101, 31, 31, 53}, {{0, 0}},
       "She/101 | might/31 pn=123456 vt=6 va=1 +36 | have/0 pn=7 vt=9 inf=1 +30 +33 | "
       "gone/53 pn=7 vt=9 va=3 inf=1 +27"},
      {"He cannot really go", {101, 31, 99, 31}, {{0, 0}},
       "He/101 | cannot/31 pn=123456 vt=1 va=1 N=1 +36 | really/99 | go/31 pn=7 vt=9 inf=1 +30"},
      {"You ought to go", {101, 31, 90, 31}, {{0, 0}},
       "You/101 | ought/31 pn=123456 vt=1 va=1 +36 | to/90 | go/31 pn=8 vt=9 inf=1 +30"},
      // A combined class reads as the base form.
      {"He can walk", {101, 31, 4}, {{0, 0}},
       "He/101 | can/31 pn=123456 vt=1 va=1 +36 | walk/31 pn=7 vt=9 inf=1 +30"},
      // A noun after the modal: no link.
      {"He can boys", {101, 31, 1}, {{0, 0}, {2, 2}},
       "He/101 | can/31 pn=123456 vt=1 va=1 | boys/1"},
      // A perfect infinitive: "have" governs the participle, tense 9 from
      // the modal overriding its mark 8.
      {"He could have gone", {101, 31, 31, 53}, {{0, 0}},
       "He/101 | could/31 pn=123456 vt=6 va=1 +36 | have/0 pn=7 vt=9 inf=1 +30 +33 | "
       "gone/53 pn=7 vt=9 va=3 inf=1 +27"},
  });
}

// The chain does not show this field, so it is read directly. The modal gets 2 when "have" and a
// participle follow; with a plain infinitive behind it the value is -1.
TEST_F(VerbGroups, PerfectInfinitiveMarksTheModal) {
  TKitUtterance k("He could have gone");
  k.Classes({101, 31, 31, 53});
  k.U.BuildVerbGroups();
  EXPECT_EQ(k.U.WordAt(1).TargetVerbForm, 2);
  TKitUtterance plain("He could go");
  plain.Classes({101, 31, 31});
  plain.U.BuildVerbGroups();
  EXPECT_EQ(plain.U.WordAt(1).TargetVerbForm, -1);
}

// "used" takes the form "used to" and becomes a class 31 verb in the past, tense 2, which governs
// like a modal. The "to" is switched off but keeps its place, so later word indexes do not move.
// Without a subject group right before it, as after "then", nothing is linked.
TEST_F(VerbGroups, UsedToOnlyAfterItsSubject) {
  ExpectVerbGroups({
      {"He used to smoke", {101, 51, 90, 31}, {{0, 0}},
       "He/101 | used to/31 pn=123456 vt=2 va=1 +36 | to/0 | smoke/31 pn=8 vt=9 inf=1 +30"},
      // A passive participle stays one: "used" of "was used".
      {"It was used to cut", {101, 31, 53, 90, 31}, {{0, 0}},
       "It/101 | was/31 pn=13 vt=2 vox=3 +35 | used/53 pn=13 vt=2 va=1 vox=2 +29 | to/90 | "
       "cut/31"},
      // No subject group before it.
      {"then used to smoke", {99, 51, 90, 31}, {},
       "then/99 | used/51 pn=123456 vt=1 va=1 | to/90 | smoke/31"},
  });
  // The operator mark is not part of the chain. The "used" that becomes a modal has it, the
  // participle of "was used" does not.
  TKitUtterance k("He used to smoke");
  k.Classes({101, 51, 90, 31});
  entest::AddKitGroup(k.U.Words(), 0, 0, 0, 0);
  k.U.BuildVerbGroups();
  EXPECT_TRUE(k.U.WordAt(1).OperatorMark);
  TKitUtterance passive("It was used to cut");
  passive.Classes({101, 31, 53, 90, 31});
  entest::AddKitGroup(passive.U.Words(), 0, 0, 0, 0);
  passive.U.BuildVerbGroups();
  EXPECT_FALSE(passive.U.WordAt(2).OperatorMark);
}

// Before a verb, "will" and "would" are switched off and their tense goes to that verb: 3 for
// "will", 4 for "would". With no verb to govern they keep class 31, are renamed "will1" and
// "would1", and carry the tense themselves.
TEST_F(VerbGroups, WillShallWould) {
  ExpectVerbGroups({
      {"I would like tea", {101, 31, 31, 1}, {{0, 0}, {3, 3}},
       "I/101 | would/0 pn=123456 +37 | like3/31 vt=4 +31 | tea/1"},
      {"I should like tea", {101, 31, 31, 1}, {{0, 0}, {3, 3}},
       "I/101 | should/0 pn=123456 vt=1 va=1 +37 | like3/31 vt=4 +31 | tea/1"},
      {"I would", {101, 31}, {{0, 0}}, "I/101 | would1/31 pn=123456 vt=4"},
      {"I will", {101, 31}, {{0, 0}}, "I/101 | will1/31 pn=123456 vt=3"},
      {"I will not go", {101, 31, 99, 31}, {{0, 0}},
       "I/101 | will/0 pn=123456 +37 | not/99 | go/31 vt=3 inf=1 +31"},
      {"I would go", {101, 31, 4}, {{0, 0}}, "I/101 | would/0 pn=123456 +37 | go/31 vt=4 inf=1 +31"},
  });
}

// As an auxiliary, "have" is switched off and the participle takes over its person-number and
// tense with aspect 3, so "has gone" gives gone pn=3 vt=1 va=3. In "had had" the second word turns
// from class 51 into 53. Before "to" or an object "have" stays a full verb; in "had my hair cut"
// the participle stands behind the object and is not linked.
TEST_F(VerbGroups, HavePerfectAndFullVerb) {
  ExpectVerbGroups({
      {"They have written", {101, 31, 53}, {{0, 0}},
       "They/101 | have/0 +33 | written/53 pn=12456 vt=1 va=3 +27"},
      {"It has really gone", {101, 31, 99, 53}, {{0, 0}},
       "It/101 | has/0 +33 | really/99 | gone/53 pn=3 vt=1 va=3 +27"},
      {"He had had enough", {101, 51, 51, 80}, {{0, 0}, {3, 3}},
       "He/101 | had/0 +33 | had4/53 vt=2 va=3 +27 | enough/80"},
      {"I have to go", {101, 31, 90, 31}, {{0, 0}},
       "I/101 | have/31 pn=12456 vt=1 | to/90 | go/31 pn=8 vt=9 inf=1"},
      {"I had my hair cut", {101, 51, 61, 1, 51}, {{0, 0}, {2, 3}},
       "I/101 | had/51 vt=2 | my/61 | hair/1 | cut/51"},
  });
}

TEST_F(VerbGroups, FullHaveIsReadAsItsEntry) {
  const struct {
    const char* text;
    std::vector<int> classes;
    std::vector<std::pair<int, int>> groups;
    // Index of the "have" to check; in "had had" it is the second one, the first being the
    // auxiliary.
    int have;
    const char* lemma;
  } cases[] = {
      {"I have boys", {101, 31, 1}, {{0, 0}, {2, 2}}, 1, "have1"},
      {"I have to go", {101, 31, 90, 31}, {{0, 0}}, 1, "have2"},
      {"I had my hair cut", {101, 51, 61, 1, 51}, {{0, 0}, {2, 3}}, 1, "have3"},
      {"I had a boy called", {101, 51, 117, 1, 51}, {{0, 0}, {2, 3}}, 1, "have1"},
      // The participle of the perfect, reached by the scan again.
      {"He had had enough", {101, 51, 51, 80}, {{0, 0}, {3, 3}}, 2, "have1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    TKitUtterance k(c.text);
    Prepare(k, c.classes, c.groups);
    k.U.BuildVerbGroups();
    EXPECT_EQ(k.U.WordAt(c.have).Lemma, c.lemma);
  }
}

// "having" is switched off, yet it forms one group with its participle, words 0 to 1. The object
// "boys" must stay a group of its own and not be drawn in.
TEST_F(VerbGroups, HavingJoinsItsParticipleInOneGroup) {
  TKitUtterance k("having seen boys");
  k.Classes({41, 53, 15});
  entest::AddKitGroup(k.U.Words(), 2, 2, 0, 0);
  k.U.BuildVerbGroups();
  EXPECT_EQ(entest::Chain(k), "having/0 +33 | seen/53 va=3 +26 +27 | boys/15");
  // The end of a group is asked for only once one is known to start at word 0.
  ASSERT_TRUE(k.U.IsNounGroupStart(0));
  EXPECT_EQ(k.U.GroupEndOf(0), 1);
  EXPECT_TRUE(k.U.IsOneWordNounGroup(2));
}

// In the continuous "be" is switched off and the -ing form takes its person-number and tense: "is
// walking" gives walking pn=3 vt=1 va=2, and after a perfect the aspect is 4. In the passive "be"
// keeps its class with vox=3 and the participle gets vox=2. "is going to" and "is to" shrink to
// one word, which moves later indexes, whereas "was about" leaves "to" standing as a word.
TEST_F(VerbGroups, BeContinuousPassiveAndPhrases) {
  ExpectVerbGroups({
      {"It has been raining", {101, 31, 53, 41}, {{0, 0}},
       "It/101 | has/0 +33 | been/0 pn=3 vt=1 va=3 +27 +34 | raining/41 pn=3 vt=1 va=4 +28"},
      {"He is walking", {101, 31, 41}, {{0, 0}},
       "He/101 | is/0 pn=3 vt=1 +34 | walking/41 pn=3 vt=1 va=2 +28"},
      {"I am walking", {101, 31, 41}, {{0, 0}},
       "I/101 | am/0 pn=1 vt=1 +34 | walking/41 pn=1 vt=1 va=2 +28"},
      {"they were walking", {101, 31, 41}, {{0, 0}},
       "they/101 | were/0 pn=245613 vt=2 +34 | walking/41 pn=245613 vt=2 va=2 +28"},
      {"you are walking", {101, 31, 41}, {{0, 0}},
       "you/101 | are/0 pn=2456 vt=1 +34 | walking/41 pn=2456 vt=1 va=2 +28"},
      {"The letter was written", {116, 1, 31, 53}, {{0, 1}},
       "The/116 | letter/1 | was/31 pn=13 vt=2 vox=3 +35 | written/53 pn=13 vt=2 vox=2 +29"},
      {"He is going to win", {101, 31, 41, 90, 31}, {{0, 0}},
       "He/101 | is going to/31 pn=3 vt=1 va=1 | win/31 vt=9"},
      {"He is gonna win", {101, 31, 41, 31}, {{0, 0}},
       "He/101 | is gonna/31 pn=3 vt=1 va=1 | win/31 vt=9"},
      {"He was about to win", {101, 31, 99, 90, 31}, {{0, 0}},
       "He/101 | was about/31 pn=13 vt=2 va=1 | to/90 | win/31 vt=9"},
      {"The boy is to win", {116, 1, 31, 90, 31}, {{0, 1}},
       "The/116 | boy/1 | is to/31 pn=3 vt=1 va=1 | win/31 vt=9"},
      // A noun of purpose before "is": "to win" stays the predicative.
      {"The aim is to win", {116, 1, 31, 90, 31}, {{0, 1}},
       "The/116 | aim/1 | is/31 pn=3 vt=1 | to/90 | win/31"},
      // "been" without a perfect before it is left alone.
      {"been walking", {53, 41}, {}, "been/53 | walking/41"},
  });
}

// The joined word keeps its inflected form, such as "is going to", while its lemma is the base
// entry. "gonna" leads to the same entry as "going to".
TEST_F(VerbGroups, JoinedBeIsReadAsItsEntry) {
  const struct {
    const char* text;
    std::vector<int> classes;
    // Joining takes in the words after "be", so the index of "be" itself still holds after the
    // pass.
    int be;
    const char* lemma;
  } cases[] = {
      {"He is going to win", {101, 31, 41, 90, 31}, 1, "be going to"},
      {"He is gonna win", {101, 31, 41, 31}, 1, "be going to"},
      {"He is able to win", {101, 31, 21, 90, 31}, 1, "be able to"},
      {"He is allowed to win", {101, 31, 53, 90, 31}, 1, "be allowed to"},
      {"He was about to win", {101, 31, 99, 90, 31}, 1, "be about"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    TKitUtterance k(c.text);
    Prepare(k, c.classes, {{0, 0}});
    k.U.BuildVerbGroups();
    EXPECT_EQ(k.U.WordAt(c.be).Lemma, c.lemma);
  }
}

// "happy" at word 2 must end up as kind A and "a boy", starting at word 6, as kind W. These groups
// are added beforehand; the passive participle further down gets none here, so the pass itself has
// to make one.
TEST_F(VerbGroups, PredicativeGroupsAfterBe) {
  TKitUtterance k("He is happy and she is a boy");
  k.Classes({101, 31, 21, 91, 101, 31, 117, 1});
  for (auto [first, last] : {std::pair{0, 0}, {2, 2}, {4, 4}, {6, 7}})
    entest::AddKitGroup(k.U.Words(), first, last, 0, 0);
  k.U.BuildVerbGroups();
  EXPECT_TRUE(k.U.GroupKindIs(2, kKindA));
  EXPECT_TRUE(k.U.GroupKindIs(6, kKindW));
  // A passive participle alone makes an adjectival group.
  TKitUtterance passive("The letter was written");
  passive.Classes({116, 1, 31, 53});
  entest::AddKitGroup(passive.U.Words(), 0, 1, 0, 0);
  passive.U.BuildVerbGroups();
  ASSERT_TRUE(passive.U.IsOneWordNounGroup(3));
  EXPECT_TRUE(passive.U.GroupKindIs(3, kKindA));
}

// "be", "able" and "to" become one verb only when the scan reaches "be", after it has passed the
// modal. LinkBe(2) therefore returns 1, and the modal is visited again with the joined verb behind
// it.
TEST_F(VerbGroups, ModalIsLinkedAgainAfterBeAbleToIsJoined) {
  TKitUtterance k("It must be able to fly");
  k.Classes({101, 31, 31, 21, 90, 31});
  entest::AddKitGroup(k.U.Words(), 0, 0, 0, 0);
  // LinkBe is called on its own here, so the operators have to be marked by hand first. The full
  // pass further down needs no such call.
  k.U.MarkOperators();
  // LinkBe steps back before itself, to the modal.
  EXPECT_EQ(k.U.LinkBe(2), 1);
  // Three words have become one, so "fly" moves from index 5 to 3.
  EXPECT_EQ(k.Words(), "It|must|be able to|fly");

  TKitUtterance whole("It must be able to fly");
  whole.Classes({101, 31, 31, 21, 90, 31});
  entest::AddKitGroup(whole.U.Words(), 0, 0, 0, 0);
  // Run as a whole, the pass gives the joined verb the modal's mark 30 and tense 9, and "fly"
  // becomes an infinitive in its turn.
  whole.U.BuildVerbGroups();
  EXPECT_EQ(entest::Chain(whole),
            "It/101 | must/31 pn=123456 vt=1 va=1 +36 | be able to/31 pn=7 vt=9 va=1 inf=1 +30 | "
            "fly/31 vt=9");
}

// "do" is switched off and its features go to the verb, across "not" or the subject of a question:
// "does" gives pn=3 vt=1, "did" gives pn=123456 vt=2. "have" after it counts as the governed verb,
// not as an auxiliary. With no verb to govern, as before "boys", "do" stays a verb of class 31.
TEST_F(VerbGroups, DoGovernsTheVerbAfterItsSubject) {
  ExpectVerbGroups({
      {"He does not go", {101, 31, 99, 31}, {{0, 0}},
       "He/101 | does/0 +38 | not/99 | go/31 pn=3 vt=1 va=1 +32"},
      // "did" serves every person; "have" after "do" keeps what "do" gave it.
      {"did he go", {31, 101, 31}, {{1, 1}},
       "did/0 +38 | he/101 | go/31 pn=123456 vt=2 va=1 +32"},
      {"He does not have", {101, 31, 99, 31}, {{0, 0}},
       "He/101 | does/0 +38 | not/99 | have/31 pn=3 vt=1 va=1 +32"},
      {"She did not have", {101, 31, 99, 31}, {{0, 0}},
       "She/101 | did/0 +38 | not/99 | have/31 pn=123456 vt=2 va=1 +32"},
      // A base form keeps tense and person-number open.
      {"I do go", {101, 31, 31}, {{0, 0}}, "I/101 | do/0 +38 | go/31 va=1 +32"},
      {"I do walk", {101, 31, 4}, {{0, 0}}, "I/101 | do/0 +38 | walk/4 pn=12456 vt=1 va=1 +32"},
      {"I do like", {101, 31, 1}, {{0, 0}}, "I/101 | do/0 +38 | like/31 va=1 +32"},
      {"I do boys", {101, 31, 1}, {{0, 0}, {2, 2}}, "I/101 | do/31 | boys/1"},
  });
  TKitUtterance k("to do it");
  k.Classes({90, 31, 101});
  k.U.BuildVerbGroups();
  // Here "do" is the full verb, and its form changes to the numbered entry "do1".
  EXPECT_EQ(k.Words(), "to|do1|it");
  TKitUtterance like("I do like");
  like.Classes({101, 31, 1});
  like.U.BuildVerbGroups();
  // After "do" the lemma is "like1" and the form stays "like"; after "would" the form itself
  // becomes "like3".
  EXPECT_EQ(like.U.WordAt(2).Lemma, "like1");
}

// Runs without the fixture. The link between "must" and "go" is still made and the form still
// becomes "must2", but "must2" and "had" are left with no readings.
TEST(VerbGroupsWithoutEntries, WordsKeepTheirNewFormsWithoutAReading) {
  TKitUtterance k("He must not go and I had my hair cut");
  k.Classes({101, 31, 99, 31, 91, 101, 51, 61, 1, 51});
  for (auto [first, last] : {std::pair{0, 0}, {5, 5}, {7, 8}})
    entest::AddKitGroup(k.U.Words(), first, last, 0, 0);
  k.U.BuildVerbGroups();
  EXPECT_EQ(k.Words(), "He|must2|not|go|and|I|had|my|hair|cut");
  EXPECT_EQ(k.U.WordAt(1).Meanings.Count(), 0);
  EXPECT_EQ(k.U.WordAt(6).Meanings.Count(), 0);
  EXPECT_TRUE(k.U.HasFeature(3, kFeatModalVerb));
}

// The verb after "see" is marked only when an object form such as "him" (class 103) stands
// between; "he" or a noun group does not count. "to" is marked -out together with its infinitive,
// also across "always" but not across "really". After "gonna" the verb gets tense 9 as well, and a
// plural noun after "wanna" is left alone.
TEST(Infinitives, MarkedAfterPerceptionVerbsSpokenFormsAndTo) {
  const std::vector<TChainCase> cases = {
      {"see him go", {31, 103, 31}, {{1, 1}}, "see/31 | him/103 | go/31 inf=1"},
      {"see he go", {31, 101, 31}, {{1, 1}}, "see/31 | he/101 | go/31"},
      {"see the boy walk", {31, 116, 1, 4}, {{1, 2}}, "see/31 | the/116 | boy/1 | walk/4"},
      {"gonna go", {31, 31}, {}, "gonna/31 | go/31 vt=9 inf=1"},
      {"wanna boys", {31, 15}, {}, "wanna/31 | boys/15"},
      {"to go", {90, 31}, {}, "to/90 -out | go/31 inf=1"},
      {"to always go", {90, 99, 31}, {}, "to/90 -out | always/99 | go/31 inf=1"},
      {"to really go", {90, 99, 31}, {}, "to/90 | really/99 | go/31"},
      {"to the boys", {90, 116, 15}, {}, "to/90 | the/116 | boys/15"},
  };
  ExpectChains(cases, &TWypowiedzenieEn::MarkInfinitives);
}

}  // namespace
}  // namespace zendra
