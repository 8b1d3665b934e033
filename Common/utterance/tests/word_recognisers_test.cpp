// The recognisers of numbers, addresses, Roman numerals and initials, and the
// splits at a slash and at "..".
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "foundation/word_classes.h"
#include "test_analyser.h"
#include "utterance/feature_catalogue.h"

namespace zendra {
namespace {

using utttest::TTestWypSlowa;
using utttest::TTestWypSlowo;

// The working mode is set anew before every test, so a test that switches to PolEng in its body
// does not affect the next one.
class Recognisers : public ::testing::Test {
 protected:
  void SetUp() override { utttest::UseWorkingMode(EngPol); }
};

// A word on its own with the form and the source language.
std::unique_ptr<TTestWypSlowo> WordOf(const char* form, TLangIndex source = kLangEnglish) {
  // The target is whichever of the two languages the source is not. The word belongs to no list,
  // so recognisers that read neighbours or add words have nothing to work on here.
  auto w = std::make_unique<TTestWypSlowo>(
      TRunContext(source, source == kLangPolish ? kLangEnglish : kLangPolish));
  w->Form = form;
  return w;
}

// The rows pin the limits of the year reading: 1800 and 2050 are nouns with features 22, 25 and
// 116 besides 18 and 21, while 1799 and 2051 are plain numerals. A trailing full stop wins over
// the year range: "1999." gets the same numeral features as "5.".
TEST_F(Recognisers, DetectNumber) {
  const struct {
    const char* token;
    bool found;
    TPartOfSpeech partOfSpeech;  // whose class the number gets
    TWordFeatureSet features;
    const char* fixedText;
    // A negative value means that NumericValue is not compared, as for the date "12.05.2010" and
    // the range "10-12", which are no single number.
    double value;
  } rows[] = {
      {"1999", true, kPosNoun, {18, 21, 22, 25, 116}, "1999", 1999},
      {"1800", true, kPosNoun, {18, 21, 22, 25, 116}, "1800", 1800},
      {"2050", true, kPosNoun, {18, 21, 22, 25, 116}, "2050", 2050},
      {"1799", true, kPosNumeral, {18, 21}, "1799", 1799},
      {"2051", true, kPosNumeral, {18, 21}, "2051", 2051},
      {"12.05.2010", true, kPosNoun, {18, 22, 116}, "12.05.2010", -1},
      {"5.", true, kPosNumeral, {18, 19, 20}, "5.", 5},
      {"1999.", true, kPosNumeral, {18, 19, 20}, "1999.", 1999},
      {"10-12", true, kPosNoun, {18}, "10-12", -1},
      {"12.30", true, kPosNumeral, {18, 23}, "12.30", 12.30},
      {"40", true, kPosNumeral, {18, 21}, "40", 40},
      {"50%", true, kPosNumeral, {18}, "50%", 50},
      {"21st", true, kPosNumeral, {18, 19}, "21.", 21},
      {"3rd", true, kPosNumeral, {18, 19}, "3.", 3},
      // A colon, an ordinal ending in capitals or after a letter, a letter.
      {"12:30", false, kPosNone, {}, "", 0},
      {"21ST", false, kPosNone, {}, "", 0},
      {"2a1st", false, kPosNone, {}, "", 0},
      {"7up", false, kPosNone, {}, "", 0},
      {"x1", false, kPosNone, {}, "", 0},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.token);
    auto w_word = WordOf(row.token);
    TTestWypSlowo& w = *w_word;
    EXPECT_EQ(w.DetectNumber(), row.found);
    // The class code depends on the source language, so it is derived from the part of speech
    // instead of being written into the table. A refused token must leave the class undetermined,
    // at -1.
    EXPECT_EQ(w.ClassCode,
              row.found ? ClassOfPartOfSpeech(row.partOfSpeech, kLangEnglish, false) : -1);
    EXPECT_EQ(w.Features, row.features);
    EXPECT_EQ(w.FixedText, row.fixedText);
    EXPECT_EQ(w.TranslationsBuilt, row.found ? 1 : 0);
    // Only FixedText carries the rewritten number: "21st" gives "21." there, while Form still
    // holds "21st".
    EXPECT_EQ(w.Form, row.token);
    if (row.found && row.value >= 0) {
      EXPECT_DOUBLE_EQ(w.NumericValue, row.value);
    }
  }
}

// The same "21st" that is a numeral with an English source is refused with a Polish one. Years and
// plain numbers are recognised in both, with the classes of the Polish code table.
TEST_F(Recognisers, OrdinalEndingsAreEnglishOnly) {
  utttest::UseWorkingMode(PolEng);
  auto ordinal_word = WordOf("21st", kLangPolish);
  TTestWypSlowo& ordinal = *ordinal_word;
  EXPECT_FALSE(ordinal.DetectNumber());
  auto year_word = WordOf("1999", kLangPolish);
  TTestWypSlowo& year = *year_word;
  ASSERT_TRUE(year.DetectNumber());
  EXPECT_EQ(year.ClassCode, ClassOfPartOfSpeech(kPosNoun, kLangPolish, false));
  auto number_word = WordOf("7", kLangPolish);
  TTestWypSlowo& number = *number_word;
  ASSERT_TRUE(number.DetectNumber());
  EXPECT_EQ(number.ClassCode, ClassOfPartOfSpeech(kPosNumeral, kLangPolish, false));
}

TEST_F(Recognisers, DetectAddress) {
  const struct {
    const char* token;
    bool found;
  } rows[] = {
      {"http://example.org", true}, {"www.example.pl", true}, {"jan@example.pl", true},
      {"setup.exe", true},          {"report.pdf", true},     {"mailto:jan", true},
      {"HTTP://EXAMPLE", false},    {"WWW.EXAMPLE", false},   {"@example.pl", false},
      {"jan@example", false},       {"example", false},       {"Setup.EXE", false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.token);
    auto w_word = WordOf(row.token);
    TTestWypSlowo& w = *w_word;
    // Set beforehand so that both outcomes show: a found address clears the flag, a refused word
    // keeps it.
    w.CapitalFlag = 1;
    EXPECT_EQ(w.DetectAddress(), row.found);
    EXPECT_EQ(w.HasFeature(kFeatKeepAsWritten), row.found);
    EXPECT_EQ(w.CapitalFlag, row.found ? 0 : 1);
    EXPECT_EQ(w.ClassCode, row.found ? 1 : -1);
  }
  utttest::UseWorkingMode(PolEng);
  auto polish_word = WordOf("www.example.pl", kLangPolish);
  TTestWypSlowo& polish = *polish_word;
  ASSERT_TRUE(polish.DetectAddress());
  // The class given to an address follows the source language: 15 for Polish, where the English
  // rows above expect 1.
  EXPECT_EQ(polish.ClassCode, 15);
}

// Letters must be all capitals or, when the caller allows it, all lower case. "Xiv" mixes the two
// and fails with either setting, while "xiv" passes only with upperCaseOnly false. A range such as
// "XI-XII" counts as one numeral.
TEST_F(Recognisers, DetectRomanNumeral) {
  const struct {
    const char* token;
    bool upperCaseOnly;
    bool found;
  } rows[] = {
      {"XIV", true, true},   {"xiv", false, true},  {"xiv", true, false}, {"Xiv", false, false},
      {"Xiv", true, false},  {"MIX", true, true},   {"I", true, true},    {"XI-XII", true, true},
      {"XIVA", true, false}, {"ABC", false, false}, {",", false, false},  {"12", false, false},
  };
  utttest::UseWorkingMode(PolEng);
  for (const auto& row : rows) {
    SCOPED_TRACE(std::string(row.token) + (row.upperCaseOnly ? " upper only" : ""));
    auto w_word = WordOf(row.token, kLangPolish);
    TTestWypSlowo& w = *w_word;
    EXPECT_EQ(w.DetectRomanNumeral(row.upperCaseOnly), row.found);
    // These are the features that DetectNumber gives to "21st", so a Roman numeral is treated as
    // an ordinal.
    EXPECT_EQ(w.Features, (row.found ? TWordFeatureSet{18, 19} : TWordFeatureSet{}));
    EXPECT_EQ(w.ClassCode, row.found ? ClassOfPartOfSpeech(kPosNumeral, kLangPolish, false) : -1);
    EXPECT_EQ(w.FixedText, row.found ? row.token : "");
    EXPECT_EQ(w.TranslationsBuilt, row.found ? 1 : 0);
  }
}

// The shape of the word decides whether it is an initial: one capital letter and a full stop. The
// neighbours decide only the extra features. After "John" it gets 179 and 188, before "Smith" it
// gets 40, and after the lower-case "met" it has just 189.
TEST_F(Recognisers, DetectInitial) {
  const struct {
    const char* words;
    int index;
    bool found;
    TWordFeatureSet features;
  } rows[] = {
      {"John J.", 1, true, {189, 179, 188}},
      {"J. Smith", 0, true, {40, 189}},
      {"met J.", 1, true, {189}},
      {"John j.", 1, false, {}},
      {"John JJ.", 1, false, {}},
      {"John J", 1, false, {}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.words);
    TTestWypSlowa list;
    list.AddWords(row.words);
    TTestWypSlowo& w = list.GetWord(row.index);
    EXPECT_EQ(w.DetectInitial(), row.found);
    EXPECT_EQ(w.Features, row.features);
    // Both conditions are folded into one value. An initial must have the noun class and its own
    // form as fixed text; a refused word must miss at least one of them.
    EXPECT_EQ(
        w.ClassCode == ClassOfPartOfSpeech(kPosNoun, kLangEnglish, false) && w.FixedText == w.Form,
        row.found);
  }
  // A lower-case word with the given-name feature counts as a name.
  TTestWypSlowa list;
  list.AddWords("jan J.");
  list.GetWord(0).AddFeature(kFeatGivenName);
  // Without the feature this would be the case of "met J.", where the word before adds nothing.
  ASSERT_TRUE(list.GetWord(1).DetectInitial());
  EXPECT_TRUE(list.GetWord(1).HasFeature(kFeatInitialAfterName));
}

TEST_F(Recognisers, SplitAtSlash) {
  TTestWypSlowa list;
  // The source range starts at 10 so that offsets counted from the text, not from the word, can be
  // told apart.
  list.AddWord("and/or", "", " ", u"and/or", 1, 10, 16, {});
  ASSERT_TRUE(list.GetWord(0).SplitAtSlash());
  ASSERT_EQ(list.Forms(), "and or");
  EXPECT_EQ(list.Text(), "and/or ");
  TTestWypSlowo& first = list.GetWord(0);
  TTestWypSlowo& second = list.GetWord(1);
  // The end is exclusive: "and" covers 10 to 13, the slash takes 13, and "or" covers 14 to 16. The
  // slash moves to the text between the words, which is why Text() still gives "and/or ".
  EXPECT_EQ(first.SourceEnd, 13);
  EXPECT_EQ(second.SourceStart, 14);
  EXPECT_EQ(second.SourceEnd, 16);
  EXPECT_EQ(second.SourceTextW, u"or");
  EXPECT_EQ(second.CapitalFlag, 0);
  EXPECT_EQ(first.CapitalFlag, 1);
  EXPECT_EQ(first.AnalyseCount, 2);  // once more for its new form
  for (TTestWypSlowo* w : {&first, &second}) EXPECT_TRUE(w->HasFeature(kFeatSplitPart));

  // A leading slash goes before the word; a trailing one stays after it.
  TTestWypSlowa leading;
  leading.AddWord("/usr", "", "", u"/usr", 0, 0, 4, {});
  ASSERT_TRUE(leading.GetWord(0).SplitAtSlash());
  EXPECT_EQ(leading.GetSurroundings(0).Before, "/");
  EXPECT_EQ(leading.GetWord(0).Form, "usr");
  // The start moves from 0 to 1 because the slash no longer belongs to the word. No second word
  // arises, and the split mark is not set either.
  EXPECT_EQ(leading.GetWord(0).SourceStart, 1);
  EXPECT_FALSE(leading.GetWord(0).HasFeature(kFeatSplitPart));

  TTestWypSlowa trailing;
  trailing.AddWord("and/", "", ",", u"and/", 0, 0, 4, {});
  ASSERT_TRUE(trailing.GetWord(0).SplitAtSlash());
  EXPECT_EQ(trailing.WordCount(), 1);
  // The slash goes in front of the text that already followed the word, so "," becomes "/,".
  EXPECT_EQ(trailing.Text(), "and/,");
  EXPECT_TRUE(trailing.GetWord(0).HasFeature(kFeatSplitPart));

  auto alone_word = WordOf("a/b");
  TTestWypSlowo& alone = *alone_word;
  EXPECT_FALSE(alone.SplitAtSlash());  // no list to add to
  // The first call took the slash out of the form, so a second call finds nothing to split. This
  // is what ends the repeated analysis of split words.
  EXPECT_FALSE(trailing.GetWord(0).SplitAtSlash());
}

TEST_F(Recognisers, SplitsRunAgainInTheAnalysisOfTheNewWords) {
  TTestWypSlowa list;
  // The hook must be in place before AddWords, since the words are analysed as they are added.
  list.WordAnalysis = [](TTestWypSlowo& w) {
    // One call makes at most one kind of split. "a/b..c/d" is first cut at the dots into "a/b" and
    // "c/d", and each half is cut at its slash when its own new form is analysed.
    if (!w.SplitAtDoubleDot()) w.SplitAtSlash();
  };
  list.AddWords("x a/b..c/d");
  EXPECT_EQ(list.Forms(), "x a b c d");
  EXPECT_EQ(list.Text(), "x a/b..c/d");
  for (int i = 1; i < 5; ++i) EXPECT_TRUE(list.GetWord(i).HasFeature(kFeatSplitPart)) << i;
  EXPECT_FALSE(list.GetWord(0).HasFeature(kFeatSplitPart));
}

TEST_F(Recognisers, SplitAtDoubleDot) {
  TTestWypSlowa list;
  list.AddWord("yes..no", "", " ", u"yes..no", 0, 0, 7, {});
  ASSERT_TRUE(list.GetWord(0).SplitAtDoubleDot());
  ASSERT_EQ(list.Forms(), "yes no");
  // The dots become the text after the first word, and the space that followed the whole token
  // moves on to the second. In source offsets "yes" covers 0 to 3, the dots 3 to 5 and "no" 5 to
  // 7.
  EXPECT_EQ(list.GetSurroundings(0).After, "..");
  EXPECT_EQ(list.GetSurroundings(1).After, " ");
  EXPECT_EQ(list.GetWord(0).SourceEnd, 3);
  EXPECT_EQ(list.GetWord(1).SourceStart, 5);
  EXPECT_EQ(list.GetWord(1).SourceEnd, 7);
  EXPECT_EQ(list.GetWord(1).SourceTextW, u"no");
  EXPECT_TRUE(list.GetWord(0).HasFeature(kFeatSplitPart));
  EXPECT_TRUE(list.GetWord(1).HasFeature(kFeatSplitPart));

  // A split needs exactly two dots with text on both sides. A refused token must come out with its
  // form and the word count unchanged.
  for (const char* token : {"yes...no", "yes..", "..no", "yes.no"}) {
    SCOPED_TRACE(token);
    TTestWypSlowa kept;
    kept.AddWord(token, "", "", {}, 0, 0, 0, {});
    EXPECT_FALSE(kept.GetWord(0).SplitAtDoubleDot());
    EXPECT_EQ(kept.WordCount(), 1);
    EXPECT_EQ(kept.GetWord(0).Form, token);
  }
}

}  // namespace
}  // namespace zendra
