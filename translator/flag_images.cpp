/*
 * Paints the flag, direction and stop pictures with QPainter. DirectionIcon sets two FlagPicture
 * results side by side, so both rely on the same flag size, while DirectionImageIndex only maps a
 * direction to a number.
 */
#include "translator/flag_images.h"

#include <QPainter>

#include "foundation/product_tables.h"

namespace zendra {

namespace {

constexpr int kWidth = 16;
constexpr int kHeight = 11;

}  // namespace

QPixmap FlagPicture(std::string_view BitmapName) {
  const bool polish = BitmapName == FlagBitmapNames(kLangPolish);
  const bool english = BitmapName == FlagBitmapNames(kLangEnglish);
  if (!polish && !english) return {};
  QPixmap picture(kWidth, kHeight);
  picture.fill(Qt::white);
  QPainter painter(&picture);
  const QColor red(0xDC, 0x14, 0x3C);
  if (polish) {
    // With a height of 11, half is 5: rows 0 to 4 stay white and rows 5 to 10 become red.
    painter.fillRect(0, kHeight / 2, kWidth, kHeight - kHeight / 2, red);
  } else {
    // A red cross edged white on blue.
    picture.fill(QColor(0x01, 0x21, 0x69));
    painter.fillRect(kWidth / 2 - 2, 0, 5, kHeight, Qt::white);
    painter.fillRect(0, kHeight / 2 - 2, kWidth, 5, Qt::white);
    // Both white bars are painted before the red ones, so the centre stays red. Upright, white
    // covers columns 6 to 10 and red 7 to 9, leaving a white pixel on each side.
    painter.fillRect(kWidth / 2 - 1, 0, 3, kHeight, red);
    painter.fillRect(0, kHeight / 2 - 1, kWidth, 3, red);
  }
  painter.setPen(Qt::gray);
  // A one-pixel outline reaches one pixel past the given width and height, hence the minus 1.
  painter.drawRect(0, 0, kWidth - 1, kHeight - 1);
  return picture;
}

QIcon DirectionIcon(TLangIndex Source, TLangIndex Target) {
  QPixmap picture(2 * kWidth + 2, kHeight);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.drawPixmap(0, 0, FlagPicture(FlagBitmapNames(Source)));
  // The second flag starts at column 18, after a gap of two. A language without a picture leaves
  // its half transparent.
  painter.drawPixmap(kWidth + 2, 0, FlagPicture(FlagBitmapNames(Target)));
  return QIcon(picture);
}

QIcon StopIcon() {
  QPixmap picture(kWidth, kWidth);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.fillRect(3, 3, kWidth - 6, kWidth - 6, QColor(0xC8, 0x10, 0x10));
  return QIcon(picture);
}

int DirectionImageIndex(TLangIndex Source, TLangIndex Target) {
  if (Source == kLangEnglish && Target == kLangPolish) return 21;
  if (Source == kLangPolish && Target == kLangEnglish) return 22;
  return -1;
}

}  // namespace zendra
