/*
 * Events travel from the host into a sink, a reference-counted COM object, and from there through
 * Deliver to the handler given to the wrapper. The sink is made once per wrapper and serves one
 * control after another, while the control reference and its cookie last for a single connection.
 * Both wrapper kinds share one template and differ only in control, sink and handler type.
 */
#include "addins/outlook/command_bar_events.h"

#include <exception>
#include <string>
#include <utility>

#include "addins/hosts/com_object.h"
#include "foundation/message_hook.h"

namespace zendra::detail {

using namespace hosts::office;

namespace {

template <typename F>
void Deliver(const char* Event, F&& Handler) {
  try {
    Handler();
  } catch (const std::exception& error) {
    LogLine(std::string(Event) + ": " + error.what());
  } catch (...) {
    // Reached by exceptions not derived from std::exception, which carry no text to log.
    LogLine(std::string(Event) + " failed");
  }
}

}  // namespace

class TButtonSink final : public hosts::TComImpl<_CommandBarButtonEvents> {
 public:
  using TEvents = _CommandBarButtonEvents;
  explicit TButtonSink(TCommandBarButtonEvents::THandler OnClick) : Handler(std::move(OnClick)) {}
  void Click(const com::TComPtr<_CommandBarButton>& Ctrl, bool& CancelDefault) override {
    // CancelDefault goes through by reference, so what the handler sets reaches the host; with an
    // empty handler it stays as it came.
    if (Handler) Deliver("Click", [&] { Handler(Ctrl, CancelDefault); });
  }
  TCommandBarButtonEvents::THandler Handler;

 protected:
  void* FindInterface(const com::TIID& Iid) override {
    return Iid == IID__CommandBarButtonEvents ? static_cast<_CommandBarButtonEvents*>(this)
                                              : nullptr;
  }
};

class TListSink final : public hosts::TComImpl<_CommandBarComboBoxEvents> {
 public:
  using TEvents = _CommandBarComboBoxEvents;
  explicit TListSink(TCommandBarComboBoxEvents::THandler OnChange) : Handler(std::move(OnChange)) {}
  void Change(const com::TComPtr<_CommandBarComboBox>& Ctrl) override {
    if (Handler) Deliver("Change", [&] { Handler(Ctrl); });
  }
  TCommandBarComboBoxEvents::THandler Handler;

 protected:
  void* FindInterface(const com::TIID& Iid) override {
    return Iid == IID__CommandBarComboBoxEvents ? static_cast<_CommandBarComboBoxEvents*>(this)
                                                : nullptr;
  }
};

template <typename Control, typename Sink, typename Handler>
TControlEvents<Control, Sink, Handler>::TControlEvents(THandler OnEvent)
    : Sink_(com::TComPtr<Sink>::Attach(new Sink(std::move(OnEvent)))) {}

template <typename Control, typename Sink, typename Handler>
TControlEvents<Control, Sink, Handler>::~TControlEvents() {
  Disconnect();
  // A host that still holds the sink (it refused the unadvice) reaches
  // nothing any more.
  Sink_->Handler = nullptr;
}

template <typename Control, typename Sink, typename Handler>
void TControlEvents<Control, Sink, Handler>::ConnectTo(const com::TComPtr<Control>& Target) {
  Disconnect();
  if (!Target) return;
  // Control_ is set only once Advise has returned: if it raises, the wrapper stays unconnected and
  // Disconnect has nothing to undo.
  Cookie_ = Target->Advise(com::TComPtr<typename Sink::TEvents>(Sink_.Get()));
  Control_ = Target;
}

template <typename Control, typename Sink, typename Handler>
void TControlEvents<Control, Sink, Handler>::Disconnect() {
  if (!Control_) return;
  // The member is emptied before the call, so a failed Unadvise is not tried again with the old
  // cookie; the local keeps the control alive meanwhile.
  const com::TComPtr<Control> control = std::move(Control_);
  Control_.Reset();
  try {
    control->Unadvise(Cookie_);
  } catch (const std::exception& error) {
    LogLine(std::string("Unadvise: ") + error.what());
  }
}

// The template's bodies are in this file, so each combination used elsewhere must be instantiated
// here or it will not link.
template class TControlEvents<_CommandBarButton, TButtonSink, TCommandBarButtonEvents::THandler>;
template class TControlEvents<_CommandBarComboBox, TListSink, TCommandBarComboBoxEvents::THandler>;

}  // namespace zendra::detail
