/*
 * Connects a mail host's toolbar events to the translation controller. On connection it walks the
 * open explorers, has RebuildToolbar make a bar in each, and ties the bar's controls to event
 * wrappers whose callbacks lead back into the add-in. A translate click copies the selected mail
 * into a new one and lets the controller translate that copy, while the other two controls open
 * the options or set the controller's direction. Toolbars owns the wrappers, so clearing it is
 * what ends the handling of events. Errors leave the connection members as results, but a failed
 * translation is shown to the user in a message.
 */
#include "addins/outlook/velmor_comm_outlook.h"

#include <exception>

#include "addins/comm/velmor_comm_control.h"
#include "addins/outlook/velmor_toolbar.h"
#include "addins/server/automation.h"
#include "foundation/message_hook.h"

namespace zendra {

using namespace com;
using namespace hosts::outlook;
using hosts::office::_CommandBarButton;
using hosts::office::_CommandBarComboBox;

TVelmorCommOutlookEn::TVelmorCommOutlookEn(TVelmorCommControl& Control) : Control_(Control) {
  ++ModuleObjectCount();
}

// The wrappers call back through a plain pointer to this object, so they go first, while all other
// members still exist and the object is still counted.
TVelmorCommOutlookEn::~TVelmorCommOutlookEn() {
  Toolbars.clear();
  --ModuleObjectCount();
}

// Both interfaces are bases of their own, so each cast has to name the one asked for; the untyped
// pointer returned is correct only for that interface.
void* TVelmorCommOutlookEn::FindInterface(const TIID& Iid) {
  if (Iid == IID_IDTExtensibility2) return static_cast<IDTExtensibility2*>(this);
  if (Iid == IID_IVelmorCommOutlookEn) return static_cast<IVelmorCommOutlookEn*>(this);
  return nullptr;
}

HRESULT TVelmorCommOutlookEn::GetIDsOfNames(std::u16string_view, TDispId* DispId) {
  return DispId == nullptr ? E_POINTER : DISP_E_UNKNOWNNAME;
}

HRESULT TVelmorCommOutlookEn::Invoke(TDispId, std::uint16_t, std::span<const TVariant>, TVariant*) {
  return DISP_E_MEMBERNOTFOUND;
}

// The callbacks hold this without a reference, so the wrappers must not outlive the add-in. They
// receive nothing until OnConnection ties them to controls.
TVelmorCommOutlookEn::TToolbarEvents TVelmorCommOutlookEn::MakeToolbarEvents() {
  TToolbarEvents events;
  events.TranslateButton = std::make_unique<TCommandBarButtonEvents>(
      [this](const TComPtr<_CommandBarButton>&, bool&) { TranslateButtonClick(); });
  events.OptionsButton = std::make_unique<TCommandBarButtonEvents>(
      [this](const TComPtr<_CommandBarButton>&, bool&) { OptionsButtonClick(); });
  events.DirectionCombo = std::make_unique<TCommandBarComboBoxEvents>(
      [this](const TComPtr<_CommandBarComboBox>& Ctrl) { DirectionComboChange(Ctrl); });
  return events;
}

HRESULT TVelmorCommOutlookEn::OnConnection(const TComPtr<IDispatch>& Application, std::int32_t,
                                           const TComPtr<IDispatch>&, std::vector<TVariant>&) {
  return SafeCall(IID_IDTExtensibility2, kVelmorCommOutlookProgID, [&] {
    // Dropping the old wrappers first keeps a repeated connection from handling one click twice.
    Toolbars.clear();
    OutlookApp = Application.Query<_Application>(IID__Application);
    // A host without the mail interface is accepted: the call ends normally with no toolbar.
    if (!OutlookApp) return;
    const TComPtr<_Explorers> explorers = OutlookApp->Get_Explorers();
    if (!explorers) return;
    const std::int32_t count = explorers->Get_Count();
    // The host's collections count from 1, so the last valid index is count itself.
    for (std::int32_t i = 1; i <= count; ++i) {
      const TComPtr<_Explorer> explorer = explorers->Item(i);
      if (!explorer) continue;
      const TComPtr<hosts::office::_CommandBars> bars = explorer->Get_CommandBars();
      if (!bars) throw EOleSysError(E_POINTER, "Explorer.CommandBars gave none");
      const TToolbarControls controls = RebuildToolbar(*bars);
      TToolbarEvents events = MakeToolbarEvents();
      // A control that lacked its interface arrives here as null and simply stays without a sink.
      // The wrappers sit behind unique_ptr, so moving the entry into Toolbars does not change
      // their addresses once they are connected.
      events.TranslateButton->ConnectTo(controls.TranslateButton);
      events.DirectionCombo->ConnectTo(controls.DirectionCombo);
      events.OptionsButton->ConnectTo(controls.OptionsButton);
      Toolbars.push_back(std::move(events));
    }
  });
}

HRESULT TVelmorCommOutlookEn::OnDisconnection(std::int32_t, std::vector<TVariant>&) {
  // Only the event wrappers go; the bars themselves stay in the explorers until a later connection
  // replaces them.
  return SafeCall(IID_IDTExtensibility2, kVelmorCommOutlookProgID, [&] { Toolbars.clear(); });
}

HRESULT TVelmorCommOutlookEn::OnAddInsUpdate(std::vector<TVariant>&) { return S_OK; }
HRESULT TVelmorCommOutlookEn::OnStartupComplete(std::vector<TVariant>&) { return S_OK; }
HRESULT TVelmorCommOutlookEn::OnBeginShutdown(std::vector<TVariant>&) { return S_OK; }

void TVelmorCommOutlookEn::TranslateButtonClick() {
  // A click during a translation would leave an untranslated copy behind.
  if (!OutlookApp || Control_.Busy) return;
  // Nothing may escape into the host that raised the event. Both handlers show the same message,
  // but only a standard exception has a text to log.
  try {
    TranslateSelectedMail();
  } catch (const std::exception& error) {
    LogLine(std::string("Translating the mail: ") + error.what());
    Control_.Windows().ShowMessage(kMailTranslationFailed);
  } catch (...) {
    Control_.Windows().ShowMessage(kMailTranslationFailed);
  }
}

// Works in two stages. Up to the selected mail, whatever is missing means there is nothing to
// translate and the method returns silently; from the active explorer on, a missing object is an
// error and throws.
void TVelmorCommOutlookEn::TranslateSelectedMail() {
  const TComPtr<_Explorer> window = OutlookApp->Get_ActiveWindow().Query<_Explorer>(IID__Explorer);
  if (!window) return;
  const TComPtr<Selection> selection = window->Get_Selection();
  if (!selection || selection->Get_Count() <= 0) return;
  const TComPtr<_MailItem> selected = selection->Item(1).Query<_MailItem>(IID__MailItem);
  if (!selected) return;

  const TComPtr<_Explorer> explorer = OutlookApp->Get_ActiveExplorer();
  if (!explorer) throw EOleSysError(E_POINTER, "no active explorer");
  const TComPtr<MAPIFolder> folder = explorer->Get_CurrentFolder();
  if (!folder) throw EOleSysError(E_POINTER, "no current folder");
  const TComPtr<_Items> items = folder->Get_Items();
  if (!items) throw EOleSysError(E_POINTER, "no items");
  // The new item is kept under two interfaces: the controller takes the IDispatch, while the
  // copying below needs the mail interface of the same object.
  const TComPtr<IDispatch> created = items->Add(TVariant(olMailItem));
  const TComPtr<_MailItem> mail = created.Query<_MailItem>(IID__MailItem);
  if (!mail) throw EOleSysError(E_NOINTERFACE, "the new item is no mail");

  // The text is copied first because the controller translates the new mail in place; the selected
  // mail is only read.
  mail->Set_Subject(selected->Get_Subject());
  mail->Set_Body(selected->Get_Body());
  Control_.TranslateDocument(kHostMail, created, false, 0, true);
  mail->Display(false);
}

void TVelmorCommOutlookEn::OptionsButtonClick() { Control_.ShowOptions(kHostMail); }

void TVelmorCommOutlookEn::DirectionComboChange(const TComPtr<_CommandBarComboBox>& Ctrl) {
  // The list's position is the direction itself: 1 is English to Polish and 2 the reverse. The
  // engine takes it up at the next translation.
  if (Ctrl) Control_.Direction = Ctrl->Get_ListIndex();
}

// Every object shares the one controller. The cast picks one of the two bases through which
// IUnknown could be reached.
IClassFactory* NewVelmorCommOutlookFactory() {
  return NewClassFactory([]() -> IUnknown* {
    return static_cast<IDTExtensibility2*>(new TVelmorCommOutlookEn(VelmorCommControl()));
  });
}

}  // namespace zendra
