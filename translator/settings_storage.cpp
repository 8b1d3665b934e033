#include "translator/settings_storage.h"

#include <exception>
#include <new>

#include "configuration/settings.h"
#include "foundation/product_identity.h"
#include "foundation/ui_texts.h"
#include "translator/working_modes.h"

namespace zendra {

namespace {

constexpr int kOutOfMemory = 128;
constexpr int kUnknownError = 129;

void Report(int Text) {
  TTransUstawienia& settings = Settings();
  settings.Ask(GetUiTextW(settings.JezykInterfejsu, Text), 0, 2);
}

}  // namespace

void LoadModeSettings() {
  TTransUstawienia& settings = Settings();
  try {
    if (IsTranslatorMode(WorkingMode)) {
      settings.LoadTranslatorSettings(true);
    } else {
      settings.LoadDictionaryWindowSettings(true);
    }
  } catch (const std::bad_alloc&) {
    Report(kOutOfMemory);
  } catch (const std::exception&) {
    Report(kUnknownError);
  }
}

bool SaveModeSettings() { return Settings().SaveTranslatorSettings(); }

}  // namespace zendra
