/*
 * Checks the rules that depend on a language or on the options: which parts of a font are copied,
 * when a code page needs the workaround, and how a search record is filled. Most tests walk a
 * table of cases and compare exact results. The font test changes the shared Settings() object and
 * the flags test the global SourceLang, and both put the old state back, because later tests in
 * the same process would see it. The others work on local settings objects.
 */
#include "configuration/language_fonts.h"

#include <gtest/gtest.h>

#include "configuration/search_preferences.h"
#include "configuration/settings.h"
#include "configuration/translation_snapshot.h"
#include "foundation/font_charsets.h"
#include "foundation/product_identity.h"
#include "foundation/text_literal.h"

namespace zendra {
namespace {

TEST(LanguageFontsTest, CopyTakesTheMaskedPartsAndTheLanguagesCharacterSet) {
  const TFont source{"Tahoma", 14, RUSSIAN_CHARSET, fsBold | fsItalic, clRed};
  // The two fonts differ in every part, so each part shows which of them it came from.
  const TFont dest{"Arial", 8, ANSI_CHARSET, 0, clBlack};
  struct Case {
    TLangIndex lang;
    bool similar;
    int parts;
    TFont expected;
  };
  // Parts 7 takes face, size and character set and leaves style and colour; 31 takes all five. The
  // character set follows the language and not the source font: Polish gets EASTEUROPE_CHARSET
  // although the source is Russian. The unknown language 42 gets the default set.
  const Case cases[] = {
      {kLangPolish, false, 7, {"Tahoma", 14, EASTEUROPE_CHARSET, 0, clBlack}},
      {kLangEnglish, false, 7, {"Tahoma", 14, EASTEUROPE_CHARSET, 0, clBlack}},
      {kLangPolish, true, 7, {"Tahoma", 14, EASTEUROPE_CHARSET, 0, clBlack}},
      {kLangEnglish, true, 31, {"Tahoma", 14, EASTEUROPE_CHARSET, fsBold | fsItalic, clRed}},
      // Without the character-set part the destination keeps its own.
      {kLangPolish, false, kFontStyle | kFontColour, {"Arial", 8, ANSI_CHARSET, 3, clRed}},
      {kLangRussian, false, kFontCharset, {"Arial", 8, RUSSIAN_CHARSET, 0, clBlack}},
      {42, false, kFontCharset, {"Arial", 8, kDefaultCharset, 0, clBlack}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << int(c.lang) << " parts " << c.parts);
    // CopyFontSettings is given no settings object, so the option is set on the shared one.
    Settings().LiteryPodobne = c.similar;
    TFont font = dest;
    CopyFontSettings(font, source, c.lang, c.parts);
    EXPECT_EQ(font, c.expected);
  }
  Settings().LiteryPodobne = false;
}

TEST(LanguageFontsTest, CodePageRules) {
  struct Case {
    TLangIndex lang;
    int codePage;
    bool system;
  };
  // A language may accept more than one code page: German takes 1250 and 1252 but not 1251. For
  // Polish, 1252 is foreign, so the checks below expect the workaround there and none under 1250.
  const Case cases[] = {
      {kLangPolish, 1250, true},   {kLangPolish, 1252, false},  {kLangHungarian, 1250, true},
      {kLangRussian, 1251, true},  {kLangRussian, 1250, false}, {kLangFrench, 1252, true},
      {kLangSpanish, 1250, false}, {kLangGerman, 1250, true},   {kLangGerman, 1252, true},
      {kLangGerman, 1251, false},  {kLangEnglish, 1251, true},  {kLangItalian, 1252, true},
  };
  TTransUstawienia s;
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << int(c.lang) << " in " << c.codePage);
    s.AnsiCodePage = c.codePage;
    EXPECT_EQ(s.IsSystemCodePageFor(c.lang), c.system);
    // Only a system of the newer font handling, without similar letters,
    // needs the workaround for a foreign code page.
    s.NT5OrLater = true;
    s.CzcionkaW2K = false;
    s.LiteryPodobne = false;
    EXPECT_EQ(s.NeedsCodePageWorkaround(c.lang), !c.system);
    // Either NT5OrLater or CzcionkaW2K is enough by itself, so each is tried with the other off;
    // with both off even a foreign code page needs nothing.
    s.NT5OrLater = false;
    s.CzcionkaW2K = true;
    EXPECT_EQ(s.NeedsCodePageWorkaround(c.lang), !c.system);
    s.LiteryPodobne = true;
    EXPECT_FALSE(s.NeedsCodePageWorkaround(c.lang));
    s.LiteryPodobne = false;
    s.CzcionkaW2K = false;
    EXPECT_FALSE(s.NeedsCodePageWorkaround(c.lang));
  }
}

