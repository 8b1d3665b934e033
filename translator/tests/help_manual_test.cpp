// The manual: installed beside the program in both interface languages,
// with a section for each part of the program, and opened by the help
// commands and F1 through the desktop.
#include "translator/help_manual.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QTest>
#include <QUrl>
#include <filesystem>
#include <vector>

#include "configuration/settings.h"
#include "foundation/tests/temp_folder.h"
#include "main_window_fixture.h"
#include "translator/dictionary_form.h"

namespace zendra {
namespace {

using HelpManualTest = testing::MainWindowTest;

TEST_F(HelpManualTest, BothManualsAreBesideTheProgramWithEverySection) {
  for (TLangIndex lang : {kLangPolish, kLangEnglish}) {
    SCOPED_TRACE(lang);
    const std::filesystem::path file = ManualFile(lang);
    ASSERT_TRUE(std::filesystem::is_regular_file(file)) << file;
    const std::string text = testing::ReadFileBytes(file);
    for (const char* section : {"translator", "menus", "options", "dictionary", "user-dictionaries",
                                "archive", "addins", "files"})
      EXPECT_NE(text.find(std::string("id=\"") + section + "\""), std::string::npos) << section;
  }
  EXPECT_NE(ManualFile(kLangPolish), ManualFile(kLangEnglish));
}

TEST_F(HelpManualTest, TheHelpCommandsAndF1OpenTheManualOfTheInterfaceLanguage) {
  w->show();
  w->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(w, 20000));
  for (TLangIndex lang : {kLangPolish, kLangEnglish}) {
    SCOPED_TRACE(lang);
    Settings().SetInterfaceLanguage(lang);
    const QUrl manual = QUrl::fromLocalFile(QString::fromStdString(ManualFile(lang).string()));
    Opened.clear();
    w->Component<QAction>("actPomoc")->trigger();
    QTest::keyClick(w->redTop, Qt::Key_F1);
    ASSERT_TRUE(frmSlownikZew);
    frmSlownikZew->actPomocSpisExecute();
    ASSERT_EQ(Opened.size(), 3u);
    for (const QUrl& url : Opened) EXPECT_EQ(url.adjusted(QUrl::RemoveFragment), manual);
    EXPECT_EQ(Opened[0].fragment(), QStringLiteral("translator"));
    EXPECT_EQ(Opened[2].fragment(), QStringLiteral("dictionary"));
  }
  EXPECT_TRUE(Asked.empty());
}

}  // namespace
}  // namespace zendra
