// The sentence view: the translated text as a list of pairs, source on the
// left and translation on the right, each pair starting on the same line in
// both panes; and the two switches of the double-click tracking, which reads
// the same segment trackers.
//
// The view is a snapshot of the panes when it opened. Its layout is built
// from that snapshot whenever the panes' widths change, since the padding
// depends on how each text wraps.
#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QScrollBar>
#include <QSplitter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <QToolButton>
#include <algorithm>
#include <new>

#include "configuration/font.h"
#include "configuration/settings.h"
#include "configuration/ui/editor_fonts.h"
#include "configuration/ui/language_text.h"
#include "foundation/letter_case.h"
#include "foundation/product_identity.h"
#include "foundation/rich/rich_edit.h"
#include "translator/flag_scope.h"
#include "translator/main_form.h"
#include "translator/main_layout.h"
#include "translator/sentence_view_layout.h"
#include "translator/translation_panes.h"

namespace zendra {

namespace {

constexpr int kAllFontParts = kFontFace | kFontSize | kFontCharset | kFontStyle | kFontColour;
constexpr int kOutOfMemoryText = 128;
constexpr int kUnknownErrorText = 129;

// The keys and resizes of the view's widgets, to the window's handlers.
class TSentenceViewWatch final : public QObject {
 public:
  explicit TSentenceViewWatch(TfrmMain& Window) : QObject(&Window), w_(Window) {
    TTranslationPanes& p = *Window.Panes;
    for (QObject* o : {static_cast<QObject*>(p.redZdaniaLeft), static_cast<QObject*>(p.redZdaniaRight),
                       static_cast<QObject*>(p.pnlZdania), static_cast<QObject*>(p.pnlZdaniaLeft)})
      o->installEventFilter(this);
  }
  bool eventFilter(QObject* Watched, QEvent* Event) override {
    TTranslationPanes& p = *w_.Panes;
    if (Event->type() == QEvent::KeyPress) {
      const auto& key = *static_cast<QKeyEvent*>(Event);
      if (Watched == p.redZdaniaLeft) return w_.redZdaniaLeftKeyDown(key);
      if (Watched == p.redZdaniaRight) return w_.redZdaniaRightKeyDown(key);
    } else if (Event->type() == QEvent::Resize) {
      if (Watched == p.pnlZdania) w_.pnlZdaniaResize();
      if (Watched == p.pnlZdaniaLeft) w_.pnlZdaniaLeftResize();
    }
    return false;
  }

