// The sentences of a text as the engine's sentence finder (GetSentenceAt)
// cuts them: each runs to its terminator, which it includes (a paragraph mark
// read as CR is one), and the next begins right after it, so together they
// cover the text.
#pragma once

#include <string_view>
#include <vector>

namespace zendra::hosts {

// [Start, End) from 0.
struct TTextSpan {
  int Start = 0;
  int End = 0;
  friend bool operator==(const TTextSpan&, const TTextSpan&) = default;
};

std::vector<TTextSpan> FindSentences(std::u16string_view Text);

}  // namespace zendra::hosts
