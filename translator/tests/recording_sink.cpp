/*
 * Records what an entry renderer emits, elements and indent changes in one common order, and turns
 * the record into strings that tests can compare.
 */
#include "recording_sink.h"

#include "foundation/utf8.h"

namespace zendra::rendertest {

void TRecordingSink::Write(const TEntryElement& Element) {
  Elements.push_back(Element);
  // A line break counts as one character, so "cat" with a line after it moves the caret by 4.
  // Hidden elements count too.
  Length_ +=
      static_cast<int>(Element.Text.size()) + int(Element.LineBefore) + int(Element.LineAfter);
}

void TRecordingSink::SetIndents(int Left, int FirstLine) {
  // The current element count is the index of the next element, which ties the change to its place
  // in the sequence.
  Indents_.push_back({Elements.size(), Left, FirstLine});
}

std::string TRecordingSink::Trace() const {
  std::string out;
  std::size_t next = 0;
  // The extra pass at i == size prints indent changes made after the last element; the break below
  // then keeps it from reading past the end.
  for (std::size_t i = 0; i <= Elements.size(); ++i) {
    for (; next < Indents_.size() && Indents_[next].Before == i; ++next) {
      out += "|" + std::to_string(Indents_[next].Left) + "," +
             std::to_string(Indents_[next].FirstLine) + "|";
    }
    if (i == Elements.size()) break;
    const TEntryElement& e = Elements[i];
    if (e.LineBefore) out += "\n";
    if (!e.Text.empty()) {
      out += "{" + std::to_string(e.Kind);
      out += e.Lang == kLangPolish ? "p" : e.Lang == kLangEnglish ? "e" : "?";
      if (e.Smaller) out += "s";
      out += " " + EngineTextToUtf8(e.Text, e.Lang) + "}";
    }
    if (e.LineAfter) out += "\n";
  }
  return out;
}

std::string TRecordingSink::VisibleText() const {
  std::string out;
  for (const TEntryElement& e : Elements) {
    if (e.LineBefore) out += "\n";
    if (e.Kind != entry_kind::Hidden) out += EngineTextToUtf8(e.Text, e.Lang);
    if (e.LineAfter) out += "\n";
  }
  return out;
}

std::string TRecordingSink::ViewBytes() const {
  std::string out;
  for (const TEntryElement& e : Elements) {
    if (e.LineBefore) out += "\n";
    // The text is added without conversion to UTF-8, so the length of the result agrees with
    // CaretPosition().
    out += e.Text;
    if (e.LineAfter) out += "\n";
  }
  return out;
}

}  // namespace zendra::rendertest
