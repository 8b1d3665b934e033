#include "foundation/ui_texts.h"

#include <gtest/gtest.h>

#include "foundation/language_codes.h"
#include "foundation/text_literal.h"

namespace zendra {
namespace {

std::string_view Cell(int id, int column) {
  return InterfaceTexts[static_cast<std::size_t>((id - 1) * kInterfaceTextColumns + column)];
}

TEST(UiTextTableTest, ShapeAndCountOfTheTable) {
  EXPECT_EQ(InterfaceTexts.size(), 14357u);
  int numbers = 0, entries = 0, first = 0, last = 0;
  for (int id = 1; id <= kInterfaceTextCount; ++id) {
    bool used = false;
    for (int c = 0; c < kInterfaceTextColumns; ++c) {
      if (!Cell(id, c).empty()) {
        used = true;
        ++entries;
      }
    }
    if (used) {
      ++numbers;
      if (first == 0) first = id;
      last = id;
    }
  }
  EXPECT_EQ(first, 11);
  EXPECT_EQ(last, 2050);
  EXPECT_EQ(numbers, 619);
  EXPECT_EQ(entries, 1240);
}

TEST(UiTextTableTest, SampleRowsKeepTheirBytes) {
  struct Row {
    int id;
    int column;
    std::string_view text;
  };
  const Row rows[] = {
      {11, 0, "polski"},
      {13, 1, "French"},
      {103, 0, "Tekst w oknie %s nie został zapisany. Czy chcesz go teraz zapisać ?"_cp1250},
      {103, 1, "Text in %s window hasn't been saved. Do you want to save it now ?"},
      {129, 0, "Wystąpił nieznany błąd.\r\nJeżeli ta sytuacja będzie się powtarzać, proszę "
               "poinformować producenta."_cp1250},
      {134, 6, "×Proszę czekać..."_cp1250},
      {785, 0, " przykład "_cp1250},
      {2043, 0, "Wybierz słowniki do archiwizacji i naciśnij \"OK\":"_cp1250},
      {733, 1, "&English"},
      {733, 0, ""},
      {1885, 1, "sentence *2"},
      // The translation-mode names 713 + mode and the domain names 1751 + code.
      {714, 0, "&analiza kolejnych zdań"_cp1250},
      {725, 0, "podaj najprawdopodobniejsze gramatyczne i semantyczne interpretacje zdania - "
               "uproszczone"},
      {726, 0, ""},
      {1751, 0, "zwykły"_cp1250},
      {1754, 0, "biologia"},
      {1822, 0, "logika"},
      {1823, 0, ""},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << r.id << "/" << r.column);
    EXPECT_EQ(Cell(r.id, r.column), r.text);
  }
}

TEST(UiTextTest, GetUiTextReadsTheLanguagesColumn) {
  struct Case {
    TLangIndex lang;
    int id;
    std::string_view text;
  };
  const Case cases[] = {
      {kLangPolish, 134, "Proszę czekać..."_cp1250},
      {kLangEnglish, 134, "Please wait..."},
      {kLangHungarian, 134, "Proszę czekać..."_cp1250},  // Polish column
      {kLangFrench, 134, ""},                             // no French text
      {kLangEnglish, 0, ""},
      {kLangEnglish, 2052, ""},
      {kLangPolish, -1, ""},
      {kLangEnglish, 5, ""},  // a number without text
      {kLangEnglish, 2051, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << int(c.lang) << "/" << c.id);
    EXPECT_EQ(GetUiText(c.lang, c.id), c.text);
    std::string text = "old";
    GetUiText(c.lang, c.id, text);
    EXPECT_EQ(text, c.text);
  }
}

TEST(UiTextTest, RussianTextsPassTheFixup) {
  EXPECT_EQ(GetUiText(kLangRussian, 134), RussianUiTextFixup(Cell(134, 6)));
  EXPECT_NE(GetUiText(kLangRussian, 134), Cell(134, 6));
}

TEST(UiTextTest, RussianFixupKeepsPlaceholdersAndConvertsTheRest) {
  const std::string internal = "fajl %s, strok %d; 100%";
  const std::string converted = LangTextFromInternal(internal, kLangRussian);
  const std::string fixed = RussianUiTextFixup(internal);
  ASSERT_EQ(fixed.size(), internal.size());
  EXPECT_NE(fixed.find("%s"), std::string::npos);
  EXPECT_NE(fixed.find("%d"), std::string::npos);
  for (std::size_t i = 0; i < internal.size(); ++i) {
    const bool placeholder = i > 0 && internal[i - 1] == '%';
    SCOPED_TRACE(i);
    EXPECT_EQ(fixed[i], placeholder ? internal[i] : converted[i]);
  }
  EXPECT_NE(fixed.substr(0, 4), internal.substr(0, 4));  // letters did change
  EXPECT_EQ(RussianUiTextFixup(""), "");
}

TEST(UiTextTest, GetUiTextWConvertsByLanguageAndKeepsPolishWordsPolish) {
  EXPECT_EQ(GetUiTextW(kLangPolish, 134), u"Proszę czekać...");
  EXPECT_EQ(GetUiTextW(kLangEnglish, 134), u"Please wait...");
  EXPECT_EQ(GetUiTextW(kLangEnglish, 2052), u"");
  // Text 769 holds the Polish word in its English text too; converted as
  // English its ę would come out as ê.
  const std::u16string caption = GetUiTextW(kLangEnglish, 769);
  EXPECT_NE(caption.find(u"proszę"), std::u16string::npos);
  EXPECT_NE(GetUiTextW(kLangFrench, 769, true).find(u"proszę"), std::u16string::npos);
  std::u16string text = u"old";
  GetUiTextW(kLangGerman, 769, false, text);
  EXPECT_EQ(text, u"");
}

TEST(UiTextTest, GetUiTextWShowsTheGraveAOfText779) {
  const std::u16string polish = GetUiTextW(kLangPolish, 779);
  ASSERT_FALSE(polish.empty());
  EXPECT_EQ(polish.back(), u'\u00E0');  // not the Polish code page's ŕ
  const std::u16string french = GetUiTextW(kLangFrench, 779);
  ASSERT_FALSE(french.empty());
  EXPECT_EQ(french.back(), u'\u00E0');
  EXPECT_EQ(GetUiTextW(kLangEnglish, 779), u"");
}

}  // namespace
}  // namespace zendra
