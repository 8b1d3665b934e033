// The late passes on kit utterances: the lexical rules (*there is*, *very
// much*, *continue to*, *it is ... who*), noun modifiers inside nominal
// groups, noun-dash-participle compounds, and "please", "all", titles and
// the surnames a paragraph remembers.
#include <gtest/gtest.h>

#include <algorithm>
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

using entest::ForcedTexts;
using entest::RunKitPassCases;
using entest::TKitUtterance;

// The words, a word without output in parentheses, nominal groups in braces
// with ":kind/case" after the closing one.
std::string Late(TKitUtterance& K) {
  // The picture is taken after the pass, so word order, group borders and silence are those the
  // pass left. For a group over "two cats" of kind 6 and case 0 it reads "{two cats}:6/0"; a word
  // outside any group adds only its form.
  std::string s;
  for (int i = 0; i < K.U.Words().WordCount(); ++i) {
    const TWypSlowoEn& w = K.U.WordAt(i);
    if (i > 0) s += ' ';
    if (K.U.InNounGroup(i) && K.U.IsGroupStart(i)) s += '{';
    // Either sign of silence is enough here: output off, or class 0. Chain is stricter and writes
    // "-out" only when the class is not 0, so a class 0 word shows in parentheses here but without
    // "-out" there.
    s += w.Output == 0 || w.ClassCode == 0 ? "(" + w.Form + ")" : w.Form;
    if (K.U.InNounGroup(i) && K.U.IsGroupEnd(i)) {
      const TCustomWypGrupa& g = K.U.WordAt(i).GetGroup();
      // Kind and case are read at the last word of the group, so a group that grew or whose words
      // changed places is still printed once, at its new end.
      s += "}:" + std::to_string(g.Kind) + "/" + std::to_string(g.Case);
    }
  }
  return s;
}

using TStep = std::function<void(TKitUtterance&)>;

// Joins several preparations into the single function a case can hold. They run in the order
// listed, so a later step sees and may overwrite what an earlier one set, as where EdMark goes
// from 1 to 2 after the compound step.
TStep All(std::vector<TStep> Steps) {
  // The vector is captured by copy because the returned step runs only when the case is reached,
  // long after the list it was built from has gone.
  return [Steps](TKitUtterance& K) {
    for (const TStep& step : Steps) step(K);
  };
}
TStep Lemma(int I, const char* L) {
  // Only the pointer is kept until the case runs, so L has to outlive the case table; the string
  // literals passed in this file do.
  return [I, L](TKitUtterance& K) { K.U.WordAt(I).Lemma = L; };
}
TStep Feature(int I, int F) {
  return [I, F](TKitUtterance& K) { K.U.WordAt(I).AddFeature(F); };
}
// Every word gets a dictionary entry, so that a rule can force a
// translation on it.
TStep Entries() {
  return [](TKitUtterance& K) {
    // AddSenseEntry picks the subrecord code from the part of speech the word has at that moment,
    // so a step that changes it belongs before this one. Each word gets the single sense "x", and
    // ForcedTexts stays silent about it until a rule sets kFeatForcedTranslation.
    for (int i = 0; i < K.U.Words().WordCount(); ++i) entest::AddSenseEntry(K, i);
  };
}
TStep Forced(std::string_view Texts) {
  // The expected text is copied into a string of its own, because the check runs after the table
  // is built and a view could outlive what it points to. An empty text asserts that no rule forced
  // anything.
  return [Expected = std::string(Texts)](TKitUtterance& K) { EXPECT_EQ(ForcedTexts(K), Expected); };
}

