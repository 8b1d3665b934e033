/*
 * Checks the passes that give the words of a Polish utterance their cases, gender, number, class
 * and features, and that choose between rival readings. A test builds a TKitUtterance from text,
 * sets by hand the readings, classes or groups its pass reads, calls the pass on k.U and compares
 * the words afterwards. The person-ending tests differ: they read their words through a fixture
 * dictionary and need ChooseWordReadings to run before DetachPersonEndings.
 */
#include <gtest/gtest.h>

#include <string>

#include "foundation/text_literal.h"
#include "kit_utterance.h"
#include "utterance/feature_catalogue.h"

namespace zendra {
namespace {

using pltest::AddKitReading;
using pltest::TKitUtterance;

constexpr int kNoun = 1;
constexpr int kPronoun = 210;
constexpr int kPreposition = 211;

TEST(PolishNominalCases, FormsAndReadingClassesGiveCasesGenderAndNumber) {
  struct Row {
    std::string_view Form;
    int ReadingClass;
    std::string_view Code;  // of the reading's sub-record
    // Digits are singular cases, letters the plural ones in the same order: "1" and "A"
    // nominative, "2" and "B" genitive, up to "6" and "F" locative; "7" is the vocative.
    std::string_view Cases;
    // Number follows from Cases: 1 for digits only, 2 for letters only, 0 when both occur, as in
    // "3A" for "ci".
    int Gender, Number;
  };
  const Row rows[] = {
      // The form decides, whatever the reading's class says.
      {"która"_cp1250, 16, "2", "1", 3, 1},
      {"którym"_cp1250, 14, "1", "56C", 0, 0},
      {"nas", kPronoun, "90", "BDF", -1, 2},
      {"ci", kPronoun, "90", "3A", 0, 0},
      {"ją"_cp1250, kPronoun, "90", "4", 3, 1},
      // Otherwise the class's cases, the sub-record's gender.
      {"dom", 14, "1", "1234567", 1, 1},
      {"domy", 8, "1", "A", 1, 2},
      {"kobieta", 16, "2", "1234567ABCDEF", 3, 0},
      {"pisanie", 181, "5", "147", 4, 1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.Form);
    TKitUtterance k(row.Form);
    k.Readings(0, {{row.ReadingClass, 50}}).SubrecordCodes(0, {std::string(row.Code)});
    k.U.AssignNominalCases();
    const TWypSlowoPl& w = k.U.WordAt(0);
    EXPECT_EQ(w.CaseCodes, row.Cases);
    // The cases are stored twice, on the word and on its reading, and the two must agree.
    EXPECT_EQ(w.Meanings.Get(0).CaseCodes, row.Cases);
    EXPECT_EQ(w.Gender, row.Gender);
    EXPECT_EQ(w.Number, row.Number);
  }
}

TEST(PolishNominalCases, PanstwoWithACapitalIsThePluralAddress) {
  TKitUtterance k("Państwu"_cp1250);
  k.Readings(0, {{14, 50}}).SubrecordCodes(0, {"3"}).Lemma(0, "państwo"_cp1250);
  k.U.WordAt(0).CapitalFlag = 1;
  k.U.AssignNominalCases();
  // Dative and locative plural only, although the reading's class 14 by itself would give the
  // seven singular cases, as the lower-case word below shows.
  EXPECT_EQ(k.U.WordAt(0).CaseCodes, "CF");
  EXPECT_EQ(k.U.WordAt(0).Gender, 0);
  EXPECT_EQ(k.U.WordAt(0).Number, 2);
  // Without the capital it is the neuter noun "state".
  TKitUtterance plain("państwu"_cp1250);
  plain.Readings(0, {{14, 50}}).SubrecordCodes(0, {"3"}).Lemma(0, "państwo"_cp1250);
  plain.U.AssignNominalCases();
  EXPECT_EQ(plain.U.WordAt(0).CaseCodes, "1234567");
  EXPECT_EQ(plain.U.WordAt(0).Gender, 4);
}

TEST(PolishNominalCases, UntranslatedWordsTakePluralCasesOnlyAfterAVowel) {
  // The endings are the point: "y", a consonant, "a", and "ó", which is a vowel outside ASCII and
  // so has to be known by its code-page byte.
  TKitUtterance k("Kowalsky Nowak Zosia Kowalskó"_cp1250);
  for (int i = 0; i < 4; ++i) {
    k.U.WordAt(i).SetClass(kNoun);
    // A guessed word has no dictionary reading to take cases from, which leaves its ending to
    // decide.
    k.U.WordAt(i).Guessed = 1;
  }
  k.U.AssignNominalCases();
  EXPECT_EQ(k.U.WordAt(0).CaseCodes, "123456ABCDEF");
  EXPECT_EQ(k.U.WordAt(1).CaseCodes, "123456");
  EXPECT_EQ(k.U.WordAt(1).Number, 1);
  EXPECT_EQ(k.U.WordAt(2).CaseCodes, "123456ABCDEF");
  // Singular and plural cases together leave the number open, hence 0, while "Nowak" with digits
  // alone is fixed to 1.
  EXPECT_EQ(k.U.WordAt(2).Number, 0);
  EXPECT_EQ(k.U.WordAt(3).CaseCodes, "123456ABCDEF");
}

TEST(PolishNominalCases, PronounOnlyReadingsBecomePronouns) {
  TKitUtterance k("ktoś coś"_cp1250);
  k.Readings(0, {{kNoun, 50}, {14, 50}}).SubrecordCodes(0, {"90"});
  k.Readings(1, {{kNoun, 50}}).SubrecordCodes(1, {"90", "3"});
  k.U.AssignNominalCases();
  EXPECT_EQ(k.U.WordAt(0).ClassCode, kPronoun);
  EXPECT_EQ(k.U.WordAt(0).PartOfSpeech, kPosPronoun);
  // The change of class must reach the second reading too, which came in as class 14, or choosing
  // it later would bring the noun back.
  EXPECT_EQ(k.U.WordAt(0).Meanings.Get(1).ClassCode, kPronoun);
  EXPECT_EQ(k.U.WordAt(0).CaseCodes, "1");
  // Gender 0 is a real value, masculine personal, so the set is checked as well: a Gender of 0
  // alone could not be told from a field left at zero.
  EXPECT_TRUE(k.U.WordAt(0).GenderSet.Contains(static_cast<unsigned char>(0)));
  EXPECT_EQ(k.U.WordAt(0).Gender, 0);
  // A noun sub-record beside the pronoun one keeps the noun.
  EXPECT_EQ(k.U.WordAt(1).ClassCode, kNoun);
}

TEST(PolishDearReading, DrogaBeforeAFormOfAddressIsDear) {
  struct Row {
    std::string_view Text;
    bool Capital;
    // Case codes given to the next word. A vocative "7" makes "Anno" a form of address, whereas
    // "14" leaves "drogi dom" with the noun.
    std::string_view NextCases;
    bool Dear;
  };
  // The first and last rows differ only in the spelling of the form: with the capital still in the
  // text, "Droga" is not recognised, whatever the flag says.
  const Row rows[] = {
      // The look-up leaves a capitalised "Droga" as "droga" with the capital.
      {"droga Pani", true, "", true},
      {"droga do domu", false, "", false},
      {"moja droga żono"_cp1250, false, "", true},
      {"drogi panie", false, "", true},
      {"droga Anno", false, "7", true},
      {"droga do Domu", true, "", false},
      {"drogi dom", false, "14", false},
      {"Droga Pani", true, "", false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.Text);
    TKitUtterance k(row.Text);
    // Index of the word under test, which is second when "moja" comes before it.
    const int d = k.U.WordAt(0).Form.starts_with("moja") ? 1 : 0;
    TWypSlowoPl& word = k.U.WordAt(d);
    AddKitReading(word, "droga_#2 road, way", 16).Weight = 70;
    AddKitReading(word, "drogi_#8 expensive, dear", 82).Weight = 60;
    // The heavier noun "road" is chosen at the start, so a row that is not "dear" must come out
    // with the noun untouched.
    word.SelectMeaning(0, false);
    // Both senses of the adjective start as main ones; the pass has to take the mark from
    // "expensive" and leave it on "dear".
    for (int m = 0; m < 2; ++m)
      word.Meanings.Get(1).Entry.Subrecords.Item(0)->Meanings.Item(m)->IsMain = true;
    k.U.WordAt(0).CapitalFlag = row.Capital ? 1 : 0;
    k.U.WordAt(d + 1).CaseCodes = std::string(row.NextCases);
    k.U.ChooseDearReading();
    EXPECT_EQ(word.PartOfSpeech, row.Dear ? kPosAdjective : kPosNoun);
    if (!row.Dear) continue;
    // The readings have changed places: the noun is now second, its weight cut from 70 to the
    // neutral 50, and the adjective is first.
    EXPECT_EQ(word.Meanings.Get(1).Weight, 50);
    const TTransSlownikZnaczenia& senses = word.Meanings.Get(0).Entry.Subrecords.Item(0)->Meanings;
    EXPECT_FALSE(senses.Item(0)->IsMain);
    EXPECT_TRUE(senses.Item(1)->IsMain);
  }
}

TEST(PolishAdjectiveReading, AnAdjectiveThatAgreesWithTheNextNounWins) {
  struct Row {
    std::string_view NextCases;
    // A weight above 50 means a preferred reading. Agreement wins at 50 against 50 and at 70
    // against 60, but not when the noun alone is above 50.
    int NounWeight, AdjectiveWeight;
    int Expected;
  };
  const Row rows[] = {
      {"1", 50, 50, 81},     // "14" of class 81 and gender 1 meets "1"
      {"2", 50, 50, kNoun},  // no common case
      {"1", 70, 50, kNoun},  // only the noun is preferred
      {"1", 70, 60, 81},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.NextCases);
    TKitUtterance k("chory kot");
    k.Readings(0, {{kNoun, row.NounWeight}, {81, row.AdjectiveWeight}});
    // The -1 gives no class to word 0, which already has its two readings from the line above.
    k.Classes({-1, kNoun}).Word(1, row.NextCases, "1");
    k.U.PreferAdjectiveReading();
    EXPECT_EQ(k.U.WordAt(0).ClassCode, row.Expected);
  }
}

TEST(PolishNounPreference, PreferredRivalReadingsInAGroupBecomeNeutral) {
  TKitUtterance k("chory kot");
  // Word 0 is chosen as an adjective and has a noun rival of 80; word 1 is chosen as a noun and
  // has rivals of 60 and 55. All three rivals drop to 50, while the chosen noun keeps its 70.
  k.Readings(0, {{81, 70}, {kNoun, 80}}).Readings(1, {{kNoun, 70}, {82, 60}, {150, 55}});
  k.Group(0, 1, 0);
  k.U.NeutraliseNounPreference();
  EXPECT_EQ(k.U.WordAt(0).Meanings.Get(1).Weight, 50);
  EXPECT_EQ(k.U.WordAt(1).Meanings.Get(1).Weight, 50);
  EXPECT_EQ(k.U.WordAt(1).Meanings.Get(2).Weight, 50);
  EXPECT_EQ(k.U.WordAt(1).Meanings.Get(0).Weight, 70);
  // Outside a group nothing changes.
  TKitUtterance apart("chory kot");
  apart.Readings(0, {{81, 70}, {kNoun, 80}}).Classes({-1, kNoun});
  apart.U.NeutraliseNounPreference();
  EXPECT_EQ(apart.U.WordAt(0).Meanings.Get(1).Weight, 80);
}

TEST(PolishImpersonalPredicatives, MoznaByloIsOneGroupWithASilentBylo) {
  TKitUtterance k("można było iść trzeba"_cp1250);
  k.U.MarkImpersonalPredicatives();
  // Groups() writes a verb group in angle brackets with its first and last word. "można" takes in
  // "było", "trzeba" stands alone, and the infinitive "iść" gets no group from this pass.
  EXPECT_EQ(k.Groups(), "<0-1> <3-3>");
  EXPECT_EQ(k.U.WordAt(0).ClassCode, 146);
  EXPECT_EQ(k.U.WordAt(0).PartOfSpeech, kPosVerb);
  // The group stays two words long; "było" is only kept out of the output.
  EXPECT_EQ(k.U.WordAt(1).Output, 0);
  EXPECT_NE(k.U.WordAt(2).Output, 0);
  // The second run leaves the group as it is.
  k.U.MarkImpersonalPredicatives();
  EXPECT_EQ(k.Groups(), "<0-1> <3-3>");
}

TEST(PolishMarks, SieAfterAParticipleAndSemanticMarks) {
  TKitUtterance k("bawiący się mycie się się"_cp1250);
  // Only the class of the word just before counts: 161 for the participle and 181 for the verbal
  // noun. The last "się" follows another "się" and stays unmarked.
  k.Classes({161, -1, 181, -1, -1});
  k.U.MarkReflexiveAfterParticiple();
  EXPECT_EQ(k.FeatureMarks(58), "0 1 0 1 0");

  // A masculine personal noun may denote a person; an inanimate one not.
  TKitUtterance nouns("lekarz stół"_cp1250);
  nouns.Readings(0, {{kNoun, 50}}).SubrecordCodes(0, {"0"});
  nouns.Readings(1, {{kNoun, 50}}).SubrecordCodes(1, {"1"});
  nouns.U.MarkSemanticFeatures();
  EXPECT_EQ(nouns.FeatureMarks(kFeatPerson), "1 0");
}

// Words read again through the fixture dictionary.
class PolishPersonEndings : public testing::Test {
 protected:
  pltest::TFixtureDictionaries Dictionaries{"lexical"};
  void SetUp() override { ASSERT_TRUE(Dictionaries.Problems.empty()); }

