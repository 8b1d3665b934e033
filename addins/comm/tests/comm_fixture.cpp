/*
 * Turns window requests into lines of text that tests compare, and builds the controller around
 * that recorder. SetUp first points the registry, data and program folders at in-memory or
 * temporary places, then hands the recorder to a new controller.
 */
#include "comm_fixture.h"

#include <cstdlib>

#include "configuration/settings.h"
#include "dictionaries/dictionary_set.h"
#include "foundation/product_identity.h"
#include "foundation/registry_store.h"
#include "foundation/ui_texts.h"
#include "foundation/utf8.h"

namespace zendra::commtest {

void TRecordingWindows::Show(std::u16string_view Text, int Kind, int Alignment, bool WithProgress) {
  std::string name = WideToUtf8(Text);
  // Known texts are logged by number, so an expected line such as "show 143 k4 a2 bar" holds in
  // whichever interface language is set.
  for (int id : {134, 143}) {
    if (Text == GetUiTextW(Settings().JezykInterfejsu, id)) name = std::to_string(id);
  }
  Events.push_back("show " + name + " k" + std::to_string(Kind) + " a" +
                   std::to_string(Alignment) + (WithProgress ? " bar" : ""));
}

void TRecordingWindows::SetButtonHandler(std::function<void()> Handler) {
  Button = std::move(Handler);
  Events.push_back(Button ? "button on" : "button off");
}

void TRecordingWindows::SetProgressRange(int Min, int Max) {
  Events.push_back("range " + std::to_string(Min) + " " + std::to_string(Max));
}

// The event is recorded before the hook runs, so whatever the hook triggers is listed after its
// position.
void TRecordingWindows::SetProgressPosition(int Position) {
  Events.push_back("pos " + std::to_string(Position));
  if (OnPosition) OnPosition(Position);
}

void TRecordingWindows::ShowMessage(std::u16string_view Text) {
  Events.push_back("message " + WideToUtf8(Text));
}

int TRecordingWindows::Count(const std::string& Event) const {
  int count = 0;
  for (const std::string& e : Events) count += e == Event ? 1 : 0;
  return count;
}

void ControlTest::SetUp() {
  SetAppId(15, 3, 0, 1);
  UseInMemoryRegistry();
  setenv("XDG_DATA_HOME", (Home / "data").c_str(), 1);
  setenv("XDG_CONFIG_HOME", (Home / "config").c_str(), 1);
  Dictionaries().ProgramFolder = ProgramFolder.path().string() + "/";
  Settings().WindowHooks = {};
  auto windows = std::make_unique<TRecordingWindows>();
  // Taken before the move: the controller owns the recorder, and this pointer dangles once
  // TearDown has reset Control.
  Windows = windows.get();
  Control = std::make_unique<TVelmorCommControl>(std::move(windows));
  Control->TopWindows = [] { return std::vector<TTopWindow>{}; };
}

void ControlTest::TearDown() { Control.reset(); }

}  // namespace zendra::commtest
