/*
 * Lets the user choose the style flags and colour of a word mark's font. Execute fills the
 * controls from the font, runs the dialog modally and writes back only when it is accepted. The
 * kStyleBoxes table ties each check box to its style flag and caption, and the constructor, the
 * captions, SetStyle and Style all loop over it.
 */
#include "translator/options/mark_font_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

#include "configuration/settings.h"
#include "configuration/ui/editor_fonts.h"
#include "configuration/ui/interface_font.h"
#include "configuration/ui/ui_text.h"
#include "translator/named.h"

namespace zendra {
namespace {

// The sixteen colours of a font dialog's colour list (0x00BBGGRR).
constexpr int kColors[] = {
    0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000, 0x808080,
    0xC0C0C0, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF,
};

// Box is a pointer to a member, so one static table can serve every instance. The order of the
// rows is the order of the boxes from top to bottom.
struct TStyleBox {
  QCheckBox* TdlgCzcionka::*Box;
  std::uint8_t Style;
  int Text;
};
constexpr TStyleBox kStyleBoxes[] = {
    {&TdlgCzcionka::chbPogrubienie, fsBold, 204},
    {&TdlgCzcionka::chbKursywa, fsItalic, 205},
    {&TdlgCzcionka::chbPodkreslenie, fsUnderline, 206},
    {&TdlgCzcionka::chbPrzekreslenie, fsStrikeOut, 911},
};
constexpr int kColourText = 912;
constexpr int kTitleText = 202;

// The colour has to be converted, as red is in the low byte: 0x0000FF is red here, while Qt's own
// RGB order would read it as blue.
QIcon Swatch(int Color) {
  QPixmap pixmap(24, 12);
  pixmap.fill(ColorFromWindows(Color));
  return QIcon(pixmap);
}

}  // namespace

TdlgCzcionka::TdlgCzcionka(QWidget* Parent) : QDialog(Parent) {
  setObjectName(QStringLiteral("dlgCzcionka"));
  setFixedSize(260, 190);
  int top = 10;
  // Creates the boxes through the table, which must happen before the names below are set. Four
  // steps of 24 from 10 leave top at 106, where the colour combo goes.
  for (const TStyleBox& row : kStyleBoxes) {
    this->*row.Box = new QCheckBox(this);
    (this->*row.Box)->setGeometry(12, top, 236, 20);
    top += 24;
  }
  chbPogrubienie->setObjectName(QStringLiteral("chbPogrubienie"));
  chbKursywa->setObjectName(QStringLiteral("chbKursywa"));
  chbPodkreslenie->setObjectName(QStringLiteral("chbPodkreslenie"));
  chbPrzekreslenie->setObjectName(QStringLiteral("chbPrzekreslenie"));
  auto* label = Named<QLabel>("lblKolor", this);
  label->setGeometry(12, top + 4, 80, 20);
  cmbKolor = Named<QComboBox>("cmbKolor", this);
  cmbKolor->setGeometry(96, top, 152, 24);
  // The items have no text, only a swatch. The colour itself is the item data, which SetColor
  // searches and Color returns.
  for (int color : kColors) cmbKolor->addItem(Swatch(color), QString(), color);
  auto* ok = Named<QPushButton>("btnOK", this);
  ok->setGeometry(56, 150, 92, 28);
  ok->setDefault(true);
  auto* cancel = Named<QPushButton>("btnAnuluj", this);
  cancel->setGeometry(156, 150, 92, 28);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TdlgCzcionka::ApplyInterfaceTexts() {
  QFont dialogFont = font();
  CopyFaceAndSize(dialogFont, Settings().CzcionkaInterfejsu);
  setFont(dialogFont);
  setWindowTitle(UiText(kTitleText));
  for (const TStyleBox& row : kStyleBoxes) (this->*row.Box)->setText(UiText(row.Text));
  findChild<QLabel*>(QStringLiteral("lblKolor"))->setText(UiText(kColourText));
  findChild<QPushButton*>(QStringLiteral("btnOK"))->setText(UiText(24));
  findChild<QPushButton*>(QStringLiteral("btnAnuluj"))->setText(UiText(23));
}

void TdlgCzcionka::SetStyle(std::uint8_t Style) {
  for (const TStyleBox& row : kStyleBoxes) (this->*row.Box)->setChecked((Style & row.Style) != 0);
}

// A style bit without a row in kStyleBoxes is neither shown nor returned, so after OK the font has
// only flags from the table.
std::uint8_t TdlgCzcionka::Style() const {
  std::uint8_t style = 0;
  for (const TStyleBox& row : kStyleBoxes) {
    if ((this->*row.Box)->isChecked()) style |= row.Style;
  }
  return style;
}

void TdlgCzcionka::SetColor(int Color) {
  int index = cmbKolor->findData(Color);
  // A colour that is not listed is appended and then selected: the first such colour becomes index
  // 16 after the sixteen fixed ones. It stays in the list, so the next call finds it.
  if (index < 0) {
    cmbKolor->addItem(Swatch(Color), QString(), Color);
    index = cmbKolor->count() - 1;
  }
  cmbKolor->setCurrentIndex(index);
}

int TdlgCzcionka::Color() const { return cmbKolor->currentData().toInt(); }

bool TdlgCzcionka::Execute(TFont& Font) {
  // Done at each call, so a change of interface language or font shows the next time the dialog
  // opens.
  ApplyInterfaceTexts();
  SetStyle(Font.Style);
  SetColor(Font.Color);
  // Cancel returns before Font is touched.
  if (exec() != QDialog::Accepted) return false;
  Font.Style = Style();
  Font.Color = Color();
  return true;
}

}  // namespace zendra
