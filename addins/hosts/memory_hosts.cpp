/*
 * Builds the object trees that a worker walks, over plain C++ data. Host() makes a root object,
 * and its members make further objects on demand. They share the handle's TState through
 * shared_ptr, so an edit made through an object shows in the handle, and the objects outlive the
 * handle. Members report to TMemoryCalls::Enter before they change content, so a call made to fail
 * leaves it as it was. Word ranges hold tracked spans that move with the edits, while cells and
 * shapes are addressed by fixed numbers. The spreadsheet's late-bound objects answer through
 * Invoke and return the failure as an HRESULT.
 */
#include "addins/hosts/memory_hosts.h"

#include <algorithm>

#include "addins/hosts/com_object.h"
#include "addins/hosts/excel_host.h"
#include "addins/hosts/html_host.h"
#include "addins/hosts/powerpoint_host.h"
#include "addins/hosts/word_host.h"

namespace zendra::hosts {

using com::TComPtr;

// The call is logged before the test, so Count already includes it and a failed call stays in the
// log. With FailAfter 2, the first two calls give counts 1 and 2 and pass; the third gives 3 > 2
// and raises.
void TMemoryCalls::Enter(std::string_view Member) {
  Log.emplace_back(Member);
  if (Member == Failing && Count(Member) > FailAfter)
    throw com::EOleSysError(com::E_FAIL, std::string(Member) + " failed");
}

// Counts exact matches over the whole log, so the result also covers calls made before Failing was
// set, unless the test clears Log.
int TMemoryCalls::Count(std::string_view Member) const {
  return static_cast<int>(std::count(Log.begin(), Log.end(), Member));
}

// --- Word processor ---

namespace {

// A half-open piece [Start, End) of the document text, in UTF-16 units from 0. It is held by
// shared_ptr so that several objects can look at one piece and see it move.
struct TSpan {
  int Start = 0;
  int End = 0;
};

}  // namespace

// Owned jointly by the handle and the host objects made from it. A span takes part in the edits
// only if it is listed in Live.
struct TMemoryWordDocument::TState {
  std::u16string Text;
  // One span for the life of the state. Ranges of the selection point at it directly, so it must
  // be changed in place and not exchanged for another.
  std::shared_ptr<TSpan> Selection = std::make_shared<TSpan>();
  // Weak pointers, so that the list does not keep the span of a released range alive.
  std::vector<std::weak_ptr<TSpan>> Live;
  std::vector<std::int32_t> Languages;
  int Refreshes = 0;
  TMemoryCalls Calls;

  // Makes a span that follows later edits. A span created without being added to Live would keep
  // its old offsets after a Replace and point at the wrong text.
  std::shared_ptr<TSpan> NewSpan(int Start, int End) {
    auto span = std::make_shared<TSpan>(TSpan{Start, End});
    // Released spans are dropped here, when the list is about to grow; otherwise it would lengthen
    // with each sentence fetched.
    std::erase_if(Live, [](const std::weak_ptr<TSpan>& s) { return s.expired(); });
    Live.push_back(span);
    return span;
  }

  // The text of Target replaced; every range after it moves, one around it
  // grows or shrinks, Target covers the new text.
  void Replace(TSpan& Target, const std::u16string& New) {
    // In "abcdef", replacing [1,3) by "WXYZ" gives "aWXYZdef" with delta 4 - 2 = 2. A span [3,5)
    // becomes [5,7), the surrounding [0,6) becomes [0,8), and an edge at 2, inside the old piece,
    // goes to 1 + 4 = 5.
    const int start = Target.Start;
    const int end = Target.End;
    const int delta = static_cast<int>(New.size()) - (end - start);
    Text.replace(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start), New);
    const auto move = [&](int& p) {
      // An edge at the end of the old piece moves, one at its start stays, so neighbours on both
      // sides keep their text. When Target is empty both tests meet at one point and this one
      // wins: inserting two characters at 3 turns [0,3) into [0,5), and a span starting at 3 now
      // starts at 5.
      if (p >= end) {
        p += delta;
      } else if (p > start) {
        // The old position no longer exists, so the edge lands behind the new text.
        p = start + static_cast<int>(New.size());
      }
    };
    for (const auto& weak : Live) {
      // Target is left out because its Start has to stay put. For an empty Target, move would push
      // Start behind the inserted text. A different span with the same offsets is still moved, so
      // two ranges fetched for one sentence both follow.
      if (auto span = weak.lock(); span && span.get() != &Target) {
        move(span->Start);
        move(span->End);
      }
    }
    Target.End = start + static_cast<int>(New.size());
  }
};

namespace {

using TWordState = TMemoryWordDocument::TState;

// A view on a span and not a copy of text: reading takes whatever the span covers at that moment.
// Several ranges may hold the same span, and then a change of the end through one shows in the
// others.
class TMemoryRange final : public TComImpl<word::Range> {
 public:
  TMemoryRange(std::shared_ptr<TWordState> State, std::shared_ptr<TSpan> Span)
      : State_(std::move(State)), Span_(std::move(Span)) {}

