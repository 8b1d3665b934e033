// The members of the mail host's object model that the mail add-in and the
// translation controller call, and the add-in connection interface through
// which the host loads an add-in. A failing call raises (com::EOleSysError),
// as the hosts' automation wrappers do. Collections count from 1.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "addins/hosts/outlook/office_bars.h"
#include "addins/server/com.h"

namespace zendra::hosts::outlook {

inline constexpr com::TIID IID__Application =
    com::MakeGUID("{00063001-0000-0000-C000-000000000046}");
inline constexpr com::TIID IID__Explorer = com::MakeGUID("{00063003-0000-0000-C000-000000000046}");
inline constexpr com::TIID IID__Inspector = com::MakeGUID("{00063005-0000-0000-C000-000000000046}");
inline constexpr com::TIID IID_MAPIFolder = com::MakeGUID("{00063006-0000-0000-C000-000000000046}");
inline constexpr com::TIID IID__Explorers = com::MakeGUID("{0006300A-0000-0000-C000-000000000046}");
inline constexpr com::TIID IID__Items = com::MakeGUID("{00063041-0000-0000-C000-000000000046}");
inline constexpr com::TIID IID_Selection = com::MakeGUID("{00063087-0000-0000-C000-000000000046}");
inline constexpr com::TIID IID__MailItem = com::MakeGUID("{00063034-0000-0000-C000-000000000046}");
inline constexpr com::TIID IID_IDTExtensibility2 =
    com::MakeGUID("{B65AD801-ABAF-11D0-BB8B-00A0C90F2744}");

// Item types of Items.Add.
inline constexpr std::int32_t olMailItem = 0;

class _MailItem : public com::IUnknown {
 public:
  virtual std::u16string Get_Subject() = 0;
  virtual void Set_Subject(const std::u16string& Value) = 0;
  virtual std::u16string Get_Body() = 0;
  virtual void Set_Body(const std::u16string& Value) = 0;
  // Opens the item in an inspector window of its own.
  virtual void Display(bool Modal) = 0;

 protected:
  ~_MailItem() = default;
};

class _Items : public com::IUnknown {
 public:
  // A new item of the type (olMailItem, ...) in the folder.
  virtual com::TComPtr<com::IDispatch> Add(const com::TVariant& Type) = 0;

 protected:
  ~_Items() = default;
};

class MAPIFolder : public com::IUnknown {
 public:
  virtual com::TComPtr<_Items> Get_Items() = 0;

 protected:
  ~MAPIFolder() = default;
};

// The items selected in an explorer: mails, meetings, contacts, ...
class Selection : public com::IUnknown {
 public:
  virtual std::int32_t Get_Count() = 0;
  virtual com::TComPtr<com::IDispatch> Item(std::int32_t Index) = 0;

 protected:
  ~Selection() = default;
};

// A window that shows a folder.
class _Explorer : public com::IUnknown {
 public:
  virtual com::TComPtr<office::_CommandBars> Get_CommandBars() = 0;
  // Nullptr when the window has no selection.
  virtual com::TComPtr<Selection> Get_Selection() = 0;
  virtual com::TComPtr<MAPIFolder> Get_CurrentFolder() = 0;

 protected:
  ~_Explorer() = default;
};

// A window that shows one item; the add-in only tells it from an explorer.
class _Inspector : public com::IUnknown {
 protected:
  ~_Inspector() = default;
};

class _Explorers : public com::IUnknown {
 public:
  virtual std::int32_t Get_Count() = 0;
  virtual com::TComPtr<_Explorer> Item(std::int32_t Index) = 0;

 protected:
  ~_Explorers() = default;
};

class _Application : public com::IUnknown {
 public:
  virtual com::TComPtr<_Explorers> Get_Explorers() = 0;
  // The window in front: an explorer or an inspector; nullptr when none.
  virtual com::TComPtr<com::IDispatch> Get_ActiveWindow() = 0;
  virtual com::TComPtr<_Explorer> Get_ActiveExplorer() = 0;

 protected:
  ~_Application() = default;
};

// The add-in connection: the host calls these on the add-in's object.
// Custom is the host's array of extra arguments, not read here.
class IDTExtensibility2 : public com::IDispatch {
 public:
  virtual com::HRESULT OnConnection(const com::TComPtr<com::IDispatch>& Application,
                                    std::int32_t ConnectMode,
                                    const com::TComPtr<com::IDispatch>& AddInInst,
                                    std::vector<com::TVariant>& Custom) = 0;
  virtual com::HRESULT OnDisconnection(std::int32_t RemoveMode,
                                       std::vector<com::TVariant>& Custom) = 0;
  virtual com::HRESULT OnAddInsUpdate(std::vector<com::TVariant>& Custom) = 0;
  virtual com::HRESULT OnStartupComplete(std::vector<com::TVariant>& Custom) = 0;
  virtual com::HRESULT OnBeginShutdown(std::vector<com::TVariant>& Custom) = 0;

 protected:
  ~IDTExtensibility2() = default;
};

}  // namespace zendra::hosts::outlook
