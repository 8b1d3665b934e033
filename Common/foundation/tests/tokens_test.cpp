#include "foundation/tokens.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "foundation/letter_case.h"
#include "foundation/text_literal.h"

namespace zendra {
namespace {

std::string S(std::string_view v) { return std::string(v); }

const TCharSet kBlank(" ");

TEST(ReadToken, WalksForwardAndBackward) {
  const std::string_view s = "  ab  cd";
  int pos = 1;
  int stop = 0;
  EXPECT_EQ(ReadToken(s, pos, stop, kBlank), "ab");
  EXPECT_EQ(pos, 3);
  EXPECT_EQ(stop, 5);
  pos = stop;
  EXPECT_EQ(ReadToken(s, pos, stop, kBlank), "cd");
  EXPECT_EQ(pos, 7);
  EXPECT_EQ(stop, 9);
  pos = stop;
  EXPECT_EQ(ReadToken(s, pos, stop, kBlank), "");
  EXPECT_EQ(pos, stop);

  pos = 8;
  EXPECT_EQ(ReadToken(s, pos, stop, kBlank, true), "cd");
  EXPECT_EQ(pos, 7);
  EXPECT_EQ(stop, 9);
  pos -= 1;
  EXPECT_EQ(ReadToken(s, pos, stop, kBlank, true), "ab");
  EXPECT_EQ(pos, 3);
  EXPECT_EQ(stop, 5);
  pos -= 1;
  EXPECT_EQ(ReadToken(s, pos, stop, kBlank, true), "");
  EXPECT_EQ(pos, stop);
}

TEST(ReadToken, NoTokenAndTrimming) {
  int pos = 0;
  int stop = 7;
  EXPECT_EQ(ReadToken("ab", pos, stop, kBlank), "");
  EXPECT_EQ(pos, stop);
  pos = 0;
  EXPECT_EQ(ReadToken("ab", pos, stop, kBlank, true), "");
  EXPECT_EQ(pos, stop);
  pos = 9;
  EXPECT_EQ(ReadToken("ab", pos, stop, kBlank), "");
  EXPECT_EQ(pos, stop);
  pos = 1;
  EXPECT_EQ(ReadToken("", pos, stop, kBlank), "");
  EXPECT_EQ(pos, stop);
  // The token is trimmed of codes 0..32 that are not separators.
  pos = 1;
  EXPECT_EQ(ReadToken("| a\t|b", pos, stop, TCharSet("|")), "a");
  EXPECT_EQ(pos, 2);
  EXPECT_EQ(stop, 5);
}

TEST(ReadToken, AnyTokenInTagList) {
  EXPECT_TRUE(AnyTokenInTagList("the big house", "<house>", false, false, kBlank));
  EXPECT_FALSE(AnyTokenInTagList("the big house", "<hous>", false, false, kBlank));
  EXPECT_TRUE(AnyTokenInTagList("so that4 is", "<that>", false, true, kBlank));
  EXPECT_TRUE(AnyTokenInTagList("The end", "<the>", true, false, kBlank));
  EXPECT_FALSE(AnyTokenInTagList("", "<>", false, false, kBlank));
}

TEST(ReadToken, RunsAndCuts) {
  EXPECT_EQ(SecondToken("  a  b c", kBlank), "b");
  EXPECT_EQ(SecondToken("a", kBlank), "");
  EXPECT_EQ(SecondToken("", kBlank), "");

  EXPECT_EQ(BeforeFirstCharInSet("  mały, duży "_cp1250, TCharSet(",")), S("mały"_cp1250));
  EXPECT_EQ(BeforeFirstCharInSet("  mały "_cp1250, TCharSet(",")), S("mały"_cp1250));
  EXPECT_EQ(AfterLastCharInSet(" a/b/c ", TCharSet("/")), "c");
  EXPECT_EQ(AfterLastCharInSet(" abc ", TCharSet("/")), "abc");

  int pos = 1;
  int stop = 0;
  EXPECT_EQ(ReadUntilCharInSet("ab,cd", TCharSet(","), pos, stop), "ab");
  EXPECT_EQ(pos, 1);
  EXPECT_EQ(stop, 3);
  pos = 5;
  EXPECT_EQ(ReadUntilCharInSet("ab,cd", TCharSet(","), pos, stop, true), "cd");
  EXPECT_EQ(pos, 4);
  EXPECT_EQ(stop, 5);
  pos = 2;
  EXPECT_EQ(ReadUntilCharInSet("abc", TCharSet(","), pos, stop, true), "ab");
  EXPECT_EQ(pos, 1);
  EXPECT_EQ(stop, 2);

  EXPECT_EQ(CopyUntilCharInSet("ab,cd", TCharSet(","), 1, true), "ab,");
  EXPECT_EQ(CopyUntilCharInSet("ab,cd", TCharSet(","), 1, false), "ab");
  EXPECT_EQ(CopyUntilCharInSet("ab,cd", TCharSet(","), 4, true), "cd");
  EXPECT_EQ(CopyUntilCharInSet("ab", TCharSet(","), 5, true), "");
}

TEST(Split, StarCode) {
  struct Case {
    std::string_view s;
    bool dropStar;
    std::string_view text, code;
  };
  const std::vector<Case> cases = {
      {"mały *8"_cp1250, true, "mały"_cp1250, "8"},
      {"mały *8"_cp1250, false, "mały"_cp1250, "*8"},
      {"mały*8"_cp1250, true, "mały*8"_cp1250, ""},  // no blank before the star: no mark
      {"a *1 *2", true, "a", "1 *2"},
      {" *", true, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(S(c.s));
    std::string text = "old";
    std::string code = "old";
    SplitStarCode(c.s, text, code, c.dropStar);
    EXPECT_EQ(text, c.text);
    EXPECT_EQ(code, c.code);
  }
  // The input may be one of the outputs.
  std::string t = "dom *2";
  std::string code;
  SplitStarCode(t, t, code, true);
  EXPECT_EQ(t, "dom");
  EXPECT_EQ(code, "2");
}

TEST(Split, AtSubstrAndToList) {
  std::string left;
  std::string right;
  SplitAtSubstr("a::b::c", "::", left, right, false);
  EXPECT_EQ(left, "a");
  EXPECT_EQ(right, "::b::c");
  SplitAtSubstr("a::b::c", "::", left, right, true);
  EXPECT_EQ(left, "a::");
  EXPECT_EQ(right, "b::c");
  SplitAtSubstr("abc", "::", left, right, true);
  EXPECT_EQ(left, "abc");
  EXPECT_EQ(right, "");

  using List = std::vector<std::string>;
  List list = {"stale"};
  SplitToList("a,,b", ",", list);
  EXPECT_EQ(list, (List{"a", "b"}));
  SplitToList("", ",", list);
  EXPECT_EQ(list, List{});
  SplitToList(",a,", ",", list);
  EXPECT_EQ(list, List{"a"});
  SplitToList("x, y, , z", ", ", list);
  EXPECT_EQ(list, (List{"x", "y", "z"}));
  SplitToList("a,b", "", list);
  EXPECT_EQ(list, List{"a,b"});
  SplitToList(
      "ab\x86"
      "cd",
      "\x86", list);
  EXPECT_EQ(list, (List{"ab", "cd"}));
}

TEST(WordAt, FindsTheRunAroundThePosition) {
  SetupLanguageCharSets(kLangPolish);
  struct Case {
    std::string_view s;
    int pos;
    std::string_view word;
    int start, len;
  };
  const std::vector<Case> cases = {
      {"don't stop", 2, "don't", 1, 5},  // the apostrophe is a word character
      {"don't stop", 10, "stop", 7, 4},
      {"don't stop", 6, "", 7, -1},  // a blank: start one after it
      {"don't stop", 0, "", -1, -1},
      {"don't stop", 11, "", -1, -1},
      {"ul. Żółta-3"_cp1250, 6, "Żółta-3"_cp1250, 5, 7},
      {"caf\xB4"
       "e x",
       1,
       "caf\xB4"
       "e",
       1, 5},
      {"a\xAD"
       "b\x97"
       "c.",
       3,
       "a\xAD"
       "b\x97"
       "c",
       1, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(S(c.s) + " at " + std::to_string(c.pos));
    int start = 0;
    int len = 0;
    EXPECT_EQ(WordAt(c.s, c.pos, start, len), c.word);
    EXPECT_EQ(start, c.start);
    EXPECT_EQ(len, c.len);
  }
}

TEST(GetSentenceAt, FindsTheSentence) {
  SetupLanguageCharSets(kLangPolish);
  struct Case {
    std::string_view s;
    int start;
    bool findStart;
    std::string_view sentence;
    int newStart, newStop;
  };
  const std::vector<Case> cases = {
      {"Mr. Smith came. He left.", 1, false, "Mr. Smith came.", 1, 16},
      {"It costs 3.5 dollars. Yes", 1, false, "It costs 3.5 dollars.", 1, 22},
      // From inside the second sentence back to its start.
      {"Mr. Smith came. He left.", 20, true, " He left.", 16, 25},
      {"Go. Mr. Smith came.", 10, true, " Mr. Smith came.", 4, 20},
      {"Go. Mr. Smith came.", 10, false, "mith came.", 10, 20},
      // A '.' before a small letter ends nothing; "st." ends nothing either.
      {"e.g. this. Next", 1, false, "e.g. this.", 1, 11},
      {"See St. Paul. Then", 1, false, "See St. Paul.", 1, 14},
      // Every title before a name; a word that merely ends in one is no title.
      {"Ask Mrs. Brown, Dr. Jones or Prof. Lee. Now", 1, false,
       "Ask Mrs. Brown, Dr. Jones or Prof. Lee.", 1, 40},
      {"It was the first. Then", 1, false, "It was the first.", 1, 18},
      {"Why? Because.", 1, false, "Why?", 1, 5},
      {"line one\nline two", 1, false, "line one\n", 1, 10},
      {"no end here", 1, false, "no end here", 1, 12},
      // A terminator at the start itself does not end the sentence.
      {"Hi. Yo. Ok", 3, false, ". Yo.", 3, 8},
      {"Ab.", 10, true, "Ab.", 1, 4},
      {"", 1, false, "", 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(S(c.s) + " from " + std::to_string(c.start));
    int start = c.start;
    int stop = 0;
    EXPECT_EQ(GetSentenceAt(c.s, start, stop, c.findStart), c.sentence);
    EXPECT_EQ(start, c.newStart);
    EXPECT_EQ(stop, c.newStop);
  }
}

}  // namespace
}  // namespace zendra
