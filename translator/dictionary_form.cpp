// The dictionary window's components, creation, settings handlers, tray
// icon, close and exit, and the user-dictionary broadcast.
#include "translator/dictionary_form.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPrinter>
#include <QScreen>
#include <QScrollBar>
#include <QSplitter>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

#include "configuration/settings.h"
#include "configuration/ui/editor_fonts.h"
#include "configuration/ui/interface_font.h"
#include "configuration/ui/key_map_typing.h"
#include "configuration/ui/language_text.h"
#include "dictionaries/dictionary_set.h"
#include "foundation/product_identity.h"
#include "foundation/rich/rich_edit.h"
#include "foundation/ui_texts.h"
#include "foundation/window_broadcast.h"
#include "translator/about_form.h"
#include "translator/dictionary_options_dialog.h"
#include "translator/dictionary_paging.h"
#include "translator/flag_images.h"
#include "translator/lemma_slots.h"
#include "translator/named.h"
#include "translator/notes_window.h"
#include "translator/pattern_search_dialog.h"
#include "translator/tray_icon.h"
#include "translator/working_modes.h"

namespace zendra {

// Builds the dictionary window and ties it to the program's settings, the user dictionary and the
// notification area. The constructor makes the widgets, then FormCreate registers callbacks and
// picks one of two roles: a dictionary window of its own, or a companion of the translator that
// stays on top. Both roles' bars exist in either case; SearchEdit and its sister pointers select
// the set in use. ApplySettings brings the window in line whenever settings are loaded, and
// closing leads either to the tray icon or to actKoniecExecute, which saves and quits.
QPointer<TfrmSlownikZew> frmSlownikZew;

// The view is the one BuildComponents puts into the sink, so nothing may be written before that.
void TEntryViewSink::Write(const TEntryElement& e) {
  WriteEntryElement(View, e.Text, e.Kind, e.Lang, e.LineBefore, e.LineAfter, e.Smaller);
}

// Works through a cursor at the end of the document, so it formats the last paragraph and leaves
// earlier ones as they are. Call it while the paragraph to be indented is still the last.
void TEntryViewSink::SetIndents(int Left, int FirstLine) {
  QTextCursor c(View->document());
  c.movePosition(QTextCursor::End);
  QTextBlockFormat f = c.blockFormat();
  f.setLeftMargin(Left);
  f.setTextIndent(FirstLine);
  c.setBlockFormat(f);
}

// Answers with the length of the document, not with the view's text cursor, which a mouse click
// can move.
int TEntryViewSink::CaretPosition() const { return PaneLength(*View->document()); }

namespace {

// CopyFontSettings parts: name, size and character set.
constexpr int kFontParts = kFontFace | kFontSize | kFontCharset;
// Text number of the message shown when a user-dictionary change could not be broadcast.
constexpr int kSaveFailedText = 1929;
constexpr int kTrayTipLength = 63;

// An action whose command another window or a later command builds: it
// exists, hidden and disabled, and the visibility rules leave it so.
constexpr char kLaterProperty[] = "later";

// Creates a command under a fixed object name, which later code uses to find it. A null Menu gives
// a command with no menu item, to be reached from a tool bar, a key or a trigger call. The action
// belongs to Owner, so it can sit in a menu and a tool bar at once.
QAction* Action(QWidget* Owner, QMenu* Menu, const char* Name, bool Own) {
  auto* action = Named<QAction>(Name, Owner);
  if (!Own) {
    action->setProperty(kLaterProperty, true);
    action->setVisible(false);
    action->setEnabled(false);
  }
  if (Menu != nullptr) Menu->addAction(action);
  return action;
}

QMenu* SubMenu(QMenu* Parent, const char* Name) {
  auto* menu = Named<QMenu>(Name, Parent);
  Parent->addMenu(menu);
  return menu;
}

// The one place that combines a wish to show a command with its "later" mark: a marked action
// stays hidden even when Visible is true. Clearing the mark alone changes nothing until this runs
// again. Enabled follows visible, so the key of a hidden command does not work either.
void Show(QAction* Item, bool Visible) {
  if (Item == nullptr) return;
  const bool shown = Visible && !Item->property(kLaterProperty).toBool();
  Item->setVisible(shown);
  Item->setEnabled(shown);
}

}  // namespace

// The order matters: FormCreate stores pointers to widgets that BuildComponents makes. The slots
// are filled last, and ApplyCommandVisibility reads them, so the commands behind them can appear
// from the next run of ApplySettings on.
TfrmSlownikZew::TfrmSlownikZew(QWidget* Parent)
    : QMainWindow(Parent) {
  setObjectName(QStringLiteral("frmSlownikZew"));
  BuildComponents();
  FormCreate();
  ConnectLemmaGuesses(Slots);
  Slots.ShowAbout = [] { ShowAbout(); };
  ConnectPatternSearch(Slots);
  ConnectNotes(Slots);
  ConnectDictionaryOptions(Slots);
}

// The settings and the user dictionary live outside this window, and the settings handlers hold a
// plain this pointer. Without their removal the next load or save would call into a destroyed
// window.
TfrmSlownikZew::~TfrmSlownikZew() {
  TTransUstawienia& settings = Settings();
  // The indices are those given out in RegisterSettingsHandlers: 0 loaded, 1 saving, 2 interface,
  // 3 dictionary closing, 4 dictionary opened. Change both places together.
  settings.LoadedHandlers.Remove(handlerIds_[0]);
  settings.SavingHandlers.Remove(handlerIds_[1]);
  settings.InterfaceHandlers.Remove(handlerIds_[2]);
  settings.UserDictClosingHandlers.Remove(handlerIds_[3]);
  settings.UserDictOpenedHandlers.Remove(handlerIds_[4]);
  settings.OnLetterBarChange = nullptr;
  settings.OnStayOnTopChange = nullptr;
  settings.OnUserDictReloaded = nullptr;
  UserDictionary().OnChanged = nullptr;
  UserDictionary().OnDeleted = nullptr;
  if (TrayIcon) TrayIcon->Delete();
  Slots = {};
}

// Bars come first and menus last, because BuildMenus puts actions on the tool bars and hangs the
// history menus on buttons that BuildBars has made. BuildLetterButtons must run before tbrLitery
// is added to the column.
void TfrmSlownikZew::BuildComponents() {
  BuildBars();
  pnlSlownikMain = Named<QWidget>("pnlSlownikMain", this);
  auto* column = new QVBoxLayout(pnlSlownikMain);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  BuildLetterButtons();
  column->addWidget(tbrLitery);

  splSlownik = Named<QSplitter>("splSlownik", pnlSlownikMain);
  // Together with the minimum width of 50 on both sides, this keeps the user from dragging the
  // list or the entry out of sight.
  splSlownik->setChildrenCollapsible(false);
  column->addWidget(splSlownik, 1);
  pnlListaSlow = Named<QWidget>("pnlListaSlow", splSlownik);
  pnlListaSlow->setMinimumWidth(50);
  auto* listRow = new QHBoxLayout(pnlListaSlow);
  listRow->setContentsMargins(0, 0, 0, 0);
  listRow->setSpacing(0);
  // The list box never scrolls itself: it holds one page, and the scroll bar
  // beside it moves over the whole merged list.
  lsbSlownik = Named<QListWidget>("lsbSlownik", pnlListaSlow);
  lsbSlownik->setFrameShape(QFrame::NoFrame);
  lsbSlownik->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  lsbSlownik->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  lsbSlownik->setUniformItemSizes(true);
  // Both the list and its viewport are watched: Qt sends keys to the list itself but mouse events
  // to the viewport.
  lsbSlownik->installEventFilter(this);
  lsbSlownik->viewport()->installEventFilter(this);
  listRow->addWidget(lsbSlownik, 1);
  scbSlownik = Named<QScrollBar>("scbSlownik", pnlListaSlow);
  scbSlownik->setOrientation(Qt::Vertical);
  // Clicking the scroll bar leaves the keyboard focus where it was.
  scbSlownik->setFocusPolicy(Qt::NoFocus);
  scbSlownik->setRange(0, 0);
  listRow->addWidget(scbSlownik);
  connect(scbSlownik, &QScrollBar::valueChanged, this, [this] { scbSlownikChange(); });

  pnlSlownik = Named<QWidget>("pnlSlownik", splSlownik);
  pnlSlownik->setMinimumWidth(50);
  auto* entrySide = new QVBoxLayout(pnlSlownik);
  entrySide->setContentsMargins(0, 0, 0, 0);
  redSlownik = Named<QTextEdit>("redSlownik", pnlSlownik);
  redSlownik->setReadOnly(true);
  // A scroll bar that is always there keeps the text width the same for short and long entries, so
  // lines do not wrap anew when it would appear.
  redSlownik->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // Without tracking, Qt reports mouse moves only while a button is held, and equivalents under a
  // resting button could not be found.
  redSlownik->viewport()->setMouseTracking(true);
  redSlownik->viewport()->installEventFilter(this);
  // The view never keeps a selection: an entry is copied by its command.
  connect(redSlownik, &QTextEdit::selectionChanged, this, [this] {
    QTextCursor c = redSlownik->textCursor();
    // Setting the cleared cursor below raises this signal once more; the test ends that second
    // round.
    if (!c.hasSelection()) return;
    c.clearSelection();
    redSlownik->setTextCursor(c);
  });
  entrySide->addWidget(redSlownik);
  // Two edits that are never laid out or shown: this one holds the work copy from which hidden
  // text is cut, and redPrint collects what goes to the printer.
  redSlownikUkryty = Named<QTextEdit>("redSlownikUkryty", pnlSlownik);
  redSlownikUkryty->hide();
  redPrint = Named<QTextEdit>("redPrint", pnlSlownik);
  redPrint->hide();
  sink_.View = redSlownik;
  setCentralWidget(pnlSlownikMain);

  EditTimer = Named<QTimer>("EditTimer", this);
  ListTimer = Named<QTimer>("ListTimer", this);
  // Both timers repeat every 100 ms once started; they are not started here.
  for (QTimer* timer : {EditTimer, ListTimer}) timer->setInterval(100);
  connect(EditTimer, &QTimer::timeout, this, [this] { EditTimerTimer(); });
  connect(ListTimer, &QTimer::timeout, this, [this] { ListTimerTimer(); });

  BuildMenus();
}

// Makes the buttons and their click handlers but does not put them into the grid. Tags and names
// count from 1 and the array from 0, so btnLitera1 has tag 1 and lies at index 0.
void TfrmSlownikZew::BuildLetterButtons() {
  tbrLitery = Named<QWidget>("tbrLitery", this);
  auto* rows = new QGridLayout(tbrLitery);
  rows->setContentsMargins(0, 0, 0, 0);
  rows->setSpacing(0);
  for (int t = 1; t <= kLetterButtonCount; ++t) {
    auto* button = new QToolButton(tbrLitery);
    button->setObjectName(QStringLiteral("btnLitera%1").arg(t));
    button->setProperty("tag", t);
    button->setAutoRaise(true);
    connect(button, &QToolButton::clicked, this, [this, t] { btnLiteraClick(t); });
    LetterButtons[static_cast<std::size_t>(t - 1)] = button;
  }
}

// Builds the bars of both roles with two shared helpers, so the search edits and history buttons
// of either role run the same handlers. ApplySettings later shows the bars of the current role.
void TfrmSlownikZew::BuildBars() {
  const auto history = [this](QToolBar* Bar, const char* Back, const char* Next) {
    auto* back = Named<QToolButton>(Back, Bar);
    auto* next = Named<QToolButton>(Next, Bar);
    back->setArrowType(Qt::LeftArrow);
    next->setArrowType(Qt::RightArrow);
    for (QToolButton* b : {back, next}) {
      // A click on the button itself takes one step; its arrow opens the history menu that
      // BuildMenus attaches.
      b->setPopupMode(QToolButton::MenuButtonPopup);
      b->setEnabled(false);
      Bar->addWidget(b);
    }
    connect(back, &QToolButton::clicked, this, [this] { actHistoriaBackExecute(); });
    connect(next, &QToolButton::clicked, this, [this] { actHistoriaNextExecute(); });
  };
  const auto search = [this](QToolBar* Bar, QLineEdit*& Edit, const char* EditName,
                             const char* ButtonName) {
    // Edit is a reference to the window's own pointer, so this line also sets edtSzukajZew or
    // edtSzukajWew.
    Edit = Named<QLineEdit>(EditName, Bar);
    Bar->addWidget(Edit);
    auto* button = Named<QToolButton>(ButtonName, Bar);
    Bar->addWidget(button);
    // Qt sends textChanged for changes made by the program too, so SearchEdit->clear() also
    // reaches this handler unless the edit was already empty.
    connect(Edit, &QLineEdit::textChanged, this, [this] { edtSzukajZewChange(); });
    connect(button, &QToolButton::clicked, this, [this] { btnSzukajZewClick(); });
    InstallKeyMapHandlers(Edit, TKeyMapEdit::SearchEdit);
    // Installed after the key-map filter, so it sees Up and Down first.
    Edit->installEventFilter(this);
  };

  tbrMainZew = Named<QToolBar>("tbrMainZew", this);
  for (const char* name : {"btnSlownikAng", "btnSlownikPol"}) {
    auto* button = Named<QToolButton>(name, tbrMainZew);
    button->setCheckable(true);
    button->setAutoExclusive(true);
    tbrMainZew->addWidget(button);
    const bool english = std::string_view(name) == "btnSlownikAng";
    button->setIcon(english ? DirectionIcon(kLangEnglish, kLangPolish)
                            : DirectionIcon(kLangPolish, kLangEnglish));
    // The clicked button stays down; the direction follows the buttons.
    connect(button, &QToolButton::clicked, this, [this] {
      // Triggers the switch only when button and direction disagree. With the foreign language as
      // source, clicking btnSlownikPol unchecks btnSlownikAng, true differs from false, and the
      // direction changes; clicking the button that is already down does nothing.
      if ((SourceLang == ForeignLang) != Component<QToolButton>("btnSlownikAng")->isChecked())
        Component<QAction>("actZmienKierunekSlZew")->trigger();
    });
  }
  history(tbrMainZew, "btnHistoriaBackZew", "btnHistoriaNextZew");
  addToolBar(tbrMainZew);
  addToolBarBreak();
  tbrMainZew2 = Named<QToolBar>("tbrMainZew2", this);
  search(tbrMainZew2, edtSzukajZew, "edtSzukajZew", "btnSzukajZew");
  auto* showAll = Named<QToolButton>("btnPokazWszystkie", tbrMainZew2);
  // Shown only while a pattern search's results are listed.
  QAction* showAllItem = tbrMainZew2->addWidget(showAll);
  // A widget on a QToolBar is shown and hidden through the action that addWidget returns, not
  // through the widget. The action gets its own name so that it can be found later.
  showAllItem->setObjectName(QStringLiteral("btnPokazWszystkieItem"));
  showAllItem->setVisible(false);
  connect(showAll, &QToolButton::clicked, this, [this] { SetResultMode(false); });
  addToolBar(tbrMainZew2);

  tbrMainWew = Named<QToolBar>("tbrMainWew", this);
  search(tbrMainWew, edtSzukajWew, "edtSzukajWew", "btnSzukajWew");
  history(tbrMainWew, "btnHistoriaBackWew", "btnHistoriaNextWew");
  addToolBar(tbrMainWew);
}

// Creates the commands, places them in menus and on tool bars, and connects the tray menu. The
// window owns the actions, so one without a menu can be looked up by name like the others.
// BuildCommands comes last, when the actions exist.
void TfrmSlownikZew::BuildMenus() {
  auto* mnuMain = Named<QMenuBar>("mnuMain", this);
  setMenuBar(mnuMain);
  const auto top = [mnuMain](const char* Name) {
    auto* menu = Named<QMenu>(Name, mnuMain);
    mnuMain->addMenu(menu);
    return menu;
  };
  constexpr bool own = true;

  QMenu* haslo = top("mniHaslo");
  for (const char* name : {"actSzukaj", "actDodajSlowo", "actDodajNotatke", "actNotatki",
                           "actDrukuj", "actUstawieniaDrukarki"})
    Action(this, haslo, name, own);
  haslo->addSeparator();
  Action(this, haslo, "actKoniec", own);

  QMenu* edycja = top("mniEdycja");
  for (const char* name : {"actKopiujHaslo", "actEditCopy"}) Action(this, edycja, name, own);
  // The second copy key has no item of its own.
  Action(this, nullptr, "actEditCopy2", own);

  QMenu* historia = top("mniHistoria");
  Action(this, historia, "actHistoriaBack", own);
  Action(this, historia, "actHistoriaNext", own);
  historia->addSeparator();
  // The history lists are rebuilt as a menu opens, so a change of the history needs no menu
  // upkeep.
  connect(historia, &QMenu::aboutToShow, this, [this] { BuildHistoryMenus(); });

  QMenu* opcje = top("mniOpcje");
  for (const char* name : {"actSzybkieSzukanie", "actZawszeNaWierzchu"})
    Action(this, opcje, name, own)->setCheckable(true);
  Action(this, opcje, "actLitery", own);
  for (const char* name : {"actKonfiguracja", "actCzcionkaInterfejsu", "actCzcionkaSlownika",
                           "actCzcionkaListySlow"})
    Action(this, opcje, name, own);
  QMenu* wymowa = SubMenu(opcje, "mniWymowa");
  // The sub-menu's own action gets a command name, so Show can hide the whole sub-menu like a
  // single command.
  wymowa->menuAction()->setObjectName(QStringLiteral("actWymowaWyswietlaj"));
  for (const char* name : {"actWymowaFonetyczna", "actWymowaNaturalna", "actWymowaBrak"})
    Action(this, wymowa, name, own)->setCheckable(true);
  wymowa->addSeparator();
  Action(this, wymowa, "actWymowaOpis", own);
  Action(this, opcje, "actWyswietlajZwroty", own)->setCheckable(true);
  QMenu* slowniki = SubMenu(opcje, "mniWyswietlajSlowniki");
  slowniki->menuAction()->setObjectName(QStringLiteral("actWyswietlajSlowniki"));
  Action(this, slowniki, "actWyswietlajSlownikUzytkownika", own)->setCheckable(true);
  Action(this, opcje, "actGadajSlowo", own)->setCheckable(true);
  QMenu* jezyk = SubMenu(opcje, "mniJezykInterfejsu");
  for (const char* name : {"mniJezykInterfejsu1", "mniJezykInterfejsu2"})
    Action(this, jezyk, name, own)->setCheckable(true);
  for (const char* name : {"mniSlownik1", "mniSlownik2"})
    Action(this, opcje, name, own)->setCheckable(true);

  QMenu* wew = top("mniOpcjeWew");
  Action(this, wew, "actPokazujBiezaceSlowo", own)->setCheckable(true);
  for (const char* name : {"mniDodajSlowoWew", "mniLiteryWew", "mniGadajWew", "actZamknijWew"})
    Action(this, wew, name, own);

  QMenu* pomoc = top("mniPomoc");
  for (const char* name : {"actPomocSpis", "actPomocGram", "actPomocCzasNiereg", "actOSlowniku"})
    Action(this, pomoc, name, own);
  // These have no menu item here. The direction buttons, for example, trigger
  // actZmienKierunekSlZew by name.
  for (const char* name : {"actGadaj", "actZmienKierunekSlZew", "actZmienJezykInterfejsu"})
    Action(this, nullptr, name, own);

  // Tool-bar buttons of commands follow their actions.
  for (const char* name : {"actDodajSlowo", "actGadaj", "actSzukaj", "actDrukuj",
                           "actKonfiguracja", "actZawszeNaWierzchu", "actPomocSpis"})
    tbrMainZew->addAction(Component<QAction>(name));
  for (const char* name : {"actDodajSlowo", "actGadaj"})
    tbrMainWew->addAction(Component<QAction>(name));

  pmnHistoriaBack = Named<QMenu>("pmnHistoriaBack", this);
  pmnHistoriaNext = Named<QMenu>("pmnHistoriaNext", this);
  for (QMenu* menu : {pmnHistoriaBack, pmnHistoriaNext})
    connect(menu, &QMenu::aboutToShow, this, [this] { BuildHistoryMenus(); });
  // The buttons of both bars share one menu per direction, so it is filled the same way in either
  // role.
  for (const char* name : {"btnHistoriaBackZew", "btnHistoriaBackWew"})
    Component<QToolButton>(name)->setMenu(pmnHistoriaBack);
  for (const char* name : {"btnHistoriaNextZew", "btnHistoriaNextWew"})
    Component<QToolButton>(name)->setMenu(pmnHistoriaNext);

  pmnTray = Named<QMenu>("pmnTray", this);
  QAction* open = Action(this, pmnTray, "pmiTrayOtworz", own);
  pmnTray->setDefaultAction(open);
  pmnTray->addSeparator();
  // Closing from the tray menu ends the program through actKoniecExecute and does not pass through
  // closeEvent, which might only hide the window again.
  QAction* close = Action(this, pmnTray, "pmiTrayZamknij", own);
  connect(open, &QAction::triggered, this, [this] { pmiTrayOtworzClick(); });
  connect(close, &QAction::triggered, this, [this] { actKoniecExecute(); });
  BuildCommands();
}

// The role must be settled before the later steps: the first bounds and the tray icon depend on
// IsDictionaryMode, and other methods use SearchEdit without testing it for null.
void TfrmSlownikZew::FormCreate() {
  // 1. Settings handlers.
  RegisterSettingsHandlers();
  SearchDelayEnabled = true;

  // 2. The role.
  IsDictionaryMode = !IsTranslatorMode(WorkingMode);
  if (IsDictionaryMode) {
    SearchEdit = edtSzukajZew;
    SearchButton = Component<QToolButton>("btnSzukajZew");
    HistoryBackButton = Component<QToolButton>("btnHistoriaBackZew");
    HistoryNextButton = Component<QToolButton>("btnHistoriaNextZew");
    // The menu that holds these commands is hidden in dictionary mode, so they give up their keys
    // as well.
    for (const char* name : {"actZamknijWew", "mniDodajSlowoWew", "mniLiteryWew", "mniGadajWew"})
      Component<QAction>(name)->setShortcut({});
  } else {
    SearchEdit = edtSzukajWew;
    SearchButton = Component<QToolButton>("btnSzukajWew");
    HistoryBackButton = Component<QToolButton>("btnHistoriaBackWew");
    HistoryNextButton = Component<QToolButton>("btnHistoriaNextWew");
    // The companion window is on top whatever the NaWierzchu setting says; StayOnTopChanged
    // returns early in this role.
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
  }

  // 3. Fields.
  SwitchingDirection = false;
  ScrollGuard = false;
  HistoryNavigating = false;
  Rendering = false;
  HistoryIndex = -1;
  History.clear();
  PageHeadwords.clear();
  PageRefs.clear();
  HiddenRanges.clear();

  // 4. Bounds until stored ones are applied.
  PlaceOnScreen();

  // 5. List, events; a Qt rich edit has no length limit to raise.
  PagePosition = 0;
  VisibleRows = 0;
  TTransUstawienia& settings = Settings();
  // The callbacks below sit in objects that can outlive the window. A QPointer turns null when the
  // window is destroyed, and each callback tests it before use.
  const QPointer<TfrmSlownikZew> self(this);
  UserDictionary().OnChanged = [self](TTransSlownikGlowny&) {
    if (self) self->BroadcastUserDictAdded();
  };
  UserDictionary().OnDeleted = [self](TTransSlownikGlowny&) {
    if (self) self->BroadcastUserDictRemoved();
  };
  settings.OnLetterBarChange = [self](TTransUstawienia&) {
    if (self) self->LetterBarChanged();
  };
  settings.OnStayOnTopChange = [self](TTransUstawienia&) {
    if (self) self->StayOnTopChanged();
  };
  settings.OnUserDictReloaded = [self](TTransUstawienia&) {
    if (self) self->UserDictReloaded();
  };
  // No point in the view has these coordinates, so the first mouse move is not taken for a
  // repeated one and skipped.
  HoverX = -1;
  HoverY = -1;
  HoverWord.clear();

  // 6. The notification area of the dictionary modes.
  if (IsDictionaryMode) {
    InitTrayIcon();
    // HideToTray may minimise instead, when the system has no notification area.
    if (settings.StartHidden) HideToTray();
  }
}

// Keeps the ids because the destructor needs them to take the handlers out again. ApplySettings is
// not called here; it waits for the settings to be loaded.
void TfrmSlownikZew::RegisterSettingsHandlers() {
  TTransUstawienia& settings = Settings();
  handlerIds_[0] = settings.AddLoadedHandler([this] { ApplySettings(); });
  handlerIds_[1] = settings.AddSavingHandler([this] { StoreGeometry(); });
  handlerIds_[2] = settings.AddInterfaceHandler([this] { ApplyInterfaceTexts(); });
  handlerIds_[3] = settings.AddUserDictClosingHandler([this] { UserDictClosing(); });
  handlerIds_[4] = settings.AddUserDictOpenedHandler([this] { UserDictOpened(); });
}

// Twice the position plus the extent is 1 in each case, so the window is centred. On 1920 x 1080 a
// dictionary window gets 384, 216 and 1152 x 648, the companion 480, 270 and 960 x 540. At a width
// of exactly 800 the dictionary takes 0.8 of the screen and the companion 0.5; a companion on a
// narrower screen falls back to 0.6.
QRect FirstDictionaryBounds(QSize Screen, bool DictionaryMode) {
  double position = 0.2;
  double extent = 0.6;
  if (DictionaryMode && Screen.width() <= 800) {
    position = 0.1;
    extent = 0.8;
  } else if (!DictionaryMode && Screen.width() >= 800) {
    position = 0.25;
    extent = 0.5;
  }
  const auto round = [](double v) { return static_cast<int>(std::lround(v)); };
  return {round(Screen.width() * position), round(Screen.height() * position),
          round(Screen.width() * extent), round(Screen.height() * extent)};
}

// Without a primary screen the window keeps the geometry it has.
void TfrmSlownikZew::PlaceOnScreen() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (screen != nullptr) setGeometry(FirstDictionaryBounds(screen->geometry().size(), IsDictionaryMode));
}

