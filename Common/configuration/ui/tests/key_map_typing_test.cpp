// The special-letter keys in the Polish-English dictionary mode, whose source
// pane is Polish and target pane English, with the settings the program
// starts with.
#include "configuration/ui/key_map_typing.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>
#include <QTextEdit>

#include "configuration/settings.h"
#include "configuration/tests/product_start.h"
#include "foundation/keyboard_modifiers.h"
#include "foundation/product_identity.h"
#include "foundation/rich/rich_char_format.h"
#include "foundation/tests/temp_folder.h"
#include "foundation/ui/tests/qt_application.h"

namespace zendra {
namespace {

constexpr std::uint8_t kCtrlAlt = kShiftStateCtrl | kShiftStateAlt;

// Starts the product in the Polish-English mode and replaces the keyboard's shift state with the
// member state, so that a test chooses the held modifiers by assigning to it. It starts as
// Ctrl+Alt, the combination of the stored entries used here.
class KeyMapTypingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::TestApplication();
    testing::StartProduct(SlZewPolEng, home);
    Settings().InitDefaults({});
    Settings().NewDocument(-1);
    // The settings outlive a test, so a letter left marked as typed would make the next test's
    // first key press disappear.
    Settings().MappedLetterTyped = false;
    SetShiftStateReader([this] { return state; });
  }
  void TearDown() override {
    // The reader captures this fixture, so it has to be removed before the fixture is destroyed.
    SetShiftStateReader({});
    SetWorkingMode(EngPol);
  }

  testing::TempFolder home;
  std::uint8_t state = kCtrlAlt;
};

TEST_F(KeyMapTypingTest, KeyTextsAreThoseOfTheStoredLines) {
  EXPECT_EQ(MappedKeyText(Qt::Key_A, kCtrlAlt), "Ctrl+Alt+A");
  // Shift is the letter's case, never part of the combination.
  EXPECT_EQ(MappedKeyText(Qt::Key_Z, kCtrlAlt | kShiftStateShift), "Ctrl+Alt+Z");
  EXPECT_EQ(MappedKeyText(Qt::Key_L, kShiftStateCtrl), "Ctrl+L");
}

