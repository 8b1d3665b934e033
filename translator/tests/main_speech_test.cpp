// Reading aloud from the main window: the speech commands by pane and
// state, F5 in turn, and the speech values kept in the registry.
#include <gtest/gtest.h>

#include <QAction>
#include <QTest>
#include <QTextEdit>

#include "configuration/settings.h"
#include "foundation/product_identity.h"
#include "foundation/product_tables.h"
#include "foundation/registry.h"
#include "foundation/text_literal.h"
#include "main_window_fixture.h"
#include "translator/speech/fake_speech_engine.h"
#include "translator/speech/gadanie.h"

namespace zendra {
namespace {

class MainSpeechTest : public testing::MainWindowTest {
 protected:
  // The factory must be in place before the window starts and creates its speech. It runs again
  // whenever speech is recreated, so Fake points to the latest engine; the pointer does not own
  // it, as the engine is handed to the caller.
  void BeforeStart() override {
    SetSpeechEngineFactory([this] {
      auto engine = std::make_unique<TFakeSpeechEngine>(EngineAvailable);
      Fake = engine.get();
      return engine;
    });
  }

  bool Enabled(const char* Action) const { return w->Component<QAction>(Action)->isEnabled(); }
  // The four commands' enabling: all, play, pause, stop.
  std::string Commands() const {
    std::string state;
    for (const char* name : {"actGadajAll", "actGadaj", "actGadajPause", "actGadajStop"})
      state += Enabled(name) ? '1' : '0';
    return state;
  }
  void PressF5() {
    // A shortcut key fires only in the active window.
    ASSERT_TRUE(testing::ShowActive(*w));
    QTest::keyClick(w->redTop, Qt::Key_F5);
  }

  bool EngineAvailable = true;
  TFakeSpeechEngine* Fake = nullptr;
};

TEST_F(MainSpeechTest, F5SpeaksPausesAndResumesInTurn) {
  ASSERT_TRUE(Speech);
  w->redTop->setPlainText(QStringLiteral("One two. Three four."));
  QTextCursor cursor = w->redTop->textCursor();
  // Position 9 is the T of "Three", just after the first sentence and its blank.
  cursor.setPosition(9);
  w->redTop->setTextCursor(cursor);
  w->redActivate(w->redTop);
  EXPECT_EQ(Commands(), "1100");

  PressF5();
  ASSERT_EQ(Fake->Spoken.size(), 1u);
  EXPECT_EQ(Fake->Spoken[0], u"Three four.");  // from the caret on
  EXPECT_EQ(Commands(), "0011");
  PressF5();
  EXPECT_EQ(Fake->Pauses, 1);
  // While paused, play is enabled again in order to resume, and stop stays available.
  EXPECT_EQ(Commands(), "0101");
  PressF5();
  EXPECT_EQ(Fake->Resumes, 1);
  // Resuming goes on with the text the engine already has; a second entry would mean that reading
  // had started over.
  EXPECT_EQ(Fake->Spoken.size(), 1u);
  EXPECT_EQ(Commands(), "0011");
  QTest::keyClick(w->redTop, Qt::Key_F5, Qt::ShiftModifier);
  EXPECT_FALSE(Speech->Speaking);
  EXPECT_EQ(Commands(), "1100");
}

TEST_F(MainSpeechTest, SpeakAllAndTheSelectionAreSpokenFromTheEnglishPaneOnly) {
  w->redTop->setPlainText(QStringLiteral("First.\nSecond."));
  QTextCursor cursor = w->redTop->textCursor();
  // Characters 7 to 13 are "Second" without its full stop, which tells the selection apart from
  // the rest of the line.
  cursor.setPosition(7);
  cursor.setPosition(13, QTextCursor::KeepAnchor);
  w->redTop->setTextCursor(cursor);
  w->redActivate(w->redTop);
  w->actGadajExecute();
  ASSERT_EQ(Fake->Spoken.size(), 1u);
  EXPECT_EQ(Fake->Spoken.back(), u"Second");
  w->actGadajAllExecute();
  EXPECT_EQ(Fake->Spoken.back(), u"First.\nSecond.");
  // Ends the reading first, so that the disabled commands below come from the pane and not from
  // speech in progress.
  Fake->FireEnded();

  // The target pane holds Polish here.
  w->redActivate(w->redBottom);
  EXPECT_EQ(Commands(), "0000");
  // Called directly, past the disabled action: the handler itself must refuse, and the count stays
  // at 2.
  w->actGadajAllExecute();
  EXPECT_EQ(Fake->Spoken.size(), 2u);
}

TEST_F(MainSpeechTest, AStartingTranslationStopsTheSpeech) {
  w->redTop->setPlainText(QStringLiteral("Read me."));
  w->redActivate(w->redTop);
  w->actGadajAllExecute();
  ASSERT_TRUE(Speech->Speaking);
  // The two steps are made by hand, with no translation run: first the speech stops, then the
  // commands go off for as long as the translating state lasts.
  w->Slots.StopSpeaking();
  EXPECT_FALSE(Speech->Speaking);
  w->SetTranslating(true);
  EXPECT_EQ(Commands(), "0000");
  w->SetTranslating(false);
  EXPECT_EQ(Commands(), "1100");
}

TEST_F(MainSpeechTest, TheValuesAreStoredWhenTheWindowGoesOnlyWithAutosave) {
  const std::string key = "\\" + ModeRegistryKeys(AppId, WorkingMode);
  // False has to come first: values stored in the autosave round would remain in the registry and
  // spoil the check that none exist.
  for (bool autosave : {false, true}) {
    Settings().AutozapisPreferencji = autosave;
    Speech->SetVolume(3);
    Speech->SetRate(2);
    // Freeing the speech is the moment the values are stored, or left out.
    w->FreeSpeech();
    EXPECT_FALSE(Speech);
    TRegistry registry;
    ASSERT_TRUE(registry.OpenKey(key, false));
    EXPECT_EQ(registry.ValueExists("Głośność"_cp1250), autosave);
    if (autosave) {
      EXPECT_EQ(registry.ReadInteger("Głośność"_cp1250), 3);
      EXPECT_EQ(registry.ReadInteger("Szybkość"_cp1250), 2);
    }
    // The new speech reads the registry back: volume 3 after the autosave round, otherwise the
    // default of 10.
    w->CreateSpeech();
    EXPECT_EQ(Speech->GetVolume(), autosave ? 3 : 10);
  }
}

class MainWithoutSpeechTest : public MainSpeechTest {
 protected:
  void BeforeStart() override {
    // Set before the window starts, since the factory reads the flag when it runs.
    EngineAvailable = false;
    MainSpeechTest::BeforeStart();
  }
};

TEST_F(MainWithoutSpeechTest, F5DoesNothing) {
  w->redTop->setPlainText(QStringLiteral("Nothing is read."));
  w->redActivate(w->redTop);
  EXPECT_EQ(Commands(), "0000");
  // The Speech object exists even without a usable engine, so both the key and the direct call
  // reach it and must leave it silent.
  PressF5();
  w->actGadajExecute();
  EXPECT_TRUE(Fake->Spoken.empty());
  EXPECT_FALSE(Speech->Speaking);
}

}  // namespace
}  // namespace zendra
