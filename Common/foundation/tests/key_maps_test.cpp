#include "foundation/key_maps.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "foundation/letter_case.h"
#include "foundation/text_literal.h"

namespace zendra {
namespace {

TEST(KeyMaps, PolishMapTypesEveryPolishLetterWithCtrlAltAndItsBaseLetter) {
  const TMapKeysInfo& pl = DefaultKeyMaps[kLangPolish];
  EXPECT_TRUE(pl.HasMap);
  EXPECT_EQ(pl.MapName, "PL");
  EXPECT_EQ(pl.Charset, 238);
  EXPECT_EQ(pl.SimilarCharset, 238);
  ASSERT_EQ(pl.Count, 9);
  EXPECT_EQ(pl.Entries[3].ShortcutText, "Ctrl+Alt+L");
  EXPECT_EQ(pl.Entries[3].UpperChar, "Ł"_cp1250[0]);
  EXPECT_EQ(pl.Entries[3].LowerChar, "ł"_cp1250[0]);

  std::set<char> typed;
  std::set<std::string_view> shortcuts;
  for (int i = 0; i < pl.Count; ++i) {
    const TMapKeyInfo& e = pl.Entries[i];
    SCOPED_TRACE(std::string(e.ShortcutText));
    EXPECT_EQ(UpCase1250(e.LowerChar), e.UpperChar);
    EXPECT_TRUE(AccentedLetters.Contains(e.LowerChar));
    EXPECT_EQ(e.SimilarUpperChar, e.UpperChar);
    EXPECT_EQ(e.SimilarLowerChar, e.LowerChar);
    typed.insert(e.LowerChar);
    shortcuts.insert(e.ShortcutText);
  }
  EXPECT_EQ(typed, std::set<char>(std::begin("ąćęłńóśźż"_cp1250), std::end("ąćęłńóśźż"_cp1250)));
  EXPECT_EQ(shortcuts.size(), 9u);
  EXPECT_TRUE(pl.Entries[pl.Count].ShortcutText.empty());
}

TEST(KeyMaps, NoOtherLanguageHasAMap) {
  const std::string_view names[] = {"PL", "EN", "FR", "DE", "IT", "ES", "RU", "HU"};
  for (TLangIndex lang = 0; lang < DefaultKeyMaps.size(); ++lang) {
    SCOPED_TRACE(static_cast<int>(lang));
    EXPECT_EQ(DefaultKeyMaps[lang].MapName, names[lang]);
    if (lang == kLangPolish) continue;
    EXPECT_FALSE(DefaultKeyMaps[lang].HasMap);
    EXPECT_EQ(DefaultKeyMaps[lang].Count, 0);
  }
  EXPECT_EQ(DefaultKeyMaps[kLangEnglish].Charset, 238);
  EXPECT_FALSE(DefaultKeyMaps[kLangEnglish].InternalLetters);
  EXPECT_FALSE(DefaultKeyMaps[kLangEnglish].HasAccentOption);
  EXPECT_EQ(RussianAltKeyMap.MapName, "RUALT");
  EXPECT_EQ(RussianAltKeyMap.Count, 0);
}

}  // namespace
}  // namespace zendra
