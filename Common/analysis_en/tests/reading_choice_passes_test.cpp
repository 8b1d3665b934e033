// Passes 6 to 8 of the English analysis on kit utterances; the lexical
// fixture answers the forms the rules give words ("May1", "will2", "no2").
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "analysis_en/utterance_en.h"
#include "english_test_kit.h"
#include "kit_utterance.h"
#include "utterance/feature_catalogue.h"

namespace zendra {
namespace {

using entest::TKitUtterance;

using ReadingFixture = entest::TLexicalFixtureTest;

// Each row gives a lone word two weighted readings and expects one class. The order of the
// readings counts: 1 then 21 at equal weight gives 11, but 21 then 1 gives 1. So does the weight:
// 1 and 51 merge to 11 at 50 and 50, while 51 at weight 30 drops out and leaves 1.
TEST(ReadingChoice, ReadingClassesMergeIntoOneClass) {
  struct Case {
    const char* form;
    std::vector<std::pair<int, int>> readings;  // {class, weight}
    int ownClass;                               // -1: that of the first reading
    int expected;
  } cases[] = {
      {"shot", {{1, 50}, {21, 50}}, -1, 11},
      {"morning", {{21, 50}, {1, 50}}, -1, 1},
      {"cook", {{1, 50}, {51, 50}}, -1, 11},
      {"cook", {{1, 50}, {51, 30}}, -1, 1},  // the verb reading in a lower tier
      {"ring", {{1, 50}, {52, 50}}, -1, 10},
      {"scissors", {{15, 50}, {32, 50}}, -1, 17},
      {"used", {{21, 50}, {53, 50}}, -1, 53},
      {"last", {{1, 50}, {35, 50}}, -1, 4},
      {"open", {{21, 50}, {51, 50}}, -1, 51},
      {"open", {{21, 70}, {51, 50}}, -1, 21},  // first reading preferred
      {"show", {{1, 50}, {41, 50}}, -1, 41},
      {"show", {{1, 80}, {41, 50}}, -1, 1},
      {"cook", {{1, 50}, {51, 50}}, 31, 31},  // own class outside the readings
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.form);
    TKitUtterance k(c.form);
    k.Readings(0, c.readings);
    TWypSlowoEn& word = k.U.WordAt(0);
    // The override comes after Readings and before the merge, so the merge meets a class that none
    // of the readings has; 31 against readings 1 and 51 must survive.
    if (c.ownClass != -1) word.SetClass(c.ownClass);
    k.U.MergeReadingClasses();
    EXPECT_EQ(word.ClassCode, c.expected);
  }
}

// One word of a kit utterance after ResolveLexicalAmbiguities: its form and
// class. "5" and "two" are numbers; Capital is the first word's capital flag.
struct TFormCase {
  const char* text;
  // Classes go to the words in order from word 0. The list may be shorter than the text, and -1
  // holds the place of a word such as the comma in "no , he", so that later classes stay in line.
  std::vector<int> classes;
  int index;
  // This is the form expected after the pass. It differs from the text where a rule picks a
  // numbered entry ("no" to "no2") or turns "each_day" into "each day".
  const char* form;
  int expectedClass;
  std::uint8_t capital = 0;
};

void ExpectForms(const std::vector<TFormCase>& Cases) {
  for (const TFormCase& c : Cases) {
    SCOPED_TRACE(c.text);
    TKitUtterance k(c.text);
    k.Classes(c.classes);
    k.U.WordAt(0).CapitalFlag = c.capital;
    for (int i = 0; i < k.U.Words().WordCount(); ++i) {
      // Number marks must be in place before the pass, since "past two" and "last 5" depend on
      // them. Both forms get the value 5, so no row can rely on the value of "two".
      if (k.U.WordAt(i).Form == "two" || k.U.WordAt(i).Form == "5") {
        k.U.WordAt(i).AddFeature(kFeatNumber);
        k.U.WordAt(i).NumericValue = 5;
      }
    }
    k.U.ResolveLexicalAmbiguities();
    const TWypSlowoEn& word = k.U.WordAt(c.index);
    EXPECT_EQ(word.Form, c.form);
    EXPECT_EQ(word.ClassCode, c.expectedClass);
    // This check has no field in the table. It applies by the resulting form, so a new row ending
    // in either word must also expect a clause start.
    if (word.Form == "when" || word.Form == "because") {
      EXPECT_TRUE(word.HasFeature(kFeatClauseStart));
    }
  }
}

TEST_F(ReadingFixture, MayOpeningASentence) {
  ExpectForms({
      {"May I go", {80}, 0, "may", 31, 1},  // the modal, then of modal class
      {"May 5", {80}, 0, "May", 80, 1},
      {"May , then", {80}, 0, "May", 80, 1},
      {"May the boy", {80, 116}, 0, "may", 31, 1},
      {"May go", {80, 31}, 0, "May1", 1, 1},  // read as the entry "May1"
      {"May I go", {80}, 0, "May", 80, 0},    // not at the sentence start
  });
}

// Each word comes in with class 1, so the "can" and "would" rows show the pass putting class 31
// back, while the other rows show it choosing the numbered noun entry.
TEST_F(ReadingFixture, ModalHomographsAfterADeterminerAreNouns) {
  ExpectForms({
      {"a will", {80, 1}, 1, "will2", 1},
      {"the like", {80, 1}, 1, "like4", 1},
      {"her must", {80, 1}, 1, "must1", 1},
      {"my can", {80, 1}, 1, "can1", 1},
      {"their might", {80, 1}, 1, "might1", 1},
      {"you can", {80, 1}, 1, "can", 31},
      {"the would", {80, 1}, 1, "would", 31},  // no noun of its own
  });
}

// The class stays 80 in every row, and only the form tells whether the rule fired. With an
// auxiliary it takes a pronoun subject and a fitting verb form after the word: "they have all
// gone" gives "all2", but "boys have all gone" and "they have all boys" keep "all".
TEST_F(ReadingFixture, AllAndBothAfterTheirSubjectKeepTheirClass) {
  ExpectForms({
      {"we all", {101, 80}, 1, "all2", 80},
      {"boys all", {1, 80}, 1, "all", 80},
      {"they have all gone", {101, 31, 80, 53}, 2, "all2", 80},
      {"they have both really gone", {101, 31, 80, 99, 53}, 2, "both2", 80},  // past an adverb
      {"they have all boys", {101, 31, 80, 1}, 2, "all", 80},
      {"boys have all gone", {1, 31, 80, 53}, 2, "all", 80},
      {"they were all made", {101, 31, 80, 41}, 2, "all2", 80},  // class 41 after "were" only
      {"they have all made", {101, 31, 80, 41}, 2, "all", 80},
      {"they can all go", {101, 31, 80, 31}, 2, "all2", 80},
  });
}

// Rows for one word differ only in its neighbours. "last" becomes 31 after "can", even across "not
// really", 21 before a number, 99 after "I", and stays 1 after "the". A comma cuts off what stands
// before it: "pray" is 51 in "boys pray go" but 99 in "boys , pray go".
TEST_F(ReadingFixture, WordRulesByForm) {
  ExpectForms({
      {"when he came", {91, 101, 51}, 0, "when", 91},
      {"he came because", {101, 51, 90}, 2, "because", 91},
      {"no , he", {80, -1, 101}, 0, "no1", 86},
      {"no", {80}, 0, "no1", 86},
      {"no and", {80, 91}, 0, "no1", 86},
      {"no boys", {80, 1}, 0, "no2", 80},
      {"past two", {2, 80}, 0, "past", 21},
      {"past the house", {2, 116, 1}, 0, "past", 90},
      {"the past the", {116, 2, 116}, 1, "past", 2},
      {"past week", {2, 1}, 0, "past", 2},
      {"next the", {80, 116}, 0, "next", 90},
      {"next week", {90, 1}, 0, "next", 80},
      {"after that", {90, 80}, 1, "that1", 80},
      {"can last", {31, 1}, 1, "last", 31},
      {"can not really last", {31, -1, 99, 1}, 3, "last", 31},
      {"last 5", {1, 80}, 0, "last", 21},
      {"I last", {101, 1}, 1, "last", 99},
      {"the last", {116, 1}, 1, "last", 1},
      {"in each_day", {90, 1}, 1, "each day", 1},
      {"each_day went", {21, 51}, 0, "each day", 1},
      {"each_day boys", {21, 1}, 0, "each day", 21},
      {"pray go", {51, 31}, 0, "pray", 99},
      {"boys pray go", {1, 51, 31}, 1, "pray", 51},
      {"boys , pray go", {1, -1, 51, 31}, 2, "pray", 99},
  });
}

TEST_F(ReadingFixture, DriveIsFirstANounUnderDomainNineteen) {
  for (bool domain : {true, false}) {
    SCOPED_TRACE(domain);
    // The utterance below keeps to this owner's context through a pointer, so the owner is
    // declared first and is destroyed last.
    TWypowiedzenia owner(nullptr, entest::MakeContext([&](TTranslationSnapshot& s) {
      if (domain) s.ActiveDomains = TDomainSet::Of(0, 19);
    }));
    TWypowiedzenieEn u(&owner);
    entest::AddTokens(u.Words(), "drive");
    // The verb must come first before the pass under both settings; otherwise a noun found
    // afterwards would not show that domain 19 made the change.
    ASSERT_EQ(u.WordAt(0).DictionaryPartOfSpeech(), kPosVerb);
    u.ResolveLexicalAmbiguities();
    EXPECT_EQ(u.WordAt(0).DictionaryPartOfSpeech(), domain ? kPosNoun : kPosVerb);
  }
}

TEST(ReadingChoice, PersonLemmasAreMarked) {
  TKitUtterance k("the boy and his dog thou");
  k.U.ResolveLexicalAmbiguities();
  std::string marks;
  for (int i = 0; i < k.U.Words().WordCount(); ++i)
    marks += k.U.HasFeature(i, kFeatPerson) ? '1' : '0';
  // One digit stands for each word, so only "boy" (word 1) and "thou" (word 5) are marked, and
  // "his" and "dog" are not.
  EXPECT_EQ(marks, "010001");
}

TEST_F(ReadingFixture, OverAfterAParticleIsAnAdverbUnlessTheyFormAPhrasalVerb) {
  struct Case {
    const char* verbLemma;
    int overClass;
    bool adverbMark;
  } cases[] = {
      {"go", 99, true},    // "go up" is no headword
      {"come", 90, false}, // "come up" is
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.verbLemma);
    TKitUtterance k("went up over");
    // The readings of "over" have equal weight with 90 first, so the 99 expected for "go" has to
    // come from the particle rule and not from their order.
    k.Classes({51, 90}).Readings(2, {{90, 50}, {99, 50}});
    // The form "went" is the same in both rows; only the lemma differs, so the phrasal verb must
    // be looked up by lemma.
    k.U.WordAt(0).Lemma = c.verbLemma;
    k.U.ResolveParticles();
    EXPECT_EQ(k.U.WordAt(2).ClassCode, c.overClass);
    EXPECT_EQ(k.U.WordAt(2).HasFeature(kFeatAdverbReading), c.adverbMark);
  }
  // Before a past form: the preposition, and the form adjectival.
  TKitUtterance k("is over done");
  // Here 99 is listed first and 90 is expected, the reverse of the rows above, so again the order
  // of readings cannot give the answer.
  k.Classes({31, -1, 51}).Readings(1, {{99, 50}, {90, 50}});
  k.U.ResolveParticles();
  EXPECT_EQ(k.U.WordAt(1).ClassCode, 90);
  EXPECT_EQ(k.U.WordAt(2).ClassCode, 53);
  EXPECT_EQ(k.U.WordAt(2).EdMark, 1);
}

