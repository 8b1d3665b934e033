/*
 * Puts 8-bit language text, symbol bytes and styled dictionary-entry elements into editors. An
 * insertion lifts the read-only state for its duration, sets the character set on a rich edit,
 * converts the text and hands it to the shared insertion call. Entry elements are built on top of
 * this: the cursor goes to the end, the look of the kind becomes the current format, and the text
 * then goes in as symbols or as language text.
 */
#include "configuration/ui/language_text.h"

#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextEdit>
#include <array>
#include <string>

#include "configuration/language_fonts.h"
#include "configuration/settings.h"
#include "configuration/ui/editor_fonts.h"
#include "foundation/font_charsets.h"
#include "foundation/rich/rich_char_format.h"
#include "foundation/rich/rtf_code_pages.h"

namespace zendra {
namespace {

bool IsEditor(const QWidget* w) {
  return qobject_cast<const QTextEdit*>(w) != nullptr ||
         qobject_cast<const QLineEdit*>(w) != nullptr ||
         qobject_cast<const QPlainTextEdit*>(w) != nullptr;
}

// Lifts an editor's read-only state for the life of the object.
class TWritable {
 public:
  explicit TWritable(QWidget* editor) : editor_(editor) {
    // Remembering the state lets these scopes nest: under WriteEntryElement the inner scope finds
    // the editor already writable and leaves it so, and only the outer one locks it again.
    wasReadOnly_ = editor_->property("readOnly").toBool();
    if (wasReadOnly_) editor_->setProperty("readOnly", false);
  }
  ~TWritable() {
    if (wasReadOnly_) editor_->setProperty("readOnly", true);
  }
  TWritable(const TWritable&) = delete;
  TWritable& operator=(const TWritable&) = delete;

