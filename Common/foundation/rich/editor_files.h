// Loading and saving a pane's document, by file format or through a text
// converter.
//
// File formats (file_types.h): 2 rich text, 3 8-bit text, 4 Unicode (UTF-16)
// text, 5 Word document, 6 any other file, 7 UTF-8 text; 1 (all supported
// files) is resolved by the file's extension before a load.
//
// Text is decoded as this system reads text files: a byte-order mark decides
// (FF FE UTF-16 little-endian, FE FF big-endian, EF BB BF UTF-8), else bytes
// that are valid UTF-8 are UTF-8, else 8-bit text in the code page of the
// language (SystemLanguage for the pane's own load). A file with NUL bytes and
// no UTF-16 mark is no text: loading it as text fails and leaves the pane
// alone. Text lines end at CR LF, CR or LF; one line end at the very end adds
// no empty paragraph. The document keeps how its text file was written
// (TTextFileShape), and a text save writes the same line ends and byte-order
// mark; a document read from no text file gets LF in UTF-8 and CR LF in the
// Windows formats 3, 4 and 6, after every paragraph (a line break inside one
// ends a line too). RTF is written in the code page of SystemLanguage.
//
// Every operation answers true on success and false on any failure, and
// raises nothing. Files are written whole through a temporary file renamed
// over the old one; a read-only file (no write permission for its owner, or
// none for this process) is never written.
#pragma once

#include <QString>
#include <string>
#include <string_view>

#include "foundation/lang_types.h"

class QTextDocument;
class QTextEdit;

namespace zendra {

// How a document's text file was written, remembered by the document from
// its load (a load of rich text forgets it).
struct TTextFileShape {
  int Format = 0;              // 7 UTF-8, 4 UTF-16, 3 8-bit; 0 read from no text file
  bool ByteOrderMark = false;  // the UTF-8 file began with EF BB BF
  QString LineEnd;             // "\n", "\r\n" or "\r"; empty: the save format's own
  bool FinalLineEnd = true;    // the last line ended
  TLangIndex CodePage = kLangEnglish;  // the language whose code page 8-bit text was read in
};
TTextFileShape TextFileShapeOf(const QTextDocument& doc);
void SetTextFileShape(QTextDocument& doc, const TTextFileShape& shape);

// What a save met besides success or failure.
struct TSaveReport {
  bool ReadOnly = false;  // the file is read-only: nothing was written
  int ReplacedChars = 0;  // characters an 8-bit text save wrote as '?'
};

// Plain-text mode for a load without converter in format 3, 4, 6 or 7, else
// rich-text mode; then the named converter, UTF-16 text (4), 8-bit text by
// lang's code page (3 or 6 with convertCodePage; valid UTF-8 with letters
// outside ASCII is still UTF-8), text with lang's code page for 8-bit bytes
// (7) or the pane's own load. A missing file changes nothing. The pane ends in
// rich-text mode.
bool LoadEditorFile(QTextEdit* editor, const QString& fileName, int format,
                    std::string_view converter, bool convertCodePage, TLangIndex lang);
// The same choice for a save: the named converter, UTF-16 text (4), UTF-8
// text (7), 8-bit text (3 or 6) or the pane's own save. A read-only file is refused (report:
// ReadOnly). The pane ends in rich-text mode.
bool SaveEditorFile(QTextEdit* editor, const QString& fileName, int format,
                    std::string_view converter, TSaveReport* report = nullptr);

// The pane's own reading of bytes, by its mode: RTF in rich-text mode when
// the bytes are RTF, else text (by byte-order mark, else UTF-8 when valid,
// else 8-bit in the code page of SystemLanguage; NUL bytes are read as they
// are). Shared by files and workspaces.
void LoadEditorFromBytes(QTextEdit& editor, std::string_view bytes);
// Bytes of a text file (standard input) read as format 7 reads a file; false,
// the pane unchanged, when they are no text.
bool LoadEditorFromTextBytes(QTextEdit& editor, std::string_view bytes, TLangIndex lang);
// The bytes a text save in format 3, 4 or 7 writes (3 as SaveAnsiTextFile).
std::string EditorTextFileBytes(const QTextDocument& doc, int format);
// The pane as RTF in the code page of SystemLanguage.
std::string EditorRtfBytes(const QTextDocument& doc);
// FF FE, then the pane's paragraphs in UTF-16 little-endian, each ending CR LF.
std::string EditorUnicodeTextBytes(const QTextDocument& doc);

// The pane's own load (RTF or text by its mode); false for a missing file.
bool LoadEditorFromFile(QTextEdit* editor, const QString& fileName);
// The pane's own save: RTF, or in plain-text mode 8-bit text in the code page
// of SystemLanguage. plainText switches to plain-text mode for the save.
bool SaveEditorToFile(QTextEdit* editor, const QString& fileName, bool plainText,
                      TSaveReport* report = nullptr);

// The file converted to RTF by the named import converter, read as the pane's
// own load in rich-text mode.
bool ImportWithConverter(QTextEdit* editor, const QString& fileName, std::string_view converter);
// The pane's RTF written to the file by the named export converter.
bool ExportWithConverter(QTextEdit* editor, const QString& fileName, std::string_view converter);

// The file read as text (byte-order mark, UTF-8, SystemLanguage's code page).
// This and the two below leave the pane in rich-text mode.
bool LoadUnicodeTextFile(QTextEdit* editor, const QString& fileName);
// FF FE, then the text in UTF-16 little-endian.
bool SaveUnicodeTextFile(QTextEdit* editor, const QString& fileName);
// A file beginning FF FE ?? with a fourth byte of at most 32 is UTF-16 text
// (LoadUnicodeTextFile); valid UTF-8 with a letter outside ASCII is UTF-8;
// any other file is 8-bit text, each byte converted by AnsiCharToWideLang in
// lang.
bool LoadAnsiTextFile(QTextEdit* editor, const QString& fileName, TLangIndex lang);
// The text converted to 8-bit by WideToAnsiLang in the language whose code
// page the document's 8-bit file was read in, else English (1) whatever the
// text's language; characters without a byte are written as '?' and counted
// in report's ReplacedChars (the save still happens).
bool SaveAnsiTextFile(QTextEdit* editor, const QString& fileName, TSaveReport* report = nullptr);
// The text in UTF-8, with a byte-order mark only when the document was read
// from a UTF-8 file that had one.
bool SaveUtf8TextFile(QTextEdit* editor, const QString& fileName);

// The index-th name (from 0) of the registered converters of a kind (0
// export, 1 import); empty outside the list.
std::string GetConverterName(int index, int kind);
// An import converter for an HTML or Word file, empty when none fits:
// ".htm"/".html" the first whose name contains "html"; ".doc" the first whose
// name begins with a Word 97 or later name, else with a Word 6.0 or 95 name
// (names and file names compared in lower case).
std::string FindImportConverter(const QString& fileName);

}  // namespace zendra
