// Reading RTF into a QTextDocument.
//
// What is read: paragraphs (\par, and \sect, \page and \row when they end a
// paragraph with content) with their alignment, indents and spacing; line
// breaks (\line) as U+2028; tabs; fonts (\f with the font table) and sizes
// (\fs); bold, italic, underline (every \ul kind), strike-out; text and
// background colours (\cf, \cb, \highlight with the colour table); raised and
// lowered text (\up, \dn, \super, \sub); the text of fields (\fldrslt) and of
// list numbers (\pntext, \listtext).
//
// Characters: \'hh and raw bytes above 127 are decoded by the code page of the
// current font (its \cpg, else its \fcharset: 238 Windows-1250, 0 Windows-1252,
// 204 Windows-1251), else by the document's (\ansicpg; \ansi alone is 1252).
// \uN gives the UTF-16 unit N (negative N counts from 65536), control
// characters included, and skips the next \ucN fallback characters (default
// 1) of the same group; raw control bytes are no text.
//
// Skipped safely: every group that begins with \*, the known destinations that
// carry no document text (style sheet, information, pictures, headers and
// footers, footnotes, field instructions, bookmarks, list tables ...), \bin
// data, and every control word that is not known.
//
// Damaged input never stops the reader: unbalanced groups, a truncated file or
// text after the closing brace are reported as damage, and what was read
// before stays in the document.
#pragma once

#include <cstddef>
#include <string_view>

class QTextCursor;
class QTextDocument;

namespace zendra {

// Groups nested deeper are skipped with their content.
constexpr std::size_t kRtfMaxGroupDepth = 512;

struct TRtfReadReport {
  bool IsRtf = false;    // the data begins with "{\rtf" (after blanks)
  bool Damaged = false;  // unbalanced groups, truncated data, text after the end
  bool TooDeep = false;  // groups nested deeper than kRtfMaxGroupDepth were skipped
};

bool LooksLikeRtf(std::string_view data);

// Inserts the document at the cursor, which ends after the inserted text.
// Data that is not RTF inserts nothing.
TRtfReadReport InsertRtf(std::string_view data, QTextCursor& cursor);

// Replaces the document's content by the RTF document (left empty when the
// data is not RTF).
TRtfReadReport ReadRtf(std::string_view data, QTextDocument& doc);

}  // namespace zendra
