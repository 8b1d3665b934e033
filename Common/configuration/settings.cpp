/*
 * Brings the settings object into its start-up state, names its lists in the interface language,
 * and holds its simple setters, the handler-list calls and the fallback for questions.
 * InitDefaults works in layers: row defaults come first, then values computed from the product,
 * working mode, system and command line overwrite some of them. It builds the lists without names;
 * the Name methods fill these in from JezykInterfejsu and have to run again when that language
 * changes. A setter that fires an event stores its value first, so handlers read the new state
 * from the object.
 */
#include "configuration/settings.h"

#include <algorithm>
#include <filesystem>

#include "configuration/setting_rows.h"
#include "foundation/code_pages.h"
#include "foundation/file_types.h"
#include "foundation/key_maps.h"
#include "foundation/letter_case.h"
#include "foundation/message_hook.h"
#include "foundation/product_identity.h"
#include "foundation/product_tables.h"
#include "foundation/registry_values.h"
#include "foundation/shell_folders.h"
#include "foundation/system_info.h"
#include "foundation/ui_texts.h"
#include "foundation/utf8.h"

namespace zendra {
namespace {

constexpr std::string_view kInterfaceLanguageValue = "JezykInterfejsu";

// The locale identifier of each language, for the start-up locale.
constexpr std::array<int, 8> kLocaleIds = {1045, 1033, 1036, 1031, 1040, 1034, 1049, 1038};

// A value of the registry, none when it is missing or of another type.
std::optional<std::int32_t> ReadInteger(HKEY root, std::string_view key, std::string_view name) {
  // The caller sees a stored 0 as a value, not as missing, because only the result of
  // ReadRegistryInteger decides. A registry exception ends here as "none", so callers simply go on
  // to their next fallback.
  std::int32_t value = 0;
  try {
    if (ReadRegistryInteger(root, key, name, value)) return value;
  } catch (const ERegistryException& e) {
    LogLine("registry value " + std::string(key) + "\\" + std::string(name) +
            " passed over: " + e.what());
  }
  return std::nullopt;
}

// Every ampersand goes, a doubled one too: "&Law" becomes "Law".
std::string WithoutHotKeyMarks(std::string text) {
  text.erase(std::remove(text.begin(), text.end(), '&'), text.end());
  return text;
}

bool FileExists(const std::string& name) {
  std::error_code ec;
  // The error_code overload does not throw; a path that cannot be examined counts as absent.
  return std::filesystem::exists(name, ec);
}

}  // namespace

// DataFolder holds the program's folder only until InitDefaults asks for the product's data
// folder.
TTransUstawienia::TTransUstawienia() : StartupEntries(std::make_shared<TXdgAutostart>()) {
  DataFolder = ProgramDirectory();
}

TTransUstawienia& Settings() {
  static TTransUstawienia settings;
  return settings;
}

std::uint8_t TTransUstawienia::ValidInterfaceLanguage(std::int32_t Stored) {
  // The range is tested on the full 32-bit number, before narrowing, so a stored 256 or -1 cannot
  // wrap round to a valid index.
  if (Stored < 0 || Stored > kLangHungarian) return FirstInterfaceLang;
  const auto lang = static_cast<TLangIndex>(Stored);
  // With Polish (0) and English (1) as the pair, a stored 1 is kept, while 3, German, gives
  // FirstInterfaceLang.
  return lang == SourceLang || lang == TargetLang ? lang : FirstInterfaceLang;
}

std::optional<std::int32_t> TTransUstawienia::ReadProductInterfaceLanguage() {
  const std::string key(ProductRegistryKeys(AppId));
  if (auto v = ReadInteger(HKEY_CURRENT_USER, key, kInterfaceLanguageValue)) return v;
  return ReadInteger(HKEY_LOCAL_MACHINE, key, kInterfaceLanguageValue);
}

void TTransUstawienia::InitDefaults(const std::vector<std::string>& Arguments) {
  // This has to come first: it resets the options, and later steps replace several of them, such
  // as JezykInterfejsu, StartHidden and the fonts.
  ApplyDefaults(*this);
  DirectionChangePending = false;
  InterfaceLanguageChangePending = false;
  BothDirectionsLoaded = false;
  OwnBroadcastPending = false;

  const TWorkingMode mode = WorkingMode;
  ShowModeTitleAndIcon();

  const auto defaultCodes = DefaultProfileDomains(AppId);
  // The current count is the index of the next code, so only missing profiles are appended and a
  // second pass adds none. Their names stay empty until NameProfiles.
  while (Profiles.Count() < static_cast<int>(defaultCodes.size())) {
    Profiles.AddProfile("", defaultCodes[static_cast<std::size_t>(Profiles.Count())]);
  }

  TranslationModes.clear();
  const TTranslationModeSet offered = AppTranslationModes(AppId);
  // Walking the codes upwards keeps TranslationModes in code order; the two names stay empty until
  // NameTranslationModes.
  for (int code = 0; code <= 16; ++code) {
    if (offered.Contains(code))
      TranslationModes.push_back({static_cast<TTranslationMode>(code), {}, {}});
  }

  // The working mode's own key wins over the product key, which is read under the user and then
  // the machine. The number found first is validated only afterwards, so an unsuitable one leads
  // to FirstInterfaceLang and not to the next key.
  std::optional<std::int32_t> stored =
      ReadInteger(HKEY_CURRENT_USER, ModeRegistryKeys(AppId, mode), kInterfaceLanguageValue);
  if (!stored) stored = ReadProductInterfaceLanguage();
  JezykInterfejsu = stored ? ValidInterfaceLanguage(*stored) : FirstInterfaceLang;
  InterfaceLang = JezykInterfejsu;
  LabelLang = JezykInterfejsu;
  // LoadInterfaceTexts reads JezykInterfejsu, so the language must be settled by now.
  LoadInterfaceTexts();

  const bool dictionaryMode = mode == SlZewEngPol || mode == SlZewPolEng;
  // The size test guards the index, since the program may be started with no arguments. "/m" in
  // third place or later has no effect.
  const auto hidden = [&](std::size_t i) { return Arguments.size() > i && Arguments[i] == "/m"; };
  StartHidden = dictionaryMode && (hidden(0) || hidden(1));

  NT5OrLater = IsNT5OrLater();
  CzcionkaW2K = NT5OrLater;
  const TLangIndex system = SystemLanguage;
  // A system language beyond the table falls back to English, 1033.
  ThreadLocale = system < kLocaleIds.size() ? kLocaleIds[system] : kLocaleIds[kLangEnglish];
  // The windows are Unicode throughout, so no 8-bit control stands between
  // the text and the screen: the system's code page is the one Polish needs.
  AnsiCodePage = 1250;

  DefaultFontName = "Arial";
  CyrillicFontName = "Arial";
  for (std::string_view face : {"Arial", "Tahoma", "Times New Roman"}) {
    // The hook is tested before the call because calling an empty std::function throws. Without it
    // Arial stays; otherwise the first face in the list with the character set wins.
    if (WindowHooks.FontSupportsCharset &&
        WindowHooks.FontSupportsCharset(face, "RUSSIAN_CHARSET")) {
      CyrillicFontName = face;
      break;
    }
  }
  if (ForeignLang == kLangRussian) DefaultFontName = CyrillicFontName;
  // ApplyDefaults already ran over the font rows, but before the two face names above were chosen.
  // Applying them again lets a default that depends on those names pick them up.
  for (const TSettingRow& row : SettingRows()) {
    if (row.Type == TValueType::Font) ApplyDefault(row, *this);
  }
  // Must follow the loop, which would otherwise put the word list's own row default back.
  CzcionkaListySlow = CzcionkaInterfejsu;

  const TLangIndex target = TargetLang;
  DomyslneRozszerzenie =
      std::string(target < DefaultNameSuffixes.size() ? DefaultNameSuffixes[target] : "");

  // Every language gets choice 1, but only one with a map is switched on and given lines. Clearing
  // both lists first keeps a repeated call from doubling the lines.
  for (TLangIndex lang = 0; lang < DefaultKeyMaps.size(); ++lang) {
    KeyMapChoice[lang] = 1;
    const TMapKeysInfo& map = DefaultKeyMaps[lang];
    if (!map.HasMap) continue;
    KeyMapEnabled[lang] = true;
    for (auto& list : KeyMapLines[lang]) list.clear();
    for (int i = 0; i < map.Count; ++i) {
      KeyMapLines[lang][0].emplace_back(map.Entries[static_cast<std::size_t>(i)].ShortcutText);
    }
    if (lang == kLangRussian) {
      for (int i = 0; i < RussianAltKeyMap.Count; ++i) {
        KeyMapLines[lang][1].emplace_back(
            RussianAltKeyMap.Entries[static_cast<std::size_t>(i)].ShortcutText);
      }
    }
  }

  BuildFileFormats();
  GetProductDataDir(AppId, DataFolder);
}

void TTransUstawienia::NewDocument(int Side) {
  if (Side != 0 && Side != 1) {
    NewDocument(0);
    NewDocument(1);
    return;
  }
  TOkno& doc = Documents[static_cast<std::size_t>(Side)];
  doc.Modified = false;
  doc.HasFile = false;
  doc.FileName.clear();
  doc.Lang = Side == 1 ? TargetLang.load() : SourceLang.load();
  doc.Format = 2;
  // Names relative to the current folder, as a new document is saved there.
  for (int n = 1;; ++n) {
    // Both names are tried with the same number whichever side is asked for. If Dokument1.rtf is
    // free but Dokument1_pl.rtf exists, a Polish target moves both on to 2. No file is created
    // here, so the number stays free until something is saved.
    const std::string source = "Dokument" + std::to_string(n) + ".rtf";
    const std::string target = "Dokument" + std::to_string(n) + DomyslneRozszerzenie + ".rtf";
    if (!FileExists(source) && !FileExists(target)) {
      doc.FileName = Side == 0 ? source : target;
      return;
    }
  }
}

void TTransUstawienia::LoadInterfaceTexts() { LoadTextCaches(JezykInterfejsu, Texts, TextsW); }

void TTransUstawienia::NameProfiles() {
  const auto defaultCodes = DefaultProfileDomains(AppId);
  while (Profiles.Count() < static_cast<int>(defaultCodes.size())) {
    Profiles.AddProfile("", defaultCodes[static_cast<std::size_t>(Profiles.Count())]);
  }
  for (int i = 0; i < Profiles.Count(); ++i) {
    TProfilTekstu* p = Profiles.Item(i);
    // A profile with a code outside this range has no interface text and keeps the name it has.
    if (p->Code >= 0 && p->Code <= kLastNamedDomain) {
      p->Name = WithoutHotKeyMarks(GetUiText(JezykInterfejsu, kDomainNameTextBase + p->Code));
    }
  }
}

void TTransUstawienia::NameFileFormats() {
  const auto name = [this](TFormatyPlikow& formats, int (*textOf)(int)) {
    for (int i = 0; i < formats.Count(); ++i) {
      TFormatPliku* f = formats.Item(i);
      // Text id 0 means the kind has no text, and the description is left alone.
      if (const int id = textOf(f->Kind)) f->Description = GetUiText(JezykInterfejsu, id);
    }
  };
  name(OpenFormats, OpenFormatText);
  name(SaveFormats, SaveFormatText);
}

void TTransUstawienia::NameTranslationModes() {
  for (TTrybRecord& r : TranslationModes) {
    r.Name = GetUiText(JezykInterfejsu, kTranslationModeTextBase + r.Mode);
    r.NameW = GetUiTextW(JezykInterfejsu, kTranslationModeTextBase + r.Mode, false);
  }
}

void TTransUstawienia::ApplyProfileDomainLinks() {
  const auto defaultCodes = DefaultProfileDomains(AppId);
  for (int i = 0; i < Profiles.Count(); ++i) {
    TProfilTekstu& p = *Profiles.Item(i);
    // Position decides: the third profile takes the third default code, whatever code was loaded
    // for it. Profiles past the defaults keep their own.
    if (static_cast<std::size_t>(i) < defaultCodes.size()) {
      p.Code = defaultCodes[static_cast<std::size_t>(i)];
      p.Contains = TDomainSet::Of(p.Code);
    }
    // Looked up after the code is replaced, so a link belongs to the final code and overrides the
    // single-code set above.
    if (const TDomainSet* links = ProfileDomainLinks(p.Code)) p.Contains = *links;
  }
}

void TTransUstawienia::BuildFileFormats() {
  OpenFormats.Clear();
  SaveFormats.Clear();
  for (const TFormatDane& kind : FileFormatTable) {
    // One pass over the table fills both lists, so they share its order; a kind may enter either,
    // both or neither.
    for (auto [formats, offered] : {std::pair{&OpenFormats, OpenFormatKinds[kind.Id]},
                                    std::pair{&SaveFormats, SaveFormatKinds[kind.Id]}}) {
      if (!offered) continue;
      TFormatPliku& f = *formats->GetFormat(formats->Add());
      f.Kind = kind.Id;
      f.Mask = kind.Filter;
      f.Ext = kind.Extension;
    }
  }
}

void TTransUstawienia::SetTranslationMode(std::uint8_t Mode) {
  if (!AppTranslationModes(AppId).Contains(Mode)) return;
  TrybPracy = Mode;
  Fire(OnTranslationModeChange);
}

// Like the setters below that fire an event, this does not compare with the old value: setting the
// same value again fires again.
void TTransUstawienia::SetToolbarVisible(bool Value) {
  PasekNarzedziowy = Value;
  Fire(OnToolbarChange);
}

void TTransUstawienia::SetIconPanelVisible(bool) {}

void TTransUstawienia::SetLetterBarVisible(bool Value) {
  PasekLitery = Value;
  Fire(OnLetterBarChange);
}

// Shares OnLayoutChange with SetDictionaryPane, so a handler cannot tell from the event which of
// the two values changed.
void TTransUstawienia::SetHorizontalView(bool Value) {
  WidokPoziomy = Value;
  Fire(OnLayoutChange);
}

void TTransUstawienia::SetDictionaryPane(std::uint8_t Value) {
  SlownikWOknie = Value;
  Fire(OnLayoutChange);
}

void TTransUstawienia::SetStayOnTop(bool Value) {
  NaWierzchu = Value;
  Fire(OnStayOnTopChange);
}

void TTransUstawienia::SetAutosave(bool Value) {
  Autozapis = Value;
  Fire(OnAutosaveChange);
}

void TTransUstawienia::SetAutosaveMinutes(int Minutes) {
  AutozapisTimeMin = Minutes;
  Fire(OnAutosaveChange);
}

std::uint8_t TTransUstawienia::GetInputTextFormat() const {
  return SourceLang == kLangRussian ? FormatTekstuIn : 0;
}

void TTransUstawienia::SetInputTextFormat(std::uint8_t Value) {
  // For any other source the value is dropped and the stored choice survives until the source is
  // Russian again.
  if (SourceLang == kLangRussian) FormatTekstuIn = Value;
}

bool TTransUstawienia::IsTargetLanguage(TLangIndex Lang) const { return Lang == TargetLang; }

TLangIndex TTransUstawienia::LanguageOfSide(int Side) const {
  return Side == 1 ? TargetLang.load() : SourceLang.load();
}

TObjProcArray::TId TObjProcArray::Add(TObjProc Handler) {
  entries_.emplace_back(next_, std::move(Handler));
  // Ids only count up and are not reused after a removal, so an old id cannot remove a later
  // handler.
  return next_++;
}

bool TObjProcArray::Remove(TId Id) {
  return std::erase_if(entries_, [Id](const auto& e) { return e.first == Id; }) > 0;
}

void TObjProcArray::Call() const {
  // By id, so that a handler may remove itself or others while the list runs.
  std::vector<TId> ids;
  ids.reserve(entries_.size());
  for (const auto& e : entries_) ids.push_back(e.first);
  for (TId id : ids) {
    // Each id is looked up afresh because a handler may change the vector and invalidate
    // iterators. With ids 1, 2, 3, if handler 1 removes 2 and adds 4, then 2 is not found, 3 runs
    // and 4 waits for the next call.
    const auto it = std::find_if(entries_.begin(), entries_.end(),
                                 [id](const auto& e) { return e.first == id; });
    if (it == entries_.end() || !it->second) continue;
    const TObjProc handler = it->second;  // the entry may go while it runs
    handler();
  }
}

int TTransUstawienia::Ask(std::u16string_view Text, int Kind, int Alignment) {
  if (WindowHooks.Ask) return WindowHooks.Ask(Text, Kind, Alignment);
  LogLine(WideToUtf8(Text));
  if (Kind == 0) return 6;
  // A yes/no question gets 2 here, neither yes (6) nor no (7), so callers must be ready for cancel
  // with kind 1 as well.
  return Kind == 3 || Kind == 4 ? 0 : 2;
}

}  // namespace zendra
