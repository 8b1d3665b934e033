#include "foundation/letter_case.h"

#include <gtest/gtest.h>

#include <string>

#include "foundation/text_literal.h"

namespace zendra {
namespace {

std::string S(std::string_view v) { return std::string(v); }

TEST(LetterCase, PairTableOverAllBytes) {
  for (int b = 0; b < 256; ++b) {
    SCOPED_TRACE(b);
    const char c = static_cast<char>(b);
    // Case mapping is an involution on pairs and the identity elsewhere.
    if (LowCase1250(c) != c) {
      EXPECT_EQ(UpCase1250(LowCase1250(c)), c);
    }
    if (UpCase1250(c) != c) {
      EXPECT_EQ(LowCase1250(UpCase1250(c)), c);
    }
    EXPECT_EQ(UpperLetterChars.Contains(c), LetterChars.Contains(c) && LowCase1250(c) != c);
  }
  EXPECT_EQ(UpperCase1250("żółć"_cp1250), S("ŻÓŁĆ"_cp1250));
  for (unsigned char b : {190, 188, 223, 247, 255, 215}) {
    const char c = static_cast<char>(b);
    EXPECT_EQ(UpCase1250(c), c);
    EXPECT_EQ(LowCase1250(c), c);
  }
}

TEST(LetterCase, AccentedLettersOverAllBytes) {
  // The letters with a case partner in the pair table, less Ť ť (141, 157),
  // plus ß (223) and 255, which have none.
  for (int b = 0; b < 256; ++b) {
    SCOPED_TRACE(b);
    const char c = static_cast<char>(b);
    const bool paired = b >= 128 && (UpCase1250(c) != c || LowCase1250(c) != c);
    const bool expected = (paired && b != 141 && b != 157) || b == 223 || b == 255;
    EXPECT_EQ(AccentedLetters.Contains(c), expected);
  }
  for (char c : "ąćęłńóśźżĄĆĘŁŃÓŚŹŻ"_cp1250) EXPECT_TRUE(AccentedLetters.Contains(c));
}

TEST(LetterCase, PolishLetterSets) {
  EXPECT_EQ(CharSetToStr(UpperLetterChars),
            "ABCDEFGHIJKLMNOPQRSTUVWXYZ\x8A\x8C\x8E\x8F\xA3\xA5\xAA\xAF" +
                CharSetToStr(TCharSet::Range(192, 214) | TCharSet::Range(216, 222)));
  EXPECT_TRUE(IsLowerLetter('\xDF'));  // ß has no capital
  EXPECT_FALSE(IsLetter('\x8D'));
  EXPECT_TRUE(VowelChars.Contains('\xB9'));
  EXPECT_TRUE(ConsonantChars.Contains('\xB3'));
}

TEST(LetterCase, RussianSetsAddInternalLettersAndRestore) {
  SetupLanguageCharSets(kLangRussian);
  EXPECT_TRUE(IsLetter('$'));
  EXPECT_TRUE(IsLetter('\''));
  EXPECT_FALSE(VowelChars.Contains('\xC8'));
  SetupLanguageCharSets(kLangPolish);
  EXPECT_FALSE(IsLetter('$'));
  EXPECT_TRUE(VowelChars.Contains('\xC8'));
}

TEST(LetterCase, GetLetterCase) {
  const struct {
    const char* text;
    TLetterCase expected;
  } cases[] = {{"", 2},         {"123", 2},      {"A", 1},    {"AB", 0},   {"Ab", 1},
               {"New York", 1}, {"Ab CD", 1},    {"-Ab", 3},  {"aB", 4},   {"AB cd", 4},
               {"abc", 2},      {"Jan Kowal", 1}, {"jan Kowal", 4}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(GetLetterCase(c.text), c.expected);
  }
}

TEST(LetterCase, CapitalizeAndTitleCase) {
  EXPECT_EQ(CapitalizeFirst("aBC", true), "Abc");
  EXPECT_EQ(CapitalizeFirst("abc", false), "Abc");
  EXPECT_EQ(CapitalizeFirst("aBC", false), "ABC");
  EXPECT_EQ(CapitalizeFirst("a", true), "A");
  EXPECT_EQ(TitleCaseWords("jan-paweł ii"_cp1250, true), S("Jan-Paweł Ii"_cp1250));
  EXPECT_EQ(TitleCaseWords("JAN KOWALSKI", true), "Jan Kowalski");
  EXPECT_EQ(TitleCaseWords("JAN KOWALSKI", false), "JAN KOWALSKI");
  EXPECT_EQ(ApplyLetterCase("dom", 0), "DOM");
  EXPECT_EQ(ApplyLetterCase("DOM", 1), "Dom");
  EXPECT_EQ(ApplyLetterCase("Dom", 2), "Dom");
  EXPECT_EQ(LetterCaseFromFlags(true, true, true), 0);
  EXPECT_EQ(LetterCaseFromFlags(true, false, false), 1);
  EXPECT_TRUE(IsLetterCaseIn("Ab", 0b10));
  EXPECT_FALSE(IsLetterCaseIn("ab", 0b10));
}

TEST(LetterCase, RemoveDiacritics) {
  const struct {
    std::string_view text;
    TLangIndex lang;
    bool foldNative;
    std::string_view expected;
  } cases[] = {
      {"łódź"_cp1250, kLangPolish, false, "łódź"_cp1250},
      {"łódź"_cp1250, kLangPolish, true, "lodź"_cp1250},
      {"Straße"_cp1252, kLangGerman, false, "Strasse"},
      {"STRAßE"_cp1252, kLangGerman, false, "STRASSE"},
      {"ßa"_cp1252, kLangGerman, false, "ssa"},
      {"Ärger"_cp1252, kLangGerman, false, "Aerger"},
      {"ÄRGER"_cp1252, kLangGerman, false, "AERGER"},
      {"Ä"_cp1252, kLangGerman, false, "Ae"},
      {"Ärger"_cp1252, kLangEnglish, false, "Arger"},
      {"café"_cp1252, kLangEnglish, false, "cafe"},
      {"Œuvre"_cp1252, kLangFrench, false, "Oeuvre"},
      {"SŒUR"_cp1252, kLangFrench, false, "SOEUR"},
      {"niño"_cp1252, kLangSpanish, false, "nino"},
      {"niño"_cp1252, kLangEnglish, false, "niño"_cp1252},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.text) + " lang " + std::to_string(c.lang));
    EXPECT_EQ(RemoveDiacritics(c.text, c.lang, false, c.foldNative), S(c.expected));
  }
  EXPECT_EQ(UmlautsFromDigraphs("Aerger Oel ueber"), "\xC4rger \xD6l \xFC" "ber");
}

