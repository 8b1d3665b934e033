// A document file as the word processor's document that the document worker
// works on (hosts/word_host.h): a text document loaded and saved as the
// panes load and save files (foundation/rich/editor_files.h): text and RTF
// directly, other formats (.doc, .docx, .odt, .html) through a registered
// text converter for their extension.
//
// Its sentences are those FindSentences cuts from the document's text, in
// which a paragraph end reads as CR; a range follows the edits of the text
// around it. Replacing a range's text gives the new text the format of the
// range's first character. The document has no window and no selection, and
// a language set on a range is not kept (its formats carry none).
//
// Needs a widget application on the calling thread.
#pragma once

#include <QString>
#include <memory>
#include <string>

#include "addins/server/com.h"

class QTextDocument;

namespace zendra::filter {

class TTextDocumentFile {
 public:
  TTextDocumentFile();
  ~TTextDocumentFile();

  // False, with Error, when the file cannot be read in its format.
  bool Load(const QString& Path, std::string& Error);
  // Written whole or not at all. A text file in the 8-bit code page when
  // every character has a byte there, else as UTF-16 text with its
  // byte-order mark, so no character is lost.
  bool Save(const QString& Path, std::string& Error);
  com::TComPtr<com::IDispatch> Host() const;
  QTextDocument& Document() const;

  struct TState;

 private:
  std::shared_ptr<TState> State_;
};

}  // namespace zendra::filter
