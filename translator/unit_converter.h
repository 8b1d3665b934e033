// TfrmKonwJedn: the modeless unit converter. A positive number typed in
// Liczba, in the unit of cmbJednostki1, shows in Wynik in the unit of
// cmbJednostki2; the result follows every change of the number or of either
// unit, and is computed only while the window is shown. Interface thread only.
#pragma once

#include <QLocale>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <optional>

#include "foundation/lang_types.h"

class QComboBox;
class QLineEdit;
class QPushButton;

namespace zendra {

class TRadioGroup;

// The number typed: ',' and '.' both stand for the decimal separator of
// Locale. None when the text is empty or no finite number.
std::optional<double> ReadUnitNumber(const QString& Text, const QLocale& Locale);

// Value with Locale's group and decimal separators: at most 9 significant
// digits, always 4 decimals ("160 934,4000"); beyond 9 integer digits, in
// exponent form.
QString FormatUnitNumber(double Value, const QLocale& Locale);

class TfrmKonwJedn : public QWidget {
 public:
  explicit TfrmKonwJedn(QWidget* Parent = nullptr);
  ~TfrmKonwJedn() override;

  void ObliczClick();
  // Both unit boxes get the names of the chosen category in language Lang,
  // and their first unit.
  void FillUnits(TLangIndex Lang);
  void rgJednClick();
  void ApplyInterfaceTexts();
  void btnZamknijClick();

  // The chosen category (0 length .. 3 mass).
  int Category() const;

  TRadioGroup* rgJedn;
  QLineEdit* Liczba;
  QComboBox* cmbJednostki1;
  QComboBox* cmbJednostki2;
  QLineEdit* Wynik;
  QPushButton* btnZamknij;

 protected:
  void showEvent(QShowEvent* Event) override;

 private:
  void FormCreate();
  void FormShow();

  std::uint64_t handlerId_ = 0;
};

extern QPointer<TfrmKonwJedn> frmKonwJedn;

// Shows the converter (the tools menu's command); nothing without the window.
void ShowUnitConverter();

}  // namespace zendra
