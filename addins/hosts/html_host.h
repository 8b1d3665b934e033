// The members of a browser's page model that the page translator calls: the
// document (title, body, frames), the body element, and the embedded objects
// of the document's container, of which the web browsers show the frames'
// documents. A failing call raises (com::EOleSysError), as the hosts'
// automation wrappers do.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "addins/server/com.h"

namespace zendra::hosts::html {

inline constexpr com::TIID IID_IHTMLDocument2 =
    com::MakeGUID("{332C4425-26CB-11D0-B483-00C04FD90119}");
inline constexpr com::TIID IID_IOleContainer =
    com::MakeGUID("{0000011B-0000-0000-C000-000000000046}");
inline constexpr com::TIID IID_IWebBrowser2 =
    com::MakeGUID("{D30C1661-CDAF-11D0-8A3E-00C04FC9E26E}");

class IHTMLElement : public com::IUnknown {
 public:
  virtual std::u16string Get_outerHTML() = 0;
  virtual std::u16string Get_innerHTML() = 0;
  virtual void Set_innerHTML(const std::u16string& Value) = 0;

 protected:
  ~IHTMLElement() = default;
};

class IHTMLFramesCollection2 : public com::IUnknown {
 public:
  virtual std::int32_t Get_length() = 0;

 protected:
  ~IHTMLFramesCollection2() = default;
};

class IHTMLDocument2 : public com::IUnknown {
 public:
  virtual std::u16string Get_title() = 0;
  virtual void Set_title(const std::u16string& Value) = 0;
  virtual com::TComPtr<IHTMLElement> Get_body() = 0;
  virtual com::TComPtr<IHTMLFramesCollection2> Get_frames() = 0;

 protected:
  ~IHTMLDocument2() = default;
};

// The document's container (reached by QueryInterface from the document).
class IOleContainer : public com::IUnknown {
 public:
  // The embedded objects, in enumeration order.
  virtual std::vector<com::TComPtr<com::IUnknown>> EnumEmbeddings() = 0;

 protected:
  ~IOleContainer() = default;
};

// An embedded browser; its document is the frame's page.
class IWebBrowser2 : public com::IUnknown {
 public:
  virtual com::TComPtr<com::IDispatch> Get_Document() = 0;

 protected:
  ~IWebBrowser2() = default;
};

}  // namespace zendra::hosts::html
