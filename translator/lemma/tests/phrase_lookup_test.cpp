// The longest headword of several words at the start of a text, over the
// English fixture: user dictionary, word forms, main dictionary.
#include "translator/lemma/phrase_lookup.h"

#include <gtest/gtest.h>

#include "lemma_fixture.h"

namespace zendra {
namespace {

TEST(FindLongestPhrase, GivesTheLengthOfTheLongestHeadwordOfTheFirstDictionaryWithOne) {
  const lemmatest::TDictionaries d = lemmatest::Dictionaries(kLangEnglish);
  struct TCase {
    const char* Text;
    int Length;
  };
  const TCase cases[] = {
      {"abc", 0},
      {"ice", 0},
      {"abc def", 0},
      {"ice cream parlour", 9},
      // The key collapses the blanks; the length is the text's.
      {"ice  cream x", 10},
      // The user dictionary has "ice cream" only, and wins over the main
      // dictionary's "ice cream cone".
      {"ice cream cone", 9},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Text);
    EXPECT_EQ(FindLongestPhrase(*d.User, *d.Forms, *d.Main, c.Text, false), c.Length);
  }
  TLineList none;
  TTransSlownikGlowny& user = *d.User;
  user.SetLines(&none);
  EXPECT_EQ(FindLongestPhrase(user, *d.Forms, *d.Main, "ice cream cone", false), 14);
  TTransSlownikOdwolan unbound(DictKindWordForms, 2, kLangEnglish, kLangEnglish);
  EXPECT_EQ(FindLongestPhrase(user, unbound, user, "ice cream cone", false), 0);
}

}  // namespace
}  // namespace zendra
