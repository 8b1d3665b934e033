// The text runs of HTML, which a translation replaces, and the markup around
// them, which it keeps.
//
// THtmlLineScanner cuts one line at a time into pieces. Markup is a tag from
// "<" to its ">" (a ">" inside a quoted attribute value does not end it), a
// comment from "<!--" to "-->", and the whole content of a SCRIPT or STYLE
// element up to its end tag. Everything else is text. What is open at the end
// of a line (a tag, a value, a comment, a script) goes on in the next.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zendra {

struct THtmlPiece {
  bool IsText = false;
  std::u16string_view Chars;  // a part of the scanned line
};

class THtmlLineScanner {
 public:
  // Consecutive pieces that together make up Line; no piece is empty.
  std::vector<THtmlPiece> Split(std::u16string_view Line);

 private:
  enum class TState { Text, Tag, QuotedValue, Comment, RawText };

  TState State_ = TState::Text;
  char16_t Quote_ = 0;
  bool AfterEquals_ = false;     // the last non-blank of the tag was "="
  std::u16string OpensRaw_;      // the tag being read opens this element's raw content
  std::u16string RawElement_;    // inside the content of this element
};

// Only characters up to a blank: the run is left as it is.
bool IsBlankRun(std::u16string_view Run);

// The text a run shows: character references ("&amp;", "&eacute;", "&#233;",
// "&#xE9;") read as their characters. A name the table lacks, or "&" without
// a reference, stays as it is; a number beyond Unicode or of a surrogate
// gives U+FFFD.
std::u16string DecodeCharacterReferences(std::u16string_view Run);
// Text written back into HTML: "&", "<" and ">" as references.
std::u16string EscapeHtmlText(std::u16string_view Text);

}  // namespace zendra
