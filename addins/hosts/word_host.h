// The members of a word processor's document model that the document worker
// calls. A failing call raises (com::EOleSysError), as the hosts' automation
// wrappers do. Positions of a range count characters from 0, a paragraph mark
// being one character (CR).
#pragma once

#include <cstdint>
#include <string>

#include "addins/server/com.h"

namespace zendra::hosts::word {

inline constexpr com::TIID IID__Document = com::MakeGUID("{0002096B-0000-0000-C000-000000000046}");

class Range;

// The sentences of a document or a range, numbered from 1.
class Sentences : public com::IUnknown {
 public:
  virtual std::int32_t Get_Count() = 0;
  virtual com::TComPtr<Range> Item(std::int32_t Index) = 0;

 protected:
  ~Sentences() = default;
};

class Range : public com::IUnknown {
 public:
  virtual com::TComPtr<Sentences> Get_Sentences() = 0;
  // The range with its formatting; its Text put replaces the range's text,
  // the new text taking the format of the range's first character.
  virtual com::TComPtr<Range> Get_FormattedText() = 0;
  virtual std::u16string Get_Text() = 0;
  virtual void Set_Text(const std::u16string& Value) = 0;
  virtual std::int32_t Get_End() = 0;
  virtual void Set_End(std::int32_t Value) = 0;
  virtual void Set_LanguageID(std::int32_t Value) = 0;

 protected:
  ~Range() = default;
};

class Selection : public com::IUnknown {
 public:
  virtual com::TComPtr<Range> Get_Range() = 0;

 protected:
  ~Selection() = default;
};

class Window : public com::IUnknown {
 public:
  virtual com::TComPtr<Selection> Get_Selection() = 0;

 protected:
  ~Window() = default;
};

class _Application : public com::IUnknown {
 public:
  virtual void ScreenRefresh() = 0;

 protected:
  ~_Application() = default;
};

class _Document : public com::IUnknown {
 public:
  virtual com::TComPtr<Sentences> Get_Sentences() = 0;
  virtual com::TComPtr<Window> Get_ActiveWindow() = 0;
  virtual com::TComPtr<_Application> Get_Application() = 0;

 protected:
  ~_Document() = default;
};

}  // namespace zendra::hosts::word
