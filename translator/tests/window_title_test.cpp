// The window's title: in the interface language, with the progress only
// while a translation runs; and the target document's proposed name with
// the code of the target language.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QStringList>

#include "configuration/settings.h"
#include "foundation/product_identity.h"
#include "program_fixture.h"
#include "translator/main_form.h"

namespace zendra {
namespace {

using WindowTitleTest = testing::ProgramTest;

TEST_F(WindowTitleTest, TheTitleDropsTheProgressAndNeverTakesAnotherLanguage) {
  Start();
  // The desktop appends the application's name to a title that does not
  // end with it, at the moment the title is set.
  QStringList shown;
  QObject::connect(frmMain.data(), &QWidget::windowTitleChanged, [&shown](const QString& Title) {
    const QString application = QGuiApplication::applicationDisplayName();
    shown << (Title.endsWith(application) ? Title : Title + u" \u2014 "_qs + application);
  });
  for (TLangIndex lang : {kLangEnglish, kLangPolish}) {
    SCOPED_TRACE(lang);
    Settings().SetInterfaceLanguage(lang);
    const QString plain = QString::fromStdU16String(lang == ForeignLang ? frmMain->TitleForeign
                                                                        : frmMain->TitleNative);
    frmMain->Translating = true;
    frmMain->ProgressMin = 0;
    frmMain->ProgressMax = 100;
    frmMain->ProgressPosition = 78;
    frmMain->UpdateWindowCaption();
    EXPECT_EQ(frmMain->windowTitle(), u"[78%] "_qs + plain);
    frmMain->Translating = false;
    frmMain->UpdateWindowCaption();
    EXPECT_EQ(frmMain->windowTitle(), plain);
    ASSERT_FALSE(shown.isEmpty());
    EXPECT_EQ(shown.constLast(), plain);
  }
  for (const QString& title : shown) EXPECT_EQ(title.count(u'\u2014'), 0) << title.toStdString();
}

TEST_F(WindowTitleTest, TheTargetNameTakesTheCodeOfTheTargetLanguage) {
  Start({"/transpl"});
  EXPECT_EQ(Settings().DomyslneRozszerzenie, "_en");
  FreeForms();
  Start();
  EXPECT_EQ(Settings().DomyslneRozszerzenie, "_pl");
  // A switch of the direction in the running program.
  frmMain->btnKierunek2Click();
  ASSERT_EQ(TargetLang, kLangEnglish);
  EXPECT_EQ(Settings().DomyslneRozszerzenie, "_en");
}

}  // namespace
}  // namespace zendra
