// The foundation's way of telling the user something (a plain message box in
// the windows), and of noting what the user need not be asked about (a
// damaged stored value that was passed over). A window layer sets the hooks;
// without one the text goes to standard error as one line of UTF-8.
#pragma once

#include <functional>
#include <string_view>

namespace zendra {

// Receives engine text (Windows-1250).
using TMessageHook = std::function<void(std::string_view text)>;

// An empty hook restores the default. Safe from any thread.
void SetMessageHook(TMessageHook hook);
void ShowMessage(std::string_view text);

// Receives one line of UTF-8 (file paths are UTF-8 already), without a line
// break.
using TLogHook = std::function<void(std::string_view line)>;

// An empty hook restores the default. LogLine is safe from any thread; lines
// of several threads never mix on standard error.
void SetLogHook(TLogHook hook);
void LogLine(std::string_view line);

}  // namespace zendra