 private:
  TfrmMain& w_;
};

// The lines a block shows at the pane's present width.
int WrappedLines(QTextEdit* Pane, const QTextBlock& Block) {
  // Asking for the block's rectangle lays the document out that far.
  Pane->document()->documentLayout()->blockBoundingRect(Block);
  const QTextLayout* layout = Block.layout();
  return layout != nullptr ? std::max(layout->lineCount(), 1) : 1;
}

// The key goes on to its pane; Page Up and Page Down also to Other.
bool SentenceKey(TfrmMain& Window, QTextEdit* Other, const QKeyEvent& Key) {
  if (Key.key() != Qt::Key_PageUp && Key.key() != Qt::Key_PageDown) return true;
  if (!Window.KeyForwarding) {
    TFlagScope forwarding(Window.KeyForwarding);
    QKeyEvent copy(Key.type(), Key.key(), Key.modifiers(), Key.text());
    QApplication::sendEvent(Other, &copy);
  }
  return false;
}

// One tracking switch: On turned over; turned on, it turns Other off.
void ToggleTracking(TfrmMain& Window, bool& On, bool& Other) {
  On = !On;
  if (On) Other = false;
  const TTransUstawienia& settings = Settings();
  Window.Component<QAction>("actSledzZdania")->setChecked(settings.SledzZdania);
  Window.Component<QAction>("actSledzSlowa")->setChecked(settings.SledzSlowa);
}

}  // namespace

std::vector<TPairLines> SentenceViewPadding(std::span<const TPairLines> Lines) {
  std::vector<TPairLines> padding;
  padding.reserve(Lines.size());
  for (const TPairLines& pair : Lines) {
    const int longer = std::max(pair.Left, pair.Right);
    padding.push_back({longer - pair.Left + 1, longer - pair.Right + 1});
  }
  return padding;
}

void TfrmMain::ConnectSentenceView() {
  TTranslationPanes& p = *Panes;
  eventWatches_.push_back(new TSentenceViewWatch(*this));
  for (QTextEdit* pane : {p.redZdaniaLeft, p.redZdaniaRight}) pane->setEnabled(false);
  auto* close = Component<QToolButton>("btnZdaniaZamknij");
  close->setEnabled(false);
  connect(close, &QToolButton::clicked, this, [this] { btnZdaniaZamknijClick(); });
  connect(OfferCommand("actZdania"), &QAction::triggered, this, [this] { actZdaniaExecute(); });
  connect(OfferCommand("actSledzZdania"), &QAction::triggered, this,
          [this] { actSledzZdaniaExecute(); });
  connect(OfferCommand("actSledzSlowa"), &QAction::triggered, this,
          [this] { actSledzSlowaExecute(); });
  connect(p.splZdania, &QSplitter::splitterMoved, this, [this] { splZdaniaMoved(); });
  Slots.CloseSentenceView = [this] {
    if (Component<QAction>("actZdania")->isChecked()) actZdaniaExecute();
  };
}

bool TfrmMain::SentenceViewOpen() const { return !Panes->pnlZdania->isHidden(); }

void TfrmMain::actZdaniaExecute() {
  if (Translating) return;
  TTranslationPanes& p = *Panes;
  QAction* action = Component<QAction>("actZdania");
  auto* close = Component<QToolButton>("btnZdaniaZamknij");
  if (SentenceViewOpen()) {
    action->setChecked(false);
    close->setEnabled(false);
    SentencePairs.clear();
    for (QTextEdit* pane : {p.redZdaniaLeft, p.redZdaniaRight}) {
      pane->clear();
      pane->setEnabled(false);
    }
    redTop->setEnabled(true);
    redBottom->setEnabled(true);
    p.pnlZdania->hide();
    p.splSlownik->show();
    redTop->setFocus();
    redActivate(redTop);
    return;
  }
  action->setChecked(true);
  close->setEnabled(true);
  for (QTextEdit* pane : {p.redZdaniaLeft, p.redZdaniaRight}) pane->setEnabled(true);
  redTop->setEnabled(false);
  redBottom->setEnabled(false);
  // The view takes the place of the panes; laid out now, so that the text
  // wraps at the view's own widths.
  p.splSlownik->hide();
  p.pnlZdania->show();
  p.layout()->activate();
  try {
    FillSentenceView();
  } catch (const std::bad_alloc&) {
    AskUiText(kOutOfMemoryText, kAskOk);
  } catch (const std::exception&) {
    AskUiText(kUnknownErrorText, kAskOk);
  }
  p.redZdaniaLeft->setFocus();
}

void TfrmMain::btnZdaniaZamknijClick() {
  if (SentenceViewOpen()) actZdaniaExecute();
}

void TfrmMain::FillSentenceView() {
  const TTransUstawienia& settings = Settings();
  const auto read = [&settings](const QTextEdit* Pane, const TSledzZdanie& Segment, TLangIndex Lang) {
    const std::string text =
        ReadEditRange(Pane, Segment.Start + 1, Segment.End - Segment.Start,
                      settings.NeedsCodePageWorkaround(Lang), Lang, 0, 0);
    return TrimCharsInSet(text, TCharSet::Range(0, 32));
  };
  SentencePairs.clear();
  const TSledzZdanie* source = SourceTracker.FirstSegment();
  const TSledzZdanie* target = TargetTracker.FirstSegment();
  for (; source != nullptr && target != nullptr; source = source->Next, target = target->Next)
    SentencePairs.emplace_back(read(redTop, *source, SourceLang), read(redBottom, *target, TargetLang));
  AlignSentenceView();
}

void TfrmMain::AlignSentenceView() {
  if (!SentenceViewOpen()) return;
  const TTransUstawienia& settings = Settings();
  QTextEdit* const panes[] = {Panes->redZdaniaLeft, Panes->redZdaniaRight};
  const TLangIndex langs[] = {SourceLang, TargetLang};
  const std::size_t count = SentencePairs.size();
  std::vector<TPairLines> lines(count);
  // The last block of each pair, per pane.
  std::vector<int> lastBlock[2];
  for (int side = 0; side < 2; ++side) {
    QTextEdit* pane = panes[side];
    pane->setUpdatesEnabled(false);
    pane->clear();
    ApplyRichEditFont(pane, settings.CzcionkaEdycji, langs[side], kAllFontParts);
    // 1. The texts, a paragraph each (more when a text holds line ends).
    for (std::size_t i = 0; i < count; ++i) {
      QTextCursor end(pane->document());
      end.movePosition(QTextCursor::End);
      if (i > 0) end.insertBlock();
      pane->setTextCursor(end);
      const std::string& text = side == 0 ? SentencePairs[i].first : SentencePairs[i].second;
      InsertLanguageText(pane, text, langs[side], 0, 0);
      lastBlock[side].push_back(pane->document()->blockCount() - 1);
    }
    // 2. Their wrapped lines.
    int first = 0;
    for (std::size_t i = 0; i < count; ++i) {
      int n = 0;
      for (int b = first; b <= lastBlock[side][i]; ++b)
        n += WrappedLines(pane, pane->document()->findBlockByNumber(b));
      (side == 0 ? lines[i].Left : lines[i].Right) = n;
      first = lastBlock[side][i] + 1;
    }
  }
  // 3. The empty lines, from the last pair back so that the block numbers
  // before stay as they were.
  const std::vector<TPairLines> padding = SentenceViewPadding(lines);
  for (int side = 0; side < 2; ++side) {
    QTextEdit* pane = panes[side];
    for (std::size_t i = count; i-- > 0;) {
      QTextCursor at(pane->document()->findBlockByNumber(lastBlock[side][i]));
      at.movePosition(QTextCursor::EndOfBlock);
      const int n = side == 0 ? padding[i].Left : padding[i].Right;
      for (int k = 0; k < n; ++k) at.insertBlock();
    }
    pane->setTextCursor(QTextCursor(pane->document()));
    pane->verticalScrollBar()->setValue(0);
    pane->setUpdatesEnabled(true);
  }
}

bool TfrmMain::redZdaniaLeftKeyDown(const QKeyEvent& Key) {
  return SentenceKey(*this, Panes->redZdaniaRight, Key);
}

bool TfrmMain::redZdaniaRightKeyDown(const QKeyEvent& Key) {
  return SentenceKey(*this, Panes->redZdaniaLeft, Key);
}

void TfrmMain::splZdaniaMoved() {
  if (!isVisible()) return;
  if (const auto ratio = PaneRatio(Panes->pnlZdaniaLeft->width(), Panes->pnlZdania->width()))
    Settings().OknoZdaniaRatio = *ratio;
}

void TfrmMain::pnlZdaniaResize() {
  const int total = Panes->pnlZdania->width();
  SizePane(Panes->splZdania, total, 0, DictionaryPaneWidth(Settings().OknoZdaniaRatio, total));
  Panes->redZdaniaLeft->viewport()->update();
}

void TfrmMain::pnlZdaniaLeftResize() {
  AlignSentenceView();
  Panes->redZdaniaLeft->viewport()->update();
}

void TfrmMain::ShowSourceWordOf(int Position) {
  if (Translating || !Settings().SledzSlowa || QApplication::focusWidget() != redBottom) return;
  // A pane without the focus shows its selection already.
  const TSledzZdanie targetSegment = TargetTracker.FindSegmentAt(Position);
  const TSledzZdanie sourceSegment = SourceTracker.GetSegment(targetSegment.Index);
  const TSledzSlowo targetWord = TargetTracker.FindWordAt(Position);
  const TSledzSlowo sourceWord = SourceTracker.GetSegmentWord(sourceSegment.Index, targetWord.Number);
  const int sourceLength = PaneLength(*redTop->document());
  const int targetLength = PaneLength(*redBottom->document());
  const auto within = [](const TSledzSlowo& Word, int Base, int Length) {
    return Word.Start >= 0 && Word.Start <= Word.End && Word.End <= Length &&
           Base + Word.End <= Length;
  };
  if (sourceSegment.Start < 0 || targetSegment.Start < 0 ||
      !within(targetWord, targetSegment.Start, targetLength) ||
      !within(sourceWord, sourceSegment.Start, sourceLength))
    return;
  TFlagScope showing(ShowingSourceWord);
  QTextCursor word(redTop->document());
  word.setPosition(sourceSegment.Start + sourceWord.Start);
  word.setPosition(sourceSegment.Start + sourceWord.End, QTextCursor::KeepAnchor);
  redTop->setTextCursor(word);
}

void TfrmMain::actSledzZdaniaExecute() {
  TTransUstawienia& settings = Settings();
  ToggleTracking(*this, settings.SledzZdania, settings.SledzSlowa);
}

void TfrmMain::actSledzSlowaExecute() {
  TTransUstawienia& settings = Settings();
  ToggleTracking(*this, settings.SledzSlowa, settings.SledzZdania);
}

}  // namespace zendra
