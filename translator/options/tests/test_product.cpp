/*
 * Puts the process-wide objects that window tests rely on into a known state and counts the
 * questions that come up. PrepareTestProduct replaces the settings' hooks with one that records
 * each text.
 */
#include "test_product.h"

#include <cstdlib>

#include "configuration/settings.h"
#include "dictionaries/dictionary_set.h"
#include "foundation/product_identity.h"
#include "foundation/registry_store.h"
#include "foundation/ui/tests/qt_application.h"
#include "foundation/ui_texts.h"

namespace zendra::testing {

void PrepareTestProduct(const TempFolder& Home, const TempFolder& ProgramFolder,
                        std::vector<std::u16string>& Asked, const int& Answer) {
  TestApplication();
  SetAppId(15, 3, 0, 6);
  UseInMemoryRegistry();
  setenv("XDG_DATA_HOME", (Home / "data").c_str(), 1);
  setenv("XDG_CONFIG_HOME", (Home / "config").c_str(), 1);
  Dictionaries().ProgramFolder = ProgramFolder.path().string() + "/";
  TTransUstawienia& settings = Settings();
  settings.WindowHooks = {};
  // The hook keeps references to Asked and Answer, so both must outlive its use. A test may change
  // Answer between two questions.
  settings.WindowHooks.Ask = [&Asked, &Answer](std::u16string_view Text, int, int) {
    Asked.emplace_back(Text);
    return Answer;
  };
}

int CountAsked(const std::vector<std::u16string>& Asked, int Id) {
  const std::u16string text = GetUiTextW(Settings().JezykInterfejsu, Id);
  int count = 0;
  for (const std::u16string& asked : Asked) count += asked == text ? 1 : 0;
  return count;
}

}  // namespace zendra::testing
