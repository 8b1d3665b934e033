/*
 * Copies the option values and works out the active domains once, at the moment of the call.
 */
#include "configuration/translation_snapshot.h"

#include "configuration/settings.h"

namespace zendra {

TTranslationSnapshot TakeTranslationSnapshot(const TTransUstawienia& Settings) {
  TTranslationSnapshot snapshot;
  // Assigns the base part alone, so ActiveDomains needs its own step.
  static_cast<TSettingValues&>(snapshot) = Settings;
  snapshot.ActiveDomains = Settings.Profiles.GetActiveDomains();
  return snapshot;
}

TTranslationSnapshot TakeTranslationSnapshot() { return TakeTranslationSnapshot(Settings()); }

}  // namespace zendra
