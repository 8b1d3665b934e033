// The start-up of the program: the working mode from the command line, the
// settings' defaults, every window in a fixed order, the splash window while
// the settings and dictionaries of the mode load, then the message loop
// until the main form closes.
#pragma once

#include <QWidget>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/lang_types.h"

namespace zendra {
class THotKeys;
class TWindowBroadcast;
}

namespace zendra {

// One window of the program. Create makes it and sets its form variable; a
// window that its own module keeps (the question dialog) comes back null
// after it was made, every other is kept by the start-up until FreeForms.
struct TFormRow {
  std::string_view Name;
  std::function<std::unique_ptr<QWidget>()> Create;
};

// The windows in their order of creation in the translator modes.
std::span<const TFormRow> FormTable();
// The order for a working mode: in the dictionary modes the dictionary
// window comes before the main window.
std::vector<std::string_view> FormCreationOrder(TWorkingMode Mode);

struct TStartedProgram {
  QWidget* MainForm = nullptr;  // the first window made
  bool ShowMainForm = true;     // false when started hidden
};

// Everything before the message loop, the application object and the
// settings' window hooks being there already: the working mode, the
// settings' defaults, the windows, the splash window (unless started
// hidden), the settings and dictionaries of the mode. Arguments are the
// command line without the program's name. The product identity must be set.
TStartedProgram StartProgram(const std::vector<std::string>& Arguments);

// The desktop's hot keys for the settings, before StartProgram registers the
// stored one; a press reaches the main window's HotKeyPressed. Null: none,
// every registration fails.
void InstallHotKeys(std::shared_ptr<THotKeys> HotKeys);

// The hot keys of the X display where one can be opened, installed as by
// InstallHotKeys, their presses read whenever the display's connection is
// readable: the watch of that connection, to be kept while the program runs.
// Null, with nothing installed, without a display.
std::unique_ptr<QObject> InstallDisplayHotKeys();

// The broadcast between the programs of the suite, and its one subscriber in
// this process: the settings, which reload the user dictionary once per
// message of another program. Null: nothing is sent.
void InstallBroadcast(std::shared_ptr<TWindowBroadcast> Broadcast);

// Frees the windows StartProgram made, last made first.
void FreeForms();

// The analysers of both source languages, registered by explicit calls: a
// self-registering object in a static library would be dropped by the
// linker.
void RegisterAnalysers();

// The program: identity, application, the workers' synchronous call, the
// analysers, StartProgram, the message loop.
int RunProgram(int argc, char** argv);

}  // namespace zendra
