/*
 * Holds the add-in's toolbar as constant tables and builds it in a host window from them.
 * RebuildToolbar removes an earlier bar of the same name, adds a new one, and for each row of
 * kVelmorToolbar adds a control and passes its properties one by one to Apply. Tables and code
 * depend on each other: the order of the properties is the order of the host calls, and the order
 * of the rows decides which control is returned under which name.
 */
#include "addins/outlook/velmor_toolbar.h"

#include <stdexcept>
#include <string>

namespace zendra {

using namespace hosts::office;

namespace {

using S = TBarSetting;

// Repeats the ProgID from kVelmorCommOutlookProgID, so a change there has to be made here too.
constexpr std::u16string_view kOnAction = u"!<MivaxCommOutlook.VelmorCommOutlookEn>";

// Each row gives a setting, a number and a text; Apply reads the one the setting needs, and the
// other stays 0 or empty.
constexpr TBarProperty kTranslateButton[] = {
    {S::BeginGroup, 1, {}},
    {S::Style, msoButtonIcon, {}},
    {S::FaceId, 4384, {}},
    {S::Caption, 0, u"Tłumacz wiadomość"},
    {S::Visible, 1, {}},
    {S::OnAction, 0, kOnAction},
};

// The AddItem rows must precede ListIndex, which selects one of the entries already present. Their
// numbers are positions, and the position later becomes the controller's direction, so swapping
// the two texts would reverse the meaning of a choice.
constexpr TBarProperty kDirectionList[] = {
    {S::Tag, 0, u"Direction"},
    {S::BeginGroup, 1, {}},
    {S::Width, 150, {}},
    {S::AddItem, 1, u"Angielski -> Polski"},
    {S::AddItem, 2, u"Polski -> Angielski"},
    {S::ListIndex, 1, {}},
    {S::Caption, 0, u"Kierunek tłumaczenia"},
    {S::Visible, 1, {}},
    {S::OnAction, 0, kOnAction},
};

constexpr TBarProperty kOptionsButton[] = {
    {S::BeginGroup, 1, {}},
    {S::Style, msoButtonIcon, {}},
    {S::FaceId, 1664, {}},
    {S::Caption, 0, u"Opcje tłumaczenia"},
    {S::Visible, 1, {}},
    {S::OnAction, 0, kOnAction},
};

// A setting the control's kind lacks is a fault of the table.
[[noreturn]] void NotOfThisControl(TBarSetting Setting) {
  throw std::logic_error("toolbar setting " + std::to_string(static_cast<int>(Setting)) +
                         " does not fit its control");
}

// Control is the same object as Button or List, of which exactly one is set. Settings common to
// both kinds go through Control, the others through the pointer of their kind.
void Apply(CommandBarControl& Control, _CommandBarButton* Button, _CommandBarComboBox* List,
           const TBarProperty& Property) {
  const std::u16string text(Property.Text);
  switch (Property.Setting) {
    case S::BeginGroup: Control.Set_BeginGroup(Property.Number != 0); break;
    case S::Caption: Control.Set_Caption(text); break;
    case S::Visible: Control.Set_Visible(Property.Number != 0); break;
    case S::OnAction: Control.Set_OnAction(text); break;
    case S::Tag: Control.Set_Tag(text); break;
    case S::Width: Control.Set_Width(Property.Number); break;
    case S::Style:
      // NotOfThisControl throws, so the pointer is valid on the next line.
      if (!Button) NotOfThisControl(Property.Setting);
      Button->Set_Style(Property.Number);
      break;
    case S::FaceId:
      if (!Button) NotOfThisControl(Property.Setting);
      Button->Set_FaceId(Property.Number);
      break;
    case S::AddItem:
      if (!List) NotOfThisControl(Property.Setting);
      List->AddItem(text, Property.Number);
      break;
    case S::ListIndex:
      if (!List) NotOfThisControl(Property.Setting);
      List->Set_ListIndex(Property.Number);
      break;
  }
}

}  // namespace

// In each row the first two values must agree, because the kind chooses the interface asked for
// and the type is what the host creates. The positions 1, 2 and 3 keep the controls in table
// order.
const TToolbar kVelmorToolbar = {
    u"Velmor Translator Angielski",
    msoBarTop,
    false,
    false,
    {{
        {TBarControlKind::Button, msoControlButton, 1, 1, 1, false, kTranslateButton},
        {TBarControlKind::DropDown, msoControlDropdown, 1, 1, 2, false, kDirectionList},
        {TBarControlKind::Button, msoControlButton, 1, 1, 3, false, kOptionsButton},
    }},
};

TToolbarControls RebuildToolbar(_CommandBars& Bars) {
  const std::u16string name(kVelmorToolbar.Name);
  const std::int32_t count = Bars.Get_Count();
  for (std::int32_t i = 1; i <= count; ++i) {
    const com::TComPtr<CommandBar> bar = Bars.Item(i);
    if (bar && bar->Get_Name() == name) {
      bar->Delete();
      // The search must end here, since the count was read before the deletion: with three bars
      // and the second deleted, Item(3) would lie past the end.
      break;
    }
  }
  const com::TComPtr<CommandBar> bar =
      Bars.Add(name, kVelmorToolbar.Position, kVelmorToolbar.MenuBar, kVelmorToolbar.Temporary);
  if (!bar) throw com::EOleSysError(com::E_POINTER, "CommandBars.Add gave no bar");
  bar->Set_Visible(true);
  const com::TComPtr<CommandBarControls> controls = bar->Get_Controls();
  if (!controls) throw com::EOleSysError(com::E_POINTER, "CommandBar.Controls gave none");

  com::TComPtr<CommandBarControl> added[3];
  com::TComPtr<_CommandBarButton> buttons[3];
  com::TComPtr<_CommandBarComboBox> lists[3];
  for (std::size_t i = 0; i < kVelmorToolbar.Controls.size(); ++i) {
    const TBarControl& row = kVelmorToolbar.Controls[i];
    added[i] = controls->Add(row.Type, row.Id, row.Parameter, row.Before, row.Temporary);
    CommandBarControl* control = nullptr;
    if (row.Kind == TBarControlKind::Button) {
      buttons[i] = added[i].Query<_CommandBarButton>(IID__CommandBarButton);
      control = buttons[i].Get();
    } else {
      lists[i] = added[i].Query<_CommandBarComboBox>(IID__CommandBarComboBox);
      control = lists[i].Get();
    }
    // The control stays in the bar as the host added it, and its null pointer goes back to the
    // caller.
    if (control == nullptr) continue;
    for (const TBarProperty& property : row.Properties)
      Apply(*control, buttons[i].Get(), lists[i].Get(), property);
  }
  // The indexes are the rows of kVelmorToolbar, so reordering that table means changing them as
  // well.
  return {buttons[0], lists[1], buttons[2]};
}

}  // namespace zendra
