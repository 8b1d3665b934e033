// Typing the special letters of a language through its keyboard map
// (DefaultKeyMaps with the settings' KeyMapLines): by default Ctrl+Alt and
// the base letter, with Shift or Caps Lock the capital.
//
// An edit's "tag" property (an int, 0 when unset) names its pane: 0 the
// source document, 1 the target document, whose language (Documents[tag]
// .Lang) chooses the map. Key combinations are compared as Qt writes them in
// its portable text ("Ctrl+Alt+A"), the form of the stored lines.
//
// The handlers keep their state in the settings object (MappedLetterTyped,
// InsertingMappedLetter) and run on the interface thread.
#pragma once

#include <QObject>
#include <Qt>
#include <cstdint>
#include <functional>
#include <string>

class QChar;
class QWidget;

namespace zendra {

inline constexpr char kPaneTagProperty[] = "tag";

// Where the handlers read the keyboard's shift state (1 Shift or Caps Lock,
// 2 Alt, 4 Ctrl): GetKeyboardShiftState, or the reader a test sets; an empty
// reader restores the keyboard.
void SetShiftStateReader(std::function<std::uint8_t()> Reader);

// The text of a key with the Ctrl and Alt bits of a shift state.
std::string MappedKeyText(int Key, std::uint8_t Shift);

// When the key, with the keyboard's Ctrl and Alt, is the line of a map
// entry of the edit's language (whose map is on): inserts the entry's letter
// (the capital with Shift or Caps Lock), marks the next key press to be
// swallowed, and answers true. A read-only edit takes nothing.
bool TypeMappedLetter(QWidget* Edit, bool IntoRichEdit, int& Key);

// Key-down handlers: for an edit control and a key above 30,
// TypeMappedLetter; the rich-edit one inserts as rich text.
void EditKeyDown(QObject* Sender, int& Key, Qt::KeyboardModifiers Shift);
void SearchEditKeyDown(QObject* Sender, int& Key, Qt::KeyboardModifiers Shift);
void RichEditKeyDown(QObject* Sender, int& Key, Qt::KeyboardModifiers Shift);
// Swallows (Key := 0) the character of a key whose key-down typed a letter.
void EditKeyPress(QObject* Sender, QChar& Key);
void EditKeyUp(QObject* Sender, int& Key, Qt::KeyboardModifiers Shift);

enum class TKeyMapEdit : std::uint8_t { Edit, SearchEdit, RichEdit };

// Gives the edit's key events to the handlers of its kind: a key press goes
// to the key-down handler and then, with its text, to EditKeyPress; a key
// release to EditKeyUp. A key that typed a mapped letter goes no further.
// The filter belongs to the edit.
void InstallKeyMapHandlers(QWidget* Edit, TKeyMapEdit Kind);

}  // namespace zendra
