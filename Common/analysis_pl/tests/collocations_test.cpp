/*
 * Checks how context changes a word's translation. Words get a reading with a default translation,
 * then ApplyCollocations or ApplyLexicalTransfers runs and FirstTranslation shows whether the
 * default was replaced. The collocation cases depend on lemmas, group cases and features, so each
 * match is paired with a near miss that keeps the default. The shared fixture supplies the
 * dictionaries, including the list that a look-up leaves behind.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "dictionaries/dictionary_set.h"
#include "foundation/text_literal.h"
#include "kit_utterance.h"
#include "sense_dictionaries.h"
#include "utterance/feature_catalogue.h"

namespace zendra {
namespace {

using pltest::AddKitReading;
using pltest::TKitUtterance;

constexpr int kNoun = 1;
constexpr int kPresent1 = 101;
constexpr int kPreposition = 211;
constexpr int kAdverb = 218;

// The fixture's collocations: an "x." line before the "v." line of
// "czekać" + "na4"; "dom" + a genitive group; "dom" after "w" + "X".
using PolishCollocations = pltest::TSenseDictionaries;

// "czekam na autobus", the verb read as "czekać".
void AsWaitFor(TKitUtterance& k) {
  // "wait" is the default that remains when no pattern fits. The lemma is set below because the
  // text has the inflected "czekam".
  AddKitReading(k.U.WordAt(0), "czekać_#5 wait"_cp1250, kPresent1);
  k.Classes({kPresent1, kPreposition, kNoun}).Lemma(0, "czekać"_cp1250);
  k.Group(0, 0, 1).Group(2, 2, 0, "4", kKindP);
}

TEST_F(PolishCollocations, VerbWithPrepositionAndCaseAfterAnUnknownMark) {
  TKitUtterance k("czekam na autobus");
  AsWaitFor(k);
  k.U.ApplyCollocations();
  EXPECT_EQ(FirstTranslation(k, 0), "wait for");
  // A match marks its result as forced, the same state that the next but one case sets up by hand.
  EXPECT_TRUE(k.U.HasFeature(0, kFeatForcedTranslation));

  // The case digit must fit the group.
  TKitUtterance locative("czekam na autobus");
  AsWaitFor(locative);
  locative.GroupOf(2).CaseCodes = "6";
  locative.U.ApplyCollocations();
  EXPECT_EQ(FirstTranslation(locative, 0), "wait");
}

TEST_F(PolishCollocations, AForcedTranslationIsKept) {
  TKitUtterance k("czekam na autobus");
  AsWaitFor(k);
  // Everything else fits the pattern and would give "wait for"; only the earlier forced value
  // prevents it.
  k.U.WordAt(0).ForceTranslation("await");
  k.U.ApplyCollocations();
  EXPECT_EQ(FirstTranslation(k, 0), "await");
}

TEST_F(PolishCollocations, NounWithAGenitiveGroup) {
  for (const std::string_view cases : {"2", "4"}) {
    SCOPED_TRACE(cases);
    TKitUtterance k("dom ojca");
    AddKitReading(k.U.WordAt(0), "dom_#1 house", kNoun);
    // Only the case of the second group varies: 2 gives "house of", 4 leaves "house".
    k.Classes({kNoun, kNoun}).Group(0, 0, 0, "1", kKindS).Group(1, 1, 0, cases);
    k.U.ApplyCollocations();
    EXPECT_EQ(FirstTranslation(k, 0), cases == "2" ? "house of" : "house");
  }
}

TEST_F(PolishCollocations, AnXItemIsDroppedOnlyFromTheCopy) {
  // "w domu": the group head after "w" is "at home".
  const auto atHome = [](TKitUtterance& K, bool Head) {
    AddKitReading(K.U.WordAt(1), "dom_#1 house", kNoun);
    K.Classes({kPreposition, kNoun}).Lemma(1, "dom").Group(1, 1, 0, "6", kKindP);
    if (Head) K.Features(1, {kFeatGroupHead});
  };
  TKitUtterance k("w domu");
  atHome(k, true);
  k.U.ApplyCollocations();
  EXPECT_EQ(FirstTranslation(k, 1), "home");
  // The dictionary's list of the last look-up still holds the item.
  TTransSlownikKolokacji& dictionary = CollocationDictionary();
  bool withX = false;
  for (int n = 0; n < dictionary.Collocations.Count(); ++n)
    if (dictionary.Collocations.Get(n)->Words == std::vector<std::string>{"w", "X"}) withX = true;
  EXPECT_TRUE(withX);
  TKitUtterance again("w domu");
  atHome(again, true);
  again.U.ApplyCollocations();
  EXPECT_EQ(FirstTranslation(again, 1), "home");
  // Without feature 193 the line is no pattern at all.
  TKitUtterance plain("w domu");
  atHome(plain, false);
  plain.U.ApplyCollocations();
  EXPECT_EQ(FirstTranslation(plain, 1), "house");
}

TEST_F(PolishCollocations, LexicalTransfers) {
  struct Row {
    std::string_view Text;
    std::vector<int> Classes;
    int Word;
    std::string_view Line;
    std::string_view Translation;
  };
  // "tysiąc" and "domu" have the same noun class, yet only the first gives "percent", so the class
  // alone does not decide. "letni" needs the number and the dash before it to become "years old".
  const Row rows[] = {
      {"5 procent", {65, kNoun}, 1, "procent_#1 per cent", "percent"},
      {"tysiąc procent"_cp1250, {kNoun, kNoun}, 1, "procent_#1 per cent", "percent"},
      {"domu procent", {kNoun, kNoun}, 1, "procent_#1 per cent", "per cent"},
      {"5 - letni", {65, -1, 81}, 2, "letni_#8 summer", "years old"},
      {"dom letni", {kNoun, 81}, 1, "letni_#8 summer", "summer"},
      {"nie mam również"_cp1250, {213, kPresent1, kAdverb}, 2, "również_#9 too"_cp1250, "either"},
      {"mam również"_cp1250, {kPresent1, kAdverb}, 1, "również_#9 too"_cp1250, "too"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.Text);
    TKitUtterance k(row.Text);
    AddKitReading(k.U.WordAt(row.Word), row.Line, row.Classes[row.Word]);
    k.Classes(row.Classes);
    // The negation sits on the verb, word 1, and not on "nie"; it turns "too" into "either".
    if (k.U.WordAt(0).Form == "nie") k.Features(1, {kFeatNegation});
    // Copies the lemma from the reading added above, so this must come after AddKitReading and
    // before the pass.
    k.U.WordAt(row.Word).Lemma = k.U.WordAt(row.Word).Meanings.Get(0).Lemma;
    k.U.ApplyLexicalTransfers();
    EXPECT_EQ(FirstTranslation(k, row.Word), row.Translation);
  }
}

}  // namespace
}  // namespace zendra
