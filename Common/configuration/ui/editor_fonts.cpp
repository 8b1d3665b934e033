/*
 * Carries font settings between TFont and Qt controls or text formats. Changes follow one path:
 * read the present font into a TFont, let CopyFontSettings merge the wanted parts for the
 * language, and write the result back. The functions that read and write must therefore mirror
 * each other, including the colour byte order and the place where the charset is kept. The last
 * two functions are separate and test whether a screen point lies over a control.
 */
#include "configuration/ui/editor_fonts.h"

#include <QCursor>
#include <QFont>
#include <QLineEdit>
#include <QPalette>
#include <QTextCharFormat>
#include <QTextEdit>
#include <QVariant>
#include <QWidget>

#include "configuration/language_fonts.h"
#include "foundation/rich/rich_char_format.h"

namespace zendra {
namespace {

// QFont has no charset, so the control carries it as a property under this name, written by
// SetControlFont and read by ControlFont.
constexpr char kCharsetName[] = "charset";

std::uint8_t StyleOf(const QFont& font) {
  std::uint8_t style = 0;
  if (font.bold()) style |= fsBold;
  if (font.italic()) style |= fsItalic;
  if (font.underline()) style |= fsUnderline;
  if (font.strikeOut()) style |= fsStrikeOut;
  return style;
}

TFont FontOfFormat(const QTextCharFormat& f) {
  TFont font;
  font.Name = FontFamilyOfFormat(f).toStdString();
  // The cast cuts fractions, so 10.5 points become 10.
  font.Size = static_cast<int>(f.fontPointSize());
  font.Charset = CharsetOfFormat(f).value_or(kDefaultCharset);
  font.Style = StyleOf(f.font());
  font.Color = WindowsFromColor(f.foreground().color());
  return font;
}

// Touches only the properties named in parts, so the format's other properties stay as they were,
// set or unset.
void WriteFontParts(QTextCharFormat& f, const TFont& font, int parts) {
  if (parts & kFontFace) f.setFontFamilies({QString::fromStdString(font.Name)});
  if (parts & kFontSize) f.setFontPointSize(font.Size);
  if (parts & kFontCharset) SetFormatCharset(f, font.Charset);
  if (parts & kFontStyle) {
    // The style has one bit for bold, so a semi-bold font read by StyleOf comes back as full bold.
    f.setFontWeight(font.Style & fsBold ? QFont::Bold : QFont::Normal);
    f.setFontItalic(font.Style & fsItalic);
    f.setFontUnderline(font.Style & fsUnderline);
    f.setFontStrikeOut(font.Style & fsStrikeOut);
  }
  if (parts & kFontColour) f.setForeground(ColorFromWindows(font.Color));
}

void CopyIntoControl(QWidget* control, const TFont& font, TLangIndex lang, int parts) {
  TFont current = ControlFont(control);
  CopyFontSettings(current, font, lang, parts);
  SetControlFont(control, current);
}

}  // namespace

// Red sits in the lowest byte: 0xFF8000 gives red 0, green 0x80 and blue 0xFF.
QColor ColorFromWindows(int Color) {
  return QColor(Color & 0xFF, (Color >> 8) & 0xFF, (Color >> 16) & 0xFF);
}

// The reverse of ColorFromWindows; red 1, green 2, blue 3 give 0x030201. Alpha is dropped.
int WindowsFromColor(const QColor& Color) {
  return Color.red() | Color.green() << 8 | Color.blue() << 16;
}

TFont ControlFont(const QWidget* Control) {
  const QFont& f = Control->font();
  TFont font;
  font.Name = f.family().toStdString();
  // Qt gives -1 here for a font sized in pixels; SetControlFont skips sizes that are not positive,
  // so such a font keeps its size.
  font.Size = f.pointSize();
  bool ok = false;
  const int charset = Control->property(kCharsetName).toInt(&ok);
  // A control that was never given a charset has no such property, the conversion fails, and the
  // default applies.
  font.Charset = ok ? charset : kDefaultCharset;
  font.Style = StyleOf(f);
  font.Color = WindowsFromColor(Control->palette().color(QPalette::Text));
  return font;
}

void SetControlFont(QWidget* Control, const TFont& Font) {
  QFont f = Control->font();
  f.setFamilies({QString::fromStdString(Font.Name)});
  if (Font.Size > 0) f.setPointSize(Font.Size);
  f.setBold(Font.Style & fsBold);
  f.setItalic(Font.Style & fsItalic);
  f.setUnderline(Font.Style & fsUnderline);
  f.setStrikeOut(Font.Style & fsStrikeOut);
  Control->setFont(f);
  QPalette p = Control->palette();
  p.setColor(QPalette::Text, ColorFromWindows(Font.Color));
  Control->setPalette(p);
  Control->setProperty(kCharsetName, Font.Charset);
}

void CopyFontToAttributes(QTextCharFormat& Attributes, const TFont& Font, TLangIndex Lang,
                          int Parts) {
  TFont current = FontOfFormat(Attributes);
  CopyFontSettings(current, Font, Lang, Parts);
  WriteFontParts(Attributes, current, Parts);
}

void ApplyEditFont(QWidget* Edit, const TFont& Font, TLangIndex Lang, int Parts) {
  // The cast also yields null for a null pointer, so that and other kinds of widget are left
  // alone.
  if (qobject_cast<QLineEdit*>(Edit) != nullptr) CopyIntoControl(Edit, Font, Lang, Parts);
}

void ApplyRichEditFont(QTextEdit* Editor, const TFont& Font, TLangIndex Lang, int Parts) {
  if (Editor == nullptr) return;
  CopyIntoControl(Editor, Font, Lang, Parts);
  // The control's font does not reach text that has a format of its own, so the format used for
  // typing is changed as well.
  QTextCharFormat typed = Editor->currentCharFormat();
  CopyFontToAttributes(typed, Font, Lang, Parts);
  // If text is selected, Qt applies the format to the selection too.
  Editor->setCurrentCharFormat(typed);
}

bool IsPointOverControl(const QWidget* Control, QPoint Global) {
  if (Control == nullptr) return false;
  const QPoint origin = Control->mapToGlobal(QPoint(0, 0));
  // Both edges count: a control at x 20 with width 100 accepts 20..120.
  return Global.x() >= origin.x() && Global.x() <= origin.x() + Control->width() &&
         Global.y() >= origin.y() && Global.y() <= origin.y() + Control->height();
}

bool IsMouseOverControl(const QWidget* Control) {
  return IsPointOverControl(Control, QCursor::pos());
}

}  // namespace zendra
