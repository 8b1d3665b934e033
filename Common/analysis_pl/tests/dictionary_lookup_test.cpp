#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "analysis_pl/word_list_pl.h"
#include "foundation/text_literal.h"
#include "polish_test_kit.h"
#include "utterance/feature_catalogue.h"

namespace zendra {
namespace {

class PolishLookUp : public testing::Test {
 protected:
  // The word for Token as the paragraph splitter adds it.
  TWypSlowoPl& Add(std::string_view Token, std::uint8_t CapitalFlag = 1) {
    List.AddWord(std::string(Token), "", "", {}, CapitalFlag, 0, static_cast<int>(Token.size()),
                 {});
    return List.GetWord(List.WordCount() - 1);
  }

  pltest::TFixtureDictionaries Fixture{"lookup"};
  TWypSlowaPl List{pltest::MakeContext()};
};

TEST_F(PolishLookUp, FixtureLoadsWithoutProblems) { EXPECT_TRUE(Fixture.Problems.empty()); }

struct TReadingCase {
  std::string_view Token;
  std::uint8_t Kind;  // of the first reading
  std::string_view Lemma;
  int ClassCode;  // -1: not checked
  int Weight;
};

TEST_F(PolishLookUp, EachDictionaryGivesItsReadings) {
  const TReadingCase cases[] = {
      // The user's entry, found directly, first at 100.
      {"zamek", DictKindUser, "zamek", -1, 100},
      // A form of the references: its class and weight, the base's entry.
      {"domy", DictKindMain, "dom", 14, 80},
      {"domu", DictKindMain, "dom", 2, 50},
      // A base entry coded "888" weighs nothing.
      {"kogo", DictKindMain, "kto", 2, 0},
      // The user's entry of the base, where it asks for its forms.
      {"kotem", DictKindUser, "kot", 5, 50},
      // The auxiliary dictionary at the neutral weight.
      {"ósemka"_cp1250, DictKindAuxiliary, "ósemka"_cp1250, -1, 50},
      // The main dictionary as the form is spelled, at 0.
      {"dom", DictKindMain, "dom", -1, 0},
      // The supplement, in the second pass only.
      {"Kowalski", DictKindSupplement, "Kowalski", -1, 0},
  };
  for (const TReadingCase& c : cases) {
    SCOPED_TRACE(std::string(c.Token));
    TWypSlowoPl& word = Add(c.Token);
    ASSERT_GE(word.Meanings.Count(), 1);
    const TZnaczenie& first = word.Meanings.Get(0);
    EXPECT_EQ(first.DictionaryKind, c.Kind);
    EXPECT_EQ(first.Lemma, c.Lemma);
    if (c.ClassCode >= 0) {
      EXPECT_EQ(first.ClassCode, c.ClassCode);
    }
    EXPECT_EQ(first.Weight, c.Weight);
    EXPECT_EQ(word.Lemma, c.Lemma);
  }
}

TEST_F(PolishLookUp, TheSecondPassNotesHowTheTokensLetterCaseDiffers) {
  struct TCase {
    std::string_view Token;
    std::uint8_t CapitalFlag;
    std::uint8_t TCustomWypSlowo::*Flag;  // nullptr: no flag
  };
  // A sentence's capital is no letter case of the word's own.
  const TCase cases[] = {{"Dom", 0, &TCustomWypSlowo::FoundCapitalized},
                         {"Dom", 1, nullptr},
                         {"DOM", 1, &TCustomWypSlowo::FoundUpperCase}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::string(c.Token) + " " + std::to_string(c.CapitalFlag));
    TWypSlowoPl& word = Add(c.Token, c.CapitalFlag);
    EXPECT_EQ(word.Form, "dom");
    for (auto flag : {&TCustomWypSlowo::FoundCapitalized, &TCustomWypSlowo::FoundUpperCase,
                      &TCustomWypSlowo::FoundTitleCase})
      EXPECT_EQ(word.*flag, flag == c.Flag ? 1 : 0);
  }
}

TEST_F(PolishLookUp, TheSupplementAnswersOnlyTheSecondPass) {
  TWypSlowoPl word(nullptr, pltest::MakeContext());
  word.SetFormText("Kowalski");
  EXPECT_FALSE(word.LookUpForm("Kowalski", false, false));
  EXPECT_TRUE(word.LookUpForm("Kowalski", true, false));
}

TEST_F(PolishLookUp, ALowPriorityEntryIsNeverTakenInTheExactPass) {
  TWypSlowoPl word(nullptr, pltest::MakeContext());
  word.SetFormText(std::string("Wisła"_cp1250));
  EXPECT_FALSE(word.LookUpForm(std::string("Wisła"_cp1250), false, false));
  EXPECT_EQ(word.Meanings.Count(), 0);
  EXPECT_TRUE(word.LookUpForm(std::string("Wisła"_cp1250), true, false));
  ASSERT_EQ(word.Meanings.Count(), 1);
  // Capitalised, but there is no lower-case entry: the form stays.
  EXPECT_EQ(word.Form, "Wisła"_cp1250);
  EXPECT_EQ(word.Meanings.Get(0).Weight, 0);
}

TEST_F(PolishLookUp, ACapitalisedLowPriorityWordAlsoGetsTheLowerCaseReadings) {
  TWypSlowoPl& word = Add("Róża"_cp1250);
  ASSERT_EQ(word.Meanings.Count(), 2);
  EXPECT_EQ(word.Form, "róża"_cp1250);
  // The reading of the form's own lemma goes first among equal weights.
  EXPECT_EQ(word.Meanings.Get(0).Lemma, "róża"_cp1250);
  EXPECT_EQ(word.Meanings.Get(1).Lemma, "Róża"_cp1250);
  EXPECT_EQ(word.Meanings.Get(1).Weight, 0);
}

TEST_F(PolishLookUp, TheSentenceCapitalMakesANameOnlyWhereNoCommonWordIsThere) {
  struct TCase {
    std::string_view Token;
    std::uint8_t CapitalFlag;
    std::string_view FirstLemma;
  };
  const TCase cases[] = {
      // A common headword, a form that only inflects a name, a verb form.
      {"Mama", 1, "mama"},
      {"Idę"_cp1250, 1, "iść"_cp1250},
      // Inside a sentence the capital is the word's own.
      {"Mama", 0, "Mama"},
      // The name's own headword, the lower case only a form of another word.
      {"Polska", 1, "Polska"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::string(c.Token));
    TWypSlowoPl& word = Add(c.Token, c.CapitalFlag);
    ASSERT_GE(word.Meanings.Count(), 1);
    EXPECT_EQ(word.Meanings.Get(0).Lemma, c.FirstLemma);
  }
}

TEST_F(PolishLookUp, AnAdjectivalParticipleGetsTheReadingOfItsVerb) {
  TWypSlowoPl& word = Add("śpiewającego"_cp1250);
  int participle = -1;
  for (int i = 0; i < word.Meanings.Count(); ++i)
    if (word.Meanings.Get(i).ClassCode == 164) participle = i;
  ASSERT_GE(participle, 0);
  EXPECT_EQ(word.Meanings.Get(participle).Lemma, "śpiewać"_cp1250);
  EXPECT_TRUE(word.Meanings.Get(participle).IsFromMainDictionary());
  EXPECT_EQ(word.Meanings.Get(participle).Entry.Headword, "śpiewać"_cp1250);
}

TEST_F(PolishLookUp, AMultiWordEntryIsAMultiWordExpression) {
  TWypSlowoPl word(nullptr, pltest::MakeContext());
  word.SetFormText("na pewno");
  ASSERT_TRUE(word.LookUpForm("na pewno", false, false));
  EXPECT_EQ(word.Meanings.Get(0).PartOfSpeech, kPosMultiWord);
  EXPECT_EQ(word.Meanings.Get(0).ClassCode, 219);
}

TEST(ParticipleEndings, TheTableRewritesToTheAdverbialParticipleBaseAndVerbalNoun) {
  EXPECT_EQ(ParticipleEndings.size(), 34u);
  for (const TParticipleEnding& row : ParticipleEndings) {
    SCOPED_TRACE(std::string(row.Ending));
    const bool active = row.ReferenceType == 142;
    const bool passive = row.ReferenceType == 150;
    EXPECT_TRUE(active || passive || row.ReferenceType == 182);
    if (active) {
      EXPECT_TRUE(row.ClassCode >= 161 && row.ClassCode <= 170);
    }
    if (passive) {
      EXPECT_TRUE(row.ClassCode >= 152 && row.ClassCode <= 160);
      // "-ny" after an ending with n, "-ty" after one with t.
      EXPECT_EQ(row.Replacement.front(), row.Ending.front());
    }
  }
}

// The order of the readings after a look-up, on readings given by hand.
struct TOrderCase {
  const char* Name;
  std::string_view Form;
  std::vector<std::tuple<std::uint8_t, int, std::string_view, int>>
      Readings;          // kind, weight, lemma, class
  std::string Expected;  // lemmas in order
};

TEST(PolishPrepareMeanings, OrdersTheReadings) {
  const TOrderCase cases[] = {
      {"heavier first", "x", {{DictKindMain, 0, "a", 1}, {DictKindMain, 50, "b", 1}}, "b a"},
      // First as the user's, then last: it has no sense of the text profile.
      {"user reading outside the profile",
       "x",
       {{DictKindMain, 80, "a", 1}, {DictKindUser, 50, "u", 1}},
       "a u"},
      {"own lemma", "kot", {{DictKindMain, 50, "x", 1}, {DictKindMain, 50, "kot", 1}}, "kot x"},
      {"own lemma only at equal weight",
       "kot",
       {{DictKindMain, 70, "x", 1}, {DictKindMain, 50, "kot", 1}},
       "x kot"},
      {"noun before verbal noun",
       "x",
       {{DictKindMain, 50, "vn", 181}, {DictKindMain, 50, "n", 1}},
       "n vn"},
      {"adjective before participle",
       "x",
       {{DictKindMain, 50, "p", 155}, {DictKindMain, 50, "adj", 80}},
       "adj p"},
      {"stable", "x", {{DictKindMain, 50, "a", 1}, {DictKindMain, 50, "b", 1}}, "a b"},
  };
  for (const TOrderCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TWypSlowoPl word(nullptr, pltest::MakeContext());
    word.SetFormText(std::string(c.Form));
    for (const auto& [kind, weight, lemma, classCode] : c.Readings) {
      TZnaczenie& m = word.Meanings.Get(word.Meanings.Add());
      m.DictionaryKind = kind;
      m.Weight = weight;
      m.Lemma = lemma;
      m.ClassCode = classCode;
    }
    word.PrepareMeanings();
    std::string order;
    for (int i = 0; i < word.Meanings.Count(); ++i)
      order += (i ? " " : "") + word.Meanings.Get(i).Lemma;
    EXPECT_EQ(order, c.Expected);
  }
}

}  // namespace
}  // namespace zendra
