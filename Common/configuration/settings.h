// TTransUstawienia: the one settings object of the process, with every
// preference of the translator and the dictionary window, the interface texts
// in the current interface language, the two open documents, the keyboard-map
// lines, the offered translation modes, the text profiles, the file formats,
// the user-dictionary list, and the events and handler lists through which
// windows hear of changes.
//
// Threads: the object belongs to the interface thread, which alone reads and
// writes it. A translation thread reads a snapshot taken when it starts
// (translation_snapshot.h), never the object.
//
// Life: Settings() makes the object on first use, before any window exists,
// in the state of its constructor (every option at its row default); the
// program's start-up then calls InitDefaults once, and the load of the
// working mode's settings overwrites the options with the stored values.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "configuration/file_formats.h"
#include "configuration/interface_texts.h"
#include "configuration/setting_values.h"
#include "configuration/text_profiles.h"
#include "configuration/translation_modes.h"
#include "dictionaries/dictionary_set.h"
#include "dictionaries/user_dictionaries.h"
#include "foundation/autostart.h"
#include "foundation/hot_keys.h"
#include "foundation/keyboard_modifiers.h"
#include "foundation/lang_types.h"

namespace zendra {

class TRegistry;
class TTransUstawienia;
class TWindowBroadcast;

// One open document: 0 the source pane, 1 the target pane.
struct TOkno {
  bool Modified = false;  // changed since last saved
  bool HasFile = false;   // loaded from or saved to a file of the user's
  std::string FileName;   // without folder
  TLangIndex Lang = 0;    // the pane's language
  int Format = 2;         // the file-format kind; 2 rich text
};

// Suffixes of target-document names by TLangIndex.
inline constexpr std::array<std::string_view, 8> DefaultNameSuffixes = {
    "_pl", "_en", "_fr", "_de", "_it", "_es", "_ru", "_hu",
};

// A method without arguments bound to a window; called in registration order.
using TObjProc = std::function<void()>;

// A handler list. Add appends (no test for duplicates) and gives the id by
// which a window that goes away removes its handler again. Call runs the
// handlers in order of registration; one that throws stops the rest, and the
// exception goes to the caller. A handler removed while the list is called is
// not called any more; one added meanwhile waits for the next call.
class TObjProcArray {
 public:
  using TId = std::uint64_t;

  TId Add(TObjProc Handler);
  // False for an id that is not (or no longer) in the list.
  bool Remove(TId Id);
  void Call() const;
  std::size_t Size() const { return entries_.size(); }

 private:
  std::vector<std::pair<TId, TObjProc>> entries_;
  TId next_ = 1;
};
using THandlerId = TObjProcArray::TId;
// A change event, with the settings object as sender; unassigned is skipped.
using TSettingsEvent = std::function<void(TTransUstawienia& Sender)>;

// What the settings ask of the windows. The window layer fills these in at
// start-up; unset, each does the harmless thing said beside it, which is
// what a library without windows (the add-ins) wants.
struct TSettingsWindowHooks {
  // The application's title (engine text) and the icon resource of the
  // working mode (ModeIconNames). Unset: nothing.
  std::function<void(const std::string& Title, std::string_view IconName)> SetTitleAndIcon;
  // Whether the face has the named character set ("RUSSIAN_CHARSET"). Unset:
  // false, so the default faces stay.
  std::function<bool(std::string_view Face, std::string_view CharsetName)> FontSupportsCharset;
  // The interface font for the hints, icon captions and menus of the screen.
  // Unset: nothing.
  std::function<void(const TFont& Font)> SetScreenFonts;
  // The question dialog: the text, the kind (0 OK, 1 yes/no, 2 yes/no/cancel,
  // 3 a wait notice, 4 a notice with an abort button) and the alignment (0
  // left, 1 right, 2 centred); the button pressed (6 yes/OK, 7 no, 2 cancel;
  // 0 for kinds 3 and 4). Unset: the text goes to the log, and the answer is
  // 6 for kind 0, 0 for kinds 3 and 4, 2 otherwise.
  std::function<int(std::u16string_view Text, int Kind, int Alignment)> Ask;
};

class TTransUstawienia : public TSettingValues {
 public:
  TTransUstawienia();
  // Switches the hot key off.
  ~TTransUstawienia();
  TTransUstawienia(const TTransUstawienia&) = delete;
  TTransUstawienia& operator=(const TTransUstawienia&) = delete;

