// Correcting single target words after a translation: the click mode of the
// dictionary pane (the pane follows the target word under the mouse, a
// click locks the word, a click on a pane line puts that line in its
// place), the meanings menu of the right button with its two submenus that
// also store the choice in the user dictionary, the copy command, and the
// edits of the meanings grid while a job waits.
#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QTextCursor>
#include <QTextEdit>
#include <QToolButton>
#include <new>

#include "configuration/settings.h"
#include "configuration/ui/editor_fonts.h"
#include "dictionaries/dictionary_set.h"
#include "foundation/code_pages.h"
#include "foundation/product_identity.h"
#include "foundation/rich/rich_edit.h"
#include "foundation/wide_text.h"
#include "translator/dictionary_form.h"
#include "translator/main_form.h"
#include "translator/translation_dialogs.h"
#include "translator/translation_panes.h"
#include "translator/translation_thread.h"

namespace zendra {

namespace {

constexpr int kOutOfMemoryText = 128;
constexpr int kUnknownErrorText = 129;
// The menus of TMainWindowSlots::MeaningChosen.
constexpr int kMeaningsMenu = 0;
// In the MeaningChosen slot any number other than these two takes the profile branch.
constexpr int kAlwaysMenu = 1;

// The mouse over the target pane and the dictionary pane, and the copy key
// of the dictionary pane, which is the window's command, not the pane's.
class TMeaningsMouseWatch final : public QObject {
 public:
  // Without mouse tracking Qt reports moves only while a button is held. Mouse events of a text
  // edit arrive at its viewport but key events at the edit itself, hence the extra filter on the
  // dictionary pane.
  explicit TMeaningsMouseWatch(TfrmMain& Window) : QObject(&Window), w_(Window) {
    for (QTextEdit* pane : {Window.redBottom, Window.Panes->redTransSlownik}) {
      pane->viewport()->setMouseTracking(true);
      pane->viewport()->installEventFilter(this);
    }
    Window.Panes->redTransSlownik->installEventFilter(this);
  }
  bool eventFilter(QObject* Watched, QEvent* Event) override {
    const bool target = Watched == w_.redBottom->viewport();
    const bool pane = Watched == w_.Panes->redTransSlownik->viewport();
    // Returning true keeps the event from the pane, which would otherwise claim the copy key for
    // its own handling; unclaimed, the key goes on to the shortcut of the window's action.
    if (Event->type() == QEvent::ShortcutOverride && Watched == w_.Panes->redTransSlownik)
      return static_cast<QKeyEvent*>(Event)->matches(QKeySequence::Copy);
    if (!target && !pane) return false;
    if (Event->type() == QEvent::MouseMove) {
      const QPoint at = static_cast<QMouseEvent*>(Event)->position().toPoint();
      if (target) w_.TargetMouseMove(at.x(), at.y());
      if (pane) w_.redTransSlownikMouseMove(at.x(), at.y());
    } else if (Event->type() == QEvent::MouseButtonRelease && target) {
      const auto* mouse = static_cast<QMouseEvent*>(Event);
      const QPoint at = mouse->position().toPoint();
      w_.redBottomMouseUp(mouse->button(), at.x(), at.y());
    }
    // Moves and releases are only observed, so the panes still handle them as usual.
    return false;
  }

 private:
  TfrmMain& w_;
};

// Tells the window which cell an edit began in, and whether the cell's
// editor is open.
class TMeaningCellDelegate final : public QStyledItemDelegate {
 public:
  TMeaningCellDelegate(TfrmMain& Window, QObject* Parent)
      : QStyledItemDelegate(Parent), w_(Window) {
    // Connected first, so every later handler of the close sees it closed.
    connect(this, &QAbstractItemDelegate::closeEditor, this, [this] { open_ = false; });
  }
  QWidget* createEditor(QWidget* Parent, const QStyleOptionViewItem& Option,
                        const QModelIndex& Index) const override {
    // Must come before the editor opens, as it notes the cell's text for CommitMeaningEdit to
    // compare with later.
    w_.sgrZnaczeniaGetEditText(Index.column(), Index.row());
    open_ = true;
    return QStyledItemDelegate::createEditor(Parent, Option, Index);
  }
  bool EditorOpen() const { return open_; }

