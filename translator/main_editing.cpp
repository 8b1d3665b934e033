// The main window's side of the find and replace dialogs, the letter-case
// change and the sentence selection. Every command acts on ActiveEditor.
#include "translator/main_editing.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QPrinter>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>
#include <string>
#include <utility>

#include "configuration/settings.h"
#include "foundation/code_pages.h"
#include "foundation/rich/rich_edit.h"
#include "foundation/tokens.h"
#include "foundation/ui/dialog_owner.h"
#include "foundation/ui_texts.h"
#include "foundation/wide_text.h"
#include "translator/find_replace_dialogs.h"
#include "translator/main_form.h"

namespace zendra {

namespace {

// The side number used all through this code is 0 for redTop and 1 for redBottom, and the
// interface texts below are looked up in the current interface language each time they are shown.
constexpr int kCentred = 2;
// Both of these texts take one argument: the searched text here, the number of replacements below.
constexpr int kNotFound = 107;
constexpr int kReplacementsMade = 108;

// Each message of the find and replace commands goes through the settings object's Ask with only
// an OK choice, so the answer carries nothing and is dropped.
void Inform(const std::u16string& Text) { Settings().Ask(Text, kAskOk, kCentred); }

// Interface text Id with one argument; the bare text when it does not fit.
std::u16string UiTextWith(int Id, const TFormatArg& Argument) {
  const TTransUstawienia& settings = Settings();
  const std::u16string text = GetUiTextW(settings.JezykInterfejsu, Id);
  try {
    return FormatWideLang(text, {Argument}, settings.JezykInterfejsu);
  } catch (const EFormatError&) {
    // A text whose placeholder does not suit the argument makes the formatting throw. The raw text
    // is returned then, so the user still gets a message and the command runs on to its own
    // clean-up.
    return text;
  }
}

void ReportNotFound(const std::u16string& Text) { Inform(UiTextWith(kNotFound, Text)); }

std::u16string SearchText(const TSearchDialog& Dialog) {
  return Dialog.edtZnajdz->text().toStdU16String();
}

// Selects [From, To), counted from 0. The anchor goes to From and the caret to To, so the
// selection ends at the caret. textCursor() hands out a copy, so nothing changes in the pane until
// setTextCursor puts it back.
void Select(QTextEdit* Pane, int From, int To) {
  QTextCursor c = Pane->textCursor();
  c.setPosition(From);
  c.setPosition(To, QTextCursor::KeepAnchor);
  Pane->setTextCursor(c);
}

// Qt counts positions from 0 and ReadEditRangeW from 1, hence the + 1. A selection of positions 4
// to 7 is read as three characters from character 5.
std::u16string SelectedText(const QTextEdit* Pane) {
  const QTextCursor c = Pane->textCursor();
  return ReadEditRangeW(Pane, c.selectionStart() + 1, c.selectionEnd() - c.selectionStart(), false);
}

// The selection replaced by Text, the caret behind it.
void ReplaceSelection(QTextEdit* Pane, const std::u16string& Text) {
  // The insertion works on a copy of the pane's cursor. Setting it back is what moves the visible
  // caret behind the new text, and the replace-all relies on that to go forward.
  QTextCursor c = Pane->textCursor();
  InsertPaneText(c, QString::fromStdU16String(Text));
  Pane->setTextCursor(c);
}

// The characters of From..From + Changed.size() that differ from Changed
// replaced one by one, each keeping its own format.
void RewriteCharacters(QTextEdit* Pane, int From, const std::u16string& Old,
                       const std::u16string& Changed) {
  // A cursor of its own leaves the pane's selection to the caller. The edit block joins the single
  // replacements into one undo step.
  QTextCursor c(Pane->document());
  c.beginEditBlock();
  // One UTF-16 unit replaces one, so the text keeps its length and From + i stays right after each
  // replacement. The shorter of the two texts bounds the loop.
  for (std::size_t i = 0; i < Changed.size() && i < Old.size(); ++i) {
    if (Changed[i] == Old[i]) continue;
    const int at = From + static_cast<int>(i);
    c.setPosition(at);
    // With the anchor at the character and the caret just behind it, charFormat() gives the format
    // of that very character, since Qt reports the one before the caret.
    c.setPosition(at + 1, QTextCursor::KeepAnchor);
    const QTextCharFormat format = c.charFormat();
    c.insertText(QString(QChar(Changed[i])), format);
  }
  c.endEditBlock();
}

// An empty text counts as blank too, so the sentence extension passes over empty paragraphs. Tabs
// do not count as blanks.
bool OnlyBlanks(std::string_view Text) { return Text.find_first_not_of(' ') == std::string_view::npos; }

}  // namespace

// Defined here and not in the header, because the header only declares QPrinter and destroying the
// unique_ptr to it needs the complete type.
TEditingState::TEditingState() = default;
TEditingState::~TEditingState() = default;

// The numbers are those of the case menu: 0 all upper, 1 first letter upper, 2 all lower, 3 every
// word upper. A single word such as "Hello" looks the same in cases 1 and 3, so from there the
// cycle goes straight to 0 instead of making a change nobody could see.
TLetterCase AutoLetterCase(std::u16string_view Selected) {
  switch (GetLetterCaseW(Selected)) {
    case 0:
      return 2;
    case 2:
      return 1;
    case 1:
      return ApplyLetterCaseW(Selected, 3, true) != Selected ? 3 : 0;
    case 3:
      return 0;
    default:
      return 2;
  }
}

void TfrmMain::ConnectEditingCommands() {
  using TCommand = void (TfrmMain::*)();
  static constexpr struct {
    const char* Name;
    TCommand Handler;
    QKeyCombination Key;
  } kCommands[] = {
      {"actSzukaj", &TfrmMain::actSzukajExecute, Qt::CTRL | Qt::Key_F},
      {"actZamien", &TfrmMain::actZamienExecute, Qt::CTRL | Qt::Key_H},
      {"actZaznaczZdanie", &TfrmMain::actZaznaczZdanieExecute, {}},
      {"actRozszerzZaznaczenie", &TfrmMain::actRozszerzZaznaczenieExecute, {}},
      {"actTlumaczBiezaceZdanie", &TfrmMain::actTlumaczBiezaceZdanieExecute, {}},
  };
  // A row without a key holds a default QKeyCombination and is left without a call to setShortcut.
  // The lambda copies the member pointer and calls it on this window.
  for (const auto& row : kCommands) {
    QAction* action = OfferCommand(row.Name);
    if (row.Key != QKeyCombination()) action->setShortcut(row.Key);
    connect(action, &QAction::triggered, this, [this, handler = row.Handler] { (this->*handler)(); });
  }

  // The letter cases: Auto chooses from the selection's present case.
  static constexpr struct {
    const char* Name;
    TLetterCase Case;
    bool Auto;
  } kCases[] = {
      {"actZmienWielkoscDuze", 0, false},      {"actZmienWielkoscMale", 2, false},
      {"actZmienWielkoscZdanie", 1, false},    {"actZmienWielkoscKapitalizuj", 3, false},
      {"actZmienWielkoscZamien", 5, false},    {"actZmienWielkoscAuto", 0, true},
  };
  // The case is captured by value for each row. In the Auto row the 0 has no effect, because
  // ChangeLetterCase replaces it with the case it works out from the selection.
  for (const auto& row : kCases) {
    QAction* action = OfferCommand(row.Name);
    connect(action, &QAction::triggered, this,
            [this, letterCase = row.Case, automatic = row.Auto] {
              ChangeLetterCase(letterCase, automatic);
            });
  }
  Component<QAction>("actZmienWielkoscAuto")->setShortcut(Qt::SHIFT | Qt::Key_F3);
  // A submenu is shown and enabled through the action that stands for it in its parent menu, not
  // through the QMenu itself.
  QAction* cases = Component<QMenu>("mniZmienWielkosc")->menuAction();
  cases->setVisible(true);
  cases->setEnabled(true);

  // These slots are how other parts of the window reach the dialogs. Each looks at the dialog
  // pointers when it is called, not now, so the slots can be filled before the dialogs exist.
  Slots.CloseFindDialogs = [] {
    if (frmZnajdz) frmZnajdz->close();
    if (frmZamien) frmZamien->close();
  };
  DocumentSlots.SetFindDialogsSide = [](int Side) {
    if (frmZnajdz) frmZnajdz->SetSide(Side);
    if (frmZamien) frmZamien->SetSide(Side);
  };
  // ShowWordAtCaret calls this slot in place of its own word search while TrackingSelection is
  // set.
  DocumentSlots.ShowTrackedEntry = [this] { ShowDictionaryEntryInPane(); };
  ConnectFileCommands();
}

// Joins the dialogs' callbacks to the window. A dialog that does not exist yet is passed over, so
// this has to run once the dialogs are made, or their buttons reach no handler here.
void TfrmMain::HookFindDialogs() {
  if (frmZnajdz) {
    frmZnajdz->OnFind = [this](TfrmZnajdz& Dialog, int Kind) { FindCallback(Dialog, Kind); };
  }
  if (frmZamien) {
    frmZamien->OnReplace = [this](TfrmZamien& Dialog, int Kind) { ReplaceCallback(Dialog, Kind); };
    frmZamien->OnClose = [this] { dlgEdycjaZamienClose(); };
  }
}

// --- Opening the dialogs ---

namespace {

// A dialog already on screen stays where the user put it; a hidden one is centred on the window.
// For a window at (100, 100) of 800 by 600 and a dialog of 300 by 200, the centres are (499, 399)
// and (149, 99), so the dialog moves to (350, 300). The last call passes a pointer and so picks
// the other overload, not this one again.
void ShowOver(TSearchDialog& Dialog, QWidget& Window, int Side) {
  Dialog.SetSide(Side);
  if (!Dialog.isVisible()) Dialog.move(Window.geometry().center() - Dialog.rect().center());
  ShowOver(Dialog, &Window);
}

}  // namespace

void TfrmMain::actSzukajExecute() {
  if (Slots.CloseSentenceView) Slots.CloseSentenceView();
  // While a replacement is busy the find dialog does not open, since opening it would close the
  // replace dialog and so end the run.
  if (!frmZnajdz || (frmZamien && frmZamien->Busy)) return;
  // The two dialogs take each other's place and hand over the search text. An open replace dialog
  // comes before the selection as its source; with neither, the find dialog keeps its last text.
  if (frmZamien && frmZamien->isVisible()) {
    frmZnajdz->edtZnajdz->setText(frmZamien->edtZnajdz->text());
    frmZamien->close();
  } else if (ActiveEditor->textCursor().hasSelection()) {
    frmZnajdz->edtZnajdz->setText(QString::fromStdU16String(SelectedText(ActiveEditor)));
  }
  ShowOver(*frmZnajdz, *this, ActiveEditor == redBottom ? 1 : 0);
}

void TfrmMain::actZamienExecute() {
  if (Slots.CloseSentenceView) Slots.CloseSentenceView();
  if (!frmZamien) return;
  // The same exchange the other way round: the text is copied out before the find dialog closes,
  // and only without that dialog does the selection fill the field.
  if (frmZnajdz && frmZnajdz->isVisible()) {
    frmZamien->edtZnajdz->setText(frmZnajdz->edtZnajdz->text());
    frmZnajdz->close();
  } else if (ActiveEditor->textCursor().hasSelection()) {
    frmZamien->edtZnajdz->setText(QString::fromStdU16String(SelectedText(ActiveEditor)));
  }
  ShowOver(*frmZamien, *this, ActiveEditor == redBottom ? 1 : 0);
}

// --- Find ---

void TfrmMain::FindCallback(TfrmZnajdz& Dialog, int Kind) {
  if (Kind == kFindStop) {
    FindStopped = true;
    return;
  }
  // The search starts at the start of the selection, so the caret first moves to its end. With a
  // hit selected at 5 to 8, the next search begins at 8 and does not find the same hit again.
  QTextCursor c = ActiveEditor->textCursor();
  c.setPosition(c.selectionEnd());
  ActiveEditor->setTextCursor(c);
  const std::u16string text = SearchText(Dialog);
  if (!FindInEditor(text, Dialog.chbTylkoCaleWyrazy->isChecked(),
                    Dialog.chbUwzgledniajWielkoscLiter->isChecked()))
    ReportNotFound(text);
  Dialog.SetBusy(false);
}

bool TfrmMain::FindInEditor(const std::u16string& Text, bool WholeWord, bool MatchCase) {
  if (FindStopped) return false;
  QTextEdit* pane = ActiveEditor;
  QTextCursor c = pane->textCursor();
  // Searches the active pane from the start of its selection to the end of the text, without
  // wrapping round. A selected match is therefore found again, which the single replace needs;
  // callers that want the next match first move the caret behind the selection.
  const int from = c.selectionStart();
  c.setPosition(from);
  pane->setTextCursor(c);
  // The search text is converted to the code page of the pane's side, because FindEditText is
  // given bytes together with their language.
  const TLangIndex lang = Settings().LanguageOfSide(pane == redBottom ? 1 : 0);
  const int options = (WholeWord ? kFindWholeWord : 0) | (MatchCase ? kFindMatchCase : 0);
  const int length = PaneLength(*pane->document());
  const int hit = FindEditText(pane, WideToAnsiLang(Text, lang), lang, from, length - from, options);
  // A hit is a position counted from 0, and a negative value means none. The length comes from the
  // wide text, since the pane counts in UTF-16 units. Without a hit the caret stays where the
  // search began, with no selection.
  if (hit >= 0) Select(pane, hit, hit + static_cast<int>(Text.size()));
  FindStopped = false;
  return hit >= 0;
}

// --- Replace ---

void TfrmMain::ReplaceCallback(TfrmZamien& Dialog, int Kind) {
  const std::u16string text = SearchText(Dialog);
  const bool wholeWord = Dialog.chbTylkoCaleWyrazy->isChecked();
  const bool matchCase = Dialog.chbUwzgledniajWielkoscLiter->isChecked();
  switch (Kind) {
    case kFindStop:
      ReplaceStopped = true;
      return;
    case kFindNext: {
      QTextCursor c = ActiveEditor->textCursor();
      // As in FindCallback, the caret goes behind the present hit first, so that this button moves
      // on through the text.
      c.setPosition(c.selectionEnd());
      ActiveEditor->setTextCursor(c);
      if (!FindInEditor(text, wholeWord, matchCase)) ReportNotFound(text);
      return;
    }
    default:
      // Cleared before each new replacement, or a stop left from before would make ReplaceInEditor
      // return at once.
      ReplaceStopped = false;
      ReplaceInEditor(text, Dialog.edtZamien->text().toStdU16String(), wholeWord, matchCase,
                      Kind == kReplaceAll);
  }
}

bool TfrmMain::ReplaceInEditor(const std::u16string& FindText, const std::u16string& ReplaceText,
                               bool WholeWord, bool MatchCase, bool All) {
  if (ReplaceStopped) return false;
  QTextEdit* pane = ActiveEditor;
  if (All) {
    // editing_ has room for one run only, so a second replace-all is refused until
    // FinishReplaceAll has set ReplacePane to null.
    if (editing_.ReplacePane) return false;
    TEditingState& run = editing_;
    run.ReplacePane = pane;
    run.FindText = FindText;
    run.ReplaceText = ReplaceText;
    run.WholeWord = WholeWord;
    run.MatchCase = MatchCase;
    // The run covers the text from here to the end; what lies before the caret or selection is
    // left alone.
    run.Start = pane->textCursor().selectionStart();
    run.Count = 0;
    if (frmZamien) {
      frmZamien->SetProgressMin(0);
      frmZamien->SetProgressPosition(0);
      // The bar counts characters from Start: with 1000 characters and the caret at 200 its
      // maximum is 800. The lower bound of 1 keeps the range from being empty when the caret is at
      // the end.
      frmZamien->SetProgressMax(std::max(PaneLength(*pane->document()) - run.Start, 1));
    }
    // Paired with the call in FinishReplaceAll that passes false, so each started run has to end
    // there.
    SetEditUpdating(pane, true);
    // The first step runs at once. A run with fewer matches than one batch is finished, its
    // message included, before this returns; true only means that it was started.
    ReplaceAllStep();
    return true;
  }

  const QTextCursor c = pane->textCursor();
  // A selection equal to the replacement is taken for the one the last press made, and is stepped
  // over. When "a" is replaced by "aa", the search would otherwise find the "a" inside the new
  // "aa" and never get past it.
  if (c.hasSelection() && SelectedText(pane) == ReplaceText) {
    QTextCursor behind = c;
    behind.setPosition(c.selectionEnd());
    pane->setTextCursor(behind);
  }
  const bool found = FindInEditor(FindText, WholeWord, MatchCase);
  if (found) {
    // Read before the replacement, which moves the caret behind the new text.
    const int at = pane->textCursor().selectionStart();
    ReplaceSelection(pane, ReplaceText);
    // The replacement stays selected, so the next press goes on behind it.
    Select(pane, at, at + static_cast<int>(ReplaceText.size()));
  } else {
    ReportNotFound(FindText);
  }
  ReplaceStopped = false;
  if (frmZamien) frmZamien->SetBusy(false);
  return found;
}

// One step of a replace-all: up to kReplaceAllBatch replacements, then the
// next step is queued behind the events that came meanwhile (the stop
// button's among them).
void TfrmMain::ReplaceAllStep() {
  TEditingState& run = editing_;
  QTextEdit* pane = run.ReplacePane;
  // ReplacePane is a QPointer, so it also reads as null once the pane has been destroyed. A queued
  // step then has nothing to work on.
  if (pane == nullptr) return;
  // A closed dialog is no longer busy: its run ends as a stopped one.
  const bool dialogGone = !frmZamien || !frmZamien->Busy;
  // FindInEditor works on ActiveEditor, and the user may have clicked into the other pane since
  // the last step. The run's own pane is put in for the length of this step and the user's is put
  // back after the loop.
  QTextEdit* previous = std::exchange(ActiveEditor, pane);
  bool more = !ReplaceStopped && !dialogGone;
  for (int i = 0; more && i < kReplaceAllBatch; ++i) {
    if (!FindInEditor(run.FindText, run.WholeWord, run.MatchCase)) {
      more = false;
      break;
    }
    // The caret ends behind the inserted text and the next search starts there, so a replacement
    // that contains the search text is not searched again.
    ReplaceSelection(pane, run.ReplaceText);
    ++run.Count;
    if (frmZamien) frmZamien->SetProgressPosition(pane->textCursor().position() - run.Start);
    more = !ReplaceStopped;
  }
  ActiveEditor = previous;
  if (more) {
    // A zero timer lets waiting events, such as clicks and repaints, be handled before the next
    // batch. A run with exactly 64 matches needs one more step, which finds nothing and ends it.
    QTimer::singleShot(0, this, [this] { ReplaceAllStep(); });
  } else {
    FinishReplaceAll();
  }
}

void TfrmMain::FinishReplaceAll() {
  TEditingState& run = editing_;
  // The common end of a run, whether it reached the end of the text, was stopped or lost its
  // dialog.
  if (QTextEdit* pane = run.ReplacePane) SetEditUpdating(pane, false);
  run.ReplacePane = nullptr;
  // Replacements of another length shift the caret against the maximum set at the start, so the
  // bar is put to its end here.
  if (frmZamien) frmZamien->SetProgressPosition(frmZamien->GetProgressMax());
  // A run that was stopped after some replacements still reports how many it made.
  if (run.Count > 0) {
    Inform(UiTextWith(kReplacementsMade, static_cast<std::int64_t>(run.Count)));
  } else {
    ReportNotFound(run.FindText);
  }
  // Put back for the next command, which ReplaceInEditor would refuse while the flag is set.
  ReplaceStopped = false;
  if (frmZamien) frmZamien->SetBusy(false);
}

void TfrmMain::dlgEdycjaZamienClose() { ReplaceStopped = false; }

// --- Letter case ---

void TfrmMain::ChangeLetterCase(TLetterCase Case, bool Auto) {
  QTextEdit* pane = ActiveEditor;
  const QTextCursor c = pane->textCursor();
  if (!c.hasSelection()) return;
  const int start = c.selectionStart();
  // Kept from before the change and used again afterwards: characters are replaced one for one, so
  // the same range selects the changed text. That lets the automatic change be pressed repeatedly.
  const int length = c.selectionEnd() - start;
  const std::u16string text = SelectedText(pane);
  if (Auto) Case = AutoLetterCase(text);
  RewriteCharacters(pane, start, text, ApplyLetterCaseW(text, Case, true));
  Select(pane, start, start + length);
}

// --- Sentences ---

void TfrmMain::actZaznaczZdanieExecute() {
  QTextEdit* pane = ActiveEditor;
  const int caret = pane->textCursor().position();
  // FindParagraphBounds counts from 1 and changes both arguments: start goes in as the character
  // behind the caret and comes back as the first character of its paragraph.
  int start = caret + 1;
  int stop = 0;
  FindParagraphBounds(pane, start, stop);
  const TLangIndex lang = Settings().LanguageOfSide(pane == redBottom ? 1 : 0);
  const std::string paragraph = ReadEditRange(pane, start, stop - start, false, lang, 0, 0);
  // GetSentenceAt counts from 1 within the paragraph; the sentence is
  // [from, to).
  int from = caret + 2 - start;
  int to = 0;
  GetSentenceAt(paragraph, from, to, true);
  // For a paragraph starting at character 101 and the caret at position 110, from goes in as 11.
  // If the sentence comes back as 6 to 20, positions 105 to 119 are selected: 1 is taken off for
  // each of the two counts that start at 1.
  Select(pane, start - 2 + from, start - 2 + to);
}

void TfrmMain::actRozszerzZaznaczenieExecute() {
  QTextEdit* pane = ActiveEditor;
  const QTextCursor c = pane->textCursor();
  if (!c.hasSelection()) {
    actZaznaczZdanieExecute();
    return;
  }
  const TLangIndex lang = Settings().LanguageOfSide(pane == redBottom ? 1 : 0);
  const int length = PaneLength(*pane->document());
  // 1-based, the character just behind the selection.
  int position = c.selectionEnd() + 1;
  int start = 0;
  int stop = 0;
  std::string paragraph;
  // Looks for the paragraph that holds the next sentence. When the selection already reaches the
  // end of its paragraph, or the paragraph is blank, the search goes on behind the paragraph
  // break.
  for (;;) {
    start = position;
    FindParagraphBounds(pane, start, stop);
    paragraph = ReadEditRange(pane, start, stop - start, false, lang, 0, 0);
    const bool goOn = position >= stop || OnlyBlanks(paragraph);
    // The last paragraph ends the loop even if it is blank, so the search cannot run past the
    // text.
    if (!goOn || stop > length) break;
    position = stop + 1;
  }
  int from = position - start + 1;
  int to = 0;
  GetSentenceAt(paragraph, from, to, false);
  // The start of the selection stays. std::max keeps its end from moving back when the sentence
  // found ends before it.
  Select(pane, c.selectionStart(), std::max(start - 2 + to, c.selectionEnd()));
}

void TfrmMain::actTlumaczBiezaceZdanieExecute() {
  // The sentence has to be selected first, since the next command runs on the pane as this one
  // leaves it.
  actZaznaczZdanieExecute();
  actTlumaczZaznaczenieExecute();
}

}  // namespace zendra
