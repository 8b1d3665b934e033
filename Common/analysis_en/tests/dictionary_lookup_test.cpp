#include <gtest/gtest.h>

#include <string>

#include "analysis_en/word_en.h"
#include "english_test_kit.h"
#include "utterance/feature_catalogue.h"

namespace zendra {
namespace {

using entest::MakeContext;
using entest::TFixtureDictionaries;

// "lemma/class/weight/kind" of every meaning, blank-separated.
std::string Readings(const TWypSlowoEn& Word) {
  std::string s;
  for (int i = 0; i < Word.Meanings.Count(); ++i) {
    const TZnaczenie& m = Word.Meanings.Get(i);
    if (i > 0) s += ' ';
    s += m.Lemma + "/" + std::to_string(m.ClassCode) + "/" + std::to_string(m.Weight) + "/" +
         std::to_string(m.DictionaryKind);
  }
  return s;
}

class DictionaryLookUpTest : public ::testing::Test {
 protected:
  TFixtureDictionaries Dictionaries_{"lookup"};
};

TEST(FixtureFolders, LoadWithoutProblems) {
  for (const char* name : {"lookup", "tokens"}) {
    SCOPED_TRACE(name);
    TFixtureDictionaries dictionaries(name);
    EXPECT_TRUE(dictionaries.Problems.empty());
    EXPECT_GT(TransMainDictionary().Count(), 0);
    EXPECT_GT(TransReferenceDictionary().Count(), 0);
  }
}

TEST_F(DictionaryLookUpTest, EachPassTakesWhatItMay) {
  struct Row {
    const char* Form;
    bool SecondPass;
    const char* Expected;  // empty: nothing found
  };
  const Row rows[] = {
      // The user's reading first, at weight 100, then the auxiliary one.
      {"gate", false, "gate/1/100/2 gate/1/50/3"},
      // One reading per base form the main dictionary has, heaviest first.
      {"axes", false, "axis/1/80/0 axe/1/50/0"},
      // A low-priority entry only in the second pass.
      {"thee", false, ""},
      {"thee", true, "thee/50/50/0"},
      // A no-priority entry never itself, only through its redirection.
      {"thou", false, ""},
      {"thou", true, ""},
      {"thru", false, "through/51/50/0"},
      {"thru", true, "through/51/50/0"},
      // One lemma as noun, adjective and verb at weight 50 becomes class 5;
      // its reading at 30 is neither counted nor changed.
      {"fast", false, "fast/5/50/0 fast/5/50/0 fast/5/50/0 fast/22/30/0"},
      // With an adverb reading beside them the three still merge; the adverb
      // keeps its class (the adjective reading comes first).
      {"live", false, "live/5/50/0 live/5/50/0 live/99/50/0 live/5/50/0"},
      // "found": a "find" reading moves up to the first non-preferred place;
      // another form keeps its order.
      {"found", false, "find/51/70/0 find/53/50/0 found/31/50/0"},
      {"lay", false, "lie/51/70/0 lay/31/50/0 lie/53/50/0"},
      // "lost" is first the past of "lose" ("straciłem klucze"), then the
      // adjective and noun of its own entry.
      {"lost", false, "lose/51/50/0 lose/53/50/0 lost/2/50/0 lost/2/50/0"},
      // The supplement only in the second pass.
      {"smithers", false, ""},
      {"smithers", true, "smithers/1/50/8"},
      {"wug", false, ""},
      {"wug", true, ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.Form) + (row.SecondPass ? " second" : " first"));
    TWypSlowoEn word(nullptr, MakeContext());
    word.Form = row.Form;
    EXPECT_EQ(word.LookUpForm(row.Form, row.SecondPass, false), *row.Expected != '\0');
    EXPECT_EQ(Readings(word), row.Expected);
  }
}

TEST_F(DictionaryLookUpTest, CategoriesOfTheEntriesGoToTheWord) {
  TWypSlowoEn thee(nullptr, MakeContext());
  ASSERT_TRUE(thee.LookUpForm("thee", true, false));
  EXPECT_TRUE(thee.HasFeature(kFeatLowPriority));

  // A surname from the supplement keeps its translation gender open.
  TWypSlowoEn surname(nullptr, MakeContext());
  ASSERT_TRUE(surname.LookUpForm("smithers", true, false));
  EXPECT_TRUE(surname.HasFeature(kFeatSurname));
  EXPECT_EQ(surname.TargetGender, 0);
}

TEST_F(DictionaryLookUpTest, UserReadingOutsideTheTextProfileGoesLast) {
  for (bool fits : {true, false}) {
    SCOPED_TRACE(fits);
    TWypSlowoEn word(nullptr, MakeContext([&](TTranslationSnapshot& s) {
      s.ActiveDomains = fits ? TDomainSet::Of(0, 25) : TDomainSet::Of(0);
    }));
    ASSERT_TRUE(word.LookUpForm("door", false, false));
    EXPECT_EQ(Readings(word), fits ? "door/1/100/2 door/1/50/3" : "door/1/50/3 door/1/100/2");
  }
}

TEST(TakeFoundSpelling, TellsHowTheTokenDifferedFromTheHeadword) {
  struct Row {
    const char* Text;
    const char* Spelling;
    bool Variant;
    const char* Flags;  // capitalized, title case, upper case
  };
  const Row rows[] = {
      {"House", "house", true, "100"},
      {"New York", "new york", true, "010"},
      {"HOUSE", "house", true, "001"},
      {"HoUse", "house", true, "010"},
      {"house", "House", true, "000"},
      {"House", "house", false, "000"},
      {"house", "house", true, "000"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.Text);
    TWypSlowoEn word(nullptr, MakeContext());
    word.Form = row.Text;
    TZnajdzOpcje found;
    found.Key = row.Spelling;
    found.Variant3 = row.Variant;
    word.TakeFoundSpelling(found);
    EXPECT_EQ(word.Form, row.Spelling);
    const std::string flags = {char('0' + word.FoundCapitalized), char('0' + word.FoundTitleCase),
                               char('0' + word.FoundUpperCase)};
    EXPECT_EQ(flags, row.Flags);
  }
}

TEST_F(DictionaryLookUpTest, SecondPassTakesTheSpellingItFound) {
  TWypSlowoEn word(nullptr, MakeContext());
  word.Form = "GATE";
  EXPECT_FALSE(word.LookUpForm("GATE", false, false));
  ASSERT_TRUE(word.LookUpForm("GATE", true, false));
  EXPECT_EQ(word.Form, "gate");
  EXPECT_EQ(word.FoundUpperCase, 1);
}

TEST(SubrecordTests, InternalCodesAndPriorities) {
  for (const char* code : {"=", "\xA5", "91", "96", "391", "392", "395"}) {
    SCOPED_TRACE(code);
    EXPECT_TRUE(IsInternalSubrecordCode(code));
  }
  for (const char* code : {"1", "6", "31", "390", "V", ""}) {
    SCOPED_TRACE(code);
    EXPECT_FALSE(IsInternalSubrecordCode(code));
  }
}

}  // namespace
}  // namespace zendra
