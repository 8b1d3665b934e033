/*
 * Prepares the settings and dialogs for each window test and takes them down again. StartMode may
 * be called repeatedly in one test: it drops the old dialogs, sets the mode and makes new ones
 * before the settings are loaded.
 */
#include "options_fixture.h"

#include <QApplication>
#include <QTimer>

#include "configuration/settings.h"
#include "foundation/product_identity.h"
#include "translator/options/option_frames.h"
#include "test_product.h"

namespace zendra::testing {

void OptionsTest::SetUp() { PrepareTestProduct(Home, ProgramFolder, Asked, Answer); }

void OptionsTest::TearDown() {
  Dialog.reset();
  ProfileEditor.reset();
  TTransUstawienia& settings = Settings();
  settings.EnableHotKey(false);
  settings.HotKeys = nullptr;
  settings.WindowHooks = {};
  SetWorkingMode(EngPol);
}

void OptionsTest::StartMode(TWorkingMode Mode) {
  TTransUstawienia& settings = Settings();
  Dialog.reset();
  ProfileEditor.reset();
  SetWorkingMode(Mode);
  settings.Profiles.Clear();
  settings.HotKeys = HotKeys;
  settings.InitDefaults({});
  Dialog = std::make_unique<TfrmOpcjeTrans>();
  frmOpcjeTrans = Dialog.get();
  // The frames go in before the load below, so they are there when its handlers run.
  if (WithFrames) InstallOptionFrames(*Dialog);
  ProfileEditor = std::make_unique<TfrmDodajProfil>();
  frmDodajProfil = ProfileEditor.get();
  settings.LoadTranslatorSettings(true);
}

void OptionsTest::WhenModal(std::function<void(QWidget* Dialog)> Action) {
  // The timer fires once an event loop runs, so call this before the call that opens the dialog
  // and blocks.
  QTimer::singleShot(0, [Action] {
    QWidget* dialog = QApplication::activeModalWidget();
    ASSERT_NE(dialog, nullptr);
    Action(dialog);
  });
}

int OptionsTest::TimesAsked(int Id) const { return CountAsked(Asked, Id); }

}  // namespace zendra::testing
