// The keyboard, speech and Polish grammar frames in the options dialog.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QTableWidget>
#include <QTest>

#include "configuration/settings.h"
#include "configuration/ui/ui_text.h"
#include "options_fixture.h"
#include "translator/options/keyboard_frame.h"
#include "translator/options/polish_grammar_frame.h"
#include "translator/options/speech_frame.h"
#include "translator/speech/fake_speech_engine.h"
#include "translator/speech/gadanie.h"

namespace zendra {
namespace {

constexpr auto kCtrlAlt = Qt::ControlModifier | Qt::AltModifier;

class OptionsFramesTest : public testing::OptionsTest {
 protected:
  // WithFrames is read by StartMode, so it has to be set before a test calls that.
  void SetUp() override {
    OptionsTest::SetUp();
    WithFrames = true;
  }
  void TearDown() override {
    // The component stores its values when it is freed, so it goes before the base class resets
    // the settings and the mode.
    speech_.reset();
    OptionsTest::TearDown();
  }

  // The speech component over a fake engine.
  void MakeSpeech(bool Available) {
    auto engine = std::make_unique<TFakeSpeechEngine>(Available);
    // The pointer is taken before the engine moves into the component. It stays good as long as
    // speech_ holds that component, and a later MakeSpeech replaces both.
    Fake = engine.get();
    speech_ = std::make_unique<TGadanie>(nullptr, std::move(engine));
    Speech = speech_.get();
  }

  // The cast relies on WithFrames: StartMode must have put the real keyboard frame in the dialog.
  TfraOpcjeKlawiatura* Keyboard() const {
    return static_cast<TfraOpcjeKlawiatura*>(Dialog->fraKlawiatura);
  }
  TfraOpcjeGadanie* SpeechFrame() const {
    return static_cast<TfraOpcjeGadanie*>(Dialog->fraGadanie);
  }
  // A table cell that was never filled has no item; it reads as empty text.
  QString Cell(int Row, int Column) const {
    const QTableWidgetItem* item = Keyboard()->sgrSkroty->item(Row, Column);
    return item != nullptr ? item->text() : QString();
  }
  // The row decides which letter the key press is for. The current cell is in column 0, although
  // the combination is shown in column 1.
  void PressOnRow(int Row, Qt::Key Key, Qt::KeyboardModifiers Modifiers) {
    Keyboard()->sgrSkroty->setCurrentCell(Row, 0);
    QTest::keyClick(Keyboard()->sgrSkroty, Key, Modifiers);
  }

  TFakeSpeechEngine* Fake = nullptr;

