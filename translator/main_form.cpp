/*
 * Builds the translator's main window, wires it up and takes it down again. The constructor first
 * creates bars, panes, menus, dialogs and timers under fixed object names, then FormCreate finds
 * them by those names, sets their starting state and connects the commands. Menu actions not
 * marked as the window's own start hidden and disabled until OfferCommand switches them on. Parts
 * built elsewhere are reached through Slots, whose entries are tested before each call because
 * they may be empty. FormDestroy stops the running job first and then withdraws the handlers
 * registered with the settings, which outlive the window.
 */
#include "translator/main_form.h"
#include "translator/translation_dialogs.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFontDatabase>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QSplitter>
#include <QStatusBar>
#include <QStyle>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "configuration/settings.h"
#include "foundation/product_identity.h"
#include "translator/main_captions.h"
#include "translator/main_placement.h"
#include "translator/named.h"
#include "translator/translation_panes.h"
#include "translator/translation_thread.h"
#include "translator/translation_window.h"
#include "translator/working_modes.h"

namespace zendra {

// A QPointer turns null by itself when the window is deleted, so test it before use. The
// constructor does not set it.
QPointer<TfrmMain> frmMain;

// The owner deletes the component, and the object name is what later lookups go by, so it has to
// match the name used there exactly.
TFileDialogComponent::TFileDialogComponent(QObject* Owner, const char* Name) : QObject(Owner) {
  setObjectName(QString::fromLatin1(Name));
}

namespace {

// Whether an action is one of this window's own commands (shown and enabled)
// or one of a command built elsewhere (hidden and disabled until then).
enum class TOwner : bool { Later, Own };

// Creates actions and menus under their object names. Actions are made with the window as parent,
// not the menu, so one action can sit in several places or in no menu.
class TMenuBuilder {
 public:
  explicit TMenuBuilder(QWidget* Window) : window_(Window) {}

  QAction* Item(QMenu* Menu, const char* Name, TOwner Owner = TOwner::Later) {
    auto* action = Named<QAction>(Name, window_);
    // Later is the default, so a command that nobody has connected yet cannot be seen or triggered
    // by its shortcut.
    if (Owner == TOwner::Later) {
      action->setVisible(false);
      action->setEnabled(false);
    }
    if (Menu != nullptr) Menu->addAction(action);
    return action;
  }
  QAction* Check(QMenu* Menu, const char* Name, TOwner Owner = TOwner::Later) {
    QAction* action = Item(Menu, Name, Owner);
    action->setCheckable(true);
    return action;
  }
  QMenu* Sub(QMenu* Menu, const char* Name) {
    auto* sub = Named<QMenu>(Name, Menu);
    Menu->addMenu(sub);
    return sub;
  }
  QMenu* Top(QMenuBar* Bar, const char* Name) {
    auto* menu = Named<QMenu>(Name, Bar);
    Bar->addMenu(menu);
    return menu;
  }