  TComPtr<word::Sentences> Get_Sentences() override;
  // Formatting is not modelled, so the range stands for its own formatted text, and writing to the
  // result writes to this range.
  TComPtr<word::Range> Get_FormattedText() override {
    State_->Calls.Enter("Range.FormattedText");
    return TComPtr<word::Range>(this);
  }
  std::u16string Get_Text() override {
    State_->Calls.Enter("Range.Text");
    // Start must lie within the text or at its end, as substr throws std::out_of_range beyond it.
    // That exception is not an EOleSysError.
    return State_->Text.substr(static_cast<std::size_t>(Span_->Start),
                               static_cast<std::size_t>(Span_->End - Span_->Start));
  }
  void Set_Text(const std::u16string& Value) override {
    State_->Calls.Enter("Range.Text.put");
    State_->Replace(*Span_, Value);
  }
  std::int32_t Get_End() override {
    State_->Calls.Enter("Range.End");
    return Span_->End;
  }
  // Moves the edge without editing the text, so other spans are not adjusted.
  void Set_End(std::int32_t Value) override {
    State_->Calls.Enter("Range.End.put");
    // In a text of 6 characters, a range [2,4) given 9 ends at 6, and given 1 it ends at 2 and is
    // empty. Start must not exceed the text's length, as std::clamp requires ordered bounds.
    Span_->End = std::clamp(Value, Span_->Start, static_cast<int>(State_->Text.size()));
  }
  void Set_LanguageID(std::int32_t Value) override {
    State_->Calls.Enter("Range.LanguageID.put");
    // The values are kept per document, without the range they were set on.
    State_->Languages.push_back(Value);
  }

 private:
  std::shared_ptr<TWordState> State_;
  std::shared_ptr<TSpan> Span_;
};

// The sentences of [Span.Start, Span.End) as they are at each call.
class TMemorySentences final : public TComImpl<word::Sentences> {
 public:
  TMemorySentences(std::shared_ptr<TWordState> State, std::shared_ptr<TSpan> Span)
      : State_(std::move(State)), Span_(std::move(Span)) {}

  std::int32_t Get_Count() override {
    State_->Calls.Enter("Sentences.Count");
    return static_cast<std::int32_t>(Now().size());
  }
  // Index counts from 1 and refers to the sentences as they are now. An edit that joins or splits
  // sentences changes what the same index gives, so a loop that writes as it goes cannot rely on
  // an earlier Count.
  TComPtr<word::Range> Item(std::int32_t Index) override {
    State_->Calls.Enter("Sentences.Item");
    const std::vector<TTextSpan> spans = Now();
    if (Index < 1 || Index > static_cast<int>(spans.size()))
      throw com::EOleSysError(com::E_INVALIDARG, "Sentences.Item: no such sentence");
    const TTextSpan& s = spans[static_cast<std::size_t>(Index - 1)];
    // The cut is relative to the piece, so the piece's start is added: with Span_ starting at 10,
    // a sentence [4,9) becomes [14,19) of the document. The new range gets a tracked span of its
    // own, so it stays on its sentence while others are rewritten.
    return MakeObject<word::Range, TMemoryRange>(
        State_, State_->NewSpan(Span_->Start + s.Start, Span_->Start + s.End));
  }

 private:
  // Cuts the current text afresh at each call and keeps no result, since Replace may have changed
  // both text and span in between.
  std::vector<TTextSpan> Now() const {
    const std::u16string_view text(State_->Text);
    return FindSentences(text.substr(static_cast<std::size_t>(Span_->Start),
                                     static_cast<std::size_t>(Span_->End - Span_->Start)));
  }

  std::shared_ptr<TWordState> State_;
  std::shared_ptr<TSpan> Span_;
};

// Passes the span itself, so the sentences follow a later change of this range's end. The body
// stands here because the two classes create each other and TMemorySentences has to be complete
// first.
TComPtr<word::Sentences> TMemoryRange::Get_Sentences() {
  State_->Calls.Enter("Range.Sentences");
  return MakeObject<word::Sentences, TMemorySentences>(State_, Span_);
}

class TMemoryWordSelection final : public TComImpl<word::Selection> {
 public:
  explicit TMemoryWordSelection(std::shared_ptr<TWordState> State) : State_(std::move(State)) {}
  TComPtr<word::Range> Get_Range() override {
    State_->Calls.Enter("Selection.Range");
    // Uses the selection's own span instead of a new one: a later Select also moves the ranges
    // handed out before it, and a text set through such a range resizes the selection.
    return MakeObject<word::Range, TMemoryRange>(State_, State_->Selection);
  }

 private:
  std::shared_ptr<TWordState> State_;
};

class TMemoryWordWindow final : public TComImpl<word::Window> {
 public:
  explicit TMemoryWordWindow(std::shared_ptr<TWordState> State) : State_(std::move(State)) {}
  TComPtr<word::Selection> Get_Selection() override {
    State_->Calls.Enter("Window.Selection");
    return MakeObject<word::Selection, TMemoryWordSelection>(State_);
  }

 private:
  std::shared_ptr<TWordState> State_;
};

class TMemoryWordApplication final : public TComImpl<word::_Application> {
 public:
  explicit TMemoryWordApplication(std::shared_ptr<TWordState> State) : State_(std::move(State)) {}
  void ScreenRefresh() override {
    State_->Calls.Enter("Application.ScreenRefresh");
    // A refresh has no other effect than this count, which ScreenRefreshes() returns.
    ++State_->Refreshes;
  }

