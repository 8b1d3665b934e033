// The main window's commands of the translation direction, the interface
// language, the translation mode and help, and the stop questions a running
// job asks first.
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QMenu>
#include <QToolButton>
#include <string>

#include "configuration/settings.h"
#include "configuration/translation_modes.h"
#include "configuration/ui/ui_text.h"
#include "foundation/keyboard_modifiers.h"
#include "foundation/product_identity.h"
#include "foundation/ui/keyboard_state.h"
#include "translator/common/interface_calls.h"
#include "translator/help_manual.h"
#include "translator/main_form.h"
#include "translator/options/options_dialog.h"
#include "translator/options/radio_group.h"
#include "translator/translation_thread.h"
#include "translator/working_modes.h"

namespace zendra {

namespace {

// Carries out the commands that change how the program translates and talks to the user. A
// direction change runs through SwitchDirection: ConfirmDirectionChange first ends a running job
// and asks about unsaved text, then both panes are emptied and the settings swap the languages.
// Buttons and menu items trigger the shared actions where the state must change; otherwise they
// only set their check marks again from SourceLang or the settings, because the click has already
// moved them.
constexpr int kStopQuestion = 112;
constexpr int kStopForDirectionQuestion = 127;
constexpr int kPleaseWait = 134;
// The help command that only places a pop-up.
constexpr int kHelpSetPopupPos = 13;

}  // namespace

// Modes form the pairs 0 and 3, and 5 and 6. Mode 7 goes to 5, but 5 goes on to 6, so toggling
// never comes back to 7. Any other value, 3 included, gives 0.
std::uint8_t ToggledTranslationMode(std::uint8_t Mode) {
  switch (Mode) {
    case 0:
      return 3;
    case 5:
      return 6;
    case 6:
    case 7:
      return 5;
    default:
      return 0;
  }
}

void TfrmMain::ConnectDirectionCommands() {
  const auto offer = [this](const char* Name, auto Handler) {
    connect(OfferCommand(Name), &QAction::triggered, this, Handler);
  };
  offer("actZmienKierunek", [this] { actZmienKierunekExecute(); });
  offer("mniKierunekTlumaczenia", [this] { mniKierunekTlumaczeniaClick(); });
  offer("actZmienJezykInterfejsu", [this] { actZmienJezykInterfejsuExecute(); });
  offer("actPomoc", [this] { actPomocExecute(); });
  connect(Component<QToolButton>("btnKierunek1"), &QToolButton::clicked, this,
          [this] { btnKierunek1Click(); });
  connect(Component<QToolButton>("btnKierunek2"), &QToolButton::clicked, this,
          [this] { btnKierunek2Click(); });
  for (const char* name : {"mniJezykInterfejsu1", "mniJezykInterfejsu2"}) {
    QAction* item = Component<QAction>(name);
    connect(item, &QAction::triggered, this, [this, item] { mniJezykInterfejsu1Click(item); });
  }
  // Shown by the edition.
  connect(Component<QAction>("mniPomocGramatyka"), &QAction::triggered, this,
          [this] { mniPomocGramatykaClick(); });
  connect(Component<QAction>("mniPomocCzasowniki"), &QAction::triggered, this,
          [this] { mniPomocCzasownikiClick(); });

  // The button swaps the variants of the mode, its arrow lists the modes.
  auto* mode = Component<QToolButton>("btnTrybPracy");
  mode->setMenu(pmnTrybPracy);
  mode->setPopupMode(QToolButton::MenuButtonPopup);
  mode->setEnabled(true);
  ShowBarControl(mode, true);
  connect(mode, &QToolButton::clicked, this, [this] { btnTrybPracyClick(); });

  // The window owns the label, but Qt::Dialog makes it a top-level window of its own, so
  // SwitchDirection places it in screen coordinates. It is built once, hidden, and fetched there
  // by its object name.
  auto* wait = new QLabel(this, Qt::Dialog | Qt::FramelessWindowHint);
  wait->setObjectName(QStringLiteral("lblProszeCzekac"));
  wait->setFrameShape(QFrame::Box);
  wait->setMargin(24);
  wait->setAlignment(Qt::AlignCenter);
  wait->hide();
}

// --- Stop questions ---

bool TfrmMain::AskStopTranslation(int Text) {
  // With no job running there is nothing to stop, so the answer is yes without a question.
  if (!Translating) return true;
  bool yes;
  {
    // The job's window steps wait meanwhile, so the panes stay as they are.
    const THeldInterfaceCalls held;
    yes = AskUiText(Text, kAskYesNo) == kYes;
  }
  // job_ can be empty even after a Yes. Then nothing is stopped, and the caller still gets true.
  if (yes && job_) {
    job_->Finished = true;
    job_->Stop();
    if (Slots.CloseManualChoice) Slots.CloseManualChoice();
  }
  return yes;
}

bool TfrmMain::ConfirmStopTranslation() { return AskStopTranslation(kStopQuestion); }

bool TfrmMain::ConfirmDirectionChange() {
  if (!AskStopTranslation(kStopForDirectionQuestion)) return false;
  // The switch reloads the dictionaries the job reads: it must have ended.
  while (Translating) QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
  StoreTempDocuments();
  // The side -1 asks about both panes. Cancel or a failed save gives false, and the direction
  // stays as it was.
  return AskSaveDocument(-1);
}

// --- Direction ---

bool TfrmMain::SwitchDirection() {
  // 1.
  if (!ConfirmDirectionChange()) {
    // The click that led here may have moved a button's check mark; SourceLang is unchanged, so
    // this puts it back.
    ShowDirectionButtons();
    return false;
  }
  // 2, 3.
  NewDocument(-1);
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // Lets the emptied panes and the cursor show before the switch keeps this thread busy.
  QApplication::processEvents();
  // 4.
  TTransUstawienia& settings = Settings();
  auto* wait = Component<QLabel>("lblProszeCzekac");
  if (!settings.BothDirectionsLoaded) {
    wait->setText(UiText(kPleaseWait));
    wait->adjustSize();
    // Needs the size set by adjustSize. With the window's centre at (600, 400) and a label of 200
    // by 80, rect().center() is (99, 39), so the label's corner goes to (501, 361).
    wait->move(geometry().center() - wait->rect().center());
    wait->show();
    QApplication::processEvents();
  }
  // 5, 6.
  settings.SwitchDirection();
  // Must follow the switch, as the marks are worked out from SourceLang.
  ShowDirectionButtons();
  // 7.
  wait->hide();
  QApplication::restoreOverrideCursor();
  QApplication::processEvents();
  return true;
}

// The two conditions are opposites, so exactly one button ends up checked.
void TfrmMain::ShowDirectionButtons() {
  Component<QToolButton>("btnKierunek1")->setChecked(SourceLang == ForeignLang);
  Component<QToolButton>("btnKierunek2")->setChecked(SourceLang != ForeignLang);
}

void TfrmMain::actZmienKierunekExecute() { SwitchDirection(); }

void TfrmMain::mniKierunekTlumaczeniaClick() { SwitchDirection(); }

void TfrmMain::btnKierunek1Click() {
  // The action only flips the direction, so it may run only when the foreign language is not yet
  // the source. Otherwise a click on the current direction would switch away from it.
  if (SourceLang != ForeignLang) {
    Component<QAction>("actZmienKierunek")->trigger();
  } else {
    ShowDirectionButtons();
  }
}

void TfrmMain::btnKierunek2Click() {
  if (SourceLang == ForeignLang) {
    Component<QAction>("actZmienKierunek")->trigger();
  } else {
    ShowDirectionButtons();
  }
}

// --- Interface language ---

void TfrmMain::actZmienJezykInterfejsuExecute() {
  TTransUstawienia& settings = Settings();
  // Any language other than ForeignLang gives ForeignLang, so the command flips between two
  // values.
  settings.SetInterfaceLanguage(settings.JezykInterfejsu == ForeignLang ? NativeLang : ForeignLang);
  ShowInterfaceLanguageItems();
}

void TfrmMain::ShowInterfaceLanguageItems() {
  const bool first = Settings().JezykInterfejsu == FirstInterfaceLang;
  Component<QAction>("mniJezykInterfejsu1")->setChecked(first);
  Component<QAction>("mniJezykInterfejsu2")->setChecked(!first);
}

void TfrmMain::mniJezykInterfejsu1Click(QAction* Item) {
  // The item's check mark has already moved: the setting tells which
  // language is in use.
  const TLangIndex language =
      Item == Component<QAction>("mniJezykInterfejsu1") ? FirstInterfaceLang : SecondInterfaceLang;
  // The action is a toggle: triggering it for the language already in use would leave that
  // language.
  if (Settings().JezykInterfejsu != language) {
    Component<QAction>("actZmienJezykInterfejsu")->trigger();
  } else {
    ShowInterfaceLanguageItems();
  }
}

// --- Translation mode ---

void TfrmMain::btnTrybPracyClick() {
  TTransUstawienia& settings = Settings();
  settings.SetTranslationMode(ToggledTranslationMode(settings.TrybPracy));
}

// Tag is an index, not a mode. The same index addresses TranslationModes, the menu's actions and
// the options dialog's radio group, so all three must keep one order.
void TfrmMain::pmiTrybPracyClick(int Tag) {
  TTransUstawienia& settings = Settings();
  if (Tag < 0 || static_cast<std::size_t>(Tag) >= settings.TranslationModes.size()) return;
  settings.SetTranslationMode(settings.TranslationModes[static_cast<std::size_t>(Tag)].Mode);
  const QList<QAction*> items = WorkModeItems->actions();
  if (Tag < items.size()) items[Tag]->setChecked(true);
  // The options dialog may not exist yet; when it does, its choice follows the menu.
  if (frmOpcjeTrans) frmOpcjeTrans->rdgTrybPracy->SetItemIndex(Tag);
}

// --- Help ---

void TfrmMain::actPomocExecute() { OpenManual(kManualTranslator); }

// The edition's grammar and tenses help: the manual's grammar section and
// the irregular verbs' page.
void TfrmMain::mniPomocGramatykaClick() { OpenManual(kManualGrammar); }

void TfrmMain::mniPomocCzasownikiClick() { OpenIrregularVerbs(); }

// Returns true on each path, so the request counts as handled, and CallHelp stays false.
bool TfrmMain::AppEventsHelp(int Command, int, bool& CallHelp) {
  CallHelp = false;
  // With Ctrl held, or for the command that only places a pop-up, the request ends here and no
  // manual opens.
  if ((GetKeyboardShiftState() & kShiftStateCtrl) != 0 || Command == kHelpSetPopupPos) return true;
  // The program's help files are all HTML help: the library never opens one
  // itself.
  if (IsTranslatorMode(WorkingMode)) {
    actPomocExecute();
  } else {
    OpenManual(kManualDictionary);
  }
  return true;
}

}  // namespace zendra
