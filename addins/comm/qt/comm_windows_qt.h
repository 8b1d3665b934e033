// The translation controller's windows in a Qt Widgets caller: the question
// window TfrmPytanie as the wait notice and the progress window with its stop
// button, a message box for the status report, the translation options
// dialog, and the wait as a local event loop, so the caller's own windows
// stay live while a translation runs.
//
// Both add-in libraries link this layer and call InstallQtCommWindows at
// their start, so a host with a widget application gets the windows and any
// other host the log lines. The windows are made only while a widget
// application runs on the calling thread; the application's end frees them
// (widgets cannot outlive it), and from then on, until a new application
// runs, each member behaves as TLogCommWindows does.
#pragma once

#include <QObject>
#include <atomic>
#include <memory>

#include "addins/comm/comm_windows.h"

class QEventLoop;

namespace zendra {

class TfrmOpcjeTrans;
class TfrmPytanie;

class TQtCommWindows : public TCommWindows {
 public:
  // On the host's thread, as every member but Wake.
  TQtCommWindows();
  ~TQtCommWindows() override;

  void Create() override;
  void Show(std::u16string_view Text, int Kind, int Alignment, bool WithProgress) override;
  void Hide() override;
  void SetButtonHandler(std::function<void()> Handler) override;
  void SetProgressRange(int Min, int Max) override;
  void SetProgressPosition(int Position) override;
  void ShowMessage(std::u16string_view Text) override;
  void ProcessMessages() override;
  void ShowOptionsDialog() override;
  void Wait(TInterfaceCalls& Calls, const std::function<bool()>& Done) override;
  void Wake() override;

  // Null until Create and after the application's end.
  TfrmPytanie* Question() const { return Question_.get(); }
  TfrmOpcjeTrans* Options() const { return Options_.get(); }
  // Frees the windows (the application's end).
  void FreeWindows();

 private:
  struct TWaiting {
    TInterfaceCalls* Calls = nullptr;
    const std::function<bool()>* Done = nullptr;
    QEventLoop* Loop = nullptr;
  };
  void Woken();

  std::unique_ptr<TfrmPytanie> Question_;
  std::unique_ptr<TfrmOpcjeTrans> Options_;
  std::function<void()> Button_;
  // Receives the wakes on the application's thread; they go with it.
  std::unique_ptr<QObject> Context_;
  TWaiting Waiting_;
  // Set while Waiting_ runs its event loop: only then does a wake post.
  std::atomic<bool> InLoop_{false};
  TLogCommWindows Log_;
};

// A widget application whose thread is the calling thread.
bool WidgetApplicationOnThisThread();
// From now on a new controller gets TQtCommWindows where
// WidgetApplicationOnThisThread holds, else the log lines.
void InstallQtCommWindows();

}  // namespace zendra