// Runs at every show, not just the first, so returning from the tray also goes through FormShow.
void TfrmSlownikZew::showEvent(QShowEvent* Event) {
  QMainWindow::showEvent(Event);
  FormShow();
}

// Presents the window ready for a new search: the list stays at its page, while the entry and the
// search text are emptied. HiddenRanges goes with the entry text, since its positions mean nothing
// without it.
void TfrmSlownikZew::FormShow() {
  pnlSlownikMainResize();
  FillPage(PagePosition);
  ClearEntryView(redSlownik, &HiddenRanges);
  SearchEdit->clear();
  SearchEdit->setFocus();
}

// Runs as the loaded handler and can run many times, also in the middle of a direction switch, so
// each step sets a state outright and does not toggle it. SourceLang must already be the new one,
// as fonts, key map, check marks and visibility are derived from it.
void TfrmSlownikZew::ApplySettings() {
  TTransUstawienia& settings = Settings();

  // 1. Stored bounds.
  if (settings.SlLeft > 0)
    setGeometry(settings.SlLeft, settings.SlTop, settings.SlWidth, settings.SlHeight);
  // A stored width counts only if it leaves room for the entry: with a panel of 900 and a stored
  // 300 the sizes are 300 and 600, while 900 or more is ignored.
  if (settings.SlListaSlowWidth > 0 && settings.SlListaSlowWidth < pnlSlownikMain->width()) {
    const int total = pnlSlownikMain->width();
    splSlownik->setSizes({settings.SlListaSlowWidth, total - settings.SlListaSlowWidth});
  }

  // 2. Fonts.
  ApplyEditFont(edtSzukajZew, settings.CzcionkaInterfejsu, SourceLang, kFontParts);
  ApplyEditFont(edtSzukajWew, settings.CzcionkaInterfejsu, SourceLang, kFontParts);
  // Works on a copy of the list's present font, so properties other than those CopyFaceAndSize
  // sets are kept.
  QFont listFont = lsbSlownik->font();
  CopyFaceAndSize(listFont, settings.CzcionkaListySlow);
  lsbSlownik->setFont(listFont);
  ApplyRichEditFont(redSlownik, settings.CzcionkaSlownika, SourceLang, kFontParts);

  // 3. The side whose key map the search edit types through.
  SearchEdit->setProperty(kPaneTagProperty, settings.IsTargetLanguage(SourceLang) ? 1 : 0);

  // 4. Bars.
  tbrMainZew->setVisible(IsDictionaryMode);
  tbrMainZew2->setVisible(IsDictionaryMode);
  tbrMainWew->setVisible(!IsDictionaryMode);
  // During a direction switch the letter bar keeps its visibility.
  if (!SwitchingDirection) tbrLitery->setVisible(settings.PasekLitery);

  // 5. Check marks.
  Component<QAction>("actSzybkieSzukanie")->setChecked(settings.SzybkieSzukanie);
  // With fast search the edit's change handler does the searching, so the button has nothing to
  // do.
  SearchButton->setEnabled(!settings.SzybkieSzukanie);
  Component<QAction>("actZawszeNaWierzchu")->setChecked(!IsDictionaryMode || settings.NaWierzchu);
  Component<QAction>("actPokazujBiezaceSlowo")
      ->setChecked(settings.PokazujBiezaceSlowoWSlowniku);
  Component<QAction>("actWyswietlajZwroty")->setChecked(settings.WyswietlajZwroty);
  static constexpr const char* kPronunciation[] = {"actWymowaFonetyczna", "actWymowaNaturalna",
                                                   "actWymowaBrak"};
  // The setting is used as an index into the array: 0 checks actWymowaFonetyczna, 1
  // actWymowaNaturalna, 2 actWymowaBrak, and the other two are unchecked.
  for (std::size_t i = 0; i < std::size(kPronunciation); ++i)
    Component<QAction>(kPronunciation[i])->setChecked(settings.WyswietlajWymowe == i);

  // 6. Visibility.
  ApplyCommandVisibility();

  // 7. Direction and interface language.
  const bool english = SourceLang == ForeignLang;
  // setChecked does not send clicked, so setting the buttons here cannot start another direction
  // switch.
  Component<QToolButton>("btnSlownikAng")->setChecked(english);
  Component<QToolButton>("btnSlownikPol")->setChecked(!english);
  Component<QAction>("mniSlownik1")->setChecked(english);
  Component<QAction>("mniSlownik2")->setChecked(!english);
  const bool first = settings.JezykInterfejsu == FirstInterfaceLang;
  Component<QAction>("mniJezykInterfejsu1")->setChecked(first);
  Component<QAction>("mniJezykInterfejsu2")->setChecked(!first);

  // 8. Displayed dictionaries.
  TSlownikiWyswietlane& displayed = DisplayedDictionaries();
  // Without a user dictionary in the set, both its command and the sub-menu around it are hidden.
  const bool hasUser = displayed.IndexOfKind(DictKindUser) >= 0;
  Show(Component<QAction>("actWyswietlajSlownikUzytkownika"), hasUser);
  Component<QAction>("actWyswietlajSlownikUzytkownika")
      ->setChecked(displayed.IsKindShown(DictKindUser));
  Show(Component<QAction>("actWyswietlajSlowniki"), hasUser);

  // 9. Letter bar and list.
  BuildLetterBar();
  ResetHeadwordList();
}

