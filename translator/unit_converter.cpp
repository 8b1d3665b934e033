/*
 * Converts a typed number between two units of one category and shows the result as it changes.
 * Each change of the number or of a unit leads to ObliczClick, which reads the number, has
 * ConvertUnits compute and formats the result. A new category or interface language refills both
 * unit boxes first. Positions in the radio group and the boxes serve directly as indexes into the
 * unit tables, so their order must agree.
 */
#include "translator/unit_converter.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QSignalBlocker>
#include <QStringList>
#include <QVBoxLayout>
#include <cmath>
#include <cstdio>

#include "configuration/settings.h"
#include "configuration/ui/ui_text.h"
#include "foundation/code_pages.h"
#include "foundation/ui/dialog_owner.h"
#include "translator/named.h"
#include "translator/options/radio_group.h"
#include "translator/unit_tables.h"
#include "translator/window_fonts.h"

namespace zendra {

// Becomes null by itself when the window is destroyed, which ShowUnitConverter relies on.
QPointer<TfrmKonwJedn> frmKonwJedn;

namespace {

constexpr int kPrecision = 9;
constexpr int kDecimals = 4;
// In the order of the category numbers, since the position in the radio group is the category.
constexpr int kCategoryTexts[kUnitCategoryCount] = {1033, 1034, 1035, 1036};

// The number of digits before the decimal point (0 below one).
int IntegerDigits(double Value) {
  if (std::fabs(Value) < 1.0) return 0;
  char digits[400];
  // The count of characters written is the number of digits. The floor keeps rounding from adding
  // one: 999.7 gives "999" and so 3. The buffer has room for the largest double, which has 309
  // digits.
  return std::snprintf(digits, sizeof digits, "%.0f", std::floor(std::fabs(Value)));
}

}  // namespace

std::optional<double> ReadUnitNumber(const QString& Text, const QLocale& Locale) {
  QString text = Text;
  const QString point = Locale.decimalPoint();
  // Neither sign can group digits as a result: "1.234,5" ends up with two decimal separators and
  // is refused.
  text.replace(QLatin1Char(','), point).replace(QLatin1Char('.'), point);
  if (text.trimmed().isEmpty()) return std::nullopt;
  bool ok = false;
  const double value = Locale.toDouble(text, &ok);
  if (!ok || !std::isfinite(value)) return std::nullopt;
  return value;
}

QString FormatUnitNumber(double Value, const QLocale& Locale) {
  // A value that is not finite gets a count above the limit, so it takes the branch that leaves
  // the text to the locale.
  const int integers = std::isfinite(Value) ? IntegerDigits(Value) : kPrecision + 1;
  if (integers > kPrecision) return Locale.toString(Value, 'g', kPrecision);
  // One rounding, to 9 significant digits or 4 decimals, whichever keeps
  // fewer; the decimals then padded with zeros.
  const int decimals = std::min(kDecimals, kPrecision - integers);
  // 123456.78967 has 6 digits before the point, which leaves 3 decimals: it is rounded to
  // 123456.790 and shown with the ending 7900.
  const double rounded = QString::number(Value, 'f', decimals).toDouble();
  const QString digits = QString::number(rounded, 'f', kDecimals);
  const qsizetype point = digits.indexOf(QLatin1Char('.'));
  QString whole = digits.left(point);
  // A separator between every three digits of the whole part, also where
  // the locale would leave a short number ungrouped ("1 609,3440").
  if (!(Locale.numberOptions() & QLocale::OmitGroupSeparator)) {
    // Keeps a separator from following the minus sign directly: "-123" stays whole. Working from
    // the right leaves the positions still to come valid.
    const qsizetype first = whole.startsWith(QLatin1Char('-')) ? 1 : 0;
    for (qsizetype at = whole.size() - 3; at > first; at -= 3)
      whole.insert(at, Locale.groupSeparator());
  }
  return whole + Locale.decimalPoint() + digits.mid(point + 1);
}

TfrmKonwJedn::TfrmKonwJedn(QWidget* Parent) : QWidget(Parent, Qt::Window) {
  setObjectName(QStringLiteral("frmKonwJedn"));
  MarkToolWindow(*this);
  auto* outer = new QVBoxLayout(this);
  auto* top = new QHBoxLayout;
  outer->addLayout(top);

  rgJedn = Named<TRadioGroup>("rgJedn", this);
  rgJedn->setFixedSize(
      150, TRadioGroup::kFirstItemTop + kUnitCategoryCount * TRadioGroup::kItemStep + 8);
  QStringList categories;
  for (int text : kCategoryTexts) categories << UiText(text, kLangPolish);
  rgJedn->SetItems(categories);
  rgJedn->SetItemIndex(0);
  rgJedn->OnClick = [this] { rgJednClick(); };
  top->addWidget(rgJedn);

  auto* grid = new QGridLayout;
  Liczba = Named<QLineEdit>("Liczba", this);
  Liczba->setText(QStringLiteral("1"));
  cmbJednostki1 = Named<QComboBox>("cmbJednostki1", this);
  cmbJednostki2 = Named<QComboBox>("cmbJednostki2", this);
  Wynik = Named<QLineEdit>("Wynik", this);
  Wynik->setReadOnly(true);
  grid->addWidget(Liczba, 0, 0);
  grid->addWidget(cmbJednostki1, 0, 1);
  grid->addWidget(Wynik, 1, 0);
  grid->addWidget(cmbJednostki2, 1, 1);
  grid->setColumnStretch(1, 1);
  top->addLayout(grid, 1);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  btnZamknij = Named<QPushButton>("btnZamknij", this);
  buttons->addWidget(btnZamknij);
  outer->addLayout(buttons);
  resize(460, 170);

  // Connected only after the first text is set, so building the window starts no computation.
  connect(Liczba, &QLineEdit::textChanged, this, [this] { ObliczClick(); });
  for (QComboBox* box : {cmbJednostki1, cmbJednostki2})
    connect(box, &QComboBox::currentIndexChanged, this, [this] { ObliczClick(); });
  connect(btnZamknij, &QPushButton::clicked, this, [this] { btnZamknijClick(); });
  // The close button is the window's cancel button.
  connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this,
          [this] { btnZamknijClick(); });
  // Comes last because it fills the boxes created above.
  FormCreate();
}

