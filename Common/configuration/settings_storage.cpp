// The registry value sets of the settings object and the load and save of a
// working mode's settings.
//
// Each set is a list of stored items in the order it is written, and the
// translator set has its own reading order. An item names a row of the
// settings table (setting_rows.cpp), which gives its type and read rule, or
// stands for a group of values that is read as a whole.
#include <array>
#include <new>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>

#include "configuration/registry_reads.h"
#include "configuration/setting_rows.h"
#include "configuration/settings.h"
#include "dictionaries/dictionary_files.h"
#include "dictionaries/dictionary_set.h"
#include "foundation/key_maps.h"
#include "foundation/message_hook.h"
#include "foundation/product_identity.h"
#include "foundation/product_tables.h"
#include "foundation/registry.h"
#include "foundation/registry_store.h"
#include "foundation/ui_texts.h"

namespace zendra {
namespace {

// TItemReader handles each of these kinds by its own case. WriteItems has cases for Group,
// KeyMaps, Bounds and InputFormat and stores the rest as the plain value of the named row, so a
// new kind that needs special writing must get a case there too.
enum class TItemKind : std::uint8_t {
  Value,                 // the row's value, by its type and read rule
  InterfaceLanguage,     // missing: the product key's value; then validated
  TranslationMode,       // a stored mode the product does not offer, or none, gives 0
  W2KIfInternal,         // read only for a foreign language with internal letters
  InputFormat,           // written as GetInputTextFormat
  SetterWhenMissing,     // missing: the row's setter with the current value
  TranslatorDictionary,  // read through SetTranslatorDictionary
  Bounds,                // Name + "Left", "Top", "Width", "Height", read only all four
  KeyMaps,               // ReadKeyMaps / WriteKeyMaps
  Group,                 // the items of Group, in order
};

// An item owns nothing: Name is a view and Group a bare pointer, so both must outlive the item.
// The constant tables meet this with literals and static arrays; a name built at run time has to
// stay in a variable while its item is in use.
struct TItem {
  TItemKind Kind;
  std::string_view Name;
  // Set for the Group kind alone, together with GroupSize. The other kinds leave both at their
  // defaults and their readers and writers don't look at them.
  const TItem* Group = nullptr;
  std::size_t GroupSize = 0;
};

// Gives the name only; whether the value is a number, a string or a font comes from its row when
// the item is read or written.
constexpr TItem V(std::string_view name) { return {TItemKind::Value, name}; }
constexpr TItem kKeyMaps{TItemKind::KeyMaps, ""};
// For bounds the name is a prefix. The empty one gives the values "Left", "Top", "Width" and
// "Height", while "Sl" below gives "SlLeft", "SlTop" and so on.
constexpr TItem kMainBounds{TItemKind::Bounds, ""};
constexpr TItem kDictionaryBounds{TItemKind::Bounds, "Sl"};
constexpr TItem kInterfaceLanguage{TItemKind::InterfaceLanguage, "JezykInterfejsu"};
constexpr TItem kTranslationMode{TItemKind::TranslationMode, "TrybPracy"};
constexpr TItem kInputFormat{TItemKind::InputFormat, "FormatTekstuIn"};

constexpr std::array<std::string_view, 4> kBoundsNames = {"Left", "Top", "Width", "Height"};
// Used by both the writing and the reading loop, so the values run from "Plik0" to "Plik3".
// Lowering it would leave the higher values in the store, no longer updated or read.
constexpr int kRecentFileValues = 4;

// The options of the family's other languages, in one order in both the
// writing and the reading of the translator set.
constexpr TItem kOtherLanguageValues[] = {
    V("DeuZaimekSie"),
    V("DeuPodmiotMeski"),
    V("DeuSS"),
    V("DeuZapisDwiemaLiterami"),
    V("DeuWariantyArchaiczne"),
    V("DeuZapisSkroconyE"),
    V("DeuWylaczZlozenia3"),
    V("DeuWylaczZlozenia"),
    V("DeuZlozeniaWszystkie"),
    V("DeuTyWyZWielkiej"),
    V("DeuPomijajZaimkiOsobowe"),
    V("DeuZmieniajSzyk"),
    V("DeuWerdenDokonane"),
    V("FrZaimekVous"),
    V("FrPodmiotMeski"),
    V("FrZaimekTuMeski"),
    V("FrTyWyZWielkiej"),
    V("FrPomijajZaimkiOsobowe"),
    V("FrZmieniajSzykPrzydawkiPrzym"),
    V("FrWlaczRozroznianieA"),
    V("FrTlumaczOnJakoMy"),
    V("ItZaimekLei"),
    V("ItZaimekLoro"),
    V("ItPodmiotMeski"),
    V("ItZaimekTuMeski"),
    V("ItTyWyZWielkiej"),
    V("ItApostrofJakoAkcent"),
    V("EsZaimekUsted"),
    V("EsZaimekUstedes"),
    V("EsPodmiotMeski"),
    V("EsZaimekTuMeski"),
    V("EsTyWyZWielkiej"),
};
// Naming the group once keeps the two translator lists in step: a value added to the array is both
// written and read. The size is taken from the array, so nothing else needs changing.
constexpr TItem kOtherLanguages{TItemKind::Group, "", kOtherLanguageValues,
                                std::size(kOtherLanguageValues)};

// The eight hot-key values of the translator set.
constexpr TItem kHotKeysValues[] = {
    V("HotKey"),        V("HotKeyModifier"), V("HotKeyWlaczony"),       V("HotKeyAktywujOkno"),
    V("HotKeySlownik"), V("HotKeyTlumacz"),  V("HotKeyTlumaczWyczysc"), V("HotKeyTlumaczOdRazu"),
};
constexpr TItem kHotKeys{TItemKind::Group, "", kHotKeysValues, std::size(kHotKeysValues)};

// The fonts of the translator set with the marking of unknown, untranslated
// and ambiguous words.
constexpr TItem kFontsValues[] = {
    V("CzcionkaInterfejsu"),   V("CzcionkaSlownika"), V("CzcionkaListySlow"),
    V("CzcionkaEdycji"),       V("ZaznaczNieznane"),  V("ZaznaczNieprzetlumaczone"),
    V("ZaznaczWieloznaczne"),  V("NieznaneCzcionka"), V("NieprzetlumaczoneCzcionka"),
    V("WieloznaczneCzcionka"),
};
constexpr TItem kFonts{TItemKind::Group, "", kFontsValues, std::size(kFontsValues)};

// Translator set: written only when ZapamietujPolozenieOkna.
constexpr TItem kTranslatorLayout[] = {
    kMainBounds,         V("OknoZdaniaLeftWidth"), V("WidokPoziomy"),    V("MainRatio"),
    V("OknoWidthRatio"), V("OknoMiddleRatio"),     V("OknoBottomRatio"), V("OknoZdaniaRatio"),
    V("SlownikWOknie"),  V("TransSlownikRatio"),   kDictionaryBounds,    V("SlListaSlowWidth"),
};

// Translator set: after the recent files and AutozapisPreferencji, written
// only when AutozapisPreferencji is on.
constexpr TItem kTranslatorPreferences[] = {
    kInterfaceLanguage,
    kTranslationMode,
    V("ObaSlowniki"),
    V("PasekFormatowania"),
    V("PasekWymowy"),
    V("PaskiStanu"),
    V("PasekStanuProgramu"),
    V("PasekNarzedziowy"),
    V("IkonyGraficzne"),
    V("TlumaczPoImporcie"),
    V("DrugieZnaczenie"),
    V("TlumaczWielkimi"),
    V("TlumaczZWielkiej"),
    V("OdrebnyFormat"),
    V("KursorWDolnym"),
    V("ZachowujPrzeklad"),
    V("BlokujUkladKlawiatury"),
    V("SprawdzajKierunekTekstu"),
    V("BezAkcentowDuze"),
    V("BezAkcentow"),
    {TItemKind::W2KIfInternal, "CzcionkaW2K"},
    V("ZaimekYou"),
    V("PomijajZaimkiOsobowe"),
    V("PodmiotMeski"),
    V("ZmieniajSzykEN"),
    V("ZmieniajSzykPL"),
    V("TekstArchaiczny"),
    V("WstawiajPrzedimki"),
    V("PanPaniGrzecznosciowe"),
    V("EnTyWyZWielkiej"),
    V("ImperativProsze"),
    V("PrzeszloscDokonane"),
    V("PrzyszloscDokonane"),
    V("ModalDokonane"),
    V("InfDokonane"),
    V("KopiujTekstZrodlowy"),
    V("UzywajArchiwum"),
    V("TlumaczenieDoArchiwum"),
    V("ArchiwumProcent"),
    V("SzybkieTlumaczenie"),
    kInputFormat,
    V("TekstWyjsciowy"),
    kOtherLanguages,
    V("RuZaimekVy"),
    V("RuPomijajZaimki"),
    V("RuKonwersjaNieznanych"),
    V("RuKonwersjaNietlumaczonych"),
    V("RuPodmiotMeski"),
    V("RuSovetskijRadziecki"),
    V("RuTyWyZWielkiej"),
    V("RusGramZaimekMy"),
    V("RusGramZaimekOni"),
    V("RusGramCzasPrzyszly"),
    V("RusGramTrybRozkazujacy"),
    V("PolGramTrybRozkazujacy"),
    V("PolGramZmieniajSzykPrzydawkiPrzym"),
    V("PolKonwersjaNieznanych"),
    V("PolKonwersjaNietlumaczonych"),
    V("RodzajTekstuAuto"),
    V("LiteryPodobne"),
    V("SlownikTranslatora"),
    V("WyswietlajWymowe"),
    V("SzybkieSzukanie"),
    V("WyswietlajZwroty"),
    V("RusWyswietlajPodHaslem"),
    V("SledzZdania"),
    V("SledzSlowa"),
    V("UzywajAutokorekty"),
    V("PokazujBiezaceSlowoWSlowniku"),
    V("ZapamietujPolozenieOkna"),
    V("PytajCzyZapisac"),
    V("ZapisujPlikiTymczasowe"),
    V("DomyslneRozszerzenie"),
    kFonts,
    kKeyMaps,
    V("DrukujHaslo"),
    V("DrukujNotatki"),
    V("MatchCase"),
    V("WholeWord"),
    V("IgnorujWielkimi"),
    V("IgnorujZCyframi"),
    V("IgnorujPowtorzone"),
    V("ProponujZSG"),
    V("ProponujZSO"),
    V("ProponujZSU"),
    kHotKeys,
    V("AutozapisTimeMin"),
    V("AutozapisTylkoTlum"),
    V("Autozapis"),
    V("OdmianaWHincie"),
    V("SlownikPrzechodzenie"),
    V("PytajCzyNadpisac"),
    V("UsuwajPrzetlumaczone"),
};

// Translator set, read first, also without the full read (after the recent
// files).
constexpr TItem kTranslatorShortRead[] = {V("DomyslneRozszerzenie"), kInputFormat};

// Translator set, the rest of the full read. The order counts: a store that
// fails part-way leaves the values after the failure as they were.
constexpr TItem kTranslatorFullRead[] = {
    kKeyMaps,
    kInterfaceLanguage,
    kTranslationMode,
    V("BlokujUkladKlawiatury"),
    V("SprawdzajKierunekTekstu"),
    V("ObaSlowniki"),
    V("PasekFormatowania"),
    V("PaskiStanu"),
    V("PasekStanuProgramu"),
    V("PasekWymowy"),
    V("PasekNarzedziowy"),
    V("IkonyGraficzne"),
    V("AutozapisPreferencji"),
    V("TlumaczPoImporcie"),
    V("OdrebnyFormat"),
    V("KursorWDolnym"),
    V("ZachowujPrzeklad"),
    V("PomijajZaimkiOsobowe"),
    V("PodmiotMeski"),
    V("EnTyWyZWielkiej"),
    V("ImperativProsze"),
    V("TekstWyjsciowy"),
    V("KopiujTekstZrodlowy"),
    V("UzywajArchiwum"),
    V("TlumaczenieDoArchiwum"),
    V("ArchiwumProcent"),
    V("SzybkieTlumaczenie"),
    V("DrugieZnaczenie"),
    V("TlumaczWielkimi"),
    V("TlumaczZWielkiej"),
    V("BezAkcentowDuze"),
    V("BezAkcentow"),
    V("ZaimekYou"),
    V("ZmieniajSzykEN"),
    V("ZmieniajSzykPL"),
    V("TekstArchaiczny"),
    V("PanPaniGrzecznosciowe"),
    V("WstawiajPrzedimki"),
    V("PrzeszloscDokonane"),
    V("PrzyszloscDokonane"),
    V("ModalDokonane"),
    V("InfDokonane"),
    kOtherLanguages,
    V("RuZaimekVy"),
    V("RusGramZaimekMy"),
    V("RusGramZaimekOni"),
    V("RusGramCzasPrzyszly"),
    V("RusGramTrybRozkazujacy"),
    V("PolGramTrybRozkazujacy"),
    V("PolGramZmieniajSzykPrzydawkiPrzym"),
    V("RuPomijajZaimki"),
    V("RuKonwersjaNieznanych"),
    V("RuKonwersjaNietlumaczonych"),
    V("RuPodmiotMeski"),
    V("RuSovetskijRadziecki"),
    V("RuTyWyZWielkiej"),
    V("PolKonwersjaNieznanych"),
    V("PolKonwersjaNietlumaczonych"),
    V("RodzajTekstuAuto"),
    {TItemKind::W2KIfInternal, "CzcionkaW2K"},
    V("LiteryPodobne"),
    V("SlownikTranslatora"),
    V("WyswietlajWymowe"),
    V("SzybkieSzukanie"),
    V("WyswietlajZwroty"),
    V("RusWyswietlajPodHaslem"),
    V("SledzZdania"),
    V("SledzSlowa"),
    V("DrukujHaslo"),
    V("DrukujNotatki"),
    V("MatchCase"),
    V("WholeWord"),
    V("PokazujBiezaceSlowoWSlowniku"),
    V("ZapamietujPolozenieOkna"),
    V("PytajCzyZapisac"),
    V("ZapisujPlikiTymczasowe"),
    V("UzywajAutokorekty"),
    kFonts,
    V("IgnorujWielkimi"),
    V("IgnorujZCyframi"),
    V("IgnorujPowtorzone"),
    V("ProponujZSG"),
    V("ProponujZSO"),
    V("ProponujZSU"),
    kHotKeys,
    V("AutozapisTimeMin"),
    V("AutozapisTylkoTlum"),
    V("Autozapis"),
    V("OdmianaWHincie"),
    V("SlownikPrzechodzenie"),
    kMainBounds,
    V("OknoZdaniaLeftWidth"),
    V("WidokPoziomy"),
    V("MainRatio"),
    V("OknoWidthRatio"),
    V("OknoMiddleRatio"),
    V("OknoBottomRatio"),
    V("OknoZdaniaRatio"),
    V("TransSlownikRatio"),
    V("SlownikWOknie"),
    kDictionaryBounds,
    V("SlListaSlowWidth"),
    V("PytajCzyNadpisac"),
    V("UsuwajPrzetlumaczone"),
};

// The dictionary window's options, in one order in the writing and the
// reading of its set.
constexpr TItem kDictionaryWindowOptionValues[] = {
    kInterfaceLanguage,
    V("ObaSlowniki"),
    V("MinimalizujDoTraya"),
    V("UruchomPrzyStarcie"),
    {TItemKind::SetterWhenMissing, "PasekNarzedziowy"},
    {TItemKind::SetterWhenMissing, "PasekLitery"},
    {TItemKind::SetterWhenMissing, "NaWierzchu"},
    V("SzybkieSzukanie"),
    V("WyswietlajZwroty"),
    V("DrukujHaslo"),
    V("DrukujNotatki"),
    V("MatchCase"),
    V("WholeWord"),
    V("CzcionkaW2K"),
    V("WyswietlajWymowe"),
    V("RusWyswietlajPodHaslem"),
    V("KolorHaslo"),
    V("KolorGramCzescMowy"),
    V("KolorGramRodzaj"),
    V("KolorGramInne"),
    V("KolorOdpowiednik"),
    V("KolorTlo"),
};
// The group holds its own interface language item, so special kinds work inside a group just as
// they do at the top level of a list.
constexpr TItem kDictionaryWindowOptions{TItemKind::Group, "", kDictionaryWindowOptionValues,
                                         std::size(kDictionaryWindowOptionValues)};

// Dictionary-window set, in writing order; always written whole.
constexpr TItem kDictionaryWindowSet[] = {
    kDictionaryWindowOptions,
    {TItemKind::TranslatorDictionary, "SlownikTranslatora"},
    kInputFormat,
    V("HotKey"),
    V("HotKeyModifier"),
    V("HotKeyWlaczony"),
    V("HotKeyAktywujOkno"),
    V("CzcionkaInterfejsu"),
    V("CzcionkaSlownika"),
    V("CzcionkaListySlow"),
    kDictionaryBounds,
    V("SlListaSlowWidth"),
    kKeyMaps,
};

// Dictionary-window set, the full read after FormatTekstuIn.
constexpr TItem kDictionaryWindowFullRead[] = {
    kKeyMaps,
    kDictionaryWindowOptions,
    V("CzcionkaInterfejsu"),
    V("CzcionkaSlownika"),
    V("CzcionkaListySlow"),
    {TItemKind::TranslatorDictionary, "SlownikTranslatora"},
    V("HotKey"),
    V("HotKeyModifier"),
    V("HotKeyWlaczony"),
    V("HotKeyAktywujOkno"),
    kDictionaryBounds,
    V("SlListaSlowWidth"),
};

// The add-ins' and the file translation's modes keep no user-dictionary list.
bool HasUserDictionaryList(TWorkingMode mode) {
  // Asked by both LoadUserDictionaryList and SaveUserDictionaries, so a mode that skips the load
  // skips the save as well and cannot store the list of another mode under its own key.
  return mode != EngPolInternet && mode != PolEngInternet && mode != 7 && mode != 8;
}

// The leading backslash makes the path start at the root key and not at whichever key is open:
// "A\B" becomes "\A\B".
std::string Absolute(std::string_view key) { return "\\" + std::string(key); }

// Returns a reference and not a pointer, so callers need no check. Group, KeyMaps and Bounds items
// must not be passed in as they stand, since their names are empty or mere prefixes; bounds
// callers build the full name first.
const TSettingRow& RowOf(const TItem& item) {
  const TSettingRow* row = FindSettingRow(item.Name);
  // The tables above name rows only; a name without one is a fault of the
  // tables, caught by the tests.
  if (!row) throw std::logic_error("no setting row " + std::string(item.Name));
  return *row;
}

// T must be the type the row's member pointer was declared with. With another type std::get throws
// std::bad_variant_access, which is why callers switch on the row's type first.
template <typename T>
T& MemberOf(TSettingValues& values, const TSettingRow& row) {
  return values.*std::get<T TSettingValues::*>(row.Member);
}

// Reads one item into Settings; its absence leaves the members as they are.
class TItemReader {
 public:
  // Keeps references to both objects, so the settings and the open key must outlive the reader.
  // The key has to be opened before the first Read.
  TItemReader(TTransUstawienia& settings, TRegistry& reg) : s_(settings), reg_(reg) {}

