#include "foundation/word_classes.h"

#include <gtest/gtest.h>

#include <string>

#include "foundation/text_literal.h"

namespace zendra {
namespace {

struct CodeCase {
  std::string code;
  TLangIndex lang;
  bool unknownAs13;
  bool stripStar;
  std::string headword;
  int expected;
};

void PrintTo(const CodeCase& c, std::ostream* os) {
  *os << '"' << c.code << "\" lang " << int(c.lang) << (c.unknownAs13 ? " unknownAs13" : "")
      << (c.stripStar ? " stripStar" : "") << " \"" << c.headword << '"';
}

TEST(PartOfSpeechOfCode, Polish) {
  const CodeCase cases[] = {
      {"1", 0, true, false, "", 0},
      {"47", 0, true, false, "", 0},
      {"5", 0, true, false, "", 1},
      {"*R", 0, true, false, "", 1},  // a verb tag, star and all
      {"*R", 0, true, true, "", 13},  // without its star "R" is unknown
      {"*R", 0, false, true, "", 0},
      {"*5", 0, true, false, "", 13},  // the star hides the digit
      {"*5", 0, true, true, "", 1},
      {"*\x89", 0, true, false, "", 1},
      {"\xF8x", 0, true, false, "", 1},
      {"8", 0, true, false, "", 2},
      {"9", 0, true, false, "", 3},
      {"90", 0, true, false, "", 4},
      {"91", 0, true, false, "", 5},
      {"92", 0, true, false, "", 6},
      {"93", 0, true, false, "", 10},
      {"94", 0, true, false, "", 7},
      {"95", 0, true, false, "", 9},
      {"96", 0, true, false, "", 8},
      {"79", 0, true, false, "", 12},
      {"791", 0, true, false, "", 27},
      {"97", 0, true, false, "", 13},
      {"97", 0, false, false, "", 0},
      {"%<>8", 0, true, false, "", 2},  // multi-word marks go
      {"4\x86xyz", 0, true, false, "", 0},
      {"91\x86"
       "ab",
       0, true, false, "", 5},  // the tail is cut first
      {"91\x87", 0, true, false, "", 5},
      {"", 0, false, false, "dwa slowa", 0},
      {"", 0, true, false, "", 13},
  };
  for (const CodeCase& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c));
    EXPECT_EQ(PartOfSpeechOfCode(c.code, c.lang, c.unknownAs13, c.stripStar, c.headword),
              c.expected);
  }
}

TEST(PartOfSpeechOfCode, English) {
  const CodeCase cases[] = {
      {"0", 1, true, false, "", 0},
      {"N", 1, true, false, "", 0},
      {"8", 1, true, false, "", 1},
      {"392", 1, true, false, "", 1},
      {"4", 1, true, false, "", 2},
      {"5", 1, true, false, "", 3},
      {"341", 1, true, false, "", 11},
      {"53", 1, true, false, "", 7},
      {"54", 1, true, false, "", 10},
      {"55", 1, true, false, "", 8},
      {"52", 1, true, false, "", 6},
      {"51", 1, true, false, "", 5},
      {"350", 1, true, false, "", 4},
      {"591", 1, true, false, "", 12},
      {"598", 1, true, false, "", 12},
      {"595", 1, true, false, "", 13},  // not in the multi-word list
      {"597", 1, true, false, "", 13},
      {"596", 1, true, false, "", 25},  // before the multi-word list
      {"58", 1, true, false, "", 26},
      {"*596", 1, true, true, "", 25},
      {"596\x86x", 1, true, false, "", 25},
      // The tag tests see the code as written: star and tail stay.
      {"*4", 1, true, true, "", 13},
      {"*4", 1, false, true, "", 0},
      {"5\x87", 1, true, false, "", 13},
      {"", 1, false, false, "look after", 12},
      {"", 1, true, false, "look after", 13},
      {"", 1, false, false, "look", 0},
      {"xyz", 1, false, false, "", 0},
  };
  for (const CodeCase& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c));
    EXPECT_EQ(PartOfSpeechOfCode(c.code, c.lang, c.unknownAs13, c.stripStar, c.headword),
              c.expected);
  }
}

