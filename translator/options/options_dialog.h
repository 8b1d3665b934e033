// TfrmOpcjeTrans: the translation options dialog. Its pages edit the
// translator settings of Settings(); which pages and controls appear depends
// on the working mode and the direction (options_tables.h). The dialog
// changes only the settings object: the registry is written when the
// settings are saved.
//
// Every show reloads all controls, so a cancelled dialog forgets its edits,
// except what takes effect at once: profile additions, changes and removals,
// and what the embedded frames apply themselves.
//
// It knows no main window: the translator and the add-ins show it alike.
// Components carry their form names as objectName. Interface thread only.
#pragma once

#include <QDialog>
#include <QPointer>
#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "translator/named.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;

namespace zendra {

class TOptionFrame;
class TRadioGroup;

class TfrmOpcjeTrans : public QDialog {
 public:
  explicit TfrmOpcjeTrans(QWidget* Parent = nullptr);
  ~TfrmOpcjeTrans() override;

  // --- Life cycle ---
  void FormCreate();
  // Loaded handler: pages by the page table, then the group boxes stacked.
  void ApplyVisibility();
  // Interface handler: captions and items, fonts, the controls that depend
  // on the direction, the stacking of the translation option boxes.
  void ApplyInterfaceTexts();
  void LoadFromSettings();
  void SaveToSettings();

  // Activates the page of Number (PageOfNumber) and shows the dialog
  // modally; the dialog's result.
  int ShowPage(int Number);
  // Only the activation: a page that is not offered here (hidden, or a
  // frame's page without its frame) gives tabTryb, or the first page shown
  // when tabTryb is not; the grammar page of a Polish source is offered
  // without a tab once its frame is there.
  void ActivatePage(int Number);

  // Puts a frame on its page (tabKlawiatura, tabGadanie or tabGramatykaPL);
  // the page is then shown as the page table says. False for another page
  // or a page that has its frame already.
  bool InstallFrame(std::string_view Page, std::unique_ptr<TOptionFrame> Frame);

  // --- Profiles ---
  void FillProfiles();
  void StoreProfileMarks();

  // The combination of HotKey and HotKeyModifier in edtHotKey.
  void ShowHotKeyText();

  // --- Control handlers ---
  void rdgTrybTlumClick();
  void chbRodzajTekstuAutoClick();
  void lsbRodzajTekstuClick();
  void btnProfilDodajClick();
  void btnProfilModyfikujClick();
  void btnProfilUsunClick();
  // Tag 1, 2, 3: the samples of unknown, untranslated and ambiguous words.
  void btnKolorClick(int Tag);
  // True when the key was taken (and so swallowed).
  bool edtHotKeyKeyDown(std::uint32_t Key, std::uint8_t Shift);
  void btnZatwierdzClick();
  void btnAnulujClick();

  // A component by its objectName; null when there is none of that type.
  template <typename T = QObject>
  T* Component(std::string_view Name) const {
    return FindNamed<T>(*this, Name);
  }
  QWidget* Page(std::string_view Name) const;
  // The page's tab is shown.
  bool IsPageShown(std::string_view Name) const;

  // True while the controls are filled or stored: handlers then do not warn.
  bool Loading = false;

  QTabWidget* pgcOpcje = nullptr;
  TRadioGroup* rdgTrybPracy = nullptr;
  TRadioGroup* rdgTrybTlum = nullptr;
  TRadioGroup* rdgJezyk = nullptr;
  QListWidget* lsbRodzajTekstu = nullptr;
  QLineEdit* edtHotKey = nullptr;
  QCheckBox* chbHotKeyWlacz = nullptr;
  QPushButton* btnZatwierdz = nullptr;
  QPushButton* btnAnuluj = nullptr;
  // The embedded frames; null until installed.
  TOptionFrame* fraKlawiatura = nullptr;
  TOptionFrame* fraGadanie = nullptr;
  TOptionFrame* fraGramatykaPl = nullptr;

 protected:
  void showEvent(QShowEvent* Event) override;

 private:
  void BuildComponents();
  void BuildModePage();
  void BuildTextTypePage();
  void BuildTranslationPage();
  void BuildPreferencesPage();
  void BuildGrammarPage();
  void BuildHotKeyPage();
  void LoadControls();
  void StoreControls();
  void StoreHotKey();
  void StackTranslationOptions();
  void UpdateProfileButtons();
  void UpdateHotKeyState();
  // The frames in the order they load and store: keyboard, grammar, speech.
  std::array<TOptionFrame*, 3> Frames() const;
  // The check marks of the profile list, by profile index.
  std::vector<bool> ProfileMarks() const;
  void FillProfiles(const std::vector<bool>& Marks);

  // The settings' loaded and interface handlers of this dialog; 0 when none.
  std::array<std::uint64_t, 2> handlerIds_{};
};

// The dialog of the program, set by its creation; null before and after.
extern QPointer<TfrmOpcjeTrans> frmOpcjeTrans;

}  // namespace zendra
