// The main window's watch over every event of the program: the left button
// press of the dictionary pane's click mode, the double-click tracking of a
// translated sentence or word across the panes; beside it the global hot
// key, the look-up in the dictionary window, the hints over the source pane
// and the activation of the program.
//
// The hot key's presses come from the settings' hot-key layer and the
// user-dictionary messages from the start-up's one broadcast subscriber, not
// through the event queue.
#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTextCursor>
#include <QTextEdit>
#include <QToolTip>

#include "configuration/settings.h"
#include "foundation/code_pages.h"
#include "foundation/product_identity.h"
#include "foundation/rich/rich_edit.h"
#include "foundation/ui/control_placement.h"
#include "foundation/ui/foreign_selection.h"
#include "foundation/wide_text.h"
#include "translator/dictionary_form.h"
#include "translator/dictionary_options_dialog.h"
#include "translator/flag_scope.h"
#include "translator/lemma_slots.h"
#include "translator/main_form.h"
#include "translator/options/options_dialog.h"
#include "translator/working_modes.h"

namespace zendra {

namespace {

// Hands the application's events to AppEventsMessage while the window lives.
class TAppEvents final : public QObject {
 public:
  // Being a child of the window, the watch is destroyed with it, and Qt then drops the filter from
  // the application.
  explicit TAppEvents(TfrmMain& Window) : QObject(&Window), w_(Window) {
    // A filter on the application object sees an event before the receiving object and its own
    // filters do.
    qApp->installEventFilter(this);
  }
  // A result of true ends the event here, and the widget it was meant for does not get it.
  bool eventFilter(QObject* Watched, QEvent* Event) override {
    return w_.AppEventsMessage(Watched, Event);
  }

 private:
  TfrmMain& w_;
};

// The mouse moves over redTop's text.
class TSourceMouseWatch final : public QObject {
 public:
  TSourceMouseWatch(TfrmMain& Window, QWidget* Viewport) : QObject(Viewport), w_(Window) {
    // Without mouse tracking Qt reports moves only while a button is held down, and no hint would
    // appear on plain hovering.
    Viewport->setMouseTracking(true);
    Viewport->installEventFilter(this);
  }
  bool eventFilter(QObject*, QEvent* Event) override {
    if (Event->type() == QEvent::MouseMove) {
      // The position is relative to the viewport, not to redTop; ShowHoverHint converts it before
      // placing the hint.
      const QPoint point = static_cast<QMouseEvent*>(Event)->position().toPoint();
      w_.redTopMouseMove(point.x(), point.y());
    }
    // The move is only observed. The editor still needs it, for instance to extend a selection by
    // dragging.
    return false;
  }

 private:
  TfrmMain& w_;
};

// The cast is unchecked, so call this only for mouse events, as the two cases of AppEventsMessage
// do.
bool IsLeftButton(const QEvent* Event) {
  return static_cast<const QMouseEvent*>(Event)->button() == Qt::LeftButton;
}

// Whether a range lies within 0..Length.
bool WithinText(int Start, int End, int Length) {
  // Length itself is allowed, because a range may end right behind the last character: in a text
  // of 10, 4..10 passes and 4..11 does not.
  return Start >= 0 && Start <= Length && End >= 0 && End <= Length;
}

// The first setPosition sets the anchor and the second moves only the caret, which ends behind the
// range. QTextCursor refuses positions outside the text, so callers check the range with
// WithinText beforehand.
void SelectRange(QTextEdit* Pane, int Start, int Length) {
  QTextCursor cursor(Pane->document());
  cursor.setPosition(Start);
  cursor.setPosition(Start + Length, QTextCursor::KeepAnchor);
  Pane->setTextCursor(cursor);
}

}  // namespace

void TfrmMain::ConnectMessageHook() {
  ConnectLemmaGuesses(Slots);
  eventWatches_ = {new TAppEvents(*this), new TSourceMouseWatch(*this, redTop->viewport())};
  connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState State) {
    if (State == Qt::ApplicationActive) AppEventsActivate();
  });
}

