// The main window: its interface texts, the toggles that name their next
// action, the close question and the documents kept between runs.
#include "translator/main_form.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QTextEdit>
#include <QToolBar>
#include <filesystem>
#include <fstream>

#include "configuration/settings.h"
#include "configuration/ui/ui_text.h"
#include "foundation/product_identity.h"
#include "program_fixture.h"
#include "translator/main_captions.h"
#include "translator/translation_panes.h"

namespace zendra {
namespace {

using MainFormTest = testing::ProgramTest;

QString Caption(const char* Name) { return ComponentCaption(frmMain->Component(Name)); }

void ShowTextsIn(TLangIndex Lang) { Settings().SetInterfaceLanguage(Lang); }

TEST_F(MainFormTest, EveryCaptionedComponentHasPolishAndEnglishTexts) {
  Start();
  for (TLangIndex lang : {kLangPolish, kLangEnglish}) {
    SCOPED_TRACE(lang == kLangPolish ? "Polish" : "English");
    ShowTextsIn(lang);
    // Both caption tables are walked once for each language, so a row that names an unknown
    // component stops at the ASSERT and a text lacking in just one language fails under that
    // language's trace.
    for (const TCaptionRow& row : MainCaptionRows()) {
      const std::string name(row.Component);
      SCOPED_TRACE(name);
      QObject* component = frmMain->Component(name.c_str());
      ASSERT_NE(component, nullptr);
      const QString shown =
          row.Use == TCaptionUse::Hint ? ComponentHint(component) : ComponentCaption(component);
      EXPECT_FALSE(shown.isEmpty());
      // Rows marked CaptionHint use one text for two purposes: the hint is the caption without its
      // accelerator marks, so "&Plik" would give "Plik".
      if (row.Use == TCaptionUse::CaptionHint)
        EXPECT_EQ(ComponentHint(component), WithoutAccelerators(shown));
    }
    // A toggle shows just one of its two texts at a time, so both are read by their numbers rather
    // than from the component.
    for (const TToggleCaptionRow& row : MainToggleCaptionRows()) {
      const std::string name(row.Component);
      SCOPED_TRACE(name);
      ASSERT_NE(frmMain->Component(name.c_str()), nullptr);
      EXPECT_FALSE(UiText(row.TextOff, lang).isEmpty());
      EXPECT_FALSE(UiText(row.TextOn, lang).isEmpty());
    }
    for (QAction* item : frmMain->pmnTrybPracy->actions()) EXPECT_FALSE(item->text().isEmpty());
    EXPECT_FALSE(frmMain->windowTitle().isEmpty());
  }
}

TEST_F(MainFormTest, MenuCaptionsFollowTheInterfaceLanguage) {
  Start();
  ShowTextsIn(kLangPolish);
  EXPECT_EQ(Caption("mniPlik"), QStringLiteral("&Plik"));
  EXPECT_EQ(Caption("mniPomoc"), QStringLiteral("Pomo&c"));
  EXPECT_EQ(frmMain->windowTitle(), QString::fromUtf16(u"Tłumacz angielsko-polski 3"));
  ShowTextsIn(kLangEnglish);
  EXPECT_EQ(Caption("mniPlik"), QStringLiteral("&File"));
  EXPECT_EQ(Caption("mniPomoc"), QStringLiteral("&Help"));
  EXPECT_EQ(frmMain->windowTitle(), QStringLiteral("English-Polish translator 3"));
  // The language items name themselves in their own language.
  EXPECT_EQ(Caption("mniJezykInterfejsu1"), QStringLiteral("&Polski"));
  EXPECT_EQ(Caption("mniJezykInterfejsu2"), QStringLiteral("&English"));
  EXPECT_EQ(ComponentHint(frmMain->Component("btnKierunek1")), QStringLiteral("English -> Polish"));
}

TEST_F(MainFormTest, TogglesNameTheActionOfTheNextClick) {
  Start();
  ShowTextsIn(kLangPolish);
  TTransUstawienia& s = Settings();
  auto* formatBar = frmMain->Component<QAction>("mniFormatPasek");
  // The starting state is read and not assumed; every later expectation derives from it. If the
  // bar was shown, the first click hides it and the item gets text 353, and the second click
  // brings back text 354.
  const bool shown = s.PasekFormatowania;
  formatBar->trigger();
  EXPECT_EQ(s.PasekFormatowania, !shown);
  // isHidden reads the widget's own flag, so the check holds even if the main window itself is not
  // on the screen, where isVisible would be false either way.
  EXPECT_EQ(frmMain->tbrFormat->isHidden(), shown);
  EXPECT_EQ(formatBar->text(), UiText(shown ? 353 : 354, kLangPolish));
  formatBar->trigger();
  EXPECT_EQ(formatBar->text(), UiText(shown ? 354 : 353, kLangPolish));

  // The field is set directly to a known state, so the one click below has to turn it off.
  s.PaskiStanu = true;
  auto* headers = frmMain->Component<QAction>("mniOpcjePaskiStanu");
  headers->trigger();
  EXPECT_FALSE(s.PaskiStanu);
  EXPECT_TRUE(frmMain->Panes->pnlTransTopNagl->isHidden());
  EXPECT_EQ(headers->text(), QString::fromUtf16(u"Pokaż paski &stanu edytora"));
}

TEST_F(MainFormTest, WithoutSaveQuestionsTheCloseAsksOnlyTheExitQuestion) {
  Start();
  Settings().PytajCzyZapisac = false;
  frmMain->redTop->setPlainText(QStringLiteral("unsaved text"));
  // A modified side is what would normally bring up a save question. The flag is set after the
  // text, so the state at the close does not depend on what setPlainText did to it.
  Settings().Documents[0].Modified = true;
  Answer = 7;
  EXPECT_FALSE(frmMain->close());
  // One question in all, and that one number 102, shows that no save question was put although the
  // source is modified.
  EXPECT_EQ(Asked.size(), 1u);
  EXPECT_EQ(TimesAsked(102), 1);
  EXPECT_FALSE(frmMain->Closing);
}

TEST_F(MainFormTest, RunningTranslationRefusesTheCloseUnlessItsStopQuestionIsAnsweredYes) {
  Start();
  // No job is started. The flag alone makes the window behave as if one ran, so the test has to
  // put it back itself at the end.
  frmMain->Translating = true;
  Answer = 7;
  EXPECT_FALSE(frmMain->close());
  ASSERT_EQ(Asked.size(), 1u);
  EXPECT_EQ(TimesAsked(112), 1);
  frmMain->Translating = false;
}

TEST_F(MainFormTest, UnmodifiedSideDeletesItsTemporaryDocument) {
  Start();
  // The stream is a temporary object that closes at the end of the statement, so the old document
  // is complete on disk before the window closes.
  std::ofstream(DataFolder() / "topenpl.rtf") << "{\\rtf1 old}";
  Settings().Documents[0].Modified = false;
  EXPECT_TRUE(frmMain->close());
  EXPECT_TRUE(frmMain->Closing);
  EXPECT_FALSE(std::filesystem::exists(DataFolder() / "topenpl.rtf"));
}

TEST_F(MainFormTest, TypedTextComesBackModifiedAfterARestart) {
  Start();
  // With the save questions off, the modified text is kept in the temporary document, which the
  // second start reads.
  Settings().PytajCzyZapisac = false;
  frmMain->redTop->setPlainText(QStringLiteral("Text typed before the close."));
  Settings().Documents[0].Modified = true;
  ASSERT_TRUE(frmMain->close());
  // The forms are destroyed here, so the text found after the next Start can only have come from
  // what the close stored.
  FreeForms();

  Start();
  EXPECT_EQ(frmMain->redTop->toPlainText(), QStringLiteral("Text typed before the close."));
  EXPECT_TRUE(Settings().Documents[0].Modified);
  EXPECT_TRUE(frmMain->redBottom->toPlainText().isEmpty());
  EXPECT_FALSE(Settings().Documents[1].Modified);
  EXPECT_EQ(frmMain->ActiveEditor, frmMain->redTop);
}

TEST_F(MainFormTest, TemporaryDocumentsOutsideTheirSizesLeaveThePanesEmpty) {
  Start();
  // Opening a file for writing and dropping the stream at once leaves a file of zero bytes, the
  // lower end of the refused sizes.
  std::ofstream(DataFolder() / "topenpl.rtf");  // empty
  std::ofstream big(DataFolder() / "botenpl.rtf", std::ios::binary);
  // The opening takes 7 bytes and the closing brace 1, so the file has 10485768 bytes, 8 more than
  // 10485760.
  big << "{\\rtf1 " << std::string(10485760, 'a') << "}";
  // The stream stays in scope until the end of the test, so without this close its last bytes
  // could still be in the buffer when the window loads the file.
  big.close();
  frmMain->ApplyLoadedSettings();
  EXPECT_TRUE(frmMain->redTop->document()->isEmpty());
  EXPECT_TRUE(frmMain->redBottom->document()->isEmpty());
  EXPECT_FALSE(Settings().Documents[0].Modified);
  EXPECT_FALSE(Settings().Documents[1].Modified);
}

TEST_F(MainFormTest, TemporaryDocumentThatCannotBeWrittenKeepsTheWindowOpen) {
  Start();
  Settings().PytajCzyZapisac = false;
  // A directory that already has the document's name makes opening it for writing fail, whatever
  // rights the user running the tests has.
  std::filesystem::create_directory(DataFolder() / "topenpl.rtf");
  frmMain->redTop->setPlainText(QStringLiteral("text that must not be lost"));
  Settings().Documents[0].Modified = true;
  EXPECT_FALSE(frmMain->close());
  EXPECT_EQ(TimesAsked(131), 1);
  // A failed write has to call off the close entirely: one message, no Closing flag, and the text
  // still in its pane, as it exists nowhere else.
  EXPECT_FALSE(frmMain->Closing);
  EXPECT_EQ(frmMain->redTop->toPlainText(), QStringLiteral("text that must not be lost"));
}

TEST_F(MainFormTest, StoredBoundsComeBackAndAreStoredAgain) {
  Start();
  TTransUstawienia& s = Settings();
  // The four numbers differ from each other, so two exchanged fields would show up in the
  // geometry.
  s.Left = 40;
  s.Top = 50;
  s.Width = 700;
  s.Height = 500;
  frmMain->ApplyLoadedSettings();
  EXPECT_EQ(frmMain->geometry(), QRect(40, 50, 700, 500));
  // Now the other way round: new bounds on the window have to reach the same four fields.
  frmMain->setGeometry(60, 70, 640, 480);
  frmMain->StoreWindowSettings();
  EXPECT_EQ(QRect(s.Left, s.Top, s.Width, s.Height), QRect(60, 70, 640, 480));
}

}  // namespace
}  // namespace zendra