  // --- Start-up ---
  // The start-up set-up, once, before the first load of the working mode's
  // settings. Arguments are the program's command-line arguments without
  // the program's name ("/m" as the first or second starts a dictionary
  // mode hidden).
  void InitDefaults(const std::vector<std::string>& Arguments);
  // Resets document 0 or 1; any other value resets both, 0 first.
  void NewDocument(int Side);

  // A stored interface language as it is taken: one that is neither the
  // source nor the target language (or outside 0..7) gives
  // FirstInterfaceLang.
  static std::uint8_t ValidInterfaceLanguage(std::int32_t Stored);
  // "JezykInterfejsu" of the product key, under the current user, else under
  // the local machine; none when neither holds it (a value of another type
  // counts as none, with a log line).
  static std::optional<std::int32_t> ReadProductInterfaceLanguage();

  // --- Interface language ---
  // Texts and TextsW in JezykInterfejsu.
  void LoadInterfaceTexts();
  // Adds the product's missing default profiles, then names every profile of
  // a code 0..71 by its interface text, without the hot-key marks.
  void NameProfiles();
  // Descriptions of the open and save formats by kind in JezykInterfejsu.
  void NameFileFormats();
  // Names of the offered translation modes in JezykInterfejsu.
  void NameTranslationModes();

  // --- Profiles and formats ---
  // After each load of the profiles: the first profiles take the product's
  // default codes (containing their own code), and every profile of a linked
  // domain takes the link's codes.
  void ApplyProfileDomainLinks();
  // OpenFormats and SaveFormats of the product's kinds, not yet named.
  void BuildFileFormats();

  // --- Option setters ---
  // Sets TrybPracy and fires OnTranslationModeChange only for a mode the
  // product offers.
  void SetTranslationMode(std::uint8_t Mode);
  void SetToolbarVisible(bool Value);
  // This product has no icon panel: IkonyGraficzne stays as it is.
  void SetIconPanelVisible(bool Value);
  void SetLetterBarVisible(bool Value);
  void SetHorizontalView(bool Value);
  void SetDictionaryPane(std::uint8_t Value);
  void SetStayOnTop(bool Value);
  void SetAutosave(bool Value);
  void SetAutosaveMinutes(int Minutes);
  // On: SavedKeyboardLayout takes the current layout.
  void SetLockKeyboardLayout(bool Value);
  // FormatTekstuIn counts only for a Russian source: 0 here.
  std::uint8_t GetInputTextFormat() const;
  void SetInputTextFormat(std::uint8_t Value);
  bool IsTargetLanguage(TLangIndex Lang) const;
  // TargetLang for side 1, SourceLang for any other.
  TLangIndex LanguageOfSide(int Side) const;

  // --- Recent files (UTF-8 paths; names differing only in case are one) ---
  // Puts the name on top, keeps at most 4, fires OnRecentFilesChange.
  void AddRecentFile(const std::string& FileName);
  // Fires OnRecentFilesChange also when the name was not listed.
  void RemoveRecentFile(const std::string& FileName);

  // --- Global hot key (HotKey, HotKeyModifier under HotKeyId) ---
  // Nothing when Value equals HotKeyWlaczony. Otherwise registers (on) or
  // unregisters (off) the hot key and stores Value in HotKeyWlaczony even when
  // the registration failed, so the preference survives a combination taken
  // for the moment; the result and HotKeyRegistered tell whether the hot key
  // works.
  bool EnableHotKey(bool Value);
  // Whether Key (its low 16 bits) with the shift state Shift could be the hot
  // key: true at once for the registered hot key itself, else a trial
  // registration under TestHotKeyId, undone at once.
  bool IsHotKeyFree(std::uint32_t Key, std::uint8_t Shift);
  // Makes the combination the hot key, registered again when it was on;
  // false, with nothing changed, when it is not free.
  bool SetHotKey(std::uint32_t Key, std::uint8_t Shift);

