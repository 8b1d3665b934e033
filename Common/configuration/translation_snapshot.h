// TTranslationSnapshot: the settings as a translation sees them.
//
// A translation thread must not read the settings object, which the interface
// thread may change at any moment (the options dialog, a window handler). So
// when a translation starts, the interface thread takes a snapshot and hands
// it to the thread; the utterance model and the analysers read only that. It
// is a plain value: copy it freely, keep it for the whole run; later changes
// of the settings do not reach it.
//
// It holds every option value, under the same names as the settings object
// (snapshot.TrybPracy, snapshot.ZaimekYou, snapshot.DrugieZnaczenie ...; see
// setting_values.h), and the active domains of the text profiles at that
// moment: the domain codes of the selected profiles with the codes they
// contain, {0} (the general domain) when none is selected.
//
//   const TTranslationSnapshot options = TakeTranslationSnapshot();  // interface thread
//   std::jthread worker([options] { Translate(text, options); });
#pragma once

#include "configuration/setting_values.h"
#include "configuration/text_profiles.h"

namespace zendra {

class TTransUstawienia;

struct TTranslationSnapshot : TSettingValues {
  TDomainSet ActiveDomains;
};

// Interface thread only.
TTranslationSnapshot TakeTranslationSnapshot(const TTransUstawienia& Settings);
TTranslationSnapshot TakeTranslationSnapshot();  // of Settings()

}  // namespace zendra
