/*
 * Offers a job's variants in a list and hands the chosen row number, or a refusal, back to the job
 * held in Thread. The choose button, a double-click and Return all end in btnWybierzClick, the end
 * button in btnKoniecClick. AddVariant fills the list, and showing the dialog selects its first
 * row. Fonts and texts follow the settings through two handlers that live as long as the dialog.
 */
#include "translator/sentence_choice_dialog.h"

#include <QEvent>
#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "configuration/settings.h"
#include "configuration/ui/editor_fonts.h"
#include "configuration/ui/ui_text.h"
#include "foundation/code_pages.h"
#include "foundation/product_identity.h"
#include "translator/named.h"
#include "translator/translation_thread.h"

namespace zendra {

namespace {
constexpr int kCaption = 1071;
constexpr int kChoose = 31;
constexpr int kEnd = 30;
constexpr int kFontParts = 1 | 2 | 4 | 8;
}  // namespace

// CustomizeWindowHint drops the default title bar buttons and only the maximize button is asked
// for again, so the title bar has no close button.
TfrmTlumaczZdanie::TfrmTlumaczZdanie(QWidget* Owner)
    : QDialog(Owner, Qt::Window | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint |
                         Qt::WindowTitleHint | Qt::WindowMaximizeButtonHint) {
  setObjectName(QStringLiteral("frmTlumaczZdanie"));
  auto* column = new QVBoxLayout(this);
  auto* bar = Named<QToolBar>("tbrZdania", this);
  btnWybierz = Named<QToolButton>("btnWybierz", bar);
  btnKoniec = Named<QToolButton>("btnKoniec", bar);
  bar->addWidget(btnWybierz);
  bar->addWidget(btnKoniec);
  column->addWidget(bar);
  lsbZdania = Named<QListWidget>("lsbZdania", this);
  // Without tracking, moves arrive only while a mouse button is held. The filter sits on two
  // objects because an item view gets mouse events on its viewport but key presses on itself.
  lsbZdania->setMouseTracking(true);
  lsbZdania->viewport()->installEventFilter(this);
  lsbZdania->installEventFilter(this);
  column->addWidget(lsbZdania, 1);
  resize(514, 267);

  connect(btnWybierz, &QToolButton::clicked, this, [this] { btnWybierzClick(); });
  connect(btnKoniec, &QToolButton::clicked, this, [this] { btnKoniecClick(); });
  // This signal also follows the arrow keys and setCurrentRow, so the choose button stays in step
  // without a mouse click.
  connect(lsbZdania, &QListWidget::currentRowChanged, this, [this] { lsbZdaniaClick(); });
  connect(lsbZdania, &QListWidget::itemDoubleClicked, this, [this] { lsbZdaniaDblClick(); });

  TTransUstawienia& settings = Settings();
  loadedHandler_ = settings.AddLoadedHandler([this] { ApplyFonts(); });
  interfaceHandler_ = settings.AddInterfaceHandler([this] { ApplyInterfaceTexts(); });
  ApplyInterfaceTexts();
}

// Both handlers capture this, so they must leave the settings before the dialog is gone.
TfrmTlumaczZdanie::~TfrmTlumaczZdanie() {
  TTransUstawienia& settings = Settings();
  settings.LoadedHandlers.Remove(loadedHandler_);
  settings.InterfaceHandlers.Remove(interfaceHandler_);
}

void TfrmTlumaczZdanie::ApplyFonts() {
  SetControlFont(this, Settings().CzcionkaInterfejsu);
  ApplyEditFont(lsbZdania, Settings().CzcionkaInterfejsu, TargetLang, kFontParts);
  SetControlFont(lsbZdania, Settings().CzcionkaInterfejsu);
}

void TfrmTlumaczZdanie::ApplyInterfaceTexts() {
  ApplyFonts();
  setWindowTitle(UiText(kCaption));
  btnWybierz->setText(UiText(kChoose));
  btnKoniec->setText(UiText(kEnd));
}

// Rows count from 0 in the order of these calls, and that row is what ChooseVariant receives:
// picking the third variant added answers 2.
void TfrmTlumaczZdanie::AddVariant(const std::string& Text, TLangIndex Lang) {
  lsbZdania->addItem(QString::fromStdU16String(AnsiToWideLang(Text, Lang)));
}

void TfrmTlumaczZdanie::showEvent(QShowEvent* Event) {
  QDialog::showEvent(Event);
  FormShow();
}

void TfrmTlumaczZdanie::FormShow() {
  lsbZdania->setFocus();
  if (lsbZdania->count() > 0) lsbZdania->setCurrentRow(0);
  // Called directly because currentRowChanged stays silent when the list is empty or row 0 is
  // already current; an empty list thus disables the choose button.
  lsbZdaniaClick();
}

void TfrmTlumaczZdanie::lsbZdaniaClick() { btnWybierz->setEnabled(lsbZdania->currentRow() >= 0); }

void TfrmTlumaczZdanie::btnWybierzClick() {
  const int row = lsbZdania->currentRow();
  // Return reaches this method even while the button is disabled, so the missing row is checked
  // here too.
  if (row < 0) return;
  TTranslatorThread* job = Thread;
  // Thread is emptied before the job is called, so a repeated click finds no job to answer.
  Thread = nullptr;
  hide();
  if (job != nullptr) job->ChooseVariant(row);
}

void TfrmTlumaczZdanie::lsbZdaniaDblClick() { btnWybierzClick(); }

void TfrmTlumaczZdanie::btnKoniecClick() {
  TTranslatorThread* job = Thread;
  Thread = nullptr;
  hide();
  // The job ends itself.
  if (job != nullptr) job->Decline();
}

void TfrmTlumaczZdanie::lsbZdaniaMouseMove(QPoint Point) {
  // Below the last item itemAt gives null, which clears the tooltip.
  const QListWidgetItem* item = lsbZdania->itemAt(Point);
  lsbZdania->setToolTip(item != nullptr ? item->text() : QString());
}

bool TfrmTlumaczZdanie::eventFilter(QObject* Watched, QEvent* Event) {
  if (Watched == lsbZdania->viewport() && Event->type() == QEvent::MouseMove) {
    lsbZdaniaMouseMove(static_cast<QMouseEvent*>(Event)->position().toPoint());
  } else if (Watched == lsbZdania && Event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(Event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      btnWybierzClick();
      // Consumes the key so that neither the list nor the dialog handles it again; mouse moves are
      // passed on.
      return true;
    }
  }
  return QDialog::eventFilter(Watched, Event);
}

}  // namespace zendra
