#include "addins/hosts/text_sentences.h"

#include <algorithm>
#include <string>

#include "foundation/code_pages.h"
#include "foundation/tokens.h"

namespace zendra::hosts {

std::vector<TTextSpan> FindSentences(std::u16string_view Text) {
  // One byte per UTF-16 unit, so positions carry over.
  const std::string ansi = WideToAnsiLang(Text, kLangEnglish);
  const int length = static_cast<int>(ansi.size());
  std::vector<TTextSpan> spans;
  int start = 1;
  while (start <= length) {
    int stop = 0;
    GetSentenceAt(ansi, start, stop, false);
    stop = std::clamp(stop, start + 1, length + 1);
    spans.push_back({start - 1, stop - 1});
    start = stop;
  }
  return spans;
}

}  // namespace zendra::hosts
