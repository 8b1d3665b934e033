// Which line breaks a joining removes, and where a range of the text goes.
#include "translator/spelling/line_joining.h"

#include <gtest/gtest.h>

#include <string>

#include "foundation/letter_case.h"

namespace zendra {
namespace {

std::u16string Joined(std::u16string Text, const std::vector<TJoinEdit>& Edits) {
  for (auto e = Edits.rbegin(); e != Edits.rend(); ++e)
    Text.replace(e->Position, e->Length, e->Blank ? u" " : u"");
  return Text;
}

TEST(LineJoiningTest, SingleBreaksOfRunningTextJoin) {
  SetupLanguageCharSets(kLangPolish);
  struct TCase {
    std::u16string_view Text, Expected;
  } const cases[] = {
      {u"two lines\rof text", u"two lines of text"},
      {u"ends here.\rNext one", u"ends here.\rNext one"},
      {u"ends here.\rnext one", u"ends here. next one"},
      {u"a blank \rbefore", u"a blank before"},
      {u"a blank\r after", u"a blank after"},
      {u"windows\r\nbreak", u"windows break"},
      // Empty lines keep both their breaks.
      {u"one\r\rtwo\rthree", u"one\r\rtwo three"},
      {u"one\r\r\rtwo", u"one\r\r\rtwo"},
      {u"\rstart", u"\rstart"},
      {u"end\r", u"end\r"},
      // A line that began with a capital keeps the break before another;
      // how the first line began is not known.
      {u"Title line\rNext line", u"Title line Next line"},
      {u"x.\rTitle line\rNext line\rgoes on", u"x.\rTitle line\rNext line goes on"},
      {u"x.\r\u0141\u00f3d\u017a is\r\u015amia\u0142o", u"x.\r\u0141\u00f3d\u017a is\r\u015amia\u0142o"},
      // A list of numbered lines stays; the first break of the text joins
      // unless a sentence ends before it.
      {u"items\r1. one\r2. two\r- three", u"items 1. one\r2. two\r- three"},
      {u"Items:\r1. one\r2. two", u"Items:\r1. one\r2. two"},
      {u"1. one\rgoes on\r2. two", u"1. one goes on 2. two"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::string(c.Text.begin(), c.Text.end()));
    EXPECT_EQ(Joined(std::u16string(c.Text), FindLineJoins(c.Text, kLangPolish)), c.Expected);
  }
}

TEST(LineJoiningTest, StoppedJoinsKeepWhatWasFound) {
  const std::u16string text = u"a\rb\rc\rd";
  int breaks = 0;
  const auto edits = FindLineJoins(text, kLangPolish, [&](int) { return ++breaks <= 2; });
  EXPECT_EQ(edits, (std::vector<TJoinEdit>{{1, 1, true}, {3, 1, true}}));
}

TEST(LineJoiningTest, PositionsFollowTheRemovedBreaks) {
  // "ab \rcd\r\nef\rgh": the first break goes (a blank before it), the CR LF
  // becomes a blank, the last becomes a blank.
  const std::vector<TJoinEdit> edits{{3, 1, false}, {6, 2, true}, {10, 1, true}};
  struct TCase {
    int Before, After;
  } const cases[] = {{-1, -1}, {0, 0}, {3, 3}, {4, 3}, {6, 5}, {7, 5}, {8, 6}, {10, 8}, {11, 9}, {13, 11}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Before);
    EXPECT_EQ(MapThroughJoins(c.Before, edits), c.After);
  }
}

}  // namespace
}  // namespace zendra