TEST(LetterCase, ScanningPrimitives) {
  const TCharSet blanks(" ");
  int pos = 0;
  EXPECT_FALSE(SkipCharsInSet("  a", pos, blanks));
  EXPECT_EQ(pos, 0);
  pos = 1;
  EXPECT_TRUE(SkipCharsInSet("  a", pos, blanks));
  EXPECT_EQ(pos, 3);
  pos = 1;
  EXPECT_FALSE(SkipCharsInSet("   ", pos, blanks));
  EXPECT_EQ(pos, 4);
  pos = 3;
  EXPECT_FALSE(SkipCharsInSet("   ", pos, blanks, true));
  EXPECT_EQ(pos, 0);
  pos = 1;
  EXPECT_FALSE(ScanToCharInSet("abc", pos, blanks));
  EXPECT_EQ(pos, 4);
  pos = 9;
  EXPECT_FALSE(ScanToCharInSet("abc", pos, blanks));
  EXPECT_EQ(pos, 9);
  pos = 5;
  EXPECT_TRUE(ScanToCharInSet("ab cd", pos, blanks, true));
  EXPECT_EQ(pos, 3);
  EXPECT_TRUE(CharInSetFromEnd(blanks, "ab ", 0));
  EXPECT_TRUE(CharInSetFromStart(blanks, " ab", 0));
  EXPECT_FALSE(CharInSetAt(blanks, " ab", 0));
  EXPECT_TRUE(IsValueInSet(-1, TCharSet()));
  EXPECT_FALSE(IsValueInSet(256, TCharSet::Range(0, 255)));
  EXPECT_TRUE(IsValueInSet(7, TCharSet::Of(7)));
}

TEST(LetterCase, DeletingAndTrimming) {
  std::string s = "a (b) c [d";
  DeleteBracketedText(s, TCharSet("(["));
  EXPECT_EQ(s, "a  c ");
  s = "(a (b) c)";
  DeleteBracketedText(s, TCharSet("("));
  EXPECT_EQ(s, " c)");
  s = "x-y (z)";
  DeleteBracketedText(s, TCharSet("-("));
  EXPECT_EQ(s, "x-y ");
  EXPECT_EQ(DeleteFromCharInSet("abc#def ghi", TCharSet("#"), false), "abc");
  EXPECT_EQ(DeleteFromCharInSet("ab #x c #y", TCharSet("#"), true), "ab  c ");
  EXPECT_EQ(TrimCharsInSet("--ab--", TCharSet("-")), "ab");
  EXPECT_EQ(RemoveCharsInSet("a-b-c", TCharSet("-")), "abc");
  EXPECT_EQ(RemoveCharsInSet("a-b", TCharSet()), "a-b");
  s = "a.b,c";
  ReplaceCharsInSet(s, TCharSet(".,"), ' ');
  EXPECT_EQ(s, "a b c");
}

TEST(LetterCase, WildcardMatch) {
  const struct {
    const char* text;
    const char* mask;
    bool expected;
  } cases[] = {{"house", "h*e", true},     {"house", "h?use", true},  {"house", "house*", true},
               {"house", "house**", false}, {"", "*", true},          {"abc", "", false},
               {"HOUSE", "h*", true},       {"house", "*s*", true},   {"house", "*x*", false},
               {"ab", "a*b*c", false},      {"aXb", "a?b", true},     {"house", "hous", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.text) + " ~ " + c.mask);
    EXPECT_EQ(WildcardMatch(c.text, c.mask, false), c.expected);
  }
  EXPECT_FALSE(WildcardMatch("HOUSE", "h*", true));
}

}  // namespace
}  // namespace zendra
