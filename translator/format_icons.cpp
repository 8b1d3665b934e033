/*
 * Supplies the toolbar icons by button tag: FormatIcon finds the theme name in a table and passes
 * the drawn picture to QIcon::fromTheme as the fallback. DrawnFormatIcon switches on the same tags
 * and leaves the strokes to helpers for letters, text lines, bullets and indents. A new tag needs
 * a row in the table, a case in the switch and a wider range check.
 */
#include "translator/format_icons.h"

#include <QFont>
#include <QPainter>
#include <QPixmap>
#include <QPolygon>
#include <array>

namespace zendra {

namespace {

constexpr int kSide = 16;

struct TFormatPicture {
  int Tag;
  const char* ThemeName;  // freedesktop icon naming
};

constexpr std::array<TFormatPicture, 9> kPictures = {{
    {2, "format-text-bold"},
    {3, "format-text-italic"},
    {4, "format-text-underline"},
    {5, "format-justify-left"},
    {6, "format-justify-center"},
    {7, "format-justify-right"},
    {8, "format-list-unordered"},
    {9, "format-indent-less"},
    {10, "format-indent-more"},
}};

void DrawLetter(QPainter& P, int Tag) {
  QFont font(QStringLiteral("Serif"));
  font.setPixelSize(13);
  font.setBold(Tag == 2);
  font.setItalic(Tag == 3);
  font.setUnderline(Tag == 4);
  P.setFont(font);
  const QString letter = Tag == 2   ? QStringLiteral("B")
                         : Tag == 3 ? QStringLiteral("I")
                                    : QStringLiteral("U");
  P.drawText(QRect(0, 0, kSide, kSide), Qt::AlignCenter, letter);
}

// Four lines of text laid out to the left, centre or right.
void DrawLines(QPainter& P, Qt::Alignment Align) {
  constexpr int kLengths[] = {12, 8, 12, 6};
  for (int i = 0; i < 4; ++i) {
    const int length = kLengths[i];
    int left = 2;
    // For the line of length 8, centring starts at (16 - 8) / 2 = 4 and right alignment at 16 - 2
    // - 8 = 6, so the latter ends at column 13.
    if (Align == Qt::AlignHCenter) left = (kSide - length) / 2;
    if (Align == Qt::AlignRight) left = kSide - 2 - length;
    // drawLine paints both end points, so the last column is left + length - 1.
    P.drawLine(left, 3 + i * 3, left + length - 1, 3 + i * 3);
  }
}

void DrawBullets(QPainter& P) {
  for (int i = 0; i < 3; ++i) {
    const int y = 3 + i * 5;
    // With a one-pixel pen, a rectangle of size 1 covers two by two pixels.
    P.drawRect(2, y - 1, 1, 1);
    P.drawLine(6, y, 13, y);
  }
}

void DrawIndent(QPainter& P, bool More) {
  for (int i = 0; i < 4; ++i) {
    const int y = 3 + i * 3;
    // The two middle lines start at column 7 to leave room for the arrow, which takes columns 2 to
    // 5.
    if (i == 0 || i == 3) {
      P.drawLine(2, y, 13, y);
    } else {
      P.drawLine(7, y, 13, y);
    }
  }
  QPolygon arrow;
  if (More) {
    arrow << QPoint(2, 5) << QPoint(5, 7) << QPoint(2, 9);
  } else {
    arrow << QPoint(5, 5) << QPoint(2, 7) << QPoint(5, 9);
  }
  P.setBrush(P.pen().color());
  P.drawPolygon(arrow);
}

}  // namespace

QIcon DrawnFormatIcon(int Tag) {
  // This check leaves only tags 9 and 10 for the default branch below.
  if (Tag < 2 || Tag > 10) return {};
  QPixmap picture(kSide, kSide);
  picture.fill(Qt::transparent);
  QPainter p(&picture);
  p.setPen(QColor(40, 40, 40));
  switch (Tag) {
    case 2:
    case 3:
    case 4:
      DrawLetter(p, Tag);
      break;
    case 5:
      DrawLines(p, Qt::AlignLeft);
      break;
    case 6:
      DrawLines(p, Qt::AlignHCenter);
      break;
    case 7:
      DrawLines(p, Qt::AlignRight);
      break;
    case 8:
      DrawBullets(p);
      break;
    default:
      DrawIndent(p, Tag == 10);
      break;
  }
  // Painting has to end before the pixmap is handed to the icon.
  p.end();
  return QIcon(picture);
}

QIcon FormatIcon(int Tag) {
  for (const TFormatPicture& row : kPictures) {
    // The fallback is an ordinary argument, so it is drawn on each call, even when the theme has
    // the icon.
    if (row.Tag == Tag) return QIcon::fromTheme(QLatin1String(row.ThemeName), DrawnFormatIcon(Tag));
  }
  return {};
}

}  // namespace zendra