 private:
  std::shared_ptr<TWordState> State_;
};

class TMemoryDocument final : public TDispatchImpl<word::_Document> {
 public:
  explicit TMemoryDocument(std::shared_ptr<TWordState> State)
      : State_(std::move(State)), Whole_(std::make_shared<TSpan>()) {
    // Registered by hand because the span was not made by NewSpan. Without this, a Sentences
    // object kept by the worker would not grow or shrink with the text.
    State_->Live.push_back(Whole_);
  }
  TComPtr<word::Sentences> Get_Sentences() override {
    State_->Calls.Enter("Document.Sentences");
    // The span starts as [0,0), and an insertion at 0 can push its start off the beginning, so
    // both edges are set anew. Sentences objects from earlier calls share the span and are widened
    // along with it.
    Whole_->Start = 0;
    Whole_->End = static_cast<int>(State_->Text.size());
    return MakeObject<word::Sentences, TMemorySentences>(State_, Whole_);
  }
  TComPtr<word::Window> Get_ActiveWindow() override {
    State_->Calls.Enter("Document.ActiveWindow");
    return MakeObject<word::Window, TMemoryWordWindow>(State_);
  }
  TComPtr<word::_Application> Get_Application() override {
    State_->Calls.Enter("Document.Application");
    return MakeObject<word::_Application, TMemoryWordApplication>(State_);
  }

 protected:
  // Names the one interface this class adds; any other id gives nullptr. The cast settles which
  // base's address goes into the untyped pointer.
  void* FindInterface(const com::TIID& Iid) override {
    return Iid == word::IID__Document ? static_cast<word::_Document*>(this) : nullptr;
  }

 private:
  std::shared_ptr<TWordState> State_;
  // The whole text: a Sentences object of the document keeps following it.
  std::shared_ptr<TSpan> Whole_;
};

}  // namespace

// The selection begins as the empty span [0,0) and is registered here, so that edits made through
// other ranges move it too.
TMemoryWordDocument::TMemoryWordDocument(std::u16string Text) : State_(std::make_shared<TState>()) {
  State_->Text = std::move(Text);
  State_->Live.push_back(State_->Selection);
}
TMemoryWordDocument::~TMemoryWordDocument() = default;

std::u16string TMemoryWordDocument::Text() const { return State_->Text; }
// Assigns to the existing span, which keeps its place in Live and its link to ranges already
// handed out. The offsets are stored unchecked, so they have to satisfy 0 <= Start <= End <=
// length of the text.
void TMemoryWordDocument::Select(int Start, int End) { *State_->Selection = {Start, End}; }
std::vector<std::int32_t> TMemoryWordDocument::Languages() const { return State_->Languages; }
int TMemoryWordDocument::ScreenRefreshes() const { return State_->Refreshes; }
TMemoryCalls& TMemoryWordDocument::Calls() { return State_->Calls; }
// Each call gives a new document object with its own whole-text span; text, selection and log are
// common to them.
TComPtr<com::IDispatch> TMemoryWordDocument::Host() const {
  return MakeObject<com::IDispatch, TMemoryDocument>(State_);
}

// --- Spreadsheet ---

struct TMemoryWorkbook::TState {
  // Indexed from 0 as [row][column], while the members and Writes count from 1; hence the - 1 at
  // each access.
  std::vector<std::vector<TCell>> Cells;
  bool Chart = false;
  // No rows and no columns: until Select is called, the selection is an empty range in which no
  // Item index is valid.
  int SelRow = 1, SelColumn = 1, SelRows = 0, SelColumns = 0;
  std::vector<std::string> Writes;
  TMemoryCalls Calls;
};

namespace {

using TBookState = TMemoryWorkbook::TState;

// Carries Enter's exception over to Invoke's way of reporting, a result code. Despite its name it
// returns S_OK when the call may go on, so callers test it with Succeeded.
com::HRESULT Failed(TMemoryCalls& Calls, const char* Member) {
  try {
    Calls.Enter(Member);
  } catch (const com::EOleSysError& error) {
    return error.ErrorCode();
  }
  return com::S_OK;
}

// Stands for a range's Rows or Columns, of which just Count is answered. The number is fixed when
// the object is made; Member_ is kept as a bare pointer, so it has to be a string that outlives
// the object, such as a literal.
class TMemoryCount final : public TDispatchImpl<> {
 public:
  TMemoryCount(std::shared_ptr<TBookState> State, int Count, const char* Member)
      : State_(std::move(State)), Count_(Count), Member_(Member) {}
  com::HRESULT Invoke(com::TDispId DispId, std::uint16_t Flags, std::span<const com::TVariant>,
                      com::TVariant* Result) override {
    // Flags are compared as a whole, so a request that combines property-get with another flag is
    // refused. A refused request is not logged.
    if (DispId != excel::kDispCount || Flags != com::DISPATCH_PROPERTYGET)
      return com::DISP_E_MEMBERNOTFOUND;
    if (const com::HRESULT hr = Failed(State_->Calls, Member_); !com::Succeeded(hr)) return hr;
    if (Result) *Result = com::TVariant(Count_);
    return com::S_OK;
  }

