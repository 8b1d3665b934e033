/*
 * Lists the desktop's windows by asking the X root window for the window manager's client list,
 * then reading each window's title and class. Without a display or such a list the result is
 * empty. The display connection lasts for one call, and the buffers Xlib returns are freed here.
 */
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include "addins/comm/top_windows.h"

namespace zendra {

namespace {

// A property of a window as bytes; empty when it is not there.
std::string ReadProperty(Display* display, Window window, Atom property, Atom type) {
  Atom actualType = None;
  int format = 0;
  unsigned long count = 0;
  unsigned long after = 0;
  unsigned char* data = nullptr;
  std::string value;
  // The length is in 32-bit units, so at most 4096 bytes are read and a longer value is cut.
  if (XGetWindowProperty(display, window, property, 0, 1024, False, type, &actualType, &format,
                         &count, &after, &data) == Success &&
      data != nullptr) {
    if (format == 8) value.assign(reinterpret_cast<const char*>(data), count);
    XFree(data);
  }
  return value;
}

}  // namespace

std::vector<TTopWindow> DesktopTopWindows() {
  std::vector<TTopWindow> windows;
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) return windows;
  const Window root = DefaultRootWindow(display);
  // True means the atom is not created; None then says that no client list can exist.
  const Atom clientList = XInternAtom(display, "_NET_CLIENT_LIST", True);
  Atom actualType = None;
  int format = 0;
  unsigned long count = 0;
  unsigned long after = 0;
  unsigned char* data = nullptr;
  if (clientList != None &&
      XGetWindowProperty(display, root, clientList, 0, 65536, False, XA_WINDOW, &actualType,
                         &format, &count, &after, &data) == Success &&
      data != nullptr) {
    const Atom wmName = XInternAtom(display, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    // Xlib returns format 32 items as an array of long, even where long has 64 bits, so they can
    // be read as Window values.
    const auto* ids = reinterpret_cast<const Window*>(data);
    for (unsigned long i = 0; format == 32 && i < count; ++i) {
      TTopWindow window;
      window.Handle = ids[i];
      window.Caption = ReadProperty(display, ids[i], wmName, utf8);
      // Windows that set no UTF-8 title may still have the older WM_NAME.
      if (window.Caption.empty()) window.Caption = ReadProperty(display, ids[i], XA_WM_NAME, XA_STRING);
      XClassHint hint{};
      if (XGetClassHint(display, ids[i], &hint) != 0) {
        if (hint.res_class != nullptr) window.ClassName = hint.res_class;
        XFree(hint.res_name);
        XFree(hint.res_class);
      }
      windows.push_back(std::move(window));
    }
    XFree(data);
  }
  XCloseDisplay(display);
  return windows;
}

}  // namespace zendra
