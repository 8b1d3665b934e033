/*
 * Scans a text break by break and decides, from ten characters on either side and from how the
 * line before the break began, whether the break can go; a removal is recorded as an edit. The
 * text itself stays untouched: edits hold positions of the original text, so a caller applies them
 * from last to first or shifts them as it goes. The position mapping relies on their ascending
 * order to stop early.
 */
#include "translator/spelling/line_joining.h"

#include <algorithm>

#include "foundation/code_pages.h"
#include "foundation/letter_case.h"

namespace zendra {

namespace {

// How far a break looks back and ahead.
constexpr int kContext = 10;
constexpr std::u16string_view kSentenceEnds = u"!.:?";

bool IsBlank(char16_t c) { return c == u' ' || c == u'\t'; }
bool IsDigitW(char16_t c) { return c >= u'0' && c <= u'9'; }
bool IsDashOrDigit(char16_t c) { return c == u'-' || IsDigitW(c); }

std::u16string_view TrimLeft(std::u16string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  return s;
}
std::u16string_view TrimRight(std::u16string_view s) {
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

}  // namespace

std::vector<TJoinEdit> FindLineJoins(std::u16string_view Text, TLangIndex Lang,
                                     const std::function<bool(int)>& Progress) {
  const auto isCapital = [Lang](char16_t c) {
    return !IsUnmappedWideChar(c, Lang) && UpperLetterChars.Contains(WideCharToAnsiLang(c, Lang));
  };
  std::vector<TJoinEdit> edits;
  const int size = static_cast<int>(Text.size());
  // What the line ending at the next break began with; nothing is known of
  // the first line.
  bool lineBeganDashOrDigit = false;
  bool lineBeganCapital = false;
  int from = 0;
  while (from < size) {
    const std::size_t found = Text.find(u'\r', static_cast<std::size_t>(from));
    if (found == std::u16string_view::npos) break;
    const int m = static_cast<int>(found);
    if (Progress && !Progress(m)) break;
    const int length = m + 1 < size && Text[m + 1] == u'\n' ? 2 : 1;
    const int next = m + length;
    const int beforeStart = std::max(0, m - kContext);
    const std::u16string_view before = Text.substr(beforeStart, m - beforeStart);
    const std::u16string_view after = Text.substr(next, std::min(kContext, size - next));
    // Blanks at the edge are dropped so that "end. \rNext" still shows the dot; ten or more blanks
    // leave the view empty, which counts as no sentence end.
    const std::u16string_view beforeWord = TrimRight(before);
    const std::u16string_view afterWord = TrimLeft(after);
    const bool afterOpens =
        !afterWord.empty() && (IsDashOrDigit(afterWord.front()) || isCapital(afterWord.front()));
    const bool sentenceEnd =
        !beforeWord.empty() && kSentenceEnds.find(beforeWord.back()) != std::u16string_view::npos;
    const bool kept = (afterOpens && (sentenceEnd || lineBeganCapital)) ||
                      (lineBeganDashOrDigit && !afterWord.empty() && IsDashOrDigit(afterWord.front()));
    // The breaks around an empty line stay, and so does a last break.
    const bool emptyLine = m == 0 || Text[m - 1] == u'\r' || Text[m - 1] == u'\n' ||
                           next >= size || Text[next] == u'\r';
    if (!kept && !emptyLine) {
      // A blank beside the break already parts the words, so none is added: "a blank \rbefore"
      // gives the edit {8, 1, false}.
      const bool blankBeside = (!before.empty() && IsBlank(before.back())) ||
                               (!after.empty() && IsBlank(after.front()));
      edits.push_back({m, length, !blankBeside});
    }
    // Set for kept and joined breaks alike, because the rules look at the lines of the original
    // text, not at the joined ones.
    lineBeganDashOrDigit = !afterWord.empty() && IsDashOrDigit(afterWord.front());
    lineBeganCapital = !afterWord.empty() && isCapital(afterWord.front());
    from = next;
  }
  return edits;
}

int MapThroughJoins(int Position, const std::vector<TJoinEdit>& Edits) {
  if (Position < 0) return Position;
  int shift = 0;
  for (const TJoinEdit& e : Edits) {
    if (e.Position >= Position) break;
    if (Position < e.Position + e.Length) return e.Position - shift;
    // With {3, 1, false} and {6, 2, true}, position 8 passes both edits; each takes away one
    // character in sum, so 8 becomes 6.
    shift += e.Removed();
  }
  return Position - shift;
}

}  // namespace zendra