 private:
  std::shared_ptr<TBookState> State_;
  std::int32_t Count_;
  const char* Member_;
};

// One cell, by its sheet position from 1. The position is looked up again at each call, so the
// object holds no reference into the cell table.
class TMemoryCell final : public TDispatchImpl<> {
 public:
  TMemoryCell(std::shared_ptr<TBookState> State, int Row, int Column)
      : State_(std::move(State)), Row_(Row), Column_(Column) {}
  com::HRESULT Invoke(com::TDispId DispId, std::uint16_t Flags, std::span<const com::TVariant> Args,
                      com::TVariant* Result) override {
    // The lookup comes before the request is examined and is unchecked, so Row_ and Column_ must
    // name an existing cell whatever member is asked for.
    TMemoryWorkbook::TCell& cell =
        State_->Cells[static_cast<std::size_t>(Row_ - 1)][static_cast<std::size_t>(Column_ - 1)];
    if (DispId == excel::kDispValue && Flags == com::DISPATCH_PROPERTYGET) {
      if (const com::HRESULT hr = Failed(State_->Calls, "Cell.Value"); !com::Succeeded(hr))
        return hr;
      if (Result) *Result = cell.Value;
      return com::S_OK;
    }
    if (DispId == excel::kDispValue && Flags == com::DISPATCH_PROPERTYPUT && Args.size() == 1) {
      if (const com::HRESULT hr = Failed(State_->Calls, "Cell.Value.put"); !com::Succeeded(hr))
        return hr;
      cell.Value = Args[0];
      // A plain value takes the place of a formula, as in the spreadsheet itself; a later
      // HasFormula on this cell gives false.
      cell.HasFormula = false;
      // Reached only after the failure test and the assignment, so Writes lists completed writes.
      // A cell written twice appears twice.
      State_->Writes.push_back(std::to_string(Row_) + "," + std::to_string(Column_));
      return com::S_OK;
    }
    if (DispId == excel::kDispHasFormula && Flags == com::DISPATCH_PROPERTYGET) {
      if (const com::HRESULT hr = Failed(State_->Calls, "Cell.HasFormula"); !com::Succeeded(hr))
        return hr;
      if (Result) *Result = com::TVariant(cell.HasFormula);
      return com::S_OK;
    }
    return com::DISP_E_MEMBERNOTFOUND;
  }

 private:
  std::shared_ptr<TBookState> State_;
  int Row_;
  int Column_;
};

// Rows Row..Row+Rows-1 and columns Column..Column+Columns-1; also its own
// Cells collection.
class TMemoryCellRange final : public TDispatchImpl<> {
 public:
  // Row and Column are the sheet position of the top left cell. Bounds against the sheet are not
  // checked here; a range reaching beyond the cells shows its full size in Count.
  TMemoryCellRange(std::shared_ptr<TBookState> State, int Row, int Column, int Rows, int Columns)
      : State_(std::move(State)), Row_(Row), Column_(Column), Rows_(Rows), Columns_(Columns) {}
  com::HRESULT Invoke(com::TDispId DispId, std::uint16_t Flags, std::span<const com::TVariant> Args,
                      com::TVariant* Result) override {
    // Both ways of calling are accepted, since late-bound callers may ask for Item as a property
    // or as a method. The combination of the two flags is refused.
    if (Flags != com::DISPATCH_PROPERTYGET && Flags != com::DISPATCH_METHOD)
      return com::DISP_E_MEMBERNOTFOUND;
    TComPtr<com::IDispatch> out;
    switch (DispId) {
      case excel::kDispRows:
        if (const com::HRESULT hr = Failed(State_->Calls, "Range.Rows"); !com::Succeeded(hr))
          return hr;
        out = MakeObject<com::IDispatch, TMemoryCount>(State_, Rows_, "Rows.Count");
        break;
      case excel::kDispColumns:
        if (const com::HRESULT hr = Failed(State_->Calls, "Range.Columns"); !com::Succeeded(hr))
          return hr;
        out = MakeObject<com::IDispatch, TMemoryCount>(State_, Columns_, "Columns.Count");
        break;
      case excel::kDispCells:
        if (const com::HRESULT hr = Failed(State_->Calls, "Range.Cells"); !com::Succeeded(hr))
          return hr;
        // The range is its own Cells collection, so the indexes given to Item stay relative to
        // this range's top left cell.
        out = TComPtr<com::IDispatch>(this);
        break;
      case excel::kDispItem: {
        // Logged before the arguments are checked, so a call with wrong arguments also counts
        // towards FailAfter.
        if (const com::HRESULT hr = Failed(State_->Calls, "Cells.Item"); !com::Succeeded(hr))
          return hr;
        if (Args.size() != 2) return com::DISP_E_BADPARAMCOUNT;
        const auto row = Args[0].AsI4();
        const auto column = Args[1].AsI4();
        // AsI4 gives an empty result when the argument does not serve as an integer; those tests
        // come first because the comparisons dereference it.
        if (!row || !column || *row < 1 || *row > Rows_ || *column < 1 || *column > Columns_)
          return com::E_INVALIDARG;
        // Turns an index within the range into a sheet position. In a range starting at row 3,
        // column 2, Item(1, 2) is row 3 + 1 - 1 = 3, column 2 + 2 - 1 = 3.
        out =
            MakeObject<com::IDispatch, TMemoryCell>(State_, Row_ + *row - 1, Column_ + *column - 1);
        break;
      }
      default:
        return com::DISP_E_MEMBERNOTFOUND;
    }
    if (Result) *Result = com::TVariant(out);
    return com::S_OK;
  }

