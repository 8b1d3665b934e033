// The interface texts of the dictionary window: one table of components and
// text numbers, the direction captions and the titles.
#include <QAction>
#include <QGuiApplication>
#include <QMenu>
#include <QToolButton>

#include "configuration/settings.h"
#include "configuration/ui/interface_font.h"
#include "configuration/ui/ui_text.h"
#include "foundation/code_pages.h"
#include "foundation/edition_language.h"
#include "foundation/product_identity.h"
#include "foundation/ui/shell_ui.h"
#include "foundation/ui_texts.h"
#include "translator/dictionary_form.h"
#include "translator/main_captions.h"

namespace zendra {

namespace {

// Short name that keeps the rows of the table below on one line each.
constexpr TCaptionUse H = TCaptionUse::CaptionHint;

// Every caption's hint is the caption without its accelerator.
constexpr TCaptionRow kCaptionRows[] = {
    {"mniHaslo", 1361, H},
    {"mniEdycja", 301, H},
    {"mniHistoria", 621, H},
    {"mniOpcje", 451, H},
    {"mniOpcjeWew", 451, H},
    {"mniPomoc", 1365, H},
    {"btnSzukajZew", 602, H},
    {"btnSzukajWew", 602, H},
    {"btnPokazWszystkie", 1859, H},
    {"actSzukaj", 1401, H},
    {"actDodajSlowo", 1402, H},
    {"actDodajNotatke", 1403, H},
    {"actNotatki", 1404, H},
    {"actDrukuj", 1405, H},
    {"actKoniec", 1406, H},
    {"actKopiujHaslo", 1411, H},
    {"actEditCopy", 1412, H},
    {"actHistoriaBack", 622, H},
    {"actHistoriaNext", 623, H},
    {"actSzybkieSzukanie", 1431, H},
    {"actZawszeNaWierzchu", 1432, H},
    {"actKonfiguracja", 1433, H},
    {"actUstawieniaDrukarki", 1434, H},
    {"actCzcionkaInterfejsu", 1437, H},
    {"actCzcionkaSlownika", 615, H},
    {"actCzcionkaListySlow", 1440, H},
    {"actWymowaWyswietlaj", 613, H},
    {"actWymowaFonetyczna", 617, H},
    {"actWymowaNaturalna", 618, H},
    {"actWymowaBrak", 619, H},
    {"actWymowaOpis", 620, H},
    {"actPomocSpis", 501, H},
    {"actOSlowniku", 504, H},
    {"actPomocGram", 511, H},
    {"actPomocCzasNiereg", 521, H},
    {"actPokazujBiezaceSlowo", 624, H},
    {"actWyswietlajZwroty", 625, H},
    {"actGadajSlowo", 626, H},
    {"actGadaj", 627, H},
    {"actZamknijWew", 25, H},
    {"mniJezykInterfejsu", 470, H},
    {"mniJezykInterfejsu1", 732, H, TCaptionLang::Native},
    {"mniJezykInterfejsu2", 733, H, TCaptionLang::Foreign},
    {"pmiTrayOtworz", 153, H},
    {"pmiTrayZamknij", 260, H},
    {"actWyswietlajSlowniki", 636, H},
    {"actWyswietlajSlownikUzytkownika", 638, H},
};

// actLitery has no row in the table above, because its caption depends on PasekLitery.
// ApplyLetterBarCaption chooses between the two text numbers.
constexpr TToggleCaptionRow kLetterBarToggle = {"actLitery", 1435, 1436,
                                                &TSettingValues::PasekLitery};

constexpr int kHelpDictionary = 2000;
constexpr int kHelpTranslator = 1070;
constexpr int kTranslatorCaption = 165;
constexpr int kEnglishPolishCaption = 1351;
constexpr int kPolishEnglishCaption = 1352;

}  // namespace

// The span points at the static table that ApplyInterfaceTexts applies, so it stays valid for the
// whole run.
std::span<const TCaptionRow> DictionaryCaptionRows() { return kCaptionRows; }

// Sets the font and the titles, then the table's captions, and after these the texts copied from
// them. The copies have to come last: run earlier, they would take the texts of the previous
// language.
void TfrmSlownikZew::ApplyInterfaceTexts() {
  const TTransUstawienia& settings = Settings();
  const TLangIndex lang = settings.JezykInterfejsu;
  SetHelpContext(this, IsDictionaryMode ? kHelpDictionary : kHelpTranslator);
  // Starts from the window's present font, so the properties that CopyFaceAndSize leaves alone are
  // kept.
  QFont formFont = font();
  CopyFaceAndSize(formFont, settings.CzcionkaInterfejsu);
  setFont(formFont);

  if (IsDictionaryMode) {
    const std::u16string version = AnsiToWideLang(AppVersionText, kLangEnglish);
    // Looks a text up in the language In and appends the version, so titles and menu items of the
    // dictionary mode carry the same ending.
    const auto caption = [&version](int Id, TLangIndex In) {
      return GetUiTextW(In, Id) + version;
    };
    // The title follows the direction shown: text 1351 when SourceLang is ForeignLang, otherwise
    // 1352. It is fetched in both languages, because PickTextForLanguage below needs the pair.
    const int direction = SourceLang == ForeignLang ? kEnglishPolishCaption : kPolishEnglishCaption;
    const std::u16string foreign = caption(direction, ForeignLang);
    const std::u16string native = caption(direction, NativeLang);
    setWindowTitle(QString::fromStdU16String(lang == ForeignLang ? foreign : native));
    std::u16string title;
    PickTextForLanguage(lang, true, foreign, native, title);
    QGuiApplication::setApplicationDisplayName(QString::fromStdU16String(title));
    // Both directions are named here in the interface language, whichever one is active, since the
    // menu and the buttons offer the two side by side.
    const QString englishPolish = QString::fromStdU16String(caption(kEnglishPolishCaption, lang));
    const QString polishEnglish = QString::fromStdU16String(caption(kPolishEnglishCaption, lang));
    SetComponentCaption(Component("mniSlownik1"), englishPolish);
    SetComponentCaption(Component("mniSlownik2"), polishEnglish);
    SetComponentHint(Component("btnSlownikAng"), englishPolish);
    SetComponentHint(Component("btnSlownikPol"), polishEnglish);
  } else {
    setWindowTitle(UiText(kTranslatorCaption, lang));
  }

  ApplyCaptionRows(*this, kCaptionRows);
  // The history buttons have no rows of their own and take the hints of the two actions, which
  // ApplyCaptionRows has just set. Each action serves two buttons, named with the endings Zew and
  // Wew.
  for (const char* name : {"btnHistoriaBackZew", "btnHistoriaBackWew"})
    SetComponentHint(Component(name), ComponentHint(Component("actHistoriaBack")));
  for (const char* name : {"btnHistoriaNextZew", "btnHistoriaNextWew"})
    SetComponentHint(Component(name), ComponentHint(Component("actHistoriaNext")));
  // Has to follow ApplyCaptionRows, because it ends by copying action texts to menu items, among
  // them actDodajSlowo and actGadaj from the table.
  ApplyLetterBarCaption();
}

// Sets the caption of actLitery from the current setting and then refreshes the menu copies, as
// mniLiteryWew repeats this caption. It can run alone after the setting changes, without applying
// the other captions again.
void TfrmSlownikZew::ApplyLetterBarCaption() {
  const TToggleCaptionRow& toggle = kLetterBarToggle;
  // toggle.Setting is a pointer to a member, read on the live settings. The member access binds
  // before the conditional, so the setting's value picks TextOn or TextOff.
  ApplyCaption(Component("actLitery"),
               UiText(Settings().*toggle.Setting ? toggle.TextOn : toggle.TextOff), H);
  ApplyMenuCopies();
}

}  // namespace zendra
