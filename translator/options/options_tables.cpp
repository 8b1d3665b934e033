/*
 * Describes the options dialog as constant tables: when a page or control is shown, which setting
 * a control edits, and which texts it carries. The dialog makes its tabs from the page rows, then
 * passes their conditions and those of the control rows to IsShown, with a context taken from the
 * current mode and languages. Rows refer to components by objectName; the compiler does not check
 * these names, so a control renamed in the dialog must be renamed here too. PageOfNumber and
 * StackedTops are plain calculations that touch no widget, and the dialog applies their results.
 */
#include "translator/options/options_tables.h"

#include <algorithm>

#include "foundation/product_identity.h"

namespace zendra {
namespace {

using W = TShownWhen;
using K = TControlKind;

// The order is that of the tabs and also of the search for a substitute page in ActivatePage. The
// third value marks a page that stays hidden until its frame is installed. tabGramatykaPL is
// marked Never, yet its row is needed: the dialog creates its pages from this table, and
// ActivatePage can open this one without a tab.
constexpr TOptionsPageRow kPages[] = {
    {"tabTryb", W::TranslatorModes},        {"tabTlumaczInt", W::AddinModes},
    {"tabRodzajTekstu", W::Always},         {"tabTlumaczenie", W::TranslatorModes},
    {"tabPreferencje", W::TranslatorModes}, {"tabKlawiatura", W::TranslatorModes, true},
    {"tabGramatykaAng", W::SourceEnglish},  {"tabGramatykaPL", W::Never, true},
    {"tabHotKey", W::TranslatorModes},      {"tabGadanie", W::TranslatorModes, true},
};

// A row joins a component to the name of its setting and the kind of control. A condition such as
// W::SourceEnglish makes ApplyInterfaceTexts hide the control elsewhere: chbTekstArchaiczny
// appears with an English source, chbZmieniajSzykPL with a Polish one. The order of rows matters
// where a note below gives a reason for it.
constexpr TOptionControlRow kControls[] = {
    // Tryb pracy (rdgTrybPracy goes through the offered-mode list).
    {"rdgTrybTlum", "SzybkieTlumaczenie", K::Radio},
    {"chbUzywajAutokorekty", "UzywajAutokorekty", K::Check},
    // Rodzaj tekstu (the profile marks have a list of their own).
    {"chbRodzajTekstuAuto", "RodzajTekstuAuto", K::Check},
    // Tłumaczenie.
    {"chbAutoTlumacz", "TlumaczPoImporcie", K::Check, W::TranslatorModes},
    {"chbDrugieZnaczenie", "DrugieZnaczenie", K::Check},
    {"chbTlumaczWielkimi", "TlumaczWielkimi", K::Check},
    {"chbTlumaczZWielkiej", "TlumaczZWielkiej", K::Check},
    {"chbKursorWDolnym", "KursorWDolnym", K::Check, W::TranslatorModes},
    {"chbZachowujPrzeklad", "ZachowujPrzeklad", K::Check, W::TranslatorModes},
    {"chbTekstArchaiczny", "TekstArchaiczny", K::Check, W::SourceEnglish},
    {"chbZmieniajSzykPL", "ZmieniajSzykPL", K::Check, W::SourcePolish},
    {"chbWstawiajPrzedimki", "WstawiajPrzedimki", K::Check, W::TargetEnglish},
    {"chbPanPaniGrzecznosciowe", "PanPaniGrzecznosciowe", K::Check, W::SourcePolish},
    {"cmbTekstWyjsciowy", "TekstWyjsciowy", K::Combo, W::TargetEnglish},
    {"chbZaznaczNieznane", "ZaznaczNieznane", K::Check},
    {"chbZaznaczNieprzetlumaczone", "ZaznaczNieprzetlumaczone", K::Check},
    {"chbZaznaczWieloznaczne", "ZaznaczWieloznaczne", K::Check},
    {"lblNieznane", "NieznaneCzcionka", K::MarkFont},
    {"lblNieprzetlumaczone", "NieprzetlumaczoneCzcionka", K::MarkFont},
    {"lblWieloznaczne", "WieloznaczneCzcionka", K::MarkFont},
    {"rdgKopiujTekst", "KopiujTekstZrodlowy", K::Radio},
    // Preferencje (rdgJezyk is the interface language, no setting row).
    {"chbAutozapisPreferencji", "AutozapisPreferencji", K::Check},
    {"chbZapamietujPolozenieOkna", "ZapamietujPolozenieOkna", K::Check},
    {"chbPytajCzyZapisac", "PytajCzyZapisac", K::Check},
    {"edtDomyslneRozszerzenieNazwy", "DomyslneRozszerzenie", K::Text},
    {"chbObaSlowniki", "ObaSlowniki", K::Check},
    {"chbZapisujPlikiTymczasowe", "ZapisujPlikiTymczasowe", K::Check},
    {"chbSprawdzajKierunekTekstu", "SprawdzajKierunekTekstu", K::Check},
    // The minutes before the switch: each setter fires the autosave event.
    {"chbAutozapisTylkoTlum", "AutozapisTylkoTlum", K::Check},
    {"updAutozapis", "AutozapisTimeMin", K::Number},
    {"chbAutozapis", "Autozapis", K::Check},
    // Gramatyka.
    {"rdgZaimekYou", "ZaimekYou", K::Radio},
    {"rdgPodmiot", "PodmiotMeski", K::Radio, W::Always, 0},
    {"rdbAspektPrzeszloscDk", "PrzeszloscDokonane", K::Radio, W::Always, 1,
     "rdbAspektPrzeszloscNdk"},
    {"rdbAspektPrzyszloscDk", "PrzyszloscDokonane", K::Radio, W::Always, 1,
     "rdbAspektPrzyszloscNdk"},
    {"rdbAspektModalDk", "ModalDokonane", K::Radio, W::Always, 1, "rdbAspektModalNdk"},
    {"rdbAspektInfDk", "InfDokonane", K::Radio, W::Always, 1, "rdbAspektInfNdk"},
    {"chbPomijajZaimki", "PomijajZaimkiOsobowe", K::Check},
    {"chbZmieniajSzykEN", "ZmieniajSzykEN", K::Check},
    {"chbEnTyWyZWielkiej", "EnTyWyZWielkiej", K::Check},
    {"chbImperativProszeEn", "ImperativProsze", K::Check},
    // Gorący klawisz (the combination and its switch go through the hot-key
    // setters). rdbHotKeyTlumacz is loaded as the partner of the other.
    {"chbHotKeyAktywujOkno", "HotKeyAktywujOkno", K::Check},
    {"rdbHotKeySlownik", "HotKeySlownik", K::Radio, W::Always, 1, "rdbHotKeyTlumacz"},
    {"rdbHotKeyTlumacz", "HotKeyTlumacz", K::Radio},
    {"chbHotKeyTlumaczUsun", "HotKeyTlumaczWyczysc", K::Check},
    {"chbHotKeyTlumaczOdRazu", "HotKeyTlumaczOdRazu", K::Check},
};

// The order from top to bottom in the group. Names must belong to existing check boxes, since the
// stacking uses them without a null test. Of the last four, which depend on the direction, English
// into Polish shows only chbTekstArchaiczny, and Polish into English the other three.
constexpr std::string_view kTranslationOptionBoxes[] = {
    "chbAutoTlumacz",       "chbDrugieZnaczenie",       "chbTlumaczWielkimi", "chbTlumaczZWielkiej",
    "chbKursorWDolnym",     "chbZachowujPrzeklad",      "chbTekstArchaiczny", "chbZmieniajSzykPL",
    "chbWstawiajPrzedimki", "chbPanPaniGrzecznosciowe",
};

// Each number is a text of UiText, read anew whenever the interface texts are applied. Numbers may
// repeat: tabTlumaczInt and tabPreferencje share 705 but are never shown in the same mode. A
// control without a row keeps the text it was created with, like the "..." of the colour buttons.
constexpr TOptionsCaptionRow kCaptions[] = {
    {"frmOpcjeTrans", 167},
    {"btnZatwierdz", 24},
    {"btnAnuluj", 23},
    // Tabs.
    {"tabTryb", 164},
    {"tabTlumaczInt", 705},
    {"tabRodzajTekstu", 703},
    {"tabTlumaczenie", 704},
    {"tabPreferencje", 705},
    {"tabKlawiatura", 706},
    {"tabGramatykaAng", 707},
    {"tabGramatykaPL", 707},
    {"tabHotKey", 468},
    {"tabGadanie", 469},
    // Tryb pracy.
    {"rdgTrybPracy", 711},
    {"rdgTrybTlum", 841},
    {"chbUzywajAutokorekty", 712},
    // Rodzaj tekstu.
    {"gbxRodzajTekstu", 741},
    {"btnProfilDodaj", 26},
    {"btnProfilModyfikuj", 28},
    {"btnProfilUsun", 27},
    {"chbRodzajTekstuAuto", 742},
    // Tłumaczenie.
    {"grbInne", 751},
    {"chbAutoTlumacz", 753},
    {"chbDrugieZnaczenie", 754},
    {"chbTlumaczWielkimi", 755},
    {"chbTlumaczZWielkiej", 756},
    {"chbKursorWDolnym", 759},
    {"chbZachowujPrzeklad", 760},
    {"chbTekstArchaiczny", 764},
    {"chbZmieniajSzykPL", 766},
    {"chbWstawiajPrzedimki", 767},
    {"chbPanPaniGrzecznosciowe", 768},
    {"lblTekstWyjsciowy", 831},
    {"grbTlumaczenieZaznacz", 781},
    {"chbZaznaczNieznane", 782},
    {"chbZaznaczNieprzetlumaczone", 783},
    {"chbZaznaczWieloznaczne", 784},
    {"lblNieznane", 785},
    {"lblNieprzetlumaczone", 785},
    {"lblWieloznaczne", 785},
    {"rdgKopiujTekst", 881},
    // Preferencje.
    {"rdgJezyk", 731},
    {"gbxPrzyZamknieciu", 771},
    {"chbAutozapisPreferencji", 772},
    {"chbZapamietujPolozenieOkna", 773},
    {"chbPytajCzyZapisac", 774},
    {"gbxNazwaPliku", 776},
    {"lblDomyslneRozszerenieNazwyPliku", 777},
    {"gbxPrefUstawienia", 797},
    {"chbObaSlowniki", 799},
    {"chbZapisujPlikiTymczasowe", 814},
    {"chbSprawdzajKierunekTekstu", 844},
    {"gbxAutozapis", 846},
    {"chbAutozapis", 847},
    {"lblAutozapis", 848},
    {"chbAutozapisTylkoTlum", 849},
    // Gramatyka.
    {"rdgZaimekYou", 801},
    {"rdgPodmiot", 811},
    {"gbxGramInne", 816},
    {"chbPomijajZaimki", 817},
    {"chbZmieniajSzykEN", 818},
    {"chbEnTyWyZWielkiej", 765},
    {"chbImperativProszeEn", 769},
    {"gbxAspektDokonany", 821},
    {"lblAspektPrzeszlosc", 824},
    {"lblAspektPrzyszlosc", 825},
    {"lblAspektModal", 826},
    {"lblAspektInf", 827},
    {"rdbAspektPrzeszloscDk", 822},
    {"rdbAspektPrzyszloscDk", 822},
    {"rdbAspektModalDk", 822},
    {"rdbAspektInfDk", 822},
    {"rdbAspektPrzeszloscNdk", 823},
    {"rdbAspektPrzyszloscNdk", 823},
    {"rdbAspektModalNdk", 823},
    {"rdbAspektInfNdk", 823},
    // Gorący klawisz.
    {"gbxHotKey", 901},
    {"lblHotKey", 902},
    {"lblHotKeyZajety", kHotKeyTakenText},
    {"chbHotKeyWlacz", 903},
    {"chbHotKeyAktywujOkno", 904},
    {"lblHotKeyNacisk", 905},
    {"rdbHotKeySlownik", 906},
    {"rdbHotKeyTlumacz", 907},
    {"chbHotKeyTlumaczUsun", 908},
    {"chbHotKeyTlumaczOdRazu", 909},
    {"lblHotKeyBrak", kNoHotKeysText},
};

// First text number and count, so rdgKopiujTekst takes texts 882 to 885. For the combo box the
// count matches the two entries made with it; surplus texts would be ignored there.
constexpr TOptionsItemsRow kItems[] = {
    {"rdgTrybTlum", 842, 2},  {"cmbTekstWyjsciowy", 832, 2}, {"rdgKopiujTekst", 882, 4},
    {"rdgZaimekYou", 802, 8}, {"rdgPodmiot", 812, 2},
};

}  // namespace

TOptionsContext CurrentOptionsContext() {
  // The values are copied, so a caller that goes through a whole table with one context judges all
  // its rows alike.
  return {WorkingMode.load(), SourceLang.load(), TargetLang.load()};
}

bool IsShown(TShownWhen When, const TOptionsContext& Context) {
  const TWorkingMode m = Context.Mode;
  switch (When) {
    case W::Always:
      return true;
    case W::Never:
      return false;
    case W::TranslatorModes:
      // The translator's own window modes only. TransPlik, for example, counts as an add-in mode
      // below, although FormCreate registers the dialog's handlers for both kinds.
      return m == EngPol || m == PolEng;
    case W::AddinModes:
      return m == EngPolInternet || m == PolEngInternet || m == TransPlik || m == TransPlikPolEng;
    case W::SourceEnglish:
      // The language conditions ignore the mode, so tabGramatykaAng is shown for an English source
      // in the add-in modes too.
      return Context.Source == kLangEnglish;
    case W::SourcePolish:
      return Context.Source == kLangPolish;
    case W::TargetEnglish:
      return Context.Target == kLangEnglish;
  }
  // Reached only by a value outside the enumeration. The switch has no default, so compilers can
  // warn when a new condition is not handled.
  return false;
}

// This span and those returned below view constants that last as long as the program, so callers
// may keep them.
std::span<const TOptionsPageRow> OptionsPageRows() { return kPages; }

// Gives the name only and does not ask whether the page is shown; ActivatePage does that and finds
// a substitute.
std::string_view PageOfNumber(int Number, TLangIndex Source) {
  switch (Number) {
    case 2:
      return "tabRodzajTekstu";
    case 3:
      return "tabTlumaczenie";
    case 4:
      return "tabTlumaczInt";
    case 5:
      return "tabPreferencje";
    case 6:
      return "tabKlawiatura";
    case 7:
      // Every source other than Polish gives the English grammar page. If the source is not
      // English either, that page is hidden and ActivatePage falls back.
      return Source == kLangPolish ? "tabGramatykaPL" : "tabGramatykaAng";
    case 8:
      return "tabGadanie";
    case 9:
      return "tabHotKey";
    default:
      // Number 1 and all unknown numbers end here.
      return "tabTryb";
  }
}

std::span<const TOptionControlRow> OptionControlRows() { return kControls; }

std::span<const std::string_view> TranslationOptionBoxes() { return kTranslationOptionBoxes; }

// The result has one entry for each input, so that indexes still match the caller's list. With
// First 20 and Step 20, shown, hidden, shown gives 20, -1, 40: the hidden one uses up no step.
std::vector<int> StackedTops(const std::vector<bool>& Shown, int First, int Step) {
  std::vector<int> tops;
  tops.reserve(Shown.size());
  int next = First;
  for (bool shown : Shown) {
    tops.push_back(shown ? next : -1);
    if (shown) next += Step;
  }
  return tops;
}

std::span<const TOptionsCaptionRow> OptionsCaptionRows() { return kCaptions; }
std::span<const TOptionsItemsRow> OptionsItemsRows() { return kItems; }

}  // namespace zendra