// Returns whether the event is used up. Testing for widgets also drops the copy of the same input
// that Qt first sends to the native window object, so one click is not counted twice.
bool TfrmMain::AppEventsMessage(QObject* Watched, QEvent* Event) {
  // A press a widget ignores is offered again to each of its parents; only
  // the event that came from the desktop counts.
  if (!Watched->isWidgetType() || !Event->spontaneous()) return false;
  bool handled = false;
  switch (Event->type()) {
    case QEvent::MouseButtonPress:
      if (IsLeftButton(Event) && Slots.HandleMouseDown) Slots.HandleMouseDown(handled);
      break;
    case QEvent::MouseButtonDblClick:
      if (!IsLeftButton(Event)) break;
      // Sentence tracking wins when both settings are on; words are tracked only while it is off.
      if (Settings().SledzZdania) {
        TrackSentence(handled);
      } else if (Settings().SledzSlowa) {
        TrackWord(handled);
      }
      break;
    case QEvent::KeyPress:
      if (static_cast<const QKeyEvent*>(Event)->key() == Qt::Key_F1) {
        bool callHelp = false;
        handled = AppEventsHelp(kHelpContextCommand, 0, callHelp);
      }
      break;
    default:
      break;
  }
  return handled;
}

// Takes the segment at the caret of the focused pane, finds the segment with the same index in the
// other pane's tracker and selects both. Handled stays false on every early return, so the editor
// then does its usual double-click selection.
void TfrmMain::TrackSentence(bool& Handled) {
  QWidget* focused = QApplication::focusWidget();
  if (Translating || !Settings().SledzZdania || (focused != redTop && focused != redBottom)) return;
  // 1. A pane without the focus shows its selection already.
  // 2, 3.
  const bool fromTop = focused == redTop;
  QTextEdit* pane = fromTop ? redTop : redBottom;
  // The application filter runs before the editor sees the double click, so the caret is still
  // where the earlier press put it.
  const TSledzZdanie here = (fromTop ? SourceTracker : TargetTracker)
                                .FindSegmentAt(pane->textCursor().selectionStart());
  const TSledzZdanie there = (fromTop ? TargetTracker : SourceTracker).GetSegment(here.Index);
  const TSledzZdanie& source = fromTop ? here : there;
  const TSledzZdanie& target = fromTop ? there : here;
  const int sourceLength = PaneLength(*redTop->document());
  const int targetLength = PaneLength(*redBottom->document());
  // Both ranges are checked before anything is selected, so a tracker that no longer fits its text
  // cannot leave just one pane marked.
  if (!WithinText(source.Start, source.End, sourceLength) ||
      !WithinText(target.Start, target.End, targetLength))
    return;
  // 4, 5.
  TFlagScope tracking(TrackingSelection);
  Handled = true;
  TrackedSourceSegment = source.Index;
  TrackedTargetSegment = target.Index;
  // Kept in a local, so the focus changes below cannot alter which pane gets the focus back at the
  // end.
  QTextEdit* active = ActiveEditor;
  redTop->setFocus();
  SelectRange(redTop, source.Start, source.End - source.Start);
  redBottom->setFocus();
  SelectRange(redBottom, target.Start, target.End - target.Start);
  active->setFocus();
  redActivate(active);
}

