// TVelmorCommControl: the one owner of the translation engine in an add-in
// library. The automation object and the mail add-in call it on the host's
// thread; it starts the engine at the first request (working mode 3 or 4,
// settings, dictionaries), keeps the direction, runs one session at a time,
// and drives one worker thread at a time while serving its synchronous calls.
//
// The wait: the worker's synchronous calls go to the controller's call queue
// (the installed TInterfaceCalls, made on the host's thread when none is
// installed). While a worker runs, the host's thread waits in the windows'
// Wait over its own queue (an event loop under a window layer, else asleep
// in the queue; asleep in an installed queue of another) and wakes only for
// a queued call, the worker's Done or a stop request; a stop request becomes
// a termination request for the worker. Nothing polls.
//
// Sessions: BeginSession opens one (Busy), EndSession closes it; a request
// that opens its own session (Wrap) ends it on every way out, also when an
// exception leaves it, and a request while Busy is ignored.
//
// All members run on the host's thread, except RequestStop, which any thread
// may call.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "addins/comm/comm_windows.h"
#include "addins/comm/top_windows.h"
#include "addins/server/com.h"
#include "translator/common/interface_calls.h"

namespace zendra {

class TCustomTransThread2;
class TVelmorCommControl;

// Host kinds of a session.
enum THostKind : std::uint8_t {
  kHostNone = 0,
  kHostWord = 1,
  kHostIE = 2,
  kHostExcel = 3,
  kHostMail = 4,
  kHostText = 5,
  kHostPowerPoint = 6,
};

// A document translator of one host kind (Word, Internet Explorer, Excel,
// PowerPoint): given the host object, it makes its worker and runs it through
// RunWorker. Without one, a request of that kind only opens its session.
using TDocumentWorker = std::function<void(TVelmorCommControl& Control,
                                           const com::TComPtr<com::IDispatch>& Host,
                                           bool SelectionOnly)>;

class TVelmorCommControl {
 public:
  // Windows nullptr: MakeCommWindows().
  explicit TVelmorCommControl(std::unique_ptr<TCommWindows> Windows = nullptr);
  ~TVelmorCommControl();
  TVelmorCommControl(const TVelmorCommControl&) = delete;
  TVelmorCommControl& operator=(const TVelmorCommControl&) = delete;

  // --- State ---
  bool Started = false;
  // 1 English to Polish, any other value Polish to English.
  std::int32_t Direction = 1;
  std::atomic<bool> Busy{false};
  std::atomic<bool> Stop{false};
  std::atomic<std::uint8_t> HostKind{kHostNone};

  // --- Engine and sessions ---
  // Only while not Started; see the .cpp for the steps.
  void StartEngine();
  // Makes the engine's direction agree with Direction.
  void ApplyDirection();
  void BeginSession(std::uint8_t Kind, std::int32_t NewDirection);
  void EndSession();
  void SetProgressRange(int Min, int Max);
  void SetProgressPosition(int Min, int Position, int Max);

  // --- Requests ---
  void TranslateDocument(std::uint8_t Kind, const com::TComPtr<com::IDispatch>& Host,
                         bool SelectionOnly, std::int32_t NewDirection, bool Wrap);
  // Plain text, host kind 5.
  void TranslateText(std::u16string& Text, std::int32_t NewDirection, bool WithProgress,
                     bool Wrap);
  // The lines of Text (ended by CR, LF or CR LF) translated, each followed by
  // CR LF.
  void TranslateStringList(std::u16string& Text, bool WithProgress);
  // The subject, then, unless stopped meanwhile, the body.
  void TranslateMailItem(const com::TComPtr<com::IDispatch>& Item);

  // The progress window's button.
  void StopRequested();
  // Stop := Value, waking the wait; any thread.
  void RequestStop(bool Value);
  // Ignored while Busy; the argument is not used.
  void ShowOptions(std::uint8_t Kind);
  bool FirefoxWindowExists() const;
  // "Init: True; Dir: 1" in a message box, after starting the engine.
  void ShowStatus();

  // Runs Worker, made suspended and not yet resumed: progress events to the
  // window when WithProgress, then resumes it and waits for its Done,
  // terminating it at a stop request. The caller frees it afterwards.
  void RunWorker(TCustomTransThread2& Worker, bool WithProgress);

  // --- Slots filled by the libraries ---
  // By host kind; kinds 1, 2, 3 and 6 are served from here.
  std::array<TDocumentWorker, 7> DocumentWorkers;
  // Shows the translation options dialog modally: the windows' dialog.
  std::function<void()> ShowOptionsDialog;
  // The desktop's top-level windows.
  TTopWindowList TopWindows = DesktopTopWindows;

  TCommWindows& Windows() { return *Windows_; }
  // The queue the workers' synchronous calls go to.
  TInterfaceCalls& Calls();
  // How often the wait tested whether to go on (once at its start and once
  // per wake).
  int WaitChecks() const { return WaitChecks_.load(); }
  // Synchronous calls queued to the controller's own queue.
  int QueuedCalls() const { return QueuedCalls_.load(); }

 private:
  void ShowWaitNotice();
  // Request inside its own session when Wrap (ended on every way out), else
  // as it is; only once the engine runs.
  void RunRequest(bool Wrap, std::uint8_t Kind, std::int32_t NewDirection,
                  const std::function<void()>& Request);
  // Step 4 of TranslateDocument: the translator of the host kind.
  void Dispatch(std::uint8_t Kind, const com::TComPtr<com::IDispatch>& Host, bool SelectionOnly);

  std::unique_ptr<TCommWindows> Windows_;
  std::unique_ptr<TInterfaceCalls> OwnCalls_;
  std::atomic<int> WaitChecks_{0};
  std::atomic<int> QueuedCalls_{0};
};

// The library's controller, made at first use, on the host's thread.
TVelmorCommControl& VelmorCommControl();
// Frees it (the library's finalization).
void FreeVelmorCommControl();

}  // namespace zendra
