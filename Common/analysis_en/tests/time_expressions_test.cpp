// The time, date and quantity passes on kit utterances, with the fixture's
// special headwords ("praep1", "praeptime1", "a2", "what") and the
// program's own category table loaded: inserted prepositions, imposed
// translations, switched-off words and the cases, numbers and genders the
// Polish forms must take.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "analysis_en/utterance_en.h"
#include "foundation/text_literal.h"
#include "kit_utterance.h"
#include "utterance/feature_catalogue.h"

namespace zendra {
namespace {

using entest::Kinds;
using entest::RunForcedCases;
using entest::TForcedCase;
using entest::TKitUtterance;

using TimeExpressions = entest::TNamesAndTimesFixtureTest;

// Class codes go to the kit word by word in text order, so a row lists one code for each word of
// its text. The names follow the row's reading: kNum also stands on "fifth", "third" and "many",
// and kAdj on "last" and "every". A free-standing hyphen takes -1.
constexpr int kVerb = 52, kPrep = 90, kNum = 80, kArt = 116, kAdj = 21, kAdv = 99;
// The dictionary writes the governed case first.
const std::string kNotTranslated("$2 (nie tłumacz) -out"_cp1250);

// Numeral words coded as cardinals ("55") or ordinals ("455").
void Cardinals(TKitUtterance& K, std::initializer_list<int> Words) {
  // Indices count words from 0, so Cardinals(K, {1, 4}) on "at ten minutes past five" marks "ten"
  // and "five". Numbers in digits get kFeatNumber through Features instead.
  for (int i : Words) K.SubrecordCodes(i, {"55"});
}
void Ordinals(TKitUtterance& K, std::initializer_list<int> Words) {
  // An ordinal keeps the class kNum, so this code is what tells "fifth" from "five". The digit
  // form "5th" gets kFeatOrdinal beside kFeatNumber instead.
  for (int i : Words) K.SubrecordCodes(i, {"455"});
}

TEST_F(TimeExpressions, AWeekdayAfterAVerbGetsATimePreposition) {
  // The field weekday is the index of the weekday's word and kind the kind its group starts with;
  // 0 as index means that no second group is made. The expected string shows each group in braces
  // with its kind after the colon, and ungrouped words bare. An inserted word appears there too:
  // "he came Monday" grows from three words to four.
  struct TCase {
    const char* text;
    std::vector<int> classes;
    int weekday, kind;
    const char* kinds;
  };
  const TCase cases[] = {
      {"he came Monday", {101, kVerb, 1}, 2, 0, "{he}:0 came praeptime1 {Monday}:4"},
      {"he came back Monday",
       {101, kVerb, kAdv, 1},
       3,
       0,
       "{he}:0 came back praeptime1 {Monday}:4"},
      // A weekday group after a nominal group, whatever stands before it.
      {"he came on Monday", {101, kVerb, kPrep, 1}, 3, 46, "{he}:0 came on praeptime1 {Monday}:4"},
      // The verb after it makes it a subject or object.
      {"he said Monday was fine",
       {101, kVerb, 1, 31, kAdj},
       2,
       0,
       "{he}:0 said {Monday}:0 was fine"},
      {"Monday came", {1, kVerb}, 0, 0, "{Monday}:0 came"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.text);
    TKitUtterance k(c.text);
    k.Classes(c.classes);
    entest::AddKitGroup(k.U.Words(), 0, 0, 0, 0);
    // Word 0 has its group already, so in "Monday came", where the weekday is word 0 itself, a
    // second group must not be laid over the first.
    if (c.weekday != 0) entest::AddKitGroup(k.U.Words(), c.weekday, c.weekday, 0, c.kind);
    k.U.ResolveWeekdaysAndWhat();
    EXPECT_EQ(Kinds(k), c.kinds);
    // The word count is read again after the pass because an insertion makes the utterance longer.
    // The loop passes silently where nothing was inserted; whether the preposition is there at all
    // is settled by the comparison of kinds above.
    for (int i = 0; i < k.U.Words().WordCount(); ++i) {
      if (k.U.FormIs(i, "praeptime1")) {
        EXPECT_TRUE(k.U.PartOfSpeechIs(i, kPosPreposition));
      }
    }
  }
}

TEST_F(TimeExpressions, ANounAfterAParticipleReadsAsAnAdjective) {
  TKitUtterance k("he saw broken glass");
  k.Classes({101, kVerb, 53, 1});
  entest::AddKitGroup(k.U.Words(), 3, 3, 0, 0);
  // The noun has the same class, group kind and GroupingNumber in both halves of the test, so the
  // second half shows that the words following it can hold the change back.
  k.U.WordAt(3).GroupingNumber = 2;
  k.U.ResolveWeekdaysAndWhat();
  EXPECT_EQ(k.U.WordAt(3).ClassCode, 21);
  // The rule tag keeps the old and the new class, here noun 1 turned into adjective 21, so a
  // changed class can be traced on the word itself.
  EXPECT_EQ(entest::RuleTags(k.U.WordAt(3)), "[1>21]");

  // Not before "and" and a second noun.
  TKitUtterance both("broken glass and bottles");
  // "and" and "bottles" get no group here; their classes 91 and 1 are all the kit says about them.
  both.Classes({53, 1, 91, 1});
  entest::AddKitGroup(both.U.Words(), 1, 1, 0, 0);
  both.U.WordAt(1).GroupingNumber = 2;
  both.U.ResolveWeekdaysAndWhat();
  EXPECT_EQ(both.U.WordAt(1).ClassCode, 1);
}

TEST_F(TimeExpressions, WhatBeforeAVerbInAPrepositionalGroupIsDoubled) {
  // A row gives the text, the class codes, the groups as first word, last word and kind, the
  // dictionary senses as "headword=sense" parted by " | ", a setup and a check. The setup prepares
  // marks the pass reads, so it has to come before the pass, and the check after it; {} stands for
  // no setup.
  RunForcedCases(&TWypowiedzenieEn::ResolveWeekdaysAndWhat,
                 {
                     {"about what happened",
                      {kPrep, 101, kVerb},
                      {{1, 1, 4}},
                      "what=ten *96",
                      {},
                      [](TKitUtterance& k) {
                        // The one "what" has two roles that Polish splits, as in "o tym, co się
                        // stało". The first copy stays the object of "about" in the kind 4 group,
                        // and the second, in a new group of kind 0, is the subject of "happened".
                        EXPECT_EQ(Kinds(k), "about {what}:4 {what}:0 happened");
                        // Polish sets the subordinate clause off with a comma, which belongs
                        // between the two copies and so hangs on the first.
                        EXPECT_EQ(k.U.WordAt(1).TextAfter, " ,");
                        // The second "what" is the dictionary's.
                        EXPECT_TRUE(k.U.PartOfSpeechIs(2, kPosPronoun));
                      }},
                     // Only a conjugated verb right after "what" counts.
                     {"about what he said",
                      {kPrep, 101, 101, kVerb},
                      {{1, 1, 4}, {2, 2, 0}},
                      "",
                      {},
                      [](TKitUtterance& k) { EXPECT_EQ(Kinds(k), "about {what}:4 {he}:0 said"); }},
                 });
}

TEST_F(TimeExpressions, DatesAndClockTimes) {
  auto hour = [](int I) {
    return [I](TKitUtterance& k) {
      EXPECT_TRUE(k.U.HasFeature(I, kFeatClockHour));
      EXPECT_EQ(k.U.WordAt(I).TargetGender, 3);
    };
  };
  RunForcedCases(&TWypowiedzenieEn::ResolveDatesAndClockTimes,
                 {
                     // The hour after "at" is a feminine ordinal in the locative;
                     // the hour rule of "five" imposes "o" on "at" once more.
                     {"at five o'clock",
                      {kPrep, kNum, 1},
                      {{1, 2, 4}},
                      "at=$6 o/$6 o",
                      [](TKitUtterance& k) { Cardinals(k, {1}); },
                      [&](TKitUtterance& k) {
                        hour(1)(k);
                        EXPECT_EQ(k.U.WordAt(0).FixedText, "o");
                        // The case comes from the sense of "at": "$6 o" names case 6 first and
                        // then the word, so "five" stands in the locative, "piątej".
                        EXPECT_EQ(k.U.WordAt(1).GetGroup().Case, 6);
                      }},
                     {"at 5 pm",
                      {kPrep, kNum, 1},
                      {{1, 2, 4}},
                      "at=$6 o/$6 o",
                      [](TKitUtterance& k) { k.Features(1, {kFeatNumber}); },
                      hour(1)},
                     // Dates: the "of" and the "on" go, the month is genitive.
                     {"on the 5th of May",
                      {kPrep, kArt, kNum, kPrep, 1},
                      {{1, 2, 4}, {4, 4, 0}},
                      "on=" + kNotTranslated,
                      [](TKitUtterance& k) {
                        k.Features(2, {kFeatNumber, kFeatOrdinal});
                      },
                      [](TKitUtterance& k) {
                        // "piątego maja" has no word for "of"; the genitive of the month does its
                        // work. The word is silenced by Output 0, not removed, so "May" is still
                        // word 4.
                        EXPECT_EQ(k.U.WordAt(3).Output, 0);
                        EXPECT_EQ(k.U.WordAt(4).TargetCase, 2);
                        EXPECT_TRUE(k.U.HasFeature(2, kFeatDayOfDate));
                      }},
                     {"on fifth of May",
                      {kPrep, kNum, kPrep, 1},
                      {{1, 1, 4}, {3, 3, 0}},
                      "",
                      [](TKitUtterance& k) { Ordinals(k, {1}); },
                      [](TKitUtterance& k) {
                        EXPECT_EQ(k.U.WordAt(2).Output, 0);
                        // This row gives "on" no sense of its own, unlike the row before it. "of"
                        // falls silent all the same, while "on" keeps its output.
                        EXPECT_EQ(k.U.WordAt(0).Output, 1);
                      }},
                     {"on 5 May",
                      {kPrep, kNum, 1},
                      {{1, 2, 4}},
                      "on=" + kNotTranslated,
                      [](TKitUtterance& k) { k.Features(1, {kFeatNumber}); },
                      [](TKitUtterance& k) { EXPECT_EQ(k.U.WordAt(2).TargetCase, 2); }},
                     // The month before the day moves behind it.
                     {"on May 5",
                      {kPrep, 1, kNum},
                      {{1, 2, 4}},
                      "on=" + kNotTranslated,
                      [](TKitUtterance& k) { k.Features(2, {kFeatNumber}); },
                      [](TKitUtterance& k) {
                        EXPECT_EQ(k.Words(), "on|5|May");
                        // After the move index 2 is "May" and index 1 the day, so this asks for
                        // the genitive on the month. The order of the words now matches the "on 5
                        // May" row.
                        EXPECT_EQ(k.U.WordAt(2).TargetCase, 2);
                      }},
                     // Years: "by 1999" takes "do" and the genitive; a month before a
                     // year heads its group.
                     {"by 1999",
                      {kPrep, 1},
                      {{1, 1, 4}},
                      "by=$2 do",
                      [](TKitUtterance& k) {
                        // The year enters with class 1, not kNum, and with kFeatYear beside
                        // kFeatNumber; the hour in "at 5 pm" carries kFeatNumber alone.
                        k.Features(1, {kFeatNumber, kFeatYear});
                      },
                      [](TKitUtterance& k) { EXPECT_EQ(k.U.WordAt(1).GetGroup().Case, 2); }},
                     {"May 1999",
                      {21, 1},
                      {{0, 1, 0}},
                      "",
                      [](TKitUtterance& k) {
                        k.Features(1, {kFeatNumber, kFeatYear});
                      },
                      [](TKitUtterance& k) {
                        // "May" enters as an adjective (21) in front of "1999" and has to leave as
                        // a noun (1) that heads the group, with the year following it as in "maj
                        // 1999".
                        EXPECT_EQ(k.U.WordAt(0).ClassCode, 1);
                        EXPECT_TRUE(k.U.HasFeature(0, kFeatTitleBeforeName));
                        EXPECT_TRUE(k.U.HasFeature(0, kFeatGroupHead));
                      }},
                     // Half and quarter hours. Polish tells the half hour by the
                     // next hour, "wpół do szóstej"; without the next hour's word
                     // in the dictionary (no "seven" here) the minutes stay.
                     {"half past five",
                      {kPrep, kPrep, kNum},
                      {{2, 2, 0}},
                      "half=" + std::string("wpół"_cp1250) + " | past=$2 do/$6 po",
                      [](TKitUtterance& k) { Cardinals(k, {2}); },
                      [&](TKitUtterance& k) {
                        hour(2)(k);
                        // The hour moves on by one, five to six, by a change of the word itself,
                        // so the earlier check of word 2 already looks at "six". Of the two senses
                        // of "past" the first fits here: "$2 do" calls for case 2, giving "wpół do
                        // szóstej".
                        EXPECT_EQ(k.U.WordAt(2).Form, "six");
                        EXPECT_EQ(k.U.WordAt(2).TargetNumber, 1);
                        EXPECT_EQ(k.U.WordAt(2).GetGroup().Case, 2);
                      }},
                     {"half past six",
                      {kPrep, kPrep, kNum},
                      {{2, 2, 0}},
                      "half=" + std::string("trzydzieści minut"_cp1250) + " | past=$6 po",
                      [](TKitUtterance& k) { Cardinals(k, {2}); },
                      [&](TKitUtterance& k) {
                        hour(2)(k);
                        EXPECT_EQ(k.U.WordAt(2).Form, "six");
                        // The hour stays six and the case follows "$6 po", the only sense given
                        // for "past": "trzydzieści minut po szóstej". The pair of hour and case
                        // must change together, since "do" takes 2 and "po" takes 6.
                        EXPECT_EQ(k.U.WordAt(2).GetGroup().Case, 6);
                      }},
                     {"half - past five",
                      {kPrep, -1, kPrep, kNum},
                      {{3, 3, 0}},
                      "half=" + std::string("wpół"_cp1250) + " | past=$2 do/$6 po",
                      [](TKitUtterance& k) {
                        // The hyphen counts as a word, which puts "five" at index 3 instead of 2;
                        // the rule has to find the hour across it.
                        Cardinals(k, {3});
                        k.Readings(1, {{99, 50}});
                      },
                      hour(3)},
                     // With its article too: "za kwadrans piąta", "to" silent.
                     {"a quarter to five",
                      {kArt, 1, kPrep, kNum},
                      {{0, 1, 0}, {3, 3, 0}},
                      "quarter=za kwadrans",
                      [](TKitUtterance& k) { Cardinals(k, {3}); },
                      [&](TKitUtterance& k) {
                        hour(3)(k);
                        // The imposed "za kwadrans" already holds the preposition, so a translated
                        // "to" would add a second one.
                        EXPECT_EQ(k.U.WordAt(2).Output, 0);
                      }},
                     // Minutes before the hour: the "at" goes, the minutes are an
                     // accusative count, genitive from five on.
                     {"at ten minutes past five",
                      {kPrep, kNum, 15, kPrep, kNum},
                      {{1, 2, 4}, {4, 4, 0}},
                      "past=$6 po",
                      [](TKitUtterance& k) {
                        Cardinals(k, {1, 4});
                        // The text has the plural "minutes"; the lemma is set by hand so that the
                        // word can be known as a minute whatever its form.
                        k.U.WordAt(2).Lemma = "minute";
                      },
                      [&](TKitUtterance& k) {
                        hour(4)(k);
                        // Class 0 switches "at" off: "dziesięć minut po piątej" begins with the
                        // count, and "o" would be wrong before it.
                        EXPECT_EQ(k.U.WordAt(0).ClassCode, 0);
                        // Two numerals follow "at" here, and just the one after "past" is the
                        // hour. Marked as an hour, "ten" would become the ordinal "dziesiąta".
                        EXPECT_FALSE(k.U.HasFeature(1, kFeatClockHour));
                        EXPECT_EQ(k.U.WordAt(2).GetGroup().Case, 4);
                        // Group and word differ: the count as a whole is accusative (4), but
                        // "dziesięć" governs the noun inside it, so "minutes" itself is genitive
                        // (2), "minut".
                        EXPECT_EQ(k.U.WordAt(2).TargetCase, 2);
                      }},
                     // "it is five": the hour without a preposition.
                     {"it is five",
                      {101, 31, kNum},
                      {{2, 2, 0}},
                      "",
                      [](TKitUtterance& k) { Cardinals(k, {2}); },
                      hour(2)},
                 });
}

TEST_F(TimeExpressions, TimeNounsAndOf) {
  RunForcedCases(&TWypowiedzenieEn::ResolveTimeNounsAndOf,
                 {
                     // "last week" takes a preposition of its own and becomes
                     // prepositional: "w zeszłym tygodniu", with "w" and the
                     // locative; other times take the genitive, with no word.
                     {"I saw him last week",
                      {101, kVerb, 103, kAdj, 1},
                      {{0, 0, 0}, {2, 2, 0}, {3, 4, 0}},
                      "praep1=$6 w | last=" + std::string("zeszły *8"_cp1250),
                      {},
                      [](TKitUtterance& k) {
                        // The insertion shifts what follows: "last" was word 3 and is now word 4,
                        // so the checks below find the new preposition at 3 and the time group at
                        // 4.
                        EXPECT_EQ(Kinds(k), "{I}:0 saw {him}:0 praep1 {last week}:4");
                        EXPECT_EQ(k.U.WordAt(3).Output, 1);
                        EXPECT_TRUE(k.U.PartOfSpeechIs(3, kPosPreposition));
                        EXPECT_EQ(k.U.WordAt(4).GetGroup().Case, 6);
                      }},
                     {"I saw him every night",
                      {101, kVerb, 103, kAdj, 1},
                      {{0, 0, 0}, {2, 2, 0}, {3, 4, 0}},
                      "",
                      {},
                      [](TKitUtterance& k) {
                        EXPECT_EQ(Kinds(k), "{I}:0 saw {him}:0 praep1 {every night}:4");
                        // The preposition is inserted here as well, but stays silent, since a bare
                        // genitive says it: "każdej nocy". The group still becomes kind 4, so
                        // later code meets the same structure with or without a written word.
                        EXPECT_EQ(k.U.WordAt(3).Output, 0);
                        EXPECT_EQ(k.U.WordAt(4).GetGroup().Case, 2);
                      }},
                     {"one last day",
                      {kNum, kAdj, 1},
                      {{0, 2, 0}},
                      "",
                      [](TKitUtterance& k) { Cardinals(k, {0}); },
                      [](TKitUtterance& k) { EXPECT_EQ(Kinds(k), "praep1 {one last day}:4"); }},
                     // Not inside a group that starts before it, nor before a verb.
                     {"the next week",
                      {kArt, kAdj, 1},
                      {{0, 2, 0}},
                      "",
                      {},
                      [](TKitUtterance& k) { EXPECT_EQ(Kinds(k), "{the next week}:0"); }},
                     {"last week was",
                      {kAdj, 1, 31},
                      {{0, 1, 0}},
                      "",
                      {},
                      [](TKitUtterance& k) { EXPECT_EQ(Kinds(k), "{last week}:0 was"); }},
                     // "of" after a pronoun or determiner: "z" and the genitive.
                     {"some of them",
                      {101, kPrep, 103},
                      {{2, 2, 0}},
                      "",
                      {},
                      [](TKitUtterance& k) {
                        // Nothing is inserted in the "of" rows; the existing word gets its text
                        // and the group behind it turns from kind 0 to 4, as in "niektórzy z
                        // nich".
                        EXPECT_EQ(k.U.WordAt(1).FixedText, "z");
                        EXPECT_EQ(Kinds(k), "some of {them}:4");
                        EXPECT_EQ(k.U.WordAt(2).GetGroup().Case, 2);
                      }},
                     {"half of the cake",
                      {101, kPrep, kArt, 1},
                      {{2, 3, 0}},
                      "",
                      {},
                      [](TKitUtterance& k) {
                        // "half" has the same class 101 as "some", yet "of" falls silent, as in
                        // "połowa ciasta". The group becomes kind 4 even so, because it depends on
                        // the silent word.
                        EXPECT_EQ(k.U.WordAt(1).Output, 0);
                        EXPECT_EQ(Kinds(k), "half of {the cake}:4");
                      }},
                     // After a superlative: "z", and the measure flag on its group.
                     {"the oldest of them",
                      {kArt, kAdj, kPrep, 103},
                      {{0, 1, 0}, {3, 3, 0}},
                      "",
                      {},
                      [](TKitUtterance& k) {
                        EXPECT_EQ(k.U.WordAt(2).FixedText, "z");
                        // The flag goes on the group in front of "of", found here through its word
                        // 1, while the group behind "of" changes its kind.
                        EXPECT_TRUE(k.U.GroupHasFlag(1, 23));
                        EXPECT_EQ(Kinds(k), "{the oldest}:0 of {them}:4");
                      }},
                     // A material takes "z"; any other genitive attribute loses "of".
                     {"a table of wood",
                      {kArt, 1, kPrep, 1},
                      {{0, 1, 0}, {3, 3, 0}},
                      "",
                      {},
                      [](TKitUtterance& k) {
                        EXPECT_EQ(k.U.WordAt(2).FixedText, "z");
                        EXPECT_EQ(Kinds(k), "{a table}:0 of {wood}:20");
                      }},
                     {"a cup of tea",
                      {kArt, 1, kPrep, 1},
                      {{0, 1, 0}, {3, 3, 0}},
                      "",
                      {},
                      [](TKitUtterance& k) {
                        // Classes and groups are the same as in the row for "a table of wood", so
                        // the words themselves must decide between "z drewna" and the bare
                        // genitive "filiżanka herbaty". Both end with kind 20, not 4.
                        EXPECT_EQ(k.U.WordAt(2).Output, 0);
                        EXPECT_EQ(Kinds(k), "{a cup}:0 of {tea}:20");
                      }},
                     // A word that governs "of" is left to the valency passes.
                     {"proud of him",
                      {kAdj, kPrep, 103},
                      {{2, 2, 0}},
                      "",
                      [](TKitUtterance& k) { entest::AddSenseEntry(k, 0, "dumny *8 $of:z5"); },
                      [](TKitUtterance& k) {
                        // The sense "$of:z5" ties "of" to "proud", so neither the word nor the
                        // kind of the group may change here; "dumny z niego" needs the link
                        // intact.
                        EXPECT_EQ(k.U.WordAt(1).Output, 1);
                        EXPECT_EQ(Kinds(k), "proud of {him}:0");
                      }},
                 });
}

TEST_F(TimeExpressions, QuantityWordsAndTheWordsTheyCount) {
  // Builds a check of the case imposed on the word at I; -1 means that the pass imposes none and
  // the noun keeps the case of its group.
  auto cases = [](int I, int Case) {
    return [I, Case](TKitUtterance& k) { EXPECT_EQ(k.U.WordAt(I).TargetCase, Case); };
  };
  RunForcedCases(&TWypowiedzenieEn::ResolveQuantities,
                 {
                     // "pięć książek": the counted noun is genitive in the nominative
                     // and accusative, not elsewhere; "dwie książki" stays.
                     {"five books",
                      {kNum, 15},
                      {{0, 1, 0}},
                      "",
                      [](TKitUtterance& k) {
                        Cardinals(k, {0});
                        // The Polish numeral is supplied as a sense because the rule is one of
                        // Polish: "pięć" takes the genitive "książek", while "dwa" in a later row
                        // leaves its noun alone.
                        entest::AddSenseEntry(k, 0, "pięć *95"_cp1250);
                      },
                      cases(1, 2)},
                     {"in five books",
                      {kPrep, kNum, 15},
                      {{1, 2, 4}},
                      "",
                      [](TKitUtterance& k) {
                        Cardinals(k, {1});
                        entest::AddSenseEntry(k, 1, "pięć *95"_cp1250);
                        // In the locative the numeral no longer governs the noun, and both agree:
                        // "w pięciu książkach". Hence -1 for "books" here against 2 in the row
                        // before.
                        k.U.WordAt(1).GetGroup().Case = 6;
                      },
                      cases(2, -1)},
                     {"two books",
                      {kNum, 15},
                      {{0, 1, 0}},
                      "",
                      [](TKitUtterance& k) {
                        Cardinals(k, {0});
                        entest::AddSenseEntry(k, 0, "dwa *95");
                      },
                      cases(1, -1)},
                     {"5 books",
                      {kNum, 15},
                      {{0, 1, 0}},
                      "",
                      [](TKitUtterance& k) { k.Features(0, {kFeatNumber}); },
                      cases(1, 2)},
                     // "many" by the case of its group, then counting as "dużo".
                     {"many books",
                      {kNum, 15},
                      {{0, 1, 0}},
                      std::string("many=wiele *95"),
                      {},
                      cases(1, 2)},
                     {"in many books",
                      {kPrep, kNum, 15},
                      {{1, 2, 4}},
                      "many=wiele *95",
                      [](TKitUtterance& k) { k.U.WordAt(1).GetGroup().Case = 6; },
                      cases(2, -1)},
                     {"ten percent",
                      {kNum, 1},
                      {{0, 1, 0}},
                      "",
                      [](TKitUtterance& k) {
                        Cardinals(k, {0});
                        // "ten" would put its noun in the genitive as "five" does, but Polish says
                        // "dziesięć procent" and not "procentów", so case 1 is imposed.
                        entest::AddSenseEntry(k, 0, "dziesięć *95"_cp1250);
                      },
                      cases(1, 1)},
                     // Hours, minutes and ages by the word before.
                     {"at five o'clock",
                      {kPrep, kNum, 1},
                      {{1, 2, 4}},
                      "",
                      [](TKitUtterance& k) { Cardinals(k, {1}); },
                      [](TKitUtterance& k) {
                        // The hour is recognised in this pass too, with the same feature and
                        // gender as in the dates pass, though no sense is given for "at".
                        EXPECT_TRUE(k.U.HasFeature(1, kFeatClockHour));
                        EXPECT_EQ(k.U.WordAt(1).TargetGender, 3);
                      }},
                     {"at five past six",
                      {kPrep, kNum, kPrep, kNum},
                      {{1, 3, 4}},
                      "",
                      [](TKitUtterance& k) {
                        Cardinals(k, {1, 3});
                      },
                      [](TKitUtterance& k) {
                        // Both numerals are cardinals in one group, and their places around "past"
                        // tell them apart: "five" is the minutes and "six" the hour, "pięć po
                        // szóstej". "at" is switched off as it is before written-out minutes.
                        EXPECT_TRUE(k.U.HasFeature(1, kFeatClockMinutes));
                        EXPECT_EQ(k.U.WordAt(0).ClassCode, 0);
                        EXPECT_TRUE(k.U.HasFeature(3, kFeatClockHour));
                      }},
                     {"children under 5",
                      {15, kPrep, kNum},
                      {{0, 0, 0}, {2, 2, 4}},
                      "",
                      [](TKitUtterance& k) { k.Features(2, {kFeatNumber}); },
                      [](TKitUtterance& k) {
                        EXPECT_TRUE(k.U.HasFeature(2, kFeatAgeOrSize));
                        // The unit is missing in English and needed in Polish, "poniżej 5 lat". It
                        // begins with a blank because it is added straight after the number.
                        EXPECT_EQ(k.U.WordAt(2).TargetPostWord, " lat");
                      }},
                     // "jedna trzecia"
                     {"one - third",
                      {kNum, -1, kNum},
                      {{0, 2, 0}},
                      "",
                      [](TKitUtterance& k) {
                        Cardinals(k, {0});
                        Ordinals(k, {2});
                        k.Readings(1, {{99, 50}});
                      },
                      [](TKitUtterance& k) { EXPECT_EQ(k.U.WordAt(2).GetGroup().Gender, 3); }},
                     // "one thousand": "tysiąc" in the singular.
                     {"one thousand",
                      {kNum, kNum},
                      {{0, 1, 0}},
                      "",
                      [](TKitUtterance& k) {
                        Cardinals(k, {0, 1});
                      },
                      [](TKitUtterance& k) { EXPECT_EQ(k.U.WordAt(1).TargetNumber, 1); }},
                     // An age: singular and masculine, and no counting.
                     {"20 years_old",
                      {kNum, kAdj},
                      {{0, 1, 17}},
                      "",
                      [](TKitUtterance& k) { k.Features(0, {kFeatNumber}); },
                      [](TKitUtterance& k) {
                        EXPECT_EQ(k.U.WordAt(0).TargetNumber, 1);
                        EXPECT_EQ(k.U.WordAt(0).TargetGender, 1);
                        // Without the age rule a 20 in digits would count the next word, as the 5
                        // of "5 books" does with case 2; -1 shows that it does not.
                        EXPECT_EQ(k.U.WordAt(1).TargetCase, -1);
                      }},
                     // A number before "of" takes the gender of the group after it.
                     {"five of them",
                      {kNum, kPrep, 103},
                      {{0, 0, 0}, {2, 2, 4}},
                      "",
                      [](TKitUtterance& k) {
                        Cardinals(k, {0});
                        // The gender is set by hand on the group after "of" and is expected on the
                        // group of "five", so it must be carried backwards across the preposition.
                        k.U.WordAt(2).GetGroup().Gender = 3;
                      },
                      [](TKitUtterance& k) {
                        EXPECT_EQ(k.U.WordAt(0).GetGroup().Gender, 3);
                        EXPECT_TRUE(k.U.GroupHasFlag(0, 23));
                      }},
                 });
}

TEST_F(TimeExpressions, ANumeralSubjectMakesTheVerbNeuterSingular) {
  TKitUtterance k("five people were there");
  k.Classes({kNum, 15, 31, kAdv});
  Cardinals(k, {0});
  entest::AddSenseEntry(k, 0, "pięć *95"_cp1250);
  entest::AddKitGroup(k.U.Words(), 0, 1, 0, 6);
  entest::AddKitGroup(k.U.Words(), 2, 2, 1, 0);
  TWypSlowoEn& were = k.U.WordAt(2);
  were.PersonNumber = 6;
  // The verb starts as a plural past form, as English has it. In "pięć osób było" the numeral
  // governs the noun, so the verb cannot agree with "people" and turns to the third person
  // singular neuter: TargetPerson 3 and SubjectGender 4.
  were.Tense = 2;
  k.U.ResolveQuantities();
  EXPECT_EQ(were.TargetPerson, 3);
  EXPECT_EQ(were.SubjectGender, 4);
  EXPECT_EQ(k.U.WordAt(1).TargetCase, 2);
}

TEST_F(TimeExpressions, TheDistributiveAIsAPrepositionBeforeItsUnit) {
  TKitUtterance k("twice a day");
  k.Classes({kAdv, kArt, 1});
  entest::AddKitGroup(k.U.Words(), 1, 2, 0, 0);
  // The article is silenced first, as an ordinary "a" has no Polish word; the later check for
  // Output 1 thus proves that the method turns it back on.
  k.U.WordAt(1).Output = 0;
  k.U.MakeDistributiveA(1);
  TWypSlowoEn& a = k.U.WordAt(1);
  EXPECT_EQ(a.Form, "a2");
  EXPECT_EQ(a.Output, 1);
  EXPECT_EQ(a.PartOfSpeech, kPosPreposition);
  // "a" leaves the group, which shrinks from "a day" to "day" and becomes prepositional. Case 4 is
  // the accusative, as in "na dzień".
  EXPECT_EQ(Kinds(k), "twice a2 {day}:4");
  EXPECT_EQ(k.U.WordAt(2).GetGroup().Case, 4);
}

}  // namespace
}  // namespace zendra
