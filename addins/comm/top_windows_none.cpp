#include "addins/comm/top_windows.h"

namespace zendra {

// No desktop whose windows can be listed.
std::vector<TTopWindow> DesktopTopWindows() { return {}; }

}  // namespace zendra
