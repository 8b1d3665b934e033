// The members of a spreadsheet's object model that the cell worker calls. The
// application, window and workbook are reached early-bound; sheets, ranges
// and cells are IDispatch objects reached late-bound by their dispatch
// identifiers (kDisp...), as the worker calls them. A failing call raises
// (com::EOleSysError), as the hosts' automation wrappers do.
#pragma once

#include "addins/server/com.h"

namespace zendra::hosts::excel {

inline constexpr com::TIID IID__Application =
    com::MakeGUID("{000208D5-0000-0000-C000-000000000046}");
inline constexpr com::TIID IID__Worksheet = com::MakeGUID("{000208D8-0000-0000-C000-000000000046}");

// Dispatch identifiers of the late-bound members.
inline constexpr com::TDispId kDispValue = 0;  // a cell's default value
inline constexpr com::TDispId kDispCount = 0x76;
inline constexpr com::TDispId kDispItem = 0xAA;
inline constexpr com::TDispId kDispCells = 0xEE;
inline constexpr com::TDispId kDispColumns = 0xF1;
inline constexpr com::TDispId kDispRows = 0x102;
inline constexpr com::TDispId kDispHasFormula = 0x10A;

class Window : public com::IUnknown {
 public:
  // The selected cells (dispatch identifier 0x4A5).
  virtual com::TComPtr<com::IDispatch> Get_RangeSelection() = 0;

 protected:
  ~Window() = default;
};

class _Workbook : public com::IUnknown {
 public:
  // A worksheet, a chart sheet, ...: ask it for _Worksheet.
  virtual com::TComPtr<com::IDispatch> Get_ActiveSheet() = 0;

 protected:
  ~_Workbook() = default;
};

class _Worksheet : public com::IUnknown {
 public:
  virtual com::TComPtr<com::IDispatch> Get_UsedRange() = 0;

 protected:
  ~_Worksheet() = default;
};

class _Application : public com::IUnknown {
 public:
  virtual com::TComPtr<Window> Get_ActiveWindow() = 0;
  virtual com::TComPtr<_Workbook> Get_ActiveWorkbook() = 0;

 protected:
  ~_Application() = default;
};

}  // namespace zendra::hosts::excel