TEST(PartOfSpeechOfCode, ACodeAskedAgainWithOtherOptionsGetsItsOwnAnswer) {
  // The same written code means different things by language and options;
  // asking in turn, again and again, must not hand one answer to another.
  const CodeCase cases[] = {
      {"5", 0, true, false, "", 1},
      {"5", 1, true, false, "", 3},
      {"*R", 0, true, false, "", 1},
      {"*R", 0, true, true, "", 13},
      {"*R", 0, false, true, "", 0},
      {"97", 0, true, false, "", 13},
      {"97", 0, false, false, "", 0},
      {"*4", 1, true, true, "", 13},
      {"*4", 1, false, true, "", 0},
      {"1", 8, true, false, "", 13},
      {"1", 255, false, false, "", 0},
      {"1", 0, true, false, "", 0},
      {"791", 0, true, false, "", 27},
      {"79", 0, true, false, "", 12},
      {"91\x86"
       "xyzghijklmnopqrs",
       0, true, false, "", 5},
      {"91\x86"
       "xyzghijklmnopqrt",
       0, true, false, "", 5},
  };
  for (int round = 0; round < 3; ++round) {
    for (const CodeCase& c : cases) {
      SCOPED_TRACE(testing::PrintToString(c));
      EXPECT_EQ(PartOfSpeechOfCode(c.code, c.lang, c.unknownAs13, c.stripStar, c.headword),
                c.expected);
    }
  }
}

TEST(PartOfSpeechOfCode, OtherLanguagesGiveTheDefault) {
  EXPECT_EQ(PartOfSpeechOfCode("1", 8, true, false), kPosNone);
  EXPECT_EQ(PartOfSpeechOfCode("1", 255, false, false), kPosNoun);
}

TEST(ClassOfCode, SpecialCodesAndDefaults) {
  const CodeCase cases[] = {
      {"1", 0, false, false, "", 1},
      {"89", 0, false, false, "", 77},
      {"899", 0, false, false, "", 77},
      {"<89>", 0, false, false, "", 81},  // "89>" is no tag: an adjective
      {"%89", 0, false, false, "", 77},
      {"*89", 0, false, true, "", 81},  // the Polish tests keep the star
      {"47,48,49x", 0, false, false, "", 71},
      {"0,1,2,3,4", 0, false, false, "", 16},
      {"47", 0, false, false, "", 1},
      {"5", 0, false, false, "", 100},
      {"9", 0, false, false, "", 218},
      {"79", 0, false, false, "", 219},
      {"791", 0, false, false, "", 220},
      {"97", 0, false, false, "", 1},
      {"97", 0, true, false, "", 0},
      {"598", 1, false, false, "", 252},
      {"0", 1, false, false, "", 15},
      {"*0", 1, false, true, "", 15},
      {"\xA5", 1, false, false, "", 255},
      {"4", 1, false, false, "", 21},
      {"8", 1, false, false, "", 31},
      {"596", 1, false, false, "", 1},
      {"xyz", 1, false, false, "", 1},
      {"xyz", 1, true, false, "", 0},
      {"960", 3, false, false, "", 23},
      {"3x", 6, false, false, "", 16},
      {"01", 2, false, false, "", 3},
      {"2x", 4, false, false, "", 5},
      {"78", 5, false, false, "", 62},
      {"78", 2, true, false, "", 0},
  };
  for (const CodeCase& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c));
    EXPECT_EQ(ClassOfCode(c.code, c.lang, c.unknownAs13, c.stripStar, c.headword), c.expected);
  }
}

TEST(ClassOfPartOfSpeech, DefaultClasses) {
  struct Case {
    int partOfSpeech;
    TLangIndex lang;
    bool zeroIfUnknown;
    int expected;
  };
  const Case cases[] = {
      {0, 0, false, 1},     {1, 0, false, 100},  {8, 0, false, 81},   {11, 0, false, 255},
      {11, 0, true, 0},     {12, 0, false, 219}, {27, 0, false, 220}, {13, 0, false, 255},
      {140, 0, false, 219},  // taken AND 127
      {1, 1, false, 31},    {9, 1, false, 80},   {10, 1, false, 86},  {11, 1, false, 22},
      {12, 1, false, 98},   {13, 1, false, 1},   {13, 1, true, 0},    {27, 1, false, 1},
      {0, 8, false, 255},   {0, 8, true, 255},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.partOfSpeech << " lang " << int(c.lang));
    EXPECT_EQ(
        ClassOfPartOfSpeech(static_cast<TPartOfSpeech>(c.partOfSpeech), c.lang, c.zeroIfUnknown),
        c.expected);
  }
}

// The default code of a part of speech reads back as that part of speech,
// but for the two parts of speech that share another one's code.
TEST(CodeOfPartOfSpeech, ReadsBackThroughPartOfSpeechOfCode) {
  for (TLangIndex lang : {kLangPolish, kLangEnglish}) {
    for (int p = 0; p < 28; ++p) {
      SCOPED_TRACE(testing::Message() << "lang " << int(lang) << " part of speech " << p);
      const std::string code = CodeOfPartOfSpeech(static_cast<TPartOfSpeech>(p), lang);
      if (code.empty()) continue;
      int expected = p;
      if (lang == kLangPolish && p == kPosModifier) expected = kPosAdjective;   // "8"
      if (lang == kLangEnglish && p == kPosNumeral) expected = kPosDeterminer;  // "55"
      EXPECT_EQ(PartOfSpeechOfCode(code, lang, true, false), expected);
    }
  }
  EXPECT_EQ(CodeOfPartOfSpeech(27, kLangEnglish), "");
  EXPECT_EQ(CodeOfPartOfSpeech(13, kLangPolish), "");
  EXPECT_EQ(CodeOfPartOfSpeech(0, kLangGerman), "");
}

