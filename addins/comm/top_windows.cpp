/*
 * Finds the first listed window whose caption contains a title and, if one is given, whose class
 * name contains a class text. The search hands windows one by one to the matching function, which
 * records the handle and stops the loop.
 */
#include "addins/comm/top_windows.h"

namespace zendra {

namespace {
// GetWindowTextA and GetClassNameA read into buffers of 256 bytes.
constexpr std::size_t kMaxRead = 255;
}  // namespace

bool FindTopWindowEnumProc(const TTopWindow& Window, TFindWindowStruct& Find) {
  // Text past the 255th character plays no part in the match.
  const std::string caption = Window.Caption.substr(0, kMaxRead);
  if (caption.empty() || caption.find(Find.Title) == std::string::npos) return true;
  if (!Find.ClassName.empty()) {
    const std::string className = Window.ClassName.substr(0, kMaxRead);
    if (className.find(Find.ClassName) == std::string::npos) return true;
  }
  Find.Found = Window.Handle;
  return false;
}

TWindowHandle FindTopWindow(std::string_view Title, std::string_view ClassName,
                            const TTopWindowList& List) {
  TFindWindowStruct find{std::string(Title), std::string(ClassName), 0};
  // A list function that was never set counts as no windows; calling it would throw.
  if (!List) return 0;
  for (const TTopWindow& window : List()) {
    if (!FindTopWindowEnumProc(window, find)) break;
  }
  return find.Found;
}

}  // namespace zendra
