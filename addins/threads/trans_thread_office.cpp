/*
 * Supplies the counting, reading and writing steps with which the shared item loop translates
 * Word, Excel and PowerPoint content in place. Counting goes through one common frame that turns
 * failures into error codes and leaves the opened interfaces in members. Word finds a sentence by
 * ItemIndex, while Excel and PowerPoint keep a cursor of their own, so their steps must run
 * exactly once per item and in order.
 */
#include "addins/threads/trans_thread_office.h"

#include <cstdint>
#include <limits>

#include "addins/hosts/com_object.h"

namespace zendra {

using com::TComPtr;
using com::TVariant;
namespace word = hosts::word;
namespace excel = hosts::excel;
namespace powerpoint = hosts::powerpoint;

namespace {

// The frame of counting a host's items: Host asked for its interface Iid
// (none: error 4), then Count, whose failing host call gives error 3; no
// items either way. Items are numbered from 1; progress 0..ItemCount.
template <typename I, typename F>
void CountHostItems(TCustomTransThreadLines& Worker, const TComPtr<com::IDispatch>& Host,
                    const com::TIID& Iid, TComPtr<I>& Opened, F Count) {
  Worker.ZeroBased = false;
  Worker.ItemCount = 0;
  Opened = Host.Query<I>(Iid);
  if (!Opened) {
    Worker.ErrorCode = kTransErrorNoHostInterface;
  } else {
    // No exception leaves the count: whatever Count throws becomes an error code and an item count
    // of 0, so the loop ends before its first read.
    try {
      Worker.ItemCount = Count();
    } catch (...) {
      Worker.ErrorCode = kTransErrorHostFailed;
      Worker.ItemCount = 0;
    }
  }
  // Set last, because ProgressMax has to follow the final ItemCount, including the 0 of a failed
  // count.
  Worker.ProgressMin = 0;
  Worker.ProgressMax = Worker.ItemCount;
  Worker.ProgressPosition = 0;
}

}  // namespace

std::int32_t WordLanguageId(TLangIndex Language) {
  switch (Language) {
    case kLangPolish:
      return 1045;
    case kLangEnglish:
      return 2057;
    default:
      return 0;
  }
}

// --- Word processor ---

TTransThreadWord::~TTransThreadWord() { StopAndWait(); }

// Fetched from the host at each call, so its count and items reflect the sentences already
// replaced. Needs the Document, and for a selection the SelectionRange, set by DoCountItems.
TComPtr<word::Sentences> TTransThreadWord::ItemSentences() {
  return SelectionOnly ? SelectionRange->Get_Sentences() : Document->Get_Sentences();
}

void TTransThreadWord::DoCountItems() {
  CountHostItems(*this, Host, word::IID__Document, Document, [this] {
    if (SelectionOnly) SelectionRange = Document->Get_ActiveWindow()->Get_Selection()->Get_Range();
    return ItemSentences()->Get_Count();
  });
}

void TTransThreadWord::DoReadItem() {
  CurrentRange = ItemSentences()->Item(ItemIndex);
  // Each round is one character shorter, so it ends with the text.
  for (;;) {
    ParagraphTextW = CurrentRange->Get_FormattedText()->Get_Text();
    ParagraphText = HostTextToAnsi(ParagraphTextW);
    // Codes up to 31 are control characters. A sentence "Hi." plus CR ending at 10 is cut to end
    // at 9, where the last character is a full stop and the loop stops. The cast keeps bytes above
    // 127 from turning negative where char is signed.
    if (ParagraphText.empty() || static_cast<unsigned char>(ParagraphText.back()) > 31) break;
    const std::int32_t end = CurrentRange->Get_End();
    CurrentRange->Set_End(end - 1);
    if (CurrentRange->Get_End() >= end) break;  // the host keeps the mark inside
  }
}

void TTransThreadWord::DoWriteItem() {
  CurrentRange->Set_LanguageID(WordLanguageId(Context.TargetLang));
  CurrentRange->Get_FormattedText()->Set_Text(WideOutput);
  Document->Get_Application()->ScreenRefresh();
  try {
    // With 5 sentences counted, a second one that becomes two gives change = 1: ItemIndex goes to
    // 3 and ItemCount to 6, so the next pass reads sentence 4, formerly the third.
    const std::int32_t change = ItemSentences()->Get_Count() - ItemCount;
    // New sentences are passed over; merged ones only shorten the loop, so
    // no translated text is read again.
    if (change > 0) ItemIndex += change;
    ItemCount += change;
  } catch (...) {
    // The translation is already in the document. Without a reliable count the next index is
    // unknown, so a count of 0 ends the loop quietly.
    ItemCount = 0;
  }
}

// --- Spreadsheet ---

TTransThreadExcel::~TTransThreadExcel() { StopAndWait(); }

void TTransThreadExcel::DoCountItems() {
  CountHostItems(*this, Host, excel::IID__Application, ExcelApp, [this] {
    if (SelectionOnly) {
      TargetRange = ExcelApp->Get_ActiveWindow()->Get_RangeSelection();
    } else {
      ActiveSheet = ExcelApp->Get_ActiveWorkbook()->Get_ActiveSheet();
      Worksheet = ActiveSheet.Query<excel::_Worksheet>(excel::IID__Worksheet);
      if (Worksheet) TargetRange = Worksheet->Get_UsedRange();
    }
    // A sheet that is no worksheet leaves no range: its first call fails.
    RowCount =
        hosts::LateGetInt(hosts::LateGetObject(TargetRange, excel::kDispRows, {}, "Range.Rows"),
                          excel::kDispCount, "Rows.Count");
    ColumnCount = hosts::LateGetInt(
        hosts::LateGetObject(TargetRange, excel::kDispColumns, {}, "Range.Columns"),
        excel::kDispCount, "Columns.Count");
    Row = 1;
    Column = 1;
    // Multiplied in 64 bits, since a full sheet of 1048576 rows by 16384 columns has 17179869184
    // cells, far beyond a 32-bit count. The exception below is caught by CountHostItems and
    // recorded as error 3.
    const std::int64_t cells = std::int64_t{RowCount} * ColumnCount;
    if (RowCount < 0 || ColumnCount < 0 || cells > std::numeric_limits<std::int32_t>::max())
      throw com::EOleSysError(com::E_UNEXPECTED, "Range: more cells than can be counted");
    return static_cast<std::int32_t>(cells);
  });
}

// Row and Column count from the upper left cell of TargetRange, not of the sheet: in a range
// D4:F5, row 1 and column 1 mean D4.
TComPtr<com::IDispatch> TTransThreadExcel::CurrentCell() {
  const TVariant at[] = {TVariant(Row), TVariant(Column)};
  return hosts::LateGetObject(
      hosts::LateGetObject(TargetRange, excel::kDispCells, {}, "Range.Cells"), excel::kDispItem, at,
      "Cells.Item");
}

void TTransThreadExcel::DoReadItem() {
  ParagraphText.clear();
  ParagraphTextW.clear();
  // Cleared before the early returns below, so DoWriteItem leaves such a cell alone even though
  // the loop still translates an empty text and calls it.
  CurrentCellIsText_ = false;
  const TComPtr<com::IDispatch> cell = CurrentCell();
  const TVariant value = hosts::LateGet(cell, excel::kDispValue, {}, "Cell.Value");
  if (value.Type() != com::TVarType::Bstr) return;
  const TVariant formula = hosts::LateGet(cell, excel::kDispHasFormula, {}, "Cell.HasFormula");
  // Only a plain false lets the cell through; a result of another type counts as a formula.
  if (const bool* has = std::get_if<bool>(&formula.Value()); has == nullptr || *has) return;
  CurrentCellIsText_ = true;
  ParagraphTextW = *value.AsBstr();
  ParagraphText = HostTextToAnsi(ParagraphTextW);
}

void TTransThreadExcel::DoWriteItem() {
  if (CurrentCellIsText_) {
    hosts::LatePut(CurrentCell(), excel::kDispValue, TVariant(WideOutput), "Cell.Value");
  }
  // The cursor moves on for skipped cells too, or the next read would meet the same cell again. In
  // a range of 3 columns, row 1 column 3 is followed by row 2 column 1.
  if (++Column > ColumnCount) {
    ++Row;
    Column = 1;
  }
}

// --- Presentation ---

TTransThreadPowerPoint::~TTransThreadPowerPoint() { StopAndWait(); }

TComPtr<powerpoint::_Slide> TTransThreadPowerPoint::SlideAt(std::int32_t Index) {
  return SelectionOnly ? SlideRange->Item(Index) : Slides->Item(Index);
}

void TTransThreadPowerPoint::DoCountItems() {
  CountHostItems(*this, Host, powerpoint::IID__Application, PPApp, [this] {
    std::int32_t slides = 0;
    if (SelectionOnly) {
      SlideRange = PPApp->Get_ActiveWindow()->Get_Selection()->Get_SlideRange();
      slides = SlideRange->Get_Count();
    } else {
      Slides = PPApp->Get_ActivePresentation()->Get_Slides();
      slides = Slides->Get_Count();
    }
    std::int32_t shapes = 0;
    // The sum over all slides is the number of times NextShape may be called; it has no check of
    // its own for running past the last slide.
    for (std::int32_t j = 1; j <= slides; ++j) shapes += SlideAt(j)->Get_Shapes()->Get_Count();
    if (slides > 0) CurrentSlide = SlideAt(1);
    SlideIndex = 1;
    // One before the first shape, because NextShape advances before it reads.
    ShapeIndex = 0;
    return shapes;
  });
}

// With slides of 2, 0 and 3 shapes, the third call raises ShapeIndex to 3, finds slide 1 used up,
// passes the empty slide 2 and stops at shape 1 of slide 3.
void TTransThreadPowerPoint::NextShape() {
  ++ShapeIndex;
  while (CurrentSlide->Get_Shapes()->Get_Count() < ShapeIndex) {
    ++SlideIndex;
    ShapeIndex = 1;
    CurrentSlide = SlideAt(SlideIndex);
  }
  CurrentShape = CurrentSlide->Get_Shapes()->Item(ShapeIndex);
}

// Office represents true as -1 here. The frame is asked for first, so a shape without one is never
// asked for its text.
bool TTransThreadPowerPoint::CurrentShapeHasText() {
  return CurrentShape->Get_HasTextFrame() == -1 &&
         CurrentShape->Get_TextFrame()->Get_HasText() == -1;
}

void TTransThreadPowerPoint::DoReadItem() {
  NextShape();
  ParagraphText.clear();
  ParagraphTextW.clear();
  if (!CurrentShapeHasText()) return;
  ParagraphTextW = CurrentShape->Get_TextFrame()->Get_TextRange()->Get_Text();
  ParagraphText = HostTextToAnsi(ParagraphTextW);
}

void TTransThreadPowerPoint::DoWriteItem() {
  // Tested again because the loop also writes items that were read as empty.
  if (CurrentShapeHasText()) CurrentShape->Get_TextFrame()->Get_TextRange()->Set_Text(WideOutput);
}

}  // namespace zendra