// Works in three passes that must keep their order: mark the commands whose slot is empty, show or
// hide commands by language and role, then hide menus left with nothing visible. Show reads the
// marks, and the last pass reads what Show has set.
void TfrmSlownikZew::ApplyCommandVisibility() {
  const bool english = SourceLang == kLangEnglish;
  const bool dictionary = IsDictionaryMode;
  // A command whose window is not there yet stays hidden.
  const std::pair<const char*, bool> windows[] = {
      {"actSzukaj", bool(Slots.ShowPatternSearch)}, {"actNotatki", bool(Slots.ShowNotes)},
      {"actDodajNotatke", bool(Slots.AddNote)},     {"actKonfiguracja", bool(Slots.ShowOptions)},
      {"actOSlowniku", bool(Slots.ShowAbout)},
  };
  // The mark is set or cleared anew in each run, so a command whose slot has been filled since can
  // appear.
  for (const auto& [name, there] : windows)
    Component<QAction>(name)->setProperty(kLaterProperty, !there);
  for (const char* name :
       {"actWymowaWyswietlaj", "actWymowaOpis", "actGadajSlowo", "actGadaj", "mniGadajWew"})
    Show(Component<QAction>(name), english);
  for (const char* name : {"actPokazujBiezaceSlowo", "actZamknijWew"})
    Show(Component<QAction>(name), !dictionary);
  Show(Component<QMenu>("mniOpcjeWew")->menuAction(), !dictionary);
  for (const char* name : {"mniHaslo", "mniOpcje", "mniPomoc"})
    Show(Component<QMenu>(name)->menuAction(), dictionary);
  for (const char* name :
       {"actSzukaj", "actDodajNotatke", "actNotatki", "actDrukuj", "actUstawieniaDrukarki",
        "actKoniec", "actKonfiguracja", "actOSlowniku", "actPomocSpis", "actPomocGram",
        "actPomocCzasNiereg", "actCzcionkaInterfejsu", "mniSlownik1", "mniSlownik2"})
    Show(Component<QAction>(name), dictionary);
  // A menu whose every command is still to come stays out of the bar.
  for (QMenu* menu : menuBar()->findChildren<QMenu*>(Qt::FindDirectChildrenOnly)) {
    // Separators do not count, so a menu with nothing but separators left is hidden too.
    bool any = false;
    for (QAction* item : menu->actions()) any = any || (item->isVisible() && !item->isSeparator());
    if (!any) Show(menu->menuAction(), false);
  }
}

