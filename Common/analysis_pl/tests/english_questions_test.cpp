/*
 * Exercises late rule passes over Polish utterances that are built by hand instead of analysed, so
 * each test supplies the classes, groups and texts its pass reads. The question tests follow the
 * order the passes depend on: MarkQuestions marks the verb and silences "czy", the output texts
 * are stored, and the inversion then moves an auxiliary between those texts. The remaining tests
 * call a single pass, or choose a translation, and compare feature marks, word order, the rule
 * trace or the subjects stored with the utterance's owner. Most come in pairs, where one changed
 * input must switch the effect off.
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

using pltest::AddKitReading;
using pltest::MakeContext;
using pltest::TKitUtterance;

// Class codes handed to Classes(), one per word in order. Classes without a name here are written
// as plain numbers in the tests, such as 114 for "poszedł".
constexpr int kNoun = 1;
constexpr int kPronoun = 210;
constexpr int kPresent2 = 102;
constexpr int kPresent3 = 103;
constexpr int kInfinitive = 100;
constexpr int kParticle = 219;
constexpr int kAdverb = 218;
constexpr int kAdjective = 81;

// The kFeat values number features of a word, while kFlagQuestionWord numbers a flag of a group
// and is tested with HasFlag, so the two sets must not be mixed.
constexpr int kFeatQuestionVerb = 71;
constexpr int kFeatModalClause = 78;
constexpr int kFlagQuestionWord = 10;

// Word I translates as the fixed text Text, chosen.
void Translate(TKitUtterance& K, int I, std::string_view Text) {
  // The index is set directly. SelectTranslation would also fire the word-change handler, which
  // can alter feature marks before the pass under test runs.
  TWypSlowoPl& w = K.U.WordAt(I);
  w.Translations.InsertText(0, Text);
  w.ChosenTranslation = 0;
}

// Joins the output texts with "|" and writes "-" for a word whose Output is 0, so a silenced word
// can be told from one with an empty text.
std::string Outputs(TKitUtterance& K) {
  std::string s;
  for (int i = 0; i < K.U.Words().WordCount(); ++i) {
    if (i > 0) s += '|';
    s += K.U.WordAt(i).Output ? K.U.WordAt(i).OutputText : "-";
  }
  return s;
}

// "czy ty idziesz", the subject group and the verb translated, the output
// texts stored as the generation stores them.
void Question(TKitUtterance& K, std::string_view VerbText) {
  // "czy" stays outside both groups: word 1 is the nominal subject group with case "1", and word 2
  // is the verbal group.
  K.Classes({kParticle, kPronoun, kPresent2}).Group(1, 1, 0, "1", kKindS).Group(2, 2, 1);
  Translate(K, 0, "whether");
  Translate(K, 1, "you");
  Translate(K, 2, VerbText);
  K.U.Words().TrailingText = "?";
}

TEST(PolishQuestions, CzyOpensAQuestionWhoseVerbTakesTheAuxiliaryForm) {
  TKitUtterance k("czy ty idziesz");
  Question(k, "are going");
  k.U.MarkQuestions();
  // FeatureMarks gives one digit per word, so only "idziesz" is marked. "czy" falls silent
  // although it was given the translation "whether".
  EXPECT_EQ(k.FeatureMarks(kFeatQuestionVerb), "0 0 1");
  EXPECT_EQ(k.U.WordAt(0).Output, 0);
  // Without a question mark it is no question.
  TKitUtterance statement("czy ty idziesz");
  Question(statement, "are going");
  // Replaces the "?" that Question() has set, and must do so before MarkQuestions reads it.
  // Everything else equals the first utterance, so the closing mark alone decides.
  statement.U.Words().TrailingText = ".";
  statement.U.MarkQuestions();
  EXPECT_EQ(statement.FeatureMarks(kFeatQuestionVerb), "0 0 0");
  EXPECT_EQ(statement.U.WordAt(0).Output, 1);
}

TEST(PolishQuestions, TheAuxiliaryGoesBeforeTheSubject) {
  struct TCase {
    std::string_view VerbText;
    std::string_view Expected;
  };
  // In the first row "are going" is split: "are" joins the text of word 1 to give "are you", and
  // "going" stays in word 2. The number of words does not change.
  const std::vector<TCase> cases = {
      {"are going", "-|are you|going"},
      // An auxiliary that is the verb's whole output leaves it silent.
      {"are", "-|are you|-"},
      // No auxiliary: nothing moves.
      {"go", "-|you|go"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.VerbText);
    TKitUtterance k("czy ty idziesz");
    Question(k, c.VerbText);
    k.U.MarkQuestions();
    // InvertQuestionAuxiliary edits stored output texts, so each word needs its text stored first,
    // and the verb needs its mark from MarkQuestions before that.
    for (int i = 0; i < 3; ++i) k.U.WordAt(i).StoreOutputText();
    k.U.InvertQuestionAuxiliary();
    EXPECT_EQ(Outputs(k), c.Expected);
  }
}

TEST(PolishQuestions, AQuestionWordKeepsTheAuxiliaryInPlace) {
  // "co robisz?": "co" is the object, its group marked as a question word.
  TKitUtterance k("co robisz");
  // There is no subject group here, only the object group with case "4" and the verb.
  // MarkQuestions itself has to set the question-word flag on the group.
  k.Classes({kPronoun, kPresent2}).Group(0, 0, 0, "4", kKindD).Group(1, 1, 1);
  Translate(k, 0, "what");
  Translate(k, 1, "are doing");
  k.U.Words().TrailingText = "?";
  k.U.MarkQuestions();
  EXPECT_TRUE(k.GroupOf(0).HasFlag(kFlagQuestionWord));
  // The verb is marked as in a "czy" question, yet "are doing" stays whole, so the mark alone does
  // not cause the move.
  EXPECT_EQ(k.FeatureMarks(kFeatQuestionVerb), "0 1");
  for (int i = 0; i < 2; ++i) k.U.WordAt(i).StoreOutputText();
  k.U.InvertQuestionAuxiliary();
  EXPECT_EQ(Outputs(k), "what|are doing");
}

TEST(PolishQuestions, TheAuxiliaryGoesBeforeAnAdverb) {
  // "never has gone" becomes "has never gone"; in a question after a subject
  // pronoun, before the pronoun.
  TKitUtterance k("nigdy poszedł"_cp1250);
  k.Classes({kAdverb, 114});
  // The pass works on output texts, so they are written straight into the words and no
  // translations are needed.
  k.U.WordAt(0).OutputText = "never";
  k.U.WordAt(1).OutputText = "has gone";
  k.U.InvertAfterAdverb();
  EXPECT_EQ(Outputs(k), "has never|gone");

  TKitUtterance question("ty nigdy poszedł"_cp1250);
  // The question mark on the verb is set by hand in place of a MarkQuestions run. It makes the
  // auxiliary pass over both "never" and "you".
  question.Classes({kPronoun, kAdverb, 114}).Features(2, {kFeatQuestionVerb});
  question.U.WordAt(0).OutputText = "you";
  // The capital belongs to the first word of the output. When "have" is put before "you", it is
  // "have" that gets it, giving "Have you".
  question.U.WordAt(0).CapitalFlag = 1;
  question.U.WordAt(1).OutputText = "never";
  question.U.WordAt(2).OutputText = "have";
  question.U.InvertAfterAdverb();
  // "have" was the verb's whole text, so the verb falls silent, while "never" keeps its place.
  EXPECT_EQ(Outputs(question), "Have you|never|-");
}

TEST(PolishQuestions, ADoubledToIsWrittenOnce) {
  TKitUtterance k("chcę iść"_cp1250);
  k.U.WordAt(0).OutputText = "want to";
  k.U.WordAt(1).OutputText = "to go";
  // The "to" is dropped from the second word, and only because the word before it ends in "to".
  // After plain "want" the text "to go" stays whole.
  k.U.RemoveDoubleTo();
  EXPECT_EQ(Outputs(k), "want to|go");
  TKitUtterance single("chcę iść"_cp1250);
  single.U.WordAt(0).OutputText = "want";
  single.U.WordAt(1).OutputText = "to go";
  single.U.RemoveDoubleTo();
  EXPECT_EQ(Outputs(single), "want|to go");
}

TEST(PolishQuestions, TheFirstPartOfAHyphenatedCompoundJoinsTheNext) {
  // "biało-czerwona flaga": "white-" and "red" written as one word.
  for (const bool hyphenated : {true, false}) {
    SCOPED_TRACE(hyphenated);
    TKitUtterance k("biało flaga"_cp1250);
    k.Classes({kAdjective, kNoun}).Group(0, 1, 0, "1", kKindS);
    k.U.WordAt(0).OutputText = "white-";
    // The feature decides, not the hyphen in the text: without it "white-" is still followed by a
    // blank.
    if (hyphenated) k.U.WordAt(0).AddFeature(kFeatHyphenatedPart);
    k.U.JoinHyphenatedCompounds();
    TWypSlowaPl& words = k.U.Words();
    // The gap is the sum of what follows word 0 and what precedes word 1, so the check holds
    // whichever side stores the blank.
    EXPECT_EQ(words.GetSurroundings(0).After + words.GetSurroundings(1).Before,
              hyphenated ? "" : " ");
  }
}

TEST(PolishVerbMarks, AModalTranslationMarksTheVerbsOfItsClause) {
  struct TCase {
    std::string_view Text;
    bool Modal;
  };
  // The whole translation counts: "will" is modal but "will go" is not, and "need" becomes modal
  // only as "need not".
  const std::vector<TCase> cases = {
      {"can", true}, {"will", true}, {"will go", false}, {"need not", true},
      {"need", false}, {"be able", false},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Text);
    TKitUtterance k("może iść");
    k.Classes({kPresent3, kInfinitive});
    // Marking the infinitive beforehand lets the non-modal rows prove that the mark is removed,
    // while the modal rows prove that word 0 gains it.
    k.U.WordAt(1).AddFeature(kFeatModalClause);
    k.U.WordAt(0).Translations.InsertText(0, c.Text);
    // Choosing a translation fires the word-change handler.
    k.U.WordAt(0).SelectTranslation(0);
    EXPECT_EQ(k.FeatureMarks(kFeatModalClause), c.Modal ? "1 1" : "0 0");
  }
}

TEST(PolishVerbMarks, GoingVerbsAndVerbsWithTerazAreProgressive) {
  TKitUtterance k("teraz czytam jestem idzie");
  k.Classes({kAdverb, 101, 101, 103}).Lemma(3, "iść"_cp1250);
  AddKitReading(k.U.WordAt(1), "czytać_#5 read"_cp1250, 101);
  AddKitReading(k.U.WordAt(2), "być_#5 be"_cp1250, 101);
  AddKitReading(k.U.WordAt(3), "iść_#5 go"_cp1250, 103);
  k.U.MarkProgressive();
  // "czytam" is marked because of "teraz" and "idzie" as a going verb. "jestem" stays unmarked
  // although "teraz" stands in the same utterance.
  EXPECT_EQ(k.FeatureMarks(kFeatContinuousVerb), "0 1 0 1");
  // Without "teraz" only the going verb.
  TKitUtterance later("potem czytam");
  later.Classes({kAdverb, 101});
  AddKitReading(later.U.WordAt(1), "czytać_#5 read"_cp1250, 101);
  later.U.MarkProgressive();
  EXPECT_EQ(later.FeatureMarks(kFeatContinuousVerb), "0 0");
}

TEST(PolishWordOrderLate, APronounSubjectAfterItsVerbGoesBeforeIt) {
  for (const bool change : {true, false}) {
    // The switch for changing word order travels in the run context, so each round builds its own
    // utterance with the setting already in place.
    TKitUtterance k("idziesz ty"_cp1250,
                    MakeContext([change](TTranslationSnapshot& S) { S.ZmieniajSzykPL = change; }));
    k.Classes({kPresent2, kPronoun}).Group(0, 0, 1).Group(1, 1, 0, "1", kKindS);
    k.U.MovePronounSubjectsBeforeVerb();
    EXPECT_EQ(k.Words(), change ? "ty|idziesz" : "idziesz|ty");
  }
}

TEST(PolishVerbMarks, SobieNextToAVerbIsTraced) {
  TKitUtterance k("kupiłem sobie dom"_cp1250);
  k.Classes({110, kPronoun, kNoun});
  k.U.MarkSobieWithVerb();
  // The pass leaves its result as a trace text on "sobie". With a noun as the only neighbour the
  // trace stays empty.
  EXPECT_EQ(k.U.WordAt(1).RuleTrace, " [SOBIE_CZAS] ");
  TKitUtterance alone("dom sobie"_cp1250);
  alone.Classes({kNoun, kPronoun});
  alone.U.MarkSobieWithVerb();
  EXPECT_EQ(alone.U.WordAt(1).RuleTrace, "");
}

TEST(PolishClauseSubjects, SubjectsAreRememberedForTheNextSentences) {
  // "radość przyszła; ja wiem; dzieci śpią": a feminine -ść noun, a
  // speaker, a plural subject.
  TKitUtterance k("radość przyszła ja wiem dzieci śpią"_cp1250);
  k.Classes({kNoun, 115, kPronoun, 101, kNoun, 106});
  k.Lemma(0, "radość"_cp1250);
  k.Group(0, 0, 0, "1", kKindS, 3).Group(2, 2, 0, "1", kKindS, 0).Group(4, 4, 0, "A", kKindS, 4);
  // The target case codes are filled in by hand as well, since no earlier pass has run to set
  // them.
  k.GroupOf(0).TargetCaseCodes = "1";
  k.GroupOf(4).TargetCaseCodes = "A";
  k.U.StoreClauseSubjects();
  // The list belongs to the utterance's owner, which is how subjects can outlast the sentence they
  // came from.
  TPodmiotyZdan& subjects = k.U.Owner->Subjects;
  // Three subject groups go in and two come out: "ja" is not stored. The assertion also stops the
  // test before an item that does not exist is read.
  ASSERT_EQ(subjects.Count(), 2);
  EXPECT_EQ(subjects.GetItem(0).Gender, 3);
  // No number was set on the groups: the subject with code "1" is stored as number 1 and the one
  // with code "A" as number 2.
  EXPECT_EQ(subjects.GetItem(0).Number, 1);
  EXPECT_TRUE(subjects.GetItem(0).Flag);
  EXPECT_EQ(subjects.GetItem(1).Gender, 4);
  EXPECT_EQ(subjects.GetItem(1).Number, 2);
  EXPECT_FALSE(subjects.GetItem(1).Flag);
}

}  // namespace
}  // namespace zendra
