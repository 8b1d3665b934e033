// Settings fonts on window controls, and where the mouse is.
//
// A control's font as the settings see it (TFont) is its Qt font (face, size,
// style), its palette's text colour, and a character set kept as the
// control's "charset" property (Qt fonts have none; the RTF layer writes a
// pane's character sets from its character formats). Interface thread only.
#pragma once

#include <QColor>
#include <QPoint>

#include "configuration/font.h"
#include "foundation/lang_types.h"

class QTextCharFormat;
class QTextEdit;
class QWidget;

namespace zendra {

// Windows colour values (0x00BBGGRR) and Qt's.
QColor ColorFromWindows(int Color);
int WindowsFromColor(const QColor& Color);

// The control's font as a TFont, and back (all parts).
TFont ControlFont(const QWidget* Control);
void SetControlFont(QWidget* Control, const TFont& Font);

// CopyFontSettings into rich-edit text attributes: only the parts of the
// mask are set in the format.
void CopyFontToAttributes(QTextCharFormat& Attributes, const TFont& Font, TLangIndex Lang,
                          int Parts);
// CopyFontSettings into the font of an edit (QLineEdit); other controls are
// left alone.
void ApplyEditFont(QWidget* Edit, const TFont& Font, TLangIndex Lang, int Parts);
// CopyFontSettings into the rich edit's own font (which its document takes
// as its default), and CopyFontToAttributes into the attributes of the text
// typed next.
void ApplyRichEditFont(QTextEdit* Editor, const TFont& Font, TLangIndex Lang, int Parts);

// The point (screen coordinates) lies on the control, edges included: from
// its top left to its top left plus its width and height.
bool IsPointOverControl(const QWidget* Control, QPoint Global);
// The mouse pointer is over the control.
bool IsMouseOverControl(const QWidget* Control);

}  // namespace zendra
