#include "addins/hosts/text_sentences.h"

#include <algorithm>
#include <climits>
#include <string>

#include "foundation/code_pages.h"
#include "foundation/tokens.h"

namespace zendra::hosts {

namespace {

// One byte per UTF-16 unit, so positions carry over.
std::string SentenceBytes(std::u16string_view Text) { return WideToAnsiLang(Text, kLangEnglish); }

bool IsTerminator(char c) { return std::string_view("\n\r!.:;?").find(c) != std::string_view::npos; }

// A character that ends the sentence finder's look past a dot (it skips
// terminators and blanks only).
bool StopsLookAhead(char c) { return !IsTerminator(c) && c != ' '; }

// The exclusive end of the sentence beginning at Start (from 1) in Bytes.
int SentenceEnd(const std::string& Bytes, int Start) {
  const int length = static_cast<int>(Bytes.size());
  int start = Start;
  int stop = 0;
  GetSentenceAt(Bytes, start, stop, false);
  return std::clamp(stop, Start + 1, length + 1);
}

}  // namespace

std::vector<TTextSpan> FindSentences(std::u16string_view Text) {
  const std::string ansi = SentenceBytes(Text);
  const int length = static_cast<int>(ansi.size());
  std::vector<TTextSpan> spans;
  int start = 1;
  while (start <= length) {
    const int stop = SentenceEnd(ansi, start);
    spans.push_back({start - 1, stop - 1});
    start = stop;
  }
  return spans;
}

void TKeptSentences::Reset(int Length, const TReader& Read) {
  Front_.clear();
  Back_.clear();
  Shift_ = 0;
  KnownUpTo_ = 0;
  KnownDot_ = -1;
  CutFrom(0, INT_MAX, Length, Read);
}

void TKeptSentences::MoveGapTo(std::size_t FrontSize) {
  while (Front_.size() > FrontSize) {
    Back_.push_back(Front_.back() - Shift_);
    Front_.pop_back();
  }
  while (Front_.size() < FrontSize && !Back_.empty()) {
    Front_.push_back(Back_.back() + Shift_);
    Back_.pop_back();
  }
}

TTextSpan TKeptSentences::At(int Index) {
  MoveGapTo(static_cast<std::size_t>(Index) + 1);
  const std::size_t n = Front_.size();
  return {n > 1 ? Front_[n - 2] : 0, Front_[n - 1]};
}

void TKeptSentences::Replace(int From, int To, int NewLength, int Length, const TReader& Read) {
  // The gap at From: before it the ends up to From, after it the old ends
  // beyond.
  while (!Front_.empty() && Front_.back() > From) MoveGapTo(Front_.size() - 1);
  while (!Back_.empty() && Back_.back() + Shift_ <= From) MoveGapTo(Front_.size() + 1);
  // An end stays only when no dot before it looks past From: a dot's look
  // ends at the first character that stops it, so the ends that stay are
  // those up to the first dot after the last such character before From.
  // What an earlier call found before its From still holds when this one is
  // not before it (the text there is as it was), so the text is read once
  // as the replacements move on.
  const bool known = From >= KnownUpTo_;
  int firstDot = known ? KnownDot_ : -1;  // -1: none
  for (int lo = known ? KnownUpTo_ : 0; lo < From; lo += 65536) {
    const int hi = std::min(From, lo + 65536);
    const std::string bytes = SentenceBytes(Read(lo, hi));
    for (std::size_t i = 0; i < bytes.size(); ++i) {
      if (StopsLookAhead(bytes[i])) {
        firstDot = -1;
      } else if (bytes[i] == '.' && firstDot < 0) {
        firstDot = lo + static_cast<int>(i);
      }
    }
  }
  KnownUpTo_ = From;
  KnownDot_ = firstDot;
  // The last sentence of the text ran to its end, not to a terminator: it
  // goes on into what is added there.
  const int oldLength = Length - NewLength + (To - From);
  const int kept = std::min(firstDot < 0 ? From : firstDot, From == oldLength ? From - 1 : From);
  while (!Front_.empty() && Front_.back() > kept) Front_.pop_back();
  // Ends inside the replaced text are gone; those after it move.
  while (!Back_.empty() && Back_.back() + Shift_ < To) Back_.pop_back();
  Shift_ += NewLength - (To - From);
  // A dot looks back two characters (for "mr."), so an old sentence start
  // holds again only from two characters after the new text on.
  CutFrom(Front_.empty() ? 0 : Front_.back(), From + NewLength + 2, Length, Read);
}

void TKeptSentences::CutFrom(int Start, int Settled, int Length, const TReader& Read) {
  int from = Start;
  int window = 256;
  while (from < Length) {
    const int to = static_cast<int>(
        std::min<long long>(Length, static_cast<long long>(from) + std::max(window, Settled - from)));
    const std::string bytes = SentenceBytes(Read(from, to));
    const bool whole = to == Length;
    // A cut holds in the window when the finder met a terminator in it and
    // every dot of the sentence had its look past it stopped inside it; at
    // the text's end every cut holds.
    int lastStop = static_cast<int>(bytes.size()) - 1;
    while (lastStop >= 0 && !StopsLookAhead(bytes[static_cast<std::size_t>(lastStop)])) --lastStop;
    const int n = static_cast<int>(bytes.size());
    int start = 1;
    while (start <= n) {
      const int stop = SentenceEnd(bytes, start);
      if (!whole) {
        // The finder looks for the terminator from the second character on.
        const bool terminated =
            stop >= start + 2 && IsTerminator(bytes[static_cast<std::size_t>(stop - 2)]);
        const std::size_t dot = std::string_view(bytes)
                                    .substr(static_cast<std::size_t>(start - 1),
                                            static_cast<std::size_t>(stop - start))
                                    .rfind('.');
        const bool looked = dot == std::string_view::npos ||
                            start - 1 + static_cast<int>(dot) < lastStop;
        if (!terminated || !looked) break;
      }
      const int end = from + stop - 1;
      Front_.push_back(end);
      while (!Back_.empty() && Back_.back() + Shift_ < end) Back_.pop_back();
      if (!Back_.empty() && Back_.back() + Shift_ == end) {
        Back_.pop_back();
        // From here on the text and its old cuts are as they were.
        if (end >= Settled) return;
      }
      start = stop;
    }
    if (start == 1) window *= 2;  // one sentence longer than the window
    from += start - 1;
  }
  Back_.clear();
}

}  // namespace zendra::hosts
