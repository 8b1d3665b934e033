// A document file as the word processor's document that the document worker
// works on (hosts/word_host.h): a text document loaded and saved as the
// panes load and save files (foundation/rich/editor_files.h): text and RTF
// directly, other formats (.doc, .docx, .odt, .html) through a registered
// text converter for their extension.
//
// Its sentences are those FindSentences cuts from the document's text, in
// which a paragraph end reads as CR; a range follows the edits of the text
// around it. Replacing a range's text keeps the leading blanks and marks the
// new text repeats (a list item's bullet and tab) and gives the rest the
// format of the first character it replaces. The document has no window and no selection, and
// a language set on a range is not kept (its formats carry none).
//
// Needs a widget application on the calling thread.
#pragma once

#include <QString>
#include <memory>
#include <string>
#include <string_view>

#include "addins/server/com.h"
#include "foundation/lang_types.h"

class QTextDocument;

namespace zendra::filter {

class TTextDocumentFile {
 public:
  TTextDocumentFile();
  ~TTextDocumentFile();

  // False, with Error, when the file cannot be read in its format. Text is
  // read by its byte-order mark, else as UTF-8 when valid, else in the code
  // page of Lang.
  bool Load(const QString& Path, TLangIndex Lang, std::string& Error);
  // Text bytes (standard input) read as a text file is.
  bool LoadText(std::string_view Bytes, TLangIndex Lang, std::string& Error);
  // Written whole or not at all. A text file as the text file read was
  // written (encoding, line ends), else as UTF-8; 8-bit text whose characters
  // do not all have a byte there becomes UTF-8, so no character is lost.
  bool Save(const QString& Path, std::string& Error);
  // The text as Save writes a text file.
  std::string TextBytes();
  com::TComPtr<com::IDispatch> Host() const;
  QTextDocument& Document() const;

  struct TState;

 private:
  std::shared_ptr<TState> State_;
};

}  // namespace zendra::filter