  void Read(std::span<const TItem> items) {
    for (const TItem& item : items) Read(item);
  }

  void Read(const TItem& item) {
    switch (item.Kind) {
      case TItemKind::Group:
        // Calls the span overload, which comes back here for each member, so groups may be nested
        // but must not contain themselves.
        Read(std::span(item.Group, item.GroupSize));
        return;
      case TItemKind::KeyMaps:
        s_.ReadKeyMaps(reg_);
        return;
      case TItemKind::Bounds:
        ReadBounds(item.Name);
        return;
      case TItemKind::InterfaceLanguage: {
        std::optional<std::int32_t> v = ReadIntegerIfPresent(reg_, item.Name);
        // The fallback may come back empty too. Then the setter is not called and the current
        // language stays.
        if (!v) v = TTransUstawienia::ReadProductInterfaceLanguage();
        // The whole value is checked, not its low byte: 257 is no language.
        if (v) RowOf(item).Setter(s_, *v);
        return;
      }
      case TItemKind::TranslationMode: {
        const std::optional<std::int32_t> v = ReadIntegerIfPresent(reg_, item.Name);
        // The stored value is applied first and replaced by mode 0 straight after if the product
        // does not offer it. The check looks at the low byte alone: a stored 257 is tested as 257
        // & 0xFF = 1. A missing value stops at !v, so the empty optional is not dereferenced.
        if (v) ApplyStoredInteger(RowOf(item), s_, *v);
        if (!v || !AppTranslationModes(AppId).Contains(*v & 0xFF)) s_.SetTranslationMode(0);
        return;
      }
      case TItemKind::W2KIfInternal:
        // The size check must come first, as it keeps a language number beyond the table from
        // being used as an index. When the condition fails, a stored value is ignored and the
        // member keeps what it had.
        if (ForeignLang < DefaultKeyMaps.size() && DefaultKeyMaps[ForeignLang].InternalLetters) {
          ReadValue(RowOf(item));
        }
        return;
      case TItemKind::SetterWhenMissing: {
        const TSettingRow& row = RowOf(item);
        const std::optional<std::int32_t> v = ReadIntegerIfPresent(reg_, item.Name);
        // With no stored value the current one is turned into its stored form and applied again.
        // The value does not change, but the setter still runs, and with it whatever else the
        // setter does besides assigning.
        ApplyStoredInteger(row, s_, v ? *v : StoredInteger(row, s_));
        return;
      }
      case TItemKind::TranslatorDictionary:
        // Tests that a value is present, not that it is non-zero: a stored 0 enters the block and
        // passes false. Other numbers than 0 pass true.
        if (const std::optional<std::int32_t> v = ReadIntegerIfPresent(reg_, item.Name)) {
          s_.SetTranslatorDictionary(*v != 0);
        }
        return;
      case TItemKind::Value:
      case TItemKind::InputFormat:
        ReadValue(RowOf(item));
        return;
    }
  }

