// The members of the office command bars that the mail add-in calls: the
// bars of a window, a bar's controls, buttons with their Click event and
// drop-down lists with their Change event. A failing call raises
// (com::EOleSysError), as the hosts' automation wrappers do. Collections
// count from 1.
//
// Events: a control hands its events to every sink advised to it, in the
// order of advice, until the sink is unadvised by its cookie.
#pragma once

#include <cstdint>
#include <string>

#include "addins/server/com.h"

namespace zendra::hosts::office {

inline constexpr com::TIID IID__CommandBars =
    com::MakeGUID("{000C0302-0000-0000-C000-000000000046}");
inline constexpr com::TIID IID_CommandBar = com::MakeGUID("{000C0304-0000-0000-C000-000000000046}");
inline constexpr com::TIID IID_CommandBarControls =
    com::MakeGUID("{000C0306-0000-0000-C000-000000000046}");
inline constexpr com::TIID IID_CommandBarControl =
    com::MakeGUID("{000C0308-0000-0000-C000-000000000046}");
inline constexpr com::TIID IID__CommandBarButton =
    com::MakeGUID("{000C030E-0000-0000-C000-000000000046}");
inline constexpr com::TIID IID__CommandBarComboBox =
    com::MakeGUID("{000C030C-0000-0000-C000-000000000046}");
inline constexpr com::TIID IID__CommandBarButtonEvents =
    com::MakeGUID("{000C0351-0000-0000-C000-000000000046}");
inline constexpr com::TIID IID__CommandBarComboBoxEvents =
    com::MakeGUID("{000C0354-0000-0000-C000-000000000046}");

// Control types of Controls.Add.
inline constexpr std::int32_t msoControlButton = 1;
inline constexpr std::int32_t msoControlDropdown = 3;
// A bar's position.
inline constexpr std::int32_t msoBarTop = 1;
// A button's style.
inline constexpr std::int32_t msoButtonIcon = 1;

// The members every control has.
class CommandBarControl : public com::IUnknown {
 public:
  virtual void Set_BeginGroup(bool Value) = 0;
  virtual void Set_Caption(const std::u16string& Value) = 0;
  virtual void Set_Visible(bool Value) = 0;
  virtual void Set_OnAction(const std::u16string& Value) = 0;
  virtual void Set_Tag(const std::u16string& Value) = 0;
  virtual void Set_Width(std::int32_t Value) = 0;

 protected:
  ~CommandBarControl() = default;
};

class _CommandBarButton;
class _CommandBarComboBox;

class _CommandBarButtonEvents : public com::IUnknown {
 public:
  virtual void Click(const com::TComPtr<_CommandBarButton>& Ctrl, bool& CancelDefault) = 0;

 protected:
  ~_CommandBarButtonEvents() = default;
};

class _CommandBarComboBoxEvents : public com::IUnknown {
 public:
  virtual void Change(const com::TComPtr<_CommandBarComboBox>& Ctrl) = 0;

 protected:
  ~_CommandBarComboBoxEvents() = default;
};

class _CommandBarButton : public CommandBarControl {
 public:
  virtual void Set_Style(std::int32_t Value) = 0;
  virtual void Set_FaceId(std::int32_t Value) = 0;
  // A cookie for Unadvise, never 0.
  virtual std::uint32_t Advise(const com::TComPtr<_CommandBarButtonEvents>& Sink) = 0;
  virtual void Unadvise(std::uint32_t Cookie) = 0;

 protected:
  ~_CommandBarButton() = default;
};

class _CommandBarComboBox : public CommandBarControl {
 public:
  // Index from 1; the item goes before the one at Index.
  virtual void AddItem(const std::u16string& Text, std::int32_t Index) = 0;
  virtual std::int32_t Get_ListIndex() = 0;
  virtual void Set_ListIndex(std::int32_t Value) = 0;
  virtual std::uint32_t Advise(const com::TComPtr<_CommandBarComboBoxEvents>& Sink) = 0;
  virtual void Unadvise(std::uint32_t Cookie) = 0;

 protected:
  ~_CommandBarComboBox() = default;
};

class CommandBarControls : public com::IUnknown {
 public:
  // The new control, placed before the control at Before (from 1).
  virtual com::TComPtr<CommandBarControl> Add(std::int32_t Type, std::int32_t Id,
                                              std::int32_t Parameter, std::int32_t Before,
                                              bool Temporary) = 0;

 protected:
  ~CommandBarControls() = default;
};

class CommandBar : public com::IUnknown {
 public:
  virtual std::u16string Get_Name() = 0;
  virtual void Set_Visible(bool Value) = 0;
  virtual com::TComPtr<CommandBarControls> Get_Controls() = 0;
  // Removes the bar from its window.
  virtual void Delete() = 0;

 protected:
  ~CommandBar() = default;
};

class _CommandBars : public com::IUnknown {
 public:
  virtual std::int32_t Get_Count() = 0;
  virtual com::TComPtr<CommandBar> Item(std::int32_t Index) = 0;
  virtual com::TComPtr<CommandBar> Add(const std::u16string& Name, std::int32_t Position,
                                       bool MenuBar, bool Temporary) = 0;

 protected:
  ~_CommandBars() = default;
};

}  // namespace zendra::hosts::office
