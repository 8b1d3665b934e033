// The meanings grid of mode 1: one column per word (nested utterances'
// words right after their word), row 0 the word, row r its candidate r - 1.
// The interface thread changes the utterance only while the worker sleeps
// in the grid's wait.
#include <QFontMetricsF>
#include <QStyle>
#include <QTableWidget>
#include <QTextCursor>
#include <QTextEdit>
#include <algorithm>
#include <cmath>

#include "dictionaries/inflected_entry_text.h"
#include "foundation/code_pages.h"
#include "foundation/char_set.h"
#include "foundation/letter_case.h"
#include "foundation/rich/rich_edit.h"
#include "translator/translation_thread.h"

namespace zendra {

namespace {

// Twice the grid line width, plus 5.
constexpr int kColumnPadding = 2 * 1 + 5;

void SetCell(QTableWidget& Grid, int Row, int Column, const std::string& Text, TLangIndex Lang) {
  // The table takes ownership of the item and deletes the one it replaces in that cell.
  auto* item = new QTableWidgetItem(QString::fromStdU16String(AnsiToWideLang(Text, Lang)));
  Grid.setItem(Row, Column, item);
}

}  // namespace

void TTranslatorThread::PrepareMeaningsGrid() {
  if (MeaningsGrid == nullptr || !IsWaitingIn({TWaitStep::MeaningsGrid})) return;
  SourceEditor->setFocus();
  QTextCursor caret = SourceEditor->textCursor();
  // The clamp keeps the caret inside the document, since a position past its end would be refused.
  caret.setPosition(std::clamp(Position, 0, PaneLength(*SourceEditor->document())));
  SourceEditor->setTextCursor(caret);
  MeaningsGrid->clearContents();
  // FillGridColumns only adds rows, so the grid is cut back here; otherwise it would keep the
  // height of the longest candidate list so far.
  MeaningsGrid->setRowCount(3);
  // Must be set before the refresh, which reads it to decide on the column widths.
  GridAutoWidth = true;
  RefreshGrid();
}

void TTranslatorThread::RefreshGrid() {
  if (MeaningsGrid == nullptr || CurrentUtterance == nullptr ||
      !IsWaitingIn({TWaitStep::MeaningsGrid}))
    return;
  MeaningsGrid->clearContents();
  // clearContents keeps the table's size, so the column count is set to drop columns left from a
  // longer sentence.
  MeaningsGrid->setColumnCount(CountWords(*CurrentUtterance));
  FillGridColumns(*CurrentUtterance, 0);
}

int TTranslatorThread::CountWords(TCustomWypowiedzenie& Utterance) {
  TCustomWypSlowa& words = Utterance.Words();
  // Four words, one of them with a nested utterance of three, give 4 + 3 = 7, one column for each
  // number that FindWordByNumber can reach.
  int count = words.WordCount();
  for (int i = 0; i < words.WordCount(); ++i) {
    const TCustomWypSlowo* word = words.WordOrNull(i);
    if (word == nullptr || word->NestedUtterances == nullptr) continue;
    for (int n = 0; n < word->NestedUtterances->Count(); ++n)
      count += CountWords(*word->NestedUtterances->GetItem(n));
  }
  return count;
}

int TTranslatorThread::FillGridColumns(TCustomWypowiedzenie& Utterance, int FirstColumn) {
  QTableWidget& grid = *MeaningsGrid;
  TCustomWypSlowa& words = Utterance.Words();
  int column = FirstColumn;
  const QFontMetricsF metrics(grid.font());
  // The widest text plus the grid lines and 5, and never less than the
  // style's own margins around a cell's text need, so no text is cut.
  const int styleMargins =
      2 * (grid.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &grid) + 1) +
      (grid.showGrid() ? 1 : 0) + 1;
  // With a style margin of 2 and the grid shown, the style needs 2 * (2 + 1) + 1 + 1 = 8, which
  // wins over 7.
  const int padding = std::max(kColumnPadding, styleMargins);
  const auto advance = [&metrics](const QString& Text) {
    // Rounded up, because losing a fraction of a pixel could cut the text.
    return static_cast<int>(std::ceil(metrics.horizontalAdvance(Text)));
  };
  for (int i = 0; i < words.WordCount(); ++i) {
    TCustomWypSlowo& word = words.GetWord(i);
    const int candidates = word.TranslationCount();
    // Row 0 holds the word, so n candidates need n + 1 rows: two fit the initial three rows, three
    // enlarge the grid to four.
    if (candidates >= grid.rowCount()) grid.setRowCount(candidates + 1);
    if (column >= grid.columnCount()) grid.setColumnCount(column + 1);
    const std::string head = FormatHeadwordForDisplay(word.Form, Context.SourceLang);
    SetCell(grid, 0, column, head, Context.SourceLang);
    int width = advance(grid.item(0, column)->text());
    for (int j = 0; j < candidates; ++j) {
      std::string text;
      word.GetOutputText(j, text);
      // The leading and trailing text belong to the list, not to a word, so the first and last
      // columns show them. The tests are independent: a single word gets both.
      if (i == 0) text = words.LeadingText + text;
      if (i == words.WordCount() - 1) text += words.TrailingText;
      // Trimmed after joining, and only for display; the candidate itself keeps its characters.
      SetCell(grid, j + 1, column, TrimCharsInSet(text, TCharSet::Range(0, 32)), Context.TargetLang);
      width = std::max(width, advance(grid.item(j + 1, column)->text()));
    }
    // Without automatic widths the columns stay as wide as they are.
    if (GridAutoWidth) grid.setColumnWidth(column, width + padding);
    ++column;
    if (word.NestedUtterances != nullptr) {
      for (int n = 0; n < word.NestedUtterances->Count(); ++n)
        column = FillGridColumns(*word.NestedUtterances->GetItem(n), column);
    }
  }
  return column;
}

