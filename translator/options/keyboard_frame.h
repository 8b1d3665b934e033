// TfraOpcjeKlawiatura: the keyboard frame of the options dialogs. It edits
// the special-letter shortcuts of the source and the target language on
// working copies, refreshed at every load and written back on store, so a
// cancelled dialog drops its shortcut edits.
//
// Neither language here has a second map, so the layout choice stays
// hidden; the keyboard-layout lock has no counterpart on this desktop, so
// its box is hidden and its value kept.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/lang_types.h"
#include "translator/options/option_frame.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QTableWidget;

namespace zendra {

class TfraOpcjeKlawiatura : public TOptionFrame {
 public:
  explicit TfraOpcjeKlawiatura(QWidget* Parent = nullptr);

  void ApplyVisibility();
  void ApplyInterfaceTexts();
  void LoadFromSettings() override;
  void SaveToSettings() override;
  void AdjustLayout() override;
  // The grid of the chosen language.
  void ShowKeyMap();

  void cmbSkrotyJezykChange();
  void chbKlawiaturaWlaczSkrotyClick();
  void chbKlawiaturaBlokujUkladClick();
  // A key on the grid's current row (Key a virtual key, Shift the shift
  // state): Delete empties the row's shortcut and goes on to the grid;
  // keys 31, 32 and above 40 record the combination without Shift and are
  // taken (true), a combination of another row refused with text 117.
  bool sgrSkrotyKeyDown(std::uint32_t Key, std::uint8_t Shift);

  // The language of the chosen item: the source, or the target language.
  TLangIndex ChosenLanguage() const;

  std::array<bool, 8> MapEnabled{};
  std::array<int, 8> MapChoice{};
  std::array<std::array<std::vector<std::string>, 2>, 8> MapLines;

  QComboBox* cmbSkrotyJezyk = nullptr;
  QLabel* lblUklad = nullptr;
  QComboBox* cmbUklad = nullptr;
  QCheckBox* chbKlawiaturaWlaczSkroty = nullptr;
  QCheckBox* chbKlawiaturaBlokujUklad = nullptr;
  QTableWidget* sgrSkroty = nullptr;
  QLabel* lblSkrotInfo = nullptr;
  QCheckBox* chbCzcionkaW2K = nullptr;
  QCheckBox* chbLiteryPodobne = nullptr;

 private:
  // The chosen list of the language.
  std::vector<std::string>& Lines(TLangIndex Lang);
  void ShowLine(int Row);
};

}  // namespace zendra