 private:
  void ReadValue(const TSettingRow& row) {
    switch (row.Type) {
      case TValueType::Bool:
      case TValueType::Int:
        // Bool and Int share one path because both are stored as integers; ApplyStoredInteger goes
        // by the row to bring the number into the member.
        if (const auto v = ReadIntegerIfPresent(reg_, row.Name)) ApplyStoredInteger(row, s_, *v);
        return;
      case TValueType::String:
        if (auto v = ReadStringIfPresent(reg_, row.Name)) {
          MemberOf<std::string>(s_, row) = std::move(*v);
        }
        return;
      case TValueType::Font:
        ReadFontFromRegistry(reg_, MemberOf<TFont>(s_, row), row.Name, row.FontParts);
        return;
    }
  }

  // Works in two passes so that a window does not get half of its old place and half of a new one.
  // With Left = 100 and Top = 50 stored but Width missing, the first pass returns at Width and
  // none of the four members has changed.
  void ReadBounds(std::string_view prefix) {
    std::array<std::optional<std::int32_t>, 4> v;
    for (std::size_t i = 0; i < v.size(); ++i) {
      v[i] = ReadIntegerIfPresent(reg_, std::string(prefix) + std::string(kBoundsNames[i]));
      if (!v[i]) return;
    }
    for (std::size_t i = 0; i < v.size(); ++i) {
      // The full name needs a variable of its own because the item built on the next line only
      // views it.
      const std::string name = std::string(prefix) + std::string(kBoundsNames[i]);
      ApplyStoredInteger(RowOf({TItemKind::Value, name}), s_, *v[i]);
    }
  }

