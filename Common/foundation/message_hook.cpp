#include "foundation/message_hook.h"

#include <iostream>
#include <mutex>
#include <string>
#include <utility>

#include "foundation/code_pages.h"
#include "foundation/utf8.h"

namespace zendra {
namespace {

std::mutex& HookLock() {
  static std::mutex lock;
  return lock;
}

TMessageHook& Hook() {
  static TMessageHook hook;
  return hook;
}

TLogHook& LogHook() {
  static TLogHook hook;
  return hook;
}

}  // namespace

void SetMessageHook(TMessageHook hook) {
  std::lock_guard<std::mutex> guard(HookLock());
  Hook() = std::move(hook);
}

void ShowMessage(std::string_view text) {
  TMessageHook hook;
  {
    std::lock_guard<std::mutex> guard(HookLock());
    hook = Hook();
  }
  if (hook) {
    hook(text);
  } else {
    // Plain text, not the window form: the marks stay ASCII.
    std::u16string wide = AnsiToWideLang(text, 0, true);
    for (char16_t& c : wide) {
      if (c == 0x2032) c = u'\'';
      if (c == 0x2038) c = u'^';
      if (c == 0x2035) c = u'`';
    }
    std::cerr << WideToUtf8(wide) << '\n';
  }
}

void SetLogHook(TLogHook hook) {
  std::lock_guard<std::mutex> guard(HookLock());
  LogHook() = std::move(hook);
}

void LogLine(std::string_view line) {
  std::unique_lock<std::mutex> guard(HookLock());
  if (TLogHook hook = LogHook()) {
    guard.unlock();
    hook(line);
    return;
  }
  // Under the lock, so that the line reaches the stream in one piece.
  std::cerr << line << '\n';
}

}  // namespace zendra