void TTranslatorThread::RefreshSentence(bool AutoWidth) {
  GridAutoWidth = AutoWidth;
  Sync([this] { RefreshGrid(); });
}

void TTranslatorThread::ChooseTranslation(int Column, int Index) {
  if (!IsWaitingIn({TWaitStep::MeaningsGrid})) return;
  TCustomWypSlowo* word = FindWordByNumber(Column);
  if (word == nullptr || Index < 0 || Index >= word->TranslationCount()) return;
  word->SelectTranslation(Index);
}

void TTranslatorThread::SetOwnTranslation(int Column, const std::string& Text) {
  if (!IsWaitingIn({TWaitStep::MeaningsGrid})) return;
  TCustomWypSlowo* word = FindWordByNumber(Column);
  if (word == nullptr) return;
  // SetOwnText works on CurrentWord, so the word is made current first and stays so afterwards.
  CurrentWord = word;
  SetOwnText(Text);
}

void TTranslatorThread::SetOwnText(const std::string& Text) {
  if (!IsWaitingIn({TWaitStep::MeaningsGrid}) || CurrentWord == nullptr) return;
  // The text goes in at the front, so the earlier candidates move down by one; the grid shows this
  // only after a refresh.
  CurrentWord->Translations.InsertText(0, Text);
}

void TTranslatorThread::MoveWord(int From, int To) {
  if (!IsWaitingIn({TWaitStep::MeaningsGrid}) || From == To) return;
  TCustomWypSlowo* from = FindWordByNumber(From);
  if (from == nullptr || from->WordList == nullptr) return;
  TCustomWypSlowa& list = *from->WordList;
  const int fromAt = list.IndexOfWord(from);
  if (fromAt < 0) return;
  const TCustomWypSlowo* to = FindWordByNumber(To);
  int before;
  if (to != nullptr) {
    // A word moves only within its own list, never into or out of a nested utterance.
    if (to->WordList != &list) return;
    const int toAt = list.IndexOfWord(to);
    // The target place is counted with the moved word still in the list. In A B C D, moving 0 to 2
    // gives place 3 and B C A D; moving 3 to 1 gives place 1 and A D B C.
    before = From < To ? toAt + 1 : toAt;
  } else {
    // From exists, so a missing To below it can only be negative, and the move is refused.
    if (From > To) return;
    before = list.WordCount();
  }
  list.MoveWord(fromAt, before);
}

}  // namespace zendra