// Kind 6 after the pass marks the group taken as subject. In the first case "two cats" goes from
// kind 0 to 6, while "the garden" keeps its 4. The groups that stay at 0 show which forms do not
// qualify, though "there" may still fall silent before them.
TEST(ApplyLateLexicalRules, ThereIsMakesTheNounTheSubject) {
  RunKitPassCases(
      &TWypowiedzenieEn::ApplyLateLexicalRules, Late,
      {
          {"there are two cats in the garden",
           {99, 41, 2, 15, 90, 80, 1},
           {{2, 3, 0}, {5, 6, 4}},
           {},
           "(there) are {two cats}:6/0 in {the garden}:4/0"},
          // Negated, by "no" or by the operator's "not": "nie ma" / "nie
          // było" in the third person neuter, the group in the genitive.
          {"there is no milk",
           {99, 41, 80, 1},
           {{2, 3, 0}},
           Entries(),
           "(there) is {(no) milk}:6/2",
           Forced("is=mieć *5"_cp1250)},
          {"there were not cats in the garden",
           {99, 41, 0, 15, 90, 80, 1},
           {{3, 3, 0}, {5, 6, 4}},
           [](TKitUtterance& K) {
             K.U.WordAt(1).Negation = 2;
             // "not" is silent before the pass starts, having both class 0 and no output, so its
             // parentheses prove nothing about the rule. In the "no milk" case above nothing
             // silences "no" beforehand, and there the parentheses are the work of the pass.
             K.U.WordAt(2).Output = 0;
             // The group is plural on purpose: person 3 and gender 4 on the verb below then cannot
             // come from agreement with "cats".
             K.U.WordAt(3).GetGroup().Number = 2;
           },
           "(there) were (not) {cats}:6/2 in {the garden}:4/0",
           [](TKitUtterance& K) {
             EXPECT_EQ(K.U.WordAt(1).TargetPerson, 3);
             EXPECT_EQ(K.U.WordAt(1).SubjectGender, 4);
           }},
          {"there will be a cat",
           {99, 41, 41, 80, 1},
           {{3, 4, 0}},
           {},
           "(there) will be {a cat}:6/0"},
          {"there have not been cats",
           {99, 41, 99, 53, 15},
           {{4, 4, 0}},
           [](TKitUtterance& K) { K.U.WordAt(4).GetGroup().Number = 2; },
           "(there) have not been {cats}:6/0"},
          // A determiner other than "a" or "no", or a singular without one,
          // only loses "there".
          {"there is the cat", {99, 41, 80, 1}, {{2, 3, 0}}, {}, "(there) is {the cat}:0/0"},
          {"there is cat", {99, 41, 1}, {{2, 2, 0}}, {}, "(there) is {cat}:0/0"},
          {"there he sits", {99, 101, 31}, {{1, 1, 6}}, {}, "there {he}:6/0 sits"},
          // A "there" that begins a reported clause is left alone.
          {"there is a cat",
           {99, 41, 80, 1},
           {{2, 3, 0}},
           Feature(0, kFeatReportedClauseVerb),
           "there is {a cat}:0/0"},
      });
}

// Several cases form pairs. The two "it rains" differ only in the tense of the verb, and without
// it "it" keeps its output. "very much" becomes the one word "verymuch1" after a verb or its
// object, but stays two words before "money". In the last case the group covers only "painting" at
// first and grows to take in "English", which stood outside it. Positions in the checks are those
// after the pass.
TEST(ApplyLateLexicalRules, WordRules) {
  RunKitPassCases(
      &TWypowiedzenieEn::ApplyLateLexicalRules, Late,
      {
          {"cats , and dogs", {15, 255, 91, 15}, {}, {}, "cats (,) and dogs"},
          {"good enough", {21, 99}, {{0, 0, 17}}, {}, "enough {good}:17/0"},
          {"I like it very much", {101, 31, 101, 99, 99}, {}, {}, "I like it verymuch1"},
          {"I like very much the cat",
           {101, 31, 99, 99, 80, 1},
           {},
           {},
           "I like verymuch1 the cat"},
          {"very much money", {99, 99, 1}, {}, {}, "very much money"},
          {"near the house",
           {99, 80, 1},
           {{1, 2, 0}},
           {},
           "near {the house}:0/2",
           [](TKitUtterance& K) { EXPECT_EQ(K.U.WordAt(0).ClassCode, 90); }},
          {"not yet done", {99, 99, 53}, {}, {}, "yet not done"},
          {"this time he", {104, 1, 101}, {{0, 1, 0}}, {}, "{this time}:0/0 he"},
          {"the rich",
           {80, 21},
           {{0, 1, 11}},
           {},
           "{the rich}:11/0",
           [](TKitUtterance& K) { EXPECT_EQ(K.U.WordAt(0).GetGroup().Number, 2); }},
          {"I can hardly see",
           {101, 41, 99, 31},
           {},
           All({Feature(1, kFeatModalAuxiliary), Feature(3, kFeatModalVerb)}),
           "I hardly can see"},
          {"it rains",
           {101, 31},
           {{0, 0, 6}},
           All({Lemma(1, "rain"), [](TKitUtterance& K) { K.U.WordAt(1).Tense = 1; }}),
           "{(it)}:6/0 rains"},
          {"it rains", {101, 31}, {{0, 0, 6}}, Lemma(1, "rain"), "{it}:6/0 rains"},
          // The adjective goes behind the noun, inside the group.
          {"an English painting", {80, 21, 1}, {{0, 2, 0}}, {}, "{an painting English}:0/0"},
          {"English painting", {21, 1}, {{1, 1, 11}}, {}, "{painting English}:11/0"},
      });
}

