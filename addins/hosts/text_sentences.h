// The sentences of a text as the engine's sentence finder (GetSentenceAt)
// cuts them: each runs to its terminator, which it includes (a paragraph mark
// read as CR is one), and the next begins right after it, so together they
// cover the text.
#pragma once

#include <functional>
#include <string>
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

// The sentences of a text kept up to date over replacements, each costing
// about the replaced and the new text and a sentence or two around them, so
// that a document translated sentence by sentence is cut in time linear in its
// length (FindSentences after each replacement is quadratic). The ends are held
// on both sides of a gap at the last place used; looking at sentences in order
// and replacing them front to back moves it little.
class TKeptSentences {
 public:
  // The text's characters [From, To) as they are now.
  using TReader = std::function<std::u16string(int From, int To)>;

  // All the sentences of a text of Length characters.
  void Reset(int Length, const TReader& Read);
  // The text's [From, To) was replaced by NewLength characters; the text, now
  // Length long, is as Read gives it.
  void Replace(int From, int To, int NewLength, int Length, const TReader& Read);
  int Count() const { return static_cast<int>(Front_.size() + Back_.size()); }
  // Index from 0, below Count().
  TTextSpan At(int Index);

 private:
  void MoveGapTo(std::size_t FrontSize);
  // Cuts from Start (a sentence start) on, up to the end of the text or to the
  // first sentence start at or after Settled that is one of the old ones.
  void CutFrom(int Start, int Settled, int Length, const TReader& Read);

  // Sentence ends: before the gap as they are, after it in reverse order and
  // less Shift_.
  std::vector<int> Front_;
  std::vector<int> Back_;
  int Shift_ = 0;
  // Before KnownUpTo_: the first dot after the last character that stops a
  // look past a dot (-1: none).
  int KnownUpTo_ = 0;
  int KnownDot_ = -1;
};

}  // namespace zendra::hosts