 private:
  std::shared_ptr<TBookState> State_;
  int Row_, Column_, Rows_, Columns_;
};

// The width is that of the first row, so the rows are expected to be equally long. The test for no
// rows is needed because front() on an empty vector is undefined.
TComPtr<com::IDispatch> UsedRange(const std::shared_ptr<TBookState>& State) {
  const int rows = static_cast<int>(State->Cells.size());
  const int columns = rows == 0 ? 0 : static_cast<int>(State->Cells.front().size());
  return MakeObject<com::IDispatch, TMemoryCellRange>(State, 1, 1, rows, columns);
}

class TMemorySheet final : public TDispatchImpl<excel::_Worksheet> {
 public:
  explicit TMemorySheet(std::shared_ptr<TBookState> State) : State_(std::move(State)) {}
  TComPtr<com::IDispatch> Get_UsedRange() override {
    State_->Calls.Enter("Worksheet.UsedRange");
    return UsedRange(State_);
  }

 protected:
  void* FindInterface(const com::TIID& Iid) override {
    return Iid == excel::IID__Worksheet ? static_cast<excel::_Worksheet*>(this) : nullptr;
  }

 private:
  std::shared_ptr<TBookState> State_;
};

// Adds no interface to the dispatch base; in particular it does not name _Worksheet as
// TMemorySheet does, which is how a worker can tell the two apart.
class TMemoryChart final : public TDispatchImpl<> {};

class TMemoryBook final : public TComImpl<excel::_Workbook> {
 public:
  explicit TMemoryBook(std::shared_ptr<TBookState> State) : State_(std::move(State)) {}
  TComPtr<com::IDispatch> Get_ActiveSheet() override {
    State_->Calls.Enter("Workbook.ActiveSheet");
    if (State_->Chart) return MakeObject<com::IDispatch, TMemoryChart>();
    return MakeObject<com::IDispatch, TMemorySheet>(State_);
  }

 private:
  std::shared_ptr<TBookState> State_;
};

class TMemoryExcelWindow final : public TComImpl<excel::Window> {
 public:
  explicit TMemoryExcelWindow(std::shared_ptr<TBookState> State) : State_(std::move(State)) {}
  TComPtr<com::IDispatch> Get_RangeSelection() override {
    State_->Calls.Enter("Window.RangeSelection");
    // The four numbers are copied, so a range fetched earlier keeps its cells when Select is
    // called again, unlike a range of the word processor's selection.
    return MakeObject<com::IDispatch, TMemoryCellRange>(State_, State_->SelRow, State_->SelColumn,
                                                        State_->SelRows, State_->SelColumns);
  }

 private:
  std::shared_ptr<TBookState> State_;
};

class TMemoryExcel final : public TDispatchImpl<excel::_Application> {
 public:
  explicit TMemoryExcel(std::shared_ptr<TBookState> State) : State_(std::move(State)) {}
  TComPtr<excel::Window> Get_ActiveWindow() override {
    State_->Calls.Enter("Application.ActiveWindow");
    return MakeObject<excel::Window, TMemoryExcelWindow>(State_);
  }
  TComPtr<excel::_Workbook> Get_ActiveWorkbook() override {
    State_->Calls.Enter("Application.ActiveWorkbook");
    return MakeObject<excel::_Workbook, TMemoryBook>(State_);
  }

 protected:
  void* FindInterface(const com::TIID& Iid) override {
    return Iid == excel::IID__Application ? static_cast<excel::_Application*>(this) : nullptr;
  }

 private:
  std::shared_ptr<TBookState> State_;
};

}  // namespace

TMemoryWorkbook::TMemoryWorkbook(std::vector<std::vector<TCell>> Cells)
    : State_(std::make_shared<TState>()) {
  State_->Cells = std::move(Cells);
}
TMemoryWorkbook::~TMemoryWorkbook() = default;

void TMemoryWorkbook::MakeActiveSheetAChart() { State_->Chart = true; }
void TMemoryWorkbook::Select(int Row, int Column, int Rows, int Columns) {
  State_->SelRow = Row;
  State_->SelColumn = Column;
  State_->SelRows = Rows;
  State_->SelColumns = Columns;
}
// Position from 1. Outside the table at() throws std::out_of_range, also for 0, which becomes a
// huge index after the cast. The reference points into the shared state and shows later writes.
const TMemoryWorkbook::TCell& TMemoryWorkbook::Cell(int Row, int Column) const {
  return State_->Cells.at(static_cast<std::size_t>(Row - 1))
      .at(static_cast<std::size_t>(Column - 1));
}
std::vector<std::string> TMemoryWorkbook::Writes() const { return State_->Writes; }
TMemoryCalls& TMemoryWorkbook::Calls() { return State_->Calls; }
TComPtr<com::IDispatch> TMemoryWorkbook::Host() const {
  return MakeObject<com::IDispatch, TMemoryExcel>(State_);
}

// --- Presentation ---

struct TMemoryPresentation::TState {
  std::vector<std::vector<TShape>> Slides;
  // Slide numbers from 1, in the order the test gave them; empty until Select is called.
  std::vector<int> Selected;
  std::vector<std::string> Writes;
  TMemoryCalls Calls;
};

namespace {

using TShowState = TMemoryPresentation::TState;

// Addresses the text by slide and shape number, both from 1, and reads it from the shared state at
// each call, so two ranges of one shape see each other's writes.
class TMemoryTextRange final : public TComImpl<powerpoint::TextRange> {
 public:
  TMemoryTextRange(std::shared_ptr<TShowState> State, int Slide, int Shape)
      : State_(std::move(State)), Slide_(Slide), Shape_(Shape) {}
  std::u16string Get_Text() override {
    State_->Calls.Enter("TextRange.Text");
    return Shape().Text;
  }
  void Set_Text(const std::u16string& Value) override {
    State_->Calls.Enter("TextRange.Text.put");
    Shape().Text = Value;
    State_->Writes.push_back(std::to_string(Slide_) + "," + std::to_string(Shape_));
  }