 private:
  std::unique_ptr<TGadanie> speech_;
};

// The Polish grammar frame is installed like the other two, but its page stays without a tab.
TEST_F(OptionsFramesTest, TheFramesSitOnTheirPages) {
  StartMode(EngPol);
  EXPECT_TRUE(Dialog->IsPageShown("tabKlawiatura"));
  EXPECT_TRUE(Dialog->IsPageShown("tabGadanie"));
  EXPECT_FALSE(Dialog->IsPageShown("tabGramatykaPL"));
  EXPECT_NE(dynamic_cast<TfraOpcjeGramatykaPl*>(Dialog->fraGramatykaPl), nullptr);
}

TEST_F(OptionsFramesTest, TheKeyboardPageOpensOnPolish) {
  struct Case {
    TWorkingMode mode;
    int polishItem;
  };
  // Polish is the second language in EngPol and the first in PolEng. The list has two entries, so
  // 1 - polishItem below picks the other one: 0 for EngPol, 1 for PolEng.
  for (const Case& c : {Case{EngPol, 1}, Case{PolEng, 0}}) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    StartMode(c.mode);
    Dialog->LoadFromSettings();
    TfraOpcjeKlawiatura* keyboard = Keyboard();
    EXPECT_EQ(keyboard->cmbSkrotyJezyk->currentIndex(), c.polishItem);
    EXPECT_EQ(keyboard->cmbSkrotyJezyk->currentText(), UiText(11));
    EXPECT_EQ(keyboard->sgrSkroty->rowCount(), 9);
    EXPECT_EQ(Cell(0, 0), QStringLiteral("  Ą"));
    EXPECT_EQ(Cell(8, 1), QStringLiteral("Ctrl+Alt+Z"));
    // English: an empty grid, disabled.
    keyboard->cmbSkrotyJezyk->setCurrentIndex(1 - c.polishItem);
    // The handler is called directly, so the check does not depend on which of the combo box's
    // signals the frame listens to.
    keyboard->cmbSkrotyJezykChange();
    EXPECT_EQ(keyboard->sgrSkroty->rowCount(), 0);
    EXPECT_FALSE(keyboard->sgrSkroty->isEnabled());
    // The dialog is never shown here, so isVisible would be false in any case. isVisibleTo tells
    // whether the control would show if the frame did.
    EXPECT_FALSE(keyboard->chbKlawiaturaBlokujUklad->isVisibleTo(keyboard));
    EXPECT_FALSE(keyboard->cmbUklad->isVisibleTo(keyboard));
  }
}

TEST_F(OptionsFramesTest, KeyCombinationsOfTheGrid) {
  StartMode(EngPol);
  Dialog->LoadFromSettings();
  // Shift is no part of a combination: a row's own one is taken again.
  PressOnRow(0, Qt::Key_A, kCtrlAlt | Qt::ShiftModifier);
  EXPECT_EQ(Cell(0, 1), QStringLiteral("Ctrl+Alt+A"));
  EXPECT_EQ(TimesAsked(117), 0);
  // Another row's combination is refused.
  PressOnRow(1, Qt::Key_A, kCtrlAlt);
  // Text 117 is the refusal. The count goes from 0 to 1 here and must still be 1 at the end, when
  // the freed combination is taken without a question.
  EXPECT_EQ(TimesAsked(117), 1);
  EXPECT_EQ(Cell(1, 1), QStringLiteral("Ctrl+Alt+C"));
  // Delete frees it; then it is taken.
  PressOnRow(0, Qt::Key_Delete, Qt::NoModifier);
  // The grid shows text 800 for a row without a combination, while the settings store an empty
  // string for it, as checked after the save below.
  EXPECT_EQ(Cell(0, 1), UiText(800));
  PressOnRow(1, Qt::Key_A, kCtrlAlt | Qt::ShiftModifier);
  EXPECT_EQ(Cell(1, 1), QStringLiteral("Ctrl+Alt+A"));
  EXPECT_EQ(TimesAsked(117), 1);

  TTransUstawienia& settings = Settings();
  // The last index is the grid row: [0][1] is row 1, which still has its old Ctrl+Alt+C until the
  // dialog stores its edits.
  EXPECT_EQ(settings.KeyMapLines[kLangPolish][0][1], "Ctrl+Alt+C");  // not yet stored
  Dialog->SaveToSettings();
  EXPECT_EQ(settings.KeyMapLines[kLangPolish][0][0], "");
  EXPECT_EQ(settings.KeyMapLines[kLangPolish][0][1], "Ctrl+Alt+A");
}

TEST_F(OptionsFramesTest, ACancelledDialogDropsItsShortcutEdits) {
  StartMode(EngPol);
  Dialog->LoadFromSettings();
  PressOnRow(2, Qt::Key_Delete, Qt::NoModifier);
  Keyboard()->chbKlawiaturaWlaczSkroty->click();
  // Cancelling leaves the settings as they were, so the next load must bring back both the deleted
  // combination and the check box.
  Dialog->btnAnulujClick();
  Dialog->LoadFromSettings();
  EXPECT_EQ(Cell(2, 1), QStringLiteral("Ctrl+Alt+E"));
  EXPECT_EQ(Keyboard()->chbKlawiaturaWlaczSkroty->isChecked(),
            Settings().KeyMapEnabled[kLangPolish]);
}

TEST_F(OptionsFramesTest, SpeechChangesReachTheComponentAtOnceEvenOnCancel) {
  MakeSpeech(true);
  StartMode(EngPol);
  // The engine has its own scales: volume 80 shows as 8 on the slider and rate -4 as -2. Going
  // back, slider 3 gives volume 30 and slider 5 gives rate 10.
  Fake->VolumeValue = 80;
  Fake->RateValue = -4;
  Dialog->LoadFromSettings();
  TfraOpcjeGadanie* frame = SpeechFrame();
  EXPECT_EQ(frame->cmbGlos->count(), 2);
  EXPECT_EQ(frame->cmbGlos->currentIndex(), 0);
  EXPECT_EQ(frame->trbGlosnosc->value(), 8);
  EXPECT_EQ(frame->trbSzybkosc->value(), -2);
  // Loading changed nothing.
  EXPECT_EQ(Fake->VolumeValue, 80);

  frame->trbGlosnosc->setValue(3);
  EXPECT_EQ(Fake->VolumeValue, 30);
  frame->trbSzybkosc->setValue(5);
  EXPECT_EQ(Fake->RateValue, 10);
  frame->cmbGlos->setCurrentIndex(1);
  EXPECT_EQ(Fake->Voice, "en-us");
  Dialog->btnAnulujClick();
  EXPECT_EQ(Fake->VolumeValue, 30);

  // The test button speaks the edit's text, highlighted in the edit.
  frame->btnTestClick();
  ASSERT_EQ(Fake->Spoken.size(), 1u);
  EXPECT_EQ(Fake->Spoken[0], u"This is a test of the text-to-speech engine.");
  EXPECT_EQ(Speech->HighlightEdit, frame->edtTest);
}

TEST_F(OptionsFramesTest, WithoutSpeechTheFrameIsEmptyAndSaysSo) {
  // Speech can be missing in two ways: no component at all, or one whose engine is not available.
  // The round without a component comes first, because MakeSpeech sets Speech for the rounds after
  // it.
  for (bool component : {false, true}) {
    if (component) MakeSpeech(false);
    StartMode(EngPol);
    Dialog->LoadFromSettings();
    TfraOpcjeGadanie* frame = SpeechFrame();
    EXPECT_EQ(frame->cmbGlos->count(), 0);
    EXPECT_EQ(frame->trbGlosnosc->value(), 0);
    EXPECT_EQ(frame->trbSzybkosc->value(), -5);
    EXPECT_FALSE(frame->gbxGadanie->isEnabled());
    EXPECT_TRUE(frame->lblGadanieBrak->isVisibleTo(frame));
    EXPECT_EQ(frame->lblGadanieBrak->text(), UiText(928));
    // Nothing is expected of these two calls except that they return: the slider's change ends in
    // SaveToSettings, which must leave early.
    frame->trbGlosnosc->setValue(5);
    frame->btnTestClick();
  }
}

TEST_F(OptionsFramesTest, PolishGrammarOptionsLoadAndStore) {
  StartMode(PolEng);
  TTransUstawienia& settings = Settings();
  EXPECT_EQ(settings.PolGramTrybRozkazujacy, 0);
  EXPECT_EQ(settings.PolGramZmieniajSzykPrzydawkiPrzym, 1);
  // The value is changed behind the dialog's back, so the combo box can show it only if
  // LoadFromSettings reads the settings again.
  settings.PolGramTrybRozkazujacy = 2;
  Dialog->LoadFromSettings();
  auto* frame = static_cast<TfraOpcjeGramatykaPl*>(Dialog->fraGramatykaPl);
  EXPECT_EQ(frame->cmbPolGramTrybRozkazujacy->currentText(), UiText(949));
  EXPECT_TRUE(frame->chbZmieniajSzykPrzydawkiPrzym->isChecked());
  frame->cmbPolGramTrybRozkazujacy->setCurrentIndex(1);
  frame->chbZmieniajSzykPrzydawkiPrzym->setChecked(false);
  Dialog->SaveToSettings();
  EXPECT_EQ(settings.PolGramTrybRozkazujacy, 1);
  EXPECT_EQ(settings.PolGramZmieniajSzykPrzydawkiPrzym, 0);
  // The grammar command opens it without a tab.
  Dialog->ActivatePage(7);
  EXPECT_EQ(Dialog->pgcOpcje->currentWidget()->objectName(), QStringLiteral("tabGramatykaPL"));
}

}  // namespace
}  // namespace zendra