struct GenderCase {
  std::string code;
  TLangIndex lang;
  bool stripStar;
  int gender;
  int number;
  std::string mark;
};

TEST(GenderOfCode, GenderNumberAndMark) {
  const GenderCase cases[] = {
      {"488", 0, false, 0, 2, "pl"}, {"48", 0, false, 1, 2, "pl"},   {"47", 0, false, 1, 2, "pl"},
      {"49", 0, false, 1, 2, "pl"},  {"0", 0, false, 0, 0, "m"},     {"10", 0, false, 2, 0, "m"},
      {"11", 0, false, 1, 0, "m"},   {"2", 0, false, 3, 0, "f"},     {"3", 0, false, 4, 0, "n"},
      {"4", 0, false, 255, 0, ""},   {"", 0, false, 255, 0, ""},     {"%<2", 0, false, 3, 0, "f"},
      {"*2", 0, false, 255, 0, ""},  {"*2", 0, true, 3, 0, "f"},     {"*", 0, true, 255, 0, ""},
      {"0", 1, false, 255, 2, "pl"}, {"*0", 1, true, 255, 2, "pl"},  {"1", 1, false, 255, 0, ""},
      {"962", 3, false, 2, 0, "f"},                                 // German drops a leading "96"
      {"0", 3, false, 4, 2, "pl"},   {"12", 5, false, 3, 0, "mf"},  // a Spanish tag before the
                                                                    // first digit
      {"12", 2, false, 1, 0, "m"},   {"01", 2, false, 1, 2, "m pl"}, {"0", 4, false, 0, 2, "pl"},
      {"F", 4, false, 2, 0, "f"},    {"10", 6, false, 0, 0, "m"},    {"20", 6, false, 2, 0, "f"},
      {"3", 6, false, 4, 0, "n"},    {"4", 6, false, 1, 2, "pl"},    {"10", 7, false, 255, 2, ""},
      {"0", 8, false, 255, 0, ""},
  };
  for (const GenderCase& c : cases) {
    SCOPED_TRACE(testing::Message() << '"' << c.code << "\" lang " << int(c.lang)
                                    << (c.stripStar ? " stripStar" : ""));
    EXPECT_EQ(GenderOfCode(c.code, c.lang, c.stripStar), c.gender);
    EXPECT_EQ(NumberOfCode(c.code, c.lang, c.stripStar), c.number);
    EXPECT_EQ(GenderMarkOfCode(c.code, c.lang, c.stripStar), c.mark);
    std::uint8_t gender = 99;
    int number = 99;
    GenderAndNumberOfCode(c.code, c.lang, c.stripStar, gender, number);
    EXPECT_EQ(gender, c.gender);
    EXPECT_EQ(number, c.number);
  }
}

TEST(NarrowClassToPartOfSpeech, EnglishMultiClassCodes) {
  struct Case {
    int classCode;
    TPartOfSpeech partOfSpeech;
    TLangIndex lang;
    int narrowed;
    int removed;
  };
  const Case cases[] = {
      {5, kPosNoun, 1, 1, 23},          {5, kPosAdjective, 1, 21, 4},
      {9, kPosVerb, 1, 31, 8},          {9, kPosModifier, 1, 22, 5},
      {17, kPosNoun, 1, 15, 32},        {27, kPosAdverb, 1, 99, 21},
      {81, kPosDeterminer, 1, 80, 82},  {126, kPosPronoun, 1, 82, 80},
      {113, kPosPronoun, 1, 113, 113},  // not a narrowing row
      {96, kPosAdverb, 1, 99, 95},      {96, kPosPreposition, 1, 90, 96},
      {95, kPosConjunction, 1, 91, 90}, {2, kPosVerb, 1, 2, 2},
      {5, kPosNumeral, 1, 5, 5},  // a part of speech without a column
      {1, kPosNoun, 1, 1, 1},           {5, kPosNoun, 0, 5, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << c.classCode << " / " << int(c.partOfSpeech) << " lang " << int(c.lang));
    const auto cls = static_cast<TWordClass>(c.classCode);
    EXPECT_EQ(NarrowClassToPartOfSpeech(cls, c.partOfSpeech, c.lang), c.narrowed);
    EXPECT_EQ(RemovePartOfSpeechFromClass(cls, c.partOfSpeech, c.lang), c.removed);
  }
}

