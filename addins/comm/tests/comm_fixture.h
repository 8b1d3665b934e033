// The controller as a host process has it, for the tests: product 15 over an
// in-memory registry, the user's folders and an empty program folder below
// test folders, the stub engine, and windows that record what they were
// asked to show.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "addins/comm/velmor_comm_control.h"
#include "foundation/tests/temp_folder.h"
#include "stub_engine.h"

namespace zendra::commtest {

class TRecordingWindows : public TCommWindows {
 public:
  // "show 134 k3", "hide", "range 0 100", "pos 3", "message Init: ...",
  // "button on"/"button off"; shown texts by their interface-text number
  // when they are one of 134, 143.
  std::vector<std::string> Events;
  std::function<void()> Button;
  // Runs inside SetProgressPosition, on the host's thread.
  std::function<void(int Position)> OnPosition;
  // Runs as each wait of a translation begins, on the host's thread.
  std::function<void()> OnWait;

  void Show(std::u16string_view Text, int Kind, int Alignment, bool WithProgress) override;
  void Hide() override { Events.push_back("hide"); }
  void SetButtonHandler(std::function<void()> Handler) override;
  void SetProgressRange(int Min, int Max) override;
  void SetProgressPosition(int Position) override;
  void ShowMessage(std::u16string_view Text) override;
  void ProcessMessages() override {}
  void Wait(TInterfaceCalls& Calls, const std::function<bool()>& Done) override {
    if (OnWait) OnWait();
    TCommWindows::Wait(Calls, Done);
  }

  int Count(const std::string& Event) const;
};

class ControlTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  testing::TempFolder Home;
  testing::TempFolder ProgramFolder;
  enginestub::TStubEngine Engine{{{"a", "A"}, {"b", "B"}, {"x", "X"}, {"y", "Y"}}};
  TRecordingWindows* Windows = nullptr;  // owned by Control
  std::unique_ptr<TVelmorCommControl> Control;
};

}  // namespace zendra::commtest