TEST_F(KeyMapTypingTest, MappedLettersByPaneStateAndMap) {
  struct Case {
    const char* what;
    int tag;
    std::uint8_t state;
    int key;
    bool mapOn;
    const char16_t* typed;  // nullptr: the key is not mapped
  };
  // Tag 0 is the source pane, Polish in this mode, and tag 1 the English target pane. A letter is
  // typed only when the pane's language has its map on and holds an entry for the exact
  // combination; Shift only picks the capital.
  const Case cases[] = {
      {"Polish pane", 0, kCtrlAlt, Qt::Key_A, true, u"\u0105"},
      {"with Shift (or Caps Lock)", 0, kCtrlAlt | kShiftStateShift, Qt::Key_A, true, u"\u0104"},
      {"the last entry", 0, kCtrlAlt, Qt::Key_Z, true, u"\u017C"},
      {"x gives z with acute", 0, kCtrlAlt | kShiftStateShift, Qt::Key_X, true, u"\u0179"},
      {"Ctrl alone", 0, kShiftStateCtrl, Qt::Key_A, true, nullptr},
      {"a letter without an entry", 0, kCtrlAlt, Qt::Key_B, true, nullptr},
      {"English pane", 1, kCtrlAlt, Qt::Key_A, true, nullptr},
      {"map switched off", 0, kCtrlAlt, Qt::Key_A, false, nullptr},
      {"no such pane", 2, kCtrlAlt, Qt::Key_A, true, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The map is switched per language, so this affects the Polish pane alone.
    Settings().KeyMapEnabled[kLangPolish] = c.mapOn;
    Settings().MappedLetterTyped = false;
    state = c.state;
    QLineEdit edit;
    // The property tells which pane the edit belongs to. The tests that leave it out get the
    // Polish letters, as with tag 0.
    edit.setProperty(kPaneTagProperty, c.tag);
    int key = c.key;
    EXPECT_EQ(TypeMappedLetter(&edit, false, key), c.typed != nullptr);
    EXPECT_EQ(edit.text(), c.typed ? QString::fromUtf16(c.typed) : QString());
    EXPECT_EQ(Settings().MappedLetterTyped, c.typed != nullptr);
    // The key code is left as it was even when a letter was typed; suppressing the ordinary
    // character is the work of EditKeyPress.
    EXPECT_EQ(key, c.key);
  }
}

TEST_F(KeyMapTypingTest, CapsLockGivesTheCapitalAndShiftUndoesIt) {
  // The keyboard's state counts Shift when exactly one of Shift and Caps Lock
  // is on.
  for (bool shift : {false, true}) {
    for (bool capsLock : {false, true}) {
      // Of the four combinations, Shift alone and Caps Lock alone give the capital; both together
      // cancel out and give the small letter, as neither does.
      state = ShiftStateOfKeys(shift, true, true, capsLock);
      QLineEdit edit;
      int key = Qt::Key_S;
      ASSERT_TRUE(TypeMappedLetter(&edit, false, key));
      EXPECT_EQ(edit.text(), shift != capsLock ? u"\u015A" : u"\u015B");
    }
  }
}

TEST_F(KeyMapTypingTest, AMovedLetterFollowsItsNewKey) {
  // The letter belongs to the entry and only its key text is replaced: entry 3 still types U+0142,
  // now on K, and L has no entry any more.
  Settings().KeyMapLines[kLangPolish][0][3] = "Ctrl+Alt+K";
  QLineEdit edit;
  int key = Qt::Key_K;
  EXPECT_TRUE(TypeMappedLetter(&edit, false, key));
  key = Qt::Key_L;
  EXPECT_FALSE(TypeMappedLetter(&edit, false, key));
  EXPECT_EQ(edit.text(), u"\u0142");
}

TEST_F(KeyMapTypingTest, HandlersSwallowTheKeyPressAfterAMappedLetter) {
  QLineEdit edit;
  int key = Qt::Key_A;
  // The key-down types the letter and sets MappedLetterTyped; the key press that follows sees the
  // flag, nulls its character and clears the flag. Without this the edit would also receive the
  // plain "a".
  EditKeyDown(&edit, key, Qt::ControlModifier | Qt::AltModifier);
  QChar typed('a');
  EditKeyPress(&edit, typed);
  EXPECT_TRUE(typed.isNull());
  // Only the one key press.
  QChar next('b');
  EditKeyPress(&edit, next);
  EXPECT_EQ(next, QChar('b'));
  // A key-up ends it as well.
  EditKeyDown(&edit, key, {});
  // The flag must not outlive the key, or the next ordinary character would be lost.
  EditKeyUp(&edit, key, {});
  EditKeyPress(&edit, next);
  EXPECT_EQ(next, QChar('b'));
  // Both key-downs typed a letter, although the second was passed no modifiers: the combination
  // comes from the shift state reader.
  EXPECT_EQ(edit.text(), u"\u0105\u0105");
  // Keys up to 30 and senders that are no edits are passed over.
  int low = 30;
  EditKeyDown(&edit, low, {});
  QObject other;
  EditKeyDown(&other, key, {});
  EXPECT_EQ(edit.text(), u"\u0105\u0105");
  EXPECT_FALSE(Settings().MappedLetterTyped);
}

TEST_F(KeyMapTypingTest, InstalledHandlersTypeIntoEditsAndRichEdits) {
  QLineEdit edit;
  InstallKeyMapHandlers(&edit, TKeyMapEdit::SearchEdit);
  // The click goes through the installed handlers as a real event, so a missing one would show as
  // a missing or doubled letter.
  QTest::keyClick(&edit, Qt::Key_E, Qt::ControlModifier | Qt::AltModifier);
  // With no modifiers reported, the plain "a" passes through to the edit.
  state = 0;
  QTest::keyClick(&edit, Qt::Key_A);
  EXPECT_EQ(edit.text(), u"\u0119a");

  QTextEdit pane;
  InstallKeyMapHandlers(&pane, TKeyMapEdit::RichEdit);
  state = kCtrlAlt;
  QTest::keyClick(&pane, Qt::Key_O, Qt::ControlModifier | Qt::AltModifier);
  EXPECT_EQ(pane.toPlainText(), u"\u00F3");
  // As rich text of the language: in its character set.
  QTextCursor c(pane.document());
  c.setPosition(1);
  // Position 1 reads the format of the one letter typed.
  EXPECT_EQ(CharsetOfFormat(c.charFormat()), 238);
  // The flag has to be down again once the insertion is over.
  EXPECT_FALSE(Settings().InsertingMappedLetter);
}

TEST_F(KeyMapTypingTest, AReadOnlyEditTakesNothing) {
  QLineEdit edit;
  edit.setReadOnly(true);
  QTextEdit pane;
  pane.setReadOnly(true);
  int key = Qt::Key_A;
  EXPECT_FALSE(TypeMappedLetter(&edit, false, key));
  // The second argument is true for a rich edit and false for a line edit.
  EXPECT_FALSE(TypeMappedLetter(&pane, true, key));
  EXPECT_TRUE(edit.text().isEmpty());
  EXPECT_TRUE(pane.toPlainText().isEmpty());
  // The attempt must not leave the pane writable.
  EXPECT_TRUE(pane.isReadOnly());
}

}  // namespace
}  // namespace zendra
