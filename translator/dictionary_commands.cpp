// The dictionary window's action table and the commands of its menus:
// toggles, pronunciation display, interface language, fonts, help, reading
// aloud and the windows of other commands.
#include <QAction>
#include <QApplication>
#include <QColorDialog>
#include <QFontDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTextCharFormat>
#include <QTextEdit>
#include <QToolButton>
#include <array>
#include <filesystem>

#include "configuration/settings.h"
#include "configuration/ui/editor_fonts.h"
#include "configuration/ui/interface_font.h"
#include "dictionaries/dictionary_set.h"
#include "foundation/code_pages.h"
#include "foundation/help_viewer.h"
#include "foundation/product_identity.h"
#include "foundation/product_tables.h"
#include "foundation/ui/dialog_owner.h"
#include "foundation/ui/shell_ui.h"
#include "translator/dictionary_form.h"
#include "translator/help_manual.h"
#include "translator/speech/gadanie.h"
#include "translator/user_dictionary_window.h"

namespace zendra {

namespace {

// CopyFontSettings parts: name, size and character set.
constexpr int kFontParts = kFontFace | kFontSize | kFontCharset;

// One command of the window. Execute is a plain function pointer, so the table can be constexpr;
// lambdas without captures convert to it.
struct TCommandRow {
  const char* Action;
  const char* Shortcut;  // portable text; empty: none
  // Stored as the action's "tag" property and passed to Execute. Handlers wrapped by Run ignore
  // it; the pronunciation rows use it as the mode to set.
  int Tag;
  // Null: the action's own check mark is all it does.
  void (*Execute)(TfrmSlownikZew& Window, int Tag);
};

// Wraps a member function as a function of the row's type. The handler is a template argument, so
// the lambda captures nothing and the tag is dropped.
template <void (TfrmSlownikZew::*Handler)()>
constexpr void (*Run)(TfrmSlownikZew&, int) = [](TfrmSlownikZew& w, int) { (w.*Handler)(); };

constexpr void (*Pronunciation)(TfrmSlownikZew&, int) = [](TfrmSlownikZew& w, int Tag) {
  w.SetPronunciation(Tag);
};

// The commands of the window, with their shortcuts. Esc closes the window
// in the translator modes only (its shortcut is cleared in the others).
constexpr std::array<TCommandRow, 35> kCommands = {{
    {"actSzukaj", "F5", 0, Run<&TfrmSlownikZew::actSzukajExecute>},
    {"actDodajNotatke", "F7", 0, Run<&TfrmSlownikZew::actDodajNotatkeExecute>},
    {"actNotatki", "F8", 0, Run<&TfrmSlownikZew::actNotatkiExecute>},
    {"actDrukuj", "Ctrl+P", 0, Run<&TfrmSlownikZew::actDrukujExecute>},
    {"actKoniec", "Alt+F4", 0, Run<&TfrmSlownikZew::actKoniecExecute>},
    {"actKopiujHaslo", "Ctrl+H", 0, Run<&TfrmSlownikZew::actKopiujHasloExecute>},
    {"actSzybkieSzukanie", "", 0, Run<&TfrmSlownikZew::actSzybkieSzukanieExecute>},
    {"actZawszeNaWierzchu", "", 0, Run<&TfrmSlownikZew::actZawszeNaWierzchuExecute>},
    {"actDodajSlowo", "F10", 0, Run<&TfrmSlownikZew::actDodajSlowoExecute>},
    {"actKonfiguracja", "F2", 0, Run<&TfrmSlownikZew::actKonfiguracjaExecute>},
    {"actUstawieniaDrukarki", "", 0, Run<&TfrmSlownikZew::actUstawieniaDrukarkiExecute>},
    {"actOSlowniku", "", 0, Run<&TfrmSlownikZew::actOSlownikuExecute>},
    {"actLitery", "", 0, Run<&TfrmSlownikZew::actLiteryExecute>},
    {"actEditCopy", "Ctrl+C", 0, Run<&TfrmSlownikZew::actEditCopyExecute>},
    {"actEditCopy2", "Ctrl+Ins", 0, Run<&TfrmSlownikZew::actEditCopyExecute>},
    {"actCzcionkaInterfejsu", "", 0, Run<&TfrmSlownikZew::actCzcionkaInterfejsuExecute>},
    {"actCzcionkaSlownika", "", 0, Run<&TfrmSlownikZew::actCzcionkaSlownikaExecute>},
    {"actCzcionkaListySlow", "", 0, Run<&TfrmSlownikZew::actCzcionkaListySlowExecute>},
    {"actHistoriaBack", "", 0, Run<&TfrmSlownikZew::actHistoriaBackExecute>},
    {"actHistoriaNext", "", 0, Run<&TfrmSlownikZew::actHistoriaNextExecute>},
    {"actZamknijWew", "Esc", 0, Run<&TfrmSlownikZew::actZamknijWewExecute>},
    {"actWymowaFonetyczna", "", 0, Pronunciation},
    {"actWymowaNaturalna", "", 1, Pronunciation},
    {"actWymowaBrak", "", 2, Pronunciation},
    {"actWymowaOpis", "", 0, Pronunciation},
    {"actPokazujBiezaceSlowo", "", 0, Run<&TfrmSlownikZew::actPokazujBiezaceSlowoExecute>},
    {"actWyswietlajZwroty", "", 0, Run<&TfrmSlownikZew::actWyswietlajZwrotyExecute>},
    {"actGadajSlowo", "", 0, nullptr},
    {"actGadaj", "F6", 0, Run<&TfrmSlownikZew::actGadajExecute>},
    {"actZmienKierunekSlZew", "", 0, Run<&TfrmSlownikZew::actZmienKierunekSlZewExecute>},
    {"actZmienJezykInterfejsu", "", 0, Run<&TfrmSlownikZew::actZmienJezykInterfejsuExecute>},
    {"actPomocSpis", "", 0, Run<&TfrmSlownikZew::actPomocSpisExecute>},
    {"actPomocGram", "", 0, Run<&TfrmSlownikZew::actPomocGramExecute>},
    {"actPomocCzasNiereg", "", 0, Run<&TfrmSlownikZew::actPomocCzasNieregExecute>},
    {"actWyswietlajSlownikUzytkownika", "",
     0, Run<&TfrmSlownikZew::actWyswietlajSlownikUzytkownikaExecute>},
}};
// The count is written in the array's type and here, and both change with the rows. A count above
// the number of rows would leave empty rows, whose null Action BuildCommands would look up.
static_assert(kCommands.size() == 35);

// Items of the translator-mode menu that run a command of the table.
constexpr std::array<std::pair<const char*, const char*>, 3> kMenuCopies = {{
    {"mniDodajSlowoWew", "actDodajSlowo"},
    {"mniLiteryWew", "actLitery"},
    {"mniGadajWew", "actGadaj"},
}};

// The position is the mode: index 1, actWymowaNaturalna, stands for tag 1 in kCommands.
// actWymowaOpis is not listed; its tag is 0, so choosing it ticks actWymowaFonetyczna.
constexpr std::array<const char*, 3> kPronunciationChecks = {
    "actWymowaFonetyczna", "actWymowaNaturalna", "actWymowaBrak"};

// Returns a reference to the live settings, so an assignment through it takes effect at once.
// Handlers that may be cancelled work on a copy first.
TTransUstawienia& S() { return Settings(); }

}  // namespace

// Gives the window's actions their tags, shortcuts and handlers. The named actions must already
// exist, as the results of Component are used without a test. Call it once: a second call would
// connect everything again and run each command twice per click.
void TfrmSlownikZew::BuildCommands() {
  for (const TCommandRow& row : kCommands) {
    QAction* action = Component<QAction>(row.Action);
    action->setProperty("tag", row.Tag);
    // An empty text sets no shortcut. PortableText makes "Ctrl+P" read the same whatever language
    // the system uses.
    if (*row.Shortcut != '\0')
      action->setShortcut(QKeySequence(QString::fromLatin1(row.Shortcut),
                                       QKeySequence::PortableText));
    // Shortcuts work whether or not a menu shows the action.
    addAction(action);
    // Execute and tag are copied into the lambda. actGadajSlowo has a null Execute and gets no
    // connection: Qt flips its check mark and SpeakIfEnabled reads it later.
    if (row.Execute != nullptr)
      connect(action, &QAction::triggered, this,
              [this, execute = row.Execute, tag = row.Tag] { execute(*this, tag); });
  }
  // The copies trigger the action instead of calling its handler, so a disabled action does not
  // run from the copied item either.
  for (const auto& [item, action] : kMenuCopies) {
    connect(Component<QAction>(item), &QAction::triggered, this,
            [this, action = action] { Component<QAction>(action)->trigger(); });
  }
  ConnectChoiceItems();
}

void TfrmSlownikZew::ConnectChoiceItems() {
  // Connects one item of a two-way choice to the command that makes the switch. Item and Command
  // are copied as pointers into the connection, which outlives this call, so they have to be
  // string literals or last as long.
  const auto choice = [this](const char* Item, const char* Command) {
    QAction* item = Component<QAction>(Item);
    // Qt flips a checkable action before it emits triggered, so Checked is the state after the
    // click.
    connect(item, &QAction::triggered, this, [this, item, Command](bool Checked) {
      // A click on the checked item unchecks it: taken back, nothing runs.
      if (!Checked) {
        // setChecked emits toggled but not triggered, so this handler is not entered again.
        item->setChecked(true);
        return;
      }
      // The language command swaps between two languages and is not told which item was clicked.
      // The choice is therefore right only while the check marks match the language in use.
      Component<QAction>(Command)->trigger();
    });
  };
  for (const char* item : {"mniSlownik1", "mniSlownik2"}) choice(item, "actZmienKierunekSlZew");
  for (const char* item : {"mniJezykInterfejsu1", "mniJezykInterfejsu2"})
    choice(item, "actZmienJezykInterfejsu");
}

// Copies caption and hint from each action to its menu item. It has to run after the actions' own
// texts are set, which is why ApplyLetterBarCaption calls it last.
void TfrmSlownikZew::ApplyMenuCopies() {
  for (const auto& [item, action] : kMenuCopies) {
    const QAction* from = Component<QAction>(action);
    QAction* to = Component<QAction>(item);
    to->setText(from->text());
    to->setToolTip(from->toolTip());
  }
}

// --- Toggles ---

void TfrmSlownikZew::SetPronunciation(int Tag) {
  // The mode is stored before the entry is shown again. With tag 1 the loop ticks
  // actWymowaNaturalna and clears the other two, so exactly one mark is left for tags 0 to 2.
  S().WyswietlajWymowe = static_cast<std::uint8_t>(Tag);
  for (std::size_t i = 0; i < kPronunciationChecks.size(); ++i)
    Component<QAction>(kPronunciationChecks[i])->setChecked(static_cast<int>(i) == Tag);
  RedisplayEntry();
}

void TfrmSlownikZew::actPokazujBiezaceSlowoExecute() {
  TTransUstawienia& s = S();
  // The setting is flipped first and the check mark then set from it, so the mark follows the
  // setting even if the two had come apart. The next two toggles work the same way.
  s.PokazujBiezaceSlowoWSlowniku = !s.PokazujBiezaceSlowoWSlowniku;
  Component<QAction>("actPokazujBiezaceSlowo")->setChecked(s.PokazujBiezaceSlowoWSlowniku);
}

void TfrmSlownikZew::actWyswietlajZwrotyExecute() {
  TTransUstawienia& s = S();
  s.WyswietlajZwroty = !s.WyswietlajZwroty;
  Component<QAction>("actWyswietlajZwroty")->setChecked(s.WyswietlajZwroty);
}

void TfrmSlownikZew::actSzybkieSzukanieExecute() {
  TTransUstawienia& s = S();
  s.SzybkieSzukanie = !s.SzybkieSzukanie;
  Component<QAction>("actSzybkieSzukanie")->setChecked(s.SzybkieSzukanie);
  // The search button is enabled only while quick search is off.
  SearchButton->setEnabled(!s.SzybkieSzukanie);
}

void TfrmSlownikZew::actZawszeNaWierzchuExecute() { S().SetStayOnTop(!S().NaWierzchu); }

void TfrmSlownikZew::actLiteryExecute() { S().SetLetterBarVisible(!S().PasekLitery); }

void TfrmSlownikZew::actWyswietlajSlownikUzytkownikaExecute() {
  // Here the check mark leads: Qt has already flipped it, so isChecked gives the wanted state. The
  // panel is laid out again once the set of shown dictionaries has changed.
  const bool shown = Component<QAction>("actWyswietlajSlownikUzytkownika")->isChecked();
  DisplayedDictionaries().SetKindShown(DictKindUser, shown);
  pnlSlownikMainResize();
}

// --- Interface language ---

void TfrmSlownikZew::actZmienJezykInterfejsuExecute() {
  TTransUstawienia& s = S();
  // A language other than FirstInterfaceLang leads back to the first, so two calls in a row return
  // to the start when it was one of the two.
  s.SetInterfaceLanguage(s.JezykInterfejsu == FirstInterfaceLang ? SecondInterfaceLang
                                                                 : FirstInterfaceLang);
  // Read again after the setter, so the marks show the language now stored. Both items are set,
  // because a command triggered from the options does not pass through a click on either.
  const bool first = s.JezykInterfejsu == FirstInterfaceLang;
  Component<QAction>("mniJezykInterfejsu1")->setChecked(first);
  Component<QAction>("mniJezykInterfejsu2")->setChecked(!first);
}

// --- Fonts ---

void TfrmSlownikZew::actCzcionkaInterfejsuExecute() {
  // The dialog works on a copy, so cancelling leaves the settings as they were. A missing
  // ChooseFont counts as a cancel. ApplyInterfaceLanguage runs once the new font is stored.
  TFont font = S().CzcionkaInterfejsu;
  if (!Dialogs.ChooseFont || !Dialogs.ChooseFont(font, false)) return;
  S().CzcionkaInterfejsu = font;
  S().ApplyInterfaceLanguage();
}

// Asks for the font and then for its colour. Cancelling the font ends the command; cancelling the
// colour keeps the old colour but still applies the new font.
void TfrmSlownikZew::actCzcionkaSlownikaExecute() {
  TFont font = S().CzcionkaSlownika;
  if (!Dialogs.ChooseFont || !Dialogs.ChooseFont(font, true)) return;
  // TFont holds a Windows colour value and the dialog a QColor, so the colour is converted on the
  // way in and back.
  QColor colour = ColorFromWindows(font.Color);
  if (Dialogs.ChooseColour && Dialogs.ChooseColour(colour)) font.Color = WindowsFromColor(colour);
  S().CzcionkaSlownika = font;
  // Only name, size and character set are passed on to the control here. The entry is then shown
  // again, with the font already stored in the settings.
  ApplyRichEditFont(redSlownik, font, SourceLang, kFontParts);
  RedisplayEntry();
}

void TfrmSlownikZew::actCzcionkaListySlowExecute() {
  TFont font = S().CzcionkaListySlow;
  if (!Dialogs.ChooseFont || !Dialogs.ChooseFont(font, false)) return;
  S().CzcionkaListySlow = font;
  // Starts from the list's own font and changes it through CopyFaceAndSize. The panel is laid out
  // last, when the list already has its new font.
  QFont listFont = lsbSlownik->font();
  CopyFaceAndSize(listFont, font);
  lsbSlownik->setFont(listFont);
  pnlSlownikMainResize();
}

// --- Reading aloud ---

void TfrmSlownikZew::actGadajExecute() {
  // Speaks the headword on show whatever the direction, unlike SpeakIfEnabled below. Without a
  // headword or a speech object it does nothing.
  if (ShownHeadword.empty() || !Speech) return;
  Speech->Speak(AnsiToWideLang(ShownHeadword, SourceLang), nullptr);
}

// Speech reads English only: a check mark left on from the English
// direction stays silent over Polish headwords.
void TfrmSlownikZew::SpeakIfEnabled(const std::string& Word) {
  if (Word.empty() || SourceLang != kLangEnglish || !Speech) return;
  // The check mark of actGadajSlowo is the whole state of this option; no setting is read here.
  if (!Component<QAction>("actGadajSlowo")->isChecked()) return;
  Speech->Speak(AnsiToWideLang(Word, SourceLang), nullptr);
}

// --- Help ---

void TfrmSlownikZew::actPomocSpisExecute() {
  // The help file of the interface language where a viewer of it is bound,
  // else the program's manual.
  const bool second = S().JezykInterfejsu != FirstInterfaceLang;
  // This name serves only for the test that the file exists. ShowHelpContext takes both file names
  // and the same flag.
  const std::string file = ChosenHelpFile(std::string(DictWindowHelpFiles(AppId)),
                                          std::string(DictWindowHelpFiles2(AppId)), second);
  std::error_code ec;
  // With an error code is_regular_file does not throw: a missing or unreachable file gives false,
  // and the manual opens instead.
  if (HtmlHelpAvailable() && std::filesystem::is_regular_file(file, ec)) {
    ShowHelpContext(std::string(DictWindowHelpFiles(AppId)), 0, true,
                    std::string(DictWindowHelpFiles2(AppId)), second);
    return;
  }
  OpenManual(kManualDictionary);
}

void TfrmSlownikZew::actPomocGramExecute() { OpenManual(kManualGrammar); }

void TfrmSlownikZew::actPomocCzasNieregExecute() { OpenIrregularVerbs(); }

// --- Other windows ---

void TfrmSlownikZew::actSzukajExecute() {
  // An unset slot makes the command do nothing; the other commands that use Slots keep the same
  // rule.
  if (Slots.ShowPatternSearch) Slots.ShowPatternSearch();
}

void TfrmSlownikZew::actNotatkiExecute() {
  if (Slots.ShowNotes) Slots.ShowNotes();
}

void TfrmSlownikZew::actDodajNotatkeExecute() {
  // A note is tied to the headword on show, so without one there is nothing to add.
  if (ShownHeadword.empty() || !Slots.AddNote) return;
  Slots.AddNote(ShownHeadword);
}

void TfrmSlownikZew::actKonfiguracjaExecute() {
  if (!Slots.ShowOptions) return;
  Slots.ShowOptions();
  // Read after ShowOptions returns. The language is changed by triggering the action, so the
  // setting and both check marks change along the same path as from the menu.
  if (S().InterfaceLanguageChangePending) Component<QAction>("actZmienJezykInterfejsu")->trigger();
}

void TfrmSlownikZew::actOSlownikuExecute() {
  if (Slots.ShowAbout) Slots.ShowAbout();
}

void TfrmSlownikZew::actDodajSlowoExecute() {
  // The window for adding words may not exist, in which case the command does nothing.
  if (!frmDodaj) return;
  ShowOver(*frmDodaj, this);
}

void TfrmSlownikZew::actZamknijWewExecute() { close(); }

void TfrmSlownikZew::actZmienKierunekSlZewExecute() { SwitchDirection({}); }

// --- Qt's dialogs ---

TDictionaryDialogs QtDictionaryDialogs() {
  // Fills the hooks with Qt's own dialogs. The lambdas capture nothing and look up the active
  // window when called, so the result can be kept and copied freely.
  TDictionaryDialogs d;
  d.HasPrinter = [] { return !QPrinterInfo::availablePrinterNames().isEmpty(); };
  d.RunPrintDialog = [](QPrinter& Printer) {
    QPrintDialog dialog(&Printer, QApplication::activeWindow());
    return dialog.exec() == QDialog::Accepted;
  };
  d.RunPrinterSetup = [](QPrinter& Printer) {
    QPageSetupDialog dialog(&Printer, QApplication::activeWindow());
    // The result is not needed: on OK the dialog writes the page settings into Printer itself.
    dialog.exec();
  };
  // The second parameter, true for the dictionary font and false for the other two, is ignored
  // here.
  d.ChooseFont = [](TFont& Font, bool) {
    QFont shown;
    CopyFaceAndSize(shown, Font);
    shown.setBold(Font.Style & fsBold);
    shown.setItalic(Font.Style & fsItalic);
    bool ok = false;
    const QFont chosen = QFontDialog::getFont(&ok, shown, QApplication::activeWindow());
    if (!ok) return false;
    Font.Name = chosen.family().toStdString();
    // pointSize is -1 for a font sized in pixels; the old size is then kept.
    if (chosen.pointSize() > 0) Font.Size = chosen.pointSize();
    // Style is a set of bits built anew from the dialog's answer: bold and italic together give
    // fsBold | fsItalic.
    Font.Style = static_cast<std::uint8_t>((chosen.bold() ? fsBold : 0) |
                                           (chosen.italic() ? fsItalic : 0) |
                                           (chosen.underline() ? fsUnderline : 0) |
                                           (chosen.strikeOut() ? fsStrikeOut : 0));
    return true;
  };
  d.ChooseColour = [](QColor& Colour) {
    const QColor chosen = QColorDialog::getColor(Colour, QApplication::activeWindow());
    // getColor returns an invalid colour on cancel. Colour is then left untouched and false tells
    // the caller to keep its own.
    if (!chosen.isValid()) return false;
    Colour = chosen;
    return true;
  };
  return d;
}

}  // namespace zendra
