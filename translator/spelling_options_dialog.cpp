/*
 * Shows six yes-or-no spelling settings as check boxes and writes them back on OK. One table ties
 * each box to its caption and its settings field, and the captions, the loading and the storing
 * all loop over it. The boxes are loaded again at each show, so cancelling needs no undo. Only
 * Settings() is written here; the spelling dialog passes the change on to a running check after
 * exec returns.
 */
#include "translator/spelling_options_dialog.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "configuration/settings.h"
#include "configuration/ui/editor_fonts.h"
#include "configuration/ui/ui_text.h"
#include "translator/named.h"

namespace zendra {

QPointer<TfrmPisowniaOpcje> frmPisowniaOpcje;

namespace {

constexpr int kCaption = 1021;
constexpr int kCancel = 23;

// A box, its caption and the setting it shows.
struct TOptionBox {
  QCheckBox* TfrmPisowniaOpcje::*Box;
  int Text;
  bool TSettingValues::*Setting;
};
// A box without a row here would get no caption and would be neither loaded nor stored. The first
// three settings let a word pass unasked; the last three turn on sources of suggestions, and with
// all three off the spelling thread looks up none.
constexpr TOptionBox kOptionBoxes[] = {
    {&TfrmPisowniaOpcje::chbIgnorujDuze, 1023, &TSettingValues::IgnorujWielkimi},
    {&TfrmPisowniaOpcje::chbIgnorujZCyframi, 1024, &TSettingValues::IgnorujZCyframi},
    {&TfrmPisowniaOpcje::chbIgnorujPowtorzone, 1025, &TSettingValues::IgnorujPowtorzone},
    {&TfrmPisowniaOpcje::chbProponujZSG, 1027, &TSettingValues::ProponujZSG},
    {&TfrmPisowniaOpcje::chbProponujZSO, 1028, &TSettingValues::ProponujZSO},
    {&TfrmPisowniaOpcje::chbProponujZSU, 1029, &TSettingValues::ProponujZSU},
};

}  // namespace

TfrmPisowniaOpcje::TfrmPisowniaOpcje(QWidget* Parent) : QDialog(Parent) {
  setObjectName(QStringLiteral("frmPisowniaOpcje"));
  auto* layout = new QVBoxLayout(this);
  grbIgnoruj = NamedIn<QGroupBox>("grbIgnoruj", this, layout);
  auto* ignore = new QVBoxLayout(grbIgnoruj);
  chbIgnorujDuze = NamedIn<QCheckBox>("chbIgnorujDuze", grbIgnoruj, ignore);
  chbIgnorujZCyframi = NamedIn<QCheckBox>("chbIgnorujZCyframi", grbIgnoruj, ignore);
  chbIgnorujPowtorzone = NamedIn<QCheckBox>("chbIgnorujPowtorzone", grbIgnoruj, ignore);
  grbPropozycje = NamedIn<QGroupBox>("grbPropozycje", this, layout);
  auto* suggest = new QVBoxLayout(grbPropozycje);
  chbProponujZSG = NamedIn<QCheckBox>("chbProponujZSG", grbPropozycje, suggest);
  chbProponujZSO = NamedIn<QCheckBox>("chbProponujZSO", grbPropozycje, suggest);
  chbProponujZSU = NamedIn<QCheckBox>("chbProponujZSU", grbPropozycje, suggest);
  auto* row = new QHBoxLayout;
  layout->addLayout(row);
  row->addStretch();
  btnOK = NamedIn<QPushButton>("btnOK", this, row);
  btnAnuluj = NamedIn<QPushButton>("btnAnuluj", this, row);
  // Enter in the dialog presses OK.
  btnOK->setDefault(true);
  btnOK->setText(QStringLiteral("OK"));
  connect(btnOK, &QPushButton::clicked, this, [this] { btnOKClick(); });
  // Goes straight to reject, so the ticks are dropped and the settings stay as they were.
  connect(btnAnuluj, &QPushButton::clicked, this, &QDialog::reject);
  // Needs all the boxes and groups made, since it sets their texts.
  FormCreate();
}

// The handler captures this and must not outlive it.
TfrmPisowniaOpcje::~TfrmPisowniaOpcje() { Settings().InterfaceHandlers.Remove(interfaceHandler_); }

void TfrmPisowniaOpcje::FormCreate() {
  interfaceHandler_ = Settings().AddInterfaceHandler([this] { ApplyInterfaceTexts(); });
  ApplyInterfaceTexts();
}

void TfrmPisowniaOpcje::ApplyInterfaceTexts() {
  SetControlFont(this, Settings().CzcionkaInterfejsu);
  setWindowTitle(UiText(kCaption));
  // The group titles sit between the boxes' numbers: 1022 heads 1023 to 1025, and 1026 heads 1027
  // to 1029.
  grbIgnoruj->setTitle(UiText(1022));
  grbPropozycje->setTitle(UiText(1026));
  for (const TOptionBox& row : kOptionBoxes) (this->*row.Box)->setText(UiText(row.Text));
  btnAnuluj->setText(UiText(kCancel));
}

void TfrmPisowniaOpcje::showEvent(QShowEvent* Event) {
  QDialog::showEvent(Event);
  FormShow();
}

// Overwrites whatever ticks a cancelled show left behind.
void TfrmPisowniaOpcje::FormShow() {
  const TSettingValues& settings = Settings();
  for (const TOptionBox& row : kOptionBoxes) (this->*row.Box)->setChecked(settings.*row.Setting);
}

// The settings are stored before accept, so a caller that sees Accepted, such as the spelling
// dialog with its RenewSettings, copies the new values.
void TfrmPisowniaOpcje::btnOKClick() {
  TSettingValues& settings = Settings();
  for (const TOptionBox& row : kOptionBoxes) settings.*row.Setting = (this->*row.Box)->isChecked();
  accept();
}

}  // namespace zendra
