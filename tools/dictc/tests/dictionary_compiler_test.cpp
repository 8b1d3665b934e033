/*
 * Checks the dictionary compiler stage by stage: conversion of source text into code-page lines,
 * the limit on meanings, sorting, scrambling, merging, and the readable word-form references. Most
 * cases pass short literals straight to one or two library functions, while the first reads an
 * already compiled dictionary file and decodes it. Two option builders supply the settings, one
 * for English-Polish entries and one for references; each case gets its own copy to adjust, so
 * none depends on another.
 */
#include "dictionary_compiler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/dictionary_file.h"
#include "foundation/line_notation.h"
#include "foundation/scrambler.h"
#include "foundation/text_literal.h"

// Plain literals here are UTF-8 source text, as in a dictionary source file;
// the engine text they become is written with the code-page literals.

namespace zendra {
namespace {

DictionarySourceOptions EnglishPolish() {
  DictionarySourceOptions o;
  o.headLang = kLangEnglish;
  o.tailLang = kLangPolish;
  o.keyVariant = 1;
  o.separator = '_';
  // With '{' as a stop character "bank {fin}" sorts under "bank": the text is cut before the brace
  // and the blank left at its end goes too.
  o.headStopChars = TCharSet("{");
  return o;
}

// The source in tests/data/animals_en_pl.txt, decoded and in headword order.
std::vector<std::string> ExpectedAnimals() {
  // Both "bank" lines have the same sorting head, so only the stable sort puts "bank {fin}" first.
  // The code page follows the side that holds the accented letters: Windows-1252 for the é of an
  // English head, Windows-1250 for a Polish tail.
  return {
      "bank {fin}_#n bank *m1",  // equal heads keep the source order
      "bank_#n brzeg *m1",
      "cafe_#n kawiarnia *f",
      std::string("café_#n kawiarnia *f"_cp1252),
      std::string("Cat_#n Kot (imię)"_cp1250),
      "cat_#n kot *m2",
      "dog_#n pies *m2",
      std::string("turtle_#n żółw *m2"_cp1250),
  };
}

TEST(DictionaryCompiler, BuildCompilesTheFixtureIntoSortedScrambledLines) {
  const std::vector<std::string> stored = ReadDictionaryFile(ZENDRA_COMPILED_FIXTURE);
  std::vector<std::string> decoded;
  for (const std::string& line : stored) {
    // This looks at the scrambled bytes, before decoding, because a line feed or carriage return
    // among them would split the stored line. Without the cast, bytes above 127 would count as
    // negative where char is signed and fail the check.
    for (char c : line) ASSERT_GT(static_cast<unsigned char>(c), 32) << "a byte up to 32 in a line";
    // The product number 15 (the default appId) and key variant 1 have to be the ones the fixture
    // was compiled with, or the decoded text will not match.
    decoded.push_back(Kod.Decode(line, 15, 1, false));
  }
  EXPECT_EQ(decoded, ExpectedAnimals());
}

TEST(DictionaryCompiler, ConvertsEachSideInItsOwnCodePage) {
  const DictionarySourceOptions o = EnglishPolish();
  EXPECT_EQ(ConvertSourceLine("café_kawiarnia żółta", o, "s:1"),
            std::string("café_"_cp1252) + std::string("kawiarnia żółta"_cp1250));
  // The separator starts the tail: a Polish letter before it is an error in an
  // English head, and an English-only letter after it one in a Polish tail.
  EXPECT_THROW(ConvertSourceLine("żółw_x", o, "s:1"), DictionaryCompileError);
  EXPECT_THROW(ConvertSourceLine("naive_naïve", o, "s:1"), DictionaryCompileError);
  EXPECT_EQ(ConvertSourceLine("naïve_x", o, "s:1"), std::string("naïve_x"_cp1252));
  // Without a separator the whole line is head.
  EXPECT_EQ(ConvertSourceLine("café", o, "s:1"), std::string("café"_cp1252));
  // The apostrophe, its window form U+2032 and the curly one.
  EXPECT_EQ(ConvertSourceLine("o'clock_x", o, "s:1"), "o'clock_x");
  EXPECT_EQ(ConvertSourceLine("o\u2032clock_x", o, "s:1"), "o'clock_x");
  // The literal is split because a hex escape takes every hex digit that follows: unsplit, the 'c'
  // of "clock" would become part of \x92. The curly apostrophe keeps its own Windows-1252 byte,
  // while U+2032 above turns into the plain one.
  EXPECT_EQ(ConvertSourceLine("o\u2019clock_x", o, "s:1"), "o\x92" "clock_x");
}

TEST(DictionaryCompiler, RejectsTextThatIsNotUtf8OrHasNoByte) {
  const DictionarySourceOptions o = EnglishPolish();
  const std::vector<std::string> bad = {
      "ab\xC3",          // truncated
      "\xC0\xAF_x",      // overlong
      "\xED\xA0\x80_x",  // surrogate
      "\xFF_x",
      "x_\xE4\xB8\xAD",   // a character of no code page here
      "x_\xF0\x9F\x98\x80",  // beyond the 16-bit range
      "x_\xC2\x80",       // a control character whose byte is a letter in Windows-1250
  };
  for (const std::string& line : bad) {
    SCOPED_TRACE(line);
    try {
      ReadDictionarySource("good_dobry\n" + line + "\n", "animals.txt", o);
      ADD_FAILURE() << "no error";
    } catch (const DictionaryCompileError& e) {
      EXPECT_NE(std::string(e.what()).find("animals.txt:2: "), std::string::npos) << e.what();
    }
  }
}

TEST(DictionaryCompiler, ReadsLfCrLfAndCrAndSkipsEmptyLinesAndTheByteOrderMark) {
  // The closing LF CR is no pair: LF ends "i_j" and CR ends one more empty line, which is skipped
  // like the others.
  const std::vector<std::string> lines = ReadDictionarySource(
      "\xEF\xBB\xBF" "a_b\r\n\r\nc_d\n\ne_f\rg_h\r\ri_j\n\r", "s", EnglishPolish());
  EXPECT_EQ(lines, (std::vector<std::string>{"a_b", "c_d", "e_f", "g_h", "i_j"}));
}

TEST(DictionaryCompiler, RejectsLinesWithoutHeadwordOrSeparatorOrWithControlCharacters) {
  const struct {
    std::string Text;
    const char* Message;
  } cases[] = {
      {"a_b\nc\x01_d\n", "src.txt:2: control character 0x01 at byte 2"},
      {std::string("a_b\nc_\0d", 9), "src.txt:2: control character 0x00 at byte 3"},
      {"a_b\nc_d\x7F", "src.txt:2: control character 0x7F at byte 4"},
      {"a_b\nc_\td", "src.txt:2: control character 0x09 at byte 3"},
      {"a_b\r\n\r\nno separator\n", "src.txt:3: no separator"},
      {"_b\n", "src.txt:1: no headword"},
      {"   _b\n", "src.txt:1: no headword"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Message);
    try {
      ReadDictionarySource(c.Text, "src.txt", EnglishPolish());
      ADD_FAILURE() << "accepted";
    } catch (const DictionaryCompileError& e) {
      EXPECT_EQ(std::string(e.what()), c.Message);
    }
  }
  // A control character that is the separator itself is one.
  DictionarySourceOptions sentences = EnglishPolish();
  sentences.separator = '\x14';
  // The blanks around the separator come back unchanged; trimming affects only the head used for
  // sorting.
  EXPECT_EQ(ReadDictionarySource("Hello. \x14 Hi.\n", "s", sentences),
            std::vector<std::string>{"Hello. \x14 Hi."});
}

TEST(DictionaryCompiler, AHeadwordKeepsAThousandMeaningsAndAWarning) {
  const DictionarySourceOptions o = EnglishPolish();
  std::string many = "word_#1 m0";
  // Odd numbers are joined by a comma and even ones open a new sub-record, so both kinds of
  // boundary count towards the limit. With m0 this makes 1500 meanings, m0 to m1499.
  for (int i = 1; i < 1500; ++i) many += (i % 2 ? ", m" : " #1 m") + std::to_string(i);
  const std::string phrase = "\xD7" "a word_591 x";
  std::string bracketed = "pair_#1 (a, b, c)";
  // The bracketed group is one meaning, so the line has 1 + 998 = 999 and stays whole. If the
  // commas inside the brackets counted, it would have 3 + 998 = 1001 and be cut.
  for (int i = 0; i < 998; ++i) bracketed += ", x";
  std::vector<std::string> warnings;
  const std::vector<std::string> bounded =
      BoundMeanings({many + phrase, bracketed, "cat_#1 kot"}, o, warnings);
  ASSERT_EQ(bounded.size(), 3u);
  std::string kept = "word_#1 m0";
  for (int i = 1; i < 1000; ++i) kept += (i % 2 ? ", m" : " #1 m") + std::to_string(i);
  // The cut removes m1000 to m1499 from the middle of the line; the phrase after them has to
  // survive.
  EXPECT_EQ(bounded[0], kept + phrase);
  // Separators inside brackets part no meanings.
  EXPECT_EQ(bounded[1], bracketed);
  EXPECT_EQ(bounded[2], "cat_#1 kot");
  EXPECT_EQ(warnings, std::vector<std::string>{"headword \"word\": 1500 meanings, the first 1000 kept"});
}

TEST(DictionaryCompiler, SortsByTheHeadwordOfTheHeadLanguage) {
  DictionarySourceOptions o = EnglishPolish();
  o.headLang = kLangPolish;
  o.tailLang = kLangEnglish;
  // Byte order would put all three accented heads after "zebra", as their Windows-1250 codes lie
  // above 127. If ć merely equalled c, the stable sort would leave "ćma" before "cma", the order
  // given here.
  std::vector<std::string> lines =
      ReadDictionarySource("żaba_frog\nzebra_zebra\nćma_moth\ncma_x\nłoś_elk\nlis_fox\n", "s", o);
  lines = SortDictionaryLines(std::move(lines), o);
  EXPECT_EQ(lines, (std::vector<std::string>{"cma_x", std::string("ćma_moth"_cp1250), "lis_fox",
                                             std::string("łoś_elk"_cp1250), "zebra_zebra",
                                             std::string("żaba_frog"_cp1250)}));
  // The head that orders a line.
  EXPECT_EQ(SortingHead("bank {fin} _x", EnglishPolish()), "bank");
  EXPECT_EQ(SortingHead("word", EnglishPolish()), "word");
}

TEST(DictionaryCompiler, ScramblesWithTheKeyVariantOfTheKind) {
  DictionarySourceOptions o = EnglishPolish();
  // The first line holds a raw byte 0x05 where a reference keeps its type, so the round trip
  // covers a control byte as well as plain text.
  const std::vector<std::string> lines = {"went\\\x05go", "cat_#n kot"};
  for (int variant : {1, 2, 4}) {
    o.keyVariant = variant;
    const std::vector<std::string> scrambled = ScrambleDictionaryLines(lines, o);
    ASSERT_EQ(scrambled.size(), lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
      EXPECT_EQ(Kod.Decode(scrambled[i], 15, variant, false), lines[i]);
      // Guards against a scrambler that returns its input, which a matching decoder would let
      // through.
      EXPECT_NE(scrambled[i], lines[i]);
    }
  }
}

TEST(DictionaryCompiler, MergesSourcesByHeadword) {
  const DictionarySourceOptions o = EnglishPolish();
  const std::string phrase = "\xD7";  // the phrase marker, which runs to the end of a line
  const std::vector<std::vector<std::string>> sources = {
      {"dog_#1 pies", "cat_#1 kot"},                                  // hand-written
      {"dog_#1 psisko", "house_#1 dom " + phrase + "a house_591 x"},  // first import
      {"house_#1 budynek", "dog_#8 tropi " + phrase + "dog days_591 y"},  // second one
  };
  struct Row {
    bool firstWins, join;
    std::vector<std::string> expected;
  };
  // Merged lines stand where their headword first appeared, not in sorted order. "house" is absent
  // from the first source, so firstWins hides neither import of it, and join alone decides between
  // one line and two. In the last row "tropi" is followed by two blanks: its own from the source
  // and one added by the join.
  const Row rows[] = {
      // Joined sub-records stand before the phrases of the line.
      {true, true,
       {"dog_#1 pies", "cat_#1 kot", "house_#1 dom #1 budynek " + phrase + "a house_591 x"}},
      {true, false,
       {"dog_#1 pies", "cat_#1 kot", "house_#1 dom " + phrase + "a house_591 x",
        "house_#1 budynek"}},
      {false, true,
       {"dog_#1 pies #1 psisko #8 tropi  " + phrase + "dog days_591 y", "cat_#1 kot",
        "house_#1 dom #1 budynek " + phrase + "a house_591 x"}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::to_string(r.firstWins) + std::to_string(r.join));
    EXPECT_EQ(MergeSources(sources, r.firstWins, r.join, o), r.expected);
  }
}

}  // namespace
}  // namespace zendra