 private:
  QWidget* window_;
};

// Acts on the entry that opens the menu, not on the items inside. Offering one of those items
// later does not bring the menu back; its menuAction has to be shown as well.
void Hide(QMenu* Menu) {
  Menu->menuAction()->setVisible(false);
  Menu->menuAction()->setEnabled(false);
}

}  // namespace

// The order is fixed: FormCreate looks up by name what BuildComponents has made.
TfrmMain::TfrmMain(QWidget* Parent) : QMainWindow(Parent) {
  setObjectName(QStringLiteral("frmMain"));
  BuildComponents();
  FormCreate();
}

// Runs while the members and child widgets still exist; Qt deletes the children only later, in the
// base class destructor.
TfrmMain::~TfrmMain() { FormDestroy(); }

// Creates the objects only. Their state, connections and size follow in FormCreate.
void TfrmMain::BuildComponents() {
  auto* centre = new QWidget(this);
  auto* column = new QVBoxLayout(centre);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  BuildBars();
  column->addWidget(cbrMain);
  Panes = new TTranslationPanes(centre);
  column->addWidget(Panes, 1);
  setCentralWidget(centre);
  redTop = Panes->redTop;
  redBottom = Panes->redBottom;
  redUkryty = Named<QTextEdit>("redUkryty", centre);
  redUkryty->setReadOnly(true);
  redUkryty->hide();

  stbMain = Named<QStatusBar>("stbMain", this);
  setStatusBar(stbMain);
  for (std::size_t i = 0; i < StatusPanels.size(); ++i) {
    StatusPanels[i] = new QLabel(stbMain);
    StatusPanels[i]->setObjectName(QStringLiteral("stbMainPanel%1").arg(i));
    StatusPanels[i]->setAlignment(Qt::AlignCenter);
    // Panel 0 takes the spare width on the left; the rest are permanent, so temporary status
    // messages do not cover them. Panel 3 gets its width below, panels 1 and 2 in FormCreate, so
    // the array needs at least four entries.
    if (i == 0) {
      stbMain->addWidget(StatusPanels[i], 1);
    } else {
      stbMain->addPermanentWidget(StatusPanels[i]);
    }
  }
  StatusPanels[3]->setFixedWidth(20);

  // Has to follow the bars and panes, because it adds actions to tbrGadaj and sets the context
  // menu policy of redTop.
  BuildMenus();

  for (const char* name : {"dlgPlikOtworz", "dlgPlikZapisz", "dlgImport", "dlgEksport",
                           "dlgWorkplaceOpen", "dlgWorkplaceSave"}) {
    // No pointer is kept: the window owns each component and the file commands find it by name.
    new TFileDialogComponent(this, name);
  }
  tmrTlumaczenie = Named<QTimer>("tmrTlumaczenie", this);
  // Intervals are in milliseconds, here one second and below one minute. Neither timer is started
  // in this method.
  tmrTlumaczenie->setInterval(1000);
  tmrAutozapis = Named<QTimer>("tmrAutozapis", this);
  tmrAutozapis->setInterval(60000);
}

void TfrmMain::BuildBars() {
  cbrMain = Named<QFrame>("cbrMain", this);
  auto* bars = new QVBoxLayout(cbrMain);
  bars->setContentsMargins(0, 0, 0, 0);
  bars->setSpacing(0);
  TMenuBuilder m(this);

  tbrMain = Named<QToolBar>("tbrMain", cbrMain);
  for (const char* name : {"btnTlumacz", "btnTrybPracy", "btnOpcje", "btnKierunek1", "btnKierunek2",
                           "btnFormatTekstu"}) {
    auto* button = Named<QToolButton>(name, tbrMain);
    tbrMain->addWidget(button);
  }
  QAction* separator = tbrMain->addSeparator();
  separator->setObjectName(QStringLiteral("btnFormatTekstuSep"));
  for (const char* name : {"btnKierunek1", "btnKierunek2"})
    Component<QToolButton>(name)->setCheckable(true);
  Component<QToolButton>("btnOpcje")
      ->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
  // The button passes itself as sender. Its name is not in the page table of mniPokazOpcjeClick,
  // so the options open with page 0.
  connect(Component<QToolButton>("btnOpcje"), &QToolButton::clicked, this,
          [this] { mniPokazOpcjeClick(Component<QToolButton>("btnOpcje")); });
  bars->addWidget(tbrMain);

  tbrFormat = Named<QToolBar>("tbrFormat", cbrMain);
  cmbCzcionka = Named<QComboBox>("cmbCzcionka", tbrFormat);
  tbrFormat->addWidget(cmbCzcionka);
  cmbCzcionkaRozmiar = Named<QComboBox>("cmbCzcionkaRozmiar", tbrFormat);
  tbrFormat->addWidget(cmbCzcionkaRozmiar);
  for (const char* name :
       {"btnFormatPogrubienie", "btnFormatKursywa", "btnFormatPodkreslenie", "btnFormatDoLewej",
        "btnFormatWysrodkuj", "btnFormatDoPrawej", "btnFormatWypunktowanie",
        "btnFormatZmniejszWciecie", "btnFormatZwiekszWciecie"}) {
    auto* button = Named<QToolButton>(name, tbrFormat);
    button->setEnabled(false);
    // Inside a toolbar a widget is shown or hidden through the action that addWidget returns;
    // hiding the button itself would not last.
    tbrFormat->addWidget(button)->setVisible(false);
  }
  bars->addWidget(tbrFormat);

  tbrGadaj = Named<QToolBar>("tbrGadaj", cbrMain);
  bars->addWidget(tbrGadaj);
  // Both bars start hidden, and showing them later is separate from showing the controls inside
  // them.
  tbrFormat->hide();
  tbrGadaj->hide();
}

void TfrmMain::BuildMenus() {
  auto* mnuMain = Named<QMenuBar>("mnuMain", this);
  setMenuBar(mnuMain);
  TMenuBuilder m(this);
  constexpr TOwner own = TOwner::Own;

  QMenu* plik = m.Top(mnuMain, "mniPlik");
  // These start hidden. ConnectFileCommands later offers the ones it has handlers for.
  for (const char* name :
       {"actNowy", "actOtworz", "actZapisz", "actZapiszJako", "actImport", "actEksport",
        "actOtworzTlumaczenie", "actDolaczPlik", "actWyslijTlumaczenie", "actWorkplaceOpen",
        "actWorkplaceSave", "actDrukuj", "actUstawieniaDrukarki"})
    m.Item(plik, name);
  plik->addSeparator();
  connect(m.Item(plik, "mniPlikZakoncz", own), &QAction::triggered, this,
          [this] { mniPlikZakonczClick(); });

  QMenu* edycja = m.Top(mnuMain, "mniEdycja");
  for (const char* name : {"actCofnij", "actPonow", "actWytnij", "actKopiuj", "actKopiuj2",
                           "actWklej", "actWyczysc", "actZaznaczWszystko", "actSzukaj", "actZamien",
                           "mniEdycjaUsunPrzeklad", "actZaznaczZdanie", "actRozszerzZaznaczenie"})
    m.Item(edycja, name);
  QMenu* wielkosc = m.Sub(edycja, "mniZmienWielkosc");
  for (const char* name :
       {"actZmienWielkoscDuze", "actZmienWielkoscMale", "actZmienWielkoscZdanie",
        "actZmienWielkoscKapitalizuj", "actZmienWielkoscZamien", "actZmienWielkoscAuto"})
    m.Item(wielkosc, name);
  Hide(wielkosc);
  QMenu* konwertuj = m.Sub(edycja, "mniKonwertujTekst");
  m.Item(konwertuj, "actKonwertujTekstTransliteracjaVelmor");

  QMenu* format = m.Top(mnuMain, "mniFormat");
  m.Item(format, "actCzcionka");
  connect(m.Item(format, "mniFormatPasek", own), &QAction::triggered, this,
          [this] { mniFormatPasekClick(); });
  m.Check(format, "mniFormatOdrebne");
  m.Item(format, "mniFormatUstawieniaStand");
  m.Item(format, "actCzcionkaEdycji");
  m.Sub(format, "mniFormatTekstu");

  QMenu* narzedzia = m.Top(mnuMain, "mniNarzedzia");
  // Marked as own, so they are visible at once, although their handlers are connected only later,
  // in FormCreate.
  for (const char* name :
       {"actTlumacz", "actTlumaczOdKursora", "actTlumaczDoKursora", "actTlumaczZaznaczenie"})
    m.Item(narzedzia, name, own);
  // The sentence-by-sentence command is offered with its pause dialog; the
  // retranslation by the sentence tracking.
  for (const char* name : {"actTlumaczPoZdaniu", "actTlumaczBiezaceZdanie", "actPonowniePrzetlumacz"})
    m.Item(narzedzia, name);
  QMenu* schowek = m.Sub(narzedzia, "mniTlumaczSchowek");
  m.Item(schowek, "mniTlumaczSchowekDolacz");
  m.Item(schowek, "mniTlumaczSchowekNowy");
  Hide(schowek);
  narzedzia->addSeparator();
  for (const char* name : {"mniNarzedziaSprawdzPisownie", "actPisowniaOpcje",
                           "mniNarzedziaUsunZnaki", "actWordEksport"})
    m.Item(narzedzia, name);
  // The slot is looked up at each click, so it may be filled after the menu is built. The item
  // itself stays hidden until it is offered.
  connect(m.Check(narzedzia, "mniNarzedziaImportuj"), &QAction::triggered, this, [this] {
    if (Slots.ToggleClipboardImport) Slots.ToggleClipboardImport();
  });
  narzedzia->addSeparator();
  m.Check(narzedzia, "actSledzZdania");
  m.Check(narzedzia, "actSledzSlowa");
  m.Check(narzedzia, "actZdania");
  QMenu* slownikWOknie = m.Sub(narzedzia, "mniNarzedziaSlownikWOknie");
  // An action group is exclusive by default, so checking one of the three placements unchecks the
  // other two.
  auto* placement = new QActionGroup(this);
  for (const char* name : {"mniNarzedziaSlownikWOknieBrak", "mniNarzedziaSlownikWOknieZLewej",
                           "mniNarzedziaSlownikWOknieZPrawej"})
    placement->addAction(m.Check(slownikWOknie, name));
  m.Check(narzedzia, "mniAutokorektaWOknie", own);
  m.Check(narzedzia, "actNarzedziaPodpowiedziWDymkach");
  narzedzia->addSeparator();
  QMenu* slowniki = m.Sub(narzedzia, "mniSlowniki");
  m.Item(slowniki, "actSlownik");
  for (const char* name : {"actDodaj", "actSlownikiUzytkownika", "actSlowaNietlumaczone", "actArchiwumZdan",
                           "actArchiwumZdanDodaj", "actDodajZdanieDoArchiwum",
                           "actSlownikiArchiwizacjaZapis", "actSlownikiArchiwizacjaOdczyt"})
    m.Item(slowniki, name);
  QMenu* gadanie = m.Sub(narzedzia, "mniGadanie");
  for (const char* name : {"actGadajAll", "actGadaj", "actGadajPause", "actGadajStop"}) {
    QAction* action = m.Item(gadanie, name);
    // The menu and the speech bar share one action object, so enabling, hiding or connecting it
    // affects both places at once.
    tbrGadaj->addAction(action);
  }
  m.Item(gadanie, "mniPasekWymowy");
  m.Item(narzedzia, "mniAnalizaFrekwencyjna");
  m.Item(narzedzia, "mniPrzeladujSlowniki");

  QMenu* opcje = m.Top(mnuMain, "mniOpcje");
  for (const char* name :
       {"mniOpcjeTrybPracy", "mniOpcjeTekst", "mniOpcjeInne", "mniOpcjePreferencje",
        "mniOpcjeKlawiatura", "mniOpcjeGramatyka", "mniOpcjeHotKey", "mniOpcjeGadanie"}) {
    QAction* action = m.Item(opcje, name, own);
    // The action is captured and handed on as sender, because its object name decides which
    // options page opens.
    connect(action, &QAction::triggered, this, [this, action] { mniPokazOpcjeClick(action); });
  }
  opcje->addSeparator();
  m.Item(opcje, "mniOpcjeZapiszPref");
  opcje->addSeparator();
  connect(m.Item(opcje, "mniOpcjePaskiStanu", own), &QAction::triggered, this,
          [this] { mniOpcjePaskiStanuClick(); });
  m.Item(opcje, "mniOpcjePasekStanuProgramu");
  connect(m.Item(opcje, "mniOpcjePasekNarz", own), &QAction::triggered, this,
          [this] { mniOpcjePasekNarzClick(); });
  m.Item(opcje, "mniOpcjeZmienIkony");
  m.Item(opcje, "actWidok");
  m.Item(opcje, "actCzcionkaInterfejsu");
  QMenu* jezyk = m.Sub(opcje, "mniJezykInterfejsu");
  auto* languages = new QActionGroup(this);
  for (const char* name : {"mniJezykInterfejsu1", "mniJezykInterfejsu2"})
    languages->addAction(m.Check(jezyk, name));
  m.Item(opcje, "mniKierunekTlumaczenia");
  m.Item(opcje, "mniOpcjeTestowe");
  // These three belong to no menu and are reached by name; opening a workspace, for instance,
  // triggers actZmienKierunek. Being hidden, they also start disabled, and trigger() does nothing
  // on a disabled action until it is offered.
  m.Item(nullptr, "actZmienJezykInterfejsu");
  m.Item(nullptr, "actZmienKierunek");
  m.Item(nullptr, "actWklej2");

  QMenu* pomoc = m.Top(mnuMain, "mniPomoc");
  for (const char* name :
       {"actPomoc", "mniPomocGramatyka", "mniPomocGramatyka2", "mniPomocCzasowniki",
        "mniPomocOdmieniacz", "mniKonwerterJedn", "mniPomocInformacje"})
    m.Item(pomoc, name);

  QMenu* testy = m.Top(mnuMain, "mniTesty");
  for (const char* name : {"mniTestyPokazujKod", "mniTestyPokazujKomentarze", "mniRozmiarSkrinowy"})
    m.Item(testy, name);

  // Pop-up menus.
  auto* pmnMain = Named<QMenu>("pmnMain", this);
  m.Sub(pmnMain, "pmiZmien");
  m.Sub(pmnMain, "pmiKonwertujTekst");
  auto* pmnZnaczenia = Named<QMenu>("pmnZnaczenia", this);
  // The separator gets a name so that other code can find it and place items relative to it.
  pmnZnaczenia->addSeparator()->setObjectName(QStringLiteral("pmiPrzerwa"));
  m.Sub(pmnZnaczenia, "pmiTlumaczZawsze");
  m.Sub(pmnZnaczenia, "pmiTlumaczProfil");
  Named<QMenu>("pmnTlumacz", this);
  pmnTrybPracy = Named<QMenu>("pmnTrybPracy", this);
  Named<QMenu>("pmnFormatTekstu", this);
  // The upper pane now emits customContextMenuRequested in place of opening Qt's standard edit
  // menu, so a handler has to show one.
  redTop->setContextMenuPolicy(Qt::CustomContextMenu);
}

// Sets the starting state and wires the window in numbered steps. The flag InCommand stays set
// from the first line to the last, so code that tests it sees the whole setup as one command.
void TfrmMain::FormCreate() {
  InCommand = true;
  Closing = false;

  // 1. Test items off; the dictionary-pane items and word tracking on.
  for (const char* name :
       {"mniTestyPokazujKod", "mniTestyPokazujKomentarze", "mniOpcjeTestowe",
        "mniAnalizaFrekwencyjna", "mniPrzeladujSlowniki", "mniRozmiarSkrinowy"}) {
    QAction* item = Component<QAction>(name);
    item->setVisible(false);
    item->setEnabled(false);
  }
  Hide(Component<QMenu>("mniTesty"));
  for (QLabel* label : {Panes->lblTestTop, Panes->lblTestBottom}) {
    label->hide();
    label->clear();
  }
  // For a submenu it is the menuAction that decides whether the entry appears; the three items
  // inside are offered separately below.
  QAction* inPane = Component<QMenu>("mniNarzedziaSlownikWOknie")->menuAction();
  inPane->setVisible(true);
  inPane->setEnabled(true);
  QAction* correction = Component<QAction>("mniAutokorektaWOknie");
  correction->setVisible(true);
  correction->setEnabled(true);
  correction->setChecked(false);
  for (const char* name : {"actSledzSlowa", "mniNarzedziaSlownikWOknieBrak",
                           "mniNarzedziaSlownikWOknieZLewej", "mniNarzedziaSlownikWOknieZPrawej"}) {
    Component<QAction>(name)->setVisible(true);
    Component<QAction>(name)->setEnabled(true);
  }

  // 2. Fields.
  Translating = false;
  TranslationPaused = false;
  SuppressEditorEvents = false;
  ProgressMin = 0;
  ProgressMax = 100;
  // Starts equal to ProgressMax, so at the outset the position stands at the end of the 0 to 100
  // range.
  ProgressPosition = 100;
  HoverInfo = TEdytorInfo{};
  HoverInfo.X = -1;
  HoverInfo.Y = -1;

  // 3. The installed fonts.
  cmbCzcionka->addItems(QFontDatabase::families());

  // 4. Panes. A Qt rich edit has no length limit to raise.
  ActiveEditor = redTop;
  Panes->redZdaniaLeft->setReadOnly(true);
  Panes->redZdaniaRight->setReadOnly(true);

  // 5, 6. Settings callbacks.
  RegisterSettingsCallbacks();
  // The Connect calls below find actions and widgets by name, so they have to stay after
  // BuildComponents.
  translationWindow_ = MakeMainTranslationWindow(*this);
  ConnectTranslateCommands();
  InstallTranslationDialogs(*this);
  ConnectDocumentCommands();
  ConnectLayoutCommands();
  ConnectSpeechCommands();
  ConnectClipboardCommands();
  ConnectMessageHook();
  ConnectDirectionCommands();
  ConnectToolCommands();
  ConnectSentenceView();
  ConnectTargetMeanings();
  ConnectEditingCommands();
  ConnectEditMenuCommands();

  // 7. Trackers and workspace.
  sourceWorkspacePane_ = std::make_unique<TWorkspaceTextEdit>(redTop);
  targetWorkspacePane_ = std::make_unique<TWorkspaceTextEdit>(redBottom);
  // The workspace holds plain pointers to the trackers and panes. The window owns all four, so
  // they have to stay alive as long as the workspace can be saved or loaded.
  Workspace.SourceTracker = &SourceTracker;
  Workspace.TargetTracker = &TargetTracker;
  Workspace.SourcePane = sourceWorkspacePane_.get();
  Workspace.TargetPane = targetWorkspacePane_.get();

  // 8. Place.
  PlaceOnScreen();

  // 9. Work modes.
  FillWorkModeMenu();

  // 10. Status bar: the two clock panels fit "0000:000".
  // (Qt paints every widget double-buffered.)
  const int clockWidth = stbMain->fontMetrics().horizontalAdvance(QStringLiteral("0000:000")) + 8;
  StatusPanels[1]->setFixedWidth(clockWidth);
  StatusPanels[2]->setFixedWidth(clockWidth);
  // Cleared last, once every step has run.
  InCommand = false;
}

// Two kinds of registration: single change events that forward to Slots, and handlers kept in
// lists that FormDestroy has to remove again.
void TfrmMain::RegisterSettingsCallbacks() {
  TTransUstawienia& settings = Settings();
  // The settings outlive the window: each change event checks that the
  // window is still there, and its handlers leave with it (FormDestroy).
  const QPointer<TfrmMain> self(this);
  // Takes a pointer to a slot member, not the slot's present value. The slot is read when the
  // event fires, so one filled after registration is still reached, and an emptied one is skipped.
  const auto event = [self](std::function<void()> TMainWindowSlots::*slot) {
    return [self, slot](TTransUstawienia&) {
      if (self && (self->Slots.*slot)) (self->Slots.*slot)();
    };
  };
  settings.OnTranslationModeChange = event(&TMainWindowSlots::UpdateWorkModeButton);
  settings.OnToolbarChange = event(&TMainWindowSlots::ToolbarChanged);
  settings.OnLayoutChange = event(&TMainWindowSlots::LayoutChanged);
  settings.OnRecentFilesChange = event(&TMainWindowSlots::RecentFilesChanged);
  settings.OnAutosaveChange = event(&TMainWindowSlots::AutosaveChanged);

  // These handlers capture the bare window pointer and have no check of their own, so they must be
  // removed before the window goes. In other modes the ids stay 0, which FormDestroy takes to mean
  // that nothing was registered.
  if (IsTranslatorMode(WorkingMode)) {
    handlerIds_[0] = settings.AddLoadedHandler([this] { ApplyLoadedSettings(); });
    handlerIds_[1] = settings.AddSavingHandler([this] { StoreWindowSettings(); });
    handlerIds_[2] = settings.AddInterfaceHandler([this] { ApplyInterfaceTexts(); });
  }
}

void TfrmMain::PlaceOnScreen() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  // Without a primary screen the window keeps the geometry Qt gave it.
  if (screen != nullptr) setGeometry(FirstRunBounds(screen->geometry().size()));
  // A splitter shares out its space in proportion to the given sizes, so 1 and 1 mean two equal
  // halves: 300 pixels each out of 600, apart from the handle.
  Panes->splTrans->setSizes({1, 1});
  Panes->splZdania->setSizes({1, 1});
}

