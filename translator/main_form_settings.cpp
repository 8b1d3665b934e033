// The main window's settings callbacks: the state it takes after every load
// of the settings, and what it stores before every save.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QSplitter>
#include <QStatusBar>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>

#include "configuration/settings.h"
#include "configuration/ui/editor_fonts.h"
#include "configuration/ui/key_map_typing.h"
#include "foundation/product_identity.h"
#include "foundation/product_tables.h"
#include "translator/flag_images.h"
#include "translator/main_form.h"
#include "translator/translation_panes.h"

namespace zendra {

namespace {

// CopyFontSettings parts: name, size, character set, style.
constexpr int kFontParts = 1 | 2 | 4 | 8;

// Both flags change together, so an item hidden here also stops answering its shortcut, and one
// shown here can be used again.
void Show(QAction* Item, bool Visible) {
  Item->setVisible(Visible);
  Item->setEnabled(Visible);
}

}  // namespace

// Runs after every load, so each step must bear being repeated. The order matters at the end: the
// panes are emptied in step 4 and RestoreTempDocuments comes in step 9, because clearing them
// later would wipe out the text it brings back.
void TfrmMain::ApplyLoadedSettings() {
  TTransUstawienia& settings = Settings();

  // 1. Stored bounds.
  if (settings.Left > 0) setGeometry(settings.Left, settings.Top, settings.Width, settings.Height);
  // A stored width of 0 leaves the splitter as it is. Otherwise the left pane gets the stored
  // width and the right one the rest: sizes 300 and 500 with 200 stored become 200 and 600. The
  // rest is kept at 1 or more, since QSplitter hides a pane given size 0.
  if (settings.OknoZdaniaLeftWidth > 0) {
    QList<int> sizes = Panes->splZdania->sizes();
    const int total = sizes.size() == 2 ? sizes[0] + sizes[1] : 0;
    Panes->splZdania->setSizes(
        {settings.OknoZdaniaLeftWidth, std::max(total - settings.OknoZdaniaLeftWidth, 1)});
  }

  // 2. The source pane types the special letters of its language.
  redTop->setProperty(kPaneTagProperty, 0);
  // The flag outlives this call, so a second load of the settings does not install the key
  // handlers on redTop again.
  if (!keyMapInstalled_) {
    InstallKeyMapHandlers(redTop, TKeyMapEdit::RichEdit);
    keyMapInstalled_ = true;
  }

  // 3. Menu items of this edition.
  ApplyEditionMenuItems();

  // 4. Fonts, empty panes, flags.
  ApplyRichEditFont(redTop, settings.CzcionkaEdycji, SourceLang, kFontParts);
  ApplyRichEditFont(redBottom, settings.CzcionkaEdycji, TargetLang, kFontParts);
  for (QTextEdit* pane : {redTop, redBottom}) {
    pane->clear();
    pane->setAcceptRichText(true);
  }
  // Reset only after both panes have been emptied, so no mark left by the clearing survives and
  // the documents start as unmodified.
  settings.Documents[0].Modified = false;
  settings.Documents[1].Modified = false;
  ApplyRichEditFont(Panes->redTransSlownik, settings.CzcionkaSlownika, SourceLang, kFontParts);
  Panes->imgTransTop->setPixmap(FlagPicture(FlagBitmapNames(SourceLang)));
  Panes->imgTransBottom->setPixmap(FlagPicture(FlagBitmapNames(TargetLang)));

  // 5. The picture of the direction on the translate commands.
  const QIcon direction = DirectionIcon(SourceLang, TargetLang);
  for (const char* name :
       {"actTlumacz", "actTlumaczOdKursora", "actTlumaczDoKursora", "actTlumaczZaznaczenie",
        "actTlumaczPoZdaniu", "actPonowniePrzetlumacz", "actTlumaczBiezaceZdanie"})
    Component<QAction>(name)->setIcon(direction);
  Component<QMenu>("mniTlumaczSchowek")->setIcon(direction);
  ShowTranslateImage(Translating);

  // 6. Bars and checks from the settings.
  ApplySettingsVisibility();

  // 7. Direction buttons, interface language, no text formats in this edition.
  auto* first = Component<QToolButton>("btnKierunek1");
  auto* second = Component<QToolButton>("btnKierunek2");
  // These two flags are fixed, English first and Polish second, while the pane flags in step 4
  // follow the current SourceLang and TargetLang.
  first->setIcon(QIcon(FlagPicture(FlagBitmapNames(kLangEnglish))));
  second->setIcon(QIcon(FlagPicture(FlagBitmapNames(kLangPolish))));
  ShowDirectionButtons();
  // A submenu is shown or hidden in its parent menu through its menuAction, not through the QMenu
  // itself.
  QAction* language = Component<QMenu>("mniJezykInterfejsu")->menuAction();
  Show(language, true);
  Show(Component<QAction>("mniJezykInterfejsu1"), true);
  Show(Component<QAction>("mniJezykInterfejsu2"), true);
  ShowInterfaceLanguageItems();
  ShowBarControl(Component<QToolButton>("btnFormatTekstu"), false);
  Component<QAction>("btnFormatTekstuSep")->setVisible(false);
  for (const char* name : {"mniFormatTekstu", "mniKonwertujTekst", "pmiKonwertujTekst"})
    Show(Component<QMenu>(name)->menuAction(), false);
  Show(Component<QAction>("actKonwertujTekstTransliteracjaVelmor"), false);

  // 8. Workspaces.
  Show(Component<QAction>("actWorkplaceOpen"), true);
  Show(Component<QAction>("actWorkplaceSave"), true);

  // 9. Headers, speech, the documents of the last run.
  if (Slots.UpdatePaneTitles) Slots.UpdatePaneTitles();
  // A slot that nobody has set is skipped, because calling an empty one would fail.
  if (Slots.UpdateSpeechButtons) Slots.UpdateSpeechButtons();
  RestoreTempDocuments();
  // Handles the events already waiting, such as layout and painting, before returning. Other
  // handlers of the window can therefore run inside this call, so it stays the last step.
  QApplication::processEvents();
}

// Sets the shown and the hidden items alike, so the result does not depend on the state an earlier
// call left behind.
void TfrmMain::ApplyEditionMenuItems() {
  for (const char* name : {"mniOpcjeGramatyka", "mniOpcjeHotKey", "mniOpcjeGadanie",
                           "mniPomocGramatyka", "mniPomocCzasowniki"})
    Show(Component<QAction>(name), true);
  Show(Component<QMenu>("mniGadanie")->menuAction(), true);
  for (const char* name : {"mniPomocGramatyka2", "mniPomocOdmieniacz", "mniOpcjeZmienIkony"})
    Show(Component<QAction>(name), false);
}

// Carries settings to bars and checks in one direction only and stores nothing itself. setChecked
// emits toggled but not triggered, so the click handlers connected to triggered do not run and
// cannot write the settings back.
void TfrmMain::ApplySettingsVisibility() {
  const TTransUstawienia& settings = Settings();
  tbrFormat->setVisible(settings.PasekFormatowania);
  tbrGadaj->setVisible(settings.PasekWymowy);
  ShowPaneHeaders(settings.PaskiStanu);
  stbMain->setVisible(settings.PasekStanuProgramu);
  Component<QAction>("mniFormatOdrebne")->setChecked(settings.OdrebnyFormat);
  Component<QAction>("actSledzZdania")->setChecked(settings.SledzZdania);
  Component<QAction>("actSledzSlowa")->setChecked(settings.SledzSlowa);
  QAction* hints = Component<QAction>("actNarzedziaPodpowiedziWDymkach");
  hints->setVisible(true);
  hints->setChecked(settings.OdmianaWHincie);
  static constexpr const char* kPlacements[] = {"mniNarzedziaSlownikWOknieBrak",
                                                "mniNarzedziaSlownikWOknieZLewej",
                                                "mniNarzedziaSlownikWOknieZPrawej"};
  // The value indexes the table, so it is tested first: 2 checks the last item, while 3 would lie
  // past the end and leaves the checks alone.
  if (settings.SlownikWOknie < std::size(kPlacements))
    Component<QAction>(kPlacements[settings.SlownikWOknie])->setChecked(true);
  Panes->redTransSlownik->clear();
}

void TfrmMain::StoreWindowSettings() {
  TTransUstawienia& settings = Settings();
  // A minimized or maximized window has no bounds worth restoring, so the values of its last
  // normal state stay in the settings, the splitter width included.
  if (!settings.ZapamietujPolozenieOkna || isMinimized() || isMaximized()) return;
  // geometry() leaves out the window frame, as setGeometry does on loading, so the window does not
  // creep by the frame's width with each save and load.
  const QRect bounds = geometry();
  settings.Left = bounds.left();
  settings.Top = bounds.top();
  settings.Width = bounds.width();
  settings.Height = bounds.height();
  settings.OknoZdaniaLeftWidth = Panes->pnlZdaniaLeft->width();
}

}  // namespace zendra
