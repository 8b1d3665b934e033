/*
 * Checks the installer's constant tables and the functions that read them: texts by number and
 * language, the font choice, the rows of product 15, and the desktop entries built from shortcut
 * rows. The table tests read the constants directly. The shortcut tests first lay out an
 * installation folder in a temporary directory, because the entry that comes out depends on which
 * files are found there. The font choice is kept between calls, so each check of it follows a
 * fresh choice.
 */
#include "setup/common/installer_tables.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "foundation/string_toolkit.h"
#include "foundation/tests/temp_folder.h"
#include "foundation/text_literal.h"
#include "setup/common/installer_texts.h"

namespace zendra {
namespace {

// The table is flat, one row of kInstallerTextColumns cells per number, and numbers start at 1.
// Number 7 in column 1 is therefore cell 6 * kInstallerTextColumns + 1. Nothing checks the range
// here, so the caller keeps id within 1 to kInstallerTextCount and column below
// kInstallerTextColumns.
std::string_view Cell(int id, int column) {
  return InstallerTexts[static_cast<std::size_t>((id - 1) * kInstallerTextColumns + column)];
}

TEST(InstallerTextsTest, OnlyTheShownNumbersHavePolishAndEnglishTexts) {
  int numbers = 0, polish = 0, english = 0, others = 0, first = 0, last = 0;
  for (int id = 1; id <= kInstallerTextCount; ++id) {
    // A number counts as shown when either of the first two columns has a text. As numbers, polish
    // and english must all come to 30, no shown number can lack one of the two.
    if (Cell(id, 0).empty() && Cell(id, 1).empty()) continue;
    ++numbers;
    // Numbers start at 1, so 0 can mean that none has been found yet.
    if (first == 0) first = id;
    last = id;
    polish += !Cell(id, 0).empty();
    english += !Cell(id, 1).empty();
    for (int c = 2; c < kInstallerTextColumns; ++c) others += !Cell(id, c).empty();
  }
  EXPECT_EQ(numbers, 30);
  EXPECT_EQ(polish, 30);
  EXPECT_EQ(english, 30);
  EXPECT_EQ(others, 0);
  EXPECT_EQ(first, 5);
  EXPECT_EQ(last, 313);
}

TEST(InstallerTextsTest, GetInstallerTextByLanguageAndNumber) {
  struct Case {
    TLangIndex lang;
    int id;
    std::u16string text;
  };
  // Besides plain lookups, the cases fix what happens without a text: an unfilled number (8),
  // numbers below the first (0 and -5) and one past the last filled number (321) all give an empty
  // text. So does German, while Hungarian shares the Polish column.
  const Case cases[] = {
      {kLangPolish, 7, u"Zakończ"},
      {kLangEnglish, 7, u"Finish"},
      {kLangPolish, 256,
       u"Deinstalacja została zakończona pomyślnie. Naciśnij \"Zakończ\" aby wyjść z programu."},
      {kLangEnglish, 258,
       u"The program could not delete the following files. They need to be deleted manually."},
      {kLangPolish, 311,
       u"Zaznacz dodatki, które chcesz zainstalować, odznacz te, które chcesz usunąć. Należy "
       u"zamknąć wybrane aplikacje przed dokonaniem aktualizacji."},
      {kLangEnglish, 21, u"Step %d of %d: %s"},
      {kLangHungarian, 10, u"Język"},  // the Polish column
      {kLangGerman, 10, u""},
      {kLangPolish, 8, u""},
      {kLangPolish, 0, u""},
      {kLangEnglish, 321, u""},
      {kLangEnglish, -5, u""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << int(c.lang) << "/" << c.id);
    // The old text shows that a lookup without a result empties the output instead of leaving it
    // as it was.
    std::u16string text = u"old";
    GetInstallerText(c.lang, c.id, false, text);
    EXPECT_EQ(text, c.text);
  }
}

TEST(InstallerTextsTest, FontIsArialUnlessOnlyTahomaHasTheEastEuropeanSet) {
  struct Case {
    const char* faces;  // the faces that have the set
    const char* chosen;
  };
  const Case cases[] = {
      {"<Arial><Tahoma>", "Arial"},
      {"<Arial>", "Arial"},
      {"<Tahoma>", "Tahoma"},
      {"", "Arial"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.faces);
    // This probe answers for the system's fonts: a face has the set only if it is tagged in the
    // case's list, and any other charset gets a no. With neither face available the choice falls
    // back to Arial.
    ChooseInstallerFont([&](std::string_view face, std::string_view charset) {
      return charset == "EASTEUROPE_CHARSET" && IsInTagList(face, c.faces);
    });
    EXPECT_EQ(InstallerFontName(), c.chosen);
    // Both fields start with other values, so the checks below prove that each is overwritten. 238
    // is the Windows value of EASTEUROPE_CHARSET, and 204 further down is RUSSIAN_CHARSET.
    TInstallerFont font{"MS Sans Serif", 0};
    ApplyInstallerFont(font, kLangEnglish);
    EXPECT_EQ(font.Name, c.chosen);
    EXPECT_EQ(font.Charset, 238);
  }
  // An empty probe is allowed and must give Arial too.
  ChooseInstallerFont({});
  EXPECT_EQ(InstallerFontName(), "Arial");
  TInstallerFont font;
  ApplyInstallerFont(font, kLangPolish);
  EXPECT_EQ(font.Charset, 238);
  ApplyInstallerFont(font, kLangRussian);
  EXPECT_EQ(font.Charset, 204);
}

// Every row of every table, and every list, as the product of the id.
int RowsOf(TAppId id) {
  int rows = 0;
  // Contains yields a bool, so each matching row adds one.
  for (const auto& r : DLLDataTable) rows += r.Products.Contains(id);
  for (const auto& r : PluginDataTable) rows += r.Products.Contains(id);
  for (const auto& r : IEExtensionDataTable) rows += r.Products.Contains(id);
  for (const auto& r : OutlookExtensionDataTable) rows += r.Products.Contains(id);
  for (const auto& r : SkrotDataTable) rows += r.Products.Contains(id);
  // Each of these lists adds at most one, however many names it holds, so together they give at
  // most 7.
  for (std::string_view list :
       {ProgramFileLists(id), UserDataFileLists(id), NotesFileLists(id), TempFileLists(id),
        UninstallKeyNames(id), ProgramGroupNames(id, kLangPolish), ProductTitles(id, kLangEnglish)})
    rows += !list.empty();
  return rows;
}

TEST(InstallerTablesTest, EveryRowIsOfThisProductAndOfNoOther) {
  // The terms follow the order of RowsOf: 2 libraries, 4 plugins, 6 browser rows, 1 Outlook row,
  // 28 shortcuts and the 7 lists, 48 in all. A row added to a table changes its term here.
  EXPECT_EQ(RowsOf(15), 2 + 4 + 6 + 1 + 28 + 7);
  // The neighbours of 15, its negative and ids around and above the byte limit must all match
  // nothing.
  for (TAppId id : {0, 1, 14, 16, 255, 256, 300, -15}) {
    SCOPED_TRACE(id);
    EXPECT_EQ(RowsOf(id), 0);
  }
  EXPECT_FALSE(TProductSet::Of({15, 200}).Contains(300));
  EXPECT_TRUE(TProductSet::Of({15, 200}).Contains(200));
}

TEST(InstallerTablesTest, EachButtonAndTemplateHasAPolishAndAnEnglishRow) {
  // Rows stand in pairs, Polish at the even index and English right after it. Row i + 1 is read
  // without a check, so the table needs an even number of rows.
  for (std::size_t i = 0; i < IEExtensionDataTable.size(); i += 2) {
    const TIEExtensionData& pl = IEExtensionDataTable[i];
    const TIEExtensionData& en = IEExtensionDataTable[i + 1];
    EXPECT_EQ(pl.ButtonKey, en.ButtonKey);
    EXPECT_EQ(pl.Languages, LangSetOf({kLangPolish}));
    EXPECT_EQ(en.Languages, LangSetOf({kLangEnglish}));
    EXPECT_EQ(pl.ButtonText, pl.MenuText);
    EXPECT_EQ(pl.Icon, pl.HotIcon);
    EXPECT_EQ(pl.Script, en.Script);
    EXPECT_TRUE(pl.CLSIDExtension.empty() && en.CLSIDExtension.empty());
  }
  // The expected text is a code page 1250 literal, since the table holds its texts in that
  // encoding and not in UTF-8.
  EXPECT_EQ(IEExtensionDataTable[0].MenuStatusBar,
            "Uruchamia tłumaczenie strony z języka angielskiego na polski"_cp1250);
  EXPECT_EQ(OutlookExtensionDataTable[0].LoadBehavior, 3);
  EXPECT_TRUE(LangSetContains(OutlookExtensionDataTable[0].Languages, kLangEnglish));
  EXPECT_FALSE(LangSetContains(OutlookExtensionDataTable[0].Languages, kLangGerman));
}

TEST(InstallerTablesTest, LocalNamesOfTheTablesFiles) {
  // A .dll ending becomes .so and an .exe ending is dropped, whatever the letter case. Other
  // endings stay, and so does "dll", which has no dot and thus no extension.
  const std::pair<std::string_view, std::string_view> names[] = {
      {"MivaxComm.dll", "MivaxComm.so"},
      {"MivaxCommOutlook.DLL", "MivaxCommOutlook.so"},
      {"Zendra.exe", "Zendra"},
      {"purgana.EXE", "purgana"},
      {"VelmorMivax.dot", "VelmorMivax.dot"},
      {"eng3.so", "eng3.so"},
      {"Trans.chm", "Trans.chm"},
      {"dll", "dll"},
  };
  for (const auto& [name, local] : names) EXPECT_EQ(LocalFileName(name), local) << name;
  // No library or program name of the lists keeps its old extension.
  std::string list(ProgramFileLists(15));
  // ProgramFileLists gives names as "<name>" tags, so the table names are added in the same form
  // and one loop can check them all.
  for (const TDLLData& row : DLLDataTable) list += "<" + std::string(row.FileName) + ">";
  for (const TSkrotData& row : SkrotDataTable) list += "<" + std::string(row.Target) + ">";
  std::size_t pos = 0;
  int libraries = 0;
  // The search resumes at the last '>'. In "<a><b>" the first pass takes "a" from between 0 and 2,
  // and the next finds its '<' at 3.
  while ((pos = list.find('<', pos)) != std::string::npos) {
    const std::size_t end = list.find('>', pos);
    const std::string local = LocalFileName(list.substr(pos + 1, end - pos - 1));
    EXPECT_FALSE(EndsWith(local, ".exe", false) || EndsWith(local, ".dll", false)) << local;
    libraries += EndsWith(local, ".so", true) && StartsWith(local, "Mivax", true);
    pos = end;
  }
  EXPECT_EQ(libraries, 4);  // two in the list, two in DLLDataTable
}

// The reference points into the table itself. A missing row throws, so a mistyped target fails the
// test instead of passing as a shortcut that is not made.
const TSkrotData& Shortcut(std::string_view target, std::uint8_t lang) {
  for (const TSkrotData& row : SkrotDataTable) {
    if (row.Target == target && row.CaptionLang == lang) return row;
  }
  throw std::logic_error("no such shortcut row");
}

TEST(InstallerTablesTest, ShortcutsStartTheMainProgramInTheirMode) {
  testing::TempFolder folder;
  // The space in the folder name makes the quotes around the program path in Exec necessary.
  const std::string dir = (folder / "my suite").string() + "/";
  std::filesystem::create_directories(dir);
  // Empty files are enough, as only their presence decides whether a shortcut is made.
  testing::WriteFileBytes(dir + "Zendra", "");
  testing::WriteFileBytes(dir + "Davozurovuro", "");
  struct Case {
    std::string_view target;
    std::uint8_t lang;
    std::string file;  // "" when no shortcut is made
    std::string exec;
  };
  // Parvela.exe, Kelbrin.exe and Tavosk.exe are not in the folder either, yet they get entries:
  // they start Zendra with a switch for their mode.
  const Case cases[] = {
      {"Zendra.exe", kSkrotCaptionPolish, "Tłumacz angielsko-polski.desktop",
       "\"" + dir + "Zendra\""},
      {"Parvela.exe", kSkrotCaptionPolish, "Tłumacz polsko-angielski.desktop",
       "\"" + dir + "Zendra\" /transpl"},
      {"Kelbrin.exe", kSkrotCaptionEnglish, "English-Polish dictionary.desktop",
       "\"" + dir + "Zendra\" /slzewen"},
      {"Tavosk.exe", kSkrotCaptionPolish, "Słownik polsko-angielski.desktop",
       "\"" + dir + "Zendra\" /slzewpl"},
      {"Davozurovuro.exe", kSkrotCaptionPolish, "Konfiguracja dodatków.desktop",
       "\"" + dir + "Davozurovuro\""},
      {"Nuvrel.exe", kSkrotCaptionPolish, "", ""},  // no such program here
      {"Purgana.exe", kSkrotCaptionEnglish, "", ""},
      {"Trans.chm", kSkrotCaptionPolish, "", ""},  // no help file
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.target);
    const TSkrotData& row = Shortcut(c.target, c.lang);
    const std::optional<std::string> text = ShortcutEntryText(row, dir);
    if (c.file.empty()) {
      EXPECT_FALSE(text);
      continue;
    }
    EXPECT_EQ(ShortcutFileName(row), c.file);
    ASSERT_TRUE(text);
    // The line breaks on both sides make this match the whole line, so an unexpected switch after
    // the program would fail.
    EXPECT_NE(text->find("\nExec=" + c.exec + "\n"), std::string::npos) << *text;
    // The last 8 bytes, ".desktop", are cut off to get the caption from the file name.
    EXPECT_NE(text->find("\nName=" + c.file.substr(0, c.file.size() - 8) + "\n"), std::string::npos)
        << *text;
    EXPECT_TRUE(IsProductShortcut(*text, 15));
    EXPECT_FALSE(IsProductShortcut(*text, 14));
    // The desktop's menus show it with a picture, under its kind.
    const bool translates = c.exec.find("Zendra") != std::string::npos;
    EXPECT_NE(
        text->find(translates ? "\nIcon=accessories-dictionary\n" : "\nIcon=preferences-system\n"),
        std::string::npos)
        << *text;
    EXPECT_NE(text->find(translates ? "\nCategories=Office;Dictionary;Education;Languages;\n"
                                    : "\nCategories=Settings;\n"),
              std::string::npos)
        << *text;
  }
  // An entry with a similar name but without the suite's own mark must not be taken for one of its
  // shortcuts.
  EXPECT_FALSE(IsProductShortcut("[Desktop Entry]\nName=Tłumacz\nExec=zendra\n", 15));
}

TEST(InstallerTablesTest, AHelpShortcutLinksTheFile) {
  testing::TempFolder folder;
  const std::string dir = folder.path().string() + "/";
  // With the help file present the link goes to the file itself. The next test asks for the same
  // row without it and gets a manual page.
  testing::WriteFileBytes(dir + "ang_gram.chm", "");
  const std::optional<std::string> text =
      ShortcutEntryText(Shortcut("ang_gram.chm", kSkrotCaptionEnglish), dir);
  ASSERT_TRUE(text);
  EXPECT_NE(text->find("\nType=Link\n"), std::string::npos);
  EXPECT_NE(text->find("\nURL=file://" + dir + "ang_gram.chm\n"), std::string::npos) << *text;
  EXPECT_EQ(text->find("Exec="), std::string::npos);
}

// The suite's help files are not installed: their shortcuts open the
// manual's page in the caption's language, at its section.
TEST(InstallerTablesTest, AHelpShortcutWithoutItsFileLinksTheManualsPage) {
  testing::TempFolder folder;
  const std::string dir = folder.path().string() + "/";
  std::filesystem::create_directory(dir + "help");
  for (const char* page : {"zendra-pl.html", "zendra-en.html", "irregular-verbs-en.html"})
    testing::WriteFileBytes(dir + "help/" + page, "");
  // The part after '#' belongs to the link only; the page looked for on disk is the name before
  // it. The English ang_gram.chm row leads to the Polish page.
  const struct {
    const char* HelpFile;
    std::uint8_t CaptionLang;
    const char* Url;  // after the folder; empty: no shortcut
  } cases[] = {
      {"Trans.chm", kSkrotCaptionPolish, "help/zendra-pl.html"},
      {"TransE.chm", kSkrotCaptionEnglish, "help/zendra-en.html"},
      {"Sl_ZewE.chm", kSkrotCaptionEnglish, "help/zendra-en.html#dictionary"},
      {"ang_gram.chm", kSkrotCaptionEnglish, "help/zendra-pl.html#grammar"},
      {"ang_czas.chm", kSkrotCaptionEnglish, "help/irregular-verbs-en.html"},
      {"ang_czas.chm", kSkrotCaptionPolish, ""},  // its page is not there
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.HelpFile);
    const std::optional<std::string> text =
        ShortcutEntryText(Shortcut(c.HelpFile, c.CaptionLang), dir);
    if (*c.Url == '\0') {
      EXPECT_FALSE(text);
      continue;
    }
    ASSERT_TRUE(text);
    EXPECT_NE(text->find("\nType=Link\n"), std::string::npos);
    EXPECT_NE(text->find("\nURL=file://" + dir + c.Url + "\n"), std::string::npos) << *text;
  }
}

}  // namespace
}  // namespace zendra