TEST(PartOfSpeechOfClass, RussianAndUnknownLanguages) {
  EXPECT_EQ(PartOfSpeechOfClass(77, kLangRussian), kPosAdjective);
  EXPECT_EQ(PartOfSpeechOfClass(205, kLangRussian), kPosVerb);
  EXPECT_EQ(PartOfSpeechOfClass(230, kLangRussian), kPosVerb);
  EXPECT_EQ(PartOfSpeechOfClass(245, kLangRussian), kPosNumeral);
  EXPECT_EQ(PartOfSpeechOfClass(220, kLangRussian), kPosNoun);
  EXPECT_EQ(PartsOfSpeechOfClass(220, kLangRussian), PartOfSpeechBit(kPosNoun));
  EXPECT_EQ(PartsOfSpeechOfClass(5, kLangRussian), PartsOfSpeechOfClass(5, kLangPolish));

  EXPECT_EQ(PartsOfSpeechOfClass(60, kLangGerman),
            PartOfSpeechBit(kPosAdjective) | PartOfSpeechBit(kPosAdverb));
  EXPECT_EQ(PartsOfSpeechOfClass(60, kLangSpanish),
            PartOfSpeechBit(kPosAdjective) | PartOfSpeechBit(kPosDeterminer));

  EXPECT_EQ(PartOfSpeechOfClass(1, 8), kPosNone);
  EXPECT_EQ(PartsOfSpeechOfClass(1, 8), PartOfSpeechBit(kPosNone));
  EXPECT_EQ(PartOfSpeechBit(32), 0u);
}

TEST(PartOfSpeechName, NamesAndAbbreviations) {
  struct Case {
    int partOfSpeech;
    int labelLang;
    std::string name;
    std::string abbrev;
  };
  const Case cases[] = {
      {0, 0, "Rzeczownik", "rzecz."},
      {3, 0, std::string("Przysłówek"_cp1250), std::string("przysł."_cp1250)},
      {3, 1, "Adverb", "adv."},
      {10, 0, std::string("Partykuła"_cp1250), "part."},
      {11, 1, "Modifier", "modif."},
      {3, 6, std::string("Przysłówek"_cp1250), ""},
      {22, 0, "Postpozycja", ""},
      {22, 6, "", ""},
      {24, 0, std::string("Liczebnik porządkowy"_cp1250), ""},
      {12, 0, "", ""},
      {15, 1, "", ""},
      {131, 129, "Adverb", "adv."},  // both taken AND 127
      {40, 0, "", ""},
      {0, 3, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.partOfSpeech << " label " << c.labelLang);
    const auto p = static_cast<TPartOfSpeech>(c.partOfSpeech);
    const auto l = static_cast<TLangIndex>(c.labelLang);
    EXPECT_EQ(PartOfSpeechName(p, l), c.name);
    EXPECT_EQ(PartOfSpeechAbbrev(p, l), c.abbrev);
  }
  EXPECT_EQ(PartOfSpeechAbbrevOfCode("5", kLangPolish, kLangPolish), "czas.");
  EXPECT_EQ(PartOfSpeechAbbrevOfCode("5", kLangPolish, kLangEnglish), "verb");
  EXPECT_EQ(PartOfSpeechAbbrevOfCode("55", kLangEnglish, kLangEnglish), "det.");
  EXPECT_EQ(PartOfSpeechAbbrevOfCode("97", kLangPolish, kLangPolish), "");  // unknown: 13
  EXPECT_EQ(PartOfSpeechAbbrevOfCode("", kLangPolish, kLangPolish), "");
}

TEST(EntryGrammarNote, PolishReflexiveNotes) {
  const std::string sie("(~ się)"_cp1250);
  EXPECT_EQ(EntryGrammarNote("myć"_cp1250, "5", "*R", kLangPolish, kLangPolish, false), sie);
  EXPECT_EQ(EntryGrammarNote("myć"_cp1250, "5", "*r", kLangPolish, kLangEnglish, false), sie);
  EXPECT_EQ(EntryGrammarNote("x", "5", "*\x89", kLangPolish, kLangPolish, false), sie);
  EXPECT_EQ(EntryGrammarNote("x", "5", "*\xF8", kLangPolish, kLangPolish, false), sie);
  EXPECT_EQ(EntryGrammarNote("x", "5", "*C", kLangPolish, kLangPolish, false), "(~ sobie)");
  EXPECT_EQ(EntryGrammarNote("x", "5", "*T", kLangPolish, kLangPolish, false), "(~ sobie)");
  EXPECT_EQ(EntryGrammarNote("x", "5", "*t", kLangPolish, kLangPolish, false), "");
  EXPECT_EQ(EntryGrammarNote("x", "*R", "", kLangPolish, kLangPolish, false), "");
  EXPECT_EQ(EntryGrammarNote("x", "5", "*R", kLangEnglish, kLangPolish, false), "");
}

}  // namespace
}  // namespace zendra