 private:
  // Unchecked access: the shape number was tested by Shapes.Item, while the slide number comes
  // from the list behind Slides or SlideRange.
  TMemoryPresentation::TShape& Shape() {
    return State_
        ->Slides[static_cast<std::size_t>(Slide_ - 1)][static_cast<std::size_t>(Shape_ - 1)];
  }
  std::shared_ptr<TShowState> State_;
  int Slide_, Shape_;
};

class TMemoryTextFrame final : public TComImpl<powerpoint::TextFrame> {
 public:
  TMemoryTextFrame(std::shared_ptr<TShowState> State, int Slide, int Shape)
      : State_(std::move(State)), Slide_(Slide), Shape_(Shape) {}
  std::int32_t Get_HasText() override {
    State_->Calls.Enter("TextFrame.HasText");
    const auto& shape =
        State_->Slides[static_cast<std::size_t>(Slide_ - 1)][static_cast<std::size_t>(Shape_ - 1)];
    // The object model's true is -1, not 1, so callers should compare with 0.
    return shape.Text.empty() ? 0 : -1;
  }
  TComPtr<powerpoint::TextRange> Get_TextRange() override {
    State_->Calls.Enter("TextFrame.TextRange");
    return MakeObject<powerpoint::TextRange, TMemoryTextRange>(State_, Slide_, Shape_);
  }

 private:
  std::shared_ptr<TShowState> State_;
  int Slide_, Shape_;
};

class TMemoryShape final : public TComImpl<powerpoint::Shape> {
 public:
  TMemoryShape(std::shared_ptr<TShowState> State, int Slide, int Shape)
      : State_(std::move(State)), Slide_(Slide), Shape_(Shape) {}
  std::int32_t Get_HasTextFrame() override {
    State_->Calls.Enter("Shape.HasTextFrame");
    return State_->Slides[static_cast<std::size_t>(Slide_ - 1)]
                         [static_cast<std::size_t>(Shape_ - 1)]
                             .HasTextFrame
               ? -1
               : 0;
  }
  TComPtr<powerpoint::TextFrame> Get_TextFrame() override {
    State_->Calls.Enter("Shape.TextFrame");
    // Goes through the public member, so one TextFrame call logs Shape.TextFrame and then
    // Shape.HasTextFrame. A test that counts HasTextFrame sees these calls too, and making
    // HasTextFrame fail also makes TextFrame fail.
    if (Get_HasTextFrame() == 0)
      throw com::EOleSysError(com::E_FAIL, "Shape.TextFrame: this shape has none");
    return MakeObject<powerpoint::TextFrame, TMemoryTextFrame>(State_, Slide_, Shape_);
  }

 private:
  std::shared_ptr<TShowState> State_;
  int Slide_, Shape_;
};

class TMemoryShapes final : public TComImpl<powerpoint::Shapes> {
 public:
  TMemoryShapes(std::shared_ptr<TShowState> State, int Slide)
      : State_(std::move(State)), Slide_(Slide) {}
  std::int32_t Get_Count() override {
    State_->Calls.Enter("Shapes.Count");
    return static_cast<std::int32_t>(State_->Slides[static_cast<std::size_t>(Slide_ - 1)].size());
  }
  TComPtr<powerpoint::Shape> Item(std::int32_t Index) override {
    State_->Calls.Enter("Shapes.Item");
    // The objects further down index the slide without a check, so a wrong number has to be
    // stopped here.
    if (Index < 1 ||
        Index > static_cast<int>(State_->Slides[static_cast<std::size_t>(Slide_ - 1)].size()))
      throw com::EOleSysError(com::E_INVALIDARG, "Shapes.Item: no such shape");
    return MakeObject<powerpoint::Shape, TMemoryShape>(State_, Slide_, Index);
  }

 private:
  std::shared_ptr<TShowState> State_;
  int Slide_;
};

class TMemorySlide final : public TComImpl<powerpoint::_Slide> {
 public:
  TMemorySlide(std::shared_ptr<TShowState> State, int Slide)
      : State_(std::move(State)), Slide_(Slide) {}
  TComPtr<powerpoint::Shapes> Get_Shapes() override {
    State_->Calls.Enter("Slide.Shapes");
    return MakeObject<powerpoint::Shapes, TMemoryShapes>(State_, Slide_);
  }

 private:
  std::shared_ptr<TShowState> State_;
  int Slide_;
};

// The slides numbered in Numbers (all slides, or the selected ones).
class TMemorySlides final : public TComImpl<powerpoint::Slides, powerpoint::SlideRange> {
 public:
  // One class serves both collections; Name_ is what separates "Slides.Item" from
  // "SlideRange.Item" in the log and in Failing.
  TMemorySlides(std::shared_ptr<TShowState> State, std::vector<int> Numbers, const char* Name)
      : State_(std::move(State)), Numbers_(std::move(Numbers)), Name_(Name) {}
  std::int32_t Get_Count() override {
    State_->Calls.Enter(Name_ + ".Count");
    return static_cast<std::int32_t>(Numbers_.size());
  }
  TComPtr<powerpoint::_Slide> Item(std::int32_t Index) override {
    State_->Calls.Enter(Name_ + ".Item");
    if (Index < 1 || Index > static_cast<int>(Numbers_.size()))
      throw com::EOleSysError(com::E_INVALIDARG, Name_ + ".Item: no such slide");
    // Index is a place in the list, not a slide number: with slides 4 and 2 selected in that
    // order, Item(1) is slide 4 and Item(2) is slide 2.
    return MakeObject<powerpoint::_Slide, TMemorySlide>(
        State_, Numbers_[static_cast<std::size_t>(Index - 1)]);
  }

