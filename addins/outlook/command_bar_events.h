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

class TButtonSink;
class TListSink;

// Sink: the event interface's implementation over a Handler member.
template <typename Control, typename Sink, typename Handler>
class TControlEvents {
 public:
  using THandler = Handler;
  explicit TControlEvents(THandler OnEvent);
  TControlEvents(const TControlEvents&) = delete;
  TControlEvents& operator=(const TControlEvents&) = delete;
  ~TControlEvents();

  void ConnectTo(const com::TComPtr<Control>& Target);
  // A control that refuses the unadvice is left (the host has let it go).
  void Disconnect();
  bool Connected() const { return static_cast<bool>(Control_); }

 private:
  com::TComPtr<Sink> Sink_;
  com::TComPtr<Control> Control_;
  std::uint32_t Cookie_ = 0;
};

}  // namespace detail

// Click (Ctrl, CancelDefault) of a button.
using TCommandBarButtonEvents = detail::TControlEvents<
    hosts::office::_CommandBarButton, detail::TButtonSink,
    std::function<void(const com::TComPtr<hosts::office::_CommandBarButton>& Ctrl,
                       bool& CancelDefault)>>;

// Change (Ctrl) of a drop-down list.
using TCommandBarComboBoxEvents = detail::TControlEvents<
    hosts::office::_CommandBarComboBox, detail::TListSink,
    std::function<void(const com::TComPtr<hosts::office::_CommandBarComboBox>& Ctrl)>>;

}  // namespace zendra
