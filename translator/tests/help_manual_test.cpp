// The manual: installed beside the program in both interface languages,
// with a section for each part of the program, and opened by the help
// commands and F1 through the desktop.
#include "translator/help_manual.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QTest>
#include <QUrl>
#include <filesystem>
#include <string>
#include <vector>

#include "configuration/settings.h"
#include "foundation/tests/temp_folder.h"
#include "generation/english_irregular_tables.h"
#include "main_window_fixture.h"
#include "translator/dictionary_form.h"

namespace zendra {
namespace {

using HelpManualTest = testing::MainWindowTest;

// The section ids are looked for in exactly the form id="name", and the same nine must stand in
// both languages, since the help commands open a section by its id, not by its translated heading.
TEST_F(HelpManualTest, BothManualsAreBesideTheProgramWithEverySection) {
  for (TLangIndex lang : {kLangPolish, kLangEnglish}) {
    SCOPED_TRACE(lang);
    const std::filesystem::path file = ManualFile(lang);
    // A missing file ends the test here, before its absence could show up as nine missing
    // sections.
    ASSERT_TRUE(std::filesystem::is_regular_file(file)) << file;
    const std::string text = testing::ReadFileBytes(file);
    for (const char* section : {"translator", "menus", "options", "dictionary", "user-dictionaries",
                                "archive", "addins", "grammar", "files"})
      EXPECT_NE(text.find(std::string("id=\"") + section + "\""), std::string::npos) << section;
  }
  // Catches one file serving both languages, which the loop above would accept.
  EXPECT_NE(ManualFile(kLangPolish), ManualFile(kLangEnglish));
}

// The page lists the conjugation's own rows: the past before the
// backslash, the participle after it, the variants as stored.
TEST_F(HelpManualTest, TheIrregularVerbsPagesListEveryVerbOfTheConjugation) {
  for (TLangIndex lang : {kLangPolish, kLangEnglish}) {
    SCOPED_TRACE(lang);
    const std::filesystem::path file = IrregularVerbsFile(lang);
    ASSERT_TRUE(std::filesystem::is_regular_file(file)) << file;
    const std::string text = testing::ReadFileBytes(file);
    // With an empty table the loop below would check nothing and the test would still pass.
    ASSERT_FALSE(IrregularVerbRows().empty());
    for (const TIrregularRow& row : IrregularVerbRows()) {
      const std::string_view value = row.value;
      // The value is cut at its first backslash: a key go with the value went\gone must appear as
      // a table row with the cells go, went and gone, written with no space between the tags.
      const std::size_t slash = value.find('\\');
      // Without a backslash the position would be npos, and slash + 1 would wrap to 0, so both
      // cells would hold the whole value.
      ASSERT_NE(slash, std::string_view::npos) << row.key;
      const std::string line = "<tr><td>" + std::string(row.key) + "</td><td>" +
                               std::string(value.substr(0, slash)) + "</td><td>" +
                               std::string(value.substr(slash + 1)) + "</td></tr>";
      EXPECT_NE(text.find(line), std::string::npos) << line;
    }
    // A page that still carries this marker fails, even if every row is found in it.
    EXPECT_EQ(text.find("<!-- verbs -->"), std::string::npos);
  }
  EXPECT_NE(IrregularVerbsFile(kLangPolish), IrregularVerbsFile(kLangEnglish));
}

// The message is text 104 followed by the full path in quotes. A missing recent file is reported
// with the same text but with its bare name.
TEST_F(HelpManualTest, AMissingPageIsNamedAndNothingIsOpened) {
  const std::filesystem::path missing = Home / "help" / "none.html";
  OpenHelpPage(missing, kManualGrammar);
  EXPECT_TRUE(Opened.empty());
  ASSERT_EQ(Asked.size(), 1u);
  EXPECT_EQ(Asked[0], Ui(104) + u"\"" + QString::fromStdString(missing.string()).toStdU16String() +
                          u"\"");
}

TEST_F(HelpManualTest, TheHelpCommandsAndF1OpenTheManualOfTheInterfaceLanguage) {
  ASSERT_TRUE(testing::ShowActive(*w));
  for (TLangIndex lang : {kLangPolish, kLangEnglish}) {
    SCOPED_TRACE(lang);
    Settings().SetInterfaceLanguage(lang);
    const QUrl manual = QUrl::fromLocalFile(QString::fromStdString(ManualFile(lang).string()));
    // The list is emptied for each language, because the checks below go by position: 0 is the
    // menu command, 1 is F1 and 2 is the dictionary's own command.
    Opened.clear();
    w->Component<QAction>("actPomoc")->trigger();
    QTest::keyClick(w->redTop, Qt::Key_F1);
    ASSERT_TRUE(frmSlownikZew);
    frmSlownikZew->actPomocSpisExecute();
    ASSERT_EQ(Opened.size(), 3u);
    // The fragment is taken off first, so this compares the page alone. The section is checked
    // only for the two commands, not for F1.
    for (const QUrl& url : Opened) EXPECT_EQ(url.adjusted(QUrl::RemoveFragment), manual);
    EXPECT_EQ(Opened[0].fragment(), QStringLiteral("translator"));
    EXPECT_EQ(Opened[2].fragment(), QStringLiteral("dictionary"));
  }
  EXPECT_TRUE(Asked.empty());
}

// English grammar: the manual's section on where the program shows it;
// English tenses: the irregular verbs. From the translator and from the
// dictionary program, in both interface languages.
TEST_F(HelpManualTest, GrammarAndTensesOpenTheGrammarSectionAndTheIrregularVerbs) {
  // No arguments start the translator, and /slzewen starts the dictionary program. The same two
  // commands have different action names in each.
  const struct {
    std::vector<std::string> Arguments;
    const char* Grammar;
    const char* Tenses;
  } programs[] = {{{}, "mniPomocGramatyka", "mniPomocCzasowniki"},
                  {{"/slzewen"}, "actPomocGram", "actPomocCzasNiereg"}};
  for (const auto& program : programs) {
    SCOPED_TRACE(program.Grammar);
    // The fixture has already started a program, so its forms are freed before the next start, and
    // the window is looked up again after it.
    FreeForms();
    Start(program.Arguments);
    // Both arms are cast to QWidget because the conditional operator needs one common type for the
    // two form classes.
    QWidget* window = program.Arguments.empty() ? static_cast<QWidget*>(frmMain.data())
                                                : static_cast<QWidget*>(frmSlownikZew.data());
    ASSERT_TRUE(window);
    for (TLangIndex lang : {kLangPolish, kLangEnglish}) {
      SCOPED_TRACE(lang);
      Settings().SetInterfaceLanguage(lang);
      Opened.clear();
      QAction* grammar = window->findChild<QAction*>(QLatin1String(program.Grammar));
      QAction* tenses = window->findChild<QAction*>(QLatin1String(program.Tenses));
      ASSERT_TRUE(grammar && tenses);
      // Triggering a disabled action does nothing, so its state is checked before the two
      // triggers.
      EXPECT_TRUE(grammar->isVisible() && grammar->isEnabled());
      EXPECT_TRUE(tenses->isVisible() && tenses->isEnabled());
      grammar->trigger();
      tenses->trigger();
      ASSERT_EQ(Opened.size(), 2u);
      EXPECT_EQ(Opened[0].adjusted(QUrl::RemoveFragment),
                QUrl::fromLocalFile(QString::fromStdString(ManualFile(lang).string())));
      EXPECT_EQ(Opened[0].fragment(), QStringLiteral("grammar"));
      // Compared whole, unlike the manual above: the irregular verbs page must be opened without a
      // fragment.
      EXPECT_EQ(Opened[1],
                QUrl::fromLocalFile(QString::fromStdString(IrregularVerbsFile(lang).string())));
    }
  }
  EXPECT_TRUE(Asked.empty());
}

}  // namespace
}  // namespace zendra