// A minimised or maximised window leaves the stored bounds alone, so the last normal size is what
// comes back. geometry() excludes the window frame, which matches the setGeometry call in
// ApplySettings.
void TfrmSlownikZew::StoreGeometry() {
  TTransUstawienia& settings = Settings();
  if (!settings.ZapamietujPolozenieOkna || isMinimized() || isMaximized()) return;
  const QRect bounds = geometry();
  settings.SlLeft = bounds.left();
  settings.SlTop = bounds.top();
  settings.SlWidth = bounds.width();
  settings.SlHeight = bounds.height();
  settings.SlListaSlowWidth = pnlListaSlow->width();
}

void TfrmSlownikZew::UserDictClosing() { SetResultMode(false); }

// The list is built afresh with the opened dictionary and starts at its first page; the entry is
// then shown again.
void TfrmSlownikZew::UserDictOpened() {
  ResetHeadwordList();
  FillPage(0);
  RedisplayEntry();
}

// Only refreshes. Calling a broadcast from here would announce the change once more.
void TfrmSlownikZew::UserDictReloaded() { RefreshAfterUserDictChange(); }

void TfrmSlownikZew::LetterBarChanged() {
  const TTransUstawienia& settings = Settings();
  tbrLitery->setVisible(settings.PasekLitery);
  ApplyLetterBarCaption();
}

