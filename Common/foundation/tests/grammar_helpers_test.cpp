#include "foundation/grammar_helpers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "foundation/letter_case.h"
#include "foundation/text_literal.h"

namespace zendra {
namespace {

TEST(TenseName, PolishNamesAndGenitives) {
  EXPECT_EQ(TenseName(kLangPolish, 52), "tryb rozkazujący"_cp1250);
  EXPECT_EQ(TenseName(kLangPolish, 5), TenseName(kLangPolish, 55));
  EXPECT_EQ(TenseName(kLangPolish, 79), "imiesłów bierny czasu przeszłego"_cp1250);
  EXPECT_EQ(TenseName(kLangPolish, 11), "");
  EXPECT_EQ(TenseName(kLangRussian, 27), "bezokolicznik");
  EXPECT_EQ(TenseName(kLangEnglish, 1), "");

  EXPECT_EQ(TenseNameGenitive(kLangPolish, 2), "czasu przeszłego"_cp1250);
  // The impersonal forms keep their name inside descriptions.
  EXPECT_EQ(TenseNameGenitive(kLangPolish, 21), "forma bezosobowa czasu teraźniejszego"_cp1250);
  EXPECT_EQ(TenseNameGenitive(kLangRussian, 8), "imiesłowu przysłówkowego czasu przeszłego"_cp1250);
  EXPECT_EQ(TenseNameGenitive(kLangEnglish, 2), "");
  EXPECT_EQ(TenseNameGenitive(kLangPolish, 0), "");
}

TEST(NumeralAgreement, ClassOfWordOrValue) {
  struct Case {
    std::string word;
    double value;
    int agreement;
  };
  const Case cases[] = {
      {"", 1, 0},    {"", 2, 0},     {"", 3, 0},     {"", 4, 0},    {"", 22, 0},  {"", 1002, 0},
      {"", 5, 1},    {"", 11, 1},    {"", 12, 1},    {"", 13, 1},   {"", 14, 1},  {"", 112, 1},
      {"", 1001, 1}, {"", 1000, 2},  {"", 2000, 2},  {"", 2.5, 3},  {"", 0, 0},   {"", 1012, 1},
      {"", 1e6, 2},  {"", 0.5, 3},
      {std::string("dużo"_cp1250), 2, 1},
      {std::string("bardzo mało"_cp1250), 22, 1},
      {std::string("Dużo"_cp1250), 2, 0},  // case-sensitive
      {std::string("większość"_cp1250), 3, 2},
      {std::string("pewna liczba"), 2.5, 2},
      {"ile", 0, 1},  // "Ile osób przyszło?"
      {"bardzo", 22, 0},  // a part of an item is no item
      // Beyond the 64-bit integers only the value's size counts.
      {"", 9223372036854775808.0, 1},
      {"", std::numeric_limits<double>::infinity(), 1},
      {"", std::nan(""), 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << '"' << c.word << "\" " << c.value);
    EXPECT_EQ(NumeralAgreement(c.word, c.value), c.agreement);
  }
}

TEST(OrdinalOfCardinal, ExactCardinalGivesItsOrdinal) {
  EXPECT_EQ(OrdinalOfCardinal("dwa"), "drugi");
  EXPECT_EQ(OrdinalOfCardinal("pięć"_cp1250), "piąty"_cp1250);
  EXPECT_EQ(OrdinalOfCardinal("tysiąc"_cp1250), "tysięczny"_cp1250);
  EXPECT_EQ(OrdinalOfCardinal("Dwa"), "Dwa");
  EXPECT_EQ(OrdinalOfCardinal("drugi"), "drugi");
  EXPECT_EQ(OrdinalOfCardinal(""), "");
}

TEST(EnglishStemCandidates, QuotedListsOfTheThreeVariants) {
  using Fn = std::string (*)(std::string_view);
  struct Case {
    Fn fn;
    const char* name;
    const char* stem;
    const char* candidates;
  };
  const Case cases[] = {
      {EnglishStemCandidates, "plain", "runn", R"("run","runn","runne")"},
      {EnglishStemCandidates, "plain", "ruNn", R"("ruN","ruNn","ruNne")"},
      {EnglishStemCandidates, "plain", "hop", R"("hope","hop")"},
      {EnglishStemCandidates, "plain", "HoP", R"("HoPe","HoP")"},
      {EnglishStemCandidates, "plain", "walk", R"("walk","walke")"},
      {EnglishStemCandidates, "plain", "play", R"("play","playe")"},
      {EnglishStemCandidates, "plain", "tri", R"("tri","trie")"},
      {EnglishStemCandidates, "plain", "r", ""},
      {EnglishStemCandidates, "plain", "", ""},
      {EnglishStemCandidatesY, "Y", "tri", R"("try","trie","tri")"},
      {EnglishStemCandidatesY, "Y", "carrI", R"("carry","carrIe","carrI")"},
      {EnglishStemCandidatesY, "Y", "skii", R"("ski","skii","skiie")"},  // doubled letters first
      {EnglishStemCandidatesY, "Y", "hop", R"("hope","hop")"},
      {EnglishStemCandidatesY, "Y", "i", ""},
      {EnglishStemCandidatesS, "S", "trie", R"("trie","tri","try")"},
      {EnglishStemCandidatesS, "S", "make", R"("make","mak")"},
      {EnglishStemCandidatesS, "S", "cat", R"("cat")"},
      {EnglishStemCandidatesS, "S", "bus", ""},
      {EnglishStemCandidatesS, "S", "e", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.name << " " << c.stem);
    EXPECT_EQ(c.fn(c.stem), c.candidates);
  }
}

TEST(NeedsVocalicPreposition, VowelFormsOfWAndZ) {
  struct Case {
    std::string preposition;
    std::string next;
    bool vocalic;
  };
  const Case cases[] = {
      {"z", "szkoda", true},   {"z", "Szkoda", true},  {"z", std::string("szafą"_cp1250), false},
      {"z", std::string("słowem"_cp1250), true}, {"z", std::string("sobą"_cp1250), false},
      {"z", std::string("zdjęcia"_cp1250), true}, {"z", std::string("zimą"_cp1250), false},
      {"z", std::string("źdźbłem"_cp1250), true}, {"z", std::string("żoną"_cp1250), false},
      {"z", "kotem", false},   {"z", "s", false},      {"z", "sz", false},
      {"w", "wtorek", true},   {"w", "Wtorek", true},  {"w", std::string("Wrocławiu"_cp1250), true},
      {"w", "fjordzie", true}, {"w", "wodzie", false}, {"w", std::string("wąwozie"_cp1250), false},
      {"w", "f", false},       {"w", "domu", false},   {"W", "wtorek", false},
      {"we", "wtorek", false},
      {"przez", "mnie", true}, {"Przez", "Mnie", true}, {"nad", std::string("mną"_cp1250), true},
      {"w", "mnie", true},     {"o", "mnie", false},   {"z", std::string("mną"_cp1250), true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.preposition + " " + c.next);
    EXPECT_EQ(NeedsVocalicPreposition(c.preposition, c.next), c.vocalic);
  }
}

std::string Tag(const std::string& text, const std::string& kind) {
  return "<info tekst=\"" + text + "\" typ=\"" + kind + "\">";
}

TEST(MarkSharedNumbersAndNames, TagsSharedTokensInBothTexts) {
  const std::string n12 = Tag("12", "%number%");
  const std::string jan = Tag("Jan", "%propname%");
  struct Case {
    const char* name;
    std::string source, target, markedSource, markedTarget;
  };
  const Case cases[] = {
      {"number", "Mam 12 lat", "I am 12", "Mam " + n12 + " lat", "I am " + n12},
      {"punctuation stays", "Mam 12, tak.", "I am 12.", "Mam " + n12 + ", tak.", "I am " + n12 + "."},
      {"only in the source", "Mam 12 lat", "I am twelve", "Mam 12 lat", "I am twelve"},
      {"first word is no name", "Jan ma kota", "Jan has a cat", "Jan ma kota", "Jan has a cat"},
      {"name after the first word", "Wczoraj Jan spal", "Yesterday Jan slept",
       "Wczoraj " + jan + " spal", "Yesterday " + jan + " slept"},
      {"a number may start the text", "12 lat", "12 years", n12 + " lat", n12 + " years"},
      {"not a whole number", "Mam 12a lat", "I am 12a", "Mam 12a lat", "I am 12a"},
      {"exact match only", "Mam 12 lat", "I am 120", "Mam 12 lat", "I am 120"},
      // Each target token is used once, in order: the second 5 pairs with the
      // second 5, and the 7 finds nothing behind the 3 already paired.
      {"in order", "Mam 5 i 5", "I have 5 and 5", "Mam " + Tag("5", "%number%") + " i " + Tag("5", "%number%"),
       "I have " + Tag("5", "%number%") + " and " + Tag("5", "%number%")},
      {"target order", "Od 3 do 7", "7 after 3", "Od " + Tag("3", "%number%") + " do 7",
       "7 after " + Tag("3", "%number%")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string s = c.source, t = c.target;
    MarkSharedNumbersAndNames(s, t);
    EXPECT_EQ(s, c.markedSource);
    EXPECT_EQ(t, c.markedTarget);
  }
}

TEST(MarkSharedNumbersAndNames, EscapesMarkupInTheTokenText) {
  std::string s = std::string("Wczoraj A\"b>c<d&e przyszedł"_cp1250);
  std::string t = "Yesterday A\"b>c<d&e came";
  MarkSharedNumbersAndNames(s, t);
  const std::string tag = "<info tekst=\"A&quot;b&gt;c&lt;d&amp;e\" typ=\"%propname%\">";
  EXPECT_EQ(s, "Wczoraj " + tag + std::string(" przyszedł"_cp1250));
  EXPECT_EQ(t, "Yesterday " + tag + " came");
  // The tag ends at its own '>' only.
  EXPECT_EQ(s.find('>'), s.find(tag) + tag.size() - 1);
}

TEST(LanguagePairConversions, PolishAndEnglishHaveNone) {
  for (auto [from, to] : {std::pair{kLangPolish, kLangEnglish}, std::pair{kLangEnglish, kLangPolish}}) {
    SCOPED_TRACE(int(from));
    EXPECT_EQ(ConvertTense(from, to, 2, 1, 0, 0, false), 0);
    EXPECT_EQ(ConvertGender(from, to, 3), -1);
    EXPECT_EQ(ConvertCase(from, to, 4), 4);
    EXPECT_EQ(GenderMark(from, 1), "");
  }
  EXPECT_EQ(LeadingWordForm("the"), "the");
}

TEST(LanguagePairConversions, OtherLanguagesBranches) {
  EXPECT_EQ(ConvertTense(kLangPolish, kLangRussian, 3, 1, 0, 0, false), 3);
  EXPECT_EQ(ConvertTense(kLangGerman, kLangPolish, 0, 7, 0, 0, false), 7);
  EXPECT_EQ(ConvertGender(kLangPolish, kLangFrench, 3), 2);
  EXPECT_EQ(ConvertGender(kLangPolish, kLangSpanish, 6), 1);
  EXPECT_EQ(ConvertGender(kLangPolish, kLangItalian, 7), -1);
  EXPECT_EQ(ConvertCase(kLangEnglish, kLangHungarian, 3), 3);
  EXPECT_EQ(ConvertCase(kLangEnglish, kLangHungarian, 4), 2);
  EXPECT_EQ(ConvertCase(kLangEnglish, kLangHungarian, 6), 1);
  EXPECT_EQ(GenderMark(kLangItalian, 0), "mf");
  EXPECT_EQ(GenderMark(kLangRussian, 3), "f");
  EXPECT_EQ(GenderMark(kLangRussian, 6), "pl");
  EXPECT_EQ(GenderMark(kLangRussian, 7), "");
  EXPECT_EQ(PolishTenseToFrench(3), 4);
  EXPECT_EQ(PolishTenseToFrench(92), 27);
  EXPECT_EQ(PolishTenseToFrench(10), 10);
  EXPECT_EQ(PolishTenseToFrench(7), 7);
}

}  // namespace
}  // namespace zendra
