// The document workers: item loops (TCustomTransThreadLines) that translate a
// host document in place.
//   TTransThreadWord        the sentences of a document, or of its selection;
//   TTransThreadExcel       the cells of the used range of the active
//                           worksheet, or of the selection, row by row;
//   TTransThreadPowerPoint  the shapes of every slide, or of the selected
//                           slides.
// Host is the object the caller handed over; set it and SelectionOnly before
// Resume. The host interfaces taken while counting serve the reads and writes
// that follow; every host call runs on the interface thread.
//
// Counting: a host without the expected interface records error 4, a failing
// host call error 3; either way nothing is read. A failing call while reading
// or writing ends the run (error 2); what was written before stays written.
#pragma once

#include <cstdint>

#include "addins/hosts/excel_host.h"
#include "addins/hosts/powerpoint_host.h"
#include "addins/hosts/word_host.h"
#include "addins/threads/trans_thread_lines.h"

namespace zendra {

// The word processor's language of a target language: Polish 1045, English
// 2057 (United Kingdom), any other 0.
std::int32_t WordLanguageId(TLangIndex Language);

class TTransThreadWord : public TCustomTransThreadLines {
 public:
  using TCustomTransThreadLines::TCustomTransThreadLines;
  ~TTransThreadWord() override;

  com::TComPtr<com::IDispatch> Host;
  com::TComPtr<hosts::word::_Document> Document;
  com::TComPtr<hosts::word::Range> SelectionRange;
  com::TComPtr<hosts::word::Range> CurrentRange;
  bool SelectionOnly = false;

 protected:
  void DoCountItems() override;
  // The sentence without its trailing control characters (paragraph and cell
  // marks), which stay outside the text replaced.
  void DoReadItem() override;
  // The translation replaces the sentence; when that changed the number of
  // sentences, the loop goes on after the new ones and still ends after the
  // last sentence counted at the start.
  void DoWriteItem() override;

 private:
  com::TComPtr<hosts::word::Sentences> ItemSentences();
};

class TTransThreadExcel : public TCustomTransThreadLines {
 public:
  using TCustomTransThreadLines::TCustomTransThreadLines;
  ~TTransThreadExcel() override;

  com::TComPtr<hosts::excel::_Application> ExcelApp;
  com::TComPtr<com::IDispatch> Host;
  com::TComPtr<com::IDispatch> ActiveSheet;
  com::TComPtr<hosts::excel::_Worksheet> Worksheet;
  com::TComPtr<com::IDispatch> TargetRange;
  bool SelectionOnly = false;
  // The size of TargetRange and the current cell, from 1.
  std::int32_t ColumnCount = 0;
  std::int32_t RowCount = 0;
  std::int32_t Column = 0;
  std::int32_t Row = 0;

 protected:
  void DoCountItems() override;
  // A cell whose value is not a string, or that holds a formula, is read as
  // empty and left as it is: its number, date or formula is never rewritten
  // as text.
  void DoReadItem() override;
  void DoWriteItem() override;

 private:
  com::TComPtr<com::IDispatch> CurrentCell();
  bool CurrentCellIsText_ = false;
};

class TTransThreadPowerPoint : public TCustomTransThreadLines {
 public:
  using TCustomTransThreadLines::TCustomTransThreadLines;
  ~TTransThreadPowerPoint() override;

  com::TComPtr<com::IDispatch> Host;
  com::TComPtr<hosts::powerpoint::_Application> PPApp;
  bool SelectionOnly = false;
  // The current slide and shape, from 1.
  std::int32_t SlideIndex = 0;
  std::int32_t ShapeIndex = 0;
  com::TComPtr<hosts::powerpoint::Slides> Slides;
  com::TComPtr<hosts::powerpoint::SlideRange> SlideRange;
  com::TComPtr<hosts::powerpoint::_Slide> CurrentSlide;
  com::TComPtr<hosts::powerpoint::Shape> CurrentShape;

  // The next shape, passing over slides without shapes.
  void NextShape();

 protected:
  void DoCountItems() override;
  // A shape without a text frame or without text reads as empty and is not
  // written.
  void DoReadItem() override;
  void DoWriteItem() override;

 private:
  bool CurrentShapeHasText();
  com::TComPtr<hosts::powerpoint::_Slide> SlideAt(std::int32_t Index);
};

}  // namespace zendra