namespace zendra {
namespace {

DictionarySourceOptions References(TLangIndex Lang) {
  DictionarySourceOptions o;
  // A form and its base are words of one language, so both sides of the separator use the same
  // code page.
  o.headLang = o.tailLang = Lang;
  o.keyVariant = 2;
  o.separator = '\\';
  o.readableReferences = true;
  return o;
}

TEST(DictionaryCompiler, ReadableReferencesBecomeReferenceLines) {
  struct TCase {
    TLangIndex Lang;
    const char* Source;
    std::string_view Form, Base;
    int Type, Weight;
  };
  // A weight left out reads back as 50, as in the first and last rows, and '_' inside a form or
  // base becomes a blank, so "looked_after" is read as "looked after".
  const TCase cases[] = {
      {kLangPolish, "śpiewając 142 śpiewać", "śpiewając"_cp1250, "śpiewać"_cp1250, 142, 50},
      // 152 has no character of its own in the code page.
      {kLangPolish, "czytana 152 czytany 80", "czytana", "czytany", 152, 80},
      {kLangPolish, "domu 2 dom 0", "domu", "dom", 2, 0},
      // Types 9, 10 and 13 are stored as other bytes where the language has them.
      {kLangEnglish, "went 10 go 100", "went", "go", 10, 100},
      {kLangEnglish, "looked_after 51 look_after", "looked after", "look after", 51, 50},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Source);
    const std::vector<std::string> lines =
        ReadDictionarySource(c.Source, "forms.txt", References(c.Lang));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(GetLineHead(lines[0]), c.Form);
    // The language given here must be the one used for the conversion, because it decides how a
    // type stored as another byte is read back. Written raw, type 10 of "went" would be a line
    // feed.
    EXPECT_EQ(GetLineType(lines[0], c.Lang), c.Type);
    EXPECT_EQ(GetLineTail(lines[0], true, false), c.Base);
    EXPECT_EQ(GetLineWeight(lines[0]), c.Weight);
  }
}

TEST(DictionaryCompiler, RejectsReferencesItCannotWrite) {
  // In order: no base, a type that is no number, types just outside 1..255, a weight without a
  // marker, a surplus field, and type 10, which English can store but Polish cannot.
  const char* const bad[] = {"dom 1",        "dom x dom",  "dom 0 dom",     "dom 256 dom",
                             "dom 1 dom 40", "dom 1 dom 50 x", "dom 10 dom"};
  for (const char* line : bad) {
    SCOPED_TRACE(line);
    EXPECT_THROW(ReadDictionarySource(line, "forms.txt", References(kLangPolish)),
                 DictionaryCompileError);
  }
  try {
    ReadDictionarySource("dom 1 dom\ndom 1", "forms.txt", References(kLangPolish));
    FAIL();
  } catch (const DictionaryCompileError& e) {
    EXPECT_NE(std::string(e.what()).find("forms.txt:2"), std::string::npos);
  }
}

}  // namespace
}  // namespace zendra
