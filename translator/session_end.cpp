/*
 * Saves the program's state when a signal or the desktop session ends it. TSessionEnd opens
 * signalPipe, watches its read end and only then installs OnSignal; its destructor undoes this in
 * reverse order. The pipe is shared by the whole process, so only one such object may exist at a
 * time.
 */
#include "translator/session_end.h"

#include <fcntl.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QSessionManager>
#include <QSocketNotifier>
#include <cerrno>
#include <csignal>

#include "configuration/settings.h"
#include "foundation/product_identity.h"
#include "translator/dictionary_form.h"
#include "translator/main_form.h"
#include "translator/settings_storage.h"
#include "translator/working_modes.h"

namespace zendra {

namespace {

constexpr int kSignals[] = {SIGTERM, SIGHUP};

// Written by the signal handler, read by the event loop.
int signalPipe[2] = {-1, -1};

// Restricted to what is allowed inside a signal handler. errno is restored because the signal may
// land between a failed call and the check of its error. If the pipe is full the byte is lost, but
// the unread ones already wake the event loop.
void OnSignal(int) {
  const int saved = errno;
  const char byte = 1;
  [[maybe_unused]] const ssize_t written = ::write(signalPipe[1], &byte, 1);
  errno = saved;
}

class TSessionEnd final : public QObject {
 public:
  explicit TSessionEnd(std::function<void()> Quit) : quit_(std::move(Quit)) {
    // Non-blocking at both ends: the handler can't hang on a full pipe, and the draining loop ends
    // once the pipe is empty.
    if (::pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0) return;
    notifier_ = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, [this] { SignalArrived(); });
    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < std::size(kSignals); ++i)
      installed_[i] = ::sigaction(kSignals[i], &action, &earlier_[i]) == 0;
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
      connect(app, &QGuiApplication::commitDataRequest, this,
              [](QSessionManager&) { SaveForSessionEnd(); });
    }
  }
  ~TSessionEnd() override {
    // The earlier handlers come back first, so OnSignal no longer runs when the pipe closes; the
    // notifier goes before the descriptor it watches.
    for (std::size_t i = 0; i < std::size(kSignals); ++i) {
      if (installed_[i]) ::sigaction(kSignals[i], &earlier_[i], nullptr);
    }
    delete notifier_;
    for (int& fd : signalPipe) {
      if (fd >= 0) ::close(fd);
      fd = -1;
    }
  }

 private:
  void SignalArrived() {
    char bytes[64];
    while (::read(signalPipe[0], bytes, sizeof bytes) > 0) {
    }
    // Signals may come in a row: SIGHUP followed by SIGTERM gives one save and one quit.
    if (done_) return;
    done_ = true;
    SaveForSessionEnd();
    if (quit_) {
      quit_();
    } else {
      // exit, not quit: quit would ask every window whether it may close.
      QCoreApplication::exit(0);
    }
  }

  std::function<void()> quit_;
  QSocketNotifier* notifier_ = nullptr;
  struct sigaction earlier_[std::size(kSignals)]{};
  bool installed_[std::size(kSignals)] = {};
  bool done_ = false;
};

}  // namespace

void SaveForSessionEnd() {
  if (IsTranslatorMode(WorkingMode)) {
    // Without a main form this branch stores nothing, the mode settings included.
    if (!frmMain) return;
    frmMain->Closing = true;
    frmMain->StoreTempDocuments();
    SaveModeSettings();
  } else {
    Settings().SaveDictionaryWindowSettings();
  }
}

std::unique_ptr<QObject> InstallSessionEndHandlers(std::function<void()> Quit) {
  return std::make_unique<TSessionEnd>(std::move(Quit));
}

}  // namespace zendra
