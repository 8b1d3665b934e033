// The hot-key page: the keys its edit takes, combinations other programs
// hold, what Zatwierdź registers, and a desktop without hot keys.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "configuration/settings.h"
#include "foundation/keyboard_modifiers.h"
#include "foundation/ui_texts.h"
#include "options_fixture.h"
#include "translator/options/options_tables.h"

namespace zendra {
namespace {

using OptionsHotKeyTest = testing::OptionsTest;

constexpr THotKeyCombination kCtrlT{MOD_CONTROL, 'T'};
constexpr THotKeyCombination kCtrlQ{MOD_CONTROL, 'Q'};

TEST_F(OptionsHotKeyTest, TheEditTakesCombinationsButNotTheCursorKeys) {
  StartMode(EngPol);
  Dialog->LoadFromSettings();
  QLineEdit* edit = Dialog->edtHotKey;
  ASSERT_EQ(edit->text(), QStringLiteral("Ctrl+T"));
  // The rows run in order on one edit, so each starts from the text the row before it left. The
  // first six leave Ctrl+T alone; the last four each replace the text.
  struct Case {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* shown;  // the edit afterwards
  };
  const Case cases[] = {
      {Qt::Key_Left, Qt::ControlModifier, "Ctrl+T"},
      {Qt::Key_PageDown, Qt::AltModifier, "Ctrl+T"},
      {Qt::Key_Home, Qt::NoModifier, "Ctrl+T"},
      {Qt::Key_Down, Qt::ControlModifier | Qt::ShiftModifier, "Ctrl+T"},
      {Qt::Key_Escape, Qt::ControlModifier, "Ctrl+T"},
      {Qt::Key_Control, Qt::ControlModifier, "Ctrl+T"},
      {Qt::Key_F5, Qt::ControlModifier | Qt::AltModifier, "Ctrl+Alt+F5"},
      {Qt::Key_Space, Qt::ControlModifier, "Ctrl+Space"},
      {Qt::Key_Insert, Qt::ShiftModifier, "Shift+Ins"},
      {Qt::Key_K, Qt::ControlModifier | Qt::ShiftModifier, "Ctrl+Shift+K"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    const QString before = edit->text();
    // The edit tries a combination by registering it, so an unchanged count shows that a key was
    // ignored before any trial.
    const int trials = HotKeys->RegisterCalls;
    QTest::keyClick(edit, c.key, c.modifiers);
    EXPECT_EQ(edit->text(), QString::fromLatin1(c.shown));
    // Keys the edit leaves alone are never tried as hot keys.
    if (edit->text() == before) {
      EXPECT_EQ(HotKeys->RegisterCalls, trials);
    }
  }
  EXPECT_TRUE(Asked.empty());
  // Trying a combination must not leave it registered; that waits until the dialog is saved.
  EXPECT_TRUE(HotKeys->Registered.empty());
}

TEST_F(OptionsHotKeyTest, ACombinationHeldElsewhereIsRefusedAndTheOldTextStays) {
  StartMode(EngPol);
  // The pretend desktop now refuses Ctrl+Q, as if another program had it.
  HotKeys->HeldElsewhere.insert(kCtrlQ);
  Dialog->LoadFromSettings();
  QTest::keyClick(Dialog->edtHotKey, Qt::Key_Q, Qt::ControlModifier);
  EXPECT_EQ(Dialog->edtHotKey->text(), QStringLiteral("Ctrl+T"));
  EXPECT_EQ(TimesAsked(kHotKeyTakenText), 1);
  // Storing keeps the old combination.
  Dialog->SaveToSettings();
  EXPECT_EQ(Settings().HotKey, 'T');
  EXPECT_EQ(Settings().HotKeyModifier, MOD_CONTROL);
  // Saving stores the old Ctrl+T with the hot key switched off, so the one refusal from the key
  // press stays the only one.
  EXPECT_EQ(TimesAsked(kHotKeyTakenText), 1);
}

TEST_F(OptionsHotKeyTest, ZatwierdzRegistersTheChosenCombination) {
  StartMode(EngPol);
  TTransUstawienia& s = Settings();
  Dialog->LoadFromSettings();
  QTest::keyClick(Dialog->edtHotKey, Qt::Key_F9, Qt::AltModifier);
  Dialog->chbHotKeyWlacz->setChecked(true);
  Dialog->SaveToSettings();
  // 0x78 is the virtual-key code of F9. The settings keep the key and its modifiers apart, and the
  // edit joins them again as Alt+F9.
  EXPECT_EQ(s.HotKey, 0x78);
  EXPECT_EQ(s.HotKeyModifier, MOD_ALT);
  EXPECT_TRUE(s.HotKeyWlaczony);
  EXPECT_TRUE(s.HotKeyRegistered);
  // at throws when nothing is registered under this id, so a missing registration fails the test
  // too.
  EXPECT_EQ(HotKeys->Registered.at(s.HotKeyId), (THotKeyCombination{MOD_ALT, 0x78}));
  EXPECT_TRUE(Asked.empty());
  // Pressing the registered combination again shows it.
  Dialog->LoadFromSettings();
  EXPECT_EQ(Dialog->edtHotKey->text(), QStringLiteral("Alt+F9"));
  // The program itself holds Alt+F9 now. The trial must not mistake its own registration for
  // another program's and refuse the key.
  QTest::keyClick(Dialog->edtHotKey, Qt::Key_F9, Qt::AltModifier);
  EXPECT_EQ(Dialog->edtHotKey->text(), QStringLiteral("Alt+F9"));
  // Switched off, it is given back.
  Dialog->chbHotKeyWlacz->setChecked(false);
  Dialog->SaveToSettings();
  EXPECT_FALSE(s.HotKeyWlaczony);
  EXPECT_TRUE(HotKeys->Registered.empty());
}

TEST_F(OptionsHotKeyTest, AHotKeyThatCannotBeRegisteredStaysChosenAndIsToldOnce) {
  StartMode(EngPol);
  TTransUstawienia& s = Settings();
  // Ctrl+T is the combination the settings start with, so switching the hot key on is enough to
  // meet the refusal, with no key pressed.
  HotKeys->HeldElsewhere.insert(kCtrlT);
  Dialog->LoadFromSettings();
  auto* taken = Dialog->Component<QLabel>("lblHotKeyZajety");
  // The dialog is not shown in this test, so isHidden is asked: it tells the label's own state and
  // not that of the window.
  EXPECT_TRUE(taken->isHidden());
  Dialog->chbHotKeyWlacz->setChecked(true);
  Dialog->SaveToSettings();
  EXPECT_EQ(TimesAsked(kHotKeyTakenText), 1);
  // The user's wish and its result are kept apart: the hot key stays switched on with its key,
  // while HotKeyRegistered tells that it does not work.
  EXPECT_TRUE(s.HotKeyWlaczony);
  EXPECT_FALSE(s.HotKeyRegistered);
  EXPECT_EQ(s.HotKey, 'T');
  EXPECT_FALSE(taken->isHidden());
  EXPECT_EQ(taken->text().toStdU16String(), GetUiTextW(s.JezykInterfejsu, kHotKeyTakenText));

  // Another Zatwierdź with nothing changed tells nothing new.
  Dialog->LoadFromSettings();
  EXPECT_TRUE(Dialog->chbHotKeyWlacz->isChecked());
  // Ctrl+T is still held elsewhere, so the hot key still cannot work; the same refusal is just not
  // told a second time.
  Dialog->SaveToSettings();
  EXPECT_EQ(TimesAsked(kHotKeyTakenText), 1);

  // Once a free combination is chosen it works, and the note goes.
  QTest::keyClick(Dialog->edtHotKey, Qt::Key_T, Qt::ControlModifier | Qt::AltModifier);
  Dialog->SaveToSettings();
  EXPECT_TRUE(s.HotKeyRegistered);
  EXPECT_TRUE(taken->isHidden());
  EXPECT_EQ(TimesAsked(kHotKeyTakenText), 1);
}

TEST_F(OptionsHotKeyTest, WithoutHotKeysOnTheDesktopThePageSaysWhyAndChangesNothing) {
  // A null pointer stands for a desktop without hot keys. StartMode hands it to the settings, so
  // it must be cleared before that call.
  HotKeys = nullptr;
  StartMode(EngPol);
  TTransUstawienia& s = Settings();
  Dialog->LoadFromSettings();
  EXPECT_FALSE(Dialog->Component<QWidget>("gbxHotKey")->isEnabled());
  auto* why = Dialog->Component<QLabel>("lblHotKeyBrak");
  EXPECT_FALSE(why->isHidden());
  EXPECT_FALSE(why->text().isEmpty());
  EXPECT_EQ(Dialog->edtHotKey->text(), QStringLiteral("Ctrl+T"));
  // Saving a disabled page must leave the stored combination and the switch as they were.
  Dialog->SaveToSettings();
  EXPECT_FALSE(s.HotKeyWlaczony);
  EXPECT_EQ(s.HotKey, 'T');
  EXPECT_TRUE(Asked.empty());
}

}  // namespace
}  // namespace zendra
