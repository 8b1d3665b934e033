/*
 * Keeps one window factory behind a mutex and makes the controller's windows with it, falling back
 * to windows that log messages as UTF-8.
 */
#include "addins/comm/comm_windows.h"

#include <mutex>

#include "foundation/message_hook.h"
#include "foundation/utf8.h"

namespace zendra {

void TLogCommWindows::ShowMessage(std::u16string_view Text) { LogLine(WideToUtf8(Text)); }

namespace {

std::mutex factoryLock;
TCommWindowsFactory& Factory() {
  static TCommWindowsFactory factory;
  return factory;
}

}  // namespace

void SetCommWindowsFactory(TCommWindowsFactory NewFactory) {
  std::lock_guard lock(factoryLock);
  Factory() = std::move(NewFactory);
}

std::unique_ptr<TCommWindows> MakeCommWindows() {
  TCommWindowsFactory factory;
  {
    // Copied under the lock and called outside it, so a factory may itself call
    // SetCommWindowsFactory.
    std::lock_guard lock(factoryLock);
    factory = Factory();
  }
  if (factory) {
    if (auto windows = factory()) return windows;
  }
  return std::make_unique<TLogCommWindows>();
}

}  // namespace zendra
