// In-memory hosts of the document models (word processor, spreadsheet,
// presentation, browser page), for the tests of the workers. Each is the
// test's handle on one host: its content, what the worker did to it, and
// Host(), the object handed to a worker. Any member can be made to fail:
// Calls.Failing names it ("Range.Text.put", "Sentences.Count", ...; the
// names are those Calls.Log records), and the member then raises
// EOleSysError(E_FAIL) before it does anything, from its call number
// Calls.FailAfter + 1 on.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "addins/hosts/text_sentences.h"
#include "addins/server/com.h"

namespace zendra::hosts {

struct TMemoryCalls {
  std::vector<std::string> Log;
  std::string Failing;
  int FailAfter = 0;

  // Records Member and raises when it is the failing one.
  void Enter(std::string_view Member);
  int Count(std::string_view Member) const;
};

// A document of plain text; sentences as FindSentences cuts the text of the
// document or range. Ranges follow the edits as the host's ranges do.
class TMemoryWordDocument {
 public:
  explicit TMemoryWordDocument(std::u16string Text);
  ~TMemoryWordDocument();

  std::u16string Text() const;
  // The window's selection, [Start, End) from 0.
  void Select(int Start, int End);
  // The LanguageID values set, in order.
  std::vector<std::int32_t> Languages() const;
  int ScreenRefreshes() const;
  TMemoryCalls& Calls();

  com::TComPtr<com::IDispatch> Host() const;

  struct TState;

 private:
  std::shared_ptr<TState> State_;
};

// One sheet of cells (rows and columns from 1). A cell holds a value (a
// string, a number, empty) and may hold a formula.
class TMemoryWorkbook {
 public:
  struct TCell {
    com::TVariant Value;
    bool HasFormula = false;
  };

  // Rows of cells; the used range is all of them.
  explicit TMemoryWorkbook(std::vector<std::vector<TCell>> Cells);
  ~TMemoryWorkbook();

  // The active sheet is a chart sheet (no _Worksheet).
  void MakeActiveSheetAChart();
  // The selected cells: rows Row..Row+Rows-1, columns Column..Column+Columns-1.
  void Select(int Row, int Column, int Rows, int Columns);
  const TCell& Cell(int Row, int Column) const;
  // The cells written, as "row,column", in order.
  std::vector<std::string> Writes() const;
  TMemoryCalls& Calls();

  com::TComPtr<com::IDispatch> Host() const;

  struct TState;

 private:
  std::shared_ptr<TState> State_;
};

// Slides of shapes. A shape without a text frame is a picture.
class TMemoryPresentation {
 public:
  struct TShape {
    bool HasTextFrame = true;
    std::u16string Text;  // a frame without text: empty
  };

  explicit TMemoryPresentation(std::vector<std::vector<TShape>> Slides);
  ~TMemoryPresentation();

  // The selected slides, from 1.
  void Select(std::vector<int> Slides);
  const TShape& Shape(int Slide, int Index) const;
  // The shapes written, as "slide,shape", in order.
  std::vector<std::string> Writes() const;
  TMemoryCalls& Calls();

  com::TComPtr<com::IDispatch> Host() const;

  struct TState;

 private:
  std::shared_ptr<TState> State_;
};

// A page: title, body and embedded objects. A frame is an embedded browser
// showing its own page; Other adds an embedded object that is no browser.
// The body's outer HTML is BodyTag followed by its inner HTML; a frameset
// page has a BodyTag beginning "<FRAMESET ".
class TMemoryPage {
 public:
  TMemoryPage(std::u16string Title, std::u16string Body, std::u16string BodyTag = u"<BODY>");
  ~TMemoryPage();

  std::u16string Title() const;
  std::u16string Body() const;
  // Embeds Frame as a browser's document; it counts in frames.length.
  void AddFrame(const TMemoryPage& Frame);
  // Embeds an object that is no browser.
  void AddOther();
  TMemoryCalls& Calls();

  com::TComPtr<com::IDispatch> Host() const;

  struct TState;

 private:
  std::shared_ptr<TState> State_;
};

}  // namespace zendra::hosts