TEST(LanguageFontsTest, SimilarLettersLeaveThisProductsLanguagesAlone) {
  // The sample is full of Polish letters in code page 1250, so a single replaced byte would show
  // in the comparison.
  const std::string text(std::string_view("Zażółć gęślą jaźń"_cp1250));
  for (TLangIndex lang : {kLangPolish, kLangEnglish}) {
    for (bool fromInternal : {false, true}) {
      EXPECT_EQ(ConvertSimilarLetters(text, lang, true, fromInternal), text);
    }
  }
}

// The search record with the options the program starts with, on both
// threads' sources of options.
TEST(SearchPreferencesTest, ComparisonFlagsFollowTheOptions) {
  struct Case {
    const char* what;
    void (*change)(TSettingValues&);
    TLangIndex source;
    TCompareFlags flags;
  };
  // Each option changes its own bits of the default 0x364: archaic text adds 0x90, no accents 0x2,
  // no accents on capitals 0x1. The German case clears 0x4 and sets 0x8. A Spanish source sets
  // both accent bits, giving 0x367, with no option changed.
  const Case cases[] = {
      {"defaults", [](TSettingValues&) {}, kLangEnglish, 0x364},
      {"archaic text", [](TSettingValues& v) { v.TekstArchaiczny = true; }, kLangEnglish, 0x3F4},
      {"no accents", [](TSettingValues& v) { v.BezAkcentow = true; }, kLangEnglish, 0x366},
      {"no accents on capitals", [](TSettingValues& v) { v.BezAkcentowDuze = true; }, kLangPolish,
       0x365},
      {"German spellings",
       [](TSettingValues& v) {
         v.DeuSS = 0;
         v.DeuZapisDwiemaLiterami = 1;
       },
       kLangEnglish, 0x368},
      {"a Spanish source ignores accents", [](TSettingValues&) {}, kLangSpanish, 0x367},
  };
  const TLangIndex oldSource = SourceLang;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SourceLang = c.source;
    TTransUstawienia live;
    c.change(live);
    const TTranslationSnapshot snapshot = TakeTranslationSnapshot(live);
    // The live settings and the snapshot taken from them must lead to the same flags, so a
    // snapshot that lost one of these options would fail here.
    for (const TSettingValues* values : {static_cast<const TSettingValues*>(&live),
                                         static_cast<const TSettingValues*>(&snapshot)}) {
      TZnajdzOpcje o;
      InitSearchOptions("house", false, o, *values);
      EXPECT_EQ(o.CompareFlags, c.flags);
    }
  }
  SourceLang = oldSource;
}

TEST(SearchPreferencesTest, TheRecordIsResetAndTheKeyKept) {
  TTransUstawienia s;
  s.TlumaczZWielkiej = true;
  s.TlumaczWielkimi = false;
  TZnajdzOpcje o;
  o.Key = "Dom";
  o.KeyTail = "\xF7x";
  o.FoundIndex = 17;
  // The fields get values other than those expected after the call, so one that is not reset
  // cannot pass by chance.
  o.AllowRuleSearch = o.AllowPrefixRules = true;
  o.ResultFlags = 5;
  o.RuleValue1 = o.RuleValue2 = o.RuleValue3 = 3;
  o.Features.Add(4);
  o.RuleForm = o.GivenKey = o.PrefixedKey = o.Explanation = o.ExtraText = "x";

  // The caller's own key as the word.
  InitSearchOptions(o.Key, true, o, s);
  EXPECT_EQ(o.Key, "Dom");
  EXPECT_TRUE(o.KeyTail.empty());
  EXPECT_TRUE(o.Variant1);
  EXPECT_TRUE(o.Variant2);
  EXPECT_FALSE(o.Variant3);
  EXPECT_FALSE(o.AllowRuleSearch);
  EXPECT_FALSE(o.AllowPrefixRules);
  EXPECT_EQ(o.ResultFlags, 0);
  EXPECT_EQ(o.RuleValue1, -1);
  EXPECT_EQ(o.RuleValue2, -1);
  // The three rule values do not share one reset value: the first two go to -1, the third to 0.
  EXPECT_EQ(o.RuleValue3, 0);
  EXPECT_TRUE(o.Features.Empty());
  for (const std::string* text :
       {&o.RuleForm, &o.GivenKey, &o.PrefixedKey, &o.Explanation, &o.ExtraText}) {
    EXPECT_TRUE(text->empty());
  }
  // The reset leaves FoundIndex alone, so a caller finds the value it had before.
  EXPECT_EQ(o.FoundIndex, 17);
}

}  // namespace
}  // namespace zendra
