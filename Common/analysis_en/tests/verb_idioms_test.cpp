// The verb idioms and the passive constructions on kit utterances: the
// Polish verb forced on an idiom, the cases and kinds its groups take, and
// the impersonal passive that silences "be".
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "analysis_en/utterance_en.h"
#include "foundation/text_literal.h"
#include "kit_utterance.h"
#include "utterance/feature_catalogue.h"

namespace zendra {
namespace {

using entest::RunForcedCases;
using entest::TKitUtterance;

// The copy gives each row an owning std::string, so a row can append to it with +, as the "years
// old=lat" part of the first case does.
std::string Pl(std::string_view Text) { return std::string(Text); }

// Word I: lemma, tense, and a negation when Negated.
auto Verb(int I, const char* Lemma, int Tense = 1, bool Negated = false) {
  // The closure runs after Verb has returned, so it captures by value. Lemma is copied as a
  // pointer, which is why callers pass string literals. Without Negated the word's Negation is
  // left untouched rather than reset.
  return [=](TKitUtterance& k) {
    k.U.WordAt(I).Lemma = Lemma;
    k.U.WordAt(I).Tense = Tense;
    if (Negated) k.U.WordAt(I).Negation = 2;
  };
}
// Folds the steps over the comma operator, so they run left to right on the same utterance and a
// later step sees, and may overwrite, what an earlier one set. The steps are held by copy in a
// const closure, so a mutable lambda would not compile here.
template <typename... F>
auto All(F... Steps) {
  return [=](TKitUtterance& k) { (Steps(k), ...); };
}
// Adds to whatever features the word already has, so several of these can be combined through All.
auto Feature(int I, int F) {
  return [=](TKitUtterance& k) { k.U.WordAt(I).AddFeature(F); };
}
// The question mark goes into the utterance's trailing text, not into a word, so word indices do
// not shift. It is the sole difference between the two "do you care for tea" rows: with it "lubić"
// is forced, without it nothing.
auto Question() {
  return [](TKitUtterance& k) { k.U.Words().TrailingText = "?"; };
}
// A check to run after the pass, not a preparation. The index is streamed into the failure message
// because many rows would otherwise fail at this same line.
auto OutputOf(int I, int Expected) {
  return [=](TKitUtterance& k) { EXPECT_EQ(k.U.WordAt(I).Output, Expected) << I; };
}

// Each row gives the text, the class of each word, the groups as first word, last word and kind,
// the forced entries expected, then a preparation and an optional check. An empty expected string
// means the pass must force nothing, as in the two rows where a noun follows the adjective.
TEST(VerbIdioms, BeWithAdjectives) {
  // Shared by the rows whose "be" is not negated. The "not wrong" row builds its own, since there
  // the negation decides between "mieć rację" and "nie mieć racji".
  const auto be = Verb(1, "be");
  RunForcedCases(
      &TWypowiedzenieEn::ChooseVerbIdioms,
      {
          // The numeral stays, "years old" is said "lat".
          {"she is 20 years_old",
           {101, 31, 80, 21},
           {{0, 0, 6}, {2, 3, 17}},
           Pl("is=mieć *5"_cp1250) + " | years old=lat",
           All(be, Feature(2, kFeatNumber)),
           OutputOf(3, 1)},
          {"he is not wrong",
           {101, 31, 99, 21},
           {{0, 0, 6}},
           Pl("is=mieć *5 rację"_cp1250),
           Verb(1, "be", 1, true),
           [](TKitUtterance& k) {
             // "Not wrong" is turned into the positive "mieć rację", so the verb's negation has to
             // drop from 2 to 0; left in place it would negate the idiom and reverse the meaning.
             EXPECT_EQ(k.U.WordAt(1).Negation, 0);
             // "Wrong" is already expressed by "rację" inside the forced entry, so the adjective
             // itself must not be output as well.
             EXPECT_EQ(k.U.WordAt(3).Output, 0);
           }},
          {"he is wrong",
           {101, 31, 21},
           {{0, 0, 6}},
           Pl("is=nie mieć *5 racji"_cp1250),
           be,
           OutputOf(2, 0)},
          {"he is right", {101, 31, 21}, {{0, 0, 6}}, Pl("is=mieć *5 rację"_cp1250), be},
          {"he is well", {101, 31, 99}, {{0, 0, 6}}, Pl("is=czuć *5 się dobrze"_cp1250), be},
          {"he is very fine",
           {101, 31, 99, 21},
           {{0, 0, 6}},
           Pl("is=czuć *5 się świetnie"_cp1250),
           be},
          {"he is successful",
           {101, 31, 21},
           {{0, 0, 6}},
           Pl("is=odnosić *5 sukces <odnieść *6 sukces>"_cp1250),
           be},
          // A nominal group after the adjective, or the adjective inside one.
          {"it is right answers", {101, 31, 21, 15}, {{0, 0, 6}, {3, 3, 11}}, "", be},
          {"it is the right answer", {101, 31, 116, 21, 1}, {{0, 0, 6}, {2, 4, 11}}, "", be},
      });
}

TEST(VerbIdioms, CareForAndOtherVerbs) {
  const auto auxiliary = Feature(0, kFeatModalAuxiliary);
  // The "care" rows differ in one condition at a time. "Would" with "for tea" gives "mieć ochotę"
  // with na4, and "to dance" drops the $for part. "Do" gives "lubić" with $for:4, and the negated
  // statement changes that to $for:2, as a Polish negated object takes the genitive.
  RunForcedCases(
      &TWypowiedzenieEn::ChooseVerbIdioms,
      {
          {"would you care for tea",
           {31, 101, 31, 90, 1},
           {{1, 1, 6}, {4, 4, 4}},
           Pl("care=$for:na4 mieć *5 ochotę"_cp1250),
           All(auxiliary, Verb(2, "care", 9), Question())},
          {"would you care to dance",
           {31, 101, 31, 90, 31},
           {{1, 1, 6}},
           Pl("care=mieć *5 ochotę"_cp1250),
           All(auxiliary, Verb(2, "care", 9), Verb(4, "dance", 11), Question())},
          {"do you care for tea",
           {32, 101, 31, 90, 1},
           {{1, 1, 6}, {4, 4, 4}},
           Pl("care=$for:4 lubić *5"_cp1250),
           All(auxiliary, Verb(2, "care", 9), Question())},
          // Not a question: no rule for the transitive "care".
          {"do you care for tea",
           {32, 101, 31, 90, 1},
           {{1, 1, 6}, {4, 4, 4}},
           "",
           All(auxiliary, Verb(2, "care", 9))},
          {"I do not care for tea",
           {101, 32, 99, 31, 90, 1},
           {{0, 0, 6}, {5, 5, 4}},
           Pl("care=$for:2 lubić *5"_cp1250),
           All(Verb(3, "care", 1, true), Feature(3, kFeatIntransitive))},
          {"bring him to sign",
           {31, 103, 90, 31},
           {{1, 1, 11}},
           Pl("bring=nakłonić *6"_cp1250),
           All(Verb(0, "bring", 7), Feature(1, kFeatPerson), Verb(3, "sign", 11)),
           [](TKitUtterance& k) {
             // The person persuaded becomes the object of "nakłonić", so the group moves to case
             // 4.
             EXPECT_EQ(k.U.WordAt(1).GetGroup().Case, 4);
             const TWypSlowoEn& sign = k.U.WordAt(3);
             // The infinitive turns into a complement of "do": the preposition is stored on the
             // verb, its tense changes from 11 to 98, and case 2 is the one "do" governs.
             EXPECT_EQ(sign.SearchLines1, std::vector<std::string>{"do "});
             EXPECT_EQ(sign.Tense, 98);
             EXPECT_EQ(sign.TargetCase, 2);
           }},
          // A thing is not brought to do anything.
          {"bring it to sign",
           {31, 103, 90, 31},
           {{1, 1, 11}},
           "",
           All(Verb(0, "bring", 7), Verb(3, "sign", 11))},
          {"stop smoking",
           {31, 41},
           {},
           Pl("stop=przestać *6"_cp1250),
           All(Verb(0, "stop", 7), Feature(0, kFeatTransitive),
               [](TKitUtterance& k) { k.U.WordAt(1).IngMark = 2; }),
           [](TKitUtterance& k) { EXPECT_EQ(k.U.WordAt(1).TargetVerbForm, 27); }},
          // A person who succeeds is dative: *udało mu się*.
          {"he succeeded",
           {101, 52},
           {{0, 0, 6}},
           "",
           All(Verb(1, "succeed", 2), Feature(1, kFeatIntransitive), Feature(0, kFeatPerson),
               [](TKitUtterance& k) { entest::AddSenseEntry(k, 1, "udać *6 się"_cp1250); }),
           [](TKitUtterance& k) { EXPECT_EQ(k.U.WordAt(0).GetGroup().Case, 3); }},
          {"it succeeded",
           {101, 52},
           {{0, 0, 6}},
           "",
           All(Verb(1, "succeed", 2), Feature(1, kFeatIntransitive),
               [](TKitUtterance& k) { entest::AddSenseEntry(k, 1, "udać *6 się"_cp1250); }),
           [](TKitUtterance& k) { EXPECT_EQ(k.U.WordAt(0).GetGroup().Case, 0); }},
      });
}

TEST(VerbIdioms, PassiveVerbs) {
  // Sets the voice and nothing else. The last row, "he helped", omits it and expects no forced
  // entry, which shows that the lemma alone is not enough.
  const auto passive = [](int I) { return [I](TKitUtterance& k) { k.U.WordAt(I).Voice = 2; }; };
  RunForcedCases(&TWypowiedzenieEn::ChoosePassiveVerbs,
                 {
                     {"he was helped",
                      {101, 31, 53},
                      {{0, 0, 6}},
                      Pl("helped=wspomagać *5"_cp1250),
                      All(Verb(2, "help"), passive(2))},
                     {"he was served",
                      {101, 31, 53},
                      {{0, 0, 6}},
                      Pl("served=obsługiwać *5"_cp1250),
                      All(Verb(2, "serve"), passive(2))},
                     {"he helped", {101, 52}, {{0, 0, 6}}, "", Verb(1, "help", 2)},
                 });
}

// The passive verb I and its auxiliary Be: the links, voice, tense and
// person the verb groups give them.
auto Passive(int Be, int I, const char* Lemma, bool Negated = false) {
  // Negation goes on the auxiliary, where English puts it, not on the participle. Both words start
  // with person 3, so a row can tell whether the pass changed the agreement.
  return [=](TKitUtterance& k) {
    TWypSlowoEn& be = k.U.WordAt(Be);
    be.Lemma = "be";
    be.Tense = 1;
    be.PersonNumber = 3;
    be.AddFeature(kFeatPassiveAuxiliary);
    if (Negated) be.Negation = 2;
    TWypSlowoEn& verb = k.U.WordAt(I);
    verb.Lemma = Lemma;
    verb.Voice = 2;
    verb.Tense = 1;
    verb.PersonNumber = 3;
    verb.AddFeature(kFeatPassiveVerb);
  };
}

// The rows cover the ways a passive is recast: the object kept after the verb becomes the subject,
// or the English subject becomes an oblique group and the verb turns impersonal. Two rows check
// that the English structure survives when the conditions are not met.
TEST(VerbIdioms, PassiveConstructions) {
  // The explicit reference return type matters: a deduced one would return a copy of the group.
  const auto group = [](TKitUtterance& k, int I) -> TCustomWypGrupa& {
    return k.U.WordAt(I).GetGroup();
  };
  const auto groupNumber = [](int I, int N) {
    return [=](TKitUtterance& k) { k.U.WordAt(I).GetGroup().Number = N; };
  };
  // Most expected strings are empty because this pass mainly changes groups, features and output
  // marks; the "problem was referred to" row is the one that also forces an entry.
  RunForcedCases(
      &TWypowiedzenieEn::ApplyPassiveConstructions,
      {
          // *dano mu książkę*
          {"he was given a book",
           {101, 31, 53, 116, 1},
           {{0, 0, 6}, {3, 4, 11}},
           "",
           All(Passive(1, 2, "give"), groupNumber(3, 1)),
           [=](TKitUtterance& k) {
             // The two groups swap roles: "a book" goes from kind 11 to 33 in case 1, and "he"
             // from kind 6 to 32 in case 3.
             EXPECT_EQ(group(k, 3).Case, 1);
             EXPECT_EQ(group(k, 3).Kind, 33);
             EXPECT_EQ(group(k, 0).Case, 3);
             EXPECT_EQ(group(k, 0).Kind, 32);
             EXPECT_EQ(k.U.WordAt(1).PersonNumber, 3);
             EXPECT_EQ(k.U.WordAt(2).PersonNumber, 3);
           }},
          {"he was given books",
           {101, 31, 53, 15},
           {{0, 0, 6}, {3, 3, 11}},
           "",
           All(Passive(1, 2, "give"), groupNumber(3, 2)),
           [=](TKitUtterance& k) {
             // Agreement follows the retained object, not "he": group number 2 takes the person
             // from 3 to 6, on the auxiliary and the participle alike. With number 1 in the row
             // before, it stays 3.
             EXPECT_EQ(k.U.WordAt(1).PersonNumber, 6);
             EXPECT_EQ(k.U.WordAt(2).PersonNumber, 6);
           }},
          // A pronoun as the retained object keeps the English structure.
          {"books were given them",
           {15, 31, 53, 103},
           {{0, 0, 6}, {3, 3, 11}},
           "",
           Passive(1, 2, "give"),
           [=](TKitUtterance& k) {
             EXPECT_EQ(group(k, 3).Kind, 11);
             EXPECT_EQ(group(k, 0).Kind, 6);
             EXPECT_EQ(k.U.WordAt(2).PersonNumber, 3);
             EXPECT_FALSE(k.U.HasFeature(2, kFeatImpersonalPassive));
           }},
          // *mówi się o nim, że jest bogaty*; "be" goes, its negation too.
          {"he is not said to be rich",
           {101, 31, 99, 53, 90, 31, 21},
           {{0, 0, 6}},
           "",
           All(Passive(1, 3, "say", true), Verb(5, "be", 11)),
           [=](TKitUtterance& k) {
             // "Say" needs a preposition for the person spoken about, so the former subject gets
             // "o " and case 6.
             EXPECT_EQ(k.U.WordAt(0).SearchLines1, std::vector<std::string>{"o "});
             EXPECT_EQ(group(k, 0).Case, 6);
             const TWypSlowoEn& said = k.U.WordAt(3);
             EXPECT_TRUE(said.HasFeature(kFeatImpersonalPassive));
             // The negation started on word 1, which is silenced just below, so it must move to
             // "said" or it would be lost.
             EXPECT_EQ(said.Negation, 2);
             EXPECT_EQ(k.U.WordAt(1).Output, 0);
             const TWypSlowoEn& be = k.U.WordAt(5);
             // The infinitive becomes a clause of its own: the conjunction is put before it, and
             // its tense goes from 11 to a finite 1 with person 3, the values Passive gave the
             // main verb.
             EXPECT_EQ(be.TextBefore, ", że "_cp1250);
             EXPECT_EQ(be.Tense, 1);
             EXPECT_EQ(be.PersonNumber, 3);
             EXPECT_TRUE(be.HasFeature(kFeatReportedClauseVerb));
           }},
          {"he was told to go",
           {101, 31, 53, 90, 31},
           {{0, 0, 6}},
           "",
           All(Passive(1, 2, "tell"), Verb(4, "go", 9)),
           [=](TKitUtterance& k) {
             // Unlike "say", "tell" takes a bare dative, so no preposition may be left on the
             // subject.
             EXPECT_TRUE(k.U.WordAt(0).SearchLines1.empty());
             EXPECT_EQ(group(k, 0).Case, 3);
             // "Go" remains an infinitive, its tense moving from 9 to 11, where the "said" row
             // produced a finite clause.
             EXPECT_EQ(k.U.WordAt(4).Tense, 11);
             EXPECT_EQ(k.U.WordAt(1).Output, 0);
           }},
          {"he was told",
           {101, 31, 53},
           {{0, 0, 6}},
           "",
           All(Passive(1, 2, "tell"), Feature(0, kFeatPerson)),
           [=](TKitUtterance& k) {
             EXPECT_EQ(group(k, 0).Case, 3);
             EXPECT_TRUE(k.U.HasFeature(2, kFeatImpersonalPassive));
           }},
          // The subject takes the valency's preposition and case.
          {"the problem was referred to",
           {116, 1, 31, 53, 90},
           {{0, 1, 6}},
           Pl("referred=$to:do2 odnosić *5 się <$to:do2 odnieść *6 się>"_cp1250),
           All(Passive(2, 3, "refer"),
               [](TKitUtterance& k) {
                 // With the article silent, "problem" is the first word of the group that is
                 // output, and the check expects the preposition there, on word 1.
                 k.U.WordAt(0).Output = 0;
                 // This sense entry supplies the valency: $to:do2 matches the English "to" and
                 // yields the "do " and case 2 checked below.
                 entest::AddSenseEntry(k, 3, "$to:do2 odnosić *5");
               }),
           [=](TKitUtterance& k) {
             EXPECT_EQ(k.U.WordAt(1).SearchLines1, std::vector<std::string>{"do "});
             EXPECT_EQ(group(k, 1).Case, 2);
             EXPECT_EQ(group(k, 1).Kind, 32);
             // The preposition now stands before the subject, so the stranded "to" must be silent
             // or it would be said twice.
             EXPECT_EQ(k.U.WordAt(4).Output, 0);
             EXPECT_EQ(k.U.WordAt(2).Output, 0);
           }},
          // Without a subject there is nothing to say impersonally.
          {"was referred to",
           {31, 53, 90},
           {},
           "",
           All(Passive(0, 1, "refer"),
               [](TKitUtterance& k) { entest::AddSenseEntry(k, 1, "$to:do2 odnosić *5"); }),
           [=](TKitUtterance& k) {
             EXPECT_FALSE(k.U.HasFeature(1, kFeatImpersonalPassive));
             // Since no impersonal form was made, "was" must still be output; silencing it is part
             // of that conversion.
             EXPECT_EQ(k.U.WordAt(0).Output, 1);
           }},
      });
}

}  // namespace
}  // namespace zendra
