/*
 * Checks how a reading's class code, entry line and word form become gender, number, person, verb
 * form and cases, and how a word then gathers these from its readings. The tests build one-word
 * lists and attach readings by hand. As the kit leaves features underived, DeriveMeaningFeatures
 * has to run before a test looks at a reading's features or calls one of the Take methods, which
 * carry them up to the word. Governed and valency cases are asked for without that step.
 */
#include <gtest/gtest.h>

#include <string>

#include "analysis_pl/word_list_pl.h"
#include "analysis_pl/word_pl.h"
#include "foundation/grammar_features.h"
#include "foundation/text_literal.h"
#include "polish_test_kit.h"

namespace zendra {
namespace {

using pltest::AddKitReading;
using pltest::AddKitWords;
using pltest::MakeContext;

// The case strings of genders 0..4, "/" between.
std::string PerGender(const TRodzajCasus& Cases) {
  // A gender without cases still gets its slash, so the position tells the gender: "///147/" is
  // 147 for gender 3 alone, and "////" is no case for any gender.
  std::string s;
  for (int g = 0; g < TRodzajCasus::kGenderCount; ++g) s += (g ? "/" : "") + Cases.GetCases(g);
  return s;
}

std::string Genders(const TCharSet& Set) {
  // The members are joined without a separator, so the string is unambiguous only while they stay
  // below 10: a set of 1 and 2 would read the same as a set of 12. The counter is an int because
  // an unsigned char could not reach 256 and the loop would not end.
  std::string s;
  for (int g = 0; g < 256; ++g)
    if (Set.Contains(static_cast<unsigned char>(g))) s += std::to_string(g);
  return s;
}

TEST(ReadingFeatures, ClassCodesGiveTheirFeatures) {
  struct Row {
    std::string_view Form;
    std::string_view Line;
    int Class;
    // VerbForm is compared with the reading's Tense, which verbal nouns fill too, with 9. Where a
    // row expects a GenderSet, Gender is its lowest member: "012" goes with 0, "1234" with 1.
    int Gender, Number, Person, VerbForm;
    std::string GenderSet;
    std::string Cases;  // per gender
    // The letters and digits of all five genders in one string: "24/2/24//2" in Cases goes with
    // "24" here. A new row must keep the two in step.
    std::string CaseString;
    int Feature;       // expected in Features, -1 none
    int ExtraFeature;  // expected in the second set, -1 none
  };
  // The class alone does not settle the gender of a past form. Class 114 gives genders 0, 1 and 2
  // for "byli" but only 3 for "powinna", and class 110 gives 0 for "był" but 4 for "powinno".
  const Row rows[] = {
      // A feminine noun code; a plural-only code; no noun sub-record: any
      // gender; a pronoun sub-record beside the noun.
      {"kobiety", "kobieta_#21 woman", 18, 3, -1, 0, 0, "", "///147/", "147", -1, -1},
      {"drzwi", "drzwi_#47 door", 8, 1, 2, 0, 0, "", "/A///", "A", 77, -1},
      {"x", "x_#91 y", 2, 255, -1, 0, 0, "", "2/2/2/2/2", "2", -1, -1},
      {"ktoś"_cp1250, "ktoś_#1 someone #90 somebody"_cp1250, 1, 1, -1, 0, 0, "", "/1///", "1", 50, -1},
      // Verbs: person, form and gender by class and by "powinn-".
      {"były"_cp1250, "być_#5 be"_cp1250, 122, 1, -1, 6, 2, "1234", "////", "", -1, -1},
      // The first persons of the non-virile plural are feminine, as the
      // table has it.
      {"byłyśmy"_cp1250, "być_#5 be"_cp1250, 118, 3, -1, 4, 2, "3", "////", "", -1, -1},
      {"był"_cp1250, "być_#5 be"_cp1250, 110, 0, -1, 1, 2, "0", "////", "", -1, -1},
      {"byli", "być_#5 be"_cp1250, 114, 0, -1, 3, 2, "012", "////", "", -1, -1},
      {"byliby", "być_#5 be"_cp1250, 134, 0, -1, 6, 4, "0", "////", "", -1, -1},
      {"powinna", "powinien_#5 should", 114, 3, -1, 3, 2, "3", "////", "", -1, -1},
      {"powinno", "powinien_#5 should", 110, 4, -1, 1, 2, "4", "////", "", -1, -1},
      {"pije", "pić_#5 drink"_cp1250, 103, -1, -1, 3, 1, "", "////", "", -1, -1},
      {"pij", "pić_#5 drink"_cp1250, 107, -1, -1, 2, 52, "", "////", "", -1, -1},
      {"pito", "pić_#5 drink"_cp1250, 144, -1, -1, 3, 22, "", "////", "", -1, 68},
      {"pijąc"_cp1250, "pić_#5 drink"_cp1250, 142, -1, -1, 0, 6, "", "////", "", -1, -1},
      {"pić"_cp1250, "pić_#5 drink"_cp1250, 100, -1, -1, 0, 0, "", "////", "", -1, -1},
      // Verbal nouns.
      {"piciu", "picie_#3 drinking", 183, 4, -1, 0, 9, "", "////36", "36", -1, -1},
      {"piciem", "picie_#3 drinking", 189, 4, -1, 0, 9, "", "////", "", -1, -1},
      // Adjectives, participles, numerals.
      {"małego"_cp1250, "mały_#8 small"_cp1250, 84, -1, -1, 0, 0, "", "24/2/24//2", "24", -1, -1},
      {"pitych", "pity_#8 drunk", 159, -1, -1, 0, 0, "", "BDF/BF/BF/BF/BF", "BDF", -1, -1},
      {"dwóch"_cp1250, "dwa_#95 two", 66, -1, -1, 0, 0, "", "ABCDF/BCF/BCF/BCF/BCF", "ABCDF", -1, -1},
      {"pięciu"_cp1250, "pięć_#95 five"_cp1250, 245, -1, -1, 0, 0, "", "BDF/BF/BDF/BF/BF", "BDF", -1, -1},
      {"x", "x_#8 y", 96, -1, -1, 0, 0, "", "////", "", -1, -1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << row.Form << " class " << row.Class);
    // A fresh list for each row keeps the row's reading at index 0, with nothing left from the row
    // before.
    TWypSlowaPl list(MakeContext());
    AddKitWords(list, row.Form);
    TWypSlowoPl& word = list.GetWord(0);
    AddKitReading(word, row.Line, row.Class);
    word.DeriveMeaningFeatures();
    const TZnaczenie& r = word.Meanings.Get(0);
    EXPECT_EQ(r.Gender, row.Gender);
    EXPECT_EQ(r.Number, row.Number);
    EXPECT_EQ(r.Person, row.Person);
    EXPECT_EQ(r.Tense, row.VerbForm);
    EXPECT_EQ(Genders(r.GenderSet), row.GenderSet);
    EXPECT_EQ(PerGender(r.GenderCase), row.Cases);
    EXPECT_EQ(r.CaseCodes, row.CaseString);
    if (row.Feature >= 0) EXPECT_TRUE(r.Features.Contains(row.Feature));
    if (row.ExtraFeature >= 0) EXPECT_TRUE(r.ExtraFeatures.Contains(row.ExtraFeature));
    // Feature 50 doubles as the mark of a pronoun row: the row that expects it must come out as a
    // pronoun, and the others must not.
    EXPECT_EQ(r.PartOfSpeech == kPosPronoun, row.Feature == 50);
  }
}

// The noun cases come from the shared table of class case strings; these
// are the noun and verbal-noun classes with the strings they must give.
TEST(ReadingFeatures, NounClassCaseStrings) {
  // Indexed by the class code itself, so entry 0 is only a filler and class 18 finds "147". An
  // empty string inside the tested range is an expectation too: that class must give no case.
  const char* const nouns[76] = {
      "", "1", "2", "3", "4", "5", "6", "7", "A", "", "", "D", "E", "", "1234567", "1236",
      "1234567ABCDEF", "14", "147", "147AD", "17", "17A", "23", "2346", "236", "2367", "2367ABD",
      "2367B", "236A", "236B", "24", "2A", "2AD", "36", "367", "36AD", "45", "56", "56C", "67",
      "AD", "BD", "BDF", "BF", "12367", "236BD", "267", "37", "67A", "ABD", "27", "1B", "1BD",
      "14B", "6A", "B", "C", "F", "146", "16", "236AD", "2356", "24A", "", "5C", "", "", "",
      "5B", "5BD", "6AD", "ABCDEF", "35", "356", "124", ""};
  // Indexed by class minus 181: class 183 reads entry 2, "36", and class 189 the last, empty one.
  const char* const verbalNouns[9] = {"147", "2AD", "36", "5", "B", "C", "E", "F", ""};
  // The gender cases a reading of the entry Line and class Class gets.
  const auto casesOf = [](std::string_view Line, int Class) {
    TWypSlowaPl list(MakeContext());
    AddKitWords(list, "x");
    TWypSlowoPl& word = list.GetWord(0);
    AddKitReading(word, Line, Class);
    word.DeriveMeaningFeatures();
    // The list and its readings end with this call, so the cases are put into an object that the
    // caller owns.
    TRodzajCasus cases;
    cases.Assign(word.Meanings.Get(0).GenderCase);
    return cases;
  };
  for (int c = 1; c <= 75; ++c) {
    if (c >= 65 && c <= 67) continue;  // numerals
    SCOPED_TRACE(c);
    EXPECT_EQ(casesOf("x_#1 y", c).GetCases(1), nouns[c]);  // code 1: masculine inanimate
  }
  // Entry code 3 files the cases under gender 4, so that is the slot to read here, not slot 1 as
  // for the nouns above.
  for (int c = 181; c <= 189; ++c) {
    SCOPED_TRACE(c);
    EXPECT_EQ(casesOf("x_#3 y", c).GetCases(4), verbalNouns[c - 181]);
  }
}

TEST(ReadingFeatures, ANewClassReplacesTheOldCases) {
  TWypSlowaPl list(MakeContext());
  AddKitWords(list, "kobiety");
  TWypSlowoPl& word = list.GetWord(0);
  AddKitReading(word, "kobieta_#21 woman", 18);
  word.DeriveMeaningFeatures();
  // The calls build on each other. Class 18 has left "147", so "2" shows that the old cases are
  // dropped, not merged into "1247". The verb class 110 must then clear the "2" and set the verb
  // form.
  word.DeriveFirstReadingFeatures(2);
  EXPECT_EQ(word.Meanings.Get(0).CaseCodes, "2");
  word.DeriveFirstReadingFeatures(110);
  EXPECT_EQ(word.Meanings.Get(0).CaseCodes, "");
  EXPECT_EQ(word.Meanings.Get(0).Tense, 2);
}

// Only readings of the first reading's kind are merged. In the first row the noun classes 18 and 2
// give 147 and 2, hence "1247" under gender 3, while the adjective class 84 would have put 24
// under gender 0. In the second row 84 and 95 merge, and the noun class 18 is left out: it would
// have added 1, 4 and 7 to the "AD" of gender 3.
TEST(ReadingFeatures, TheWordTakesNominalFeatures) {
  struct Row {
    int Classes[3];
    std::string Cases;
    int Gender;
  };
  // Readings of another kind than the first add no cases.
  const Row rows[] = {
      {{18, 2, 84}, "///1247/", 3},
      {{84, 95, 18}, "24/2AD/24AD/AD/2AD", -1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.Classes[0]);
    TWypSlowaPl list(MakeContext());
    AddKitWords(list, "x");
    TWypSlowoPl& word = list.GetWord(0);
    for (int c : row.Classes) AddKitReading(word, "x_#21 y", c);
    word.DeriveMeaningFeatures();
    word.TakeNominalFeatures();
    EXPECT_EQ(PerGender(word.GenderCase), row.Cases);
    EXPECT_EQ(word.CaseCodes, word.GenderCase.GetCases(TRodzajCasus::kAllGenders));
    EXPECT_EQ(word.Gender, row.Gender);
  }

  TWypSlowaPl list(MakeContext());
  AddKitWords(list, "drzwi");
  TWypSlowoPl& word = list.GetWord(0);
  AddKitReading(word, "drzwi_#47 door", 8);
  word.DeriveMeaningFeatures();
  // Number and features rise to the word along with the cases: the plural-only entry gives the
  // reading number 2 and feature 77, and the word must show both.
  word.TakeNominalFeatures();
  EXPECT_EQ(word.Number, 2);
  EXPECT_TRUE(word.HasFeature(77));
}

TEST(ReadingFeatures, TheWordTakesVerbalFeatures) {
  TWypSlowaPl list(MakeContext());
  AddKitWords(list, "pito");
  TWypSlowoPl& word = list.GetWord(0);
  AddKitReading(word, "pić_#5 drink"_cp1250, 144);
  word.DeriveMeaningFeatures();
  word.TakeVerbalFeatures();
  EXPECT_EQ(word.Tense, 22);
  EXPECT_EQ(word.PersonNumber, 3);
  EXPECT_TRUE(word.HasFeature(68));

  // A first reading without person or form: a later reading gives them.
  TWypSlowaPl list2(MakeContext());
  AddKitWords(list2, "x");
  TWypSlowoPl& other = list2.GetWord(0);
  // Class 100 derives person 0 and form 0, which count as not given. The next reading, class 105,
  // supplies 5 and 1, and class 101 after it must not replace them, so the order of these three
  // lines matters.
  AddKitReading(other, "pić_#5 drink"_cp1250, 100);
  AddKitReading(other, "pić_#5 drink"_cp1250, 105);
  AddKitReading(other, "pić_#5 drink"_cp1250, 101);
  other.DeriveMeaningFeatures();
  other.TakeVerbalFeatures();
  EXPECT_EQ(other.PersonNumber, 5);
  EXPECT_EQ(other.Tense, 1);
}

TEST(ReadingFeatures, GovernedCasesAndValencyCase) {
  TWypSlowaPl list(MakeContext());
  AddKitWords(list, "na");
  TWypSlowoPl& word = list.GetWord(0);
  EXPECT_EQ(word.GovernedCases(), "");
  AddKitReading(word, "na_#91 on", 211);
  AddKitReading(word, "na_#91 $64 on, onto #91 $2 of", 211);
  // The cases come back sorted and as plural letters: 64 gives "DF", with 4 as D and 6 as F. The
  // first reading has no case mark and adds nothing, and the $2 of the second sub-record does not
  // add a B.
  EXPECT_EQ(word.GovernedCases(), "DF");
  // Changing the entry after a first call shows that the answer is worked out anew each time; 71
  // comes back in order as "AG".
  word.Meanings.Get(1).Entry.Subrecords.Item(0)->CaseText = "71";
  EXPECT_EQ(word.GovernedCases(), "AG");

  TWypSlowaPl verbs(MakeContext());
  AddKitWords(verbs, "czeka");
  TWypSlowoPl& verb = verbs.GetWord(0);
  // No reading has been chosen for the word, so the test makes it a verb by hand. Without readings
  // the valency case is 0.
  verb.PartOfSpeech = kPosVerb;
  EXPECT_EQ(verb.ValencyCase(), 0);
  // AddKitReading marks its reading as main-dictionary, so the kind is changed through the
  // returned reference. The user reading's pattern would give 2 and the second reading has none,
  // so the expected 3 comes from "on3" in the third: the digit after the colon, not the 4 of
  // "na4".
  AddKitReading(verb, "czekać_#5 wait $na4:for2"_cp1250, 103).DictionaryKind = DictKindUser;
  AddKitReading(verb, "czekać_#5 wait"_cp1250, 103);
  AddKitReading(verb, "czekać_#5 await $na4:on3"_cp1250, 103);
  EXPECT_EQ(verb.ValencyCase(), 3);
}

}  // namespace
}  // namespace zendra
