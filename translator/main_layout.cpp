// The two layouts of the main window's panes and their proportions.
//
// Above/below: pnlTrans holds splTrans (vertical) with pnlTransTop (the
// source box) and pnlTransBottom, which holds splMiddle (vertical) with the
// meanings grid pnlMiddle and the target box. Side by side: pnlTrans holds
// splMiddle with pnlTransTop and pnlTransBottom; pnlTransTop holds splTrans
// (horizontal) with both boxes, and pnlTransBottom only the grid, shown
// while the grid is. The dictionary pane sits in splSlownik left or right
// of pnlTrans.
//
// The proportions live in the settings; the handlers apply them on every
// resize and store them again when the user moves a splitter (splitterMoved
// comes only from the user, never from setSizes).
#include "translator/main_layout.h"

#include <QAction>
#include <QBoxLayout>
#include <QEvent>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QSplitter>
#include <QStatusBar>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>
#include <array>
#include <cmath>

#include "configuration/settings.h"
#include "translator/main_captions.h"
#include "translator/main_form.h"
#include "translator/translation_panes.h"

namespace zendra {

namespace {

constexpr int kMinSpeechBarWidth = 100;

// The dictionary-pane items by SlownikWOknie.
constexpr const char* kDictionaryPaneItems[] = {"mniNarzedziaSlownikWOknieBrak",
                                                "mniNarzedziaSlownikWOknieZLewej",
                                                "mniNarzedziaSlownikWOknieZPrawej"};

// Gives the window's show and resize events, the resizes of pnlTrans and
// the painting of the progress panel to their handlers. It compares with
// pointers of its own: the window's base still sends events while it is
// destroyed, when its members are gone.
class TLayoutWatch final : public QObject {
 public:
  explicit TLayoutWatch(TfrmMain& Window)
      : QObject(&Window),
        w_(Window),
        panes_(Window.Panes->pnlTrans),
        panel_(Window.StatusPanels[0]) {
    Window.installEventFilter(this);
    panes_->installEventFilter(this);
    panel_->installEventFilter(this);
  }
  bool eventFilter(QObject* Watched, QEvent* Event) override {
    const QEvent::Type type = Event->type();
    if (Watched == static_cast<QObject*>(&w_)) {
      if (type == QEvent::Show) w_.FormShow();
      if (type == QEvent::Resize) w_.FormResize();
    } else if (Watched == panes_) {
      if (type == QEvent::Resize) w_.pnlTransResize();
    } else if (Watched == panel_ && type == QEvent::Paint) {
      QPainter canvas(panel_);
      w_.stbMainDrawPanel(canvas, panel_->rect());
      return true;
    }
    return false;
  }

