// The options dialog and the profile editor as the program makes them, for
// window tests: product 15 over an in-memory registry, the settings of a
// working mode loaded as at start-up (defaults, then the mode's load, which
// calls the dialogs' handlers), a pretend desktop's hot keys, and questions
// answered by the test.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/hot_keys.h"
#include "foundation/lang_types.h"
#include "foundation/tests/temp_folder.h"
#include "translator/options/options_dialog.h"
#include "translator/options/profile_editor.h"

class QWidget;

namespace zendra::testing {

class OptionsTest : public ::testing::Test {
 public:
  // Runs Action on the modal dialog once the next modal loop is running.
  static void WhenModal(std::function<void(QWidget* Dialog)> Action);

 protected:
  void SetUp() override;
  void TearDown() override;

  // Settings of the mode as the start-up leaves them, with the two dialogs
  // made before the load as the form table makes them.
  void StartMode(TWorkingMode Mode);

  // The number of questions asked with interface text Id so far.
  int TimesAsked(int Id) const;

  // StartMode puts the keyboard, speech and grammar frames in the dialog.
  bool WithFrames = false;
  std::vector<std::u16string> Asked;
  int Answer = 6;
  std::shared_ptr<TMemoryHotKeys> HotKeys = std::make_shared<TMemoryHotKeys>();
  std::unique_ptr<TfrmOpcjeTrans> Dialog;
  std::unique_ptr<TfrmDodajProfil> ProfileEditor;
  TempFolder Home;
  TempFolder ProgramFolder;
};

}  // namespace zendra::testing