// Makes one checkable item per translation mode. The position in the list is the link: the third
// mode gives i = 2, the name pmiTrybPracy2, the data 2 and the call pmiTrybPracyClick(2).
// Reordering the modes afterwards would leave the items pointing at the wrong ones.
void TfrmMain::FillWorkModeMenu() {
  WorkModeItems = new QActionGroup(this);
  const auto& modes = Settings().TranslationModes;
  for (std::size_t i = 0; i < modes.size(); ++i) {
    auto* item = new QAction(pmnTrybPracy);
    item->setObjectName(QStringLiteral("pmiTrybPracy%1").arg(i));
    item->setCheckable(true);
    item->setData(static_cast<int>(i));
    WorkModeItems->addAction(item);
    pmnTrybPracy->addAction(item);
    connect(item, &QAction::triggered, this, [this, i] { pmiTrybPracyClick(static_cast<int>(i)); });
  }
}

void TfrmMain::FormDestroy() {
  // A running job is stopped, and its last steps are served while it ends;
  // its end handler leaves the window alone.
  destroying_ = true;
  // Deleted before the job is stopped, so they do not see events that are served while it winds
  // down.
  for (QObject* watch : eventWatches_) delete watch;
  eventWatches_.clear();
  if (job_) job_->Stop();
  job_.reset();
  endedJobs_.clear();
  // Has to come before Slots is emptied below, since this call goes through a slot.
  if (Slots.FreeSpeech) Slots.FreeSpeech();
  TTransUstawienia& settings = Settings();
  // The first id stands for all three, as they are registered together or not at all.
  if (handlerIds_[0] != 0) {
    settings.LoadedHandlers.Remove(handlerIds_[0]);
    settings.SavingHandlers.Remove(handlerIds_[1]);
    settings.InterfaceHandlers.Remove(handlerIds_[2]);
    handlerIds_ = {};
  }
  // From here on the change events find empty slots and do nothing, even though the settings still
  // hold them.
  Slots = {};
  SourceTracker.Clear();
  TargetTracker.Clear();
}

