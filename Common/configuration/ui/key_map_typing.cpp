/*
 * Lets a key press in an edit control insert a language's mapped letter instead of the typed
 * character. The installed filter runs the key-down step first, which looks the key's text up in
 * the stored lines and inserts the letter, and then the key-press step, which blanks the
 * character. The two steps meet in the settings flag MappedLetterTyped, which the first sets and
 * the second clears, so their order matters.
 */
#include "configuration/ui/key_map_typing.h"

#include <QChar>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <algorithm>
#include <utility>

#include "configuration/language_fonts.h"
#include "configuration/settings.h"
#include "configuration/ui/language_text.h"
#include "foundation/key_maps.h"
#include "foundation/keyboard_modifiers.h"
#include "foundation/rich/rich_edit.h"
#include "foundation/ui/keyboard_state.h"

namespace zendra {
namespace {

std::function<std::uint8_t()>& ShiftStateReader() {
  static std::function<std::uint8_t()> reader;
  return reader;
}

std::uint8_t ReadShiftState() {
  const auto& reader = ShiftStateReader();
  return reader ? reader() : GetKeyboardShiftState();
}

bool IsEditControl(const QObject* o) {
  return qobject_cast<const QLineEdit*>(o) != nullptr ||
         qobject_cast<const QTextEdit*>(o) != nullptr ||
         qobject_cast<const QPlainTextEdit*>(o) != nullptr;
}

// True when the key typed a mapped letter.
bool KeyDown(QObject* sender, int& key, bool intoRichEdit) {
  return IsEditControl(sender) && key > 30 &&
         TypeMappedLetter(static_cast<QWidget*>(sender), intoRichEdit, key);
}

// Clears a flag on every way out.
class TFlagScope {
 public:
  explicit TFlagScope(bool& flag) : flag_(flag) { flag_ = true; }
  // Clears the flag instead of restoring its earlier value, so a nested scope on the same flag
  // would end the outer one's mark too.
  ~TFlagScope() { flag_ = false; }
  TFlagScope(const TFlagScope&) = delete;
  TFlagScope& operator=(const TFlagScope&) = delete;

 private:
  bool& flag_;
};

class TKeyMapFilter : public QObject {
 public:
  TKeyMapFilter(QObject* edit, TKeyMapEdit kind) : QObject(edit), kind_(kind) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::KeyRelease) {
      auto* k = static_cast<QKeyEvent*>(event);
      int key = k->key();
      EditKeyUp(watched, key, k->modifiers());
      return false;
    }
    if (event->type() != QEvent::KeyPress) return false;
    auto* k = static_cast<QKeyEvent*>(event);
    int key = k->key();
    // The three key-down handlers differ only in how the letter goes in.
    const bool mapped = KeyDown(watched, key, kind_ == TKeyMapEdit::RichEdit);
    bool swallowed = false;
    // A press without text never reaches EditKeyPress; the flag then stays set until the key's
    // release, and mapped alone stops the event.
    if (!k->text().isEmpty()) {
      QChar ch = k->text().front();
      EditKeyPress(watched, ch);
      swallowed = ch.isNull();
    }
    return mapped || swallowed || key == 0;
  }

 private:
  TKeyMapEdit kind_;
};

}  // namespace

void SetShiftStateReader(std::function<std::uint8_t()> Reader) {
  ShiftStateReader() = std::move(Reader);
}

std::string MappedKeyText(int Key, std::uint8_t Shift) {
  // Shift is masked out, so state 7 (Shift, Alt, Ctrl) gives the same text as 6; it only chooses
  // the capital later.
  const Qt::KeyboardModifiers mods =
      QtModifiersFromShiftState(Shift & (kShiftStateCtrl | kShiftStateAlt));
  return QKeySequence(QKeyCombination(mods, static_cast<Qt::Key>(Key)))
      .toString(QKeySequence::PortableText)
      .toStdString();
}

bool TypeMappedLetter(QWidget* Edit, bool IntoRichEdit, int& Key) {
  TTransUstawienia& s = Settings();
  // Also a read-only rich edit: its text may be in use (a pane during a
  // translation), and the insertion would lift the lock.
  if (Edit == nullptr || Edit->property("readOnly").toBool()) return false;
  bool tagged = false;
  const int tag = Edit->property(kPaneTagProperty).toInt(&tagged);
  // An edit without a tag follows document 0, but one tagged with another number than 0 or 1 gets
  // no mapping.
  if (tagged && tag != 0 && tag != 1) return false;
  // A nonzero FormatTekstuIn forces Polish and, below, also overrides a map that is switched off,
  // though not a language without a map.
  const TLangIndex lang = s.FormatTekstuIn != 0 ? kLangPolish : s.Documents[tagged ? tag : 0].Lang;
  if (lang >= DefaultKeyMaps.size()) return false;
  const TMapKeysInfo& map = DefaultKeyMaps[lang];
  if (!map.HasMap || !(s.KeyMapEnabled[lang] || s.FormatTekstuIn != 0)) return false;

  const std::uint8_t state = ReadShiftState();
  const bool upper = (state & kShiftStateShift) != 0;
  const std::string text = MappedKeyText(Key, state);
  if (text.empty()) return false;
  const std::vector<std::string>& lines = s.KeyMapLines[lang][0];
  const auto line = std::find(lines.begin(), lines.end(), text);
  // A line's position is its entry's index: a match on lines[3] types the letter of
  // map.Entries[3].
  const auto entry = static_cast<std::size_t>(line - lines.begin());
  if (line == lines.end() || entry >= static_cast<std::size_t>(map.Count) ||
      map.Entries[entry].UpperChar == 0) {
    return false;
  }
  s.MappedLetterTyped = true;
  const std::string letter(1, upper ? map.Entries[entry].UpperChar : map.Entries[entry].LowerChar);
  if (IntoRichEdit) {
    TFlagScope inserting(s.InsertingMappedLetter);
    InsertLanguageText(Edit, letter, lang, 0, 0);
  } else {
    // A plain edit keeps no character set, so this path skips InsertLanguageText and applies only
    // the similar-letter coding.
    InsertEditText(ConvertSimilarLetters(letter, lang, s.LiteryPodobne, false), Edit, lang, 0, 0);
  }
  return true;
}

void EditKeyDown(QObject* Sender, int& Key, Qt::KeyboardModifiers) { KeyDown(Sender, Key, false); }

void SearchEditKeyDown(QObject* Sender, int& Key, Qt::KeyboardModifiers) {
  KeyDown(Sender, Key, false);
}

void RichEditKeyDown(QObject* Sender, int& Key, Qt::KeyboardModifiers) {
  KeyDown(Sender, Key, true);
}

void EditKeyPress(QObject*, QChar& Key) {
  TTransUstawienia& s = Settings();
  // Works once per mapped letter: the flag drops with the first swallowed character, so the next
  // one passes.
  if (s.MappedLetterTyped) {
    Key = QChar();
    s.MappedLetterTyped = false;
  }
}

// Drops a flag that no character has used up, which would otherwise swallow the first character of
// the next key.
void EditKeyUp(QObject*, int&, Qt::KeyboardModifiers) { Settings().MappedLetterTyped = false; }

void InstallKeyMapHandlers(QWidget* Edit, TKeyMapEdit Kind) {
  if (Edit != nullptr) Edit->installEventFilter(new TKeyMapFilter(Edit, Kind));  // owned by Edit
}

}  // namespace zendra