  TTransUstawienia& s_;
  TRegistry& reg_;
};

// Writes in list order to the key that is already open, and checks no conditions itself: whether a
// list is to be written at all is the caller's decision. Registry exceptions pass through to the
// caller, with the items before the failure already handed over.
void WriteItems(const TTransUstawienia& s, TRegistry& reg, std::span<const TItem> items) {
  for (const TItem& item : items) {
    switch (item.Kind) {
      case TItemKind::Group:
        // These cases end in continue, not break, to skip the row lookup below. A group or key map
        // item has no name there, and RowOf would throw.
        WriteItems(s, reg, std::span(item.Group, item.GroupSize));
        continue;
      case TItemKind::KeyMaps:
        s.WriteKeyMaps(reg);
        continue;
      case TItemKind::Bounds:
        for (std::string_view part : kBoundsNames) {
          const std::string name = std::string(item.Name) + std::string(part);
          // Uses the same rows as ReadBounds, so the four parts go out in the form in which they
          // are read back.
          reg.WriteInteger(name, StoredInteger(RowOf({TItemKind::Value, name}), s));
        }
        continue;
      case TItemKind::InputFormat:
        // Stores the getter's result in place of the row's member, although reading goes through
        // the row like a plain value.
        reg.WriteInteger(item.Name, s.GetInputTextFormat());
        continue;
      default:
        break;
    }
    const TSettingRow& row = RowOf(item);
    switch (row.Type) {
      case TValueType::Bool:
      case TValueType::Int:
        reg.WriteInteger(row.Name, StoredInteger(row, s));
        break;
      case TValueType::String:
        reg.WriteString(row.Name, s.*std::get<std::string TSettingValues::*>(row.Member));
        break;
      case TValueType::Font:
        WriteFontToRegistry(reg, s.*std::get<TFont TSettingValues::*>(row.Member), row.Name,
                            row.FontParts);
        break;
    }
  }
}

void LogStoreFailure(std::string_view what, const std::string& key, const std::exception& e) {
  LogLine(std::string(what) + " " + key + " stopped: " + e.what());
}

}  // namespace

// --- Fonts ---

void ReadFontFromRegistry(TRegistry& Registry, TFont& Font, std::string_view Prefix, int Parts) {
  // Adds a part's word to the font's prefix: "CzcionkaSlownika" with "Size" gives
  // "CzcionkaSlownikaSize". WriteFontToRegistry builds its names in the same way, and the words in
  // the two functions must match or a font is not found again. Parts is a bit mask; a part outside
  // it, or one missing from the store, leaves the font's field alone.
  const auto name = [&](std::string_view word) { return std::string(Prefix) + std::string(word); };
  if (Parts & kFontFace) {
    if (auto v = ReadStringIfPresent(Registry, name("Name"))) Font.Name = std::move(*v);
  }
  if (Parts & kFontSize) {
    if (auto v = ReadIntegerIfPresent(Registry, name("Size"))) Font.Size = *v;
  }
  if (Parts & kFontCharset) {
    if (auto v = ReadIntegerIfPresent(Registry, name("Charset"))) Font.Charset = *v;
  }
  if (Parts & kFontStyle) {
    if (auto v = ReadStringIfPresent(Registry, name("Style"))) {
      // A stored style replaces the old one entirely, so the flags are cleared first. "BU" gives
      // bold and underline, and an empty string gives a plain font. The search is for capitals in
      // whatever order; other characters are ignored.
      Font.Style = 0;
      if (v->find('B') != std::string::npos) Font.Style |= fsBold;
      if (v->find('I') != std::string::npos) Font.Style |= fsItalic;
      if (v->find('U') != std::string::npos) Font.Style |= fsUnderline;
      if (v->find('S') != std::string::npos) Font.Style |= fsStrikeOut;
    }
  }
  if (Parts & kFontColour) {
    if (auto v = ReadIntegerIfPresent(Registry, name("Colour"))) Font.Color = *v;
  }
}

void WriteFontToRegistry(TRegistry& Registry, const TFont& Font, std::string_view Prefix,
                         int Parts) {
  const auto name = [&](std::string_view word) { return std::string(Prefix) + std::string(word); };
  if (Parts & kFontFace) Registry.WriteString(name("Name"), Font.Name);
  if (Parts & kFontSize) Registry.WriteInteger(name("Size"), Font.Size);
  if (Parts & kFontCharset) Registry.WriteInteger(name("Charset"), Font.Charset);
  if (Parts & kFontStyle) {
    std::string style;
    if (Font.Style & fsBold) style += 'B';
    if (Font.Style & fsItalic) style += 'I';
    if (Font.Style & fsUnderline) style += 'U';
    if (Font.Style & fsStrikeOut) style += 'S';
    // Written even when no flag is set, because the empty string is what tells the reader to clear
    // the style; a missing value would leave the font's old style in place.
    Registry.WriteString(name("Style"), style);
  }
  if (Parts & kFontColour) Registry.WriteInteger(name("Colour"), Font.Color);
}

// --- Value sets ---

void TTransUstawienia::ReadTranslatorRegistry(bool Full) {
  // The key depends on the product and on WorkingMode, so the mode must be set before this is
  // called. A registry failure is logged and not passed on, and the caller continues with what was
  // read up to then.
  const std::string key = ModeRegistryKeys(AppId, WorkingMode);
  // The target name's suffix names the target language of this mode, also
  // after a switch from the other direction, unless the mode stored its own.
  const TLangIndex target = TargetLang;
  // Set before the store is touched, for two reasons: a missing key is first written with the
  // current members, this one among them, and a stored value must be able to replace it later. A
  // language beyond the table gets an empty suffix.
  DomyslneRozszerzenie =
      std::string(target < DefaultNameSuffixes.size() ? DefaultNameSuffixes[target] : "");
  try {
    TRegistry reg(KEY_READ);
    // On first use the current members are written and then read back as usual. This happens for
    // the short read as well.
    if (!reg.KeyExists(Absolute(key))) WriteTranslatorRegistry();
    if (!reg.OpenKey(Absolute(key), false)) return;
    // Cleared only once the key is open, so a key that cannot be opened leaves the list as it was,
    // and the change event is not fired.
    RecentFiles.clear();
    for (int i = 0; i < kRecentFileValues; ++i) {
      const auto file = ReadStringIfPresent(reg, "Plik" + std::to_string(i));
      // Empty values are skipped and the gap closes: with "Plik0" and "Plik2" filled and "Plik1"
      // empty, the list holds two files, the second of them from "Plik2".
      if (file && !file->empty()) RecentFiles.push_back(*file);
    }
    Fire(OnRecentFilesChange);
    TItemReader reader(*this, reg);
    reader.Read(kTranslatorShortRead);
    if (Full) reader.Read(kTranslatorFullRead);
  } catch (const ERegistryException& e) {
    LogStoreFailure("reading the settings of", key, e);
  }
}

bool TTransUstawienia::WriteTranslatorRegistry() {
  const std::string key = ModeRegistryKeys(AppId, WorkingMode);
  bool written = true;
  // All the values, the profiles' too, in one save of the file.
  std::optional<TRegistryBatch> batch;
  try {
    batch.emplace();
    TRegistry reg;
    if (reg.OpenKey(Absolute(key), true)) {
      // With the option off, the layout stored earlier stays in the key and a full read still
      // loads it. The option itself belongs to the preferences, so its own change is stored only
      // while AutozapisPreferencji is on.
      if (ZapamietujPolozenieOkna) WriteItems(*this, reg, kTranslatorLayout);
      // Writes four values even for a shorter list. With two files, "Plik2" and "Plik3" become
      // empty, which removes older entries that would otherwise return at the next read. Files
      // after the fourth are not stored.
      for (int i = 0; i < kRecentFileValues; ++i) {
        const auto n = static_cast<std::size_t>(i);
        reg.WriteString("Plik" + std::to_string(i), n < RecentFiles.size() ? RecentFiles[n] : "");
      }
      // Stands outside the condition that follows, so that switching the option off is itself
      // stored. If it were among the preferences, the key would keep the old "on".
      reg.WriteBool("AutozapisPreferencji", AutozapisPreferencji);
      if (AutozapisPreferencji) WriteItems(*this, reg, kTranslatorPreferences);
    } else {
      LogLine("the settings key " + key + " could not be opened");
      written = false;
    }
  } catch (const ERegistryException& e) {
    LogStoreFailure("writing the settings of", key, e);
    written = false;
  }
  // Runs even when the values above failed, so one failure does not cost the user the profiles.
  // With the option off the call is skipped and the result is left unchanged.
  if (AutozapisPreferencji && !Profiles.SaveToRegistry(key)) written = false;
  try {
    // Also reached after a failure above: what was written up to then is saved, while the result
    // still reports false. It has its own try block because the save can throw too.
    if (batch) batch->Save();
  } catch (const ERegistryException& e) {
    LogStoreFailure("writing the settings of", key, e);
    written = false;
  }
  return written;
}

void TTransUstawienia::ReadDictionaryWindowRegistry(bool Full) {
  const std::string key = ModeRegistryKeys(AppId, WorkingMode);
  try {
    TRegistry reg(KEY_READ);
    // Here a missing key is created for the full read alone; the short read finds nothing to open
    // and returns with the members unchanged.
    if (Full && !reg.KeyExists(Absolute(key))) WriteDictionaryWindowRegistry();
    if (!reg.OpenKey(Absolute(key), false)) return;
    TItemReader reader(*this, reg);
    // Read on its own because the short read needs it as well; the full list therefore leaves it
    // out.
    reader.Read(kInputFormat);
    if (Full) reader.Read(kDictionaryWindowFullRead);
  } catch (const ERegistryException& e) {
    LogStoreFailure("reading the settings of", key, e);
  }
}

bool TTransUstawienia::WriteDictionaryWindowRegistry() {
  const std::string key = ModeRegistryKeys(AppId, WorkingMode);
  try {
    // All the values in one save of the file.
    TRegistryBatch batch;
    TRegistry reg;
    if (!reg.OpenKey(Absolute(key), true)) {
      LogLine("the settings key " + key + " could not be opened");
      return false;
    }
    WriteItems(*this, reg, kDictionaryWindowSet);
    // Reached only when the items were written without an exception. A key that does not open, or
    // a failing item, returns false before it.
    batch.Save();
    return true;
  } catch (const ERegistryException& e) {
    LogStoreFailure("writing the settings of", key, e);
    return false;
  }
}

// --- Loading and saving a working mode ---

void TTransUstawienia::LoadTranslatorSettings(bool Full) {
  NewDocument(-1);
  ShowModeTitleAndIcon();
  ReadTranslatorRegistry(Full);
  // The current user dictionary comes with the mode's dictionaries, so a
  // file that cannot be read is reported once.
  LoadUserDictionaryList();
  LoadModeDictionaries();
  LoadProfiles();
  CallHandlers(LoadedHandlers);
  ApplyInterfaceLanguage();
}

void TTransUstawienia::LoadDictionaryWindowSettings(bool Full) {
  NewDocument(-1);
  ShowModeTitleAndIcon();
  ReadDictionaryWindowRegistry(Full);
  LoadModeDictionaries();
  LoadProfiles();
  CallHandlers(LoadedHandlers);
  ApplyInterfaceLanguage();
}

bool TTransUstawienia::SaveTranslatorSettings() {
  // The handlers run before the write, so members they change are stored with their new values.
  CallHandlers(SavingHandlers);
  const bool settings = WriteTranslatorRegistry();
  // Both results are taken before they are combined. Joining the calls themselves with && would
  // leave the dictionaries unsaved whenever the registry write failed.
  const bool dictionaries = SaveUserDictionaries();
  return settings && dictionaries;
}

bool TTransUstawienia::SaveDictionaryWindowSettings() {
  CallHandlers(SavingHandlers);
  const bool settings = WriteDictionaryWindowRegistry();
  // Saves the dictionary files without the registry list of user dictionaries, which
  // SaveUserDictionaries stores for the translator.
  const bool dictionaries =
      ReportSaveProblems(SaveEditableDictionaries(GetUserDictionaryPath(), DataFolder));
  return settings && dictionaries;
}

void TTransUstawienia::LoadUserDictionaries() {
  LoadUserDictionaryList();
  LoadCurrentUserDictionary();
}

void TTransUstawienia::LoadUserDictionaryList() {
  const TWorkingMode mode = WorkingMode;
  // Returns with UserDictionaries untouched, so a list loaded for an earlier mode stays in memory.
  if (!HasUserDictionaryList(mode)) return;
  UserDictionaries.LoadFromRegistry(DictWindowRegistryKeys(AppId, mode),
                                    DataFolder + std::string(UserDictFiles(AppId, mode)),
                                    GetUiText(JezykInterfejsu, kDefaultUserDictTextId));
}

bool TTransUstawienia::SaveUserDictionaries() {
  const TWorkingMode mode = WorkingMode;
  // Having nothing to save counts as success; otherwise SaveTranslatorSettings would report a
  // failure in these modes.
  if (!HasUserDictionaryList(mode)) return true;
  UserDictionaries.SaveToRegistry(DictWindowRegistryKeys(AppId, mode));
  return ReportSaveProblems(SaveEditableDictionaries(GetUserDictionaryPath(), DataFolder));
}

// --- Steps ---

void TTransUstawienia::ShowModeTitleAndIcon() {
  // The hook is optional, and calling an empty std::function would throw.
  if (!WindowHooks.SetTitleAndIcon) return;
  const TWorkingMode mode = WorkingMode;
  WindowHooks.SetTitleAndIcon(std::string(ModeCaptions(AppId, mode)) + AppVersionText,
                              ModeIconNames(AppId, mode));
}

// Load tells of trouble in two ways, by a list of problems or by an exception, and both end in one
// message and false. The details go to the log, so three problems give three log lines but a
// single message.
bool TTransUstawienia::ReportLoadProblems(const std::function<TLoadProblems()>& Load) {
  int message = 0;
  try {
    const TLoadProblems problems = Load();
    for (const std::string& p : problems) LogLine(p);
    if (problems.empty()) return true;
    message = kUnknownErrorTextId;
  } catch (const std::bad_alloc&) {
    message = kOutOfMemoryTextId;
  } catch (const std::exception& e) {
    LogLine(e.what());
    message = kUnknownErrorTextId;
  }
  // Reached only after one of the branches above has set the message, since success has already
  // returned. It stands outside the try block, so an exception from showing the message is not
  // taken for a load failure.
  Ask(TextsW.Text(message), 0, 2);
  return false;
}

// Unlike ReportLoadProblems this shows no message; the callers pass the false on in their own
// result.
bool TTransUstawienia::ReportSaveProblems(const TSaveProblems& Problems) {
  for (const std::string& p : Problems) LogLine(p);
  return Problems.empty();
}

void TTransUstawienia::LoadCurrentUserDictionary() {
  ReportLoadProblems([this] { return LoadUserDictionary(GetUserDictionaryPath()); });
}

void TTransUstawienia::LoadModeDictionaries() {
  // Copied once so that the load and the flag below go by the same value, even if the option
  // changes during the load.
  const bool both = ObaSlowniki;
  const bool loaded = ReportLoadProblems(
      [&] { return LoadDictionaries(both, GetUserDictionaryPath(), DataFolder, false); });
  // Set only when both directions were asked for and loaded without a problem. Nothing here resets
  // it, so a later load of one direction leaves it true.
  if (loaded && both) BothDirectionsLoaded = true;
}

void TTransUstawienia::LoadProfiles() {
  // Empties the list first so that profiles of the previous mode do not stay beside the new ones.
  // The key is the one WriteTranslatorRegistry saves them under, and the domain links are applied
  // last because they need the loaded profiles.
  Profiles.Clear();
  Profiles.LoadFromRegistry(ModeRegistryKeys(AppId, WorkingMode));
  ApplyProfileDomainLinks();
}

}  // namespace zendra
