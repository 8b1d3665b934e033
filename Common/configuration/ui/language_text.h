// Engine text of a language into edits and rich edits, and the formatted
// elements of a dictionary entry into the entry view.
//
// Every edit here is a Unicode control, so 8-bit text goes in converted by
// its language (InsertEditText) and is never typed through a keyboard
// layout. Editors are QTextEdit (rich edit), QLineEdit or QPlainTextEdit; a
// read-only one is made writable for the insertion and read-only again on
// every way out. Interface thread only.
#pragma once

#include <cstdint>
#include <string_view>

#include "foundation/lang_types.h"
#include "foundation/rich/rich_edit.h"

class QTextEdit;
class QWidget;

namespace zendra {

// The symbol character set (2) of the phonetic font.
inline constexpr std::string_view kPhoneticFontName = "STEDT";

// Replaces the selection with Text of the language: the selection's
// character set becomes LanguageCharset(Lang), the text is converted from
// TextMode to EditorMode and with the similar-letter coding. Empty text
// does nothing.
void InsertLanguageText(QWidget* Editor, std::string_view Text, TLangIndex Lang,
                        TScriptMode TextMode, TScriptMode EditorMode);

// Replaces the selection with bytes of a symbol font, in the symbol
// character set: each byte is the character that stands for it in a
// symbol-set run of a rich text (Windows-1252). Empty text does nothing.
void InsertSymbolText(QWidget* Editor, std::string_view Text);

// Appends one element of a dictionary entry to the entry view: an empty
// line before it with LineBefore, the text in the look of its kind, an
// empty line after it with LineAfter. Kinds:
//   kind  face                    size     style    colour
//   0     default                 +2       bold     KolorHaslo
//   1     default                 default  regular  KolorHaslo
//   2     default                 +2       italic   KolorGramInne
//   3     default                 +2       italic   KolorHaslo
//   4     default                 default  bold     KolorHaslo
//   5     default                 default  regular  KolorOdpowiednik
//   6     default                 default  regular  the editor's background (hidden)
//   7     default                 default  italic   KolorGramCzescMowy
//   8     default                 default  italic   KolorGramRodzaj
//   9     default                 default  italic   KolorGramInne
//   10    default                 default  italic   KolorOdpowiednik
//   11    STEDT, symbol set 2     +2       bold     KolorHaslo
//   12    Times New Roman, 238    +2       regular  KolorHaslo
//   13    default                 +2       regular  KolorHaslo
//   above default                 default  regular  black
// The default face and size are the editor's document's default font.
// Smaller takes 2 points off every size, and makes kind 6 2-point text.
// Kind 11 goes in as symbol text, any other as text of Lang in the internal
// Latin coding (mode 7) shown in the language's own script (mode 0).
void WriteEntryElement(QTextEdit* Editor, std::string_view Text, std::uint8_t Kind, TLangIndex Lang,
                       bool LineBefore, bool LineAfter, bool Smaller);

}  // namespace zendra