// Pairs words by segment index and by word number within the segment. Unlike TrackSentence it
// leaves TrackedSourceSegment and TrackedTargetSegment as they were.
void TfrmMain::TrackWord(bool& Handled) {
  QWidget* focused = QApplication::focusWidget();
  if (Translating || !Settings().SledzSlowa || (focused != redTop && focused != redBottom)) return;
  // 2.
  const bool fromTop = focused == redTop;
  QTextEdit* pane = fromTop ? redTop : redBottom;
  const TSledzOkno& own = fromTop ? SourceTracker : TargetTracker;
  const TSledzOkno& other = fromTop ? TargetTracker : SourceTracker;
  const int caret = pane->textCursor().selectionStart();
  const TSledzZdanie hereSegment = own.FindSegmentAt(caret);
  const TSledzSlowo hereWord = own.FindWordAt(caret);
  const TSledzZdanie thereSegment = other.GetSegment(hereSegment.Index);
  const TSledzSlowo thereWord = other.GetSegmentWord(hereSegment.Index, hereWord.Number);
  // 3.
  const bool sourceHere = fromTop;
  const TSledzZdanie& sourceSegment = sourceHere ? hereSegment : thereSegment;
  const TSledzZdanie& targetSegment = sourceHere ? thereSegment : hereSegment;
  const TSledzSlowo& sourceWord = sourceHere ? hereWord : thereWord;
  const TSledzSlowo& targetWord = sourceHere ? thereWord : hereWord;
  const int sourceLength = PaneLength(*redTop->document());
  const int targetLength = PaneLength(*redBottom->document());
  // Word offsets count from the start of their segment, so they are tested alone and again after
  // adding it. The first test catches what the sum would hide: segment start 40 with word start -5
  // gives 35, a valid position but outside the segment.
  if (sourceSegment.Start < 0 || targetSegment.Start < 0 ||
      !WithinText(sourceWord.Start, sourceWord.End, sourceLength) ||
      !WithinText(targetWord.Start, targetWord.End, targetLength) ||
      !WithinText(sourceSegment.Start + sourceWord.Start, sourceSegment.Start + sourceWord.End,
                  sourceLength) ||
      !WithinText(targetSegment.Start + targetWord.Start, targetSegment.Start + targetWord.End,
                  targetLength))
    return;
  // 4. A word is no translated pair: nothing to retranslate or archive.
  TFlagScope tracking(TrackingWordSelection);
  Handled = true;
  QTextEdit* active = ActiveEditor;
  // With a segment at 40 and a word at 5..9 this selects 4 characters from position 45.
  SelectRange(redTop, sourceSegment.Start + sourceWord.Start, sourceWord.End - sourceWord.Start);
  SelectRange(redBottom, targetSegment.Start + targetWord.Start, targetWord.End - targetWord.Start);
  active->setFocus();
  redActivate(active);
}

// The selection is copied from the program in front before any window of this one is activated,
// since activation would take the focus away from it. Everything that can stop the command without
// asking the user is tested before a window is raised.
void TfrmMain::HotKeyPressed() {
  TTransUstawienia& settings = Settings();
  // 1. The combination pressed while a new one is chosen is only shown.
  const bool active = DocumentSlots.ApplicationActive
                          ? DocumentSlots.ApplicationActive()
                          : QGuiApplication::applicationState() == Qt::ApplicationActive;
  if (active && frmOpcjeTrans && QApplication::focusWidget() == frmOpcjeTrans->edtHotKey) {
    frmOpcjeTrans->ShowHotKeyText();
    return;
  }
  // 2.
  if (active && frmOpcjeSlZew && QApplication::focusWidget() == frmOpcjeSlZew->edtHotKey) {
    frmOpcjeSlZew->ShowHotKeyText();
    return;
  }
  // 3.
  if (!settings.HotKeyWlaczony) return;
  // 4.
  std::u16string copied;
  // A slot that is set replaces the real copying from the foreign window.
  if (Slots.CopyForeignSelection) {
    copied = Slots.CopyForeignSelection();
  } else {
    zendra::CopyForeignSelection(copied);
  }
  const std::u16string text = TrimSpacesW(copied);
  // 5.
  const bool lookUp = !IsTranslatorMode(WorkingMode) || settings.HotKeySlownik;
  // Outside the translator modes the text is looked up regardless of HotKeySlownik. Inside them,
  // with HotKeySlownik off, HotKeyTlumacz must be on and no translation running. A selection of
  // blanks only is empty after trimming and ends here.
  if (text.empty() || !(lookUp || (settings.HotKeyTlumacz && !Translating))) return;
  // 6.
  if (settings.HotKeyAktywujOkno) {
    QWidget* front = IsTranslatorMode(WorkingMode) ? static_cast<QWidget*>(this)
                                                   : static_cast<QWidget*>(frmSlownikZew.data());
    if (front != nullptr) {
      // Raising and activating do not restore a minimized window, so it is brought back to normal
      // size first.
      if (front->isMinimized()) front->showNormal();
      front->show();
      front->raise();
      front->activateWindow();
    }
  }
  // 7.
  if (lookUp) {
    if (frmSlownikZew) frmSlownikZew->show();
    LookUpInDictionaryWindow(text, settings.GetInputTextFormat());
    return;
  }
  // 8.
  if (settings.HotKeyTlumaczWyczysc) {
    // If the question is answered with a refusal, nothing is cleared and the copied text is not
    // inserted.
    if (!AskSaveDocument(-1)) return;
    NewDocument(-1);
  }
  // A cursor of its own inserts at the end, so a selection the user has in the pane is not
  // overwritten. Without HotKeyTlumaczWyczysc the text follows directly on what is there.
  QTextCursor end(redTop->document());
  end.movePosition(QTextCursor::End);
  end.insertText(QString::fromStdU16String(text));
  redTop->setTextCursor(end);
  if (settings.HotKeyTlumaczOdRazu) actTlumaczExecute();
}

