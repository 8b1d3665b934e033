// The words the spelling check asks about in a paragraph, with their places
// and sentence starts, for word checks that accept or refuse them.
#include "translator/spelling/paragraph_check.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "foundation/letter_case.h"

namespace zendra {
namespace {

// "word@offset+length" with "^" at a sentence start, each check in order;
// the words in Refused are not accepted.
std::string Walk(std::string_view Paragraph, std::set<std::string> Refused,
                 TLangIndex Lang = kLangEnglish, std::string* Previous = nullptr) {
  SetupLanguageCharSets(Lang);
  std::string out;
  CheckParagraph(
      Paragraph, Lang,
      [&](const TParagraphWord& w) {
        if (!out.empty()) out += ' ';
        out += (w.SentenceStart ? "^" : "") + w.Word + "@" + std::to_string(w.Offset) + "+" +
               std::to_string(w.Length);
        if (Previous != nullptr) *Previous += "[" + w.PreviousWord + "]";
        return !Refused.contains(w.Word);
      },
      {});
  SetupLanguageCharSets(kLangPolish);
  return out;
}

TEST(ParagraphCheckTest, TokensAndTheirParts) {
  struct TCase {
    std::string_view Paragraph;
    std::set<std::string> Refused;
    std::string_view Checks;
  } const cases[] = {
      {"a cat", {}, "^a@0+1 cat@2+3"},
      // Unknown as a whole: up to and with the separator, then without it;
      // the rest is a new token.
      {"dom's end", {"dom's", "dom'", "dom", "'s", "s"},
       "^dom's@0+5 ^dom'@0+4 ^dom@0+3 's@3+2 s@4+1 end@6+3"},
      {"well-knwn x", {"well-knwn", "knwn"}, "^well-knwn@0+9 ^well-@0+5 knwn@5+4 x@10+1"},
      {"it's", {"it's"}, "^it's@0+4 ^it'@0+3 s@3+1"},
      // Digits are skipped; a dot after them starts a sentence.
      {"see 12. Dom 3x", {}, "^see@0+3 ^Dom@8+3 3x@12+2"},
      // A word takes its dot along; refused, it is checked without it, and
      // the dot left alone then starts a sentence.
      {"End. next", {"End."}, "^End.@0+4 ^End@0+3 ^next@5+4"},
      {"End. next", {}, "^End.@0+4 next@5+4"},
      {"no! yes (maybe) x", {}, "^no@0+2 ^yes@4+3 ^maybe@9+5 ^x@16+1"},
      // After a comma, an opening quote starts an English sentence.
      {"he said, 'go' and, \"run\"", {}, "^he@0+2 said@3+4 ^'go'@9+4 and@14+3 ^run@20+3"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::string(c.Paragraph));
    EXPECT_EQ(Walk(c.Paragraph, c.Refused), c.Checks);
  }
}

TEST(ParagraphCheckTest, PolishCommaBeforeAQuoteIsNoSentenceStart) {
  EXPECT_EQ(Walk("on, 'tak'", {}, kLangPolish), "^on@0+2 'tak'@4+5");
}

TEST(ParagraphCheckTest, EachWordKnowsTheOneBefore) {
  std::string previous;
  Walk("dom dom kot", {}, kLangPolish, &previous);
  EXPECT_EQ(previous, "[][dom][dom]");
}

TEST(ParagraphCheckTest, StopsAtOnceWhenTerminated) {
  int checks = 0;
  CheckParagraph(
      "a b c d", kLangEnglish,
      [&](const TParagraphWord&) {
        ++checks;
        return true;
      },
      [&] { return checks >= 2; });
  EXPECT_EQ(checks, 2);
}

}  // namespace
}  // namespace zendra