  // --- Start-up entry of the dictionary window ---
  // UruchomPrzyStarcie := Value in the dictionary modes, false in the others;
  // then the start-up entry "SlZew" + AppId is written (the quoted program
  // path, the dictionary switch of the source language and "/m") or removed.
  // A failed write or removal is logged and false; the option keeps its value.
  bool SetRunAtStartup(bool Value);

  // --- Code pages and keyboard maps ---
  // AnsiCodePage is the code page the language's text needs (German takes
  // 1250 or 1252; English any).
  bool IsSystemCodePageFor(TLangIndex Lang) const;
  // 8-bit text of the language would be garbled in an 8-bit control: (NT5OrLater
  // or CzcionkaW2K), LiteryPodobne off, and not IsSystemCodePageFor.
  bool NeedsCodePageWorkaround(TLangIndex Lang) const;
  // The keyboard-map values of the open key: per language with a map the
  // switch under its map name ("PL") and one line per entry ("PL1" ...), and
  // per language the choice ("PL_TabNr", "EN_TabNr" ...). A missing value
  // keeps the default; one of the wrong type too, with a log line.
  void ReadKeyMaps(TRegistry& Registry);
  void WriteKeyMaps(TRegistry& Registry) const;

  // --- Handlers (removed again through their list: LoadedHandlers.Remove(id)) ---
  THandlerId AddLoadedHandler(TObjProc Handler) { return LoadedHandlers.Add(std::move(Handler)); }
  THandlerId AddSavingHandler(TObjProc Handler) { return SavingHandlers.Add(std::move(Handler)); }
  THandlerId AddInterfaceHandler(TObjProc Handler) {
    return InterfaceHandlers.Add(std::move(Handler));
  }
  THandlerId AddUserDictClosingHandler(TObjProc Handler) {
    return UserDictClosingHandlers.Add(std::move(Handler));
  }
  THandlerId AddUserDictOpenedHandler(TObjProc Handler) {
    return UserDictOpenedHandlers.Add(std::move(Handler));
  }
  // Calls the handlers in order; one that throws stops the rest, and the
  // exception goes to the caller.
  static void CallHandlers(const TObjProcArray& Handlers) { Handlers.Call(); }
  // Fires an event when it is assigned.
  void Fire(const TSettingsEvent& Event) {
    if (Event) Event(*this);
  }

  // --- Registry storage of the working mode (settings_storage.cpp) ---
  // The key layout: ModeRegistryKeys of the working mode under the current
  // user holds the translator set (modes 1..4, 7, 8) or the dictionary-window
  // set (modes 5, 6); "Profil%d" below it the text profiles; the user-
  // dictionary list lies under DictWindowRegistryKeys.
  //
  // Reads: a missing value keeps the member's current value; a value of the
  // wrong type keeps it too, with one log line, and the read goes on with the
  // next value. A store that cannot be read at all stops the read, logged.
  // Writes: false, logged, when the store refused a write; the values after
  // the failing one stay unwritten, and a store that does not parse is never
  // written over.
  //
  // Loads, saves and switches run on the interface thread while no
  // translation runs (they reload the dictionaries); a translation sees the
  // new values in the snapshot of its next run.

