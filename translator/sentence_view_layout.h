// The alignment of the sentence view's pairs, apart from the widgets.
#pragma once

#include <span>
#include <vector>

namespace zendra {

// Lines of one pair in the left (source) and the right (target) pane.
struct TPairLines {
  int Left = 0;
  int Right = 0;
  bool operator==(const TPairLines&) const = default;
};

// The empty lines after each side of every pair, from the wrapped lines of
// each side: the shorter side catches up, then one empty line parts the
// pairs. Pair i thus starts on the same line in both panes.
std::vector<TPairLines> SentenceViewPadding(std::span<const TPairLines> Lines);

}  // namespace zendra
