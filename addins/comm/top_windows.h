// The search for a top-level window by caption and class, over the list of
// the desktop's top-level windows (on X11 the window manager's client list;
// where none can be read, the list is empty).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace zendra {

using TWindowHandle = std::uintptr_t;

struct TTopWindow {
  TWindowHandle Handle = 0;
  std::string Caption;    // 8-bit text; empty when the window has none
  std::string ClassName;
};

// The desktop's top-level windows, in the order they are enumerated.
using TTopWindowList = std::function<std::vector<TTopWindow>()>;

// The record the enumeration carries.
struct TFindWindowStruct {
  std::string Title;
  std::string ClassName;
  TWindowHandle Found = 0;
};

// One window of the enumeration: false (stop) when it matched and was
// stored. The caption (at most 255 characters read) must contain the title,
// case-sensitive, and a window without caption never matches; a non-empty
// class text must be contained in the class name (at most 255 characters).
bool FindTopWindowEnumProc(const TTopWindow& Window, TFindWindowStruct& Find);

// The first matching window of List; 0 when none.
TWindowHandle FindTopWindow(std::string_view Title, std::string_view ClassName,
                            const TTopWindowList& List);

// The client list of the X display ($DISPLAY); empty without a display.
std::vector<TTopWindow> DesktopTopWindows();

}  // namespace zendra
