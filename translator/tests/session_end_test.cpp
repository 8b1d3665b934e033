// SIGTERM, SIGHUP and the end of the session keep the typed text as a
// normal close does: in the temporary documents of the next run.
#include "translator/session_end.h"

#include <gtest/gtest.h>

#include <QTest>
#include <QTextCursor>
#include <QTextEdit>
#include <csignal>
#include <filesystem>

#include "configuration/settings.h"
#include "foundation/tests/temp_folder.h"
#include "program_fixture.h"
#include "translator/main_form.h"

namespace zendra {
namespace {

using SessionEndTest = testing::ProgramTest;

TEST_F(SessionEndTest, ASignalKeepsTheTypedTextOfBothPanesAndEndsTheLoop) {
  for (int signal : {SIGTERM, SIGHUP}) {
    SCOPED_TRACE(signal);
    Start();
    frmMain->redTop->textCursor().insertText(QStringLiteral("typed before the end"));
    frmMain->redBottom->textCursor().insertText(QStringLiteral("its translation"));
    int quits = 0;
    {
      std::unique_ptr<QObject> handlers = InstallSessionEndHandlers([&quits] { ++quits; });
      ASSERT_EQ(std::raise(signal), 0);
      ASSERT_TRUE(QTest::qWaitFor([&quits] { return quits > 0; }, 20000));
    }
    const std::string top = testing::ReadFileBytes(DataFolder() / "topenpl.rtf");
    const std::string bottom = testing::ReadFileBytes(DataFolder() / "botenpl.rtf");
    EXPECT_NE(top.find("typed before the end"), std::string::npos);
    EXPECT_NE(bottom.find("its translation"), std::string::npos);
    EXPECT_EQ(quits, 1);
    FreeForms();
    std::filesystem::remove(DataFolder() / "topenpl.rtf");
    std::filesystem::remove(DataFolder() / "botenpl.rtf");
  }
}

}  // namespace
}  // namespace zendra
