// The speech component over the fake engine: its scales, its state, the
// highlighting in the edit and its registry values.
#include "translator/speech/gadanie.h"

#include <gtest/gtest.h>

#include <QTextEdit>

#include "foundation/registry.h"
#include "foundation/registry_store.h"
#include "foundation/text_literal.h"
#include "foundation/ui/tests/qt_application.h"
#include "translator/speech/fake_speech_engine.h"

namespace zendra {
namespace {

// Has no leading backslash because LoadFromRegistry and SaveToRegistry add one; tests that open
// the key themselves add it too.
constexpr const char* kKey = "SOFTWARE\\Test\\Speech";

// Puts a component over an available fake engine, so a test can fire engine events by hand and
// check both sides. changes counts the OnChange calls.
class GadanieTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::TestApplication();
    UseInMemoryRegistry();
    auto engine = std::make_unique<TFakeSpeechEngine>();
    // The component takes ownership below; this pointer stays usable as long as gadanie does.
    fake = engine.get();
    gadanie = std::make_unique<TGadanie>(nullptr, std::move(engine));
    gadanie->OnChange = [this] { ++changes; };
  }

  QString Selected(const QTextEdit& Edit) const { return Edit.textCursor().selectedText(); }

  TFakeSpeechEngine* fake = nullptr;
  std::unique_ptr<TGadanie> gadanie;
  int changes = 0;
};

TEST_F(GadanieTest, ScalesOfVolumeAndRate) {
  struct Case {
    int engineRate;
    int rate;
  };
  // The engine's rate halved, truncated towards zero.
  for (const Case& c : {Case{-3, -1}, Case{3, 1}, Case{-1, 0}, Case{-10, -5}, Case{10, 5}}) {
    // Written straight into the fake, since the component's own SetRate doubles its value and
    // could never produce the odd ones.
    fake->RateValue = c.engineRate;
    EXPECT_EQ(gadanie->GetRate(), c.rate) << c.engineRate;
  }
  gadanie->SetRate(-1);
  EXPECT_EQ(fake->RateValue, -2);
  fake->VolumeValue = 75;
  // 75 / 10 drops the remainder, so volumes from 70 to 79 all read as 7.
  EXPECT_EQ(gadanie->GetVolume(), 7);
  gadanie->SetVolume(4);
  EXPECT_EQ(fake->VolumeValue, 40);
}

TEST_F(GadanieTest, WithoutAnEngineEverythingIsNeutralAndHarmless) {
  for (bool available : {false, true}) {
    std::unique_ptr<ISpeechEngine> engine;
    // The first pass leaves the engine null, the second gives one that exists but is not
    // available; both must end in the same silent state.
    if (available) engine = std::make_unique<TFakeSpeechEngine>(false);
    TGadanie silent(nullptr, std::move(engine));
    EXPECT_FALSE(silent.Available);
    EXPECT_EQ(silent.GetVolume(), 0);
    EXPECT_EQ(silent.GetRate(), -5);
    EXPECT_EQ(silent.VoiceCount(), 0);
    EXPECT_EQ(silent.GetVoiceIndex(), -1);
    EXPECT_FALSE(silent.Speak(u"text", nullptr));
    EXPECT_FALSE(silent.Pause());
    EXPECT_FALSE(silent.Stop());
    EXPECT_FALSE(silent.Speaking);
    // Rejected by the range check, as there are no voices; with the null engine, going any further
    // would crash.
    silent.SetVoiceIndex(0);
    silent.SaveToRegistry(kKey);
  }
  // Nothing was stored over the user's values.
  TRegistry registry;
  // Not even an empty key may appear, so SaveToRegistry has to return before it opens the key.
  EXPECT_FALSE(registry.KeyExists(std::string("\\") + kKey));
}

TEST_F(GadanieTest, StatesOfSpeakPauseResumeAndStop) {
  EXPECT_TRUE(gadanie->Speak(u"one two", nullptr));
  EXPECT_TRUE(gadanie->Speaking);
  // Nothing is paused yet, so there is nothing to resume.
  EXPECT_FALSE(gadanie->Resume());
  EXPECT_TRUE(gadanie->Pause());
  // Refused by the component itself, which is why the fake counts a single pause below.
  EXPECT_FALSE(gadanie->Pause());
  EXPECT_TRUE(gadanie->Paused);
  EXPECT_TRUE(gadanie->Resume());
  EXPECT_FALSE(gadanie->Paused);
  EXPECT_EQ(fake->Pauses, 1);
  EXPECT_EQ(fake->Resumes, 1);
  // Speaking on, paused, not paused.
  EXPECT_EQ(changes, 3);
  // An empty text stops and speaks nothing.
  EXPECT_TRUE(gadanie->Speak(u"", nullptr));
  // The empty text went through Stop, which purged the running one; Spoken keeps its single entry
  // because the engine was never given the empty text.
  EXPECT_FALSE(gadanie->Speaking);
  EXPECT_FALSE(fake->Speaking);
  EXPECT_EQ(fake->Spoken.size(), 1u);
  EXPECT_FALSE(gadanie->Stop());
}