  // The translator set. A missing mode key is first written with the current
  // values. Always the four recent files (then OnRecentFilesChange),
  // DomyslneRozszerzenie and FormatTekstuIn; with Full every other value.
  void ReadTranslatorRegistry(bool Full);
  // The layout values when ZapamietujPolozenieOkna, the recent files and
  // AutozapisPreferencji; the rest, and then the text profiles, only when
  // AutozapisPreferencji is on.
  bool WriteTranslatorRegistry();
  // The dictionary-window set: FormatTekstuIn always; with Full the rest,
  // after writing the current values when the mode key is missing.
  void ReadDictionaryWindowRegistry(bool Full);
  bool WriteDictionaryWindowRegistry();
  // New documents, the title and icon again, the translator set, the user
  // dictionaries, the working mode's dictionaries, the profiles, then the
  // loaded handlers and ApplyInterfaceLanguage. A dictionary that cannot be
  // loaded is reported through Ask (text 128 out of memory, 129 otherwise)
  // and the load goes on. The start-up calls it with Full after InitDefaults;
  // a direction switch without.
  void LoadTranslatorSettings(bool Full);
  // The saving handlers, the translator set, the user dictionaries; false
  // when anything could not be written (logged).
  bool SaveTranslatorSettings();
  // As LoadTranslatorSettings with the dictionary-window set in place of the
  // translator set and the user-dictionary list.
  void LoadDictionaryWindowSettings(bool Full);
  // The saving handlers, the dictionary-window set, the editable dictionaries.
  bool SaveDictionaryWindowSettings();
  // Outside modes 3, 4, 7 and 8 the user-dictionary list of the direction;
  // then in every mode the current user dictionary (errors through Ask).
  void LoadUserDictionaries();
  // Outside modes 3, 4, 7 and 8: the list, the current user dictionary and
  // the editable dictionaries. False when a file could not be written.
  bool SaveUserDictionaries();

  // --- Interface language, directions, user dictionary (settings_switching.cpp) ---
  // The interface font into the screen's fonts, the text caches, the names
  // of the profiles, file formats and translation modes, then the interface
  // handlers.
  void ApplyInterfaceLanguage();
  // Clears InterfaceLanguageChangePending; a language other than the current
  // one becomes JezykInterfejsu, InterfaceLang and LabelLang and is applied.
  void SetInterfaceLanguage(std::uint8_t Lang);
  // A change of LiteryPodobne is applied (the fonts' character sets follow it).
  void SetSimilarLetters(bool Value);
  // Saves the settings of the current direction, switches to the paired
  // working mode and loads its settings without Full: the options of the
  // short read come from the new key, every other option keeps its value.
  void SwitchDirection();
  void SwitchDictionaryDirection();
  // The current user dictionary's file: in the translator modes the current
  // entry of UserDictionaries, else the mode's default file in DataFolder; in
  // the dictionary modes the translator's default file of the direction when
  // SlownikTranslatora, else the dictionary window's own.
  std::string GetUserDictionaryPath() const;
  // When Force or Index is not the current index: the closing handlers, with
  // SaveCurrent the current dictionary saved, Index made current and its
  // dictionary loaded (errors through Ask), the opened handlers.
  void SelectUserDictionary(int Index, bool Force, bool SaveCurrent);
  // A change of SlownikTranslatora switches the dictionary window's user
  // dictionary as SelectUserDictionary does. The current dictionary is saved
  // only when it is the one loaded, so a switch before the first load (the
  // stored value applied at start-up) never touches a file.
  void SetTranslatorDictionary(bool Value);
  // A user-dictionary message of a program of the suite (Product the high
  // half of its first parameter, Mode the low half; Data unused): for this
  // product, in modes 1, 2, 5 and 6 and a mode of the same direction, the
  // current user dictionary is loaded again and OnUserDictReloaded fires;
  // the one message after this process's own broadcast only clears
  // OwnBroadcastPending.
  void HandleUserDictChanged(int Product, int Mode, int Data);
  // The sending side, after a word was added to (MsgTransDodajDoSU) or
  // removed from (MsgTransUsunZSU) the current user dictionary: sets
  // OwnBroadcastPending, saves the dictionary and posts the message through
  // GetWindowBroadcast() (nothing without one). False, with nothing posted,
  // when the save failed.
  bool BroadcastUserDictChange(unsigned Msg);
  // Hands both user-dictionary messages received by Broadcast to
  // HandleUserDictChanged of this object, which must outlive Broadcast's
  // deliveries.
  void ListenForUserDictMessages(TWindowBroadcast& Broadcast);

  // --- Windows ---
  // Asks through the question dialog hook (or its default).
  int Ask(std::u16string_view Text, int Kind, int Alignment);