// The check mark is set even when the flag already fits, so a click that toggled it cannot leave
// it out of step.
void TfrmSlownikZew::StayOnTopChanged() {
  if (!IsDictionaryMode) return;
  const bool wanted = Settings().NaWierzchu;
  const bool now = windowFlags().testFlag(Qt::WindowStaysOnTopHint);
  if (wanted != now) {
    // Changing a window flag re-creates the window; a visible one is shown again.
    const bool visible = isVisible();
    setWindowFlag(Qt::WindowStaysOnTopHint, wanted);
    // This show passes through showEvent and so runs FormShow again.
    if (visible) show();
  }
  Component<QAction>("actZawszeNaWierzchu")->setChecked(wanted);
}

// --- Notification area ---

void TfrmSlownikZew::InitTrayIcon() {
  // The icon object is made once, but its picture and tip are set at each call, so calling this
  // again refreshes them.
  if (!TrayIcon) {
    TrayIcon = MakeTrayIcon(this);
    TrayIcon->SetMenu(pmnTray);
    const QPointer<TfrmSlownikZew> self(this);
    TrayIcon->OnOpen = [self] {
      if (self) self->pmiTrayOtworzClick();
    };
  }
  TrayIcon->SetIconAndTip(QApplication::windowIcon(),
                          QGuiApplication::applicationDisplayName().left(kTrayTipLength));
}

