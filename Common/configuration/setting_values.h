// TSettingValues: every option value of the settings object, as one copyable
// record. The settings object (settings.h) is this record plus its lists,
// events and window state; a translation thread works on a copy of it
// (translation_snapshot.h).
//
// Names are those of the stored registry values. Booleans are bool, bytes
// std::uint8_t, ints int, strings 8-bit engine text. Each value's default,
// registry type and read rule are declared once, as its row in
// setting_rows.cpp; the constructor gives every value its row's default.
#pragma once

#include <cstdint>
#include <string>

#include "configuration/font.h"

namespace zendra {

struct TSettingValues {
  TSettingValues();

  bool PytajCzyNadpisac{};        // stored; nothing else reads it
  bool UsuwajPrzetlumaczone{};    // stored; nothing else reads it
  bool ZapisujPlikiTymczasowe{};  // keep the two panes in files of the data folder
  // Internal test windows: 1 record codes, 2 record comments, 4 show
  // qualifiers, 16 track frequencies. Never stored.
  std::uint8_t TestFlags{};
  int KopiujTekstZrodlowy{};  // copy each source paragraph: 0 no, 1 before, 2 after its translation
  bool UzywajArchiwum{};
  bool TlumaczenieDoArchiwum{};
  int ArchiwumProcent{};  // similarity an archive sentence must reach
  bool SzybkieTlumaczenie{};
  std::uint8_t FormatTekstuIn{};  // script form of Russian source text; 0 here
  int HotKey{};                   // virtual-key code of the global hot key
  int HotKeyModifier{};           // hot-key modifier flags (Alt 1, Ctrl 2, Shift 4)
  int HotKeyId{};
  int TestHotKeyId{};
  bool HotKeyWlaczony{};
  bool HotKeyAktywujOkno{};
  bool HotKeySlownik{};
  bool HotKeyTlumacz{};
  bool HotKeyTlumaczWyczysc{};
  bool HotKeyTlumaczOdRazu{};
  // Colours of the dictionary-entry view.
  int KolorHaslo{};
  int KolorGramCzescMowy{};
  int KolorGramRodzaj{};
  int KolorGramInne{};
  int KolorOdpowiednik{};
  int KolorTlo{};
  std::uint8_t TrybPracy{};        // the translation mode
  std::uint8_t JezykInterfejsu{};  // interface language (TLangIndex)
  bool PaskiStanu{};
  bool PasekNarzedziowy{};
  bool IkonyGraficzne{};
  bool PasekStanuProgramu{};
  bool PasekFormatowania{};
  bool PasekWymowy{};
  bool ClipboardImport{};  // never stored
  bool AutozapisPreferencji{};
  bool TlumaczPoImporcie{};
  bool DrugieZnaczenie{};
  bool TlumaczZWielkiej{};
  bool TlumaczWielkimi{};
  bool KursorWDolnym{};
  bool ZachowujPrzeklad{};
  bool BezAkcentow{};
  bool BezAkcentowDuze{};
  bool FrWlaczRozroznianieA{};
  bool ZmieniajSzykEN{};
  bool OdrebnyFormat{};
  bool NT5OrLater{};
  bool CzcionkaW2K{};
  int ThreadLocale{};
  int AnsiCodePage{};
  bool BlokujUkladKlawiatury{};
  bool SprawdzajKierunekTekstu{};
  std::uint8_t ZaimekYou{};  // how English "you" is rendered, 0..7
  bool PomijajZaimkiOsobowe{};
  bool PodmiotMeski{};
  bool TekstArchaiczny{};
  bool WstawiajPrzedimki{};
  bool ZmieniajSzykPL{};
  bool PanPaniGrzecznosciowe{};
  bool EnTyWyZWielkiej{};
  bool ImperativProsze{};
  int TekstWyjsciowy{};  // English output spelling: 0 British, 1 American
  // Options of the other languages of the product family.
  std::uint8_t DeuZaimekSie{};
  std::uint8_t DeuPodmiotMeski{};
  std::uint8_t DeuSS{};
  std::uint8_t DeuZapisDwiemaLiterami{};
  std::uint8_t DeuWariantyArchaiczne{};
  std::uint8_t DeuZapisSkroconyE{};
  std::uint8_t DeuWylaczZlozenia3{};
  std::uint8_t DeuWylaczZlozenia{};
  std::uint8_t DeuZlozeniaWszystkie{};
  std::uint8_t DeuTyWyZWielkiej{};
  std::uint8_t DeuPomijajZaimkiOsobowe{};
  std::uint8_t DeuZmieniajSzyk{};
  std::uint8_t DeuWerdenDokonane{};
  std::uint8_t FrZaimekVous{};
  std::uint8_t FrPodmiotMeski{};
  std::uint8_t FrZaimekTuMeski{};
  std::uint8_t FrTyWyZWielkiej{};
  std::uint8_t FrPomijajZaimkiOsobowe{};
  std::uint8_t FrZmieniajSzykPrzydawkiPrzym{};
  std::uint8_t FrTlumaczOnJakoMy{};
  std::uint8_t ItZaimekLei{};
  std::uint8_t ItZaimekLoro{};
  std::uint8_t ItPodmiotMeski{};
  std::uint8_t ItZaimekTuMeski{};
  std::uint8_t ItTyWyZWielkiej{};
  std::uint8_t ItApostrofJakoAkcent{};
  std::uint8_t EsZaimekUsted{};
  std::uint8_t EsZaimekUstedes{};
  std::uint8_t EsPodmiotMeski{};
  std::uint8_t EsZaimekTuMeski{};
  std::uint8_t EsTyWyZWielkiej{};
  std::uint8_t RuZaimekVy{};
  std::uint8_t RuPomijajZaimki{};
  std::uint8_t RuKonwersjaNieznanych{};
  std::uint8_t RuKonwersjaNietlumaczonych{};
  std::uint8_t RuPodmiotMeski{};
  std::uint8_t RuSovetskijRadziecki{};
  std::uint8_t RuTyWyZWielkiej{};
  std::uint8_t RusGramZaimekMy{};
  std::uint8_t RusGramZaimekOni{};
  std::uint8_t RusGramCzasPrzyszly{};
  std::uint8_t RusGramTrybRozkazujacy{};
  std::uint8_t PolGramTrybRozkazujacy{};
  std::uint8_t PolGramZmieniajSzykPrzydawkiPrzym{};
  std::uint8_t PolKonwersjaNieznanych{};
  std::uint8_t PolKonwersjaNietlumaczonych{};
  bool RodzajTekstuAuto{};
  bool LiteryPodobne{};
  bool SlownikTranslatora{};
  TFont CzcionkaInterfejsu;
  TFont CzcionkaSlownika;
  TFont CzcionkaEdycji;
  TFont CzcionkaListySlow;
  std::uint8_t WyswietlajWymowe{};
  bool SzybkieSzukanie{};
  bool WyswietlajZwroty{};
  std::uint8_t RusWyswietlajPodHaslem{};
  bool SledzZdania{};
  bool SledzSlowa{};
  // Main-window bounds; -1 when none were stored.
  int Left{};
  int Top{};
  int Width{};
  int Height{};
  int OknoZdaniaLeftWidth{};
  // Pane proportions in percent.
  int MainRatio{};
  int OknoWidthRatio{};
  int OknoMiddleRatio{};
  int OknoBottomRatio{};
  int OknoZdaniaRatio{};
  // Dictionary-window bounds and the width of its word list.
  int SlLeft{};
  int SlTop{};
  int SlWidth{};
  int SlHeight{};
  int SlListaSlowWidth{};
  bool WidokPoziomy{};
  bool UzywajAutokorekty{};
  bool PokazujBiezaceSlowoWSlowniku{};
  std::uint8_t SlownikWOknie{};  // placement of the dictionary pane, 0..2
  int TransSlownikRatio{};
  bool ZaznaczNieznane{};
  bool ZaznaczNieprzetlumaczone{};
  bool ZaznaczWieloznaczne{};
  TFont NieznaneCzcionka;  // only style and colour are stored
  TFont NieprzetlumaczoneCzcionka;
  TFont WieloznaczneCzcionka;
  bool ZapamietujPolozenieOkna{};
  bool PytajCzyZapisac{};
  std::string DomyslneRozszerzenie;  // suffix of target-document names
  // English source: prefer the Polish perfective aspect.
  bool PrzeszloscDokonane{};
  bool PrzyszloscDokonane{};
  bool ModalDokonane{};
  bool InfDokonane{};
  bool Autozapis{};
  bool AutozapisTylkoTlum{};
  int AutozapisTimeMin{};
  bool OdmianaWHincie{};
  bool SlownikPrzechodzenie{};
  bool HintWithoutTranslation{};  // never stored
  bool PasekLitery{};
  bool NaWierzchu{};
  bool DrukujHaslo{};
  bool DrukujNotatki{};
  bool WholeWord{};
  bool MatchCase{};
  bool ObaSlowniki{};
  bool MinimalizujDoTraya{};
  bool UruchomPrzyStarcie{};
  bool StartHidden{};
  std::string CyrillicFontName;  // a face that has the Cyrillic character set
  std::string DefaultFontName;
  std::string DataFolder;  // the per-user data folder, with a trailing separator
  bool IgnorujWielkimi{};
  bool IgnorujZCyframi{};
  bool IgnorujPowtorzone{};
  bool ProponujZSG{};
  bool ProponujZSO{};
  bool ProponujZSU{};
};

}  // namespace zendra