  // --- State of the running program, never stored ---
  bool StartupReached = false;  // set just before the working mode's settings are loaded
  bool DirectionChangePending = false;
  bool InterfaceLanguageChangePending = false;
  // The dictionaries of both directions are in memory; never false again.
  bool BothDirectionsLoaded = false;
  // The hot key is registered with the system now.
  bool HotKeyRegistered = false;
  // The next user-dictionary message is this process's own broadcast.
  bool OwnBroadcastPending = false;
  // A mapped letter was just typed; the next key press is swallowed.
  bool MappedLetterTyped = false;
  bool InsertingMappedLetter = false;
  bool TypingThroughLayout = false;

  // --- Lists ---
  std::vector<std::string> RecentFiles;  // newest first, at most 4
  TProfileTekstu Profiles;
  TSlownikiUzytkownika UserDictionaries;
  TFormatyPlikow OpenFormats;
  TFormatyPlikow SaveFormats;
  TTeksty Texts;
  TTekstyW TextsW;
  std::array<TOkno, 2> Documents;
  // [language][list 0 or 1]: the key combination of each map entry, by line;
  // the second list serves the alternative Russian map only.
  std::array<std::array<std::vector<std::string>, 2>, 8> KeyMapLines;
  std::array<bool, 8> KeyMapEnabled{};
  std::array<int, 8> KeyMapChoice{};          // 1 or 2
  std::vector<TTrybRecord> TranslationModes;  // in code order
  THKL SavedKeyboardLayout = 0;

  // --- Events ---
  TSettingsEvent OnTranslationModeChange;
  TSettingsEvent OnToolbarChange;
  TSettingsEvent OnIconPanelChange;
  TSettingsEvent OnLayoutChange;
  TSettingsEvent OnRecentFilesChange;
  TSettingsEvent OnAutosaveChange;
  TSettingsEvent OnUserDictReloaded;
  TSettingsEvent OnLetterBarChange;
  TSettingsEvent OnStayOnTopChange;

  // --- Handler lists ---
  TObjProcArray LoadedHandlers;
  TObjProcArray SavingHandlers;
  TObjProcArray InterfaceHandlers;
  TObjProcArray UserDictClosingHandlers;
  TObjProcArray UserDictOpenedHandlers;

  TSettingsWindowHooks WindowHooks;

  // --- The desktop ---
  // Unset: no global hot key can be had (registrations fail).
  std::shared_ptr<THotKeys> HotKeys;
  // The XDG autostart folder unless replaced.
  std::shared_ptr<TStartupEntries> StartupEntries;

 private:
  // The mode's caption and icon through the window hook.
  void ShowModeTitleAndIcon();
  // Runs a dictionary load; a problem is logged and the user told once
  // (text 128 out of memory, 129 anything else). Whether all went well.
  bool ReportLoadProblems(const std::function<TLoadProblems()>& Load);
  // Logs each problem; whether there was none.
  static bool ReportSaveProblems(const TSaveProblems& Problems);
  void LoadUserDictionaryList();
  void LoadCurrentUserDictionary();
  // Saves the user dictionary's lines to the file they were loaded from;
  // true when nothing is loaded yet.
  bool SaveCurrentUserDictionary();
  void LoadModeDictionaries();
  void LoadProfiles();
};

// Interface texts the settings show or use.
inline constexpr int kOutOfMemoryTextId = 128;
inline constexpr int kUnknownErrorTextId = 129;
inline constexpr int kPleaseWaitTextId = 134;
inline constexpr int kDefaultUserDictTextId = 1926;

// The process's settings object, made on first use.
TTransUstawienia& Settings();

// The font values "<Prefix>Name", "Size", "Charset", "Style" (the letters
// "B", "I", "U", "S") and "Colour" of the Parts (kFontFace ... kFontColour)
// on an open key. Reading: a missing value, or one of the wrong type (logged),
// leaves its part; a style value rebuilds the style from regular. Writing
// raises ERegistryException as the registry does.
void ReadFontFromRegistry(TRegistry& Registry, TFont& Font, std::string_view Prefix, int Parts);
void WriteFontToRegistry(TRegistry& Registry, const TFont& Font, std::string_view Prefix,
                         int Parts);

}  // namespace zendra
