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

TModeSettingsStorage& ModeSettingsStorage() {
  static TModeSettingsStorage storage;
  return storage;
}

void LoadModeSettings() {
  const TModeSettingsStorage& storage = ModeSettingsStorage();
  const auto& load =
      IsTranslatorMode(WorkingMode) ? storage.LoadTranslator : storage.LoadDictionaryWindow;
  if (!load) return;
  try {
    load(true);
  } catch (const std::bad_alloc&) {
    Report(kOutOfMemory);
  } catch (const std::exception&) {
    Report(kUnknownError);
  }
}

bool SaveModeSettings() {
  const TModeSettingsStorage& storage = ModeSettingsStorage();
  return !storage.SaveTranslator || storage.SaveTranslator();
}

}  // namespace zendra
