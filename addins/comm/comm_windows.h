// The windows of the translation controller: the question window that shows
// the wait notices and the progress with its stop button, the message box of
// the status report and the translation options dialog, and the wait of a
// running translation. The controller reaches them only through this
// interface; without a window layer (no widget application on the caller's
// thread) TLogCommWindows writes the messages as log lines, drops the wait
// notices and the progress (a caller without windows, as a filter is, shows
// only what the user must read) and the wait sleeps in the call queue.
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "translator/common/interface_calls.h"

namespace zendra {

class TCommWindows {
 public:
  virtual ~TCommWindows() = default;

  // Makes the question window and the options dialog (the engine start).
  virtual void Create() {}
  // Shows Text modeless: Kind 3 a wait notice without buttons, 4 with one
  // button that calls the button handler; Alignment 0 left, 1 right, 2
  // centred; WithProgress shows the progress bar.
  virtual void Show(std::u16string_view Text, int Kind, int Alignment, bool WithProgress) = 0;
  virtual void Hide() = 0;
  // Called by the button; an empty handler clears it.
  virtual void SetButtonHandler(std::function<void()> Handler) = 0;
  // Bar minimum := Min, position := Min, maximum := Max.
  virtual void SetProgressRange(int Min, int Max) = 0;
  virtual void SetProgressPosition(int Position) = 0;
  // A message box with an OK button; returns when it is closed.
  virtual void ShowMessage(std::u16string_view Text) = 0;
  // Runs the host's pending window events.
  virtual void ProcessMessages() = 0;
  // Shows the translation options dialog modally; without one, nothing.
  virtual void ShowOptionsDialog() {}

  // The wait of a running translation: serves Calls until Done() holds,
  // testing Done after served calls and whenever Wake was called. Here it
  // sleeps in the queue; a window layer runs the host's events meanwhile.
  virtual void Wait(TInterfaceCalls& Calls, const std::function<bool()>& Done) {
    Calls.ServeUntil(Done);
  }
  // Any thread: a call was queued or what Done reads changed.
  virtual void Wake() {}
};

class TLogCommWindows : public TCommWindows {
 public:
  void Show(std::u16string_view, int, int, bool) override {}
  void Hide() override {}
  void SetButtonHandler(std::function<void()>) override {}
  void SetProgressRange(int, int) override {}
  void SetProgressPosition(int) override {}
  void ShowMessage(std::u16string_view Text) override;
  void ProcessMessages() override {}
};

// The windows a new controller gets: a question window where a widget
// application runs on the calling thread, else log lines. A window layer
// linked into the library sets the factory.
using TCommWindowsFactory = std::function<std::unique_ptr<TCommWindows>()>;
void SetCommWindowsFactory(TCommWindowsFactory Factory);
std::unique_ptr<TCommWindows> MakeCommWindows();

}  // namespace zendra