TfrmKonwJedn::~TfrmKonwJedn() {
  // The handler holds a pointer to this window, so it must not outlive it. 0 means that none was
  // registered.
  if (handlerId_ != 0) Settings().InterfaceHandlers.Remove(handlerId_);
}

void TfrmKonwJedn::FormCreate() {
  handlerId_ = Settings().AddInterfaceHandler([this] { ApplyInterfaceTexts(); });
  FillUnits(kLangPolish);
}

// No selection, a negative index, counts as category 0.
int TfrmKonwJedn::Category() const { return std::max(rgJedn->ItemIndex(), 0); }

void TfrmKonwJedn::FillUnits(TLangIndex Lang) {
  for (QComboBox* box : {cmbJednostki1, cmbJednostki2}) {
    // A refill is no change of the user's: no computation on the way.
    const QSignalBlocker quiet(box);
    box->clear();
    // Items are added in table order, so a box's current index is the unit's index for
    // ConvertUnits.
    for (const TUnitRow& unit : UnitTable(Category()))
      box->addItem(QString::fromStdU16String(InternalToWide(UnitName(unit, Lang), kLangPolish)));
    box->setCurrentIndex(0);
  }
}

void TfrmKonwJedn::ObliczClick() {
  // Cleared first, so that each early return below leaves no outdated result.
  Wynik->clear();
  if (!isVisible()) return;
  const QLocale locale;
  const std::optional<double> number = ReadUnitNumber(Liczba->text(), locale);
  if (!number) {
    // Empty is no mistake; anything else is.
    if (!Liczba->text().isEmpty()) Liczba->setFocus();
    return;
  }
  // Zero and negative numbers leave the result empty.
  if (*number <= 0) return;
  const std::optional<double> result = ConvertUnits(Category(), cmbJednostki1->currentIndex(),
                                                    cmbJednostki2->currentIndex(), *number);
  // There is no result when a box has no valid selection; a product too large for a double is not
  // shown either.
  if (!result || !std::isfinite(*result)) return;
  Wynik->setText(FormatUnitNumber(*result, locale));
}

void TfrmKonwJedn::rgJednClick() {
  FillUnits(Settings().JezykInterfejsu);
  Wynik->clear();
  if (isVisible()) ObliczClick();
}

void TfrmKonwJedn::ApplyInterfaceTexts() {
  UseInterfaceFont(this);
  setWindowTitle(UiText(1031));
  rgJedn->setTitle(UiText(1032));
  QStringList categories;
  for (int text : kCategoryTexts) categories << UiText(text);
  rgJedn->SetItems(categories);
  // The refill puts both boxes back on their first unit, so a change of language drops the units
  // chosen.
  FillUnits(Settings().JezykInterfejsu);
  // The old result was for the units before the refill.
  ObliczClick();
  btnZamknij->setText(UiText(25));
}

void TfrmKonwJedn::btnZamknijClick() { close(); }

void TfrmKonwJedn::showEvent(QShowEvent* Event) {
  QWidget::showEvent(Event);
  // Qt already reports the window as visible during this event, so the computation in FormShow is
  // not skipped.
  FormShow();
}

void TfrmKonwJedn::FormShow() {
  Liczba->setFocus();
  // Changes made while the window was hidden were not computed.
  ObliczClick();
}

void ShowUnitConverter() {
  if (!frmKonwJedn) return;
  ShowOver(*frmKonwJedn, QApplication::activeWindow());
}

}  // namespace zendra
