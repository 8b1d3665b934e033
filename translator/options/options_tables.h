// The tables of the translation options dialog: its pages with the working
// modes and directions they are shown in, the controls with the setting row
// each edits, and the interface texts of every caption. Loading, storing,
// visibility and captions walk these tables; none names a control again.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "foundation/lang_types.h"

namespace zendra {

// When a page or a control is shown.
enum class TShownWhen : std::uint8_t {
  Always,
  Never,            // only reached through ShowPage
  TranslatorModes,  // working mode 1 or 2
  AddinModes,       // working mode 3, 4, 7 or 8
  SourceEnglish,
  SourcePolish,
  TargetEnglish,
};

// The working mode and direction the conditions are tested against.
struct TOptionsContext {
  TWorkingMode Mode = EngPol;
  TLangIndex Source = kLangEnglish;
  TLangIndex Target = kLangPolish;
};
// The context of the running program.
TOptionsContext CurrentOptionsContext();
bool IsShown(TShownWhen When, const TOptionsContext& Context);

// The pages, in their order on the page control (their tab texts are in the
// caption table). A page with a frame stays hidden until its frame is
// installed.
struct TOptionsPageRow {
  std::string_view Page;
  TShownWhen Shown;
  bool NeedsFrame = false;
};
std::span<const TOptionsPageRow> OptionsPageRows();

// The page ShowPage activates for its argument: 2 tabRodzajTekstu, 3
// tabTlumaczenie, 4 tabTlumaczInt, 5 tabPreferencje, 6 tabKlawiatura, 7 the
// grammar page of the source language, 8 tabGadanie, 9 tabHotKey, any other
// tabTryb.
std::string_view PageOfNumber(int Number, TLangIndex Source);

enum class TControlKind : std::uint8_t {
  Check,     // QCheckBox: its mark
  Radio,     // TRadioGroup: the item index; a QRadioButton: its mark
  Combo,     // QComboBox: the item index
  Text,      // QLineEdit: 8-bit text in the interface language
  Number,    // QSpinBox: its value
  MarkFont,  // a sample label: style and colour of a font setting
};

// One control and the setting row it edits (the row's name). A radio group
// over a Boolean is true at item TrueItem; a radio button over a Boolean is
// its mark, and Partner (the other button of its pair) takes the opposite on
// loading. Values are stored through the row as a value read from the
// registry is, so the row's setter (autosave, ...) runs.
struct TOptionControlRow {
  std::string_view Component;
  std::string_view Setting;
  TControlKind Kind;
  TShownWhen Shown = TShownWhen::Always;
  int TrueItem = 1;
  std::string_view Partner = {};
};
std::span<const TOptionControlRow> OptionControlRows();

// The check boxes of grbInne, in their order from the top.
std::span<const std::string_view> TranslationOptionBoxes();

// Tops of check boxes stacked from First every Step pixels in order, the
// hidden ones taking no place: -1 for a hidden box.
std::vector<int> StackedTops(const std::vector<bool>& Shown, int First = 20, int Step = 20);

// A caption: a group box's title, a button's or a label's text, a page's
// tab text (the page's name), or the dialog's title (its own name).
struct TOptionsCaptionRow {
  std::string_view Component;
  int Text;
};
std::span<const TOptionsCaptionRow> OptionsCaptionRows();

// The items of a radio group or a combo box: Count texts from First.
struct TOptionsItemsRow {
  std::string_view Component;
  int First;
  int Count;
};
std::span<const TOptionsItemsRow> OptionsItemsRows();

// The interface texts the dialog shows as messages.
inline constexpr int kAutoTextTypeNoteText = 119;
inline constexpr int kHotKeyTakenText = 133;
inline constexpr int kNoHotKeysText = 910;

}  // namespace zendra
