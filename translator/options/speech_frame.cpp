/*
 * Shows the voice, volume and rate of the speech component in a group of controls and passes
 * changes straight back to it. The constructor builds the controls and leads their change signals
 * to trbGlosnoscChange, which calls SaveToSettings unless Loading is set. LoadFromSettings fills
 * the controls from the component, or with fixed values when there is no speech. The global Speech
 * may be null, so the code asks for it before each use.
 */
#include "translator/options/speech_frame.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>

#include "configuration/settings.h"
#include "configuration/ui/ui_text.h"
#include "translator/options/option_controls.h"
#include "translator/speech/gadanie.h"

namespace zendra {
namespace {

constexpr int kTestText = 927;
constexpr int kNoSpeechText = 928;

QSlider* AddSlider(const char* Name, QWidget* Parent, int Y, int Min, int Max) {
  auto* slider = AddControl<QSlider>(Name, Parent, 120, Y, 300, 28);
  slider->setOrientation(Qt::Horizontal);
  slider->setRange(Min, Max);
  slider->setTickPosition(QSlider::TicksBelow);
  slider->setPageStep(1);
  return slider;
}

// A component can exist and still have no speech, so both the pointer and its Available count.
bool SpeechAvailable() { return Speech && Speech->Available; }

}  // namespace

TfraOpcjeGadanie::TfraOpcjeGadanie(QWidget* Parent) : TOptionFrame(Parent) {
  gbxGadanie = AddControl<QGroupBox>("gbxGadanie", this, 8, 8, 600, 240);
  AddControl<QLabel>("lblGlos", gbxGadanie, 8, 28, 100, 20);
  cmbGlos = AddControl<QComboBox>("cmbGlos", gbxGadanie, 120, 24, 300, 24);
  AddControl<QLabel>("lblGlosnosc", gbxGadanie, 8, 64, 100, 20);
  trbGlosnosc = AddSlider("trbGlosnosc", gbxGadanie, 60, 0, 10);
  AddControl<QLabel>("lblSzybkosc", gbxGadanie, 8, 104, 100, 20);
  trbSzybkosc = AddSlider("trbSzybkosc", gbxGadanie, 100, -5, 5);
  auto* format = AddControl<QLabel>("lblFormat", gbxGadanie, 8, 144, 100, 20);
  cmbFormat = AddControl<QComboBox>("cmbFormat", gbxGadanie, 120, 140, 300, 24);
  format->hide();
  cmbFormat->hide();
  cmbFormat->setEnabled(false);
  btnTest = AddControl<QPushButton>("btnTest", gbxGadanie, 8, 180, 100, 28);
  edtTest = AddControl<QLineEdit>("edtTest", gbxGadanie, 120, 182, 300, 24);
  lblGadanieBrak = AddControl<QLabel>("lblGadanieBrak", this, 8, 256, 600, 40);
  lblGadanieBrak->setWordWrap(true);
  lblGadanieBrak->hide();

  connect(cmbGlos, &QComboBox::currentIndexChanged, this, [this] { trbGlosnoscChange(); });
  connect(trbGlosnosc, &QSlider::valueChanged, this, [this] { trbGlosnoscChange(); });
  connect(trbSzybkosc, &QSlider::valueChanged, this, [this] { trbGlosnoscChange(); });
  connect(cmbFormat, &QComboBox::currentIndexChanged, this, [this] { trbGlosnoscChange(); });
  connect(btnTest, &QPushButton::clicked, this, [this] { btnTestClick(); });

  RegisterSettingsHandlers([] {}, [this] { ApplyInterfaceTexts(); });
}

void TfraOpcjeGadanie::ApplyInterfaceTexts() {
  ApplyInterfaceFont();
  gbxGadanie->setTitle(UiText(921));
  FindNamed<QLabel>(*this, "lblGlos")->setText(UiText(922));
  FindNamed<QLabel>(*this, "lblGlosnosc")->setText(UiText(923));
  FindNamed<QLabel>(*this, "lblSzybkosc")->setText(UiText(924));
  FindNamed<QLabel>(*this, "lblFormat")->setText(UiText(925));
  btnTest->setText(UiText(926));
  // An edit that already holds text keeps it, so what the user typed survives a change of the
  // interface language.
  if (edtTest->text().isEmpty()) edtTest->setText(UiText(kTestText));
  lblGadanieBrak->setText(UiText(kNoSpeechText));
}

void TfraOpcjeGadanie::LoadFromSettings() {
  // Filling the list and moving the sliders sends the same signals as the user does. While Loading
  // is set, trbGlosnoscChange ignores them and no half-loaded values go back to the component.
  TLoadingScope loading(Loading);
  const bool available = SpeechAvailable();
  cmbGlos->clear();
  if (available) {
    for (int i = 0; i < Speech->VoiceCount(); ++i) {
      std::u16string name;
      Speech->GetVoiceDescription(i, name);
      cmbGlos->addItem(QString::fromStdU16String(name));
    }
    cmbGlos->setCurrentIndex(Speech->GetVoiceIndex());
  }
  trbGlosnosc->setRange(0, 10);
  trbGlosnosc->setValue(available ? Speech->GetVolume() : 0);
  trbSzybkosc->setRange(-5, 5);
  trbSzybkosc->setValue(available ? Speech->GetRate() : -5);
  gbxGadanie->setEnabled(available);
  lblGadanieBrak->setVisible(!available);
}

void TfraOpcjeGadanie::SaveToSettings() {
  // Without speech the controls hold placeholders such as rate -5, which must not be passed on.
  if (!SpeechAvailable()) return;
  TLoadingScope loading(Loading);
  Speech->SetVolume(trbGlosnosc->value());
  Speech->SetRate(trbSzybkosc->value());
  Speech->SetVoiceIndex(cmbGlos->currentIndex());
}

void TfraOpcjeGadanie::trbGlosnoscChange() {
  if (!Loading) SaveToSettings();
}

void TfraOpcjeGadanie::btnTestClick() {
  if (!Speech) return;
  edtTest->setFocus();
  edtTest->selectAll();
  Speech->Speak(edtTest->text().toStdU16String(), edtTest);
}

void TfraOpcjeGadanie::AdjustLayout() {
  const int left = gbxGadanie->x();
  // With the box at 8, 8 a frame of 616 by 264 gives a box of 600 by 240, which leaves 8 pixels at
  // each side and 16 below.
  gbxGadanie->resize(width() - 2 * left, height() - 3 * gbxGadanie->y());
  // These controls start at x 120, so contents 600 wide make them 600 - 120 - 8 = 472 wide.
  for (QWidget* control :
       std::initializer_list<QWidget*>{cmbGlos, trbGlosnosc, trbSzybkosc, cmbFormat, edtTest})
    control->resize(gbxGadanie->contentsRect().width() - control->x() - 8, control->height());
}

}  // namespace zendra
