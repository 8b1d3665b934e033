/*
 * Edits two Polish grammar settings, one through a combo box of three items and one through a
 * check box, inside a single group box. The constructor creates the controls without texts and
 * registers the layout and caption methods as settings handlers. Loading and saving copy the
 * values between the controls and the shared settings.
 */
#include "translator/options/polish_grammar_frame.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>

#include "configuration/settings.h"
#include "configuration/ui/ui_text.h"
#include "translator/options/option_controls.h"

namespace zendra {

TfraOpcjeGramatykaPl::TfraOpcjeGramatykaPl(QWidget* Parent) : TOptionFrame(Parent) {
  gbxInne = AddControl<QGroupBox>("gbxInne", this, 8, 8, 600, 90);
  lblPolGramTrybRozkazujacy =
      AddControl<QLabel>("lblPolGramTrybRozkazujacy", gbxInne, 8, 28, 300, 20);
  cmbPolGramTrybRozkazujacy =
      AddControl<QComboBox>("cmbPolGramTrybRozkazujacy", gbxInne, 324, 24, 260, 24);
  // Three empty items hold the places: setItemText changes existing items only, and
  // LoadFromSettings can select an index before the texts arrive.
  cmbPolGramTrybRozkazujacy->addItems({QString(), QString(), QString()});
  chbZmieniajSzykPrzydawkiPrzym =
      AddControl<QCheckBox>("chbZmieniajSzykPrzydawkiPrzym", gbxInne, 8, 58, 580, 20);
  RegisterSettingsHandlers([this] { ApplyVisibility(); }, [this] { ApplyInterfaceTexts(); });
}

void TfraOpcjeGramatykaPl::ApplyVisibility() {
  gbxInne->resize(contentsRect().width() - gbxInne->x() - 8, gbxInne->height());
}

void TfraOpcjeGramatykaPl::ApplyInterfaceTexts() {
  ApplyInterfaceFont();
  gbxInne->setTitle(UiText(797));
  lblPolGramTrybRozkazujacy->setText(UiText(946));
  for (int i = 0; i < 3; ++i) cmbPolGramTrybRozkazujacy->setItemText(i, UiText(947 + i));
  chbZmieniajSzykPrzydawkiPrzym->setText(UiText(820));
  // Must follow the font and text changes, since the combo box is placed by the resulting width: 8
  // + 150 + 16 puts it at 174.
  lblPolGramTrybRozkazujacy->adjustSize();
  const int left = lblPolGramTrybRozkazujacy->x() + lblPolGramTrybRozkazujacy->width() + 16;
  cmbPolGramTrybRozkazujacy->move(left, cmbPolGramTrybRozkazujacy->y());
}

void TfraOpcjeGramatykaPl::LoadFromSettings() {
  const TTransUstawienia& settings = Settings();
  cmbPolGramTrybRozkazujacy->setCurrentIndex(settings.PolGramTrybRozkazujacy);
  chbZmieniajSzykPrzydawkiPrzym->setChecked(settings.PolGramZmieniajSzykPrzydawkiPrzym != 0);
}

void TfraOpcjeGramatykaPl::SaveToSettings() {
  TTransUstawienia& settings = Settings();
  const int mode = cmbPolGramTrybRozkazujacy->currentIndex();
  // With no item selected the index is -1, which the cast would turn into 255; the old value is
  // kept instead.
  if (mode >= 0) settings.PolGramTrybRozkazujacy = static_cast<std::uint8_t>(mode);
  settings.PolGramZmieniajSzykPrzydawkiPrzym = chbZmieniajSzykPrzydawkiPrzym->isChecked() ? 1 : 0;
}

}  // namespace zendra