 private:
  TfrmMain& w_;
  // Mutable because createEditor, which sets it, is const in the base class.
  mutable bool open_ = false;
};

// Both ends are clamped to the text, so a stale range cannot put the cursor outside it. In a pane
// of length 10, Start 8 and Length 5 select 8 to 10.
void SelectRange(QTextEdit* Pane, int Start, int Length) {
  const int end = PaneLength(*Pane->document());
  QTextCursor cursor(Pane->document());
  cursor.setPosition(std::clamp(Start, 0, end));
  cursor.setPosition(std::clamp(Start + Length, 0, end), QTextCursor::KeepAnchor);
  Pane->setTextCursor(cursor);
}

// A menu item's text without its accelerator escapes.
std::u16string ItemText(const QAction& Item) {
  // Menus show a doubled ampersand as one, so an item stored as "R&&D" gives "R&D" here.
  return QString(Item.text()).replace(QStringLiteral("&&"), QStringLiteral("&")).toStdU16String();
}

bool IsLineEnd(QChar C) { return C == u'\r' || C == u'\n'; }

// Start -1 stands for no line. X and Y are left alone, so a mouse resting on the same point does
// not cause another search.
void ClearLine(TEdytorInfo& Info) {
  Info.Text.clear();
  Info.Start = -1;
  Info.Length = 0;
}

// The job, when it waits in the meanings grid; else null.
TTranslatorThread* GridJob(const TfrmMain& Window) {
  TTranslatorThread* job = Window.TranslatorThread();
  return job != nullptr && job->WaitingIn() == TTranslatorThread::TWaitStep::MeaningsGrid ? job
                                                                                          : nullptr;
}

}  // namespace

void TfrmMain::ConnectTargetMeanings() {
  eventWatches_.push_back(new TMeaningsMouseWatch(*this));
  // No word has been found yet; HandleMouseDown and ReplaceTargetWord do nothing while Start is
  // negative.
  TargetWordInfo.Start = -1;
  ClearLine(PaneLineInfo);
  // The right button opens the meanings menu, not the pane's own.
  redBottom->setContextMenuPolicy(Qt::PreventContextMenu);
  Slots.HandleMouseDown = [this](bool& Handled) { HandleMouseDown(Handled); };
  Slots.MeaningChosen = [this](QAction* Item, int Menu) {
    if (Menu == kMeaningsMenu) {
      mniZnaczenieClick(Item);
    } else if (Menu == kAlwaysMenu) {
      mniZnaczenieTlumaczZawszeClick(Item);
    } else {
      mniZnaczenieTlumaczProfilClick(Item);
    }
  };
  connect(Component<QAction>("mniAutokorektaWOknie"), &QAction::triggered, this,
          [this] { mniAutokorektaWOknieClick(); });
  connect(Panes->redTransSlownik, &QTextEdit::selectionChanged, this,
          [this] { redTransSlownikSelectionChange(); });
  const std::pair<const char*, QKeySequence> copies[] = {
      {"actKopiuj", QKeySequence(Qt::CTRL | Qt::Key_C)},
      {"actKopiuj2", QKeySequence(Qt::CTRL | Qt::Key_Insert)}};
  // Each action carries one key, and both run the same handler.
  for (const auto& [name, key] : copies) {
    QAction* action = OfferCommand(name);
    action->setShortcut(key);
    connect(action, &QAction::triggered, this, [this] { actKopiujExecute(); });
  }

  QTableWidget* grid = Panes->sgrZnaczenia;
  auto* cells = new TMeaningCellDelegate(*this, grid);
  grid->setItemDelegate(cells);
  // After the grid's own handling, so that its editor counts as closed.
  connect(cells, &QAbstractItemDelegate::closeEditor, this, [this] { sgrZnaczeniaSetEditText(); });
  // This signal also comes while the editor is still open, when its text is written to the cell,
  // and for changes made by the program. CommitMeaningEdit ignores both cases and leaves the first
  // to closeEditor.
  connect(grid, &QTableWidget::itemChanged, this, [this] { sgrZnaczeniaSetEditText(); });
  connect(grid, &QTableWidget::cellClicked, this, [this] { sgrZnaczeniaClick(); });
  connect(grid, &QTableWidget::currentCellChanged, this, [this] { sgrZnaczeniaSelectCell(); });
  QHeaderView* header = grid->horizontalHeader();
  connect(header, &QHeaderView::sectionMoved, this, [this, header](int, int From, int To) {
    // The columns stay in word order: the words move, and the refill shows
    // them in their new places.
    {
      // Moving the section back would otherwise emit sectionMoved again and enter this handler a
      // second time.
      const QSignalBlocker blocker(header);
      header->moveSection(To, From);
    }
    sgrZnaczeniaColumnMoved(From, To);
  });
  connect(Component<QToolButton>("btnZnaczeniaDodaj"), &QToolButton::clicked, this,
          [this] { btnZnaczeniaDodajClick(); });
}

// --- The click mode ---

void TfrmMain::TargetMouseMove(int X, int Y) {
  // A running job blocks the click mode, but a paused one does not. HandleMouseDown and
  // redTransSlownikMouseMove begin with the same test.
  if ((Translating && !TranslationPaused) || !Component<QAction>("mniAutokorektaWOknie")->isChecked())
    return;
  // The focus is moved even while a word is locked. ShowSourceWordOf, called by the click that
  // locks a word, returns at once unless this pane has the focus.
  if (QApplication::focusWidget() != redBottom) redBottom->setFocus();
  // A locked word stays put, so the mouse can cross other words on its way to the dictionary pane.
  if (TargetWordLocked || IsSamePoint(TargetWordInfo, X, Y)) return;
  TargetWordInfo.X = X;
  TargetWordInfo.Y = Y;
  ShowTargetWordMeanings(TargetWordInfo, false, true);
}

// In the target pane clicks alternate: one locks the word last found under the mouse, the next
// releases it. Handled is set only by the locking click. A click in the dictionary pane sends the
// line found by redTransSlownikMouseMove to the target word.
void TfrmMain::HandleMouseDown(bool& Handled) {
  if ((Translating && !TranslationPaused) || !Component<QAction>("mniAutokorektaWOknie")->isChecked())
    return;
  if (IsMouseOverControl(redBottom)) {
    if (TargetWordLocked) {
      TargetWordLocked = false;
      return;
    }
    if (TargetWordInfo.Start < 0 || TargetWordInfo.Length <= 0) return;
    SelectRange(redBottom, TargetWordInfo.Start, TargetWordInfo.Length);
    TargetWordLocked = true;
    ShowSourceWordOf(TargetWordInfo.Start);
    Handled = true;
    TTransUstawienia& settings = Settings();
    if (settings.SlownikWOknie == 0) {
      // Remembers that the click mode put the pane up, so that switching the mode off takes away
      // only a pane the mode itself showed.
      ClickModeShowsPane = true;
      settings.SetDictionaryPane(2);
    }
    return;
  }
  if (IsMouseOverControl(Panes->redTransSlownik) && !PaneLineInfo.Text.empty())
    ReplaceTargetWord(TargetWordInfo, PaneLineInfo.Text);
}

void TfrmMain::redTransSlownikMouseMove(int X, int Y) {
  if ((Translating && !TranslationPaused) ||
      !Component<QAction>("mniAutokorektaWOknie")->isChecked() || !TargetWordLocked)
    return;
  QTextEdit* pane = Panes->redTransSlownik;
  if (QApplication::focusWidget() != pane) pane->setFocus();
  if (IsSamePoint(PaneLineInfo, X, Y)) return;
  PaneLineInfo.X = X;
  PaneLineInfo.Y = Y;
  int i = CharIndexAtPoint(pane, X, Y);
  // Still on the line found last, so its text and selection hold. The upper bound is inclusive,
  // which takes in the position just after the last character.
  if (i >= PaneLineInfo.Start && i <= PaneLineInfo.Start + PaneLineInfo.Length) return;
  if (i < 0) {
    ClearLine(PaneLineInfo);
    return;
  }
  const QString text = PaneText(*pane->document());
  // Two indexes spread from the character under the mouse to the ends of its line. In "ala\nkot"
  // with i at 5, n goes back to 4 and i on to 7, which selects the three characters of "kot".
  int n = i;
  while (n > 0 && !IsLineEnd(text[n - 1])) --n;
  while (i < text.size() && !IsLineEnd(text[i])) ++i;
  // An empty line offers nothing to put in the word's place.
  if (n == i) {
    ClearLine(PaneLineInfo);
    return;
  }
  SelectRange(pane, n, i - n);
  // The text is trimmed but Start and Length cover the untrimmed line, so the test for the same
  // line also holds over its outer spaces.
  PaneLineInfo.Text = TrimSpacesW(text.mid(n, i - n).toStdU16String());
  PaneLineInfo.Start = n;
  PaneLineInfo.Length = i - n;
}

// Outside the locked click mode a selection in the dictionary pane is removed as soon as it
// appears; in that mode it marks the line under the mouse and stays. Setting the cursor raises
// this signal again, and the second call ends at the test for a selection.
void TfrmMain::redTransSlownikSelectionChange() {
  if (Component<QAction>("mniAutokorektaWOknie")->isChecked() && TargetWordLocked) return;
  QTextEdit* pane = Panes->redTransSlownik;
  QTextCursor cursor = pane->textCursor();
  if (!cursor.hasSelection()) return;
  cursor.clearSelection();
  pane->setTextCursor(cursor);
}

// Replaces the word and keeps Info describing what now stands there, so that a further choice
// replaces the replacement. A word of three letters at 10 exchanged for one of five leaves Start
// at 10 and Length at 5.
void TfrmMain::ReplaceTargetWord(TEdytorInfo& Info, const std::u16string& Text) {
  if (Info.Start < 0) return;
  SelectRange(redBottom, Info.Start, Info.Length);
  QTextCursor selection = redBottom->textCursor();
  // Read before the insertion overwrites it, since the new text takes its letter case from the
  // old.
  const std::u16string written = selection.selectedText().toStdU16String();
  const std::u16string text = ApplyLetterCaseW(Text, GetLetterCaseW(written), false);
  selection.insertText(QString::fromStdU16String(text));
  redBottom->setTextCursor(selection);
  Info.Length = static_cast<int>(text.size());
  // The insertion leaves the caret behind the new text with nothing selected, so a locked word has
  // to be marked again.
  if (Component<QAction>("mniAutokorektaWOknie")->isChecked() && TargetWordLocked)
    SelectRange(redBottom, Info.Start, Info.Length);
}

void TfrmMain::mniAutokorektaWOknieClick() {
  // The item's own toggle has set the check mark already.
  const bool on = Component<QAction>("mniAutokorektaWOknie")->isChecked();
  TTransUstawienia& settings = Settings();
  // Switching on shows the pane only if it was at 0. Switching off clears the flag in any case,
  // but hides the pane only if it is still at 2; a setting changed in the meantime is respected.
  if (on && settings.SlownikWOknie == 0) {
    ClickModeShowsPane = true;
    settings.SetDictionaryPane(2);
  } else if (!on && std::exchange(ClickModeShowsPane, false) && settings.SlownikWOknie == 2) {
    // The pane the click mode put up goes with it.
    settings.SetDictionaryPane(0);
  }
}

// --- The meanings menu ---

void TfrmMain::redBottomMouseUp(Qt::MouseButton Button, int X, int Y) {
  if (Button != Qt::RightButton) return;
  // Emptied before the test for a running job, so a click during translation does not leave the
  // previous word's meanings in the menu.
  EmptyChangeMenu();
  if (Translating && !TranslationPaused) return;
  TargetWordInfo.X = X;
  TargetWordInfo.Y = Y;
  // This runs inside an event filter, and Qt does not support exceptions passing through its event
  // handling.
  try {
    ShowTargetWordMeanings(TargetWordInfo, true,
                           Component<QAction>("mniAutokorektaWOknie")->isChecked());
  } catch (const std::bad_alloc&) {
    AskUiText(kOutOfMemoryText, kAskOk);
  } catch (const std::exception&) {
    AskUiText(kUnknownErrorText, kAskOk);
  }
}

void TfrmMain::mniZnaczenieClick(const QAction* Item) {
  ReplaceTargetWord(TargetWordInfo, ItemText(*Item));
}

void TfrmMain::mniZnaczenieTlumaczZawszeClick(const QAction* Item) {
  // The first item of the main menu supplies the word under which the choice is stored. With an
  // empty menu nothing is stored or replaced.
  const QList<QAction*> items = Component<QMenu>("pmnZnaczenia")->actions();
  if (items.isEmpty()) return;
  // The domain set stays empty: the dictionary stores the general domain.
  UserDictionary().AddMeaningW(ItemText(*items.first()), ItemText(*Item),
                               static_cast<TPartOfSpeech>(Item->data().toInt()), {}, true, false,
                               {}, false, {}, {});
  mniZnaczenieClick(Item);
}

// Takes the same path as mniZnaczenieTlumaczZawszeClick, but stores the meaning with the active
// domains of the profiles.
void TfrmMain::mniZnaczenieTlumaczProfilClick(const QAction* Item) {
  const QList<QAction*> items = Component<QMenu>("pmnZnaczenia")->actions();
  if (items.isEmpty()) return;
  UserDictionary().AddMeaningW(ItemText(*items.first()), ItemText(*Item),
                               static_cast<TPartOfSpeech>(Item->data().toInt()),
                               Settings().Profiles.GetActiveDomains(), false, false, {}, false, {},
                               {});
  mniZnaczenieClick(Item);
}

// The command belongs to the window, so the focused widget decides what is copied. The dictionary
// pane is itself a QTextEdit and must be tested before the casts, or its hidden ranges would be
// passed over.
void TfrmMain::actKopiujExecute() {
  QWidget* focused = QApplication::focusWidget();
  QTextEdit* pane = Panes->redTransSlownik;
  if (focused == pane) {
    if (!frmSlownikZew) return;
    std::vector<std::string> ranges;
    for (const QString& range : PaneHiddenRanges) ranges.push_back(range.toStdString());
    const QTextCursor c = pane->textCursor();
    frmSlownikZew->CopyVisibleText(pane, ranges, c.selectionStart(),
                                   c.selectionEnd() - c.selectionStart(), nullptr);
  } else if (auto* rich = qobject_cast<QTextEdit*>(focused)) {
    rich->copy();
  } else if (auto* line = qobject_cast<QLineEdit*>(focused)) {
    line->copy();
  } else if (auto* plain = qobject_cast<QPlainTextEdit*>(focused)) {
    plain->copy();
  }
}

// --- The meanings grid ---

void TfrmMain::sgrZnaczeniaColumnMoved(int From, int To) {
  TTranslatorThread* job = GridJob(*this);
  // Words can be moved only while the job waits in the grid, and a column dropped where it was
  // changes nothing.
  if (From == To || job == nullptr) return;
  job->MoveWord(From, To);
  job->RefreshSentence(true);
}

void TfrmMain::btnZnaczeniaDodajClick() {
  TTranslatorThread* job = GridJob(*this);
  QTableWidget* grid = Panes->sgrZnaczenia;
  const int column = grid->currentColumn();
  // Row 0 holds the words of the sentence and the column is the word's index in the job. The item
  // is null when no cell is current or the cell is empty.
  const QTableWidgetItem* word = column >= 0 ? grid->item(0, column) : nullptr;
  if (job == nullptr || word == nullptr) return;
  std::string translation;
  // A negative result leaves the sentence as it was.
  if (AddWordWithTranslation(word->text(), translation) < 0) return;
  job->SetOwnTranslation(column, translation);
  job->RefreshSentence(true);
}

// Selecting a cell, clicking and closing the editor all end in the same commit. The first call
// after the editor closes does the work, and the others find GridEditing cleared.
void TfrmMain::sgrZnaczeniaSelectCell() { CommitMeaningEdit(); }

void TfrmMain::sgrZnaczeniaClick() { CommitMeaningEdit(); }

void TfrmMain::sgrZnaczeniaSetEditText() { CommitMeaningEdit(); }

// Takes the column first, while the table's item() takes the row first. While an edit is still
// uncommitted, its cell and old text are kept and this call changes nothing.
void TfrmMain::sgrZnaczeniaGetEditText(int Col, int Row) {
  if (GridEditing) return;
  const QTableWidgetItem* cell = Panes->sgrZnaczenia->item(Row, Col);
  GridEditing = true;
  GridEditCol = Col;
  GridEditRow = Row;
  GridEditOldText = cell != nullptr ? cell->text().toStdU16String() : std::u16string();
}

// Passes a finished edit to the waiting job, either as the choice of a listed meaning or as the
// user's own text. Empty or unchanged text, and a job that no longer waits, end the edit without
// any effect on the job.
void TfrmMain::CommitMeaningEdit() {
  QTableWidget* grid = Panes->sgrZnaczenia;
  const auto* cells = dynamic_cast<const TMeaningCellDelegate*>(grid->itemDelegate());
  if (!GridEditing || (cells != nullptr && cells->EditorOpen())) return;
  // Cleared before the job is called, so that cell changes made by a refresh do not come back in
  // here as a second commit.
  GridEditing = false;
  const QTableWidgetItem* cell = grid->item(GridEditRow, GridEditCol);
  const std::u16string text = cell != nullptr ? cell->text().toStdU16String() : std::u16string();
  TTranslatorThread* job = GridJob(*this);
  if (text.empty() || text == GridEditOldText || job == nullptr) return;
  // Row 0 is the word itself, so meanings count from row 1: text equal to that in row 3 chooses
  // translation 2. The edited row is passed over because it already holds the new text and would
  // match itself.
  for (int row = 1; row < grid->rowCount(); ++row) {
    const QTableWidgetItem* other = grid->item(row, GridEditCol);
    if (row == GridEditRow || other == nullptr || other->text().toStdU16String() != text) continue;
    job->ChooseTranslation(GridEditCol, row - 1);
    job->RefreshSentence(false);
    return;
  }
  // The thread takes the text as target text.
  job->SetOwnTranslation(GridEditCol, WideToAnsiLang(text, TargetLang));
  job->RefreshSentence(true);
}

}  // namespace zendra
