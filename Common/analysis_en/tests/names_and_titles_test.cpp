// The person, title and name passes on kit utterances, with the program's own
// category table loaded: the person marks and genders of titles and given
// names, time and animal nouns, the joining of a title or given name with the
// name after it, and the animacy and determiner marks of the late pass.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "analysis_en/utterance_en.h"
#include "foundation/text_literal.h"
#include "foundation/word_classes.h"
#include "kit_utterance.h"
#include "utterance/feature_catalogue.h"

namespace zendra {
namespace {

using entest::Kinds;
using entest::TKitUtterance;

using NamesAndTitles = entest::TNamesAndTimesFixtureTest;

// The marks of word I among the person and name features, "+" before each.
std::string NameMarks(TKitUtterance& K, int I) {
  std::string s;
  for (int f : {kFeatPerson, kFeatThing, kFeatTimeNoun, kFeatAnimal, kFeatTitle, kFeatGivenName,
                kFeatMaleName, kFeatFemaleName, kFeatSurname, kFeatInitialAfterName,
                kFeatTitleBeforeName, kFeatLanguage})
    if (K.U.HasFeature(I, f)) s += "+" + std::to_string(f);
  return s;
}

struct TMarkCase {
  const char* form;
  std::vector<int> features;  // given before the pass
  const char* marks;
  int gender;
};

TEST_F(NamesAndTitles, PersonsTitlesAndNamesGetTheirMarksAndGenders) {
  const TMarkCase cases[] = {
      // Person words; one that is also a title gets the title mark alone.
      {"he", {}, "+169", -1},
      {"father", {}, "+169+178", -1},
      {"it", {}, "+170", -1},
      // The male titles are tried first: "Dr" is masculine.
      {"Dr", {}, "+178", 0},
      {"Mrs", {}, "+178", 3},
      {"Miss", {}, "+178", 3},
      // A small-letter title written with a capital before a name.
      {"Professor", {}, "+178", 0},
      {"Spokeswoman", {}, "+178", 3},
      // Given names by the list, by the category, and by a mark already set.
      {"John", {}, "+169+179+180", 0},
      {"Adam", {}, "+169+179+180", 0},
      {"Mary", {}, "+169+179+181", 3},
      {"Alice", {}, "+169+179+181", 3},
      {"Zed", {kFeatGivenName}, "+169+179", -1},
      {"Zoe", {kFeatFemaleName}, "+169+179+181", 3},
      // Categories: a person, a profession, a language.
      {"teacher", {}, "+169+178", -1},
      {"English", {kFeatPerson}, "+196", -1},
      {"house", {}, "", -1},
      // A military rank loses the person marks the category gave it.
      {"general", {}, "", -1},
      {"General", {}, "", -1},
  };
  for (const TMarkCase& c : cases) {
    SCOPED_TRACE(c.form);
    TKitUtterance k(c.form);
    k.Classes({1}).Features(0, c.features);
    k.U.MarkPersonsAndTitles();
    EXPECT_EQ(NameMarks(k, 0), c.marks);
    EXPECT_EQ(k.U.WordAt(0).TargetGender, c.gender);
  }
}

TEST_F(NamesAndTitles, TimeNounsComeBeforeAnimals) {
  TKitUtterance k("week Monday dog house");
  k.U.MarkTimeAndAnimalNouns();
  EXPECT_EQ(k.FeatureMarks(kFeatTimeNoun), "1 1 0 0");
  EXPECT_EQ(k.FeatureMarks(kFeatAnimal), "0 0 1 0");
}

// Row 13, then row 41, over kit words of the classes and nominal groups.
struct TJoinCase {
  const char* text;
  std::vector<int> classes;
  std::vector<entest::TKitGroup> groups;
  const char* kinds;
  std::function<void(TKitUtterance&)> prepare = {};
  std::function<void(TKitUtterance&)> check = {};
};

void RunJoinCases(const std::vector<TJoinCase>& Cases) {
  for (const TJoinCase& c : Cases) {
    SCOPED_TRACE(c.text);
    TKitUtterance k(c.text);
    k.Classes(c.classes);
    for (const entest::TKitGroup& g : c.groups)
      entest::AddKitGroup(k.U.Words(), g.first, g.last, 0, g.kind);
    if (c.prepare) c.prepare(k);
    k.U.MarkPersonsAndTitles();
    k.U.JoinTitlesAndNames();
    EXPECT_EQ(Kinds(k), c.kinds);
    if (c.check) c.check(k);
  }
}

TEST_F(NamesAndTitles, ATitleOrGivenNameTakesTheNameAfterItIntoItsGroup) {
  RunJoinCases({
      // "Smith" is a common word ("smith") written with a capital: it is
      // the surname, kept as written and declined as a man's name.
      {"John Smith came",
       {1, 1, 52},
       {{0, 1, 0}},
       "{John Smith}:0 came",
       [](TKitUtterance& k) {
         k.U.WordAt(1).Lemma = "smith";
         k.Features(0, {kFeatNounModifier});
       },
       [](TKitUtterance& k) {
         TWypSlowoEn& smith = k.U.WordAt(1);
         EXPECT_EQ(NameMarks(k, 0), "+169+179+180");
         EXPECT_EQ(NameMarks(k, 1), "+169+182");
         EXPECT_EQ(smith.ClassCode, 1);
         EXPECT_EQ(smith.TargetGender, 0);
         EXPECT_EQ(smith.GetGroup().Gender, 0);
         EXPECT_EQ(smith.FixedText, "");
         EXPECT_EQ(smith.Lemma, "Smith");
         EXPECT_TRUE(smith.HasFeature(kFeatPlainText));
         EXPECT_FALSE(k.U.HasFeature(0, kFeatNounModifier));
       }},
      // A woman's surname is not declined: it is written as it stands.
      {"Mary Smith came",
       {1, 1, 52},
       {{0, 1, 0}},
       "{Mary Smith}:0 came",
       [](TKitUtterance& k) { k.U.WordAt(1).Lemma = "smith"; },
       [](TKitUtterance& k) {
         TWypSlowoEn& smith = k.U.WordAt(1);
         EXPECT_EQ(smith.TargetGender, 3);
         EXPECT_EQ(smith.FixedText, "Smith");
       }},
      // The name in a group of its own, or in none, joins the title's group.
      {"Dr Jones",
       {1, 21},
       {{0, 0, 0}, {1, 1, 0}},
       "{Dr Jones}:0",
       {},
       [](TKitUtterance& k) {
         EXPECT_EQ(k.U.WordAt(1).TargetGender, 0);
         EXPECT_EQ(k.U.WordAt(1).ClassCode, 1);
         EXPECT_EQ(k.U.WordAt(1).FixedText, "");
       }},
      {"Mrs Jones",
       {1, 1},
       {{0, 0, 0}},
       "{Mrs Jones}:0",
       {},
       [](TKitUtterance& k) { EXPECT_EQ(k.U.WordAt(1).TargetGender, 3); }},
      // A run of given names is passed over; the last name joins them.
      {"John Paul Jones",
       {1, 1, 1},
       {{0, 1, 0}},
       "{John Paul Jones}:0",
       {},
       [](TKitUtterance& k) { EXPECT_EQ(NameMarks(k, 2), "+169+182"); }},
      // A small letter is no name, unless the dictionary found it only
      // capitalised.
      {"John smith",
       {1, 1},
       {{0, 0, 0}},
       "{John}:0 smith",
       {},
       [](TKitUtterance& k) { EXPECT_EQ(NameMarks(k, 1), ""); }},
      {"John smith",
       {1, 1},
       {{0, 0, 0}},
       "{John smith}:0",
       [](TKitUtterance& k) { k.U.WordAt(1).FoundCapitalized = 1; },
       [](TKitUtterance& k) { EXPECT_EQ(k.U.WordAt(1).FixedText, "Smith"); }},
      // A name in a longer group of its own stays there.
      {"John Smith house", {1, 1, 1}, {{0, 0, 0}, {1, 2, 0}}, "{John}:0 {Smith house}:0"},
  });
}

TEST_F(NamesAndTitles, APossessiveNameTakesTheTitleIntoItsGroup) {
  RunJoinCases({
      {"to Mrs Smith's house",
       {90, 1, 65, 1},
       {{1, 1, 4}, {2, 3, 0}},
       "to {Mrs Smith's house}:4",
       {},
       [](TKitUtterance& k) {
         TWypSlowoEn& mrs = k.U.WordAt(1);
         EXPECT_EQ(mrs.ClassCode, 65);
         EXPECT_TRUE(mrs.HasFeature(kFeatPossessiveModifier));
         EXPECT_EQ(mrs.TargetCase, 2);
         EXPECT_EQ(NameMarks(k, 2), "+169+182");
         EXPECT_EQ(k.U.WordAt(2).TargetGender, 3);
       }},
  });
}

TEST_F(NamesAndTitles, InitialsRanksAndFeminineSurnames) {
  RunJoinCases({
      // "J." is an initial before an unknown capitalised word.
      {"J. Smith came",
       {1, 1, 52},
       {{0, 1, 0}},
       "{J. Smith}:0 came",
       [](TKitUtterance& k) {
         k.Features(0, {kFeatNameInitial}).Features(1, {kFeatPlainText, kFeatNounModifier});
       },
       [](TKitUtterance& k) {
         EXPECT_EQ(NameMarks(k, 0), "+179+188");
         EXPECT_EQ(NameMarks(k, 1), "+169+182");
         EXPECT_FALSE(k.U.HasFeature(1, kFeatNounModifier));
       }},
      // A rank before an unknown capitalised word heads the group and marks
      // it as a name; its person marks are gone.
      {"General Motors sells",
       {21, 1, 52},
       {{0, 1, 0}},
       "{General Motors}:0 sells",
       [](TKitUtterance& k) { k.Features(1, {kFeatPlainText}); },
       [](TKitUtterance& k) {
         EXPECT_EQ(k.U.WordAt(0).ClassCode, 1);
         EXPECT_EQ(NameMarks(k, 0), "+190");
         EXPECT_TRUE(k.U.HasFeature(0, kFeatGroupHead));
         EXPECT_EQ(NameMarks(k, 1), "+182");
       }},
      // A small "general" only when it stood capitalised in the text.
      {"general Motors",
       {21, 1},
       {{0, 1, 0}},
       "{general Motors}:0",
       [](TKitUtterance& k) { k.Features(1, {kFeatPlainText}); },
       [](TKitUtterance& k) { EXPECT_EQ(NameMarks(k, 0), ""); }},
      {"general Motors",
       {21, 1},
       {{0, 1, 0}},
       "{general Motors}:0",
       [](TKitUtterance& k) {
         k.Features(1, {kFeatPlainText});
         k.U.WordAt(0).CapitalFlag = 1;
       },
       [](TKitUtterance& k) { EXPECT_EQ(NameMarks(k, 0), "+190"); }},
      // A surname after a feminine noun is feminine.
      {"heroine Smith",
       {1, 1},
       {{0, 1, 0}},
       "{heroine Smith}:0",
       [](TKitUtterance& k) {
         k.Features(1, {kFeatSurname});
         k.U.WordAt(1).TargetGender = 0;
         k.U.WordAt(0).TargetGender = 3;
       },
       [](TKitUtterance& k) { EXPECT_EQ(k.U.WordAt(1).TargetGender, 3); }},
  });
}

struct TAnimacyCase {
  const char* noun;
  std::string_view translation;
  const char* marks;
};

TEST_F(NamesAndTitles, ThePolishGenderOfTheTranslationTellsPersonsFromThings) {
  const TAnimacyCase cases[] = {
      {"boy", "chłopiec *027"_cp1250, "+169"},
      {"dog", "pies *107", "+170"},
      // Masculine inanimate nouns are things too.
      {"house", "dom *11", "+170"},
      {"window", "okno *3", "+170"},
      // Feminine nouns are left open.
      {"bag", "torba *2", ""},
  };
  for (const TAnimacyCase& c : cases) {
    SCOPED_TRACE(c.noun);
    TKitUtterance k(c.noun);
    k.Classes({1});
    entest::AddSenseEntry(k, 0, c.translation);
    k.U.MarkAnimacyAndDeterminers();
    EXPECT_EQ(NameMarks(k, 0), c.marks);
  }
  // A word with a person mark keeps it.
  TKitUtterance k("house");
  k.Classes({1}).Features(0, {kFeatPerson});
  entest::AddSenseEntry(k, 0, "dom *11");
  k.U.MarkAnimacyAndDeterminers();
  EXPECT_EQ(NameMarks(k, 0), "+169");
}

struct TDeterminerCase {
  const char* text;
  std::vector<int> classes;
  std::vector<std::pair<int, int>> groups;
  int noun;
  const char* marks;  // of 171, 172, 173, 174 on the noun
};

TEST_F(NamesAndTitles, TheFirstWordOfTheGroupMarksItsLastWord) {
  const int det = ClassOfPartOfSpeech(kPosDeterminer, kLangEnglish, false);
  const TDeterminerCase cases[] = {
      {"a glass", {116, 1}, {{0, 1}}, 1, "171"},
      {"another glass", {116, 1}, {{0, 1}}, 1, "171"},
      {"some water", {det, 1}, {{0, 1}}, 1, "172"},
      {"much water", {det, 1}, {{0, 1}}, 1, "172"},
      {"the water", {116, 1}, {{0, 1}}, 1, "173"},
      {"the scissors", {116, 15}, {{0, 1}}, 1, "171 173 174"},
      {"scissors", {15}, {{0, 0}}, 0, "171 174"},
      // Without a determiner in a clause with a verb and an article: mass.
      {"the boy drinks water", {116, 1, 52, 1}, {{0, 1}, {3, 3}}, 3, "172"},
      {"boys drink water", {15, 52, 1}, {{0, 0}, {2, 2}}, 2, ""},
  };
  for (const TDeterminerCase& c : cases) {
    SCOPED_TRACE(c.text);
    TKitUtterance k(c.text);
    k.Classes(c.classes);
    if (c.classes[0] == det) k.U.WordAt(0).PartOfSpeech = kPosDeterminer;
    for (auto [first, last] : c.groups) entest::AddKitGroup(k.U.Words(), first, last, 0, 0);
    // A finite verb makes the clause's predicate.
    for (int i = 0; i < k.U.Words().WordCount(); ++i)
      if (k.U.ClassIs(i, 52)) k.U.WordAt(i).Tense = 1;
    k.U.MarkAnimacyAndDeterminers();
    std::string marks;
    for (int f : {kFeatCountable, kFeatUncountable, kFeatDefinite, kFeatPluralOnly})
      if (k.U.HasFeature(c.noun, f)) marks += (marks.empty() ? "" : " ") + std::to_string(f);
    EXPECT_EQ(marks, c.marks);
  }
}

}  // namespace
}  // namespace zendra
