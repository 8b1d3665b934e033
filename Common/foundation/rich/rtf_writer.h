// Writing a QTextDocument as RTF.
//
// The document is written with a font table of its fonts (each with its
// character set), a colour table of its text and background colours, one
// \par after every paragraph, and per paragraph its alignment, indents and
// spacing; per run the font, size, bold, italic, underline, strike-out,
// colours and vertical offset. Every character of the text is kept: each one
// outside printable ASCII (control characters too) is written as
// \uN followed by one fallback byte (\uc1) in the code page of its font, '?'
// when that code page has no byte for it, so that readers without Unicode
// still read the letters of the font's own code page.
#pragma once

#include <string>

#include "foundation/rich/rtf_code_pages.h"

class QTextDocument;

namespace zendra {

struct TRtfWriteOptions {
  // The document's code page (\ansicpg); fonts whose formats carry no
  // character set get the character set of this code page.
  int CodePage = kCodePageWestern;
};

std::string WriteRtf(const QTextDocument& doc, const TRtfWriteOptions& options = {});

}  // namespace zendra