 private:
  TfrmMain& w_;
  QObject* panes_;
  QWidget* panel_;
};

// Moves Child under Parent at Index: into the splitter, or into Parent's
// column layout. The child keeps its own shown or hidden state.
void Move(QWidget* Child, QWidget* Parent, int Index) {
  const bool hidden = Child->isHidden();
  if (QWidget* old = Child->parentWidget(); old != nullptr && old->layout() != nullptr)
    old->layout()->removeWidget(Child);
  if (auto* splitter = qobject_cast<QSplitter*>(Parent)) {
    splitter->insertWidget(Index, Child);
  } else {
    static_cast<QBoxLayout*>(Parent->layout())->insertWidget(Index, Child, 1);
  }
  Child->setVisible(!hidden);
}

}  // namespace

void SizePane(QSplitter* Splitter, int Length, int Index, int Size) {
  const int rest = std::max(Length - Splitter->handleWidth() - Size, 0);
  Splitter->setSizes(Index == 0 ? QList<int>{Size, rest} : QList<int>{rest, Size});
}

namespace {

// One move of a rebuild: Child goes under Parent at Index.
struct TPlacement {
  QWidget* Child;
  QWidget* Parent;
  int Index;
};
// The moves into each layout, from the other one, in an order in which no
// widget goes under one of its own children.
std::array<TPlacement, 7> AboveBelowPlacements(TTranslationPanes& p) {
  return {{{p.splTrans, p.pnlTrans, 0},
           {p.pnlTransTop, p.splTrans, 0},
           {p.pnlTransBottom, p.splTrans, 1},
           {p.pnlTransTopOkno, p.pnlTransTop, 0},
           {p.pnlMiddle, p.splMiddle, 0},
           {p.pnlTransBottomOkno, p.splMiddle, 1},
           {p.splMiddle, p.pnlTransBottom, 0}}};
}
std::array<TPlacement, 7> SideBySidePlacements(TTranslationPanes& p) {
  return {{{p.splMiddle, p.pnlTrans, 0},
           {p.pnlTransTop, p.splMiddle, 0},
           {p.pnlTransBottom, p.splMiddle, 1},
           {p.pnlMiddle, p.pnlTransBottom, 0},
           {p.pnlTransTopOkno, p.splTrans, 0},
           {p.pnlTransBottomOkno, p.splTrans, 1},
           {p.splTrans, p.pnlTransTop, 0}}};
}

bool AboveBelow(const TTranslationPanes& Panes) {
  return Panes.splTrans->orientation() == Qt::Vertical;
}

}  // namespace

int PaneSize(int Ratio, int Total) {
  return std::max(static_cast<int>(std::lround(Ratio * static_cast<double>(Total) / 100)),
                  kMinPaneSize);
}

int DictionaryPaneWidth(int Ratio, int Total) {
  return std::max(PaneSize(Ratio, Total), kMinDictionaryPaneWidth);
}

std::optional<int> PaneRatio(int Size, int Total) {
  if (Total <= 0) return std::nullopt;
  return static_cast<int>(std::lround(Size * 100.0 / Total));
}

void TfrmMain::ConnectLayoutCommands() {
  new TLayoutWatch(*this);
  Slots.UpdateWorkModeButton = [this] { UpdateWorkModeButton(); };
  Slots.ToolbarChanged = [this] { ToolbarChanged(); };
  Slots.LayoutChanged = [this] { LayoutChanged(); };
  Slots.AutosaveChanged = [this] { AutosaveChanged(); };
  Slots.UpdatePaneTitles = [this] { UpdatePaneTitles(); };
  Slots.UpdateWindowCaption = [this] { UpdateWindowCaption(); };

  const auto offer = [this](const char* Name, auto Handler) {
    connect(OfferCommand(Name), &QAction::triggered, this, Handler);
  };
  offer("actWidok", [this] { actWidokExecute(); });
  offer("mniOpcjePasekStanuProgramu", [this] { mniOpcjePasekStanuProgramuClick(); });
  offer("mniPasekWymowy", [this] { mniPasekWymowyClick(); });
  offer("actCzcionkaEdycji", [this] { actCzcionkaEdycjiExecute(); });
  offer("actCzcionkaInterfejsu", [this] { actCzcionkaInterfejsuExecute(); });
  for (const char* name : kDictionaryPaneItems) {
    auto* item = Component<QAction>(name);
    connect(item, &QAction::triggered, this,
            [this, item] { mniNarzedziaSlownikWOknieBrakClick(item); });
  }

  connect(Panes->splTrans, &QSplitter::splitterMoved, this, [this] { splTransMoved(); });
  connect(Panes->splMiddle, &QSplitter::splitterMoved, this, [this] { splTransMoved(); });
  connect(Panes->splSlownik, &QSplitter::splitterMoved, this, [this] { splSlownikMoved(); });

  auto* popup = Component<QMenu>("pmnMain");
  connect(popup, &QMenu::aboutToShow, this, [this] { pmnMainPopup(); });
  connect(redTop, &QWidget::customContextMenuRequested, this, [this, popup](const QPoint& At) {
    pmnMainPopup();
    for (const QAction* item : popup->actions()) {
      if (item->isVisible() && !item->isSeparator()) {
        popup->popup(redTop->mapToGlobal(At));
        return;
      }
    }
  });

  connect(tmrTlumaczenie, &QTimer::timeout, this, [this] { tmrTlumaczenieTimer(); });
  connect(tmrAutozapis, &QTimer::timeout, this, [this] { tmrAutozapisTimer(); });
}

void TfrmMain::FormShow() {
  LayoutChanged();
  pnlTransResize();
  HookFindDialogs();
}

void TfrmMain::LayoutChanged() {
  if (!isVisible()) return;
  TTransUstawienia& settings = Settings();
  TTranslationPanes& p = *Panes;

  // 1. No proportion of the half-built layout may reach the settings: the
  // four ratios are kept aside over the rebuild and put back.
  if (AboveBelow(p) != settings.WidokPoziomy) {
    const int kept[] = {settings.MainRatio, settings.OknoWidthRatio, settings.OknoBottomRatio,
                        settings.OknoMiddleRatio};
    for (const TPlacement& move :
         settings.WidokPoziomy ? AboveBelowPlacements(p) : SideBySidePlacements(p))
      Move(move.Child, move.Parent, move.Index);
    p.splTrans->setOrientation(settings.WidokPoziomy ? Qt::Vertical : Qt::Horizontal);
    p.pnlTransBottom->setVisible(settings.WidokPoziomy || !p.pnlMiddle->isHidden());
    settings.MainRatio = kept[0];
    settings.OknoWidthRatio = kept[1];
    settings.OknoBottomRatio = kept[2];
    settings.OknoMiddleRatio = kept[3];
    pnlTransResize();
  }

  // 2. The dictionary pane.
  const bool shown = settings.SlownikWOknie > 0;
  const bool left = settings.SlownikWOknie == 1;
  const bool leftNow = p.splSlownik->indexOf(p.pnlTransSlownik) == 0;
  if (!p.pnlTransSlownik->isHidden() == shown && leftNow == left) return;
  p.pnlTransSlownik->setVisible(shown);
  p.splSlownik->insertWidget(left ? 0 : 1, p.pnlTransSlownik);
  if (settings.SlownikWOknie < std::size(kDictionaryPaneItems))
    Component<QAction>(kDictionaryPaneItems[settings.SlownikWOknie])->setChecked(true);
  if (!shown) {
    Component<QAction>("mniAutokorektaWOknie")->setChecked(false);
    return;
  }
  const int total = p.width();
  SizePane(p.splSlownik, total, left ? 0 : 1,
           DictionaryPaneWidth(settings.TransSlownikRatio, total));
}

void TfrmMain::pnlTransResize() {
  if (!isVisible()) return;
  const TTransUstawienia& settings = Settings();
  TTranslationPanes& p = *Panes;
  const bool grid = !p.pnlMiddle->isHidden();
  const int height = p.pnlTrans->height();
  if (AboveBelow(p)) {
    if (grid) {
      const int bottom = PaneSize(settings.OknoMiddleRatio + settings.OknoBottomRatio, height);
      SizePane(p.splTrans, height, 1, bottom);
      SizePane(p.splMiddle, bottom, 0, PaneSize(settings.OknoMiddleRatio, height));
    } else {
      SizePane(p.splTrans, height, 1, PaneSize(settings.MainRatio, height));
    }
  } else {
    const int width = p.pnlTrans->width();
    SizePane(p.splTrans, width, 0, PaneSize(settings.OknoWidthRatio, width));
    p.pnlTransBottom->setVisible(grid);
    if (grid) SizePane(p.splMiddle, height, 1, PaneSize(settings.OknoMiddleRatio, height));
  }
  redTop->viewport()->update();
  redBottom->viewport()->update();
}

void TfrmMain::splTransMoved() {
  if (!isVisible()) return;
  TTransUstawienia& settings = Settings();
  const TTranslationPanes& p = *Panes;
  const bool grid = !p.pnlMiddle->isHidden();
  const int height = p.pnlTrans->height();
  const auto store = [](int& Ratio, std::optional<int> Value) {
    if (Value) Ratio = *Value;
  };
  if (AboveBelow(p)) {
    const std::optional<int> target = PaneRatio(p.pnlTransBottomOkno->height(), height);
    store(grid ? settings.OknoBottomRatio : settings.MainRatio, target);
  } else {
    store(settings.OknoWidthRatio, PaneRatio(p.pnlTransTopOkno->width(), p.pnlTrans->width()));
  }
  if (grid) store(settings.OknoMiddleRatio, PaneRatio(p.pnlMiddle->height(), height));
}

void TfrmMain::splSlownikMoved() {
  if (!isVisible()) return;
  if (const auto ratio = PaneRatio(Panes->pnlTransSlownik->width(), Panes->width()))
    Settings().TransSlownikRatio = *ratio;
}

void TfrmMain::FormResize() {
  if (!tbrGadaj->isHidden() && tbrGadaj->width() < kMinSpeechBarWidth)
    tbrGadaj->setMinimumWidth(kMinSpeechBarWidth);
}

void TfrmMain::actWidokExecute() {
  TTransUstawienia& settings = Settings();
  settings.SetHorizontalView(!settings.WidokPoziomy);
  ApplyToggleCaption(*this, "actWidok");
}

void TfrmMain::mniNarzedziaSlownikWOknieBrakClick(QAction* Item) {
  for (std::size_t i = 0; i < std::size(kDictionaryPaneItems); ++i) {
    if (Item != Component<QAction>(kDictionaryPaneItems[i])) continue;
    Item->setChecked(true);
    Settings().SetDictionaryPane(static_cast<std::uint8_t>(i));
  }
}

}  // namespace zendra
