/*
 * Links a translation job that waits for the user to the main window's dialogs and meanings grid.
 * The job enters through one of the Show methods or FillMeaningsGrid, which give the job and the
 * dialog or grid what they need of each other before anything is shown. In the grid, answers go
 * back through Continue, Decline or ChooseTranslation, and those handlers first check that the job
 * is waiting there. InstallTranslationDialogs needs a window whose Panes already exist, because
 * the constructor sets up their grid.
 */
#include "translator/translation_dialogs.h"

#include <QAction>
#include <QHeaderView>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTableWidget>
#include <QToolButton>

#include "foundation/code_pages.h"
#include "foundation/product_identity.h"
#include "translator/add_word_choices.h"
#include "translator/add_word_dialog.h"
#include "translator/main_form.h"
#include "translator/manual_choice_dialog.h"
#include "translator/sentence_choice_dialog.h"
#include "translator/sentence_pause_dialog.h"
#include "translator/translation_panes.h"
#include "translator/translation_thread.h"

namespace zendra {

int AddWordWithTranslation(const QString& Word, std::string& Translation) {
  // A missing dialog gives the same -1 as a cancelled one; in both cases Translation keeps its old
  // value.
  if (!frmDodajDoSU) return -1;
  const int index = frmDodajDoSU->AddWord(Word.toStdU16String());
  // The typed text is read from the edit field after AddWord has returned, so the dialog object
  // must still hold it then.
  if (index >= 0)
    Translation =
        WideToAnsiLang(TrimTyped(frmDodajDoSU->edtTlumaczenie->text().toStdU16String()), TargetLang);
  return index;
}

// The window is the QObject parent and deletes this object, so nobody else may.
TMainTranslationDialogs::TMainTranslationDialogs(TfrmMain& Window)
    : QObject(&Window), window_(Window) {
  setObjectName(QStringLiteral("TranslationDialogs"));
  frmPoZdaniu = new TfrmPoZdaniu(&Window, Window.redTop, Window.redBottom);
  frmTlumaczReczne = new TfrmTlumaczReczne(&Window);
  // The word goes to the user dictionary with what the user typed for it,
  // which then becomes the word's first candidate.
  frmTlumaczReczne->AddWord = AddWordWithTranslation;
  frmTlumaczZdanie = new TfrmTlumaczZdanie(&Window);
  QTableWidget* grid = Window.Panes->sgrZnaczenia;
  // Qt delivers an item view's mouse events to its viewport, not to the view, so the filter has to
  // sit there.
  gridViewport_ = grid->viewport();
  grid->setRowCount(2);
  grid->setColumnCount(0);
  grid->horizontalHeader()->setSectionsMovable(true);
  grid->horizontalHeader()->setDefaultSectionSize(80);
  grid->verticalHeader()->setDefaultSectionSize(20);
  // A double click chooses; a cell is edited by a key or a second click.
  grid->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked);
  grid->viewport()->installEventFilter(this);
}

void TMainTranslationDialogs::ShowSentencePause(TTranslatorThread& Thread) {
  frmPoZdaniu->ShowFor(Thread);
}

void TMainTranslationDialogs::ShowManualChoice(TTranslatorThread& Thread, int Mode,
                                               int WordNumber) {
  // The same dialog serves one word after another, so the state left by the previous word is
  // replaced before the job shows it.
  TfrmTlumaczReczne& dialog = *frmTlumaczReczne;
  dialog.SentenceCorrection = Mode == kManualCorrection;
  dialog.WordLocked = false;
  dialog.CurrentWordNumber = WordNumber;
  dialog.Thread = &Thread;
  Thread.ManualChoiceDialog = &dialog;
  Thread.ShowManualChoice();
}

void TMainTranslationDialogs::FillMeaningsGrid(TTranslatorThread& Thread) {
  // PrepareMeaningsGrid comes after the grid is handed over, since the job has no other grid from
  // here.
  Thread.MeaningsGrid = window_.Panes->sgrZnaczenia;
  Thread.PrepareMeaningsGrid();
  window_.Panes->pnlMiddle->setEnabled(true);
  // Enabling the panel does not enable a button that was disabled by itself, as
  // btnZnaczeniaKontynuujClick does, so each button is enabled too.
  for (const char* name : {"btnZnaczeniaDodaj", "btnZnaczeniaKontynuuj", "btnZnaczeniaKoniec"})
    window_.Component<QToolButton>(name)->setEnabled(true);
  window_.Panes->sgrZnaczenia->setFocus();
}

void TMainTranslationDialogs::ShowSentenceChoice(TTranslatorThread& Thread) {
  frmTlumaczZdanie->Thread = &Thread;
  Thread.SentenceChoiceDialog = frmTlumaczZdanie;
  Thread.ShowSentenceChoice();
}

