#include "translator/settings_storage.h"

#include <exception>
#include <new>
#include <optional>

#include "configuration/settings.h"
#include "foundation/product_identity.h"
#include "foundation/registry_store.h"
#include "foundation/ui_texts.h"
#include "translator/startup_checks.h"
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
  // A damaged settings file is moved aside before anything reads it: the
  // load then writes the values in use into a sound file, and every later
  // change is kept.
  std::optional<TDamagedRegistryFile> damaged;
  try {
    damaged = SetAsideDamagedUserRegistry();
  } catch (const ERegistryException&) {
  }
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
  if (damaged) settings.Ask(DamagedSettingsText(settings.JezykInterfejsu, *damaged), 0, 2);
}

bool SaveModeSettings() { return Settings().SaveTranslatorSettings(); }

}  // namespace zendra
