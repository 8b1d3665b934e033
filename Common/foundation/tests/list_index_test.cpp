// Long constant lists are read once into an index; these cases check that
// the index answers as the plain walk of the list does, also where the list
// or the word holds stray angle brackets.
#include <gtest/gtest.h>

#include <string>

#include "foundation/string_toolkit.h"
#include "foundation/text_literal.h"

namespace zendra {
namespace {

// Long enough to be indexed.
constexpr std::string_view kTags =
    "<dom><Kot><pies><ala ma><><łódź><abcdefghij><klmnopqrst><uvwxyz0123><456789abcd>"_cp1250;
// Short literal lists are indexed too.
constexpr std::string_view kShortTags = "<ab><Cd><e f><>";
// No empty tag: words shorter or longer than every tag.
constexpr std::string_view kMiddleTags = "<abc><Def><ghij><klm>";
// '>' without its '<': such a list is walked as text.
constexpr std::string_view kStrayBracket =
    "<abcdefghij><klm>nop>qrs<tuv><wxyz0123456789><abcdefghijklmnopqrstuvwxyz>";

TEST(ListIndex, TagListsAnswerAsTheirText) {
  const struct {
    std::string_view word, list;
    bool ignoreCase, stripDigits, expected;
  } rows[] = {
      {"dom", kTags, false, false, true},
      {"do", kTags, false, false, false},
      {"Kot", kTags, false, false, true},
      {"kot", kTags, false, false, false},
      {"KOT", kTags, true, false, true},
      {"ŁÓDŹ"_cp1250, kTags, true, false, true},
      {"ala ma", kTags, false, false, true},
      {"", kTags, false, false, true},  // the empty tag
      {"pies12", kTags, false, true, true},
      {"pies12", kTags, false, false, false},
      {"dom><Kot", kTags, false, false, true},  // a word with brackets spans tags
      {"om><K", kTags, false, false, false},
      {"klm>nop", kStrayBracket, false, false, true},
      {"tuv", kStrayBracket, false, false, true},
      {"TUV", kStrayBracket, true, false, true},
      {"nop", kStrayBracket, false, false, false},
      {"ab", kShortTags, false, false, true},
      {"cd", kShortTags, false, false, false},
      {"CD", kShortTags, true, false, true},
      {"e f", kShortTags, false, false, true},
      {"ab1", kShortTags, false, true, true},
      {"ab><Cd", kShortTags, false, false, true},
      {"b><C", kShortTags, false, false, false},
      {"a", kShortTags, false, false, false},
      {"ab", kMiddleTags, false, false, false},
      {"AB", kMiddleTags, true, false, false},
      {"abcde", kMiddleTags, false, false, false},
      {"ABCDE", kMiddleTags, true, false, false},
      {"ghij", kMiddleTags, false, false, true},
      {"DEF", kMiddleTags, true, false, true},
      {"abc><Def", kMiddleTags, false, false, true},  // longer than any tag, spanning two
      {"ABC><DEF", kMiddleTags, true, false, true},
      {"abc><Def><ghij><klm", kMiddleTags, false, false, true},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(std::string(r.word) + " in " + std::string(r.list.substr(0, 12)));
    // Twice: the first answer may come before the index, the second from it.
    EXPECT_EQ(IsInTagList(r.word, r.list, r.ignoreCase, r.stripDigits), r.expected);
    EXPECT_EQ(IsInTagList(r.word, r.list, r.ignoreCase, r.stripDigits), r.expected);
  }
}

// A single tag answers as the tag list made of it alone.
TEST(ListIndex, ATagWordIsTheListOfThatOneTag) {
  const std::string_view words[] = {"", "a", "ab", "AB", "ab12", "abc", "a><b", "b", "x>"};
  const std::string_view tags[] = {"", "a", "ab", "Ab", "abc", "a><b", "x><a", ">", "b"};
  for (const std::string_view word : words) {
    for (const std::string_view tag : tags) {
      for (const bool ignoreCase : {false, true}) {
        for (const bool stripDigits : {false, true}) {
          SCOPED_TRACE(std::string(word) + " / " + std::string(tag));
          const std::string list = "<" + std::string(tag) + ">";
          EXPECT_EQ(IsTagWord(word, tag, ignoreCase, stripDigits),
                    IsInTagList(word, list, ignoreCase, stripDigits));
        }
      }
    }
  }
}

TEST(ListIndex, EndingListsAnswerAsTheirText) {
  constexpr std::string_view kEndings =
      "ować,ywać,iwać,nąć,eć,ić,yć,ać,xyz,abcdefghijklmnopqrstuvwxyz,ABCDEFGHIJKLM"_cp1250;
  constexpr std::string_view kWithEmpty =
      "ować,,ywać,iwać,nąć,eć,ić,yć,ać,xyz,abcdefghijklmnopqrstuvwxyz,ABCDEFGHIJK"_cp1250;
  const struct {
    std::string_view word, list;
    bool caseSensitive, expected;
  } rows[] = {
      {"kupować"_cp1250, kEndings, true, true},
      {"KUPOWAĆ"_cp1250, kEndings, false, true},
      {"KUPOWAĆ"_cp1250, kEndings, true, false},
      {"xabcdefghijklm", kEndings, false, true},
      {"kot", kEndings, false, false},
      {"", kEndings, false, false},
      {"kot", kWithEmpty, true, true},  // an empty item ends every word
      {"", kWithEmpty, true, true},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(std::string(r.word));
    EXPECT_EQ(EndsWithAny(r.word, r.list, r.caseSensitive), r.expected);
    EXPECT_EQ(EndsWithAny(r.word, r.list, r.caseSensitive), r.expected);
  }
}

TEST(ListIndex, SuffixRulesOfALiteralInWrittenOrder) {
  // Left sides sharing their last letters, short ones before long ones and
  // after them, and an empty left side at the end.
  constexpr std::string_view kRules =
      "ać=A,nąć=B,ować=C,wać=D,ć=E,ywać=F,ki=G,aki=H,ski=I,owy=J,y=K,zowy=L,=Z"_cp1250;
  const struct {
    std::string_view word, expected;
  } rows[] = {
      {"kupować"_cp1250, "kupowA"},  // "ać" comes first
      {"ciągnąć"_cp1250, "ciągB"_cp1250},
      {"być"_cp1250, "byE"},
      {"PŁYWAĆ"_cp1250, "PŁYWA"_cp1250},
      {"polski", "polsG"},
      {"nowy", "nJ"},
      {"gazowy", "gazJ"},  // order, not length, decides
      {"kot", "kotZ"},
      {"", "Z"},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(std::string(r.word));
    std::string res = "untouched";
    ASSERT_TRUE(ReplaceSuffixByRules(r.word, kRules, res, false));
    EXPECT_EQ(res, r.expected);
  }
  constexpr std::string_view kPairs =
      "ten=to,tamten=tamto,ten=again,ów=tamte,Ten=TO,jeden=jedno,żaden=żadne,=pusty,ta=tamta,"
      "to=tamto"_cp1250;
  std::string value;
  EXPECT_TRUE(FindKeyValue("ten", kPairs, value));
  EXPECT_EQ(value, "to");  // the first pair of a key
  EXPECT_TRUE(FindKeyValue("Ten", kPairs, value));
  EXPECT_EQ(value, "TO");
  EXPECT_TRUE(FindKeyValue("", kPairs, value));
  EXPECT_EQ(value, "pusty");
  EXPECT_FALSE(FindKeyValue("te", kPairs, value));
}

}  // namespace
}  // namespace zendra