void TfrmSlownikZew::HideToTray() {
  if (!TrayIcon) InitTrayIcon();
  // The state change caused by showMinimized reaches changeEvent, which tests Available too and
  // therefore does not call back here.
  if (!TrayIcon->Available()) {
    // Without a notification area a hidden window could not be reached.
    showMinimized();
    return;
  }
  InitTrayIcon();
  // The icon is added before the window is hidden, so the user has a way back throughout.
  TrayIcon->Add();
  hide();
}

// showNormal brings back a hidden window as well as a minimised one. The icon goes last, once the
// window is there again.
void TfrmSlownikZew::pmiTrayOtworzClick() {
  showNormal();
  raise();
  activateWindow();
  if (TrayIcon) TrayIcon->Delete();
}

void TfrmSlownikZew::changeEvent(QEvent* Event) {
  QMainWindow::changeEvent(Event);
  // Taking the minimise back below raises another state change; the window is then no longer
  // minimised, so that one ends here.
  if (Event->type() != QEvent::WindowStateChange || !isMinimized()) return;
  if (!IsDictionaryMode || !Settings().MinimalizujDoTraya || !TrayIcon || !TrayIcon->Available())
    return;
  // The minimise is taken back and handled as a close to the icon.
  setWindowState(windowState() & ~Qt::WindowMinimized);
  HideToTray();
}