// Cuts the text down to one entry. Its only caller here passes trimmed text, so the first blank
// always has a word before it.
void TfrmMain::LookUpInDictionaryWindow(const std::u16string& Text, int /*InputFormat*/) {
  TfrmSlownikZew* dictionary = frmSlownikZew.data();
  if (dictionary == nullptr) return;
  // 1. English and Polish have no script form to convert from.
  std::string text = WideToAnsiLang(Text, SourceLang);
  // 2.
  if (const std::size_t blank = text.find(' '); blank != std::string::npos) {
    const int phrase = Slots.FindLongestPhrase ? Slots.FindLongestPhrase(text) : 0;
    // For "take off now" a phrase length of 8 leaves "take off", and 0 leaves "take", the part
    // before the first blank. The limit to the text's size matters because resize would pad a
    // longer length with zero bytes.
    text.resize(phrase > 0 ? std::min(static_cast<std::size_t>(phrase), text.size()) : blank);
  }
  // 3. The window searches its own edit of the mode.
  dictionary->LookUpWord(text);
}

void TfrmMain::redTopMouseMove(int X, int Y) { ShowHoverHint(X, Y); }

void TfrmMain::ShowHoverHint(int X, int Y) {
  // 1.
  if (!Settings().OdmianaWHincie) {
    // Tested first so that mouse moves with hints turned off do not set the property again each
    // time.
    if (!redTop->toolTip().isEmpty()) redTop->setToolTip({});
    return;
  }
  // 2, 3.
  if (Translating || Closing || IsSamePoint(HoverInfo, X, Y)) return;
  QToolTip::hideText();
  // Stored before the look-up, so another event at the same point stops at the IsSamePoint test
  // even when no word or hint was found.
  HoverInfo.X = X;
  HoverInfo.Y = Y;
  // 4, 5.
  int start = 0;
  int length = 0;
  std::string word;
  WordAtPoint(redTop, X, Y, false, SourceLang, start, length, word);
  if (word.empty()) {
    HoverInfo.Text.clear();
    // The stored start is one lower than the one WordAtPoint reports, here and below: 5 is kept as
    // 4, and 0 as -1.
    HoverInfo.Start = start - 1;
    HoverInfo.Length = length;
    return;
  }
  // 6.
  std::string hint;
  if (frmSlownikZew) frmSlownikZew->LookupShortTranslation(word, 1, hint);
  if (hint.empty()) return;
  HoverInfo.Text = AnsiToWideLang(word, SourceLang);
  HoverInfo.Start = start - 1;
  HoverInfo.Length = length;
  // The hint mixes both languages; engine text is in the Polish code page.
  const QPoint at = redTop->viewport()->mapTo(redTop, QPoint(X, Y));
  // Takes the point in redTop's coordinates, which differ from the viewport's by the frame and
  // margins around the text.
  ShowHintTextAt(redTop, at.x(), at.y(),
                 QString::fromStdU16String(AnsiToWideLang(hint, kLangPolish)));
}

// Called when the application becomes active. If the dictionary window is the one in front, its
// search text is selected whole, so the next word typed replaces it.
void TfrmMain::AppEventsActivate() {
  TfrmSlownikZew* dictionary = frmSlownikZew.data();
  if (dictionary != nullptr && QApplication::activeWindow() == dictionary &&
      dictionary->SearchEdit != nullptr)
    dictionary->SearchEdit->selectAll();
}

}  // namespace zendra
