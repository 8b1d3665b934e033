#include "addins/outlook/command_bar_events.h"

#include <exception>
#include <string>
#include <utility>

#include "addins/hosts/com_object.h"
#include "foundation/message_hook.h"

namespace zendra {

using namespace hosts::office;

namespace {

template <typename F>
void Deliver(const char* Event, F&& Handler) {
  try {
    Handler();
  } catch (const std::exception& error) {
    LogLine(std::string(Event) + ": " + error.what());
  } catch (...) {
    LogLine(std::string(Event) + " failed");
  }
}

}  // namespace

template <typename Control, typename Sink>
void detail::TEventConnection<Control, Sink>::Disconnect() {
  if (!Control_) return;
  const com::TComPtr<Control> control = std::move(Control_);
  Control_.Reset();
  try {
    control->Unadvise(Cookie_);
  } catch (const std::exception& error) {
    LogLine(std::string("Unadvise: ") + error.what());
  }
}

class TCommandBarButtonEvents::TSink final : public hosts::TComImpl<_CommandBarButtonEvents> {
 public:
  explicit TSink(THandler Handler) : Handler(std::move(Handler)) {}
  void Click(const com::TComPtr<_CommandBarButton>& Ctrl, bool& CancelDefault) override {
    if (Handler) Deliver("Click", [&] { Handler(Ctrl, CancelDefault); });
  }
  THandler Handler;

 protected:
  void* FindInterface(const com::TIID& Iid) override {
    return Iid == IID__CommandBarButtonEvents ? static_cast<_CommandBarButtonEvents*>(this)
                                              : nullptr;
  }
};

class TCommandBarComboBoxEvents::TSink final : public hosts::TComImpl<_CommandBarComboBoxEvents> {
 public:
  explicit TSink(THandler Handler) : Handler(std::move(Handler)) {}
  void Change(const com::TComPtr<_CommandBarComboBox>& Ctrl) override {
    if (Handler) Deliver("Change", [&] { Handler(Ctrl); });
  }
  THandler Handler;

 protected:
  void* FindInterface(const com::TIID& Iid) override {
    return Iid == IID__CommandBarComboBoxEvents ? static_cast<_CommandBarComboBoxEvents*>(this)
                                                : nullptr;
  }
};

TCommandBarButtonEvents::TCommandBarButtonEvents(THandler OnClick)
    : Sink_(com::TComPtr<TSink>::Attach(new TSink(std::move(OnClick)))) {}

TCommandBarButtonEvents::~TCommandBarButtonEvents() {
  Disconnect();
  // A host that still holds the sink (it refused the unadvice) reaches
  // nothing any more.
  Sink_->Handler = nullptr;
}

void TCommandBarButtonEvents::ConnectTo(const com::TComPtr<_CommandBarButton>& Button) {
  Connection_.ConnectTo(Button, com::TComPtr<_CommandBarButtonEvents>(Sink_.Get()));
}

void TCommandBarButtonEvents::Disconnect() { Connection_.Disconnect(); }

TCommandBarComboBoxEvents::TCommandBarComboBoxEvents(THandler OnChange)
    : Sink_(com::TComPtr<TSink>::Attach(new TSink(std::move(OnChange)))) {}

TCommandBarComboBoxEvents::~TCommandBarComboBoxEvents() {
  Disconnect();
  Sink_->Handler = nullptr;
}

void TCommandBarComboBoxEvents::ConnectTo(const com::TComPtr<_CommandBarComboBox>& List) {
  Connection_.ConnectTo(List, com::TComPtr<_CommandBarComboBoxEvents>(Sink_.Get()));
}

void TCommandBarComboBoxEvents::Disconnect() { Connection_.Disconnect(); }

template class detail::TEventConnection<_CommandBarButton, _CommandBarButtonEvents>;
template class detail::TEventConnection<_CommandBarComboBox, _CommandBarComboBoxEvents>;

}  // namespace zendra