  // Gives the words joined by "|" and then the class code of each word, so one string shows both
  // where an ending went and how the words are classed.
  std::string Detached(std::string_view Text) {
    TKitUtterance k(TKitUtterance::TTokens{}, Text);
    // Readings must be chosen first, since detaching an ending depends on whether the remaining
    // stem is a known word.
    k.U.ChooseWordReadings();
    k.U.DetachPersonEndings();
    std::string s = k.Words();
    for (int i = 0; i < k.U.Words().WordCount(); ++i)
      s += " " + std::to_string(k.U.WordAt(i).ClassCode);
    return s;
  }
};

TEST_F(PolishPersonEndings, EndingGoesToTheVerbOrBecomesAFormOfByc) {
  // The ending moves onto the past-tense verb after it.
  EXPECT_EQ(Detached("Gdzieśmy byli"_cp1250), "gdzie|byliśmy 218 117"_cp1250);
  // With no verb after it, the present of "być" is inserted.
  // (The look-up finds "gotowy" for "Gotowy", keeping the capital.)
  const std::string ready = Detached("Gotowyś"_cp1250);
  // Only the beginning is compared, which leaves the class codes of the two words out of the
  // check.
  EXPECT_TRUE(ready.starts_with("gotowy|jesteś"_cp1250)) << ready;
  // "-m" has no present form to stand for: the word is restored.
  EXPECT_TRUE(Detached("gotowym").starts_with("gotowym ")) << Detached("gotowym");
  // A word the stem does not explain stays as it was.
  EXPECT_TRUE(Detached("xyzśmy"_cp1250).starts_with("xyzśmy "_cp1250));
}

}  // namespace
}  // namespace zendra