TEST(ApplyLateLexicalRules, ForcedReadings) {
  const auto past = [](TKitUtterance& K) {
    TWypSlowoEn& w = K.U.WordAt(1);
    w.Lemma = "continue";
    // Tense, person and target verb form are set on "continued" alone; the case expects to find
    // all three on "work", the verb that carries the meaning once "continued" is turned into
    // "nadal".
    w.Tense = 2;
    w.PersonNumber = 3;
    w.TargetVerbForm = 2;
    // A value other than 2, so that "vt=2" on "work" in the expected picture shows the tense was
    // overwritten with that of "continued".
    K.U.WordAt(3).Tense = 11;
  };
  // Chain is the picture here because the verb values matter and the groups do not. The two "it1
  // is John" cases differ only in "came": with no verb after "who1" nothing is forced and "who1"
  // keeps its output.
  RunKitPassCases(&TWypowiedzenieEn::ApplyLateLexicalRules, entest::Chain,
                  {
                      {"He continued to work",
                       {101, 52, 90, 31},
                       {},
                       All({past, Entries()}),
                       "He/101 | continued/52 pn=3 vt=2 | to/90 | work/31 pn=3 vt=2",
                       [](TKitUtterance& K) {
                         EXPECT_EQ(ForcedTexts(K), "continued=nadal");
                         // Chain does not print the target verb form, so it needs a check of its
                         // own.
                         EXPECT_EQ(K.U.WordAt(3).TargetVerbForm, 2);
                       }},
                      {"he need not go",
                       {101, 41, 99, 31},
                       {},
                       All({[](TKitUtterance& K) { K.U.WordAt(1).Negation = 1; }, Entries()}),
                       "he/101 | need/41 N=1 | not/99 | go/31",
                       Forced("need=musieć *5"_cp1250)},
                      // "it is" + group + "who": "właśnie", the relative goes.
                      {"it1 is John who1 came",
                       {101, 41, 1, 101, 52},
                       {{2, 2, 0}},
                       Entries(),
                       "it1/101 | is/41 | John/1 | who1/101 -out | came/52",
                       Forced("is=właśnie"_cp1250)},
                      {"it1 is John who1",
                       {101, 41, 1, 101},
                       {{2, 2, 0}},
                       Entries(),
                       "it1/101 | is/41 | John/1 | who1/101",
                       Forced("")},
                      // Words marked to copy the values of the verb before them.
                      {"he went and saw",
                       {101, 52, 91, 52},
                       {},
                       All({[](TKitUtterance& K) {
                              // Only "went" is given values. The same "pn=3 vt=2" on "saw" must
                              // therefore come from the copy, which reaches back over "and" to the
                              // verb before it.
                              K.U.WordAt(1).Tense = 2;
                              K.U.WordAt(1).PersonNumber = 3;
                            },
                            Feature(3, kFeatCopiesTense), Feature(3, kFeatCopiesPerson)}),
                       "he/101 | went/52 pn=3 vt=2 | and/91 | saw/52 pn=3 vt=2"},
                  });
}

