/*
 * Checks the passes that work from the verb: person, form and target tense of a verb group,
 * passive participles, transitivity, subject kinds, predicatives and the choice of readings by
 * group case. The tests set numeric word classes and features on a small utterance, run a single
 * pass and compare what it wrote. Expected values are pass results as plain numbers, so a changed
 * code or table in a pass shows up here row by row. Later passes depend on marks from earlier
 * ones, such as transitivity, which these tests set themselves.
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
constexpr int kAdjective = 81;
constexpr int kInfinitive = 100;
constexpr int kPresent3 = 103;
constexpr int kPastMasculine = 114;
constexpr int kPronoun = 210;
constexpr int kPreposition = 211;
constexpr int kConjunction = 212;

constexpr int kFeatImperative = 206;

TEST(PolishVerbGroupTense, PersonVerbFormAndTenseByClass) {
  struct Row {
    int Class;
    std::vector<int> Features;
    int PersonNumber, VerbForm, TargetTense;
    std::string_view Placeholder;
  };
  // Person numbers 1 to 3 are singular and 4 to 6 plural: "ja0" goes with 1, "ty0" with 2, "my0"
  // with 4 and "wy0" with 5. The third person gets no placeholder. A feature can change a row:
  // class 110 has tense 2, but 21 with the English tense flag, and 102 loses its "ty0" in the
  // imperative.
  const Row rows[] = {
      {110, {}, 1, 2, 2, "ja0"},
      {110, {kFeatEnglishTenseFlag}, 1, 2, 21, "ja0"},
      {123, {}, 1, 4, 5, "ja0"},
      {124, {}, 1, 4, 5, "ja0"},
      {128, {}, 3, 4, 5, ""},
      {101, {kFeatImperative}, 1, 1, 1, "ja1"},
      {102, {kFeatImperative}, 2, 1, 1, ""},
      {102, {}, 2, 1, 1, "ty0"},
      {120, {}, 5, 2, 2, "wy0"},
      {136, {}, 1, 3, 3, "ja0"},
      {138, {}, 3, 3, 3, ""},
      {139, {}, 4, 3, 3, "my0"},
      {141, {}, 6, 3, 3, ""},
      {107, {}, 2, 52, 81, ""},
      {108, {}, 4, 54, 82, ""},
      {109, {}, 5, 55, 83, ""},
      {142, {}, 0, 6, 91, ""},
      {143, {}, 0, 8, 93, ""},
      {144, {}, 3, 22, 2, ""},
      {146, {}, 3, 21, 1, ""},
      {152, {}, 0, 7, 92, ""},
      {145, {}, 0, 0, 0, ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.Class);
    // The text is the same for each row, so the results come from the class and the features and
    // not from the form.
    TKitUtterance k("czytam");
    k.Classes({row.Class}).Features(0, row.Features).Group(0, 0, 1);
    k.U.SetVerbGroupTense();
    const TWypGrupaPl& group = k.GroupOf(0);
    EXPECT_EQ(group.PersonNumber, row.PersonNumber);
    EXPECT_EQ(group.VerbForm, row.VerbForm);
    EXPECT_EQ(group.TargetTense, row.TargetTense);
    EXPECT_EQ(k.U.WordAt(0).SubjectPlaceholder, row.Placeholder);
  }
}

TEST(PolishVerbGroupTense, ImpersonalFormWithByAndItsFeatures) {
  TKitUtterance k("zrobiono by to");
  k.Classes({144, -1, kPronoun}).Group(0, 0, 1);
  k.U.SetVerbGroupTense();
  // Class 144 alone gives form 22 and tense 2 in the table above. The "by" after it raises them to
  // 24 and 4 and is then left out of the output, since the tense already expresses it.
  EXPECT_EQ(k.GroupOf(0).VerbForm, 24);
  EXPECT_EQ(k.GroupOf(0).TargetTense, 4);
  EXPECT_EQ(k.U.WordAt(1).Output, 0);
  EXPECT_TRUE(k.U.HasFeature(0, kFeatImpersonalPassive));
}

// A pronoun makes the placeholder unnecessary before the verb and also after a comma behind it,
// but its person has to fit: "wy" beside a first person plural verb still leaves "my0".
TEST(PolishVerbGroupTense, AStatedPronounNeedsNoPlaceholder) {
  const struct {
    std::string_view Text;
    std::vector<int> Classes;
    int Verb;
    std::string_view Placeholder;
  } rows[] = {
      {"Kupiłem książkę ."_cp1250, {110, kNoun}, 0, "ja0"},
      {"ja kupiłem książkę ."_cp1250, {kPronoun, 110, kNoun}, 1, ""},
      {"kupiłem książkę , ja"_cp1250, {110, kNoun, -1, kPronoun}, 0, ""},
      {"my kupiliśmy"_cp1250, {kPronoun, 117}, 1, ""},
      {"wy kupiliśmy"_cp1250, {kPronoun, 117}, 1, "my0"},
  };
  for (const auto& row : rows) {
    TKitUtterance k(row.Text);
    k.Classes(row.Classes).Group(row.Verb, row.Verb, 1);
    k.U.SetVerbGroupTense();
    EXPECT_EQ(k.U.WordAt(row.Verb).SubjectPlaceholder, row.Placeholder) << row.Text;
  }
}

TEST(PolishVerbGroupTense, SubjunctiveAndUnrealConditionMarks) {
  TKitUtterance k("żeby przyszedł , gdyby przyszedł"_cp1250);
  k.Classes({kConjunction, kPastMasculine, -1, kConjunction, kPastMasculine}).Group(1, 1, 1).Group(4, 4, 1);
  k.Features(2, {kFeatClauseStart});
  // Flag 7 is set on the first verb group alone. That group gets tense 6 and no flag 16, while the
  // verb after "gdyby" keeps the past tense 2 and is marked with flag 16.
  k.GroupOf(1).AddFlag(7);
  k.U.SetVerbGroupTense();
  EXPECT_EQ(k.GroupOf(1).TargetTense, 6);
  EXPECT_FALSE(k.GroupOf(1).HasFlag(16));
  EXPECT_TRUE(k.GroupOf(4).HasFlag(16));
  EXPECT_EQ(k.GroupOf(4).TargetTense, 2);
}

TEST(PolishVerbGroupTense, ParticipleReadingsOfANominalGroup) {
  TKitUtterance k("śpiący kot"_cp1250);
  // Word 0 is an adjective or a participle with equal weight. The participle reading is enough to
  // give the nominal group a verb form and the word a target tense, and the noun beside it stays
  // at 0.
  k.Readings(0, {{kAdjective, 50}, {163, 50}}).Readings(1, {{kNoun, 50}}).Group(0, 1, 0);
  k.U.SetVerbGroupTense();
  EXPECT_EQ(k.GroupOf(0).VerbForm, 61);
  EXPECT_EQ(k.U.WordAt(0).TargetTense, 91);
  EXPECT_EQ(k.U.WordAt(1).TargetTense, 0);
}

// The participle has to agree with the auxiliary: 128 accepts 152 and rejects 150, and 119 accepts
// 151 and rejects 153. The infinitive 100 is accepted with 151, whereas the present form 103 is
// not.
TEST(PolishPassiveParticiples, ParticipleAgreeingWithTheAuxiliary) {
  struct Row {
    int Auxiliary, Participle;
    bool Marked;
  };
  const Row rows[] = {
      {128, 152, true},  {128, 150, false}, {127, 150, true}, {129, 153, true},
      {116, 153, true},  {119, 151, true},  {119, 153, false}, {100, 151, true},
      {103, 151, false}, {114, 150, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::to_string(row.Auxiliary) + " " + std::to_string(row.Participle));
    // The text stays the same in all rows and the two class codes vary. The adverb between
    // auxiliary and participle must not prevent the match.
    TKitUtterance k("zostałaby wczoraj zbita"_cp1250);
    k.Classes({row.Auxiliary, 218, row.Participle}).Lemma(0, "zostać"_cp1250).Group(2, 2, 0);
    k.U.MarkPassiveParticiples();
    // FeatureMarks gives one digit for each word, so "0 0 1" means that the participle alone has
    // feature 209. The auxiliary gets feature 82 in the same step, and neither may appear without
    // the other.
    EXPECT_EQ(k.FeatureMarks(209), row.Marked ? "0 0 1" : "0 0 0");
    EXPECT_EQ(k.U.HasFeature(0, 82), row.Marked);
  }
  // Right before the auxiliary, over a negation.
  TKitUtterance before("zbita nie była"_cp1250);
  before.Classes({152, -1, 115}).Lemma(2, "być"_cp1250);
  before.U.MarkPassiveParticiples();
  EXPECT_EQ(before.FeatureMarks(209), "1 0 0");
}

// A verb without a qualifier counts as transitive. "{VT}" and "{TV}" set both features and differ
// only in the transitivity class, 5 against 4, so the order of the letters matters.
TEST(PolishVerbTransitivity, QualifiersOfTheFiniteVerb) {
  const struct {
    std::string_view Qualifier;
    int Transitivity;
    std::string_view Features;  // 41, 42
  } rows[] = {
      {"", 1, "10"},
      {"{V}", 2, "01"},
      {"{VT}", 5, "11"},
      {"{TV}", 4, "11"},
  };
  for (const auto& row : rows) {
    TKitUtterance k("x");
    // The qualifier is read from the entry of the reading, so it is stored there and not on the
    // word.
    pltest::AddKitReading(k.U.WordAt(0), "czytać_#5 read"_cp1250, kPresent3).Entry.HeadTail = std::string(row.Qualifier);
    k.Classes({kPresent3});
    k.U.MarkVerbTransitivity();
    EXPECT_EQ(k.U.WordAt(0).TransitivityClass, row.Transitivity) << row.Qualifier;
    const std::string marks = std::string(1, k.U.HasFeature(0, kFeatTransitive) ? '1' : '0') +
                              (k.U.HasFeature(0, kFeatIntransitive) ? '1' : '0');
    EXPECT_EQ(marks, row.Features) << row.Qualifier;
  }
}

TEST(PolishSubjectKinds, IntransitiveClauseTakesItsSubjects) {
  TKitUtterance k("śpi kot , jest dom"_cp1250);
  k.Classes({kPresent3, kNoun, -1, kPresent3, kNoun}).Lemma(3, "być"_cp1250);
  k.Group(1, 1, 0, "14", kKindSD).Group(4, 4, 0, "4", kKindD).Features(2, {kFeatClauseStart});
  k.U.SetSubjectKinds();
  // Neither verb has the transitive feature, so the open group becomes the subject. The group with
  // the case "4" alone cannot be a nominative and loses its object role after "być", ending as
  // kKindX.
  EXPECT_EQ(k.GroupOf(1).Kind, kKindS);
  EXPECT_EQ(k.GroupOf(4).Kind, kKindX);
  TKitUtterance transitive("widzi kot"_cp1250);
  transitive.Classes({kPresent3, kNoun}).Group(1, 1, 0, "14", kKindSD).Features(0, {kFeatTransitive});
  transitive.U.SetSubjectKinds();
  // With a transitive verb the group may still be the object, so this pass leaves it open.
  EXPECT_EQ(transitive.GroupOf(1).Kind, kKindSD);
}

// The verb lemma decides: with "mieć" the group keeps its kind and its cases "147", with "być" the
// adjective becomes kKindA with "1". "musi być" shows that the copula may be an infinitive after
// another verb.
TEST(PolishPredicatives, ComplementsOfACopula) {
  struct Row {
    std::string_view Text;
    std::vector<int> Classes;
    std::vector<std::string_view> Lemmas;
    int Word;
    bool Predicative;
    int Kind;
    std::string_view Cases;
  };
  const Row rows[] = {
      {"kot jest duży"_cp1250, {kNoun, kPresent3, kAdjective}, {"kot", "być"_cp1250, "duży"_cp1250}, 2, true, kKindA, "1"},
      {"kot ma duży"_cp1250, {kNoun, kPresent3, kAdjective}, {"kot", "mieć"_cp1250, "duży"_cp1250}, 2, false, kKindSD, "147"},
      {"Jan jest lekarzem", {kNoun, kPresent3, 5}, {"Jan", "być"_cp1250, "lekarz"}, 2, true, kKindW, "5"},
      {"kot musi być duży"_cp1250, {kNoun, kPresent3, kInfinitive, kAdjective},
       {"kot", "musieć"_cp1250, "być"_cp1250, "duży"_cp1250}, 3, true, kKindA, "1"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.Text);
    TKitUtterance k(row.Text);
    k.Classes(row.Classes).Word(0, "1", "2");
    for (std::size_t i = 0; i < row.Lemmas.size(); ++i) k.Lemma(static_cast<int>(i), row.Lemmas[i]);
    // Class 5 starts with the instrumental "5" and the adjectives with "147", so the narrowing to
    // "1" can be seen.
    k.Group(0, 0, 0, "1", kKindS).Group(row.Word, row.Word, 0, row.Classes[row.Word] == 5 ? "5" : "147", kKindSD);
    EXPECT_EQ(k.U.IsPredicativeWord(row.Word), row.Predicative);
    k.U.MarkPredicatives();
    EXPECT_EQ(k.U.HasFeature(row.Word, kFeatOrz), row.Predicative);
    EXPECT_EQ(k.GroupOf(row.Word).Kind, row.Kind);
    EXPECT_EQ(k.GroupOf(row.Word).CaseCodes, row.Cases);
  }
  TKitUtterance prepositional("jest w domu"_cp1250);
  prepositional.Classes({kPresent3, kPreposition, 5}).Lemma(0, "być"_cp1250).Group(2, 2, 0, "6", kKindP);
  // The same kind of noun after "być" is no predicative when it belongs to a preposition.
  EXPECT_FALSE(prepositional.U.IsPredicativeWord(2));
}

// The group has the case "2", which the second reading fits. Its lemma "kot2" goes to the word and
// its gender 2 to the group. At weights 60 and 40 both readings end at 60, so the chosen one is no
// longer the weaker; flag 43 sets both to 100.
TEST(PolishMeaningsByGroupCase, ReadingOfTheGroupCaseIsChosen) {
  struct Row {
    int FirstWeight, SecondWeight;
    bool Flag43;
    int ChosenWeight, OtherWeight;
  };
  const Row rows[] = {
      {50, 50, false, 50, 50},
      {60, 40, false, 60, 60},
      {60, 40, true, 100, 100},
  };
  for (const Row& row : rows) {
    TKitUtterance k("kota");
    // The readings are chosen for the word marked as head of its group, so the mark is needed
    // here.
    k.Readings(0, {{kNoun, row.FirstWeight}, {2, row.SecondWeight}}).Features(0, {kFeatGroupHead});
    TZnaczenia& readings = k.U.WordAt(0).Meanings;
    readings.Get(0).CaseCodes = "4";
    readings.Get(1).CaseCodes = "2";
    readings.Get(1).Lemma = "kot2";
    readings.Get(1).Gender = 2;
    k.Group(0, 0, 0, "2");
    if (row.Flag43) k.GroupOf(0).AddFlag(43);
    k.U.ChooseMeaningsByGroupCase();
    EXPECT_EQ(k.U.WordAt(0).Lemma, "kot2");
    EXPECT_EQ(readings.Get(0).Weight, row.ChosenWeight);
    EXPECT_EQ(readings.Get(1).Weight, row.OtherWeight);
    EXPECT_EQ(k.GroupOf(0).Gender, 2);
  }
  // The first reading fits: a second one of equal weight that does not is
  // made neutral, and nothing is chosen.
  TKitUtterance k("kota");
  k.Readings(0, {{kNoun, 70}, {kNoun, 70}}).Features(0, {kFeatGroupHead});
  k.U.WordAt(0).Meanings.Get(0).CaseCodes = "2";
  k.U.WordAt(0).Meanings.Get(1).CaseCodes = "4";
  k.Group(0, 0, 0, "2");
  k.U.ChooseMeaningsByGroupCase();
  EXPECT_EQ(k.U.WordAt(0).Meanings.Get(0).CaseCodes, "2");
  // The rival started with the same weight of 70. Lowering it to 50 settles the tie in favour of
  // the reading that fits.
  EXPECT_EQ(k.U.WordAt(0).Meanings.Get(1).Weight, 50);
}

}  // namespace
}  // namespace zendra