void TMainTranslationDialogs::CloseAll() {
  frmPoZdaniu->HideForEnd();
  frmTlumaczReczne->CloseForEnd();
  // The dialog outlives the job; a pointer kept here would dangle once the job is deleted.
  frmTlumaczZdanie->Thread = nullptr;
  frmTlumaczZdanie->hide();
}

bool TMainTranslationDialogs::eventFilter(QObject* Watched, QEvent* Event) {
  if (Watched == gridViewport_) {
    if (Event->type() == QEvent::MouseButtonPress) {
      window_.sgrZnaczeniaMouseDown(static_cast<QMouseEvent*>(Event)->position().toPoint());
    } else if (Event->type() == QEvent::MouseButtonDblClick) {
      // Qt sends the second press of a double click as this event instead of a press, so the cell
      // is recorded again before it is used.
      window_.sgrZnaczeniaMouseDown(static_cast<QMouseEvent*>(Event)->position().toPoint());
      window_.sgrZnaczeniaDblClick();
      // The grid never sees the double click, while plain presses still reach it and select cells.
      return true;
    }
  }
  return QObject::eventFilter(Watched, Event);
}

TMainTranslationDialogs& InstallTranslationDialogs(TfrmMain& Window) {
  auto* dialogs = new TMainTranslationDialogs(Window);
  Window.Slots.TranslationDialogs = dialogs;
  // The lambdas keep a bare pointer, which holds as long as the window, the owner of dialogs,
  // exists.
  Window.Slots.CloseManualChoice = [dialogs] { dialogs->CloseAll(); };
  Window.Slots.HideSentencePause = [dialogs] { dialogs->frmPoZdaniu->HideForEnd(); };
  auto* byParagraph = Window.Component<QAction>("actTlumaczPoZdaniu");
  byParagraph->setVisible(true);
  byParagraph->setEnabled(!Window.Translating);
  QObject::connect(Window.Component<QToolButton>("btnZnaczeniaKontynuuj"), &QToolButton::clicked,
                   &Window, [&Window] { Window.btnZnaczeniaKontynuujClick(); });
  QObject::connect(Window.Component<QToolButton>("btnZnaczeniaKoniec"), &QToolButton::clicked,
                   &Window, [&Window] { Window.btnZnaczeniaKoniecClick(); });
  return *dialogs;
}

// --- The grid's commands on the main window ---

void TfrmMain::btnZnaczeniaKontynuujClick() {
  TTranslatorThread* job = TranslatorThread();
  if (job == nullptr || job->WaitingIn() != TTranslatorThread::TWaitStep::MeaningsGrid) return;
  // The panel is disabled before the job goes on, so a second click is not taken until
  // FillMeaningsGrid enables it again.
  Panes->pnlMiddle->setEnabled(false);
  Component<QToolButton>("btnZnaczeniaKontynuuj")->setEnabled(false);
  job->Continue();
}

void TfrmMain::btnZnaczeniaKoniecClick() {
  TTranslatorThread* job = TranslatorThread();
  if (job == nullptr || job->WaitingIn() != TTranslatorThread::TWaitStep::MeaningsGrid) return;
  Panes->pnlMiddle->setEnabled(false);
  job->Decline();
}

void TfrmMain::sgrZnaczeniaMouseDown(QPoint Point) {
  // indexAt expects viewport coordinates, which is what the event filter passes. A point outside
  // the cells gives -1 for both fields.
  const QModelIndex cell = Panes->sgrZnaczenia->indexAt(Point);
  GridMouseCol = cell.isValid() ? cell.column() : -1;
  GridMouseRow = cell.isValid() ? cell.row() : -1;
}

void TfrmMain::sgrZnaczeniaDblClick() {
  TTranslatorThread* job = TranslatorThread();
  if (job == nullptr || job->WaitingIn() != TTranslatorThread::TWaitStep::MeaningsGrid) return;
  QTableWidget* grid = Panes->sgrZnaczenia;
  // Row 0 holds no candidate, so candidates are counted from row 1: a double click in column 4,
  // row 3 calls ChooseTranslation(4, 2).
  if (GridMouseCol < 0 || GridMouseRow <= 0) return;
  const QTableWidgetItem* cell = grid->item(GridMouseRow, GridMouseCol);
  if (cell == nullptr || cell->text().isEmpty()) return;
  // The cell editor ends before the grid is filled again.
  grid->setCurrentItem(nullptr);
  // The choice is made first and the sentence refreshed from it. This handler calls neither
  // Continue nor Decline.
  job->ChooseTranslation(GridMouseCol, GridMouseRow - 1);
  job->RefreshSentence(false);
}

}  // namespace zendra