// Written out by hand because target numbers appear in none of the pictures. The two groups are
// words 0 to 2 and 4 to 6, with "and" between them, so one run covers a group that gets its number
// from its head word and one that already has a number.
TEST(ApplyLateLexicalRules, NumbersOfModifiersAndGroups) {
  TKitUtterance k("the school news and the cats teachers");
  k.Classes({80, 1, 15, 91, 80, 15, 15});
  entest::AddKitGroup(k.U.Words(), 0, 2, 0, 0);
  entest::AddKitGroup(k.U.Words(), 4, 6, 0, 11);
  // These lemmas differ from their forms, as those of ordinary plurals do. "news" is given none,
  // which is what sets it apart in the last two checks.
  k.U.WordAt(5).Lemma = "cat";
  k.U.WordAt(6).Lemma = "teacher";
  k.U.WordAt(4).GetGroup().Number = 2;
  k.U.ApplyLateLexicalRules();
  // A modifier noun is singular, a plural class plural; the head keeps its
  // own number.
  EXPECT_EQ(k.U.WordAt(1).TargetNumber, 1);
  EXPECT_EQ(k.U.WordAt(5).TargetNumber, 2);
  EXPECT_EQ(k.U.WordAt(2).TargetNumber, -1);
  // "news" (its lemma its form, no plural translation) is singular; the
  // other group takes its number.
  EXPECT_EQ(k.U.WordAt(0).GetGroup().TargetNumber, 1);
  EXPECT_EQ(k.U.WordAt(4).GetGroup().TargetNumber, 2);
}

// The underscore keeps "web_site" one token, so the group is words 0 to 2 and the verb is word 3.
// The phrase is remembered with a blank, without the article or the head "problem".
TEST(ApplyLateLexicalRules, SitePhrasesAndCopula) {
  TKitUtterance k("the web_site problem is that4");
  k.Classes({80, 1, 1, 41, 91});
  entest::AddKitGroup(k.U.Words(), 0, 2, 0, kKindS);
  // The form is "is", so the lemma has to be given for the verb to be known as "be".
  k.U.WordAt(3).Lemma = "be";
  k.U.ApplyLateLexicalRules();
  // ASSERT ends the test here when there is no owner; the next line would otherwise follow a null
  // pointer.
  ASSERT_NE(k.U.Owner, nullptr);
  EXPECT_EQ(k.U.Owner->SitePhrases, std::vector<std::string>{"web site"});
  EXPECT_TRUE(k.U.WordAt(3).HasFeature(kFeatCopula));
}

// The words and the target case of each (".." when it has none), "|"
// between them.
std::string TargetCases(TKitUtterance& K) {
  std::string s;
  for (int i = 0; i < K.U.Words().WordCount(); ++i) {
    const TWypSlowoEn& w = K.U.WordAt(i);
    if (i > 0) s += " | ";
    // A word whose target case is 0 or less prints as its bare form, so "the | teacher | school/2"
    // says that only "school" was given a case.
    s += w.Form + (w.TargetCase > 0 ? "/" + std::to_string(w.TargetCase) : "");
  }
  return s;
}

