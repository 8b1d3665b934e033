// The mail add-in's toolbar in an explorer window: kVelmorToolbar describes
// the bar and its controls, each with the properties set in the order they
// are set; RebuildToolbar deletes the first bar of that name and adds the bar
// anew from the table.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "addins/hosts/outlook/office_bars.h"
#include "addins/server/com.h"

namespace zendra {

enum class TBarSetting : std::uint8_t {
  BeginGroup,  // Number 0/1
  Style,
  FaceId,
  Caption,
  Visible,  // Number 0/1
  OnAction,
  Tag,
  Width,
  AddItem,  // Text at index Number
  ListIndex,
};

struct TBarProperty {
  TBarSetting Setting;
  std::int32_t Number = 0;
  std::u16string_view Text;
};

enum class TBarControlKind : std::uint8_t { Button, DropDown };

// Added through Controls.Add (Type, Id, Parameter, Before, Temporary), then
// its properties are set through the button or drop-down interface.
struct TBarControl {
  TBarControlKind Kind;
  std::int32_t Type;
  std::int32_t Id;
  std::int32_t Parameter;
  std::int32_t Before;
  bool Temporary;
  std::span<const TBarProperty> Properties;
};

struct TToolbar {
  std::u16string_view Name;
  std::int32_t Position;
  bool MenuBar;
  bool Temporary;
  // The translate button, the direction list, the options button.
  std::array<TBarControl, 3> Controls;
};

extern const TToolbar kVelmorToolbar;

// The toolbar's controls as added; a control without its button or
// drop-down interface is empty (left as added, without its properties).
struct TToolbarControls {
  com::TComPtr<hosts::office::_CommandBarButton> TranslateButton;
  com::TComPtr<hosts::office::_CommandBarComboBox> DirectionCombo;
  com::TComPtr<hosts::office::_CommandBarButton> OptionsButton;
};

// Raises what a failing bar call raises.
TToolbarControls RebuildToolbar(hosts::office::_CommandBars& Bars);

}  // namespace zendra
