// Shared by the renderer tests: a sink that keeps every element and shows
// them as text.
#pragma once

#include <string>
#include <vector>

#include "translator/entry_renderer.h"

namespace zendra::rendertest {

class TRecordingSink : public TEntryElementSink {
 public:
  void Write(const TEntryElement& Element) override;
  void SetIndents(int Left, int FirstLine) override;
  int CaretPosition() const override { return Length_; }

  // Every element as {<kind><language><s when smaller> <text>}, the text in
  // UTF-8; a line before or after is "\n" outside the braces, an indent
  // change |left,first|. Languages: p Polish, e English.
  std::string Trace() const;
  // The text a reader sees: kind 6 left out, line breaks as "\n".
  std::string VisibleText() const;
  // The characters of the view, as the caret positions count them.
  std::string ViewBytes() const;

  std::vector<TEntryElement> Elements;

 private:
  struct Indent {
    std::size_t Before;  // index of the element the change precedes
    int Left, FirstLine;
  };
  std::vector<Indent> Indents_;
  int Length_ = 0;
};

}  // namespace zendra::rendertest
