#include "options_fixture.h"

#include <QApplication>
#include <QTimer>
#include <cstdlib>

#include "configuration/settings.h"
#include "dictionaries/dictionary_set.h"
#include "foundation/product_identity.h"
#include "foundation/registry_store.h"
#include "foundation/ui/tests/qt_application.h"
#include "foundation/ui_texts.h"

namespace zendra::testing {

void OptionsTest::SetUp() {
  TestApplication();
  SetAppId(15, 3, 0, 6);
  UseInMemoryRegistry();
  setenv("XDG_DATA_HOME", (Home / "data").c_str(), 1);
  setenv("XDG_CONFIG_HOME", (Home / "config").c_str(), 1);
  Dictionaries().ProgramFolder = ProgramFolder.path().string() + "/";
  TTransUstawienia& settings = Settings();
  settings.WindowHooks = {};
  settings.WindowHooks.Ask = [this](std::u16string_view Text, int, int) {
    Asked.emplace_back(Text);
    return 6;
  };
}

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
  ProfileEditor = std::make_unique<TfrmDodajProfil>();
  frmDodajProfil = ProfileEditor.get();
  Reload();
}

void OptionsTest::Reload() { Settings().LoadTranslatorSettings(true); }

void OptionsTest::WhenModal(std::function<void(QWidget* Dialog)> Action) {
  QTimer::singleShot(0, [Action] {
    QWidget* dialog = QApplication::activeModalWidget();
    ASSERT_NE(dialog, nullptr);
    Action(dialog);
  });
}

int OptionsTest::TimesAsked(int Id) const {
  const std::u16string text = GetUiTextW(Settings().JezykInterfejsu, Id);
  int count = 0;
  for (const std::u16string& asked : Asked) count += asked == text ? 1 : 0;
  return count;
}

}  // namespace zendra::testing
