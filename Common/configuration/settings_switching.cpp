// The interface language, the switch between the two directions, and the
// current user dictionary: its switching, its reload after another program
// of the suite changed it, and the broadcast that tells the others.
#include <string>

#include "configuration/language_fonts.h"
#include "configuration/settings.h"
#include "dictionaries/dictionary_files.h"
#include "dictionaries/dictionary_set.h"
#include "foundation/message_hook.h"
#include "foundation/product_identity.h"
#include "foundation/window_broadcast.h"

namespace zendra {
namespace {

bool IsDictionaryMode(TWorkingMode mode) { return mode == SlZewEngPol || mode == SlZewPolEng; }

// An odd mode pairs with the next, an even one with the previous.
TWorkingMode OtherDirection(TWorkingMode mode) {
  return static_cast<TWorkingMode>(mode % 2 == 1 ? mode + 1 : mode - 1);
}

}  // namespace

void TTransUstawienia::ApplyInterfaceLanguage() {
  if (WindowHooks.SetScreenFonts) {
    TFont screen;
    CopyFontSettings(screen, CzcionkaInterfejsu, JezykInterfejsu,
                     kFontFace | kFontSize | kFontCharset);
    WindowHooks.SetScreenFonts(screen);
  }
  LoadInterfaceTexts();
  NameProfiles();
  NameFileFormats();
  NameTranslationModes();
  CallHandlers(InterfaceHandlers);
}

void TTransUstawienia::SetInterfaceLanguage(std::uint8_t Lang) {
  InterfaceLanguageChangePending = false;
  if (Lang == JezykInterfejsu) return;
  JezykInterfejsu = Lang;
  InterfaceLang = Lang;
  LabelLang = Lang;
  ApplyInterfaceLanguage();
}

void TTransUstawienia::SetSimilarLetters(bool Value) {
  if (Value == LiteryPodobne) return;
  LiteryPodobne = Value;
  ApplyInterfaceLanguage();
}

void TTransUstawienia::SwitchDirection() {
  DirectionChangePending = false;
  SaveTranslatorSettings();
  SetWorkingMode(OtherDirection(WorkingMode));
  LoadTranslatorSettings(false);
  BothDirectionsLoaded = true;
}

void TTransUstawienia::SwitchDictionaryDirection() {
  DirectionChangePending = false;
  SaveDictionaryWindowSettings();
  SetWorkingMode(OtherDirection(WorkingMode));
  LoadDictionaryWindowSettings(false);
  BothDirectionsLoaded = true;
}

std::string TTransUstawienia::GetUserDictionaryPath() const {
  const TWorkingMode mode = WorkingMode;
  if (IsDictionaryMode(mode)) {
    const TWorkingMode owner = SlownikTranslatora ? static_cast<TWorkingMode>(mode - 4) : mode;
    return DataFolder + std::string(UserDictFiles(AppId, owner));
  }
  if (const TSlownikUzytkownika* current = UserDictionaries.Get(UserDictionaries.Current)) {
    return current->Path;
  }
  return DataFolder + std::string(UserDictFiles(AppId, mode));
}

bool TTransUstawienia::SaveCurrentUserDictionary() {
  // The lines belong to the file they came from, whatever the settings name
  // as current by now; before the first load there is nothing to save.
  const std::string loaded = Dictionaries().LoadedUserDictionary();
  if (loaded.empty()) return true;
  return ReportSaveProblems(SaveUserDictionary(loaded));
}

void TTransUstawienia::SelectUserDictionary(int Index, bool Force, bool SaveCurrent) {
  if (!Force && Index == UserDictionaries.Current) return;
  CallHandlers(UserDictClosingHandlers);
  if (SaveCurrent) SaveCurrentUserDictionary();
  UserDictionaries.Current = Index;
  LoadCurrentUserDictionary();
  CallHandlers(UserDictOpenedHandlers);
}

void TTransUstawienia::SetTranslatorDictionary(bool Value) {
  if (Value == SlownikTranslatora) return;
  CallHandlers(UserDictClosingHandlers);
  SaveCurrentUserDictionary();
  SlownikTranslatora = Value;
  LoadCurrentUserDictionary();
  CallHandlers(UserDictOpenedHandlers);
}

void TTransUstawienia::HandleUserDictChanged(int Product, int Mode, int /*Data*/) {
  const TWorkingMode mode = WorkingMode;
  const bool listening = mode == EngPol || mode == PolEng || IsDictionaryMode(mode);
  if (Product != AppId || Mode % 2 != mode % 2 || !listening) return;
  if (OwnBroadcastPending) {
    OwnBroadcastPending = false;
    return;
  }
  LoadCurrentUserDictionary();
  Fire(OnUserDictReloaded);
}

bool TTransUstawienia::BroadcastUserDictChange(unsigned Msg) {
  const std::shared_ptr<TWindowBroadcast> broadcast = GetWindowBroadcast();
  // A dictionary that could not be saved is not announced: the others would
  // reload the file as it was.
  if (!ReportSaveProblems(SaveUserDictionary(GetUserDictionaryPath()))) return false;
  // Without a broadcast nothing comes back, and a pending mark would swallow
  // the next message of another program.
  if (broadcast) {
    OwnBroadcastPending = true;
    broadcast->Post({Msg, static_cast<std::uint16_t>(AppId),
                     static_cast<std::uint16_t>(WorkingMode.load()), UserDictionaries.Current});
  }
  return true;
}

void TTransUstawienia::ListenForUserDictMessages(TWindowBroadcast& Broadcast) {
  for (unsigned msg : {MsgTransDodajDoSU, MsgTransUsunZSU}) {
    Broadcast.Listen(msg, [this](const TBroadcastMessage& m) {
      HandleUserDictChanged(m.Product, m.Mode, m.Data);
    });
  }
}

}  // namespace zendra
