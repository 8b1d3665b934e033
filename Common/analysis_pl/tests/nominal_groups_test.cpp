/*
 * Checks how modifiers and nouns are joined into groups by common cases, and how prepositions,
 * numerals and neighbouring groups then settle those cases. The first tests cover the agreement
 * helpers, the next ones BuildNominalGroups, and the rest ResolvePrepositions,
 * JoinAdjectiveNounTerms, ApplyNumeralGovernment and MarkAgoGroups. These later passes work on
 * groups that already exist, so their tests set them by hand with Group(). The two parts of the
 * numeral test that share an utterance run in order, because the "ago" pass needs the group the
 * numeral pass has joined.
 */
#include <gtest/gtest.h>

#include <string>

#include "foundation/text_literal.h"
#include "kit_utterance.h"
#include "utterance/feature_catalogue.h"

namespace zendra {
namespace {

using pltest::TKitUtterance;

constexpr int kNoun = 1;
constexpr int kNominative = 81;  // adjective forms of "17"/"147"
constexpr int kAdverb = 218;
constexpr int kConjunction = 212;
constexpr int kPreposition = 211;

// A known form such as "dwaj" decides by itself; otherwise the class does. The gender then narrows
// the result: class 84 gives "2" for an inanimate noun but "24" for a masculine personal one,
// whose accusative equals its genitive.
TEST(PolishAgreement, ModifierCases) {
  struct Row {
    std::string_view Form;
    // Gender 255 stands for an open gender: "dwaj" still gives "A" with it, though it gives
    // nothing for the feminine 3.
    int Gender, Class;
    std::string_view Expected;
  };
  const Row rows[] = {
      {"dwaj", 0, -1, "A"},          {"dwaj", 3, -1, ""},          {"dwaj", 255, -1, "A"},
      {"x", 1, 84, "2"},             {"x", 0, 84, "24"},           {"x", 3, 88, "C"},
      {"x", 2, 88, "56C"},           {"dwóch"_cp1250, 3, -1, "BF"}, {"dwóch"_cp1250, 0, -1, "ABDF"},
      {"x", 255, 92, "147A"},        {"x", 255, 83, "147AD"},      {"x", 4, 200, ""},
      {"Dwaj", 0, -1, ""},  // forms are compared exactly
  };
  TKitUtterance k("x");
  for (const Row& row : rows)
    EXPECT_EQ(k.U.ModifierCases(0, row.Form, row.Gender, row.Class), row.Expected)
        << row.Form << " " << row.Gender << " " << row.Class;
}

// The result is what the modifier's cases for the noun's gender have in common with the noun's
// own. "duży" offers "147" and "dom" has "14", which leaves "14"; "dwaj" gives no case for gender
// 2, so "dwaj koty" has none.
TEST(PolishAgreement, AgreeingCases) {
  struct Row {
    std::string_view Text;  // modifier, noun
    int ModifierClass;
    std::string_view NounCases, NounGenders;
    std::string_view Expected;
  };
  const Row rows[] = {
      {"dwiema kobietami", -1, "E", "3", "E"},
      {"dwaj panowie", -1, "A7", "0", "A"},
      {"dwaj koty", -1, "AD7", "2", ""},
      {"trzy koty", -1, "AD7", "2", "AD"},
      {"duży dom"_cp1250, kNominative, "14", "1", "14"},
      {"duży kot"_cp1250, kNominative, "1", "2", "1"},
      {"duża kot"_cp1250, 82, "1", "2", ""},
  };
  for (const Row& row : rows) {
    TKitUtterance k(row.Text);
    k.Classes({row.ModifierClass, kNoun}).Word(1, row.NounCases, row.NounGenders);
    EXPECT_EQ(k.U.AgreeingCases(1, 0, 1), row.Expected) << row.Text;
  }
}

TEST(PolishAgreement, CapitalisedPanstwoIsRetriedAsTheNeuterNoun) {
  TKitUtterance k("tego Państwa"_cp1250);
  k.Classes({84, kNoun}).Word(1, "BD", "0", 2).Lemma(1, "państwo"_cp1250);
  // As after the look-up, the form is in lower case and only the flag still tells of the capital.
  k.U.WordAt(1).Form = "państwa"_cp1250;
  k.U.WordAt(1).CapitalFlag = 1;
  // "tego" shares no case with the plural "BD". Read as the neuter noun, "państwa" is a genitive
  // singular, and that agrees.
  EXPECT_EQ(k.U.AgreeingCases(1, 0, 1), "2");
  // The call does more than answer: a successful retry rewrites the cases and gender of the noun
  // itself.
  EXPECT_EQ(k.U.WordAt(1).CaseCodes, "2");
  EXPECT_EQ(k.U.WordAt(1).Gender, 4);
  // Not capitalised: no retry.
  TKitUtterance plain("tego państwa"_cp1250);
  plain.Classes({84, kNoun}).Word(1, "BD", "0", 2);
  EXPECT_EQ(plain.U.AgreeingCases(1, 0, 1), "");
  EXPECT_EQ(plain.U.WordAt(1).CaseCodes, "BD");
}

// A kit utterance of adjectives (class 81, "17"/"147"), nouns, adverbs and
// conjunctions as the morphology passes leave them.
void SetNominal(TKitUtterance& k) {
  for (int i = 0; i < k.U.Words().WordCount(); ++i) {
    // Words are sorted by spelling alone: any form in "y" becomes an adjective, and "ten" has to
    // be named since it lacks that ending. A noun ending in "y" would therefore be misread, so new
    // rows must avoid one.
    const std::string& form = k.U.WordAt(i).Form;
    TWypSlowoPl& word = k.U.WordAt(i);
    if (form == "i") {
      word.SetClass(kConjunction);
    } else if (form == "bardzo" || form == "też"_cp1250) {
      word.SetClass(kAdverb);
    } else if (form.ends_with("y") || form == "ten") {
      word.SetClass(kNominative);
    } else {
      // "dom" inanimate, "kot" animate, "człowiek" masculine personal.
      word.SetClass(kNoun);
      const bool kot = form == "kot";
      k.Word(i, kot ? "1" : "14", kot ? "2" : form.starts_with("cz") ? "0" : "1", 1);
    }
  }
}

// A second adjective after a finished noun opens a new group, as in "duży dom mały kot".
// "człowiek" enters with "14" but its group keeps "1", because the adjective's accusative "4" fits
// only inanimate nouns. "bardzo" is drawn into the group of its adjective; "też" is left outside.
TEST(PolishNominalGroups, GroupsGrowWhileTheirWordsAgree) {
  struct Row {
    std::string_view Text;
    std::string_view Groups;
  };
  const Row rows[] = {
      {"ten duży dom"_cp1250, "{0-2 14}"},
      {"dom duży"_cp1250, "{0-1 14}"},
      {"duży dom mały kot"_cp1250, "{0-1 14} {2-3 1}"},
      {"dobry i mądry człowiek"_cp1250, "{0-3 1}"},
      {"bardzo duży dom"_cp1250, "{0-2 14}"},
      {"też duży dom"_cp1250, "{1-2 14}"},
      {"dom kot"_cp1250, "{0-0 14} {1-1 1}"},
      {"duży"_cp1250, "{0-0 147}"},
  };
  for (const Row& row : rows) {
    TKitUtterance k(row.Text);
    SetNominal(k);
    k.U.BuildNominalGroups();
    EXPECT_EQ(k.Groups(), row.Groups) << row.Text;
  }
  TKitUtterance k("ten duży dom"_cp1250);
  SetNominal(k);
  k.U.BuildNominalGroups();
  // The noun is the head, not the first word of the group.
  EXPECT_TRUE(k.U.HasFeature(2, kFeatGroupHead));
  EXPECT_TRUE(k.GroupOf(0).HasFlag(3));
  EXPECT_TRUE(k.GroupOf(0).HasFlag(5));
}

TEST(PolishNominalGroups, QuantityWordTakesAGenitivePlural) {
  TKitUtterance k("dużo ludzi"_cp1250);
  k.Classes({kAdverb, kNoun}).Word(1, "BD", "0", 2);
  k.U.BuildNominalGroups();
  // The noun alone has "BD". The group gains the nominative "A", since a quantity phrase can be a
  // subject while its noun stays in the genitive.
  EXPECT_EQ(k.Groups(), "{0-1 ABD}");
  EXPECT_EQ(k.GroupOf(0).Number, 2);
  EXPECT_TRUE(k.GroupOf(0).HasFlag(9));
}

TEST(PolishNominalGroups, YearNumberTakesItsRokWord) {
  TKitUtterance k("2005 r. był"_cp1250);
  k.Classes({241, -1, 114}).Features(0, {kFeatNumber, kFeatDigitsOnly});
  k.U.BuildNominalGroups();
  // The year group has no case codes, hence the blank before the brace. Its head is "r." rather
  // than the number.
  EXPECT_EQ(k.Groups(), "{0-1 } <2-2>");
  EXPECT_TRUE(k.U.HasFeature(1, kFeatGroupHead));
}

// The auxiliary and the past form must match in person and number: "będzie" goes with the neuter
// 116, "będę" does not, and the plural "będą" refuses the singular 114. An infinitive, class 100,
// goes with "będą" as well, while "jest" is no future auxiliary.
TEST(PolishNominalGroups, FutureAuxiliaryPairs) {
  EXPECT_TRUE(IsFutureAuxiliaryPair("będzie"_cp1250, 116));
  EXPECT_FALSE(IsFutureAuxiliaryPair("będę"_cp1250, 116));
  EXPECT_FALSE(IsFutureAuxiliaryPair("będą"_cp1250, 114));
  EXPECT_TRUE(IsFutureAuxiliaryPair("będą"_cp1250, 100));
  EXPECT_FALSE(IsFutureAuxiliaryPair("jest", 100));
}

TEST(PolishNominalGroups, FutureAuxiliaryJoinsItsVerb) {
  TKitUtterance k("będę robił"_cp1250);
  k.Classes({136}).Readings(1, {{114, 50}, {1, 40}});
  k.U.BuildNominalGroups();
  EXPECT_EQ(k.Groups(), "<0-1>");
  // The verb takes over class 136 from "będę", on the word and on its verb reading, because the
  // auxiliary is emptied below and could no longer tell the person. The noun reading keeps its
  // class.
  EXPECT_EQ(k.U.WordAt(1).ClassCode, 136);
  EXPECT_EQ(k.U.WordAt(1).Meanings.Get(0).ClassCode, 136);
  EXPECT_EQ(k.U.WordAt(1).Meanings.Get(1).ClassCode, 1);
  EXPECT_TRUE(k.U.HasFeature(1, 17));
  EXPECT_EQ(k.U.WordAt(0).ClassCode, 0);
  EXPECT_EQ(k.U.WordAt(0).Output, 0);
  // A verb of another person keeps its class.
  TKitUtterance other("będę robili"_cp1250);
  // 121 is a plural past form and cannot follow the singular "będę", so the auxiliary also stays
  // in the output.
  other.Classes({136, 121});
  other.U.BuildNominalGroups();
  EXPECT_EQ(other.U.WordAt(1).ClassCode, 121);
  EXPECT_NE(other.U.WordAt(0).Output, 0);
}

// Tests with the sense headwords of the prepositions and one adjective-noun
// term in the main dictionary.
class PolishGroupsFixture : public testing::Test {
 protected:
  pltest::TFixtureDictionaries Dictionaries{"groups"};
  void SetUp() override { ASSERT_TRUE(Dictionaries.Problems.empty()); }
};

// The sense shows as a numbered headword that replaces both form and lemma. The group after the
// preposition selects it: "w" before "236" is "w1", before "14" it is "w2".
TEST_F(PolishGroupsFixture, PrepositionSenseByTheCaseOfTheGroup) {
  struct Row {
    std::string_view Text;
    std::string_view Cases;
    std::string_view Sense;
  };
  const Row rows[] = {
      {"o kocie", "6", "o1"},   {"o kota", "24", "o2"}, {"o panie", "7", "o3"},
      {"z bratem", "5", "z1"},  {"z domu", "2", "z2"},  {"za domem", "5", "za1"},
      {"za dom", "14", "za3"},  {"w domu", "236", "w1"}, {"w dom", "14", "w2"},
      {"przed domem", "5", "przed1"},
  };
  for (const Row& row : rows) {
    TKitUtterance k(row.Text);
    k.Classes({kPreposition, kNoun}).Group(1, 1, 0, row.Cases);
    k.U.ResolvePrepositions();
    EXPECT_EQ(k.U.WordAt(0).Form, row.Sense) << row.Text;
    EXPECT_EQ(k.U.WordAt(0).Lemma, row.Sense) << row.Text;
    // A headword without readings would mean that the new form was set but not looked up.
    EXPECT_GT(k.U.WordAt(0).Meanings.Count(), 0) << row.Text;
  }
  // No case fits: the first sense, with the cases it may govern.
  TKitUtterance k("w domu");
  // The dative "3" is a case that no sense of "w" takes.
  k.Classes({kPreposition, kNoun}).Group(1, 1, 0, "3");
  k.U.ResolvePrepositions();
  EXPECT_EQ(k.U.WordAt(0).Form, "w1");
  EXPECT_EQ(k.U.WordAt(0).CaseCodes, "46DF");
}

// This test opens no dictionary on purpose. "14" asks for "w2", as in the rows above, but the
// look-up finds nothing, and the visible text must not turn into the bare headword.
TEST(PolishPrepositions, MissingSenseLeavesThePrepositionItsText) {
  TKitUtterance k("w domu");
  k.Classes({kPreposition, kNoun}).Group(1, 1, 0, "14");
  k.U.ResolvePrepositions();
  EXPECT_EQ(pltest::Text(k.U.Words()), "w domu");
  EXPECT_EQ(k.U.WordAt(0).Meanings.Count(), 0);
}

TEST_F(PolishGroupsFixture, AdjectiveAndNounReadAsOneTerm) {
  TKitUtterance k("czerwony kapturek idzie");
  k.Classes({kNominative, kNoun, 103}).Word(1, "1", "1", 1).Group(0, 1, 0, "1");
  k.U.JoinAdjectiveNounTerms();
  // Two words become one, so later indices move down by one and the group shrinks from 0-1 to 0-0.
  EXPECT_EQ(k.Words(), "czerwony kapturek|idzie");
  EXPECT_EQ(k.U.WordAt(0).Lemma, "czerwony kapturek");
  EXPECT_EQ(k.U.WordAt(0).ClassCode, kNoun);
  EXPECT_EQ(k.Groups(), "{0-0 1}");
  // Not a term of the dictionary: both words stay.
  TKitUtterance other("zielony kapturek");
  other.Classes({kNominative, kNoun}).Word(1, "1", "1", 1).Group(0, 1, 0, "1");
  other.U.JoinAdjectiveNounTerms();
  EXPECT_EQ(other.Words(), "zielony|kapturek");
}

TEST(PolishPrepositions, DatesAndSurnamesJoinTheirGroups) {
  TKitUtterance date("5 maja 2005");
  date.Classes({241, kNoun, 241})
      .Features(0, {kFeatNumber})
      .Features(1, {24})
      .Features(2, {kFeatNumber, kFeatYear})
      .Group(0, 0, 0, "ABCDEF")
      .Group(1, 1, 0, "2")
      .Group(2, 2, 0, "ABCDEF");
  date.U.ResolvePrepositions();
  // The month's genitive "2" is kept for the whole date; the cases of the two numbers, "ABCDEF",
  // are dropped.
  EXPECT_EQ(date.Groups(), "{0-2 2}");

  TKitUtterance name("Jan Kowalski");
  name.Classes({kNoun, kNominative}).Features(0, {kFeatGivenName}).Lemma(1, "kowalski");
  name.Group(0, 0, 0, "1").Group(1, 1, 0, "17");
  name.U.ResolvePrepositions();
  // "1" of the given name and "17" of the surname have only the nominative in common.
  EXPECT_EQ(name.Groups(), "{0-1 1}");
  // The fixed text keeps the capital, which the lemma "kowalski" has lost.
  EXPECT_EQ(name.U.WordAt(1).FixedText, "Kowalski");
  EXPECT_TRUE(name.U.HasFeature(1, kFeatSurname));
}

TEST(PolishPrepositions, UngovernedGroupsNarrowTheirCases) {
  struct Row {
    std::string_view Text;  // the group is the last word
    std::string_view Cases, Expected;
  };
  const Row rows[] = {
      {"x domy", "AD2", "ADX"},       {"x domów"_cp1250, "BD", "D"},
      {"dużo domów"_cp1250, "BD", "B"}, {"x dom", "24", "4"},
      {"dzięki pomocy"_cp1250, "236", "3"},
  };
  for (const Row& row : rows) {
    TKitUtterance k(row.Text);
    // Word 0 is a conjunction here, so no preposition governs the group. Its form may still
    // matter: "BD" becomes "B" after "dużo" but "D" after "x".
    k.Classes({kConjunction, kNoun}).Group(1, 1, 0, row.Cases);
    k.U.ResolvePrepositions();
    EXPECT_EQ(k.GroupOf(1).CaseCodes, row.Expected) << row.Text;
  }
  // An adjective after a comma agrees with the noun before it.
  TKitUtterance comma("dom , stary");
  comma.Classes({kNoun, -1, kNominative}).Word(0, "14", "1");
  comma.Group(0, 0, 0, "14", 0, 1).Group(2, 2, 0, "147");
  comma.U.ResolvePrepositions();
  // "147" of the adjective meets "14" of the noun across the comma; the two groups stay apart, but
  // the adjective takes the noun's gender.
  EXPECT_EQ(comma.Groups(), "{0-0 14} {2-2 14}");
  EXPECT_TRUE(comma.GroupOf(2).HasFlag(20));
  EXPECT_EQ(comma.GroupOf(2).Gender, 1);
  // After a nominal group: a genitive attribute.
  TKitUtterance k("dom ojca");
  k.Classes({kNoun, kNoun}).Group(0, 0, 0, "14").Group(1, 1, 0, "24");
  k.U.ResolvePrepositions();
  // The same "24" gave "4" after "x" above; a nominal group just before turns the choice to the
  // genitive.
  EXPECT_EQ(k.GroupOf(1).CaseCodes, "2");
}

TEST(PolishNumerals, NumeralTakesItsCountedNounAndAgoGroups) {
  TKitUtterance k("pięć kotów temu"_cp1250);
  k.Classes({65, kNoun, kAdverb}).Group(0, 0, 0, "AD").Group(1, 1, 0, "B", 0, 2);
  k.U.ApplyNumeralGovernment();
  // The numeral's "AD" wins over the noun's genitive "B", while gender and number come from the
  // noun.
  EXPECT_EQ(k.Groups(), "{0-1 AD}");
  EXPECT_EQ(k.GroupOf(0).Gender, 2);
  EXPECT_EQ(k.GroupOf(0).Number, 2);
  EXPECT_TRUE(k.GroupOf(0).HasFlag(9));
  k.U.MarkAgoGroups();
  EXPECT_EQ(k.GroupOf(0).Kind, 46);

  TKitUtterance years("trzy lata temu");
  years.Classes({65, kNoun, kAdverb}).Group(0, 1, 0, "AD");
  years.U.MarkAgoGroups();
  EXPECT_EQ(years.GroupOf(0).Kind, 46);
  TKitUtterance noun("lata temu");
  // "lata" without a numeral is no measure of time before "temu", so the group keeps its kind.
  noun.Classes({kNoun, kAdverb}).Group(0, 0, 0, "AD");
  noun.U.MarkAgoGroups();
  EXPECT_EQ(noun.GroupOf(0).Kind, 0);
}

}  // namespace
}  // namespace zendra