// The exit command calls close() and so arrives here too. Both ways of leaving therefore pass
// through FormCloseQuery, and a refusal keeps the window open.
void TfrmMain::closeEvent(QCloseEvent* Event) {
  if (FormCloseQuery()) {
    Event->accept();
  } else {
    Event->ignore();
  }
}

void TfrmMain::mniPlikZakonczClick() { close(); }

void TfrmMain::mniPokazOpcjeClick(QObject* Sender) {
  // Clears the tooltips of both panes before the options are shown.
  redTop->setToolTip({});
  redBottom->setToolTip({});
  static constexpr std::pair<const char*, int> kPages[] = {
      {"mniOpcjeTrybPracy", 1},   {"mniOpcjeTekst", 2},      {"mniOpcjeInne", 3},
      {"mniOpcjePreferencje", 5}, {"mniOpcjeKlawiatura", 6}, {"mniOpcjeGramatyka", 7},
      {"mniOpcjeGadanie", 8},     {"mniOpcjeHotKey", 9},
  };
  // Page 0 stands for a null sender or a name that is not in the table. The item
  // mniOpcjeKlawiatura, for example, gives page 6.
  int page = 0;
  const QString name = Sender != nullptr ? Sender->objectName() : QString();
  for (const auto& [item, number] : kPages) {
    if (name == QLatin1String(item)) page = number;
  }
  if (Slots.ShowOptions) Slots.ShowOptions(page);
  // Tested after the options slot has returned, so a language change left pending by then is
  // carried out at once.
  if (Settings().InterfaceLanguageChangePending) actZmienJezykInterfejsuExecute();
}

