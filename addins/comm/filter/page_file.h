// A page file as the page translator sees a browser page: its title, its
// body (or frameset) and the frames it embeds.
//
// ParsePage finds, in the page's text, the content of the first TITLE
// element, the content of the BODY element (without a BODY tag: what follows
// the head, up to the end of the HTML element), the FRAMESET tag that stands
// for the body of a frameset page, and the sources of the FRAME and IFRAME
// tags, in order. Tags are read as the HTML worker reads markup (quoted
// values, comments and the content of SCRIPT and STYLE elements are no
// tags). Whatever the text holds, the parts cover it exactly: putting them
// together again gives the text back.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zendra::filter {

struct TPageLayout {
  // The text in five consecutive parts.
  std::u16string BeforeTitle, Title, BeforeBody, Body, AfterBody;
  bool HasTitle = false;
  // The body's own opening tag ("<body ...>", "<FRAMESET ...>"); empty when
  // the page has none.
  std::u16string BodyTag;
  // The src value of every FRAME and IFRAME tag, references read as
  // characters; empty for a tag without one.
  std::vector<std::u16string> FrameSources;

  std::u16string Text() const { return BeforeTitle + Title + BeforeBody + Body + AfterBody; }
};

TPageLayout ParsePage(std::u16string_view Text);

// A frame source that names a file below the page's folder: relative, no
// scheme, query or fragment, and no ".." step; empty otherwise.
std::u16string LocalFrameSource(std::u16string_view Source);

}  // namespace zendra::filter
