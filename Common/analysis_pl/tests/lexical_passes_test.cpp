#include <gtest/gtest.h>

#include <string>

#include "foundation/text_literal.h"
#include "kit_utterance.h"
#include "utterance/feature_catalogue.h"

namespace zendra {
namespace {

using pltest::TKitUtterance;

constexpr int kNoun = 1;
constexpr int kFeatPerfect = 27;

// Tests over the fixture dictionary of the lexical passes.
class PolishLexicalPasses : public testing::Test {
 protected:
  pltest::TFixtureDictionaries Dictionaries{"lexical"};
  void SetUp() override { ASSERT_TRUE(Dictionaries.Problems.empty()); }
};

TEST_F(PolishLexicalPasses, ContractedPronounsBecomePrepositionAndNiego) {
  struct Row {
    std::string_view Text;
    std::string_view Words;
    std::string_view Upper;  // per word: found upper case
  };
  // The look-up keeps a form's letter case in its found-case flags.
  const Row rows[] = {
      {"idę doń"_cp1250, "idę|do|niego"_cp1250, "000"},
      {"weń zeń"_cp1250, "w|niego|z|niego", "0000"},
      {"DOŃ"_cp1250, "do|niego", "11"},
      {"dom", "dom", "0"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.Text);
    TKitUtterance k(TKitUtterance::TTokens{}, row.Text);
    k.U.ExpandContractedPronouns();
    EXPECT_EQ(k.Words(), row.Words);
    std::string upper;
    for (int i = 0; i < k.U.Words().WordCount(); ++i)
      upper += k.U.WordAt(i).FoundUpperCase ? '1' : '0';
    EXPECT_EQ(upper, row.Upper);
  }
  // A capital goes to the preposition only.
  TKitUtterance k(TKitUtterance::TTokens{}, "Doń"_cp1250);
  k.U.ExpandContractedPronouns();
  EXPECT_EQ(k.U.WordAt(0).ContractedForm, "Doń"_cp1250);
  EXPECT_EQ(k.U.WordAt(0).PartOfSpeech, kPosPreposition);
  EXPECT_EQ(k.U.WordAt(0).CapitalFlag, 1);
  EXPECT_EQ(k.U.WordAt(1).CapitalFlag, 0);
  EXPECT_EQ(k.U.WordAt(1).FoundCapitalized, 0);
  EXPECT_EQ(k.U.WordAt(1).Form, "niego");
  EXPECT_EQ(k.U.WordAt(1).PartOfSpeech, kPosPronoun);
}

TEST_F(PolishLexicalPasses, UnknownCapitalisedWordsAreTriedInLowerCase) {
  // Words the token look-up left without readings.
  TKitUtterance k("dom Zielony Biegać Xyz"_cp1250);
  k.U.LowerCaseUnknownWords();
  // An adjective in lower case: its readings serve the analysis, its text
  // is output as written.
  const TWypSlowoPl& green = k.U.WordAt(1);
  EXPECT_EQ(green.Form, "Zielony");
  ASSERT_GT(green.Meanings.Count(), 0);
  EXPECT_EQ(green.Meanings.Get(0).PartOfSpeech, kPosAdjective);
  EXPECT_EQ(k.FeatureMarks(kFeatKeepAsWritten), "0 1 0 0");
  EXPECT_EQ(k.FeatureMarks(kFeatUntranslatable), "0 1 0 0");
  // Only a verb in lower case: read as written again, not kept untranslated.
  EXPECT_EQ(k.U.WordAt(2).Form.substr(1), "iegać"_cp1250);
  EXPECT_FALSE(k.U.WordAt(2).Meanings.HasClass(TWordClassSet::Range(77, 99)));
  EXPECT_EQ(k.U.WordAt(3).Form, "Xyz");
  EXPECT_EQ(k.U.WordAt(3).Meanings.Count(), 0);
  // The lower-case word keeps its capital.
  EXPECT_EQ(k.U.WordAt(0).Form, "dom");
}

TEST_F(PolishLexicalPasses, MultiWordEntriesAreJoinedWhenTheMainDictionaryConfirmsThem) {
  TKitUtterance k(TKitUtterance::TTokens{}, "Mam na imię Jan"_cp1250);
  k.U.ChooseWordReadings();
  k.U.JoinMultiWordEntries();
  EXPECT_EQ(k.Words(), "mam na imię|Jan"_cp1250);
  EXPECT_EQ(k.U.WordAt(0).Lemma, "mieć na imię"_cp1250);
  EXPECT_EQ(k.U.WordAt(0).ClassCode, 101);
  EXPECT_EQ(k.U.WordAt(0).Meanings.Get(0).ClassCode, 101);
  // "mieć za" is an entry that no phrase may become.
  TKitUtterance za(TKitUtterance::TTokens{}, "mieć za"_cp1250);
  za.U.ChooseWordReadings();
  za.U.JoinMultiWordEntries();
  EXPECT_EQ(za.Words(), "mieć|za"_cp1250);
  // A clitic after the verb stays out of the phrase and in the list.
  TKitUtterance clitic(TKitUtterance::TTokens{}, "dać mu spokój"_cp1250);
  clitic.U.ChooseWordReadings();
  clitic.U.JoinMultiWordEntries();
  EXPECT_EQ(clitic.Words(), "dać spokój|mu"_cp1250);
  EXPECT_EQ(clitic.U.WordAt(0).Lemma, "dać spokój"_cp1250);
  // An entry shorter than the words: the rest stays.
  TKitUtterance short_(TKitUtterance::TTokens{}, "mieć na"_cp1250);
  short_.U.ChooseWordReadings();
  short_.U.JoinMultiWordEntries();
  EXPECT_EQ(short_.Words(), "mieć|na"_cp1250);
}

TEST(PolishLexicalFixes, NumeralsNimAndKolo) {
  TKitUtterance k("kilka wielu dwoma , nim przyszedł koło Ani"_cp1250);
  k.Classes({-1, -1, -1, -1, -1, 114});
  k.Readings(6, {{211, 50}, {181, 50}, {14, 50}});
  k.U.RunLexicalFixes();
  EXPECT_EQ(k.U.WordAt(0).ClassCode, 65);
  EXPECT_EQ(k.U.WordAt(1).ClassCode, 66);
  EXPECT_EQ(k.U.WordAt(2).ClassCode, 67);
  EXPECT_EQ(k.U.WordAt(4).Form, "nim2");
  EXPECT_EQ(k.U.WordAt(6).ClassCode, 14);
  // "Ani" after the first word stays.
  EXPECT_EQ(k.U.WordAt(7).Form, "Ani");
  // A first "Ani" is the particle with the sentence capital.
  TKitUtterance first("Ani nim"_cp1250);
  first.U.RunLexicalFixes();
  EXPECT_EQ(first.U.WordAt(0).Form, "ani");
  EXPECT_EQ(first.U.WordAt(0).CapitalFlag, 1);
  EXPECT_EQ(first.U.WordAt(1).Form, "nim");  // no comma before it
}

TEST(PolishModifiersAndIdioms, ModifierMarksAndGroupFlags) {
  // A possessive outside a group before a word of another class; the
  // adjectives after the noun of a group.
  TKitUtterance k("mój dom dom duży duży dom"_cp1250);
  k.Classes({84, kNoun, kNoun, 81, 81, kNoun}).Lemma(0, "mój"_cp1250);
  k.Group(2, 3, 0).Group(4, 5, 0);
  k.U.MarkModifiersAndIdioms();
  EXPECT_EQ(k.FeatureMarks(66), "1 0 0 0 0 0");
  EXPECT_EQ(k.FeatureMarks(164), "0 0 0 1 0 0");

  // A subject pronoun of "mieć na imię" goes silent; the verb before its
  // subject gets both flags.
  TKitUtterance name("ja mam_na_imię śpi kot"_cp1250);
  name.Classes({210, 101, 103, kNoun}).Lemma(1, "mieć na imię"_cp1250);
  pltest::AddKitReading(name.U.WordAt(1), "mieć na imię_#5 be called"_cp1250, 101);
  name.Group(0, 0, 0, "", 6, 3).Group(1, 1, 1);
  name.U.WordAt(2).AddFeature(kFeatClauseStart);
  name.Group(2, 2, 1).Group(3, 3, 0, "", 6);
  name.U.MarkModifiersAndIdioms();
  EXPECT_EQ(name.U.WordAt(0).Output, 0);
  EXPECT_TRUE(name.U.HasFeature(1, kFeatForcedTranslation));
  EXPECT_EQ(name.GroupOf(1).Gender, 3);
  EXPECT_TRUE(name.GroupOf(1).HasFlag(38));
  EXPECT_FALSE(name.GroupOf(1).HasFlag(41));
  EXPECT_TRUE(name.GroupOf(2).HasFlag(38));
  EXPECT_TRUE(name.GroupOf(2).HasFlag(41));
}

TEST(PolishTimeExpressions, OdBeforeAPeriodIsForOrSince) {
  struct Row {
    std::string_view Text;
    std::string_view Lemma;  // of the last word, the group's noun
    int Number;
    bool NumberBefore;  // the word before the noun is a number
    std::string_view Fixed;
  };
  // How long: "for a year"; since when: "since that year".
  const Row rows[] = {
      {"mieszka od lat", "lata", 2, false, "for"},
      {"mieszka od roku", "rok", 1, false, "for"},
      {"mieszka od 5 lat", "lata", 2, true, "for"},
      {"mieszka od tego roku", "rok", 1, false, "since"},
      {"mieszka od domu", "dom", 1, false, ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.Text);
    TKitUtterance k(row.Text);
    const int noun = k.U.Words().WordCount() - 1;
    k.Classes({103, 211}).Lemma(noun, row.Lemma);
    k.U.WordAt(noun).SetClass(kNoun);
    if (row.NumberBefore) k.Features(2, {kFeatNumber});
    k.Group(0, 0, 1).Group(2, noun, 0);
    k.GroupOf(2).Number = row.Number;
    k.GroupOf(0).VerbForm = 1;
    k.U.AdjustTimeExpressions();
    EXPECT_EQ(k.U.WordAt(1).FixedText, row.Fixed);
    // The present verb before it becomes a perfect.
    EXPECT_EQ(k.U.HasFeature(0, kFeatPerfect), !row.Fixed.empty());
  }
}

TEST(PolishTimeExpressions, ThatClauseAfterAPastVerbMovesIntoThePast) {
  struct Row {
    int VerbForm;  // of the "że" clause's verb group
    int Expected;
    bool Perfect;
  };
  const Row rows[] = {{1, 2, false}, {21, 22, false}, {3, 4, false}, {2, 2, true}, {5, 5, false}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.VerbForm);
    TKitUtterance k("powiedział , że jest"_cp1250);
    k.Classes({114, -1, 212, 103}).Features(2, {kFeatClauseStart});
    k.Group(0, 0, 1).Group(3, 3, 1);
    k.GroupOf(0).VerbForm = 2;
    k.GroupOf(3).VerbForm = row.VerbForm;
    k.U.AdjustTimeExpressions();
    EXPECT_EQ(k.GroupOf(3).VerbForm, row.Expected);
    EXPECT_EQ(k.U.HasFeature(3, kFeatPerfect), row.Perfect);
  }
}

TEST(PolishTimeExpressions, RokAfterAYearMovesBeforeIt) {
  TKitUtterance k("w 2005 roku rok 2005 roku"_cp1250);
  k.Features(1, {kFeatDate, kFeatYear}).Features(4, {kFeatDate, kFeatYear});
  k.Group(4, 4, 0);
  k.U.AdjustTimeExpressions();
  // After "w" the year word goes silent; elsewhere it goes before the number
  // and into its group.
  EXPECT_EQ(k.U.WordAt(2).Output, 0);
  EXPECT_EQ(k.Words(), "w|2005|roku|rok|roku|2005"_cp1250);
  EXPECT_EQ(k.Groups(), "{4-5 }");
  EXPECT_TRUE(k.GroupOf(5).YearMoved);
}

}  // namespace
}  // namespace zendra