// "do not please" and "not please" differ only in "do": with it the word is the verb, 31, and
// without it the particle, 87. "you please" is the verb only while no verb follows.
TEST(ReadingChoice, PleaseIsTheParticleExceptAfterToAndWithoutAVerb) {
  struct Case {
    const char* text;
    int next;  // class of the word after "please"; -1 none
    int expected;
  } cases[] = {
      {"please sit", 31, 87},
      {"to please", -1, 31},
      {"you please sit", 31, 87},
      {"you please", -1, 31},
      {"do not please", -1, 31},
      {"not please", -1, 87},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    TKitUtterance k(c.text);
    // The loop has no bound of its own, so every text in the table must contain "please".
    int at = 0;
    while (k.U.WordAt(at).Form != "please") ++at;
    k.Readings(at, {{99, 50}, {31, 50}});
    // A class may be given only where a word follows; the rows with -1 end in "please", and at + 1
    // would lie past the last word.
    if (c.next != -1) k.U.WordAt(at + 1).SetClass(c.next);
    k.U.ResolveParticles();
    EXPECT_EQ(k.U.WordAt(at).ClassCode, c.expected);
  }
}

TEST(ReadingChoice, AsAndProvidingReadings) {
  struct Case {
    const char* text;
    std::vector<int> classes;
    int index;
    int expected;
  } cases[] = {
      {"as he", {90, 101}, 0, 87},
      {"for providing food", {90, -1, 1}, 1, 41},
      {"providing him", {-1, 103}, 0, 41},
      {"providing food", {-1, 1}, 0, 91},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    TKitUtterance k(c.text);
    k.Classes(c.classes);
    // "providing" gets two readings of equal weight with 91 first. It turns to 41 after "for" or
    // before a word of class 103, and keeps 91 before a plain noun.
    for (int i = 0; i < k.U.Words().WordCount(); ++i)
      if (k.U.WordAt(i).Form == "providing") k.Readings(i, {{91, 50}, {41, 50}});
    k.U.ResolveParticles();
    EXPECT_EQ(k.U.WordAt(c.index).ClassCode, c.expected);
  }
}

}  // namespace
}  // namespace zendra