// A close has three outcomes: the companion window, or one already exiting, just closes; with
// MinimalizujDoTraya the close is refused and the window goes to the icon; otherwise the program
// ends.
void TfrmSlownikZew::closeEvent(QCloseEvent* Event) {
  if (!IsDictionaryMode || exiting_) {
    Event->accept();
    return;
  }
  if (Settings().MinimalizujDoTraya) {
    Event->ignore();
    HideToTray();
    return;
  }
  Event->accept();
  actKoniecExecute();
}

// The flag is set first because processEvents and quit can bring in another close or exit request.
// Such a repeat returns at once here, and closeEvent accepts it without hiding to the tray, so the
// settings are saved one time.
void TfrmSlownikZew::actKoniecExecute() {
  if (exiting_) return;
  exiting_ = true;
  Settings().SaveDictionaryWindowSettings();
  if (TrayIcon) TrayIcon->Delete();
  QApplication::processEvents();
  hide();
  QApplication::quit();
}

// --- User-dictionary broadcast ---

namespace {

// A failed broadcast is reported to the user but not passed on to the caller, which refreshes the
// window either way.
void BroadcastUserDictChange(unsigned Msg) {
  TTransUstawienia& settings = Settings();
  if (!settings.BroadcastUserDictChange(Msg))
    settings.Ask(GetUiTextW(settings.JezykInterfejsu, kSaveFailedText), 0, 2);
}

}  // namespace

// Runs after a change to the user dictionary; it differs from BroadcastUserDictRemoved only in the
// message sent.
void TfrmSlownikZew::BroadcastUserDictAdded() {
  BroadcastUserDictChange(MsgTransDodajDoSU);
  RefreshAfterUserDictChange();
}

void TfrmSlownikZew::BroadcastUserDictRemoved() {
  BroadcastUserDictChange(MsgTransUsunZSU);
  RefreshAfterUserDictChange();
}

// Leaves the pattern search's results first, then lays out the list anew. The word-list slot is
// optional and may be empty, as it is after the destructor has reset the slots.
void TfrmSlownikZew::RefreshAfterUserDictChange() {
  SetResultMode(false);
  pnlSlownikMainResize();
  if (Slots.RefreshWordList) Slots.RefreshWordList();
}

}  // namespace zendra
