/*
 * Paints the pictures of the setup windows at run time. The constructor draws both flags once and
 * keeps them in imlFlagi, where a language's index is its position; FlagOf looks them up there,
 * while LeftPicture keeps nothing and paints anew for the size it is given. All of it works on
 * QPixmap, so the application object must exist before a TdmInstal is made.
 */
#include "setup/davozurovuro/instal_dm.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace zendra {
namespace {

constexpr int kFlagWidth = 32;
constexpr int kFlagHeight = 18;

QPixmap PolishFlag() {
  // A new QPixmap has undefined pixels, so the two fills must cover it: with a height of 18 they
  // take rows 0-8 and 9-17. An odd height would leave the last row unpainted.
  QPixmap p(kFlagWidth, kFlagHeight);
  QPainter g(&p);
  g.fillRect(0, 0, kFlagWidth, kFlagHeight / 2, Qt::white);
  g.fillRect(0, kFlagHeight / 2, kFlagWidth, kFlagHeight / 2, QColor(220, 20, 60));
  return p;
}

QPixmap EnglishFlag() {
  QPixmap p(kFlagWidth, kFlagHeight);
  p.fill(QColor(1, 33, 105));
  QPainter g(&p);
  g.setRenderHint(QPainter::Antialiasing);
  g.setPen(QPen(Qt::white, 4));
  g.drawLine(0, 0, kFlagWidth, kFlagHeight);
  g.drawLine(0, kFlagHeight, kFlagWidth, 0);
  g.setPen(QPen(QColor(200, 16, 46), 1.5));
  g.drawLine(0, 0, kFlagWidth, kFlagHeight);
  g.drawLine(0, kFlagHeight, kFlagWidth, 0);
  g.setRenderHint(QPainter::Antialiasing, false);
  // The upright cross goes over the diagonals, white first and red on top. White takes columns
  // 13-18 and red 14-17, which leaves a white edge of one pixel on either side.
  g.fillRect(kFlagWidth / 2 - 3, 0, 6, kFlagHeight, Qt::white);
  g.fillRect(0, kFlagHeight / 2 - 3, kFlagWidth, 6, Qt::white);
  g.fillRect(kFlagWidth / 2 - 2, 0, 4, kFlagHeight, QColor(200, 16, 46));
  g.fillRect(0, kFlagHeight / 2 - 2, kFlagWidth, 4, QColor(200, 16, 46));
  return p;
}

}  // namespace

TdmInstal::TdmInstal() : imlFlagi{PolishFlag(), EnglishFlag()} {}

QPixmap TdmInstal::FlagOf(TLangIndex Lang) const {
  return Lang < imlFlagi.size() ? imlFlagi[Lang] : QPixmap();
}

QPixmap TdmInstal::LeftPicture(int Width, int Height) {
  QPixmap p(Width, Height);
  QPainter g(&p);
  QLinearGradient sky(0, 0, 0, Height);
  sky.setColorAt(0, QColor(24, 56, 120));
  sky.setColorAt(1, QColor(120, 170, 220));
  g.fillRect(0, 0, Width, Height, sky);
  g.setRenderHint(QPainter::Antialiasing);
  // Two overlapping speech bubbles: one text in two languages.
  const auto bubble = [&](QRectF r, QColor fill) {
    QPainterPath path;
    path.addRoundedRect(r, 8, 8);
    QPolygonF tail;
    tail << QPointF(r.left() + 14, r.bottom() - 1) << QPointF(r.left() + 10, r.bottom() + 12)
         << QPointF(r.left() + 26, r.bottom() - 1);
    path.addPolygon(tail);
    // The tail starts one unit above the bottom edge, so it overlaps the rounded rectangle.
    // simplified() merges the two outlines; without it the odd-even fill would leave the overlap
    // empty.
    g.fillPath(path.simplified(), fill);
  };
  bubble(QRectF(Width * 0.12, Height * 0.18, Width * 0.6, Height * 0.16), QColor(255, 255, 255, 220));
  bubble(QRectF(Width * 0.3, Height * 0.4, Width * 0.6, Height * 0.16), QColor(255, 210, 90, 230));
  g.setPen(QPen(QColor(24, 56, 120), 2));
  // The lines sit inside the bubbles: 0.23 and 0.28 of the height in the first (0.18 to 0.34),
  // 0.45 and 0.50 in the second (0.40 to 0.56).
  for (int line = 0; line < 2; ++line) {
    const qreal y = Height * (0.23 + 0.05 * line);
    g.drawLine(QPointF(Width * 0.2, y), QPointF(Width * 0.62, y));
    const qreal y2 = Height * (0.45 + 0.05 * line);
    g.drawLine(QPointF(Width * 0.38, y2), QPointF(Width * 0.8, y2));
  }
  return p;
}

}  // namespace zendra