// Case and order are separate results: "school/2" may appear behind the head or still before it.
// "Oxford" and "Parliament" get the genitive without being marked as modifiers by the case, and
// both stay in front.
TEST(ArrangeNounModifiers, ModifiersTakeTheGenitiveAndFollowTheHead) {
  RunKitPassCases(&TWypowiedzenieEn::ArrangeNounModifiers, TargetCases,
                  {
                      {"the school teacher",
                       {80, 1, 1},
                       {{0, 2, 0}},
                       Feature(1, kFeatNounModifier),
                       "the | teacher | school/2",
                       [](TKitUtterance& K) {
                         // "school" was word 1 when it was marked and is word 2 now. The group
                         // must still end at word 2, since the move only changes the order inside
                         // it.
                         EXPECT_TRUE(K.U.WordAt(2).HasFeature(kFeatNounModifierMoved));
                         EXPECT_EQ(K.U.GroupEndOf(0), 2);
                       }},
                      // A possessive modifier takes its determiner and adjective along.
                      {"the old man's house",
                       {80, 21, 61, 1},
                       {{0, 3, 0}},
                       Feature(2, kFeatPossessiveModifier),
                       "house | the/2 | old/2 | man's/2",
                       [](TKitUtterance& K) {
                         // The head "house" has moved to the front, so "man's" is word 3 and word
                         // 2 is "old". The second check thus shows that the adjective takes the
                         // number of the possessive noun, not only its case.
                         EXPECT_TRUE(K.U.WordAt(3).HasFeature(kFeatPossessiveModifierMoved));
                         EXPECT_EQ(K.U.WordAt(2).TargetNumber, 1);
                       }},
                      // Quotes and slashes around a word keep the English order.
                      {"the school teacher",
                       {80, 1, 1},
                       {{0, 2, 0}},
                       All({Feature(1, kFeatNounModifier),
                            [](TKitUtterance& K) { K.U.WordAt(2).AddedBefore = "\""; }}),
                       "the | school/2 | teacher"},
                      {"the school teacher",
                       {80, 1, 1},
                       {{0, 2, 0}},
                       All({Feature(1, kFeatNounModifier),
                            [](TKitUtterance& K) { K.U.WordAt(1).AddedAfter = "/"; }}),
                       "the | school/2 | teacher"},
                      {"the Oxford street", {80, 1, 1}, {{0, 2, 0}}, {}, "the | Oxford/2 | street"},
                      // A capitalised name first in the group, before a lower-case
                      // head, may follow it; after an article it stays.
                      {"London bus",
                       {1, 1},
                       {{0, 1, 0}},
                       Feature(0, kFeatNounModifier),
                       "bus | London",
                       [](TKitUtterance& K) {
                         // "London" follows the head but prints without "/2": unlike "school", a
                         // moved capitalised name is given no target case, and the extra feature
                         // tells the two apart.
                         EXPECT_TRUE(K.U.WordAt(1).HasFeature(kFeatCapitalisedModifier));
                         EXPECT_TRUE(K.U.WordAt(1).HasFeature(kFeatNounModifierMoved));
                       }},
                      {"a London bus",
                       {80, 1, 1},
                       {{0, 2, 0}},
                       Feature(1, kFeatNounModifier),
                       "a | London | bus",
                       [](TKitUtterance& K) {
                         EXPECT_FALSE(K.U.WordAt(1).HasFeature(kFeatCapitalisedModifier));
                         // The modifier mark set by the preparation is taken away again, so the
                         // name is neither moved nor given a case.
                         EXPECT_FALSE(K.U.WordAt(1).HasFeature(kFeatNounModifier));
                       }},
                      {"Parliament building",
                       {1, 1},
                       {{0, 1, 0}},
                       [](TKitUtterance& K) { entest::AddSenseEntry(K, 0, "parlament *1"); },
                       "Parliament/2 | building"},
                      {"a ten percent rise",
                       {80, 2, 1, 1},
                       {{0, 3, 0}},
                       Feature(2, kFeatNounModifier),
                       "a | ten | percent/2 | rise"},
                      {"a fellow student",
                       {80, 1, 1},
                       {{0, 2, 0}},
                       All({Feature(1, kFeatNounModifier), Entries()}),
                       "a | fellow | student",
                       [](TKitUtterance& K) {
                         // "fellow" keeps its place and gets no case; the forced noun does the
                         // work instead. The Entries step is needed because a word without an
                         // entry has nothing to force a sense on.
                         EXPECT_EQ(ForcedTexts(K), "fellow=kolega *02");
                         EXPECT_TRUE(K.U.WordAt(1).HasFeature(kFeatNumberLeftOpen));
                       }},
                  });
}

