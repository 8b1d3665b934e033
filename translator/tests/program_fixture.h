// The program as its start-up makes it, for window tests: product 15, an
// in-memory registry, the per-user data folder and the program folder of
// the dictionaries in fresh temporary folders, and questions answered by the
// test instead of the question dialog.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "foundation/tests/temp_folder.h"
#include "translator/startup.h"
#include "translator/synchronize_qt.h"

class QWidget;

namespace zendra::testing {

// Runs Action on the modal dialog once the event loop that shows it runs.
void WhenModal(std::function<void(QWidget*)> Action);

// Shows Window and waits until it is the active window, asking again while
// another window holds the activation (a window shown meanwhile takes it);
// false after a deadline generous for a loaded machine.
[[nodiscard]] bool ShowActive(QWidget& Window);

class ProgramTest : public ::testing::Test {
 protected:
  // As in the program: a job's window steps, its end among them, run on
  // this thread, never on the job's own.
  const TQtInterfaceCalls InterfaceCalls;

  void SetUp() override;
  void TearDown() override;

  // StartProgram with the arguments.
  TStartedProgram Start(const std::vector<std::string>& Arguments = {});
  // The per-user data folder of the settings, with its trailing separator.
  std::filesystem::path DataFolder() const;
  // The number of questions asked with interface text Id so far.
  int TimesAsked(int Id) const;

  // Every question's text, in order, and the answer given to each.
  std::vector<std::u16string> Asked;
  int Answer = 6;

  TempFolder Home;
  TempFolder ProgramFolder;
};

}  // namespace zendra::testing