 private:
  std::shared_ptr<TShowState> State_;
  std::vector<int> Numbers_;
  std::string Name_;
};

class TMemoryShowSelection final : public TComImpl<powerpoint::Selection> {
 public:
  explicit TMemoryShowSelection(std::shared_ptr<TShowState> State) : State_(std::move(State)) {}
  TComPtr<powerpoint::SlideRange> Get_SlideRange() override {
    State_->Calls.Enter("Selection.SlideRange");
    // The collection gets its own copy of the list, so a later Select does not alter a SlideRange
    // already handed out.
    return MakeObject<powerpoint::SlideRange, TMemorySlides>(State_, State_->Selected,
                                                             "SlideRange");
  }

 private:
  std::shared_ptr<TShowState> State_;
};

class TMemoryShowWindow final : public TComImpl<powerpoint::DocumentWindow> {
 public:
  explicit TMemoryShowWindow(std::shared_ptr<TShowState> State) : State_(std::move(State)) {}
  TComPtr<powerpoint::Selection> Get_Selection() override {
    State_->Calls.Enter("Window.Selection");
    return MakeObject<powerpoint::Selection, TMemoryShowSelection>(State_);
  }

 private:
  std::shared_ptr<TShowState> State_;
};

class TMemoryShowPresentation final : public TComImpl<powerpoint::_Presentation> {
 public:
  explicit TMemoryShowPresentation(std::shared_ptr<TShowState> State) : State_(std::move(State)) {}
  TComPtr<powerpoint::Slides> Get_Slides() override {
    State_->Calls.Enter("Presentation.Slides");
    std::vector<int> all(State_->Slides.size());
    // Lists the slide numbers from 1; three slides give 1, 2, 3, and then place and number agree.
    for (std::size_t i = 0; i < all.size(); ++i) all[i] = static_cast<int>(i) + 1;
    return MakeObject<powerpoint::Slides, TMemorySlides>(State_, std::move(all), "Slides");
  }

 private:
  std::shared_ptr<TShowState> State_;
};

class TMemoryShowApplication final : public TDispatchImpl<powerpoint::_Application> {
 public:
  explicit TMemoryShowApplication(std::shared_ptr<TShowState> State) : State_(std::move(State)) {}
  TComPtr<powerpoint::DocumentWindow> Get_ActiveWindow() override {
    State_->Calls.Enter("Application.ActiveWindow");
    return MakeObject<powerpoint::DocumentWindow, TMemoryShowWindow>(State_);
  }
  TComPtr<powerpoint::_Presentation> Get_ActivePresentation() override {
    State_->Calls.Enter("Application.ActivePresentation");
    return MakeObject<powerpoint::_Presentation, TMemoryShowPresentation>(State_);
  }

 protected:
  void* FindInterface(const com::TIID& Iid) override {
    return Iid == powerpoint::IID__Application ? static_cast<powerpoint::_Application*>(this)
                                               : nullptr;
  }

 private:
  std::shared_ptr<TShowState> State_;
};

}  // namespace

TMemoryPresentation::TMemoryPresentation(std::vector<std::vector<TShape>> Slides)
    : State_(std::make_shared<TState>()) {
  State_->Slides = std::move(Slides);
}
TMemoryPresentation::~TMemoryPresentation() = default;

// The numbers are not checked against the slides, so they have to exist: the shape access behind
// them is by plain index.
void TMemoryPresentation::Select(std::vector<int> Slides) { State_->Selected = std::move(Slides); }
const TMemoryPresentation::TShape& TMemoryPresentation::Shape(int Slide, int Index) const {
  return State_->Slides.at(static_cast<std::size_t>(Slide - 1))
      .at(static_cast<std::size_t>(Index - 1));
}
std::vector<std::string> TMemoryPresentation::Writes() const { return State_->Writes; }
TMemoryCalls& TMemoryPresentation::Calls() { return State_->Calls; }
TComPtr<com::IDispatch> TMemoryPresentation::Host() const {
  return MakeObject<com::IDispatch, TMemoryShowApplication>(State_);
}

// --- Browser page ---

struct TMemoryPage::TState {
  std::u16string Title;
  std::u16string Body;
  std::u16string BodyTag;
  // A frame's page, or nullptr for an object that is no browser.
  std::vector<std::shared_ptr<TState>> Embedded;
  // Kept per page. Calls on a frame's document are logged with the frame's page and fail by that
  // page's settings, not by those of the page around it.
  TMemoryCalls Calls;
};

namespace {

using TPageState = TMemoryPage::TState;

class TMemoryBody final : public TComImpl<html::IHTMLElement> {
 public:
  explicit TMemoryBody(std::shared_ptr<TPageState> State) : State_(std::move(State)) {}
  std::u16string Get_outerHTML() override {
    State_->Calls.Enter("body.outerHTML");
    // Composed at each call, so it reflects the last innerHTML set. No closing tag is added:
    // "<BODY>" and "Hi" give "<BODY>Hi".
    return State_->BodyTag + State_->Body;
  }
  std::u16string Get_innerHTML() override {
    State_->Calls.Enter("body.innerHTML");
    return State_->Body;
  }
  void Set_innerHTML(const std::u16string& Value) override {
    State_->Calls.Enter("body.innerHTML.put");
    State_->Body = Value;
  }

