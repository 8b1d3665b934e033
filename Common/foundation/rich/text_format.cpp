#include "foundation/rich/text_format.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <algorithm>
#include <optional>

#include "foundation/rich/rich_char_format.h"
#include "foundation/rich/rich_edit.h"

namespace zendra {
namespace {

// The attributes a selection reports as consistent or not. Qt formats have no
// protection, the eighth of them.
struct Attributes {
  QString Family;
  double Size = 0;
  bool Bold = false;
  bool Italic = false;
  bool Underline = false;
  bool Strike = false;
  QRgb Color = 0;
  bool HasColor = false;
  bool UnknownMark = false;
  bool operator==(const Attributes&) const = default;
};

Attributes AttributesOf(const QTextCharFormat& f, const QTextDocument& doc) {
  Attributes a;
  a.Family = FontFamilyOfFormat(f);
  if (a.Family.isEmpty()) a.Family = doc.defaultFont().family();
  a.Size = f.hasProperty(QTextFormat::FontPointSize) ? f.fontPointSize()
                                                     : doc.defaultFont().pointSizeF();
  a.Bold = f.fontWeight() >= QFont::DemiBold;
  a.Italic = f.fontItalic();
  a.Underline = f.fontUnderline();
  a.Strike = f.fontStrikeOut();
  a.UnknownMark = f.boolProperty(kUnknownWordMarkProperty);
  if (f.hasProperty(QTextFormat::ForegroundBrush) && f.foreground().style() != Qt::NoBrush) {
    a.HasColor = true;
    a.Color = f.foreground().color().rgba();
  }
  return a;
}

// True when the count characters from pos agree in every attribute.
bool IsConsistent(const QTextDocument& doc, int pos, int count) {
  const int stop = pos + count;
  std::optional<Attributes> first;
  for (QTextBlock b = doc.findBlock(pos); b.isValid() && b.position() < stop; b = b.next()) {
    for (auto it = b.begin(); !it.atEnd(); ++it) {
      const QTextFragment f = it.fragment();
      if (f.position() + f.length() <= pos) continue;
      if (f.position() >= stop) break;
      const Attributes a = AttributesOf(f.charFormat(), doc);
      if (!first)
        first = a;
      else if (!(a == *first))
        return false;
    }
  }
  return true;
}

// The format of the character at pos (of the paragraph end, when pos is one).
QTextCharFormat FormatAt(const QTextDocument& doc, int pos) {
  const QTextBlock b = doc.findBlock(pos);
  for (auto it = b.begin(); !it.atEnd(); ++it) {
    const QTextFragment f = it.fragment();
    if (pos >= f.position() && pos < f.position() + f.length()) return f.charFormat();
  }
  return b.charFormat();
}

QTextCharFormat RunFont(const QTextCharFormat& from) {
  QTextCharFormat f;
  const QString family = FontFamilyOfFormat(from);
  if (!family.isEmpty()) f.setFontFamilies(QStringList{family});
  if (from.hasProperty(QTextFormat::FontPointSize)) f.setFontPointSize(from.fontPointSize());
  f.setFontWeight(from.fontWeight());
  f.setFontItalic(from.fontItalic());
  f.setFontUnderline(from.fontUnderline());
  f.setFontStrikeOut(from.fontStrikeOut());
  if (from.hasProperty(QTextFormat::ForegroundBrush)) f.setForeground(from.foreground());
  if (const auto charset = CharsetOfFormat(from)) SetFormatCharset(f, *charset);
  if (from.boolProperty(kUnknownWordMarkProperty)) f.setProperty(kUnknownWordMarkProperty, true);
  return f;
}

}  // namespace

void TFormatTekstu::Clear() {
  fonts_.clear();
  starts_.clear();
  CurrentRun = -1;
}

int TFormatTekstu::AddRun(int start, const QTextCharFormat& attributes) {
  fonts_.push_back(RunFont(attributes));
  starts_.push_back(start);
  return Count() - 1;
}

const QTextCharFormat* TFormatTekstu::GetFont(int index) const {
  if (index < 0 || index >= Count()) return nullptr;
  return &fonts_[static_cast<std::size_t>(index)];
}

int TFormatTekstu::RunIndexAt(int position) const {
  int i = 0;
  while (i + 1 < Count() && starts_[static_cast<std::size_t>(i + 1)] <= position) ++i;
  return i;
}

void TFormatTekstu::CaptureFormatting(QTextEdit* editor, int start, int length) {
  Clear();
  if (editor == nullptr) return;
  const QTextDocument& doc = *editor->document();
  const int paneLength = PaneLength(doc);
  start = std::clamp(start, 0, paneLength);
  const int end = std::clamp(start + std::max(length, 0), start, paneLength);
  SetEditUpdating(editor, true);
  int p = start;
  int last = start;
  while (p < end) {
    // The longest consistent stretch from p, by halving.
    int lo = 0;
    int hi = end - p;
    while (lo < hi) {
      int mid = (lo + hi) / 2;
      if (mid == lo) mid = hi;
      if (IsConsistent(doc, p, mid))
        lo = mid;
      else
        hi = mid - 1;
    }
    AddRun(p, FormatAt(doc, p));
    last = p;
    p += hi > 0 ? hi : 1;
  }
  QTextCursor c = editor->textCursor();
  c.setPosition(last);
  editor->setTextCursor(c);
  SetEditUpdating(editor, false);
}

}  // namespace zendra