 private:
  QWidget* editor_;
  bool wasReadOnly_;
};

// The character set of the text that replaces the selection; only rich
// edits keep one.
void SetSelectionCharset(QWidget* editor, int charset) {
  if (auto* rich = qobject_cast<QTextEdit*>(editor)) {
    QTextCharFormat f;
    SetFormatCharset(f, charset);
    // Merging touches only the character set, so the face, size and colour that WriteEntryElement
    // has just set survive.
    rich->mergeCurrentCharFormat(f);
  }
}

// Colour points to a settings member and not to a value, so a changed colour setting applies to
// the next element written.
struct TElementLook {
  int SizeStep;  // points added to the default size
  std::uint8_t Style;
  int TSettingValues::*Colour;  // nullptr: black
};

// By kind, 0 to 13; kind 6 is drawn in the editor's background colour.
constexpr std::array<TElementLook, 14> kElementLooks = {{
    {2, fsBold, &TSettingValues::KolorHaslo},
    {0, 0, &TSettingValues::KolorHaslo},
    {2, fsItalic, &TSettingValues::KolorGramInne},
    {2, fsItalic, &TSettingValues::KolorHaslo},
    {0, fsBold, &TSettingValues::KolorHaslo},
    {0, 0, &TSettingValues::KolorOdpowiednik},
    {0, 0, nullptr},
    {0, fsItalic, &TSettingValues::KolorGramCzescMowy},
    {0, fsItalic, &TSettingValues::KolorGramRodzaj},
    {0, fsItalic, &TSettingValues::KolorGramInne},
    {0, fsItalic, &TSettingValues::KolorOdpowiednik},
    {2, fsBold, &TSettingValues::KolorHaslo},
    {2, 0, &TSettingValues::KolorHaslo},
    {2, 0, &TSettingValues::KolorHaslo},
}};
static_assert(kElementLooks.size() == 14);

constexpr std::uint8_t kHiddenKind = 6;
constexpr std::uint8_t kSymbolKind = 11;
constexpr std::uint8_t kTimesKind = 12;

QTextCharFormat ElementFormat(const QTextEdit* editor, std::uint8_t kind, bool smaller) {
  const QFont defaults = editor->document()->defaultFont();
  // A kind of 14 or more gets the empty look: no size step, regular style, black.
  const TElementLook look = kind < kElementLooks.size() ? kElementLooks[kind] : TElementLook{};
  QTextCharFormat f;
  QString face = defaults.family();
  if (kind == kSymbolKind) {
    face = QString::fromUtf8(kPhoneticFontName.data(), kPhoneticFontName.size());
    SetFormatCharset(f, SYMBOL_CHARSET);
  } else if (kind == kTimesKind) {
    face = QStringLiteral("Times New Roman");
    SetFormatCharset(f, EASTEUROPE_CHARSET);
  }
  f.setFontFamilies({face});
  // pointSizeF is not positive for a font sized in pixels; 10 points stand in then. With a
  // 12-point default, kind 0 gives 14, and 12 when smaller.
  const double size = (defaults.pointSizeF() > 0 ? defaults.pointSizeF() : 10) + look.SizeStep;
  f.setFontPointSize(!smaller ? size : kind == kHiddenKind ? 2 : size - 2);
  f.setFontWeight(look.Style & fsBold ? QFont::Bold : QFont::Normal);
  f.setFontItalic(look.Style & fsItalic);
  if (kind == kHiddenKind) {
    // The colour is fixed at insertion, so the text stays hidden only while the editor keeps this
    // background.
    f.setForeground(editor->palette().color(QPalette::Base));
  } else {
    f.setForeground(look.Colour != nullptr ? ColorFromWindows(Settings().*look.Colour)
                                           : QColor(Qt::black));
  }
  return f;
}

void AppendLine(QTextEdit* editor) {
  // textCursor() returns a copy, so the moved cursor has to be handed back for the next insertion
  // to follow the break.
  QTextCursor c = editor->textCursor();
  InsertPaneText(c, QStringLiteral("\r"));
  editor->setTextCursor(c);
}

}  // namespace

void InsertLanguageText(QWidget* Editor, std::string_view Text, TLangIndex Lang,
                        TScriptMode TextMode, TScriptMode EditorMode) {
  if (Text.empty() || !IsEditor(Editor)) return;
  TWritable writable(Editor);
  SetSelectionCharset(Editor, LanguageCharset(Lang));
  const std::string script = ConvertScriptMode(Text, Lang, TextMode, EditorMode);
  // The text is already in EditorMode here, so both mode arguments name that mode.
  InsertEditText(ConvertSimilarLetters(script, Lang, Settings().LiteryPodobne, false), Editor, Lang,
                 EditorMode, EditorMode);
}

void InsertSymbolText(QWidget* Editor, std::string_view Text) {
  if (Text.empty() || !IsEditor(Editor)) return;
  TWritable writable(Editor);
  SetSelectionCharset(Editor, SYMBOL_CHARSET);
  std::u16string wide;
  wide.reserve(Text.size());
  for (const char c : Text) {
    // Without the cast, bytes from 0x80 up would be negative where char is signed.
    wide += DecodeCodePageByte(static_cast<unsigned char>(c), kCodePageWestern);
  }
  InsertEditTextW(wide, Editor, kLangEnglish);
}

void WriteEntryElement(QTextEdit* Editor, std::string_view Text, std::uint8_t Kind, TLangIndex Lang,
                       bool LineBefore, bool LineAfter, bool Smaller) {
  if (Editor == nullptr) return;
  TWritable writable(Editor);
  QTextCursor end = Editor->textCursor();
  end.movePosition(QTextCursor::End);
  Editor->setTextCursor(end);
  if (LineBefore) AppendLine(Editor);
  // Set only once the cursor stands in its final place, because moving the cursor makes Qt take
  // the format found there.
  Editor->setCurrentCharFormat(ElementFormat(Editor, Kind, Smaller));
  if (Kind == kSymbolKind) {
    InsertSymbolText(Editor, Text);
  } else {
    InsertLanguageText(Editor, Text, Lang, 7, 0);
  }
  if (LineAfter) AppendLine(Editor);
}

}  // namespace zendra
