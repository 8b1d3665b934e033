// The line joining without Qt: which single line breaks of a text join its
// lines (a paragraph broken line by line), as edits of the text, and how a
// position follows them.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "foundation/lang_types.h"

namespace zendra {

// Replace Length characters from Position (0-based) by a blank or by nothing.
struct TJoinEdit {
  int Position = 0;
  int Length = 0;
  bool Blank = false;
  int Removed() const { return Length - (Blank ? 1 : 0); }
  friend bool operator==(const TJoinEdit&, const TJoinEdit&) = default;
};

// The joins of Text (a pane's text: CR ends a paragraph, CR LF counts as one
// break), in ascending order. A break stays before an empty line, before a
// line that begins with '-', a digit or a capital after a sentence end or
// after a line that began with a capital, and between lines that both begin
// with '-' or a digit. Lang classes the letters. Progress, when set, gets
// the position of each break and answers false to stop; the joins found
// until then are returned.
std::vector<TJoinEdit> FindLineJoins(std::u16string_view Text, TLangIndex Lang,
                                     const std::function<bool(int Position)>& Progress = {});

// Position (0-based, in the text before the edits) in the text after them;
// a position inside a removed break goes to its start. Negative positions
// (meaning "the start" or "the end") stay as they are.
int MapThroughJoins(int Position, const std::vector<TJoinEdit>& Edits);

}  // namespace zendra
