// The event wrappers of the mail add-in's toolbar: each one delivers the
// events of one command-bar control to a handler while it is connected. A
// wrapper starts unconnected; ConnectTo advises it to a control (leaving an
// earlier one first); Disconnect and the destructor unadvise it, after which
// no event reaches the handler. A handler that raises is logged: nothing
// raises back into the host.
#pragma once

#include <cstdint>
#include <functional>

#include "addins/hosts/outlook/office_bars.h"
#include "addins/server/com.h"

namespace zendra {

namespace detail {

// The connection of one sink to one control.
template <typename Control, typename Sink>
class TEventConnection {
 public:
  TEventConnection() = default;
  TEventConnection(const TEventConnection&) = delete;
  TEventConnection& operator=(const TEventConnection&) = delete;
  ~TEventConnection() { Disconnect(); }

  bool Connected() const { return static_cast<bool>(Control_); }
  void ConnectTo(const com::TComPtr<Control>& Target, const com::TComPtr<Sink>& Events) {
    Disconnect();
    if (!Target) return;
    Cookie_ = Target->Advise(Events);
    Control_ = Target;
  }
  // A control that refuses the unadvice is left (the host has let it go).
  void Disconnect();

 private:
  com::TComPtr<Control> Control_;
  std::uint32_t Cookie_ = 0;
};

}  // namespace detail

class TCommandBarButtonEvents {
 public:
  using THandler =
      std::function<void(const com::TComPtr<hosts::office::_CommandBarButton>& Ctrl,
                         bool& CancelDefault)>;
  explicit TCommandBarButtonEvents(THandler OnClick);
  ~TCommandBarButtonEvents();

  void ConnectTo(const com::TComPtr<hosts::office::_CommandBarButton>& Button);
  void Disconnect();
  bool Connected() const { return Connection_.Connected(); }

  class TSink;

 private:
  com::TComPtr<TSink> Sink_;
  detail::TEventConnection<hosts::office::_CommandBarButton, hosts::office::_CommandBarButtonEvents>
      Connection_;
};

class TCommandBarComboBoxEvents {
 public:
  using THandler = std::function<void(const com::TComPtr<hosts::office::_CommandBarComboBox>& Ctrl)>;
  explicit TCommandBarComboBoxEvents(THandler OnChange);
  ~TCommandBarComboBoxEvents();

  void ConnectTo(const com::TComPtr<hosts::office::_CommandBarComboBox>& List);
  void Disconnect();
  bool Connected() const { return Connection_.Connected(); }

  class TSink;

 private:
  com::TComPtr<TSink> Sink_;
  detail::TEventConnection<hosts::office::_CommandBarComboBox,
                           hosts::office::_CommandBarComboBoxEvents>
      Connection_;
};

}  // namespace zendra