 private:
  std::shared_ptr<TPageState> State_;
};

class TMemoryFrames final : public TComImpl<html::IHTMLFramesCollection2> {
 public:
  explicit TMemoryFrames(std::shared_ptr<TPageState> State) : State_(std::move(State)) {}
  std::int32_t Get_length() override {
    State_->Calls.Enter("frames.length");
    // Skips the null entries, so this can be less than the number of objects EnumEmbeddings
    // returns: two frames and one other object give 2 here and 3 there.
    return static_cast<std::int32_t>(std::count_if(State_->Embedded.begin(), State_->Embedded.end(),
                                                   [](const auto& e) { return e != nullptr; }));
  }

 private:
  std::shared_ptr<TPageState> State_;
};

// Offers nothing beyond IUnknown, so the enumeration can contain an object that has no browser
// interface.
class TMemoryOther final : public TComImpl<com::IUnknown> {};

class TMemoryBrowser final : public TComImpl<html::IWebBrowser2> {
 public:
  explicit TMemoryBrowser(std::shared_ptr<TPageState> Page) : Page_(std::move(Page)) {}
  TComPtr<com::IDispatch> Get_Document() override;

 protected:
  void* FindInterface(const com::TIID& Iid) override {
    return Iid == html::IID_IWebBrowser2 ? static_cast<html::IWebBrowser2*>(this) : nullptr;
  }

 private:
  std::shared_ptr<TPageState> Page_;
};

// Document and container in one object, so asking the document for IOleContainer leads back to the
// same page state.
class TMemoryHtmlDocument final : public TDispatchImpl<html::IHTMLDocument2, html::IOleContainer> {
 public:
  explicit TMemoryHtmlDocument(std::shared_ptr<TPageState> State) : State_(std::move(State)) {}
  std::u16string Get_title() override {
    State_->Calls.Enter("title");
    return State_->Title;
  }
  void Set_title(const std::u16string& Value) override {
    State_->Calls.Enter("title.put");
    State_->Title = Value;
  }
  TComPtr<html::IHTMLElement> Get_body() override {
    State_->Calls.Enter("body");
    return MakeObject<html::IHTMLElement, TMemoryBody>(State_);
  }
  TComPtr<html::IHTMLFramesCollection2> Get_frames() override {
    State_->Calls.Enter("frames");
    return MakeObject<html::IHTMLFramesCollection2, TMemoryFrames>(State_);
  }
  std::vector<TComPtr<com::IUnknown>> EnumEmbeddings() override {
    State_->Calls.Enter("EnumEmbeddings");
    std::vector<TComPtr<com::IUnknown>> objects;
    for (const auto& page : State_->Embedded) {
      if (page) {
        // The browser receives the frame's own state, and the order in which objects were embedded
        // is kept.
        objects.push_back(MakeObject<com::IUnknown, TMemoryBrowser>(page));
      } else {
        objects.push_back(MakeObject<com::IUnknown, TMemoryOther>());
      }
    }
    return objects;
  }

 protected:
  void* FindInterface(const com::TIID& Iid) override {
    // The two interfaces are separate bases at different addresses, so each id needs its own cast;
    // returning this unconverted could have the caller use the wrong base.
    if (Iid == html::IID_IHTMLDocument2) return static_cast<html::IHTMLDocument2*>(this);
    if (Iid == html::IID_IOleContainer) return static_cast<html::IOleContainer*>(this);
    return nullptr;
  }

 private:
  std::shared_ptr<TPageState> State_;
};

// Entered in the frame's log, as Page_ is the embedded page. The document made here can have
// embedded browsers in turn, so nested frames work the same way. The body follows
// TMemoryHtmlDocument because it needs that class complete.
TComPtr<com::IDispatch> TMemoryBrowser::Get_Document() {
  Page_->Calls.Enter("Browser.Document");
  return MakeObject<com::IDispatch, TMemoryHtmlDocument>(Page_);
}

}  // namespace

TMemoryPage::TMemoryPage(std::u16string Title, std::u16string Body, std::u16string BodyTag)
    : State_(std::make_shared<TState>()) {
  State_->Title = std::move(Title);
  State_->Body = std::move(Body);
  State_->BodyTag = std::move(BodyTag);
}
TMemoryPage::~TMemoryPage() = default;

std::u16string TMemoryPage::Title() const { return State_->Title; }
std::u16string TMemoryPage::Body() const { return State_->Body; }
// Shares the frame's state instead of copying it: what a worker writes in the frame shows in the
// test's Frame handle, and the state survives that handle. A page must not be embedded in itself,
// directly or through its frames, since the shared pointers would form a cycle and the states
// would not be released.
void TMemoryPage::AddFrame(const TMemoryPage& Frame) { State_->Embedded.push_back(Frame.State_); }
// The null entry marks the object as no browser; Get_length and EnumEmbeddings both test for it.
void TMemoryPage::AddOther() { State_->Embedded.push_back(nullptr); }
TMemoryCalls& TMemoryPage::Calls() { return State_->Calls; }
TComPtr<com::IDispatch> TMemoryPage::Host() const {
  return MakeObject<com::IDispatch, TMemoryHtmlDocument>(State_);
}

}  // namespace zendra::hosts