TEST_F(GadanieTest, TheWordSpokenIsSelectedAndTheSelectionComesBack) {
  QTextEdit edit;
  edit.setPlainText(QStringLiteral("Say the big word now."));
  QTextCursor cursor = edit.textCursor();
  cursor.setPosition(8);
  // Positions 8 to 16 hold "big word", so the word events below are offset by 8.
  cursor.setPosition(16, QTextCursor::KeepAnchor);
  edit.setTextCursor(cursor);
  ASSERT_TRUE(gadanie->Speak(u"big word", &edit));
  fake->FireStarted();
  EXPECT_EQ(Selected(edit), QString());
  // The start event collapses the selection to its beginning until the first word arrives.
  EXPECT_EQ(edit.textCursor().position(), 8);
  fake->FireWord(0, 3);
  EXPECT_EQ(Selected(edit), QStringLiteral("big"));
  // Offset 4 becomes 8 + 4 = 12, and the length of 4 ends the selection at 16.
  fake->FireWord(4, 4);
  EXPECT_EQ(Selected(edit), QStringLiteral("word"));
  fake->FireEnded();
  EXPECT_EQ(Selected(edit), QStringLiteral("big word"));
  EXPECT_FALSE(gadanie->Speaking);

  // A stop restores the selection too, at once.
  ASSERT_TRUE(gadanie->Speak(u"big word", &edit));
  fake->FireWord(4, 4);
  // Purge fires OnEnded inside this call, so the selection can be checked without firing an end
  // event.
  EXPECT_TRUE(gadanie->Stop());
  EXPECT_EQ(Selected(edit), QStringLiteral("big word"));
  EXPECT_FALSE(gadanie->Speaking);
}

TEST_F(GadanieTest, VoicesByIndexAndByName) {
  EXPECT_EQ(gadanie->VoiceCount(), 2);
  EXPECT_EQ(gadanie->GetVoiceIndex(), 0);
  gadanie->SetVoiceIndex(1);
  EXPECT_EQ(fake->Voice, "en-us");
  std::u16string name;
  gadanie->GetVoiceName(name);
  EXPECT_EQ(name, u"English (America)");
  // Index 2 is one past the last voice. The name still holds the previous answer here, so the
  // check shows that it is cleared.
  gadanie->GetVoiceDescription(2, name);
  EXPECT_EQ(name, u"");
  gadanie->SetVoiceByName(u"English (Great Britain)");
  EXPECT_EQ(gadanie->GetVoiceIndex(), 0);
  // An unknown description leaves the current voice in place.
  gadanie->SetVoiceByName(u"Klingon");
  EXPECT_EQ(gadanie->GetVoiceIndex(), 0);
  // Gives the fake a current voice that is missing from its own list.
  fake->Voice = "gone";
  EXPECT_EQ(gadanie->GetVoiceIndex(), -1);
}

TEST_F(GadanieTest, RegistryValuesRoundTrip) {
  gadanie->SetVoiceIndex(1);
  gadanie->SetVolume(6);
  gadanie->SetRate(-2);
  gadanie->SaveToRegistry(kKey);

  // The new engine starts with the first voice, volume 100 and rate 0, all different from what was
  // saved, so matching values can only come from the registry.
  TGadanie loaded(nullptr, std::make_unique<TFakeSpeechEngine>());
  loaded.LoadFromRegistry(kKey);
  EXPECT_EQ(loaded.GetVoiceIndex(), 1);
  EXPECT_EQ(loaded.GetVolume(), 6);
  EXPECT_EQ(loaded.GetRate(), -2);
  TRegistry registry;
  ASSERT_TRUE(registry.OpenKey(std::string("\\") + kKey, false));
  EXPECT_EQ(registry.ReadString("Głos"_cp1250), "English (America)");
  // The component's own scale is stored: -2, not the engine's -4.
  EXPECT_EQ(registry.ReadInteger("Szybkość"_cp1250), -2);
}

TEST_F(GadanieTest, AVoiceNoLongerInstalledIsKeptInTheRegistry) {
  {
    // The block ends this TRegistry before the component reads the key.
    TRegistry registry;
    ASSERT_TRUE(registry.OpenKey(std::string("\\") + kKey, true));
    registry.WriteString("Głos"_cp1250, "Old Voice");
  }
  gadanie->LoadFromRegistry(kKey);
  EXPECT_EQ(gadanie->GetVoiceIndex(), 0);
  // Index 0 is already current, so the call returns early and the remembered name survives the
  // save.
  gadanie->SetVoiceIndex(0);  // the voice shown, not another one
  gadanie->SaveToRegistry(kKey);
  TRegistry registry;
  ASSERT_TRUE(registry.OpenKey(std::string("\\") + kKey, false));
  EXPECT_EQ(registry.ReadString("Głos"_cp1250), "Old Voice");
  // Once the user picks another voice, that one is stored.
  gadanie->SetVoiceIndex(1);
  gadanie->SaveToRegistry(kKey);
  EXPECT_EQ(registry.ReadString("Głos"_cp1250), "English (America)");
}

}  // namespace
}  // namespace zendra