void TfrmMain::mniFormatPasekClick() {
  tbrFormat->setVisible(ToggleSetting(*this, "mniFormatPasek"));
  // Reads the settings, so it has to run after ToggleSetting has changed them.
  UpdateBarBevel();
}

void TfrmMain::mniOpcjePaskiStanuClick() {
  ShowPaneHeaders(ToggleSetting(*this, "mniOpcjePaskiStanu"));
}

void TfrmMain::mniOpcjePasekNarzClick() {
  // Flips only the stored setting; the toolbar itself is not touched here.
  Settings().SetToolbarVisible(!Settings().PasekNarzedziowy);
}

// Makes a built but hidden command usable and returns its action, so that the caller can connect
// it in the same expression. The name must exist, as the result is not tested for null.
QAction* TfrmMain::OfferCommand(const char* Name) {
  auto* action = Component<QAction>(Name);
  action->setVisible(true);
  action->setEnabled(true);
  return action;
}

// A control in a toolbar is switched through the action that wraps it, found by comparing each
// action's widget; any other control is switched directly. Control must not be null.
void TfrmMain::ShowBarControl(QWidget* Control, bool Visible) {
  auto* bar = qobject_cast<QToolBar*>(Control->parentWidget());
  if (bar == nullptr) {
    Control->setVisible(Visible);
    return;
  }
  for (QAction* action : bar->actions()) {
    if (bar->widgetForAction(action) == Control) action->setVisible(Visible);
  }
}

void TfrmMain::UpdateBarBevel() {
  const TTransUstawienia& settings = Settings();
  // The frame is drawn when at least one of the two optional bars is switched on, and goes when
  // both are off.
  const bool bevel = settings.PasekFormatowania || settings.PasekWymowy;
  cbrMain->setFrameShape(bevel ? QFrame::StyledPanel : QFrame::NoFrame);
}

// Switches the three pane headers together; the stored setting is left to the caller.
void TfrmMain::ShowPaneHeaders(bool Visible) {
  for (QFrame* header :
       {Panes->pnlTransTopNagl, Panes->pnlTransBottomNagl, Panes->pnlTransSlownikNagl})
    header->setVisible(Visible);
}

}  // namespace zendra
