/*
 * Builds small utterances word by word and checks the text that WriteAnalysisTrace appends to
 * TraceText, mostly as one exact string. Add lays down plain nouns of class 1, and a test then
 * sets marks and groups on them, so whatever appears beyond the bare form and class comes from
 * what the test set. Because Add resets the words, it has to run before the marks are given.
 */
#include <gtest/gtest.h>

#include <string>

#include "analysis_en/utterance_en.h"
#include "english_test_kit.h"
#include "foundation/grammar_features.h"
#include "utterance/feature_catalogue.h"

namespace zendra {
namespace {

class EnglishTrace : public testing::Test {
 protected:
  EnglishTrace() : Utterance(nullptr) {}

  TWypSlowaEn& Words() { return Utterance.Words(); }
  // The writer appends, so the old text is cleared first; a test may then call this twice, before
  // and after a change.
  std::string Trace() {
    Utterance.TraceText.clear();
    Utterance.WriteAnalysisTrace();
    return Utterance.TraceText;
  }
  // Plain words: every class 1 and no features but those given.
  void Add(std::string_view Text) {
    entest::AddTokens(Words(), Text);
    for (int i = 0; i < Words().WordCount(); ++i) {
      TWypSlowoEn& w = Words().GetWord(i);
      w.ClassCode = 1;
      w.PartOfSpeech = kPosNoun;
      w.Features = {};
    }
  }

  TWypowiedzenieEn Utterance;
};

TEST_F(EnglishTrace, ClauseSeparatorsAndGroups) {
  Add("dogs bark and cats sleep");
  Words().GetWord(0).AddFeature(kFeatClauseStart);  // shown as "||" all the same
  Words().GetWord(3).AddFeature(kFeatClauseStart);
  TWypGrupaEn& subject = Words().GetGroup(Words().AddGroup(0, 0));
  subject.SetKind(6);
  subject.Number = 2;
  Words().GetGroup(Words().AddGroup(3, 0)).SetKind(4);
  // Taking the tags from GroupKindTag leaves this test to fix the layout around them and not their
  // spelling.
  const std::string s6 = GroupKindTag(6), s4 = GroupKindTag(4);
  // The group of kind 6 shows rdzpod, lbapod and a subjectum, the group of kind 4 rdz and lba
  // without one.
  EXPECT_EQ(Trace(), "  ||  { " + s6 + " (rdzpod:-1,lbapod:2,casus:0,subjectum:0) dogs [1] } " +
                         "bark [1] and [1]   |  { " + s4 + " (rdz:-1,lba:0,casus:0) cats [1] } " +
                         "sleep [1] ");
  Words().GetGroup(0).Subjectum = 6;
  EXPECT_NE(Trace().find("subjectum:6) dogs"), std::string::npos);
}

TEST_F(EnglishTrace, VerbValuesOnlyOnVerbsThenMarksAndOperator) {
  Add("can swim");
  // Both words get the same values, but "can" is still a noun from Add and must print none of
  // them.
  for (int i = 0; i < 2; ++i) {
    TWypSlowoEn& w = Words().GetWord(i);
    w.PersonNumber = 3;
    w.Tense = 1;
    w.Aspect = 2;
    w.Voice = 0;
    w.Negation = 1;
    w.Infinitive = 1;
  }
  TWypSlowoEn& verb = Words().GetWord(1);
  verb.PartOfSpeech = kPosVerb;
  verb.ClassCode = 31;
  verb.IngMark = 1;
  verb.OperatorMark = true;
  // The features are still empty here, so this text is owed to the 1, the value IngMark holds.
  const std::string marks = FeatureSetToText(verb.Features, 1, 0);
  ASSERT_FALSE(marks.empty());
  EXPECT_EQ(Trace(), "  ||  can [1] swim [31] (pn:3,vt:1,va:2,vox:0,N:1,inf:1) (" + marks +
                         ") (oper) ");
}

TEST_F(EnglishTrace, OneWordGroupAndFeatureMnemonics) {
  Add("boys");
  Words().GetWord(0).AddFeature(27);
  Words().AddGroup(0, 0);
  const std::string text = Trace();
  // Finding the text at position 0 makes this a prefix test, which leaves the group tag open.
  EXPECT_EQ(text.rfind("  ||  { ", 0), 0u) << text;
  EXPECT_NE(text.find("boys [1] (" + FeatureSetToText(Words().GetWord(0).Features, 0, 0) + ") } "),
            std::string::npos)
      << text;
}

TEST_F(EnglishTrace, AnUtteranceWithoutWordsAddsNothingAndTheTraceIsNeverCleared) {
  Utterance.TraceText = "before";
  Utterance.WriteAnalysisTrace();
  EXPECT_EQ(Utterance.TraceText, "before");
  Add("x");
  Utterance.WriteAnalysisTrace();
  EXPECT_EQ(Utterance.TraceText, "before  ||  x [1] ");
}

}  // namespace
}  // namespace zendra
