// The members of a presentation program's object model that the slide worker
// calls. Collections number their items from 1; the Boolean properties of a
// shape answer -1 for true and 0 for false. A failing call raises
// (com::EOleSysError), as the hosts' automation wrappers do.
#pragma once

#include <cstdint>
#include <string>

#include "addins/server/com.h"

namespace zendra::hosts::powerpoint {

inline constexpr com::TIID IID__Application =
    com::MakeGUID("{91493442-5A91-11CF-8700-00AA0060263B}");

class TextRange : public com::IUnknown {
 public:
  virtual std::u16string Get_Text() = 0;
  virtual void Set_Text(const std::u16string& Value) = 0;

 protected:
  ~TextRange() = default;
};

class TextFrame : public com::IUnknown {
 public:
  virtual std::int32_t Get_HasText() = 0;
  virtual com::TComPtr<TextRange> Get_TextRange() = 0;

 protected:
  ~TextFrame() = default;
};

class Shape : public com::IUnknown {
 public:
  virtual std::int32_t Get_HasTextFrame() = 0;
  virtual com::TComPtr<TextFrame> Get_TextFrame() = 0;

 protected:
  ~Shape() = default;
};

class Shapes : public com::IUnknown {
 public:
  virtual std::int32_t Get_Count() = 0;
  virtual com::TComPtr<Shape> Item(std::int32_t Index) = 0;

 protected:
  ~Shapes() = default;
};

class _Slide : public com::IUnknown {
 public:
  virtual com::TComPtr<Shapes> Get_Shapes() = 0;

 protected:
  ~_Slide() = default;
};

// The slides of a presentation.
class Slides : public com::IUnknown {
 public:
  virtual std::int32_t Get_Count() = 0;
  virtual com::TComPtr<_Slide> Item(std::int32_t Index) = 0;

 protected:
  ~Slides() = default;
};

// Selected slides.
class SlideRange : public com::IUnknown {
 public:
  virtual std::int32_t Get_Count() = 0;
  virtual com::TComPtr<_Slide> Item(std::int32_t Index) = 0;

 protected:
  ~SlideRange() = default;
};

class Selection : public com::IUnknown {
 public:
  virtual com::TComPtr<SlideRange> Get_SlideRange() = 0;

 protected:
  ~Selection() = default;
};

class DocumentWindow : public com::IUnknown {
 public:
  virtual com::TComPtr<Selection> Get_Selection() = 0;

 protected:
  ~DocumentWindow() = default;
};

class _Presentation : public com::IUnknown {
 public:
  virtual com::TComPtr<Slides> Get_Slides() = 0;

 protected:
  ~_Presentation() = default;
};

class _Application : public com::IUnknown {
 public:
  virtual com::TComPtr<DocumentWindow> Get_ActiveWindow() = 0;
  virtual com::TComPtr<_Presentation> Get_ActivePresentation() = 0;

 protected:
  ~_Application() = default;
};

}  // namespace zendra::hosts::powerpoint