TEST(ArrangeNounModifiers, WithoutReorderingTheCaseIsSetAllTheSame) {
  // Same words, group and mark as the first case of the table above, which gives "the | teacher |
  // school/2". Only the setting differs, and it has to be in the context the utterance is
  // constructed with.
  TKitUtterance k("the school teacher",
                  entest::MakeContext([](TTranslationSnapshot& S) { S.ZmieniajSzykEN = false; }));
  k.Classes({80, 1, 1});
  entest::AddKitGroup(k.U.Words(), 0, 2, 0, 0);
  k.U.WordAt(1).AddFeature(kFeatNounModifier);
  k.U.ArrangeNounModifiers();
  EXPECT_EQ(TargetCases(k), "the | school/2 | teacher");
}

TEST(ApplyDashParticiples, TheNounFollowsThePolishParticiple) {
  // Lays out noun, dash and participle as words 1 to 3 of one split compound, with the first and
  // last part marked. Each case in the table keeps its compound at these positions.
  const auto compound = [](TKitUtterance& K) {
    for (int i : {1, 2, 3}) K.U.WordAt(i).AddFeature(kFeatSplitPart);
    K.U.WordAt(1).AddFeature(kFeatFirstCompoundPart);
    K.U.WordAt(3).AddFeature(kFeatLastCompoundPart);
    // The value with which the participle reads as an adjective. The last case sets 2 instead, and
    // then nothing moves and nothing is forced.
    K.U.WordAt(3).EdMark = 1;
  };
  // The participle decides the case of the noun: "spiced" gives 5, "led" gives 4 along with a
  // forced text that ends in "przez". With "well", an adverb, before the dash, the words stay as
  // they are.
  RunKitPassCases(
      &TWypowiedzenieEn::ApplyDashParticiples, TargetCases,
      {
          {"a curry - spiced dish",
           {80, 1, 255, 51, 1},
           {},
           All({compound, Entries()}),
           "a | - | spiced | curry/5 | dish",
           [](TKitUtterance& K) {
             EXPECT_EQ(ForcedTexts(K), "spiced=przyprawiony *8");
             // The marks belong to the positions, not to the words. After the move word 1 is the
             // dash and word 3 is "curry", yet the first and last marks are still on 1 and 3, so
             // the compound keeps its borders.
             EXPECT_EQ(K.FeatureMarks(kFeatFirstCompoundPart), "0 1 0 0 0");
             EXPECT_EQ(K.FeatureMarks(kFeatLastCompoundPart), "0 0 0 1 0");
           }},
          {"a market - led plan",
           {80, 1, 255, 51, 1},
           {},
           All({compound, Entries()}),
           "a | - | led | market/4 | plan",
           Forced("led=prowadzony *8 przez")},
          {"a well - known plan",
           {80, 99, 255, 51, 1},
           {},
           All({compound, Entries()}),
           "a | well | - | known | plan",
           Forced("")},
          // The participle must read as an adjective.
          {"a curry - spiced dish",
           {80, 1, 255, 51, 1},
           {},
           All({compound, Entries(), [](TKitUtterance& K) { K.U.WordAt(3).EdMark = 2; }}),
           "a | curry | - | spiced | dish",
           Forced("")},
      });
}

