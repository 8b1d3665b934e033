// TVelmorCommOutlookEn: the mail add-in "MivaxCommOutlook.VelmorCommOutlookEn".
// The mail host connects it through IDTExtensibility2; it then puts its
// toolbar into every open explorer window and translates the selected mail
// into a new mail of the current folder, through the library's translation
// controller. Its own interface IVelmorCommOutlookEn has no members.
//
// Each explorer's toolbar gets wrappers of its own, so the bars of all the
// explorers open at connection act on a click. Connection members return
// S_OK when they end normally; an exception that leaves one becomes its
// result as in every automation member (com::SafeCall).
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "addins/comm/registration.h"
#include "addins/hosts/com_object.h"
#include "addins/hosts/outlook/outlook_host.h"
#include "addins/outlook/command_bar_events.h"

namespace zendra {

class TVelmorCommControl;

inline constexpr com::TGUID LIBID_MivaxCommOutlook =
    com::MakeGUID("{F50DFE8F-FEE3-465C-A753-E86684FE256B}");
inline constexpr com::TIID IID_IVelmorCommOutlookEn =
    com::MakeGUID("{69CB4354-0F4D-4E1E-BADF-67C9846D70FB}");
inline constexpr com::TCLSID CLASS_VelmorCommOutlookEn =
    com::MakeGUID("{AE84D308-9984-45E7-B234-1E0A58DB45C4}");
inline constexpr std::string_view kVelmorCommOutlookProgID = "MivaxCommOutlook.VelmorCommOutlookEn";

inline constexpr TServerClass kVelmorCommOutlookClass = {CLASS_VelmorCommOutlookEn,
                                                         kVelmorCommOutlookProgID,
                                                         "VelmorCommOutlookEn Object",
                                                         LIBID_MivaxCommOutlook,
                                                         1,
                                                         0,
                                                         "Mivax Library"};

// What a failed mail translation shows.
inline constexpr std::u16string_view kMailTranslationFailed =
    u"Wystąpił błąd.\r\n\r\nAby przetłumaczyć wiadomość, należy wybrać kierunek tłumaczenia, "
    u"a następnie zaznaczyć wiadomość, która ma zostać przetłumaczona.";

class IVelmorCommOutlookEn : public com::IDispatch {
 protected:
  ~IVelmorCommOutlookEn() = default;
};

class TVelmorCommOutlookEn final
    : public hosts::TComImpl<hosts::outlook::IDTExtensibility2, IVelmorCommOutlookEn> {
 public:
  // One reference, held by the caller; Control outlives the object.
  explicit TVelmorCommOutlookEn(TVelmorCommControl& Control);

  com::HRESULT GetIDsOfNames(std::u16string_view Name, com::TDispId* DispId) override;
  com::HRESULT Invoke(com::TDispId DispId, std::uint16_t Flags, std::span<const com::TVariant> Args,
                      com::TVariant* Result) override;

  // --- IDTExtensibility2 ---
  com::HRESULT OnConnection(const com::TComPtr<com::IDispatch>& Application,
                            std::int32_t ConnectMode, const com::TComPtr<com::IDispatch>& AddInInst,
                            std::vector<com::TVariant>& Custom) override;
  com::HRESULT OnDisconnection(std::int32_t RemoveMode,
                               std::vector<com::TVariant>& Custom) override;
  com::HRESULT OnAddInsUpdate(std::vector<com::TVariant>& Custom) override;
  com::HRESULT OnStartupComplete(std::vector<com::TVariant>& Custom) override;
  com::HRESULT OnBeginShutdown(std::vector<com::TVariant>& Custom) override;

  // --- Event handlers ---
  // Ignored while the controller is busy; a failure shows
  // kMailTranslationFailed, keeping the new mail made before it.
  void TranslateButtonClick();
  void OptionsButtonClick();
  void DirectionComboChange(const com::TComPtr<hosts::office::_CommandBarComboBox>& Ctrl);

  // The event wrappers of one explorer's toolbar.
  struct TToolbarEvents {
    std::unique_ptr<TCommandBarButtonEvents> TranslateButton;
    std::unique_ptr<TCommandBarButtonEvents> OptionsButton;
    std::unique_ptr<TCommandBarComboBoxEvents> DirectionCombo;
  };
  // In the order of the explorers at connection; empty when disconnected.
  std::vector<TToolbarEvents> Toolbars;
  com::TComPtr<hosts::outlook::_Application> OutlookApp;

 protected:
  void* FindInterface(const com::TIID& Iid) override;

 private:
  ~TVelmorCommOutlookEn() override;
  TToolbarEvents MakeToolbarEvents();
  void TranslateSelectedMail();

  TVelmorCommControl& Control_;
};

// The class factory of TVelmorCommOutlookEn: every CreateInstance makes a new
// object over VelmorCommControl().
com::IClassFactory* NewVelmorCommOutlookFactory();

}  // namespace zendra
