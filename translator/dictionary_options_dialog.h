// TfrmOpcjeSlZew: the options of the dictionary modes, on five pages: the
// interface language, the user dictionary, printing and start-up; the
// colours of the entry view; the keyboard and speech frames of the options
// dialogs; the global hot key.
//
// Every show loads the controls from the settings, and only "Zatwierdź"
// stores them, so a cancelled dialog changes nothing except what the
// frames apply at once. The settings reach the registry when the
// dictionary-window settings are saved. A new interface language is only
// requested (InterfaceLanguageChangePending): the dictionary window
// switches it once the dialog has closed. Interface thread only.
#pragma once

#include <QColor>
#include <QDialog>
#include <QPointer>
#include <cstdint>
#include <functional>

#include "translator/named.h"
#include "translator/settings_handlers.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace zendra {

class TfraOpcjeGadanie;
class TfraOpcjeKlawiatura;
struct TDictionaryWindowSlots;

class TfrmOpcjeSlZew : public QDialog {
 public:
  explicit TfrmOpcjeSlZew(QWidget* Parent = nullptr);

  void FormCreate();
  void ApplySettings();
  void ApplyInterfaceTexts();
  void LoadFromSettings();
  void SaveToSettings();
  void ShowHotKeyText();

  // Tag 1..5 a sample's text colour, 6 the background of all six.
  void btnKolorClick(int Tag);
  bool edtHotKeyKeyDown(std::uint32_t Key, std::uint8_t Shift);
  void btnZatwierdzClick();

  // The colour dialog showing Colour; on OK true with Colour replaced.
  std::function<bool(QColor& Colour)> ChooseColour;

  template <typename T = QObject>
  T* Component(const char* Name) const {
    return FindNamed<T>(*this, Name);
  }

  QTabWidget* pgcKonfiguracja = nullptr;
  QRadioButton* rdbJezykPolski = nullptr;
  QRadioButton* rdbJezykDrugi = nullptr;
  QRadioButton* rdbSlownikWlasny = nullptr;
  QRadioButton* rdbSlownikTrans = nullptr;
  QCheckBox* chbUruchamiajPrzyStarcie = nullptr;
  QLineEdit* edtHotKey = nullptr;
  QCheckBox* chbHotKeyWlacz = nullptr;
  TfraOpcjeKlawiatura* fraKlawiatura = nullptr;
  TfraOpcjeGadanie* fraGadanie = nullptr;
  QPushButton* btnZatwierdz = nullptr;
  QPushButton* btnAnuluj = nullptr;

 protected:
  void showEvent(QShowEvent* Event) override;

 private:
  void BuildComponents();
  void BuildOptionsPage();
  void BuildColoursPage();
  void BuildHotKeyPage();
  QLabel* Sample(int Tag) const;

  TSettingsHandlerSet handlers_;
};

extern QPointer<TfrmOpcjeSlZew> frmOpcjeSlZew;

// The dictionary window's options command: the first page, modally.
void ConnectDictionaryOptions(TDictionaryWindowSlots& Slots);

}  // namespace zendra
