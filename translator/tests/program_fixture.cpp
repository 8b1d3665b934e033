#include "program_fixture.h"

#include <cstdlib>

#include "configuration/settings.h"
#include "dictionaries/dictionary_set.h"
#include "foundation/product_identity.h"
#include "foundation/registry_store.h"
#include "foundation/ui/tests/qt_application.h"
#include "foundation/ui_texts.h"
#include "translator/tray_icon.h"

namespace zendra::testing {

void ProgramTest::SetUp() {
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
    return Answer;
  };
}

void ProgramTest::TearDown() {
  FreeForms();
  SetTrayIconFactory(nullptr);
}

TStartedProgram ProgramTest::Start(const std::vector<std::string>& Arguments) {
  return StartProgram(Arguments);
}

std::filesystem::path ProgramTest::DataFolder() const { return Settings().DataFolder; }

int ProgramTest::TimesAsked(int Id) const {
  const std::u16string text = GetUiTextW(Settings().JezykInterfejsu, Id);
  int count = 0;
  for (const std::u16string& asked : Asked) count += asked == text ? 1 : 0;
  return count;
}

}  // namespace zendra::testing
