/*
 * Checks the passes that turn Polish idioms of time and amount into fixed English, using the sense
 * dictionaries of the shared fixture. RecogniseClockTime works on an ordinal group after a
 * preposition, TranslateAmountIdioms on ages and "jeden z", and MarkHaveBePredicates flags verb
 * groups by their English reading. A recognised idiom puts its text on one word and may silence or
 * renumber others, so the tests look at the neighbouring words too.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "foundation/text_literal.h"
#include "kit_utterance.h"
#include "sense_dictionaries.h"

namespace zendra {
namespace {

using pltest::AddKitReading;
using pltest::TKitUtterance;

constexpr int kNoun = 1;
constexpr int kNumeral = 65;
constexpr int kOrdinal = 85;
constexpr int kPresent1 = 101;
constexpr int kPreposition = 211;

using PolishIdioms = pltest::TSenseDictionaries;

// "o" + ordinals (+ "godzina") as one nominal group after the preposition.
void AsClockTime(TKitUtterance& k, std::string_view Lemmas) {
  // Lemmas needs one entry for each word after the preposition. For "piąty godzina" the first
  // blank is at 5, so word 1 gets "piąty" and the search goes on at 6. At the last entry find()
  // gives npos, and substr() then simply takes the rest.
  std::size_t at = 0;
  for (int i = 1; i < k.U.Words().WordCount(); ++i) {
    const std::size_t blank = Lemmas.find(' ', at);
    k.Lemma(i, Lemmas.substr(at, blank - at));
    k.U.WordAt(i).SetClass(k.U.WordAt(i).Lemma == "godzina" ? kNoun : kOrdinal);
    at = blank + 1;
  }
  k.U.WordAt(0).SetClass(kPreposition);
  // The group starts at word 1, which leaves the preposition just before it.
  k.Group(1, k.U.Words().WordCount() - 1, 0, "6", kKindP);
}

TEST_F(PolishIdioms, ClockTimes) {
  struct Row {
    std::string_view Text, Lemmas;
    std::string_view Hour;  // fixed text of word 1
    std::string_view Preposition;
    int SecondOutput;  // of word 2
  };
  // Hours after noon are reduced by 12: "dwudziesty pierwszy" is 21 and gives "9 pm" on word 1, so
  // word 2 falls silent. 20 and 5 make 25, which is no hour, so the preposition keeps its plain
  // form and no text is fixed.
  const Row rows[] = {
      {"o piątej godzinie"_cp1250, "piąty godzina"_cp1250, "five", "o1G", 1},
      {"o dwudziestej pierwszej", "dwudziesty pierwszy", "9 pm", "o1G", 0},
      {"o dwudziestej piątej"_cp1250, "dwudziesty piąty"_cp1250, "", "o", 1},
      {"o dwudziestej", "dwudziesty", "8 pm", "o1G", 1},
      {"do piątej"_cp1250, "piąty"_cp1250, "five", "do1G", 1},
      // "at 3 pm" says the hour without "o'clock".
      {"o piętnastej godzinie"_cp1250, "piętnasty godzina"_cp1250, "3 pm", "o1G", 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.Text);
    TKitUtterance k(row.Text);
    AsClockTime(k, row.Lemmas);
    k.U.RecogniseClockTime();
    EXPECT_EQ(k.U.WordAt(1).FixedText, row.Hour);
    EXPECT_EQ(k.U.WordAt(0).Form, row.Preposition);
    // Rows of two words have no word 2, and their SecondOutput is not read.
    if (k.U.Words().WordCount() > 2) {
      EXPECT_EQ(k.U.WordAt(2).Output, row.SecondOutput);
      EXPECT_EQ(k.U.WordAt(2).FixedText, "");
    }
  }
  TKitUtterance hour("o piątej godzinie"_cp1250);
  AsClockTime(hour, "piąty godzina"_cp1250);
  hour.U.RecogniseClockTime();
  // A "godzina" that is still spoken gets a numbered form, and its group gets flag 4.
  EXPECT_EQ(hour.U.WordAt(2).Form, "godzina1");
  EXPECT_TRUE(hour.GroupOf(2).HasFlag(4));
}

TEST_F(PolishIdioms, AgeAndOneOf) {
  TKitUtterance age("Mam dwadzieścia lat"_cp1250);
  AddKitReading(age.U.WordAt(0), "mieć_#5 have"_cp1250, kPresent1);
  age.Classes({kPresent1, kNumeral, kNoun}).Lemma(0, "mieć"_cp1250);
  age.U.TranslateAmountIdioms();
  // The age idiom changes two places: "have" on the verb becomes "be", and the noun after the
  // numeral becomes "years old".
  EXPECT_EQ(FirstTranslation(age, 0), "be");
  EXPECT_EQ(age.U.WordAt(2).FixedText, "years old");

  // No classes or readings are set here, so the word forms alone must be enough to recognise
  // "jeden z2".
  TKitUtterance one("jeden z2 nich");
  one.U.TranslateAmountIdioms();
  EXPECT_EQ(one.U.WordAt(1).FixedText, "of");
  // "z" after any other word keeps its dictionary translation.
  TKitUtterance other("dwa z2 nich");
  other.U.TranslateAmountIdioms();
  EXPECT_EQ(other.U.WordAt(1).FixedText, "");
}

TEST_F(PolishIdioms, HaveAndBeVerbsMarkTheirGroups) {
  struct Row {
    std::string_view Line;
    bool Be, Have;
  };
  // A leading or trailing "to" does not hinder the match. "behave" contains both "be" and "have"
  // as letters and must still set neither flag.
  const Row rows[] = {
      {"mieć_#5 have"_cp1250, true, true},
      {"mieć_#5 have to"_cp1250, true, true},
      {"być_#5 to be"_cp1250, true, false},
      {"bywać_#5 behave"_cp1250, false, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.Line);
    TKitUtterance k("mam dom");
    AddKitReading(k.U.WordAt(0), row.Line, kPresent1);
    k.Classes({kPresent1, kNoun}).Group(0, 0, 1);
    k.U.MarkHaveBePredicates();
    // Flag 11 is set for "have" and "be" verbs alike, and flag 12 only for "have". Both sit on the
    // verb's group, so the verb must be in one.
    EXPECT_EQ(k.GroupOf(0).HasFlag(11), row.Be);
    EXPECT_EQ(k.GroupOf(0).HasFlag(12), row.Have);
  }
}

}  // namespace
}  // namespace zendra
