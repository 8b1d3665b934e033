/*
 * Checks how ResolveAmbiguousFunctionWords settles words such as "panie", "koło", "prawie" and
 * "jego" by their neighbours. Each test gives the word its competing readings or class, sets the
 * classes and groups around it, and runs that one pass. The outcome shows in several places that
 * have to agree: the word's class, lemma or numbered form, the reading weights, and the extent and
 * cases of the groups.
 */
#include <gtest/gtest.h>

#include <string>

#include "foundation/text_literal.h"
#include "kit_utterance.h"

namespace zendra {
namespace {

using pltest::AddKitReading;
using pltest::TKitUtterance;

constexpr int kNoun = 1;
constexpr int kPresentVerb = 103;
constexpr int kPreposition = 211;
constexpr int kAdverb = 218;

// "panie" read as "pan" (first) and "pani".
void AddPanieReadings(TKitUtterance& K, int I) {
  // The word starts as "pan", class 40, in a group of its own whose cases "AD7" the pass can
  // narrow.
  TWypSlowoPl& word = K.U.WordAt(I);
  AddKitReading(word, "pan_#0 sir", 40);
  AddKitReading(word, "pani_#3 lady", 41);
  word.SetClass(40);
  K.Group(I, I, 0, "AD7");
}

TEST(PolishFunctionWords, PanieByItsNeighbours) {
  // Panie is the position of the tested word. Commas count as words in the kit text, so in ",
  // panie ," it is 1.
  struct Row {
    std::string_view Text;
    int Panie;
    int Before, After;  // classes of the neighbours, -1 none
    bool AfterInVerbGroup;
    std::string_view Lemma, Cases;
    int Gender;
  };
  // Between commas or alone the word is "pan" with case "7" left. A numeral before it gives "pani"
  // with "AD", and a following verb gives "pani" with "AD7" untouched.
  const Row rows[] = {
      {", panie ,", 1, -1, -1, false, "pan", "7", 0},
      {"dwie panie", 1, 65, -1, false, "pani", "AD", 3},
      {"panie czytają"_cp1250, 0, -1, kPresentVerb, true, "pani", "AD7", 3},
      {"panie", 0, -1, -1, false, "pan", "7", 0},
  };
  for (const Row& row : rows) {
    TKitUtterance k(row.Text);
    // Runs only when a neighbour is given, since at position 0 the index would be -1.
    if (row.Before >= 0) k.U.WordAt(row.Panie - 1).SetClass(row.Before);
    if (row.After >= 0) k.U.WordAt(row.Panie + 1).SetClass(row.After);
    if (row.AfterInVerbGroup) k.Group(row.Panie + 1, row.Panie + 1, 1);
    AddPanieReadings(k, row.Panie);
    k.U.ResolveAmbiguousFunctionWords();
    const TWypSlowoPl& panie = k.U.WordAt(row.Panie);
    EXPECT_EQ(panie.Lemma, row.Lemma) << row.Text;
    EXPECT_EQ(k.GroupOf(row.Panie).CaseCodes, row.Cases) << row.Text;
    EXPECT_EQ(k.GroupOf(row.Panie).Gender, row.Gender) << row.Text;
    // The gender is kept on both the word and its group, and the pass must update the two
    // together.
    EXPECT_EQ(panie.Gender, row.Gender) << row.Text;
  }
}

// "koło" read as a noun (first) and as the preposition.
void AddKoloReadings(TKitUtterance& K, int I) {
  // The order matters: the noun becomes reading 0 and the preposition reading 1, and the tests set
  // weights by these indexes before the pass.
  TWypSlowoPl& word = K.U.WordAt(I);
  AddKitReading(word, "koło_#4 wheel"_cp1250, 5);
  AddKitReading(word, "koło_#91 near $2:"_cp1250, kPreposition);
  word.SetClass(5);
}

TEST(PolishFunctionWords, KoloBeforeAGenitiveIsAPreposition) {
  TKitUtterance k("koło bardzo starego domu"_cp1250);
  // The genitive is code "2" in the cases "24" of "starego domu". The adverb "bardzo" between it
  // and "koło" belongs to no group yet.
  k.Classes({-1, kAdverb, 84, kNoun}).Group(0, 0, 0, "147").Group(2, 3, 0, "24");
  AddKoloReadings(k, 0);
  k.U.WordAt(0).Meanings.Get(0).Weight = 70;
  k.U.ResolveAmbiguousFunctionWords();
  // "koło" loses its own group, "bardzo" is drawn into the noun's group, which grows from 2-3 to
  // 1-3, and "24" shrinks to "2".
  EXPECT_EQ(k.Groups(), "{1-3 2}");
  EXPECT_EQ(k.GroupOf(1).Kind, 4);
  EXPECT_EQ(k.U.WordAt(0).ClassCode, kPreposition);
  // Reading 1 has weight 50 after the pass in both halves of this test, although the noun was
  // given 70 here and the preposition gets 80 below.
  EXPECT_EQ(k.U.WordAt(0).Meanings.Get(1).Weight, 50);

  TKitUtterance wheel("duże koło"_cp1250);
  // "koło" ends the utterance, so no genitive follows and it remains the noun in the group of its
  // adjective.
  wheel.Classes({83, -1}).Group(0, 1, 0, "14");
  AddKoloReadings(wheel, 1);
  wheel.U.WordAt(1).Meanings.Get(1).Weight = 80;
  wheel.U.ResolveAmbiguousFunctionWords();
  EXPECT_EQ(wheel.U.WordAt(1).ClassCode, 5);
  EXPECT_EQ(wheel.U.WordAt(1).Meanings.Get(1).Weight, 50);
}

TEST(PolishFunctionWords, PrawieIsAnAdverbUnlessAPrepositionGovernsIt) {
  const auto addReadings = [](TKitUtterance& K, int I) {
    TWypSlowoPl& word = K.U.WordAt(I);
    AddKitReading(word, "prawo_#4 law", 6).Weight = 70;
    AddKitReading(word, "prawie_#5 almost", kAdverb);
    word.SetClass(6);
  };
  TKitUtterance almost("prawie skończył"_cp1250);
  almost.Classes({-1, 114});
  addReadings(almost, 0);
  almost.U.ResolveAmbiguousFunctionWords();
  EXPECT_EQ(almost.U.WordAt(0).ClassCode, kAdverb);
  EXPECT_EQ(almost.U.WordAt(0).Meanings.Get(1).Weight, 50);
  // As an adverb the word gets no nominal group.
  EXPECT_EQ(almost.Groups(), "");

  TKitUtterance law("o prawie");
  law.Classes({kPreposition, -1});
  addReadings(law, 1);
  // The noun is made the lighter reading on purpose: the preposition before it must win over the
  // weight.
  law.U.WordAt(1).Meanings.Get(0).Weight = 30;
  law.U.ResolveAmbiguousFunctionWords();
  EXPECT_EQ(law.U.WordAt(1).ClassCode, 6);
  EXPECT_EQ(law.U.WordAt(1).Meanings.Get(1).Weight, 50);
  // The test made no group, so the pass has to create one for the noun. Only its extent is
  // compared, not its cases.
  EXPECT_EQ(law.Groups().substr(0, 4), "{1-1");
}

TEST(PolishFunctionWords, PossessiveOrObjectPronoun) {
  {
    // The digit added to the form records the choice: "jego3" is the possessive, which joins the
    // noun's group, and "ich2" the object pronoun. Here the pronoun's own group is merged into
    // 0-1.
    TKitUtterance k("dom jego");
    k.Classes({kNoun, 210}).Group(0, 0, 0, "14").Group(1, 1, 0, "2");
    k.U.ResolveAmbiguousFunctionWords();
    EXPECT_EQ(k.Words(), "dom|jego3");
    EXPECT_EQ(k.Groups(), "{0-1 14}");
  }
  {
    TKitUtterance k("widzę jego dom"_cp1250);
    // The possessive comes before its noun and has no group, so the noun's group grows to the
    // left, from 2-2 to 1-2.
    k.Classes({kPresentVerb, 210, kNoun}).Group(2, 2, 0, "14");
    k.U.ResolveAmbiguousFunctionWords();
    EXPECT_EQ(k.Words(), "widzę|jego3|dom"_cp1250);
    EXPECT_EQ(k.Groups(), "{1-2 14}");
    EXPECT_EQ(k.U.WordAt(1).TargetCase, 2);
  }
  {
    TKitUtterance k("widzę ich"_cp1250);
    k.Classes({kPresentVerb, 210});
    k.U.ResolveAmbiguousFunctionWords();
    EXPECT_EQ(k.Words(), "widzę|ich2"_cp1250);
  }
}

}  // namespace
}  // namespace zendra