// Late shows only output, order and groups, so features and added text are checked separately.
// "all" is forced to "cały" for "the day" but not when the group's target number is 2. The comma
// after "However" is silenced only at the start. "as well as" is one word, and its comma goes into
// the text before it.
TEST(ApplyPleaseAllTitles, PleaseAllHoweverAndJakRowniez) {
  RunKitPassCases(
      &TWypowiedzenieEn::ApplyPleaseAllTitles, Late,
      {
          {"please sit down",
           {99, 31, 99},
           {},
           [](TKitUtterance& K) { K.U.WordAt(1).Tense = 7; },
           "please sit down",
           [](TKitUtterance& K) {
             EXPECT_TRUE(K.U.WordAt(1).HasFeature(kFeatImperativeAfterPlease));
           }},
          {"please just sit",
           {99, 99, 31},
           {},
           [](TKitUtterance& K) { K.U.WordAt(2).Tense = 7; },
           "please just sit",
           [](TKitUtterance& K) {
             // The adverb "just" between "please" and the verb does not stop the mark from
             // reaching the verb.
             EXPECT_TRUE(K.U.WordAt(2).HasFeature(kFeatImperativeAfterPlease));
           }},
          {"sit down",
           {31, 99},
           {},
           [](TKitUtterance& K) { K.U.WordAt(0).Tense = 7; },
           "sit down",
           [](TKitUtterance& K) {
             // The verb has the same tense value 7 as in the two cases above, so it is "please"
             // that brings the mark.
             EXPECT_FALSE(K.U.WordAt(0).HasFeature(kFeatImperativeAfterPlease));
           }},
          {"all the day",
           {80, 80, 1},
           {{0, 2, 0}},
           Entries(),
           "{all the day}:0/0",
           Forced("all=cały *8"_cp1250)},
          {"all the days",
           {80, 80, 15},
           {{0, 2, 0}},
           All({Entries(), [](TKitUtterance& K) { K.U.WordAt(0).GetGroup().TargetNumber = 2; }}),
           "{all the days}:0/0",
           Forced("")},
          {"However , he left",
           {99, 255, 101, 52},
           {},
           [](TKitUtterance& K) { K.U.WordAt(0).CapitalFlag = 1; },
           "However (,) he left"},
          {"he left , however", {101, 52, 255, 99}, {}, {}, "he left , however"},
          {"cats as_well_as dogs",
           {15, 91, 15},
           {},
           [](TKitUtterance& K) { entest::AddSenseEntry(K, 1, "jak również"_cp1250); },
           "cats as well as dogs",
           [](TKitUtterance& K) { EXPECT_EQ(K.U.WordAt(1).TextBefore, ", "); }},
      });
}

TEST(ApplyPleaseAllTitles, AnAdverbMarkedAsPrepositionReadsAsOne) {
  TKitUtterance k("he went in");
  k.Classes({101, 52});
  // The class list covers only the first two words; "in" gets its class from these readings. 90 is
  // listed second and with the lower figure, 40 against 50, so without the mark below nothing
  // would favour it.
  k.Readings(2, {{99, 50}, {90, 40}});
  k.U.WordAt(2).AddFeature(kFeatAdverbReading);
  k.U.ApplyPleaseAllTitles();
  EXPECT_EQ(k.U.WordAt(2).ClassCode, 90);
}

TEST(ApplyPleaseAllTitles, ASurnameAfterATitleIsKnownInTheParagraph) {
  TKitUtterance first("Mr Smith came");
  first.U.WordAt(1).AddFeature(kFeatSurname);
  // Has to run before the second utterance: this call puts "Smith" on the list of the owner, which
  // all three utterances share.
  first.U.ApplyPleaseAllTitles();
  ASSERT_NE(first.U.Owner, nullptr);
  EXPECT_EQ(first.U.Owner->Surnames, std::vector<std::string>{"Smith"});

  // A later sentence of the same paragraph, where the word was found as
  // "smith" only after capitalising it.
  TWypowiedzenieEn second(first.U.Owner);
  entest::AddKitWords(second.Words(), "smith left");
  // Lets the lower-case "smith" match the remembered "Smith". The third utterance has the matching
  // spelling but not this mark, and gets no text.
  second.WordAt(0).FoundCapitalized = 1;
  second.ApplyPleaseAllTitles();
  // The note shows the remembered spelling, not the form in the sentence, and begins with a blank
  // because it is attached directly behind the word.
  EXPECT_EQ(second.WordAt(0).TextAfter, " {Smith (nazwisko)}");
  // Recognising a known surname must not add it to the list a second time.
  EXPECT_EQ(first.U.Owner->Surnames.size(), 1u);

  // Only a word found capitalised is taken for the surname.
  TWypowiedzenieEn third(first.U.Owner);
  entest::AddKitWords(third.Words(), "Smith left");
  third.ApplyPleaseAllTitles();
  EXPECT_EQ(third.WordAt(0).TextAfter, "");
}

}  // namespace
}  // namespace zendra
