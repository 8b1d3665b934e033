/*
 * Cuts the HTML into lines, has a scanner split each line into pieces, and sends only non-blank
 * text pieces through the inherited translator. The other pieces are copied unchanged, so a line
 * keeps its order. Termination is polled after each piece and each line; the output is then joined
 * from whatever the line list holds, translated or not.
 */
#include "addins/threads/trans_thread_html.h"

#include "addins/threads/html_runs.h"

namespace zendra {

std::vector<std::u16string> SplitHtmlLines(std::u16string_view Text) {
  std::vector<std::u16string> lines;
  std::size_t start = 0;
  while (start < Text.size()) {
    const std::size_t end = Text.find_first_of(u"\r\n", start);
    if (end == std::u16string_view::npos) {
      lines.emplace_back(Text.substr(start));
      break;
    }
    lines.emplace_back(Text.substr(start, end - start));
    start = end + 1;
    // CR LF counts as one break, while a repeated break yields an empty line: a CR LF CR LF b
    // gives "a", "" and "b".
    if (Text[end] == u'\r' && start < Text.size() && Text[start] == u'\n') ++start;
  }
  return lines;
}

TTransThreadHTML::~TTransThreadHTML() { StopAndWait(); }

bool TTransThreadHTML::TranslateRun(std::u16string_view Run, std::u16string& Out) {
  // The 8-bit text is derived from ParagraphTextW, so the decoded text comes first. TranslateText
  // empties WideOutput itself, so Out gains this run only.
  ParagraphTextW = DecodeCharacterReferences(Run);
  ParagraphText = HostTextToAnsi(ParagraphTextW);
  TranslateText();
  if (IsTerminated()) return false;
  Out += EscapeHtmlText(WideOutput);
  return true;
}

void TTransThreadHTML::DoRun() {
  OutputHTML.clear();
  std::vector<std::u16string> lines = SplitHtmlLines(InputHTML);
  ProgressMin = 0;
  ProgressMax = static_cast<int>(lines.size());
  ProgressPosition = 0;
  FireProgressStart();
  THtmlLineScanner scanner;
  std::size_t done = 0;
  for (std::u16string& line : lines) {
    std::u16string out;
    bool stopped = false;
    for (const THtmlPiece& piece : scanner.Split(line)) {
      if (stopped || !piece.IsText || IsBlankRun(piece.Chars)) {
        out += piece.Chars;
      } else if (!TranslateRun(piece.Chars, out)) {
        stopped = true;
        out += piece.Chars;
      }
      if (IsTerminated()) stopped = true;
    }
    line = std::move(out);
    ProgressPosition = static_cast<int>(++done);
    FireProgress();
    if (IsTerminated()) break;
  }
  if (lines.size() == 1) {
    OutputHTML = lines.front();
  } else {
    for (const std::u16string& line : lines) OutputHTML += line + u"\r\n";
  }
  ProgressPosition = ProgressMax;
  FireProgress();
}

}  // namespace zendra
