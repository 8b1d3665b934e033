// The infinitive, subject-pronoun and clause passes on kit utterances: the
// verb form type after "to", the pronouns left out under the program's
// options, the present and future of reported clauses, the negation moved
// off "think", and the comma before a relative word.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "analysis_en/utterance_en.h"
#include "foundation/text_literal.h"
#include "kit_utterance.h"
#include "utterance/feature_catalogue.h"

namespace zendra {
namespace {

using entest::Chain;
using entest::RunKitPassCases;
using entest::TKitUtterance;

// Sets the tense (verb form type) of word I.
std::function<void(TKitUtterance&)> Tense(int I, int T) {
  // The step runs later, inside the case runner, so the index and the tense are captured by value.
  return [I, T](TKitUtterance& K) { K.U.WordAt(I).Tense = T; };
}

// Steps run in the order given, so a later one may overwrite what an earlier one set.
std::function<void(TKitUtterance&)> All(std::vector<std::function<void(TKitUtterance&)>> Steps) {
  return [Steps](TKitUtterance& K) {
    for (const auto& step : Steps) step(K);
  };
}

// A row gives the text, the class of each word, the groups, a setup step and the expected chain.
// An underscore joins two words into one, so "as_to" takes a single class and prints as "as to".
// In the chain a word is form/class, "vt=" is its verb form type and "-out" marks a silenced word.
// "to" goes in with class 90 and comes out with 0 where an infinitive follows it.
TEST(ClassifyInfinitives, TheWordBeforeToDecidesTheVerbFormType) {
  RunKitPassCases(
      &TWypowiedzenieEn::ClassifyInfinitives, Chain,
      {
          {"I want to go", {101, 31, 90, 31}, {}, {}, "I/101 | want/31 | to/0 | go/31 vt=9"},
          {"I cannot wait to see it",
           {101, 41, 31, 90, 31, 101},
           {},
           {},
           "I/101 | cannot/41 | wait/31 | to/0 | see/31 vt=11 | it/101"},
          {"glad to see you", {21, 90, 31, 101}, {}, {}, "glad/21 | to/0 | see/31 vt=99 | you/101"},
          {"they helped finish it",
           {101, 52, 31, 101},
           {},
           {},
           "they/101 | helped/52 | finish/31 vt=9 | it/101"},
          // An adjective after "it is" takes the plain infinitive; elsewhere
          // the purpose reading. One Polish says as an adverb silences "it".
          {"it is easy to say",
           {101, 41, 21, 90, 31},
           {},
           {},
           "it/101 -out | is/41 | easy/21 | to/0 | say/31 vt=9"},
          {"it was important to say",
           {101, 52, 21, 90, 31},
           {},
           {},
           "it/101 | was/52 | important/21 | to/0 | say/31 vt=9"},
          {"a book easy to read",
           {80, 1, 21, 90, 31},
           {},
           {},
           "a/80 | book/1 | easy/21 | to/0 | read/31 vt=11"},
          {"a book easy to read",
           {80, 1, 21, 90, 31},
           {},
           Tense(4, 10),
           "a/80 | book/1 | easy/21 | to/0 | read/31 vt=10"},
          {"whether or not to go",
           {91, 91, 99, 90, 31},
           {},
           {},
           "whether/91 | or/91 | not/99 | to/0 | go/31 vt=9"},
          {"the question as_to go",
           {80, 1, 90, 31},
           {},
           {},
           "the/80 | question/1 | as to/0 | go/31 vt=12"},
          // A passive verb before "to" wins over the verb rule.
          {"he was asked to go",
           {101, 41, 51, 90, 31},
           {},
           [](TKitUtterance& K) { K.U.WordAt(2).AddFeature(kFeatPassiveVerb); },
           "he/101 | was/41 | asked/51 +29 | to/0 | go/31 vt=11"},
          // Adverbs between "to" and the verb are passed over.
          {"I want to really go",
           {101, 31, 90, 99, 31},
           {},
           {},
           "I/101 | want/31 | to/0 | really/99 | go/31 vt=9"},
          {"I want it", {101, 31, 101}, {}, {}, "I/101 | want/31 | it/101"},
      });
}

TEST(ClassifyInfinitives, VerbsOfBeginningMakeTheInfinitiveImperfective) {
  TKitUtterance continued("he continued to work");
  continued.Classes({101, 52, 90, 31});
  // The kit uses the form as the lemma, so "continued" needs its base form set by hand to be
  // recognised.
  continued.U.WordAt(1).Lemma = "continue";
  continued.U.ClassifyInfinitives();
  EXPECT_TRUE(continued.U.WordAt(3).HasFeature(kFeatImperfective));

  // The same sentence pattern and classes with another verb shows that the feature comes from the
  // verb and not from "to" plus an infinitive.
  TKitUtterance wanted("he wanted to work");
  wanted.Classes({101, 52, 90, 31});
  wanted.U.ClassifyInfinitives();
  EXPECT_FALSE(wanted.U.WordAt(3).HasFeature(kFeatImperfective));
}

// The forms of the words that produce output.
std::string Kept(TKitUtterance& K) {
  std::string s;
  for (int i = 0; i < K.U.Words().WordCount(); ++i) {
    // A dropped pronoun is still in the word list with class 0, so the class and not the word
    // count tells what was left out.
    if (K.U.WordAt(i).ClassCode == 0) continue;
    if (!s.empty()) s += ' ';
    s += K.U.WordAt(i).Form;
  }
  return s;
}

// Tenses for the given words, present unless given.
std::function<void(TKitUtterance&)> Finite(std::vector<int> Verbs) {
  return [Verbs](TKitUtterance& K) {
    for (int v : Verbs) K.U.WordAt(v).Tense = 1;
  };
}

TEST(DropSubjectPronouns, PolishLeavesOutPersonalSubjects) {
  RunKitPassCases(&TWypowiedzenieEn::DropSubjectPronouns, Kept,
                  {
                      {"I think", {101, 31}, {{0, 0, 6}}, Finite({1}), "think"},
                      {"you know", {101, 31}, {{0, 0, 6}}, Finite({1}), "know"},
                      // The sentence start's capital does not hide the word.
                      {"Only I know",
                       {99, 101, 31},
                       {{1, 1, 6}},
                       All({Finite({2}), [](TKitUtterance& K) { K.U.WordAt(0).CapitalFlag = 1; }}),
                       "Only I know"},
                      {"We know",
                       {101, 31},
                       {{0, 0, 6}},
                       All({Finite({1}), [](TKitUtterance& K) { K.U.WordAt(0).CapitalFlag = 1; }}),
                       "know"},
                      {"US know", {101, 31}, {{0, 0, 6}}, Finite({1}), "US know"},
                      // The search stops at the first subject, "I" after "and" stays.
                      {"he and I think",
                       {101, 91, 101, 31},
                       {{0, 0, 6}, {2, 2, 6}},
                       Finite({3}),
                       "he and I think"},
                      // The walk goes on before a clause already searched.
                      {"I think we know",
                       {101, 31, 101, 31},
                       {{0, 0, 6}, {2, 2, 6}},
                       Finite({1, 3}),
                       "think know"},
                      // A verb without a tense starts no search; its auxiliary does.
                      {"we will go",
                       {101, 41, 31},
                       {{0, 0, 6}},
                       [](TKitUtterance& K) {
                         // "go" is given no tense here, so the drop depends on this pair of
                         // features, which marks "will" and "go" as auxiliary and verb.
                         K.U.WordAt(1).AddFeature(kFeatFutureAuxiliary);
                         K.U.WordAt(2).AddFeature(kFeatFutureVerb);
                       },
                       "will go"},
                      {"we go", {101, 31}, {{0, 0, 6}}, {}, "we go"},
                      {"I think",
                       {101, 31},
                       {{0, 0, 6}},
                       [](TKitUtterance& K) {
                         K.U.WordAt(1).Tense = 1;
                         // A subject group in the dative keeps its pronoun, although the verb
                         // after it is finite.
                         K.U.WordAt(0).GetGroup().Case = 3;
                       },
                       "I think"},
                      {"he thinks", {101, 31}, {{0, 0, 6}}, Finite({1}), "he thinks"},
                      // An operator ends the search.
                      {"I can go",
                       {101, 41, 31},
                       {{0, 0, 6}},
                       [](TKitUtterance& K) {
                         // The search starts at "go" and meets the operator "can" before it gets
                         // to "I", so the pronoun stays.
                         K.U.WordAt(1).OperatorMark = true;
                         K.U.WordAt(2).Tense = 1;
                       },
                       "I can go"},
                  });
}

// Switching the option off keeps even "I". The form of address matters for "you" alone: address 2
// drops it and address 3 keeps it, while "we" is dropped under address 3 as well.
TEST(DropSubjectPronouns, FollowsTheOptionsOfTheRun) {
  struct TOptionCase {
    bool drop;
    int address;
    const char* text;
    const char* expected;
  } const cases[] = {
      {false, 0, "I think", "I think"},
      {true, 2, "you think", "think"},
      {true, 3, "you think", "you think"},
      {true, 3, "we think", "think"},
  };
  for (const TOptionCase& c : cases) {
    SCOPED_TRACE(c.text + std::string(" address ") + std::to_string(c.address));
    // The options go in through the context the utterance is built with, so they are in place
    // before the pass runs. The case captured by reference outlives the utterance.
    TKitUtterance k(c.text, entest::MakeContext([&c](TTranslationSnapshot& s) {
                      s.PomijajZaimkiOsobowe = c.drop;
                      s.ZaimekYou = c.address;
                    }));
    k.Classes({101, 31});
    entest::AddKitGroup(k.U.Words(), 0, 0, 0, kKindS);
    k.U.WordAt(1).Tense = 1;
    k.U.DropSubjectPronouns();
    EXPECT_EQ(Kept(k), c.expected);
  }
}

// The forms, each word with a target verb form followed by "=" and it.
std::string TargetForms(TKitUtterance& K) {
  std::string s;
  for (int i = 0; i < K.U.Words().WordCount(); ++i) {
    const TWypSlowoEn& w = K.U.WordAt(i);
    if (i > 0) s += ' ';
    s += w.Form;
    // A word without a target form prints bare, so a row with no "=" demands that the pass set
    // nothing.
    if (w.TargetVerbForm > 0) s += "=" + std::to_string(w.TargetVerbForm);
  }
  return s;
}

// Verb values of word I: tense and aspect.
std::function<void(TKitUtterance&)> Verb(int I, int Tense, int Aspect = 1) {
  // Aspect 1 is the default because most rows need it; the rows with "had_been" and "has_come"
  // pass 3 to show that such verbs are left alone.
  return [I, Tense, Aspect](TKitUtterance& K) {
    K.U.WordAt(I).Tense = Tense;
    K.U.WordAt(I).Aspect = Aspect;
  };
}

// Word I's lemma, where the kit's lemma (its form) will not do.
std::function<void(TKitUtterance&)> Lemma(int I, const char* L) {
  return [I, L](TKitUtterance& K) { K.U.WordAt(I).Lemma = L; };
}

// After a reporting verb in the past (tense 2), a past verb in the "that" clause takes target form
// 1 and one of tense 4 takes 3: "was" becomes "was=1" and "would come" becomes "would come=3".
// After "until" a present verb takes 3. The verb's own tense is not changed; the result goes into
// TargetVerbForm. The rows without "=" each break one condition, such as the tense of the
// reporting verb or the aspect of the reported one.
TEST(AdjustReportedTense, ReportedClausesAndUntilTakePresentAndFuture) {
  // These classes fit the rows with the pattern of "He said that he was tired"; "had_been" is one
  // word and takes the place of "was".
  const std::vector<int> said = {101, 52, 91, 101, 52, 21};
  RunKitPassCases(
      &TWypowiedzenieEn::AdjustReportedTense, TargetForms,
      {
          {"He said that he was tired",
           said,
           {},
           All({Lemma(1, "say"), Verb(1, 2), Verb(4, 2)}),
           "He said that he was=1 tired"},
          // A reporting verb in the present moves no tense.
          {"He says that he was tired",
           {101, 32, 91, 101, 52, 21},
           {},
           All({Lemma(1, "say"), Verb(1, 1), Verb(4, 2)}),
           "He says that he was tired"},
          {"He says that he would_come",
           {101, 32, 91, 101, 52},
           {},
           All({Lemma(1, "say"), Verb(1, 1), Verb(4, 4)}),
           "He says that he would come"},
          {"He said that he had_been tired",
           said,
           {},
           All({Lemma(1, "say"), Verb(1, 2), Verb(4, 2, 3)}),
           "He said that he had been tired"},
          {"He told that he would_come",
           {101, 52, 91, 101, 52},
           {},
           All({Lemma(1, "tell"), Verb(1, 2), Verb(4, 4)}),
           "He told that he would come=3"},
          // Without "that" only a verb marked as reported counts.
          {"He said he was tired",
           {101, 52, 101, 52, 21},
           {},
           All({Lemma(1, "say"), Verb(3, 2)}),
           "He said he was tired"},
          {"He said he was tired",
           {101, 52, 101, 52, 21},
           {},
           All({Lemma(1, "say"), Verb(1, 2), Verb(3, 2),
                [](TKitUtterance& K) { K.U.WordAt(3).AddFeature(kFeatReportedClauseVerb); }}),
           "He said he was=1 tired"},
          // A conjunction after "that" opens another clause.
          {"He said that if he was tired",
           {101, 52, 91, 91, 101, 52, 21},
           {},
           All({Lemma(1, "say"), Verb(1, 2), Verb(5, 2)}),
           "He said that if he was tired"},
          {"wait until he comes",
           {31, 91, 101, 31},
           {{2, 2, 6}},
           Verb(3, 1),
           "wait until he comes=3"},
          // The linked verb of an auxiliary, not the auxiliary.
          {"wait until he does come",
           {31, 91, 101, 41, 31},
           {{2, 2, 6}},
           All({Verb(4, 1),
                [](TKitUtterance& K) {
                  // The pair of features ties "does" at 3 to "come" at 4. The tense is set on
                  // "come" alone, and the target form is expected there too.
                  K.U.WordAt(3).AddFeature(kFeatDoAuxiliary);
                  K.U.WordAt(4).AddFeature(kFeatDoVerb);
                }}),
           "wait until he does come=3"},
          {"wait until he has_come",
           {31, 91, 101, 31},
           {{2, 2, 6}},
           Verb(3, 1, 3),
           "wait until he has come"},
      });
}

// The negation leaves "think" and lands on the verb of the "that" clause, so N=1 moves from word 1
// to word 4. It stays where it is when there is no clause to take it, when the verb there is
// already negated, since one of the two would be lost, or when another conjunction follows "that".
TEST(MoveNegationFromThink, TheNegationGoesIntoTheReportedClause) {
  const auto negated = [](std::vector<int> Words) {
    return [Words](TKitUtterance& K) {
      for (int i : Words) K.U.WordAt(i).Negation = 1;
    };
  };
  RunKitPassCases(
      &TWypowiedzenieEn::MoveNegationFromThink, Chain,
      {
          {"I think that he comes",
           {101, 31, 91, 101, 31},
           {},
           negated({1}),
           "I/101 | think/31 | that/91 | he/101 | comes/31 N=1"},
          {"I think so", {101, 31, 99}, {}, negated({1}), "I/101 | think/31 N=1 | so/99"},
          {"I think that he does_not_come",
           {101, 31, 91, 101, 31},
           {},
           negated({1, 4}),
           "I/101 | think/31 N=1 | that/91 | he/101 | does not come/31 N=1"},
          {"I think that if he comes",
           {101, 31, 91, 91, 101, 31},
           {},
           negated({1}),
           "I/101 | think/31 N=1 | that/91 | if/91 | he/101 | comes/31"},
      });
}

// The forms, each with the text written before it in brackets when the pass
// wrote one.
std::string Commas(TKitUtterance& K) {
  std::string s;
  for (int i = 0; i < K.U.Words().WordCount(); ++i) {
    const TWypSlowoEn& w = K.U.WordAt(i);
    if (i > 0) s += ' ';
    // Text without a comma is not shown, so ordinary spacing before a word cannot upset the
    // comparison.
    if (w.TextBefore.find(',') != std::string::npos) s += "[" + w.TextBefore + "]";
    s += w.Form;
  }
  return s;
}

// A comma is expected before a relative or "that" which follows other words of the sentence. None
// is expected at the start, after "and", after a word with no output, before a relative that is
// itself silent, or before one marked as "which" after a quantifier. With "in RELAT1" the comma
// belongs to "in", since Polish keeps the preposition and its relative together.
TEST(InsertRelativeCommas, PolishSetsOffRelativesAndThat) {
  const auto translated = [](int I, std::string_view Sense) {
    // The rows with "who1" and "that4" supply a Polish sense for the word, while the RELAT1 rows
    // get their comma without one.
    return [I, Sense](TKitUtterance& K) { entest::AddSenseEntry(K, I, Sense); };
  };
  RunKitPassCases(
      &TWypowiedzenieEn::InsertRelativeCommas, Commas,
      {
          {"the house RELAT1 I saw", {80, 1, 101, 101, 52}, {}, {}, "the house [, ]RELAT1 I saw"},
          {"the man who1 came",
           {80, 1, 101, 52},
           {},
           translated(2, "który *8"_cp1250),
           "the man [, ]who1 came"},
          {"he said that4 it rains",
           {101, 52, 91, 101, 31},
           {},
           translated(2, "że"_cp1250),
           "he said [, ]that4 it rains"},
          // The comma goes before the preposition of the relative.
          {"the house in RELAT1 I live",
           {80, 1, 90, 101, 101, 31},
           {},
           {},
           "the house [, ]in RELAT1 I live"},
          {"RELAT1 I saw", {101, 101, 52}, {}, {}, "RELAT1 I saw"},
          {"the RELAT1 I saw",
           {80, 101, 101, 52},
           {},
           [](TKitUtterance& K) { K.U.WordAt(0).Output = 0; },
           "the RELAT1 I saw"},
          {"houses and RELAT1 I saw", {1, 91, 101, 101, 52}, {}, {}, "houses and RELAT1 I saw"},
          {"the house RELAT1 I saw",
           {80, 1, 101, 101, 52},
           {},
           [](TKitUtterance& K) { K.U.WordAt(2).AddFeature(kFeatWhichAfterQuantifier); },
           "the house RELAT1 I saw"},
          {"the house RELAT1 I saw",
           {80, 1, 101, 101, 52},
           {},
           [](TKitUtterance& K) { K.U.WordAt(2).Output = 0; },
           "the house RELAT1 I saw"},
      });
}

}  // namespace
}  // namespace zendra
