/*
 * Holds the table of option rows and the generic code that moves values between a row and a
 * TSettingValues object. Each row ties a name to a member pointer held in a variant, and
 * std::visit turns that pointer back into typed access, so one function serves boolean, byte,
 * integer, string and font members. Defaults are written straight into the members. A stored
 * integer is first normalised by type, then filtered by the row's rule, and then goes to the row's
 * setter or, without one, into the member.
 */
#include "configuration/setting_rows.h"

#include <type_traits>
#include <variant>

#include "configuration/settings.h"
#include "foundation/product_identity.h"

namespace zendra {
namespace {

using V = TSettingValues;
using K = TReadRule::TKind;

// The limit itself is still accepted: Above(7, 0) keeps 7 and turns 8 into 0.
constexpr TReadRule Above(int limit, int fallback) { return {K::AboveGives, limit, fallback}; }
// The limit itself is refused: Below(17) takes 16 and ignores 17. The fallback is not used by this
// kind.
constexpr TReadRule Below(int limit) { return {K::BelowOnly, limit, 0}; }
constexpr TReadRule kNotNegative{K::NegativeGivesZero, 0, 0};

// The default is held as the int 1 or 0, since ApplyDefault fetches it with std::get<int> for
// boolean members too.
constexpr TSettingRow Bool(std::string_view name, bool V::*member, bool def,
                           TSettingSetter setter = nullptr) {
  return {name, TValueType::Bool, member, def ? 1 : 0, TReadRule{}, setter};
}
// A byte option of the other languages, stored as a boolean.
constexpr TSettingRow ByteBool(std::string_view name, std::uint8_t V::*member, int def) {
  // The type is Bool although the member is a byte, so ApplyStoredInteger tests for non-zero
  // instead of cutting to the low byte: a stored 256 gives 1, not 0.
  return {name, TValueType::Bool, member, def, TReadRule{}};
}
// The rule comes before the setter, so a row with a setter but no rule passes an empty {} in
// between, as AutozapisTimeMin does.
constexpr TSettingRow Int(std::string_view name, int V::*member, int def, TReadRule rule = {},
                          TSettingSetter setter = nullptr) {
  return {name, TValueType::Int, member, def, rule, setter};
}
// The type is Int, as for a full integer; only the member pointer shows that the option is a byte,
// and ApplyStoredInteger looks at that pointer to decide on the low-byte cut.
constexpr TSettingRow Byte(std::string_view name, std::uint8_t V::*member, int def,
                           TReadRule rule = {}, TSettingSetter setter = nullptr) {
  return {name, TValueType::Int, member, def, rule, setter};
}
// The row keeps only a view of the default, so def must outlive the table; string literals do.
constexpr TSettingRow Text(std::string_view name, std::string V::*member, std::string_view def) {
  return {name, TValueType::String, member, def, TReadRule{}};
}
// The default style is 0 and no face is given, because ApplyDefault takes the face from
// DefaultFontName. The parts limit what is stored, not what the default sets: a row stored with
// face and size still gets its default colour.
constexpr TSettingRow Font(std::string_view name, TFont V::*member, int size, int color,
                           int parts) {
  return {name, TValueType::Font, member, TFontDefault{size, 0, color}, {}, nullptr, parts};
}
// Works on a copy of the row and returns it, so the wrappers can be nested:
// AtStartup(Unstored(...)) sets both marks.
constexpr TSettingRow Unstored(TSettingRow row) {
  row.Stored = false;
  return row;
}
// This is only a mark. ApplyDefaults does not test it and writes the row's Default here as well,
// so the start-up value has to be set after that call or it is lost.
constexpr TSettingRow AtStartup(TSettingRow row) {
  row.StartupDefault = true;
  return row;
}

// Setters through which stored values are applied.
void ApplyTranslationMode(TTransUstawienia& s, std::int32_t v) {
  // The TrybPracy row is a byte with Below(17), so v arrives as 0 to 16 and the cast loses
  // nothing.
  s.SetTranslationMode(static_cast<std::uint8_t>(v));
}
// InterfaceLang and LabelLang are copied from the validated member, not from v, so the three agree
// even when the stored number is not a valid language.
void ApplyInterfaceLanguage(TTransUstawienia& s, std::int32_t v) {
  s.JezykInterfejsu = TTransUstawienia::ValidInterfaceLanguage(v);
  InterfaceLang = s.JezykInterfejsu;
  LabelLang = s.JezykInterfejsu;
}
// The setters for boolean rows receive 1 or 0, already reduced by ApplyStoredInteger; they take an
// integer only to match TSettingSetter.
void ApplyToolbar(TTransUstawienia& s, std::int32_t v) { s.SetToolbarVisible(v != 0); }
void ApplyIconPanel(TTransUstawienia& s, std::int32_t v) { s.SetIconPanelVisible(v != 0); }
void ApplyHorizontalView(TTransUstawienia& s, std::int32_t v) { s.SetHorizontalView(v != 0); }
// SlownikWOknie is a byte row with Below(3), so only 0, 1 or 2 gets here.
void ApplyDictionaryPane(TTransUstawienia& s, std::int32_t v) {
  s.SetDictionaryPane(static_cast<std::uint8_t>(v));
}
void ApplyAutosave(TTransUstawienia& s, std::int32_t v) { s.SetAutosave(v != 0); }
// The AutozapisTimeMin row has the plain rule, so the stored number is handed on as it was read.
void ApplyAutosaveMinutes(TTransUstawienia& s, std::int32_t v) { s.SetAutosaveMinutes(v); }
void ApplyLetterBar(TTransUstawienia& s, std::int32_t v) { s.SetLetterBarVisible(v != 0); }
void ApplyStayOnTop(TTransUstawienia& s, std::int32_t v) { s.SetStayOnTop(v != 0); }
// HotKey and HotKeyModifier stand before HotKeyWlaczony in the table, so a walk in row order has
// the key and modifier in place before this call. Keep that order when moving rows.
void ApplyHotKeyEnabled(TTransUstawienia& s, std::int32_t v) { s.EnableHotKey(v != 0); }

// Parts 1 and 2, together 3. The style and colour set below is 8 and 16, together 24, so the two
// share no bit, and neither stores a character set.
constexpr int kFaceAndSize = kFontFace | kFontSize;
constexpr int kStyleAndColour = kFontStyle | kFontColour;

// A member without a row gets nothing from ApplyDefaults and is not found by FindSettingRow, so a
// new option needs its row here. The name has to stay as it is once values are stored under it,
// since it is the registry value name. Rules and setters concern values that are read, not
// defaults, and a rule's fallback may differ from the default: PolKonwersjaNieznanych starts at 0,
// while a stored 3 becomes 1.
constexpr TSettingRow kRows[] = {
    Bool("PytajCzyNadpisac", &V::PytajCzyNadpisac, true),
    Bool("UsuwajPrzetlumaczone", &V::UsuwajPrzetlumaczone, true),
    Bool("ZapisujPlikiTymczasowe", &V::ZapisujPlikiTymczasowe, true),
    Unstored(Byte("TestFlags", &V::TestFlags, 0)),
    Int("KopiujTekstZrodlowy", &V::KopiujTekstZrodlowy, 0),
    Bool("UzywajArchiwum", &V::UzywajArchiwum, true),
    Bool("TlumaczenieDoArchiwum", &V::TlumaczenieDoArchiwum, false),
    Int("ArchiwumProcent", &V::ArchiwumProcent, 100),
    Bool("SzybkieTlumaczenie", &V::SzybkieTlumaczenie, false),
    Byte("FormatTekstuIn", &V::FormatTekstuIn, 0, Above(7, 0)),
    Int("HotKey", &V::HotKey, 84),                 // the key T
    Int("HotKeyModifier", &V::HotKeyModifier, 2),  // Ctrl
    Unstored(Int("HotKeyId", &V::HotKeyId, 1)),
    Unstored(Int("TestHotKeyId", &V::TestHotKeyId, 2)),
    Bool("HotKeyWlaczony", &V::HotKeyWlaczony, false, ApplyHotKeyEnabled),
    Bool("HotKeyAktywujOkno", &V::HotKeyAktywujOkno, true),
    Bool("HotKeySlownik", &V::HotKeySlownik, true),
    Bool("HotKeyTlumacz", &V::HotKeyTlumacz, false),
    Bool("HotKeyTlumaczWyczysc", &V::HotKeyTlumaczWyczysc, false),
    Bool("HotKeyTlumaczOdRazu", &V::HotKeyTlumaczOdRazu, false),
    Int("KolorHaslo", &V::KolorHaslo, clBlack),
    Int("KolorGramCzescMowy", &V::KolorGramCzescMowy, clBlue),
    Int("KolorGramRodzaj", &V::KolorGramRodzaj, clPurple),
    Int("KolorGramInne", &V::KolorGramInne, clTeal),
    Int("KolorOdpowiednik", &V::KolorOdpowiednik, clBlack),
    Int("KolorTlo", &V::KolorTlo, clWhite),
    Byte("TrybPracy", &V::TrybPracy, 0, Below(17), ApplyTranslationMode),
    AtStartup(Byte("JezykInterfejsu", &V::JezykInterfejsu, 0, {}, ApplyInterfaceLanguage)),
    Bool("PaskiStanu", &V::PaskiStanu, true),
    Bool("PasekNarzedziowy", &V::PasekNarzedziowy, true, ApplyToolbar),
    Bool("IkonyGraficzne", &V::IkonyGraficzne, false, ApplyIconPanel),
    Bool("PasekStanuProgramu", &V::PasekStanuProgramu, true),
    Bool("PasekFormatowania", &V::PasekFormatowania, true),
    Bool("PasekWymowy", &V::PasekWymowy, true),
    Unstored(Bool("ClipboardImport", &V::ClipboardImport, false)),
    Bool("AutozapisPreferencji", &V::AutozapisPreferencji, true),
    Bool("TlumaczPoImporcie", &V::TlumaczPoImporcie, false),
    Bool("DrugieZnaczenie", &V::DrugieZnaczenie, true),
    Bool("TlumaczZWielkiej", &V::TlumaczZWielkiej, true),
    Bool("TlumaczWielkimi", &V::TlumaczWielkimi, true),
    Bool("KursorWDolnym", &V::KursorWDolnym, true),
    Bool("ZachowujPrzeklad", &V::ZachowujPrzeklad, false),
    Bool("BezAkcentow", &V::BezAkcentow, false),
    Bool("BezAkcentowDuze", &V::BezAkcentowDuze, false),
    Bool("FrWlaczRozroznianieA", &V::FrWlaczRozroznianieA, false),
    Bool("ZmieniajSzykEN", &V::ZmieniajSzykEN, true),
    Bool("OdrebnyFormat", &V::OdrebnyFormat, false),
    AtStartup(Unstored(Bool("NT5OrLater", &V::NT5OrLater, true))),
    AtStartup(Bool("CzcionkaW2K", &V::CzcionkaW2K, true)),
    AtStartup(Unstored(Int("ThreadLocale", &V::ThreadLocale, 0))),
    AtStartup(Unstored(Int("AnsiCodePage", &V::AnsiCodePage, 0))),
    Bool("BlokujUkladKlawiatury", &V::BlokujUkladKlawiatury, true),
    Bool("SprawdzajKierunekTekstu", &V::SprawdzajKierunekTekstu, true),
    Byte("ZaimekYou", &V::ZaimekYou, 0, Above(7, 0)),
    Bool("PomijajZaimkiOsobowe", &V::PomijajZaimkiOsobowe, true),
    Bool("PodmiotMeski", &V::PodmiotMeski, true),
    Bool("TekstArchaiczny", &V::TekstArchaiczny, false),
    Bool("WstawiajPrzedimki", &V::WstawiajPrzedimki, true),
    Bool("ZmieniajSzykPL", &V::ZmieniajSzykPL, true),
    Bool("PanPaniGrzecznosciowe", &V::PanPaniGrzecznosciowe, false),
    Bool("EnTyWyZWielkiej", &V::EnTyWyZWielkiej, false),
    Bool("ImperativProsze", &V::ImperativProsze, false),
    Int("TekstWyjsciowy", &V::TekstWyjsciowy, 0, kNotNegative),
    Byte("DeuZaimekSie", &V::DeuZaimekSie, 4, Above(4, 4)),
    ByteBool("DeuPodmiotMeski", &V::DeuPodmiotMeski, 1),
    ByteBool("DeuSS", &V::DeuSS, 1),
    ByteBool("DeuZapisDwiemaLiterami", &V::DeuZapisDwiemaLiterami, 0),
    ByteBool("DeuWariantyArchaiczne", &V::DeuWariantyArchaiczne, 0),
    ByteBool("DeuZapisSkroconyE", &V::DeuZapisSkroconyE, 0),
    ByteBool("DeuWylaczZlozenia3", &V::DeuWylaczZlozenia3, 0),
    ByteBool("DeuWylaczZlozenia", &V::DeuWylaczZlozenia, 0),
    ByteBool("DeuZlozeniaWszystkie", &V::DeuZlozeniaWszystkie, 0),
    ByteBool("DeuTyWyZWielkiej", &V::DeuTyWyZWielkiej, 0),
    ByteBool("DeuPomijajZaimkiOsobowe", &V::DeuPomijajZaimkiOsobowe, 1),
    ByteBool("DeuZmieniajSzyk", &V::DeuZmieniajSzyk, 1),
    ByteBool("DeuWerdenDokonane", &V::DeuWerdenDokonane, 1),
    Byte("FrZaimekVous", &V::FrZaimekVous, 0, Above(6, 0)),
    ByteBool("FrPodmiotMeski", &V::FrPodmiotMeski, 1),
    ByteBool("FrZaimekTuMeski", &V::FrZaimekTuMeski, 1),
    ByteBool("FrTyWyZWielkiej", &V::FrTyWyZWielkiej, 0),
    ByteBool("FrPomijajZaimkiOsobowe", &V::FrPomijajZaimkiOsobowe, 1),
    ByteBool("FrZmieniajSzykPrzydawkiPrzym", &V::FrZmieniajSzykPrzydawkiPrzym, 1),
    ByteBool("FrTlumaczOnJakoMy", &V::FrTlumaczOnJakoMy, 0),
    Byte("ItZaimekLei", &V::ItZaimekLei, 0, Above(1, 0)),
    Byte("ItZaimekLoro", &V::ItZaimekLoro, 0, Above(2, 0)),
    ByteBool("ItPodmiotMeski", &V::ItPodmiotMeski, 1),
    ByteBool("ItZaimekTuMeski", &V::ItZaimekTuMeski, 1),
    ByteBool("ItTyWyZWielkiej", &V::ItTyWyZWielkiej, 0),
    ByteBool("ItApostrofJakoAkcent", &V::ItApostrofJakoAkcent, 1),
    Byte("EsZaimekUsted", &V::EsZaimekUsted, 0, Above(1, 0)),
    Byte("EsZaimekUstedes", &V::EsZaimekUstedes, 0, Above(3, 0)),
    ByteBool("EsPodmiotMeski", &V::EsPodmiotMeski, 1),
    ByteBool("EsZaimekTuMeski", &V::EsZaimekTuMeski, 1),
    ByteBool("EsTyWyZWielkiej", &V::EsTyWyZWielkiej, 0),
    Byte("RuZaimekVy", &V::RuZaimekVy, 0, Above(6, 0)),
    ByteBool("RuPomijajZaimki", &V::RuPomijajZaimki, 1),
    Byte("RuKonwersjaNieznanych", &V::RuKonwersjaNieznanych, 0, Above(2, 0)),
    Byte("RuKonwersjaNietlumaczonych", &V::RuKonwersjaNietlumaczonych, 0, Above(2, 0)),
    ByteBool("RuPodmiotMeski", &V::RuPodmiotMeski, 1),
    ByteBool("RuSovetskijRadziecki", &V::RuSovetskijRadziecki, 1),
    ByteBool("RuTyWyZWielkiej", &V::RuTyWyZWielkiej, 0),
    Byte("RusGramZaimekMy", &V::RusGramZaimekMy, 0, Above(1, 0)),
    Byte("RusGramZaimekOni", &V::RusGramZaimekOni, 0, Above(1, 0)),
    Byte("RusGramCzasPrzyszly", &V::RusGramCzasPrzyszly, 0, Above(2, 0)),
    Byte("RusGramTrybRozkazujacy", &V::RusGramTrybRozkazujacy, 0, Above(6, 0)),
    Byte("PolGramTrybRozkazujacy", &V::PolGramTrybRozkazujacy, 0, Above(2, 0)),
    ByteBool("PolGramZmieniajSzykPrzydawkiPrzym", &V::PolGramZmieniajSzykPrzydawkiPrzym, 1),
    Byte("PolKonwersjaNieznanych", &V::PolKonwersjaNieznanych, 0, Above(2, 1)),
    Byte("PolKonwersjaNietlumaczonych", &V::PolKonwersjaNietlumaczonych, 0, Above(2, 1)),
    Bool("RodzajTekstuAuto", &V::RodzajTekstuAuto, false),
    Bool("LiteryPodobne", &V::LiteryPodobne, false),
    Bool("SlownikTranslatora", &V::SlownikTranslatora, true),
    Font("CzcionkaInterfejsu", &V::CzcionkaInterfejsu, 8, clBlack, kFaceAndSize),
    Font("CzcionkaSlownika", &V::CzcionkaSlownika, 12, clBlack, kFaceAndSize),
    Font("CzcionkaEdycji", &V::CzcionkaEdycji, 10, clBlack, kFaceAndSize),
    // A copy of the interface font.
    AtStartup(Font("CzcionkaListySlow", &V::CzcionkaListySlow, 8, clBlack, kFaceAndSize)),
    Byte("WyswietlajWymowe", &V::WyswietlajWymowe, 0, Above(2, 0)),
    Bool("SzybkieSzukanie", &V::SzybkieSzukanie, true),
    Bool("WyswietlajZwroty", &V::WyswietlajZwroty, true),
    Byte("RusWyswietlajPodHaslem", &V::RusWyswietlajPodHaslem, 1),
    Bool("SledzZdania", &V::SledzZdania, false),
    Bool("SledzSlowa", &V::SledzSlowa, false),
    Int("Left", &V::Left, -1),
    Int("Top", &V::Top, -1),
    Int("Width", &V::Width, -1),
    Int("Height", &V::Height, -1),
    Int("OknoZdaniaLeftWidth", &V::OknoZdaniaLeftWidth, -1),
    Int("MainRatio", &V::MainRatio, 50),
    Int("OknoWidthRatio", &V::OknoWidthRatio, 50),
    Int("OknoMiddleRatio", &V::OknoMiddleRatio, 40),
    Int("OknoBottomRatio", &V::OknoBottomRatio, 30),
    Int("OknoZdaniaRatio", &V::OknoZdaniaRatio, 50),
    Int("SlLeft", &V::SlLeft, 0),
    Int("SlTop", &V::SlTop, 0),
    Int("SlWidth", &V::SlWidth, 0),
    Int("SlHeight", &V::SlHeight, 0),
    Int("SlListaSlowWidth", &V::SlListaSlowWidth, 0),
    Bool("WidokPoziomy", &V::WidokPoziomy, true, ApplyHorizontalView),
    Bool("UzywajAutokorekty", &V::UzywajAutokorekty, true),
    Bool("PokazujBiezaceSlowoWSlowniku", &V::PokazujBiezaceSlowoWSlowniku, true),
    Byte("SlownikWOknie", &V::SlownikWOknie, 0, Below(3), ApplyDictionaryPane),
    Int("TransSlownikRatio", &V::TransSlownikRatio, 20),
    Bool("ZaznaczNieznane", &V::ZaznaczNieznane, true),
    Bool("ZaznaczNieprzetlumaczone", &V::ZaznaczNieprzetlumaczone, true),
    Bool("ZaznaczWieloznaczne", &V::ZaznaczWieloznaczne, true),
    Font("NieznaneCzcionka", &V::NieznaneCzcionka, 10, clRed, kStyleAndColour),
    Font("NieprzetlumaczoneCzcionka", &V::NieprzetlumaczoneCzcionka, 10, clRed, kStyleAndColour),
    Font("WieloznaczneCzcionka", &V::WieloznaczneCzcionka, 10, clTeal, kStyleAndColour),
    Bool("ZapamietujPolozenieOkna", &V::ZapamietujPolozenieOkna, true),
    Bool("PytajCzyZapisac", &V::PytajCzyZapisac, true),
    // The suffix of the target language.
    AtStartup(Text("DomyslneRozszerzenie", &V::DomyslneRozszerzenie, "_pl")),
    Bool("PrzeszloscDokonane", &V::PrzeszloscDokonane, true),
    Bool("PrzyszloscDokonane", &V::PrzyszloscDokonane, true),
    Bool("ModalDokonane", &V::ModalDokonane, true),
    Bool("InfDokonane", &V::InfDokonane, true),
    Bool("Autozapis", &V::Autozapis, false, ApplyAutosave),
    Bool("AutozapisTylkoTlum", &V::AutozapisTylkoTlum, true),
    Int("AutozapisTimeMin", &V::AutozapisTimeMin, 10, {}, ApplyAutosaveMinutes),
    Bool("OdmianaWHincie", &V::OdmianaWHincie, true),
    Bool("SlownikPrzechodzenie", &V::SlownikPrzechodzenie, true),
    Unstored(Bool("HintWithoutTranslation", &V::HintWithoutTranslation, false)),
    Bool("PasekLitery", &V::PasekLitery, false, ApplyLetterBar),
    Bool("NaWierzchu", &V::NaWierzchu, false, ApplyStayOnTop),
    Bool("DrukujHaslo", &V::DrukujHaslo, true),
    Bool("DrukujNotatki", &V::DrukujNotatki, true),
    Bool("WholeWord", &V::WholeWord, false),
    Bool("MatchCase", &V::MatchCase, false),
    Bool("ObaSlowniki", &V::ObaSlowniki, false),
    Bool("MinimalizujDoTraya", &V::MinimalizujDoTraya, false),
    Bool("UruchomPrzyStarcie", &V::UruchomPrzyStarcie, false),
    // By the command line.
    AtStartup(Unstored(Bool("StartHidden", &V::StartHidden, false))),
    Unstored(Text("CyrillicFontName", &V::CyrillicFontName, "Arial")),
    Unstored(Text("DefaultFontName", &V::DefaultFontName, "Arial")),
    AtStartup(Unstored(Text("DataFolder", &V::DataFolder, ""))),
    Bool("IgnorujWielkimi", &V::IgnorujWielkimi, true),
    Bool("IgnorujZCyframi", &V::IgnorujZCyframi, true),
    Bool("IgnorujPowtorzone", &V::IgnorujPowtorzone, false),
    Bool("ProponujZSG", &V::ProponujZSG, true),
    Bool("ProponujZSO", &V::ProponujZSO, true),
    Bool("ProponujZSU", &V::ProponujZSU, true),
};

// Gives the value to use and, through take, whether to use it at all. Only BelowOnly can refuse;
// the other kinds replace a bad value. For DeuZaimekSie, Above(4, 4), a 9 becomes 4, while for
// TrybPracy a 17 is dropped and the present mode stays.
std::int32_t Filtered(const TReadRule& rule, std::int32_t v, bool& take) {
  take = true;
  switch (rule.Kind) {
    case K::Plain:
      return v;
    case K::AboveGives:
      return v > rule.Limit ? rule.Fallback : v;
    case K::NegativeGivesZero:
      // TekstWyjsciowy uses this rule: a stored -3 becomes 0, and there is no upper limit.
      return v < 0 ? 0 : v;
    case K::BelowOnly:
      // There is no lower bound here. The rows with this rule are bytes, cut to 0 to 255
      // beforehand, so a stored -1 arrives as 255 and is refused.
      take = v < rule.Limit;
      return v;
  }
  // Reached only by a kind outside the enumeration, since each listed kind returns inside the
  // switch.
  return v;
}

}  // namespace

// The span refers to the constant table itself, so it stays valid for the whole run.
std::span<const TSettingRow> SettingRows() { return kRows; }

// A linear search in which letter case counts. The pointer leads into the constant table, so a
// caller may keep it.
const TSettingRow* FindSettingRow(std::string_view Name) {
  for (const TSettingRow& row : kRows) {
    if (row.Name == Name) return &row;
  }
  return nullptr;
}

// Writes the member directly, passing by both the read rule and the setter, so applying a default
// does not trigger a setter's effects. The default must be of the kind the member needs, or
// std::get throws std::bad_variant_access; building rows with the helpers above keeps the two
// matched.
void ApplyDefault(const TSettingRow& Row, TSettingValues& Values) {
  std::visit(
      [&](auto member) {
        using T = std::remove_cvref_t<decltype(Values.*member)>;
        // The lambda is compiled once for each member type, and if constexpr drops the branches
        // that would not compile for that type.
        if constexpr (std::is_same_v<T, TFont>) {
          const TFontDefault& d = std::get<TFontDefault>(Row.Default);
          TFont font;
          // A fresh font is built and assigned whole, so nothing of the member's earlier value
          // remains. The character set is not set here and keeps what a new TFont starts with.
          font.Name = Values.DefaultFontName.empty() ? "Arial" : Values.DefaultFontName;
          font.Size = d.Size;
          font.Style = d.Style;
          font.Color = d.Color;
          Values.*member = font;
        } else if constexpr (std::is_same_v<T, std::string>) {
          Values.*member = std::string(std::get<std::string_view>(Row.Default));
        } else {
          // Narrows the int to bool or byte where needed, so a byte row's default has to lie
          // within 0 to 255.
          Values.*member = static_cast<T>(std::get<int>(Row.Default));
        }
      },
      Row.Member);
}

// The result of FindSettingRow is used without a null test, so a row named exactly DefaultFontName
// must stay in the table.
void ApplyDefaults(TSettingValues& Values) {
  // DefaultFontName first: the fonts take their face from it.
  ApplyDefault(*FindSettingRow("DefaultFontName"), Values);
  // The font rows stand before the DefaultFontName row, so this loop alone would give them
  // whatever face name Values held earlier. The loop writes DefaultFontName a second time, with
  // the same value.
  for (const TSettingRow& row : kRows) ApplyDefault(row, Values);
}

// Reads the member only; the row's rule plays no part when a value is written.
std::int32_t StoredInteger(const TSettingRow& Row, const TSettingValues& Values) {
  return std::visit(
      [&](auto member) -> std::int32_t {
        using T = std::remove_cvref_t<decltype(Values.*member)>;
        if constexpr (std::is_same_v<T, TFont> || std::is_same_v<T, std::string>) {
          // Strings and fonts give 0 instead of an error, which looks the same as a real zero, so
          // the caller has to go by Row.Type first.
          return 0;
        } else {
          // The test for non-zero matters for byte members of boolean rows: one that holds 5 is
          // written as 1.
          if (Row.Type == TValueType::Bool) return Values.*member != 0 ? 1 : 0;
          return static_cast<std::int32_t>(Values.*member);
        }
      },
      Row.Member);
}

// The order of steps counts. Normalising comes before the rule, so the rule sees the value the
// member would hold: for FormatTekstuIn, Above(7, 0), a stored 0x105 is cut to 5 and kept, whereas
// filtering first would have seen 261 and given 0.
void ApplyStoredInteger(const TSettingRow& Row, TTransUstawienia& Settings, std::int32_t Value) {
  std::int32_t v = Value;
  // Tested before the member's width, so byte members of boolean rows take this branch and are not
  // cut to the low byte.
  if (Row.Type == TValueType::Bool) {
    v = Value != 0 ? 1 : 0;
  } else if (std::holds_alternative<std::uint8_t V::*>(Row.Member)) {
    v = Value & 0xFF;
  }
  bool take = true;
  v = Filtered(Row.Rule, v, take);
  // A refused value leaves the member as it was and does not reach the setter either.
  if (!take) return;
  // Nothing is assigned here for a row with a setter, so the setter has to put the value into the
  // settings itself.
  if (Row.Setter) {
    Row.Setter(Settings, v);
    return;
  }
  // The row's member pointers belong to TSettingValues, so the settings object is used through
  // that type.
  TSettingValues& values = Settings;
  std::visit(
      [&](auto member) {
        using T = std::remove_cvref_t<decltype(values.*member)>;
        // String and font rows fall through without effect, so passing one here changes nothing
        // and reports nothing.
        if constexpr (!std::is_same_v<T, TFont> && !std::is_same_v<T, std::string>) {
          values.*member = static_cast<T>(v);
        }
      },
      Row.Member);
}

// Uses only the constant table and no setter, so it can run while the settings object built on
// these values is still under construction. StartupDefault members hold just their preliminary row
// value afterwards.
TSettingValues::TSettingValues() { ApplyDefaults(*this); }

}  // namespace zendra
