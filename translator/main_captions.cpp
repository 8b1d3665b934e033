/*
 * Puts the interface texts, fonts and titles on the main window. A table row ties a component's
 * name to a text number, a use and a language; the component is looked up by that name, and its Qt
 * class decides which property takes the text. TfrmMain::ApplyInterfaceTexts makes the whole pass:
 * fonts, titles, both tables, then the texts that need code of their own. The toggle table also
 * serves single clicks, where ToggleSetting flips the setting its row points to and captions the
 * item again.
 */
#include "translator/main_captions.h"

#include <QAbstractButton>
#include <QAction>
#include <QActionGroup>
#include <QLabel>
#include <QMenu>
#include <QTableWidget>
#include <QTextEdit>
#include <array>

#include "configuration/settings.h"
#include "configuration/ui/interface_font.h"
#include "configuration/ui/ui_text.h"
#include "foundation/code_pages.h"
#include "foundation/product_identity.h"
#include "foundation/ui_texts.h"
#include "translator/main_form.h"
#include "translator/named.h"
#include "translator/translation_panes.h"

namespace zendra {

namespace {

// Short names for the table below. A row that gives no use or language gets the defaults of
// TCaptionRow: caption only, in the interface language.
constexpr TCaptionUse C = TCaptionUse::Caption;
constexpr TCaptionUse H = TCaptionUse::CaptionHint;
constexpr TCaptionUse Hint = TCaptionUse::Hint;

// Components are matched by name at run time, so the compiler does not catch a misspelt or renamed
// one. Several components may share a text, as actKopiuj and actKopiuj2 share 304.
constexpr TCaptionRow kCaptionRows[] = {
    // File.
    {"mniPlik", 251},
    {"actNowy", 252, H},
    {"actOtworz", 253, H},
    {"actZapisz", 254, H},
    {"actZapiszJako", 255},
    {"actImport", 256, H},
    {"actEksport", 257, H},
    {"actDrukuj", 258, H},
    {"actUstawieniaDrukarki", 259, H},
    {"mniPlikZakoncz", 260},
    {"actDolaczPlik", 261, H},
    {"actWyslijTlumaczenie", 262, H},
    {"actOtworzTlumaczenie", 263, H},
    {"actWorkplaceOpen", 264, H},
    {"actWorkplaceSave", 265, H},
    // Edit.
    {"mniEdycja", 301},
    {"actCofnij", 302, H},
    {"actWytnij", 303, H},
    {"actKopiuj", 304, H},
    {"actKopiuj2", 304, H},
    {"actWklej", 305, H},
    {"actWklej2", 305, H},
    {"actWyczysc", 306},
    {"actZaznaczWszystko", 307},
    {"actSzukaj", 308, H},
    {"actZamien", 309, H},
    {"mniEdycjaUsunPrzeklad", 310},
    {"actZaznaczZdanie", 311, H},
    {"actRozszerzZaznaczenie", 312, H},
    {"mniZmienWielkosc", 313},
    {"actZmienWielkoscDuze", 314},
    {"actZmienWielkoscMale", 315},
    {"actZmienWielkoscZdanie", 316},
    {"actZmienWielkoscKapitalizuj", 317},
    {"actZmienWielkoscZamien", 318},
    {"actZmienWielkoscAuto", 319},
    {"mniKonwertujTekst", 320},
    {"pmiKonwertujTekst", 320},
    {"actKonwertujTekstTransliteracjaVelmor", 321},
    // Format.
    {"mniFormat", 351},
    {"actCzcionka", 352},
    {"mniFormatOdrebne", 355},
    {"mniFormatUstawieniaStand", 356},
    {"actCzcionkaEdycji", 357},
    // Tools.
    {"mniNarzedzia", 401},
    {"actTlumacz", 402, H},
    {"actTlumaczOdKursora", 403},
    {"actTlumaczDoKursora", 404},
    {"actTlumaczZaznaczenie", 405},
    {"actTlumaczPoZdaniu", 406},
    {"mniNarzedziaSprawdzPisownie", 409},
    {"actWordEksport", 412, H},
    {"mniNarzedziaUsunZnaki", 413},
    {"actSledzZdania", 414},
    {"actZdania", 415},
    {"actPonowniePrzetlumacz", 416, H},
    {"actDodajZdanieDoArchiwum", 432, H},
    {"mniAutokorektaWOknie", 417},
    {"mniNarzedziaSlownikWOknie", 418},
    {"mniNarzedziaSlownikWOknieBrak", 419},
    {"mniNarzedziaSlownikWOknieZLewej", 420},
    {"mniNarzedziaSlownikWOknieZPrawej", 421},
    {"actSledzSlowa", 422},
    {"actTlumaczBiezaceZdanie", 423, H},
    {"mniTlumaczSchowek", 424},
    {"mniTlumaczSchowekDolacz", 425},
    {"mniTlumaczSchowekNowy", 426},
    {"actPisowniaOpcje", 427, H},
    {"actNarzedziaPodpowiedziWDymkach", 798, H},
    {"mniSlowniki", 431},
    {"actSlownik", 407, H},
    {"actDodaj", 408, H},
    {"actSlownikiUzytkownika", 428, H},
    {"actArchiwumZdan", 429, H},
    {"actArchiwumZdanDodaj", 430, H},
    {"actSlowaNietlumaczone", 441, H},
    {"actSlownikiArchiwizacjaZapis", 442, H},
    {"actSlownikiArchiwizacjaOdczyt", 443, H},
    {"mniGadanie", 434},
    {"actGadajAll", 437, H},
    {"actGadaj", 438, H},
    {"actGadajPause", 439, H},
    {"actGadajStop", 440, H},
    // Options.
    {"mniOpcje", 451},
    {"mniOpcjeTrybPracy", 452},
    {"mniOpcjeTekst", 453},
    {"mniOpcjeInne", 454},
    {"mniOpcjePreferencje", 455},
    {"mniOpcjeKlawiatura", 456},
    {"mniOpcjeGramatyka", 457},
    {"mniOpcjeHotKey", 468},
    {"mniOpcjeGadanie", 469},
    {"mniOpcjeZapiszPref", 458},
    {"actCzcionkaInterfejsu", 465, H},
    {"mniJezykInterfejsu", 470},
    {"mniJezykInterfejsu1", 732, C, TCaptionLang::Native},
    {"mniJezykInterfejsu2", 733, C, TCaptionLang::Foreign},
    {"mniKierunekTlumaczenia", 471},
    {"mniFormatTekstu", 474},
    // Help.
    {"mniPomoc", 501},
    {"actPomoc", 502, H},
    {"mniPomocInformacje", 504},
    {"mniKonwerterJedn", 505},
    {"mniPomocGramatyka", 511},
    {"mniPomocCzasowniki", 521},
    // Hints of the bars.
    {"btnTrybPracy", 164, Hint},
    {"btnOpcje", 167, Hint},
    {"cmbCzcionka", 202, Hint},
    {"cmbCzcionkaRozmiar", 203, Hint},
    {"btnFormatPogrubienie", 204, Hint},
    {"btnFormatKursywa", 205, Hint},
    {"btnFormatPodkreslenie", 206, Hint},
    {"btnFormatDoLewej", 207, Hint},
    {"btnFormatWysrodkuj", 208, Hint},
    {"btnFormatDoPrawej", 209, Hint},
    {"btnFormatWypunktowanie", 210, Hint},
    {"btnFormatZmniejszWciecie", 211, Hint},
    {"btnFormatZwiekszWciecie", 212, Hint},
    // Dialogs and panes.
    {"dlgPlikOtworz", 551},
    {"dlgPlikZapisz", 553},
    {"dlgImport", 555},
    {"dlgEksport", 556},
    {"lblTransSlownik", 46},
    {"pnlZdaniaLeftStatus", 47},
    {"pnlZdaniaRightStatus", 48},
    {"btnZnaczeniaDodaj", 26},
    {"btnZnaczeniaKontynuuj", 29},
    {"btnZnaczeniaKoniec", 30},
    {"btnZdaniaZamknij", 25},
    // Work modes and meanings.
    {"pmiTlumaczZawsze", 571},
    {"pmiTlumaczProfil", 572},
    {"pmiZmien", 573},
};

// The text for off comes first, then the one for on. The numbers do not always rise in that order:
// mniOpcjePaskiStanu has 460 for off and 459 for on.
constexpr TToggleCaptionRow kToggleRows[] = {
    {"mniFormatPasek", 353, 354, &TSettingValues::PasekFormatowania},
    {"mniNarzedziaImportuj", 410, 411, &TSettingValues::ClipboardImport},
    {"mniPasekWymowy", 435, 436, &TSettingValues::PasekWymowy},
    {"mniOpcjePaskiStanu", 460, 459, &TSettingValues::PaskiStanu},
    {"mniOpcjePasekStanuProgramu", 473, 472, &TSettingValues::PasekStanuProgramu},
    {"mniOpcjePasekNarz", 462, 461, &TSettingValues::PasekNarzedziowy},
    {"mniOpcjeZmienIkony", 464, 463, &TSettingValues::IkonyGraficzne},
    {"actWidok", 467, 466, &TSettingValues::WidokPoziomy},
};

// Help context of the window.
constexpr int kHelpContext = 1000;

}  // namespace

// The span views a table that lives as long as the program, so callers may keep it.
std::span<const TCaptionRow> MainCaptionRows() { return kCaptionRows; }

// The Interface case leaves the switch for the common return at the end, so the interface language
// is read from the settings at each call.
TLangIndex CaptionLanguage(TCaptionLang Lang) {
  switch (Lang) {
    case TCaptionLang::Native:
      return NativeLang;
    case TCaptionLang::Foreign:
      return ForeignLang;
    case TCaptionLang::Interface:
      break;
  }
  return Settings().JezykInterfejsu;
}

std::span<const TToggleCaptionRow> MainToggleCaptionRows() { return kToggleRows; }

// A null component fails every cast and so gives an empty text, as an unknown kind does.
QString ComponentCaption(const QObject* Component) {
  if (const auto* menu = qobject_cast<const QMenu*>(Component)) return menu->title();
  if (const auto* action = qobject_cast<const QAction*>(Component)) return action->text();
  if (const auto* label = qobject_cast<const QLabel*>(Component)) return label->text();
  if (const auto* button = qobject_cast<const QAbstractButton*>(Component)) return button->text();
  // dynamic_cast works whether or not the class carries Q_OBJECT, which qobject_cast requires.
  if (const auto* dialog = dynamic_cast<const TFileDialogComponent*>(Component))
    return dialog->Title;
  return {};
}

QString ComponentHint(const QObject* Component) {
  if (const auto* action = qobject_cast<const QAction*>(Component)) return action->toolTip();
  if (const auto* widget = qobject_cast<const QWidget*>(Component)) return widget->toolTip();
  return {};
}

// Handles the same kinds as ComponentCaption, so a caption set here can be read back there; a new
// kind has to be added to both. Other kinds and null are left alone.
void SetComponentCaption(QObject* Component, const QString& Text) {
  if (auto* menu = qobject_cast<QMenu*>(Component)) {
    menu->setTitle(Text);
  } else if (auto* action = qobject_cast<QAction*>(Component)) {
    action->setText(Text);
  } else if (auto* label = qobject_cast<QLabel*>(Component)) {
    label->setText(Text);
  } else if (auto* button = qobject_cast<QAbstractButton*>(Component)) {
    button->setText(Text);
  } else if (auto* dialog = dynamic_cast<TFileDialogComponent*>(Component)) {
    dialog->Title = Text;
  }
}

// An action is not a widget, so it needs a branch of its own. ComponentHint reads back the tool
// tip only, which holds the same text as the status tip.
void SetComponentHint(QObject* Component, const QString& Text) {
  if (auto* action = qobject_cast<QAction*>(Component)) {
    action->setToolTip(Text);
    action->setStatusTip(Text);
  } else if (auto* widget = qobject_cast<QWidget*>(Component)) {
    widget->setToolTip(Text);
    widget->setStatusTip(Text);
  }
}

// Drops a single '&' and turns a pair into one: "&Save" gives "Save", "A && B" gives "A & B", and
// a lone '&' at the very end vanishes.
QString WithoutAccelerators(const QString& Caption) {
  QString plain;
  plain.reserve(Caption.size());
  for (qsizetype i = 0; i < Caption.size(); ++i) {
    if (Caption[i] != u'&') {
      plain += Caption[i];
    } else if (i + 1 < Caption.size() && Caption[i + 1] == u'&') {
      plain += u'&';
      // Steps over the second mark of the pair, which would otherwise be read as a mark of its
      // own: "&&&x" gives "&x".
      ++i;
    }
  }
  return plain;
}

void ApplyCaption(QObject* Component, const QString& Text, TCaptionUse Use) {
  if (Component == nullptr) return;
  // A Hint row returns before the caption is touched, so a button keeps the text it shows. Its own
  // text goes to the tips as it stands, with no marks removed.
  if (Use == TCaptionUse::Hint) {
    SetComponentHint(Component, Text);
    return;
  }
  // The caption keeps its '&' marks, since Qt makes keyboard shortcuts of them; only the hint is
  // stripped.
  SetComponentCaption(Component, Text);
  if (Use == TCaptionUse::CaptionHint) SetComponentHint(Component, WithoutAccelerators(Text));
}

// The language is worked out row by row at the time of the call, so running this again after the
// interface language changes is enough to renew the texts.
void ApplyCaptionRows(const QObject& Form, std::span<const TCaptionRow> Rows) {
  for (const TCaptionRow& row : Rows)
    ApplyCaption(FindNamed(Form, row.Component), UiText(row.Text, CaptionLanguage(row.Lang)),
                 row.Use);
}

// Chooses between the two texts by the setting's present value, so a caller that changes the
// setting must do so first. A name without a row does nothing.
void ApplyToggleCaption(TfrmMain& Window, std::string_view Component) {
  for (const TToggleCaptionRow& row : kToggleRows) {
    if (row.Component != Component) continue;
    QObject* item = FindNamed(Window, row.Component);
    if (item != nullptr)
      SetComponentCaption(item, UiText(Settings().*row.Setting ? row.TextOn : row.TextOff));
    return;
  }
}

bool ToggleSetting(TfrmMain& Window, std::string_view Component) {
  for (const TToggleCaptionRow& row : kToggleRows) {
    if (row.Component != Component) continue;
    // The row holds a pointer to member; the reference makes the flip land in the settings object
    // itself.
    bool& value = Settings().*row.Setting;
    value = !value;
    // Has to follow the flip. With PasekWymowy off, a click turns it on and the caption of
    // mniPasekWymowy goes from text 435 to 436.
    ApplyToggleCaption(Window, Component);
    return value;
  }
  return false;
}

// Can run again whenever the language or the interface font changes. The caption rows must come
// before the workspace dialogs and btnTlumacz, which copy hints that those rows set.
void TfrmMain::ApplyInterfaceTexts() {
  const TTransUstawienia& settings = Settings();
  const TLangIndex lang = settings.JezykInterfejsu;
  // 1. Help context and fonts.
  setProperty("helpContext", kHelpContext);
  QFont windowFont = font();
  CopyFaceAndSize(windowFont, settings.CzcionkaInterfejsu);
  setFont(windowFont);
  for (QLabel* label : {Panes->lblTransTop, Panes->lblTransBottom}) {
    // The pane labels take the face only, so their size and weight stay as they are.
    QFont labelFont = label->font();
    labelFont.setFamily(FaceName(settings.CzcionkaInterfejsu.Name));
    label->setFont(labelFont);
  }
  QFont gridFont = Panes->sgrZnaczenia->font();
  CopyFaceAndSize(gridFont, settings.CzcionkaInterfejsu);
  Panes->sgrZnaczenia->setFont(gridFont);

  // 2. Titles.
  const int title = SourceLang == ForeignLang ? 34 : 35;
  const std::u16string version = AnsiToWideLang(AppVersionText, kLangEnglish);
  // Both titles are built whichever one is shown, and before ApplyWindowCaption, which may pick
  // between them. Their text number follows the translation direction, so a change of SourceLang
  // calls for building them again.
  TitleForeign = GetUiTextW(ForeignLang, title) + version;
  TitleNative = GetUiTextW(NativeLang, title) + version;
  ApplyWindowCaption();
  // The pane titles contain a language name from the interface texts, so they are renewed along
  // with the rest when the slot is filled.
  if (Slots.UpdatePaneTitles) Slots.UpdatePaneTitles();

  // 3. Captions and hints.
  ApplyCaptionRows(*this, kCaptionRows);
  // These captions depend on a setting as well as on the language, which is why they have a table
  // of their own.
  for (const TToggleCaptionRow& row : kToggleRows) ApplyToggleCaption(*this, row.Component);

  // Redo has no number in the interface texts.
  const QString redo =
      lang == kLangPolish ? QString::fromUtf16(u"&Ponów") : QStringLiteral("&Redo");
  SetComponentCaption(Component("actPonow"), redo);
  // Same treatment as a CaptionHint row: the caption keeps its mark and the hint loses it, so
  // "&Redo" is hinted as "Redo".
  SetComponentHint(Component("actPonow"), WithoutAccelerators(redo));

  // btnTlumacz has no row in the table; it borrows the hint just set on actTlumacz.
  SetComponentHint(Component("btnTlumacz"), ComponentHint(Component("actTlumacz")));
  const QString foreignName = QString::fromStdU16String(settings.TextsW.LanguageNames[ForeignLang]);
  const QString nativeName = QString::fromStdU16String(settings.TextsW.LanguageNames[NativeLang]);
  // Passing both names to one arg() call fills both places in a single pass, so a percent sign and
  // digit within a name would not be taken for a place.
  SetComponentHint(Component("btnKierunek1"),
                   QStringLiteral("%1 -> %2").arg(foreignName, nativeName));
  SetComponentHint(Component("btnKierunek2"),
                   QStringLiteral("%1 -> %2").arg(nativeName, foreignName));

  // Workspace dialogs: their action's hint as title, filter 266, ".ort".
  for (const auto& [dialog, action] : {std::pair{"dlgWorkplaceOpen", "actWorkplaceOpen"},
                                       std::pair{"dlgWorkplaceSave", "actWorkplaceSave"}}) {
    // The cast is unchecked, so both names must belong to existing file dialog components.
    auto* component = static_cast<TFileDialogComponent*>(Component(dialog));
    // The hint serves better than the caption here, as it has already lost its accelerator marks.
    component->Title = ComponentHint(Component(action));
    component->Filter = UiText(266);
    component->DefaultExt = QStringLiteral("ort");
  }
  // BuildFilter's text is widened for the interface language before Qt gets it. Opening and saving
  // have separate format lists, hence the two calls below.
  const auto filter = [lang](const TFormatyPlikow& formats) {
    return QString::fromStdU16String(AnsiToWideLang(formats.BuildFilter(), lang));
  };
  static_cast<TFileDialogComponent*>(Component("dlgPlikOtworz"))->Filter =
      filter(settings.OpenFormats);
  static_cast<TFileDialogComponent*>(Component("dlgPlikZapisz"))->Filter =
      filter(settings.SaveFormats);

  ApplyWorkModeTexts();
}

// Items and modes are paired by position, and the loop ends with the shorter of the two, so
// surplus items keep the text they had.
void TfrmMain::ApplyWorkModeTexts() {
  const TTransUstawienia& settings = Settings();
  const QList<QAction*> items = WorkModeItems->actions();
  for (qsizetype i = 0; i < items.size(); ++i) {
    const auto index = static_cast<std::size_t>(i);
    if (index >= settings.TranslationModes.size()) break;
    const TTrybRecord& mode = settings.TranslationModes[index];
    items[i]->setText(QString::fromStdU16String(mode.NameW));
    // The position travels with the action, so its mode can be found without going by the text.
    items[i]->setData(static_cast<int>(i));
    // TrybPracy holds a mode's number, not its position in the list, so it is compared with Mode
    // and not with the index.
    items[i]->setChecked(mode.Mode == settings.TrybPracy);
  }
}

// A filled slot takes over the caption entirely, and the titles built in ApplyInterfaceTexts are
// then not used here.
void TfrmMain::ApplyWindowCaption() {
  if (Slots.UpdateWindowCaption) {
    Slots.UpdateWindowCaption();
    return;
  }
  // Any interface language other than the foreign one gets the native title.
  const std::u16string& title =
      Settings().JezykInterfejsu == ForeignLang ? TitleForeign : TitleNative;
  setWindowTitle(QString::fromStdU16String(title));
}

}  // namespace zendra
