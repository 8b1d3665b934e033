// The end of the program that nobody asked for in a window: SIGTERM, SIGHUP
// and the end of the desktop session keep what a normal close keeps.
#pragma once

#include <functional>
#include <memory>

class QObject;

namespace zendra {

// What a normal close keeps, without its questions: the two panes in the
// temporary documents and the settings of the working mode.
void SaveForSessionEnd();

// SIGTERM and SIGHUP: the signal handler only writes a byte into a pipe; the
// event loop reads it, runs SaveForSessionEnd and then Quit (unset: the
// application's event loop ends). The end of the desktop session saves the
// same way. The returned object owns the handlers; destroying it puts the
// earlier handlers back.
std::unique_ptr<QObject> InstallSessionEndHandlers(std::function<void()> Quit = {});

}  // namespace zendra
